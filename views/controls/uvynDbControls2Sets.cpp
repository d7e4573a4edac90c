// SPDX-License-Identifier: GPL-3.0-or-later
// The binding set of an edit form and the filter set of a list panel.
#include "uvynDbControls2.h"

#include "uAppInterface.h"
#include "uvynInterface.h"
#include "uvynDbEngine.h"
#include "uvynDbTech.h"
#include "uvynSystemLog.h"
#include "uvynView.h"

#include <QTabWidget>
#include <QWidget>

namespace {

// Two sets that hold control bindings by field name and own them, deleting them in their
// destructors. The first moves data between an edit form and a database row: it selects the row
// through the view, hands each column's text to the binding of the same name, and collects the
// values back. The second turns the values of a list panel's filters into conditions and a where
// clause. Both fill a binding through one helper that logs a text the binding could not read and
// returns false.
void logFillFailure(const QString &field, const TvynDbControl2 &binding)
{
    if (IF && IF->Log)
        IF->Log->Error(QStringLiteral("[DB_CONTROLS] Nie można odczytać wartości pola ") + field
                       + QStringLiteral(": \"") + binding.FailedText() + QLatin1Char('"'));
}

// Fills one binding; false (logged) when it could not read the text.
bool fillBinding(const QString &field, TvynDbControl2 *binding, const QString &text)
{
    // Fill returns no result of its own; the binding keeps the outcome, so FillFailed has to be
    // asked right after it.
    binding->Fill(text);
    if (!binding->FillFailed())
        return true;
    logFillFailure(field, *binding);
    return false;
}

// Its own visible and enabled flags, whatever its parents show.
bool shownAndEnabled(const QWidget *w)
{
    // isHidden rather than isVisible: a control on a tab page that is not current is not visible,
    // yet it was not hidden itself and must still count as shown.
    return w && !w->isHidden() && !w->testAttribute(Qt::WA_Disabled);
}

// Every tab page holding the widget, made current; a QTabWidget page sits in its stack.
void showTabPageOf(QWidget *w)
{
    for (QWidget *page = w->parentWidget(); page && page->parentWidget(); page = page->parentWidget()) {
        // A page's parent is the tab widget's internal stack and the grandparent is the
        // QTabWidget, hence the two steps up. The walk goes on to the top, so with nested tabs the
        // outer pages are switched as well.
        auto *tabs = qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget());
        // indexOf leaves out widgets that sit two levels below a QTabWidget without being one of
        // its pages.
        if (tabs && tabs->indexOf(page) >= 0)
            tabs->setCurrentWidget(page);
    }
}

}   // namespace

// ---- binding set ------------------------------------------------------------------------------

TvynDbControls2::TvynDbControls2(TvynDbControlLinks2 links, TvynView *view) : links(std::move(links)), view(view)
{}

// The set owns its bindings, so no one else may delete them; a link without a binding holds null,
// which delete accepts.
TvynDbControls2::~TvynDbControls2()
{
    for (auto &[name, link] : links)
        delete link.dbControl;
}

void TvynDbControls2::SetView(TvynView *view)
{
    // Changes only where later readings come from; the bindings keep their own views and values.
    this->view = view;
}

void TvynDbControls2::SetDefaultValues()
{
    for (auto &[name, link] : links)
        if (link.dbControl)
            link.dbControl->SetDefaultValue();
}

// Names without a binding are passed over. It stops at the first text that cannot be read, and the
// controls filled before it keep their new values.
bool TvynDbControls2::SetUserValues(const std::map<QString, QString> *values)
{
    if (!values)
        return true;
    for (const auto &[name, value] : *values) {
        const auto it = links.find(name);
        if (it != links.end() && it->second.dbControl && !fillBinding(name, it->second.dbControl, value))
            return false;
    }
    return true;
}

// The result is that of SelRecord when a row was read and all fields were filled; NoControls, -1
// or FillFailed tell why not. A filling that fails leaves the earlier controls already changed.
int TvynDbControls2::SetFromDatabaseWhere(const QString &where, const std::set<QString> *fields)
{
    if (links.empty())
        return NoControls;
    if (!view || !view->getDbT())
        return -1;
    TvynRecord record;
    // The where text is put directly behind the view's name, so it must bring its own leading
    // space and keyword. An empty one selects without a condition.
    const int result =
        view->getDbT()->SelRecord(QStringLiteral("SELECT * FROM ") + view->getName() + where, &record, false);
    if (result <= 0)
        return result;
    const auto fill = [&](const QString &name, TvynDbControl2 *binding) {
        const auto column = record.find(name);
        // A field without a binding or without a column in the row counts as done; only a text the
        // binding could not read gives false.
        return !binding || column == record.end() || fillBinding(name, binding, column->second);
    };
    // A null pointer means all links, while an empty set means none.
    if (fields) {
        for (const QString &name : *fields) {
            const auto it = links.find(name);
            if (it != links.end() && !fill(name, it->second.dbControl))
                return FillFailed;
        }
    } else {
        for (const auto &[name, link] : links)
            if (!fill(name, link.dbControl))
                return FillFailed;
    }
    return result;
}

int TvynDbControls2::SetFromDatabasePk(const QString &pkValue, const std::set<QString> *fields)
{
    if (links.empty())
        return NoControls;
    if (pkValue.isEmpty())
        return NoPkValue;
    if (!view)
        return -1;
    const TvynRecord key{{view->getPrimaryKey(), pkValue}};
    const QString where = view->MakeWhere(&key, QString());
    // The row is checked for first, so that a missing one is reported as NoRecord and not as the
    // plain result of the select.
    if (!view->RecExists(where))
        return NoRecord;
    return SetFromDatabaseWhere(where, fields);
}

void TvynDbControls2::SetLengthAndEnable(bool applyEditable)
{
    for (auto &[name, link] : links) {
        if (!link.dbControl)
            continue;
        // A length of 0 or less means no limit is given, and the control keeps the one it has.
        if (link.maxLength > 0)
            link.dbControl->SetMaxLength(link.maxLength);
        // Without applyEditable the enabled state stays as the form has set it.
        if (applyEditable)
            if (QWidget *w = link.dbControl->ControlPointer())
                w->setEnabled(link.editable);
    }
}

std::map<QString, QString> TvynDbControls2::GetValuesFromControls(bool enabledOnly) const
{
    std::map<QString, QString> result;
    for (const auto &[name, link] : links) {
        if (!link.dbControl)
            continue;
        const QWidget *w = link.dbControl->ControlPointer();
        // A binding that has no widget cannot be disabled, so its value is taken even with
        // enabledOnly.
        if (enabledOnly && w && w->testAttribute(Qt::WA_Disabled))
            continue;
        result[name] = link.dbControl->GetValue();
    }
    return result;
}

QString TvynDbControls2::GetValueFromControl(const QString &name) const
{
    const auto it = links.find(name);
    // An unknown field gives the engine's null marker instead of an empty string, so the caller
    // can tell it from a control that is empty. The literal serves when no engine can be reached.
    if (it == links.end() || !it->second.dbControl)
        return view && view->getDbE() ? view->getDbE()->NullValue : QStringLiteral("_@NULL");
    return it->second.dbControl->GetValue();
}

QString TvynDbControls2::GetLabelFromControl(const QString &name) const
{
    const auto it = links.find(name);
    return it == links.end() ? QString() : it->second.caption;
}

bool TvynDbControls2::SetValueToControl(const QString &name, const QString &value)
{
    const auto it = links.find(name);
    // False only when the binding could not read the value; an unknown name or a missing binding
    // counts as success.
    return it == links.end() || !it->second.dbControl || fillBinding(name, it->second.dbControl, value);
}

void TvynDbControls2::SetFocusOnControl(const QString &name)
{
    const auto it = links.find(name);
    if (it == links.end() || !it->second.dbControl)
        return;
    QWidget *w = it->second.dbControl->ControlPointer();
    if (!shownAndEnabled(w))
        return;
    // The page has to be current before the focus is set, since a widget on a hidden page cannot
    // show it.
    showTabPageOf(w);
    w->setFocus(Qt::OtherFocusReason);
}

// ---- filter set -------------------------------------------------------------------------------

TvynDbWhereControls2::TvynDbWhereControls2(TvynDbWhereControlMap2 controls, TvynView *view)
    : controls(std::move(controls)),
      view(view)
{}

TvynDbWhereControls2::~TvynDbWhereControls2()
{
    for (auto &[name, control] : controls)
        delete control.dbControl;
}

void TvynDbWhereControls2::AddConditions(TvynConditions &conditions) const
{
    for (const auto &[name, control] : controls) {
        if (!control.dbControl)
            continue;
        const QString value = control.dbControl->GetValue();
        // Each filter names the value that means no filter. With an emptyValue of "0", an id combo
        // on its first position gives "0" and adds nothing, while "17" adds a condition.
        if (value != control.emptyValue)
            conditions.emplace(name, TvynDbWhereConditions(control.whereOperator, value, QString(), false, false));
    }
}

TvynConditions TvynDbWhereControls2::WhereConditions() const
{
    TvynConditions conditions;
    AddConditions(conditions);
    return conditions;
}

QString TvynDbWhereControls2::MakeWhere() const
{
    const TvynConditions conditions = WhereConditions();
    // Without a view there is nothing to build the clause with, so the result is empty even if
    // filters are set.
    return view ? view->MakeWhere(&conditions, QString()) : QString();
}

// Unlike AddConditions this includes filters at their empty value, so the result gives the state
// of the whole panel.
std::map<QString, QString> TvynDbWhereControls2::ControlsValues() const
{
    std::map<QString, QString> values;
    for (const auto &[name, control] : controls)
        if (control.dbControl)
            values[name] = control.dbControl->GetValue();
    return values;
}

std::set<QString> TvynDbWhereControls2::FieldsList() const
{
    std::set<QString> names;
    // Names are listed even where the binding is null, so the list can be longer than that of
    // ControlsValues.
    for (const auto &[name, control] : controls)
        names.insert(name);
    return names;
}

bool TvynDbWhereControls2::SetValueToControl(const QString &name, const QString &value)
{
    const auto it = controls.find(name);
    // A hidden or disabled filter keeps its value and the call still returns true. The binding set
    // makes no such check and fills those too.
    if (it == controls.end() || !it->second.dbControl || !shownAndEnabled(it->second.dbControl->ControlPointer()))
        return true;
    return fillBinding(name, it->second.dbControl, value);
}
