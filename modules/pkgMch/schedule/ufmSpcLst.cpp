// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmSpcLst.h"

#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uMchEdycjaKomorek.h"
#include "uvynTable.h"

namespace {

// Fills a described list of an order's staff and lets one cell, STATUS, be edited in place.
// AfterCreate ties that cell to zapiszStatus, BeforeShow reads AKCJA_WYKONAJ to decide whether the
// column is there to tick, and zapiszStatus changes the table first and the grid row after it.
const QString kStatusSpcLst = QStringLiteral("STATUS");

constexpr TKolumnaListy kKolumnySpcLst[] = {
    {"PRC_KOD", 100},
    {"DZL_OPIS", 300},
    {"PRC_IMIE_NAZWISKO", 200, false},
    {"DZL_KOD", 100, false},
    {"STATUS", 70, false, "erFrCheckBox"},
};

}   // namespace

const TOpisListy kOpisSpcLst = {"fmSpcLst", kKolumnySpcLst, pbEdytuj | pbKlonuj, false, "PRC_KOD"};

void TfmSpcLst::AfterCreate()
{
    mch::EdycjaKomorek(*this, {kStatusSpcLst},
                       [this](int wiersz, const QString &, const QVariant &v) { return zapiszStatus(wiersz, v); });
    TfmMchListaZalezna::AfterCreate();
}

void TfmSpcLst::BeforeShow()
{
    TfmMchListaZalezna::BeforeShow();
    const bool wykonanie = parametr(QStringLiteral("AKCJA_WYKONAJ"), QStringLiteral("0")) == u"1";
    const int k = tvMain->columnIndex(kStatusSpcLst);
    tvMain->setColumnVisible(k, wykonanie);
    // Customizing follows visibility, so a list opened without AKCJA_WYKONAJ does not offer the
    // hidden column either.
    tvMain->setColumnCustomizable(k, wykonanie);
}

// Straight to the table, bypassing the logic object and the history: both values are integers of
// the row, bound to the statement.
bool TfmSpcLst::zapiszStatus(int wiersz, const QVariant &status)
{
    const int id = mch::WartoscWiersza(*this, wiersz, QStringLiteral("ID")).toInt();
    if (id <= 0 || !AppIF)
        return false;
    const int wartosc = status.toInt();
    // Fewer than one changed row means failure: the method leaves before the grid row is touched,
    // so the grid does not show a status the table refused.
    if (mch::ZmienWiersz(AppIF->Tables.Val(IDX("MI_SPC")),
                         QStringLiteral("UPDATE SERWIS_PRACOWNICY SET STATUS = ? WHERE ID = ?"), {wartosc, id})
        < 1)
        return false;
    mch::UstawWartoscWiersza(*this, wiersz, kStatusSpcLst, wartosc);
    return true;
}

#include "moc_ufmSpcLst.cpp"
