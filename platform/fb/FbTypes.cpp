// SPDX-License-Identifier: GPL-3.0-or-later
#include "FbError.h"
#include "FbLogText.h"
#include "FbTypes.h"

#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <initializer_list>

namespace vyn::fb {

// The code list is filled before classify() runs, because classify() looks only at that list and
// at the SQL code. A gdsCode of 0 leaves the list empty, so client(0, 0, text) has the kind None.
FbError FbError::client(int sqlCode, qint64 gdsCode, const QString &text)
{
    FbError e;
    e.sqlCode = sqlCode;
    e.gdsCode = gdsCode;
    if (gdsCode != 0)
        e.gdsCodes = {gdsCode};
    e.text = text;
    e.kind = classify(sqlCode, e.gdsCodes);
    return e;
}

bool FbError::isConnectionLost() const
{
    // Looks for the codes anywhere in the error, independently of its kind. The list is not the
    // same as the one in classify(), which also counts gds::Unavailable.
    static const qint64 codes[] = {gds::Shutdown,           gds::ConnectionLost, gds::NetworkError,
                                   gds::NetReadError,       gds::NetWriteError,  gds::LostDbConnection,
                                   gds::AttachmentShutdown, gds::ConnectReject};
    for (const qint64 code : codes)
        if (hasCode(code))
            return true;
    return false;
}

bool FbError::isDiskFull() const
{
    // ERROR_HANDLE_DISK_FULL, ERROR_DISK_FULL of a Windows server.
    constexpr int kWindowsDiskFull[] = {39, 112};
    // The same number means different things on different systems, so the origin of the error
    // picks the table it is compared with.
    if (osErrorOnWindows)
        return std::find(std::begin(kWindowsDiskFull), std::end(kWindowsDiskFull), osError)
            != std::end(kWindowsDiskFull);
    return osError == ENOSPC || osError == EDQUOT;
}

// The first matching test wins, so their order is part of the result. Some tests need the code in
// first place, others accept it anywhere in the list.
FbErrorKind FbError::classify(int sqlCode, const QList<qint64> &gdsCodes)
{
    if (sqlCode == 0 && gdsCodes.isEmpty())
        return FbErrorKind::None;
    // 0 for an empty list, so an error with only an SQL code passes the tests on the first code
    // without a match.
    const qint64 first = gdsCodes.value(0);
    if (first == gds::DatabaseException)
        return FbErrorKind::DatabaseException;
    const auto any = [&gdsCodes](std::initializer_list<qint64> codes) {
        return std::any_of(codes.begin(), codes.end(), [&gdsCodes](qint64 c) { return gdsCodes.contains(c); });
    };
    if ((sqlCode == sqlcode::LockConflict && first == gds::LockConflict) || first == gds::LockTimeout)
        return FbErrorKind::LockConflict;
    if (sqlCode == sqlcode::Deadlock && first == gds::Deadlock)
        return FbErrorKind::UpdateConflict;
    if (sqlCode == sqlcode::ForeignKey
        && any({gds::ForeignKey, gds::ForeignKeyTargetMissing, gds::ForeignKeyReferencesPresent})) {
        // Tested before the first code: a list that starts with ForeignKey but also holds
        // ForeignKeyTargetMissing is a failed write, not a failed delete.
        if (gdsCodes.contains(gds::ForeignKeyTargetMissing))
            return FbErrorKind::ForeignKeyOnWrite;
        if (first == gds::ForeignKey)
            return FbErrorKind::ForeignKeyOnDelete;
        return FbErrorKind::ForeignKeyOnWrite;
    }
    if (any({gds::UniqueKey, gds::NoDuplicate}))
        return FbErrorKind::UniqueViolation;
    constexpr qint64 checkConstraint = 335544558;   // isc_check_constraint: a CHECK not met
    // A failed CHECK shares the kind NotNull with missing and invalid values.
    if (any({gds::NotNull, gds::NotValidFor, gds::NotValidForVar, checkConstraint}))
        return FbErrorKind::NotNull;
    if (any({gds::ReadOnlyTransaction}))
        return FbErrorKind::ReadOnlyTransaction;
    if (any({gds::ConnectionLost, gds::NetworkError, gds::NetReadError, gds::NetWriteError, gds::LostDbConnection,
             gds::AttachmentShutdown, gds::Shutdown, gds::Unavailable, gds::ConnectReject}))
        return FbErrorKind::ConnectionLost;
    if (sqlCode == sqlcode::UnknownObject && any({gds::RelationUnknown, gds::ProcedureUnknown}))
        return FbErrorKind::MissingObject;
    // Comes after MissingObject, so that an unknown table or procedure reported together with
    // DsqlError keeps its more precise kind.
    if (any({gds::DsqlError}))
        return FbErrorKind::Syntax;
    return FbErrorKind::Other;
}

QString FbError::toString() const
{
    QString result;
    if (!source.isEmpty() || line > 0)
        result += QStringLiteral("%1:%2:%3: ").arg(source).arg(line).arg(column);
    result += textForLog(text);   // a key's value quoted by the server may be a secret column's
    result += QStringLiteral(" [SQL code %1, server code %2]").arg(sqlCode).arg(gdsCode);
    if (!statement.isEmpty())
        result += QStringLiteral("\n") + textForLog(statement);
    return result;
}

namespace {

const QRegularExpression &secretPattern()
{
    static const QRegularExpression sekret(secretWords(), QRegularExpression::CaseInsensitiveOption);
    return sekret;
}

}   // namespace

QString secretWords()
{
    return QStringLiteral("HASLO|HASŁO|PASS|PWD|SECRET|SEKRET");
}

// A match anywhere in the name counts, in either case: "user_pwd" is secret because it contains
// PWD.
bool isSecretName(const QString &name)
{
    return name.contains(secretPattern());
}

QString textForLog(const QString &text)
{
    // A doubled quote belongs to the literal, so 'a''b' is masked as one piece.
    static const QRegularExpression literal(QStringLiteral("'(?:[^']|'')*'"));
    // One secret word anywhere masks every quoted literal of the text, whichever column it belongs
    // to. Text without such a word is returned unchanged, literals included.
    if (!isSecretName(text))
        return text;
    QString masked = text;
    return masked.replace(literal, QStringLiteral("'***'"));
}

vyn::rtl::FieldDef FbColumn::fieldDef() const
{
    vyn::rtl::FieldDef def;
    def.name = name;
    def.type = type;
    def.size = length;
    def.scale = scale;
    // The two flags are opposites: a column whose nullability was never set counts as nullable and
    // so as not required.
    def.required = !nullable;
    return def;
}

QString FbVersion::toString() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(major).arg(minor).arg(release).arg(build);
}

}   // namespace vyn::fb
