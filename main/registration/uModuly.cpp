// SPDX-License-Identifier: GPL-3.0-or-later
#include "uModuly.h"

#include "MessageBox.h"
#include "uAppInterface.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"
#include "vynModul.h"

#include <QDir>
#include <QLibrary>
#include <exception>

namespace tarvo {

namespace {

constexpr const char16_t *kModuly[] = {
    u"pkgCat.so", u"pkgFtr.so", u"pkgGrp.so", u"pkgPrl.so", u"pkgCtc2.so", u"pkgDoc.so", u"pkgLin.so", u"pkgCsh.so",
    u"pkgIst.so", u"pkgCfg.so", u"pkgTrp.so", u"pkgWhs.so", u"pkgMch.so",  u"pkgEmp.so", u"pkgMfg.so", u"pkgBom.so",
    u"pkgStl.so", u"pkgDic.so", u"pkgSal.so", u"pkgLoy.so", u"pkgRte.so",  u"pkgOrd.so", u"pkgDmd.so",
};

void bladRejestracji(const QString &plik, const QString &opis)
{
    if (IF)
        IF->Log->Error(QStringLiteral("Rejestracja modułu ") + plik + QStringLiteral(": ") + opis);
}

}   // namespace

std::span<const char16_t *const> PlikiModulow()
{
    return kModuly;
}

bool LoadModule(const QString &folder, const QString &plik)
{
    QLibrary biblioteka(QDir(folder).absoluteFilePath(plik));
    biblioteka.setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::PreventUnloadHint);
    if (!biblioteka.load()) {
        bladRejestracji(plik, biblioteka.errorString());
        vyn::rtl::showMessage(QStringLiteral("Nie powiodła się rejestracja modułu: ") + plik);
        return false;
    }
    const auto rejestruj = reinterpret_cast<TRejestrujModul>(biblioteka.resolve("_RejestrujModul"));
    if (!rejestruj) {
        vyn::rtl::showMessage(QStringLiteral("Nie odnaleziono funkcji rejestracji w module: ") + plik);
        return false;
    }
    try {
        return rejestruj(IF, AppIF);
    } catch (const std::exception &e) {
        bladRejestracji(plik, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        bladRejestracji(plik, QStringLiteral("nieznany wyjątek"));
    }
    return false;
}

void ZaladujModuly(const QString &folder)
{
    for (const char16_t *plik : kModuly)
        LoadModule(folder, QString::fromUtf16(plik));
}

}   // namespace tarvo
