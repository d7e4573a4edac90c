// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynLockBoxWrapper.h"

#include "CipherModuleSupport.h"
#include "LockBox.h"

using namespace vyn::cipher;

namespace {

// Offers the MD5 digest and the older password form as three registry actions. Their Action
// methods differ only in the transform they hand to resultOf, which reads the inputs, runs it
// under runGuarded and stores the result.
const QString ModuleName = QStringLiteral("SZYFROWANIE_LOCKBOX");

// Runs the transform of "PASS" (and "KEY") and keeps an existing "_RESULT".
template <class Transform>
QVariant resultOf(TvynAction *action, TvynParametry *p, Transform &&transform)
{
    // Capturing transform by reference is sound because runGuarded calls the work before it
    // returns.
    return runGuarded(action, [p, &transform] {
        const QString pass = textParam(p, QStringLiteral("PASS"));
        const QString key = textParam(p, QStringLiteral("KEY"));
        // The transform runs even when "_RESULT" already exists; a second run on the same map
        // returns 1 but leaves the first result in place.
        p->Ins(QStringLiteral("_RESULT"), transform(pass, key));
        return QVariant(1);
    });
}

}   // namespace

TvynLockBoxWrapper_Md5::TvynLockBoxWrapper_Md5() : TvynAction(actionName(ModuleName, "MD5"))
{}

TvynLockBoxWrapper_Md5::~TvynLockBoxWrapper_Md5() = default;

QVariant TvynLockBoxWrapper_Md5::Action(TvynParametry *p)
{
    // The key is read like in the other actions but ignored, so both transform shapes fit
    // resultOf.
    return resultOf(this, p, [](const QString &pass, const QString &) { return lockBoxMd5(pass); });
}

TvynLockBoxWrapper_BlowfishEncodePass::TvynLockBoxWrapper_BlowfishEncodePass()
    : TvynAction(actionName(ModuleName, "BLOWFISH_ENCODE"))
{}

TvynLockBoxWrapper_BlowfishEncodePass::~TvynLockBoxWrapper_BlowfishEncodePass() = default;

QVariant TvynLockBoxWrapper_BlowfishEncodePass::Action(TvynParametry *p)
{
    return resultOf(this, p, lockBoxEncode);
}

TvynLockBoxWrapper_BlowfishDecodePass::TvynLockBoxWrapper_BlowfishDecodePass()
    : TvynAction(actionName(ModuleName, "BLOWFISH_DECODE"))
{}

TvynLockBoxWrapper_BlowfishDecodePass::~TvynLockBoxWrapper_BlowfishDecodePass() = default;

QVariant TvynLockBoxWrapper_BlowfishDecodePass::Action(TvynParametry *p)
{
    // lockBoxDecode reports an invalid text as an empty string, not an exception, so the action
    // still returns 1.
    return resultOf(this, p, lockBoxDecode);
}

extern "C" Q_DECL_EXPORT bool _RejestrujModul(TvynInterface *registry, TvynParametry parametry)
{
    return registerCipherModule(registry, std::move(parametry), ModuleName, QStringLiteral("1.4"),
                                {createAction<TvynLockBoxWrapper_Md5>,
                                 createAction<TvynLockBoxWrapper_BlowfishEncodePass>,
                                 createAction<TvynLockBoxWrapper_BlowfishDecodePass>});
}
