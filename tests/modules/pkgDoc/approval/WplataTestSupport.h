// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The payment registration at approval on the test database: a stored-procedure record of that
// name with the inputs the approval binds, to put under SPI_P_FNN_FROM_DEW (the recording stand-in
// P_TST_FNN_FROM_DEW of sql_logika, or a name the database lacks).

#include "uAppDM.h"
#include "uvynStoredProc.h"

#include <memory>

namespace dew_test {

inline std::unique_ptr<TvynStoredProc> proceduraWplaty(const QString &nazwa)
{
    using namespace vynSqlGlobal;
    const TvynParamMap wejscia{{"PI_DEW_ID", {"PI_DEW_ID", dbpInput, dbfInteger}},
                               {"PI_RKB_ID", {"PI_RKB_ID", dbpInput, dbfInteger}},
                               {"PI_DATA_WPLATY", {"PI_DATA_WPLATY", dbpInput, dbfDate}},
                               {"PI_UZT_ID", {"PI_UZT_ID", dbpInput, dbfInteger}},
                               {"PO_WYNIK", {"PO_WYNIK", dbpOutput, dbfInteger}}};
    return std::make_unique<TvynStoredProc>(nazwa, wejscia, AppDM->DbE, AppDM->DbT);
}

}   // namespace dew_test
