// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures of stored bytes for the picture editor kind (EditKind::Image): decoded by a named
// reader of Qt's image plug-ins ("bmp", "ico", "png", "jpeg"; empty: the reader that recognises
// the bytes), painted fitted into a cell. Bytes no reader decodes, a metafile among them (Qt has
// no WMF or EMF reader), give the fixed placeholder picture instead of a failed cell.

#include "vynwidgets_export.h"

#include <QByteArray>
#include <QImage>

class QPainter;
class QRect;

namespace vyn::widgets {

VYNWIDGETS_EXPORT QImage decodePicture(const QByteArray &bytes, const QByteArray &format = QByteArray());
VYNWIDGETS_EXPORT const QImage &placeholderPicture();
// The picture centred in the rect: stretched to fill it with its proportions kept, or at most its
// own size.
VYNWIDGETS_EXPORT void paintPicture(QPainter *painter, const QRect &rect, const QImage &image, bool stretch);

}   // namespace vyn::widgets
