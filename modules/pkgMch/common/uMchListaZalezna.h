// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmMchListaZalezna: what the plug-in's dependent lists share. Each list describes its form as data
// (TOpisListy): its grid columns after the hidden key column, the buttons its form hides, the column
// that carries the "# ##0 pozycji" count, and a flag column whose value must be 1 in every row. A list
// takes both constructors from TfmMchListaOpisana over its description:
//
//     extern const TOpisListy kOpisM2PLst;   // the header
//     class TfmM2PLst : public TfmMchListaOpisana<kOpisM2PLst> {
//         Q_OBJECT
//     public:
//         using TfmMchListaOpisana::TfmMchListaOpisana;
//     };
//     constexpr TKolumnaListy kKolumny[] = {{"PRD_KOD", 150}, {"STAN", 100, true, "cxerIlosc"}};   // the unit
//     const TOpisListy kOpisM2PLst = {"fmM2PLst", kKolumny, pbEdytuj | pbKlonuj, false, nullptr, "PRD_CZESC"};
//
// Captions come from the view's record (the base list's preparation).

#include "uxfmListaZalezna.h"

#include <memory>
#include <span>
#include <utility>

// One grid column: the field, its width, whether it shows at first, and the display editor of the
// data module's edit repository (none: plain cells). A column hidden at first stays offered in the
// column customisation.
struct TKolumnaListy
{
    const char *pole;
    int szerokosc = 100;
    bool widoczna = true;
    const char *edytor = nullptr;
};

// The record buttons a form hides (and with them their menu items and shortcuts).
enum TPrzyciskListy : unsigned { pbDodaj = 1, pbEdytuj = 2, pbKlonuj = 4, pbUsun = 8 };

class TxfmListaBazowa;
// Hides the record buttons of the flags with their menu items.
void UkryjPrzyciskiListy(TxfmListaBazowa &lista, unsigned przyciski);

struct TOpisListy
{
    const char *nazwa;                        // component name of the form
    std::span<const TKolumnaListy> kolumny;   // after the key column ID
    unsigned ukryte = 0;                      // TPrzyciskListy flags
    bool bezFiltra = false;                   // the filter caption shows no text
    const char *stopka = nullptr;             // column of the row count; null: no footer
    const char *flaga = nullptr;              // integer column restricted to 1 in every refresh; null: none
};

// The columns of the lists of objects linked to an object (substitutes, related objects).
extern const std::span<const TKolumnaListy> kKolumnyPowiazanychObiektow;

class TfmMchListaZalezna : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmMchListaZalezna(const TOpisListy &opis, int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmMchListaZalezna(const TOpisListy &opis, TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmMchListaZalezna() override;

    void AfterCreate() override;
    void Refresh(int id) override;

    // The master's key as an integer; 0 when there is none or it is not a number.
    int KluczMastera() const;

protected:
    // Adds through the logic object with the master's key preset under the field (a value already
    // there stays), then refreshes; 0 and nothing done without a master key.
    int DodajDoMastera(const QString &pole, TAppMapa *values, TAppMapa *params);

private:
    void zbuduj(const TOpisListy &opis);

    const char *m_flaga = nullptr;
    // The list's view with the flag column described as an integer, so that its condition is
    // written as a number although the view's record does not describe the column.
    std::unique_ptr<TvynView> m_widokFlagi;
};

// The two constructors of a list described by Opis.
template <const TOpisListy &Opis>
class TfmMchListaOpisana : public TfmMchListaZalezna
{
public:
    TfmMchListaOpisana(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
        : TfmMchListaZalezna(Opis, logIndex, sqlIndex, params, owner)
    {}
    TfmMchListaOpisana(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
        : TfmMchListaZalezna(Opis, std::move(params), std::move(objects), owner)
    {}
};
