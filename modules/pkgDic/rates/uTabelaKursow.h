// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TabelaKursow: one average-rate table of the national bank for one table type and date. It
// fetches the bank's directory, chooses the table of the date (or the latest earlier one),
// fetches and reads it, and answers lookups by currency code. Free of widgets and of the
// database; the HTTP client and the server's address are given by the caller.

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace vyn::net {
class HttpClient;
}

class TabelaKursow
{
public:
    // Stores both and fetches the directory from adres (scheme, host, optional port).
    TabelaKursow(const QString &typTabeli, const QDate &data, vyn::net::HttpClient &klient, const QString &adres);
    ~TabelaKursow();
    TabelaKursow(const TabelaKursow &) = delete;
    TabelaKursow &operator=(const TabelaKursow &) = delete;

    bool PobierzKatalog();
    bool ZnajdzTabele();
    bool PobierzTabele();

    // The text of child `wartosc` of the position whose child `klucz` holds kod; a child element
    // inside a value is kept as its tags, so that such a value reads as no number.
    QString Wartosc(const QString &kod, const QString &klucz, const QString &wartosc) const;
    QString KursSredni(const QString &kod) const;
    QString Przelicznik(const QString &kod) const;
    QString NumerTabeli() const { return m_numerTabeli; }
    QDate DataTabeli() const { return m_data; }
    bool Znaleziona() const { return m_tabelaZnaleziona; }

    // The failure of the last fetch or read as the sentence for the user; empty when none. A type
    // without a table on or before the date is not a failure here (Znaleziona tells it).
    QString Komunikat() const { return m_komunikat; }

    // The directory's text split into lines (LF or CR LF, the byte-order mark dropped, empty lines
    // left out).
    static QStringList LinieKatalogu(const QByteArray &tekst);
    // The publication date of a directory line (letters, three digits, "z", yymmdd); invalid when
    // the line is not a table name.
    static QDate DataWiersza(const QString &wiersz);

    // The rate of a position: kurs_sredni / przelicznik, the rate read as an exact decimal with the
    // workstation's decimal separator and przelicznik as a whole number of units from 1 to 100 (an
    // empty one counts as 1), rounded to six places with halves away from zero, written with that
    // separator. None when the currency is skipped, the reason in powod: the average rate empty,
    // unreadable or not above 0, przelicznik anything else, or a rate that rounds to 0 or does not
    // fit the rate column.
    static std::optional<QString> Kurs(const QString &kursSredni, const QString &przelicznik, QString *powod = nullptr);

    // The bank's server: "https://www.nbp.pl" unless the installation file's [nbp] ADRES names another.
    static QString AdresDomyslny();
    static QString AdresZUstawien();
    // https with any host, http only with a loopback host; nothing but scheme, host and port.
    static bool AdresDozwolony(const QString &adres);

private:
    // The body of the path on the server (null after a failure, told in m_komunikat); the
    // connection is closed after the request unless zostawPolaczenie.
    QByteArray pobierz(const QString &sciezka, bool zostawPolaczenie);

    QString m_plik;
    bool m_katalogPobrany = false;
    bool m_tabelaZnaleziona = false;
    QByteArray m_dokument;
    QDate m_data;
    QString m_typTabeli;
    QString m_numerTabeli;
    QStringList m_katalog;

    vyn::net::HttpClient &m_klient;
    QString m_adres;
    QString m_komunikat;
};
