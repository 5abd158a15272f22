#pragma once
// Printing: the printer dialog with its copy count, and documents of one
// page each, drawn in twips (1440 to the inch) from the top-left corner of
// the printer's printable area, x to the right and y downwards.
//
// A printout asks the dialog once, then begins one document per copy, draws
// its page and ends it; each ended document goes to the printer as a print
// job of its own. A drawing operation that fails leaves its error on the
// document, and the document draws nothing more; the printout then abandons
// the document, and nothing of it reaches the printer.
//
// QtPrint prints through QPrinter and QPrintDialog (a printer, or a PDF
// file chosen in the dialog); tests put a recording double in its place.

#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "model/curves/Immagine.h"
#include "platform/StringTables.h"

class QPrinter;
class QWidget;

namespace bw {

// One page being drawn. Positions and sizes are whole twips; lines and
// boxes are black.
class PrintPage {
public:
    virtual ~PrintPage() = default;

    // A text with the top-left corner of its line at (x, y).
    virtual void text(int x, int y, const std::string& testo) = 0;
    // The width of a text in the page's font, twips.
    virtual double textWidth(const std::string& testo) = 0;
    // The width of one Tab column: the average character width of the
    // page's font, twips.
    virtual double columnWidth() = 0;

    // A line from (x1, y1) to (x2, y2).
    virtual void line(int x1, int y1, int x2, int y2) = 0;
    // The outline of the rectangle with opposite corners (x1, y1), (x2, y2).
    virtual void rectangle(int x1, int y1, int x2, int y2) = 0;
    // The same rectangle filled black.
    virtual void filledRectangle(int x1, int y1, int x2, int y2) = 0;
    // A graph as its window draws it (grid, curves and overlays in their
    // colours, on white), scaled into the rectangle at (x, y), w x h.
    virtual void graph(const Immagine& img, int x, int y, int w, int h) = 0;
    // A drawing of the resources (an SVG, ":/pictures/..."), fitted into the
    // rectangle at (x, y), w x h, proportions kept and centred, as the
    // window shows it.
    virtual void picture(const QString& svg, int x, int y, int w, int h) = 0;

    // The first error met, as the platform describes it; empty while there
    // is none. Once there is one, drawing does nothing.
    virtual std::string error() const = 0;
};

// One copy: a document of one page.
class PrintDocument : public PrintPage {
public:
    // Ends the document: it goes to the printer as one print job. False,
    // with Errore() telling why, when it could not be printed.
    virtual bool finish() = 0;
    // Abandons the document part way: nothing of it reaches the printer.
    virtual void abandon() = 0;
};

// What a document needs of the page.
struct PageFormat {
    // The printable area the page is laid out in, twips: where the printer's
    // own is smaller, the margins narrow down to make room, and when even
    // the paper is too small the page is scaled down to fit.
    int width = 0;
    int height = 0;
    // Printed upright (portrait), whatever was chosen in the dialog.
    bool portrait = false;
};

class PrintService {
public:
    virtual ~PrintService() = default;
    // Shows the printer dialog, modal: the number of copies chosen, or
    // nothing when the user cancelled.
    virtual std::optional<int> dialog() = 0;
    // Begins a document on the printer chosen in the last dialog. A document
    // that cannot be printed reports it through its Errore().
    virtual std::unique_ptr<PrintDocument> begin(const PageFormat& formato) = 0;
};

// The desktop's printers. The dialog offers every printer of the system and
// printing to a PDF file; each copy is a document of its own, so when the
// output is a file, copy 2 and on go to files of their own beside it
// ("sheet.pdf", "sheet-2.pdf", "sheet-3.pdf").
class QtPrint : public PrintService {
public:
    // `parent` carries the dialog (the main frame); `language` the language of
    // the errors reported.
    QtPrint(Language language, QWidget* parent = nullptr);
    ~QtPrint() override;

    // Prints to this PDF file with this many copies, without a dialog
    // (tests, and a program that prints unattended).
    void printToFile(const QString& percorso, int copie);
    void setParent(QWidget* parent) { parent_ = parent; }

    std::optional<int> dialog() override;
    std::unique_ptr<PrintDocument> begin(const PageFormat& formato) override;

    // The printer of the last dialog (or of printToFile), made when first
    // needed.
    QPrinter& printer();

private:
    std::unique_ptr<QPrinter> printer_;
    QWidget* parent_;
    Language language_;
    QString file_;        // output file chosen by printToFile, else empty
    int fileCopies_ = 1;
    QString output_;      // output file of the last dialog (empty: a printer)
    int documentsBegun_ = 0;   // documents begun since the last dialog
};

// The average character width of the page's font, twips: the desktop's
// sans-serif type is sized to it. It is also the width of a Tab column, and
// the project sheet's columns need one between about 63 and 72 twips.
inline constexpr double PrintColumnWidth = 67;

}  // namespace bw
