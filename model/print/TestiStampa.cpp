/*
 * Stateless string and arithmetic helpers for laying out printed text; none calls another, so they
 * can be used in any order.
 */
#include "model/print/TestiStampa.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace bw {

std::string TitoloStampa(const std::string& titolo)
{
    constexpr std::array<std::string_view, 3> estensioni = {".pro", ".ovl", ".txt"};
    if (titolo.size() < 4)
        return titolo;
    // Only this copy is lowered, so the title keeps its case: "Box.PRO" gives "Box".
    std::string coda = titolo.substr(titolo.size() - 4);
    for (char& c : coda)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::string_view e : estensioni)
        if (coda == e)
            return titolo.substr(0, titolo.size() - 4);
    return titolo;
}

std::string TitoloFile(const std::string& percorso)
{
    const std::size_t barra = percorso.rfind('/');
    return barra == std::string::npos ? percorso : percorso.substr(barra + 1);
}

std::string PrimiCaratteri(const std::string& testo, int m)
{
    if (m <= 0)
        return {};
    std::size_t i = 0;
    // i counts bytes and n characters: with m = 1, a two-byte letter stops the loop at i = 2.
    for (int n = 0; i < testo.size() && n < m; ++n) {
        // Over one character: a lead byte and its continuation bytes.
        ++i;
        while (i < testo.size() && (static_cast<unsigned char>(testo[i]) & 0xC0) == 0x80)
            ++i;
    }
    return testo.substr(0, i);
}

double PosizioneTab(double fine, int c, double colonna, double spazio)
{
    // With c = 3, colonna = 100 and spazio = 50 the column is at 200: fine = 120 gives 200, fine =
    // 180 gives 230.
    const double tab = (c - 1) * colonna;
    return std::max(tab, fine + spazio);
}

}  // namespace bw
