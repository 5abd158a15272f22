#include "platform/Services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include "platform/Colours.h"

namespace bw {

double QtScreenService::workAreaWidthTwips() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 0;
    return double(ToTwips(screen->availableGeometry().width()));
}

bool DesktopProcessStarter::startDetached(const std::string& program)
{
    return QProcess::startDetached(QString::fromStdString(program), {});
}

DesktopHelpService::DesktopHelpService(std::function<bool(const std::string&)> apri)
    : apri_(std::move(apri))
{
    if (!apri_)
        apri_ = [](const std::string& file) {
            return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file)));
        };
}

std::vector<std::string> FileGuidaMostrabili(const std::string& path)
{
    const QFileInfo info(QString::fromStdString(path));
    const QString base = info.dir().filePath(info.completeBaseName());
    std::vector<std::string> file;
    for (const char* estensione : {".html", ".pdf"})
        file.push_back((base + QLatin1String(estensione)).toStdString());
    return file;
}

HelpService::Esito DesktopHelpService::showHelpFile(const std::string& path)
{
    const std::vector<std::string> candidati = FileGuidaMostrabili(path);
    for (const std::string& file : candidati) {
        if (!QFileInfo(QString::fromStdString(file)).isFile())
            continue;
        if (apri_(file))
            return {Esito::Mostrata, {file}};
        return {Esito::NonAperta, {file}};
    }
    return {Esito::Mancante, candidati};
}

HelpService::Esito HelpWithNotice::showHelpFile(const std::string& path)
{
    const Esito esito = viewer_.showHelpFile(path);
    if (esito.tipo == Esito::Mostrata)
        return esito;
    const StringTable& str = str_;
    std::string testo = (esito.tipo == Esito::Mancante ? str(601) : str(602)) + "\n";
    for (const std::string& file : esito.file)
        testo += "\n" + file;
    msg_.show(testo, str(603), Icon::Information, Buttons::OK);
    return esito;
}

std::string PercorsoNelProgramma(const std::string& folder, const std::string& tail)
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

QStringList FiltriDialogo(const std::string& filtro)
{
    const QStringList parti = QString::fromStdString(filtro).split(QLatin1Char('|'));
    QStringList filtri;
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
    const QString documenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documenti.isEmpty())
        return {};
    return QDir(documenti).filePath(QStringLiteral("Basswright")).toStdString();
}

std::string StartFolder(const std::string& programFolder, const std::string& documents, const std::string& tail)
{
    const std::string accanto = PercorsoNelProgramma(programFolder, tail);
    bool senzaCoda = true;
    for (const char c : tail)
        senzaCoda = senzaCoda && (c == '\\' || c == '/');
    if (senzaCoda || documents.empty() || QFileInfo(QString::fromStdString(accanto)).isDir())
        return accanto;
    const std::string nostra = PercorsoNelProgramma(documents, tail);
    if (QDir().mkpath(QString::fromStdString(nostra)))
        return nostra;
    if (QFileInfo(QString::fromStdString(documents)).isDir())
        return documents;
    return programFolder;
}

std::optional<std::string> QtFileDialogs::Apri(const DialogoFile& d)
{
    return mostra(d, false);
}

std::optional<std::string> QtFileDialogs::Salva(const DialogoFile& d)
{
    return mostra(d, true);
}

std::optional<std::string> QtFileDialogs::mostra(const DialogoFile& d, bool salva)
{
    QFileDialog dialogo(QApplication::activeWindow());
    dialogo.setAcceptMode(salva ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogo.setFileMode(salva ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filtri = FiltriDialogo(d.filtro);
    if (!filtri.isEmpty()) {
        dialogo.setNameFilters(filtri);
        if (d.indiceFiltro >= 1 && d.indiceFiltro <= filtri.size())
            dialogo.selectNameFilter(filtri[d.indiceFiltro - 1]);
    }
    QString estensione = QString::fromStdString(d.estensione);
    if (estensione.startsWith(QLatin1Char('.')))
        estensione.remove(0, 1);
    dialogo.setDefaultSuffix(estensione);
    if (salva && !d.chiediSovrascrittura)
        dialogo.setOption(QFileDialog::DontConfirmOverwrite);
    const QString inizio =
        QString::fromStdString(d.inizio.empty() ? StartFolder(folder_, documents_, d.cartella) : d.inizio);
    const QFileInfo info(inizio);
    dialogo.setDirectory(info.isDir() ? inizio : info.absolutePath());
    if (!d.nomeFile.empty())
        dialogo.selectFile(QString::fromStdString(d.nomeFile));
    else if (!info.isDir() && !d.inizio.empty())
        dialogo.selectFile(info.fileName());
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return std::nullopt;
    return dialogo.selectedFiles().front().toStdString();
}

}  // namespace bw
