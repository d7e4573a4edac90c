// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The designer's property editor of the current object: shows an object, gives back the
// object with the edits applied; "Zastosuj" calls the owner's apply function.
// Internal to vynreport.

#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPlainTextEdit;

namespace vyn::report {
struct Memo;
} // namespace vyn::report

namespace vyn::report::detail {

class DesignProperties : public QWidget
{
public:
    DesignProperties(std::function<void()> apply, QWidget *parent = nullptr);

    // Shows the object (disabled and empty for none).
    void show(const Memo *memo);
    // The object with the editor's values.
    Memo edited(const Memo &memo) const;

private:
    QLineEdit *m_name = nullptr;
    QPlainTextEdit *m_text = nullptr;
    QDoubleSpinBox *m_left = nullptr;
    QDoubleSpinBox *m_top = nullptr;
    QDoubleSpinBox *m_width = nullptr;
    QDoubleSpinBox *m_height = nullptr;
    QComboBox *m_formatKind = nullptr;
    QLineEdit *m_format = nullptr;
    QLineEdit *m_fontName = nullptr;
    QDoubleSpinBox *m_fontSize = nullptr;
    QComboBox *m_alignment = nullptr;
    QComboBox *m_barcodeType = nullptr;
    std::vector<QCheckBox *> m_objectFlags;
    std::vector<QCheckBox *> m_fontFlags;
};

} // namespace vyn::report::detail
