// SPDX-License-Identifier: GPL-3.0-or-later
#include "WidgetTexts.h"

#include <QHash>
#include <QSet>

namespace vyn::widgets {

namespace {

// Keeps one map from identifier to text for the whole process and answers lookups from it, falling
// back to the caller's default. Misses are gathered in a second set, which is handed out sorted
// and then emptied.
QHash<QString, QString> &store()
{
    static QHash<QString, QString> texts;
    return texts;
}

// Identifiers asked for while translations were in force, yet without one of their own.
QSet<QString> &untranslated()
{
    static QSet<QString> ids;
    return ids;
}

}   // namespace

void setWidgetText(const QString &id, const QString &text)
{
    store().insert(id, text);
}

QString widgetText(const QString &id, const QString &defaultText)
{
    const auto found = store().constFind(id);
    if (found != store().cend())
        return *found;
    // An empty store means no translations were written, so a miss is not recorded then.
    if (!store().isEmpty())
        untranslated().insert(id);
    return defaultText;
}

QStringList takeUntranslatedWidgetTexts()
{
    QStringList ids(untranslated().cbegin(), untranslated().cend());
    untranslated().clear();
    ids.sort();
    return ids;
}

bool hasWidgetText(const QString &id)
{
    return store().contains(id);
}

void clearWidgetTexts()
{
    store().clear();
    untranslated().clear();
}

}   // namespace vyn::widgets
