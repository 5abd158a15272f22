#pragma once
// The printer of a test: each expected printer dialog is answered with its
// copy count (nullopt: the user cancels), any other dialog fails the test.
// Every document begun is recorded with its drawing calls in order, whether
// it was ended or abandoned; a drawing call or an ending can be made to fail.
// Texts are measured as `larghezzaCarattere` twips a character unless
// `misura` gives their width.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Print.h"

namespace bw::test {

struct Disegno {
    enum Tipo { Testo, Linea, Riquadro, Pieno, Grafico, Figura };
    Tipo tipo = Testo;
    int x = 0, y = 0;    // a text's or picture's place; a line's or box's first corner
    int x2 = 0, y2 = 0;  // a line's or box's other corner
    int w = 0, h = 0;    // a picture's size
    std::string testo;   // a text, or the SVG of a drawing
    const Immagine* immagine = nullptr;
};

struct DocumentoRegistrato {
    PageFormat formato;
    std::vector<Disegno> disegni;
    bool finito = false;
    bool abbandonato = false;
    std::string errore;

    // The texts in drawing order.
    std::vector<Disegno> testi() const;
    // The first text that reads exactly so, or null.
    const Disegno* testo(const std::string& t) const;
    // The drawing calls of one kind, in order.
    std::vector<Disegno> di(Disegno::Tipo tipo) const;
};

class StampaFinta : public PrintService {
public:
    ~StampaFinta() override;

    StampaFinta& expectDialog(std::optional<int> copie);
    // Drawing call `disegno` (from 1) of document `documento` (from 1) fails.
    void fallisciDisegno(int documento, int disegno, std::string errore);
    // Ending document `documento` fails.
    void fallisciFine(int documento, std::string errore);

    std::optional<int> dialog() override;
    std::unique_ptr<PrintDocument> begin(const PageFormat& formato) override;

    // Fails the test for every expected dialog that never came, then forgets them.
    void verify();

    // Runs as each printer dialog comes, before it is answered.
    std::function<void()> onDialog;

    double larghezzaCarattere = 67;
    std::function<double(const std::string&)> misura;
    std::vector<DocumentoRegistrato> documenti;
    int dialoghi = 0;

    struct Guasto {
        int documento, disegno;
        std::string errore;
    };
    std::vector<Guasto> guasti;

private:
    std::deque<std::optional<int>> expected_;
};

}  // namespace bw::test
