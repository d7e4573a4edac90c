// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bound fields of the catalogue's forms: an editor made by its kind, and its binding (a
// look-up noted under its column), with the editors and look-ups found by column.

#include <QString>
#include <map>
#include <utility>
#include <vector>

class QWidget;
class TvynComboBoxId2;
class TvynDbControl2;
class TvynEditId2;

namespace cat {

enum class Rodzaj { Tekst, Memo, Liczba, Ck, CkOdwr, Radio, Wybor, Combo, Etykieta };

// The source of a look-up: column, identifier (its view, else its table), shown column, order,
// one condition (column and value, none when empty; kWarianty: the where-text of the identifier's
// variant hook) and the number of buttons of a picker; a source without a shown column is set
// later by the form.
inline constexpr const char *kWarianty = "=WARIANTY";
struct Zrodlo
{
    const char *kolumna;
    int identyfikator;
    bool widok;
    const char *pokaz;
    const char *kolejnosc;
    const char *warunek;
    const char *wartosc;
    int przyciski;
};

struct Pola
{
    std::map<QString, QWidget *> kontrolki;
    std::map<QString, TvynComboBoxId2 *> listy;
    std::map<QString, TvynEditId2 *> wybory;

    QWidget *Kontrolka(const QString &kolumna) const;
    TvynComboBoxId2 *Lista(const QString &kolumna) const;
    TvynEditId2 *Wybor(const QString &kolumna) const;

    // The editor of the column under its component name: a check box shows the caption, a radio
    // group the items (value, text), a picker that many buttons.
    QWidget *Utworz(const QString &kolumna, Rodzaj rodzaj, const QString &nazwa, const QString &etykieta,
                    const std::vector<std::pair<int, QString>> &pozycje = {}, int przyciski = 1);
    // The binding of the column's editor with its default (a check box: "1" ticked; the inverted
    // one starts unticked); a look-up is noted under the column.
    TvynDbControl2 *Wiazanie(const QString &kolumna, Rodzaj rodzaj, const QString &domyslna);
    // Gives the look-ups their sources; the form is the owner of the variant hooks' calls.
    void UstawZrodla(const Zrodlo *zrodla, std::size_t ile, QWidget *owner);
};

}   // namespace cat
