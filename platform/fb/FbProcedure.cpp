// SPDX-License-Identifier: GPL-3.0-or-later
#include "FbProcedure.h"

#include "Convert.h"
#include "DataSet.h"
#include "FbAttachment.h"
#include "FbStatement.h"
#include "FbTransaction.h"
#include "Regional.h"
#include "WholeMatch.h"

#include <QDateTime>
#include <QRegularExpression>

#include <optional>

namespace vyn::fb {

using vyn::rtl::FieldType;

namespace {

bool matches(const QRegularExpression &pattern, const QString &text)
{
    return pattern.match(text).hasMatch();
}

// Adapts a parser that reports failure by its result and fills a reference. The regional settings
// are read at each call, so a change of them applies to the next text.
template <class T>
std::optional<QVariant> parsed(const QString &text,
                               bool (*parse)(const QString &, T &, const vyn::rtl::RegionalSettings &))
{
    T value;
    if (!parse(text, value, vyn::rtl::regionalSettings()))
        return std::nullopt;
    return QVariant(value);
}

// The value a parameter of the declared type is bound to; nullopt when the text is not one.
std::optional<QVariant> inputValue(const FbColumn &declared, const QString &text)
{
    // Each pattern requires at least one digit, so an empty or blank text is refused for a numeric
    // parameter and is not taken as NULL.
    static const QRegularExpression integer = vyn::rtl::wholeTextPattern(QStringLiteral("\\s*[+-]?[0-9]+\\s*"));
    static const QRegularExpression decimal =
        vyn::rtl::wholeTextPattern(QStringLiteral("\\s*[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)\\s*"));
    static const QRegularExpression floating =
        vyn::rtl::wholeTextPattern(QStringLiteral("\\s*[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)([eE][+-]?[0-9]+)?\\s*"));
    switch (declared.type) {
    // Numbers stay trimmed text, so no digits are lost to a double. Just the form is checked here,
    // not the range: 99999 passes for a SmallInt.
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt: return matches(integer, text) ? std::optional<QVariant>(text.trimmed()) : std::nullopt;
    // Either separator is accepted whatever the regional settings say: " 12,5 " is bound as "12,5"
    // and "12.5" as it is.
    case FieldType::Decimal: return matches(decimal, text) ? std::optional<QVariant>(text.trimmed()) : std::nullopt;
    case FieldType::Float: return matches(floating, text) ? std::optional<QVariant>(text.trimmed()) : std::nullopt;
    case FieldType::Date: return parsed<QDate>(text, vyn::rtl::TryStrToDate);
    case FieldType::Time: return parsed<QTime>(text, vyn::rtl::TryStrToTime);
    case FieldType::DateTime: return parsed<QDateTime>(text, vyn::rtl::TryStrToDateTime);
    // Texts and the remaining types are handed on unchanged, with their blanks.
    default: return QVariant(text);
    }
}

// A fixed-point text ("12345.6700") as the regional settings write it ("12345,67").
QString decimalText(QString text)
{
    // Without a point the text is returned before any zero is cut, or "1200" would become "12".
    const qsizetype point = text.indexOf(u'.');
    if (point < 0)
        return text;
    while (text.endsWith(u'0'))
        text.chop(1);
    // The cutting stops at the point at the latest, so `point` is still a valid index below:
    // "5.00" shrinks to "5." and then to "5", while "0.50" becomes "0.5" and gets the regional
    // separator.
    if (text.endsWith(u'.'))
        text.chop(1);
    else
        text[point] = vyn::rtl::regionalSettings().decimalSeparator;
    return text;
}

// The regional text of a value that is not NULL, from its value or its exact text.
template <class Value, class Text>
QString cellText(FieldType type, const Value &value, const Text &exact)
{
    // Both arguments are callables, so that just the form the type needs is fetched. Integers fall
    // to the default and show their exact text.
    switch (type) {
    case FieldType::Decimal: return decimalText(exact());
    case FieldType::Float:
    case FieldType::Date:
    case FieldType::Time:
    case FieldType::DateTime:
    case FieldType::Boolean: return vyn::rtl::VarToStr(value());
    case FieldType::String:
    case FieldType::Memo: return value().toString();
    default: return exact();
    }
}

}   // namespace

// ---- procedure calls ------------------------------------------------------------------------

struct FbProcedureCall::Private
{
    FbAttachment attachment;
    QString procedure;
    // While this is empty, no input text stands for NULL.
    QString nullText;
    QList<FbProcedureParameter> params;
    // Position n belongs to the n-th "?" of sql(); an invalid QVariant marks a NULL.
    QVariantList values;   // of the inputs, in their order
    // Kept after execute() because outputText() reads the results from it.
    std::optional<FbStatement> statement;
    bool prepared = false;
    FbError error;

    // The direction is part of the match, so an output's name given as an input is not found. The
    // pointer goes into params and holds until readParameters() replaces the list.
    const FbProcedureParameter *parameter(const QString &name, FbParamDirection direction) const
    {
        const QString stored = storedName(name);
        for (const FbProcedureParameter &p : params) {
            if (p.direction == direction && p.column.name == stored)
                return &p;
        }
        return nullptr;
    }

    // Returns false so that a caller can record the error and leave in one statement.
    bool fail(const FbError &e)
    {
        error = e;
        return false;
    }

    bool unknown(const QString &name, const char *what)
    {
        return fail(FbError::client(
            -204, gds::DsqlError,
            QStringLiteral("%1 is not an %2 parameter of procedure %3").arg(name, QLatin1String(what), procedure)));
    }

    // The codes the engine gives an unknown procedure, so that it reads as a missing object.
    FbError unknownProcedure() const
    {
        // The code is added after client() has built the error, so the kind is set here
        // explicitly.
        FbError e = FbError::client(-204, gds::DsqlError, QStringLiteral("procedure unknown: ") + procedure);
        e.gdsCodes << gds::ProcedureUnknown;
        e.kind = FbErrorKind::MissingObject;
        return e;
    }

    bool readParameters(FbTransaction &metadata)
    {
        params = attachment.procedureParameters(metadata, procedure);
        // Checked before the list is judged: a failed read must not pass for a procedure without
        // parameters.
        if (attachment.lastError())
            return fail(attachment.lastError());
        // A procedure without parameters reads as none, like one that does not exist.
        if (params.isEmpty() && !attachment.exists(metadata, FbObjectKind::Procedure, procedure))
            return fail(attachment.lastError() ? attachment.lastError() : unknownProcedure());
        return true;
    }

    // Relies on prepare() having found every key among the input parameters, as the looked-up
    // pointer is used without a test.
    bool bindInputs(const QMap<QString, QString> &inputs)
    {
        // Holds the addresses of the elements in params, the same ones parameter() returns, so
        // indexOf() below can find a parameter's position by pointer.
        QList<const FbProcedureParameter *> order;
        for (const FbProcedureParameter &p : params) {
            if (p.direction == FbParamDirection::Input)
                order << &p;
        }
        values = QVariantList(order.size());   // an input left out is NULL
        for (auto it = inputs.cbegin(); it != inputs.cend(); ++it) {
            const FbProcedureParameter *p = parameter(it.key(), FbParamDirection::Input);
            // Skipping leaves the slot NULL. With no null text set, an empty input goes on to the
            // conversion: a string parameter gets an empty text, an integer one a conversion
            // error.
            if (!nullText.isEmpty() && it.value() == nullText)
                continue;
            const std::optional<QVariant> value = inputValue(p->column, it.value());
            if (!value)
                return fail(FbError::client(-413, gds::ConversionError,
                                            QStringLiteral("conversion error from string \"%1\" to %2 %3")
                                                .arg(it.value(), p->column.name, p->column.typeName)));
            // The map runs in key order, not in the order of the parameters, hence the lookup.
            // With inputs A and B and just B given as "5", values becomes NULL, "5".
            values[order.indexOf(p)] = *value;
        }
        return true;
    }

    // Two inputs give "(?, ?)" after the name; without inputs the parentheses are left out too. It
    // counts values, so bindInputs() must have run.
    QString sql() const
    {
        QStringList marks;
        for (qsizetype i = 0; i < values.size(); ++i)
            marks << QStringLiteral("?");
        QString text = QStringLiteral("EXECUTE PROCEDURE ") + quoteIdentifier(procedure);
        if (!marks.isEmpty())
            text += QStringLiteral(" (") + marks.join(QStringLiteral(", ")) + u')';
        return text;
    }
};

// Nothing is read from the database yet; the procedure's name is first checked by prepare().
FbProcedureCall::FbProcedureCall(const FbAttachment &attachment, const QString &procedure)
    : d(std::make_unique<Private>())
{
    d->attachment = attachment;
    d->procedure = procedure;
}

FbProcedureCall::~FbProcedureCall() = default;

// Takes effect at the next prepare(), where the inputs are converted.
void FbProcedureCall::setNullText(const QString &text)
{
    d->nullText = text;
}

// Drops the previous call's statement first, so its outputs are gone even when this preparation
// fails. The procedure itself is not run here.
bool FbProcedureCall::prepare(FbTransaction &metadata, const QMap<QString, QString> &inputs, const QStringList &outputs)
{
    d->prepared = false;
    d->statement.reset();
    d->error = FbError();
    if (!d->readParameters(metadata))
        return false;
    // Every name must be known before any value is looked at.
    for (auto it = inputs.cbegin(); it != inputs.cend(); ++it) {
        if (!d->parameter(it.key(), FbParamDirection::Input))
            return d->unknown(it.key(), "input");
    }
    for (const QString &name : outputs) {
        if (!d->parameter(name, FbParamDirection::Output))
            return d->unknown(name, "output");
    }
    d->prepared = d->bindInputs(inputs);
    return d->prepared;
}

// May be called again after one prepare(): the bound values stay, and each run gets a new
// statement in place of the last.
bool FbProcedureCall::execute(FbTransaction &transaction)
{
    // After a failed prepare() its own error is kept, as it says more than the general one, which
    // is for a call that was not prepared at all.
    if (!d->prepared)
        return d->error ? false
                        : d->fail(FbError::client(-901, 0, QStringLiteral("the procedure call is not prepared")));
    d->statement.emplace(d->attachment);
    FbStatement &st = *d->statement;
    // The chain stops at the first step that fails, so lastError() below tells of that step.
    if (st.prepare(transaction, d->sql()) && st.bindAll(d->values) && st.execute(transaction)) {
        d->error = FbError();
        return true;
    }
    return d->fail(st.lastError());
}

// The empty text has more than one meaning: nothing was executed since the last prepare(), the
// output is NULL, or it is an empty string.
QString FbProcedureCall::outputText(const QString &name) const
{
    if (!d->statement)
        return QString();
    return regionalText(*d->statement, d->statement->columnIndex(storedName(name)));
}

const FbError &FbProcedureCall::lastError() const
{
    return d->error;
}

// ---- regional texts -------------------------------------------------------------------------

QString regionalText(const FbStatement &statement, int column)
{
    // NULL is settled here because cellText() expects a value.
    if (statement.isNull(column))
        return QString();
    return cellText(
        statement.column(column).type, [&] { return statement.value(column); }, [&] { return statement.text(column); });
}

QString regionalText(const vyn::rtl::DataSet &data, int row, int column)
{
    if (data.isNull(row, column))
        return QString();
    // Goes through the same cellText() as a statement's column, so a value reads the same from
    // either source.
    return cellText(
        data.fieldType(column), [&] { return data.value(row, column); }, [&] { return data.text(row, column); });
}

}   // namespace vyn::fb
