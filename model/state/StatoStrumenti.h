#pragma once
// What the tools keep between their commands: a part of the design state.

#include <string>

#include "model/state/CurveGrafici.h"

namespace bw {

// Which measured impedance the impedance window draws: a project's imported
// one, or the inductance and capacitance tools' own.
enum class CurvaImpedenza { Progetto, Strumenti };

struct StatoStrumenti {
    // --- Tool values -----------------------------------------------------
    double RapportoVbVas = 0;
    double RapportoFbFs = 0;
    double Freq1 = 0, Freq2 = 0;  // Hz
    double Resistenza = 0;        // ohm

    // --- Inductance and capacitance tools --------------------------------
    // Their own impedance measurement, never a project's imported one: the
    // n records of the file their command opened, then a spare element 0;
    // its graph height; and that file's path. Both tools compute from it.
    Curva ImpedenzaStrumentiX, ImpedenzaStrumentiY;  // Hz, ohm
    int OffsetGraficoImpedenzaStrumenti = 0;
    std::string PercorsoImpedenzaStrumenti;
    // The curve the impedance window draws: that of whoever showed it last.
    CurvaImpedenza GraficoImpedenza = CurvaImpedenza::Progetto;

    // --- Phase-offset tool -------------------------------------------------
    // Two measured phase sequences, each n points and one spare element (0):
    // x on the tool's own axis 20 log10(f) - 10, frequency Hz, phase degrees.
    Curva SeqX1, SeqFase1, SeqFreq1;
    Curva SeqX2, SeqFase2, SeqFreq2;
    int NumSequenze = 0;          // sequences loaded: 0, 1 or 2
    double SfasamentoGradi = 0;   // degrees, the last offset found
    double RitardoMs = 0;         // ms, the offset found or the delay typed
    std::string CurvaSpostata;    // the sequence the last Add delayed: "Nero", "Magenta" or ""
};

}  // namespace bw
