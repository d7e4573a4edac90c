// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scheduler's data: event storages and the aggregate storage that joins them for one
// scheduler, with the resources the scheduler groups by.
//
// A SchedulerDbStorage reads its events from a data set through a data source, one event per row,
// by the field names it is given (id, start, finish, caption, colour, resource id, hint); it reads
// again whenever the data source says the rows changed (open, close, refresh), and closing the
// data set empties it. Colours are stored numbers in the 0x00BBGGRR form; -1 (or NULL) is none.
//
//     SchedulerDbStorage machines;
//     machines.setFields({.id = "ID", .start = "START_DATE", .finish = "FINISH_DATE", .caption = "OPIS"});
//     machines.setDataSource(&dsMachines);
//     SchedulerAggregateStorage all;
//     all.addLink(&machines);
//     scheduler.setStorage(&all);

#include "vynwidgets_export.h"

#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <vector>

namespace vyn::rtl {
class DataSource;
}

namespace vyn::widgets {

struct SchedulerEvent
{
    QVariant id;
    QDateTime start;
    QDateTime finish;
    QString caption;
    int colour = -1;   // 0x00BBGGRR, -1 none
    QVariant resourceId;
    QString hint;
    bool allDay = false;
    // What a calendar keeps with an event: its type, option bits (1 all day, 4 reminder set),
    // busy/free state, location, body and reminder date.
    int type = 0;
    int options = 0;
    int state = 0;
    QString location;
    QString message;
    QDateTime reminder;
};

// The colour of a stored number; invalid for a negative one.
VYNWIDGETS_EXPORT QColor schedulerColour(int bgr);

// The data set's columns an event is read from; an empty name leaves the value empty.
struct SchedulerFields
{
    QString id;
    QString start;
    QString finish;
    QString caption;
    QString colour;
    QString resourceId;
    QString hint;
    QString allDay;
    QString type;
    // Without an all-day column, bit 1 of the options column makes an event all day.
    QString options;
    QString state;
    QString location;
    QString message;
    QString reminder;
    // Start and finish are days: the event covers them whole, the finish day included (all day).
    bool wholeDays = false;
};

// A storage whose events are given by its owner.
class VYNWIDGETS_EXPORT SchedulerStorage : public QObject
{
    Q_OBJECT
public:
    explicit SchedulerStorage(QObject *parent = nullptr);
    ~SchedulerStorage() override;

    const std::vector<SchedulerEvent> &events() const { return m_events; }
    void setEvents(std::vector<SchedulerEvent> events);
    void clear();

Q_SIGNALS:
    void changed();

private:
    std::vector<SchedulerEvent> m_events;
};

// A storage over a data set.
class VYNWIDGETS_EXPORT SchedulerDbStorage : public SchedulerStorage
{
    Q_OBJECT
public:
    explicit SchedulerDbStorage(QObject *parent = nullptr);
    ~SchedulerDbStorage() override;

    void setDataSource(vyn::rtl::DataSource *source);
    vyn::rtl::DataSource *dataSource() const { return m_source; }
    void setFields(const SchedulerFields &fields);
    const SchedulerFields &fields() const { return m_fields; }
    // The column of the resource id; "" when events are not bound to resources.
    void setResourceIdField(const QString &field);
    // Reads all rows of the data set again (nothing when it is closed).
    void reload();

private:
    vyn::rtl::DataSource *m_source = nullptr;   // cleared when it is destroyed
    SchedulerFields m_fields;
    QMetaObject::Connection m_reset;
    QMetaObject::Connection m_destroyed;
};

// One event of an aggregate storage: the storage it comes from and its index there.
struct VYNWIDGETS_EXPORT SchedulerEventRef
{
    SchedulerStorage *storage = nullptr;
    int index = -1;

    bool isValid() const;
    const SchedulerEvent *event() const;
    bool operator==(const SchedulerEventRef &) const = default;
};

struct SchedulerResource
{
    QVariant id;
    QString name;
};

// Joins storages for one scheduler and holds the resources it groups by.
class VYNWIDGETS_EXPORT SchedulerAggregateStorage : public QObject
{
    Q_OBJECT
public:
    explicit SchedulerAggregateStorage(QObject *parent = nullptr);
    ~SchedulerAggregateStorage() override;

    void addLink(SchedulerStorage *storage);
    void removeLink(SchedulerStorage *storage);
    std::vector<SchedulerStorage *> links() const;
    // Every event of the linked storages, in link order.
    std::vector<SchedulerEventRef> events() const;

    const std::vector<SchedulerResource> &resources() const { return m_resources; }
    void addResource(const QVariant &id, const QString &name);
    void clearResources();
    // The index of the first resource with that id; -1 when none. Looked up by the id's key, not
    // by a walk over the resources: every event's row is found this way on each layout.
    int resourceIndex(const QVariant &id) const;

Q_SIGNALS:
    void changed();

private:
    std::vector<QPointer<SchedulerStorage>> m_links;
    std::vector<SchedulerResource> m_resources;
    QHash<QString, int> m_resourceIndex;
};

}   // namespace vyn::widgets

Q_DECLARE_METATYPE(vyn::widgets::SchedulerEventRef)
