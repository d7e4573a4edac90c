// SPDX-License-Identifier: GPL-3.0-or-later
// One screen of a 100,000-row grid whose columns show amounts (cxerKwota), production statuses
// with pictures (erPrdStatus) and check marks (cxerBool) through the data module's edit
// repository, painted offscreen. Target: under 16 ms a screen.
#include "EditItem.h"
#include "GridTableView.h"
#include "RepositoryDelegate.h"
#include "uAppRepozytoria.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QPixmap>
#include <QScrollBar>
#include <QTableView>
#include <benchmark/benchmark.h>

#include <memory>
#define TARVO_BENCH_PAINT
#include "BenchCalibration.h"

using namespace vyn::widgets;

namespace {

// Times painting one screen of a grid whose cell values are computed on demand by Rows.
// BM_PaintScreen ties the columns to repository items by name, applies the repository to the view,
// then scrolls to a new place and renders the viewport into a pixmap on each pass. No rows are
// stored, so the model itself adds little to the time.
constexpr int kRows = 100000;

class Rows : public QAbstractTableModel
{
public:
    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : kRows; }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : 4; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // Display and edit roles give the same raw value; other roles stay empty, so pictures and
        // check marks cannot come from the model.
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return QVariant();
        const int r = index.row();
        switch (index.column()) {
        case 0: return r + 1;
        // Amounts start at -5000 and turn positive at row 406 (10.04), so both signs are painted.
        case 1: return r * 12.34 - 5000;
        case 2: return r % 4 + 1;
        default: return r % 3 == 0 ? 1 : 0;
        }
    }
};

GridColumnSpec column(const char *field, const char *item, int width)
{
    GridColumnSpec s;
    s.field = QString::fromLatin1(field);
    s.caption = s.field;
    s.repositoryItem = QString::fromLatin1(item);
    s.width = width;
    return s;
}

void BM_PaintScreen(benchmark::State &state)
{
    Rows rows;
    GridTableView view;
    const GridColumnSpec specs[] = {column("1", "", 60), column("2", "cxerKwota", 120), column("3", "erPrdStatus", 140),
                                    column("4", "cxerBool", 60)};
    view.setColumns(specs);
    view.setModel(&rows);
    applyRepository(view, TAppRepozytoria::cxerMain());
    view.resize(420, 800);
    view.show();
    auto *table = static_cast<QTableView *>(view.tableWidget());
    // The size is read after resize and show, so the pixmap matches the viewport as laid out.
    QPixmap target(table->viewport()->size());
    int row = 0;
    for (auto _ : state) {
        table->verticalScrollBar()->setValue(row);
        // The step shares no factor with 99,950, so the start row does not repeat until each one
        // has been used: 0, 997, up to 99,700, then 747. Subtracting 50 keeps the start away from
        // the very end.
        row = (row + 997) % (kRows - 50);
        table->viewport()->render(&target);
    }
}
BENCHMARK(BM_PaintScreen)->Unit(benchmark::kMillisecond);

}   // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
