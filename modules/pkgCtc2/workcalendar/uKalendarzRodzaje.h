// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kinds of the scheduler frame's calendar (parameter TYP) as one table: the view each reads,
// whether its events carry times (the work-time kind reads through the second query), and the
// query text each loads with the frame's filter state: service orders of the variant, of one
// machine or of it and its related machines; production orders; work-time registrations; the
// work calendar's template days or one employee's calendar.

#include <QString>
#include <optional>

namespace kalendarz {

enum class Rodzaj { Brak, Prc, Srw, Zpr, Ecz, Inny };

struct TRodzaj
{
    const char *typ;
    Rodzaj rodzaj;
    const char *widok;   // the view queried, empty: the design query
    bool czasowe;        // events with times (the second query)
};

// The row of the kind text; an empty text is Brak, an unknown one Inny.
const TRodzaj &RodzajKalendarza(const QString &typ);

// What the frame's controls hold when it loads.
struct TFiltr
{
    QString wariant;             // WARIANT of the service-order kind
    int maszyna = 0;             // the machine picker's id
    bool powiazane = false;      // "Obiekty powiązane"
    QString pracownik;           // FK_PRC: the employee calendar
    QString szablonPracownika;   // the employee's FK_PRC_KPS
    QString tekstSzablonu;       // the template picker's text
    int szablon = 0;             // the template picker's id
};

// The query text the kind loads; nullopt when the kind keeps the query it has.
std::optional<QString> Zapytanie(const TRodzaj &rodzaj, const TFiltr &filtr);

}   // namespace kalendarz
