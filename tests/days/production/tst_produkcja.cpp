// SPDX-License-Identifier: GPL-3.0-or-later
// The planner's day on the first start's database, from the menus. "Technologie" shows the
// technologies' list with its buttons captioned; its "Kreator technologii" opens the wizard, in
// which the code is typed and then the name (which replaces the name proposed from the code), the
// built-in product group is chosen, one stage is added for the built-in operation and the wizard is
// confirmed. Then the firm's existing product gets its recipe of that technology from its card's
// "Receptury" tab (3 boards a rack); a customer order for 2 racks is approved from the orders list,
// which gives each rack its serial unit; "Planowanie" puts both on a new production order, numbered
// by its kind; "Zlecenia" approves it; at the "Terminal" of a workstation that demands a worker's
// login the worker's card logs him in, his two stages start and finish (a work-time row each); the
// schedule's "Wystaw dokumenty" issues each rack's boards and receives the rack: 2 racks in stock,
// 10 - 2 x 3 = 4 boards left, the items "Zakończona", the order's status read at the end.
#include "Dzien.h"
#include "DzienKlawiatura.h"
#include "DzienWybor.h"
#include "OknaOpis.h"

#include "ModalDriver.h"
#include "uAppDM.h"
#include "uvynDbTechIBC.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "ufrMain.h"
#include "uvynTable.h"
#include "uxfmListaBazowa.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QToolButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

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

// PRODUKCJA › Planowanie for the product group PRODUKT (chosen in the groups' menu when it offers
// several): the tab of its ordered products and schedule.
QWidget *planowanieGrupy()
{
    TfrMain &okno = dzien::okno();
    dzien::otworz({QStringLiteral("PRODUKCJA"), QStringLiteral("Planowanie")});
    if (auto *grupy = okno.findChild<QMenu *>(QStringLiteral("pmProdukcja")); grupy && grupy->isVisible()) {
        for (QAction *a : grupy->actions())
            if (a->text().remove(u'&') == QStringLiteral("PRODUKT"))
                a->trigger();
        grupy->hide();
    }
    QCoreApplication::processEvents();
    return okno.cxPageControl1->currentWidget();
}

struct Wyroby
{
    QString regal, plyta, receptura;
};

QString jeden(const QString &sql, const QVariantList &parametry = {})
{
    return dzien::zBazy(sql, parametry);
}

// The rack, an existing product of the technology's group, gets its recipe from its card's tab:
// MAGAZYN › Asortyment, "Receptury", "Dodaj" opens the recipes' picker, whose own "Dodaj" makes the
// rack's recipe of TECH-RM (the only technology of the group) in its form, with 3 boards added in its
// "Składniki" tab; the new recipe is chosen in the picker.
Wyroby receptura()
{
    Wyroby w;
    w.regal = dzien::towar(QStringLiteral("REGAL-RM"), 1);
    w.plyta = dzien::towar(QStringLiteral("PLYTA-RM"), 1);
    // The group's production receives the product and issues its components ("Pełna produkcja").
    dzien::wykonaj(QStringLiteral("UPDATE GRUPA_PRODUKTOWA SET PELNA_PRODUKCJA = 1 WHERE ID = (SELECT FK_GPR FROM "
                                  "TECHNOLOGIA_PRODUKCJI WHERE KOD = 'TECH-RM')"));
    // The rack is a product made in production (the product card's "Produkt" and "Grupa produktowa").
    dzien::wykonaj(QStringLiteral("UPDATE PRODUKTY SET PRODUKT_KONCOWY = 1, FK_GPR = (SELECT FK_GPR FROM "
                                  "TECHNOLOGIA_PRODUKCJI WHERE KOD = 'TECH-RM') WHERE ID = ?"),
                   {w.regal});
    dzien::komunikaty().clear();
    TxfmListaBazowa *asortyment = dzien::otworz({QStringLiteral("Magazyn"), QStringLiteral("Asortyment")});
    [&] { ASSERT_NE(asortyment, nullptr); }();
    if (!asortyment)
        return w;
    asortyment->Refresh(w.regal.toInt());
    EXPECT_EQ(asortyment->BiezaceId(), w.regal.toInt());
    dzien::zakladka(asortyment, QStringLiteral("Receptury"));
    TxfmListaBazowa *receptury = dzien::lista(asortyment, "TfmRcpLst");
    [&] { ASSERT_NE(receptury, nullptr) << "the product list's Receptury tab"; }();
    if (!receptury)
        return w;
    dzien::Okna okna;
    bool dodana = false;
    okna.krok(QStringLiteral("TfmRcpWszLst"),
              [&](QWidget *o) {
                  if (!dodana) {
                      dodana = true;
                      EXPECT_TRUE(dzien::nacisnij(dzien::ramka(o), QStringLiteral("sbDodaj")));
                  }
                  dzien::wybierz(o, QStringLiteral("KOD"), QStringLiteral("RCP-RM"));
              })
        .krok(QStringLiteral("TfrRcpEdc"),
              [&](QWidget *f) {
                  dzien::ustaw(f, {{QStringLiteral("edKod"), QStringLiteral("RCP-RM")}});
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
              [&](QWidget *f) {
                  auto *surowiec = f->findChild<QWidget *>(QStringLiteral("edId_Prd"));
                  QToolButton *wybor = surowiec ? surowiec->findChild<QToolButton *>() : nullptr;
                  EXPECT_NE(wybor, nullptr) << "the component's product button";
                  if (wybor)
                      wybor->click();
                  dzien::wypelnij(f, {{QStringLiteral("edIlosc"), QStringLiteral("3")}});
              })
        .krok(QStringLiteral("TfmPrdLst"),
              [](QWidget *o) { dzien::wybierz(o, QStringLiteral("KOD"), QStringLiteral("PLYTA-RM")); });
    dzien::zdjecie(&dzien::okno(), QStringLiteral("produkcja_asortyment_receptury"));
    okna.przebieg(QStringLiteral("produkcja_receptura"),
                  [&] { EXPECT_TRUE(dzien::nacisnij(receptury, QStringLiteral("sbDodaj"))) << "the tab's Dodaj"; });
    EXPECT_EQ(dzien::nieznane(okna), 0) << qPrintable(dzien::przebiegTekst(okna));
    w.receptura = jeden(QStringLiteral("SELECT R.ID FROM RECEPTURY R JOIN TECHNOLOGIA_PRODUKCJI T ON T.ID = R.FK_TPR "
                                       "WHERE R.KOD = 'RCP-RM' AND R.FK_PRD = ? AND T.KOD = 'TECH-RM'"),
                        {w.regal});
    [&] {
        ASSERT_FALSE(w.receptura.isEmpty())
            << "the rack's recipe of TECH-RM\n"
            << qPrintable(dzien::przebiegTekst(okna) + u'\n' + dzien::komunikaty().texts().join(u'\n'));
    }();
    EXPECT_EQ(
        jeden(QStringLiteral("SELECT LIST(P.KOD || '=' || CAST(S.ILOSC AS NUMERIC(18,2))) FROM "
                             "SKLADNIKI_RECEPTURY S JOIN PRODUKTY P ON P.ID = S.FK_PRD_SKLADNIK WHERE S.FK_RCP = ?"),
              {w.receptura}),
        QStringLiteral("PLYTA-RM=3.00"));
    zamknijZakladke();
    return w;
}

// The customer's order for 2 racks of the recipe (the line as the order's item window writes it),
// approved from Zamówienia › Od odbiorców: each rack gets its serial unit for production.
QString zamowienie(const Wyroby &w)
{
    const QString odbiorca = jeden(QStringLiteral("SELECT NEXT VALUE FOR G_KNT_ID FROM RDB$DATABASE"));
    dzien::wykonaj(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, NAZWA, FIRMA, FIRMA_FK_MGZ_, ODBIORCA, DOSTAWCA, "
                                  "ILOSC_KOPII_DOKUMENTOW) VALUES (?, 'ODBIORCA-RM', 'Sklep meblowy', 0, 0, 1, 0, 1)"),
                   {odbiorca});
    const QString zo = jeden(QStringLiteral("SELECT NEXT VALUE FOR G_DEW_ID FROM RDB$DATABASE"));
    dzien::wykonaj(
        QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_KNT2_, FK_WLT, "
                       "KWL_KURS, DATA_WYSTAWIENIA, STATUS) SELECT ?, 'ZO/RM', ID, 1, ?, ?, 1, 1, CURRENT_DATE, "
                       "1 FROM DOKUMENTY WHERE KOD = 'ZO'"),
        {zo, odbiorca, odbiorca});
    dzien::wykonaj(QStringLiteral("EXECUTE PROCEDURE P_ZSZ_DODAJ(?, ?, ?, 0, NULL, 250, 0, 2, NULL, NULL, NULL, NULL)"),
                   {zo, w.regal, w.receptura});
    TxfmListaBazowa *zamowienia = dzien::otworz({QStringLiteral("Zamówienia"), QStringLiteral("Od odbiorców")});
    [&] { ASSERT_NE(zamowienia, nullptr); }();
    if (!zamowienia)
        return zo;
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
    for (int r = 0; r < zamowione->tvMain->rowCount(); ++r)
        if (zamowione->tvMain->value(r, k).toString().trimmed() == QStringLiteral("ZO/RM")) {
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
        EXPECT_TRUE(dzien::nacisnij(pozycje, QStringLiteral("btZatwierdz")));
        QCoreApplication::processEvents();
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

// The shop floor's worker at PRODUKCJA › Terminal of a workstation that demands a worker's login:
// his card read, "Rozpocznij prace", the first rack's stage tapped, "Start (F1)" and "Zakończ (F4)".
// The worker, his terminal rights (his card's "Uprawnienia") and his assignment to the order's stages
// (the planner's "Przydziel") are written as their windows store them.
void terminal(const QString &zpr)
{
    const QString prc = jeden(QStringLiteral("SELECT NEXT VALUE FOR G_PRC_ID FROM RDB$DATABASE"));
    dzien::wykonaj(QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD, IMIE, NAZWISKO, NUMER_SERYJNY) VALUES (?, "
                                  "'MONTER-RM', 'Jan', 'Monter', 'KARTA-RM-1')"),
                   {prc});
    dzien::wykonaj(QStringLiteral("INSERT INTO PRACOWNICY_UPRAWNIENIA (ID, FK_UPR, AKTYWNE) SELECT ?, ID, 1 FROM "
                                  "UPRAWNIENIA WHERE KOD IN ('UPR_TRM', 'UPR_TRM_WST', 'UPR_TRM_WZN')"),
                   {prc});
    dzien::wykonaj(QStringLiteral("EXECUTE PROCEDURE P_PPR_PRZYDZIEL_ZPR(?, ?)"), {zpr, prc});
    EXPECT_EQ(
        jeden(QStringLiteral("SELECT COUNT(*) FROM PRZYDZIAL_PRACOWNIKOW WHERE FK_PPR_ZPR = ? AND FK_PPR_PRC = ?"),
              {zpr, prc}),
        QStringLiteral("2"));
    // The workstation's "Logowanie pracownika zawsze wymagane", as the next login reads it.
    dzien::wykonaj(QStringLiteral("UPDATE KOMPUTERY SET LOGOWANIE_PRACOWNIKA = 1 WHERE ID = ?"),
                   {AppData->Stanowisko()[QStringLiteral("ID")]});
    AppData->Stanowisko()[QStringLiteral("LOGOWANIE_PRACOWNIKA")] = QStringLiteral("1");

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
    QTest::keyClicks(pole, QStringLiteral("KARTA-RM-1"));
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

// The boards for the racks in stock: a receipt of 10 (approved by the approval procedure).
void plytyNaStanie(const Wyroby &w)
{
    const QString pz = jeden(QStringLiteral("SELECT NEXT VALUE FOR G_DEW_ID FROM RDB$DATABASE"));
    dzien::wykonaj(
        QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_KNT2_, FK_WLT, "
                       "KWL_KURS, DATA_WYSTAWIENIA, STATUS) SELECT ?, 'PZ/RM', ID, 1, 1, 1, 1, 1, CURRENT_DATE, 1 "
                       "FROM DOKUMENTY WHERE KOD = 'PZ'"),
        {pz});
    dzien::wykonaj(
        QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                       "CENA_WALUTA, CENA_ZAKUPU, JM_KOD, JM_BAZOWA_KOD) SELECT NEXT VALUE FOR G_DPZ_ID, ?, ID, "
                       "FK_SVT_SPRZEDAZ, KOD, 10, 10, 20, 20, 'szt.', 'szt.' FROM PRODUKTY WHERE ID = ?"),
        {pz, w.plyta});
    dzien::wykonaj(QStringLiteral("EXECUTE PROCEDURE P_DEW_1TO2(?, NULL)"), {pz});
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
}

TEST(Produkcja, OdTechnologiiDoPrzyjeciaWyrobu)
{
    dzien::okno();
    MessageRecorder &komunikaty = dzien::komunikaty();
    komunikaty.clear();
    dzien::Log log;
    dzien::otworz({QStringLiteral("Technologie"), QStringLiteral("Technologie")});
    QWidget *tablica = dzien::okno().cxPageControl1->currentWidget();
    ASSERT_NE(tablica, nullptr);
    TxfmListaBazowa *technologie = nullptr;
    for (TxfmListaBazowa *l : tablica->findChildren<TxfmListaBazowa *>())
        if (QLatin1String(l->metaObject()->className()) == QLatin1String("TfmTpr2Lst"))
            technologie = l;
    ASSERT_NE(technologie, nullptr);
    dzien::zdjecie(&dzien::okno(), QStringLiteral("produkcja_technologie"));
    const QStringList podpisy = podpisyPrzyciskow(technologie);
    for (const char *podpis : {"Kreator technologii", "Dodaj", "Edytuj", "Klonuj", "Usuń"})
        EXPECT_TRUE(podpisy.contains(QString::fromUtf8(podpis)))
            << podpis << " in " << podpisy.join(u',').toStdString();

    QString zaproponowana;
    {
        ModalDriver kreator;
        kreator
            .then([&](QWidget *k) {
                k->resize(900, 700);
                dzien::wpisz(k, QStringLiteral("edTprKod"), QStringLiteral("TECH-RM"));
                dzien::wpisz(k, QStringLiteral("edTprNazwa"), QString());   // leaving the code proposes the name
                zaproponowana = k->findChild<vyn::widgets::TextEdit *>(QStringLiteral("edTprNazwa"))->text();
                dzien::wpisz(k, QStringLiteral("edTprNazwa"), QStringLiteral("Montaz regalu RM"));
                ASSERT_TRUE(dzien::ustaw(k, {{QStringLiteral("cbFk_Gpr"), 2}}));   // "PRODUKT"
                dzien::zdjecie(k, QStringLiteral("produkcja_kreator_naglowek"));
                ASSERT_TRUE(dzien::nacisnij(k, QStringLiteral("btDalej")));
                ASSERT_TRUE(dzien::nacisnij(k, QStringLiteral("btDodajEtap")));   // the operation, the stage
                dzien::zdjecie(k, QStringLiteral("produkcja_kreator_etapy"));
                ASSERT_TRUE(dzien::nacisnij(k, QStringLiteral("btZatwierdz")));
            })
            .then([](QWidget *operacje) {   // the built-in operation, first in its list
                dzien::zdjecie(operacje, QStringLiteral("produkcja_kreator_operacja"));
                ASSERT_TRUE(dzien::nacisnij(operacje, QStringLiteral("btZatwierdz")));
            })
            .then([](QWidget *etap) {
                dzien::wypelnij(etap, {{QStringLiteral("edKod"), QStringLiteral("MONTAZ")}});
            });
        ASSERT_TRUE(dzien::nacisnij(technologie, QStringLiteral("sbKreator")));
        EXPECT_EQ(kreator.pending(), 0);
    }
    EXPECT_EQ(zaproponowana, QStringLiteral("TECH-RM"));
    EXPECT_EQ(dzien::zBazy(QStringLiteral("SELECT T.NAZWA || '|' || G.KOD || '|' || (SELECT LIST(O.KOD) FROM "
                                          "TECHNOLOGIE_OPERACJE O WHERE O.FK_TPR = T.ID) FROM TECHNOLOGIA_PRODUKCJI "
                                          "T JOIN GRUPA_PRODUKTOWA G ON G.ID = T.FK_GPR WHERE T.KOD = 'TECH-RM'")),
              QStringLiteral("Montaz regalu RM|PRODUKT|MONTAZ"))
        << komunikaty.texts().join(u'\n').toStdString();
    bool pokazana = false;
    for (const dzien::Wiersz &w : dzien::odswiezone(technologie))
        pokazana = pokazana || w.values().contains(QStringLiteral("TECH-RM"));
    EXPECT_TRUE(pokazana);
    EXPECT_TRUE(log.bledy().isEmpty()) << log.bledy().join(u'\n').toStdString();

    const Wyroby w = receptura();
    if (HasFatalFailure())
        return;
    plytyNaStanie(w);
    const QString zo = zamowienie(w);
    if (HasFatalFailure())
        return;
    QString zpr;
    planowanie(w, zo, zpr);
    if (HasFatalFailure())
        return;
    zatwierdzenieZlecenia(zpr);
    if (HasFatalFailure())
        return;
    terminal(zpr);
    if (HasFatalFailure())
        return;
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
    // The history holds every step's change, committed, and its list shows every row of it.
    EXPECT_EQ(jeden(QStringLiteral("SELECT LIST(KOD_REKORDU || ':' || STATUS_ZMIANY, ',') FROM (SELECT KOD_REKORDU, "
                                   "STATUS_ZMIANY FROM HISTORIA WHERE KOD_REKORDU IN ('TECH-RM', 'RCP-RM', 'ZO/RM') OR "
                                   "KOD_REKORDU LIKE 'RW _/%' OR KOD_REKORDU LIKE 'PW _/%' ORDER BY ID)")),
              QStringLiteral("TECH-RM:0,RCP-RM:1,ZO/RM:3,RW 1/MG/2026:0,PW 1/MG/2026:0,RW 2/MG/2026:0,PW 2/MG/2026:0"));
    const int zapisane = jeden(QStringLiteral("SELECT COUNT(*) FROM HISTORIA")).toInt();
    TxfmListaBazowa *historia = dzien::otworz({QStringLiteral("Kartoteki"), QStringLiteral("Historia")});
    ASSERT_NE(historia, nullptr);
    EXPECT_EQ(dzien::wiersze(historia).size(), zapisane);
    zamknijZakladke();
    EXPECT_TRUE(log.bledy().isEmpty()) << log.bledy().join(u'\n').toStdString();
}

}   // namespace
