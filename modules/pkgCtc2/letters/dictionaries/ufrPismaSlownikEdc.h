// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The edit forms of a letter group (TfrPgrEdc: "Nazwa", "Grupa nadrzędna", "Opis") and of a
// template kind (TfrPsrEdc: "Rodzaj nadrzędny" above "Nazwa"). The parent is picked in the
// dictionary's own list (first button) or cleared (second button); a parent below 1 is saved as
// NULL.

#include "uxfrEdycja.h"

class TvynEditId2;
struct TSlownikPism;

namespace vyn::widgets {
class ButtonEdit;
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrPismaSlownikEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrPismaSlownikEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner,
                       const TSlownikPism &slownik);
    ~TfrPismaSlownikEdc() override;

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;

    // 0 picks the parent, 1 clears it.
    void edRodzicPropertiesButtonClick(int przycisk);

    vyn::widgets::TextEdit *edNazwa = nullptr;
    vyn::widgets::ButtonEdit *edRodzic = nullptr;   // edFk_Pgr_Pgr or edFk_Psr_Psr
    vyn::widgets::MemoEdit *meOpis = nullptr;       // the groups only

private:
    const TSlownikPism &m_slownik;
    TvynEditId2 *m_rodzic = nullptr;   // owned by the form's bindings
};

class TfrPgrEdc : public TfrPismaSlownikEdc
{
    Q_OBJECT
public:
    TfrPgrEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
};

class TfrPsrEdc : public TfrPismaSlownikEdc
{
    Q_OBJECT
public:
    TfrPsrEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
};
