// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogDkm.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynFireBirdErrorCodes.h"
#include "uvynTable.h"

#include <optional>

using AppLog::vynValue;

namespace {

// Checks a document kind before it is saved, supplies its new key and error texts, and starts the
// cloning of one kind from another. The checks, the constructor and ListaBledow take their
// messages from one table, looked up by code. In SprawdzPoprawnosc the first failing rule names
// its column and stops the rest. Cloning passes the right to add, then the test of the source row,
// then the prefilling of values, before the base class takes over.
const QString kFormat = QStringLiteral("FORMAT");

struct TBladDkm
{
    int kod;
    const char *tekst;
};

const TBladDkm kBledyDkm[] = {
    {LogDkm::iNUMER_STARTOWY, "Numer startowy powinien być liczbą dodatnią!"},
    {LogDkm::iBRAK_ROKU, "Format numeru musi zawierać symbol roku ( %r lub %R )!"},
    {LogDkm::iBRAK_MIESIACA,
     "Dla numeracji innej niż roczna wymagany jest w formacie numeru symbol miesiąca ( %m lub %M )!"},
    {LogDkm::iBRAK_DNIA, "Dla numeracji dziennej wymagany jest w formacie numeru symbol dnia ( %d lub %D )!"},
    {LogDkm::iBRAK_NUMERU, "Format numeru musi zawierać symbol numeru dokumentu ( %n lub %N )!"},
    {LogDkm::iBRAK_SYGNATURY, "Format numeru musi zawierać symbol sygnatury dokumentu ( %s lub %S )!"},
    {LogDkm::iBRAK_MAGAZYNU,
     "Jeżeli dokumenty mają być numerowane oddzielnie w każdym magazynie, w formacie musi "
     "znajdować się symbol sygnatury magazynu ( %g lub %G )!"},
    {LogDkm::iSYGNATURA_ZAJETA, "Pole sygnatura dokumentu musi mieć unikalną wartość!"},
};

// The tokens every format holds, in the order checked.
const TBladDkm kTokeny[] = {
    {LogDkm::iBRAK_NUMERU, "%N"},
    {LogDkm::iBRAK_SYGNATURY, "%S"},
    {LogDkm::iBRAK_ROKU, "%R"},
};

// A code without a row in kBledyDkm gives an empty string, so a new code needs its row there to
// get a text.
QString tekstBledu(int kod)
{
    for (const TBladDkm &b : kBledyDkm)
        if (b.kod == kod)
            return QString::fromUtf8(b.tekst);
    return QString();
}

// Keeps "no integer" apart from a real 0: "", "abc", "1.5" and a number beyond the int range give
// nullopt, while " 7 " gives 7.
std::optional<int> liczbaDkm(const QString &tekst)
{
    bool ok = false;
    const int n = tekst.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

}   // namespace

LogDkm::LogDkm() : TLog(IDX("MI_DKM"))
{
    UstawPrawa(QStringLiteral("UPR_ADM_KNF"));
    // Two workstations can both pass the signature check; the unique key refuses the second save,
    // which then reads as the check's own message.
    TvynFireBirdErrorCodes::UstawOdmoweOgraniczenia(QStringLiteral("UQ_DOKUMENTY_SYGNATURA"),
                                                    tekstBledu(iSYGNATURA_ZAJETA));
}

QString LogDkm::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_DKM_ID"));
}

QString LogDkm::ListaBledow(int kod, const QString &)
{
    return tekstBledu(kod);
}

int LogDkm::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool, bool usuwanie)
{
    if (usuwanie)
        return 1;
    // Sets `pole` before Blad is called and hands its result straight back, so each rule ends in a
    // single return.
    const auto blad = [&](const QString &kolumna, int kod) {
        pole = kolumna;
        return Blad(kod, QString(), vynKmn::kmnInformacja);
    };
    const QString sygnatura = vynValue(wartosci, QStringLiteral("SYGNATURA"));
    if (Tabela() && !Tabela()->ValueIsUnique(QStringLiteral("SYGNATURA"), sygnatura, pk, QString()))
        return blad(QStringLiteral("SYGNATURA"), iSYGNATURA_ZAJETA);
    const std::optional<int> start = liczbaDkm(vynValue(wartosci, QStringLiteral("NUMER_POCZATKOWY")));
    // The empty optional has to be ruled out before it is dereferenced. "0" and "-3" fail here; 1
    // is the lowest number accepted.
    if (!start || *start < 1)
        return blad(QStringLiteral("NUMER_POCZATKOWY"), iNUMER_STARTOWY);
    // Only this copy is upper-cased, so the tests below need just the capital form: "%s %n/%r" is
    // checked as "%S %N/%R".
    const QString format = vynValue(wartosci, kFormat).toUpper();
    for (const TBladDkm &t : kTokeny)
        if (!format.contains(QLatin1String(t.tekst)))
            return blad(kFormat, t.kod);
    const std::optional<int> numeracja = liczbaDkm(vynValue(wartosci, QStringLiteral("NUMERACJA")));
    if (!numeracja)
        return blad(QStringLiteral("NUMERACJA"), iNUMER_STARTOWY);
    // The modes build on each other: 0 asks for nothing more, 1 for %M, 2 for %M and %D. "%S
    // %N/%R" with mode 2 is therefore reported for the month first.
    if (*numeracja > 0 && !format.contains(QLatin1String("%M")))
        return blad(kFormat, iBRAK_MIESIACA);
    if (*numeracja == 2 && !format.contains(QLatin1String("%D")))
        return blad(kFormat, iBRAK_DNIA);
    if (vynValue(wartosci, QStringLiteral("NUMERACJA_MAGAZYNOW_ODDZIELNA")) == QLatin1String("1")
        && !format.contains(QLatin1String("%G")))
        return blad(kFormat, iBRAK_MAGAZYNU);
    return 1;
}

// Asks the table about row id, whatever a list has shown; without a table the answer is no.
bool LogDkm::klonowalny(int id) const
{
    if (!Tabela())
        return false;
    TvynConditions warunki;
    warunki.emplace(QStringLiteral("ID"),
                    TvynDbWhereConditions(vynSqlGlobal::woEqual, QString::number(id), QString(), false, false));
    warunki.emplace(QStringLiteral("GRUPA"),
                    TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral("1"), QString(), false, false));
    warunki.emplace(QStringLiteral("TYLKO_AUTOMAT"),
                    TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral("0"), QString(), false, false));
    warunki.emplace(QStringLiteral("KOD"),
                    TvynDbWhereConditions(vynSqlGlobal::woNotEqual, QStringLiteral("PA"), QString(), false, true));
    return Tabela()->RecExists(Tabela()->MakeWhere(&warunki, QString()));
}

int LogDkm::Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int uprawnienie = Prawo(Polecenie::Dodaj, QString::number(id)); uprawnienie <= 0)
        return uprawnienie;
    if (!klonowalny(id))
        return 0;
    TAppMapa lokalne;
    TAppMapa *w = wartosci ? wartosci : &lokalne;
    // The source's values go in first and KOD is emptied after them, or the clone would carry the
    // code of its source. A code given by the caller is emptied too.
    WypelnijValues(id, Identyfikator(), w, false);
    (*w)[QStringLiteral("KOD")] = QString();
    return TLog::Klonuj(id, params, w, owner);
}

int LogDkm::WypelnijValues(int klucz, int identyfikator, TAppMapa *wartosci, bool nadpisz)
{
    if (!wartosci)
        return 1;
    TvynTable *tabela = AppIF ? AppIF->Tables.Val(identyfikator) : nullptr;
    TvynRecord rekord;
    if (tabela)
        tabela->SelectRecordPk(&rekord, QString::number(klucz), true);
    // Presence of the key decides, not its content: with `nadpisz` false a column the caller left
    // empty stays empty.
    for (const auto &[kolumna, wartosc] : rekord)
        if (nadpisz || !wartosci->count(kolumna))
            (*wartosci)[kolumna] = wartosc;
    // Erased after the copy, so both go even when the caller supplied them and the key of the
    // source never reaches the new record.
    wartosci->erase(QStringLiteral("ID"));
    wartosci->erase(QStringLiteral("SYSTEMOWY"));
    return 1;
}
