// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the line logics of the plug-in share: reading maps and records by identifier name, the edit
// form of a line, and work done in a transaction of its own.

#include <QString>
#include <functional>
#include <map>

class QWidget;
class TLog;
class TvynTable;
class TvynView;

using TAppMapa = std::map<QString, QString>;

namespace lin {

// The map's value of the key; the default when it is absent or empty.
QString wartosc(const TAppMapa *mapa, const char *klucz, const char *domyslna = "");
// The row of the record whose key is the integer text; empty when there is none.
TAppMapa rekord(TvynView *widok, const QString &klucz);
TvynTable *tabela(const char *identyfikator);
TvynView *widok(const char *identyfikator);
// " AND ( ... )": the upper-cased barcode or product code of the view matches the upper-cased code
// as a LIKE pattern; the code is a literal with its quotes doubled, its wildcards active.
QString warunekKodu(TvynView *widok, const QString &kod);
// The texts of the code search's refusals shared by the line logics (-204, -205, -208, -209);
// empty for any other code.
QString bladWyszukania(int kod);
// KRAJ_STATUS of the contractor (0 home, above 0 abroad); 0 when there is no such row.
int statusKraju(const QString &kontrahent);
// FK_PRD of the receipt line (a key above 0); empty when there is none.
QString produktLiniiPrzyjecia(int id);
// Whether the stored line of the identifier's table (a key above 0) is not yet confirmed (NOWY 1).
bool zapisanaNowa(int identyfikator, const QString &klucz);
// The information message of the text; its answer.
int informacja(const char *tekst);
// The edit form of the identifier number for the line (edit mode, key); its result, -1 without one.
int edycjaLinii(int identyfikator, bool edycja, const QString &klucz, TAppMapa *params, TAppMapa *wartosci,
                QWidget *owner);
// The edit form registered at `formularz`, given the logic identifier `logika` it saves through.
int edycjaLinii(int formularz, int logika, bool edycja, const QString &klucz, TAppMapa *params, TAppMapa *wartosci,
                QWidget *owner);
// The work on a back-end of its own with the logic object's records moved onto it: committed when
// the work ends above 0, else rolled back. The work's result (-1 when the transaction failed).
int wTransakcji(TLog &log, const std::function<int()> &praca);

}   // namespace lin
