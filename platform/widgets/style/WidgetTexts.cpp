// SPDX-License-Identifier: GPL-3.0-or-later
#include "WidgetTexts.h"

#include <QHash>

namespace vyn::widgets {

namespace {

QHash<QString, QString> &store()
{
    static QHash<QString, QString> texts;
    return texts;
}

}   // namespace

void setWidgetText(const QString &id, const QString &text)
{
    store().insert(id, text);
}

QString widgetText(const QString &id, const QString &defaultText)
{
    return store().value(id, defaultText);
}

bool hasWidgetText(const QString &id)
{
    return store().contains(id);
}

void clearWidgetTexts()
{
    store().clear();
}

}   // namespace vyn::widgets
