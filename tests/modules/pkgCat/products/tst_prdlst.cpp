// SPDX-License-Identifier: GPL-3.0-or-later
// The product list made by its registered creator over the fixture catalogue: the standing
// conditions its parameters choose, the active-only switch, the title of a category, the commands
// of one-window mode, the tabs by rights, and the values and parameters of add, clone and edit;
// widgets offscreen.

#include "CatTestSupport.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "FbQuery.h"
#include "SortowanieListy.h"
#include "TemplateXml.h"
#include "ufmPrdLst.h"
#include "uvynAction.h"
#include "uvynObject.h"
#include "uvynParametry.h"
#include "uvynRefreshData.h"

#include "DataSet.h"
#include "EditItem.h"
#include "uAppRepozytoria.h"

#include <QCheckBox>
#include <QLabel>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <iterator>
#include <memory>

using namespace cat_test;

namespace {

constexpr int kListaPrd = IDX("MI_PRD");

// Keys of the products that the suite set-up inserts, one per trait a list condition can pick out.
// Zero means not inserted yet.
struct ProduktyListy
{
    int surowiec = 0, wyrob = 0, usluga = 0, czesc = 0, nieaktywny = 0, opakowanie = 0, zKategorii = 0, zCechami = 0;
};

// The function-local static lets the static suite set-up fill the keys once and every test read
// them through the same reference. Tests must leave these rows as they found them, because the
// products are not made again between cases.
ProduktyListy &produktyListy()
{
    static ProduktyListy p;
    return p;
}

// Products are inserted once per suite, while rights and the host widget are renewed before each
// test. A test chooses its rights first, then calls lista() and reads the grid back through kody()
// or zakladki().
class PrdLst : public Katalog
{
protected:
    // The category and the feature group are inserted before the products that point at them,
    // because their new keys go into FK_KPR and FK_CGR.
    static void SetUpTestSuite()
    {
        Katalog::SetUpTestSuite();
        ProduktyListy &p = produktyListy();
        const int kategoria = nowyKlucz("G_KPR_ID");
        wykonaj(QStringLiteral("INSERT INTO KATEGORIE_PRODUKTOW (ID, SYMBOL) VALUES (%1, 'S1')").arg(kategoria));
        // The third argument is SQL text, so a string value brings its own quotes, as in 'blacha',
        // and a number stands bare. L-SUR gets only a name, which makes it the product without a
        // special trait.
        p.surowiec = produkt(QStringLiteral("L-SUR"), QStringLiteral("NAZWA"), QStringLiteral("'blacha'"));
        p.wyrob = produkt(QStringLiteral("L-WYR"), QStringLiteral("PRODUKT_KONCOWY"), QStringLiteral("1"));
        p.usluga = produkt(QStringLiteral("L-USL"), QStringLiteral("USLUGA"), QStringLiteral("1"));
        p.czesc = produkt(QStringLiteral("L-CZ"), QStringLiteral("CZESC"), QStringLiteral("1"));
        // The one product that kAktywneListy leaves out. It shows up only when the active-only
        // switch is off.
        p.nieaktywny = produkt(QStringLiteral("L-NIE"), QStringLiteral("NIEAKTYWNY"), QStringLiteral("1"));
        p.opakowanie = produkt(QStringLiteral("L-OPK"), QStringLiteral("OPAKOWANIE"), QStringLiteral("1"));
        p.zKategorii = produkt(QStringLiteral("L-KAT"), QStringLiteral("FK_KPR"), QString::number(kategoria));
        const int grupa = nowyKlucz("G_CGR_ID");
        wykonaj(QStringLiteral("INSERT INTO CECHY_GRUPY (ID, NAZWA) VALUES (%1, 'Kolor')").arg(grupa));
        p.zCechami = produkt(QStringLiteral("L-CGR"), QStringLiteral("FK_CGR"), QString::number(grupa));
        // Static because the suite set-up has no fixture object to write to.
        m_kategoria = kategoria;
    }
    void SetUp() override
    {
        Katalog::SetUp();
        // Despite its name, kWszystkiePrawa lacks these four rights, which the prices, sales,
        // recipes and production usage tabs depend on. A later call of prawa() replaces the whole
        // set, so prawa(kWszystkiePrawa) takes the four away again.
        prawa(kWszystkiePrawa + QStringLiteral(",UPR_MSZ_MCZ,UPR_SPR_CSP_IMD,UPR_SPR_DKM_IMD,UPR_PRD_RCP"));
        host = std::make_unique<QWidget>();
        host->resize(1200, 800);
    }
    // Lists that a test holds in a unique_ptr are destroyed at the end of its body, before this
    // runs, so host cannot delete one of them a second time.
    void TearDown() override { host.reset(); }

    // The map is moved into a member because fmLista receives its address, and a local would be
    // gone on return. Every call reuses that member, so a second call replaces the contents of the
    // map whose address the earlier list was given.
    TfmPrdLst *lista(TAppMapa parametry = {})
    {
        m_parametry = std::move(parametry);
        // The cast gives null when the creator returns nothing or a list of another class. The
        // EXPECT only records that and null is still returned, so a caller that has to stop
        // asserts for itself.
        auto *l = qobject_cast<TfmPrdLst *>(AppIF->fmLista(kListaPrd, kListaPrd, kListaPrd, &m_parametry, host.get()));
        EXPECT_NE(l, nullptr);
        return l;
    }
    // The codes of this test's products the list shows, sorted.
    static QStringList kody(const TxfmListaBazowa *l)
    {
        // Only codes starting with "L-" are kept, so other products in the database, including
        // those that tests add under F-, P- and S-, do not disturb the comparison.
        QStringList k;
        for (int r = 0; r < l->tvMain->rowCount(); ++r) {
            const QString kod = l->tvMain->value(r, QStringLiteral("tvMainKOD")).toString();
            if (kod.startsWith(QLatin1String("L-")))
                k << kod;
        }
        // Sorting frees the comparison from the grid's row order, so expected lists must be
        // written in sorted order too.
        k.sort();
        return k;
    }
    // Texts of the visible tabs, from left to right. isTabVisible() reads the tab's own flag, so
    // the answer does not depend on the page being the current one.
    static QStringList zakladki(const TxfmLista *l)
    {
        QStringList t;
        for (int i = 0; i < l->pcDetails->count(); ++i)
            if (l->pcDetails->isTabVisible(i))
                t << l->pcDetails->tabText(i);
        return t;
    }

    std::unique_ptr<QWidget> host;
    TAppMapa m_parametry;
    static inline int m_kategoria = 0;
};

// Seven of the eight suite products, without L-NIE, in the order kody() gives: L-CGR precedes L-CZ
// because G sorts before Z.
const QStringList kAktywneListy = {"L-CGR", "L-CZ", "L-KAT", "L-OPK", "L-SUR", "L-USL", "L-WYR"};

}   // namespace

// Each case makes a new list under its own rights and parameters, then checks the rows and the two
// kitting buttons together.
TEST_F(PrdLst, ParametryWybierajaWarunkiStale)
{
    const ProduktyListy &p = produktyListy();
    struct Przypadek
    {
        const char *opis;
        TAppMapa parametry;
        // An empty string differs from null: it leaves just the rights in bezCzesci, a set without
        // UPR_MSZ_MCZ, and L-CZ then disappears from the list.
        const char *prawa;   // null: every right
        QStringList kody;
        bool kompletacja;   // the kitting buttons shown
    };
    // Appended straight after the case's own rights with no comma between, so a non-empty prawa
    // would have to end with one.
    const QString bezCzesci = QStringLiteral("UPR_MGZ_ASR_EDC,UPR_MGZ_ASR_USW");
    // Example: ZAMIENNIKI_DLA starts from the seven active products and drops L-SUR itself, the
    // service L-USL and the final product L-WYR, leaving four. Values such as "x" show that some
    // parameters work by being present. The text in the last case would hold for every row if it
    // entered the condition as it stands, so the empty result shows that it does not.
    const std::vector<Przypadek> przypadki = {
        {"plain", {}, nullptr, kAktywneListy, true},
        {"substitutes: not itself, no service, no final product",
         {{"ZAMIENNIKI_DLA", QString::number(p.surowiec)}},
         nullptr,
         {"L-CGR", "L-CZ", "L-KAT", "L-OPK"},
         true},
        {"packaging", {{"OPAKOWANIE", "x"}}, nullptr, {"L-OPK"}, true},
        {"category", {{"FK_KPR", QString::number(m_kategoria)}}, nullptr, {"L-KAT"}, true},
        {"parts", {{"CZESC", "1"}}, nullptr, {"L-CZ"}, false},
        {"parts without the right", {{"CZESC", "1"}}, "", {}, false},
        {"no parts without the right", {}, "", {"L-CGR", "L-KAT", "L-OPK", "L-SUR", "L-USL", "L-WYR"}, true},
        {"services", {{"USLUGA", "x"}}, nullptr, {"L-USL"}, false},
        {"final only", {{"TYLKO_KONCOWY", "1"}}, nullptr, {"L-WYR"}, true},
        {"not final",
         {{"TYLKO_NIEKONCOWY", "1"}},
         nullptr,
         {"L-CGR", "L-CZ", "L-KAT", "L-OPK", "L-SUR", "L-USL"},
         true},
        {"no services",
         {{"TYLKO_NIEUSLUGI", "1"}},
         nullptr,
         {"L-CGR", "L-CZ", "L-KAT", "L-OPK", "L-SUR", "L-WYR"},
         true},
        {"services only", {{"TYLKO_USLUGA", "1"}}, nullptr, {"L-USL"}, false},
        {"not stock-kept", {{"TYLKO_NIESTANOWY", "1"}}, nullptr, kAktywneListy, false},
        {"with a feature group", {{"CECHY", "x"}}, nullptr, {"L-CGR"}, true},
        {"variants of a product without any", {{"FK_CGR", QString::number(p.zCechami)}}, nullptr, {}, true},
        {"a key parameter that is no number", {{"FK_GPR", "1 OR 1=1"}}, nullptr, {}, true},
    };
    for (const Przypadek &c : przypadki) {
        SCOPED_TRACE(c.opis);
        // Set before the list is made, because the expected rows and buttons are those of a list
        // created under these rights.
        prawa(c.prawa ? QString::fromLatin1(c.prawa) + bezCzesci : kWszystkiePrawa + QStringLiteral(",UPR_MSZ_MCZ"));
        std::unique_ptr<TfmPrdLst> l(lista(c.parametry));
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(kody(l.get()), c.kody);
        // isHidden() reports the button's own state. isVisible() would also need every ancestor on
        // screen, and this test never shows the host.
        EXPECT_EQ(!l->btKompletuj->isHidden(), c.kompletacja);
        EXPECT_EQ(!l->btDekompletuj->isHidden(), c.kompletacja);
        // No case passes these two parameters, so finding them in Params shows that the list sets
        // them itself, whatever else it was given.
        EXPECT_EQ((*l->Params)[QStringLiteral("_@TL_FILTER_FIELD")], QStringLiteral("FK_GPU"));
        EXPECT_EQ((*l->Params)[QStringLiteral("_@NO_SYS_RECORDS")], QStringLiteral("1"));
    }
}

// L-NIE is the probe here: it is listed exactly when the switch is off. No Refresh() is called
// between the steps, so toggling the box has to reload the rows.
TEST_F(PrdLst, TylkoAktywnyIRefreshPoZmianie)
{
    std::unique_ptr<TfmPrdLst> l(lista());
    EXPECT_TRUE(l->ckAktywne->isChecked());
    EXPECT_TRUE(l->ckAktywne->isEnabled());
    EXPECT_EQ(l->ckAktywne->text(), QStringLiteral("Tylko aktywny"));
    l->ckAktywne->setChecked(false);
    EXPECT_TRUE(kody(l.get()).contains(QStringLiteral("L-NIE")));
    l->ckAktywne->setChecked(true);
    EXPECT_FALSE(kody(l.get()).contains(QStringLiteral("L-NIE")));

    // The parameter keeps the box checked and also disables it, so the user cannot bring inactive
    // products back in such a list.
    std::unique_ptr<TfmPrdLst> zablokowana(lista({{"TYLKO_AKTYWNY", "1"}}));
    EXPECT_TRUE(zablokowana->ckAktywne->isChecked());
    EXPECT_FALSE(zablokowana->ckAktywne->isEnabled());
    EXPECT_FALSE(kody(zablokowana.get()).contains(QStringLiteral("L-NIE")));
}

TEST_F(PrdLst, TytulKategoriiJednoOknoIZakladki)
{
    std::unique_ptr<TfmPrdLst> l(lista({{"FK_KPR", QString::number(m_kategoria)}}));
    // Read before the next lista() call, which overwrites the parameter map shared by the lists of
    // a test.
    EXPECT_EQ((*l->Params)[QStringLiteral("_@TITLE")], QStringLiteral(" · LISTA ASORTYMENTU Z GRUPY 'S1' · "));
    // No category has this key. The title keeps its frame with nothing between the quotes, and the
    // condition still applies, so the list is empty instead of showing everything.
    std::unique_ptr<TfmPrdLst> brak(lista({{"FK_KPR", "999999"}}));
    EXPECT_EQ((*brak->Params)[QStringLiteral("_@TITLE")], QStringLiteral(" · LISTA ASORTYMENTU Z GRUPY '' · "));
    EXPECT_TRUE(kody(brak.get()).isEmpty());

    // Normal mode: print, kitting and attach; one-window mode: only its own add and clone.
    std::unique_ptr<TfmPrdLst> zwykla(lista());
    // Six flags in a fixed order: print, kit, unkit, attach, one-window add, one-window clone. The
    // two expected lists below are exact opposites in that order.
    const auto widoczne = [](const TfmPrdLst &x) {
        return QList<bool>{!x.sbDrukuj->isHidden(),           !x.btKompletuj->isHidden(),
                           !x.btDekompletuj->isHidden(),      !x.sbPodepnij->isHidden(),
                           !x.sbDodajJednymOknem->isHidden(), !x.sbKlonujJednymOknem->isHidden()};
    };
    EXPECT_EQ(widoczne(*zwykla), (QList<bool>{true, true, true, true, false, false}));
    std::unique_ptr<TfmPrdLst> jednoOkno(lista({{"OPERACJE_JEDNYM_OKNEM", "1"}}));
    EXPECT_EQ(widoczne(*jednoOkno), (QList<bool>{false, false, false, false, true, true}));

    // Tabs by rights: prices, sales and recipes need theirs.
    EXPECT_EQ(zakladki(zwykla.get()),
              (QStringList{"Ceny", "Cechy", "Sprzedaż", "Receptury", "Warianty", "Zamienniki",
                           "Wykorzystanie w produkcji", "Załączniki", "Zdjęcia"}));
    // Drops the four extra rights added in SetUp(). The tabs of zwykla have been compared by now,
    // and a new list is made to see the effect.
    prawa(kWszystkiePrawa);
    std::unique_ptr<TfmPrdLst> bezPraw(lista());
    const QStringList bez = zakladki(bezPraw.get());
    // The names go through fromUtf8 because they hold Polish letters, which a Latin-1 conversion
    // would turn into different characters. Only the named tabs are checked, so the rest of the
    // bar may change without touching this part.
    for (const char *t : {"Ceny", "Sprzedaż", "Receptury", "Wykorzystanie w produkcji"})
        EXPECT_FALSE(bez.contains(QString::fromUtf8(t))) << t;
    for (const char *t : {"Cechy", "Warianty", "Zamienniki"})
        EXPECT_TRUE(bez.contains(QString::fromUtf8(t))) << t;
}

// Add and clone must hand CZESC over as a value of the new record, while edit must hand it over as
// a parameter and leave the values alone.
TEST_F(PrdLst, CzescTrafiaDoWartosciDodaniaIKlonuIParametrowEdycji)
{
    // The product logic as a stand-in that records what the list hands it.
    struct Nagrywajaca : TLog
    {
        Nagrywajaca() : TLog(kListaPrd) {}
        int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *) override
        {
            return zapisz("Dodaj", 0, params, wartosci);
        }
        int Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *) override
        {
            return zapisz("Klonuj", id, params, wartosci);
        }
        int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *) override
        {
            return zapisz("Edytuj", id, params, wartosci);
        }
        int EdytujWiele(TAppMapa *params, TAppMapa *wartosci, QWidget *) override
        {
            return zapisz("EdytujWiele", 0, params, wartosci);
        }
        // The key is reduced to 1 or 0, since what matters is that clone and edit pass some record
        // and add passes none. For CZESC = "1" an add is noted as "Dodaj 0 wartosci:1 parametry:".
        // The result 0 tells the list that nothing was saved.
        int zapisz(const char *operacja, int id, const TAppMapa *params, const TAppMapa *wartosci)
        {
            wywolania << QStringLiteral("%1 %2 wartosci:%3 parametry:%4")
                             .arg(QLatin1String(operacja))
                             .arg(id > 0 ? 1 : 0)
                             .arg(AppLog::vynValue(wartosci, QStringLiteral("CZESC")),
                                  AppLog::vynValue(params, QStringLiteral("CZESC")));
            return 0;
        }
        QStringList wywolania;
    };
    Nagrywajaca logika;
    // With the empty value each expected text ends right after its colon, so an empty CZESC looks
    // the same as an absent one.
    for (const char *czesc : {"1", ""}) {
        SCOPED_TRACE(czesc);
        std::unique_ptr<TfmPrdLst> l(lista({{"CZESC", czesc}}));
        // Replaces the list's logic after creation, so the calls below reach the recorder and open
        // no card.
        l->LogicObject = &logika;
        logika.wywolania.clear();
        // The list's methods take the values first and the parameters second, the opposite of the
        // order in Dodaj, Klonuj and Edytuj. A separate pair for each call keeps one operation's
        // entries out of the next.
        TAppMapa w1, p1, w2, p2, w3, p3;
        l->DodajRekord(&w1, &p1);
        l->KlonujRekord(&w2, &p2);
        l->EdytujRekord(&w3, &p3);
        const QString c = QLatin1String(czesc);
        EXPECT_EQ(logika.wywolania,
                  (QStringList{QStringLiteral("Dodaj 0 wartosci:%1 parametry:").arg(c),
                               QStringLiteral("Klonuj 1 wartosci:%1 parametry:").arg(c),
                               QStringLiteral("Edytuj 1 wartosci: parametry:%1").arg(c)}));
        // With no rows selected, edit works on the focused record and reports one item.
        EXPECT_EQ(p3[QStringLiteral("_@ITEMS_COUNT")], QStringLiteral("1"));
        // logika lives on the test's stack, so it is taken out before the list is destroyed at the
        // end of this pass.
        l->LogicObject = nullptr;
    }
}

// The text "ab" has to be found in any of three columns: the code F-KODab, the barcode 590ab1 and
// the name tabela. F-INNY, named krzeslo, has it in none and must drop out.
TEST_F(PrdLst, FiltrStartowyNaWczytanychWierszach)
{
    const int kod = produkt(QStringLiteral("F-KODab"));
    const int kreskowy = produkt(QStringLiteral("F-KRESK"), QStringLiteral("KOD_KRESKOWY"), QStringLiteral("'590ab1'"));
    const int nazwa = produkt(QStringLiteral("F-NAZWA"), QStringLiteral("NAZWA"), QStringLiteral("'tabela'"));
    const int inny = produkt(QStringLiteral("F-INNY"), QStringLiteral("NAZWA"), QStringLiteral("'krzeslo'"));
    const auto widoczne = [](const TxfmListaBazowa *l) {
        QStringList k;
        for (int r = 0; r < l->tvMain->rowCount(); ++r) {
            const QString kod = l->tvMain->value(r, QStringLiteral("tvMainKOD")).toString();
            if (kod.startsWith(QLatin1String("F-")))
                k << kod;
        }
        k.sort();
        return k;
    };
    std::unique_ptr<TfmPrdLst> l(lista({{"LIKE_FILTER", "ab"}}));
    EXPECT_EQ(widoczne(l.get()), (QStringList{"F-KODab", "F-KRESK", "F-NAZWA"}));
    // A non-empty filter text shows that the start filter sits in the grid, over rows already
    // loaded, and not in the query's conditions.
    EXPECT_FALSE(l->tvMain->filterText().isEmpty());
    std::unique_ptr<TfmPrdLst> bez(lista());
    EXPECT_EQ(widoczne(bez.get()), (QStringList{"F-INNY", "F-KODab", "F-KRESK", "F-NAZWA"}));
    EXPECT_TRUE(bez->tvMain->filterText().isEmpty());
    // The four rows are removed by key, so the cases that follow find just the suite's products.
    wykonaj(QStringLiteral("DELETE FROM PRODUKTY WHERE ID IN (%1, %2, %3, %4)")
                .arg(kod)
                .arg(kreskowy)
                .arg(nazwa)
                .arg(inny));
}

// The list is opened with the key of one document line and shows the products of every line in
// that line's document. The set is fixed when the list is made.
TEST_F(PrdLst, ProduktyDokumentuCzytaneRazPrzyUtworzeniu)
{
    const ProduktyListy &p = produktyListy();
    // The document's type is looked up by its code RW in an INSERT from a SELECT. If that type
    // were absent, no row would be inserted and the returned key would belong to nothing.
    const auto dokument = [](const char *kod) {
        const int id = nowyKlucz("G_DEW_ID");
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, "
                               "DATA_WYSTAWIENIA) SELECT %1, '%2', ID, 1, 1, 1, '2025-03-01' FROM DOKUMENTY WHERE "
                               "KOD = 'RW'")
                    .arg(id)
                    .arg(QLatin1String(kod)));
        return id;
    };
    const auto pozycja = [](int dew, int prd) {
        const int id = nowyKlucz("G_DPZ_ID");
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                               "CENA_WALUTA, CENA_ZAKUPU) VALUES (%1, %2, %3, 1, 'X', 1, 1, 0, 0)")
                    .arg(id)
                    .arg(dew)
                    .arg(prd));
        return id;
    };
    const int pierwszy = dokument("RW/L1");
    const int drugi = dokument("RW/L2");
    // The only line key kept, because it is what FK_DPZ receives. L-WYR is expected through its
    // sibling line, and L-OPK must stay out because its line belongs to the second document.
    const int linia = pozycja(pierwszy, p.surowiec);
    pozycja(pierwszy, p.wyrob);
    pozycja(drugi, p.opakowanie);

    std::unique_ptr<TfmPrdLst> l(lista({{"FK_DPZ", QString::number(linia)}}));
    EXPECT_EQ(kody(l.get()), (QStringList{"L-SUR", "L-WYR"}));
    // A line added later shows only in a list opened again.
    pozycja(pierwszy, p.zKategorii);
    // Refresh runs the query again, yet L-KAT does not appear, since the document's products were
    // read at creation. Only a second list picks it up.
    l->Refresh(0);
    EXPECT_EQ(kody(l.get()), (QStringList{"L-SUR", "L-WYR"}));
    std::unique_ptr<TfmPrdLst> ponownie(lista({{"FK_DPZ", QString::number(linia)}}));
    EXPECT_EQ(kody(ponownie.get()), (QStringList{"L-KAT", "L-SUR", "L-WYR"}));
    // A line that does not exist gives an empty list.
    std::unique_ptr<TfmPrdLst> brak(lista({{"FK_DPZ", "999999"}}));
    EXPECT_TRUE(kody(brak.get()).isEmpty());
    // Lines go before their documents because they refer to them through FK_DEW.
    wykonaj(QStringLiteral("DELETE FROM DOKUMENTY_POZYCJE WHERE FK_DEW IN (%1, %2)").arg(pierwszy).arg(drugi));
    wykonaj(QStringLiteral("DELETE FROM DOKUMENTY_EWIDENCJA WHERE ID IN (%1, %2)").arg(pierwszy).arg(drugi));
}

TEST_F(PrdLst, PodpieciePrzesuwaFokusNaSasiadaIPorzadekKodow)
{
    // The feature logic as a stand-in: attaching makes the product a variant, gone from the list.
    struct Cechy : TLog
    {
        Cechy() : TLog(IDX("MI_PCC")) { UstawOperacje(0, &Cechy::podepnij); }
        // Raising POZIOM_CECHY makes the product a variant, which takes it off the list at the
        // next read. The result 1 reports success, so the list reloads.
        int podepnij(TAppMapa *, QWidget *, int id, TAppMapa *)
        {
            wykonaj(QStringLiteral("UPDATE PRODUKTY SET POZIOM_CECHY = 1 WHERE ID = %1").arg(id));
            podpiete << id;
            return 1;
        }
        QList<int> podpiete;
    } cechy;
    // The logic registry is shared by the whole program and cechy is a local, so the previous
    // entry is kept here and put back before the test ends.
    TLog *stara = AppIF->Logs.Val(IDX("MI_PCC"));
    AppIF->Logs.InsOvr(IDX("MI_PCC"), &cechy);

    const int a = produkt(QStringLiteral("P-A"));
    const int b = produkt(QStringLiteral("P-B"));
    const int c = produkt(QStringLiteral("P-C"));
    std::unique_ptr<TfmPrdLst> l(lista({{"FK_GPR", "1"}}));
    // Unlike kody(), this keeps the grid's own order, because the order by code is part of what is
    // checked.
    const auto rzedy = [&] {
        QStringList k;
        for (int r = 0; r < l->tvMain->rowCount(); ++r) {
            const QString kod = l->tvMain->value(r, QStringLiteral("tvMainKOD")).toString();
            if (kod.startsWith(QLatin1String("P-")))
                k << kod;
        }
        return k;
    };
    EXPECT_EQ(rzedy(), (QStringList{"P-A", "P-B", "P-C"}));   // sorted by code
    // Only this test's products, so that P-C is the last row.
    l->tvMain->setFilter([] {
        vyn::widgets::FilterItemList f;
        f.addCondition({QStringLiteral("tvMainKOD"), QStringLiteral("KOD"), vyn::widgets::FilterOperator::Like,
                        QStringLiteral("P-*"), QStringLiteral("P-*")});
        return f;
    }());
    // Row numbers below count filtered rows, so index 2 is P-C only when exactly these three
    // remain.
    ASSERT_EQ(l->tvMain->rowCount(), 3);
    l->tvMain->setFocusedRow(2);
    ASSERT_EQ(l->BiezaceId(), c);
    // P-C is focused and last, so after it leaves there is no row below to take the focus. It must
    // go up to P-B and not jump to the first row.
    l->sbPodepnijClick();
    EXPECT_EQ(cechy.podpiete, QList<int>{c});
    EXPECT_EQ(rzedy(), (QStringList{"P-A", "P-B"}));
    EXPECT_EQ(l->BiezaceId(), b);

    AppIF->Logs.InsOvr(IDX("MI_PCC"), stara);
    wykonaj(QStringLiteral("DELETE FROM PRODUKTY WHERE ID IN (%1, %2, %3)").arg(a).arg(b).arg(c));
}

// The same edit command is given twice. With no selection it opens the focused product alone; with
// three rows selected it opens the edit of many. Printing then uses that selection.
TEST_F(PrdLst, ZaznaczenieOtwieraEdycjeWieluIWydrukEtykiet)
{
    const ProduktyListy &p = produktyListy();
    struct Edycje : TLog
    {
        Edycje() : TLog(kListaPrd) {}
        int Edytuj(int id, TAppMapa *, TAppMapa *, QWidget *) override
        {
            wywolania << QStringLiteral("Edytuj %1").arg(id);
            return 0;
        }
        int EdytujWiele(TAppMapa *params, TAppMapa *, QWidget *) override
        {
            wywolania << QStringLiteral("EdytujWiele ") + AppLog::vynValue(params, QStringLiteral("_@ITEMS_COUNT"));
            return 0;
        }
        QStringList wywolania;
    } logika;
    // The label print opener as a stand-in that records what it is given.
    struct Wydruk
    {
        int id = 0, dane = 0;
        QString tytul, klucze;
    };
    // Static so that the opener, a lambda without captures, can write to it.
    static Wydruk wydruk;
    // A static outlives the test, so values from an earlier run in the same process are cleared
    // first.
    wydruk = Wydruk();
    const TPrintOpener stary = AppIF->Prints.Val(IDX("PI_PRD"));
    AppIF->Prints.InsOvr(IDX("PI_PRD"),
                         [](int id, int dane, const QString &tytul, QWidget *, TAppMapa *params, TAppMapa *) {
                             wydruk = {id, dane, tytul, AppLog::vynValue(params, QStringLiteral("_@PK_LIST"))};
                             return 1;
                         });

    std::unique_ptr<TfmPrdLst> l(lista());
    l->LogicObject = &logika;
    // Finds the row of a product by its key, since positions depend on sorting and on the other
    // products. It gives -1 when the product is not listed.
    const auto wiersz = [&](int prd) {
        for (int r = 0; r < l->tvMain->rowCount(); ++r)
            if (l->tvMain->value(r, QStringLiteral("tvMainID")).toInt() == prd)
                return r;
        return -1;
    };
    l->tvMain->setFocusedRow(wiersz(p.surowiec));
    TAppMapa w, par;
    l->EdytujRekord(&w, &par);
    // The title expected of the print below is the code of p.surowiec, the row focused first and
    // selected last.
    for (const int prd : {p.wyrob, p.usluga, p.surowiec})
        l->tvMain->selectRow(wiersz(prd), true);
    TAppMapa w2, par2;
    l->EdytujRekord(&w2, &par2);
    EXPECT_EQ(logika.wywolania,
              (QStringList{QStringLiteral("Edytuj %1").arg(p.surowiec), QStringLiteral("EdytujWiele 3")}));

    l->sbDrukujClick();
    EXPECT_EQ(wydruk.id, 1);
    EXPECT_EQ(wydruk.dane, IDX("MI_PRDETK"));
    EXPECT_EQ(wydruk.tytul, QStringLiteral("L-SUR"));
    // The order of keys within the comma-separated list is left open, so both sides are sorted as
    // text before comparing.
    QStringList klucze = wydruk.klucze.split(u',');
    klucze.sort();
    QStringList oczekiwane{QString::number(p.surowiec), QString::number(p.wyrob), QString::number(p.usluga)};
    oczekiwane.sort();
    EXPECT_EQ(klucze, oczekiwane);

    l->LogicObject = nullptr;
    // The print registry is shared too, so the earlier opener returns to its place.
    AppIF->Prints.InsOvr(IDX("PI_PRD"), stary);
}

// Reads the label template that the database itself carries and checks that it parses, has one
// page of label size and prints three fields.
TEST_F(PrdLst, NowaBazaMaDomyslnySzablonEtykiet)
{
    EXPECT_EQ(wartosc(QStringLiteral("SELECT KOD || '|' || DS_SORTOWANIE FROM WYDRUKI_GRUPY WHERE ID = 17")),
              QStringLiteral("ETYKIETY_ASORTYMENTU|dsProdukty"));
    // Exactly one default template must exist, because the next query reads a single value with
    // the same group and default conditions.
    ASSERT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM WYDRUKI_SCHEMATY WHERE GRUPA = 17 AND DOMYSLNY = 1 AND "
                                 "SYSTEMOWY = 1 AND KOD = 'SYSTEMOWY'")),
              1);
    const QByteArray xml =
        wartosc(QStringLiteral("SELECT SCHEMAT_XML FROM WYDRUKI_SCHEMATY WHERE GRUPA = 17 AND DOMYSLNY = 1")).toUtf8();
    vyn::report::Design szablon;
    QString blad;
    ASSERT_TRUE(vyn::report::readTemplate(xml, szablon, blad)) << blad.toStdString();
    // Asserted because first() on an empty list is not allowed.
    ASSERT_EQ(szablon.pages.size(), 1);
    // The tolerance leaves room for page sizes being kept in whole points. A point is about 0.35
    // mm, so rounding moves a side by less than 0.2 mm.
    const QSizeF mm = szablon.pages.first().pageSize.size(QPageSize::Millimeter);
    EXPECT_NEAR(mm.width(), 100, 0.5);
    EXPECT_NEAR(mm.height(), 50, 0.5);
    QStringList teksty;
    // Each memo becomes "barcode type:text". A plain text memo has no type and so starts with the
    // colon, while the barcode memo starts with Code128.
    for (const vyn::report::Band &b : szablon.pages.first().bands)
        for (const vyn::report::Memo &m : b.memos)
            teksty << m.barcodeType + QLatin1Char(':') + m.text;
    EXPECT_EQ(teksty,
              (QStringList{QStringLiteral(":[produkty.\"kod\"]"), QStringLiteral(":[produkty.\"nazwa\"]"),
                           QStringLiteral("Code128:[produkty.\"kod_kreskowy\"]")}));
}

// The first part checks what the one-window add hands to the logic, the second what the list does
// with a positive result.
TEST_F(PrdLst, JednoOknoDodajeZKategoriaIOdswiezaNaNowym)
{
    const ProduktyListy &p = produktyListy();
    struct Dodawanie : TLog
    {
        Dodawanie() : TLog(kListaPrd) {}
        // Notes the category from the values and the mode from the parameters, as in "12|1" for
        // category 12. The result is whatever the test put in wynik.
        int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *) override
        {
            zapisy << AppLog::vynValue(wartosci, QStringLiteral("FK_KPR")) + QLatin1Char('|')
                    + AppLog::vynValue(params, QStringLiteral("OPERACJE_JEDNYM_OKNEM"));
            return wynik;
        }
        // Also notes the number of values, because a clone is expected to hand over none.
        int Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *) override
        {
            zapisy << QStringLiteral("klon %1|%2|%3")
                          .arg(id)
                          .arg(wartosci->size())
                          .arg(AppLog::vynValue(params, QStringLiteral("OPERACJE_JEDNYM_OKNEM")));
            return wynik;
        }
        QStringList zapisy;
        int wynik = 0;
    } logika;
    struct Przypadek
    {
        TAppMapa parametry;
        const char *zapis;
    };
    // zapis is a plain C string and the category key is known only at run time, so an empty one
    // marks the case whose text is built in the loop. A category that is no number, such as "x",
    // must not travel into the new record.
    const Przypadek przypadki[] = {
        {{{"OPERACJE_JEDNYM_OKNEM", "1"}, {"FK_KPR", QString::number(m_kategoria)}},
         ""},   // filled in below: the category travels
        {{{"OPERACJE_JEDNYM_OKNEM", "1"}, {"FK_KPR", "x"}}, "|1"},
        {{{"OPERACJE_JEDNYM_OKNEM", "1"}}, "|1"},
    };
    for (const Przypadek &c : przypadki) {
        std::unique_ptr<TfmPrdLst> l(lista(c.parametry));
        l->LogicObject = &logika;
        logika.zapisy.clear();
        // Zero stands for a cancelled add, so these cases check only the call and cause no move of
        // the focus.
        logika.wynik = 0;
        l->sbDodajJednymOknemClick();
        const QString oczekiwany =
            *c.zapis ? QString::fromLatin1(c.zapis) : QString(QString::number(m_kategoria) + QStringLiteral("|1"));
        EXPECT_EQ(logika.zapisy, QStringList{oczekiwany});
        l->LogicObject = nullptr;
    }

    // A positive result refreshes the list focused on the new record.
    std::unique_ptr<TfmPrdLst> l(lista({{"OPERACJE_JEDNYM_OKNEM", "1"}}));
    l->LogicObject = &logika;
    // An existing product's key plays the new record, because the list can focus only a row it
    // finds after the refresh.
    logika.wynik = p.opakowanie;
    l->sbKlonujJednymOknemClick();
    EXPECT_EQ(l->BiezaceId(), p.opakowanie);
    // The log is not cleared after the loop: one entry is left from its last case and the clone
    // adds the second.
    ASSERT_EQ(logika.zapisy.size(), 2);
    // Only the end is compared: no values and one-window mode on. The key at the front depends on
    // which row was focused.
    EXPECT_TRUE(logika.zapisy.back().endsWith(QStringLiteral("|0|1"))) << logika.zapisy.back().toStdString();
    l->LogicObject = nullptr;
}

namespace {

// A stand-in of the raw-material usage grid: records what each run is given.
class WykorzystanieSurowca : public TvynAction
{
public:
    WykorzystanieSurowca() : TvynAction(QStringLiteral("TARVO_PREZENTACJA_WYKORZYSTANIE_SUROWCA")) {}
    // The object pointers are kept for comparing addresses only and must not be used once the list
    // is gone.
    struct Wywolanie
    {
        QString pole;
        QObject *wlasciciel;
        QObject *dane;
    };
    // Static because the action object is created inside the registration call and the test keeps
    // no pointer to it.
    static std::vector<Wywolanie> &wywolania()
    {
        static std::vector<Wywolanie> w;
        return w;
    }
    QVariant Action(TvynParametry *p) override
    {
        wywolania().push_back({p->Val(QStringLiteral("ZALEZNA_POLE")).toString(),
                               p->Obiekty.Val(QStringLiteral("OWNER")), p->Obiekty.Val(QStringLiteral("DATA_SOURCE"))});
        return QVariant();
    }
};

}   // namespace

TEST_F(PrdLst, TheProductionUsageTabShowsTheRecipeLinesOfTheFocusedProductWithItsRight)
{
    // Registered before the list is made, since the list runs the action while it is being
    // created.
    IF->ActReg(QStringLiteral("TARVO_PREZENTACJA_WYKORZYSTANIE_SUROWCA"), vynNew<WykorzystanieSurowca>());
    WykorzystanieSurowca::wywolania().clear();
    std::unique_ptr<TfmPrdLst> l(lista());
    // Asserted before front(), which needs at least one entry. A count of exactly one also shows
    // that the grid is not made twice.
    ASSERT_EQ(WykorzystanieSurowca::wywolania().size(), 1u);
    const auto &w = WykorzystanieSurowca::wywolania().front();
    // Ties the component column of the recipe lines to the ID of the product focused in the main
    // list, whose data source is checked below.
    EXPECT_EQ(w.pole, QStringLiteral("SKLADNIKI_RECEPTURY.FK_PRD_SKLADNIK:ID"));
    EXPECT_EQ(w.wlasciciel, l->tsWykorzystanie);
    EXPECT_EQ(w.dane, static_cast<QObject *>(l->dsMain.get()));
    l->resize(1100, 650);
    l->pcDetails->setCurrentWidget(l->tsZmn);
    obraz(l.get(), "produkty_lista");

    // Without the recipes' right the tab is hidden and the grid never made.
    prawa(kWszystkiePrawa);
    // Clearing ends the life of the entry that w refers to, so w must not be read from here on.
    WykorzystanieSurowca::wywolania().clear();
    std::unique_ptr<TfmPrdLst> bezPrawa(lista());
    EXPECT_TRUE(WykorzystanieSurowca::wywolania().empty());
}

// What the list shows of a product is what the card shows: the kind by its name, the production
// group the card shows (a raw material's category, a final product's product group), the mark of a
// product not kept in stock and none on a stock-kept one; the built-in system product is not
// listed; the list opened without a title has its own, and no button of its bar is empty.
TEST_F(PrdLst, PokazujeTypGrupeIStanJakKarta)
{
    const ProduktyListy &p = produktyListy();
    // The other cases read these products as the suite made them.
    const QString produkty = QStringLiteral("%1, %2, %3").arg(p.surowiec).arg(p.wyrob).arg(p.usluga);
    // The guard below writes 0 to all three products whatever they held, so this first makes sure
    // that 0 is what they had.
    const int zeStanem =
        ile(QStringLiteral("SELECT COUNT(*) FROM PRODUKTY WHERE ID IN (%1) AND KONTROLUJ_STAN = 1").arg(produkty));
    ASSERT_EQ(zeStanem, 0);
    // A scope guard, because a failed ASSERT leaves the function early and the changed flags would
    // reach the later cases.
    const auto przywroc = qScopeGuard(
        [&] { wykonaj(QStringLiteral("UPDATE PRODUKTY SET KONTROLUJ_STAN = 0 WHERE ID IN (%1)").arg(produkty)); });
    // Two products are kept in stock and should show no mark, the service is not and should show
    // image 50.
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET KONTROLUJ_STAN = 1 WHERE ID IN (%1, %2)").arg(p.surowiec).arg(p.wyrob));
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET KONTROLUJ_STAN = 0 WHERE ID = %1").arg(p.usluga));
    TfmPrdLst *l = lista();
    ASSERT_NE(l, nullptr);
    vyn::widgets::GridTableView *g = l->tvMain;
    const auto wiersz = [g](int id) {
        for (int r = 0; r < g->rowCount(); ++r)
            if (g->value(r, QStringLiteral("tvMainID")).toInt() == id)
                return r;
        return -1;
    };
    // Gives the text and image a user would see, taken from the edit item assigned to the column.
    // Without such an item it falls back to the raw value and -1.
    const auto pokazane = [g](int r, const char *pole) {
        const int c = g->columnIndex(QStringLiteral("tvMain") + QLatin1String(pole));
        const QVariant v = g->value(r, QStringLiteral("tvMain") + QLatin1String(pole));
        const vyn::widgets::EditItem *e = TAppRepozytoria::cxerMain().get(g->column(c).repositoryItem);
        return std::pair{e ? e->displayText(v) : v.toString(), e ? e->imageIndex(v) : -1};
    };
    const struct
    {
        int id;
        const char *typ;
        // Read from the database, so no name is fixed here. An empty group skips the check, as for
        // the service.
        QString grupa;
        int stan;   // the image of KONTROLUJ_STAN, -1 none
    } przypadki[] = {
        {p.surowiec, "Surowiec",
         wartosc(QStringLiteral("SELECT K.SYMBOL FROM PRODUKTY P JOIN KATEGORIE_PRODUKTOW K ON K.ID = P.FK_KPR "
                                "WHERE P.ID = %1")
                     .arg(p.surowiec)),
         -1},
        {p.wyrob, "Produkt",
         wartosc(
             QStringLiteral("SELECT G.KOD FROM PRODUKTY P JOIN GRUPA_PRODUKTOWA G ON G.ID = P.FK_GPR WHERE P.ID = %1")
                 .arg(p.wyrob)),
         -1},
        {p.usluga, "Usługa", QString(), 50},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.typ);
        const int r = wiersz(c.id);
        ASSERT_GE(r, 0);
        EXPECT_EQ(pokazane(r, "TYP").first, QString::fromUtf8(c.typ));
        if (!c.grupa.isEmpty()) {
            EXPECT_EQ(g->value(r, QStringLiteral("tvMainGRUPA_PRODUKCYJNA")).toString(), c.grupa);
        }
        EXPECT_EQ(pokazane(r, "KONTROLUJ_STAN").second, c.stan);
    }
    // If both groups were the same, the loop could not tell a category from a product group. Two
    // empty values would fail here as well.
    EXPECT_NE(przypadki[0].grupa, przypadki[1].grupa) << "a raw material's group is not the product group";
    for (int r = 0; r < g->rowCount(); ++r)
        EXPECT_NE(g->value(r, QStringLiteral("tvMainKOD")).toString(), QStringLiteral("SYSTEMOWY"));
    EXPECT_EQ(l->getTitle(), QStringLiteral(" · ASORTYMENT · "));
    // Hidden buttons are passed over; a visible one needs a text or an icon, and either is enough.
    for (QToolButton *b : l->paButtons->findChildren<QToolButton *>()) {
        if (!b->isHidden()) {
            EXPECT_FALSE(b->text().isEmpty() && b->icon().isNull()) << b->objectName().toStdString();
        }
    }
}

// Sorted by name with rows left to read, the server orders by the stored upper-case name and the key
// (its indexes give the first block) in the order the grid gives over every row: Polish letters,
// letter case ignored, NULLs first ascending, ties by the key in the sort's direction; the stored
// name follows every insert and rename.
TEST_F(PrdLst, SortowaniePoNazwieNaSerwerzeJakWKliencie)
{
    // The position in the array becomes the number in the code, so "Żaba" is S-00. A null pointer
    // stands for a product whose name is NULL.
    const char *const nazwy[] = {"Żaba",  "zebra",  "Łódź",   "łódź",  "lody",   nullptr, "Ćma",
                                 "cma",   "czapla", "ćwierć", "Ala",   "ala",    "Ąka",   "akwen",
                                 nullptr, "Ślimak", "slalom", "Śnieg", "Źdźbło", "zupa"};
    constexpr int n = int(std::size(nazwy));
    // All keys are taken before the first insert so that they can be dealt out backwards: S-00
    // gets the highest and S-19 the lowest.
    QList<int> klucze;
    for (int i = 0; i < n; ++i)
        klucze << nowyKlucz("G_PRD_ID");
    // Inserted against key order, so that the table's own order breaks no tie.
    for (int i = 0; i < n; ++i)
        wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA) VALUES (%1, 'S-%2', %3)")
                    .arg(klucze[n - 1 - i])
                    .arg(i, 2, 10, QLatin1Char('0'))
                    .arg(nazwy[i] ? u'\'' + QString::fromUtf8(nazwy[i]) + u'\'' : QStringLiteral("NULL")));
    // Makes three names equal once case is ignored: S-10, S-11 and S-19. As their keys run against
    // their codes, ascending order gives S-19, S-11, S-10. It also shows that a rename moves the
    // row.
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET NAZWA = 'ALA' WHERE KOD = 'S-19'"));   // a third case tie
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET NAZWA = NULL WHERE KOD = 'S-01'"));
    // IS DISTINCT FROM treats two NULLs as equal and a NULL beside a value as different. A plain
    // <> would yield unknown there and miss a stored name left behind after the update to NULL.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM PRODUKTY WHERE RD_NAZWA_SORT IS DISTINCT FROM UPPER(NAZWA)"))
                  .toInt(),
              0);

    // The helper gets a way to make a fresh list, the code prefix to look at and a step that saves
    // a picture, and returns one order of codes per direction.
    const QList<QStringList> porzadki = SortujPoNazwieObaKierunki<TfmPrdLst>(
        [this] { return lista(); }, QStringLiteral("S-"),
        [this] { vyn::test::saveScreenshot(host.get(), QStringLiteral("prdlst_nazwa_malejaco")); });
    // Asserted because both entries are indexed below.
    ASSERT_EQ(porzadki.size(), 2);
    // Keys ascend against the codes: the case ties Ala/ala/ALA and Łódź/łódź, the NULLs by key.
    EXPECT_EQ(porzadki[0],
              (QStringList{"S-14", "S-05", "S-01", "S-13", "S-19", "S-11", "S-10", "S-12", "S-07", "S-08",
                           "S-06", "S-09", "S-04", "S-03", "S-02", "S-16", "S-15", "S-17", "S-18", "S-00"}));
    // Equality with the ascending order means that the second entry comes back already turned
    // round. It holds only if ties by key are reversed along with the names.
    EXPECT_EQ(porzadki[1], porzadki[0]) << "descending is the exact reverse";
    wykonaj(QStringLiteral("DELETE FROM PRODUKTY WHERE KOD STARTING WITH 'S-'"));
}
