// SPDX-License-Identifier: GPL-3.0-or-later
// The multi-record product edit on the test program's database: only the fields whose change box
// is ticked are written to every selected product, the reservation's dependent boxes, the locks of
// the hints, the cleared quality-control group and the banner; widgets offscreen.

#include "CatTestSupport.h"
#include "EditorTypes.h"
#include "uvynDbControls2.h"
#include "ufrPrdWieleEdc.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <memory>

using namespace cat_test;
namespace w = vyn::widgets;

namespace {

// forma() makes new products on each call and keeps their keys in m_lista, which wiersze() reads.
// So forma() has to run before wiersze(), and a second call moves wiersze() on to the new
// products. The form gets a pointer to m_params, which is a member so that it outlives the call; a
// second forma() refills the same map, so an earlier form is not used after it.
class Wiele : public Katalog
{
protected:
    // This hides the static method of the base class, so that one has to be called by name. It
    // comes first because the steps after it already read the database.
    static void SetUpTestSuite()
    {
        Katalog::SetUpTestSuite();
        staleFormularzy();
        AppData->Systemowe()[QStringLiteral("SVT_PODSTAWOWA")] =
            wartosc(QStringLiteral("SELECT SVT_PODSTAWOWA FROM STALE_SYSTEMOWE WHERE ID = 1"));
    }
    // Three products with a quality-control group; the form over them with the hints.
    std::unique_ptr<TfrPrdEdc_> forma(const TAppMapa &wskazowki = {})
    {
        m_lista.clear();
        const int wkg = nowyKlucz("G_WKG_ID");
        wykonaj(QStringLiteral("INSERT INTO WYNIKI_KONTROLI_GRUPY (ID, KOD) VALUES (%1, 'WKG-%1')").arg(wkg));
        for (int i = 0; i < 3; ++i) {
            // The stored values differ from what a save writes: the country is DE while the form
            // offers PL, and UZT_ID is 0 while a save sets 1. Each name is different too, so a
            // name written to all three would show up in wiersze().
            const int p = produkt(QStringLiteral("WIELE-%1").arg(nowyKlucz("G_PRD_ID")),
                                  QStringLiteral("KRAJ_POCHODZENIA, NAZWA, FK_WKG, UZT_ID"),
                                  QStringLiteral("'DE', 'nazwa %1', %2, 0").arg(i).arg(wkg));
            m_lista << QString::number(p);
        }
        // The selection as the form reads it: a flag, the count and the keys joined by commas,
        // such as "101,102,103". The count is a fixed text and must agree with the loop above.
        m_params = {{QStringLiteral("_@MULTISELECT"), QStringLiteral("1")},
                    {QStringLiteral("_@ITEMS_COUNT"), QStringLiteral("3")},
                    {QStringLiteral("_@PK_LIST"), m_lista.join(u',')}};
        // The hints go in last, so a hint with the same key replaces the value set above.
        for (const auto &[k, v] : wskazowki)
            m_params[k] = v;
        auto f = std::make_unique<TfrPrdEdc_>(IDX("MI_PRD"), true, QStringLiteral("0"), nullptr, &m_params, nullptr);
        // The form is set up by these three calls, in this order, without being shown.
        f->Inicjalizuj();
        f->AfterCreate();
        f->BeforeShow();
        return f;
    }
    // The selected products' whole rows, one line each.
    QString wiersze(const char *bez = "")
    {
        QStringList kolumny;
        const QStringList wszystkie = wartosc(QStringLiteral("SELECT LIST(TRIM(RDB$FIELD_NAME), ',') FROM "
                                                             "RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = "
                                                             "'PRODUKTY'"))
                                          .split(u',');
        for (const QString &k : wszystkie)
            if (k != QLatin1String(bez) && k != QLatin1String("UZT_ID"))
                kolumny << QStringLiteral("COALESCE(CAST(\"%1\" AS VARCHAR(1000)), '-')").arg(k);
        return wartosc(QStringLiteral("SELECT LIST(R, ';') FROM (SELECT %1 AS R FROM PRODUKTY WHERE ID IN (%2) ORDER "
                                      "BY ID)")
                           .arg(kolumny.join(QStringLiteral(" || '|' || ")), m_lista.join(u',')));
    }
    // A real click on the first button inside the control, so its signals run. It toggles, and on
    // a disabled button it does nothing.
    static void klik(QWidget *ck) { ck->findChildren<QAbstractButton *>().first()->click(); }
    // Asks whether the control is enabled apart from the state of the form itself; a disabled
    // container between the two still counts.
    static bool wlaczony(const TfrPrdEdc_ &f, QWidget *k) { return k->isEnabledTo(const_cast<TfrPrdEdc_ *>(&f)); }
    // k must be a CheckBoxEdit. The state is worked out by the control's item from its value, so
    // no test depends on which values stand for ticked.
    static bool zaznaczony(QWidget *k)
    {
        auto *ck = qobject_cast<w::CheckBoxEdit *>(k);
        return ck->item()->checkState(ck->value()) == w::CheckState::Checked;
    }
    QStringList m_lista;
    TAppMapa m_params;
};

TEST_F(Wiele, TylkoZaznaczonePolaNaKazdymProdukcie)
{
    auto f = forma();
    EXPECT_EQ(f->Baner(), QStringLiteral("ILOŚĆ ZAZNACZONYCH REKORDÓW: 3"));
    EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · EDYCJA ASORTYMENTU · "));
    // The products hold DE, so PL is the form's own starting value and not one read from the
    // selection.
    EXPECT_EQ(f->Kontrolki->GetValueFromControl(QStringLiteral("KRAJ_POCHODZENIA")), QStringLiteral("PL"));
    const QString przed = wiersze();
    komunikaty.clear();
    // With no change box ticked the save is refused with -107, and the rows are compared to show
    // that nothing was written.
    EXPECT_EQ(f->Zatwierdz(), -107);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Nie wybrano żadnych pól do edycji."));
    EXPECT_EQ(wiersze(), przed);

    klik(f->Zmiana(QStringLiteral("KRAJ_POCHODZENIA")));
    EXPECT_TRUE(wlaczony(*f, f->Kontrolka(QStringLiteral("KRAJ_POCHODZENIA"))));
    EXPECT_FALSE(wlaczony(*f, f->Kontrolka(QStringLiteral("NAZWA"))));
    // Taken before the save and without the country, so the comparison afterwards covers the
    // columns that must not move.
    const QString bezKraju = wiersze("KRAJ_POCHODZENIA");
    EXPECT_GT(f->Zatwierdz(), 0);
    EXPECT_EQ(wiersze("KRAJ_POCHODZENIA"), bezKraju);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT LIST(KRAJ_POCHODZENIA || '/' || UZT_ID) FROM PRODUKTY WHERE ID IN (%1)")
                          .arg(m_lista.join(u','))),
              QStringLiteral("PL/1,PL/1,PL/1"));
}

TEST_F(Wiele, RezerwacjaIBlokady)
{
    auto f = forma();
    auto *rg = qobject_cast<w::RadioGroupEdit *>(f->Kontrolka(QStringLiteral("REZERWACJA_PARTII")));
    // Picks a mode by the position of its button in the group; t runs from 0 to 2.
    const auto tryb = [&](int t) { rg->findChildren<QAbstractButton *>().at(t)->click(); };
    struct Case
    {
        bool zmianaRezerwacji;
        int tryb;
        bool jedna, automat;   // enabled after ticking their change boxes
    };
    // All cases run on one form, so each starts from the state the previous one left. With the
    // reservation's own box unticked both dependants stay off; mode 0 allows neither, mode 1 only
    // TYLKO_1_PARTIA, mode 2 both.
    const Case cases[] = {
        {false, 2, false, false}, {true, 0, false, false}, {true, 1, true, false}, {true, 2, true, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.zmianaRezerwacji << " mode " << c.tryb);
        // A click flips the box, so it is made only when the state differs from the one wanted.
        if (zaznaczony(f->Zmiana(QStringLiteral("REZERWACJA_PARTII"))) != c.zmianaRezerwacji)
            klik(f->Zmiana(QStringLiteral("REZERWACJA_PARTII")));
        if (c.zmianaRezerwacji)
            tryb(c.tryb);
        for (const auto &[kolumna, wynik] :
             {std::pair{"TYLKO_1_PARTIA", c.jedna}, {"REZERWACJA_PARTII_AUTOMAT", c.automat}}) {
            QWidget *zmiana = f->Zmiana(QLatin1String(kolumna));
            // A box still ticked from the previous case is left alone, since another click would
            // clear it.
            if (!zaznaczony(zmiana))
                klik(zmiana);
            EXPECT_EQ(wlaczony(*f, f->Kontrolka(QLatin1String(kolumna))), wynik) << kolumna;
            EXPECT_EQ(zaznaczony(zmiana), wynik) << kolumna;
            // Where the mode does not allow the field, its value must be unticked as well, not
            // just disabled.
            if (!wynik) {
                EXPECT_FALSE(zaznaczony(f->Kontrolka(QLatin1String(kolumna)))) << kolumna;
            }
        }
    }

    // Here the change boxes themselves are disabled, so these three columns cannot be chosen for
    // writing at all.
    auto z = forma({{QStringLiteral("BLOKUJ_KJK"), QStringLiteral("1")},
                    {QStringLiteral("NIEREJESTRUJ_NUMERY_PARTII"), QStringLiteral("1")}});
    for (const char *kolumna : {"KONTROLA_JAKOSCI", "REZERWACJA_PARTII", "PARTIE_MAGAZYNOWE"}) {
        EXPECT_FALSE(wlaczony(*z, z->Zmiana(QLatin1String(kolumna)))) << kolumna;
        EXPECT_FALSE(wlaczony(*z, z->Kontrolka(QLatin1String(kolumna)))) << kolumna;
    }
}

TEST_F(Wiele, WyczyszczonaGrupaKontroliIPustePoleWymagane)
{
    auto f = forma();
    klik(f->Zmiana(QStringLiteral("FK_WKG")));
    // Button 1 empties the group. forma() gave every product a group, so three NULLs afterwards
    // can only come from this save.
    f->edFk_WkgPropertiesButtonClick(1);
    EXPECT_GT(f->Zatwierdz(), 0);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM PRODUKTY WHERE ID IN (%1) AND FK_WKG IS NULL")
                      .arg(m_lista.join(u','))),
              3);

    // A required column ticked and left empty: refused, no product changed.
    auto g = forma();
    const QString przed = wiersze();
    klik(g->Zmiana(QStringLiteral("FK_GPU")));
    g->Wybor(QStringLiteral("FK_GPU"))->SetNullId();
    komunikaty.clear();
    // -102 stands apart from the -107 given when nothing is ticked: here a column was chosen but
    // its value is missing.
    EXPECT_EQ(g->Zatwierdz(), -102);
    EXPECT_EQ(wiersze(), przed);
}

}   // namespace

namespace {

// With TARVO_ZRZUTY naming a folder: the multi-record form as a PNG.
TEST_F(Wiele, DISABLED_Zrzut)
{
    const QString folder = qEnvironmentVariable("TARVO_ZRZUTY");
    ASSERT_FALSE(folder.isEmpty()) << "TARVO_ZRZUTY names no folder";
    auto f = forma();
    klik(f->Zmiana(QStringLiteral("KRAJ_POCHODZENIA")));
    f->show();
    // Lets the pending layout and paint events run before the picture is taken. save() does not
    // create the folder; if it is missing, the result is false and the test fails.
    QCoreApplication::processEvents();
    EXPECT_TRUE(f->grab().save(folder + QStringLiteral("/wiele.png")));
}

}   // namespace
