// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Delphi-compatible conversions between texts, numbers, dates and variants, under the
// program's regional settings (Regional.h: decimal ",", date "yyyy-MM-dd", time "hh:nn:ss").
// The Try forms report failure, the Def forms return the default, none of them throws.

#include "Regional.h"
#include "vynrtl_export.h"

#include <QString>
#include <QVariant>

class QDate;
class QDateTime;
class QTime;

namespace vyn::rtl {

// Removes leading and trailing characters with code 32 or less.
VYNRTL_EXPORT QString Trim(const QString &text);
VYNRTL_EXPORT QString TrimLeft(const QString &text);
VYNRTL_EXPORT QString TrimRight(const QString &text);

// Text of a variant: unassigned and null give "", doubles FloatToStr, dates DateToStr,
// times TimeToStr, date-times DateTimeToStr, booleans "True"/"False".
VYNRTL_EXPORT QString VarToStr(const QVariant &value);
VYNRTL_EXPORT QString VarToStr(const QVariant &value, const RegionalSettings &settings);

// The variant that means NULL, and the tests for unassigned / null.
VYNRTL_EXPORT QVariant NullVariant();
VYNRTL_EXPORT bool VarIsNull(const QVariant &value);
VYNRTL_EXPORT bool VarIsEmpty(const QVariant &value);

// Integers as Delphi's StrToInt: optional blanks before a sign, decimal or "$"/"0x" hex.
VYNRTL_EXPORT int StrToIntDef(const QString &text, int def);
VYNRTL_EXPORT bool TryStrToInt(const QString &text, int &value);
VYNRTL_EXPORT qint64 StrToInt64Def(const QString &text, qint64 def);
VYNRTL_EXPORT bool TryStrToInt64(const QString &text, qint64 &value);
VYNRTL_EXPORT QString IntToStr(qint64 value);

// FloatToStr: general format, 15 significant digits ("2,5", "1E-5", "1E20").
VYNRTL_EXPORT QString FloatToStr(double value);
VYNRTL_EXPORT QString FloatToStr(double value, const RegionalSettings &settings);

// Amounts as Delphi's Currency: rounded to 4 decimal places first.
VYNRTL_EXPORT QString CurrToStr(double value, const RegionalSettings &settings = regionalSettings());
VYNRTL_EXPORT QString CurrToStrF(double value, FloatFormat format, int digits,
                                 const RegionalSettings &settings = regionalSettings());

// Text to number: optional blanks, sign, digits with the regional decimal separator (no thousands
// separators), optional exponent "E[+-]n". "2,5" is 2.5; "2.5" is refused under Polish settings.
VYNRTL_EXPORT bool TryStrToFloat(const QString &text, double &value,
                                 const RegionalSettings &settings = regionalSettings());
VYNRTL_EXPORT double StrToFloatDef(const QString &text, double def,
                                   const RegionalSettings &settings = regionalSettings());
// 0 when the text is not a number; *ok tells.
VYNRTL_EXPORT double StrToFloat(const QString &text, bool *ok = nullptr,
                                const RegionalSettings &settings = regionalSettings());

// Dates and times as text in the short date and long time formats; DateTimeToStr leaves out
// a midnight time.
VYNRTL_EXPORT QString DateToStr(const QDate &date, const RegionalSettings &settings = regionalSettings());
VYNRTL_EXPORT QString TimeToStr(const QTime &time, const RegionalSettings &settings = regionalSettings());
VYNRTL_EXPORT QString DateTimeToStr(const QDateTime &dateTime, const RegionalSettings &settings = regionalSettings());

// Text to date: numbers in the order of the short date format, separated by the date separator;
// two numbers mean the current year, a two-digit year falls in the century window. Time: h:n[:s[,z]]
// with optional AM/PM. StrToDateTime takes a date, a date and a time, or a time alone (day 0).
VYNRTL_EXPORT bool TryStrToDate(const QString &text, QDate &value,
                                const RegionalSettings &settings = regionalSettings());
VYNRTL_EXPORT bool TryStrToTime(const QString &text, QTime &value,
                                const RegionalSettings &settings = regionalSettings());
VYNRTL_EXPORT bool TryStrToDateTime(const QString &text, QDateTime &value,
                                    const RegionalSettings &settings = regionalSettings());
VYNRTL_EXPORT QDate StrToDateDef(const QString &text, const QDate &def,
                                 const RegionalSettings &settings = regionalSettings());
VYNRTL_EXPORT QTime StrToTimeDef(const QString &text, const QTime &def,
                                 const RegionalSettings &settings = regionalSettings());
VYNRTL_EXPORT QDateTime StrToDateTimeDef(const QString &text, const QDateTime &def,
                                         const RegionalSettings &settings = regionalSettings());
// Invalid values when the text is not a date / time; *ok tells.
VYNRTL_EXPORT QDate StrToDate(const QString &text, bool *ok = nullptr,
                              const RegionalSettings &settings = regionalSettings());
VYNRTL_EXPORT QTime StrToTime(const QString &text, bool *ok = nullptr,
                              const RegionalSettings &settings = regionalSettings());
VYNRTL_EXPORT QDateTime StrToDateTime(const QString &text, bool *ok = nullptr,
                                      const RegionalSettings &settings = regionalSettings());

// Delphi's TDateTime: days since 1899-12-30, the fraction being the time of day (for days before
// that date the fraction still counts forward: -1.25 is 1899-12-29 06:00). Wall-clock values,
// no time zone; millisecond precision. An invalid date-time gives 0.
VYNRTL_EXPORT double toTDateTime(const QDateTime &value);
VYNRTL_EXPORT QDateTime fromTDateTime(double value);
VYNRTL_EXPORT int toDayNumber(const QDate &date);
VYNRTL_EXPORT QDate fromDayNumber(int dayNumber);

}   // namespace vyn::rtl
