// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finance definitions, built by the constructor (the object keeps nothing and goes at once):
//   MTabel        FINANSE, RAPORTY_KB, RACHUNKI_BANKOWE, WALUTY and the view V_KNT_WPLATY_FRAMEWORK
//                 (operations with their document, report, account, the account's currency and the
//                 register document; KWOTA_PREZENTACJA and KWOTA_PLN_PREZENTACJA signed by the
//                 document's KIERUNEK)
//   MPrezentacji  WPLATY_KONTRAHENTOW (the customer-payments list)
//   registry      TARVO_PREZENTACJA_WPLATY_KONTRAHENCI
// Runs after the document definitions (DOKUMENTY, DOKUMENTY_EWIDENCJA), which the view joins.

#include "pkgTarvo_export.h"
#include "uvynAction.h"

class TvynInterface;

class PKGTARVO_EXPORT TvynTarvo_Fnn
{
public:
    explicit TvynTarvo_Fnn(TvynInterface *registry);
};

// TARVO_PREZENTACJA_WPLATY_KONTRAHENCI: the customer-payments grid. Puts its defaults into the caller's
// map where the caller left them (VIEW, PARAM_SET, CONNECT_NAME "MAIN", FRAME_NAME
// "FR_WPLATY_KONTRAHENTOW", GUI "DEV_EXPRESS_GRID", INI_PATH the logged-in user's settings folder,
// GRID_ORDER_BY newest first) and runs PRESENTATION_GENERATOR with the map; an empty result.
class PKGTARVO_EXPORT TvynTarvo_Fnn_Wplaty_Kontrahenci : public TvynAction
{
public:
    TvynTarvo_Fnn_Wplaty_Kontrahenci();
    QVariant Action(TvynParametry *p) override;
};
