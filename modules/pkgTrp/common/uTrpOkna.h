// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the plug-in's lists and forms share: a list's columns over the data module's editors (and
// editors of its own) with its default title and footer, a captioned control with its unit label
// after it, the description the forms give their bindings, and the integer of a text.

#include "uAppLog.h"
#include "uxfmKolumny.h"

#include <QString>
#include <initializer_list>
#include <memory>

class QLabel;
class QToolButton;
class QWidget;
class TxfmListaBazowa;

namespace vyn::widgets {
class EditItem;
class LayoutGroup;
struct EditChoice;
}   // namespace vyn::widgets

namespace trp {

inline const QString kOpis = QStringLiteral("opis...");
inline const QString kZero = QStringLiteral("0");
using AppLog::kJeden;

// The frame's component name, its columns (the editors of the data module's repository and the
// list's own items applied), the footers counting `licznik` and summing `sumy`.
void UstawListe(TxfmListaBazowa &lista, const char *obiekt, std::initializer_list<TKolumnaListy> kolumny,
                const char *licznik, std::initializer_list<TSumaListy> sumy = {},
                std::initializer_list<std::shared_ptr<vyn::widgets::EditItem>> wlasne = {});

// A text button of the list's toolbar before its "Drukuj", captioned, with its hint (UTF-8).
QToolButton *Przycisk(TxfmListaBazowa &lista, const char *nazwa, const char *podpis, const char *podpowiedz);

// A read-only picture list of states `nazwa` over the action images (-1 in a choice: no picture).
std::shared_ptr<vyn::widgets::EditItem> Statusy(const char *nazwa,
                                                std::initializer_list<vyn::widgets::EditChoice> stany);

// The production states of a unit's item as the planning lists show them (picture list `nazwa`).
std::shared_ptr<vyn::widgets::EditItem> StatusyProdukcji(const char *nazwa);

// A list whose rows come from planning: no "Dodaj", no clone; its "Karta" button (the product card).
QToolButton *ListaPlanowana(TxfmListaBazowa &lista);

// Sets _@TITLE to the title (UTF-8) unless the caller gave one.
void TytulDomyslny(TxfmListaBazowa &lista, const char *tytul);

// The group's row "lcg" + nazwa: the control captioned (item "lci" + nazwa), then its unit label
// (item "lci" + nazwa + "Jm", no caption). The label.
QLabel *ZJednostka(vyn::widgets::LayoutGroup *grupa, const char *nazwa, const char *podpis, QWidget *kontrolka,
                   const char *jednostka);

// The integer of a text; 0 when it is none.
int Liczba(const QString &tekst);

}   // namespace trp
