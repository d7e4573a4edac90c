// SPDX-License-Identifier: GPL-3.0-or-later
// A sales document's points: awarding through the card-number dialog that the documents plug-in's
// logic opens (the gross or net value shown by the configuration, the procedure asked only for a
// confirmation with "Nalicz punkty" ticked), and removing them again unless the card has spent them
// (only the first award row compared, every one deleted).

#include "EditorTypes.h"
#include "LoyTestSupport.h"
#include "uLogPlj.h"
#include "uLoySloty.h"
#include "ufrKljNumerDlg.h"
#include "uvynFormularz.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace loy_test;

namespace {

// Runs the award and removal operations of the points logic on real documents and cards, then
// reads the ledger back to see what was written. Awarding opens the card dialog, which a queued
// step fills in and closes; removal opens none and is judged by its result code, its messages and
// the rows left. Both tests go through `slot` to start the operation and `wiersze` to compare a
// document's rows as one text. The constant is the message expected when removal is refused.
const QString kWykorzystane = QStringLiteral(
    "Nie można usunąć wybranego dokumentu z programu lojalnościowego, ponieważ wykorzystano już zgromadzone punkty.");

class Punkty : public Loy
{
protected:
    LogPlj &log() { return vyn::test::logika<LogPlj>(kPlj); }
    // The document's key goes in as the record id; callers read only the returned number, above
    // zero for an award and -201 for a refused removal.
    int slot(int k, int dokument)
    {
        TAppMapa params, wynik;
        return log().Operacja(k, &params, nullptr, dokument, &wynik);
    }
    // Gives the rows as "card:type:points" joined by commas, so an award of 10 points to card 15
    // reads "15:0:10". A document without rows gives an empty text.
    static QString wiersze(const QString &dokument)
    {
        return tekst(
            QStringLiteral("SELECT COALESCE(LIST(T, ','), '') FROM (SELECT FK_KLJ || ':' || TYP_OPERACJI || ':' "
                           "|| LICZBA_PUNKTOW AS T FROM PROGRAM_LOJALNOSCIOWY WHERE FK_DEW = %1 ORDER BY ID)")
                .arg(dokument));
    }
};

TEST_F(Punkty, NaliczPunktyPrzezDialog)
{
    const struct
    {
        const char *opis;
        int brutto;
        bool potwierdz;
        bool nalicz;
        bool naliczono;
    } przypadki[] = {
        {"gross, confirmed", 1, true, true, true},
        {"net, confirmed", 0, true, true, true},
        {"confirmed without awarding", 0, true, false, false},
        {"cancelled", 1, false, true, false},
    };
    const QString firma = kontrahent(QStringLiteral("KLJ-P"));
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        wyczysc();
        komunikaty.clear();
        ustaw({0, 10, 1, "10", p.brutto});
        const QString klj = karta(QStringLiteral("P-1"), firma);
        const QString dew = dokument(firma, QStringLiteral("100"));
        // The net column is spelled this way in the view, so the name has to stay as it is.
        const QString kolumna = p.brutto ? QStringLiteral("WARTOSC_BRUTTO_PLN") : QStringLiteral("WATROSC_NETTO_PLN");
        // The expected value is read from the view rather than assumed from the amount passed to
        // `dokument`.
        const double wartosc =
            tekst(QStringLiteral("SELECT %1 FROM V_DOKUMENTY_EWIDENCJA WHERE ID = %2").arg(kolumna, dew)).toDouble();
        ASSERT_GT(wartosc, 0);
        // If gross and net were equal, a dialog showing the wrong one would go unnoticed.
        if (p.brutto) {
            ASSERT_NE(wartosc,
                      tekst(QStringLiteral("SELECT WATROSC_NETTO_PLN FROM V_DOKUMENTY_EWIDENCJA WHERE ID = ") + dew)
                          .toDouble());
        }
        QString kod, podstawa, tytul;
        // A value the document cannot have, so a step that never ran is noticed.
        double pokazana = -1;
        ModalDriver kierowca;
        kierowca.then([&](QWidget *w) {
            auto *d = qobject_cast<TfrKljNumerDlg *>(w);
            ASSERT_NE(d, nullptr);
            kod = d->edDew_Kod->value().toString();
            pokazana = d->meDew_Wartosc->value().toDouble();
            podstawa = d->laBrutto->value().toString();
            tytul = d->stxTytul->text();
            auto *linia = qobject_cast<QLineEdit *>(d->edNumer->inputWidget());
            QTest::keyClicks(linia, QStringLiteral("P-1"));
            // Cards are required here, so the choices and confirm open only after this check.
            QTest::keyClick(linia, Qt::Key_Return);
            // Set after the check, because a successful check ticks this box itself.
            vyn::views::Zaznacz(d->ckNalicz, p.nalicz);
            if (p.potwierdz)
                d->btZatwierdz->click();
            else
                anuluj(*d);
        });
        EXPECT_EQ(slot(sloty::plj::kNaliczPunkty, dew.toInt()) > 0, p.naliczono);
        EXPECT_EQ(kierowca.pending(), 0);
        EXPECT_EQ(kod, QStringLiteral("FA/") + dew);
        EXPECT_DOUBLE_EQ(pokazana, wartosc);
        EXPECT_EQ(podstawa, p.brutto ? QStringLiteral("PLN brutto") : QStringLiteral("PLN netto"));
        EXPECT_EQ(tytul, QStringLiteral(" · PROGRAM LOJALNOŚCIOWY · "));
        // The converter is 10 and fractions are dropped, so a value of 123 would be stored as 12
        // points.
        EXPECT_EQ(wiersze(dew), p.naliczono ? QStringLiteral("%1:0:%2").arg(klj).arg(int(wartosc / 10)) : QString());
        EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
    }
}

TEST_F(Punkty, UsunPunktyDokumentu)
{
    // The balance is the sum of all the card's rows, and removal needs it to be at least the first
    // award. {10} with -1 leaves 9, below 10, so it is refused. {5, 20} with -18 leaves 7, which
    // covers the 5, so both rows go; {20, 5} leaves the same 7, which does not cover 20.
    const struct
    {
        const char *opis;
        std::vector<int> naliczenia;   // the document's award rows, in order
        int pozostale;                 // the card's other rows together
        bool usunieto;
    } przypadki[] = {
        {"balance equal to the points", {10}, 0, true},
        {"one point less", {10}, -1, false},
        {"points used partly, enough left", {10}, -3 + 5, true},
        {"only the first award row compared", {5, 20}, -18, true},
        {"the first award row over the balance", {20, 5}, -18, false},
        {"no award row", {}, 4, true},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        wyczysc();
        komunikaty.clear();
        // A new contractor is made in each case, so its code takes a generator value to stay
        // unique.
        const QString firma = kontrahent(QStringLiteral("KLJ-U") + nastepnyZGeneratora("G_KNT_ID"));
        const QString klj = karta(QStringLiteral("U-1"), firma);
        const QString dew = dokument(firma, QStringLiteral("10"));
        // Written in the listed order, since the order decides which award counts as the first.
        for (const int n : p.naliczenia)
            punkty(klj, n, 0, dew);
        // Written without a document and with type 1, so it changes the balance but must survive
        // the removal.
        punkty(klj, p.pozostale, 1);
        // Its award is worth 0 points, so it leaves the balance as calculated for the case.
        const QString inny = dokument(firma, QStringLiteral("10"));
        punkty(klj, 0, 0, inny);   // another document's award stays
        const QString przed = wiersze(dew);
        const int wynik = slot(sloty::plj::kUsunPunkty, dew.toInt());
        if (p.usunieto) {
            // With no award row there is nothing to delete, and that is still not an error.
            EXPECT_GE(wynik, 0);
            EXPECT_EQ(wiersze(dew), QString());
            EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
        } else {
            EXPECT_EQ(wynik, -201);
            EXPECT_EQ(wiersze(dew), przed);
            EXPECT_EQ(komunikaty.texts(), QStringList{kWykorzystane});
        }
        EXPECT_EQ(wiersze(inny), klj + QStringLiteral(":0:0"));
        // The single row of type 1 is the one written above for the rest of the balance.
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM PROGRAM_LOJALNOSCIOWY WHERE TYP_OPERACJI = 1")), 1);
    }
}

}   // namespace
