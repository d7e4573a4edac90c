// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrSlownikAwariiEdc: the base of the edit forms of the causes and effects of failures: the name in
// the editor edKod and the description, saved as a whole record even when the form is opened for
// several records.

#include "ufrSlownikMszEdc.h"

class TfrSlownikAwariiEdc : public TfrSlownikMszEdc
{
    Q_OBJECT
public:
    void WczytajWartosci(TMapa *wartosci) override;

protected:
    // The caption of the description's binding, and the titles of a new record and of an edit.
    TfrSlownikAwariiEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner,
                        const char *etykietaOpisu, const char *tytulDodawania, const char *tytulEdycji);
};
