// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers shared by the AppLog and TLog units inside this library (not exported).

#include "uAppLog.h"

#include <QString>
#include <QStringList>
#include <optional>

class TvynDbTech;
class TvynDbTechIBC;

namespace AppLogPomoc {

// A plain SQL identifier (letters, digits, "_", "$"; not starting with a digit).
bool JestIdentyfikatorem(const QString &nazwa);
// A column reference for SQL text: an identifier, optionally qualified ("T.KOD").
bool JestKolumna(const QString &nazwa);
// The keys of a key list: items split by commas and by blanks outside double quotes (a quoted item
// keeps its commas and blanks); empty items are dropped.
QStringList ListaKluczy(const QString &lista);
// The keys of the list when every one is a decimal integer (normalised, e.g. "+7" -> "7");
// nullopt when one is not, or the list is empty.
std::optional<QStringList> KluczeCalkowite(const QString &lista);
// The text as a decimal integer key, or nullopt.
std::optional<qint64> Calkowita(const QString &tekst);

// The logged-in user's id (map 1 "ID") and the current login record (map 8 "ID"); empty without
// AppData.
QString IdUzytkownika();
QString IdLogowania();

// The data module's default back-end, or null without the data module.
TvynDbTech *DomyslnyDbT();

// The user's folder of the program: VYN/<PROGRAM_NAME> in the data folder (vyn::rtl::baseFolder),
// without a final separator; created when missing.
QString FolderUzytkownika();

// A back-end of the data module with a transaction of its own (no automatic transactions). What
// is not committed when it goes is rolled back; then the data module frees it.
class WlasnyDbT
{
public:
    WlasnyDbT();
    ~WlasnyDbT();
    WlasnyDbT(const WlasnyDbT &) = delete;
    WlasnyDbT &operator=(const WlasnyDbT &) = delete;

    TvynDbTechIBC *get() const { return m_dbt; }
    explicit operator bool() const { return m_dbt != nullptr; }

private:
    TvynDbTechIBC *m_dbt = nullptr;
};

// Entries of the debug service, when it exists.
void TextD(const QString &etykieta, const QString &tekst);
void MapD(const QString &etykieta, const TAppMapa *mapa);
void SqlD(const QString &etykieta, const QString &tekst);
void SqlD(const QString &etykieta, const TAppMapa *mapa);

// One ERROR line of the system log.
void BladLogu(const QString &tekst);

// The exception being handled, as a log line shows it (call it only inside a catch block): the
// text of a standard exception, "nieznany wyjątek" for any other.
QString OpisWyjatku();

}   // namespace AppLogPomoc
