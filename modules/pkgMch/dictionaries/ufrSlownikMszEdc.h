// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrSlownikMszEdc: the base of the small edit forms of the maintenance dictionaries (object types,
// locations, lines, features and feature values, activity groups, parts and recommendations): text
// editors, memos, quantities, result choices and hidden carriers bound to their columns, listed in
// a table, and a title by mode. No handlers, no tabs; the values go to the save as the controls
// give them.

#include "uxfrEdycja.h"

#include <vector>

class TfrSlownikMszEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    enum TRodzajPola {
        rpTekst,
        rpMemo,
        rpUkryte,   // a hidden label carrying the value the caller preset
        rpIlosc,    // a calculator over the shared quantity item cxerIlosc, default 0
        rpWynik
    };   // the result radio group: 0 "Nieokreślony", 1 "Pozytywny", 2 "Negatywny"

    // One bound field: the column, the editor's name without its prefix, the caption, its kind,
    // maximum length, whether the binding is enabled and the binding's own label (null: the caption).
    struct TPole
    {
        const char *kolumna;
        const char *nazwa;
        const char *etykieta;
        TRodzajPola rodzaj;
        int dlugosc;
        bool wlaczona = true;
        const char *opis = nullptr;
    };

    void PrzypiszKontrolki() override;

protected:
    TfrSlownikMszEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner,
                     std::vector<TPole> pola, const char *tytulDodawania, const char *tytulEdycji);

private:
    std::vector<TPole> m_pola;
    std::vector<QWidget *> m_edytory;
};
