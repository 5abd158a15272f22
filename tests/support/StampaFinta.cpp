/*
 * Stands in for the printer in tests. The service answers dialogs from a queue and begins
 * documents; each document handed out writes its drawing calls into a record kept by the service,
 * where a test reads them afterwards. Planned failures sit in one shared list, consulted at each
 * drawing call and at the ending, and the first that matches leaves its error in the record. The
 * service must outlive its documents, which reach their records through a reference to it.
 */
#include "tests/support/StampaFinta.h"

#include <gtest/gtest.h>

namespace bw::test {

namespace {

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): "3°" is three bytes, 33 C2
// B0, and B0 is skipped, giving 2.
int Caratteri(const std::string& t)
{
    int n = 0;
    for (unsigned char c : t)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

class DocumentoFinto : public PrintDocument {
public:
    DocumentoFinto(StampaFinta& s, std::size_t indice) : s_(s), i_(indice) {}

    void text(int x, int y, const std::string& testo) override
    {
        Disegno d;
        d.x = x;
        d.y = y;
        d.testo = testo;
        registra(d);
    }
    double textWidth(const std::string& testo) override
    {
        return s_.misura ? s_.misura(testo) : Caratteri(testo) * s_.larghezzaCarattere;
    }
    double columnWidth() override { return s_.larghezzaCarattere; }
    void line(int x1, int y1, int x2, int y2) override { angoli(Disegno::Linea, x1, y1, x2, y2); }
    void rectangle(int x1, int y1, int x2, int y2) override { angoli(Disegno::Riquadro, x1, y1, x2, y2); }
    void filledRectangle(int x1, int y1, int x2, int y2) override { angoli(Disegno::Pieno, x1, y1, x2, y2); }
    void graph(const Immagine& img, int x, int y, int w, int h) override
    {
        Disegno d;
        d.tipo = Disegno::Grafico;
        d.x = x;
        d.y = y;
        d.w = w;
        d.h = h;
        // Only the address is kept, so the image must still exist when a test looks at the
        // recorded drawing.
        d.immagine = &img;
        registra(d);
    }
    void picture(const QString& svg, int x, int y, int w, int h) override
    {
        Disegno d;
        d.tipo = Disegno::Figura;
        d.x = x;
        d.y = y;
        d.w = w;
        d.h = h;
        d.testo = svg.toStdString();
        registra(d);
    }
    std::string error() const override { return doc().errore; }
    // An error from an earlier drawing call makes the ending fail too. A failed ending leaves
    // `finito` false, so the document may still be abandoned.
    bool finish() override
    {
        EXPECT_FALSE(doc().finito || doc().abbandonato) << "document ended twice";
        if (!doc().errore.empty())
            return false;
        for (const auto& g : s_.guasti)
            if (g.documento == int(i_ + 1) && g.disegno == 0) {
                doc().errore = g.errore;
                return false;
            }
        doc().finito = true;
        return true;
    }
    void abandon() override
    {
        EXPECT_FALSE(doc().finito) << "an ended document abandoned";
        doc().abbandonato = true;
    }

private:
    // Looked up by index each time, because beginning another document can reallocate `documenti`
    // and move the records.
    DocumentoRegistrato& doc() const { return s_.documenti[i_]; }
    void angoli(Disegno::Tipo t, int x1, int y1, int x2, int y2)
    {
        Disegno d;
        d.tipo = t;
        d.x = x1;
        d.y = y1;
        d.x2 = x2;
        d.y2 = y2;
        registra(d);
    }
    void registra(const Disegno& d)
    {
        DocumentoRegistrato& r = doc();
        EXPECT_FALSE(r.finito || r.abbandonato) << "drawing on a document that is over";
        if (!r.errore.empty())
            return;
        // Counts the failing call as well: with a failure set on drawing 3, calls 1 and 2 are
        // recorded, the third only sets the error, and later ones return above uncounted.
        ++chiamate_;
        for (const auto& g : s_.guasti)
            if (g.documento == int(i_ + 1) && g.disegno == chiamate_) {
                r.errore = g.errore;
                return;
            }
        r.disegni.push_back(d);
    }

    StampaFinta& s_;
    std::size_t i_;
    int chiamate_ = 0;
};

}  // namespace

std::vector<Disegno> DocumentoRegistrato::testi() const { return di(Disegno::Testo); }

// The pointer leads into `disegni`, so a further drawing call may invalidate it.
const Disegno* DocumentoRegistrato::testo(const std::string& t) const
{
    for (const Disegno& d : disegni)
        if (d.tipo == Disegno::Testo && d.testo == t)
            return &d;
    return nullptr;
}

std::vector<Disegno> DocumentoRegistrato::di(Disegno::Tipo tipo) const
{
    std::vector<Disegno> out;
    for (const Disegno& d : disegni)
        if (d.tipo == tipo)
            out.push_back(d);
    return out;
}

StampaFinta::~StampaFinta() { verify(); }

StampaFinta& StampaFinta::expectDialog(std::optional<int> copie)
{
    expected_.push_back(copie);
    return *this;
}

void StampaFinta::fallisciDisegno(int documento, int disegno, std::string errore)
{
    guasti.push_back({documento, disegno, std::move(errore)});
}

void StampaFinta::fallisciFine(int documento, std::string errore)
{
    guasti.push_back({documento, 0, std::move(errore)});
}

std::optional<int> StampaFinta::dialog()
{
    ++dialoghi;
    // Runs before the queue is checked, so the hook can still add the answer to this very dialog.
    if (onDialog)
        onDialog();
    if (expected_.empty()) {
        ADD_FAILURE() << "unexpected printer dialog";
        return std::nullopt;
    }
    const std::optional<int> r = expected_.front();
    expected_.pop_front();
    return r;
}

std::unique_ptr<PrintDocument> StampaFinta::begin(const PageFormat& formato)
{
    DocumentoRegistrato d;
    d.formato = formato;
    documenti.push_back(std::move(d));
    return std::make_unique<DocumentoFinto>(*this, documenti.size() - 1);
}

void StampaFinta::verify()
{
    for (std::size_t i = 0; i < expected_.size(); ++i)
        ADD_FAILURE() << "expected printer dialog never shown";
    // Emptied so that the destructor's own call doesn't report the same dialogs again.
    expected_.clear();
}

}  // namespace bw::test
