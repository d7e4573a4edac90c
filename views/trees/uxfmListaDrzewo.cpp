// SPDX-License-Identifier: GPL-3.0-or-later
#include "uxfmListaDrzewo.h"

#include "DataSetModel.h"
#include "GridControl.h"
#include "TreeList.h"
#include "uLog.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace w = vyn::widgets;

namespace {

const QString kTytul = QStringLiteral("_@TITLE");

}   // namespace

TxfmListaDrzewo::TxfmListaDrzewo(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner, const Opis &opis)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj(opis);
}

TxfmListaDrzewo::TxfmListaDrzewo(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner, const Opis &opis)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj(opis);
}

TxfmListaDrzewo::~TxfmListaDrzewo()
{
    // The tree lets its source go before the query does.
    if (tlGpu)
        tlGpu->setDataSource(nullptr);
}

void TxfmListaDrzewo::zbuduj(const Opis &opis)
{
    m_rodzic = opis.rodzic;
    m_tytul = opis.tytul;
    cxgrMain->hide();   // the grid keeps its columns but never shows: the tree takes its place
    paGpu = new QWidget(splFilter);
    paGpu->setObjectName(QStringLiteral("paGpu"));
    auto *uklad = new QVBoxLayout(paGpu);
    uklad->setContentsMargins(0, 0, 0, 0);
    tlGpu = new w::TreeList(paGpu);
    tlGpu->setObjectName(QStringLiteral("tlGpu"));
    tlGpu->setColumns(opis.kolumny);
    tlGpu->setKeyField(QStringLiteral("ID"));
    tlGpu->setParentField(opis.rodzic);
    tlGpu->setRootValue(QVariant());   // an empty parent: a top-level row
    tlGpu->setEditing(false);
    tlGpu->setDeleting(false);
    if (!opis.szukanie.isEmpty())
        tlGpu->setIncrementalSearchColumn(tlGpu->columnIndex(opis.szukanie));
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
    connect(tlGpu, &w::TreeList::focusedNodeChanged, this, [this](w::TreeListNode *wezel) { sledzDrzewo(wezel); });
    tlGpu->treeView()->installEventFilter(this);
    tlGpu->treeView()->viewport()->installEventFilter(this);
}

void TxfmListaDrzewo::sledzDrzewo(w::TreeListNode *wezel)
{
    if (mdMain && wezel && wezel->dataRow() >= 0)
        mdMain->setFocusedRow(wezel->dataRow());
}

void TxfmListaDrzewo::AfterCreate()
{
    if (!Params || !Params->count(kTytul))
        SetParam(kTytul, m_tytul);
    TxfmLista::AfterCreate();
}

void TxfmListaDrzewo::OnShow()
{
    TxfmLista::OnShow();
    tlGpu->setFocus();
}

void TxfmListaDrzewo::Refresh(int id)
{
    const int cel = id > 0 ? id : BiezaceId();
    TxfmListaBazowa::Refresh(id);
    // Every row in sight, the refreshed one focused even where its parent was collapsed.
    tlGpu->fullExpand();
    if (cel > 0 && tlGpu->locateByKey(QString::number(cel)))
        sledzDrzewo(tlGpu->focusedNode());
}

int TxfmListaDrzewo::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    if (!LogicObject)
        return TxfmLista::DodajRekord(values, params);
    if (const int rodzic = BiezaceId(); rodzic > 0 && values)
        values->emplace(m_rodzic, QString::number(rodzic));
    return LogicObject->Dodaj(params, values, this);
}

int TxfmListaDrzewo::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    if (!LogicObject)
        return TxfmLista::EdytujRekord(values, params);
    return LogicObject->Edytuj(BiezaceId(), params, values, this);
}

void TxfmListaDrzewo::tlGpuDblClick()
{
    if (OnRecordDblClick)
        OnRecordDblClick(this);
    else
        EditRecord();
}

void TxfmListaDrzewo::tlGpuKeyUp(int key, Qt::KeyboardModifiers modifiers)
{
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && modifiers.testFlag(Qt::ControlModifier))
        EditRecord();
}

void TxfmListaDrzewo::tlGpuMouseWheel(int delta)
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

bool TxfmListaDrzewo::eventFilter(QObject *watched, QEvent *event)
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
