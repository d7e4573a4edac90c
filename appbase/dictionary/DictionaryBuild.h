// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one routine that turns a dictionary Record into its record object.

#include "DictionaryRecords.h"
#include "pkgAppBase_export.h"
#include "uvynSql.h"

#include <memory>

class TvynDbEngine;
class TvynDbTech;
class TvynStoredProc;
class TvynTable;
class TvynView;

namespace vyn::dict {

// Column name to description, or parameter name to description, from a row table.
PKGAPPBASE_EXPORT TvynFieldMap fieldMap(std::span<const Column> columns);
PKGAPPBASE_EXPORT TvynParamMap paramMap(std::span<const Param> params);

// The record object of a table, view or procedure Record over the given engine and back-end.
PKGAPPBASE_EXPORT std::unique_ptr<TvynTable> makeTable(const Record &record, TvynDbEngine *engine, TvynDbTech *tech);
PKGAPPBASE_EXPORT std::unique_ptr<TvynView> makeView(const Record &record, TvynDbEngine *engine, TvynDbTech *tech);
PKGAPPBASE_EXPORT std::unique_ptr<TvynStoredProc> makeProc(const Record &record, TvynDbEngine *engine,
                                                           TvynDbTech *tech);

// The Records of one kind in build order; records missing from the order list come last.
PKGAPPBASE_EXPORT std::vector<const Record *> recordsToBuild(RecordKind kind);

}   // namespace vyn::dict
