// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TvynAction: the unit of behaviour run by name through the registry (TvynInterface::Exe).
// Every action lives in the registry group "TvynAction". Create with vynNew, register with ActReg:
//     class TMojaAkcja : public TvynAction {
//     public:
//         TMojaAkcja() : TvynAction(QStringLiteral("MOJA_AKCJA")) {}
//         QVariant Action(TvynParametry *p) override;   // reads p, may write results into p
//     };
//     IF->ActReg(QStringLiteral("MOJA_AKCJA"), vynNew<TMojaAkcja>());

#include "uvynObject.h"

class VYNCORE16_EXPORT TvynAction : public TvynObject
{
public:
    // Sets "_@GRUPA" = "TvynAction".
    explicit TvynAction(const QString &nazwa);
    ~TvynAction() override;

    virtual QVariant Action(TvynParametry *p) = 0;
};
