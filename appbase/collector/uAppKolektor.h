// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The data collector's database file (docs/collector.md): the scripts queued for the collector
// application into its table DANE, the check value of a row it writes back, and the calls of the
// local store actions on the file named by "kolektor_db" of the database's section of bazy.ini.
//
//     TAppKolektor plik;                                   // the file name read now
//     plik.Wykonaj(QStringLiteral("SQLITE_INSERT"), AppKolektor::SkryptUsuniecia(17));

#include "pkgAppBase_export.h"

#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QObject;
class TvynParametry;

using TAppMapa = std::map<QString, QString>;

namespace AppKolektor {

// A text value inside a queued script: a literal with each quote doubled, then doubled again for
// the literal of the queueing INSERT.
PKGAPPBASE_EXPORT QString Tekst(const QString &wartosc);
// A number as decimal text with "." ("," replaced).
PKGAPPBASE_EXPORT QString Liczba(const QString &wartosc);
// A whole number, or nothing when the text is not one (keys written into statements).
PKGAPPBASE_EXPORT std::optional<qint64> Klucz(const QString &tekst);
// One row of DANE: the script as a literal, for the document key (0 for none), closed by ";".
PKGAPPBASE_EXPORT QString Kolejkuj(const QString &skrypt, qint64 dokument);

// The header of a sent document and one of its items, as the script writes them.
struct TPozycjaKolektora
{
    qint64 id = 0;
    qint64 dokument = 0;
    QString ilosc;
    QString iloscJm;
    QString produkt;   // its key as text, empty for none
    QString kodProduktu;
};
struct TNaglowekKolektora
{
    qint64 id = 0;
    QString kod;
    QString kodKontrahenta;
    QString dataWystawienia;
    QString typDokumentu;
};
// "BEGIN;", the header's row, one row per item, "COMMIT;".
PKGAPPBASE_EXPORT QString SkryptDokumentu(const TNaglowekKolektora &naglowek,
                                          const std::vector<TPozycjaKolektora> &pozycje);
// The row (FK_DEW 0) that clears the document from the devices: its queued scripts, its header,
// its registered operations and its items.
PKGAPPBASE_EXPORT QString SkryptUsuniecia(qint64 dokument);
// "BEGIN;", the emptying of MAGAZYNY, one insert per warehouse (ID, KOD, SYGNATURA), "COMMIT";
// a warehouse whose key is not a whole number is left out.
PKGAPPBASE_EXPORT QString SkryptMagazynow(const std::vector<TAppMapa> &magazyny);

// Positions of a row of DOKUMENTY_POZYCJE_KOLEKTOR, read with a select of all its columns.
inline constexpr int kKolumnyWiersza = 20;
inline constexpr int kPozycjaSumy = 19;
// The column names of positions 0 to 19.
PKGAPPBASE_EXPORT const std::vector<QString> &KolumnyWiersza();
// The check value of a row: the digest (AppLog::GetMd52) of the texts of positions 1 to 18 joined
// with "|"; empty for a row of fewer columns.
PKGAPPBASE_EXPORT QString SumaKontrolna(const std::vector<QString> &wiersz);

}   // namespace AppKolektor

// The store calls on the collector's file, named as the settings give it when the object is made.
// One parameter map, cleared and filled again for each call.
class PKGAPPBASE_EXPORT TAppKolektor
{
public:
    TAppKolektor();
    ~TAppKolektor();
    TAppKolektor(const TAppKolektor &) = delete;
    TAppKolektor &operator=(const TAppKolektor &) = delete;

    // "kolektor_db" of the database's section of bazy.ini; empty when not set.
    static QString PlikZUstawien();
    const QString &Plik() const { return m_plik; }

    // The action's result as an integer (-1 when no action is registered); a select fills the
    // record set given.
    int Wykonaj(const QString &akcja, const QString &zapytanie, QObject *rekordy = nullptr);

private:
    QString m_plik;
    std::unique_ptr<TvynParametry> m_parametry;
};
