// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A first draft of a table's DDL after the conventions of db/main/system/database.sql. The draft
// is finished by hand (widths a reader fixes, defaults, foreign keys, built-in rows) and then
// committed; a finished script is never written over.

#include "Model.h"

namespace dictgen {

QString ddlDraft(const DictRecord &table);

}   // namespace dictgen
