// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Editor items: a named editor configuration (kind and settings, validate and change handlers)
// that grid columns, card rows, pivot fields and edit forms share by pointer, so that a change
// of an item reaches every user. EditRepository keeps the items of a program by exact name.

#include "vynwidgets_export.h"

#include <QByteArray>
#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QIcon;

class QModelIndex;

namespace vyn::widgets {

class ImageList;
class LookupSource;

enum class EditKind {
    Text,
    Memo,
    Date,
    Time,
    Calc,
    Currency,
    CheckBox,
    ComboBox,
    ImageComboBox,
    LookupComboBox,
    ButtonEdit,
    HyperLink,
    RadioGroup,
    ProgressBar,
    Label,
    Image,   // stored picture bytes, shown read-only (Picture.h)
};

enum class DateKind { Date, DateTime };
enum class CheckState { Unchecked, Checked, Grayed };
enum class EditButtonKind { Glyph, Ellipsis, Down, Text };

struct EditButton
{
    QString glyph;   // freedesktop icon name; empty: the kind's own mark
    EditButtonKind kind = EditButtonKind::Glyph;
    QString hint;
};

// A value of a radio group, combo or image combo.
struct EditChoice
{
    QVariant value;
    QString description;
    int image = -1;   // index in the item's image list; -1: none
};

// A column of a lookup combo's drop-down.
struct LookupColumn
{
    QString field;
    QString caption;
    int width = 80;
};

struct EditProperties
{
    // Common
    bool readOnly = false;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool autoSelect = true;
    bool hideSelection = true;
    int maxLength = 0;       // 0: no limit
    bool password = false;   // text and currency echo
    bool nullable = true;
    QString nullText;   // shown for a null value
    QVariant defaultValue;

    // Numbers (calculator and currency)
    QString displayFormat;   // FormatFloat; empty: the kind's own
    QString editFormat;
    int decimalPlaces = -1;   // -1: as typed
    int precision = 15;
    bool thousandSeparator = false;
    bool scientificFormat = false;
    bool immediatePost = false;
    bool validateOnEnter = true;
    bool quickClose = false;
    bool beepOnError = true;
    bool useDisplayFormatWhenEditing = false;
    bool useLeftAlignmentOnEditing = true;
    QVariant minValue, maxValue;   // invalid: no limit

    // Dates
    DateKind dateKind = DateKind::Date;
    bool weekNumbers = false;
    bool inputCheck = false;     // accept only the regional date-time texts
    QString dateDisplayFormat;   // FormatDateTime tokens; empty: the regional short forms

    // Check box
    QVariant valueChecked = true, valueUnchecked = false, valueGrayed;
    bool allowGrayed = false;
    bool multiLine = false;

    // Combos, radio groups, image combos
    std::vector<EditChoice> choices;
    bool fixedList = false;   // combo: only listed values
    bool sorted = false;
    bool picturesOnly = false;   // image combo: no descriptions shown
    bool noImages = false;       // image combo: no image list at all
    bool postOnTab = false;
    // Combos and lookups: the rows the drop-down shows before it scrolls, in a list under the
    // field; 0: the style's own drop-down (ten rows, a fixed list's whole list over the field).
    int dropDownRows = 0;

    // Lookup combo
    std::vector<LookupColumn> listColumns;
    QStringList keyFields;
    int listFieldIndex = 0;   // list column whose text is shown
    bool dropDownAutoWidth = true;

    // Button edit
    std::vector<EditButton> buttons;

    // Hyperlink
    QString prefix = QStringLiteral("http://");
    bool prefixOnExecuteOnly = true;
    bool singleClick = true;
    QColor linkColor = QColor(0, 0, 255);
    QStringList suggestions;

    // Image: stretched to the cell, or its picture shown in a pop-up on a click
    bool stretch = false;
    bool popup = false;

    // Progress bar
    QColor beginColor = QColor(0, 0, 128), endColor = QColor(0, 0, 128);
    int borderWidth = 0;
    double peakValue = 0;
    double minimum = 0, maximum = 100;

    std::map<QString, QString> extra;   // settings with no field of their own
};

// Handlers run by the editors: validate may change the value or refuse it (return false with
// an error text); change sees the editor's text as it is typed.
struct EditState
{
    QString text;
    int cursor = 0;
    QVariant value;
    bool focused = false;
    bool refused = false;   // set by the handler: the editor beeps and keeps the old text
};
using ValidateHandler = std::function<bool(QVariant &value, QString &error)>;
using ChangeHandler = std::function<void(EditState &state)>;

class VYNWIDGETS_EXPORT EditItem : public QObject
{
    Q_OBJECT
public:
    EditItem(const QString &name, EditKind kind, QObject *parent = nullptr);
    ~EditItem() override;

    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    EditKind kind() const { return m_kind; }

    const EditProperties &properties() const { return m_props; }
    // Changes the settings and tells every user (views repaint, editors re-read).
    void changeProperties(const std::function<void(EditProperties &)> &change);

    void setImages(const ImageList *images)
    {
        m_images = images;
        Q_EMIT changed();
    }
    const ImageList *images() const { return m_images; }
    void setLookup(std::shared_ptr<LookupSource> source);
    LookupSource *lookup() const { return m_lookup.get(); }

    ValidateHandler onValidate;
    ChangeHandler onChange;
    // Image: the reader that decodes the picture of the cell (Picture.h); empty or no handler: the
    // reader recognising the bytes.
    std::function<QByteArray(const QModelIndex &index)> onPictureFormat;

    // Display of a value: the text a cell or a read-only editor shows, and the picture index.
    QString displayText(const QVariant &value) const;
    int imageIndex(const QVariant &value) const;
    QIcon icon(const QVariant &value) const;
    CheckState checkState(const QVariant &value) const;
    // How a check box shows a null value: the "NullStyle" setting ("GRAYED_CHECKED",
    // "INACTIVE" or "UNCHECKED"); empty when the item names none.
    QString checkNullStyle() const;
    const EditChoice *choice(const QVariant &value) const;
    // The display format of a number item; "" for any other kind.
    QString numberDisplayFormat() const;
    // Runs the validate handler (true when there is none).
    bool validate(QVariant &value, QString &error) const;

Q_SIGNALS:
    void changed();

private:
    QString m_name;
    EditKind m_kind;
    EditProperties m_props;
    const ImageList *m_images = nullptr;
    std::shared_ptr<LookupSource> m_lookup;
};

using EditItemPtr = std::shared_ptr<EditItem>;

// Items in the order of creation; names compared exactly.
class VYNWIDGETS_EXPORT EditRepository : public QObject
{
    Q_OBJECT
public:
    explicit EditRepository(QObject *parent = nullptr);
    ~EditRepository() override;

    EditItemPtr createItem(const QString &name, EditKind kind);
    // Adds or, under a name already taken, replaces (the old item leaves the repository).
    void add(EditItemPtr item);
    bool remove(const QString &name);
    EditItemPtr item(const QString &name) const;
    EditItem *get(const QString &name) const { return item(name).get(); }
    int count() const { return int(m_items.size()); }
    EditItemPtr at(int index) const { return m_items.at(size_t(index)); }

private:
    std::vector<EditItemPtr> m_items;
};

// Equality of a stored value with a cell's value: numbers as numbers, otherwise as text.
VYNWIDGETS_EXPORT bool editValuesEqual(const QVariant &a, const QVariant &b);

}   // namespace vyn::widgets
