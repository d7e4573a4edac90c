// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The logic of a master record whose form writes dependent rows (a product group, a category):
// adding inserts an empty record (the database makes it a new one) and opens its form on it in
// edit mode; adding and editing run in a transaction of their own on a dedicated back-end, so the
// record with everything entered in the form's tabs is committed only when the form returns a
// positive result. The transaction covers exactly the records given.

#include "uLog.h"
#include "uLogPrzeniesienie.h"

#include <span>

class TGrpLogTransakcji : public TLog
{
public:
    TGrpLogTransakcji(int identyfikator, std::span<const TPrzeniesienie> rekordy);

    // The values (none: an empty record) saved as a new record without checks; its key.
    int WstawPustyRekord(TAppMapa *wartosci, TAppMapa *params) override;
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    void ZmienDbTech(TvynDbTech *dbt) override;

private:
    std::span<const TPrzeniesienie> m_rekordy;
};
