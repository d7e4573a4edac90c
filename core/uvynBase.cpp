// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynBase.h"

#include "Convert.h"

namespace {

// Splits separator-ended text into a string map, a variant map or a set. Both map forms share
// parsujPary, which scans once and hands finished pairs to a callback; the set form has its own
// scan.
const QString kKluczSciezkiBazy = QStringLiteral("DB_PATH");
const QString kKluczParsowania = QStringLiteral("_@PARSE_MAP");

// Calls add(trimmed key, value) for each key=value item ended by the separator.
template <class Dodaj>
void parsujPary(const QString &text, char separator, Dodaj add)
{
    const QChar sep = QLatin1Char(separator);
    QString key;
    QString value;
    bool inValue = false;
    for (const QChar c : text) {
        if (c == sep) {
            // Only a separator completes an item: with ';' the text "A=1;B=2" adds A alone. An
            // item without '=' arrives as a key with an empty value.
            add(vyn::rtl::Trim(key), value);
            key.clear();
            value.clear();
            inValue = false;
        } else if (c == u'=') {
            inValue = true;
        } else if (inValue) {
            // For DB_PATH a slash becomes a colon, so "DB_PATH=host/base;" yields "host:base";
            // other keys keep their slashes.
            value += (c == u'/' && key == kKluczSciezkiBazy) ? QChar(u':') : c;
        } else {
            key += c;
        }
    }
}

}   // namespace

const QString TvynBase::vynBaseVersion = QStringLiteral("3.0");

std::unique_ptr<TvynMap<QString>> TvynBase::ParseToTvynMap(const QString &text, char separator)
{
    auto map = std::make_unique<TvynMap<QString>>();
    parsujPary(text, separator, [&](const QString &key, const QString &value) { map->Ins(key, value); });
    return map;
}

void TvynBase::ParseToTvynMap(TvynMap<QVariant> *map, char separator)
{
    if (!map)
        return;
    // The text is taken out as a separate string first, since the parsed pairs go into the map
    // that holds it.
    const QString text = vyn::rtl::VarToStr(map->Val(kKluczParsowania));
    parsujPary(text, separator, [&](const QString &key, const QString &value) { map->Ins(key, QVariant(value)); });
}

std::unique_ptr<TvynSet<QString>> TvynBase::ParseToTvynSet(const QString &text, char separator)
{
    auto set = std::make_unique<TvynSet<QString>>();
    const QChar sep = QLatin1Char(separator);
    QString item;
    for (const QChar c : text) {
        if (c == sep) {
            set->Ins(vyn::rtl::Trim(item));
            item.clear();
        } else {
            item += c;
        }
    }
    return set;
}
