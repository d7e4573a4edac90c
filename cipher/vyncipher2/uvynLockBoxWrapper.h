// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The actions of the module SZYFROWANIE_LOCKBOX: an MD5 digest and the older Blowfish password
// form over "PASS" and "KEY". "_RESULT" is written only when the map holds none yet.

#include "uvynAction.h"

class TvynLockBoxWrapper_Md5 : public TvynAction
{
public:
    TvynLockBoxWrapper_Md5();
    ~TvynLockBoxWrapper_Md5() override;
    QVariant Action(TvynParametry *p) override;
};

class TvynLockBoxWrapper_BlowfishEncodePass : public TvynAction
{
public:
    TvynLockBoxWrapper_BlowfishEncodePass();
    ~TvynLockBoxWrapper_BlowfishEncodePass() override;
    QVariant Action(TvynParametry *p) override;
};

// An invalid stored text gives the empty text.
class TvynLockBoxWrapper_BlowfishDecodePass : public TvynAction
{
public:
    TvynLockBoxWrapper_BlowfishDecodePass();
    ~TvynLockBoxWrapper_BlowfishDecodePass() override;
    QVariant Action(TvynParametry *p) override;
};
