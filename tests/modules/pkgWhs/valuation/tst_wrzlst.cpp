// SPDX-License-Identifier: GPL-3.0-or-later
// The valuation list and the analysis findings offscreen, opened as the plug-in registers them:
// titles and the read-only default, the four commands over the real valuation logic (its period
// dialog scripted), the re-read of the open findings after an analysis, the export's refresh over a
// recording warehouse logic, and the findings narrowed to one login or not.

#include "WycenaTestSupport.h"

#include "GridTableView.h"
#include "ufmWrzLst.h"
#include "uvynRefreshData.h"

#include <QLayout>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace wycena_test;

constexpr int kWrzLst = IDX("MI_WRZ");
constexpr int kTwcrz = IDX("MI_TWCRZ");

// A finished run of the period (an open one is dropped by the next valuation's first-day query).
int przebieg(const char *od, const char *doDnia)
{
    const int id = run(QLatin1String(od), QLatin1String(doDnia));
    wykonaj(QStringLiteral("UPDATE WYCENA_ROZCHODU SET ZAMKNIETA = 1 WHERE ID = %1").arg(id));
    return id;
}

// The warehouse logic's export recorded: the run it got, the answer given, EKSPORT set on success.
struct EksportZapisujacy : TLog
{
    EksportZapisujacy() : TLog(IDX("MI_MGZ"))
    {
        UstawOperacje(5, [this](TAppMapa *, QWidget *, int id, TAppMapa *) {
            wywolania.push_back(id);
            if (wynik > 0)
                wykonaj(QStringLiteral("UPDATE WYCENA_ROZCHODU SET EKSPORT = 1 WHERE ID = %1").arg(id));
            return wynik;
        });
    }
    std::vector<int> wywolania;
    int wynik = 1;
};

class ListyWyceny : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { aplikacjaZRamkami(); }
    void SetUp() override
    {
        odNowa();
        zalogowany(1);
        host = std::make_unique<QWidget>();
        host->resize(900, 400);
        poprzedni = AppIF->Dialogs.Val(IDX("DI_WRZ"));
        AppIF->Dialogs.InsOvr(IDX("DI_WRZ"), [this](TAppMapa *w, TAppMapa *p, QWidget *) {
            dialogi.push_back(AppLog::vynValue(w, QStringLiteral("DATA_OD")));
            dialogParametry = *p;
            for (const auto &[k, v] : odpowiedz)
                (*w)[k] = v;
            if (poDialogu)
                poDialogu();
            return wynikDialogu;
        });
    }
    void TearDown() override { AppIF->Dialogs.InsOvr(IDX("DI_WRZ"), poprzedni); }

    template <class T>
    std::unique_ptr<T> otworz(int n, int logika, TAppMapa parametry)
    {
        parametry_ = std::move(parametry);
        return otworzListe<T>(n, logika, &parametry_, host.get());
    }
    static int wierszy(const TxfmListaBazowa &l)
    {
        int n = 0;
        for (int r = 0; r < l.tvMain->rowCount(); ++r)
            n += l.tvMain->isDataRow(r) ? 1 : 0;
        return n;
    }

    std::unique_ptr<QWidget> host;
    TAppMapa parametry_;
    TDialogOpener poprzedni;
    std::vector<QString> dialogi;
    TAppMapa dialogParametry, odpowiedz;
    std::function<void()> poDialogu;
    int wynikDialogu = 0;
};

TEST_F(ListyWyceny, TytulyIEdycjaWedlugWywolujacego)
{
    struct Przypadek
    {
        int n;
        int logika;
        TAppMapa parametry;
        const char *tytul;
        bool edycja;
    };
    const Przypadek przypadki[] = {
        {kWrzLst, kWrzLst, {}, " · WYCENA MAGAZYNÓW · ", false},
        {kWrzLst, kWrzLst, {{"_@DISABLE_EDITING", "0"}, {"_@TITLE", " · MOJE · "}}, " · MOJE · ", true},
        {kTwcrz, -1, {}, " · RAPORT ANALIZY DOKUMENTÓW · ", false},
    };
    for (const Przypadek &p : przypadki) {
        auto lista = otworz<TxfmLista>(p.n, p.logika, p.parametry);
        ASSERT_TRUE(lista);
        EXPECT_EQ(lista->getTitle(), QString::fromUtf8(p.tytul));
        EXPECT_EQ(!lista->sbDodaj->isHidden(), p.edycja) << p.tytul;
        EXPECT_EQ(!lista->sbUsun->isHidden(), p.edycja) << p.tytul;
    }
    // The four commands in order after the print button, a bevel before the export.
    auto wyceny = otworz<TfmWrzLst>(kWrzLst, kWrzLst, {});
    ASSERT_TRUE(wyceny);
    const auto *uklad = wyceny->paButtons->layout();
    const int druk = uklad->indexOf(wyceny->sbDrukuj);
    const QWidget *kolejne[] = {wyceny->sbWycen, wyceny->sbAnuluj, wyceny->sbSymulacja, wyceny->bvlEksport,
                                wyceny->sbEksport};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(uklad->indexOf(const_cast<QWidget *>(kolejne[i])), druk + 1 + i) << i;
    const QStringList tytuly = {wyceny->sbWycen->text(), wyceny->sbAnuluj->text(), wyceny->sbSymulacja->text(),
                                wyceny->sbEksport->text()};
    EXPECT_EQ(tytuly, (QStringList{"Wyceń", "Anuluj", "Analiza", "Eksport dokumentów"}));
    EXPECT_EQ(wyceny->sbSymulacja->toolTip(), QStringLiteral("Analiza danych nieobjętych wyceną"));
    EXPECT_EQ(wyceny->sbEksport->toolTip(), QStringLiteral("Eksport dokumentów magazynowych"));
}

// The footer counts every run, dated or not (the count under DATA_WYCENY).
TEST_F(ListyWyceny, StopkaLiczyKazdyPrzebieg)
{
    const int datowany = przebieg("2031-01-01", "2031-01-31");
    przebieg("2031-02-01", "2031-02-28");
    wykonaj(QStringLiteral("UPDATE WYCENA_ROZCHODU SET DATA_WYCENY = '2031-03-01' WHERE ID = %1").arg(datowany));
    auto lista = otworz<TfmWrzLst>(kWrzLst, kWrzLst, {});
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->tvMain->rowCount(), 2);
    EXPECT_EQ(lista->tvMain->footerText(0), QStringLiteral("2 pozycje"));
}

TEST_F(ListyWyceny, WycenIAnulujOdswiezajaTylkoPoPowodzeniu)
{
    auto lista = otworz<TfmWrzLst>(kWrzLst, kWrzLst, {});
    ASSERT_TRUE(lista);
    EXPECT_EQ(wierszy(*lista), 0);

    // An empty list: nothing to cancel, no dialog, nothing re-read.
    lista->sbAnuluj->click();
    EXPECT_TRUE(dialogi.empty());

    // "Wyceń" left with "Anuluj": a run written meanwhile stays unread.
    poDialogu = [] { przebieg("2043-01-01", "2043-01-31"); };
    lista->sbWycen->click();
    ASSERT_EQ(dialogi.size(), 1u);
    EXPECT_EQ(wierszy(*lista), 0);
    // Confirmed: the list is read again.
    poDialogu = [] { przebieg("2043-02-01", "2043-02-28"); };
    wynikDialogu = 1;
    lista->sbWycen->click();
    EXPECT_EQ(wierszy(*lista), 2);
    wykonaj(QStringLiteral("UPDATE WYCENA_ROZCHODU SET LICZBA_WYCENIONYCH_POZYCJI = 1200, DATA_WYCENY = CURRENT_DATE"));
    lista->Refresh(0);
    EXPECT_EQ(lista->tvMain->footerText(0), QStringLiteral("2 pozycje"));
    EXPECT_EQ(lista->tvMain->footerText(1), QStringLiteral("2400")) << "a whole-number column's cells are ungrouped";

    // "Anuluj" proposes the current run's first day; a refusal re-reads nothing.
    poDialogu = nullptr;
    wynikDialogu = 0;
    lista->tvMain->setFocusedRow(lista->tvMain->rowCount() - 1);
    const int biezacy = lista->BiezaceId();
    const QString od = tekst(QStringLiteral("SELECT DATA_OD FROM WYCENA_ROZCHODU WHERE ID = %1").arg(biezacy));
    lista->sbAnuluj->click();
    ASSERT_EQ(dialogi.size(), 3u);
    EXPECT_EQ(vyn::rtl::StrToDate(dialogi.back()), QDate::fromString(od, Qt::ISODate));
    EXPECT_EQ(dialogParametry, (TAppMapa{{QStringLiteral("ANULOWANIE_WYCENY"), QStringLiteral("1")}}));
    EXPECT_EQ(wierszy(*lista), 2);
    // Cancelled from that day: the run goes and the list shows it.
    wynikDialogu = 1;
    odpowiedz[QStringLiteral("DATA_OD")] = dialogi.back();
    lista->sbAnuluj->click();
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM WYCENA_ROZCHODU")).toInt(), wierszy(*lista));
    EXPECT_EQ(wierszy(*lista), 1);
}

TEST_F(ListyWyceny, AnalizaOdswiezaOtwartaListeTestow)
{
    zalogowany(8103);
    KontrolerZapisujacy kontroler;
    IF->FrameControllers.InsOvr(QStringLiteral("MAIN"), &kontroler);
    wykonaj(QStringLiteral("INSERT INTO WYCENA_ROZCHODU (ID, DATA_OD, DATA_DO, ZAMKNIETA) VALUES (NEXT VALUE FOR "
                           "G_WRZ_ID, '2044-01-01', '2044-02-29', 1)"));
    const int prd = produkt(1);
    ruch("PZ", prd, "5", QStringLiteral("2044-03-01"), "0");
    ruch("WZ", prd, "2", QStringLiteral("2044-03-02"));
    // Another login's finding, which the narrowed list never shows.
    wykonaj(QStringLiteral("INSERT INTO TESTY (TEST_ID, CO_KOD, CO_ID, ILOSC, CENA, FK_LGW) VALUES ('WYCENA', 'DPZ', "
                           "1, 1, 1, 8104)"));

    auto wyceny = otworz<TfmWrzLst>(kWrzLst, kWrzLst, {});
    auto testy = otworz<TfmTwcrzLst>(kTwcrz, -1, {{"FK_LGW", "8103"}, {"_@TITLE", " · ANALIZA PRZED WYCENĄ · "}});
    ASSERT_TRUE(wyceny && testy);
    EXPECT_EQ(wierszy(*testy), 0);
    EXPECT_EQ(testy->getTitle(), QStringLiteral(" · ANALIZA PRZED WYCENĄ · "));
    // The tab of the login is open: the analysis brings it forward and the list reads the findings.
    kontroler.Ins(QStringLiteral("MI_%1").arg(kTwcrz), nullptr);
    wynikDialogu = 1;
    odpowiedz[QStringLiteral("DATA_DO")] = vyn::rtl::DateToStr(QDate(2044, 3, 31));
    const int wierszyWycen = wierszy(*wyceny);
    wyceny->sbSymulacja->click();
    EXPECT_EQ(kontroler.aktywacje, 1);
    const int znalezione = wartosc(QStringLiteral("SELECT COUNT(*) FROM TESTY WHERE FK_LGW = 8103")).toInt();
    EXPECT_GT(znalezione, 0);
    EXPECT_EQ(wierszy(*testy), znalezione);
    EXPECT_EQ(wierszy(*wyceny), wierszyWycen);

    // Without FK_LGW every login's findings.
    auto wszystkie = otworz<TfmTwcrzLst>(kTwcrz, -1, {{"FK_LGW", "0"}});
    ASSERT_TRUE(wszystkie);
    EXPECT_EQ(wierszy(*wszystkie), wartosc(QStringLiteral("SELECT COUNT(*) FROM V_TESTY_WYCENA_ROZCHODU")).toInt());
    EXPECT_GT(wierszy(*wszystkie), wierszy(*testy));
    host->show();
    whs_test::zrzut(testy.get(), "twcrzlst.png");
    IF->FrameControllers.Del(QStringLiteral("MAIN"));
    zalogowany(1);
}

TEST_F(ListyWyceny, EksportOdswiezaTylkoPoPowodzeniu)
{
    const int wrz = przebieg("2045-01-01", "2045-01-31");
    TLog *wlasciwy = AppIF->Logs.Val(IDX("MI_MGZ"));
    EksportZapisujacy eksport;
    AppIF->Logs.InsOvr(IDX("MI_MGZ"), &eksport);
    auto lista = otworz<TfmWrzLst>(kWrzLst, kWrzLst, {});
    ASSERT_TRUE(lista);
    lista->tvMain->setFocusedRow(0);
    const auto obraz = [&] { return lista->tvMain->value(0, QStringLiteral("tvMainEKSPORT")).toInt(); };
    struct Przypadek
    {
        int wynik;
        int eksport;   // shown after the click
    };
    // A refusal re-reads nothing, even with the row changed meanwhile; success shows the mark.
    for (const Przypadek p : {Przypadek{0, 0}, Przypadek{1, 1}}) {
        eksport.wynik = p.wynik;
        if (p.wynik <= 0)
            wykonaj(QStringLiteral("UPDATE WYCENA_ROZCHODU SET EKSPORT = 1 WHERE ID = %1").arg(wrz));
        lista->sbEksport->click();
        EXPECT_EQ(obraz(), p.eksport) << p.wynik;
    }
    EXPECT_EQ(eksport.wywolania, (std::vector<int>{wrz, wrz}));
    host->show();
    whs_test::zrzut(lista.get(), "wrzlst.png");
    AppIF->Logs.InsOvr(IDX("MI_MGZ"), wlasciwy);
}

}   // namespace
