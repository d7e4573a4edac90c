// SPDX-License-Identifier: GPL-3.0-or-later
// Piece-work groups: a new group's form with its working hours 8:00 to 16:00 and the required code
// and identifier, editing without a right on the default connection, deleting a group and a member
// with nothing asked; and the dependent main list, whose columns its kind chooses.

#include "EditorTypes.h"
#include "GridTableView.h"
#include "ModalDriver.h"
#include "ProdukcjaTestSupport.h"
#include "uAppDM.h"
#include "uLogAgr.h"
#include "uLogApr.h"
#include "ufmMainZalLst.h"
#include "ufrAgrEdc.h"
#include "uvynTable.h"
#include "ZatwierdzonySql.h"

#include <QLabel>
#include <QTime>

using namespace ppr_test;

namespace {

// The form steps are queued on driver before Dodaj() or Edytuj() is called, because the form opens
// inside that call. A step that was never reached is still counted by driver.pending(), so each
// form test expects 0 afterwards.
class Akordy : public Crm
{
protected:
    // Puts the logic rights back after each test, since one test empties them. Doing it here also
    // covers a test that an ASSERT ends early.
    void TearDown() override { prawa(vyn::test::PrawaLogiki()); }

    static QString grupaAkordowa(const QString &kod)
    {
        // The row comes back as one text of five fields, the key first. In SQL a null operand
        // makes the whole concatenation null, so a missing hour is turned into '-'. KOD and
        // NUMER_SERYJNY have no such replacement, so a group read here needs both. VARCHAR(13)
        // just fits a time such as 08:00:00.0000.
        return tekst(QStringLiteral("SELECT ID || '|' || KOD || '|' || NUMER_SERYJNY || '|' || "
                                    "COALESCE(CAST(GODZINA_PRACY_OD AS VARCHAR(13)), '-') || '|' || "
                                    "COALESCE(CAST(GODZINA_PRACY_DO AS VARCHAR(13)), '-') FROM AKORDY_GRUPY "
                                    "WHERE KOD = '%1'")
                         .arg(kod));
    }
    // Null when the open window is another form, so each step asserts the result before using it.
    static TfrAgrEdc *formaGrupy(QWidget *w) { return qobject_cast<TfrAgrEdc *>(w); }
    static QTime godzina(const vyn::widgets::TimeEdit *e) { return e->value().toTime(); }

    ModalDriver driver;
};

TEST_F(Akordy, ANewGroupStartsAtEightToSixteenAndIsSaved)
{
    // The saved row is looked up by its code, so a row left from an earlier run must go first.
    wykonaj(QStringLiteral("DELETE FROM AKORDY_GRUPY WHERE KOD = 'AGR-NOWA'"));
    driver.then([&](QWidget *w) {
        TfrAgrEdc *f = formaGrupy(w);
        // An ASSERT inside a step leaves only the lambda, not the test; the queued button press
        // still follows.
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · NOWA GRUPA AKORDOWA · "));
        EXPECT_EQ(godzina(f->dtGodzina_Pracy_Od), QTime(8, 0));
        EXPECT_EQ(godzina(f->dtGodzina_Pracy_Do), QTime(16, 0));
        // The two hours are only read, not set, so the values found in the row later are the
        // form's own defaults.
        f->edKod->setValue(QStringLiteral("AGR-NOWA"));
        f->edNumer_Seryjny->setValue(QStringLiteral("KK-0001"));
        f->meUwagi->setValue(QStringLiteral("zmiana ranna"));
        obraz(w, "agr_nowa_grupa");
    });
    driver.press(QStringLiteral("btZatwierdz"));
    TAppMapa params, wartosci;
    EXPECT_GT(logika<LogAgr>("MI_AGR").Dodaj(&params, &wartosci, nullptr), 0);
    EXPECT_EQ(driver.pending(), 0);
    const QStringList wiersz = grupaAkordowa(QStringLiteral("AGR-NOWA")).split(u'|');
    ASSERT_EQ(wiersz.size(), 5);
    // mid(1) drops the generated key, which is not known beforehand.
    EXPECT_EQ(wiersz.mid(1), QStringList({"AGR-NOWA", "KK-0001", "08:00:00.0000", "16:00:00.0000"}));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
}

TEST_F(Akordy, AnEmptyCodeOrIdentifierIsRefusedByItsName)
{
    // One field is left empty in each case, so the message can only be about that field.
    const struct
    {
        const char *kod;
        const char *identyfikator;
        const char *komunikat;
    } przypadki[] = {
        {"", "KK-0002", "Pole 'kod' nie może być puste!"},
        {"AGR-BEZ-ID", "", "Pole 'identyfikator' nie może być puste!"},
    };
    for (const auto &c : przypadki) {
        // Messages of the previous case would otherwise satisfy the count and the last text below.
        komunikaty.clear();
        driver.then([&](QWidget *w) {
            TfrAgrEdc *f = formaGrupy(w);
            ASSERT_NE(f, nullptr);
            f->edKod->setValue(QString::fromUtf8(c.kod));
            f->edNumer_Seryjny->setValue(QString::fromUtf8(c.identyfikator));
        });
        driver.press(QStringLiteral("btZatwierdz"));
        // This step runs after the refused save and needs the form still open. Had the form closed
        // on btZatwierdz, this step and the cancel would stay pending.
        driver.then([&](QWidget *) {
            ASSERT_GE(komunikaty.count(), 1);
            EXPECT_EQ(komunikaty.lastText(), QString::fromUtf8(c.komunikat));
        });
        driver.press(QStringLiteral("btAnuluj"));
        TAppMapa params, wartosci;
        EXPECT_LE(logika<LogAgr>("MI_AGR").Dodaj(&params, &wartosci, nullptr), 0) << c.komunikat;
        EXPECT_EQ(driver.pending(), 0);
        // Steps left by a failed case must not run in the next one: they hold a reference to this
        // round's c.
        driver.clear();
    }
    // Only the second case has a code to search by; the first was entered with none.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM AKORDY_GRUPY WHERE KOD = 'AGR-BEZ-ID'")), 0);
}

TEST_F(Akordy, EditingNeedsNoRightAndRunsOnTheDefaultConnection)
{
    const int agr = klucz("G_AGR_ID");
    wykonaj(QStringLiteral("INSERT INTO AKORDY_GRUPY (ID, KOD, NUMER_SERYJNY, GODZINA_PRACY_OD, GODZINA_PRACY_DO) "
                           "VALUES (%1, 'AGR-EDC', 'KK-0003', '06:00', '14:00')")
                .arg(agr));
    // All rights are taken away before the edit and stay away for the deletion attempt at the end.
    prawa(QString());
    driver.then([&](QWidget *w) {
        TfrAgrEdc *f = formaGrupy(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · EDYCJA GRUPY AKORDOWEJ · "));
        EXPECT_EQ(godzina(f->dtGodzina_Pracy_Od), QTime(6, 0));
        // Checked while the form is open; the pointers are compared, so it must be the very same
        // connection object.
        EXPECT_EQ(AppIF->Tables.Val(IDX("MI_AGR"))->getDbT(), AppDM->DbT);
        // Only the end hour changes: 06:00 must survive the save and 14:00 become 15:30.
        f->dtGodzina_Pracy_Do->setValue(QTime(15, 30));
    });
    driver.press(QStringLiteral("btZatwierdz"));
    TAppMapa params, wartosci;
    EXPECT_GT(logika<LogAgr>("MI_AGR").Edytuj(agr, &params, &wartosci, nullptr), 0);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_TRUE(grupaAkordowa(QStringLiteral("AGR-EDC")).endsWith(QStringLiteral("|06:00:00.0000|15:30:00.0000")));
    // Adding and deleting keep the production right.
    komunikaty.expect(QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji."));
    // The row is counted as well, so a refusal that still deleted the group would be noticed.
    EXPECT_LE(logika<LogAgr>("MI_AGR").Usun(QString::number(agr), &params), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM AKORDY_GRUPY WHERE ID = %1").arg(agr)), 1);
}

TEST_F(Akordy, DeletingAGroupOrAMemberAsksNothingMore)
{
    const int agr = klucz("G_AGR_ID");
    wykonaj(QStringLiteral("INSERT INTO AKORDY_GRUPY (ID, KOD) VALUES (%1, 'AGR-USN')").arg(agr));
    const int prc = pracownik(QStringLiteral("AGR-USN-P"));
    LogApr &czlonkowie = logika<LogApr>("MI_APR");
    // The logic object supplies the key as text, used both for the inserted row and for the
    // deletion.
    const QString apr = czlonkowie.NewPKValue();
    wykonaj(QStringLiteral("INSERT INTO AKORDY_PRACOWNICY (ID, FK_APR_AGR, FK_APR_PRC) VALUES (%1, %2, %3)")
                .arg(apr)
                .arg(agr)
                .arg(prc));
    TAppMapa params;
    // The member goes first, so the group has no member row left when it is deleted.
    EXPECT_EQ(czlonkowie.Usun(apr, &params), 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM AKORDY_PRACOWNICY WHERE ID = %1").arg(apr)), 0);
    EXPECT_EQ(logika<LogAgr>("MI_AGR").Usun(QString::number(agr), &params), 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM AKORDY_GRUPY WHERE ID = %1").arg(agr)), 0);
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_GT(logika<LogAgr>("MI_AGR").NewPKValue().toInt(), 0);
}

class ListaZaleznaMain : public Crm
{
protected:
    // The dependent main list of the kind (none: no MAINLSTID) over the work-time registrations of
    // an employee, as a tab would make it; shown.
    std::unique_ptr<TfmMainZalLst> otworz(const char *rodzaj)
    {
        const int n = IDX("MI_MAINZAL");
        const int ecz = IDX("MI_ECZ");
        TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_ECZ_PRC")},
                        {QStringLiteral("_@FK_VALUE"), QStringLiteral("1")}};
        if (rodzaj)
            params[QStringLiteral("MAINLSTID")] = QLatin1String(rodzaj);
        // The returned pointer owns the list, while strona is passed to it as the page. strona
        // belongs to the fixture and so outlives the list, which is a local of the test body.
        std::unique_ptr<TfmMainZalLst> f(
            qobject_cast<TfmMainZalLst *>(AppIF->ListFrames.Val(n)(ecz, ecz, &params, &strona)));
        if (f)
            f->show();
        return f;
    }
    int nieobsluzone() const
    {
        // Counts only messages equal to the whole text; other messages do not change the result.
        return int(komunikaty.texts().count(
            QStringLiteral("Nie przekazany lub nie obsluzony parametr MAINLSTID ( TfmMainZalLst )")));
    }
    QWidget strona;
};

TEST_F(ListaZaleznaMain, WorkTimeRegistrationsGetTheirSixColumns)
{
    auto f = otworz("ML_ECZ");
    ASSERT_NE(f, nullptr);
    // Comparing whole maps also catches a seventh column, not just a missing one or a wrong width.
    const TAppMapa szesc{{"EPR_KOD", "150"},      {"PRC_KOD", "150"},    {"PRC_IMIE", "150"},
                         {"PRC_NAZWISKO", "150"}, {"DATA_START", "150"}, {"DATA_STOP", "150"}};
    EXPECT_EQ(f->FieldsParams, szesc);
    EXPECT_EQ(nieobsluzone(), 0);
    for (const char *pole : {"EPR_KOD", "PRC_KOD", "PRC_IMIE", "PRC_NAZWISKO", "DATA_START", "DATA_STOP"}) {
        // A negative index means the column was not found, so it is asserted before the grid is
        // asked. The text "150" must have arrived there as the number 150.
        const int k = f->ZnajdzKolumne(QLatin1String(pole));
        ASSERT_GE(k, 0) << pole;
        EXPECT_EQ(f->tvMain->column(k).width, 150) << pole;
    }
    // isHidden() tells whether the button itself was hidden; isVisible() would be false merely
    // because a parent is not shown.
    for (QToolButton *b : {f->sbDodaj, f->sbKlonuj, f->sbUsun})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
}

TEST_F(ListaZaleznaMain, AnyOtherKindIsToldOncePerShowingAndGetsNoColumns)
{
    // "ml_ecz" differs from the accepted kind only in case, so the match must be case-sensitive.
    // The null leaves MAINLSTID out of the parameters; its cast lets the list's element type be
    // deduced.
    for (const char *rodzaj : {"ml_ecz", "X", static_cast<const char *>(nullptr)}) {
        komunikaty.clear();
        auto f = otworz(rodzaj);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(nieobsluzone(), 1) << (rodzaj ? rodzaj : "none");
        EXPECT_TRUE(f->FieldsParams.empty());
        // otworz() has already shown the list once; calling BeforeShow() directly stands for a
        // second showing, so the count goes from 1 to 2.
        f->BeforeShow();
        EXPECT_EQ(nieobsluzone(), 2) << (rodzaj ? rodzaj : "none");
        EXPECT_TRUE(f->FieldsParams.empty());
    }
}

}   // namespace
