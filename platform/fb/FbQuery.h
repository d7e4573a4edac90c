// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A query over Firebird as a DataSet: fetches in blocks (one on open, more on demand), keeps the
// rows as the server sent them (a row's fixed-size values together, its texts' bytes in a store of
// their own) and decodes a cell only when it is read.
//
// open() runs any statement: one without a cursor gives its output values as one row (EXECUTE
// PROCEDURE, RETURNING) or no row. Reading past the rows fetched so far fetches the next block;
// recordCount() counts only fetched rows (totalCount() fetches all). Decimal columns read as double
// through value() and with every digit through text().
//
// Parameters are written :NAME in the text (see FbNamedParams.h); setParamCheck(false) sends the
// text unchanged. With a master source, every parameter named like a column of the master takes
// that column's value in the master's current row, and the query reopens when those values change.
//
// A lookup adds the columns of a second statement to every row by a key column of the query (the
// texts of a row's product, read once per product instead of joined to each row in the database).
// An order set in the program sorts the rows once all are read (see setOrder). Calculated columns
// give a text made in the program from a row's other columns (see setCalculated).

#include "DataSet.h"
#include "FbError.h"
#include "FbTransaction.h"
#include "vynfb_export.h"

#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace vyn::fb {

class VYNFB_EXPORT FbQuery : public vyn::rtl::DataSet
{
    Q_OBJECT
public:
    explicit FbQuery(QObject *parent = nullptr);
    FbQuery(const FbTransaction &transaction, const QString &sql, QObject *parent = nullptr);
    ~FbQuery() override;

    // The transaction the query runs in (started when needed). Changing it closes the query.
    void setTransaction(const FbTransaction &transaction);
    FbTransaction transaction() const;

    // Replacing the text closes the query; open() runs the new one.
    void setSql(const QString &sql);
    QString sql() const;
    void setParamCheck(bool check);
    bool paramCheck() const;

    QStringList paramNames() const;                              // upper case, each once
    void setParam(const QString &name, const QVariant &value);   // kept until clearParams()
    QVariant param(const QString &name) const;
    void clearParams();

    // Looked-up columns: `sql` returns the key first and the columns to add after it, one row per key;
    // it runs once on each open, in the query's transaction, its rows read whole. Its columns follow
    // the query's own under their own names; in a row whose `keyField` value it did not return they
    // read NULL. Kept until replaced (an empty `sql` drops it), whatever the query's text; a lookup
    // that fails or names no column of the query fails the open.
    void setLookup(const QString &keyField, const QString &sql);

    // A text column computed from a row's other columns (the query's own and looked-up ones) each
    // time it is read; an empty text reads NULL.
    struct Calculated
    {
        QString name;
        std::function<QString(const FbQuery &query, int row)> text;
        int length = 100;   // characters, as a VARCHAR's
    };
    // Calculated columns follow the looked-up ones under their own names while the query has
    // columns; setting them closes the query. Kept until replaced (an empty list drops them),
    // whatever the query's text; the order set in the program cannot use them.
    void setCalculated(std::vector<Calculated> columns);

    // Rows ordered in the program: open() reads every row and sorts them by these columns (the
    // query's own or looked-up ones), ascending, NULL first, rows that tie in the server's order.
    // For numbers, dates and times only: an order of texts needs the database's collation (a lookup
    // can give a text's rank, e.g. DENSE_RANK() OVER (ORDER BY ...)). A sort the database would make
    // of wide rows costs that much less: it carries the keys alone. Kept until replaced (an empty
    // list drops it), whatever the query's text; a column that is missing or not of such a type
    // fails the open.
    void setOrder(const QStringList &columns);

    void setMasterSource(vyn::rtl::DataSource *master);
    vyn::rtl::DataSource *masterSource() const;

    const FbError &lastError() const;
    QString errorText() const override;

    int fieldCount() const override;
    vyn::rtl::FieldDef fieldDef(int column) const override;
    FbColumn column(int column) const;
    int recordCount() const override;
    bool isFullyFetched() const override;
    QVariant value(int row, int column) const override;
    QString text(int row, int column) const override;
    bool isNull(int row, int column) const override;
    bool storedBytes(int row, int column, QByteArrayView &bytes) const override;
    bool number(int row, int column, double &number) const override;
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

}   // namespace vyn::fb
