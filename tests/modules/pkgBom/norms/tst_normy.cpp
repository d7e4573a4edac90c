// SPDX-License-Identifier: GPL-3.0-or-later
// Time norms: the validation of hours, minutes and seconds with its messages, editing several at
// once refused, the norms list of a recipe in the order of its stages with only editing offered,
// and the norm form saving what the user types (the database making the rows and NORMA).

#include "BomTestSupport.h"
#include "DialogAnswers.h"
#include "Screenshots.h"
#include "EditorTypes.h"
#include "GridTableView.h"
#include "uLogNcz.h"
#include "ufmNczLstZal.h"
#include "ufrNczEdc.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using namespace bom_test;

namespace {

// Hands both tests the logic registered under MI_NCZ. The first test calls its validation
// directly; the second goes through the list frame, the logic's Edytuj and finally the registered
// form opener.
LogNcz &ncz()
{
    return logika<LogNcz>("MI_NCZ");
}

// The parts are checked in the order hour, minute, second, and the first bad one ends the check:
// hour -2 with minute -3 gives -201 and a single message, with nothing said about the minute.
TEST_F(Bom, NormaWalidacjaGodzinMinutISekund)
{
    struct Przypadek
    {
        const char *nazwa;
        TAppMapa wartosci;
        bool usuwanie;
        // 1 accepts the values; -201, -202 and -203 refuse the hour, the minute and the second.
        int wynik;
        // Null means that no message may appear, which is checked too.
        const char *tekst;
    };
    // A missing hour is refused like a negative one, so it is not read as 0. Minute 60 and second
    // 90 pass: neither is limited to 59. With the deletion flag set, even hour -1 is accepted.
    const Przypadek przypadki[] = {
        {"zero", {{"GODZINA", "0"}, {"MINUTA", "0"}, {"SEKUNDA", "0"}}, false, 1, nullptr},
        {"bez godziny", {{"MINUTA", "0"}, {"SEKUNDA", "0"}}, false, -201, "Niepoprawne wartość pola godzina "},
        {"godzina -1",
         {{"GODZINA", "-1"}, {"MINUTA", "0"}, {"SEKUNDA", "0"}},
         false,
         -201,
         "Niepoprawne wartość pola godzina "},
        {"godzina i minuta ujemne",
         {{"GODZINA", "-2"}, {"MINUTA", "-3"}, {"SEKUNDA", "0"}},
         false,
         -201,
         "Niepoprawne wartość pola godzina "},
        {"minuta niecalkowita",
         {{"GODZINA", "1"}, {"MINUTA", "1,5"}, {"SEKUNDA", "0"}},
         false,
         -202,
         "Niepoprawne wartość pola minuta "},
        {"sekunda pusta",
         {{"GODZINA", "1"}, {"MINUTA", "1"}, {"SEKUNDA", ""}},
         false,
         -203,
         "Niepoprawne wartość pola sekunda "},
        {"90 sekund", {{"GODZINA", "0"}, {"MINUTA", "60"}, {"SEKUNDA", "90"}}, false, 1, nullptr},
        {"usuwanie", {{"GODZINA", "-1"}, {"MINUTA", "-1"}}, true, 1, nullptr},
    };
    for (const Przypadek &c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        // Made anew in each pass, so the texts compared below belong to this case alone.
        MessageRecorder m{MessageRecorder::Expecting};
        TAppMapa w = c.wartosci;
        // A marker value: this validation reports by result and message and must leave the field
        // name untouched, unlike the recipe's validation, which fills it in.
        QString pole = QStringLiteral("bez zmian");
        EXPECT_EQ(ncz().SprawdzPoprawnosc(QStringLiteral("1"), &w, pole, true, c.usuwanie), c.wynik);
        EXPECT_EQ(pole, QStringLiteral("bez zmian"));
        EXPECT_EQ(m.texts(), c.tekst ? QStringList{QString::fromUtf8(c.tekst)} : QStringList());
    }
    // Several norms at once: refused by the logic base.
    MessageRecorder m{MessageRecorder::Expecting};
    TAppMapa params{{"_@PK_LIST", "1,2"}}, w;
    EXPECT_LE(ncz().EdytujWiele(&params, &w, nullptr), 0);
    EXPECT_EQ(m.count(), 1);
}

// A recipe of a technology with three stages: its three norms listed by stage, only editing; the
// form saves 0 h 1 min 90 s, the database turning it into the norm in the unit.
TEST_F(Bom, ListaNormIFormularz)
{
    // The form and the conversion below need a default time unit. One of 60 seconds is added only
    // when the database has none, so an existing default stays in force.
    if (liczba(QStringLiteral("SELECT COUNT(*) FROM CZAS_JM WHERE DOMYSLNA = 1")) == 0)
        wykonaj(QStringLiteral("INSERT INTO CZAS_JM (ID, KOD, SKROT, PRZELICZNIK_LICZNIK, DOMYSLNA) "
                               "VALUES (%1, 'MINUTA', 'min', 60, 1)")
                    .arg(nastepny("G_CJM_ID")));
    const QString g = grupa(QStringLiteral("NCZ-G"));
    const QString t = technologia(QStringLiteral("TPR-NCZ"), g, 3);
    const QString r = receptura(QStringLiteral("NCZ-R"), t);
    // Creating the recipe must already have given one norm for each of the three stages; the list
    // and the edit below rely on these rows.
    ASSERT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM NORMY_CZASOWE WHERE FK_RCP = %1").arg(r)), 3);

    QWidget host;
    host.resize(800, 300);
    TAppMapa params{{"_@FK_FIELD", "FK_RCP"}, {"_@FK_VALUE", r}, {"FK_TPR", t}, {"JM", "szt."}};
    const int n = IDX("MI_NCZ");
    // Declared after host, so it is destroyed first: a child widget then takes itself off its
    // parent before the parent deletes its remaining children.
    std::unique_ptr<TfmNczLstZal> lista(qobject_cast<TfmNczLstZal *>(AppIF->fmLista(n, n, n, &params, &host)));
    ASSERT_NE(lista, nullptr);
    host.show();
    lista->Refresh(0);
    QCoreApplication::processEvents();
    ASSERT_EQ(lista->tvMain->rowCount(), 3);
    QStringList etapy;
    for (int i = 0; i < 3; ++i)
        etapy << lista->tvMain->value(i, lista->ZnajdzKolumne(QStringLiteral("TOP_KOD"))).toString();
    EXPECT_EQ(etapy, (QStringList{"TPR-NCZ-1", "TPR-NCZ-2", "TPR-NCZ-3"}));
    // isVisibleTo asks whether the button would show together with the frame, so the answer does
    // not depend on the window really being on the screen.
    EXPECT_TRUE(lista->sbEdytuj->isVisibleTo(lista.get()));
    for (QToolButton *b : {lista->sbDodaj, lista->sbKlonuj, lista->sbUsun})
        EXPECT_FALSE(b->isVisibleTo(lista.get())) << b->objectName().toStdString();
    vyn::test::saveScreenshot(&host, QStringLiteral("ncz_lista"));

    const QString norma =
        tekst(QStringLiteral("SELECT N.ID FROM NORMY_CZASOWE N JOIN TECHNOLOGIE_OPERACJE T ON T.ID = N.FK_TOP "
                             "WHERE N.FK_RCP = %1 AND T.KOLEJNOSC = 2")
                  .arg(r));
    QString tytul, jednostka;
    DialogAnswers odpowiedzi;
    // Queued before Edytuj is called, because the edit returns only after its form has closed. An
    // ASSERT in here leaves just the lambda, so the result and unanswered() are checked afterwards
    // as well.
    odpowiedzi.then([&](QWidget *okno) {
        auto *f = qobject_cast<TfrNczEdc *>(okno);
        ASSERT_NE(f, nullptr);
        tytul = f->stxTytul->text();
        vyn::test::saveScreenshot(f, QStringLiteral("ncz_formularz"));
        // The hour is not touched and is expected to be saved as 0.
        f->meMinuta->changeValue(1);
        f->meSekunda->changeValue(90);
        f->btZatwierdz->click();
    });
    TAppMapa p, w;
    EXPECT_EQ(ncz().Edytuj(norma.toInt(), &p, &w, nullptr), norma.toInt());
    EXPECT_EQ(odpowiedzi.unanswered(), 0);
    EXPECT_EQ(tytul, QStringLiteral(" · NORMY PRODUKCJI · "));
    // 1 minute and 90 seconds make 60 + 90 = 150 seconds. Multiplying NORMA by the unit's ratio
    // turns it back into seconds, so 150 holds for any unit: in minutes the norm is 2.5, and 2.5 *
    // 60 = 150.
    EXPECT_EQ(tekst(QStringLiteral("SELECT GODZINA || '/' || MINUTA || '/' || SEKUNDA || '/' || "
                                   "CAST(NORMA * J.PRZELICZNIK_LICZNIK / J.PRZELICZNIK_MIANOWNIK AS INTEGER) "
                                   "FROM NORMY_CZASOWE N JOIN CZAS_JM J ON J.ID = N.FK_CJM WHERE N.ID = %1")
                        .arg(norma)),
              QStringLiteral("0/1/90/150"));

    // A new norm's form starts on the default time unit.
    DialogAnswers nowa;
    nowa.then([&](QWidget *okno) {
        auto *f = qobject_cast<TfrNczEdc *>(okno);
        ASSERT_NE(f, nullptr);
        auto *lista = f->cbFk_Cjm->findChild<QComboBox *>();
        ASSERT_NE(lista, nullptr);
        jednostka = lista->currentText();
        static_cast<QDialog *>(f)->reject();
    });
    TAppMapa p2, w2;
    // The opener is called directly, with false and key 0 for a new norm; the answer queued above
    // rejects the form after reading the unit.
    AppIF->Edits.Val(n)(n, false, QStringLiteral("0"), &p2, &w2, nullptr);
    EXPECT_EQ(jednostka, tekst(QStringLiteral("SELECT FIRST 1 KOD FROM CZAS_JM WHERE DOMYSLNA = 1 ORDER BY ID")));
}

}   // namespace
