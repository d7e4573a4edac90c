// SPDX-License-Identifier: GPL-3.0-or-later
// Templates of the print form: who sees which template command, the choice popup and list,
// property data, stored sort orders, saving (cancel, failure, commit) and the question on closing.
#include "PrintTestSupport.h"

#include "FbQuery.h"
#include "ReportData.h"
#include "ReportDesigner.h"
#include "ReportPreview.h"
#include "dialogs/UnansweredDialogs.h"
#include "uvynRefreshData.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>

using namespace prn;

namespace {

using FormPrintTemplates = TxfrFRWydrukBazowyPrn;

// Builds a small template whose PropData attribute is the given value; "STARE" gives
// PropData="STARE". The value is inserted as it is, so it must not contain characters that need
// escaping in an XML attribute.
QByteArray designWithPropData(const char *value)
{
    return QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?>
<report version="1" PropData=")")
        + value
        + R"("><dataSets><dataSet name="dsMain"/></dataSets><page><band type="MasterData" name="W" height="20" dataSet="dsMain"><text name="K" width="100" height="20">[dsMain."KOD"]</text></band></page></report>
)";
}

class PrintTemplates : public PrintTest
{
protected:
    static void SetUpTestSuite()
    {
        PrintTest::SetUpTestSuite();
        // The rows are inserted once per process; a second set-up of the suite would otherwise
        // insert the same ids again.
        static bool rows = false;
        if (rows)
            return;
        rows = true;
        // 40: managed; system default, an own, an inactive and a second system template.
        addTemplate(4001, "SYS1", 40, listTemplate("Systemowy"), 1, 1);
        addTemplate(4002, "WLASNY", 40, listTemplate("Własny"));
        // The last argument makes it inactive, so the choice popup must leave it out.
        addTemplate(4003, "STARY", 40, listTemplate("Stary"), 0, 0, 1);
        addTemplate(4005, "SYS2", 40, listTemplate("Systemowy 2"), 0, 1);
        addTemplate(4101, "PIERWSZY", 41, listTemplate("Pierwszy"), 1);
        addTemplate(4102, "DRUGI", 41, listTemplate("Drugi"));
        // The only template of its group and not marked as default: opening the form loads
        // nothing, and asking for the templates loads this one.
        addTemplate(4301, "JEDYNY", 43, listTemplate("Jedyny"));
        // The group's property data contains spaces and the template below carries a different
        // value, so a test can tell which of the two reached the report.
        exec(QStringLiteral(
            "INSERT INTO WYDRUKI_GRUPY (ID, KOD, DOSTEPNY, PROPDATA) VALUES (945, 'PROP', 0, 'AB CD EF')"));
        addTemplate(94501, "PROP", 945, designWithPropData("STARE"), 1);
        // The stored sort order carries a second statement after the semicolon; 4012 holds the
        // same order without it, for comparison.
        addTemplate(4011, "ZLY_SORT", 40, listTemplate("Sortowany"), 0, 0, 0, "KOD DESC; DELETE FROM WYDRUKI_SCHEMATY");
        addTemplate(4012, "SORT", 40, listTemplate("Sortowany"), 0, 0, 0, "KOD DESC");
        exec(QStringLiteral("INSERT INTO WYDRUKI_GRUPY (ID, KOD, DOSTEPNY, DS_SORTOWANIE) VALUES (947, 'OBCY', 1, "
                            "'dsMain')"));
        // The replacement changes the declaration, the band and the field alike, so the design is
        // consistent in itself but names a data set the form does not have.
        addTemplate(94701, "OBCY", 947, QByteArray(designWithPropData("X")).replace("dsMain", "dsObcy"), 1);
    }

    // Refills the shared params and returns a form that has been through AfterCreate, the state in
    // which the tests expect the template to be loaded. All forms of one test are handed the
    // address of the same map.
    std::unique_ptr<FormPrintTemplates> form(std::initializer_list<std::pair<const char *, const char *>> entries)
    {
        params.clear();
        for (const auto &[k, v] : entries)
            params[QString::fromLatin1(k)] = QString::fromLatin1(v);
        auto f = std::make_unique<FormPrintTemplates>(0, MainView, QStringLiteral("Lista"), nullptr, &params, nullptr);
        f->AfterCreate();
        return f;
    }

    // Counts the templates of all groups, so tests compare with a count taken beforehand and not
    // with a fixed number.
    static int templates() { return value(QStringLiteral("SELECT COUNT(*) FROM WYDRUKI_SCHEMATY")).toInt(); }

    TAppMapa params;
};

}   // namespace

TEST_F(PrintTemplates, CommandsFollowRightsPrivilegeAndSystemFlag)
{
    const struct
    {
        // Each case gives the group, the requested template id ("0" for none), the privilege and
        // the right, then the template expected to load and the four commands expected to be
        // visible. With no request the group's default loads, or 0 where there is none.
        const char *name;
        const char *group;
        const char *requested;
        bool vyn;
        bool right;
        int loaded;
        bool szablony, edytuj, zapisz, zapiszJako;
    } cases[] = {
        {"one template, no right", "43", "0", false, false, 0, false, false, false, false},
        {"two templates, no right", "41", "0", false, false, 4101, true, false, false, false},
        {"privileged, empty group", "42", "0", true, false, 0, true, true, true, true},
        {"right, group not managed, own template loaded", "41", "0", false, true, 4101, true, true, true, false},
        {"right, managed group, system default", "40", "0", false, true, 4001, true, false, false, true},
        {"right, managed group, own template", "40", "4002", false, true, 4002, true, true, true, true},
        {"privileged, system template", "40", "0", true, false, 4001, true, true, true, true},
    };
    for (const auto &c : cases) {
        // The user is set before the form is built, because the commands are read straight after
        // its creation.
        user(c.vyn, c.right);
        const auto f = form({{"_@WSC_GRUPA", c.group}, {"_@WSC_ID", c.requested}});
        EXPECT_EQ(f->IdSchematu, c.loaded) << c.name;
        EXPECT_EQ(f->WybranySchemat, c.loaded) << c.name;
        // The form is never shown here, and a child of a hidden window always reports isVisible as
        // false; isHidden tells whether the button itself was hidden. The menu actions below have
        // no such dependence.
        EXPECT_EQ(!f->sbSchemat->isHidden(), c.szablony) << c.name;
        EXPECT_EQ(f->miEdytujSzablon->isVisible(), c.edytuj) << c.name;
        EXPECT_EQ(f->miZapiszSzablon->isVisible(), c.zapisz) << c.name;
        EXPECT_EQ(f->miZapiszSzablonJako->isVisible(), c.zapiszJako) << c.name;
        EXPECT_TRUE(f->miListaSzablonow->isVisible()) << c.name;
        EXPECT_TRUE(f->mniEdytujdefinicjszablonu1->isVisible()) << c.name;
    }
}

TEST_F(PrintTemplates, LoadedTemplateShowsItsCodeAndDesign)
{
    const auto f = form({{"_@WSC_GRUPA", "40"}});
    EXPECT_EQ(f->IdSchematu, 4001);
    EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · SYS1 · "));
    EXPECT_FALSE(f->paTitle->isHidden());
    EXPECT_FALSE(f->Zmieniony);
    EXPECT_TRUE(f->frxReport1->prepared().texts(0).contains(QStringLiteral("Systemowy")));
    // The group's dataset binding.
    EXPECT_EQ(f->DataSetMain, f->dsMain);
    // SetParams fills in what is missing and leaves an existing entry alone: DS_NAME stays "kept"
    // while the field aliases are added. With no detail data set, no entry for one appears.
    TAppMapa described{{QStringLiteral("DS_NAME"), QStringLiteral("kept")}};
    f->SetParams(&described);
    EXPECT_EQ(described.at(QStringLiteral("DS_NAME")), QStringLiteral("kept"));
    EXPECT_TRUE(described.at(QStringLiteral("FIELD_ALIASES")).contains(QStringLiteral("KOD=KOD")));
    EXPECT_EQ(described.count(QStringLiteral("DETAIL_DS_NAME")), 0u);

    // A group naming a component the form has not: a message, no binding.
    const auto bad = form({{"_@WSC_GRUPA", "44"}});
    // The form survives an unknown component name: it is created, and the main data set stays
    // null.
    EXPECT_EQ(bad->DataSetMain, nullptr);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Nie znaleziono komponentu: dsNieMa"));
}

// A template naming a data set the print has not is refused with its own box where the group's
// binding found every component; one box, not two, where the binding has told of the missing one.
TEST_F(PrintTemplates, ATemplateOfAnotherPrintIsRefusedInOneBox)
{
    const QString obcy = QStringLiteral("Szablon używa zbioru danych „dsObcy”, którego ten wydruk nie ma.");
    messages.clear();
    messages.expect(obcy);
    const auto f = form({{"_@WSC_GRUPA", "947"}});
    // The group's own binding succeeded, so the single box below can only come from the template.
    EXPECT_EQ(f->DataSetMain, f->dsMain);
    EXPECT_EQ(messages.texts(), QStringList{obcy});
}

TEST_F(PrintTemplates, ChoicePopupAndList)
{
    const auto many = form({{"_@WSC_GRUPA", "40"}});
    many->PokazSchematy();
    QStringList captions;
    for (const QAction *a : many->apmSchematy->actions())
        captions << a->text();
    // The inactive STARY is missing, and the two system templates come before the others.
    // Templates added to group 40 by another test would show up here.
    EXPECT_EQ(captions, (QStringList{"SYS1", "SYS2", "WLASNY", "ZLY_SORT", "SORT"}));
    // Index 2 is WLASNY, so template 4002 becomes the loaded one; the list opened further down
    // relies on this.
    many->apmSchematy->actions().at(2)->trigger();
    EXPECT_EQ(many->IdSchematu, 4002);
    many->apmSchematy->hide();

    const auto one = form({{"_@WSC_GRUPA", "43"}});
    // A sole template without the default flag is not loaded on creation; PokazSchematy then takes
    // it at once and builds no menu.
    EXPECT_EQ(one->IdSchematu, 0);
    one->PokazSchematy();
    EXPECT_EQ(one->IdSchematu, 4301);
    EXPECT_TRUE(one->apmSchematy->actions().isEmpty());

    const auto none = form({{"_@WSC_GRUPA", "42"}});
    none->PokazSchematy();
    EXPECT_EQ(messages.lastText(), QStringLiteral("Nie zdefiniowano żadnego szablonu wydruku."));
    messages.clear();

    // The user's choice before the print, and a cancelled one.
    FakeTemplateList list;
    // From here the template list is replaced by a fake that returns the preset answer; 0 stands
    // for a cancelled choice.
    list.answer = 4102;
    EXPECT_EQ(form({{"_@WSC_GRUPA", "41"}, {"_@WYBOR_SZABLONU", "1"}})->IdSchematu, 4102);
    list.answer = 0;
    const auto cancelled = form({{"_@WSC_GRUPA", "41"}, {"_@WYBOR_SZABLONU", "1"}});
    EXPECT_TRUE(cancelled->Anulowano);
    EXPECT_EQ(list.opened, 2);

    // "Lista szablonów": the list with the form's datasets described, the chosen one loaded.
    list.answer = 4005;
    many->miListaSzablonow->trigger();
    EXPECT_EQ(many->IdSchematu, 4005);
    // The list is told to start at the template loaded so far, 4002 from the popup, and receives
    // the group and data set name with it.
    EXPECT_EQ(list.received.at(QStringLiteral("_@LOCATE")), QStringLiteral("4002"));
    EXPECT_EQ(list.received.at(QStringLiteral("GRUPA")), QStringLiteral("40"));
    EXPECT_EQ(list.received.at(QStringLiteral("DS_NAME")), QStringLiteral("dsMain"));
}

TEST_F(PrintTemplates, PropertyDataFollowsTheSwitch)
{
    // With the switch at 1 the group's value wins and loses its spaces, "AB CD EF" becoming
    // "ABCDEF"; at 0 the template keeps its own "STARE". The order of the pairs leaves the switch
    // at 0 afterwards.
    for (const auto &[on, expected] : {std::pair{1, "ABCDEF"}, {0, "STARE"}}) {
        exec(QStringLiteral("UPDATE KONFIGURACJA SET ZAMIEN_PROPDATA = ? WHERE ID = 1"), {on});
        const auto f = form({{"_@WSC_GRUPA", "945"}});
        EXPECT_EQ(f->frxReport1->options().propData, QLatin1String(expected));
    }
}

TEST_F(PrintTemplates, StoredSortOrderReachesNoSql)
{
    const int before = templates();
    const auto f = form({{"_@WSC_GRUPA", "40"}, {"_@WSC_ID", "4011"}});
    // An unchanged count shows that the statement in the sort order was not executed; the next
    // check shows that it did not enter the query text either.
    EXPECT_EQ(templates(), before);
    EXPECT_FALSE(f->rdMain->ShowSql().contains(QStringLiteral("DELETE"), Qt::CaseInsensitive));
    // The report still prints all five rows, so an unusable sort order does not cost the user the
    // print.
    EXPECT_EQ(f->frxReport1->prepared().texts(0).filter(QRegularExpression(QStringLiteral("^[A-E]$"))).size(), 5);

    // The counterpart: a plain "KOD DESC" is applied and turns the rows from A to E round.
    const auto sorted = form({{"_@WSC_GRUPA", "40"}, {"_@WSC_ID", "4012"}});
    EXPECT_EQ(sorted->frxReport1->prepared().texts(0).filter(QRegularExpression(QStringLiteral("^[A-E]$"))),
              (QStringList{"E", "D", "C", "B", "A"}));
}

TEST_F(PrintTemplates, SavingCommitsRowAndDesignTogether)
{
    user(true, true);
    FakeTemplateLogic logic;
    // The registry gets the address of a local object, so the entry must be deleted before this
    // test returns.
    AppIF->Logs.InsOvr(IDX("MI_WSC"), &logic);
    const auto f = form({{"_@WSC_GRUPA", "40"}, {"_@WSC_ID", "4002"}});
    // Writes a recognisable text into the title of the design in memory and sets the changed flag,
    // so each save can be followed by its own text.
    const auto marker = [&](const char *text) {
        f->frxReport1->design().band(QStringLiteral("TitleBand"))->memos[0].text = QString::fromUtf8(text);
        f->Zmieniony = true;
    };

    // Cancelled in the edit form: nothing written, no message, still changed.
    const int before = templates();
    // The mark is set before cancelling so that there is a change to lose; the flag has to stay
    // true afterwards.
    marker("Anulowany");
    logic.cancel = true;
    f->miZapiszSzablonJako->trigger();
    EXPECT_EQ(templates(), before);
    EXPECT_TRUE(f->Zmieniony);
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(logic.lastValues.at(QStringLiteral("GRUPA")), QStringLiteral("40"));
    EXPECT_EQ(logic.lastParams.at(QStringLiteral("DS_NAME")), QStringLiteral("dsMain"));

    // The new row's id does not take the design: the message, and the row rolled back too.
    logic.cancel = false;
    // No template has this id, so storing the design finds no row to update. The row inserted just
    // before must then disappear too, which the unchanged count proves.
    logic.answer = 987654;
    f->ZapiszSchemat(true);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Błąd zapisu szablonu wydruku.")});
    EXPECT_EQ(templates(), before);
    EXPECT_TRUE(f->Zmieniony);
    messages.clear();

    // A negative answer of the logic object.
    logic.answer = -3;
    // A negative answer is reported with a different message from a failed storing of the design,
    // and again neither a row nor a cleared flag may result.
    f->ZapiszSchemat(true);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Wystąpił błąd podczas zapisu szablonu!"));
    EXPECT_EQ(templates(), before);
    messages.clear();

    // Saved as new: the row and its design committed together and loaded.
    logic.answer = 0;
    marker("Nowy projekt");
    f->ZapiszSchemat(true);
    // The form moves on to the new template, so the later save in place and the reload act on this
    // id and not on 4002.
    const int id = f->IdSchematu;
    EXPECT_NE(id, 4002);
    EXPECT_EQ(templates(), before + 1);
    EXPECT_TRUE(value(QStringLiteral("SELECT SCHEMAT_XML FROM WYDRUKI_SCHEMATY WHERE ID = ?"), {id})
                    .toString()
                    .contains(QStringLiteral("Nowy projekt")));
    EXPECT_FALSE(f->Zmieniony);

    // Saved in place.
    marker("Poprawiony");
    f->miZapiszSzablon->trigger();
    // The count stays where the previous save left it: saving in place updates the row and adds
    // none.
    EXPECT_EQ(templates(), before + 1);
    EXPECT_TRUE(value(QStringLiteral("SELECT SCHEMAT_XML FROM WYDRUKI_SCHEMATY WHERE ID = ?"), {id})
                    .toString()
                    .contains(QStringLiteral("Poprawiony")));
    EXPECT_FALSE(f->Zmieniony);

    // "Edytuj definicję szablonu" reloads the template.
    f->mniEdytujdefinicjszablonu1->trigger();
    EXPECT_EQ(logic.edited, id);
    // Removes the entry while the local logic object still exists.
    AppIF->Logs.Del(IDX("MI_WSC"));
    EXPECT_EQ(messages.count(), 0);
    exec(QStringLiteral("DELETE FROM WYDRUKI_SCHEMATY WHERE ID = ?"), {id});   // the group's list stays the suite's
}

TEST_F(PrintTemplates, ClosingWithChangesAsks)
{
    user(false, true);
    // Template 4002 is not a system one and its group is managed, so a user with the right alone
    // may edit and save it; otherwise the edit command would not be offered.
    const auto f = form({{"_@WSC_GRUPA", "40"}, {"_@WSC_ID", "4002"}});
    // "Edytuj szablon" opens the designer modally on the form's report.
    QString opened;
    const vyn::test::DialogsRunTheirOwnLoop petla;   // the timer answers the window
    // Queued before the command is triggered, because trigger blocks in the designer's modal loop;
    // the timer fires inside that loop and closes the window.
    QTimer::singleShot(0, [&opened] {
        if (auto *designer = qobject_cast<vyn::report::ReportDesigner *>(QApplication::activeModalWidget())) {
            opened = designer->objectName();
            designer->reject();
        }
    });
    f->miEdytujSzablon->trigger();
    EXPECT_EQ(opened, QStringLiteral("ReportDesigner"));
    // The designer was rejected, yet the template counts as changed: opening it is enough to bring
    // up the question on closing.
    EXPECT_TRUE(f->Zmieniony);
    // The answer is prepared before close, which asks the question while it runs. "No" lets the
    // form close without saving.
    messages.answer(vyn::rtl::MessageAnswer::No);
    f->show();
    f->close();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Czy zapisać zmiany w szablonie 'WLASNY' ?")});
    EXPECT_FALSE(f->isVisible());
}

TEST_F(PrintTemplates, DrillDownTemplateGetsItsMenuAndOutline)
{
    // The group header is the collapsible part: it covers the band Wiersze and adds an outline
    // entry per group. Quotes inside the attributes are written as &quot; because a plain one
    // would end the attribute.
    const QByteArray xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<report version="1">
 <dataSets><dataSet name="dsMain"/></dataSets>
 <page orientation="portrait">
  <band type="GroupHeader" name="Grupa" height="20" headerOf="Wiersze" condition="dsMain.&quot;FK_DEW&quot;" drillDown="true" outline="'Grupa ' + dsMain.&quot;KOD&quot;"><text name="G" width="200" height="20">Grupa [dsMain."KOD"]</text></band>
  <band type="MasterData" name="Wiersze" top="30" height="20" dataSet="dsMain"><text name="Kod" width="200" height="20">Wiersz [dsMain."KOD"]</text></band>
 </page>
</report>
)";
    // Added without the default flag, so the form below has to request it by its id.
    addTemplate(4020, "DRILL", 47, xml);
    // A template without drill-down serves as the contrast: it gets no page menu, and the outline
    // button stays hidden.
    const auto plain = form({{"_@WSC_GRUPA", "40"}, {"_@WSC_ID", "4002"}});
    EXPECT_EQ(plain->pvPodglad->pageMenu(), nullptr);
    EXPECT_TRUE(plain->sbOutline->isHidden());

    const auto f = form({{"_@WSC_GRUPA", "47"}, {"_@WSC_ID", "4020"}});
    EXPECT_EQ(f->pvPodglad->pageMenu(), f->pmPreview);
    EXPECT_TRUE(f->pvPodglad->outlineVisible());
    EXPECT_FALSE(f->sbOutline->isHidden());
    // Counts the printed detail rows anew on each call, so the same expression shows the state
    // before and after every command.
    const auto rows = [&] { return f->frxReport1->prepared().texts(0).filter(QStringLiteral("Wiersz")).size(); };
    EXPECT_EQ(rows(), 5);
    f->pmPreview->actions().at(1)->trigger();   // "Zwiń wszystko"
    // Collapsing takes the detail rows out of the prepared report itself and not just out of view,
    // while the outline stays open; expanding brings all five back.
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(f->pvPodglad->outlineVisible());
    f->pmPreview->actions().at(0)->trigger();   // "Rozwiń wszystko"
    EXPECT_EQ(rows(), 5);
}
