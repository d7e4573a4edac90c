// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A finished production order item with its components' lines in two warehouses, and the document form
// replaced by one writing draft headers: for the item's documents made through the item logic.

#include "ZlecenieTestSupport.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynTable.h"

#include <memory>

namespace mfg_test {

// A finished item of 4 (product P of a group with PELNA_PRODUKCJA `pelna`) whose components R1 and R2,
// stock not kept, lie on RPR lines of warehouse 1 and of a second warehouse.
struct GotowaPozycja
{
    int id = 0, produkt = 0, magazyn2 = 0;
};

inline GotowaPozycja gotowaPozycja(const QString &kod, int pelna, bool skladniki = true)
{
    GotowaPozycja g;
    const int gpr = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_GPR_ID FROM RDB$DATABASE"));
    wykonaj(QStringLiteral("INSERT INTO GRUPA_PRODUKTOWA (ID, KOD, PELNA_PRODUKCJA) VALUES (%1, 'G-%2', %3)")
                .arg(gpr)
                .arg(kod)
                .arg(pelna));
    const auto produkt = [&](const QString &k, int grupa) {
        const int id = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_PRD_ID FROM RDB$DATABASE"));
        wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, KONTROLUJ_STAN, FK_GPR) VALUES (%1, '%2', 0, %3)")
                    .arg(id)
                    .arg(k)
                    .arg(grupa));
        return id;
    };
    g.produkt = produkt(QStringLiteral("P-") + kod, gpr);
    g.magazyn2 = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_MGZ_ID FROM RDB$DATABASE"));
    wykonaj(QStringLiteral("INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA) VALUES (%1, 'M-%2', 'M%1')")
                .arg(g.magazyn2)
                .arg(kod));
    const int nsr = numerSeryjny(QStringLiteral("NSR-") + kod);
    wykonaj(QStringLiteral("UPDATE NUMERY_SERYJNE SET FK_PRD = %1 WHERE ID = %2").arg(g.produkt).arg(nsr));
    g.id = pozycja(nsr, QString::number(zlecenie(QStringLiteral("ZP-") + kod, 2)), QStringLiteral("4"), 3);
    wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET ZPRPZ_ILOSC_WYPRODUKOWANA = 4 WHERE ID = %1")
                .arg(g.id));
    if (!skladniki)
        return g;
    for (const int mgz : {1, g.magazyn2}) {
        const int rpr = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_DEW_ID FROM RDB$DATABASE"));
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, "
                               "DATA_WYSTAWIENIA) SELECT %1, 'RPR/%1', ID, %2, 1, 1, '2026-03-01' FROM DOKUMENTY "
                               "WHERE KOD = 'RPR'")
                    .arg(rpr)
                    .arg(mgz));
        const int surowiec = produkt(QStringLiteral("R%1-").arg(mgz) + kod, 1);
        const int linia = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_DPZ_ID FROM RDB$DATABASE"));
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM) "
                               "VALUES (%1, %2, %3, 1, 'R', 2, 2)")
                    .arg(linia)
                    .arg(rpr)
                    .arg(surowiec));
        wykonaj(QStringLiteral("INSERT INTO ZUZYCIE_SUROWCOW (ID, FK_ZSR_ZPRPZ, FK_DPZ, ILOSC_RECEPTURA, ILOSC_ZUZYTA) "
                               "VALUES (NEXT VALUE FOR G_ZSR_ID, %1, %2, 2, 2)")
                    .arg(g.id)
                    .arg(linia));
    }
    return g;
}

// The document form replaced: a draft header of the values written through the document table's record
// (on the run's own transaction, with the test's contractor `knt`: its database holds none of the system's);
// `anuluj` the call (1-based) that is cancelled instead. `kontrahenci` collects the contractors given.
inline FormaZapis::Odpowiedz naglowek(int knt, int anuluj = 0, QStringList *kontrahenci = nullptr)
{
    auto licznik = std::make_shared<int>(0);
    return [licznik, knt, anuluj, kontrahenci](const QString &, TAppMapa *w) {
        if (kontrahenci)
            *kontrahenci << AppLog::vynValue(w, QStringLiteral("FK_KNT"));
        if (++*licznik == anuluj)
            return 0;
        const int id = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_DEW_ID FROM RDB$DATABASE"));
        TvynRecord wiersz{{QStringLiteral("ID"), QString::number(id)},
                          {QStringLiteral("KOD"), QStringLiteral("DR/%1").arg(id)},
                          {QStringLiteral("FK_DKM"), AppLog::vynValue(w, QStringLiteral("FK_DKM"))},
                          {QStringLiteral("FK_MGZ"), AppLog::vynValue(w, QStringLiteral("FK_MGZ"))},
                          {QStringLiteral("FK_KNT"), QString::number(knt)},
                          {QStringLiteral("FK_WLT"), QStringLiteral("1")},
                          {QStringLiteral("DATA_WYSTAWIENIA"), QStringLiteral("2026-03-10")},
                          {QStringLiteral("STATUS"), QStringLiteral("1")}};
        QString pole;
        return AppIF->Tables.Val(IDX("MI_DEW"))->Insert(&wiersz, pole, false, false) >= 0 ? id : -1;
    };
}

}   // namespace mfg_test
