// SPDX-License-Identifier: GPL-3.0-or-later
// The parts list: only products marked as parts and not system ones, the inactive ones hidden only
// with TYLKO_AKTYWNE exactly "1"; a caller's title wins over its own; add and clone reach the
// product logic (recorded) with CZESC "1" whatever the caller's values said.

#include "CtcTestSupport.h"
#include "GridTableView.h"
#include "ufmPrdCzesciLst.h"

#include <QLabel>
#include <QRegularExpression>
#include <QToolButton>

using namespace ctc_test;

namespace {

// The product logic standing in: it records what add and clone were given and saves nothing.
class LogPrdRejestrujacy : public TLog
{
public:
    LogPrdRejestrujacy() : TLog(IDX("MI_PRD")) { UstawPrawa(TLog::BezPrawa); }
    int Dodaj(TAppMapa *, TAppMapa *wartosci, QWidget *) override
    {
        dodane.push_back(wartosci ? *wartosci : TAppMapa());
        return 0;
    }
    int Klonuj(int id, TAppMapa *, TAppMapa *wartosci, QWidget *) override
    {
        klony.push_back({id, wartosci ? *wartosci : TAppMapa()});
        return 0;
    }
    std::vector<TAppMapa> dodane;
    std::vector<std::pair<int, TAppMapa>> klony;
};

QString wyrob(const QString &kod, int czesc, int systemowy, int nieaktywny)
{
    const QString id = nastepny("G_PRD_ID");
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, CZESC, SYSTEMOWY, NIEAKTYWNY) VALUES (%1, '%2', "
                           "'Część %2', %3, %4, %5)")
                .arg(id, kod)
                .arg(czesc)
                .arg(systemowy)
                .arg(nieaktywny));
    return id;
}

class Czesci : public Crm
{
protected:
    void SetUp() override { rodzic.resize(1000, 500); }

    TfmPrdCzesciLst *lista(TAppMapa params)
    {
        const int prd = IDX("MI_PRD");
        // The products' logic belongs to a module not loaded here: without a stand-in the list says so.
        if (!AppIF->Logs.Val(prd))
            komunikaty.expect(QStringLiteral("Nie znaleziono obiektu logiki [ %1 ]").arg(prd));
        auto *l = qobject_cast<TfmPrdCzesciLst *>(AppIF->fmLista(IDX("MI_PRDCZESCI"), prd, prd, &params, &rodzic));
        rodzic.show();
        return l;
    }

    // The fixture's codes the list shows, sorted.
    static QStringList kodyCzesci(TxfmListaBazowa &l)
    {
        return posortowane(l, "KOD").filter(QRegularExpression(QStringLiteral("^CZL-")));
    }

    QWidget rodzic;
};

TEST_F(Czesci, WarunkiITytul)
{
    wyrob(QStringLiteral("CZL-AKT"), 1, 0, 0);
    wyrob(QStringLiteral("CZL-NIEAKT"), 1, 0, 1);
    wyrob(QStringLiteral("CZL-TOWAR"), 0, 0, 0);
    wyrob(QStringLiteral("CZL-SYS"), 1, 1, 0);
    const QStringList obie{QStringLiteral("CZL-AKT"), QStringLiteral("CZL-NIEAKT")};
    const struct
    {
        const char *opis;
        TAppMapa params;
        QStringList kody;
        const char *tytul;
    } przypadki[] = {
        {"no TYLKO_AKTYWNE", {}, obie, " · MATERIAŁY EKSPLOATACYJNE · "},
        {"TYLKO_AKTYWNE 0", {{"TYLKO_AKTYWNE", "0"}}, obie, " · MATERIAŁY EKSPLOATACYJNE · "},
        {"TYLKO_AKTYWNE with a blank", {{"TYLKO_AKTYWNE", " 1"}}, obie, " · MATERIAŁY EKSPLOATACYJNE · "},
        {"TYLKO_AKTYWNE 1, the caller's title",
         {{"TYLKO_AKTYWNE", "1"}, {"_@TITLE", " · WYBIERZ CZĘŚĆ · "}},
         {"CZL-AKT"},
         " · WYBIERZ CZĘŚĆ · "},
    };
    for (const auto &p : przypadki) {
        std::unique_ptr<TfmPrdCzesciLst> l(lista(p.params));
        ASSERT_NE(l, nullptr) << p.opis;
        EXPECT_EQ(kodyCzesci(*l), p.kody) << p.opis;
        EXPECT_EQ(l->stxTytul->text(), QString::fromUtf8(p.tytul)) << p.opis;
    }
    std::unique_ptr<TfmPrdCzesciLst> l(lista({}));
    kodyCzesci(*l);
    obraz(&rodzic, "prd_czesci_lst");
}

// From the list's own buttons: add and clone reach the product logic as parts.
TEST_F(Czesci, DodanieIKlonJakoCzesc)
{
    // A code outside the "CZL-" of the conditions' case, which counts every part of that prefix.
    const QString id = wyrob(QStringLiteral("CZK-KLON"), 1, 0, 0);
    LogPrdRejestrujacy produkty;
    Zastepca<decltype(AppIF->Logs), TLog *> wpis(AppIF->Logs, IDX("MI_PRD"), &produkty);
    std::unique_ptr<TfmPrdCzesciLst> l(lista({}));
    ASSERT_NE(l, nullptr);
    l->sbDodaj->click();
    ASSERT_EQ(produkty.dodane.size(), 1U);
    EXPECT_EQ(produkty.dodane.front()[QStringLiteral("CZESC")], QStringLiteral("1"));
    TAppMapa wartosci{{QStringLiteral("CZESC"), QStringLiteral("0")}}, params;
    l->DodajRekord(&wartosci, &params);
    ASSERT_EQ(produkty.dodane.size(), 2U);
    EXPECT_EQ(produkty.dodane.back()[QStringLiteral("CZESC")], QStringLiteral("1"));
    l->Refresh(id.toInt());
    TAppMapa klonu{{QStringLiteral("CZESC"), QStringLiteral("0")}};
    l->KlonujRekord(&klonu, &params);
    ASSERT_EQ(produkty.klony.size(), 1U);
    EXPECT_EQ(produkty.klony.front().first, id.toInt());
    EXPECT_EQ(produkty.klony.front().second[QStringLiteral("CZESC")], QStringLiteral("1"));
}

}   // namespace
