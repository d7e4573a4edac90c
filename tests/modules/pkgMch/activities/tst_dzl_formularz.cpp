// SPDX-License-Identifier: GPL-3.0-or-later
// The activity's edit form as LogDzl opens it: the kind rule from the first fill on, the meter
// values in hours over minutes, cleared pickers, the employee check, the instruction, a refused
// priority; and the simple value dialog. Forms and dialogs run offscreen, driven as a user would.

#include "DzlTestSupport.h"
#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "ufrSimpleDlg.h"

#include <QApplication>
#include <QLabel>

#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include "Screenshots.h"

namespace {

using namespace dzl_test;
namespace w = vyn::widgets;

// A window of another type records a failure and yields null. The helpers and steps dereference
// the result at once, so they rely on the driver handing over the edit form.
TfrDzlEdc *forma(QWidget *okno)
{
    auto *f = qobject_cast<TfrDzlEdc *>(okno);
    EXPECT_NE(f, nullptr);
    return f;
}

// Goes by the layout item's name, such as lciCzesci, so the answer concerns the item in the layout
// and not a single editor.
bool widoczny(QWidget *okno, const char *nazwa)
{
    return w::LayoutGroup::isItemVisible(okno, QString::fromLatin1(nazwa));
}

// Reads by column name through the form's Kontrolki, so the text is in the unit the form shows: a
// CO_ILE_JEDNOSTEK stored as 600 reads as "10".
QString pole(QWidget *okno, const char *kolumna)
{
    return forma(okno)->Kontrolki->GetValueFromControl(QString::fromLatin1(kolumna));
}

void zrzut(QWidget *okno, const char *plik)
{
    vyn::test::saveScreenshot(okno, QLatin1String(plik));
}

// Clicks the kind's radio button as the user does.
void wybierzRodzaj(TfrDzlEdc *f, int rodzaj)
{
    // Indexed by the RODZAJ value, so the order has to match the stored codes: 0 is Naprawa, 1
    // Przegląd, 4 Awaria. A new kind goes in at the place of its code.
    const char *opisy[] = {"Naprawa", "Przegląd", "Remont", "Konserwacja", "Awaria"};
    for (QRadioButton *przycisk : f->rgRodzaj->findChildren<QRadioButton *>())
        if (przycisk->text() == QString::fromUtf8(opisy[rodzaj]))
            przycisk->click();
    // Shows a button whose value differs from its place in the table, and also a caption that
    // matched no button, unless that kind was selected already.
    EXPECT_EQ(f->rgRodzaj->value().toInt(), rodzaj);
}

// Types the number into the calculator and leaves it, as a user who moves on does.
ModalDriver::Step wpiszLiczbe(const QString &nazwa, const QString &liczba)
{
    // Captured by value, because the step runs only once the form is open, when the caller's
    // temporary strings are gone.
    return [nazwa, liczba](QWidget *okno) {
        wpisz(nazwa, liczba)(okno);
        auto *edytor = qobject_cast<w::EditorWidget *>(ModalDriver::find(okno, nazwa));
        ASSERT_NE(edytor, nullptr);
        // Typing alone leaves the text in the editor; post() takes it over as the value, and its
        // result tells whether the editor accepted it.
        EXPECT_TRUE(edytor->post());
    };
}

class FormularzDzialania : public Dzialania
{
protected:
    // Adds the windows of groups and contractors to what the base fixture prepares, for all the
    // tests of this class.
    void SetUp() override
    {
        Dzialania::SetUp();
        for (const int n : {IDX("MI_GDZ"), IDX("MI_KNT")})
            zarejestrujOkno(n);
    }
};

// The kind decides what the form shows, from the first fill on: a failure hides the parts, the
// cost and time and the recurrence, a repair only the recurrence. A preset failure locks the
// kind; a repair saves both recurrence flags as 0 whatever the boxes show.
TEST_F(FormularzDzialania, RodzajDecydujeOWidoku)
{
    const struct
    {
        const char *nazwa;
        // With nullptr no RODZAJ is passed at all, and the new activity is then expected to have
        // kind 1.
        const char *rodzaj;   // preset in values
        // 0 is a real kind (Naprawa), so "no change" has to be -1 and the tests below compare with
        // >= 0.
        int zmiana;           // the kind the user selects, -1: none
        // Expected after the user's change of kind, not before it. A kind the user has switched to
        // failure stays selectable; only the preset failure locks it.
        bool rodzajDostepny, czesci, kosztCzas, cyklicznosc;
        const char *png;
    } przypadki[] = {
        {"przeglad", nullptr, -1, true, true, true, true, "czynnosc_przeglad.png"},
        {"awaria z listy", "4", -1, false, false, false, false, "czynnosc_awaria.png"},
        {"zmiana na naprawe", nullptr, 0, true, true, true, false, nullptr},
        {"zmiana na awarie", "2", 4, true, false, false, false, nullptr},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // Queued before Dodaj, which returns only when the form has closed. Capturing by reference
        // works because the steps run inside this iteration, while p is alive.
        driver.then([&](QWidget *okno) {
            TfrDzlEdc *f = forma(okno);
            EXPECT_EQ(f->stxTytul->text(), tekst(" · NOWA CZYNNOŚĆ · "));
            if (p.zmiana >= 0)
                wybierzRodzaj(f, p.zmiana);
            EXPECT_EQ(f->rgRodzaj->isEnabled(), p.rodzajDostepny);
            EXPECT_EQ(widoczny(okno, "lciCzesci"), p.czesci);
            EXPECT_EQ(widoczny(okno, "lcgKosztCzas"), p.kosztCzas);
            EXPECT_EQ(widoczny(okno, "lcgCyklicznosc"), p.cyklicznosc);
            EXPECT_TRUE(widoczny(okno, "lciZalaczniki"));
            // Set directly through Kontrolki, so the flags are 1 even where their group is hidden.
            // The zeros expected in the database for a repair or a failure must therefore come
            // from the save.
            f->Kontrolki->SetValueToControl(QStringLiteral("POWIADOMIENIA_OKRES"), QStringLiteral("1"));
            f->Kontrolki->SetValueToControl(QStringLiteral("CO_ILE_OKRESOW"), QStringLiteral("2"));
            f->Kontrolki->SetValueToControl(QStringLiteral("POWIADOMIENIA_LICZNIK"), QStringLiteral("1"));
            f->Kontrolki->SetValueToControl(QStringLiteral("CO_ILE_JEDNOSTEK"), QStringLiteral("5"));
            if (p.png) {
                // Gives the picture a height of at least 560 and keeps a taller form as it is.
                okno->resize(okno->width(), std::max(okno->height(), 560));
                zrzut(okno, p.png);
                if (p.cyklicznosc) {
                    // The recurrence is on another page of this group, so it has to be switched
                    // before the second picture.
                    okno->findChild<w::LayoutGroup *>(QStringLiteral("lcgSzczegoly"))->setItemIndex(1);
                    zrzut(okno, "czynnosc_cyklicznosc.png");
                }
            }
        });
        driver.then(wpisz(QStringLiteral("meOpis"), QStringLiteral("DZL-FRM ") + tekst(p.nazwa)));
        driver.press(QStringLiteral("btZatwierdz"));
        TAppMapa wartosci;
        if (p.rodzaj)
            wartosci[QStringLiteral("RODZAJ")] = tekst(p.rodzaj);
        const int id = dzl().Dodaj(nullptr, &wartosci, nullptr);
        // Zero pending steps proves that the whole script ran. It comes before the assertion on
        // the id, so that a stuck script is reported even when nothing was saved.
        EXPECT_EQ(driver.pending(), 0);
        ASSERT_GT(id, 0) << komunikaty.texts().join(u'|').toStdString();
        // The user's change wins over the preset and the preset over the default. Preset "2"
        // changed to 4 expects 4, preset "4" left alone expects 4, neither expects 1.
        const int rodzaj = p.zmiana >= 0 ? p.zmiana : p.rodzaj ? QByteArray(p.rodzaj).toInt() : 1;
        const bool cykliczna = p.cyklicznosc;
        // The inspection expects "1/1/1/300.0000" and the change to repair "0/0/0/300.0000": the
        // flags are dropped, but the 5 hours are still stored as 300 minutes. A NULL in one of the
        // columns would make the whole concatenation NULL and fail the comparison.
        EXPECT_EQ(wartosc(QStringLiteral(
                              "SELECT RODZAJ || '/' || POWIADOMIENIA_OKRES || '/' || POWIADOMIENIA_LICZNIK || '/' || "
                              "CO_ILE_JEDNOSTEK FROM DZIALANIA WHERE ID = %1")
                              .arg(id))
                      .toString(),
                  QStringLiteral("%1/%2/%2/300.0000").arg(rodzaj).arg(cykliczna ? 1 : 0));
    }
}

// An existing activity: its meter values shown in hours, saved back in minutes; its kind locked.
TEST_F(FormularzDzialania, LicznikWGodzinach)
{
    const int czynnosc = dzialanie(QStringLiteral("DZL-LCZ"));
    // Stored in minutes: 600 is 10 hours, 120 is 2 and 6000 is 100. The flag is on because the
    // refusal of 0 at the end of the test depends on it.
    wykonaj(QStringLiteral("UPDATE DZIALANIA SET CO_ILE_JEDNOSTEK = 600, PRZYPOMNIJ_JEDNOSTEK_PRZED = 120, "
                           "POWIADOMIENIA_LICZNIK_OD = 6000, POWIADOMIENIA_LICZNIK = 1 WHERE ID = %1")
                .arg(czynnosc));
    const struct
    {
        const char *wpisane;   // typed into edCo_Ile_Jednostek, nullptr: left as shown
        // Both cases use the same row, in this order: the first must leave 600 as it was, the
        // second makes it 720 (12 * 60), which the refusal further down compares with.
        const char *zapisane;
    } przypadki[] = {{nullptr, "600.0000"}, {"12", "720.0000"}};
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.wpisane ? p.wpisane : "(as shown)");
        driver.then([&](QWidget *okno) {
            EXPECT_EQ(forma(okno)->stxTytul->text(), tekst(" · EDYCJA CZYNNOŚCI · "));
            EXPECT_FALSE(forma(okno)->rgRodzaj->isEnabled());
            if (!p.wpisane) {
                EXPECT_EQ(pole(okno, "CO_ILE_JEDNOSTEK"), QStringLiteral("10"));
                EXPECT_EQ(pole(okno, "PRZYPOMNIJ_JEDNOSTEK_PRZED"), QStringLiteral("2"));
                EXPECT_EQ(pole(okno, "POWIADOMIENIA_LICZNIK_OD"), QStringLiteral("100"));
            }
        });
        // The first case confirms an untouched form, which shows that opening and saving converts
        // to hours and back without changing the numbers.
        if (p.wpisane)
            driver.then(wpiszLiczbe(QStringLiteral("edCo_Ile_Jednostek"), tekst(p.wpisane)));
        driver.press(QStringLiteral("btZatwierdz"));
        EXPECT_EQ(dzl().Edytuj(czynnosc, nullptr, nullptr, nullptr), czynnosc)
            << komunikaty.texts().join(u'|').toStdString();
        EXPECT_EQ(driver.pending(), 0);
        // The reminder and the starting value are never typed, so they must return from the
        // displayed 2 and 100 to 120 and 6000 in both cases.
        EXPECT_EQ(
            wartosc(
                QStringLiteral(
                    "SELECT CO_ILE_JEDNOSTEK || '/' || PRZYPOMNIJ_JEDNOSTEK_PRZED || '/' || POWIADOMIENIA_LICZNIK_OD "
                    "FROM DZIALANIA WHERE ID = %1")
                    .arg(czynnosc))
                .toString(),
            tekst(p.zapisane) + QStringLiteral("/120.0000/6000.0000"));
    }

    // 0 hours with meter notification on is refused; the form stays open on the field.
    driver.then(wpiszLiczbe(QStringLiteral("edCo_Ile_Jednostek"), QStringLiteral("0")));
    // The refused save keeps the form open, so the following step still finds it visible and
    // btAnuluj is needed to close it; Edytuj then answers 0.
    driver.press(QStringLiteral("btZatwierdz"));
    driver.then([](QWidget *okno) { EXPECT_TRUE(okno->isVisible()); });
    driver.press(QStringLiteral("btAnuluj"));
    // Drops whatever the earlier saves left, so that the comparison below sees the refusal alone.
    komunikaty.clear();
    EXPECT_EQ(dzl().Edytuj(czynnosc, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{tekst("Ilość jednostek licznika dla powiadomień musi być większa od 0.")});
    // The column is read directly here and not joined into a text by SQL, hence "720" and not
    // "720.0000".
    EXPECT_EQ(wartosc(QStringLiteral("SELECT CO_ILE_JEDNOSTEK FROM DZIALANIA WHERE ID = %1").arg(czynnosc)).toString(),
              QStringLiteral("720"));
}

// Cleared employee, group and contractor and a blank priority store NULL; letters in the priority
// are refused with the focus on it.
TEST_F(FormularzDzialania, PustePolaToNull)
{
    const int prac = pracownik(QStringLiteral("DZL-PRC"));
    const int grupa = nowyKlucz("G_GDZ_ID");
    wykonaj(QStringLiteral("INSERT INTO GRUPY_DZIALAN (ID, NAZWA) VALUES (%1, 'Smarowanie')").arg(grupa));
    const int czynnosc = dzialanie(QStringLiteral("DZL-NULL"));
    // All four columns start filled, so the NULLs counted at the end can only come from what is
    // cleared in the form.
    wykonaj(QStringLiteral(
                "UPDATE DZIALANIA SET FK_DZL_PRC = %1, FK_DZL_GDZ = %2, FK_DZL_KNT = 1, PRIORYTET = 2 WHERE ID = %3")
                .arg(prac)
                .arg(grupa)
                .arg(czynnosc));

    driver.then(wpisz(QStringLiteral("edPriorytet"), QStringLiteral("pilne")));
    driver.press(QStringLiteral("btZatwierdz"));
    // Runs in the same form after the refused save. The chosen group is still there, so the
    // refusal has not lost the other fields.
    driver.then([grupa](QWidget *okno) {
        QWidget *priorytet = ModalDriver::find(okno, QStringLiteral("edPriorytet"));
        // The editor may hold an inner widget that takes the keyboard, so focus on the editor
        // itself or on a descendant counts.
        EXPECT_TRUE(priorytet->isAncestorOf(QApplication::focusWidget()) || priorytet == QApplication::focusWidget());
        TfrDzlEdc *f = forma(okno);
        EXPECT_EQ(pole(okno, "FK_DZL_GDZ"), QString::number(grupa));
        // Button 1 clears the picker; button 0, used in the next test, opens the list.
        f->edFk_Dzl_PrcPropertiesButtonClick(1);
        f->edFk_Dzl_GdzPropertiesButtonClick(1);
        f->edFk_Dzl_KntPropertiesButtonClick(1);
    });
    driver.then(wpisz(QStringLiteral("edPriorytet"), QString()));
    driver.press(QStringLiteral("btZatwierdz"));
    EXPECT_EQ(dzl().Edytuj(czynnosc, nullptr, nullptr, nullptr), czynnosc);
    EXPECT_EQ(driver.pending(), 0);
    // Exactly one message: the first save is refused for the letters, while the second, with a
    // blank priority, passes in silence.
    EXPECT_EQ(komunikaty.texts(), QStringList{tekst("Niepoprawna wartość pola priorytet.")});
    // One row meeting all four conditions gives 1; a single column left filled would give 0.
    EXPECT_EQ(
        ile(QStringLiteral("SELECT COUNT(*) FROM DZIALANIA WHERE ID = %1 AND FK_DZL_PRC IS NULL AND FK_DZL_GDZ IS NULL "
                           "AND FK_DZL_KNT IS NULL AND PRIORYTET IS NULL")
                .arg(czynnosc)),
        1);
}

// The employee comes from the list of active maintenance staff and an inactive one is refused;
// the contractor's list opens on the current one; the instruction opens under MI_DZC.
TEST_F(FormularzDzialania, WyboryIInstrukcja)
{
    const int aktywny = pracownik(QStringLiteral("DZL-AKT"));
    // The second argument makes the employee inactive, which the refusal below depends on.
    const int nieaktywny = pracownik(QStringLiteral("DZL-NAKT"), true);
    const int czynnosc = dzialanie(QStringLiteral("DZL-WYB"));
    std::vector<Otwarcie> instrukcje;
    // Replaces the instruction window with a recorder that answers 1 and opens nothing. The maps
    // are copied, as they belong to the caller, and a null map is noted as an empty one.
    AppIF->Dialogs.InsOvr(IDX("DI_RTFVIEW"), [&](TAppMapa *wartosci, TAppMapa *params, QWidget *) {
        instrukcje.push_back({QString(), wartosci ? *wartosci : TAppMapa(), params ? *params : TAppMapa()});
        return 1;
    });
    // The answers for one window are used in the order queued: first the active employee, then the
    // inactive one. A leading 0, as for the contractor, means the list was closed without a
    // choice.
    wybierz(IDX("MI_PRC"), {aktywny, {}});
    wybierz(IDX("MI_PRC"), {nieaktywny, {}});
    wybierz(IDX("MI_KNT"), {0, {}});
    driver.then([&](QWidget *okno) {
        TfrDzlEdc *f = forma(okno);
        f->edFk_Dzl_PrcPropertiesButtonClick(0);
        EXPECT_EQ(pole(okno, "FK_DZL_PRC"), QString::number(aktywny));
        // The second opening returns the inactive employee; the field must keep the one picked
        // before.
        f->edFk_Dzl_PrcPropertiesButtonClick(0);
        EXPECT_EQ(pole(okno, "FK_DZL_PRC"), QString::number(aktywny));
        f->edFk_Dzl_KntPropertiesButtonClick(0);   // closed without a choice
        EXPECT_EQ(pole(okno, "FK_DZL_KNT"), QStringLiteral("0"));
        f->btInstrukcjaClick();
    });
    driver.then(wpisz(QStringLiteral("meOpis"), QStringLiteral("DZL-WYB")));
    driver.press(QStringLiteral("btZatwierdz"));
    EXPECT_EQ(dzl().Edytuj(czynnosc, nullptr, nullptr, nullptr), czynnosc);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie można przydzielić nieaktywnego pracownika.")});
    const TAppMapa wyborPracownika = ostatnieParametry(IDX("MI_PRC"));
    // The list is asked for active maintenance staff, yet the prepared answer returns an inactive
    // person anyway, so the refusal is shown to be the form's own check.
    for (const char *klucz : {"_@NO_DETAILS", "_@NO_SYS_RECORDS", "TYLKO_AKTYWNI", "PRACOWNICY_UR"})
        EXPECT_EQ(AppLog::vynValue(&wyborPracownika, QLatin1String(klucz)), QStringLiteral("1")) << klucz;
    // The contractor field holds "0" in this activity, and that same value is passed for the list
    // to be positioned on.
    EXPECT_EQ(ostatnieParametry(IDX("MI_KNT")).at(QStringLiteral("_@LOCATE")), QStringLiteral("0"));
    EXPECT_EQ(ile(QStringLiteral("SELECT FK_DZL_PRC FROM DZIALANIA WHERE ID = %1").arg(czynnosc)), aktywny);
    // Stops here unless there is exactly one opening, because the lines below index the first
    // element.
    ASSERT_EQ(instrukcje.size(), 1u);
    EXPECT_TRUE(instrukcje[0].wartosci.empty());
    // The whole map is compared, so an additional parameter would fail too. The record is
    // identified by the window's number together with the activity's id.
    EXPECT_EQ(instrukcje[0].params,
              (TAppMapa{{QStringLiteral("MI"), QString::number(IDX("MI_DZC"))},
                        {QStringLiteral("ID_REKORDU"), QString::number(czynnosc)},
                        {QStringLiteral("ALLOW_EDIT"), QStringLiteral("1")}}));
    // The recorder refers to a local vector, so it has to be taken out before the test ends.
    AppIF->Dialogs.Del(IDX("DI_RTFVIEW"));
}

// The simple value dialog through its registered opener: Enter in "Nazwa pola" confirms with the
// text; cancel answers 0 and leaves the caller's text; the field takes 100 characters at most.
TEST_F(FormularzDzialania, ProstyDialog)
{
    const int numer = IDX("DI_SIMPLE");
    // The opener is called through its number below, so without a registration there is nothing to
    // go on with.
    ASSERT_TRUE(AppIF->Dialogs.Exs(numer));
    const struct
    {
        const char *nazwa;
        QString wpisane;
        bool enter;
        int wynik;
        // The text expected in the caller's map afterwards. On cancel it is the original "Pole 1",
        // not what was typed; 120 typed characters come back as 100.
        QString tekst;
    } przypadki[] = {
        {"enter", QStringLiteral("Moc silnika"), true, 1, QStringLiteral("Moc silnika")},
        {"pusty", QString(), true, 1, QString()},
        {"anuluj", QStringLiteral("Inna"), false, 0, QStringLiteral("Pole 1")},
        {"za dlugi", QString(120, u'x'), true, 1, QString(100, u'x')},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        driver.then([&](QWidget *okno) {
            auto *d = qobject_cast<TfrSimpleDlg *>(okno);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->stxTytul->text(), QStringLiteral("  EDCYJA POLA DODATKOWEGO  "));
            EXPECT_TRUE(d->windowTitle().isEmpty());
            EXPECT_EQ(d->edText->text(), QStringLiteral("Pole 1"));
            // Keys have to go to the inner line edit, which is the widget that receives the
            // typing.
            auto *linia = d->edText->findChild<QLineEdit *>();
            ASSERT_NE(linia, nullptr);
            linia->setFocus();
            // Selecting and deleting removes "Pole 1" first, so the case "pusty", which types
            // nothing, confirms a really empty text.
            linia->selectAll();
            QTest::keyClick(linia, Qt::Key_Delete);
            QTest::keyClicks(linia, p.wpisane);
            if (std::string(p.nazwa) == "enter")
                zrzut(okno, "prosty_dialog.png");
            // Return closes the dialog by itself, so no button press is queued for these cases; a
            // press left over would show up as a pending step.
            if (p.enter)
                QTest::keyClick(linia, Qt::Key_Return);
        });
        if (!p.enter)
            driver.press(QStringLiteral("btAnuluj"));
        // Built anew for each case, because a confirmed dialog writes its text back into this map.
        TAppMapa wartosci{{QStringLiteral("TEXT"), QStringLiteral("Pole 1")}};
        TAppMapa params;
        EXPECT_EQ(AppIF->Dialogs.Val(numer)(&wartosci, &params, nullptr), p.wynik);
        EXPECT_EQ(driver.pending(), 0);
        EXPECT_EQ(wartosci.at(QStringLiteral("TEXT")), p.tekst);
    }
}

}   // namespace
