// What a field may hold, on the real window: a number no file reader
// takes back is refused on paste, on leave and on save with the field's own
// message; the longest texts a field takes are saved and opened again whole,
// and what is longer is cut with a word.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <set>
#include <gtest/gtest.h>

#include "model/fields/CampiFoglio.h"
#include "model/files/FileProgetto.h"
#include "model/files/FileTesto.h"
#include "tests/sheet/Ambiente.h"

namespace bw::test {
namespace {

const char* const TroppoGrande = "The entered value is too large\nTry a smaller value";

struct LimitiCampi_ : Foglio_ {
    QTemporaryDir dir;
    LimitiCampi_()
    {
        frame.mnuinsmanuale_Click();  // entered parameters: Zmax and Bw locked
    }
    std::string percorso(const char* nome) { return dir.filePath(QString::fromUtf8(nome)).toStdString(); }
    // The page a field shows on, from the focus it takes there; empty when
    // none shows it.
    std::string paginaDi(const std::string& campo)
    {
        for (const char* pagina : {"gen", "par", "dim", "ref", "imp"}) {
            a.vai(pagina, campo);
            if (a.focus() == campo)
                return pagina;
        }
        return {};
    }
    // Save Project as into `file`; the record read back from it.
    EsitoSalva Salva(const std::string& file)
    {
        a.fx.dialoghi.expectSave(file);
        const EsitoSalva e = foglio().mnusalva_Click();
        a.fx.dialoghi.verify();
        return e;
    }
    DatiProgetto Riapri(const std::string& file)
    {
        ErroreFile errore;
        DatiProgetto d;
        EXPECT_TRUE(ApriFileProgetto(file, a.p.str, d, errore)) << errore.Testo(a.p.str).substr(0, 300);
        return d;
    }
};

std::string Ripeti(const char* carattere, std::size_t volte)
{
    std::string t;
    for (std::size_t i = 0; i < volte; ++i)
        t += carattere;
    return t;
}

// Every numeric field of the sheet that the focus can leave: the largest
// double itself, in full digits, is one step past what any file reader
// takes; leaving refuses it with the field's message and keeps the focus.
// "." alone, in a field without a zero rule, is no number either.
TEST_F(LimitiCampi_, ANumberBeyondWhatTheFileTakesIsRefusedOnLeave)
{
    char oltre[400];
    std::snprintf(oltre, sizeof oltre, "%.0f", DBL_MAX);
    foglio().AggiungiSchedaCassa("ref");
    // The combos that put the design's own value back on leave or hold an
    // item of their list, the fields this mode, a box not yet designed or
    // the cone's diameter typed (Sd follows it) lock, and those this box
    // hides.
    const std::set<std::string> attesi = {"cmballi", "cmbql",    "cmbnumcond", "cmbnumdriver", "cmbk",
                                          "cmbnumvc", "txtzmax", "txtsd",      "txtareasez",   "txtlungappa",
                                          "txtl",     "txth",    "txtp",       "cmbgradi",     "txtld",
                                          "txtb"};
    std::set<std::string> saltati;
    int provati = 0;
    for (const CampoFoglio& campo : CampiFoglio()) {
        if (campo.tasti != Tasti::Numerici)
            continue;
        const std::string nome = campo.nome;
        SCOPED_TRACE(nome);
        a.c(nome);  // a wrong name fails
        const std::string pagina = paginaDi(nome);
        if (pagina.empty() || foglio().Locked(nome) || MessaggioAllUscita(campo, oltre, false) == 0) {
            saltati.insert(nome);
            continue;
        }
        foglio().SetText(nome, oltre);
        a.fx.msg.expect(TroppoGrande, "Error", Icon::Critical);
        a.premi(nome, Qt::Key_Tab);
        a.fx.msg.verify();
        EXPECT_EQ(a.focus(), nome);
        EXPECT_EQ(foglio().Text(nome), oltre);
        // The largest it takes lets the focus go.
        a.vai(pagina.c_str(), nome);
        char massimo[400];
        std::snprintf(massimo, sizeof massimo, "%.0f", std::nextafter(DBL_MAX, 0.0));
        foglio().SetText(nome, massimo);
        EXPECT_EQ(MessaggioAllUscita(campo, massimo, false), 0);
        ++provati;
    }
    EXPECT_EQ(saltati, attesi);
    EXPECT_GE(provati, 29);

    for (const char* nome : {"txthg", "txtle", "txtd"}) {
        SCOPED_TRACE(nome);
        a.vai(nome == std::string("txtd") ? "par" : "gen", nome);
        foglio().SetText(nome, ".");
        a.fx.msg.expect("Warning: Inputs must be a number", "Error", Icon::Critical);
        a.premi(nome, Qt::Key_Tab);
        a.fx.msg.verify();
        EXPECT_EQ(a.focus(), nome);
    }
}

// 400 digits pasted into Pe or Fs are refused at once, the field as it was.
TEST_F(LimitiCampi_, FourHundredDigitsArePastedNowhere)
{
    for (const auto& [pagina, nome] : {std::pair{"gen", "txtpotenza"}, std::pair{"par", "txtfs"}}) {
        SCOPED_TRACE(nome);
        a.vai(pagina, nome);
        foglio().SetText(nome, "12");
        auto& t = dynamic_cast<TextBox&>(a.c(nome));
        t.SetSelStart(2);
        QGuiApplication::clipboard()->setText(QString(400, QLatin1Char('9')));
        a.fx.msg.expect(TroppoGrande, "Error", Icon::Critical);
        a.premi(nome, Qt::Key_V, Qt::ControlModifier);
        a.fx.msg.verify();
        EXPECT_EQ(foglio().Text(nome), "12");
    }
}

// Typed digit by digit the number grows past a double; Save with the focus
// still in the field writes nothing and says why, the focus on the field.
TEST_F(LimitiCampi_, SaveRefusesAFieldThatWouldNotOpenAgain)
{
    a.vai("gen", "txtpotenza");
    foglio().SetText("txtpotenza", "");
    a.digita("txtpotenza", std::string(400, '9').c_str());
    ASSERT_EQ(foglio().Text("txtpotenza").size(), 400u);
    const std::string file = percorso("p.pro");
    a.fx.msg.expect(std::string("The data can not be stored. ") + TroppoGrande, "Error", Icon::Critical);
    EXPECT_EQ(Salva(file), EsitoSalva::Fallito);
    a.fx.msg.verify();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(file)));
    EXPECT_EQ(a.focus(), "txtpotenza");
    // Put right, it is saved and opens again.
    foglio().SetText("txtpotenza", "150");
    EXPECT_EQ(Salva(file), EsitoSalva::Riuscito);
    EXPECT_EQ(Riapri(file).txtpotenza, "150");
}

// Long texts of "€" and "é" pasted into a one-line field: what the field
// holds is saved and opened again whole, in the file's Windows-1252 as
// much as in UTF-8; what it cannot hold is cut with a word.
TEST_F(LimitiCampi_, LongAccentedTextsAreSavedWholeOrCutWithAWord)
{
    const char* const euro = "\xE2\x82\xAC";
    const char* const e = "\xC3\xA9";
    struct Caso {
        const char* cosa;
        std::string appunti;
        std::string altrove;  // the model's text: a character outside Windows-1252 makes the file UTF-8
        std::string tenuto;
        bool tagliato;
    };
    const Caso casi[] = {
        {"30000 euro signs", Ripeti(euro, 30000), "W300", Ripeti(euro, 30000), false},
        {"32767 e-acute", Ripeti(e, 32767), "W300", Ripeti(e, 32767), false},
        {"32767 e-acute, a UTF-8 file", Ripeti(e, 32767), "W300 \xE4\xB8\xAD", Ripeti(e, 32767), false},
        {"40000 euro signs", Ripeti(euro, 40000), "W300", Ripeti(euro, 32767), true},
        {"40000 e-acute, a UTF-8 file", Ripeti(e, 40000), "W300 \xE4\xB8\xAD", Ripeti(e, 32767), true},
    };
    int n = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cosa);
        foglio().SetText("txtmodello", c.altrove);
        a.vai("gen", "txtmarca");
        foglio().SetText("txtmarca", "");
        QGuiApplication::clipboard()->setText(QString::fromStdString(c.appunti));
        if (c.tagliato)
            a.fx.msg.expect("The pasted text was longer than this field can hold: it has been cut to fit.",
                            "Information", Icon::Information);
        a.premi("txtmarca", Qt::Key_V, Qt::ControlModifier);
        a.fx.msg.verify();
        ASSERT_TRUE(foglio().Text("txtmarca") == c.tenuto) << foglio().Text("txtmarca").size() << " bytes held";
        const std::string file = percorso(("p" + std::to_string(++n) + ".pro").c_str());
        ASSERT_EQ(Salva(file), EsitoSalva::Riuscito);
        const DatiProgetto d = Riapri(file);
        EXPECT_TRUE(d.txtmarca == c.tenuto) << d.txtmarca.size() << " bytes read back";
        EXPECT_EQ(d.txtmodello, c.altrove);
    }
}

}  // namespace
}  // namespace bw::test
