#pragma once
// The project file (".pro"): one design as "Key=value" lines in a fixed
// order, CR LF after every line, "." as the decimal point.
//
//   lines 1-49  the transducer, its parameters and dimensions, the air
//   box block   none (saved before any design), "ClosedBox" and 13-14 lines,
//               or "VentedBox" and 20-22 lines
//   tail        14-18 lines: apparent volume, filling, EBP, reference levels,
//               the -3 dB frequency, the inner dimensions, the trapezoid,
//               the wiring, the amplifier's resistance, the wall thickness
//
// Field texts go in as the sheet shows them (a few have a default for an
// empty field, "8" for the nominal impedance for example); design-state
// numbers are written in the digits that read back to the very same double
// (NumeroEsatto), the shown displaced volume to 15 digits (NumeroInTesto).
// Line breaks inside a value
// (the comment's) become blanks, so that no value can break the lines.
// The bytes are Windows-1252 when every character fits, otherwise UTF-8;
// a file of either encoding is read, its lines measured in its own bytes
// (at most RigaMassimaProgetto, which every field's longest text fits in
// either encoding, so that the save never cuts a field).
//
// Reading is positional like writing, with the keys checked line by line:
// every optional line is recognised by its key, the side-b key and the
// trapezoid's shape text in English and in Italian alike. Nothing is handed
// back unless the whole file is sound: the values that drive the re-design
// are checked, every field's text is held to what that field would take
// (model/CampiFoglio: a number in its form, finite, no "-" where the keys
// take none, no zero where the field refuses it, a combo's item, a text
// within the field's length; the empty text, and the text the writer puts
// for an empty field, always), and every full number of the design state
// must be a finite number, not negative but for the reference levels.

#include <string>
#include <string_view>

#include "model/files/ControlloFile.h"
#include "model/files/DatiProgetto.h"
#include "model/fields/CampiFoglio.h"

namespace bw {

class StringTable;

// The file's bytes for a record. `str` is the language in use: the side-b
// key is its string 200 ("Side b" or "Lato b"; any other table writes the
// English key). DateAdded= is txtdatacreaz when it holds a valid date,
// otherwise DataModifica; DateModified= is DataModifica.
std::string TestoProgetto(const DatiProgetto& d, const StringTable& str);

// Reads a project file's bytes. On success `d` holds the record and the
// answer is true; the shape of the box comes back in the language of `str`
// (strings 503 and 504) whichever language wrote it. Otherwise false, `d`
// untouched, and `errore` holds the line and the reason: a damaged or
// foreign file, a missing or misplaced line, a value that would break the
// re-design (a number of drivers outside 1-4, of ports outside 1-6, Vas or
// Qts not above 0, a filling factor not in the list, a wall thickness not
// above 0, an unknown wiring, a negative size, a closed box's net volume at
// or above the largest its drivers and filling allow, VolumeChiusaMassimo
// of model/box/CassaChiusa, a closed box's alignment at or below the Qts
// the box is designed with, ParametriDelProgetto, a temperature and
// pressure whose air has no density or speed of sound, AriaAmmessa of
// model/box/Aria), or a value its field would
// refuse ("Rvc=" cannot be 0, which its field refuses; the file gives "0").
bool LeggiProgetto(std::string_view byte, const StringTable& str, DatiProgetto& d,
                   ErroreFile& errore);

// Open's reading of a file from disk: the whole file (at most
// DimensioneMassimaFile bytes), then LeggiProgetto. False with the reason
// to show after message 135 (line 52 and what is wrong there, or the
// system's reason at line 0).
bool ApriFileProgetto(const std::string& percorso, const StringTable& str, DatiProgetto& d,
                      ErroreFile& errore);

// Save's writing: TestoProgetto through ScriviFileSicuro, so a failed save
// leaves the previous file as it was. False with the system's reason. The
// sheet asks CampoRifiutato first, so that what it saves
// opens again.
bool SalvaFileProgetto(const std::string& percorso, const DatiProgetto& d, const StringTable& str,
                       Motivo& errore);

// The first field, in the order of the file's lines, whose text the file
// would carry and the field itself would refuse (GiudicaValore: a number
// beyond a double, "." alone, a zero it refuses...), as Open would refuse
// its line; null, and `esito` Ammesso, when every one holds. Save asks
// before it writes anything, so that what it writes opens again. Zmax and
// Fs found by an impedance import and the creation date, which the file
// takes from the state, are not looked at, and neither is the text the
// file has for an empty field ("0" for Pe), which Open puts on the sheet.
const CampoProgetto* CampoRifiutato(const DatiProgetto& d, EsitoValore& esito);

// A project's title from its path: the file's name with its extension,
// after the last "/" or "\\".
std::string TitoloDelPercorso(std::string_view percorso);

}  // namespace bw
