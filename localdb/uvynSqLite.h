// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The local SQLite store: three actions over a database file and the record set a select fills.
//     "SQLITE:ZAPYTANIE"  the SQL text        "SQLITE:DB_NAME"  the database file
//     "SQLITE:RECORDSET"  (object) a TvynSqLiteRecordSet for the rows of a select
// Results: 0 done; -1 no file name or the file does not open (a file is never created), -2 a
// statement failed, -3 no record set. An insert script runs whole, in a transaction of its own
// unless it opens one itself ("BEGIN; ... COMMIT;"); when a statement fails, the open transaction is
// rolled back, so nothing of the script stays.
//
//     auto *rs = new TvynSqLiteRecordSet;   p.Obiekty.Ins("SQLITE:RECORDSET", rs);
//     if (IF->Exe("SQLITE_SELECT_RECORDSET", &p).toInt() == 0)
//         for (auto w = rs->Nastepny(); !w.empty(); w = rs->Nastepny()) ...

#include "pkgLocalDb_export.h"
#include "uvynAction.h"

#include <QObject>
#include <QString>
#include <vector>

class PKGLOCALDB_EXPORT TvynSqLiteRecordSet : public QObject
{
public:
    TvynSqLiteRecordSet() = default;

    // The next row, one text per column in the order of the select (a null as an empty text);
    // an empty vector when no row is left.
    std::vector<QString> Nastepny();

    void Wyczysc();
    void Dodaj(std::vector<QString> wiersz) { m_wiersze.push_back(std::move(wiersz)); }
    std::size_t Ile() const { return m_wiersze.size(); }

private:
    std::vector<std::vector<QString>> m_wiersze;
    std::size_t m_pozycja = 0;
};

// "SQLITE_INSERT": the whole script.
class PKGLOCALDB_EXPORT TvynSqLiteInsert : public TvynAction
{
public:
    TvynSqLiteInsert();
    QVariant Action(TvynParametry *p) override;
};

// "SQLITE_DELETE": one statement.
class PKGLOCALDB_EXPORT TvynSqLiteDelete : public TvynAction
{
public:
    TvynSqLiteDelete();
    QVariant Action(TvynParametry *p) override;
};

// "SQLITE_SELECT_RECORDSET": one select into the record set (emptied first).
class PKGLOCALDB_EXPORT TvynSqLiteSelectRecordSet : public TvynAction
{
public:
    TvynSqLiteSelectRecordSet();
    QVariant Action(TvynParametry *p) override;
};
