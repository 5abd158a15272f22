#include "platform/StringTables.h"

#include <QFile>
#include <QLocale>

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

}  // namespace bw
