// SPDX-License-Identifier: GPL-3.0-or-later
// The packaging records under the application's record operations: the user column that no form
// sends is filled with the logged-in user, and a scheme's code that another scheme has, or an empty
// one, is refused with the caption of the column.
#include "LogTestSupport.h"
#include "MessageRecorder.h"
#include "uAppLog.h"

using namespace logtest;

namespace {

class PackagingRecords : public LogTest
{};

QString newKey(const char *generator)
{
    return AppLog::GenId(QLatin1String(generator));
}

}   // namespace

TEST_F(PackagingRecords, TheUserColumnIsFilledByTheRecordOperations)
{
    const QString scheme = newKey("P_OSC_ID");
    const QString product = newKey("P_PRD_ID");
    exec(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, OPAKOWANIE) VALUES (%1, 'LOG-OPAKOWANIE', 1)").arg(product));
    struct Case
    {
        int mi;
        const char *table;
        QString key;
        TAppMapa values;
    };
    const Case cases[] = {
        {IDX("MI_OSC"), "OPAKOWANIA_SCHEMATY", scheme, {{QStringLiteral("KOD"), QStringLiteral("LOG-SCHEMAT")}}},
        {IDX("MI_OSP"),
         "OPAKOWANIA_SCHEMATY_POZYCJE",
         newKey("P_OSP_ID"),
         {{QStringLiteral("FK_OSC"), scheme},
          {QStringLiteral("FK_PRD"), product},
          {QStringLiteral("ILOSC"), QStringLiteral("4")},
          {QStringLiteral("KAUCJA"), QStringLiteral("0")},
          {QStringLiteral("ZWROT"), QStringLiteral("1")}}},
        {IDX("MI_OSCPRD"),
         "OSC_2_PRD",
         newKey("P_OSCPRD_ID"),
         {{QStringLiteral("FK_OSC"), scheme},
          {QStringLiteral("FK_PRD"), product},
          {QStringLiteral("DOMYSLNY"), QStringLiteral("1")}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.table);
        MessageRecorder messages{MessageRecorder::Expecting};
        TAppMapa values = c.values;
        QString column;
        EXPECT_EQ(AppLog::Dodaj(table(c.mi), c.key, column, &values, true), c.key.toInt());
        EXPECT_EQ(messages.texts(), QStringList());
        EXPECT_EQ(
            value(QStringLiteral("SELECT UZT_ID FROM %1 WHERE ID = %2").arg(QLatin1String(c.table), c.key)).toString(),
            UserId);
    }

    // A second scheme of that code, or one without a code, is refused before the database, naming
    // the column by its caption.
    struct Refusal
    {
        const char *kod;
        int code;
        const char *message;
    };
    const Refusal refusals[] = {
        {"LOG-SCHEMAT", -103, "Pole 'Kod' powinno mieć unikalną wartość!"},
        {"", -102, "Pole 'Kod' nie może być puste!"},
    };
    for (const Refusal &r : refusals) {
        TAppMapa again{{QStringLiteral("KOD"), QString::fromUtf8(r.kod)}};
        QString column;
        TvynTable *schemes = table(IDX("MI_OSC"));
        EXPECT_EQ(AppLog::Dodaj(schemes, newKey("P_OSC_ID"), column, &again, true), r.code);
        EXPECT_EQ(column, QStringLiteral("KOD"));
        EXPECT_EQ(TAppInterface::TekstBledu(r.code, schemes->getDescription(column)), QString::fromUtf8(r.message));
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OPAKOWANIA_SCHEMATY WHERE KOD IN ('LOG-SCHEMAT', '')")), 1);
}
