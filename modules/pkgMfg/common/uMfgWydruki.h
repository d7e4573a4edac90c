// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the plug-in's print forms share: the alias list of a report data set whose fields keep their
// column names (the company data set and the detail queries are views/print's, uxfrWydrukPomoc.h).

#include <QString>

#include <initializer_list>

namespace mfg {

// "COLUMN=COLUMN" a line, the key ID first and hidden ("-ID=ID") unless `zKluczem` is false.
QString AliasyWydruku(std::initializer_list<const char *> pola, bool zKluczem = true);

}   // namespace mfg
