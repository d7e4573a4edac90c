// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogMain.h"

#include "MessageBox.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"

namespace {

// Turns identifier names into numbers through the application interface, with 0 when it is not
// there, and routes the add command to the edit form registered under such a number. The right is
// checked first, then the name in the values.
int numer(const QString &nazwa)
{
    return AppIF && AppIF->IConst ? AppIF->IConst(nazwa) : 0;
}

void bladLogu(const QString &tekst)
{
    if (IF)
        IF->Log->Error(tekst);
}

}   // namespace

LogMain::LogMain() : TLog(numer(QStringLiteral("MI_MAIN")))
{
    // The boards and lists of production: their commands are planning's.
    UstawPrawa(QStringLiteral("UPR_PRD_ZPR_PLN"));
}

QString LogMain::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_ADR_ID"));
}

int LogMain::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // A result below 1 goes back unchanged, before any message or form appears.
    if (const int prawo = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); prawo < 1)
        return prawo;
    const QString nazwa = AppLog::vynValue(wartosci, QStringLiteral("MISQL"));
    if (nazwa.isEmpty()) {
        vyn::rtl::showMessage(QStringLiteral("Brak parametru MISQL w LogMain!"));
        return 0;
    }
    const int n = numer(nazwa);
    if (nazwa != u"MI_AGR")
        return 0;
    // The opener is looked up by number, so its presence is tested before Val is called.
    if (!AppIF || !AppIF->Edits.Exs(n)) {
        bladLogu(QStringLiteral("[LogMain] Brak formularza edycji dla indeksu %1.").arg(n));
        return -1;
    }
    // Exceptions from the form stop here: they are logged and answered with -1.
    try {
        return AppIF->Edits.Val(n)(n, false, QStringLiteral("0"), params, wartosci, owner);
    } catch (...) {
        bladLogu(QStringLiteral("[LogMain] Wyjątek w formularzu edycji indeksu %1.").arg(n));
    }
    return -1;
}
