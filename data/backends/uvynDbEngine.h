// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The SQL dialect: renders values given as text into literals, gives the text of the
// where-operators and wraps columns into the dialect's upper-case function.

#include "vyn_data16_export.h"
#include "uvynSql.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <array>

class VYN_DATA16_EXPORT TvynDbEngine : public QObject
{
public:
    enum TDbEngine { JET4_0 = 0, IBX6_0 = 1 };

    explicit TvynDbEngine(QObject *owner = nullptr);

    TDbEngine DbEngine() const { return m_dbEngine; }
    // Stores the dialect and assigns every text of it.
    void SetDbEngine(TDbEngine value);

    QString getOperator(int op) const;
    // A literal for INSERT / UPDATE. "ok" turns false when the value cannot be a literal of
    // the type (a number that is no number, a date that does not read as one); the text is
    // then the dialect's NULL and the caller must not run the statement.
    QString InsertValue(const QString &value, int type, bool *ok = nullptr) const;
    // The value of InsertValue's literal for a bound parameter: an invalid QVariant for NULL, a
    // number as its checked text, a date or time as the insert format writes it (whole seconds),
    // a text as it is. "ok" as for InsertValue.
    QVariant BoundValue(const QString &value, int type, bool *ok = nullptr) const;
    // A literal for a where-comparison. A value that cannot be one is written as NULL, so
    // the comparison holds for no row.
    QString WhereValue(const QString &value, int type, bool like, bool *ok = nullptr) const;
    QString UpperCaseField(const QString &field) const;
    // A column name as a statement names it: a word the Firebird dialect reserves (OFFSET,
    // VALUE, POSITION...) in double quotes and upper case, any other name unchanged.
    QString ColumnName(const QString &column) const;

    QString localeDecimalSep() const { return m_localeDecimalSep; }

    // Texts of the dialect (empty until SetDbEngine runs).
    QString Separator;
    QString Suite;
    QString TwinsInsert;
    QString TwinsWhere;
    QString SpecCharsWhere;
    QString SpecCharsTreating;
    QString LikeEscape;   // written after an escaped LIKE pattern
    QString NullForm;
    QString NullValue;
    QString DateFormatInsert;
    QString DateFormatWhere;
    QString DateFunctionWhere;
    QString TimeFormatInsert;
    QString TimeFormatWhere;
    QString DecimalSep;
    QString UpperCaseFunction;

private:
    enum class Use { Insert, Where };
    QString quoted(const QString &value, const QString &twins) const;
    QString number(const QString &value, bool decimal, bool *ok) const;
    QString temporal(const QString &value, int type, Use use, bool *ok) const;
    bool insertPattern(int type) const;   // whether a date or time of the type has an insert format
    QString likePattern(const QString &value) const;

    TDbEngine m_dbEngine = JET4_0;
    QString m_localeDecimalSep;
    std::array<QString, 12> m_operators;
};
