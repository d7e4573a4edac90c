// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmKlnTree (MI_KLN_TREE): the logged-in user's due reminders as a tree of two groups,
// "NADCHODZĄCE" (the reminder has come, the event is still ahead) and "ZALEGŁE" (the event has
// started; a start equal to the moment counts here), "now" being the calendar's clock. A record
// line tells the event's times, its subject and the time left or the delay. Its actions cancel one
// reminder, cancel all after a question, or postpone one by a step counted from the server's time,
// all through the events logic at MI_KLN; every reload runs "REFRESH_PRZYPOMNIENIA" so that the main
// window's reminder counter follows. Both constructors declare the two groups.

#include "uxfmTreeListaBazowa.h"

class QDateTime;

class TfmKlnTree : public TxfmTreeListaBazowa
{
    Q_OBJECT

public:
    static constexpr int kNadchodzace = 1;
    static constexpr int kZalegle = 2;

    TfmKlnTree(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmKlnTree(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmKlnTree() override;

    void AfterCreate() override;
    void DodajWarunki(TTreeEwidencja *ewidencja) override;
    void RefreshAll() override;
    void OnGetTreeDbRecord(int ewId, int recId, QString &text, TvynRecord &row) override;
    int OnAction(const QString &action, int ewId, int recId, const QString &selectedIds) override;

    // The distance between the start and the calendar's clock, in its largest whole unit.
    static QString OpisCzasu(const QDateTime &poczatek);

private:
    void zbuduj();
};
