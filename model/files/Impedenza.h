#pragma once
// The impedance sweep of a driver (".ovl" or ".txt"), as a measurement
// program writes it: for each measured frequency (Hz) the modulus of the
// driver's electrical impedance (ohm). It is read by the line reader of
// FileMisura.h, then:
//
// - Leading records: while no data record has been taken, a record with a
//   frequency from 0 up to below 1 Hz is dropped (a DC point, a stray
//   sub-hertz point ahead of the sweep).
// - From the first data record on, a frequency of 0 Hz or less, an impedance
//   of 0 ohm or less, or a frequency lower than the one before refuses the
//   file at that line: the analysis walks the sweep in rising frequency.
// - A file that yields no record is refused.
//
// Then the analysis of Import Impedance Transducer derives from the curve and
// the voice-coil resistance Re the driver's resonance Fs (the peak between 10
// and 300 Hz), Zmax, Zmin above resonance, the two frequencies where the
// impedance crosses the level Re sqrt(Zmax / Re), the bandwidth between them
// and Qms = sqrt(Zmax / Re) Fs / bandwidth.
//
// Readers and analysis are pure: bytes and numbers in, the values the
// window stores or a reason out. Nothing is written until all is sound.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "model/state/DesignState.h"
#include "model/files/FileMisura.h"

namespace bw {

// A measured impedance curve as the design state holds it (`ImpedenzaX`,
// `ImpedenzaY`): the frequencies (Hz) and impedances (ohm) of the n records
// in file order, then one spare element 0 in each array.
struct MisuraImpedenza {
    Curva X, Y;
    // The number of records, n.
    std::size_t Punti() const { return X.empty() ? 0 : X.size() - 1; }
};

// Import Impedance Transducer's reading: line 1 is the measurement program's
// header and is never read; the rules above. On success `m` holds the curve;
// on failure `m` is untouched and `e` says why (line and reason).
bool LeggiFileImpedenza(std::string_view byte, MisuraImpedenza& m, ErroreFile& e);

// The same reading with its progress, for a long sweep: `avanza` is told
// the records taken so far after every RecordPerAvanzamento of them (on
// the calling thread; when the lines are read in parts, the records at 1
// Hz and above all the parts have read, at each RecordPerAvanzamento of
// the calling thread's own); when it answers false the reading stops
// there, false is returned and neither `m` nor `e` is touched.
inline constexpr std::size_t RecordPerAvanzamento = 4096;
bool LeggiFileImpedenza(std::string_view byte, MisuraImpedenza& m, ErroreFile& e,
                        const std::function<bool(std::size_t record)>& avanza);

// A long sweep (some 256 KB and more) is read by several threads at once,
// each taking a part of its lines; the rules that look back from one
// record to those before it are applied afterwards, in file order. The
// reading in `parti` parts (1: on the calling thread alone), for the tests
// that hold it to the same curve, or the same refusal at the same line,
// whatever the number of parts.
bool LeggiFileImpedenzaInParti(std::string_view byte, std::size_t parti, MisuraImpedenza& m, ErroreFile& e,
                               const std::function<bool(std::size_t record)>& avanza = {});

// The inductance and capacitance tools' reading: line 1 is read like any
// other (a header line starts with no number and is skipped), then the rules
// above. Also the height of the impedance graph: the largest impedance below
// 19000 Hz rounded to an integer (a half to the even neighbour), plus 10;
// 10 when no record lies below 19000 Hz. A height that would not fit the
// graph's 16-bit scale (a largest impedance of 32757.5 ohm or more) refuses
// the file. On failure nothing is written.
bool LeggiImpedenzaStrumenti(std::string_view byte, MisuraImpedenza& m, int& OffsetGraficoImpedenza,
                             ErroreFile& e);

// The tools' file from disk (at most MassimoByteMisura bytes), then
// LeggiImpedenzaStrumenti. False with the reason in `errore` (the system's,
// line 0, or the line and what is wrong) and nothing written.
bool ApriImpedenzaStrumenti(const std::string& percorso, MisuraImpedenza& m,
                            int& OffsetGraficoImpedenza, ErroreFile& errore);

// The peak is sought strictly between these frequencies; Zmin and the upper
// crossing only up to FrequenzaMassimaAnalisi; the tools' graph height only
// below FrequenzaMassimaStrumenti.
inline constexpr double FrequenzaMinimaPicco = 10;
inline constexpr double FrequenzaMassimaPicco = 300;
inline constexpr double FrequenzaMassimaAnalisi = 20000;
inline constexpr double FrequenzaMassimaStrumenti = 19000;
// Zmin when no record above Fs lies below it.
inline constexpr double ZminIniziale = 500;

// Every value Import Impedance Transducer writes, in ohm and Hz.
struct AnalisiImpedenza {
    double Fs = 0;         // the peak's frequency: txtfs, txtfstrasdu, FsImpedenza
    double Zmax = 0;       // the peak: txtzmax, ZmaxImpedenza
    double Zmin = 0;       // lowest impedance above Fs up to 20000 Hz, else 500: txtzmin
    double r0 = 0;         // Zmax / Re
    double Zx = 0;         // the crossing level Re sqrt(r0)
    double fA = 0;         // upper crossing, above Fs: txtfh
    double fBest = 0;      // Fs^2 / fA, where the lower crossing is sought
    double fB = 0;         // lower crossing, below Fs: txtfl
    bool fBPiuVicina = false;  // no crossing within fBest +/- 10 Hz: the nearest one taken
    double Banda = 0;      // fA - fB: txtbw, BandaImpedenza
    double Qms = 0;        // sqrt(r0) Fs / Banda: txtqmesin
    int OffsetGraficoImpedenza = 0;  // whole part of Zmax, plus 10
};

// The analysis of a curve read by LeggiFileImpedenza (records in rising
// frequency) for the voice-coil resistance Re:
//  1. Fs, Zmax: the first record of the highest impedance with
//     10 < f < 300 Hz (strictly; the first of equal peaks stays).
//  2. Zmin: the lowest impedance of the records with Fs < f <= 20000 Hz,
//     starting from 500 ohm.
//  3. fA: the first record i whose predecessor lies above Fs and at or below
//     20000 Hz, where the impedance falls through Zx (z(i) <= Zx <= z(i-1)):
//     the mean of the two frequencies.
//  4. fBest = Fs^2 / fA. fB: the first record i whose predecessor lies
//     strictly within fBest +/- 10 Hz and below Fs, where the impedance rises
//     through Zx (z(i-1) <= Zx <= z(i)): the mean of the two frequencies.
//     When none lies in that window, the rising crossing below Fs nearest to
//     fBest (the first of equally near ones).
// Refused, with a reason for message 135 in `e` (line 0) and `a` untouched:
// Re not above 0; no peak between 10 and 300 Hz; Zmax not above Re; a peak
// too high for the graph (a height above 32767); no upper crossing; no
// lower crossing; crossings that leave no bandwidth; a Qms that is no
// finite number. Never a NaN or an infinity in a result.
bool AnalizzaImpedenza(const MisuraImpedenza& m, double Re, AnalisiImpedenza& a, ErroreFile& e);

}  // namespace bw
