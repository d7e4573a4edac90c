// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor widgets by kind, so that code binding values to editors can tell them apart by
// type: createEditor() returns one of these for each kind of item (a lookup combo and a progress
// bar stay plain editor widgets). createEditorAs<T>() builds an item's editor as the type asked.

#include "Editors.h"

namespace vyn::widgets {

// Any editor that holds a text the user types (text, memo, date, time, number, button edit).
class VYNWIDGETS_EXPORT TextEditBase : public EditorWidget
{
    Q_OBJECT
public:
    using EditorWidget::EditorWidget;
    ~TextEditBase() override;
    // The text as typed, before it is posted into the value.
    virtual QString text() const = 0;
    virtual void setText(const QString &text) = 0;
    virtual int maxLength() const = 0;
    // 0 or less: no limit.
    virtual void setMaxLength(int length) = 0;
};

// The text and hyperlink kinds.
class VYNWIDGETS_EXPORT TextEdit : public TextEditBase
{
    Q_OBJECT
public:
    using TextEditBase::TextEditBase;
    ~TextEdit() override;
};

class VYNWIDGETS_EXPORT MemoEdit : public TextEditBase
{
    Q_OBJECT
public:
    using TextEditBase::TextEditBase;
    ~MemoEdit() override;
};

class VYNWIDGETS_EXPORT DateEdit : public TextEditBase
{
    Q_OBJECT
public:
    using TextEditBase::TextEditBase;
    ~DateEdit() override;
};

class VYNWIDGETS_EXPORT TimeEdit : public TextEditBase
{
    Q_OBJECT
public:
    using TextEditBase::TextEditBase;
    ~TimeEdit() override;
};

// The calculator and currency kinds.
class VYNWIDGETS_EXPORT CalcEdit : public TextEditBase
{
    Q_OBJECT
public:
    using TextEditBase::TextEditBase;
    ~CalcEdit() override;
};

class VYNWIDGETS_EXPORT ButtonEdit : public TextEditBase
{
    Q_OBJECT
public:
    using TextEditBase::TextEditBase;
    ~ButtonEdit() override;
};

class VYNWIDGETS_EXPORT CheckBoxEdit : public EditorWidget
{
    Q_OBJECT
public:
    using EditorWidget::EditorWidget;
    ~CheckBoxEdit() override;
};

// The combo and image combo kinds.
class VYNWIDGETS_EXPORT ComboBoxEdit : public EditorWidget
{
    Q_OBJECT
    // The rows its drop-down shows before it scrolls (the item's dropDownRows; 0, the default: the
    // style's own drop-down).
    Q_PROPERTY(int dropDownRows READ dropDownRows WRITE setDropDownRows)
public:
    using EditorWidget::EditorWidget;
    ~ComboBoxEdit() override;
    int dropDownRows() const;
    // Also the item's setting, so the editors made from it later show as many.
    void setDropDownRows(int rows);
};

class VYNWIDGETS_EXPORT RadioGroupEdit : public EditorWidget
{
    Q_OBJECT
public:
    using EditorWidget::EditorWidget;
    ~RadioGroupEdit() override;
};

class VYNWIDGETS_EXPORT LabelEdit : public EditorWidget
{
    Q_OBJECT
public:
    using EditorWidget::EditorWidget;
    ~LabelEdit() override;
};


// The item's editor when it is a T; null (and nothing built) otherwise.
template <class T>
T *createEditorAs(EditItemPtr item, QWidget *parent = nullptr)
{
    EditorWidget *w = createEditor(std::move(item), parent);
    T *t = qobject_cast<T *>(w);
    if (!t)
        delete w;
    return t;
}

}   // namespace vyn::widgets
