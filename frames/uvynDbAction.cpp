// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynDbAction.h"

#include "Convert.h"
#include "Regional.h"
#include "SqlLiteral.h"
#include "uvynDbTable.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynSystemLog.h"
#include "WholeMatch.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

// Turns a map of column values into the text of one SQL statement and hands it to the registry
// action "MOD_SQL". An action's Action goes through uruchom, which takes the table and connection
// names out of the map and calls Insert, Update or Delete with what is left. Insert and Update
// walk the columns described in MTabel, render each value with preapare, then pass it through
// literal, and delete the entries they have written. Entries still in the map afterwards are
// logged. Select forwards its parameters to another action instead.
const QString TvynDbAction::TwinsInsert = QStringLiteral("'");
const QString TvynDbAction::Suite = QStringLiteral("'");
const QString TvynDbAction::DecimalSep = QStringLiteral(".");
// Read once, when the library's statics are initialised, so a later change of the regional
// settings does not reach the FT_FLOAT branch of preapare.
const QString TvynDbAction::sysDecimalSep = QString(vyn::rtl::regionalSettings().decimalSeparator);
const QString TvynDbAction::DateFormatInsert = QStringLiteral("mm'/'dd'/'yyyy");
const QString TvynDbAction::TimeFormatInsert = QStringLiteral("hh':'nn':'ss");
const QString TvynDbAction::NullForm = QStringLiteral("NULL");

namespace {

const QString kTable = QStringLiteral("TABLE");
const QString kConnectName = QStringLiteral("CONNECT_NAME");
const QString kWarunek = QStringLiteral("WARUNEK");
const QString kTyp = QStringLiteral("TYP");
const QString kDefault = QStringLiteral("DEFAULT");
const QString kGenerator = QStringLiteral("GENERATOR");
const QString kReq = QStringLiteral("REQ");
const QString kAutoincrement = QStringLiteral("AUTOINCREMENT");
const QString kBrakPolaczenia = QStringLiteral("0");

// The whole text must be one literal with its inner quotes doubled: 'it''s' matches, while 'it's'
// does not, because the single inner quote would end the literal early.
bool tekstCytowany(const QString &t)
{
    static const QRegularExpression wzor = vyn::rtl::wholeTextPattern(QStringLiteral("'([^']|'')*'"));
    return wzor.match(t).hasMatch();
}

// Digits without blanks or the regional thousands separator.
QString bezOdstepow(const QString &value)
{
    QString t = value;
    t.remove(u' ');
    t.remove(vyn::rtl::regionalSettings().thousandSeparator);
    return t;
}

// The forms a yes/no column takes as they are.
bool wartoscLogiczna(const QString &value)
{
    static const QStringList formy{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("-1"),
                                   QStringLiteral("TRUE"), QStringLiteral("FALSE")};
    return formy.contains(value, Qt::CaseInsensitive);
}

// A default of the table metadata: trusted text, written as it stands when its type is not one
// that `preapare` renders.
QString domyslna(const QString &value, const QString &type)
{
    return TvynDbAction::renderuje(type) ? TvynDbAction::preapare(value, type) : value;
}

// An empty result means "not null, go on rendering"; preapare tests for exactly that.
QString pusteLubNull(const QString &value)
{
    return value.isEmpty() || value == TvynDbAction::NullForm ? TvynDbAction::NullForm : QString();
}

// A date or time read in the regional format and written with the format; an unreadable value
// becomes a text literal.
QString dataCzas(const QString &value, const QString &format, bool tylkoData)
{
    if (format.isEmpty())
        return TvynDbAction::tekst(value);
    bool ok = false;
    QDateTime chwila;
    if (tylkoData)
        chwila = QDateTime(vyn::rtl::StrToDate(value, &ok), QTime(0, 0));
    else
        chwila = vyn::rtl::StrToDateTime(value, &ok);
    // StrToDate and StrToDateTime report failure through ok, so chwila must not be formatted
    // before this test.
    if (!ok)
        return TvynDbAction::tekst(value);
    return TvynDbAction::Suite + vyn::rtl::FormatDateTime(format, chwila) + TvynDbAction::Suite;
}

// Runs "MOD_SQL" with the statement; its integer result (0 when it gave none).
int modSql(TvynInterface *registry, const QString &sql, const QString &connection)
{
    TvynParametry p;
    p.Ins(QStringLiteral("SQL_TEXT"), sql);
    p.Ins(kConnectName, connection);
    bool ok = false;
    const int wynik = registry->Exe(QStringLiteral("MOD_SQL"), &p).toInt(&ok);
    // A result that is no integer becomes 0, which callers cannot tell from a 0 that MOD_SQL
    // itself returned.
    return ok ? wynik : 0;
}

// Gives null both for an unknown name and for a view, since vynJakoTabela accepts plain tables
// only; both cases are logged here, so callers just return.
TvynDbTable *opisTabeli(TvynInterface *registry, const QString &table)
{
    TvynDbTable *opis = vynJakoTabela(MTabel->get(table));
    if (!opis)
        registry->Log->Error(QStringLiteral("Nie znaleziono opisu tabeli ") + table);
    return opis;
}

// Call this after the column loop, when the written columns are gone from the map. Only names are
// logged, not values, and the statement still runs. In Insert an entry holding an empty variant
// also remains and is logged.
void zapiszNadmiarowe(TvynInterface *registry, TvynMap<QVariant> *values)
{
    for (const auto &wpis : *values)
        registry->Log->Debug(QStringLiteral("Nadmiarowy lub błędny parametr ") + wpis.first);
}

// Cuts the final ", " and adds one blank (an empty list stays empty before the blank).
QString zakonczListe(QString lista)
{
    // Every item was added with a trailing ", ", so two characters go: "A, B, " becomes "A, B ".
    lista.chop(2);
    return lista + u' ';
}

// The key of an auto-increment column from its generator; 0 when none came.
int wygenerujKlucz(TvynInterface *registry, const QString &table, const QString &generator, const QString &connection)
{
    TvynParametry p;
    p.Ins(kTable, table);
    p.Ins(kGenerator, generator);
    p.Ins(kConnectName, connection);
    bool ok = false;
    const int klucz = registry->Exe(QStringLiteral("DB_WYGENERUJ_ID"), &p).toInt(&ok);
    // Zero and negative keys count as failure too, so Insert can test for klucz <= 0 alone.
    return ok && klucz > 0 ? klucz : 0;
}

}   // namespace

QString TvynDbAction::tekst(const QString &value)
{
    return vyn::rtl::sqlQuoted(value, Suite, TwinsInsert);
}

// Second gate after preapare: text that already is a literal passes unchanged, anything else is
// quoted as a whole. So 12.5 and 'abc' stay as they are, and abc becomes 'abc'. Keywords are
// compared in upper case but returned in the caller's spelling.
QString TvynDbAction::literal(const QString &prepared)
{
    const QString slowo = prepared.toUpper();
    if (vyn::rtl::isSqlNumber(prepared) || tekstCytowany(prepared) || slowo == NullForm || slowo == u"TRUE"
        || slowo == u"FALSE")
        return prepared;
    return tekst(prepared);
}

// Exact, case-sensitive match. Keep the list in step with the branches of preapare: domyslna uses
// it to choose between rendering a default and writing it as it stands, so a type listed here
// without a branch there would get its defaults quoted as text.
bool TvynDbAction::renderuje(const QString &type)
{
    static const QStringList typy{QStringLiteral("FT_STR"),  QStringLiteral("FT_INT"),  QStringLiteral("FT_FLOAT"),
                                  QStringLiteral("FT_DATE"), QStringLiteral("FT_TIME"), QStringLiteral("FT_DATETIME"),
                                  QStringLiteral("FT_BOOL")};
    return typy.contains(type);
}

// Works by elimination: text and numbers return first, then booleans and unknown types, so the
// code below the FT_BOOL test deals with the three date and time types only.
QString TvynDbAction::preapare(const QString &value, const QString &type)
{
    if (type == u"FT_STR")
        return tekst(value);
    if (type == u"FT_INT") {
        const QString t = bezOdstepow(value);
        // "1 234" gives 1234 and "12a" gives '12a'. An empty text stays empty here instead of
        // turning into NULL.
        return t.isEmpty() || vyn::rtl::isSqlInteger(t) ? t : tekst(t);
    }
    if (type == u"FT_FLOAT") {
        // Thousands separators must go before the decimal separator is replaced. With "." for
        // thousands and "," for decimals, "1.234,5" becomes "1234,5" and then "1234.5"; in the
        // reverse order both dots would be removed and the value would be 12345.
        QString t = bezOdstepow(value);
        if (sysDecimalSep != DecimalSep)
            t.replace(sysDecimalSep, DecimalSep);
        return t.isEmpty() || vyn::rtl::isSqlNumber(t) ? t : tekst(t);
    }
    const bool data = type == u"FT_DATE";
    const bool czas = type == u"FT_TIME";
    if (!data && !czas && type != u"FT_DATETIME")
        return type == u"FT_BOOL" && wartoscLogiczna(value) ? value : tekst(value);
    QString pusty = pusteLubNull(value);
    if (!pusty.isEmpty())
        return pusty;
    if (data) {
        // Today's date is written in the regional format first because dataCzas reads its input in
        // that format.
        const QString dzien = value == u"TODAY" ? vyn::rtl::DateToStr(QDate::currentDate()) : value;
        return dataCzas(dzien, DateFormatInsert, true);
    }
    if (czas)
        return dataCzas(value, TimeFormatInsert, false);
    const QString format = DateFormatInsert.isEmpty() || TimeFormatInsert.isEmpty()
        ? QString()
        : DateFormatInsert + u' ' + TimeFormatInsert;
    return dataCzas(value, format, false);
}

// The table's metadata drives the loop, so only described columns reach the statement. An early
// negative return happens before any SQL is sent, but the columns handled up to then are already
// gone from the caller's map.
int TvynDbAction::Insert(TvynInterface *registry, const QString &table, TvynMap<QVariant> *values,
                         const QString &connection)
{
    if (!registry || !values)
        return -1;
    TvynDbTable *opis = opisTabeli(registry, table);
    if (!opis)
        return -1;
    QString kolumny;
    QString wartosci;
    int klucz = 0;
    // Names and values grow together through this one helper, which keeps both lists the same
    // length and in the same order.
    const auto dopisz = [&](const QString &pole, const QString &wartosc) {
        kolumny += pole + QStringLiteral(", ");
        wartosci += wartosc + QStringLiteral(", ");
    };
    for (auto &[nazwa, pole] : opis->pola) {
        const QString typ = pole.getParam(kTyp);
        if (values->Exs(nazwa)) {
            // Exs has just placed the map's cursor on this entry and Val() reads from there, so no
            // other lookup in values may come between the two.
            const QVariant wartosc = values->Val();
            // An empty variant leaves the column out of the statement; an empty text is a value
            // and goes on to the check below.
            if (vyn::rtl::VarIsEmpty(wartosc))
                continue;
            const QString t = vyn::rtl::VarToStr(wartosc);
            if (t.isEmpty() && pole.hasAttr(kReq))
                return -2;
            dopisz(nazwa, literal(preapare(t, typ)));
            values->Del(nazwa);
        } else if (pole.hasAttr(kReq)) {
            // Generation is tried before the default, so a required auto-increment column ignores
            // its DEFAULT. It runs only when the caller gave no value for the column; otherwise
            // klucz stays 0.
            if (pole.hasAttr(kAutoincrement)) {
                klucz = wygenerujKlucz(registry, table, pole.getParam(kGenerator), connection);
                if (klucz <= 0) {
                    registry->Log->Error(QStringLiteral("Nie wygenerowano klucza ") + nazwa + QStringLiteral(" tabeli ")
                                         + table);
                    return -3;
                }
                dopisz(nazwa, preapare(QString::number(klucz), typ));
            } else if (pole.parametry.Exs(kDefault)) {
                // Val() reads the DEFAULT entry that Exs found in the condition above.
                dopisz(nazwa, domyslna(pole.parametry.Val(), typ));
            } else {
                return -1;
            }
        }
    }
    zapiszNadmiarowe(registry, values);
    const QString sql = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" ( ") + zakonczListe(kolumny)
        + QStringLiteral(" ) VALUES ( ") + zakonczListe(wartosci) + QStringLiteral(" )");
    const int wynik = modSql(registry, sql, connection);
    // Only a result of exactly 1 is success, and then 0 is a valid return meaning that no key was
    // generated. MOD_SQL giving -4 returns -4, while 0 or 2 returns -1, so a failure cannot be
    // taken for a key.
    if (wynik == 1)
        return klucz;
    return wynik < 0 ? wynik : -1;
}

int TvynDbAction::Update(TvynInterface *registry, const QString &table, TvynMap<QVariant> *values,
                         const QString &connection)
{
    if (!registry || !values)
        return -1;
    const QString warunek = vyn::rtl::VarToStr(values->Val(kWarunek));
    // Removed before the loop so that the condition is not reported as a surplus parameter.
    values->Del(kWarunek);
    TvynDbTable *opis = opisTabeli(registry, table);
    if (!opis)
        return -1;
    QString ustaw;
    // Columns the caller did not name are left out of SET and keep their stored values.
    for (auto &[nazwa, pole] : opis->pola) {
        if (!values->Exs(nazwa))
            continue;
        const QString t = vyn::rtl::VarToStr(values->Val());
        const QString typ = pole.getParam(kTyp);
        const bool maDomyslna = pole.parametry.Exs(kDefault);
        if (t.isEmpty() && pole.hasAttr(kReq) && !maDomyslna)
            return -2;
        // An empty text asks for the column's default: with DEFAULT "0" on an FT_INT column the
        // item becomes "NAME=0". A non-empty text goes through preapare and literal as in Insert.
        const QString kolumna = t.isEmpty() ? domyslna(pole.getParam(kDefault), typ) : literal(preapare(t, typ));
        ustaw += nazwa + u'=' + kolumna + QStringLiteral(", ");
        values->Del(nazwa);
    }
    zapiszNadmiarowe(registry, values);
    const QString sql = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + zakonczListe(ustaw)
        + QStringLiteral(" WHERE ") + warunek;
    return modSql(registry, sql, connection);
}

// Does not look the table up in MTabel, so the table needs no description; entries other than the
// condition are ignored and stay in the map.
int TvynDbAction::Delete(TvynInterface *registry, const QString &table, TvynMap<QVariant> *values,
                         const QString &connection)
{
    if (!registry || !values)
        return -1;
    const QString sql =
        QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE ") + vyn::rtl::VarToStr(values->Val(kWarunek));
    return modSql(registry, sql, connection);
}

namespace {

using Operacja = int (*)(TvynInterface *, const QString &, TvynMap<QVariant> *, const QString &);

// Takes "TABLE" and "CONNECT_NAME" out of p and runs the operation on the rest.
QVariant uruchom(TvynInterface *registry, TvynParametry *p, Operacja operacja)
{
    if (!p->Exs(kTable)) {
        registry->Log->Error(QStringLiteral("Brak nazwy tabeli"));
        return -1;
    }
    const QString tabela = vyn::rtl::VarToStr(p->Val());
    // Table and connection names leave the map here, since Insert and Update would otherwise treat
    // them as column entries and log them as surplus.
    p->Del(kTable);
    QString polaczenie = kBrakPolaczenia;
    if (p->Exs(kConnectName)) {
        polaczenie = vyn::rtl::VarToStr(p->Val());
        p->Del(kConnectName);
    }
    return operacja(registry, tabela, p, polaczenie);
}

}   // namespace

TvynDbInsert::TvynDbInsert() : TvynAction(QStringLiteral("TvynDbInsert"))
{}

QVariant TvynDbInsert::Action(TvynParametry *p)
{
    return uruchom(getIF(), p, &TvynDbAction::Insert);
}

TvynDbUpdate::TvynDbUpdate() : TvynAction(QStringLiteral("TvynDbUpdate"))
{}

QVariant TvynDbUpdate::Action(TvynParametry *p)
{
    return uruchom(getIF(), p, &TvynDbAction::Update);
}

TvynDbDelete::TvynDbDelete() : TvynAction(QStringLiteral("DB_DELETE"))
{}

QVariant TvynDbDelete::Action(TvynParametry *p)
{
    return uruchom(getIF(), p, &TvynDbAction::Delete);
}

TvynDbSelect::TvynDbSelect() : TvynAction(QStringLiteral("DB_SELECT"))
{}

// The same map goes on to SEL_RECORD_IBC, so anything that action puts in it is there for the
// caller; a result that is no integer becomes 0.
QVariant TvynDbSelect::Action(TvynParametry *p)
{
    bool ok = false;
    const int wynik = getIF()->Exe(QStringLiteral("SEL_RECORD_IBC"), p).toInt(&ok);
    return ok ? wynik : 0;
}

TvynPreapareDbValue::TvynPreapareDbValue() : TvynAction(QStringLiteral("PREAPARE_DB_VALUE"))
{}

QVariant TvynPreapareDbValue::Action(TvynParametry *p)
{
    // The answer travels back in the caller's own map, and the returned 1 says nothing about
    // whether the value could be read as its type.
    p->Ins(QStringLiteral("_DB_VALUE"),
           TvynDbAction::preapare(vyn::rtl::VarToStr(p->Val(QStringLiteral("VALUE"))),
                                  vyn::rtl::VarToStr(p->Val(QStringLiteral("TYPE")))));
    return 1;
}
