// SPDX-License-Identifier: GPL-3.0-or-later
// The feature stock lists on the test program's database: the variants of one base product, the
// receipt list always in the current warehouse, the issue list's warehouse, default price list and
// "Stany zerowe" taken from the last stock-for-issue list, the price columns by right, the
// remembered rows, and "add" and "edit" handed to the feature logic and the feature edit form
// (recording stand-ins registered for the test).

#include "StnTestSupport.h"

#include "GridTableView.h"
#include "ufmPccLst.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace whs_test;

// The feature logic's "add" recorded: the base product and the answer.
struct CechyZapisujace : TLog
{
    CechyZapisujace() : TLog(IDX("MI_PCC"))
    {
        UstawOperacje(1, [this](TAppMapa *, QWidget *, int id, TAppMapa *) {
            bazowe.push_back(id);
            return 7;
        });
    }
    std::vector<int> bazowe;
};

class PccLst : public StanyBaza
{
protected:
    static void SetUpTestSuite()
    {
        StanyBaza::SetUpTestSuite();
        const int cgr = klucz("G_CGR_ID") + 500;
        wykonaj(QStringLiteral("INSERT INTO CECHY_GRUPY (ID, NAZWA) VALUES (%1, 'J9C')").arg(cgr));
        baza = towar(QStringLiteral("J9C-BAZA"), QStringLiteral("FK_CGR"), QString::number(cgr));
        drugi = magazyn(QStringLiteral("J9C-M2"), QStringLiteral("J9C"));
        // V1 in stock here, V2 nowhere, V3 in the second warehouse only.
        const struct
        {
            const char *kod;
            int mgz;
        } warianty[] = {{"J9C-V1", 1}, {"J9C-V2", 0}, {"J9C-V3", 0}};
        int n = 0;
        for (const auto &w : warianty) {
            const int cwr = klucz("G_CWR_ID") + 500 + n;
            wykonaj(QStringLiteral("INSERT INTO CECHY_WARTOSCI (ID, FK_CGR, WARTOSC) VALUES (%1, %2, '%3')")
                        .arg(cwr)
                        .arg(cgr)
                        .arg(++n));
            const int id = towar(QLatin1String(w.kod), QStringLiteral("POZIOM_CECHY, FK_PRD_BAZOWY"),
                                 QStringLiteral("1, %1").arg(baza));
            wykonaj(QStringLiteral("INSERT INTO PRODUKTY_CECHY (ID, FK_PRD_BAZOWY, FK_CWR) VALUES (%1, %2, %3)")
                        .arg(id)
                        .arg(baza)
                        .arg(cwr));
            warianty_.push_back(id);
            if (w.mgz)
                ruch("PZ", id, QStringLiteral("2"), w.mgz);
        }
        ruch("PZ", warianty_[2], QStringLiteral("4"), drugi);
    }
    void SetUp() override
    {
        StanyBaza::SetUp();
        prawa(QStringLiteral("UPR_MGZ UPR_SPR_CSP_IMD"));
        AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("1");
        for (const char *k : {"FMSMGWD_FLT_STANY_ZEROWE", "FMPCCPR_LOCATE", "FMPCCSMG_LOCATE"})
            AppData->Wartosci().erase(QLatin1String(k));
    }

    template <class T>
    std::unique_ptr<T> lista(const char *n, TAppMapa parametry)
    {
        auto l = otworz<T>(n, IDX("MI_PRD"), n, std::move(parametry));
        if (l)
            l->resize(900, 400);
        return l;
    }
    TAppMapa bazowy() const { return {{QStringLiteral("ID_PRD_BAZOWY"), QString::number(baza)}}; }

    static inline int baza = 0;
    static inline int drugi = 0;
    static inline std::vector<int> warianty_;
};

TEST_F(PccLst, MagazynCennikIStanyZerowe)
{
    // Receipts: the current warehouse, even when another is given; every variant listed.
    TAppMapa inny = bazowy();
    inny[QStringLiteral("FK_MGZ")] = QString::number(drugi);
    auto przyjecie = lista<TfmPccPrLst>("MI_PCCPR", inny);
    ASSERT_TRUE(przyjecie);
    EXPECT_EQ(wiersze(*przyjecie, QStringLiteral("KOD")), QStringLiteral("J9C-V1 J9C-V2 J9C-V3"));
    EXPECT_EQ(wiersze(*przyjecie, QStringLiteral("ILOSC")), QStringLiteral("2 0 0"));
    EXPECT_EQ(przyjecie->tvMain->footerText(0), QStringLiteral("3 pozycje"));
    EXPECT_EQ(przyjecie->tvMain->footerText(1), QStringLiteral("2")) << "as the quantity's cells";
    EXPECT_TRUE(przyjecie->sbKlonuj->isHidden());
    EXPECT_TRUE(przyjecie->sbUsun->isHidden());

    // Issues: in stock only in the given warehouse, the default price list written back.
    auto wydanie = lista<TfmPccSmgLst>("MI_PCCSMG", inny);
    ASSERT_TRUE(wydanie);
    EXPECT_FALSE(wydanie->sbStanyZerowe->isChecked());
    EXPECT_EQ(wiersze(*wydanie, QStringLiteral("KOD")), QStringLiteral("J9C-V3"));
    EXPECT_EQ(AppLog::vynValue(wydanie->Params, QStringLiteral("FK_CNN")), QStringLiteral("1"));
    wydanie->sbStanyZerowe->click();
    EXPECT_EQ(wiersze(*wydanie, QStringLiteral("KOD")), QStringLiteral("J9C-V1 J9C-V2 J9C-V3"));
    EXPECT_EQ(wydanie->tvMain->footerText(1), QStringLiteral("4"));
    host->show();
    zrzut(wydanie.get(), "pccsmglst.png");
    zrzut(przyjecie.get(), "pccprlst.png");

    // Without FK_MGZ the current warehouse; "Stany zerowe" down after a stock-for-issue list closed
    // with all stock, and never written back here.
    AppData->Wartosci()[QStringLiteral("FMSMGWD_FLT_STANY_ZEROWE")] = QStringLiteral("1");
    auto wszystkie = lista<TfmPccSmgLst>("MI_PCCSMG", bazowy());
    ASSERT_TRUE(wszystkie);
    EXPECT_TRUE(wszystkie->sbStanyZerowe->isChecked());
    EXPECT_EQ(wiersze(*wszystkie, QStringLiteral("ILOSC")), QStringLiteral("2 0 0"));
    wszystkie->sbStanyZerowe->click();
    wszystkie->BeforeDestroy();
    EXPECT_EQ(AppData->Val(8, QStringLiteral("FMSMGWD_FLT_STANY_ZEROWE")), QStringLiteral("1"));
}

TEST_F(PccLst, CenyWedlugPrawaIPamiecWiersza)
{
    for (const char *uprawnienia : {"UPR_MGZ UPR_SPR_CSP_IMD", "UPR_MGZ"}) {
        prawa(QLatin1String(uprawnienia));
        const bool ceny = QLatin1String(uprawnienia).contains(QLatin1String("CSP"));
        auto wydanie = lista<TfmPccSmgLst>("MI_PCCSMG", bazowy());
        auto przyjecie = lista<TfmPccPrLst>("MI_PCCPR", bazowy());
        for (const char *pole : {"CEN_CENA_WALUTA", "CEN_CENA_WALUTA_BRUTTO", "MARZA_STATUS"})
            EXPECT_EQ(wydanie->tvMain->isColumnVisible(wydanie->ZnajdzKolumne(QLatin1String(pole))), ceny) << pole;
        for (auto *l : {static_cast<TxfmListaBazowa *>(wydanie.get()), static_cast<TxfmListaBazowa *>(przyjecie.get())})
            EXPECT_TRUE(l->tvMain->isColumnVisible(l->ZnajdzKolumne(QStringLiteral("BAZOWA_CENA_ZAKUPU"))));
    }

    // Each list remembers its own row for the next one.
    const struct
    {
        const char *n;
        const char *klucz;
    } listy[] = {{"MI_PCCPR", "FMPCCPR_LOCATE"}, {"MI_PCCSMG", "FMPCCSMG_LOCATE"}};
    for (const auto &k : listy) {
        TAppMapa p = bazowy();
        p[QStringLiteral("STANY_ZEROWE")] = QStringLiteral("1");
        AppData->Wartosci()[QStringLiteral("FMSMGWD_FLT_STANY_ZEROWE")] = QStringLiteral("1");
        {
            auto l = lista<TxfmLista>(k.n, p);
            // The grids have no key column: the row by its code.
            const int r = static_cast<int>(wiersze(*l, QStringLiteral("KOD")).split(u' ').indexOf(u"J9C-V2"));
            ASSERT_GE(r, 0) << k.n;
            l->tvMain->setFocusedRow(r);
            l->BeforeDestroy();
        }
        EXPECT_EQ(AppData->Val(8, QLatin1String(k.klucz)), QString::number(warianty_[1])) << k.n;
        auto nastepna = lista<TxfmLista>(k.n, p);
        EXPECT_EQ(nastepna->BiezaceId(), warianty_[1]) << k.n;
    }
}

TEST_F(PccLst, DodajIEdytujPrzezCechy)
{
    CechyZapisujace cechy;
    TLog *wlasciwa = AppIF->Logs.Val(IDX("MI_PCC"));
    AppIF->Logs.InsOvr(IDX("MI_PCC"), &cechy);
    const TEditFormOpener wlasciwyFormularz = AppIF->Edits.Val(IDX("MI_PRDCECHY"));
    QStringList edycje;
    AppIF->Edits.InsOvr(IDX("MI_PRDCECHY"),
                        [&](int indeks, bool edycja, const QString &id, TAppMapa *, TAppMapa *, QWidget *) {
                            edycje << QStringLiteral("%1 %2 %3").arg(indeks).arg(edycja).arg(id);
                            return 1;
                        });
    for (const char *n : {"MI_PCCPR", "MI_PCCSMG"}) {
        cechy.bazowe.clear();
        edycje.clear();
        // Without a base product: nothing added, nothing to edit in an empty list.
        auto pusta = lista<TxfmLista>(n, {});
        TAppMapa w, p;
        EXPECT_EQ(pusta->DodajRekord(&w, &p), 0) << n;
        EXPECT_LE(pusta->EdytujRekord(&w, &p), 0) << n;
        EXPECT_TRUE(cechy.bazowe.empty()) << n;
        EXPECT_TRUE(edycje.isEmpty()) << n;

        TAppMapa zBaza = bazowy();
        zBaza[QStringLiteral("STANY_ZEROWE")] = QStringLiteral("1");
        auto l = lista<TxfmLista>(n, zBaza);
        EXPECT_EQ(l->DodajRekord(&w, &p), 7) << n;
        EXPECT_EQ(cechy.bazowe, std::vector<int>{baza}) << n;
        l->tvMain->setFocusedRow(0);
        EXPECT_EQ(l->EdytujRekord(&w, &p), 1) << n;
        EXPECT_EQ(edycje, QStringList{QStringLiteral("%1 1 %2").arg(IDX("MI_PRD")).arg(l->BiezaceId())}) << n;
    }
    AppIF->Edits.InsOvr(IDX("MI_PRDCECHY"), wlasciwyFormularz);
    AppIF->Logs.InsOvr(IDX("MI_PCC"), wlasciwa);
}

}   // namespace
