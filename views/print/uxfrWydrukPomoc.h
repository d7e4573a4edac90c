// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the plug-ins' print forms add to the print base alike: the company query as the report data
// set "firma", and detail queries that follow the current row of a master query (their parameters
// take the master row's columns of the same names):
//     dsFirma = ZbiorFirmy(*this);
//     iqEtapy = ZapytanieSzczegolow("iqEtapy", zrodlo, QStringLiteral("SELECT ... WHERE FK_ZPRPZ = :FK_ZPRPZ"));

#include "pkgXViews_export.h"

#include <QString>

#include <memory>

class TxfrDaneRaportu;
class TxfrFRWydrukBazowyPrn;

namespace vyn::fb {
class FbQuery;
}
namespace vyn::rtl {
class DataSource;
}

// The print base's company query as "firma" (component dsFirma), under the base's own names.
PKGXVIEWS_EXPORT TxfrDaneRaportu *ZbiorFirmy(TxfrFRWydrukBazowyPrn &form);

// A query on the main connection following the master; an empty text leaves it to a refresh object.
PKGXVIEWS_EXPORT std::unique_ptr<vyn::fb::FbQuery> ZapytanieSzczegolow(const char *nazwa, vyn::rtl::DataSource *master,
                                                                       const QString &sql = QString());
