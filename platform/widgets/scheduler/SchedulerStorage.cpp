// SPDX-License-Identifier: GPL-3.0-or-later
#include "SchedulerStorage.h"

#include "DataSet.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace vyn::widgets {

namespace {

// The local midnights of the days read, each made once: a local time costs the C library's time
// zone check (a file status read per call), and a calendar's rows share few days.
class Midnights
{
public:
    // Returns the stored midnight of a day and makes it on first use. reload creates a new object
    // for each run, so nothing is kept from one load to the next.
    QDateTime of(const QDate &day)
    {
        // Invalid days bypass the table and give an invalid date-time.
        if (!day.isValid())
            return QDateTime(day, QTime(0, 0));
        const auto it = m_days.constFind(day.toJulianDay());
        if (it != m_days.constEnd())
            return *it;
        return *m_days.insert(day.toJulianDay(), QDateTime(day, QTime(0, 0)));
    }

private:
    QHash<qint64, QDateTime> m_days;
};

// A pure date becomes its midnight through the shared table. Other values go through QVariant's
// own conversion, where an empty one gives an invalid date-time.
QDateTime dateTimeOf(const QVariant &value, Midnights &midnights)
{
    if (value.typeId() == QMetaType::QDate)
        return midnights.of(value.toDate());
    return value.toDateTime();
}

// The same key for 5, 5.0 and "5".
QString resourceKey(const QVariant &id)
{
    // Text that reads as a number is treated as one, so "007" gets the key of 7 as well, while an
    // id such as "A7" stays as written.
    bool numeric = false;
    const double number = id.toDouble(&numeric);
    if (!numeric)
        return id.toString();
    // A whole number as an integer's text (the same text 'g' gives it, without its costly conversion).
    const auto whole = qint64(number);
    // Below 1e15 a double holds whole numbers exactly, so the integer's text is exact. Other
    // numbers are written with 17 digits, enough to keep different doubles apart.
    return double(whole) == number && std::abs(number) < 1e15 ? QString::number(whole)
                                                              : QString::number(number, 'g', 17);
}

}   // namespace

// Red is in the lowest byte: 255 is pure red and 0xFF0000 pure blue. A negative value means no
// colour and gives an invalid QColor, for which paintEvents uses its default fill.
QColor schedulerColour(int bgr)
{
    if (bgr < 0)
        return {};
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// ---- SchedulerStorage ----

SchedulerStorage::SchedulerStorage(QObject *parent) : QObject(parent)
{}

SchedulerStorage::~SchedulerStorage() = default;

// Replaces the whole list before the signal goes out, so receivers already read the new events.
// Pointers got from SchedulerEventRef::event() earlier are no longer usable, and an index held in
// a reference now means whatever event stands at that place.
void SchedulerStorage::setEvents(std::vector<SchedulerEvent> events)
{
    m_events = std::move(events);
    Q_EMIT changed();
}

void SchedulerStorage::clear()
{
    setEvents({});
}

// ---- SchedulerDbStorage ----

SchedulerDbStorage::SchedulerDbStorage(QObject *parent) : SchedulerStorage(parent)
{}

SchedulerDbStorage::~SchedulerDbStorage() = default;

void SchedulerDbStorage::setDataSource(vyn::rtl::DataSource *source)
{
    // The connections to the former source are dropped first, or its resets would go on reloading
    // this storage.
    disconnect(m_reset);
    disconnect(m_destroyed);
    m_source = source;
    if (source) {
        m_reset = connect(source, &vyn::rtl::DataSource::dataReset, this, &SchedulerDbStorage::reload);
        // The source is not owned and may go first. The pointer is cleared before clear() signals,
        // so a receiver that triggers a reload finds no source.
        m_destroyed = connect(source, &QObject::destroyed, this, [this] {
            m_source = nullptr;
            clear();
        });
    }
    reload();
}

// Each setter reads all the records again, so setting the fields together costs one load instead
// of several.
void SchedulerDbStorage::setFields(const SchedulerFields &fields)
{
    m_fields = fields;
    reload();
}

void SchedulerDbStorage::setResourceIdField(const QString &field)
{
    m_fields.resourceId = field;
    reload();
}

void SchedulerDbStorage::reload()
{
    vyn::rtl::DataSet *data = m_source ? m_source->dataSet() : nullptr;
    // Without an open data set the storage becomes empty rather than keeping the events of the
    // last load.
    if (!data || !data->isActive()) {
        clear();
        return;
    }
    data->fetchAll();
    // An unset field name gives column -1, for which `value` returns an empty QVariant. The loop
    // can then read each field without asking whether it is mapped.
    const auto column = [data](const QString &name) { return name.isEmpty() ? -1 : data->fieldIndex(name); };
    const int id = column(m_fields.id), start = column(m_fields.start), finish = column(m_fields.finish),
              caption = column(m_fields.caption), colour = column(m_fields.colour),
              resource = column(m_fields.resourceId), hint = column(m_fields.hint), allDay = column(m_fields.allDay),
              type = column(m_fields.type), options = column(m_fields.options), state = column(m_fields.state),
              location = column(m_fields.location), message = column(m_fields.message),
              reminder = column(m_fields.reminder);
    const auto value = [data](int row, int col) { return col < 0 ? QVariant() : data->value(row, col); };
    std::vector<SchedulerEvent> events;
    events.reserve(std::size_t(data->recordCount()));
    Midnights midnights;
    for (int row = 0; row < data->recordCount(); ++row) {
        SchedulerEvent e;
        e.id = value(row, id);
        e.start = dateTimeOf(value(row, start), midnights);
        e.finish = dateTimeOf(value(row, finish), midnights);
        e.caption = value(row, caption).toString();
        const QVariant c = value(row, colour);
        // An empty colour must become -1, since toInt() would turn it into 0, which is black.
        e.colour = c.isNull() || !c.isValid() ? -1 : c.toInt();
        e.resourceId = value(row, resource);
        e.hint = value(row, hint).toString();
        e.type = value(row, type).toInt();
        e.options = value(row, options).toInt();
        e.state = value(row, state).toInt();
        e.location = value(row, location).toString();
        e.message = value(row, message).toString();
        e.reminder = dateTimeOf(value(row, reminder), midnights);
        // A mapped all-day column decides alone. Without one, the lowest bit of the options does.
        e.allDay = allDay >= 0 ? value(row, allDay).toInt() != 0 : (e.options & 1) != 0;
        // An all-day event by its options ends on the day of its finish, or the day before a
        // finish at midnight after the start day.
        const bool wholeByOptions = allDay < 0 && e.allDay;
        if ((m_fields.wholeDays || wholeByOptions) && e.start.isValid()) {
            // A finish that is missing or before the start leaves an event of one day.
            QDate last = e.finish.isValid() ? std::max(e.start.date(), e.finish.date()) : e.start.date();
            // Marked all-day by its options, 3 May 00:00 to 5 May 00:00 has 4 May as its last day
            // and finishes again at 5 May 00:00. With wholeDays alone, 5 May counts in full and
            // the finish moves to 6 May 00:00.
            if (wholeByOptions && last > e.start.date() && e.finish.time() == QTime(0, 0))
                last = last.addDays(-1);
            e.start = midnights.of(e.start.date());
            e.finish = midnights.of(last.addDays(1));
            e.allDay = true;
        }
        // Records without a valid start are left out, so an event's index can differ from its
        // record number.
        if (e.start.isValid())
            events.push_back(std::move(e));
    }
    setEvents(std::move(events));
}

// ---- SchedulerEventRef ----

bool SchedulerEventRef::isValid() const
{
    return event() != nullptr;
}

const SchedulerEvent *SchedulerEventRef::event() const
{
    // A reference is only a storage and a position, checked at each use: after a shorter reload an
    // index past the end gives null.
    if (!storage || index < 0 || index >= int(storage->events().size()))
        return nullptr;
    return &storage->events()[std::size_t(index)];
}

// ---- SchedulerAggregateStorage ----

SchedulerAggregateStorage::SchedulerAggregateStorage(QObject *parent) : QObject(parent)
{}

SchedulerAggregateStorage::~SchedulerAggregateStorage() = default;

void SchedulerAggregateStorage::addLink(SchedulerStorage *storage)
{
    // Linking a storage twice would list its events twice, so a repeated link is ignored, as is
    // null.
    if (!storage || std::find(m_links.begin(), m_links.end(), storage) != m_links.end())
        return;
    m_links.emplace_back(storage);
    connect(storage, &SchedulerStorage::changed, this, &SchedulerAggregateStorage::changed);
    Q_EMIT changed();
}

void SchedulerAggregateStorage::removeLink(SchedulerStorage *storage)
{
    const auto it = std::find(m_links.begin(), m_links.end(), storage);
    if (it == m_links.end())
        return;
    disconnect(storage, nullptr, this, nullptr);
    m_links.erase(it);
    Q_EMIT changed();
}

std::vector<SchedulerStorage *> SchedulerAggregateStorage::links() const
{
    std::vector<SchedulerStorage *> out;
    // Entries that have become null are skipped here, and events() goes through this function to
    // avoid them too.
    for (const auto &link : m_links)
        if (link)
            out.push_back(link);
    return out;
}

std::vector<SchedulerEventRef> SchedulerAggregateStorage::events() const
{
    std::vector<SchedulerEventRef> out;
    // Events come in the order of the links, then in each storage's own order, with no sorting by
    // time.
    for (SchedulerStorage *storage : links())
        for (int i = 0; i < int(storage->events().size()); ++i)
            out.push_back({storage, i});
    return out;
}

void SchedulerAggregateStorage::addResource(const QVariant &id, const QString &name)
{
    m_resources.push_back({id, name});
    // A resource without an id still takes its place in the list, so later positions count it, but
    // resourceIndex cannot find it.
    if (id.isValid() && !id.isNull()) {
        const QString key = resourceKey(id);
        if (!m_resourceIndex.contains(key))   // a repeated id keeps finding the first
            m_resourceIndex.insert(key, int(m_resources.size()) - 1);
    }
    Q_EMIT changed();
}

void SchedulerAggregateStorage::clearResources()
{
    // The index holds positions in m_resources, so the two are emptied together.
    m_resources.clear();
    m_resourceIndex.clear();
    Q_EMIT changed();
}

int SchedulerAggregateStorage::resourceIndex(const QVariant &id) const
{
    // -1 stands both for an event without a resource and for an id that was not added.
    if (!id.isValid() || id.isNull())
        return -1;
    return m_resourceIndex.value(resourceKey(id), -1);
}

}   // namespace vyn::widgets
