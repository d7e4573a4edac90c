// SPDX-License-Identifier: GPL-3.0-or-later
#include "uKvtEksport.h"

#include "Convert.h"
#include "FolderChooser.h"
#include "Identifiers.h"
#include "IniFile.h"
#include "Paths.h"
#include "Regional.h"
#include "StagedFile.h"
#include "uAppLog.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"
#include "uvynView.h"
#include "DataSet.h"
#include "FbQuery.h"
#include "uAppDM.h"
#include "uAppData.h"

#include <QDir>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <numeric>
#include <memory>
#include <span>
#include <tuple>
#include <vector>

namespace {

using kvt::kDataDo;
using kvt::kDataOd;
using kvt::kRejSpr;
using kvt::kRejZak;
using kvt::kTypEks;
const QString kDir = QStringLiteral("DIR");
const QString kNazwaPliku = QStringLiteral("NAZWA_PLIKU_EKSPORTU");
constexpr int kOpisProduktow = 56;

// How a field's value is written.
enum class Forma {
    Tekst,        // the value as it is (the file's own escapes applied)
    Cytat,        // the value between double quotes
    Data,         // a date in the writer's format (quoted where the file quotes texts)
    Kwota,        // an amount through KonwCena
    Suma,         // a total as the database layer gives it: decimal comma, no trailing zeros
    PustyTekst,   // ""
    PustePole,    // nothing
    Stala,        // the constant as it is
    Wyliczona,    // a value the writer derived ("_..."), as it is
};

// Fields od..do of a line: the source column (or a value the writer derived, named "_...") or the
// constant, and the form.
struct TPole
{
    int od;
    int doPola;
    Forma forma;
    const char *zrodlo;
};

using TKvtWiersz = TAppMapa;
using kvt::KonwCena;

// The key of a column named by a literal, made once per literal (a look-up takes a QString).
const QString &klucz(const char *kolumna)
{
    static thread_local QHash<const char *, QString> klucze;
    auto it = klucze.constFind(kolumna);
    if (it == klucze.constEnd())
        it = klucze.insert(kolumna, QLatin1String(kolumna));
    return *it;
}

QString v(const TKvtWiersz &w, const char *kolumna)
{
    return AppLog::vynValue(&w, klucz(kolumna));
}

// "1", "-1" and "True" are true; "0", "False" and what is no boolean false.
bool prawda(const QString &tekst)
{
    const QString t = tekst.trimmed();
    return t == QLatin1String("1") || t == QLatin1String("-1")
        || t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

bool zakup(const TKvtWiersz &w)
{
    return v(w, "DKM_KIERUNEK").trimmed() == QLatin1String("1");
}

bool sprzedaz(const TKvtWiersz &w)
{
    return v(w, "DKM_KIERUNEK").trimmed() == QLatin1String("-1");
}

// The number text with a decimal comma and without trailing zeros ("1234.50" -> "1234,5", "12.00" -> "12").
QString bezZer(const QString &liczba)
{
    QString t = liczba.trimmed();
    t.replace(u',', u'.');
    if (t.contains(u'.')) {
        while (t.endsWith(u'0'))
            t.chop(1);
        if (t.endsWith(u'.'))
            t.chop(1);
    }
    if (t.isEmpty() || t == QLatin1String("-"))
        t = QStringLiteral("0");
    if (t == QLatin1String("-0"))
        t = QStringLiteral("0");
    return t.replace(u'.', u',');
}

int calkowita(const QString &liczba)
{
    QString t = liczba.trimmed();
    t.replace(u',', u'.');
    return qRound(t.toDouble());
}

// Each CR and LF one blank: a value never splits its line.
QString jednaLinia(QString tekst)
{
    tekst.replace(u'\r', u' ');
    tekst.replace(u'\n', u' ');
    return tekst;
}

// What differs between the files: the separator, the text escapes, the dates, the fields and the
// rate groups.
struct TFormatPliku
{
    QChar separator;
    bool cytaty;   // texts quoted, a quote inside doubled
    QString formatDaty;
    QChar separatorDaty;
    std::span<const TPole> glowa;    // up to the rate groups
    std::span<const TPole> koniec;   // after them
    // After the rates, empty fields up to this field (Symfonia) or up to this number of rates
    // (StreamSoft); 0: none.
    int doPola;
    int doStawek;
    std::function<QStringList(const TKvtWiersz &)> stawka;   // the fields of one rate row (its DVT_ columns)
    std::function<void(TKvtWiersz &)> pochodne;              // the derived values "_..."
    const char *kolumny;   // the register's columns this file reads besides the common ones
};

// ---- Symfonia FK ----

const TPole kSymfoniaGlowa[] = {
    {1, 1, Forma::Tekst, "ID"},
    {2, 2, Forma::Cytat, "DKM_KSIEGOWOSC"},
    {3, 3, Forma::Data, "DATA_REJESTR"},
    {4, 4, Forma::Data, "_DATA_WPLYWU"},
    {5, 5, Forma::PustyTekst, nullptr},
    {6, 6, Forma::Cytat, "_NUMER"},
    {7, 7, Forma::Cytat, "NUMER_KOREKTY"},
    {8, 8, Forma::Wyliczona, "_RODZAJ"},
    {9, 9, Forma::Wyliczona, "_KOREKTA"},
    {10, 10, Forma::Wyliczona, "_ZAKUP"},
    {11, 12, Forma::PustePole, nullptr},
    {13, 13, Forma::Cytat, "_KNT_KOD"},
    {14, 14, Forma::Cytat, "KNT_NAZWA"},
    {15, 15, Forma::Cytat, "KNT_NAZWA2"},
    {16, 16, Forma::Cytat, "KNT_ULICA"},
    {17, 17, Forma::Cytat, "KNT_KODP"},
    {18, 18, Forma::Cytat, "KNT_MIASTO"},
    {19, 19, Forma::Cytat, "KNT_NIP"},
    {20, 20, Forma::Cytat, "KNT_KONTO_REJESTR"},
    {21, 21, Forma::Tekst, "KNT_STATUS"},
    {22, 22, Forma::Wyliczona, "_KRAJ"},
    {23, 23, Forma::PustePole, nullptr},
    {24, 25, Forma::PustyTekst, nullptr},
    {26, 33, Forma::Stala, "0.00"},
    {34, 34, Forma::PustyTekst, nullptr},
    {35, 36, Forma::Stala, "0.00"},
    {37, 38, Forma::PustePole, nullptr},
    {39, 39, Forma::Data, "TERMIN_ZAPLATY"},
    {40, 40, Forma::Kwota, "DVT_SUM_WARTOSC_BRUTTO"},
    {41, 44, Forma::PustePole, nullptr},
    {45, 47, Forma::Stala, "0.00"},
    {48, 48, Forma::PustyTekst, nullptr},
    {49, 60, Forma::Stala, "0.00"},
};

const TPole kSymfoniaKoniec[] = {
    {133, 133, Forma::Data, "_DATA_WYSTAWIENIA"},
    {134, 134, Forma::Cytat, "_PRODUKTY"},
    {135, 135, Forma::Stala, "\"8.0\""},
    {136, 136, Forma::Cytat, "DEW_WLT_KOD"},
    {137, 137, Forma::Kwota, "DEW_KWL_KURS"},
    {138, 138, Forma::Kwota, "DVT_WARTOSC_NETTO_WALUTA"},
    {139, 139, Forma::Kwota, "DVT_WARTOSC_BRUTTO_WALUTA"},
    {140, 140, Forma::Tekst, "WLT_PODSTAWOWA"},
    {141, 141, Forma::Tekst, "JEST_REJESTR"},
    {142, 142, Forma::Wyliczona, "_FWZ"},
    {143, 143, Forma::Cytat, "_KONTO"},
};

// The class of a zero rate by the first two characters of its code, case-sensitive; others 0.
const std::pair<const char *, int> kKlasyZerowe[] = {{"zw", 1}, {"np", 4}};
// A non-zero rate below this is of class 2, others of class 0.
constexpr int kStawkaObnizona = 22;
// KNT_KRAJ_STATUS 0, 1, 2 as the file numbers them; another value an empty field.
const char *const kKrajSymfonia[] = {"0", "3", "1"};
const char *const kBezNumeruDokumentu[] = {"FWZ", "KFW"};

bool bezNumeruDokumentu(const TKvtWiersz &w)
{
    const QString kod = v(w, "DKM_KOD");
    for (const char *k : kBezNumeruDokumentu)
        if (kod == QLatin1String(k))
            return true;
    return false;
}

QStringList stawkaSymfonia(const TKvtWiersz &w)
{
    const int stawka = calkowita(v(w, "DVT_RD_SVT_WARTOSC"));
    int klasa = 0;
    if (stawka != 0) {
        klasa = stawka < kStawkaObnizona ? 2 : 0;
    } else {
        const QString kod = v(w, "DVT_RD_SVT_KOD").left(2);
        for (const auto &[prefiks, k] : kKlasyZerowe)
            if (kod == QLatin1String(prefiks))
                klasa = k;
    }
    return {QString::number(klasa), QString::number(stawka), KonwCena(bezZer(v(w, "DVT_WARTOSC_NETTO"))),
            KonwCena(bezZer(v(w, "DVT_WARTOSC_VAT")))};
}

void pochodneSymfonia(TKvtWiersz &w)
{
    const bool z = zakup(w);
    const bool s = sprzedaz(w);
    w[QStringLiteral("_DATA_WPLYWU")] = v(w, z ? "DOKUMENT_DATA_WPLYWU" : "DATA_EWIDENCJI");
    w[QStringLiteral("_NUMER")] =
        z && !bezNumeruDokumentu(w) ? v(w, "KOD") + QStringLiteral(" [") + v(w, "DEW_KOD") + u']' : v(w, "KOD");
    w[QStringLiteral("_RODZAJ")] = s ? QStringLiteral("2") : QStringLiteral("1");
    w[QStringLiteral("_KOREKTA")] = prawda(v(w, "KOREKTA")) ? QStringLiteral("1") : QStringLiteral("0");
    w[QStringLiteral("_ZAKUP")] = s ? QStringLiteral("0") : QStringLiteral("1");
    w[QStringLiteral("_KNT_KOD")] = vyn::rtl::Trim(v(w, "KNT_KOD"));
    bool liczba = false;
    const int kraj = v(w, "KNT_KRAJ_STATUS").trimmed().toInt(&liczba);
    w[QStringLiteral("_KRAJ")] =
        liczba && kraj >= 0 && kraj < int(std::size(kKrajSymfonia)) ? QLatin1String(kKrajSymfonia[kraj]) : QString();
    w[QStringLiteral("_DATA_WYSTAWIENIA")] = v(w, z ? "KRG_DOKUMENT_DATA_WYSTAWIENIA" : "KRG_DATA_WYSTAWIENIA");
    const QString produkty = v(w, "DPZ_PRD_NAZWA_LIST");
    w[QStringLiteral("_PRODUKTY")] =
        produkty.size() > kOpisProduktow ? produkty.left(kOpisProduktow) + QStringLiteral("...") : produkty;
    w[QStringLiteral("_FWZ")] = bezNumeruDokumentu(w) ? QStringLiteral("1") : QStringLiteral("0");
}

// ---- StreamSoft Ala ----

const TPole kStreamSoftGlowa[] = {
    {1, 1, Forma::Tekst, "KOD"},
    {2, 2, Forma::Data, "DATA_WYSTAWIENIA"},
    {3, 3, Forma::Suma, "DVT_SUM_WARTOSC_NETTO"},
    {4, 4, Forma::Wyliczona, "_RODZAJ"},
    {5, 5, Forma::Tekst, "KNT_KONTO_REJESTR"},
    {6, 6, Forma::Tekst, "KNT_NAZWA"},
    {7, 7, Forma::Tekst, "KNT_ULICA"},
    {8, 8, Forma::Tekst, "KNT_MIASTO"},
    {9, 9, Forma::Tekst, "KNT_KODP"},
    {10, 10, Forma::Tekst, "KNT_NIP"},
    {11, 11, Forma::PustePole, nullptr},
    {12, 12, Forma::Wyliczona, "_STRONA"},
    {13, 13, Forma::Wyliczona, "_KOREKTA"},
    {14, 14, Forma::Wyliczona, "_BRUTTO"},
    {15, 15, Forma::Stala, "0"},
    {16, 16, Forma::Wyliczona, "_UE"},
};

const TPole kStreamSoftKoniec[] = {
    {25, 25, Forma::Tekst, "_NUMER_KOREKTY"},
    {26, 26, Forma::Data, "DOKUMENT_KRG_DATA_WYSTAWIENIA"},
    {27, 27, Forma::Tekst, "_NAZWA"},
    {28, 30, Forma::Stala, "0"},
    {31, 31, Forma::Tekst, "KNT_KONTO_REJESTR"},
    {32, 32, Forma::Wyliczona, "_KRAJ"},
    {33, 33, Forma::Tekst, "KNT_NIP_KRAJ"},
    {34, 36, Forma::Stala, "0"},
    {37, 37, Forma::Data, "DATA_REJ_WYSTAWIENIA"},
    {38, 38, Forma::Data, "_DATA_SPRZEDAZY"},
    {39, 39, Forma::Stala, "N"},
    {40, 40, Forma::Suma, "DVT_SUM_WARTOSC_NETTO"},
};

// The rate fields written at least (empty ones after the document's).
constexpr int kStawkiStreamSoft = 8;

QString takNie(bool tak)
{
    return tak ? QStringLiteral("T") : QStringLiteral("N");
}

QStringList stawkaStreamSoft(const TKvtWiersz &w)
{
    return {QString::number(calkowita(v(w, "DVT_RD_SVT_WARTOSC"))) + QStringLiteral("%:")
            + KonwCena(bezZer(v(w, "DVT_WARTOSC_NETTO"))) + u':' + KonwCena(bezZer(v(w, "DVT_WARTOSC_VAT")))};
}

void pochodneStreamSoft(TKvtWiersz &w)
{
    const bool s = sprzedaz(w);
    const bool korekta = prawda(v(w, "KOREKTA"));
    const QString kraj = v(w, "KNT_KRAJ_STATUS").trimmed();
    w[QStringLiteral("_RODZAJ")] = s ? QStringLiteral("7") : QStringLiteral("10");
    w[QStringLiteral("_STRONA")] = zakup(w) ? QStringLiteral("Z") : QStringLiteral("S");
    w[QStringLiteral("_KOREKTA")] = takNie(korekta);
    w[QStringLiteral("_BRUTTO")] = takNie(v(w, "DEW_CENY_BRUTTO").trimmed() == QLatin1String("1"));
    w[QStringLiteral("_UE")] = takNie(kraj == QLatin1String("2"));
    w[QStringLiteral("_NUMER_KOREKTY")] = korekta ? v(w, "NUMER_KOREKTY") : QString();
    w[QStringLiteral("_NAZWA")] = kvt::ZwrocKntNazwa(v(w, "KNT_NAZWA"), v(w, "KNT_NAZWA2"));
    w[QStringLiteral("_KRAJ")] = takNie(kraj == QLatin1String("1"));
    w[QStringLiteral("_DATA_SPRZEDAZY")] = v(w, s ? "DATA_EWIDENCJI" : "DATA_WYSTAWIENIA");
}

// ---- Writing ----

// A line built field by field, the separator between fields.
struct TLinia
{
    QString tekst;
    int pola = 0;

    QString &nowe(QChar separator)
    {
        if (pola++ > 0)
            tekst += separator;
        return tekst;
    }
};

class TPisarz
{
public:
    explicit TPisarz(const TFormatPliku &format) : m_format(format), m_ustawieniaDaty(ustawieniaDaty(format)) {}

    void tekst(QString &linia, const QString &wartosc) const
    {
        QString t = jednaLinia(wartosc);
        if (!m_format.cytaty)
            t.replace(m_format.separator, u',');
        linia += t;
    }

    void cytat(QString &linia, const QString &wartosc) const
    {
        if (!m_format.cytaty)
            return tekst(linia, wartosc);
        QString t = jednaLinia(wartosc);
        t.replace(u'"', QStringLiteral("\"\""));
        linia += u'"';
        linia += t;
        linia += u'"';
    }

    // A file's dates are few (a month's days): each distinct text is converted once.
    void data(QString &linia, const QString &wartosc) const
    {
        auto it = m_daty.constFind(wartosc);
        if (it == m_daty.constEnd()) {
            QString d;
            if (!wartosc.trimmed().isEmpty()) {
                const QDate dzien = vyn::rtl::StrToDateDef(wartosc.trimmed(), QDate());
                d = dzien.isValid() ? vyn::rtl::DateToStr(dzien, m_ustawieniaDaty) : QString();
            }
            it = m_daty.insert(wartosc, m_format.cytaty ? u'"' + d + u'"' : d);
        }
        linia += *it;
    }

    // The regional settings with the file's own date format, taken once for the whole file.
    static vyn::rtl::RegionalSettings ustawieniaDaty(const TFormatPliku &format)
    {
        vyn::rtl::RegionalSettings u = vyn::rtl::regionalSettings();
        u.dateSeparator = format.separatorDaty;
        u.shortDateFormat = format.formatDaty;
        return u;
    }

    void pola(TLinia &linia, const TKvtWiersz &w, std::span<const TPole> tabela) const
    {
        for (const TPole &p : tabela) {
            const QString wartosc = p.zrodlo ? v(w, p.zrodlo) : QString();
            for (int n = p.od; n <= p.doPola; ++n)
                pole(linia.nowe(m_format.separator), p, wartosc);
        }
    }

    void pole(QString &linia, const TPole &p, const QString &wartosc) const
    {
        switch (p.forma) {
        case Forma::Tekst: return tekst(linia, wartosc);
        case Forma::Cytat: return cytat(linia, wartosc);
        case Forma::Data: return data(linia, wartosc);
        case Forma::Kwota: linia += KonwCena(bezZer(wartosc)); return;
        case Forma::Suma: linia += bezZer(wartosc); return;
        case Forma::PustyTekst: linia += QLatin1String("\"\""); return;
        case Forma::PustePole: return;
        case Forma::Stala: linia += QLatin1String(p.zrodlo); return;
        case Forma::Wyliczona: linia += wartosc; return;
        }
    }

    // One line per document: its rows are adjacent (sorted by register date, then ID). `nastepny`
    // gives the rows one at a time (false after the last), so only the lines are kept; given the
    // document's ID, a further row of it takes only its rate's columns. The document's first row
    // takes its derived values and the two maps swap, so no row is copied.
    QStringList linie(const std::function<bool(TKvtWiersz &, const QString *)> &nastepny,
                      const std::function<QString(const TKvtWiersz &)> &konto) const
    {
        QStringList wynik;
        TKvtWiersz dokument;
        TKvtWiersz wiersz;
        bool jest = nastepny(dokument, nullptr);
        while (jest) {
            const QString id = v(dokument, "ID");
            m_format.pochodne(dokument);
            if (konto)
                dokument[QStringLiteral("_KONTO")] = konto(dokument);
            TLinia linia;
            linia.tekst.reserve(m_dlugosc);
            pola(linia, dokument, m_format.glowa);
            int stawki = 1;
            for (const QString &pole : m_format.stawka(dokument))
                linia.nowe(m_format.separator) += pole;
            for (jest = nastepny(wiersz, &id); jest && v(wiersz, "ID") == id; jest = nastepny(wiersz, &id), ++stawki)
                for (const QString &pole : m_format.stawka(wiersz))
                    linia.nowe(m_format.separator) += pole;
            while (linia.pola < m_format.doPola)
                linia.nowe(m_format.separator);
            for (; stawki < m_format.doStawek; ++stawki)
                linia.nowe(m_format.separator);
            pola(linia, dokument, m_format.koniec);
            m_dlugosc = std::max(m_dlugosc, linia.tekst.size());
            wynik.append(std::move(linia.tekst));
            std::swap(dokument, wiersz);
        }
        return wynik;
    }

private:
    const TFormatPliku &m_format;
    const vyn::rtl::RegionalSettings m_ustawieniaDaty;
    mutable QHash<QString, QString> m_daty;
    mutable qsizetype m_dlugosc = 0;
};

const TFormatPliku &formatSymfonia()
{
    static const TFormatPliku f{
        u',',
        true,
        QStringLiteral("yy/mm/dd"),
        u'/',
        kSymfoniaGlowa,
        kSymfoniaKoniec,
        132,
        0,
        stawkaSymfonia,
        pochodneSymfonia,
        "DKM_KSIEGOWOSC, DOKUMENT_DATA_WPLYWU, KRG_DOKUMENT_DATA_WYSTAWIENIA, KRG_DATA_WYSTAWIENIA, "
        "DKM_KOD, DEW_KOD, DPZ_PRD_NAZWA_LIST, KNT_KOD, KNT_STATUS, DEW_WLT_KOD, DEW_KWL_KURS, "
        "DVT_WARTOSC_NETTO_WALUTA, DVT_WARTOSC_BRUTTO_WALUTA, WLT_PODSTAWOWA, JEST_REJESTR, "
        "DKM_SYGNATURA, MGZ_SYGNATURA, TERMIN_ZAPLATY, DVT_SUM_WARTOSC_BRUTTO, DVT_RD_SVT_KOD"};
    return f;
}

const TFormatPliku &formatStreamSoft()
{
    static const TFormatPliku f{u';',
                                false,
                                QStringLiteral("dd/mm/yyyy"),
                                u'-',
                                kStreamSoftGlowa,
                                kStreamSoftKoniec,
                                0,
                                kStawkiStreamSoft,
                                stawkaStreamSoft,
                                pochodneStreamSoft,
                                "DATA_WYSTAWIENIA, DOKUMENT_KRG_DATA_WYSTAWIENIA, DATA_REJ_WYSTAWIENIA, KNT_NIP_KRAJ, "
                                "DEW_CENY_BRUTTO, DVT_SUM_WARTOSC_NETTO"};
    return f;
}

void loguj(const QString &tekst)
{
    if (IF && IF->Log)
        IF->Log->Error(QStringLiteral("[LogKvt] ") + tekst);
}

// The columns both files read; each file adds its own (only these: the rows are sorted with them,
// and each further column costs the engine, the sums and the product list a look-up per row).
const char *const kKolumnyRejestru =
    "ID, DKM_KIERUNEK, DATA_REJESTR, DATA_EWIDENCJI, KOD, KOREKTA, NUMER_KOREKTY, KNT_NAZWA, KNT_NAZWA2, KNT_ULICA, "
    "KNT_KODP, KNT_MIASTO, KNT_NIP, KNT_KONTO_REJESTR, KNT_KRAJ_STATUS, DVT_RD_SVT_WARTOSC, DVT_WARTOSC_NETTO, "
    "DVT_WARTOSC_VAT";

// The statement of the register rows of the export map's period and directions, the VAT row's key
// last, unsorted (the engine would sort the wide rows whole; `kolejnoscRejestru` sorts their keys);
// empty when no direction is chosen (an empty register).
QString zapytanieRejestru(const TAppMapa &p, const TFormatPliku &format)
{
    const QString where =
        kvt::WarunekRejestru(AppLog::vynValue(&p, kDataOd), AppLog::vynValue(&p, kDataDo),
                             prawda(AppLog::vynValue(&p, kRejSpr)), prawda(AppLog::vynValue(&p, kRejZak)));
    return where.isEmpty() ? QString()
                           : QStringLiteral("SELECT ") + QLatin1String(kKolumnyRejestru) + QStringLiteral(", ")
            + QLatin1String(format.kolumny) + QStringLiteral(", DVT_ID FROM V_DEW_REJESTR_WIERSZE ") + where;
}

// The fetched rows' numbers in the files' order: by register date, document, then VAT row.
std::vector<int> kolejnoscRejestru(const vyn::rtl::DataSet &q)
{
    struct Klucz
    {
        QString data;
        double dokument = 0;
        double wiersz = 0;
        int numer = 0;
    };
    const int data = q.fieldIndex(QStringLiteral("DATA_REJESTR"));
    const int dokument = q.fieldIndex(QStringLiteral("ID"));
    const int wiersz = q.fieldIndex(QStringLiteral("DVT_ID"));
    std::vector<Klucz> klucze(std::size_t(q.recordCount()));
    for (int r = 0; r < q.recordCount(); ++r) {
        Klucz &k = klucze[std::size_t(r)];
        k.data = q.text(r, data);
        q.number(r, dokument, k.dokument);
        q.number(r, wiersz, k.wiersz);
        k.numer = r;
    }
    std::sort(klucze.begin(), klucze.end(), [](const Klucz &a, const Klucz &b) {
        return std::tie(a.data, a.dokument, a.wiersz) < std::tie(b.data, b.dokument, b.wiersz);
    });
    std::vector<int> numery;
    numery.reserve(klucze.size());
    for (const Klucz &k : klucze)
        numery.push_back(k.numer);
    return numery;
}

// A row's columns as text (numbers with ".", dates "yyyy-MM-dd", NULL ""), the columns given by
// their positions in name order, so each goes to the map's end. A map that holds these columns
// already (a previous row's, with derived values "_..." that sort after every column) keeps its
// entries and takes the new values.
void czytajWiersz(const vyn::rtl::DataSet &q, int wiersz, const QStringList &kolumny, const std::vector<int> &porzadek,
                  TKvtWiersz &w)
{
    if (w.size() >= porzadek.size() && !porzadek.empty()
        && std::next(w.begin(), qsizetype(porzadek.size()) - 1)->first == kolumny[porzadek.back()]) {
        auto it = w.begin();
        for (const int i : porzadek)
            (it++)->second = q.text(wiersz, i);
        return;
    }
    w.clear();
    for (const int i : porzadek)
        w.emplace_hint(w.end(), kolumny[i], q.text(wiersz, i));
}

bool zapisz(const TAppMapa &p, const QStringList &linie)
{
    const QString folder = AppLog::vynValue(&p, kDir);
    const QString plik = AppLog::vynValue(&p, kNazwaPliku);
    QString blad;
    if (folder.isEmpty() || plik.isEmpty() || plik.contains(u'/')
        || !vyn::rtl::saveCp1250Lines(folder + u'/' + plik, linie, &blad)) {
        loguj(QStringLiteral("Zapis pliku '%1' w '%2': %3").arg(plik, folder, blad));
        return false;
    }
    return true;
}

bool eksportuj(const TAppMapa &p, const TFormatPliku &format, const std::function<QString(const TKvtWiersz &)> &konto)
{
    if (!AppIF || !AppIF->Views.Val(IDX("MI_DEWREJ"))) {
        loguj(QStringLiteral("Brak widoku rejestru VAT (MI_DEWREJ)."));
        return false;
    }
    const QString sql = zapytanieRejestru(p, format);
    if (sql.isEmpty())
        return zapisz(p, {});   // no direction chosen: an empty register
    // The main connection, a query of the export's own, fetched whole and read in the files' order.
    vyn::fb::FbQuery q;
    if (AppDM && AppDM->itr1)
        q.setTransaction(*AppDM->itr1);
    q.setSql(sql);
    if (!q.open()) {
        loguj(QStringLiteral("Odczyt rejestru VAT: ") + q.errorText());
        return false;
    }
    q.fetchAll();
    const std::vector<int> kolejnosc = kolejnoscRejestru(q);
    QStringList kolumny = q.fieldNames();
    kolumny.removeLast();   // the VAT row's key orders the rows only
    std::vector<int> porzadek(std::size_t(kolumny.size()));
    std::iota(porzadek.begin(), porzadek.end(), 0);
    std::sort(porzadek.begin(), porzadek.end(), [&kolumny](int a, int b) { return kolumny[a] < kolumny[b]; });
    // A further row of the same document: its ID and its VAT row's columns, into a map read whole before.
    std::vector<int> stawka;
    for (int i = 0; i < kolumny.size(); ++i)
        if (kolumny[i] == QLatin1String("ID") || kolumny[i].startsWith(QLatin1String("DVT_")))
            stawka.push_back(i);
    const int idKolumny = kolumny.indexOf(QStringLiteral("ID"));
    std::size_t nr = 0;
    const auto nastepny = [&](TKvtWiersz &w, const QString *dokument) {
        if (nr >= kolejnosc.size())
            return false;
        const int r = kolejnosc[nr++];
        if (dokument && w.size() >= porzadek.size() && q.text(r, idKolumny) == *dokument) {
            for (const int i : stawka)
                w[kolumny[i]] = q.text(r, i);
            return true;
        }
        czytajWiersz(q, r, kolumny, porzadek, w);
        return true;
    };
    return zapisz(p, TPisarz(format).linie(nastepny, konto));
}

}   // namespace

namespace kvt {

QString KonwCena(const QString &tekst)
{
    const qsizetype przecinek = tekst.indexOf(u',');
    QString wynik = tekst;
    if (przecinek < 0)
        return wynik + QStringLiteral(".00");
    const qsizetype miejsc = tekst.size() - przecinek - 1;
    if (miejsc == 1)
        wynik += u'0';
    return wynik.replace(u',', u'.');
}

QString ZmienFormatDaty(const QString &tekst, const QString &format, QChar separator)
{
    if (tekst.isEmpty())
        return {};
    vyn::rtl::RegionalSettings u = vyn::rtl::regionalSettings();
    u.dateSeparator = separator;
    u.shortDateFormat = format;
    QDate dzien;
    if (!vyn::rtl::TryStrToDate(tekst, dzien, u))
        return {};
    return vyn::rtl::DateToStr(dzien, u);
}

QString ZwrocKntNazwa(const QString &nazwa, const QString &nazwa2)
{
    if (nazwa.isEmpty())
        return nazwa2;
    return nazwa2.isEmpty() ? nazwa : nazwa + u'^' + nazwa2;
}

QString WarunekRejestru(const QString &od, const QString &doDnia, bool sprzedaz, bool zakupy)
{
    TvynView *rejestr = AppIF ? AppIF->Views.Val(IDX("MI_DEWREJ")) : nullptr;
    QStringList kierunki;
    if (sprzedaz)
        kierunki << QStringLiteral("-1");
    if (zakupy)
        kierunki << QStringLiteral("1");
    if (!rejestr || kierunki.isEmpty())
        return {};
    TvynConditions warunki;
    warunki.emplace(QStringLiteral("DATA_REJESTR"),
                    TvynDbWhereConditions(vynSqlGlobal::woBetween, od, doDnia, false, false));
    warunki.emplace(QStringLiteral("DKM_KIERUNEK"),
                    TvynDbWhereConditions(vynSqlGlobal::woIn, kierunki.join(u'\n'), {}, false, false));
    warunki.emplace(QStringLiteral("DVT_FK_SVT"),
                    TvynDbWhereConditions(vynSqlGlobal::woIsNotNull, {}, {}, false, false));
    return rejestr->MakeWhere(&warunki, QString());
}

bool EksSymfonia(const TAppMapa &parametry)
{
    const QString mapa = vyn::rtl::baseOrProgramFile(QLatin1String(kMapaKont));
    if (mapa.isEmpty()) {
        AppIF->Kom(QStringLiteral("Eksport zakończony niepowodzeniem. Brak pliku 'kontaSymfonia.ini'."),
                   vynKmn::kmnInformacja);
        return false;
    }
    const vyn::rtl::IniFile konta(mapa);
    // Each warehouse and kind read from the map once (a read looks at the file on disk).
    QHash<QString, QString> odczytane;
    return eksportuj(parametry, formatSymfonia(), [&konta, &odczytane](const TKvtWiersz &w) {
        const QString magazyn = v(w, "MGZ_SYGNATURA");
        const QString rodzaj = v(w, "DKM_SYGNATURA");
        const QString klucz = magazyn + u'\n' + rodzaj;
        auto it = odczytane.constFind(klucz);
        if (it == odczytane.constEnd())
            it = odczytane.insert(klucz, konta.ReadString(magazyn, rodzaj, QString()));
        return *it;
    });
}

bool EksStreamSoft(const TAppMapa &parametry)
{
    return eksportuj(parametry, formatStreamSoft(), {});
}

int DialogRejestrow(TAppMapa parametry, QWidget *owner, TAppMapa &wartosci)
{
    // Kept for the user who chose it; another login starts from the dialog's own month.
    static QString uzytkownik;
    static TAppMapa okres;
    const QString biezacy = AppData ? AppData->Val(mapy::kUzytkownik, QStringLiteral("ID")) : QString();
    wartosci = biezacy == uzytkownik ? okres : TAppMapa();
    const int wynik = AppIF ? AppIF->Dialog(IDX("DI_REJESTRY_VAT"), &wartosci, &parametry, owner) : -1;
    if (wynik > 0) {
        uzytkownik = biezacy;
        okres = {{kDataOd, AppLog::vynValue(&wartosci, kDataOd)}, {kDataDo, AppLog::vynValue(&wartosci, kDataDo)}};
    }
    return wynik;
}

int EksportujRejestry(TAppMapa *, QWidget *owner, int, TAppMapa *)
{
    TAppMapa wartosci;
    const int wynik = DialogRejestrow({{QStringLiteral("_@TITLE"), QStringLiteral(" · EKSPORT REJESTRÓW VAT · ")},
                                       {QStringLiteral("WYBOR_REJESTROW"), QStringLiteral("1")}},
                                      owner, wartosci);
    if (wynik <= 0)
        return wynik;
    const QString typ = AppLog::vynValue(&wartosci, kTypEks);
    const bool symfonia = typ == QLatin1String(kTypSymfonia);
    if (!symfonia && typ != QLatin1String(kTypStreamSoft)) {
        AppIF->Kom(QStringLiteral("Wybierz typ eksportu."), vynKmn::kmnInformacja);
        return wynik;
    }
    if (!prawda(AppLog::vynValue(&wartosci, kRejSpr)) && !prawda(AppLog::vynValue(&wartosci, kRejZak))) {
        AppIF->Kom(QStringLiteral("Wybierz rejestr sprzedaży lub rejestr zakupów."), vynKmn::kmnInformacja);
        return wynik;
    }
    const QString folder = vyn::rtl::chooseFolder({QString(), QString(), nullptr});
    if (folder.isEmpty())
        return wynik;
    TAppMapa eksport;
    for (const QString &klucz : {kDataOd, kDataDo, kRejSpr, kRejZak})
        eksport[klucz] = AppLog::vynValue(&wartosci, klucz);
    eksport[kDir] = QDir::cleanPath(folder);
    eksport[kNazwaPliku] = QLatin1String(symfonia ? kPlikSymfonia : kPlikStreamSoft);
    const bool zapisano = symfonia ? EksSymfonia(eksport) : EksStreamSoft(eksport);
    if (zapisano)
        AppIF->Kom(QStringLiteral("Plik '%1' został zapisany we wskazanej lokalizacji.").arg(eksport[kNazwaPliku]),
                   vynKmn::kmnInformacja);
    else
        AppIF->Kom(QStringLiteral("Wystąpił błąd podczas zapisu pliku do wskazanej lokalizacji!"), vynKmn::kmnBlad);
    return wynik;
}

}   // namespace kvt
