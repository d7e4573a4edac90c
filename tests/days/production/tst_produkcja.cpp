// SPDX-License-Identifier: GPL-3.0-or-later
// The planner's day on the first start's database, from the menus. "Grupy produktów" adds the firm's
// group of products, its production "pełna". "Technologie" shows the technologies' list with its
// buttons captioned; its "Kreator technologii" opens the wizard, in which the code is typed and then
// the name (which replaces the name proposed from the code), the group is chosen, one stage is added
// for the built-in operation and the wizard is confirmed. The catalogue's wizard makes the boards and
// the rack (a "Produkt" of the group); the rack gets its recipe of that technology from its card's
// "Receptury" tab (3 boards a rack); a cabinet of the first start's group PRODUKT gets one recipe in
// the wizard of that group's technology ("Wybierz produkt") and another from its card; 10 boards come
// in on a receipt from Dostawy; a customer's order for 2 racks is made from its list with its line
// window and approved, which gives each rack its serial unit; "Planowanie" puts both on a new
// production order, numbered by its kind, kept a draft as its message says; "Zlecenia"
// approves it; the worker's card gets his terminal rights, the worker is dropped on the order in
// "Przydzielanie zleceń"; "Maszyny" gives a saw one of his stages, which the saw's "Produkty" tab
// keeps under "Tylko produkcja niezakończona", and takes it back; the workstation's form demands a
// worker's login; at the "Terminal" his card logs him in, his two stages start and finish (a work-time row each); the schedule's "Wystaw
// dokumenty" issues each rack's boards and receives the rack: 2 racks in stock, 10 - 2 x 3 = 4 boards
// left, the items "Zakończona", the order's status read at the end.
#include "Dzien.h"
#include "DzienKlawiatura.h"
#include "DzienPola.h"
#include "KartotekiDnia.h"
#include "OdmowaDnia.h"
#include "RoleProdukcji.h"
#include "DzienWybor.h"
#include "OknaOpis.h"

#include "ModalDriver.h"
#include "TreeList.h"
#include "uAppDM.h"
#include "uvynDbTechIBC.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "ufrMain.h"
#include "uvynTable.h"
#include "uxfmListaBazowa.h"

#include <QAbstractButton>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>
#include <QTest>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QToolButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// The walk's run: as the administrator or as the roles' users, its rows' codes its own.
const dzien::Wykonanie *wykonanie = &dzien::kJakoAdministrator;


QString kod(const char *kod)
{
    return wykonanie->kod(QLatin1String(kod));
}

// The captions of the shown buttons of the list's own button panel, in their order.
QStringList podpisyPrzyciskow(TxfmListaBazowa *lista)
{
    QStringList podpisy;
    for (QAbstractButton *b : lista->paButtons->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly))
        if (b->isVisible())
            podpisy << b->text();
    return podpisy;
}

// The current tab closed by its close button, as the user leaves a list he is done with.
void zamknijZakladke()
{
    QTabWidget *zakladki = dzien::okno().cxPageControl1;
    Q_EMIT zakladki->tabCloseRequested(zakladki->currentIndex());
    QCoreApplication::processEvents();
}

// PRODUKCJA › Planowanie for the walk's product group (chosen in the groups' menu when it offers
// several): the tab of its ordered products and schedule.
QWidget *planowanieGrupy()
{
    TfrMain &okno = dzien::okno();
    dzien::otworz({QStringLiteral("PRODUKCJA"), QStringLiteral("Planowanie")});
    if (auto *grupy = okno.findChild<QMenu *>(QStringLiteral("pmProdukcja")); grupy && grupy->isVisible()) {
        for (QAction *a : grupy->actions())
            if (a->text().remove(u'&') == kod("MEBLE-RM"))
                a->trigger();
        grupy->hide();
    }
    QCoreApplication::processEvents();
    return okno.cxPageControl1->currentWidget();
}

struct Wyroby
{
    QString grupa, regal, plyta, receptura;
};

QString jeden(const QString &sql, const QVariantList &parametry = {})
{
    return dzien::zBazy(sql, parametry);
}

// TECHNOLOGIE › Grupy produktów "Dodaj": the firm's own group of products, its production "pełna"
// (the products kept in stock, received from production with their components issued); its key.
QString grupa()
{
    TxfmListaBazowa *grupy = dzien::otworzListe({QStringLiteral("TECHNOLOGIE"), QStringLiteral("Grupy produktów")});
    if (!grupy)
        return {};
    dzien::Okna okna;
    okna.krok(QStringLiteral("TfrGprEdc"), [](QWidget *f) {
        dzien::ustaw(f,
                     {{QStringLiteral("edKod"), kod("MEBLE-RM")},
                      {QStringLiteral("meOpis"), QStringLiteral("Regały")},
                      {QStringLiteral("ckPelna_Produkcja"), true}});
        dzien::zdjecie(f, QStringLiteral("produkcja_grupa_forma"));
        EXPECT_TRUE(dzien::nacisnij(f, QStringLiteral("btZatwierdz")));
        EXPECT_FALSE(f->isVisible()) << "the group's form was not saved";
    });
    okna.przebieg(QStringLiteral("produkcja_grupa"),
                  [&] { EXPECT_TRUE(dzien::nacisnij(grupy, QStringLiteral("sbDodaj"))); });
    EXPECT_EQ(dzien::nieznane(okna), 0) << qPrintable(dzien::przebiegTekst(okna));
    EXPECT_EQ(jeden(QStringLiteral("SELECT PELNA_PRODUKCJA || '|' || PRODUKT FROM GRUPA_PRODUKTOWA WHERE KOD = ?"),
                    {kod("MEBLE-RM")}),
              QStringLiteral("1|1"))
        << qPrintable(dzien::przebiegTekst(okna) + u'\n' + dzien::komunikaty().texts().join(u'\n'));
    zamknijZakladke();
    return jeden(QStringLiteral("SELECT ID FROM GRUPA_PRODUKTOWA WHERE KOD = ?"), {kod("MEBLE-RM")});
}

// The group's form, tab "Technologie produkcji": its "Dodaj" opens the technology's form of that group
// at once, no group asked for again. Both forms are cancelled, so the walk's technologies stay its own.
void technologiaZZakladkiGrupy(const QString &gpr)
{
    TxfmListaBazowa *grupy = dzien::otworzListe({QStringLiteral("TECHNOLOGIE"), QStringLiteral("Grupy produktów")});
    ASSERT_NE(grupy, nullptr);
    const int r = dzien::wiersz(grupy, QStringLiteral("KOD"), kod("MEBLE-RM"));
    ASSERT_GE(r, 0) << "the walk's group in its list";
    grupy->tvMain->setFocusedRow(r);
    int formyTechnologii = 0;
    dzien::Okna okna;
    okna.krok(QStringLiteral("TfrGprEdc"),
              [](QWidget *f) {
                  dzien::zakladka(f, QStringLiteral("Technologie produkcji"));
                  TxfmListaBazowa *technologie = dzien::lista(f, "TfmTprLst");
                  EXPECT_NE(technologie, nullptr) << "the group's technologies tab";
                  if (technologie) {
                      EXPECT_TRUE(dzien::nacisnij(technologie, QStringLiteral("sbDodaj")));
                  }
                  EXPECT_TRUE(dzien::nacisnij(f, QStringLiteral("btAnuluj")));
              })
        .krok(QStringLiteral("TfrTprEdc"), [&](QWidget *f) {
            ++formyTechnologii;
            EXPECT_TRUE(dzien::nacisnij(f, QStringLiteral("btAnuluj")));
        });
    okna.przebieg(QStringLiteral("produkcja_technologia_grupy"),
                  [&] { EXPECT_TRUE(dzien::nacisnij(grupy, QStringLiteral("sbEdytuj"))); });
    EXPECT_EQ(dzien::nieznane(okna), 0) << qPrintable(dzien::przebiegTekst(okna));
    EXPECT_EQ(formyTechnologii, 1);
    EXPECT_EQ(jeden(QStringLiteral("SELECT COUNT(*) FROM TECHNOLOGIA_PRODUKCJI WHERE FK_GPR = ?"), {gpr}),
              QStringLiteral("0"));
    zamknijZakladke();
}

// The boards from the catalogue's wizard, a raw material; the rack from it as a "Produkt" of the
// group, which the wizard makes a product kept in stock.
void wyroby(Wyroby &w)
{
    w.plyta = kartoteki::towar(kod("PLYTA-RM"), QStringLiteral("Płyta meblowa"), 1);
    // The rack's recipe comes later, from its card's tab.
    dzien::komunikaty().expect(
        QStringLiteral("Produkt powinien posiadać co najmniej jedną recepturę, czy chcesz ją teraz utworzyć?"),
        vyn::rtl::MessageAnswer::No);
    w.regal = kartoteki::towar(kod("REGAL-RM"), QStringLiteral("Regał RM"), 1, [&](QWidget *f) {
        auto *produkt = f->findChild<QRadioButton *>(QStringLiteral("rbProdukt"));
        ASSERT_NE(produkt, nullptr);
        ASSERT_TRUE(produkt->isEnabled()) << "the wizard's Produkt with a group of products";
        QTest::mouseClick(produkt, Qt::LeftButton);
        QCoreApplication::processEvents();
        dzien::ustaw(f, {{QStringLiteral("cbFk_Gpr"), w.grupa.toInt()}});
    });
    EXPECT_EQ(jeden(QStringLiteral("SELECT PRODUKT_KONCOWY || '|' || FK_GPR || '|' || KONTROLUJ_STAN FROM PRODUKTY "
                                   "WHERE ID = ?"),
                    {w.regal}),
              QStringLiteral("1|%1|1").arg(w.grupa))
        << "the rack is a product of the group, kept in stock";
    EXPECT_EQ(
        jeden(QStringLiteral("SELECT PRODUKT_KONCOWY || '|' || KONTROLUJ_STAN FROM PRODUKTY WHERE ID = ?"), {w.plyta}),
        QStringLiteral("0|1"));
}

// The recipes' picker and the new recipe's windows: the picker's own "Dodaj" once (`dodana`), the
// technology chosen when its group has several (the other run's), the recipe's code and 3 boards
// in its "Składniki" tab, the new recipe chosen in the picker.
void krokiReceptury(dzien::Okna &okna, const QString &kodReceptury, const QString &technologia, bool &dodana)
{
    okna.krok(QStringLiteral("TfmRcpWszLst"),
              [&dodana, kodReceptury](QWidget *o) {
                  if (!dodana) {
                      dodana = true;
                      EXPECT_TRUE(dzien::nacisnij(dzien::ramka(o), QStringLiteral("sbDodaj")));
                  }
                  dzien::wybierz(o, QStringLiteral("KOD"), kodReceptury);
              })
        .krok(QStringLiteral("TfmTprLst"),
              [technologia](QWidget *o) { dzien::wybierz(o, QStringLiteral("KOD"), technologia); })
        .krok(QStringLiteral("TfrRcpEdc"),
              [kodReceptury](QWidget *f) {
                  dzien::ustaw(f, {{QStringLiteral("edKod"), kodReceptury}});
                  dzien::zakladka(f, QStringLiteral("Składniki"));
                  TxfmListaBazowa *skladniki = dzien::lista(f, "TfmSrcLst");
                  EXPECT_NE(skladniki, nullptr) << "the recipe's components tab";
                  if (skladniki) {
                      EXPECT_TRUE(dzien::nacisnij(skladniki, QStringLiteral("sbDodaj")));
                  }
                  f->resize(800, 600);
                  dzien::zdjecie(f, QStringLiteral("produkcja_receptura_forma"));
                  EXPECT_TRUE(dzien::nacisnij(f, QStringLiteral("btZatwierdz")));
              })
        .krok(QStringLiteral("TfrSrcEdc"),
              [](QWidget *f) {
                  auto *surowiec = f->findChild<QWidget *>(QStringLiteral("edId_Prd"));
                  QToolButton *wybor = surowiec ? surowiec->findChild<QToolButton *>() : nullptr;
                  EXPECT_NE(wybor, nullptr) << "the component's product button";
                  if (wybor)
                      wybor->click();
                  dzien::wypelnij(f, {{QStringLiteral("edIlosc"), QStringLiteral("3")}});
              })
        .krok(QStringLiteral("TfmPrdLst"),
              [](QWidget *o) { dzien::wybierz(o, QStringLiteral("KOD"), kod("PLYTA-RM")); });
}

// An existing product gets its recipe from its card's tab: MAGAZYN › Asortyment, "Receptury", "Dodaj"
// opens the recipes' picker, whose own "Dodaj" makes the product's recipe of the only technology of
// its group in its form, with 3 boards added in its "Składniki" tab; the new recipe is chosen in the
// picker. The recipe's key.
QString receptura(const QString &produkt, const QString &kodReceptury, const QString &technologia)
{
    dzien::komunikaty().clear();
    TxfmListaBazowa *asortyment = dzien::otworz({QStringLiteral("Magazyn"), QStringLiteral("Asortyment")});
    [&] { ASSERT_NE(asortyment, nullptr); }();
    if (!asortyment)
        return {};
    asortyment->Refresh(produkt.toInt());
    EXPECT_EQ(asortyment->BiezaceId(), produkt.toInt());
    dzien::zakladka(asortyment, QStringLiteral("Receptury"));
    TxfmListaBazowa *receptury = dzien::lista(asortyment, "TfmRcpLst");
    [&] { ASSERT_NE(receptury, nullptr) << "the product list's Receptury tab"; }();
    if (!receptury)
        return {};
    dzien::Okna okna;
    bool dodana = false;
    krokiReceptury(okna, kodReceptury, technologia, dodana);
    dzien::zdjecie(&dzien::okno(), QStringLiteral("produkcja_asortyment_receptury"));
    okna.przebieg(QStringLiteral("produkcja_receptura"),
                  [&] { EXPECT_TRUE(dzien::nacisnij(receptury, QStringLiteral("sbDodaj"))) << "the tab's Dodaj"; });
    EXPECT_EQ(dzien::nieznane(okna), 0) << qPrintable(dzien::przebiegTekst(okna));
    EXPECT_EQ(dzien::komunikaty().texts(), QStringList());
    const QString id =
        jeden(QStringLiteral("SELECT R.ID FROM RECEPTURY R JOIN TECHNOLOGIA_PRODUKCJI T ON T.ID = R.FK_TPR "
                             "WHERE R.KOD = ? AND R.FK_PRD = ? AND T.KOD = ?"),
              {kodReceptury, produkt, technologia});
    [&] {
        ASSERT_FALSE(id.isEmpty()) << "the product's recipe of " << qPrintable(technologia) << '\n'
                                   << qPrintable(dzien::przebiegTekst(okna) + u'\n'
                                                 + dzien::komunikaty().texts().join(u'\n'));
    }();
    EXPECT_EQ(
        jeden(QStringLiteral("SELECT LIST(P.KOD || '=' || CAST(S.ILOSC AS NUMERIC(18,2))) FROM "
                             "SKLADNIKI_RECEPTURY S JOIN PRODUKTY P ON P.ID = S.FK_PRD_SKLADNIK WHERE S.FK_RCP = ?"),
              {id}),
        kod("PLYTA-RM") + QStringLiteral("=3.00"));
    zamknijZakladke();
    return id;
}

// The technologies' "Kreator technologii": the code typed, then the name (which replaces the name
// proposed from the code), the group chosen, one stage added for the built-in operation, the wizard
// confirmed. The name proposed from the code.
QString kreatorTechnologii(TxfmListaBazowa *technologie, const QString &kodTpr, const QString &nazwa,
                           const QString &grupa, const std::function<void(QWidget *)> &dalej = {})
{
    QString zaproponowana;
    ModalDriver kreator;
    kreator
        .then([&](QWidget *k) {
            k->resize(900, 700);
            dzien::wpisz(k, QStringLiteral("edTprKod"), kodTpr);
            dzien::wpisz(k, QStringLiteral("edTprNazwa"), QString());   // leaving the code proposes the name
            zaproponowana = k->findChild<vyn::widgets::TextEdit *>(QStringLiteral("edTprNazwa"))->text();
            dzien::wpisz(k, QStringLiteral("edTprNazwa"), nazwa);
            ASSERT_TRUE(dzien::ustaw(k, {{QStringLiteral("cbFk_Gpr"), grupa.toInt()}}));
            dzien::zdjecie(k, QStringLiteral("produkcja_kreator_naglowek"));
            ASSERT_TRUE(dzien::nacisnij(k, QStringLiteral("btDalej")));
            ASSERT_TRUE(dzien::nacisnij(k, QStringLiteral("btDodajEtap")));   // the operation, the stage
            dzien::zdjecie(k, QStringLiteral("produkcja_kreator_etapy"));
            if (dalej)
                dalej(k);
            ASSERT_TRUE(dzien::nacisnij(k, QStringLiteral("btZatwierdz")));
        })
        .then([](QWidget *operacje) {   // the built-in operation, first in its list
            dzien::zdjecie(operacje, QStringLiteral("produkcja_kreator_operacja"));
            ASSERT_TRUE(dzien::nacisnij(operacje, QStringLiteral("btZatwierdz")));
        })
        .then([](QWidget *etap) {
            dzien::wypelnij(etap, {{QStringLiteral("edKod"), QStringLiteral("MONTAZ")}});
        });
    EXPECT_TRUE(dzien::nacisnij(technologie, QStringLiteral("sbKreator")));
    EXPECT_EQ(kreator.pending(), 0);
    return zaproponowana;
}

// TECHNOLOGIE › Technologie: the board's list of technologies.
TxfmListaBazowa *listaTechnologii()
{
    dzien::otworz({QStringLiteral("Technologie"), QStringLiteral("Technologie")});
    QWidget *tablica = dzien::okno().cxPageControl1->currentWidget();
    TxfmListaBazowa *technologie = nullptr;
    if (tablica)
        for (TxfmListaBazowa *l : tablica->findChildren<TxfmListaBazowa *>())
            if (QLatin1String(l->metaObject()->className()) == QLatin1String("TfmTpr2Lst"))
                technologie = l;
    return technologie;
}

// A cabinet of the first start's own group PRODUKT (whose group its card does not change), made
// before the group has a technology; the wizard makes the group's technology, a recipe of it in its
// "Receptury" page and, on its "Produkt" page, "Wybierz produkt" gives that recipe to the cabinet;
// then the cabinet gets a second recipe of the technology from its card.
void produktGrupyProdukt()
{
    const QString grupa = jeden(QStringLiteral("SELECT ID FROM GRUPA_PRODUKTOWA WHERE KOD = 'PRODUKT'"));
    // Its recipes come later, from the wizard and its card.
    dzien::komunikaty().expect(
        QStringLiteral("Produkt powinien posiadać co najmniej jedną recepturę, czy chcesz ją teraz utworzyć?"),
        vyn::rtl::MessageAnswer::No);
    const QString szafka = kartoteki::towar(kod("SZAFKA-RM"), QStringLiteral("Szafka RM"), 1, [&](QWidget *f) {
        auto *produkt = f->findChild<QRadioButton *>(QStringLiteral("rbProdukt"));
        ASSERT_NE(produkt, nullptr);
        QTest::mouseClick(produkt, Qt::LeftButton);
        QCoreApplication::processEvents();
        dzien::ustaw(f, {{QStringLiteral("cbFk_Gpr"), grupa.toInt()}});
    });
    EXPECT_EQ(jeden(QStringLiteral("SELECT PRODUKT_KONCOWY || '|' || FK_GPR FROM PRODUKTY WHERE ID = ?"), {szafka}),
              QStringLiteral("1|") + grupa);
    TxfmListaBazowa *technologie = listaTechnologii();
    [&] { ASSERT_NE(technologie, nullptr); }();
    if (!technologie)
        return;
    dzien::komunikaty().clear();
    kreatorTechnologii(technologie, kod("TECH-PR"), QStringLiteral("Montaz szafki RM"), grupa, [&](QWidget *k) {
        ASSERT_TRUE(dzien::nacisnij(k, QStringLiteral("btDalej")));   // the recipes' page
        dzien::Okna okna;
        bool dodana = false;
        krokiReceptury(okna, kod("RCP-PR"), kod("TECH-PR"), dodana);
        okna.przebieg(QStringLiteral("produkcja_kreator_receptura"),
                      [&] { EXPECT_TRUE(dzien::nacisnij(k, QStringLiteral("btDodajRecepture"))); });
        EXPECT_EQ(dzien::nieznane(okna), 0) << qPrintable(dzien::przebiegTekst(okna));
        ASSERT_TRUE(dzien::nacisnij(k, QStringLiteral("btDalej")));   // the product's page
        dzien::Okna wybor;
        wybor.krok(QStringLiteral("TfmPrdLst"),
                   [&](QWidget *o) { dzien::wybierz(o, QStringLiteral("KOD"), kod("SZAFKA-RM")); });
        wybor.przebieg(QStringLiteral("produkcja_kreator_produkt"), [&] {
            EXPECT_TRUE(dzien::nacisnij(k, QStringLiteral("btWybierzProdukt"))) << "Wybierz produkt";
        });
        EXPECT_EQ(dzien::nieznane(wybor), 0) << qPrintable(dzien::przebiegTekst(wybor));
        ASSERT_TRUE(dzien::nacisnij(k, QStringLiteral("btDalej")));   // the closing page
    });
    EXPECT_EQ(dzien::komunikaty().texts(), QStringList());
    EXPECT_EQ(jeden(QStringLiteral("SELECT LIST(R.KOD || '|' || COALESCE(R.FK_PRD, 0)) FROM RECEPTURY R JOIN "
                                   "TECHNOLOGIA_PRODUKCJI T ON T.ID = R.FK_TPR WHERE T.KOD = ?"),
                    {kod("TECH-PR")}),
              kod("RCP-PR") + u'|' + szafka)
        << "the wizard's recipe is the cabinet's";
    zamknijZakladke();
    receptura(szafka, kod("RCP-PR2"), kod("TECH-PR"));
}

// The item of a list button's menu of that caption, chosen as the user opens the menu by its arrow
// and clicks the item; false when the menu does not offer it.
bool zMenu(QWidget *okno, const char *menu, const QString &pozycja)
{
    auto *m = okno->findChild<QMenu *>(QLatin1String(menu));
    if (!m)
        return false;
    m->popup(okno->mapToGlobal(QPoint(0, 0)));
    QCoreApplication::processEvents();
    QAction *wybrana = nullptr;
    for (QAction *a : m->actions())
        if (a->text().remove(u'&') == pozycja)
            wybrana = a;
    m->hide();
    if (wybrana)
        wybrana->trigger();
    QCoreApplication::processEvents();
    return wybrana != nullptr;
}

// The customer from CRM › Kontrahenci, and his order for 2 racks of the recipe from Zamówienia › Od
// odbiorców "Dodaj": the order's kind, the customer, the header; in the order's items the group's
// product line (the items' "Dodaj" menu, the group), the rack, its recipe, 2 at 250,00, the order
// kept as a draft; then approved from the list, which gives each rack its serial unit for production.
QString zamowienie(const Wyroby &w)
{
    const QString odbiorca = kartoteki::kontrahent(kod("ODBIORCA-RM"), QStringLiteral("Sklep meblowy"));
    [&] { ASSERT_FALSE(odbiorca.isEmpty()) << "the customer"; }();
    TxfmListaBazowa *lista = dzien::otworzListe({QStringLiteral("Zamówienia"), QStringLiteral("Od odbiorców")});
    if (!lista || odbiorca.isEmpty())
        return {};
    const QString przed = jeden(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM DOKUMENTY_EWIDENCJA"));
    int linie = 0;
    bool linia = false;
    dzien::Okna dodanie;
    dodanie.krok(QStringLiteral("TfmKntLst"), kartoteki::wybierz(odbiorca))
        .krok(QStringLiteral("TfrDewEdc"),
              [](QWidget *f) {
                  // The customer by the contractor's own choose button.
                  dzien::przyciskPola(f, "edFk_Knt");
                  dzien::zdjecie(f, QStringLiteral("produkcja_zamowienie_naglowek"));
                  EXPECT_TRUE(dzien::nacisnij(f, QStringLiteral("btZatwierdz")));
              })
        // The items open on a new line of goods from stock, given up: the rack is the group's product.
        .krok(QStringLiteral("TfmSmgWdLst"),
              [](QWidget *o) { EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btAnuluj"))); })
        .krok(QStringLiteral("TfmDpzZoLst"),
              [&](QWidget *o) {
                  if (!linia) {
                      linia = true;
                      EXPECT_TRUE(zMenu(o, "pmGpr", kod("MEBLE-RM"))) << "the items' Dodaj offers the group";
                  }
                  o->resize(900, 600);
                  dzien::zdjecie(o, QStringLiteral("produkcja_zamowienie_pozycje"));
                  EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btSecond"))) << "Zapisz do brudnopisu";
              })
        // The group's product and its recipe, "Dodaj" asks the quantity and the price; then "Zamknij".
        .krok(QStringLiteral("TfrZszEdc"),
              [&](QWidget *f) {
                  dzien::ustaw(f, {{QStringLiteral("cbFk_Prd"), w.regal.toInt()}});
                  dzien::ustaw(f, {{QStringLiteral("cbFk_Rcp"), w.receptura.toInt()}});
                  f->resize(800, 600);
                  dzien::zdjecie(f, QStringLiteral("produkcja_zamowienie_linia"));
                  EXPECT_TRUE(dzien::nacisnij(f, QStringLiteral("btZatwierdz"))) << "Dodaj";
                  if (f->isVisible()) {
                      EXPECT_TRUE(dzien::nacisnij(f, QStringLiteral("Zamknij")));
                  }
              })
        .krok(QStringLiteral("TfrZszDlg"), [&](QWidget *d) {
            ++linie;
            dzien::ustaw(d, {{QStringLiteral("meIlosc"), 2}, {QStringLiteral("meCena"), 250}});
            dzien::zdjecie(d, QStringLiteral("produkcja_zamowienie_ilosc"));
            EXPECT_TRUE(dzien::nacisnij(d, QStringLiteral("btZatwierdz")));
            EXPECT_FALSE(d->isVisible()) << "the line's quantity and price were not taken";
        });
    dzien::komunikaty().clear();
    dodanie.przebieg(QStringLiteral("produkcja_zamowienie"),
                     [&] { EXPECT_TRUE(dzien::nacisnij(lista, QStringLiteral("sbDodaj"))); });
    EXPECT_EQ(dzien::nieznane(dodanie), 0) << qPrintable(dzien::przebiegTekst(dodanie));
    EXPECT_EQ(linie, 1) << qPrintable(dzien::przebiegTekst(dodanie));
    const QString zo = jeden(QStringLiteral("SELECT MAX(E.ID) FROM DOKUMENTY_EWIDENCJA E JOIN DOKUMENTY D ON D.ID = "
                                            "E.FK_DKM WHERE D.KOD = 'ZO' AND E.FK_KNT = ? AND E.ID > ?"),
                             {odbiorca, przed});
    [&] {
        ASSERT_FALSE(zo.isEmpty()) << "the customer's order\n"
                                   << qPrintable(dzien::przebiegTekst(dodanie) + u'\n'
                                                 + dzien::komunikaty().texts().join(u'\n'));
    }();
    if (zo.isEmpty())
        return zo;
    EXPECT_EQ(jeden(QStringLiteral("SELECT LIST(P.KOD || '/' || R.KOD || '=' || CAST(D.ILOSC AS INTEGER)) FROM "
                                   "ZAMOWIENIA_SZCZEGOLY Z JOIN DOKUMENTY_POZYCJE D ON D.ID = Z.FK_DPZ JOIN PRODUKTY P "
                                   "ON P.ID = D.FK_PRD LEFT JOIN RECEPTURY R ON R.ID = Z.FK_RCP WHERE D.FK_DEW = ?"),
                    {zo}),
              kod("REGAL-RM") + u'/' + kod("RCP-RM") + QStringLiteral("=2"))
        << "the order's line of the rack with its recipe";
    TxfmListaBazowa *zamowienia = lista;
    zamowienia->Refresh(zo.toInt());
    EXPECT_EQ(zamowienia->BiezaceId(), zo.toInt());
    dzien::komunikaty().clear();
    dzien::Okna okna;
    okna.krok(QStringLiteral("TfrDewZatwierdzDlg"),
              [](QWidget *d) { EXPECT_TRUE(dzien::nacisnij(d, QStringLiteral("btZatwierdz"))); });
    okna.przebieg(QStringLiteral("produkcja_zatwierdzenie"),
                  [&] { EXPECT_TRUE(dzien::nacisnij(zamowienia, QStringLiteral("sbZatwierdzDokument"))); });
    EXPECT_EQ(dzien::nieznane(okna), 0) << qPrintable(dzien::przebiegTekst(okna));
    [&] {
        ASSERT_EQ(jeden(QStringLiteral("SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = ?"), {zo}),
                  QStringLiteral("2"))
            << qPrintable(dzien::przebiegTekst(okna) + u'\n' + dzien::komunikaty().texts().join(u'\n'));
    }();
    EXPECT_EQ(jeden(QStringLiteral("SELECT COUNT(*) FROM NUMERY_SERYJNE WHERE FK_DEW_ZAMOWIENIE = ? AND FK_PRD = ?"),
                    {zo, w.regal}),
              QStringLiteral("2"))
        << "one serial unit a rack";
    zamknijZakladke();
    return zo;
}

// PRODUKCJA › Planowanie of the product group: the order's two racks selected among the ordered
// products and "Planuj": the new production order's form, then the window of its items, confirmed.
// The production order's key in zpr.
void planowanie(const Wyroby &w, const QString &zo, QString &zpr)
{
    TfrMain &okno = dzien::okno();
    TxfmListaBazowa *zamowione = dzien::lista(planowanieGrupy(), "TfmDpzPrdLst");
    ASSERT_NE(zamowione, nullptr) << "the ordered products of the group";
    zamowione->Refresh(0);
    dzien::zdjecie(&okno, QStringLiteral("produkcja_planowanie"));
    int wybrane = 0;
    zamowione->tvMain->clearSelection();
    const int k = zamowione->ZnajdzKolumne(QStringLiteral("DEW_KOD"));
    const QString kod = jeden(QStringLiteral("SELECT KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = ?"), {zo});
    for (int r = 0; r < zamowione->tvMain->rowCount(); ++r)
        if (zamowione->tvMain->value(r, k).toString().trimmed() == kod) {
            zamowione->tvMain->selectRow(r, true);
            ++wybrane;
        }
    ASSERT_EQ(wybrane, 2) << "the order's two racks wait to be planned";
    dzien::komunikaty().clear();
    dzien::Okna okna;
    okna.krok(QStringLiteral("TfrZprEdc"),
              [](QWidget *f) {
                  f->resize(800, 600);
                  dzien::zdjecie(f, QStringLiteral("produkcja_zlecenie_forma"));
                  EXPECT_TRUE(dzien::nacisnij(f, QStringLiteral("btZatwierdz")));
              })
        .krok(QStringLiteral("TfmZprPz_Lst"), [](QWidget *o) {
            o->resize(900, 600);
            dzien::zdjecie(o, QStringLiteral("produkcja_zlecenie_pozycje"));
            EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btZatwierdz")));
        });
    okna.przebieg(QStringLiteral("produkcja_planuj"),
                  [&] { EXPECT_TRUE(dzien::nacisnij(zamowione, QStringLiteral("sbPlanuj"))); });
    EXPECT_EQ(dzien::nieznane(okna), 0) << qPrintable(dzien::przebiegTekst(okna));
    // The items window stays open beside the list (modeless, on top) until it is confirmed.
    QWidget *pozycje = nullptr;
    for (QWidget *o : QApplication::topLevelWidgets())
        if (o->isVisible() && dzien::ramka(o)
            && QLatin1String(dzien::ramka(o)->metaObject()->className()) == QLatin1String("TfmZprPz_Lst"))
            pozycje = o;
    EXPECT_NE(pozycje, nullptr) << "the new order's items window";
    if (pozycje) {
        pozycje->resize(900, 600);
        dzien::zdjecie(pozycje, QStringLiteral("produkcja_zlecenie_pozycje"));
        EXPECT_EQ(dzien::wiersze(dzien::ramka(pozycje)).size(), 2);
        const QPointer<QWidget> okno = pozycje;
        // Confirmed as the user confirms it, by a click the program's event loop delivers; the window
        // goes in that loop while its list, going with it, refreshes the others in the wait window's
        // own turns of the loop.
        auto *zatwierdz = pozycje->findChild<QAbstractButton *>(QStringLiteral("btZatwierdz"));
        ASSERT_NE(zatwierdz, nullptr);
        const QPoint miejsce = zatwierdz->mapTo(pozycje, zatwierdz->rect().center());
        QEventLoop petla;
        QTimer::singleShot(0, pozycje, [&] {
            QTest::mouseClick(pozycje->windowHandle(), Qt::LeftButton, {}, miejsce);
            QTimer::singleShot(0, &petla, &QEventLoop::quit);
        });
        petla.exec();
        EXPECT_TRUE(okno.isNull()) << "the confirmed items window is gone";
    }
    zpr = jeden(QStringLiteral("SELECT LIST(DISTINCT I.FK_ZPR) FROM ZLECENIE_PRODUKCYJNE_POZYCJE I JOIN "
                               "NUMERY_SERYJNE N ON N.ID = I.FK_NSR WHERE N.FK_DEW_ZAMOWIENIE = ? AND "
                               "I.FK_ZPR IS NOT NULL"),
                {zo});
    ASSERT_FALSE(zpr.isEmpty() || zpr.contains(u','))
        << "both racks on one production order\n"
        << qPrintable(dzien::przebiegTekst(okna) + u'\n' + dzien::komunikaty().texts().join(u'\n'));
    EXPECT_EQ(jeden(QStringLiteral("SELECT COUNT(*) || '|' || MIN(I.FK_ZPRPZ_RCP) FROM ZLECENIE_PRODUKCYJNE_POZYCJE I "
                                   "WHERE I.FK_ZPR = ?"),
                    {zpr}),
              QStringLiteral("2|") + w.receptura);
    // Kept a draft, as a new order is, and the planner is told so and where production is started.
    EXPECT_EQ(jeden(QStringLiteral("SELECT STATUS FROM ZLECENIE_PRODUKCYJNE WHERE ID = ?"), {zpr}),
              QStringLiteral("1"));
    EXPECT_EQ(
        dzien::komunikaty().texts(),
        QStringList{QStringLiteral("Zlecenie produkcyjne %1 zapisano jako brudnopis. Produkcja jego pozycji "
                                   "rozpocznie się po zatwierdzeniu zlecenia w PRODUKCJA › Zlecenia („Zatwierdź”).")
                        .arg(jeden(QStringLiteral("SELECT KOD FROM ZLECENIE_PRODUKCYJNE WHERE ID = ?"), {zpr}))});
}

// PRODUKCJA › Zlecenia: the order's "Zatwierdź" (approve and start production): its items in
// production, each with the technology's stage to do.
void zatwierdzenieZlecenia(const QString &zpr)
{
    TxfmListaBazowa *zlecenia = dzien::otworz({QStringLiteral("PRODUKCJA"), QStringLiteral("Zlecenia")});
    ASSERT_NE(zlecenia, nullptr);
    zlecenia->Refresh(zpr.toInt());
    ASSERT_EQ(zlecenia->BiezaceId(), zpr.toInt()) << "the order in the orders list";
    dzien::komunikaty().clear();
    dzien::Okna okna;
    okna.przebieg(QStringLiteral("produkcja_zlecenie_zatwierdzenie"),
                  [&] { EXPECT_TRUE(dzien::nacisnij(zlecenia, QStringLiteral("sbZatwierdz"))); });
    EXPECT_EQ(dzien::nieznane(okna), 0) << qPrintable(dzien::przebiegTekst(okna));
    dzien::zdjecie(&dzien::okno(), QStringLiteral("produkcja_zlecenia"));
    ASSERT_EQ(jeden(QStringLiteral("SELECT STATUS FROM ZLECENIE_PRODUKCYJNE WHERE ID = ?"), {zpr}), QStringLiteral("2"))
        << qPrintable(dzien::przebiegTekst(okna) + u'\n' + dzien::komunikaty().texts().join(u'\n'));
    EXPECT_EQ(
        jeden(QStringLiteral(
                  "SELECT LIST(I.STATUS || ':' || (SELECT LIST(E.KOD || '/' || E.ROZPOCZETY || E.ZAKONCZONY) FROM "
                  "ETAPY_PRODUKCJI E WHERE E.FK_ZPRPZ = I.ID), ',') FROM ZLECENIE_PRODUKCYJNE_POZYCJE I "
                  "WHERE I.FK_ZPR = ?"),
              {zpr}),
        QStringLiteral("2:MONTAZ/00,2:MONTAZ/00"));
    zamknijZakladke();
}

// The terminal's button of that name, shown and enabled, tapped; false when there is none.
bool dotknij(QWidget *terminal, const char *nazwa)
{
    auto *b = terminal->findChild<QPushButton *>(QLatin1String(nazwa));
    if (!b || !b->isVisible() || !b->isEnabled())
        return false;
    QTest::mouseClick(b, Qt::LeftButton);
    QCoreApplication::processEvents();
    return true;
}

// A click on the state image of the right's node in a rights tree, as the user ticks it.
void zaznaczPrawo(QWidget *formularz, const QString &kod)
{
    auto *drzewo = formularz->findChild<vyn::widgets::TreeList *>(QStringLiteral("dbtlUprawnienia"));
    ASSERT_NE(drzewo, nullptr) << "the rights tree";
    vyn::widgets::TreeListNode *wezel =
        drzewo->nodeByKey(jeden(QStringLiteral("SELECT ID FROM UPRAWNIENIA WHERE KOD = ?"), {kod}));
    ASSERT_NE(wezel, nullptr) << qPrintable(kod);
    drzewo->setFocusedNode(wezel);
    QCoreApplication::processEvents();
    const QRect obrazek = drzewo->stateImageRect(wezel);
    ASSERT_FALSE(obrazek.isEmpty()) << qPrintable(kod);
    QTest::mouseClick(drzewo->treeView()->viewport(), Qt::LeftButton, {}, obrazek.center());
    QCoreApplication::processEvents();
}

// The shop floor's worker from PRACOWNICY › Pracownicy "Dodaj", his card's identifier typed; his
// terminal rights ticked on the "Uprawnienia" tab of his card ("Edytuj"). His key.
QString monter()
{
    TxfmListaBazowa *pracownicy = dzien::otworzListe({QStringLiteral("Pracownicy"), QStringLiteral("Pracownicy")});
    if (!pracownicy)
        return {};
    TxfmListaBazowa *lista = dzien::lista(dzien::okno().cxPageControl1->currentWidget(), "TfmPrcLst");
    [&] { ASSERT_NE(lista, nullptr); }();
    if (!lista)
        return {};
    dzien::Okna karta;
    karta.krok(QStringLiteral("TfrPrcEdc"), [](QWidget *f) {
        dzien::ustaw(f,
                     {{QStringLiteral("edKod"), kod("MONTER-RM")},
                      {QStringLiteral("edImie"), QStringLiteral("Jan")},
                      {QStringLiteral("edNazwisko"), QStringLiteral("Monter")},
                      {QStringLiteral("edNumer_Seryjny"), kod("KARTA-RM")}});
        EXPECT_TRUE(dzien::nacisnij(f, QStringLiteral("btZatwierdz")));
        EXPECT_FALSE(f->isVisible()) << "the worker's card was not saved";
    });
    karta.przebieg(QStringLiteral("produkcja_monter"),
                   [&] { EXPECT_TRUE(dzien::nacisnij(lista, QStringLiteral("sbDodaj"))); });
    EXPECT_EQ(dzien::nieznane(karta), 0) << qPrintable(dzien::przebiegTekst(karta));
    const QString prc = jeden(QStringLiteral("SELECT ID FROM PRACOWNICY WHERE KOD = ?"), {kod("MONTER-RM")});
    [&] {
        ASSERT_FALSE(prc.isEmpty()) << qPrintable(dzien::przebiegTekst(karta) + u'\n'
                                                  + dzien::komunikaty().texts().join(u'\n'));
    }();
    if (prc.isEmpty())
        return prc;
    lista->Refresh(prc.toInt());
    EXPECT_EQ(lista->BiezaceId(), prc.toInt());
    dzien::Okna prawa;
    prawa.krok(QStringLiteral("TfrPrcEdc"), [](QWidget *f) {
        dzien::strona(f, QStringLiteral("Uprawnienia"));
        for (const char *kod : {"UPR_TRM_WST", "UPR_TRM_WZN"})
            zaznaczPrawo(f, QLatin1String(kod));
        f->resize(900, 700);
        dzien::zdjecie(f, QStringLiteral("produkcja_monter_uprawnienia"));
        EXPECT_TRUE(dzien::nacisnij(f, QStringLiteral("btZatwierdz")));
    });
    prawa.przebieg(QStringLiteral("produkcja_monter_prawa"),
                   [&] { EXPECT_TRUE(dzien::nacisnij(lista, QStringLiteral("sbEdytuj"))); });
    EXPECT_EQ(dzien::nieznane(prawa), 0) << qPrintable(dzien::przebiegTekst(prawa));
    EXPECT_EQ(
        jeden(QStringLiteral("SELECT LIST(U.KOD, ',') FROM (SELECT U.KOD FROM PRACOWNICY_UPRAWNIENIA P JOIN "
                             "UPRAWNIENIA U ON U.ID = P.FK_UPR WHERE P.ID = ? AND P.AKTYWNE = 1 ORDER BY U.KOD) U"),
              {prc}),
        QStringLiteral("UPR_TRM_WST,UPR_TRM_WZN"))
        << qPrintable(dzien::komunikaty().texts().join(u'\n'));
    zamknijZakladke();
    return prc;
}

// PRODUKCJA › Przydzielanie zleceń: the worker dropped on the production order, which gives him its
// stages (the board's lists take the worker by drag and drop; the drop is handed to the orders' list).
void przydzial(const QString &zpr, const QString &prc)
{
    dzien::otworz({QStringLiteral("PRODUKCJA"), QStringLiteral("Przydzielanie zleceń")});
    TxfmListaBazowa *zlecenia = dzien::lista(dzien::okno().cxPageControl1->currentWidget(), "TfmZprLst");
    ASSERT_NE(zlecenia, nullptr) << "the board's production orders";
    zlecenia->Refresh(zpr.toInt());
    ASSERT_EQ(zlecenia->BiezaceId(), zpr.toInt());
    dzien::zdjecie(&dzien::okno(), QStringLiteral("produkcja_przydzielanie"));
    ASSERT_TRUE(zlecenia->DropAccepted(QStringLiteral("DRAG_PRZYDZIELENIE_PRC"), zlecenia->DragDropId));
    zlecenia->OnDrop(QStringLiteral("DRAG_PRZYDZIELENIE_PRC"), prc, zpr);
    QCoreApplication::processEvents();
    EXPECT_EQ(
        jeden(QStringLiteral("SELECT COUNT(*) FROM PRZYDZIAL_PRACOWNIKOW WHERE FK_PPR_ZPR = ? AND FK_PPR_PRC = ?"),
              {zpr, prc}),
        QStringLiteral("2"))
        << qPrintable(dzien::komunikaty().texts().join(u'\n'));
    zamknijZakladke();
}

// PRODUKCJA › Maszyny: the firm's saw given the order's first stage from its planned stages ("+");
// its "Produkty" tab lists the stage and keeps it, current, when "Tylko produkcja niezakończona" is
// ticked (the stage is not finished); "Odbierz" hands the stage back, so the order goes on as before.
void maszynaEtapu(const QString &zpr)
{
    ASSERT_TRUE(dzien::wykonaj(QStringLiteral("INSERT INTO MASZYNY (KOD, NAZWA) VALUES (?, 'Piła formatowa')"),
                               {kod("PILA-RM")}));
    const int msz = jeden(QStringLiteral("SELECT ID FROM MASZYNY WHERE KOD = ?"), {kod("PILA-RM")}).toInt();
    const int etap = jeden(QStringLiteral("SELECT MIN(E.ID) FROM ETAPY_PRODUKCJI E JOIN ZLECENIE_PRODUKCYJNE_POZYCJE I "
                                          "ON I.ID = E.FK_ZPRPZ WHERE I.FK_ZPR = ?"),
                           {zpr})
                         .toInt();
    const QString maszynaEtapu = QStringLiteral("SELECT COALESCE(FK_MSZ, 0) FROM ETAPY_PRODUKCJI WHERE ID = ?");
    TxfmListaBazowa *maszyny = dzien::otworzListe({QStringLiteral("PRODUKCJA"), QStringLiteral("Maszyny")});
    ASSERT_NE(maszyny, nullptr);
    maszyny->Refresh(msz);
    ASSERT_EQ(maszyny->BiezaceId(), msz);
    TxfmListaBazowa *planowane = dzien::lista(maszyny, "TfmEprMszLst");
    ASSERT_NE(planowane, nullptr) << "the machines' planned stages";
    planowane->Refresh(etap);
    ASSERT_EQ(planowane->BiezaceId(), etap);
    EXPECT_TRUE(dzien::nacisnij(planowane, QStringLiteral("sbPrzydziel")));
    EXPECT_EQ(jeden(maszynaEtapu, {etap}).toInt(), msz) << qPrintable(dzien::komunikaty().texts().join(u'\n'));
    ASSERT_TRUE(dzien::strona(maszyny, QStringLiteral("Produkty")));
    TxfmListaBazowa *produkty = dzien::lista(maszyny, "TfmPrcEtpLst");
    ASSERT_NE(produkty, nullptr) << "the machine's stages";
    produkty->Refresh(etap);
    ASSERT_EQ(produkty->BiezaceId(), etap);
    EXPECT_TRUE(dzien::nacisnij(produkty, QStringLiteral("sbProdukcjaNiezakonczona")));
    EXPECT_EQ(produkty->BiezaceId(), etap) << "an unfinished stage stays";
    dzien::zdjecie(&dzien::okno(), QStringLiteral("produkcja_maszyna"));
    EXPECT_TRUE(dzien::nacisnij(produkty, QStringLiteral("sbOdbierzMsz")));
    EXPECT_EQ(jeden(maszynaEtapu, {etap}).toInt(), 0);
    zamknijZakladke();
}

// This workstation's "Logowanie pracownika zawsze wymagane" ticked in its form (Kartoteki ›
// KONFIGURACJA › Stanowiska komputerowe "Edytuj"); the saved form renews the login's workstation.
void stanowiskoZLogowaniem()
{
    TxfmListaBazowa *stanowiska = dzien::otworzListe(
        {QStringLiteral("Kartoteki"), QStringLiteral("KONFIGURACJA"), QStringLiteral("Stanowiska komputerowe")});
    if (!stanowiska)
        return;
    const int stanowisko = AppData->Stanowisko()[QStringLiteral("ID")].toInt();
    stanowiska->Refresh(stanowisko);
    ASSERT_EQ(stanowiska->BiezaceId(), stanowisko);
    dzien::Okna okna;
    okna.krok(QStringLiteral("TfrKmpEdc"), [](QWidget *f) {
        dzien::wypelnij(f, {{QStringLiteral("ckLogowanie_Pracownika"), true}});
        EXPECT_FALSE(f->isVisible()) << "the workstation's form was not saved";
    });
    okna.przebieg(QStringLiteral("produkcja_stanowisko"),
                  [&] { EXPECT_TRUE(dzien::nacisnij(stanowiska, QStringLiteral("sbEdytuj"))); });
    EXPECT_EQ(dzien::nieznane(okna), 0) << qPrintable(dzien::przebiegTekst(okna));
    EXPECT_EQ(AppData->Stanowisko()[QStringLiteral("LOGOWANIE_PRACOWNIKA")].trimmed(), QStringLiteral("1"));
    zamknijZakladke();
}

// The shop floor's worker at PRODUKCJA › Terminal of a workstation that demands a worker's login:
// his card read, "Rozpocznij prace", the first rack's stage tapped, "Start (F1)" and "Zakończ (F4)".
void terminal(const QString &zpr, const QString &prc)
{
    dzien::komunikaty().clear();
    dzien::otworz({QStringLiteral("PRODUKCJA"), QStringLiteral("Terminal")});
    QWidget *strona = dzien::okno().cxPageControl1->currentWidget();
    ASSERT_NE(strona, nullptr);
    QWidget *trm = nullptr;
    for (QWidget *w : strona->findChildren<QWidget *>())
        if (QLatin1String(w->metaObject()->className()) == QLatin1String("TfmTrmPrd"))
            trm = w;
    ASSERT_NE(trm, nullptr) << "the terminal\n" << qPrintable(dzien::komunikaty().texts().join(u'\n'));
    auto *karta = trm->findChild<QWidget *>(QStringLiteral("edIdentyfikator"));
    ASSERT_NE(karta, nullptr);
    QLineEdit *pole = karta->findChild<QLineEdit *>();
    if (!pole)
        pole = qobject_cast<QLineEdit *>(karta);
    ASSERT_NE(pole, nullptr);
    pole->setFocus();
    QTest::keyClicks(pole, kod("KARTA-RM"));
    QTest::keyClick(pole, Qt::Key_Return);
    QCoreApplication::processEvents();
    dzien::zdjecie(&dzien::okno(), QStringLiteral("produkcja_terminal_zalogowany"));
    dotknij(trm, "btWejdz");
    dotknij(trm, "btWszystkie");
    TxfmListaBazowa *lista = dzien::lista(trm, "TfmMainLst");
    ASSERT_NE(lista, nullptr) << "the terminal's list\n" << qPrintable(dzien::komunikaty().texts().join(u'\n'));
    dzien::zdjecie(&dzien::okno(), QStringLiteral("produkcja_terminal_lista"));
    ASSERT_EQ(lista->tvMain->rowCount(), 2) << "the worker's two stages\n"
                                            << qPrintable(dzien::komunikaty().texts().join(u'\n'));
    // Both racks' stages selected, started, then finished.
    lista->tvMain->selectAll();
    const QString etapy = QStringLiteral("SELECT LIST(E.ROZPOCZETY || E.ZAKONCZONY || ':' || (SELECT COUNT(*) FROM "
                                         "ETAPY_CZASY C WHERE C.FK_ECZ_EPR = E.ID AND C.FK_ECZ_PRC = ?), ',') FROM "
                                         "ETAPY_PRODUKCJI E JOIN ZLECENIE_PRODUKCYJNE_POZYCJE I ON I.ID = E.FK_ZPRPZ "
                                         "WHERE I.FK_ZPR = ?");
    EXPECT_TRUE(dotknij(trm, "btStart")) << "Start (F1)";
    dzien::zdjecie(&dzien::okno(), QStringLiteral("produkcja_terminal_start"));
    EXPECT_EQ(jeden(etapy, {prc, zpr}), QStringLiteral("10:1,10:1"))
        << "the stages started, each with its work time running\n"
        << qPrintable(dzien::komunikaty().texts().join(u'\n'));
    lista->tvMain->selectAll();
    EXPECT_TRUE(dotknij(trm, "btStop")) << "Zakończ (F4)";
    dzien::zdjecie(&dzien::okno(), QStringLiteral("produkcja_terminal_stop"));
    EXPECT_EQ(jeden(etapy, {prc, zpr}), QStringLiteral("11:1,11:1"))
        << "the stages finished\n"
        << qPrintable(dzien::komunikaty().texts().join(u'\n'));
}

// The boards for the racks in stock: a receipt of 10 from the board's supplier, made and approved
// from Magazyn › Dostawy.
void plytyNaStanie(const Wyroby &w, const QString &dostawca)
{
    const QString pz = kartoteki::przyjecie(dostawca, {{w.plyta, 10, 20}}, QStringLiteral("produkcja_plyty"));
    EXPECT_EQ(jeden(QStringLiteral("SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = ?"), {pz}), QStringLiteral("2"));
    EXPECT_EQ(jeden(QStringLiteral("SELECT COALESCE(SUM(ILOSC), 0) FROM STANY WHERE FK_PRD = ?"), {w.plyta}).toDouble(),
              10.0)
        << "the boards in stock";
    zamknijZakladke();
}

// The schedule beside the planning (PRODUKCJA › Planowanie): each finished rack's "Wystaw dokumenty",
// the rack received into stock and its boards issued.
void przyjecie(const Wyroby &w, const QString &zpr)
{
    EXPECT_EQ(
        jeden(QStringLiteral("SELECT LIST(STATUS, ',') FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_ZPR = ?"), {zpr}),
        QStringLiteral("3,3"))
        << "both racks made (\"Produkt gotowy\")";
    const QString stan = QStringLiteral("SELECT COALESCE(SUM(ILOSC), 0) FROM STANY WHERE FK_PRD = ?");
    const QString przed = jeden(stan, {w.regal});
    TfrMain &okno = dzien::okno();
    TxfmListaBazowa *harmonogram = dzien::lista(planowanieGrupy(), "TfmZprPzLst");
    ASSERT_NE(harmonogram, nullptr) << "the production schedule";
    const QStringList pozycje = dzien::wierszeZBazy(
        QStringLiteral("SELECT ID FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_ZPR = ? ORDER BY ID"), {zpr});
    dzien::Okna okna;
    okna.krok(QStringLiteral("TfrDewEdc"), [](QWidget *f) {
        f->resize(560, 780);
        EXPECT_TRUE(dzien::nacisnij(f, QStringLiteral("btZatwierdz")));
    });
    for (const QString &pozycja : pozycje) {
        harmonogram->Refresh(pozycja.toInt());
        dzien::zdjecie(&okno, QStringLiteral("produkcja_harmonogram"));
        ASSERT_EQ(harmonogram->BiezaceId(), pozycja.toInt()) << "the rack in the schedule";
        dzien::komunikaty().clear();
        okna.przebieg(QStringLiteral("produkcja_dokumenty"),
                      [&] { EXPECT_TRUE(dzien::wybierz(harmonogram, QStringLiteral("miDokument"))); });
        EXPECT_EQ(dzien::nieznane(okna), 0) << qPrintable(dzien::przebiegTekst(okna));
    }
    EXPECT_EQ(jeden(stan, {w.regal}).toDouble(), przed.toDouble() + 2)
        << "the racks received into stock\n"
        << qPrintable(dzien::przebiegTekst(okna) + u'\n' + dzien::komunikaty().texts().join(u'\n'));
    EXPECT_EQ(jeden(stan, {w.plyta}).toDouble(), 10 - 2 * 3) << "the boards issued";
    EXPECT_EQ(
        jeden(QStringLiteral("SELECT LIST(STATUS, ',') FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_ZPR = ?"), {zpr}),
        QStringLiteral("4,4"))
        << "both racks finished (\"Zakończona\")";
    EXPECT_EQ(jeden(QStringLiteral("SELECT STATUS FROM ZLECENIE_PRODUKCYJNE WHERE ID = ?"), {zpr}), QStringLiteral("3"))
        << "the production order finished";
    // Each rack's documents: the boards' issue and the rack's receipt, approved.
    EXPECT_EQ(
        jeden(QStringLiteral("SELECT LIST(K, ',') FROM (SELECT D.KOD || ':' || E.STATUS AS K FROM "
                             "DOKUMENTY_PRODUKCJA P JOIN DOKUMENTY_EWIDENCJA E ON E.ID = COALESCE(P.FK_DEW_PRZYCHOD, "
                             "P.FK_DEW_ROZCHOD) JOIN DOKUMENTY D ON D.ID = E.FK_DKM JOIN ZLECENIE_PRODUKCYJNE_POZYCJE "
                             "I ON I.ID = P.FK_ZPRPZ WHERE I.FK_ZPR = ? ORDER BY E.ID)"),
              {zpr}),
        QStringLiteral("RW:2,PW:2,RW:2,PW:2"));
    // Each rack's three boards issued at what they cost (received at 20,00): the issue's "Koszt własny
    // PLN" as its line list shows it, and the rack received at the same cost.
    EXPECT_EQ(jeden(QStringLiteral("SELECT LIST(K, ',') FROM (SELECT D.KOD || ':' || CAST((SELECT SUM(L.WARTOSC) FROM "
                                   "V_DPZ_WD L WHERE L.FK_DEW = E.ID) AS NUMERIC(18,2)) || ':' || "
                                   "CAST(E.RD_WARTOSC_CENY_ZAKUPU AS NUMERIC(18,2)) AS K FROM DOKUMENTY_PRODUKCJA P "
                                   "JOIN DOKUMENTY_EWIDENCJA E ON E.ID = COALESCE(P.FK_DEW_PRZYCHOD, P.FK_DEW_ROZCHOD) "
                                   "JOIN DOKUMENTY D ON D.ID = E.FK_DKM JOIN ZLECENIE_PRODUKCYJNE_POZYCJE I ON I.ID = "
                                   "P.FK_ZPRPZ WHERE I.FK_ZPR = ? ORDER BY E.ID)"),
                    {zpr}),
              QStringLiteral("RW:60.00:60.00,PW:60.00:60.00,RW:60.00:60.00,PW:60.00:60.00"));
}

class Produkcja : public dzien::Wykonania
{
protected:
    void SetUp() override { wykonanie = &GetParam(); }
    void TearDown() override { wykonanie = &dzien::kJakoAdministrator; }
};

TEST_P(Produkcja, OdTechnologiiDoPrzyjeciaWyrobu)
{
    dzien::okno();
    MessageRecorder &komunikaty = dzien::komunikaty();
    komunikaty.clear();
    dzien::Log log;
    dzien::Kroki kto(GetParam().role);
    if (GetParam().role) {
        // A step outside the planner's work: no contractor of his.
        kto.krok(produkcja::planista(), QStringLiteral("bez kontrahenta"));
        dzien::odmowaDodania({QStringLiteral("CRM"), QStringLiteral("Kontrahenci")}, {QStringLiteral("KONTRAHENCI")},
                             QStringLiteral("produkcja_planista_odmowa"));
        // Nor a product from the shop floor's terminal account.
        kto.krok(produkcja::terminal(), QStringLiteral("bez asortymentu"));
        dzien::odmowaDodania({QStringLiteral("Magazyn"), QStringLiteral("Asortyment")}, {QStringLiteral("PRODUKTY")},
                             QStringLiteral("produkcja_terminal_odmowa"));
    }
    kto.krok(produkcja::planista(), QStringLiteral("grupa i technologia"));
    Wyroby w;
    w.grupa = grupa();
    ASSERT_FALSE(w.grupa.isEmpty()) << "the walk's group of products";
    technologiaZZakladkiGrupy(w.grupa);
    if (HasFatalFailure())
        return;
    TxfmListaBazowa *technologie = listaTechnologii();
    ASSERT_NE(technologie, nullptr);
    dzien::zdjecie(&dzien::okno(), QStringLiteral("produkcja_technologie"));
    const QStringList podpisy = podpisyPrzyciskow(technologie);
    for (const char *podpis : {"Kreator technologii", "Dodaj", "Edytuj", "Klonuj", "Usuń"})
        EXPECT_TRUE(podpisy.contains(QString::fromUtf8(podpis)))
            << podpis << " in " << podpisy.join(u',').toStdString();

    const QString zaproponowana =
        kreatorTechnologii(technologie, kod("TECH-RM"), QStringLiteral("Montaz regalu RM"), w.grupa);
    EXPECT_EQ(zaproponowana, kod("TECH-RM"));
    EXPECT_EQ(dzien::zBazy(QStringLiteral("SELECT T.NAZWA || '|' || G.KOD || '|' || (SELECT LIST(O.KOD) FROM "
                                          "TECHNOLOGIE_OPERACJE O WHERE O.FK_TPR = T.ID) FROM TECHNOLOGIA_PRODUKCJI "
                                          "T JOIN GRUPA_PRODUKTOWA G ON G.ID = T.FK_GPR WHERE T.KOD = ?"),
                           {kod("TECH-RM")}),
              QStringLiteral("Montaz regalu RM|") + kod("MEBLE-RM") + QStringLiteral("|MONTAZ"))
        << komunikaty.texts().join(u'\n').toStdString();
    bool pokazana = false;
    for (const dzien::Wiersz &w : dzien::odswiezone(technologie))
        pokazana = pokazana || w.values().contains(kod("TECH-RM"));
    EXPECT_TRUE(pokazana);
    EXPECT_TRUE(log.bledy().isEmpty()) << log.bledy().join(u'\n').toStdString();

    kto.krok(produkcja::planista(), QStringLiteral("wyroby i receptura"));
    wyroby(w);
    if (HasFatalFailure())
        return;
    w.receptura = receptura(w.regal, kod("RCP-RM"), kod("TECH-RM"));
    if (HasFatalFailure())
        return;
    kto.krok(produkcja::planista(), QStringLiteral("receptura produktu grupy PRODUKT"));
    produktGrupyProdukt();
    if (HasFatalFailure())
        return;
    // The sales side's records, walked as its roles in the trade day: the suppliers and customers and
    // the customer's order.
    kto.krok(dzien::administrator(), QStringLiteral("dostawca, odbiorca i zamówienie"));
    const QString dostawca = kartoteki::kontrahent(kod("DOSTAWCA-RM"), QStringLiteral("Hurtownia płyt"));
    const QString zo = zamowienie(w);
    if (HasFatalFailure())
        return;
    kto.krok(produkcja::planista(), QStringLiteral("przyjęcie płyt"));
    plytyNaStanie(w, dostawca);
    if (HasFatalFailure())
        return;
    QString zpr;
    kto.krok(produkcja::planista(), QStringLiteral("planowanie i zlecenie"));
    planowanie(w, zo, zpr);
    if (HasFatalFailure())
        return;
    zatwierdzenieZlecenia(zpr);
    if (HasFatalFailure())
        return;
    kto.krok(produkcja::kadrowa(), QStringLiteral("monter"));
    const QString prc = monter();
    if (HasFatalFailure())
        return;
    kto.krok(produkcja::planista(), QStringLiteral("przydział"));
    przydzial(zpr, prc);
    if (HasFatalFailure())
        return;
    kto.krok(produkcja::planista(), QStringLiteral("maszyna"));
    maszynaEtapu(zpr);
    if (HasFatalFailure())
        return;
    kto.krok(dzien::administrator(), QStringLiteral("stanowisko"));
    stanowiskoZLogowaniem();
    if (HasFatalFailure())
        return;
    kto.krok(produkcja::terminal(), QStringLiteral("terminal"));
    terminal(zpr, prc);
    if (HasFatalFailure())
        return;
    kto.krok(produkcja::planista(), QStringLiteral("dokumenty produkcji"));
    przyjecie(w, zpr);
    // Nothing of the walk is left on a private transaction: every record reads and writes (and writes
    // its history) through the program's own again.
    QStringList odpiete;
    for (int i = 0; i < TAppInterface::TSize(); ++i)
        for (TvynView *r : {static_cast<TvynView *>(AppIF->Tables.Val(i)), AppIF->Views.Val(i)})
            if (r && r->getDbT() && r->getDbT() != static_cast<TvynDbTech *>(AppDM->DbT)
                && r->getDbT() != static_cast<TvynDbTech *>(AppDM->DbTBin))   // the binaries' own, always
                odpiete << r->getName();
    EXPECT_EQ(odpiete, QStringList());
    // The history holds every step's change, committed, and its list shows every row of it: the
    // technology and the recipe added, the order added and approved, each rack's issue and receipt.
    const QString kodZo = jeden(QStringLiteral("SELECT KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = ?"), {zo});
    const QString dokumentyZlecenia = QStringLiteral(
        "SELECT E.KOD FROM DOKUMENTY_PRODUKCJA P JOIN DOKUMENTY_EWIDENCJA E ON E.ID = COALESCE(P.FK_DEW_PRZYCHOD, "
        "P.FK_DEW_ROZCHOD) JOIN ZLECENIE_PRODUKCYJNE_POZYCJE I ON I.ID = P.FK_ZPRPZ WHERE I.FK_ZPR = ?");
    QStringList historia{kod("TECH-RM") + QStringLiteral(":0"), kod("RCP-RM") + QStringLiteral(":1"),
                         kodZo + QStringLiteral(":0"), kodZo + QStringLiteral(":3")};
    for (const QString &kod : dzien::wierszeZBazy(dokumentyZlecenia + QStringLiteral(" ORDER BY E.ID"), {zpr}))
        historia << kod + QStringLiteral(":0");
    EXPECT_EQ(jeden(QStringLiteral("SELECT LIST(KOD_REKORDU || ':' || STATUS_ZMIANY, ',') FROM (SELECT KOD_REKORDU, "
                                   "STATUS_ZMIANY FROM HISTORIA WHERE KOD_REKORDU IN (?, ?, ?) OR "
                                   "KOD_REKORDU IN (")
                        + dokumentyZlecenia + QStringLiteral(") ORDER BY ID)"),
                    {kod("TECH-RM"), kod("RCP-RM"), kodZo, zpr}),
              historia.join(u','));
    kto.krok(dzien::administrator(), QStringLiteral("historia"));
    const int zapisane = jeden(QStringLiteral("SELECT COUNT(*) FROM HISTORIA")).toInt();
    TxfmListaBazowa *listaHistorii = dzien::otworz({QStringLiteral("Kartoteki"), QStringLiteral("Historia")});
    ASSERT_NE(listaHistorii, nullptr);
    EXPECT_EQ(dzien::wiersze(listaHistorii).size(), zapisane);
    zamknijZakladke();
    EXPECT_TRUE(log.bledy().isEmpty()) << log.bledy().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Jako, Produkcja, dzien::wykonania(), dzien::nazwaWykonania);

}   // namespace
