#pragma once
// Compute: the driver's Thiele-Small, electro-mechanical and acoustic
// parameters derived from what the sheet holds, and the box the driver's
// EBP recommends. Pure functions: the sheet's texts and the air in, every
// text Compute writes (in the order it writes them) and the design values
// out, or the reason Compute cannot go on. Nothing is planned half: every
// division and square root is checked and every result must be a finite,
// positive number before the sheet writes the first field.
//
// Two roads, by the kind of project:
// - entered parameters: Fs, Re, Qms, Qes, Bl, Mms and the cone typed (Qts
//   typed too, but the design uses Qms Qes' / (Qms + Qes'), with Qes' the
//   Qes with the amplifier's output resistance Rs in series with the coil);
//   Vas typed, or derived from Cas and the air;
// - impedance: Fs, Zmax and Qms from an imported impedance curve (or typed),
//   Re, Bl and the cone typed; Qes = Qms / (R0 - 1) with R0 = Zmax / Re, Mms
//   and Rms worked out from Cmes and Res as the sheet shows them, Vas
//   always derived.

#include <map>
#include <string>
#include <vector>

#include "model/state/Messaggi.h"

namespace bw {

// What Compute reads: the texts of the sheet's fields by name (a name left
// out reads as an empty field) and the values of the design state.
struct IngressiCalcolo {
    bool daImpedenza = false;               // ProgettoDaImpedenza
    std::map<std::string, std::string> campi;
    double Rs = 0;                          // ohm, amplifier output resistance
    double DensitaAria = 0, VelSuono = 0;   // kg/m3, m/s
    // The analysis of an imported impedance curve; FsImpedenza 0: none.
    double FsImpedenza = 0, ZmaxImpedenza = 0, BandaImpedenza = 0;
};

// The sheet's fields Compute reads, for the caller to fill `campi` with.
const std::vector<const char*>& CampiLettiDaCalcola();

enum class EsitoCalcolo {
    Pronto,             // the plan holds everything to write
    MancanoParametri,   // a field the project's kind needs is empty
    MancanoSpecifiche,  // a rating of the General page is empty: show the General page
    MancaVolume,        // no transducer volume: show the Dimensions page
    NonCalcolabile,     // a value is zero, negative or out of range
};

struct PianoCalcolo {
    EsitoCalcolo esito = EsitoCalcolo::Pronto;
    // The refusal's message (critical icon), unless Pronto.
    Avviso avviso;
    // Field texts in the order Compute writes them.
    std::vector<std::pair<std::string, std::string>> scritture;
    // The design values: Qts with Rs, Vas of one driver (m3), EBP = Fs / Qes
    // without Rs, and on the impedance road R0 = Zmax / Re.
    double Qts = 0, Vas = 0, EBP = 0, R0 = 0;
    // The acoustic compliance Vas was derived from; 0 when Vas was typed.
    double CasVasDerivato = 0;
};

// The whole derivation, or the first reason it cannot be done. The checks
// come in this order: the fields the project's kind needs (the same as
// Compute's readiness), the four ratings of the General page, the
// transducer volume, then every value the formulas divide by or take a
// root of, and every result.
PianoCalcolo PianificaCalcolo(const IngressiCalcolo& in, const StringTable& str);

// The driver alone, as Compute derives it from `in`, whatever the ratings of
// the General page and the transducer volume hold (they only let Compute go
// on to its recommendation, and no value of the driver depends on them):
// Pronto with the values, or the reason it cannot be derived, no message
// text. An opened project's driver and the driver of a new amplifier
// resistance are derived so.
PianoCalcolo PianificaDriver(IngressiCalcolo in);
// The same, with the refusal's message in the language of `str`.
PianoCalcolo PianificaDriver(IngressiCalcolo in, const StringTable& str);

// --- The recommendation ------------------------------------------------------

enum class Raccomandazione {
    Nessuna,            // no EBP (or no transducer volume): no question
    Chiusa,             // EBP below 50
    ReflexConsigliata,  // EBP strictly between 50 and 90
    ReflexNecessaria,   // EBP of exactly 50, or 90 and above
};

Raccomandazione RaccomandaCassa(double EBP, bool volumeVuoto);

// The Yes/No question of a recommendation (not Nessuna): its two lines,
// the title "EBP= " and the EBP as the sheet shows numbers, the
// information icon.
Avviso DomandaCassa(Raccomandazione r, double EBP, const StringTable& str);

}  // namespace bw
