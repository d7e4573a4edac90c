// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two tree dictionaries of the letter material, built alike from one description each: the
// letter groups (PISMA_GRUPY, MI_PGR), which classify letters and document patterns, and the
// template kinds (PISMA_SZABLONY_RODZAJE, MI_PSR), which classify template items. Their logic
// objects validate nothing; a record names its parent of the same table or none.

#include "uLog.h"

struct TSlownikPism
{
    int numer;                     // the identifier's number
    const char *identyfikator;     // MI_PGR
    const char *generator;         // the key generator's name
    const char *rodzic;            // the parent column
    const char *tytulListy;        // the list's default title
    const char *drzewo;            // the tree frame's identifier
    const char *widokDrzewa;       // the tree frame's view
    const char *tytulEdycji;       // the edit form's caption, editing
    const char *tytulNowego;       // the edit form's caption, a new record
    const char *etykietaRodzica;   // the parent picker's label
    const char *poleRodzica;       // the parent picker's control
    bool opis;                     // the dictionary has OPIS
    bool klonowanie;               // its list offers the clone button
};

extern const TSlownikPism kGrupyPism;
extern const TSlownikPism kRodzajeSzablonow;

class LogSlownikPism : public TLog
{
public:
    explicit LogSlownikPism(const TSlownikPism &slownik);

    QString NewPKValue() override;

private:
    const TSlownikPism &m_slownik;
};

class LogPgr : public LogSlownikPism
{
public:
    LogPgr() : LogSlownikPism(kGrupyPism) {}
};

class LogPsr : public LogSlownikPism
{
public:
    LogPsr() : LogSlownikPism(kRodzajeSzablonow) {}
};
