#include "platform/Services.h"

#include <QDesktopServices>
#include <QGuiApplication>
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

QString IniRegistry::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/registry.ini");
}

void IniRegistry::setDefaultValue(const std::string& key, const std::string& value)
{
    QSettings ini(path_, QSettings::IniFormat);
    QString group = QString::fromStdString(key);
    group.replace(QLatin1Char('\\'), QLatin1Char('/'));
    ini.setValue(group + QStringLiteral("/Default"), QString::fromStdString(value));
    ini.sync();
}

void DesktopHelpService::showHelpFile(const std::string& path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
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

}  // namespace bw
