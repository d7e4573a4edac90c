// SPDX-License-Identifier: GPL-3.0-or-later
// The collectors' work brought back: their rows copied into DOKUMENTY_KOLEKTOR, all or none, and the
// imported rows of an order made a delivery or an issue.
#include "uLogZew.h"

#include "Identifiers.h"
#include "Regional.h"
#include "uAppGraniceKolumn.h"
#include "uAppKolektor.h"
#include "uKolektorWiersze.h"
#include "uLogCommon.h"
#include "uvynDbTechIBC.h"
#include "uvynPomocLogiki.h"
#include "uvynSqLite.h"
#include "uvynTable.h"
#include "uZewPomoc.h"

#include <QStringList>
#include <map>
#include <memory>
#include <set>

using AppLog::vynValue;

namespace {

const QString kNieMoznaImportowac = QStringLiteral("Import nie może zostać wykonany");
// The same text stands in the condition of kolektory(), so a device saved by zarejestruj is found
// as registered at the next import.
const QString kKolektor = QStringLiteral("KOLEKTOR");


// The rows of the select read from the file; false when the select failed.
bool wczytaj(TAppKolektor &plik, const QString &select, std::vector<std::vector<QString>> &wiersze)
{
    const auto rekordy = std::make_unique<TvynSqLiteRecordSet>();
    if (plik.Wykonaj(QStringLiteral("SQLITE_SELECT_RECORDSET"), select, rekordy.get()) != 0)
        return false;
    // An empty row marks the end of the set. Each row is moved into the list and the variable is
    // then assigned afresh.
    for (auto w = rekordy->Nastepny(); !w.empty(); w = rekordy->Nastepny())
        wiersze.push_back(std::move(w));
    return true;
}

// The registered collectors' keys (KOLEKTOR_ID).
std::set<QString> kolektory()
{
    std::set<QString> k;
    std::vector<TAppMapa> rekordy;
    // Without the application or its register the set stays empty, and every device then counts as
    // new.
    if (TvynTable *t = AppIF ? AppIF->Tables.Val(IDX("MI_RJS")) : nullptr)
        t->SelectRecordSet(&rekordy, QStringLiteral(" WHERE TYP_URZADZENIA = 'KOLEKTOR'"), QStringLiteral("ID"), true);
    for (const TAppMapa &r : rekordy)
        k.insert(vynValue(&r, QStringLiteral("KOLEKTOR_ID")));
    return k;
}

// A new device of the application key saved through the device register's logic: above 0 done.
int zarejestruj(const QString &aplikacja)
{
    // The false flag and the key "0" ask for a new record, in contrast to zapiszStatusKolektora,
    // which passes true and an existing key. A missing register gives -1, which the caller treats
    // like any other failure.
    TLog *rejestratory = AppIF ? AppIF->Logs.Val(IDX("MI_RJS")) : nullptr;
    if (!rejestratory)
        return -1;
    TAppMapa w{{QStringLiteral("KOLEKTOR_ID"), aplikacja},
               {QStringLiteral("SYMBOL"), QString()},
               {QStringLiteral("TYP_URZADZENIA"), kKolektor},
               {QStringLiteral("UZT_ID"), QStringLiteral("1")},
               {QStringLiteral("KOD"), QString()}};
    QString pole;
    return rejestratory->Zapisz(false, QStringLiteral("0"), pole, &w, false, false);
}

// The record is taken by value because Zapisz gets a pointer it may write through; the checked row
// in the caller's list stays as it was.
int zapiszWiersz(TAppMapa rekord)
{
    TLog *wiersze = AppIF ? AppIF->Logs.Val(IDX("MI_DKL")) : nullptr;
    QString pole;
    return wiersze ? wiersze->Zapisz(false, QStringLiteral("0"), pole, &rekord, false, false) : -1;
}

void odmowa(const QStringList &linie)
{
    // With no lines only the heading is shown, as when there is nothing to import.
    zew::informacja(kNieMoznaImportowac + (linie.isEmpty() ? QString() : u'\n' + linie.join(u'\n')));
}

// The field a device fills, as the user knows it (the column's name for one not listed).
QString nazwaPola(const QString &kolumna)
{
    static const std::map<QString, QString> nazwy{
        {QStringLiteral("ILOSC"), QStringLiteral("ilość")},
        {QStringLiteral("ILOSC_JM"), QStringLiteral("ilość w jednostce miary")},
        {QStringLiteral("PRD_KOD"), QStringLiteral("kod produktu")},
        {QStringLiteral("PRD_KOD_KRESKOWY"), QStringLiteral("kod kreskowy")},
        {QStringLiteral("LOKALIZACJA"), QStringLiteral("lokalizacja")},
        {QStringLiteral("LOKALIZACJA_DOCELOWA"), QStringLiteral("lokalizacja docelowa")},
        {QStringLiteral("PARTIA"), QStringLiteral("partia")},
        {QStringLiteral("TYP_OPERACJI"), QStringLiteral("typ operacji")},
        {QStringLiteral("GUID"), QStringLiteral("identyfikator operacji")},
        {QStringLiteral("NAZWA"), QStringLiteral("nazwa")},
        {QStringLiteral("APP_GUID"), QStringLiteral("identyfikator kolektora")},
        {QStringLiteral("APP_NAZWA"), QStringLiteral("nazwa kolektora")},
    };
    const auto it = nazwy.find(kolumna);
    return it == nazwy.end() ? kolumna : it->second;
}

// Why one of a row's values does not fit its column of DOKUMENTY_KOLEKTOR (the first such field, its
// limit named), as the schema declares it; empty when every one fits.
QString pozaKolumnami(const TAppMapa &rekord)
{
    // The map runs in the order of column names, so when both PARTIA and ILOSC exceed their limits
    // it is ILOSC that is reported.
    for (const auto &[pole, wartosc] : rekord) {
        // The NULL marker is not a value of the column, so its text must not be measured against
        // the limit.
        if (wartosc == AppLog::kNull)
            continue;
        const QString powod =
            AppGranice::Przekroczenie(AppGranice::GranicaKolumny(QStringLiteral("DOKUMENTY_KOLEKTOR"), pole), wartosc);
        if (!powod.isEmpty())
            return QStringLiteral("pole „%1”: %2").arg(nazwaPola(pole), powod);
    }
    return QString();
}

}   // namespace

// Rights and state are settled first, then the file is read and every row checked, and only then
// are the rows copied in one transaction. The file's rows are deleted last, so a refused or rolled
// back import leaves them there to be tried again.
int LogZew::ImportujZKolektora(TAppMapa *params, QWidget *, int id, TAppMapa *)
{
    // Quiet mode drops only the messages that there is nothing to import; missing rights, a wrong
    // order state and faulty rows are still reported.
    const bool cichy = AppLog::vynIntValue(params, QStringLiteral("_@IMPORT_TRYB_CICHY"), 0) != 0;
    const QString typ = vynValue(params, QStringLiteral("TYP_OPERACJI"));
    const bool wolne = kolektor::TypWolnejOperacji(typ);
    // A free operation's rows are the warehouse's (its receipt or issue right); an order's rows the
    // order's edit right.
    if (wolne) {
        if (!LogCommon::Uprawnienie(kolektor::PrawoOperacji(typ), QString())) {
            zew::informacja(BrakUprawnien);
            return -1;
        }
    } else if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(id)); prawo <= 0) {
        return prawo;
    }
    // Only a free operation needs the warehouse. Its branch below returns when the key does not
    // read, which is what makes the later uses of *magazyn valid.
    const std::optional<qint64> magazyn = AppKolektor::Klucz(vynValue(params, QStringLiteral("FK_MGZ")));
    QString warunek;
    if (wolne) {
        if (!magazyn) {
            if (!cichy)
                odmowa({});
            return 0;
        }
        // The type can stand between quotes here because TypWolnejOperacji has already limited it
        // to three fixed names, and the warehouse is a parsed number.
        warunek = QStringLiteral("TYP_OPERACJI = '%1' AND FK_MGZ = %2").arg(typ).arg(*magazyn);
    } else {
        TAppMapa n;
        // A result of 0 is let through: odczytajNaglowek then leaves the record empty, its status
        // is not "1", and the next check refuses it.
        if (const int r = odczytajNaglowek(id, n); r < 0)
            return r;
        // The status goes from "0" or "3" to "1" when the order is sent, to "2" when it is
        // imported and to "3" when it is processed. Requiring "1" keeps an order already imported
        // from being imported again.
        if (vynValue(&n, zew::kStatus) != QLatin1String("1")) {
            zew::informacja("Dokument nie może zostać importowany ponieważ nie został wyeksportowany");
            return 0;
        }
        warunek = QStringLiteral("FK_DEW = %1").arg(id);
    }
    TAppKolektor plik;
    std::vector<std::vector<QString>> surowe;
    if (!wczytaj(plik, kolektor::SelectWierszy(warunek), surowe))
        return 1;
    if (surowe.empty()) {
        if (!cichy)
            odmowa({});
        return 0;
    }
    // Every row is checked first: one that does not read refuses the whole import.
    std::vector<kolektor::TWiersz> wiersze;
    QStringList bledy;
    // The loop does not stop at a bad row, so the user sees all refused rows in one message. The
    // column limits are tested only for rows that Przygotuj accepted, which keeps its reason from
    // being overwritten.
    for (const auto &s : surowe) {
        wiersze.push_back(kolektor::Przygotuj(s, vyn::rtl::regionalSettings()));
        if (wiersze.back().blad.isEmpty())
            wiersze.back().blad = pozaKolumnami(wiersze.back().rekord);
        if (!wiersze.back().blad.isEmpty())
            bledy << kolektor::LiniaBledu(wiersze.back());
    }
    if (!bledy.isEmpty()) {
        odmowa(bledy);
        return 0;
    }
    // The set is read once and grows as devices are added: three rows from one unknown device
    // register it with the first and find it with the other two.
    std::set<QString> zarejestrowane = kolektory();
    QStringList skopiowane;
    // Gives 1 when everything was written and may be committed, and 0 when the transaction has to
    // be dropped.
    const auto kopiuj = [&] {
        for (kolektor::TWiersz &w : wiersze) {
            if (!zarejestrowane.count(w.aplikacja)) {
                if (zarejestruj(w.aplikacja) <= 0) {
                    w.blad = QStringLiteral("nie można zarejestrować kolektora");
                    bledy << kolektor::LiniaBledu(w);
                    // The loop goes on so that other devices that cannot be registered are listed
                    // too; the check of bledy after it still refuses the import.
                    continue;
                }
                zarejestrowane.insert(w.aplikacja);
            }
            // A row that is not stored ends the copying at once. It adds no line of its own, so
            // the message may consist of the heading alone.
            if (zapiszWiersz(w.rekord) < 1)
                return 0;
            // These are the file's identifiers, not the new keys. Deleting by them spares a row
            // that a collector wrote after the select, so the next import can take it.
            skopiowane << w.id;
        }
        if (!bledy.isEmpty())
            return 0;
        // The condition reads as (wolne || status saved) ? 1 : 0. A free operation has no order to
        // mark; for an order the new status is committed together with its rows.
        return wolne || zapiszStatusKolektora(id, "2") > 0 ? 1 : 0;
    };
    const int wynik = vyn::views::WTransakcji(*this, [&](TvynDbTech *dbt, bool &zatwierdz) {
        // The rows are written alike: each statement prepared once.
        auto *ibc = dynamic_cast<TvynDbTechIBC *>(dbt);
        // Another database layer makes the cast give null, and the rows are then written without
        // this setting.
        if (ibc)
            ibc->SetKeepsStatements(true);
        // The flag decides on the commit, so any result of kopiuj other than 1 undoes the devices
        // registered in this run as well as the rows.
        zatwierdz = kopiuj() > 0;
        if (ibc)
            ibc->SetKeepsStatements(false);
        return zatwierdz ? 1 : 0;
    });
    if (wynik < 1) {
        odmowa(bledy);
        return 0;
    }
    // The file changes only after the copies are committed.
    if (wolne)
        SkasujWpisDokumentuSqLite(int(*magazyn), typ, skopiowane);
    else
        SkasujWpisDokumentuSqLite(id, skopiowane);
    return 1;
}

// An empty optional means the processing may go on, with the header left in n. Any value is the
// result the caller must return at once, its message, if there is one, already shown.
std::optional<int> LogZew::doPrzetworzenia(int id, TAppMapa &n)
{
    if (const int r = odczytajNaglowek(id, n); r <= 0)
        return r;
    // A missing or unreadable STATUS counts as 0 and is refused like an unapproved order.
    if (AppLog::vynIntValue(&n, QStringLiteral("STATUS"), 0) < 2)
        return Blad(iDOSTAWA_NIEZATWIERDZONEGO, QString(), vynKmn::kmnInformacja);
    if (vynValue(&n, zew::kStatus) != QLatin1String("2")) {
        zew::informacja("Dokument nie może zostać przetworzony ponieważ nie został importowany");
        return 0;
    }
    return std::nullopt;
}

// Header, items and status are made in one transaction, and the items are shown for confirmation
// only after it is committed. Giving up at that point therefore cannot be a rollback: the delivery
// is deleted and the status and used quantities are set back by separate steps.
int LogZew::PrzetwarzajDaneKolektoraPrzyjecie(TAppMapa *params, QWidget *owner, int id, TAppMapa *)
{
    TAppMapa n;
    // The test asks whether there is a value, not whether it is nonzero, so a refusal with 0
    // returns here too.
    if (const std::optional<int> odmowa = doPrzetworzenia(id, n))
        return *odmowa;
    // Kept outside the transaction's function because the item form and the deletion below need
    // the key.
    int dostawa = 0;
    const int wynik = vyn::views::WTransakcji(*this, [&] {
        TAppMapa w{{QStringLiteral("FK_KNT"), vynValue(&n, QStringLiteral("FK_KNT"))},
                   {QStringLiteral("FK_KNT2_"), vynValue(&n, QStringLiteral("FK_KNT"))},
                   {QStringLiteral("FK_WLT"), vynValue(&n, QStringLiteral("FK_WLT"))},
                   {QStringLiteral("FK_DKM"), QString::number(LogCommon::DokumentSystemowy(QStringLiteral("PZ")))}};
        TAppMapa lokalne;
        dostawa = zew::formularzNaglowka(false, QStringLiteral("0"), params ? params : &lokalne, &w, owner);
        // A form closed without saving ends the transaction uncommitted, and its result is handed
        // back to the caller.
        if (dostawa <= 0)
            return 0;
        TAppMapa we{{QStringLiteral("PI_DEW_ID_DOSTAWA"), QString::number(dostawa)},
                    {QStringLiteral("PI_DEW_ID_ZAMOWIENIE"), QString::number(id)}};
        TAppMapa wy;
        if (AppLog::SPExecute(IDX("SPI_P_DPZ_DOSTAWA_Z_KOLEKTORA"), &we, &wy) <= 0)
            return 0;
        return zapiszStatusKolektora(id, "3") > 0 ? 1 : 0;
    });
    if (wynik < 1)
        return dostawa;
    TLog *dokumenty = AppIF ? AppIF->Logs.Val(IDX("MI_DEW")) : nullptr;
    TAppMapa p{{QStringLiteral("TYLKO_POZYCJE"), QStringLiteral("1")}};
    TAppMapa wartosci;
    // If the items are confirmed, or the logic is not available, the delivery stands and its key
    // is returned.
    if (!dokumenty || dokumenty->Edytuj(dostawa, &p, &wartosci, owner) > 0)
        return dostawa;
    // Items left unconfirmed: the delivery goes, and the rows can be processed again.
    TAppMapa pu;
    // The status goes back only once the delivery is really gone; otherwise the same rows could be
    // made into a second delivery.
    if (dokumenty->Usun(QString::number(dostawa), &pu) <= 0)
        return dostawa;
    // This is the status doPrzetworzenia asks for, so the order can be processed again.
    zapiszStatusKolektora(id, "2");
    if (TvynTable *t = AppIF->Tables.Val(IDX("MI_DKL"))) {
        // The used quantity is cleared on every imported row of the order, in step with the
        // status.
        TAppMapa zero{{QStringLiteral("ILOSC_WYKORZYSTANA"), QStringLiteral("0")}};
        QString pole;
        t->UpdateWhere(&zero, pole, QStringLiteral(" WHERE FK_DEW = %1").arg(id), false);
    }
    return 0;
}

int LogZew::PrzetwarzajDaneKolektoraWydanie(TAppMapa *, QWidget *, int id, TAppMapa *)
{
    TAppMapa n;
    if (const std::optional<int> odmowa = doPrzetworzenia(id, n))
        return *odmowa;
    // Kept outside so that the procedure's own refusal can be told from a failure after it.
    int procedura = 0;
    const int wynik = vyn::views::WTransakcji(*this, [&] {
        TAppMapa we{{QStringLiteral("PI_ID_DEW_ZAMOWIENIE"), QString::number(id)}};
        TAppMapa wy;
        procedura = AppLog::SPExecute(IDX("SPI_P_DPZ_WYDANIE_Z_KOLEKTORA"), &we, &wy);
        if (procedura <= 0)
            return 0;
        return zapiszStatusKolektora(id, "3") > 0 ? 1 : 0;
    });
    // With a procedure result of -3 the caller gets -3; with 5 but a status that was not saved it
    // gets 0, since nothing was committed.
    if (wynik < 1)
        return procedura > 0 ? 0 : procedura;
    // Success is reported by the result of reading the header again, not by the procedure's
    // number.
    return odczytajNaglowek(id, n);
}
