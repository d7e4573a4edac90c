// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogDpzOp: the logic of the packages of a packing document, stored under MI_DPZOP but bound to
// the document lines (MI_DPZ): adding, saving and deleting act on DOKUMENTY_POZYCJE through the
// document-line form. Its new keys come from P_DPZOP_ID.

#include "uLogPrawaDokumentow.h"

class LogDpzOp : public TLogPozycjiDokumentu
{
public:
    LogDpzOp();

    QString NewPKValue() override;
    // The document-line form on line id with the line's FK_DEW and FK_PRD among the values (a
    // value the caller gave is kept); the form's result, 0 when no form is registered.
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
};
