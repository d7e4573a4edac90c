// SPDX-License-Identifier: GPL-3.0-or-later
// The base list frame: the group tree panel, its commands and the keys and clicks that requery.
#include "uxfmListaBazowa.h"

#include "FbQuery.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "TreeList.h"
#include "uAppInterface.h"
#include "uLog.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uvynView.h"

#include <QCheckBox>
#include <QKeyEvent>

namespace {

// Drives the group tree: adding, editing and deleting groups, and moving between tree and grid by
// key. The commands take the group from the tree's focused node, hand the work to the group logic
// object found through the application interface, and then reload the tree's query.
TLog *logikaGrup()
{
    return AppIF ? AppIF->Logs.Val(AppIF->IConst(QStringLiteral("MI_GPU"))) : nullptr;
}

}   // namespace

// Returns 0 when no node is focused, the node has no data row or the query is closed; the callers
// read that as no group.
int TxfmListaBazowa::FocusedGroup() const
{
    const vyn::widgets::TreeListNode *wezel = tlFilter->focusedNode();
    if (!wezel || wezel->dataRow() < 0 || !qFilter->isActive())
        return 0;
    return qFilter->text(wezel->dataRow(), qFilter->fieldIndex(QStringLiteral("ID"))).toInt();
}

void TxfmListaBazowa::RefreshTreeList(int id)
{
    // The key is taken before the query is reread, since the reload can move its current row. With
    // id 0 and the query standing on ID 7, klucz becomes "7"; a closed query leaves it empty and
    // no node is sought.
    QString klucz = QString::number(id);
    if (id < 1)
        klucz = qFilter->isActive() && qFilter->currentRow() >= 0 ? qFilter->text(QStringLiteral("ID")) : QString();
    if (qFilter->isActive())
        qFilter->refresh();
    else
        qFilter->open();
    if (!klucz.isEmpty())
        tlFilter->locateByKey(klucz);
}

void TxfmListaBazowa::sbDodajGrupeClick()
{
    if (TLog *grupy = logikaGrup()) {
        const int grupa = FocusedGroup();
        // Without a focused group FK_GPU is passed as an empty string, not as "0".
        TAppMapa wartosci{{QStringLiteral("FK_GPU"), grupa > 0 ? QString::number(grupa) : QString()}};
        TAppMapa parametry;
        grupy->Dodaj(&parametry, &wartosci, this);
    }
    RefreshTreeList(0);
}

void TxfmListaBazowa::sbEdytujGrupeClick()
{
    const int grupa = FocusedGroup();
    TLog *grupy = logikaGrup();
    if (grupa <= 0 || !grupy)
        return;
    TAppMapa wartosci;
    TAppMapa parametry;
    grupy->Edytuj(grupa, &parametry, &wartosci, this);
    RefreshTreeList(0);
}

void TxfmListaBazowa::sbUsunGrupeClick()
{
    const int grupa = FocusedGroup();
    TLog *grupy = logikaGrup();
    TvynTable *produkty = AppIF ? AppIF->Tables.Val(AppIF->IConst(QStringLiteral("MI_PRD"))) : nullptr;
    if (grupa <= 0 || !grupy || !produkty)
        return;
    const TvynRecord warunek{{QStringLiteral("FK_GPU"), QString::number(grupa)}};
    // One product row pointing at the group is enough to refuse the deletion, so the count must
    // come before UsunRekord.
    if (produkty->RecordCount(produkty->MakeWhere(&warunek, QString())) >= 1) {
        AppIF->Kom(QStringLiteral("Do grupy magazynowej którą chcesz usunąć jest przypisany asortyment."),
                   vynKmn::kmnInformacja);
        return;
    }
    TAppMapa parametry;
    grupy->UsunRekord(QString::number(grupa), &parametry);
    RefreshTreeList(0);
}

bool TxfmListaBazowa::tlFilterKeyUp(int key)
{
    const bool siatka = widocznaSiatka() && cxgrMain->isEnabled();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        Refresh(0);
        // The focus moves to the grid if the requery found records; otherwise it stays in the
        // tree.
        if (siatka && rdMain->xSaRekordy())
            tvMain->tableWidget()->setFocus();
        return true;
    }
    if (key == Qt::Key_Space && siatka) {
        OtworzGrupy(false);
        tvMain->tableWidget()->setFocus();
        return true;
    }
    return false;
}
