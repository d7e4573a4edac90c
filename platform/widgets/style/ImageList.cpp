// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImageList.h"

#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>
#include <QStringList>

namespace vyn::widgets {

namespace {

QIcon plainMark(int index, int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = QColor::fromHsv((index * 47) % 360, 160, 200);
    p.setBrush(c);
    p.setPen(c.darker(150));
    p.drawRoundedRect(QRectF(1.5, 1.5, size - 3, size - 3), 3, 3);
    return QIcon(pm);
}

}   // namespace

ImageList::ImageList(const QString &name, int size) : m_name(name), m_size(size)
{}

void ImageList::ensureIconTheme()
{
    // The static initialiser runs once per process, so the search paths are extended a single time
    // however often icons are looked up. The theme name below is tested on every call.
    static const bool paths = [] {
        // Platforms without a desktop theme (offscreen, minimal) search only the resources.
        QStringList search = QIcon::themeSearchPaths();
        for (const QString &dir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
            if (!search.contains(dir + QStringLiteral("/icons")))
                search.append(dir + QStringLiteral("/icons"));
        QIcon::setThemeSearchPaths(search);
        return true;
    }();
    Q_UNUSED(paths);
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor")) {
        QIcon::setThemeName(QStringLiteral("Tango"));
        QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
    }
}

void ImageList::setIconName(int index, const QString &iconName)
{
    m_names[index] = iconName;
    // Drops the icon resolved for the previous name; otherwise icon() would go on returning it
    // from the cache.
    m_cache.erase(index);
}

QString ImageList::iconName(int index) const
{
    const auto it = m_names.find(index);
    return it == m_names.end() ? QString() : it->second;
}

QIcon ImageList::icon(int index) const
{
    const auto cached = m_cache.find(index);
    if (cached != m_cache.end())
        return cached->second;
    const auto it = m_names.find(index);
    if (it == m_names.end())
        return QIcon();
    // The theme must be chosen before fromTheme() looks a name up in it.
    ensureIconTheme();
    QIcon icon = QIcon::fromTheme(it->second);
    // A theme icon can be non-null and still yield no pixmap at this size, so both are tested
    // before falling back to the mark.
    if (icon.isNull() || icon.pixmap(iconSize()).isNull())
        icon = plainMark(index, m_size);
    m_cache.emplace(index, icon);
    return icon;
}

QPixmap ImageList::pixmap(int index) const
{
    return icon(index).pixmap(iconSize());
}

}   // namespace vyn::widgets
