// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrKwlEdc: the edit form of one exchange rate (MI_KWL): currency (never the base one), rate type,
// day, the rate with "1 <code> =" before it and the base currency's code after it, table number,
// remarks and the box that asks the database to update the sale prices kept in that currency and
// type (offered only where such prices exist). The currency of a saved rate cannot change.

#include "uxfrEdycja.h"

class QLabel;
class TvynComboBoxId2;

namespace vyn::widgets {
class CalcEdit;
class CheckBoxEdit;
class ComboBoxEdit;
class DateEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrKwlEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrKwlEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrKwlEdc() override;

    void PrzypiszKontrolki() override;
    void BeforeShow() override;

    // 1 the rate's caption, 2 the price-update box; any other number is an error.
    void ControlsDep(int sekcja);
    void cbFk_WltChangeId();
    void cbFk_TkrChangeId();

    TvynComboBoxId2 *Waluta() const { return m_waluta; }
    TvynComboBoxId2 *Typ() const { return m_typ; }

    vyn::widgets::ComboBoxEdit *cbFk_Wlt = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Tkr = nullptr;
    vyn::widgets::DateEdit *dtData = nullptr;
    vyn::widgets::CalcEdit *meKurs = nullptr;
    vyn::widgets::TextEdit *edNumer_Tabeli = nullptr;
    vyn::widgets::TextEdit *edUwagi = nullptr;
    vyn::widgets::CheckBoxEdit *ckAktualizacja = nullptr;
    QLabel *lliKurs = nullptr;
    QLabel *lliWltSystemowa = nullptr;

private:
    TvynComboBoxId2 *m_waluta = nullptr;
    TvynComboBoxId2 *m_typ = nullptr;
};
