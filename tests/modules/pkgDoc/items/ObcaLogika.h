// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The logic of other modules the item forms call, until their plug-ins are loaded by these tests: the
// product logic at "MI_PRD" (slot 1 the sale price, 4 the stock, 7 the evidence price) and the VAT
// logic at "MI_SVT" (slot 0, the rates offered: all of them). Each answers what the test set and
// notes how it was called.

#include "uLog.h"
#include "uAppInterface.h"
#include "Identifiers.h"

#include <QString>

namespace dpz_test {

class ObcaLogikaPrd : public TLog
{
public:
    ObcaLogikaPrd() : TLog(IDX("MI_PRD"))
    {
        UstawOperacje(1, [this](TAppMapa *p, QWidget *, int id, TAppMapa *w) {
            cenaParametry = p ? *p : TAppMapa();
            cenaProdukt = id;
            if (cena.isEmpty())
                return 0;
            (*w)[QStringLiteral("CENA")] = cena;
            if (!rabat.isEmpty())
                (*w)[QStringLiteral("RABAT")] = rabat;
            return 1;
        });
        UstawOperacje(4, [this](TAppMapa *p, QWidget *, int, TAppMapa *w) {
            stanParametry = p ? *p : TAppMapa();
            ++stanWywolania;
            (*w)[QStringLiteral("ILOSC")] = stan;
            return 1;
        });
        UstawOperacje(7, [this](TAppMapa *p, QWidget *, int id, TAppMapa *) {
            ewidencyjnaParametry = p ? *p : TAppMapa();
            ewidencyjnaProdukt = id;
            ++ewidencyjnaWywolania;
            if (!ewidencyjna)
                AppIF->Kom(QStringLiteral("Asortyment nie ma zdefiniowanej metody wyceny."), vynKmn::kmnInformacja);
            return ewidencyjna ? 1 : 0;
        });
    }

    void zeruj()
    {
        cena.clear();
        rabat.clear();
        stan = QStringLiteral("0");
        ewidencyjna = false;
        stanWywolania = ewidencyjnaWywolania = 0;
        cenaProdukt = ewidencyjnaProdukt = 0;
    }

    QString cena, rabat;
    QString stan = QStringLiteral("0");
    bool ewidencyjna = false;
    TAppMapa cenaParametry, stanParametry, ewidencyjnaParametry;
    int cenaProdukt = 0, ewidencyjnaProdukt = 0, stanWywolania = 0, ewidencyjnaWywolania = 0;
};

class ObcaLogikaSvt : public TLog
{
public:
    ObcaLogikaSvt() : TLog(IDX("MI_SVT"))
    {
        UstawOperacje(0, [](TAppMapa *, QWidget *, int, TAppMapa *w) {
            (*w)[QStringLiteral("WHERE")] = QString();
            return 1;
        });
    }
};

// Registered once for the test program.
inline ObcaLogikaPrd &logikaPrd()
{
    static ObcaLogikaPrd *prd = [] {
        auto *p = new ObcaLogikaPrd;
        AppIF->Logs.InsOvr(IDX("MI_PRD"), p);
        AppIF->Logs.InsOvr(IDX("MI_SVT"), new ObcaLogikaSvt);
        return p;
    }();
    return *prd;
}

}   // namespace dpz_test
