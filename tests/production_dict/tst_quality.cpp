// SPDX-License-Identifier: GPL-3.0-or-later
// Quality control on the real tables: the records in their slots with their captions, what the
// database keeps of its own (references of 0 as none, the control's document kind, defect lines going
// with their control) and what the views deliver over batches, controls and production items.
#include "ProdDictSupport.h"
#include "uAppInterface.h"
#include "uvynStoredProc.h"
#include "uvynTable.h"
#include "uvynView.h"

#include <gtest/gtest.h>

namespace {

using namespace vynSqlGlobal;

// Keeps no state between tests. What a test needs is built in its own DictionarySession, partly
// with the help of Batches below.
class Quality : public ::testing::Test
{
protected:
    // Called once for the suite, so the records behind AppIF are in place before the first lookup.
    static void SetUpTestSuite() { proddict::application(); }
};

TEST_F(Quality, IdentifiersHoldTheirRecordsAndCaptions)
{
    // "T" is an identifier with a table record, "V" one with a view record, and "TV" one with
    // both. A record registered under the wrong kind, or an extra one, changes the text and fails
    // here.
    const std::pair<const char *, const char *> kinds[] = {
        {"MI_PRTKJK", "V"}, {"MI_PRT_KONTROLA", "V"}, {"MI_WKNWKG", "V"}, {"MI_ZPRPZKJK", "V"},
        {"MI_WKN", "T"},    {"MI_WKG", "T"},          {"MI_KJK", "TV"},   {"MI_W2K", "TV"},
    };
    for (const auto &[id, kind] : kinds)
        EXPECT_EQ(sysdict::kindsUnder(id), QLatin1String(kind)) << id;
    // The identifier is not derived from the view's name, so the link between the two is checked
    // for itself.
    EXPECT_EQ(AppIF->Views.Val(IDX("MI_PRTKJK"))->getName(), QStringLiteral("V_PARTIE_KONTROLA_JAKOSCI"));
    EXPECT_EQ(AppIF->Views.Val(IDX("MI_WKNWKG"))->getName(), QStringLiteral("V_WYNIKI_KONTROLI_WKG"));

    // The result's number and its text are two columns under one caption, so a caption does not
    // identify a column of this view.
    TvynView *controls = AppIF->Views.Val(IDX("MI_KJK"));
    EXPECT_EQ(controls->getDescription(QStringLiteral("WYNIK")), QStringLiteral("Wynik"));
    EXPECT_EQ(controls->getDescription(QStringLiteral("WYNIK_TEXT")), QStringLiteral("Wynik"));
    // Gives the caption of one column in the table and in the view. For FK_WKN the view has no
    // caption and answers with the column name; for ILOSC the two captions differ.
    const struct
    {
        const char *column, *table, *view;
    } lines[] = {{"FK_WKN", "Wynik kontroli", "FK_WKN"}, {"ILOSC", "Ilość", "Ilość wadliwa"}};
    // The captions contain Polish letters that take several bytes in UTF-8, so they go through
    // fromUtf8; reading them as Latin-1 would give other characters. Column names are plain ASCII
    // and need no such care.
    for (const auto &l : lines) {
        EXPECT_EQ(AppIF->Tables.Val(IDX("MI_W2K"))->getDescription(QLatin1String(l.column)),
                  QString::fromUtf8(l.table));
        EXPECT_EQ(AppIF->Views.Val(IDX("MI_W2K"))->getDescription(QLatin1String(l.column)), QString::fromUtf8(l.view));
    }
    // This table has no captions of its own: every column's caption repeats its name.
    for (const vyn::dict::Column &c : sysdict::record("KONTROLA_JAKOSCI").columns)
        EXPECT_EQ(QString::fromUtf8(c.caption), QLatin1String(c.name));
    // Rows of the view are read and not entered, so no column may carry the flags that a form
    // would enforce.
    for (const vyn::dict::Column &c : sysdict::record("V_PARTIE_KONTROLA").columns)
        EXPECT_FALSE(c.required || c.unique) << c.name;

    // The count is asserted first, then one parameter of each direction is looked up by name.
    const TvynParamMap &check = AppIF->Procs.Val(IDX("SPI_P_KJK_SPRAWDZ"))->getParams();
    ASSERT_EQ(check.size(), 3u);
    EXPECT_EQ(check.at(QStringLiteral("PO_ILOSC_POZOSTALA")).Direction, dbpOutput);
    EXPECT_EQ(check.at(QStringLiteral("PI_KJK_ID")).Direction, dbpInput);
}

// A received batch of 10 of a new product (quality control required or not) on a receipt in warehouse 1.
struct Batches
{
    // Declared before receipt because the initialiser of receipt uses it. The session has to
    // outlive this object.
    DictionarySession &s;
    // One receipt serves all batches made through the same object, so they share its document and
    // its code.
    QString receipt = proddict::document(s, "PZ");

    // control is written both to the product and to the batch, so the two agree. code serves as
    // product code and as batch number, which is why an expected text further down shows KJK-ZAK
    // twice. Codes must therefore differ between calls.
    QString batch(const char *code, int control)
    {
        const QString product = sysdict::product(s, QLatin1String(code), QStringLiteral(", KONTROLA_JAKOSCI"),
                                                 u", " + QString::number(control));
        // The batch hangs on a line of the receipt. Through that line the view can reach the
        // document, its warehouse and the received quantity.
        const QString line =
            proddict::add(s, "G_DPZ_ID",
                          QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, "
                                         "ILOSC, ILOSC_JM, CENA_ZAKUPU) VALUES (%1, ")
                              + receipt + u',' + product + QStringLiteral(", 1, 'P', 10, 10, 4)"));
        return proddict::add(
            s, "G_PRT_ID",
            QStringLiteral("INSERT INTO PARTIE (ID, NUMER_PARTII, RD_FK_PRT_PRD, PRT_ILOSC, FK_PRT_DPZ, "
                           "KONTROLA_JAKOSCI) VALUES (%1, '")
                + QLatin1String(code) + QStringLiteral("', ") + product + QStringLiteral(", 10, ") + line + u','
                + QString::number(control) + u')');
    }

    // Adds a control with a fixed user. status 0 is a started control and 1 a finished one, as the
    // batch view reports them.
    QString control(const QString &batch, int status)
    {
        return proddict::add(
            s, "G_KJK_ID",
            QStringLiteral("INSERT INTO KONTROLA_JAKOSCI (ID, FK_UZT, FK_PRT, KJK_STATUS) VALUES (%1, 5, ") + batch
                + u',' + QString::number(status) + u')');
    }
};

TEST_F(Quality, TheDatabaseKeepsReferencesKindAndLinesOfAControl)
{
    DictionarySession s;
    Batches b{s};
    const QString batch = b.batch("KJK-REF", 1);
    // The stage is given as 0 and the item as -1, two ways of saying "none"; both have to be
    // stored as NULL. Document kind, NOWY and issue date are left out, so the database has to fill
    // them.
    const QString kjk =
        proddict::add(s, "G_KJK_ID",
                      QStringLiteral("INSERT INTO KONTROLA_JAKOSCI (ID, FK_UZT, FK_PRT, FK_EPR, FK_ZPRPZ) "
                                     "VALUES (%1, 5, ")
                          + batch + QStringLiteral(", 0, -1)"));
    // 'N' appears where the reference is NULL, so a stored 0 or -1 would show up as a number. The
    // inner join also needs FK_DKM to be filled: without a document kind there would be no row at
    // all.
    EXPECT_EQ(s.value(QStringLiteral(
                          "SELECT COALESCE(FK_EPR, 'N') || ':' || COALESCE(FK_ZPRPZ, 'N') || ':' || D.KOD || ':' || "
                          "K.NOWY || ':' || IIF(K.DATA_WYSTAWIENIA = CURRENT_DATE, 'dziś', '-') "
                          "FROM KONTROLA_JAKOSCI K JOIN DOKUMENTY D ON D.ID = K.FK_DKM WHERE K.ID = ")
                      + kjk),
              QStringLiteral("N:N:KJK:1:dziś"));
    // The same rule on UPDATE: a batch reference set to 0 becomes NULL. Afterwards the control
    // gets its batch back for the steps that follow.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE KONTROLA_JAKOSCI SET FK_PRT = 0 WHERE ID = ") + kjk));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM KONTROLA_JAKOSCI WHERE FK_PRT IS NULL AND ID = ") + kjk),
              QStringLiteral("1"));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE KONTROLA_JAKOSCI SET FK_PRT = %1 WHERE ID = %2").arg(batch, kjk)));

    // A result needs its group; lines go with their control, which leaves its batch unmarked.
    const QString group = proddict::add(
        s, "G_WKG_ID", QStringLiteral("INSERT INTO WYNIKI_KONTROLI_GRUPY (ID, KOD) VALUES (%1, 'GR-WAD')"));
    // This refusal is the expected outcome, so the recorded refusals are cleared straight after
    // and do not mix with later ones.
    EXPECT_FALSE(s.run(QStringLiteral("INSERT INTO WYNIKI_KONTROLI (KOD, FK_WKG) VALUES ('BEZ', 0)")));
    s.clearRefusals();
    const QString result = proddict::add(
        s, "G_WKN_ID",
        QStringLiteral("INSERT INTO WYNIKI_KONTROLI (ID, KOD, FK_WKG) VALUES (%1, 'RYSA', ") + group + u')');
    ASSERT_TRUE(
        s.run(QStringLiteral("INSERT INTO WKN_2_KJK (FK_WKN, FK_KJK, ILOSC) VALUES (%1, %2, 1.5)").arg(result, kjk)));
    // From here batch and control refer to each other, so the deletion below has to succeed
    // although the batch still points at the control.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE PARTIE SET FK_PRT_KJK = %1 WHERE ID = %2").arg(kjk, batch)));
    // A result that a defect line uses cannot be deleted. Contrast this with the control two
    // statements later, which can be deleted and takes the line with it.
    EXPECT_FALSE(s.run(QStringLiteral("DELETE FROM WYNIKI_KONTROLI WHERE ID = ") + result));
    s.clearRefusals();
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM KONTROLA_JAKOSCI WHERE ID = ") + kjk));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM WKN_2_KJK WHERE FK_KJK = ") + kjk), QStringLiteral("0"));
    // The batch itself survives and merely loses its reference: COALESCE turns the NULL into 0,
    // whereas a deleted batch would return no row.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COALESCE(FK_PRT_KJK, 0) FROM PARTIE WHERE ID = ") + batch),
              QStringLiteral("0"));
}

TEST_F(Quality, AGroupKeepsAControlProcedureOfTenThousandCharacters)
{
    DictionarySession s;
    // Multi-byte characters: 10000 of them are past any UTF8 VARCHAR of the row.
    const QString procedure = QString(9990, QChar(0x0142)) + QStringLiteral("0123456789");
    const QString group =
        proddict::add(s, "G_WKG_ID",
                      QStringLiteral("INSERT INTO WYNIKI_KONTROLI_GRUPY (ID, KOD, PROCEDURA) VALUES (%1, 'GR-PROC', '")
                          + procedure + QStringLiteral("')"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT PROCEDURA FROM WYNIKI_KONTROLI_GRUPY WHERE ID = ") + group), procedure);
    // CHAR_LENGTH counts characters and not bytes, hence 10000 and not 19990.
    EXPECT_EQ(s.value(QStringLiteral("SELECT CHAR_LENGTH(PROCEDURA) FROM WYNIKI_KONTROLI_GRUPY WHERE ID = ") + group),
              QStringLiteral("10000"));
}

TEST_F(Quality, BatchesShowTheStatusOfTheirControl)
{
    DictionarySession s;
    Batches b{s};
    const QString none = b.batch("KJK-ND", 0);
    const QString waiting = b.batch("KJK-OCZ", 1);
    const QString started = b.batch("KJK-ROZ", 1);
    const QString finished = b.batch("KJK-ZAK", 1);
    // The batch needs no control but is given a finished one. Its status still reads -2, while the
    // key of that control is shown beside it.
    b.control(none, 1);
    const QString open = b.control(started, 0);
    const QString done = b.control(finished, 1);
    // SKONTROLOWANO is -2 when no control is required, -1 when one is required but missing, 0 when
    // it is started and 1 when it is finished. Sorting by ID keeps the batches in the order in
    // which they were created.
    EXPECT_EQ(s.value(QStringLiteral(
                          "SELECT LIST(NUMER_PARTII || ':' || SKONTROLOWANO || ':' || COALESCE(KJK_ID, 0), ' ') FROM "
                          "(SELECT * FROM V_PARTIE_KONTROLA_JAKOSCI WHERE ID IN (%1, %2, %3, %4) ORDER BY ID)")
                          .arg(none, waiting, started, finished)),
              QStringLiteral("KJK-ND:-2:%1 KJK-OCZ:-1:0 KJK-ROZ:0:%2 KJK-ZAK:1:%3")
                  .arg(s.value(QStringLiteral("SELECT ID FROM KONTROLA_JAKOSCI WHERE FK_PRT = ") + none), open, done));

    // The stock-take's check: a started control of a batch that needs one, in the warehouse.
    EXPECT_EQ(s.value(QStringLiteral(
                  "SELECT LIST(ID) FROM V_PARTIE_KONTROLA_JAKOSCI WHERE FK_MGZ = 1 AND PRT_KONTROLA_JAKOSCI = 1 "
                  "AND SKONTROLOWANO = 0 AND NUMER_PARTII STARTING WITH 'KJK-'")),
              started);

    // The receipt, the product, the controller and the quantities of a batch; a reservation of it
    // counts as reserved.
    const QString controller =
        proddict::add(s, "G_UZT_ID", QStringLiteral("INSERT INTO UZYTKOWNICY (ID, KOD) VALUES (%1, 'KONTROLER')"));
    // The control was created with user 5; giving it a user with a known code lets UZT_KOD be
    // checked in the batch's row.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE KONTROLA_JAKOSCI SET FK_UZT = %1 WHERE ID = %2").arg(controller, open)));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE PARTIE SET PRT_ILOSC_MAX = 3 WHERE ID = ") + started));
    // The reservation of 2 is placed on the batch's own receipt line, read from the batch row
    // itself.
    ASSERT_TRUE(s.run(
        QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_DPZ, RZW_ILOSC, FK_RZW_PRT) SELECT NEXT VALUE FOR G_RZW_ID, "
                       "FK_PRT_DPZ, 2, ID "
                       "FROM PARTIE WHERE ID = ")
        + started));
    // Received 10, issued 3, reserved 2, remaining 7: the remainder is 10 - 3, and the reservation
    // is reported without being taken off.
    EXPECT_EQ(s.value(QStringLiteral(
                          "SELECT KOD || ':' || DKM_KIERUNEK || ':' || PRD_KOD || ':' || CAST(PRT_ILOSC_PRZYJETA AS "
                          "INTEGER) || ':' || CAST(PRT_ILOSC_WYDANA AS INTEGER) || ':' || CAST(PRT_ILOSC_ZAREZERWOWANA "
                          "AS INTEGER) || ':' || CAST(PRT_ILOSC_POZOZSTALO AS INTEGER) || ':' || UZT_KOD "
                          "FROM V_PARTIE_KONTROLA_JAKOSCI V WHERE ID = ")
                      + started),
              QStringLiteral("PD/%1:%2:KJK-ROZ:10:3:2:7:KONTROLER")
                  .arg(b.receipt, s.value(QStringLiteral("SELECT KIERUNEK FROM DOKUMENTY WHERE KOD = 'PZ'"))));

    // The defects found, as the analysis of defects reads them.
    const QString group =
        proddict::add(s, "G_WKG_ID", QStringLiteral("INSERT INTO WYNIKI_KONTROLI_GRUPY (ID, KOD) VALUES (%1, 'GR-A')"));
    const QString result = proddict::add(
        s, "G_WKN_ID",
        QStringLiteral("INSERT INTO WYNIKI_KONTROLI (ID, KOD, FK_WKG) VALUES (%1, 'PEKNIECIE', ") + group + u')');
    // A line is written while its control is started.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE KONTROLA_JAKOSCI SET KJK_STATUS = 0 WHERE ID = ") + done));
    ASSERT_TRUE(
        s.run(QStringLiteral("INSERT INTO WKN_2_KJK (FK_WKN, FK_KJK, ILOSC) VALUES (%1, %2, 2.5)").arg(result, done)));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE KONTROLA_JAKOSCI SET KJK_STATUS = 1 WHERE ID = ") + done));
    // The view yields one row for the defect line, with its quantity in four decimals, then batch
    // number, product code and the control's status.
    EXPECT_EQ(s.value(QStringLiteral(
                          "SELECT WKN_KOD || ':' || W2K_ILOSC || ':' || PRT_NUMER_PARTII || ':' || PRD_KOD || ':' || "
                          "KJK_STATUS FROM V_KJK_ANALIZA WHERE KJK_ID = ")
                      + done),
              QStringLiteral("PEKNIECIE:2.5000:KJK-ZAK:KJK-ZAK:1"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT KOD || '/' || WKG_KOD FROM V_WYNIKI_KONTROLI_WKG WHERE ID = ") + result),
              QStringLiteral("PEKNIECIE/GR-A"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT WKN_KOD FROM V_WKN_2_KJK WHERE FK_KJK = ") + done),
              QStringLiteral("PEKNIECIE"));
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}

TEST_F(Quality, ProductionItemsCountTheirControlsAndProgress)
{
    DictionarySession s;
    // Must outlive item, which is a reference to an entry of this map.
    auto keys = proddict::productionRows(s, QStringLiteral("ZP-KJK"));
    const QString &item = keys.at(QStringLiteral("@ZPRPZ"));
    // The customer order is linked because the query below joins DEW_KOD with ||: a NULL there
    // would wipe out the whole text.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET KONTROLA_JAKOSCI = 1, FK_ZPRPZ_RCP = %1, "
                                     "FK_ZPRPZ_DEW_ZAMOWIENIE = %2 WHERE ID = %3")
                          .arg(keys.at(QStringLiteral("@RCP")), keys.at(QStringLiteral("@ZO")), item)));
    // Kept as a variable because it is run twice, before and after the stages and controls are
    // added, so the two results can be compared figure by figure.
    const QString row =
        QStringLiteral("SELECT ZPR_KOD || ':' || POSTEP_PRODUKCJI || ':' || LICZBA_KONTROLI || ':' || "
                       "LICZBA_KONTROLI_NEGATYWNYCH || ':' || LICZBA_KONTROLI_POZYTYWNYCH || ':' || SKONTROLOWANO "
                       "|| ':' || DEW_KOD FROM V_ZPRPZ_KONTROLA_JAKOSCI WHERE ID = ")
        + item;
    // The item already has a stage, E-BAZA, which is not finished, so progress is 0, and no
    // control is counted yet.
    EXPECT_EQ(s.value(row), QStringLiteral("ZP-KJK:0.0000:0:0:0:0:PD/%1").arg(keys.at(QStringLiteral("@ZO"))));

    // Two stages, one of them finished; an open control, then a negative and a positive finished one.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO ETAPY_PRODUKCJI (FK_ZPRPZ, FK_OTC, KOD, ZAKONCZONY, ROZPOCZETY, "
                                     "ILOSC_ZAKONCZONA) SELECT ID, 1, 'E-2', 1, 1, ZPRPZ_ILOSC FROM "
                                     "ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = %1")
                          .arg(item)));
    // Each pair is KJK_STATUS and WYNIK, pasted together in place of the last two values.
    for (const char *values : {"0, 0", "1, 0", "1, 1"})
        ASSERT_TRUE(s.run(
            QStringLiteral("INSERT INTO KONTROLA_JAKOSCI (FK_UZT, FK_ZPRPZ, KJK_STATUS, WYNIK) VALUES (5, %1, %2)")
                .arg(item, QLatin1String(values))));
    // One finished stage of two gives 50.0000. All three controls count, but only the finished
    // ones are sorted by result: the open control also has WYNIK 0 and is still not counted as
    // negative, so there is 1 negative and 1 positive.
    EXPECT_EQ(s.value(row), QStringLiteral("ZP-KJK:50.0000:3:1:1:1:PD/%1").arg(keys.at(QStringLiteral("@ZO"))));
    // A control of a stage shows the stage, its item and the text of its result.
    const QString stageControl =
        proddict::add(s, "G_KJK_ID",
                      QStringLiteral("INSERT INTO KONTROLA_JAKOSCI (ID, FK_UZT, FK_EPR, WYNIK) VALUES (%1, 5, ")
                          + keys.at(QStringLiteral("@EPR")) + QStringLiteral(", 1)"));
    // The control names a stage and no item, so the item's key has to come through the stage.
    // WYNIK 1 is turned into the text Pozytywny.
    EXPECT_EQ(
        s.value(QStringLiteral(
                    "SELECT EPR_KOD || ':' || EPR_FK_ZPRPZ || ':' || WYNIK_TEXT FROM V_KONTROLA_JAKOSCI WHERE ID = ")
                + stageControl),
        QStringLiteral("E-BAZA:%1:Pozytywny").arg(item));
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}

}   // namespace
