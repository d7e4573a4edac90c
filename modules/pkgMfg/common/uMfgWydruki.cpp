// SPDX-License-Identifier: GPL-3.0-or-later
#include "uMfgWydruki.h"

#include "DataSet.h"
#include "FbQuery.h"
#include "uAppDM.h"
#include "uxfrDaneRaportu.h"
#include "uxfrFRWydrukBazowyPrn.h"

#include <QStringList>

namespace mfg {

QString AliasyWydruku(std::initializer_list<const char *> pola, bool zKluczem)
{
    QStringList linie;
    if (zKluczem)
        linie << QStringLiteral("-ID=ID");
    for (const char *pole : pola)
        linie << QStringLiteral("%1=%1").arg(QLatin1String(pole));
    return linie.join(u'\n');
}

std::unique_ptr<vyn::fb::FbQuery> ZapytanieSzczegolow(const char *nazwa, vyn::rtl::DataSource *master,
                                                      const QString &sql)
{
    auto q = std::make_unique<vyn::fb::FbQuery>();
    q->setObjectName(QLatin1String(nazwa));
    if (AppDM && AppDM->itr1)
        q->setTransaction(*AppDM->itr1);
    if (!sql.isEmpty())
        q->setSql(sql);
    q->setMasterSource(master);
    return q;
}

TxfrDaneRaportu *FirmaWydruku(TxfrFRWydrukBazowyPrn &form)
{
    auto *ds =
        new TxfrDaneRaportu(QStringLiteral("dsFirma"), QStringLiteral("firma"), form.frxReport1, form.iqFrm, &form);
    if (form.dsFrm)
        ds->UstawAliasy(form.dsFrm->Aliasy());
    return ds;
}

}   // namespace mfg
