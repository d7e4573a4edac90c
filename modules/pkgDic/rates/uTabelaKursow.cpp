// SPDX-License-Identifier: GPL-3.0-or-later
#include "uTabelaKursow.h"

#include "HttpClient.h"
#include "IniFile.h"
#include "Paths.h"
#include "Regional.h"
#include "uAppConst.h"
#include "uAppGraniceKolumn.h"

#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// Downloads the bank's directory of table names, picks the newest table of one type on or before a
// date, then fetches, checks and keeps that table as raw XML for lookups. The constructor runs the
// directory step itself; the caller then runs PobierzTabele, which calls ZnajdzTabele first, and
// lookups return empty text until it has succeeded. The steps share m_katalogPobrany, m_data,
// m_plik and m_dokument, and a failed fetch or check leaves a sentence for the user in
// m_komunikat. Kurs is static and needs no table: it turns the two texts a lookup returns into a
// six-place rate by integer arithmetic.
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
    // A transfer without an error still lands here when its status is not 200, because pobierz
    // accepts 200 alone.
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
    // Stops on the root's start tag, so that the next readNextStartElement yields the root's first
    // child; false when the input ends or breaks before a root, as with an empty document.
    bool doKorzenia()
    {
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement)
                return true;
        return false;
    }
};

// The element's content as written: text stays text, and a child element is kept as its tags, so
// that markup inside a value ("4,<b>9</b>1234") reads as no number instead of as its text.
QString tekstElementu(QXmlStreamReader &xml)
{
    QString tekst;
    int glebokosc = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference: tekst += xml.text(); break;
        case QXmlStreamReader::StartElement:
            ++glebokosc;
            tekst += QStringLiteral("<") + xml.name().toString() + u'>';
            break;
        case QXmlStreamReader::EndElement:
            // Compared before the decrement: a nested end tag sees 1 or more and is written out,
            // while the element's own end tag sees 0 and ends the reading, leaving the reader
            // ready for the next sibling.
            if (glebokosc-- == 0)
                return tekst;
            tekst += QStringLiteral("</") + xml.name().toString() + u'>';
            break;
        default: break;
        }
    }
    return tekst;
}

// A decimal number as digits and the count of them after the separator; exact, no binary fractions.
struct LiczbaDziesietna
{
    __int128 cyfry = 0;
    int skala = 0;
    bool ujemna = false;
};

// At most 18 digits, 12 of them after the separator: enough for any rate and far from overflow in
// the arithmetic below.
std::optional<LiczbaDziesietna> liczbaDziesietna(const QString &tekst, QChar separator)
{
    QString t = tekst.trimmed();
    LiczbaDziesietna liczba;
    if (t.startsWith(u'-')) {
        liczba.ujemna = true;
        t.remove(0, 1);
    }
    // With a comma as separator, "4,1234" gives cyfry 41234 and skala 4. "5," and ",5" are
    // accepted too; a second separator stays in ulamek and fails the digit test.
    const qsizetype przecinek = t.indexOf(separator);
    const QString calkowita = przecinek < 0 ? t : t.left(przecinek);
    const QString ulamek = przecinek < 0 ? QString() : t.mid(przecinek + 1);
    if ((calkowita.isEmpty() && ulamek.isEmpty()) || calkowita.size() + ulamek.size() > 18 || ulamek.size() > 12)
        return std::nullopt;
    for (const QChar c : QString(calkowita + ulamek)) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        liczba.cyfry = liczba.cyfry * 10 + (c.unicode() - u'0');
    }
    liczba.skala = int(ulamek.size());
    return liczba;
}

// The units a rate is quoted for: a whole number from 1 to 100 written in digits; an empty text
// counts as 1.
std::optional<int> przelicznikWaluty(const QString &tekst)
{
    const QString t = tekst.trimmed();
    if (t.isEmpty())
        return 1;
    int wartosc = 0;
    for (const QChar c : t) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // The cap keeps a long run of digits from overflowing int; a capped value stays at 1000
        // and is refused by the range test below.
        wartosc = std::min(wartosc * 10 + (c.unicode() - u'0'), 1000);
    }
    if (wartosc < 1 || wartosc > 100)
        return std::nullopt;
    return wartosc;
}

__int128 potega10(int n)
{
    __int128 wynik = 1;
    while (n-- > 0)
        wynik *= 10;
    return wynik;
}

// Digits of a non-negative value.
QString cyfryLiczby(__int128 wartosc)
{
    QString tekst;
    // The body runs once even for 0, which gives "0" and not an empty text; Kurs relies on this
    // for the whole part of rates below 1.
    do {
        tekst.prepend(QChar(u'0' + int(wartosc % 10)));
        wartosc /= 10;
    } while (wartosc > 0);
    return tekst;
}

// QUrl::host returns an IPv6 address without brackets, hence the bare form here. The IPv4 pattern
// is anchored at both ends, so a host name that merely begins with 127. does not pass.
bool jestLoopback(const QString &host)
{
    static const QRegularExpression ipv4(
        QStringLiteral("^127\\.(25[0-5]|2[0-4][0-9]|1?[0-9]?[0-9])(\\.(25[0-5]|2[0-4][0-9]|1?[0-9]?[0-9])){2}$"));
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || host == QLatin1String("::1")
        || ipv4.match(host).hasMatch();
}

}   // namespace

// Keeps the client by reference, so it must outlive this object. A failed directory fetch does not
// throw here; it shows in Komunikat and makes PobierzTabele return false.
TabelaKursow::TabelaKursow(const QString &typTabeli, const QDate &data, vyn::net::HttpClient &klient,
                           const QString &adres)
    : m_data(data),
      m_typTabeli(typTabeli),
      m_klient(klient),
      m_adres(adres)
{
    // The request paths begin with a slash, so trailing ones are cut from the address to avoid a
    // double slash.
    while (m_adres.endsWith(u'/'))
        m_adres.chop(1);
    PobierzKatalog();
}

TabelaKursow::~TabelaKursow() = default;

QByteArray TabelaKursow::pobierz(const QString &sciezka, bool zostawPolaczenie)
{
    m_klient.setKeepConnection(zostawPolaczenie);
    const vyn::net::HttpResult wynik = m_klient.get(m_adres + sciezka);
    // The client belongs to the caller, so the keep-open setting is put back to false after the
    // request, whatever its outcome.
    m_klient.setKeepConnection(false);
    // Null is the sign of failure that callers test with isNull, so a successful but empty body is
    // turned into an empty, non-null array.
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
        // Drops the empty piece that split leaves after a final line feed, which would otherwise
        // fail the name check in PobierzKatalog.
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
    // "a001z240102" gives 2 January 2024, the century being fixed at 20. An impossible day such as
    // 240230 gives an invalid date, the same answer as a name that does not match.
    return QDate(2000 + m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
}

bool TabelaKursow::PobierzKatalog()
{
    m_katalogPobrany = false;
    m_komunikat.clear();
    m_katalog.clear();
    // The connection stays open for the table's request that follows.
    const QByteArray tekst = pobierz(sciezkaKatalogu, true);
    if (tekst.isNull())
        return false;
    const QStringList linie = LinieKatalogu(tekst);
    // One bad line rejects the whole directory. m_katalog is filled after the check, so
    // ZnajdzTabele can rely on each line having a digit and a valid date.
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

// Walks back from the last line and takes the first match, which is the latest table as long as
// the directory lists a type's tables in date order. Returns false without setting a message when
// no line fits.
bool TabelaKursow::ZnajdzTabele()
{
    m_tabelaZnaleziona = false;
    if (!m_katalogPobrany)
        return false;
    // Every line is examined, the first one too (the year's first table may be the one wanted).
    for (qsizetype i = m_katalog.size() - 1; i >= 0; --i) {
        const QString &linia = m_katalog.at(i);
        // The letters before the first digit are compared whole and with case, so type "a" does
        // not pick up a name beginning with "ab".
        if (linia.left(linia.indexOf(QRegularExpression(QStringLiteral("[0-9]")))) != m_typTabeli)
            continue;
        const QDate data = DataWiersza(linia);
        if (data > m_data)
            continue;
        // The wanted date gives way to the table's own, which DataTabeli then reports: asked for 5
        // January with tables of the 2nd and 3rd, m_data becomes the 3rd.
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
    // Emptied before the request, so that a failed fetch or a bad document does not leave the
    // previous table answering lookups.
    m_dokument.clear();
    m_numerTabeli.clear();
    const QString nazwa = m_plik + QStringLiteral(".xml");
    const QByteArray tekst = pobierz(QStringLiteral("/kursy/xml/") + nazwa, false);
    if (tekst.isNull())
        return false;
    // The whole document must parse, hold numer_tabeli and at least one position with kod_waluty.
    Odczyt odczyt(tekst);
    bool pozycja = false;
    if (odczyt.doKorzenia()) {
        while (odczyt.xml.readNextStartElement()) {
            if (odczyt.xml.name() == QLatin1String("numer_tabeli"))
                m_numerTabeli = tekstElementu(odczyt.xml).trimmed();
            else {
                // A position is a child that names its currency (data_publikacji and the like are not).
                while (odczyt.xml.readNextStartElement()) {
                    pozycja = pozycja || odczyt.xml.name() == QLatin1String("kod_waluty");
                    odczyt.xml.skipCurrentElement();
                }
            }
        }
        // Reads on past the root's children, because an error further on would otherwise go
        // unnoticed and hasError below would pass a damaged document.
        while (!odczyt.xml.atEnd())
            odczyt.xml.readNext();
    }
    if (odczyt.xml.hasError() || m_numerTabeli.isEmpty() || !pozycja) {
        m_numerTabeli.clear();
        m_komunikat = QStringLiteral("Plik ") + nazwa
            + QStringLiteral(" pobrany z serwera NBP nie jest poprawną tabelą kursów. Nie zapisano żadnego kursu.");
        return false;
    }
    // Stored after the checks have passed; a non-empty m_dokument is what Wartosc takes as a table
    // being loaded.
    m_dokument = tekst;
    return true;
}

// Parses the stored document again on each call and returns at the first matching position. An
// unknown code and a position without the wanted child both give an empty text.
QString TabelaKursow::Wartosc(const QString &kod, const QString &klucz, const QString &wartosc) const
{
    if (m_dokument.isEmpty())
        return {};
    Odczyt odczyt(m_dokument);
    if (!odczyt.doKorzenia())
        return {};
    while (odczyt.xml.readNextStartElement()) {
        // The decision waits until the position has been read to its end, so the value may stand
        // before or after the key.
        bool wybrana = false;
        QString tekst;
        while (odczyt.xml.readNextStartElement()) {
            const QString nazwa = odczyt.xml.name().toString();
            const QString zawartosc = tekstElementu(odczyt.xml).trimmed();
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

std::optional<QString> TabelaKursow::Kurs(const QString &kursSredni, const QString &przelicznik, QString *powod)
{
    constexpr int miejsca = 6;
    const QChar separator = vyn::rtl::regionalSettings().decimalSeparator;
    const auto odrzuc = [powod](const QString &tekst) {
        if (powod)
            *powod = tekst;
        return std::nullopt;
    };
    const auto wartosc = [](const QString &tekst) { return AppGranice::Cytat(tekst.trimmed()); };
    // The separator is the workstation's: where it is a comma, "4.1234" is refused as unreadable.
    const std::optional<LiczbaDziesietna> k = liczbaDziesietna(kursSredni, separator);
    const std::optional<int> p = przelicznikWaluty(przelicznik);
    // Tested before the parsed value, since an empty text also parses to nothing and would be
    // reported as an invalid rate.
    if (kursSredni.trimmed().isEmpty())
        return odrzuc(QStringLiteral("brak kursu średniego w tabeli"));
    if (!k || k->ujemna || k->cyfry == 0)
        return odrzuc(QStringLiteral("nieprawidłowy kurs średni: ") + wartosc(kursSredni));
    if (!p)
        return odrzuc(QStringLiteral("nieprawidłowy przelicznik: ") + wartosc(przelicznik));
    // (k / 10^a) / p * 10^6 = k * 10^6 / (p * 10^a), the remainder's half rounding up.
    const __int128 licznik = k->cyfry * potega10(miejsca);
    // Rates have at most 18 digits, so the numerator stays below 10^24 and the denominator at or
    // below 10^14, far inside __int128.
    const __int128 mianownik = __int128(*p) * potega10(k->skala);
    __int128 wynik = licznik / mianownik;
    // For "2,34567" per 100 units, 234567000000 / 10000000 gives 23456 with remainder 7000000;
    // twice that exceeds the divisor, so the result is 23457, written as "0,023457".
    if (2 * (licznik % mianownik) >= mianownik)
        ++wynik;
    // NUMERIC(18,6) of the rate column holds fewer than 10^18 units of the sixth place.
    if (wynik == 0 || wynik >= potega10(18))
        return odrzuc(QStringLiteral("kurs średni ") + wartosc(kursSredni) + QStringLiteral(" przy przeliczniku ")
                      + QString::number(*p) + QStringLiteral(" daje kurs spoza zakresu")
                      + (wynik == 0 ? QString() : QStringLiteral(" (największa wartość: 999 999 999 999,999999)")));
    // Leading zeros must be restored: 23457 millionths has five digits and without padding would
    // read as 0,23457.
    const QString ulamek = cyfryLiczby(wynik % potega10(miejsca)).rightJustified(miejsca, u'0');
    return cyfryLiczby(wynik / potega10(miejsca)) + separator + ulamek;
}

QString TabelaKursow::AdresDomyslny()
{
    return QStringLiteral("https://www.nbp.pl");
}

QString TabelaKursow::AdresZUstawien()
{
    const vyn::rtl::IniFile plik(vyn::rtl::basePath(TAppConst::InstallFileName()));
    const QString adres = plik.ReadString(QStringLiteral("nbp"), QStringLiteral("ADRES"), QString()).trimmed();
    // A missing or blank entry falls back to the default. The text is returned as written;
    // AdresDozwolony is a separate call.
    return adres.isEmpty() ? AdresDomyslny() : adres;
}

// Paths are appended to the address as plain text, so a query, fragment or path of its own would
// spoil the request; a lone "/" is allowed because the constructor cuts it.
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
