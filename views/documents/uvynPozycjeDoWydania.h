// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The items of production orders whose raw materials are issued or handed out: the orders given in
// "ID_ZPR_LST", or else those the user chooses in the orders list (several, "WYBOR_WYDANIE"), then
// their items. Key lists reach SQL only as whole numbers; any other text is refused with a log line.

#include "pkgXViews_export.h"

#include <QString>
#include <QStringList>
#include <map>

class QWidget;

using TAppMapa = std::map<QString, QString>;

namespace vyn::views {

struct TPozycjeDoWydania
{
    // -1 no order given or chosen, or a list that is no key list; 0 orders without items; 1 items.
    int wynik = -1;
    QStringList pozycje;
};

// `kto` names the operation in the log ("[LogPrzr] PrzydzielSurowce").
PKGXVIEWS_EXPORT TPozycjeDoWydania PozycjeZlecenDoWydania(const TAppMapa *params, QWidget *owner, const QString &kto);

// The log line of a key list that is not one: nothing was run.
PKGXVIEWS_EXPORT void BladListyKluczy(const QString &kto, const QString &klucz, const QString &lista);

}   // namespace vyn::views
