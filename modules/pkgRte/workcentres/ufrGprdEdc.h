// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrGprdEdc: the edit form of a work centre (MI_GPRD): code, type, the default mark, default
// employee (active employees of the undefined group and of the chosen type's group), warehouse and
// description.

#include "uxfrEdycja.h"

class TvynComboBoxId2;

namespace vyn::widgets {
class CheckBoxEdit;
class ComboBoxEdit;
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrGprdEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrGprdEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrGprdEdc() override;

    void PrzypiszKontrolki() override;
    void AfterCreate() override;
    void BeforeShow() override;
    // 1: the employees offered follow the chosen type's group (nothing until the form is created).
    void ControlsDep(int sekcja);

    TvynComboBoxId2 *Typ() const { return m_typ; }
    TvynComboBoxId2 *Pracownik() const { return m_pracownik; }
    TvynComboBoxId2 *Magazyn() const { return m_magazyn; }

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Tgn = nullptr;
    vyn::widgets::CheckBoxEdit *ckDomyslne = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Prc_Domyslny = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Mgz = nullptr;
    vyn::widgets::MemoEdit *meOpis = nullptr;

private:
    TvynComboBoxId2 *m_typ = nullptr;
    TvynComboBoxId2 *m_pracownik = nullptr;
    TvynComboBoxId2 *m_magazyn = nullptr;
};
