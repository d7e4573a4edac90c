// SPDX-License-Identifier: GPL-3.0-or-later
// The product records under the application's rules: the generic add refuses reserved codes,
// the change history names columns by the table captions, and a procedure without a result
// code answers -1 to the procedure call.
#include "LogTestSupport.h"
#include "MessageRecorder.h"
#include "uAppLog.h"
#include "uLog.h"

#include <QRegularExpression>

using namespace logtest;

namespace {

// The logic of one product table: new keys from the table's generator.
class LogTabeli : public TLog
{
public:
    LogTabeli(int mi, QString generator) : TLog(mi), m_generator(std::move(generator)) { UstawPrawa(BezPrawa); }
    // Each call draws a fresh number, so a key that is asked for and not used leaves a gap.
    QString NewPKValue() override { return AppLog::GenId(m_generator); }

private:
    QString m_generator;
};

// Draws the key first and inserts with it, so the key can be returned without reading the row
// back. The code goes between quotes as it stands and must contain no apostrophe.
int newProduct(const QString &code)
{
    const int id = AppLog::GenId(QStringLiteral("P_PRD_ID")).toInt();
    exec(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD) VALUES (%1, '%2')").arg(id).arg(code));
    return id;
}

// Takes the entry with the highest ID, so it has to be called right after the save whose changes
// are wanted.
QString lastChanges()
{
    return value(QStringLiteral("SELECT FIRST 1 ZMIANY FROM HISTORIA ORDER BY ID DESC")).toString();
}

class ProductLogic : public LogTest
{};

TEST_F(ProductLogic, ReservedCodesAreRefusedBeforeTheTable)
{
    // A real product for the cases whose rows refer to one through FK_PRD.
    const QString product = QString::number(newProduct(QStringLiteral("LOG-PRD")));
    struct Case
    {
        int mi;
        const char *generator;
        TAppMapa values;
        const char *table;
    };
    const Case cases[] = {
        {IDX("MI_PRD"), "P_PRD_ID", {{QStringLiteral("KOD"), QStringLiteral("!!!!!_____P")}}, "PRODUKTY"},
        {IDX("MI_PMD"),
         "P_PMD_ID",
         {{QStringLiteral("KOD"), QStringLiteral("!!!!!_____M")},
          {QStringLiteral("SYMBOL"), QStringLiteral("S")},
          {QStringLiteral("FK_PRD"), product}},
         "PRODUKTY_MODULY"},
        {IDX("MI_PPC"),
         "P_PPC_ID",
         {{QStringLiteral("KOD"), QStringLiteral("!!!!!_____C")},
          {QStringLiteral("LP"), QStringLiteral("1")},
          {QStringLiteral("FK_PRD"), product}},
         "PRODUKTY_PACZKI"},
        {IDX("MI_DKM"),
         "P_DKM_ID",
         {{QStringLiteral("KOD"), QStringLiteral("!!!!!_____K")},
          {QStringLiteral("SYGNATURA"), QStringLiteral("K!")},
          {QStringLiteral("FK_DKM_DGR"), QStringLiteral("1")}},
         "DOKUMENTY"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.table);
        // A new recorder for each case, so the texts compared below come from this call alone.
        MessageRecorder messages{MessageRecorder::Expecting};
        // Dodaj gets a pointer to a map it may change, for example by filling in the user column,
        // while the cases are constant; hence the copy.
        TAppMapa values = c.values;
        QString column;
        // The reserved prefix gives 0, unlike the table checks, which answer with negative codes
        // such as -102 and -103.
        EXPECT_EQ(AppLog::Dodaj(table(c.mi), AppLog::GenId(QLatin1String(c.generator)), column, &values, true), 0);
        EXPECT_EQ(
            messages.texts(),
            QStringList{QStringLiteral("Wartość pola 'KOD' nie może rozpoczynać się od sekwencji '!!!!!_____'.")});
        // Searches for the five exclamation marks alone, which is wider than the refused sequence,
        // so a row stored with a shortened prefix would be found too.
        EXPECT_EQ(
            count(
                QStringLiteral("SELECT COUNT(*) FROM %1 WHERE KOD STARTING WITH '!!!!!'").arg(QLatin1String(c.table))),
            0);
    }
}

TEST_F(ProductLogic, HistoryNamesColumnsByTheTableCaptions)
{
    const QString product = QString::number(newProduct(QStringLiteral("LOG-HIST")));
    const QString group = AppLog::GenId(QStringLiteral("P_CGR_ID"));
    exec(QStringLiteral("INSERT INTO CECHY_GRUPY (ID, NAZWA) VALUES (%1, 'Rozmiar')").arg(group));
    exec(QStringLiteral("INSERT INTO JM (ID, KOD, SYMBOL) VALUES (%1, 'LOG-JM', 'lj')")
             .arg(AppLog::GenId(QStringLiteral("P_JM_ID"))));
    // The key drawn for the unit was not kept, so it is read back by the code just inserted.
    const QString unit = value(QStringLiteral("SELECT ID FROM JM WHERE KOD = 'LOG-JM'")).toString();

    struct Case
    {
        int mi;
        const char *generator;
        TAppMapa values;
        const char *caption;   // a column named by its caption in the history
    };
    // An entry in the history has the form name=value followed by a semicolon and a blank. WARTOSC
    // with the value XL appears as "Kod cechy=XL; ", while DOMYSLNA appears under its own column
    // name.
    const Case cases[] = {
        {IDX("MI_PMD"),
         "P_PMD_ID",
         {{QStringLiteral("FK_PRD"), product},
          {QStringLiteral("SYMBOL"), QStringLiteral("S-1")},
          {QStringLiteral("KOD"), QStringLiteral("M-1")}},
         "Symbol=S-1; "},
        {IDX("MI_CWR"),
         "P_CWR_ID",
         {{QStringLiteral("FK_CGR"), group}, {QStringLiteral("WARTOSC"), QStringLiteral("XL")}},
         "Kod cechy=XL; "},
        {IDX("MI_PRD2JM"),
         "P_PRD2JM_ID",
         {{QStringLiteral("FK_PRD"), product},
          {QStringLiteral("FK_JM"), unit},
          {QStringLiteral("BAZOWA"), QStringLiteral("1")},
          {QStringLiteral("PODZIELNA"), QStringLiteral("0")},
          {QStringLiteral("PRZELICZNIK_LICZNIK"), QStringLiteral("1")},
          {QStringLiteral("PRZELICZNIK_MIANOWNIK"), QStringLiteral("1")},
          {QStringLiteral("ULAMEK_DZIESIETNY"), QStringLiteral("0")},
          {QStringLiteral("DOMYSLNA"), QStringLiteral("1")},
          {QStringLiteral("DOMYSLNA_ROZCHOD"), QStringLiteral("0")},
          {QStringLiteral("PRZYCHODOWA"), QStringLiteral("1")},
          {QStringLiteral("ROZCHODOWA"), QStringLiteral("1")}},
         "DOMYSLNA=1; "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption);
        MessageRecorder messages{MessageRecorder::Expecting};
        LogTabeli log(c.mi, QLatin1String(c.generator));
        QString field;
        TAppMapa values = c.values;
        // Fatal, because after a failed save the newest history entry would belong to an earlier
        // record and the next check would read the wrong text.
        ASSERT_GT(log.Zapisz(false, QStringLiteral("0"), field, &values, true, true), 0) << field.toStdString();
        // Looks for one fragment, since the entry may list the other columns of the record as
        // well.
        EXPECT_TRUE(lastChanges().contains(QString::fromUtf8(c.caption))) << lastChanges().toStdString();
        EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
    }
}

TEST_F(ProductLogic, SerialNumberProcedureHasNoResultCode)
{
    MessageRecorder messages{MessageRecorder::Expecting};
    // The three # signs stand for a number padded to three digits, so the format N-### with the
    // number 5 gives N-005.
    TAppMapa in{{QStringLiteral("PI_NSR_FORMAT"), QStringLiteral("N-###")},
                {QStringLiteral("PI_NSR_FORMULA_NUMER"), QStringLiteral("5")},
                {QStringLiteral("PI_TABELA"), QString()},
                {QStringLiteral("PI_ID"), QStringLiteral("0")}};
    TAppMapa out;
    // Here -1 does not mean that the call failed: the output value is filled in and no message is
    // shown.
    EXPECT_EQ(AppLog::SPExecute(IDX("SPI_P_PRD_NUMER_SERYJNY"), &in, &out), -1);
    EXPECT_EQ(out[QStringLiteral("PO_NUMER_SERYJNY")], QStringLiteral("N-005"));
    EXPECT_EQ(messages.count(), 0);
}

}   // namespace
