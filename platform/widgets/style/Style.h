// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Styles (background, text colour, font) and style sheets (a style per element of a view) kept in
// a style repository. Colours stay the stored Windows numbers (0x00BBGGRR) and become QColor only
// where painted (windowsColor()).
//
// Descriptions are key/value maps: a style from "STYLE_NAME", "STYLE_COLOR", "STYLE_TEXT_COLOR",
// "STYLE_FONT_CHARSET", "STYLE_FONT_COLOR", "STYLE_FONT_HEIGHT", "STYLE_FONT_NAME",
// "STYLE_FONT_STYLE_BOLD" / "_ITALIC" / "_UNDERLINE" / "_STRIKEOUT" (present = on, whatever the
// value) and "STYLE_FONT_SIZE" (wins over the height); a sheet from "STYLE_SHEET_NAME" and one key
// per element naming a style. Numbers are decimal or "0x" hexadecimal.

#include "vynwidgets_export.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QStyleOptionViewItem;

namespace vyn::widgets {

using StyleDescription = std::map<QString, QString>;

// 0x00BBGGRR to a colour.
VYNWIDGETS_EXPORT QColor windowsColor(quint32 value);
VYNWIDGETS_EXPORT quint32 toWindowsColor(const QColor &color);

// Styles and sheets are objects (they travel in object maps); the repository owns them.
class VYNWIDGETS_EXPORT Style : public QObject
{
    Q_OBJECT
public:
    Style() = default;
    QString name;
    std::optional<quint32> color;   // background
    std::optional<quint32> textColor;
    std::optional<quint32> fontColor;
    int fontCharset = 1;
    QFont font;

    QColor background() const { return color ? windowsColor(*color) : QColor(); }
    // The text colour, else the font's colour, else invalid.
    QColor foreground() const;
    // Paints a cell's option in this style: its background (over the selection's), text colour and font.
    void applyTo(QStyleOptionViewItem &option) const;
};

enum class StyleSheetKind { Table, BandedTable, Card, TreeList };

// Elements of views a sheet gives a style to.
enum class StyleSlot {
    Background,
    Content,
    ContentEven,
    ContentOdd,
    FilterBox,
    Inactive,
    IncSearch,
    Selection,
    FilterRowInfoText,
    Footer,
    Group,
    GroupByBox,
    GroupFooterSortedSummary,
    GroupSortedSummary,
    GroupSummary,
    Header,
    Indicator,
    NewItemRowInfoText,
    Preview,
    BandBackground,
    BandHeader,
    BandContent,
    ColumnFooter,
    ColumnHeader,
    HotTrack,
    CaptionRow,
    CardBorder,
    CategoryRow,
    CategorySeparator,
    LayerSeparator,
    RowCaption,
};

// The description key of a slot ("STYLE_CONTENT_EVEN") and whether a sheet kind has the slot.
VYNWIDGETS_EXPORT QString styleSlotKey(StyleSlot slot);
VYNWIDGETS_EXPORT bool styleSheetHasSlot(StyleSheetKind kind, StyleSlot slot);
// "TcxGridTableViewStyleSheet", ... and back (false for any other name).
VYNWIDGETS_EXPORT QString styleSheetClassName(StyleSheetKind kind);
VYNWIDGETS_EXPORT bool styleSheetKindFromClassName(const QString &className, StyleSheetKind *kind);

class VYNWIDGETS_EXPORT StyleSheet : public QObject
{
    Q_OBJECT
public:
    explicit StyleSheet(StyleSheetKind kind);
    StyleSheetKind kind() const { return m_kind; }
    QString name;
    // Null when the slot is empty or the kind has no such slot.
    const Style *style(StyleSlot slot) const;
    void setStyle(StyleSlot slot, const Style *style);   // ignored for slots the kind lacks

private:
    StyleSheetKind m_kind;
    std::map<StyleSlot, const Style *> m_slots;
};

// Owns its styles and sheets; pointers stay valid until clear() or destruction.
class VYNWIDGETS_EXPORT StyleRepository
{
public:
    StyleRepository();
    ~StyleRepository();
    StyleRepository(const StyleRepository &) = delete;
    StyleRepository &operator=(const StyleRepository &) = delete;

    Style *addStyle(const StyleDescription &description);
    Style *addStyle();   // an empty style, filled by the caller
    // Null (nothing created) for a class name other than the four sheet classes.
    StyleSheet *addStyleSheet(const StyleDescription &description, const QString &className);
    StyleSheet *addStyleSheet(StyleSheetKind kind, const QString &name);

    // The first of that name (exact, case-sensitive), or null.
    const Style *style(const QString &name) const;
    Style *style(const QString &name);   // to change a shared style's colours
    StyleSheet *styleSheet(const QString &name) const;
    int styleCount() const;
    int styleSheetCount() const;
    StyleSheet *styleSheetAt(int index) const;

    // Every sheet to an INI file of ours (one section per sheet: its class and per slot the
    // style's name, colours and font), replacing the file atomically; false on a write failure.
    bool saveStyleSheets(const QString &fileName) const;
    // The sheets of that class from such a file, with their styles; the number of sheets loaded.
    int loadStyleSheets(const QString &fileName, const QString &className);

    void clear();

    // A description text "KEY=value:KEY=value:" split at the separator.
    static StyleDescription parseDescription(const QString &text, QChar separator = QLatin1Char(':'));

private:
    struct Private;
    std::unique_ptr<Private> d;
};

}   // namespace vyn::widgets
