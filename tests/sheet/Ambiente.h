#pragma once
// What the sheet's tests share: a program with its main frame shown and the
// design sheet reachable by name, a stand-in for the box-response window,
// and a few readings of the sheet (where the focus is, which pages show).
#include <QCoreApplication>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/Mdithsm.h"
#include "sheet/Frmthsm.h"
#include "tests/support/Scripted.h"

namespace bw::test {

inline void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A stand-in for the box-response window, to see the sheet hide the graphs.
class GraficoFinto : public Form {
public:
    explicit GraficoFinto(WindowRegistry& r) : Form(r, "frmgrafcassa", FormKind::MdiChild) {}
};

struct Ambiente {
    Fixture fx;
    Program& p;
    DesignState& s;
    Mdithsm frame;
    explicit Ambiente(Lingua lingua = Lingua::Inglese) : fx(lingua), p(fx.p()), s(p.stato), frame(p)
    {
        p.finestre.registra("frmgrafcassa", [this]() -> Form& {
            return p.windows.get<GraficoFinto>([this] { return new GraficoFinto(p.windows); });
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

}  // namespace bw::test
