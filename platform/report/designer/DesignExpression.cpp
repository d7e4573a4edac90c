// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignExpression.h"

#include "DesignDataTree.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace vyn::report::detail {

// Builds a dialog for editing an expression, with a tree of insertable entries on one side and the
// text above a list of problems on the other. Activating a tree entry passes its text to insert,
// which puts it at the cursor. The check button runs the caller's function on the current text and
// lists what it returns. Ok closes the dialog without running that check, and the caller then
// reads the result through text().
DesignExpression::DesignExpression(const Report &report, const Design &design, const QString &text, Check check,
                                   QWidget *parent)
    : QDialog(parent),
      m_check(std::move(check))
{
    setObjectName(QStringLiteral("DesignExpression"));
    setWindowTitle(QStringLiteral("Wyrażenie"));
    resize(760, 480);
    auto *layout = new QVBoxLayout(this);
    auto *split = new QSplitter(this);
    layout->addWidget(split, 1);
    m_tree = new DesignDataTree(split);
    m_tree->setObjectName(QStringLiteral("tvWstawki"));
    m_tree->fill(report, design, true);
    m_tree->expandAll();
    auto *right = new QWidget(split);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    m_text = new QPlainTextEdit(text);
    m_text->setObjectName(QStringLiteral("edTekstWyrazenia"));
    rightLayout->addWidget(m_text, 2);
    auto *run = new QPushButton(QStringLiteral("Sprawdź"));
    run->setObjectName(QStringLiteral("btSprawdz"));
    rightLayout->addWidget(run, 0, Qt::AlignLeft);
    auto *found = new QLabel(QStringLiteral("Problemy"));
    rightLayout->addWidget(found);
    m_errors = new QListWidget;
    m_errors->setObjectName(QStringLiteral("lbBledy"));
    rightLayout->addWidget(m_errors, 1);
    split->setStretchFactor(1, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Entries for which insertOf gives an empty string insert nothing.
    connect(m_tree, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) {
        if (const QString entry = DesignDataTree::insertOf(item); !entry.isEmpty())
            insert(entry);
    });
    // The label is captured by pointer value; it outlives the constructor because the dialog's
    // widgets own it.
    connect(run, &QPushButton::clicked, this, [this, found] {
        m_errors->clear();
        m_errors->addItems(m_check(m_text->toPlainText()));
        found->setText(m_errors->count() ? QStringLiteral("Problemy: %1").arg(m_errors->count())
                                         : QStringLiteral("Problemy: brak"));
    });
}

QString DesignExpression::text() const
{
    return m_text->toPlainText();
}

void DesignExpression::insert(const QString &insert)
{
    QTextCursor cursor = m_text->textCursor();
    const QString before = m_text->toPlainText().left(cursor.position());
    // The cursor is inside an insert when the last [ before it comes after the last ]. With
    // neither, both are -1 and the insert keeps its brackets. After "Suma: [" the positions are 6
    // and -1, so "[Total]" goes in as "Total".
    const bool inside = before.lastIndexOf(QLatin1Char('[')) > before.lastIndexOf(QLatin1Char(']'));
    cursor.insertText(inside ? insert.mid(1, insert.size() - 2) : insert);
    // textCursor gave a copy, so the position after the inserted text has to be set back on the
    // editor.
    m_text->setTextCursor(cursor);
    m_text->setFocus();
}

}   // namespace vyn::report::detail
