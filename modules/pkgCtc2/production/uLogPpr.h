// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogPpr: employees assigned to production stages (PRZYDZIAL_PRACOWNIKOW, MI_PPR). Other plug-ins
// assign by name through the function "Ppr_Przydziel", which the constructor registers unless one
// is there already: PRC_ID_LIST, ZPR_ID_LIST and ZPRPZ_ID_LIST are key lists in comma text; each
// employee is assigned to every order, then to every order item, through the database's assignment
// procedures. Its answer is true exactly when the last call assigned something. A key that is no
// whole number above 0 is left out with a log line and never reaches a procedure. The inherited
// record operations need the production right UPR_PRD.

#include "uLog.h"

#include <QStringList>

class TvynParametry;

class LogPpr : public TLog
{
public:
    LogPpr();
    ~LogPpr() override;

    QString NewPKValue() override;

    QVariant Ppr_Przydziel(TvynParametry *params);
    // The procedure's result (below 1: nothing assigned).
    int PrzydzielZpr(const QString &pracownik, const QString &zlecenie);
    int PrzydzielZprPz(const QString &pracownik, const QString &pozycja);

    // The keys of a comma-text list that read as whole numbers above 0, in order.
    static QStringList Klucze(const QString &lista, const QString &nazwa);

private:
    bool m_funkcja = false;   // this object registered the named function
};
