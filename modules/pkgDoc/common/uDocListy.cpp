// SPDX-License-Identifier: GPL-3.0-or-later
#include "uDocListy.h"

#include "uxfmKolumny.h"
#include "GridTableView.h"
#include "SqlLiteral.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynInterface.h"
#include "uvynPomocLogiki.h"
#include "uvynSystemLog.h"
#include "uvynRefreshData.h"
#include "uxfmListaBazowa.h"

#include <QAction>
#include <QStringList>
#include <QToolButton>

namespace doc {

void Licznik(TxfmListaBazowa &lista, const char *pole)
{
    StopkaListy(*lista.tvMain, pole, {}, {true, false});
}

void Warunek(TxfmListaBazowa &lista, const QString &pole, vynSqlGlobal::vynWhereOperators op, const QString &wartosc,
             bool tekst)
{
    lista.rdMain->Conditions.insert({pole, TvynDbWhereConditions(op, wartosc, QString(), false, tekst)});
}

// True means exactly one condition was added; false means the list stays unrestricted by this
// parameter, so a caller that depends on the restriction has to test the result.
bool WarunekLiczbowy(TxfmListaBazowa &lista, const QString &pole, const QString &wartosc, bool wiele)
{
    const QString jedna = wartosc.trimmed();
    const QStringList liczby = vyn::views::KluczeParametru(wiele ? wartosc : jedna, lista.objectName(), pole);
    if (liczby.isEmpty())
        return false;   // each part that is no key was named in the log
    // A value that yields several keys cannot serve an equality, so it is dropped whole instead of
    // being narrowed to its first key.
    if (!wiele && liczby.size() > 1) {
        if (IF && IF->Log)
            IF->Log->Warning(lista.objectName() + QStringLiteral(": parametr ") + pole + QStringLiteral(" '") + wartosc
                             + QStringLiteral("' nie jest liczbą całkowitą - pominięty"));
        return false;
    }
    // The condition is built from the parsed keys, not from the raw text; for woIn they travel as
    // one text with a line break between keys, so 5 and 7 become "5", newline, "7".
    if (wiele)
        Warunek(lista, pole, vynSqlGlobal::woIn, liczby.join(u'\n'));
    else
        Warunek(lista, pole, vynSqlGlobal::woEqual, liczby.front());
    return true;
}

void UkryjPrzyciski(std::initializer_list<QToolButton *> przyciski, std::initializer_list<QAction *> polecenia)
{
    // Each pointer in both lists is dereferenced as it stands, so callers pass only existing
    // buttons and actions.
    for (QToolButton *b : przyciski)
        b->hide();
    for (QAction *a : polecenia)
        a->setVisible(false);
}

void EdycjaTylkoAdministratora(TxfmListaBazowa &lista)
{
    // Without AppData, or without the ADMINISTRATOR value, the result is 0 and the user counts as
    // no administrator.
    const int administrator =
        AppData ? AppLog::vynIntValue(&AppData->Uzytkownik(), QStringLiteral("ADMINISTRATOR"), 0) : 0;
    // Only the key's presence is tested, so a value the caller has set, even "0", is left alone.
    if (administrator == 0 && !lista.Params->count(QStringLiteral("_@DISABLE_EDITING")))
        lista.SetParam(QStringLiteral("_@DISABLE_EDITING"), QStringLiteral("1"));
}

}   // namespace doc
