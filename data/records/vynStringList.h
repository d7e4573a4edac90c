// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list of texts, each carrying an integer object (a key), as the list-filling
// operations of the data layer return them.

#include <QList>
#include <QString>
#include <QStringList>

namespace vyn::data {

struct StringItem
{
    QString text;
    // Stays 0 for a text added without a key.
    int object = 0;
};

// Keeps items in the order they were added, duplicates included. at(), text() and object() need an
// index from 0 to count() - 1; the list does not check it for the caller.
class StringList
{
public:
    void clear() { m_items.clear(); }
    void add(const QString &text, int object = 0) { m_items.append(StringItem{text, object}); }
    int count() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.isEmpty(); }
    const StringItem &at(int index) const { return m_items.at(index); }
    const QString &text(int index) const { return m_items.at(index).text; }
    int object(int index) const { return m_items.at(index).object; }
    // Searches from the front and gives the first exact, case-sensitive match, or -1. A null
    // QString equals an empty one, so indexOf(QString()) finds any empty entry.
    int indexOf(const QString &text) const
    {
        for (int i = 0; i < count(); ++i)
            if (m_items.at(i).text == text)
                return i;
        return -1;
    }
    QStringList texts() const
    {
        QStringList result;
        result.reserve(m_items.size());
        for (const StringItem &item : m_items)
            result.append(item.text);
        return result;
    }
    // Both iterators are const, so a range-for can read items but not change them.
    QList<StringItem>::const_iterator begin() const { return m_items.cbegin(); }
    QList<StringItem>::const_iterator end() const { return m_items.cend(); }

private:
    QList<StringItem> m_items;
};

}   // namespace vyn::data
