#pragma once
// A small window for the runtime tests: a tab strip over two pages, fields,
// a multi-line field, a combo and a button on the first page, one field on
// the second. Every focus handler writes to `log`; Validate refuses while a
// control's name is in `refuse`.

#include <QApplication>
#include <QTest>
#include <set>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace bw::test {

using Log = std::vector<std::string>;

class Prova : public Form {
public:
    explicit Prova(WindowRegistry& r, FormKind kind = FormKind::TopLevel)
        : Form(r, "frmprova", kind)
    {
        resize(600, 400);
        TabStrip1 = new TabStrip(*this, "TabStrip1", this);
        TabStrip1->Add(1, "gen", "General");
        TabStrip1->Add(2, "par", "Parameters");
        TabStrip1->setGeometry(0, 0, 600, 30);
        fragenerale = new Frame(*this, "fragenerale", this, "Transducer");
        fragenerale->setGeometry(0, 30, 600, 300);
        txtfs = new TextBox(*this, "txtfs", fragenerale);
        txtfs->setGeometry(10, 20, 100, 24);
        txtrvc = new TextBox(*this, "txtrvc", fragenerale);
        txtrvc->setGeometry(10, 50, 100, 24);
        cmbql = new Combo(*this, "cmbql", fragenerale, {"5", "7", "10"});
        cmbql->setGeometry(10, 80, 100, 24);
        txtcommento = new TextArea(*this, "txtcommento", fragenerale);
        txtcommento->setGeometry(10, 110, 200, 60);
        cmdcalcola = new CommandButton(*this, "cmdcalcola", fragenerale, "&Compute");
        cmdcalcola->setGeometry(10, 180, 100, 30);
        frathsm = new Frame(*this, "frathsm", this, "Parameters");
        frathsm->setGeometry(0, 30, 600, 300);
        txtbl = new TextBox(*this, "txtbl", frathsm);
        txtbl->setGeometry(10, 20, 100, 24);

        for (Control* c : focus().controls()) {
            const std::string n = c->Name();
            c->GotFocus = [this, n] { log.push_back("got " + n); };
            c->LostFocus = [this, n] { log.push_back("lost " + n); };
            c->Validate = [this, n](bool& cancel) {
                log.push_back("validate " + n);
                cancel = refuse.count(n) != 0;
            };
        }
        cmdcalcola->Click = [this] { log.push_back("click cmdcalcola"); };
        TabStrip1->Click = [this] { log.push_back("tab " + TabStrip1->SelectedKey()); };
    }

    // Shows the window and makes it the active one, so that Qt's focus is
    // real too.
    void mostra()
    {
        show();
        activateWindow();
        (void)QTest::qWaitForWindowActive(this);
        QCoreApplication::processEvents();
        log.clear();  // the first control may have got the focus
    }
    // Puts the focus on a control without anything logged.
    void parti(Control* c)
    {
        c->SetFocus();
        log.clear();
    }

    Log log;
    std::set<std::string> refuse;

    TabStrip* TabStrip1;
    Frame* fragenerale;
    TextBox* txtfs;
    TextBox* txtrvc;
    Combo* cmbql;
    TextArea* txtcommento;
    CommandButton* cmdcalcola;
    Frame* frathsm;
    TextBox* txtbl;
};

}  // namespace bw::test
