// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrRjsEdc: the edit form of a registering device (REJESTRATORY, MI_RJS): code, symbol and
// remarks. A stored device keeps its kind; a new one takes the kind its list passed
// (TYP_URZADZENIA), a time recorder when none.

#include "uxfrEdycja.h"

namespace vyn::widgets {
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrRjsEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrRjsEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrRjsEdc() override;

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::TextEdit *edSymbol = nullptr;
    vyn::widgets::MemoEdit *meUwagi = nullptr;

private:
    QString m_rodzaj;   // the kind a new device is saved with
};
