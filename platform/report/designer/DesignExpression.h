// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The designer's expression editor: the text of an object with its [...] inserts, a tree of
// the fields, variables, system values and functions to insert at the cursor (inside an insert
// without its brackets), and "Sprawdź": the problems of a trial run with the text.
// Internal to vynreport.

#include <QDialog>

#include <functional>

class QListWidget;
class QPlainTextEdit;

namespace vyn::report {
class Report;
struct Design;
}   // namespace vyn::report

namespace vyn::report::detail {

class DesignDataTree;

class DesignExpression : public QDialog
{
public:
    // check: the problems of a trial run of the design with the text in place.
    using Check = std::function<QStringList(const QString &text)>;
    DesignExpression(const Report &report, const Design &design, const QString &text, Check check,
                     QWidget *parent = nullptr);

    QString text() const;
    // Puts the insert at the cursor, without its brackets when the cursor is inside one.
    void insert(const QString &insert);

private:
    QPlainTextEdit *m_text = nullptr;
    DesignDataTree *m_tree = nullptr;
    QListWidget *m_errors = nullptr;
    Check m_check;
};

}   // namespace vyn::report::detail
