// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmNsrHsLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "RepositoryDelegate.h"
#include "uAppRepozytoria.h"
#include "uvynRefreshData.h"
#include "uPrtPolecenia.h"
#include "uxfmKolumny.h"

// Shows the documents tied to a batch as a list that cannot be edited. Both constructors build the
// grid in zbuduj, and AfterCreate sets the parameters and the document group condition before
// calling the base class. The list has no commands of its own, so ExecCmd answers each one with
// the shared error message and 0.
TfmNsrHsLst::TfmNsrHsLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmNsrHsLst::TfmNsrHsLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmNsrHsLst::~TfmNsrHsLst() = default;

void TfmNsrHsLst::zbuduj()
{
    setObjectName(QStringLiteral("fmNsrHsLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 60, false, false},
                  {"STATUS", 90, true, true, "erNsrHsStatus"},
                  {"ILOSC", 80, true, true, "cxerIlosc"},
                  {"DEW_KOD", 130},
                  {"DEW_STATUS", 100, true, true, "erNsrHsDewStatus"},
                  {"DEW_DATA_WYSTAWIENIA", 90},
                  {"DEW_DATA_ZATWIERDZENIA", 90},
                  {"MGZ_KOD", 90},
                  {"KNT_KOD", 120}});
    vyn::widgets::applyRepository(*tvMain, TAppRepozytoria::cxerMain());
    // The sort column is looked up by name, so it must have been added by DodajKolumny first.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("DEW_DATA_ZATWIERDZENIA")), Qt::AscendingOrder}});
}

void TfmNsrHsLst::AfterCreate()
{
    // The parameters and the condition are set ahead of the base AfterCreate, so that they are in
    // place when it runs. The title replaces one passed by the opener.
    SetParam(QStringLiteral("_@DISABLE_EDITING"), QStringLiteral("1"));
    SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · DOKUMENTY ZWIĄZANE Z PARTIĄ ·"));
    // woIn takes its values as one text with a line break between them, so "0\n1\n3\n4" lets
    // through four groups and leaves out group 2.
    rdMain->Conditions.insert(
        {QStringLiteral("DKM_GRUPA"),
         TvynDbWhereConditions(vynSqlGlobal::woIn, QStringLiteral("0\n1\n3\n4"), QString(), false, false)});
    TxfmListaZalezna::AfterCreate();
}

int TfmNsrHsLst::ExecCmd(const QString &, TAppMapa *)
{
    return NieznanePolecenie();
}
