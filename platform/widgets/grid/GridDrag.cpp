// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridDrag.h"

namespace vyn::widgets {

// Offers the dragged ids twice, as UTF-8 under the private MIME type and as plain text, while of()
// finds the payload object itself by its class.
GridDragPayload::GridDragPayload(QWidget *sourceView, QObject *owner, const QString &ids)
    : m_view(sourceView),
      m_owner(owner),
      m_ids(ids)
{
    setData(mimeType(), ids.toUtf8());
    setText(ids);
}

GridDragPayload::~GridDragPayload() = default;

QString GridDragPayload::mimeType()
{
    return QStringLiteral("application/x-tarvo-rows");
}

const GridDragPayload *GridDragPayload::of(const QMimeData *data)
{
    // Null data gives null too.
    return qobject_cast<const GridDragPayload *>(data);
}

}   // namespace vyn::widgets
