// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDpzSzLst.h"

#include "GridSummary.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "RepositoryDelegate.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uPrtPolecenia.h"
#include "uStnListy.h"
#include "uvynEtykietyPartii.h"
#include "uvynPrzyciski.h"
#include "uvynRefreshData.h"
#include "uxfmKolumny.h"

#include <QBoxLayout>
#include <QToolButton>

namespace {

// Shows received batches with their documents, quantities and prices, and prints labels for the
// selected ones. Both constructors build the same grid through zbuduj; AfterCreate then sets the
// fixed conditions and the warehouse on rdMain before the base class takes over. The warehouse
// condition is kept under one column name, so ExecCmd can later replace it while the fixed
// conditions stay. Label printing is handed to a shared helper that receives the whole list.
const QString kMagazyn = QStringLiteral("FK_MGZ");

TvynDbWhereConditions rowne(const QString &wartosc)
{
    return TvynDbWhereConditions(vynSqlGlobal::woEqual, wartosc, QString(), false, false);
}

}   // namespace

TfmDpzSzLst::TfmDpzSzLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmDpzSzLst::TfmDpzSzLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmDpzSzLst::~TfmDpzSzLst() = default;

void TfmDpzSzLst::zbuduj()
{
    setObjectName(QStringLiteral("fmDpzSzLst"));
    cxgrMain->show();
    // Columns are found by these names later on. PRT_ILOSC_POZOZSTALO must keep the same spelling
    // here and in the totals, or its sum loses its column.
    DodajKolumny(*this,
                 {{"ID", 60, false, false},
                  {"DEW_SRC_KOD", 120},
                  {"DEW_SRC_DATA_WYSTAWIENIA", 90},
                  {"DEW_SRC_DATA_EWIDENCJI", 90},
                  {"DEW_SRC_DOKUMENT_KOD", 120, false},
                  {"KNT_SRC_KOD", 110},
                  {"KNT_SRC_NAZWA", 200, false},
                  {"KOD", 120},
                  {"DATA_WYSTAWIENIA", 90, false},
                  {"DATA_EWIDENCJI", 90},
                  {"NUMER_PARTII", 110},
                  {"NUMER_PARTII_DOSTAWCY", 110, false},
                  {"PRT_ILOSC_PRZYJETA", 80, true, true, "cxerIlosc"},
                  {"PRT_ILOSC_WYDANA", 80, true, true, "cxerIlosc"},
                  {"PRT_ILOSC_POZOZSTALO", 80, true, true, "cxerIlosc"},
                  {"PRT_ILOSC_ZAREZERWOWANA", 80, true, true, "cxerIlosc"},
                  {"PRT_ILOSC_ZABLOKOWANA", 80, true, true, "cxerIlosc"},
                  {"PRT_ILOSC_DYSPOZYCYJNA", 80, true, true, "cxerIlosc"},
                  {"CENA_ZAKUPU", 90, true, true, "cxerCena_Zakupu"},
                  {"CENA_ZAKUPU_BRUTTO", 90, true, true, "cxerCena_Zakupu"},
                  {"TERMIN_WAZNOSCI", 90, false},
                  {"DEW_SRC_DEW_STATUS", 80},
                  {"PRT_KONTROLA_JAKOSCI", 80, true, true, "erFrCheckBox"},
                  {"PRT_BLOKADA", 70, true, true, "erFrCheckBox"},
                  {"SPR_KOD", 100},
                  {"KJK_KOD", 100},
                  {"KJK_STATUS", 80}});
    // ZnajdzKolumne looks the column up by name, so the sort key can be set only after
    // DodajKolumny.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("DATA_EWIDENCJI")), Qt::AscendingOrder}});
    std::vector<vyn::widgets::SummaryItem> sumy;
    // A total refers to its column as "tvMain" plus the field name, for example
    // tvMainPRT_ILOSC_WYDANA. The price columns are left out, because a sum of unit prices says
    // nothing.
    for (const char *pole : {"PRT_ILOSC_PRZYJETA", "PRT_ILOSC_WYDANA", "PRT_ILOSC_POZOZSTALO",
                             "PRT_ILOSC_ZAREZERWOWANA", "PRT_ILOSC_ZABLOKOWANA", "PRT_ILOSC_DYSPOZYCYJNA"})
        sumy.push_back({QStringLiteral("tvMain") + QLatin1String(pole), vyn::widgets::SummaryKind::Sum,
                        QStringLiteral("# ##0.00"), QString()});
    tvMain->setFooterSummaries(sumy);

    // This follows DodajKolumny because the columns must already exist with their repository item
    // names, such as cxerIlosc.
    vyn::widgets::applyRepository(*tvMain, TAppRepozytoria::cxerMain());
    // The cast is unchecked, so paButtons must have a box layout by the time this runs.
    sbDrukujPartie =
        vyn::views::przycisk(paButtons, static_cast<QBoxLayout *>(paButtons->layout()),
                             {"sbDrukujPartie", "Etykiety", "Drukuj etykiety dla zaznaczonych rekordów", true});
    // Passing this as the context ends the connection when the form is destroyed, so the lambda
    // cannot run on a dead list.
    connect(sbDrukujPartie, &QToolButton::clicked, this, [this] { sbDrukujPartieClick(); });
}

void TfmDpzSzLst::AfterCreate()
{
    // These conditions hold for the whole life of the list; ExecCmd passes only the warehouse
    // column to the helper.
    rdMain->Conditions.insert({QStringLiteral("DKM_KIERUNEK"), rowne(QStringLiteral("1"))});
    rdMain->Conditions.insert({QStringLiteral("DKM_GRUPA"), rowne(QStringLiteral("0"))});
    rdMain->Conditions.insert({QStringLiteral("STATUS"), rowne(QStringLiteral("2"))});
    // The comparison is strict, so rows with a received quantity of 0 are left out.
    rdMain->Conditions.insert(
        {QStringLiteral("PRT_ILOSC_PRZYJETA"),
         TvynDbWhereConditions(vynSqlGlobal::woGreater, QStringLiteral("0"), QString(), false, false)});
    // The warehouse is put in by replacement, under the column name and operator that ExecCmd uses
    // as well.
    whs::zamienWarunek(*this, kMagazyn, vynSqlGlobal::woEqual, whs::klucz(parametr(kMagazyn), "TfmDpzSzLst"));
    // The base method comes last so that it finds all the conditions in place.
    TxfmListaZalezna::AfterCreate();
}

int TfmDpzSzLst::ExecCmd(const QString &command, TAppMapa *values)
{
    // Column and operator match those in AfterCreate, so a new warehouse takes the place of the
    // old condition and is not added beside it.
    return whs::aktualizujWarunki(*this, command, values, kMagazyn, vynSqlGlobal::woEqual);
}

void TfmDpzSzLst::sbDrukujPartieClick()
{
    vyn::views::DrukujEtykietyPartii(*this);
}
