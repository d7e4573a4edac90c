// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmSlownikAwariiLst: the base of the lists of the failure dictionaries (failure types, causes,
// effects): the grid after the hidden key column with the row count in the footer and in every group
// footer, several rows selectable, the title " · AWARIE · " that an opener's _@TITLE (else the
// list's default one) replaces, and the dependent tabs of the description on the detail panel.

#include "uMchListy.h"
#include "uxfmLista.h"

#include <vector>

class TfmSlownikAwariiLst : public TxfmLista
{
    Q_OBJECT
public:
    // The component name, the columns after ID, the default title (none: null) and the tabs.
    struct TOpis
    {
        const char *nazwa;
        std::vector<mch::TKolumna> kolumny;
        const char *tytul = nullptr;
        std::vector<mch::TZakladka> zakladki;
    };

    void AfterCreate() override;
    void RamkiZalezne() override;

protected:
    TfmSlownikAwariiLst(const TOpis &opis, int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmSlownikAwariiLst(const TOpis &opis, TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

private:
    void zbuduj();

    const TOpis &m_opis;
};
