// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TvynDevDbTreeListEntity: the generated presentation that shows a self-referencing query as a tree
// list ("GUI" = "DEV_EXPRESS_DB_TREE_LIST" of the presentation generator). The base entity makes the
// query and its data source; this one adds the tree over it, owned by the "OWNER" widget and named by
// "FRAME_NAME": one column per entry of the presentation set "PARAM_SET" (caption, width and
// visibility from the entry and its field description), rows linked by "KEY_FIELD" (default "ID") and
// "PARENT_FIELD" (default "PARENTID"), read-only, every node expanded; a double click runs the action
// named by "AKCJA_DWUKLIK" with a map holding only "FRAME_NAME".

#include "pkgTarvo_export.h"
#include "uvynPresentation.h"

#include <QString>

class TvynDbTableField;
class TvynParametry;
class TvynPresentationSet;

namespace vyn::widgets {
class TreeList;
}

class PKGTARVO_EXPORT TvynDevDbTreeListEntity : public TvynPresentationEntity
{
    Q_OBJECT

public:
    TvynDevDbTreeListEntity(TvynInterface *registry, TvynParametry *params);
    // The tree stays with its owner.
    ~TvynDevDbTreeListEntity() override;

    // No editing and no deleting by the user.
    void setDefaultProperties();
    // Double click: runs the double-click action (nothing without a name).
    void dwuklik(QObject *sender);
    // A style hook; nothing here.
    void ustawStyle(TvynParametry *params);
    // Attaching a file is not offered by this kind: says so and changes nothing.
    void podepnijPlik(int id, const QString &plik, const QString &opis);

    vyn::widgets::TreeList *treeList() const { return tree; }
    QString akcjaDwuklik() const { return dwuklikAkcja; }

    // The width of a column as chosen before binding (entry "WIDTH", field "WIDTH", the domain's
    // display width; 100 when that fails; at least 40).
    static int szerokoscKolumny(TvynPresentationSet &wpis, TvynDbTableField &pole);

private:
    void dodajKolumny(const QString &nazwaListy);

    QString dwuklikAkcja;
    vyn::widgets::TreeList *tree = nullptr;
};
