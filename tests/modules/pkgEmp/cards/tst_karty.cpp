// SPDX-License-Identifier: GPL-3.0-or-later
// Identity cards: the required code and symbol with the form's field message and focus, a card without
// an employee stored with none, the employee picker (active ones asked for, one made inactive meanwhile
// refused, the second button clearing), a code two cards share, the list's title and rights, and a walk
// from the list window through its buttons.

#include "AppDmTestSupport.h"
#include "EditorTypes.h"
#include "EmpTestSupport.h"
#include "FormaTestSupport.h"
#include "ModalDriver.h"
#include "uLogKrt.h"
#include "ufmKrtLst.h"
#include "ufrKrtEdc.h"
#include "uvynDbControls2.h"
#include "uxfrLista.h"

#include <QApplication>
#include <QToolButton>

using namespace emp_test;

namespace {

const int kKrt = IDX("MI_KRT");
// Starts with a comma because it is appended directly to the list of rights from PrawaLogiki().
const QString kPrawaKart = QStringLiteral(",UPR_PRC_KRT_DDJ,UPR_PRC_KRT_EDC,UPR_PRC_KRT_USN");

// Fixture for the identity cards. Every test starts with an empty KARTY table and the card rights
// granted, and compares the whole table as one text from karty().
class Krt : public Emp
{
protected:
    void SetUp() override
    {
        Emp::SetUp();
        prawa(vyn::test::PrawaLogiki() + kPrawaKart);
        // karty() reads the table without a filter, so a card left from elsewhere would change
        // every expected text.
        wykonaj(QStringLiteral("DELETE FROM KARTY"));
    }
    void TearDown() override
    {
        // Cards go first, since they hold the employee's key in FK_KRT_PRC.
        wykonaj(QStringLiteral("DELETE FROM KARTY"));
        wykonaj(QStringLiteral("DELETE FROM PRACOWNICY WHERE KOD STARTING WITH 'KRT-'"));
    }
    // Gives one KOD/SYMBOL/holder/inactive entry per card in key order, such as K1/S1/NULL/0. A
    // missing holder is written as the word NULL to tell it from 0. LIST over no rows is NULL, so
    // the outer COALESCE turns an empty table into an empty text.
    static QString karty()
    {
        return tekst(QStringLiteral("SELECT COALESCE(LIST(T, ','), '') FROM (SELECT KOD || '/' || SYMBOL || '/' || "
                                    "COALESCE(FK_KRT_PRC, 'NULL') || '/' || NIEAKTYWNY AS T FROM KARTY ORDER BY ID)"));
    }
};

// Tries each required field empty in turn, then saves two cards with the same code. The refused
// cases must add nothing, so the final text holds just the two saved cards.
TEST_F(Krt, KodISymbolWymaganeBezPracownikaNull)
{
    const struct
    {
        const char *kod, *symbol;
        bool zapisana;
    } przypadki[] = {{"", "S1", false}, {"K1", "", false}, {"K1", "S1", true}, {"K1", "S2", true}};
    for (const auto &p : przypadki) {
        SCOPED_TRACE(std::string(p.kod) + "/" + p.symbol);
        // Each case checks the complete list of messages, so those of the previous case have to
        // go.
        komunikaty.clear();
        QWidget *fokus = nullptr;
        TfrKrtEdc *forma = nullptr;
        const int id = OtworzFormularz<TfrKrtEdc>(kKrt, QStringLiteral("0"), [&](TfrKrtEdc &f) {
            EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · NOWA KARTA · "));
            f.edKod->setValue(QLatin1String(p.kod));
            f.edSymbol->setValue(QLatin1String(p.symbol));
            f.btZatwierdz->click();
            forma = &f;
            // The focus is read right after the click, while the form is still open.
            fokus = QApplication::focusWidget();
            if (!p.zapisana) {
                // The field expected to have the focus is the empty one: with code K1 and no
                // symbol it is edSymbol, with no code it is edKod.
                QWidget *pole = *p.kod ? static_cast<QWidget *>(f.edSymbol) : f.edKod;
                // An editor may be built of nested widgets, so focus on the field itself, on a
                // widget inside it or on one around it is accepted.
                EXPECT_TRUE(fokus == pole || pole->isAncestorOf(fokus) || (fokus && fokus->isAncestorOf(pole)));
            }
        });
        if (p.zapisana) {
            EXPECT_GT(id, 0);
            EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
        } else {
            EXPECT_LE(id, 0);
            // The message is the same for both fields; only the focus tells which one was refused.
            EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Pole 'opis...' nie może być puste!")});
        }
    }
    // Two cards of one code, both without an employee: NULL, not 0.
    EXPECT_EQ(karty(), QStringLiteral("K1/S1/NULL/0,K1/S2/NULL/0"));
}

TEST_F(Krt, WyborPracownikaTylkoAktywnegoIDrugiPrzyciskCzysci)
{
    const QString aktywny = pracownik(QStringLiteral("KRT-A"));
    const QString nieaktywny = pracownik(QStringLiteral("KRT-N"));
    ListaZastepcza lista("MI_PRC");
    // Starts as a question mark so that the later check for an empty text cannot pass unless the
    // second form really ran.
    QString poCzyszczeniu = QStringLiteral("?");
    // These steps never click btZatwierdz: the last argument, true, has the form confirmed after
    // them, which is why a positive key is expected.
    const int id = OtworzFormularz<TfrKrtEdc>(
        kKrt, QStringLiteral("0"),
        [&](TfrKrtEdc &f) {
            f.edKod->setValue(QStringLiteral("K-P"));
            f.edSymbol->setValue(QStringLiteral("S"));
            lista.wynik = aktywny.toInt();
            f.edFk_Krt_PrcPropertiesButtonClick(0);
            EXPECT_EQ(f.edFk_Krt_Prc->text(), QStringLiteral("KRT-A"));
            // Made inactive while the list was open: refused, the first one kept.
            wykonaj(QStringLiteral("UPDATE PRACOWNICY SET NIEAKTYWNY = 1 WHERE ID = ") + nieaktywny);
            lista.wynik = nieaktywny.toInt();
            f.edFk_Krt_PrcPropertiesButtonClick(0);
            // The full list holds one message, so choosing the active employee before it raised
            // none.
            EXPECT_EQ(komunikaty.texts(),
                      QStringList{QStringLiteral("Nie można przydzielić nieaktywnego pracownika.")});
            EXPECT_EQ(f.edFk_Krt_Prc->text(), QStringLiteral("KRT-A"));
            lista.wynik = 0;   // nothing chosen: unchanged
            f.edFk_Krt_PrcPropertiesButtonClick(0);
            EXPECT_EQ(f.edFk_Krt_Prc->text(), QStringLiteral("KRT-A"));
            zrzutOkna(&f, "emp_karta_nowa");
        },
        true);
    ASSERT_GT(id, 0);
    ASSERT_EQ(lista.wywolania.size(), 3u);
    EXPECT_TRUE(lista.wywolania[0].wybierz);
    // The list is already asked for active employees only, so the refusal above has to come from
    // the form checking the chosen employee again.
    EXPECT_EQ(lista.wywolania[0].params[QStringLiteral("TYLKO_AKTYWNI")], QStringLiteral("1"));
    EXPECT_EQ(lista.wywolania[0].params[QStringLiteral("_@NO_DETAILS")], QStringLiteral("1"));
    EXPECT_EQ(karty(), QStringLiteral("K-P/S/%1/0").arg(aktywny));

    // The second button clears the holder: stored as none.
    OtworzFormularz<TfrKrtEdc>(
        kKrt, QString::number(id),
        [&](TfrKrtEdc &f) {
            EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · EDYCJA KARTY · "));
            f.edFk_Krt_PrcPropertiesButtonClick(1);
            poCzyszczeniu = f.edFk_Krt_Prc->text();
        },
        true);
    EXPECT_EQ(poCzyszczeniu, QString());
    EXPECT_EQ(karty(), QStringLiteral("K-P/S/NULL/0"));
}

TEST_F(Krt, BezPrawKartNicSieNieDzieje)
{
    const QString id = QString::number(liczba(QStringLiteral("SELECT GEN_ID(G_KRT_ID, 1) FROM RDB$DATABASE")));
    wykonaj(QStringLiteral("INSERT INTO KARTY (ID, KOD, SYMBOL) VALUES (%1, 'K-B', 'S')").arg(id));
    // Replaces the rights from SetUp with those of another group, so the user may add, edit and
    // delete there but not among the cards.
    prawa(vyn::test::PrawaLogiki() + QStringLiteral(",UPR_PRC_EPR_DDJ,UPR_PRC_EPR_EDC,UPR_PRC_EPR_USN"));
    BezPrawNicNieOtwiera(vyn::test::logika<LogKrt>(kKrt), id, komunikaty);
    EXPECT_EQ(karty(), QStringLiteral("K-B/S/NULL/0"));
}

// From the menu's list window: its title and rights, then add, edit and delete a card, each read back.
TEST_F(Krt, SpacerDodajEdytujUsunZListyKart)
{
    // Prepared in advance because deleting a card asks for confirmation during the walk.
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    // The callbacks follow the walk: the first inspects the list window, the second fills in the
    // new card and the third changes the edited one. karty is passed as a function so that the
    // table is read afresh after each step.
    const Spacer s = SpacerListy(
        kKrt,
        [](QWidget *w) {
            auto *lista = qobject_cast<TfmKrtLst *>(qobject_cast<TxfrLista *>(w)->RamkaAktywna);
            ASSERT_NE(lista, nullptr);
            EXPECT_EQ(lista->getTitle(), QStringLiteral(" · KARTY · "));
            EXPECT_EQ(AppLog::vynValue(lista->Params, QStringLiteral("_@UR_INSERT")),
                      QStringLiteral("UPR_PRC_KRT_DDJ"));
        },
        [](QWidget *w) {
            auto *f = qobject_cast<TfrKrtEdc *>(w);
            f->edKod->setValue(QStringLiteral("K-SPACER"));
            f->edSymbol->setValue(QStringLiteral("S1"));
        },
        [](QWidget *w) { qobject_cast<TfrKrtEdc *>(w)->edSymbol->setValue(QStringLiteral("S2")); }, karty,
        "emp_karty_lista");
    // One list window, then one form for adding and one for editing; deleting opens no form.
    EXPECT_EQ(s.okna, QStringList({"TxfrLista", "TfrKrtEdc", "TfrKrtEdc"}));
    EXPECT_EQ(s.poDodaniu, QStringLiteral("K-SPACER/S1/NULL/0"));
    EXPECT_EQ(s.poEdycji, QStringLiteral("K-SPACER/S2/NULL/0"));
    EXPECT_EQ(s.poUsunieciu, QString());
}

}   // namespace
