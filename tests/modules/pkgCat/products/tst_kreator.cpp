// SPDX-License-Identifier: GPL-3.0-or-later
// The new-product wizard on the test program's database: the type buttons and what each switches,
// families and elements with their message and "Dodaj" buttons, the saved values, the spare-part
// mode and the copy of a product; widgets offscreen, the family, element and unit forms scripted.

#include "CatTestSupport.h"
#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uvynDbControls2.h"
#include "uvynRejestracjaModulu.h"
#include "ufrPrdNowyEdc.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

using namespace cat_test;
namespace w = vyn::widgets;

namespace {

// Drives the real wizard form against the database: a test inserts groups, families and products
// with SQL, builds the form through kreator(), clicks its buttons and reads the controls back by
// column name. Saving goes through zapisz(), which confirms the form and reads the stored row, so
// a test can compare what a control shows with what is written. The form works on pointers to the
// fixture's two maps, so rows and rights have to be in place before it is built, and one wizard
// should be finished with before the next is made.
const int kKreatorPrd = IDX("MI_PRD");

class Kreator : public Katalog
{
protected:
    // A static method of this name hides the base one, so the base setup must be called here by
    // hand, and first.
    static void SetUpTestSuite()
    {
        Katalog::SetUpTestSuite();
        staleFormularzy();
    }
    void SetUp() override
    {
        Katalog::SetUp();
        // Set anew before each test, so a narrower set of rights left by one test does not reach
        // the next.
        prawa(kWszystkiePrawa);
    }
    // A production group of products: its families flag, definable flag and full production.
    static int grupa(const QString &kod, int rodziny, int definiowalny = 0, int pelna = 1)
    {
        // The key is drawn first because it goes into the INSERT and is also the return value the
        // tests compare against.
        const int id = nowyKlucz("G_GPR_ID");
        wykonaj(QStringLiteral("INSERT INTO GRUPA_PRODUKTOWA (ID, KOD, PRODUKT, RODZINY, PRODUKT_DEFINIOWALNY, "
                               "PELNA_PRODUKCJA) VALUES (%1, '%2', 1, %3, %4, %5)")
                    .arg(id)
                    .arg(kod)
                    .arg(rodziny)
                    .arg(definiowalny)
                    .arg(pelna));
        return id;
    }
    // Serves tables that have the columns ID, FK_GPR, KOD and NAZWA, here RODZINA and
    // RODZINA_ELEMENTY. The generator must be the one belonging to the table, or the key may clash
    // with existing rows.
    static int wpis(const char *tabela, const char *generator, int gpr, const QString &kod, const QString &nazwa)
    {
        const int id = nowyKlucz(generator);
        // The two-string arg() fills the code and the name in one pass, so a percent sign with a
        // digit inside the code is not taken for the place of the name.
        wykonaj(QStringLiteral("INSERT INTO %1 (ID, FK_GPR, KOD, NAZWA) VALUES (%2, %3, '%4', '%5')")
                    .arg(QLatin1String(tabela))
                    .arg(id)
                    .arg(gpr)
                    .arg(kod, nazwa));
        return id;
    }
    // An id of "0" opens the wizard for a new product, another id makes it a copy of that product.
    // The values given are those a caller would pass in, such as CZESC=1 for the spare-part mode.
    std::unique_ptr<TfrPrdNowyEdc> kreator(const QString &id = QStringLiteral("0"), TAppMapa wartosci = {})
    {
        // Kept in members because the form receives their addresses and the maps must outlive it.
        // Building a second wizard overwrites the map that the first one still points to.
        m_wartosci = std::move(wartosci);
        m_params.clear();
        auto k = std::make_unique<TfrPrdNowyEdc>(kKreatorPrd, false, id, &m_wartosci, &m_params, nullptr);
        // Runs the form's start-up steps in order without showing it, so tests that skip show()
        // still see the state BeforeShow leaves.
        k->Inicjalizuj();
        k->AfterCreate();
        k->BeforeShow();
        return k;
    }
    static bool wlaczony(const TfrPrdNowyEdc &k, const char *nazwa)
    {
        const QWidget *w = k.findChild<QWidget *>(QLatin1String(nazwa));
        // Counts disabled parents up to the form, so a field inside a locked group reads as
        // disabled. A name that matches no widget also gives false, so the names must be the exact
        // object names.
        return w && w->isEnabledTo(const_cast<TfrPrdNowyEdc *>(&k));
    }
    // Gives the value as the control holds it, which may differ from the stored one: for a service
    // KONTROLUJ_STAN reads "1" here while the row gets 0.
    static QString pole(const TfrPrdNowyEdc &k, const char *kolumna)
    {
        return k.Kontrolki->GetValueFromControl(QLatin1String(kolumna));
    }
    // Sets the control directly, without focus or key events. A test that needs the reaction to
    // leaving a field calls its handler itself, as with edKodExit().
    static void wpisz(TfrPrdNowyEdc &k, const char *kolumna, const QString &v)
    {
        k.Kontrolki->SetValueToControl(QLatin1String(kolumna), v);
    }
    static void wybierzGrupe(TfrPrdNowyEdc &k, int gpr)
    {
        auto *combo = k.Kontrolka(QStringLiteral("FK_GPR"))->findChild<QComboBox *>();
        // The search goes by the group's key held as item data and gives -1 for a group not in the
        // list, so the group has to be inserted before the wizard is built.
        const int i = combo->findData(gpr);
        // Changing the index from code does not send activated(), which Qt keeps for a user's
        // choice, hence the signal sent by hand after it.
        combo->setCurrentIndex(i);
        Q_EMIT combo->activated(i);   // as the user's choice
    }
    // Saves through the product logic; the saved row's columns joined by "|".
    QString zapisz(TfrPrdNowyEdc &k, const char *kolumny)
    {
        const int id = k.Zatwierdz();
        // A refusal comes back as text, so the comparison in the test fails with the code in view,
        // for example "refused -103", and no row is looked up.
        if (id <= 0)
            return QStringLiteral("refused %1").arg(id);
        return wartosc(QStringLiteral("SELECT %1 FROM PRODUKTY WHERE ID = %2").arg(QLatin1String(kolumny)).arg(id));
    }
    // Passed to the form by address in kreator(); they are destroyed after the test body's local
    // wizards.
    TAppMapa m_wartosci, m_params;
};

TEST_F(Kreator, BezGrupProduktowProduktNiedostepny)
{
    // The keys of the groups active now are kept, so that the same ones are switched back on later
    // and groups that were already inactive stay so.
    const QString aktywne = wartosc(QStringLiteral("SELECT LIST(ID) FROM GRUPA_PRODUKTOWA WHERE PRODUKT = 1 AND "
                                                   "NIEAKTYWNY = 0"));
    // LIST over no rows gives NULL, read here as empty text, and "IN ()" would be a syntax error.
    if (!aktywne.isEmpty())
        wykonaj(QStringLiteral("UPDATE GRUPA_PRODUKTOWA SET NIEAKTYWNY = 1 WHERE ID IN (%1)").arg(aktywne));
    // The wizard is a temporary and is gone at the end of this statement, before the groups are
    // restored.
    EXPECT_FALSE(kreator()->rbProdukt->isEnabled());
    if (!aktywne.isEmpty())
        wykonaj(QStringLiteral("UPDATE GRUPA_PRODUKTOWA SET NIEAKTYWNY = 0 WHERE ID IN (%1)").arg(aktywne));
    // Ensures a product group exists even on a database that had none, so the second wizard has a
    // reason to enable the button.
    grupa(QStringLiteral("KR-AKTYWNA"), 0);
    auto k = kreator();
    EXPECT_TRUE(k->rbProdukt->isEnabled());
    EXPECT_EQ(k->stxTytul->text(), QStringLiteral(" · KREATOR NOWEGO ASORTYMENTU · "));
}

TEST_F(Kreator, TypyIZapisaneWartosci)
{
    // Without families the product can be saved with no family or element chosen; the definable
    // flag of 1 is there to be found later in the product's own row.
    const int gpr = grupa(QStringLiteral("KR-BEZ-RODZIN"), 0, 1);
    auto u = kreator();
    u->rbUsluga->click();
    EXPECT_FALSE(wlaczony(*u, "cbFk_Kpr"));
    // The category is not just locked but set to the system's "other" one.
    EXPECT_EQ(u->Lista(QStringLiteral("FK_KPR"))->GetId(), AppLog::System(QStringLiteral("KPR_INNE")));
    EXPECT_FALSE(wlaczony(*u, "ckKontroluj_Stan"));
    EXPECT_EQ(pole(*u, "KONTROLUJ_STAN"), QStringLiteral("1"));   // the box shows "ticked" as 1
    for (const char *e : {"lciOpakowanie", "lciCzesc"})
        EXPECT_FALSE(wlaczony(*u, e)) << e;
    EXPECT_EQ(pole(*u, "CZESC"), QStringLiteral("0"));
    EXPECT_TRUE(wlaczony(*u, "cbFk_Jm"));
    wpisz(*u, "KOD", QStringLiteral("KR-USLUGA"));
    // Expected "1|0|group|0|1": a service, stock not kept although the box reads 1, the system's
    // undefined group, no batches, sold by 1. The cast drops the decimal places that would
    // otherwise show in the text.
    EXPECT_EQ(zapisz(*u,
                     "USLUGA || '|' || KONTROLUJ_STAN || '|' || FK_GPR || '|' || PARTIE_MAGAZYNOWE || '|' || "
                     "CAST(SPRZEDAWAC_PO AS INTEGER)"),
              QStringLiteral("1|0|%1|0|1").arg(AppLog::System(QStringLiteral("GPR_ND"))));

    // A product: the category hidden, the group shown; saved in the other category, with batches,
    // the production warehouse and the group's definable flag.
    auto p = kreator();
    p->rbProdukt->click();
    EXPECT_FALSE(p->Widoczny(QStringLiteral("lciFk_Kpr")));
    EXPECT_TRUE(p->Widoczny(QStringLiteral("lciFk_Gpr")));
    wybierzGrupe(*p, gpr);
    wpisz(*p, "KOD", QStringLiteral("KR-PRODUKT"));
    // Longer than the 40 characters of the fiscal name, so the saved row must show 55 for NAZWA
    // and 40 for NAZWA_FISKALNA.
    const QString nazwa = QString(55, u'n');
    wpisz(*p, "NAZWA", nazwa);
    // FK_CGR is empty for this product, and joining a NULL with || makes the whole text NULL;
    // COALESCE turns it into the -1 at the end.
    EXPECT_EQ(zapisz(*p,
                     "FK_KPR || '|' || PARTIE_MAGAZYNOWE || '|' || FK_MGZ || '|' || PRODUKT_DEFINIOWALNY_SZABLON "
                     "|| '|' || FK_GPR || '|' || CHAR_LENGTH(NAZWA) || '|' || CHAR_LENGTH(NAZWA_FISKALNA) || '|' "
                     "|| COALESCE(FK_CGR, -1)"),
              QStringLiteral("%1|1|%2|1|%3|55|40|-1")
                  .arg(AppLog::System(QStringLiteral("KPR_INNE")))
                  .arg(AppLog::System(QStringLiteral("MGZ_PRODUKCYJNY")))
                  .arg(gpr));

    // Raw material: the production group not written; the code copied into an empty name only.
    auto s = kreator();
    // No type button is clicked: raw material is the type the wizard starts with.
    wpisz(*s, "KOD", QStringLiteral("KR-SUROWIEC"));
    s->edKodExit();
    EXPECT_EQ(pole(*s, "NAZWA"), QStringLiteral("KR-SUROWIEC"));
    // The name is filled by now, so leaving the code a second time must not change it.
    wpisz(*s, "KOD", QStringLiteral("KR-SUROWIEC2"));
    s->edKodExit();
    EXPECT_EQ(pole(*s, "NAZWA"), QStringLiteral("KR-SUROWIEC"));
    EXPECT_EQ(zapisz(*s, "FK_GPR || '|' || PARTIE_MAGAZYNOWE || '|' || PRODUKT_KONCOWY"),
              QStringLiteral("%1|0|0").arg(AppLog::System(QStringLiteral("GPR_ND"))));

    komunikaty.clear();
    // The number has no section behind it, and the call must report that in a message.
    s->ControlsDep(4);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Próba wywołania nieistniejącej sekcji 4!"));
}

// A service's code typed, the name typed after it: the name proposed from the code is replaced by
// the typed one, not followed by it, whether the name is reached by the focus moving or by a click
// into it; a second click into the name places the cursor, and the typed text goes in there.
TEST_F(Kreator, NazwaWpisanaPoKodzieZastepujePropozycje)
{
    // The number of clicks picks the way into the name field, and the last member is the name
    // expected in the saved row.
    const struct
    {
        const char *kod;
        int klikniecia;      // 0: the focus moved into the name
        const char *nazwa;   // the name saved
    } przypadki[] = {
        {"KR-USL1", 0, "Usluga montazu"},
        {"KR-USL2", 1, "Usluga montazu"},
        {"KR-USL3", 2, "KR-USL3Usluga montazu"},   // the cursor clicked at the end
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.klikniecia);
        auto k = kreator();
        k->rbUsluga->click();
        // Focus changes and typed keys need a shown, active window, unlike the other tests, which
        // work on a form that is not shown.
        k->show();
        k->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(k.get()));
        // The named editor is a wrapper, while the keys and clicks must go to the line edit inside
        // it. A missing editor or one of another kind gives null, caught by the assertion below.
        const auto linia = [&k](const char *nazwa) {
            auto *e = k->findChild<w::EditorWidget *>(QLatin1String(nazwa));
            return e ? qobject_cast<QLineEdit *>(e->inputWidget()) : nullptr;
        };
        QLineEdit *kod = linia("edKod"), *nazwa = linia("edNazwa");
        ASSERT_TRUE(kod && nazwa);
        kod->setFocus();
        QTest::keyClicks(kod, QLatin1String(c.kod));
        // Leaving the code proposes it as the name.
        if (c.klikniecia == 0)
            nazwa->setFocus();
        // The point lies 4 pixels from the right edge, past these short texts, so a click that
        // places the cursor puts it at the end. The first click also takes the focus from the code
        // field.
        for (int i = 0; i < c.klikniecia; ++i)
            QTest::mouseClick(nazwa, Qt::LeftButton, {}, QPoint(nazwa->width() - 4, nazwa->height() / 2));
        ASSERT_TRUE(nazwa->hasFocus());
        // The proposal must be there before typing starts; otherwise the first two cases would
        // pass without replacing anything.
        EXPECT_EQ(nazwa->text(), QLatin1String(c.kod));
        // With the focus just moved in or after one click the typing replaces "KR-USL1" or
        // "KR-USL2"; after two clicks it is added, giving "KR-USL3Usluga montazu".
        QTest::keyClicks(nazwa, QStringLiteral("Usluga montazu"));
        EXPECT_EQ(zapisz(*k, "KOD || '|' || NAZWA"), QString(QLatin1String(c.kod) + u'|' + QLatin1String(c.nazwa)));
    }
}

TEST_F(Kreator, RodzinyElementyIDodaj)
{
    const int z = grupa(QStringLiteral("KR-RODZINY"), 1);
    // One family and one element are enough for the wizard to select both itself, so code "F E"
    // and name "Fotel Skóra" are formed with nothing picked by hand.
    wpis("RODZINA", "G_RDZ_ID", z, QStringLiteral("F"), QStringLiteral("Fotel"));
    wpis("RODZINA_ELEMENTY", "G_REL_ID", z, QStringLiteral("E"), QStringLiteral("Skóra"));
    auto k = kreator();
    k->rbProdukt->click();
    k->btKod_Nazwa->click();
    wybierzGrupe(*k, z);
    EXPECT_TRUE(k->Widoczny(QStringLiteral("lcgRodzina")));
    EXPECT_EQ(pole(*k, "KOD"), QStringLiteral("F E"));
    EXPECT_EQ(pole(*k, "NAZWA"), QStringLiteral("Fotel Skóra"));
    EXPECT_TRUE(k->btZatwierdz->isEnabled());

    // A group without families: the message once per click, confirm locked until both exist.
    const int pusta = grupa(QStringLiteral("KR-PUSTA"), 1);
    auto p = kreator();
    // The counts below must cover this wizard alone.
    komunikaty.clear();
    p->rbProdukt->click();
    wybierzGrupe(*p, pusta);
    EXPECT_EQ(komunikaty.texts().count(TfrPrdNowyEdc::BrakRodzin), 1);
    EXPECT_FALSE(p->btZatwierdz->isEnabled());
    // Running the section again for the same group must not bring the message back, so the count
    // stays at 1.
    p->ControlsDep(6);
    EXPECT_EQ(komunikaty.texts().count(TfrPrdNowyEdc::BrakRodzin), 1);
    // Stands in for a confirmed add form: checks that the wizard handed over its group, inserts
    // the row and returns the new key. The inner lambda copies what it uses because it runs after
    // this one has returned.
    const auto skrypt = [pusta](const char *tabela, const char *generator, const char *kod) {
        return [=](int, bool, const QString &, TAppMapa *, TAppMapa *wartosci, QWidget *) {
            EXPECT_EQ(AppLog::vynValue(wartosci, QStringLiteral("FK_GPR")), QString::number(pusta));
            return wpis(tabela, generator, pusta, QLatin1String(kod), QLatin1String(kod));
        };
    };
    // Registered in the application's own register, so the scripts stay in force until they are
    // deleted at the end of the test.
    AppIF->Edits.InsOvr(IDX("MI_RDZ"), skrypt("RODZINA", "G_RDZ_ID", "R1"));
    AppIF->Edits.InsOvr(IDX("MI_REL"), skrypt("RODZINA_ELEMENTY", "G_REL_ID", "E1"));
    // A family alone does not unlock confirming; the element added next does.
    p->btRdzDodajClick();
    EXPECT_FALSE(p->btZatwierdz->isEnabled());
    p->btRelDodajClick();
    EXPECT_TRUE(p->btZatwierdz->isEnabled());
    EXPECT_EQ(p->Lista(QStringLiteral("FK_RDZ"))->GetValue(QStringLiteral("KOD")), QStringLiteral("R1"));
    // The scripts carry this test's group key, so they must not be left for later tests.
    AppIF->Edits.Del(IDX("MI_RDZ"));
    AppIF->Edits.Del(IDX("MI_REL"));
}

TEST_F(Kreator, CzescIKopia)
{
    TAppMapa czesc{{QStringLiteral("CZESC"), QStringLiteral("1")}};
    auto k = kreator(QStringLiteral("0"), czesc);
    // The mode is fixed by the caller's CZESC=1, so the choice of type is locked.
    EXPECT_FALSE(wlaczony(*k, "lcgTypAsortymentu"));
    EXPECT_EQ(pole(*k, "CZESC"), QStringLiteral("1"));
    EXPECT_FALSE(wlaczony(*k, "lciCzesc"));
    EXPECT_FALSE(wlaczony(*k, "ckKontroluj_Stan"));
    EXPECT_EQ(pole(*k, "KONTROLUJ_STAN"), QStringLiteral("0"));   // clear: stock-kept
    // With this right but not the spare-part one, the CZESC=1 passed in is not honoured: the field
    // is hidden and reads 0.
    prawa(QStringLiteral("UPR_MGZ_ASR_EDC"));
    auto bezPrawa = kreator(QStringLiteral("0"), czesc);
    EXPECT_FALSE(bezPrawa->Widoczny(QStringLiteral("lciCzesc")));
    EXPECT_EQ(pole(*bezPrawa, "CZESC"), QStringLiteral("0"));
    prawa(kWszystkiePrawa);

    // A copy of a product: the group locked, the unit kept, features ticked, family and element
    // of the source selected.
    const int z = grupa(QStringLiteral("KR-KOPIA"), 1);
    // Inserted ahead of the source's family, so a wizard that merely took the first one would be
    // caught.
    wpis("RODZINA", "G_RDZ_ID", z, QStringLiteral("F1"), QStringLiteral("Pierwsza"));
    const int rdz = wpis("RODZINA", "G_RDZ_ID", z, QStringLiteral("F2"), QStringLiteral("Druga"));
    const int rel = wpis("RODZINA_ELEMENTY", "G_REL_ID", z, QStringLiteral("E2"), QStringLiteral("Drugi"));
    const int cgr = nowyKlucz("G_CGR_ID");
    wykonaj(QStringLiteral("INSERT INTO CECHY_GRUPY (ID, NAZWA) VALUES (%1, 'Kolor')").arg(cgr));
    wykonaj(
        QStringLiteral("INSERT INTO JM (ID, KOD, SYMBOL) VALUES (%1, 'KOPIA-JM', 'kp.')").arg(nowyKlucz("G_JM_ID")));
    const int jm = ile(QStringLiteral("SELECT ID FROM JM WHERE KOD = 'KOPIA-JM'"));
    // The extra columns and their values are matched by position, so both lists must keep the same
    // order.
    const int zrodlo =
        produkt(QStringLiteral("KR-ZRODLO"), QStringLiteral("PRODUKT_KONCOWY, FK_GPR, FK_RDZ, FK_REL, FK_CGR, FK_JM"),
                QStringLiteral("1, %1, %2, %3, %4, %5").arg(z).arg(rdz).arg(rel).arg(cgr).arg(jm));
    auto kopia = kreator(QString::number(zrodlo));
    EXPECT_TRUE(kopia->rbProdukt->isChecked());
    EXPECT_FALSE(wlaczony(*kopia, "lciFk_Gpr"));
    EXPECT_EQ(kopia->Lista(QStringLiteral("FK_JM"))->GetId(), jm);
    EXPECT_EQ(kopia->Lista(QStringLiteral("FK_RDZ"))->GetId(), rdz);
    EXPECT_EQ(kopia->Lista(QStringLiteral("FK_REL"))->GetId(), rel);
    // The source has a feature group in FK_CGR, and the box must show that as ticked.
    auto *cechy = kopia->findChild<w::CheckBoxEdit *>(QStringLiteral("ckCechy"));
    EXPECT_EQ(cechy->item()->checkState(cechy->value()), w::CheckState::Checked);
}

}   // namespace

namespace {

// With TARVO_ZRZUTY naming a folder: the wizard in its three types as PNGs.
TEST_F(Kreator, DISABLED_Zrzuty)
{
    // GoogleTest skips tests whose name starts with DISABLED_ unless told to run them, so an
    // ordinary run needs neither the variable nor the folder.
    const QString folder = qEnvironmentVariable("TARVO_ZRZUTY");
    ASSERT_FALSE(folder.isEmpty()) << "TARVO_ZRZUTY names no folder";
    const int z = grupa(QStringLiteral("KR-ZRZUT"), 1);
    wpis("RODZINA", "G_RDZ_ID", z, QStringLiteral("FOT"), QStringLiteral("Fotel"));
    wpis("RODZINA_ELEMENTY", "G_REL_ID", z, QStringLiteral("SK"), QStringLiteral("Skóra"));
    // The number chooses the clicks below; 0 needs none, as the wizard starts on raw material.
    const std::pair<const char *, int> typy[] = {
        {"kreator_surowiec", 0}, {"kreator_produkt", 1}, {"kreator_usluga", 2}};
    for (const auto &[plik, typ] : typy) {
        auto k = kreator();
        if (typ == 1) {
            k->rbProdukt->click();
            k->btKod_Nazwa->click();
            wybierzGrupe(*k, z);
        } else if (typ == 2) {
            k->rbUsluga->click();
        }
        k->show();
        // Lets the pending layout and paint events run, so the picture shows the finished form.
        QCoreApplication::processEvents();
        // save() gives false when the file cannot be written, for instance into a folder that does
        // not exist.
        EXPECT_TRUE(k->grab().save(folder + u'/' + QLatin1String(plik) + QStringLiteral(".png")));
    }
}

}   // namespace
