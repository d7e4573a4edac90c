// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small text helpers of the SQL builders.

#include "vyn_data16_export.h"

#include <QString>

class VYN_DATA16_EXPORT TvynFunkcje
{
public:
    // Appends item to text with separator between; an empty text just becomes item.
    static void Joiner(QString &text, const QString &item, const QString &separator);
    static QString TextValue(const QString &value, char kind);
    // The number the text holds under the workstation's number format; 0 when none.
    static double ValueFromText(const QString &text);
};
