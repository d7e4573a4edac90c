// SPDX-License-Identifier: GPL-3.0-or-later
// AppLog: generator values, settings, record writes, stored-procedure calls and multi-key writes.
#include "uAppLog.h"
#include "uAppLogPomoc.h"
#include "uAppLogProcedura.h"

#include "Convert.h"
#include "FbQuery.h"
#include "FbTransaction.h"
#include "uAppData.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uvynDbTechIBC.h"
#include "uvynFireBirdErrorCodes.h"
#include "uvynStoredProc.h"
#include "uvynTable.h"

#include <climits>

using namespace AppLogPomoc;

namespace {

const QString kKodAppLogRecords = QStringLiteral("KOD");
const QString kUztIdAppLogRecords = QStringLiteral("UZT_ID");
const QString kIdAppLogRecords = QStringLiteral("ID");
const QString kPoWynik = QStringLiteral("PO_WYNIK");
// SPExecute reads this key and the next from the inputs and then removes them: they steer how a
// refusal is shown and are no parameters of the procedure.
const QString kAutoClose = QStringLiteral("_@AUTOCLOSE");
const QString kNoMessages = QStringLiteral("_@NO_MESSAGES");
const QString kPrefiksZastrzezony = QStringLiteral("!!!!!_____");

// Without the interface object the text goes to the system log, so a refusal leaves a trace either
// way.
void pokaz(const QString &tekst, vynKmn::KmnTyp typ)
{
    if (AppIF)
        AppIF->Kom(tekst, typ, 0);
    else
        BladLogu(tekst);
}

// A KOD beginning with the reserved prefix is refused with its message.
bool kodZastrzezony(const TAppMapa *wartosci)
{
    // Only the beginning counts: a KOD with the sequence further in passes, and so does an empty
    // one.
    if (!AppLog::vynValue(wartosci, kKodAppLogRecords).startsWith(kPrefiksZastrzezony))
        return false;
    pokaz(QStringLiteral("Wartość pola 'KOD' nie może rozpoczynać się od sekwencji '!!!!!_____'."),
          vynKmn::kmnInformacja);
    return true;
}

// UZT_ID: the logged-in user when the table has the column and the map no entry; dropped otherwise.
void kolumnaUzytkownika(const TvynTable *tabela, TAppMapa *wartosci)
{
    if (tabela->FieldExists(kUztIdAppLogRecords))
        AppLog::AddIf(wartosci, kUztIdAppLogRecords, IdUzytkownika());
    else
        wartosci->erase(kUztIdAppLogRecords);
}

// The key text as the integer result of a write; 1 (written) when it is no integer.
int wynikKlucza(const QString &klucz)
{
    // The range is checked before the cast to int: "25" gives 25, while "3000000000", above
    // INT_MAX, and "ABC" both give 1. A result of 1 can therefore mean either key 1 or just
    // "written".
    const std::optional<qint64> liczba = Calkowita(klucz);
    return liczba && *liczba >= INT_MIN && *liczba <= INT_MAX ? int(*liczba) : 1;
}

// Two steps: IConst turns the identifier into a number, and the number picks the table. A number
// of 0 or less means no table, and the null returned makes MultiInsert and MultiUpdate write
// nothing.
TvynTable *tabelaIdentyfikatora(const QString &identyfikator)
{
    if (!AppIF || !AppIF->IConst)
        return nullptr;
    const int n = AppIF->IConst(identyfikator);
    return n > 0 ? AppIF->Tables.Val(n) : nullptr;
}

// Run before the first key is handled, so a wrong column name stops the whole call with no row
// written. The first missing column is logged and ends the check.
bool kolumnyZnane(const TvynTable *tabela, std::initializer_list<QString> kolumny, const char *funkcja)
{
    for (const QString &kolumna : kolumny)
        if (!tabela->FieldExists(kolumna)) {
            BladLogu(QStringLiteral("[AppLog::%1] Tabela %2 nie ma kolumny '%3'.")
                         .arg(QLatin1String(funkcja), tabela->getName(), kolumna));
            return false;
        }
    return true;
}

}   // namespace

namespace AppLog {

namespace {

// A procedure's own answer for a row another workstation holds.
constexpr int kRekordZablokowany = -110;

// A refused call told once: the database's own refusal (a lock, a key) in its words, a held row in
// the lock text, any other code of the procedure's (0: none) by its message.
void zglosOdmowe(int procedura, int kod, TvynDbTech *dbt, int sekundy)
{
    // The order matters: the database's own refusal is tried first, and when it was shown nothing
    // else is, so the user sees one message. Code 0 stands for "no answer from the procedure" and
    // has no message to look up.
    if (ZglosOdmoweBazy(procedura, dbt) || !AppIF || kod == 0)
        return;
    if (kod == kRekordZablokowany)
        AppIF->Kom(TvynFireBirdErrorCodes::komunikatBledu(-901, vyn::fb::gds::LockConflict), vynKmn::kmnInformacja,
                   sekundy);
    else
        AppIF->SPBlad(kod, QString(), vynKmn::kmnInformacja, sekundy);
}

}   // namespace

// The next value of a generator as text, or an empty string for an empty or unacceptable name or
// without a back-end. Each successful call advances the generator, and Firebird does not take that
// back on a rollback.
QString GenId(const QString &generator)
{
    if (generator.isEmpty())
        return QString();
    QString nazwa = generator;
    // The first character is replaced, whatever it was: "X_KOD" becomes "G_KOD". The empty name
    // has to be turned away before this, and the identifier check follows it because the changed
    // name is what goes into the SQL text.
    nazwa[0] = u'G';
    TvynDbTech *dbt = DomyslnyDbT();
    if (!JestIdentyfikatorem(nazwa) || !dbt) {
        BladLogu(QStringLiteral("[AppLog::GenId] Niepoprawna nazwa generatora '%1'.").arg(generator));
        return QString();
    }
    TAppMapa rekord;
    dbt->SelRecord(QStringLiteral("SELECT NEXT VALUE FOR ") + nazwa + QStringLiteral(" AS NEW_ID FROM RDB$DATABASE"),
                   &rekord, false);
    return vynValue(&rekord, QStringLiteral("NEW_ID"));
}

// One column of KONFIGURACJA as text. A column name cannot be bound as a parameter, so it is
// joined into the statement and must first pass as a plain identifier; "T.KOD" is refused here.
QString Konfiguracja(const QString &kolumna)
{
    TvynDbTech *dbt = DomyslnyDbT();
    if (!JestIdentyfikatorem(kolumna) || !dbt) {
        BladLogu(QStringLiteral("[AppLog::Konfiguracja] Niepoprawna nazwa kolumny '%1'.").arg(kolumna));
        return QString();
    }
    QString wartosc;
    dbt->SelField(QStringLiteral("SELECT ") + kolumna + QStringLiteral(" FROM KONFIGURACJA"), wartosc, false);
    return wartosc;
}

int System(const QString &kolumna)
{
    // No AppData, an empty value and a text that is no number all give 0, so a caller cannot tell
    // them from a stored 0.
    return vyn::rtl::StrToIntDef(AppData ? AppData->Val(mapy::kSystemowe, kolumna) : QString(), 0);
}

int Ustawienia(const QString &kolumna)
{
    // Here the fallback is -1, not 0 as in System, so a setting stored as 0 can be told from one
    // that is absent or no number.
    const QString wartosc = AppData ? AppData->Val(mapy::kUstawienia, kolumna) : QString();
    return vyn::rtl::StrToIntDef(wartosc.isEmpty() ? QStringLiteral("-1") : wartosc, -1);
}

// Inserts a row. -1 means no table or map, 0 a reserved KOD, another negative value the failure of
// Insert; otherwise the new key comes back as wynikKlucza gives it. The caller's map is modified:
// the primary key and UZT_ID may be added, or UZT_ID removed.
int Dodaj(TvynTable *tabela, const QString &klucz, QString &kolumna, TAppMapa *wartosci, bool sprawdzaj)
{
    if (!tabela || !wartosci)
        return -1;
    // An empty key adds nothing, which leaves the primary key to the map or to Insert.
    if (!klucz.isEmpty())
        AddIf(wartosci, tabela->getPrimaryKey(), klucz);
    if (kodZastrzezony(wartosci))
        return 0;
    kolumnaUzytkownika(tabela, wartosci);
    SqlD(QStringLiteral("AppLog::Dodaj->_values [") + tabela->getName() + u']', wartosci);
    const int wynik = tabela->Insert(wartosci, kolumna, sprawdzaj, sprawdzaj);
    if (wynik < 0)
        return wynik;
    // Read from the map after the insert, not from `klucz`, so a key that came in with the values
    // is returned too.
    return wynikKlucza(vynValue(wartosci, tabela->getPrimaryKey()));
}

// Updates the row whose primary key is `klucz`, with the same result codes as Dodaj. The UZT_ID
// step comes before the KOD check here, so the caller's map may be changed even when the answer is
// 0.
int Edytuj(TvynTable *tabela, const QString &klucz, QString &kolumna, TAppMapa *wartosci, bool sprawdzaj)
{
    if (!tabela || !wartosci)
        return -1;
    kolumnaUzytkownika(tabela, wartosci);
    if (kodZastrzezony(wartosci))
        return 0;
    SqlD(QStringLiteral("AppLog::Edytuj->_values [") + tabela->getName() + u']', wartosci);
    SqlD(QStringLiteral("AppLog::Edytuj->_pkValue [") + tabela->getName() + u']', klucz);
    const int wynik = tabela->UpdatePk(wartosci, kolumna, klucz, sprawdzaj, sprawdzaj);
    if (wynik < 0)
        return wynik;
    // The result comes from the key that picked the row; a primary key among the values plays no
    // part in it.
    return wynikKlucza(klucz);
}

int Usun(TvynTable *tabela, const QString &klucz)
{
    return tabela ? tabela->DeletePk(klucz) : -1;
}

int UsunWiele(TvynTable *tabela, const QString &klucze)
{
    if (!tabela)
        return -1;
    // All or nothing: with "3,x,5" not even rows 3 and 5 are deleted, and the list is logged. An
    // empty list is refused too, so no delete is ever built without keys.
    const std::optional<QStringList> lista = KluczeCalkowite(klucze);
    if (!lista) {
        BladLogu(QStringLiteral("[AppLog::UsunWiele] Niepoprawna lista kluczy '%1'.").arg(klucze));
        return -1;
    }
    TvynConditions warunki;
    // The IN condition takes its keys one to a line, so "3,5" is passed as "3\n5". The column is
    // ID for every table, not the table's own primary key, and all the keys go in a single
    // DeleteWhere.
    warunki.emplace(kIdAppLogRecords,
                    TvynDbWhereConditions(vynSqlGlobal::woIn, lista->join(u'\n'), QString(), false, false));
    return tabela->DeleteWhere(tabela->MakeWhere(&warunki, QString()));
}

// Runs a registered procedure and answers its PO_WYNIK; -1 also stands for no parameters, an
// unknown number, or an answer that is missing or no integer. With `dbt` null, ZglosOdmoweBazy
// looks for the refusal on the procedure's own connection.
int SPExecute(int procedura, TAppMapa *parametry, TAppMapa *wyniki, TvynDbTech *dbt)
{
    if (!parametry)
        return -1;
    // Both settings must be read before the erasing below. That erasing works on the caller's map,
    // so a second call with the same map needs them set again.
    const int autoZamkniecie = vyn::rtl::StrToIntDef(vynValue(parametry, kAutoClose, QStringLiteral("0")), 0);
    const int bezKomunikatow = vyn::rtl::StrToIntDef(vynValue(parametry, kNoMessages, QStringLiteral("0")), 0);
    TAppMapa wlasne;
    // A caller that wants no outputs still needs PO_WYNIK read, hence the local map.
    if (!wyniki)
        wyniki = &wlasne;
    TvynStoredProc *sp = AppIF ? AppIF->Procs.Val(procedura) : nullptr;
    parametry->erase(kAutoClose);
    parametry->erase(kNoMessages);
    if (!sp) {
        BladLogu(QStringLiteral("[AppLog::SPExecute] Brak procedury o numerze %1.").arg(procedura));
        return -1;
    }

    SqlD(QStringLiteral("AppLog::SPExecute"), QStringLiteral("Name: ") + sp->getName());
    SqlD(QString(), QStringLiteral("DbT Name: ") + (sp->getDbT() ? sp->getDbT()->objectName() : QString()));
    SqlD(QStringLiteral("Params:"), parametry);
    sp->Execute(parametry, wyniki, dbt);
    SqlD(QStringLiteral("Results:"), wyniki);

    // Success is judged by PO_WYNIK alone; what Execute returns is not looked at.
    const QString tekst = vynValue(wyniki, kPoWynik);
    const int wynik = tekst.isEmpty() ? -1 : vyn::rtl::StrToIntDef(tekst, -1);
    // An empty answer is passed on as 0, not as the -1 returned to the caller. Otherwise -1 would
    // be reported as if it were a code of the procedure's own.
    if (wynik < 0 && bezKomunikatow == 0)
        zglosOdmowe(procedura, tekst.isEmpty() ? 0 : wynik, dbt, autoZamkniecie);
    return wynik;
}

bool ZglosOdmoweBazy(int procedura, TvynDbTech *dbt)
{
    // An unregistered procedure never ran: the connection's last failure would be another call's.
    TvynStoredProc *sp = AppIF ? AppIF->Procs.Val(procedura) : nullptr;
    // The connection asked must be the one the call ran on: `dbt` when given, else the procedure's
    // own. Without either the answer is false.
    TvynDbTech *t = !sp ? nullptr : dbt ? dbt : sp->getDbT();
    return t && t->ReportLastProcFailure();
}

namespace {

// For each key of the list: nothing when a row matches `wiersz(k)` (or the read fails, as the
// back-end shows); otherwise `zapis(k)`, counted when it wrote. The number of rows written.
template <class Wiersz, class Zapis>
int dlaKluczy(TvynTable *tabela, const QString &klucze, Wiersz &&wiersz, Zapis &&zapis)
{
    int zapisane = 0;
    // Keys are handled one by one, and a failed write does not stop the loop: it is only left out
    // of the count, so the result may be lower than the number of keys.
    for (const QString &klucz : ListaKluczy(klucze)) {
        const TAppMapa warunek = wiersz(klucz);
        TAppMapa istniejacy;
        // Only 0, no matching row, lets the write run; a found row or a failed read skips the key.
        if (tabela->SelectRecordWhere(&istniejacy, tabela->MakeWhere(&warunek, QString()), true) == 0
            && zapis(klucz) > 0)
            ++zapisane;
    }
    return zapisane;
}

}   // namespace

// Links one value with many keys. With `wartosc1` "7" and `klucze` "3,5" it inserts the pairs
// (7,3) and (7,5) and returns 2; if (7,3) is already there, only the second is inserted and the
// result is 1.
int MultiInsert(const QString &identyfikator, const QString &kolumna1, const QString &wartosc1, const QString &kolumna2,
                const QString &klucze)
{
    TvynTable *tabela = tabelaIdentyfikatora(identyfikator);
    if (!tabela || !kolumnyZnane(tabela, {kolumna1, kolumna2}, "MultiInsert"))
        return 0;
    const auto para = [&](const QString &klucz) { return TAppMapa{{kolumna1, wartosc1}, {kolumna2, klucz}}; };
    return dlaKluczy(tabela, klucze, para, [&](const QString &klucz) {
        // A fresh map for each key, since Insert gets it by a pointer it may write through.
        TAppMapa nowy = para(klucz);
        QString kolumna;
        return tabela->Insert(&nowy, kolumna, true, true);
    });
}

// Sets one column to the same value in the rows of the listed IDs. A row that already holds the
// value is neither written nor counted, so 0 can also mean that there was nothing to change.
int MultiUpdate(const QString &identyfikator, const QString &kolumna, const QString &klucze, const QString &wartosc)
{
    TvynTable *tabela = tabelaIdentyfikatora(identyfikator);
    if (!tabela || !kolumnyZnane(tabela, {kIdAppLogRecords, kolumna}, "MultiUpdate"))
        return 0;
    const auto zWartoscia = [&](const QString &klucz) {
        return TAppMapa{{kIdAppLogRecords, klucz}, {kolumna, wartosc}};
    };
    return dlaKluczy(tabela, klucze, zWartoscia, [&](const QString &klucz) {
        TAppMapa zmiana{{kolumna, wartosc}};
        QString pole;
        return tabela->UpdatePk(&zmiana, pole, klucz, true, true);
    });
}

// Builds an SQL expression that joins two columns with a blank. For T.KOD and T.NAZWA with the
// setting "0" it gives T.KOD || ' ' || T.NAZWA, or T.NAZWA alone when T.KOD is an empty string. In
// SQL a NULL in either column makes the whole expression NULL.
QString FieldDbString(const QString &pierwsza, const QString &druga)
{
    if (!JestKolumna(pierwsza) || !JestKolumna(druga)) {
        BladLogu(QStringLiteral("[AppLog::FieldDbString] Niepoprawne kolumny '%1', '%2'.").arg(pierwsza, druga));
        return QString();
    }
    // Only "0" puts the first column in front; every other value, an empty one included, swaps
    // them. The setting is read from the database on each call.
    const bool kodPierwszy = Konfiguracja(QStringLiteral("NAZWA_KOD_KOLEJNOSC")) == QLatin1String("0");
    const QString &a = kodPierwszy ? pierwsza : druga;
    const QString &b = kodPierwszy ? druga : pierwsza;
    return QStringLiteral(" CASE WHEN (") + a + QStringLiteral(" = '') THEN ") + b + QStringLiteral(" ELSE ") + a
        + QStringLiteral(" || ' ' ||  ") + b + QStringLiteral(" END ");
}

// Returns the query already opened and owned by the caller, who must check that it is open before
// reading. Its transaction is read-only, so it serves for SELECT and not for statements that
// write.
std::unique_ptr<vyn::fb::FbQuery> GetQueryBySql(const QString &sql)
{
    auto zapytanie = std::make_unique<vyn::fb::FbQuery>();
    zapytanie->setParamCheck(true);
    if (AppDM)
        zapytanie->setTransaction(vyn::fb::FbTransaction(*AppDM->AppDb, vyn::fb::FbTransactionMode::ReadOnly));
    zapytanie->setSql(sql);
    zapytanie->open();   // a failure leaves the query closed; errorText() tells why
    return zapytanie;
}

}   // namespace AppLog
