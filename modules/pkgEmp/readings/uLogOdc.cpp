// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogOdc.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynTable.h"

#include <QDateTime>

using AppLog::vynValue;
using namespace vynSqlGlobal;

namespace {

// Holds the rules for card readings and one operation that creates them. SprawdzPoprawnosc checks
// a save or delete by asking okresyDnia whether the registration day is already settled.
// OdczytajKarte takes another path: it gets the card code and direction from a dialog, checks the
// code with kartaIstnieje and writes the row itself through Zapisz. Refusals are codes that
// ListaBledow turns into messages.
const QString kKodKarty = QStringLiteral("KOD_KRT");
const QString kTyp = QStringLiteral("TYP");

// The settlement periods covering the day, -1 when they cannot be counted.
int okresyDnia(const QDate &dzien)
{
    TvynTable *rzl = AppIF ? AppIF->Tables.Val(IDX("MI_RZL")) : nullptr;
    if (!rzl)
        return -1;
    // Both ends count: a period whose first or last day is this day covers it.
    const QString tekst = vyn::rtl::DateToStr(dzien);
    const TvynConditions warunki{
        {QStringLiteral("DATA_OD"), TvynDbWhereConditions(woLessOrEqual, tekst, QString(), false, false)},
        {QStringLiteral("DATA_DO"), TvynDbWhereConditions(woGreaterOrEqual, tekst, QString(), false, false)}};
    return rzl->RecordCount(rzl->MakeWhere(&warunki, QString()));
}

bool kartaIstnieje(const QString &kod)
{
    if (kod.isEmpty())
        return false;
    // Without the card table the answer is false, the same as for an unknown code, and the reading
    // is refused.
    TvynTable *krt = AppIF ? AppIF->Tables.Val(IDX("MI_KRT")) : nullptr;
    if (!krt)
        return false;
    const TvynRecord klucz{{QStringLiteral("KOD"), kod}};
    TvynRecord karta;
    return krt->SelectRecordWhere(&karta, krt->MakeWhere(&klucz, QString()), true) > 0 && !karta.empty();
}

}   // namespace

LogOdc::LogOdc() : TLog(IDX("MI_ODC"))
{
    UstawPrawa(QStringLiteral("UPR_PRC_ODC"));
    // The slot is tied to the command for adding, since it creates a row.
    UstawOperacje(iODCZYTAJ_KARTE, &LogOdc::OdczytajKarte, Polecenie::Dodaj);
}

QString LogOdc::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_ODC_ID"));
}

QString LogOdc::ListaBledow(int kod, const QString &)
{
    switch (kod) {
    case iBRAK_KARTY: return QStringLiteral("Nie znaleziono karty o podnaym numerze.");
    case iOKRES_ROZLICZONY:
        return QStringLiteral("Wybrana data rejstratora zawiera się już w którymś z okresów rozliczeniowych. "
                              "Dalsza operacja nie jest możliwa.");
    case iZLA_DATA: return QStringLiteral("Nieprawidłowa data rejestratora.");
    default: return {};
    }
}

int LogOdc::SprawdzPoprawnosc(const QString &, TAppMapa *wartosci, QString &, bool, bool usuwanie)
{
    const QString tekst = vynValue(wartosci, QStringLiteral("DATACZAS_RJS")).trimmed();
    QDateTime chwila;
    if (tekst.isEmpty() || !vyn::rtl::TryStrToDateTime(tekst, chwila) || !chwila.isValid()) {
        // A stored row without a registration time lies in no period: its delete goes on.
        return usuwanie ? 1 : Blad(iZLA_DATA, QString(), vynKmn::kmnInformacja);
    }
    // Anything but 0 refuses, so -1 from okresyDnia blocks the change too: when the periods cannot
    // be counted, the day is treated as settled.
    if (okresyDnia(chwila.date()) != 0)
        return Blad(iOKRES_ROZLICZONY, QString(), vynKmn::kmnInformacja);
    return 1;
}

int LogOdc::OdczytajKarte(TAppMapa *, QWidget *owner, int, TAppMapa *)
{
    TAppMapa wartosci;
    TAppMapa params{{QStringLiteral("_@TITLE"), QStringLiteral(" · REJESTRACJA WEJŚCIA/WYJŚCIA · ")}};
    const int dialog = AppIF ? AppIF->Dialog(IDX("DI_ODC"), &wartosci, &params, owner) : 0;
    if (dialog < 1)
        return dialog;
    const QString kod = vynValue(&wartosci, kKodKarty);
    if (!kartaIstnieje(kod))
        return Blad(iBRAK_KARTY, QString(), vynKmn::kmnInformacja);
    // A fresh map, so only the code, the direction and an empty recorder code go on to the save;
    // anything else the dialog returned stays behind.
    TAppMapa odczyt{{kKodKarty, kod}, {kTyp, vynValue(&wartosci, kTyp)}, {QStringLiteral("KOD_RJS"), QString()}};
    QString pole;
    return Zapisz(false, QStringLiteral("0"), pole, &odczyt, false, false);
}
