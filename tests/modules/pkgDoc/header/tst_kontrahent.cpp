// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of contractor before a document is issued: what the caller passes, the kinds that take
// no contractor, the retail contractor, the contractor list narrowed by the filter dialog and the
// delivery address list. The filter dialog and both list windows are recording stand-ins.

#include "DewTestSupport.h"

#include "uAppData.h"
#include "uAppLog.h"
#include "uvynTable.h"

#include <deque>
#include <functional>

using namespace dew_test;

namespace {

const QString kKnt = QStringLiteral("FK_KNT");
const QString kKnt2 = QStringLiteral("FK_KNT2_");
const QString kAdres = QStringLiteral("FK_DEW_ADR");

// The windows another module shows, replaced by stand-ins that record their parameter maps and give
// the scripted results in turn.
class WyborKontrahenta : public Rejestr
{
protected:
    void SetUp() override
    {
        Rejestr::SetUp();
        AppData->Systemowe()[QStringLiteral("KNT_DETAL")] = QStringLiteral("2");
        m_filtr = AppIF->Dialogs.Val(IDX("DI_KNT_FILTR"));
        AppIF->Dialogs.InsOvr(IDX("DI_KNT_FILTR"), [this](TAppMapa *wartosci, TAppMapa *, QWidget *) {
            ++filtrPokazany;
            if (!filtr)
                return 0;
            *wartosci = *filtr;
            return 1;
        });
        for (const int n : {IDX("MI_KNT"), IDX("MI_ADR")}) {
            m_listy.push_back(AppIF->ListWindows.Val(n));
            AppIF->ListWindows.InsOvr(n, [this, n](bool wybierz, int logika, int, TAppMapa *params, QWidget *) {
                EXPECT_TRUE(wybierz);
                EXPECT_EQ(logika, n);
                auto &lista = n == IDX("MI_KNT") ? kontrahenci : adresy;
                lista.pokazane.push_back(*params);
                if (lista.wTrakcie)
                    lista.wTrakcie();
                if (lista.wyniki.empty())
                    return 0;
                const int wynik = lista.wyniki.front();
                lista.wyniki.pop_front();
                return wynik;
            });
        }
    }
    void TearDown() override
    {
        AppIF->Dialogs.InsOvr(IDX("DI_KNT_FILTR"), m_filtr);
        AppIF->ListWindows.InsOvr(IDX("MI_KNT"), m_listy[0]);
        AppIF->ListWindows.InsOvr(IDX("MI_ADR"), m_listy[1]);
        AppData->Systemowe().erase(QStringLiteral("KNT_DETAL"));
    }

    int wybierz(TAppMapa &params)
    {
        TAppMapa wynik;
        return logika()->Operacja(sloty::dew::kWyborKontrahenta, &params, nullptr, 0, &wynik);
    }

    struct Lista
    {
        std::deque<int> wyniki;
        std::vector<TAppMapa> pokazane;
        std::function<void()> wTrakcie;   // what happens elsewhere while the list is open
    };
    Lista kontrahenci;
    Lista adresy;
    std::optional<TAppMapa> filtr;   // the filter dialog's values when confirmed; cancelled without
    int filtrPokazany = 0;

private:
    TDialogOpener m_filtr;
    std::vector<TListWindowOpener> m_listy;
};

// Without a window: the caller's contractor, kinds that take none or take it without a choice.
TEST_F(WyborKontrahenta, BezOkien)
{
    const QString wewnetrzny = nowyRodzaj({"FK_DPD = 1", "KONTRAHENT_NAJPIERW = 1"}, 6);
    const QString bezPodmiotu = nowyRodzaj({"KONTRAHENT_NAJPIERW = 1"}, 2);
    const QString detal = nowyRodzaj({"FK_DPD = 1", "CENY_SPRZEDAZY = 2"}, 1);
    const QString zwykly = nowyRodzaj({"FK_DPD = 1", "CENY_SPRZEDAZY = 1"}, 1);
    struct Przypadek
    {
        const char *opis;
        TAppMapa params;
        int wynik;
        TAppMapa po;
    };
    const Przypadek przypadki[] = {
        {"bez rodzaju", {{"FK_KNT", "5"}}, 0, {{"FK_KNT", "5"}}},
        {"kontrahent podany",
         {{"FK_DKM", detal}, {"FK_KNT", "5"}},
         1,
         {{"FK_DKM", detal}, {"FK_KNT", "5"}, {"FK_KNT2_", "5"}}},
        {"drugi nieokreślony",
         {{"FK_DKM", detal}, {"FK_KNT", "5"}, {"FK_KNT2_", "1"}},
         1,
         {{"FK_DKM", detal}, {"FK_KNT", "5"}, {"FK_KNT2_", "5"}}},
        {"drugi podany",
         {{"FK_DKM", detal}, {"FK_KNT", "5"}, {"FK_KNT2_", "7"}},
         1,
         {{"FK_DKM", detal}, {"FK_KNT", "5"}, {"FK_KNT2_", "7"}}},
        {"rodzaj nieznany", {{"FK_DKM", "987654"}}, 1, {{"FK_DKM", "987654"}}},
        {"grupa bez podmiotów", {{"FK_DKM", wewnetrzny}}, 1, {{"FK_DKM", wewnetrzny}}},
        {"rodzaj bez podmiotu", {{"FK_DKM", bezPodmiotu}}, 1, {{"FK_DKM", bezPodmiotu}}},
        {"detal", {{"FK_DKM", detal}}, 1, {{"FK_DKM", detal}, {"FK_KNT", "2"}, {"FK_KNT2_", "2"}}},
        {"detal, drugi podany",
         {{"FK_DKM", detal}, {"FK_KNT2_", "7"}},
         1,
         {{"FK_DKM", detal}, {"FK_KNT", "2"}, {"FK_KNT2_", "7"}}},
        {"bez wyboru", {{"FK_DKM", zwykly}}, 1, {{"FK_DKM", zwykly}}},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        TAppMapa params = p.params;
        EXPECT_EQ(wybierz(params), p.wynik);
        EXPECT_EQ(params, p.po);
    }
    EXPECT_EQ(filtrPokazany, 0);
    EXPECT_TRUE(kontrahenci.pokazane.empty());
    EXPECT_EQ(komunikaty.count(), 0);
}

// The retail contractor is the database's own: the built-in "DETAL", named by the system-constants
// row the login reads whole; a retail-priced kind gets it.
TEST_F(WyborKontrahenta, DetalZeStalychSystemowych)
{
    TvynTable *stale = AppIF->Tables.Val(IDX("MI_SSS"));
    ASSERT_NE(stale, nullptr);
    TvynRecord wiersz;
    ASSERT_GT(stale->SelectRecordPk(&wiersz, QStringLiteral("1"), true), 0);
    const QString detal = AppLog::vynValue(&wiersz, QStringLiteral("KNT_DETAL"));
    ASSERT_FALSE(detal.isEmpty());
    AppData->Systemowe()[QStringLiteral("KNT_DETAL")] = detal;
    EXPECT_NE(AppLog::System(QStringLiteral("KNT_DETAL")), AppLog::System(QStringLiteral("KNT_NIEOKRESLONY")));
    const QString sql = QStringLiteral("SELECT %1 FROM KONTRAHENCI WHERE ID = ") + detal;
    EXPECT_EQ(wartosc(sql.arg(QStringLiteral("KOD"))).toString(), u"DETAL");
    EXPECT_EQ(wartosc(sql.arg(QStringLiteral("SYSTEMOWY"))).toInt(), 1);
    TAppMapa params{{QStringLiteral("FK_DKM"), nowyRodzaj({"FK_DPD = 1", "CENY_SPRZEDAZY = 2"}, 1)}};
    EXPECT_EQ(wybierz(params), 1);
    EXPECT_EQ(params.at(kKnt), detal);
    EXPECT_EQ(params.at(kKnt2), detal);
}

// Contractor first: the filter's values reach the list (a cancelled filter leaves it unfiltered);
// leaving the list without a choice gives -1.
TEST_F(WyborKontrahenta, FiltrILista)
{
    // Group 4 has its parties reversed: the second party decides.
    const QString r = nowyRodzaj({"KONTRAHENT_NAJPIERW = 1"}, 4);
    const TAppMapa tytul{{"_@TITLE", " · WYBIERZ KONTRAHENTA · "}, {"_@HIDE_DETAILS", "1"}};

    filtr = TAppMapa{{"KOD_NAZWA", "abc"}, {"NIP", "123"}};
    kontrahenci.wyniki = {2};
    TAppMapa params{{"FK_DKM", r}};
    EXPECT_EQ(wybierz(params), 1);
    EXPECT_EQ(params, (TAppMapa{{"FK_DKM", r}, {"FK_KNT", "2"}, {"FK_KNT2_", "2"}}));
    TAppMapa filtrowana = tytul;
    filtrowana["_@KOD_NAZWA_FILTER"] = "abc";
    filtrowana["NIP_FILTER"] = "123";
    filtrowana["_@MAIN_INDEX"] = QString::number(IDX("MI_KNT"));
    ASSERT_EQ(kontrahenci.pokazane.size(), 1u);
    EXPECT_EQ(kontrahenci.pokazane[0], filtrowana);

    filtr.reset();
    kontrahenci.wyniki = {0};
    params = {{"FK_DKM", r}, {"FK_KNT2_", "7"}};
    EXPECT_EQ(wybierz(params), -1);
    EXPECT_EQ(params, (TAppMapa{{"FK_DKM", r}, {"FK_KNT2_", "7"}}));
    TAppMapa bezFiltra = tytul;
    bezFiltra["_@MAIN_INDEX"] = QString::number(IDX("MI_KNT"));
    ASSERT_EQ(kontrahenci.pokazane.size(), 2u);
    EXPECT_EQ(kontrahenci.pokazane[1], bezFiltra);
    EXPECT_EQ(filtrPokazany, 2);
    EXPECT_TRUE(adresy.pokazane.empty());   // group 4's parties are 3 and 2, but no address is there
}

// The kind's group gone while the list was open: the chosen contractor is kept, the result 0.
TEST_F(WyborKontrahenta, GrupaUsunietaPodczasWyboru)
{
    wykonaj(
        QStringLiteral("INSERT INTO DOKUMENTY_GRUPY (ID, NAZWA, ODWROTNIE, FK_DGR_DPD1) VALUES (901, 'Ulotna', 0, 2)"));
    const QString r = nowyRodzaj({"FK_DPD = 2", "KONTRAHENT_NAJPIERW = 1"}, 901);
    kontrahenci.wyniki = {2};
    kontrahenci.wTrakcie = [&] {
        wykonaj(QStringLiteral("UPDATE DOKUMENTY SET FK_DKM_DGR = 6 WHERE ID = ") + r);
        wykonaj(QStringLiteral("DELETE FROM DOKUMENTY_GRUPY WHERE ID = 901"));
    };
    TAppMapa params{{"FK_DKM", r}};
    EXPECT_EQ(wybierz(params), 0);
    EXPECT_EQ(params.at(kKnt), QStringLiteral("2"));
    EXPECT_TRUE(adresy.pokazane.empty());
}

// The delivery address of a group whose party is a recipient: none, one, two with a default, chosen
// or left.
TEST_F(WyborKontrahenta, AdresDostawy)
{
    const QString r = nowyRodzaj({"FK_DPD = 2", "KONTRAHENT_NAJPIERW = 1"}, 2);
    const QString knt = QStringLiteral("2");
    const auto adres = [&](int id, int domyslny, int dostawa = 1) {
        wykonaj(QStringLiteral("INSERT INTO ADRESY (ID, FK_ADR_KNT, NAZWA, AKTYWNY, DOMYSLNY, DOSTAWA) "
                               "VALUES (%1, %2, 'A%1', 1, %3, %4)")
                    .arg(id)
                    .arg(knt)
                    .arg(domyslny)
                    .arg(dostawa));
    };
    const auto lokalizacja = [&] { return adresy.pokazane.back().at(QStringLiteral("_@LOCATE")); };
    adres(9001, 1, 0);   // not for deliveries
    struct Krok
    {
        const char *opis;
        std::function<void()> przygotuj;
        std::deque<int> wybor;
        size_t list;
        QString polozenie;
        QString wybrany;   // empty: no FK_DEW_ADR
    };
    const std::vector<Krok> kroki = {
        {"bez adresu", [] {}, {}, 0, {}, {}},
        {"jeden, wybrany", [&] { adres(9002, 0); }, {9002}, 1, "9002", "9002"},
        {"dwa z domyślnym, pominięty", [&] { adres(9003, 1); }, {0}, 2, "9003", {}},
    };
    for (const Krok &k : kroki) {
        SCOPED_TRACE(k.opis);
        k.przygotuj();
        kontrahenci.wyniki = {knt.toInt()};
        adresy.wyniki = k.wybor;
        TAppMapa params{{"FK_DKM", r}};
        EXPECT_EQ(wybierz(params), 1);
        EXPECT_EQ(params.at(kKnt), knt);
        EXPECT_EQ(adresy.pokazane.size(), k.list);
        if (k.list) {
            EXPECT_EQ(lokalizacja(), k.polozenie);
        }
        EXPECT_EQ(params.count(kAdres) ? params.at(kAdres) : QString(), k.wybrany);
    }
    const TAppMapa oczekiwane{{"_@TITLE", " · WYBIERZ ADRES DOSTAWY · "},
                              {"_@LOCATE", "9003"},
                              {"_@SIZE", "M"},
                              {"_@FK_FIELD", "FK_ADR_KNT"},
                              {"_@FK_VALUE", knt},
                              {"AKTYWNY", "1"},
                              {"DOSTAWA", "1"},
                              {"_@MAIN_INDEX", QString::number(IDX("MI_ADR"))}};
    EXPECT_EQ(adresy.pokazane.back(), oczekiwane);
    wykonaj(QStringLiteral("DELETE FROM ADRESY WHERE ID IN (9001, 9002, 9003)"));
}

}   // namespace
