// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One run of the spreadsheet import: every record of the sheet through the target's column rules,
// the dictionary entries it names looked up or created, the record saved through the target's
// logic object, all in one transaction of a back-end of the run's own. The import is all or
// nothing: it commits only when every record was saved, else it rolls back (dictionary entries
// included); the verification always rolls back. Failures are collected (sheet row, column,
// reason), never shown one by one; the database's own text of a failed statement goes to the log.
// However the run ends, the table records return to the main back-end.

#include <QString>
#include <functional>
#include <map>
#include <vector>

struct TCelImportu;

// A refused record: its row of the sheet (the header is row 1), the sheet column, the reason.
struct TBladImportu
{
    int wiersz = 0;
    QString kolumna;
    QString powod;
};

struct TWejscieImportu
{
    const TCelImportu *cel = nullptr;
    bool import = false;
    bool czesc = false;                                 // products: every one a spare part
    int rekordy = 0;                                    // rows of the sheet
    const std::map<QString, QString> *mapa = nullptr;   // key to bound sheet column
    std::function<QString(int wiersz, const QString &kolumna)> wartosc;
    std::function<bool()> przycinaj;   // ckTrim, read for each record
    std::function<void(const QString &linia)> log;
    std::vector<TBladImportu> *bledy = nullptr;   // filled with the failures when given
};

// The number of records saved and kept: for an import that refused a record, 0.
int UruchomImport(const TWejscieImportu &wejscie);
