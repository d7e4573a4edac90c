// SPDX-License-Identifier: GPL-3.0-or-later
// The grid gallery: the views over the test fixture, each saved as a PNG into the folder given
// as the first argument (default: the current folder). Run it under `xvfb-run -a`.
#include "DataSetModel.h"
#include "FbQuery.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "Style.h"
#include "TestDatabase.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace vyn::widgets;

namespace {

// Shows one grid control over a read-only query and drives it from state to state, taking a
// picture after each: plain, zebra style sheet, filter row, column customization menu. The query
// feeds a data source, the source a model and the model the view, so they are declared in that
// order and destroyed in reverse. Later pictures build on the state earlier steps left, which is
// why the style sheet and the filter are taken off again in between. The results gather in one
// flag that becomes the exit code.
bool save(QWidget *w, const QDir &dir, const char *name)
{
    const QString file = dir.filePath(QString::fromLatin1(name));
    const bool ok = w->grab().save(file);
    qInfo("%s %s", ok ? "saved" : "FAILED", qPrintable(file));
    return ok;
}

GridColumnSpec columnSpec(const char *name, const char *field, const char *caption, int width)
{
    GridColumnSpec s;
    s.name = QString::fromLatin1(name);
    s.field = QString::fromLatin1(field);
    s.caption = QString::fromUtf8(caption);
    s.width = width;
    return s;
}

}   // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The argument is decoded with the local 8-bit encoding, as the shell passes it; the folder is
    // created next, since saving a picture does not create missing folders.
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    QDir().mkpath(out.path());

    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction grid(db, vyn::fb::FbTransactionMode::ReadOnly);
    vyn::fb::FbQuery query(grid,
                           QStringLiteral("SELECT ID, KOD, NAZWA, ILOSC, DATA, CZAS, UWAGI FROM T_GRID ORDER BY ID"));
    if (!query.open())
        return 1;
    vyn::rtl::DataSource source(&query);
    DataSetModel model(&source);

    StyleRepository styles;
    for (const char *text : {"STYLE_NAME=cxsZEBRA1:STYLE_COLOR=16579576:STYLE_TEXT_COLOR=0:",
                             "STYLE_NAME=cxsZEBRA2:STYLE_COLOR=15921386:STYLE_TEXT_COLOR=0:",
                             "STYLE_NAME=cxsACTIVE:STYLE_COLOR=15257798:STYLE_TEXT_COLOR=0:",
                             "STYLE_NAME=cxsHeader:STYLE_COLOR=0xC0C0C0:STYLE_TEXT_COLOR=0:"})
        styles.addStyle(StyleRepository::parseDescription(QString::fromLatin1(text)));
    const StyleSheet *zebra =
        styles.addStyleSheet(StyleRepository::parseDescription(QStringLiteral(
                                 "STYLE_SHEET_NAME=cxssDefault:STYLE_CONTENT_EVEN=cxsZEBRA1:"
                                 "STYLE_CONTENT_ODD=cxsZEBRA2:STYLE_SELECTION=cxsACTIVE:STYLE_HEADER=cxsHeader:")),
                             QStringLiteral("TcxGridTableViewStyleSheet"));

    GridControl control;
    control.setTabsVisible(true);
    GridTableView *view = control.addTableLevel(QStringLiteral("lvLista"), QStringLiteral("Lista"));
    control.addTableLevel(QStringLiteral("lvDrugi"), QStringLiteral("Drugi poziom"));
    // The order here sets the column indexes used further down: counted from 0, column 2 is NAZWA,
    // the one the filter row searches.
    const GridColumnSpec specs[] = {
        columnSpec("colId", "ID", "Id", 60),           columnSpec("colKod", "KOD", "Kod", 80),
        columnSpec("colNazwa", "NAZWA", "Nazwa", 160), columnSpec("colIlosc", "ILOSC", "Ilość", 100),
        columnSpec("colData", "DATA", "Data", 100),    columnSpec("colCzas", "CZAS", "Czas", 150),
        columnSpec("colUwagi", "UWAGI", "Uwagi", 160),
    };
    view->setColumns(specs);
    view->setModel(&model);
    control.resize(900, 480);
    control.show();
    if (!QTest::qWaitForWindowExposed(&control))
        return 1;
    bool ok = save(&control, out, "grid_100000.png");

    view->setStyleSheetOf(zebra);
    view->setFocusedRow(4);
    // The &= calls save whatever ok already holds, so one failed picture lowers the exit status
    // without skipping the pictures after it.
    ok &= save(&control, out, "grid_zebra_cxssDefault.png");

    view->setStyleSheetOf(nullptr);
    view->setFilterRowVisible(true);
    view->setFilterRowFocusedColumn(2);
    // The spy listens before the filter text is set, so the reordering that the text starts cannot
    // slip past it.
    QSignalSpy filtered(view, &GridTableView::rowsReordered);
    view->setFilterRowText(2, QStringLiteral("Towar 12?4"));
    filtered.wait(20000);   // every row is fetched first, in idle slices
    ok &= save(&control, out, "grid_filter_row.png");

    view->clearFilter();
    view->setFilterRowVisible(false);
    view->showColumnCustomization();
    QCoreApplication::processEvents();
    // Without a popup both menu pictures are left out and ok keeps its value.
    if (QWidget *menu = view->columnCustomizationPopup()) {
        ok &= save(menu, out, "grid_column_customization_menu.png");
        // The grid with the menu over it, as the screen shows them.
        const QPixmap screen = control.screen()->grabWindow(0);
        // A screen that cannot be grabbed gives a null pixmap, which counts as a failed picture.
        ok &= !screen.isNull() && screen.save(out.filePath(QStringLiteral("grid_column_customization.png")));
        menu->close();
    }
    return ok ? 0 : 1;
}
