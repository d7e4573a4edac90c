// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogDpw: the logic of links between documents (MI_DPW, DOKUMENTY_POWIAZANIA): a row links a
// document to another with a kind of link. Everything but the key generator is TLog's: saving with
// history, deleting, no slots. Its table follows the transactions of the document logic, whose
// ZmienDbTech moves it.

#include "uLogPrawaDokumentow.h"

class LogDpw : public TLogPozycjiDokumentu
{
public:
    LogDpw();

    // The next value of G_DPW_ID.
    QString NewPKValue() override;
};
