// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrAdrEdc: the edit form of one address of a contractor (ADRESY, MI_ADR): names, postal code and
// town, street, a free-text country, telephone, the flags "Aktywny", "Domyślny" and "Dostawa" (all
// ticked on a new address), remarks; the owner held unseen (0 when none). Every value is read back,
// whatever the caller's _@MULTISELECT.

#include "uxfrEdycja.h"

#include <map>

class TfrAdrEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrAdrEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrAdrEdc() override;

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;

    // The form's editor by its control name (edNazwa, cbKraj, ckAktywny, edFk_Knt ...).
    QWidget *pole(const char *nazwa) const;

private:
    std::map<QString, QWidget *> m_pola;   // owned by the layout
};
