// SPDX-License-Identifier: GPL-3.0-or-later
#include "uTabelaKursow.h"

#include "HttpClient.h"
#include "IniFile.h"
#include "Paths.h"
#include "uAppConst.h"

#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamReader>

namespace {

const QString sciezkaKatalogu = QStringLiteral("/kursy/xml/dir.txt");

QString przyczyna(const vyn::net::HttpResult &wynik)
{
    using vyn::net::HttpError;
    switch (wynik.error) {
    case HttpError::Timeout: return QStringLiteral("przekroczono czas oczekiwania na odpowiedź");
    case HttpError::Certificate: return QStringLiteral("nie udało się sprawdzić certyfikatu serwera");
    case HttpError::HttpStatus: return QStringLiteral("serwer zwrócił kod HTTP ") + QString::number(wynik.status);
    case HttpError::Truncated: return QStringLiteral("odpowiedź serwera jest niekompletna");
    case HttpError::TooLarge: return QStringLiteral("odpowiedź serwera jest zbyt duża");
    case HttpError::None:
        if (wynik.status != 200)
            return QStringLiteral("serwer zwrócił kod HTTP ") + QString::number(wynik.status);
        break;
    case HttpError::NoConnection:
    case HttpError::AddressRefused: break;
    }
    return QStringLiteral("brak połączenia z serwerem");
}

// Reads the table's document element children: numer_tabeli's text, or every position as
// pairs of child names and texts.
struct Odczyt
{
    QXmlStreamReader xml;
    explicit Odczyt(const QByteArray &dokument) : xml(dokument) {}
    bool doKorzenia()
    {
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement)
                return true;
        return false;
    }
};

bool jestLoopback(const QString &host)
{
    static const QRegularExpression ipv4(
        QStringLiteral("^127\\.(25[0-5]|2[0-4][0-9]|1?[0-9]?[0-9])(\\.(25[0-5]|2[0-4][0-9]|1?[0-9]?[0-9])){2}$"));
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || host == QLatin1String("::1")
        || ipv4.match(host).hasMatch();
}

}   // namespace

TabelaKursow::TabelaKursow(const QString &typTabeli, const QDate &data, vyn::net::HttpClient &klient,
                           const QString &adres)
    : m_data(data),
      m_typTabeli(typTabeli),
      m_klient(klient),
      m_adres(adres)
{
    while (m_adres.endsWith(u'/'))
        m_adres.chop(1);
    PobierzKatalog();
}

TabelaKursow::~TabelaKursow() = default;

QByteArray TabelaKursow::pobierz(const QString &sciezka)
{
    const vyn::net::HttpResult wynik = m_klient.get(m_adres + sciezka);
    if (wynik.ok() && wynik.status == 200)
        return wynik.body.isNull() ? QByteArray("") : wynik.body;
    m_komunikat = QStringLiteral("Nie udało się pobrać pliku ") + sciezka + QStringLiteral(" z serwera NBP (") + m_adres
        + QStringLiteral("): ") + przyczyna(wynik) + QStringLiteral(". Nie zapisano żadnego kursu.");
    return {};
}

QStringList TabelaKursow::LinieKatalogu(const QByteArray &tekst)
{
    QByteArray bajty = tekst;
    if (bajty.startsWith("\xEF\xBB\xBF"))
        bajty.remove(0, 3);
    QStringList linie;
    for (QByteArray linia : bajty.split('\n')) {
        if (linia.endsWith('\r'))
            linia.chop(1);
        if (!linia.isEmpty())
            linie.append(QString::fromLatin1(linia));
    }
    return linie;
}

QDate TabelaKursow::DataWiersza(const QString &wiersz)
{
    static const QRegularExpression nazwa(QStringLiteral("^[A-Za-z]+[0-9]{3}z([0-9]{2})([0-9]{2})([0-9]{2})$"));
    const QRegularExpressionMatch m = nazwa.match(wiersz);
    if (!m.hasMatch())
        return {};
    return QDate(2000 + m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
}

bool TabelaKursow::PobierzKatalog()
{
    m_katalogPobrany = false;
    m_komunikat.clear();
    m_katalog.clear();
    const QByteArray tekst = pobierz(sciezkaKatalogu);
    if (tekst.isNull())
        return false;
    const QStringList linie = LinieKatalogu(tekst);
    for (const QString &linia : linie)
        if (!DataWiersza(linia).isValid()) {
            m_komunikat = QStringLiteral("Katalog tabel kursów NBP zawiera niepoprawny wiersz: ") + linia
                + QStringLiteral(". Nie zapisano żadnego kursu.");
            return false;
        }
    m_katalog = linie;
    m_katalogPobrany = true;
    return true;
}

bool TabelaKursow::ZnajdzTabele()
{
    m_tabelaZnaleziona = false;
    if (!m_katalogPobrany)
        return false;
    // Every line is examined, the first one too (the year's first table may be the one wanted).
    for (qsizetype i = m_katalog.size() - 1; i >= 0; --i) {
        const QString &linia = m_katalog.at(i);
        if (linia.left(linia.indexOf(QRegularExpression(QStringLiteral("[0-9]")))) != m_typTabeli)
            continue;
        const QDate data = DataWiersza(linia);
        if (data > m_data)
            continue;
        m_data = data;
        m_plik = linia;
        m_tabelaZnaleziona = true;
        return true;
    }
    return false;
}

bool TabelaKursow::PobierzTabele()
{
    if (!m_katalogPobrany || !ZnajdzTabele())
        return false;
    m_dokument.clear();
    m_numerTabeli.clear();
    const QString nazwa = m_plik + QStringLiteral(".xml");
    const QByteArray tekst = pobierz(QStringLiteral("/kursy/xml/") + nazwa);
    if (tekst.isNull())
        return false;
    // The whole document must parse, hold numer_tabeli and at least one position.
    Odczyt odczyt(tekst);
    bool pozycja = false;
    if (odczyt.doKorzenia()) {
        while (odczyt.xml.readNextStartElement()) {
            if (odczyt.xml.name() == QLatin1String("numer_tabeli"))
                m_numerTabeli = odczyt.xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            else {
                pozycja = true;
                odczyt.xml.skipCurrentElement();
            }
        }
        while (!odczyt.xml.atEnd())
            odczyt.xml.readNext();
    }
    if (odczyt.xml.hasError() || m_numerTabeli.isEmpty() || !pozycja) {
        m_numerTabeli.clear();
        m_komunikat = QStringLiteral("Plik ") + nazwa
            + QStringLiteral(" pobrany z serwera NBP nie jest poprawną tabelą kursów. Nie zapisano żadnego kursu.");
        return false;
    }
    m_dokument = tekst;
    return true;
}

QString TabelaKursow::Wartosc(const QString &kod, const QString &klucz, const QString &wartosc) const
{
    if (m_dokument.isEmpty())
        return {};
    Odczyt odczyt(m_dokument);
    if (!odczyt.doKorzenia())
        return {};
    while (odczyt.xml.readNextStartElement()) {
        bool wybrana = false;
        QString tekst;
        while (odczyt.xml.readNextStartElement()) {
            const QString nazwa = odczyt.xml.name().toString();
            const QString zawartosc = odczyt.xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            if (nazwa == klucz && zawartosc == kod)
                wybrana = true;
            else if (nazwa == wartosc)
                tekst = zawartosc;
        }
        if (odczyt.xml.hasError())
            return {};
        if (wybrana)
            return tekst;
    }
    return {};
}

QString TabelaKursow::KursSredni(const QString &kod) const
{
    return Wartosc(kod, QStringLiteral("kod_waluty"), QStringLiteral("kurs_sredni"));
}

QString TabelaKursow::Przelicznik(const QString &kod) const
{
    return Wartosc(kod, QStringLiteral("kod_waluty"), QStringLiteral("przelicznik"));
}

QString TabelaKursow::AdresDomyslny()
{
    return QStringLiteral("https://www.nbp.pl");
}

QString TabelaKursow::AdresZUstawien()
{
    const vyn::rtl::IniFile plik(vyn::rtl::basePath(TAppConst::InstallFileName()));
    const QString adres = plik.ReadString(QStringLiteral("nbp"), QStringLiteral("ADRES"), QString()).trimmed();
    return adres.isEmpty() ? AdresDomyslny() : adres;
}

bool TabelaKursow::AdresDozwolony(const QString &adres)
{
    const QUrl url(adres, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment()
        || !(url.path().isEmpty() || url.path() == QLatin1String("/")))
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    return url.scheme() == QLatin1String("http") && jestLoopback(url.host());
}
