// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrMprEdc: the edit form of an employee's assignment to an object: the pair (fixed by the caller,
// read-only), the kinds of work he answers for, remarks and the e-mail notice of failures. When one
// add covers several employees or objects (PRC_COUNT, MSZ_COUNT of the params map) their fields
// say so. The employee's picker refuses an inactive employee.

#include "uxfrEdycja.h"

class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CheckBoxEdit;
class MemoEdit;
}   // namespace vyn::widgets

class TfrMprEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrMprEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);

    void PrzypiszKontrolki() override;
    void BeforeShow() override;

    // The picker of the employee field (its button is hidden in this layout).
    void beEdPracownikPropertiesButtonClick(int przycisk);

    vyn::widgets::ButtonEdit *beEdPracownik = nullptr;
    vyn::widgets::ButtonEdit *beEdObiekt = nullptr;
    vyn::widgets::CheckBoxEdit *ckNaprawy = nullptr;
    vyn::widgets::CheckBoxEdit *ckPrzeglady = nullptr;
    vyn::widgets::CheckBoxEdit *ckRemonty = nullptr;
    vyn::widgets::CheckBoxEdit *ckKonserwacje = nullptr;
    vyn::widgets::MemoEdit *meUwagi = nullptr;
    vyn::widgets::CheckBoxEdit *ckPowiadomienie = nullptr;

private:
    TvynEditId2 *m_pracownik = nullptr;
    TvynEditId2 *m_obiekt = nullptr;
};
