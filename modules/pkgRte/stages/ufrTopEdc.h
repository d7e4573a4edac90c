// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrTopEdc: the edit form of one stage (MI_TOP): its operation and technology in the header, then
// the tabs "Dane" (name, operation number, default machine, workers, description), "Etapy
// poprzedzające" (the predecessor links), "Szczegóły" (how the stage starts, ends and reserves) and
// "Załączniki" (the stage's attachments, filed under MI_TOP and the stage's key).

#include "uxfrEdycja.h"

class QFrame;
class QLabel;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class CheckBoxEdit;
class LayoutGroup;
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrTopEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrTopEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrTopEdc() override;

    void RamkiZalezne() override;
    void PrzypiszKontrolki() override;
    // The values with a stage without machine stored as null, and NOWY "0".
    void WczytajWartosci(TMapa *wartosci) override;
    void AfterCreate() override;
    void BeforeShow() override;
    // 1 choose the operation, 2 the automatic end, 3 the warning for an existing stage.
    void ControlsDep(int sekcja);
    // The machine picker's buttons: 0 chooses, 1 clears.
    void edFk_MszButtonClick(int przycisk);

    vyn::widgets::ButtonEdit *edFk_Tpr = nullptr;
    vyn::widgets::ButtonEdit *edFk_Otc = nullptr;
    vyn::widgets::CheckBoxEdit *ckWymagana = nullptr;
    vyn::widgets::CheckBoxEdit *ckRozpocznij_Automatycznie = nullptr;
    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::CheckBoxEdit *ckRezerwacja_Surowcow = nullptr;
    vyn::widgets::CheckBoxEdit *ckZakoncz_Automatycznie = nullptr;
    vyn::widgets::CheckBoxEdit *ckWymagana_Rezerwacja = nullptr;
    vyn::widgets::CalcEdit *meIlosc_Domyslna = nullptr;
    vyn::widgets::CheckBoxEdit *ckEdycja_Ilosci = nullptr;
    vyn::widgets::CalcEdit *meIlosc_Czynnosci = nullptr;
    vyn::widgets::TextEdit *edNumerOperacji = nullptr;
    vyn::widgets::ButtonEdit *edFk_Msz = nullptr;
    vyn::widgets::MemoEdit *meOpis = nullptr;
    vyn::widgets::CalcEdit *meLiczbaPracownikow = nullptr;
    vyn::widgets::CheckBoxEdit *ckRejestruj_Czas_Pracy = nullptr;
    vyn::widgets::LayoutGroup *lcgDetails = nullptr;
    QLabel *laOstrzezenie = nullptr;
    QFrame *bvSeparator = nullptr;
    TvynEditId2 *Technologia = nullptr;
    TvynEditId2 *Operacja = nullptr;
    TvynEditId2 *Maszyna = nullptr;
};
