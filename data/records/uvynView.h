// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Read side of one database view or table: builds SELECT statements and where-clauses in
// the dialect of its engine and runs them through a back-end. A null back-end argument
// means the object's own.

#include "uvynDbObject.h"
#include "uvynSql.h"

namespace vyn::data {
class StringList;
}

class VYN_DATA16_EXPORT TvynView : public TvynDbObject
{
public:
    TvynView(const QString &name, const TvynFieldMap &fields, const QString &primaryKey, TvynDbEngine *engine,
             TvynDbTech *tech);
    ~TvynView() override;

    QString getDescription(const QString &field) const;
    bool FieldExists(const QString &field) const;
    bool IsType(const QString &field, vynSqlGlobal::vynDbFieldTypes type) const;
    QString getPrimaryKey() const;
    const TvynFieldMap &getFields() const { return Fields; }
    QString getLastSql() const { return LastSql; }

    // " WHERE " + conditions (or base + " AND " + conditions); base alone when there are none.
    QString MakeWhere(const TvynRecord *values, const QString &base) const;
    QString MakeWhere(const TvynConditions *conditions, const QString &base) const;

    int RecordCount(const QString &where, TvynDbTech *tech = nullptr);
    bool RecExists(const QString &where, TvynDbTech *tech = nullptr);
    bool PkExists(const QString &pkValue, TvynDbTech *tech = nullptr);
    int SelectFieldWhere(QString &out, const QString &field, const QString &where, TvynDbTech *tech = nullptr);
    int SelectFieldPk(QString &out, const QString &field, const QString &pkValue, TvynDbTech *tech = nullptr);
    int SelectPkValue(const QString &where, TvynDbTech *tech = nullptr);
    int SelectListWhere(vyn::data::StringList *list, const QString &field, const QString &where, bool withPk,
                        bool distinct, bool addEmpty, TvynDbTech *tech = nullptr);
    int SelectListWhereOrder(vyn::data::StringList *list, const QString &field, const QString &where,
                             const QString &order, bool withPk, bool distinct, bool addEmpty,
                             TvynDbTech *tech = nullptr);
    int SelectRecordWhereFields(TvynRecord *record, const QString &fields, const QString &where, bool clear,
                                TvynDbTech *tech = nullptr);
    int SelectRecordWhere(TvynRecord *record, const QString &where, bool clear, TvynDbTech *tech = nullptr);
    int SelectRecordPk(TvynRecord *record, const QString &pkValue, bool clear, TvynDbTech *tech = nullptr);
    // The first row whose column (one of this object's) equals value, the value bound to a parameter
    // and never written into the statement: for a lookup by a typed or scanned identifier. -1 for a
    // column this object does not have.
    int SelectRecordEqual(TvynRecord *record, const QString &column, const QString &value, bool clear,
                          TvynDbTech *tech = nullptr);
    int SelectRecordSet(TvynRecordSet *records, const QString &where, const QString &order, bool clear,
                        TvynDbTech *tech = nullptr);
    int SelectRecordNextWhere(TvynRecord *record, const QString &where, bool &eof, bool clear,
                              TvynDbTech *tech = nullptr);

protected:
    TvynDbTech *tech(TvynDbTech *given) const { return given ? given : getDbT(); }
    // The column's description, looked up as given and in upper case; null when not described.
    const TvynDbFieldDescription *description(const QString &field) const;
    vynSqlGlobal::vynDbFieldTypes typeOf(const QString &field) const;
    QString pkWhere(const QString &pkValue) const;

    TvynFieldMap Fields;
    QString PrimaryKey;
    QString LastSql;

private:
    QString condition(const QString &column, const TvynDbWhereConditions &condition) const;
    // The literal of a compared value; for an integer or numeric column a value that is not a
    // number but names a column of this record is that column (two columns compared).
    QString comparedValue(const QString &value, int type, bool like) const;
};
