// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrLczEdc: the edit form of a meter: its name, object, unit, description, kind and cost per unit,
// with "PLN / <unit>" beside the cost. On an existing meter the object is locked; the unit stays
// open only on an ordinary meter without readings, the kind on any ordinary meter.

#include "uxfrEdycja.h"

class QLabel;
class TvynComboBoxId2;
class TvynEditId2;

class TfrLczEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrLczEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void BeforeShow() override;

    void edFk_Szg_MszPropertiesButtonClick();
    void cbFk_Lcz_JmPropertiesChange();

private:
    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::ButtonEdit *edFk_Lcz_Msz = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Lcz_Jm = nullptr;
    vyn::widgets::MemoEdit *meOpis = nullptr;
    vyn::widgets::RadioGroupEdit *rgRodzaj = nullptr;
    vyn::widgets::CalcEdit *edKoszt = nullptr;
    QLabel *lclKosztJm = nullptr;
    TvynEditId2 *m_obiekt = nullptr;
    TvynComboBoxId2 *m_jednostka = nullptr;
};
