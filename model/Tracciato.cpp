/*
 * Turns a curve into trace text and saves it to a path chosen in a dialog. SalvaTracciato builds
 * the text first and stops with a message if it is empty, then asks for the path and hands both to
 * ScriviFileSicuro. That function writes a temporary file beside the target and renames it over
 * the target only after write, flush and close have all succeeded, so a failure before the rename
 * leaves an existing file as it was.
 */
#include "model/Tracciato.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "model/Finestre.h"
#include "model/CalcoliCassa.h"
#include "model/Numeri.h"

namespace bw {

namespace fs = std::filesystem;

std::string TestoTracciato(std::uint32_t colore, const Curva& X, const Curva& Y)
{
    // Points 0 .. upper bound - 2 of the shorter array.
    const long ultimo = std::min(UBound(X), UBound(Y)) - 2;
    // With upper bounds 5 and 7 the last index is 3, so four points are written. An empty result
    // is the signal SalvaTracciato tests for.
    if (ultimo < 0)
        return {};
    interno::PulisciRegistriVettoriali();
    std::string t;
    // Only an estimate to limit reallocations; longer rows still fit.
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

namespace {

std::string Motivo(int codice) { return std::error_code(codice, std::generic_category()).message(); }

// Creates a temporary file beside `percorso` that did not exist before.
std::FILE* ApriTemporaneo(const std::string& percorso, std::string& temporaneo, int& codice)
{
    for (int n = 0; n < 100; ++n) {
        temporaneo = percorso + ".~" + std::to_string(n) + ".tmp";
        errno = 0;
        // "x": fails rather than open a file that is already there.
        if (std::FILE* f = std::fopen(temporaneo.c_str(), "wbx"))
            return f;
        codice = errno;
        // Only a name already in use leads to the next number; any other error, such as a missing
        // folder, would recur with every name.
        if (codice != EEXIST)
            return nullptr;
    }
    return nullptr;
}

}  // namespace

bool ScriviFileSicuro(const std::string& percorso, const std::string& contenuto,
                      std::string& errore)
{
    std::string temporaneo;
    int codice = 0;
    std::FILE* f = ApriTemporaneo(percorso, temporaneo, codice);
    if (!f) {
        // A zero code is replaced so that the message does not describe success.
        errore = Motivo(codice ? codice : EEXIST);
        return false;
    }
    // Common exit for failures after the temporary file exists: it records the reason and deletes
    // that file. The deletion has its own error code, so its outcome does not replace the reason.
    auto fallisci = [&](int c) {
        errore = Motivo(c ? c : EIO);
        std::error_code ec;
        fs::remove(temporaneo, ec);
        return false;
    };
    errno = 0;
    const bool scritto = std::fwrite(contenuto.data(), 1, contenuto.size(), f) == contenuto.size();
    // Each errno is saved at once because the next call may overwrite it. The three results are
    // judged only after fclose, so the file is closed on every path before it is removed.
    const int codiceScrittura = errno;
    errno = 0;
    const bool svuotato = std::fflush(f) == 0;
    const int codiceSvuota = errno;
    errno = 0;
    const bool chiuso = std::fclose(f) == 0;
    const int codiceChiusura = errno;
    if (!scritto)
        return fallisci(codiceScrittura);
    if (!svuotato)
        return fallisci(codiceSvuota);
    if (!chiuso)
        return fallisci(codiceChiusura);

    std::error_code ec;
    // A file that is replaced keeps its permissions.
    const fs::file_status vecchio = fs::status(percorso, ec);
    if (!ec && fs::is_regular_file(vecchio))
        fs::permissions(temporaneo, vecchio.permissions(), ec);
    // A failure to copy the permissions does not stop the save, so its code is cleared before the
    // rename.
    ec.clear();
    fs::rename(temporaneo, percorso, ec);
    if (ec)
        return fallisci(ec.value());
    return true;
}

bool SalvaTracciato(Modello& m, const std::string& finestra, std::uint32_t colore, const Curva& X,
                    const Curva& Y)
{
    const StringTable& str = m.str;
    const std::string testo = TestoTracciato(colore, X, Y);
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
    // Without a path from the dialog the function returns false and shows no message.
    if (!percorso)
        return false;
    std::string errore;
    if (percorso->empty())
        errore = Motivo(ENOENT);
    else if (ScriviFileSicuro(*percorso, testo, errore))
        return true;
    m.msg.show(str(183) + errore, str(108), Icon::Critical);
    return false;
}

}  // namespace bw
