// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommaText.h"

namespace vyn::rtl {

namespace {

// Joins a list into one comma-separated text and splits such a text again. Writing quotes just the
// items that would otherwise be cut or misread, so commaTextItems gives back the list that
// commaText was given. Reading is one forward pass, whose index wCudzyslowie moves past a quoted
// item.
constexpr QChar kCudzyslow = u'"';
constexpr QChar kPrzecinek = u',';

bool odstep(QChar c)
{
    return c.unicode() <= u' ';
}

bool wymagaCudzyslowu(const QString &item)
{
    for (const QChar c : item)
        if (c == kCudzyslow || c == kPrzecinek || odstep(c))
            return true;
    return false;
}

// The quoted item starting at text[i] (the opening quote); i ends after the closing quote.
QString wCudzyslowie(const QString &text, qsizetype &i)
{
    QString item;
    ++i;
    while (i < text.size()) {
        if (text[i] != kCudzyslow) {
            item += text[i++];
            continue;
        }
        // A doubled quote stands for one inside the item: "a""b" reads as a"b. Without a closing
        // quote the item runs to the end of the text.
        if (i + 1 < text.size() && text[i + 1] == kCudzyslow) {
            item += kCudzyslow;
            i += 2;
            continue;
        }
        ++i;
        break;
    }
    return item;
}

}   // namespace

QString commaText(const QStringList &items)
{
    // Without this case a list of one empty item would give the same empty text as an empty list.
    if (items.size() == 1 && items.front().isEmpty())
        return QStringLiteral("\"\"");
    QStringList czesci;
    czesci.reserve(items.size());
    for (const QString &item : items) {
        if (!wymagaCudzyslowu(item)) {
            czesci << item;
            continue;
        }
        QString podwojone = item;
        podwojone.replace(kCudzyslow, QStringLiteral("\"\""));
        czesci << kCudzyslow + podwojone + kCudzyslow;
    }
    return czesci.join(kPrzecinek);
}

QStringList commaTextItems(const QString &text)
{
    QStringList items;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && odstep(text[i]))
        ++i;
    while (i < n) {
        if (text[i] == kCudzyslow) {
            items << wCudzyslowie(text, i);
        } else {
            const qsizetype poczatek = i;
            while (i < n && !odstep(text[i]) && text[i] != kPrzecinek)
                ++i;
            items << text.mid(poczatek, i - poczatek);
        }
        while (i < n && odstep(text[i]))
            ++i;
        if (i < n && text[i] == kPrzecinek) {
            // The comma must be the last character: "a," gives two items, but "a, " with a blank
            // after it gives one.
            if (i + 1 == n)
                items << QString();
            do
                ++i;
            while (i < n && odstep(text[i]));
        }
    }
    return items;
}

}   // namespace vyn::rtl
