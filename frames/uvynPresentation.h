// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Presentation entities: one generated data view of the running program. An entity copies its
// presentation-set list (PARAM_SET, MPrezentacji), has "PREPARE_SQL" write its query over VIEW (MTabel)
// and WARIANT, has "GET_QUERY" open it into a data set and keeps the data source for a visual control,
// which a derived entity of the presentation engine creates (its `pointer`). Entities are found by
// frame name in TvynPresentationEntityManager; frames reach them through the registered actions:
//     "GET_PRESENTATION_ENTITY_POIONTER"   FRAME_NAME -> object _PRESENTATION_ENTITY_POINTER
//     "PRESENTATION_DO_REFRESH_WARUNEK"    FRAME_NAME, WARUNEK (a run-time condition text)
//     "PRESENTATION_CLOSE_DATA_SOURCE"     FRAME_NAME
// Each answers 1, -1 without FRAME_NAME, -2 without such an entity (with a message).
// Keys read by the constructor: OWNER (object: parent when a widget, owner of the data source),
// FRAME_NAME, VIEW, PARAM_SET, WARIANT, ZALEZNA (frame name of a master entity, whose data source goes
// to GET_QUERY as DATA_SOURCE); the same map goes to PREPARE_SQL and GET_QUERY.

#include "uvynAction.h"
#include "uvynMap.h"
#include "uvynPresentationSet.h"
#include "vynframes16_export.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class TvynInterface;
class TvynParametry;
class TvynDbParent;

namespace vyn::rtl {
class DataSource;
}

class VYNFRAMES16_EXPORT TvynPresentationEntity : public QObject
{
    Q_OBJECT

public:
    TvynPresentationEntity(TvynInterface *registry, TvynParametry *params);
    // Leaves the manager under every name it was added by (another entity's entry stays); the data
    // source stays with its owner.
    ~TvynPresentationEntity() override;

    // The key of the current record (the list's primary key column, else "ID"); opens the data set when
    // closed; with "POPRZEDNI" = "1" the previous record's.
    virtual int getId(TvynMap<QVariant> &params);
    // Refreshes the data set when open, opens it otherwise.
    virtual void refresh();
    // Sends select + from + where [+ " AND " + the stored condition] (" WHERE " + the condition when
    // there is no where) [+ orderByClause] through "CHANGE_QUERY_CONTENT".
    virtual void doRefresh();
    // The same with a new condition made from the run-time condition text ("" clears it).
    virtual void doRefresh(const QString &warunekText);
    virtual vyn::rtl::DataSource *getDataSource() { return dataSource; }
    virtual QString getVisualSetName() { return presentationSetList.getName(); }
    virtual QObject *getPointer() { return pointer; }

    // Moves to the record whose key equals the id.
    void ustawFocus(const QString &id);
    void closeDataSource();
    // Prints the control through "PRINT_GRID".
    void drukuj();

    QString getFrameName() const { return frameName; }
    TvynDbParent *getView() const { return view; }
    QString getWarunek() const { return warunek; }

protected:
    vyn::rtl::DataSource *dataSource = nullptr;
    QPointer<QObject> pointer;
    QString fromClause;
    QString selectClause;
    QString whereClause;
    QString warunek;
    QString orderByClause;   // set by a derived entity that sorts on the server
    TvynDbParent *view = nullptr;
    TvynPresentationSetList presentationSetList;
    QString wariant;
    QString frameName;
    TvynInterface *registry;

private:
    void wyslij(const QString &sql);
    // select + from + where and the condition unless it counts as empty.
    QString zWarunkiem(bool pusty) const;
    QString kluczowePole();
};

// The live entities by frame name (not owned).
class VYNFRAMES16_EXPORT TvynPresentationEntityManager
{
public:
    TvynPresentationEntityManager() = delete;

    // 0 added; -1 the name is taken (the first entity stays).
    static int addObject(const QString &name, TvynPresentationEntity *entity);
    static TvynPresentationEntity *getObject(const QString &name);
    // 1, 2, 3, ... : makes frame names unique.
    static int getLicznik();
    static void delObject(const QString &name);
};

class VYNFRAMES16_EXPORT TvynPresentationEntity_Get_Pointer : public TvynAction
{
public:
    TvynPresentationEntity_Get_Pointer();
    QVariant Action(TvynParametry *p) override;
};

class VYNFRAMES16_EXPORT TvynPresentationEntity_Do_Refresh_Warunek : public TvynAction
{
public:
    TvynPresentationEntity_Do_Refresh_Warunek();
    QVariant Action(TvynParametry *p) override;
};

class VYNFRAMES16_EXPORT TvynPresentationEntity_Close_Data_Source : public TvynAction
{
public:
    TvynPresentationEntity_Close_Data_Source();
    QVariant Action(TvynParametry *p) override;
};
