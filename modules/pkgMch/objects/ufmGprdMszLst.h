// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmGprdMszLst: the objects of one production work centre (MI_GPRDMSZ, V_MSZ_GPRD; embedded in the
// work-centre list over the object view, filtered by FK_GPRD). Adding and deleting never create or
// remove an object: adding lets the work-centre logic (MI_GPRD, operation 0) pick an object for the
// current centre of the open work-centre list, deleting asks and lets it (operation 1) clear the
// object's work centre. No edit or clone.

#include "uMchListaZalezna.h"

extern const TOpisListy kOpisGprdMszLst;

class TfmGprdMszLst : public TfmMchListaOpisana<kOpisGprdMszLst>
{
    Q_OBJECT
public:
    using TfmMchListaOpisana::TfmMchListaOpisana;

    // The attached object's id (the list then moves to it); 0 and nothing done without an open,
    // non-empty work-centre list or a work-centre logic, or when the logic attached nothing.
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    // After "Czy na pewno usunąć rekord?" confirmed: the detached object's id; 0 or less otherwise.
    int UsunRekord(int id, TAppMapa *params) override;
};
