// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Calling a stored procedure by parameter name, and the text of a value read as the user's
// regional settings write it.
//
//     FbProcedureCall call(attachment, QStringLiteral("P_ZAPISZ"));
//     call.setNullText(QStringLiteral("NULL"));
//     if (call.prepare(tr, {{"PI_ID", "7"}, {"PI_DATA", "2024-03-01"}}, {"PO_WYNIK"})
//         && call.execute(tr))
//         use(call.outputText("PO_WYNIK"));
//     else
//         log(call.lastError());
//
// Inputs are texts bound by the parameter's declared type: integers and decimals must be numbers
// ("12,5" or "12.5"; floating-point ones may carry an exponent), dates, times and timestamps are
// read under the regional settings, every other type gets the text unchanged ("1.5" stays "1.5").
// The null text and the inputs left out are NULL.

#include "FbError.h"
#include "vynfb_export.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <memory>

namespace vyn::rtl {
class DataSet;
}

namespace vyn::fb {

class FbAttachment;
class FbStatement;
class FbTransaction;

class VYNFB_EXPORT FbProcedureCall
{
public:
    FbProcedureCall(const FbAttachment &attachment, const QString &procedure);
    ~FbProcedureCall();
    FbProcedureCall(const FbProcedureCall &) = delete;
    FbProcedureCall &operator=(const FbProcedureCall &) = delete;

    // An input given with exactly this text is NULL; with the default (empty) none is.
    void setNullText(const QString &text);

    // Reads the procedure's parameters in `metadata` and turns `inputs` (parameter name to text)
    // into values of their declared types. False, with lastError(), when the procedure does not
    // exist, a name of `inputs` or `outputs` is none of its input or output parameters, or a text
    // is no value of its parameter's type. Names follow SQL (see storedName()).
    bool prepare(FbTransaction &metadata, const QMap<QString, QString> &inputs, const QStringList &outputs = {});
    // Runs the prepared call in `transaction`; false with lastError() when it failed or nothing
    // was prepared.
    bool execute(FbTransaction &transaction);
    // After execute(): the regional text of the output parameter (see regionalText()).
    QString outputText(const QString &name) const;

    const FbError &lastError() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The text of a value read, as the user's regional settings write it: "" for NULL, decimals with
// the regional separator and every significant digit ("12345.6700" reads "12345,67"), floats,
// dates, times, timestamps and booleans as VarToStr writes them, texts as they are.
// Of a column of the statement's current row:
VYNFB_EXPORT QString regionalText(const FbStatement &statement, int column);
// Of a cell of a data set:
VYNFB_EXPORT QString regionalText(const vyn::rtl::DataSet &data, int row, int column);

}   // namespace vyn::fb
