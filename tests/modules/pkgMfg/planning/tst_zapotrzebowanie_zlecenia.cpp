// SPDX-License-Identifier: GPL-3.0-or-later
// The material demand of a production order offscreen on the real database (the demand view over the
// items' raw-material consumption): the figures per material with the stock counted once, what is
// missing and its value, "Tylko braki" up to the lower stock limit, the category filter, the rights
// to the edit and supplier-order buttons and the supplier order generated for the focused material.

#include "PlanowanieTestSupport.h"

#include "AppIFZastepca.h"
#include "GridTableView.h"
#include "SkladnikiTestSupport.h"
#include "uDmdSloty.h"
#include "uvynDbControls2.h"
#include "ufmZptZpr2Lst.h"

#include <QToolButton>
#include <deque>
#include <memory>

namespace {

using namespace mfg_test;

class ZapotrzebowanieZlecenia : public TestPlanowania
{};

std::unique_ptr<TfmZptZpr2Lst> zapotrzebowanie(int zlecenieId, QWidget &host)
{
    static std::deque<TAppMapa> mapy;
    mapy.push_back({{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_ZPR")},
                    {QStringLiteral("_@FK_VALUE"), QString::number(zlecenieId)}});
    std::unique_ptr<TfmZptZpr2Lst> l(dynamic_cast<TfmZptZpr2Lst *>(
        AppIF->ListFrames.Val(IDX("MI_ZPTZPR2"))(IDX("MI_PRD"), IDX("MI_ZPT"), &mapy.back(), &host)));
    if (l) {
        l->BeforeShow();
        l->Refresh(0);
    }
    return l;
}

// The material's row: "demand:at disposal:missing:value", empty when not listed.
QString wiersz(const TfmZptZpr2Lst &l, const QString &kod)
{
    const auto *t = l.tvMain;
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->value(r, QStringLiteral("tvMainKOD")).toString() == kod) {
            QStringList w;
            for (const char *p :
                 {"ILOSC_NIEZAREZERWOWANA", "STAN_DYSPOZYCYJNY", "ILOSC_BRAKUJACA", "WARTOSC_BAZOWA_BRAK"})
                w << QString::number(t->value(r, QStringLiteral("tvMain") + QLatin1String(p)).toDouble());
            return w.join(u':');
        }
    return QString();
}

// Two demand lines of one material on two items of the order, at disposal 5: one row, the stock once;
// an item at 3 does not count; "Tylko braki" keeps it only while something is missing to its limit;
// a category keeps only its materials, "WSZYSTKIE" all.
TEST_F(ZapotrzebowanieZlecenia, BrakiWedlugMaterialuIKategorii)
{
    const int kategoria = liczba(QStringLiteral("SELECT COALESCE(MAX(ID), 0) + 1 FROM KATEGORIE_PRODUKTOW"));
    wykonaj(
        QStringLiteral("INSERT INTO KATEGORIE_PRODUKTOW (ID, FK_JM, SYMBOL) VALUES (%1, 1, 'KPR-ZZ')").arg(kategoria));
    const int m = surowiec(QStringLiteral("SUR-ZZ-M"));
    const int inny = surowiec(QStringLiteral("SUR-ZZ-I"));
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET BAZOWA_CENA_ZAKUPU = 2.5, FK_KPR = %1 WHERE ID = %2")
                .arg(kategoria)
                .arg(m));
    wykonaj(QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC) VALUES (NEXT VALUE FOR G_STN_ID, %1, 1, 5)")
                .arg(m));
    const PozycjaSkladnikow p1 = pozycjaSkladnikow(QStringLiteral("ZZ-1"), 1);
    const PozycjaSkladnikow p2 = pozycjaSkladnikow(QStringLiteral("ZZ-2"), 1);
    const PozycjaSkladnikow p3 = pozycjaSkladnikow(QStringLiteral("ZZ-3"), 3);
    const int z = liczba(QStringLiteral("SELECT FK_ZPR FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = %1").arg(p1.id));
    wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE SET STATUS = 1 WHERE ID = %1").arg(z));
    wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET FK_ZPR = %1 WHERE ID IN (%2, %3)")
                .arg(z)
                .arg(p2.id)
                .arg(p3.id));
    skladnik(p1, m, QStringLiteral("3"));
    skladnik(p2, m, QStringLiteral("4"));
    skladnik(p3, m, QStringLiteral("100"));
    skladnik(p2, inny, QStringLiteral("1"));

    auto l = zapotrzebowanie(z, host);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(wiersz(*l, QStringLiteral("SUR-ZZ-M")), QStringLiteral("7:5:2:5"));
    EXPECT_EQ(wiersz(*l, QStringLiteral("SUR-ZZ-I")), QStringLiteral("1:0:1:0"));
    EXPECT_EQ(l->tvMain->rowCount(), 2);

    // Only what is missing up to the lower limit.
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET STAN_MIN = 10 WHERE ID = %1").arg(m));
    wykonaj(QStringLiteral("UPDATE STANY SET ILOSC = 100 WHERE FK_PRD = %1").arg(m));
    l->sbBraki->click();
    EXPECT_TRUE(wiersz(*l, QStringLiteral("SUR-ZZ-M")).isEmpty()) << "7 + 10 - 100: nothing missing";
    EXPECT_EQ(wiersz(*l, QStringLiteral("SUR-ZZ-I")), QStringLiteral("1:0:1:0"));
    wykonaj(QStringLiteral("UPDATE STANY SET ILOSC = 5 WHERE FK_PRD = %1").arg(m));
    l->Refresh(0);
    EXPECT_EQ(wiersz(*l, QStringLiteral("SUR-ZZ-M")), QStringLiteral("7:5:2:5")) << "7 + 10 - 5 > 0: listed";
    l->sbBraki->click();
    EXPECT_FALSE(l->sbBraki->isChecked());

    // The category.
    l->Kategorie->ChangeId(kategoria);
    l->cbFk_KprPropertiesChange();
    EXPECT_EQ(l->tvMain->rowCount(), 1);
    EXPECT_FALSE(wiersz(*l, QStringLiteral("SUR-ZZ-M")).isEmpty());
    l->Kategorie->ChangeId(0);
    l->cbFk_KprPropertiesChange();
    EXPECT_EQ(l->tvMain->rowCount(), 2);
    l->BeforeDestroy();
}

// The edit and supplier-order buttons by their rights; the supplier order for the focused material,
// the list read again.
TEST_F(ZapotrzebowanieZlecenia, PrawaIZamowienieDoDostawcy)
{
    const int m = surowiec(QStringLiteral("SUR-ZZ-Z"));
    const PozycjaSkladnikow p = pozycjaSkladnikow(QStringLiteral("ZZ-Z"), 1);
    const int z = liczba(QStringLiteral("SELECT FK_ZPR FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = %1").arg(p.id));
    wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE SET STATUS = 1 WHERE ID = %1").arg(z));
    skladnik(p, m, QStringLiteral("2"));
    const struct
    {
        const char *prawa;
        bool edycja, zamowienie;
    } przypadki[] = {{"UPR_PRD_ZPR,UPR_MGZ_ASR_EDC,UPR_ZMW_EWD", true, true},
                     {"UPR_PRD_ZPR,UPR_ZMW_EWD", false, true},
                     {"UPR_PRD_ZPR,UPR_MGZ_ASR_EDC", true, false}};
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.prawa);
        prawa(QLatin1String(c.prawa));
        auto l = zapotrzebowanie(z, host);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(!l->sbEdytuj->isHidden(), c.edycja);
        EXPECT_EQ(!l->sbZamowienie->isHidden(), c.zamowienie);
        l->BeforeDestroy();
    }
    LogikaZapis popyt(IDX("MI_ZPT"), {sloty::zpt::kZamowienie});
    Zastepca<decltype(AppIF->Logs), TLog *> zpt(AppIF->Logs, IDX("MI_ZPT"), &popyt);
    auto l = zapotrzebowanie(z, host);
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->tvMain->rowCount(), 1);
    l->tvMain->setFocusedRow(0);
    l->sbZamowienieClick();
    ASSERT_EQ(popyt.wywolania.size(), 1u);
    EXPECT_EQ(popyt.wywolania[0].second, m);
    l->BeforeDestroy();
}

}   // namespace
