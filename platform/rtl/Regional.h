// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's regional settings and the Delphi-compatible number and date formatting
// built on them. The settings are fixed to what a Polish Windows installation gives,
// whatever the locale of the machine: decimal ",", thousands U+00A0 (no-break space),
// date "yyyy-MM-dd", time "hh:nn:ss", currency "zł".

#include "vynrtl_export.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <array>

class QDate;
class QDateTime;

namespace vyn::rtl {

struct RegionalSettings
{
    QChar decimalSeparator;
    QChar thousandSeparator;
    QChar dateSeparator;
    QChar timeSeparator;
    QString shortDateFormat;   // tokens of FormatDateTime
    QString longDateFormat;
    QString shortTimeFormat;
    QString longTimeFormat;
    QString timeAMString;
    QString timePMString;
    QString currencyString;
    int currencyFormat = 0;   // Windows positive-currency layout 0..3 ("1 zł" is 3)
    int negCurrFormat = 0;    // Windows negative-currency layout 0..15 ("-1 zł" is 8)
    int currencyDecimals = 2;
    int twoDigitYearCenturyWindow = 50;
    QStringList shortMonthNames;   // January first
    QStringList longMonthNames;
    QStringList shortDayNames;   // Sunday first
    QStringList longDayNames;
};

// The one process-wide settings object (read-only; copy it to format with other separators).
VYNRTL_EXPORT const RegionalSettings &regionalSettings();

enum class FloatFormat { General, Exponent, Fixed, Number, Currency };

// FloatToStrF: General gives the shortest form with `precision` significant digits (scientific
// below 1E-4 or beyond `precision` integer digits, `digits` = minimum exponent digits);
// Exponent "d,dddE+dd"; Fixed and Number (with thousands) `digits` decimals; Currency as Windows lays it out.
VYNRTL_EXPORT QString FloatToStrF(double value, FloatFormat format, int precision, int digits,
                                  const RegionalSettings &settings = regionalSettings());

// FormatFloat: digit placeholders "0" and "#", "." decimal point, "," thousands, "E+0"/"E-0"
// exponent, quoted literals, up to three sections "positive;negative;zero". Values are taken at
// 15 significant digits and rounded half away from zero.
VYNRTL_EXPORT QString FormatFloat(const QString &format, double value,
                                  const RegionalSettings &settings = regionalSettings());

// A FormatFloat format read once, for a format that lays out many numbers: text(value) is
// FormatFloat(format, value) without splitting and reading the format again for each number.
class VYNRTL_EXPORT NumberFormat
{
public:
    // What one section asks for: placeholders before and after the point, forced digits, separators.
    struct Layout
    {
        int integerPlaceholders = 0;
        int decimalPlaceholders = 0;
        int minIntegerDigits = 0;
        int minDecimals = 0;
        bool thousands = false;
        bool scientific = false;
        bool plain = false;   // placeholders and thousands marks, then at most a point and decimals only
    };

    NumberFormat() = default;
    explicit NumberFormat(const QString &format);
    const QString &format() const { return m_format; }
    QString text(double value, const RegionalSettings &settings = regionalSettings()) const;

private:
    struct Section
    {
        qsizetype start = 0;
        qsizetype size = 0;
        Layout layout;
    };
    QStringView section(int index) const;

    QString m_format;
    std::array<Section, 3> m_sections{};   // "positive;negative;zero", later ones ignored
    int m_count = 0;
};

// FormatDateTime: y yy yyyy, m mm mmm mmmm (minutes right after an hour token), d dd ddd dddd
// ddddd dddddd, h hh, n nn, s ss, z zzz, t tt, c, am/pm a/p ampm, "/" and ":" as the regional
// separators, quoted literals. An empty format means "c". An invalid date-time gives "".
VYNRTL_EXPORT QString FormatDateTime(const QString &format, const QDateTime &value,
                                     const RegionalSettings &settings = regionalSettings());
VYNRTL_EXPORT QString FormatDateTime(const QString &format, const QDate &value,
                                     const RegionalSettings &settings = regionalSettings());

}   // namespace vyn::rtl
