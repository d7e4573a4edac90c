// SPDX-License-Identifier: GPL-3.0-or-later
// The operations' and activities' logic on the test database: an operation's validation in its
// order (in use by stages of technologies or of production orders, a type for an insert), the
// table's uniqueness of its code, the picker's code check; activities saved with or without an
// operation and sharing codes, read back through a second connection.

#include "RteTestSupport.h"
#include "uLogCzn.h"
#include "uLogOtc.h"

using namespace rte_test;

namespace {

// Three operations set up the cases: one free, one used by a technology stage, one used by a
// production-order stage. The table calls SprawdzPoprawnosc directly and writes nothing; the
// deletes come last because the free operation still has to exist for the edit case.
TEST_F(Rte, WalidacjaOperacjiWKolejnosci)
{
    auto &log = logika<LogOtc>("MI_OTC");
    const QString wolna = operacja(QStringLiteral("OP-WOLNA"));
    const QString wTechnologii = operacja(QStringLiteral("OP-TPR"));
    etap(technologia(QStringLiteral("OP-TPR-T")), QStringLiteral("E1"), wTechnologii);
    const QString wZleceniu = operacja(QStringLiteral("OP-ZPR"));
    // Only a production stage points at this operation, so refusing its delete shows that the
    // check looks beyond the stages of technologies.
    etapProdukcji(QStringLiteral("OP-ZPR-Z"), wZleceniu);
    const QString uzywana =
        QStringLiteral("Nie można usunąć operacji technologicznej, ponieważ istnieją etapy produkcji wskazujące na "
                       "wybraną operację.");
    const QString bezTypu = QStringLiteral("Nie wybrano typu gniazda produkcyjnego.");

    struct Przypadek
    {
        const char *nazwa;
        QString pk;
        TAppMapa wartosci;
        // Both false means an insert.
        bool edycja, usuwanie;
        // 1 lets the record through, -201 refuses an operation in use, -202 refuses an insert
        // without a type.
        int wynik;
        QString tekst;
    };
    // The delete cases carry no values, so their answer has to come from the key alone. For an
    // insert a missing FK_TGN, "0" and the non-numeric "a" all count as no type and give -202,
    // while the edit without FK_TGN passes with 1.
    const Przypadek przypadki[] = {
        {"usunięcie używanej w technologii", wTechnologii, {}, false, true, -201, uzywana},
        {"usunięcie używanej tylko w zleceniu", wZleceniu, {}, false, true, -201, uzywana},
        {"usunięcie wolnej", wolna, {}, false, true, 1, QString()},
        {"nowa bez typu",
         QStringLiteral("0"),
         {{QStringLiteral("KOD"), QStringLiteral("X")}},
         false,
         false,
         -202,
         bezTypu},
        {"nowa z typem 0",
         QStringLiteral("0"),
         {{QStringLiteral("FK_TGN"), QStringLiteral("0")}},
         false,
         false,
         -202,
         bezTypu},
        {"nowa z typem nieliczbowym",
         QStringLiteral("0"),
         {{QStringLiteral("FK_TGN"), QStringLiteral("a")}},
         false,
         false,
         -202,
         bezTypu},
        {"nowa z typem",
         QStringLiteral("0"),
         {{QStringLiteral("FK_TGN"), QStringLiteral("1")}},
         false,
         false,
         1,
         QString()},
        {"edycja bez typu", wolna, {{QStringLiteral("KOD"), QStringLiteral("OP-WOLNA")}}, true, false, 1, QString()},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // Without this a passing case, which expects an empty text, would read the refusal left by
        // the case before it.
        komunikaty.clear();
        // The logic takes a pointer to a map it may change and the table is const, so each case
        // hands over its own copy.
        TAppMapa w = p.wartosci;
        QString pole;
        EXPECT_EQ(log.SprawdzPoprawnosc(p.pk, &w, pole, p.edycja, p.usuwanie), p.wynik);
        EXPECT_EQ(komunikaty.lastText(), p.tekst);
    }

    // Through the list's delete: the row stays.
    TAppMapa params{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}};
    komunikaty.expect(uzywana);
    EXPECT_EQ(log.UsunRekord(wZleceniu, &params), -201);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM OPERACJA_TECHNOLOGICZNA WHERE ID = ") + wZleceniu), 1);
    EXPECT_EQ(log.UsunRekord(wolna, &params), 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM OPERACJA_TECHNOLOGICZNA WHERE ID = ") + wolna), 0);
}

TEST_F(Rte, ZapisOperacjiKodUnikalnyWTabeli)
{
    auto &log = logika<LogOtc>("MI_OTC");
    TAppMapa w{{QStringLiteral("KOD"), QStringLiteral("OP-ZAPIS")},
               {QStringLiteral("NAZWA"), QStringLiteral("Toczenie")},
               {QStringLiteral("TYP"), QStringLiteral("1")},
               {QStringLiteral("FK_TGN"), QStringLiteral("1")},
               {QStringLiteral("AKTUALIZACJA_NORM"), QStringLiteral("0")},
               {QStringLiteral("WSP_AKTUALIZACJI_NORM"), QStringLiteral("1.5")}};
    QString pole;
    // Zapisz gets a copy so that w stays as written for the second save below.
    TAppMapa nowa = w;
    const int id = log.Zapisz(false, QStringLiteral("0"), pole, &nowa, true, true);
    ASSERT_GT(id, 0);
    // The factor sent as "1.5" comes back as 1.5000, with the four decimals of its column.
    EXPECT_EQ(tekst(QStringLiteral("SELECT KOD || ':' || NAZWA || ':' || TYP || ':' || WSP_AKTUALIZACJI_NORM FROM "
                                   "OPERACJA_TECHNOLOGICZNA WHERE ID = %1")
                        .arg(id)),
              QStringLiteral("OP-ZAPIS:Toczenie:1:1.5000"));

    // A second one of the same code: the table's unique check names the code.
    TAppMapa druga = w;
    // Emptied so that the field name checked below can only come from the second save.
    pole.clear();
    EXPECT_EQ(log.Zapisz(false, QStringLiteral("0"), pole, &druga, true, true), -103);
    EXPECT_EQ(pole, QStringLiteral("KOD"));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM OPERACJA_TECHNOLOGICZNA WHERE KOD = 'OP-ZAPIS'")), 1);

    // The picker's check: the number of operations of the code, nothing in the results.
    for (const auto &[kod, ile] : {std::pair{"OP-ZAPIS", 1}, std::pair{"OP-NIKT", 0}, std::pair{"", 0}}) {
        // The count is the return value itself: 1 for the saved code, 0 for an unknown code and 0
        // for an empty one.
        TAppMapa params{{QStringLiteral("KOD"), QLatin1String(kod)}}, wynik;
        EXPECT_EQ(TLog::OperacjaObiektu(IDX("MI_OTC"), LogOtc::sSprawdzUnikalnosc, &params, nullptr, 0, &wynik), ile)
            << kod;
        EXPECT_TRUE(wynik.empty());
    }
}

TEST_F(Rte, CzynnosciZOperacjaLubBezIWspolnyKod)
{
    auto &log = logika<LogCzn>("MI_CZN");
    const QString otc = operacja(QStringLiteral("CZN-OTC"));
    struct Przypadek
    {
        const char *nazwa;
        QString operacja;
        // "OTC" is a marker for the id of the operation made above, which is known only at run
        // time; "NULL" is compared literally.
        const char *zapisana;
    };
    // The third case repeats the first, so the code is shared both between activities with and
    // without an operation and between two without one.
    const Przypadek przypadki[] = {
        {"bez operacji", QStringLiteral("_@NULL"), "NULL"},
        {"z operacją", otc, "OTC"},
        {"ten sam kod bez operacji", QStringLiteral("_@NULL"), "NULL"},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // "_@NULL" in FK_CZN_OTC has to reach the table as a database NULL, which the query below
        // turns into the text 'NULL'.
        TAppMapa w{{QStringLiteral("KOD"), QStringLiteral("CZN-WSPOLNY")},
                   {QStringLiteral("OPIS"), QStringLiteral("Szlifowanie")},
                   {QStringLiteral("FK_CZN_OTC"), p.operacja}};
        QString pole;
        const int id = log.Zapisz(false, QStringLiteral("0"), pole, &w, true, true);
        ASSERT_GT(id, 0) << pole.toStdString();
        // The key is cast to text so that COALESCE can return either it or the word 'NULL' from
        // one column.
        EXPECT_EQ(tekst(QStringLiteral("SELECT COALESCE(CAST(FK_CZN_OTC AS VARCHAR(12)), 'NULL') FROM CZYNNOSCI WHERE "
                                       "ID = %1")
                            .arg(id)),
                  QLatin1String(p.zapisana) == QLatin1String("OTC") ? otc : QLatin1String(p.zapisana));
    }
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM CZYNNOSCI WHERE KOD = 'CZN-WSPOLNY'")), 3);
    // Its key comes from the activities' generator.
    const int przed = liczba(QStringLiteral("SELECT GEN_ID(G_CZN_ID, 0) FROM RDB$DATABASE"));
    // GEN_ID with a step of 0 reads the generator without moving it, so the next key is exactly
    // one higher, provided nothing draws a key between the two lines.
    EXPECT_EQ(log.NewPKValue().toInt(), przed + 1);
}

}   // namespace
