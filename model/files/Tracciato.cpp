/*
 * Builds the whole trace text in memory before the Save dialog opens, so a curve with nothing to
 * write is refused before a name is asked for. The finished text then goes to the safe writer in
 * one call.
 */
#include "model/files/Tracciato.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "model/state/Finestre.h"
#include "model/box/CalcoliCassa.h"
#include "model/files/FileTesto.h"
#include "model/state/Numeri.h"

namespace bw {

namespace fs = std::filesystem;

std::string TestoTracciato(std::uint32_t colore, const Curva& X, const Curva& Y)
{
    // Points 0 .. upper bound - 2 of the shorter array.
    const long ultimo = std::min(UBound(X), UBound(Y)) - 2;
    // With upper bounds 3 and 5, ultimo is 1 and points 0 and 1 are written; an upper bound of 1
    // gives -1, hence no text, not even the colour line.
    if (ultimo < 0)
        return {};
    interno::PulisciRegistriVettoriali();
    std::string t;
    // Forty bytes a point is only an estimate: a longer text still grows.
    t.reserve(static_cast<std::size_t>(ultimo + 1) * 40 + 16);
    t += ' ';
    t += std::to_string(colore);
    t += " \r\n";
    for (long i = 0; i <= ultimo; ++i) {
        const auto k = static_cast<std::size_t>(i);
        t += NumeroInTesto(X[k]);
        t += "    ";
        t += NumeroInTesto(Y[k]);
        t += "\r\n";
    }
    return t;
}

bool SalvaTracciato(Modello& m, const std::string& finestra, std::uint32_t colore, const Curva& X,
                    const Curva& Y)
{
    const StringTable& str = m.str;
    const std::string testo = TestoTracciato(colore, X, Y);
    // Empty can only mean no points, since any other text holds the colour line.
    if (testo.empty()) {
        // An overlay never stored: there is nothing a graph could draw again.
        m.msg.show(str(139), str(108), Icon::Critical);
        return false;
    }
    DialogoFile d;
    d.filtro = str(468) + " (*.trc)|*.trc";
    d.indiceFiltro = 1;
    d.estensione = ".trc";
    d.nomeFile = "";
    d.chiediSovrascrittura = true;
    d.cartella = str(469);
    const auto percorso = m.finestre.MostraSalva(finestra, "CommonDialog1", d);
    if (!percorso)
        return false;
    Motivo errore;
    // An empty name never reaches the writer; it takes the same failure message with a system
    // reason.
    if (percorso->empty())
        errore = MotivoDiSistema(ENOENT);
    else if (ScriviFileSicuro(*percorso, testo, errore))
        return true;
    m.msg.show(str(183) + errore.Testo(str), str(108), Icon::Critical);
    return false;
}

}  // namespace bw
