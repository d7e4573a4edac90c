// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The edit forms of a stocktaking: TfrInwEdc, the header (MI_INW: in new mode the start form of a
// count with its code, warehouse group and initial counted quantities; in edit mode only the code
// and the note), TfrIwpEdc, the counted quantity of one entry beside the stock in the system
// (MI_IWP), and TfrIprEdc, the counted quantity of one batch position (MI_IPR).

#include "uxfrEdycja.h"

class TvynComboBoxId2;
class TvynEditId2;
class QLabel;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class ComboBoxEdit;
class DateEdit;
class LabelEdit;
class MemoEdit;
class RadioGroupEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrInwEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrInwEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);

    void PrzypiszKontrolki() override;

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::DateEdit *dtData = nullptr;
    vyn::widgets::ButtonEdit *edFk_Mgz = nullptr;
    vyn::widgets::MemoEdit *meNotatka = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Gpruz = nullptr;
    vyn::widgets::RadioGroupEdit *rgIlosc_Poczatkowa = nullptr;
    TvynComboBoxId2 *grupa = nullptr;
    TvynEditId2 *magazyn = nullptr;
};

class TfrIwpEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrIwpEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);

    void PrzypiszKontrolki() override;
    void BeforeShow() override;

    vyn::widgets::ButtonEdit *edFk_Prd = nullptr;
    vyn::widgets::TextEdit *edNazwa = nullptr;
    vyn::widgets::CalcEdit *meIlosc_Baza = nullptr;
    vyn::widgets::CalcEdit *meIlosc_Rzeczywista = nullptr;
    QLabel *laJmBaza = nullptr;
    QLabel *laJmRzeczywista = nullptr;
    TvynEditId2 *produkt = nullptr;
};

class TfrIprEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrIprEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);

    void PrzypiszKontrolki() override;
    void AfterCreate() override;

    vyn::widgets::LabelEdit *laFk_Iwp = nullptr;
    vyn::widgets::ButtonEdit *edFk_Prt = nullptr;
    vyn::widgets::CalcEdit *meIlosc_Rzeczywista = nullptr;
    QLabel *laJm = nullptr;
    TvynEditId2 *partia = nullptr;
};
