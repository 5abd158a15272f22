/*
 * Chooses between two string tables embedded as Qt resources by the system's language, and keeps
 * Qt's own Italian translator installed for one object's lifetime.
 */
#include "platform/StringTables.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace bw {

Language SystemLanguage()
{
    return QLocale::system().language() == QLocale::Italian ? Language::Italian
                                                            : Language::English;
}

StringTable LoadTable(Language language)
{
    QFile file(language == Language::Italian ? QStringLiteral(":/strings/it.txt")
                                          : QStringLiteral(":/strings/en.txt"));
    StringTable table;
    // A resource that cannot be opened gives an unparsed table, with no error to the caller.
    if (file.open(QIODevice::ReadOnly))
        table.parse(file.readAll().toStdString());
    return table;
}

QtTranslations::QtTranslations(Language language)
{
    if (language != Language::Italian || !QCoreApplication::instance())
        return;
    auto traduttore = std::make_unique<QTranslator>();
    // Kept only if both load and install succeed.
    if (traduttore->load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(traduttore.get()))
        translator_ = std::move(traduttore);
}

QtTranslations::~QtTranslations()
{
    // Removed before the member frees it; skipped once the application is gone.
    if (translator_ && QCoreApplication::instance())
        QCoreApplication::removeTranslator(translator_.get());
}

}  // namespace bw
