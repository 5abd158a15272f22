#pragma once
// What the tests of the tools opened from the design sheet share: a program
// with its main frame, the graph windows and the design sheet, a woofer
// typed on the sheet and a closed or vented box designed for it by the
// model's own procedures, and the user's hand on a window (keys, clicks).
#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

#include "app/Mdithsm.h"
#include "graphs/FinestreGrafici.h"
#include "model/box/CassaChiusa.h"
#include "model/box/CassaReflex.h"
#include "model/box/DimensioniCassa.h"
#include "sheet/Frmthsm.h"
#include "tests/support/Copione.h"

namespace bw::test {

inline void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

struct BancoStrumenti {
    Fixture fx;
    Program& p;
    DesignState& s;
    Mdithsm frame;

    explicit BancoStrumenti(Language lingua = Language::English) : fx(lingua), p(fx.p()), s(p.stato), frame(p)
    {
        RegistraFinestreGrafici(p);
        EXPECT_TRUE(frame.MDIForm_Load());
        frame.setGeometry(230, 140, 1300, 900);
        frame.show();
        // A new project with entered parameters: the sheet as it opens.
        frame.mnuinsmanuale_Click();
    }
    ~BancoStrumenti()
    {
        for (const std::string& nome : p.windows.loadedNames())
            if (Form* f = p.windows.findByName(nome); f && f->kind() == FormKind::TopLevel)
                f->Unload();
        flush();
    }

    Frmthsm& foglio() { return Foglio(p); }
    std::string testo(const std::string& campo) { return foglio().Text(campo); }

    // A 30 Hz woofer, Vas 50 litres and Qts 0.35 (as Compute leaves them
    // in the design and on the Parameters page), 1.2 litres of its own.
    void woofer()
    {
        s.Vas = 0.05;
        s.Qts = 0.35;
        foglio().SetText("txtfs", "30");
        foglio().SetText("txtvas", "0.05");
        foglio().SetText("txtqts", "0.35");
        foglio().SetText("txtvolume", "1.2");
    }
    // The first design of a closed box (Qtc 0.707) or a vented box, shown
    // on its box tab. The project then counts as saved.
    void progettaChiusa()
    {
        woofer();
        foglio().SetText("cmballi", "0.707");
        Modello m = p.modello();
        ASSERT_TRUE(ProgettaCassaChiusa(m));
        foglio().AggiungiSchedaCassa("chi");
        s.TipoCassa = p.str(210);
        // As a project just saved: the box tab enables Save Project, the
        // tools' tests look at what the tool itself marks.
        s.Modificato = false;
        foglio().SetEnabled("mnusalvadir", false);
        s.DimensioniCambiate = false;
    }
    void progettaReflex()
    {
        woofer();
        Modello m = p.modello();
        ASSERT_TRUE(ProgettaCassaReflex(m));
        foglio().AggiungiSchedaCassa("ref");
        s.TipoCassa = p.str(211);
        // As a project just saved: the box tab enables Save Project, the
        // tools' tests look at what the tool itself marks.
        s.Modificato = false;
        foglio().SetEnabled("mnusalvadir", false);
        s.DimensioniCambiate = false;
    }
    // A new gross volume (litres) and the inner dimensions the sheet
    // derives from it by its side ratio.
    void volumeLordo(const std::string& litri)
    {
        foglio().SetText("txtboxvolume", litri);
        Modello m = p.modello();
        DimensioniCassa(m);
        s.Modificato = false;
        s.DimensioniCambiate = false;
    }

    // The user's hand: keys on a control as typed, then what they queued.
    void consegna()
    {
        p.windows.runtime().flush();
        QCoreApplication::processEvents();
    }
    void digita(Control& c, const char* testo)
    {
        QTest::keyClicks(&c.keyWidget(), QString::fromUtf8(testo));
        consegna();
    }
    void premi(Control& c, Qt::Key tasto)
    {
        QTest::keyClick(&c.keyWidget(), tasto);
        consegna();
    }
    void clicca(Control& c, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mouseClick(&c.widget(), b);
        consegna();
    }
};

}  // namespace bw::test
