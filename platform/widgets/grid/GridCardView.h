// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The card view of a grid: one card per row of its model, laid out in columns (horizontal, the
// default: scrolling sideways) or in rows (vertical: scrolling down), each card as wide as the
// card width. A card stacks its rows: a caption row (a field's value or a fixed text) on top, then
// each category row (a caption without data, expandable) followed by its data rows (caption and
// value, the value painted through the row's repository item; a figure's number as its kind of
// figure shows, DataSetModel::figureFormatOf, whatever the item). The view only shows: no editing,
// deleting or inserting. Styles: caption row, card border, category row, row caption, content
// (even and odd cards) and selection of the view's card style sheet.

#include "EditItem.h"
#include "vynwidgets_export.h"

#include <QAbstractScrollArea>
#include <QString>
#include <memory>

class QAbstractItemModel;

namespace vyn::widgets {

class DataSetModel;
class StyleSheet;

enum class CardRowKind { Data, Caption, Category };
enum class CardLayoutDirection { Horizontal, Vertical };

struct GridCardRow
{
    QString name;
    CardRowKind kind = CardRowKind::Data;
    QString field;   // bound field; "" = no data (category rows, a caption text)
    QString caption;
    bool captionVisible = true;
    int category = -1;      // data rows: the index of their category row (-1: none)
    bool expanded = true;   // category rows
    bool visible = true;
    EditItemPtr item;   // paints the value (null: the model's text)
    int lines = 1;      // height of a data row in lines
};

class VYNWIDGETS_EXPORT GridCardView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit GridCardView(QWidget *parent = nullptr);
    ~GridCardView() override;

    void setModel(QAbstractItemModel *model);
    QAbstractItemModel *model() const;

    // Rows of every card
    int addRow(const GridCardRow &row);
    int rowCount() const;
    GridCardRow row(int index) const;
    void setRow(int index, const GridCardRow &row);
    void setRowExpanded(int index, bool expanded);
    void clearRows();
    // The rows of a category row, in order.
    QList<int> categoryRows(int category) const;

    void setCardLayoutDirection(CardLayoutDirection direction);
    CardLayoutDirection cardLayoutDirection() const;
    void setCardWidth(int width);
    int cardWidth() const;

    // Batch update: the cards are laid out once, when the last update ends or is cancelled.
    void beginUpdate();
    void endUpdate();
    void cancelUpdate();
    bool isUpdating() const;

    void setStyleSheetOf(const StyleSheet *sheet);
    const StyleSheet *styleSheetOf() const;

    // Cards (the model's rows fetched so far)
    int cardCount() const;
    int focusedCard() const;
    void setFocusedCard(int card);
    // A card's rectangle in the viewport's coordinates; its height is the same for every card.
    QRect cardRect(int card) const;
    int cardHeight() const;
    // The text a card shows in a row (the value through the row's item, or a caption row's text).
    QString rowText(int card, int row) const;
    // The pop-up with the full picture of a card's image row whose item asks for one (a click on
    // the row opens it); null for any other row or a row without a picture.
    QWidget *showPicturePopup(int card, int row);

Q_SIGNALS:
    void focusedCardChanged(int card);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

}   // namespace vyn::widgets
