#include "platform/Print.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSvgRenderer>
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/Picture.h"

namespace bw {

namespace {

// Lines and frames: about 0.14 mm, thin but sure on any printer.
constexpr double LinePenWidth = 8;
// The curves and grid of a pasted graph.
constexpr double GraphPenWidth = 10;

QString Translated(Language language, const char* english, const char* italian)
{
    return QString::fromUtf8(language == Language::Italian ? italian : english);
}

// A document composed in full before the printer sees any of it: every
// drawing call is checked and kept, and only Fine() opens the printer and
// plays the page onto it. A document abandoned part way has sent nothing.
class QtDocument : public PrintDocument {
public:
    QtDocument(QPrinter& printer, const PageFormat& formato, Language language)
        : printer_(printer), language_(language)
    {
        setUp(formato);
    }

    void text(int x, int y, const std::string& testo) override
    {
        if (!errore_.empty())
            return;
        const QPointF punto(px(x), px(y) + ascesa_);
        QString t = QString::fromStdString(testo);
        operazioni_.push_back([this, punto, t](QPainter& p) {
            p.setFont(font_);
            p.setPen(Qt::black);
            p.drawText(punto, t);
        });
    }

    double textWidth(const std::string& testo) override
    {
        return QFontMetricsF(font_, &printer_).horizontalAdvance(QString::fromStdString(testo)) /
               scala_;
    }

    double columnWidth() override
    {
        return QFontMetricsF(font_, &printer_).averageCharWidth() / scala_;
    }

    void line(int x1, int y1, int x2, int y2) override
    {
        if (!errore_.empty())
            return;
        const QLineF linea(px(x1), px(y1), px(x2), px(y2));
        operazioni_.push_back([this, linea](QPainter& p) {
            p.setPen(penna());
            p.drawLine(linea);
        });
    }

    void rectangle(int x1, int y1, int x2, int y2) override
    {
        if (!errore_.empty())
            return;
        const QRectF r = rettangolo(x1, y1, x2, y2);
        operazioni_.push_back([this, r](QPainter& p) {
            p.setPen(penna());
            p.setBrush(Qt::NoBrush);
            p.drawRect(r);
        });
    }

    void filledRectangle(int x1, int y1, int x2, int y2) override
    {
        if (!errore_.empty())
            return;
        const QRectF r = rettangolo(x1, y1, x2, y2);
        operazioni_.push_back([r](QPainter& p) { p.fillRect(r, Qt::black); });
    }

    void graph(const Immagine& img, int x, int y, int w, int h) override
    {
        if (!errore_.empty())
            return;
        const QRectF r(px(x), px(y), px(w), px(h));
        const double spessore = std::max(1.0, GraphPenWidth * scala_);
        operazioni_.push_back(
            [&img, r, spessore](QPainter& p) { PaintPicture(p, img, r, spessore); });
    }

    void picture(const QString& svg, int x, int y, int w, int h) override
    {
        if (!errore_.empty())
            return;
        auto renderer = std::make_shared<QSvgRenderer>(svg);
        if (!renderer->isValid()) {
            errore_ = Translated(language_, "The picture %1 could not be read.",
                               "Impossibile leggere l'immagine %1.")
                          .arg(svg)
                          .toStdString();
            return;
        }
        // Fitted as the window shows it: proportions kept, centred.
        const QRectF area(px(x), px(y), px(w), px(h));
        QSizeF misura = renderer->defaultSize();
        if (misura.isEmpty())
            misura = area.size();
        misura.scale(area.size(), Qt::KeepAspectRatio);
        const QRectF r(area.left() + (area.width() - misura.width()) / 2,
                       area.top() + (area.height() - misura.height()) / 2, misura.width(),
                       misura.height());
        operazioni_.push_back([renderer, r](QPainter& p) {
            p.save();
            p.setRenderHint(QPainter::Antialiasing);
            renderer->render(&p, r);
            p.restore();
        });
    }

    std::string error() const override { return errore_; }

    bool finish() override
    {
        if (!errore_.empty())
            return false;
        QPainter p;
        if (!p.begin(&printer_)) {
            errore_ = Unprintable();
            return false;
        }
        for (const auto& op : operazioni_)
            op(p);
        operazioni_.clear();
        if (!p.end() || printer_.printerState() == QPrinter::Error) {
            errore_ = Unprintable();
            return false;
        }
        return true;
    }

    void abandon() override
    {
        // Nothing has gone to the printer: the page is dropped.
        operazioni_.clear();
    }

private:
    // The printer settings the page needs, then the scale and the font.
    void setUp(const PageFormat& formato)
    {
        // Each copy is a document of its own, printed once.
        printer_.setCopyCount(1);
        QPageLayout layout = printer_.pageLayout();
        if (formato.portrait)
            layout.setOrientation(QPageLayout::Portrait);
        layout.setUnits(QPageLayout::Point);
        // Narrow the margins where the printable area is smaller than the
        // page's layout, down to what the printer can print.
        const QRectF carta = layout.fullRect(QPageLayout::Point);
        const QMarginsF minimi = layout.minimumMargins();
        QMarginsF m = layout.margins();
        const double serveX = formato.width / 20.0, serveY = formato.height / 20.0;  // points
        if (carta.width() - m.left() - m.right() < serveX) {
            const double margine = std::max(0.0, (carta.width() - serveX) / 2);
            m.setLeft(std::max(minimi.left(), std::min(m.left(), margine)));
            m.setRight(std::max(minimi.right(), std::min(m.right(), margine)));
        }
        if (carta.height() - m.top() - m.bottom() < serveY) {
            const double margine = std::max(0.0, (carta.height() - serveY) / 2);
            m.setTop(std::max(minimi.top(), std::min(m.top(), margine)));
            m.setBottom(std::max(minimi.bottom(), std::min(m.bottom(), margine)));
        }
        layout.setMargins(m);
        printer_.setPageLayout(layout);

        // Twips to the printer's pixels; a page that still does not fit is
        // scaled down whole rather than cut.
        const double risoluzione = printer_.resolution();
        scala_ = risoluzione / 1440.0;
        const QRectF area = printer_.pageRect(QPrinter::DevicePixel);
        if (formato.width > 0 && formato.height > 0 && area.width() > 0 && area.height() > 0) {
            const double fattore = std::min({1.0, area.width() / (formato.width * scala_),
                                             area.height() / (formato.height * scala_)});
            scala_ *= fattore;
        }

        // The desktop's sans-serif type, sized to the column width.
        font_ = QGuiApplication::font();
        font_.setStyleHint(QFont::SansSerif);
        font_.setPointSizeF(10);
        const double media = QFontMetricsF(font_, &printer_).averageCharWidth();
        if (media > 0)
            font_.setPointSizeF(10 * PrintColumnWidth * scala_ / media);
        // Letters one by one, without ligatures, so that the texts of the
        // page read back as typed ("Baffle", not a glyph for "ffl"): a
        // letter spacing other than zero, however small, turns them off.
        font_.setLetterSpacing(QFont::AbsoluteSpacing, 1.0 / 64);
        ascesa_ = QFontMetricsF(font_, &printer_).ascent();
    }

    double px(int twips) const { return twips * scala_; }
    QRectF rettangolo(int x1, int y1, int x2, int y2) const
    {
        return QRectF(QPointF(px(x1), px(y1)), QPointF(px(x2), px(y2))).normalized();
    }
    QPen penna() const
    {
        QPen pen(Qt::black, std::max(1.0, LinePenWidth * scala_));
        pen.setCapStyle(Qt::SquareCap);
        return pen;
    }
    std::string Unprintable() const
    {
        if (printer_.outputFormat() == QPrinter::PdfFormat)
            return Translated(language_, "The file %1 could not be written.",
                            "Impossibile scrivere il file %1.")
                .arg(printer_.outputFileName())
                .toStdString();
        return Translated(language_, "The printer %1 did not take the document.",
                        "La stampante %1 non ha accettato il documento.")
            .arg(printer_.printerName())
            .toStdString();
    }

    QPrinter& printer_;
    Language language_;
    double scala_ = 1;  // printer pixels per twip
    QFont font_;
    double ascesa_ = 0;  // the font's ascent, printer pixels
    std::vector<std::function<void(QPainter&)>> operazioni_;
    std::string errore_;
};

}  // namespace

QtPrint::QtPrint(Language language, QWidget* parent) : parent_(parent), language_(language) {}

QtPrint::~QtPrint() = default;

QPrinter& QtPrint::printer()
{
    // Made at the first printout, not at start-up: a printer loads the
    // desktop's printing system, which the frame does not need to appear.
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void QtPrint::printToFile(const QString& percorso, int copie)
{
    file_ = percorso;
    fileCopies_ = copie;
}

std::optional<int> QtPrint::dialog()
{
    documentsBegun_ = 0;
    if (!file_.isEmpty()) {
        printer().setOutputFormat(QPrinter::PdfFormat);
        printer().setOutputFileName(file_);
        output_ = file_;
        return fileCopies_;
    }
    QPrintDialog dialogo(&printer(), parent_);
    // Only the printer and the number of copies matter: the page is one.
    dialogo.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dialogo.exec() != QDialog::Accepted)
        return std::nullopt;
    output_ = printer_->outputFormat() == QPrinter::PdfFormat ? printer_->outputFileName() : QString();
    return printer_->copyCount();
}

std::unique_ptr<PrintDocument> QtPrint::begin(const PageFormat& formato)
{
    ++documentsBegun_;
    if (!output_.isEmpty()) {
        QString nome = output_;
        if (documentsBegun_ > 1) {
            const QFileInfo info(output_);
            const QString suffisso = info.suffix().isEmpty() ? QString() : "." + info.suffix();
            nome = info.path() + "/" + info.completeBaseName() + "-" + QString::number(documentsBegun_) +
                   suffisso;
        }
        printer().setOutputFileName(nome);
    }
    return std::make_unique<QtDocument>(printer(), formato, language_);
}

}  // namespace bw
