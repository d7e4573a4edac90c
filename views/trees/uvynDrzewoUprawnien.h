// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rights tree of an edit form (a user's or an employee's rights): a data-aware tree over rows of
// FK_UPR (key), FK_RODZIC (parent), AKTYWNE (1 granted) and UPR_NAZWA (shown), with the state
// pictures 0 cleared, 1 checked, 2 partly checked.

#include "pkgXViews_export.h"

#include <QStringList>
#include <memory>

namespace vyn::widgets {
class ImageList;
class TreeList;
class TreeListNode;
}   // namespace vyn::widgets

namespace vyn::views {

// Sets the tree up: the name column shown, the given fields as hidden columns named by the tree's
// component name and the field, no headers, no edits or deletes, keyed by FK_UPR under FK_RODZIC;
// the state pictures it answers are set on the tree, which must not outlive them.
PKGXVIEWS_EXPORT std::unique_ptr<vyn::widgets::ImageList> UstawDrzewoUprawnien(vyn::widgets::TreeList &drzewo,
                                                                               const QStringList &ukryte);

// The node's state: a leaf its own AKTYWNE; a node whose children are all checked is checked
// whatever its own flag; mixed children make it partly checked.
PKGXVIEWS_EXPORT int StanUprawnienia(const vyn::widgets::TreeList &drzewo, const vyn::widgets::TreeListNode *wezel);

// Every node's state picture set by StanUprawnienia.
PKGXVIEWS_EXPORT void OdswiezStanyUprawnien(vyn::widgets::TreeList &drzewo);

}   // namespace vyn::views
