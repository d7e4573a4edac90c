// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrBazaNowa: the first start's dialog of a workstation without any database definition, used
// when no configuration plug-in offers its own database dialog. It asks for the file of a new
// database and for the login and password (twice) of its first administrator, then creates the
// database with its binaries companion from the scripts shipped beside the program (db/) and the
// administrator's account with every right. No password is built in: the person who creates the
// database chooses it. A file given as "host/port:path" is created on that Firebird server with the
// server's user and password of the dialog, for several workstations to share. Both databases get
// the program's own database user (TUzytkownikProgramu), which holds the program's role only.

#include "pkgAppBase_export.h"

#include <QDialog>
#include <map>

class QLineEdit;
class QPushButton;

namespace vyn::fb {
struct FbConnectParams;
}

// The program's own database user of a new database: a generated name and password. It holds the
// role RolaProgramu() of both databases (rows of every table and view, the procedures, functions,
// sequences and exceptions; no change of the schema).
struct TUzytkownikProgramu
{
    QString nazwa;
    QString haslo;
};

class PKGAPPBASE_EXPORT TfrBazaNowa : public QDialog
{
    Q_OBJECT

public:
    using TMapa = std::map<QString, QString>;

    // The proposed file is `plik`.
    explicit TfrBazaNowa(const QString &plik, QWidget *owner = nullptr);
    ~TfrBazaNowa() override;

    // Shows the dialog for a definition map ("KOD", "SCIEZKA" and "DBUZYTKOWNIK" proposed by the
    // caller; a non-empty "LOKALIZACJA" is the proposed file, else SCIEZKA/<kod>.fdb). After a database was created: true, "LOKALIZACJA" = the file, "IP" and "DBHASLO"
    // empty (the embedded engine) or the server's host and password ("DBUZYTKOWNIK" its user),
    // "PROGRAM_DBUZYTKOWNIK" and "PROGRAM_DBHASLO" the program's database user, and `login` = the
    // administrator's login.
    static bool Utworz(TMapa &definicja, QString &login, QWidget *owner);

    QString Plik() const;     // the path (on the server's disk for a server)
    QString Serwer() const;   // "host" or "host/port" of a server; empty for a local file
    QString Login() const;

    QLineEdit *edPlik = nullptr;
    QPushButton *btPlik = nullptr;
    QLineEdit *edLogin = nullptr;
    QLineEdit *edHaslo = nullptr;
    QLineEdit *edHaslo2 = nullptr;
    QLineEdit *edUzytkownikSerwera = nullptr;
    QLineEdit *edHasloSerwera = nullptr;
    QPushButton *btUtworz = nullptr;
    QPushButton *btAnuluj = nullptr;

public Q_SLOTS:
    // Checks the input, creates the database and closes the dialog; on a problem shows it and stays.
    void btUtworzClick();
    void btPlikClick();

private:
    QString sprawdz() const;

    TUzytkownikProgramu m_program;   // of the database created
};

// Creates the main database `plik` (a local file) and its "bin_" companion from the scripts of
// `skrypty` (main/ and bin/; the program's db/ folder when empty) and the first administrator with
// the password stored as AppLog::SkrotHasla makes it. Nothing is left behind on failure; `blad` then tells why.
PKGAPPBASE_EXPORT bool UtworzBazeProgramu(const QString &plik, const QString &login, const QString &haslo,
                                          QString *blad, const QString &skrypty = QString(),
                                          TUzytkownikProgramu *program = nullptr);

// The same on a Firebird server shared by several workstations: `serwer` is its host (with
// "/port" when not the default), `plik` the database file as the server sees it, created with the
// server's user `dbUzytkownik` and password `dbHaslo`. The "bin_" companion lies beside it there.
PKGAPPBASE_EXPORT bool UtworzBazeNaSerwerze(const QString &serwer, const QString &plik, const QString &dbUzytkownik,
                                            const QString &dbHaslo, const QString &login, const QString &haslo,
                                            QString *blad, const QString &skrypty = QString(),
                                            TUzytkownikProgramu *program = nullptr);

// The role of the program's database user, made by the scripts of both databases.
PKGAPPBASE_EXPORT QString RolaProgramu();

// Makes the program's database user of the database `admin` reaches as its administrator (and of
// its "bin_" companion): on a server a user of the server with a generated password, for the
// embedded engine (which takes a user's name on trust) the name alone; each database grants it the
// program's role. False with `blad` on failure, leaving no user behind.
PKGAPPBASE_EXPORT bool UtworzUzytkownikaProgramu(const vyn::fb::FbConnectParams &admin, TUzytkownikProgramu *program,
                                                 QString *blad);

// The same for the database of an older definition, which has no such user yet: the program's role
// is made first in either database that lacks it (by its role script).
PKGAPPBASE_EXPORT bool DodajUzytkownikaProgramu(const vyn::fb::FbConnectParams &admin, TUzytkownikProgramu *program,
                                                QString *blad);
