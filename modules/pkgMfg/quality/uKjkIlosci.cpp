// SPDX-License-Identifier: GPL-3.0-or-later
#include "uKjkIlosci.h"

#include "Identifiers.h"
#include "uAppLog.h"

#include <cmath>

namespace kjk {

int Liczba(const QString &tekst, int domyslna)
{
    bool ok = false;
    const int n = tekst.toInt(&ok);
    return ok ? n : domyslna;
}

qint64 Ilosc(const QString &tekst, qint64 domyslna)
{
    const double liczba = AppLog::vynStrToDouble(tekst, std::nan(""));
    // NaN tells a text that is no number from a typed 0. Rounding takes the nearest
    // ten-thousandth: "1,23456" gives 12346.
    return std::isnan(liczba) ? domyslna : std::llround(liczba * 10000.0);
}

QString TekstIlosci(qint64 ilosc)
{
    const qint64 modul = ilosc < 0 ? -ilosc : ilosc;
    QString tekst = QString::number(modul / 10000);
    if (const qint64 reszta = modul % 10000; reszta != 0) {
        // Padded to four digits, or leading zeros would be lost: 10050 leaves 50, "0050", then
        // "1,005".
        QString ulamek = QStringLiteral("%1").arg(reszta, 4, 10, QLatin1Char('0'));
        while (ulamek.endsWith(QLatin1Char('0')))
            ulamek.chop(1);
        tekst += u',' + ulamek;
    }
    // The sign comes from the argument, so -5000 gives "-0,5" although its whole part is 0.
    return ilosc < 0 ? u'-' + tekst : tekst;
}

qint64 Pozostalo(const QString &kjk)
{
    TAppMapa we{{QStringLiteral("PI_KJK_ID"), kjk}};
    TAppMapa wy;
    AppLog::SPExecute(IDX("SPI_P_KJK_SPRAWDZ"), &we, &wy);
    return Ilosc(AppLog::vynValue(&wy, QStringLiteral("PO_ILOSC_POZOSTALA")), 0);
}

}   // namespace kjk
