// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The approved invoices of an EU contractor that the Intrastat goods list reads, written set-based:
// one statement per table over a generated series of numbers, in one transaction. The headers are
// inserted approved and their lines under the ledger's mark, as a fixture's documents approved
// without the stock's movement: approving them one by one recounts each product's open quantities
// over all its lines, which grows with the square of the lines when a few products fill them.

#include "BenchDatabase.h"

#include <QDate>
#include <QVariant>

struct IntrastatInvoices
{
    QString kind{};             // the document kind's code: "WNT" arrivals, "WDT" dispatches
    int contractor = 0;         // the EU contractor's key, made here
    QString contractorCode{};   // and its code, name and country
    QString contractorName{};
    QString contractorCountry = QStringLiteral("DE");
    QString cnCode{};   // the CN code of every product, made here
    QString cnDescription{};
    int firstProduct = 0;   // the stock-kept products firstProduct .. + products - 1
    int products = 10;
    QString productCode{};   // code and name: these + the product's number (no name when empty)
    QString productName{};
    double massPerUnit = 1;
    QString origin{};      // the products' country of origin
    int firstHeader = 0;   // the invoices' keys and the first line's key
    int firstLine = 0;
    int invoices = 0;
    int linesPerInvoice = 10;    // one line of each product in turn
    QDate firstDay{};            // invoice n is dated firstDay + n mod daysInMonth days,
    int daysInMonth = 28;        // + n / invoicesPerMonth months
    int invoicesPerMonth = 0;    // 0: all in the first month
    QString dispatchCountry{};   // the documents' KRAJ_WYSYLKI (NULL when empty)
    int transactionCode = 0;     // the documents' KOD_TRANSAKCJI
    double quantity = 1;
    double price = 1;
};

namespace intrastat_fill {

// The numbers 0 .. count - 1 as a derived table X(N), from the table of the numbers 0..4095.
inline QString series(int count)
{
    return QStringLiteral("(SELECT A.N * 4096 + B.N AS N FROM LICZBY_KOLEJNE A CROSS JOIN LICZBY_KOLEJNE B "
                          "WHERE A.N <= %1 AND A.N * 4096 + B.N < %2) X")
        .arg(count / 4096)
        .arg(count);
}

inline QVariant textOrNull(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

}   // namespace intrastat_fill

inline bool fillIntrastatInvoices(BenchDatabase &db, const IntrastatInvoices &f)
{
    using intrastat_fill::series;
    using intrastat_fill::textOrNull;
    const int lines = f.invoices * f.linesPerInvoice;
    const int perMonth = f.invoicesPerMonth > 0 ? f.invoicesPerMonth : f.invoices;
    struct Step
    {
        QString sql;
        QVariantList params;
    };
    const Step steps[] = {
        {QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, NAZWA, NIP_KRAJ, KRAJ_STATUS) VALUES (?, ?, ?, ?, 1)"),
         {f.contractor, f.contractorCode, f.contractorName, f.contractorCountry}},
        {QStringLiteral("INSERT INTO KODY_CN (ID, KOD, OPIS) VALUES (NEXT VALUE FOR G_KCN_ID, ?, ?)"),
         {f.cnCode, f.cnDescription}},
        {QStringLiteral(
             "INSERT INTO PRODUKTY (ID, KOD, NAZWA, KONTROLUJ_STAN, WAGA_JM_NETTO, KRAJ_POCHODZENIA, FK_KCN) "
             "SELECT CAST(? AS INTEGER) + N, CAST(? AS VARCHAR(30)) || N, "
             "IIF(CAST(? AS VARCHAR(90)) IS NULL, NULL, CAST(? AS VARCHAR(90)) || ' ' || N), 1, "
             "CAST(? AS NUMERIC(15,4)), CAST(? AS VARCHAR(3)), "
             "(SELECT MAX(ID) FROM KODY_CN WHERE KOD = CAST(? AS VARCHAR(35))) FROM ")
             + series(f.products),
         {f.firstProduct, f.productCode, textOrNull(f.productName), textOrNull(f.productName), f.massPerUnit, f.origin,
          f.cnCode}},
        // Approved from the start: the guard of the status watches its changes, not an insert.
        {QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, NUMER, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, "
                        "DATA_WYSTAWIENIA, STATUS, KRAJ_WYSYLKI, KOD_TRANSAKCJI) "
                        "SELECT CAST(? AS INTEGER) + N, CAST(? AS VARCHAR(10)) || '/B/' || N, N + 1, "
                        "(SELECT ID FROM DOKUMENTY WHERE KOD = CAST(? AS VARCHAR(35))), 1, CAST(? AS INTEGER), 1, "
                        "DATEADD(MOD(N, CAST(? AS INTEGER)) DAY TO DATEADD(N / CAST(? AS INTEGER) MONTH TO "
                        "CAST(? AS DATE))), 2, CAST(? AS VARCHAR(3)), CAST(? AS INTEGER) FROM ")
             + series(f.invoices),
         {f.firstHeader, f.kind, f.kind, f.contractor, f.daysInMonth, perMonth, f.firstDay,
          textOrNull(f.dispatchCountry), f.transactionCode}},
        // Lines of an approved document under the ledger's mark; the line triggers fill the rest.
        {QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                        "ILOSC_DO_KOREKTY, ILOSC_DO_KOREKTY_JM, CENA_WALUTA, RABAT, CENA_BRUTTO, LP) "
                        "SELECT CAST(? AS INTEGER) + N, CAST(? AS INTEGER) + N / CAST(? AS INTEGER), "
                        "CAST(? AS INTEGER) + MOD(N, CAST(? AS INTEGER)), 1, "
                        "CAST(? AS VARCHAR(30)) || MOD(N, CAST(? AS INTEGER)), Q, Q, Q, Q, "
                        "CAST(? AS NUMERIC(18,4)), 0, 0, MOD(N, CAST(? AS INTEGER)) + 1 "
                        "FROM (SELECT N, CAST(? AS NUMERIC(18,4)) AS Q FROM ")
             + series(lines) + QStringLiteral(")"),
         {f.firstLine, f.firstHeader, f.linesPerInvoice, f.firstProduct, f.products, f.productCode, f.products, f.price,
          f.linesPerInvoice, f.quantity}},
    };
    vyn::fb::FbTransaction tr(db.attachment);
    if (!db.attachment.execute(tr,
                               QStringLiteral("EXECUTE BLOCK AS DECLARE Z VARCHAR(255); BEGIN "
                                              "Z = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGA', '1'); END")))
        return false;
    for (const Step &step : steps)
        if (!db.attachment.execute(tr, step.sql, step.params)) {
            qWarning().noquote() << db.attachment.lastError().toString();
            return false;
        }
    return tr.commit();
}
