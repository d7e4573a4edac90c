// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditItem.h"

#include "Convert.h"
#include "DataSet.h"
#include "ImageList.h"
#include "LookupSource.h"
#include "Regional.h"

#include <QDate>
#include <QDateTime>
#include <QIcon>
#include <algorithm>

namespace vyn::widgets {

namespace {

// Booleans count as numbers, so a field holding 1 equals a choice or check value of true.
bool numeric(const QVariant &v)
{
    return vyn::rtl::isNumericValue(v) || v.typeId() == QMetaType::Bool;
}

QString numberText(const EditProperties &p, EditKind kind, double value)
{
    using namespace vyn::rtl;
    // The first setting that applies decides: the display format, then scientific notation, then
    // fixed decimals (0 is a real setting, a negative number means none), then the regional
    // decimals for currency, and last the general form.
    if (!p.displayFormat.isEmpty())
        return FormatFloat(p.displayFormat, value);
    if (p.scientificFormat)
        return FloatToStrF(value, FloatFormat::Exponent, p.precision, 2);
    if (p.decimalPlaces >= 0)
        return FloatToStrF(value, p.thousandSeparator ? FloatFormat::Number : FloatFormat::Fixed, 18, p.decimalPlaces);
    if (kind == EditKind::Currency)
        return FloatToStrF(value, FloatFormat::Number, 18, regionalSettings().currencyDecimals);
    return FloatToStrF(value, FloatFormat::General, p.precision, 0);
}

// A time by the display format when one is given (hh:mm drops the seconds), else the long time format.
QString timeText(const EditProperties &p, const QTime &time)
{
    using namespace vyn::rtl;
    // FormatDateTime needs a full date and time; 30 December 1899 is day zero of Delphi's date
    // type, so the value is a bare time.
    return p.dateDisplayFormat.isEmpty() ? TimeToStr(time)
                                         : FormatDateTime(p.dateDisplayFormat, QDateTime(QDate(1899, 12, 30), time));
}

QString dateText(const EditProperties &p, const QVariant &value)
{
    using namespace vyn::rtl;
    // A date becomes midnight of its day. Any other type is read from its text, and text that is
    // no date is shown unchanged.
    QDateTime dt;
    if (value.typeId() == QMetaType::QDate)
        dt = QDateTime(value.toDate(), QTime(0, 0));
    else if (value.typeId() == QMetaType::QDateTime)
        dt = value.toDateTime();
    else if (!TryStrToDateTime(value.toString(), dt))
        return value.toString();
    if (!p.dateDisplayFormat.isEmpty())
        return FormatDateTime(p.dateDisplayFormat, dt);
    // The time is dropped only here; a display format given above decides for itself what is
    // shown.
    if (p.dateKind == DateKind::Date)
        return DateToStr(dt.date());
    return DateTimeToStr(dt);
}

}   // namespace

bool editValuesEqual(const QVariant &a, const QVariant &b)
{
    // Null equals only null, so an empty field matches neither 0 nor an empty text.
    if (vyn::rtl::VarIsNull(a) || vyn::rtl::VarIsNull(b))
        return vyn::rtl::VarIsNull(a) && vyn::rtl::VarIsNull(b);
    // Numbers are compared by value whatever their types; a pair with a value that is not numeric
    // is compared as text.
    if (numeric(a) && numeric(b))
        return a.toDouble() == b.toDouble();
    return a.toString() == b.toString();
}

EditItem::EditItem(const QString &name, EditKind kind, QObject *parent) : QObject(parent), m_name(name), m_kind(kind)
{
    if (kind == EditKind::Currency || kind == EditKind::Calc)
        m_props.alignment = Qt::AlignRight | Qt::AlignVCenter;
    // With this preset numberText() takes its first branch; the regional currency decimals come
    // into use only once displayFormat is cleared.
    if (kind == EditKind::Currency)
        m_props.displayFormat = QStringLiteral(",0.00;-,0.00");
}

EditItem::~EditItem() = default;

void EditItem::changeProperties(const std::function<void(EditProperties &)> &change)
{
    // The callback may set several properties at once; changed() is emitted one time, after all of
    // them.
    change(m_props);
    Q_EMIT changed();
}

void EditItem::setLookup(std::shared_ptr<LookupSource> source)
{
    m_lookup = std::move(source);
    Q_EMIT changed();
}

const EditChoice *EditItem::choice(const QVariant &value) const
{
    // The first equal choice wins. The pointer leads into m_props.choices, so it must not be kept
    // past a change of the properties.
    const auto it = std::find_if(m_props.choices.begin(), m_props.choices.end(),
                                 [&](const EditChoice &c) { return editValuesEqual(c.value, value); });
    return it == m_props.choices.end() ? nullptr : &*it;
}

QString EditItem::displayText(const QVariant &value) const
{
    using namespace vyn::rtl;
    // Null is settled before the kind is looked at, so nullText applies to every kind, check boxes
    // and lists included.
    if (VarIsNull(value) || !value.isValid())
        return m_props.nullText;
    switch (m_kind) {
    case EditKind::Currency:
    case EditKind::Calc: {
        // A value that is not a number is parsed from its text; when that fails the text itself is
        // shown, so nothing stored is hidden.
        bool ok = numeric(value);
        const double v = ok ? value.toDouble() : StrToFloat(value.toString(), &ok);
        return ok ? numberText(m_props, m_kind, v) : value.toString();
    }
    case EditKind::Date: return dateText(m_props, value);
    case EditKind::Time:
        return value.typeId() == QMetaType::QTime ? timeText(m_props, value.toTime()) : VarToStr(value);
    case EditKind::CheckBox:
    case EditKind::Image:
    case EditKind::ProgressBar: return QString();
    case EditKind::ImageComboBox:
    case EditKind::RadioGroup:
    case EditKind::ComboBox: {
        if (m_props.picturesOnly)
            return QString();
        const EditChoice *c = choice(value);
        if (c)
            return c->description;
        // A combo box shows a value missing from its choices as it is; the other two kinds show
        // nothing for it.
        return m_kind == EditKind::ComboBox ? VarToStr(value) : QString();
    }
    case EditKind::LookupComboBox: {
        if (!m_lookup || m_props.listColumns.empty())
            return QString();
        // The empty list has returned above, so the upper bound is at least 0. With two columns an
        // index of 5 becomes 1 and one of -1 becomes 0.
        const size_t i = size_t(std::clamp<int>(m_props.listFieldIndex, 0, int(m_props.listColumns.size()) - 1));
        return m_lookup->text(value, m_props.listColumns[i].field);
    }
    case EditKind::Text:
        if (m_props.password)
            return QString(VarToStr(value).size(), QChar(0x25CF));
        return VarToStr(value);
    default: return VarToStr(value);
    }
}

int EditItem::imageIndex(const QVariant &value) const
{
    // Of the kinds with choices only ImageComboBox gives a picture; -1 means none, and icon()
    // turns it into an empty icon.
    if (m_kind != EditKind::ImageComboBox || m_props.noImages)
        return -1;
    const EditChoice *c = choice(value);
    return c ? c->image : -1;
}

QIcon EditItem::icon(const QVariant &value) const
{
    const int index = imageIndex(value);
    return index >= 0 && m_images ? m_images->icon(index) : QIcon();
}

CheckState EditItem::checkState(const QVariant &value) const
{
    // The two set values come first, so a null that is itself the checked or unchecked value is
    // decided here and NullStyle is not asked.
    if (editValuesEqual(value, m_props.valueChecked))
        return CheckState::Checked;
    if (editValuesEqual(value, m_props.valueUnchecked))
        return CheckState::Unchecked;
    if (vyn::rtl::VarIsNull(value)) {
        const QString nullStyle = checkNullStyle();
        // A null is grayed unless NullStyle says otherwise, even when allowGrayed is off.
        return nullStyle == QLatin1String("INACTIVE") || nullStyle == QLatin1String("UNCHECKED") ? CheckState::Unchecked
                                                                                                 : CheckState::Grayed;
    }
    // A value that is neither of the two, such as 7 with 1 and 0 set, is grayed only where that
    // state is allowed.
    return m_props.allowGrayed ? CheckState::Grayed : CheckState::Unchecked;
}

QString EditItem::checkNullStyle() const
{
    const auto it = m_props.extra.find(QStringLiteral("NullStyle"));
    return it == m_props.extra.end() ? QString() : it->second;
}

QString EditItem::numberDisplayFormat() const
{
    return m_kind == EditKind::Currency || m_kind == EditKind::Calc ? m_props.displayFormat : QString();
}

bool EditItem::validate(QVariant &value, QString &error) const
{
    // The handler gets the value by reference and may change it; without a handler every value is
    // accepted.
    return onValidate ? onValidate(value, error) : true;
}

// ---------------------------------------------------------------------------------------------

EditRepository::EditRepository(QObject *parent) : QObject(parent)
{}
EditRepository::~EditRepository() = default;

EditItemPtr EditRepository::createItem(const QString &name, EditKind kind)
{
    // The item is made without a parent, as the shared pointer owns it; a QObject parent would
    // delete it a second time.
    auto item = std::make_shared<EditItem>(name, kind);
    add(item);
    return item;
}

void EditRepository::add(EditItemPtr item)
{
    if (!item)
        return;
    const auto it =
        std::find_if(m_items.begin(), m_items.end(), [&](const EditItemPtr &i) { return i->name() == item->name(); });
    // Names stay unique: an item of the same name is replaced in its place in the list. Whoever
    // still holds the former item keeps using that one.
    if (it != m_items.end())
        *it = std::move(item);
    else
        m_items.push_back(std::move(item));
}

bool EditRepository::remove(const QString &name)
{
    const auto it =
        std::find_if(m_items.begin(), m_items.end(), [&](const EditItemPtr &i) { return i->name() == name; });
    if (it == m_items.end())
        return false;
    // Only the repository's share is given up; the item lives on while others hold it.
    m_items.erase(it);
    return true;
}

EditItemPtr EditRepository::item(const QString &name) const
{
    const auto it =
        std::find_if(m_items.begin(), m_items.end(), [&](const EditItemPtr &i) { return i->name() == name; });
    return it == m_items.end() ? nullptr : *it;
}

}   // namespace vyn::widgets
