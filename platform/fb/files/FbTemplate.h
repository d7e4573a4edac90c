// SPDX-License-Identifier: GPL-3.0-or-later
// A ready-made copy of the program's databases, built from the scripts when the program is built,
// so a first start copies two files instead of running thousands of metadata changes.
#pragma once

#include "FbError.h"
#include "FbTypes.h"
#include "vynfb_export.h"

#include <QString>

namespace vyn::fb {

// The template's folder among the scripts the program carries (<scriptRoot>/template).
inline constexpr char kTemplateFolder[] = "template";
// The file of a template folder naming the scripts and settings the template was made from.
inline constexpr char kTemplateStampFile[] = "STAMP";
// The template's main database file; its companion is companionDatabasePath() of it.
inline constexpr char kTemplateDatabaseFile[] = "tarvo.fdb";

// What a template must match: a SHA-256 of every file under scriptRoot but the template folder's
// (main/ and bin/ with the files their scripts load, each file's path and contents), the engine's
// version, the page size and the character set. Empty with `error` set when a file cannot be read.
VYNFB_EXPORT QString templateStamp(const QString &scriptRoot, const FbCreateOptions &options, FbError *error = nullptr);

// Makes a template of the program's databases from the scripts into `folder` (created; an existing
// template there is replaced only once the new one is whole).
VYNFB_EXPORT bool createProgramTemplate(const QString &scriptRoot, const QString &folder, FbError *error);

enum class FbTemplateResult {
    Copied,    // the databases are copies of the template
    Scripts,   // no usable template (missing, made from other scripts or refused by the engine): scripts run
    Failed,    // neither: `error` says why; nothing is left behind
};

// Creates the program's databases at params.database (a file on this computer) and its companion:
// copies of the template in `templateFolder` when its stamp matches the scripts of `scriptRoot`,
// else from the scripts as createProgramDatabases(). An existing file is never touched.
VYNFB_EXPORT FbTemplateResult createProgramDatabasesFromTemplate(const FbConnectParams &params,
                                                                 const QString &scriptRoot,
                                                                 const QString &templateFolder, FbError *error,
                                                                 const FbCreateOptions &options = {});

}   // namespace vyn::fb
