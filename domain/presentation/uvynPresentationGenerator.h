// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The presentation generator and the actions on generated presentations, which find their entity
// by "FRAME_NAME" in TvynPresentationEntityManager.
//     "PRESENTATION_GENERATOR"           GUI, CONNECT_NAME, FRAME_NAME, PARAM_SET, VIEW, object OWNER,
//                                        FN_ZALEZNA ("1": always number the name) and the keys of the
//                                        entity -> 0 registered, -1 name taken, -6 unknown GUI, -1..-5,
//                                        -11 a missing key (the last one missing)
//     "REFRESH_PRESENTATION_ENTITY"      FRAME_NAME -> 1, 0 without such an entity
//     "PRESENTATION_ENTITY_SELECTED_ID"  FRAME_NAME, POPRZEDNI -> _ID (kept when present); 1 or 0
//     "FOCUS_ON_RECORD"                  FRAME_NAME, ID -> 1 or 0
//     "GRID_ZAPISZ_INI", "GRID_WCZYTAJ_INI"
//                                        FRAME_NAME -> the grid entity saves / restores its layout;
//                                        1, 0 without such an entity or for another kind
// GUI kinds: "DEV_EXPRESS_GRID" and "DEV_EXPRESS_GRID_BANDED" (TvynDevGridEntity),
// "DEV_EXPRESS_PIVOT" (TvynDevPivotEntity), "DEV_EXPRESS_DB_TREE_LIST" (TvynDevDbTreeListEntity);
// the entity belongs to OWNER.

#include "pkgTarvo_export.h"
#include "uvynAction.h"

class TvynPresentationEntity;

class PKGTARVO_EXPORT TvynPresentationGenerator : public TvynAction
{
public:
    TvynPresentationGenerator();
    QVariant Action(TvynParametry *p) override;

private:
    int generuj(TvynParametry *p);
};

class PKGTARVO_EXPORT TvynPresentationRefresh : public TvynAction
{
public:
    TvynPresentationRefresh();
    QVariant Action(TvynParametry *p) override;
};

class PKGTARVO_EXPORT TvynPresentationPobierzId : public TvynAction
{
public:
    TvynPresentationPobierzId();
    QVariant Action(TvynParametry *p) override;
};

class PKGTARVO_EXPORT TvynPresentationUstawId : public TvynAction
{
public:
    TvynPresentationUstawId();
    QVariant Action(TvynParametry *p) override;
};

class PKGTARVO_EXPORT TvynDevGridEntityZapiszUklad : public TvynAction
{
public:
    TvynDevGridEntityZapiszUklad();
    QVariant Action(TvynParametry *p) override;
};

class PKGTARVO_EXPORT TvynDevGridEntityWczytajUklad : public TvynAction
{
public:
    TvynDevGridEntityWczytajUklad();
    QVariant Action(TvynParametry *p) override;
};
