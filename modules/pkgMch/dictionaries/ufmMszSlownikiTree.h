// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmMszSlownikiTree: the maintenance dictionaries in one tree (MI_MSZ_SLOWNIKI_TREE), thirteen
// registers: object groups, the four service-kind registers of SERWIS_RODZAJE split by TYP (a kind
// added under one gets its TYP), locations, types, failure effects, the names of the five extra
// object fields, the employee groups that are not built in, units, currencies and VAT rates. Records
// are added, edited, cloned and deleted through the logic object of the register's identifier,
// whichever module registered it; a register whose record or logic object is not registered shows no
// records and calls nothing. The extra-field names (KONFIGURACJA, DOD_MSZ_NAZWA_1 .. 5) are edited in
// the one-line dialog DI_SIMPLE and saved through the logic object of MI_KNF.

#include "uxfmTreeListaBazowa.h"

class TfmMszSlownikiTree : public TxfmTreeListaBazowa
{
    Q_OBJECT
public:
    // Both define the thirteen registers; params must outlive the frame.
    TfmMszSlownikiTree(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmMszSlownikiTree(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmMszSlownikiTree() override;

    // Register 9: the extra-field name recId (1 .. 5) edited and saved, its node's text read back;
    // recId, or 0 (nothing changed) for another id, a cancelled dialog or no dialog or logic
    // object. Other registers: the base's edit.
    int EdytujRekord(int ewId, int logIndex, int recId) override;

    // The register of the extra-field names.
    static constexpr int PolaDodatkowe = 9;

private:
    void zdefiniujEwidencje();
};
