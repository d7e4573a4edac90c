// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Corrections, purchase invoices and internal invoices on the test program's database: approved
// documents of the built-in kinds with lines and links, the procedures recorded with their inputs
// (Procedury::wejscia) and the document lists of other modules (purchase invoices, warehouses,
// receipts) replaced by stand-ins that record their logic identifier and parameters.

#include "WprowadzanieTestSupport.h"

#include "uAppLog.h"

namespace zak_test {

using namespace wpr_test;

// One opening of a list of another module.
struct Wybor
{
    int logika = 0;
    TAppMapa params;
};

class Zakupy : public Wprowadzanie
{
protected:
    static constexpr int kObce[] = {IDX("MI_DEWZK"), IDX("MI_MGZ"), IDX("MI_DEWMGZDS")};

    void SetUp() override
    {
        Wprowadzanie::SetUp();
        m_uzytkownik = AppData->Uzytkownik();
        AppData->Uzytkownik()[QStringLiteral("ID")] = QStringLiteral("1");
        // The header form saves what it was given, with the current warehouse and a day of issue where
        // none was.
        naFormularz = [this](bool edycja, const QString &id, TAppMapa &wartosci) {
            if (edycja)
                return id.toInt();
            TAppMapa w = wartosci;
            AppLog::AddIf(&w, QStringLiteral("FK_MGZ"), QStringLiteral("1"));
            AppLog::AddIf(&w, QStringLiteral("DATA_WYSTAWIENIA"), QStringLiteral("2025-03-10"));
            QString pole;
            return dew()->Zapisz(false, QStringLiteral("0"), pole, &w, true, true);
        };
        for (const int n : kObce)
            m_obce.push_back(std::make_unique<Zastepca<decltype(AppIF->ListWindows), TListWindowOpener>>(
                AppIF->ListWindows, n, [this, n](bool wybierz, int logika, int sql, TAppMapa *params, QWidget *) {
                    EXPECT_TRUE(wybierz);
                    EXPECT_EQ(sql, n);
                    TAppMapa bez = *params;
                    bez.erase(QStringLiteral("_@MAIN_INDEX"));
                    wybory[n].push_back({logika, bez});
                    std::deque<int> &kolejka = odpowiedzi[n];
                    if (kolejka.empty())
                        return 0;
                    const int wynik = kolejka.front();
                    kolejka.pop_front();
                    return wynik;
                }));
    }
    void TearDown() override
    {
        m_obce.clear();
        Wprowadzanie::TearDown();
        AppData->Uzytkownik() = m_uzytkownik;
    }

    static QStringList wejscia(const char *nazwa) { return Procedury::wejscia(QLatin1String(nazwa)); }

    // A line of the document (naming its source line when given); its key.
    static int linia(int dokument, int zrodlo = 0, const char *ilosc = "2")
    {
        const int id = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_DPZ_ID FROM RDB$DATABASE"));
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                               "CENA_WALUTA, CENA_ZAKUPU, FK_DPZ_ZRODLO_) VALUES (%1, %2, %3, 1, 'ZAK', %4, %4, 10, 5, "
                               "%5)")
                    .arg(id)
                    .arg(dokument)
                    .arg(produkt())
                    .arg(QLatin1String(ilosc))
                    .arg(zrodlo > 0 ? QString::number(zrodlo) : QStringLiteral("0")));
        return id;
    }
    static void zatwierdz(int id)
    {
        EXPECT_EQ(wartosc(QStringLiteral("EXECUTE PROCEDURE P_DEW_1TO2(%1, NULL)").arg(id)).toInt(), 1);
    }
    // A draft of the built-in kind with the header columns ("COLUMN = value") and no lines.
    int szkic(const char *kod, const QStringList &naglowka = {}) { return dokumentRodzaju(rodzaj(kod), 1, naglowka); }
    // An approved document of the built-in kind with `linie` lines.
    int zatwierdzony(const char *kod, const QStringList &naglowka = {}, int linie = 1)
    {
        const int id = szkic(kod, naglowka);
        for (int i = 0; i < linie; ++i)
            linia(id);
        zatwierdz(id);
        return id;
    }
    static int powiazany(int dew, int rodzaj)
    {
        return liczba(QStringLiteral("SELECT FIRST 1 FK_DEW_POWIAZANY FROM DOKUMENTY_POWIAZANIA WHERE FK_DEW = %1 AND "
                                     "RODZAJ_POWIAZANIA = %2")
                          .arg(dew)
                          .arg(rodzaj));
    }
    // The rows of the three tables a document operation writes.
    static std::array<int, 3> stan()
    {
        return {wszystkie("DOKUMENTY_EWIDENCJA"), wszystkie("DOKUMENTY_POZYCJE"), wszystkie("DOKUMENTY_POWIAZANIA")};
    }
    // A contractor of the country status; its key.
    static int kontrahent(int krajStatus)
    {
        const int id = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_KNT_ID FROM RDB$DATABASE"));
        wykonaj(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, KRAJ_STATUS) VALUES (%1, 'ZAK%1', %2)")
                    .arg(id)
                    .arg(krajStatus));
        return id;
    }
    bool pokazano(const QString &tekst) const { return komunikaty.texts().contains(tekst); }

    std::map<int, std::vector<Wybor>> wybory;
    std::map<int, std::deque<int>> odpowiedzi;

private:
    TAppMapa m_uzytkownik;
    std::vector<std::unique_ptr<Zastepca<decltype(AppIF->ListWindows), TListWindowOpener>>> m_obce;
};

}   // namespace zak_test
