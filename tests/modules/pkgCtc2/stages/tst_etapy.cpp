// SPDX-License-Identifier: GPL-3.0-or-later
// Project stages and tasks: a stage added from the project's tab (project filled, no "Klonuj"), a
// stage without a project or with too long a code refused with the form open, the project locked
// when editing, a task's empty pickers stored as none, the stage picker's clear and cancel, the
// task list's users tab, and a project deleted from its list leaving its task and activities.

#include "AktTestSupport.h"
#include "Editors.h"
#include "EditorTypes.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uLogEtapy.h"
#include "ufmEtapyLst.h"
#include "ufmPrjLst.h"
#include "ufrEtapyEdc.h"
#include "uvynDbControls2.h"
#include "uvynZakladki.h"

#include <QTabWidget>
#include <QToolButton>

using namespace akt_test;
using vyn::rtl::MessageAnswer;

namespace {

// Inserts a bare project holding just a key and a code, and returns the key as text because the
// callers splice it into further SQL. The code goes into the statement unescaped, so it must hold
// no apostrophe.
QString projektEtapow(const QString &kod)
{
    const QString id = nastepny("G_PRJ_ID");
    wykonaj(QStringLiteral("INSERT INTO PROJEKTY (ID, KOD) VALUES (%1, '%2')").arg(id, kod));
    return id;
}

// Opens the project list through the same AppIF->fmLista call the task test uses, and puts it on
// the given project. The result is null when the opener returns another class, so callers assert
// on it. The list is also a Qt child of rodzic; callers declare rodzic first, so the list is
// deleted before its parent and only once.
std::unique_ptr<TfmPrjLst> listaProjektow(QWidget &rodzic, const QString &prj)
{
    const int n = IDX("MI_PRJ");
    TAppMapa params;
    std::unique_ptr<TfmPrjLst> l(qobject_cast<TfmPrjLst *>(AppIF->fmLista(n, n, n, &params, &rodzic)));
    rodzic.resize(900, 600);
    rodzic.show();
    // A failed cast skips the positioning and hands the null pointer on to the caller's ASSERT_NE.
    if (l) {
        l->show();
        l->Refresh(prj.toInt());
    }
    return l;
}

class Etapy : public Crm
{
protected:
    // Holds the steps to play on the next modal form. They are queued before the call that opens
    // the form, because that call returns only after the form has closed; pending() being 0
    // afterwards shows that they were all played. gtest builds the fixture anew per test, so no
    // step leaks into the next one.
    ModalDriver driver;
};

// Adds a stage from the project's tab, then tries two saves that must be refused, then opens the
// added stage for editing. The last part finds the stage by the code ETAP-1, so it depends on the
// first part having stored it.
TEST_F(Etapy, EtapZZakladkiProjektuIOdmowy)
{
    const QString prj = projektEtapow(QStringLiteral("ETP-PRJ"));
    QWidget rodzic;
    auto projekty = listaProjektow(rodzic, prj);
    ASSERT_NE(projekty, nullptr);
    // The tab is found by its page, so the test holds if the tabs are reordered. The same index
    // then selects the list in Zakladki.
    const int indeks = LogCommon::GetTabIndex(projekty->pcDetails, projekty->tsPet);
    projekty->pcDetails->setCurrentIndex(indeks);
    auto *etapy = qobject_cast<TfmPetZalLst *>(projekty->Zakladki->Lista(indeks));
    ASSERT_NE(etapy, nullptr);
    EXPECT_TRUE(etapy->sbKlonuj->isHidden());
    driver
        .then([&](QWidget *w) {
            auto *f = qobject_cast<TfrPetEdc *>(w);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · NOWY ETAP · "));
            EXPECT_TRUE(f->edProjekt->isEnabled());
            // Nothing was chosen in the form; the project comes from the row the outer list stands
            // on, which is why listaProjektow had to refresh to prj.
            EXPECT_EQ(f->Projekt->GetId(), prj.toInt());
            f->edKod->setValue(QStringLiteral("ETAP-1"));
            obraz(w, "etap_nowy");
        })
        .press(QStringLiteral("btZatwierdz"));
    etapy->sbDodaj->click();
    EXPECT_EQ(driver.pending(), 0);
    // FK_PET_PET being null means a stage directly under the project, not a sub-stage of another
    // stage.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM PROJEKTY_ETAPY WHERE KOD = 'ETAP-1' AND FK_PET_PRJ = %1 AND "
                                    "FK_PET_PET IS NULL")
                         .arg(prj)),
              1);

    // Refused saves keep the form open with the refusal's code: no project (the required check's -102
    // under the project's label), a code too long for the column (the database's refusal).
    const struct
    {
        // One row for each refused save: what is typed, whether a project is chosen, how the
        // message must begin and what JakiWynik must return. The second code has 40 characters
        // against the 35 the message allows.
        const char *opis;
        QString kod;
        bool zProjektem;
        QString poczatekKomunikatu;
        int wynik;
    } odmowy[] = {
        {"no project", QStringLiteral("ETAP-BEZ"), false, QStringLiteral("Pole 'opis...' nie może być puste!"), -102},
        {"code of 40", QString(40, u'K'), true,
         QStringLiteral("Wartość pola „Kod” jest za długa. Dopuszczalna liczba znaków: 35."), -1},
    };
    for (const auto &o : odmowy) {
        // Messages add up over the test, so they are cleared for the count of exactly one below to
        // speak of this round alone.
        komunikaty.clear();
        // Starts as false, so a form that closed on saving, and therefore never reached the second
        // step, fails the test.
        bool otwarta = false;
        int wynik = 0;
        driver
            .then([&](QWidget *w) {
                auto *f = qobject_cast<TfrPetEdc *>(w);
                ASSERT_NE(f, nullptr);
                f->edKod->setValue(o.kod);
                // Without this call the project stays empty, since the form is opened below with
                // an empty parameter map and not from a project's tab.
                if (o.zProjektem)
                    f->Projekt->ChangeId(prj.toInt());
            })
            .press(QStringLiteral("btZatwierdz"))
            .then([&](QWidget *w) {
                // Runs between the two button presses: the save has been refused, and the form has
                // not yet been cancelled, so the result still belongs to the refusal.
                otwarta = w->isVisible();
                if (auto *f = qobject_cast<TfrPetEdc *>(w))
                    wynik = f->JakiWynik();
            })
            .press(QStringLiteral("btAnuluj"));
        TAppMapa params, wartosci;
        // The form ends by cancelling, so no key comes back; a successful Dodaj returns the new
        // key, which is above zero.
        EXPECT_LE(logika<LogPet>("MI_PET").Dodaj(&params, &wartosci, nullptr), 0) << o.opis;
        EXPECT_EQ(driver.pending(), 0) << o.opis;
        EXPECT_TRUE(otwarta) << o.opis;
        EXPECT_EQ(wynik, o.wynik) << o.opis;
        ASSERT_EQ(komunikaty.count(), 1) << o.opis;
        EXPECT_TRUE(komunikaty.lastText().startsWith(o.poczatekKomunikatu)) << komunikaty.lastText().toStdString();
        // Looks for the code cut to 35 characters. Forty K's could never be found in a column of
        // 35, so searching for the whole code would miss a row stored in shortened form.
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM PROJEKTY_ETAPY WHERE KOD = '%1'").arg(o.kod.left(35))), 0)
            << o.opis;
    }

    // Editing: the project locked.
    const QString etap = tekst(QStringLiteral("SELECT ID FROM PROJEKTY_ETAPY WHERE KOD = 'ETAP-1'"));
    // The form is opened just to look at it and then cancelled, so the stage keeps its values.
    driver
        .then([](QWidget *w) {
            auto *f = qobject_cast<TfrPetEdc *>(w);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · EDYCJA ETAPU · "));
            EXPECT_FALSE(f->edProjekt->isEnabled());
        })
        .press(QStringLiteral("btAnuluj"));
    TAppMapa params, wartosci;
    logika<LogPet>("MI_PET").Edytuj(etap.toInt(), &params, &wartosci, nullptr);
    EXPECT_EQ(driver.pending(), 0);
}

// Checks what a new task stores for pickers left empty or emptied, and then the task list with and
// without its details part.
TEST_F(Etapy, ZadanieZPustymiWyboramiIZakladkaUzytkownikow)
{
    const QString prj = projektEtapow(QStringLiteral("ETP-ZAD"));
    const QString etap = nastepny("G_PET_ID");
    wykonaj(
        QStringLiteral("INSERT INTO PROJEKTY_ETAPY (ID, FK_PET_PRJ, KOD) VALUES (%1, %2, 'ETAP-Z')").arg(etap, prj));
    // Both rounds choose the stage first. The first round then clears it and expects null in the
    // database, the second leaves it and expects the stage's key, so the two differ by the
    // clearing alone.
    for (const bool zEtapem : {false, true}) {
        // Records the openings of the MI_PET chooser. It is made anew in each round, so the size
        // of 1 checked below counts that round's single opening.
        Wybor etapy("MI_PET", 0);
        driver
            .then([&](QWidget *w) {
                auto *f = qobject_cast<TfrPzdEdc *>(w);
                ASSERT_NE(f, nullptr);
                EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · NOWE ZADANIE · "));
                f->edKod->setValue(zEtapem ? QStringLiteral("zadanie z etapem") : QStringLiteral("zadanie bez"));
                // Set before the chooser opens, so that closing the chooser without a choice has a
                // value it could wrongly wipe. Button 0 opens the chooser, button 1 clears the
                // field.
                f->Etap->ChangeId(etap.toInt());
                Q_EMIT f->edEtap->buttonClicked(0);   // the chooser closed: the choice stays
                EXPECT_EQ(f->Etap->GetId(), etap.toInt());
                if (!zEtapem)
                    Q_EMIT f->edEtap->buttonClicked(1);
                obraz(w, "zadanie_nowe");
            })
            .press(QStringLiteral("btZatwierdz"));
        TAppMapa params, wartosci;
        const int id = logika<LogPzd>("MI_PZD").Dodaj(&params, &wartosci, nullptr);
        ASSERT_GT(id, 0);
        EXPECT_EQ(etapy.wywolania.size(), 1U);
        // The project is not touched in either round. Null reads back as an empty text here, so
        // this expects no project at all.
        EXPECT_EQ(tekst(QStringLiteral("SELECT FK_PZD_PRJ FROM PROJEKTY_ZADANIA WHERE ID = %1").arg(id)), QString());
        EXPECT_EQ(tekst(QStringLiteral("SELECT FK_PZD_PET FROM PROJEKTY_ZADANIA WHERE ID = %1").arg(id)),
                  zEtapem ? etap : QString());
    }
    QWidget rodzic;
    const int n = IDX("MI_PZD");
    // With _@NO_DETAILS set to 1 the list is built without its tabs and Zakladki stays null;
    // without the flag the tabs exist. Title and the clone button are the same both ways.
    for (const bool bezSzczegolow : {false, true}) {
        TAppMapa params;
        if (bezSzczegolow)
            params[QStringLiteral("_@NO_DETAILS")] = QStringLiteral("1");
        std::unique_ptr<TfmPzdLst> l(qobject_cast<TfmPzdLst *>(AppIF->fmLista(n, n, n, &params, &rodzic)));
        ASSERT_NE(l, nullptr);
        rodzic.show();
        l->show();
        EXPECT_EQ(l->stxTytul->text(), QStringLiteral(" · ZADANIA · "));
        EXPECT_FALSE(l->sbKlonuj->isHidden());
        EXPECT_EQ(l->Zakladki != nullptr, !bezSzczegolow);
    }
}

// Deletes a project that has a stage, a sub-stage, a task, a contractor link and an activity, and
// checks which rows go with it and which merely lose their reference.
TEST_F(Etapy, UsuniecieProjektuZListy)
{
    const QString prj = projektEtapow(QStringLiteral("ETP-DEL"));
    const QString etap = nastepny("G_PET_ID"), podetap = nastepny("G_PET_ID"), zadanie = nastepny("G_PZD_ID");
    wykonaj(QStringLiteral("INSERT INTO PROJEKTY_ETAPY (ID, FK_PET_PRJ, KOD) VALUES (%1, %2, 'DEL-1')").arg(etap, prj));
    // The sub-stage has both the project and the parent stage, so the delete has to cope with
    // stages that point at one another.
    wykonaj(QStringLiteral("INSERT INTO PROJEKTY_ETAPY (ID, FK_PET_PRJ, FK_PET_PET, KOD) VALUES (%1, %2, %3, 'DEL-2')")
                .arg(podetap, prj, etap));
    wykonaj(QStringLiteral("INSERT INTO PROJEKTY_ZADANIA (ID, FK_PZD_PRJ, FK_PZD_PET, NAZWA) VALUES (%1, %2, %3, 'z')")
                .arg(zadanie, prj, etap));
    const QString knt = kontrahent(QStringLiteral("ETP-DEL-KNT"));
    wykonaj(QStringLiteral("INSERT INTO PROJEKTY_KONTRAHENCI (FK_PKN_PRJ, FK_PKN_KNT) VALUES (%1, %2)").arg(prj, knt));
    const QString akt = aktywnosc(osoba(knt, QStringLiteral("Usuwana")), QStringLiteral("FK_PRJ"), prj);
    QWidget rodzic;
    auto projekty = listaProjektow(rodzic, prj);
    ASSERT_NE(projekty, nullptr);
    // The answer is given beforehand because click() runs the question and the delete before it
    // returns.
    komunikaty.answer(MessageAnswer::Yes);
    projekty->sbUsun->click();
    // Comparing the whole list shows that this was the single message: the dependent rows raise
    // neither a second question nor a refusal.
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Czy na pewno usunąć wskazany rekord?")});
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM PROJEKTY WHERE ID = %1").arg(prj)), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM PROJEKTY_ETAPY WHERE ID IN (%1, %2)").arg(etap, podetap)), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM PROJEKTY_KONTRAHENCI WHERE FK_PKN_PRJ = %1").arg(prj)), 0);
    // A count of 1 proves two things at once, that the task still exists and that its project
    // reference was emptied. The stages and the contractor link above are gone instead.
    EXPECT_EQ(
        liczba(
            QStringLiteral("SELECT COUNT(*) FROM PROJEKTY_ZADANIA WHERE ID = %1 AND FK_PZD_PRJ IS NULL").arg(zadanie)),
        1);
    EXPECT_EQ(kolumna(akt, "FK_PRJ"), QString());
    // Only the link row to the contractor is removed, not the contractor.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM KONTRAHENCI WHERE ID = %1").arg(knt)), 1);
}

}   // namespace
