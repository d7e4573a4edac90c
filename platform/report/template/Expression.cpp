// SPDX-License-Identifier: GPL-3.0-or-later
#include "Expression.h"

#include "Convert.h"
#include "ExpressionCore.h"
#include "Regional.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace vyn::report::detail {

// Parses report texts with expressions in brackets and works the expressions out against a Scope.
// TextTemplate::parse cuts a text into literals and expressions; Parser turns an expression into a
// flat Sequence of operators, parentheses and operands, where a Node is one operand and a call's
// arguments are sequences again. Evaluation gets the operands' values, then works numbers out on
// doubles or hands them as text to the expression core, and joins or compares texts. Aggregates
// belong to their nodes, gather values through add() and are merely read by evaluation, so the
// adding has to come first.
struct Node
{
    enum Kind { Literal, Field, Name, Iif, FormatFloat, FormatDateTime, AggregateCall } kind = Literal;
    QVariant literal;
    QString dataSet;
    QString name;
    std::vector<std::shared_ptr<Sequence>> args;
    std::unique_ptr<Aggregate> aggregate;
    // A field's handle in the scope that bound it (Scope::bindField).
    mutable const Scope *boundScope = nullptr;
    mutable int handle = -1;
};

namespace {

// Declared ahead because nodes and sequences evaluate each other: a call's node works out its
// argument sequences.
QVariant evaluateSequence(const Sequence &sequence, Scope &scope);

// The text of the expression being evaluated, for problem messages.
thread_local const QString *t_expression = nullptr;

// An expression as a problem message quotes it.
QString quoted(const QString &text)
{
    constexpr qsizetype kLongest = 80;
    return text.size() <= kLongest ? text : text.left(kLongest) + QStringLiteral("…");
}

// Operators of the template language and the core's text for each.
struct OperatorText
{
    const char *text;
    const char *core;
};
// Tried in this order, so the two-character operators stand before their own first characters;
// with "<" first, "<=" would be read as "<" and then "=".
constexpr OperatorText kOperators[] = {
    {"<=", "<="}, {">=", ">="}, {"<>", "!="}, {"<", "<"}, {">", ">"},
    {"=", "=="},  {"+", "+"},   {"-", "-"},   {"*", "*"}, {"/", "/"},
};
struct WordOperator
{
    const char *word;
    const char *core;
};
// The core's sign for div is not among the operators worked out on doubles, so an expression with
// div goes to the core as text.
constexpr WordOperator kWordOperators[] = {{"and", "&&"}, {"or", "||"}, {"mod", "%"}, {"div", "\\"}};

// Expects the core's spelling, as the parser stores it: the template's "<>" arrives here as "!=".
bool isComparison(const QByteArray &op)
{
    return op == "==" || op == "!=" || op == "<" || op == ">" || op == "<=" || op == ">=";
}

// Reads forward from m_pos; the first failure stays in m_error and ends the parse. The text and
// the list of aggregates are held by reference, so both must outlive the parser.
class Parser
{
public:
    Parser(const QString &text, QList<Aggregate *> &aggregates) : m_text(text), m_aggregates(aggregates) {}

    std::shared_ptr<Sequence> parseAll(QString &error)
    {
        auto sequence = parseSequence();
        skipBlanks();
        // parseSequence stops at a comma or an unmatched ')' for the sake of call arguments. At
        // the top level there is no call to take them, so "a, b" fails here on its comma.
        if (m_error.isEmpty() && m_pos < m_text.size())
            m_error = QStringLiteral("nieoczekiwany znak „%1”").arg(m_text.at(m_pos));
        error = m_error;
        return m_error.isEmpty() ? sequence : nullptr;
    }

private:
    void skipBlanks()
    {
        while (m_pos < m_text.size() && m_text.at(m_pos).isSpace())
            ++m_pos;
    }

    // Keeps the first message, since later ones are mere consequences of it, and returns false so
    // that a caller can return the call itself.
    bool fail(const QString &message)
    {
        if (m_error.isEmpty())
            m_error = message;
        return false;
    }

    // Up to a ',' or an unmatched ')' (left for the caller) or the end.
    std::shared_ptr<Sequence> parseSequence()
    {
        auto sequence = std::make_shared<Sequence>();
        // Parentheses are counted here rather than parsed by recursion; what they bind is settled
        // at evaluation.
        int depth = 0;
        bool operandExpected = true;
        for (;;) {
            skipBlanks();
            if (m_pos >= m_text.size() || !m_error.isEmpty())
                break;
            const QChar c = m_text.at(m_pos);
            if (c == u',' || (c == u')' && depth == 0))
                break;
            if (c == u'(') {
                ++depth;
                ++m_pos;
                sequence->items.push_back({Sequence::Item::Open, nullptr, {}});
                operandExpected = true;
                continue;
            }
            if (c == u')') {
                --depth;
                ++m_pos;
                sequence->items.push_back({Sequence::Item::Close, nullptr, {}});
                operandExpected = false;
                continue;
            }
            // Operators are tried before operands, so an unquoted and, or, mod or div cannot be a
            // name. One is also accepted where an operand is expected: the sign in "-5" or "2 *
            // -3" passes as an operator, and evaluation leaves such a sequence to the core.
            QByteArray op = readOperator();
            if (!op.isEmpty()) {
                sequence->items.push_back({Sequence::Item::Operator, nullptr, op});
                operandExpected = true;
                continue;
            }
            if (!operandExpected) {
                fail(QStringLiteral("brak operatora przed „%1”").arg(m_text.mid(m_pos, 10)));
                break;
            }
            auto node = readOperand();
            if (!node)
                break;
            sequence->items.push_back({Sequence::Item::Operand, node, {}});
            operandExpected = false;
        }
        if (depth != 0)
            fail(QStringLiteral("niezamknięty nawias"));
        if (sequence->items.empty())
            fail(QStringLiteral("puste wyrażenie"));
        // Marks a sequence whose operands are written numbers or aggregates, for which
        // evaluateSequence has a shorter way. A field, a name or another call may yield text, so
        // one of them rules it out.
        sequence->numbersOnly = std::all_of(sequence->items.cbegin(), sequence->items.cend(), [](const auto &item) {
            return item.kind != Sequence::Item::Operand || item.node->kind == Node::AggregateCall
                || (item.node->kind == Node::Literal && item.node->literal.typeId() != QMetaType::QString);
        });
        return sequence;
    }

    QByteArray readOperator()
    {
        for (const OperatorText &o : kOperators) {
            const QLatin1StringView text(o.text);
            if (QStringView(m_text).mid(m_pos).startsWith(text)) {
                m_pos += text.size();
                return o.core;
            }
        }
        // The whole word is compared, so "order" is not taken for "or". Where no identifier
        // starts, the word is empty and matches nothing.
        const qsizetype end = identifierEnd(m_pos);
        const QStringView word = QStringView(m_text).mid(m_pos, end - m_pos);
        for (const WordOperator &o : kWordOperators)
            if (word.compare(QLatin1StringView(o.word), Qt::CaseInsensitive) == 0) {
                m_pos = end;
                return o.core;
            }
        return {};
    }

    qsizetype identifierEnd(qsizetype pos) const
    {
        // Digits and '#' may follow the first character but not be it. Returning pos unchanged
        // means that no identifier starts there.
        if (pos >= m_text.size() || !(m_text.at(pos).isLetter() || m_text.at(pos) == u'_'))
            return pos;
        while (pos < m_text.size()
               && (m_text.at(pos).isLetterOrNumber() || m_text.at(pos) == u'_' || m_text.at(pos) == u'#'))
            ++pos;
        return pos;
    }

    bool readQuoted(QChar quote, QString &out)
    {
        ++m_pos;
        for (;;) {
            if (m_pos >= m_text.size())
                return fail(QStringLiteral("niezamknięty cudzysłów"));
            const QChar c = m_text.at(m_pos++);
            if (c == quote) {
                // A doubled quote stands for one such character: 'it''s' reads as it's.
                if (m_pos < m_text.size() && m_text.at(m_pos) == quote) {
                    out += quote;
                    ++m_pos;
                    continue;
                }
                return true;
            }
            out += c;
        }
    }

    std::shared_ptr<Node> readOperand()
    {
        auto node = std::make_shared<Node>();
        const QChar c = m_text.at(m_pos);
        if (c.isDigit() || (c == u'.' && m_pos + 1 < m_text.size() && m_text.at(m_pos + 1).isDigit())) {
            const qsizetype start = m_pos;
            // Takes digits and dots as they come and lets the conversion judge: 1.2.3 is read
            // whole and then fails.
            while (m_pos < m_text.size() && (m_text.at(m_pos).isDigit() || m_text.at(m_pos) == u'.'))
                ++m_pos;
            bool ok = false;
            node->literal = m_text.mid(start, m_pos - start).toDouble(&ok);
            if (!ok)
                return fail(QStringLiteral("błędna liczba")), nullptr;
            return node;
        }
        if (c == u'\'') {
            QString text;
            if (!readQuoted(c, text))
                return nullptr;
            node->literal = text;
            return node;
        }
        QString first;
        if (c == u'"') {
            if (!readQuoted(c, first))
                return nullptr;
        } else {
            const qsizetype end = identifierEnd(m_pos);
            if (end == m_pos)
                return fail(QStringLiteral("nieoczekiwany znak „%1”").arg(c)), nullptr;
            first = m_text.mid(m_pos, end - m_pos);
            m_pos = end;
        }
        // A dot right after the first name makes that name a data set and the next one its field.
        // Either may stand in double quotes, which admit blanks and operator words.
        if (m_pos < m_text.size() && m_text.at(m_pos) == u'.') {
            ++m_pos;
            QString second;
            if (m_pos < m_text.size() && m_text.at(m_pos) == u'"') {
                if (!readQuoted(u'"', second))
                    return nullptr;
            } else {
                const qsizetype end = identifierEnd(m_pos);
                second = m_text.mid(m_pos, end - m_pos);
                m_pos = end;
            }
            if (second.isEmpty())
                return fail(QStringLiteral("brak nazwy pola po „%1.”").arg(first)), nullptr;
            node->kind = Node::Field;
            node->dataSet = first;
            node->name = second;
            return node;
        }
        // Blanks may stand before the '(' of a call, though not before the dot of a field.
        skipBlanks();
        if (m_pos < m_text.size() && m_text.at(m_pos) == u'(')
            return readCall(first, node) ? node : nullptr;
        node->kind = Node::Name;
        node->name = first;
        return node;
    }

    bool readCall(const QString &function, const std::shared_ptr<Node> &node)
    {
        // Calls nest by recursion: a template must not be able to exhaust the stack.
        constexpr int kMaxCallDepth = 32;
        // Counts the calls open at one time, not all calls of the expression; plain parentheses do
        // not recurse and do not count.
        if (m_callDepth >= kMaxCallDepth)
            return fail(QStringLiteral("zbyt głębokie zagnieżdżenie funkcji"));
        ++m_callDepth;
        const bool done = readCallArguments(function, node);
        --m_callDepth;
        return done;
    }

    bool readCallArguments(const QString &function, const std::shared_ptr<Node> &node)
    {
        ++m_pos;   // '('
        skipBlanks();
        QString firstSource;   // the first argument as written
        if (m_pos < m_text.size() && m_text.at(m_pos) == u')')
            ++m_pos;
        else
            for (;;) {
                const qsizetype start = m_pos;
                node->args.push_back(parseSequence());
                if (node->args.size() == 1)
                    firstSource = m_text.mid(start, m_pos - start).trimmed();
                if (!m_error.isEmpty())
                    return false;
                skipBlanks();
                if (m_pos >= m_text.size())
                    return fail(QStringLiteral("niezamknięty nawias"));
                // Without an error parseSequence stops at the end, a comma or a ')'. The end is
                // ruled out above, so anything but ')' is a comma and another argument follows.
                if (m_text.at(m_pos++) == u')')
                    break;
            }
        return setFunction(function.toUpper(), *node, firstSource);
    }

    bool setFunction(const QString &function, Node &node, const QString &firstSource)
    {
        const size_t n = node.args.size();
        // The position in this list is cast to Aggregate::Function, so its order has to match that
        // enum.
        static const QStringList aggregates = {"SUM", "COUNT", "AVG", "MIN", "MAX"};
        const qsizetype aggregate = aggregates.indexOf(function);
        if (aggregate >= 0) {
            auto state = std::make_unique<Aggregate>();
            state->function = Aggregate::Function(aggregate);
            // COUNT takes no value and the others take one; a band name may follow. In SUM(x,
            // Detail) x is the value and Detail the band, while in COUNT(Detail) the single
            // argument is already the band.
            const size_t valueArgs = state->function == Aggregate::Count ? 0 : 1;
            if (n < valueArgs || n > valueArgs + 1)
                return fail(QStringLiteral("%1: zła liczba argumentów").arg(function));
            if (valueArgs) {
                state->argument = node.args.front();
                state->source = firstSource;
            }
            if (n > valueArgs) {
                // The band has to be a bare name, a single item with a Name node. An operator or a
                // parenthesis carries no node, hence the null check.
                const Sequence &band = *node.args.back();
                if (band.items.size() != 1 || !band.items.front().node || band.items.front().node->kind != Node::Name)
                    return fail(QStringLiteral("%1: drugi argument to nazwa pasma").arg(function));
                state->band = band.items.front().node->name;
            }
            node.kind = Node::AggregateCall;
            // The list takes the plain pointer while the node becomes the owner; moving the
            // unique_ptr leaves the object at its address. Arguments are parsed before their
            // function is set, so aggregates nested in them come first in the list.
            m_aggregates << state.get();
            node.aggregate = std::move(state);
            return true;
        }
        struct Fixed
        {
            const char *name;
            Node::Kind kind;
            size_t args;
        };
        static constexpr Fixed fixed[] = {
            {"IIF", Node::Iif, 3}, {"FORMATFLOAT", Node::FormatFloat, 2}, {"FORMATDATETIME", Node::FormatDateTime, 2}};
        for (const Fixed &f : fixed)
            if (function == QLatin1StringView(f.name)) {
                if (n != f.args)
                    return fail(QStringLiteral("%1: zła liczba argumentów").arg(function));
                node.kind = f.kind;
                return true;
            }
        return fail(QStringLiteral("nieznana funkcja %1").arg(function));
    }

    const QString &m_text;
    QList<Aggregate *> &m_aggregates;
    qsizetype m_pos = 0;
    int m_callDepth = 0;
    QString m_error;
};

QString numberText(double value)
{
    // The core reads plain decimals only: no exponent, a negative value in parentheses.
    QString text = QString::number(std::fabs(value), 'f', 15);
    // Drops trailing zeros and a bare point: 2.5 gives "2.5", 3 gives "3" and -2.5 gives
    // "(0-2.5)". The parentheses hold the subtraction together whatever operator stands beside it.
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return value < 0 ? QStringLiteral("(0-%1)").arg(text) : text;
}

// A date becomes the first moment of its day and a bare time is put on a fixed day, so that
// formatting gets a full date and time. Other types go through Qt's conversion, which gives an
// invalid value where there is none.
QDateTime toDateTime(const QVariant &value)
{
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().startOfDay();
    if (value.typeId() == QMetaType::QTime)
        return QDateTime(QDate(1899, 12, 30), value.toTime());
    return value.toDateTime();
}

// A field's value, by the handle the scope bound it to the first time.
QVariant fieldValue(const Node &node, Scope &scope)
{
    // The node keeps its handle as long as the same scope, known by its address, evaluates it;
    // another one binds the field anew. With a negative handle the field is looked up by its names
    // at each evaluation.
    if (node.boundScope != &scope) {
        node.handle = scope.bindField(node.dataSet, node.name);
        node.boundScope = &scope;
    }
    if (node.handle >= 0)
        return scope.boundField(node.handle);
    QVariant value;
    // An unknown field is reported and yields an invalid value, which arithmetic then takes as 0.
    if (!scope.field(node.dataSet, node.name, value))
        scope.problem(QStringLiteral("Nieznane pole: %1.\"%2\"").arg(node.dataSet, node.name));
    return value;
}

QVariant evaluateNode(const Node &node, Scope &scope)
{
    QVariant value;
    switch (node.kind) {
    case Node::Literal: return node.literal;
    case Node::Field: return fieldValue(node, scope);
    case Node::Name:
        if (!scope.name(node.name, value))
            scope.problem(QStringLiteral("Nieznana nazwa: %1").arg(node.name));
        return value;
    case Node::Iif:
        // Just the chosen branch is evaluated: in IIF(x <> 0, 10 / x, 0) an x of 0 does not reach
        // the division.
        return evaluateSequence(*node.args.at(isTrue(evaluateSequence(*node.args.at(0), scope)) ? 1 : 2), scope);
    case Node::FormatFloat: {
        double number = 0;
        // The call has the format first and the value second. A value that is no number gives an
        // empty result without a problem message, whereas a null counts as 0 and is formatted.
        if (!toNumber(evaluateSequence(*node.args.at(1), scope), number))
            return {};
        return vyn::rtl::FormatFloat(evaluateSequence(*node.args.at(0), scope).toString(), number);
    }
    case Node::FormatDateTime: {
        const QDateTime when = toDateTime(evaluateSequence(*node.args.at(1), scope));
        return vyn::rtl::FormatDateTime(evaluateSequence(*node.args.at(0), scope).toString(), when);
    }
    case Node::AggregateCall: return node.aggregate->result();
    }
    return {};
}

QVariant compareTexts(const QString &a, const QByteArray &op, const QString &b)
{
    // Compares by character code, case included: 'Z' < 'a' holds and 'a' = 'A' does not. The last
    // return stands for ">=", so op has to be one that isComparison accepts.
    const int c = a.compare(b);
    if (op == "==")
        return c == 0;
    if (op == "!=")
        return c != 0;
    if (op == "<")
        return c < 0;
    if (op == ">")
        return c > 0;
    if (op == "<=")
        return c <= 0;
    return c >= 0;
}

// The numbers of a sequence's operands: a few, kept on the stack.
using Numbers = QVarLengthArray<double, 8>;

// The operand as the expression core reads it from numberText(): its magnitude to 15 decimals, a
// negative one subtracted from 0. False for a value that text does not carry (no finite number).
bool coreOperand(double value, double &operand)
{
    if (!std::isfinite(value))
        return false;
    const double magnitude = std::fabs(value);
    // A whole number, and any number from 8 up (a unit in its last place above 1e-15), reads back as
    // itself; a zero as +0.
    if (magnitude >= 8 || magnitude == std::trunc(magnitude)) {
        operand = value == 0 ? 0.0 : value;
        return true;
    }
    // A fraction below 8 can carry more than 15 decimals: 0.30000000000000004 is written as
    // 0.300000000000000 and reads back as 0.3, the value the core would get from the text.
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, 15);
    if (ec != std::errc())
        return false;
    double read = 0;
    std::from_chars(buffer, end, read);
    operand = value < 0 ? 0.0 - read : read;
    return true;
}

// The binding and the work of the operators the numbers are worked out for directly, as the
// expression core does them (ExpressionCore.h); 0 for any other operator.
// The core's number of an operator text: the template's operators told apart by their characters,
// any other looked up in the core's table.
int coreOperator(const QByteArray &op)
{
    // A missing second character reads as zero, so a one-character case accepts the bare operator
    // and refuses a longer one.
    const char second = op.size() > 1 ? op.at(1) : '\0';
    if (op.size() <= 2 && !op.isEmpty()) {
        switch (op.at(0)) {
        case '*': return second ? -1 : 1;
        case '/': return second ? -1 : 2;
        case '%': return second ? -1 : 4;
        case '-': return second ? -1 : 7;
        case '+': return second ? -1 : 8;
        case '&': return second == '&' ? 13 : -1;
        case '|': return second == '|' ? 14 : -1;
        case '=': return second == '=' ? 16 : -1;
        case '<': return second == '=' ? 21 : (second ? -1 : 17);
        case '>': return second == '=' ? 19 : (second ? -1 : 18);
        case '!': return second == '=' ? 20 : -1;
        default: break;
        }
    }
    return vyn::rtl::expression::isOperator(op);
}

// The numbers index the core's operator table and have to agree with it. An operator outside the
// list gets 0, at which calculateNumbers gives up and the core takes over.
int precedence(const QByteArray &op)
{
    const int number = coreOperator(op);
    switch (number) {
    case 1:    // *
    case 2:    // /
    case 4:    // %
    case 7:    // -
    case 8:    // +
    case 13:   // &&
    case 14:   // ||
    case 16:   // ==
    case 17:   // <
    case 18:   // >
    case 19:   // >=
    case 20:   // !=
    case 21:   // <=
        return vyn::rtl::expression::operators[number].precedence;
    default: return 0;
    }
}

// Comparisons and logic give 1 or 0 as numbers, so their results can be operands in turn. False
// stands for a zero divisor, an unknown operator or a result that is not finite.
bool applyOperator(const QByteArray &op, double a, double b, double &r)
{
    const char c = op.at(0);
    const char d = op.size() > 1 ? op.at(1) : '\0';
    switch (c) {
    case '*': r = a * b; break;
    case '/':
        if (b == 0.0)
            return false;
        r = a / b;
        break;
    case '%':
        if (b == 0.0)
            return false;
        // The quotient is cut towards zero, so the remainder has the sign of a: -7 mod 3 is -7 - 3
        // * -2 = -1, and 7.5 mod 2 is 1.5.
        r = a - b * std::trunc(a / b);
        break;
    case '-': r = a - b; break;
    case '+': r = a + b; break;
    case '&': r = (a != 0.0 && b != 0.0) ? 1 : 0; break;
    case '|': r = (a != 0.0 || b != 0.0) ? 1 : 0; break;
    case '=': r = a == b; break;
    case '!': r = a != b; break;
    case '<': r = d == '=' ? a <= b : a < b; break;
    case '>': r = d == '=' ? a >= b : a > b; break;
    default: return false;
    }
    return std::isfinite(r);
}

// The numbers of a sequence worked out on doubles, binding as the expression core binds (left to
// right within a level); false where the core's text is needed: a sign, another operator, a
// failure (it then reports it as it does).
bool calculateNumbers(const std::vector<Sequence::Item> &items, const Numbers &numbers, double &result)
{
    QVarLengthArray<double, 8> values;
    QVarLengthArray<const QByteArray *, 8> ops;   // null for "("
    // Applies the last pending operator to the last two values and leaves the result in place of
    // the left one. It dereferences the operator, so its callers first make sure that a "(" is not
    // on top.
    const auto reduce = [&] {
        if (values.size() < 2)
            return false;
        const double b = values.back();
        values.pop_back();
        double &a = values.back();
        double r = 0;
        if (!applyOperator(*ops.back(), a, b, r))
            return false;
        a = r;
        ops.pop_back();
        return true;
    };
    // numbers holds the operands alone, in the order of the items, and next walks along them.
    size_t next = 0;
    bool operandExpected = true;
    for (const Sequence::Item &item : items) {
        switch (item.kind) {
        case Sequence::Item::Operand:
            if (!operandExpected)
                return false;
            values.push_back(numbers.at(next++));
            operandExpected = false;
            break;
        case Sequence::Item::Open:
            if (!operandExpected)
                return false;
            ops.push_back(nullptr);
            break;
        case Sequence::Item::Close:
            if (operandExpected)
                return false;
            // Works out everything back to the matching "(", whose null entry is then dropped.
            while (!ops.empty() && ops.back())
                if (!reduce())
                    return false;
            if (ops.empty())
                return false;
            ops.pop_back();
            break;
        case Sequence::Item::Operator: {
            const int p = precedence(item.op);
            if (operandExpected || p == 0)
                return false;
            // Pending operators that bind as tightly or tighter are worked out first. The equality
            // makes a level run left to right: in 10 - 4 - 3 the second minus first reduces 10 - 4
            // to 6, and the end gives 6 - 3 = 3.
            while (!ops.empty() && ops.back() && precedence(*ops.back()) >= p)
                if (!reduce())
                    return false;
            ops.push_back(&item.op);
            operandExpected = true;
            break;
        }
        }
    }
    if (operandExpected)
        return false;
    // A null found here is a "(" without its ")", which also leaves the sequence to the core.
    while (!ops.empty())
        if (!ops.back() || !reduce())
            return false;
    if (values.size() != 1)
        return false;
    result = values.front();
    return true;
}

// The sequence as the expression core's text, its operands the numbers given.
QByteArray coreText(const std::vector<Sequence::Item> &items, const Numbers &numbers)
{
    // The operands -3 and 2 with the operator * between them give "(0-3) * 2".
    QByteArray text;
    size_t next = 0;
    for (const Sequence::Item &item : items) {
        switch (item.kind) {
        case Sequence::Item::Open: text += '('; break;
        case Sequence::Item::Close: text += ')'; break;
        case Sequence::Item::Operator: text += ' ' + item.op + ' '; break;
        case Sequence::Item::Operand: text += numberText(numbers.at(next++)).toLatin1(); break;
        }
    }
    return text;
}

// A sequence of numbers worked out: on doubles where the core would give the same, else by the core.
QVariant numericResult(const std::vector<Sequence::Item> &items, const Numbers &numbers, const Numbers &operands,
                       double &result)
{
    // NaN is the mark addNumber leaves for an operand that the core's text would not carry.
    const bool direct = std::all_of(operands.cbegin(), operands.cend(), [](double v) { return !std::isnan(v); });
    if (direct && calculateNumbers(items, operands, result))
        return result;
    // A return of 0 counts as success. If neither way gives a figure, the invalid value below
    // tells the caller to report the problem.
    if (vyn::rtl::expression::calculateDouble(coreText(items, numbers), result) == 0)
        return result;
    return {};
}

// Fills both lists in step, because calculateNumbers and coreText pair their entries with the
// items by counting operands.
void addNumber(double number, Numbers &numbers, Numbers &operands)
{
    numbers.push_back(number);
    double operand = 0;
    operands.push_back(coreOperand(number, operand) ? operand : std::nan(""));
}

QVariant evaluateSequence(const Sequence &sequence, Scope &scope)
{
    const auto &items = sequence.items;
    // A lone operand keeps its own type, so a date or a text passes through without being turned
    // into a number.
    if (items.size() == 1 && items.front().kind == Sequence::Item::Operand)
        return evaluateNode(*items.front().node, scope);
    Numbers numbers;    // the operands' values ...
    Numbers operands;   // ... and as the core reads them
    double result = 0;
    if (sequence.numbersOnly) {
        // Aggregates and written numbers, as footers' figures are: read as numbers, none boxed.
        for (const Sequence::Item &item : items) {
            if (item.kind != Sequence::Item::Operand)
                continue;
            const Node &node = *item.node;
            double number = 0;
            if (node.kind == Node::AggregateCall)
                number = node.aggregate->number();
            else
                toNumber(node.literal, number);
            addNumber(number, numbers, operands);
        }
        QVariant value = numericResult(items, numbers, operands, result);
        // t_expression is null when no Expression::evaluate is running, as when Aggregate::value
        // works out its argument by itself; the message then quotes nothing.
        if (!value.isValid())
            scope.problem(QStringLiteral("Nie można obliczyć wyrażenia [%1]")
                              .arg(quoted(t_expression ? *t_expression : QString())));
        return value;
    }
    // The values are kept beside the numbers because a single one that is no number turns the
    // whole sequence to joining or comparing.
    QVarLengthArray<QVariant, 8> values;
    bool numeric = true;
    bool onlyPlus = true;
    for (const Sequence::Item &item : items) {
        switch (item.kind) {
        case Sequence::Item::Open: onlyPlus = false; break;
        case Sequence::Item::Close: break;
        case Sequence::Item::Operator: onlyPlus = onlyPlus && item.op == "+"; break;
        case Sequence::Item::Operand: {
            const QVariant value = evaluateNode(*item.node, scope);
            double number = 0;
            // A text that reads as a number counts as one: '2' + '3' gives 5, not 23. The first
            // value that does not ends the arithmetic for the rest of the sequence.
            if (numeric && toNumber(value, number)) {
                addNumber(number, numbers, operands);
            } else {
                numeric = false;
            }
            values << value;
            break;
        }
        }
    }
    if (numeric) {
        // A calculation that gives no value falls through to the problem message at the end rather
        // than being tried as text.
        if (QVariant value = numericResult(items, numbers, operands, result); value.isValid())
            return value;
    } else if (onlyPlus) {
        // Joining takes plus signs and operands alone, since an opening parenthesis clears
        // onlyPlus: 'ab' + 'cd' gives abcd, while ('ab') + 'cd' is reported as a problem.
        QString joined;
        for (const QVariant &v : std::as_const(values))
            joined += vyn::rtl::VarToStr(v);
        return joined;
    } else if (items.size() == 3 && items.at(1).kind == Sequence::Item::Operator && isComparison(items.at(1).op)) {
        return compareTexts(vyn::rtl::VarToStr(values.at(0)), items.at(1).op, vyn::rtl::VarToStr(values.at(1)));
    }
    scope.problem(
        QStringLiteral("Nie można obliczyć wyrażenia [%1]").arg(quoted(t_expression ? *t_expression : QString())));
    return {};
}

}   // namespace

// Tells whether the value can take part in arithmetic. An invalid or null value counts as 0, a
// bool as 1 or 0, and a text has to be a whole number text with a decimal point: " 1.5 " passes,
// "1,5" does not. A text is judged before the null test, so an empty one is no number, and neither
// is a date.
bool toNumber(const QVariant &value, double &number)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Bool: number = value.toDouble(); return true;
    case QMetaType::QString: {
        bool ok = false;
        number = value.toString().trimmed().toDouble(&ok);
        return ok;
    }
    default:
        if (!value.isValid() || value.isNull()) {
            number = 0;
            return true;
        }
        return false;
    }
}

// Texts are judged as texts, not by their numeric value: blank, "0" and "false" in any case are
// false, anything else is true, even "00". For other types a number is true unless it is 0, and a
// null is false.
bool isTrue(const QVariant &value)
{
    double number = 0;
    if (value.typeId() != QMetaType::QString && toNumber(value, number))
        return number != 0;
    const QString text = value.toString().trimmed();
    return !text.isEmpty() && text != u'0' && text.compare(u"false", Qt::CaseInsensitive) != 0;
}

void Aggregate::add(Scope &scope)
{
    double number = 1;
    if (value(scope, number))
        add(number);
}

// Without an argument, as for COUNT, the value is 1. False means there is nothing to add: a null
// is tested for before toNumber, which would make it 0. So an average over 4, null and 8 is 12 / 2
// = 6, not 4.
bool Aggregate::value(Scope &scope, double &value) const
{
    value = 1;
    if (!argument)
        return true;
    const QVariant v = evaluateSequence(*argument, scope);
    return v.isValid() && !v.isNull() && toNumber(v, value);
}

void Aggregate::add(double value)
{
    sum += value;
    // The first value replaces whatever min and max held, so their starting values do not take
    // part. Both lines test count and must run before it is raised.
    min = count == 0 ? value : std::min(min, value);
    max = count == 0 ? value : std::max(max, value);
    ++count;
}

// Gives the figures of result() as a plain double, which spares sequences of numbers a QVariant
// per operand. An average of no values is 0 instead of a division by zero.
double Aggregate::number() const
{
    switch (function) {
    case Sum: return sum;
    case Count: return count;
    case Avg: return count ? sum / count : 0.0;
    case Min: return min;
    case Max: return max;
    }
    return 0;
}

QVariant Aggregate::result() const
{
    switch (function) {
    case Sum: return sum;
    case Count: return count;
    case Avg: return count ? QVariant(sum / count) : QVariant(0.0);
    case Min: return min;
    case Max: return max;
    }
    return {};
}

// Replaces what was parsed before, so a list taken earlier from aggregates() has to be fetched
// again. On failure the expression stays without a root and evaluates to an invalid value.
bool Expression::parse(const QString &text, QString &error)
{
    m_text = text;
    m_aggregates.clear();
    Parser parser(text, m_aggregates);
    m_root = parser.parseAll(error);
    // Points at a node inside m_root and owns nothing, so it is reset together with that tree.
    m_field = nullptr;
    // The aggregates belong to nodes that go away with the failed parse, so the pointers to them
    // have to go too.
    if (!m_root)
        m_aggregates.clear();
    else if (m_root->items.size() == 1 && m_root->items.front().kind == Sequence::Item::Operand
             && (m_root->items.front().node->kind == Node::Field
                 || m_root->items.front().node->kind == Node::AggregateCall))
        m_field = m_root->items.front().node.get();
    return m_root != nullptr;
}

QVariant Expression::evaluate(Scope &scope) const
{
    // A field or an aggregate alone, as most inserts are: no sequence to work out, no problem to quote.
    if (m_field)
        return m_field->kind == Node::Field ? fieldValue(*m_field, scope) : m_field->aggregate->result();
    if (!m_root)
        return {};
    // Saved and put back, so that an evaluation running inside another one leaves the outer
    // expression's text for messages that follow.
    const QString *outer = t_expression;
    t_expression = &m_text;
    QVariant value = evaluateSequence(*m_root, scope);
    t_expression = outer;
    return value;
}

void TextTemplate::parse(const QString &text)
{
    parts.clear();
    errors.clear();
    QString literal;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const QChar c = text.at(pos);
        if (c != u'[') {
            literal += c;
            ++pos;
            continue;
        }
        // The matching ']' outside quotes.
        qsizetype end = pos + 1;
        // A bracket inside quotes does not end the expression: in [Set."a]b"] the first ] belongs
        // to the name. A doubled quote closes and opens again, which leaves the scan inside the
        // quotes.
        QChar quote;
        for (; end < text.size(); ++end) {
            const QChar e = text.at(end);
            if (!quote.isNull()) {
                if (e == quote)
                    quote = QChar();
            } else if (e == u'\'' || e == u'"') {
                quote = e;
            } else if (e == u']') {
                break;
            }
        }
        if (end >= text.size()) {   // no closing bracket: literal text
            literal += text.mid(pos);
            break;
        }
        if (!literal.isEmpty())
            parts << Part{literal, nullptr};
        literal.clear();
        const QString inside = text.mid(pos + 1, end - pos - 1);
        auto expression = std::make_shared<Expression>();
        QString error;
        // A failed expression still becomes a part, one that evaluates to nothing; its message
        // goes to errors and the text around it is kept.
        if (!expression->parse(inside, error))
            errors << QStringLiteral("Błędne wyrażenie [%1]: %2").arg(quoted(inside), error);
        parts << Part{QString(), expression};
        pos = end + 1;
    }
    // An empty text gives one empty literal, so parts has at least one element after a parse.
    if (!literal.isEmpty() || parts.isEmpty())
        parts << Part{literal, nullptr};
}

// Listed in the order of the parts. The expressions own the aggregates, so the pointers must not
// be used after the text is parsed again.
QList<Aggregate *> TextTemplate::aggregates() const
{
    QList<Aggregate *> result;
    for (const Part &part : parts)
        if (part.expression)
            result << part.expression->aggregates();
    return result;
}

}   // namespace vyn::report::detail
