// SPDX-License-Identifier: GPL-3.0-or-later
// The service order's edit and execution forms offscreen, driven through their buttons on orders of
// the test database: titles, the failure group, the pickers, the saved values and the flags the
// edit form hands back.

#include "SrwTestSupport.h"
#include "SdzTestSupport.h"
#include "EditorTypes.h"
#include "uAppData.h"
#include "LayoutGroup.h"
#include "uvynDbControls2.h"
#include "ufrSrwEdc.h"
#include "ufmSrwDzlZalLst.h"
#include "ufrSrwWykEdc.h"
#include "uvynRejestracjaModulu.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include "Screenshots.h"

namespace {

using namespace srw_test;
using AppLog::vynValue;

// Both forms share this base class, so one cast serves the edit and the execution form. A window
// of another type is recorded as a failure and gives null.
TfrSrwBaza *forma(QWidget *okno)
{
    auto *f = qobject_cast<TfrSrwBaza *>(okno);
    EXPECT_NE(f, nullptr);
    return f;
}

// A missing editor gives an empty text but also records a failure, so the checks that expect an
// emptied field cannot pass just because the name is wrong.
QString tekstEdytora(QWidget *okno, const char *nazwa)
{
    auto *e = qobject_cast<vyn::widgets::EditorWidget *>(ModalDriver::find(okno, QLatin1String(nazwa)));
    EXPECT_NE(e, nullptr) << nazwa;
    return e ? e->value().toString() : QString();
}

// Gives the key chosen in the picker bound to the column: 0 for an empty picker, -1 when the form
// has no picker for that column. A wrong column name therefore cannot look like a cleared choice.
int idWyboru(QWidget *okno, const char *pole)
{
    TvynEditId2 *w = forma(okno)->Wybor(QLatin1String(pole));
    return w ? w->GetId() : -1;
}

// Saves a picture of the window for the developer to look at (not a test result).
void zrzut(QWidget *okno, const char *nazwa)
{
    vyn::test::saveScreenshot(okno, QLatin1String(nazwa));
}

class Formularze : public Zlecenia
{
protected:
    void SetUp() override
    {
        Zlecenia::SetUp();
        AppIF->Edits.InsOvr(kSrw, Edycja<TfrSrwEdc>().edycja);
        AppIF->Edits.InsOvr(kSrwWyk, Edycja<TfrSrwWykEdc>().edycja);
        for (const int n :
             {IDX("MI_SZG"), IDX("MI_SRD"), IDX("MI_PRC"), IDX("MI_KNT"), IDX("MI_SAW"), IDX("MI_PAW"), IDX("MI_DZL")})
            zarejestrujOkno(n);
    }

    // The edit form on the order, as the logic opens it; the form's result.
    static int otworzEdycje(int id, TAppMapa &params)
    {
        // The call returns only when the form closes, so the driver's steps have to be queued
        // before it. A saved form gives the order's key and a cancelled one 0. `params` belongs to
        // the caller because the form leaves its confirmation flags there.
        return AppIF->Edits.Val(kSrw)(kSrw, true, QString::number(id), &params, nullptr, nullptr);
    }
    // The form is found under kSrwWyk but is called with kSrw as its first argument, as the edit
    // form is. The maps are local since no test reads anything back from them.
    static int otworzWykonanie(int id)
    {
        TAppMapa params, wartosci;
        return AppIF->Edits.Val(kSrwWyk)(kSrw, true, QString::number(id), &params, &wartosci, nullptr);
    }
};

// Goes through the four types, and opens both forms on the same order for each. The type decides
// the word in the titles and the caption of the kind field.
TEST_F(Formularze, TytulIRodzajWedlugTypuZlecenia)
{
    const int maszyna = obiekt(QStringLiteral("SRW-F-TYT"));
    const struct
    {
        int typ, numer;
        const char *tytul, *rodzaj, *wykonanie;
    } przypadki[] = {
        {0, 3, "Zlecenie NAPRAWY Nr 3", "Rodzaj naprawy", "Wykonanie zlecenia NAPRAWY Nr 3"},
        {1, 4, "Zlecenie PRZEGLĄDU Nr 4", "Rodzaj przeglądu", "Wykonanie zlecenia PRZEGLĄDU Nr 4"},
        {2, 15, "Zlecenie REMONTU Nr 15", "Rodzaj remontu", "Wykonanie zlecenia REMONTU Nr 15"},
        {3, 7, "Zlecenie KONSERWACJI Nr 7", "Rodzaj konserwacji", "Wykonanie zlecenia KONSERWACJI Nr 7"},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.tytul);
        const int id = zlecenie(maszyna, p.typ);
        // The database gives every new order its own number, so a fixed one is written afterwards
        // to make the whole title predictable.
        srw_test::wykonaj(QStringLiteral("UPDATE SERWIS SET NUMER = %1 WHERE ID = %2").arg(p.numer).arg(id));
        // The step runs while the form is open, inside `otworzEdycje` below. The captured locals
        // are still alive then because the form opens and closes within the same round of the
        // loop.
        driver.then([&](QWidget *okno) {
            EXPECT_EQ(forma(okno)->stxTytul->text(), tekst(p.tytul));
            auto *rodzaj = okno->findChild<vyn::widgets::LayoutItem *>(QStringLiteral("lciRodzaj"));
            ASSERT_NE(rodzaj, nullptr);
            EXPECT_EQ(rodzaj->caption(), tekst(p.rodzaj));
            EXPECT_TRUE(forma(okno)->AwariaZwinieta());   // no failure report
            if (p.typ == 2)
                zrzut(okno, "TfrSrwEdc");
        });
        driver.press(QStringLiteral("btAnuluj"));
        TAppMapa params;
        EXPECT_EQ(otworzEdycje(id, params), 0);
        driver.then([&](QWidget *okno) {
            EXPECT_EQ(forma(okno)->stxTytul->text(), tekst(p.wykonanie));
            if (p.typ == 3)
                zrzut(okno, "TfrSrwWykEdc");
        });
        driver.press(QStringLiteral("btAnuluj"));
        EXPECT_EQ(otworzWykonanie(id), 0);
        // A step left in the queue would mean that a form never opened or closed too early, and
        // with it that some of the checks above never ran.
        EXPECT_EQ(driver.pending(), 0);
    }
}

// On a screen 1,000 pixels high both forms are taller than the window may be: the content scrolls
// and every button stays in sight below it. An executed or cancelled order's edit form no longer
// offers "Zatwierdź i wykonaj".
TEST_F(Formularze, PrzyciskiWZasieguNaEkranie1000)
{
    // A reference into the application's settings, which outlive this test. The old value is kept
    // to be put back at the end. The ASSERTs below sit in lambdas and leave only those, so a
    // failed one does not skip the restoring line.
    QString &ekran = AppData->Wartosci()[QStringLiteral("WYSOKOSC_EKRANU")];
    const QString przed = ekran;
    ekran = QStringLiteral("1000");
    // A button counts as in reach when it is visible, lies inside the window's rectangle and is
    // not cut off. The last check is needed because a button in a scrolled area can have a
    // position inside the window and still be clipped by its parent; its visible region is then
    // smaller than its own rectangle.
    const auto wZasiegu = [](QWidget *okno, std::initializer_list<const char *> nazwy) {
        EXPECT_LE(okno->height(), 800);
        for (const char *nazwa : nazwy) {
            SCOPED_TRACE(nazwa);
            auto *b = okno->findChild<QPushButton *>(QLatin1String(nazwa));
            ASSERT_NE(b, nullptr);
            ASSERT_TRUE(b->isVisible());
            EXPECT_TRUE(okno->rect().contains(QRect(b->mapTo(okno, QPoint(0, 0)), b->size())));
            EXPECT_EQ(b->visibleRegion().boundingRect(), b->rect());
        }
    };
    const int maszyna = obiekt(QStringLiteral("SRW-F-EKR"));
    const struct
    {
        int status;
        bool wykonaj;
    } przypadki[] = {{0, true}, {1, true}, {2, false}, {3, false}};
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.status);
        const int id = zlecenie(maszyna, 0, p.status);
        driver.then([&](QWidget *okno) {
            if (p.wykonaj)
                wZasiegu(okno, {"btZatwierdz", "btZatwierdzCyklicznie", "btZatwierdzIWykonaj", "btAnuluj"});
            else
                wZasiegu(okno, {"btZatwierdz", "btZatwierdzCyklicznie", "btAnuluj"});
            // The button must exist in every status and is only hidden for 2 and 3. Its visibility
            // is compared in both directions, so showing it too often fails just like not showing
            // it.
            auto *wykonaj = okno->findChild<QPushButton *>(QStringLiteral("btZatwierdzIWykonaj"));
            ASSERT_NE(wykonaj, nullptr);
            EXPECT_EQ(wykonaj->isVisible(), p.wykonaj);
            if (p.status == 0)
                zrzut(okno, "TfrSrwEdc_1000");
        });
        driver.press(QStringLiteral("btAnuluj"));
        TAppMapa params;
        EXPECT_EQ(otworzEdycje(id, params), 0);
        driver.then([&](QWidget *okno) {
            wZasiegu(okno, {"btZatwierdz", "btAnuluj"});
            if (p.status == 0)
                zrzut(okno, "TfrSrwWykEdc_1000");
        });
        driver.press(QStringLiteral("btAnuluj"));
        EXPECT_EQ(otworzWykonanie(id), 0);
        EXPECT_EQ(driver.pending(), 0);
    }
    // Puts the setting back for the tests that run after this one in the same process.
    ekran = przed;
}

// Choosing a report fills the group's texts and only the failure pickers still empty; the group
// folds up and opens on a click on its caption.
TEST_F(Formularze, WyborZgloszeniaWypelniaGrupeAwarii)
{
    const int maszyna = obiekt(QStringLiteral("SRW-F-ZGL"));
    const int zglaszajacy = pracownik(QStringLiteral("SRW-F-ZGL"));
    srw_test::wykonaj(
        QStringLiteral("UPDATE PRACOWNICY SET IMIE = 'Jan', NAZWISKO = 'Kos' WHERE ID = %1").arg(zglaszajacy));
    const int awaria = dzialanie(QStringLiteral("Wyciek"), 4);
    const int przyczynaZgl = przyczyna(QStringLiteral("Zużycie"));
    const int skutekZgl = skutek(QStringLiteral("Postój"));
    const int innySkutek = skutek(QStringLiteral("Hałas"));
    const int raport =
        zgloszenie({maszyna, zglaszajacy, awaria, przyczynaZgl, skutekZgl, 2, QStringLiteral("Kapie olej")});
    const int id = zlecenie(maszyna, 0);
    // The order already has an effect other than the report's, while failure and cause are empty.
    // One choice of the report thus shows both cases: two pickers are filled and the third keeps
    // its value.
    srw_test::wykonaj(QStringLiteral("UPDATE SERWIS SET FK_SRW_SAW = %1 WHERE ID = %2").arg(innySkutek).arg(id));
    // Queues the answer of the report list. It is used up by the first opening, which is why the
    // same line comes again before the second choice.
    wybierz(IDX("MI_SZG"), {raport, {}});
    driver.then([&](QWidget *okno) {
        TfrSrwBaza *f = forma(okno);
        EXPECT_TRUE(f->AwariaZwinieta());
        // The date item is hidden while no report is chosen. It appears with the report and goes
        // again when the report is cleared, independently of `ZwinAwarie`, which folds the group
        // as a whole.
        EXPECT_FALSE(vyn::widgets::LayoutGroup::isItemVisible(okno, QStringLiteral("lciDataZgloszenia")));
        f->ZwinAwarie(false);
        EXPECT_FALSE(f->AwariaZwinieta());
        // Button 0 of the picker opens the list and button 1 clears the choice.
        qobject_cast<vyn::widgets::ButtonEdit *>(ModalDriver::find(okno, QStringLiteral("beNumer")))->buttonClicked(0);
        EXPECT_EQ(idWyboru(okno, "FK_SRW_SZG"), raport);
        EXPECT_EQ(tekstEdytora(okno, "edZglosil"), QStringLiteral("Jan Kos"));
        EXPECT_EQ(tekstEdytora(okno, "meOpisAwarii"), QStringLiteral("Kapie olej"));
        EXPECT_EQ(
            qobject_cast<vyn::widgets::EditorWidget *>(ModalDriver::find(okno, QStringLiteral("deDataZatrzymania")))
                ->value()
                .toDateTime(),
            QDateTime(QDate(2026, 3, 2), QTime(6, 50)));
        EXPECT_EQ(
            qobject_cast<vyn::widgets::EditorWidget *>(ModalDriver::find(okno, QStringLiteral("deDataZgloszenia")))
                ->value()
                .toDateTime(),
            QDateTime(QDate(2026, 3, 2), QTime(7, 15)));
        EXPECT_TRUE(vyn::widgets::LayoutGroup::isItemVisible(okno, QStringLiteral("lciDataZgloszenia")));
        EXPECT_EQ(idWyboru(okno, "FK_SRW_DZL_AWARIA"), awaria);
        EXPECT_EQ(idWyboru(okno, "FK_SRW_PAW"), przyczynaZgl);
        EXPECT_EQ(idWyboru(okno, "FK_SRW_SAW"), innySkutek);   // was chosen already
        zrzut(okno, "TfrSrwEdc-awaria");
        auto *naglowek = qobject_cast<QToolButton *>(ModalDriver::find(okno, QStringLiteral("btAwaria")));
        ASSERT_NE(naglowek, nullptr);
        // The first click folds the group that was opened above and the second opens it again, so
        // the group is left open for the checks that follow.
        naglowek->click();
        EXPECT_TRUE(f->AwariaZwinieta());
        naglowek->click();
        EXPECT_FALSE(f->AwariaZwinieta());
        // Cleared, the report's texts go and its failure, cause and effect stay.
        qobject_cast<vyn::widgets::ButtonEdit *>(ModalDriver::find(okno, QStringLiteral("beNumer")))->buttonClicked(1);
        EXPECT_EQ(idWyboru(okno, "FK_SRW_SZG"), 0);
        EXPECT_EQ(tekstEdytora(okno, "edZglosil"), QString());
        EXPECT_EQ(tekstEdytora(okno, "meOpisAwarii"), QString());
        EXPECT_FALSE(vyn::widgets::LayoutGroup::isItemVisible(okno, QStringLiteral("lciDataZgloszenia")));
        EXPECT_EQ(idWyboru(okno, "FK_SRW_DZL_AWARIA"), awaria);
        EXPECT_EQ(idWyboru(okno, "FK_SRW_PAW"), przyczynaZgl);
        // Chooses the report again before confirming, so that the row read at the end shows a
        // saved report beside the failure data kept from before the clearing.
        wybierz(IDX("MI_SZG"), {raport, {}});
        qobject_cast<vyn::widgets::ButtonEdit *>(ModalDriver::find(okno, QStringLiteral("beNumer")))->buttonClicked(0);
    });
    driver.press(QStringLiteral("btZatwierdz"));
    TAppMapa params;
    EXPECT_EQ(otworzEdycje(id, params), id);
    EXPECT_EQ(driver.pending(), 0);
    const TAppMapa wybor = ostatnieParametry(IDX("MI_SZG"));
    // The list is limited to the order's own object and told which row to stand on. The parameters
    // are those of the second opening, which came after the clearing, hence 0.
    EXPECT_EQ(wybor.at(QStringLiteral("FK_SZG_MSZ")), QString::number(maszyna));
    EXPECT_EQ(wybor.at(QStringLiteral("_@LOCATE")), QStringLiteral("0"));   // no report when chosen again
    // All four columns must be filled for this to match, since one NULL in the || chain makes the
    // whole text NULL.
    EXPECT_EQ(wartosc(QStringLiteral(
                          "SELECT FK_SRW_SZG || '/' || FK_SRW_DZL_AWARIA || '/' || FK_SRW_PAW || '/' || FK_SRW_SAW "
                          "FROM SERWIS WHERE ID = %1")
                          .arg(id))
                  .toString(),
              QStringLiteral("%1/%2/%3/%4").arg(raport).arg(awaria).arg(przyczynaZgl).arg(innySkutek));
}

// The priority: blanks are saved as NULL, a negative number is refused with the focus on the field;
// "Zatwierdź cyklicznie" and "Zatwierdź i wykonaj" leave their flag only after a save.
TEST_F(Formularze, PriorytetIFlagiZatwierdzenia)
{
    // One opening of the form goes through a refused and an accepted confirmation. A second
    // opening then checks the other flag.
    const int id = zlecenie(obiekt(QStringLiteral("SRW-F-PRI")), 1);
    // The refusal of -1 leaves the form open, so the steps queued after it work on the same
    // window.
    driver.then(wpisz(QStringLiteral("edPriorytet"), QStringLiteral("-1")));
    driver.press(QStringLiteral("btZatwierdzCyklicznie"));
    driver.then([&](QWidget *okno) {
        EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Niepoprawna wartość pola priorytet."));
        QWidget *priorytet = ModalDriver::find(okno, QStringLiteral("edPriorytet"));
        // The editor may hand the focus to a widget inside it, so both the field itself and any of
        // its children are accepted. The first check guards the pointer that `isAncestorOf` is
        // given.
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_TRUE(priorytet->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == priorytet);
        // The flag must be gone while the form is still open. Were it to stay, the later
        // confirmation with the other button would hand back both.
        EXPECT_EQ(vynValue(forma(okno)->Params, QStringLiteral("CYKLICZNIE")), QString());   // taken back
    });
    driver.then(wpisz(QStringLiteral("edPriorytet"), QStringLiteral("  ")));
    driver.press(QStringLiteral("btZatwierdzIWykonaj"));
    TAppMapa params;
    EXPECT_EQ(otworzEdycje(id, params), id);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(vynValue(&params, QStringLiteral("WYKONAJ")), QStringLiteral("1"));
    EXPECT_EQ(params.count(QStringLiteral("CYKLICZNIE")), 0u);
    // Counts the row with NULL instead of reading the number, because a NULL read as an integer
    // could not be told from 0.
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM SERWIS WHERE ID = %1 AND PRIORYTET IS NULL").arg(id)), 1);

    driver.then(wpisz(QStringLiteral("edPriorytet"), QStringLiteral("3")));
    driver.press(QStringLiteral("btZatwierdzCyklicznie"));
    // A new map, so that the flag found in it comes from this opening and not from the one before.
    TAppMapa drugie;
    EXPECT_EQ(otworzEdycje(id, drugie), id);
    EXPECT_EQ(vynValue(&drugie, QStringLiteral("CYKLICZNIE")), QStringLiteral("1"));
    EXPECT_EQ(ile(QStringLiteral("SELECT PRIORYTET FROM SERWIS WHERE ID = %1").arg(id)), 3);
}

// The "Rodzaj" picker needs the stored kind; "Pokaż kartę maszyny" opens the object's own form.
TEST_F(Formularze, RodzajBezTypuIKartaMaszyny)
{
    prawa(kWszystkiePrawa + QStringLiteral(";UPR_MSZ_URZ_EDC"));   // the card is the object's edit form
    const int maszyna = obiekt(QStringLiteral("SRW-F-KRT"));
    const int id = zlecenie(maszyna, 2);
    std::vector<QString> karty;
    // Stands in for the object's form: it notes the key it was opened with and returns 0 without
    // showing anything.
    AppIF->Edits.InsOvr(IDX("MI_MSZ"), [&](int, bool edycja, const QString &klucz, TAppMapa *, TAppMapa *, QWidget *) {
        EXPECT_TRUE(edycja);
        karty.push_back(klucz);
        return 0;
    });
    driver.then([&](QWidget *okno) {
        qobject_cast<QToolButton *>(ModalDriver::find(okno, QStringLiteral("sbKartaMaszyny")))->click();
        qobject_cast<vyn::widgets::ButtonEdit *>(ModalDriver::find(okno, QStringLiteral("beRodzaj")))->buttonClicked(0);
    });
    driver.press(QStringLiteral("btAnuluj"));
    TAppMapa params;
    EXPECT_EQ(otworzEdycje(id, params), 0);
    // Comparing the whole list checks the key and also that the form was opened just once.
    EXPECT_EQ(karty, std::vector<QString>{QString::number(maszyna)});
    EXPECT_EQ(otwarcia(IDX("MI_SRD")), 1);
    // The list gets the type stored with the order, here 2, as its filter.
    EXPECT_EQ(ostatnieParametry(IDX("MI_SRD")).at(QStringLiteral("TYP")), QStringLiteral("2"));

    // Without this the text checked below could be left from the first opening.
    komunikaty.clear();
    driver.then([&](QWidget *okno) {
        qobject_cast<vyn::widgets::ButtonEdit *>(ModalDriver::find(okno, QStringLiteral("beRodzaj")))->buttonClicked(0);
    });
    driver.press(QStringLiteral("btAnuluj"));
    // No order has this key, so the form finds no stored type. The kind picker must then show its
    // message and leave the list closed, which the unchanged count of 1 confirms.
    EXPECT_EQ(otworzEdycje(987654, params), 0);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Proszę wybrać typ zlecenia."));
    EXPECT_EQ(otwarcia(IDX("MI_SRD")), 1);
    // The registered function refers to `karty`, a local of this test, so it must not stay
    // registered after the test ends.
    AppIF->Edits.Del(IDX("MI_MSZ"));
}

// The execution form: an order at status 0 opens with "Wykonane", at 1 with "W realizacji"; only
// "Wykonane" keeps the date and hour of execution; the tab "Wykonawcy" does not exist.
TEST_F(Formularze, WykonanieZapisujeStatusIDate)
{
    const int maszyna = obiekt(QStringLiteral("SRW-F-WYK"));
    const struct
    {
        int status;
        // `wybrany` is the status the form shows on opening and `zapisany` the one set before
        // confirming. In the third case the form opens with 2 for a stored 0, and 3 is chosen
        // instead.
        int wybrany, zapisany;
        // Tells whether the date and hour typed into the form are expected in the row. They are
        // typed in every case, so for status 1 and 3 the form itself has to drop them.
        bool data;
    } przypadki[] = {{0, 2, 2, true}, {1, 1, 1, false}, {0, 2, 3, false}};
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.zapisany);
        const int id = zlecenie(maszyna, 3, p.status);
        driver.then([&](QWidget *okno) {
            auto *status =
                qobject_cast<vyn::widgets::EditorWidget *>(ModalDriver::find(okno, QStringLiteral("rgStatus")));
            ASSERT_NE(status, nullptr);
            EXPECT_EQ(status->value().toInt(), p.wybrany);
            status->setValue(p.zapisany);
            EXPECT_EQ(okno->findChild<QWidget *>(QStringLiteral("lcgWykonawcy")), nullptr);
            auto *data =
                qobject_cast<vyn::widgets::EditorWidget *>(ModalDriver::find(okno, QStringLiteral("deDataWykonania")));
            auto *godzina =
                qobject_cast<vyn::widgets::EditorWidget *>(ModalDriver::find(okno, QStringLiteral("teDataWykonania")));
            data->setValue(QDate(2026, 5, 6));
            godzina->setValue(QTime(14, 25));
        });
        driver.press(QStringLiteral("btZatwierdz"));
        EXPECT_EQ(otworzWykonanie(id), id);
        EXPECT_EQ(driver.pending(), 0);
        EXPECT_EQ(ile(QStringLiteral("SELECT STATUS FROM SERWIS WHERE ID = %1").arg(id)), p.zapisany);
        // The first 16 characters end with the minutes, which leaves seconds and fractions out.
        // The word for a missing date is shorter and passes through whole.
        EXPECT_EQ(wartosc(QStringLiteral(
                              "SELECT COALESCE(CAST(DATA_WYKONANIA AS VARCHAR(30)), 'brak') FROM SERWIS WHERE ID = %1")
                              .arg(id))
                      .toString()
                      .left(16),
                  p.data ? QStringLiteral("2026-05-06 14:25") : QStringLiteral("brak"));
        // The execution form must leave the order's type alone.
        EXPECT_EQ(ile(QStringLiteral("SELECT TYP FROM SERWIS WHERE ID = %1").arg(id)), 3);
    }
}

// "Odebrał" refuses an inactive employee and keeps the one chosen before; clearing saves NULL.
TEST_F(Formularze, OdebralTylkoAktywny)
{
    const int id = zlecenie(obiekt(QStringLiteral("SRW-F-ODB")), 1, 1);
    const int aktywny = pracownik(QStringLiteral("SRW-AKT"));
    const int nieaktywny = pracownik(QStringLiteral("SRW-NIEAKT"), true);
    // The two answers are used in the order they are queued: the first click gets the active
    // employee, the second the inactive one.
    wybierz(IDX("MI_PRC"), {aktywny, {}});
    wybierz(IDX("MI_PRC"), {nieaktywny, {}});
    driver.then([&](QWidget *okno) {
        auto *odebral = qobject_cast<vyn::widgets::ButtonEdit *>(ModalDriver::find(okno, QStringLiteral("beOdebral")));
        odebral->buttonClicked(0);
        EXPECT_EQ(idWyboru(okno, "FK_SRW_PRC_ODEBRAL"), aktywny);
        // The list offers only what the test queued, so the form has to check the employee itself
        // even though it asks the list for active ones.
        odebral->buttonClicked(0);
        EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Nie można przydzielić nieaktywnego pracownika."));
        EXPECT_EQ(idWyboru(okno, "FK_SRW_PRC_ODEBRAL"), aktywny);
    });
    driver.press(QStringLiteral("btZatwierdz"));
    EXPECT_EQ(otworzWykonanie(id), id);
    const TAppMapa lista = ostatnieParametry(IDX("MI_PRC"));
    // These keys ask the list for a narrowed choice of employees, and each has to be set to 1.
    for (const char *klucz : {"_@NO_DETAILS", "TYLKO_AKTYWNI", "NIE_SYSTEMOWY", "PRACOWNICY_UR"})
        EXPECT_EQ(vynValue(&lista, QLatin1String(klucz)), QStringLiteral("1")) << klucz;
    EXPECT_EQ(ile(QStringLiteral("SELECT FK_SRW_PRC_ODEBRAL FROM SERWIS WHERE ID = %1").arg(id)), aktywny);

    // The second opening starts from the saved employee, so the NULL found at the end comes from
    // clearing and not from a field that was never filled.
    driver.then([&](QWidget *okno) {
        qobject_cast<vyn::widgets::ButtonEdit *>(ModalDriver::find(okno, QStringLiteral("beOdebral")))
            ->buttonClicked(1);
    });
    driver.press(QStringLiteral("btZatwierdz"));
    EXPECT_EQ(otworzWykonanie(id), id);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM SERWIS WHERE ID = %1 AND FK_SRW_PRC_ODEBRAL IS NULL").arg(id)),
              1);
}

// The result chosen in the activity grid of the execution form is written when the form is
// confirmed, also while the cell's editor is still open; a second connection reads it.
TEST_F(Formularze, WykonanieZapisujeWynikWybranyWSiatce)
{
    // Registers the real activity list, so the execution form contains a grid to work in. The
    // entry is set back to null at the end of the test.
    AppIF->ListFrames.InsOvr(IDX("MI_SRWDZLZAL"), &UtworzRamke<TfmSrwDzlZalLst>);
    const int maszyna = obiekt(QStringLiteral("SRW-F-WYNIK"));
    const int dzl = dzialanie(QStringLiteral("SRW-F-WYNIK"), 1);
    // The two rounds differ in who closes the cell editor. With the click beside, it loses the
    // focus before the confirmation; without it, the form has to take the value from the open
    // editor when it saves.
    for (const bool kliknijObok : {false, true}) {
        SCOPED_TRACE(kliknijObok ? "a click beside, then confirmed" : "confirmed with the editor open");
        const int id = zlecenie(maszyna, 1, 1);
        const int a = sdz_test::czynnosc(maszyna, dzl, id);
        driver.then([&](QWidget *okno) {
            okno->activateWindow();   // as the user's window: the clicks move the focus
            ASSERT_TRUE(QTest::qWaitForWindowActive(okno));
            auto *lista = okno->findChild<TfmSrwDzlZalLst *>();
            ASSERT_NE(lista, nullptr);
            auto *tabela = qobject_cast<QTableView *>(lista->tvMain->tableWidget());
            // The cell is found by the activity's key and the column's name, so neither the
            // sorting nor the order of the columns matters.
            const QModelIndex indeks = tabela->model()->index(sdz_test::wierszKlucza(lista, a),
                                                              lista->tvMain->columnIndex(QStringLiteral("WYKONANO")));
            lista->tvMain->setFocusedRow(indeks.row());
            // Emits the table's own signal instead of sending mouse events, which opens the editor
            // without depending on where the cell lies on the screen.
            Q_EMIT tabela->doubleClicked(indeks);
            // Gives the editor widget placed on that cell. Null means the double click opened
            // none, and the test stops here before searching it for buttons.
            QWidget *edytor = tabela->indexWidget(indeks);
            ASSERT_NE(edytor, nullptr);
            for (QRadioButton *b : edytor->findChildren<QRadioButton *>())
                if (b->text() == QStringLiteral("Pozytywny"))
                    QTest::mouseClick(b, Qt::LeftButton);
            // The click goes to the line edit inside the priority field, since that inner widget
            // is the one that takes the focus.
            if (kliknijObok)
                QTest::mouseClick(ModalDriver::find(okno, QStringLiteral("edPriorytet"))->findChild<QLineEdit *>(),
                                  Qt::LeftButton);
        });
        driver.press(QStringLiteral("btZatwierdz"));
        EXPECT_EQ(otworzWykonanie(id), id);
        EXPECT_EQ(driver.pending(), 0);
        // "Pozytywny" is stored as 1, and both rounds must end with the same value.
        EXPECT_EQ(ile(QStringLiteral("SELECT WYKONANO FROM SERWIS_DZIALANIA WHERE ID = %1").arg(a)), 1);
    }
    AppIF->ListFrames.InsOvr(IDX("MI_SRWDZLZAL"), nullptr);
}

}   // namespace
