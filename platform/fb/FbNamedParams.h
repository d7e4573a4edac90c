// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Named parameters (:NAME) in SQL text.

#include "vynfb_export.h"

#include <QString>
#include <QStringList>

namespace vyn::fb {

struct FbNamedSql
{
    QString sql;         // the text with "?" in place of every parameter
    QStringList names;   // upper-cased name of each "?" in order (repeats kept; "" for a bare "?")
};

// Finds :NAME outside quoted texts ('...', "...", q'{...}'), comments (-- and /* */) and "::".
// A PSQL body (EXECUTE BLOCK) uses :name for its variables: do not pass it here.
VYNFB_EXPORT FbNamedSql parseNamedParameters(const QString &sql);

}   // namespace vyn::fb
