// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogCommon.h"

#include "uLogCommonRekordy.h"

#include "Convert.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uvynView.h"
#include "vynStringList.h"

#include <algorithm>

namespace {

// Areas of the program whose rights are open.
bool obszarOtwarty(int n)
{
    return n == 1 || (n >= 3 && n <= 13) || (n >= 20 && n <= 23);
}

// Letters, digits and "_" make up a code; anything else separates codes.
bool znakKodu(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

}   // namespace

// Finds kod as a whole code within the list: for "AB" in "ABC_1,AB" the hit at 0 fails because "C"
// follows, and the one at 6 ends the text and passes.
bool LogCommon::KodWPrawach(const QString &prawa, const QString &kod, bool samKod)
{
    if (kod.isEmpty() || !std::all_of(kod.cbegin(), kod.cend(), znakKodu))
        return false;   // a code holds no separator
    // A rejected hit doesn't end the search, as a later occurrence may still stand alone.
    for (qsizetype p = prawa.indexOf(kod); p >= 0; p = prawa.indexOf(kod, p + 1)) {
        const qsizetype koniec = p + kod.size();
        const bool poczatek = p == 0 || !znakKodu(prawa.at(p - 1));
        // Unless samKod is set, a longer code continuing with "_" counts too, so "MSZ" is found in
        // "MSZ_X".
        const bool calosc =
            koniec == prawa.size() || !znakKodu(prawa.at(koniec)) || (!samKod && prawa.at(koniec) == u'_');
        if (poczatek && calosc)
            return true;
    }
    return false;
}

// Two lookups: the row with this KOD gives its parent key, and the parent's row gives the code
// returned. If either fails or comes back empty, kod itself is returned, so the caller gets its
// own code back.
QString LogCommon::GalazPrawa(const QString &kod)
{
    TvynView *v = AppIF ? vyn::logcommon::widok("MI_UPR") : nullptr;
    QString rodzic, galaz;
    if (!v || kod.isEmpty()
        || v->SelectFieldWhere(rodzic, QStringLiteral("FK_RODZIC"),
                               vyn::logcommon::rowne(*v, {{QStringLiteral("KOD"), kod}}))
            <= 0
        || rodzic.isEmpty() || v->SelectFieldPk(galaz, QStringLiteral("KOD"), rodzic) <= 0 || galaz.isEmpty())
        return kod;
    return galaz;
}

// Both the area and the code must pass. Area 5 with no code gives true, area 2 gives false
// whatever the code, and both empty gives false.
bool LogCommon::Uprawnienie(const QString &kod, const QString &obszar)
{
    if (!AppData)
        return false;
    const auto wartosc = [](const char *klucz) { return AppData->Val(mapy::kUzytkownik, QString::fromLatin1(klucz)); };
    // This pair of settings refuses everything, before any code or area is looked at.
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
        posiadane = KodWPrawach(wartosc("UPRAWNIENIA"), kod);
        // With no area number the code alone decides; a negative number leaves the area closed.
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
    if (kod.isEmpty())
        return false;
    // The employee's active codes, tested by the same rule as the user's.
    vyn::data::StringList kody;
    const QString gdzie = vyn::logcommon::rowne(
        *v, {{QStringLiteral("ID"), pracownikId}, {QStringLiteral("AKTYWNE"), QStringLiteral("1")}});
    // No active codes and a failed read both end in refusal.
    if (v->SelectListWhere(&kody, QStringLiteral("UPR_KOD"), gdzie, false, true, false) <= 0)
        return false;
    // The comma is no code character, so neighbouring codes can't run together into a false match.
    return KodWPrawach(kody.texts().join(u','), kod);
}
