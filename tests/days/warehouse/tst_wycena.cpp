// SPDX-License-Identifier: GPL-3.0-or-later
// The month's issue valuation from the menus, as the warehouse clerk: a receipt of yesterday (its
// date typed, no box about the day's rate) is valued from "Magazyn › Wycena rozchodu"; the dialog asks before it closes the period and closes only
// the days that are over, so a receipt of today is still approved afterwards; the next valuation,
// whose period starts today, is refused with a sentence and closes nothing.
#include "DzienPola.h"
#include "KartotekiDnia.h"
#include "RoleMagazynu.h"

#include "Convert.h"
#include "uxfmListaBazowa.h"

#include <QDate>
#include <QProgressBar>
#include <gtest/gtest.h>

namespace {

QString iso(const QDate &d)
{
    return d.toString(Qt::ISODate);
}

// "Wyceń" on the valuation list of the menu, its dialog confirmed as proposed (left with "Anuluj"
// when it stays); the bar of its progress hidden until a run starts.
void wycen(const QString &zdjecie)
{
    TxfmListaBazowa *wyceny = dzien::otworzListe(
        {QStringLiteral("Kartoteki"), QStringLiteral("MAGAZYNY"), QStringLiteral("Wycena rozchodu")});
    ASSERT_NE(wyceny, nullptr);
    dzien::Okna okna;
    okna.krok(QStringLiteral("TfrWrzDlg"), [](QWidget *o) {
        const auto *pasek = o->findChild<QProgressBar *>(QStringLiteral("pbWycena"));
        ASSERT_NE(pasek, nullptr);
        EXPECT_FALSE(pasek->isVisibleTo(o)) << "an empty bar before the run";
        EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btZatwierdz")));
        if (o->isVisible()) {
            EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btAnuluj")));
        }
    });
    okna.przebieg(zdjecie, [&] { EXPECT_TRUE(dzien::nacisnij(wyceny, QStringLiteral("sbWycen"))); });
    kartoteki::sprawdzPrzebieg(okna, okna.okna().size(), 1);
}

QString okresy()
{
    return dzien::zBazy(QStringLiteral("SELECT COALESCE(LIST(DATA_OD || ' ' || DATA_DO || ' ' || ZAMKNIETA, ', '), "
                                       "'') FROM WYCENA_ROZCHODU"));
}

QString stanDokumentu(const QString &dew)
{
    return dzien::zBazy(
        QStringLiteral(
            "SELECT STATUS || ' ' || DATA_EWIDENCJI || ' ' || DATA_WYSTAWIENIA FROM DOKUMENTY_EWIDENCJA WHERE ID = ?"),
        {dew});
}

TEST(WycenaMiesiaca, ZamykaTylkoDniKtoreMinelyIPytaOZamkniecie)
{
    dzien::okno();
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    dzien::Kroki kto(true);
    kto.krok(dzien::administrator(), QStringLiteral("kartoteki"));
    const QDate dzis = QDate::currentDate();
    const QDate wczoraj = dzis.addDays(-1);
    const QString dostawca = kartoteki::kontrahent(QStringLiteral("MW-DOSTAWCA"), QStringLiteral("Dostawca wyceny"));
    const QString towar = kartoteki::towar(QStringLiteral("MW-TOWAR"), QStringLiteral("Towar wyceny"), 1);
    kto.krok(magazyn::magazynier(), QStringLiteral("wycena rozchodu"));
    const QString wstecz = kartoteki::przyjecie(
        dostawca, {{towar, 5, 10}}, QStringLiteral("magazyn_wycena_pz_wstecz"), nullptr, [&](QWidget *o) {
            const QDateTime dzienWczesniej(wczoraj, QTime());
            if (o->findChild<QWidget *>(QStringLiteral("dtData_Zatwierdzenia")))
                dzien::ustaw(o, {{QStringLiteral("dtData_Zatwierdzenia"), dzienWczesniej}});
            else
                dzien::ustaw(o, {{QStringLiteral("dtData_Wystawienia"), dzienWczesniej}});
        });
    EXPECT_EQ(komunikaty.texts(), QStringList{}) << "the receipt of yesterday";
    ASSERT_EQ(stanDokumentu(wstecz), QStringLiteral("2 ") + iso(wczoraj) + u' ' + iso(wczoraj));

    // The proposed period runs to its month's end: closed up to yesterday, after the question, which
    // names the days not over when the month goes on past yesterday.
    komunikaty.clear();
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    wycen(QStringLiteral("magazyn_wycena"));
    const auto data = [](const QDate &d) { return vyn::rtl::DateToStr(d); };
    const bool miesiacTrwa = wczoraj.day() < wczoraj.daysInMonth();
    EXPECT_EQ(
        komunikaty.texts(),
        QStringList{QStringLiteral("Wycena zamknie okres od dnia %1 do dnia %1: dokumentów magazynowych z datą z "
                                   "tego okresu nie będzie można już zatwierdzić ani przywrócić do bufora.%2 "
                                   "Czy kontynuować?")
                        .arg(data(wczoraj),
                             miesiacTrwa
                                 ? QStringLiteral(" Dni od %1 jeszcze nie minęły i pozostaną otwarte.").arg(data(dzis))
                                 : QString())});
    const QString zamkniety = iso(wczoraj) + u' ' + iso(wczoraj) + QStringLiteral(" 1");
    EXPECT_EQ(okresy(), zamkniety);

    // Today's receipt is approved as before the valuation.
    komunikaty.clear();
    const QString dzisiejsza =
        kartoteki::przyjecie(dostawca, {{towar, 1, 10}}, QStringLiteral("magazyn_wycena_pz_dzis"));
    EXPECT_EQ(komunikaty.texts(), QStringList{});
    EXPECT_EQ(stanDokumentu(dzisiejsza), QStringLiteral("2 ") + iso(dzis) + u' ' + iso(dzis));

    // The next period starts today: nothing of it is over, so nothing is valued or closed.
    komunikaty.clear();
    wycen(QStringLiteral("magazyn_wycena_dzis"));
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Nie można wycenić okresu od dnia %1: wycena zamyka wyceniony okres, a "
                                         "zamknąć można tylko dni, które już minęły.")
                              .arg(data(dzis))});
    EXPECT_EQ(okresy(), zamkniety);
}

}   // namespace
