// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmListaObokDrzewa: a letter list beside the tree of its dictionary (template items beside the
// kinds, patterns and letters beside the groups): the title unless the caller gave one, exactly the
// focused node's records (all with none focused), a parameter that may focus a node when the list
// opens, and a new record preset with the focused node.

#include "uxfmLista.h"

#include <memory>

class TDrzewoObokListy;

// What differs between the lists beside a tree.
struct TOpisListyObokDrzewa
{
    const char *tytul;             // UTF-8, used when the caller gave no "_@TITLE"
    int drzewo;                    // the tree frame's identifier number
    const char *kolumna;           // the record's column of the node
    const char *wezel = nullptr;   // the parameter that focuses a node when the list opens (none: null)
};

class TfmListaObokDrzewa : public TxfmLista
{
    Q_OBJECT
public:
    TfmListaObokDrzewa(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner, const TOpisListyObokDrzewa &opis);
    TfmListaObokDrzewa(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner,
                       const TOpisListyObokDrzewa &opis);
    ~TfmListaObokDrzewa() override;

    void AfterCreate() override;
    void Refresh(int id) override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;

    TDrzewoObokListy &Drzewo() const { return *m_drzewo; }

private:
    const TOpisListyObokDrzewa &m_opis;
    std::unique_ptr<TDrzewoObokListy> m_drzewo;
};
