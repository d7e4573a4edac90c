// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynPomocLogiki.h"

#include "SqlLiteral.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "Identifiers.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uvynDbTechIBC.h"
#include "uvynStoredProc.h"
#include "uvynSystemLog.h"
#include "uvynInterface.h"
#include "uvynTable.h"

#include <QRegularExpression>
#include <QStringList>
#include <set>

namespace vyn::views {

// Gives logic classes their common helpers: work run inside a transaction, key texts turned into
// checked numbers, records looked up by identifier, uniqueness tests and refusals. This overload
// wraps the longer one and derives the commit from the result, so both share one path for
// starting, ending and freeing the back-end. The key parsers differ in how they treat a bad part:
// one rejects the whole text, one logs and skips it, one drops it silently. Lookups go through the
// global AppIF and give null without it, which the uniqueness helpers accept as "no conflict".
int WTransakcji(TLog &log, const std::function<int()> &praca)
{
    return WTransakcji(log, [&praca](TvynDbTech *, bool &zatwierdz) {
        const int wynik = praca();
        zatwierdz = wynik > 0;
        return wynik;
    });
}

int WTransakcji(TLog &log, const std::function<int(TvynDbTech *dbt, bool &zatwierdz)> &praca)
{
    auto *dbt = AppDM ? AppDM->NewDbT<TvynDbTechIBC>(false) : nullptr;
    if (!dbt)
        return -1;
    // Rolls back (unless ended) and frees the back-end on every way out, a throw included.
    struct Zwolnienie
    {
        TLog &log;
        TvynDbTech *dbt;
        bool otwarta = false;
        ~Zwolnienie()
        {
            // The transaction is ended before the back-end is deleted, because the logic object's
            // records still use that back-end until then.
            if (otwarta)
                log.Transakcja(false, false, dbt);
            AppDM->DeleteDbT(dbt);
        }
    } zwolnienie{log, dbt};
    // The start moves the records onto the back-end even when it fails: they go back in any case.
    zwolnienie.otwarta = true;
    if (log.Transakcja(true, false, dbt) < 1)
        return -1;
    bool zatwierdz = false;
    int wynik = praca(dbt, zatwierdz);
    // Cleared before the ending call, so that the destructor does not end the same transaction a
    // second time, even if the call throws.
    zwolnienie.otwarta = false;
    // A failed commit replaces the work's result with -1; after a failed rollback the result
    // stays, since the work asked for nothing to be kept.
    if (log.Transakcja(false, zatwierdz, dbt) < 1 && zatwierdz)
        wynik = -1;
    return wynik;
}

QString TekstBledu(int kod, std::initializer_list<TKomunikat> lista)
{
    return TekstBledu(kod, std::span<const TKomunikat>(lista.begin(), lista.size()));
}

QString TekstBledu(int kod, std::span<const TKomunikat> lista)
{
    // The first entry with the code wins; its text is read as UTF-8.
    for (const TKomunikat &k : lista)
        if (k.kod == kod)
            return QString::fromUtf8(k.tekst);
    return QString();
}

int Wybierz(int identyfikator, TAppMapa &params, QWidget *owner)
{
    return AppIF ? AppIF->fmLista(identyfikator, true, identyfikator, identyfikator, &params, owner) : 0;
}

QStringList KluczeCalkowite(const QString &tekst)
{
    static const QRegularExpression rozdzielacz(QStringLiteral("[,\\n]"));
    QStringList klucze;
    // Empty parts are kept on purpose of the all-or-nothing rule: "4, 7" gives 4 and 7, while
    // "4,,7", "4,7," and an empty text give no keys.
    for (const QString &czesc : tekst.split(rozdzielacz)) {
        const QString liczba = czesc.trimmed();
        bool ok = false;
        // The conversion runs after the syntax test and must succeed too, so a number too large
        // for int is refused; when the syntax test fails, ok simply stays false.
        const int klucz = vyn::rtl::isSqlInteger(liczba) ? liczba.toInt(&ok) : 0;
        if (!ok)
            return {};
        // Written back from the parsed number, so the caller gets plain digits and not the
        // incoming text.
        klucze << QString::number(klucz);
    }
    return klucze;
}

// Skips bad parts one by one: "5, x,7" gives 5 and 7 with a warning about x, "x" gives
// kKluczBezWiersza alone, and "" or ", ," gives an empty list, because blank parts do not count as
// skipped.
QStringList KluczeParametru(const QString &tekst, const QString &lista, const QString &parametr)
{
    static const QRegularExpression rozdzielacz(QStringLiteral("[,\\n]"));
    QStringList klucze;
    bool pominiety = false;
    for (const QString &czesc : tekst.split(rozdzielacz, Qt::SkipEmptyParts)) {
        const QString liczba = czesc.trimmed();
        bool ok = false;
        const int klucz = vyn::rtl::isSqlInteger(liczba) ? liczba.toInt(&ok) : 0;
        if (ok)
            klucze << QString::number(klucz);
        else if (!liczba.isEmpty()) {
            // Set whether or not there is a log to write to, so that the keys returned do not
            // depend on logging.
            pominiety = true;
            if (IF && IF->Log)
                IF->Log->Warning(lista + QStringLiteral(": parametr ") + parametr + QStringLiteral(" '") + liczba
                                 + QStringLiteral("' nie jest liczbą całkowitą - pominięty"));
        }
    }
    // A key given but wholly unreadable narrows the list to nothing instead of dropping its condition.
    if (klucze.isEmpty() && pominiety)
        klucze << kKluczBezWiersza;
    return klucze;
}

QString KluczParametru(const QString &tekst, const QString &lista, const QString &parametr)
{
    // An empty list yields an empty string here, while an unreadable parameter yields
    // kKluczBezWiersza.
    return KluczeParametru(tekst, lista, parametr).value(0);
}

QList<int> Klucze(const QString &lista)
{
    QList<int> klucze;
    // Splits at commas alone and drops bad parts without a trace: "3, 0,-2,x,8" gives 3 and 8.
    // Duplicates stay.
    for (const QString &tekst : lista.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int klucz = tekst.trimmed().toInt(&ok);
        if (ok && klucz > 0)
            klucze << klucz;
    }
    return klucze;
}

QString TekstKluczy(const QList<int> &klucze)
{
    QStringList tekst;
    for (const int k : klucze)
        tekst << QString::number(k);
    return tekst.join(u',');
}

QList<int> WybraneKlucze(const TAppMapa &params)
{
    return Klucze(AppLog::vynValue(&params, QStringLiteral("_@PK_LIST")));
}

TvynTable *Tabela(int identyfikator)
{
    return AppIF ? AppIF->Tables.Val(identyfikator) : nullptr;
}

TvynView *Widok(int identyfikator)
{
    return AppIF ? AppIF->Views.Val(identyfikator) : nullptr;
}

std::map<QString, QString> RekordKlucza(TvynView *widok, const QString &klucz)
{
    TvynRecord r;
    bool ok = false;
    // The conversion serves as a test that the key is an integer; the text itself goes to the
    // query.
    klucz.toLongLong(&ok);
    if (widok && ok)
        widok->SelectRecordPk(&r, klucz, true);
    return r;
}

void PrzeniesRekordy(int identyfikator, TvynDbTech *dbt)
{
    TvynTable *tabela = Tabela(identyfikator);
    if (tabela)
        tabela->ChangeDbT(dbt);
    TvynView *widok = AppIF ? AppIF->Views.Val(identyfikator) : nullptr;
    // When the view lookup returns the very object already moved as the table, it is not moved
    // twice.
    if (widok && widok != tabela)
        widok->ChangeDbT(dbt);
}

bool Unikalne(TvynTable *tabela, const QString &kolumna, const TAppMapa *wartosci, const QString &pk,
              const QString &where)
{
    // Without a table the value counts as unique; WartoscZajeta answers "not taken" in the same
    // case, so both let the value pass.
    return !tabela || tabela->ValueIsUnique(kolumna, AppLog::vynValue(wartosci, kolumna), pk, where);
}

bool WartoscZajeta(const char *identyfikator, const QString &kolumna, const QString &wartosc, const QString &pk)
{
    TvynTable *tabela = AppIF ? AppIF->Tables.Val(AppIF->IConst(QLatin1String(identyfikator))) : nullptr;
    return tabela && !tabela->ValueIsUnique(kolumna, wartosc, pk, QString());
}

int SprawdzUnikalnosc(TLog &log, const QString &kolumna, const TAppMapa *wartosci, const QString &pk, int kod,
                      QString &pole, const QString &where)
{
    return Unikalne(log.Tabela(), kolumna, wartosci, pk, where) ? 1 : Odmowa(log, kolumna, kod, pole);
}

bool WGalezi(TvynTable *tabela, const QString &kolumnaRodzica, int rodzic, int grupa)
{
    if (!tabela || rodzic <= 0)
        return false;
    TvynRecordSet wiersze;
    tabela->SelectRecordSet(&wiersze, QString(), QString(), true);
    std::map<int, int> rodzice;
    // A missing or non-numeric parent reads as 0, which ends the walk as a top row does.
    for (const TvynRecord &w : wiersze)
        rodzice[AppLog::vynValue(&w, QStringLiteral("ID")).toInt()] = AppLog::vynValue(&w, kolumnaRodzica).toInt();
    std::set<int> widziane;
    // With parents 5→3, 3→1 and 1→0, starting at 5 finds group 3 on the second step; group 4 is
    // not met before 0, so the answer is false. A failed insert means the row was already visited
    // and stops a cycle.
    for (int g = rodzic; g > 0 && widziane.insert(g).second;) {
        if (g == grupa)
            return true;
        const auto it = rodzice.find(g);
        g = it == rodzice.end() ? 0 : it->second;
    }
    return false;
}

int Odmowa(TLog &log, const QString &kolumna, int kod, QString &pole)
{
    pole = kolumna;
    return log.Blad(kod, QString(), vynKmn::kmnInformacja);
}

int UstawRezerwacje(const QString &dpz, const QString &rbf, const QString &partia, const QString &ilosc)
{
    const QString brak = QStringLiteral("_@NULL");
    // Blank keys travel as the "_@NULL" marker and others trimmed; the quantity is passed exactly
    // as given.
    const auto albo = [&brak](const QString &klucz) { return klucz.trimmed().isEmpty() ? brak : klucz.trimmed(); };
    TAppMapa we{{QStringLiteral("PI_ILOSC"), ilosc},
                {QStringLiteral("PI_DPZ_ID_REZERWUJACY"), albo(dpz)},
                {QStringLiteral("PI_RBF_ID_REZERWUJACY"), albo(rbf)},
                {QStringLiteral("PI_PRT_ID"), albo(partia)},
                {QStringLiteral("PI_TRYB"), QStringLiteral("2")}};
    TAppMapa wy;
    return AppLog::SPExecute(IDX("SPI_P_RZW_REZERWACJE"), &we, &wy);
}

}   // namespace vyn::views
