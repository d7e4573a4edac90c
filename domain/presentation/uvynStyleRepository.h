// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TvynStyleRepository: one process-wide repository of named styles and style sheets, filled from
// description texts; the five built-in styles and the table-view sheet "vyn_theme"; sheets saved
// to and loaded from INI files. GetStyle and SetUpStyles give the styles to callers that work
// with a string map and an object map. Main thread only.
//
// After freeRepository() look-ups answer null and the next addStyle / addStyleSheet / init fills
// a new, empty repository.

#include "pkgTarvo_export.h"
#include "uvynMap.h"

#include <QString>

class QObject;
class TvynSystemLog;

namespace vyn::widgets {
class Style;
class StyleSheet;
class StyleRepository;
}   // namespace vyn::widgets

class PKGTARVO_EXPORT TvynStyleRepository
{
public:
    TvynStyleRepository() = default;
    ~TvynStyleRepository();

    static void addStyle(const TvynMap<QString> &opis);
    static void addStyleSheet(const TvynMap<QString> &opis, const QString &klasa);
    static vyn::widgets::Style *getStyle(const QString &nazwa);
    static vyn::widgets::StyleSheet *getStyleSheet(const QString &nazwa);
    static void initStyles();
    static void initStyleSheets();
    // The built-in styles and sheet; a second call while "vyn_theme" exists adds nothing.
    static void init();
    // Every sheet to the INI file, replacing it only once the new file is complete.
    static bool saveStyleSheet(const QString &plik);
    static void loadStyleSheet(const QString &plik, const QString &klasa);
    static void freeRepository();
    // The repository in use (null after freeRepository until it is filled again).
    static vyn::widgets::StyleRepository *repository();
};

class PKGTARVO_EXPORT GetStyle
{
public:
    // Adds "_OBJECT_" + key for each style key present (and "_OBJECT_STYLE_SHEET"); returns 1.
    int Action(TvynMap<QString> *params, TvynMap<QObject *> *wyniki);
};

class PKGTARVO_EXPORT SetUpStyles
{
public:
    explicit SetUpStyles(TvynSystemLog &log);
    // Needs an object under "OWNER"; then init() and 1, else the message, an error line and -1.
    int Action(TvynMap<QString> *params, TvynMap<QObject *> *obiekty);

private:
    TvynSystemLog &m_log;
};
