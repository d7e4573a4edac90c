// SPDX-License-Identifier: GPL-3.0-or-later
// The rich-text editor frame over the letter variables of the database: filling a letter and the
// variable button's letter road (the edit form of a new variable faked by a logic object).

#include "ViewsTestSupport.h"

#include "CommonDbSupport.h"
#include "uLog.h"

#include <QTableWidget>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// The letter-variable logic object as the CRM module offers it: its edit form adds one row.
class FakeLetterVariables : public TLog
{
public:
    FakeLetterVariables() : TLog(views_test::id("MI_PZM")) {}

    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override
    {
        ++calls;
        lastParams = *params;
        lastValues = *wartosci;
        lastOwner = owner;
        if (answer <= 0)
            return answer;
        AppDM->DbT->ModSql(
            QStringLiteral("INSERT INTO PISMA_ZMIENNE (ID, NAZWA, WARTOSC, FK_PZM_PSM) VALUES (%1, '%2', '', %3)")
                .arg(answer)
                .arg(name)
                .arg(wartosci->at(QStringLiteral("FK_PZM_PSM"))));
        return answer;
    }

    int calls = 0;
    int answer = 0;
    QString name;
    TAppMapa lastParams;
    TAppMapa lastValues;
    QWidget *lastOwner = nullptr;
};

class RtfEditorDbTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        views_test::prepare();
        appDM();
        using namespace vynSqlGlobal;
        const int n = views_test::id("MI_PZM");
        if (!AppIF->Tables.Val(n))
            AppIF->Tables.InsOvr(
                n,
                new TvynTable(
                    QStringLiteral("PISMA_ZMIENNE"),
                    common_db::fields(
                        {{"ID", dbfInteger}, {"NAZWA", dbfText}, {"WARTOSC", dbfText}, {"FK_PZM_PSM", dbfInteger}}),
                    QStringLiteral("ID"), AppDM->DbE, AppDM->DbT));
    }

    void SetUp() override
    {
        AppDM->DbT->ModSql(QStringLiteral("DELETE FROM PISMA_ZMIENNE"));
        // The variables' letters.
        for (const char *letter : {"7", "8"})
            AppDM->DbT->ModSql(QStringLiteral("UPDATE OR INSERT INTO PISMA (ID) VALUES (%1) MATCHING (ID)")
                                   .arg(QLatin1String(letter)));
        for (const char *row : {"(2, 'Imię', 'Piotr', 7)", "(1, 'Imię', 'Jan', 7)", "(3, 'Miasto', 'Kraków', 7)",
                                "(4, 'Imię', 'Obcy', 8)", "(5, 'Puste', '', 7)"})
            AppDM->DbT->ModSql(QStringLiteral("INSERT INTO PISMA_ZMIENNE (ID, NAZWA, WARTOSC, FK_PZM_PSM) VALUES ")
                               + QString::fromUtf8(row));
    }

    TfmRtfEditor editor;
};

}   // namespace

TEST_F(RtfEditorDbTest, LetterVariablesFillTheDocumentLowerIdFirst)
{
    editor.RichViewEdit1->setPlainText(QStringLiteral("<<Imię>> z <<Miasto>>, <<Puste>>koniec <<Inna>>"));
    EXPECT_EQ(editor.SetVariablesFromDb(7), 1);
    EXPECT_EQ(editor.GetText(), QStringLiteral("Jan z Kraków, koniec <<Inna>>"));

    // A "<<" without its name before another marker stays; every occurrence is filled.
    editor.RichViewEdit1->setPlainText(QStringLiteral("<<Miasto>> <<a <<Imię>> i <<Imię>>"));
    EXPECT_EQ(editor.SetVariablesFromDb(7), 1);
    EXPECT_EQ(editor.GetText(), QStringLiteral("Kraków <<a Jan i Jan"));

    editor.RichViewEdit1->setPlainText(QStringLiteral("<<Imię>>"));
    EXPECT_EQ(editor.SetVariablesFromDb(99), 1);   // no rows: nothing changes
    EXPECT_EQ(editor.GetText(), QStringLiteral("<<Imię>>"));
}

TEST_F(RtfEditorDbTest, LetterRoadAddsARowInsertsItsNameAndRefreshesTheOpenList)
{
    const int n = views_test::id("MI_PZM");
    FakeLetterVariables log;
    TLog *previous = AppIF->Logs.Val(n);
    AppIF->Logs.InsOvr(n, &log);
    std::vector<std::pair<int, int>> refreshed;
    const auto previousRefresh =
        TfmRtfEditor::setListRefreshFunction([&](int identifier, int id) { refreshed.emplace_back(identifier, id); });

    editor.IdPsm = 7;
    editor.paZmienne->setVisible(true);   // the letter road is taken even with the panel shown
    editor.RichViewEdit1->setPlainText(QStringLiteral("Dzień dobry "));
    editor.RichViewEdit1->moveCursor(QTextCursor::End);
    editor.tbZmiennaClick();   // no focus: nothing
    EXPECT_EQ(log.calls, 0);

    ASSERT_TRUE(views_test::focusEditor(editor));
    log.answer = 0;   // the form cancelled
    editor.tbZmiennaClick();
    EXPECT_EQ(log.calls, 1);
    EXPECT_EQ(editor.GetText(), QStringLiteral("Dzień dobry "));
    EXPECT_EQ(log.lastValues, (TAppMapa{{QStringLiteral("FK_PZM_PSM"), QStringLiteral("7")}}));
    EXPECT_TRUE(log.lastParams.empty());
    EXPECT_EQ(log.lastOwner, &editor);

    log.answer = 10;
    log.name = QStringLiteral("Stanowisko");
    editor.tbZmiennaClick();
    EXPECT_EQ(editor.GetText(), QStringLiteral("Dzień dobry <<Stanowisko>>"));
    EXPECT_TRUE(refreshed.empty());               // no list open
    EXPECT_EQ(editor.grZmienne->rowCount(), 0);   // the panel is not refreshed on this road

    int openList = 0;
    AppIF->OpenLists.InsOvr(n, reinterpret_cast<TxfmListaBazowa *>(&openList));
    log.answer = 11;
    log.name = QStringLiteral("Dział");
    editor.tbZmiennaClick();
    EXPECT_EQ(editor.GetText(), QStringLiteral("Dzień dobry <<Stanowisko>><<Dział>>"));
    EXPECT_EQ(refreshed, (std::vector<std::pair<int, int>>{{n, 11}}));

    AppIF->OpenLists.Del(n);
    AppIF->Logs.InsOvr(n, previous);
    TfmRtfEditor::setListRefreshFunction(previousRefresh);
}
