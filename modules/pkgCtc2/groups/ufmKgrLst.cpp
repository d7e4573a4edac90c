// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmKgrLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "DataSetModel.h"
#include "TreeList.h"
#include "uLog.h"
#include "uvynRefreshData.h"
#include "uxfmKolumny.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <array>

namespace w = vyn::widgets;

namespace {

const QString kTytulGrup = QStringLiteral("_@TITLE");
const std::array<w::TreeListColumn, 3> kKolumnyDrzewa = {{
    {QStringLiteral("tlGpuKOD"), QStringLiteral("KOD"), QStringLiteral("Kod"), 234},
    {QStringLiteral("tlGpuOPIS"), QStringLiteral("OPIS"), QStringLiteral("Opis"), 432},
    {QStringLiteral("tlGpuID"), QStringLiteral("ID"), QStringLiteral("ID"), 40, false},
}};

}   // namespace

TfmKgrLst::TfmKgrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmKgrLst::TfmKgrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmKgrLst::~TfmKgrLst()
{
    // The tree lets its source go before the query does.
    if (tlGpu)
        tlGpu->setDataSource(nullptr);
}

void TfmKgrLst::zbuduj()
{
    setObjectName(QStringLiteral("fmKgrLst"));
    // The grid keeps its columns but never shows: the tree takes its place.
    DodajKolumny(*this, {{"KOD", 150}, {"OPIS", 200}});
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("KOD")), Qt::AscendingOrder}});
    cxgrMain->hide();
    rdMain->ForceOrder = QStringLiteral("KOD");

    paGpu = new QWidget(splFilter);
    paGpu->setObjectName(QStringLiteral("paGpu"));
    auto *uklad = new QVBoxLayout(paGpu);
    uklad->setContentsMargins(0, 0, 0, 0);
    tlGpu = new w::TreeList(paGpu);
    tlGpu->setObjectName(QStringLiteral("tlGpu"));
    tlGpu->setColumns(kKolumnyDrzewa);
    tlGpu->setKeyField(QStringLiteral("ID"));
    tlGpu->setParentField(QStringLiteral("FK_KGR_KGR"));
    tlGpu->setRootValue(QVariant());   // an empty parent: a top-level group
    tlGpu->setEditing(false);
    tlGpu->setDeleting(false);
    tlGpu->treeView()->setSelectionBehavior(QAbstractItemView::SelectRows);
    tlGpu->setDataSource(dsMain.get());
    uklad->addWidget(tlGpu);
    splFilter->addWidget(paGpu);
    splFilter->setStretchFactor(splFilter->indexOf(paGpu), 1);

    connect(tlGpu, &w::TreeList::nodeDoubleClicked, this, [this] { tlGpuDblClick(); });
    connect(tlGpu, &w::TreeList::contextMenuRequested, this, [this](w::TreeListNode *, const QPoint &miejsce) {
        miSeparator3->setVisible(false);
        pmGrid->popup(miejsce);
    });
    // The hidden grid keeps a focused row of its own, which it gives the query back: it follows the tree.
    connect(tlGpu, &w::TreeList::focusedNodeChanged, this, [this](w::TreeListNode *wezel) { sledzDrzewo(wezel); });
    tlGpu->treeView()->installEventFilter(this);
    tlGpu->treeView()->viewport()->installEventFilter(this);
}

void TfmKgrLst::sledzDrzewo(w::TreeListNode *wezel)
{
    if (mdMain && wezel && wezel->dataRow() >= 0)
        mdMain->setFocusedRow(wezel->dataRow());
}

void TfmKgrLst::AfterCreate()
{
    if (!Params || !Params->count(kTytulGrup))
        SetParam(kTytulGrup, QStringLiteral(" · GRUPY KONTRAHENTOW · "));
    TxfmLista::AfterCreate();
}

void TfmKgrLst::OnShow()
{
    TxfmLista::OnShow();
    tlGpu->setFocus();
}

void TfmKgrLst::Refresh(int id)
{
    const int cel = id > 0 ? id : BiezaceId();
    TxfmListaBazowa::Refresh(id);
    // Every group in sight, the refreshed one focused even where its parent was collapsed.
    tlGpu->fullExpand();
    if (cel > 0 && tlGpu->locateByKey(QString::number(cel)))
        sledzDrzewo(tlGpu->focusedNode());
}

int TfmKgrLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    if (!LogicObject)
        return TxfmLista::DodajRekord(values, params);
    if (const int rodzic = BiezaceId(); rodzic > 0 && values)
        values->emplace(QStringLiteral("FK_KGR_KGR"), QString::number(rodzic));
    return LogicObject->Dodaj(params, values, this);
}

int TfmKgrLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    if (!LogicObject)
        return TxfmLista::EdytujRekord(values, params);
    return LogicObject->Edytuj(BiezaceId(), params, values, this);
}

void TfmKgrLst::tlGpuDblClick()
{
    if (OnRecordDblClick)
        OnRecordDblClick(this);
    else
        EditRecord();
}

void TfmKgrLst::tlGpuKeyUp(int key, Qt::KeyboardModifiers modifiers)
{
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && modifiers.testFlag(Qt::ControlModifier))
        EditRecord();
}

void TfmKgrLst::tlGpuMouseWheel(int delta)
{
    const std::vector<w::TreeListNode *> wezly = tlGpu->allNodes();
    if (wezly.empty())
        return;
    const auto it = std::find(wezly.begin(), wezly.end(), tlGpu->focusedNode());
    if (it == wezly.end()) {
        tlGpu->setFocusedNode(wezly.front());
        return;
    }
    if (delta <= 0 && it + 1 != wezly.end())
        tlGpu->setFocusedNode(*(it + 1));
    else if (delta > 0 && it != wezly.begin())
        tlGpu->setFocusedNode(*(it - 1));
}

bool TfmKgrLst::eventFilter(QObject *watched, QEvent *event)
{
    if (tlGpu && watched == tlGpu->treeView() && event->type() == QEvent::KeyRelease) {
        const auto *klawisz = static_cast<QKeyEvent *>(event);
        tlGpuKeyUp(klawisz->key(), klawisz->modifiers());
    } else if (tlGpu && watched == tlGpu->treeView()->viewport() && event->type() == QEvent::Wheel) {
        tlGpuMouseWheel(static_cast<QWheelEvent *>(event)->angleDelta().y());
        return true;   // the tree does not scroll by itself
    }
    return TxfmLista::eventFilter(watched, event);
}
