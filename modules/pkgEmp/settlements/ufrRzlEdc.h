// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrRzlEdc: the edit form of a work-time settlement period (ROZLICZENIA, MI_RZL). A new period starts
// on the day after the last settled one (else on the earliest registered work, else today), a start
// never typed; it ends today, or on its start when that lies ahead. An existing period changes its
// notes only.

#include "uxfrEdycja.h"

#include <QDate>
#include <utility>

namespace vyn::widgets {
class DateEdit;
class MemoEdit;
}   // namespace vyn::widgets

class TfrRzlEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrRzlEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrRzlEdc() override;

    void PrzypiszKontrolki() override;

    // The proposed first and last day of a new period for that day.
    static std::pair<QDate, QDate> ProponowanyOkres(const QDate &dzisiaj);

    vyn::widgets::DateEdit *dtDataOd = nullptr;
    vyn::widgets::DateEdit *dtDataDo = nullptr;
    vyn::widgets::MemoEdit *meOpis = nullptr;
};
