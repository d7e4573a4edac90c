// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmMchSlownikLista: what the plug-in's dictionary lists share (locations, lines, types, object
// groups). Each list describes its form as data (TOpisSlownika): its grid columns, the title it shows
// unless the opener gives one, whether the filter caption hides, and its dependent tabs (made in
// RamkiZalezne, each following the current row through its "ID"). A list takes both constructors from
// TfmMchSlownikOpisany over its description:
//
//     extern const TOpisSlownika kOpisTmsLst;   // the header
//     class TfmTmsLst : public TfmMchSlownikOpisany<kOpisTmsLst> {
//         Q_OBJECT
//     public:
//         using TfmMchSlownikOpisany::TfmMchSlownikOpisany;
//     };
//     const TOpisSlownika kOpisTmsLst = {"fmTmsLst", {{"ID", 60, false, false}, {"NAZWA", 191}}, " · TYPY OBIEKTÓW · "};

#include "uMchListy.h"
#include "uxfmLista.h"

#include <utility>
#include <vector>

struct TOpisSlownika
{
    const char *nazwa;                      // component name of the form
    std::vector<mch::TKolumna> kolumny;     // in order, the key column first
    const char *tytul = nullptr;            // UTF-8; null: the base's title
    bool bezFiltra = false;                 // the filter caption laFilter hidden
    std::vector<mch::TZakladka> zakladki;   // dependent tabs of pcDetails, in order
};

class TfmMchSlownikLista : public TxfmLista
{
    Q_OBJECT
public:
    TfmMchSlownikLista(const TOpisSlownika &opis, int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmMchSlownikLista(const TOpisSlownika &opis, TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmMchSlownikLista() override;

    // The description's title unless the opener gave "_@TITLE", then the base's.
    void AfterCreate() override;
    // The description's tabs; a tab whose list has no creator stays empty.
    void RamkiZalezne() override;

private:
    void zbuduj();

    const TOpisSlownika &m_opis;
};

// The two constructors of a dictionary list described by Opis.
template <const TOpisSlownika &Opis>
class TfmMchSlownikOpisany : public TfmMchSlownikLista
{
public:
    TfmMchSlownikOpisany(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
        : TfmMchSlownikLista(Opis, logIndex, sqlIndex, params, owner)
    {}
    TfmMchSlownikOpisany(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
        : TfmMchSlownikLista(Opis, std::move(params), std::move(objects), owner)
    {}
};
