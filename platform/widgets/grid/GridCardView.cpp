// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridCardView.h"

#include "DataSet.h"
#include "DataSetModel.h"
#include "Regional.h"
#include "RepositoryDelegate.h"
#include "Style.h"

#include <QAbstractItemModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <map>
#include <vector>

namespace vyn::widgets {

namespace {

// Shows the rows of an item model as cards, one card per model row, in a scrolling viewport. A
// list of row descriptions, shared by the cards, says which lines a card has; relayout() turns it
// into a line table, a card height and scroll ranges, and painting and hit testing both read that
// result. Card positions are not stored: cardRect() computes them from the card number and the
// scroll bars. Changes to rows, width, direction or model therefore end in relayout(), which does
// nothing while an update lock is held. Focus from mouse, keyboard and data set model meets in
// onFocusFromModel(), which scrolls, repaints and signals.
constexpr int Gap = 8;   // between cards and around them
constexpr int Border = 1;
constexpr int Indent = 14;   // the expand sign of a category row

}   // namespace

// Layout, painting, hit testing and focus live here; the public methods mostly check their
// arguments, change a field and call relayout() or repaint.
struct GridCardView::Private
{
    GridCardView *q = nullptr;
    QPointer<QAbstractItemModel> model;
    QPointer<DataSetModel> dataSetModel;
    QList<QMetaObject::Connection> modelConnections;
    std::vector<GridCardRow> rows;
    // Created on first use by delegate(). The key is a position in rows, so replacing or clearing
    // rows must drop the entries as well.
    std::map<int, std::unique_ptr<RepositoryDelegate>> delegates;   // by row index
    // Mutable because the const text methods fill it while they read. An empty format is stored
    // too, so a row that is no figure is looked up just once.
    mutable std::map<int, QString> figureFormats;                   // by row, till the rows or the model change
    CardLayoutDirection direction = CardLayoutDirection::Horizontal;
    int cardWidth = 200;
    // Nesting depth of beginUpdate(); relayout() runs only at 0.
    int updateLock = 0;
    // Not owned: the view never deletes it, so it has to outlive its use here or be replaced
    // through setStyleSheetOf().
    const StyleSheet *sheet = nullptr;
    // Card with the focus, -1 for none. For a DataSetModel it follows the model's focused row.
    int focused = -1;

    // One line of a card: a row of the view, in painting order.
    struct Line
    {
        // Index into rows, which differs from this line's own index in lines as soon as a row is
        // hidden or regrouped.
        int row;
        int top;   // from the card's top
        int height;
    };
    std::vector<Line> lines;
    // Height of a whole card with both borders. It is the same for all cards, which lets positions
    // be computed by multiplication.
    int height = 0;
    int captionWidth = 0;

    // Text height plus 6 pixels of padding. It is measured with the widget's font, so a style's
    // font does not change the layout.
    int lineHeight() const { return q->fontMetrics().height() + 6; }

    // Finds the model column of a field, or -1 without a model, a field name or a match. A
    // DataSetModel is asked for the field itself; in another model the first horizontal header
    // equal to the name, ignoring case, wins.
    int column(const QString &field) const
    {
        if (!model || field.isEmpty())
            return -1;
        if (dataSetModel)
            return dataSetModel->fieldIndex(field);
        for (int c = 0; c < model->columnCount(); ++c) {
            if (model->headerData(c, Qt::Horizontal).toString().compare(field, Qt::CaseInsensitive) == 0)
                return c;
        }
        return -1;
    }

    // Caption row first, then rows without category, then each category with its rows.
    void layoutLines()
    {
        lines.clear();
        const int h = lineHeight();
        int top = Border;
        // Appends a row below the previous one. With a line height of 20, a one-line caption gets
        // top 1 and height 20, a two-line row after it top 21 and height 40, and the card then
        // ends at 61 + 1 = 62. A line count below 1 counts as 1.
        const auto add = [&](int r) {
            const int lineHeight = h * std::max(1, rows[size_t(r)].lines);
            lines.push_back({r, top, lineHeight});
            top += lineHeight;
        };
        for (size_t r = 0; r < rows.size(); ++r) {
            if (rows[r].visible && rows[r].kind == CardRowKind::Caption)
                add(int(r));
        }
        for (size_t r = 0; r < rows.size(); ++r) {
            if (rows[r].visible && rows[r].kind == CardRowKind::Data && rows[r].category < 0)
                add(int(r));
        }
        // Data rows of a category are added only from inside this loop, so a hidden or collapsed
        // category takes its rows with it. The category value of a data row has to be the index of
        // a Category row in rows; otherwise the row gets no line.
        for (size_t c = 0; c < rows.size(); ++c) {
            if (!rows[c].visible || rows[c].kind != CardRowKind::Category)
                continue;
            add(int(c));
            if (!rows[c].expanded)
                continue;
            for (size_t r = 0; r < rows.size(); ++r) {
                if (rows[r].visible && rows[r].kind == CardRowKind::Data && rows[r].category == int(c))
                    add(int(r));
            }
        }
        height = top + Border;
        captionWidth = 0;
        const QFontMetrics fm = q->fontMetrics();
        // Hidden and collapsed rows are measured too, so the value column does not shift when a
        // category is opened or closed.
        for (const GridCardRow &r : rows) {
            if (r.kind == CardRowKind::Data && r.captionVisible)
                captionWidth = std::max(captionWidth, fm.horizontalAdvance(r.caption) + 8);
        }
        // Long captions may take at most half of the card; paintDataRow() elides the rest.
        captionWidth = std::min(captionWidth, cardWidth / 2);
    }

    // Number of cards across the scroll direction: stacked in a column for Horizontal, side by
    // side otherwise. With cards 62 high and a viewport 300 high, (300 - 8) / (62 + 8) gives 4.
    // The minimum of 1 keeps it usable as a divisor in a tiny viewport.
    int cardsPerLine() const
    {
        const QSize area = q->viewport()->size();
        if (direction == CardLayoutDirection::Horizontal)
            return std::max(1, (area.height() - Gap) / (height + Gap));
        return std::max(1, (area.width() - Gap) / (cardWidth + Gap));
    }

    int cards() const { return model ? model->rowCount() : 0; }

    // Rebuilds the lines, then the scroll ranges. The order matters, since cardsPerLine() and the
    // ranges use the height that layoutLines() sets.
    void relayout()
    {
        if (updateLock > 0)
            return;
        layoutLines();
        const int per = cardsPerLine();
        // Rounds up so that a partly filled last group can be scrolled to: 10 cards at 4 per group
        // give 13 / 4 = 3 groups.
        const int groups = (cards() + per - 1) / per;
        QScrollBar *h = q->horizontalScrollBar();
        QScrollBar *v = q->verticalScrollBar();
        const QSize area = q->viewport()->size();
        if (direction == CardLayoutDirection::Horizontal) {
            // Three groups of 200-pixel cards in a viewport 500 wide give 8 + 3 * 208 - 500 = 132
            // as the furthest position. The other bar only gets a range when a single card is
            // larger than the viewport.
            h->setRange(0, std::max(0, Gap + groups * (cardWidth + Gap) - area.width()));
            h->setPageStep(area.width());
            h->setSingleStep(cardWidth / 4 + 1);
            v->setRange(0, std::max(0, 2 * Gap + height - area.height()));
            v->setPageStep(area.height());
        } else {
            v->setRange(0, std::max(0, Gap + groups * (height + Gap) - area.height()));
            v->setPageStep(area.height());
            v->setSingleStep(height / 4 + 1);
            h->setRange(0, std::max(0, 2 * Gap + cardWidth - area.width()));
            h->setPageStep(area.width());
        }
        q->viewport()->update();
    }

    // Maps a card number to viewport coordinates, scroll position included. The number is not
    // checked against the card count. Horizontal with 4 per group and cards of 200 x 62: card 6 is
    // group 1, place 2, so it stands at x = 8 + 208 = 216 and y = 8 + 2 * 70 = 148 before
    // scrolling.
    QRect cardRect(int card) const
    {
        const int per = cardsPerLine();
        const int major = card / per;
        const int minor = card % per;
        const QPoint scroll(q->horizontalScrollBar()->value(), q->verticalScrollBar()->value());
        QPoint at = direction == CardLayoutDirection::Horizontal
            ? QPoint(Gap + major * (cardWidth + Gap), Gap + minor * (height + Gap))
            : QPoint(Gap + minor * (cardWidth + Gap), Gap + major * (height + Gap));
        return QRect(at - scroll, QSize(cardWidth, height));
    }

    // The last fetched card is on screen: ask the model for more.
    void fetchWhenShown()
    {
        if (!model || !model->canFetchMore(QModelIndex()))
            return;
        // An empty view asks at once, as there is no last card to test. Otherwise the viewport is
        // widened by one card size on each side, so the request goes out shortly before the last
        // card scrolls in.
        const int n = cards();
        if (n == 0
            || cardRect(n - 1).intersects(q->viewport()->rect().adjusted(-cardWidth, -height, cardWidth, height)))
            model->fetchMore(QModelIndex());
    }

    const Style *style(StyleSlot slot) const { return sheet ? sheet->style(slot) : nullptr; }

    void fill(QPainter &p, const QRect &r, const Style *s, const QColor &fallback) const
    {
        // A style without a colour of its own leaves the fallback in force, and an invalid
        // fallback paints nothing. Row captions use that to let the card's background show
        // through.
        const QColor c = s && s->color ? s->background() : fallback;
        if (c.isValid())
            p.fillRect(r, c);
    }

    // Sets the painter's font as well as its pen, so a caller that wants bold text has to change
    // the font after this call.
    void pen(QPainter &p, const Style *s, const QColor &fallback) const
    {
        const QColor c = s ? s->foreground() : QColor();
        p.setPen(c.isValid() ? c : fallback);
        p.setFont(s ? s->font : q->font());
    }

    QModelIndex indexOf(int card, const GridCardRow &r) const
    {
        // A column of 0 or more implies that the model exists, so the model needs no test of its
        // own here. An unknown field gives an invalid index, which callers treat as "no value".
        const int c = column(r.field);
        return c >= 0 ? model->index(card, c) : QModelIndex();
    }

    // The layout of a figure row's numbers, "" for rows that are no figure.
    const QString &figureFormat(int row) const
    {
        auto it = figureFormats.find(row);
        if (it == figureFormats.end()) {
            const QString &field = rows[size_t(row)].field;
            // The returned reference points into the map and stays valid until this row's entry is
            // erased or the map is cleared.
            it = figureFormats.emplace(row, DataSetModel::figureFormatOf(model, column(field), field)).first;
        }
        return it->second;
    }

    // A figure's number shows as its kind's, whatever the row's item says; "" for any other value.
    QString figureText(int row, const QModelIndex &index) const
    {
        const QString &format = figureFormat(row);
        const QVariant v = index.data(Qt::EditRole);
        if (format.isEmpty() || !vyn::rtl::isNumericValue(v))
            return QString();
        return vyn::rtl::FormatFloat(format, v.toDouble());
    }

    // The text of a value, by precedence: figure format, then the row's item, then the model's
    // display text. paintDataRow() keeps the same order, so a change here belongs there too.
    QString valueText(int card, int row) const
    {
        const GridCardRow &r = rows[size_t(row)];
        const QModelIndex index = indexOf(card, r);
        if (!index.isValid())
            return QString();
        if (QString figure = figureText(row, index); !figure.isEmpty())
            return figure;
        if (r.item)
            return r.item->displayText(index.data(Qt::EditRole));
        return index.data(Qt::DisplayRole).toString();
    }

    RepositoryDelegate *delegate(int row)
    {
        const GridCardRow &r = rows[size_t(row)];
        if (!r.item)
            return nullptr;
        auto &slot = delegates[row];
        // Comparing the item makes a new delegate when the row has been given another one;
        // otherwise the same delegate serves this row on all cards.
        if (!slot || slot->item() != r.item.get()) {
            slot = std::make_unique<RepositoryDelegate>(r.item);
            slot->setRepaintTarget(q->viewport());
        }
        return slot.get();
    }

    void paintCard(QPainter &p, int card)
    {
        const QRect rect = cardRect(card);
        const QPalette &pal = q->palette();
        // Alternates by card number, the first card being even. Without an even or odd style the
        // general content style applies, and without that the palette's base colour.
        const Style *content = style(card % 2 == 0 ? StyleSlot::ContentEven : StyleSlot::ContentOdd);
        if (!content)
            content = style(StyleSlot::Content);
        fill(p, rect, content, pal.color(QPalette::Base));
        const QRect inner = rect.adjusted(Border, 0, -Border, 0);
        for (const Line &line : lines) {
            const GridCardRow &r = rows[size_t(line.row)];
            const QRect lr(inner.left(), rect.top() + line.top, inner.width(), line.height);
            // Skips lines outside the area being repainted. An empty clip rectangle is taken as no
            // restriction, and the line is drawn.
            if (!lr.intersects(p.clipBoundingRect().toRect()) && !p.clipBoundingRect().isEmpty())
                continue;
            switch (r.kind) {
            case CardRowKind::Caption: {
                const Style *s = style(StyleSlot::CaptionRow);
                fill(p, lr, s, pal.color(QPalette::Button));
                QString text = r.field.isEmpty() ? r.caption : valueText(card, line.row);
                // A bound caption row reads "caption: value" when its caption is shown, and just
                // the value when it is not.
                if (!r.field.isEmpty() && r.captionVisible && !r.caption.isEmpty())
                    text = r.caption + QStringLiteral(": ") + text;
                pen(p, s, pal.color(QPalette::ButtonText));
                // Bold is put on the font that pen() has just set. The elision below then measures
                // with the bold metrics, which are the ones drawn.
                QFont f = p.font();
                f.setBold(true);
                p.setFont(f);
                p.drawText(lr.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft,
                           p.fontMetrics().elidedText(text, Qt::ElideRight, lr.width() - 8));
                break;
            }
            case CardRowKind::Category: {
                const Style *s = style(StyleSlot::CategoryRow);
                fill(p, lr, s, pal.color(QPalette::AlternateBase));
                pen(p, s, pal.color(QPalette::Text));
                // The sign is drawn before the font turns bold, in a strip of Indent pixels; the
                // caption begins to the right of it.
                p.drawText(QRect(lr.left(), lr.top(), Indent, lr.height()), Qt::AlignCenter,
                           r.expanded ? QStringLiteral("−") : QStringLiteral("+"));
                QFont f = p.font();
                f.setBold(true);
                p.setFont(f);
                p.drawText(lr.adjusted(Indent, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft,
                           p.fontMetrics().elidedText(r.caption, Qt::ElideRight, lr.width() - Indent - 4));
                break;
            }
            case CardRowKind::Data: paintDataRow(p, card, line.row, lr); break;
            }
        }
        // The frame comes last so that the line backgrounds do not cover it. The focused card gets
        // the selection colour and a pen 2 wide.
        const Style *border = style(StyleSlot::CardBorder);
        QColor bc = border && border->color ? border->background() : pal.color(QPalette::Mid);
        if (card == focused) {
            const Style *sel = style(StyleSlot::Selection);
            bc = sel && sel->color ? sel->background() : pal.color(QPalette::Highlight);
        }
        p.setPen(QPen(bc, card == focused ? 2 : Border));
        p.setBrush(Qt::NoBrush);
        // An outline drawn with drawRect() reaches one pixel beyond the rectangle's size, hence
        // the -1 on the right and bottom.
        p.drawRect(rect.adjusted(0, 0, -1, -1));
    }

    // Draws the caption at the common captionWidth and the value in what remains. In a category
    // both move right by Indent: with a caption width of 60 the value starts at 1 + 14 + 60 = 75
    // pixels from the card's left edge.
    void paintDataRow(QPainter &p, int card, int row, const QRect &lr)
    {
        const GridCardRow &r = rows[size_t(row)];
        const QPalette &pal = q->palette();
        const bool inCategory = r.category >= 0;
        QRect valueRect = lr.adjusted(inCategory ? Indent : 0, 0, 0, 0);
        if (r.captionVisible) {
            const QRect cap(valueRect.left(), lr.top(), captionWidth, lr.height());
            const Style *s = style(StyleSlot::RowCaption);
            fill(p, cap, s, QColor());
            pen(p, s, pal.color(QPalette::WindowText));
            p.drawText(cap.adjusted(4, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                       p.fontMetrics().elidedText(r.caption, Qt::ElideRight, cap.width() - 6));
            valueRect.setLeft(cap.right() + 1);
        }
        // Without a matching column the caption stays visible and the value area is left empty.
        const QModelIndex index = indexOf(card, r);
        if (!index.isValid())
            return;
        // The caption may have left its style's font in the painter, so the value goes back to the
        // widget's font.
        p.setFont(q->font());
        const QString figure = figureText(row, index);
        // A figure is drawn as plain text even if the row has an item; the delegate is only
        // fetched when there is no figure text.
        if (RepositoryDelegate *del = figure.isEmpty() ? delegate(row) : nullptr) {
            QStyleOptionViewItem option;
            option.initFrom(q->viewport());
            option.rect = valueRect;
            option.widget = q->viewport();
            // initFrom() copies the viewport's focus state. Left in, it would tell the delegate
            // that each value drawn has the focus.
            option.state &= ~QStyle::State_HasFocus;
            del->paint(&p, option, index);
            return;
        }
        p.setPen(pal.color(QPalette::Text));
        const Qt::Alignment align = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
        const QString text = figure.isEmpty() ? index.data(Qt::DisplayRole).toString() : figure;
        p.drawText(valueRect.adjusted(3, 0, -3, 0),
                   Qt::AlignVCenter
                       | (align & Qt::AlignHorizontal_Mask ? align & Qt::AlignHorizontal_Mask : Qt::AlignLeft),
                   p.fontMetrics().elidedText(text, Qt::ElideRight, valueRect.width() - 6));
    }

    // The card and line under a viewport point; {-1, -1} when none.
    std::pair<int, int> hit(const QPoint &pos) const
    {
        const int n = cards();
        const int per = cardsPerLine();
        const QPoint at = pos + QPoint(q->horizontalScrollBar()->value(), q->verticalScrollBar()->value());
        const int major = direction == CardLayoutDirection::Horizontal ? (at.x() - Gap) / (cardWidth + Gap)
                                                                       : (at.y() - Gap) / (height + Gap);
        const int minor = direction == CardLayoutDirection::Horizontal ? (at.y() - Gap) / (height + Gap)
                                                                       : (at.x() - Gap) / (cardWidth + Gap);
        // A place beyond the last one in a group would number a card of the next group: with 4 per
        // group, group 0 and place 4 would give card 4, which stands at the top of group 1.
        if (major < 0 || minor < 0 || minor >= per)
            return {-1, -1};
        const int card = major * per + minor;
        // Division alone also accepts points in the gaps, and a point just before the first card
        // truncates to 0. Testing the rectangle rejects both.
        if (card >= n || !cardRect(card).contains(pos))
            return {-1, -1};
        const int y = pos.y() - cardRect(card).top();
        for (size_t i = 0; i < lines.size(); ++i) {
            if (y >= lines[i].top && y < lines[i].top + lines[i].height)
                return {card, int(i)};
        }
        return {card, -1};
    }

    // The one place that changes the focus with a signal. The early return keeps a change that
    // arrives twice, from the model's signal and from setFocusedCard(), from being announced
    // twice.
    void onFocusFromModel(int row)
    {
        if (row == focused)
            return;
        // Stored before the signal goes out, so a slot that asks focusedCard() gets the new card.
        focused = row;
        ensureVisible(row);
        q->viewport()->update();
        Q_EMIT q->focusedCardChanged(row);
    }

    // Scrolls only along the layout direction, and only when the card sticks out. With the bar at
    // 300 and the card's left edge at -84, the new position is 300 - 84 - 8 = 208, which puts the
    // card 8 pixels from the edge. For a card that sticks out on both sides the leading edge wins.
    void ensureVisible(int card)
    {
        if (card < 0)
            return;
        const QRect r = cardRect(card);
        const QRect area = q->viewport()->rect();
        QScrollBar *bar =
            direction == CardLayoutDirection::Horizontal ? q->horizontalScrollBar() : q->verticalScrollBar();
        const int start = direction == CardLayoutDirection::Horizontal ? r.left() : r.top();
        const int end =
            direction == CardLayoutDirection::Horizontal ? r.right() - area.width() : r.bottom() - area.height();
        if (start < 0)
            bar->setValue(bar->value() + start - Gap);
        else if (end > 0)
            bar->setValue(bar->value() + end + Gap);
    }
};

GridCardView::GridCardView(QWidget *parent) : QAbstractScrollArea(parent), d(std::make_unique<Private>())
{
    // Has to be set before layoutLines(), which measures fonts through q.
    d->q = this;
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Window);
    // Gives the line table and card height a defined state before the first relayout(); without
    // rows the height is just the two borders.
    d->layoutLines();
}

GridCardView::~GridCardView() = default;

void GridCardView::setModel(QAbstractItemModel *model)
{
    // Drops the old model's connections first; otherwise it would go on driving layout and focus
    // here. The delegates stay, since they belong to the rows and not to the model.
    for (const QMetaObject::Connection &c : std::as_const(d->modelConnections))
        disconnect(c);
    d->modelConnections.clear();
    d->model = model;
    d->dataSetModel = qobject_cast<DataSetModel *>(model);
    d->focused = -1;
    d->figureFormats.clear();
    if (model) {
        const auto changed = [this] { d->relayout(); };
        const auto reset = [this] {
            d->figureFormats.clear();   // a reopened data set may bring other fields
            d->relayout();
        };
        d->modelConnections << connect(model, &QAbstractItemModel::modelReset, this, reset)
                            << connect(model, &QAbstractItemModel::rowsInserted, this, changed)
                            << connect(model, &QAbstractItemModel::rowsRemoved, this, changed)
                            << connect(model, &QAbstractItemModel::dataChanged, viewport(),
                                       [this] { viewport()->update(); });
        if (d->dataSetModel) {
            d->modelConnections << connect(d->dataSetModel, &DataSetModel::focusedRowChanged, this,
                                           [this](int row) { d->onFocusFromModel(row); });
            // The model's current focus is taken over directly, so no focusedCardChanged is
            // emitted and nothing scrolls.
            d->focused = d->dataSetModel->focusedRow();
        }
    }
    d->relayout();
}

QAbstractItemModel *GridCardView::model() const
{
    return d->model;
}

// Returns the new row's index, which is the number data rows put in their category to belong to
// it. A category row can thus be added first and its rows after it.
int GridCardView::addRow(const GridCardRow &row)
{
    d->rows.push_back(row);
    d->figureFormats.erase(int(d->rows.size()) - 1);
    d->relayout();
    return int(d->rows.size()) - 1;
}

int GridCardView::rowCount() const
{
    return int(d->rows.size());
}

GridCardRow GridCardView::row(int index) const
{
    return index >= 0 && index < rowCount() ? d->rows[size_t(index)] : GridCardRow();
}

void GridCardView::setRow(int index, const GridCardRow &row)
{
    if (index < 0 || index >= rowCount())
        return;
    d->rows[size_t(index)] = row;
    // Both caches go by row index and would otherwise still describe the old row.
    d->delegates.erase(index);
    d->figureFormats.erase(index);
    d->relayout();
}

void GridCardView::setRowExpanded(int index, bool expanded)
{
    if (index < 0 || index >= rowCount() || d->rows[size_t(index)].expanded == expanded)
        return;
    d->rows[size_t(index)].expanded = expanded;
    d->relayout();
}

void GridCardView::clearRows()
{
    d->rows.clear();
    d->delegates.clear();
    // Rows added later reuse the indexes from 0 and must not find the formats of the old ones.
    d->figureFormats.clear();
    d->relayout();
}

// Gives row indexes in the order of rows, with hidden rows and those of a collapsed category
// included.
QList<int> GridCardView::categoryRows(int category) const
{
    QList<int> out;
    for (size_t r = 0; r < d->rows.size(); ++r) {
        if (d->rows[r].kind == CardRowKind::Data && d->rows[r].category == category)
            out << int(r);
    }
    return out;
}

void GridCardView::setCardLayoutDirection(CardLayoutDirection direction)
{
    d->direction = direction;
    d->relayout();
}

CardLayoutDirection GridCardView::cardLayoutDirection() const
{
    return d->direction;
}

void GridCardView::setCardWidth(int width)
{
    // Narrower widths become 40, which also keeps cardWidth + Gap positive as a divisor.
    d->cardWidth = std::max(40, width);
    d->relayout();
}

int GridCardView::cardWidth() const
{
    return d->cardWidth;
}

// Calls may be nested. Until the last endUpdate() the lines, card height and scroll ranges stay as
// they were, even though the rows already differ.
void GridCardView::beginUpdate()
{
    ++d->updateLock;
}

void GridCardView::endUpdate()
{
    // A surplus call is ignored, so the counter cannot go below 0.
    if (d->updateLock > 0 && --d->updateLock == 0)
        d->relayout();
}

void GridCardView::cancelUpdate()
{
    // Nothing is rolled back: the changes made under the lock remain, so they need the same layout
    // pass.
    endUpdate();
}

bool GridCardView::isUpdating() const
{
    return d->updateLock > 0;
}

void GridCardView::setStyleSheetOf(const StyleSheet *sheet)
{
    d->sheet = sheet;
    viewport()->update();
}

const StyleSheet *GridCardView::styleSheetOf() const
{
    return d->sheet;
}

int GridCardView::cardCount() const
{
    return d->cards();
}

int GridCardView::focusedCard() const
{
    return d->focused;
}

// Accepts -1 to clear the focus, and ignores numbers outside the cards. Clearing affects only the
// view, as -1 is not passed to the data set model.
void GridCardView::setFocusedCard(int card)
{
    if (card < -1 || card >= cardCount())
        return;
    // The model is told first. If its signal has already moved the focus by the time the next call
    // runs, that call finds nothing to change.
    if (d->dataSetModel && card >= 0)
        d->dataSetModel->setFocusedRow(card);
    d->onFocusFromModel(card);
}

QRect GridCardView::cardRect(int card) const
{
    return d->cardRect(card);
}

int GridCardView::cardHeight() const
{
    return d->height;
}

// Gives the value alone, without the "caption: " that a bound caption row shows when painted.
// Category rows and unbound caption rows give their caption.
QString GridCardView::rowText(int card, int row) const
{
    if (card < 0 || card >= cardCount() || row < 0 || row >= rowCount())
        return QString();
    const GridCardRow &r = d->rows[size_t(row)];
    if (r.kind == CardRowKind::Category || (r.kind == CardRowKind::Caption && r.field.isEmpty()))
        return r.caption;
    return d->valueText(card, row);
}

void GridCardView::paintEvent(QPaintEvent *event)
{
    QPainter p(viewport());
    p.setClipRect(event->rect());
    const int n = d->cards();
    const QRect area = viewport()->rect();
    // The first line of cards on screen, from the scroll position.
    const bool horizontal = d->direction == CardLayoutDirection::Horizontal;
    const int offset = horizontal ? horizontalScrollBar()->value() : verticalScrollBar()->value();
    const int pitch = horizontal ? d->cardWidth + Gap : d->height + Gap;
    // Starts at the first group that can be visible instead of card 0: at position 300 with a
    // pitch of 208, (300 - 8) / 208 = 1, so with 4 cards per group painting begins at card 4.
    const int firstLine = std::max(0, (offset - Gap) / std::max(1, pitch));
    for (int card = firstLine * d->cardsPerLine(); card < n; ++card) {
        const QRect r = d->cardRect(card);
        if (r.intersects(area))
            d->paintCard(p, card);
        else if ((d->direction == CardLayoutDirection::Horizontal ? r.left() : r.top())
                 > (d->direction == CardLayoutDirection::Horizontal ? area.right() : area.bottom()))
            break;
    }
}

void GridCardView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Comes before the fetch test: new ranges can move the scroll position, and the test depends
    // on where the last card then stands.
    d->relayout();
    d->fetchWhenShown();
}

// Repaints instead of shifting pixels, since cardRect() already reads the new scroll bar values.
void GridCardView::scrollContentsBy(int, int)
{
    viewport()->update();
    d->fetchWhenShown();
}

void GridCardView::mousePressEvent(QMouseEvent *event)
{
    // The hit is taken before the focus changes, because focusing may scroll the card away from
    // under the pointer.
    const auto [card, line] = d->hit(event->position().toPoint());
    if (card < 0)
        return;
    setFocusedCard(card);
    if (line >= 0) {
        const int row = d->lines[size_t(line)].row;
        // The expanded flag sits on the shared row, so a click on one card opens or closes the
        // category on all of them.
        if (d->rows[size_t(row)].kind == CardRowKind::Category)
            setRowExpanded(row, !d->rows[size_t(row)].expanded);
        else
            showPicturePopup(card, row);
    }
}

// Opens the full picture below the card, or returns null when the row has no value, no image item
// with popup set, or no picture. The row must be a valid index; it is not checked here.
QWidget *GridCardView::showPicturePopup(int card, int row)
{
    const GridCardRow &r = d->rows[size_t(row)];
    const QModelIndex index = d->model ? d->indexOf(card, r) : QModelIndex();
    RepositoryDelegate *del = index.isValid() ? d->delegate(row) : nullptr;
    // A delegate exists only for a row with an item, so testing del first protects the r.item
    // accesses after it.
    if (!del || r.item->kind() != EditKind::Image || !r.item->properties().popup)
        return nullptr;
    const QImage picture = del->picture(index);
    if (picture.isNull())
        return nullptr;
    auto *popup = new QLabel(this, Qt::Popup);
    // Closing deletes the label, so a caller must not keep the returned pointer beyond that.
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setObjectName(QStringLiteral("picturePopup"));
    popup->setFrameShape(QFrame::Box);
    popup->setPixmap(QPixmap::fromImage(picture));
    popup->adjustSize();
    popup->move(viewport()->mapToGlobal(d->cardRect(card).bottomLeft()));
    popup->show();
    return popup;
}

void GridCardView::keyPressEvent(QKeyEvent *event)
{
    const int n = cardCount();
    int card = d->focused;
    const int per = d->cardsPerLine();
    const bool horizontal = d->direction == CardLayoutDirection::Horizontal;
    switch (event->key()) {
    // Arrows follow the picture on screen. With Horizontal and 4 cards per column, Right moves
    // from card 6 to card 10, and Down to card 7.
    case Qt::Key_Left: card -= horizontal ? per : 1; break;
    case Qt::Key_Right: card += horizontal ? per : 1; break;
    case Qt::Key_Up: card -= horizontal ? 1 : per; break;
    case Qt::Key_Down: card += horizontal ? 1 : per; break;
    case Qt::Key_Home: card = 0; break;
    case Qt::Key_End: card = n - 1; break;
    default: QAbstractScrollArea::keyPressEvent(event); return;
    }
    // Steps past either end stop at the first or last card: a target of 10 among 9 cards becomes
    // 8. An empty view has no card to focus.
    if (n > 0)
        setFocusedCard(std::clamp(card, 0, n - 1));
    // Needed apart from scrolling, as the focus can reach the last card without the scroll
    // position changing.
    d->fetchWhenShown();
}

}   // namespace vyn::widgets
