// SPDX-License-Identifier: GPL-3.0-or-later
// The id pickers: the id combo, the single and the multiple id button edits.
#include "uvynDbControls2.h"

#include "Convert.h"
#include "PluralForms.h"
#include "EditorTypes.h"
#include "uvynView.h"
#include "vynStringList.h"

#include <QComboBox>
#include <QEvent>
#include <QSignalBlocker>
#include <QStandardItemModel>

#include <functional>
#include <utility>

namespace {

// Binds three kinds of editors to ids of rows in a TvynView: a combo that holds the id as item
// data, a button edit for one id and a button edit for a string of ids. SetView supplies the view
// and the list field, and the ChangeId and Fill methods then turn an id into the text shown. In
// the combo the reading goes Fill, ChangeId, SetId, and it can be put off until the user first
// touches the widget. The first two kinds also keep the selected row in record, from which
// GetValue(column) answers.
QComboBox *comboOfDbControls2Id(vyn::widgets::ComboBoxEdit *edit)
{
    return edit ? qobject_cast<QComboBox *>(edit->inputWidget()) : nullptr;
}

// The list's texts and keys as the combo's items, in order; appended in one step where the combo
// keeps the standard model, so a long list is not laid out again item by item.
void addItems(QComboBox &combo, const vyn::data::StringList &list)
{
    auto *model = qobject_cast<QStandardItemModel *>(combo.model());
    // A combo with a model of another type has no QStandardItem rows to append to, so its items go
    // in through addItem.
    if (!model) {
        for (const vyn::data::StringItem &item : list)
            combo.addItem(item.text, item.object);
        return;
    }
    QList<QStandardItem *> items;
    items.reserve(list.count());
    for (const vyn::data::StringItem &item : list) {
        auto *row = new QStandardItem(item.text);
        // itemData and findData look under Qt::UserRole by default, so the key has to be stored
        // there for GetId and ChangeId to find it.
        row->setData(item.object, Qt::UserRole);
        items.append(row);
    }
    // The model takes ownership of the appended rows, so none of them is deleted here.
    model->invisibleRootItem()->appendRows(items);
}

// Runs its action before the first focus, click, key or wheel turn the watched widget receives.
class FirstTouch : public QObject
{
public:
    explicit FirstTouch(std::function<void()> action) : m_action(std::move(action)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::Wheel:
            if (m_action) {
                // The action is moved out before it runs, so it runs once only. Events that arrive
                // while the list is being read find m_action empty, and the local copy keeps the
                // callable alive to its end.
                const std::function<void()> action = std::exchange(m_action, nullptr);
                action();
            }
            break;
        default: break;
        }
        // The base filter returns false, so the event still reaches the widget: the click that
        // fills the list also opens it.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

// Gives a null string for a column the record lacks, so callers need no check of their own.
QString columnOf(const TvynRecord &record, const QString &column)
{
    const auto it = record.find(column);
    return it == record.end() ? QString() : it->second;
}

}   // namespace

// ---- id combo ---------------------------------------------------------------------------------

TvynComboBoxId2::TvynComboBoxId2(TcxComboBox *comboBox, const QString &defaultId, bool comboTakesText)
    : TvynDbControl2(comboBox, defaultId, comboTakesText),
      initialId(vyn::rtl::StrToIntDef(defaultId, 0))
{}

TvynComboBoxId2::~TvynComboBoxId2() = default;

// Stores the source without reading it. An empty listField keeps the one set before, while where
// and order are replaced even by empty strings.
void TvynComboBoxId2::SetViewNoFill(TvynView *view, const QString &listField, const QString &where,
                                    const QString &order)
{
    this->view = view;
    this->where = where;
    this->order = order;
    if (!listField.isEmpty())
        this->listField = listField;
}

void TvynComboBoxId2::SetView(TvynView *view, const QString &listField, const QString &where, const QString &order)
{
    SetViewNoFill(view, listField, where, order);
    // Reading can wait only when no id is preset: an id such as 17 must be looked up in the full
    // list to show its text, whereas 0 is served by the first position alone.
    if (initialId == 0 && GetProperty(QStringLiteral("FILL_ON_DEMAND")) == u"1") {
        awaitUser();
    } else {
        Fill();
        ChangeId(initialId);
    }
    if (QComboBox *combo = comboOfDbControls2Id(comboBox)) {
        const QSignalBlocker quiet(combo);
        // The index is kept across setEditable and set again afterwards, with signals blocked, so
        // that switching the edit style neither moves the selection nor reports a change.
        const int index = combo->currentIndex();
        combo->setEditable(GetProperty(QStringLiteral("DROP_DOWN_LIST_STYLE")) == QLatin1String("LS_EDIT_LIST"));
        combo->setCurrentIndex(index);
    }
}

// Puts the combo in the waiting state: at most the first position is in the list, and FirstTouch
// calls fillPending when the user reaches for it. Without an input combo nothing is set up.
void TvynComboBoxId2::awaitUser()
{
    QComboBox *combo = comboOfDbControls2Id(comboBox);
    if (!combo)
        return;
    {
        const QSignalBlocker quiet(combo);
        combo->clear();
        record.clear();
        const QString first = GetProperty(QStringLiteral("FIRST_POSITION"));
        if (!first.isEmpty())
            combo->addItem(first, 0);
        combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
    }
    // Fill disables a combo with fewer than two items. Here it must stay enabled despite its
    // single item, or the user could not touch it to start the reading.
    comboBox->setEnabled(true);
    pending = true;
    // Assigning a new trigger destroys an earlier one, and Qt drops a destroyed object from the
    // widget's event filters, so one filter at most is at work.
    trigger = std::make_unique<FirstTouch>([this] { fillPending(); });
    combo->installEventFilter(trigger.get());
}

void TvynComboBoxId2::fillPending()
{
    if (!pending)
        return;
    // Cleared before Refresh, because Refresh ends in ChangeId, which calls this method again for
    // an id above 0.
    pending = false;
    // The same first position after the reading: no change to report.
    const QSignalBlocker quietEdit(comboBox);
    const QSignalBlocker quiet(comboOfDbControls2Id(comboBox));
    // GetId is evaluated before the list is cleared, so Refresh can put the same entry back.
    Refresh(GetId());
}

void TvynComboBoxId2::Fill()
{
    QComboBox *combo = comboOfDbControls2Id(comboBox);
    // Without a view, a list field or a combo the present items stay as they are, and so does the
    // waiting state.
    if (!view || listField.isEmpty() || !combo)
        return;
    // Any full reading ends the waiting, also one started by ChangeWhere, so the first touch will
    // not read the list a second time.
    pending = false;
    const QSignalBlocker quiet(combo);
    combo->clear();
    combo->setEditText(QString());
    record.clear();
    vyn::data::StringList list;
    view->SelectListWhereOrder(&list, listField, where, order, true, false, false);
    addItems(*combo, list);
    const QString first = GetProperty(QStringLiteral("FIRST_POSITION"));
    if (!first.isEmpty())
        combo->insertItem(0, first, 0);   // the items keep the order they were added in: no sorting
    // Leaves nothing selected, so a caller has to follow with ChangeId. SetId sees the index below
    // 0 and then selects an entry even if the id is unchanged.
    combo->setCurrentIndex(-1);
    // One item leaves nothing to choose. A first position with one row makes 2 items and enables
    // the combo; a lone row without a first position disables it.
    comboBox->setEnabled(combo->count() > 1);
}

// Gives 0 both when nothing is selected and when the selected entry carries the key 0, as the
// first position does.
int TvynComboBoxId2::GetId() const
{
    const QComboBox *combo = comboOfDbControls2Id(comboBox);
    if (!combo || combo->currentIndex() < 0)
        return 0;
    return combo->itemData(combo->currentIndex()).toInt();
}

// Selects by list position, not by id, and returns the id. With id 5 selected and key 17 at
// position 3, SetId(3) moves the selection, reads row 17 into record and returns 17. An index of
// -1 means keep the current entry.
int TvynComboBoxId2::SetId(int index)
{
    const CodeChange change(*this);
    QComboBox *combo = comboOfDbControls2Id(comboBox);
    if (!combo)
        return 0;
    int current = GetId();
    const int newId = index == -1 ? current : combo->itemData(index).toInt();
    // Entries with a negative key are never selected. The second half lets an unchanged id through
    // when the combo has no selection, as after Fill.
    if (newId >= 0 && (newId != current || combo->currentIndex() < 0)) {
        record.clear();
        // std::min(0, count - 1) gives 0 for a list with items and -1 for an empty one, so -1
        // never stays while there is something to select.
        combo->setCurrentIndex(index == -1 ? std::min(0, combo->count() - 1) : index);
        current = newId;
    }
    // The row of the selected id, read once here for both cases.
    if (current > 0 && view)
        view->SelectRecordPk(&record, QString::number(newId), true);
    return current;
}

// An id below 0 keeps the current entry and rereads its row. An id that is not in the list makes
// findData return -1, which SetId also takes as keep.
int TvynComboBoxId2::ChangeId(int id)
{
    // Only an id above 0 needs the full list; 0 can be answered by the first position, so the
    // waiting goes on.
    if (id > 0)
        fillPending();
    const QComboBox *combo = comboOfDbControls2Id(comboBox);
    if (!combo)
        return 0;
    const int index = id < 0 ? combo->currentIndex() : combo->findData(id);
    return SetId(index);
}

int TvynComboBoxId2::ChangeId(const QString &text)
{
    // The text may belong to a row not read yet, so the list is completed before the search.
    fillPending();
    const QComboBox *combo = comboOfDbControls2Id(comboBox);
    return combo ? SetId(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive)) : 0;
}

void TvynComboBoxId2::ChangeWhere(const QString &where)
{
    this->where = where;
    Refresh(GetId());
}

void TvynComboBoxId2::ChangeWhere(const QString &where, const QString &order)
{
    this->where = where;
    this->order = order;
    Refresh(GetId());
}

// Takes effect with the next Fill; the items shown now are not reread.
void TvynComboBoxId2::ChangeField(const QString &listField)
{
    if (!listField.isEmpty())
        this->listField = listField;
}

int TvynComboBoxId2::Refresh(int id)
{
    const CodeChange change(*this);   // the same id again after the reload is no change
    Fill();
    return ChangeId(id);
}

void TvynComboBoxId2::Fill(const QString &text)
{
    // A text that is no number becomes -1, so ChangeId keeps the current entry instead of jumping
    // to the one with key 0.
    ChangeId(vyn::rtl::StrToIntDef(text, -1));
}

QString TvynComboBoxId2::GetValue()
{
    return QString::number(GetId());
}

QString TvynComboBoxId2::GetValue(const QString &column)
{
    const QComboBox *combo = comboOfDbControls2Id(comboBox);
    if (column.isEmpty() || !combo)
        return QString();
    // The user may have picked another entry since record was read, so SetId reads the row of the
    // current one again. This makes the call a database read, and with nothing selected it also
    // selects the first item.
    SetId(combo->currentIndex());
    return record.empty() ? QString() : columnOf(record, column);
}

// ---- single id --------------------------------------------------------------------------------

TvynEditId2::TvynEditId2(TcxButtonEdit *buttonEdit, const QString &defaultText)
    : TvynDbControl2(buttonEdit, defaultText)
{}

TvynEditId2::~TvynEditId2() = default;

// Does not touch the shown text or the id; nullText is used from the next SetNullId or failed
// lookup on.
void TvynEditId2::SetView(TvynView *view, const QString &listField, const QString &nullText)
{
    this->view = view;
    this->nullText = nullText;
    if (!listField.isEmpty())
        this->listField = listField;
}

// Ignores ids of 0 and below; clearing goes through SetNullId.
void TvynEditId2::ChangeId(int n)
{
    const CodeChange change(*this);
    if (n <= 0 || !view || listField.isEmpty())
        return;
    // The same id is skipped only while its row is held. After a lookup that found nothing record
    // is empty, so asking again reads again.
    if (n == id && !record.empty())
        return;
    id = n;
    record.clear();
    if (view->SelectRecordPk(&record, QString::number(n), true) > 0)
        buttonEdit->setText(columnOf(record, listField));
    else
        buttonEdit->setText(nullText);
}

void TvynEditId2::SetNullId()
{
    SetNullId(nullText);
}

void TvynEditId2::SetNullId(const QString &text)
{
    const CodeChange change(*this);
    id = 0;
    record.clear();
    if (buttonEdit)
        buttonEdit->setText(text);
}

// Answers from the row that ChangeId read and does not query the view.
QString TvynEditId2::GetValue(const QString &column) const
{
    return column.isEmpty() || record.empty() ? QString() : columnOf(record, column);
}

void TvynEditId2::Fill(const QString &text)
{
    const CodeChange change(*this);
    // Text that is no number counts as 0 and clears the edit, unlike in the combo, where it keeps
    // the selection.
    const int n = vyn::rtl::StrToIntDef(text, 0);
    if (n <= 0)
        SetNullId();
    else
        ChangeId(n);
}

QString TvynEditId2::GetValue()
{
    return QString::number(id);
}

// ---- several ids ------------------------------------------------------------------------------

TvynEditMultiId::TvynEditMultiId(TcxButtonEdit *buttonEdit, const QString &defaultText)
    : TvynDbControl2(buttonEdit, defaultText)
{
    if (buttonEdit) {
        buttonEdit->setText(QString());
        buttonEdit->setToolTip(QString());
    }
}

TvynEditMultiId::~TvynEditMultiId() = default;

void TvynEditMultiId::SetView(TvynView *view, const QString &listField, const QString &nullText)
{
    this->view = view;
    this->nullText = nullText;
    if (!listField.isEmpty())
        this->listField = listField;
    if (buttonEdit)
        buttonEdit->setText(nullText);
}

// The word follows the count through pluralForm; when that picks the third form for 5, the result
// is "( 5 pozycji )".
QString TvynEditMultiId::CountText(int count)
{
    const QString word =
        vyn::rtl::pluralForm(count, QStringLiteral("pozycja"), QStringLiteral("pozycje"), QStringLiteral("pozycji"));
    return QStringLiteral("( ") + QString::number(count) + QLatin1Char(' ') + word + QStringLiteral(" )");
}

void TvynEditMultiId::ChangeId(const QString &newIds)
{
    // The ids are compared as text, so "1,2" and "2,1" count as different and are read again. An
    // empty string is ignored here; Fill sends it to SetNullId.
    if (newIds.isEmpty() || !view || listField.isEmpty() || newIds == ids || !buttonEdit)
        return;
    ids = newIds;
    TvynConditions conditions;
    conditions.emplace(QStringLiteral("ID"),
                       TvynDbWhereConditions(vynSqlGlobal::woIn, newIds, QString(), false, false));
    vyn::data::StringList list;
    view->SelectListWhere(&list, listField, view->MakeWhere(&conditions, QString()), false, false, false);
    const QString names = list.texts().join(QStringLiteral(", "));
    // Counts the rows found, not the ids asked for. One row shows its name, more show the count
    // with the names in the tooltip, and none leaves both empty.
    const int n = list.count();
    buttonEdit->setText(n == 0 ? QString() : n == 1 ? names : CountText(n));
    buttonEdit->setToolTip(names);
}

void TvynEditMultiId::SetNullId()
{
    SetNullId(nullText);
}

void TvynEditMultiId::SetNullId(const QString &text)
{
    ids.clear();
    if (buttonEdit) {
        buttonEdit->setToolTip(QString());
        buttonEdit->setText(text);
    }
}

void TvynEditMultiId::Fill(const QString &text)
{
    if (text.isEmpty())
        SetNullId();
    else
        ChangeId(text);
}
