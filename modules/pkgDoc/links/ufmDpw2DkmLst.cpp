// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDpw2DkmLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uDocListy.h"
#include "uDewMgzWspolne.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uvynPrzyciski.h"
#include "uvynRefreshData.h"
#include "uxfmDokumenty.h"
#include "uxfmKolumny.h"

#include <QBoxLayout>
#include <QToolButton>

// Lists the documents linked to another one, narrowed by the user's rights. Both constructors
// build the grid through zbuduj, AfterCreate then adds the row conditions, and the button handlers
// pass approval and printing to shared document functions.
TfmDpw2DkmLst::TfmDpw2DkmLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmDpw2DkmLst::TfmDpw2DkmLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmDpw2DkmLst::zbuduj()
{
    setObjectName(QStringLiteral("fmDpw2DkmLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 60, false, false},
                  {"KOD", 120},
                  {"SERIA", 60},
                  {"DATA_WYSTAWIENIA", 90},
                  {"DATA_EWIDENCJI", 90},
                  {"STATUS", 100, true, true, "erDewMgzStatus"},
                  {"RODZAJ_POWIAZANIA", 180, true, true, "erDpwRodzaj"}});
    doc::mgz::Sumy(*this, {});
    // Must follow DodajKolumny, because the sort key is looked up among the columns added there.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("DATA_WYSTAWIENIA")), Qt::AscendingOrder}});
    // Adding and cloning are hidden both as buttons and as menu items, so neither way stays open.
    doc::UkryjPrzyciski({sbDodaj, sbKlonuj}, {miDodajRekord, miKlonujRekord});
    sbZatwierdzDokument = PrzyciskiDokumentu(*this, "Drukuj dokument");
}

void TfmDpw2DkmLst::AfterCreate()
{
    // A title given by the caller is kept.
    if (!Params->count(QStringLiteral("_@TITLE")))
        SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · LISTA POWIĄZANYCH DOKUMENTÓW · "));
    using namespace vynSqlGlobal;
    const QString obszar = QStringLiteral("UPRAWNIENIA_MODULY");
    // Without the first right, groups 1 and 9 are left out. The second right is tested only for
    // users who hold the first; lacking it limits them to rows with DKM_NIEOBROTOWY = 0.
    if (!LogCommon::Uprawnienie(QStringLiteral("UPR_SPR_DKM_IMD"), obszar)) {
        doc::Warunek(*this, QStringLiteral("DKM_GRUPA"), woNotEqual, QStringLiteral("1"));
        doc::Warunek(*this, QStringLiteral("DKM_GRUPA"), woNotEqual, QStringLiteral("9"));
    } else if (!LogCommon::Uprawnienie(QStringLiteral("UPR_SPR_WSZ"), obszar)) {
        doc::Warunek(*this, QStringLiteral("DKM_NIEOBROTOWY"), woEqual, QStringLiteral("0"));
    }
    // Called last, so the title and conditions are already set when the base does its part.
    TxfmListaZalezna::AfterCreate();
}

void TfmDpw2DkmLst::sbZatwierdzDokumentClick()
{
    ZatwierdzDokument(*this);
}

void TfmDpw2DkmLst::sbDrukujClick()
{
    OperacjaDokumentu(*this, 5);
}
