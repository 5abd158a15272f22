// The walk's judge: after each change the project saved and opened again,
// and what must hold between the sheet that was saved and the one reopened.
#include "tests/sheet/StradaCasuale.h"

#include <map>
#include <set>
#include <utility>

namespace bw::test {

namespace {

// What a design is, for the reopened one to be compared with.
struct Numeri {
    std::string chiave;
    int NumDriver = 0, NumCondotti = 0;
    double Vb = 0, F = 0, Qtc = 0, Sezione = 0, QL = 0, CoeffK = 0, Rs = 0, Densita = 0, Suono = 0;
};

Numeri NumeriDi(const DesignState& s, const std::string& chiave)
{
    const bool chiusa = chiave == "chi";
    return {chiave,  s.NumDriver, s.NumCondotti, chiusa ? s.VbChiusa : s.VbReflex, chiusa ? s.Fc : s.Fb,
            s.Qtc,   s.SezioneCondotto, s.QL,   s.CoeffK, s.Rs, s.DensitaAria, s.VelSuono};
}

// Two numbers the same to `relativa`, or both the same non-finite value.
::testing::AssertionResult Vicini(const char* nome, double prima, double dopo, double relativa)
{
    if (prima == dopo || (std::isnan(prima) && std::isnan(dopo)))
        return ::testing::AssertionSuccess();
    if (std::isfinite(prima) && std::isfinite(dopo) &&
        std::fabs(prima - dopo) <= relativa * std::max(std::fabs(prima), std::fabs(dopo)))
        return ::testing::AssertionSuccess();
    std::ostringstream o;
    o.precision(17);
    o << nome << " was " << prima << " before the save, " << dopo << " after Open";
    return ::testing::AssertionFailure() << o.str();
}

// Two texts of a number that differ by no more than a unit in the last
// digit of either.
bool UnaCifra(const std::string& a, const std::string& b)
{
    const double ua = UnitaUltimaCifra(a), ub = UnitaUltimaCifra(b);
    return ua > 0 && ub > 0 && std::fabs(Val(a) - Val(b)) <= 1.001 * std::max(ua, ub);
}

// A project's lines.
std::vector<std::string> Righe(const std::string& byte)
{
    std::vector<std::string> r;
    std::istringstream in(byte);
    for (std::string riga; std::getline(in, riga);) {
        if (!riga.empty() && riga.back() == '\r')
            riga.pop_back();
        r.push_back(riga);
    }
    return r;
}

}  // namespace

// --- Save, Open, and what must hold --------------------------------------------------

std::string StradaCasuale::FileDelPasso(const char* lettera)
{
    return dir_.filePath(QString::fromStdString("passo-" + std::to_string(++salvataggi_) + lettera + ".pro"))
        .toStdString();
}

std::string StradaCasuale::Byte(const std::string& file)
{
    QFile q(QString::fromStdString(file));
    EXPECT_TRUE(q.open(QIODevice::ReadOnly)) << file;
    return q.readAll().toStdString();
}

void StradaCasuale::SalvaEApri()
{
    std::map<std::string, std::string> prima;
    for (const CampoProgetto& c : CampiDelFoglio())
        prima[c.controllo] = f().Text(c.controllo);
    const Numeri n0 = NumeriDi(s_, chiave());

    // Save Project as, then the frame's Open: no box may come.
    const std::string file = FileDelPasso("a");
    a_.fx.dialoghi.expectSave(file);
    const EsitoSalva esito = f().mnusalva_Click();
    a_.fx.dialoghi.verify();
    if (esito != EsitoSalva::Riuscito) {
        ADD_FAILURE() << "Save Project as did not write the project";
        return;
    }
    const std::string byte = Byte(file);
    // The walk goes on from the reopened project, or the file is opened by
    // a second program beside it while the sheet goes on as it is: a Vas
    // Compute derived stays derived only there.
    const bool qui = cifre_.moneta(pr_.riapri);
    if (!qui && !gemello_) {
        gemello_ = std::make_unique<AmbienteCassa>();
        RegistraAllineamenti(gemello_->p);
    }
    AmbienteCassa& l = qui ? a_ : *gemello_;
    storia_.back() += qui ? "; saved, reopened here" : "; saved, opened beside";
    l.fx.dialoghi.expectOpen(file);
    l.frame.mnuapriprogetto->trigger();
    l.fx.dialoghi.verify();
    flush();
    QCoreApplication::processEvents();
    if (::testing::Test::HasFailure() || !l.p.windows.isLoaded("frmthsm"))
        return;
    Frmthsm& lf = l.foglio();

    // Every text the file holds is the text the sheet showed; an empty
    // field comes back as the text the file has for it.
    DatiProgetto d;
    ErroreFile errore;
    ASSERT_TRUE(LeggiProgetto(byte, a_.p.str, d, errore)) << errore.Testo(a_.p.str);
    // The texts that came back moved by what the file's texts allow, as
    // (saved, after Open): saved again, the file holds them so.
    std::set<std::pair<std::string, std::string>> giudicati;
    for (const CampoProgetto& c : CampiDelFoglio()) {
        if (!CampoNelFile(d, c))
            continue;
        const std::string dopo = lf.Text(c.controllo);
        const std::string& prima_ = prima[c.controllo];
        if (dopo == prima_ || (prima_.empty() && dopo == d.*c.testo))
            continue;
        // A number the program worked out is worked out again from the
        // file's texts: its last digit may differ (noted, not failed). A
        // text the builder typed or chose comes back as it was.
        const auto tenuto = digitati_.find(c.controllo);
        const bool digitato = tenuto != digitati_.end() && tenuto->second == prima_;
        // A number of the vented box that Open works out again may move by
        // what the file's texts it comes from allow, each text cut to its
        // last digit before the save and after Open. The section of all the
        // ports is the one-port section shown times the ports: it is judged
        // by the one-port section, and must be that product to its last digit.
        const double relativa = ricalcolo(c.controllo, d);
        const double a = Val(prima_), b = Val(dopo), ua = UnitaUltimaCifra(prima_), ub = UnitaUltimaCifra(dopo);
        const bool numeri = ua > 0 && ub > 0;
        const bool ricalcolato =
            numeri && relativa >= 0 &&
            std::fabs(a - b) <= relativa * std::max(std::fabs(a), std::fabs(b)) + 1.001 * (ua + ub);
        // A port too short for its walls is sized again on Open for the
        // tuning of the Fb text: its length may come out beyond the wall
        // by no more than the apparent length's allowance.
        const std::string campo = c.controllo;
        const bool attraversa =
            d.blocco == TipoBlocco::Reflex && prima_ == "Troppo corto" && ub > 0 &&
            (campo == "txtlungmis" || campo == "txtlungappa") &&
            Val(lf.Text("txtlungmis")) - d.SpessoreLegno / 10.0 <=
                ricalcolo("txtlungappa", d) * Val(lf.Text("txtlungappa")) +
                    1.001 * (UnitaUltimaCifra(lf.Text("txtlungmis")) + UnitaUltimaCifra(lf.Text("txtlungappa")));
        const bool prodotto = numeri && std::string(c.controllo) == "txtseztot" &&
                              d.blocco == TipoBlocco::Reflex &&
                              std::fabs(b - Val(lf.Text("txtareasez")) * d.NumCondotti) <= 1.001 * ub;
        if (!digitato && (UnaCifra(prima_, dopo) || ricalcolato || prodotto || attraversa)) {
            giudicati.emplace(prima_, dopo);
            if (scarti_.size() < 6 && scarti_.find(c.controllo) == std::string::npos)
                scarti_ += std::string(scarti_.empty() ? "" : ", ") + c.controllo + " " + prima_ + " -> " + dopo;
            continue;
        }
        EXPECT_EQ(dopo, prima_) << c.controllo << (digitato ? ", as the builder typed or chose it," : "")
                                << " after Open (the file holds \"" << d.*c.testo << "\")";
    }

    // The design: the box, its drivers and ports, its air, to the digits
    // the file's texts keep.
    const Numeri n1 = NumeriDi(l.s, ChiaveCassa(lf));
    EXPECT_EQ(n1.chiave, n0.chiave) << "the box tab after Open";
    if (n0.chiave == n1.chiave && !n0.chiave.empty()) {
        EXPECT_EQ(n1.NumDriver, n0.NumDriver);
        // The net volume is read from its text, the resonance or tuning
        // worked out again from it (and from the port's texts): each within
        // what those texts' digits allow, or 2e-3.
        EXPECT_TRUE(Vicini("the net volume", n0.Vb, n1.Vb, std::max(2e-3, ricalcolo("Vb", d))));
        EXPECT_TRUE(Vicini(n0.chiave == "chi" ? "Fc" : "Fb", n0.F, n1.F, std::max(2e-3, ricalcolo("F", d))));
        EXPECT_TRUE(Vicini("the filling factor", n0.CoeffK, n1.CoeffK, 1e-9));
        EXPECT_TRUE(Vicini("Rs", n0.Rs, n1.Rs, 0));
        EXPECT_TRUE(Vicini("the air's density", n0.Densita, n1.Densita, 1e-6));
        EXPECT_TRUE(Vicini("the speed of sound", n0.Suono, n1.Suono, 1e-6));
        if (n0.chiave == "chi") {
            EXPECT_TRUE(Vicini("Qtc", n0.Qtc, n1.Qtc, std::max(2e-3, ricalcolo("Qtc", d))));
        } else {
            EXPECT_EQ(n1.NumCondotti, n0.NumCondotti);
            EXPECT_TRUE(Vicini("QL", n0.QL, n1.QL, 0));
            EXPECT_TRUE(Vicini("the port's section", n0.Sezione, n1.Sezione, std::max(2e-3, ricalcolo("S", d))));
        }
    }

    // Saved again as opened: the same bytes.
    const std::string ancora = FileDelPasso("b");
    l.fx.dialoghi.expectSave(ancora);
    EXPECT_EQ(lf.mnusalva_Click(), EsitoSalva::Riuscito) << "saving the reopened project";
    l.fx.dialoghi.verify();
    // Line by line: a full number worked out again from the file's texts
    // may differ as the design's numbers may (a Vas kept to seven
    // characters moves a -3 dB frequency near a response's hump by a few
    // parts in ten thousand); any other value is the same.
    if (!::testing::Test::HasFailure()) {
        const std::vector<std::string> r1 = Righe(byte), r2 = Righe(Byte(ancora));
        EXPECT_EQ(r1.size(), r2.size()) << "lines of the project saved, and saved again after Open";
        for (std::size_t i = 0; i < std::min(r1.size(), r2.size()); ++i) {
            if (r1[i] == r2[i])
                continue;
            const std::size_t u1 = r1[i].find('='), u2 = r2[i].find('=');
            const std::string v1 = r1[i].substr(u1 + 1), v2 = r2[i].substr(u2 + 1);
            if (r1[i].substr(0, u1) == r2[i].substr(0, u2) && giudicati.count({v1, v2}))
                continue;  // a text of the sheet judged above
            const double x1 = Val(v1), x2 = Val(v2);
            const bool numeri = u1 != std::string::npos && r1[i].substr(0, u1) == r2[i].substr(0, u2) &&
                                UnitaUltimaCifra(v1) > 0 && UnitaUltimaCifra(v2) > 0;
            if (numeri && (UnaCifra(v1, v2) || std::fabs(x1 - x2) <= 2e-3 * std::max(std::fabs(x1), std::fabs(x2))))
                continue;
            ADD_FAILURE() << "the reopened project saved again differs at line " << i + 1 << ": \"" << r1[i]
                          << "\" saved, \"" << r2[i] << "\" after Open";
        }
    }
    QFile::remove(QString::fromStdString(file));
    QFile::remove(QString::fromStdString(ancora));
}

}  // namespace bw::test
