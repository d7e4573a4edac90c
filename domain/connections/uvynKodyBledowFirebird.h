// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Polish messages for the two codes of a Firebird error (the SQL code and the server's status
// number), and the action KODY_BLEDOW_FIREBIRD that shows, returns and logs them:
//     in:  "SQL_CODE", "SERVER_CODE" (integer texts, "0" when absent),
//          "TRYB_CICHY" (an integer text; not 0: log only, show nothing)
//     out: "_KOMUNIKAT" (inserted, an existing entry stays); result 1, or 0 for a code that is not
//          an integer (logged).
// The message is shown through the action APLIKACJA_KOMUNIKAT ("KOMUNIKAT", "TYP_KOM" = "INFO").

#include "pkgTarvo_export.h"
#include "uvynAction.h"

#include <QString>

class PKGTARVO_EXPORT TvynKodyBledowFirebird
{
public:
    // The message of the pair (a lost connection: the data module's text of it); the default text
    // for a pair the table does not hold.
    static QString komunikatBledu(int sqlCode, int serverCode);
    // "Błąd numer <sql code>/<server code>".
    static QString domyslnyBlad(int sqlCode, int serverCode);
};

class PKGTARVO_EXPORT TvynKodyBledowFirebird_Action : public TvynAction
{
public:
    TvynKodyBledowFirebird_Action();
    QVariant Action(TvynParametry *p) override;
};
