// SPDX-License-Identifier: GPL-3.0-or-later
#include "Style.h"

#include "IniFile.h"

#include <QFile>
#include <QFontMetrics>
#include <QStyleOptionViewItem>
#include <algorithm>
#include <utility>
#include <deque>
#include <iterator>

namespace vyn::widgets {

namespace {

// Which sheet kinds have a slot: table, banded, card, tree list.
struct SlotInfo
{
    StyleSlot slot;
    const char *key;
    // Indexed by the numeric value of StyleSheetKind, so the four flags follow that enum's order.
    bool kinds[4];
};

// The rows must stand in the order of the StyleSlot enumerators, because infoStyle() uses the enum
// value as the array index. StyleSlot::Footer, for example, has the value 9 and is row 9 counting
// from 0. A new slot goes at the same position in both places. The loops that read and write
// sheets also walk this table, so a row here is enough for a slot to be stored and loaded.
const SlotInfo kSlots[] = {
    {StyleSlot::Background, "STYLE_BACKGROUND", {true, true, true, true}},
    {StyleSlot::Content, "STYLE_CONTENT", {true, true, true, true}},
    {StyleSlot::ContentEven, "STYLE_CONTENT_EVEN", {true, true, true, true}},
    {StyleSlot::ContentOdd, "STYLE_CONTENT_ODD", {true, true, true, true}},
    {StyleSlot::FilterBox, "STYLE_FILTER_BOX", {true, true, true, false}},
    {StyleSlot::Inactive, "STYLE_INACTIVE", {true, true, true, true}},
    {StyleSlot::IncSearch, "STYLE_INC_SEARCH", {true, true, true, true}},
    {StyleSlot::Selection, "STYLE_SELECTION", {true, true, true, true}},
    {StyleSlot::FilterRowInfoText, "STYLE_FILTER_ROW_INFO_TEXT", {true, true, false, false}},
    {StyleSlot::Footer, "STYLE_FOOTER", {true, true, false, true}},
    {StyleSlot::Group, "STYLE_GROUP", {true, true, false, false}},
    {StyleSlot::GroupByBox, "STYLE_GROUP_BY_BOX", {true, true, false, false}},
    {StyleSlot::GroupFooterSortedSummary, "STYLE_GROUP_FOOTER_SORTED_SUMMARY", {true, true, false, false}},
    {StyleSlot::GroupSortedSummary, "STYLE_GROUP_SORTED_SUMMARY", {true, true, false, false}},
    {StyleSlot::GroupSummary, "STYLE_GROUP_SUMMARY", {true, true, false, false}},
    {StyleSlot::Header, "STYLE_HEADER", {true, true, false, false}},
    {StyleSlot::Indicator, "STYLE_INDICATOR", {true, true, false, true}},
    {StyleSlot::NewItemRowInfoText, "STYLE_NEW_ITEM_ROW_INFO_TEXT", {true, true, false, false}},
    {StyleSlot::Preview, "STYLE_PREVIEW", {true, true, false, true}},
    {StyleSlot::BandBackground, "STYLE_BAND_BACKGROUND", {false, true, false, true}},
    {StyleSlot::BandHeader, "STYLE_BAND_HEADER", {false, true, false, true}},
    {StyleSlot::BandContent, "STYLE_BAND_CONTENT", {false, false, false, true}},
    {StyleSlot::ColumnFooter, "STYLE_COLUMN_FOOTER", {false, false, false, true}},
    {StyleSlot::ColumnHeader, "STYLE_COLUMN_HEADER", {false, false, false, true}},
    {StyleSlot::HotTrack, "STYLE_HOT_TRACK", {false, false, false, true}},
    {StyleSlot::CaptionRow, "STYLE_CAPTION_ROW", {false, false, true, false}},
    {StyleSlot::CardBorder, "STYLE_CARD_BORDER", {false, false, true, false}},
    {StyleSlot::CategoryRow, "STYLE_CATEGORY_ROW", {false, false, true, false}},
    {StyleSlot::CategorySeparator, "STYLE_CATEGORY_SEPARATOR", {false, false, true, false}},
    {StyleSlot::LayerSeparator, "STYLE_LAYER_SEPARATOR", {false, false, true, false}},
    {StyleSlot::RowCaption, "STYLE_ROW_CAPTION", {false, false, true, false}},
};

const SlotInfo &infoStyle(StyleSlot slot)
{
    return kSlots[static_cast<int>(slot)];
}

// In StyleSheetKind order: the kind's value indexes this array, and the position of a match is
// cast back to the kind.
const char *const kClassNames[] = {"TcxGridTableViewStyleSheet", "TcxGridBandedTableViewStyleSheet",
                                   "TcxGridCardViewStyleSheet", "TcxTreeListStyleSheet"};

// Decimal or "0x" hexadecimal; nullopt when the text is no number.
std::optional<qint64> number(const QString &text)
{
    const QString t = text.trimmed();
    bool ok = false;
    // The prefix is cut off by hand and the rest read in base 16, so "0xFF" gives 255 and "-13"
    // gives -13. Empty text fails the conversion and gives nullopt. Using 64 bits lets a full
    // 32-bit value such as 0xFFFFFFFF through without overflow.
    const qint64 v =
        t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? t.mid(2).toLongLong(&ok, 16) : t.toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

// A missing key and a value that is no number both end as "no colour". Narrowing keeps the low 32
// bits, so a negative decimal wraps: -1 becomes 0xFFFFFFFF.
std::optional<quint32> colorValue(const StyleDescription &d, const char *key)
{
    const auto it = d.find(QString::fromLatin1(key));
    if (it == d.end())
        return std::nullopt;
    const auto n = number(it->second);
    return n ? std::optional<quint32>(static_cast<quint32>(*n)) : std::nullopt;
}

QString hex(quint32 v)
{
    // Only the digits are upper-cased and padded to eight, so 255 becomes "0x000000FF", a form
    // number() reads back.
    return QStringLiteral("0x") + QString::number(v, 16).toUpper().rightJustified(8, QLatin1Char('0'));
}

}   // namespace

QColor windowsColor(quint32 value)
{
    // Red sits in the lowest byte and blue in the third: 0x000080FF gives red 255, green 128, blue
    // 0. The top byte is ignored.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

quint32 toWindowsColor(const QColor &color)
{
    // The inverse of windowsColor() for the three colour bytes; alpha is not kept and the top byte
    // is zero.
    return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}

QColor Style::foreground() const
{
    if (textColor)
        return windowsColor(*textColor);
    return fontColor ? windowsColor(*fontColor) : QColor();
}

void Style::applyTo(QStyleOptionViewItem &option) const
{
    if (color) {
        option.backgroundBrush = background();
        // With the selected state left on, the item would be painted with the highlight instead of
        // this brush. A style without a background keeps the state, so its selected cells still
        // look selected.
        option.state &= ~QStyle::State_Selected;
    }
    const QColor fg = foreground();
    if (fg.isValid()) {
        // Both roles are set because a cell that is still selected takes its text colour from
        // HighlightedText rather than Text.
        option.palette.setColor(QPalette::Text, fg);
        option.palette.setColor(QPalette::HighlightedText, fg);
    }
    option.font = font;
    // The metrics are a separate member of the option and do not follow the font, so they are
    // renewed here to keep text measuring and eliding in step with it.
    option.fontMetrics = QFontMetrics(font);
}

QString styleSlotKey(StyleSlot slot)
{
    return QString::fromLatin1(infoStyle(slot).key);
}

bool styleSheetHasSlot(StyleSheetKind kind, StyleSlot slot)
{
    return infoStyle(slot).kinds[static_cast<int>(kind)];
}

QString styleSheetClassName(StyleSheetKind kind)
{
    return QString::fromLatin1(kClassNames[static_cast<int>(kind)]);
}

// On false, *kind is left untouched, so callers read it only after a true result.
bool styleSheetKindFromClassName(const QString &className, StyleSheetKind *kind)
{
    for (int i = 0; i < 4; ++i) {
        if (className == QLatin1String(kClassNames[i])) {
            *kind = static_cast<StyleSheetKind>(i);
            return true;
        }
    }
    return false;
}

StyleSheet::StyleSheet(StyleSheetKind kind) : m_kind(kind)
{}

const Style *StyleSheet::style(StyleSlot slot) const
{
    const auto it = m_slots.find(slot);
    return it == m_slots.end() ? nullptr : it->second;
}

void StyleSheet::setStyle(StyleSlot slot, const Style *style)
{
    // Checked before anything is stored, which is why callers may pass any slot and m_slots never
    // holds one the kind lacks.
    if (!styleSheetHasSlot(m_kind, slot))
        return;
    // A null style empties the slot, so every stored pointer is non-null. The sheet only refers to
    // the style and does not own it.
    if (style)
        m_slots[slot] = style;
    else
        m_slots.erase(slot);
}

// ---------------------------------------------------------------------------------------------

struct StyleRepository::Private
{
    // Holding each object by its own pointer keeps its address fixed while the container grows,
    // which sheets and callers rely on. Members are destroyed in reverse order, so the sheets go
    // before the styles they point to.
    std::deque<std::unique_ptr<Style>> styles;
    std::deque<std::unique_ptr<StyleSheet>> sheets;
};

StyleRepository::StyleRepository() : d(std::make_unique<Private>())
{}

// Defined here because unique_ptr needs the complete Private type to delete it.
StyleRepository::~StyleRepository() = default;

Style *StyleRepository::addStyle(const StyleDescription &description)
{
    Style &s = *addStyle();
    s.color = colorValue(description, "STYLE_COLOR");
    s.textColor = colorValue(description, "STYLE_TEXT_COLOR");
    // Tells a missing key (nullopt) from one present with an empty value, which matters for the
    // font flags below, where presence alone counts.
    auto value = [&](const char *key) -> std::optional<QString> {
        const auto it = description.find(QString::fromLatin1(key));
        return it == description.end() ? std::nullopt : std::optional<QString>(it->second);
    };
    if (const auto charset = value("STYLE_FONT_CHARSET"); charset && number(*charset))
        s.fontCharset = int(*number(*charset));
    s.fontColor = colorValue(description, "STYLE_FONT_COLOR");
    // The sign is dropped, so a height of -13 means 13 pixels. Zero is skipped because a font's
    // pixel size must be positive.
    if (const auto height = value("STYLE_FONT_HEIGHT"); height && number(*height) && *number(*height) != 0)
        s.font.setPixelSize(int(qAbs(*number(*height))));
    if (const auto name = value("STYLE_FONT_NAME"))
        s.font.setFamily(*name);
    s.font.setBold(value("STYLE_FONT_STYLE_BOLD").has_value());
    s.font.setItalic(value("STYLE_FONT_STYLE_ITALIC").has_value());
    s.font.setUnderline(value("STYLE_FONT_STYLE_UNDERLINE").has_value());
    s.font.setStrikeOut(value("STYLE_FONT_STYLE_STRIKEOUT").has_value());
    // Must come after the height: setPointSize() replaces a pixel size set earlier, which is how
    // the size wins when both are given.
    if (const auto size = value("STYLE_FONT_SIZE"); size && number(*size) && *number(*size) > 0)
        s.font.setPointSize(int(*number(*size)));
    s.name = value("STYLE_NAME").value_or(QString());
    return &s;
}

Style *StyleRepository::addStyle()
{
    d->styles.push_back(std::make_unique<Style>());
    return d->styles.back().get();
}

StyleSheet *StyleRepository::addStyleSheet(const StyleDescription &description, const QString &className)
{
    StyleSheetKind kind;
    // The class is checked first, so an unknown name returns before a sheet is added. From here on
    // kind is set.
    if (!styleSheetKindFromClassName(className, &kind))
        return nullptr;
    const auto name = description.find(QStringLiteral("STYLE_SHEET_NAME"));
    StyleSheet *sheet = addStyleSheet(kind, name == description.end() ? QString() : name->second);
    for (const SlotInfo &slot : kSlots) {
        const auto it = description.find(QString::fromLatin1(slot.key));
        // Styles are looked up by name at this moment, so they must be added before the sheet that
        // names them. An unknown name gives null and leaves the slot empty; a key for a slot this
        // kind lacks is ignored by setStyle().
        if (it != description.end())
            sheet->setStyle(slot.slot, style(it->second));
    }
    return sheet;
}

StyleSheet *StyleRepository::addStyleSheet(StyleSheetKind kind, const QString &name)
{
    d->sheets.push_back(std::make_unique<StyleSheet>(kind));
    d->sheets.back()->name = name;
    return d->sheets.back().get();
}

const Style *StyleRepository::style(const QString &name) const
{
    // Searches in order of insertion, so among styles of equal name the earliest wins and later
    // ones are reachable only by pointer or through a sheet.
    const auto it = std::find_if(d->styles.begin(), d->styles.end(), [&](const auto &s) { return s->name == name; });
    return it == d->styles.end() ? nullptr : it->get();
}

Style *StyleRepository::style(const QString &name)
{
    // as_const picks the const overload; without it this method would call itself without end.
    // Casting const away is sound because the repository holds its styles as non-const objects.
    return const_cast<Style *>(std::as_const(*this).style(name));
}

StyleSheet *StyleRepository::styleSheet(const QString &name) const
{
    const auto it = std::find_if(d->sheets.begin(), d->sheets.end(), [&](const auto &s) { return s->name == name; });
    return it == d->sheets.end() ? nullptr : it->get();
}

int StyleRepository::styleCount() const
{
    return int(d->styles.size());
}

int StyleRepository::styleSheetCount() const
{
    return int(d->sheets.size());
}

StyleSheet *StyleRepository::styleSheetAt(int index) const
{
    return index >= 0 && index < styleSheetCount() ? d->sheets[size_t(index)].get() : nullptr;
}

void StyleRepository::clear()
{
    // Sheets hold plain pointers to styles, so they are removed first. Every Style and StyleSheet
    // pointer handed out before is invalid afterwards.
    d->sheets.clear();
    d->styles.clear();
}

bool StyleRepository::saveStyleSheets(const QString &fileName) const
{
    vyn::rtl::IniFile ini(fileName);
    ini.setAutoSave(false);
    // Sections already in the file are removed first. After saving three sheets and then two,
    // "StyleSheet3" would otherwise remain and be loaded again.
    for (const QString &section : ini.ReadSections())
        ini.EraseSection(section);
    for (size_t i = 0; i < d->sheets.size(); ++i) {
        const StyleSheet &sheet = *d->sheets[i];
        // Sections are numbered from 1 by position rather than named after the sheet, so sheets
        // with equal or empty names do not overwrite each other.
        const QString section = QStringLiteral("StyleSheet%1").arg(i + 1);
        ini.WriteString(section, QStringLiteral("Name"), sheet.name);
        ini.WriteString(section, QStringLiteral("Class"), styleSheetClassName(sheet.kind()));
        for (const SlotInfo &slot : kSlots) {
            const Style *s = sheet.style(slot.slot);
            if (!s)
                continue;
            const QString key = QString::fromLatin1(slot.key);
            // The bare slot key holds the style's name and marks the slot as filled for
            // loadStyleSheets(). The style is written out in full under every slot using it, so
            // one shared by two slots comes back as two separate objects.
            ini.WriteString(section, key, s->name);
            // Unset colours get no key, which the loader turns back into nullopt, so "no colour"
            // stays distinct from black (0x00000000).
            if (s->color)
                ini.WriteString(section, key + QStringLiteral(".Color"), hex(*s->color));
            if (s->textColor)
                ini.WriteString(section, key + QStringLiteral(".TextColor"), hex(*s->textColor));
            if (s->fontColor)
                ini.WriteString(section, key + QStringLiteral(".FontColor"), hex(*s->fontColor));
            ini.WriteString(section, key + QStringLiteral(".Font"), s->font.toString());
            ini.WriteInteger(section, key + QStringLiteral(".FontCharset"), s->fontCharset);
        }
    }
    return ini.UpdateFile();
}

int StyleRepository::loadStyleSheets(const QString &fileName, const QString &className)
{
    StyleSheetKind kind;
    // The order matters: kind is compared only once the conversion has set it. An unknown class,
    // the tree list class and a missing file all give 0 with the repository unchanged.
    if (!styleSheetKindFromClassName(className, &kind) || kind == StyleSheetKind::TreeList || !QFile::exists(fileName))
        return 0;
    const vyn::rtl::IniFile ini(fileName);
    int loaded = 0;
    for (const QString &section : ini.ReadSections()) {
        // Sections of other classes are passed over and not counted. Matching sheets are added to
        // those already in the repository; nothing is replaced.
        if (ini.ReadString(section, QStringLiteral("Class"), QString()) != className)
            continue;
        StyleSheet *sheet = addStyleSheet(kind, ini.ReadString(section, QStringLiteral("Name"), QString()));
        for (const SlotInfo &slot : kSlots) {
            const QString key = QString::fromLatin1(slot.key);
            // The kind is tested here, although setStyle() tests it too, so that no style is
            // created for a slot that would then refuse it.
            if (!slot.kinds[int(kind)] || !ini.ValueExists(section, key))
                continue;
            Style &s = *addStyle();
            s.name = ini.ReadString(section, key, QString());
            auto color = [&](const QString &suffix) -> std::optional<quint32> {
                // A missing key reads as the empty default, which number() rejects, so the colour
                // stays unset.
                const auto n = number(ini.ReadString(section, key + suffix, QString()));
                return n ? std::optional<quint32>(quint32(*n)) : std::nullopt;
            };
            s.color = color(QStringLiteral(".Color"));
            s.textColor = color(QStringLiteral(".TextColor"));
            s.fontColor = color(QStringLiteral(".FontColor"));
            s.font.fromString(ini.ReadString(section, key + QStringLiteral(".Font"), QString()));
            s.fontCharset = ini.ReadInteger(section, key + QStringLiteral(".FontCharset"), 1);
            sheet->setStyle(slot.slot, &s);
        }
        ++loaded;
    }
    return loaded;
}

StyleDescription StyleRepository::parseDescription(const QString &text, QChar separator)
{
    StyleDescription description;
    for (const QString &pair : text.split(separator, Qt::SkipEmptyParts)) {
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        // Pairs without "=" or with nothing before it are dropped. Only the first "=" splits, so
        // "A=b=c" gives key "A" and value "b=c". A value cannot contain the separator. emplace()
        // does not overwrite, so the first of two equal keys is kept.
        if (eq > 0)
            description.emplace(pair.left(eq), pair.mid(eq + 1));
    }
    return description;
}

}   // namespace vyn::widgets
