// SPDX-License-Identifier: GPL-3.0-or-later
// The warehouses queued into the data collector's database: one statement emptying the collector's
// warehouse table, then one insert per warehouse, each as a text row of the collector's queue DANE.
#include "uLogMgz.h"

#include "IniFile.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynTable.h"

namespace {

// A value inside the queued statement's literal, which itself stands inside the queueing
// statement's literal: every quote doubled twice.
QString wLiterale(QString tekst)
{
    return tekst.replace(u'\'', QStringLiteral("''''"));
}

QString kolejkuj(const QString &zapytanie)
{
    return QStringLiteral("INSERT INTO DANE ( ZAPYTANIE, FK_DEW ) VALUES( '") + zapytanie + QStringLiteral("', 0 );");
}

}   // namespace

QString LogMgz::SkryptKolektora(const std::vector<TAppMapa> &magazyny)
{
    QString skrypt = QStringLiteral("BEGIN;") + kolejkuj(QStringLiteral("DELETE FROM MAGAZYNY"));
    for (const TAppMapa &m : magazyny)
        skrypt += kolejkuj(QStringLiteral("INSERT INTO MAGAZYNY( ID, KOD, SYGNATURA )VALUES( ")
                           + AppLog::vynValue(&m, QStringLiteral("ID")) + QStringLiteral(", ''")
                           + wLiterale(AppLog::vynValue(&m, QStringLiteral("KOD"))) + QStringLiteral("'', ''")
                           + wLiterale(AppLog::vynValue(&m, QStringLiteral("SYGNATURA"))) + QStringLiteral("'' );"));
    return skrypt + QStringLiteral("COMMIT");
}

int LogMgz::EksportMagazynyKolektor(TAppMapa *, QWidget *, int, TAppMapa *)
{
    std::vector<TAppMapa> magazyny;
    if (Tabela())
        Tabela()->SelectRecordSet(&magazyny, QString(), QStringLiteral("ID"), true);
    const QString baza = AppDM && AppDM->BazyIni
        ? AppDM->BazyIni->ReadString(AppDM->GetDBAliasName(), QStringLiteral("kolektor_db"), QString())
        : QString();
    TvynParametry parametry(QStringLiteral("SQLITE:ZAPYTANIE"), SkryptKolektora(magazyny));
    parametry.Ins(QStringLiteral("SQLITE:DB_NAME"), baza);
    const int wynik = IF ? IF->Exe(QStringLiteral("SQLITE_INSERT"), &parametry).toInt() : -1;
    if (AppIF)
        AppIF->Kom(wynik == 0
                       ? QStringLiteral("Wyeksportowano magazyny do kolektora.")
                       : QStringLiteral("Operacja eksportu magazynów do kolektora zakończyła się niepowodzeniem."),
                   vynKmn::kmnInformacja, 0);
    return wynik;
}
