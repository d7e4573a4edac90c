// SPDX-License-Identifier: GPL-3.0-or-later
#include "uZlcWarunki.h"

#include "uLogCommon.h"
#include "uLogZlc.h"
#include "uvynPrzyciski.h"

#include <QToolButton>

namespace zlc {

namespace {

// Builds the visibility filter that both attachment lists apply, from the toggle's state, the
// user's key and one right.
const QString kWyswietl = QStringLiteral("WYSWIETL");
const QString kWlasciciel = QStringLiteral("ID_WLASCICIELA");

}   // namespace

QToolButton *PrzyciskWszystkich(QWidget *panel, QBoxLayout *uklad)
{
    QToolButton *b = vyn::views::przycisk(panel, uklad, {"sbWszystkieZlc", "Wszystkie załączniki", "", true});
    b->setCheckable(true);
    b->setChecked(true);
    return b;
}

void Warunek(TvynConditions &warunki, const QString &pole, vynSqlGlobal::vynWhereOperators op, const QString &wartosc)
{
    warunki.insert({pole, TvynDbWhereConditions(op, wartosc, QString(), false, false)});
}

void WarunkiWidocznosci(TvynConditions &warunki, bool wszystkie)
{
    // Both go first, whichever branch follows: a leftover ID_WLASCICIELA would keep narrowing the
    // list after the toggle is pressed again.
    warunki.erase(kWyswietl);
    warunki.erase(kWlasciciel);
    // For user 12 without the right, the pressed toggle gives the list "0\n12", one value per
    // line; an empty key becomes "0".
    const QString ja = QString::number(LogZlc::Uzytkownik().toInt());
    if (!wszystkie)
        Warunek(warunki, kWlasciciel, vynSqlGlobal::woEqual, ja);
    else if (!LogCommon::Uprawnienie(QStringLiteral("UPR_QVR_OPR"), QStringLiteral("UPRAWNIENIA_MODULY")))
        Warunek(warunki, kWyswietl, vynSqlGlobal::woIn, QStringLiteral("0\n") + ja);
}

}   // namespace zlc
