// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Production rows for the assignment and piece-work tests, written through the test's own
// connection: employees, orders of one item with unfinished (or finished) stages, and the
// assignments made, read back in the order they were made.

#include "CtcTestSupport.h"

#include <vector>

namespace ppr_test {

using namespace ctc_test;

inline int klucz(const char *generator)
{
    return nastepny(generator).toInt();
}

// An active employee; its key.
inline int pracownik(const QString &kod)
{
    const int id = klucz("G_PRC_ID");
    wykonaj(QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD) VALUES (%1, '%2')").arg(id).arg(kod));
    return id;
}

struct Zlecenie
{
    int id = 0;
    int pozycja = 0;
    std::vector<int> etapy;
};

// An order of one item of quantity 1 with the stages, all unfinished or all finished.
inline Zlecenie zlecenie(const QString &kod, int etapy, bool zakonczone = false)
{
    Zlecenie z;
    z.id = klucz("G_ZPR_ID");
    wykonaj(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD, STATUS) VALUES (%1, 1, "
                           "(SELECT ID FROM DOKUMENTY WHERE KOD = 'ZPR'), 1, '%2', 1)")
                .arg(z.id)
                .arg(kod));
    const int nsr = klucz("G_NSR_ID");
    wykonaj(QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY) VALUES (%1, 'NSR-%2')").arg(nsr).arg(kod));
    z.pozycja = klucz("G_ZPRPZ_ID");
    wykonaj(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_NSR, FK_ZPR, NUMER_PARTII, ZPRPZ_ILOSC, "
                           "STATUS) VALUES (%1, %2, %3, 'P-%4', 1, 1)")
                .arg(z.pozycja)
                .arg(nsr)
                .arg(z.id)
                .arg(kod));
    const int tgn = klucz("G_TGN_ID");
    wykonaj(QStringLiteral("INSERT INTO TYPY_GNIAZD (ID, FK_GPC, KOD) VALUES (%1, 1, 'TGN-%2')").arg(tgn).arg(kod));
    const int otc = klucz("G_OTC_ID");
    wykonaj(QStringLiteral("INSERT INTO OPERACJA_TECHNOLOGICZNA (ID, FK_TGN, KOD) VALUES (%1, %2, 'OTC-%3')")
                .arg(otc)
                .arg(tgn)
                .arg(kod));
    for (int lp = 1; lp <= etapy; ++lp) {
        const int epr = klucz("G_EPR_ID");
        const int znacznik = zakonczone ? 1 : 0;
        wykonaj(QStringLiteral("INSERT INTO ETAPY_PRODUKCJI (ID, FK_ZPRPZ, FK_OTC, LP, KOD, ROZPOCZETY, "
                               "ILOSC_ZAKONCZONA, ZAKONCZONY) VALUES (%1, %2, %3, %4, 'E%4', %5, %5, %5)")
                    .arg(epr)
                    .arg(z.pozycja)
                    .arg(otc)
                    .arg(lp)
                    .arg(znacznik));
        z.etapy.push_back(epr);
    }
    return z;
}

// Limits the order's stages to that many unfinished assignments, through a technology stage of their own.
inline void limitEtapow(const Zlecenie &z, const QString &kod, int limit)
{
    const int tpr = klucz("G_TPR_ID");
    wykonaj(QStringLiteral("INSERT INTO TECHNOLOGIA_PRODUKCJI (ID, FK_GPR, KOD) VALUES (%1, 1, 'TPR-%2')")
                .arg(tpr)
                .arg(kod));
    const int top = klucz("G_TOP_ID");
    wykonaj(QStringLiteral("INSERT INTO TECHNOLOGIE_OPERACJE (ID, FK_TPR, FK_OTC, KOD, KOLEJNOSC, LICZBA_PRACOWNIKOW) "
                           "SELECT %1, %2, FK_OTC, 'TOP-%3', 1, %4 FROM ETAPY_PRODUKCJI WHERE ID = %5")
                .arg(top)
                .arg(tpr)
                .arg(kod)
                .arg(limit)
                .arg(z.etapy.front()));
    wykonaj(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET FK_EPR_TOP = %1 WHERE FK_ZPRPZ = %2").arg(top).arg(z.pozycja));
}

// Finishes the first stage of the order's item (its whole quantity).
inline void zakonczPierwszyEtap(const Zlecenie &z)
{
    wykonaj(
        QStringLiteral("UPDATE ETAPY_PRODUKCJI SET ROZPOCZETY = 1, ILOSC_ZAKONCZONA = 1, ZAKONCZONY = 1 WHERE ID = %1")
            .arg(z.etapy.front()));
}

// The assignments in the order made: "employee:order" (the order of the stage's item).
inline QString przydzialy()
{
    return tekst(QStringLiteral("SELECT COALESCE(LIST(X, ' '), '') FROM (SELECT P.FK_PPR_PRC || ':' || I.FK_ZPR AS X "
                                "FROM PRZYDZIAL_PRACOWNIKOW P JOIN ETAPY_PRODUKCJI E ON E.ID = P.FK_PPR_EPR "
                                "JOIN ZLECENIE_PRODUKCYJNE_POZYCJE I ON I.ID = E.FK_ZPRPZ ORDER BY P.ID)"));
}

}   // namespace ppr_test
