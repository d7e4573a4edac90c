// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrMszEdc: the edit form of a maintained object (MI_MSZ). One form serves two layouts, an object
// (machine, accessory, tool, other) and a building (BUDYNKI = "1"); a record being added or cloned
// (NOWY = "1") shows only its own fields, an existing one also its six dependent lists: activities,
// features, parts, employees, attachments and photos. A new group is written to the row at once,
// so that the features tab shows the new group's features.

#include "uxfrEdycja.h"

#include <map>
#include <memory>

class TvynEditId2;

class TfrMszEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrMszEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrMszEdc() override;

    void AfterCreate() override;
    void BeforeShow() override;
    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void RamkiZalezne() override;

    // Button 0 of the group picker chooses a group, button 1 clears it; a changed group is written
    // to the row at once (after the question for an existing record) and the features refreshed.
    void ZmienGrupe(int przycisk);

    static const QString PytanieOZmianeGrupy;

private:
    struct Edytory;
    void zbudujUklad();
    void wybierz(const QString &pole, int przycisk);
    void ukladBudynku();
    void ukladObiektu();

    std::unique_ptr<Edytory> m_edytory;
};
