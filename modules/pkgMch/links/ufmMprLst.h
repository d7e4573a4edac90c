// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmMprLst: the employees assigned to an object, or the objects assigned to an employee (MI_MPR).
// Under an object ("_@MASTER_MI" the number of MI_MSZ) the object's columns go, under an employee
// (MI_PRC) the employee's.

#include "uMchListaZalezna.h"

extern const TOpisListy kOpisMprLst;

class TfmMprLst : public TfmMchListaOpisana<kOpisMprLst>
{
    Q_OBJECT
public:
    using TfmMchListaOpisana::TfmMchListaOpisana;

    void BeforeShow() override;
};
