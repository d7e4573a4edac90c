// SPDX-License-Identifier: GPL-3.0-or-later
#include "uWyciag.h"

#include "Convert.h"
#include "Cp1250.h"
#include "Regional.h"

#include <QRegularExpression>
#include <algorithm>
#include <QStringDecoder>

namespace csh {

namespace {

// At most 14 digits before the separator: NUMERIC(18,4) of the operation's amount.
constexpr int kCyfryCalosci = 14;
// Longest stretch of a rejected value that is quoted back to the user. odrzucony cuts anything
// longer and adds an ellipsis, so a 75-character text shows its first 60.
constexpr int kDlugoscWartosci = 60;

QString bezOdstepow(QString tekst)
{
    // isSpace also covers no-break spaces, so with a comma as separator "1 234,56" becomes
    // "1234,56"; the pattern in kwotaWyciagu admits no blanks.
    tekst.removeIf([](QChar c) { return c.isSpace(); });
    return tekst;
}

// The lines of the text at any line break.
QStringList podzielNaLinie(const QString &tekst)
{
    // The pair \r\n stands first in the alternation; with \r ahead of it one such break would
    // split twice, add an empty line and shift the line numbers shown to the user.
    static const QRegularExpression koniecLinii(QStringLiteral("\r\n|\n|\r"));
    return tekst.split(koniecLinii);
}

// A signed amount with the regional separator and at most two decimals that fits the column.
bool kwotaWyciagu(const QString &tekst)
{
    const QChar separator = vyn::rtl::regionalSettings().decimalSeparator;
    thread_local QChar wzorDla;
    thread_local QRegularExpression kwota;
    // The pattern is kept per thread, as the import parses off the window's thread, and is rebuilt
    // when the regional separator differs from the one it was made for. wzorDla starts as a null
    // character, so the first call builds it.
    if (wzorDla != separator) {
        // With a comma as separator "-12,5" and "1234,56" pass, while "1,234", "12," and a whole
        // part of 15 digits do not. The separator is escaped because a bare dot would match any
        // character.
        kwota.setPattern(QStringLiteral("^[-+]?\\d{1,%1}(%2\\d{1,2})?$")
                             .arg(kCyfryCalosci)
                             .arg(QRegularExpression::escape(QString(separator))));
        wzorDla = separator;
    }
    return kwota.match(tekst).hasMatch();
}

// An operation line by its look: a date-like first field, or a digit in the amount field.
bool wygladaNaOperacje(const QStringList &pola)
{
    if (pola.isEmpty() || pola[0].startsWith(u'#'))
        return false;
    // Looser than a real date: "2024-13-45" and "12.05" both match, so such a line reaches
    // GetValues' strict tests and is refused with a reason instead of being skipped in silence.
    static const QRegularExpression data(QStringLiteral("^\\s*\\d{1,4}[-./\\\\]\\d{1,2}([-./\\\\]\\d{1,4})?(\\D|$)"));
    static const QRegularExpression zwarta(QStringLiteral("^\\s*\\d{8}\\s*$"));
    if (data.match(pola[0]).hasMatch() || (pola.size() > 1 && zwarta.match(pola[0]).hasMatch()))
        return true;
    // Field 3 is the amount. A digit there is enough even when the first field is no date, so an
    // operation with a damaged date is reported and not lost.
    return pola.size() > 3 && std::any_of(pola[3].begin(), pola[3].end(), [](QChar c) { return c.isDigit(); });
}

// The result is a fresh object, so operations gathered before the bad line are dropped with the
// old one. The index counts from 0 and zlaLinia from 1; ImportujWyciag takes zlaLinia above 0 as a
// refusal.
TWyciag odrzucony(qsizetype indeks, TBladWyciagu blad, const QString &wartosc = QString())
{
    TWyciag w;
    w.zlaLinia = int(indeks + 1);
    w.blad = blad;
    w.zlaLiczba = wartosc.size() > kDlugoscWartosci ? wartosc.left(kDlugoscWartosci) + u'…' : wartosc;
    return w;
}

}   // namespace

QStringList PolaLinii(const QString &linia)
{
    QStringList pola;
    // For a;"b;c";d the last semicolon is at 7: the loop yields a, then b;c, and stops at i = 8,
    // leaving d out. A line without a semicolon gives -1 here and so no fields.
    const qsizetype ostatniSrednik = linia.lastIndexOf(u';');
    // One pass: i is where the rest of the line begins; it contains a semicolon while i <= ostatniSrednik.
    for (qsizetype i = 0; i <= ostatniSrednik;) {
        if (linia[i] == u'"') {
            ++i;
            const qsizetype cudzyslow = linia.indexOf(u'"', i);
            // i already stands past the quote and no other quote follows, so the next pass reads
            // the rest as plain text up to its semicolon.
            if (cudzyslow < 0)
                continue;
            pola << linia.sliced(i, cudzyslow - i);
            i = cudzyslow + 2;
        } else {
            // The search cannot fail here, since i is not beyond the last semicolon.
            const qsizetype srednik = linia.indexOf(u';', i);
            pola << linia.sliced(i, srednik - i);
            i = srednik + 1;
        }
    }
    return pola;
}

QString GetLineValue(const QString &linia, int indeks)
{
    const QStringList pola = PolaLinii(linia);
    // A negative index gives "XXX" as well.
    return indeks >= 0 && indeks < pola.size() ? pola[indeks] : QStringLiteral("XXX");
}

// Titles pass through here both when they are stored and when juzZaksiegowane compares them with
// booked rows; a change in the result would keep earlier imports from being recognised.
QString DelWhiteChars(const QString &tekst)
{
    qsizetype poczatek = 0, koniec = tekst.size();
    while (poczatek < koniec && tekst[poczatek] <= u' ')
        ++poczatek;
    while (koniec > poczatek && tekst[koniec - 1] <= u' ')
        --koniec;
    QString wynik;
    wynik.reserve(koniec - poczatek);
    // Only a plain space after a kept space is dropped, so "A   B" becomes "A B"; a tab or a
    // no-break space inside the text stays.
    for (qsizetype i = poczatek; i < koniec; ++i)
        if (!(tekst[i] == u' ' && !wynik.isEmpty() && wynik.back() == u' '))
            wynik += tekst[i];
    return wynik;
}

TLinieWyciagu DekodujWyciag(QByteArrayView bajty)
{
    TLinieWyciagu wynik;
    const bool bom = bajty.startsWith("\xEF\xBB\xBF");
    if (!bom) {
        QStringDecoder calosc(QStringConverter::Utf8);
        const QString tekst = calosc.decode(bajty);
        // Valid UTF-8 is used as decoded, and a file with bad bytes and no UTF-8 marker goes to
        // decodeText. Bad bytes together with the marker fall through to the line-by-line reading.
        if (!calosc.hasError() || !bajty.contains(kZnacznikOperacji.toUtf8())) {
            wynik.linie = podzielNaLinie(calosc.hasError() ? vyn::rtl::decodeText(bajty) : tekst);
            return wynik;
        }
    } else {
        bajty = bajty.sliced(3);
    }
    // UTF-8 line by line, so that one broken byte names its line.
    qsizetype poczatek = 0;
    // The bound is inclusive so that a file ending in a line break gets a last empty line, and an
    // empty file one empty line, just as podzielNaLinie gives.
    while (poczatek <= bajty.size()) {
        qsizetype koniec = poczatek;
        while (koniec < bajty.size() && bajty[koniec] != '\n' && bajty[koniec] != '\r')
            ++koniec;
        // A new decoder for each line keeps an error or an unfinished sequence from carrying over
        // to the next one.
        QStringDecoder linia(QStringConverter::Utf8);
        wynik.linie << linia.decode(bajty.sliced(poczatek, koniec - poczatek));
        if (linia.hasError())
            wynik.zleKodowanie.insert(wynik.linie.size() - 1);
        if (koniec + 1 < bajty.size() && bajty[koniec] == '\r' && bajty[koniec + 1] == '\n')
            ++koniec;
        poczatek = koniec + 1;
    }
    return wynik;
}

TWyciag GetValues(const QStringList &linie, const std::set<qsizetype> &zleKodowanie)
{
    TWyciag wyciag;
    // What comes before the operations block is the statement's own header (its account, period,
    // opening balance), whatever dates and amounts it shows.
    const auto znacznik =
        std::find_if(linie.cbegin(), linie.cend(), [](const QString &l) { return l.contains(kZnacznikOperacji); });
    // With the marker at index 7 reading starts at 8.
    const qsizetype pierwsza = znacznik == linie.cend() ? 0 : znacznik - linie.cbegin() + 1;
    for (qsizetype i = pierwsza; i < linie.size(); ++i) {
        const QString &linia = linie[i];
        if (linia.isEmpty() || !linia.contains(u';'))
            continue;
        // Both caps are tested before the line is known to be an operation, so any line with a
        // semicolon in the range read can refuse the file.
        if (linia.size() > kMaksDlugoscLinii)
            return odrzucony(i, TBladWyciagu::DlugaLinia);
        const QStringList pola = PolaLinii(linia);
        if (pola.size() > kMaksPolLinii)
            return odrzucony(i, TBladWyciagu::WielePol);
        if (!wygladaNaOperacje(pola))
            continue;
        // Tested after the look of the line, so broken bytes in a footer or a remark do not refuse
        // the statement.
        if (zleKodowanie.contains(i))
            return odrzucony(i, TBladWyciagu::Kodowanie);
        // The fifth field needs its own semicolon: a line ending in "4;5" has lost its balance
        // field.
        if (pola.size() < 5)
            return odrzucony(i, TBladWyciagu::Pola);
        // Serves the tests alone; the dates are kept as text and read again later by Dzien.
        QDate data;
        if (!vyn::rtl::TryStrToDate(pola[0], data))
            return odrzucony(i, TBladWyciagu::DataOperacji, pola[0]);
        if (!vyn::rtl::TryStrToDate(pola[1], data))
            return odrzucony(i, TBladWyciagu::DataKsiegowania, pola[1]);
        const QString kwota = bezOdstepow(pola[3]), saldo = bezOdstepow(pola[4]);
        if (!kwotaWyciagu(kwota))
            return odrzucony(i, TBladWyciagu::Kwota, pola[3]);
        if (!kwotaWyciagu(saldo))
            return odrzucony(i, TBladWyciagu::Saldo, pola[4]);
        // The importer reads DATA_KS, TYTUL and KWOTA with at(), which throws on a missing key, so
        // each line must carry them.
        wyciag.pozycje.push_back({int(i + 1),
                                  {{QStringLiteral("DATA"), pola[0]},
                                   {QStringLiteral("DATA_KS"), pola[1]},
                                   {QStringLiteral("TYTUL"), pola[2]},
                                   {QStringLiteral("KWOTA"), kwota},
                                   {QStringLiteral("SALDO"), saldo}}});
    }
    return wyciag;
}

QString OpisBledu(const TWyciag &wyciag)
{
    static const std::map<TBladWyciagu, QString> opisy = {
        {TBladWyciagu::DataOperacji, QStringLiteral("zawiera nieprawidłową datę operacji (%2)")},
        {TBladWyciagu::DataKsiegowania, QStringLiteral("zawiera nieprawidłową datę księgowania (%2)")},
        {TBladWyciagu::Pola, QStringLiteral("nie zawiera pięciu pól operacji zakończonych średnikiem")},
        {TBladWyciagu::Kwota, QStringLiteral("zawiera nieprawidłową kwotę (%2)")},
        {TBladWyciagu::Saldo, QStringLiteral("zawiera nieprawidłowe saldo po operacji (%2)")},
        {TBladWyciagu::Kodowanie, QStringLiteral("zawiera znaki niezgodne z kodowaniem UTF-8")},
        {TBladWyciagu::DlugaLinia, QStringLiteral("jest dłuższy niż %3 znaków")},
        {TBladWyciagu::WielePol, QStringLiteral("ma więcej niż %4 pól")},
    };
    const auto opis = opisy.find(wyciag.blad);
    // Brak has no entry, which makes the text empty for a parse that was not stopped.
    if (opis == opisy.end())
        return QString();
    QString tekst = QStringLiteral("Nie można zaimportować wyciągu. Wiersz %1 pliku ") + opis->second + u'.';
    // The text taken from the file goes in last; put in earlier, a "%1" inside it would be
    // replaced by the line number.
    return tekst.replace(QStringLiteral("%1"), QString::number(wyciag.zlaLinia))
        .replace(QStringLiteral("%3"), QString::number(kMaksDlugoscLinii))
        .replace(QStringLiteral("%4"), QString::number(kMaksPolLinii))
        .replace(QStringLiteral("%2"), wyciag.zlaLiczba);
}

QDate Dzien(const QString &tekst)
{
    QDate d;
    if (vyn::rtl::TryStrToDate(tekst.trimmed(), d))
        return d;
    // Ten characters hold the ISO date, so "2024-05-06 12:30:00" reads as 2024-05-06.
    return QDate::fromString(tekst.trimmed().left(10), Qt::ISODate);
}

QString NumerRachunku(const QStringList &linie)
{
    for (qsizetype i = 0; i < linie.size(); ++i) {
        const qsizetype z = linie[i].indexOf(kZnacznikRachunku);
        if (z < 0)
            continue;
        // A last field without its semicolon counts here.
        const auto pierwszePole = [](const QString &tekst) { return PolaLinii(tekst + u';').value(0).trimmed(); };
        const QString wTejLinii = pierwszePole(linie[i].mid(z + kZnacznikRachunku.size()));
        if (!wTejLinii.isEmpty())
            return wTejLinii;
        // Blank lines between the marker and the number are passed over. Only the first marker
        // counts: when nothing follows it, the search ends with an empty text.
        for (qsizetype j = i + 1; j < linie.size(); ++j)
            if (!linie[j].trimmed().isEmpty())
                return pierwszePole(linie[j]);
        return QString();
    }
    return QString();
}

}   // namespace csh
