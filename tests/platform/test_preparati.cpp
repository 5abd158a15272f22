// What the program makes ready while it waits for the builder (the boxes'
// pictures, fonts and glyphs, the file dialog's file types and pictures)
// changes nothing the builder sees: a box or dialog after it is the one he
// would have had without it, and nothing of it is shown or stays behind.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <vector>

#include "platform/QtMessageService.h"
#include "platform/Services.h"

namespace bw {
namespace {

// Every window that appears on the screen, however briefly.
class Apparse : public QObject {
public:
    std::vector<QString> finestre;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow() && !w->testAttribute(Qt::WA_DontShowOnScreen))
                finestre.push_back(QString::fromLatin1(w->metaObject()->className()));
        return false;
    }
};

// Runs a preparation to its end, checking that no window it makes appears
// (not even for a moment), and at the end that none stays.
void Prepara(const std::function<void()>& avvia)
{
    const QWidgetList primaLista = QApplication::topLevelWidgets();
    const std::set<QWidget*> prima(primaLista.begin(), primaLista.end());
    Apparse apparse;
    qApp->installEventFilter(&apparse);
    avvia();
    for (int giro = 0; giro < 200; ++giro) {
        QCoreApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!prima.count(w)) {
                EXPECT_FALSE(w->isVisible()) << "turn " << giro << ": a " << w->metaObject()->className();
            }
    }
    qApp->removeEventFilter(&apparse);
    for (const QString& finestra : apparse.finestre)
        ADD_FAILURE() << "shown: a " << finestra.toStdString();
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_TRUE(prima.count(w)) << "left behind: a " << w->metaObject()->className();
}

// What a box showed: picture, texts, buttons, the default and escape
// buttons, its size.
struct Box {
    QImage icona;
    QString titolo, testo;
    QMessageBox::StandardButtons pulsanti;
    QMessageBox::StandardButton predefinito = QMessageBox::NoButton, fuga = QMessageBox::NoButton;
    QSize misura;
    bool visto = false;
};

Box Leggi(QMessageBox& box)
{
    Box b;
    b.icona = box.iconPixmap().toImage();
    b.titolo = box.windowTitle();
    b.testo = box.text();
    b.pulsanti = box.standardButtons();
    b.predefinito = box.standardButton(box.defaultButton());
    b.fuga = box.standardButton(box.escapeButton());
    b.misura = box.size();
    b.visto = true;
    return b;
}

Box MostraEChiudi(QtMessageService& qt, const std::string& testo, Icon icon, Buttons buttons)
{
    Box visto;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            visto = Leggi(*box);
            if (QAbstractButton* b = box->escapeButton())
                b->click();
            else
                box->buttons().front()->click();
        }
    });
    timer.start();
    qt.show(testo, "Basswright", icon, buttons);
    return visto;
}

TEST(Preparati, ABoxAfterThePreparationIsTheBoxWithoutIt)
{
    Prepara(PrepareMessageBoxesAhead);

    struct Caso {
        Icon icon;
        QMessageBox::Icon tipo;
        Buttons buttons;
        QMessageBox::StandardButtons pulsanti;
        QMessageBox::StandardButton predefinito;  // the one the box sets, else none
        QMessageBox::StandardButton fuga;         // the one the box sets, else none
    };
    const auto Ok = QMessageBox::Ok, Yes = QMessageBox::Yes, No = QMessageBox::No, Cancel = QMessageBox::Cancel,
               Nessuno = QMessageBox::NoButton;
    const Caso casi[] = {
        {Icon::Question, QMessageBox::Question, Buttons::YesNo, Yes | No, Yes, Nessuno},
        {Icon::Information, QMessageBox::Information, Buttons::OK, Ok, Nessuno, Ok},
        {Icon::Exclamation, QMessageBox::Warning, Buttons::YesNoCancel, Yes | No | Cancel, Yes, Cancel},
        {Icon::Critical, QMessageBox::Critical, Buttons::OK, Ok, Nessuno, Ok},
        {Icon::None, QMessageBox::NoIcon, Buttons::YesNo, Yes | No, Yes, Nessuno},
    };
    const std::string testo = "The recommended box is a closed box of 23.4 l, Qtc 0.707.\nDesign it?";
    QtMessageService qt;
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.icon) << ", buttons " << int(c.buttons));
        const Box visto = MostraEChiudi(qt, testo, c.icon, c.buttons);
        ASSERT_TRUE(visto.visto);

        // The same box made plainly, the desktop's picture looked up now.
        QMessageBox riferimento(c.tipo, QStringLiteral("Basswright"), QString::fromStdString(testo), c.pulsanti);
        if (c.predefinito != Nessuno)
            riferimento.setDefaultButton(c.predefinito);
        if (c.fuga != Nessuno)
            riferimento.setEscapeButton(c.fuga);
        riferimento.setAttribute(Qt::WA_DontShowOnScreen);
        riferimento.show();
        const Box atteso = Leggi(riferimento);
        riferimento.hide();

        EXPECT_EQ(visto.titolo, atteso.titolo);
        EXPECT_EQ(visto.testo, atteso.testo);
        EXPECT_EQ(visto.pulsanti, c.pulsanti);
        EXPECT_EQ(visto.predefinito, atteso.predefinito);
        EXPECT_EQ(visto.fuga, atteso.fuga);
        EXPECT_EQ(visto.misura, atteso.misura);
        ASSERT_EQ(visto.icona.isNull(), c.tipo == QMessageBox::NoIcon);
        EXPECT_TRUE(visto.icona == atteso.icona.convertToFormat(visto.icona.format()));
    }
    // The pictures go with the program: no window of them is left.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
}

// What a file dialog showed: its folder, filters, the chosen filter, the
// file named, the kind and the extension it adds.
struct Dialogo {
    QString cartella, filtro, suffisso;
    QStringList filtri, scelti;
    QFileDialog::AcceptMode modo = QFileDialog::AcceptOpen;
    bool visto = false;
    bool operator==(const Dialogo&) const = default;
};

Dialogo Vedi(QtFileDialogs& dialoghi, const DialogoFile& d, bool salva)
{
    Dialogo visto;
    QTimer guarda;
    guarda.setInterval(5);
    QObject::connect(&guarda, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialogo = qobject_cast<QFileDialog*>(w); dialogo && dialogo->isVisible()) {
                visto = {dialogo->directory().absolutePath(), dialogo->selectedNameFilter(), dialogo->defaultSuffix(),
                         dialogo->nameFilters(), dialogo->selectedFiles(), dialogo->acceptMode(), true};
                dialogo->reject();
            }
    });
    guarda.start();
    const std::optional<std::string> scelto = salva ? dialoghi.Salva(d) : dialoghi.Apri(d);
    EXPECT_FALSE(scelto.has_value());
    return visto;
}

TEST(Preparati, AFileDialogAfterThePreparationIsTheDialogWithoutIt)
{
    // The dialogs keep their settings in a configuration folder of the test.
    QTemporaryDir casa;
    ASSERT_TRUE(casa.isValid());
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    const bool conConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", casa.filePath(QStringLiteral(".config")).toUtf8());

    QTemporaryDir programma;
    ASSERT_TRUE(programma.isValid());
    const QString progetti = programma.filePath(QStringLiteral("Project"));
    ASSERT_TRUE(QDir().mkpath(progetti));
    for (const char* nome : {"woofer.pro", "misura.txt"}) {
        QFile f(progetti + QLatin1Char('/') + QLatin1String(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    QtFileDialogs dialoghi(programma.path().toStdString(), casa.filePath(QStringLiteral("Basswright")).toStdString());
    DialogoFile d;
    d.filtro = "Basswright Project (*.pro)|*.pro|Text (*.txt)|*.txt";
    d.indiceFiltro = 2;
    d.estensione = ".pro";
    d.cartella = "\\Project";
    d.nomeFile = "woofer.pro";

    const Dialogo apriPrima = Vedi(dialoghi, d, false);
    const Dialogo salvaPrima = Vedi(dialoghi, d, true);
    Prepara(PrepareFileDialogsAhead);
    const Dialogo apri = Vedi(dialoghi, d, false);
    const Dialogo salva = Vedi(dialoghi, d, true);

    ASSERT_TRUE(apri.visto);
    EXPECT_EQ(apri.cartella, progetti);
    EXPECT_EQ(apri.filtri, QStringList({QStringLiteral("Basswright Project (*.pro)"), QStringLiteral("Text (*.txt)")}));
    EXPECT_EQ(apri.filtro, QStringLiteral("Text (*.txt)"));
    EXPECT_EQ(apri.scelti, QStringList(progetti + QStringLiteral("/woofer.pro")));
    EXPECT_EQ(apri.suffisso, QStringLiteral("pro"));
    EXPECT_EQ(apri.modo, QFileDialog::AcceptOpen);
    EXPECT_EQ(salva.modo, QFileDialog::AcceptSave);
    EXPECT_TRUE(apri == apriPrima);
    EXPECT_TRUE(salva == salvaPrima);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();

    if (conConfig)
        qputenv("XDG_CONFIG_HOME", config);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace bw
