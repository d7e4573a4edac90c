// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogKnf: the logic of the company configuration, the one row 1 of KONFIGURACJA (MI_KNF). Its saves
// pass the rules of KnfReguly (pools, precisions, the recipe variables and the formulas using them);
// Edytuj opens the configuration editor and says that changes apply after a restart. Slot 3
// AktualizujStawki rewrites the rates and norms recorded on finished production stages of a period.
// Its constructor registers the named functions (an earlier registration of a name stays):
//     Knf_Wczytaj_Dane_Firmy   the firm's own contractor row into the company map of AppData
//     Knf_Id_Zmiennej          the number (V_ZMIENNE.ID) of the recipe variable named by ZMIENNA, 0 when none

#include "uLog.h"

#include <QStringList>
#include <QVariant>

class TvynParametry;

class LogKnf : public TLog
{
public:
    LogKnf();
    ~LogKnf() override;

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // 1, or the code of the first failing rule after its message; `pole` then names the failing
    // variable's column (ZM1 … ZM10), so that the form focuses it.
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool pomin) override;
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;

    int AktualizujStawki(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);

    QVariant Knf_Wczytaj_Dane_Firmy(TvynParametry *parametry);
    QVariant Knf_Id_Zmiennej(TvynParametry *parametry);

    // The formulas of recipe components in use, joined with blanks.
    static QString WzoryWUzyciu();
    // The history text of an update with those parameters and that many stages rewritten.
    static QString TekstHistoriiStawek(const TAppMapa &parametry, const QString &liczba);

private:
    QStringList m_funkcje;   // the named functions this object registered
};
