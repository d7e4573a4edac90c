// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The actions of the module SZYFROWANIE_DCPCRYPT: a digest and three encode/decode pairs over
// "PASS", keyed by the digest (selected by "HASH") of "KEY"; the result goes to "_RESULT".

#include "uvynAction.h"

#include "DcpCrypt.h"

class TvynDcpCryptWrapper_Hash : public TvynAction
{
public:
    TvynDcpCryptWrapper_Hash();
    ~TvynDcpCryptWrapper_Hash() override;
    // Digest of "PASS" in hexadecimal ("HEX" 1, missing or not a number) or the decimal byte form.
    QVariant Action(TvynParametry *p) override;
};

// Encode or decode of "PASS"; a key the cipher cannot take leaves "_RESULT" untouched.
class TvynDcpCryptWrapper_CipherPass : public TvynAction
{
public:
    ~TvynDcpCryptWrapper_CipherPass() override;
    QVariant Action(TvynParametry *p) override;

protected:
    TvynDcpCryptWrapper_CipherPass(const QString &nazwa, vyn::cipher::CipherKind cipher, bool encode);

private:
    const vyn::cipher::CipherKind m_cipher;
    const bool m_encode;
};

class TvynDcpCryptWrapper_BlowfishEncodePass : public TvynDcpCryptWrapper_CipherPass
{
public:
    TvynDcpCryptWrapper_BlowfishEncodePass();
};

class TvynDcpCryptWrapper_BlowfishDecodePass : public TvynDcpCryptWrapper_CipherPass
{
public:
    TvynDcpCryptWrapper_BlowfishDecodePass();
};

class TvynDcpCryptWrapper_ThreedesEncodePass : public TvynDcpCryptWrapper_CipherPass
{
public:
    TvynDcpCryptWrapper_ThreedesEncodePass();
};

class TvynDcpCryptWrapper_ThreedesDecodePass : public TvynDcpCryptWrapper_CipherPass
{
public:
    TvynDcpCryptWrapper_ThreedesDecodePass();
};

class TvynDcpCryptWrapper_RC6EncodePass : public TvynDcpCryptWrapper_CipherPass
{
public:
    TvynDcpCryptWrapper_RC6EncodePass();
};

class TvynDcpCryptWrapper_RC6DecodePass : public TvynDcpCryptWrapper_CipherPass
{
public:
    TvynDcpCryptWrapper_RC6DecodePass();
};
