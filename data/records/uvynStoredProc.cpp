// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynStoredProc.h"

#include "uvynDbTech.h"

namespace {
// Runs a stored procedure and turns its outcome into one code that also decides between commit and
// rollback. Execute presets the outputs, opens a transaction if the back-end works with automatic
// ones, calls the procedure and reads PO_WYNIK from the output map.
const QString kResult = QStringLiteral("PO_WYNIK");
}

TvynStoredProc::TvynStoredProc(const QString &name, const TvynParamMap &params, TvynDbEngine *engine, TvynDbTech *tech)
    : TvynDbObject(name, engine, tech),
      Params(params)
{}

TvynStoredProc::~TvynStoredProc() = default;

int TvynStoredProc::Execute(TvynRecord *input, TvynRecord *output, TvynDbTech *given)
{
    if (output) {
        // The preset "-1" means that a declared PO_WYNIK the call leaves untouched counts as a
        // failure and is rolled back.
        for (const auto &[key, param] : Params)
            if (param.Direction == vynSqlGlobal::dbpOutput)
                (*output)[key] = key == kResult ? QStringLiteral("-1") : QString();
    }
    TvynDbTech *t = given ? given : getDbT();
    int result = -1;
    bool good = true;
    if (t->AutoTransactions && t->StartTrans() < 0)
        return -1;
    result = t->ExecProc(getName(), input, output);
    if (output) {
        const auto it = output->find(kResult);
        if (it != output->end()) {
            bool isInteger = false;
            const int code = it->second.trimmed().toInt(&isInteger);
            if (isInteger)
                result = code;
            else
                good = false;
        }
    }
    if (result <= 0)
        good = false;
    // Without AutoTransactions the transaction is left to the caller, whatever the result.
    if (t->AutoTransactions) {
        if (good) {
            if (t->CommitTrans() < 0) {
                t->RollbackTrans();
                // The procedure's positive code must not survive a failed commit.
                result = -1;
            }
        } else {
            t->RollbackTrans();
        }
    }
    return result;
}
