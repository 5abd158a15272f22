/*
 * Connects the program to the desktop: screen width, other programs, help files and file dialogs.
 * A help request is turned into candidate files, the first one present is opened, and
 * HelpWithNotice wraps a viewer to report failures in a box. A file dialog gets its filters from
 * DialogFilters and, when the caller names no start, its folder from StartFolder, which builds
 * paths with PathInProgram. PrepareFileDialogsAhead queues small steps that make Qt load the
 * types, icons and fonts such a dialog uses, discarding the results themselves.
 */
#include "platform/Services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QComboBox>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QMimeDatabase>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>

#include "platform/Colours.h"
#include "platform/Unseen.h"

namespace bw {

double QtScreenService::workAreaWidthTwips() const
{
    // There may be no primary screen; the width is then 0, which callers must expect. The
    // available geometry leaves out task bars and docks.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 0;
    return double(ToTwips(screen->availableGeometry().width()));
}

bool DesktopProcessStarter::startDetached(const std::string& program)
{
    // The whole string is taken as the program's path, with an empty argument list, so it is not
    // split at spaces.
    return QProcess::startDetached(QString::fromStdString(program), {});
}

DesktopHelpService::DesktopHelpService(std::function<bool(const std::string&)> apri)
    : open_(std::move(apri))
{
    // An empty function selects the desktop's own opener; one passed in replaces it entirely.
    if (!open_)
        open_ = [](const std::string& file) {
            // fromLocalFile keeps spaces, # and % in a path from being read as URL syntax.
            return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file)));
        };
}

std::vector<std::string> ShowableHelpFiles(const std::string& path)
{
    const QFileInfo info(QString::fromStdString(path));
    // Only the last extension is dropped: "help/guide.v2.hlp" gives "help/guide.v2.html" and
    // "help/guide.v2.pdf", in that order of preference.
    const QString base = info.dir().filePath(info.completeBaseName());
    std::vector<std::string> file;
    for (const char* estensione : {".html", ".pdf"})
        file.push_back((base + QLatin1String(estensione)).toStdString());
    return file;
}

HelpService::Outcome DesktopHelpService::showHelpFile(const std::string& path)
{
    const std::vector<std::string> candidati = ShowableHelpFiles(path);
    for (const std::string& file : candidati) {
        if (!QFileInfo(QString::fromStdString(file)).isFile())
            continue;
        // The first file that exists settles the outcome: if it cannot be opened, the next
        // candidate is not tried.
        if (open_(file))
            return {Outcome::Shown, {file}};
        return {Outcome::NotOpened, {file}};
    }
    // All the names tried are returned, so that the notice can list them.
    return {Outcome::Missing, candidati};
}

HelpService::Outcome HelpWithNotice::showHelpFile(const std::string& path)
{
    const Outcome esito = viewer_.showHelpFile(path);
    if (esito.kind == Outcome::Shown)
        return esito;
    const StringTable& str = str_;
    // The newline here and the one before each file leave a blank line between the message and the
    // list.
    std::string testo = (esito.kind == Outcome::Missing ? str(601) : str(602)) + "\n";
    for (const std::string& file : esito.file)
        testo += "\n" + file;
    msg_.show(testo, str(603), Icon::Information, Buttons::OK);
    return esito;
}

// Joins the two with exactly one slash: "/opt/app//" and "\data\x.pro" give "/opt/app/data/x.pro".
// Backslashes are converted in the tail only, and an empty tail gives the folder without its
// closing slashes.
std::string PathInProgram(const std::string& folder, const std::string& tail)
{
    std::string t = tail;
    for (char& c : t)
        if (c == '\\')
            c = '/';
    if (!t.empty() && t.front() != '/')
        t.insert(t.begin(), '/');
    std::string f = folder;
    while (!f.empty() && f.back() == '/')
        f.pop_back();
    return f + t;
}

QStringList DialogFilters(const std::string& filtro)
{
    const QStringList parti = QString::fromStdString(filtro).split(QLatin1Char('|'));
    QStringList filtri;
    // Parts are taken in pairs, description then pattern, and an unpaired last part is dropped.
    // "Projects|*.pro" becomes "Projects (*.pro)"; an empty string yields no filters.
    for (int i = 0; i + 1 < parti.size(); i += 2) {
        QString descrizione = parti[i].trimmed();
        const QString schema = parti[i + 1].trimmed();
        // Qt reads the patterns from the parentheses of the description.
        if (!descrizione.contains(QLatin1Char('(')))
            descrizione += QStringLiteral(" (") + schema + QLatin1Char(')');
        filtri << descrizione;
    }
    return filtri;
}

std::string DocumentsFolder()
{
    // The folder is only named here; StartFolder creates it when needed.
    const QString documenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documenti.isEmpty())
        return {};
    return QDir(documenti).filePath(QStringLiteral("Basswright")).toStdString();
}

std::string StartFolder(const std::string& programFolder, const std::string& documents, const std::string& tail)
{
    // An empty tail, or one made only of slashes, counts as no tail. The program's folder is then
    // skipped, as it would otherwise match itself.
    bool senzaCoda = true;
    for (const char c : tail)
        senzaCoda = senzaCoda && (c == '\\' || c == '/');
    // A folder of that name shipped beside the program.
    if (!senzaCoda) {
        const std::string accanto = PathInProgram(programFolder, tail);
        if (QFileInfo(QString::fromStdString(accanto)).isDir())
            return accanto;
    }
    // The program's folder in the documents folder, made the first time.
    if (!documents.empty()) {
        const std::string nostra = senzaCoda ? documents : PathInProgram(documents, tail);
        // mkpath also succeeds when the folder already exists, so this covers later runs too.
        if (QDir().mkpath(QString::fromStdString(nostra)))
            return nostra;
    }
    // A home the user may not write: the nearest of the documents folders
    // that stands, else the home folder; never the program's folder.
    if (!documents.empty()) {
        const QFileInfo nostra(QString::fromStdString(documents));
        if (nostra.isDir())
            return documents;
        // For "/home/u/Documents/App" this tries "/home/u/Documents", one level up and no further.
        if (nostra.dir().exists())
            return nostra.dir().absolutePath().toStdString();
    }
    return QDir::homePath().toStdString();
}

namespace {

// A part of a file dialog at the size it asks for, drawn unseen.
void DrawPartUnseen(QWidget& w)
{
    // Width and height are raised separately to at least 320 by 120, so a hint of 400 by 30
    // becomes 400 by 120.
    w.resize(w.sizeHint().expandedTo(QSize(320, 120)));
    DrawUnseen(w);
}

// The views, lists, fields and buttons a file dialog is made of, one to a
// step.
std::vector<std::function<void()>> DrawDialogPartsUnseen()
{
    // Each step builds its own widgets and captures nothing, so it can run long after this
    // function has returned.
    std::vector<std::function<void()>> steps;
    steps.push_back([] {
        QStandardItemModel modello(0, 4);
        modello.setHorizontalHeaderLabels(
            {QObject::tr("Name"), QObject::tr("Size"), QObject::tr("Type"), QObject::tr("Date Modified")});
        const QString caratteri = PrintableCharacters();
        modello.appendRow({new QStandardItem(caratteri), new QStandardItem(caratteri), new QStandardItem(caratteri),
                           new QStandardItem(caratteri)});
        // Declared after its model, which it does not own, so the view is destroyed first.
        QTreeView albero;
        albero.setModel(&modello);
        DrawPartUnseen(albero);
    });
    steps.push_back([] {
        QStandardItemModel modello;
        modello.appendRow(new QStandardItem(PrintableCharacters()));
        QListView elenco;
        elenco.setModel(&modello);
        DrawPartUnseen(elenco);
    });
    steps.push_back([] {
        QComboBox scelta;
        scelta.addItem(PrintableCharacters());
        DrawPartUnseen(scelta);
        QLineEdit nome(PrintableCharacters());
        DrawPartUnseen(nome);
    });
    steps.push_back([] {
        QToolButton su;
        su.setArrowType(Qt::UpArrow);
        su.setAutoRaise(true);
        DrawPartUnseen(su);
        QPushButton apri(PrintableCharacters());
        DrawPartUnseen(apri);
    });
    return steps;
}

}  // namespace

void PrepareFileDialogsAhead()
{
    std::vector<std::function<void()>> steps;
    // The file type database, read at the first type a dialog names.
    steps.push_back([] {
        const QFileIconProvider icone;
        icone.type(QFileInfo(QCoreApplication::applicationFilePath()));
        icone.type(QFileInfo(QCoreApplication::applicationDirPath()));
    });
    // The types of the program's own files, named by their extension or
    // found in their text, and their descriptions.
    steps.push_back([] {
        QMimeDatabase tipi;
        // MatchExtension looks at the name alone, so none of these files has to exist.
        for (const char* nome : {"progetto.pro", "misura.txt", "tracciato.trc", "sovrapposto.ovl", "woofer.wdr"})
            tipi.mimeTypeForFile(QLatin1String(nome), QMimeDatabase::MatchExtension).comment();
        tipi.mimeTypeForData(QByteArrayLiteral("20\t3.52\t-12.5\r\n")).comment();
        for (const char* nome : {"text/plain", "application/octet-stream", "inode/directory"})
            tipi.mimeTypeForName(QLatin1String(nome)).comment();
    });
    // The pictures a dialog lists files, folders and places with (the
    // desktop's icon theme, the style's own pictures), a few to a step.
    using Tipo = QAbstractFileIconProvider::IconType;
    for (const auto& tipi : {std::vector<Tipo>{Tipo::Folder, Tipo::File}, {Tipo::Computer, Tipo::Drive},
                             {Tipo::Desktop, Tipo::Trashcan, Tipo::Network}})
        steps.push_back([tipi] {
            const QFileIconProvider icone;
            for (const Tipo tipo : tipi)
                icone.icon(tipo);
        });
    for (auto& step : DrawDialogPartsUnseen())
        steps.push_back(std::move(step));
    RunAheadInSteps(std::move(steps));
}

std::optional<std::string> QtFileDialogs::Apri(const DialogoFile& d)
{
    return showDialog(d, false);
}

std::optional<std::string> QtFileDialogs::Salva(const DialogoFile& d)
{
    return showDialog(d, true);
}

std::optional<std::string> QtFileDialogs::showDialog(const DialogoFile& d, bool salva)
{
    // The active window becomes the parent, so the dialog is modal to it and stays above it.
    QFileDialog dialogo(QApplication::activeWindow());
    dialogo.setAcceptMode(salva ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogo.setFileMode(salva ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filtri = DialogFilters(d.filtro);
    if (!filtri.isEmpty()) {
        dialogo.setNameFilters(filtri);
        // The filter index counts from 1: 2 selects filtri[1]. Outside the range, Qt's own choice
        // stands.
        if (d.indiceFiltro >= 1 && d.indiceFiltro <= filtri.size())
            dialogo.selectNameFilter(filtri[d.indiceFiltro - 1]);
    }
    // ".pro" and "pro" are both accepted. Qt adds the suffix to a typed name that has none.
    QString estensione = QString::fromStdString(d.estensione);
    if (estensione.startsWith(QLatin1Char('.')))
        estensione.remove(0, 1);
    dialogo.setDefaultSuffix(estensione);
    // Qt asks before overwriting unless told not to, so the option is set only when saving without
    // that question.
    if (salva && !d.chiediSovrascrittura)
        dialogo.setOption(QFileDialog::DontConfirmOverwrite);
    // A start given by the caller wins. Otherwise StartFolder runs, and may create a folder on
    // disk even if the dialog is then cancelled.
    const QString inizio =
        QString::fromStdString(d.inizio.empty() ? StartFolder(folder_, documents_, d.cartella) : d.inizio);
    const QFileInfo info(inizio);
    // The start may be a folder or a file path; for a file, the folder holding it is shown.
    dialogo.setDirectory(info.isDir() ? inizio : info.absolutePath());
    // An explicit file name comes before the one in the start path. A path that came from
    // StartFolder is never offered as a file name.
    if (!d.nomeFile.empty())
        dialogo.selectFile(QString::fromStdString(d.nomeFile));
    else if (!info.isDir() && !d.inizio.empty())
        dialogo.selectFile(info.fileName());
    // Cancelling and accepting with nothing selected look the same to the caller.
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return std::nullopt;
    return dialogo.selectedFiles().front().toStdString();
}

}  // namespace bw
