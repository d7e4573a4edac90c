// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrNprEdc: the edit form of a repair: the object, when the damage happened, who reported it and
// who took it (employees, an inactive one refused), the repairing firm, when it was repaired, the
// cost, invoice and warranty, and three texts on tabs. A new repair starts at today's date and the
// current time in every moment, the unspecified employee twice, the unspecified contractor and
// cost 0; the values go to the save as the controls give them.

#include "uxfrEdycja.h"

#include <map>

class TvynEditId2;

class TfrNprEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrNprEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);

    void PrzypiszKontrolki() override;

    // The pick button of the picker bound to the column: the list window of its identifier in
    // choose mode; a choice of 0 or less, or an inactive employee, leaves the picker as it was.
    void Wybierz(const QString &pole, int przycisk);

private:
    std::map<QString, QWidget *> m_kontrolki;
    std::map<QString, TvynEditId2 *> m_wybory;
};
