// SPDX-License-Identifier: GPL-3.0-or-later
// The warehouse and location edit forms on the test program's database: their titles and defaults
// by mode, the transfer picker without the warehouse itself, the flags that are never changed here,
// the typing limits, what a save writes and what the table layer refuses.

#include "WhsTestSupport.h"

#include "EditorTypes.h"
#include "Editors.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "MessageRecorder.h"
#include "ufrLklEdc.h"
#include "ufrMgzEdc.h"
#include "uvynDbControls2.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <memory>

#include <gtest/gtest.h>

namespace {

using namespace whs_test;


// Opens the warehouse and location forms without a modal loop, fills them with simulated clicks
// and keys, confirms them and compares the stored rows. One template fixture serves both forms:
// otworz() builds a form and takes it through its opening steps, wpisz() replaces the text of a
// field, and zatwierdz() confirms and gives the form's result, which is the record's id after a
// save and below 1 after a refusal. The free functions below read the transfer picker and the
// warehouse table in matching formats, so that a whole list or row is compared at once.
template <class T>
class Formularz : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { aplikacja(); }
    // The form was given pointers to the two maps and is declared before them, so plain member
    // destruction would remove the maps first. Resetting it here ends the form while they still
    // exist.
    void TearDown() override { forma.reset(); }

    // The form as its opener makes it, shown (not modal).
    T &otworz(bool edycja, const QString &id, TAppMapa wartosci = {})
    {
        wartosci_ = std::move(wartosci);
        parametry_.clear();
        // A second call builds the new form while the old one is still alive, then the assignment
        // destroys the old one. A reference returned by an earlier call must not be used after
        // that.
        forma = std::make_unique<T>(std::is_same_v<T, TfrMgzEdc> ? kMgz : kLkl, edycja, id, &wartosci_, &parametry_,
                                    nullptr);
        forma->Inicjalizuj();
        forma->AfterCreate();
        forma->BeforeShow();
        forma->show();
        // No event loop runs here, so the pending show and layout events are handled by hand
        // before a test looks at the widgets.
        QApplication::processEvents();
        return *forma;
    }
    // Confirms the form; its result.
    int zatwierdz()
    {
        // Calls the button's handler directly, so the result can be read as soon as it returns.
        forma->btZatwierdzClick();
        return forma->JakiWynik();
    }
    // Types as a user would, so that the field's length limit applies. The click puts the focus on
    // the inner input, and Ctrl+A with Delete empties it first; an empty tekst therefore leaves
    // the field empty, which the tests of required fields rely on.
    static void wpisz(vyn::widgets::TextEditBase *pole, const QString &tekst)
    {
        QWidget *wejscie = pole->inputWidget();
        QTest::mouseClick(wejscie, Qt::LeftButton);
        QTest::keyClick(wejscie, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(wejscie, Qt::Key_Delete);
        QTest::keyClicks(wejscie, tekst);
    }

    std::unique_ptr<T> forma;
    // Kept as members because the form receives their addresses, not copies.
    TAppMapa wartosci_;
    TAppMapa parametry_;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

using MgzEdc = Formularz<TfrMgzEdc>;
using LklEdc = Formularz<TfrLklEdc>;

// The combo box inside the picker control. The cast gives null for another kind of input widget,
// and the callers use the result unchecked.
QComboBox *lista(const TfrMgzEdc &f)
{
    return qobject_cast<QComboBox *>(f.cbFk_Mgz_Mm->inputWidget());
}

// The codes the transfer picker offers, the blank "none" left out.
QStringList oferowane(const TfrMgzEdc &f)
{
    QStringList kody;
    for (int i = 0; i < lista(f)->count(); ++i)
        if (lista(f)->itemData(i).toInt() > 0)
            kody << lista(f)->itemText(i);
    // Sorted here and in wszystkieMagazyny(), so the comparison does not depend on the order of
    // the picker or of the query.
    kody.sort();
    return kody;
}

// The codes arrive as one text joined with '|', so a code must not contain that character. For
// example "A|B|C" with bez set to "B" gives A and C.
QStringList wszystkieMagazyny(const QString &bez = QString())
{
    QStringList kody = wartosc(QStringLiteral("SELECT LIST(KOD, '|') FROM MAGAZYNY")).toString().split(u'|');
    kody.removeAll(bez);
    kody.sort();
    return kody;
}

// One warehouse as text, its columns joined with '|'. In SQL a NULL operand makes the whole
// concatenation NULL, so the transfer warehouse goes through COALESCE; without it a row with no
// transfer warehouse would come back empty.
QString wiersz(int id)
{
    return wartosc(
               QStringLiteral(
                   "SELECT KOD || '|' || SYGNATURA || '|' || RODZAJ || '|' || ZALADUNEK || '|' || TYP_WIDOKU "
                   "|| '|' || MAGAZYN_CZESCI || '|' || PRODUKCJA || '|' || COALESCE(FK_MGZ_MM, 'NULL') FROM MAGAZYNY "
                   "WHERE ID = %1")
                   .arg(id))
        .toString();
}

TEST_F(MgzEdc, NowyZWartosciamiDomyslnymiIZapis)
{
    // Not editing and id 0 together mean a blank new record; a nonzero id without editing makes a
    // clone, as a later test shows.
    TfrMgzEdc &f = otworz(false, QStringLiteral("0"));
    EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · NOWY MAGAZYN · "));
    EXPECT_TRUE(f.ckZaladunek->value().toBool());
    EXPECT_FALSE(f.ckMagazynZamowien->value().toBool());
    EXPECT_EQ(f.rgRodzaj->value().toInt(), 0);
    EXPECT_EQ(f.rgTyp_Widoku->value().toInt(), 1);
    EXPECT_EQ(f.rgCeny_Sprzedazy->value().toInt(), 0);
    EXPECT_EQ(f.Przesuniecia->GetId(), 0);
    EXPECT_EQ(oferowane(f), wszystkieMagazyny());
    // Every bound control is enabled on a new record, but the two flags this form never changes.
    EXPECT_TRUE(f.rgRodzaj->isEnabled());
    EXPECT_FALSE(f.ckProdukcja->isEnabled());
    EXPECT_FALSE(f.ckMagazynCzesci->isEnabled());
    EXPECT_FALSE(vyn::widgets::LayoutGroup::isItemVisible(&f, QStringLiteral("lciMagazynCzesci")));
    // The casts give the list a single element type, which the braces need because the controls
    // are of different classes.
    for (QWidget *ukryta : {static_cast<QWidget *>(f.meOpis), static_cast<QWidget *>(f.rgCeny_Sprzedazy),
                            static_cast<QWidget *>(f.rgTyp_Widoku), static_cast<QWidget *>(f.ckHandlowy)})
        EXPECT_FALSE(ukryta->isVisible()) << ukryta->objectName().toStdString();
    // Shows that the form really is on screen: isVisible() is false for every child of a hidden
    // window, and the checks above would then prove nothing.
    EXPECT_TRUE(f.ckZaladunek->isVisible());
    zrzut(&f, "whs_magazyn_nowy.png");

    // Typing stops at the maximum lengths: "Sygnatura" 2 (the column holds 3), "Kod" 35.
    wpisz(f.edSygnatura, QStringLiteral("NWX"));
    EXPECT_EQ(f.edSygnatura->text(), QStringLiteral("NW"));
    // 6 + 40 = 46 characters are typed and 35 stay.
    wpisz(f.edKod, QStringLiteral("F-NOWY") + QString(40, u'X'));
    EXPECT_EQ(f.edKod->text().size(), 35);
    wpisz(f.edKod, QStringLiteral("F-NOWY"));
    const int id = zatwierdz();
    ASSERT_GT(id, 0) << komunikaty.texts().join(u'\n').toStdString();
    // No transfer warehouse is NULL, which the foreign key accepts.
    EXPECT_EQ(wiersz(id), QStringLiteral("F-NOWY|NW|0|1|1|0|0|NULL"));
    EXPECT_EQ(komunikaty.count(), 0);
}

TEST_F(MgzEdc, EdycjaBezSiebieZFlagamiNiezmienionymi)
{
    const int cel = magazyn(QStringLiteral("F-CEL"), QStringLiteral("FC"));
    const int id = magazyn(QStringLiteral("F-CZESCI"), QStringLiteral("FZ"), true);
    // Set by SQL because the form keeps RODZAJ locked in edit mode and PRODUKCJA in both modes.
    wykonaj(
        QStringLiteral("UPDATE MAGAZYNY SET RODZAJ = 1, PRODUKCJA = 1, FK_MGZ_MM = %1 WHERE ID = %2").arg(cel).arg(id));
    TfrMgzEdc &f = otworz(true, QString::number(id));
    EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · EDYCJA MAGAZYNU · "));
    EXPECT_EQ(oferowane(f), wszystkieMagazyny(QStringLiteral("F-CZESCI")));
    EXPECT_EQ(f.Przesuniecia->GetId(), cel);
    EXPECT_EQ(f.rgRodzaj->value().toInt(), 1);
    EXPECT_FALSE(f.rgRodzaj->isEnabled());
    EXPECT_FALSE(f.ckProdukcja->isEnabled());
    EXPECT_TRUE(f.ckProdukcja->value().toBool());
    EXPECT_FALSE(f.ckMagazynCzesci->isVisible());
    zrzut(&f, "whs_magazyn_edycja.png");

    // The hidden spare-parts flag and the disabled ones go back as stored; the picker set to none
    // saves NULL.
    lista(f)->setCurrentIndex(lista(f)->findData(0));
    // The same id comes back, so the row was updated and no new one was added.
    EXPECT_EQ(zatwierdz(), id) << komunikaty.texts().join(u'\n').toStdString();
    // Read in the order of wiersz(): RODZAJ 1, ZALADUNEK 0, TYP_WIDOKU 1, then 1 for both spare
    // parts and production, and no transfer warehouse.
    EXPECT_EQ(wiersz(id), QStringLiteral("F-CZESCI|FZ|1|0|1|1|1|NULL"));
}

TEST_F(MgzEdc, KlonZeZrodlaBezZrodla)
{
    const int zrodlo = magazyn(QStringLiteral("F-ZRODLO"), QStringLiteral("FR"));
    wykonaj(QStringLiteral("UPDATE MAGAZYNY SET RODZAJ = 1, ZALADUNEK = 0, TYP_WIDOKU = 2 WHERE ID = %1").arg(zrodlo));
    TfrMgzEdc &f = otworz(false, QString::number(zrodlo));
    EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · NOWY MAGAZYN · "));
    EXPECT_EQ(f.edKod->text(), QStringLiteral("F-ZRODLO"));
    EXPECT_FALSE(f.ckZaladunek->value().toBool());
    EXPECT_EQ(f.rgTyp_Widoku->value().toInt(), 2);
    // The source is left out of the picker although the clone will be a different record.
    EXPECT_EQ(oferowane(f), wszystkieMagazyny(QStringLiteral("F-ZRODLO")));
    // Code and signature must both be unique, so the copied values have to be replaced before the
    // save.
    wpisz(f.edKod, QStringLiteral("F-KLON"));
    wpisz(f.edSygnatura, QStringLiteral("FK"));
    const int klon = zatwierdz();
    ASSERT_GT(klon, 0) << komunikaty.texts().join(u'\n').toStdString();
    EXPECT_NE(klon, zrodlo);
    // RODZAJ 1, ZALADUNEK 0 and TYP_WIDOKU 2 come from the source; a blank new record would have
    // 0, 1 and 1.
    EXPECT_EQ(wiersz(klon), QStringLiteral("F-KLON|FK|1|0|2|0|0|NULL"));
    EXPECT_EQ(wiersz(zrodlo), QStringLiteral("F-ZRODLO|FR|1|0|2|0|0|NULL"));
}

TEST_F(MgzEdc, OdmowyZPolskimKomunikatemIPolemWFokusie)
{
    magazyn(QStringLiteral("F-ZAJETY"), QStringLiteral("FJ"));
    // Each row breaks one rule: the first reuses only the code, the second only the signature, and
    // the third leaves the code empty with a free signature.
    const struct
    {
        const char *kod;
        const char *sygnatura;
        const char *komunikat;
        const char *pole;
    } przypadki[] = {
        {"F-ZAJETY", "F1", "Pole 'Kod' powinno mieć unikalną wartość!", "edKod"},
        {"F-WOLNY", "FJ", "Pole 'Sygnatura' powinno mieć unikalną wartość!", "edSygnatura"},
        {"", "F2", "Pole 'Kod' nie może być puste!", "edKod"},
    };
    for (const auto &p : przypadki) {
        const int przed = wartosc(QStringLiteral("SELECT COUNT(*) FROM MAGAZYNY")).toInt();
        TfrMgzEdc &f = otworz(false, QStringLiteral("0"));
        // Qt reports a focus widget only in an active window, and the focus is checked below.
        QApplication::setActiveWindow(&f);
        wpisz(f.edKod, QString::fromUtf8(p.kod));
        wpisz(f.edSygnatura, QString::fromUtf8(p.sygnatura));
        komunikaty.clear();
        EXPECT_LT(zatwierdz(), 1) << p.komunikat;
        EXPECT_EQ(komunikaty.texts(), QStringList{QString::fromUtf8(p.komunikat)});
        EXPECT_TRUE(f.isVisible()) << p.komunikat;
        QWidget *fokus = QApplication::focusWidget();
        // The focus may sit on the control itself or on its inner input, whose parent is the
        // control, so either name is accepted.
        EXPECT_TRUE(fokus
                    && (fokus->objectName() == QLatin1String(p.pole)
                        || fokus->parentWidget()->objectName() == QLatin1String(p.pole)))
            << p.komunikat << " " << (fokus ? fokus->objectName().toStdString() : "-");
        // The count is taken anew before each attempt, so a row stored despite the message would
        // show here.
        EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM MAGAZYNY")).toInt(), przed);
        komunikaty.clear();
    }
}

TEST_F(LklEdc, NowaWMagazynieMasteraIEdycja)
{
    const int mgz = magazyn(QStringLiteral("F-LKL"), QStringLiteral("FL"));
    // The warehouse comes in through the starting values, as the location's own field for it is
    // hidden.
    TfrLklEdc &f = otworz(false, QStringLiteral("0"), {{QStringLiteral("FK_LKL_MGZ"), QString::number(mgz)}});
    EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · NOWA LOKALIZACJA · "));
    EXPECT_EQ(f.laFk_Lkl_Mgz->value().toString(), QString::number(mgz));
    EXPECT_FALSE(f.laFk_Lkl_Mgz->isVisible());
    zrzut(&f, "whs_lokalizacja_nowa.png");
    wpisz(f.edKod, QStringLiteral("A-01"));
    const int id = zatwierdz();
    ASSERT_GT(id, 0) << komunikaty.texts().join(u'\n').toStdString();
    // The first location of a fresh warehouse gets KOLEJNOSC 1.
    EXPECT_EQ(
        wartosc(QStringLiteral("SELECT FK_LKL_MGZ || '|' || KOD || '|' || KOLEJNOSC FROM LOKALIZACJE WHERE ID = %1")
                    .arg(id))
            .toString(),
        QStringLiteral("%1|A-01|1").arg(mgz));

    // This destroys the first form, so f is invalid from here on. No starting values are passed,
    // so the warehouse checked after the save must come from the stored record.
    TfrLklEdc &e = otworz(true, QString::number(id));
    EXPECT_EQ(e.stxTytul->text(), QStringLiteral(" · EDYCJA LOKALIZACJI · "));
    EXPECT_EQ(e.edKod->text(), QStringLiteral("A-01"));
    wpisz(e.edKod, QStringLiteral("A-02"));
    EXPECT_EQ(zatwierdz(), id);
    EXPECT_EQ(
        wartosc(QStringLiteral("SELECT FK_LKL_MGZ || '|' || KOD FROM LOKALIZACJE WHERE ID = %1").arg(id)).toString(),
        QStringLiteral("%1|A-02").arg(mgz));
    EXPECT_EQ(komunikaty.count(), 0);
}

TEST_F(LklEdc, KodWMagazynieRazWInnymZnowu)
{
    const int a = magazyn(QStringLiteral("F-LKL-A"), QStringLiteral("LA"));
    const int b = magazyn(QStringLiteral("F-LKL-B"), QStringLiteral("LB"));
    // Puts R1 in the first warehouse without the form, so the form's first attempt at the same
    // code there is already a duplicate.
    wykonaj(QStringLiteral("INSERT INTO LOKALIZACJE (FK_LKL_MGZ, KOD) VALUES (%1, 'R1')").arg(a));
    // The same code is accepted in the other warehouse and refused in the one that has it.
    const struct
    {
        int mgz;
        const char *kod;
        const char *komunikat;   // empty: saved
    } przypadki[] = {
        {b, "R1", ""},
        // the location logic's own refusal
        {a, "R1", "W magazynie istnieje już lokalizacja o podanym kodzie."},
        {a, "", "Pole 'opis...' nie może być puste!"},
    };
    for (const auto &p : przypadki) {
        TfrLklEdc &f = otworz(false, QStringLiteral("0"), {{QStringLiteral("FK_LKL_MGZ"), QString::number(p.mgz)}});
        wpisz(f.edKod, QString::fromUtf8(p.kod));
        komunikaty.clear();
        const int wynik = zatwierdz();
        const QString komunikat = QString::fromUtf8(p.komunikat);
        // A save and a message exclude each other: the result is positive exactly when no text is
        // expected.
        EXPECT_EQ(wynik > 0, komunikat.isEmpty()) << p.kod;
        EXPECT_EQ(komunikaty.texts().join(u'\n'), komunikat) << p.kod;
        komunikaty.clear();
    }
    // One R1 inserted by SQL plus one saved through the form make 2; the refused attempt must not
    // add a third.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM LOKALIZACJE WHERE KOD = 'R1' AND FK_LKL_MGZ IN (%1, %2)")
                          .arg(a)
                          .arg(b))
                  .toInt(),
              2);
}

}   // namespace
