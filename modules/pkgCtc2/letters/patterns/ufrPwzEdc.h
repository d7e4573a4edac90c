// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrPwzEdc: one document pattern (MI_PWZ): "Grupa" (picked in the letter groups), "Nazwa",
// "Opis" and the tab "Pozycje" with the pattern's positions, listed through the transaction the
// pattern's logic opened (a new pattern's positions show before it is committed).
// TfrPwpEdc: one position (MI_PWP): "Nazwa" and its content in the rich-text editor with the
// variables panel; every save replaces the content (the first creates it).

#include "uxfrEdycja.h"

class TfmRtfEditor;
class TxfmListaZalezna;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class LayoutItem;
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrPwzEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrPwzEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrPwzEdc() override;

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void RamkiZalezne() override;
    void BeforeShow() override;

    // The positions list of the tab; null until RamkiZalezne made it.
    TxfmListaZalezna *Pozycje() const;
    void edFk_Pwz_PgrPropertiesButtonClick(int przycisk);

    vyn::widgets::ButtonEdit *edFk_Pwz_Pgr = nullptr;
    vyn::widgets::TextEdit *edNazwa = nullptr;
    vyn::widgets::MemoEdit *meOpis = nullptr;
    vyn::widgets::LayoutGroup *lcgTabbed = nullptr;
    vyn::widgets::LayoutItem *lciPozycje = nullptr;

private:
    TvynEditId2 *m_grupa = nullptr;   // owned by the form's bindings
};

class TfrPwpEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrPwpEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrPwpEdc() override;

    int Zatwierdz() override;
    void PrzypiszKontrolki() override;
    void AfterCreate() override;
    void BeforeShow() override;

    vyn::widgets::TextEdit *edNazwa = nullptr;
    TfmRtfEditor *Edytor = nullptr;   // a child of the form
};
