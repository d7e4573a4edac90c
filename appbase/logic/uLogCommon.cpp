// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogCommon.h"

#include "uLogCommonRekordy.h"

#include "Convert.h"
#include "Paths.h"
#include "Regional.h"
#include "Shell.h"
#include "uAppConst.h"
#include "uAppInterface.h"
#include "uvynTable.h"
#include "uvynVersion.h"

#include <QDir>
#include <QFileInfo>
#include <QTabWidget>
#include <limits>

namespace vyn::logcommon {

namespace {

// Turns an identifier into the number under which AppIF files tables and views. Without AppIF or
// its IConst the result is -1, so callers need just one test, n < 0, to cover both an
// uninitialised application and an unusable number.
int numerCommon(const QString &identyfikator)
{
    return AppIF && AppIF->IConst ? AppIF->IConst(identyfikator) : -1;
}

}   // namespace

TvynTable *tabelaWgNazwy(const QString &identyfikator)
{
    const int n = numerCommon(identyfikator);
    // The order of the tests matters: a null AppIF has already produced -1, so n >= 0 has to come
    // first to keep AppIF from being dereferenced.
    return n >= 0 && AppIF->Tables.Exs(n) ? AppIF->Tables.Val(n) : nullptr;
}

TvynTable *tabela(ident::Name identyfikator)
{
    return tabelaWgNazwy(QString::fromLatin1(identyfikator.text));
}

// A view registered under the number wins; otherwise the table with the same identifier serves as
// the view. Lookups that only read can therefore name either kind.
TvynView *widok(ident::Name identyfikator)
{
    const QString nazwa = QString::fromLatin1(identyfikator.text);
    const int n = numerCommon(nazwa);
    // Stops here because the next line dereferences AppIF, which may be null when the number is
    // negative.
    if (n < 0)
        return nullptr;
    if (AppIF->Views.Exs(n))
        return AppIF->Views.Val(n);
    return tabelaWgNazwy(nazwa);
}

TvynDbWhereConditions warunek(vynSqlGlobal::vynWhereOperators op, const QString &wartosc)
{
    return TvynDbWhereConditions(op, wartosc, QString(), false, false);
}

// Builds the WHERE text for a set of column = value pairs. The view itself renders the conditions,
// so pass the same view that will run the query, as kluczGdzie does.
QString rowne(const TvynView &widok, std::initializer_list<std::pair<QString, QString>> warunki)
{
    TvynConditions c;
    for (const auto &[kolumna, wartosc] : warunki)
        c.emplace(kolumna, warunek(vynSqlGlobal::woEqual, wartosc));
    return widok.MakeWhere(&c, QString());
}

}   // namespace vyn::logcommon

using namespace vyn::logcommon;

namespace {

QString stala(const char *nazwa)
{
    return AppIF && AppIF->AppConst ? AppIF->AppConst->Const(QString::fromLatin1(nazwa)) : QString();
}

// A field of the row with that key; "" when nothing is read.
QString poleWgKlucza(vyn::ident::Name identyfikator, const char *pole, const QString &klucz)
{
    TvynTable *t = tabela(identyfikator);
    QString wynik;
    // Zero rows and a negative failure code both end in "", so a caller cannot tell a missing row
    // from a failed read.
    if (!t || t->SelectFieldPk(wynik, QString::fromLatin1(pole), klucz) <= 0)
        return QString();
    return wynik;
}

// The key of the first row meeting the equalities: 0 none, negative on failure.
int kluczGdzie(vyn::ident::Name identyfikator, std::initializer_list<std::pair<QString, QString>> warunki)
{
    TvynView *v = widok(identyfikator);
    // A missing table or view gives -1, the same sign as a failed read, which keeps 0 free to mean
    // that no row matched.
    return v ? v->SelectPkValue(rowne(*v, warunki)) : -1;
}

// Asks the server for an expression by passing it where a field name normally goes, with an empty
// condition, then parses the returned text. A missing table, an empty read and text that does not
// parse all give an invalid QDateTime, so callers should check isValid().
QDateTime wyrazenieSerwera(const char *wyrazenie, bool samaData)
{
    TvynTable *t = tabela("MI_SSS");
    QString tekst;
    if (!t || t->SelectFieldWhere(tekst, QString::fromLatin1(wyrazenie), QString()) <= 0)
        return QDateTime();
    if (samaData) {
        QDate data;
        return vyn::rtl::TryStrToDate(tekst, data) ? QDateTime(data, QTime(0, 0)) : QDateTime();
    }
    QDateTime chwila;
    return vyn::rtl::TryStrToDateTime(tekst, chwila) ? chwila : QDateTime();
}

const QString kBrakFunkcji = QStringLiteral("Wywołano nieistniejącą funkcję LogCommon::");

void brakFunkcji(const char *nazwa)
{
    if (AppIF)
        AppIF->Kom(kBrakFunkcji + QString::fromLatin1(nazwa) + QStringLiteral("!"), 0);
}

QDateTime poczatekDnia(const QDate &d)
{
    return QDateTime(d, QTime(0, 0));
}

// The last millisecond of the day, so a range closed with it includes the whole day and stops
// before 00:00 of the next.
QDateTime koniecDnia(const QDate &d)
{
    return QDateTime(d, QTime(23, 59, 59, 999));
}

QDate poniedzialek(const QDate &d)
{
    // Qt numbers Monday 1 to Sunday 7. A Wednesday moves by 1 - 3 = -2 days, a Sunday by 1 - 7 =
    // -6, so Sunday closes the week and does not open the next one.
    return d.addDays(1 - d.dayOfWeek());
}

QDate pierwszyMiesiaca(const QDate &d, int wstecz)
{
    // Goes to day 1 before stepping back, so no month is too short for the day. 15 January with
    // wstecz 2 gives 1 November of the previous year.
    return QDate(d.year(), d.month(), 1).addMonths(-wstecz);
}

QDate ostatniMiesiaca(const QDate &d)
{
    return QDate(d.year(), d.month(), d.daysInMonth());
}

}   // namespace

QString LogCommon::KodStawkiVat(const QString &id)
{
    return poleWgKlucza("MI_SVT", "KOD", id);
}

QString LogCommon::KodJm(const QString &id)
{
    return poleWgKlucza("MI_JM", "SYMBOL", id);
}

int LogCommon::Jm(const QString &kod)
{
    return kluczGdzie("MI_JM", {{QStringLiteral("KOD"), kod}});
}

int LogCommon::JmSystemowa(const QString &kod)
{
    return Jm(kod);
}

int LogCommon::BazowaJm(const QString &produktId)
{
    // The result is the key of the matching MI_PRD2JM row, the one that ties the product to its
    // base unit.
    return kluczGdzie("MI_PRD2JM",
                      {{QStringLiteral("FK_PRD"), produktId}, {QStringLiteral("BAZOWA"), QStringLiteral("1")}});
}

int LogCommon::TkrDomyslny()
{
    return kluczGdzie("MI_TKR", {{QStringLiteral("DOMYSLNY"), QStringLiteral("1")}});
}

bool LogCommon::PierwszyRaport(int rejestrId)
{
    TvynTable *t = tabela("MI_RKB");
    return t && t->RecordCount(rowne(*t, {{QStringLiteral("FK_RBN"), QString::number(rejestrId)}})) == 0;
}

bool LogCommon::CzyPowiazany(const QString &identyfikator, const QString &kolumna, const QString &wartosc)
{
    // Only a described column reaches the SQL text; anything else counts as a failed read.
    TvynTable *t = tabelaWgNazwy(identyfikator);
    if (!t || !t->FieldExists(kolumna))
        return true;
    // Compared with != 0 and not > 0, so a negative count from a failed read also reports a link.
    // PierwszyRaport needs the opposite bias and tests == 0.
    return t->RecordCount(rowne(*t, {{kolumna, wartosc}})) != 0;
}

bool LogCommon::WlasnyAsortymentOdbiorcy(int odbiorca)
{
    const QString id = QString::number(odbiorca);
    // Two outcomes share this branch: an id below 1 gives false without any query, and a recipient
    // with rows in MI_POD gives true. Since CzyPowiazany answers true on a failed read, an
    // unreadable MI_POD gives true as well.
    if (odbiorca < 1 || CzyPowiazany(QStringLiteral("MI_POD"), QStringLiteral("FK_POD_KNT"), id))
        return odbiorca >= 1;
    QString tylko;
    // Reached only for a recipient without products of his own. If the table is missing, tylko
    // stays empty and the answer is false.
    if (TvynTable *kontrahenci = tabelaWgNazwy(QStringLiteral("MI_KNT")))
        kontrahenci->SelectFieldPk(tylko, QStringLiteral("TYLKO_PRZYDZIELONY_ASORTYMENT"), id);
    return tylko.trimmed() == u"1";
}

QDateTime LogCommon::CurrentDate()
{
    return wyrazenieSerwera("CURRENT_DATE", true);
}

QDateTime LogCommon::CurrentDateTime()
{
    return wyrazenieSerwera("CURRENT_TIMESTAMP", false);
}

QString LogCommon::CenaZakupu(const QString &)
{
    brakFunkcji("CenaZakupu");
    return QStringLiteral("0");
}

QString LogCommon::CenaSprzedazy(const QString &, const QString &)
{
    return QStringLiteral("0");
}

void LogCommon::StanProduktu(const QString &)
{
    brakFunkcji("StanProduktu");
}

QString LogCommon::StanProduktuNaDzien(const QString &, const QString &)
{
    brakFunkcji("StanProduktuNaDzien");
    return QStringLiteral("0");
}

QString LogCommon::IdRecepturyDomyslnej(const QString &)
{
    return QStringLiteral("-1");
}

QString LogCommon::RzkSchematPlik(const QString &nazwa)
{
    // Nothing is inserted between the parts, so the directory constant has to end with its own
    // path separator and the extension constant has to bring its dot.
    return stala("RZK_SCHEMATY_KATALOG") + stala("RZK_SCHEMATY_PREFIX") + nazwa + stala("RZK_SCHEMATY_EXT");
}

QString LogCommon::RzkCtrlSchematPlik(const QString &nazwa)
{
    return stala("RZK_STEROWANIE_KATALOG") + stala("RZK_STEROWANIE_PREFIX") + nazwa + stala("RZK_STEROWANIE_EXT");
}

QString LogCommon::FlwSchematPlik(const QString &nazwa)
{
    return stala("FLW_SCHEMATY_KATALOG") + stala("FLW_SCHEMATY_PREFIX") + nazwa + stala("FLW_SCHEMATY_EXT");
}

QString LogCommon::KmplSchematPlik(const QString &nazwa, const QString &rozszerzenie)
{
    return stala("KMPL_IMAGES") + stala("KMPL_PREFIX") + nazwa + rozszerzenie;
}

QString LogCommon::ZnajdzPlikONazwie(const QString &nazwa, const QString &)
{
    const QString katalog = stala("KMPL_IMAGES");
    // Sorting by name makes the choice repeatable: for "12" the pattern "12.*" takes "12.bmp"
    // before "12.png" and skips "120.bmp". AllEntries lets a directory match too.
    const QStringList pliki =
        QDir(katalog).entryList({nazwa + QStringLiteral(".*")},
                                QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    return pliki.isEmpty() ? QString() : katalog + pliki.first();
}

int LogCommon::GetFileSize(const QString &sciezka)
{
    // Used only to split the path into a directory and a name pattern; the path itself need not
    // exist, which is what lets wildcards through.
    const QFileInfo wzor(sciezka);
    const QFileInfoList pliki =
        wzor.dir().entryInfoList({wzor.fileName()}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    if (pliki.isEmpty())
        return 0;
    // Capped before the cast, so a 3 GB file reports 2147483647 and does not wrap to a negative
    // size.
    return int(qMin<qint64>(pliki.first().size(), std::numeric_limits<int>::max()));
}

QString LogCommon::ConvertFileSize(const QString &bajty)
{
    // Text that is no number counts as 0 and comes out as "0 B".
    const float b = float(vyn::rtl::StrToFloatDef(bajty, 0));
    QString tekst;
    // The limits are strict: 1024 stays "1024 B", 1536 becomes "1.50 KB" and 1048576 is still
    // "1024.00 KB".
    if (b > 1048576.0f)
        tekst = vyn::rtl::FormatFloat(QStringLiteral("0.00"), double(b / 1048576.0f)) + QStringLiteral(" MB");
    else if (b > 1024.0f)
        tekst = vyn::rtl::FormatFloat(QStringLiteral("0.00"), double(b / 1024.0f)) + QStringLiteral(" KB");
    else
        tekst = vyn::rtl::FormatFloat(QStringLiteral("0"), double(b)) + QStringLiteral(" B");
    // Gives a decimal point even where the number was formatted with a comma.
    return tekst.replace(QChar(u','), QChar(u'.'));
}

QString LogCommon::ReplaceForbiddenChars(const QString &nazwa, const QString &zamiennik)
{
    static const QString zakazane = QStringLiteral("\\/:*?\"<>|");
    // Only the first character of the replacement is used. With "_" the name "a/b:c" becomes
    // "a_b_c"; with an empty replacement the forbidden characters are dropped, giving "abc".
    const QString znak = zamiennik.left(1);
    // A replacement that is itself forbidden yields "" instead of a name that would still contain
    // such characters.
    if (!znak.isEmpty() && zakazane.contains(znak.front()))
        return QString();
    QString wynik = nazwa;
    for (const QChar c : zakazane)
        wynik.replace(c, znak);
    return wynik;
}

QString LogCommon::GetFileVersion(const QString &sciezka)
{
    return TAppConst::FileVersion(sciezka);
}

int LogCommon::GetTabIndex(const QTabWidget *strony, const QWidget *strona)
{
    // indexOf takes a non-const pointer but only compares it, so the cast does not lead to a
    // change of the page.
    return strony && strona ? strony->indexOf(const_cast<QWidget *>(strona)) : -1;
}

// od is written before d is read for the last time (see code 13), so d must not refer to the same
// object as od.
void LogCommon::UstawDatyDlaOkresu(const QDateTime &d, int kod, QDateTime &od, QDateTime &do_)
{
    const QDate dzien = d.date();
    // The workstation's clock, unlike LogCommon::CurrentDate, which asks the server.
    const QDate dzis = QDate::currentDate();
    switch (kod) {
    case 1:
        od = d;
        do_ = d;
        break;
    case 2:
        od = poczatekDnia(poniedzialek(dzien));
        do_ = koniecDnia(poniedzialek(dzien).addDays(6));
        break;
    case 3:
        od = poczatekDnia(pierwszyMiesiaca(dzien, 0));
        do_ = koniecDnia(ostatniMiesiaca(dzien));
        break;
    case 4:
        od = poczatekDnia(QDate(dzien.year(), 1, 1));
        do_ = koniecDnia(QDate(dzien.year(), 12, 31));
        break;
    // For Wednesday 15 May 2024 this runs from Monday 6 May to Sunday 19 May; code 2 would start
    // on 13 May.
    case 6:
        od = poczatekDnia(poniedzialek(dzien).addDays(-7));
        do_ = koniecDnia(poniedzialek(dzien).addDays(6));
        break;
    case 8:
        od = poczatekDnia(pierwszyMiesiaca(dzien, 1));
        do_ = koniecDnia(ostatniMiesiaca(dzien));
        break;
    case 12:
        od = poczatekDnia(QDate(dzien.year() - 1, 1, 1));
        do_ = koniecDnia(QDate(dzien.year() - 1, 12, 31));
        break;
    case 13:
        od = d.addDays(-7);
        do_ = d;
        break;
    case 14:
        od = d.addDays(-14);
        do_ = poczatekDnia(dzis);
        break;
    case 15:
        od = d.addDays(-30);
        do_ = poczatekDnia(dzis);
        break;
    // The second argument counts the earlier months, and the current one is added to them: 15 May
    // 2024 gives 1 March to 31 May.
    case 16:
        od = poczatekDnia(pierwszyMiesiaca(dzien, 2));
        do_ = koniecDnia(ostatniMiesiaca(dzien));
        break;
    case 17:
        od = poczatekDnia(pierwszyMiesiaca(dzien, 3));
        do_ = koniecDnia(ostatniMiesiaca(dzien));
        break;
    case 18:
        od = poczatekDnia(pierwszyMiesiaca(dzien, 6));
        do_ = koniecDnia(ostatniMiesiaca(dzien));
        break;
    case 19:
        od = poczatekDnia(pierwszyMiesiaca(dzien, 9));
        do_ = koniecDnia(ostatniMiesiaca(dzien));
        break;
    default: break;
    }
}

// The result is to be subtracted from the character code: 'a' is 97 - 32 = 65, 'A', and 'A' is 65
// + 32 = 97, 'a'. Characters already in the wanted case and those that are not ASCII letters give
// 0.
int LogCommon::UstalKorekteWielblada(QChar c, bool upper)
{
    if (upper && c >= u'a' && c <= u'z')
        return 32;
    if (!upper && c >= u'A' && c <= u'Z')
        return -32;
    return 0;
}

namespace {

// A character at the start or after a separator: its case shift, or for letters outside ASCII the
// same rule through Unicode case mapping.
QChar przesun(QChar c, bool upper)
{
    if (c.unicode() > 127)
        return upper ? c.toUpper() : c.toLower();
    return QChar(char16_t(c.unicode() - LogCommon::UstalKorekteWielblada(c, upper)));
}

}   // namespace

QString LogCommon::StylWielbladzi(const QString &tekst, bool upper, QChar separator)
{
    // Text of one character or none comes back unchanged, its case included; past this point
    // front() is valid.
    if (tekst.size() <= 1)
        return tekst;
    QString wynik;
    wynik.reserve(tekst.size());
    wynik += przesun(tekst.front(), upper);
    for (qsizetype i = 1; i < tekst.size(); ++i) {
        const QChar c = tekst.at(i);
        // Takes the separator and the character after it in one step: "ALA_MA" with upper and '_'
        // gives "Ala_Ma". A separator at the very end has no successor and goes to the other
        // branch. Of two separators in a row the second is used up as the shifted character, so
        // "a__b" gives "A__b".
        if (c == separator && i + 1 < tekst.size()) {
            wynik += c;
            wynik += przesun(tekst.at(++i), upper);
        } else {
            wynik += c.toLower();
        }
    }
    return wynik;
}

void LogCommon::DownloadInstaller(const TvynVersion &wersja, const QString &katalog)
{
    // The updater is shipped beside the program, not in the writable base folder.
    const QString program = vyn::rtl::programFolder() + u'/';
    vyn::rtl::startProgram(program + QStringLiteral("VynUpdate"),
                           {QStringLiteral("-v"), wersja.AsString(), QStringLiteral("-d"), katalog}, program);
}
