// SPDX-License-Identifier: GPL-3.0-or-later
#include "uPismaSlowniki.h"

#include "Identifiers.h"
#include "uAppLog.h"

// Describes the two letter dictionaries as data, so that one logic class serves both. LogPgr and
// LogPsr pass their description to LogSlownikPism, which gives the number to TLog and takes the
// generator's name from it for a new key. The values follow the order of the TSlownikPism fields,
// and two swapped texts would still compile. The logic object keeps a reference, so a description
// has to outlive it.
const TSlownikPism kGrupyPism = {IDX("MI_PGR"),
                                 "MI_PGR",
                                 "P_PGR_ID",
                                 "FK_PGR_PGR",
                                 " · GRUPY DOKUMENTÓW · ",
                                 "MI_PGR_TREE",
                                 "V_PGR_TREE",
                                 " · EDYCJA GRUPY DOKUMENTÓW · ",
                                 " · NOWA GRUPA DOKUMENTÓW · ",
                                 "Grupa nadrzędna",
                                 "edFk_Pgr_Pgr",
                                 true,
                                 true};

// The two closing values say that this dictionary has no OPIS and that its list offers no clone
// button.
const TSlownikPism kRodzajeSzablonow = {IDX("MI_PSR"),
                                        "MI_PSR",
                                        "P_PSR_ID",
                                        "FK_PSR_PSR",
                                        " · RODZAJE · ",
                                        "MI_PSR_TREE",
                                        "V_PSR_TREE",
                                        " · EDYCJA RODZAJU SZABLONU · ",
                                        " · NOWY RODZAJ SZABLONU · ",
                                        "Rodzaj nadrzędny",
                                        "edFk_Psr_Psr",
                                        false,
                                        false};

// No right of their own: every logged-in user keeps the letter dictionaries.
LogSlownikPism::LogSlownikPism(const TSlownikPism &slownik) : TLog(slownik.numer), m_slownik(slownik)
{
    UstawPrawa(TLog::BezPrawa);
}

QString LogSlownikPism::NewPKValue()
{
    return AppLog::GenId(QString::fromLatin1(m_slownik.generator));
}
