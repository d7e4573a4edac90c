// SPDX-License-Identifier: GPL-3.0-or-later
// The product card on the test program's database: titles and defaults, the product kinds, the
// save path, the visibility rules, the immediate save, the price recalculation, the production
// group and the dependent lists' parameters; widgets offscreen, list windows and frames scripted.

#include "CatTestSupport.h"
#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "LogikaZastepcza.h"
#include "uLogPrd.h"
#include "ufrPrdEdc.h"
#include "ufrPrdWieleEdc.h"
#include "uvynOtwieracze.h"
#include "uxfmListaZalezna.h"
#include "GridTableView.h"
#include "uvynDbControls2.h"
#include "uvynRejestracjaModulu.h"
#include "uvynZakladki.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <memory>

using namespace cat_test;
namespace w = vyn::widgets;

namespace {

// Set during static initialisation, before any fixture runs. The fixture registers the card's
// opener under this number, and the history rows are counted by it.
const int kKarta = IDX("MI_PRD");

// The rights of the card's rules besides the product operations'.
const QString kPrawaKarty = kWszystkiePrawa + QStringLiteral(",UPR_SPR_CSP_IMD,UPR_PRD_RCP,UPR_MSZ_URZ");

// A product as the forms save one (sold and ordered by 1) with further columns.
int towar(const QString &kod, const QString &kolumny = QString(), const QString &wartosci = QString())
{
    // Columns and values are two separate lists joined to the fixed ones, so they must match one
    // for one. With "USLUGA" and "1" the row gets four columns and the values 1, 1, 1, 1. Text
    // values need their own SQL quotes, and two empty strings leave just the fixed three.
    return produkt(kod,
                   QStringLiteral("SPRZEDAWAC_PO, ZAMAWIAC_PO, DO_SPRZEDAZY")
                       + (kolumny.isEmpty() ? QString() : u", " + kolumny),
                   QStringLiteral("1, 1, 1") + (wartosci.isEmpty() ? QString() : u", " + wartosci));
}

// Rights, settings and the card's opener are global to the program, so each test begins by setting
// them to a known state. The cards themselves are built by karta() and not shown unless a test
// calls show().
class Karta : public Katalog
{
protected:
    static void SetUpTestSuite()
    {
        Katalog::SetUpTestSuite();
        staleFormularzy();
    }
    void SetUp() override
    {
        Katalog::SetUp();
        prawa(kPrawaKarty);
        AppData->Ustawienia().clear();
        // Some tests replace this opener with a lambda that refers to their own local variables.
        // Registering the real one before each test keeps a later test from calling into variables
        // that no longer exist.
        AppIF->Edits.InsOvr(kKarta, Edycja<TfrPrdEdc>().edycja);
    }
    // The settings a case set would reach the cards other suites open.
    void TearDown() override { AppData->Ustawienia().clear(); }

    // The card made as its opener makes it, up to the modal show.
    std::unique_ptr<TfrPrdEdc> karta(int id, TAppMapa *params = nullptr, TAppMapa *wartosci = nullptr)
    {
        // The card works on a copy held by the fixture, so the caller's map stays as it was and a
        // test reads what the card hands back from m_params. The next call overwrites the copy,
        // while a card made earlier still points to it. An id of 0 makes a card for a new product.
        m_params = params ? *params : TAppMapa();
        auto k = std::make_unique<TfrPrdEdc>(kKarta, id > 0, QString::number(id), wartosci, &m_params, nullptr);
        // The order matters to the tests: the visibility and enabled states they read are those
        // reached after BeforeShow. The openers written out in the tests below repeat the same
        // three calls.
        k->Inicjalizuj();
        k->AfterCreate();
        k->BeforeShow();
        return k;
    }
    static bool widoczny(const TfrPrdEdc &k, const char *element) { return k.Widoczny(QLatin1String(element)); }
    static bool wlaczony(const TfrPrdEdc &k, const char *kolumna)
    {
        return !k.Kontrolka(QLatin1String(kolumna))->testAttribute(Qt::WA_Disabled);
    }
    static QString wartoscPola(const TfrPrdEdc &k, const char *kolumna)
    {
        return k.Kontrolki->GetValueFromControl(QLatin1String(kolumna));
    }
    static void ustaw(TfrPrdEdc &k, const char *kolumna, const QString &v)
    {
        // Puts the value in through the card's column binding. Where a test needs what follows
        // from the user's action, it uses klik instead.
        k.Kontrolki->SetValueToControl(QLatin1String(kolumna), v);
    }
    // A click on a check box, as the user makes it.
    static void klik(TfrPrdEdc &k, const char *kolumna)
    {
        // The column's control wraps the actual button, which is found as its first child button.
        // The column must belong to such a control, since first() may not be called on an empty
        // list.
        k.Kontrolka(QLatin1String(kolumna))->findChildren<QAbstractButton *>().first()->click();
    }
    static void liczba(TfrPrdEdc &k, const char *kolumna, double v)
    {
        // The column must belong to a CalcEdit; for another kind of control the cast gives null
        // and the call would crash.
        qobject_cast<w::CalcEdit *>(k.Kontrolka(QLatin1String(kolumna)))->setValue(v);
    }
    // Each card made by karta() holds a pointer to this map, so it has to live as long as the card
    // does.
    TAppMapa m_params;
};

TEST_F(Karta, TytulyIDomyslne)
{
    auto nowa = karta(0);
    EXPECT_EQ(nowa->stxTytul->text(), QStringLiteral(" · NOWY ASORTYMENT · "));
    // The default product group is read from the system settings and not written as a number, so
    // the check follows the database the tests run on.
    const std::pair<const char *, QString> domyslne[] = {
        {"KRAJ_POCHODZENIA", "PL"},
        {"SPRZEDAWAC_PO", "1"},
        {"FK_GPU", AppData->Systemowe()[QStringLiteral("GPU_PRODUKTY_DOMYSLNIE")]},
        {"ALGORYTM_WYCENY", "1"},
        {"DO_SPRZEDAZY", "1"},
        {"TYLKO_1_PARTIA", "0"},   // mode 0 unticks it
    };
    for (const auto &[kolumna, oczekiwana] : domyslne)
        EXPECT_EQ(wartoscPola(*nowa, kolumna), oczekiwana) << kolumna;
    EXPECT_EQ(nowa->Lista(QStringLiteral("FK_MGZ"))->GetId(), AppLog::System(QStringLiteral("MGZ_GLOWNY")));
    EXPECT_EQ(nowa->Wybor(QStringLiteral("FK_GPU"))->GetId(), AppLog::System(QStringLiteral("GPU_PRODUKTY_DOMYSLNIE")));
    auto *niestanowy = qobject_cast<w::CheckBoxEdit *>(nowa->Kontrolka(QStringLiteral("KONTROLUJ_STAN")));
    EXPECT_NE(niestanowy->item()->checkState(niestanowy->value()), w::CheckState::Checked);
    EXPECT_TRUE(wlaczony(*nowa, "ALGORYTM_WYCENY"));

    // The stored country differs from the default PL of a new card, so DE proves that the value
    // comes from the row and that the defaults were not applied over it.
    const int p = towar(QStringLiteral("ISTNIEJACY"), QStringLiteral("NAZWA, KRAJ_POCHODZENIA, MODULY"),
                        QStringLiteral("'Nazwa zapisana', 'DE', 1"));
    auto stara = karta(p);
    EXPECT_EQ(stara->stxTytul->text(), QStringLiteral(" · EDYCJA ASORTYMENTU · "));
    EXPECT_EQ(wartoscPola(*stara, "NAZWA"), QStringLiteral("Nazwa zapisana"));
    EXPECT_EQ(wartoscPola(*stara, "KRAJ_POCHODZENIA"), QStringLiteral("DE"));
    // These five columns can no longer be changed once the product exists. ALGORYTM_WYCENY shows
    // the difference best: it is enabled on the new card above and disabled here.
    for (const char *k : {"FK_JM", "KONTROLUJ_STAN", "PRODUKT_DEFINIOWALNY_SZABLON", "MODULY", "ALGORYTM_WYCENY"})
        EXPECT_FALSE(wlaczony(*stara, k)) << k;

    // The rules win over the editable flags: a service's unit combo is enabled.
    const int u = towar(QStringLiteral("USLUGA-JM"), QStringLiteral("USLUGA"), QStringLiteral("1"));
    EXPECT_TRUE(wlaczony(*karta(u), "FK_JM"));
}

TEST_F(Karta, RodzajeProduktu)
{
    struct Case
    {
        const char *kolumny, *wartosci, *tekst;
    };
    // Each of the first three rows sets two flags at once to show which one wins: final product
    // before service, service before part, part before packaging. The last row sets none of them,
    // so the product falls through to raw material or goods.
    const Case cases[] = {
        {"PRODUKT_KONCOWY, USLUGA", "1, 1", "PRODUKT"},
        {"USLUGA, CZESC", "1, 1", "USŁUGA"},
        {"CZESC, OPAKOWANIE", "1, 1", "MATERIAŁ EKSPLOATACYJNY"},
        {"OPAKOWANIE", "1", "OPAKOWANIE"},
        {"NOWY", "0", "SUROWIEC/TOWAR"},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tekst);
        const int p = towar(QStringLiteral("RODZAJ-%1").arg(++n), QLatin1String(c.kolumny), QLatin1String(c.wartosci));
        auto k = karta(p);
        // The kind is checked twice, as the method computes it and as the card shows it in its
        // field. Both sides use UTF-8 because the expected texts contain Polish letters.
        EXPECT_EQ(TfrPrdEdc::TekstRodzaju(k->RodzajProduktu()), QString::fromUtf8(c.tekst));
        EXPECT_EQ(k->findChild<w::TextEdit *>(QStringLiteral("edTyp"))->text(), QString::fromUtf8(c.tekst));
    }
    // A final product that is also a service: the unit combo enabled, "Jm" and "Partie" hidden.
    const int oba = towar(QStringLiteral("OBA"), QStringLiteral("PRODUKT_KONCOWY, USLUGA"), QStringLiteral("1, 1"));
    // With this setting at "0" the units tab is hidden in any case. It is switched on here so that
    // the hidden tab can only come from the product's kind.
    AppData->Ustawienia()[QStringLiteral("PRD_POMOCNICZE_JM")] = QStringLiteral("1");
    auto k = karta(oba);
    EXPECT_TRUE(wlaczony(*k, "FK_JM"));
    EXPECT_FALSE(widoczny(*k, "lciJm"));
    EXPECT_FALSE(widoczny(*k, "lcgPartie"));
}

TEST_F(Karta, SciezkaZapisu)
{
    // This row exists only to occupy the code ZAJETY, which the last part of the test tries to
    // give to another product.
    const int uzyty = towar(QStringLiteral("ZAJETY"));
    (void)uzyty;
    // The product needs a real CN code to begin with; otherwise clearing the combo later would
    // prove nothing about writing NULL.
    const int cn = nowyKlucz("G_KCN_ID");
    wykonaj(QStringLiteral("INSERT INTO KODY_CN (ID, KOD) VALUES (%1, 'CN-1')").arg(cn));
    const int p = towar(
        QStringLiteral("ZAPIS"),
        QStringLiteral("USLUGA, KONTROLUJ_STAN, FK_KCN, FK_GCNAS, GCNAS_ZABLOKUJ, "
                       "FK_MGZ_PRODUKCJA, BAZOWA_CENA_ZAKUPU, NOWY"),
        QStringLiteral("0, 0, %1, 1, 1, %2, 0, 1").arg(cn).arg(AppLog::System(QStringLiteral("MGZ_PRODUKCYJNY"))));
    auto k = karta(p);
    TAppMapa m;
    // WczytajWartosci fills the map the card is going to save. A column that is not in the map
    // keeps its stored value, which is why the absence of a key is checked as closely as a value.
    k->WczytajWartosci(&m);
    for (const char *k2 :
         {"USLUGA", "PRODUKT_KONCOWY", "KONTROLUJ_STAN", "FK_GPR", "FK_CGR", "FK_GCNAS", "GCNAS_ZABLOKUJ", "FK_JM"})
        EXPECT_EQ(m.count(QLatin1String(k2)), 0u) << k2;
    // The row was stored with NOWY = 1, so the save takes that mark off.
    EXPECT_EQ(m[QStringLiteral("NOWY")], QStringLiteral("0"));
    // The production warehouse stored above is replaced with the main one, although nobody touched
    // the field.
    EXPECT_EQ(m[QStringLiteral("FK_MGZ_PRODUKCJA")], QString::number(AppLog::System(QStringLiteral("MGZ_GLOWNY"))));
    EXPECT_EQ(m.count(QStringLiteral("BAZOWA_CENA_ZAKUPU")), 1u);   // non-stock: written
    // An empty reference is sent as this marker and not as an empty text. The read after the save
    // shows it as -1, that is, as NULL in the table.
    EXPECT_EQ(m[QStringLiteral("FK_WKG")], QStringLiteral("_@NULL"));
    EXPECT_EQ(m_params.count(QStringLiteral("__FK_CGR")), 1u);

    // Confirmed: the blank CN item becomes NULL, the hidden price group keeps its stored value.
    k->Lista(QStringLiteral("FK_KCN"))->ChangeId(0);
    liczba(*k, "BAZOWA_CENA_ZAKUPU", 7.5);
    EXPECT_EQ(k->Zatwierdz(), p);
    // COALESCE is needed because joining a NULL would make the whole text NULL. Read in order, the
    // expected text says: CN code cleared, price group 1 and its lock 1 kept, NOWY taken off, main
    // warehouse, price 7.50, no FK_WKG.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COALESCE(FK_KCN, -1) || '|' || FK_GCNAS || '|' || GCNAS_ZABLOKUJ || '|' "
                                     "|| NOWY || '|' || FK_MGZ_PRODUKCJA || '|' || CAST(BAZOWA_CENA_ZAKUPU AS "
                                     "NUMERIC(18,2)) || '|' || COALESCE(FK_WKG, -1) FROM PRODUKTY WHERE ID = %1")
                          .arg(p)),
              QStringLiteral("-1|1|1|0|%1|7.50|-1").arg(AppLog::System(QStringLiteral("MGZ_GLOWNY"))));

    // A stock-kept product saves no base purchase price.
    const int s =
        towar(QStringLiteral("STANOWY"), QStringLiteral("BAZOWA_CENA_ZAKUPU, KONTROLUJ_STAN"), QStringLiteral("3, 1"));
    auto ks = karta(s);
    TAppMapa ms;
    ks->WczytajWartosci(&ms);
    EXPECT_EQ(ms.count(QStringLiteral("BAZOWA_CENA_ZAKUPU")), 0u);
    EXPECT_FALSE(wlaczony(*ks, "BAZOWA_CENA_ZAKUPU"));   // not 0 on an existing stock-kept product

    // A used code: the message, the focus on "Kod", nothing written; "__FK_CGR" all the same.
    auto kd = karta(s);
    // The name is changed together with the code, so the final read can tell whether anything at
    // all was written: it must still give "STANOWY" and an empty name.
    ustaw(*kd, "KOD", QStringLiteral("ZAJETY"));
    ustaw(*kd, "NAZWA", QStringLiteral("nie zapisana"));
    // The key is already there from the moment this card was made or from earlier reads, so it is
    // removed first. Finding it afterwards shows that even a refused save sets it.
    m_params.erase(QStringLiteral("__FK_CGR"));
    komunikaty.clear();
    EXPECT_LT(kd->Zatwierdz(), 0);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Pole 'Kod' powinno mieć unikalną wartość!"));
    EXPECT_EQ(m_params.count(QStringLiteral("__FK_CGR")), 1u);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT KOD || '|' || COALESCE(NAZWA, '') FROM PRODUKTY WHERE ID = %1").arg(s)),
              QStringLiteral("STANOWY|"));
}

// A product as the wizard leaves it (the table's defaults, not for sale): the card's disabled
// "Sprzedawać po" holds the card's default 1 and the first save goes through.
TEST_F(Karta, NowyProduktZapisujeSieZDomyslnymi)
{
    // produkt is called directly and not through towar, because towar would write SPRZEDAWAC_PO
    // itself and hide the table's default.
    const int p = produkt(QStringLiteral("Z-KREATORA"));
    EXPECT_EQ(wartosc(QStringLiteral("SELECT SPRZEDAWAC_PO FROM PRODUKTY WHERE ID = %1").arg(p)).toDouble(), 1.0);
    auto k = karta(p);
    EXPECT_FALSE(wlaczony(*k, "SPRZEDAWAC_PO"));
    // Compared as a number, so it makes no difference whether the text reads "1" or has decimals
    // after it.
    EXPECT_EQ(wartoscPola(*k, "SPRZEDAWAC_PO").toDouble(), 1.0);
    komunikaty.clear();
    EXPECT_EQ(k->Zatwierdz(), p);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
}

// The card's tab bar, narrower than its tabs: every tab shown can be reached. The scroll buttons
// (or, without them, the whole bar) bring each shown tab into the bar, after the current one too.
TEST_F(Karta, PasekZakladekPokazujeKazdaZakladke)
{
    const int p = towar(QStringLiteral("ZAKLADKI"));
    auto k = karta(p);
    k->resize(700, 600);
    // The tab bar works out its tab positions and scroll buttons only when it is shown and laid
    // out, so the pending events are processed before anything is measured, and again after each
    // change of tab.
    k->show();
    QCoreApplication::processEvents();
    for (QTabWidget *taby : k->findChildren<QTabWidget *>()) {
        // Nested tab widgets on pages not in front are not visible and have no useful geometry;
        // one with a single tab has nothing to scroll.
        if (!taby->isVisible() || taby->count() < 2)
            continue;
        QTabBar *pasek = taby->tabBar();
        SCOPED_TRACE(taby->objectName().toStdString());
        for (int i = 0; i < taby->count(); ++i) {
            if (!taby->isTabVisible(i))
                continue;
            SCOPED_TRACE(taby->tabText(i).toStdString());
            taby->setCurrentIndex(i);
            QCoreApplication::processEvents();
            // The current tab lies within the bar, and so does its neighbour once it is made current.
            const QRect r = pasek->tabRect(i);
            // Touching the bar is enough here, since a tab may be wider than the space left for
            // it. An empty rectangle would mean that the tab has no place in the bar at all.
            EXPECT_FALSE(r.isEmpty());
            EXPECT_TRUE(pasek->rect().intersects(r)) << r.x() << " " << r.width() << " of " << pasek->width();
        }
        // From the first tab the right scroll button moves on to the later tabs.
        taby->setCurrentIndex(0);
        QCoreApplication::processEvents();
        // Stricter than the check above: only tabs that lie wholly inside the bar are counted.
        const auto widoczne = [&] {
            QStringList w;
            for (int i = 0; i < taby->count(); ++i)
                if (taby->isTabVisible(i) && pasek->rect().contains(pasek->tabRect(i)))
                    w << taby->tabText(i);
            return w;
        };
        // Hidden tabs may stand at the end, so the target is the last shown tab and not simply
        // count() - 1.
        int ostatnia = -1;
        for (int i = 0; i < taby->count(); ++i)
            if (taby->isTabVisible(i))
                ostatnia = i;
        // Taken before any scrolling, so that a bar which fits all its tabs and has no scroll
        // button is judged by the same check at the end.
        QStringList przewijane = widoczne();
        for (QToolButton *b : pasek->findChildren<QToolButton *>()) {
            if (!b->isVisible() || b->arrowType() != Qt::RightArrow)
                continue;
            // The number of clicks is limited to the number of tabs. A button that no longer moves
            // the bar then ends in a failed check, not in an endless loop.
            for (int krok = 0; krok < taby->count() && !pasek->rect().contains(pasek->tabRect(ostatnia)); ++krok) {
                b->click();
                QCoreApplication::processEvents();
            }
            przewijane = widoczne();
        }
        EXPECT_TRUE(przewijane.contains(taby->tabText(ostatnia))) << qPrintable(przewijane.join(u'|'));
    }
}

TEST_F(Karta, Widocznosc)
{
    const int gprDef = nowyKlucz("G_GPR_ID");
    // The group carries two independent flags. PRODUKT_DEFINIOWALNY drives the hidden production
    // tabs in the cases below, and ZGODNOSC_PARTII the asterisk checked at the end of the test.
    wykonaj(QStringLiteral("INSERT INTO GRUPA_PRODUKTOWA (ID, KOD, PRODUKT_DEFINIOWALNY, ZGODNOSC_PARTII) "
                           "VALUES (%1, 'DEF', 1, 1)")
                .arg(gprDef));
    struct Case
    {
        const char *name, *kolumny, *wartosci;
        std::vector<std::pair<const char *, bool>> widoczne;
    };
    // The first two cases differ only in KONTROLUJ_STAN, and lcgWycena goes from shown to hidden
    // with it. The third is a template and belongs to no group: it shows the production, recipe
    // and service tabs that a product of a definable group hides. Each case lists only the
    // elements it is about.
    const Case cases[] = {
        {"final product in a definable group, stock-kept",
         "PRODUKT_KONCOWY, PRODUKT_DEFINIOWALNY_SZABLON, FK_GPR, KONTROLUJ_STAN",
         "1, 0, %1, 1",
         {{"lcgProdukcja", false},
          {"lcgReceptury", false},
          {"lcgSerwis", false},
          {"lciGridCenyEwidencyjne", false},
          {"lcgWycena", true},
          {"lciPartie_Info", true}}},
        {"the same not stock-kept",
         "PRODUKT_KONCOWY, PRODUKT_DEFINIOWALNY_SZABLON, FK_GPR, KONTROLUJ_STAN",
         "1, 0, %1, 0",
         {{"lcgWycena", false}}},
        {"a template product",
         "PRODUKT_KONCOWY, PRODUKT_DEFINIOWALNY_SZABLON",
         "1, 1",
         {{"lcgProdukcja", true}, {"lcgReceptury", true}, {"lcgSerwis", true}, {"lciFk_Gpr", true}}},
        {"a service", "USLUGA", "1", {{"lciOscPrd", false}, {"lcgKontrolaJakosci", false}, {"lcgPartie", false}}},
        {"a raw material", "NOWY", "0", {{"lcgKontrolaJakosci", true}, {"lciFk_Kpr", true}, {"lcgCeny", true}}},
        {"a consumable part", "CZESC", "1", {{"lcgZywotnosc", true}, {"lciFk_Kpr", false}}},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The %1 in the value list becomes the group's ID. Rows without the marker go through the
        // same call and stay as they are; Qt merely logs a warning about the unused argument.
        const int p = towar(QStringLiteral("WID-%1").arg(++n), QLatin1String(c.kolumny),
                            QString::fromLatin1(c.wartosci).arg(gprDef));
        auto k = karta(p);
        for (const auto &[element, stan] : c.widoczne)
            EXPECT_EQ(widoczny(*k, element), stan) << element;
    }
    const int u = towar(QStringLiteral("KOSZT"), QStringLiteral("USLUGA"), QStringLiteral("1"));
    // For a service the same price field is shown under another caption, since its cost is not a
    // purchase price.
    EXPECT_EQ(karta(u)->findChild<w::LayoutItem *>(QStringLiteral("lciBazowa_Cena_Zakupu"))->caption(),
              QStringLiteral("Koszt własny usługi"));
    const int z =
        towar(QStringLiteral("ZGODNY"), QStringLiteral("PRODUKT_KONCOWY, FK_GPR"), QStringLiteral("1, %1").arg(gprDef));
    auto kz = karta(z);
    // The asterisk comes from the group's batch conformity flag, so the product only needs to
    // belong to that group.
    EXPECT_TRUE(kz->Kontrolka(QStringLiteral("REZERWACJA_PARTII"))
                    ->findChildren<QAbstractButton *>()
                    .first()
                    ->text()
                    .endsWith(u'*'));
}

TEST_F(Karta, RezerwacjeIHandlowy)
{
    struct Case
    {
        int tryb;
        bool niestanowy;
        bool jedna, automat, kontrola;   // enabled
    };
    // Mode 0 disables all three fields. Modes 1 and 2 enable the single batch, and only mode 2
    // enables the automatic reservation. Quality control needs a stock-kept product as well: mode
    // 1 enables it for a stock-kept product, but not for a non-stock one.
    const Case cases[] = {
        {0, false, false, false, false}, {1, false, true, false, true}, {2, false, true, true, true},
        {0, true, false, false, false},  {1, true, true, false, false}, {2, true, true, true, false},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.tryb << (c.niestanowy ? " non-stock" : " stock-kept"));
        // The case says "non-stock" while the column says "keep stock", so the flag is turned
        // round on its way into the row.
        const int p = towar(QStringLiteral("REZ-%1").arg(++n), QStringLiteral("REZERWACJA_PARTII, KONTROLUJ_STAN"),
                            QStringLiteral("%1, %2").arg(c.tryb).arg(c.niestanowy ? 0 : 1));
        auto k = karta(p);
        EXPECT_EQ(wlaczony(*k, "TYLKO_1_PARTIA"), c.jedna);
        EXPECT_EQ(wlaczony(*k, "REZERWACJA_PARTII_AUTOMAT"), c.automat);
        EXPECT_EQ(wlaczony(*k, "KONTROLA_JAKOSCI"), c.kontrola);
        // A disabled field must also read 0, so that a value left from another mode is not saved
        // without the user seeing it.
        for (const char *kolumna : {"TYLKO_1_PARTIA", "REZERWACJA_PARTII_AUTOMAT", "KONTROLA_JAKOSCI"})
            if (!wlaczony(*k, kolumna)) {
                EXPECT_EQ(wartoscPola(*k, kolumna), QStringLiteral("0")) << kolumna;
            }
    }

    // Unticking "Handlowy" hides "Ceny" and disables the sale fields; ticking shows them again
    // only with the right.
    const int h = towar(QStringLiteral("HANDLOWY"));
    auto k = karta(h);
    // towar stores DO_SPRZEDAZY = 1, so the first click unticks the box and the second ticks it
    // again.
    klik(*k, "DO_SPRZEDAZY");
    EXPECT_FALSE(widoczny(*k, "lcgCeny"));
    for (const char *kolumna : {"FK_SVT_SPRZEDAZ", "MARZA_MINIMALNA", "SPRZEDAWAC_PO"})
        EXPECT_FALSE(wlaczony(*k, kolumna)) << kolumna;
    klik(*k, "DO_SPRZEDAZY");
    EXPECT_TRUE(widoczny(*k, "lcgCeny"));
    // This set lacks the three rights the fixture adds. The rules read the rights again at each
    // click: after unticking and ticking, the margin is enabled as before, but the prices tab
    // stays hidden. The full set is put back for the rest of the test.
    prawa(kWszystkiePrawa);
    klik(*k, "DO_SPRZEDAZY");
    klik(*k, "DO_SPRZEDAZY");
    EXPECT_FALSE(widoczny(*k, "lcgCeny"));
    EXPECT_TRUE(wlaczony(*k, "MARZA_MINIMALNA"));
    prawa(kPrawaKarty);

    // Part mode hides "Ceny" until a section-2 click.
    TAppMapa czesc{{QStringLiteral("CZESC"), QStringLiteral("1")}};
    auto kc = karta(h, &czesc);
    EXPECT_FALSE(widoczny(*kc, "lcgCeny"));
    EXPECT_FALSE(wlaczony(*kc, "FK_MGZ"));
    klik(*kc, "KONTROLA_JAKOSCI_PRODUKCJA");
    EXPECT_TRUE(widoczny(*kc, "lcgCeny"));

    // The settings: no auxiliary units tab and its list never made; "Handlowy" hidden but saved.
    AppData->Ustawienia()[QStringLiteral("PRD_POMOCNICZE_JM")] = QStringLiteral("0");
    AppData->Ustawienia()[QStringLiteral("PRD_CALY_ASORTYMENT_NA_SPRZEDAZ")] = QStringLiteral("1");
    auto ku = karta(h);
    EXPECT_FALSE(widoczny(*ku, "lciJm"));
    EXPECT_EQ(ku->Zakladki->Lista(6), nullptr);
    EXPECT_FALSE(widoczny(*ku, "lciDo_Sprzedazy"));
    TAppMapa m;
    ku->WczytajWartosci(&m);
    // The hidden box still takes part in the save, and with this setting the product is saved as
    // being for sale.
    EXPECT_EQ(m[QStringLiteral("DO_SPRZEDAZY")], QStringLiteral("1"));

    komunikaty.clear();
    ku->ControlsDep(4);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Próba wywołania nieistniejącej sekcji 4!"));
}

TEST_F(Karta, ZapisNatychmiastowy)
{
    // The cast fixes two decimals, so the result can be compared as text: a margin of 12.5 and
    // rate 2 read "12.50|2". The %1 is filled in for each product at the point of use.
    const QString odczyt = QStringLiteral("SELECT CAST(MARZA_MINIMALNA AS NUMERIC(18,2)) || '|' || FK_SVT_SPRZEDAZ "
                                          "FROM PRODUKTY WHERE ID = %1");
    const auto historia = [](int p) {
        return ile(
            QStringLiteral("SELECT COUNT(*) FROM HISTORIA WHERE ID_REKORDU = %1 AND MI = %2").arg(p).arg(kKarta));
    };
    // The edit opener alone: the columns stay written after "Anuluj", with a history row.
    const int sam = towar(QStringLiteral("NATYCHMIAST"));
    // Writing the product may already have left history rows, so only the growth is checked: one
    // row for the one write, although two columns change.
    const int przed = historia(sam);
    {
        // The block destroys the card without Zatwierdz, which leaves the product as a cancelled
        // card would. Only what section 5 wrote on its own can be in the table afterwards.
        auto k = karta(sam);
        liczba(*k, "MARZA_MINIMALNA", 12.5);
        k->Lista(QStringLiteral("FK_SVT_SPRZEDAZ"))->ChangeId(2);
        k->ControlsDep(5);
    }
    EXPECT_EQ(wartosc(odczyt.arg(sam)), QStringLiteral("12.50|2"));
    EXPECT_EQ(historia(sam), przed + 1);

    // Through LogPrd::Edytuj: "Anuluj" rolls it back with the rest.
    const int wLogice = towar(QStringLiteral("W-TRANSAKCJI"));
    // This opener makes the same immediate save and then returns 0, as a cancelled form does. The
    // difference lies in the caller: LogPrd::Edytuj runs the opener inside its transaction and
    // rolls it back, so the stored margin 0.00 and rate 1 return.
    AppIF->Edits.InsOvr(
        kKarta, [this](int indeks, bool edycja, const QString &id, TAppMapa *params, TAppMapa *w, QWidget *owner) {
            auto k = std::make_unique<TfrPrdEdc>(indeks, edycja, id, w, params, owner);
            k->Inicjalizuj();
            k->AfterCreate();
            k->BeforeShow();
            liczba(*k, "MARZA_MINIMALNA", 9);
            k->ZapiszZmiany();
            return 0;
        });
    TAppMapa params;
    prd().Edytuj(wLogice, &params, nullptr, nullptr);
    EXPECT_EQ(wartosc(odczyt.arg(wLogice)), QStringLiteral("0.00|1"));

    // A new product: nothing written.
    const int ileProduktow = ile(QStringLiteral("SELECT COUNT(*) FROM PRODUKTY"));
    auto nowa = karta(0);
    liczba(*nowa, "MARZA_MINIMALNA", 3);
    nowa->ZapiszZmiany();
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM PRODUKTY")), ileProduktow);
}

TEST_F(Karta, PrzeliczCenIGrupaProdukcyjna)
{
    // A base price of 10 and a correction of 30 make the results easy to follow: the basic list
    // must come to 13.00.
    const int p = towar(QStringLiteral("PRZELICZ"), QStringLiteral("BAZOWA_CENA_ZAKUPU, FK_SVT_SPRZEDAZ"),
                        QStringLiteral("10, 1"));
    const int lista = nowyKlucz("G_CNN_ID");
    // The second price list is in another currency and holds gross prices, so the recalculation
    // also has to use the exchange rate inserted next.
    wykonaj(QStringLiteral("INSERT INTO CENNIKI (ID, KOD, FK_WLT, BRUTTO) VALUES (%1, 'KARTA-EUR', 2, 1)").arg(lista));
    wykonaj(QStringLiteral("INSERT INTO KURSY_WALUT (ID, FK_WLT, DATA, KURS, FK_TKR) VALUES (%1, 2, '2025-03-01', "
                           "4.3215, 1)")
                .arg(nowyKlucz("G_KWL_ID")));
    // The statement works whether or not the product already has a price row in the list: MATCHING
    // finds the row by list and product and updates it, or else inserts a new one.
    for (const int cnn : {1, lista})
        wykonaj(QStringLiteral(
                    "UPDATE OR INSERT INTO CENY (ID, FK_CNN, FK_PRD, KOREKTA, ZAOKRAGLENIE) VALUES (%1, %2, %3, 30, "
                    "0.01) MATCHING (FK_CNN, FK_PRD)")
                    .arg(nowyKlucz("G_CEN_ID"))
                    .arg(cnn)
                    .arg(p));
    const QString ceny = QStringLiteral("SELECT LIST(C, ';') FROM (SELECT CAST(CENA_WALUTA AS NUMERIC(18,2)) || '/' "
                                        "|| CAST(CENA_PLN AS NUMERIC(18,2)) || '/' || CAST(MARZA_BIEZACA AS "
                                        "NUMERIC(18,2)) AS C FROM V_CENY WHERE FK_PRD = %1 AND FK_CNN IN (1, %2) "
                                        "ORDER BY FK_CNN)")
                             .arg(p)
                             .arg(lista);
    auto k = karta(p);
    EXPECT_TRUE(widoczny(*k, "lciObliczCeny"));
    // Declining the question must leave the prices alone. They read 0.00 with a margin of -100.00,
    // because a price of 0 against a base of 10 loses all of it.
    komunikaty.answer(vyn::rtl::MessageAnswer::No);
    k->btObliczCenyClick();
    EXPECT_EQ(komunikaty.lastText(), TfrPrdEdc::PytanieOPrzeliczenie);
    EXPECT_EQ(wartosc(ceny), QStringLiteral("0.00/0.00/-100.00;0.00/0.00/-100.00"));
    komunikaty.expect(TfrPrdEdc::PytanieOPrzeliczenie, vyn::rtl::MessageAnswer::Yes);
    k->btObliczCenyClick();
    // Basic list: 10 raised by 30% is 13.00, margin 30.00. In the currency list the price is
    // rounded to 0.01, here 3.70, and the amount worked out from it comes to 13.01. The margin
    // follows that amount: (13.01 - 10) / 10 = 30.10%.
    EXPECT_EQ(wartosc(ceny), QStringLiteral("13.00/13.00/30.00;3.70/13.01/30.10"));
    prawa(kWszystkiePrawa);
    EXPECT_FALSE(widoczny(*karta(p), "lciObliczCeny"));
    prawa(kPrawaKarty);

    // The production group: its choose button only when the category may change; a chosen
    // category then rebuilds the price-group source and disables it.
    const int kpr = nowyKlucz("G_KPR_ID");
    wykonaj(QStringLiteral("INSERT INTO KATEGORIE_PRODUKTOW (ID, SYMBOL) VALUES (%1, 'K-KARTA')").arg(kpr));
    // The category window is replaced by a function that returns the new category at once when
    // asked to choose, and -1 otherwise. It is registered globally, so the test removes it at the
    // end.
    AppIF->ListWindows.InsOvr(IDX("MI_KPR"),
                              [kpr](bool wybierz, int, int, TAppMapa *, QWidget *) { return wybierz ? kpr : -1; });
    // isHidden tells whether the button itself was hidden. isVisible would be of no use, as it is
    // false for everything on a card that has not been shown.
    const auto przycisk = [](const TfrPrdEdc &karta) {
        return !karta.Kontrolka(QStringLiteral("FK_KPR"))->findChildren<QToolButton *>().first()->isHidden();
    };
    auto wolny = karta(p);
    EXPECT_TRUE(przycisk(*wolny));
    wolny->edFk_KprPropertiesButtonClick(0);
    EXPECT_EQ(wolny->Wybor(QStringLiteral("FK_KPR"))->GetId(), kpr);
    EXPECT_FALSE(wlaczony(*wolny, "FK_GCNAS"));

    // A stock of 3 fixes the product's category. The card has to be built after this row, since
    // the button's state is decided while the card is set up.
    wykonaj(QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC) VALUES (%1, %2, 1, 3)")
                .arg(nowyKlucz("G_STN_ID"))
                .arg(p));
    auto zajety = karta(p);
    EXPECT_FALSE(przycisk(*zajety));
    const int przed = zajety->Wybor(QStringLiteral("FK_KPR"))->GetId();
    // The handler is called although its button is hidden. It must refuse by itself: the category
    // stays the same, and so the price group stays enabled.
    zajety->edFk_KprPropertiesButtonClick(0);
    EXPECT_EQ(zajety->Wybor(QStringLiteral("FK_KPR"))->GetId(), przed);
    EXPECT_TRUE(wlaczony(*zajety, "FK_GCNAS"));
    AppIF->ListWindows.Del(IDX("MI_KPR"));
}

TEST_F(Karta, ListyZaleznychZakladek)
{
    // Recording creators: each list's identifiers and parameters; no frame made.
    struct Utworzenie
    {
        // The first number is the one the creator was registered under; the other two are the
        // logic and view indices the card passed to it. Keeping them apart is what lets the check
        // on MI_M2P below tell them from each other.
        int glowny, logika, widok;
        TAppMapa params;
    };
    std::vector<Utworzenie> utworzone;
    const int numery[] = {IDX("MI_CEN"),    IDX("MI_PLK"), IDX("MI_KNT2PRD"), IDX("MI_RCP"), IDX("MI_CEW"),
                          IDX("MI_M2PMSZ"), IDX("MI_PDZ"), IDX("MI_PODPRD"),  IDX("MI_ZMN"), IDX("MI_PPC")};
    // Each creator records its call and returns no frame, so the card must cope with a tab that
    // has no list. The lambdas hold a reference to a local vector and must be removed before the
    // test returns.
    for (const int n : numery)
        AppIF->ListFrames.InsOvr(n, [n, &utworzone](int l, int s, TAppMapa *params, QWidget *) -> TvynFrame * {
            utworzone.push_back({n, l, s, params ? *params : TAppMapa()});
            return nullptr;
        });
    const int p = towar(QStringLiteral("LISTY"), QStringLiteral("PRODUKT_KONCOWY, PRODUKT_DEFINIOWALNY_SZABLON"),
                        QStringLiteral("1, 1"));
    TAppMapa czesc{{QStringLiteral("CZESC"), QStringLiteral("1")}};
    auto k = karta(p, &czesc);
    EXPECT_TRUE(utworzone.empty());   // each list waits for its tab
    // Asking for a page's list is what creates it, so this loop stands for the user visiting every
    // tab. The production page has tabs of its own, which the loop does not reach and which are
    // asked for separately.
    for (int i = 0; i < k->Zakladki->PageControl->count(); ++i)
        k->Zakladki->Lista(i);
    k->ZakladkiProdukcji()->Lista(0);
    const QString pk = QString::number(p);
    // The product's key and the transaction flag are common to all lists, so they are added here
    // and the table below names only what is special to each list.
    const auto z = [&](std::initializer_list<std::pair<const char *, QString>> l) {
        TAppMapa m{{QStringLiteral("_@FK_VALUE"), pk}, {QStringLiteral("_@TRANSACTION"), QStringLiteral("1")}};
        for (const auto &[klucz, v] : l)
            m[QLatin1String(klucz)] = v;
        return m;
    };
    // CZESC was passed to the card as a parameter, yet it is expected at the MI_PLK list alone.
    // The maps are compared whole, so a parameter passed on by mistake to another list fails the
    // test as well.
    const std::map<int, TAppMapa> oczekiwane = {
        {IDX("MI_CEN"), z({{"_@FK_FIELD", "FK_PRD"}})},
        {IDX("MI_PLK"),
         z({{"_@FK_FIELD", "FK_PLK_PRD"},
            {"_@TITLE", " · LOKALIZACJE · "},
            {"CZESC", "1"},
            {"_@DONT_SAVE_FILTERS", "1"}})},
        {IDX("MI_KNT2PRD"), z({{"_@FK_FIELD", "FK_PRD"}, {"_@HIDE_TITLE", "1"}})},
        {IDX("MI_RCP"),
         z({{"_@FK_FIELD", "FK_PRD"}, {"BRAK_TRANSAKCJI", "1"}, {"_@EDYCJA_ASORTYMENTU", "1"}, {"_@HIDE_TITLE", "1"}})},
        {IDX("MI_CEW"),
         z({{"_@FK_FIELD", "FK_CEW_PRD"},
            {"BRAK_TRANSAKCJI", "1"},
            {"_@EDYCJA_ASORTYMENTU", "1"},
            {"CZY_PRODUKT", "1"}})},
        {IDX("MI_M2PMSZ"), z({{"_@FK_FIELD", "FK_M2P_PRD"}, {"_@HIDE_TITLE", "1"}})},
        {IDX("MI_PDZ"), z({{"_@FK_FIELD", "FK_PDZ_PRD"}, {"_@TITLE", " · CZYNNOŚCI · "}})},
        {IDX("MI_PODPRD"), z({{"_@FK_FIELD", "FK_POD_PRD"}, {"_@HIDE_TITLE", "1"}})},
        {IDX("MI_PPC"), z({{"_@FK_FIELD", "FK_PRD"}, {"_@TITLE", " · KODY PACZEK · "}})},
    };
    for (const auto &[n, parametry] : oczekiwane) {
        const auto u =
            std::find_if(utworzone.begin(), utworzone.end(), [n = n](const Utworzenie &x) { return x.glowny == n; });
        ASSERT_NE(u, utworzone.end()) << n;
        TAppMapa bez = u->params;
        // The main index is left out of the comparison; the remaining keys must match exactly.
        bez.erase(QStringLiteral("_@MAIN_INDEX"));
        EXPECT_EQ(bez, parametry) << n;
    }
    const auto m2p = std::find_if(utworzone.begin(), utworzone.end(),
                                  [](const Utworzenie &x) { return x.glowny == IDX("MI_M2PMSZ"); });
    // The iterator is used without a check of its own, because the loop above has already stopped
    // the test if MI_M2PMSZ was not created. This list is the one whose logic and view indices
    // differ.
    EXPECT_EQ(m2p->logika, IDX("MI_M2P"));
    EXPECT_EQ(m2p->widok, IDX("MI_M2PMSZ"));
    EXPECT_EQ(std::count_if(utworzone.begin(), utworzone.end(),
                            [](const Utworzenie &x) { return x.glowny == IDX("MI_ZMN"); }),
              0);   // not a raw material
    for (const int n : numery)
        AppIF->ListFrames.Del(n);
}

// The VAT-rate dictionary's logic as the dictionary plug-in publishes it (not linked here): its
// variant hook offers the export rates only; the calls are counted.
class LogStawek : public TLog
{
public:
    // The method is tied to the variant operation in the constructor, so whoever calls that
    // operation on the registered logic arrives at Warianty without knowing this class.
    LogStawek() : TLog(IDX("MI_SVT")) { UstawOperacje(iWARIANTY, &LogStawek::Warianty); }
    int wywolania = 0;

private:
    int Warianty(TAppMapa *params, QWidget *, int id, TAppMapa *wynik)
    {
        // One call is expected for each VAT combo, so the counter shows that both combos ask for
        // themselves and that neither asks twice.
        ++wywolania;
        EXPECT_TRUE(params && params->empty());
        EXPECT_EQ(id, 0);
        (*wynik)[QStringLiteral("WHERE")] = QStringLiteral(" WHERE EXPORT = 1");
        return 1;
    }
};

QStringList pozycje(const QWidget *kontrolka)
{
    // The control must be a ComboBoxEdit with a QComboBox inside; the first cast is not checked.
    // The texts come back in the order the combo lists them.
    const auto *combo = qobject_cast<const QComboBox *>(static_cast<const w::ComboBoxEdit *>(kontrolka)->inputWidget());
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

// Both VAT combos of the card and of the multi-record form list the rates the hook admits, by
// value descending; without the dictionary's logic every rate.
TEST_F(Karta, StawkiVatWedlugWariantow)
{
    // The stored rates 6 and 4 are ones the hook admits, so the filtered combos must still show
    // them as selected.
    const int p =
        towar(QStringLiteral("VAT-FILTR"), QStringLiteral("FK_SVT_SPRZEDAZ, FK_SVT_ZAKUP"), QStringLiteral("6, 4"));
    const QStringList wszystkie{QStringLiteral("23%"), QStringLiteral("8%"),  QStringLiteral("5%"),
                                QStringLiteral("0%"),  QStringLiteral("zw."), QStringLiteral("np.")};
    // Both sides are sorted before they are compared, so these checks are about which rates are
    // listed and not about their order.
    const auto bezKolejnosci = [](QStringList l) {
        std::sort(l.begin(), l.end());
        return l;
    };
    {
        // This card is made before the dictionary's logic is registered and is destroyed with the
        // block, so it shows what the combos list without a hook.
        auto k = karta(p);
        for (const char *kolumna : {"FK_SVT_SPRZEDAZ", "FK_SVT_ZAKUP"})
            EXPECT_EQ(bezKolejnosci(pozycje(k->Kontrolka(QLatin1String(kolumna)))), bezKolejnosci(wszystkie))
                << kolumna;
    }
    LogStawek stawki;
    // The test puts its own logic under this number and removes it at the end. Had another one
    // been registered there, it would be lost, so the test stops first.
    ASSERT_FALSE(AppIF->Logs.Exs(IDX("MI_SVT")));
    AppIF->Logs.InsOvr(IDX("MI_SVT"), &stawki);
    auto k = karta(p);
    for (const char *kolumna : {"FK_SVT_SPRZEDAZ", "FK_SVT_ZAKUP"}) {
        const QStringList lista = pozycje(k->Kontrolka(QLatin1String(kolumna)));
        ASSERT_EQ(lista.size(), 2) << kolumna;
        EXPECT_EQ(bezKolejnosci(lista), (QStringList{QStringLiteral("0%"), QStringLiteral("np.")})) << kolumna;
    }
    EXPECT_EQ(k->Lista(QStringLiteral("FK_SVT_SPRZEDAZ"))->GetId(), 6);
    EXPECT_EQ(k->Lista(QStringLiteral("FK_SVT_ZAKUP"))->GetId(), 4);
    // The card asked twice, once for each combo; the multi-record form below adds two more calls,
    // which makes four.
    EXPECT_EQ(stawki.wywolania, 2);

    // The multi-record form gets its products through this list and not through the ID, which
    // stays "0".
    TAppMapa wiele{{QStringLiteral("_@PK_LIST"), QString::number(p)}};
    TfrPrdEdc_ f(IDX("MI_PRD_"), true, QStringLiteral("0"), nullptr, &wiele, nullptr);
    f.Inicjalizuj();
    f.AfterCreate();
    for (const char *kolumna : {"FK_SVT_SPRZEDAZ", "FK_SVT_ZAKUP"})
        EXPECT_EQ(
            pozycje(f.findChild<w::ComboBoxEdit *>(QStringLiteral("cbFk_Svt_")
                                                   + (qstrcmp(kolumna, "FK_SVT_ZAKUP") == 0 ? u"Zakup" : u"Sprzedaz")))
                .size(),
            2)
            << kolumna;
    EXPECT_EQ(stawki.wywolania, 4);

    // The pictures are taken only when the variable names a folder. An ordinary run skips this
    // block and shows no window.
    const QString zrzuty = qEnvironmentVariable("TARVO_ZRZUTY");
    if (!zrzuty.isEmpty()) {
        k->show();
        k->findChild<QTabWidget *>()->setCurrentIndex(1);
        auto *combo = qobject_cast<QComboBox *>(
            static_cast<w::ComboBoxEdit *>(k->Kontrolka(QStringLiteral("FK_SVT_SPRZEDAZ")))->inputWidget());
        combo->showPopup();
        QCoreApplication::processEvents();
        EXPECT_TRUE(k->grab().save(zrzuty + QStringLiteral("/karta_stawki_vat.png")));
        EXPECT_TRUE(combo->view()->window()->grab().save(zrzuty + QStringLiteral("/karta_stawki_vat_lista.png")));
        combo->hidePopup();
    }
    // The registered logic is a local object of this test, so its pointer has to leave the
    // registry before the object is destroyed.
    AppIF->Logs.Del(IDX("MI_SVT"));
}

// Leaving the sale VAT combo or the price-group combo saves the margin and the sale rate at once,
// as leaving the margin does; the list opening on the combo saves nothing.
TEST_F(Karta, OpuszczenieListWyboru)
{
    const QString odczyt = QStringLiteral("SELECT CAST(MARZA_MINIMALNA AS NUMERIC(18,2)) || '|' || FK_SVT_SPRZEDAZ "
                                          "FROM PRODUKTY WHERE ID = %1");
    // The second column is the combo being left and the number is the sale rate chosen beforehand.
    // In the second pair the focus leaves the price group, yet it is the sale rate 2 that must be
    // saved.
    const std::pair<const char *, int> przypadki[] = {{"FK_SVT_SPRZEDAZ", 3}, {"FK_GCNAS", 2}};
    int n = 0;
    for (const auto &[kolumna, stawka] : przypadki) {
        SCOPED_TRACE(kolumna);
        const int p =
            towar(QStringLiteral("OPUSC-%1").arg(++n), QStringLiteral("RD_GRUPY_CENOWE"), QStringLiteral("1"));
        auto k = karta(p);
        liczba(*k, "MARZA_MINIMALNA", 4.25);
        k->Lista(QStringLiteral("FK_SVT_SPRZEDAZ"))->ChangeId(stawka);
        QWidget *wejscie = static_cast<w::ComboBoxEdit *>(k->Kontrolka(QLatin1String(kolumna)))->inputWidget();
        // Opening a combo's list also takes the focus away from it, and only the reason tells this
        // apart from really leaving. sendEvent delivers the event at once, so the read that
        // follows already sees the outcome: still the stored 0.00 and rate 1.
        QFocusEvent doListy(QEvent::FocusOut, Qt::PopupFocusReason);
        QCoreApplication::sendEvent(wejscie, &doListy);
        EXPECT_EQ(wartosc(odczyt.arg(p)), QStringLiteral("0.00|1"));
        // The same event with the Tab reason counts as leaving, and the margin and the rate are
        // written together without any confirmation of the card.
        QFocusEvent wyjscie(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(wejscie, &wyjscie);
        EXPECT_EQ(wartosc(odczyt.arg(p)), QStringLiteral("4.25|%1").arg(stawka));
    }
}

// Rows a tab writes while a product is added live in the add's transaction: the tab's list reads
// them there, a confirmed card commits them with the product, a cancelled one rolls both back.
TEST_F(Karta, WierszeZakladkiZDodawanymProduktem)
{
    AppIF->ListFrames.InsOvr(IDX("MI_PRD2JM"), &UtworzRamke<TxfmListaZalezna>);
    const int jm = AppLog::System(QStringLiteral("JM_PODSTAWOWA"));
    for (const bool zatwierdz : {true, false}) {
        SCOPED_TRACE(zatwierdz ? "confirmed" : "cancelled");
        const QString kod = zatwierdz ? QStringLiteral("TAB-TAK") : QStringLiteral("TAB-NIE");
        // Adding a product begins with the wizard, which is scripted here to finish with the given
        // code. The card then opens on the product that the wizard created.
        formularze().skrypty[IDX("MI_PRDNW")] = kreator(kod);
        int produkt = 0;
        int wierszeListy = -1;
        // The opener notes what it sees in locals outside it, since the product's ID is needed
        // after the card has gone, and for a cancelled card Dodaj does not return it. It is
        // registered anew for each of the two rounds.
        AppIF->Edits.InsOvr(
            kKarta, [&](int indeks, bool edycja, const QString &id, TAppMapa *params, TAppMapa *w, QWidget *owner) {
                auto k = std::make_unique<TfrPrdEdc>(indeks, edycja, id, w, params, owner);
                k->Inicjalizuj();
                k->AfterCreate();
                k->BeforeShow();
                produkt = id.toInt();
                auto *strona = k->findChild<QWidget *>(QStringLiteral("lciJm"));
                // The page is looked up by its widget and not by a fixed number, so the test does
                // not depend on the order of the tabs.
                const int indeksStrony = k->findChild<QTabWidget *>()->indexOf(strona);
                TxfmListaZalezna *lista = k->Zakladki->Lista(indeksStrony);
                EXPECT_NE(lista, nullptr);
                // The converter 12 marks this row, so the final count can leave out the base
                // unit's row, which the product brings by itself.
                TvynRecord wiersz{{QStringLiteral("ID"), QString::number(nowyKlucz("G_PRD2JM_ID"))},
                                  {QStringLiteral("FK_JM"), QString::number(jm)},
                                  {QStringLiteral("FK_PRD"), id},
                                  {QStringLiteral("PRZELICZNIK_LICZNIK"), QStringLiteral("12")}};
                QString pole;
                EXPECT_GT(AppIF->Tables.Val(IDX("MI_PRD2JM"))->Insert(&wiersz, pole, false, false), 0);
                // The list was created before the insert, so it has to be read again. Finding the
                // row proves that it reads inside the add's own transaction.
                k->Zakladki->Odswiez(indeksStrony);
                if (lista)
                    wierszeListy = lista->tvMain->rowCount();
                // not yet visible to another connection
                EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM PRD_2_JM WHERE FK_PRD = %1").arg(id)), 0);
                return zatwierdz ? k->Zatwierdz() : 0;
            });
        TAppMapa params;
        const int wynik = prd().Dodaj(&params, nullptr, nullptr);
        ASSERT_GT(produkt, 0);
        EXPECT_EQ(wierszeListy, 2) << "the base unit's row the product brings and the tab's row";
        // Confirmed or cancelled, the product and its unit row must share one fate: both are in
        // the table, or neither is.
        EXPECT_EQ(wynik > 0, zatwierdz);
        EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM PRODUKTY WHERE ID = %1").arg(produkt)), zatwierdz ? 1 : 0);
        EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM PRD_2_JM WHERE FK_PRD = %1 AND PRZELICZNIK_LICZNIK = 12")
                          .arg(produkt)),
                  zatwierdz ? 1 : 0);
    }
    AppIF->ListFrames.Del(IDX("MI_PRD2JM"));
}

// "Przelicz ceny" refreshes the prices tab: the list there (the framework's dependent list, as no
// plug-in makes the sale-price list yet) shows the recomputed price.
TEST_F(Karta, PrzeliczenieOdswiezaZakladkeCen)
{
    // Provides a list for the prices tab of this test; the number is taken out of the registry
    // again at the end.
    const vyn::test::ZaleznaZastepcza ceny(IDX("MI_CEN"));
    const int p = towar(QStringLiteral("ODSWIEZ-CENY"), QStringLiteral("BAZOWA_CENA_ZAKUPU, FK_SVT_SPRZEDAZ"),
                        QStringLiteral("20, 1"));
    // A base price of 20 with a correction of 50 must give 20 × 1.5 = 30.00, rounded to 0.01.
    wykonaj(QStringLiteral(
                "UPDATE OR INSERT INTO CENY (ID, FK_CNN, FK_PRD, KOREKTA, ZAOKRAGLENIE) VALUES (%1, 1, %2, 50, 0.01)"
                " MATCHING (FK_CNN, FK_PRD)")
                .arg(nowyKlucz("G_CEN_ID"))
                .arg(p));
    auto k = karta(p);
    auto *strona = k->findChild<QWidget *>(QStringLiteral("lcgCeny"));
    TxfmListaZalezna *lista = k->Zakladki->Lista(k->findChild<QTabWidget *>()->indexOf(strona));
    ASSERT_NE(lista, nullptr);
    // The basic list's row among the product's rows of every list.
    const auto cena = [&] {
        const int kolumna = lista->tvMain->columnIndex(QStringLiteral("CENA_WALUTA"));
        const int cennik = lista->tvMain->columnIndex(QStringLiteral("FK_CNN"));
        for (int r = 0; r < lista->tvMain->rowCount(); ++r)
            if (lista->tvMain->value(r, cennik).toInt() == 1)
                return lista->tvMain->value(r, kolumna).toDouble();
        return -1.0;
    };
    // Reading the old price first proves that the list was loaded before the recalculation, so the
    // 30 afterwards can only come from a refresh.
    EXPECT_DOUBLE_EQ(cena(), 0.0);
    komunikaty.expect(TfrPrdEdc::PytanieOPrzeliczenie, vyn::rtl::MessageAnswer::Yes);
    k->btObliczCenyClick();
    EXPECT_DOUBLE_EQ(cena(), 30.0);
    AppIF->ListFrames.Del(IDX("MI_CEN"));
}

}   // namespace

namespace {

// With TARVO_ZRZUTY naming a folder: the card of a product, a service and a raw material as PNGs.
TEST_F(Karta, DISABLED_Zrzuty)
{
    // The DISABLED_ prefix keeps the test out of ordinary runs; Google Test runs it only when
    // disabled tests are asked for. It then insists on a folder, so a missing variable fails at
    // once and no product is created.
    const QString folder = qEnvironmentVariable("TARVO_ZRZUTY");
    ASSERT_FALSE(folder.isEmpty()) << "TARVO_ZRZUTY names no folder";
    const std::pair<const char *, int> karty[] = {
        {"karta_produkt",
         towar(QStringLiteral("ZRZUT-PRODUKT"), QStringLiteral("PRODUKT_KONCOWY, PRODUKT_DEFINIOWALNY_SZABLON, NAZWA"),
               QStringLiteral("1, 1, 'Stół dębowy'"))},
        {"karta_usluga",
         towar(QStringLiteral("ZRZUT-USLUGA"), QStringLiteral("USLUGA, NAZWA"), QStringLiteral("1, 'Montaż'"))},
        {"karta_surowiec",
         towar(QStringLiteral("ZRZUT-SUROWIEC"), QStringLiteral("KONTROLUJ_STAN, NAZWA"),
               QStringLiteral("1, 'Deska dębowa'"))},
    };
    for (const auto &[plik, id] : karty) {
        auto k = karta(id);
        // The card is shown and its events are processed before the picture is taken, so that the
        // layout is finished. The second picture needs the same again, because the change of page
        // is laid out only then.
        k->show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(k->grab().save(folder + u'/' + QLatin1String(plik) + QStringLiteral(".png")));
        k->findChild<QTabWidget *>()->setCurrentIndex(1);
        QCoreApplication::processEvents();
        EXPECT_TRUE(k->grab().save(folder + u'/' + QLatin1String(plik) + QStringLiteral("_handlowe.png")));
    }
}

}   // namespace
