// SPDX-License-Identifier: GPL-3.0-or-later
// The base list frame as a drop target of other lists and of tree list frames.
#include "uxfmListaBazowa.h"

#include "GridBandedTableView.h"
#include "GridDrag.h"
#include "GridTableView.h"
#include "uxfmTreeListBazowa.h"

namespace {

// The other base list frame whose table view the drag comes from; null for any other source.
TxfmListaBazowa *innaLista(const vyn::widgets::GridDragPayload &payload, const TxfmListaBazowa *self)
{
    auto *lista = qobject_cast<TxfmListaBazowa *>(payload.owner());
    if (!lista || lista == self || !payload.sourceView())
        return nullptr;
    const QWidget *zrodlo = payload.sourceView();
    return zrodlo == lista->tvMain || zrodlo == static_cast<const QWidget *>(lista->btvMain) ? lista : nullptr;
}

}   // namespace

bool TxfmListaBazowa::tvMainDragOver(const vyn::widgets::GridDragPayload &payload)
{
    if (auto *drzewo = qobject_cast<TxfmTreeListBazowa *>(payload.owner())) {
        const int id = drzewo->GetId();
        DragIds = QString::number(id);
        return DropAccepted(drzewo->GetMainIndex(), DragDropId) && id > 0;
    }
    if (TxfmListaBazowa *lista = innaLista(payload, this)) {
        DragIds = lista->GetSelectedIdList(QStringLiteral("ID"));
        return DropAccepted(lista->DragDropId, DragDropId);
    }
    return false;
}

void TxfmListaBazowa::tvMainDragDrop(const vyn::widgets::GridDragPayload &payload, int targetId)
{
    if (auto *drzewo = qobject_cast<TxfmTreeListBazowa *>(payload.owner())) {
        OnDrop(drzewo->GetMainIndex(), QString::number(drzewo->GetId()), QString::number(targetId));
        return;
    }
    TxfmListaBazowa *lista = innaLista(payload, this);
    if (lista && !lista->DragDropId.isEmpty())
        OnDrop(lista->DragDropId, lista->GetSelectedIdList(QStringLiteral("ID")), QString::number(targetId));
}
