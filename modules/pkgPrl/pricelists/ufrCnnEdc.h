// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrCnnEdc: the edit form of one price list (MI_CNN): code, currency (with "Dodaj" for a new one),
// price type, the default flag, and the default settings of new products' prices (margin, update
// mode, rounding step, offset), the inactive flag. A foreign currency makes the list net; currency
// and type are chosen only for a new list; a list that a contractor uses, or a system one, cannot be
// made inactive; the default flag is set here, never cleared.

#include "uxfrEdycja.h"

class QLabel;
class QPushButton;
class TvynComboBoxId2;

namespace vyn::widgets {
class CalcEdit;
class CheckBoxEdit;
class ComboBoxEdit;
class RadioGroupEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrCnnEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrCnnEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrCnnEdc() override;

    void PrzypiszKontrolki() override;
    void BeforeShow() override;

    // 0 the currency, 1 the use of the list.
    void ControlsDep(int sekcja);
    void cbFk_WltChangeId();
    void btJm_DodajClick();

    TvynComboBoxId2 *Waluta() const { return m_waluta; }

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Wlt = nullptr;
    QPushButton *btJm_Dodaj = nullptr;
    vyn::widgets::RadioGroupEdit *rgNetto = nullptr;
    vyn::widgets::CheckBoxEdit *ckDomyslny = nullptr;
    vyn::widgets::CalcEdit *meKorekta = nullptr;
    vyn::widgets::RadioGroupEdit *rgCena_Aktualizowana = nullptr;
    vyn::widgets::ComboBoxEdit *cbZaokraglenie = nullptr;
    vyn::widgets::CalcEdit *meOffset = nullptr;
    vyn::widgets::CheckBoxEdit *ckNieaktywny = nullptr;
    QLabel *laWlt_Kod = nullptr;
    QLabel *laWlt_Kod2 = nullptr;

private:
    TvynComboBoxId2 *m_waluta = nullptr;
};
