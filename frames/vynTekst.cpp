// SPDX-License-Identifier: GPL-3.0-or-later
#include "vynTekst.h"

#include "Convert.h"

namespace vyn::frames {

namespace {

// Codes 1 to 32 count as blank, so tabs and line ends do too; a NUL character and a no-break space
// (160) do not and stay part of an item.
bool blank(QChar c)
{
    return c.unicode() >= 1 && c.unicode() <= 32;
}

// Reads a double-quoted item starting at text[i] == '"'; i ends past the closing quote.
QString cytowany(const QString &text, qsizetype &i)
{
    // The item is built character by character because a doubled quote shrinks to one: "a""b" in
    // the text gives a"b. When the closing quote is missing, the item runs to the end of the text
    // and i stops at its size.
    QString item;
    ++i;
    while (i < text.size()) {
        if (text[i] == u'"') {
            // The pair has to be tested before the closing quote, or the first quote of "" would
            // end the item early.
            if (i + 1 < text.size() && text[i + 1] == u'"') {
                item += u'"';
                i += 2;
                continue;
            }
            ++i;
            break;
        }
        item += text[i++];
    }
    return item;
}

// Each pass reads one item and then at most one separator. An empty item between two separators is
// kept, so "A==B" split at "=" gives A, "" and B. With blankRozdziela a blank alone ends an item
// as well, so "A B" gives two items; without it, one.
QStringList podzielListe(const QString &text, QChar separator, bool blankRozdziela)
{
    QStringList items;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && blank(text[i]))
        ++i;
    while (i < n) {
        QString item;
        if (text[i] == u'"') {
            item = cytowany(text, i);
        } else {
            const qsizetype start = i;
            while (i < n && text[i] != separator && !(blankRozdziela && blank(text[i])))
                ++i;
            item = text.mid(start, i - start);
            // The scan ran up to the separator, so blanks in front of it are still on the item; in
            // the other mode the item stopped before the first blank.
            if (!blankRozdziela)
                item = vyn::rtl::TrimRight(item);
        }
        items << item;
        while (i < n && blank(text[i]))
            ++i;
        // Without blank separation, characters after a closing quote up to the separator belong to no item.
        while (!blankRozdziela && i < n && text[i] != separator)
            ++i;
        if (i < n && text[i] == separator) {
            // Only a separator in the very last position adds the empty item: "A=" gives two
            // items, "A= " just one. A condition group of six items, each ended by ":", therefore
            // comes back as seven, the last one empty.
            if (i + 1 == n)
                items << QString();
            ++i;
            while (i < n && blank(text[i]))
                ++i;
        }
    }
    return items;
}

}   // namespace

QStringList podziel(const QString &text, QChar separator)
{
    return podzielListe(text, separator, true);
}

QStringList podzielWarunek(const QString &text)
{
    return podzielListe(text, u':', false);
}

QString listaZSeparatorem(const QString &text, QChar separator)
{
    QString wynik = vyn::rtl::Trim(text);
    wynik.replace(u',', separator);
    // A text that already ends with the separator, or with a comma just replaced by it, gets no
    // second one: "A,B" and "A,B," both give "A;B;" for ";". An empty text gives the separator
    // alone.
    if (!wynik.endsWith(separator))
        wynik += separator;
    return wynik;
}

QString bezSpacji(const QString &text)
{
    QString wynik = text;
    // Removes the space character only; tabs and line ends, which blank() counts as blanks,
    // remain.
    wynik.remove(u' ');
    return wynik;
}

bool zawieraBezWielkosci(const QStringList &lista, const QString &item)
{
    return lista.contains(item, Qt::CaseInsensitive);
}

}   // namespace vyn::frames
