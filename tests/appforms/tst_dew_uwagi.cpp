// SPDX-License-Identifier: GPL-3.0-or-later
// The document remarks form through the edit-form opener, as the list opens it: the document's
// code and remarks shown, only the remarks editable and saved; cancelling changes nothing.

#include "AppFormsTestSupport.h"

#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "ModalDriver.h"
#include "ufrDewUwagiEdc.h"

#include <QLabel>

namespace {

using namespace appforms_test;

class DewUwagi : public ::testing::Test
{
protected:
    // Runs once for the suite; the rows themselves are renewed for each test in SetUp.
    static void SetUpTestSuite() { prepare(); }

    void SetUp() override
    {
        // Headers go before document kinds and come back after them, because a header refers to
        // its kind through FK_DKM.
        sql(QStringLiteral("DELETE FROM DOKUMENTY_EWIDENCJA"));
        sql(QStringLiteral("DELETE FROM DOKUMENTY"));
        sql(QStringLiteral("INSERT INTO DOKUMENTY (ID, KOD, SYGNATURA, FK_DKM_DGR) VALUES (1, 'PZ', 'PZ', 1)"));
        sql(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, FK_MGZ, FK_DKM, DATA_WYSTAWIENIA, NUMER, KOD, UWAGI) "
                           "VALUES (80, 2, 1, '2026-03-10', 4, 'PZ/4/2026', 'stare')"));
        zaloguj(QString());
        // The registry gets a pointer to a member of the fixture, so the entry is valid only as
        // long as this test object lives.
        AppIF->Logs.InsOvr(id("MI_DEW"), &logika);
    }

    // Overwrites the entry while logika still exists, so no pointer to it is left behind for the
    // next test.
    void TearDown() override { AppIF->Logs.InsOvr(id("MI_DEW"), nullptr); }

    // Reads the column of record 80 from the table and not from the form, so it shows what was
    // really saved.
    static QString zapisane(const char *kolumna)
    {
        QString w;
        AppIF->Tables.Val(id("MI_DEW"))->SelectFieldPk(w, QString::fromLatin1(kolumna), QStringLiteral("80"));
        return w;
    }

    // Returns the record's key, 80, after a save and 0 after cancelling. The call lasts until the
    // form closes, so the driver's steps have to be queued before it.
    int otworz(bool edycja = true)
    {
        TAppMapa wartosci;
        return OtworzEdycje<TfrDewUwagiEdc>(id("MI_DEW"), edycja, QStringLiteral("80"), nullptr, &wartosci, nullptr);
    }

    LogikaDokumentow logika;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

}   // namespace

TEST_F(DewUwagi, TylkoUwagiSaZapisywane)
{
    ModalDriver driver;
    driver.then([](QWidget *okno) {
        auto *f = qobject_cast<TfrDewUwagiEdc *>(okno);
        // A failed ASSERT leaves only this step, not the test; it keeps the lines below from using
        // a null form.
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · EDYCJA UWAG DOKUMENTU · "));
        EXPECT_EQ(f->edNumer->text(), QStringLiteral("PZ/4/2026"));
        EXPECT_FALSE(f->edNumer->isEnabled());
        EXPECT_EQ(f->edNumer->focusPolicy(), Qt::NoFocus);
        EXPECT_TRUE(f->meUwagi->isEnabled());
        EXPECT_EQ(f->meUwagi->text(), QStringLiteral("stare"));
        EXPECT_EQ(f->meUwagi->maxLength(), 500);
        // isHidden tells whether the label itself was hidden, whatever the state of its parents.
        EXPECT_TRUE(f->laFk_Dkm->isHidden());
        EXPECT_TRUE(f->laFk_Mgz->isHidden());
        f->meUwagi->setText(QStringLiteral("nowe uwagi"));
    });
    driver.press(QStringLiteral("btZatwierdz"));
    EXPECT_EQ(otworz(), 80);
    // The expectations inside the step count only if it ran; nothing left pending shows that it
    // did.
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(zapisane("UWAGI"), QStringLiteral("nowe uwagi"));
    // The code and the document kind are read back to show that the save touched neither of them.
    EXPECT_EQ(zapisane("KOD"), QStringLiteral("PZ/4/2026"));
    EXPECT_EQ(zapisane("FK_DKM"), QStringLiteral("1"));
    EXPECT_TRUE(komunikaty.texts().isEmpty()) << komunikaty.texts().join(u'|').toStdString();
}

TEST_F(DewUwagi, AnulowanieNicNieZmienia)
{
    ModalDriver driver;
    // The text is really changed before cancelling; otherwise an unchanged record would prove
    // nothing.
    driver.then(
        [](QWidget *okno) { qobject_cast<TfrDewUwagiEdc *>(okno)->meUwagi->setText(QStringLiteral("porzucone")); });
    driver.press(QStringLiteral("btAnuluj"));
    EXPECT_EQ(otworz(), 0);
    EXPECT_EQ(zapisane("UWAGI"), QStringLiteral("stare"));
}

TEST_F(DewUwagi, TytulPozaEdycja)
{
    ModalDriver driver;
    QString tytul;
    driver.then([&tytul](QWidget *okno) { tytul = qobject_cast<TfrDewUwagiEdc *>(okno)->stxTytul->text(); });
    driver.press(QStringLiteral("btAnuluj"));
    // Opened with edycja false, the form has a title without the word for editing. The title is
    // copied out in the step and compared after the form has closed.
    EXPECT_EQ(otworz(false), 0);
    EXPECT_EQ(tytul, QStringLiteral(" · UWAGI DOKUMENTU · "));
}
