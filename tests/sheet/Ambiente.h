#pragma once
// What the sheet's tests share: a program with its main frame shown and the
// design sheet reachable by name, a stand-in for the box-response window,
// and a few readings of the sheet (where the focus is, which pages show).
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/Mdithsm.h"
#include "sheet/Frmthsm.h"
#include "tests/support/Copione.h"

namespace bw::test {

inline void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A stand-in for the box-response window, to see the sheet hide the graphs.
class GraficoFinto : public Form {
public:
    explicit GraficoFinto(WindowRegistry& r) : Form(r, "frmgrafcassa", FormKind::MdiChild) {}
};

// A stand-in for the vented-box alignment chart, which the net volume's
// right button shows.
class CartaFinta : public Form {
public:
    explicit CartaFinta(WindowRegistry& r) : Form(r, "frmalfa", FormKind::TopLevel) {}
};

struct Ambiente {
    Fixture fx;
    Program& p;
    DesignState& s;
    Mdithsm frame;
    explicit Ambiente(Language lingua = Language::English) : fx(lingua), p(fx.p()), s(p.stato), frame(p)
    {
        p.finestre.add("frmgrafcassa", [this]() -> Form& {
            return p.windows.get<GraficoFinto>([this] { return new GraficoFinto(p.windows); });
        });
        p.finestre.add("frmalfa", [this]() -> Form& {
            return p.windows.get<CartaFinta>([this] { return new CartaFinta(p.windows); });
        });
        frame.resize(1300, 900);
        frame.show();
        EXPECT_TRUE(frame.MDIForm_Load());
    }
    ~Ambiente() { flush(); }
    Frmthsm& foglio() { return Foglio(p); }
    // The control that holds the focus inside the sheet.
    std::string focus()
    {
        Control* c = foglio().focus().current();
        return c ? c->Name() : std::string();
    }
    // A control of the sheet by name; the test fails on a wrong name.
    Control& c(const std::string& nome)
    {
        Control* ctl = AsControl(foglio().control(nome));
        if (!ctl)
            ADD_FAILURE() << "no control " << nome;
        return *ctl;
    }
    QWidget* tastiera(const std::string& nome) { return &c(nome).keyWidget(); }
    // Real keys on a field, as a user types them, then whatever they queued.
    void digita(const std::string& nome, const char* testo)
    {
        QTest::keyClicks(tastiera(nome), QString::fromUtf8(testo));
        consegna();
    }
    void premi(const std::string& nome, Qt::Key tasto, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        QTest::keyClick(tastiera(nome), tasto, mod);
        consegna();
    }
    // Delivers the queued keys, as the event loop would.
    void consegna()
    {
        p.windows.runtime().flush();
        QCoreApplication::processEvents();
    }
    // Puts the focus on a field of a page, the way there unvalidated.
    void vai(const char* pagina, const std::string& campo)
    {
        FocusController::WithoutValidation quieto(foglio().focus());
        if (foglio().TabStrip1->SelectedKey() != pagina)
            foglio().TabStrip1->Select(std::string(pagina));
        foglio().SetFocus(campo);
    }
    // The selection of a text box or combo: start and length.
    std::pair<int, int> selezione(const std::string& nome)
    {
        if (auto* t = dynamic_cast<TextBox*>(&c(nome)))
            return {t->SelStart(), t->SelLength()};
        auto& cb = dynamic_cast<Combo&>(c(nome));
        return {cb.SelStart(), cb.SelLength()};
    }
    std::vector<std::string> pagineVisibili()
    {
        std::vector<std::string> out;
        for (const char* n : {"fragenerale", "frathsm", "fradim", "frabox", "fraimpo"})
            if (foglio().Visible(n) && foglio().Enabled(n))
                out.push_back(n);
        return out;
    }
};

struct Foglio_ : ::testing::Test {
    Ambiente a;
    Program& p = a.p;
    DesignState& s = a.s;
    Mdithsm& frame = a.frame;
    Frmthsm& foglio() { return a.foglio(); }
};

// A receiver that notes when a posted event reaches it: the window's
// thread kept turning while it waited.
class Posta : public QObject {
public:
    bool arrivata = false;
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User) {
            arrivata = true;
            return true;
        }
        return QObject::event(e);
    }
};

}  // namespace bw::test
