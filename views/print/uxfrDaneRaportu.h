// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TxfrDaneRaportu: a report dataset of a print form. The component has a name of its own (the
// object name, e.g. "dsMain", which template groups name in DS_SORTOWANIE) and a user name under
// which the report and its templates know it ("dokument"); it binds a query of the form to the
// report, with its field-alias list ("FIELD=alias" a line, "-" before a hidden field):
//     auto *ds = new TxfrDaneRaportu(QStringLiteral("dsDew"), QStringLiteral("dokument"), raport, iqMain, this);
//     ds->UstawAliasy(QStringLiteral("-ID=ID\nDEW_KOD=numer"));

#include "pkgXViews_export.h"

#include <QObject>
#include <QString>

namespace vyn::fb {
class FbQuery;
}
namespace vyn::report {
class Report;
class ReportData;
}   // namespace vyn::report

class PKGXVIEWS_EXPORT TxfrDaneRaportu : public QObject
{
    Q_OBJECT

public:
    // The report and the query (may be null) must outlive the component.
    TxfrDaneRaportu(const QString &nazwa, const QString &nazwaUzytkownika, vyn::report::Report *raport,
                    vyn::fb::FbQuery *zapytanie, QObject *parent);
    ~TxfrDaneRaportu() override;

    // Binds another query; null detaches the dataset (the report then reads no rows from it).
    void UstawZapytanie(vyn::fb::FbQuery *zapytanie);
    vyn::fb::FbQuery *Zapytanie() const { return m_zapytanie; }
    QString NazwaUzytkownika() const { return m_nazwaUzytkownika; }

    void UstawAliasy(const QString &linie);
    // The alias list; without one, every field of the open query under its own name.
    QString Aliasy() const;

private:
    void zwiaz();

    QString m_nazwaUzytkownika;
    vyn::report::Report *m_raport;
    vyn::fb::FbQuery *m_zapytanie;
    QString m_aliasy;
};
