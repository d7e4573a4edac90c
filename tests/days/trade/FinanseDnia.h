// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The money side of the trade day as its user makes it, each through the menu and the list's own
// buttons: a contractor, a receivable, a register of the firm with its first report, an operation
// of the operations list. Every helper fails the test when a window it expects does not come or
// stays open, and answers the rows' keys as the database holds them.

#include "Dzien.h"
#include "KartotekiDnia.h"

#include "FileDialog.h"

#include <QDate>
#include <QString>

class TxfmListaBazowa;

namespace finanse {

// The walk's desk: the main window with no list open while it lives, whatever the walks before it
// left open, and none left open for the walks after it (the window opens only so many tabs).
struct Stol
{
    Stol();
    ~Stol();
    Stol(const Stol &) = delete;
    Stol &operator=(const Stol &) = delete;
};

// A contractor from CRM › Kontrahenci, and the step that chooses a row in a list window.
using kartoteki::kontrahent;
using kartoteki::wybierz;

// A bank saved from Finanse › Banki "Dodaj": its key.
QString bank(const QString &kod, const QString &nazwa);

// A register of the firm from Finanse › Rejestry K/B "Dodaj" (the form's fields as given, the bank
// chosen through its button when given), its first report opened on the offer and saved as the form
// proposes it: the keys of both.
struct Rejestr
{
    QString id, raport;
};
Rejestr rejestr(const dzien::Pola &pola, const QString &bank = QString());

// A receivable (or payable) of the contractor from Finanse › Rozrachunki "Dodaj": its key.
QString rozrachunek(const QString &kontrahent, const dzien::Pola &pola);

// The operations list of Finanse › Finanse on the register and its report.
TxfmListaBazowa *operacje(const QString &rejestr, const QString &raport);

// A user without the cash right: FINANSE › Rejestry K/B is not offered to him.
void bezKasy();

// A user without the sales and contractor rights: Sprzedaż › Dokumenty is not offered to him, and
// CRM › Kontrahenci "Dodaj" is refused with the rights message, no form opened, no contractor
// written.
void bezSprzedazy(const QString &nazwa);

// The file dialog answering the path while it lives (a statement to import), as before afterwards.
struct DialogPliku
{
    explicit DialogPliku(QString plik);
    ~DialogPliku();
    DialogPliku(const DialogPliku &) = delete;
    DialogPliku &operator=(const DialogPliku &) = delete;
    QString sciezka;
    vyn::rtl::FileDialogFunction stary;
};

// An amount from the database as "1234.50".
QString kwota(const QString &sql, const QVariantList &parametry = {});

// The program's day (the login's date).
QDate dzis();

// The step of the receipt's lines list that a new purchase header opens: the rate of the header saved
// last after key przed ("4.2612 | 2026-12-11 | 240/A/NBP/2026 | currency's key"), read in the
// document's own transaction before it is left; then the list is cancelled.
dzien::Okna::Krok kursZapisany(QString &zapisany, const QString &przed);

// The first row of a query as the second attachment reads it, its columns joined by " | ".
QString wiersz(const QString &sql, const QVariantList &parametry = {});

}   // namespace finanse
