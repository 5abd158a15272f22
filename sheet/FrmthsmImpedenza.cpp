// The driver's measured impedance on the sheet: Import Impedance Transducer
// with its progress bar, Show Impedance, Undo Importing Impedance, and when
// the import is available on a project made from a measurement. Reading and
// analysing the sweep are pure functions of model/Impedenza; the progress,
// the long sweep's reading and the menu's rule are in model/ImportaImpedenza.
#include <QAction>
#include <QProgressBar>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

#include "model/files/FileTesto.h"
#include "model/files/Impedenza.h"
#include "model/files/ImportaImpedenza.h"
#include "model/curves/InsiemeGrafici.h"
#include "model/state/NomiFinestre.h"
#include "model/state/Numeri.h"
#include "platform/BackgroundWork.h"
#include "platform/Program.h"
#include "sheet/Frmthsm.h"

namespace bw {

void Frmthsm::CollegaImpedenza()
{
    const std::pair<const char*, void (Frmthsm::*)()> menu[] = {
        {"mnuimporta", &Frmthsm::mnuimporta_Click},
        {"mnugrafico", &Frmthsm::mnugrafico_Click},
        {"mnuannullasequenza", &Frmthsm::mnuannullasequenza_Click},
    };
    for (const auto& [nome, handler] : menu)
        if (auto* a = controllo<QAction>(nome))
            QObject::connect(a, &QAction::triggered, this, [this, h = handler] { (this->*h)(); });
    lavoroImpedenza_ = new BackgroundWork(this);
    lavoroImpedenza_->setObjectName(QStringLiteral("lavoroImpedenza"));
    // Re already runs the readiness of Compute (the fields' table, wired
    // before this); the import's availability follows it.
    if (auto* t = controllo<TextBox>("txtrvc")) {
        std::function<void()> prontezza = std::move(t->Change);
        t->Change = [this, prontezza] {
            if (prontezza)
                prontezza();
            AggiornaImportaImpedenza();
        };
    }
}

void Frmthsm::AggiornaImportaImpedenza()
{
    const DesignState& s = p_.stato;
    if (const auto disponibile = ImportaImpedenzaDaRe(s.ProgettoDaImpedenza, s.FsImpedenza, Text("txtrvc")))
        SetEnabled("mnuimporta", *disponibile);
}

// --- Import Impedance Transducer ------------------------------------------------

void Frmthsm::AvviaAvanzamento()
{
    // Painted now, here and at each step: a short sweep is read inside this
    // handler, and letting the event loop in to paint would let the user's
    // clicks and keys in too.
    if (auto* barra = controllo<QProgressBar>("prgbar")) {
        barra->setValue(0);
        barra->setVisible(true);
        barra->repaint();
    }
}

void Frmthsm::MostraAvanzamento(int valore)
{
    // The bar paints itself at once whenever a new value changes its look.
    if (auto* barra = controllo<QProgressBar>("prgbar"))
        barra->setValue(valore);
}

void Frmthsm::ImportazioneFallita(const ErroreFile& errore)
{
    SetVisible("prgbar", false);
    p_.msg.show(p_.str(135) + errore.Testo(p_.str), p_.str(108), Icon::Critical, Buttons::OK);
}

bool Frmthsm::ImportazioneInCorso() const
{
    return lavoroImpedenza_ && lavoroImpedenza_->running();
}

void Frmthsm::FermaImportazione()
{
    if (!ImportazioneInCorso())
        return;
    lavoroImpedenza_->stop();
    SetVisible("prgbar", false);
}

void Frmthsm::mnuimporta_Click()
{
    // One import at a time: while a long one runs the user's input is held
    // back, and code asking for another gets nothing.
    if (ImportazioneInCorso())
        return;
    DesignState& s = p_.stato;
    const StringTable& str = p_.str;
    // The Parameters page, where the results go.
    if (TabStrip1->SelectedIndex() != 2)
        TabStrip1->Select(std::string("par"));
    // The Open dialog, every setting given afresh: no file name, nothing
    // of an earlier dialog carried over.
    DialogoFile dialogo;
    dialogo.filtro = str(470) + " (*.ovl)|*.ovl|File di testo (*.txt)|*.txt";
    dialogo.indiceFiltro = 1;
    dialogo.estensione = ".ovl";
    // At the last file chosen in any file dialog; before any, in the
    // program's folder of impedance curves.
    dialogo.cartella = str(471);
    dialogo.inizio = s.PercorsoUltimoFile;
    // The measurement must be of the driver whose data were imported.
    if (s.DatiImportati)
        p_.msg.show(str(184), str(186), Icon::Exclamation, Buttons::OK);
    // Cancel ends the command silently. The next dialog starts where
    // this one ended, whatever the file turns out to hold.
    const std::optional<std::string> scelto = p_.dialoghi.Apri(dialogo);
    if (!scelto)
        return;
    s.PercorsoUltimoFile = *scelto;

    // Read and analyse into locals: nothing of the project changes
    // until the whole file has been read and analysed. A file that cannot
    // be opened, is not a file or is too large is refused at once, unread.
    FileAperto file;
    ErroreFile e;
    if (!ApriFileIntero(*scelto, MassimoByteMisura, file, e.motivo))
        return ImportazioneFallita(e);
    if (file.Dimensione() > ByteImportazioneInSfondo)
        return ImportaInSfondo(std::move(file), *scelto);
    std::string byte;
    if (!LeggiFileAperto(file, MassimoByteMisura, byte, e.motivo))
        return ImportazioneFallita(e);
    AvanzamentoImpedenza avanzamento(byte.size());
    AvviaAvanzamento();
    MisuraImpedenza misura;
    if (!LeggiFileImpedenza(byte, misura, e))
        return ImportazioneFallita(e);
    avanzamento.Passi(static_cast<long long>(misura.Punti()));
    MostraAvanzamento(avanzamento.Valore());
    ConcludiImportazione(std::move(misura), avanzamento, *scelto);
}

void Frmthsm::ImportaInSfondo(FileAperto file, const std::string& percorso)
{
    // The reading owns the open file and its result; the sheet takes the
    // result only once the reading is over. It starts before the bar is
    // painted: the records are read while the window paints.
    auto aperto = std::make_shared<FileAperto>(std::move(file));
    auto lettura = std::make_shared<LetturaImpedenza>();
    lavoroImpedenza_->start(
        [aperto, lettura](std::stop_token, const BackgroundWork::Progress& avanza) {
            LeggiImpedenzaConAvanzamento(*aperto, *lettura, avanza);
        },
        [this](int valore) { MostraAvanzamento(valore); },
        [this, lettura, percorso](std::exception_ptr errore) {
            // Anything the reading threw (memory short for the file's text
            // or its records, or any other fault) is a refusal like any
            // other, not the program's end: its half-read result is dropped.
            if (errore)
                return ImportazioneFallita({0, ReasonOf(errore)});
            if (!lettura->letto)
                return ImportazioneFallita({0, lettura->errore});
            if (!lettura->valida)
                return ImportazioneFallita(lettura->e);
            // The steps a short sweep's reading leaves. The bar is not
            // painted for them alone: the analysis paints its own well
            // inside a frame later, and the bar has moved as the records
            // came.
            AvanzamentoImpedenza avanzamento(lettura->byte);
            avanzamento.Passi(static_cast<long long>(lettura->misura.Punti()));
            ConcludiImportazione(std::move(lettura->misura), avanzamento, percorso);
        });
    AvviaAvanzamento();
}

void Frmthsm::ConcludiImportazione(MisuraImpedenza misura, AvanzamentoImpedenza& avanzamento,
                                   const std::string& percorso)
{
    DesignState& s = p_.stato;
    // Re as typed; the analysis refuses one that reads 0.
    AnalisiImpedenza a;
    ErroreFile e;
    if (!AnalizzaImpedenza(misura, Val(Text("txtrvc")), a, e))
        return ImportazioneFallita(e);
    avanzamento.Passi(PassiAnalisiImpedenza(misura, a));
    MostraAvanzamento(avanzamento.Valore());

    // Sound: the curve, then the results in their order.
    s.ImpedenzaX = std::move(misura.X);
    s.ImpedenzaY = std::move(misura.Y);
    s.TitoloFileImpedenza = std::filesystem::path(percorso).filename().string();
    SetText("txtzmin", FormattaNumero(a.Zmin));
    // The impedance peak and the resonance it lies at.
    SetText("txtzmax", FormattaNumero(a.Zmax));
    s.OffsetGraficoImpedenza = a.OffsetGraficoImpedenza;
    SetText("txtfs", FormattaNumero(a.Fs));
    SetText("txtfstrasdu", Text("txtfs"));
    s.FsImpedenza = a.Fs;
    s.ZmaxImpedenza = a.Zmax;
    s.BandaImpedenza = a.Banda;
    // The two crossings, the bandwidth between them and the Qms they give.
    SetText("txtfl", FormattaNumero(a.fB));
    SetText("txtfh", FormattaNumero(a.fA));
    SetText("txtbw", FormattaNumero(s.BandaImpedenza));
    SetText("txtqmesin", FormattaNumero(a.Qms));
    // Back to Re; the impedance may now be shown or undone, not imported again.
    SetFocus("txtrvc");
    SetVisible("prgbar", false);
    SetEnabled("mnugrafico", true);
    SetEnabled("mnuimporta", false);
    SetEnabled("mnuannullasequenza", true);
    // An impedance window already open shows the new curve, not the old one.
    if (p_.finestre.Caricata(NomeFinestra::frmgrafico)) {
        Modello m = p_.modello();
        RidisegnaGraficoImpedenza(m);
    }
    SegnaImportazione();
}

// --- Show Impedance, Undo Importing Impedance ------------------------------------

void Frmthsm::mnugrafico_Click()
{
    Modello m = p_.modello();
    MostraGraficoImpedenza(m);
}

void Frmthsm::AzzeraImpedenzaImportata()
{
    DesignState& s = p_.stato;
    // Zmax and Fs first: with them empty no readiness rule can enable
    // Compute, which is then turned off.
    for (const char* n : {"txtzmax", "txtfs", "txtfstrasdu", "txtqmesin", "txtbw", "txtzmin", "txtfh", "txtfl"})
        SetText(n, "");
    SetEnabled("cmdcalcola", false);
    SetEnabled("mnugrafico", false);
    s.ImpedenzaX.clear();
    s.ImpedenzaY.clear();
    s.FsImpedenza = 0;
    s.ZmaxImpedenza = 0;
    s.BandaImpedenza = 0;
    // The measurement may be imported again; on a project from a
    // measurement, as far as Re allows.
    SetEnabled("mnuimporta", true);
    AggiornaImportaImpedenza();
}

void Frmthsm::mnuannullasequenza_Click()
{
    // Nothing typed is judged on the way out.
    FocusController::WithoutValidation quieto(focus());
    AzzeraImpedenzaImportata();
    TabStrip1->Select(std::string("gen"));
    SetEnabled("mnuannullasequenza", false);
    p_.finestre.Unload(NomeFinestra::frmgrafico);
}

}  // namespace bw
