// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Long lists of keys reach SQL through the connection's temporary table TMP_KLUCZE rather than as
// an IN list: the keys are written in one batch statement on the connection that runs the reading
// statement, and the condition selects them by their set.
//
//     const QString c = vyn::data::KeyTableCondition(connection, "MSZ_ID", keys);
//     // "MSZ_ID IN ( SELECT KLUCZ FROM TMP_KLUCZE WHERE ZESTAW = 3 )", or "" when it failed

#include "vyn_data16_export.h"

#include <QList>
#include <QString>

namespace vyn::fb {
class FbAttachment;
}

namespace vyn::data {

// Lists longer than this go through the key table.
inline constexpr qsizetype kKeyTableThreshold = 100;

// Clears the list's set on the connection and writes the keys into it, in a transaction of its own
// that is committed (the rows stay with the connection for every later transaction of it). The
// same list text gets the same set each time, so a condition built earlier stays valid, and a set
// the connection already holds whole is not written again (a list refreshed costs one read). The
// condition on `column`, or "" when the keys could not be written (the failure goes to the log).
VYN_DATA16_EXPORT QString KeyTableCondition(const vyn::fb::FbAttachment &connection, const QString &column,
                                            const QList<qint64> &keys);

}   // namespace vyn::data
