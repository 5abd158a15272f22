// The filter tool's boxes driven as a builder drives them: opened from the
// box graph's Insert Filters, alignments, types and slopes chosen from the
// lists or typed and left, frequencies and gains typed with the keyboard,
// and the menus. Whatever the boxes show is what View will compute.
// Picture for eyes: build/filter-tool.png.
#include <QMenu>

#include "platform/Colours.h"
#include "tests/tools/BancoFiltri.h"

namespace bw {
namespace {

using Filtri = test::BancoFiltri;

// Pins the starting state that later tests lean on: entries refused further down fall back to the
// same Butterworth, Low Pass, 12 dB/Oct and 0.707 read here, so a changed default shows up there
// too.
TEST_F(Filtri, InsertFiltersOpensTheToolCaptionedWithItsDesignerTextsAndLowerCutoffAndQOff)
{
    FrmFiltri& f = apri();
    f.grab().save(QStringLiteral(BW_BUILD_DIR "/filter-tool.png"));
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.windowTitle().toStdString(), "Filter");
    // Captions are looked up by control or menu name and compared whole, so the ampersand that
    // marks the access key is part of the expected text.
    const std::pair<const char*, const char*> didascalie[] = {
        {"lblallineamento", "Alignment"}, {"lbltipo", "Filter Type"},   {"lblQ", "Filter Q"},
        {"lblpendenza", "Slope"},         {"lblft", "Upper Cutoff Frequency"},
        {"lblFh", "Lower Cutoff Frequency"}, {"lblboost", "Gain"},      {"cmdvisualizza", "&View"},
        {"cmdcanc", "&Delete"},           {"cmdannulla", "&Cancel"},    {"mnuchiudi", "&Close"},
        {"mnusintesi", "Filter &Synthesis"}, {"mnupassivo", "&Passive Filter"},
        {"mnuattivo", "&Active Filter"},  {"mnucalcolatrice", "&Calculator"}, {"mnuguida", "&Help"},
        {"mnuinformazioni", "&About Basswright"}, {"lblfl", "Hz"},      {"lblfhi", "Hz"},
        {"mnulowpass", "&Low Pass"},      {"mnuhipass", "&Hi Pass"},
    };
    for (const auto& [nome, testo] : didascalie)
        EXPECT_EQ(f.Caption(nome), testo) << nome;
    const std::pair<const char*, const char*> testi[] = {
        {"cmballineamento", "Butterworth"}, {"cmbtipo", "Low Pass"}, {"cmbQ", "0.707"},
        {"cmbpendenza", "12 dB/Oct"},       {"txtft", "50"},         {"txtFinf", "20"},
        {"cmbgain", "0.0"},
    };
    for (const auto& [nome, testo] : testi)
        EXPECT_EQ(f.Text(nome), testo) << nome;
    // The boxes hold text while these fields hold the values taken from it, so both are checked.
    // The slope becomes an order at 6 dB/Oct per order: "12 dB/Oct" gives 2.
    EXPECT_EQ(f.Allineamento, "Butterworth");
    EXPECT_EQ(f.TipoFiltro, "Low Pass");
    EXPECT_EQ(f.OrdineFiltro, 2);
    EXPECT_EQ(f.Guadagno, 0);
    EXPECT_EQ(f.Ft, 50);
    EXPECT_EQ(f.Finf, 20);
    // A Butterworth low pass uses neither a lower cutoff nor a Q of the builder's choosing, so
    // those boxes are off together with their labels. Delete and the synthesis menu are off while
    // no filter is shown.
    for (const char* nome : {"lblFh", "txtFinf", "lblQ", "cmbQ", "cmdcanc", "mnusintesi"})
        EXPECT_FALSE(f.Enabled(nome)) << nome;
    for (const char* nome : {"cmballineamento", "cmbtipo", "cmbpendenza", "txtft", "cmbgain", "cmdvisualizza",
                             "cmdannulla", "mnupassivo", "mnucalcolatrice"})
        EXPECT_TRUE(f.Enabled(nome)) << nome;
    EXPECT_EQ(ctl<Combo>("cmbgain").ListCount(), 21);
    EXPECT_EQ(ctl<Combo>("cmbQ").ListCount(), 12);

    // Tab goes down the rows it may stop at, then View, Cancel, Delete
    // (Delete disabled now).
    ASSERT_TRUE(ctl("cmballineamento").SetFocus());
    std::vector<std::string> ordine;
    // Each Tab goes to whichever control has the focus at that moment, so the list records the
    // real path. From the type box on, the disabled lower cutoff and Q must be skipped; six
    // presses end on Cancel.
    for (int i = 0; i < 6; ++i) {
        b.premi(*f.focus().current(), Qt::Key_Tab);
        ordine.push_back(f.focus().current()->Name());
    }
    EXPECT_EQ(ordine, (std::vector<std::string>{"cmbtipo", "cmbpendenza", "txtft", "cmbgain", "cmdvisualizza",
                                                "cmdannulla"}));

    // A second Insert Filters brings the same window forward.
    apri();
    EXPECT_EQ(p.windows.loadCount("frmfiltri"), 1);
}

TEST_F(Filtri, ItalianCaptions)
{
    // The language is given when the bench is built, so this test makes a second bench of its own
    // and opens the tool there instead of using the fixture's window.
    test::BancoStrumenti it(Language::Italian);
    it.p.finestre.Show("frmfiltri");
    Form& f = *it.p.windows.findByName("frmfiltri");
    EXPECT_EQ(f.windowTitle().toStdString(), "Filtro");
    EXPECT_EQ(f.Caption("lblallineamento"), "Allineamento");
    EXPECT_EQ(f.Caption("cmdvisualizza"), "&Visualizza");
    EXPECT_EQ(f.Caption("mnusintesi"), "&Sintesi");
    EXPECT_EQ(f.Caption("lblfl"), "Hz");
    f.Unload();
}

TEST_F(Filtri, EachAlignmentSetsTheRowsItUses)
{
    apri();
    FrmFiltri& f = *aperto();
    // One alignment and what the form must show after it is chosen. The count of type entries is
    // checked even when the type row is hidden.
    struct Caso {
        const char* allineamento;
        const char* Q;
        bool pendenza, tipo, QAttivo, inferioreVisibile;
        int voci;
        const char* didascaliaFt;
    };
    // The order of the rows matters, because each alignment is chosen on top of the state the
    // previous one left. Peaking does not touch the type list: after Butterworth it still holds 3
    // entries, after Shelving still 2. Moving a Peaking row therefore changes its expected count.
    const Caso casi[] = {
        {"Bessel", "0.5", true, true, false, true, 3, "High cutoff frequency"},
        {"Shelving", "0.707", false, true, true, true, 2, "High cutoff frequency"},
        {"Butterworth", "0.707", true, true, false, true, 3, "High cutoff frequency"},
        {"Peaking", "0.707", false, false, true, false, 3, "Resonance frequency"},
        {"Shelving", "0.707", false, true, true, true, 2, "High cutoff frequency"},
        {"Peaking", "0.707", false, false, true, false, 2, "Resonance frequency"},
        {"Bessel", "0.5", true, true, false, true, 3, "High cutoff frequency"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.allineamento);
        scegli("cmballineamento", c.allineamento);
        EXPECT_EQ(f.Allineamento, c.allineamento);
        EXPECT_EQ(f.Text("cmbQ"), c.Q);
        EXPECT_EQ(f.Visible("cmbpendenza"), c.pendenza);
        EXPECT_EQ(f.Visible("lblpendenza"), c.pendenza);
        EXPECT_EQ(f.Visible("cmbtipo"), c.tipo);
        EXPECT_EQ(f.Visible("lbltipo"), c.tipo);
        EXPECT_EQ(f.Enabled("cmbQ"), c.QAttivo);
        EXPECT_EQ(f.Enabled("lblQ"), c.QAttivo);
        for (const char* n : {"txtFinf", "lblFh", "lblfhi"})
            EXPECT_EQ(f.Visible(n), c.inferioreVisibile) << n;
        EXPECT_EQ(ctl<Combo>("cmbtipo").ListCount(), c.voci);
        EXPECT_EQ(f.Caption("lblft"), c.didascaliaFt);
        // The type is a low pass through the whole sequence, so the upper cutoff box must stay
        // usable for every alignment, also when its label turns into the resonance frequency.
        EXPECT_TRUE(f.Enabled("txtft"));
    }
}

TEST_F(Filtri, TypesEnableTheCutoffsTheyUse)
{
    apri();
    FrmFiltri& f = *aperto();
    struct Caso {
        const char* tipo;
        bool inferiore, superiore;
    };
    // The tool opens on Low Pass, so starting with Hi Pass makes every step a real change, and
    // ending on Low Pass checks that the lower cutoff is switched off again after a band pass had
    // it on.
    for (const Caso& c : {Caso{"Hi Pass", true, false}, Caso{"Band Pass", true, true}, Caso{"Low Pass", false, true}}) {
        scegli("cmbtipo", c.tipo);
        EXPECT_EQ(f.TipoFiltro, c.tipo);
        EXPECT_EQ(f.Enabled("txtFinf"), c.inferiore) << c.tipo;
        EXPECT_EQ(f.Enabled("lblFh"), c.inferiore) << c.tipo;
        EXPECT_EQ(f.Enabled("txtft"), c.superiore) << c.tipo;
        EXPECT_EQ(f.Enabled("lblft"), c.superiore) << c.tipo;
    }
}

TEST_F(Filtri, ShelvingTakesBandPassAwayAndAButterworthOrBesselPutsItBack)
{
    apri();
    FrmFiltri& f = *aperto();
    // Band Pass is chosen first because it is the entry a shelf lacks: the selection itself has to
    // move to Low Pass, and the cutoff boxes have to follow it.
    scegli("cmbtipo", "Band Pass");
    scegli("cmballineamento", "Shelving");
    EXPECT_EQ(f.Text("cmbtipo"), "Low Pass");
    EXPECT_EQ(f.TipoFiltro, "Low Pass");
    EXPECT_FALSE(f.Enabled("txtFinf"));
    EXPECT_TRUE(f.Enabled("txtft"));
    Combo& tipo = ctl<Combo>("cmbtipo");
    // Entries are numbered from 0, so the count is asserted before an index is read: with two
    // entries, index 1 is the last.
    ASSERT_EQ(tipo.ListCount(), 2);
    EXPECT_EQ(tipo.List(1), "Hi Pass");
    // A band pass typed into a shelf's type box is no entry of its list.
    scrivi("cmbtipo", "Band Pass");
    EXPECT_EQ(f.Text("cmbtipo"), "Low Pass");
    EXPECT_EQ(f.TipoFiltro, "Low Pass");
    scegli("cmballineamento", "Bessel");
    ASSERT_EQ(tipo.ListCount(), 3);
    // Band Pass comes back at the end of the list, so Low Pass and Hi Pass keep their indexes.
    EXPECT_EQ(tipo.List(2), "Band Pass");
}

TEST_F(Filtri, PeakingShowsALowPassTypeAndViewUsesTheTypeShownAfterwards)
{
    apri();
    FrmFiltri& f = *aperto();
    // A high pass switches off the upper cutoff box, the very one a peak needs for its resonance
    // frequency. Peaking has to put the type back to Low Pass, or that box would stay disabled
    // with the type row hidden.
    scegli("cmbtipo", "Hi Pass");
    EXPECT_FALSE(f.Enabled("txtft"));
    scegli("cmballineamento", "Peaking");
    EXPECT_EQ(f.Text("cmbtipo"), "Low Pass");
    EXPECT_TRUE(f.Enabled("txtft"));
    EXPECT_TRUE(f.Enabled("lblft"));
    // The box shows a low pass: the type remembered is that low pass, and
    // the lower cutoff comes back disabled with it.
    EXPECT_EQ(f.TipoFiltro, "Low Pass");
    scegli("cmballineamento", "Butterworth");
    EXPECT_TRUE(f.Visible("cmbtipo"));
    // Compared with the field and not with a literal: the rule is that the type on view and the
    // type remembered agree once the row is visible again.
    EXPECT_EQ(f.Text("cmbtipo"), f.TipoFiltro);
    EXPECT_TRUE(f.Visible("txtFinf"));
    EXPECT_FALSE(f.Enabled("txtFinf"));
}

TEST_F(Filtri, ACombosTextIsAlwaysOneOfItsEntriesAndItsRuleRunsForIt)
{
    apri();
    FrmFiltri& f = *aperto();
    // Typed and left: the entry's rule runs as for a choice.
    scrivi("cmballineamento", "Bessel");
    EXPECT_EQ(f.Allineamento, "Bessel");
    // Bessel's Q differs from the 0.707 shown before, so this proves that the alignment's rule ran
    // and not merely that the text was accepted.
    EXPECT_EQ(f.Text("cmbQ"), "0.5");
    scrivi("cmbtipo", "Hi Pass");
    EXPECT_EQ(f.TipoFiltro, "Hi Pass");
    EXPECT_TRUE(f.Enabled("txtFinf"));
    scrivi("cmbpendenza", "18 dB/Oct");
    EXPECT_EQ(f.OrdineFiltro, 3);
    // Outside the list: back to the default, whose rule runs too.
    scrivi("cmballineamento", "Chebyshev");
    EXPECT_EQ(f.Text("cmballineamento"), "Butterworth");
    EXPECT_EQ(f.Allineamento, "Butterworth");
    EXPECT_EQ(f.Text("cmbQ"), "0.707");
    // The type in use here is Hi Pass, with the lower cutoff enabled. Falling back to Low Pass
    // must therefore also disable that box, which shows that the default's rule was run.
    scrivi("cmbtipo", "Notch");
    EXPECT_EQ(f.Text("cmbtipo"), "Low Pass");
    EXPECT_EQ(f.TipoFiltro, "Low Pass");
    EXPECT_FALSE(f.Enabled("txtFinf"));
    scrivi("cmbpendenza", "30 dB/Oct");
    EXPECT_EQ(f.Text("cmbpendenza"), "12 dB/Oct");
    EXPECT_EQ(f.OrdineFiltro, 2);
    // "0" is warned about, then put back to 12 dB/Oct: the order follows.
    scegli("cmbpendenza", "24 dB/Oct");
    EXPECT_EQ(f.OrdineFiltro, 4);
    b.fx.msg.expect("Please enter a non zero value", "Error", Icon::Critical);
    scrivi("cmbpendenza", "0");
    b.fx.msg.verify();
    EXPECT_EQ(f.Text("cmbpendenza"), "12 dB/Oct");
    EXPECT_EQ(f.OrdineFiltro, 2);

    // Passing through a box that holds the entry in use changes nothing:
    // the Q typed for a peak stays.
    scegli("cmballineamento", "Peaking");
    // Running the Peaking rule again would write 0.707 into this box, so a surviving 2 shows that
    // leaving the alignment box unchanged did not run it.
    scrivi("cmbQ", "2");
    ASSERT_TRUE(ctl("cmballineamento").SetFocus());
    b.premi(ctl("cmballineamento"), Qt::Key_Tab);
    EXPECT_EQ(f.Text("cmbQ"), "2");
    EXPECT_EQ(f.Allineamento, "Peaking");
}

TEST_F(Filtri, AFrequencyBoxLeftHoldingZeroKeepsTheFocusAndViewDoesNotRun)
{
    apri();
    FrmFiltri& f = *aperto();
    // Band Pass is the one type that enables both cutoff boxes, so the loop can focus and type in
    // each of them.
    scegli("cmbtipo", "Band Pass");
    {
        for (const char* nome : {"txtft", "txtFinf"}) {
            ASSERT_TRUE(ctl(nome).SetFocus());
            // With the old text selected, the typed "0" replaces it; otherwise it would be added
            // to the digits already there and the value would not be zero.
            ctl<TextBox>(nome).selectAll();
            b.digita(ctl(nome), "0");
            b.fx.msg.expect("Please enter a non zero value", "Error", Icon::Critical);
            // The click on View is also the attempt to leave the box. The warning must come, the
            // focus must stay, and no filter may become active.
            clicca("cmdvisualizza");
            b.fx.msg.verify();
            EXPECT_TRUE(ctl(nome).HasFocus()) << nome;
            EXPECT_FALSE(s.FiltroAttivo);
            EXPECT_TRUE(f.Enabled("cmdvisualizza"));
            // The refused "0" is still in the box, so these two keys extend it to "0.0". The test
            // on leaving thus tells the text "0" from other ways of writing zero.
            b.digita(ctl(nome), ".0");  // "0.0" passes here; View refuses it
            b.premi(ctl(nome), Qt::Key_Tab);
            EXPECT_FALSE(ctl(nome).HasFocus()) << nome;
        }
    }
    // An empty box is left freely too.
    ASSERT_TRUE(ctl("txtft").SetFocus());
    ctl<TextBox>("txtft").selectAll();
    b.premi(ctl("txtft"), Qt::Key_Backspace);
    b.premi(ctl("txtft"), Qt::Key_Tab);
    EXPECT_EQ(f.Text("txtft"), "");
    EXPECT_FALSE(ctl("txtft").HasFocus());
}

TEST_F(Filtri, KeysFollowTheNumericRuleAndTheGainMayBeNegative)
{
    apri();
    FrmFiltri& f = *aperto();
    // A comma typed as the decimal sign ends up as a point.
    scrivi("txtft", "12,5");
    EXPECT_EQ(f.Text("txtft"), "12.5");
    b.fx.msg.expect("Warning: Inputs must be a number", "Error", Icon::Critical);
    // Only the offending key is dropped: the 8 typed before the letter stays in the box.
    scrivi("txtft", "8a");
    b.fx.msg.verify();
    EXPECT_EQ(f.Text("txtft"), "8");
    b.fx.msg.expect("Warning: Inputs must be a number", "Error", Icon::Critical);
    // The Q box is disabled for Butterworth, so an alignment that uses it is chosen before typing.
    // The sign refused here is the one the gain box accepts below.
    scegli("cmballineamento", "Shelving");
    scrivi("cmbQ", "-");
    b.fx.msg.verify();
    EXPECT_EQ(f.Text("cmbQ"), "0.707");
    // The gain takes a sign; every change and every choice is remembered.
    scrivi("cmbgain", "-4.5");
    EXPECT_EQ(f.Text("cmbgain"), "-4.5");
    // A typed gain and one chosen from the list must both reach the field that View computes with.
    EXPECT_FLOAT_EQ(f.Guadagno, -4.5f);
    scegli("cmbgain", "7");
    EXPECT_FLOAT_EQ(f.Guadagno, 7);
    // Enter moves on.
    ASSERT_TRUE(ctl("txtft").SetFocus());
    // Enter follows the same path as Tab: the gain box comes right after the upper cutoff while
    // the lower one is disabled.
    b.premi(ctl("txtft"), Qt::Key_Return);
    EXPECT_TRUE(ctl("cmbgain").HasFocus());
}

TEST_F(Filtri, MenusShowTheCalculatorHelpAndAboutAndCloseTheTool)
{
    apri();
    menu("mnucalcolatrice");
    EXPECT_TRUE(p.windows.isLoaded("frmcalcolatrice"));
    menu("mnuguida");
    // The count is asserted first because the next check reads element 0. The file name is
    // searched for within the recorded text, so a path around it does not matter.
    ASSERT_EQ(b.fx.help.shown.size(), 1u);
    EXPECT_NE(b.fx.help.shown[0].find("guida.hlp"), std::string::npos);
    menu("mnuinformazioni");
    EXPECT_TRUE(p.windows.isLoaded("frmAbout"));
    // The synthesis items run nothing.
    menu("mnuattivo");
    menu("mnulowpass");
    menu("mnuchiudi");
    test::flush();
    EXPECT_FALSE(p.windows.isLoaded("frmfiltri"));
}

}  // namespace
}  // namespace bw
