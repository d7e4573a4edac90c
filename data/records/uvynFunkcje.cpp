// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynFunkcje.h"

#include "Convert.h"

// Builds separated lists in place and reads numbers from text; an empty item joined to a non-empty
// text still adds its separator.
void TvynFunkcje::Joiner(QString &text, const QString &item, const QString &separator)
{
    if (text.isEmpty())
        text = item;
    else
        text += separator + item;
}

QString TvynFunkcje::TextValue(const QString &value, char)
{
    return value;
}

double TvynFunkcje::ValueFromText(const QString &text)
{
    double value = 0;
    return vyn::rtl::TryStrToFloat(text, value) ? value : 0.0;
}
