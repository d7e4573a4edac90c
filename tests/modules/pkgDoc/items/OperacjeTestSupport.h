// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests of the item operations share: the fixture with the login that history rows name and
// the unspecified contractor, and the reservation logic at "MI_RZW" until the warehouse plug-in's lands, for the item operations'
// tests: slot 1 releases every reservation of "DPZ_ID" through the real P_RZW_REZERWACJE (mode -1),
// slot 2 writes the reservation rows the test chose through the reservation table (inside the
// caller's transaction when one moved it) and answers as the test said, slot 3 asks its question
// and deletes the item's rows on "Tak". Each notes its calls.
#pragma once

#include "AppIFZastepca.h"
#include "DpzTestSupport.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uvynTable.h"

#include <QStringList>
#include <vector>

namespace dpz_test {

class ObcaLogikaRzw : public TLog
{
public:
    struct TWiersz
    {
        QString partia;   // empty: none
        QString ilosc;
    };

    ObcaLogikaRzw() : TLog(IDX("MI_RZW"))
    {
        UstawOperacje(1, [this](TAppMapa *p, QWidget *, int, TAppMapa *) {
            wywolania << QStringLiteral("1:") + AppLog::vynValue(p, QStringLiteral("DPZ_ID"));
            TAppMapa we{{QStringLiteral("PI_ILOSC"), QStringLiteral("0")},
                        {QStringLiteral("PI_DPZ_ID_REZERWUJACY"), AppLog::vynValue(p, QStringLiteral("DPZ_ID"))},
                        {QStringLiteral("PI_RBF_ID_REZERWUJACY"), QStringLiteral("_@NULL")},
                        {QStringLiteral("PI_PRT_ID"), QStringLiteral("_@NULL")},
                        {QStringLiteral("PI_TRYB"), QStringLiteral("-1")}};
            TAppMapa wy;
            return AppLog::SPExecute(IDX("SPI_P_RZW_REZERWACJE"), &we, &wy);
        });
        UstawOperacje(2, [this](TAppMapa *p, QWidget *, int, TAppMapa *) {
            const QString dpz = AppLog::vynValue(p, QStringLiteral("DPZ_ID"));
            wywolania << QStringLiteral("2:") + dpz + QLatin1Char(':')
                    + AppLog::vynValue(p, QStringLiteral("ZABLOKUJ_ZEROWA_ILOSC"));
            return wybierz(dpz);
        });
        UstawOperacje(3, [this](TAppMapa *p, QWidget *, int, TAppMapa *) {
            const QString dpz = AppLog::vynValue(p, QStringLiteral("DPZ_ID"));
            wywolania << QStringLiteral("3:") + dpz;
            if (AppIF->Kom(QStringLiteral("Czy na pewno chcesz usunąć wszystkie rezerwacje?"), vynKmn::kmnZapytanie)
                != vynKmn::odpTak)
                return 0;
            TvynTable *t = AppIF->Tables.Val(IDX("MI_RZW"));
            return t->DeleteWhere(QStringLiteral(" WHERE FK_RZW_DPZ = ") + QString::number(dpz.toInt()));
        });
    }

    // The chosen rows written through the reservation table; the test's answer, -1 when a write failed.
    int wybierz(const QString &dpz) const
    {
        TvynTable *t = AppIF->Tables.Val(IDX("MI_RZW"));
        for (const TWiersz &w : wiersze) {
            TvynRecord r{{QStringLiteral("ID"), AppLog::GenId(QStringLiteral("P_RZW_ID"))},
                         {QStringLiteral("FK_RZW_DPZ"), dpz},
                         {QStringLiteral("RZW_ILOSC"), w.ilosc}};
            if (!w.partia.isEmpty())
                r[QStringLiteral("FK_RZW_PRT")] = w.partia;
            QString pole;
            if (t->Insert(&r, pole, false, false) <= 0)
                return -1;
        }
        return odpowiedz;
    }

    QStringList wywolania;
    std::vector<TWiersz> wiersze;
    int odpowiedz = 1;
};

// The stand-in registered at "MI_RZW" for a test's life.
class ZastepcaRzw
{
public:
    ObcaLogikaRzw logika;

private:
    Zastepca<decltype(AppIF->Logs), TLog *> m_wpis{AppIF->Logs, IDX("MI_RZW"), &logika};
};

// Free stock of the product in warehouse 1.
inline void stan(const QString &prd, const char *ilosc)
{
    wykonaj(QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC) VALUES (NEXT VALUE FOR G_STN_ID, %1, 1, %2)")
                .arg(prd, QLatin1String(ilosc)));
}

// A batch of the product received by a line of an approved receipt in warehouse 1.
inline QString partiaProduktu(const QString &prd, const char *ilosc)
{
    const QString dew =
        naglowek(rodzajDokumentu({.grupa = 1, .kierunek = 1}), QStringLiteral("NULL"), QStringLiteral("2"));
    const QString linia = pozycja(dew, prd, QLatin1String(ilosc));
    const QString id = klucz("G_PRT_ID");
    wykonaj(QStringLiteral("INSERT INTO PARTIE (ID, NUMER_PARTII, FK_PRT_DPZ, RD_FK_PRT_PRD, PRT_ILOSC) "
                           "VALUES (%1, 'B%1', %2, %3, %4)")
                .arg(id, linia, prd, QLatin1String(ilosc)));
    return id;
}

inline int liczbaRezerwacji(const QString &dpz, const QString &warunek = QString())
{
    return wartosc(QStringLiteral("SELECT COUNT(*) FROM REZERWACJE WHERE FK_RZW_DPZ = ") + dpz + warunek).toInt();
}

// A contractor with the payment term (days), price list and payment method given.
inline QString kontrahent(int termin = 0, const QString &cennik = QStringLiteral("1"), const QString &kolumny = {},
                          const QString &wartosci = {})
{
    const QString id = klucz("G_KNT_ID");
    wykonaj(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, TERMIN_ZAPLATY, FK_CNN%1) VALUES (%2, 'K%2', %3, %4%5)")
                .arg(kolumny, id)
                .arg(termin)
                .arg(cennik, wartosci));
    return id;
}

// A production order line at the status, serving the customer order when one is given.
inline QString pozycjaZlecenia(int status, const QString &zamowienie = QStringLiteral("NULL"))
{
    const QString id = klucz("G_ZPRPZ_ID");
    wykonaj(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, STATUS, NUMER_PARTII, "
                           "FK_ZPRPZ_DEW_ZAMOWIENIE) VALUES (%1, %2, 'N%1', %3)")
                .arg(id)
                .arg(status)
                .arg(zamowienie));
    return id;
}

class Operacje : public Dokumenty
{
protected:
    static void SetUpTestSuite()
    {
        Dokumenty::SetUpTestSuite();
        loginIKontrahentNieokreslony();
        // The application's day, which the generated headers take.
        AppData->Data = QDateTime(QDate(2026, 3, 2), QTime(8, 0));
    }
};

}   // namespace dpz_test
