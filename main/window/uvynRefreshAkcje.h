// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registry actions "REFRESH_PRZYPOMNIENIA" and "REFRESH_AWARIE": any module recounts the main
// window's reminder or failure strip at once (the parameters are ignored, the result is empty):
//     IF->Exe(QStringLiteral("REFRESH_AWARIE"), &p);
// The main window registers one of each during its creation chain; nothing happens without it.

#include "uvynAction.h"

class TvynRefreshPrzypomnienia : public TvynAction
{
public:
    TvynRefreshPrzypomnienia();
    ~TvynRefreshPrzypomnienia() override;
    QVariant Action(TvynParametry *p) override;
};

class TvynRefreshAwarie : public TvynAction
{
public:
    TvynRefreshAwarie();
    ~TvynRefreshAwarie() override;
    QVariant Action(TvynParametry *p) override;
};
