// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the plug-in's lists and forms share: the grid as a table of columns with its title, its
// start sorting and the row count in its footers; the flag pictures of the recipe lists; a record
// command shown or hidden with its menu item; a form's check box; a list window's parameters; a
// parameter with its default; the recipes' right.

#include "uAppLog.h"
#include "uxfmKolumny.h"

#include <QString>
#include <initializer_list>
#include <map>

class QAction;
class QToolButton;
class TxfmListaBazowa;

namespace vyn::widgets {
class CheckBoxEdit;
}

namespace bom {

using TMapa = std::map<QString, QString>;

inline const QString kZero = QStringLiteral("0");
using AppLog::kJeden;
// The parameters the lists and forms hand on to the recipe logic and the pages.
inline const QString kBrakTransakcji = QStringLiteral("BRAK_TRANSAKCJI");
inline const QString kTransakcja = QStringLiteral("_@TRANSACTION");
inline const QString kEdycjaAsortymentu = QStringLiteral("_@EDYCJA_ASORTYMENTU");

struct OpisListy
{
    const char *tytul;
    const char *sortowanie;   // sorted ascending at start, its rows counted in the footers
};

// The columns (an editor name may be one of the flags below), the title and the start sorting.
void UstawListe(TxfmListaBazowa &lista, const OpisListy &opis, std::initializer_list<TKolumnaListy> kolumny);

// The editor names of the flags shown as centred pictures: the default recipe, the inactive one
// and whether the recipe has a product.
inline constexpr const char *kDomyslna = "imRcpDomyslna";
inline constexpr const char *kNieaktywna = "imRcpNieaktywna";
inline constexpr const char *kStatus = "imRcpStatus";
// The kind of a recipe component: the raw material's picture, the group without one.
inline constexpr const char *kKategoria = "imSrcKategoria";

// The button and its menu item shown only while `widoczny` and the list has not hidden them.
void Pokaz(QToolButton *przycisk, QAction *pozycja, bool widoczny);

// A form's check box named nazwa with its caption.
vyn::widgets::CheckBoxEdit *PoleWyboru(const char *nazwa, const char *podpis);

// The list-window parameters of the keys, each "1".
TMapa Jedynki(std::initializer_list<const char *> klucze);

// The map's text of the key; `domyslna` when it is missing or empty.
QString Parametr(const TMapa *mapa, const QString &klucz, const QString &domyslna = QStringLiteral("0"));

// Whether the logged-in user holds the recipes' right "UPR_PRD_RCP".
bool PrawoReceptur();

}   // namespace bom
