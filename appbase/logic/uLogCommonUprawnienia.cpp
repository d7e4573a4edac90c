// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogCommon.h"

#include "uLogCommonRekordy.h"

#include "Convert.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uvynView.h"

namespace {

// Areas of the program whose rights are open.
bool obszarOtwarty(int n)
{
    return n == 1 || (n >= 3 && n <= 13) || (n >= 20 && n <= 23);
}

} // namespace

bool LogCommon::Uprawnienie(const QString &kod, const QString &obszar)
{
    if (!AppData)
        return false;
    const auto wartosc = [](const char *klucz) { return AppData->Val(1, QString::fromLatin1(klucz)); };
    if (wartosc("PRODUKCJA") == u"1" && wartosc("SYSTEMOWY") == u"1")
        return false;

    const int n = vyn::rtl::StrToIntDef(obszar, 0);
    bool otwarty = false;
    bool posiadane = false;
    if (n > 0) {
        otwarty = obszarOtwarty(n);
        posiadane = kod.isEmpty();
    }
    if (!kod.isEmpty()) {
        posiadane = wartosc("UPRAWNIENIA").contains(kod, Qt::CaseSensitive);
        if (n == 0)
            otwarty = true;
    }
    return otwarty && posiadane;
}

bool LogCommon::UprawnienieTerminal(const QString &kod, const QString &pracownikId, const QString &)
{
    TvynView *v = vyn::logcommon::widok("MI_PUP");
    if (!v)
        return false;
    TvynRecord wiersz;
    const QString gdzie = vyn::logcommon::rowne(
        *v, {{QStringLiteral("ID"), pracownikId}, {QStringLiteral("UPR_KOD"), kod}, {QStringLiteral("AKTYWNE"), QStringLiteral("1")}});
    return v->SelectRecordWhere(&wiersz, gdzie, true) > 0;
}
