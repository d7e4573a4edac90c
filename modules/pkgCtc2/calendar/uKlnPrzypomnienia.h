// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Due reminders: the conditions that select them, and what the reminder windows do with one through
// the operations of the events logic at MI_KLN: cancel one, cancel all, or postpone one by a fixed
// step counted from the database server's time (not from the old reminder time). The reminders
// tree offers the eleven actions of one table; the due-reminders list's postpone menu offers its
// steps (the actions with minutes).

#include "uvynSql.h"

#include <QString>
#include <span>

class QDateTime;
class QWidget;

namespace kln {

enum class Rodzaj { Rekord, Grupa };

struct AkcjaPrzypomnienia
{
    const char *kod;
    const char *tytul;   // the tree's caption
    Rodzaj rodzaj;       // offered on a record node or on a group node
    int obraz;           // -1 none
    int minuty;          // the step of a postponement; 0 for cancelling
    const char *menu;    // the list's menu caption of a step, null for cancelling
};

// A reminder is due for the user when it is set (OPCJE 4 or 5), shown to everybody or to the user
// (WYSWIETL 0 or the user) and its time is not later than the moment.
TvynConditions WarunkiPrzypomnien(const QString &uzytkownik, const QDateTime &teraz);
// The logged-in user's key.
QString Uzytkownik();

std::span<const AkcjaPrzypomnienia> AkcjePrzypomnien();

// The operation's result (above 0 success).
int Odwolaj(int id, QWidget *owner);
int OdwolajWszystkie(int id, QWidget *owner);
int Uspij(int id, int minuty, QWidget *owner);

}   // namespace kln
