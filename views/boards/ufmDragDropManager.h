// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmDragDropManager: the drag-and-drop board. The frame parameter MANAGERID chooses one of four
// fixed configurations ("PRACOWNICY", "PRZYDZIELENIE", "PLANOWANIE_TRANSPORTU", "TECHNOLOGIE");
// AfterCreate has each of its lists made by the list-frame creator registered for the list's
// identifier, puts it into its slot of the layout, links detail lists to their masters and shows
// the configuration's groups. The lists do the dragging and dropping themselves; the board owns
// them and deletes them, in creation order, before its layout:
//     TAppMapa p{{"MANAGERID", "PRACOWNICY"}, {"TITLE", " PRACOWNICY "}};
//     AppIF->fmLista(IConst("MI_DD_PRACOWNICY"), -1, -1, &p, tab);
// A slot whose identifier has no list creator stays empty (an ERROR line in the system log).

#include "pkgXViews_export.h"
#include "uvynFrame.h"

#include <QPointer>
#include <map>
#include <vector>

class TxfmListaBazowa;

namespace vyn::widgets {
class LayoutGroup;
class LayoutItem;
}   // namespace vyn::widgets

class PKGXVIEWS_EXPORT TfmDragDropManager : public TvynFrame
{
    Q_OBJECT

public:
    // The embedded-list-frame creator's constructor: every entry of the map becomes a frame parameter.
    TfmDragDropManager(int logIndex, int sqlIndex, std::map<QString, QString> *params, QWidget *owner);
    // The frame-creating action's constructor.
    TfmDragDropManager(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    // Deletes the managed lists in creation order, each once, then the layout.
    ~TfmDragDropManager() override;

    // Builds the configuration of MANAGERID; run once by the creator, before BeforeShow.
    void AfterCreate() override;

    // Captions the group, makes it fill its place, shows it and turns its border off.
    void EnableGroup(vyn::widgets::LayoutGroup *group, const QString &caption);
    // Puts the frame into the item (the item's caption hidden, its text the caption), shows the
    // item filling its place, and appends the frame to ManagedFrames.
    void AddListToManager(vyn::widgets::LayoutItem *item, TvynFrame *frame, const QString &caption);
    // The detail's query follows the master's current row: fkField = :ID of the master's row,
    // kept by every refresh of the detail; then the detail is refreshed.
    void SetMasterList(TxfmListaBazowa *master, TxfmListaBazowa *detail, const QString &fkField);

    // The group or item of that name in the layout; null when none.
    vyn::widgets::LayoutGroup *Grupa(const QString &name) const;
    vyn::widgets::LayoutItem *Element(const QString &name) const;

    // The lists the board created, in creation order (owned by the board).
    std::vector<QPointer<TvynFrame>> ManagedFrames;

    // ---- the form ----
    QWidget *lcMain = nullptr;
    vyn::widgets::LayoutGroup *lcMainGroup_Root1 = nullptr;
    vyn::widgets::LayoutGroup *g3 = nullptr;   // "PRACOWNICY"
    vyn::widgets::LayoutGroup *g4 = nullptr;   // "PRZYDZIELENIE"
    vyn::widgets::LayoutGroup *g5 = nullptr;   // "PLANOWANIE_TRANSPORTU"
    vyn::widgets::LayoutGroup *g6 = nullptr;   // "TECHNOLOGIE"

private:
    void zbuduj();
    void zbudujKonfiguracje(const QString &konfiguracja);
};
