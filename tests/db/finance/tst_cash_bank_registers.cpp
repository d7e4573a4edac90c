// SPDX-License-Identifier: GPL-3.0-or-later
// The cash registers, their cash and bank reports and the payment-method view: writes through the
// table records with the table layer's checks on, the keys and checks of the database, and what
// the view shows of a method's register, on the database the program creates.

#include "RecordTestSupport.h"

using namespace sysdict;

namespace {

// A register of the firm written directly; its key.
QString cashRegister(DictionarySession &s, const char *code, int kind)
{
    const QString id = key(s, "G_RBN_ID");
    EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO RACHUNKI_BANKOWE (ID, KOD, NAZWA, RODZAJ, FK_KNT) "
                                     "VALUES (%1, '%2', 'Rejestr %2', %3, 2)")
                          .arg(id, QLatin1String(code))
                          .arg(kind)));
    return id;
}

}   // namespace

// An edit form's save passes neither SYSTEMOWY nor SALDO_BZ (derived, with the turnovers): the database supplies them; an empty
// account number and a report's repeated number (in another case) are refused by name.
TEST(CashBankWrites, RequiredAndUniqueChecksOfTheTableRecords)
{
    DictionarySession s;
    const QString kasa = cashRegister(s, "KASA_T", 0);
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO RAPORTY_KB (ID, FK_RBN, KOD, DATA_WYSTAWIENIA, DATA_ZAMKNIECIA) "
                                     "VALUES (NEXT VALUE FOR G_RKB_ID, %1, 'RK/1/T', '2025-03-01', '2025-03-01')")
                          .arg(kasa)));
    const TvynRecord account = {
        {"REJESTR", "1"},    {"FK_BNK", "0"},         {"FK_KNT", "2"},   {"FK_DKM", "0"},
        {"FK_WLT", "1"},     {"RODZAJ", "1"},         {"KOD", "BANK_T"}, {"NR_RACHUNKU", "11 2222"},
        {"SALDO_BO", "0"},   {"OKRES_RAPORTOW", "2"}, {"UZT_ID", "0"},   {"WYDRUK", "0"},
        {"NIEAKTYWNY", "0"}, {"DOMYSLNY", "0"}};
    TvynRecord noNumber = account;
    noNumber[QStringLiteral("NR_RACHUNKU")] = QString();
    const TvynRecord report = {{"FK_RBN", kasa},
                               {"FK_DKM", "0"},
                               {"NUMER", "2"},
                               {"KOD", "rk/1/t"},
                               {"SALDO_BO", "0"},
                               {"DATA_WYSTAWIENIA", "2025-03-02"},
                               {"DATA_ZAMKNIECIA", "2025-03-02"},
                               {"STATUS", "0"},
                               {"UZT_ID", "0"}};
    TvynRecord nextReport = report;
    nextReport[QStringLiteral("KOD")] = QStringLiteral("RK/2/T");
    struct Case
    {
        const char *name;
        const char *table;
        const char *generator;
        TvynRecord values;
        int expected;        // 1: accepted
        const char *field;   // the refused column
    };
    const Case cases[] = {
        {"bank account from the form", "RACHUNKI_BANKOWE", "G_RBN_ID", account, 1, ""},
        {"bank account without a number", "RACHUNKI_BANKOWE", "G_RBN_ID", noNumber, -102, "NR_RACHUNKU"},
        {"report with another's number in lower case", "RAPORTY_KB", "G_RKB_ID", report, -103, "KOD"},
        {"report with a number of its own", "RAPORTY_KB", "G_RKB_ID", nextReport, 1, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TvynRecord values = c.values;
        values[QStringLiteral("ID")] = key(s, c.generator);
        expectInsert(s, c.table, values, c.expected, c.field);
    }
    EXPECT_EQ(s.value(QStringLiteral("SELECT SYSTEMOWY || '|' || SALDO_BZ FROM RACHUNKI_BANKOWE WHERE KOD = 'BANK_T'")),
              QStringLiteral("0|0.0000"));
}

// What the database itself refuses: a report of no register, a period that ends before it begins,
// unknown values of the kinds, and the deletion of a register that a payment method names.
TEST(CashBankWrites, KeysAndChecksOfTheDatabase)
{
    DictionarySession s;
    const QString bank = cashRegister(s, "BANK_K", 1);
    const QString reportOf = QStringLiteral("INSERT INTO RAPORTY_KB (ID, FK_RBN, KOD, DATA_WYSTAWIENIA, "
                                            "DATA_ZAMKNIECIA, STATUS) VALUES (NEXT VALUE FOR G_RKB_ID, %1, '%2', "
                                            "'%3', '%4', %5)");
    struct Case
    {
        const char *name;
        QString sql;
        bool accepted;
    };
    const Case cases[] = {
        {"report of a day", reportOf.arg(bank, u"RB/K/1", u"2025-03-01", u"2025-03-01", u"0"), true},
        {"report of no register", reportOf.arg(u"999999", u"RB/K/2", u"2025-03-02", u"2025-03-02", u"0"), false},
        {"period ending before it begins", reportOf.arg(bank, u"RB/K/3", u"2025-03-05", u"2025-03-04", u"0"), false},
        {"status other than open or closed", reportOf.arg(bank, u"RB/K/4", u"2025-03-06", u"2025-03-06", u"2"), false},
        {"register of a third kind",
         QStringLiteral("INSERT INTO RACHUNKI_BANKOWE (ID, KOD, RODZAJ) VALUES (NEXT VALUE FOR G_RBN_ID, 'X', 2)"),
         false},
        {"register in no currency",
         QStringLiteral("INSERT INTO RACHUNKI_BANKOWE (ID, KOD, FK_WLT) VALUES (NEXT VALUE FOR G_RBN_ID, 'X', 999999)"),
         false},
        {"method naming no register",
         QStringLiteral("INSERT INTO SPOSOB_ZAPLATY (ID, KOD, NAZWA, FK_RBN) VALUES (NEXT VALUE FOR G_SZP_ID, 'X', "
                        "'X', 999999)"),
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(s.run(c.sql), c.accepted);
    }

    const QString method = key(s, "G_SZP_ID");
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO SPOSOB_ZAPLATY (ID, KOD, NAZWA, FK_RBN, ZMIANA_RBN) "
                                     "VALUES (%1, 'PRZELEW_K', 'Przelew', %2, 1)")
                          .arg(method, bank)));
    const QString other = cashRegister(s, "KASA_K", 0);
    EXPECT_TRUE(s.run(QStringLiteral("DELETE FROM RAPORTY_KB WHERE FK_RBN = %1").arg(bank)));
    EXPECT_FALSE(s.run(QStringLiteral("DELETE FROM RACHUNKI_BANKOWE WHERE ID = %1").arg(bank))) << "a method names it";
    EXPECT_TRUE(s.run(QStringLiteral("DELETE FROM RACHUNKI_BANKOWE WHERE ID = %1").arg(other)));
}

// The view: the method's register with its code, name and kind, empty columns without one.
TEST(CashBankViews, APaymentMethodWithItsRegister)
{
    DictionarySession s;
    const QString bank = cashRegister(s, "BANK_V", 1);
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO SPOSOB_ZAPLATY (ID, KOD, NAZWA, TERMIN_ZAPLATY, KOLEJNOSC, FK_RBN, "
                                     "ZMIANA_RBN) VALUES (NEXT VALUE FOR G_SZP_ID, 'PRZELEW_V', 'Przelew', 14, 7, %1, "
                                     "1)")
                          .arg(bank)));
    const QString row = QStringLiteral("SELECT KOD || '|' || NAZWA || '|' || TERMIN_ZAPLATY || '|' || KOLEJNOSC || '|' "
                                       "|| ZMIANA_RBN || '|' || COALESCE(RBN_KOD, '-') || '|' || "
                                       "COALESCE(RBN_NAZWA, '-') || '|' || COALESCE(RBN_RODZAJ, '-') "
                                       "FROM V_SPOSOB_ZAPLATY WHERE KOD = '%1'");
    EXPECT_EQ(s.value(row.arg(u"PRZELEW_V")), QStringLiteral("PRZELEW_V|Przelew|14|7|1|BANK_V|Rejestr BANK_V|1"));
    EXPECT_EQ(s.value(row.arg(u"GOTÓWKA")), QStringLiteral("GOTÓWKA|Gotówka|0|1|1|-|-|-"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_SPOSOB_ZAPLATY")),
              s.value(QStringLiteral("SELECT COUNT(*) FROM SPOSOB_ZAPLATY")));
}
