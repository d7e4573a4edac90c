// SPDX-License-Identifier: GPL-3.0-or-later
#include "Uvynmrp.h"

#include "uDmdSloty.h"
#include "Convert.h"
#include "FbStatement.h"
#include "FbTransaction.h"
#include "Identifiers.h"
#include "Paths.h"
#include "StagedFile.h"
#include "uAppDM.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uvynDbTechIBC.h"
#include "uvynFrameController.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"
#include "uvynView.h"

#include <QDir>
#include <QStringList>

#include <cmath>

// Plans material needs from database rows and stores the outcome per login. The overridden steps
// of the base run take the dialog's values, turn demand rows into periods of the schedule, fill
// the planned products' tables with stock, order limits, lead times and dated receipts, then write
// day rows and open the pivot. DateFrom anchors everything: a period is a day offset from it.
// SetParameters has to come first, because the readers build their conditions from its fields, and
// the loaders need ProductTables filled, because tableOf drops rows of products without a table.
// Reading uses the default back-end, while saving takes one of its own so that it can be undone as
// a whole.
bool FrameCreationInProgress = false;

namespace {

using namespace vynSqlGlobal;

const QString kMrpLogTag = QStringLiteral("[MRP] ");

// Does nothing while there is no interface or log, so a caller must still report the failure
// through its own return value.
void mrpLogError(const QString &text)
{
    if (IF && IF->Log)
        IF->Log->Error(kMrpLogTag + text);
}

// Runs the statement on the default back-end's transaction and hands every row to `row`: the rows
// read, or -1 after a failure (logged).
int mrpReadRows(const QString &sql, const std::function<void(const vyn::fb::FbStatement &)> &row)
{
    if (!AppDM || !AppDM->DbT) {
        mrpLogError(QStringLiteral("no database back-end"));
        return -1;
    }
    // The transaction belongs to the back-end and is neither started nor ended here; the statement
    // lives only for this call.
    vyn::fb::FbTransaction &transaction = AppDM->DbT->getTransaction();
    vyn::fb::FbStatement statement(transaction.attachment());
    if (!statement.prepare(transaction, sql) || !statement.execute(transaction)) {
        mrpLogError(statement.lastError().toString() + QStringLiteral("\n") + sql);
        return -1;
    }
    int rows = 0;
    // The callback sees the statement positioned on the current row and has to take its values
    // before the next fetch moves on.
    while (statement.fetch()) {
        row(statement);
        ++rows;
    }
    // fetch() returns false both at the end of the data and on an error, so only lastError tells
    // them apart. Rows handed over before the error have already been applied by the callback when
    // -1 is returned.
    if (statement.lastError().isError()) {
        mrpLogError(statement.lastError().toString() + QStringLiteral("\n") + sql);
        return -1;
    }
    return rows;
}

// NULL counts as 0, which covers both an empty product parameter and a SUM over nothing but NULLs.
double mrpNumber(const vyn::fb::FbStatement &statement, int column)
{
    return statement.isNull(column) ? 0.0 : statement.value(column).toDouble();
}

QDate mrpDate(const vyn::fb::FbStatement &statement, int column)
{
    // The column may arrive as a timestamp or as a plain date; the time of day is dropped so that
    // periods are counted in whole days.
    const QVariant value = statement.value(column);
    return value.typeId() == QMetaType::QDateTime ? value.toDateTime().date() : value.toDate();
}

// The whole days from `from` to `day`, raised to 0 for a day before it.
int mrpPeriodFrom(const QDate &from, const QDate &day)
{
    // With DateFrom on the 10th, a row of the 13th goes to period 3, while one of the 7th gives -3
    // and is raised to 0, so overdue quantities count on the first day. daysTo is also 0 when
    // either date is invalid.
    const qint64 days = from.daysTo(day);
    return days < 0 ? 0 : static_cast<int>(days);
}

TvynDbWhereConditions mrpCondition(vynWhereOperators op, const QString &value)
{
    return TvynDbWhereConditions(op, value, QString(), false, false);
}

QString mrpDateText(const QDate &date)
{
    return vyn::rtl::DateToStr(date);
}

// A number as its 15-digit general text reads back.
double mrpStoredNumber(double value)
{
    // Rounding to 15 significant digits drops the noise of binary sums: 0.1 + 0.2 is held as
    // 0.30000000000000004 and comes back as 0.3.
    return QString::number(value, 'g', 15).toDouble();
}

// The comparison has no absolute value, so negative figures become 0 as well: both 0.00000005 and
// -3 are stored as 0, while 0.5 stays 0.5.
double mrpStoredFigure(double value)
{
    return value < 0.0000001 ? 0.0 : mrpStoredNumber(value);
}

// Only the exact text 1 switches on; a missing key or any other text reads as off.
bool mrpSwitch(const TAppMapa &values, const char *key)
{
    return AppLog::vynValue(&values, QLatin1String(key)) == QLatin1String("1");
}

}   // namespace

// The columns ahead of the horizon are counted by subtraction: 10 columns with a PeriodCount of 7
// leave 3, and the overload below then dates the first column 3 days before dateFrom.
std::vector<TMrpResultRow> MrpResultRows(const TMRPProductTable &table, const QDate &dateFrom)
{
    const std::vector<TMRPProductTableColumn> columns = table.GetResults2();
    // The lead columns as there are: after ClearAll they outnumber the lead time.
    const int leadColumns = static_cast<int>(columns.size()) - table.PeriodCount();
    return MrpResultRows(table.GetProductId(), leadColumns, columns, dateFrom);
}

std::vector<TMrpResultRow> MrpResultRows(int productId, int leadTime,
                                         const std::vector<TMRPProductTableColumn> &columns, const QDate &dateFrom)
{
    std::vector<TMrpResultRow> rows;
    rows.reserve(columns.size());
    // Columns carry no date of their own, so their order decides it: with a leadTime of 3, column
    // 0 falls 3 days before dateFrom and column 3 on dateFrom itself.
    QDate day = dateFrom.addDays(-leadTime);
    for (const TMRPProductTableColumn &c : columns) {
        rows.push_back({productId, day, mrpStoredNumber(c.PU), mrpStoredFigure(c.PB), mrpStoredFigure(c.PD),
                        mrpStoredFigure(c.SZ), mrpStoredFigure(c.PP), mrpStoredFigure(c.PN)});
        day = day.addDays(1);
    }
    return rows;
}

QString TvynMRP::DebugFolder()
{
    return vyn::rtl::baseFolder() + QStringLiteral("/mrp_debug");
}

// Planned production is added only after the base step succeeded and only with UsePP on; its
// failure then becomes the result of the whole step.
int TvynMRP::SetAdditionalParameters()
{
    const int result = TMRP::SetAdditionalParameters();
    if (result > 0 && UsePP)
        return SetPP();
    return result;
}

// Returns 0 when the dialog is closed without a positive result or gives unreadable dates. The
// fields are written only after both checks, so a run that stops here keeps its earlier
// parameters.
int TvynMRP::SetParameters()
{
    if (!AppIF)
        return 0;
    TAppMapa values;
    TAppMapa params;
    if (AppIF->Dialog(IDX("DI_MRPINPUT"), &values, &params, nullptr) < 1)
        return 0;
    const QDate from = vyn::rtl::StrToDateDef(AppLog::vynValue(&values, QStringLiteral("DATE_FROM")), QDate());
    const QDate to = vyn::rtl::StrToDateDef(AppLog::vynValue(&values, QStringLiteral("DATE_TO")), QDate());
    // A run over no readable day would plan nothing sensible.
    if (!from.isValid() || !to.isValid()) {
        mrpLogError(QStringLiteral("the dialog gave no readable dates"));
        return 0;
    }
    DateFrom = from;
    DateTo = to;
    const int endDateType = AppLog::vynIntValue(&values, QStringLiteral("END_DATE_TYPE"), 0);
    // Keeps the value within 0 to 2, because CreateMPS uses it directly as an array index. A
    // missing value reads as 0, whereas one out of range, such as 7, becomes 1.
    EndDateType = endDateType >= 0 && endDateType <= 2 ? endDateType : 1;
    const struct
    {
        const char *key;
        bool *field;
    } switches[] = {
        {"USE_SZ", &UseSZ},
        {"USE_ZZ", &UseZZ},
        {"USE_MOQ", &UseMOQ},
        {"USE_FOQ", &UseFOQ},
        {"USE_LT", &UseLT},
        {"USE_PD", &UsePD},
        {"USE_PP", &UsePP},
        {"ZPRPZ_STATUS_NIEZAPLANOWANE", &StatusUnplanned},
        {"ZPRPZ_STATUS_ZAPLANOWANE", &StatusPlanned},
        {"ZPRPZ_STATUS_PRODUKCJA_ROZPOCZETA", &StatusStarted},
        {"DEBUG", &Debug},
    };
    for (const auto &s : switches)
        *s.field = mrpSwitch(values, s.key);
    // The customer order states are fixed here rather than taken from the dialog, so the order
    // status list in CreateMPS comes out as -1,2.
    OrderDraft = false;
    OrderApproved = true;
    // The lists are put into SQL IN conditions as they are; the default of -1 keeps such a
    // condition well formed when the dialog gave no list.
    MgzIdListZpt = AppLog::vynValue(&values, QStringLiteral("MGZ_ID_LIST_ZPT"), QStringLiteral("-1"));
    MgzIdListStn = AppLog::vynValue(&values, QStringLiteral("MGZ_ID_LIST_STN"), QStringLiteral("-1"));
    return 1;
}

// Unlike the parameter loaders, this step returns -1 for an empty result too: without a single
// demand row there is nothing to plan.
int TvynMRP::CreateMPS()
{
    if (Periods < 1)
        return -1;
    TvynView *demand = AppIF ? AppIF->Views.Val(IDX("MI_ZMR")) : nullptr;
    if (!demand)
        return -1;
    MPS.SetLength(Periods);
    // The order must match the choices of the dialog's end date list, since EndDateType is the
    // index into both: 0 is the planned start, 1 the planned end, 2 the customer order's due date.
    static const char *const dateColumns[] = {"PLANOWANA_DATA_ROZPOCZECIA", "PLANOWANA_DATA_ZAKONCZENIA",
                                              "ZAMOWIENIE_TERMIN_REALIZACJI"};
    const QString dateColumn = QLatin1String(dateColumns[EndDateType]);
    // Starts with -1 so that the IN list is never empty, even with all switches off. With
    // unplanned and started on it becomes -1,0,2.
    QString statuses = QStringLiteral("-1");
    for (const auto &[on, code] : {std::pair{StatusUnplanned, "0"}, {StatusPlanned, "1"}, {StatusStarted, "2"}})
        if (on)
            statuses += u',' + QLatin1String(code);
    QString orderStatuses = QStringLiteral("-1");
    for (const auto &[on, code] : {std::pair{OrderDraft, "1"}, {OrderApproved, "2"}})
        if (on)
            orderStatuses += u',' + QLatin1String(code);
    const TvynConditions conditions{
        {dateColumn, mrpCondition(woLessOrEqual, mrpDateText(DateTo))},
        {QStringLiteral("STATUS"), mrpCondition(woIn, statuses)},
        {QStringLiteral("ZAMOWIENIE_STATUS"), mrpCondition(woIn, orderStatuses)},
        {QStringLiteral("FK_MGZ"), mrpCondition(woIn, MgzIdListZpt)},
    };
    // The chosen date column is both selected and limited by DateTo, so a row's period is counted
    // from the same date that let it into the run.
    const QString sql = QStringLiteral("SELECT FK_PRD, ILOSC_ZUZYTA, ") + dateColumn + QStringLiteral(" FROM ")
        + demand->getName() + demand->MakeWhere(&conditions, QString());
    const int rows = mrpReadRows(sql, [this](const vyn::fb::FbStatement &row) {
        MPS.UpdateProductDemand(TMRPProductId(row.value(0).toInt(), 0), mrpPeriodFrom(DateFrom, mrpDate(row, 2)),
                                mrpNumber(row, 1));
    });
    return rows > 0 ? 1 : -1;
}

// Looks the product up through a map from product id to position, built on first use. Positions
// are kept instead of pointers, so they stay usable if the tables move in memory. Of several
// tables with one product id, the first is found.
TMRPProductTable *TvynMRP::tableOf(int productId)
{
    // A changed number of tables is the only sign that the map is out of date, so it relies on the
    // product ids and their order staying as they are while the count stays the same.
    if (m_tableIndex.size() != ProductTables.size()) {
        m_tableIndex.clear();
        for (std::size_t i = 0; i < ProductTables.size(); ++i)
            m_tableIndex.emplace(ProductTables[i].GetProductId(), i);
    }
    const auto found = m_tableIndex.find(productId);
    return found == m_tableIndex.end() ? nullptr : &ProductTables[found->second];
}

int TvynMRP::SetSZ()
{
    TvynTable *stock = AppIF ? AppIF->Tables.Val(IDX("MI_STN")) : nullptr;
    if (!stock)
        return -1;
    // The query returns no row for a product without stock in the chosen warehouses, so every
    // table starts from 0 and only the products found are raised.
    for (TMRPProductTable &table : ProductTables)
        table.SetSZInitial(0);
    const TvynConditions conditions{{QStringLiteral("FK_MGZ"), mrpCondition(woIn, MgzIdListStn)}};
    const QString sql = QStringLiteral("SELECT FK_PRD, SUM(ILOSC) FROM ") + stock->getName()
        + stock->MakeWhere(&conditions, QString()) + QStringLiteral(" GROUP BY FK_PRD");
    // Stock of products outside the plan is read too and skipped, because tableOf returns null for
    // them. No rows at all is still a success; only a failed read gives -1.
    const int rows = mrpReadRows(sql, [this](const vyn::fb::FbStatement &row) {
        if (TMRPProductTable *table = tableOf(row.value(0).toInt()))
            table->SetSZInitial(mrpNumber(row, 1));
    });
    return rows < 0 ? -1 : 1;
}

// Reads the column for the whole product table in one statement and lets `apply` put each value
// where it belongs. The column name goes into the SQL text unquoted, so callers pass fixed names.
int TvynMRP::loadProductColumn(const QString &column, const std::function<void(TMRPProductTable &, double)> &apply)
{
    TvynTable *products = AppIF ? AppIF->Tables.Val(IDX("MI_PRD")) : nullptr;
    if (!products)
        return -1;
    // A planned product without a row (or a value) gets 0.
    for (TMRPProductTable &table : ProductTables)
        apply(table, 0.0);
    const QString sql = QStringLiteral("SELECT ") + products->getPrimaryKey() + QStringLiteral(", ") + column
        + QStringLiteral(" FROM ") + products->getName();
    const int rows = mrpReadRows(sql, [&](const vyn::fb::FbStatement &row) {
        if (TMRPProductTable *table = tableOf(row.value(0).toInt()))
            apply(*table, mrpNumber(row, 1));
    });
    return rows < 0 ? -1 : 1;
}

int TvynMRP::SetZZ()
{
    return loadProductColumn(QStringLiteral("STAN_MIN"), [](TMRPProductTable &t, double v) { t.SetZZ(v); });
}

int TvynMRP::SetMOQ()
{
    return loadProductColumn(QStringLiteral("MINIMALNA_WIELKOSC_DOSTAWY"),
                             [](TMRPProductTable &t, double v) { t.SetMOQ(v); });
}

int TvynMRP::SetFOQ()
{
    return loadProductColumn(QStringLiteral("ZAMAWIAC_PO"), [](TMRPProductTable &t, double v) { t.SetFOQ(v); });
}

int TvynMRP::SetLT()
{
    // The lead time is counted in whole days, so a fraction is cut off: 2.9 becomes 2.
    return loadProductColumn(QStringLiteral("CZAS_REALIZACJI_DOSTAWY"),
                             [](TMRPProductTable &t, double v) { t.SetLT(static_cast<int>(std::trunc(v))); });
}

int TvynMRP::loadReceipts(int identifier, bool fromDateFrom)
{
    TvynView *receipts = AppIF ? AppIF->Views.Val(identifier) : nullptr;
    if (!receipts)
        return -1;
    TvynConditions conditions{{QStringLiteral("TERMIN_REALIZACJI"), mrpCondition(woLessOrEqual, mrpDateText(DateTo))}};
    if (fromDateFrom)
        conditions.emplace(QStringLiteral("TERMIN_REALIZACJI"), mrpCondition(woGreaterOrEqual, mrpDateText(DateFrom)));
    const QString sql = QStringLiteral("SELECT FK_PRD, ILOSC, TERMIN_REALIZACJI FROM ") + receipts->getName()
        + receipts->MakeWhere(&conditions, QString());
    // Several receipts of one product are handed over one by one, each with its own period. With
    // DateFrom on the 10th, a receipt dated the 12th goes to period 2 and an overdue one to period
    // 0.
    const int rows = mrpReadRows(sql, [this](const vyn::fb::FbStatement &row) {
        if (TMRPProductTable *table = tableOf(row.value(0).toInt()))
            table->UpdatePD(mrpNumber(row, 1), mrpPeriodFrom(DateFrom, mrpDate(row, 2)));
    });
    return rows < 0 ? -1 : 1;
}

int TvynMRP::SetPD()
{
    // No lower date limit is asked for, so deliveries due before DateFrom still count and land in
    // period 0.
    return loadReceipts(IDX("MI_MPLDS"), false);
}

// Planned production reaches the tables through UpdatePD, the same call that takes the deliveries.
int TvynMRP::SetPP()
{
    return loadReceipts(IDX("MI_MPLPR"), true);
}

// Inserts the day rows of all planned products on the transaction the caller has started. It
// neither commits nor rolls back: on -1 some rows may already be inserted, and SaveResults has to
// undo them.
int TvynMRP::storeRows(TvynDbTech *tech)
{
    // The statement needs the Firebird transaction, which only this back-end type offers; any
    // other type ends in -1 before anything is written.
    auto *fb = dynamic_cast<TvynDbTechIBC *>(tech);
    TvynTable *results = AppIF ? AppIF->Tables.Val(IDX("MI_MWN")) : nullptr;
    if (!fb || !results || !AppData)
        return -1;
    const int login = vyn::rtl::StrToIntDef(AppData->Wartosci()[QStringLiteral("ID")], 0);
    vyn::fb::FbTransaction &transaction = fb->getTransaction();
    vyn::fb::FbStatement insert(transaction.attachment());
    const QString sql =
        QStringLiteral("INSERT INTO ") + results->getName()
        + QStringLiteral(
            " (FK_MWN_PRD, FK_MWN_LGW, DATA, ILOSC, PB, PD, SZ, PP, PN) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // Prepared once and executed for each row, so only the bound values change. Their order in
    // bindAll must follow the column list above.
    if (!insert.prepare(transaction, sql)) {
        mrpLogError(insert.lastError().toString());
        return -1;
    }
    for (const TMRPProductTable &table : ProductTables)
        for (const TMrpResultRow &r : MrpResultRows(table, DateFrom))
            if (!insert.bindAll({r.ProductId, login, r.Day, r.ILOSC, r.PB, r.PD, r.SZ, r.PP, r.PN})
                || !insert.execute(transaction)) {
                mrpLogError(insert.lastError().toString());
                return -1;
            }
    return 1;
}

// Replaces the login's stored results in one transaction on a separate back-end, so a failure at
// any point leaves the earlier results in place. Returns 1 only after a successful commit.
int TvynMRP::SaveResults()
{
    TvynTable *results = AppIF ? AppIF->Tables.Val(IDX("MI_MWN")) : nullptr;
    auto *tech = AppDM ? AppDM->NewDbT<TvynDbTechIBC>(false) : nullptr;
    if (!results || !tech)
        return 0;
    // The login's earlier rows go in the same transaction as the new ones: the results table record
    // and the logic object are moved onto it while the deletion runs.
    tech->StartTrans();
    // The record's own back-end is remembered because the switch is temporary: `tech` is deleted
    // at the end, and the record must not keep pointing to it.
    TvynDbTech *own = results->getDbT();
    results->ChangeDbT(tech);
    TLog *log = AppIF->Logs.Val(IDX("MI_MRP"));
    if (log)
        log->ZmienDbTech(tech);
    // A refused deletion would leave the earlier rows beside the new ones: nothing is stored then.
    const int deleted =
        TLog::OperacjaObiektu(IDX("MI_MRP"), sloty::mrp::kUsunZapotrzebowanie, nullptr, nullptr, 0, nullptr);
    if (log)
        log->ZmienDbTech(own);
    // Put back before the result is even looked at, so that success and failure both leave the
    // table record on its usual back-end.
    results->ChangeDbT(own);
    if (deleted < 1)
        mrpLogError(QStringLiteral("the login's earlier results were not deleted"));

    // The chain stops at the first failure: nothing is inserted after a refused deletion, and
    // nothing is committed after a failed insert.
    const bool stored = deleted > 0 && storeRows(tech) > 0 && tech->CommitTrans() > 0;
    if (!stored) {
        tech->RollbackTrans();
        AppIF->Kom(QStringLiteral("Nie można zapisać wyników MRP. Poprzednie wyniki pozostały bez zmian."),
                   vynKmn::kmnBlad);
    }
    AppDM->DeleteDbT(tech);
    if (!stored)
        return 0;
    // Written after the commit, so a failure to write them is reported but changes neither the
    // stored results nor the return value.
    if (Debug)
        writeDebugFiles();
    return 1;
}

// Writes one text file per planned product, named after its id, such as 15.txt. The first failure
// ends the loop, so the user sees one message instead of one per product.
void TvynMRP::writeDebugFiles() const
{
    const QString folder = DebugFolder();
    QDir().mkpath(folder);
    for (const TMRPProductTable &table : ProductTables) {
        QStringList lines;
        table.DebugPrint(&lines);
        const QByteArray text = (lines.join(u'\n') + u'\n').toUtf8();
        const QString path = folder + u'/' + QString::number(table.GetProductId()) + QStringLiteral(".txt");
        vyn::rtl::StagedFile file(path);
        QString reason;
        // The size is compared in UTF-8 bytes, which is why the text is converted first; a short
        // write counts as a failure and the file is not committed.
        if (file.open(&reason) && file.device()->write(text) == text.size() && file.commit(&reason))
            continue;
        // A failed write fills in no reason, unlike open and commit, so the text is taken from the
        // device.
        if (reason.isEmpty() && file.device())
            reason = file.device()->errorString();
        mrpLogError(path + QStringLiteral(": ") + reason);
        AppIF->Kom(QStringLiteral("Nie można zapisać pliku %1. Wyniki MRP zostały zapisane.").arg(path),
                   vynKmn::kmnBlad);
        return;
    }
}

// Brings an already open result pivot to the front and registers a new frame only if there is
// none. Returns -1 while another frame is being built.
int TvynMRP::ShowResults()
{
    if (FrameCreationInProgress)
        return -1;
    const int pivot = IDX("PV_MRP");
    const int results = IDX("MI_MWN");
    // The frame's identity within the controller: the check for an open pivot and the MAIN_INDEX
    // of a new one must use the same text, or a second frame would be opened.
    const QString key = QStringLiteral("PV_") + QString::number(pivot);
    const QString controller = QStringLiteral("MAIN");
    if (IF->FrameControllers.Exs(controller) && IF->FrameControllers.Val()->Exs(key)) {
        IF->FrameControllers.Val()->Activate(key);
        return 1;
    }
    TvynParametry p;
    p.Ins(QStringLiteral("FRG:FRAME_CONTROLLER_NAME"), controller);
    p.Ins(QStringLiteral("FCN:FRAME_CREATOR_NAME"), QString(key + QStringLiteral("_FRAME_CREATE")));
    p.Ins(QStringLiteral("FCN:MAIN_INDEX"), key);
    p.Ins(QStringLiteral("_@SQL_INDEX"), results);
    p.Ins(QStringLiteral("_@LOGIC_INDEX"), -3);
    p.Ins(QStringLiteral("_@MAIN_INDEX"), pivot);
    p.Ins(QStringLiteral("DATE_FROM"), mrpDateText(DateFrom));
    p.Ins(QStringLiteral("DATE_TO"), mrpDateText(DateTo));
    IF->Exe(QStringLiteral("FRAME_REGISTER"), &p);
    return 1;
}
