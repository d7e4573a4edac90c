// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogMgz: the logic of warehouses (MAGAZYNY, MI_MGZ). A warehouse with documents other than system
// ones, the logged-in user's current one, or a built-in one (SYSTEMOWY 1) is not deleted. Its constructor registers the named
// function "Mgz_Lista_Magazynow_Where", the condition of the warehouses the user may see, which
// warehouse choosers of every module ask for by name. Published operations, called by position:
//     0 DrukujMgzOdDo            the warehouse value print (PI_MOD) of record id
//     1 Inwentaryzuj             sets INWENTARYZACJA of warehouse id to params "inwId"
//     2 JestInwentaryzacja       INWENTARYZACJA of warehouse id as a number (0 none), -1 read failed
//     3 IloscMagazynow           the number of warehouses
//     4 EksportMagazynyKolektor  the warehouses queued into the data collector's database
//     5 EksportDoSymfoni         the stock documents of valuation id for the accounting program

#include "uLog.h"

#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

class TvynParametry;
namespace vyn::rtl {
class IniFile;
}

class LogMgz : public TLog
{
public:
    LogMgz();
    ~LogMgz() override;

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;

    // The where-clause (with its " WHERE ") of the warehouses the logged-in user may see.
    QVariant Mgz_Lista_Magazynow_Where(TvynParametry *parametry);

    int DrukujMgzOdDo(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int Inwentaryzuj(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int JestInwentaryzacja(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int IloscMagazynow(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);

    // ---- The export to the data collector (exports/uMgzEksportKolektor.cpp) ----

    // Queues, through the action "SQLITE_INSERT", the statements that make the collector's own
    // warehouse table equal to MAGAZYNY, in the collector database named by "kolektor_db" of the
    // current database's section of bazy.ini; says how it went. The store's result, 0 when queued.
    int EksportMagazynyKolektor(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // The whole script for the warehouses (ID, KOD, SYGNATURA) in the given order.
    static QString SkryptKolektora(const std::vector<TAppMapa> &magazyny);

    // ---- The export of stock documents for the accounting program (exports/uMgzEksportSymfonia.cpp) ----

    // Writes "DokumentyMagazynowe.txt" (Windows-1250, CR LF) into a folder the user chooses: the
    // contractors changed and the booked documents of the valuation id's period, with the account
    // entries of kontaSymfonia.ini; marks the valuation exported. The number of documents read;
    // -204, 0 or the dialog's result when the run ends early.
    int EksportDoSymfoni(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // The contractor blocks of the contractors whose history has a change (status 1) from `od`
    // (empty: any date) to `doDnia`; the number of contractor keys found.
    int EksportKontrahentow(const QString &od, const QString &doDnia);
    // The line blocks of the document; fills the line description. The number of lines, -1 when
    // the read failed.
    int EksportDokumentyPozycje(const QString &dokument, const QString &kierunek);
    // The number of documents linked to the document.
    int EksportDokumentyPowiazane(const QString &dokument, const QString &nieUzywany);
    // Adds the record line (tabs of the level, then the value, or "key =value") and returns it.
    QString DodajRekordEksport(int poziom, const QString &klucz, const QString &wartosc,
                               const QString &nieUzywany = QString());
    void DodajNaglowekEksportu();
    // The account entries of the document from the account map.
    int EksportKont(const TAppMapa &dokument);

    // Starts a run's output over the account map at that path (missing file: every value empty);
    // the lines written so far; frees them and the map.
    void RozpocznijEksport(const QString &mapaKont);
    QStringList LinieEksportu() const;
    void ZakonczEksport();

    // Appends the pieces of the text cut at the separator, each trimmed, empty ones kept; the
    // list's count.
    static int Pars(QStringList &lista, const QString &tekst, const QString &separator);
    // Trims the account; whether it books with a minus.
    static bool CzyUjemneKonto(QString &konto);
    static QString DodajZnakMinusDlaKwoty(const QString &kwota);
    // The value on one line of its block: CR removed, LF written as "#&#*", braces as parentheses,
    // other control characters as spaces.
    static QString ZlaczWJednaLinie(const QString &tekst);

private:
    bool zapisz(const QString &folder) const;

    QString m_opisPozycji;
    std::unique_ptr<QStringList> m_linie;
    std::unique_ptr<vyn::rtl::IniFile> m_konta;
    int m_poziomDokumentu = 0;
    int m_poziomBloku = 1;
    int m_poziomPola = 2;
};
