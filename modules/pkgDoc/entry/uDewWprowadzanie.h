// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules that entering and editing a document (LogDew::Dodaj, LogDew::Edytuj) and the packaging
// list share: which line list a document opens, the contractor its lines get, the closing buttons
// of the list windows and the state word an approved sale document is asked about with.

#include <QString>
#include <map>

class QWidget;

namespace dew_wprowadzanie {

using TAppMapa = std::map<QString, QString>;

// The document's header record (its row of the view of MI_DEW); empty when not found.
TAppMapa Naglowek(int id);
// The line list's identifier number for a document (its header record: DKM_KIERUNEK, DKM_GRUPA,
// KOREKTA): a new one opens MI_PBF or MI_RBF; an edited correction the correction lists.
int ListaPozycji(bool nowy, const TAppMapa &naglowek);
// The contractor the lines get: FK_KNT2_ for reversed parties or an order (group "3"), else FK_KNT;
// 0 when none; the unspecified contractor for the retail customer.
int KontrahentPozycji(const TAppMapa &naglowek);
// The closing buttons of a list window that saves a document: "Zapisz i zatwierdź dokument" (1) and,
// with `brudnopis`, "Zapisz do brudnopisu" (2).
TAppMapa ParametryPrzyciskow(bool brudnopis);
// The word of the question before editing an approved sale document from its row of the sales view
// ("zaksięgowany", "zafiskalizowany", "wydrukowany", "zatwierdzony"; an empty or missing column
// counts as set); empty for none.
QString SlowoSprzedazy(const TAppMapa &sprzedaz);
// Of an order (its row of the order view): "zatwierdzony" unless STATUS is given and not "2".
QString SlowoZamowienia(const TAppMapa &zamowienie);

}   // namespace dew_wprowadzanie
