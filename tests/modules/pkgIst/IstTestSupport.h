// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Intrastat plug-in on the test program's database, loaded by the host's loader as at start,
// today fixed by the test. Rows are written and read back through the test's own connection, a
// second one beside the program's; the fixture documents are approved intra-community invoices.

#include "Identifiers.h"
#include "MessageRecorder.h"
#include "ModulTestSupport.h"
#include "ZatwierdzonySql.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uIstWspolne.h"
#include "uLog.h"

#include <QDate>
#include <gtest/gtest.h>
#include <initializer_list>
#include <tuple>

namespace ist_test {

inline constexpr int kIew = IDX("MI_IEW");
inline constexpr int kKcn = IDX("MI_KCN");
inline constexpr int kIspSz = IDX("MI_ISPSZ");
inline constexpr int kIewRap = IDX("MI_IEWRAP");

inline bool aplikacja()
{
    static const bool zaladowany = vyn::test::ZaladujModul(QStringLiteral("pkgIst.so"));
    return zaladowany;
}

using vyn::test::liczba;
using vyn::test::logika;
using vyn::test::prawa;
using vyn::test::tekst;
using vyn::test::wiersz;
using vyn::test::wykonaj;

inline int ile(const QString &tabela, const QString &warunek)
{
    return liczba(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(tabela, warunek));
}

// A committed CN code; its key.
inline QString kodCn(const QString &kod, const QString &opis = QString(), int systemowy = 0)
{
    return wiersz("G_KCN_ID", QStringLiteral("KODY_CN"), QStringLiteral("KOD, OPIS, SYSTEMOWY"),
                  QStringLiteral("'%1', '%2', %3").arg(kod, opis).arg(systemowy));
}

// A committed stock-kept product with its name, net unit mass, origin and CN code; its key.
inline QString produkt(const QString &kod, const QString &nazwa, const char *masa, const char *kraj, const QString &kcn)
{
    return wiersz("G_PRD_ID", QStringLiteral("PRODUKTY"),
                  QStringLiteral("KOD, NAZWA, OPIS, KONTROLUJ_STAN, WAGA_JM_NETTO, KRAJ_POCHODZENIA, FK_KCN"),
                  QStringLiteral("'%1', '%2', 'opis %1', 1, %3, '%4', %5")
                      .arg(kod, nazwa, QLatin1String(masa), QLatin1String(kraj), kcn));
}

// An EU contractor of the country; its key.
inline QString kontrahentUe(const QString &kod, const char *kraj)
{
    return wiersz("G_KNT_ID", QStringLiteral("KONTRAHENCI"), QStringLiteral("KOD, NAZWA, NIP, NIP_KRAJ, KRAJ_STATUS"),
                  QStringLiteral("'%1', 'Firma %1', '123456789', '%2', 1").arg(kod, QLatin1String(kraj)));
}

// An approved invoice of the kind (WNT, WDT) for the contractor dated and dispatched on `data`,
// with lines (product, quantity, net price) and extra header columns and values.
inline QString faktura(const char *rodzaj, const QString &kod, const QString &knt, const char *data,
                       std::initializer_list<std::tuple<QString, const char *, const char *>> linie,
                       const char *kolumny = "", const char *wartosci = "")
{
    const QString dew = ::nastepnyZGeneratora("G_DEW_ID");
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, "
                           "DATA_WYSTAWIENIA, DATA_WYWOZU%1) SELECT %2, '%3', ID, 1, %4, 1, '%5', '%5'%6 FROM "
                           "DOKUMENTY WHERE KOD = '%7'")
                .arg(QLatin1String(kolumny), dew, kod, knt, QLatin1String(data), QLatin1String(wartosci),
                     QLatin1String(rodzaj)));
    for (const auto &[prd, ilosc, cena] : linie)
        wiersz("G_DPZ_ID", QStringLiteral("DOKUMENTY_POZYCJE"),
               QStringLiteral("FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, CENA_WALUTA, RABAT, CENA_BRUTTO"),
               QStringLiteral("%1, %2, 1, 'P', %3, %3, %4, 0, 0")
                   .arg(dew, prd, QLatin1String(ilosc), QLatin1String(cena)));
    wykonaj(vyn::test::ZatwierdzBezKsiegowania(dew));
    return dew;
}

// April 2013 of the Part: an approved WNT from DE (transaction 11) of 125 pieces of "Śruba" (1 kg
// each, CN 73181595, origin CN) worth 980.00, and WDT invoices of 20 April (two lines) and 5 April
// (one line) to an EU contractor. Made once per program.
struct Kwiecien
{
    QString sruba, nakretka, podkladka, wnt, wdt20, wdt05;
};

inline const Kwiecien &kwiecien()
{
    static const Kwiecien k = [] {
        Kwiecien w;
        wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET IEW_WARTOSC_CN99500000 = 0"));
        const QString kcn = kodCn(QStringLiteral("73181595"), QStringLiteral("Wkręty"));
        const QString kcn2 = kodCn(QStringLiteral("73181699"), QStringLiteral("Nakrętki"));
        w.sruba = produkt(QStringLiteral("SRB-1"), QStringLiteral("Śruba"), "1", "CN", kcn);
        w.nakretka = produkt(QStringLiteral("NKR-1"), QStringLiteral("Nakrętka"), "0.5", "PL", kcn2);
        w.podkladka = produkt(QStringLiteral("PDK-1"), QStringLiteral("Podkładka"), "0.1", "PL", kcn2);
        const QString de = kontrahentUe(QStringLiteral("IST-DE"), "DE");
        const QString fr = kontrahentUe(QStringLiteral("IST-FR"), "FR");
        w.wnt = faktura("WNT", QStringLiteral("IST-WNT-1"), de, "2013-04-10", {{w.sruba, "125", "7.84"}},
                        ", KRAJ_WYSYLKI, KOD_TRANSAKCJI", ", 'DE', 11");
        w.wdt20 = faktura("WDT", QStringLiteral("IST-WDT-20"), fr, "2013-04-20",
                          {{w.nakretka, "10", "3"}, {w.podkladka, "20", "1.5"}});
        w.wdt05 = faktura("WDT", QStringLiteral("IST-WDT-05"), fr, "2013-04-05", {{w.nakretka, "4", "2.5"}});
        return w;
    }();
    return k;
}

class Ist : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(aplikacja()); }
    void SetUp() override
    {
        prawa(vyn::test::PrawaLogiki() + QStringLiteral(",UPR_SPR_DKM_IMD"));
        ist::UstawDzisiaj([] { return QDate(2013, 1, 15); });
    }
    void TearDown() override { ist::UstawDzisiaj({}); }
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

}   // namespace ist_test

#include "ModalDriver.h"
#include "uLogIew.h"
#include "EditorTypes.h"
#include "ufrIewEdc.h"

#include <QSpinBox>
#include <map>

namespace ist_test {

// The new-declaration form's steps: the period and the flow chosen, then saved.
inline std::function<void(QWidget *)> deklaracja(int miesiac, int rok, int typ)
{
    return [=](QWidget *okno) {
        auto *f = qobject_cast<TfrIewEdc *>(okno);
        ASSERT_NE(f, nullptr);
        f->edMiesiac->setValue(miesiac);
        f->edRok->setValue(rok);
        f->rgTyp->setValue(typ);
    };
}

// A declaration added through LogIew::Dodaj, its form answered with the steps and then the button.
inline int dodaj(const std::function<void(QWidget *)> &kroki, const char *przycisk = "btZatwierdz")
{
    ModalDriver kierowca;
    kierowca.then(kroki);
    kierowca.press(QLatin1String(przycisk));
    TAppMapa params, wartosci;
    const int wynik = logika<LogIew>(kIew).Dodaj(&params, &wartosci, nullptr);
    EXPECT_EQ(kierowca.pending(), 0);
    return wynik;
}

// The April 2013 declarations of the fixture (1 arrivals, 0 dispatches), added once per program.
inline int kwietniowa(int typ)
{
    static std::map<int, int> klucze;
    if (!klucze.count(typ)) {
        kwiecien();
        klucze[typ] = dodaj(deklaracja(4, 2013, typ));
    }
    return klucze[typ];
}

}   // namespace ist_test

#include "GridTableView.h"
#include "uxfmListaBazowa.h"

#include <QStyledItemDelegate>
#include <QTableView>

namespace ist_test {

// The text a list's cell shows through its column's editor item.
inline QString pokazany(const TxfmListaBazowa &lista, int wiersz, const char *pole)
{
    const int k = lista.ZnajdzKolumne(QLatin1String(pole));
    auto *tabela = qobject_cast<QTableView *>(lista.tvMain->tableWidget());
    auto *d = tabela ? qobject_cast<QStyledItemDelegate *>(tabela->itemDelegateForColumn(k)) : nullptr;
    const QVariant v = lista.tvMain->value(wiersz, k);
    return d ? d->displayText(v, QLocale()) : lista.tvMain->displayText(wiersz, k);
}

}   // namespace ist_test
