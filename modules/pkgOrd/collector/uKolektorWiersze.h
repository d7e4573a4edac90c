// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows the collectors write back (DOKUMENTY_POZYCJE_KOLEKTOR, docs/collector.md) as the import
// checks them and copies them into DOKUMENTY_KOLEKTOR.

#include <QString>
#include <map>
#include <vector>

using TAppMapa = std::map<QString, QString>;

namespace vyn::rtl {
struct RegionalSettings;
}

namespace kolektor {

// "DOWOLNE_PRZYJECIE", "DOWOLNE_WYDANIE" or "MM".
bool TypWolnejOperacji(const QString &typ);
// The right a collector operation of the type asks: a free receipt the warehouse receipts', a free
// issue or transfer the issues', an order's rows the order register's.
QString PrawoOperacji(const QString &typ);
// The select of a row's columns in their positions, with the condition given.
QString SelectWierszy(const QString &warunek);
// DATA_WPISU ("yyyy-MM-dd HH:mm:ss") in the short date format of the settings, "-" for its date
// separator, then " hh:nn:ss"; empty when the text is no date and time.
QString DataWpisu(const QString &tekst, const vyn::rtl::RegionalSettings &ustawienia);

// One row read from the file: its record for DOKUMENTY_KOLEKTOR (positions 1 to 19 under their
// names, "0" keys as NULL, the date converted) and why it cannot be copied (empty when it can).
struct TWiersz
{
    QString id;   // position 0
    QString kodProduktu;
    QString aplikacja;
    QString nazwaAplikacji;
    TAppMapa rekord;
    QString blad;
};
TWiersz Przygotuj(const std::vector<QString> &wiersz, const vyn::rtl::RegionalSettings &ustawienia);
// The message line of a row that cannot be copied.
QString LiniaBledu(const TWiersz &w);

}   // namespace kolektor
