// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynDbTechADO.h"

#include "Attempts.h"
#include "Workbook.h"
#include "WorkbookQuery.h"
#include "uOdpowiedzi.h"

#include <QFileInfo>

// Reads a workbook through one query object that is owned here, while the workbook itself is
// borrowed. SetMainConnection must come before Connect, which opens the file at Path. SelSql then
// leaves its result open for getQuery, whereas SelSqlField takes one value and closes it.
TvynDbTechADO::TvynDbTechADO(QObject *owner)
    : TvynDbTech(owner),
      m_query(std::make_unique<vyn::workbook::WorkbookQuery>())
{}

TvynDbTechADO::~TvynDbTechADO() = default;

void TvynDbTechADO::SetMainConnection(vyn::workbook::Workbook *workbook)
{
    m_connection = workbook;
    m_query->setWorkbook(workbook);
}

int TvynDbTechADO::Connect()
{
    if (Disconnect() == odpowiedz::kBlad)
        return -4;
    // Tested after the disconnect and before any attempt: a missing file costs no retries, but the
    // earlier workbook is already closed.
    if (!QFileInfo(Path).isFile())
        return -1;
    if (!m_connection)
        return -3;
    vyn::rtl::repeatAttempts(Repeat, RepeatTime, [this] { return m_connection->open(Path); });
    return m_connection->isOpen() ? 0 : -2;
}

int TvynDbTechADO::Disconnect()
{
    // The query goes first, as it reads from the workbook closed next.
    m_query->close();
    if (m_connection)
        m_connection->close();
    return 0;
}

int TvynDbTechADO::SelSql(const QString &sql, bool)
{
    return SelSql(sql, m_query.get());
}

int TvynDbTechADO::SelSql(const QString &sql, vyn::workbook::WorkbookQuery *query)
{
    if (!query)
        return -1;
    query->setSql(sql);
    return query->open() ? 1 : -1;
}

int TvynDbTechADO::ModSql(const QString &)
{
    return -1;
}

int TvynDbTechADO::SelSqlField(const QString &sql, QString &value, bool paramCheck)
{
    const int result = SelSql(sql, paramCheck);
    if (result < 0)
        return result;
    value = m_query->fieldCount() > 0 ? m_query->text(m_query->currentRow(), 0) : QString();
    // Counted before close ends the result: three rows answer 3, though one value is read.
    const int rows = m_query->recordCount();
    m_query->close();
    return rows;
}
