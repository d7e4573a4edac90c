// SPDX-License-Identifier: GPL-3.0-or-later
// E-mail messages: the first insert of a message (unsent, dated at the insert), the message list's
// date and time of day and owner, and recipients removed with their message.

#include "CrmDbSupport.h"

using namespace sysdict;

TEST(Emails, ANewMessageIsUnsentAndDatedAtItsInsert)
{
    DictionarySession s;
    const QString owner = s.addUser(QStringLiteral("eml-wlasciciel"), {{"NAZWA", "Jan Wysyłający"}});
    const QString knt = crmdb::contractor(s, QStringLiteral("EML-KNT"));
    TvynRecord message{{"ID", key(s, "G_EML_ID")},
                       {"FK_UZT", owner},
                       {"UZT_ID", owner},
                       {"TEMAT", "Oferta"},
                       {"TRESC", "Dzień dobry"},
                       {"NAZWA_NADAWCY", "Jan Wysyłający"},
                       {"ADRES_NADAWCY", "jan@example.com"},
                       {"FK_KNT", knt}};
    QString field;
    ASSERT_GT(insert(s, "EMAILE", message, &field), 0) << field.toStdString() << s.lastRefusal().toStdString();
    const QString id = message[QStringLiteral("ID")];
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT STATUS || '|' || NOWY || '|' || "
                               "IIF(DATA BETWEEN DATEADD(-1 MINUTE TO CURRENT_TIMESTAMP) AND CURRENT_TIMESTAMP, 1, 0) "
                               "FROM EMAILE WHERE ID = ")
                + id),
        QStringLiteral("0|0|1"));

    // The list shows the day and the time of day apart, and the owner.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE EMAILE SET DATA = '2024-05-02 14:30:00' WHERE ID = ") + id));
    EXPECT_EQ(s.value(QStringLiteral("SELECT DATA || '|' || GODZINA || '|' || KOD_UZT || '|' || NAZWA_UZT || '|' || "
                                     "STATUS || '|' || TEMAT FROM V_EMAILE WHERE ID = ")
                      + id),
              QStringLiteral("2024-05-02|14:30:00.0000|eml-wlasciciel|Jan Wysyłający|0|Oferta"));

    // Recipients go with their message; the message stays without its contractor.
    for (const char *address : {"a@example.com", "b@example.com"})
        ASSERT_TRUE(
            s.run(QStringLiteral("INSERT INTO EMAIL_ODBIORCY (ID, ADRES_ODBIORCY, FK_EML) VALUES (%1, '%2', %3)")
                      .arg(key(s, "G_EOD_ID"), QLatin1String(address), id)));
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM KONTRAHENCI WHERE ID = ") + knt)) << s.lastRefusal().toStdString();
    EXPECT_EQ(s.value(QStringLiteral("SELECT COALESCE(FK_KNT, 0) FROM EMAILE WHERE ID = ") + id), QStringLiteral("0"));
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM EMAILE WHERE ID = ") + id));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM EMAIL_ODBIORCY WHERE FK_EML = ") + id), QStringLiteral("0"));
}
