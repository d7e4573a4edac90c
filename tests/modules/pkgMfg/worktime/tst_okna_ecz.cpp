// SPDX-License-Identifier: GPL-3.0-or-later
// The work-time registration's form offscreen, opened by the registration logic's edit: which of
// the start and the stop the kind of the row and the worker's last registration leave open, the
// readings switch the logic reads back, and a stop set through the form saved after its check.

#include "MfgTestSupport.h"

#include "uAppData.h"

#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "uLogEcz.h"
#include "uLogEil.h"
#include "ufrEczEdc.h"
#include "ufrEilEdc.h"
#include "ufrEprEdc.h"
#include "uLogEpr.h"
#include "ufrEprIloscDlg.h"
#include "ufrEprPrcDlg.h"
#include "ufrZmienEtapDlg.h"
#include "ufmMainLst.h"
#include "uvynOtwieracze.h"
#include "GridTableView.h"
#include "AppIFZastepca.h"

#include <QLabel>
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

using namespace mfg_test;

// Fixture for the form tests. SetUp builds a fresh chain of order, item, stage and worker, and the
// tests add registrations to it. Each test first queues its steps in kierowca and then makes the
// call that opens the form, because that call returns once the form has closed. Queuing after the
// call would be too late, and the zero from pending() afterwards shows that the queued steps
// really ran.
class OknaEcz : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { aplikacja(); }
    void SetUp() override
    {
        prawa(vyn::test::PrawaLogiki());
        // The key is drawn before the insert because it is needed again: in the order's code, in
        // the item's foreign key and in the clean-up. With key 57 the code becomes ZP-OKNA-ECZ-57,
        // so repeated runs do not collide on it.
        zpr = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_ZPR_ID FROM RDB$DATABASE"));
        // FK_DKM is taken from the document kind whose KOD is ZPR. The insert is a SELECT, so
        // without that row it adds no order and raises no error here; the item inserted next would
        // then point at an order that does not exist.
        wykonaj(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD) SELECT %1, 1, ID, "
                               "1, 'ZP-OKNA-ECZ-%1' FROM DOKUMENTY WHERE KOD = 'ZPR'")
                    .arg(zpr));
        const int poz = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_ZPRPZ_ID FROM RDB$DATABASE"));
        // The item's quantity of 10 is the figure the later tests use for a finished stage, which
        // they give ILOSC_ZAKONCZONA = 10.
        wykonaj(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_ZPR, NUMER_PARTII, ZPRPZ_ILOSC) "
                               "VALUES (%1, %2, 'P-OKNA-ECZ', 10)")
                    .arg(poz)
                    .arg(zpr));
        etap = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_EPR_ID FROM RDB$DATABASE"));
        // The stage is created as started and with work-time registration switched on. ZAKONCZONY
        // is not set here; tests that depend on it write it themselves before opening the form.
        wykonaj(QStringLiteral("INSERT INTO ETAPY_PRODUKCJI (ID, FK_ZPRPZ, FK_OTC, KOD, REJESTRUJ_CZAS_PRACY, "
                               "ROZPOCZETY) VALUES (%1, %2, 1, 'E-OKNA-ECZ', 1, 1)")
                    .arg(etap)
                    .arg(poz));
        pracownik = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_PRC_ID FROM RDB$DATABASE"));
        wykonaj(QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD) VALUES (%1, 'PRC-OKNA-%1')").arg(pracownik));
        host = std::make_unique<QWidget>();
    }
    // Registrations are found by the order, yet rejestracja() writes only the worker, the stage
    // and the two moments. The clean-up therefore relies on the database filling FK_ECZ_ZPR from
    // the stage.
    void TearDown() override { wykonaj(QStringLiteral("DELETE FROM ETAPY_CZASY WHERE FK_ECZ_ZPR = %1").arg(zpr)); }
    // A registration of the worker from the start, open when stop is "NULL"; its key.
    int rejestracja(const char *start, const char *stop) const
    {
        // The worker and the stage come from the fixture's members, so a test registers somebody
        // else by changing pracownik before the call.
        const int ecz = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_ECZ_ID FROM RDB$DATABASE"));
        // Start and stop go into the statement as SQL expressions, not as values. That lets a
        // caller pass DATEADD(...) or NULL as they are, but a literal moment must bring its own
        // single quotes, as in '2026-06-01 08:00'.
        wykonaj(QStringLiteral("INSERT INTO ETAPY_CZASY (ID, FK_ECZ_PRC, FK_ECZ_EPR, DATA_START, DATA_STOP) VALUES "
                               "(%1, %2, %3, %4, %5)")
                    .arg(ecz)
                    .arg(pracownik)
                    .arg(etap)
                    .arg(QLatin1String(start), QLatin1String(stop)));
        return ecz;
    }
    // The item open for changes and a second work centre of the stage operation's type; its key.
    int drugieGniazdo() const
    {
        wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET STATUS = 1 WHERE FK_ZPR = %1").arg(zpr));
        // The key is one above the highest in use: after 7 it gives 8, and COALESCE makes it 1 for
        // an empty table. TearDown does not remove this row, so the calling test has to delete it.
        const int gniazdo = liczba(QStringLiteral("SELECT COALESCE(MAX(ID), 0) + 1 FROM GNIAZDA_PRODUKCYJNE"));
        wykonaj(QStringLiteral("INSERT INTO GNIAZDA_PRODUKCYJNE (ID, KOD, OPIS, FK_TGN, FK_MGZ, UZT_ID) VALUES (%1, "
                               "'GN-OKNA-%1', 'Gniazdo okna', 1, 1, 0)")
                    .arg(gniazdo));
        return gniazdo;
    }
    // Keys of the rows made in SetUp, shared by the helpers and the tests. The value of pracownik
    // can change during a test, so a test that needs the first worker later must copy the key
    // beforehand.
    int zpr = 0, etap = 0, pracownik = 0;
    // Parent passed to each form and dialog the tests open; a new one is made for each test.
    std::unique_ptr<QWidget> host;
    // Collects the messages shown and gives the answers queued with expect(). The list grows until
    // clear(), so tests compare the whole of texts(): one message too many fails just like a
    // missing one.
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    // Runs the queued steps in order while the opened window waits for the user. Several
    // statements on it extend the same queue.
    ModalDriver kierowca;
};

LogEcz &logika()
{
    // The failure is reported with EXPECT_NE because the fatal ASSERT_ macros of GoogleTest can be
    // used only in functions returning void, and this one returns a reference.
    auto *log = dynamic_cast<LogEcz *>(AppIF->Logs.Val(IDX("MI_ECZ")));
    EXPECT_NE(log, nullptr);
    return *log;
}

// What the user may change, by letter: S the start group, W "Wstrzymano", T the stop fields.
QString dostepne(const TfrEczEdc &f)
{
    // Letters are added in the fixed order S, W, T, so expected values have to be written that
    // way: "WT", not "TW". S and T each need two widgets enabled; a pair with just one of them
    // enabled adds no letter.
    QString s;
    if (f.lcgRozpoczeto->isEnabled() && f.dtData_Start->isEnabled())
        s += u'S';
    if (f.ckStop->isEnabled())
        s += u'W';
    if (f.dtData_Stop->isEnabled() && f.dtCzas_Stop->isEnabled())
        s += u'T';
    return s;
}

// Table-driven: each case registers its rows, opens the form with its own RODZAJ_OPERACJI,
// compares the editable fields and cancels.
TEST_F(OknaEcz, PolaWedlugRodzajuIOstatniejRejestracji)
{
    struct Przypadek
    {
        const char *opis;
        // Kind of the row, handed to the form as RODZAJ_OPERACJI: "0" for the start cases and "1"
        // for the periods.
        const char *rodzaj;
        const char *start;
        const char *stop;
        bool pozniejsza;   // a later registration of the worker on the stage
        // Letters of dostepne() expected as soon as the form opens.
        const char *pola;
        const char *poZaznaczeniu;   // after ticking "Wstrzymano"
        // File name for the picture of the form, or null when the case takes none.
        const char *zrzut;
    };
    const Przypadek przypadki[] = {
        {"the open start, his last", "0", "DATEADD(-2 HOUR TO CURRENT_TIMESTAMP)", "NULL", false, "W", "WT",
         "mfg_czas_pracy_rozpoczeto.png"},
        {"a start with a stop", "0", "'2026-06-01 08:00'", "'2026-06-01 09:00'", false, "S", nullptr, nullptr},
        {"a period, not his last", "1", "'2026-06-01 08:00'", "'2026-06-01 09:00'", true, "T", nullptr,
         "mfg_czas_pracy_przedzial.png"},
        {"a period, his last", "1", "'2026-06-01 08:00'", "'2026-06-01 09:00'", false, "WT", nullptr, nullptr},
    };
    for (const Przypadek &c : przypadki) {
        SCOPED_TRACE(c.opis);
        // The edited row's key is kept before a later registration is added, so the form opens on
        // the 08:00 row and not on the one from 10:00.
        const int ecz = rejestracja(c.start, c.stop);
        if (c.pozniejsza)
            rejestracja("'2026-06-01 10:00'", "'2026-06-01 11:00'");
        // Capturing by reference is sound because the step runs inside the Edytuj call below,
        // while the case and the loop's variables still exist.
        kierowca.then([&](QWidget *w) {
            auto *forma = qobject_cast<TfrEczEdc *>(w);
            ASSERT_NE(forma, nullptr);
            EXPECT_EQ(forma->stxTytul->text(), QStringLiteral(" · EDYCJA CZASU PRACY · "));
            EXPECT_EQ(dostepne(*forma), QLatin1String(c.pola));
            if (c.poZaznaczeniu) {
                // The box is ticked just to see which fields open, then unticked, so the picture
                // and the cancelling that follow meet the form in the state it opened in.
                forma->ckStop->changeValue(true);
                EXPECT_EQ(dostepne(*forma), QLatin1String(c.poZaznaczeniu));
                forma->ckStop->changeValue(false);
            }
            if (c.zrzut)
                zrzut(w, c.zrzut);
        });
        kierowca.press(QStringLiteral("btAnuluj"));
        TAppMapa p{{QStringLiteral("RODZAJ_OPERACJI"), QLatin1String(c.rodzaj)}};
        // A cancelled edit answers 0; the saved one in WstrzymanieZapisaneZFormy answers 1.
        EXPECT_EQ(logika().Edytuj(ecz, &p, nullptr, host.get()), 0);
        EXPECT_EQ(kierowca.pending(), 0);
        // Cases must not see each other's rows. The 10:00 registration left over from the third
        // case would stop the 08:00 period of the fourth from being the worker's last, and "W"
        // would be missing from its "WT".
        wykonaj(QStringLiteral("DELETE FROM ETAPY_CZASY WHERE FK_ECZ_ZPR = %1").arg(zpr));
    }
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
}

TEST_F(OknaEcz, NowyRekordIPrzelacznikOdczytow)
{
    // The form writes into this map while it is open, so the steps can look at the switch without
    // closing the form. The map starts empty, which means the "0" found on opening was put there
    // by the opening itself.
    TAppMapa p;
    TAppMapa w;
    kierowca.then([&](QWidget *okno) {
        auto *forma = qobject_cast<TfrEczEdc *>(okno);
        ASSERT_NE(forma, nullptr);
        EXPECT_EQ(forma->stxTytul->text(), QStringLiteral(" · NOWY CZAS PRACY · "));
        EXPECT_EQ(p[QStringLiteral("SPRAWDZ_ODCZYTY")], QStringLiteral("0"));
        // On a new row ticking "Wstrzymano" leaves the start editable as well, hence "SWT"; the
        // stored open start in the previous test gives just "WT".
        forma->ckStop->changeValue(true);
        EXPECT_EQ(dostepne(*forma), QStringLiteral("SWT"));
        // Both directions are tried, because the logic must see the switch going back to "0" as
        // well as its being set.
        forma->ckSprawdzOdczyty->changeValue(true);
        EXPECT_EQ(p[QStringLiteral("SPRAWDZ_ODCZYTY")], QStringLiteral("1"));
        forma->ckSprawdzOdczyty->changeValue(false);
        EXPECT_EQ(p[QStringLiteral("SPRAWDZ_ODCZYTY")], QStringLiteral("0"));
        zrzut(okno, "mfg_nowy_czas_pracy.png");
    });
    kierowca.press(QStringLiteral("btAnuluj"));
    // A new row is opened through the editor registered for MI_ECZ, with "0" as the key, and not
    // through LogEcz::Edytuj. Its result is not compared; the test rests on the queued steps and
    // on pending().
    AppIF->Edits.Val(IDX("MI_ECZ"))(IDX("MI_ECZ"), false, QStringLiteral("0"), &p, &w, host.get());
    EXPECT_EQ(kierowca.pending(), 0);
}

// The open start, the worker's last: "Wstrzymano" ticked and saved closes it at the form's moment,
// checked by the moment test and committed.
TEST_F(OknaEcz, WstrzymanieZapisaneZFormy)
{
    // A start two hours back leaves room for the stop: the form's current moment is then later
    // than the start, as the query at the end requires.
    const int ecz = rejestracja("DATEADD(-2 HOUR TO CURRENT_TIMESTAMP)", "NULL");
    kierowca.then([](QWidget *w) {
        auto *forma = qobject_cast<TfrEczEdc *>(w);
        ASSERT_NE(forma, nullptr);
        forma->ckStop->changeValue(true);
    });
    kierowca.press(QStringLiteral("btZatwierdz"));
    TAppMapa p{{QStringLiteral("RODZAJ_OPERACJI"), QStringLiteral("0")}};
    EXPECT_EQ(logika().Edytuj(ecz, &p, nullptr, host.get()), 1);
    EXPECT_EQ(kierowca.pending(), 0);
    // The exact stop is not known beforehand, so the query counts the row if its stop is set and
    // lies after its start. A count of 0 would mean that nothing was saved or that the two moments
    // are in the wrong order.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ETAPY_CZASY WHERE ID = %1 AND DATA_STOP IS NOT NULL AND "
                                    "DATA_STOP > DATA_START")
                         .arg(ecz)),
              1);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
}

// The quantity's form opened by the quantities' logic: a negative quantity is refused with the form
// open; 5 lowered to 3 is saved and lowers the unfinished stage by 2, which still agrees.
TEST_F(OknaEcz, FormaIlosciWykonanej)
{
    AppData->Wartosci()[QStringLiteral("ID")] = QStringLiteral("1");   // the login, for history rows
    // The stage's finished quantity is set to the sum of the two quantity rows added below, 5 + 2
    // = 7, so the figures agree before the edit.
    wykonaj(
        QStringLiteral("UPDATE ETAPY_PRODUKCJI SET ILOSC_ZAKONCZONA = 7, ILOSC_CZYNNOSCI = 1 WHERE ID = %1").arg(etap));
    const int ecz = rejestracja("'2026-06-01 08:00'", "'2026-06-01 09:00'");
    const int eil = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_EIL_ID FROM RDB$DATABASE"));
    wykonaj(QStringLiteral("INSERT INTO ETAPY_ILOSCI (ID, FK_EIL_ECZ, ILOSC) VALUES (%1, %2, 5)").arg(eil).arg(ecz));
    // With 2 more the stage's 7 agree with the quantities before and after.
    wykonaj(QStringLiteral("INSERT INTO ETAPY_ILOSCI (ID, FK_EIL_ECZ, ILOSC) VALUES (NEXT VALUE FOR G_EIL_ID, %1, 2)")
                .arg(ecz));
    auto *log = dynamic_cast<LogEil *>(AppIF->Logs.Val(IDX("MI_EIL")));
    ASSERT_NE(log, nullptr);
    kierowca.then([](QWidget *w) {
        auto *forma = qobject_cast<TfrEilEdc *>(w);
        ASSERT_NE(forma, nullptr);
        EXPECT_EQ(forma->stxTytul->text(), QStringLiteral(" EDYCJA ILOŚCI WYKONANEJ "));
        // isVisibleTo() asks whether the field would show if the form did, so the answer speaks of
        // the field's own hiding and not of the state of the window around it.
        EXPECT_FALSE(forma->edFk_Eil_Ecz->isVisibleTo(forma));
        EXPECT_FALSE(forma->edFk_Eil_Czn->isVisibleTo(forma));
        zrzut(w, "mfg_edycja_ilosci_wykonanej.png");
    });
    // The whole conversation is queued for a single opening. The first press is refused, so the
    // form stays and the later steps work on the same window; if it closed there, the check that
    // it is still open and the pending count would reveal it.
    kierowca.type(QStringLiteral("edIlosc"), QStringLiteral("-1"))
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *w) {
            EXPECT_NE(qobject_cast<TfrEilEdc *>(w), nullptr);   // still open
            EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Ilość nie może być ujemna.")});
        })
        .type(QStringLiteral("edIlosc"), QStringLiteral("3"))
        .press(QStringLiteral("btZatwierdz"));
    // A saved quantity answers with the key of its row, unlike the registration's edit, which
    // answers 1.
    EXPECT_EQ(log->Edytuj(eil, nullptr, nullptr, host.get()), eil) << "the saved row's key";
    EXPECT_EQ(kierowca.pending(), 0);
    // Still a single message: the second attempt, with 3, was accepted without a word.
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Ilość nie może być ujemna.")});
    EXPECT_EQ(liczba(QStringLiteral("SELECT CAST(ILOSC AS INTEGER) FROM ETAPY_ILOSCI WHERE ID = %1").arg(eil)), 3);
    // The stage follows the difference and not the new value: 7 - (5 - 3) = 5, which equals the
    // rows' new sum, 3 + 2.
    EXPECT_EQ(
        liczba(QStringLiteral("SELECT CAST(ILOSC_ZAKONCZONA AS INTEGER) FROM ETAPY_PRODUKCJI WHERE ID = %1").arg(etap)),
        5);
    // The quantities refer to the registration through FK_EIL_ECZ, so they have to go before
    // TearDown deletes the registrations.
    wykonaj(QStringLiteral("DELETE FROM ETAPY_ILOSCI WHERE FK_EIL_ECZ = %1").arg(ecz));
}

// The stage form through the stage logic's edit: the quantity, norm, operation, code and status are
// never editable, the note, machine and work centre are; the note saved, no machine saved as NULL.
TEST_F(OknaEcz, FormaEtapu)
{
    // Status 1 opens the item for changes; the expectations about editable fields below are
    // written for that state.
    wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET STATUS = 1 WHERE FK_ZPR = %1").arg(zpr));
    auto *log = dynamic_cast<LogEpr *>(AppIF->Logs.Val(IDX("MI_EPR")));
    ASSERT_NE(log, nullptr);
    kierowca.then([](QWidget *w) {
        auto *f = qobject_cast<TfrEprEdc *>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · SZCZEGÓŁY ETAPU PRODUKCJI · "));
        EXPECT_EQ(f->edEpr_Kod->value().toString(), QStringLiteral("E-OKNA-ECZ"));
        // Pairs of a widget and whether it is to be enabled. A failure names the widget by its
        // objectName, since the loop has no other label for the case.
        const struct
        {
            QWidget *pole;
            bool edytowalne;
        } przypadki[] = {
            {f->meIlosc_Zakonczona, false}, {f->meNorma, false},  {f->edOtc_Kod, false}, {f->edEpr_Kod, false},
            {f->edStatus, false},           {f->meNotatka, true}, {f->edFk_Msz, true},   {f->cbFk_Gpd, true}};
        for (const auto &p : przypadki) {
            EXPECT_EQ(p.pole->isEnabled(), p.edytowalne) << p.pole->objectName().toStdString();
        }
        // Of the four tabs only the details and the note are shown.
        const std::pair<const char *, bool> zakladki[] = {
            {"lcgSzczegoly", true}, {"lcgPracownik", false}, {"lcgUwagi", true}, {"lcgKontrola", false}};
        for (const auto &[nazwa, widoczna] : zakladki) {
            EXPECT_EQ(vyn::widgets::LayoutGroup::isItemVisible(w, QLatin1String(nazwa)), widoczna) << nazwa;
        }
        zrzut(w, "mfg_szczegoly_etapu.png");
    });
    // The note sits on a tab not shown: set as the user leaves it there.
    kierowca
        .then([](QWidget *w) { qobject_cast<TfrEprEdc *>(w)->meNotatka->setValue(QStringLiteral("Uwaga z formy")); })
        .press(QStringLiteral("btZatwierdz"));
    EXPECT_GT(log->Edytuj(etap, nullptr, nullptr, host.get()), 0);
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT NOTATKA FROM ETAPY_PRODUKCJI WHERE ID = %1").arg(etap)).toString(),
              QStringLiteral("Uwaga z formy"));
    // The form reports a missing machine as id 0, which MaszynaEtapu checks. Saving must turn that
    // into NULL, as 0 is not the key of a machine.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ETAPY_PRODUKCJI WHERE ID = %1 AND FK_MSZ IS NULL").arg(etap)),
              1);
}

// Another work centre for a finished stage asks, and "Nie" restores the stored one; "Tak" keeps the new
// one; an unfinished stage asks nothing.
TEST_F(OknaEcz, ZmianaGniazdaEtapu)
{
    const int gniazdo = drugieGniazdo();
    auto *log = dynamic_cast<LogEpr *>(AppIF->Logs.Val(IDX("MI_EPR")));
    ASSERT_NE(log, nullptr);
    const QString pytanie = QStringLiteral(
        "Uwaga! Wybrano zmianę gniazda produkcyjnego dla zakończonego etapu produkcji. Czy kontynuować?");
    // One row per case: whether the stage is finished, the answer to give, the questions expected
    // and the work centre left in the combo. In the last row the answer has no effect, because
    // with no question listed it is never queued.
    const struct
    {
        int zakonczony;
        vyn::rtl::MessageAnswer odpowiedz;
        QStringList pytania;
        int wybrane;
    } przypadki[] = {{1, vyn::rtl::MessageAnswer::No, {pytanie}, 1},
                     {1, vyn::rtl::MessageAnswer::Yes, {pytanie}, gniazdo},
                     {0, vyn::rtl::MessageAnswer::No, {}, gniazdo}};
    for (const auto &p : przypadki) {
        // Each case starts again from work centre 1. The finished quantity follows the flag: 1 *
        // 10 = 10, the item's full quantity, or 0 * 10 = 0.
        wykonaj(QStringLiteral(
                    "UPDATE ETAPY_PRODUKCJI SET ILOSC_ZAKONCZONA = %1, ZAKONCZONY = %2, FK_GPD = 1 WHERE ID = %3")
                    .arg(p.zakonczony * 10)
                    .arg(p.zakonczony)
                    .arg(etap));
        // Without clearing, the question from the previous case would still be in texts() and
        // spoil the comparison.
        komunikaty.clear();
        for (const QString &t : p.pytania)
            komunikaty.expect(t, p.odpowiedz);
        int wybrane = -1;
        kierowca.then([&](QWidget *w) {
            auto *f = qobject_cast<TfrEprEdc *>(w);
            ASSERT_NE(f, nullptr);
            // The id is set first and the change handler is then called directly, as if the user
            // had chosen from the combo. The question is asked inside the handler, so by the next
            // line the combo already shows the outcome of the answer.
            f->Gniazdo->ChangeId(gniazdo);
            f->cbFk_Gprd1PropertiesChange();
            // Read while the form is still open and copied to a local variable, since the
            // comparison is made after Edytuj has returned.
            wybrane = f->Gniazdo->GetId();
        });
        kierowca.press(QStringLiteral("btAnuluj"));
        log->Edytuj(etap, nullptr, nullptr, host.get());
        EXPECT_EQ(kierowca.pending(), 0);
        EXPECT_EQ(komunikaty.texts(), p.pytania) << p.zakonczony;
        EXPECT_EQ(wybrane, p.wybrane) << p.zakonczony;
    }
    // Each case was cancelled, so the stage still holds work centre 1 and nothing made here refers
    // to the row being deleted.
    wykonaj(QStringLiteral("DELETE FROM GNIAZDA_PRODUKCYJNE WHERE ID = %1").arg(gniazdo));
}

// The machine buttons: picking on a finished stage asks first and "Nie" opens no list; the list opened
// is filtered by the work centre in the combo, not the stored one, and its choice is saved; clearing
// a stored machine saves NULL.
TEST_F(OknaEcz, MaszynaEtapu)
{
    const int gniazdo = drugieGniazdo();
    const int msz = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_MSZ_ID FROM RDB$DATABASE"));
    wykonaj(QStringLiteral("INSERT INTO MASZYNY (ID, KOD) VALUES (%1, 'M-OKNA-%1')").arg(msz));
    // Parameters of each opening of the machine list, so its size is also the number of openings.
    // It is declared before okno, whose function writes to it, and therefore outlives it.
    std::vector<TAppMapa> listy;
    // Stands in for the machine list's window: it checks that the list was opened for choosing,
    // keeps a copy of the parameters and answers with the test's machine as the user's choice.
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> okno(
        AppIF->ListWindows, IDX("MI_MSZ"), [&](bool wybierz, int, int, TAppMapa *params, QWidget *) {
            EXPECT_TRUE(wybierz);
            // A null map is kept as an empty one, so an opening without parameters is still
            // counted.
            listy.push_back(params ? *params : TAppMapa());
            return msz;
        });
    auto *log = dynamic_cast<LogEpr *>(AppIF->Logs.Val(IDX("MI_EPR")));
    ASSERT_NE(log, nullptr);
    const QString pytanie =
        QStringLiteral("Uwaga! Wybrano przydzielanie maszyny do zakończonego etapu produkcji. Czy kontynuować?");
    const QString brak = QStringLiteral("NULL");
    const struct
    {
        const char *opis;
        int zakonczony;
        const char *zapisana;   // the machine stored before, "NULL" for none
        // Index of the button in the machine field: 0 picks from the list, 1 clears the machine.
        int przycisk;
        vyn::rtl::MessageAnswer odpowiedz;
        QStringList pytania;
        // Whether the list is expected to open.
        bool lista;
        // Whether the form is saved or cancelled. The second case picks a machine but cancels, so
        // FK_MSZ must stay NULL although the form showed the choice.
        bool zatwierdz;
        QString zapisane;   // FK_MSZ afterwards
    } przypadki[] = {
        {"finished, Nie", 1, "NULL", 0, vyn::rtl::MessageAnswer::No, {pytanie}, false, false, brak},
        {"finished, Tak", 1, "NULL", 0, vyn::rtl::MessageAnswer::Yes, {pytanie}, true, false, brak},
        {"unfinished, picked and saved",
         0,
         "NULL",
         0,
         vyn::rtl::MessageAnswer::No,
         {},
         true,
         true,
         QString::number(msz)},
        {"unfinished, a stored one cleared", 0, "MSZ", 1, vyn::rtl::MessageAnswer::No, {}, false, true, brak},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        // "MSZ" is a marker in the table, replaced here by the key of the test's machine; other
        // values become the word NULL, which goes into the UPDATE unquoted.
        const QString zapisana = QLatin1String(p.zapisana) == u"MSZ" ? QString::number(msz) : brak;
        wykonaj(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET ILOSC_ZAKONCZONA = %1, ZAKONCZONY = %2, FK_GPD = 1, "
                               "FK_MSZ = %3 WHERE ID = %4")
                    .arg(p.zakonczony * 10)
                    .arg(p.zakonczony)
                    .arg(zapisana)
                    .arg(etap));
        komunikaty.clear();
        for (const QString &t : p.pytania)
            komunikaty.expect(t, p.odpowiedz);
        listy.clear();
        int pokazana = -1;
        kierowca.then([&](QWidget *w) {
            auto *f = qobject_cast<TfrEprEdc *>(w);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->Maszyna->GetId(), zapisana == brak ? 0 : msz);
            // Done for unfinished stages alone: on a finished one the change of work centre would
            // ask its own question, which the case does not list, and the messages would no longer
            // match.
            if (!p.zakonczony) {
                // Another work centre first: the list follows the combo.
                f->Gniazdo->ChangeId(gniazdo);
                f->cbFk_Gprd1PropertiesChange();
            }
            // The button's handler is called directly. The question and the list both run inside
            // it, so the machine read on the next line is already the result.
            f->edFk_Msz1PropertiesButtonClick(p.przycisk);
            pokazana = f->Maszyna->GetId();
        });
        kierowca.press(p.zatwierdz ? QStringLiteral("btZatwierdz") : QStringLiteral("btAnuluj"));
        const int wynik = log->Edytuj(etap, nullptr, nullptr, host.get());
        EXPECT_EQ(kierowca.pending(), 0);
        EXPECT_EQ(komunikaty.texts(), p.pytania);
        // Fatal on purpose: the checks below read listy[0], which must not be touched when the
        // list was not opened.
        ASSERT_EQ(listy.size(), p.lista ? 1u : 0u);
        if (p.lista) {
            // For a finished stage the combo still holds the stored work centre 1. For an
            // unfinished one it holds the newly chosen one, while the database still has 1, which
            // shows that the filter comes from the combo.
            EXPECT_EQ(listy[0].at(QStringLiteral("GPD_ID")), QString::number(p.zakonczony ? 1 : gniazdo));
            EXPECT_EQ(listy[0].at(QStringLiteral("_@HIDE_DETAILS")), QStringLiteral("1"));
            EXPECT_EQ(pokazana, msz);
        }
        if (p.zatwierdz) {
            EXPECT_GT(wynik, 0);
        }
        // NULL is turned into the word NULL inside the query, so that "no machine" and a key can
        // be compared as plain text with the expected value.
        EXPECT_EQ(wartosc(QStringLiteral("SELECT COALESCE(CAST(FK_MSZ AS VARCHAR(12)), 'NULL') FROM ETAPY_PRODUKCJI "
                                         "WHERE ID = %1")
                              .arg(etap))
                      .toString(),
                  p.zapisane);
    }
    // The last two cases saved the new work centre in the stage. The stage has to let go of it,
    // and of any machine, before the two rows are deleted.
    wykonaj(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET FK_MSZ = NULL, FK_GPD = 1 WHERE ID = %1").arg(etap));
    wykonaj(QStringLiteral("DELETE FROM MASZYNY WHERE ID = %1").arg(msz));
    wykonaj(QStringLiteral("DELETE FROM GNIAZDA_PRODUKCYJNE WHERE ID = %1").arg(gniazdo));
}

// The quantity dialog: the quantity must be above 0 at 4 decimal places (0,00004 refused, 0,0001
// accepted); EDYCJA_ILOSCI "0" locks the quantity, not the activity; an activity that is not found
// ("abc", "0") only says so, and Enter there never confirms the dialog; a found key is taken.
TEST_F(OknaEcz, DialogIlosciWykonanej)
{
    const int czn = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_CZN_ID FROM RDB$DATABASE"));
    wykonaj(QStringLiteral("INSERT INTO CZYNNOSCI (ID, KOD, OPIS) VALUES (%1, 'CZ-OKNA-%1', 'Cięcie')").arg(czn));
    const QString brak = QStringLiteral("Czynność nie istnieje!");
    // Typing appends: the activity field is emptied first, as the user would select and retype.
    const auto wyczysc = [](QWidget *okno) { qobject_cast<TfrEprIloscDlg *>(okno)->edCzn_Kod->setText(QString()); };
    // This map goes in with the stage and the quantity and comes back with the result: CZN_ID and
    // ILOSC are read from it after the dialog closes. The second map, p, carries the setting that
    // locks or opens the quantity.
    TAppMapa w{{QStringLiteral("EPR_ID"), QString::number(etap)}, {QStringLiteral("ILOSC"), QStringLiteral("0,00004")}};
    TAppMapa p{{QStringLiteral("EDYCJA_ILOSCI"), QStringLiteral("1")}};
    kierowca.then([](QWidget *okno) {
        auto *d = qobject_cast<TfrEprIloscDlg *>(okno);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->stxTytul->text(), QStringLiteral(" · ILOŚĆ WYKONANA · "));
        EXPECT_TRUE(d->meIlosc->isEnabled());
        EXPECT_FALSE(d->edEpr->isEnabled());
        zrzut(okno, "mfg_ilosc_wykonana.png");
    });
    kierowca.type(QStringLiteral("meIlosc"), QStringLiteral("0,00004"))
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *okno) {
            EXPECT_NE(qobject_cast<TfrEprIloscDlg *>(okno), nullptr);   // still open
            EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Ilość wykonana musi być większa od zera!")});
            // Cleared so that the lists compared from here on hold the activity's messages alone.
            komunikaty.clear();
        })
        .type(QStringLiteral("edCzn_Kod"), QStringLiteral("abc"))
        .key(Qt::Key_Return)
        .then([&](QWidget *okno) {
            // Enter could also set off a dialog's default button, so after each Enter the step
            // checks that the dialog is still there.
            EXPECT_NE(qobject_cast<TfrEprIloscDlg *>(okno), nullptr);
            EXPECT_EQ(komunikaty.texts(), QStringList{brak});
        })
        .then(wyczysc)
        .type(QStringLiteral("edCzn_Kod"), QStringLiteral("0"))
        .key(Qt::Key_Return)
        .then([&](QWidget *okno) {
            EXPECT_NE(qobject_cast<TfrEprIloscDlg *>(okno), nullptr);
            // The list is not cleared between the two attempts, so a second copy shows that "0"
            // was refused on its own account.
            EXPECT_EQ(komunikaty.texts(), (QStringList{brak, brak}));
        })
        .then(wyczysc)
        .type(QStringLiteral("edCzn_Kod"), QString::number(czn))
        .key(Qt::Key_Return)
        .then([&](QWidget *okno) {
            auto *d = qobject_cast<TfrEprIloscDlg *>(okno);
            ASSERT_NE(d, nullptr);
            // The typed key is replaced by the activity's code: for key 12 the field then shows
            // CZ-OKNA-12. The message list stays at two entries, so the found key raised none.
            EXPECT_EQ(d->edCzn_Kod->text(), QStringLiteral("CZ-OKNA-%1").arg(czn));
            EXPECT_EQ(komunikaty.texts(), (QStringList{brak, brak}));
            // Emptied for the same reason as the activity field: the typing that follows would be
            // added to the quantity already there.
            d->meIlosc->setText(QString());
        })
        .type(QStringLiteral("meIlosc"), QStringLiteral("0,0001"))
        .press(QStringLiteral("btZatwierdz"));
    // All the steps queued above run inside this one call, including both refused activities; the
    // 1 comes from the last press of btZatwierdz.
    EXPECT_EQ(AppIF->Dialog(IDX("DI_EPR_ILOSC"), &w, &p, host.get()), 1);
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(w[QStringLiteral("CZN_ID")], QString::number(czn));
    EXPECT_DOUBLE_EQ(w[QStringLiteral("ILOSC")].replace(u',', u'.').toDouble(), 0.0001);

    // EDYCJA_ILOSCI "0": the quantity locked, the activity open.
    TAppMapa w2{{QStringLiteral("EPR_ID"), QString::number(etap)}, {QStringLiteral("ILOSC"), QStringLiteral("2")}};
    TAppMapa p2{{QStringLiteral("EDYCJA_ILOSCI"), QStringLiteral("0")}};
    kierowca.then([](QWidget *okno) {
        auto *d = qobject_cast<TfrEprIloscDlg *>(okno);
        ASSERT_NE(d, nullptr);
        EXPECT_FALSE(d->meIlosc->isEnabled());
        EXPECT_TRUE(d->edCzn_Kod->isEnabled());
    });
    kierowca.press(QStringLiteral("btAnuluj"));
    // The second dialog gets its own maps, so nothing returned by the first can influence it;
    // cancelling answers 0.
    EXPECT_EQ(AppIF->Dialog(IDX("DI_EPR_ILOSC"), &w2, &p2, host.get()), 0);
    EXPECT_EQ(kierowca.pending(), 0);
    wykonaj(QStringLiteral("DELETE FROM CZYNNOSCI WHERE ID = %1").arg(czn));
}

// The workers dialog lists the open registrations of the stage's other workers (the board's list
// as the configuration plug-in registers it) and answers 1 on "Zakończ etap", 0 on "Anuluj".
TEST_F(OknaEcz, DialogPracownikowEtapu)
{
    Zastepca<decltype(AppIF->ListFrames), TListFrameCreator> lista(AppIF->ListFrames, IDX("MI_MAIN"),
                                                                   &UtworzRamke<TfmMainLst>);
    // The loop below reassigns pracownik so that rejestracja() writes for the other workers. The
    // finishing worker's key is saved first, because the dialog needs it as PRC_ID.
    const int konczacy = pracownik;
    // The finishing worker has an open registration too. It must be left out of the list, which is
    // why inni never receives his code.
    rejestracja("DATEADD(-2 HOUR TO CURRENT_TIMESTAMP)", "NULL");
    QStringList inni;
    for (const char *kod : {"B", "C"}) {
        pracownik = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_PRC_ID FROM RDB$DATABASE"));
        wykonaj(QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD) VALUES (%1, 'PRC-TRM-%2-%1')")
                    .arg(pracownik)
                    .arg(QLatin1String(kod)));
        // Builds the same code as the insert above, though with the placeholders numbered the
        // other way round: worker B with key 41 is PRC-TRM-B-41 in both.
        inni << QStringLiteral("PRC-TRM-%1-%2").arg(QLatin1String(kod)).arg(pracownik);
        rejestracja("DATEADD(-1 HOUR TO CURRENT_TIMESTAMP)", "NULL");
    }
    rejestracja("'2026-06-01 08:00'", "'2026-06-01 09:00'");   // C's closed one is not listed
    const QString uwaga = QStringLiteral("UWAGA! Nie wszyscy pracownicy wstrzymali czas pracy na rzecz tego etapu. "
                                         "Zakończenie etapu spowoduje automatyczne wstrzymanie czasu pracy dla "
                                         "poniższych pracowników.");
    // Both buttons are tried on the same rows. The second round expects the full list again, so
    // confirming the dialog must by itself leave the registrations open.
    for (const auto &[przycisk, wynik] : {std::pair{"btZatwierdz", 1}, std::pair{"btAnuluj", 0}}) {
        SCOPED_TRACE(przycisk);
        kierowca.then([&](QWidget *okno) {
            auto *d = qobject_cast<TfrEprPrcDlg *>(okno);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->stxTytul->text(), QStringLiteral(" · ZAKOŃCZENIE ETAPU PRODUKCJI · "));
            EXPECT_EQ(d->lbUwaga->text(), uwaga);
            EXPECT_EQ(d->btZatwierdz->text(), QStringLiteral("Zakończ etap"));
            // The list inside the dialog is the frame registered above under MI_MAIN; without that
            // registration there would be no TfmMainLst to find here.
            auto *l = qobject_cast<TfmMainLst *>(d->fmPracownicy);
            ASSERT_NE(l, nullptr);
            QStringList widoczni;
            for (int r = 0; r < l->tvMain->rowCount(); ++r)
                widoczni << l->tvMain->value(r, QStringLiteral("tvMainPRC_KOD")).toString();
            // The order of the grid's rows is not under test. Sorting brings them into the order
            // of inni, where B was added before C.
            widoczni.sort();
            EXPECT_EQ(widoczni, inni);
            if (wynik == 1)
                zrzut(okno, "mfg_zakonczenie_etapu.png");
        });
        kierowca.press(QLatin1String(przycisk));
        TAppMapa w;
        TAppMapa p{{QStringLiteral("EPR_ID"), QString::number(etap)},
                   {QStringLiteral("PRC_ID"), QString::number(konczacy)}};
        EXPECT_EQ(AppIF->Dialog(IDX("DI_PRC_TRM"), &w, &p, host.get()), wynik);
        EXPECT_EQ(kierowca.pending(), 0);
    }
}

// The stage-change confirmation: "Pracownik niezalogowany" without a logged-in worker, the alert
// exactly when the approving and the assigned worker differ; approval answers 1.
TEST_F(OknaEcz, DialogZmianyEtapu)
{
    // Kept as text because the dialog takes its keys as strings in the map.
    const QString inny = QString::number(liczba(QStringLiteral("SELECT NEXT VALUE FOR G_PRC_ID FROM RDB$DATABASE")));
    wykonaj(QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD) VALUES (%1, 'PRC-ZMIANA-%1')").arg(inny));
    const QString ja = QString::number(pracownik);
    struct Przypadek
    {
        // Keys of the approving and the assigned worker; "0" as the first means that nobody is
        // logged in.
        QString zalogowany, przydzielony;
        const char *pokazany;   // "" the approving worker's code
        bool alert;
        const char *przycisk;
        int wynik;
    };
    // The alert follows from comparing the two keys: "0" and another worker differ, so it shows;
    // the same worker twice hides it; two different workers show it again, this time with the
    // dialog cancelled.
    const Przypadek przypadki[] = {
        {QStringLiteral("0"), inny, "Pracownik niezalogowany", true, "btZatwierdz", 1},
        {ja, ja, "", false, "btZatwierdz", 1},
        {ja, inny, "", true, "btAnuluj", 0},
    };
    for (const Przypadek &c : przypadki) {
        SCOPED_TRACE(c.przycisk);
        kierowca.then([&](QWidget *okno) {
            auto *d = qobject_cast<TfrZmienEtapDlg *>(okno);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->stxTytul->text(), QStringLiteral(" · ZATWIERDŹ WYKONANIE OPERACJI · "));
            // The first character decides: an empty text stands for the code of the fixture's
            // worker, PRC-OKNA- followed by his key, while any other text is expected as written.
            EXPECT_EQ(d->edFk_Prc_Zalogowany->text(),
                      *c.pokazany ? QString::fromUtf8(c.pokazany) : QStringLiteral("PRC-OKNA-%1").arg(pracownik));
            // Asked relative to the dialog, so the result depends on whether the alert itself was
            // hidden.
            EXPECT_EQ(d->imgAlert->isVisibleTo(d), c.alert);
            EXPECT_EQ(d->meOpis->text(), QStringLiteral("Zakończenie etapu E-1"));
            if (c.zalogowany == u"0")
                zrzut(okno, "mfg_zmiana_etapu.png");
        });
        kierowca.press(QLatin1String(c.przycisk));
        // The map is rebuilt for each case, so nothing the dialog may have written in one round
        // reaches the next.
        TAppMapa w{{QStringLiteral("NUMER_SERYJNY"), QStringLiteral("NS-0001")},
                   {QStringLiteral("FK_PRC_ZALOGOWANY"), c.zalogowany},
                   {QStringLiteral("FK_PRC"), c.przydzielony},
                   {QStringLiteral("OPIS"), QStringLiteral("Zakończenie etapu E-1")}};
        TAppMapa p;
        EXPECT_EQ(AppIF->Dialog(IDX("DI_ZMIEN_ETAP"), &w, &p, host.get()), c.wynik);
        EXPECT_EQ(kierowca.pending(), 0);
    }
}

}   // namespace
