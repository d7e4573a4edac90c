// SPDX-License-Identifier: GPL-3.0-or-later
// The maintained object: LogMsz's validation and its add in a transaction of its own, and the edit
// form TfrMszEdc (layouts, titles, rights, cleared pickers, the group written at once) on a
// database made from db/main; choosers are scripted list windows.

#include "CommonDbSupport.h"
#include "EditorTypes.h"
#include "FbTransaction.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "TestDatabase.h"
#include "uAppData.h"
#include "uLogMsz.h"
#include "ufrMszEdc.h"
#include "uvynRejestracjaModulu.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include "Screenshots.h"

namespace {

using vyn::rtl::MessageAnswer;
using vyn::widgets::LayoutGroup;

// IDX yields its number at compile time. These numbers are the keys under which the fixture
// registers the logic, the edit form and the group chooser in AppIF.
constexpr int kMsz = IDX("MI_MSZ");
constexpr int kGms = IDX("MI_GMS");
const QString kNull = QStringLiteral("_@NULL");
// The object list's command rights, which the logic asks too.
const QString kPrawaObiektu = QStringLiteral("UPR_MSZ_URZ_DDJ;UPR_MSZ_URZ_EDC;UPR_MSZ_URZ_USN");

// What is committed, read through a connection of the test's own.
QString committed(const QString &sql)
{
    // The read goes over a separate attachment and transaction, so rows that the form has written
    // but not committed stay invisible here. That is what lets a test tell "written" from
    // "committed", even while the form is still open.
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction tr(db);
    const QVariant v = db.selectValue(tr, sql);
    tr.commit();
    // SQL NULL becomes a null QString, which compares equal to an empty text. Queries that must
    // tell the two apart turn NULL into a visible value themselves, with COALESCE or IIF.
    return v.isNull() ? QString() : v.toString();
}

// Runs one statement and commits it, so that the application's own connection can see the row. The
// ASSERTs leave this helper alone: after a failure the calling test goes on with its next line.
void exec(const QString &sql)
{
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction tr(db);
    ASSERT_TRUE(db.execute(tr, sql)) << sql.toStdString();
    ASSERT_TRUE(tr.commit());
}

// RDB$DATABASE has exactly one row, so the generator advances once per call. The key is known
// before the insert, which lets a test name the row later without searching for it.
QString newKey(const char *generator)
{
    return committed(QStringLiteral("SELECT NEXT VALUE FOR %1 FROM RDB$DATABASE").arg(QLatin1String(generator)));
}

// A committed object with only its code (and the given columns), through the database's defaults.
QString object(const QString &code, const QString &columns = QString(), const QString &values = QString())
{
    const QString id = newKey("G_MSZ_ID");
    // Columns and values are pasted in as they are, each after a comma, so the caller quotes texts
    // and dates. For instance ("WAL-1", "KOD_KRESKOWY", "'590001'") gives (ID, KOD,KOD_KRESKOWY)
    // VALUES (id, 'WAL-1','590001'). All four markers are filled in one pass, so a % inside a
    // value is not taken for a marker.
    exec(QStringLiteral("INSERT INTO MASZYNY (ID, KOD%1) VALUES (%2, '%3'%4)")
             .arg(columns.isEmpty() ? QString() : u',' + columns, id, code,
                  values.isEmpty() ? QString() : u',' + values));
    return id;
}

// Makes a group with the given number of features, named "cecha 0", "cecha 1" and so on. Tests
// pick different numbers for different groups, so the count of an object's value rows tells which
// group's features it carries.
QString group(const QString &name, int features)
{
    const QString id = newKey("G_GMS_ID");
    exec(QStringLiteral("INSERT INTO GRUPY_MASZYN (ID, NAZWA) VALUES (%1, '%2')").arg(id, name));
    for (int i = 0; i < features; ++i)
        exec(QStringLiteral("INSERT INTO MASZYNY_CECHY (NAZWA, FK_GMS) VALUES ('cecha %1', %2)").arg(i).arg(id));
    return id;
}

// Gives null when the window is of another class. Steps rely on that to prove that the edit form,
// and not a message box, is the window in front.
TfrMszEdc *form(QWidget *window)
{
    return qobject_cast<TfrMszEdc *>(window);
}

bool shown(QWidget *window, const char *name)
{
    return LayoutGroup::isItemVisible(window, QLatin1String(name));
}

// The database is prepared once for the suite and the tests do not delete their rows, so the
// object codes have to differ from test to test: validation refuses a repeated code.
class Msz : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        common_db::prepare();
        // AppData is global to the process, so an instance made earlier is reused and its entries
        // are overwritten below.
        if (!AppData)
            AppData = new TAppData();
        AppData->Uzytkownik()[QStringLiteral("ID")] = QStringLiteral("1");
        AppData->Systemowe()[QStringLiteral("KNT_NIEOKRESLONY")] = QStringLiteral("1");
        AppData->Systemowe()[QStringLiteral("WLT_PODSTAWOWA")] = QStringLiteral("1");
        // An already registered logic object stays in place, while the edit form's opener is
        // replaced without asking. Whatever sits under kMsz has to be a LogMsz, because log()
        // casts to it unchecked.
        if (!AppIF->Logs.Val(kMsz))
            AppIF->Logs.InsOvr(kMsz, new LogMsz);
        AppIF->Edits.InsOvr(kMsz, Edycja<TfrMszEdc>().edycja);
    }
    // Rights are set anew before each test, since the layouts test replaces the whole list and
    // would otherwise leave its last, empty one behind.
    void SetUp() override { rights(QStringLiteral("UPR_MSZ_URZ_LPR;UPR_PRD;") + kPrawaObiektu); }
    // The chooser carries the group key of the test that set it, so it is taken out before another
    // test can be answered with it.
    void TearDown() override { AppIF->ListWindows.Del(kGms); }

    static void rights(const QString &codes) { AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = codes; }
    static LogMsz &log() { return *static_cast<LogMsz *>(AppIF->Logs.Val(kMsz)); }

    // The group list answers with the group.
    static void groupChooser(const QString &id)
    {
        // The key is captured by value because the lambda outlives this call. It is given back
        // when the window is opened for choosing (wybierz); any other opening gets -1.
        AppIF->ListWindows.InsOvr(
            kGms, [id](bool wybierz, int, int, TAppMapa *, QWidget *) { return wybierz ? id.toInt() : -1; });
    }

    // The map comes by value, so filling it in leaves the case table unchanged. Returns what
    // Zapisz returns: a positive number when saved, or a negative code with the refused column in
    // field.
    int save(TAppMapa values, QString &field)
    {
        // The required columns as the form sends them.
        for (const auto &[column, value] : {std::pair{"PRIORYTET", "_@NULL"},
                                            {"FK_KNT_PRODUCENT", "1"},
                                            {"DOPUSZCZENIE_UDT", "0"},
                                            {"RODZAJ", "0"},
                                            {"WARTOSC", "0"},
                                            {"CENA_ZAKUPU", "0"},
                                            {"FK_MSZ_WLT_CENA_ZAKUPU", "1"},
                                            {"FK_MSZ_WLT_WARTOSC", "1"}})
            values.try_emplace(QLatin1String(column), QLatin1String(value));
        // false with key "0" stands for a new record, so a call that passes validation adds a row
        // that later cases can collide with.
        return log().Zapisz(false, QStringLiteral("0"), field, &values, true, true);
    }

    // googletest builds a new fixture for each test, so no recorded message or queued step passes
    // from one test to the next.
    MessageRecorder messages{MessageRecorder::Expecting};
    ModalDriver driver;
};

TEST_F(Msz, ValidationOfCodesBarcodesAndPriorities)
{
    object(QStringLiteral("WAL-1"), QStringLiteral("KOD_KRESKOWY"), QStringLiteral("'590001'"));
    struct Case
    {
        const char *what;
        TAppMapa values;
        int result;   // 1: saved
        const char *field;
    };
    // The order matters, as saved rows stay: WAL-4 puts an empty barcode into the table before
    // WAL-5 tries another, which shows that empty barcodes do not count as duplicates. A batch
    // link (FK_MSZ_PRT) lifts the check of the code but not that of the barcode. A priority passes
    // as 0 or null and is refused when negative, fractional or not a number.
    const Case cases[] = {
        {"same code", {{"KOD", "WAL-1"}}, -301, "KOD"},
        {"same code, other case", {{"KOD", "wal-1"}}, -301, "KOD"},
        {"same code of a batch", {{"KOD", "WAL-1"}, {"FK_MSZ_PRT", "77"}}, 1, ""},
        {"same barcode", {{"KOD", "WAL-2"}, {"KOD_KRESKOWY", "590001"}}, -302, "KOD_KRESKOWY"},
        {"same barcode of a batch",
         {{"KOD", "WAL-3"}, {"KOD_KRESKOWY", "590001"}, {"FK_MSZ_PRT", "78"}},
         -302,
         "KOD_KRESKOWY"},
        {"empty barcode", {{"KOD", "WAL-4"}, {"KOD_KRESKOWY", ""}}, 1, ""},
        {"another empty barcode", {{"KOD", "WAL-5"}, {"KOD_KRESKOWY", ""}}, 1, ""},
        {"priority 0", {{"KOD", "WAL-6"}, {"PRIORYTET", "0"}}, 1, ""},
        {"priority null", {{"KOD", "WAL-7"}, {"PRIORYTET", "_@NULL"}}, 1, ""},
        {"priority -1", {{"KOD", "WAL-8"}, {"PRIORYTET", "-1"}}, -303, "PRIORYTET"},
        {"priority 1.5", {{"KOD", "WAL-9"}, {"PRIORYTET", "1.5"}}, -303, "PRIORYTET"},
        {"priority abc", {{"KOD", "WAL-10"}, {"PRIORYTET", "abc"}}, -303, "PRIORYTET"},
    };
    const std::map<int, QString> texts = {
        {-301, QStringLiteral("Obiekt o podanym kodzie już istnieje w bazie!")},
        {-302, QStringLiteral("Obiekt o podanym kodzie kreskowym już istnieje w bazie!")},
        {-303, QStringLiteral("Niepoprawna wartość priorytetu obiektu.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        QString field;
        const int result = save(c.values, field);
        // The 1 in the table stands for any positive result. These cases stop here because texts
        // has no entry for 1 and at() would throw.
        if (c.result == 1) {
            EXPECT_GT(result, 0);
            EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
            continue;
        }
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(field, QLatin1String(c.field));
        EXPECT_EQ(messages.lastText(), texts.at(c.result));
    }
}

TEST_F(Msz, CancellingAnAddLeavesNoRowConfirmingCommitsObjectAndFeatures)
{
    // Two features, so a confirmed add has to leave two rows in MASZYNY_CECHY_WARTOSCI and a
    // cancelled one none.
    const QString a = group(QStringLiteral("Dodawanie"), 2);
    groupChooser(a);
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "confirmed" : "cancelled");
        const QString code = confirm ? QStringLiteral("NOWY-T") : QStringLiteral("NOWY-N");
        QString id;
        // Steps are queued before Dodaj is called, because Dodaj returns only after the modal form
        // has closed. That pending() is 0 afterwards shows that every step found its window.
        driver.then([&](QWidget *w) {
            ASSERT_NE(form(w), nullptr);
            // The key is taken from the open form, since a cancelled add gives back no key and the
            // checks below still need one to look for leftovers.
            id = form(w)->PkValue;
            EXPECT_EQ(form(w)->stxTytul->text(), QStringLiteral(" · NOWY OBIEKT · "));
            // Button 0 of the picker opens the chooser, which answers with the group at once.
            // Button 1, used further down, clears the picker.
            Q_EMIT qobject_cast<vyn::widgets::ButtonEdit *>(ModalDriver::find(w, QStringLiteral("beGrupa")))
                ->buttonClicked(0);
            EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM MASZYNY WHERE ID = ") + id), QStringLiteral("0"));
        });
        driver.type(QStringLiteral("edKod"), code);
        driver.press(confirm ? QStringLiteral("btZatwierdz") : QStringLiteral("btAnuluj"));
        TAppMapa params, values;
        const int result = log().Dodaj(&params, &values, nullptr);
        EXPECT_EQ(driver.pending(), 0);
        EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();   // no question for a new record
        EXPECT_EQ(result > 0, confirm);
        EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM MASZYNY WHERE ID = %1 AND KOD = '%2' AND FK_GMS = %3")
                                .arg(id, code, a)),
                  confirm ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM MASZYNY_CECHY_WARTOSCI WHERE FK_MSZ = ") + id),
                  confirm ? QStringLiteral("2") : QStringLiteral("0"));
        // The add works in a transaction of its own, so afterwards the logic's table has to be
        // back on the shared one. Otherwise later reads and saves through the same logic object
        // would use the add's transaction.
        EXPECT_EQ(log().Tabela()->getDbT(), AppDM->DbT);
    }
}

TEST_F(Msz, AddFromALineListAndABuilding)
{
    const QString line = newKey("G_LNE_ID");
    exec(QStringLiteral("INSERT INTO LINIE (ID, KOD) VALUES (%1, 'L1')").arg(line));
    struct Case
    {
        const char *code;
        TAppMapa params, values;
        const char *title;
        const char *check;
    };
    // A line list passes its key as FK_LNE, and the add has to store it in FK_MSZ_LNE. The
    // building case is steered by two things: BUDYNKI in the parameters chooses the title, and
    // RODZAJ 3 in the values is what gets saved.
    const Case cases[] = {
        {"Z-LINII", {}, {{"FK_LNE", line}}, " · NOWY OBIEKT · ", "FK_MSZ_LNE"},
        {"BUDYNEK", {{"BUDYNKI", "1"}}, {{"RODZAJ", "3"}}, " · NOWY BUDYNEK · ", "RODZAJ"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        driver.then([&](QWidget *w) { EXPECT_EQ(form(w)->stxTytul->text(), QString::fromUtf8(c.title)); });
        driver.type(QStringLiteral("edKod"), QLatin1String(c.code)).press(QStringLiteral("btZatwierdz"));
        // Dodaj takes pointers to maps it may change, so it works on copies of the constant case.
        TAppMapa params = c.params, values = c.values;
        EXPECT_GT(log().Dodaj(&params, &values, nullptr), 0);
        // The opener's FK_LNE must be gone from the values after the add, its content having moved
        // to the object's own column.
        EXPECT_EQ(values.count(QStringLiteral("FK_LNE")), 0u);
        EXPECT_EQ(committed(QStringLiteral("SELECT %1 FROM MASZYNY WHERE KOD = '%2'")
                                .arg(QLatin1String(c.check), QLatin1String(c.code))),
                  QLatin1String(c.check) == QLatin1String("RODZAJ") ? QStringLiteral("3") : line);
    }
}

TEST_F(Msz, TitlesLayoutsRightsAndScreenshots)
{
    const QString machine = object(QStringLiteral("TOKARKA"), QStringLiteral("NAZWA"), QStringLiteral("'Tokarka CNC'"));
    const QString building = object(QStringLiteral("HALA"), QStringLiteral("RODZAJ"), QStringLiteral("3"));
    struct Case
    {
        const char *what;
        QString id;
        bool edit;
        TAppMapa params;
        const char *rights;
        const char *title;
        // Only the items named here are checked, so an item in neither list may be shown or hidden
        // without failing the case.
        std::vector<const char *> visible, hidden;
        const char *png;
    };
    // The first three cases separate the two rights. With both, lciLinia and lciGniazdo are shown;
    // with none, both are hidden; with UPR_PRD alone, lciGniazdo is shown and lciLinia is not. The
    // new object also hides the tabs that need a saved record.
    const Case cases[] = {
        {"object",
         machine,
         true,
         {},
         "UPR_MSZ_URZ_LPR;UPR_PRD",
         " · EDYCJA OBIEKTU · ",
         {"lciRodzaj", "lciGrupa", "lciLinia", "lciGniazdo", "lciPriorytet", "lciSpecyfikacja", "lciCzesci",
          "lciPracownicy", "lciCzynnosci", "lciZalaczniki", "lciZdjecia", "lciSprzedawca", "lcgRokProdukcji"},
         {"lciPartia", "lciNrKsiegiWieczystej", "lciKubatura", "lcgRozpoczecieBudowy", "lcgDataPozwolenia"},
         "obiekt.png"},
        {"object without rights",
         machine,
         true,
         {},
         "",
         " · EDYCJA OBIEKTU · ",
         {"lciGrupa"},
         {"lciLinia", "lciGniazdo"},
         nullptr},
        {"new object",
         QStringLiteral("0"),
         false,
         {{"NOWY", "1"}},
         "UPR_PRD",
         " · NOWY OBIEKT · ",
         {"lciGniazdo"},
         {"lciLinia", "lciCzynnosci", "lciSpecyfikacja", "lciCzesci", "lciZalaczniki", "lciZdjecia", "lciPracownicy"},
         nullptr},
        {"building",
         building,
         true,
         {{"BUDYNKI", "1"}},
         "UPR_MSZ_URZ_LPR;UPR_PRD",
         " · EDYCJA BUDYNKU · ",
         {"lciNrKsiegiWieczystej", "lciKubatura", "lcgRozpoczecieBudowy", "lciCzesci", "lciSerwisant"},
         {"lciRodzaj", "lciGrupa", "lciLinia", "lciGniazdo", "lciNumerFabryczny", "lciSprzedawca", "lcgRokProdukcji",
          "lcgDataZakupu", "lcgDataOdbioru", "lcgDataDopuszczenia", "lciWlasciciel", "lciPriorytet", "lciSpecyfikacja"},
         "budynek.png"},
        {"new building",
         QStringLiteral("0"),
         false,
         {{"NOWY", "1"}, {"BUDYNKI", "1"}},
         "",
         " · NOWY BUDYNEK · ",
         {},
         {"lciRodzaj"},
         nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The rights have to be in place before the form opens, as its layout is checked in the
        // first step after that.
        rights(QLatin1String(c.rights));
        driver.then([&](QWidget *w) {
            EXPECT_EQ(form(w)->stxTytul->text(), QString::fromUtf8(c.title));
            for (const char *name : c.visible)
                EXPECT_TRUE(shown(w, name)) << name;
            for (const char *name : c.hidden)
                EXPECT_FALSE(shown(w, name)) << name;
            // Compared as text, because == on two char pointers would compare addresses. Buildings
            // reuse the two contractor items under other captions.
            if (QLatin1String(c.what) == QLatin1String("building")) {
                EXPECT_EQ(w->findChild<vyn::widgets::LayoutItem *>(QStringLiteral("lciProducent"))->caption(),
                          QStringLiteral("Wykonawca"));
                EXPECT_EQ(w->findChild<vyn::widgets::LayoutItem *>(QStringLiteral("lciSerwisant"))->caption(),
                          QStringLiteral("Zarządca obiektu"));
            }
            if (c.png) {
                w->resize(w->width(), 980);   // the whole layout, unscrolled
                vyn::test::saveScreenshot(w, QLatin1String(c.png));
            }
        });
        driver.press(QStringLiteral("btAnuluj"));
        TAppMapa params = c.params, values;
        // The form is opened through its registered opener, past the logic, so the cases choose
        // the edit flag, the key and the parameters freely. Leaving with cancel gives 0.
        EXPECT_EQ(AppIF->Edits.Val(kMsz)(kMsz, c.edit, c.id, &params, &values, nullptr), 0);
        EXPECT_EQ(driver.pending(), 0);
    }
}

TEST_F(Msz, ClearedPickersSaveNullAndTheBatchLinkIsKept)
{
    const QString type = newKey("G_TMS_ID");
    exec(QStringLiteral("INSERT INTO TYPY_MASZYN (ID, NAZWA) VALUES (%1, 'Typ')").arg(type));
    // The batch number 91 has no field cleared in the form, so it shows whether an edit keeps what
    // the user did not touch.
    const QString id = object(QStringLiteral("CZYSZCZONY"), QStringLiteral("FK_TMS, FK_MSZ_KNT_SERWISANT, FK_MSZ_PRT"),
                              QStringLiteral("%1, 1, 91").arg(type));
    driver.then([](QWidget *w) {
        for (const char *picker : {"beTyp", "beSerwisant"})
            Q_EMIT qobject_cast<vyn::widgets::ButtonEdit *>(ModalDriver::find(w, QLatin1String(picker)))
                ->buttonClicked(1);
    });
    driver.press(QStringLiteral("btZatwierdz"));
    TAppMapa params, values;
    EXPECT_GT(log().Edytuj(id.toInt(), &params, &values, nullptr), 0);
    // In SQL one NULL makes a whole || chain NULL, hence COALESCE on the two cleared columns, with
    // -1 for empty. FK_MSZ_PRT is left bare on purpose of the check: if the edit lost it, the
    // result would be NULL and not "-1,-1,91".
    EXPECT_EQ(
        committed(QStringLiteral("SELECT COALESCE(FK_TMS, -1) || ',' || COALESCE(FK_MSZ_KNT_SERWISANT, -1) || ',' || "
                                 "FK_MSZ_PRT FROM MASZYNY WHERE ID = ")
                  + id),
        QStringLiteral("-1,-1,91"));

    // A clone of the batch's object saves no batch link.
    driver.type(QStringLiteral("edKod"), QStringLiteral("KLON")).press(QStringLiteral("btZatwierdz"));
    TAppMapa cloneParams, cloneValues;
    const int clone = log().Klonuj(id.toInt(), &cloneParams, &cloneValues, nullptr);
    ASSERT_GT(clone, 0);
    // Klonuj itself marks the record as new in the caller's parameters, the same NOWY = 1 that
    // opens the form for a new object.
    EXPECT_EQ(cloneParams[QStringLiteral("NOWY")], QStringLiteral("1"));
    EXPECT_EQ(committed(QStringLiteral("SELECT COALESCE(FK_MSZ_PRT, -1) FROM MASZYNY WHERE ID = %1").arg(clone)),
              QStringLiteral("-1"));
}

// A number and dates emptied in the form are stored as NULL, as a second connection reads them.
TEST_F(Msz, EmptiedNumberAndDatesSaveNull)
{
    const QString id = object(QStringLiteral("PUSTE-POLA"), QStringLiteral("PRIORYTET, DATA_ZAKUPU, ROK_PRODUKCJI"),
                              QStringLiteral("3, DATE '2024-05-06', DATE '2020-01-01'"));
    driver.then([](QWidget *w) {
        // The number is emptied by setting a null text, the two dates by unticking their boxes;
        // the date editors themselves are not touched.
        qobject_cast<vyn::widgets::EditorWidget *>(ModalDriver::find(w, QStringLiteral("edPriorytet")))
            ->setValue(QString());
        for (const char *box : {"ckDataZakupu", "ckRokProdukcji"})
            qobject_cast<vyn::widgets::CheckBoxEdit *>(ModalDriver::find(w, QLatin1String(box)))->setValue(false);
    });
    driver.press(QStringLiteral("btZatwierdz"));
    TAppMapa params, values;
    EXPECT_GT(log().Edytuj(id.toInt(), &params, &values, nullptr), 0);
    EXPECT_EQ(driver.pending(), 0);
    // Each NULL is turned into the word 'null', as a bare NULL would swallow the whole chain and
    // come back as an empty text.
    EXPECT_EQ(
        committed(
            QStringLiteral(
                "SELECT IIF(PRIORYTET IS NULL, 'null', PRIORYTET) || ',' || IIF(DATA_ZAKUPU IS NULL, 'null', "
                "DATA_ZAKUPU) || ',' || IIF(ROK_PRODUKCJI IS NULL, 'null', ROK_PRODUKCJI) FROM MASZYNY WHERE ID = ")
            + id),
        QStringLiteral("null,null,null"));
    EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
}

TEST_F(Msz, ChangingTheGroupOfAnExistingObjectAsksAndWritesAtOnce)
{
    // One feature in the old group and three in the new one, so the row count alone shows which
    // group's features the object has.
    const QString a = group(QStringLiteral("Stara"), 1);
    const QString b = group(QStringLiteral("Nowa"), 3);
    const QString id = object(QStringLiteral("GRUPOWY"), QStringLiteral("FK_GMS"), a);
    groupChooser(b);
    // "No" has to come first: it leaves the object in the old group, which the "Yes" round then
    // needs as its starting point.
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        const bool yes = answer == MessageAnswer::Yes;
        SCOPED_TRACE(yes ? "Tak" : "Nie");
        messages.clear();
        messages.answer(answer);
        driver.then([&](QWidget *w) {
            Q_EMIT qobject_cast<vyn::widgets::ButtonEdit *>(ModalDriver::find(w, QStringLiteral("beGrupa")))
                ->buttonClicked(0);
            EXPECT_EQ(messages.texts(), QStringList{TfrMszEdc::PytanieOZmianeGrupy});
            // Read while the form is still open and before cancel is pressed, so the new group can
            // be seen here only if it was committed straight after the answer.
            EXPECT_EQ(committed(QStringLiteral("SELECT FK_GMS FROM MASZYNY WHERE ID = ") + id), yes ? b : a);
            EXPECT_EQ(committed(QStringLiteral(
                                    "SELECT COUNT(*) FROM MASZYNY_CECHY_WARTOSCI WHERE WARTOSC IS NULL AND FK_MSZ = ")
                                + id),
                      yes ? QStringLiteral("3") : QStringLiteral("1"));
        });
        driver.press(QStringLiteral("btAnuluj"));
        TAppMapa params, values;
        log().Edytuj(id.toInt(), &params, &values, nullptr);
        EXPECT_EQ(driver.pending(), 0);
    }
    EXPECT_TRUE(TfrMszEdc::PytanieOZmianeGrupy.endsWith(QStringLiteral("?  ")));
}

}   // namespace

// A typed amount is kept however the editor is left: Tab, a click on another field, or the
// confirm button straight away; a second connection reads it. A text that is no number is
// refused with the field's message, the form stays open and nothing is saved.
TEST_F(Msz, TypedAmountsAreKeptHoweverTheEditorIsLeft)
{
    // Each way is a step run between typing the amount and pressing confirm. The last one does
    // nothing, so the button press itself has to take the value over from the editor that still
    // has the focus.
    const std::pair<const char *, ModalDriver::Step> ways[] = {
        {"tab", [](QWidget *w) { QTest::keyClick(w->focusWidget(), Qt::Key_Tab); }},
        {"click",
         [](QWidget *w) {
             // The named editor wraps a QLineEdit, and the click has to land on that inner field
             // to move the focus as a user's click does.
             QWidget *other = ModalDriver::find(w, QStringLiteral("edNazwa"));
             QTest::mouseClick(other->findChild<QLineEdit *>(), Qt::LeftButton);
         }},
        {"confirm", [](QWidget *) {}},
    };
    int n = 0;
    for (const auto &[how, leave] : ways) {
        SCOPED_TRACE(how);
        const QString id = object(QStringLiteral("KWOTA-%1").arg(++n));
        driver.type(QStringLiteral("ceWartosc"), QStringLiteral("185000,50"))
            .then(leave)
            .press(QStringLiteral("btZatwierdz"));
        TAppMapa params, values;
        EXPECT_GT(log().Edytuj(id.toInt(), &params, &values, nullptr), 0);
        EXPECT_EQ(driver.pending(), 0);
        // Scaled to whole hundredths, 185000,50 reads as 18500050, so the comparison does not
        // depend on how a decimal is written out as text.
        EXPECT_EQ(committed(QStringLiteral("SELECT CAST(WARTOSC * 100 AS INTEGER) FROM MASZYNY WHERE ID = ") + id),
                  QStringLiteral("18500050"));
    }

    const QString id = object(QStringLiteral("KWOTA-ZLA"), QStringLiteral("WARTOSC"), QStringLiteral("12"));
    bool open = false;
    driver.type(QStringLiteral("ceWartosc"), QStringLiteral("1,2,3"))
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *w) { open = form(w) != nullptr; });
    driver.press(QStringLiteral("btAnuluj"));
    TAppMapa params, values;
    EXPECT_EQ(log().Edytuj(id.toInt(), &params, &values, nullptr), 0);
    EXPECT_TRUE(open);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Niepoprawna wartość pola 'Wartość'.")});
    // 12 is the amount the row was made with, so it proves that nothing of the refused edit
    // reached the table.
    EXPECT_EQ(committed(QStringLiteral("SELECT CAST(WARTOSC AS INTEGER) FROM MASZYNY WHERE ID = ") + id),
              QStringLiteral("12"));
}
