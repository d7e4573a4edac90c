// SPDX-License-Identifier: GPL-3.0-or-later
// The batch-status list and form offscreen: the list's title, a system status refused from the
// list (edit with its message and no form, delete silently), adding with the required code, editing
// an ordinary status, cloning a system one into a new ordinary record.

#include "MfgTestSupport.h"

#include "EditorTypes.h"
#include "GridTableView.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "ufmSprLst.h"
#include "ufrSprEdc.h"

#include <QLabel>
#include <memory>
#include <gtest/gtest.h>

namespace {

using namespace mfg_test;

// Drives the batch-status list and its modal form the way a user would and checks the
// STATUSY_PARTII table afterwards. Each test gets a fresh host widget, a message recorder and a
// modal driver from the fixture, and lista() builds the list frame through the registered creator.
// Form steps are queued on the driver before the list method that opens the form, because they run
// while that method is still executing. Tests then compare recorded messages, the queue left over
// and rows read by SQL. Row 3 serves as the system status.
class OknaSpr : public ::testing::Test
{
protected:
    // Before the fixture's message recorder: the application installs its message window.
    static void SetUpTestSuite() { aplikacja(); }
    void SetUp() override
    {
        host = std::make_unique<QWidget>();
        host->resize(900, 600);
    }
    TfmSprLst *lista(TAppMapa parametry = {})
    {
        // The creator receives a pointer to this member rather than to the argument, so the map
        // outlives the call. A second call within one test replaces the content of the same map.
        m_parametry = std::move(parametry);
        auto *l = qobject_cast<TfmSprLst *>(AppIF->ListFrames.Val(kSpr)(kSpr, kSpr, &m_parametry, host.get()));
        EXPECT_NE(l, nullptr);
        return l;
    }
    static bool zaznaczone(const TfrSprEdc &forma) { return forma.ckBlokuj->value().toBool(); }
    std::unique_ptr<QWidget> host;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    ModalDriver kierowca;
    TAppMapa m_parametry;
};

TEST_F(OknaSpr, TytulListyDomyslnyLubWywolujacego)
{
    TfmSprLst *l = lista();
    EXPECT_EQ(l->getTitle(), QStringLiteral(" · STATUSY PARTII · "));
    l->Refresh(0);
    zrzut(host.get(), "mfg_statusy_partii.png");
    // Assigning a new host deletes the old widget together with its children, so l must not be
    // used from here on.
    host = std::make_unique<QWidget>();
    EXPECT_EQ(lista({{QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ STATUS KONTROLI PARTII · ")}})->getTitle(),
              QStringLiteral(" · WYBIERZ STATUS KONTROLI PARTII · "));
    EXPECT_EQ(komunikaty.count(), 0);
}

TEST_F(OknaSpr, SystemowyZListyOdmowiony)
{
    TfmSprLst *l = lista();
    l->Refresh(3);
    ASSERT_EQ(l->BiezaceId(), 3);
    bool forma = false;
    // This step is a tripwire: it runs only if a modal window opens, so forma staying false shows
    // that neither the edit nor the delete brought up a form.
    kierowca.then([&](QWidget *) { forma = true; });
    l->EditRecord();
    EXPECT_FALSE(forma);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie można edytować tego rekordu!")});
    // Emptied so that the next comparison sees the delete's message alone, not both refusals.
    komunikaty.clear();
    l->DeleteRecord();
    EXPECT_FALSE(forma);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie można usunąć rekordu systemowego!")});
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM STATUSY_PARTII WHERE ID = 3")), 1);
    // The tripwire step never ran and is still queued, so it is removed before the fixture is torn
    // down.
    kierowca.clear();
}

TEST_F(OknaSpr, DodanieZWymaganymKodemIEdycjaZwyklego)
{
    TfmSprLst *l = lista();
    const int przed = liczba(QStringLiteral("SELECT COUNT(*) FROM STATUSY_PARTII"));
    bool otwarta = false;
    // An ASSERT inside a step returns from the lambda only; the test itself goes on, which is why
    // the checks after AddRecord() must stand on their own.
    kierowca.then([](QWidget *w) {
        auto *forma = qobject_cast<TfrSprEdc *>(w);
        ASSERT_NE(forma, nullptr);
        EXPECT_EQ(forma->stxTytul->text(), QStringLiteral(" · NOWY STATUS PARTII · "));
        EXPECT_TRUE(forma->edKod->text().isEmpty());
        EXPECT_TRUE(forma->meOpis->text().isEmpty());
        EXPECT_FALSE(zaznaczone(*forma));
        zrzut(w, "mfg_nowy_status.png");
    });
    // The first press happens with the code still empty and is refused. The next step finds the
    // same form class still in front, which proves the refusal did not close it; only then is the
    // code typed and the second press saves.
    kierowca.press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *w) { otwarta = qobject_cast<TfrSprEdc *>(w) != nullptr; })
        .type(QStringLiteral("edKod"), QStringLiteral("ODRZUCONA"))
        .press(QStringLiteral("btZatwierdz"));
    l->AddRecord();
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_TRUE(otwarta);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Pole 'Kod' nie może być puste!")});
    // Two presses of the save button but one new row: the refused attempt must not have inserted
    // anything.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM STATUSY_PARTII")), przed + 1);
    const int id = liczba(QStringLiteral("SELECT ID FROM STATUSY_PARTII WHERE KOD = 'ODRZUCONA'"));
    // Both flags are read as one string: "0|0" means not a system record and not blocking issues,
    // matching the box left unticked in the form.
    EXPECT_EQ(
        wartosc(QStringLiteral("SELECT SYSTEMOWY || '|' || BLOKUJ_WYDANIA FROM STATUSY_PARTII WHERE ID = %1").arg(id))
            .toString(),
        QStringLiteral("0|0"));

    // The ordinary status opens for editing.
    komunikaty.clear();
    // EditRecord() works on the current row, so the list is first reloaded onto the new key and
    // the position confirmed.
    l->Refresh(id);
    ASSERT_EQ(l->BiezaceId(), id);
    kierowca.then([](QWidget *w) {
        auto *forma = qobject_cast<TfrSprEdc *>(w);
        ASSERT_NE(forma, nullptr);
        EXPECT_EQ(forma->stxTytul->text(), QStringLiteral(" · EDYCJA STATUSU PARTII · "));
        EXPECT_EQ(forma->edKod->text(), QStringLiteral("ODRZUCONA"));
        // The stored flag is 0 at this point, so reading 1 after the save shows that the edit
        // reached the table.
        forma->ckBlokuj->setValue(true);
        zrzut(w, "mfg_edycja_statusu.png");
    });
    kierowca.press(QStringLiteral("btZatwierdz"));
    l->EditRecord();
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT BLOKUJ_WYDANIA FROM STATUSY_PARTII WHERE ID = %1").arg(id)), 1);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
}

TEST_F(OknaSpr, KlonSystemowegoJestNowymZwyklymRekordem)
{
    TfmSprLst *l = lista();
    l->Refresh(3);
    ASSERT_EQ(l->BiezaceId(), 3);
    kierowca.then([](QWidget *w) {
        auto *forma = qobject_cast<TfrSprEdc *>(w);
        ASSERT_NE(forma, nullptr);
        EXPECT_EQ(forma->stxTytul->text(), QStringLiteral(" · NOWY STATUS PARTII · "));
        EXPECT_EQ(forma->edKod->text(), QStringLiteral("W KONTROLI"));
        EXPECT_TRUE(zaznaczone(*forma)) << "row 3 blocks issues";
        // setText() replaces the code copied from row 3, giving the clone a code of its own by
        // which the query below can find it.
        forma->edKod->setText(QStringLiteral("KOPIA KONTROLI"));
    });
    kierowca.press(QStringLiteral("btZatwierdz"));
    l->CloneRecord();
    EXPECT_EQ(kierowca.pending(), 0);
    // LIST joins the values of all matching rows with commas, so the comparison also proves there
    // is one copy: two would give "0|1,0|1". The first digit shows that the system flag was not
    // cloned, the second that the blocking flag was.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT LIST(SYSTEMOWY || '|' || BLOKUJ_WYDANIA) FROM STATUSY_PARTII "
                                     "WHERE KOD = 'KOPIA KONTROLI'"))
                  .toString(),
              QStringLiteral("0|1"));
    // The source row must survive the cloning with its system flag intact.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM STATUSY_PARTII WHERE ID = 3 AND SYSTEMOWY = 1")), 1);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
}

}   // namespace
