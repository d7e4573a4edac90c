// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmMszDoZrobieniaTree: what the maintenance staff has to deal with (MI_MSZ_DO_ZROBIENIA_TREE):
// open failure reports, open orders of the four types and open notifications, each a register of
// the tree. Orders and reports are narrowed to a due-date window of the server's date (rgFiltr);
// notifications are all listed. Every register reload runs the notification procedure first. The
// actions execute an order, make an order from a report or from notifications, mark notifications
// as done and generate notifications.

#include "uxfmTreeListaBazowa.h"

namespace vyn::widgets {
class RadioGroupEdit;
}   // namespace vyn::widgets

class TfmMszDoZrobieniaTree : public TxfmTreeListaBazowa
{
    Q_OBJECT

public:
    // Both define the six registers; params must outlive the frame.
    TfmMszDoZrobieniaTree(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmMszDoZrobieniaTree(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmMszDoZrobieniaTree() override;

    using TxfmTreeListaBazowa::RefreshEwidencja;
    void RefreshEwidencja(TTreeEwidencja *ewidencja, int focusId) override;
    void DodajWarunki(TTreeEwidencja *ewidencja) override;
    void OnGetTreeDbRecord(int ewId, int recId, QString &text, TvynRecord &row) override;
    int OnAction(const QString &action, int ewId, int recId, const QString &selectedIds) override;

    void rgFiltrPropertiesChange();
    // The chosen window: -1 overdue, 0 today, 1 three days, 2 a week, 3 everything.
    int Filtr() const;

    vyn::widgets::RadioGroupEdit *rgFiltr = nullptr;

private:
    void zbuduj();
    void generujPowiadomienia();
};
