// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrPsmEdc: one letter (MI_PSM). At the left "Informacje o dokumencie" ("Grupa", "Nazwa",
// "Kontrahent", "Opis", "Utwórz dokument ze wzoru") and "Zmienne" (the letter's variables); at
// the right the content on "Edycja" and, on "Podgląd", read-only with the variables' values put
// in. Every marker of the text gets a variable row of the letter; a variable deleted in the tab
// leaves the text with its markers. Saving asks first when a variable of the text has no value;
// the content goes into the revision the logic made (ID_ZLC), or becomes the letter's first.

#include "uxfrEdycja.h"

class QPushButton;
class QTabWidget;
class TfmPzmLst;
class TfmRtfEditor;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class LayoutGroup;
class LayoutItem;
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrPsmEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrPsmEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrPsmEdc() override;

    int Zatwierdz() override;
    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void RamkiZalezne() override;
    void AfterCreate() override;
    void BeforeShow() override;

    // Every name of the text without a row of the letter gets one with an empty value.
    void UstawZmienneWBazie();
    // The distinct names of the text whose rows have an empty value.
    int IleZmiennychPustych() const;
    void UsunZmiennaEdytor(const TMapa &usunieta);
    void btZmienneClick();
    void pcEdytorPageChanging(int strona);
    void edFk_Psm_PgrPropertiesButtonClick(int przycisk);
    void edFk_Psm_KntPropertiesButtonClick(int przycisk);
    TfmPzmLst *Zmienne() const;

    vyn::widgets::ButtonEdit *edFk_Psm_Pgr = nullptr;
    vyn::widgets::TextEdit *edNazwa = nullptr;
    vyn::widgets::ButtonEdit *edFk_Psm_Knt = nullptr;
    vyn::widgets::MemoEdit *meOpis = nullptr;
    QPushButton *btDokZeWzoru = nullptr;
    vyn::widgets::LayoutGroup *lcgTabbed = nullptr;
    vyn::widgets::LayoutItem *lciZmienne = nullptr;
    QTabWidget *pcEdytor = nullptr;
    TfmRtfEditor *Edytor = nullptr;   // children of the form
    TfmRtfEditor *Podglad = nullptr;
    int IdZlc = 0;   // the attachment row the content is saved into; 0: a first one is made

private:
    int pismo() const { return PkValue.toInt(); }

    TvynEditId2 *m_grupa = nullptr;   // owned by the form's bindings
    TvynEditId2 *m_kontrahent = nullptr;
};
