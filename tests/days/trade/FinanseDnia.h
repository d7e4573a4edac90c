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
#include <QStringList>
#include <optional>

class MessageRecorder;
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

// A cash register in the base currency with daily reports, made as rejestr() makes one: its code,
// name and series, the opening balance typed when given.
Rejestr kasa(const QString &kod, const QString &nazwa, const QString &seria,
             std::optional<double> saldoBo = std::nullopt);

// In an operation's form: its page "Rozliczenia" chosen and the settlements list's "Dodaj" pressed
// (the windows it opens are steps); false when the page or the list is missing.
bool dodajRozliczenie(QWidget *formularz);

// The one message given being the question about a payout that leaves the report (its key) below
// zero, at the balance beginning with `saldo` ("-400"): "Tak"/"Nie", "Nie" by default.
void pytanieOSaldzie(const MessageRecorder &komunikaty, const QString &raport, const QString &saldo);

// The raw value of the column in the list's loaded row of the key, as text; empty when the list
// holds no such row.
QString wartosc(TxfmListaBazowa *lista, const QString &klucz, const QString &kolumna);

// What the list shows of its loaded rows' columns and its footer, one text, to compare with what
// it shows after "Odśwież".
QString obraz(TxfmListaBazowa *lista, const QStringList &kolumny);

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

// The walk's history rows that name no record (empty, "0" or a provisional "~" code) as the history
// list shows them, each "MI ID_REKORDU STATUS_ZMIANY [code]", of the rows after key `po`; and the
// history's last key, to give as `po`.
QStringList historiaBezNazwy(const QString &po);
QString ostatniaHistoria();

}   // namespace finanse
