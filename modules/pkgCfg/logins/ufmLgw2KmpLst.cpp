// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmLgw2KmpLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "uCfgListy.h"
#include "uxfmKolumny.h"

namespace {

// Lays out the grid of one workstation's logins. Its own work is all in zbuduj, which both
// constructors call; tying the rows to the selected workstation is left to TxfmListaZalezna.
const char *const kAktywny = "imLgwAktywny";
// The action image of a session still alive.
constexpr int kObrazekAktywny = 33;

}   // namespace

TfmLgw2KmpLst::TfmLgw2KmpLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmLgw2KmpLst::TfmLgw2KmpLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmLgw2KmpLst::~TfmLgw2KmpLst() = default;

void TfmLgw2KmpLst::zbuduj()
{
    setObjectName(QStringLiteral("fmLgw2KmpLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 40, false, false},
                  {"UZT_KOD", 100},
                  {"UZT_NAZWA", 150},
                  {"ZALOGOWANO", 120},
                  {"WYLOGOWANO", 120},
                  {"AKTYWNY_STATUS", 30, true, true, kAktywny}});
    // Code 0 has an empty text and -1 in place of an image, so only a session with code 1 stands
    // out. The combo and the AKTYWNY_STATUS column must share the name kAktywny.
    cfg::RepozytoriumListy(
        *tvMain,
        {cfg::ComboListy(kAktywny, {{0, QString(), -1}, {1, QStringLiteral("Aktywny"), kObrazekAktywny}}, true)});
    // The count under the login time: the key column it counts is hidden.
    StopkaListy(*tvMain, "ZALOGOWANO");
    // ZnajdzKolumne needs the columns, so the order is set after DodajKolumny.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("ZALOGOWANO")), Qt::DescendingOrder}});
}
