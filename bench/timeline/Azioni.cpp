// The actions of the timeline's table, driven through the program's own
// menu commands and buttons, as the tests drive them (tests/sheet/Progetta.h,
// tests/app/test_mdithsm.cpp), on the real windows.
#include "bench/timeline/Azioni.h"

#include <QAbstractButton>
#include <QAction>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <utility>

#include "bench/FileMisure.h"
#include "bench/timeline/Programma.h"
#include "model/files/FileMisura.h"
#include "model/files/FileTesto.h"
#include "platform/Controls.h"
#include "platform/Focus.h"
#include "platform/StringTables.h"
#include "sheet/Frmthsm.h"

namespace bw::timeline {

namespace {

namespace fs = std::filesystem;

// A 12" woofer for a closed box, typed field by field: Fs 22 Hz, Qes 0.52,
// EBP 42.3, so Compute recommends a closed box.
const std::pair<const char*, const char*> Woofer[] = {
    {"txtfs", "22"},       {"txtrvc", "5.6"},    {"txtqmesin", "4.5"},  {"txtbl", "11.25"},
    {"txtd", "260"},       {"txtqes", "0.52"},   {"txtqts", "0.466"},   {"txtmms", "0.085"},
    {"txtpotenza", "150"}, {"txtimpedenza", "8"}, {"txtsensibilita", "89.5"}, {"txtxmax", "6"},
    {"txtvolume", "2.1"},
};

// Paints of a window of the program (its sub-window in the frame included).
Sonda::Bersaglio Finestra(Program& p, const char* nome)
{
    return [&p, nome](QWidget* w) {
        Form* f = p.windows.findByName(nome);
        QWidget* c = f ? f->container() : nullptr;
        return c && (c == w || c->isAncestorOf(w));
    };
}

template <class Dialogo>
Sonda::Bersaglio DentroUn()
{
    return [](QWidget* w) { return qobject_cast<Dialogo*>(w->window()) != nullptr; };
}

// Answers the message box with this button, as a click would.
std::function<void(QWidget*)> Rispondi(QMessageBox::StandardButton risposta)
{
    return [risposta](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w->window());
        if (!box)
            return;
        if (QAbstractButton* b = box->button(risposta))
            b->click();
        else
            box->close();
    };
}

QAction* Comando(Form& f, const char* nome)
{
    return qobject_cast<QAction*>(f.control(nome));
}

// No window open in the frame, nothing modified: where the program starts.
std::string ChiudiTutto(Program& p)
{
    for (int i = 0; i < 32; ++i) {
        const std::vector<Form*> figli = p.windows.children();
        if (figli.empty())
            break;
        p.stato.Modificato = false;
        if (!p.windows.unload(*figli.back(), UnloadMode::Code))
            return figli.back()->formName() + " refused to close";
    }
    return p.windows.isLoaded("frmthsm") ? "the sheet did not close" : "";
}

// The sheet built ahead, as a builder finds it once the program has stood
// idle a moment since the last project closed.
std::string FoglioPreparato(Program& p)
{
    QElapsedTimer t;
    t.start();
    while (!p.windows.prepared<Frmthsm>() && t.elapsed() < 3000) {
        QEventLoop attesa;
        QTimer::singleShot(10, &attesa, &QEventLoop::quit);
        attesa.exec();
    }
    return p.windows.prepared<Frmthsm>() ? "" : "no sheet was built ahead";
}

// New Project with Entered Parameters, the woofer typed, the Parameters
// page shown: Compute is ready.
std::string WooferScritto(ProgrammaReale& prog)
{
    prog.frame->mnuinsmanuale->trigger();
    Frmthsm& foglio = Foglio(prog.program);
    for (const auto& [campo, testo] : Woofer)
        foglio.SetText(campo, testo);
    foglio.TabStrip1->Select(std::string("par"));
    if (!foglio.findChild<QPushButton*>(QStringLiteral("cmdcalcola")))
        return "the sheet has no Compute button";
    return foglio.Enabled("cmdcalcola") ? "" : "Compute is not enabled for the woofer typed";
}

// Clicks Compute (a sheet already prepared has it).
void Calcola(Program& p)
{
    if (auto* b = Foglio(p).findChild<QPushButton*>(QStringLiteral("cmdcalcola")))
        b->click();
}

// Triggers a menu command of a window, when both are there (the preparation
// has checked them).
void Esegui(Program& p, const char* finestra, const char* comando)
{
    if (Form* f = p.windows.findByName(finestra))
        if (QAction* a = Comando(*f, comando))
            a->trigger();
}

// Compute clicked, its recommendation answered Yes: the closed box designed
// and its response graph open.
std::string CassaProgettata(Program& p)
{
    Calcola(p);
    return p.windows.isLoaded("frmgrafcassa") ? "" : "Compute opened no box-response graph";
}

std::string ProntoPerRisposta(Program& p)
{
    Form* grafico = p.windows.findByName("frmgrafcassa");
    QAction* importa = grafico ? Comando(*grafico, "mnuimportaOverlay") : nullptr;
    return importa && importa->isEnabled() ? "" : "the box graph's Import is not there or not enabled";
}

// Paints of either of two windows of the program.
Sonda::Bersaglio Finestre(Program& p, const char* una, const char* altra)
{
    return [uno = Finestra(p, una), due = Finestra(p, altra)](QWidget* w) { return uno(w) || due(w); };
}

// The vented project opened as Open opens it once its file is chosen, with
// its box graph shown.
std::string ProgettoReflexAperto(ProgrammaReale& prog, const std::string& progetto)
{
    Program& p = prog.program;
    prog.frame->ApriProgetto(progetto);
    if (!p.windows.isLoaded("frmthsm") || p.stato.PercorsoProgetto != progetto)
        return "the project did not open";
    if (Foglio(p).TabStrip1->IndexOf("ref") == 0)
        return "the project opened has no vented box";
    return p.windows.isLoaded("frmgrafcassa") ? "" : "the project opened with no box graph";
}

Combo* ComboQL(Program& p)
{
    return dynamic_cast<Combo*>(AsControl(Foglio(p).control("cmbql")));
}

// The vented page shown and the focus in its losses combo, as the builder's
// click on it puts it there (its GotFocus notes the text).
std::string SulComboQL(Program& p)
{
    Frmthsm& foglio = Foglio(p);
    Combo* ql = ComboQL(p);
    if (!ql || ql->findText(QStringLiteral("10")) < 0 || ql->findText(QStringLiteral("7")) < 0)
        return "the vented page has no losses combo with 7 and 10";
    FocusController::WithoutValidation quieto(foglio.focus());
    if (foglio.TabStrip1->SelectedKey() != "ref")
        foglio.TabStrip1->Select(std::string("ref"));
    foglio.SetFocus("cmbql");
    if (!ql->isVisible() || !ql->isEnabled())
        return "the losses combo is not shown";
    return p.stato.TestoPrecedente == ql->Text() ? "" : "the losses combo's GotFocus did not run";
}

// New Project with Imported Impedance, Re typed, the Parameters page shown:
// Import Impedance Transducer is ready.
std::string ProntoPerImpedenza(ProgrammaReale& prog)
{
    prog.frame->mnuthisma->trigger();
    Frmthsm& foglio = Foglio(prog.program);
    foglio.SetText("txtrvc", "6");
    foglio.TabStrip1->Select(std::string("par"));
    QAction* importa = Comando(foglio, "mnuimporta");
    return importa && importa->isEnabled() ? "" : "Import Impedance Transducer is not there or not enabled";
}

Azione ImportaImpedenza(ProgrammaReale& prog, std::string chiave, std::string nome, const std::string& file,
                        std::size_t punti)
{
    Program& p = prog.program;
    Azione a;
    a.chiave = std::move(chiave);
    a.nome = std::move(nome);
    a.preparazione = {[&p] { return ChiudiTutto(p); }, [&prog] { return ProntoPerImpedenza(prog); }};
    a.segnale = [&p] { Esegui(p, "frmthsm", "mnuimporta"); };
    a.file = file;
    a.bersaglio = Finestra(p, "frmthsm");
    // A long sweep is read off the window's thread: the import ends with
    // its last paint after that.
    a.occupato = [&p] { return Foglio(p).ImportazioneInCorso(); };
    a.verifica = [&p, punti] {
        return p.stato.ImpedenzaX.size() >= punti && !Foglio(p).Text("txtfs").empty()
                   ? ""
                   : "the sweep was not imported";
    };
    return a;
}

}  // namespace

bool FileDellaTimeline(const std::string& cartella, const std::string& progetto, bool scrivi, FileTimeline& f,
                       std::string& errore)
{
    const fs::path dir(cartella);
    const auto scriviFile = [&errore](const fs::path& p, const std::string& testo) {
        Motivo motivo;
        if (ScriviFileSicuro(p.string(), testo, motivo))
            return true;
        errore = motivo.Testo(LoadTable(Language::English));
        return false;
    };
    f.impedenza100k = (dir / "impedenza-100000.txt").string();
    f.impedenza1M = (dir / "impedenza-1000000.txt").string();
    f.impedenza29MB = (dir / "impedenza-29MB.txt").string();
    f.risposta65536 = (dir / "risposta-65536.txt").string();
    f.pdf = (dir / "progetto.pdf").string();
    f.progetto = progetto;
    std::error_code ec;
    if (!fs::is_regular_file(progetto, ec)) {
        errore = "no project file " + progetto;
        return false;
    }
    if (!scrivi)
        return true;
    const std::string milione = bench::SweepDueColonne(1000000);
    if (milione.size() > MassimoByteMisura) {
        errore = "the 1 000 000-record sweep is larger than the import takes";
        return false;
    }
    // A sweep with its phase column, as long as it takes to pass 29 MB.
    std::string grande;
    for (double punti = 800000; grande.size() < 29000000; punti *= 29000000.0 / grande.size() * 1.01)
        grande = bench::SweepTreColonne(static_cast<int>(punti));
    return scriviFile(f.impedenza100k, bench::SweepDueColonne(100000)) && scriviFile(f.impedenza1M, milione) &&
           scriviFile(f.impedenza29MB, grande) && scriviFile(f.risposta65536, bench::Risposta65536());
}

const std::vector<std::string>& ChiaviAzioni()
{
    static const std::vector<std::string> chiavi = {"new",   "compute", "yes",      "open",   "ql",   "imp100k",
                                                    "imp1m", "29mb",    "response", "dialog", "print"};
    return chiavi;
}

std::vector<Azione> AzioniDellaTabella(ProgrammaReale& prog, const FileTimeline& f)
{
    Program& p = prog.program;
    Mdithsm& frame = *prog.frame;
    std::vector<Azione> azioni;
    const auto chiudi = [&p] { return ChiudiTutto(p); };
    const auto woofer = [&prog] { return WooferScritto(prog); };
    const auto cassa = [&p] { return CassaProgettata(p); };

    Azione nuovo;
    nuovo.chiave = "new";
    nuovo.nome = "New Project -> sheet painted";
    nuovo.preparazione = {chiudi, [&p] { return FoglioPreparato(p); }};
    nuovo.segnale = [&frame] { frame.mnuinsmanuale->trigger(); };
    nuovo.bersaglio = Finestra(p, "frmthsm");
    nuovo.verifica = [&p] { return p.windows.isLoaded("frmthsm") ? "" : "no sheet"; };
    azioni.push_back(std::move(nuovo));

    Azione calcola;
    calcola.chiave = "compute";
    calcola.nome = "Compute -> EBP box painted";
    calcola.preparazione = {chiudi, woofer};
    calcola.segnale = [&p] { Calcola(p); };
    calcola.bersaglio = DentroUn<QMessageBox>();
    calcola.fine = Sonda::Fine::PrimoPaint;
    calcola.rispondi = Rispondi(QMessageBox::Yes);
    calcola.boxReali = true;
    calcola.verifica = [&p] {
        return Foglio(p).TabStrip1->SelectedKey() == "chi" ? "" : "no closed box designed after Yes";
    };
    azioni.push_back(std::move(calcola));

    Azione si;
    si.chiave = "yes";
    si.nome = "Compute answered Yes -> box page and graph painted";
    si.preparazione = {chiudi, woofer};
    si.segnale = [&p] { Calcola(p); };
    // The recommendation answered Yes unseen: the closed box designed, its
    // page and its response graph painted.
    si.boxRisposti = 1;
    si.bersaglio = Finestre(p, "frmthsm", "frmgrafcassa");
    si.verifica = [&p] {
        if (Foglio(p).TabStrip1->SelectedKey() != "chi")
            return "no closed box designed after Yes";
        return p.windows.isLoaded("frmgrafcassa") ? "" : "no box-response graph after Yes";
    };
    azioni.push_back(std::move(si));

    Azione apri;
    apri.chiave = "open";
    apri.nome = "Open project -> sheet painted";
    apri.preparazione = {chiudi, [&p] { return FoglioPreparato(p); }};
    apri.segnale = [&frame] { frame.mnuapriprogetto->trigger(); };
    apri.file = f.progetto;
    apri.bersaglio = Finestra(p, "frmthsm");
    apri.verifica = [&p, progetto = f.progetto] {
        return p.windows.isLoaded("frmthsm") && p.stato.PercorsoProgetto == progetto ? "" : "the project did not open";
    };
    azioni.push_back(std::move(apri));

    Azione perdite;
    perdite.chiave = "ql";
    perdite.nome = "another QL -> box graph redrawn";
    perdite.preparazione = {chiudi, [&p] { return FoglioPreparato(p); },
                            [&prog, progetto = f.progetto] { return ProgettoReflexAperto(prog, progetto); },
                            [&p] { return SulComboQL(p); }};
    // The other of 7 and 10 picked from the list, as the mouse picks it:
    // the item chosen runs Click.
    auto qlPrima = std::make_shared<double>(0);
    perdite.segnale = [&p, qlPrima] {
        *qlPrima = p.stato.QL;
        if (Combo* ql = ComboQL(p))
            ql->SetListIndex(ql->findText(QString::fromStdString(ql->Text() == "10" ? "7" : "10")));
    };
    perdite.bersaglio = Finestra(p, "frmgrafcassa");
    perdite.verifica = [&p, qlPrima] {
        if (p.stato.QL == *qlPrima)
            return "the losses did not change";
        return p.windows.isLoaded("frmgrafcassa") ? "" : "the box graph closed";
    };
    azioni.push_back(std::move(perdite));

    azioni.push_back(ImportaImpedenza(prog, "imp100k", "Import Impedance, 100 000 records", f.impedenza100k, 100000));
    azioni.push_back(ImportaImpedenza(prog, "imp1m", "Import Impedance, 1 000 000 records", f.impedenza1M, 1000000));

    Azione grande = ImportaImpedenza(prog, "29mb", "a 29 MB file refused", f.impedenza29MB, 0);
    grande.bersaglio = DentroUn<QMessageBox>();
    grande.fine = Sonda::Fine::PrimoPaint;
    grande.rispondi = Rispondi(QMessageBox::Ok);
    grande.boxReali = true;
    grande.verifica = [&p] { return p.stato.ImpedenzaX.empty() ? "" : "the file was not refused"; };
    azioni.push_back(std::move(grande));

    Azione risposta;
    risposta.chiave = "response";
    risposta.nome = "measured response, 65 536 lines";
    risposta.preparazione = {chiudi, woofer, cassa, [&p] { return ProntoPerRisposta(p); }};
    risposta.segnale = [&p] { Esegui(p, "frmgrafcassa", "mnuimportaOverlay"); };
    risposta.file = f.risposta65536;
    risposta.bersaglio = Finestra(p, "frmgrafcassa");
    azioni.push_back(std::move(risposta));

    Azione dialogo;
    dialogo.chiave = "dialog";
    dialogo.nome = "menu -> file dialog shown";
    dialogo.preparazione = {chiudi};
    dialogo.segnale = [&frame] { frame.mnuapriprogetto->trigger(); };
    dialogo.dialogoReale = true;
    dialogo.bersaglio = DentroUn<QFileDialog>();
    dialogo.fine = Sonda::Fine::PrimoPaint;
    dialogo.rispondi = [](QWidget* w) {
        if (auto* d = qobject_cast<QFileDialog*>(w->window()))
            d->reject();
    };
    dialogo.verifica = [&p] { return p.windows.isLoaded("frmthsm") ? "a project opened" : ""; };
    azioni.push_back(std::move(dialogo));

    Azione stampa;
    stampa.chiave = "print";
    stampa.nome = "Print Project to PDF";
    stampa.preparazione = {chiudi, woofer, cassa, [&prog, pdf = f.pdf] {
                               std::error_code ec;
                               fs::remove(pdf, ec);
                               prog.stampa.printToFile(QString::fromStdString(pdf), 1);
                               QAction* stampa = Comando(Foglio(prog.program), "mnustampa");
                               return stampa && stampa->isEnabled() ? "" : "Print Project is not there or not enabled";
                           }};
    stampa.segnale = [&p] { Esegui(p, "frmthsm", "mnustampa"); };
    stampa.fine = Sonda::Fine::Gestore;
    stampa.verifica = [pdf = f.pdf] {
        std::error_code ec;
        return fs::file_size(pdf, ec) > 0 && !ec ? "" : "no PDF written";
    };
    azioni.push_back(std::move(stampa));

    for (std::size_t i = 0; i < azioni.size(); ++i)
        if (i >= ChiaviAzioni().size() || azioni[i].chiave != ChiaviAzioni()[i])
            qFatal("timeline: the action %s is not in the list of keys", azioni[i].chiave.c_str());
    return azioni;
}

}  // namespace bw::timeline
