// SPDX-License-Identifier: GPL-3.0-or-later
// The contact person lists: one contractor's persons by FK_KNT (an inactive contractor's only on
// request), a new person starting with that contractor through the form with its contractor button,
// the tabs and buttons by the rights (the calendar's list registered only when shown), "Zdarzenie"
// proposing today's all-day event.

#include "CtcTestSupport.h"
#include "GridCardView.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "Convert.h"
#include "uLogOkn.h"
#include "ufmOknLst.h"
#include "ufmOknZalLst.h"
#include "ufrOknEdc.h"

#include <QLabel>
#include <QDate>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolButton>

using namespace ctc_test;

namespace {

// A logic object standing in at an identifier: it records what Dodaj was given and saves nothing.
class LogRejestrujacy : public TLog
{
public:
    explicit LogRejestrujacy(const char *identyfikator) : TLog(AppIF->IConst(QLatin1String(identyfikator)))
    {
        UstawPrawa(TLog::BezPrawa);
    }
    // Keeps copies of both maps, since the caller's own may be gone when the test compares them. A
    // null pointer is recorded as an empty map, so the two cannot be told apart afterwards. The
    // result 0 tells the caller that no record was added.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *) override
    {
        ++wywolania;
        parametry = params ? *params : TAppMapa();
        // The parameter hides the field of the same name, so the field needs this->.
        this->wartosci = wartosci ? *wartosci : TAppMapa();
        return 0;
    }
    // Counts the calls, which lets a test tell no call at all from a call with empty maps.
    int wywolania = 0;
    // Only the maps of the last call are kept; a further call overwrites them.
    TAppMapa parametry, wartosci;
};

// Writes the person straight to the table, past the checks of the logic, and returns the key,
// which the tests use to put the cursor on that row. The surname must contain no apostrophe.
QString osoba(const QString &knt, const QString &nazwisko)
{
    const QString id = nastepny("G_OKN_ID");
    wykonaj(QStringLiteral("INSERT INTO OSOBY_KONTAKTOWE (ID, FK_KNT, NAZWISKO) VALUES (%1, %2, '%3')")
                .arg(id, knt, nazwisko));
    return id;
}

// The surnames the list shows, in the grid's order.
QStringList nazwiska(TxfmListaBazowa &lista)
{
    return wartosciKolumny(lista, "NAZWISKO");
}

// Opens the lists inside one parent window and closes the forms they raise through the driver. A
// test sets the rights and queues the driver's steps before the call that needs them.
class ListyOsob : public Crm
{
protected:
    void SetUp() override { rodzic.resize(1000, 600); }
    void TearDown() override { prawa(vyn::test::PrawaLogiki()); }

    // Opens the full list. The parameters are taken by value, so the opened list can be given
    // their address without touching the caller's map. The result is null when the registered list
    // is of another class, so the tests check it before use.
    TfmOknLst *lista(TAppMapa params = {})
    {
        const int n = IDX("MI_OKN");
        auto *l = qobject_cast<TfmOknLst *>(AppIF->fmLista(n, n, n, &params, &rodzic));
        rodzic.show();
        return l;
    }

    // Opens the dependent list, which is registered under its own identifier but works on the same
    // persons. Here the contractor comes as a pair of field name and value and not under the key
    // FK_KNT, as it does in the full list.
    TfmOknZalLst *zalezna(const QString &knt)
    {
        const int n = IDX("MI_OKN");
        TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_KNT")},
                        {QStringLiteral("_@FK_VALUE"), knt},
                        {QStringLiteral("_@TITLE"), QStringLiteral(" · LISTA OSÓB KONTAKTOWYCH KONTRAHENTA · ")}};
        auto *l = qobject_cast<TfmOknZalLst *>(AppIF->fmLista(IDX("MI_OKNZAL"), n, n, &params, &rodzic));
        rodzic.show();
        return l;
    }

    // The parent of the lists made by lista and zalezna. The tests hold those in unique_ptr, so a
    // list is deleted before this window and leaves its children; the parent then does not delete
    // it a second time.
    QWidget rodzic;
    ModalDriver driver;
};

// Whether a person is shown depends on the contractor: Nowicka carries no mark of her own, but
// belongs to an inactive one and appears only with POKAZ_NIEAKTYWNYCH. A contractor of "0" sets no
// limit, just like a missing one.
TEST_F(ListyOsob, KontrahentINieaktywni)
{
    const QString aktywny = kontrahent(QStringLiteral("OKNL-A"));
    const QString nieaktywny = kontrahent(QStringLiteral("OKNL-N"), QStringLiteral("NIEAKTYWNY"), QStringLiteral("1"));
    osoba(aktywny, QStringLiteral("Adamska"));
    osoba(aktywny, QStringLiteral("Bielska"));
    osoba(nieaktywny, QStringLiteral("Nowicka"));
    const struct
    {
        const char *opis;
        TAppMapa params;
        QStringList oczekiwane;   // of the fixture's surnames
    } przypadki[] = {
        {"one contractor", {{"FK_KNT", aktywny}}, {"Adamska", "Bielska"}},
        {"inactive contractor", {{"FK_KNT", nieaktywny}}, {}},
        {"inactive on request", {{"FK_KNT", nieaktywny}, {"POKAZ_NIEAKTYWNYCH", "1"}}, {"Nowicka"}},
        {"no contractor: all active", {{"FK_KNT", "0"}}, {"Adamska", "Bielska"}},
        {"all, inactive too", {{"POKAZ_NIEAKTYWNYCH", "1"}}, {"Adamska", "Bielska", "Nowicka"}},
    };
    for (const auto &p : przypadki) {
        std::unique_ptr<TfmOknLst> l(lista(p.params));
        ASSERT_NE(l, nullptr) << p.opis;
        // The lists without a contractor may hold persons from elsewhere in the database, so only
        // the three surnames of this test are kept. The anchors make the whole surname match.
        QStringList widziane = nazwiska(*l).filter(QRegularExpression(QStringLiteral("^(Adamska|Bielska|Nowicka)$")));
        // The order is not checked here; the expected surnames are written alphabetically, so the
        // ones seen are sorted the same way.
        widziane.sort();
        EXPECT_EQ(widziane, p.oczekiwane) << p.opis;
    }
}

// A new person from a contractor's list: the form offers the contractor and starts with it; the
// saved row is listed. With contractor "0" the save is refused.
TEST_F(ListyOsob, NowaOsobaZListy)
{
    const QString knt = kontrahent(QStringLiteral("OKNL-NOWA"));
    std::unique_ptr<TfmOknLst> l(lista({{QStringLiteral("FK_KNT"), knt}}));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->stxTytul->text(), QStringLiteral(" · LISTA OSÓB KONTAKTOWYCH · "));
    // The steps are queued before the click, because the click returns only after the form has
    // closed.
    driver.then([&](QWidget *w) {
        auto *f = qobject_cast<TfrOknEdc *>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->edFk_Knt->text(), QStringLiteral("OKNL-NOWA"));
        const auto przyciski = f->edFk_Knt->findChildren<QToolButton *>();
        ASSERT_FALSE(przyciski.isEmpty());
        // isHidden looks only at the button's own state, so the answer does not depend on whether
        // its parents are on the screen.
        EXPECT_FALSE(przyciski.front()->isHidden());
    });
    driver.type(QStringLiteral("edNazwisko"), QStringLiteral("Zielinska")).press(QStringLiteral("btZatwierdz"));
    l->sbDodaj->click();
    // No step may be left over. Without this check a form that never opened would pass unnoticed,
    // and its steps would wait for the next one.
    EXPECT_EQ(driver.pending(), 0);
    // The list is not refreshed by the test, so the new row must appear through the add itself.
    EXPECT_EQ(nazwiska(*l), QStringList{QStringLiteral("Zielinska")});
    obraz(&rodzic, "okn_lst");

    std::unique_ptr<TfmOknLst> wszystkie(lista({{QStringLiteral("FK_KNT"), QStringLiteral("0")}}));
    driver.then([&](QWidget *w) {
        ASSERT_NE(qobject_cast<TfrOknEdc *>(w), nullptr);
        komunikaty.clear();
        // Confirmed while the surname is still empty, and yet the last message is about the
        // contractor. The form must stay open after the refusal.
        qobject_cast<TfrOknEdc *>(w)->btZatwierdzClick();
        EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Proszę wybrać kontrahenta."));
        EXPECT_TRUE(w->isVisible());
    });
    // The refused form is still open, so the last step has to cancel it; otherwise the add below
    // would not return.
    driver.type(QStringLiteral("edNazwisko"), QStringLiteral("Bezkontrahenta")).press(QStringLiteral("btAnuluj"));
    TAppMapa wartosci{{QStringLiteral("FK_KNT"), QStringLiteral("0")}}, params;
    // Called directly and not through the button, so that the contractor "0" can be handed over as
    // a starting value.
    wszystkie->DodajRekord(&wartosci, &params);
    EXPECT_EQ(driver.pending(), 0);
    // Searched by surname in the whole table, since there is no contractor to narrow it by.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM OSOBY_KONTAKTOWE WHERE NAZWISKO = 'Bezkontrahenta'")), 0);
}

// The tabs and buttons by the rights; the calendar's list is registered only when shown.
TEST_F(ListyOsob, ZakladkiIPrzyciskiWedlugPraw)
{
    // Each right governs a pair: UPR_CRM_KLN the calendar tab and the event button, UPR_CRM_AKT
    // the activities tab and its button. The rows that drop one right show that the other pair
    // stays.
    const struct
    {
        const char *opis;
        QString prawa;
        bool kalendarz, aktywnosci;
    } przypadki[] = {
        {"both", vyn::test::PrawaLogiki() + QStringLiteral(",UPR_CRM_KLN,UPR_CRM_AKT"), true, true},
        {"no calendar", vyn::test::PrawaLogiki() + QStringLiteral(",UPR_CRM_AKT"), false, true},
        {"no activities", vyn::test::PrawaLogiki() + QStringLiteral(",UPR_CRM_KLN"), true, false},
    };
    for (const auto &p : przypadki) {
        // The rights are set before the list is built, and each row builds a new one.
        prawa(p.prawa);
        std::unique_ptr<TfmOknLst> l(lista());
        ASSERT_NE(l, nullptr) << p.opis;
        // isTabVisible also gives false for a page that is not in the tab widget at all, so a
        // hidden tab and a removed one both pass when false is expected.
        EXPECT_EQ(l->pcDetails->isTabVisible(l->pcDetails->indexOf(l->tsKalendarz)), p.kalendarz) << p.opis;
        EXPECT_EQ(l->pcDetails->isTabVisible(l->pcDetails->indexOf(l->tsAkt)), p.aktywnosci) << p.opis;
        // isVisibleTo tells whether the button would show if the list did, whatever the state of
        // the window around it.
        EXPECT_EQ(l->sbDodajZdarzenie->isVisibleTo(l.get()), p.kalendarz) << p.opis;
        EXPECT_EQ(l->sbAktywnosc->isVisibleTo(l.get()), p.aktywnosci) << p.opis;
        EXPECT_EQ(l->sbAktywnosc->text(), QStringLiteral("Aktywność"));
        EXPECT_EQ(l->sbDodajZdarzenie->text(), QStringLiteral("Zdarzenie"));
    }
}

// "Zdarzenie" proposes an all-day event of today for the person; nothing without a row.
TEST_F(ListyOsob, ZdarzenieDlaOsoby)
{
    prawa(vyn::test::PrawaLogiki() + QStringLiteral(",UPR_CRM_KLN"));
    const QString knt = kontrahent(QStringLiteral("OKNL-KLN"));
    const QString id = osoba(knt, QStringLiteral("Kalendarzowa"));
    // Declared before wpis, so it is destroyed after it and the pointer entered in AppIF->Logs
    // stays valid as long as wpis lives.
    LogRejestrujacy kalendarz("MI_KLN");
    Zastepca<decltype(AppIF->Logs), TLog *> wpis(AppIF->Logs, IDX("MI_KLN"), &kalendarz);
    // A contractor with no persons gives a list without a row, and the button must then not reach
    // the calendar's logic.
    std::unique_ptr<TfmOknLst> pusta(lista({{QStringLiteral("FK_KNT"), kontrahent(QStringLiteral("OKNL-PUSTY"))}}));
    pusta->Refresh(0);
    pusta->sbDodajZdarzenieClick();
    EXPECT_EQ(kalendarz.wywolania, 0);
    std::unique_ptr<TfmOknLst> l(lista({{QStringLiteral("FK_KNT"), knt}}));
    l->Refresh(id.toInt());
    l->sbDodajZdarzenieClick();
    ASSERT_EQ(kalendarz.wywolania, 1);
    const QDate dzis = QDate::currentDate();
    // The end is the day after the start: an event proposed on 14 March runs from 14 to 15 March.
    // The whole map is compared, so an additional key would fail too.
    EXPECT_EQ(kalendarz.wartosci,
              (TAppMapa{{QStringLiteral("DATA_ROZPOCZECIA"), vyn::rtl::DateToStr(dzis)},
                        {QStringLiteral("DATA_ZAKONCZENIA"), vyn::rtl::DateToStr(dzis.addDays(1))},
                        {QStringLiteral("FK_KLN_OKN"), id}}));
    EXPECT_EQ(kalendarz.parametry,
              (TAppMapa{{QStringLiteral("KOLOR_ETYKIETY"), QStringLiteral("0")},
                        {QStringLiteral("ALL_DAY_EVENT"), QStringLiteral("1")}}));
}

// The contractor's dependent list: sorted by surname, a new person saved with the master contractor
// and no contractor button in the form, the edit of several rows refused.
TEST_F(ListyOsob, ListaZaleznaKontrahenta)
{
    const QString knt = kontrahent(QStringLiteral("OKNL-ZAL"));
    // Inserted against the alphabet: Czarnecka gets the lower key, so Adamiak can come first only
    // by the sorting.
    osoba(knt, QStringLiteral("Czarnecka"));
    osoba(knt, QStringLiteral("Adamiak"));
    std::unique_ptr<TfmOknZalLst> l(zalezna(knt));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(nazwiska(*l), (QStringList{QStringLiteral("Adamiak"), QStringLiteral("Czarnecka")}));
    driver.then([&](QWidget *w) {
        auto *f = qobject_cast<TfrOknEdc *>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->edFk_Knt->text(), QStringLiteral("OKNL-ZAL"));
        const auto przyciski = f->edFk_Knt->findChildren<QToolButton *>();
        // Either no button at all or a hidden one is accepted here, while the form opened from the
        // full list must show it.
        EXPECT_TRUE(przyciski.isEmpty() || przyciski.front()->isHidden());
    });
    driver.type(QStringLiteral("edNazwisko"), QStringLiteral("Baran")).press(QStringLiteral("btZatwierdz"));
    l->sbDodaj->click();
    EXPECT_EQ(driver.pending(), 0);
    // Baran was saved last but belongs between the two others, so this also checks the order after
    // the add.
    EXPECT_EQ(nazwiska(*l),
              (QStringList{QStringLiteral("Adamiak"), QStringLiteral("Baran"), QStringLiteral("Czarnecka")}));
    obraz(&rodzic, "okn_zal_lst");
    // Two rows selected: the edit is refused.
    zaznaczWszystkie(*l);
    komunikaty.clear();
    // No step is queued for the driver, because the refusal must come before a form opens.
    l->EditRecord();
    EXPECT_EQ(komunikaty.lastText(), kEdycjaWielu);
}

// Both lists show the card view beside the table: surname and first name as the caption rows, then
// position, telephone and e-mail.
TEST_F(ListyOsob, WidokKart)
{
    const QString knt = kontrahent(QStringLiteral("OKNL-KARTY"));
    osoba(knt, QStringLiteral("Kartowa"));
    std::unique_ptr<TfmOknLst> l(lista({{QStringLiteral("FK_KNT"), knt}}));
    std::unique_ptr<TfmOknZalLst> z(zalezna(knt));
    // Both lists are checked through their common base class, so the card view must be the same in
    // each.
    for (TxfmListaBazowa *b : {static_cast<TxfmListaBazowa *>(l.get()), static_cast<TxfmListaBazowa *>(z.get())}) {
        ASSERT_NE(b, nullptr);
        const int poziom = b->cxgrMain->levelIndex(QStringLiteral("lvCard"));
        EXPECT_EQ(b->cxgrMain->levelCaption(poziom), QStringLiteral("Karta"));
        EXPECT_TRUE(b->cxgrMain->isLevelVisible(poziom));
        EXPECT_TRUE(b->cxgrMain->tabsVisible());
        QStringList wiersze;
        for (int i = 0; i < b->cvCard->rowCount(); ++i) {
            const vyn::widgets::GridCardRow r = b->cvCard->row(i);
            // Each card row becomes one text of field and caption, with ^ marking a caption row:
            // the surname gives NAZWISKO^:Nazwisko and the telephone TELEFON_DOMYSLNY:Telefon. One
            // comparison then covers the order, kind and caption of the rows.
            wiersze << r.field + (r.kind == vyn::widgets::CardRowKind::Caption ? QStringLiteral("^") : QString())
                    + QLatin1Char(':') + r.caption;
        }
        EXPECT_EQ(wiersze,
                  (QStringList{QStringLiteral("NAZWISKO^:Nazwisko"), QStringLiteral("IMIE^:Imię"),
                               QStringLiteral("STANOWISKO:Stanowisko"), QStringLiteral("TELEFON_DOMYSLNY:Telefon"),
                               QStringLiteral("EMAIL_DOMYSLNY:E-mail")}));
    }
    z->Refresh(0);
    z->cxgrMain->setActiveLevel(z->cxgrMain->levelIndex(QStringLiteral("lvCard")));
    // One card stands for one person, and this contractor has one.
    EXPECT_EQ(z->cvCard->cardCount(), 1);
    // Both lists lie in the same parent window, so the first is hidden and the second takes the
    // full size for the picture.
    l->hide();
    z->resize(rodzic.size());
    z->show();
    obraz(z.get(), "okn_karty");
}

// Several rows selected: the edit of the full list opens the one person under the cursor.
TEST_F(ListyOsob, EdycjaWieluEdytujeBiezacy)
{
    const QString knt = kontrahent(QStringLiteral("OKNL-WIELE"));
    osoba(knt, QStringLiteral("Pierwsza"));
    const QString druga = osoba(knt, QStringLiteral("Druga"));
    std::unique_ptr<TfmOknLst> l(lista({{QStringLiteral("FK_KNT"), knt}}));
    ASSERT_EQ(nazwiska(*l).size(), 2);
    // The cursor goes to the second person, who is not the first one inserted, so the key read
    // from the form tells the row under the cursor from the first of the selection.
    l->Refresh(druga.toInt());
    zaznaczWszystkie(*l);
    QString otwarta;
    driver.then([&](QWidget *w) {
        auto *f = qobject_cast<TfrOknEdc *>(w);
        ASSERT_NE(f, nullptr);
        // The key is copied while the form is open, as the form may not outlive EditRecord.
        otwarta = f->IdRekordu;
    });
    driver.press(QStringLiteral("btAnuluj"));
    komunikaty.clear();
    l->EditRecord();
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(otwarta, druga);
    // No message may appear here, whereas the dependent list refuses the same edit with
    // kEdycjaWielu.
    EXPECT_TRUE(komunikaty.texts().isEmpty());
}

// A picture of the list with both tabs of the details panel (their lists wait for their modules).
TEST_F(ListyOsob, ObrazZZakladkami)
{
    prawa(vyn::test::PrawaLogiki() + QStringLiteral(",UPR_CRM_KLN,UPR_CRM_AKT"));
    const QString knt = kontrahent(QStringLiteral("OKNL-OBRAZ"));
    osoba(knt, QStringLiteral("Obrazowa"));
    std::unique_ptr<TfmOknLst> l(lista({{QStringLiteral("FK_KNT"), knt}}));
    l->show();
    nazwiska(*l);
    EXPECT_TRUE(l->pcDetails->isTabVisible(l->pcDetails->indexOf(l->tsAkt)));
    obraz(&rodzic, "okn_lst_zakladki");
}

// "Aktywność" on both lists hands the person under the cursor to the activities' logic; nothing
// without a row.
TEST_F(ListyOsob, AktywnoscZOsoba)
{
    prawa(vyn::test::PrawaLogiki() + QStringLiteral(",UPR_CRM_AKT"));
    const QString knt = kontrahent(QStringLiteral("OKNL-AKT"));
    const QString id = osoba(knt, QStringLiteral("Aktywna"));
    // Must outlive the entry made on the next line, so it is declared first.
    LogRejestrujacy aktywnosci("MI_AKT");
    Zastepca<decltype(AppIF->Logs), TLog *> wpis(AppIF->Logs, IDX("MI_AKT"), &aktywnosci);
    std::unique_ptr<TfmOknZalLst> pusta(zalezna(kontrahent(QStringLiteral("OKNL-AKT-PUSTY"))));
    pusta->Refresh(0);
    pusta->sbAktywnoscClick();
    EXPECT_EQ(aktywnosci.wywolania, 0);
    std::unique_ptr<TfmOknLst> l(lista({{QStringLiteral("FK_KNT"), knt}}));
    std::unique_ptr<TfmOknZalLst> z(zalezna(knt));
    l->Refresh(id.toInt());
    l->sbAktywnoscClick();
    z->Refresh(id.toInt());
    z->sbAktywnoscClick();
    // One call comes from each list. The maps compared below are those of the second call, made by
    // the dependent list.
    ASSERT_EQ(aktywnosci.wywolania, 2);
    EXPECT_EQ(aktywnosci.wartosci, (TAppMapa{{QStringLiteral("FK_OKN"), id}}));
    EXPECT_TRUE(aktywnosci.parametry.empty());
}

}   // namespace
