/*
 * Makes a random sequence of edits on the sheet, one a step, and saves and reopens the project
 * after each. Percorri draws a change by weight and runs it while an Accoglienza answers the boxes
 * it raises; a change that does not apply returns false and another is drawn. The changes work
 * through scegli, scriviCombo and scrivi, which note what they do in cambio_ and, through tieni,
 * what the fields took in digitati_. Changes and answers draw from the one generator g_, so
 * adding, dropping or reordering a draw alters what a given seed replays.
 */
#include "tests/sheet/StradaCasuale.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <utility>

namespace bw::test {

namespace {

// Air as a new sheet has it, for the driver's mass from a chosen Vas:
// rho c^2 = gamma P0.
constexpr double RhoC2 = 1.400823478 * 101325;
constexpr double Pi = 3.14159265358979323846;
// Lines of storia_ a failure report can show. Percorri trims the oldest after adding the newest,
// so the failing step is among them.
constexpr std::size_t StoriaTenuta = 12;

}  // namespace

ProfiloStrada ProfiloDallAmbiente(ProfiloStrada p)
{
    // A variable that is unset or empty leaves the profile's own value.
    if (const char* seme = std::getenv("BW_STRADA_SEME"); seme && *seme)
        p.seme = std::strtoull(seme, nullptr, 10);
    // A text that is no number gives 0 steps, and Percorri's loop then makes none.
    if (const char* passi = std::getenv("BW_STRADA_PASSI"); passi && *passi)
        p.passi = std::atoi(passi);
    return p;
}

// The order of the members in the class matters here: cifre_ refers to g_ and s_ refers into a_,
// so g_ and a_ are declared before them.
StradaCasuale::StradaCasuale(const ProfiloStrada& profilo) : pr_(profilo), g_(profilo.seme)
{
    // Unset, empty and "0" mean off; any other text turns the printing on.
    const char* tutta = std::getenv("BW_STRADA_TUTTA");
    tutta_ = tutta && *tutta && std::string(tutta) != "0";
    RegistraAllineamenti(a_.p);
}

// The box tab's key of a sheet, or "".
std::string ChiaveCassa(Frmthsm& f)
{
    // The box tab is the fifth, index 4, so a sheet with fewer tabs has none. A fifth tab with
    // another key than "chi" or "ref" does not count as a box either.
    if (f.TabStrip1->Count() < 5)
        return {};
    const std::string k = f.TabStrip1->Key(4);
    return k == "chi" || k == "ref" ? k : std::string();
}

std::string StradaCasuale::chiave()
{
    // Empty without a loaded sheet as well as without a box tab; in both cases Percorri starts a
    // new project instead of drawing a change.
    return a_.p.windows.isLoaded("frmthsm") ? ChiaveCassa(f()) : std::string();
}

bool StradaCasuale::visibile(const std::string& nome)
{
    // Qt calls a widget visible only while its parents are shown too, so a caller must bring up
    // the box page before asking.
    QWidget& w = a_.c(nome).widget();
    return w.isVisible() && w.isEnabled();
}

// --- The builder's hands ---------------------------------------------------------

void StradaCasuale::scegli(const char* combo, const std::string& voce)
{
    // The focus goes to txtingombro first, so that the combo is entered from another field even
    // when it was the last one used.
    const std::string pagina = chiave();
    a_.vai(pagina.c_str(), "txtingombro");
    a_.vai(pagina.c_str(), combo);
    auto& c = dynamic_cast<Combo&>(a_.c(combo));
    // findText gives -1 for a text that is no item. ASSERT_GE then leaves this function only: the
    // calling change runs on, and Percorri stops at the end of the step because the test has a
    // failure.
    const int i = c.findText(QString::fromStdString(voce));
    ASSERT_GE(i, 0) << combo << " has no item " << voce;
    annota(std::string(combo) + " chosen " + voce);
    c.SetListIndex(i);
    a_.consegna();
    tieni(combo, voce);
}

// A text the builder typed or chose that the field took as it is: from now
// on it reopens exactly so, while the field shows it.
void StradaCasuale::tieni(const char* campo, std::string testo)
{
    // Compared with a point for the comma. Nothing is recorded while the focus is still in the
    // field (the text was not taken) or when the field shows another text. An older entry may stay
    // behind; precisione uses it only if it equals the text in the file.
    std::replace(testo.begin(), testo.end(), ',', '.');
    if (a_.focus() != campo && f().Text(campo) == testo)
        digitati_[campo] = testo;
}

void StradaCasuale::scriviCombo(const char* combo, const std::string& testo)
{
    a_.vai(chiave().c_str(), combo);
    auto& c = dynamic_cast<Combo&>(a_.c(combo));
    // With the old text selected, the typed one replaces it instead of being added to it.
    c.lineEdit()->selectAll();
    annota(std::string(combo) + " typed \"" + testo + "\"");
    a_.digita(combo, testo.c_str());
    a_.premi(combo, Qt::Key_Return);
    // Return may already have moved the focus on; a Tab sent regardless would go to a field that
    // is no longer this one.
    if (a_.focus() == combo)
        a_.premi(combo, Qt::Key_Tab);
    tieni(combo, testo);
}

// A field entered, its text typed over with real keys ("," for the point
// on a road of decimal commas; a text too long to type put in whole, as a
// paste), then Tab. A text its leave refuses keeps the focus: the builder
// types back the text the field had.
void StradaCasuale::scrivi(const char* pagina, const char* campo, const std::string& testo)
{
    a_.vai(pagina, campo);
    // Read before anything is typed, as it is what goes back in after a refusal.
    const std::string prima = f().Text(campo);
    // Puts one text in and tries to leave the field; used for the new text and again for the old
    // one. Under 40 characters it is typed: "17.976931348623153" has 18. Massimo(), with 309
    // digits, goes in through SetText and keeps its point even on a road of decimal commas.
    auto batti = [&](const std::string& t) {
        if (t.size() < 40) {
            std::string tasti = t;
            if (pr_.virgole)
                std::replace(tasti.begin(), tasti.end(), '.', ',');
            dynamic_cast<TextBox&>(a_.c(campo)).selectAll();
            annota(std::string(campo) + " typed \"" + tasti + "\"");
            // An empty text has no keys to type, so Delete removes the selection.
            if (tasti.empty())
                a_.premi(campo, Qt::Key_Delete);
            else
                a_.digita(campo, tasti.c_str());
        } else {
            annota(std::string(campo) + " = \"" + t.substr(0, 24) + "...(" + std::to_string(t.size()) + " characters)\"");
            f().SetText(campo, t);
        }
        if (a_.focus() == campo)
            a_.premi(campo, Qt::Key_Tab);
    };
    batti(testo);
    // Still in the field after Tab means the text was refused. When the field shows what it had
    // before, there is nothing to type back. After a refusal the field no longer shows the new
    // text, so tieni below does not record it.
    if (a_.focus() == campo && f().Text(campo) != prima) {
        annota("refused, typed back");
        batti(prima);
    }
    tieni(campo, testo);
}

void StradaCasuale::tornaAllaCassa()
{
    const std::string k = chiave();
    if (!k.empty() && f().TabStrip1->SelectedKey() != k) {
        f().TabStrip1->Select(k);
        a_.consegna();
    }
}

// --- The changes ---------------------------------------------------------------------

bool StradaCasuale::NuovoProgetto()
{
    // An open sheet is left through its own menu before another is begun; this change can also be
    // drawn in the middle of a road.
    if (a_.p.windows.isLoaded("frmthsm")) {
        f().findChild<QAction*>("mnuesci")->trigger();
        flush();
    }
    a_.frame.mnuinsmanuale->trigger();
    Cifre& c = cifre_;
    const double b = pr_.bordi;
    // A driver as a data sheet gives it: its mass the one that gives the
    // chosen Vas, Bl the one its Qes gives.
    const double Fs = c.tra(18, 110), Re = c.tra(3, 7.5), Qms = c.tra(2, 12), Qes = c.tra(0.2, 1.4);
    // D is in millimetres, Vas in cubic metres. Vas is drawn evenly on a logarithmic scale, so
    // small drivers are as likely as large ones: half the draws fall below sqrt(0.004 * 0.3),
    // about 0.035 (35 litres), where an even draw would have its middle at 152 litres.
    const double D = c.tra(100, 460), Vas = std::exp(c.tra(std::log(0.004), std::log(0.3)));
    // Square metres from millimetres: the 4e6 is the 4 of Pi D^2 / 4 times 1e6. D = 200 gives
    // 0.0314.
    const double Sd = Pi * D * D / 4e6;
    // From Vas = rho c^2 Sd^2 Cms with Cms = 1 / ((2 pi Fs)^2 Mms). For D = 200, Fs = 30 and Vas =
    // 0.1 this gives about 0.0394 kg.
    const double Mms = RhoC2 * Sd * Sd / ((2 * Pi * Fs) * (2 * Pi * Fs) * Vas);
    // Qes = 2 pi Fs Mms Re / Bl^2 solved for Bl. The same driver with Re = 6 and Qes = 0.4 has Bl
    // of about 10.56.
    const double Bl = std::sqrt(2 * Pi * Fs * Mms * Re / Qes);
    // A range with both ends equal makes valore return that number cut to a random count of
    // digits, or an edge value. Qts and Mms come from the unrounded numbers, so they may disagree
    // slightly with the fields beside them. The list fixes the order of typing, and an empty text
    // is skipped.
    std::vector<std::pair<const char*, std::string>> campi = {
        {"txtfs", c.valore(Fs, Fs, 4, b)},
        {"txtrvc", c.valore(Re, Re, 3, b)},
        {"txtqmesin", c.valore(Qms, Qms, 4, b)},
        {"txtbl", c.valore(Bl, Bl, 4, b)},
        {"txtd", c.valore(D, D, 4, b)},
        {"txtqes", c.valore(Qes, Qes, 4, b)},
        {"txtqts", Cifre::Significative(Qms * Qes / (Qms + Qes), 4)},
        {"txtmms", Cifre::Significative(Mms, 5)},
        {"txtvas", pr_.vasDerivato ? std::string() : c.valore(Vas, Vas, 5, b)},
    };
    // The driver of the largest EBP a field lets through.
    if (c.moneta(b / 2)) {
        // Entries 0 and 5 are txtfs and txtqes, so the list above must keep its order. EBP = Fs /
        // Qes = 17.976931348623153 / 1e-307, just under the largest double.
        campi[0].second = "17.976931348623153";
        campi[5].second = Cifre::Minimo(307);
    }
    std::ostringstream o;
    o << "New Project:";
    for (const auto& [campo, testo] : campi)
        o << ' ' << campo << '=' << (testo.size() > 24 ? testo.substr(0, 12) + "..." : testo);
    annota(o.str());
    // These four fields get ordinary values whatever pr_.bordi says; the edge values are kept for
    // the driver's own parameters.
    for (const auto& [campo, testo] : std::vector<std::pair<const char*, std::string>>{
             {"txtpotenza", Cifre::Testo(c.tra(30, 600), 0)}, {"txtimpedenza", c.moneta(0.5) ? "8" : "4"},
             {"txtsensibilita", Cifre::Testo(c.tra(82, 96), 1)}, {"txtxmax", Cifre::Testo(c.tra(2, 15), 1)}})
        scrivi("gen", campo, testo);
    for (const auto& [campo, testo] : campi)
        if (!testo.empty())
            scrivi("par", campo, testo);
    // The volume the driver takes, as the Dimensions page works it out.
    f().SetText("txtvolume", Cifre::Testo(c.tra(0.2, 4), 2));
    a_.vai("par", "txtfs");
    // With Compute disabled the step still counts as made. While the sheet has no box tab,
    // chiave() stays empty and Percorri begins another project at the next step.
    if (!f().Enabled("cmdcalcola")) {
        annota("Compute not available");
        return true;
    }
    annota("Compute");
    f().findChild<QPushButton*>("cmdcalcola")->click();
    a_.consegna();
    if (dynamic_cast<Frmbox*>(a_.p.windows.findByName("frmbox"))) {
        // A road with a preferred box takes it, anything but "chi" meaning Reflex; an empty string
        // leaves the choice to a coin. The pointer is read without a check, so a profile must not
        // leave it null.
        const bool chiusa = pr_.cassa[0] ? pr_.cassa == std::string("chi") : c.moneta(0.5);
        annota(chiusa ? "box type Closed" : "box type Reflex");
        ScegliTipoCassa(a_, chiusa ? "Closed" : "Reflex");
    }
    QCoreApplication::processEvents();
    annota("box: " + (chiave().empty() ? std::string("none") : chiave()));
    return true;
}

bool StradaCasuale::Aria()
{
    // Tells Percorri not to follow up a refusal this change raises with AlLimite.
    aria_ = true;
    Cifre& c = cifre_;
    // Pressure has two chances in four; temperature and the Default button have one each.
    switch (c.intero(0, 3)) {
    case 0:
    case 1: {
        const std::string p = c.moneta(0.3) ? "90000" : c.valore(60000, 110000, 6, pr_.bordi);
        scrivi("imp", "txtpressione", p);
        break;
    }
    case 2:
        scrivi("imp", "txttemperatura", c.valore(-30, 50, 3, pr_.bordi));
        break;
    default:
        a_.vai("imp", "txttemperatura");
        annota("Default");
        f().findChild<QPushButton*>("cmddefault")->click();
        a_.consegna();
        break;
    }
    // The air is on another page; the box tab is selected again before the project is saved.
    tornaAllaCassa();
    return true;
}

bool StradaCasuale::Rs()
{
    aria_ = true;
    a_.frame.mnuopzioni->trigger();
    auto* opzioni = a_.p.windows.find<FrmOpzioni>();
    // EXPECT_NE records the failure without leaving, so the null test below has to return by
    // itself. Percorri then ends the road at this step.
    EXPECT_NE(opzioni, nullptr);
    if (!opzioni)
        return true;
    const std::string rs = cifre_.valore(0.01, 3, 3, pr_.bordi);
    annota("Options: Rs \"" + (rs.size() > 24 ? rs.substr(0, 12) + "...(" + std::to_string(rs.size()) + " characters)" : rs) + "\", OK");
    opzioni->txtrs->SetText(rs);
    opzioni->cmdok->click();
    flush();
    // OK can leave the form loaded. It is then closed from its menu, so that the walk can go on
    // with the sheet.
    if (auto* ancora = a_.p.windows.find<FrmOpzioni>(); ancora && a_.p.windows.isLoaded(*ancora)) {
        annota("Options still open: Close");
        ancora->mnuchiudi->trigger();
        flush();
    }
    tornaAllaCassa();
    return true;
}

bool StradaCasuale::Driver()
{
    const int n = cifre_.intero(1, 4);
    // The same number would be no change; false makes Percorri draw again.
    if (n == s_.NumDriver)
        return false;
    scegli("cmbnumdriver", std::to_string(n));
    if (auto* d = dynamic_cast<Frmwooferconn*>(a_.p.windows.findByName("frmwooferconn"))) {
        // 0 to 2 index the buttons in the array's order; 3 closes the dialog without a choice.
        const int scelta = cifre_.intero(0, 3);
        QRadioButton* opzioni[] = {d->optbiamp, d->optparallelo, d->optserie};
        if (scelta < 3) {
            opzioni[scelta]->setChecked(true);
            annota(std::string("wiring ") + (scelta == 0 ? "biamp" : scelta == 1 ? "parallel" : "series") + ", OK");
            d->findChild<QPushButton*>("Command1")->click();
        } else {
            annota("wiring dialog closed");
            d->mnuchiudi->trigger();
        }
        flush();
    }
    return true;
}

bool StradaCasuale::OpzioneCombo()
{
    Cifre& c = cifre_;
    // The alignment combo differs with the box: cmballi for a closed one, cmbql for a vented one.
    const bool chiusa = chiave() == "chi";
    switch (c.intero(0, 2)) {
    case 0:
        if (c.moneta(0.6))
            scegli(chiusa ? "cmballi" : "cmbql", chiusa ? c.una<std::string>({"0.5", "0.707", "1.0", "1.4", "2.0"})
                                                        : c.una<std::string>({"5", "7", "10", "15", "20"}));
        else
            scriviCombo(chiusa ? "cmballi" : "cmbql",
                        chiusa ? c.valore(0.3, 2.5, 3, pr_.bordi) : c.valore(3, 25, 2, pr_.bordi));
        return true;
    // Draws 1 and 2 both come here, so the filling is chosen twice as often as the alignment. The
    // texts must equal the combo's items to the letter, or scegli fails the test.
    default:
        scegli("cmbk", c.una<std::string>({"1.40(0%)", "1.27(10%)", "1.17(20%)", "1.12(25%)", "1.05(33%)"}));
        return true;
    }
}

bool StradaCasuale::VolumeNetto()
{
    Cifre& c = cifre_;
    const double VasT = s_.Vas * s_.NumDriver * 1000;  // litres
    double v = 0;
    if (chiave() == "chi") {
        // The largest closed box of an empty box: Fc down to Fs at Vb = VasT / 0.15.
        const double limite = VasT / 0.15;
        // Half the draws crowd around the limit and can pass it. With VasT = 60 litres the limit
        // is 400: one half falls between 340 and 408, the other between 20 and 400.
        v = (c.moneta(0.5) ? c.tra(0.85, 1.02) : c.tra(0.05, 1.0)) * limite;
    } else {
        v = c.tra(0.2, 5) * VasT;
    }
    // A volume that is not finite, as an edge Vas can give, is replaced by an edge text. The coin
    // is tossed first in either case.
    const std::string t = c.moneta(pr_.bordi) || !std::isfinite(v) ? c.bordo() : Cifre::Testo(v, c.intero(0, 4));
    scrivi(chiave().c_str(), "txtvolnetto", t);
    return true;
}

bool StradaCasuale::AlLimite(const std::string& rifiuto)
{
    // The fixed beginnings of the two refusals, taken from the program's own strings; what follows
    // them is read as the limit.
    const std::string volume = a_.p.str(292), qtc = a_.p.str(283);
    // A relative step of 0.000001 to about 0.03, even on a logarithmic scale, so that tiny steps
    // are tried as often as wide ones.
    const double scarto = std::pow(10.0, cifre_.tra(-6, -1.5));
    if (rifiuto.rfind(volume, 0) == 0) {
        const double limite = Val(rifiuto.substr(volume.size()));
        annota("just below the largest volume");
        // A limit of 400 with a step of 0.001 gives 399.6 at four digits.
        scrivi(chiave().c_str(), "txtvolnetto", Cifre::Significative(limite * (1 - scarto), cifre_.intero(4, 9)));
        return true;
    }
    // The lowest Qtc is answered through cmballi, the closed box's combo, hence the test of the
    // key. A limit of 0.5 with a step of 0.001 gives 0.5005 at four digits.
    if (rifiuto.rfind(qtc, 0) == 0 && chiave() == "chi") {
        const double limite = Val(rifiuto.substr(qtc.size()));
        annota("just above the lowest Qtc");
        scriviCombo("cmballi", Cifre::Significative(limite * (1 + scarto), cifre_.intero(3, 8)));
        return true;
    }
    return false;
}

bool StradaCasuale::Condotti()
{
    // Ports belong to the vented box. On a closed one this change, like the others that test for
    // "ref", declines and Percorri draws again.
    if (chiave() != "ref")
        return false;
    scegli("cmbnumcond", std::to_string(cifre_.intero(1, 6)));
    return true;
}

bool StradaCasuale::FormaCondotto()
{
    if (chiave() != "ref")
        return false;
    a_.vai("ref", "txtingombro");
    // The first of the two images that is on show gets the click; with neither visible the change
    // declines.
    for (const char* img : {"imgforma(0)", "imgforma(1)"}) {
        auto* w = dynamic_cast<QWidget*>(f().control(img));
        if (w && w->isVisible()) {
            annota(std::string("click ") + img);
            QTest::mouseClick(w, Qt::LeftButton);
            a_.consegna();
            return true;
        }
    }
    return false;
}

bool StradaCasuale::SezioneCondotto()
{
    if (chiave() != "ref")
        return false;
    Cifre& c = cifre_;
    a_.vai("ref", "txtingombro");
    // txtb is tested first, so no coin is tossed while it is hidden, and the diameter is then
    // changed instead.
    if (visibile("txtb") && c.moneta(0.4)) {
        scrivi("ref", "txtb", c.valore(1, 30, 3, pr_.bordi));
    } else if (c.moneta(0.5)) {
        scegli("cmbDoa", c.una<std::string>({"3.5", "4.5", "5.7", "6.6", "7.5", "9.5", "10.4", "12.1", "13.4",
                                             "15.56", "19.2"}));
    } else {
        scriviCombo("cmbDoa", c.valore(1, 30, 3, pr_.bordi));
    }
    return true;
}

bool StradaCasuale::LunghezzaCondotto()
{
    if (chiave() != "ref")
        return false;
    scrivi("ref", "txtlungmis", cifre_.valore(0.5, 80, 3, pr_.bordi));
    return true;
}

bool StradaCasuale::Forma()
{
    if (cifre_.moneta(0.6))
        scegli("cmbforma", cifre_.moneta(0.7) ? "Trapezoidal" : "Prismatic");
    else
        scegli("cmbrappo", cifre_.moneta(0.5) ? "1.62  1  0.62" : "1.25  1  0.8");
    return true;
}

bool StradaCasuale::Inclinazione()
{
    a_.vai(chiave().c_str(), "txtingombro");
    // Asked after going to the box page, since on another page the combo would count as hidden.
    if (!visibile("cmbgradi"))
        return false;
    if (cifre_.moneta(0.5))
        scegli("cmbgradi", cifre_.una<std::string>({"7.5", "10", "15", "20"}));
    else
        scriviCombo("cmbgradi", cifre_.valore(0.001, 40, 4, pr_.bordi));
    return true;
}

bool StradaCasuale::LarghezzaPosteriore()
{
    a_.vai(chiave().c_str(), "txtingombro");
    if (!visibile("txtld"))
        return false;
    Cifre& c = cifre_;
    const double L = s_.LarghezzaCassa;
    std::string t;
    // Half the time the rear is 0.0001 to about 3.2 narrower than the width now in the design: a
    // width of 30 less 0.1 gives "29.9". Otherwise it may be anything from 0.3 to 1.2 times the
    // width, so also wider.
    if (c.moneta(0.5))
        t = Cifre::Testo(L - std::pow(10.0, c.tra(-4, 0.5)), c.intero(3, 6));  // just narrower at the rear
    else
        t = c.valore(0.3 * L, 1.2 * L, 5, pr_.bordi);
    scrivi(chiave().c_str(), "txtld", t);
    return true;
}

bool StradaCasuale::Ingombro()
{
    // The volume taken up is drawn up to 0.3 of the net volume shown, 0 to 15 for a net 50. A net
    // volume that is not finite would make no usable range, so 1 is the upper end then.
    const double netto = Val(f().Text("txtvolnetto"));
    scrivi(chiave().c_str(), "txtingombro", cifre_.valore(0, std::isfinite(netto) ? 0.3 * netto : 1, 3, pr_.bordi));
    return true;
}

bool StradaCasuale::Carta()
{
    if (chiave() != "ref")
        return false;
    a_.vai("ref", "txtingombro");
    annota("alignment chart");
    QTest::mouseClick(&a_.c("txtvolnetto").widget(), Qt::RightButton);
    a_.consegna();
    auto* carta = dynamic_cast<FrmAlfa*>(a_.p.windows.findByName("frmalfa"));
    // No chart is not a failure: the step is noted and counted as made.
    if (!carta) {
        annota("(not shown)");
        return true;
    }
    const int riga = cifre_.intero(0, RigheAllineamento - 1);
    QTest::mouseClick(&carta->opzioni[static_cast<std::size_t>(riga)]->widget(), Qt::LeftButton);
    // One time in ten the chart is closed after a row was picked, without OK.
    if (cifre_.moneta(0.9)) {
        annota("row " + std::to_string(riga) + ", OK");
        QTest::mouseClick(&carta->cmdok->widget(), Qt::LeftButton);
    } else {
        annota("row " + std::to_string(riga) + ", Close");
        carta->mnuchiudi->trigger();
    }
    a_.consegna();
    flush();
    tornaAllaCassa();
    return true;
}

bool StradaCasuale::AltraPagina()
{
    const char* pagina = cifre_.una<const char*>({"gen", "par", "dim", "imp"});
    annota(std::string("page ") + pagina);
    // Nothing is edited here, so the save that follows comes after a mere look at another page.
    f().TabStrip1->Select(std::string(pagina));
    a_.consegna();
    tornaAllaCassa();
    return true;
}

// --- The road ----------------------------------------------------------------------

void StradaCasuale::Percorri()
{
    using Cambio = bool (StradaCasuale::*)();
    struct Peso {
        Cambio cambio;
        int peso;
    };
    // The weights add up to 94: a net volume has 12 chances in 94 at a draw, a new project 1.
    // Changing a weight or the order of the rows changes the road of a seed.
    const Peso cambi[] = {
        {&StradaCasuale::Aria, 8},          {&StradaCasuale::Rs, 5},
        {&StradaCasuale::Driver, 7},        {&StradaCasuale::OpzioneCombo, 10},
        {&StradaCasuale::VolumeNetto, 12},  {&StradaCasuale::Condotti, 5},
        {&StradaCasuale::FormaCondotto, 4}, {&StradaCasuale::SezioneCondotto, 7},
        {&StradaCasuale::LunghezzaCondotto, 5}, {&StradaCasuale::Forma, 6},
        {&StradaCasuale::Inclinazione, 5},  {&StradaCasuale::LarghezzaPosteriore, 6},
        {&StradaCasuale::Ingombro, 4},      {&StradaCasuale::Carta, 5},
        {&StradaCasuale::AltraPagina, 4},   {&StradaCasuale::NuovoProgetto, 1},
    };
    int totale = 0;
    for (const Peso& c : cambi)
        totale += c.peso;

    // A question is answered at random (Compute's as the road prefers its
    // box), a question with Cancel No, a notice or refusal OK.
    auto risposta = [this](const MessaggioVisto& m) {
        if (m.buttons == Buttons::OK)
            return Answer::OK;
        // Tested before the random answer below, so that a question with Cancel gets No and uses
        // up no draw.
        if (m.buttons == Buttons::YesNoCancel)
            return Answer::No;
        // Yes when the box proposed is the one the road prefers. On a "ref" road a text naming
        // "Closed Box" is answered No, any other Yes.
        if (m.titolo.rfind("EBP=", 0) == 0 && pr_.cassa[0]) {
            const bool chiusa = m.testo.find("Closed Box") != std::string::npos;
            return chiusa == (pr_.cassa == std::string("chi")) ? Answer::Yes : Answer::No;
        }
        return cifre_.moneta(0.5) ? Answer::Yes : Answer::No;
    };

    for (passo_ = 0; passo_ < pr_.passi; ++passo_) {
        cambio_.clear();
        aria_ = false;
        {
            // Lives only to the end of this block, so that SalvaEApri below runs without these
            // random answers.
            Accoglienza libere(a_.fx.msg, risposta);
            if (chiave().empty()) {
                NuovoProgetto();
            } else {
                // Bounded, since a change may decline time after time. If fifty draws all decline,
                // the step goes on to the save with nothing changed.
                for (int prova = 0; prova < 50; ++prova) {
                    int r = cifre_.intero(0, totale - 1);
                    const Peso* scelto = cambi;
                    // Walks down the table taking off weights: r = 10 passes Aria (8), leaving 2,
                    // which is under the 5 of Rs. As r is below the total, the walk ends inside
                    // the table.
                    while (r >= scelto->peso)
                        r -= (scelto++)->peso;
                    if ((this->*(scelto->cambio))())
                        break;
                }
            }
            // A refusal that names the largest volume or the lowest Qtc
            // there is: the builder mostly takes it at its word.
            std::vector<MessaggioVisto> visti = libere.accolti;
            for (const MessaggioVisto& m : visti)
                annota("box " + Descrivi(m));
            // AlLimite can raise boxes of its own, which land in this same list. Hence the copy in
            // visti, and the clearing, which leaves just the new boxes for the last loop. Those
            // are noted but not followed up again.
            libere.accolti.clear();
            // (Not after a change of the air or of Rs: that box says what
            // the box on the sheet cannot follow.)
            for (const MessaggioVisto& m : visti)
                if (!aria_ && !chiave().empty() && cifre_.moneta(0.7) && AlLimite(m.testo))
                    break;
            for (const MessaggioVisto& m : libere.accolti)
                annota("box " + Descrivi(m));
        }
        // Entered before the save, so that a failure there finds its own step in the report.
        storia_.push_back("step " + std::to_string(passo_) + ": " + cambio_);
        if (tutta_)
            std::printf("%s\n", storia_.back().c_str());
        if (storia_.size() > StoriaTenuta)
            storia_.pop_front();
        // A change that has already failed is not saved. The second test also catches what
        // SalvaEApri itself reports.
        if (!::testing::Test::HasFailure())
            SalvaEApri();
        if (::testing::Test::HasFailure()) {
            std::ostringstream o;
            o << "road " << pr_.nome << ", seed " << pr_.seme << ": failed at step " << passo_ << " of "
              << pr_.passi << " (above: what failed). The last changes:\n";
            for (const std::string& riga : storia_)
                o << "  " << riga << "\n";
            // The steps count from 0, so failing at step 37 takes 38 steps to replay.
            o << "Again: BW_STRADA_SEME=" << pr_.seme << " BW_STRADA_PASSI=" << passo_ + 1
              << " build/tests/sheet/test_sheet --gtest_filter='StradaCasuale." << pr_.nome << "'";
            ADD_FAILURE() << o.str();
            return;
        }
    }
    // Reached only by a road made to its end. These differences are printed for information and do
    // not fail the test here.
    if (!scarti_.empty())
        std::printf("road %s: computed texts that came back a digit off after Open: %s\n", pr_.nome, scarti_.c_str());
}

}  // namespace bw::test
