// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Creating a waybill as a user does: the route and vehicle choosers answered by recording list
// windows, the waybill form played by the test and confirmed or cancelled.

#include "ModalDriver.h"
#include "TrpTestSupport.h"
#include "ufrLpeEdc.h"
#include "uLogLpe.h"

#include <functional>

namespace trp_test {

struct Utworzenie
{
    int wynik = 0;
    QString lpe;   // the key of the waybill the form showed
    int formy = 0;
    std::vector<ListaZastepcza::Wywolanie> trasy, pojazdy;
};

// LogLpe::Dodaj with the choosers answering trs and tsm; the form, when it opens, played by `forma`
// and then confirmed or cancelled.
inline Utworzenie utworzList(int trs, int tsm, bool zatwierdz, TAppMapa wartosci = {},
                             const std::function<void(TfrLpeEdc &)> &forma = {})
{
    ListaZastepcza trasy("MI_TRS"), pojazdy("MI_TSM");
    trasy.wynik = trs;
    pojazdy.wynik = tsm;
    Utworzenie u;
    ModalDriver kierowca;
    if (trs > 0 && tsm > 0)
        kierowca
            .then([&](QWidget *w) {
                auto *f = qobject_cast<TfrLpeEdc *>(w);
                ASSERT_NE(f, nullptr);
                ++u.formy;
                u.lpe = f->PkValue;
                if (forma)
                    forma(*f);
            })
            .press(zatwierdz ? QStringLiteral("btZatwierdz") : QStringLiteral("btAnuluj"));
    // A refused save leaves the form open: it is cancelled then, and the test says so.
    bool odmowa = false;
    if (zatwierdz && trs > 0 && tsm > 0)
        kierowca.then([&](QWidget *) { odmowa = true; }).press(QStringLiteral("btAnuluj"));
    TAppMapa params;
    u.wynik = logika<LogLpe>(kLpe).Dodaj(&params, &wartosci, nullptr);
    EXPECT_FALSE(odmowa) << "the form stayed open";
    kierowca.clear();
    u.trasy = trasy.wywolania;
    u.pojazdy = pojazdy.wywolania;
    return u;
}

// "NUMER|KOD|NOWY|STATUS" of the waybill, read through the test's own connection.
inline QString stanListu(const QString &lpe)
{
    return tekst(QStringLiteral("SELECT NUMER || '|' || COALESCE(KOD, '') || '|' || NOWY || '|' || STATUS FROM "
                                "LISTY_PRZEWOZOWE_EWIDENCJA WHERE ID = ")
                 + lpe);
}

// The code the default format of the kind "LPR" gives the waybill's number in warehouse "MG" in
// the year of its issue date.
inline QString kodListu(const QString &lpe)
{
    return tekst(QStringLiteral("SELECT 'LPR ' || NUMER || '/MG/' || EXTRACT(YEAR FROM DATA_WYSTAWIENIA) FROM "
                                "LISTY_PRZEWOZOWE_EWIDENCJA WHERE ID = ")
                 + lpe);
}

}   // namespace trp_test
