// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The edit forms of packaging: a scheme (code and description), an item of a scheme (its scheme
// and packaging product fixed, the number of packages, whether a deposit is charged and whether
// they are taken back), a link of a product to a scheme (both shown by code, the default flag) and
// a parcel of a product (its code).

#include "uxfrEdycja.h"

class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class CheckBoxEdit;
class LabelEdit;
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrOscEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrOscEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    void PrzypiszKontrolki() override;

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::MemoEdit *meUwagi = nullptr;
};

class TfrOspEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrOspEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    void PrzypiszKontrolki() override;

    vyn::widgets::LabelEdit *laFk_Osc = nullptr;
    vyn::widgets::LabelEdit *laFk_Prd = nullptr;
    vyn::widgets::CalcEdit *meIlosc = nullptr;
    vyn::widgets::CheckBoxEdit *ckKaucja = nullptr;
    vyn::widgets::CheckBoxEdit *ckZwrot = nullptr;
};

class TfrOscPrdEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrOscPrdEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    void PrzypiszKontrolki() override;

    vyn::widgets::ButtonEdit *edFk_Prd = nullptr;
    vyn::widgets::ButtonEdit *edFk_Osc = nullptr;
    vyn::widgets::CheckBoxEdit *ckDomyslny = nullptr;
    TvynEditId2 *Produkt() const { return m_produkt; }
    TvynEditId2 *Schemat() const { return m_schemat; }

private:
    TvynEditId2 *m_produkt = nullptr;
    TvynEditId2 *m_schemat = nullptr;
};

class TfrPpcEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrPpcEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    void PrzypiszKontrolki() override;

    vyn::widgets::LabelEdit *laFk_Prd = nullptr;
    vyn::widgets::TextEdit *edKod = nullptr;
};
