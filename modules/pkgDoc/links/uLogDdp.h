// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogDdp: the logic of document duplicates (MI_DDP, DOKUMENTY_DUPLIKATY): a row records one
// duplicate of a document printed on a day by a user. Everything but the key generator is TLog's:
// saving with history, deleting, no slots.

#include "uLogPrawaDokumentow.h"

class LogDdp : public TLogPozycjiDokumentu
{
public:
    LogDdp();

    // The next value of G_DDP_ID.
    QString NewPKValue() override;
};
