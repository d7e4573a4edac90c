// SPDX-License-Identifier: GPL-3.0-or-later
// Edited cells of a generated grid without a writer of their own: saved through the logic object of
// the column's table (its edit right and validation), read back from a connection of the test's own.
#include "AppDmTestSupport.h"
#include "DataSetModel.h"
#include "DevGridTest.h"
#include "DictionaryBuild.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uLog.h"
#include "uvynTable.h"

#include <QLineEdit>
#include <QTableView>
#include <QTest>

using namespace vyn::widgets;

namespace {

constexpr int kTowary = IDX("MI_PRC");   // where the test's goods record and logic object live

// The logic of the goods: the edit right "UPR_GE_TOWAR", and a name of one letter is refused.
class LogTowaru : public TLog
{
public:
    LogTowaru() : TLog(kTowary)
    {
        UstawPrawa(
            {QStringLiteral("UPR_GE_TOWAR"), QStringLiteral("UPR_GE_TOWAR"), QStringLiteral("UPR_GE_TOWAR"), -7});
    }
    QString ListaBledow(int kod, const QString &) override
    {
        return kod == -5 ? QStringLiteral("Nazwa towaru musi mieć co najmniej dwa znaki.")
            : kod == -7  ? QStringLiteral("Nie masz uprawnień do zmiany towarów.")
                         : QString();
    }
    int SprawdzPoprawnosc(const QString &, TAppMapa *w, QString &pole, bool, bool usuwanie) override
    {
        if (!usuwanie && w->count(QStringLiteral("NAZWA")) && w->at(QStringLiteral("NAZWA")).trimmed().size() < 2) {
            pole = QStringLiteral("NAZWA");
            return Blad(-5, QString());
        }
        return 1;
    }
};

class DevGridZapis : public DevGridTest
{
protected:
    static void SetUpTestSuite()
    {
        DevGridTest::SetUpTestSuite();
        appDM();
        appConst();
        if (!AppData)
            AppData = new TAppData();
        AppData->Uzytkownik()[QStringLiteral("ID")] = QStringLiteral("5");
        using namespace vyn::dict;
        static constexpr Column kolumny[] = {{"ID", tInt, true, true, "ID"},
                                             {"KOD", tText, false, false, "Kod"},
                                             {"NAZWA", tText, false, false, "Nazwa"}};
        static TvynTable rekord(QStringLiteral("T_GE_TOWAR"), fieldMap(kolumny), QStringLiteral("ID"), AppDM->DbE,
                                AppDM->DbT);
        AppIF->Tables.InsOvr(kTowary, &rekord);
        // The history a save writes in its own transaction: without it the save fails.
        static constexpr Column historiaKolumny[] = {{"ID", tInt, true, true, "ID"},
                                                     {"MI", tInt, false, false, "MI"},
                                                     {"ID_REKORDU", tInt, false, false, "ID_REKORDU"},
                                                     {"KOD_REKORDU", tText, false, false, "KOD_REKORDU"},
                                                     {"STATUS_ZMIANY", tInt, false, false, "STATUS_ZMIANY"},
                                                     {"FK_LGW", tInt, false, false, "FK_LGW"},
                                                     {"OPIS", tText, false, false, "OPIS"},
                                                     {"ZMIANY", tText, false, false, "ZMIANY"}};
        static TvynTable historia(QStringLiteral("HISTORIA"), fieldMap(historiaKolumny), QStringLiteral("ID"),
                                  AppDM->DbE, AppDM->DbT);
        AppIF->Tables.InsOvr(IDX("MI_HST"), &historia);
        static LogTowaru logika;
        AppIF->Logs.InsOvr(kTowary, &logika);
    }
    // Without them again: another suite's grid over the table has no writer.
    static void TearDownTestSuite()
    {
        AppIF->Logs.Del(kTowary);
        AppIF->Tables.Del(kTowary);
        AppIF->Tables.Del(IDX("MI_HST"));
    }
    void SetUp() override
    {
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = QStringLiteral("UPR_GE_TOWAR");
        owner.show();
    }

    // Types the text into the NAZWA cell of the row with the key and posts it with Return.
    static void wpisz(GridTableView &v, int id, const QString &tekst)
    {
        auto *tabela = qobject_cast<QTableView *>(v.tableWidget());
        const int k = v.columnIndex(QStringLiteral("T_T_GE_TOWAR_NAZWA"));
        int wiersz = -1;
        for (int i = 0; i < v.rowCount(); ++i)
            if (v.value(i, v.columnIndex(QStringLiteral("T_T_GE_TOWAR_ID"))).toInt() == id)
                wiersz = i;
        ASSERT_GE(wiersz, 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);   // the editor of the edit before
        ASSERT_EQ(tabela->viewport()->findChild<QLineEdit *>(), nullptr);
        ASSERT_TRUE(editCell(v, wiersz, k));
        auto *edytor = tabela->viewport()->findChild<QLineEdit *>();
        ASSERT_NE(edytor, nullptr);
        edytor->selectAll();
        QTest::keyClicks(edytor, tekst);
        QTest::keyClick(edytor, Qt::Key_Return);
    }
    static QString zapisana(int id)
    {
        return wartoscZBazy(QStringLiteral("SELECT NAZWA FROM T_GE_TOWAR WHERE ID = %1").arg(id)).toString();
    }
};

TEST_F(DevGridZapis, EdytowanaKomorkaZapisujeSiePrzezLogikeRekordu)
{
    struct Przypadek
    {
        const char *opis;
        const char *prawa;
        const char *wpisane;
        const char *zapisane;    // what the database holds after
        const char *komunikat;   // the message the user sees; null: none
    } przypadki[] = {
        {"zapis", "UPR_GE_TOWAR", "Tuleja M6", "Tuleja M6", nullptr},
        {"walidacja odmawia", "UPR_GE_TOWAR", "N", "Tuleja M6", "Nazwa towaru musi mieć co najmniej dwa znaki."},
        {"brak prawa", "UPR_INNE", "Tuleja M8", "Tuleja M6", "Nie masz uprawnień do zmiany towarów."},
    };
    auto e = entity({{"ID"}, {"KOD"}, {"NAZWA", {}, {"EDYCJA"}}});
    GridTableView &v = *qobject_cast<GridTableView *>(e->getGrid()->levelView(0));
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = QString::fromLatin1(p.prawa);
        const int przed = messages.count();
        wpisz(v, 15, QString::fromUtf8(p.wpisane));
        EXPECT_EQ(zapisana(15), QString::fromUtf8(p.zapisane));
        if (p.komunikat) {
            ASSERT_GT(messages.count(), przed);
            EXPECT_EQ(messages.lastText(), QString::fromUtf8(p.komunikat));
        } else
            EXPECT_EQ(messages.count(), przed) << messages.lastText().toStdString();
        // Whatever the outcome, an editor left open is closed without posting.
        if (auto *edytor = qobject_cast<QTableView *>(v.tableWidget())->viewport()->findChild<QLineEdit *>())
            QTest::keyClick(edytor, Qt::Key_Escape);
    }
    EXPECT_EQ(zapisana(12), QStringLiteral("Śruba")) << "the other rows are not written";
    // The view shows what was stored.
    const DataSetModel *model = v.dataSetModel();
    bool pokazana = false;
    for (int i = 0; i < model->rowCount(); ++i)
        if (model->value(i, model->fieldIndex(QStringLiteral("ID"))).toInt() == 15)
            pokazana =
                model->value(i, model->fieldIndex(QStringLiteral("NAZWA"))).toString() == QStringLiteral("Tuleja M6");
    EXPECT_TRUE(pokazana);
}

}   // namespace
