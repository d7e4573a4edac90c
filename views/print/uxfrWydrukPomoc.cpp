// SPDX-License-Identifier: GPL-3.0-or-later
#include "uxfrWydrukPomoc.h"

#include "DataSet.h"
#include "FbQuery.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uxfrDaneRaportu.h"
#include "uxfrFRWydrukBazowyPrn.h"

// Builds the company data set and the master-driven detail queries that print forms share.
TxfrDaneRaportu *ZbiorFirmy(TxfrFRWydrukBazowyPrn &form)
{
    auto *ds =
        new TxfrDaneRaportu(QStringLiteral("dsFirma"), QStringLiteral("firma"), form.frxReport1, form.iqFrm, &form);
    // The aliases are copied only when the base form has its own company data set.
    if (form.dsFrm)
        ds->UstawAliasy(form.dsFrm->Aliasy());
    return ds;
}

std::unique_ptr<vyn::fb::FbQuery> ZapytanieSzczegolow(const char *nazwa, vyn::rtl::DataSource *master,
                                                      const QString &sql)
{
    auto q = std::make_unique<vyn::fb::FbQuery>();
    q->setObjectName(QLatin1String(nazwa));
    // Without the main data module the query is returned with no transaction, and the caller has
    // to set one before opening it.
    if (AppDM && AppDM->itr1)
        q->setTransaction(*AppDM->itr1);
    if (!sql.isEmpty())
        q->setSql(sql);
    q->setMasterSource(master);
    return q;
}
