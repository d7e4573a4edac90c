// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynDcpCryptWrapper.h"

#include "CipherModuleSupport.h"

using namespace vyn::cipher;

namespace {

// Offers the digest and the password ciphers as named registry actions. An Action call reads its
// inputs as text from the parameter map, passes them to the cipher functions and puts the result
// back into the same map under "_RESULT". One shared base class does the work of the six cipher
// actions, whose own classes only fix name, cipher and direction. _RejestrujModul creates the
// module object and the actions.
const QString ModuleName = QStringLiteral("SZYFROWANIE_DCPCRYPT");

}   // namespace

TvynDcpCryptWrapper_Hash::TvynDcpCryptWrapper_Hash() : TvynAction(actionName(ModuleName, "HASH"))
{}

TvynDcpCryptWrapper_Hash::~TvynDcpCryptWrapper_Hash() = default;

QVariant TvynDcpCryptWrapper_Hash::Action(TvynParametry *p)
{
    return runGuarded(this, [p] {
        const QString pass = textParam(p, QStringLiteral("PASS"));
        // Only the number 1 selects hexadecimal; "HEX" = 0 or 2 gives the decimal form.
        const bool hex = p->iVal(QStringLiteral("HEX"), 1) == 1;
        // A missing "HASH" reads as the empty text and therefore selects MD5.
        const DigestKind kind = digestKindByName(textParam(p, QStringLiteral("HASH")));
        p->InsOvr(QStringLiteral("_RESULT"), hashText(kind, pass, hex));
        return QVariant(1);
    });
}

TvynDcpCryptWrapper_CipherPass::TvynDcpCryptWrapper_CipherPass(const QString &nazwa, CipherKind cipher, bool encode)
    : TvynAction(nazwa),
      m_cipher(cipher),
      m_encode(encode)
{}

TvynDcpCryptWrapper_CipherPass::~TvynDcpCryptWrapper_CipherPass() = default;

QVariant TvynDcpCryptWrapper_CipherPass::Action(TvynParametry *p)
{
    // The result is computed before the map is touched, so an exception from the cipher skips
    // InsOvr; runGuarded then logs it and returns 0.
    return runGuarded(this, [this, p] {
        const QString pass = textParam(p, QStringLiteral("PASS"));
        const QString key = textParam(p, QStringLiteral("KEY"));
        const DigestKind keyDigest = digestKindByName(textParam(p, QStringLiteral("HASH")));
        // "PASS" holds the plain text when encoding and the stored Base64 text when decoding.
        const QString result =
            m_encode ? encodeText(m_cipher, keyDigest, pass, key) : decodeText(m_cipher, keyDigest, pass, key);
        p->InsOvr(QStringLiteral("_RESULT"), result);
        return QVariant(1);
    });
}

TvynDcpCryptWrapper_BlowfishEncodePass::TvynDcpCryptWrapper_BlowfishEncodePass()
    : TvynDcpCryptWrapper_CipherPass(actionName(ModuleName, "BLOWFISH_ENCODE"), CipherKind::Blowfish, true)
{}

TvynDcpCryptWrapper_BlowfishDecodePass::TvynDcpCryptWrapper_BlowfishDecodePass()
    : TvynDcpCryptWrapper_CipherPass(actionName(ModuleName, "BLOWFISH_DECODE"), CipherKind::Blowfish, false)
{}

// With an MD5 key digest the key has 16 bytes, so the first DES key serves as the third as well.
TvynDcpCryptWrapper_ThreedesEncodePass::TvynDcpCryptWrapper_ThreedesEncodePass()
    : TvynDcpCryptWrapper_CipherPass(actionName(ModuleName, "THREEDES_ENCODE"), CipherKind::TripleDes, true)
{}

TvynDcpCryptWrapper_ThreedesDecodePass::TvynDcpCryptWrapper_ThreedesDecodePass()
    : TvynDcpCryptWrapper_CipherPass(actionName(ModuleName, "THREEDES_DECODE"), CipherKind::TripleDes, false)
{}

// The longest digest, SHA-512, has 64 bytes, well within the 256 that Rc6 accepts, so no "HASH"
// choice makes the key too long here.
TvynDcpCryptWrapper_RC6EncodePass::TvynDcpCryptWrapper_RC6EncodePass()
    : TvynDcpCryptWrapper_CipherPass(actionName(ModuleName, "RC6_ENCODE"), CipherKind::Rc6, true)
{}

TvynDcpCryptWrapper_RC6DecodePass::TvynDcpCryptWrapper_RC6DecodePass()
    : TvynDcpCryptWrapper_CipherPass(actionName(ModuleName, "RC6_DECODE"), CipherKind::Rc6, false)
{}

// C linkage keeps the exported name unmangled, so it can be looked up by this exact text.
extern "C" Q_DECL_EXPORT bool _RejestrujModul(TvynInterface *registry, TvynParametry parametry)
{
    // An action class missing from this list is never registered by this function.
    return registerCipherModule(
        registry, std::move(parametry), ModuleName, QStringLiteral("1.4"),
        {createAction<TvynDcpCryptWrapper_Hash>, createAction<TvynDcpCryptWrapper_BlowfishEncodePass>,
         createAction<TvynDcpCryptWrapper_BlowfishDecodePass>, createAction<TvynDcpCryptWrapper_ThreedesEncodePass>,
         createAction<TvynDcpCryptWrapper_ThreedesDecodePass>, createAction<TvynDcpCryptWrapper_RC6EncodePass>,
         createAction<TvynDcpCryptWrapper_RC6DecodePass>});
}
