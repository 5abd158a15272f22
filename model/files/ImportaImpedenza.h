#pragma once
// The rules of Import Impedance Transducer on the design sheet that are not
// the reading or the analysis of the sweep (Impedenza.h): the progress bar
// the import shows while it works, and when the menu command is available
// on a project whose parameters come from an impedance measurement.
//
// Plain C++: no Qt.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "model/files/FileTesto.h"
#include "model/files/Impedenza.h"
#include "model/fields/RegoleCampi.h"

namespace bw {

// The import's progress bar, on a scale of 0 to 100.
//
// Its total of steps is estimated from the file's length L in bytes, at
// about one record for every ten or eleven bytes: the whole part of L / 10.7
// from 1391953 bytes on, of L / 10.5 from 666921 bytes, of L / 10 below, and
// never less than 1. Each record read is one step, and so is each record
// that one of the three passes of the analysis visits (the lowest impedance
// above Fs, the upper and the lower crossing). After each step the bar
// shows count x 100 / total rounded to the nearest whole number (a half to
// the even neighbour) while that is below 100, and keeps its value from
// there on: a file of long lines fills the bar, one of short lines stops it
// just short of its end.
class AvanzamentoImpedenza {
public:
    explicit AvanzamentoImpedenza(std::uintmax_t byteFile);

    // Takes `quanti` steps at once; the value is the one the last of them
    // would leave.
    void Passi(long long quanti);

    long long Totale() const { return totale_; }
    long long Conteggio() const { return conteggio_; }
    int Valore() const { return valore_; }

private:
    int Percento(long long conteggio) const;

    long long totale_;
    long long conteggio_ = 0;
    long long ultimoSotto100_;  // the last count that shows less than 100
    int valore_ = 0;
};

// The total of steps for a file of this many bytes (see above).
long long TotaleAvanzamento(std::uintmax_t byteFile);

// A sweep longer than this (some 50 000 records: half a frame of the
// screen to read here, more on a slower machine or a busy one) is read off
// the window's thread, the bar moving as the records come, and the window
// repainting meanwhile.
inline constexpr std::size_t ByteImportazioneInSfondo = 1024 * 1024;

// What the reading of a sweep away from the window hands back to it.
struct LetturaImpedenza {
    bool letto = false;     // the file was read whole; else `errore` says why
    Motivo errore;
    bool valida = false;    // the sweep is sound: `misura`; else `e` says why
    ErroreFile e;
    MisuraImpedenza misura;
    std::size_t byte = 0;   // the length read, from which the bar's total comes
};

// Reads the opened file whole and its sweep (LeggiFileImpedenza) into `l`,
// telling `avanza` the bar's value (AvanzamentoImpedenza, one step per
// record) every RecordPerAvanzamento records. When `avanza` answers false
// the reading stops there and false is returned: `l` holds nothing to use.
bool LeggiImpedenzaConAvanzamento(FileAperto& file, LetturaImpedenza& l, const std::function<bool(int valore)>& avanza);

// The steps of the analysis passes over the records of `m` that gave `a`:
// every record for the lowest impedance above Fs, then, for each crossing,
// the records from the first one up to the one that closes the crossing.
long long PassiAnalisiImpedenza(const MisuraImpedenza& m, const AnalisiImpedenza& a);

// Whether Import Impedance Transducer is available, as the voice-coil
// resistance typed into the sheet decides it: on a project whose parameters
// come from an impedance measurement and that has no measured curve yet
// (FsImpedenza 0), the analysis needs only Re, so the command is available
// while Re reads above 0 and unavailable otherwise. Nothing (the menu keeps
// its state) on a project with entered parameters or once a curve was
// imported: there the other commands set it.
std::optional<bool> ImportaImpedenzaDaRe(bool ProgettoDaImpedenza, double FsImpedenza,
                                         std::string_view testoRe);

// The leave rule of a field the import fills (Zmax, Fs, Qms). On a project
// from an impedance measurement that has no measured curve yet, such a
// field may be left empty, for the import to fill: otherwise a builder who
// enters the Parameters page (the focus lands in Zmax) could not reach Re,
// which the import needs, without inventing a Zmax first. A text that reads
// 0 is still refused. Everywhere else the field keeps its own rule.
RegolaZero RegolaCampoMisurato(RegolaZero regola, bool ProgettoDaImpedenza, double FsImpedenza);

}  // namespace bw
