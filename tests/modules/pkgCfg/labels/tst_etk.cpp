// SPDX-License-Identifier: GPL-3.0-or-later
// The labels of a register: the list of one register's labels (never another's, none for a
// register that is no number), its status texts and title; adding, cloning and editing through
// the list's own buttons with the real editor answered modally, the rows read back.

#include "AppBaseTestSupport.h"
#include "CfgTestSupport.h"
#include "DialogAnswers.h"
#include "EditorTypes.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "ZatwierdzonySql.h"
#include "uLogEtk.h"
#include "ufmEtkLst.h"
#include "ufrEtkEdc.h"
#include "uvynFormularz.h"

#include <QAbstractButton>
#include <QApplication>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace cfg_test;

// Drives the label list and its editor against the test database and checks the rows shown as well
// as the rows stored. The list is opened with a register's number in `_MI`, while a label keeps
// the key of an EWIDENCJA row in FK_ETK_EWD, so the suite first ties row 9157 to the customer
// orders' number. Before each test the table is emptied and filled with the same three labels,
// which makes keys and counts exact. The editor runs inside the click on a list button, so its
// answer has to be queued before that click.
constexpr int kEtk = IDX("MI_ETK");
constexpr int kZamowienia = IDX("MI_DEWZO");

class Etk : public ListaCfg<TfmEtkLst>
{
protected:
    Etk() : ListaCfg(kEtk, {700, 400}) {}
    static void SetUpTestSuite()
    {
        aplikacja();
        // The customer orders' register row; products (MI 16) have theirs in a new database.
        wykonaj(QStringLiteral("UPDATE OR INSERT INTO EWIDENCJA (ID, MI, NAZWA) VALUES (9157, %1, 'Zamówienia') "
                               "MATCHING (ID)")
                    .arg(kZamowienia));
    }
    void SetUp() override
    {
        prawa(vyn::test::PrawaLogiki());
        // The whole table goes, not just the test keys, because later checks count all rows: 3
        // after this set-up, 4 after one clone.
        wykonaj(QStringLiteral("DELETE FROM ETYKIETY"));
        // The fixed keys lie above 9000, so the clone test can find the row with a generated key
        // by ID < 9000.
        wykonaj(QStringLiteral("INSERT INTO ETYKIETY (ID, VYN_ETYKIETA, FK_ETK_EWD, STATUS) VALUES "
                               "(9001, 'Pilne', 9157, 0)"));
        wykonaj(QStringLiteral("INSERT INTO ETYKIETY (ID, VYN_ETYKIETA, FK_ETK_EWD, STATUS) VALUES "
                               "(9002, 'Wstrzymane', 9157, 1)"));
        // Belongs to 16, so it must stay out of every list opened for the customer orders.
        wykonaj(QStringLiteral("INSERT INTO ETYKIETY (ID, VYN_ETYKIETA, FK_ETK_EWD, STATUS) VALUES "
                               "(9003, 'Asortymentowa', 16, 0)"));
    }

    TfmEtkLst &zamowienia() { return otworz({{"_MI", QString::number(kZamowienia)}}); }

    // The labels listed: text and status as shown, in the grid's order.
    QStringList etykiety() const
    {
        QStringList e;
        // The label is the stored value, the status the text displayed for it: 'Pilne' with STATUS
        // 0 gives "Pilne/Widoczne w planowaniu produkcji", and STATUS 1 gives "Niewidoczne...".
        for (int r = 0; r < lista->tvMain->rowCount(); ++r)
            e << lista->tvMain->value(r, QStringLiteral("VYN_ETYKIETA")).toString() + u'/'
                    + pokazany(*lista, r, "STATUS_ETYKIETY");
        return e;
    }

    // The list's button pressed with the editor answered by `krok`; the steps all used.
    void przycisk(QToolButton *b, const std::function<void(TfrEtkEdc &)> &krok)
    {
        DialogAnswers odpowiedzi;
        odpowiedzi.then([&](QWidget *o) {
            auto *f = qobject_cast<TfrEtkEdc *>(o);
            // A failed ASSERT leaves only this lambda: another kind of window is reported and
            // `krok` never gets a null editor.
            ASSERT_NE(f, nullptr);
            krok(*f);
        });
        b->click();
        QApplication::processEvents();
        EXPECT_EQ(odpowiedzi.pending(), 0);
        EXPECT_EQ(odpowiedzi.unanswered(), 0);
    }

    static void zatwierdz(TfrEtkEdc &f)
    {
        auto *ok = f.findChild<QAbstractButton *>(QStringLiteral("btZatwierdz"));
        ASSERT_NE(ok, nullptr);
        ok->click();
    }
};

TEST_F(Etk, ListaEtykietJednejEwidencji)
{
    struct Przypadek
    {
        const char *co;
        TAppMapa parametry;
        QStringList etykiety;
        bool logowany;   // an ERROR line names the refused parameter
    };
    const QString zamowienia = QString::number(kZamowienia);
    for (const Przypadek &p :
         {Przypadek{"customer orders",
                    {{"_MI", zamowienia}},
                    {"Pilne/Widoczne w planowaniu produkcji", "Wstrzymane/Niewidoczne w planowaniu produkcji"},
                    false},
          Przypadek{"products", {{"_MI", "16"}}, {"Asortymentowa/Widoczne w planowaniu produkcji"}, false},
          Przypadek{"a register without labels", {{"_MI", "999"}}, {}, false},
          Przypadek{"a condition smuggled in", {{"_MI", "1) OR (1=1"}}, {}, true},
          Przypadek{"no register", {}, {}, true}}) {
        SCOPED_TRACE(p.co);
        // Taken before the list opens, so that only the log lines of this case are counted.
        const qsizetype przed = logLineCount();
        otworz(p.parametry);
        EXPECT_EQ(etykiety(), p.etykiety);
        const QStringList linie = logLinesSince(przed);
        // Register 999 and the refused text both show an empty list; the log tells them apart,
        // with no line for the first and exactly one for the second.
        EXPECT_EQ(linie.filter(QStringLiteral("TfmEtkLst")).size(), p.logowany ? 1 : 0)
            << linie.join(u'\n').toStdString();
    }
}

TEST_F(Etk, TytulListyZawszeWlasny)
{
    for (const char *tytul : {"", "Etykiety zamówień"}) {
        SCOPED_TRACE(tytul);
        TAppMapa p{{"_MI", QString::number(kZamowienia)}};
        // For the empty string the key is left out altogether, so the two passes are no title
        // given and a title given but not used.
        if (*tytul)
            p[QStringLiteral("_@TITLE")] = QString::fromUtf8(tytul);
        EXPECT_EQ(otworz(p).getTitle(), QStringLiteral(" · ETYKIETY · "));
    }
}

TEST_F(Etk, DodanieZapisujeEwidencjeListy)
{
    TfmEtkLst &l = zamowienia();
    przycisk(l.sbDodaj, [](TfrEtkEdc &f) {
        EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · NOWA ETYKIETA · "));
        // The register is not the user's to choose: its field is hidden, yet already holds 9157,
        // the row that belongs to the number in `_MI`.
        EXPECT_TRUE(f.edFk_Etk_Ewd->isHidden());
        EXPECT_EQ(f.edFk_Etk_Ewd->text(), QStringLiteral("9157"));
        f.edVyn_Etykieta->changeValue(QStringLiteral("Na później"));
        vyn::views::Zaznacz(f.ckStatus, true);
        zatwierdz(f);
    });
    // The ticked box is stored as STATUS 1, after the register's key: "9157/1".
    EXPECT_EQ(
        wartosc(QStringLiteral("SELECT FK_ETK_EWD || '/' || STATUS FROM ETYKIETY WHERE VYN_ETYKIETA = 'Na później'")),
        QStringLiteral("9157/1"));
    l.Refresh(0);
    EXPECT_TRUE(etykiety().contains(QStringLiteral("Na później/Niewidoczne w planowaniu produkcji")));
}

TEST_F(Etk, KlonowanieZachowujeEwidencjeITekst)
{
    TfmEtkLst &l = zamowienia();
    l.Refresh(9001);
    // The clone button works on the current row, so a list standing elsewhere would copy another
    // label; the test stops here in that case.
    ASSERT_EQ(l.BiezaceId(), 9001);
    przycisk(l.sbKlonuj, [](TfrEtkEdc &f) {
        EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · NOWA ETYKIETA · "));
        EXPECT_EQ(f.edVyn_Etykieta->text(), QStringLiteral("Pilne"));
        zatwierdz(f);
    });
    // One more "Pilne" under a key of the generator, of the same register.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT LIST(FK_ETK_EWD || '/' || STATUS) FROM ETYKIETY "
                                     "WHERE VYN_ETYKIETA = 'Pilne' AND ID < 9000")),
              QStringLiteral("9157/0"));
    // Three labels and one clone: the original is kept and nothing is added twice.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM ETYKIETY")), QStringLiteral("4"));
}

TEST_F(Etk, EdycjaZmieniaStatus)
{
    TfmEtkLst &l = zamowienia();
    l.Refresh(9002);
    ASSERT_EQ(l.BiezaceId(), 9002);
    przycisk(l.sbEdytuj, [](TfrEtkEdc &f) {
        EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · EDYCJA ETYKIETY · "));
        // Label 9002 was stored with STATUS 1, so the box must come up ticked; taking the tick off
        // must write 0 and keep the register.
        EXPECT_TRUE(vyn::views::Zaznaczony(f.ckStatus));
        vyn::views::Zaznacz(f.ckStatus, false);
        zatwierdz(f);
    });
    EXPECT_EQ(wartosc(QStringLiteral("SELECT FK_ETK_EWD || '/' || STATUS FROM ETYKIETY WHERE ID = 9002")),
              QStringLiteral("9157/0"));
    zrzut(&host, "etk_lista.png");
}

TEST_F(Etk, NowaEtykietaRejestruBezWierszaEwidencji)
{
    TfmEtkLst &l = otworz({{"_MI", "999"}});
    przycisk(l.sbDodaj, [](TfrEtkEdc &f) {
        // No EWIDENCJA row answers to 999, so there is no key to fill in and the field stays
        // empty.
        EXPECT_EQ(f.edFk_Etk_Ewd->text(), QString());
        zrzut(&f, "etk_edycja.png");
        auto *anuluj = f.findChild<QAbstractButton *>(QStringLiteral("btAnuluj"));
        ASSERT_NE(anuluj, nullptr);
        // click() does not move the focus by itself, so the button is given it first.
        anuluj->setFocus();
        anuluj->click();
    });
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM ETYKIETY")), QStringLiteral("3"));
}

TEST_F(Etk, NoweKluczeZGeneratora)
{
    LogEtk etk;
    const int a = etk.NewPKValue().toInt();
    EXPECT_GT(a, 0);
    // Each call draws a new value, so if the first gives 41 the second gives 42; this holds only
    // while nothing else draws from the generator in between.
    EXPECT_EQ(etk.NewPKValue().toInt(), a + 1);
}

}   // namespace
