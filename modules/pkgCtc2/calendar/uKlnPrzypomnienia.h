// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Due reminders: the conditions that select them, and what the reminder windows do with one through
// the operations of the events logic at MI_KLN: cancel one, cancel all, or postpone one by a fixed
// step counted from the database server's time (not from the old reminder time). The steps are
// shared by the reminders tree and the due-reminders list.

#include "uvynSql.h"

#include <QString>
#include <span>

class QDateTime;
class QWidget;

namespace kln {

struct KrokDrzemki
{
    const char *akcja;   // the tree's action code
    const char *tytul;   // the list's menu caption, "za 5 minut"; the tree's is "Przypomnij " + it
    int minuty;
};

// A reminder is due for the user when it is set (OPCJE 4 or 5), shown to everybody or to the user
// (WYSWIETL 0 or the user) and its time is not later than the moment.
TvynConditions WarunkiPrzypomnien(const QString &uzytkownik, const QDateTime &teraz);
// The logged-in user's key.
QString Uzytkownik();

std::span<const KrokDrzemki> KrokiDrzemki();
// The tree's caption of the step.
QString TytulAkcji(const KrokDrzemki &krok);

// The operation's result (above 0 success).
int Odwolaj(int id, QWidget *owner);
int OdwolajWszystkie(int id, QWidget *owner);
int Uspij(int id, int minuty, QWidget *owner);

}   // namespace kln
