#pragma once
// What the closed box, the vented box, the ports and the inner dimensions
// share: the constants of their formulas, the frequency grid of the box
// response, the Fs in use, the test for a length that is a number, and the
// plans the box procedures compute before they change anything.
//
// Every box procedure works in two stages: it first computes all it will
// write (numbers, texts and the response curve) and checks each division and
// square root on the way; only when everything is finite and meaningful does
// it write the state and the sheet, in the order the program has always
// written them. A failed check shows one message and leaves the fields, the
// state and the curves as they were, so no infinity or NaN ever reaches a
// field, a curve or a project file.

#include <cmath>
#include <string>
#include <string_view>

#include <optional>

#include "model/box/Condotto.h"
#include "model/state/DesignState.h"
#include "model/state/Messaggi.h"

namespace bw {

struct Modello;

// Ratio of the apparent to the net volume of an empty box (adiabatic air).
inline constexpr double Gamma = 1.400823478;
// Closed-box factor of the volume and resonance formulas.
inline constexpr double FattoreChiusa = 1.15;
// pi to 15 significant digits and the multiples the port formulas use.
inline constexpr double PiGreco = 3.14159265358979;
inline constexpr double DuePi = 6.28318530717958;
inline constexpr double TrePi = 9.42477796076937;
inline constexpr double NovePi = 28.27433388230811;

// The box-response grid: 6827 points from 0.7324 Hz, each 0.7324 Hz above
// the previous one (a running sum, to about 5000 Hz).
inline constexpr int PuntiRisposta = 6827;
inline constexpr double PassoFrequenza = 0.7324;

// Shown in both port-length fields when the duct would be shorter than the
// wall is thick; Italian in every language.
inline constexpr const char* TestoTroppoCorto = "Troppo corto";

// Height of a graph from the largest level of its curve: that level taken to
// the nearest integer, a half going to the even neighbour (40.5 -> 40,
// 41.5 -> 42), plus `margine` (25 for the box response).
int OffsetDaMassimo(double massimo, int margine = 25);

// True when the text begins with a number that Val reads (blanks skipped,
// an optional sign, then a digit, or a point followed by a digit). An empty
// text and "Troppo corto" hold no number.
bool ContieneNumero(std::string_view testo);

// The apparent volume (m3) of a vented box of net volume Vb (m3): the air
// compressed adiabatically, eased by the filling factor k.
double VolumeApparenteReflex(const CondizioniAria& aria, const ValoriCassa& cassa, double Vb);

// The net volume (m3) of the first vented design of the drivers in use:
// 20 VasT Qts^3.3.
double VolumeReflexIniziale(const Trasduttore& s);

// The section (m2) of one port of a first design tuned to Fb: the smallest
// that keeps the air speed in bounds for the drivers' Xmax and Sd; without
// them, or when they give no positive section, the default round port.
double SezioneCondottoProposta(const DesignState& s, std::string_view xmax, std::string_view sd, double Fb);

// The -3 dB frequency (Hz) of a vented box's response as it is drawn (the
// driver's Fs and Qts, the tuning Fb, the losses QL, the compliance ratio
// a = VasT / Vb): the highest frequency of the response's span (0.7324 Hz
// to 5 kHz) at which the level falls to half the power of the passband,
// where the closed box's -3 dB frequency lies too. 0 when the response
// does not fall that far within the span (or is no response at all).
double TaglioReflex(double Fs, double Fb, double Qts, double QL, double a);

namespace interno {

// Why a computation was abandoned: a logarithm of zero or less (message
// 191), a box that cannot be computed (284), a port that cannot be (285).
enum class Esito { Ok, Logaritmo, Cassa, Condotto };

// The message of a failed computation (critical icon, title 108), for a
// plan that shows nothing itself; empty for Ok.
Avviso AvvisoErrore(const StringTable& str, Esito e);
// Shows the message of a failed computation (critical icon, title 108).
void MostraErrore(Modello& m, Esito e);
// True when `e` is a failure, after showing its message.
bool Fallito(Modello& m, Esito e);

// Fs of the box formulas: the imported one when there is one, else the
// number in the sheet's Fs field.
double FsInUso(Modello& m);

// The volume taken by the drivers and the gross volume (drivers + net +
// occupied), added from the texts as displayed.
void ScriviVolumiLordi(Modello& m);
// The gross volume alone, from the drivers', net and occupied volumes shown.
void ScriviVolumeLordo(Modello& m);

// True when every value is finite and greater than zero.
template <class... T>
bool Positivi(T... v)
{
    return ((v > 0 && std::isfinite(static_cast<double>(v))) && ...);
}

// Clears the upper halves of the AVX registers before a long run of
// floating-point work. Libraries under the windows (the graphics stack) may
// leave them dirty; until they are cleared every SSE instruction of a curve
// loop pays a state-transition penalty, which made the curves twenty to thirty
// times slower inside the program than on their own. Does nothing where the
// processor has no AVX, nor in a build that is itself compiled for AVX (its
// instructions pay no such penalty, and its registers must not be touched).
inline void PulisciRegistriVettoriali()
{
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__AVX__)
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx)
        asm volatile("vzeroupper");
#endif
}

// The closed box's second-order high-pass, |H|^2 = x^2 / ((x - 1)^2 + x / Qtc^2)
// in x = (f / Fc)^2 and q2 = Qtc^2: the box response and the SPL curves.
inline double ModuloChiusa(double x, double q2)
{
    return x * x / ((x - 1) * (x - 1) + x / q2);
}

// The vented box's fourth-order high-pass with leakage losses QL, |H|^2 in
// x = (f / Fs)^2, with h = Fb / Fs and the compliance ratio a = VasT / Vb:
// the box response, the SPL and the excursion curves.
struct ModuloReflex {
    double h2, A1, A2, A3;
    ModuloReflex(double Fs, double Fb, double Qts, double QL, double a)
    {
        const double h = Fb / Fs;
        h2 = h * h;
        A1 = h / QL + 1 / Qts;
        A2 = h / (Qts * QL) + a + h2 + 1;
        A3 = h / QL + h2 / Qts;
    }
    double operator()(double x) const
    {
        const double x2 = x * x;
        const double p = x2 - A2 * x + h2;
        const double q = A1 * x - A3;
        return x2 * x2 / (p * p + x * q * q);
    }
};

// The box window's -3 dB field for the frequency F3 (Hz): its FormattaNumero
// text, or "****" when there is none (0). Touching the field loads the
// window when it is closed.
void MostraTaglio(Modello& m, double F3);

// A box response computed but not yet stored.
struct Risposta {
    Curva x, y;
    int offset = 0;
};

Esito CalcolaRispostaChiusa(double Qtc, double Fc, Risposta& r);
Esito CalcolaRispostaReflex(double Vb, double Fs, double Qts, double Fb, double VasT, double QL,
                            Risposta& r);
// Stores a computed response as the box-response curve and its graph height.
void ApplicaRisposta(CurveGrafici& curve, AltezzeGrafici& altezze, Risposta&& r);

// End correction of one end of a port (m): round from the diameter text in
// cm, rectangular from the two side texts in cm.
double CorrezioneTonda(double diametroCm);
double CorrezioneRettangolare(double latoACm, double latoBCm);

// Minimum section of one port (m2) for the given tuning; 0 when it cannot be
// computed (no speed of sound, no port, a negative excursion).
double SezioneMinima(const DesignState& s, std::string_view xmax, std::string_view sd, double Fb);

// The port as the sheet shows it: round with a diameter, rectangular with
// side b (side a in the diameter field), or without dimensions (no shape);
// and the duct length typed in the effective-length field. `forma` is the
// shape shown.
struct Geometria {
    std::optional<FormaCondotto> forma;  // none: a port without dimensions
    double correzione = 0;       // end correction of one end (m)
    double sezioneLati = 0;      // rectangular: a x b (m2)
    bool lunghezzaNumero = false;
    double lunghezza = 0;        // duct length (m)
};
Esito LeggiCondotto(Modello& m, FormaCondotto forma, Geometria& g);
// The section of one port read: that of its sides where its shape takes
// them (SezioneDaiLati), else `sezioneInUso` (also without dimensions).
double SezioneDellaGeometria(const Geometria& g, double sezioneInUso);

// Tuning of a box of acoustic compliance `Cab` (m5/N) by NumCondotti ports
// of section `sezione` (m2) and acoustic length `lunghezza` (m).
Esito AccordoDaCondotto(const DesignState& s, double Cab, double lunghezza, double sezione,
                        double& Fb);

// The minimum section of one port into its field, and the one-port section
// red when the minimum shown is above it.
void ScriviSezioneMinima(Modello& m, double sezioneMinima);

// The port sizing for a tuning, an apparent volume and a section of one port,
// computed from the sheet's port fields as they stand.
struct PianoCondotto {
    bool nienteDaFare = false;  // a rectangular port without side b
    FormaCondotto forma = FormaCondotto::Tondo;
    bool quadrato = false;      // a rectangular port made the square of the section
    std::string lato;           // diameter (round) or side of the square, as written
    bool troppoCorto = false;
    double La = 0, Le = 0;      // apparent and effective length of one port (m)
    double sezione = 0;         // section of one port (m2)
    double sezioneMinima = 0;   // m2
};
Esito PianificaCondotto(Modello& m, FormaCondotto forma, double Fb, double volApparente,
                        double sezione, PianoCondotto& p);
void ApplicaCondotto(Modello& m, const PianoCondotto& p);

// The re-tuning from the port length the sheet shows.
struct PianoAggiornaCondotto {
    enum class Modo { DallaLunghezza, SenzaLunghezza, SenzaDimensioni } modo = Modo::SenzaDimensioni;
    bool rettangolare = false;  // the section follows the displayed sides
    double sezione = 0;
    double Fb = 0, Fs = 0, La = 0;
    double F3 = 0;              // the -3 dB frequency of the response
    double sezioneMinima = 0;
    PianoCondotto condotto;     // SenzaLunghezza: the port re-sized for the kept tuning
    Risposta risposta;
};
Esito PianificaAggiornaCondotto(Modello& m, FormaCondotto forma, PianoAggiornaCondotto& p);
void ApplicaAggiornaCondotto(Modello& m, PianoAggiornaCondotto&& p);

// The rectangular-port display: square picture, side b and its unit shown,
// "Side a" before the first field and "Side b" right-justified before the second.
void MostraCondottoRettangolare(Modello& m);
// The round-port display: round picture, side b and its unit hidden (side b
// keeps its text), "Internal Diameter" before the diameter and its unit "Cm"
// after it, left-justified.
void MostraCondottoTondo(Modello& m);
// The display of the shape given: one of the two above.
void MostraCondotto(Modello& m, FormaCondotto forma);

}  // namespace interno
}  // namespace bw
