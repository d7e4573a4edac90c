// SPDX-License-Identifier: GPL-3.0-or-later
// The ordered products in production, created through the registered creator as the order items'
// list opens them (logic and data MI_ZSZ): only details with a quantity, never edited; one order's
// lines with its foreign number in the title, or every order narrowed by the contractor and order
// pickers; the production summary and the units tab follow the current detail; an unreadable order
// kind's numbering fails the creation with a log line.

#include "EditorTypes.h"
#include "MessageRecorder.h"
#include "ProdukcjaTestSupport.h"
#include "Screenshots.h"
#include "uvynDbControls2.h"
#include "uvynLogLista.h"
#include "uvynSystemLog.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"
#include "ufmZszDpzLst.h"
#include "ufmZszDpzPozLst.h"

#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

using namespace produkcja_test;

namespace {

QStringList posortowane(QStringList l)
{
    std::sort(l.begin(), l.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
    return l;
}

QStringList pozycje(vyn::widgets::ComboBoxEdit *c)
{
    QStringList w;
    if (auto *combo = qobject_cast<QComboBox *>(c->inputWidget()))
        for (int i = 0; i < combo->count(); ++i)
            w << combo->itemText(i);
    return w;
}

class Zamowione : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ord_test::aplikacja(); }

    void SetUp() override
    {
        prd = ord_test::produkt();
        kntA = kontrahent();
        kntB = kontrahent();
        dewA = zamowienie(kntA);
        dewB = zamowienie(kntB);
        zszA = szczegol(ord_test::linia(dewA, prd, 5));
        zszA2 = szczegol(ord_test::linia(dewA, prd, 2));
        zszZero = szczegol(ord_test::linia(dewA, prd, 0));
        zszB = szczegol(ord_test::linia(dewB, prd, 3));
        for (int status : {4, 4, 1})
            egzemplarz(zszA, prd, dewA, status);
        jednostkaA2 = egzemplarz(zszA2, prd, dewA, 0);
    }

    void TearDown() override
    {
        wykonaj(QStringLiteral("UPDATE DOKUMENTY SET DOKUMENT_OBCY_STATUS = 0 WHERE KOD = 'ZO'"));
        EXPECT_EQ(komunikaty.texts(), QStringList());
    }

    static QString kontrahent()
    {
        const QString id = klucz("G_KNT_ID");
        wykonaj(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, KRAJ_STATUS) VALUES (%1, 'ZK%1', 0)").arg(id));
        return id;
    }

    // An approved customer order of the contractor with a foreign number, committed.
    static QString zamowienie(const QString &knt)
    {
        const QString id = ord_test::zamowienie("ZO");
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_KNT = %2, DOKUMENT_KOD = 'OBCY/%1' WHERE ID = %1")
                    .arg(id, knt));
        return id;
    }

    std::unique_ptr<TfmZszDpzLst> lista(TAppMapa params = {})
    {
        const int n = IDX("MI_ZSZ");
        params[QStringLiteral("_@MAIN_INDEX")] = QString::number(IDX("MI_ZSZDPZ"));
        std::unique_ptr<TfmZszDpzLst> l(
            qobject_cast<TfmZszDpzLst *>(AppIF->ListFrames.Val(IDX("MI_ZSZDPZ"))(n, n, &params, &host)));
        if (l) {
            host.resize(1100, 600);
            l->resize(1100, 600);
        }
        return l;
    }

    // The details of this test's orders in the list.
    QStringList nasze(const TxfmListaBazowa &l) const
    {
        QStringList w;
        for (const QString &k : klucze(l))
            if (QStringList{zszA, zszA2, zszZero, zszB}.contains(k))
                w << k;
        return posortowane(w);
    }

    // The summary grid's rows as "status>quantity".
    static QString suma(const TfmZszDpzLst &l)
    {
        QStringList w;
        for (int r = 0; r < l.tvSuma->rowCount(); ++r)
            if (l.tvSuma->isDataRow(r))
                w << l.tvSuma->value(r, QStringLiteral("tvSumaSTATUS_PRODUKCJI")).toString() + u'>'
                        + l.tvSuma->value(r, QStringLiteral("tvSumaILOSC")).toString();
        w.sort();
        return w.join(u' ');
    }

    MessageRecorder komunikaty{MessageRecorder::Expecting};
    // The document items' logic object the units list is given; its own plug-in is not loaded here.
    NagranaLogika dokumenty{IDX("MI_DPZ"), 0};
    QWidget host;
    QString prd, kntA, kntB, dewA, dewB, zszA, zszA2, zszZero, zszB, jednostkaA2;
};

TEST_F(Zamowione, JednoZamowienieZTytulemINumeremObcym)
{
    auto l = lista({{QStringLiteral("FK_DEW"), dewA}});
    ASSERT_NE(l, nullptr);
    // Its lines with a quantity only.
    EXPECT_EQ(nasze(*l), posortowane({zszA, zszA2}));
    EXPECT_EQ(l->getTitle(), QStringLiteral(" · SZCZEGÓŁY ZAMÓWIENIA OBCY/%1 · ").arg(dewA));
    EXPECT_TRUE(l->paFilters->isHidden());
    EXPECT_EQ(l->Params->at(QStringLiteral("_@DISABLE_EDITING")), QStringLiteral("1"));
    EXPECT_EQ(l->Params->at(QStringLiteral("_@GRID_MODE")), QStringLiteral("1"));
    for (QToolButton *p : {l->sbDodaj, l->sbEdytuj, l->sbUsun, l->sbKlonuj})
        EXPECT_TRUE(p->isHidden()) << p->objectName().toStdString();
    // The hidden pickers have no rows and add no condition.
    EXPECT_LE(pozycje(l->cbFk_Knt).size(), 1);
    EXPECT_LE(pozycje(l->cbFk_Dew).size(), 1);
    // An opener's title stays.
    auto wlasny = lista({{QStringLiteral("FK_DEW"), dewA}, {QStringLiteral("_@TITLE"), QStringLiteral(" · MOJE · ")}});
    ASSERT_NE(wlasny, nullptr);
    EXPECT_EQ(wlasny->getTitle(), QStringLiteral(" · MOJE · "));
    // A key that is no whole number lists nothing.
    TvynLogLista log;
    TvynLogOdbiorca *poprzedni = IF->Log->Przekieruj(&log);
    auto zly = lista({{QStringLiteral("FK_DEW"), QStringLiteral("1 OR 1=1")}});
    IF->Log->Przekieruj(poprzedni);
    ASSERT_NE(zly, nullptr);
    EXPECT_TRUE(klucze(*zly).isEmpty());
    EXPECT_TRUE(log.Linie().join(u'\n').contains(QStringLiteral("WARN"))) << log.Linie().join(u'\n').toStdString();
}

TEST_F(Zamowione, WszystkieZamowieniaZawezaneWyboramiKontrahentaIZamowienia)
{
    auto l = lista();
    ASSERT_NE(l, nullptr);
    EXPECT_FALSE(l->paFilters->isHidden());
    EXPECT_EQ(l->laFk_Knt->text(), QStringLiteral("Zamawiający"));
    EXPECT_EQ(l->laFk_Dew->text(), QStringLiteral("Nr zamówienia"));
    EXPECT_EQ(l->getTitle(), QStringLiteral(" · LISTA ZAMÓWIONYCH PRODUKTÓW · "));
    const QStringList kontrahenci = pozycje(l->cbFk_Knt);
    ASSERT_FALSE(kontrahenci.isEmpty());
    EXPECT_EQ(kontrahenci.first(), QStringLiteral(" "));
    EXPECT_TRUE(kontrahenci.contains(QStringLiteral("ZK") + kntA));
    const QStringList zamowienia = pozycje(l->cbFk_Dew);
    ASSERT_FALSE(zamowienia.isEmpty());
    EXPECT_EQ(zamowienia.first(), QStringLiteral("WSZYSTKIE"));
    // Numbered by their own code while the kind's foreign numbering is below 2.
    EXPECT_TRUE(zamowienia.contains(QStringLiteral("ZT/") + dewA));
    EXPECT_EQ(nasze(*l), posortowane({zszA, zszA2, zszB}));

    const auto wybierz = [&](TvynComboBoxId2 *picker, const QString &id) {
        picker->ChangeId(id.toInt());
        l->Refresh(0);
    };
    wybierz(l->idFk_Knt, kntB);
    EXPECT_EQ(nasze(*l), QStringList{zszB});
    // The contractor and then an order of another contractor: nothing.
    wybierz(l->idFk_Dew, dewA);
    EXPECT_TRUE(nasze(*l).isEmpty());
    // The contractor's condition lifted: that order's lines.
    wybierz(l->idFk_Knt, QStringLiteral("0"));
    EXPECT_EQ(nasze(*l), posortowane({zszA, zszA2}));
    wybierz(l->idFk_Dew, QStringLiteral("0"));
    EXPECT_EQ(nasze(*l), posortowane({zszA, zszA2, zszB}));

    // Numbered by the foreign number from 2 on.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET DOKUMENT_OBCY_STATUS = 2 WHERE KOD = 'ZO'"));
    auto obce = lista();
    ASSERT_NE(obce, nullptr);
    const QStringList obceNumery = pozycje(obce->cbFk_Dew);
    EXPECT_TRUE(obceNumery.contains(QStringLiteral("OBCY/") + dewA));
    EXPECT_FALSE(obceNumery.contains(QStringLiteral("ZT/") + dewA));
}

TEST_F(Zamowione, SumaProdukcjiIJednostkiIdaZaSzczegolem)
{
    auto l = lista({{QStringLiteral("FK_DEW"), dewA}});
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->pcDetails->tabText(l->pcDetails->indexOf(l->ts1)), QStringLiteral("Szczegóły produkcji"));
    ASSERT_TRUE(ustaw(*l, zszA));
    EXPECT_EQ(suma(*l), QStringLiteral("1>1 4>2"));
    EXPECT_EQ(l->tvSuma->column(l->tvSuma->columnIndex(QStringLiteral("tvSumaSTATUS_PRODUKCJI"))).caption,
              QStringLiteral("Status"));
    // Set up again: the units list stays the one made first.
    l->ShowDetails();
    ASSERT_TRUE(l->Zakladki);
    auto *jednostki = qobject_cast<TfmZszDpzPozLst *>(l->Zakladki->Lista(0));
    ASSERT_NE(jednostki, nullptr);
    // On the tab: no title panel, no "Dodaj".
    EXPECT_TRUE(jednostki->paTitle->isHidden());
    EXPECT_TRUE(jednostki->sbPlanuj->isHidden());
    EXPECT_EQ(jednostki->MasterValue(), zszA);
    EXPECT_EQ(l->ts1->findChildren<TfmZszDpzPozLst *>().size(), 1);
    l->Szczegoly();
    host.show();
    vyn::test::saveScreenshot(&host, QStringLiteral("zamowione_produkty"));

    ASSERT_TRUE(ustaw(*l, zszA2));
    EXPECT_EQ(suma(*l), QStringLiteral("0>1"));
    EXPECT_EQ(jednostki->MasterValue(), zszA2);
    jednostki->Refresh(0);
    EXPECT_EQ(klucze(*jednostki), QStringList{jednostkaA2});
    // A detail without units: its ordered quantity as not applicable.
    auto b = lista({{QStringLiteral("FK_DEW"), dewB}});
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(ustaw(*b, zszB));
    EXPECT_EQ(suma(*b), QStringLiteral("255>3"));
}

TEST_F(Zamowione, NieczytelnaNumeracjaRodzajuZamowienNieTworzyListy)
{
    // The order kinds' record unreadable.
    Zastepca<decltype(AppIF->Tables), TvynTable *> bezRodzajow(AppIF->Tables, IDX("MI_DKM"), nullptr);
    TvynLogLista log;
    TvynLogOdbiorca *poprzedni = IF->Log->Przekieruj(&log);
    TAppMapa params;
    const int n = IDX("MI_ZSZ");
    const int wynik = AppIF->fmLista(IDX("MI_ZSZDPZ"), false, n, n, &params, &host);
    IF->Log->Przekieruj(poprzedni);
    EXPECT_EQ(wynik, -1);
    EXPECT_TRUE(log.Linie().join(u'\n').contains(QStringLiteral("DOKUMENT_OBCY_STATUS")))
        << log.Linie().join(u'\n').toStdString();
}

// The order items' logic standing in at MI_ZSZ, counting the edits it is asked for.
class LogikaEdycji : public TLog
{
public:
    LogikaEdycji() : TLog(IDX("MI_ZSZ")), m_stara(AppIF->Logs.Val(IDX("MI_ZSZ")))
    {
        AppIF->Logs.InsOvr(IDX("MI_ZSZ"), this);
    }
    ~LogikaEdycji() override { AppIF->Logs.InsOvr(IDX("MI_ZSZ"), m_stara); }
    LogikaEdycji(const LogikaEdycji &) = delete;
    LogikaEdycji &operator=(const LogikaEdycji &) = delete;
    int Edytuj(int, TAppMapa *, TAppMapa *, QWidget *) override { return ++edycje, 0; }
    int Dodaj(TAppMapa *, TAppMapa *, QWidget *) override { return ++edycje, 0; }
    int edycje = 0;

private:
    TLog *m_stara;
};

// A double click on a line, or Enter, opens no editor: the list edits nothing.
TEST_F(Zamowione, DwuklikNieOtwieraEdycji)
{
    LogikaEdycji logika;
    auto l = lista({{QStringLiteral("FK_DEW"), dewA}});
    ASSERT_NE(l, nullptr);
    ASSERT_TRUE(ustaw(*l, zszA));
    const int wiersz = int(klucze(*l).indexOf(zszA));
    l->tvMainCellDblClick(wiersz, 1);
    l->EditRecord();
    l->AddRecord();
    EXPECT_EQ(logika.edycje, 0);
}

// As the customer orders list's "Szczegóły" opens it: a window of its own over MI_ZSZ for the current
// order, its lines only, each with its production summary.
TEST_F(Zamowione, OknoSzczegolowZamowienia)
{
    TAppMapa params{{QStringLiteral("FK_DEW"), dewA}, {QStringLiteral("_@STAY_ON_TOP_FORM"), QStringLiteral("1")}};
    const int n = IDX("MI_ZSZ");
    EXPECT_EQ(AppIF->fmLista(IDX("MI_ZSZDPZ"), false, n, n, &params, &host), -1);
    TfmZszDpzLst *l = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *f = w->isVisible() ? w->findChild<TfmZszDpzLst *>() : nullptr)
            l = f;
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(nasze(*l), posortowane({zszA, zszA2}));
    EXPECT_EQ(l->getTitle(), QStringLiteral(" · SZCZEGÓŁY ZAMÓWIENIA OBCY/%1 · ").arg(dewA));
    ASSERT_TRUE(ustaw(*l, zszA));
    EXPECT_EQ(suma(*l), QStringLiteral("1>1 4>2"));
    l->window()->close();
    QCoreApplication::processEvents();
}

}   // namespace
