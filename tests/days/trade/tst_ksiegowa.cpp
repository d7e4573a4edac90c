// SPDX-License-Identifier: GPL-3.0-or-later
// The accountant's day without workarounds: a sales invoice to a buyer who pays within 14 days,
// approved with that term kept and no payment taken at once, the transfer offered beside cash from
// the first start. Run as the administrator, and with each step its role's.
#include "FinanseDnia.h"

#include "DzienPola.h"
#include "HandelDnia.h"
#include "RoleHandlu.h"

#include "EditorTypes.h"
#include "MessageRecorder.h"
#include "uxfmListaBazowa.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

using finanse::dzis;

class Ksiegowa : public dzien::Wykonania
{};

// What the approval dialog proposed, as its fields show it.
struct Propozycja
{
    QStringList sposoby;
    QDate termin;
    QString dni;
    double wplata = -1;
};

TEST_P(Ksiegowa, FakturaZatwierdzonaZTerminemKontrahenta)
{
    const dzien::Wykonanie &w = GetParam();
    const finanse::Stol stol;
    MessageRecorder komunikaty;
    dzien::Log log;
    dzien::Kroki kto(w.role);
    kto.krok(handel::sprzedawca(), QStringLiteral("nabywca z terminem"));
    const QString knt =
        finanse::kontrahent(w.kod(QStringLiteral("KS-NABYWCA")), QStringLiteral("Nabywca z terminem sp. j."));
    ASSERT_FALSE(knt.isEmpty());
    // The buyer's agreed 14 days; his payment method left to the program's default.
    ASSERT_TRUE(dzien::wykonaj(QStringLiteral("UPDATE KONTRAHENCI SET TERMIN_ZAPLATY = 14 WHERE ID = ?"), {knt}));
    const QString towar = handel::towar(w.kod(QStringLiteral("KS-SZAFA")), QStringLiteral("Szafa dębowa"), 1);
    const QString podstawowy = finanse::wiersz(QStringLiteral("SELECT ID FROM CENNIKI WHERE KOD = 'PODSTAWOWY'"));
    ASSERT_TRUE(handel::cena(towar, podstawowy, 1000));
    ASSERT_FALSE(handel::przyjecie(knt, {{towar, 1, 600}}, QStringLiteral("ksiegowa_pz")).isEmpty());

    // The invoice approved as the dialog proposes it.
    kto.krok(handel::sprzedawca(), QStringLiteral("faktura z terminem"));
    Propozycja p;
    const QString fa =
        handel::faktura(knt, {{towar, 1, 1000}}, QStringLiteral("ksiegowa_faktura"), [&](QWidget *o) {
            p.sposoby = dzien::pozycje(o, "cbFk_Szp");
            p.termin = o->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("dtTermin_Zaplaty"))->value().toDate();
            p.dni = o->findChild<QLabel *>(QStringLiteral("lclTermin_Zaplaty"))->text();
            p.wplata = o->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("meZaliczka"))->value().toDouble();
            dzien::zdjecie(o, QStringLiteral("ksiegowa_zatwierdzenie"));
            EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btZatwierdz")));
        });
    ASSERT_FALSE(fa.isEmpty());
    EXPECT_TRUE(p.sposoby.contains(QStringLiteral("GOTÓWKA")) && p.sposoby.contains(QStringLiteral("PRZELEW")))
        << qPrintable(p.sposoby.join(u'|'));
    const QDate wystawienia =
        QDate::fromString(finanse::wiersz(QStringLiteral("SELECT DATA_WYSTAWIENIA FROM DOKUMENTY_EWIDENCJA WHERE "
                                                         "ID = ?"),
                                          {fa}),
                          Qt::ISODate);
    ASSERT_TRUE(wystawienia.isValid());
    EXPECT_EQ(p.termin, wystawienia.addDays(14)) << "the dialog's due date";
    EXPECT_EQ(p.dni, QStringLiteral("(14 dni)"));
    EXPECT_DOUBLE_EQ(p.wplata, 0.0) << "a payment due in 14 days is not taken at once";
    EXPECT_EQ(finanse::wiersz(QStringLiteral("SELECT E.STATUS || ' | ' || E.TERMIN_ZAPLATY || ' | ' || "
                                             "CAST(E.ZALICZKA AS NUMERIC(18,2)) || ' | ' || R.DEW_TERMIN_ZAPLATY FROM "
                                             "DOKUMENTY_EWIDENCJA E JOIN ROZRACHUNKI R ON R.FK_DEW_ = E.ID WHERE "
                                             "E.ID = ?"),
                              {fa}),
              QStringLiteral("2 | %1 | 0.00 | %1").arg(wystawienia.addDays(14).toString(Qt::ISODate)));
    // The transfer of the first start: 14 days.
    EXPECT_EQ(finanse::wiersz(QStringLiteral("SELECT NAZWA || ' | ' || TERMIN_ZAPLATY FROM SPOSOB_ZAPLATY WHERE "
                                             "KOD = 'PRZELEW'")),
              QStringLiteral("Przelew | 14"));
    EXPECT_EQ(log.bledy(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Jako, Ksiegowa, dzien::wykonania(), dzien::nazwaWykonania);

}   // namespace
