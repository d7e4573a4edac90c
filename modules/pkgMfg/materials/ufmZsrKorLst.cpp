// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmZsrKorLst.h"

#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppBrakFunkcji.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uMfgListy.h"
#include "uvynPomocLogiki.h"
#include "uvynRefreshData.h"
#include "uxfmPolecenia.h"

#include <QToolButton>

// Shows the consumption of several order items summed per material and opens the correction form
// for one total. AfterCreate sets up the grouping and the filter from "_@PK_LIST" before the base
// class continues. Korekta, reached by the button or a double click, passes the focused row's
// totals and the same item keys to the form and refreshes the list after a successful correction.
TfmZsrKorLst::TfmZsrKorLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmZsrKorLst::TfmZsrKorLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmZsrKorLst::~TfmZsrKorLst() = default;

void TfmZsrKorLst::zbuduj()
{
    constexpr const char *kIlosc = "# ##0.0000";
    mfg::UstawListe(*this, {"fmZsrKorLst", 0, "PRD_KOD"},
                    {{"PRD_KOD", 120},
                     {"JM_KOD", 50},
                     {"PRD_NAZWA", 250},
                     {"ILOSC_RECEPTURA", 100, true, true, "cxerIlosc", kIlosc},
                     {"ILOSC", 100, true, true, "cxerIlosc", kIlosc}});
    StopkaListy(*tvMain, "PRD_KOD");
    sbKorekta = PrzyciskZaPoleceniem(*this, sbUsun, "sbKorekta", "Korekta", "Korekta zużycia surowców");
    connect(sbKorekta, &QToolButton::clicked, this, [this] { Korekta(); });
    OnRecordDblClick = [this](QObject *) { Korekta(); };
}

QString TfmZsrKorLst::pozycje() const
{
    return AppLog::vynValue(Params, QStringLiteral("_@PK_LIST")).trimmed();
}

void TfmZsrKorLst::AfterCreate()
{
    // A row here is a sum over components and not a single record, so ordinary editing is switched
    // off and changes go through Korekta.
    SetParam(QStringLiteral("_@DISABLE_EDITING"), QStringLiteral("1"));
    SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · ZUŻYCIE SUROWCÓW · "));
    rdMain->GroupBy = QStringLiteral("FK_PRD");
    // Grouping by FK_PRD requires the other columns to be aggregated. Two components of one
    // material with ILOSC 2 and 3.5 become one row with 5.5 and the higher of their two IDs;
    // COALESCE turns a sum of nulls into 0.
    rdMain->SelectAggs = QStringLiteral(
        "MAX( ID ) AS ID, MAX( PRD_KOD ) AS PRD_KOD, MAX( PRD_NAZWA ) AS PRD_NAZWA, MAX( JM_KOD ) AS JM_KOD, "
        "COALESCE( SUM( ILOSC ), 0 ) AS ILOSC, COALESCE( SUM( ILOSC_RECEPTURA ), 0 ) AS ILOSC_RECEPTURA ");
    // Without the parameter no condition is added and the totals are not limited to particular
    // items.
    if (!pozycje().isEmpty()) {
        // A list that is no key list shows nothing.
        const QStringList klucze = vyn::views::KluczeCalkowite(pozycje());
        // The "0" also keeps the SQL valid, since IN () with nothing inside would be an error.
        rdMain->Conditions.insert(
            {QStringLiteral("FK_ZSR_ZPRPZ"),
             TvynDbWhereConditions(vynSqlGlobal::woIn, klucze.isEmpty() ? QStringLiteral("0") : klucze.join(u','),
                                   QString(), false, false)});
    }
    TxfmLista::AfterCreate();
}

void TfmZsrKorLst::Korekta()
{
    const int id = BiezaceId();
    const int wiersz = tvMain->focusedRow();
    if (id < 1 || wiersz < 0 || !AppIF)
        return;
    // The totals exist only in this grouped query, so they are taken from the grid row instead of
    // being read by ID.
    const auto tekst = [&](const char *pole) {
        return tvMain->value(wiersz, QStringLiteral("tvMain") + QLatin1String(pole)).toString();
    };
    TAppMapa wartosci{{QStringLiteral("ILOSC_RECEPTURA"), tekst("ILOSC_RECEPTURA")},
                      {QStringLiteral("ILOSC_ZUZYTA"), tekst("ILOSC")}};
    // The ID passed below is just the highest in the group; this list tells the form which items
    // the total covers.
    TAppMapa params{{QStringLiteral("ZPRPZ_ID_LIST"), pozycje()}};
    // The form is registered under MI_ZSR_, while the logic index handed to it is MI_ZSR; the two
    // identifiers are not interchangeable.
    const TEditFormOpener otworz = AppIF->Edits.Val(IDX("MI_ZSR_"));
    if (!otworz) {
        FunkcjaNiedostepna(QStringLiteral("MI_ZSR_"));
        return;
    }
    if (otworz(IDX("MI_ZSR"), true, QString::number(id), &params, &wartosci, this) > 0)
        Refresh(0);
}

#include "moc_ufmZsrKorLst.cpp"
