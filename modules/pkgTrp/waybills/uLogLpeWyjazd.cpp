// SPDX-License-Identifier: GPL-3.0-or-later
// A waybill's journey: its departure and its return, with the vehicle's availability.
#include "uLogLpe.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uTrpOkna.h"
#include "uvynTable.h"
#include "uWhsSloty.h"

#include <QDateTime>

namespace {

// Records a vehicle's departure and return on a waybill. Both operations read the waybill's row,
// refuse if its state or the vehicle does not allow the step, open the same DI_LPE dialog with a
// different TYP, save, and add a history entry only once the save has succeeded. The dialog works
// on the map of dates: it is filled beforehand and read back afterwards by the same keys. A
// departure is saved by a stored procedure, a return by a direct update of the waybill's row.
constexpr int kHistoriaWyjazdu = 5;
constexpr int kHistoriaPowrotu = 6;

// The cast is needed because vynValue takes a non-const pointer; it lets the callers keep their
// records const.
QString wartosc(const TAppMapa &mapa, const char *klucz)
{
    return AppLog::vynValue(const_cast<TAppMapa *>(&mapa), QLatin1String(klucz));
}

QString dzis()
{
    return vyn::rtl::DateToStr(QDate::currentDate());
}

QString teraz()
{
    return vyn::rtl::DateTimeToStr(QDateTime::currentDateTime());
}

// The waybill's row of the table record; empty when it is not there.
TAppMapa rekord(TvynTable *tabela, int id)
{
    TAppMapa w;
    // A failed read clears whatever was filled in, so the callers can take an empty map as the one
    // sign of a missing waybill. With no table or no positive id nothing is read and the map stays
    // empty.
    if (tabela && id > 0 && tabela->SelectRecordPk(&w, QString::number(id), true) <= 0)
        w.clear();
    return w;
}

}   // namespace

// Answers false only when two things hold together: another waybill with the same vehicle has a
// STATUS below 3, and the vehicle's own STATUS equals kJeden. If either table is unavailable the
// answer is true, so the departure is not held up.
bool LogLpe::SprawdzDostepnoscSamochodu(const TAppMapa &list)
{
    TvynTable *listy = Tabela();
    TvynTable *pojazdy = AppIF ? AppIF->Tables.Val(IDX("MI_TSM")) : nullptr;
    if (!listy || !pojazdy)
        return true;
    const QString id = wartosc(list, "ID");
    const QString tsm = wartosc(list, "FK_TSM");
    TvynConditions warunki;
    // For waybill 12 with vehicle 7 the conditions are ID not equal to 12, FK_TSM equal to 7 and
    // STATUS less than 3. The waybill must exclude itself, or its own row could count as the other
    // journey. An empty id or vehicle is compared as zero.
    warunki.insert(
        {QStringLiteral("ID"),
         TvynDbWhereConditions(vynSqlGlobal::woNotEqual, id.isEmpty() ? trp::kZero : id, QString(), false, false)});
    warunki.insert(
        {QStringLiteral("FK_TSM"),
         TvynDbWhereConditions(vynSqlGlobal::woEqual, tsm.isEmpty() ? trp::kZero : tsm, QString(), false, false)});
    warunki.insert({QStringLiteral("STATUS"),
                    TvynDbWhereConditions(vynSqlGlobal::woLess, QStringLiteral("3"), QString(), false, false)});
    QString inny;
    // The field read is the vehicle key itself, so one query tells both that another waybill
    // exists and which vehicle to look up next.
    listy->SelectFieldWhere(inny, QStringLiteral("FK_TSM"), listy->MakeWhere(&warunki, QString()));
    if (inny.isEmpty())
        return true;
    QString status;
    pojazdy->SelectFieldPk(status, QStringLiteral("STATUS"), inny);
    return status.trimmed() != trp::kJeden;
}

// Returns the waybill's id on success and 0 when the departure is refused; otherwise the dialog's
// or the procedure's own result of zero or less is passed on.
int LogLpe::Wyjazd(TAppMapa *params, QWidget *owner, int id, TAppMapa *)
{
    const TAppMapa list = rekord(Tabela(), id);
    if (list.empty())
        return 0;
    if (!SprawdzDostepnoscSamochodu(list)) {
        AppIF->Kom(QStringLiteral("Operacja niedozwolona. Samochód jest aktualnie w trasie."), vynKmn::kmnInformacja);
        return 0;
    }
    // The stocktaking check concerns the waybill's own warehouse, FK_MGZ; a result of 1 or more
    // blocks the departure.
    if (OperacjaObiektu(IDX("MI_MGZ"), sloty::mgz::kJestInwentaryzacja, nullptr, nullptr,
                        trp::Liczba(wartosc(list, "FK_MGZ")), nullptr)
        >= 1) {
        AppIF->Kom(QStringLiteral("Operacja nie jest dozwolona na magazynie, na którym rozpoczęto inwentaryzację."),
                   vynKmn::kmnInformacja);
        return 0;
    }
    TAppMapa dialog{{QStringLiteral("TYP"), trp::kZero},
                    {QStringLiteral("_@TITLE"), QStringLiteral(" · WYJAZD SAMOCHODU · ")}};
    // Both pairs start at the current date and time. UWAGI has no starting value and is only read
    // back after the dialog.
    TAppMapa daty{{QStringLiteral("DATA1"), dzis()},
                  {QStringLiteral("CZAS1"), teraz()},
                  {QStringLiteral("DATA2"), dzis()},
                  {QStringLiteral("CZAS2"), teraz()}};
    const int odpowiedz = AppIF->Dialog(IDX("DI_LPE"), &daty, &dialog, owner);
    if (odpowiedz <= 0)
        return odpowiedz;
    TAppMapa we{{QStringLiteral("PI_LPREW_ID"), QString::number(id)},
                {QStringLiteral("PI_DATA_WYJAZDU"), wartosc(daty, "DATA1")},
                {QStringLiteral("PI_CZAS_WYJZADU"), wartosc(daty, "CZAS1")},
                {QStringLiteral("PI_DATA_POWROTU"), wartosc(daty, "DATA2")},
                {QStringLiteral("PI_CZAS_POWROTU"), wartosc(daty, "CZAS2")},
                {QStringLiteral("PI_UWAGI"), wartosc(daty, "UWAGI")}};
    const int wynik = AppLog::SPExecute(IDX("SPI_P_LPREW_1TO2"), &we);
    if (wynik <= 0)
        return wynik;
    DodajHistorie(params, kHistoriaWyjazdu, Tabela(), id);
    return id;
}

// Returns -1 for a missing waybill and -2 for a status that allows no return, so callers must test
// for a result above zero, not for a non-zero one.
int LogLpe::Powrot(TAppMapa *params, QWidget *owner, int id, TAppMapa *)
{
    const TAppMapa list = rekord(Tabela(), id);
    if (list.empty())
        return -1;
    TAppMapa dialog{{QStringLiteral("TYP"), trp::kJeden},
                    {QStringLiteral("_@TITLE"), QStringLiteral(" · POWRÓT SAMOCHODU · ")},
                    {QStringLiteral("_@BITMAP"), QStringLiteral("4")}};
    TAppMapa daty;
    const QString status = wartosc(list, "STATUS").trimmed();
    // Status 3 means the return is already recorded: the dialog opens with the stored values, and
    // accepting it saves them again with another history entry. Status 2 starts from the current
    // date and time. Status 1, for example, gives -2 before any dialog opens.
    if (status == QLatin1String("3")) {
        daty = {{QStringLiteral("DATA1"), wartosc(list, "DATA_POWROTU")},
                {QStringLiteral("CZAS1"), wartosc(list, "GODZINA_POWROTU")},
                {QStringLiteral("UWAGI"), wartosc(list, "UWAGI_POWROT")}};
    } else if (status == QLatin1String("2")) {
        daty = {{QStringLiteral("DATA1"), dzis()}, {QStringLiteral("CZAS1"), teraz()}};
    } else {
        return -2;
    }
    const int odpowiedz = AppIF->Dialog(IDX("DI_LPE"), &daty, &dialog, owner);
    if (odpowiedz <= 0)
        return odpowiedz;
    // The status goes into the same update as the date, time and remarks, so the waybill does not
    // become returned without them.
    TvynRecord powrot{{QStringLiteral("DATA_POWROTU"), wartosc(daty, "DATA1")},
                      {QStringLiteral("GODZINA_POWROTU"), wartosc(daty, "CZAS1")},
                      {QStringLiteral("UWAGI_POWROT"), wartosc(daty, "UWAGI")},
                      {QStringLiteral("STATUS"), QStringLiteral("3")}};
    QString pole;
    // A return the database refuses is no return: its failure, no history.
    const int zapis = Tabela()->UpdatePk(&powrot, pole, QString::number(id), false, false);
    if (zapis <= 0)
        return zapis;
    DodajHistorie(params, kHistoriaPowrotu, Tabela(), id);
    // The result is the dialog's answer, not the update's, and it is positive here.
    return odpowiedz;
}
