// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the reader issue and the serial-number issue dialog share: the batch row of a serial number
// read and the pieces of it that are free.

#include <QString>
#include <map>
#include <optional>

class LogDpz;
class QWidget;

using TAppMapa = std::map<QString, QString>;

namespace dpz {

// The first batch row (V_PARTIE_DOKUMENTY) of the number: a final product, produced, in the
// warehouse, with some quantity left; empty when there is none.
TAppMapa PartiaNumeru(const QString &numer, const QString &magazyn);
// Quantity left minus quantity reserved; nullopt when either is not a whole number.
std::optional<int> WolneSztuki(const TAppMapa &partia);
// One piece of the product written as a line of the document directly (the document's gross flag,
// its price list's sale price, a foreign contractor's rate): the line's key or the refusal.
int JednaSztuka(LogDpz &log, QWidget *owner, int dokument, int produkt, int nsr);

}   // namespace dpz
