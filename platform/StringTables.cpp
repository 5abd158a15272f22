#include "platform/StringTables.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace bw {

Lingua LinguaDiSistema()
{
    return QLocale::system().language() == QLocale::Italian ? Lingua::Italiano
                                                            : Lingua::Inglese;
}

StringTable CaricaTabella(Lingua lingua)
{
    QFile file(lingua == Lingua::Italiano ? QStringLiteral(":/strings/it.txt")
                                          : QStringLiteral(":/strings/en.txt"));
    StringTable table;
    if (file.open(QIODevice::ReadOnly))
        table.parse(file.readAll().toStdString());
    return table;
}

TraduzioniQt::TraduzioniQt(Lingua lingua)
{
    if (lingua != Lingua::Italiano || !QCoreApplication::instance())
        return;
    auto traduttore = std::make_unique<QTranslator>();
    if (traduttore->load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(traduttore.get()))
        translator_ = std::move(traduttore);
}

TraduzioniQt::~TraduzioniQt()
{
    if (translator_ && QCoreApplication::instance())
        QCoreApplication::removeTranslator(translator_.get());
}

}  // namespace bw
