// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list of pictures by index: each index names a freedesktop icon, taken from the icon theme;
// an index the theme cannot give is drawn as a plain coloured mark, so every listed index
// shows a picture.

#include "vynwidgets_export.h"

#include <QIcon>
#include <QSize>
#include <QString>
#include <map>

namespace vyn::widgets {

class VYNWIDGETS_EXPORT ImageList
{
public:
    explicit ImageList(const QString &name = QString(), int size = 16);

    QString name() const { return m_name; }
    QSize iconSize() const { return QSize(m_size, m_size); }
    void setIconName(int index, const QString &iconName);
    bool contains(int index) const { return m_names.count(index) > 0; }
    QString iconName(int index) const;
    int count() const { return int(m_names.size()); }
    // Null for an index not in the list.
    QIcon icon(int index) const;
    QPixmap pixmap(int index) const;

    // Selects a theme when the platform gives none (Tango, from the Debian package tango-icon-theme).
    static void ensureIconTheme();

private:
    QString m_name;
    int m_size;
    std::map<int, QString> m_names;
    mutable std::map<int, QIcon> m_cache;
};

}   // namespace vyn::widgets
