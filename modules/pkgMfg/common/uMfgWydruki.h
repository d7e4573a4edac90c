// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the plug-in's print forms share: the alias list of a report data set whose fields keep their
// column names, and a detail query that follows the current row of a master query.

#include <QString>

#include <initializer_list>
#include <memory>

class TxfrDaneRaportu;
class TxfrFRWydrukBazowyPrn;

namespace vyn::fb {
class FbQuery;
}
namespace vyn::rtl {
class DataSource;
}

namespace mfg {

// "COLUMN=COLUMN" a line, the key ID first and hidden ("-ID=ID") unless `zKluczem` is false.
QString AliasyWydruku(std::initializer_list<const char *> pola, bool zKluczem = true);

// A query on the main connection whose parameters take the master's current row; `sql` empty leaves
// its text to a refresh object.
std::unique_ptr<vyn::fb::FbQuery> ZapytanieSzczegolow(const char *nazwa, vyn::rtl::DataSource *master,
                                                      const QString &sql = QString());

// The company query of the print base as its report data set "firma", under the base's names.
TxfrDaneRaportu *FirmaWydruku(TxfrFRWydrukBazowyPrn &form);

}   // namespace mfg
