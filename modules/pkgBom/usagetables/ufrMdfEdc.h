// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrMdfEdc: the edit form of a usage table: its name, its variable ("DOWOLNA" for a global table)
// and description, and its symbols on the page "Symbole", in the table's transaction.

#include "uxfrEdycja.h"

class TvynComboBoxId2;

namespace vyn::widgets {
class ComboBoxEdit;
class LayoutGroup;
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrMdfEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrMdfEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);

    void RamkiZalezne() override;
    void PrzypiszKontrolki() override;
    // The chosen variable's name, or the empty text for "DOWOLNA".
    void WczytajWartosci(TMapa *wartosci) override;
    void AfterCreate() override;

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::ComboBoxEdit *cbZmienne = nullptr;
    vyn::widgets::MemoEdit *meOpis = nullptr;
    vyn::widgets::TextEdit *edZmienna = nullptr;
    vyn::widgets::LayoutGroup *lcgTabbed = nullptr;

private:
    TvynComboBoxId2 *m_zmienna = nullptr;
};
