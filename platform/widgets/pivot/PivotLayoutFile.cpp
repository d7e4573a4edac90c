// SPDX-License-Identifier: GPL-3.0-or-later
#include "PivotLayoutFile.h"

#include "IniFile.h"
#include "PivotGrid.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QUrl>

namespace vyn::widgets {

namespace {

// Saves a pivot grid's field settings, filters and collapsed groups as INI sections and puts them
// back. Storing first erases the sections it owns, then writes one per field and one per axis.
// Restoring checks the version, lets restoreField change the fields inside one engine update, and
// sets the collapsed groups after that. Both directions share the name tables, but the key names
// are spelled out on each side and have to change together. The file variants only wrap these two
// with an IniFile.
const QString kMain = QStringLiteral("PivotGrid");
// The restore compares with a literal 1, not with this constant, and so accepts higher versions
// too.
const int kVersion = 1;

// One table for writing and reading, so that an area's text is spelled alike both ways.
const struct
{
    PivotArea area;
    const char *name;
} kAreas[] = {
    {PivotArea::Row, "row"}, {PivotArea::Column, "column"}, {PivotArea::Filter, "filter"}, {PivotArea::Data, "data"}};

// The section names must start with "Collapsed", as the store erases old ones by that prefix.
const struct
{
    PivotAxis axis;
    const char *section;
} kCollapsed[] = {{PivotAxis::Rows, "CollapsedRows"}, {PivotAxis::Columns, "CollapsedColumns"}};

QString fieldSection(const QString &name)
{
    return QStringLiteral("Field.") + name;
}

// An area not in the table gives an empty text, which restoreField matches with no area, so the
// field stays where it is.
QString areaName(PivotArea area)
{
    for (const auto &a : kAreas)
        if (a.area == area)
            return QString::fromLatin1(a.name);
    return QString();
}

// Items are numbered from 1: two filters give FilterCount=2, Filter1 and Filter2. An empty list
// still writes its count of 0, which lets the reader tell an empty list from one not stored.
void writeList(vyn::rtl::IniFile &ini, const QString &section, const QString &countKey, const QString &itemKey,
               const QStringList &items)
{
    ini.WriteInteger(section, countKey, int(items.size()));
    for (int i = 0; i < items.size(); ++i)
        ini.WriteString(section, itemKey + QString::number(i + 1), items[i]);
}

// A missing count reads as 0 and a number without its key is skipped: Count=3 without Group2 gives
// Group1 and Group3.
QStringList readList(const vyn::rtl::IniFile &ini, const QString &section, const QString &countKey,
                     const QString &itemKey)
{
    QStringList items;
    const int count = ini.ReadInteger(section, countKey, 0);
    for (int i = 1; i <= count; ++i)
        if (ini.ValueExists(section, itemKey + QString::number(i)))
            items << ini.ReadString(section, itemKey + QString::number(i), QString());
    return items;
}

// A missing key leaves the field's value: the reads default to the present value or, for Area and
// SortOrder, to an empty text that matches nothing.
void restoreField(PivotField &f, const vyn::rtl::IniFile &ini, const QString &section)
{
    const QString area = ini.ReadString(section, QStringLiteral("Area"), QString());
    // An area the field doesn't allow is passed over like an unknown word.
    for (const auto &a : kAreas)
        if (area == QLatin1String(a.name) && f.allowedAreas.testFlag(a.area))
            f.area = a.area;
    f.areaIndex = ini.ReadInteger(section, QStringLiteral("AreaIndex"), f.areaIndex);
    f.visible = ini.ReadBool(section, QStringLiteral("Visible"), f.visible);
    const QString order = ini.ReadString(section, QStringLiteral("SortOrder"), QString());
    if (order == u"asc" || order == u"desc")
        f.sortOrder = order == u"desc" ? Qt::DescendingOrder : Qt::AscendingOrder;
    f.sortBySummary = ini.ReadString(section, QStringLiteral("SortBySummary"), f.sortBySummary);
    f.topValueCount = std::max(0, ini.ReadInteger(section, QStringLiteral("TopValueCount"), f.topValueCount));
    f.topValueShowOthers = ini.ReadBool(section, QStringLiteral("TopValueShowOthers"), f.topValueShowOthers);
    // The key's presence decides: FilterCount=0 empties the filter, while no FilterCount keeps the
    // present one.
    if (ini.ValueExists(section, QStringLiteral("FilterCount"))) {
        f.filterValues.clear();
        for (const QString &key : readList(ini, section, QStringLiteral("FilterCount"), QStringLiteral("Filter")))
            f.filterValues.push_back(pivotFilterValue(key));
    }
}

}   // namespace

// Splits at the first colon only, so text:a:b gives a:b. number:2014 comes back as the double
// 2014, and an unknown kind gives a variant holding a null pointer.
QVariant pivotFilterValue(const QString &key)
{
    const qsizetype colon = key.indexOf(u':');
    const QString kind = key.left(colon), text = key.mid(colon + 1);
    if (kind == u"date")
        return QDate::fromString(text, Qt::ISODate);
    if (kind == u"time")
        return QDateTime::fromString(text, Qt::ISODateWithMs);
    if (kind == u"number")
        return text.toDouble();
    if (kind == u"text")
        return text;
    return QVariant::fromValue(nullptr);
}

void storePivotLayout(const PivotGrid &grid, vyn::rtl::IniFile &ini)
{
    // Removes the sections of fields the grid no longer has, which the writes below would not
    // reach. Other sections of the INI are left alone.
    for (const QString &section : ini.ReadSections())
        if (section == kMain || section.startsWith(QStringLiteral("Field."))
            || section.startsWith(QStringLiteral("Collapsed")))
            ini.EraseSection(section);
    ini.WriteInteger(kMain, QStringLiteral("Version"), kVersion);
    const PivotEngine &engine = *grid.engine();
    for (int i = 0; i < engine.fieldCount(); ++i) {
        const PivotField &f = engine.field(i);
        const QString section = fieldSection(f.name);
        ini.WriteString(section, QStringLiteral("Area"), areaName(f.area));
        ini.WriteInteger(section, QStringLiteral("AreaIndex"), f.areaIndex);
        ini.WriteBool(section, QStringLiteral("Visible"), f.visible);
        ini.WriteString(section, QStringLiteral("SortOrder"),
                        f.sortOrder == Qt::DescendingOrder ? QStringLiteral("desc") : QStringLiteral("asc"));
        ini.WriteString(section, QStringLiteral("SortBySummary"), f.sortBySummary);
        ini.WriteInteger(section, QStringLiteral("TopValueCount"), f.topValueCount);
        ini.WriteBool(section, QStringLiteral("TopValueShowOthers"), f.topValueShowOthers);
        QStringList filter;
        for (const QVariant &v : f.filterValues)
            filter << PivotEngine::filterKey(v);
        writeList(ini, section, QStringLiteral("FilterCount"), QStringLiteral("Filter"), filter);
    }
    for (const auto &c : kCollapsed) {
        QStringList paths;
        // Percent-encoding yields plain ASCII, so Latin-1 loses nothing: "2014 Ł" is stored as
        // 2014%20%C5%81.
        for (const QString &path : grid.collapsedGroups(c.axis))
            paths << QString::fromLatin1(QUrl::toPercentEncoding(path));
        writeList(ini, QString::fromLatin1(c.section), QStringLiteral("Count"), QStringLiteral("Group"), paths);
    }
}

bool restorePivotLayout(PivotGrid &grid, const vyn::rtl::IniFile &ini)
{
    // A missing version reads as 0, so a foreign file is turned down before the grid is touched.
    if (ini.ReadInteger(kMain, QStringLiteral("Version"), 0) < 1)
        return false;
    PivotEngine &engine = *grid.engine();
    engine.beginUpdate();
    for (int i = 0; i < engine.fieldCount(); ++i) {
        const QString section = fieldSection(engine.field(i).name);
        if (ini.SectionExists(section))
            engine.changeField(i, [&](PivotField &f) { restoreField(f, ini, section); });
    }
    engine.endUpdate();
    for (const auto &c : kCollapsed) {
        const QString section = QString::fromLatin1(c.section);
        // No section keeps the present collapsed groups, whereas Count=0 passes on an empty list.
        if (!ini.SectionExists(section))
            continue;
        QStringList paths;
        for (const QString &path : readList(ini, section, QStringLiteral("Count"), QStringLiteral("Group")))
            paths << QUrl::fromPercentEncoding(path.toLatin1());
        grid.setCollapsedGroups(c.axis, paths);
    }
    return true;
}

bool storePivotLayoutToFile(const PivotGrid &grid, const QString &fileName)
{
    QFile::remove(fileName);   // re-created: former contents dropped
    vyn::rtl::IniFile ini(fileName);
    // Writes stay in memory until UpdateFile, whose result then answers for the whole store.
    ini.setAutoSave(false);
    storePivotLayout(grid, ini);
    return ini.UpdateFile();
}

bool restorePivotLayoutFromFile(PivotGrid &grid, const QString &fileName)
{
    // Only a missing file is caught here; one without a pivot layout fails the version check in
    // restorePivotLayout.
    if (!QFile::exists(fileName))
        return false;
    const vyn::rtl::IniFile ini(fileName);
    return restorePivotLayout(grid, ini);
}

}   // namespace vyn::widgets
