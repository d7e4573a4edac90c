// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A query over a MySQL or MariaDB connection as a DataSet, so that the widget toolkit's grids show
// its rows. The statement is prepared and its values bound: parameters are written :NAME in the
// text (outside quotes and comments) and take setParam's values, so no value changes the
// statement. Texts go to the server and come back through the Windows-1250 code page.
//
// With a master source, every parameter named like a column of the master takes that column's
// value in the master's current row, and the query reopens when the master moves.
//
// A query given its table and key column writes an edited row back: one UPDATE of the changed
// columns, marked editable, with bound values, for the row's key.

#include "DataSet.h"
#include "MyConnection.h"
#include "vynmariadb_export.h"

#include <QMap>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace vyn::mariadb {

class VYNMARIADB_EXPORT MyQuery : public vyn::rtl::DataSet
{
    Q_OBJECT
public:
    explicit MyQuery(QObject *parent = nullptr);
    MyQuery(MyConnection *connection, const QString &sql, QObject *parent = nullptr);
    ~MyQuery() override;

    // The connection is not owned; changing it closes the query.
    void setConnection(MyConnection *connection);
    MyConnection *connection() const;

    // Replacing the text closes the query; open() runs the new one.
    void setSql(const QString &sql);
    QString sql() const;
    QStringList paramNames() const;   // upper case, each once, in order of first use
    void setParam(const QString &name, const QVariant &value);
    QVariant param(const QString &name) const;
    void clearParams();

    void setMasterSource(vyn::rtl::DataSource *master);
    vyn::rtl::DataSource *masterSource() const;

    // Rows the last statement without a result changed (UPDATE, INSERT, DELETE).
    qint64 affectedRows() const;

    // Write-back of edited rows: the table, its key column (a column of the result) and the
    // columns that may be changed. Names must be plain identifiers.
    void setUpdateTable(const QString &table, const QString &keyField);
    void setEditableFields(const QStringList &fields);
    bool isEditable(const QString &field) const;
    // Writes the changed values (by field name) of a fetched row to its table by the row's key and
    // keeps them in the row; false, nothing written, when a field is not editable or the
    // statement fails (see lastError()).
    bool postRow(int row, const QMap<QString, QVariant> &changes);

    const MyError &lastError() const;
    QString errorText() const override;

    int fieldCount() const override;
    vyn::rtl::FieldDef fieldDef(int column) const override;
    int recordCount() const override;
    bool isFullyFetched() const override;
    QVariant value(int row, int column) const override;
    QString text(int row, int column) const override;
    bool isNull(int row, int column) const override;
    using DataSet::text;
    using DataSet::value;

protected:
    bool openData() override;
    void closeData() override;
    int fetchRows(int maxRows) override;

private:
    void followMaster();

    struct Private;
    std::unique_ptr<Private> d;
};

// Closes the query, gives it the statement and runs it: the number of rows it holds (all
// fetched), or -1 with the query closed and no message. Values bind the statement's parameters
// by name.
VYNMARIADB_EXPORT int MyDoQuery(const QString &sql, MyQuery &query, const QMap<QString, QVariant> &params = {});

}   // namespace vyn::mariadb
