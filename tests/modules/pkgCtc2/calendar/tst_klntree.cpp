// SPDX-License-Identifier: GPL-3.0-or-later
// The reminders tree as the main window's reminder panel opens it: which events fall into
// "NADCHODZĄCE" and "ZALEGŁE" by the calendar's clock, the record lines with the time left or the
// delay, the actions offered on a group and on a record, cancelling one or all (after the question),
// postponing from the server's time, the reminder refresh after every reload, and the same tree
// made through the list-frame table.

#include "KlnTestSupport.h"
#include "OknoGlowneTestSupport.h"
#include "TreeList.h"
#include "GridTableView.h"
#include "ufmKlnTree.h"
#include "uvynFrameController.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynRejestracjaModulu.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <optional>

using namespace kln_test;

namespace {

using TreeListNode = vyn::widgets::TreeListNode;

// Fixture for the tree tests. It adds to the calendar fixture a page widget that owns the trees,
// the counter of reminder refreshes, and helpers that read the tree through its nodes and the
// database through SQL. Tests set up events against zegar, open the tree, act on a node, then
// compare both sides, because a correct tree over a wrong row (or the reverse) would otherwise
// pass.
class Przypomnienia : public Kalendarz
{
protected:
    void SetUp() override
    {
        Kalendarz::SetUp();
        // The counter behind this registration is static, so tests note wywolania before a step
        // and compare the difference; an absolute number would depend on what ran before.
        OdswiezeniePrzypomnien::rejestruj();
        strona.resize(1100, 700);
    }
    // The tree as the main window's panel makes it: the frame creator of MI_KLN_TREE with the title,
    // then the controller's AfterCreate and BeforeShow.
    std::unique_ptr<TfmKlnTree> otworz()
    {
        // The index goes into the name of the frame action below, and the action then finds its
        // inputs in p: the title among the text parameters, the owner among the objects.
        const int n = IDX("MI_KLN_TREE");
        TvynParametry p;
        p.InsOvr(QStringLiteral("TITLE"), QStringLiteral("PRZYPOMNIENIA"));
        p.Obiekty.InsOvr(QStringLiteral("FCR:FRAME_OWNER"), &strona);
        EXPECT_EQ(IF->Exe(NazwaAkcjiRamki(QStringLiteral("MI_KLN_TREE"), n), &p).toInt(), 1);
        // The created frame comes back through the same p that carried the inputs. The cast gives
        // null for a missing frame or one of another class; otworz then returns null, and the
        // callers' ASSERT_NE ends the test before any use.
        std::unique_ptr<TfmKlnTree> f(qobject_cast<TfmKlnTree *>(p.Obiekty.Val(QStringLiteral("FCR:_CREATED_FRAME"))));
        if (f) {
            f->AfterCreate();
            f->resize(strona.size());
            f->BeforeShow();
        }
        return f;
    }
    // The records of the group, as keys in the tree's order.
    static QList<int> rekordy(const TfmKlnTree &f, int grupa)
    {
        // A missing group node gives an empty list, the same answer as a group without records,
        // because g is tested in the loop condition.
        QList<int> ids;
        const TreeListNode *g = f.EwidencjaNodeById(grupa);
        for (int i = 0; g && i < g->childCount(); ++i) {
            int ew = 0;
            int rec = 0;
            TxfmTreeListaBazowa::GetNodeInfo(g->child(i), ew, rec);
            ids << rec;
        }
        return ids;
    }
    static TreeListNode *wezelRekordu(const TfmKlnTree &f, int grupa, int id)
    {
        // Gives null when the group is missing or the record is not in it. Look the node up again
        // after every action: a reload changes what the group holds, so a kept pointer may no
        // longer stand for the record.
        TreeListNode *g = f.EwidencjaNodeById(grupa);
        for (int i = 0; g && i < g->childCount(); ++i) {
            int ew = 0;
            int rec = 0;
            TxfmTreeListaBazowa::GetNodeInfo(g->child(i), ew, rec);
            if (rec == id)
                return g->child(i);
        }
        return nullptr;
    }
    // The captions of the actions the popup offers on the node.
    static QStringList oferowane(TfmKlnTree &f, TreeListNode *n)
    {
        // The popup is filled for the node at this call, so the captions depend on it alone and
        // not on the focused node. Names that start with an underscore and have something after it
        // count as tree actions, such as "_RA_ODWOLAJ"; other menu entries are passed over.
        f.GenActionsPopup(n);
        QStringList t;
        for (QAction *a : f.pmMain->actions())
            if (a->objectName().size() > 1 && a->objectName().startsWith(u'_'))
                t << a->text();
        return t;
    }
    // Runs the action of the popup made for the node, as a click on its item.
    static void uruchom(TfmKlnTree &f, TreeListNode *n, const char *kod)
    {
        // A failed ASSERT leaves just this helper, not the calling test, so the test goes on and
        // its later checks fail too.
        ASSERT_NE(n, nullptr);
        // Focus goes to the node first, as it would under a real click, and then the menu is built
        // for the same node, so both name one record.
        f.treeMain->setFocusedNode(n);
        f.GenActionsPopup(n);
        // The loop ends with the trigger: the action may reload the tree, and no menu entry is
        // looked at after that. The failure below is reached when no entry carries the code.
        for (QAction *a : f.pmMain->actions())
            if (a->objectName() == u'_' + QLatin1String(kod))
                return a->trigger();
        ADD_FAILURE() << "no action " << kod;
    }
    // Gives the reminder as "date options minutes". The COALESCE calls are needed because a null
    // in an SQL concatenation makes the whole text null. A row without date and minutes and with
    // options 1 reads "- 1 -1"; a set date reads like "2031-05-05 11:00:00.0000", exactly the 24
    // characters of the cast, and callers cut it to 19 to drop the fraction.
    QString przypomnienie(int id) const
    {
        return tekst(
            QStringLiteral("SELECT COALESCE(CAST(DATA_PRZYPOMNIENIA AS VARCHAR(24)), '-') || ' ' || "
                           "OPCJE || ' ' || COALESCE(MINUTY_DO_PRZYPOMNIENIA, -1) FROM KALENDARZ WHERE ID = %1")
                .arg(id));
    }

    // Owner of the trees. As a member it outlives the unique_ptr local to a test, so the tree is
    // deleted first and takes itself off its parent, and nothing is deleted twice.
    QWidget strona;
};

// Fixes the grouping rule. An event shows when its reminder is at or before the clock, option bit
// 4 is set, it has a start and it is not another user's private one; a start after the clock makes
// it upcoming, a start at or before the clock overdue.
TEST_F(Przypomnienia, EachDueReminderFallsIntoOneGroupByItsStart)
{
    // Seconds from the clock: reminder, start (none: no start); options; owner; private.
    const struct
    {
        const char *opis;
        // Every row must give this value, since it is dereferenced without a test below; the start
        // alone may be nullopt.
        std::optional<int> przypomnienie;
        std::optional<int> poczatek;
        // Bit 4 stands for the reminder and bit 1 for all-day, so 4 and 5 can show while 0 and 1
        // stay out although their reminder time has passed.
        int opcje;
        bool drugiWlasciciel;
        int prywatny;
        int grupa;   // 0 neither
    } przypadki[] = {
        {"reminder still ahead", 60, 3600, 4, false, 0, 0},
        {"reminder passed, start ahead", -60, 3600, 4, false, 0, TfmKlnTree::kNadchodzace},
        {"reminder passed, start passed", -60, -30, 5, false, 0, TfmKlnTree::kZalegle},
        {"start equal to now", -60, 0, 4, false, 0, TfmKlnTree::kZalegle},
        {"reminder at now, start ahead", 0, 1, 5, false, 0, TfmKlnTree::kNadchodzace},
        {"no reminder set (0)", -60, 3600, 0, false, 0, 0},
        {"all-day without reminder (1)", -60, 3600, 1, false, 0, 0},
        {"private of another user", -60, 3600, 4, true, 1, 0},
        {"another user, shown to everybody", -60, 3600, 4, true, 0, TfmKlnTree::kNadchodzace},
        {"own private", -60, -3600, 4, false, 1, TfmKlnTree::kZalegle},
        {"no start", -60, std::nullopt, 4, false, 0, 0},
    };
    std::vector<int> ids;
    for (const auto &c : przypadki) {
        // A missing start becomes an invalid QDateTime, and the end is then left invalid as well,
        // so no end is worked out from a start that does not exist.
        const QDateTime start = c.poczatek ? zegar.addSecs(*c.poczatek) : QDateTime();
        Zdarzenie z = ev(start, start.isValid() ? start.addSecs(1800) : QDateTime(), c.opcje,
                         zegar.addSecs(*c.przypomnienie), c.drugiWlasciciel ? b.id : a.id, c.prywatny);
        z.temat = QString::fromUtf8(c.opis);
        // Keys are kept in table order, so ids[i] belongs to przypadki[i] both in the loop and in
        // the fixed order checked later.
        ids.push_back(zdarzenie(z));
    }
    auto f = otworz();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->getTitle(), QStringLiteral("PRZYPOMNIENIA"));
    const QList<int> nadchodzace = rekordy(*f, TfmKlnTree::kNadchodzace);
    const QList<int> zalegle = rekordy(*f, TfmKlnTree::kZalegle);
    // Counted from the table, so a new row adjusts the captions by itself. The present rows give 3
    // upcoming and 3 overdue, hence "NADCHODZĄCE (3)" and "ZALEGŁE (3)".
    int wNadchodzacych = 0;
    int wZaleglych = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
        const auto &c = przypadki[i];
        EXPECT_EQ(nadchodzace.contains(ids[i]), c.grupa == TfmKlnTree::kNadchodzace) << c.opis;
        EXPECT_EQ(zalegle.contains(ids[i]), c.grupa == TfmKlnTree::kZalegle) << c.opis;
        wNadchodzacych += c.grupa == TfmKlnTree::kNadchodzace;
        wZaleglych += c.grupa == TfmKlnTree::kZalegle;
    }
    // The group nodes: caption and count, the records under them expanded, latest start first.
    EXPECT_EQ(f->treeMain->displayText(f->EwidencjaNodeById(TfmKlnTree::kNadchodzace), 0),
              QStringLiteral("NADCHODZĄCE (%1)").arg(wNadchodzacych));
    EXPECT_EQ(f->treeMain->displayText(f->EwidencjaNodeById(TfmKlnTree::kZalegle), 0),
              QStringLiteral("ZALEGŁE (%1)").arg(wZaleglych));
    for (int g : {TfmKlnTree::kNadchodzace, TfmKlnTree::kZalegle})
        EXPECT_TRUE(f->treeMain->isExpanded(f->EwidencjaNodeById(g))) << g;
    // Starts of 0, -30 and -3600 seconds from the clock, in that order: rows 3, 2 and 9. A new
    // overdue row must be added here by hand, unlike in the counts.
    EXPECT_EQ(zalegle, QList<int>({ids[3], ids[2], ids[9]}));
    // Upcoming and overdue alike come back with the clock: an hour on, the upcoming ones are late.
    zegar = zegar.addSecs(3600);
    // The tree stays open and is only reloaded, which shows that the groups are worked out again
    // from the current clock. Starts at +3600 now equal the clock and so count as overdue.
    f->RefreshAll();
    EXPECT_TRUE(rekordy(*f, TfmKlnTree::kNadchodzace).isEmpty());
    // With the present rows 3 + 3 + 1 = 7: the first row's reminder at +60 has passed meanwhile,
    // and its start at +3600 has just been reached.
    EXPECT_EQ(rekordy(*f, TfmKlnTree::kZalegle).size(), wNadchodzacych + wZaleglych + 1);   // + the reminder ahead
    // An empty group drops the number from its caption altogether instead of showing "(0)".
    EXPECT_EQ(f->treeMain->displayText(f->EwidencjaNodeById(TfmKlnTree::kNadchodzace), 0),
              QStringLiteral("NADCHODZĄCE"));
}

// Rounding is always down and the larger unit takes over only when it is full: 59 min 30 s stays
// "59 minut". The table fits months of 31 days and years of 366: 30 days are still days, 365 days
// give 365 / 31 = 11 months, and 366 give one year. It also covers the Polish plurals, where 22
// takes "godziny" but 12 takes "godzin".
TEST_F(Przypomnienia, TheTimeTextTellsTheDistanceInItsLargestWholeUnit)
{
    const struct
    {
        qint64 sekundy;
        const char *tekst;
    } przypadki[] = {
        {0, "Poniżej minuty"},     {59, "Poniżej minuty"},         {60, "1 minuta"},
        {90, "1 minuta"},          {2 * 60, "2 minuty"},           {59 * 60 + 30, "59 minut"},
        {3600, "1 godzina"},       {90 * 60, "1 godzina"},         {4 * 3600, "4 godziny"},
        {12 * 3600, "12 godzin"},  {22 * 3600, "22 godziny"},      {23 * 3600 + 59 * 60, "23 godziny"},
        {24 * 3600, "1 dzień"},    {25 * 3600, "1 dzień"},         {30 * 86400, "30 dni"},
        {31 * 86400, "1 miesiąc"}, {3 * 31 * 86400, "3 miesiące"}, {365 * 86400, "11 miesięcy"},
        {366 * 86400, "1 rok"},    {3 * 366 * 86400, "3 lata"},    {5 * 366 * 86400, "5 lat"},
    };
    for (const auto &c : przypadki)
        for (const int kierunek : {1, -1}) {
            EXPECT_EQ(TfmKlnTree::OpisCzasu(zegar.addSecs(kierunek * c.sekundy)), QString::fromUtf8(c.tekst))
                << c.sekundy << " s " << (kierunek > 0 ? "ahead" : "past");
        }
}

TEST_F(Przypomnienia, ARecordLineTellsTheTimesTheSubjectAndTheTimeLeftOrLate)
{
    // Ninety minutes ahead is to read "1 godzina": the time left runs to the start, not from the
    // reminder, which passed a minute ago.
    const QDateTime ahead = zegar.addSecs(90 * 60);
    Zdarzenie z = ev(ahead, ahead.addSecs(3600), 4, zegar.addSecs(-60));
    z.temat = QStringLiteral("Narada");
    const int nadchodzace = zdarzenie(z);
    // Two days late, with neither end nor subject, to show that the line then leaves out the
    // "Temat:" part but keeps the separator after the start.
    const QDateTime late = zegar.addDays(-2);
    Zdarzenie bez = ev(late, QDateTime(), 4, late.addSecs(-60));
    bez.temat = QString();
    const int bezKonca = zdarzenie(bez);
    // An event twelve hours past whose reminder comes due this minute is late by its reminder.
    const QDateTime rano = zegar.addSecs(-12 * 3600);
    Zdarzenie teraz = ev(rano, rano.addSecs(1800), 4, zegar);
    teraz.temat = QStringLiteral("Telefon");
    const int terazNaCzas = zdarzenie(teraz);
    auto f = otworz();
    ASSERT_NE(f, nullptr);
    // Expected times go through DateTimeToStr like the events' own texts, so the check fixes the
    // layout of the line and not a particular date format.
    const QString od = vyn::rtl::DateTimeToStr(ahead);
    const QString doKonca = vyn::rtl::DateTimeToStr(ahead.addSecs(3600));
    EXPECT_EQ(f->treeMain->displayText(wezelRekordu(*f, TfmKlnTree::kNadchodzace, nadchodzace), 0),
              QStringLiteral("  ") + od + QStringLiteral(" -   ") + doKonca
                  + QStringLiteral("  Temat: Narada  Pozostało: 1 godzina"));
    // Without an end and a subject: the start, the separator and the delay.
    EXPECT_EQ(f->treeMain->displayText(wezelRekordu(*f, TfmKlnTree::kZalegle, bezKonca), 0),
              QStringLiteral("  ") + vyn::rtl::DateTimeToStr(late) + QStringLiteral(" -   Opóźnienie: 2 dni"));
    EXPECT_TRUE(f->treeMain->displayText(wezelRekordu(*f, TfmKlnTree::kZalegle, terazNaCzas), 0)
                    .endsWith(QStringLiteral("Temat: Telefon  Opóźnienie: Poniżej minuty")))
        << f->treeMain->displayText(wezelRekordu(*f, TfmKlnTree::kZalegle, terazNaCzas), 0).toStdString();
    // The details panel beside the tree shows the focused event's columns.
    EXPECT_FALSE(f->paDetails->isHidden());
    // Moving the focus is what fills the details. Six rows match the six names in the group's
    // DetailFields, with TEMAT first, and column 1 holds the value.
    f->treeMain->setFocusedNode(wezelRekordu(*f, TfmKlnTree::kNadchodzace, nadchodzace));
    QAbstractItemModel *szczegoly = f->tblDetails->model();
    ASSERT_EQ(szczegoly->rowCount(), 6);
    EXPECT_EQ(szczegoly->index(0, 1).data().toString(), QStringLiteral("Narada"));
    strona.show();
    f->show();
    obraz(&strona, "kln_drzewo_przypomnien");
}

TEST_F(Przypomnienia, AGroupOffersOnlyCancellingAllAndARecordOnlyItsTenActions)
{
    const int id = zdarzenie(ev(zegar.addSecs(600), zegar.addSecs(1200), 4, zegar.addSecs(-60)));
    auto f = otworz();
    ASSERT_NE(f, nullptr);
    // Adding, editing, cloning and deleting are not offered in this tree, while reloading stays
    // available.
    for (QToolButton *b : {f->sbDodaj, f->sbEdytuj, f->sbKlonuj, f->sbUsun})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    EXPECT_FALSE(f->sbOdswiezTree->isHidden());
    // Both groups read the events of MI_KLN alike: details, order, image and the eleven actions.
    for (int g : {TfmKlnTree::kNadchodzace, TfmKlnTree::kZalegle}) {
        const TTreeEwidencja *e = f->EwidencjaById(g);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->DetailFields,
                  QStringLiteral("TEMAT,TRESC,DATA_ROZPOCZECIA,DATA_ZAKONCZENIA,KONTRAHENT,OSOBA_KONTAKTOWA"));
        EXPECT_EQ(e->OrderBy, QStringLiteral("DATA_ROZPOCZECIA DESC"));
        // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so
        // the commas inside them would split the macro's arguments.
        EXPECT_EQ(e->Properties, (TAppMapa{{QStringLiteral("IMAGE_INDEX"), QStringLiteral("33")}}));
        EXPECT_EQ(e->View, AppIF->Views.Val(IDX("MI_KLN")));
        ASSERT_EQ(e->Actions.size(), 11u);
        // Name, kind and image of an action are folded into one text, so a single comparison
        // covers all three as well as the order, and a failure prints the whole list.
        QStringList kody;
        for (const TTreeAction &a : e->Actions) {
            kody << QStringLiteral("%1/%2/%3").arg(a.Name).arg(a.Kind).arg(a.ImageIndex);
        }
        EXPECT_EQ(kody,
                  QStringList({"RA_ODWOLAJ/1/85", "RA_PRZYPOMNIJ_ZA_5M/1/-1", "RA_PRZYPOMNIJ_ZA_15M/1/-1",
                               "RA_PRZYPOMNIJ_ZA_30M/1/-1", "RA_PRZYPOMNIJ_ZA_1G/1/-1", "RA_PRZYPOMNIJ_ZA_2G/1/-1",
                               "RA_PRZYPOMNIJ_ZA_1D/1/-1", "RA_PRZYPOMNIJ_ZA_2D/1/-1", "RA_PRZYPOMNIJ_ZA_1T/1/-1",
                               "RA_PRZYPOMNIJ_ZA_2T/1/-1", "EA_ODWOLAJ_WSZYSTKIE/0/85"}));
    }
    // Kind decides where an action appears: the single one of kind 0 belongs to the group node,
    // the ten of kind 1 to a record, together the eleven counted above.
    for (int g : {TfmKlnTree::kNadchodzace, TfmKlnTree::kZalegle})
        EXPECT_EQ(oferowane(*f, f->EwidencjaNodeById(g)), QStringList{QStringLiteral("Odwołaj wszystkie")}) << g;
    EXPECT_EQ(oferowane(*f, wezelRekordu(*f, TfmKlnTree::kNadchodzace, id)),
              QStringList({"Odwołaj", "Przypomnij za 5 minut", "Przypomnij za 15 minut", "Przypomnij za 30 minut",
                           "Przypomnij za 1 godzinę", "Przypomnij za 2 godziny", "Przypomnij za 1 dzień",
                           "Przypomnij za 2 dni", "Przypomnij za 1 tydzień", "Przypomnij za 2 tygodnie"}));
}

TEST_F(Przypomnienia, PostponingCountsFromTheServersTimeAndCancellingClearsTheReminder)
{
    // The clock of the workstation at the server's, the old reminder a year back.
    zegar = terazBazy();
    // The old reminder lies a year back so that the base of the sum shows. Two weeks added to it
    // would still be in the past and fail the lower bound below.
    const int uspione = zdarzenie(ev(zegar.addSecs(-60), zegar.addSecs(3600), 4, zegar.addDays(-365)));
    const int odwolane = zdarzenie(ev(zegar.addSecs(600), zegar.addSecs(3600), 5, zegar.addSecs(-60)));
    const int zostaje = zdarzenie(ev(zegar.addSecs(600), zegar.addSecs(3600), 4, zegar.addSecs(-60)));
    // A value other than zero, so that the " 4 0" expected after postponing proves the action
    // reset the minutes and left the options alone.
    wykonaj(QStringLiteral("UPDATE KALENDARZ SET MINUTY_DO_PRZYPOMNIENIA = 15 WHERE ID = %1").arg(uspione));
    auto f = otworz();
    ASSERT_NE(f, nullptr);
    const QString zostajePrzed = wiersz(zostaje);
    int odswiezenia = OdswiezeniePrzypomnien::wywolania;
    // The server's time is read before and after the action, as the exact moment of the update is
    // unknown. The new reminder must lie between the two readings plus two weeks, 14 * 24 * 60 =
    // 20160 minutes, with one second of slack at the top.
    const QDateTime przed = terazBazy();
    uruchom(*f, wezelRekordu(*f, TfmKlnTree::kZalegle, uspione), "RA_PRZYPOMNIJ_ZA_2T");
    const QDateTime po = terazBazy();
    const QDateTime nowe =
        QDateTime::fromString(przypomnienie(uspione).left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    EXPECT_GE(nowe, przed.addSecs(20160 * 60));
    EXPECT_LE(nowe, po.addSecs(20160 * 60 + 1));
    EXPECT_TRUE(przypomnienie(uspione).endsWith(QStringLiteral(" 4 0")));
    EXPECT_FALSE(rekordy(*f, TfmKlnTree::kZalegle).contains(uspione));   // reloaded after the action
    // Exactly one more: an action reloads the tree once, and the reload asks for one refresh of
    // the reminders.
    EXPECT_EQ(OdswiezeniePrzypomnien::wywolania, odswiezenia + 1);
    // "Odwołaj", answered "Tak": the reminder bit and date go (the events logic's procedure); the other stays.
    EXPECT_EQ(komunikaty.count(), 0);
    odswiezenia = OdswiezeniePrzypomnien::wywolania;
    // The answer has to be waiting before the action starts, because the question is asked inside
    // the trigger.
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    uruchom(*f, wezelRekordu(*f, TfmKlnTree::kNadchodzace, odwolane), "RA_ODWOLAJ");
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Czy na pewno odwołać to przypomnienie?")});
    // Options 5 lose bit 4 and keep bit 1, so the all-day mark survives the cancelling: no date,
    // options 1, minutes null.
    EXPECT_EQ(przypomnienie(odwolane), QStringLiteral("- 1 -1"));
    EXPECT_EQ(rekordy(*f, TfmKlnTree::kNadchodzace), QList<int>({zostaje}));
    EXPECT_EQ(wiersz(zostaje), zostajePrzed);
    EXPECT_EQ(OdswiezeniePrzypomnien::wywolania, odswiezenia + 1);
}

// A click on "Akcja" runs a record's first action, the cancelling: it asks first, "Nie" keeps the
// reminder where it was, "Tak" removes it.
TEST_F(Przypomnienia, TheActionButtonAsksBeforeItCancelsTheReminder)
{
    zegar = terazBazy();
    const int id = zdarzenie(ev(zegar.addSecs(600), zegar.addSecs(3600), 5, zegar.addSecs(-60)));
    auto f = otworz();
    ASSERT_NE(f, nullptr);
    const QString przed = przypomnienie(id);
    // "Nie" has to come first: it leaves the record in place for the second round, while "Tak"
    // takes it out of the tree for good.
    const struct
    {
        vyn::rtl::MessageAnswer odpowiedz;
        bool zostaje;
    } przypadki[] = {{vyn::rtl::MessageAnswer::No, true}, {vyn::rtl::MessageAnswer::Yes, false}};
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.zostaje);
        // Without clearing, the second round would find the first question in the list too, and
        // the comparison with a single text would fail.
        komunikaty.clear();
        komunikaty.answer(c.odpowiedz);
        f->treeMain->setFocusedNode(wezelRekordu(*f, TfmKlnTree::kNadchodzace, id));
        // An ASSERT, because click() on a disabled Qt button does nothing and the checks that
        // follow would fail for a misleading reason.
        ASSERT_TRUE(f->sbAkcja->isEnabled());
        EXPECT_EQ(f->sbAkcja->toolTip(), QStringLiteral("Odwołaj"));
        f->sbAkcja->click();
        EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Czy na pewno odwołać to przypomnienie?")});
        EXPECT_EQ(rekordy(*f, TfmKlnTree::kNadchodzace).contains(id), c.zostaje);
        EXPECT_EQ(przypomnienie(id), c.zostaje ? przed : QStringLiteral("- 1 -1"));
    }
}

TEST_F(Przypomnienia, CancellingAllAsksAndNoChangesNothing)
{
    // The procedure cancels what is due by the server's clock: the workstation's at the server's.
    zegar = terazBazy();
    const int pierwsze = zdarzenie(ev(zegar.addSecs(600), zegar.addSecs(1200), 4, zegar.addSecs(-60)));
    // One event falls into each group: this one began ten minutes ago, the first begins in ten.
    // The action is later run from either group to show that it covers both.
    const int drugie = zdarzenie(ev(zegar.addSecs(-600), zegar.addSecs(1200), 5, zegar.addSecs(-900)));
    auto f = otworz();
    ASSERT_NE(f, nullptr);
    const QString przed = wszystkie();
    komunikaty.answer(vyn::rtl::MessageAnswer::No);
    uruchom(*f, f->EwidencjaNodeById(TfmKlnTree::kNadchodzace), "EA_ODWOLAJ_WSZYSTKIE");
    ASSERT_EQ(komunikaty.count(), 1);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Czy na pewno odwołać wszystkie zdarzenia?"));
    EXPECT_EQ(wszystkie(), przed);
    EXPECT_EQ(rekordy(*f, TfmKlnTree::kZalegle), QList<int>({drugie}));
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    uruchom(*f, f->EwidencjaNodeById(TfmKlnTree::kZalegle), "EA_ODWOLAJ_WSZYSTKIE");
    // Messages are not cleared in between, so the count includes the refused question.
    EXPECT_EQ(komunikaty.count(), 2);
    // Both reminders go although the action ran on the overdue group. Options 4 become 0 and
    // options 5 become 1, as just the reminder bit is taken away.
    for (int id : {pierwsze, drugie})
        EXPECT_EQ(przypomnienie(id), QStringLiteral("- %1 -1").arg(id == pierwsze ? 0 : 1)) << id;
    EXPECT_TRUE(rekordy(*f, TfmKlnTree::kNadchodzace).isEmpty());
    EXPECT_TRUE(rekordy(*f, TfmKlnTree::kZalegle).isEmpty());
}

TEST_F(Przypomnienia, ActionsOutsideTheirPlaceDoNothing)
{
    zegar = terazBazy();
    const int id = zdarzenie(ev(zegar.addSecs(600), zegar.addSecs(1200), 4, zegar.addSecs(-60)));
    auto f = otworz();
    ASSERT_NE(f, nullptr);
    const QString przed = wszystkie();
    // Code, group, record: a record action without a record, another group, an unknown code.
    const struct
    {
        const char *kod;
        int grupa;
        int rekord;
    } przypadki[] = {
        {"RA_ODWOLAJ", TfmKlnTree::kNadchodzace, -1},
        {"RA_PRZYPOMNIJ_ZA_5M", TfmKlnTree::kZalegle, 0},
        {"RA_ODWOLAJ", 3, id},
        {"EA_ODWOLAJ_WSZYSTKIE", 0, -1},
        {"RA_PRZYPOMNIJ_ZA_3M", TfmKlnTree::kNadchodzace, id},
    };
    for (const auto &c : przypadki) {
        // OnAction is called directly because the popup would not offer these combinations. The
        // result is 0 in each case and no row may change.
        EXPECT_EQ(f->OnAction(QLatin1String(c.kod), c.grupa, c.rekord, QString()), 0) << c.kod;
        EXPECT_EQ(wszystkie(), przed) << c.kod << " " << c.grupa << " " << c.rekord;
    }
    // The place is checked before the question, so the user is never asked about a cancelling that
    // could not be carried out.
    EXPECT_EQ(komunikaty.count(), 0);
}

TEST_F(Przypomnienia, TheListFrameTableMakesTheSameTreeAndEveryReloadRecounts)
{
    const int id = zdarzenie(ev(zegar.addSecs(-60), zegar.addSecs(1200), 4, zegar.addSecs(-120)));
    const int n = IDX("MI_KLN_TREE");
    ASSERT_TRUE(AppIF->ListFrames.Exs(n));
    TAppMapa params{{QStringLiteral("TITLE"), QStringLiteral("PRZYPOMNIENIA")}};
    // Taken before the frame is made, because making it through the table already loads the tree
    // and so counts one refresh. Unlike otworz, this path calls neither AfterCreate nor
    // BeforeShow.
    const int przed = OdswiezeniePrzypomnien::wywolania;
    std::unique_ptr<TfmKlnTree> f(qobject_cast<TfmKlnTree *>(AppIF->ListFrames.Val(n)(n, n, &params, &strona)));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(OdswiezeniePrzypomnien::wywolania, przed + 1);   // the creation's reload
    // Both group nodes are there although one has no records, since a group is shown even when
    // empty.
    ASSERT_EQ(f->treeMain->topLevelCount(), 2);
    EXPECT_EQ(rekordy(*f, TfmKlnTree::kZalegle), QList<int>({id}));
    f->sbOdswiezTree->click();
    EXPECT_EQ(OdswiezeniePrzypomnien::wywolania, przed + 2);
}

}   // namespace

namespace {

// The walk as the user takes it: the main window's reminder panel counts the due reminder, a click
// on it opens the reminders tree in a tab, the record's "Przypomnij za 1 godzinę" postpones it, and
// the row is read back through the test's own connection.
TEST_F(Przypomnienia, TheReminderPanelOpensTheTreeAndItsActionPostponesTheEvent)
{
    zegar = terazBazy();
    Zdarzenie z = ev(zegar.addSecs(1800), zegar.addSecs(3600), 4, zegar.addSecs(-300));
    z.temat = QStringLiteral("Z panelu");
    const int id = zdarzenie(z);
    // Made after the event is stored, so the row is already there for whatever the window counts
    // from here on.
    OknoKalendarza glowne;
    TfrMain &okno = glowne.okno;
    okno.OdswiezPrzypomnienia();
    EXPECT_FALSE(okno.laPrzypomnienia->isHidden());
    okno.laPrzypomnieniaClick();
    ASSERT_EQ(okno.cxPageControl1->count(), 1);
    EXPECT_EQ(okno.cxPageControl1->tabText(0), QStringLiteral("PRZYPOMNIENIA"));
    // Searched for by object name below the tab's page. The window keeps ownership, hence a plain
    // pointer here and no unique_ptr.
    auto *f = okno.cxPageControl1->currentWidget()->findChild<TfmKlnTree *>(QStringLiteral("fmKlnTree"));
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(rekordy(*f, TfmKlnTree::kNadchodzace), QList<int>({id}));
    f->treeMain->setFocusedNode(wezelRekordu(*f, TfmKlnTree::kNadchodzace, id));
    obraz(&okno, "kln_okno_glowne_przypomnienia");
    const QDateTime przed = terazBazy();
    // The new reminder lies an hour ahead, which is even later than the start in 30 minutes. The
    // record leaves the group because its reminder is no longer due, whatever its start.
    uruchom(*f, wezelRekordu(*f, TfmKlnTree::kNadchodzace, id), "RA_PRZYPOMNIJ_ZA_1G");
    const QDateTime nowe = QDateTime::fromString(przypomnienie(id).left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    EXPECT_GE(nowe, przed.addSecs(3600));
    EXPECT_LE(nowe, terazBazy().addSecs(3601));
    EXPECT_TRUE(rekordy(*f, TfmKlnTree::kNadchodzace).isEmpty());
}

}   // namespace
