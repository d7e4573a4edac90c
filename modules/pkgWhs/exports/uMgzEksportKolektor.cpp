// SPDX-License-Identifier: GPL-3.0-or-later
// The warehouses queued into the data collector's database (the script of AppKolektor).
#include "uLogMgz.h"

#include "uAppInterface.h"
#include "uAppKolektor.h"
#include "uvynTable.h"

// Reads the warehouse rows ordered by ID, has AppKolektor turn them into one script and runs that
// script through TAppKolektor. EksportMagazynyKolektor drives the whole path and uses
// SkryptKolektora for the middle step alone.
QString LogMgz::SkryptKolektora(const std::vector<TAppMapa> &magazyny)
{
    return AppKolektor::SkryptMagazynow(magazyny);
}

int LogMgz::EksportMagazynyKolektor(TAppMapa *, QWidget *, int, TAppMapa *)
{
    std::vector<TAppMapa> magazyny;
    // Without a table the list stays empty, and the script is still built and run.
    if (Tabela())
        Tabela()->SelectRecordSet(&magazyny, QString(), QStringLiteral("ID"), true);
    TAppKolektor plik;
    const int wynik = plik.Wykonaj(QStringLiteral("SQLITE_INSERT"), SkryptKolektora(magazyny));
    if (AppIF)
        AppIF->Kom(wynik == 0
                       ? QStringLiteral("Wyeksportowano magazyny do kolektora.")
                       : QStringLiteral("Operacja eksportu magazynów do kolektora zakończyła się niepowodzeniem."),
                   vynKmn::kmnInformacja, 0);
    // Zero means success, as in the message above; the caller gets the code unchanged.
    return wynik;
}
