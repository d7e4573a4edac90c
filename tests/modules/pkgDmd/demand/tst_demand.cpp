// SPDX-License-Identifier: GPL-3.0-or-later
// The demand side's registration and logic: the table's rows and what they register, the frame
// creation flag, the hooks of the three logic objects, the records the demand's transaction moves,
// and a demanded product turned into a supplier order with the dialog, the header form and the lines
// window scripted through their tables.

#include "DemandSupport.h"
#include "EditorTypes.h"
#include "Editors.h"
#include "DialogAnswers.h"
#include "MessageRecorder.h"
#include "uAppBrakFunkcji.h"
#include "TabelaRejestracjiTestSupport.h"
#include "ufmMRPPv.h"
#include "ufrMRPInputDlg.h"
#include "uvynDbTechIBC.h"
#include "uvynFormularz.h"
#include "uvynFrame.h"
#include "uvynStoredProc.h"
#include "uvynView.h"

#include <QApplication>
#include <QDialog>
#include <QSet>
#include <stdexcept>

using namespace dmd_test;

namespace demand_test {

// The fixture keeps no state of its own. The tests share the process-wide AppIF registries,
// AppDM's back-end and the objects in registered(), so a test that swaps a registry entry or a
// back-end has to put it back for the tests after it.
class Demand : public ::testing::Test
{
protected:
    // Calling this from several suites in one process is harmless: application() returns at once
    // when registered().zpt is already set, so the table is applied a single time.
    static void SetUpTestSuite() { dmd_test::application(); }
};

// A frame that notes the flag while it is built, or fails in its construction.
class ProbeFrame : public TvynFrame
{
public:
    // The flag is read in the constructor body because it is meant to hold only while a frame is
    // being built; after the creator returns it can no longer be observed.
    ProbeFrame(int l, int s, const TAppMapa *p, QWidget *owner) : TvynFrame(l, s, p, owner)
    {
        // Stored before the throw below, so the failing construction reports what it saw as well.
        seen = FrameCreationInProgress;
        if (fail)
            throw std::runtime_error("probe");
    }
    // Static because the creator builds the object itself and a constructor that throws leaves no
    // instance to ask. It keeps its value between constructions, so the test clears it before each
    // one.
    static inline bool seen = false;
    static inline bool fail = false;
};

TEST_F(Demand, TheTableRegistersItsRowsInOrderAndTheirClasses)
{
    QSet<QString> actions;
    // The lists are compared position by position, so a row moved within the table fails here even
    // if its text is unchanged.
    EXPECT_EQ(WierszeTabeli(DmdTabelaRejestracji(), actions),
              (QStringList{"MI_MWN L", "MI_ZPT OARL", "MI_ZPTPRD OAR", "MI_ZPTZPR OAR", "MI_ZPTZMW OR", "DI_ZAM_DOST D",
                           "DI_MRPINPUT D", "MI_MRP L", "PV_MRP PA"}));
    SprawdzOczekujace(DmdTabelaRejestracji(), {});
    // The action name keeps the identifier's prefix up to the underscore and puts the number in
    // place of the rest: MI_ZPTZPR with 123 gives MI_123_FRAME_CREATE, PV_MRP with 4 gives
    // PV_4_FRAME_CREATE.
    EXPECT_EQ(NazwaAkcjiRamki(QStringLiteral("MI_ZPTZPR"), 123), QStringLiteral("MI_123_FRAME_CREATE"));
    EXPECT_EQ(NazwaAkcjiRamki(QStringLiteral("PV_MRP"), 4), QStringLiteral("PV_4_FRAME_CREATE"));

    // Each identifier holds exactly the entries of its row ("O" window, "R" frame, "L" logic, "D"
    // dialog, "P" pivot).
    const std::pair<const char *, const char *> entries[] = {
        {"MI_MWN", "L"},      {"MI_ZPT", "ORL"},    {"MI_ZPTPRD", "OR"}, {"MI_ZPTZPR", "OR"}, {"MI_ZPTZMW", "OR"},
        {"DI_ZAM_DOST", "D"}, {"DI_MRPINPUT", "D"}, {"MI_MRP", "L"},     {"PV_MRP", "P"}};
    for (const auto &[name, expected] : entries) {
        const int n = AppIF->IConst(QLatin1String(name));
        // Letters are appended in the fixed order O, R, L, D, P, and the expected strings above
        // have to follow it: MI_ZPT is written "ORL" here although its table row reads "OARL".
        QString held;
        if (AppIF->ListWindows.Exs(n))
            held += u'O';
        if (AppIF->ListFrames.Exs(n))
            held += u'R';
        if (AppIF->Logs.Exs(n))
            held += u'L';
        if (AppIF->Dialogs.Exs(n))
            held += u'D';
        if (AppIF->Pivots.Exs(n))
            held += u'P';
        // Identifiers of different kinds share numbers: only this row's kinds count.
        if (QLatin1String(name).startsWith(QLatin1String("DI_")))
            held = AppIF->Dialogs.Exs(n) ? QStringLiteral("D") : QString();
        else if (QLatin1String(name).startsWith(QLatin1String("PV_")))
            held = AppIF->Pivots.Exs(n) ? QStringLiteral("P") : QString();
        EXPECT_EQ(held, QLatin1String(expected)) << name;
    }

    ASSERT_NE(registered().mwn, nullptr);
    ASSERT_NE(registered().zpt, nullptr);
    ASSERT_NE(registered().mrp, nullptr);
    EXPECT_EQ(registered().mwn->Identyfikator(), IDX("MI_MWN"));
    EXPECT_EQ(registered().mwn->Tabela(), AppIF->Tables.Val(IDX("MI_MWN")));
    // Unlike mwn, whose table is the registry's entry under its own identifier, this object works
    // without a table.
    EXPECT_EQ(registered().zpt->Tabela(), nullptr);
    EXPECT_TRUE(AppIF->Dialogs.Exs(IDX("DI_ZAM_DOST")));
    // Goes through every operation slot, so a hook added by mistake is noticed too: mwn has none,
    // while zpt and mrp have slots 0 and 1 and no others.
    for (int slot = 0; slot < TLog::iLICZBA_OPERACJI; ++slot) {
        EXPECT_FALSE(registered().mwn->MaOperacje(slot)) << slot;
        EXPECT_EQ(registered().zpt->MaOperacje(slot), slot < 2) << slot;
        EXPECT_EQ(registered().mrp->MaOperacje(slot), slot < 2) << slot;
    }
    // This object gives a constant key, while the other two draw theirs from the generators
    // checked below.
    EXPECT_EQ(registered().mrp->NewPKValue(), QStringLiteral("0"));
    // The module's right guards the base's commands of all three.
    for (const TLog *log : std::initializer_list<const TLog *>{registered().mwn, registered().zpt, registered().mrp})
        EXPECT_EQ(log->KodPrawa(TLog::Polecenie::Dodaj, QString(), nullptr), QStringLiteral("UPR_MRP"));
    for (const auto &[log, generator] :
         {std::pair<TLog *, const char *>{registered().mwn, "G_MWN_ID"}, {registered().zpt, "G_ZPT_ID"}}) {
        // Takes a value from the same generator first, so the key drawn next must be larger. The
        // upper bound ties the key to that generator while allowing steps above one: after 5, keys
        // from 6 to 104 pass.
        const int before = nastepnyZGeneratora(generator).toInt();
        const int key = log->NewPKValue().toInt();
        EXPECT_GT(key, before) << generator;
        EXPECT_LT(key, before + 100) << generator;
    }
}

TEST_F(Demand, TheCreatorsFlagIsSetWhileTheyBuildAndClearedAfterAFailure)
{
    // The failing round comes second, so it also shows that an earlier successful build does not
    // disturb the flag.
    for (const bool fail : {false, true}) {
        SCOPED_TRACE(fail);
        // Without this reset the true left by the first round would satisfy the second round's
        // check even if the constructor never ran.
        ProbeFrame::seen = false;
        ProbeFrame::fail = fail;
        QWidget parent;
        // The creator has to absorb the probe's exception and return null; an exception that got
        // out would end the test here.
        TvynFrame *frame = UtworzRamkeDmd<ProbeFrame>(0, 0, nullptr, &parent);
        EXPECT_TRUE(ProbeFrame::seen);
        EXPECT_FALSE(FrameCreationInProgress);
        EXPECT_EQ(frame == nullptr, fail);
    }
    // The member is static, so the failure asked for by the last round would outlive this test.
    ProbeFrame::fail = false;
}

// The openers the table stored: a dialog with a null map waits for the user and gives the answer,
// "_@STAY_ON_TOP_FORM" "1" gives -1 at once and leaves it open; the pivot's creator, given a null
// map, builds the pivot with the flag cleared after it.
TEST_F(Demand, TheStoredOpenersAndTheCreator)
{
    // The world is needed for a real product key: both dialogs are opened with product A as
    // FK_PRD.
    const Supplier w;
    const struct
    {
        int identifier;
        const char *dialogClass;
    } dialogs[] = {{IDX("DI_ZAM_DOST"), "TfrZamDostDlg"}, {IDX("DI_MRPINPUT"), "TfrMRPInputDlg"}};
    // The registry cannot supply this opener, because application() puts the run tests' scripted
    // one back under DI_MRPINPUT. The template is therefore named directly, and the loop reads
    // only DI_ZAM_DOST from the registry.
    const TDialogOpener registeredMrpInput = &OtworzDialog<TfrMRPInputDlg>;
    for (const auto &d : dialogs) {
        SCOPED_TRACE(d.dialogClass);
        const TDialogOpener open =
            d.identifier == IDX("DI_MRPINPUT") ? registeredMrpInput : AppIF->Dialogs.Val(d.identifier);
        ASSERT_TRUE(open);
        QString seen;
        {
            // The block ends the recorder's life before the second opening, which must return
            // without anyone answering it.
            DialogAnswers answers;
            // The answer is queued before the dialog opens, because the call to open does not
            // return until the dialog is closed.
            answers.then([&](QWidget *window) {
                seen = QLatin1String(window->metaObject()->className());
                // Rejecting closes the dialog with QDialog's result 0, which is the value expected
                // from the opener.
                static_cast<QDialog *>(window)->reject();
            });
            TAppMapa values{{QStringLiteral("FK_PRD"), w.a}};
            EXPECT_EQ(open(&values, nullptr, nullptr), 0);
            // Nothing pending proves that the queued step ran, so the 0 came from the rejected
            // dialog and not from an opener that showed nothing.
            EXPECT_EQ(answers.pending(), 0);
        }
        EXPECT_EQ(seen, QLatin1String(d.dialogClass));
        TAppMapa values{{QStringLiteral("FK_PRD"), w.a}};
        TAppMapa params{{QStringLiteral("_@STAY_ON_TOP_FORM"), QStringLiteral("1")}};
        EXPECT_EQ(open(&values, &params, nullptr), -1);
        // The opener returns only -1 and no pointer, so the dialog left open is looked up among
        // the visible top-level widgets by its class name.
        QWidget *left = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->isVisible() && QLatin1String(top->metaObject()->className()) == QLatin1String(d.dialogClass))
                left = top;
        ASSERT_NE(left, nullptr);
        left->close();
        // Qt frees a widget marked for later deletion only when its DeferredDelete event is
        // handled. No event loop runs between these steps, so the events are sent by hand and a
        // closed dialog does not linger into the next round.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    const TListFrameCreator create = AppIF->Pivots.Val(IDX("PV_MRP"));
    ASSERT_TRUE(create);
    QWidget parent;
    TvynFrame *frame = create(IDX("MI_MWN"), -3, nullptr, &parent);
    EXPECT_NE(dynamic_cast<TfmMRPPv *>(frame), nullptr);
    // The frame must be a child of the widget passed in: Qt then deletes it together with parent
    // at the end of the test, and nothing here deletes it explicitly.
    EXPECT_EQ(frame ? frame->parentWidget() : nullptr, &parent);
    EXPECT_FALSE(FrameCreationInProgress);
}

TEST_F(Demand, HookOneDeletesTheCurrentLoginsRowsOnly)
{
    const Supplier w;
    // World logins are 9000 plus the tag, so adding 500 gives a second login apart from the nearby
    // ones: tag 4 has 9004 and 9504.
    const QString other = QString::number(w.login.toInt() + 500);
    w.demand(w.a, "1", "0", "0", other);
    for (const QString &login : {w.login, other})
        exec(QStringLiteral("INSERT INTO MRP_WYNIKI (FK_MWN_PRD, FK_MWN_LGW, DATA) VALUES (%1, %2, '2027-03-01')")
                 .arg(w.a, login));
    // The hooks below get null maps and key 0, so the current login is the only thing that can
    // tell them whose rows to delete.
    mrp_test::login(w.login.toInt());
    const auto count = [](const char *table, const char *column, const QString &login) {
        return tekstZBazy(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = %3")
                              .arg(QLatin1String(table), QLatin1String(column), login));
    };
    EXPECT_GT(registered().zpt->Operacja(1, nullptr, nullptr, 0, nullptr), 0);
    EXPECT_GT(registered().mrp->Operacja(1, nullptr, nullptr, 0, nullptr), 0);
    // Settles the hooks' deletions before the rows are counted.
    AppDM->DbT->CommitTrans();
    EXPECT_EQ(count("ZAPOTRZEBOWANIE", "FK_ZPT_LGW", w.login), QStringLiteral("0"));
    EXPECT_EQ(count("MRP_WYNIKI", "FK_MWN_LGW", w.login), QStringLiteral("0"));
    // The other login's rows refer to the same product A, so their survival shows that the
    // deletion goes by login and not by product.
    EXPECT_EQ(count("ZAPOTRZEBOWANIE", "FK_ZPT_LGW", other), QStringLiteral("1"));
    EXPECT_EQ(count("MRP_WYNIKI", "FK_MWN_LGW", other), QStringLiteral("1"));
}

TEST_F(Demand, TheOrdersTransactionMovesItsSixRecordsOnly)
{
    // A second back-end, owned by this test until DeleteDbT. The registry's shared records point
    // at it in between, so they have to be moved back before it is deleted.
    TvynDbTechIBC *own = AppDM->NewDbT<TvynDbTechIBC>(false);
    ASSERT_NE(own, nullptr);
    const std::vector<TvynDbObject *> moved = {
        AppIF->Tables.Val(IDX("MI_DEW")),        AppIF->Views.Val(IDX("MI_DEW")),
        AppIF->Tables.Val(IDX("MI_PBF")),        AppIF->Views.Val(IDX("MI_PBF")),
        AppIF->Procs.Val(IDX("SPI_P_DEW_0TO1")), AppIF->Procs.Val(IDX("SPI_P_DPZ_ZAMOWIENIE_DO_DOSTAWCY"))};
    // Close neighbours of the moved records, among them another procedure on the same documents
    // and the table of document lines. They must stay on the main back-end.
    const std::vector<TvynDbObject *> kept = {AppIF->Procs.Val(IDX("SPI_P_DEW_USUN")), AppIF->Tables.Val(IDX("MI_ZPT")),
                                              AppIF->Tables.Val(IDX("MI_DPZ"))};
    registered().zpt->ZmienDbTech(own);
    for (TvynDbObject *o : moved) {
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->getDbT(), own);
    }
    for (TvynDbObject *o : kept)
        EXPECT_NE(o->getDbT(), own);
    // Restores the shared records for the tests that follow; a record left behind would keep a
    // pointer to the back-end deleted below.
    registered().zpt->ZmienDbTech(AppDM->DbT);
    for (TvynDbObject *o : moved)
        EXPECT_EQ(o->getDbT(), AppDM->DbT);
    AppDM->DeleteDbT(own);
}

// The procedure's inputs: the assortment bits from the two boxes, the rest as the dialog gave them.
TEST_F(Demand, TheOrderingInputsJoinTheAssortmentBits)
{
    const struct
    {
        // The first box counts 1 and the second 2, so both ticked give 3. The last case covers
        // boxes without a value, which count as unticked.
        const char *other, *available, *bits;
    } cases[] = {{"0", "0", "0"}, {"1", "0", "1"}, {"0", "1", "2"}, {"1", "1", "3"}, {"", "", "0"}};
    for (const auto &k : cases) {
        const TAppMapa dialog{{QStringLiteral("INNY_ASORTYMENT"), QLatin1String(k.other)},
                              {QStringLiteral("ASORTYMENT_DOSTEPNY"), QLatin1String(k.available)},
                              {QStringLiteral("ILOSC_ZAMAWIANA"), QStringLiteral("7.5")},
                              {QStringLiteral("STAN_MINIMALNY"), QStringLiteral("1")},
                              {QStringLiteral("ILOSC_ZAMOWIONA"), QStringLiteral("0")},
                              {QStringLiteral("ZAMAWIAC_PO"), QStringLiteral("1")}};
        // The three numbers are the order, the product and the login, in that order. They differ
        // so that swapped arguments show up in the joined text below.
        const TAppMapa in = WejscieZamowienia(dialog, 11, 22, 33);
        EXPECT_EQ(in.at(QStringLiteral("PI_INNY_ASORTYMENT")), QLatin1String(k.bits)) << k.other << k.available;
        // Seven inputs carried over and the one joined from the two boxes; an extra key would fail
        // here.
        EXPECT_EQ(in.size(), 8u);
        // Joins seven values to check them in one comparison: 11, 22, 33, 7.5, 1, 0 and 1 read
        // 1122337.5101. A missing key makes at() throw.
        EXPECT_EQ(in.at(QStringLiteral("PI_DEW_ID")) + in.at(QStringLiteral("PI_PRD_ID"))
                      + in.at(QStringLiteral("PI_LGW_ID")) + in.at(QStringLiteral("PI_ILOSC"))
                      + in.at(QStringLiteral("PI_STAN_MINIMALNY")) + in.at(QStringLiteral("PI_ILOSC_ZAMOWIONA"))
                      + in.at(QStringLiteral("PI_ZAMAWIAC_PO")),
                  QStringLiteral("1122337.5101"));
    }
}

// The scripted dialog, header form and lines window of one order, and what each saw.
struct OrderScript
{
    explicit OrderScript(const Supplier &world) : w(world) {}
    // Held by reference, so the world has to be declared before the script and outlive it.
    const Supplier &w;
    int dialogResult = 1;
    bool formSaves = true;
    const char *kind = "ZD";
    int linesAnswer = 1;
    TAppMapa dialogValues;
    // What the steps saw: the back-end of the register's table, the form's values, the lines' params.
    std::vector<TvynDbTech *> backEnds;
    TAppMapa formValues;
    TAppMapa linesParams;
    int linesCalls = 0;
    QString rowsSeen;

    // The three lambdas capture this object and read its members when they are called, so answers
    // may still be changed after installing, but the object must not be moved or copied while they
    // are registered.
    void install()
    {
        AppIF->Dialogs.InsOvr(IDX("DI_ZAM_DOST"), [this](TAppMapa *values, TAppMapa *, QWidget *) {
            backEnds.push_back(AppIF->Tables.Val(IDX("MI_DEW"))->getDbT());
            // Only the listed keys are overwritten; what the caller put into the map for the
            // dialog stays, as with a user who leaves fields alone.
            for (const auto &[k, v] : dialogValues)
                (*values)[k] = v;
            return dialogResult;
        });
        AppIF->Edits.InsOvr(IDX("MI_DEW"), [this](int, bool, const QString &, TAppMapa *, TAppMapa *values, QWidget *) {
            TvynTable *dew = AppIF->Tables.Val(IDX("MI_DEW"));
            // Noted before the cancel check, so a cancelled form still leaves its entry and the
            // test can tell that the form was reached.
            backEnds.push_back(dew->getDbT());
            formValues = *values;
            if (!formSaves)
                return 0;
            const QString id = next("G_DEW_ID");
            // Inserted through the registry's table object and not by exec, so the header lands in
            // whichever back-end the order has moved that table to. The kind comes from the script
            // instead of the form's own values, which lets a case write a document of another kind
            // than the one offered.
            TvynRecord header{
                {QStringLiteral("ID"), id},
                {QStringLiteral("KOD"), QStringLiteral("ZDD/") + id},
                {QStringLiteral("FK_DKM"),
                 tekstZBazy(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = '") + QLatin1String(kind) + u'\'')},
                {QStringLiteral("FK_MGZ"), QStringLiteral("1")},
                {QStringLiteral("FK_KNT"), values->at(QStringLiteral("FK_KNT"))},
                {QStringLiteral("FK_WLT"), QStringLiteral("1")},
                {QStringLiteral("DATA_WYSTAWIENIA"), QStringLiteral("2027-03-01")}};
            QString field;
            return dew->Insert(&header, field, false, false) > 0 ? id.toInt() : -1;
        });
        AppIF->ListWindows.InsOvr(IDX("MI_PBF"), [this](bool, int, int, TAppMapa *params, QWidget *) {
            ++linesCalls;
            backEnds.push_back(AppIF->Tables.Val(IDX("MI_DEW"))->getDbT());
            linesParams = *params;
            // Read while the lines window would be open, since the buffer rows are gone once the
            // order has been confirmed or dropped.
            rowsSeen = w.rows(params->at(QStringLiteral("_@FK_VALUE")));
            return linesAnswer;
        });
    }
    // Runs on an early return from a failed ASSERT too, so no lambda with a dangling this stays
    // registered.
    ~OrderScript()
    {
        AppIF->Dialogs.Del(IDX("DI_ZAM_DOST"));
        AppIF->Edits.Del(IDX("MI_DEW"));
        AppIF->ListWindows.Del(IDX("MI_PBF"));
        // The real dialog goes back because the test of the stored openers looks it up in the
        // registry. The header form and the lines window are left without an entry.
        AppIF->Dialogs.InsOvr(IDX("DI_ZAM_DOST"), &OtworzDialog<TfrZamDostDlg>);
    }
};

TEST_F(Demand, AnOrderFollowsTheDialogTheFormTheProcedureAndTheLinesWindow)
{
    const Supplier w;
    mrp_test::login(w.login.toInt());
    const struct
    {
        const char *name;
        int dialogResult;
        bool formSaves;
        const char *kind;
        int linesAnswer;
        bool returnsKey;   // else 0
        int linesCalls;
        const char *status;   // of the order left, "" when none
        const char *items;    // its items, letter:quantity in unit
    } cases[] = {
        {"dialog cancelled", 0, true, "ZD", 1, false, 0, "", ""},
        {"form cancelled", 1, false, "ZD", 1, false, 0, "", ""},
        {"procedure refuses", 1, true, "PZ", 1, true, 0, "", ""},
        {"lines confirmed", 1, true, "ZD", 1, true, 1, "1", "A:7.0000 B:10.0000"},
        {"lines closed", 1, true, "ZD", 0, true, 1, "", ""},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.name);
        // A new script for each case: the previous one's destructor has cleared its entries, and
        // counters and notes start empty.
        OrderScript s{w};
        s.dialogResult = k.dialogResult;
        s.formSaves = k.formSaves;
        s.kind = k.kind;
        s.linesAnswer = k.linesAnswer;
        s.dialogValues = {{QStringLiteral("FK_KNT"), w.knt},
                          {QStringLiteral("ILOSC_ZAMAWIANA"), QStringLiteral("7")},
                          {QStringLiteral("INNY_ASORTYMENT"), QStringLiteral("1")},
                          {QStringLiteral("ASORTYMENT_DOSTEPNY"), QStringLiteral("0")},
                          {QStringLiteral("STAN_MINIMALNY"), QStringLiteral("1")},
                          {QStringLiteral("ILOSC_ZAMOWIONA"), QStringLiteral("1")},
                          {QStringLiteral("ZAMAWIAC_PO"), QStringLiteral("1")},
                          {QStringLiteral("FK_DEW"), QStringLiteral("0")}};
        s.install();
        // Document keys come from a rising generator, so an unchanged maximum at the end means
        // that no new header was kept.
        const QString before = tekstZBazy(QStringLiteral("SELECT MAX(ID) FROM DOKUMENTY_EWIDENCJA"));
        TAppMapa params{{QStringLiteral("FK_ZPT_LGW"), w.login}};
        TAppMapa result;
        const int key = registered().zpt->Operacja(0, &params, nullptr, w.a.toInt(), &result);
        const QString made = tekstZBazy(QStringLiteral("SELECT MAX(ID) FROM DOKUMENTY_EWIDENCJA"));
        // A positive key does not promise an order: the refused and the closed case return one as
        // well, and the table expects nothing to be left under it.
        EXPECT_EQ(key > 0, k.returnsKey) << key;
        EXPECT_EQ(s.linesCalls, k.linesCalls);
        // Only the dialog ran on the main back-end; the form on the private one; the lines after it.
        ASSERT_FALSE(s.backEnds.empty());
        EXPECT_EQ(s.backEnds.front(), AppDM->DbT);
        if (k.dialogResult > 0) {
            // Stops before the second entry is read by index, in case the form was never reached.
            ASSERT_GE(s.backEnds.size(), 2u);
            EXPECT_NE(s.backEnds[1], AppDM->DbT);
            EXPECT_EQ(s.formValues.at(QStringLiteral("FK_KNT")), w.knt);
            EXPECT_EQ(s.formValues.at(QStringLiteral("FK_KNT2_")), w.knt);
            EXPECT_EQ(s.formValues.at(QStringLiteral("FK_DKM")),
                      tekstZBazy(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = 'ZD'")));
        } else {
            EXPECT_EQ(s.backEnds.size(), 1u);
        }
        if (k.linesCalls > 0) {
            EXPECT_EQ(s.backEnds.back(), AppDM->DbT);
            EXPECT_EQ(s.linesParams.at(QStringLiteral("_@LISTA_ZATWIERDZ")), QStringLiteral("1"));
            EXPECT_EQ(s.linesParams.at(QStringLiteral("_@FK_FIELD")), QStringLiteral("FK_DEW"));
            // The window is filtered by the same key that the hook returns to its caller.
            EXPECT_EQ(s.linesParams.at(QStringLiteral("_@FK_VALUE")), QString::number(key));
            EXPECT_EQ(s.linesParams.at(QStringLiteral("ILOSC_ZEROWA")), QStringLiteral("1"));
            // The lines window sees the committed rows.
            EXPECT_EQ(s.rowsSeen, QStringLiteral("A:7.0000 B:10.0000"));
        }
        // Whichever way the order ended, the shared records must be back on the main back-end, or
        // later work would run on the order's private one.
        for (TvynDbObject *o : {static_cast<TvynDbObject *>(AppIF->Tables.Val(IDX("MI_DEW"))),
                                static_cast<TvynDbObject *>(AppIF->Procs.Val(IDX("SPI_P_DPZ_ZAMOWIENIE_DO_DOSTAWCY")))})
            EXPECT_EQ(o->getDbT(), AppDM->DbT);
        // Ends what the run left open on the main back-end before the tables are read.
        AppDM->DbT->CommitTrans();
        if (key > 0) {
            EXPECT_EQ(tekstZBazy(QStringLiteral("SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(key)),
                      QLatin1String(k.status));
            // Product codes look like DMD-A-3, so the fifth character is the product's letter. A
            // keeps the 7 given by the dialog. B needs 10 less 4 available, plus the minimum 3,
            // less 2 ordered, which is 7, raised to 10 by its multiple of 5. C has enough stock
            // and D belongs to the other supplier.
            EXPECT_EQ(
                tekstZBazy(
                    QStringLiteral(
                        "SELECT LIST(R, ' ') FROM (SELECT SUBSTRING(PRD_KOD FROM 5 FOR 1) || "
                        "':' || CAST(ILOSC_JM AS NUMERIC(18,4)) AS R FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1 ORDER "
                        "BY LP)")
                        .arg(key)),
                QLatin1String(k.items));
            // The receipt buffer is only a stage on the way: it must be empty whether its rows
            // became items or were dropped.
            EXPECT_EQ(w.rows(QString::number(key)), QString());
        } else {
            EXPECT_EQ(made, before);
        }
    }
}

// Without the documents' header form the order stops there, told, and nothing is left.
TEST_F(Demand, WithoutTheHeaderFormNoOrderIsMade)
{
    const Supplier w;
    mrp_test::login(w.login.toInt());
    OrderScript s{w};
    s.dialogValues = {{QStringLiteral("FK_KNT"), w.knt}, {QStringLiteral("ILOSC_ZAMAWIANA"), QStringLiteral("1")}};
    s.install();
    // Removed after install, so the dialog and the lines window are still scripted and the order
    // can stop at the missing form only.
    AppIF->Edits.Del(IDX("MI_DEW"));
    MessageRecorder messages{MessageRecorder::Expecting};
    const QString before = tekstZBazy(QStringLiteral("SELECT MAX(ID) FROM DOKUMENTY_EWIDENCJA"));
    TAppMapa params{{QStringLiteral("FK_ZPT_LGW"), w.login}};
    EXPECT_LE(registered().zpt->Operacja(0, &params, nullptr, w.a.toInt(), nullptr), 0);
    EXPECT_EQ(messages.texts(), QStringList{kFunkcjaNiedostepna});
    EXPECT_EQ(s.linesCalls, 0);
    EXPECT_EQ(tekstZBazy(QStringLiteral("SELECT MAX(ID) FROM DOKUMENTY_EWIDENCJA")), before);
    // The early exit has to return the records to the main back-end just like a completed order.
    EXPECT_EQ(AppIF->Tables.Val(IDX("MI_DEW"))->getDbT(), AppDM->DbT);
}

// The real order dialog answered as a user: the product's supplier kept, another quantity typed and
// the supplier's other missing products asked for; its values reach the procedure.
TEST_F(Demand, TheRealDialogsValuesReachTheOrder)
{
    const Supplier w;
    mrp_test::login(w.login.toInt());
    OrderScript s{w};
    s.install();
    // Replaces the scripted dialog just installed, while the header form and the lines window stay
    // scripted. The script's dialogValues play no part here.
    AppIF->Dialogs.InsOvr(IDX("DI_ZAM_DOST"), &OtworzDialog<TfrZamDostDlg>);
    DialogAnswers answers;
    answers.then([&](QWidget *window) {
        auto *d = qobject_cast<TfrZamDostDlg *>(window);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Dostawca()->GetId(), w.knt.toInt());
        // 7.5 is deliberately no multiple of B's 5: the buffer row below shows that a typed
        // quantity is kept as it is.
        d->meIlosc_Zamawiana_Jm->changeValue(7.5);
        vyn::views::Zaznacz(d->ckInny_Asortyment, true);
        d->btZatwierdzClick();
    });
    TAppMapa params{{QStringLiteral("FK_ZPT_LGW"), w.login}};
    const int key = registered().zpt->Operacja(0, &params, nullptr, w.b.toInt(), nullptr);
    EXPECT_EQ(answers.pending(), 0);
    // No window beyond the scripted one asked for an answer, so the confirmation was accepted
    // without a further question.
    EXPECT_EQ(answers.unanswered(), 0);
    ASSERT_GT(key, 0);
    EXPECT_EQ(s.formValues.at(QStringLiteral("FK_KNT")), w.knt);
    EXPECT_EQ(s.linesCalls, 1);
    // B as typed in its default unit; A, short by 24 pieces, as 2 of its unit of 12, a multiple of 2.
    EXPECT_EQ(s.rowsSeen, QStringLiteral("B:7.5000 A:2.0000"));
    EXPECT_EQ(tekstZBazy(QStringLiteral("SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(key)),
              QStringLiteral("1"));
}

// The rule written twice: the quantity the procedure writes for another short product of the
// supplier equals the dialog's suggestion in the order unit for the same figures.
TEST_F(Demand, TheProcedureAndTheDialogSuggestTheSameQuantity)
{
    // The rows vary the unit ratio, a zero multiple with its tick on, and the three ticks. In the
    // sixth row there is a shortage only because of the minimum: 4 needed with 10 available leaves
    // 6, which is 2 below 8.
    const struct
    {
        double demand, available, minimum, ordered, numerator, denominator, multiple;
        int withMinimum, withOrdered, withMultiple;
    } cases[] = {
        {10, 4, 3, 2, 1, 1, 5, 1, 1, 1},  {10, 4, 3, 2, 1, 1, 5, 0, 0, 0}, {30, 0, 0, 0, 12, 1, 0, 0, 0, 1},
        {30, 0, 0, 0, 12, 1, 1, 0, 0, 1}, {7, 0, 0, 0, 3, 1, 0, 0, 0, 0},  {4, 10, 8, 0, 1, 1, 0, 1, 0, 0},
        {100, 1, 0, 0, 1, 3, 7, 0, 0, 1},
    };
    for (const auto &k : cases) {
        // A new world per row brings a new supplier and login, so products E of earlier rows
        // cannot enter this order.
        const Supplier w;
        SCOPED_TRACE(w.tag.toStdString());
        // A fresh product E of the supplier with those figures and its default unit.
        const QString e = w.product("E", w.knt, "1");
        const QString unit = w.unit("EJ");
        exec(QStringLiteral("INSERT INTO PRD_2_JM (ID, FK_PRD, FK_JM, PRZELICZNIK_LICZNIK, PRZELICZNIK_MIANOWNIK, "
                            "DOMYSLNA) VALUES (NEXT VALUE FOR G_PRD2JM_ID, %1, %2, %3, %4, 1)")
                 .arg(e, unit, QString::number(k.numerator), QString::number(k.denominator)));
        exec(QStringLiteral("UPDATE PRODUKTY SET STAN_MIN = %1, ZAMAWIAC_PO = %2 WHERE ID = %3")
                 .arg(QString::number(k.minimum), QString::number(k.multiple), e));
        // The temporary byte arrays live until the end of the whole call, so the pointers stay
        // valid while demand() builds its statement.
        w.demand(e, QByteArray::number(k.demand).constData(), QByteArray::number(k.available).constData(),
                 QByteArray::number(k.ordered).constData());
        const QString dew = next("G_DEW_ID");
        exec(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, "
                            "DATA_WYSTAWIENIA) SELECT %1, 'ZDD/%1', ID, 1, %2, 1, '2027-03-01' FROM DOKUMENTY WHERE "
                            "KOD = 'ZD'")
                 .arg(dew, w.knt));
        // The order is placed for C with quantity 0, and both assortment bits are set. E therefore
        // comes in as another product of the supplier, and its quantity is worked out by the
        // procedure instead of being handed to it.
        TAppMapa in{{QStringLiteral("PI_DEW_ID"), dew},
                    {QStringLiteral("PI_PRD_ID"), w.c},
                    {QStringLiteral("PI_ILOSC"), QStringLiteral("0")},
                    {QStringLiteral("PI_INNY_ASORTYMENT"), QStringLiteral("3")},
                    {QStringLiteral("PI_STAN_MINIMALNY"), QString::number(k.withMinimum)},
                    {QStringLiteral("PI_ILOSC_ZAMOWIONA"), QString::number(k.withOrdered)},
                    {QStringLiteral("PI_ZAMAWIAC_PO"), QString::number(k.withMultiple)},
                    {QStringLiteral("PI_LGW_ID"), w.login}};
        TAppMapa out;
        EXPECT_GT(AppLog::SPExecute(IDX("SPI_P_DPZ_ZAMOWIENIE_DO_DOSTAWCY"), &in, &out), 0);
        AppDM->DbT->CommitTrans();
        // The same figures go to the dialog's calculation, including the three ticks, so that a
        // difference can come only from the rule itself.
        TDaneZamowienia d;
        d.zapotrzebowanie = k.demand;
        d.dostepna = k.available;
        d.minimalny = k.minimum;
        d.zamowiona = k.ordered;
        d.licznik = k.numerator;
        d.mianownik = k.denominator;
        d.wielokrotnosc = k.multiple;
        d.zMinimalnym = k.withMinimum;
        d.zZamowiona = k.withOrdered;
        d.zWielokrotnoscia = k.withMultiple;
        const double expected = PoliczIlosci(d).wJednostce;
        // The comparison allows only a few units in the last binary place, so both sides must
        // round alike: 7 pieces in a unit of 3 have no finite decimal form and match only when cut
        // to the same number of places.
        EXPECT_DOUBLE_EQ(wartoscZBazy(QStringLiteral("SELECT ILOSC_JM FROM PRZYCHODY_BUFOR WHERE FK_DEW = %1 AND "
                                                     "FK_PRD = %2")
                                          .arg(dew, e))
                             .toDouble(),
                         expected);
    }
}

}   // namespace demand_test
