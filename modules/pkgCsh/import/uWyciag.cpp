// SPDX-License-Identifier: GPL-3.0-or-later
#include "uWyciag.h"

#include "Convert.h"


namespace csh {

namespace {

const QString kZnacznikRachunku = QStringLiteral("#Numer rachunku;");

QString bezOdstepow(QString tekst)
{
    tekst.removeIf([](QChar c) { return c.isSpace(); });
    return tekst;
}

}   // namespace

QStringList PolaLinii(const QString &linia)
{
    QStringList pola;
    QString reszta = linia;
    while (reszta.contains(u';')) {
        if (reszta.startsWith(u'"')) {
            reszta.remove(0, 1);
            const qsizetype cudzyslow = reszta.indexOf(u'"');
            if (cudzyslow < 0)
                continue;
            pola << reszta.left(cudzyslow);
            reszta = reszta.mid(cudzyslow + 2);
        } else {
            const qsizetype srednik = reszta.indexOf(u';');
            pola << reszta.left(srednik);
            reszta = reszta.mid(srednik + 1);
        }
    }
    return pola;
}

QString GetLineValue(const QString &linia, int indeks)
{
    const QStringList pola = PolaLinii(linia);
    return indeks >= 0 && indeks < pola.size() ? pola[indeks] : QStringLiteral("XXX");
}

QString DelWhiteChars(const QString &tekst)
{
    qsizetype poczatek = 0, koniec = tekst.size();
    while (poczatek < koniec && tekst[poczatek] <= u' ')
        ++poczatek;
    while (koniec > poczatek && tekst[koniec - 1] <= u' ')
        --koniec;
    QString wynik;
    wynik.reserve(koniec - poczatek);
    for (qsizetype i = poczatek; i < koniec; ++i)
        if (!(tekst[i] == u' ' && !wynik.isEmpty() && wynik.back() == u' '))
            wynik += tekst[i];
    return wynik;
}

TWyciag GetValues(const QStringList &linie)
{
    TWyciag wyciag;
    for (qsizetype i = 0; i < linie.size(); ++i) {
        const QString &linia = linie[i];
        if (linia.isEmpty() || !linia.contains(u';'))
            continue;
        const QStringList pola = PolaLinii(linia);
        QDate data, dataKs;
        if (pola.size() < 5 || !vyn::rtl::TryStrToDate(pola[0], data) || !vyn::rtl::TryStrToDate(pola[1], dataKs))
            continue;
        const QString kwota = bezOdstepow(pola[3]), saldo = bezOdstepow(pola[4]);
        double liczba = 0;
        for (const QString *tekst : {&kwota, &saldo}) {
            if (!vyn::rtl::TryStrToFloat(*tekst, liczba)) {
                wyciag.pozycje.clear();
                wyciag.zlaLinia = int(i + 1);
                wyciag.zlaLiczba = tekst == &kwota ? pola[3] : pola[4];
                return wyciag;
            }
        }
        wyciag.pozycje.push_back({int(i + 1),
                                  {{QStringLiteral("DATA"), pola[0]},
                                   {QStringLiteral("DATA_KS"), pola[1]},
                                   {QStringLiteral("TYTUL"), pola[2]},
                                   {QStringLiteral("KWOTA"), kwota},
                                   {QStringLiteral("SALDO"), saldo}}});
    }
    return wyciag;
}

QDate Dzien(const QString &tekst)
{
    QDate d;
    if (vyn::rtl::TryStrToDate(tekst.trimmed(), d))
        return d;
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
        for (qsizetype j = i + 1; j < linie.size(); ++j)
            if (!linie[j].trimmed().isEmpty())
                return pierwszePole(linie[j]);
        return QString();
    }
    return QString();
}

}   // namespace csh
