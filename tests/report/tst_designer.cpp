// SPDX-License-Identifier: GPL-3.0-or-later
// The template designer driven as a user: inserting, dragging a field from the data tree,
// formatting, moving with the keyboard, undo and redo; the restriction set; the problem list
// of a trial run; the editing operations of its model.
#include "DesignModel.h"
#include "FileDialog.h"
#include "MessageBox.h"
#include "DialogAnswers.h"
#include "Report.h"
#include "ReportDesigner.h"
#include "ReportPreview.h"
#include "ReportTestSupport.h"
#include "TemplateXml.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDropEvent>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QMenu>

#include <gtest/gtest.h>

using namespace vyn::report;
using namespace reporttest;

namespace {

// Drives a ReportDesigner with synthetic mouse, key and drop events and named commands, then
// checks the DesignModel behind it. Each test builds its own Fixture, a report with one page, a
// title band, a data band and a single row of data, so tests share no design. The designer edits
// its own copy of the design; the report sees a change only after applyToReport(). Dialogs that
// would block are answered by steps queued beforehand or by replaced dialog functions, which must
// be put back.
struct Fixture
{
    // Declared before the report, so it is destroyed after it: the report owns data built on this
    // model's address.
    QStandardItemModel rows;
    Report report;

    Fixture()
    {
        rows.setHorizontalHeaderLabels({"ID", "NAZWA", "CENA"});
        // The price is stored as a double, not as text like the other two cells, so a number
        // format has a number to work on.
        auto *cena = new QStandardItem;
        cena->setData(1234.5, Qt::DisplayRole);
        rows.appendRow({new QStandardItem("7"), new QStandardItem("Pompa"), cena});
        auto data = std::make_unique<ItemModelReportData>(&rows);
        // The minus hides a field: ID has an alias but must not appear in the data tree or the
        // field lists.
        data->setFieldAliases("-ID=ID\nNAZWA=nazwa\nCENA=cena");
        report.addData("pozycje", std::move(data));
        Design &d = report.design();
        d.dataSets = {"pozycje"};
        d.variables = {{"Firma", "NazwaFirmy"}};
        Page page = DesignDefaults::page();
        // The title band covers y 0 to 40 and the data band 50 to 74. The mouse points of the
        // tests rely on this: y 45 is free space between them, y 74 is the lower edge of the data
        // band.
        page.bands << band("TitleBand", BandKind::ReportTitle, 0, 40);
        page.bands << band("PozycjeBand", BandKind::MasterData, 50, 24, "pozycje");
        page.bands[0].memos << text("Tytul", 0, 0, 300, 20, "Zestawienie");
        d.pages << page;
    }
};

// Looks at direct children only, by the text of column 0. Null means not found, which the tests
// use to check absence as well as presence.
QTreeWidgetItem *child(QTreeWidgetItem *parent, const QString &text)
{
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->child(i)->text(0) == text)
            return parent->child(i);
    return nullptr;
}

// Drops the tree item's drag data on the canvas at the point.
void dropOnCanvas(ReportDesigner &designer, QTreeWidgetItem *item, const QPoint &at)
{
    QTreeWidget *tree = designer.dataTree();
    // The tree's own model makes the data, so the canvas receives what a real drag would carry.
    // The caller owns it, and it has to outlive both events, which hold only a plain pointer.
    std::unique_ptr<QMimeData> mime(tree->model()->mimeData({tree->indexFromItem(item)}));
    // A failure here returns from this helper only; the calling test goes on.
    ASSERT_TRUE(mime);
    // A drop is preceded by an enter event in Qt, where the target accepts or refuses the data, so
    // both are sent. sendEvent() returns after the event is handled, so events on the stack are
    // enough.
    QDragEnterEvent enter(at, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(designer.canvas(), &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(designer.canvas(), &drop);
}

// Finds a widget at any depth by object name and type, and gives null when there is none. Asking
// for QWidget matches whatever the concrete class is.
template <typename T>
T *child(QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

QString pdfText(const QString &pdf)
{
    // Needs pdftotext on the search path; "-" sends the text to standard output. If the program
    // can't start, the result is empty and the caller's search for a text fails.
    QProcess process;
    process.start("pdftotext", {pdf, "-"});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

}   // namespace

TEST(ReportDesigner, UserBuildsAFieldTextWithUndoAndRedo)
{
    Fixture f;
    ReportDesigner designer(f.report);
    designer.show();
    DesignModel &model = designer.model();
    // One snapshot for each expected undo step, beginning with the untouched design. Undo and redo
    // are later compared with this list, so every edit below must be followed by its snapshot.
    QList<Design> steps{model.design()};

    // The tree offers the visible aliases and the declared variables, not the hidden field.
    QTreeWidget *tree = designer.dataTree();
    QTreeWidgetItem *pozycje = tree->topLevelItem(0);
    ASSERT_EQ(pozycje->text(0), "pozycje");
    EXPECT_EQ(pozycje->childCount(), 2);
    EXPECT_FALSE(child(pozycje, "ID"));
    QTreeWidgetItem *variables = tree->topLevelItem(1);
    ASSERT_TRUE(variables && child(variables, "Firma") && child(child(variables, "Firma"), "NazwaFirmy"));
    // It follows the declared variables, undo included.
    model.setVariables({{"Firma", "NazwaFirmy"}, {"Firma", "NIP"}});
    // Both variables have the category Firma, so they share one branch with two leaves.
    EXPECT_EQ(child(tree->topLevelItem(1), "Firma")->childCount(), 2);
    model.undo();
    EXPECT_EQ(child(tree->topLevelItem(1), "Firma")->childCount(), 1);
    // Fetched again because the tree followed the variable changes, and an item pointer taken
    // before them may no longer be valid.
    pozycje = tree->topLevelItem(0);

    // A text object in the title band.
    QTest::mouseClick(designer.canvas(), Qt::LeftButton, {}, designer.canvasPoint({400, 30}));
    designer.command("actWstawTekst")->trigger();
    ASSERT_TRUE(model.object("Tekst1"));
    // The click is at y 30, but a text 20 high fits into the band of 40 only down to top 20, so 20
    // is expected.
    EXPECT_EQ(QPointF(model.object("Tekst1")->left, model.object("Tekst1")->top), QPointF(400, 20)) << "where clicked";
    EXPECT_EQ(model.object("Tekst1")->height, 20);
    steps << model.design();

    // The price field dropped on the master data band.
    dropOnCanvas(designer, child(pozycje, "cena"), designer.canvasPoint({50, 55}));
    // This pointer is used only until the next edit; later checks ask the model for the object
    // again.
    const Memo *price = model.object("Tekst2");
    ASSERT_TRUE(price);
    EXPECT_EQ(price->text, "[pozycje.\"cena\"]");
    EXPECT_EQ(model.find("Tekst2").band, 1);
    // Dropped at x 50, which is 12.5 grid steps; 13 steps make 52.
    EXPECT_EQ(price->left, 52);   // on the grid of 4
    steps << model.design();

    // A number format through the property editor.
    child<QComboBox>(&designer, "cbRodzajFormatu")->setCurrentIndex(1);
    child<QLineEdit>(&designer, "edFormat")->setText("#,##0.00");
    // Boxes already ticked stay ticked, so bold is the only one that changes.
    for (QCheckBox *box : designer.findChildren<QCheckBox *>())
        box->setChecked(box->isChecked() || box->text() == "Pogrubienie");
    QTest::mouseClick(child<QPushButton>(&designer, "btZastosuj"), Qt::LeftButton);
    EXPECT_EQ(model.object("Tekst2")->format, (DisplayFormat{FormatKind::Number, "#,##0.00"}));
    EXPECT_TRUE(model.object("Tekst2")->font.bold);
    // The default size is 9.75, so this fails if applying the editor rounds the font size to a
    // whole number.
    EXPECT_EQ(model.object("Tekst2")->font.size, DesignDefaults::font().size);
    steps << model.design();

    // Moved with the keyboard: a grid step each.
    designer.canvas()->setFocus();
    QTest::keyClick(designer.canvas(), Qt::Key_Right);
    steps << model.design();
    QTest::keyClick(designer.canvas(), Qt::Key_Down);
    steps << model.design();
    // One step of 4 from 52. The move down is covered by its snapshot in the undo and redo loops.
    EXPECT_EQ(model.object("Tekst2")->left, 56);

    // Five edits give six snapshots. The last equals the current design, so the first undo must
    // lead to steps[4] and the fifth to steps[0].
    for (int i = int(steps.size()) - 2; i >= 0; --i) {
        designer.command("actCofnij")->trigger();
        EXPECT_EQ(model.design(), steps[i]) << "undo to step " << i;
    }
    // Nothing may be left to undo, which also shows that the variable change taken back at the
    // start left no step behind.
    EXPECT_FALSE(designer.command("actCofnij")->isEnabled());
    for (int i = 1; i < steps.size(); ++i) {
        designer.command("actPonow")->trigger();
        EXPECT_EQ(model.design(), steps[i]) << "redo to step " << i;
    }

    // Written out, read back identical; the report prints the formatted field.
    const QByteArray xml = writeTemplate(model.design());
    Design read;
    QString error;
    ASSERT_TRUE(readTemplate(xml, read, error)) << error.toStdString();
    EXPECT_EQ(read, model.design());
    EXPECT_EQ(writeTemplate(read), xml);
    // Without this the report would still print its old design, as the edits are only in the
    // designer's model.
    designer.applyToReport();
    QTemporaryDir dir;
    const QString pdf = dir.filePath("projekt.pdf");
    ASSERT_TRUE(f.report.prepare().exportPdf(pdf));
    // The separators may differ with the locale: one optional non-digit after the 1, then a comma
    // or a point. "1 234,50", "1,234.50" and "1234,50" all match.
    EXPECT_TRUE(pdfText(pdf).contains(QRegularExpression("1\\D?234[,.]50"))) << pdfText(pdf).toStdString();
}

TEST(ReportDesigner, PropertyEditorSetsColoursFramesBindingPicturesAndBarcodes)
{
    Fixture f;
    ReportDesigner designer(f.report);
    designer.show();
    DesignModel &model = designer.model();
    auto *editor = child<QWidget>(&designer, "paWlasciwosci");
    // Finds a box by its visible label. The cast on the null gives both returns the same type,
    // which a lambda without a declared return type needs.
    const auto checkBox = [&](const QString &text) {
        for (QCheckBox *box : editor->findChildren<QCheckBox *>())
            if (box->text() == text)
                return box;
        return static_cast<QCheckBox *>(nullptr);
    };
    // Values set in the editor reach the model only when this button is pressed, so several
    // settings can go in with one apply.
    const auto apply = [&] { QTest::mouseClick(child<QPushButton>(&designer, "btZastosuj"), Qt::LeftButton); };

    // A text: colours, frame, vertical alignment, rotation and a field of a dataset.
    model.select("Tytul");
    // Colours are set through the buttons' "color" property, so no colour dialog has to be
    // answered.
    child<QWidget>(editor, "btKolorCzcionki")->setProperty("color", QColor(Qt::red));
    child<QWidget>(editor, "btWypelnienie")->setProperty("color", QColor(Qt::yellow));
    child<QWidget>(editor, "btKolorRamki")->setProperty("color", QColor(Qt::blue));
    child<QDoubleSpinBox>(editor, "edGruboscRamki")->setValue(2);
    checkBox("Lewa")->setChecked(true);
    checkBox("Dolna")->setChecked(true);
    child<QComboBox>(editor, "cbWyrownaniePionowe")->setCurrentIndex(2);
    child<QSpinBox>(editor, "edObrot")->setValue(90);
    child<QComboBox>(editor, "cbZbiorDanych")->setCurrentText("pozycje");
    auto *field = child<QComboBox>(editor, "cbPole");
    // Checked right after the dataset is chosen, since the list must hold that dataset's fields:
    // nazwa is offered, the hidden ID is not.
    EXPECT_EQ(field->findText("nazwa") >= 0 && field->findText("ID") < 0, true) << "visible aliases only";
    field->setCurrentText("nazwa");
    apply();
    // A reference into the model, read before the next edit. Its name hides the text() helper for
    // the rest of this test.
    const Memo &text = *model.object("Tytul");
    EXPECT_EQ(text.font.color, QColor(Qt::red));
    EXPECT_EQ(text.fill, QColor(Qt::yellow));
    EXPECT_EQ(text.frameColor, QColor(Qt::blue));
    EXPECT_EQ(text.frameWidth, 2);
    EXPECT_EQ(text.frame, FrameLeft | FrameBottom);
    EXPECT_EQ(text.alignment, Qt::AlignLeft | Qt::AlignBottom);
    EXPECT_EQ(text.rotation, 90);
    EXPECT_EQ(text.dataSet, "pozycje");
    EXPECT_EQ(text.dataField, "nazwa");
    // Enter in a field applies the editor and keeps the designer open.
    auto *name = child<QLineEdit>(editor, "edNazwa");
    name->setFocus();
    name->setText("Naglowek");
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_TRUE(designer.isVisible());
    ASSERT_TRUE(model.object("Naglowek"));
    // The old name is put back because the checks below look the object up as Tytul.
    name->setText("Tytul");
    apply();

    // The fill clears again through its menu's "Brak".
    auto *fill = child<QToolButton>(editor, "btWypelnienie");
    // The menu entry only changes the editor; the model follows with apply(). No fill is stored as
    // an invalid colour.
    fill->menu()->actions().first()->trigger();
    apply();
    EXPECT_FALSE(model.object("Tytul")->fill.isValid());

    // A picture loaded from a file, without keeping its aspect.
    QTemporaryDir dir;
    const QString png = dir.filePath("logo.png");
    // A real image file is written, as its bytes are compared with the stored picture further
    // down.
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::green);
    ASSERT_TRUE(image.save(png));
    QTest::mouseClick(designer.canvas(), Qt::LeftButton, {}, designer.canvasPoint({10, 10}));
    designer.command("actWstawObraz")->trigger();
    ASSERT_TRUE(model.object("Obraz1"));
    // With a picture selected, the fields for an expression and for the barcode type must be
    // disabled.
    EXPECT_FALSE(child<QWidget>(editor, "edWyrazenie")->isEnabled());
    EXPECT_FALSE(child<QWidget>(editor, "cbRodzajKodu")->isEnabled());
    // The file is picked through the program's file dialog function: no real dialog opens.
    std::vector<vyn::rtl::FileDialogRequest> asked;
    // The replacement applies to the whole program and its lambda refers to locals of this test,
    // so the previous function is kept to be put back.
    const vyn::rtl::FileDialogFunction previous =
        vyn::rtl::setFileDialogFunction([&](const vyn::rtl::FileDialogRequest &request) {
            asked.push_back(request);
            return png;
        });
    QTest::mouseClick(child<QPushButton>(editor, "btWczytajObraz"), Qt::LeftButton);
    // Put back before the next ASSERT, which could leave the test early with the lambda still
    // installed.
    vyn::rtl::setFileDialogFunction(previous);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].mode, vyn::rtl::FileDialogRequest::Mode::Open);
    EXPECT_TRUE(asked[0].filter.contains(QStringLiteral("*.png")));
    checkBox("Zachowaj proporcje")->setChecked(false);
    apply();
    QFile file(png);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Equal to the file byte for byte, so the picture is kept as loaded and not encoded anew.
    EXPECT_EQ(model.object("Obraz1")->picture, file.readAll());
    EXPECT_FALSE(model.object("Obraz1")->keepAspect);

    // A barcode without its text line.
    designer.command("actWstawKod")->trigger();
    // The inserted barcode is already the object being edited, so nothing has to be selected
    // first.
    child<QComboBox>(editor, "cbRodzajKodu")->setCurrentText("QR");
    child<QCheckBox>(editor, "chTekstKodu")->setChecked(false);
    apply();
    EXPECT_EQ(model.object("Kod1")->barcodeType, "QR");
    EXPECT_FALSE(model.object("Kod1")->barcodeText);

    // All of it survives the template file.
    Design read;
    QString error;
    // The template must keep what the steps above set, including the picture's bytes, the missing
    // fill and the barcode options.
    ASSERT_TRUE(readTemplate(writeTemplate(model.design()), read, error)) << error.toStdString();
    EXPECT_EQ(read, model.design());
}

TEST(ReportDesigner, SeveralObjectsSelectedMoveAlignAndGoTogether)
{
    Fixture f;
    // Added before the designer is created, because the designer starts from the report's design
    // at that moment.
    Band &rows = f.report.design().pages[0].bands[1];
    // Tops count from the band at 50, so on the page A covers x 12 to 72 and y 54 to 70, and B
    // covers x 120 to 160 and y 58 to 66. The clicks at y 60 hit both.
    rows.memos << text("A", 12, 4, 60, 16, "a") << text("B", 120, 8, 40, 8, "b");
    ReportDesigner designer(f.report);
    designer.show();
    DesignModel &model = designer.model();
    QWidget *canvas = designer.canvas();
    // Converts page coordinates to canvas pixels at each call, so the same numbers stay right
    // after the scale changes.
    const auto at = [&](double x, double y) { return designer.canvasPoint({x, y}); };
    const Design start = model.design();

    // Ctrl+click adds to the selection; the first one gives the measure.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, at(20, 60));
    // Aligning needs a second object, so with one selected the command is disabled.
    EXPECT_FALSE(designer.command("actWyrownajDoGory")->isEnabled());
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::ControlModifier, at(130, 60));
    EXPECT_EQ(model.selection(), QStringList({"A", "B"}));
    designer.command("actWyrownajDoGory")->trigger();
    designer.command("actTaSamaSzerokosc")->trigger();
    // B had top 8 and width 40; it takes 4 and 60 from A, which was selected first.
    EXPECT_EQ(model.object("B")->top, 4);
    EXPECT_EQ(model.object("B")->width, 60);

    // The arrows move the whole selection, a mouse drag too.
    QTest::keyClick(canvas, Qt::Key_Right);
    EXPECT_EQ(model.object("A")->left, 16);
    EXPECT_EQ(model.object("B")->left, 124);
    // B is already part of the selection, so pressing on it must keep A selected. The drag of 20
    // takes A from 16 to 36 and B from 124 to 144.
    QTest::mousePress(canvas, Qt::LeftButton, {}, at(130, 60));
    QTest::mouseMove(canvas, at(150, 60));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, at(150, 60));
    EXPECT_EQ(model.object("A")->left, 36);
    EXPECT_EQ(model.object("B")->left, 144);

    // A frame dragged over free space selects what it touches.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, at(400, 45));
    EXPECT_TRUE(model.selection().isEmpty());
    // Dragged from right to left, so the frame must work with its corners in either order. It
    // spans y 45 to 70 and leaves out Tytul, which ends at 20.
    QTest::mousePress(canvas, Qt::LeftButton, {}, at(400, 45));
    QTest::mouseMove(canvas, at(20, 70));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, at(20, 70));
    EXPECT_EQ(model.selection(), QStringList({"A", "B"}));

    // Copied and pasted together, deleted together, and all of it undone.
    designer.command("actKopiuj")->trigger();
    designer.command("actWklej")->trigger();
    // The pasted copies become the selection, so the Delete key below removes them and leaves A
    // and B.
    EXPECT_EQ(model.selection(), QStringList({"Tekst1", "Tekst2"}));
    EXPECT_EQ(model.object("Tekst2")->left, model.object("B")->left + 4);
    EXPECT_EQ(model.find("Tekst2").band, 1);
    QTest::keyClick(canvas, Qt::Key_Delete);
    EXPECT_FALSE(model.object("Tekst1") || model.object("Tekst2"));
    EXPECT_TRUE(model.object("A"));
    // Undone to the very beginning without counting steps; the design must then equal the one at
    // the start.
    while (model.canUndo())
        model.undo();
    EXPECT_EQ(model.design(), start);

    // The property editor's changes go to all selected objects of the kind, not their own fields.
    model.setSelection({"A", "B"});
    const Design beforeStyle = model.design();
    auto *editor = child<QWidget>(&designer, "paWlasciwosci");
    for (QCheckBox *box : editor->findChildren<QCheckBox *>())
        if (box->text() == "Pogrubienie" || box->text() == "Dolna")
            box->setChecked(true);
    QTest::mouseClick(child<QPushButton>(editor, "btZastosuj"), Qt::LeftButton);
    for (const char *name : {"A", "B"}) {
        EXPECT_TRUE(model.object(name)->font.bold) << name;
        EXPECT_EQ(model.object(name)->frame, FrameBottom) << name;
    }
    // B keeps its own text and its left of 120, where A has "a" and 12.
    EXPECT_EQ(model.object("B")->text, "b");
    EXPECT_EQ(model.object("B")->left, 120);
    EXPECT_EQ(model.selection(), QStringList({"A", "B"}));
    // A single undo restores both objects, so applying to several objects is one step.
    model.undo();
    EXPECT_EQ(model.design(), beforeStyle);

    // Ctrl+A selects the page's objects; moved down onto the next band, an object goes into it.
    QTest::keyClick(canvas, Qt::Key_A, Qt::ControlModifier);
    // The order follows the bands on the page, not earlier clicks.
    EXPECT_EQ(model.selection(), QStringList({"Tytul", "A", "B"}));
    model.select("Tytul");
    QTest::mousePress(canvas, Qt::LeftButton, {}, at(10, 10));
    QTest::mouseMove(canvas, at(10, 62));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, at(10, 62));
    EXPECT_EQ(model.find("Tytul").band, 1);
    // The drag moves Tytul by 52, from page y 0 to 52. That is 2 below the top of the band at 50,
    // half a grid step, and 4 is expected.
    EXPECT_EQ(model.object("Tytul")->top, 4);
    // Puts Tytul back in its band, so the next steps start from the former layout.
    model.undo();

    // The bottom edge of a band drags its height.
    QTest::mousePress(canvas, Qt::LeftButton, {}, at(400, 74));
    QTest::mouseMove(canvas, at(400, 90));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, at(400, 90));
    EXPECT_EQ(model.design().band("PozycjeBand")->height, 40);
    model.undo();

    // At 200 % the objects are hit where they show.
    const int width = canvas->width();
    child<QComboBox>(&designer, "cbSkala")->setCurrentText("200%");
    // Only a growth of more than half is asked for, so the canvas need not be exactly twice as
    // wide.
    EXPECT_GT(canvas->width(), width * 3 / 2);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, at(130, 60));
    EXPECT_EQ(model.selection(), QStringList({"B"}));

    // A double click on a band's free space opens its properties.
    DialogAnswers driver;
    QString title;
    // Queued before the double click, because the dialog holds up the test until something closes
    // it. The title is kept in a local and checked afterwards.
    driver.then([&](QWidget *window) {
        title = window->windowTitle();
        static_cast<QDialog *>(window)->reject();
    });
    QTest::mouseDClick(canvas, Qt::LeftButton, {}, at(400, 60));
    EXPECT_EQ(title, "Właściwości pasma");
}

TEST(ReportDesigner, ExpressionEditorInsertsAtTheCursorAndListsBadInserts)
{
    Fixture f;
    ReportDesigner designer(f.report);
    designer.show();
    const QString wanted = "Cena: [pozycje.\"cena\"] [Page# + 1]";
    DialogAnswers driver;
    driver.then([&](QWidget *window) {
        auto *edit = child<QPlainTextEdit>(window, "edTekstWyrazenia");
        auto *tree = child<QTreeWidget>(window, "tvWstawki");
        ASSERT_TRUE(edit && tree);
        EXPECT_EQ(edit->toPlainText(), "Zestawienie");
        // Activates an entry as a user would from the keyboard: it is made current, then Return is
        // pressed.
        const auto activate = [&](QTreeWidgetItem *item) {
            ASSERT_TRUE(item);
            tree->setCurrentItem(item);
            QTest::keyClick(tree, Qt::Key_Return);
        };
        const auto cursorAt = [&](int position) {
            QTextCursor cursor = edit->textCursor();
            cursor.setPosition(position);
            edit->setTextCursor(cursor);
        };
        // Outside an insert the entry comes with its brackets, inside one without.
        edit->setPlainText("Cena:  [ + 1]");
        // Position 6 lies between the two spaces after the colon, outside the brackets, so the
        // field must arrive with its own.
        cursorAt(6);
        activate(child(tree->topLevelItem(0), "cena"));
        // The inserted field begins with a bracket at 6; searching from 8 skips it and finds the
        // one of "[ + 1]". One further is inside that insert, so Page# must come bare.
        cursorAt(int(edit->toPlainText().indexOf('[', 8)) + 1);
        QTreeWidgetItem *system = tree->findItems("Wartości systemowe", Qt::MatchExactly).value(0);
        ASSERT_TRUE(system);
        activate(child(system, "Page#"));
        EXPECT_EQ(edit->toPlainText(), wanted);
        // "Sprawdź" lists the problems of a trial run with the text.
        auto *problems = child<QListWidget>(window, "lbBledy");
        QTest::mouseClick(child<QPushButton>(window, "btSprawdz"), Qt::LeftButton);
        // The count for the valid text is the base, so the test does not depend on that list being
        // empty. The unfinished "[1 +]" must add exactly one entry.
        const int good = problems->count();
        edit->setPlainText(wanted + " [1 +]");
        QTest::mouseClick(child<QPushButton>(window, "btSprawdz"), Qt::LeftButton);
        EXPECT_EQ(problems->count(), good + 1);
        // The valid text is put back before accepting, since accepting stores what the editor
        // holds.
        edit->setPlainText(wanted);
        static_cast<QDialog *>(window)->accept();
    });
    // A double click on a text opens it.
    QTest::mouseDClick(designer.canvas(), Qt::LeftButton, {}, designer.canvasPoint({10, 10}));
    // The checks in the step run only if the dialog opened, so the queue must be used up by now.
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(driver.unanswered(), 0);
    EXPECT_EQ(designer.model().object("Tytul")->text, wanted);
}

// A cross-table band added by code gets its kind's name and stacks after the data, before the summary.
TEST(ReportDesigner, ACrossTableBandStacksBeforeTheSummary)
{
    Fixture f;
    ReportDesigner designer(f.report);
    DesignModel &model = designer.model();
    // The summary is added first, so the order checked below can't come from the order of adding.
    ASSERT_TRUE(model.addBand(0, BandKind::Summary));
    ASSERT_TRUE(model.addBand(0, BandKind::CrossTable));
    const Band *cross = model.design().band("CrossTableBand1");
    ASSERT_TRUE(cross);
    // Compares positions on the page, not places in the list. Equal tops would fail too, as both
    // comparisons are strict.
    for (const Band &b : model.design().pages[0].bands) {
        if (b.kind == BandKind::Summary) {
            EXPECT_LT(cross->top, b.top);
        }
        if (b.kind == BandKind::MasterData || b.kind == BandKind::DetailData) {
            EXPECT_GT(cross->top, b.top) << b.name.toStdString();
        }
    }
}

TEST(ReportDesigner, BandAndPageDialogsEditWhatTheirKindHas)
{
    Fixture f;
    ReportDesigner designer(f.report);
    designer.show();
    DesignModel &model = designer.model();
    ASSERT_TRUE(model.addBand(0, BandKind::GroupHeader));
    const auto flag = [](QWidget *window, const QString &text) {
        for (QCheckBox *box : window->findChildren<QCheckBox *>())
            if (box->text() == text)
                return box;
        return static_cast<QCheckBox *>(nullptr);
    };
    // Selects a band with the mouse, opens its dialog through the command and runs the given step
    // in it. The driver is new for each call, so its counts concern this dialog alone.
    const auto openBand = [&](const QString &name, const DialogAnswers::Step &step) {
        const Band *band = model.design().band(name);
        ASSERT_TRUE(band);
        // x 500 is to the right of the objects, the widest of which ends at 300, so the click
        // selects the band itself.
        QTest::mouseClick(designer.canvas(), Qt::LeftButton, {}, designer.canvasPoint({500, band->top + 2}));
        DialogAnswers driver;
        driver.then(step);
        designer.command("actWlasciwosciPasma")->trigger();
        EXPECT_EQ(driver.pending(), 0);
        EXPECT_EQ(driver.unanswered(), 0);
    };

    // A group header: its condition, the band it heads, drill-down; no data or level.
    openBand("GroupHeaderBand1", [&](QWidget *window) {
        // Null means the dialog does not have the field at all, rather than showing it disabled.
        EXPECT_FALSE(child<QWidget>(window, "edPoziom"));
        EXPECT_FALSE(flag(window, "Drukuj bez szczegółów"));
        child<QLineEdit>(window, "edWarunek")->setText("[pozycje.\"nazwa\"]");
        child<QComboBox>(window, "cbNaglowekPasma")->setCurrentText("PozycjeBand");
        flag(window, "Rozwijanie")->setChecked(true);
        flag(window, "Powtarzaj na każdej stronie")->setChecked(false);
        static_cast<QDialog *>(window)->accept();
    });
    // A reference into the model, read only before the next dialog changes the design again.
    const Band &group = *model.design().band("GroupHeaderBand1");
    EXPECT_EQ(group.condition, "[pozycje.\"nazwa\"]");
    EXPECT_EQ(group.headerOf, "PozycjeBand");
    EXPECT_TRUE(group.drillDown);
    EXPECT_FALSE(group.reprintOnNewPage);

    // A data band: its level and whether it prints without details; no condition.
    openBand("PozycjeBand", [&](QWidget *window) {
        EXPECT_FALSE(child<QWidget>(window, "edWarunek"));
        // The dataset the band already has must be shown when the dialog opens.
        EXPECT_EQ(child<QComboBox>(window, "cbDane")->currentText(), "pozycje");
        child<QSpinBox>(window, "edPoziom")->setValue(1);
        flag(window, "Drukuj bez szczegółów")->setChecked(false);
        static_cast<QDialog *>(window)->accept();
    });
    EXPECT_EQ(model.design().band("PozycjeBand")->level, 1);
    EXPECT_FALSE(model.design().band("PozycjeBand")->printIfDetailEmpty);

    // Custom paper and the width kept free of the printable row.
    DialogAnswers driver;
    driver.then([&](QWidget *window) {
        child<QComboBox>(window, "cbPapier")->setCurrentText("Własny");
        child<QDoubleSpinBox>(window, "edSzerokoscPapieru")->setValue(100);
        child<QDoubleSpinBox>(window, "edWysokoscPapieru")->setValue(150);
        child<QDoubleSpinBox>(window, "edMarginesDodatkowy")->setValue(12);
        // The page name field is recognised by its present value, the name of the first page.
        for (QLineEdit *edit : window->findChildren<QLineEdit *>())
            if (edit->text() == "Strona1")
                edit->setText("Faktura");
        static_cast<QDialog *>(window)->accept();
    });
    designer.command("actOpcjeStrony")->trigger();
    const Page &page = model.design().pages[0];
    EXPECT_EQ(page.pageSize.id(), QPageSize::Custom);
    // Compared in millimetres, the unit in which the sizes were typed.
    EXPECT_EQ(page.pageSize.size(QPageSize::Millimeter), QSizeF(100, 150));
    EXPECT_EQ(page.exMargin, 12);
    EXPECT_EQ(page.name, "Faktura");
    Design read;
    QString error;
    ASSERT_TRUE(readTemplate(writeTemplate(model.design()), read, error)) << error.toStdString();
    EXPECT_EQ(read, model.design());
}

TEST(ReportDesigner, RestrictionSetDisablesItsCommands)
{
    struct Case
    {
        const char *command;
        bool restricted;   // disabled for a user without the designer right
    };
    // Commands marked false must stay enabled for a restricted user: inserting objects, adding a
    // band, page options, undo and checking.
    static const Case cases[] = {
        {"actUsunStrone", true},   {"actNowaStrona", true},  {"actNowyRaport", true}, {"actOtworz", true},
        {"actZapisz", true},       {"actPodglad", true},     {"actZmienne", true},    {"actOpcjeRaportu", true},
        {"actDaneRaportu", true},  {"actWstawTekst", false}, {"actWstawKod", false},  {"actDodajPasmo", false},
        {"actOpcjeStrony", false}, {"actCofnij", false},     {"actSprawdz", false},
    };
    // Position 3 stays unset. The set is tested as a whole by its effect on the commands, not
    // position by position.
    DesignerRestrictions restricted;
    for (const int position : {1, 2, 4, 5, 6, 7, 8, 9, 10, 11})
        restricted.set(position);
    Fixture f;
    // The second pass uses an empty set and expects all the listed commands enabled, so one that
    // is disabled for another reason can't pass as restricted.
    for (const bool limited : {true, false}) {
        ReportDesigner designer(f.report);
        designer.setRestrictions(limited ? restricted : DesignerRestrictions());
        // Undo is disabled while there are no steps, and the table expects it enabled. The move is
        // made in this designer's model, so the second pass starts from the same report.
        designer.model().moveObject("Tytul", 4, 0);   // something to undo
        for (const Case &c : cases) {
            QAction *action = designer.command(c.command);
            ASSERT_TRUE(action) << c.command;
            // Disabled only when both hold: this pass is limited and the command is restricted.
            EXPECT_EQ(action->isEnabled(), !(limited && c.restricted)) << c.command << " limited " << limited;
        }
    }
}

TEST(ReportDesigner, BadExpressionGoesToProblemsAndTheRestPrints)
{
    Fixture f;
    ReportDesigner designer(f.report);
    designer.show();
    designer.model().select("Tytul");
    child<QPlainTextEdit>(&designer, "edWyrazenie")->setPlainText("Suma [1 +]");
    QTest::mouseClick(child<QPushButton>(&designer, "btZastosuj"), Qt::LeftButton);
    // Gives the data band a valid field, so the preview has something to print beside the broken
    // title.
    dropOnCanvas(designer, child(designer.dataTree()->topLevelItem(0), "nazwa"), designer.canvasPoint({10, 55}));
    designer.command("actPodglad")->trigger();
    // The number of problems is left open; what matters is that the bad expression is reported and
    // the page still comes out.
    EXPECT_GE(designer.problemList()->count(), 1);
    ASSERT_EQ(designer.preview()->pageCount(), 1);
    EXPECT_TRUE(designer.preview()->report()->texts(0).contains("Pompa"));
    // The form's report keeps its own design until the designer is closed with OK.
    EXPECT_EQ(f.report.design().band("TitleBand")->memos.first().text, "Zestawienie");

    // Cancel (Escape, the close box) drops the changes only when the user says so.
    QStringList asked;
    // Captured by reference, so changing it between the two attempts changes the reply without
    // installing another function.
    vyn::rtl::MessageAnswer answer = vyn::rtl::MessageAnswer::No;
    const auto previous = vyn::rtl::setMessageBoxFunction([&](const vyn::rtl::MessageRequest &request) {
        asked << request.text;
        return answer;
    });
    // Answered with No: the designer must stay open with its changes.
    QTest::keyClick(designer.canvas(), Qt::Key_Escape);
    EXPECT_TRUE(designer.isVisible());
    answer = vyn::rtl::MessageAnswer::Yes;
    designer.reject();
    EXPECT_FALSE(designer.isVisible());
    // The same question twice, once for Escape and once for reject(), so both ways of closing ask.
    EXPECT_EQ(asked, QStringList(2, "Porzucić zmiany w szablonie?"));
    EXPECT_EQ(f.report.design().band("TitleBand")->memos.first().text, "Zestawienie");
    // The installed lambda refers to locals of this test, so it must be gone before they are.
    vyn::rtl::setMessageBoxFunction(previous);
}

TEST(DesignModel, EditingOperations)
{
    Fixture f;
    DesignModel model(f.report.design());
    // With the grid at 0 the paste below must still be shifted by 4, so that offset does not come
    // from the grid.
    model.setGrid(0);

    EXPECT_EQ(DesignDefaults::page().orientation, QPageLayout::Portrait);
    EXPECT_EQ(DesignDefaults::page().margins, QMarginsF(10, 10, 10, 10));
    EXPECT_EQ(DesignDefaults::page().pageSize.id(), QPageSize::A4);
    EXPECT_DOUBLE_EQ(DesignDefaults::font().size, 9.75);

    // A name used twice is refused and leaves no step.
    Memo copy = *model.object("Tytul");
    // This name belongs to a band, so names must be unique across bands and objects together.
    copy.name = "TitleBand";
    EXPECT_FALSE(model.setObject("Tytul", copy));
    EXPECT_FALSE(model.canUndo());

    // Copy and paste: a free name, one step lower right.
    model.select("Tytul");
    ASSERT_TRUE(model.copy() && model.paste());
    // The copy gets the first free name of a text object, not one made from Tytul.
    EXPECT_EQ(model.selected(), "Tekst1");
    EXPECT_EQ(model.object("Tekst1")->left, 4);

    // Align and size to the first one.
    ASSERT_TRUE(model.resizeObject("Tekst1", -100, 0));
    ASSERT_TRUE(model.align({"Tytul", "Tekst1"}, DesignModel::Align::Right));
    EXPECT_EQ(model.object("Tekst1")->left + model.object("Tekst1")->width, 300);

    // New bands stack in the order of their kinds; removing a page keeps at least one.
    ASSERT_TRUE(model.addBand(0, BandKind::PageFooter));
    ASSERT_TRUE(model.addBand(0, BandKind::PageHeader));
    const QList<Band> &bands = model.design().pages[0].bands;
    EXPECT_EQ(bands.first().kind, BandKind::PageHeader);
    EXPECT_EQ(bands.last().kind, BandKind::PageFooter);
    EXPECT_LT(bands[1].top, bands[2].top);
    // Bands of one kind swap places (an inner group goes outer); other kinds keep theirs.
    ASSERT_TRUE(model.addBand(0, BandKind::GroupHeader));
    ASSERT_TRUE(model.addBand(0, BandKind::GroupHeader));
    // Read from the model at each call, so the indexes compared below follow the moves.
    const auto names = [&] {
        QStringList list;
        for (const Band &b : model.design().pages[0].bands)
            list << b.name;
        return list;
    };
    const qsizetype inner = names().indexOf("GroupHeaderBand2");
    ASSERT_EQ(names().indexOf("GroupHeaderBand1"), inner - 1);
    // True moves the band up. The two headers trade indexes, and the others keep theirs.
    ASSERT_TRUE(model.moveBand(0, int(inner), true));
    EXPECT_EQ(names().indexOf("GroupHeaderBand2"), inner - 1);
    EXPECT_EQ(names().indexOf("GroupHeaderBand1"), inner);
    EXPECT_FALSE(model.moveBand(0, int(inner) - 1, true)) << "the band above is of another kind";
    // The first band has nothing above it, so the move is refused.
    EXPECT_FALSE(model.moveBand(0, 0, true));

    // The only page can't be removed; with a second one added, removing works again.
    EXPECT_FALSE(model.removePage(0));
    ASSERT_TRUE(model.addPage());
    EXPECT_TRUE(model.removePage(1));
}
