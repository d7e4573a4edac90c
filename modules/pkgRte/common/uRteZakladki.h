// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A detail page of a list of the plug-in and the dependent list on it, made when the page is
// first shown: the rows follow the list's focused record through its key.

#include <QString>
#include <map>

class QWidget;
class TxfmLista;

namespace rte {

// A page of the list's detail pages, with its caption and, when given, image `obraz` of the 16-pixel
// action images beside it.
QWidget *StronaSzczegolow(TxfmLista &lista, const char *nazwa, const char *tytul, int obraz = -1);
// The list frame of `ramka` (logic and SQL of `logika`) on the page, following the list's key.
void ListaNaStronie(TxfmLista &lista, QWidget *strona, const char *ramka, const char *logika,
                    const std::map<QString, QString> &parametry);

}   // namespace rte
