// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One run of the spreadsheet import: every record of the sheet through the target's column rules,
// the dictionary entries it names looked up or created, the record saved through the target's
// logic object, all in one transaction of a back-end of the run's own. The import commits, the
// verification rolls back; however the run ends, the table records return to the main back-end.

#include <QString>
#include <functional>
#include <map>

struct TCelImportu;

struct TWejscieImportu
{
    const TCelImportu *cel = nullptr;
    bool import = false;
    bool czesc = false;                                       // products: every one a spare part
    int rekordy = 0;                                          // rows of the sheet
    const std::map<QString, QString> *mapa = nullptr;         // key to bound sheet column
    std::function<QString(int wiersz, const QString &kolumna)> wartosc;
    std::function<bool()> przycinaj;                          // ckTrim, read for each record
    std::function<void(const QString &linia)> log;
};

// The number of records saved.
int UruchomImport(const TWejscieImportu &wejscie);
