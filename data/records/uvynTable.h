// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Write side of one database table: insert, update and delete from column-to-text maps,
// with the required and unique checks of the table's descriptions.
//
// Results: 1 the statement ran; -1 it failed or a value cannot be written (a number that
// is no number, a date that does not read as one), or an update / delete without a where
// clause was not asked for all rows; -102 a required column is empty; -103 a unique value
// is taken; -104 no key value; -105 no row with the key.

#include "uvynView.h"

#include <QVariant>
#include <utility>
#include <vector>

class VYN_DATA16_EXPORT TvynTable : public TvynView
{
public:
    // Passed as where to change or delete every row on purpose.
    static const QString AllRows;

    TvynTable(const QString &name, const TvynFieldMap &fields, const QString &primaryKey, TvynDbEngine *engine,
              TvynDbTech *tech);
    ~TvynTable() override;

    bool FieldIsRequired(const QString &field) const;
    // Whether no row but the one with pkValue holds the value (a column other than the key compared in
    // upper case), read through the given back-end, so that it sees what that back-end wrote.
    bool ValueIsUnique(const QString &field, const QString &value, const QString &pkValue, const QString &where,
                       TvynDbTech *tech = nullptr);

    int Insert(TvynRecord *values, QString &field, bool checkUnique, bool checkRequired, TvynDbTech *tech = nullptr);
    int Update(TvynRecord *values, QString &field, const QString &where, const QString &pkValue, bool checkUnique,
               bool checkRequired, TvynDbTech *tech = nullptr);
    int UpdateWhere(TvynRecord *values, QString &field, const QString &where, bool checkRequired,
                    TvynDbTech *tech = nullptr);
    int UpdatePk(TvynRecord *values, QString &field, const QString &pkValue, bool checkUnique, bool checkRequired,
                 TvynDbTech *tech = nullptr);
    int DeleteWhere(const QString &where, TvynDbTech *tech = nullptr);
    int DeletePk(const QString &pkValue, TvynDbTech *tech = nullptr);

private:
    // Checks and renders the values in key order; 0 when all pass, else the failure code. With bound
    // given (a back-end that binds values) each literal is a "?" and its value goes to bound.
    int render(const TvynRecord &values, QString &field, const QString &pkValue, bool checkUnique, bool checkRequired,
               TvynDbTech *tech, std::vector<std::pair<QString, QString>> &literals, QVariantList *bound);
    bool bindsValues(TvynDbTech *tech) const;
    // The clause to append; false when it is empty and every row was not asked for.
    bool whereGiven(const QString &where, QString &clause) const;
    int execute(const QString &sql, TvynDbTech *tech, const QVariantList *values = nullptr);
};
