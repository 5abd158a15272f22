#pragma once
// The rules of the filter tool's boxes: what choosing an alignment, a type
// or a slope does to the other rows, and what a box holds once it is left.
// The window acts on the answers; the filter itself is model/RispostaFiltro.
//
// Whatever the boxes show is what View computes: whenever a box's text
// becomes one of its entries (chosen from the list, typed and left, or put
// back by a leave rule) the window runs that entry's rule.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

// The list entries of the boxes.
inline const std::vector<std::string> VociAllineamento = {"Butterworth", "Bessel", "Shelving", "Peaking"};
inline const std::vector<std::string> VociTipo = {"Low Pass", "Hi Pass", "Band Pass"};
inline const std::vector<std::string> VociPendenza = {"6 dB/Oct", "12 dB/Oct", "18 dB/Oct", "24 dB/Oct"};
inline const std::vector<std::string> VociQ = {"0.5", "0.707", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
inline const std::vector<std::string> VociGuadagno = {"-10", "-9", "-8", "-7", "-6", "-5", "-4", "-3", "-2", "-1", "0.0",
                                                      "1",   "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10"};

// The order a slope's text stands for: 1 to 4 for "6 dB/Oct" to "24 dB/Oct";
// nothing for any other text.
std::optional<int> OrdineDaPendenza(std::string_view testo);

// What choosing an alignment does to the rows, in the order the window
// applies it.
struct RigaAllineamento {
    const char* testoQ;         // the Q box's text
    bool pendenzaVisibile;      // the slope row
    enum class Tipi {
        ConPassaBanda,    // "Band Pass" back as the third entry when the list holds two
        SenzaPassaBanda,  // with three entries: the first chosen, then "Band Pass" removed
        SoloPassaBasso,   // "Low Pass" chosen, the type row hidden
    } tipi;
    bool QAbilitato;            // the Q row
    int didascaliaFt;           // caption id of the upper cutoff: 206, or 207 for a centre
    bool ftAbilitato;           // Peaking enables the upper cutoff; the others leave it to the type
    bool inferioreVisibile;     // the lower-cutoff row
};
// Nothing for a text that is no alignment.
std::optional<RigaAllineamento> RegolaAllineamento(std::string_view allineamento);

// Which cutoffs a type uses (enabled): the lower for a high pass, the upper
// for a low pass, both for a band pass. Nothing for a text that is no type.
struct RigaTipo {
    bool inferiore;
    bool superiore;
};
std::optional<RigaTipo> RegolaTipo(std::string_view tipo);

// What a combo holds once it is left: its text when that is one of the
// entries its list holds now, else `predefinito`; leaving the slope box
// holding exactly "0" also warns (message 125).
struct UscitaCombo {
    std::string testo;
    int messaggio = 0;
};
UscitaCombo LasciaCombo(std::string_view testo, const std::vector<std::string>& voci,
                        std::string_view predefinito, bool avvisaZero);

// A frequency box may not be left holding exactly "0" (message 125); "0.0",
// "00" and an empty box pass here and are refused by View.
bool FrequenzaRifiutata(std::string_view testo);

// View disables the passive-synthesis menu unless the gain box holds
// exactly "0.0".
inline bool PassivoDisponibile(std::string_view testoGuadagno) { return testoGuadagno == "0.0"; }

}  // namespace bw
