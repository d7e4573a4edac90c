// SPDX-License-Identifier: GPL-3.0-or-later
// Texts of number and date cells, shared by the readers.
#include "Readers.h"

#include "Convert.h"

#include <QDateTime>

#include <cmath>

namespace vyn::workbook::detail {

QString numberText(double value)
{
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    return vyn::rtl::FloatToStr(value);
}

// Serials a sheet can hold: day 0 up to the last day of 9999.
constexpr double kLastSerial = 2958466.0;

QString serialDateText(double serial, bool date1904, bool hasDate, bool hasTime)
{
    if (!(serial >= 0.0 && serial < kLastSerial))   // also NaN
        return QString();
    qint64 days = qint64(std::floor(serial));
    qint64 seconds = std::llround((serial - double(days)) * 86400.0);
    if (seconds >= 86400) {
        ++days;
        seconds -= 86400;
    }
    QDate date;
    if (date1904)
        date = QDate(1904, 1, 1).addDays(days);
    else
        // Day 60 is the 29th of February 1900 that never was; earlier days shift by one.
        date = QDate(1899, 12, 30).addDays(days < 61 ? days + 1 : days);
    const QTime time = QTime(0, 0).addSecs(int(seconds));
    if (hasDate && hasTime)
        return date.toString(QStringLiteral("yyyy-MM-dd")) + u' ' + time.toString(QStringLiteral("HH:mm:ss"));
    if (hasTime)
        return time.toString(QStringLiteral("HH:mm:ss"));
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

}   // namespace vyn::workbook::detail
