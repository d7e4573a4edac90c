// SPDX-License-Identifier: GPL-3.0-or-later
// The contractor filter dialog and the tree of documents a delivery went through, through the
// openers the plug-in registered, offscreen.

#include "DewTestSupport.h"

#include "ModalDriver.h"
#include "TreeList.h"
#include "ufrDdkDlg.h"
#include "ufrKntFiltrDlg.h"
#include "uAppData.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace dew_test;

namespace {

// The window must hold a label named stxTytul, because the search result is used without a null
// check.
QString tytul(QWidget *okno)
{
    return okno->findChild<QLabel *>(QStringLiteral("stxTytul"))->text();
}

TEST_F(Rejestr, FiltrKontrahentaPustyIDlugosci)
{
    // Confirmed empty: both values as empty texts.
    ModalDriver driver;
    // The steps are queued before the dialog opens, since the Dialog call returns only once a step
    // has closed the window.
    driver.then([](QWidget *okno) {
        EXPECT_EQ(tytul(okno), QStringLiteral(" · WYSZUKAJ KONTRAHENTA · "));
        obraz(okno, "frKntFiltrDlg");
    });
    driver.press(QStringLiteral("btZatwierdz"));
    TAppMapa wartosci;
    TAppMapa params;
    EXPECT_EQ(AppIF->Dialog(IDX("DI_KNT_FILTR"), &wartosci, &params, nullptr), 1);
    // Nothing pending means every queued step ran. Without this check, a title comparison that was
    // never reached would go unnoticed.
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(wartosci, (TAppMapa{{"KOD_NAZWA", ""}, {"NIP", ""}}));

    // Typing stops at the fields' lengths.
    ModalDriver pisanie;
    // Both texts are longer than their fields: of 120 letters typed 100 remain, and of 30 digits
    // 20.
    pisanie.type(QStringLiteral("edKod_Nazwa"), QString(120, u'k')).type(QStringLiteral("edNIP"), QString(30, u'9'));
    pisanie.press(QStringLiteral("btZatwierdz"));
    // Emptied so that the values compared below can come only from this second opening.
    wartosci.clear();
    EXPECT_EQ(AppIF->Dialog(IDX("DI_KNT_FILTR"), &wartosci, &params, nullptr), 1);
    EXPECT_EQ(wartosci, (TAppMapa{{"KOD_NAZWA", QString(100, u'k')}, {"NIP", QString(20, u'9')}}));
    EXPECT_EQ(komunikaty.count(), 0);
}

// The tree of the current login only: roots at -1, children under their rows, each level by the
// registration date.
TEST_F(Rejestr, DrzewoDokumentowLoginu)
{
    const QString r = nowyRodzaj();
    int dokumenty[3];
    // The dates run against the order of creation: by date the documents come as 1, 2, 0, so a
    // tree sorted by document ID would fail the checks.
    const char *daty[] = {"2025-05-03", "2025-05-01", "2025-05-02"};
    for (int i = 0; i < 3; ++i) {
        dokumenty[i] = zapisz(naglowek(r));
        ASSERT_GT(dokumenty[i], 0);
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET DATA_EWIDENCJI = '%1' WHERE ID = %2")
                    .arg(QLatin1String(daty[i]))
                    .arg(dokumenty[i]));
    }
    // The parent's row ID goes into FK_DDK_DDK, with -1 for a root. The quantity is passed as
    // text, so 2.5 enters the SQL exactly as written.
    const auto wezel = [&](int id, int rodzic, int dokument, int login, const char *ilosc) {
        wykonaj(
            QStringLiteral("INSERT INTO DRZEWO_DOKUMENTOW_TEMP (ID, FK_DDK_PRT, FK_DDK_DEW, DDK_STATUS, FK_DDK_LGW, "
                           "FK_DDK_DDK, DDK_ILOSC) VALUES (%1, 0, %2, 'KMP', %3, %4, %5)")
                .arg(id)
                .arg(dokument)
                .arg(login)
                .arg(rodzic)
                .arg(QLatin1String(ilosc)));
    };
    wezel(9101, -1, dokumenty[0], 77, "5");
    wezel(9102, -1, dokumenty[1], 77, "2.5");
    wezel(9103, 9101, dokumenty[2], 77, "1");
    // The same document is also the root 9102, so a node stands for a row of the table and not for
    // a document.
    wezel(9104, 9101, dokumenty[1], 77, "4");
    // Let through, this row would make five nodes and three roots instead of the four and two
    // expected below.
    wezel(9105, -1, dokumenty[2], 78, "9");   // another login's
    // The dialog gets no login in its parameters; the rows shown depend on this shared value.
    AppData->Wartosci()[QStringLiteral("ID")] = QStringLiteral("77");
    const QString kod0 =
        wartosc(QStringLiteral("SELECT KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(dokumenty[0])).toString();
    const QString kod1 =
        wartosc(QStringLiteral("SELECT KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(dokumenty[1])).toString();
    const QString kod2 =
        wartosc(QStringLiteral("SELECT KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(dokumenty[2])).toString();
    ModalDriver driver;
    driver.then([&](QWidget *okno) {
        EXPECT_EQ(tytul(okno), QStringLiteral(" · HISTORIA ROZCHODU PARTII · "));
        auto *drzewo = okno->findChild<vyn::widgets::TreeList *>(QStringLiteral("tlDdk"));
        // A failed ASSERT leaves only this lambda, not the test, so the code after the Dialog call
        // still runs.
        ASSERT_NE(drzewo, nullptr);
        EXPECT_EQ(drzewo->nodeCount(), 4);
        ASSERT_EQ(drzewo->topLevelCount(), 2);
        // The roots by date: 9102 (1 May) before 9101 (3 May); under 9101 9104 (1 May), 9103 (2 May).
        const vyn::widgets::TreeListNode *pierwszy = drzewo->topLevelNode(0);
        const vyn::widgets::TreeListNode *drugi = drzewo->topLevelNode(1);
        EXPECT_EQ(drzewo->displayText(pierwszy, 0), kod1);
        EXPECT_EQ(drzewo->displayText(drugi, 0), kod0);
        // Stops here on a wrong count, before the children are reached by index.
        ASSERT_EQ(drugi->childCount(), 2);
        EXPECT_EQ(drzewo->displayText(drugi->child(0), 0), kod1);
        EXPECT_EQ(drzewo->displayText(drugi->child(1), 0), kod2);
        EXPECT_EQ(pierwszy->childCount(), 0);
        QStringList naglowki;
        for (int i = 0; i < drzewo->columnCount(); ++i)
            naglowki << drzewo->column(i).caption;
        EXPECT_EQ(naglowki,
                  (QStringList{"Dokument", "Data ewidencji", "Asortyment", "Nr partii", "Ilość", "Etykieta"}));
        obraz(okno, "frDdkDlg");
    });
    driver.press(QStringLiteral("btAnuluj"));
    TAppMapa wartosci;
    // A title given by the caller does not replace the dialog's own, which the step above expects
    // unchanged.
    TAppMapa params{{"_@TITLE", "inny"}};
    AppIF->Dialog(IDX("DI_DDK"), &wartosci, &params, nullptr);
    EXPECT_EQ(driver.pending(), 0);

    // Another login without rows: an empty tree.
    AppData->Wartosci()[QStringLiteral("ID")] = QStringLiteral("79");
    ModalDriver pusty;
    pusty.then([](QWidget *okno) {
        EXPECT_EQ(okno->findChild<vyn::widgets::TreeList *>(QStringLiteral("tlDdk"))->nodeCount(), 0);
    });
    pusty.press(QStringLiteral("btAnuluj"));
    AppIF->Dialog(IDX("DI_DDK"), &wartosci, &params, nullptr);
    EXPECT_EQ(pusty.pending(), 0);
    // AppData is global and not a member of the fixture, so the login is set to 1 rather than left
    // at 79.
    AppData->Wartosci()[QStringLiteral("ID")] = QStringLiteral("1");
    // The range also takes in 9105, the row of login 78.
    wykonaj(QStringLiteral("DELETE FROM DRZEWO_DOKUMENTOW_TEMP WHERE ID BETWEEN 9101 AND 9105"));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

}   // namespace
