// SPDX-License-Identifier: GPL-3.0-or-later
// Products made on objects with their stages, production orders and their planning, and the
// machine time slots of orders: the database's numbering and planning, the logic classes, their
// forms and lists offscreen; list windows scripted.

#include "KosztyTestSupport.h"
#include "Convert.h"
#include "uLogMcz.h"
#include "uxfmLista.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QDateTime>
#include <QRadioButton>

namespace {

using namespace koszty_test;

// SetUp registers list windows for kWrb, kZln, kGms and kMsz, the four whose choices tests script;
// kWet and kMcz are reached through their logic classes, and kMcz also through its real list.
const int kWrb = IDX("MI_WRB");
const int kWet = IDX("MI_WET");
const int kZln = IDX("MI_ZLN");
const int kMcz = IDX("MI_MCZ");
const int kGms = IDX("MI_GMS");
const int kMsz = IDX("MI_MSZ");

// The name is built as "Wyrób " plus the code, so wyrob("SL-W") is called "Wyrób SL-W", which the
// slot list's information label is checked against. The code goes into the SQL text as it is, so
// it must hold no apostrophe.
int wyrob(const QString &kod)
{
    return dodaj(QStringLiteral("INSERT INTO WYROBY (ID, KOD, NAZWA) VALUES (%1, '") + kod
                     + QStringLiteral("', 'Wyrób ") + kod + QStringLiteral("')"),
                 "G_WRB_ID");
}

int grupa(const QString &nazwa)
{
    return dodaj(QStringLiteral("INSERT INTO GRUPY_MASZYN (ID, NAZWA, OPIS) VALUES (%1, '") + nazwa
                     + QStringLiteral("', '')"),
                 "G_GMS_ID");
}

// A stage written without LP: the database numbers it.
int etap(int wyrobId, const QString &obiekt, const QString &grupaId, int rodzaj, const char *czas,
         const char *cykl = "0")
{
    // The object and the group are passed as SQL text, so a caller can give either an id or NULL.
    // The time and the cycle are numeric literals, and the cost is fixed at 0.
    return dodaj(
        QStringLiteral("INSERT INTO WYROBY_ETAPY (ID, FK_WET_WRB, FK_WET_MSZ, FK_WET_GMS, RODZAJ, CZAS, KOSZT, CYKL) "
                       "VALUES (%1, ")
            + QString::number(wyrobId) + u',' + obiekt + u',' + grupaId + u',' + QString::number(rodzaj) + u','
            + QLatin1String(czas) + QStringLiteral(", 0, ") + QLatin1String(cykl) + u')',
        "G_WET_ID");
}

// An order written without STATUS: the database's default.
int zlecenieProdukcji(int wyrobId, const char *ilosc, const QString &kod = QStringLiteral("ZP"))
{
    // The default code "ZP" is relied on by NumeracjaStatusIZaplanowanie, which looks for it in
    // the calendar view.
    return dodaj(QStringLiteral("INSERT INTO ZLECENIA (ID, KOD, FK_ZLN_WRB, ILOSC) VALUES (%1, '") + kod
                     + QStringLiteral("', ") + QString::number(wyrobId) + QStringLiteral(", ") + QLatin1String(ilosc)
                     + u')',
                 "G_ZLN_ID");
}

// A slot written without LP; its start and end "NULL" or timestamp literals.
int slot(int zlecenie, const char *czas, const QString &od = QStringLiteral("NULL"),
         const QString &doCzasu = QStringLiteral("NULL"))
{
    // Both moments go into the statement unquoted, so a caller must pass a whole literal such as
    // TIMESTAMP '2026-06-01 08:00:00', quotes included.
    return dodaj(QStringLiteral("INSERT INTO MASZYNY_CZASY (ID, FK_MCZ_ZLN, CZAS, CZAS_OD, CZAS_DO) VALUES (%1, ")
                     + QString::number(zlecenie) + QStringLiteral(", ") + QLatin1String(czas) + QStringLiteral(", ")
                     + od + QStringLiteral(", ") + doCzasu + u')',
                 "G_MCZ_ID");
}

// Goes through the program's function registry by name, as other program code can. A result of 0
// does not prove that slots were made: an order of a product without stages also gives 0, so tests
// read the status and the slots as well.
QVariant planuj(int zlecenie)
{
    TvynParametry p(QStringLiteral("ZLECENIE::ID"), zlecenie);
    return IF->F(QStringLiteral("Zln_Planuj"), &p);
}

// Gives one text per slot as LP:minutes:machine:group:state, for example 1:20:7:-:n for an
// unplaced slot of 20 minutes on object 7. COALESCE is needed because joining NULL to text gives
// NULL, and LIST would then drop the whole slot. The inner ORDER BY sets the order in which LIST
// meets the rows. A slot with just one end filled shows as p here, although the view
// V_MASZYNY_CZASY counts it as not placed.
QString slotyZlecenia(int zlecenie)
{
    return wiersz(QStringLiteral(
                      "SELECT LIST(LP || ':' || CAST(CZAS AS INTEGER) || ':' || COALESCE(FK_MCZ_MSZ, '-') || ':' "
                      "|| COALESCE(FK_MCZ_GMS, '-') || ':' || IIF(CZAS_OD IS NULL AND CZAS_DO IS NULL, 'n', 'p'), ' ') "
                      "FROM (SELECT * FROM MASZYNY_CZASY WHERE FK_MCZ_ZLN = %1 ORDER BY LP)")
                      .arg(zlecenie));
}

// Fixture shared by these tests: choices made in the registered list windows are answered from a
// script, while ramka builds the real list under test.
class Wyroby : public Koszty
{
protected:
    void SetUp() override
    {
        Koszty::SetUp();
        for (const int n : {kGms, kMsz, kWrb, kZln})
            zarejestrujOkno(n);
    }

    // A list of the identifier as its list window shows it.
    template <class T = TxfmLista>
    std::unique_ptr<T> ramka(int mi, TAppMapa params = {})
    {
        // The parameters are taken by value, so the address handed over points to a copy that
        // lives until this call returns. The cast gives null when the list is not of type T, which
        // is why callers assert on the result before using it. The returned pointer owns the list
        // and destroys it at the end of the test.
        return std::unique_ptr<T>(qobject_cast<T *>(AppIF->fmLista(mi, mi, mi, &params, &okno)));
    }
};

// The orders' list before any order exists: "Planuj" does nothing; with two orders selected it
// plans only the current one.
TEST_F(Wyroby, PlanujNaLiscieTylkoBiezace)
{
    wykonaj(QStringLiteral("DELETE FROM ZLECENIA"));   // another test's orders
    auto lista = ramka(kZln);
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->tvMain->rowCount(), 0);
    auto *planujPrzycisk = lista->findChild<QToolButton *>(QStringLiteral("sbPlanuj"));
    ASSERT_NE(planujPrzycisk, nullptr);
    EXPECT_EQ(planujPrzycisk->toolTip(),
              QStringLiteral("Zmiana statusu zlecenia i wygenerowanie listy operacji dla zlecenia"));
    planujPrzycisk->click();
    EXPECT_EQ(komunikaty.count(), 0);

    const int w = wyrob(QStringLiteral("LST"));
    // The product needs a stage: planning an order of a product without stages leaves its status
    // at 0, and the status check below would fail.
    etap(w, QString::number(obiekt(QStringLiteral("LST-M"))), QStringLiteral("NULL"), 1, "15");
    const int a = zlecenieProdukcji(w, "1", QStringLiteral("LST-A"));
    const int b = zlecenieProdukcji(w, "1", QStringLiteral("LST-B"));
    // The orders were inserted by SQL behind the list's back, so it has to be reloaded before its
    // rows can be counted.
    lista->Refresh(0);
    ASSERT_EQ(lista->tvMain->rowCount(), 2);
    EXPECT_TRUE(lista->sbKlonuj->isHidden());
    // Selection and current row are set apart on purpose: both rows are selected while row 0 is
    // current. The current id is read before the click, so the checks below refer to the order the
    // button acted on.
    lista->tvMain->selectAll();
    lista->tvMain->setFocusedRow(0);
    const int biezace = lista->BiezaceId();
    planujPrzycisk->click();
    // The column shows that exactly one of the two orders was planned, but not which one; the two
    // queries after it tie the change to the current order and show that the other got no slots.
    EXPECT_EQ(kolumna(lista.get(), "STATUS_TXT"), (QStringList{QStringLiteral("Nowe"), QStringLiteral("Planowanie")}));
    EXPECT_EQ(ile(QStringLiteral("SELECT STATUS FROM ZLECENIA WHERE ID = %1").arg(biezace)), 1);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM MASZYNY_CZASY WHERE FK_MCZ_ZLN = %1").arg(biezace == a ? b : a)),
              0);
}

// LP of a stage within its product and of a slot within its order, an order's status, whether a
// slot is placed, and what goes with a product and an order.
TEST_F(Wyroby, NumeracjaStatusIZaplanowanie)
{
    const int w1 = wyrob(QStringLiteral("NUM-1"));
    const int w2 = wyrob(QStringLiteral("NUM-1"));   // two products may share a code
    const int g = grupa(QStringLiteral("NUM-G"));
    // The stages are interleaved between products to show that counting is per product: w1 gets 1
    // and 2 and w2 gets 1, where a counter shared by the whole table would give w1 the numbers 1
    // and 3.
    for (const int w : {w1, w2, w1})
        etap(w, QStringLiteral("NULL"), QString::number(g), 0, "1");
    // Sorted by ID and not by LP, so the numbers appear in order of insertion and a swapped pair
    // would show.
    EXPECT_EQ(wiersz(QStringLiteral(
                         "SELECT LIST(LP, ',') FROM (SELECT LP FROM WYROBY_ETAPY WHERE FK_WET_WRB = %1 ORDER BY ID)")
                         .arg(w1)),
              QStringLiteral("1,2"));
    EXPECT_EQ(ile(QStringLiteral("SELECT LP FROM WYROBY_ETAPY WHERE FK_WET_WRB = %1").arg(w2)), 1);

    const int z = zlecenieProdukcji(w1, "3");
    EXPECT_EQ(ile(QStringLiteral("SELECT STATUS FROM ZLECENIA WHERE ID = %1").arg(z)), 0);
    const QString t = QStringLiteral("TIMESTAMP '2026-06-01 08:00:00'");
    const QString nul = QStringLiteral("NULL");
    // A slot counts as placed when both its start and its end are set; either one alone leaves
    // ZAPLANOWANO at 0.
    const struct
    {
        QString od, doCzasu;
        int zaplanowano;
    } przypadki[] = {{nul, nul, 0}, {t, nul, 0}, {nul, t, 0}, {t, t, 1}};
    // The slots belong to one order, so the expected LP runs from 1 to 4 across the cases, whether
    // or not a slot is placed.
    int lp = 0;
    for (const auto &p : przypadki) {
        const int s = slot(z, "10", p.od, p.doCzasu);
        EXPECT_EQ(ile(QStringLiteral("SELECT LP FROM MASZYNY_CZASY WHERE ID = %1").arg(s)), ++lp);
        EXPECT_EQ(ile(QStringLiteral("SELECT ZAPLANOWANO FROM V_MASZYNY_CZASY WHERE ID = %1").arg(s)), p.zaplanowano)
            << p.od.toStdString() << '|' << p.doCzasu.toStdString();
    }
    // Of the order's four slots one row is expected, that of the slot with both ends set; its day
    // serves as both the start and the stop filter.
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM V_ZLN_KALENDARZ WHERE FK_MCZ_ZLN = %1 AND ZLN_KOD = 'ZP' "
                                 "AND DATA_START_FILTR = DATE '2026-06-01' AND DATA_STOP_FILTR = DATE '2026-06-01'")
                      .arg(z)),
              1);

    // The order goes first because it refers to the product through FK_ZLN_WRB. Its four slots
    // must go with it, and then the product's two stages with the product.
    wykonaj(QStringLiteral("DELETE FROM ZLECENIA WHERE ID = %1").arg(z));
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM MASZYNY_CZASY WHERE FK_MCZ_ZLN = %1").arg(z)), 0);
    wykonaj(QStringLiteral("DELETE FROM WYROBY WHERE ID = %1").arg(w1));
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM WYROBY_ETAPY WHERE FK_WET_WRB = %1").arg(w1)), 0);
}

// 10 units: a variable stage of 2 min on M1, a fixed one of 30 min on group G and a cyclic one of
// 10 min per 4 units on M2 give three unplaced slots of 20, 30 and 30 minutes, and status 1; the
// second planning is refused before the procedure runs; a product without stages leaves the order
// at 0; the procedure itself refuses an order that is no longer new.
TEST_F(Wyroby, PlanowanieZlecenia)
{
    const int m1 = obiekt(QStringLiteral("PLN-M1"));
    const int m2 = obiekt(QStringLiteral("PLN-M2"));
    const int g = grupa(QStringLiteral("PLN-G"));
    const int w = wyrob(QStringLiteral("PLN"));
    // The kind is the fourth argument: 0 is variable, where time is multiplied by quantity (2 × 10
    // = 20 minutes), 1 is fixed, where the quantity plays no part, and 2 is cyclic.
    etap(w, QString::number(m1), QStringLiteral("NULL"), 0, "2");
    etap(w, QStringLiteral("NULL"), QString::number(g), 1, "30");
    // Ten units in cycles of 4 take three cycles, the last one partly filled, so the slot lasts 3
    // × 10 = 30 minutes; without rounding the cycles up it would be 25.
    etap(w, QString::number(m2), QStringLiteral("NULL"), 2, "10", "4");
    const int z = zlecenieProdukcji(w, "10");

    EXPECT_EQ(planuj(z).toInt(), 0);
    EXPECT_EQ(ile(QStringLiteral("SELECT STATUS FROM ZLECENIA WHERE ID = %1").arg(z)), 1);
    // Each slot takes over its stage's LP and either the machine or the group, with a dash for the
    // one the stage lacks; n marks a slot with neither start nor end.
    EXPECT_EQ(slotyZlecenia(z), QStringLiteral("1:20:%1:-:n 2:30:-:%2:n 3:30:%3:-:n").arg(m1).arg(g).arg(m2));
    EXPECT_EQ(komunikaty.count(), 0);

    EXPECT_EQ(planuj(z).toInt(), -301);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Niepoprawny status zlecenia"));
    // Still three slots: a second run that got through would have added to them.
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM MASZYNY_CZASY WHERE FK_MCZ_ZLN = %1").arg(z)), 3);
    // Statuses 2 and 3 are written straight to the table. With status 1 tried above, each tested
    // status other than 0 is refused with the same code and message.
    for (const int status : {2, 3}) {
        wykonaj(QStringLiteral("UPDATE ZLECENIA SET STATUS = %1 WHERE ID = %2").arg(status).arg(z));
        komunikaty.expect(QStringLiteral("Niepoprawny status zlecenia"));
        EXPECT_EQ(planuj(z).toInt(), -301) << status;
    }
    // An order id of 0 gives 0 and not the -301 of a wrong status.
    EXPECT_EQ(planuj(0).toInt(), 0);

    // The procedure tests the status itself: another workstation's planning finds it changed.
    TAppMapa we{{QStringLiteral("PI_ZLN_ID"), QString::number(z)},
                {QStringLiteral("_@NO_MESSAGES"), QStringLiteral("1")}};
    // Calling the procedure directly goes round the status test in Zln_Planuj. The loop above left
    // the order at status 3, so the procedure answers with its own code, -241, and adds no slots.
    EXPECT_EQ(AppLog::SPExecute(IDX("SPI_P_ZLN_PLANUJ"), &we), -241);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM MASZYNY_CZASY WHERE FK_MCZ_ZLN = %1").arg(z)), 3);

    // The program's message of a procedure result, standing in for its table: the code.
    const QString funkcja = QStringLiteral("Komunikaty_Bledow_Procedur_Skladowanych");
    // The registered function is kept so that it can be put back after the single call that needs
    // the substitute.
    const TvynFunkcja stara = IF->Funkcje.Val(funkcja);
    IF->Funkcje.InsOvr(funkcja,
                       [](TvynParametry *p) { return QVariant(QString::number(p->iVal(QStringLiteral("NUMER"), 0))); });
    const int bezEtapow = zlecenieProdukcji(wyrob(QStringLiteral("PLN-PUSTY")), "5");
    komunikaty.clear();
    EXPECT_EQ(planuj(bezEtapow).toInt(), 0);
    // Restored straight after that call: the registry outlives this test, and later tests would
    // otherwise get bare codes in place of messages.
    IF->Funkcje.InsOvr(funkcja, stara);
    // Planning returned 0 here and yet raised a message, so the missing stages are reported by the
    // message and by the unchanged status, not by the result.
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("-398")});
    EXPECT_EQ(ile(QStringLiteral("SELECT STATUS FROM ZLECENIA WHERE ID = %1").arg(bezEtapow)), 0);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM MASZYNY_CZASY WHERE FK_MCZ_ZLN = %1").arg(bezEtapow)), 0);
}

// A stage must name an object, a group or both, and a cyclic one must also have a cycle above 0.
// An empty text and "_@NULL" both count as not given, while an object of "0" passes the first test
// and fails on the cycle. For kinds 0 and 1 a cycle of 0 is accepted.
TEST_F(Wyroby, WalidacjaEtapu)
{
    const struct
    {
        const char *obiekt, *grupa, *rodzaj, *cykl;
        int wynik;
    } przypadki[] = {
        {"", "", "0", "0", -301},     {"_@NULL", "_@NULL", "1", "0", -301},
        {"7", "_@NULL", "0", "0", 1}, {"_@NULL", "3", "1", "0", 1},
        {"7", "3", "2", "4", 1},      {"7", "", "2", "0", -302},
        {"0", "", "2", "-1", -302},
    };
    for (const auto &p : przypadki) {
        // Messages are cleared for each case because an accepted stage is expected to leave the
        // last text empty; the third case would otherwise still see the text of the second.
        komunikaty.clear();
        TAppMapa w{{QStringLiteral("FK_WET_MSZ"), QLatin1String(p.obiekt)},
                   {QStringLiteral("FK_WET_GMS"), QLatin1String(p.grupa)},
                   {QStringLiteral("RODZAJ"), QLatin1String(p.rodzaj)},
                   {QStringLiteral("CYKL"), QLatin1String(p.cykl)}};
        QString pole;
        EXPECT_EQ(logika(kWet).SprawdzPoprawnosc(QStringLiteral("0"), &w, pole, false, false), p.wynik)
            << p.obiekt << '|' << p.grupa;
        EXPECT_EQ(komunikaty.lastText(),
                  p.wynik == -301       ? QStringLiteral("Proszę wskazać grupę i/lub obiekt.")
                      : p.wynik == -302 ? QStringLiteral("Cykl musi być większy od 0.")
                                        : QString());
        // The field to return to is named for a missing object or group, but stays empty when the
        // cycle is refused.
        EXPECT_EQ(pole, p.wynik == -301 ? QStringLiteral("FK_WET_MSZ") : QString());
    }
    QString pole;
    TAppMapa pusty;
    // With the id 5 and the last flag set, a map that holds none of the fields passes, although
    // empty values gave -301 in the table above.
    EXPECT_EQ(logika(kWet).SprawdzPoprawnosc(QStringLiteral("5"), &pusty, pole, false, true), 1);
}

// A product added in its form with two stages entered in its tab: cancelled, neither stays;
// confirmed, both with LP 1 and 2. The first stage takes the group chosen first; the second,
// whose group choice is cancelled, is refused without an object until one is chosen.
TEST_F(Wyroby, ProduktZEtapamiWJednejTransakcji)
{
    const int g = grupa(QStringLiteral("TR-G"));
    const int m = obiekt(QStringLiteral("TR-M"));
    // The cancelled pass comes first: a stage left behind by it would raise the count for TR-KOD
    // above the 0 expected there.
    for (const bool zatwierdz : {false, true}) {
        SCOPED_TRACE(zatwierdz);
        // Counted beforehand because products of other tests may be in the table; the checks below
        // look at the difference.
        const int przed = ile(QStringLiteral("SELECT COUNT(*) FROM WYROBY"));
        // Answers for one identifier are used up in order: the first stage form takes group g, the
        // second gets 0, which is a cancelled choice. The object m waits until the object picker
        // is clicked in the second form.
        wybierz(kGms, {g, {}});
        wybierz(kGms, {0, {}});
        wybierz(kMsz, {m, {}});
        // The stage forms open inside the product form's step: a driver of their own answers them.
        ModalDriver etapy;
        // The stage form runs inside this click, so its steps must be queued in etapy beforehand,
        // and the click returns once the form has closed. Nothing pending then means that the form
        // went through all of its steps.
        const auto dodajEtap = [&etapy](QWidget *w) {
            QTest::mouseClick(qobject_cast<QAbstractButton *>(ModalDriver::find(w, QStringLiteral("sbDodaj"))),
                              Qt::LeftButton);
            EXPECT_EQ(etapy.pending(), 0);
        };
        // These steps are only queued here and run inside Dodaj further down. They capture locals
        // of this pass by reference, so they must not outlive it.
        driver
            .then([&](QWidget *w) {
                EXPECT_EQ(tytul(w), QStringLiteral(" · NOWY WYRÓB · "));
                EXPECT_EQ(tekstEdytora(w, "edKod"), QStringLiteral("TR-KOD"));
                wpisz(QStringLiteral("edNazwa"), QStringLiteral("Wałek"))(w);
                etapy
                    .then([&](QWidget *e) {
                        EXPECT_EQ(tytul(e), QStringLiteral(" · NOWA OPERACJA · "));
                        EXPECT_EQ(tekstEdytora(e, "edFk_Wet_Gms"), QStringLiteral("TR-G"));
                        EXPECT_FALSE(pozycjaWidoczna(e, "lciCykl"));
                        // The button is found by its caption. The cycle field appears with this
                        // choice, so the click has to come before edCykl is filled in.
                        for (QRadioButton *b :
                             e->findChild<QWidget *>(QStringLiteral("rgRodzaj"))->findChildren<QRadioButton *>())
                            if (b->text() == QStringLiteral("Cykliczny"))
                                b->click();
                        EXPECT_TRUE(pozycjaWidoczna(e, "lciCykl"));
                        ustaw(e, "edCykl", 4);
                        ustaw(e, "edCzas", 10);
                    })
                    .press(QStringLiteral("btZatwierdz"));
                dodajEtap(w);
            })
            .then([&](QWidget *w) {
                // One stage form is confirmed twice: the first press is refused and leaves the
                // form open, so the next step continues in the same form with the time already
                // entered.
                etapy
                    .then([&](QWidget *e) {
                        EXPECT_EQ(tekstEdytora(e, "edFk_Wet_Gms"), QString());
                        ustaw(e, "edCzas", 2);
                    })
                    .press(QStringLiteral("btZatwierdz"))
                    .then([&](QWidget *e) {
                        EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Proszę wskazać grupę i/lub obiekt."));
                        // The focus may rest on an inner editor of the picker and not on the
                        // picker itself, so a descendant is accepted too. The null test comes
                        // first because no widget may have the focus.
                        QWidget *fokus = QApplication::focusWidget();
                        QWidget *obiektPicker = ModalDriver::find(e, QStringLiteral("edFk_Wet_Msz"));
                        EXPECT_TRUE(fokus && (fokus == obiektPicker || obiektPicker->isAncestorOf(fokus)));
                        kliknij(e, "edFk_Wet_Msz", 0);
                        EXPECT_EQ(tekstEdytora(e, "edFk_Wet_Msz"), QStringLiteral("TR-M"));
                    })
                    .press(QStringLiteral("btZatwierdz"));
                dodajEtap(w);
            })
            .then([&](QWidget *w) {
                // Both stages must show in the tab while the product itself is not yet confirmed.
                auto *lista = w->findChild<TxfmListaZalezna *>(QStringLiteral("fmWetLst"));
                // Inside a step this assertion ends just the step, not the test; the queued press
                // still follows and closes the form.
                ASSERT_NE(lista, nullptr);
                EXPECT_EQ(kolumna(lista, "LP"), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
                EXPECT_EQ(kolumna(lista, "RODZAJ_TXT"),
                          (QStringList{QStringLiteral("Cykliczny"), QStringLiteral("Zmienny")}));
                if (zatwierdz)
                    zrzut(w, "wyrob_z_etapami.png");
            })
            .press(zatwierdz ? QStringLiteral("btZatwierdz") : QStringLiteral("btAnuluj"));
        // The code passed in here is what the form's first step expects to find in edKod.
        TAppMapa wartosci{{QStringLiteral("KOD"), QStringLiteral("TR-KOD")}};
        const int wynik = logika(kWrb).Dodaj(nullptr, &wartosci, nullptr);
        EXPECT_EQ(driver.pending(), 0);
        // Drops steps that a failed pass left over; they would refer to variables of a pass that
        // has ended.
        driver.clear();
        EXPECT_EQ(wynik > 0, zatwierdz);
        EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM WYROBY")), przed + (zatwierdz ? 1 : 0));
        EXPECT_EQ(
            ile(QStringLiteral(
                "SELECT COUNT(*) FROM WYROBY_ETAPY E JOIN WYROBY W ON W.ID = E.FK_WET_WRB WHERE W.KOD = 'TR-KOD'")),
            zatwierdz ? 2 : 0);
        // Whichever button closed the form, the stage logic's table must be on AppDM->DbT
        // afterwards, for the next pass and the tests that follow.
        EXPECT_EQ(logika(kWet).Tabela()->getDbT(), AppDM->DbT);
    }
    // The first stage reads 1:2:-:g:4, cyclic on the group with a cycle of 4; the second reads
    // 2:0:m:-:0, left at the variable kind and placed on the object chosen after the refusal.
    EXPECT_EQ(
        wiersz(QStringLiteral("SELECT LIST(E.LP || ':' || E.RODZAJ || ':' || COALESCE(E.FK_WET_MSZ, '-') || ':' "
                              "|| COALESCE(E.FK_WET_GMS, '-') || ':' || CAST(E.CYKL AS INTEGER), ' ') "
                              "FROM (SELECT * FROM WYROBY_ETAPY ORDER BY LP) E JOIN WYROBY W ON W.ID = E.FK_WET_WRB "
                              "WHERE W.KOD = 'TR-KOD' AND W.NAZWA = 'Wałek'")),
        QStringLiteral("1:2:-:%1:4 2:0:%2:-:0").arg(g).arg(m));

    // An existing product opens titled as edited.
    const int w = ile(QStringLiteral("SELECT ID FROM WYROBY WHERE KOD = 'TR-KOD'"));
    driver.then([](QWidget *okno) { EXPECT_EQ(tytul(okno), QStringLiteral(" · EDYCJA WYROBU · ")); })
        .press(QStringLiteral("btAnuluj"));
    logika(kWrb).Edytuj(w, nullptr, nullptr, nullptr);
    EXPECT_EQ(driver.pending(), 0);
}

// A cancelled product choice opens no form; the form shows the chosen product, keeps it when a
// second choice is cancelled, and an unticked earliest start is stored as NULL.
TEST_F(Wyroby, NoweZlecenie)
{
    const int w = wyrob(QStringLiteral("ZL-W"));
    // No answer is queued for the product list yet, which counts as a cancelled choice, so Dodaj
    // returns 0 and the driver needs no steps for a form.
    EXPECT_EQ(logika(kZln).Dodaj(nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(ostatnieParametry(kWrb).at(QStringLiteral("_@TITLE")), QStringLiteral(" WYBIERZ WYRÓB "));
    // The first answer serves the choice made before the form opens, the second the click on the
    // picker inside the form.
    wybierz(kWrb, {w, {}});
    wybierz(kWrb, {0, {}});
    driver
        .then([&](QWidget *okno) {
            EXPECT_EQ(tytul(okno), QStringLiteral(" · NOWE ZLECENIE · "));
            EXPECT_EQ(tekstEdytora(okno, "edFk_Zln_Wrb"), QStringLiteral("ZL-W"));
            kliknij(okno, "edFk_Zln_Wrb", 0);
            EXPECT_EQ(tekstEdytora(okno, "edFk_Zln_Wrb"), QStringLiteral("ZL-W"));
            wpisz(QStringLiteral("edKod"), QStringLiteral("ZL/1"))(okno);
            ustaw(okno, "edIlosc", 12);
            zaznacz(okno, "ckData_Max", true);
            zaznacz(okno, "ckData_Min", false);
        })
        .press(QStringLiteral("btZatwierdz"));
    EXPECT_GT(logika(kZln).Dodaj(nullptr, nullptr, nullptr), 0) << komunikaty.lastText().toStdString();
    EXPECT_EQ(driver.pending(), 0);
    // The five parts are product, quantity, status, earliest start and latest end. The expected
    // text ends in 0|null|data: the status was not entered, the earliest date was unticked and the
    // latest ticked.
    EXPECT_EQ(wiersz(QStringLiteral(
                  "SELECT FK_ZLN_WRB || '|' || CAST(ILOSC AS INTEGER) || '|' || STATUS || '|' "
                  "|| IIF(DATA_MIN IS NULL, 'null', 'data') || '|' || IIF(DATA_MAX IS NULL, 'null', 'data') "
                  "FROM ZLECENIA WHERE KOD = 'ZL/1'")),
              QStringLiteral("%1|12|0|null|data").arg(w));
}

// A period is refused only when both ends can be read as moments and the start is later than the
// end. Equal ends pass, 8:01 to 8:00 does not, and a missing end or an unreadable one such as
// "jutro" leaves nothing to compare.
TEST_F(Wyroby, OkresSlotu)
{
    // The moments are written by the library's own conversion, so the texts follow its format and
    // not one fixed in the test.
    const auto chwila = [](int godzina, int minuta) {
        return vyn::rtl::DateTimeToStr(QDateTime(QDate(2026, 6, 2), QTime(godzina, minuta)));
    };
    const struct
    {
        QString od, doCzasu;
        int wynik;
    } przypadki[] = {
        {chwila(8, 0), chwila(8, 0), 1}, {chwila(8, 1), chwila(8, 0), -301},
        {chwila(8, 0), chwila(9, 0), 1}, {QStringLiteral("_@NULL"), chwila(8, 0), 1},
        {chwila(9, 0), QString(), 1},    {QStringLiteral("jutro"), chwila(8, 0), 1},
    };
    for (const auto &p : przypadki) {
        komunikaty.clear();
        TAppMapa w{{QStringLiteral("CZAS_OD"), p.od}, {QStringLiteral("CZAS_DO"), p.doCzasu}};
        QString pole;
        EXPECT_EQ(logika(kMcz).SprawdzPoprawnosc(QStringLiteral("0"), &w, pole, true, false), p.wynik)
            << p.od.toStdString();
        EXPECT_EQ(komunikaty.lastText(), p.wynik < 0 ? QStringLiteral("Niepoprawny okres czasu!") : QString());
    }
    // A reversed period like the one refused above passes here, with the id 5 and the last two
    // flags the other way round.
    TAppMapa odwrotny{{QStringLiteral("CZAS_OD"), chwila(9, 0)}, {QStringLiteral("CZAS_DO"), chwila(8, 0)}};
    QString pole;
    EXPECT_EQ(logika(kMcz).SprawdzPoprawnosc(QStringLiteral("5"), &odwrotny, pole, false, true), 1);
}

// The slot list of a chosen order: its unplaced slots and the order's information; slots laid on a
// machine end to end in LP order (a fraction of a minute rounded) leave it; unticking "Zaplanowane"
// in the slot's form brings one back.
TEST_F(Wyroby, SlotyZleceniaIUkladanie)
{
    auto lista = ramka(kMcz);
    ASSERT_NE(lista, nullptr);
    auto *info = lista->findChild<QLabel *>(QStringLiteral("laInfo"));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(lista->tvMain->rowCount(), 0);
    EXPECT_EQ(info->text(), QString());
    EXPECT_EQ(tekstEdytora(lista.get(), "edFk_Zln"), QStringLiteral("(WYBIERZ)"));
    // Without a chosen order there is nothing to add a slot to, so adding returns 0.
    EXPECT_EQ(lista->DodajRekord(nullptr, nullptr), 0);
    EXPECT_TRUE(lista->paButtons->isHidden());

    const int w = wyrob(QStringLiteral("SL-W"));
    const int z = zlecenieProdukcji(w, "7", QStringLiteral("SL/1"));
    const int inne = zlecenieProdukcji(w, "1", QStringLiteral("SL/2"));
    // The slot meant to be second is inserted before the first, so that order of insertion and LP
    // will differ.
    const int s2 = slot(z, "30");
    const int s1 = slot(z, "45");
    const int s3 = slot(z, "15");
    const int zero = slot(z, "0");
    const int ulamek = slot(z, "10.5");
    // This slot is already placed and the next one belongs to another order, so neither may appear
    // in the list: five rows are expected, not seven.
    slot(z, "5", QStringLiteral("TIMESTAMP '2026-06-01 07:00:00'"), QStringLiteral("TIMESTAMP '2026-06-01 07:05:00'"));
    slot(inne, "5");
    // Swaps the numbers of the first two slots, giving s1 LP 1 and s2 LP 2. A single statement
    // does both.
    wykonaj(QStringLiteral(
                "UPDATE MASZYNY_CZASY SET LP = CASE ID WHEN %1 THEN 2 WHEN %2 THEN 1 ELSE LP END WHERE ID IN (%1, %2)")
                .arg(s2)
                .arg(s1));
    wybierz(kZln, {z, {}});
    kliknij(lista.get(), "edFk_Zln", 0);
    // Unlike the product choice for a new order, this one passes no title of its own to the list
    // window.
    EXPECT_EQ(ostatnieParametry(kZln).count(QStringLiteral("_@TITLE")), 0u);
    EXPECT_EQ(tekstEdytora(lista.get(), "edFk_Zln"), QStringLiteral("SL/1"));
    EXPECT_EQ(info->text().split(u'\n').first(), QStringLiteral("Wyrób: (SL-W) Wyrób SL-W"));
    EXPECT_EQ(info->text().split(u'\n').at(2), QStringLiteral("Status: Nowe"));
    // Just the start of the quantity line is compared, so whatever follows the number does not
    // matter.
    EXPECT_TRUE(info->text().split(u'\n').at(1).startsWith(QStringLiteral("Ilość: 7")));
    EXPECT_EQ(lista->tvMain->rowCount(), 5);

    // The cast is unchecked and holds only because kMcz is the identifier of this logic class;
    // UlozNaMaszynie is called through the derived type.
    auto &mcz = static_cast<LogMcz &>(logika(kMcz));
    const int m = obiekt(QStringLiteral("SL-M"));
    // The ids are given out of order on purpose. By LP the slots of 45, 30 and 15 minutes follow
    // one another from 08:00 to 08:45, 09:15 and 09:30. The result is the number of slots placed.
    EXPECT_EQ(mcz.UlozNaMaszynie({s3, s1, s2}, m, QDateTime(QDate(2026, 6, 3), QTime(8, 0, 40))), 3);
    // A slot of 0 minutes starts and ends at 12:00, so the next one starts there too; its 10.5
    // minutes round to 11 and it ends at 12:11.
    EXPECT_EQ(mcz.UlozNaMaszynie({zero, ulamek}, m, QDateTime(QDate(2026, 6, 3), QTime(12, 0))), 2);
    // Machine 0 places nothing, and s1 must keep the period given to it above, which the checks
    // below confirm.
    EXPECT_EQ(mcz.UlozNaMaszynie({s1}, 0, QDateTime(QDate(2026, 6, 3), QTime(12, 0))), 0);
    // Characters 12 to 16 of the timestamp's text are the hour and minute, so seconds do not show
    // in the result.
    const auto okres = [](int id) {
        return wiersz(QStringLiteral("SELECT SUBSTRING(CAST(CZAS_OD AS VARCHAR(30)) FROM 12 FOR 5) || '-' "
                                     "|| SUBSTRING(CAST(CZAS_DO AS VARCHAR(30)) FROM 12 FOR 5) || '@' || FK_MCZ_MSZ "
                                     "FROM MASZYNY_CZASY WHERE ID = %1")
                          .arg(id));
    };
    const QString na = QStringLiteral("@") + QString::number(m);
    EXPECT_EQ(okres(s1), QStringLiteral("08:00-08:45") + na);
    EXPECT_EQ(okres(s2), QStringLiteral("08:45-09:15") + na);
    EXPECT_EQ(okres(s3), QStringLiteral("09:15-09:30") + na);
    EXPECT_EQ(okres(zero), QStringLiteral("12:00-12:00") + na);
    EXPECT_EQ(okres(ulamek), QStringLiteral("12:00-12:11") + na);
    lista->Refresh(0);
    EXPECT_EQ(lista->tvMain->rowCount(), 0);
    // Six placed slots: the five laid out here and the one inserted with its period already set.
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM V_ZLN_KALENDARZ WHERE FK_MCZ_ZLN = %1").arg(z)), 6);

    // Start after end is refused in the form; unticked, the slot is unplaced again.
    driver
        .then([](QWidget *okno) {
            EXPECT_EQ(tytul(okno), QStringLiteral(" · EDYCJA OPERACJI · "));
            EXPECT_TRUE(pozycjaWidoczna(okno, "lciData_Od"));
            // The slot s2 ends at 09:15, so moving its start to 10:00 turns the period round and
            // the form refuses it.
            ustaw(okno, "dtCzas_Od", QTime(10, 0));
        })
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *okno) {
            EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Niepoprawny okres czasu!"));
            // Unticking hides the period, and the click on the picker's second button clears the
            // machine; the final check needs both to be gone.
            zaznacz(okno, "ckPlan", false);
            EXPECT_FALSE(pozycjaWidoczna(okno, "lciData_Od"));
            kliknij(okno, "edFk_Mcz_Msz", 1);
            zrzut(okno, "slot_edycja.png");
        })
        .press(QStringLiteral("btZatwierdz"));
    EXPECT_GT(logika(kMcz).Edytuj(s2, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(wiersz(QStringLiteral(
                         "SELECT IIF(CZAS_OD IS NULL AND CZAS_DO IS NULL AND FK_MCZ_MSZ IS NULL, 'wolny', 'zajety') "
                         "FROM MASZYNY_CZASY WHERE ID = %1")
                         .arg(s2)),
              QStringLiteral("wolny"));
    // Of the order's six slots just s2 is unplaced again, hence one row.
    lista->Refresh(0);
    EXPECT_EQ(lista->tvMain->rowCount(), 1);

    // The picker's second button takes the order away, which empties both the list and the
    // information text.
    kliknij(lista.get(), "edFk_Zln", 1);
    EXPECT_EQ(lista->tvMain->rowCount(), 0);
    EXPECT_EQ(info->text(), QString());
}

}   // namespace
