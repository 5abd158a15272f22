#include <QAbstractButton>
#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>
#include <set>

#include "platform/QtMessageService.h"
#include "platform/StringTables.h"
#include "tests/support/Copione.h"

namespace bw {
namespace {

std::set<int> ids(const StringTable& t)
{
    std::set<int> out;
    for (const auto& [id, text] : t.all())
        out.insert(id);
    return out;
}

TEST(StringTable, ParsesIdsTextsAndEscapes)
{
    StringTable t;
    EXPECT_EQ(t.parse("# comment\n108\tError\r\n183\tThe data can not be stored. \n"
                      "467\t\\\\Project\n500\ttwo\\nlines\nbad line\nx1\tno id\n"),
              4u);
    EXPECT_EQ(t(108), "Error");
    EXPECT_EQ(t(183), "The data can not be stored. ");  // trailing blank kept
    EXPECT_EQ(t(467), "\\Project");
    EXPECT_EQ(t(500), "two\nlines");
    EXPECT_EQ(t(999), "");
}

TEST(StringTable, BothLanguagesHoldTheSameIdsInRange)
{
    const StringTable en = LoadTable(Language::English);
    const StringTable it = LoadTable(Language::Italian);
    ASSERT_GT(en.all().size(), 300u);
    EXPECT_EQ(ids(en), ids(it));
    // 101 to 510 the program's texts; from 601 those of the desktop layer
    // it runs on (the help viewer's messages); from 700 the reasons a file,
    // a value or a save is refused for, from 800 the quantities a transducer
    // data file's lines hold, which those reasons name.
    for (const auto& [id, text] : en.all()) {
        EXPECT_TRUE((id >= 101 && id <= 510) || (id >= 601 && id <= 823)) << id;
        EXPECT_FALSE(text.empty()) << id;
    }
    EXPECT_EQ(en(404), "&Exit");
    EXPECT_EQ(it(108), "Errore");
}

// Texts of the Italian table that must read exactly so: the Dimensions
// page's captions and the File menu's print command, as the project sheet
// printout and the sheet show them.
TEST(StringTable, ItalianTextsOfTheDimensionsPageAndPrintCommand)
{
    const StringTable en = LoadTable(Language::English);
    const StringTable it = LoadTable(Language::Italian);
    struct Caso {
        int id;
        const char *inglese, *italiano;
    };
    const Caso casi[] = {
        {393, "Depth", "Spess. trasduttore"},
        {395, "Magnet Depth", "Spess. Magnete"},
        {397, "Thickness", "Bordo"},
        {398, "Voice Coil Diameter", "Diam. Bobina"},
        {421, "P&rint Project", "&Stampa Progetto"},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(en(c.id), c.inglese) << c.id;
        EXPECT_EQ(it(c.id), c.italiano) << c.id;
    }
}

// Every text the program looks up (written str(N) in the sources, or
// Motivo(N ...) for a reason) exists in both tables.
TEST(StringTable, EveryIdTheProgramUsesExists)
{
    const StringTable en = LoadTable(Language::English);
    const StringTable it = LoadTable(Language::Italian);
    const QRegularExpression lookup(
        QStringLiteral("\\bstr\\(\\s*(\\d+)\\s*\\)|\\bMotivo(?:::Voce)?\\(\\s*(\\d+)\\b"));
    int found = 0;
    for (const char* folder : {"model", "sheet", "app", "graphs", "tools", "printing", "platform"}) {
        QDirIterator files(QStringLiteral(BW_SOURCE_DIR "/") + QLatin1String(folder),
                           {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile f(files.next());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(f.readAll());
            for (auto m = lookup.globalMatch(text); m.hasNext();) {
                const QRegularExpressionMatch trovato = m.next();
                const int id = (trovato.hasCaptured(1) ? trovato.captured(1) : trovato.captured(2)).toInt();
                ++found;
                EXPECT_TRUE(en.has(id)) << f.fileName().toStdString() << ": English lacks " << id;
                EXPECT_TRUE(it.has(id)) << f.fileName().toStdString() << ": Italian lacks " << id;
            }
        }
    }
    EXPECT_GT(found, 10);
}

// Qt's own texts speak the program's language while a program runs: the
// buttons of a real message box (read while it is up, then No pressed), the
// file dialog's labels, the print dialog's title. An English program after
// an Italian one finds Qt in English again.
TEST(QtTranslations, QtsOwnTextsFollowTheProgramsLanguage)
{
    struct Caso {
        Language lingua;
        const char *si, *no, *annulla, *cercaIn, *stampa;
    };
    const Caso casi[] = {
        {Language::Italian, "Sì", "No", "Annulla", "Cerca in:", "Stampa"},
        {Language::English, "Yes", "No", "Cancel", "Look in:", "Print"},
    };
    auto senzaAcceleratore = [](QString t) { return t.remove(QLatin1Char('&')).toStdString(); };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.stampa);
        test::Fixture fx(c.lingua);
        EXPECT_EQ(fx.p().qtTranslations.installed(), c.lingua == Language::Italian);

        std::map<QMessageBox::StandardButton, std::string> pulsanti;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            for (auto b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
                if (QAbstractButton* x = box->button(b))
                    pulsanti[b] = senzaAcceleratore(x->text());
            box->button(QMessageBox::No)->click();
        });
        QtMessageService qt;
        EXPECT_EQ(qt.show(fx.p().str(108), fx.p().str(108), Icon::Question, Buttons::YesNoCancel), Answer::No);
        EXPECT_EQ(pulsanti[QMessageBox::Yes], c.si);
        EXPECT_EQ(pulsanti[QMessageBox::No], c.no);
        EXPECT_EQ(pulsanti[QMessageBox::Cancel], c.annulla);

        QFileDialog dialogo;
        dialogo.setOption(QFileDialog::DontUseNativeDialog);
        EXPECT_EQ(dialogo.labelText(QFileDialog::LookIn).toStdString(), c.cercaIn);
        EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print").toStdString(), c.stampa);
    }
}

}  // namespace
}  // namespace bw
