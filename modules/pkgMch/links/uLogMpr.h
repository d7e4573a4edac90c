// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogMpr: the employees responsible for an object (MASZYNY_PRACOWNICY, MI_MPR). One add assigns
// several employees to several objects: pairs that exist are skipped, the first new pair is filled
// in the form (TfrMprEdc) and every further new pair gets a copy of that row.

#include "uLog.h"

#include <QList>

class LogMpr : public TLog
{
public:
    LogMpr();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool pomin) override;
    // The objects and employees fixed in the values map (FK_MPR_MSZ, FK_MPR_PRC) or chosen in their
    // list windows. The key of the first new row; 0 when nothing was chosen or every pair exists;
    // the form's result when it was cancelled (no row written then).
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;

private:
    // The key fixed in the values map, else the keys chosen in the list window of the identifier.
    QList<int> klucze(const TAppMapa *wartosci, const QString &kolumna, int identyfikator, TAppMapa wybor,
                      QWidget *owner) const;
    int dodajPierwsza(int obiekt, int pracownik, qsizetype obiektow, qsizetype pracownikow, QWidget *owner);
    void dodajKopie(int wzor, int obiekt, int pracownik);
};
