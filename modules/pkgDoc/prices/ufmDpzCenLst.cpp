// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDpzCenLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "RepositoryDelegate.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uLog.h"
#include "uvynRefreshData.h"
#include "uxfmKolumny.h"

#include <QToolButton>

// Shows the lines of a receipt in a grid and turns an edit of the focused row into a call of the
// logic object. Both constructors end in zbuduj, which lays out and sorts the columns. AfterCreate
// sets the price list condition on rdMain before the base class's own AfterCreate runs, and hides
// the unused buttons after it. EdytujRekord puts the document and product keys in the value map
// and returns what LogicObject answers.
TfmDpzCenLst::TfmDpzCenLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmDpzCenLst::TfmDpzCenLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmDpzCenLst::zbuduj()
{
    setObjectName(QStringLiteral("fmDpzCenLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 20, false, false},
                  {"LP", 30, true, true, "cxerIloscCalkowita"},
                  {"PRD_KOD", 110},
                  {"PRD_NAZWA", 200, false},
                  {"PRD_KOD_U_DOSTAWCY", 110, false},
                  {"JM_KOD", 40},
                  {"SVT_KOD", 50, false},
                  {"ILOSC", 70, true, true, "cxerIlosc"},
                  {"CENA", 80, true, true, "cxerKwota"},
                  {"WN_WALUTA", 80, true, true, "cxerKwota"},
                  {"WV", 80, false, true, "cxerKwota"},
                  {"WB", 80, true, true, "cxerKwota"}});
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("LP")), Qt::AscendingOrder}});
    vyn::widgets::applyRepository(*tvMain, TAppRepozytoria::cxerMain());
}

void TfmDpzCenLst::AfterCreate()
{
    const QString cennik = QStringLiteral("FK_CNN");
    if (rdMain) {
        // Erasing first makes the condition set here replace an FK_CNN condition that is already
        // present, whatever it held.
        rdMain->Conditions.erase(cennik);
        rdMain->Conditions.insert(
            {cennik,
             TvynDbWhereConditions(vynSqlGlobal::woEqual,
                                   QString::number(AppLog::System(QStringLiteral("CNN_PODSTAWOWY"))), QString(), false,
                                   false)});
    }
    TxfmListaZalezna::AfterCreate();
    for (QToolButton *b : {sbDodaj, sbKlonuj, sbUsun})
        b->hide();
}

int TfmDpzCenLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    if (!LogicObject || !values)
        return 0;
    values->insert({QStringLiteral("FK_DEW"), parametr(QStringLiteral("_@FK_VALUE"))});
    const int r = tvMain->focusedRow();
    // TfrDpzCenEdc needs FK_PRD as a number and throws from PrzypiszKontrolki otherwise. With no
    // focused row the text put in here is empty, which is not a number.
    values->insert(
        {QStringLiteral("FK_PRD"), r >= 0 ? tvMain->value(r, QStringLiteral("FK_PRD")).toString() : QString()});
    return LogicObject->Edytuj(rdMain ? rdMain->xIdRekordu() : BiezaceId(), params, values, this);
}
