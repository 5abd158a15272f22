#pragma once
// Dates and times on the printed pages, as the desktop writes them: the
// short date of the locale, and for a time stamp a blank and the time with
// its seconds (the date alone at exactly midnight).

#include <QDateTime>
#include <QLocale>
#include <string>

namespace bw {

std::string TestoData(const QDate& data, const QLocale& locale = QLocale::system());
std::string TestoDataOra(const QDateTime& quando, const QLocale& locale = QLocale::system());

}  // namespace bw
