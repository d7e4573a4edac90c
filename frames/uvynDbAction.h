// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Database actions over the table metadata (MTabel): INSERT with generated keys, required columns and
// defaults, UPDATE and DELETE with the caller's condition, all run by name through "MOD_SQL" on the
// connection named by "CONNECT_NAME"; and `preapare`, which turns a value's text into an SQL literal
// by the column's type code.
//
// Actions (the main program registers them):
//     "DB_DELETE"          TvynDbDelete        TABLE, CONNECT_NAME, WARUNEK -> result of the statement
//     "DB_SELECT"          TvynDbSelect        as "SEL_RECORD_IBC": TABLE, ID, CONNECT_NAME
//     "PREAPARE_DB_VALUE"  TvynPreapareDbValue TYPE, VALUE -> "_DB_VALUE"
//     TvynDbInsert, TvynDbUpdate               TABLE, CONNECT_NAME, the column values (and WARUNEK)
// Without "CONNECT_NAME" the connection name is "0". Results: positive success, negative failure.
// A generated key comes from the action "DB_WYGENERUJ_ID" (TABLE, GENERATOR, CONNECT_NAME -> the key).

#include "uvynAction.h"
#include "uvynMap.h"
#include "vynframes16_export.h"

#include <QString>
#include <QVariant>

class TvynInterface;

class VYNFRAMES16_EXPORT TvynDbAction
{
public:
    TvynDbAction() = delete;

    static const QString TwinsInsert;        // "'": doubled inside a text literal
    static const QString Suite;              // "'": around text, date and time literals
    static const QString DecimalSep;         // "."
    static const QString sysDecimalSep;      // the regional decimal separator
    static const QString DateFormatInsert;   // "mm'/'dd'/'yyyy"
    static const QString TimeFormatInsert;   // "hh':'nn':'ss"
    static const QString NullForm;           // "NULL"

    // The SQL literal of the value for a column of that type code:
    //   FT_STR       quoted, quotes doubled
    //   FT_INT       blanks removed; FT_FLOAT also the regional decimal separator made "."
    //                (a text that is then no number becomes a quoted text literal)
    //   FT_DATE, FT_TIME, FT_DATETIME   NULL for "" and "NULL"; "TODAY" is today; read in the regional
    //                format and written 'mm/dd/yyyy', 'hh:nn:ss', 'mm/dd/yyyy hh:nn:ss'
    //                (an unreadable value becomes a quoted text literal, which the server refuses)
    //   FT_BOOL      0, 1, -1, TRUE, FALSE (any letter case) unchanged; anything else quoted
    //   anything else, "" included      a quoted text literal: nothing reaches SQL unchecked
    static QString preapare(const QString &value, const QString &type);
    // Whether `preapare` renders values of the type by their kind (the types listed above).
    static bool renderuje(const QString &type);
    // The value as a quoted text literal.
    static QString tekst(const QString &value);
    // The prepared text when it is a literal (a number, a quoted text, NULL, TRUE, FALSE); otherwise
    // the text as a quoted text literal. Values from outside pass through this before reaching SQL.
    static QString literal(const QString &prepared);

    // Insert and Update write a caller's value only as a literal (`literal` over `preapare`); a default of
    // the metadata is written as `preapare` makes it for the types it renders, otherwise as it stands.
    // The generated key (0 when the table generates none); -1 a required column has no value, key or
    // default (or the table is not described); -2 a required column has the empty value; -3 no key
    // could be generated; the negative result of "MOD_SQL" when the statement failed. Removes the
    // columns it writes from the values.
    static int Insert(TvynInterface *registry, const QString &table, TvynMap<QVariant> *values,
                      const QString &connection);
    // "WARUNEK" is the condition. The result of "MOD_SQL"; -2 a required column without default has the
    // empty value; -1 the table is not described.
    static int Update(TvynInterface *registry, const QString &table, TvynMap<QVariant> *values,
                      const QString &connection);
    // DELETE FROM table WHERE the text of "WARUNEK"; the result of "MOD_SQL".
    static int Delete(TvynInterface *registry, const QString &table, TvynMap<QVariant> *values,
                      const QString &connection);
};

class VYNFRAMES16_EXPORT TvynDbInsert : public TvynAction
{
public:
    TvynDbInsert();
    QVariant Action(TvynParametry *p) override;
};

class VYNFRAMES16_EXPORT TvynDbUpdate : public TvynAction
{
public:
    TvynDbUpdate();
    QVariant Action(TvynParametry *p) override;
};

class VYNFRAMES16_EXPORT TvynDbDelete : public TvynAction
{
public:
    TvynDbDelete();
    QVariant Action(TvynParametry *p) override;
};

class VYNFRAMES16_EXPORT TvynDbSelect : public TvynAction
{
public:
    TvynDbSelect();
    QVariant Action(TvynParametry *p) override;
};

class VYNFRAMES16_EXPORT TvynPreapareDbValue : public TvynAction
{
public:
    TvynPreapareDbValue();
    QVariant Action(TvynParametry *p) override;
};
