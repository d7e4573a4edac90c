// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The in-process payload of a drag between views: the source view (guarded), its owner (a frame,
// guarded) and the dragged rows as an id-list text ("3,9"). Trees and grids carry the same payload.

#include "vynwidgets_export.h"

#include <QMimeData>
#include <QPointer>
#include <QWidget>

namespace vyn::widgets {

class VYNWIDGETS_EXPORT GridDragPayload : public QMimeData
{
    Q_OBJECT
public:
    GridDragPayload(QWidget *sourceView, QObject *owner, const QString &ids);
    ~GridDragPayload() override;

    static QString mimeType();   // "application/x-tarvo-rows"
    // The payload of a drag, or null when it comes from elsewhere.
    static const GridDragPayload *of(const QMimeData *data);

    QWidget *sourceView() const { return m_view; }
    QObject *owner() const { return m_owner; }
    QString ids() const { return m_ids; }

private:
    QPointer<QWidget> m_view;
    QPointer<QObject> m_owner;
    QString m_ids;
};

}   // namespace vyn::widgets
