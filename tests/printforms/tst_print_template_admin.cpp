// SPDX-License-Identifier: GPL-3.0-or-later
// The print form's templates through the configuration plug-in's own list, editor and logic: the
// template chosen in "Lista szablonów", its definition edited (a sort order by an alias, made the
// group's default) and the design saved as a new template, a taken code refused on the way.
#include "PrintTestSupport.h"

#include "DialogAnswers.h"
#include "EditorTypes.h"
#include "GridTableView.h"
#include "LayoutGroup.h"
#include "uCfgRejestracja.h"
#include "uvynFormularz.h"
#include "uvynRejestracjaModulu.h"
#include "uxfmListaBazowa.h"
#include "uxfrLista.h"
#include "ufrWscEdc.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QRegularExpression>
#include <QToolButton>

using namespace prn;

namespace {

using FormPrintTemplateAdmin = TxfrFRWydrukBazowyPrn;
// One identifier keys the logic, list window, list frame and editor, which is why TearDown removes
// it from four registries.
constexpr int kWsc = IDX("MI_WSC");

class PrintTemplateAdministration : public PrintTest
{
protected:
    static void SetUpTestSuite()
    {
        PrintTest::SetUpTestSuite();
        // DS_SORTOWANIE names the data set whose fields the editor offers for sorting; the
        // editor's section caption repeats this name.
        exec(QStringLiteral("INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, DOSTEPNY, DS_SORTOWANIE) "
                            "VALUES (946, 'ADM', 'Administracja', 1, 'dsMain')"));
        addTemplate(94601, "GLOWNY", 946, listTemplate("Główny"), 1);
        addTemplate(94602, "ZAPASOWY", 946, listTemplate("Zapasowy"));
    }
    static void TearDownTestSuite()
    {
        // Deleting by group also removes the template that the test saves under a new id. The
        // templates go before the group they refer to.
        exec(QStringLiteral("DELETE FROM WYDRUKI_SCHEMATY WHERE GRUPA = 946"));
        exec(QStringLiteral("DELETE FROM WYDRUKI_GRUPY WHERE ID = 946"));
    }
    // The template row of the configuration plug-in's table alone: its list, editor and logic.
    void SetUp() override
    {
        PrintTest::SetUp();
        // The user is not privileged but holds the template right, so the commands work through
        // the right alone.
        user(false, true);
        std::vector<TWierszRejestracji> wiersz;
        for (const TWierszRejestracji &w : CfgTabelaRejestracji())
            if (w.Nazwa == QLatin1String("MI_WSC"))
                wiersz.push_back(w);
        // Checked before registering: with no matching row nothing would be registered, and the
        // test would fail later in a less obvious place.
        ASSERT_EQ(wiersz.size(), 1u);
        RejestrujModul(IF, AppIF, wiersz);
        ASSERT_NE(AppIF->Logs.Val(kWsc), nullptr);
    }
    void TearDown() override
    {
        // The pointer is fetched while the registry still has it. The object is deleted when this
        // method returns, after its entry is gone, so the registry does not keep a dangling
        // pointer.
        const std::unique_ptr<TLog> logika(AppIF->Logs.Val(kWsc));
        AppIF->Logs.Del(kWsc);
        AppIF->ListWindows.Del(kWsc);
        AppIF->ListFrames.Del(kWsc);
        AppIF->Edits.Del(kWsc);
    }

    // Keeps only the texts that are a single letter from A to E, which drops titles and other
    // memos. Their order is that of the prepared report, so the result shows the sorting as well
    // as the rows.
    static QStringList rows(const FormPrintTemplateAdmin &f)
    {
        return f.frxReport1->prepared().texts(0).filter(QRegularExpression(QStringLiteral("^[A-E]$")));
    }
    // A failed ASSERT leaves only this function; the caller goes on, so later checks in the caller
    // must stand on their own.
    static void press(QWidget *window, const char *name)
    {
        auto *b = window->findChild<QAbstractButton *>(QLatin1String(name));
        ASSERT_NE(b, nullptr) << name;
        b->click();
    }
};

TEST_F(PrintTemplateAdministration, ChooseEditAndSaveThroughTheTemplateClasses)
{
    TAppMapa params{{"_@WSC_GRUPA", "946"}};
    FormPrintTemplateAdmin f(0, MainView, QStringLiteral("Lista"), nullptr, &params, nullptr);
    f.AfterCreate();
    // No template id is passed, so the group's default is loaded: 94601, added with the default
    // flag.
    ASSERT_EQ(f.IdSchematu, 94601);

    // "Lista szablonów": the group's templates in the plug-in's list, the second one chosen.
    {
        DialogAnswers answers;
        // The handler is queued before the command is triggered, because trigger returns only
        // after the dialog has closed. An ASSERT inside ends just the handler, so the results are
        // checked again outside.
        answers.then([](QWidget *w) {
            auto *window = qobject_cast<TxfrLista *>(w);
            ASSERT_NE(window, nullptr);
            TxfmListaBazowa *list = window->RamkaAktywna;
            ASSERT_NE(list, nullptr);
            QStringList codes;
            for (int r = 0; r < list->tvMain->rowCount(); ++r)
                codes << list->tvMain->value(r, QStringLiteral("KOD")).toString();
            EXPECT_EQ(codes, (QStringList{"GLOWNY", "ZAPASOWY"}));
            // Moves the list to the second row; the current id is verified before the button is
            // pressed, since the button takes whatever row is current.
            list->Refresh(94602);
            ASSERT_EQ(list->BiezaceId(), 94602);
            press(w, "btWybierz");
        });
        f.miListaSzablonow->trigger();
        // Zero pending shows that the handler really ran, without which its checks would pass
        // unnoticed; zero unanswered shows that no further dialog came up.
        EXPECT_EQ(answers.pending(), 0);
        EXPECT_EQ(answers.unanswered(), 0);
    }
    ASSERT_EQ(f.IdSchematu, 94602);
    EXPECT_EQ(rows(f), (QStringList{"A", "B", "C", "D", "E"}));

    // "Edytuj definicję szablonu": descending by the alias of KOD and made the default; the form
    // reloads the template with its new order.
    {
        DialogAnswers answers;
        answers.then([](QWidget *w) {
            auto *editor = qobject_cast<TfrWscEdc *>(w);
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(editor->stxTytul->text(), QStringLiteral(" · EDYCJA DEFINICJI SZABLONU WYDRUKU · "));
            auto *section = editor->findChild<vyn::widgets::LayoutGroup *>(QStringLiteral("lcgSortowanie"));
            ASSERT_NE(section, nullptr);
            EXPECT_EQ(section->caption(), QStringLiteral(" Sortowanie danych z gałęzi: dsMain"));
            // A combo box that cannot be edited ignores setCurrentText with an unknown text, so
            // the field's presence is established first.
            ASSERT_GE(editor->cbDSFields->findText(QStringLiteral("KOD")), 0);
            editor->cbDSFields->setCurrentText(QStringLiteral("KOD"));
            press(editor, "sbSortowanieDesc");
            vyn::views::Zaznacz(editor->ckDomyslny, true);
            press(editor, "btZatwierdz");
        });
        f.mniEdytujdefinicjszablonu1->trigger();
        EXPECT_EQ(answers.pending(), 0);
        EXPECT_EQ(answers.unanswered(), 0);
    }
    // Joins id, default flag and sort order per template into one text. COALESCE is needed because
    // joining a NULL would make the whole entry NULL. Making 94602 the default has cleared the
    // flag of 94601, hence "94601:0:" with nothing after it.
    EXPECT_EQ(value(QStringLiteral("SELECT LIST(ID || ':' || DOMYSLNY || ':' || COALESCE(SORTOWANIE, ''), ' ') FROM "
                                   "(SELECT * FROM WYDRUKI_SCHEMATY WHERE GRUPA = 946 ORDER BY ID)"))
                  .toString(),
              QStringLiteral("94601:0: 94602:1:KOD DESC"));
    EXPECT_EQ(rows(f), (QStringList{"E", "D", "C", "B", "A"}));

    // "Zapisz szablon jako": a taken code is refused in the editor, which stays open; then saved
    // under a new code with the design and the order.
    const int before = value(QStringLiteral("SELECT COUNT(*) FROM WYDRUKI_SCHEMATY WHERE GRUPA = 946")).toInt();
    // Changes the design in memory only; the text serves as a mark to look for in the stored
    // design after saving.
    f.frxReport1->design().band(QStringLiteral("TitleBand"))->memos[0].text = QStringLiteral("Kopia projektu");
    // The design was altered directly and not through the designer, so the changed flag is set by
    // hand. Saving must clear it.
    f.Zmieniony = true;
    {
        DialogAnswers answers;
        answers.then([this](QWidget *w) {
            auto *editor = qobject_cast<TfrWscEdc *>(w);
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(editor->stxTytul->text(), QStringLiteral(" · NOWY SZABLON WYDRUKU · "));
            // This code belongs to template 94601 of the same group, so the first confirmation has
            // to fail.
            editor->edKod->changeValue(QStringLiteral("GLOWNY"));
            press(editor, "btZatwierdz");
            EXPECT_TRUE(editor->isVisible());
            EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Pole 'Kod' musi mieć unikalną wartość.")});
            // The expected refusal is removed here so that the last check of the test can demand
            // that no other message appeared.
            messages.clear();
            editor->edKod->changeValue(QStringLiteral("KOPIA"));
            press(editor, "btZatwierdz");
        });
        f.miZapiszSzablonJako->trigger();
        EXPECT_EQ(answers.pending(), 0);
        EXPECT_EQ(answers.unanswered(), 0);
    }
    // Exactly one more row: the refused attempt left nothing behind.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM WYDRUKI_SCHEMATY WHERE GRUPA = 946")).toInt(), before + 1);
    const QVariant id = value(QStringLiteral("SELECT ID FROM WYDRUKI_SCHEMATY WHERE GRUPA = 946 AND KOD = 'KOPIA'"));
    ASSERT_TRUE(id.isValid());
    EXPECT_EQ(f.IdSchematu, id.toInt());
    // The copy takes over the sort order of 94602 but not its default flag, so the group keeps a
    // single default.
    EXPECT_EQ(value(QStringLiteral("SELECT SORTOWANIE || '|' || DOMYSLNY || '|' || UZT_ID FROM WYDRUKI_SCHEMATY "
                                   "WHERE ID = ?"),
                    {id})
                  .toString(),
              QStringLiteral("KOD DESC|0|5"));
    EXPECT_TRUE(value(QStringLiteral("SELECT SCHEMAT_XML FROM WYDRUKI_SCHEMATY WHERE ID = ?"), {id})
                    .toString()
                    .contains(QStringLiteral("Kopia projektu")));
    EXPECT_FALSE(f.Zmieniony);
    EXPECT_EQ(messages.count(), 0) << messages.texts().join(u'\n').toStdString();
}

}   // namespace
