// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynModul.h"

#include "uvynInterface.h"
#include "uvynSystemLog.h"

namespace {

const QString kGrupaModulow = QStringLiteral("TvynModul");
const QString kKluczWersji = QStringLiteral("_@WERSJA");

QString tekstWersji(TvynParametry parametry)
{
    return parametry.Exs(kKluczWersji) ? vyn::rtl::VarToStr(parametry.Val()) : QStringLiteral("0");
}

}   // namespace

TvynModul::TvynModul(const QString &nazwa) : TvynObject(nazwa)
{
    Parametry.InsOvr(QStringLiteral("_@GRUPA"), kGrupaModulow);
}

TvynModul::TvynModul(const QString &nazwa, const TvynParametry &parametry)
    : TvynObject(nazwa, parametry),
      Wersja(tekstWersji(parametry))
{
    Parametry.InsOvr(QStringLiteral("_@GRUPA"), kGrupaModulow);
}

TvynModul::~TvynModul() = default;

QString TvynModul::Opisz()
{
    return TvynObject::Opisz() + QStringLiteral("Wesja: ") + Wersja.AsString() + QStringLiteral("; ");
}

void TvynModul::SprawdzWymaganeModuly(TvynInterface *registry)
{
    if (!registry)
        return;
    TvynMap<TvynVersion> wymagane = WymaganeModuly;
    for (wymagane.Pos = wymagane.begin(); wymagane.Pos != wymagane.end(); ++wymagane.Pos) {
        const QString modul = wymagane.Key();
        const TvynVersion wersja = wymagane.Val();
        const auto *zarejestrowany = dynamic_cast<TvynModul *>(registry->Obj(kGrupaModulow, modul));
        if (!zarejestrowany || zarejestrowany->getWersja() != wersja) {
            registry->Log->Error(QStringLiteral("Do rejestracji wymagana jest zarejestrowana wersja ")
                                 + wersja.AsString() + QStringLiteral(" modułu ") + modul);
            return;
        }
    }
}
