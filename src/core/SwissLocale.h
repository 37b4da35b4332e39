#pragma once
// The program's one locale choice, made before the application object exists.

#include <QByteArray>
#include <QLocale>
#include <QtGlobal>

namespace lp {

// Dates and month names in Swiss German wherever Qt formats them: calendars through the default
// locale, and views that format with the system locale (the file dialog's date column) through
// LC_TIME, which Qt reads once, when the application starts. Numbers never depend on the locale.
inline void useSwissGermanLocale() {
    qputenv("LC_TIME", QByteArray("de_CH.UTF-8"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Switzerland));
}

} // namespace lp
