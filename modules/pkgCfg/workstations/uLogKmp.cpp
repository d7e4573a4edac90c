// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogKmp.h"

#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynTable.h"

// Gives workstation records their right, new keys and an unconditional acceptance, and after a
// confirmed edit refreshes the row that AppData holds for this computer.
LogKmp::LogKmp() : TLog(AppIF->IConst(QStringLiteral("MI_KMP")))
{
    UstawPrawa(QStringLiteral("UPR_ADM_KNF"));
}

QString LogKmp::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_KMP_ID"));
}

QString LogKmp::ListaBledow(int, const QString &)
{
    return QString();
}

int LogKmp::SprawdzPoprawnosc(const QString &, TAppMapa *, QString &, bool, bool)
{
    return 1;
}

int LogKmp::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    const int wynik = TLog::Edytuj(id, params, wartosci, owner);
    // A result of zero or less leaves the container alone.
    if (wynik > 0)
        AktualizujKontenerStanowisko(id);
    return wynik;
}

void LogKmp::AktualizujKontenerStanowisko(int id)
{
    if (!AppData)
        return;
    TAppMapa &kontener = AppData->Stanowisko();
    // Another computer's row stops here, so the container keeps describing the machine the program
    // runs on.
    if (AppLog::vynIntValue(&kontener, QStringLiteral("ID"), 0) != id)
        return;
    if (TvynTable *komputery = Tabela())
        komputery->SelectRecordPk(&kontener, QString::number(id), true);
}
