// SPDX-License-Identifier: GPL-3.0-or-later
// The base list frame as a drop target of other lists and of tree list frames.
#include "uxfmListaBazowa.h"

#include "GridBandedTableView.h"
#include "GridDrag.h"
#include "GridTableView.h"
#include "uxfmTreeListBazowa.h"
#include "uxfmZrodloPrzeciagania.h"

// Decides what a drag onto the list carries and whether it may land. The payload's owner is
// resolved into a source: a tree frame gives its one current id, another list its selected ids.
// Hovering stores the ids and tests the source against this list's DragDropId; the drop resolves
// the payload again and passes the ids to OnDrop.
TxfmZrodloPrzeciagania ZrodloPrzeciagania(const vyn::widgets::GridDragPayload &payload, const TxfmListaBazowa *cel)
{
    using R = TxfmZrodloPrzeciagania::Rodzaj;
    if (auto *drzewo = qobject_cast<TxfmTreeListBazowa *>(payload.owner())) {
        const int id = drzewo->GetId();
        return {R::Drzewo, drzewo->GetMainIndex(), QString::number(id), id};
    }
    auto *lista = qobject_cast<TxfmListaBazowa *>(payload.owner());
    if (!lista || lista == cel || !payload.sourceView())
        return {};
    const QWidget *zrodlo = payload.sourceView();
    // A drag counts if it began in one of the source list's two grid views.
    if (zrodlo != lista->tvMain && zrodlo != static_cast<const QWidget *>(lista->btvMain))
        return {};
    return {R::Lista, lista->DragDropId, lista->GetSelectedIdList(QStringLiteral("ID")), 0};
}

bool TxfmListaBazowa::tvMainDragOver(const vyn::widgets::GridDragPayload &payload)
{
    const TxfmZrodloPrzeciagania z = ZrodloPrzeciagania(payload, this);
    if (z.rodzaj == TxfmZrodloPrzeciagania::Rodzaj::Brak)
        return false;
    DragIds = z.ids;
    // A tree drag also needs a node id above zero.
    return DropAccepted(z.zrodlo, DragDropId) && (!z.zDrzewa() || z.wezel > 0);
}

void TxfmListaBazowa::tvMainDragDrop(const vyn::widgets::GridDragPayload &payload, int targetId)
{
    const TxfmZrodloPrzeciagania z = ZrodloPrzeciagania(payload, this);
    if (z.zDrzewa() || (z.zListy() && !z.zrodlo.isEmpty()))
        OnDrop(z.zrodlo, z.ids, QString::number(targetId));
}
