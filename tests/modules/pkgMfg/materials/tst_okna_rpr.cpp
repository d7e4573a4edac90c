// SPDX-License-Identifier: GPL-3.0-or-later
// The demand list offscreen on the database: the controls and columns its parameters hide, the
// components without an order, the reservation commands on an empty list, and a raw material added
// beside a component whose form is cancelled or confirmed.

#include "AppIFZastepca.h"
#include "GridTableView.h"
#include "MessageRecorder.h"
#include "SkladnikiTestSupport.h"
#include "uDocSloty.h"
#include "uMfgSloty.h"
#include "ufmDpzRprLst.h"
#include "uvynInterface.h"
#include "uvynParametry.h"

#include <QAction>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using namespace mfg_test;

constexpr int kRpr = IDX("MI_DPZRPR");

class OknaRpr : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { aplikacja(); }
    void SetUp() override
    {
        prawa(vyn::test::PrawaLogiki());
        // Made here and not in the constructor's list, after the suite has brought the application
        // up: Qt needs its application object before the first widget.
        host = std::make_unique<QWidget>();
    }
    TfmDpzRprLst *lista(TAppMapa parametry)
    {
        // The frame is given a pointer to this member, so the map has to live on after the call.
        // The next call replaces its contents, so finish with one frame before asking for another.
        m_parametry = std::move(parametry);
        auto *l =
            qobject_cast<TfmDpzRprLst *>(AppIF->ListFrames.Val(kRpr)(IDX("MI_ZSR"), kRpr, &m_parametry, host.get()));
        EXPECT_NE(l, nullptr);
        if (l) {
            l->BeforeShow();
            l->Refresh(0);
        }
        return l;
    }
    std::unique_ptr<QWidget> host;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    TAppMapa m_parametry;
};

// A stand-in of the line logic: slot 0 and the delete recorded, the delete done on the table.
struct Linie : TLog
{
    Linie() : TLog(IDX("MI_DPZ"))
    {
        UstawPrawa(BezPrawa);
        UstawOperacje(sloty::dpz::kRezerwacjaAsortymentu, [this](TAppMapa *, QWidget *, int id, TAppMapa *) {
            // The key of the line, not of the component; the commands' tests compare it with
            // `dpz`.
            rezerwacje << id;
            return 1;
        });
    }
    int Usun(const QString &pk, TAppMapa *) override
    {
        // The row is really deleted, unlike the reservation, which is only noted. The statement
        // names the line alone, yet the cancelled add below finds the component gone too, which
        // leaves that part to the database.
        usuniete << pk;
        wykonaj(QStringLiteral("DELETE FROM DOKUMENTY_POZYCJE WHERE ID = ") + QString::number(pk.toInt()));
        return 1;
    }
    QList<int> rezerwacje;
    QStringList usuniete;
};

// A stand-in of the component logic: slot 3 answers `nowy`, the edit `edycja`.
struct Skladniki : TLog
{
    Skladniki() : TLog(IDX("MI_ZSR"))
    {
        UstawPrawa(BezPrawa);
        // `nowy` is read when the slot runs, so a test can change the answer between two calls on
        // the same frame.
        UstawOperacje(sloty::zsr::kDodajSurowiecDoProdukcji,
                      [this](TAppMapa *, QWidget *, int, TAppMapa *) { return nowy; });
    }
    int Edytuj(int id, TAppMapa *params, TAppMapa *, QWidget *) override
    {
        // No form is opened and no row touched: what the list does next depends only on the value
        // of `edycja`.
        edytowane << id;
        parametry = params ? *params : TAppMapa();
        return edycja;
    }
    int nowy = 0, edycja = 0;
    QList<int> edytowane;
    TAppMapa parametry;
};

}   // namespace

TEST_F(OknaRpr, ParametryUkrywajaKontrolkiIKolumny)
{
    const PozycjaSkladnikow p = pozycjaSkladnikow(QStringLiteral("RPR-P"), 2);
    skladnik(p, surowiec(QStringLiteral("RPR-P1")), QStringLiteral("2"));
    const TAppMapa pozycja{{"_@FK_FIELD", "FK_ZSR_ZPRPZ"}, {"_@FK_VALUE", QString::number(p.id)}};
    // Adds a case's own parameters to the filter on the item, so the same single component is
    // listed each time.
    const auto z = [&](std::initializer_list<std::pair<const char *, const char *>> dodatkowe) {
        TAppMapa m = pozycja;
        for (const auto &[k, v] : dodatkowe)
            m[QLatin1String(k)] = QLatin1String(v);
        return m;
    };
    // The flags tell what stays in view, true for shown. Disabled editing also takes the
    // substitute button away, and it is the value that counts: "0" behaves like no parameter at
    // all.
    const struct
    {
        const char *co;
        TAppMapa p;
        bool zamiennik, rezerwacje, dodaj, edytuj, wartosci;
    } przypadki[] = {
        {"none", z({}), true, true, true, true, true},
        {"no substitutes", z({{"UKRYJ_DODAWANIE_ZAMIENNIKI", "1"}}), false, true, true, true, true},
        // The list base takes add and edit away too.
        {"editing disabled", z({{"_@DISABLE_EDITING", "1"}}), false, true, false, false, true},
        {"editing enabled", z({{"_@DISABLE_EDITING", "0"}}), true, true, true, true, true},
        {"no reservations", z({{"UKRYJ_REZERWACJE", "1"}}), true, false, true, true, true},
        {"no adding", z({{"UKRYJ_UZYJ_SUROWCA", "1"}}), true, true, false, true, true},
        {"no correction", z({{"UKRYJ_KOREKTA_ZUZYCIA", "1"}}), true, true, true, false, true},
        {"no values", z({{"UKRYJ_CENE_WARTOSC", "1"}}), true, true, true, true, false},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.co);
        TfmDpzRprLst *l = lista(c.p);
        ASSERT_NE(l, nullptr);
        // isHidden() and not isVisible(): the host is never shown, so isVisible() would be false
        // for every control whatever the parameters say.
        EXPECT_EQ(!l->btZamiennik->isHidden(), c.zamiennik);
        EXPECT_EQ(!l->sbRezerwacje->isHidden(), c.rezerwacje);
        EXPECT_EQ(!l->sbDodaj->isHidden(), c.dodaj);
        EXPECT_EQ(!l->sbEdytuj->isHidden(), c.edytuj);
        // These three are hidden in every case, with or without parameters.
        EXPECT_TRUE(l->sbKlonuj->isHidden());
        EXPECT_TRUE(l->sbUsun->isHidden());
        EXPECT_TRUE(l->sbKorekta_Zuzycia->isHidden());
        for (const char *k : {"PRD_CENA_BAZOWA_ZAKUPU", "WARTOSC_BAZOWA_ZAKUPU", "WARTOSC_BAZOWA_BRAK"})
            EXPECT_EQ(l->tvMain->isColumnVisible(l->tvMain->columnIndex(QStringLiteral("tvMain") + QLatin1String(k))),
                      c.wartosci)
                << k;
        // Hiding controls or columns must not change which rows are loaded.
        EXPECT_EQ(l->tvMain->rowCount(), 1);
        if (QLatin1String(c.co) == QLatin1String("none")) {
            host->resize(1400, 300);
            l->resize(1400, 300);
            zrzut(l, "mfg_zapotrzebowanie");
        }
        // Otherwise the frames of all the cases would stay under the one host until the test ends.
        delete l;
    }
}

TEST_F(OknaRpr, BezZleceniaIPustaLista)
{
    const PozycjaSkladnikow p = pozycjaSkladnikow(QStringLiteral("RPR-N"), 2);
    skladnik(p, surowiec(QStringLiteral("RPR-N1")), QStringLiteral("1"));
    // The word NULL goes into the statement as it is, in the place of an order's key, which makes
    // an item of no order.
    const int wolna = pozycja(numerSeryjny(QStringLiteral("NSR-RPR-W")), QStringLiteral("NULL"), QStringLiteral("1"));
    // Written without a document line, so the row expected below also shows that the list doesn't
    // need one to display a component.
    wykonaj(QStringLiteral("INSERT INTO ZUZYCIE_SUROWCOW (FK_ZSR_ZPRPZ, ILOSC_ZUZYTA) VALUES (%1, 1)").arg(wolna));
    // Only the components of no order: those of the free item, none of the ordered one.
    for (const auto &[item, wiersze] : {std::pair{wolna, 1}, std::pair{p.id, 0}}) {
        TfmDpzRprLst *l =
            lista({{"_@FK_FIELD", "FK_ZSR_ZPRPZ"}, {"_@FK_VALUE", QString::number(item)}, {"FK_ZPR_IS_NULL", "1"}});
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->tvMain->rowCount(), wiersze) << item;
    }
    // The same item without FK_ZPR_IS_NULL lists its component, which proves that the 0 rows above
    // came from that parameter and not from missing data.
    TfmDpzRprLst *zamowiona = lista({{"_@FK_FIELD", "FK_ZSR_ZPRPZ"}, {"_@FK_VALUE", QString::number(p.id)}});
    ASSERT_NE(zamowiona, nullptr);
    EXPECT_EQ(zamowiona->tvMain->rowCount(), 1);

    Linie linie;
    Zastepca<decltype(AppIF->Logs), TLog *> zastepca(AppIF->Logs, IDX("MI_DPZ"), &linie);
    int zwolnienia = 0;
    // Counts into a local variable, so the function is taken out again at the end of the test.
    IF->Funkcje.InsOvr(QStringLiteral("Dpz_Zwolnij_Rezerwacje"), [&](TvynParametry *) {
        ++zwolnienia;
        return QVariant(1);
    });
    const PozycjaSkladnikow pusta = pozycjaSkladnikow(QStringLiteral("RPR-E"), 2);
    TfmDpzRprLst *e = lista({{"_@FK_FIELD", "FK_ZSR_ZPRPZ"}, {"_@FK_VALUE", QString::number(pusta.id)}});
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->tvMain->rowCount(), 0);
    // With no current row both commands must do nothing, and not call on with a key of 0.
    e->miZarezerwuj->trigger();
    e->miZwolnij->trigger();
    EXPECT_TRUE(linie.rezerwacje.isEmpty());
    EXPECT_EQ(zwolnienia, 0);
    // With a row both act on its line.
    const Skladnik s = skladnik(pusta, surowiec(QStringLiteral("RPR-E1")), QStringLiteral("1"));
    // The component was written after the list had loaded; without a new load the commands would
    // still find no row.
    e->Refresh(0);
    e->miZarezerwuj->trigger();
    e->miZwolnij->trigger();
    EXPECT_EQ(linie.rezerwacje, QList<int>{s.dpz});
    EXPECT_EQ(zwolnienia, 1);
    IF->Funkcje.Del(QStringLiteral("Dpz_Zwolnij_Rezerwacje"));
}

TEST_F(OknaRpr, DodanySurowiecAnulowanyIZatwierdzony)
{
    const PozycjaSkladnikow p = pozycjaSkladnikow(QStringLiteral("RPR-D"), 2);
    const Skladnik biezacy = skladnik(p, surowiec(QStringLiteral("RPR-D1")), QStringLiteral("1"));
    Linie linie;
    Skladniki skladniki;
    Zastepca<decltype(AppIF->Logs), TLog *> l1(AppIF->Logs, IDX("MI_DPZ"), &linie);
    Zastepca<decltype(AppIF->Logs), TLog *> l2(AppIF->Logs, IDX("MI_ZSR"), &skladniki);
    TfmDpzRprLst *l = lista({{"_@FK_FIELD", "FK_ZSR_ZPRPZ"}, {"_@FK_VALUE", QString::number(p.id)}});
    ASSERT_NE(l, nullptr);
    // Makes sure the list stands on an existing component, the one that must survive both adds.
    ASSERT_EQ(l->BiezaceId(), biezacy.id);
    // Counts the component and its line together: 2 when both exist, 0 when neither does, and 1 if
    // only one was removed.
    const auto istnieje = [](const Skladnik &s) {
        return liczba(QStringLiteral("SELECT COUNT(*) FROM ZUZYCIE_SUROWCOW WHERE ID = %1").arg(s.id))
            + liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POZYCJE WHERE ID = %1").arg(s.dpz));
    };
    // Nothing picked: that result, no form.
    skladniki.nowy = 0;
    EXPECT_EQ(l->DodajRekord(nullptr, nullptr), 0);
    EXPECT_TRUE(skladniki.edytowane.isEmpty());
    // Cancelled: the new line goes, and with it the component.
    const Skladnik anulowany = skladnik(p, surowiec(QStringLiteral("RPR-D2")), QStringLiteral("1"));
    skladniki.nowy = anulowany.id;
    skladniki.edycja = 0;
    EXPECT_EQ(l->DodajRekord(nullptr, nullptr), 0);
    EXPECT_EQ(skladniki.edytowane, QList<int>{anulowany.id});
    EXPECT_EQ(skladniki.parametry, (TAppMapa{{"_@TITLE", " · NOWY SKŁADNIK · "}, {"FK_ZSR_EPR_ENABLED", "1"}}));
    // The removal goes through the line logic with the line's key; the component's key is used
    // only for the form.
    EXPECT_EQ(linie.usuniete, QStringList{QString::number(anulowany.dpz)});
    EXPECT_EQ(istnieje(anulowany), 0);
    // Confirmed: both stay, the edit's result.
    const Skladnik zatwierdzony = skladnik(p, surowiec(QStringLiteral("RPR-D3")), QStringLiteral("1"));
    skladniki.nowy = zatwierdzony.id;
    skladniki.edycja = zatwierdzony.id;
    EXPECT_EQ(l->DodajRekord(nullptr, nullptr), zatwierdzony.id);
    // Still the one deletion from the cancelled add, so the confirmed one has added none.
    EXPECT_EQ(linie.usuniete.size(), 1);
    EXPECT_EQ(istnieje(zatwierdzony), 2);
    EXPECT_EQ(istnieje(biezacy), 2);
}
