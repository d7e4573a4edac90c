// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynKeyTable.h"

#include "FbAttachment.h"
#include "FbTransaction.h"

#include <QDebug>
#include <QHash>
#include <QStringList>

#include <mutex>

using namespace vyn::fb;

namespace {

// Splits the set's text at commas and writes each key; one statement for up to kChunk characters.
const QString kInsert = QStringLiteral(
    "EXECUTE BLOCK (Z INTEGER = ?, L VARCHAR(32000) CHARACTER SET NONE = ?) AS "
    "DECLARE S INTEGER = 1; DECLARE P INTEGER; "
    "BEGIN "
    "  WHILE (S <= CHAR_LENGTH(L)) DO BEGIN "
    "    P = POSITION(',', L, S); "
    "    IF (P = 0) THEN P = CHAR_LENGTH(L) + 1; "
    "    INSERT INTO TMP_KLUCZE (ZESTAW, KLUCZ) VALUES (:Z, CAST(SUBSTRING(:L FROM :S FOR :P - :S) AS BIGINT)); "
    "    S = P + 1; "
    "  END "
    "END");
constexpr qsizetype kChunk = 32000;

// The set of a list text: the same text keeps its set for the life of the program.
int setOf(const QString &text)
{
    static std::mutex guard;
    static QHash<QString, int> sets;
    const std::lock_guard lock(guard);
    const auto it = sets.constFind(text);
    if (it != sets.cend())
        return *it;
    const int set = int(sets.size()) + 1;
    sets.insert(text, set);
    return set;
}

// The keys as comma-joined texts of at most kChunk characters each.
QStringList chunks(const QList<qint64> &keys)
{
    QStringList result;
    QString current;
    for (const qint64 key : keys) {
        const QString item = QString::number(key);
        if (!current.isEmpty() && current.size() + 1 + item.size() > kChunk) {
            result << current;
            current.clear();
        }
        if (!current.isEmpty())
            current += u',';
        current += item;
    }
    if (!current.isEmpty())
        result << current;
    return result;
}

// Whether the set already holds its list on the connection: a set is only ever written whole, in one
// committed transaction, with the keys of its one list text, so its row count tells.
bool filled(FbAttachment &att, int set, qsizetype count)
{
    FbTransaction tr(att, FbTransactionMode::ReadOnly);
    const QVariant rows =
        att.selectValue(tr, QStringLiteral("SELECT COUNT(*) FROM TMP_KLUCZE WHERE ZESTAW = ?"), {set});
    tr.commit();
    return rows.isValid() && rows.toLongLong() == count;
}

}   // namespace

namespace vyn::data {

QString KeyTableCondition(const FbAttachment &connection, const QString &column, const QList<qint64> &keys)
{
    const QStringList parts = chunks(keys);
    const int set = setOf(parts.join(u';'));
    const QString condition = column + QStringLiteral(" IN ( SELECT KLUCZ FROM TMP_KLUCZE WHERE ZESTAW = ")
        + QString::number(set) + QStringLiteral(" )");
    FbAttachment att = connection;
    if (filled(att, set, keys.size()))
        return condition;
    FbTransaction tr(att, FbTransactionMode::ReadWrite);
    bool ok = att.execute(tr, QStringLiteral("DELETE FROM TMP_KLUCZE WHERE ZESTAW = ?"), {set});
    for (const QString &part : parts)
        ok = ok && att.execute(tr, kInsert, {set, part});
    if (!ok || !tr.commit()) {
        qWarning().noquote() << "[TMP_KLUCZE]" << att.lastError().toString();
        tr.rollback();
        return QString();
    }
    return condition;
}

}   // namespace vyn::data
