// SPDX-License-Identifier: GPL-3.0-or-later
// Sales invoices paid in cash as they are approved, into the day's report of the firm's cash
// register: the first payment is a receipt of the report; the second is refused by the database
// (the operations' key sequence left behind the table's rows, as a restore may leave it), and the
// invoice is still approved while the user is told in Polish that the payment was not taken.
#include "Dzien.h"
#include "DzienPola.h"

#include "FinanseDnia.h"
#include "HandelDnia.h"

#include "EditorTypes.h"
#include "MessageRecorder.h"
#include "db/SequenceBehindRows.h"

#include <gtest/gtest.h>

namespace {

const QString kKluczZajety = QStringLiteral("Rekord o takiej wartości pola „Identyfikator” już istnieje.");

TEST(WplataOdrzucona, ZatwierdzonaFakturaMowiZeWplatyNiePrzyjeto)
{
    dzien::okno();
    const finanse::Stol stol;
    const QString knt = finanse::kontrahent(QStringLiteral("WPO-NABYWCA"), QStringLiteral("Nabywca wpłat"));
    ASSERT_FALSE(knt.isEmpty());
    const QString towar = handel::towar(QStringLiteral("WPO-T"), QStringLiteral("Krzesło wpłat"), 2);
    const QString podstawowy = finanse::wiersz(QStringLiteral("SELECT ID FROM CENNIKI WHERE KOD = 'PODSTAWOWY'"));
    ASSERT_TRUE(handel::cena(towar, podstawowy, 100));
    ASSERT_FALSE(handel::przyjecie(knt, {{towar, 5, 60}}, QStringLiteral("wplata_pz")).isEmpty());
    const finanse::Rejestr kasa =
        finanse::kasa(QStringLiteral("WPO-KASA"), QStringLiteral("Kasa wpłat"), QStringLiteral("WPO"));
    ASSERT_FALSE(kasa.raport.isEmpty());

    // In the approval dialog: cash, into the register, 50,00 paid.
    const auto wplata = [&](QWidget *o) {
        ASSERT_TRUE(dzien::wybierzPozycje(o, "cbFk_Szp", QStringLiteral("1")));
        ASSERT_TRUE(dzien::wybierzPozycje(o, "cbFk_Rbn", kasa.id));
        auto *kwota = o->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("meZaliczka"));
        ASSERT_NE(kwota, nullptr);
        kwota->setValue(50.0);
        EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btZatwierdz")));
    };
    const auto zaplacono = [](const QString &fa) {
        return dzien::zBazy(QStringLiteral("SELECT LIST(FK_RKB || '|' || CAST(KWOTA AS NUMERIC(18,2))) FROM FINANSE "
                                           "WHERE FK_DEW_ = ?"),
                            {fa});
    };
    const auto status = [](const QString &fa) {
        return dzien::zBazy(QStringLiteral("SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = ?"), {fa});
    };

    // Step 1: the first invoice's payment is a receipt of the day's report.
    dzien::komunikaty().clear();
    const QString pierwsza = handel::faktura(knt, {{towar, 1, 100}}, QStringLiteral("wplata_fa1"), wplata);
    ASSERT_FALSE(pierwsza.isEmpty());
    EXPECT_EQ(status(pierwsza), QStringLiteral("2"));
    EXPECT_EQ(zaplacono(pierwsza), kasa.raport + QStringLiteral("|50.00"));
    EXPECT_EQ(dzien::komunikaty().texts(), QStringList());

    // Step 2: the database refuses the second payment; the invoice is approved and the user told.
    dzien::Log log;
    QString druga;
    {
        const vyn::test::SequenceBehindRows zaWierszami(QStringLiteral("G_FNN_ID"), QStringLiteral("FINANSE"),
                                                        QStringLiteral("ID"),
                                                        [](const QString &sql) { return QVariant(dzien::zBazy(sql)); });
        dzien::komunikaty().clear();
        druga = handel::faktura(knt, {{towar, 1, 100}}, QStringLiteral("wplata_fa2"), wplata);
    }
    ASSERT_FALSE(druga.isEmpty());
    EXPECT_EQ(status(druga), QStringLiteral("2"));
    EXPECT_EQ(zaplacono(druga), QString());
    EXPECT_EQ(dzien::komunikaty().texts(), QStringList{kKluczZajety});
    // The engine's refusal is in the log, not in the message.
    EXPECT_EQ(log.bledy().size(), 1) << qPrintable(log.bledy().join(u'\n'));
}

}   // namespace
