// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text helpers shared by the units of this library (not exported).

#include <QString>
#include <QStringList>

namespace vyn::frames {

// Splits a delimited text as the metadata formats read it: leading characters up to the blank are
// skipped; an item in double quotes runs to its closing quote ("" inside is one quote); any other item
// ends at the separator or at a blank; a separator that is the text's last character adds a final
// empty item. So "A=B=" gives A, B and "".
QStringList podziel(const QString &text, QChar separator);

// Splits a run-time condition text at ":" only: an unquoted item keeps its inner blanks (only the
// blanks around it go), a quoted item keeps everything between its quotes.
QStringList podzielWarunek(const QString &text);

// Trims the text, turns every "," into the separator and ends it with the separator:
// the form that the pair and set parsers expect.
QString listaZSeparatorem(const QString &text, QChar separator);

// The text with every blank removed.
QString bezSpacji(const QString &text);

// Whether the list holds the item, letter case ignored.
bool zawieraBezWielkosci(const QStringList &lista, const QString &item);

}   // namespace vyn::frames
