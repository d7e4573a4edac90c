// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spreadsheet import's targets whose modules are not built yet: small logic objects over their
// real tables, keys from each table's generator, placed in AppIF under their identifiers; their saves
// need no right (the import's own rights are its modules').

#include "LogBezPraw.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"

#include <QString>
#include <utility>

namespace import_test {

class LogTestowy : public vyn::test::LogBezPraw
{
public:
    LogTestowy(const char *identyfikator, const char *generator)
        : LogBezPraw(AppIF->IConst(QLatin1String(identyfikator))),
          m_generator(QLatin1String(generator))
    {}
    QString NewPKValue() override { return AppLog::GenId(m_generator); }

private:
    QString m_generator;
};

// Once, after the dictionary records exist.
inline void zarejestrujLogiki()
{
    for (const auto &[identyfikator, generator] : {std::pair{"MI_KNT", "G_KNT_ID"},
                                                   {"MI_WLT", "G_WLT_ID"},
                                                   {"MI_PRC", "G_PRC_ID"},
                                                   {"MI_PRD", "G_PRD_ID"},
                                                   {"MI_JM", "G_JM_ID"},
                                                   {"MI_GPU", "G_GPU_ID"},
                                                   {"MI_KNT2PRD", "G_KNT2PRD_ID"}}) {
        const int n = AppIF->IConst(QLatin1String(identyfikator));
        if (!AppIF->Logs.Val(n))
            AppIF->Logs.InsOvr(n, new LogTestowy(identyfikator, generator));
    }
}

}   // namespace import_test
