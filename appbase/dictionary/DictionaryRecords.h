// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dictionary records as data. Every table, view and stored procedure the program works
// with is described by one Record: its name, the identifier whose slot of AppIF holds it,
// its primary key and a short table of columns (or parameters). The files generated/Dict*.cpp hold
// these tables; DictionaryBuild.h turns a Record into its record object.
//
// This header stays free of Qt so that the data files compile quickly.

#include "Identifiers.h"
#include "pkgAppBase_export.h"

#include <span>
#include <vector>

namespace vyn::dict {

enum class RecordKind : unsigned char { Table, View, Procedure };

// Which back-end of the data module a record runs on.
enum class BackEnd : unsigned char { Main, Binaries };

// Type codes of columns and parameters, as the data layer numbers them.
enum FieldType : unsigned char { tInt = 0, tText = 1, tNum = 2, tDate = 3, tTime = 4, tStamp = 5, tBlob = 7 };

// Direction of a stored-procedure parameter.
enum Direction : unsigned char { pIn = 0, pOut = 1 };

struct Column
{
    const char *name;
    FieldType type;
    bool required;
    bool unique;
    const char *caption;   // UTF-8; null when none is given
};

struct Param
{
    const char *name;
    Direction direction;
    FieldType type;
};

struct Record
{
    RecordKind kind;
    const char *name;
    ident::Name identifier;   // MI_ for tables and views, SPI_ for procedures
    const char *key;          // primary-key column; null for procedures
    std::span<const Column> columns;
    std::span<const Param> params;
    BackEnd backEnd = BackEnd::Main;
};

// Every file of records (generated).
PKGAPPBASE_EXPORT std::vector<std::span<const Record>> allRecords();

// The names of one kind in the order the builder creates them (generated).
PKGAPPBASE_EXPORT std::span<const char *const> buildOrder(RecordKind kind);

}   // namespace vyn::dict
