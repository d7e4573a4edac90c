// SPDX-License-Identifier: GPL-3.0-or-later
#include "FilterEvaluator.h"

#include "Convert.h"
#include "DataSet.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <memory>

namespace vyn::widgets {

namespace {

// Compiles the criteria into a tree of nodes once, then tests the rows one after another against
// it. A ListNode mirrors a list and joins its children's answers; a ConditionNode looks up its
// column and prepares its values as Operands while it is built, so a row costs little more than a
// cell read and a comparison. In compare() the type of the cell chooses between number, date and
// text, which is why an Operand carries a reading for each. The nodes keep a reference to the
// FilterSubject, so it has to outlive them.
bool isNullFilterEvaluator(const QVariant &v)
{
    return !v.isValid() || v.typeId() == QMetaType::Nullptr;
}

bool isDate(const QVariant &v)
{
    return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime;
}

// Other values are read from the first ten characters of their text, so "2024-03-05 14:30" gives
// 2024-03-05. Text in another form gives an invalid date, which compare() reports as not
// comparable.
QDate dateOfFilterEvaluator(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    const QString text = v.toString().trimmed();
    QDate d = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    return d;
}

// Fifteen significant digits drop binary noise: the sum 0.1 + 0.2 reads "0.3", and LIKE sees it
// that way.
QString cellText(const QVariant &v)
{
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return QString::number(v.toDouble(), 'g', 15);
    if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
        return dateOfFilterEvaluator(v).toString(QStringLiteral("yyyy-MM-dd"));
    return v.toString();
}

// One value of a condition, ready to be compared with cells of any type.
struct Operand
{
    QVariant raw;
    QString folded;
    bool numeric = false;
    double number = 0;
    QDate date;
};

Operand operand(const QVariant &v)
{
    Operand o;
    o.raw = v;
    o.folded = cellText(v).toCaseFolded();
    if (vyn::rtl::isNumericValue(v)) {
        o.numeric = true;
        o.number = v.toDouble();
    } else if (!isDate(v)) {
        // A decimal comma is accepted: "2,5" becomes "2.5" and the operand counts as the number
        // 2.5. A date never gets here, so it has no numeric reading.
        bool ok = false;
        QString text = v.toString().trimmed();
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        o.number = text.toDouble(&ok);
        o.numeric = ok;
    }
    o.date = dateOfFilterEvaluator(v);
    return o;
}

// <0, 0, >0; `comparable` false when the cell cannot be compared with the operand.
int compare(const QVariant &cell, const Operand &o, bool *comparable)
{
    *comparable = true;
    if (vyn::rtl::isNumericValue(cell)) {
        // The 0 returned here is no equality; callers have to look at `comparable` before they use
        // the result.
        if (!o.numeric) {
            *comparable = false;
            return 0;
        }
        const double a = cell.toDouble();
        return a < o.number ? -1 : (a > o.number ? 1 : 0);
    }
    if (isDate(cell)) {
        const QDate a = dateOfFilterEvaluator(cell);
        if (!o.date.isValid()) {
            *comparable = false;
            return 0;
        }
        return a < o.date ? -1 : (a > o.date ? 1 : 0);
    }
    return QString::compare(cellText(cell).toCaseFolded(), o.folded);
}

class Node
{
public:
    virtual ~Node() = default;
    virtual bool test(int row) const = 0;
};

class ConditionNode : public Node
{
public:
    ConditionNode(const FilterCondition &c, const FilterSubject &s)
        : m_op(c.op),
          m_subject(s),
          m_column(s.column ? s.column(c) : -1)
    {
        // A single value is treated as a list of one, so the operators below work on m_operands
        // alone.
        const QVariantList values =
            c.value.typeId() == QMetaType::QVariantList ? c.value.toList() : QVariantList{c.value};
        for (const QVariant &v : values) {
            // Nulls are dropped, which changes the count: a range of a date and a null leaves one
            // operand and then holds for no row.
            if (!isNullFilterEvaluator(v))
                m_operands.push_back(operand(v));
        }
        if ((m_op == FilterOperator::Like || m_op == FilterOperator::NotLike) && !m_operands.empty())
            m_like = likeExpression(cellText(m_operands.front().raw), s);
    }

    bool test(int row) const override
    {
        if (m_column < 0)
            return false;
        const QVariant cell = m_subject.value(row, m_column);
        // An empty text counts as null for the two empty tests only; for the other operators it is
        // still compared as text.
        const bool null =
            isNullFilterEvaluator(cell) || (cell.typeId() == QMetaType::QString && cell.toString().isEmpty());
        switch (m_op) {
        case FilterOperator::IsNull: return null;
        case FilterOperator::IsNotNull: return !null;
        default: break;
        }
        // A null cell, or a condition left without operands, fails the negated operators as well:
        // NotEqual, NotLike and NotInList give false here.
        if (isNullFilterEvaluator(cell) || m_operands.empty())
            return false;
        switch (m_op) {
        case FilterOperator::Like: return m_like.match(cellText(cell)).hasMatch();
        case FilterOperator::NotLike: return !m_like.match(cellText(cell)).hasMatch();
        case FilterOperator::Between:
        case FilterOperator::NotBetween: {
            if (m_operands.size() != 2)
                return false;
            bool a = false, b = false;
            const bool inside = compare(cell, m_operands[0], &a) >= 0 && compare(cell, m_operands[1], &b) <= 0;
            if (!a || !b)
                return false;
            return m_op == FilterOperator::Between ? inside : !inside;
        }
        case FilterOperator::InList:
        case FilterOperator::NotInList: {
            bool found = false;
            for (const Operand &o : m_operands) {
                bool ok = false;
                // Both tests are needed, since compare() also returns 0 for a pair it cannot
                // compare.
                if (compare(cell, o, &ok) == 0 && ok) {
                    found = true;
                    break;
                }
            }
            return m_op == FilterOperator::InList ? found : !found;
        }
        default: break;
        }
        bool ok = false;
        const int r = compare(cell, m_operands.front(), &ok);
        // A value that cannot be compared is certainly not equal: a number cell against "abc"
        // meets NotEqual and none of the other comparisons.
        if (!ok)
            return m_op == FilterOperator::NotEqual;
        switch (m_op) {
        case FilterOperator::Equal: return r == 0;
        case FilterOperator::NotEqual: return r != 0;
        case FilterOperator::Less: return r < 0;
        case FilterOperator::LessEqual: return r <= 0;
        case FilterOperator::Greater: return r > 0;
        case FilterOperator::GreaterEqual: return r >= 0;
        default: return false;
        }
    }

private:
    static QRegularExpression likeExpression(const QString &pattern, const FilterSubject &s)
    {
        QString rx;
        for (const QChar ch : pattern) {
            // A null QChar means the view has no such wildcard. With "*" as wildcard "a.b*"
            // becomes "a\.b.*": the typed dot is escaped and matches only a dot.
            if (!s.percentWildcard.isNull() && ch == s.percentWildcard)
                rx += QStringLiteral(".*");
            else if (!s.underscoreWildcard.isNull() && ch == s.underscoreWildcard)
                rx += QLatin1Char('.');
            else
                rx += QRegularExpression::escape(QString(ch));
        }
        // Anchored because LIKE covers the whole text; otherwise the pattern "a" would also match
        // "bar". The dot has to match line breaks too, or "*" would stop at the end of a line.
        QRegularExpression re(QRegularExpression::anchoredPattern(rx),
                              QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption
                                  | QRegularExpression::UseUnicodePropertiesOption);
        re.optimize();
        return re;
    }

    FilterOperator m_op;
    const FilterSubject &m_subject;
    int m_column;
    std::vector<Operand> m_operands;
    QRegularExpression m_like;
};

class ListNode : public Node
{
public:
    ListNode(const FilterItemList &list, const FilterSubject &s)
        : m_or(list.boolOperator == FilterBoolOperator::Or || list.boolOperator == FilterBoolOperator::NotOr),
          m_not(list.boolOperator == FilterBoolOperator::NotAnd || list.boolOperator == FilterBoolOperator::NotOr)
    {
        for (const FilterItem &item : list.items) {
            if (item.isList)
                m_children.push_back(std::make_unique<ListNode>(item.list, s));
            else
                m_children.push_back(std::make_unique<ConditionNode>(item.condition, s));
        }
    }

    bool test(int row) const override
    {
        // Returned before m_not is applied, so an empty negated list lets the row pass as well.
        if (m_children.empty())
            return true;
        // AND starts true and stops at the first false child, OR starts false and stops at the
        // first true one. In both cases the deciding answer equals m_or, so one loop serves the
        // two; the negation comes last.
        bool result = !m_or;
        for (const auto &child : m_children) {
            if (child->test(row) == m_or) {
                result = m_or;
                break;
            }
        }
        return m_not ? !result : result;
    }

private:
    bool m_or;
    bool m_not;
    std::vector<std::unique_ptr<Node>> m_children;
};

}   // namespace

std::vector<bool> evaluateFilter(const FilterItemList &criteria, const FilterSubject &subject)
{
    // A negative row count gives an empty vector, and without a value function each row stays
    // true.
    std::vector<bool> rows(static_cast<size_t>(qMax(0, subject.rowCount)), true);
    if (criteria.isEmpty() || !subject.value)
        return rows;
    const ListNode root(criteria, subject);
    for (int row = 0; row < subject.rowCount; ++row)
        rows[static_cast<size_t>(row)] = root.test(row);
    return rows;
}

}   // namespace vyn::widgets
