// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files in the national bank's published format, written by hand for the tests: a directory with a
// byte-order mark and CR LF line ends, tables declared ISO-8859-2 with Polish currency names and
// positions with children besides the three that are read; the bank's address the download reads
// from the installation file.

#include "IniFile.h"
#include "Paths.h"
#include "uAppConst.h"

#include <QByteArray>
#include <QFile>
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

// The installation file of the test program's base folder with [nbp] ADRES set (or the key
// removed), put back as it was afterwards.
class UstawienieAdresu
{
public:
    explicit UstawienieAdresu(const QString &adres) : m_plik(vyn::rtl::basePath(TAppConst::InstallFileName()))
    {
        QFile plik(m_plik);
        m_bylo = plik.exists();
        if (m_bylo && plik.open(QIODevice::ReadOnly))
            m_tresc = plik.readAll();
        ustaw(adres);
    }
    ~UstawienieAdresu()
    {
        if (!m_bylo) {
            QFile::remove(m_plik);
            return;
        }
        QFile plik(m_plik);
        if (plik.open(QIODevice::WriteOnly | QIODevice::Truncate))
            plik.write(m_tresc);
    }
    void ustaw(const QString &adres)
    {
        vyn::rtl::IniFile ini(m_plik);
        if (adres.isNull())
            ini.DeleteKey(QStringLiteral("nbp"), QStringLiteral("ADRES"));
        else
            ini.WriteString(QStringLiteral("nbp"), QStringLiteral("ADRES"), adres);
        ini.UpdateFile();
    }

private:
    QString m_plik;
    bool m_bylo = false;
    QByteArray m_tresc;
};

}   // namespace nbp
