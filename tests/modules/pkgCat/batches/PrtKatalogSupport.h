// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Batches for the catalogue's batch windows: stock-kept products with batches, approved receipts
// whose posting makes the batches, warehouses with locations, and a recording stand-in for the
// warehouse plug-in's batch logic at MI_PRT (it saves as every logic object does and answers its
// split operation from a script).

#include "AppIFZastepca.h"
#include "CatTestSupport.h"

namespace cat_test {

// A stock-kept product with batches; termin: it registers expiry dates.
inline int towarZPartiami(bool termin = false)
{
    static int n = 0;
    return produkt(QStringLiteral("PRT-%1").arg(++n),
                   QStringLiteral("PARTIE_MAGAZYNOWE, KONTROLUJ_STAN, TERMIN_WAZNOSCI"),
                   QStringLiteral("1, 1, %1").arg(termin ? 1 : 0));
}

inline int nowyMagazyn()
{
    static int n = 0;
    const int id = nowyKlucz("G_MGZ_ID") + 200;
    wykonaj(QStringLiteral("INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA) VALUES (%1, 'MP-%2', 'MP%2')").arg(id).arg(++n));
    return id;
}

inline int lokalizacja(int mgz, const QString &kod)
{
    const int id = nowyKlucz("G_LKL_ID");
    wykonaj(QStringLiteral("INSERT INTO LOKALIZACJE (ID, FK_LKL_MGZ, KOD, KOLEJNOSC) VALUES (%1, %2, '%3', %1)")
                .arg(id)
                .arg(mgz)
                .arg(kod));
    return id;
}

// A draft document of the kind in the warehouse.
inline int dokument(const char *rodzaj, int mgz)
{
    const int dew = nowyKlucz("G_DEW_ID");
    wykonaj(
        QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA, "
                       "DATA_EWIDENCJI, STATUS) SELECT %1, 'PK/%1', ID, %2, 1, 1, CURRENT_DATE, CURRENT_DATE, 1 "
                       "FROM DOKUMENTY WHERE KOD = '%3'")
            .arg(dew)
            .arg(mgz)
            .arg(QLatin1String(rodzaj)));
    return dew;
}

inline int linia(int dew, int prd, const QString &ilosc)
{
    const int dpz = nowyKlucz("G_DPZ_ID");
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                           "CENA_WALUTA, CENA_ZAKUPU) VALUES (%1, %2, %3, 1, 'P', %4, %4, 2, 2)")
                .arg(dpz)
                .arg(dew)
                .arg(prd)
                .arg(ilosc));
    return dpz;
}

inline void zatwierdzDokument(int dew)
{
    EXPECT_EQ(wartosc(QStringLiteral("EXECUTE PROCEDURE P_DEW_1TO2(%1, NULL)").arg(dew)).toInt(), 1) << dew;
}

// The batch an approved receipt of the quantity made in the warehouse.
inline int partia(int prd, const QString &ilosc, int mgz = 1)
{
    const int dew = dokument("PZ", mgz);
    const int dpz = linia(dew, prd, ilosc);
    zatwierdzDokument(dew);
    return ile(QStringLiteral("SELECT ID FROM PARTIE WHERE FK_PRT_DPZ = %1").arg(dpz));
}

// The batch logic as the warehouse plug-in registers it, for the test's life: saves, and answers
// operation 0 (the split) with `podzial`, recording the batch ids it was called for; both ask the
// warehouse receipts' right, as the plug-in's do.
class LogikaPartii : public TLog
{
public:
    LogikaPartii() : TLog(IDX("MI_PRT")), m_zastepca(AppIF->Logs, IDX("MI_PRT"), this)
    {
        UstawPrawa(QStringLiteral("UPR_MGZ_DST"));
        UstawOperacje(
            0,
            [this](TAppMapa *params, QWidget *, int id, TAppMapa *) {
                podzialy.push_back(id);
                parametry = params ? *params : TAppMapa();
                return podzial;
            },
            Polecenie::Edytuj);
    }
    int podzial = 0;
    std::vector<int> podzialy;
    TAppMapa parametry;

private:
    Zastepca<decltype(AppIF->Logs), TLog *> m_zastepca;
};

}   // namespace cat_test
