// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TvynEditRepository: the static facade over the program's edit repository (the data module's
// cxerMain): items by exact name, their display formats, and currency, calculator and check-box
// items created from description maps. SET_UP_EDIT_STYLES, GET_EDIT_STYLE and
// GET_EDIT_DISPLAY_FORMAT reach it through the registry. Main thread only.

#include "pkgTarvo_export.h"
#include "uvynAction.h"
#include "uvynMap.h"

#include <QString>

class TvynSystemLog;

namespace vyn::widgets {
class EditItem;
class EditRepository;
}   // namespace vyn::widgets

class PKGTARVO_EXPORT TvynEditRepository
{
public:
    TvynEditRepository() = delete;

    // Not owned; set once at start-up.
    static void setRepository(vyn::widgets::EditRepository *repozytorium);
    static vyn::widgets::EditRepository *repository();
    // Where add() reports number keys that are no integers; null: nowhere but the debug output.
    static void setLog(TvynSystemLog *log);
    static void init() {}
    // true for exactly "TRUE", false for exactly "FALSE", else the default.
    static bool StrToBool(const QString &tekst, bool domyslna);
    // One item as "RODZAJ" describes it; an unknown or missing kind creates nothing.
    static void add(TvynMap<QString> *opis);
    static vyn::widgets::EditItem *get(const QString &nazwa);
    // The display format of a currency or calculator item; "" for any other item or null.
    static QString getDisplayFormat(const vyn::widgets::EditItem *item);
};

class PKGTARVO_EXPORT SetUpEditStyles : public TvynAction
{
public:
    SetUpEditStyles();
    QVariant Action(TvynParametry *p) override;
};

// Reads the value "EDIT_STYLE"; adds the object "_OBJECT_EDIT_STYLE" (null when no such item).
class PKGTARVO_EXPORT TvynGetEditStyle : public TvynAction
{
public:
    TvynGetEditStyle();
    QVariant Action(TvynParametry *p) override;
};

// Reads the object "EDIT_STYLE"; adds the value "_DISPLAY_FORMAT".
class PKGTARVO_EXPORT TvynGetDisplayFormat : public TvynAction
{
public:
    TvynGetDisplayFormat();
    QVariant Action(TvynParametry *p) override;
};
