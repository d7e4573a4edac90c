// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stand-in of the cash and bank plug-in's logic of financial operations (MI_FNN) for the
// settlements plug-in's tests and benchmark, until that plug-in lands: it records what it is given,
// its slot 0 inserts the new operation through the operations' table record on the back-end it was
// handed (coded "NOWA/<key>", issued on 2026-03-05), and its delete deletes through it.

#include "Identifiers.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uCshSloty.h"

#include <QStringList>
#include <vector>

// The recording stand-in of the financial operations' logic.
class LogFnnZastepczy : public TLog
{
public:
    LogFnnZastepczy() : TLog(IDX("MI_FNN"))
    {
        UstawPrawa(BezPrawa);
        UstawOperacje(sloty::fnn::kWstawNowyRekord,
                      [this](TAppMapa *w, QWidget *, int, TAppMapa *) { return wstaw(w); });
    }
    void ZmienDbTech(TvynDbTech *dbt) override
    {
        przeniesienia.push_back(dbt);
        TLog::ZmienDbTech(dbt);
    }
    int Usun(const QString &pk, TAppMapa *) override
    {
        usuniete << pk;
        return AppLog::Usun(Tabela(), pk);
    }

    std::vector<TAppMapa> wstawione;
    std::vector<TvynDbTech *> przeniesienia;
    QStringList usuniete;
    int wynikWstawienia = 0;   // 0: insert; otherwise returned without inserting

private:
    int wstaw(TAppMapa *w)
    {
        wstawione.push_back(w ? *w : TAppMapa());
        if (wynikWstawienia != 0)
            return wynikWstawienia;
        TAppMapa v = wstawione.back();
        const QString id = AppLog::GenId(QStringLiteral("P_FNN_ID"));
        v[QStringLiteral("KOD")] = QStringLiteral("NOWA/") + id;
        v[QStringLiteral("DATA_WYSTAWIENIA")] = QStringLiteral("2026-03-05");
        QString pole;
        return AppLog::Dodaj(Tabela(), id, pole, &v, false);
    }
};
