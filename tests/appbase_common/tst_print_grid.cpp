// SPDX-License-Identifier: GPL-3.0-or-later
// The action PRINT_GRID: the preview it opens and the commands it offers for grids and pivot grids.
#include "AppBaseTestSupport.h"
#include "dialogs/UnansweredDialogs.h"
#include "Paths.h"
#include "Report.h"
#include "ReportExport.h"
#include "ReportPreview.h"
#include "uvynPrintingSystemTools.h"
#include "uxPrintableGrid.h"
#include "uxPrintableGridView.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "uvynObject.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QSet>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Podglad = TvynPodgladWydruku;

// Builds 60 rows; the last is P60, "Wyrób 60", 180. The owner becomes the model's parent and
// deletes it.
QStandardItemModel *products(QObject *owner)
{
    auto *model = new QStandardItemModel(0, 3, owner);
    model->setHorizontalHeaderLabels({QStringLiteral("Kod"), QStringLiteral("Nazwa"), QStringLiteral("Ilość")});
    for (int i = 1; i <= 60; ++i)
        model->appendRow({new QStandardItem(QStringLiteral("P%1").arg(i)),
                          new QStandardItem(QStringLiteral("Wyrób %1").arg(i)),
                          new QStandardItem(QString::number(i * 3))});
    return model;
}

// A pivot grid's cells: the data column is left out when asked.
class Pivot : public QObject, public TxPrintablePivot
{
public:
    // Hands out a new adapter on each call and notes the flag it was asked with, so a test can
    // tell whether the hiding parameter reached the pivot.
    std::unique_ptr<TxPrintableGrid> printableGrid(bool withDataFields) const override
    {
        lastWithDataFields = withDataFields;
        struct Cells : TxPrintableGrid
        {
            // Not owned: the pivot's model has to outlive the adapter.
            const QAbstractItemModel *m;
            bool data;
            int columnCount() const override { return m->columnCount(); }
            QString columnCaption(int c) const override { return m->headerData(c, Qt::Horizontal).toString(); }
            QString columnField(int c) const override { return columnCaption(c); }
            int columnWidth(int) const override { return 100; }
            // Without data fields only columns 0 and 1 remain visible; column 2, "Ilość", drops
            // out. columnCount() still says 3.
            bool columnVisible(int c) const override { return data || c < 2; }
            const QAbstractItemModel *model() const override { return m; }
            QList<int> selectedRows() const override { return {}; }
        };
        auto cells = std::make_unique<Cells>();
        cells->m = model;
        cells->data = withDataFields;
        return cells;
    }
    QStandardItemModel *model = products(this);
    // Mutable because printableGrid() is const and still has to record the flag.
    mutable bool lastWithDataFields = true;
};

// A copy of what the preview showed, needed because the preview is already closed when print()
// returns. With shown left false, the other members just hold their defaults.
struct Seen
{
    bool shown = false;
    QString title;
    bool maximised = false;
    bool print = false, setup = false, styles = false, margins = false, exports = false;
    QStringList formats;          // the export menu's items
    QStringList commands;         // the toolbar's captions
    bool reportPreview = false;   // the report engine's preview shows the pages
    QStringList firstPage;
    int pages = 0;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

TvynPrintingSystemTools *action()
{
    // The static is initialised on the first call, so the action is created and registered once.
    // Every test then prints through the same object, which lets them check that nothing remains
    // from an earlier print.
    static TvynPrintingSystemTools *registered = [] {
        auto *a = vynNew<TvynPrintingSystemTools>();
        IF->ActReg(QStringLiteral("PRINT_GRID"), a);
        return a;
    }();
    return registered;
}

// The preview PRINT_GRID shows for the component, as seen, then what the step given does in it,
// then closed.
Seen print(QObject *component, std::initializer_list<std::pair<const char *, QVariant>> values,
           const std::function<void(Podglad &)> &step = {})
{
    action();
    TvynParametry p;
    p.Obiekty.Ins(QStringLiteral("COMPONENT"), component);
    for (const auto &[key, value] : values)
        p.InsOvr(QString::fromLatin1(key), value);
    Seen seen;
    // Has to live until the function returns, so that it covers the call that opens the preview.
    const vyn::test::DialogsRunTheirOwnLoop loop;
    // Queued before the action is run, because that call does not return until the preview is
    // closed. The timer fires in the preview's own event loop, reads everything and closes it. The
    // lambda holds references to locals, so it must run before this function ends.
    QTimer::singleShot(0, [&seen, &step] {
        // The action does not hand out its preview, so it is looked for among the top-level
        // windows; hidden ones are passed over.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *preview = qobject_cast<Podglad *>(w);
            if (!preview || !preview->isVisible())
                continue;
            seen.shown = true;
            seen.title = preview->windowTitle();
            seen.maximised = preview->windowState().testFlag(Qt::WindowMaximized);
            // akcja() gives a null pointer for a command that is not offered, so the pointer
            // itself serves as the answer.
            seen.print = preview->akcja(Podglad::Drukuj);
            seen.setup = preview->akcja(Podglad::UstawieniaStrony);
            seen.styles = preview->akcja(Podglad::StyleWydruku);
            seen.margins = preview->akcja(Podglad::Marginesy);
            // The captions are gathered in the order of this list, and commands that are absent
            // are left out.
            for (const Podglad::Polecenie c : {Podglad::Drukuj, Podglad::UstawieniaStrony, Podglad::StyleWydruku,
                                               Podglad::Marginesy, Podglad::Eksport})
                if (const QAction *a = preview->akcja(c))
                    seen.commands << a->text();
            if (QAction *e = preview->akcja(Podglad::Eksport)) {
                seen.exports = true;
                for (const QAction *f : e->menu()->actions())
                    seen.formats << f->text();
            }
            // True when the preview widget found among the children is the one podglad() returns
            // and it has as many pages as the prepared report.
            seen.reportPreview = preview->findChild<vyn::report::ReportPreview *>() == preview->podglad()
                && preview->podglad()->pageCount() == preview->raport().pageCount();
            seen.pages = preview->raport().pageCount();
            seen.firstPage = preview->raport().texts(0);
            seen.orientation = preview->raport().orientation;
            // The step runs after the state has been read and while the preview is still open, so
            // it can trigger commands without changing what was seen.
            if (step)
                step(*preview);
            // Closing the dialog ends its loop and lets the waiting call return.
            preview->reject();
        }
    });
    // The action must return true in every case, also for a component that opens no preview.
    EXPECT_EQ(IF->Exe(QStringLiteral("PRINT_GRID"), &p), QVariant(true));
    // If no preview was opened, no loop ran and the timer is still pending. It is let out here,
    // while seen and step still exist; later it would write through dangling references.
    QCoreApplication::processEvents();
    return seen;
}

TEST(PrintGrid, GridWithoutPrintingEnabledOffersNoPrinting)
{
    QTableView grid;
    grid.setModel(products(&grid));
    // The invalid value stands for leaving the parameter out. Neither "0" nor the word "tak"
    // switches printing on, yet the preview still opens and shows its pages.
    for (const QVariant &flag : {QVariant(), QVariant(QStringLiteral("0")), QVariant(QStringLiteral("tak"))}) {
        const Seen seen = flag.isValid() ? print(&grid, {{"TYT", QStringLiteral("Wyroby")}, {"PRINTING_ENABLED", flag}})
                                         : print(&grid, {{"TYT", QStringLiteral("Wyroby")}});
        ASSERT_TRUE(seen.shown);
        EXPECT_EQ(seen.title, QStringLiteral("Podgląd wydruku"));
        EXPECT_TRUE(seen.maximised);
        EXPECT_FALSE(seen.print);
        EXPECT_FALSE(seen.setup);
        EXPECT_FALSE(seen.styles);
        EXPECT_FALSE(seen.margins);
        EXPECT_FALSE(seen.exports);
        EXPECT_TRUE(seen.reportPreview);
    }
}

TEST(PrintGrid, GridWithPrintingEnabledShowsTitleAndPageNumbers)
{
    QTableView grid;
    grid.setModel(products(&grid));
    // The text "1" and the number 1 must both enable printing.
    for (const QVariant &flag : {QVariant(QStringLiteral("1")), QVariant(1)}) {
        const Seen seen = print(&grid, {{"TYT", QStringLiteral("Wyroby gotowe")}, {"PRINTING_ENABLED", flag}});
        ASSERT_TRUE(seen.shown);
        EXPECT_TRUE(seen.print);
        EXPECT_TRUE(seen.setup);
        // Styles stay off for a plain grid even with printing enabled; the pivot test expects
        // them.
        EXPECT_FALSE(seen.styles);
        EXPECT_TRUE(seen.exports);
        for (const char *format : {"Eksportuj do PDF", "Eksportuj do XLS"})
            EXPECT_TRUE(seen.formats.contains(QString::fromUtf8(format))) << format;
        EXPECT_TRUE(seen.reportPreview);
        EXPECT_EQ(seen.orientation, QPageLayout::Portrait) << "three narrow columns fit the portrait page";
        EXPECT_GE(seen.pages, 1);
        EXPECT_TRUE(seen.firstPage.contains(QStringLiteral("Wyroby gotowe")));
        EXPECT_TRUE(seen.firstPage.contains(QStringLiteral("Wyrób 1")));
        // The list is searched for a whole text, so "P1" or "Wyrób 1" cannot match, and the
        // quantities are multiples of 3. Only the page number can be a bare "1".
        EXPECT_TRUE(seen.firstPage.contains(QStringLiteral("1")));   // the page number
    }
    // The same action object printed with a title just before; without TYT that title must not
    // come back.
    const Seen untitled = print(&grid, {});
    EXPECT_FALSE(untitled.firstPage.contains(QStringLiteral("Wyroby gotowe")));
}

TEST(PrintGrid, AnExportFromThePreviewSaysWhereTheFileWent)
{
    QMainWindow main;   // the program's main window, whose status bar says where the file went
    QTableView grid;
    grid.setModel(products(&grid));
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("wyroby.pdf"));
    QString proposed;
    // Stands in for the file dialog: it keeps the proposed name, puts the temporary path in its
    // place and answers as if accepted. The function set before is returned, so that it can be put
    // back.
    const auto previous =
        vyn::report::setExportDialogFunction([&](vyn::report::ReportExporter &, QString &fileName, QWidget *) {
            proposed = fileName;
            fileName = file;
            return true;
        });
    const Seen seen =
        print(&grid, {{"TYT", QStringLiteral("Wyroby gotowe")}, {"PRINTING_ENABLED", 1}}, [](Podglad &preview) {
            // Runs inside the open preview, and the item is found by its caption in the export
            // menu.
            for (QAction *f : preview.akcja(Podglad::Eksport)->menu()->actions())
                if (f->text() == QStringLiteral("Eksportuj do PDF"))
                    f->trigger();
        });
    // Put back before the first ASSERT, which may leave the test early. The replacement refers to
    // this test's locals and must not stay installed after them.
    vyn::report::setExportDialogFunction(previous);
    ASSERT_TRUE(seen.exports);
    // The proposed name is made of the documents folder, the title given as TYT and the extension
    // of the format.
    EXPECT_EQ(proposed, QDir(vyn::rtl::documentsFolder()).filePath(QStringLiteral("Wyroby gotowe.pdf")));
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(main.statusBar()->currentMessage(), QStringLiteral("Zapisano plik: ") + QDir::toNativeSeparators(file));
}

TEST(PrintGrid, PivotAddsItsCommandsAndGridsStartAgainFromNone)
{
    Pivot pivot;
    QTableView grid;
    grid.setModel(products(&grid));

    // No PRINTING_ENABLED here: a pivot gets all five commands without it.
    const Seen first = print(&pivot, {{"TYT", QStringLiteral("Analiza")}});
    ASSERT_TRUE(first.shown);
    EXPECT_TRUE(first.print && first.setup && first.styles && first.margins && first.exports);
    EXPECT_EQ(first.commands.join(u'|'),
              QStringLiteral("&Drukuj...|&Ustawienia strony...|Style wydruku|&Marginesy|Eksportuj"));
    EXPECT_TRUE(pivot.lastWithDataFields);
    EXPECT_TRUE(first.firstPage.contains(QStringLiteral("Ilość")));

    const Seen hidden = print(&pivot, {{"HIDE_DATAFIELDS", QStringLiteral("1")}});
    EXPECT_FALSE(pivot.lastWithDataFields);
    EXPECT_FALSE(hidden.firstPage.contains(QStringLiteral("Ilość")));

    // Follows the pivot on purpose. The shared action must drop the pivot's commands, so that a
    // grid without printing enabled ends with an empty set.
    const Seen after = print(&grid, {{"HIDE_DATAFIELDS", QStringLiteral("1")}});
    EXPECT_FALSE(after.print || after.setup || after.styles || after.margins);
    EXPECT_TRUE(after.firstPage.contains(QStringLiteral("Ilość")));   // no effect on grids
    EXPECT_EQ(action()->Polecenia(), Podglad::Polecenia());
}

TEST(PrintGrid, AGroupedGridPrintsItsRowsInOnScreenOrder)
{
    QStandardItemModel model(0, 3);
    model.setHorizontalHeaderLabels({QStringLiteral("Grupa"), QStringLiteral("Kod"), QStringLiteral("Ilość")});
    // The rows are out of order in both columns. Grouped by the first and sorted by the second
    // they become A with W1 and W2, then B with W3 and W4, which differs from the model's order.
    const char *rows[][2] = {{"B", "W4"}, {"A", "W2"}, {"B", "W3"}, {"A", "W1"}};
    for (const auto &r : rows)
        model.appendRow({new QStandardItem(QString::fromLatin1(r[0])), new QStandardItem(QString::fromLatin1(r[1])),
                         new QStandardItem(QStringLiteral("7"))});
    vyn::widgets::GridControl control;
    vyn::widgets::GridTableView *view = control.addTableLevel(QStringLiteral("level0"), QStringLiteral("Tabela"));
    view->setModel(&model);
    view->setColumnGroupIndex(0, 0);
    view->setSortKeys({{1, Qt::AscendingOrder}});
    view->expandAll();
    // Two group rows and four data rows, all visible because the groups are expanded.
    ASSERT_EQ(view->rowCount(), 6);

    // The adapter keeps the grouped column among its three, while its model has the rows of the
    // view, group rows included: 6, not the 4 of the source model.
    const TxPrintableGridView adapter(view);
    ASSERT_EQ(adapter.columnCount(), 3);
    EXPECT_EQ(adapter.columnCaption(1), QStringLiteral("Kod"));
    EXPECT_EQ(adapter.model()->rowCount(), 6);

    const Seen seen = print(&control, {{"TYT", QStringLiteral("Grupy")}, {"PRINTING_ENABLED", QStringLiteral("1")}});
    ASSERT_TRUE(seen.shown);
    const QStringList &t = seen.firstPage;
    const auto at = [&t](const char *text) { return t.indexOf(QString::fromUtf8(text)); };
    // Presence is checked first, because a missing text has the index -1 and would pass as coming
    // before the others.
    for (const char *text : {"Grupa", "Kod", "Ilość", "Grupa : A", "W1", "W2", "Grupa : B", "W3", "W4"})
        EXPECT_GE(at(text), 0) << text;
    EXPECT_LT(at("Kod"), at("Grupa : A"));
    EXPECT_LT(at("Grupa : A"), at("W1"));
    EXPECT_LT(at("W1"), at("W2"));
    EXPECT_LT(at("W2"), at("Grupa : B"));
    EXPECT_LT(at("Grupa : B"), at("W3"));
    EXPECT_LT(at("W3"), at("W4"));
}

// The columns the user sees, in their order, their widths scaled to the page; landscape once they
// are wider than portrait; the titles again on every page.
TEST(PrintGrid, AListPrintsItsVisibleColumnsInOrderOverPagesWithTheirTitles)
{
    QStandardItemModel model(0, 12);
    QStringList captions;
    for (int c = 0; c < 12; ++c)
        captions << QStringLiteral("Kolumna %1").arg(c);
    model.setHorizontalHeaderLabels(captions);
    for (int r = 0; r < 150; ++r) {
        QList<QStandardItem *> row;
        // The text tells where a cell belongs: "w0k5" is row 0, column 5 of the model, wherever
        // the column is shown.
        for (int c = 0; c < 12; ++c)
            row << new QStandardItem(QStringLiteral("w%1k%2").arg(r).arg(c));
        model.appendRow(row);
    }
    vyn::widgets::GridControl control;
    vyn::widgets::GridTableView *view = control.addTableLevel(QStringLiteral("level0"), QStringLiteral("Tabela"));
    view->setModel(&model);
    view->setColumnVisible(3, false);   // hidden: not printed
    // The printed order becomes 5, 0, 1, 2, 4 and so on, as column 3 is hidden.
    view->moveColumn(5, 0);             // shown first: printed first
    // Eleven visible columns, one of them 200 wide, make 1200 in all, enough to turn the page to
    // landscape. Column 1 is twice as wide as column 0 so that the proportion can be measured on
    // the page.
    for (int c = 0; c < 12; ++c)
        view->setColumnWidth(c, c == 1 ? 200 : 100);

    Seen wide = print(&control, {{"TYT", QStringLiteral("Szeroka")}, {"PRINTING_ENABLED", QStringLiteral("1")}});
    ASSERT_TRUE(wide.shown);
    EXPECT_EQ(wide.orientation, QPageLayout::Landscape);
    EXPECT_GE(wide.pages, 3);
    const QStringList &t = wide.firstPage;
    EXPECT_FALSE(t.contains(QStringLiteral("Kolumna 3")));
    EXPECT_LT(t.indexOf(QStringLiteral("Kolumna 5")), t.indexOf(QStringLiteral("Kolumna 0")));
    EXPECT_LT(t.indexOf(QStringLiteral("Kolumna 0")), t.indexOf(QStringLiteral("Kolumna 1")));
    // In the text list the titles come before the first cell of the first row, which is in column
    // 5 because that column was moved to the front.
    EXPECT_LT(t.indexOf(QStringLiteral("Kolumna 1")), t.indexOf(QStringLiteral("w0k5")));

    // The last page repeats the titles above its rows; the widths keep their proportions.
    action();
    // The preview is opened a second time without print(), because Seen holds neither the last
    // page nor the positions of the texts.
    TvynParametry p;
    p.Obiekty.Ins(QStringLiteral("COMPONENT"), &control);
    p.InsOvr(QStringLiteral("PRINTING_ENABLED"), QStringLiteral("1"));
    QStringList last;
    double width0 = 0, width1 = 0;
    QSet<double> titleHeights;
    const vyn::test::DialogsRunTheirOwnLoop loop;
    // As in print(), queued before the action runs, since the preview blocks that call until it is
    // closed.
    QTimer::singleShot(0, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *preview = qobject_cast<Podglad *>(w); preview && preview->isVisible()) {
                const vyn::report::PreparedReport &r = preview->raport();
                // Pages count from 0, so the last is pageCount() - 1.
                last = r.texts(r.pageCount() - 1);
                for (const vyn::report::PlacedMemo &m : r.sheets.value(0).memos) {
                    if (m.text == QLatin1String("Kolumna 0"))
                        width0 = m.rect.width();
                    if (m.text == QLatin1String("Kolumna 1"))
                        width1 = m.rect.width();
                    // Gathers the heights of all the titles on the first sheet in a set, where
                    // equal heights fall together; one entry means one common height.
                    if (m.text.startsWith(QLatin1String("Kolumna ")))
                        titleHeights.insert(m.rect.height());
                }
                preview->reject();
            }
    });
    IF->Exe(QStringLiteral("PRINT_GRID"), &p);
    EXPECT_TRUE(last.contains(QStringLiteral("Kolumna 5")));
    // Row 149 is the last of the 150, so the list was printed to its end.
    EXPECT_TRUE(last.contains(QStringLiteral("w149k5")));
    // Stops the test here if the title was not found, before the division below uses the width.
    ASSERT_GT(width0, 0);
    // The grid widths 200 and 100 give 2.0; scaling to the page may shift it by no more than 0.1.
    EXPECT_NEAR(width1 / width0, 2.0, 0.1);
    EXPECT_EQ(titleHeights.size(), 1) << "every title of the row as tall as the tallest";
}

TEST(PrintGrid, OtherComponentsPrintNothing)
{
    QObject other;
    // Enabling printing does not help a component that is no grid or pivot: no preview appears,
    // and print() returns the untouched defaults. A null component ends the same way.
    EXPECT_FALSE(print(&other, {{"PRINTING_ENABLED", QStringLiteral("1")}}).shown);
    EXPECT_FALSE(print(nullptr, {}).shown);
}

}   // namespace
