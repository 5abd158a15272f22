#pragma once
// The design sheet: the window that holds the one open project. Its pages
// (General, Parameters, Dimensions, the box once designed, Settings) are
// frames lying on top of one another over the tab strip; selecting a tab
// shows one frame and hides the others. The controls carry the names the
// rest of the program reaches them by ("txtfs", "cmbDoa", "imgforma(0)").
//
// One class, one file per concern, each wiring its own handlers from the
// constructor:
//   Frmthsm.cpp            construction, Load, the ? and Calculator menus, registration by name
//   FrmthsmLayout.cpp      the pages and their controls as designed (no behaviour)
//   FrmthsmDidascalie.cpp  captions from the string table
//   FrmthsmPagine.cpp      the tab strip, the box tab and the two Next buttons
//   FrmthsmCalcola.cpp     Compute: the derivation, the recommendation, the
//                          first design
//   FrmthsmDialoghi.cpp    what the sheet awaits from the box-type and the
//                          wiring dialogs
//   FrmthsmImporta.cpp     Import Data Transducer and Undo Importing Data
//   FrmthsmTasti.cpp       what the keys, pastes and drops may do in each field
//   FrmthsmCampi.cpp       entry, zero refused on leave, readiness of Compute
//                          and Next, cone diameter and area, transducer volume,
//                          the net-volume field, edits that change the project
//   FrmthsmAria.cpp        the air on the Settings page
//   FrmthsmOpzioni.cpp     the box re-designs that follow the sheet's options
//   FrmthsmImpedenza.cpp   the impedance measurement: import, Show, Undo
//   FrmthsmCondotto.cpp    the vented box's ports: shape, section, length
//   FrmthsmForma.cpp       the box shape, side ratio, tilt, rear width,
//                          occupied volume; the inner-dimension editor
//   FrmthsmProgetto.cpp    Save Project, Save Project as, what Open puts on the sheet
//   FrmthsmChiusura.cpp    closing with the question to save, Reset, the model's name
// The rules of the fields are a table (model/fields/CampiFoglio.h) over plain functions
// of model/ (TastoNumerico, RegoleCampi).

#include <QtGlobal>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/box/Aria.h"
#include "model/box/Condotto.h"
#include "model/state/ValoriProgetto.h"
#include "platform/Controls.h"
#include "platform/Form.h"

namespace bw {

struct Program;
struct CampoFoglio;
enum class Variante;
enum class ComboOpzione;

struct DatiProgetto;
struct IngressiCalcolo;
class StringTable;
class FileAperto;
struct ErroreFile;
struct MisuraImpedenza;
class AvanzamentoImpedenza;
class BackgroundWork;

// How a save command ended: the file written, the dialog cancelled
// (EsitoSalvataggio then holds EsitoAnnullato), or an error shown.
enum class EsitoSalva { Riuscito, Annullato, Fallito };
inline constexpr long EsitoAnnullato = 32755;

// The Open and Save dialogs of a project file, every setting given.
DialogoFile DialogoProgetto(const StringTable& str);

// The background of the sheet's derived and computed fields (0x00BBGGRR).
inline constexpr std::uint32_t GrigioCampoDerivato = 0x00E0E0E0;

class Frmthsm : public Form {
    Q_OBJECT
public:
    explicit Frmthsm(Program& p);
    ~Frmthsm() override;

    void Form_Load() override;
    void Form_Look() override;

    // The ? menu's About: the About box, one for the whole program.
    void mnucalcolatrice_Click();
    void mnuguida_Click();
    void mnuinformazioni_Click();

    // --- Pages (FrmthsmPagine.cpp) ---------------------------------------
    // The two Next buttons: both lead to the Parameters page.
    void cmdnext_Click();
    void cmdnext1_Click();
    // Runs whenever a tab becomes selected, by the user or by code.
    void TabStrip1_Click();
    // The box tab: inserted at index 4 (before Settings) with the key "chi"
    // (closed box, caption 210) or "ref" (vented box, caption 211) and
    // selected, in place of a box tab already there; removed again when the
    // design is dropped. The design's box type goes with it: that of the
    // tab put in, none once it is removed.
    void AggiungiSchedaCassa(const std::string& chiave);
    void RimuoviSchedaCassa();
    // The box page in view for a re-design asked for from elsewhere (the
    // alignment chart, the wiring dialog, the Project Options): the box
    // tab selected when another page is shown, which brings the box up as
    // it stands, as any selection of its tab does. False, with nothing
    // done, when the design has no box.
    bool MostraSchedaCassa();

    // --- Compute (FrmthsmCalcola.cpp) ---------------------------------------
    // Derives the parameters, recommends a box by EBP and designs it on Yes
    // (or hands the choice to the box-type dialog on No); then locks the
    // transducer and marks the project modified.
    void cmdcalcola_Click();
    // The first design of a box, closed or vented: the box designed from
    // the state and the sheet, then its tab put in and selected. False,
    // with the design as it was, when the design refused (its message was
    // shown).
    bool ProgettaPrimaCassa(TipoBlocco cassa);
    // The amplifier's output resistance changed to `Rs` (the Project
    // Options' OK, before it writes the options): the driver Compute derived
    // has its Qts derived again with it, as Compute derives it, and the box
    // on the sheet is re-designed at once with it: a closed box keeps its
    // net volume (its alignment follows), a vented one its volume, tuning
    // and ports (its response follows); the box page is shown, the box
    // window redrawn, the project modified, as a re-design on the box page
    // does. A box whose re-design is refused (its message said why) stays as
    // it was, with the old Rs, and the answer is false: the options are not
    // to be written. With no driver derived yet the next Compute takes the
    // new Rs. Sets the state's Rs on success.
    bool RsCambiata(double Rs);

    // --- The dialogs' answers (FrmthsmDialoghi.cpp) -------------------------
    // The box-type dialog "frmbox", shown when the recommendation is
    // declined: the sheet awaits its choice until the dialog closes, a
    // Reset cancels the wait (AnnullaAttese) or the sheet closes.
    void ChiediTipoCassa();
    bool AttendeTipoCassa() const { return attendeTipoCassa_; }
    // The dialog closed with "Closed" or "Reflex" in its list: that box is
    // designed. A design that refuses gives Compute back (the transducer
    // unlocked, Compute enabled), so the project is never left with neither
    // a box nor a way to design one.
    void TipoCassaScelto(const std::string& tipo);
    // The wiring dialog "frmwooferconn", shown for two drivers or more.
    void ChiediCollegamento();
    bool AttendeCollegamento() const { return attendeCollegamento_; }
    // Its OK (Collegamento already set): the new number of drivers applies.
    void CollegamentoScelto();
    // Its Close: the drivers combo shows NumDriver again, without its Click.
    void CollegamentoAnnullato();
    // Reset and Open: no dialog's answer, no queued key and no import under
    // way applies to the project any more; the box-type and wiring dialogs
    // close.
    void AnnullaAttese();
    // --- Transducer data (FrmthsmImporta.cpp) -----------------------------
    // Import Data Transducer: a transducer data file fills the identity,
    // specifications, Re, Bl, D and the dimensions, or, when the file is
    // short or damaged, message 135 with its line and nothing changes.
    void mnuimportadati_Click();
    // Undo Importing Data: those boxes emptied, the box tab removed, the
    // General page shown, the box-response window closed. Also one of the
    // sheet's closing steps.
    void mnuannulla_Click();

    // --- Keys (FrmthsmTasti.cpp) ------------------------------------------
    // Re: Enter goes on to Qms, or to Bw once Qms is locked (after Compute).
    void txtrvc_KeyPress(int& KeyAscii);
    // The voice coil: Enter gives the transducer volume once its five
    // dimensions are there (the focus stays), else moves on.
    void txtcommento_KeyPress(int& KeyAscii);
    void txtdiambob_KeyPress(int& KeyAscii);

    // --- Fields (FrmthsmCampi.cpp) ----------------------------------------
    // Re must not be zero; leaving it on the way to Qms skips a Qms already
    // filled and goes on to Bl.
    void txtrvc_Validate(bool& Cancel);
    // D and Sd must not both be zero.
    void txtsd_Validate(bool& Cancel);
    // D and Sd: typing one greys and locks the empty other, which leaving
    // the first then fills with the derived value.
    void txtd_Change();
    void txtsd_Change();
    void txtd_LostFocus();
    void txtsd_LostFocus();
    // The transducer volume, computed on entry from the dimensions.
    void txtvolume_GotFocus();
    void txtvolume_Change();
    // The net volume: its entry text is kept, leaving it re-designs, the
    // right button opens the alignment chart of a vented box.
    void txtvolnetto_GotFocus();
    void txtvolnetto_LostFocus();
    void txtvolnetto_MouseDown(int Button, int Shift, double X, double Y);
    // Shows the vented-box alignment chart "frmalfa" (modeless).
    void MostraCartaAllineamenti();

    // --- Box re-design (FrmthsmOpzioni.cpp) -------------------------------
    // Leaving the net volume: no volume ("0", empty) puts the entry text
    // back; a new volume re-designs the box (closed: the alignment follows;
    // vented: the ports as built set the tuning).
    void VolnettoLostfocus();
    // Applies the number of drivers in cmbnumdriver to the designed box,
    // asking whether the volume or the alignment (response) is to change. A
    // number not applied is put back in the combo.
    void SelNumDriver();
    // The vented box of the alignment just chosen on the alignment chart
    // (its net volume in txtvolnetto, its Fb in the state); the chart asks
    // for it through `Program::links`.
    void CalcFbVbAlfa();
    // The option combos: a choice from a list that differs from what the
    // design uses re-designs; leaving shows the design's value again in
    // place of a text typed and not applied.
    void cmballi_Change();
    void cmballi_GotFocus();
    void cmballi_Click();
    void cmballi_LostFocus();
    void cmbk_Click();
    void cmbk_LostFocus();
    void cmbnumcond_Click();
    void cmbnumcond_LostFocus();
    void cmbnumdriver_Click();
    void cmbnumdriver_LostFocus();
    void cmbnumvc_LostFocus();
    void cmbql_GotFocus();
    void cmbql_Click();
    void cmbql_LostFocus();

    // --- Ports of the vented box (FrmthsmCondotto.cpp) ---------------------
    // The shape picture: round <-> rectangular with the same section.
    void imgforma_Click(int Index);
    // The diameter or side a: a choice from the list re-sizes the ports at
    // once; a typed value when the field is left.
    void cmbDoa_GotFocus();
    void cmbDoa_Click();
    void cmbDoa_LostFocus();
    // Side b of a rectangular port.
    void txtb_GotFocus();
    void txtb_LostFocus();
    // The length the builder can fit: the tuning it gives.
    void txtlungmis_GotFocus();
    void txtlungmis_LostFocus();

    // --- Box shape and dimensions (FrmthsmForma.cpp) ----------------------
    void cmbforma_Change();
    void cmbforma_Click();
    void cmbforma_LostFocus();
    void cmbrappo_Change();
    void cmbrappo_Click();
    void cmbrappo_LostFocus();
    void cmbgradi_Change();
    void cmbgradi_GotFocus();
    void cmbgradi_Click();
    void cmbgradi_LostFocus();
    void txtld_Change();
    void txtld_GotFocus();
    void txtld_LostFocus();
    void txtp_GotFocus();
    void txtingombro_GotFocus();
    void txtingombro_LostFocus();
    void txtl_DblClick();
    void txth_DblClick();
    void txtp_DblClick();
    // Shows the inner-dimension editor "frmdimensioni" (modeless).
    void MostraEditorDimensioni();
    // The side-wall tilt to fall back on when a tilt cannot be built.
    double AngoloPrecedente = 0;

    // --- Impedance measurement (FrmthsmImpedenza.cpp) ---------------------
    // Import Impedance Transducer: a measured impedance sweep gives Fs, Zmax,
    // Zmin, the two crossings, the bandwidth and Qms on the Parameters page
    // and the curve in the design. A file that cannot be read or analysed
    // changes nothing and says why.
    void mnuimporta_Click();
    // Show Impedance: the measured curve in the impedance window; an open
    // window is drawn again with it.
    void mnugrafico_Click();
    // Undo Importing Impedance: the measurement and what it gave are
    // cleared, the General page comes back and the impedance window closes.
    void mnuannullasequenza_Click();
    // On a project from an impedance measurement that has no measured curve
    // yet, Import Impedance Transducer follows Re: available while Re reads
    // above 0. Run by every change of Re and by New Project with Imported
    // Impedance.
    void AggiornaImportaImpedenza();
    // A long sweep is read off the window's thread (the bar moving, the
    // windows repainting, the user's input held back); the import then
    // ends when its reading has. True while it runs.
    bool ImportazioneInCorso() const;
    // Abandons an import under way: nothing of it is written, the bar is
    // hidden. Closing the sheet, Reset and Open do it first.
    void FermaImportazione();

    // --- Air (FrmthsmAria.cpp) --------------------------------------------
    void txttemperatura_Change();
    void txtpressione_Change();
    // Entering the fields: the air as it stands, for a refused change to
    // put back. Leaving them: a refused text takes the focus back.
    void txttemperatura_GotFocus();
    void txtpressione_GotFocus();
    void txttemperatura_LostFocus();
    void txtpressione_LostFocus();
    void cmddefault_Click();

    // The temperature and pressure texts against which leaving those fields
    // decides whether the air changed: the texts shown when the Settings
    // page was last selected, or before the last Default.
    std::string TemperaturaPrecedente;
    std::string PressionePrecedente;
    // The air, the Vas and their texts when an air field was last entered
    // with a value its leave takes (none before the first entry).
    std::optional<AriaDelFoglio> AriaAllIngresso;

    // --- The project file (FrmthsmProgetto.cpp) ---------------------------
    // Save Project: to the project's own file, asking for a name while it
    // has none. Save Project as: always asks, and writes a copy that does
    // not become the project's file. A failed save leaves the file on disk
    // as it was and the project modified.
    EsitoSalva mnusalvadir_Click();
    EsitoSalva mnusalva_Click();
    // The project as the sheet and the design state hold it now.
    DatiProgetto DatiDelFoglio();
    // Open's part on the sheet: a record read whole and found sound goes into
    // the fields and the state, the box tab is put in and selected (which
    // re-designs the box from the values read), and the project counts as
    // opened and unmodified. Paths and title are the caller's.
    void CaricaProgetto(const DatiProgetto& d);

    // --- Closing, Reset, the model's name (FrmthsmChiusura.cpp) -----------
    // Every closing of the sheet: a modified project asks whether to save;
    // Cancel, or a save that was cancelled or failed, keeps the sheet open.
    void Form_Unload(bool& Cancel) override;
    // Project Exit: the same question, then the sheet closes.
    void mnuesci_Click();
    // Reset: the parameters emptied, the box dropped, the design state and
    // the project options of a new project; the identity, specifications
    // and dimensions kept.
    void cmdreset_Click();
    // The model's name titles the project and the four page frames.
    void txtmodello_LostFocus();
    void TitoloPagine(const std::string& modello);
    // The locks and colours of the parameter fields of a project with
    // entered parameters.
    void CaselleParametriInseriti();

    // The controls other code works with directly.
    TabStrip* TabStrip1 = nullptr;
    TextBox* txttemperatura = nullptr;
    TextBox* txtpressione = nullptr;

private:
    // --- Layout (FrmthsmLayout.cpp) -----------------------------------------
    void CostruisciSchede();
    void CostruisciMenu();
    void CostruisciGenerale();
    void CostruisciParametri();
    void CostruisciDimensioni();
    void CostruisciCassa();
    void CostruisciImpostazioni();

    // --- Captions (FrmthsmDidascalie.cpp) -----------------------------------
    void CaricaDidascalie();
    void CaricaDidascalieMenu();

    // --- Wiring: each concern connects its handlers to the controls ---------
    // A command of the window's menus by name; a wrong name warns.
    void CollegaComando(const char* nome, std::function<void()> handler);
    void CollegaPagine();
    void CollegaImporta();
    void CollegaTasti();
    void CollegaCampi();
    void CollegaAria();
    void CollegaCalcola();
    void CollegaImpedenza();
    void CollegaOpzioni();
    void CollegaCondotto();
    void CollegaForma();
    void CollegaProgetto();
    void CollegaChiusura();

    // --- Keys ---------------------------------------------------------------
    // The numeric key rule on a field: `invio` is where Enter sends the
    // focus (null: a queued Tab). Refused keys are dropped with a message.
    void TastoNumerico(Control& c, Variante v, const char* invio, int& KeyAscii);
    // Text pasted or dropped into a numeric field: in only when the field
    // could hold the result.
    void PasteNumeric(Variante v, const std::string& prima, std::string& inserito,
                         const std::string& dopo, bool caduto, bool& Cancel);

    // --- Transducer data ----------------------------------------------------
    // The Open dialog of Import Data Transducer.
    DialogoFile DialogoDatiTrasduttore() const;

    // --- Fields -------------------------------------------------------------
    // The rules of a table row.
    void Campo_Validate(const CampoFoglio& c, bool& Cancel);
    void Campo_ValidateNumero(const CampoFoglio& c, bool& Cancel);
    void Campo_LostFocus(const CampoFoglio& c);
    // The readiness tests of `prove` (ProntezzaCampo bits).
    void Prontezza(unsigned prove);
    // Greys and locks the partner of D or Sd while it is empty.
    void Accoppia(const char* campo, const char* partner);
    // The transducer volume from the dimensions: false, with nothing done,
    // while one is missing. A volume of 0 or less is not written: message
    // 173, and the field keeps its text.
    bool ScriviVolume();
    // "Please enter a non zero value".
    void RifiutaZero();

    // --- Impedance measurement -------------------------------------------------
    // The import's progress bar, shown at 0 and then moved on, each time
    // painted at once, without letting other events in.
    void AvviaAvanzamento();
    void MostraAvanzamento(int valore);
    // A sweep larger than ByteImportazioneInSfondo, opened: read and checked
    // off the window's thread, then finished as a short one is.
    void ImportaInSfondo(FileAperto file, const std::string& percorso);
    // The end of a sound reading, on the window's thread: the analysis with
    // Re as typed, then, only when it holds, everything written.
    void ConcludiImportazione(MisuraImpedenza misura, AvanzamentoImpedenza& avanzamento,
                              const std::string& percorso);
    BackgroundWork* lavoroImpedenza_ = nullptr;
    // The import's one way out on failure: the bar hidden, message 135 with
    // the reason.
    void ImportazioneFallita(const ErroreFile& errore);
    // What Undo Importing Impedance clears of the import: the values it
    // wrote, the curve, the impedance window's menu.
    void AzzeraImpedenzaImportata();

    // --- Ports and box shape ---------------------------------------------------
    // Entering a port field or the occupied volume: its text, an empty one
    // too, becomes TestoPrecedente.
    void TestoInEntrata(const char* campo);
    // After leaving a port or trapezoid field: the text "0" (soloZero), or
    // any text that reads 0, refused with message 125, the field taking the
    // focus back. True when refused.
    bool RifiutaZeroCampo(const char* campo, bool soloZero);
    // Re-sizes the ports of shape `forma` for the diameter or side a
    // `diametro` and side b in txtb, the tuning kept; marks the project
    // modified when the ports change. False when the port cannot be
    // computed with these dimensions (message 285, or the port design's
    // own): nothing changed, and the caller puts the field's text back.
    bool RidimensionaDaiCampi(FormaCondotto forma, const std::string& diametro);
    // The trapezoid for a tilt on the box's section A (cm2): the depth and
    // rear width written and stored; when it cannot be built, the message
    // and the tilt back to AngoloPrecedente. False then.
    bool Trapezio(double A, double gradi);
    // The text of the rear width when its field was entered.
    std::string larghezzaPosterioreEntrata_;
    // --- Project file and closing -------------------------------------------
    // Writes the project to `percorso`; false after message 183.
    bool ScriviProgetto(const std::string& percorso);
    // After a save that wrote the file: nothing left to save.
    void ProgettoSalvato();
    // An import changed the fields of a designed or saved project: it is
    // modified.
    void SegnaImportazione();
    enum class EsitoDomanda { Chiudi, Resta };
    // The question whether to save a modified project, and the save on Yes.
    EsitoDomanda ChiediSalvataggio();
    // What every closing of the sheet does once it goes ahead.
    void PassiChiusura();

    // --- Pages --------------------------------------------------------------
    // The box tab's branch of the tab strip, for the design's box: the
    // page, the re-design of a box whose air or options changed (with its
    // notice), the recomputation of an opened project, the graph windows,
    // the box's name.
    void SchedaCassa_Click();
    // The box tab's page display: frames, box shape and, for a vented box,
    // port shape.
    void MostraPaginaCassa(bool chiusa);
    // Shows one page frame (visible and enabled), then hides the others.
    void MostraPagina(const char* frame);
    // Hides every page frame (invisible and disabled) but `tranne`.
    void NascondiPagine(const char* tranne);

    // A control of this window by name and kind; null, with a warning, when
    // there is no such control of that kind.
    template <class T>
    T* controllo(const std::string& nome) const
    {
        QObject* o = control(nome);
        auto* c = dynamic_cast<T*>(o);
        if (o && !c)
            qWarning("frmthsm has no control named %s of that kind", nome.c_str());
        return c;
    }

    // What Compute reads: the sheet's fields and the design state's values.
    IngressiCalcolo IngressiDelFoglio();

    // --- Box re-design -------------------------------------------------------
    // The end of every re-design: the box window's Delete and Sum off and its
    // sum discarded, the other graph windows closed, the project modified.
    void FineRiprogetto();
    // A combo's text put back by code: no Click, no edit of the project.
    void RipristinaCombo(const char* nome, const std::string& testo);
    // The drivers combo shows NumDriver again.
    void RipristinaNumDriver();
    // Leaving an option combo: the text TestoAllUscita puts back, by code.
    void RipristinaAllUscita(const char* nome, ComboOpzione c);
    bool ripristino_ = false;

    Program& p_;
    bool attendeTipoCassa_ = false;
    bool attendeCollegamento_ = false;
};

// Registers the sheet under "frmthsm" so that the model and the other
// windows reach it by name (touching it creates and loads it), and provides
// the re-design the alignment chart asks for (`Program::links`).
void RegistraFoglio(Program& p);
// The sheet built ahead while the program waits for the user, and again
// after each one taken: New Project and Open then only load it.
void PreparaFoglio(Program& p);
// The sheet, created and loaded on first touch.
Frmthsm& Foglio(Program& p);

}  // namespace bw
