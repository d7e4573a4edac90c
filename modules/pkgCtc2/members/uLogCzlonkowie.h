// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Members of projects and tasks, added by choosing several rows in a chooser and linked through a
// link table, one row per member (existing links skipped): the contractors of a project (LogPkn,
// MI_PKN), the users of a project (LogPuz, MI_PUZ) and the users of a task (LogZuz, MI_ZUZ). An add
// without its master (no current project or task) does nothing. A member goes by deleting its link.

#include "uLog.h"

// One kind of member: link identifier (name and number), generator, master and member key, chooser
// (number) with its title, whether the chooser hides its editing commands, the smallest chooser
// result that goes on, and whether the add returns the chooser's result (else the links made).
struct TCzlonkowie
{
    const char *link;
    int numer;
    const char *generator, *master, *czlonek;
    int wybor;
    const char *tytul;
    bool bezEdycji;
    int prog;
    bool wynikWyboru;
};

class LogCzlonkowie : public TLog
{
public:
    explicit LogCzlonkowie(const TCzlonkowie &opis);

    QString NewPKValue() override;
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;

private:
    const TCzlonkowie &m_opis;
};

class LogPkn : public LogCzlonkowie
{
public:
    LogPkn();
    QString ListaBledow(int kod, const QString &szczegoly) override;
};

class LogPuz : public LogCzlonkowie
{
public:
    LogPuz();
};

class LogZuz : public LogCzlonkowie
{
public:
    LogZuz();
};
