// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmRcpTree.h"

#include "TreeList.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uvynRefreshData.h"
#include "uvynSql.h"

#include <QFont>
#include <QToolButton>

namespace {

const QString kTechnologia = QStringLiteral("FK_TPR");

}   // namespace

TfmRcpTree::TfmRcpTree(int logIndex, int sqlIndex, const TAppMapa *params, QWidget *owner)
    : TxfmTreeListBazowa(logIndex, sqlIndex, params, owner)
{
    ulozFormularz();
    FillTree(QStringLiteral("V_RCP_TREE"));
}

TfmRcpTree::TfmRcpTree(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmTreeListBazowa(std::move(params), std::move(objects), owner)
{
    ulozFormularz();
}

TfmRcpTree::~TfmRcpTree() = default;

// The code alone, 417 wide, the node's image beside it; 13 px text.
void TfmRcpTree::ulozFormularz()
{
    setObjectName(QStringLiteral("fmRcpTree"));
    DodajKolumnyKodu();
    const int kod = cxdbtlMain->columnIndex(QStringLiteral("clKod"));
    cxdbtlMain->setColumnWidth(kod, 417);
    cxdbtlMain->setColumnCaption(cxdbtlMain->columnIndex(QStringLiteral("clKeyField")), QStringLiteral("."));
    cxdbtlMain->setImages(TAppRepozytoria::ListaObrazow(QStringLiteral("ilActions16")));
    QFont czcionka = cxdbtlMain->font();
    czcionka.setPixelSize(13);
    cxdbtlMain->setFont(czcionka);
    for (QToolButton *b : {sbKolumny, sbEksportujGrid, sbDrukujGrid})
        b->hide();
}

void TfmRcpTree::AfterCreate()
{
    for (const char *klucz : {"_@HIDE_BUTTONS", "_@HIDE_ADD", "_@HIDE_CLONE"})
        SetParam(QLatin1String(klucz), QStringLiteral("1"));
    TxfmTreeListBazowa::AfterCreate();
}

// The technology's nodes and the shared ones; a key that is not a number counts as none.
void TfmRcpTree::DodajWarunki()
{
    const int tpr = AppLog::vynValue(CreateParams, kTechnologia, QStringLiteral("0")).toInt();
    rdMain->Conditions.insert({QStringLiteral("TPR_ID"),
                               TvynDbWhereConditions(vynSqlGlobal::woIn, QStringLiteral("0,") + QString::number(tpr),
                                                     QString(), false, false)});
}

// Through the node's own logic object with a fresh map: a component of a group goes to the
// components' logic like any other, never to the product categories under the component's key.
int TfmRcpTree::Usun(int id, TAppMapa)
{
    return TxfmTreeListBazowa::Usun(id, {});
}
