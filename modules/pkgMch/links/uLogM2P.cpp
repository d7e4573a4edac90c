// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogM2P.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uMchPomoc.h"

namespace {
// Links products to objects as parts or services. Dodaj checks the right, takes the side that is
// already known from the values and lets the user choose the other, then dodajPare refuses an
// existing pair or writes a new one. The error code passed along tells which side the user started
// from.
const QString kObiektM2P = QStringLiteral("FK_M2P_MSZ");
const QString kProdukt = QStringLiteral("FK_M2P_PRD");
}   // namespace

LogM2P::LogM2P() : TLog(IDX("MI_M2P"))
{
    UstawPrawa(QStringLiteral("UPR_MSZ_URZ_EDC"));
}

QString LogM2P::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_M2P_ID"));
}

QString LogM2P::ListaBledow(int kod, const QString &)
{
    return mch::TekstBledu(kod,
                           {{-301, "Wybrana pozycja jest już przypisana do urządzenia!"},
                            {-302, "Wybrana pozycja jest już przypisana do części!"}});
}

int LogM2P::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int uprawnienie = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); uprawnienie <= 0)
        return uprawnienie;
    const int obiekt = AppLog::vynIntValue(wartosci, kObiektM2P, 0);
    const int produkt = AppLog::vynIntValue(wartosci, kProdukt, 0);
    // The object is tested first, so it decides the direction if both keys are present.
    if (obiekt > 0) {
        // Presence is what counts: any non-empty USLUGA selects services, whatever its text.
        const bool usluga = !AppLog::vynValue(params, QStringLiteral("USLUGA")).isEmpty();
        TAppMapa wybor{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")},
                       {usluga ? QStringLiteral("USLUGA") : QStringLiteral("CZESC"), QStringLiteral("1")}};
        // A selection without a result needs no check here, because dodajPare turns a key of 0 or
        // less into 0 and writes nothing.
        return dodajPare(obiekt, mch::Wybierz(IDX("MI_PRD"), wybor, owner), -301);
    }
    if (produkt > 0) {
        TAppMapa wybor;
        return dodajPare(mch::Wybierz(IDX("MI_MSZ"), wybor, owner), produkt, -302);
    }
    return 0;
}

int LogM2P::dodajPare(int obiekt, int produkt, int kodIstniejacej)
{
    if (obiekt <= 0 || produkt <= 0)
        return 0;
    if (mch::JestPara(Tabela(), kObiektM2P, obiekt, kProdukt, produkt))
        return Blad(kodIstniejacej, QString(), vynKmn::kmnInformacja);
    TAppMapa para{{kObiektM2P, QString::number(obiekt)}, {kProdukt, QString::number(produkt)}};
    QString pole;
    return Zapisz(false, QStringLiteral("0"), pole, &para, false, true);
}
