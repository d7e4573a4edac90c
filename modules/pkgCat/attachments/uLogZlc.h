// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogZlc: the logic of attachment versions, stored at the logic-object position of MI_ZLC. An
// attachment is a header (LogZng) with versions; a version's file lies in BINARIA under its key,
// a saved view layout keeps its text in PLIK_INI instead. Other modules call its operation slots
// by position:
//     0 DodajZalacznik, 1 ZapiszBinJako, 2 ZapiszBinIOtworz, 3 ZmienPlikZalacznika,
//     4 UsunZalacznik, 5 UtworzNowaWersjaZalacznika; 6 to 29 stay empty.
// Every slot takes its data from the parameter map (keys and defaults in uLogZlc.cpp's table) and
// never writes the result map. Files written back to disk are named by the version's NAZWA_PLIKU
// reduced to its last component, always inside the target folder.

#include "uCatSloty.h"
#include "uLog.h"

class LogZlc : public TLog
{
public:
    enum Operacje {
        opDodajZalacznik = sloty::zlc::kDodajZalacznik,
        opZapiszBinJako = sloty::zlc::kZapiszBinJako,
        opZapiszBinIOtworz = sloty::zlc::kZapiszBinIOtworz,
        opZmienPlikZalacznika = sloty::zlc::kZmienPlikZalacznika,
        opUsunZalacznik = sloty::zlc::kUsunZalacznik,
        opUtworzNowaWersjeZalacznika = sloty::zlc::kUtworzNowaWersjeZalacznika,
    };

    LogZlc();

    // ---- virtual operations, in TLog's order ----
    QString NewPKValue() override;
    // DodajZalacznik, then (unless _NO_EDIT_FORM) the edit form; a form not confirmed removes the
    // whole attachment it created and returns the form's result.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // A layout (ANALIZY_UKLADY "1") only by its owner; then the edit form.
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // Deletes the whole attachment the version belongs to.
    int Usun(const QString &pk, TAppMapa *params) override;

    // ---- operation slots ----
    int DodajZalacznik(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int ZapiszBinJako(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int ZapiszBinIOtworz(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int ZmienPlikZalacznika(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int UsunZalacznik(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int UtworzNowaWersjaZalacznika(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);

    // The FORMAT code of a file name by its extension: "1" BMP and unknown, "2" ICO, "3" WMF/EMF,
    // "4" PNG, "5" JPG/JPEG.
    static QString KodFormatu(const QString &plik);
    // The name a stored NAZWA_PLIKU may be written under: its last path component; the version's key
    // for an empty, "." or ".." name.
    static QString BezpiecznaNazwa(const QString &nazwa, int id);
    // The logged-in user's key.
    static QString Uzytkownik();
    // Whether the logged-in user owns the layout of version id (FK_ZLC_UZT_WLASCICIEL, "0" when empty).
    bool WlascicielUkladu(int id) const;

private:
    // The header of version id (0 when none).
    int naglowek(int id) const;
    // Deletes header naglowek with all its versions through the header logic.
    int usunNaglowek(int naglowek);
    QString nazwaPliku(int id) const;
};
