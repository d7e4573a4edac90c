// SPDX-License-Identifier: GPL-3.0-or-later
// The production main list: its variants (conditions, columns, buttons), drops of employees on
// piece-work groups and of orders on employees, the fixed-conditions command, "Zakończ dzień",
// the employee's production list and labels, the delete of an assignment and the terminal columns.

#include "TabliceTestSupport.h"

#include "GridDrag.h"
#include "MessageBox.h"
#include "RepositoryDelegate.h"
#include "Style.h"
#include "EditItem.h"
#include "uvynDbEngine.h"
#include "uvynInterface.h"
#include "uvynParametry.h"

#include <QAbstractItemView>
#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <algorithm>

namespace {

using tablice_test::id;
using tablice_test::sql;
using namespace vynSqlGlobal;

// The conditions of rdMain as "FIELD op value" texts, sorted.
QStringList warunki(const TfmMainLst &f)
{
    // The operator goes in as its number, so "FK_ZPR 9 30,31,32" reads as field FK_ZPR, operator
    // 9, value 30,31,32. Renumbering the operators would change the texts the tests expect.
    QStringList wynik;
    for (const auto &[pole, w] : f.rdMain->Conditions)
        wynik << pole + u' ' + QString::number(w.Operator) + u' ' + w.Value;
    // Sorting the finished texts makes the result independent of the order in which the conditions
    // were inserted.
    wynik.sort();
    return wynik;
}

QStringList kolumny(const TfmMainLst &f)
{
    // Nothing is sorted here, unlike in warunki: the expected lists rely on FieldsParams being
    // iterated in field order.
    QStringList wynik;
    for (const auto &[pole, szerokosc] : f.FieldsParams)
        wynik << pole + u'=' + szerokosc;
    return wynik;
}

// Calls of a print handler: "id index title" and its parameters.
struct Wydruki
{
    // One entry per call, in call order, while parametry keeps only the map of the last call.
    QStringList wywolania;
    TAppMapa parametry;
    TPrintOpener opener()
    {
        // The handler captures this, so the Wydruki object must live as long as the handler can be
        // called. The test that registers it sets the AppIF->Prints entries back to nullptr at its
        // end.
        return [this](int rekord, int indeks, const QString &tytul, QWidget *, TAppMapa *p, TAppMapa *dodatkowe) {
            EXPECT_EQ(dodatkowe, nullptr);
            wywolania << QStringLiteral("%1 %2 %3").arg(rekord).arg(indeks).arg(tytul);
            // The map is copied, so a test can read it after the caller's own map is gone. A null
            // pointer is recorded as an empty map.
            parametry = p ? *p : TAppMapa{};
            return 1;
        };
    }
};

// The work-time logic object: slot 6 ends the work of the groups' employees.
class LogCzasuPracy : public TLog
{
public:
    LogCzasuPracy() : TLog(-1)
    {
        UstawPrawa(BezPrawa);
        // The result of this operation is what the list reports as the number of employees in its
        // closing message. The group keys arrive as one comma-separated text, for example "10,12".
        UstawOperacje(6, [this](TAppMapa *p, QWidget *, int rekord, TAppMapa *wynik) {
            grupy << AppLog::vynValue(p, QStringLiteral("ID_AGR_LST"));
            EXPECT_EQ(rekord, 0);
            EXPECT_EQ(wynik, nullptr);
            return zakonczonych;
        });
    }
    QStringList grupy;
    int zakonczonych = 3;   // the employees whose work it ends
};

class MainLst : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { tablice_test::przygotuj(); }

    void SetUp() override
    {
        tablice_test::dane();
        // The rights live in the shared AppData and ZakonczDzienWedlugUprawnienia ends with
        // UPR_PRC_EPR_ZDZ still set, so they are cleared before each test.
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = QString();
    }

    // The list as its creator makes it; a null variant leaves MAINLSTID out.
    static std::unique_ptr<TfmMainLst> otworz(const char *wariant, const char *logika, const char *widok,
                                              TAppMapa p = {})
    {
        if (wariant)
            p[QStringLiteral("MAINLSTID")] = QString::fromLatin1(wariant);
        p[QStringLiteral("_@MAIN_INDEX")] = QString::number(id("MI_MAIN"));
        // The frame is created without a parent, so the unique_ptr is its owner and destroys it at
        // the end of the caller's scope. logika and widok are names that id() turns into
        // identifiers.
        std::unique_ptr<TfmMainLst> f(
            static_cast<TfmMainLst *>(UtworzRamke<TfmMainLst>(id(logika), id(widok), &p, nullptr)));
        f->resize(900, 500);
        return f;
    }

    // GoogleTest builds a new fixture for each test, so the recorder starts with no messages.
    // Within one test, clear() separates the phases.
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

}   // namespace

TEST_F(MainLst, WariantyWarunkiKolumnyIPrzyciski)
{
    // Taken from the engine, so the expected PRC_TRM condition does not depend on how the engine
    // spells a null.
    const QString nul = AppDM->DbE->NullForm;
    const struct
    {
        const char *wariant;
        TAppMapa parametry;
        QStringList warunki;   // "FIELD op value", sorted
        QStringList kolumny;   // "FIELD=width", by field
        // bezEdycji covers the add, edit and clone buttons together; the delete button has its own
        // flag because APR, PRCGPR, PPR and AGRPRC hide the first three and keep it. ZPR_PRC alone
        // hides all four.
        bool bezEdycji;
        bool bezUsuwania;
    } przypadki[] = {
        {"AGR", {}, {}, {"GODZINA_PRACY_DO=80", "GODZINA_PRACY_OD=80", "KOD=150", "UWAGI=300"}, false, false},
        {"APR", {}, {}, {"PRC_IMIE=150", "PRC_KOD=150", "PRC_NAZWISKO=150"}, true, false},
        {"PRC",
         {},
         {"NIEAKTYWNY 0 0", "SYSTEMOWY 0 0"},
         {"GPR_KOD=150", "IMIE=150", "KOD=150", "NAZWISKO=150"},
         false,
         false},
        {"PRCGPR", {}, {}, {"GPR_KOD=150", "KOD=150"}, true, false},
        {"PPR",
         {},
         {},
         {"AGR_KOD=150", "EPR_KOD=150", "GPRC_KOD=150", "PRC_IMIE=150", "PRC_KOD=150", "PRC_NAZWISKO=150"},
         true,
         false},
        {"ZPR", {}, {"FK_PRC 0 0", "STATUS 5 2"}, {"ZPR_KOD=150"}, false, false},
        {"PRD",
         {},
         {"FK_PRC 0 0", "STATUS 5 2"},
         {"EPR_KOD=150", "EPR_STATUS=150", "NUMER_SERYJNY=150", "PPR_STATUS=150", "PRC_IMIE_NAZWISKO=100",
          "PRD_KOD=150", "RCP_KOD=100", "ZPRPZ_ILOSC=100", "ZPR_KOD=150"},
         false,
         false},
        {"ML_ECZ",
         {},
         {},
         {"DATA_START=150", "DATA_STOP=150", "EPR_KOD=150", "PRC_IMIE=150", "PRC_KOD=150", "PRC_NAZWISKO=150"},
         false,
         false},
        {"AGRPRC", {}, {}, {"AGR_KOD=150"}, true, false},
        {"PRC_TRM",
         {{QStringLiteral("EPR_ID"), QStringLiteral("5")}, {QStringLiteral("FK_PRC"), QStringLiteral("7")}},
         {"DATA_STOP 10 " + nul, "FK_ECZ_EPR 0 5", "FK_ECZ_PRC 1 7"},
         {"PRC_IMIE_NAZWISKO=200", "PRC_KOD=150"},
         false,
         false},
        {"ZPR_PRC",
         {},
         {"STATUS 5 2"},
         {"JM=100", "KNT_KOD=150", "KNT_NAZWA=200", "KOMPLET_LP=60", "KOMPLET_ZNAK=60", "NUMER_KOMPLETU=60",
          "NUMER_SERYJNY=150", "OTC_KOD=150", "PRD_KOD=150", "PRD_NAZWA=200", "PRD_OPIS=200", "RCP_KOD=150",
          "UWAGI_DO_PRODUKCJI=200", "ZPR_KOD=150", "ZPR_NUMER_WEWNETRZNY=150"},
         true,
         true},
        {"WKN",
         {{QStringLiteral("FK_WKG"), QStringLiteral("3")}},
         {"FK_WKG 0 3"},
         {"KOD=150", "OPIS=200"},
         false,
         false},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.wariant);
        // The row is const, so its parameters are copied before one is added. They end up in the
        // conditions: for PRC_TRM, EPR_ID=5 becomes "FK_ECZ_EPR 0 5" and FK_PRC=7 becomes
        // "FK_ECZ_PRC 1 7". ZPR and PRD get no FK_PRC here and are expected to carry "FK_PRC 0 0".
        TAppMapa parametry = p.parametry;
        parametry[QStringLiteral("_@DONT_REFRESH")] = QStringLiteral("1");
        // Each variant is opened over the same MI_AGR logic and view, so differences in
        // conditions, columns and buttons can come only from MAINLSTID and the row's own
        // parameters.
        auto f = otworz(p.wariant, "MI_AGR", "MI_AGR", parametry);
        EXPECT_EQ(warunki(*f), p.warunki);
        EXPECT_EQ(kolumny(*f), p.kolumny);
        // isHidden() reports a button that was hidden explicitly. The frame is not shown in this
        // test, so isVisible() would be false for every button and prove nothing.
        EXPECT_EQ(f->sbDodaj->isHidden(), p.bezEdycji);
        EXPECT_EQ(f->sbEdytuj->isHidden(), p.bezEdycji);
        EXPECT_EQ(f->sbKlonuj->isHidden(), p.bezEdycji);
        EXPECT_EQ(f->sbUsun->isHidden(), p.bezUsuwania);
        EXPECT_EQ(f->getTitle(), QStringLiteral(" · AKTYWNOŚĆ · "));
    }
    // Checked once, after the loop, so a message from any of the variants fails the test and its
    // text is printed.
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
}

TEST_F(MainLst, BrakWariantuKomunikatIPustaLista)
{
    const QString tekst = QStringLiteral("Nie przekazany lub nie obsluzony parametr MAINLSTID ( TfmMainLst )");
    {
        auto f = otworz("XYZ", "MI_AGR", "MI_AGR");
        // The two messages indexed below must exist, hence the assertion; further ones are
        // tolerated. Their order matters: the variant is refused first, and only then does the
        // base find no columns.
        ASSERT_GE(komunikaty.count(), 2);
        EXPECT_EQ(komunikaty.messages()[0].text, tekst);
        EXPECT_EQ(komunikaty.messages()[0].kind, vyn::rtl::MessageKind::Plain);
        EXPECT_TRUE(komunikaty.messages()[1].text.contains(QStringLiteral("brak definicji pól w FieldsParams")))
            << "then the base's missing-columns message";
        EXPECT_TRUE(f->rdMain->Conditions.empty());
        EXPECT_TRUE(f->FieldsParams.empty());
    }
    // Without this, messages()[0] below would still be the message of the first list and the case
    // with no MAINLSTID at all would go untested.
    komunikaty.clear();
    auto f = otworz(nullptr, "MI_AGR", "MI_AGR");
    ASSERT_GE(komunikaty.count(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text, tekst);
    EXPECT_TRUE(f->FieldsParams.empty());
}

TEST_F(MainLst, ZakonczDzienWedlugUprawnienia)
{
    for (const bool prawo : {false, true}) {
        // The rights are set before the list is opened, and a new list is opened for each value.
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = prawo ? QStringLiteral("UPR_PRC_EPR_ZDZ") : QString();
        auto f = otworz("AGR", "MI_AGR", "MI_AGR");
        EXPECT_EQ(!f->sbZakoncz->isHidden(), prawo);
        // Checked in both passes: the caption is set even when the button stays hidden.
        EXPECT_EQ(f->sbZakoncz->text(), QStringLiteral("Zakończ dzień"));
    }
}

TEST_F(MainLst, ZakonczDzienPytaIPodajeLiczbe)
{
    LogCzasuPracy czas;
    // The registry gets a pointer to a local object, so the entry is set back to nullptr before
    // the test returns.
    AppIF->Logs.InsOvr(id("MI_ECZ"), &czas);
    auto f = otworz("AGR", "MI_AGR", "MI_AGR");
    ASSERT_EQ(tablice_test::klucze(*f), (QList<int>{10, 11, 12}));
    // The first call starts a new selection and the second, with true, adds to it. Rows 0 and 2
    // hold keys 10 and 12, so the operation must receive "10,12" without 11.
    f->tvMain->selectRow(0, false);
    f->tvMain->selectRow(2, true);

    // The answer must be set before the click, because the question is asked and answered inside
    // sbZakonczClick.
    komunikaty.answer(vyn::rtl::MessageAnswer::No);
    f->sbZakonczClick();
    EXPECT_TRUE(czas.grupy.isEmpty()) << "no: nothing ends";
    ASSERT_EQ(komunikaty.count(), 1);
    EXPECT_EQ(komunikaty.lastText(),
              QStringLiteral("Czy na pewno zakończyć pracę pracowników należących do zaznaczonych grup akordowych?"));

    komunikaty.clear();
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    f->sbZakonczClick();
    // A single entry after two clicks also confirms that the click answered with No never reached
    // the operation.
    EXPECT_EQ(czas.grupy, QStringList{QStringLiteral("10,12")});
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral(" Zakończono pracę 3 pracowników. "));
    // A result of 1 selects the singular form of the closing message, where 3 gave the plural.
    czas.zakonczonych = 1;
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    f->sbZakonczClick();
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral(" Zakończono pracę 1 pracownika. "));

    // No current record: nothing asked.
    komunikaty.clear();
    // The table is emptied behind the list's back, so Refresh is needed before the list notices
    // that it has no current record. No answer is prepared, since no question may come.
    sql(QStringLiteral("DELETE FROM T_AGR"));
    f->Refresh(-1);
    f->sbZakonczClick();
    EXPECT_EQ(komunikaty.count(), 0);
    AppIF->Logs.InsOvr(id("MI_ECZ"), nullptr);
}

TEST_F(MainLst, PracownicyUpuszczeniNaGrupe)
{
    auto f =
        otworz("AGR", "MI_AGR", "MI_AGR", {{QStringLiteral("_@DRAGDROPID"), QStringLiteral("DRAG_PRODUKCJA_AGR")}});
    // The starting members are read from the database, so the refused drops are compared with the
    // real state and not with a fixed list.
    const QStringList przed = tablice_test::czlonkowie();
    const int odswiezenia = f->RefreshCount;
    // The source is acceptable here and only the target is wrong: none of these texts is a
    // positive number, so the drop must change nothing.
    for (const char *cel : {"0", "", "abc", "-3"}) {
        f->OnDrop(QStringLiteral("DRAG_PRODUKCJA_PRC"), QStringLiteral("1,2,3"), QString::fromLatin1(cel));
        EXPECT_EQ(tablice_test::czlonkowie(), przed) << cel;
    }
    f->OnDrop(QStringLiteral("DRAG_PRZYDZIELENIE_ZPR"), QStringLiteral("1,2,3"), QStringLiteral("11"));
    EXPECT_EQ(tablice_test::czlonkowie(), przed) << "an order dropped on a group";
    // Covers all five refused drops: none of them may refresh the list.
    EXPECT_EQ(f->RefreshCount, odswiezenia);

    f->OnDrop(QStringLiteral("DRAG_PRODUKCJA_PRC"), QStringLiteral("1,2,3"), QStringLiteral("11"));
    // Entries read group:employee. Three employees are dropped on group 11 but only two rows are
    // added, because one of them already belonged to it; a member is not inserted twice, and group
    // 10 keeps its own members.
    EXPECT_EQ(tablice_test::czlonkowie(), (QStringList{"10:1", "10:2", "11:1", "11:2", "11:3"})) << "two rows inserted";
    // One refresh for the whole drop, not one for each employee.
    EXPECT_EQ(f->RefreshCount, odswiezenia + 1);
    EXPECT_EQ(f->BiezaceId(), 11) << "the group focused";
}

TEST_F(MainLst, PrzyjmowanePary)
{
    auto f = otworz("AGR", "MI_AGR", "MI_AGR", {{QStringLiteral("_@DONT_REFRESH"), QStringLiteral("1")}});
    const struct
    {
        const char *zrodlo;
        const char *cel;
        bool przyjete;
    } pary[] = {
        {"DRAG_PRODUKCJA_PRC", "DRAG_PRODUKCJA_AGR", true},
        {"DRAG_PRZYDZIELENIE_ZPR", "DRAG_PRZYDZIELENIE_PRC", true},
        {"DRAG_PRZYDZIELENIE_ZPRPZ", "DRAG_PRZYDZIELENIE_PRC", true},
        {"DRAG_PRZYDZIELENIE_ZPR", "DRAG_PRODUKCJA_AGR", false},
        {"DRAG_PRODUKCJA_APR", "DRAG_PRODUKCJA_AGR", false},
        {"DRAG_PRODUKCJA_PRC", "DRAG_PRZYDZIELENIE_PRC", false},
        {"DRAG_PRZYDZIELENIE_AGR", "DRAG_PRZYDZIELENIE_ZPR", false},
        {"", "", false},
    };
    // The decision rests on the pair of names alone: this list is the AGR variant opened without
    // _@DRAGDROPID, yet it accepts pairs whose target is DRAG_PRZYDZIELENIE_PRC. Both halves must
    // fit, so a known source with the wrong known target is refused.
    for (const auto &p : pary)
        EXPECT_EQ(f->DropAccepted(QString::fromLatin1(p.zrodlo), QString::fromLatin1(p.cel)), p.przyjete)
            << p.zrodlo << " " << p.cel;
}

TEST_F(MainLst, ZleceniaUpuszczoneNaPracownika)
{
    // Static because the function stays registered in IF->Funkcje after the test returns, and its
    // lambda, which captures nothing, still refers to this list.
    static QStringList przydzialy;
    IF->Funkcje.Ins(QStringLiteral("Ppr_Przydziel"), [](TvynParametry *p) {
        QStringList s;
        // Key() and Val() take no position and read the entry at p->Pos, so the loop has to move
        // that member and not an iterator of its own.
        for (p->Pos = p->begin(); p->Pos != p->end(); ++p->Pos)
            s << p->Key() + u'=' + p->Val().toString();
        przydzialy << s.join(u';');
        return QVariant(1);
    });
    // A static list would keep its entries if the test ran again in the same process.
    przydzialy.clear();
    const auto modul = [](const char *identyfikator) {
        TAppMapa p;
        return std::unique_ptr<TvynFrame>(
            UtworzRamke<tablice_test::ListaModulu>(id(identyfikator), id(identyfikator), &p, nullptr));
    };
    auto zlecenia = modul("MI_ZPR");
    auto produkty = modul("MI_ZPRPZ");
    auto *z0 = static_cast<TxfmListaBazowa *>(zlecenia.get());
    auto *p0 = static_cast<TxfmListaBazowa *>(produkty.get());
    // The registry only gets a plain pointer; zlecenia and produkty own the lists. Both entries
    // are therefore set to nullptr at the end of the test.
    AppIF->OpenLists.InsOvr(id("MI_ZPR"), z0);
    AppIF->OpenLists.InsOvr(id("MI_ZPRPZ"), p0);
    auto f =
        otworz("PRC", "MI_PRC", "MI_PRC", {{QStringLiteral("_@DRAGDROPID"), QStringLiteral("DRAG_PRZYDZIELENIE_PRC")}});
    // Read after all the lists are open, so that only refreshes caused by the drops are counted.
    const int z = z0->RefreshCount;
    const int p = p0->RefreshCount;

    // First a good source with target 0, then a good target with a source this list does not take
    // as an assignment. Neither may call Ppr_Przydziel.
    f->OnDrop(QStringLiteral("DRAG_PRZYDZIELENIE_ZPR"), QStringLiteral("30,31"), QStringLiteral("0"));
    f->OnDrop(QStringLiteral("DRAG_PRODUKCJA_PRC"), QStringLiteral("30"), QStringLiteral("2"));
    EXPECT_TRUE(przydzialy.isEmpty());

    f->OnDrop(QStringLiteral("DRAG_PRZYDZIELENIE_ZPR"), QStringLiteral("30,31"), QStringLiteral("2"));
    f->OnDrop(QStringLiteral("DRAG_PRZYDZIELENIE_ZPRPZ"), QStringLiteral("41"), QStringLiteral("4"));
    // The source decides the parameter name: orders go as ZPR_ID_LIST, the other source as
    // ZPRPZ_ID_LIST. The dragged keys are passed on as one text, so "30,31" makes one call and not
    // two.
    EXPECT_EQ(przydzialy, (QStringList{"PRC_ID_LIST=2;ZPR_ID_LIST=30,31", "PRC_ID_LIST=4;ZPRPZ_ID_LIST=41"}));
    // Each drop refreshes only the list it came from: after two drops, each counter has risen by
    // one.
    EXPECT_EQ(z0->RefreshCount, z + 1);
    EXPECT_EQ(p0->RefreshCount, p + 1);
    for (const char *n : {"MI_ZPR", "MI_ZPRPZ"})
        AppIF->OpenLists.InsOvr(id(n), nullptr);
}

TEST_F(MainLst, StaleWarunkiZastepowane)
{
    auto f = otworz("PRD", "MI_PRD", "MI_PRD");
    // Two conditions on the same field are planted on purpose: the command must remove both before
    // adding its own, or the old ones would go on narrowing the list.
    f->rdMain->Conditions.insert(
        {QStringLiteral("FK_ZPR"), TvynDbWhereConditions(woEqual, QStringLiteral("9"), QString(), false, false)});
    f->rdMain->Conditions.insert(
        {QStringLiteral("FK_ZPR"), TvynDbWhereConditions(woIn, QStringLiteral("8"), QString(), false, false)});
    const int odswiezenia = f->RefreshCount;
    // The text "NULL" removes the condition on a field, and any other value replaces it. STATUS is
    // not named here, so "STATUS 5 2" has to survive.
    TAppMapa zmiany{{QStringLiteral("FK_ZPR"), QStringLiteral("30,31,32")},
                    {QStringLiteral("FK_PRC"), QStringLiteral("NULL")}};
    EXPECT_EQ(f->ExecCmd(QStringLiteral("FIXED_CONDITIONS"), &zmiany), 1);
    EXPECT_EQ(warunki(*f), (QStringList{"FK_ZPR 9 30,31,32", "STATUS 5 2"}));
    EXPECT_EQ(f->RefreshCount, odswiezenia) << "the caller refreshes";

    // An unknown command returns 0 and leaves the conditions alone, although it gets the same map.
    EXPECT_EQ(f->ExecCmd(QStringLiteral("INNE"), &zmiany), 0);
    EXPECT_EQ(warunki(*f), (QStringList{"FK_ZPR 9 30,31,32", "STATUS 5 2"}));

    // The narrowed list reads the orders named.
    f->Refresh(-1);
    EXPECT_EQ(tablice_test::klucze(*f), (QList<int>{50, 51, 52}));
    TAppMapa jedno{{QStringLiteral("FK_ZPR"), QStringLiteral("31")}};
    f->ExecCmd(QStringLiteral("FIXED_CONDITIONS"), &jedno);
    f->Refresh(-1);
    EXPECT_EQ(tablice_test::klucze(*f), QList<int>{52});
    // Dropping the FK_ZPR condition widens the list again, while STATUS=0 replaces the variant's
    // own "STATUS 5 2". Only row 50 is left.
    TAppMapa zaden{{QStringLiteral("FK_ZPR"), QStringLiteral("NULL")}, {QStringLiteral("STATUS"), QStringLiteral("0")}};
    f->ExecCmd(QStringLiteral("FIXED_CONDITIONS"), &zaden);
    f->Refresh(-1);
    EXPECT_EQ(tablice_test::klucze(*f), QList<int>{50});
}

TEST_F(MainLst, KolumnyTerminala)
{
    auto f = otworz("PRD", "MI_PRD", "MI_PRD");
    ASSERT_EQ(tablice_test::klucze(*f), (QList<int>{50, 51, 52}));
    // A missing column gives "<brak>", which keeps it apart from a column that exists but has no
    // editor assigned, such as tvMainPRD_KOD.
    const auto edytor = [&f](const char *kolumna) {
        const int k = f->tvMain->columnIndex(QString::fromLatin1(kolumna));
        return k < 0 ? QStringLiteral("<brak>") : f->tvMain->column(k).repositoryItem;
    };
    EXPECT_EQ(edytor("tvMainPPR_STATUS"), QStringLiteral("erPprStatus"));
    EXPECT_EQ(edytor("tvMainZPRPZ_ILOSC"), QStringLiteral("cxerIlosc"));
    EXPECT_EQ(edytor("tvMainEPR_STATUS"), QStringLiteral("<brak>"))
        << "the view has no such column; the others still set";
    EXPECT_EQ(edytor("tvMainPRD_KOD"), QString());
    const auto *tabela = qobject_cast<QAbstractItemView *>(f->tvMain->tableWidget());
    ASSERT_NE(tabela, nullptr);
    // The editor name alone does not show that the cells use it, so the delegate is fetched from
    // the table widget and asked for the text of value 2.
    const auto *status = qobject_cast<vyn::widgets::RepositoryDelegate *>(
        tabela->itemDelegateForColumn(f->tvMain->columnIndex(QStringLiteral("tvMainPPR_STATUS"))));
    ASSERT_NE(status, nullptr) << "the image combo draws the status";
    EXPECT_EQ(status->item()->displayText(2), QStringLiteral("Wstrzymany"));
    EXPECT_TRUE(f->tvMain->cellAutoHeight());
    EXPECT_TRUE(f->tvMain->columnAutoWidth());
    ASSERT_NE(f->tvMain->styleSheetOf(), nullptr);
    EXPECT_EQ(f->tvMain->styleSheetOf()->style(vyn::widgets::StyleSlot::Content),
              TAppRepozytoria::cxsrMain().style(QStringLiteral("cxsTerminal")));

    // Other variants keep the plain look.
    auto agr = otworz("AGR", "MI_AGR", "MI_AGR");
    EXPECT_FALSE(agr->tvMain->cellAutoHeight());
}

TEST_F(MainLst, DrukIEtykietyPracownika)
{
    {
        auto f = otworz("PPR", "MI_PPR", "MI_PPR");
        EXPECT_TRUE(f->sbDrukuj->isHidden()) << "no KONTEKST";
        EXPECT_TRUE(f->sbNsr->isHidden());
    }
    // Declared before f, so they are destroyed after the list that may call their handlers.
    Wydruki lista;
    Wydruki etykiety;
    AppIF->Prints.InsOvr(id("PI_PRCPRD"), lista.opener());
    AppIF->Prints.InsOvr(id("PI_NSR"), etykiety.opener());
    auto f = otworz("PPR", "MI_PPR", "MI_PPR", {{QStringLiteral("KONTEKST"), QStringLiteral("ZPR")}});
    EXPECT_FALSE(f->sbDrukuj->isHidden());
    EXPECT_EQ(f->sbDrukuj->menu(), f->pmDrukuj);
    EXPECT_FALSE(f->sbNsr->isHidden());
    ASSERT_EQ(tablice_test::klucze(*f), (QList<int>{50, 51, 52}));

    // The production list: refused for two rows, printed for the current one.
    f->tvMain->selectRow(0, false);
    f->tvMain->selectRow(1, true);
    f->Listaprodukcyjnadlapracownikw1->trigger();
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Funkcja nie jest dostępna w trybie wielozaznaczenia."));
    EXPECT_TRUE(lista.wywolania.isEmpty());
    ASSERT_TRUE(tablice_test::przejdz(*f, 52));
    // Moving the focus is not relied on to clear the earlier selection; passing false leaves the
    // focused row as the only one selected.
    f->tvMain->selectRow(f->tvMain->focusedRow(), false);
    f->Listaprodukcyjnadlapracownikw1->trigger();
    // The record printed is 31, the row's order, and not the row's own key 52. _@FK_FIELD tells
    // the print that the number belongs to FK_ZPR, and FK_PRC narrows it to employee 3.
    EXPECT_EQ(lista.wywolania,
              QStringList{QStringLiteral("31 %1 Lista produkcyjna dla pracownika").arg(id("MI_ZPRPRC"))});
    EXPECT_EQ(lista.parametry,
              (TAppMapa{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_ZPR")},
                        {QStringLiteral("FK_PRC"), QStringLiteral("3")}}));

    // Labels: no template prints with 0, exactly one at once without items, more make items.
    const QString tytul = QStringLiteral("Etykiety produktów dla pracownika");
    const auto szablon = [](int n, int grupa, int nieaktywny) {
        sql(QStringLiteral("INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, GRUPA, NIEAKTYWNY) VALUES (%1, 'E%1', %2, %3)")
                .arg(n)
                .arg(grupa)
                .arg(nieaktywny));
    };
    // Neither of these counts as a template for labels: the first is in group 3 and the second,
    // though in group 10, is inactive. The popup therefore prints at once without a template.
    szablon(1, 3, 0);
    szablon(2, 10, 1);
    f->pmNsrPopup();
    szablon(7, 10, 0);
    // The signal is emitted instead of calling pmNsrPopup again, which also checks that the menu
    // is connected to it. With one active template, 7, it prints at once, giving the second of the
    // two calls expected below.
    Q_EMIT f->pmNsr->aboutToShow();
    EXPECT_TRUE(f->pmNsr->actions().isEmpty());
    EXPECT_EQ(etykiety.wywolania,
              (QStringList{QStringLiteral("31 %1 ").arg(id("MI_NSR2")) + tytul,
                           QStringLiteral("31 %1 ").arg(id("MI_NSR2")) + tytul}));
    EXPECT_EQ(etykiety.parametry[QStringLiteral("_@WSC_ID")], QStringLiteral("7"));
    EXPECT_EQ(etykiety.parametry[QStringLiteral("FK_PRC")], QStringLiteral("3"));
    EXPECT_EQ(etykiety.parametry[QStringLiteral("_@FK_FIELD")], QStringLiteral("FK_ZPR"));
    szablon(8, 10, 0);
    etykiety.wywolania.clear();
    f->pmNsrPopup();
    ASSERT_EQ(f->pmNsr->actions().size(), 2);
    EXPECT_TRUE(etykiety.wywolania.isEmpty());
    // The second item belongs to template 8, so the click must print with _@WSC_ID 8; building the
    // items printed nothing.
    f->pmNsr->actions().at(1)->trigger();
    EXPECT_EQ(etykiety.wywolania.size(), 1);
    EXPECT_EQ(etykiety.parametry[QStringLiteral("_@WSC_ID")], QStringLiteral("8"));

    // An empty list prints nothing.
    etykiety.wywolania.clear();
    sql(QStringLiteral("DELETE FROM T_PPR"));
    f->Refresh(-1);
    f->DrukujNsr(7);
    EXPECT_TRUE(etykiety.wywolania.isEmpty());
    AppIF->Prints.InsOvr(id("PI_PRCPRD"), nullptr);
    AppIF->Prints.InsOvr(id("PI_NSR"), nullptr);
}

TEST_F(MainLst, UsuniecieOdswiezaListePracownikow)
{
    auto pracownicy = otworz("PRC", "MI_PRC", "MI_PRC");
    AppIF->OpenLists.InsOvr(id("MI_PRCMAIN"), pracownicy.get());
    // Suppresses the delete question, so no answer has to be prepared.
    TAppMapa bezPytania{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}};
    for (const char *wariant : {"APR", "PPR"}) {
        SCOPED_TRACE(wariant);
        auto f = otworz(wariant, "MI_PPR", "MI_PPR");
        const int przed = pracownicy->RefreshCount;
        f->UsunRekord(50, &bezPytania);
        // Both variants delete through the same MI_PPR logic, but only PPR refreshes the list
        // registered as MI_PRCMAIN.
        EXPECT_EQ(pracownicy->RefreshCount, przed + (QLatin1String(wariant) == u"PPR" ? 1 : 0));
    }
    // Both passes name key 50, so the table loses one row in total and goes from three to two.
    auto q = AppLog::GetQueryBySql(QStringLiteral("SELECT COUNT(*) AS N FROM T_PPR"));
    EXPECT_EQ(q->text(QStringLiteral("N")), QStringLiteral("2"));
    AppIF->OpenLists.InsOvr(id("MI_PRCMAIN"), nullptr);
}
