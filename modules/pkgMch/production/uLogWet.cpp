// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogWet.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppLog.h"
#include "uMchPomoc.h"

namespace {

const QString kMsz = QStringLiteral("FK_WET_MSZ");
const QString kGms = QStringLiteral("FK_WET_GMS");
constexpr int kRodzajCykliczny = 2;

}   // namespace

LogWet::LogWet() : TLog(IDX("MI_WET"))
{
    UstawPrawa(QStringLiteral("UPR_PRD_RCP"));   // a product's stages are its recipe's
}

QString LogWet::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_WET_ID"));
}

QString LogWet::ListaBledow(int kod, const QString &)
{
    return mch::TekstBledu(kod, {{-301, "Proszę wskazać grupę i/lub obiekt."}, {-302, "Cykl musi być większy od 0."}});
}

int LogWet::SprawdzPoprawnosc(const QString &, TAppMapa *wartosci, QString &pole, bool, bool usuwanie)
{
    if (usuwanie)
        return 1;
    if (AppLog::vynIntValue(wartosci, kMsz, -1) < 0 && AppLog::vynIntValue(wartosci, kGms, -1) < 0)
        return mch::Odmowa(*this, kMsz, -301, pole);
    // A cycle that is no number, or not above 0, cannot divide the ordered quantity.
    if (AppLog::vynIntValue(wartosci, QStringLiteral("RODZAJ"), -1) == kRodzajCykliczny
        && vyn::rtl::StrToFloatDef(AppLog::vynValue(wartosci, QStringLiteral("CYKL")), 0) <= 0)
        return Blad(-302, QString(), vynKmn::kmnInformacja);
    return 1;
}

int LogWet::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // The right first: a user who may not add is not asked for a group to begin with.
    if (const int prawo = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); prawo <= 0)
        return prawo;
    TAppMapa wybor{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")},
                   {QStringLiteral("_@TITLE"), QStringLiteral(" WYBIERZ GRUPĘ OBIEKTÓW ")}};
    const int grupa = mch::Wybierz(IDX("MI_GMS"), wybor, owner);
    TAppMapa wlasne;
    TAppMapa *w = wartosci ? wartosci : &wlasne;
    if (grupa > 0)
        (*w)[kGms] = QString::number(grupa);
    return TLog::Dodaj(params, w, owner);
}
