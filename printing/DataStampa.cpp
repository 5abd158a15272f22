#include "printing/DataStampa.h"

namespace bw {

namespace {

// The locale's long time format (hours, minutes and seconds) without its
// time zone, which a printed time stamp does not carry.
QString FormatoOra(const QLocale& locale)
{
    const QString lungo = locale.timeFormat(QLocale::LongFormat);
    QString formato;
    bool virgolette = false;
    for (QChar c : lungo) {
        if (c == QLatin1Char('\''))
            virgolette = !virgolette;
        if (!virgolette && c == QLatin1Char('t'))
            continue;
        formato += c;
    }
    return formato.trimmed();
}

}  // namespace

std::string TestoData(const QDate& data, const QLocale& locale)
{
    return locale.toString(data, QLocale::ShortFormat).toStdString();
}

std::string TestoDataOra(const QDateTime& quando, const QLocale& locale)
{
    std::string testo = TestoData(quando.date(), locale);
    const QTime ora = quando.time();
    if (ora.hour() != 0 || ora.minute() != 0 || ora.second() != 0)
        testo += " " + locale.toString(ora, FormatoOra(locale)).toStdString();
    return testo;
}

}  // namespace bw
