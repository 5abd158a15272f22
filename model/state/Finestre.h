#pragma once
// What the model's procedures reach of the windows: the controls of a window
// by name, and the few window operations the box design needs. The real
// windows implement these; tests use a plain map and a recorder
// (tests/support/FakeFinestre.h).

#include <cstdint>
#include <optional>
#include <string>

#include "model/state/DesignState.h"
#include "model/curves/Immagine.h"
#include "model/state/Messaggi.h"
#include "model/state/NomiFinestre.h"

namespace bw {

// Horizontal alignment of a label's caption or a field's text.
enum class Allineamento { Sinistra, Destra, Centro };

// The controls of one window by their names ("txtfs", "imgforma(0)",
// "lbl1(3)"). Writing a text runs that field's Change rule at once, nested,
// before the writing code goes on; writing the text a field already holds
// runs nothing. Visible is the control's own property, not whether it is on
// the screen (a field on a hidden page is still visible). Colours are
// 0x00BBGGRR values.
class Controlli {
public:
    virtual ~Controlli() = default;
    virtual std::string Text(const std::string& nome) = 0;
    virtual void SetText(const std::string& nome, const std::string& testo) = 0;
    virtual bool Visible(const std::string& nome) = 0;
    virtual void SetVisible(const std::string& nome, bool visibile) = 0;
    virtual bool Enabled(const std::string& nome) = 0;
    virtual void SetEnabled(const std::string& nome, bool abilitato) = 0;
    virtual std::string Caption(const std::string& nome) = 0;
    virtual void SetCaption(const std::string& nome, const std::string& testo) = 0;
    virtual std::uint32_t ForeColor(const std::string& nome) = 0;
    virtual void SetForeColor(const std::string& nome, std::uint32_t colore) = 0;
    virtual std::uint32_t BackColor(const std::string& nome) = 0;
    virtual void SetBackColor(const std::string& nome, std::uint32_t colore) = 0;
    // Caption alignment of a label (the port's "Side b" / "Cm" label switches
    // sides). A window without such labels keeps the default: left.
    virtual Allineamento Alignment(const std::string& nome)
    {
        (void)nome;
        return Allineamento::Sinistra;
    }
    virtual void SetAlignment(const std::string& nome, Allineamento a)
    {
        (void)nome;
        (void)a;
    }
    // A locked field or combo refuses typing but keeps its text and colour
    // and still takes the focus. Controls that cannot be locked answer false.
    virtual bool Locked(const std::string& nome)
    {
        (void)nome;
        return false;
    }
    virtual void SetLocked(const std::string& nome, bool bloccato)
    {
        (void)nome;
        (void)bloccato;
    }
    // Gives the control the focus as a user's move would: the field being
    // left validates first and may keep it.
    virtual void SetFocus(const std::string& nome) { (void)nome; }
    // The tick of a check box: 1 ticked, 0 not. Changing it from the program
    // runs the box's Click handling as a user's click does; setting the tick
    // the box already has runs nothing. Other controls answer 0.
    virtual int Value(const std::string& nome)
    {
        (void)nome;
        return 0;
    }
    virtual void SetValue(const std::string& nome, int valore)
    {
        (void)nome;
        (void)valore;
    }
};

// What an Open or Save As dialog is asked for: the file types offered
// ("Response (*.trc)|*.trc": pairs of a description and a pattern joined by
// "|"), the type chosen first (1 = the first), the extension added to a name
// typed without one (empty: none), the name proposed, whether a Save asks
// before replacing an existing file, and where the dialog starts: `cartella`,
// a folder of the program's own, named by its tail written with "\"
// separators ("\Response"; empty: the program's documents folder itself),
// unless `inizio` names a full path (a folder, or a file whose folder it
// opens at). Where those folders lie is the desktop layer's (StartFolder).
struct DialogoFile {
    std::string filtro;
    int indiceFiltro = 1;
    std::string estensione;
    std::string nomeFile;
    bool chiediSovrascrittura = true;
    std::string cartella;
    std::string inizio;
};

// The Open and Save As dialogs, modal. Each answers the chosen full path,
// or nothing when the user cancelled.
class DialoghiFile {
public:
    virtual ~DialoghiFile() = default;
    virtual std::optional<std::string> Apri(const DialogoFile& d) = 0;
    virtual std::optional<std::string> Salva(const DialogoFile& d) = 0;
};

// The program's windows as the model sees them. Touching a window's controls
// creates and loads it when it is not loaded.
class Finestre {
public:
    virtual ~Finestre() = default;
    virtual Controlli& Finestra(const std::string& nome) = 0;
    virtual bool Caricata(const std::string& nome) = 0;
    // Shows the window (loading it first when needed), modeless.
    virtual void Show(const std::string& nome) = 0;
    // Hides a loaded window; it stays loaded.
    virtual void Hide(const std::string& nome) = 0;
    // Closes the window by code; a window that is not loaded is left alone.
    virtual void Unload(const std::string& nome) = 0;
    // Brings the window to the front (davanti) or sends it to the back of
    // the main frame's windows; touching it loads it.
    virtual void ZOrder(const std::string& nome, bool davanti) = 0;
    // Redraws the box-response graph from the state after a new design:
    // grid, box response, the overlays shown and all else the graph shows;
    // brings the box window in front of the sheet.
    virtual void RidisegnaGraficoCassa() = 0;
    // A window's picture (a graph, or the label strip beside it) by name;
    // touching it loads the window. What is drawn stays until the picture
    // is cleared or the window closes.
    virtual Immagine& Picture(const std::string& finestra, const std::string& nome) = 0;
    // A window's label array by name (`lbl1`), in its label strip.
    virtual Etichette& Labels(const std::string& finestra, const std::string& nome) = 0;
    // Shows the Open dialog of a window's common dialog (`dialogo`), modal;
    // touching it loads the window. The chosen path, or nothing when the
    // user cancelled. A window without such a dialog behaves as if the user
    // cancelled.
    virtual std::optional<std::string> MostraApri(const std::string& finestra,
                                                  const std::string& dialogo, const DialogoFile& d)
    {
        (void)finestra;
        (void)dialogo;
        (void)d;
        return std::nullopt;
    }
    // Shows the Save dialog of a window's common dialog (`dialogo`, for
    // example "CommonDialog1"), modal; touching it loads the window. The
    // chosen path, or nothing when the user cancelled. A window without such
    // a dialog behaves as if the user cancelled.
    virtual std::optional<std::string> MostraSalva(const std::string& finestra,
                                                   const std::string& dialogo, const DialogoFile& d)
    {
        (void)finestra;
        (void)dialogo;
        (void)d;
        return std::nullopt;
    }
    // The project options (Collegamento, Rs, SpessoreLegno) changed outside
    // the Project Options dialog, by a project opened or by Reset: an open
    // dialog shows the new values. Call it after writing them.
    virtual void OpzioniProgettoCambiate() {}
};

// Everything a model procedure works on: the design, the messages and their
// texts, and the windows.
struct Modello {
    DesignState& s;
    MessageService& msg;
    const StringTable& str;
    Finestre& finestre;

    Controlli& sheet() { return finestre.Finestra(NomeFinestra::frmthsm); }
};

}  // namespace bw
