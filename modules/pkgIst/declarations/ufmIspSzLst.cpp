// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmIspSzLst.h"

#include "GridTableView.h"
#include "uIstWspolne.h"

// Lays out the goods list that the register of declarations embeds. Both constructors pass their
// arguments to TxfmListaZalezna and then run zbuduj, which sets the columns, the footer and the
// sort key in that order. The link to the master declaration is not made here: TfmIewLst puts it
// in the parameters.
TfmIspSzLst::TfmIspSzLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmIspSzLst::TfmIspSzLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmIspSzLst::~TfmIspSzLst() = default;

void TfmIspSzLst::zbuduj()
{
    ist::UstawKolumny(*this, "fmIspSzLst",
                      {{"ID", 20, false, false},
                       {"PRD_KOD", 120},
                       {"PRD_NAZWA", 200, false},
                       {"PRD_OPIS", 200, false},
                       {"KCN_KOD", 90},
                       {"WARTOSC_NETTO", 100, true, true, "cxerKwota"},
                       {"KCN_KOD_KWALIFIKACJA", 120},
                       {"KOD_KRAJU_POCHODZENIA", 60},
                       {"ILOSC", 80, false, true, "cxerIlosc"},
                       {"MASA_NETTO_JM", 80, false, true, "cxerIlosc"},
                       {"MASA_NETTO", 90, true, true, "cxerIlosc"},
                       {"DEW_KOD", 120},
                       {"DEW_DATA_WYSTAWIENIA", 90, false},
                       {"DEW_DATA_WYWOZU", 90},
                       {"KOD_KRAJU_WYSYLKI", 60},
                       {"KOD_TRANSAKCJI", 60},
                       {"KNT_KOD", 100},
                       {"KNT_NAZWA", 200, false},
                       {"KNT_NIP", 100, false}});
    ist::Stopka(
        *this,
        {{"PRD_KOD", false, "# ##0 pozycji"}, {"WARTOSC_NETTO", true, "# ##0.00"}, {"MASA_NETTO", true, "# ##0.0000"}});
    // The key is looked up by column name, so this must follow UstawKolumny. The order by product
    // code is for the screen only: the CSV file orders the same positions by DEW_DATA_WYWOZU.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("PRD_KOD")), Qt::AscendingOrder}});
}
