// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogSew (MI_SEW): the fiscal sale. Prints an approved gross-priced sales document as a fiscal
// receipt through vynthermal.so on the workstation's printer and marks it fiscalised, removes the
// mark, tests the printer's connection. Built on MI_DEW: its table is the document register, its
// history the document history. The operations by position are in uSalSloty.h (sloty::sew).

#include "uLog.h"

#include <memory>

namespace vyn::fiscal {
class FiscalPrinter;
}

class LogSew : public TLog
{
public:
    LogSew();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Usun(const QString &pk, TAppMapa *params) override;

    // The value rounded half away from zero on its decimal digits (15 significant), as every amount
    // is (12.3449 -> 12.34, 12.345 -> 12.35, -2.5 -> -3 at no places).
    static double MyRound(double wartosc, int miejsca);
    // The driver's number texts, "." whatever the locale.
    static QString Kwota(double wartosc);
    static QString Liczba(double wartosc);

    int DodajPozycje(TAppMapa *) { return 1; }
    int KasaJestBlad() { return -1; }
    int KasaJestTransakcja() { return -1; }
    int UstawParametryDrukarki() { return 1; }

    int DrukujParagon(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int TestujPolaczenie(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int RejestrSprzedazy(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int RaportSprzedazy(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int DokumentPowiazany(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int SzybkiParagon(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int UsunFiskalizacje(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int ZamknijSprzedazDetaliczna(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);

private:
    // The workstation's printer connected; null after the message of its failure (its code in `blad`).
    std::unique_ptr<vyn::fiscal::FiscalPrinter> polaczonaDrukarka(int &blad);
    // P_DEW_FISKALIZACJA's answer: 1 written, 0 no such document, -712 a print begun already, -713 a
    // print another workstation runs; -1 failed.
    int znacznikFiskalizacji(int id, int wartosc);
    // The mark written with its history row; as znacznikFiskalizacji answers.
    int ustawFiskalizacje(int id, int wartosc, int status, const QString &kod, const QString &opis = QString());
    // The user's word on an unconfirmed print, from the printer's last receipt, written with its
    // history row: 1 printed (now fiscalised), 0 not printed (the receipt may print), else a failure.
    int rozstrzygnijWydruk(int id, const QString &kod);
    // 0 when no other workstation runs the document's print; else the message naming the one that
    // does has been shown (its code), or -1 when the database could not say.
    int wydrukNaInnymStanowisku(int id);
};
