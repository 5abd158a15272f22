#pragma once
// What the filter tool's tests share: a closed box designed on the sheet
// and drawn on the box graph, the tool opened from the graph's Insert
// Filters and the user's hand on its boxes; the textbook transfer functions
// of the filters it draws are in tests/support/FiltriRiferimento.h.
#include <QAction>

#include <stdexcept>

#include "graphs/FrmGrafCassa.h"
#include "model/curves/DisegnoGrafici.h"
#include "tests/support/FiltriRiferimento.h"
#include "tests/support/Segmenti.h"
#include "tests/tools/BancoStrumenti.h"
#include "tools/FrmFiltri.h"

namespace bw::test {

struct BancoFiltri : ::testing::Test {
    BancoStrumenti b;
    Program& p = b.p;
    DesignState& s = b.s;
    FrmGrafCassa* grafico = nullptr;

    BancoFiltri()
    {
        b.progettaChiusa();
        grafico = dynamic_cast<FrmGrafCassa*>(p.windows.findByName("frmgrafcassa"));
        if (!grafico)
            throw std::runtime_error("the design drew no box graph");
    }

    FrmFiltri* aperto() { return dynamic_cast<FrmFiltri*>(p.windows.findByName("frmfiltri")); }
    // Insert Filters on the box graph.
    FrmFiltri& apri()
    {
        QAction* a = grafico->findChild<QAction*>("mnufiltri");
        if (!a)
            throw std::runtime_error("no Insert Filters on the box graph");
        a->trigger();
        b.consegna();
        if (!aperto())
            throw std::runtime_error("Insert Filters opened no window named frmfiltri");
        return *aperto();
    }
    template <class C = Control>
    C& ctl(const char* nome)
    {
        auto* c = dynamic_cast<C*>(aperto()->control(nome));
        if (!c)
            throw std::runtime_error(std::string("no control ") + nome + " on the filter tool");
        return *c;
    }
    // A choice from a combo's list.
    void scegli(const char* combo, const std::string& voce)
    {
        Combo& c = ctl<Combo>(combo);
        for (int i = 0; i < c.ListCount(); ++i)
            if (c.List(i) == voce) {
                c.SetListIndex(i);
                b.consegna();
                return;
            }
        throw std::runtime_error(voce + " is not in the list of " + combo);
    }
    // Enters a box, types over all it holds, leaves it with Tab.
    void scrivi(const char* nome, const char* testo)
    {
        Control& c = ctl(nome);
        ASSERT_TRUE(c.SetFocus()) << nome;
        if (QLineEdit* l = c.editLine())
            l->selectAll();
        if (*testo)
            b.digita(c, testo);
        else
            b.premi(c, Qt::Key_Backspace);
        b.premi(c, Qt::Key_Tab);
    }
    void clicca(const char* nome) { b.clicca(ctl(nome)); }
    void menu(const char* nome)
    {
        QAction* a = aperto()->findChild<QAction*>(nome);
        if (!a)
            throw std::runtime_error(std::string("no menu ") + nome);
        a->trigger();
        b.consegna();
    }
    Immagine& pic() { return grafico->grafico().image(); }
    std::vector<const Segmento*> diColore(std::uint32_t colore) { return DiColore(pic(), colore); }
};

}  // namespace bw::test
