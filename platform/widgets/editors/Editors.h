// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Editor widgets built from an editor item: each holds a value (a QVariant, null allowed),
// may be read-only, and takes its settings from the item. createEditor() builds the widget of
// an item's kind; the repository delegate uses the same widgets for in-place editing.

#include "EditItem.h"
#include "vynwidgets_export.h"

#include <QWidget>

class QPainter;

namespace vyn::widgets {

class VYNWIDGETS_EXPORT EditorWidget : public QWidget
{
    Q_OBJECT
public:
    explicit EditorWidget(EditItemPtr item, QWidget *parent = nullptr);
    ~EditorWidget() override;

    EditItem *item() const { return m_item.get(); }
    virtual QVariant value() const = 0;
    virtual void setValue(const QVariant &value) = 0;
    // Sets the value from code as a user's edit would: valueChanged when it differs.
    void changeValue(const QVariant &value);
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool on);
    // The widget that takes the keyboard (a line edit, a combo...).
    virtual QWidget *inputWidget() const = 0;
    // Takes the text being edited into the value; false (with a beep when the item asks for one)
    // when the text is not valid or the item's validate handler refuses it.
    virtual bool post() { return true; }

Q_SIGNALS:
    void valueChanged();
    void buttonClicked(int index);
    // The user leaves the editor: a line edit's editing finished (Return, the focus gone), a
    // combo's focus gone anywhere but into its own list.
    void editingFinished();

protected:
    virtual void applyReadOnly(bool on) = 0;
    void refuse();   // beeps when the item asks for it

private:
    EditItemPtr m_item;
    bool m_readOnly = false;
};

VYNWIDGETS_EXPORT EditorWidget *createEditor(EditItemPtr item, QWidget *parent = nullptr);

// Opens a hyperlink item's text through the shell function, adding the item's prefix when the
// text has no scheme; only links the shell's link check allows (vyn::rtl::isSafeLink). False when
// the text is empty, the link was refused or the shell failed.
VYNWIDGETS_EXPORT bool openHyperlink(const EditItem &item, const QString &text);

// Cell painting shared by the editors and the repository delegate.
VYNWIDGETS_EXPORT void paintCheckMark(QPainter *painter, const QRect &rect, CheckState state, Qt::Alignment alignment,
                                      bool enabled);
VYNWIDGETS_EXPORT void paintProgress(QPainter *painter, const QRect &rect, const EditProperties &p, double value);

}   // namespace vyn::widgets
