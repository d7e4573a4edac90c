// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files in the national bank's published format, written by hand for the tests: a directory with a
// byte-order mark and CR LF line ends, tables declared ISO-8859-2 with Polish currency names and
// positions with children besides the three that are read.

#include <QByteArray>
#include <QList>
#include <QString>

namespace nbp {

struct Pozycja
{
    QByteArray kod;
    QByteArray przelicznik;
    QByteArray kurs;
    QByteArray nazwa = "waluta";
    bool kursPrzedKodem = false;
};

inline QByteArray katalog(const QList<QByteArray> &linie)
{
    QByteArray tekst = "\xEF\xBB\xBF";
    for (const QByteArray &linia : linie)
        tekst += linia + "\r\n";
    return tekst;
}

inline QByteArray tabela(const QByteArray &numer, const QList<Pozycja> &pozycje)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>\r\n<tabela_kursow typ=\"A\" uid=\"x\">\r\n";
    if (!numer.isNull())
        xml += "<numer_tabeli>" + numer + "</numer_tabeli>\r\n<data_publikacji>2025-03-14</data_publikacji>\r\n";
    for (const Pozycja &p : pozycje) {
        const QByteArray kurs = "<kurs_sredni>" + p.kurs + "</kurs_sredni>";
        xml += "<pozycja><nazwa_waluty>" + p.nazwa + "</nazwa_waluty>";
        if (p.kursPrzedKodem)
            xml += kurs;
        xml += "<przelicznik>" + p.przelicznik + "</przelicznik><kod_waluty>" + p.kod + "</kod_waluty>";
        if (!p.kursPrzedKodem)
            xml += kurs;
        xml += "</pozycja>\r\n";
    }
    return xml + "</tabela_kursow>\r\n";
}

}   // namespace nbp
