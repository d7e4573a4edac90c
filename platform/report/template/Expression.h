// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The closed expression set of a text's [...] inserts (ReportFormat.md, "Expressions"):
// literals, dataset fields, names answered by a scope, IIF, aggregates, FormatFloat and
// FormatDateTime, and operators whose numeric work is done by vynrtl's expression core.
// Nothing here runs code, reads a file or reaches a database. Internal to vynreport.

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

namespace vyn::report::detail {

// Answers the names of an expression while it is evaluated.
class Scope
{
public:
    virtual ~Scope() = default;
    // A field of a named dataset in its current row; false when either is unknown.
    virtual bool field(const QString &dataSet, const QString &field, QVariant &value) = 0;
    // A system value, variable or field of the band's data; false when unknown.
    virtual bool name(const QString &name, QVariant &value) = 0;
    virtual void problem(const QString &text) = 0;
    // A handle that reads the field without its names: an expression binds each field once per
    // scope. -1 (the default) when the scope gives none; the field is then read through field().
    virtual int bindField(const QString &dataSet, const QString &field)
    {
        Q_UNUSED(dataSet)
        Q_UNUSED(field)
        return -1;
    }
    // The field of a handle bindField() gave, in the current row.
    virtual QVariant boundField(int handle)
    {
        Q_UNUSED(handle)
        return {};
    }
};

struct Node;

// A run of operands and operators at one level of a parsed expression.
struct Sequence
{
    struct Item
    {
        enum Kind { Operand, Operator, Open, Close } kind = Operand;
        std::shared_ptr<Node> node;
        QByteArray op;   // the expression core's operator text
    };
    std::vector<Item> items;
    bool numbersOnly = false;   // every operand an aggregate or a number written in it: no value boxed
};

// An aggregate inside an expression: fed by the engine for each row of its data band.
struct Aggregate
{
    enum Function { Sum, Count, Avg, Min, Max } function = Sum;
    std::shared_ptr<Sequence> argument;   // null for COUNT
    QString source;                       // the argument as written, trimmed (empty for COUNT)
    QString band;                         // named in the call; empty: the engine chooses
    double sum = 0;
    double min = 0;
    double max = 0;
    int count = 0;

    void reset()
    {
        sum = min = max = 0;
        count = 0;
    }
    void add(Scope &scope);
    // add() in two steps, for aggregates of one argument fed together: the row's value (false for
    // a row that does not count) and its counting.
    bool value(Scope &scope, double &value) const;
    void add(double value);
    QVariant result() const;
    double number() const;   // the result as a number
};

class Expression
{
public:
    // The inside of one [...]; false with a message when it is not an expression.
    bool parse(const QString &text, QString &error);
    QVariant evaluate(Scope &scope) const;
    // The aggregates anywhere in the expression, for the engine to feed and reset.
    const QList<Aggregate *> &aggregates() const { return m_aggregates; }
    const QString &text() const { return m_text; }

private:
    QString m_text;
    std::shared_ptr<Sequence> m_root;
    const Node *m_field = nullptr;   // the root's one operand when it is a field or an aggregate alone
    QList<Aggregate *> m_aggregates;
};

// The parts of a text: literal runs and [...] inserts, in order.
struct TextTemplate
{
    struct Part
    {
        QString literal;
        std::shared_ptr<Expression> expression;   // null for a literal run
    };
    QList<Part> parts;
    QStringList errors;   // inserts that are no expression (they print empty)

    void parse(const QString &text);
    bool isLiteral() const { return parts.size() <= 1 && (parts.isEmpty() || !parts.first().expression); }
    QList<Aggregate *> aggregates() const;
};

// Whether the value counts as true in IIF and conditions.
bool isTrue(const QVariant &value);
// A value as a number; false when it is none.
bool toNumber(const QVariant &value, double &number);

}   // namespace vyn::report::detail
