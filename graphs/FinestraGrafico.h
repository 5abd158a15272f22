#pragma once
// What the seven graph windows have in common: a graph picture with its
// user scale, the strip of value labels beside it and the frequency labels
// under it; the read-out of the frequency and the value under the mouse
// while a button is held down on the graph; a menu bar whose captions come
// from the string table; the commands that open another graph, the
// calculator, the help and the About box, or close the window; the stacking
// order when a window opens; and the open flag that lets the design sheet
// show and hide the graphs together.

#include <QString>
#include <functional>
#include <vector>

#include "model/state/DesignState.h"
#include "model/curves/LetturaMouse.h"
#include "platform/Form.h"
#include "platform/Picture.h"

class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QVBoxLayout;

namespace bw {

struct Program;

// The procedures that compute and open the secondary graphs, behind every
// graph window's Show menu; the registration of the graph windows fills
// them in. A command whose procedure is missing does nothing more than its
// own part. (The printouts and the filter tool are reached through
// `Program::links`.)
struct ApritoriGrafici {
    std::function<void()> MostraGraficoFase;
    std::function<void()> MostraGraficoSpl;
    std::function<void()> MostraGraficoSplMax;
    std::function<void()> MostraGraficoEscursione;
    std::function<void()> MostraGraficoVelocita;
};

enum class Comando {
    Nessuno,  // told by the window's own handlers
    Fase,
    Spl,
    SplMax,
    Escursione,
    Velocita,
    Calcolatrice,
    Guida,
    About,
    Chiudi,
};

struct VoceMenu {
    const char* nome;
    int id;  // caption's string id
    Comando comando;
};

// A menu of the bar, or a command on the bar itself when it has no entries.
struct MenuGrafico {
    const char* nome;
    const char* fisso;  // a caption the same in every language, or null
    int id;             // otherwise the caption's string id
    std::vector<VoceMenu> voci;
    Comando comando = Comando::Nessuno;
};

// The menus the graph windows' bars share: a File menu of Close alone, the
// Show menu of the other graphs, the Calculator command and the ? menu.
inline MenuGrafico MenuFile(const char* nome, int chiudi)
{
    return {nome, "&File", 0, {{"mnuchiudi", chiudi, Comando::Chiudi}}};
}
inline MenuGrafico MenuCalcolatrice() { return {"mnucalcolatrice", nullptr, 414, {}, Comando::Calcolatrice}; }
inline MenuGrafico MenuInfo(const char* nome)
{
    return {nome, "&?", 0, {{"mnuguida", 415, Comando::Guida}, {"mnuinformazioni", 416, Comando::About}}};
}
// The graphs a Show menu lists, in its order, as the SPL, phase and power
// windows name their entries. A new graph gets its entry here and appears
// in every other graph window's Show menu.
inline const VoceMenu GraficiMostra[] = {
    {"mnugraffase", 429, Comando::Fase},
    {"mnuspl", 430, Comando::Spl},
    {"mnusplmax", 433, Comando::SplMax},
    {"mnuescursione", 431, Comando::Escursione},
    {"mnuairspeed", 432, Comando::Velocita},
};

// The Show menu `nome` of a graph window: the graphs of GraficiMostra but
// the window's own (`proprio`; Comando::Nessuno, the box graph's window,
// lists them all), in the table's order. `nomeFase`, when given, names the
// phase entry where a window calls it otherwise.
inline MenuGrafico MenuMostra(const char* nome, Comando proprio, const char* nomeFase = nullptr)
{
    MenuGrafico m{nome, nullptr, 428, {}};
    for (VoceMenu v : GraficiMostra) {
        if (v.comando == proprio)
            continue;
        if (nomeFase && v.comando == Comando::Fase)
            v.nome = nomeFase;
        m.voci.push_back(v);
    }
    return m;
}

// The table of a graph window: its picture and scale, place, title, open
// flag, frequency labels and menus.
struct DescrizioneGrafico {
    const char* nome;
    const char* picture;
    TipoGrafico tipo;       // what the read-out under the mouse reads
    double x0;              // left edge, x = 20 log10 f
    double larghezzaScala;  // scale width
    double altezzaScala;    // scale height in the layout
    int larghezzaTw, altezzaTw;  // picture size, twips
    int left, top;               // place inside the main frame, twips
    int titolo;                  // title's string id, or 0 for `titoloFisso`
    const char* titoloFisso;
    bool FinestreAperte::*aperto;  // null: the window has no open flag
    double ultimaFrequenza;     // the last frequency label under the graph, Hz
    std::vector<MenuGrafico> menu;
};

class FinestraGrafico : public Form {
public:
    FinestraGrafico(Program& p, ApritoriGrafici& apritori, DescrizioneGrafico d);

    // The common Load: in front of the other child windows with the design
    // sheet behind them all, placed, titled, menus captioned, open flag set.
    void Form_Load() override;
    // Clears the open flag.
    void Form_Unload(bool& cancel) override;

    const DescrizioneGrafico& descrizione() const { return d_; }
    PictureBox& grafico() { return *grafico_; }
    // The value-label strip `pctvalori` with the array `lbl1`.
    PictureBox& striscia() { return *striscia_; }
    FrequencyAxis& asse() { return *asse_; }

    // Runs a menu command.
    void Esegui(Comando comando);

    // The graph picture's mouse: a press shows the frequency and the value
    // under the pointer in the read-out box beside it, the release hides it.
    void Grafico_MouseDown(int Button, int Shift, float X, float Y);
    void Grafico_MouseUp(int Button, int Shift, float X, float Y);
    // The read-out box (`txtpos`; `txtposFase` in the phase window).
    QLineEdit& lettura() { return *lettura_; }

    // Runs `f` when the menu entry `nome` is chosen (an entry told by the
    // window's own handlers). A name the menus lack fails as any unknown
    // control does.
    void SuMenu(const char* nome, std::function<void()> f);

protected:
    // The steps of the Load, for windows whose Load orders them its own way.
    void PortaDavanti();
    void Colloca();
    void Intitola();
    void CaricaDidascalieMenu();
    void ImpostaAperto(bool aperto);

    // The row across the window, the column in it holding the graph, and
    // the panel to the graph's right.
    QHBoxLayout* riga() { return riga_; }
    QVBoxLayout* colonna() { return colonna_; }
    QVBoxLayout* pannello() { return pannello_; }
    // The read-out box's height, twips.
    void AltezzaLettura(int twips);
    // The graph's title above it (`lblnomegraf` unless the window names it
    // otherwise) and the axis title below it (`lblfrequenza`), captioned by
    // the window's Load.
    void AggiungiTitoli(const char* titolo = "lblnomegraf", const char* frequenza = "lblfrequenza");

    // Replaces the value strip's labels by a fixed scale (the phase graph).
    void EtichetteFisse(const std::vector<std::pair<double, QString>>& livelli);

    Program& p_;
    ApritoriGrafici& apritori_;

private:
    void CostruisciMenu();
    void CostruisciLettura();

    DescrizioneGrafico d_;
    PictureBox* grafico_ = nullptr;
    PictureBox* striscia_ = nullptr;
    FrequencyAxis* asse_ = nullptr;
    QLineEdit* lettura_ = nullptr;
    int altezzaLetturaTw_ = 335;
    QHBoxLayout* riga_ = nullptr;
    QVBoxLayout* colonna_ = nullptr;
    QVBoxLayout* pannello_ = nullptr;
};

}  // namespace bw
