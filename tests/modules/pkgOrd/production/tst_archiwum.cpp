// SPDX-License-Identifier: GPL-3.0-or-later
// The archive of ordered units, created through its registered creator as the main window opens it
// (no logic, the serial numbers' view): units in production status -1 or of a cancelled item never
// listed, nothing edited, grouped or filtered; the history tab follows the focused unit's production
// item; "Karta" asks the production items' logic for the product card; "Nr seryjny" prints at once
// with no or the only active template of group 10 and offers a menu of several.

#include "MessageRecorder.h"
#include "ProdukcjaTestSupport.h"
#include "Screenshots.h"
#include "uMfgSloty.h"
#include "ufmNsrSzcLst.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

using namespace produkcja_test;

namespace {

class Archiwum : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ord_test::aplikacja(); }

    void SetUp() override
    {
        // The templates of group 10 are the test's own.
        wykonaj(QStringLiteral("UPDATE WYDRUKI_SCHEMATY SET NIEAKTYWNY = 1 WHERE GRUPA = 10"));
        prd = ord_test::produkt();
        dew = ord_test::zamowienie("ZO");
        zsz = szczegol(ord_test::linia(dew, prd, 5));
        const QString zpr = zlecenie();
        a = egzemplarz(zsz, prd, dew, 2);
        zprpzA = pozycjaZlecenia(zpr, a);
        b = egzemplarz(zsz, prd, dew, 0);
        zprpzB = pozycjaZlecenia(zpr, b);
        ukryty = egzemplarz(zsz, prd, dew, -1);
        anulowany = egzemplarz(zsz, prd, dew, 1);
        pozycjaZlecenia(zpr, anulowany, true);
    }

    std::unique_ptr<TfmNsrSzcLst> lista(TAppMapa params = {})
    {
        params[QStringLiteral("_@MAIN_INDEX")] = QString::number(IDX("MI_NSRSZC"));
        std::unique_ptr<TfmNsrSzcLst> l(qobject_cast<TfmNsrSzcLst *>(
            AppIF->ListFrames.Val(IDX("MI_NSRSZC"))(-1, IDX("MI_NMRSRJ"), &params, &host)));
        if (l) {
            l->BeforeShow();
            l->Refresh(0);
            l->resize(1100, 600);
            host.resize(1100, 600);
            host.show();
        }
        return l;
    }

    QString szablon(const char *kod)
    {
        const QString id = klucz("G_WSC_ID");
        wykonaj(QStringLiteral("INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, GRUPA, NIEAKTYWNY) VALUES (%1, '%2', 10, 0)")
                    .arg(id, QLatin1String(kod)));
        return id;
    }

    QWidget host;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    QString prd, dew, zsz, a, b, ukryty, anulowany, zprpzA, zprpzB;
};

TEST_F(Archiwum, TylkoAktywneEgzemplarzeBezEdycji)
{
    auto l = lista();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getTitle().trimmed(), QStringLiteral("· ARCHIWUM ZAMÓWIONYCH EGZEMPLARZY ·"));
    EXPECT_EQ(l->Params->at(QStringLiteral("_@DISABLE_EDITING")), QStringLiteral("1"));
    EXPECT_EQ(l->Params->at(QStringLiteral("_@GRID_MODE")), QStringLiteral("1"));
    for (QToolButton *p : {l->sbDodaj, l->sbEdytuj, l->sbUsun, l->sbKlonuj})
        EXPECT_TRUE(p->isHidden()) << p->objectName().toStdString();
    const QStringList wiersze = klucze(*l);
    EXPECT_TRUE(wiersze.contains(a) && wiersze.contains(b));
    EXPECT_FALSE(wiersze.contains(ukryty) || wiersze.contains(anulowany));
    // The captions of the two state columns; 3 and 4 both read "Zakończona".
    EXPECT_EQ(l->dbKartaProduktu->text(), QStringLiteral("Karta"));
    EXPECT_EQ(l->dbKartaProduktu->toolTip(), QStringLiteral("Karta produktu [F12]"));
    EXPECT_EQ(l->sbNumerySeryjne->text(), QStringLiteral("Nr seryjny"));
    EXPECT_EQ(l->pcDetails->tabText(l->pcDetails->indexOf(l->tsHistoria)), QStringLiteral("Historia"));
    // An opener's own title is kept.
    auto inna = lista({{QStringLiteral("_@TITLE"), QStringLiteral(" · EGZEMPLARZE · ")}});
    ASSERT_NE(inna, nullptr);
    EXPECT_EQ(inna->getTitle().trimmed(), QStringLiteral("· EGZEMPLARZE ·"));
    EXPECT_EQ(komunikaty.count(), 0);
}

TEST_F(Archiwum, HistoriaIdzieZaPozycjaZlecenia)
{
    // The history list of MI_NSRHS is a plain dependent list over its view while its frame waits.
    Zastepca<decltype(AppIF->ListFrames), decltype(AppIF->ListFrames.Val(0))> historia(
        AppIF->ListFrames, IDX("MI_NSRHS"), &UtworzRamke<TxfmListaZalezna>);
    auto l = lista();
    ASSERT_NE(l, nullptr);
    l->ShowDetails();
    ASSERT_TRUE(l->Zakladki);
    TxfmListaZalezna *h = l->Zakladki->Lista(0);
    ASSERT_NE(h, nullptr);
    ASSERT_TRUE(ustaw(*l, a));
    EXPECT_EQ(h->MasterValue(), zprpzA);
    ASSERT_TRUE(ustaw(*l, b));
    EXPECT_EQ(h->MasterValue(), zprpzB);
    vyn::test::saveScreenshot(l.get(), QStringLiteral("archiwum_egzemplarzy"));
}

TEST_F(Archiwum, KartaProduktuZPozycjaZlecenia)
{
    NagranaLogika karta(IDX("MI_ZPRPZ"), sloty::zprpz::kPokazKarteProduktu);
    auto l = lista();
    ASSERT_NE(l, nullptr);
    ASSERT_TRUE(ustaw(*l, b));
    l->dbKartaProduktu->click();
    ASSERT_EQ(karta.wywolania.size(), 1u);
    EXPECT_EQ(karta.wywolania[0].id, b.toInt());
    EXPECT_EQ(karta.wywolania[0].params, (TAppMapa{{"FK_NSR", b}, {"FK_ZPRPZ", zprpzB}}));
}

TEST_F(Archiwum, NumerSeryjnyWedlugSzablonowGrupy10)
{
    NagranyWydruk druk(IDX("PI_NSR"));
    auto l = lista();
    ASSERT_NE(l, nullptr);
    ASSERT_TRUE(ustaw(*l, a));
    const auto otworz = [&] { Q_EMIT l->pmNsr->aboutToShow(); };
    const auto ostatni = [&](const QString &wsc) {
        ASSERT_FALSE(druk.druki.empty());
        const auto &d = druk.druki.back();
        EXPECT_EQ(d.id, a.toInt());
        EXPECT_EQ(d.sql, IDX("MI_NSR"));
        EXPECT_EQ(d.params, (TAppMapa{{"_@FK_FIELD", "FK_NSR"}, {"_@WSC_ID", wsc}}));
    };
    // None active: at once with 0, the menu empty.
    otworz();
    ASSERT_EQ(druk.druki.size(), 1u);
    ostatni(QStringLiteral("0"));
    EXPECT_TRUE(l->pmNsr->actions().isEmpty());
    // One: at once with it.
    const QString jeden = szablon("NSR-B");
    otworz();
    ASSERT_EQ(druk.druki.size(), 2u);
    ostatni(jeden);
    EXPECT_TRUE(l->pmNsr->actions().isEmpty());
    // Two: a menu by code, nothing printed until an item is clicked.
    const QString drugi = szablon("NSR-A");
    otworz();
    EXPECT_EQ(druk.druki.size(), 2u);
    const QList<QAction *> pozycje = l->pmNsr->actions();
    ASSERT_EQ(pozycje.size(), 2);
    EXPECT_EQ(pozycje[0]->text(), QStringLiteral("NSR-A"));
    EXPECT_EQ(pozycje[1]->text(), QStringLiteral("NSR-B"));
    pozycje[1]->trigger();
    ASSERT_EQ(druk.druki.size(), 3u);
    ostatni(jeden);
    pozycje[0]->trigger();
    ostatni(drugi);
}

}   // namespace
