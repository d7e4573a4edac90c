// SPDX-License-Identifier: GPL-3.0-or-later
#include "uxGridsPrintFastReport.h"

#include "uxPrintableGrid.h"

#include "Convert.h"
#include "DataSet.h"
#include "Report.h"

#include <QAbstractItemModel>
#include <QSet>

#include <algorithm>

using namespace vyn::report;

namespace {

// Turns grid settings into a report of master and detail bands and shows it. The overloads that
// take a TxPrintableGrid copy its columns into TxGridSettings, adding the selected keys when
// asked, and end in the PrintGrid that takes settings. That one registers the data sources, splits
// a wide master over pages with columnGroups, and has SetBands lay out each level. SetBands reads
// m_width and the registered data, so both must be set before it runs.
const QString kMasterData = QStringLiteral("frxMasterDBDataset");
// The zero-based detail number is appended, so the second detail reads from frxDetailDBDataset_1.
const QString kDetailData = QStringLiteral("frxDetailDBDataset_");
const QString kRemarks = QStringLiteral("Uwagi");
const QString kFontName = QStringLiteral("Verdana");
constexpr int kCharset = 238;
// The smallest scale of the grid's column widths on paper: below it the cells of 8-point text
// are cut to a few letters, and the columns go onto further pages instead.
constexpr double kSmallestScale = 0.75;

// Wraps the level's data set, or its item model when it has no data set, for the report to read.
std::unique_ptr<ReportData> reportData(const TxGridSettings &settings)
{
    std::unique_ptr<ReportData> data;
    if (settings.xGetDataSet())
        data = std::make_unique<DataSetReportData>(settings.xGetDataSet());
    else
        data = std::make_unique<ItemModelReportData>(settings.xGetModel());
    // The filter needs both a key field and at least one key; otherwise every row of the source
    // prints.
    if (!settings.xGetIdFieldName().isEmpty() && settings.xGetIdSelectedCount() > 0) {
        QSet<QString> keys;
        for (int i = 0; i < settings.xGetIdSelectedCount(); ++i)
            keys.insert(settings.xGetIdSelected(i));
        data->setKeyFilter(settings.xGetIdFieldName(), keys);
    }
    return data;
}

Font font(int size, bool bold, bool italic)
{
    return Font{kFontName, double(size), bold, italic, kCharset};
}

Band band(const QString &name, BandKind kind, double top, const QString &dataName = QString())
{
    Band b;
    b.name = name;
    b.kind = kind;
    b.top = top;
    b.dataName = dataName;
    return b;
}

// Hidden columns stay in the settings with width 0, so indexes still match the grid's while the
// layout skips them. No number format is passed, which leaves numbers to the field's own.
TxGridSettings settingsOf(TxPrintableGrid *grid)
{
    TxGridSettings settings;
    settings.xSetDataSet(grid->dataSet());
    settings.xSetModel(grid->model());
    for (int c = 0; c < grid->columnCount(); ++c)
        settings.xSetColumns(grid->columnCaption(c), grid->columnField(c),
                             grid->columnVisible(c) ? grid->columnWidth(c) : 0);
    return settings;
}

// The same rows with only the given columns.
TxGridSettings withColumns(const TxGridSettings &s, const std::vector<int> &columns)
{
    TxGridSettings part;
    part.xSetDataSet(s.xGetDataSet());
    part.xSetModel(s.xGetModel());
    part.xSetCaption(s.xGetCaption());
    part.xSetFilter(s.xGetFilter());
    part.xSetIdFieldName(s.xGetIdFieldName());
    // The selected keys must travel with the key field name, or this copy would no longer describe
    // the same rows.
    for (int i = 0; i < s.xGetIdSelectedCount(); ++i)
        part.xSetIdSelected(s.xGetIdSelected(i));
    for (const int c : columns)
        part.xSetColumns(s.xGetHeader(c), s.xGetDBField(c), s.xGetWidth(c), s.xGetNumberFormat(c));
    return part;
}

// The master's printed columns in groups of a page each, so that no group is scaled below
// kSmallestScale: one group when all fit; otherwise the first printed column (the key) leads every
// group and the others follow in order. `room` is the row's width, `remarks` the hand-written
// column closing each page.
std::vector<std::vector<int>> columnGroups(const TxGridSettings &s, double room, int remarks)
{
    // Holds indexes into the settings, not positions on paper. With widths 50, 0, 80 it becomes 0
    // and 2.
    std::vector<int> printed;
    double sum = remarks;
    for (int i = 0; i < s.xGetColumnCount(); ++i)
        if (s.xGetWidth(i) > 0) {
            printed.push_back(i);
            sum += s.xGetWidth(i);
        }
    // Dividing by the scale gives the widest row that still fits: a room of 750 holds 1000 units
    // of grid width.
    const double capacity = room / kSmallestScale;   // in the grid's own widths
    if (printed.size() < 2 || sum <= capacity)
        return {printed};
    const int key = printed.front();
    // What is left on each page once the repeated key column and the remarks column have taken
    // their part. It can be negative when those two are very wide; each other column then gets a
    // page of its own.
    const double free = capacity - remarks - s.xGetWidth(key);
    std::vector<std::vector<int>> groups;
    double used = 0;
    for (size_t i = 1; i < printed.size(); ++i) {
        const int width = s.xGetWidth(printed[i]);
        // With a capacity of 1000, no remarks and widths 200, 500, 400, 300, free is 800. The 500
        // opens the first group; 500 + 400 passes 800, so the 400 opens a second, and the 300
        // joins it at 700. The groups are {0, 1} and {0, 2, 3}. A column wider than free still
        // shares a page with the key, and SetBands then scales that page below kSmallestScale.
        if (groups.empty() || (used + width > free && groups.back().size() > 1)) {
            groups.push_back({key});
            used = 0;
        }
        groups.back().push_back(printed[i]);
        used += width;
    }
    return groups;
}

std::vector<TxGridSettings> detailSettings(const QList<TxPrintableGrid *> &grids)
{
    std::vector<TxGridSettings> details;
    // Null entries are dropped, so the details are numbered without gaps.
    for (TxPrintableGrid *grid : grids)
        if (grid)
            details.push_back(settingsOf(grid));
    return details;
}

}   // namespace

TxGridsPrintFastReport::TxGridsPrintFastReport(QObject *owner) : QObject(owner), m_report(std::make_unique<Report>())
{}

TxGridsPrintFastReport::~TxGridsPrintFastReport() = default;

// The details are taken by value, so SetBands works on this call's own copies, while the master
// stays the caller's object and must live until the call returns.
int TxGridsPrintFastReport::PrintGrid(TxGridSettings *master, std::vector<TxGridSettings> details,
                                      const QStringList *options)
{
    if (!master)
        return -1;
    const QStringList lines = options ? *options : QStringList();
    // The same report object serves every print, so the previous pages and data are cleared first.
    // The data is added before any layout because SetBands looks it up by name to find the numeric
    // columns.
    m_report->clear();
    m_report->addData(kMasterData, reportData(*master));
    for (size_t i = 0; i < details.size(); ++i)
        m_report->addData(kDetailData + QString::number(i), reportData(details[i]));

    Page page;
    // value() gives an empty string for a line that is not there, so short option lists need no
    // size check here.
    const QString orientation = lines.value(5).toLower();
    page.orientation =
        orientation == u"pionowy" || orientation == u"portrait" ? QPageLayout::Portrait : QPageLayout::Landscape;
    page.exMargin = ExMargin;
    // Both columnGroups and SetBands measure against this width, so it is set before either is
    // called.
    m_width = int(page.width() - ExMargin);
    bool isNumber = false;
    const int remarksWidth = lines.value(3).trimmed().toInt(&isNumber);
    const int remarks = isNumber && remarksWidth > 0 ? remarksWidth : 0;
    const QString remarksTitle = lines.value(4).isEmpty() ? kRemarks : lines.value(4);

    // Detail levels print under their master row: a master split over pages keeps them on one.
    const std::vector<std::vector<int>> groups =
        details.empty() ? columnGroups(*master, m_width, remarks) : std::vector<std::vector<int>>{};
    // With details the groups are empty, and one page is still made.
    const size_t pageCount = std::max<size_t>(groups.size(), 1);
    for (size_t p = 0; p < pageCount; ++p) {
        // Filled only when the master is split; otherwise SetBands gets the master itself.
        TxGridSettings part = groups.size() > 1 ? withColumns(*master, groups[p]) : TxGridSettings();
        Page sheet = page;
        sheet.name = p == 0 ? QStringLiteral("Report_page") : QStringLiteral("Report_page") + QString::number(p + 1);
        // The first page keeps the plain names and later ones add their number, as in
        // MasterHeader2, so band and memo names differ between pages.
        const QString suffix = p == 0 ? QString() : QString::number(p + 1);
        if (lines.size() >= 2 && !lines.at(0).isEmpty() && !lines.at(1).isEmpty()) {
            Band title = band(QStringLiteral("Title_band") + suffix, BandKind::ReportTitle, 0);
            title.height = 40;
            Memo memo;
            memo.name = QStringLiteral("Memo_title") + suffix;
            memo.width = 300;
            memo.height = 40;
            memo.text = lines.at(0) + QStringLiteral("     ") + lines.at(1);
            // The title is the caller's text, so brackets in it print as written; the footer's
            // [Page] has to be evaluated and leaves this setting alone.
            memo.expressions = false;
            title.memos << memo;
            sheet.bands << title;
        }

        Band header = band(QStringLiteral("MasterHeader") + suffix, BandKind::Header, 80);
        // Each page's master band reads the same source, so a split master repeats all its rows on
        // every page, each time with other columns.
        Band data = band(QStringLiteral("MasterDataband") + suffix, BandKind::MasterData, 95, kMasterData);
        header.headerOf = data.name;
        SetBands(groups.size() > 1 ? &part : master, &header, &data, 0, remarks, remarksTitle);
        sheet.bands << header << data;

        for (size_t j = 0; j < details.size(); ++j) {
            // Detail names need no page suffix, since a print with details has a single page. Each
            // level sits 100 units below the one before: the second has its header at 225 and its
            // data at 240.
            const QString index = QString::number(j);
            Band detailHeader = band(QStringLiteral("DetailHeader_") + index, BandKind::Header, 125 + 100 * double(j));
            Band detailData = band(QStringLiteral("DetailDataband_") + index, BandKind::DetailData,
                                   140 + 100 * double(j), kDetailData + index);
            detailHeader.headerOf = detailData.name;
            SetBands(&details[j], &detailHeader, &detailData, int(j) + 1, 0, kRemarks);
            sheet.bands << detailHeader << detailData;
        }

        Band footer = band(QStringLiteral("PageFooter") + suffix, BandKind::PageFooter, 0);
        footer.height = 15;
        Memo number;
        number.name = QStringLiteral("Memo_page") + suffix;
        // The margins are in millimetres and are converted to the page's units before being
        // subtracted, so the number is centred between them.
        number.width = sheet.width() - (sheet.margins.left() + sheet.margins.right()) * kUnitsPerMm;
        number.height = 15;
        number.text = QStringLiteral(" [Page] / [TotalPages#] ");
        number.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
        footer.memos << number;
        sheet.bands << footer;

        // Runs once per page, after all its bands are built and before the page joins the report.
        if (OnPage)
            OnPage(sheet);
        m_report->addPage(sheet);
    }
    if (OnShow)
        OnShow(m_report->prepare());
    else
        m_report->showReport();
    // Ends an xDisableControls made by the caller before the print; when there are details the
    // controls are left as they are.
    if (details.empty())
        master->xEnableControls();
    return 1;
}

// Makes two passes over the columns: the first adds up the printed widths to get a scale, the
// second places a title memo and a data memo at the same x and width, so titles stand exactly over
// their cells.
void TxGridsPrintFastReport::SetBands(TxGridSettings *settings, Band *header, Band *data, int level, int remarksWidth,
                                      const QString &remarksTitle)
{
    const bool isMaster = level == 0;
    const int left = isMaster ? 0 : Indent;
    const int right = isMaster ? 0 : RightIndent;
    header->height = RowHeight;
    data->height = RowHeight;

    double sum = 0;
    int printed = 0;
    for (int i = 0; i < settings->xGetColumnCount(); ++i)
        if (settings->xGetWidth(i) > 0) {
            sum += settings->xGetWidth(i);
            ++printed;
        }
    // Counting the remarks column here means no grid column is treated as last, so the row is
    // closed by the remarks cell below.
    if (remarksWidth > 0) {
        sum += remarksWidth;
        ++printed;
    }
    // Widths are stretched or shrunk to fill the row. With m_width 1000, a detail indented by 40
    // with widths 100 and 300 gets 960 / 400 = 2.4. The zero case avoids a division when nothing
    // is printed.
    const double scale = sum > 0 ? (m_width - left) / sum : 0;

    const auto memo = [this](const QString &name, double x, double width, const Font &font, int frame,
                             const QString &text) {
        Memo m;
        m.name = name;
        m.left = x;
        m.width = width;
        m.height = RowHeight;
        m.font = font;
        m.frame = frame;
        m.text = text;
        m.expressions = false;   // captions print as written, brackets included
        return m;
    };
    // The caption fits in the indent to the left of the first column, which only detail levels
    // have.
    if (!isMaster && DetailShowGridTitle)
        header->memos << memo(QStringLiteral("Memo_n_") + header->name + QStringLiteral("_subtitle"), 0, left,
                              font(DetailGridTitleFontSize, false, true), 0, settings->xGetCaption());

    // Can be null when no data is registered under the band's name; the cells then keep the
    // default alignment and format.
    const ReportData *rows = m_report->data(data->dataName);
    const int rotation = isMaster && MasterRotateColumnTitles ? 90 : 0;
    const int headerSize = isMaster ? MasterHeaderFontSize : DetailHeaderFontSize;
    const int dataSize = isMaster ? MasterDataFontSize : DetailDataFontSize;
    double x = left;
    int k = 0;
    for (int i = 0; i < settings->xGetColumnCount(); ++i) {
        if (settings->xGetWidth(i) <= 0)
            continue;
        const bool last = k == printed - 1;
        // The last column takes whatever is left, less the right indent, and so absorbs the
        // rounding. In the example above the first column is 240 wide from x 40, and the last runs
        // from 280 for 1000 - 5 - 280 = 715.
        const double share = last ? m_width - right - x : settings->xGetWidth(i) * scale;
        const double width = int(share);
        // Each cell draws its left edge and only the last draws a right one, so neighbours share a
        // single line.
        const int frame = FrameLeft | FrameTop | FrameBottom | (last ? FrameRight : 0);

        Memo title = memo(QStringLiteral("Memo_n_") + header->name + QString::number(k), x, width,
                          font(headerSize, isMaster, true), frame, settings->xGetHeader(i));
        title.rotation = rotation;
        header->memos << title;

        Memo cell = memo(QStringLiteral("Memo_db_") + data->name + QString::number(k), x, width,
                         font(dataSize, isMaster, false), frame, QString());
        cell.dataField = settings->xGetDBField(i);
        if (rows && rows->isNumeric(cell.dataField)) {
            cell.alignment = Qt::AlignRight | Qt::AlignVCenter;
            if (const QString format = settings->xGetNumberFormat(i); !format.isEmpty())
                cell.format = DisplayFormat{FormatKind::Number, format};
        }
        data->memos << cell;

        // Cut to a whole number like the width, so the next cell starts exactly where this one
        // ends.
        x = int(x + share);
        ++k;
    }

    // An empty column closes the row, for remarks written by hand.
    if (remarksWidth > 0) {
        Memo title = memo(QStringLiteral("Memo_uwagi_") + header->name + QString::number(k + 1), x, m_width - x,
                          font(headerSize, true, false), FrameAll, remarksTitle);
        title.rotation = rotation;
        header->memos << title;
        data->memos << memo(QStringLiteral("Memo_uwagi_db_") + header->name + QString::number(k), x, m_width - x,
                            font(dataSize, false, false), FrameAll, QString());
    }
}

// The settings live on this stack frame, which is enough because the inner call shows the report
// before it returns.
int TxGridsPrintFastReport::PrintGrid(TxPrintableGrid *grid, const QList<TxPrintableGrid *> &detailGrids,
                                      const QStringList *options)
{
    if (!grid)
        return -1;
    TxGridSettings master = settingsOf(grid);
    return PrintGrid(&master, detailSettings(detailGrids), options);
}

int TxGridsPrintFastReport::PrintGrid(TxPrintableGrid *grid, const QList<TxPrintableGrid *> &detailGrids,
                                      const QStringList *options, bool selectedOnly, const QString &keyField)
{
    if (!selectedOnly || !grid)
        return PrintGrid(grid, detailGrids, options);
    // Without a key field the grid's first column serves as the key, even if it is hidden.
    const QString key = keyField.isEmpty() && grid->columnCount() > 0 ? grid->columnField(0) : keyField;
    QStringList keys;
    // The result code is not needed here: if no keys were collected, reportData sets no filter and
    // the whole grid prints.
    ZaznaczonePola(grid, key, &keys);

    TxGridSettings master = settingsOf(grid);
    master.xSetIdFieldName(key);
    for (const QString &k : std::as_const(keys))
        master.xSetIdSelected(k);
    return PrintGrid(&master, detailSettings(detailGrids), options);
}

int TxGridsPrintFastReport::ZaznaczonePola(TxPrintableGrid *grid, const QString &keyField, QStringList *keys)
{
    if (!grid || keyField.isEmpty() || !keys)
        return -2;
    // Cleared after the argument check, so a -2 leaves the caller's list untouched, while 0 and -3
    // leave it empty.
    keys->clear();
    const QList<int> selected = grid->selectedRows();
    // Comes before the key field is looked up, so an empty selection gives 0 even for an unknown
    // field.
    if (selected.isEmpty())
        return 0;
    if (vyn::rtl::DataSet *dataSet = grid->dataSet()) {
        const int column = dataSet->fieldIndex(keyField);
        if (column < 0)
            return -3;
        // Reading a value means moving the data set to that row; a row it cannot move to is left
        // out of the keys.
        for (const int row : selected)
            if (dataSet->moveTo(row))
                *keys << vyn::rtl::VarToStr(dataSet->value(column));
        return 1;
    }
    const QAbstractItemModel *model = grid->model();
    // A grid with neither a data set nor a model ends up here with -1 and gets the same answer as
    // an unknown field.
    const int column = model ? modelFieldColumn(model, keyField) : -1;
    if (column < 0)
        return -3;
    for (const int row : selected)
        *keys << vyn::rtl::VarToStr(model->data(model->index(row, column)));
    return 1;
}
