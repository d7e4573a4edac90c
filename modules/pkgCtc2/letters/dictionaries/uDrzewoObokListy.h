// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tree of a letter dictionary beside a list: the list creates it in its left panel, reads the
// focused node when it needs it (Wezel, 0 without one), filters itself on exactly that node in its
// fixed conditions, presets it in a new record, and may focus a node when it opens. The tree asks
// the list to refresh on a double click. The list deletes the tree with this object.

#include <QPointer>
#include <QString>
#include <map>

class QWidget;
class TxfmListaBazowa;
class TxfmTreeListBazowa;

class TDrzewoObokListy
{
public:
    TDrzewoObokListy() = default;
    TDrzewoObokListy(const TDrzewoObokListy &) = delete;
    TDrzewoObokListy &operator=(const TDrzewoObokListy &) = delete;
    ~TDrzewoObokListy();

    // The tree of identifier number n in a panel of the given width at the list's left.
    void Utworz(TxfmListaBazowa &lista, int n, int szerokosc);
    TxfmTreeListBazowa *Drzewo() const { return m_drzewo; }
    QWidget *Panel() const { return m_panel; }
    int Wezel() const;
    // The fixed conditions on the column replaced by column = the focused node (none without one).
    void Filtruj(TxfmListaBazowa &lista, const QString &kolumna) const;
    // The focused node written into the column of a new record's values (overwriting).
    void Ustaw(std::map<QString, QString> *wartosci, const QString &kolumna) const;
    // Focuses the node of the key (none for a key below 1).
    void Pokaz(int id);

private:
    QPointer<TxfmTreeListBazowa> m_drzewo;
    QPointer<QWidget> m_panel;
};
