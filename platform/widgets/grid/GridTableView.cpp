// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridTableViewPrivate.h"

namespace vyn::widgets {

// Puts together a table view with its filter box, group-by box, filter row, footer and
// fixed-column scroll bar, and offers the whole as one widget. The parts report back through hooks
// and signals wired in the constructor, while the working state lives in the private part. Row
// numbers in the public methods are view rows unless named source rows, and the row model
// translates between the two. Changes of sorting, filter or mode lead to the private part's
// applyRows() or sortChanged(), and beginUpdate() and endUpdate() bracket a series of them. Column
// numbers are logical indexes into the list of specs, whatever order the header shows.
GridTableView::GridTableView(QWidget *parent) : QWidget(parent), d(std::make_unique<Private>())
{
    // Set before anything below can call into the private part.
    d->q = this;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    d->table = new GridTable(this);
    d->table->setObjectName(QStringLiteral("gridTable"));
    layout->setSpacing(0);
    d->filterBox = new FilterBox(this);
    d->filterBox->hide();
    // The layout stacks the parts in the order they are added: filter box, group-by box, table,
    // scroll bar of the fixed columns.
    layout->addWidget(d->filterBox);
    d->groupBox = new GroupByBox(this);
    d->groupBox->hide();
    layout->addWidget(d->groupBox);
    layout->addWidget(d->table);
    d->fixedBar = new QScrollBar(Qt::Horizontal, this);
    d->fixedBar->setObjectName(QStringLiteral("fixedColumnsScrollBar"));
    d->fixedBar->hide();
    layout->addWidget(d->fixedBar);
    d->fixedColumns = std::make_unique<FixedColumns>(d->table, d->fixedBar);
    d->table->fixedLeft = [this] { return d->fixedColumns->left(); };
    d->table->fixedWheel = [this](QWheelEvent *e) { return d->fixedColumns->wheel(e); };
    connect(d->fixedBar, &QScrollBar::valueChanged, this, [this](int value) { d->fixedColumns->relayout(value); });
    d->table->geometriesUpdated = [this] {
        if (d->fixedColumns->active())
            d->fixedColumns->relayout(d->fixedBar->value());
    };
    d->indicator = new IndicatorHeader(d->table);
    d->table->setVerticalHeader(d->indicator);
    d->indicator->setSectionResizeMode(QHeaderView::Fixed);
    d->indicator->setDefaultSectionSize(d->table->fontMetrics().height() + 6);
    d->indicator->setMinimumWidth(14);
    d->delegate = new GridDelegate(d->table);
    d->table->setItemDelegate(d->delegate);
    // Setting a model gives the table a new selection model, so this has to come before the
    // connections to selectionModel() further down.
    d->table->setModel(&d->rowModel);
    d->table->setSelectionBehavior(QAbstractItemView::SelectRows);
    d->table->setSelectionMode(QAbstractItemView::SingleSelection);
    d->table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    d->table->setCornerButtonEnabled(false);
    d->table->setWordWrap(false);
    d->table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    d->table->emptyText = widgetText(QStringLiteral("scxGridNoDataInfoText"), QStringLiteral("Brak danych"));
    QHeaderView *header = d->table->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSectionsMovable(true);
    header->setHighlightSections(false);
    header->setTextElideMode(Qt::ElideRight);
    // Mouse events of a header reach its viewport, not the header itself, so that is where
    // eventFilter() has to listen.
    header->viewport()->installEventFilter(this);
    d->filterRow = new FilterRow(header, d->table);
    d->filterRow->hide();
    d->filterRow->changed = [this](int column, const QString &text) { d->onFilterRowEdited(column, text); };
    d->filterRow->valueChanged = [this](int column, const QVariant &value) { d->onFilterRowValue(column, value); };
    d->table->filterRow = d->filterRow;
    d->corner = new QToolButton(d->table);
    d->corner->setObjectName(QStringLiteral("columnCustomizationButton"));
    d->corner->setAutoRaise(true);
    d->corner->setToolTip(widgetText(QStringLiteral("scxGridColumnsQuickCustomizationHint"),
                                     QStringLiteral("Click here to show/hide/move columns")));
    d->table->corner = d->corner;
    connect(d->corner, &QToolButton::clicked, this, &GridTableView::showColumnCustomization);
    d->footer = new FooterStrip(header, d->table);
    d->footer->hide();
    d->footer->texts = [this](int column) { return d->footerTexts(column); };
    d->table->footer = d->footer;
    // The footer's cells sit under the header's sections, which move with the horizontal scroll.
    connect(d->table->horizontalScrollBar(), &QScrollBar::valueChanged, d->footer, qOverload<>(&QWidget::update));
    d->table->paintSpecialRows = [this](QPainter &p, int top, int bottom) { d->paintSpecialRows(p, top, bottom); };
    d->table->painted = [this] { d->painted(); };
    d->table->viewport()->installEventFilter(this);
    // The list is built anew on each call, so the box needs no notice when a caption or the
    // grouping changes; it has only to repaint.
    d->groupBox->groups = [this] {
        std::vector<std::pair<int, QString>> out;
        for (int c : d->groupColumns())
            out.push_back({c, d->captionOf(c)});
        return out;
    };
    d->groupBox->setGroupIndex = [this](int column, int index) { setColumnGroupIndex(column, index); };
    connect(d->filterBox->active, &QCheckBox::toggled, this, [this](bool on) { setFilterActive(on); });
    connect(d->filterBox->clear, &QToolButton::clicked, this, [this] { clearFilter(); });
    connect(d->filterBox->customize, &QToolButton::clicked, this, [this] { showFilterBuilder(); });
    setGridLines(GridLines::Both);

    connect(header, &QHeaderView::sectionClicked, this, [this](int column) {
        d->onHeaderClicked(column);
        // Forgets the modifiers once the click is handled, so a later click cannot inherit them.
        d->clickModifiers = Qt::NoModifier;
    });
    connect(d->table->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &current) {
        d->fixedColumns->follow(current.column());
        d->onCurrentChanged(current);
    });
    connect(d->table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &s, const QItemSelection &ds) { d->onSelectionChanged(s, ds); });
    connect(d->table, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        // A hook that returns true has handled the double click, and cellDoubleClicked is not
        // emitted.
        if (d->doubleClickHook && d->doubleClickHook(index.row(), index.column()))
            return;
        Q_EMIT cellDoubleClicked(index.row(), index.column());
    });
    connect(&d->rowModel, &GridRowModel::sourceReset, this, [this] {
        // The sort keys and the selection order refer to rows that no longer exist as they were.
        d->sorter.invalidate();
        d->selectionOrder.clear();
        // Specs that no longer match the model's columns one to one cannot be mapped in place, so
        // the columns are built from scratch.
        if (d->specs.empty() || d->rowModel.columns().empty() || d->rowModel.columnCount() != int(d->specs.size()))
            d->rebuildColumns();
        else {
            // Source columns may have moved: map the specs again.
            std::vector<RowModelColumn> columns = d->rowModel.columns();
            for (size_t i = 0; i < d->specs.size(); ++i)
                columns[i].source = d->sourceColumnOf(d->specs[i], int(i));
            // Holds back the row model's signals while columns and rows are replaced. The table's
            // reset() after this branch makes it read everything again in one go.
            QSignalBlocker block(&d->rowModel);
            d->rowModel.setColumns(columns);
            d->applyRows();
        }
        d->table->reset();
        // A reset clears the table's current index, so the focus is taken again from the data set.
        if (d->dataSetModel && d->dataSetModel->focusedRow() >= 0)
            d->onSourceFocus(d->dataSetModel->focusedRow());
    });
    connect(&d->rowModel, &GridRowModel::sourceRowsChanged, this, [this](int first, int last) {
        // This marks the keys as out of date but does not sort again: the rows keep their places
        // until the rows are next applied.
        for (int r = first; r <= last; ++r)
            d->sorter.invalidateRow(r);
        // A row read again (a document approved) changes what the footer sums; in grid mode the
        // owner gives the footer's values.
        if (!d->gridMode && !d->footerItems.empty() && d->updateLock == 0)
            d->computeFooter();
    });
    connect(&d->rowModel, &GridRowModel::mappedRowsArrived, this, [this] { d->applyRows(); });
    // Row heights are fitted as rows come into view, so scrolling has to trigger it as well as
    // resets and insertions.
    connect(d->table->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { d->fitVisibleRows(); });
    connect(&d->rowModel, &QAbstractItemModel::modelReset, this, [this] {
        d->resumeRepaints();             // a new reading: its first rows are shown
        d->fittedRows.clear();           // the header starts its rows afresh
        d->summaryFormatsRead = false;   // its fields may have other scales
        d->fitVisibleRows();
    });
    connect(&d->rowModel, &QAbstractItemModel::rowsInserted, this, [this] { d->fitVisibleRows(); });
}

GridTableView::~GridTableView()
{
    // The table outlives the private part (QObject destroys it later): cut its hook off first.
    d->table->geometriesUpdated = nullptr;
}

bool GridTableView::eventFilter(QObject *watched, QEvent *event)
{
    // The header's own click signal carries no modifiers: keep those of the press.
    QHeaderView *header = d->table->horizontalHeader();
    if (watched == header->viewport()
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Both press and release store their modifiers. The header emits its click while it
        // handles the release, so onHeaderClicked() sees the release's.
        d->clickModifiers = mouse->modifiers();
        if (event->type() == QEvent::MouseButtonPress) {
            d->headerPressColumn = header->logicalIndexAt(mouse->position().toPoint());
        } else {
            // A header released over the group-by box groups by its column.
            const int column = std::exchange(d->headerPressColumn, -1);
            // The header viewport still receives the release after the mouse has left it, so the
            // point has to go through global coordinates to be compared with the box.
            const QPoint inBox = d->groupBox->mapFromGlobal(mouse->globalPosition().toPoint());
            if (column >= 0 && d->groupingAllowed && d->groupBox->isVisible() && d->groupBox->rect().contains(inBox)) {
                setColumnGroupIndex(column, d->groupBox->indexAt(inBox));
                return true;
            }
        }
    }
    // Drag and drop comes first, then the start of a drag, then expanding groups; an event taken
    // by one of them does not reach the next.
    if (watched == d->table->viewport() && d->dragEvent(event))
        return true;
    if (watched == d->table->viewport() && d->autoDrag
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove) && d->mouseForDrag(event))
        return true;
    if (watched == d->table->viewport() && d->rowModel.isGrouped()
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint pos = mouse->position().toPoint();
        const int row = d->table->rowAt(pos.y());
        const GridLayoutRow l = d->rowModel.layoutRow(row);
        // A double click toggles a group anywhere on its row, a single press only on the expand
        // box, which is enlarged by 2 pixels on each side to be easier to hit.
        if (row >= 0 && l.kind == GridRowKind::Group
            && (event->type() == QEvent::MouseButtonDblClick
                || d->expandBox(row, l.level).adjusted(-2, -2, 2, 2).contains(pos))) {
            setRowExpanded(row, !isRowExpanded(row));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void GridTableView::setModel(QAbstractItemModel *model)
{
    // The handlers below belong to the old model. Left connected, it would go on moving the focus
    // of this view.
    for (const QMetaObject::Connection &c : std::as_const(d->sourceConnections))
        disconnect(c);
    d->sourceConnections.clear();
    d->source = model;
    // Null for a model of another class, which then works without focus following and fetching. It
    // is set before setSourceModel(), because the sourceReset handler reads it.
    d->dataSetModel = qobject_cast<DataSetModel *>(model);
    d->sorter.invalidate();
    if (d->dataSetModel) {
        d->sourceConnections << connect(d->dataSetModel, &DataSetModel::focusedRowChanged, this, [this](int row) {
            d->onSourceFocus(row);
        }) << connect(d->dataSetModel, &DataSetModel::fetchAllFinished, this, [this] {
            // Sorting or filtering here may have had to wait for the complete data; now that it
            // has arrived the rows are applied again.
            if (d->needsAllRows())
                d->applyRows();
        });
    }
    d->rowModel.setSourceModel(model);
    d->rebuildColumns();
    // Comes after rebuildColumns(), so that the columns exist when the focus is set.
    if (d->dataSetModel && d->dataSetModel->focusedRow() >= 0)
        d->onSourceFocus(d->dataSetModel->focusedRow());
}

QAbstractItemModel *GridTableView::model() const
{
    return d->source;
}

DataSetModel *GridTableView::dataSetModel() const
{
    return d->dataSetModel;
}

namespace {

// A figure of a known kind shows one way in every list, whatever the list or its item says.
GridColumnSpec asFigure(GridColumnSpec column)
{
    // Figure::Number means the field has no special kind, and the spec then keeps its own format.
    const vyn::rtl::Figure kind = vyn::rtl::figureOfField(column.field);
    if (kind != vyn::rtl::Figure::Number)
        column.displayFormat = vyn::rtl::figureFormat(kind, 6);
    return column;
}

}   // namespace

void GridTableView::setColumns(std::span<const GridColumnSpec> specs)
{
    d->specs.clear();
    std::transform(specs.begin(), specs.end(), std::back_inserter(d->specs), asFigure);
    d->rebuildColumns();
}

void GridTableView::addColumn(const GridColumnSpec &columnSpec)
{
    // Rebuilds the columns on each call; for several columns setColumns() does it once.
    d->specs.push_back(asFigure(columnSpec));
    d->rebuildColumns();
}

int GridTableView::columnCount() const
{
    return int(d->specs.size());
}

// Returns a copy of the spec with the width and visibility the column has now, which the user may
// have changed since it was set. An index out of range gives a default spec.
GridColumnSpec GridTableView::column(int index) const
{
    if (index < 0 || index >= columnCount())
        return {};
    GridColumnSpec s = d->specs[size_t(index)];
    s.width = columnWidth(index);
    s.visible = isColumnVisible(index);
    return s;
}

int GridTableView::columnIndex(const QString &name) const
{
    // Names are tried over the whole list before any field. If column 0 has the field "Kod" and
    // column 1 the name "kod", then "KOD" finds column 1.
    for (size_t i = 0; i < d->specs.size(); ++i) {
        if (d->specs[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    for (size_t i = 0; i < d->specs.size(); ++i) {
        if (d->specs[i].field.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

void GridTableView::setColumnVisible(int index, bool visible)
{
    if (index < 0 || index >= columnCount())
        return;
    d->specs[size_t(index)].visible = visible;
    // Hiding, resizing and moving go through unscrolled(), because the fixed columns hide sections
    // of their own and such changes must not mix with theirs.
    d->fixedColumns->unscrolled([&] { d->table->horizontalHeader()->setSectionHidden(index, !visible); });
    d->filterRow->updateInfoText();
    d->filterRow->place();
}

bool GridTableView::isColumnVisible(int index) const
{
    return index >= 0 && index < columnCount()
        && (!d->table->horizontalHeader()->isSectionHidden(index) || d->fixedColumns->isAway(index));
}

void GridTableView::setColumnFixed(int index, bool fixed)
{
    if (index >= 0 && index < columnCount())
        d->fixedColumns->setFixed(index, fixed);
}

bool GridTableView::isColumnFixed(int index) const
{
    return d->fixedColumns->isFixed(index);
}

QScrollBar *GridTableView::fixedColumnsScrollBar() const
{
    return d->fixedBar;
}

void GridTableView::setColumnCaption(int index, const QString &caption)
{
    if (index < 0 || index >= columnCount())
        return;
    GridColumnSpec &column = d->specs[size_t(index)];
    column.caption = caption;
    d->rowModel.setColumnCaption(index, caption);
    // A column still at its declared width grows to show its caption whole ("Grupa magazynowa", not
    // "rupa magazynow"); a width the user or a restored layout chose stays as it is.
    QHeaderView *header = d->table->horizontalHeader();
    // The section is compared with the declared width to tell whether anyone has resized it. A
    // hidden section reports size 0 and is normally left alone too.
    if (column.checkBox || caption.isEmpty() || header->sectionSize(index) != column.width)
        return;
    const int needed = header->sectionSizeHint(index);
    if (needed > column.width) {
        // Spec and section grow together, so a longer caption set later can widen the column
        // again. With width 60 and a needed 92 both become 92, whereas a section dragged to 75
        // stays at 75.
        column.width = needed;
        header->resizeSection(index, needed);
    }
}

void GridTableView::setColumnCustomizable(int index, bool on)
{
    if (index >= 0 && index < columnCount())
        d->specs[size_t(index)].customizable = on;
}

void GridTableView::setColumnFiltering(int index, bool on)
{
    if (index < 0 || index >= columnCount())
        return;
    d->specs[size_t(index)].filtering = on;
    // The filter row is given the specs again so that it learns of the changed flag.
    d->filterRow->setColumns(d->specs);
}

void GridTableView::setColumnMergeCells(int index, bool on)
{
    if (index < 0 || index >= columnCount())
        return;
    d->specs[size_t(index)].mergeCells = on;
    // The table keeps its own flags per column, and the list may be shorter than the specs.
    if (size_t(index) < d->table->merged.size())
        d->table->merged[size_t(index)] = on;
    d->table->viewport()->update();
}

void GridTableView::setColumnWidth(int index, int width)
{
    d->fixedColumns->unscrolled([&] { d->table->horizontalHeader()->resizeSection(index, width); });
}

int GridTableView::columnWidth(int index) const
{
    // A column put away has no size in the header, so its width comes from the fixed columns.
    return d->fixedColumns->isAway(index) ? d->fixedColumns->awayWidth(index)
                                          : d->table->horizontalHeader()->sectionSize(index);
}

void GridTableView::moveColumn(int from, int to)
{
    QHeaderView *header = d->table->horizontalHeader();
    // `from` is a logical index and `to` a visual position, while moveSection() wants two visual
    // ones. With columns shown as 2, 0, 1, moveColumn(1, 0) moves position 2 to 0 and gives 1, 2,
    // 0.
    d->fixedColumns->unscrolled([&] { header->moveSection(header->visualIndex(from), to); });
    d->filterRow->updateInfoText();
}

int GridTableView::visualIndex(int index) const
{
    return d->table->horizontalHeader()->visualIndex(index);
}

void GridTableView::setGridMode(bool on)
{
    if (d->gridMode == on)
        return;
    d->gridMode = on;
    d->applyRows();
}

bool GridTableView::gridMode() const
{
    return d->gridMode;
}

void GridTableView::setCellSelect(bool on)
{
    // The table's own selection behavior is the single record of this setting; cellSelect() reads
    // it back.
    d->table->setSelectionBehavior(on ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
}

bool GridTableView::cellSelect() const
{
    return d->table->selectionBehavior() == QAbstractItemView::SelectItems;
}

void GridTableView::setMultiSelect(bool on)
{
    d->table->setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

bool GridTableView::multiSelect() const
{
    return d->table->selectionMode() == QAbstractItemView::ExtendedSelection;
}

void GridTableView::setIndicatorVisible(bool on)
{
    d->indicator->setVisible(on);
}

void GridTableView::setGridLines(GridLines lines)
{
    // Vertical lines only: the table draws none, the cells their right edge.
    d->table->setShowGrid(lines == GridLines::Both);
    d->delegate->verticalLines = lines == GridLines::Vertical;
    d->table->viewport()->update();
}

void GridTableView::setEndEllipsis(bool on)
{
    d->delegate->endEllipsis = on;
    // The header's elide mode is also set by setHeaderAutoHeight(), so of the two calls the later
    // one decides it.
    d->table->horizontalHeader()->setTextElideMode(on ? Qt::ElideRight : Qt::ElideNone);
    d->table->viewport()->update();
}

void GridTableView::setCellAutoHeight(bool on)
{
    d->table->setWordWrap(on);
    d->cellAutoHeight = on;
    if (on) {
        d->fitVisibleRows();
        return;
    }
    // Only the rows listed in fittedRows are put back, which spares a pass over the whole view.
    for (int row : std::as_const(d->fittedRows))   // back to the one height
        d->indicator->resizeSection(row, d->indicator->defaultSectionSize());
    d->fittedRows.clear();
}

void GridTableView::setHeaderAutoHeight(bool on)
{
    QHeaderView *header = d->table->horizontalHeader();
    header->setDefaultAlignment(on ? Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap)
                                   : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    // A caption that wraps must not be cut with an ellipsis, so eliding is turned off along with
    // it.
    header->setTextElideMode(on ? Qt::ElideNone : Qt::ElideRight);
    // Asks the layout to read the header's size hint again, as wrapped captions may need another
    // height.
    header->updateGeometry();
}

void GridTableView::setColumnAutoWidth(bool on)
{
    d->columnAutoWidth = on;
    // In Stretch mode the header shares out the width by itself, and neither the user nor
    // setColumnWidth() can size a section. Interactive gives that back.
    d->table->horizontalHeader()->setSectionResizeMode(on ? QHeaderView::Stretch : QHeaderView::Interactive);
}

bool GridTableView::columnAutoWidth() const
{
    return d->columnAutoWidth;
}

void GridTableView::setEmptyText(const QString &text)
{
    d->table->emptyText = text;
    d->table->viewport()->update();
}

void GridTableView::setPercentWildcard(QChar c)
{
    d->percent = c;
}

void GridTableView::setUnderscoreWildcard(QChar c)
{
    d->underscore = c;
}

QChar GridTableView::percentWildcard() const
{
    return d->percent;
}

QChar GridTableView::underscoreWildcard() const
{
    return d->underscore;
}

void GridTableView::setFilterDateFormat(const QString &format)
{
    d->filterDateFormat = format;
}

QString GridTableView::filterDateFormat() const
{
    return d->filterDateFormat;
}

QString GridTableView::filterSqlText() const
{
    const FilterItemList criteria = filter();
    // No criteria give an empty text, not a condition that is true for everything.
    return criteria.isEmpty() ? QString() : filterCriteriaSqlText(criteria, d->filterDateFormat);
}

void GridTableView::setStyleSheetOf(const StyleSheet *sheet)
{
    // The view and its delegate keep the bare pointer without owning the sheet, so it must live as
    // long as it is set here.
    d->sheet = sheet;
    d->delegate->sheet = sheet;
    d->applyHeaderStyle();
    d->table->viewport()->update();
}

const StyleSheet *GridTableView::styleSheetOf() const
{
    return d->sheet;
}

void GridTableView::beginUpdate()
{
    // Calls nest: only the outermost pair switches the table's repainting off and on.
    if (d->updateLock++ == 0)
        d->table->setUpdatesEnabled(false);
}

void GridTableView::endUpdate()
{
    // An endUpdate() without a matching begin is ignored, so the counter never falls below 0.
    // After two begins the first end leaves 1 and returns here.
    if (d->updateLock == 0 || --d->updateLock > 0)
        return;
    d->table->setUpdatesEnabled(true);
    // However many changes asked for the rows to be applied during the lock, it happens once.
    if (d->pendingApply)
        d->applyRows();
}

std::vector<SortKey> GridTableView::sortKeys() const
{
    return d->sortKeys;
}

void GridTableView::setSortKeys(const std::vector<SortKey> &keys)
{
    d->sortKeys.clear();
    for (const SortKey &k : keys) {
        // Keys of columns that do not exist are dropped, so the columns have to be set before the
        // sort keys.
        if (k.column >= 0 && k.column < columnCount())
            d->sortKeys.push_back(k);
    }
    d->sortChanged();
}

void GridTableView::clearSorting()
{
    setSortKeys({});
}

void GridTableView::setServerSortHook(std::function<bool(const std::vector<SortKey> &)> hook)
{
    d->serverSortHook = std::move(hook);
}

bool GridTableView::isSortedOnServer() const
{
    // In grid mode the view's sort keys are taken as carried out by the owner of the data.
    return d->sortedOnServer || (d->gridMode && !d->sortKeys.empty());
}

FilterItemList GridTableView::filter() const
{
    return d->filter;
}

void GridTableView::setFilter(const FilterItemList &criteria)
{
    // The same criteria again change nothing and emit neither signal.
    if (criteria == d->filter)
        return;
    // Emitted while filter() still returns the old criteria, so a handler can compare the two.
    // filterChanged follows once the rows and the filter box show the new ones.
    Q_EMIT filterChanging(criteria);
    d->filter = criteria;
    d->applyRows();
    d->updateFilterBox();
    Q_EMIT filterChanged(d->filter);
}

void GridTableView::clearFilter()
{
    for (QLineEdit *e : d->filterRow->editors) {
        // Blocked signals keep the emptied editors from each applying a filter of their own; the
        // single setFilter() at the end does it for all of them.
        QSignalBlocker block(e);
        e->clear();
    }
    for (EditorWidget *e : d->filterRow->itemEditors) {
        // The list has a null entry for a column without an item editor.
        if (e) {
            QSignalBlocker block(e);
            e->setValue(vyn::rtl::NullVariant());
        }
    }
    setFilter({});
}

QString GridTableView::filterText() const
{
    return filterCriteriaText(d->filter, [this](const QString &column) {
        const int i = columnIndex(column);
        // An unknown column or one without a caption appears under the name the criteria use.
        return i >= 0 && !d->specs[size_t(i)].caption.isEmpty() ? d->specs[size_t(i)].caption : column;
    });
}

void GridTableView::setFilterRowVisible(bool on)
{
    // The editors are made on first need, so they must exist before the row is shown and placed.
    if (on)
        d->filterRow->ensureEditors();
    d->filterRow->setVisible(on);
    if (on) {
        d->filterRow->updateInfoText();
        d->filterRow->place();
    }
    // Needed for hiding as well as showing, because the table reserves the space of the row.
    d->table->updateGeometries();
}

bool GridTableView::isFilterRowVisible() const
{
    // Asks whether the row would show once the table does, so the answer is right even before the
    // window is visible.
    return d->filterRow->isVisibleTo(d->table);
}

bool GridTableView::filterRowHasFocus() const
{
    QWidget *focus = QApplication::focusWidget();
    return focus && d->filterRow->isAncestorOf(focus);
}

void GridTableView::focusFilterRow()
{
    int column = filterRowFocusedColumn();
    if (column < 0)
        column = qMax(0, d->table->currentIndex().column());
    // Without a current cell the table reports column -1, and the first column is used instead.
    setFilterRowFocusedColumn(column);
}

void GridTableView::setFilterRowFocusedColumn(int column)
{
    // Comes before the range check, which would refuse any column while there are no editors yet.
    d->filterRow->ensureEditors();
    if (column < 0 || column >= int(d->filterRow->editors.size()))
        return;
    if (!isFilterRowVisible())
        setFilterRowVisible(true);
    // A column with an item editor uses that one in place of its plain line edit, and the focus
    // goes to the input widget inside it.
    EditorWidget *e = d->filterRow->itemEditors[size_t(column)];
    QWidget *target = e ? e->inputWidget() : d->filterRow->editors[size_t(column)];
    target->setFocus(Qt::OtherFocusReason);
}

int GridTableView::filterRowFocusedColumn() const
{
    QWidget *focus = QApplication::focusWidget();
    for (size_t i = 0; i < d->filterRow->editors.size(); ++i) {
        const QWidget *e = d->filterRow->editorAt(i);
        // An editor may be made of several widgets, so focus on a child counts as focus on the
        // editor.
        if (focus && (e == focus || e->isAncestorOf(focus)))
            return int(i);
    }
    return -1;
}

QString GridTableView::filterRowText(int column) const
{
    // Does not create editors: before there are any, the text is simply empty. An item editor's
    // value is shown the way its item displays it, a null as an empty text.
    if (column >= 0 && column < int(d->filterRow->itemEditors.size()) && d->filterRow->itemEditors[size_t(column)]) {
        const EditorWidget *e = d->filterRow->itemEditors[size_t(column)];
        return isNullValue(e->value()) ? QString() : e->item()->displayText(e->value());
    }
    return column >= 0 && column < int(d->filterRow->editors.size()) ? d->filterRow->editors[size_t(column)]->text()
                                                                     : QString();
}

void GridTableView::setFilterRowItem(int column, std::shared_ptr<EditItem> item)
{
    if (column >= 0 && column < d->filterRow->columnCount())
        d->filterRow->setItem(column, std::move(item));
}

std::pair<int, int> GridTableView::mergedRows(int row, int column) const
{
    // Looks for the run over all rows the model holds now, so it may reach beyond the part on
    // screen.
    return d->table->mergedRun(row, column, 0, rowCount() - 1);
}

QWidget *GridTableView::filterRowEditor(int column) const
{
    d->filterRow->ensureEditors();
    return column >= 0 && column < int(d->filterRow->editors.size()) ? d->filterRow->editorAt(size_t(column)) : nullptr;
}

void GridTableView::setFilterRowText(int column, const QString &text)
{
    d->filterRow->ensureEditors();
    // Signals are not blocked here, unlike in clearFilter(), so the editor reports the new text as
    // a change.
    if (column >= 0 && column < int(d->filterRow->editors.size()))
        d->filterRow->editors[size_t(column)]->setText(text);
}

int GridTableView::rowCount() const
{
    return d->rowModel.rowCount();
}

int GridTableView::focusedRow() const
{
    return d->table->currentIndex().row();
}

void GridTableView::setFocusedRow(int row)
{
    // Fetches until the row exists or the source has no more: with 100 rows loaded, asking for row
    // 250 fetches on until at least 251 are there. A row that never arrives leaves the focus
    // alone.
    while (row >= d->rowModel.rowCount() && d->rowModel.canFetchMore())
        d->rowModel.fetchMore();
    if (row < 0 || row >= d->rowModel.rowCount())
        return;
    d->setCurrentRow(row);
    // Scrolls to the current column, so the view does not jump sideways when only the row changes.
    d->table->scrollTo(d->rowModel.index(row, qMax(0, d->table->currentIndex().column())));
}

int GridTableView::focusedColumn() const
{
    return d->table->currentIndex().column();
}

void GridTableView::setFocusedColumn(int column)
{
    const int row = qMax(0, focusedRow());
    // NoUpdate moves the current cell and leaves the selection as it is. Without a focused row the
    // first one is used.
    if (column >= 0 && column < columnCount())
        d->table->selectionModel()->setCurrentIndex(d->rowModel.index(row, column), QItemSelectionModel::NoUpdate);
}

bool GridTableView::first()
{
    if (rowCount() == 0)
        return false;
    setFocusedRow(0);
    return true;
}

bool GridTableView::prior()
{
    const int row = focusedRow();
    // Also covers a view without a focused row, where the row is -1.
    if (row <= 0)
        return false;
    setFocusedRow(row - 1);
    return true;
}

bool GridTableView::next()
{
    const int row = focusedRow();
    if (row + 1 >= rowCount() && !d->rowModel.canFetchMore())
        return false;
    setFocusedRow(row + 1);
    // More rows may have been promised than arrive, so success is judged by where the focus ended
    // up. From no focus, -1, this goes to row 0.
    return focusedRow() == row + 1;
}

bool GridTableView::last()
{
    // The last row is known only when everything has been fetched, which can take long on a large
    // source.
    while (d->rowModel.canFetchMore())
        d->rowModel.fetchMore();
    if (rowCount() == 0)
        return false;
    setFocusedRow(rowCount() - 1);
    return true;
}

QVariant GridTableView::value(int row, int column) const
{
    // Values of a check column are not read from a source cell; the row model keeps them by source
    // row.
    if (d->rowModel.isCheckColumn(column))
        return d->rowModel.checkValue(d->rowModel.sourceRow(row), column);
    const int src = d->rowModel.sourceRow(row);
    const int col = d->rowModel.sourceColumn(column);
    // A row or column with no source cell behind it gives an invalid value.
    return src >= 0 && col >= 0 ? d->rowModel.sourceValue(src, col) : QVariant();
}

QVariant GridTableView::value(int row, const QString &column) const
{
    const int c = columnIndex(column);
    if (c >= 0)
        return value(row, c);
    const int src = d->rowModel.sourceRow(row);
    // A name that is not a column may still be a field of the data set, so values the view does
    // not show can be read too.
    const int field = d->dataSetModel ? d->dataSetModel->fieldIndex(column) : -1;
    return src >= 0 && field >= 0 ? d->rowModel.sourceValue(src, field) : QVariant();
}

QString GridTableView::displayText(int row, int column) const
{
    return d->rowModel.index(row, column).data(Qt::DisplayRole).toString();
}

QVariant GridTableView::checkValue(int row, int column) const
{
    // The view row is translated first: check values belong to source rows and so stay with their
    // records when the order changes.
    return d->rowModel.checkValue(d->rowModel.sourceRow(row), column);
}

void GridTableView::setCheckValue(int row, int column, const QVariant &value)
{
    d->rowModel.setCheckValue(d->rowModel.sourceRow(row), column, value);
}

void GridTableView::setSourceCheckValue(int sourceRow, int column, const QVariant &value)
{
    d->rowModel.setCheckValue(sourceRow, column, value);
}

std::vector<int> GridTableView::filteredSourceRows() const
{
    // Without a mapping view rows and source rows are the same, and the list is simply 0 to count
    // - 1; with no source it is empty.
    if (d->rowModel.isMapped())
        return d->dataRows;
    std::vector<int> rows(size_t(d->source ? d->source->rowCount() : 0));
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

int GridTableView::sourceRow(int row) const
{
    return d->rowModel.sourceRow(row);
}

int GridTableView::viewRow(int sourceRow) const
{
    return d->rowModel.viewRow(sourceRow);
}

bool GridTableView::locate(const QString &field, const QVariant &wanted)
{
    const int c = columnIndex(field);
    int src = c >= 0 ? d->rowModel.sourceColumn(c) : -1;
    // Lets the search use a field that no column shows.
    if (src < 0 && d->dataSetModel)
        src = d->dataSetModel->fieldIndex(field);
    if (src < 0)
        return false;
    const bool numeric = vyn::rtl::isNumericValue(wanted);
    for (int row = 0;; ++row) {
        // Rows are fetched as the search reaches the end of the loaded ones, so a value that is
        // not there loads the entire source before the answer is false.
        while (row >= rowCount() && d->rowModel.canFetchMore())
            d->rowModel.fetchMore();
        if (row >= rowCount())
            return false;
        const QVariant v = d->rowModel.sourceValue(d->rowModel.sourceRow(row), src);
        // Nulls never match, so searching for a null finds nothing.
        if (isNullValue(v))
            continue;
        // Two numbers compare by value, so an integer 5 finds 5.0. Anything else compares as text,
        // exactly and with regard to case.
        const bool match = numeric && vyn::rtl::isNumericValue(v) ? v.toDouble() == wanted.toDouble()
                                                                  : v.toString() == wanted.toString();
        if (match) {
            setFocusedRow(row);
            return true;
        }
    }
}

GridHitInfo GridTableView::hitTest(const QPoint &pos) const
{
    GridHitInfo hit;
    const QPoint global = mapToGlobal(pos);
    QHeaderView *header = d->table->horizontalHeader();
    // The parts have different origins, so the point is taken to global coordinates once and from
    // there into each part.
    auto inside = [&](const QWidget *w) { return w->isVisible() && w->rect().contains(w->mapFromGlobal(global)); };
    if (inside(header)) {
        hit.area = GridHitArea::Header;
        hit.column = header->logicalIndexAt(header->mapFromGlobal(global));
    } else if (inside(d->filterRow)) {
        hit.area = GridHitArea::FilterRow;
        // The filter row has no sections of its own; its columns line up with the header's, so the
        // x coordinate is enough.
        hit.column = header->logicalIndexAt(d->filterRow->mapFromGlobal(global).x());
    } else if (inside(d->indicator)) {
        hit.area = GridHitArea::Indicator;
        hit.row = d->indicator->logicalIndexAt(d->indicator->mapFromGlobal(global));
    } else if (inside(d->table->viewport())) {
        const QModelIndex index = d->table->indexAt(d->table->viewport()->mapFromGlobal(global));
        // Below the last row or right of the last column the index is invalid, and row and column
        // are then -1.
        hit.area = index.isValid() ? GridHitArea::Cell : GridHitArea::Empty;
        hit.row = index.row();
        hit.column = index.column();
    }
    return hit;
}

QList<int> GridTableView::selectedRows() const
{
    // The order can outlive a selection the model dropped without telling (the current row's).
    const QItemSelectionModel *sm = d->table->selectionModel();
    QList<int> rows;
    for (int row : std::as_const(d->selectionOrder)) {
        // isRowSelected() wants the whole row; the second test adds rows where just some cells are
        // selected. The result keeps the order of selectionOrder, and group rows are left out.
        const bool selected =
            sm && (sm->isRowSelected(row, QModelIndex()) || sm->rowIntersectsSelection(row, QModelIndex()));
        if (selected && (!d->rowModel.isGrouped() || d->rowModel.rowKind(row) == GridRowKind::Data))
            rows << row;
    }
    return rows;
}

void GridTableView::selectAll()
{
    d->table->selectAll();
}

void GridTableView::clearSelection()
{
    d->table->clearSelection();
}

void GridTableView::selectRow(int row, bool add)
{
    if (row < 0 || row >= rowCount())
        return;
    QItemSelectionModel::SelectionFlags flags =
        QItemSelectionModel::Rows | (add ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect);
    // The Rows flag widens the selection to the whole row even when cells are selected singly. The
    // current row does not move.
    d->table->selectionModel()->select(d->rowModel.index(row, 0), flags);
}

void GridTableView::setKeyHook(std::function<bool(QKeyEvent *)> hook)
{
    d->table->keyHook = std::move(hook);
}

void GridTableView::setWheelHook(std::function<bool(QWheelEvent *)> hook)
{
    d->table->wheelHook = std::move(hook);
}

void GridTableView::setCellDoubleClickHook(std::function<bool(int, int)> hook)
{
    d->doubleClickHook = std::move(hook);
}

void GridTableView::showColumnCustomization()
{
    if (d->customization)
        d->customization->deleteLater();
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("columnCustomization"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setTitle(widgetText(QStringLiteral("scxGridColumnsQuickCustomizationHint"), QStringLiteral("Customize")));
    menu->addSection(menu->title());
    QHeaderView *header = d->table->horizontalHeader();
    // Runs over visual positions so that the menu lists the columns as the header shows them,
    // while specs and the visibility calls need the logical index.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        const GridColumnSpec &columnSpec = d->specs[size_t(logical)];
        if (!columnSpec.customizable)
            continue;
        QAction *a = menu->addAction(columnSpec.caption.isEmpty() ? columnSpec.field : columnSpec.caption);
        a->setCheckable(true);
        a->setChecked(isColumnVisible(logical));
        // Connected after setChecked(), so setting the first state does not count as a toggle.
        // `logical` is captured by value because the menu outlives the loop.
        connect(a, &QAction::toggled, this, [this, logical](bool on) { setColumnVisible(logical, on); });
    }
    d->customization = menu;
    // popup() returns at once with the menu open under the corner button;
    // columnCustomizationPopup() gives access to it meanwhile.
    menu->popup(d->corner->mapToGlobal(QPoint(0, d->corner->height())));
}

QWidget *GridTableView::columnCustomizationPopup() const
{
    return d->customization;
}

}   // namespace vyn::widgets
