// SPDX-License-Identifier: GPL-3.0-or-later
#include "uAppLogWyrazenia.h"

#include "Cp1250.h"
#include "uAppLog.h"
#include "uAppLogPomoc.h"
#include "uExpressionEvaluator.h"
#include "uKnfReguly.h"
#include "uvynDbTech.h"

#include <QStringList>

namespace {

// Prepares formula text and hands it to the expression evaluator as CP1250. Names are recognised
// by the letter set of KnfReguly, so substitution, listing and the configuration rules agree on
// what a name is. TestExpression reads the configured names, substitutes 1 for each through
// SetExpressionVariables and evaluates the result.
bool literaNazwy(QChar c)
{
    return KnfReguly::LiteryZmiennych.contains(c);
}

// A match counts only when no name letter touches either end: in "Dl+Dlx" the "Dl" at 0 is whole,
// the one at 3 is not, because x follows it.
bool calaNazwa(const QString &tekst, qsizetype poczatek, qsizetype dlugosc)
{
    const qsizetype koniec = poczatek + dlugosc;
    return (poczatek == 0 || !literaNazwy(tekst.at(poczatek - 1)))
        && (koniec == tekst.size() || !literaNazwy(tekst.at(koniec)));
}

int oblicz(const QString &tekst, double &wynik)
{
    return ExpressionEvaluator::calculateDouble(vyn::rtl::toCp1250(tekst), wynik);
}

}   // namespace

namespace AppLog {

int CalculateExpression(const QString &wyrazenie, double &wynik)
{
    QString tekst = wyrazenie;
    tekst.replace(QChar(u','), QChar(u'.'));
    return oblicz(tekst, wynik);
}

int TestExpression(const QString &wyrazenie)
{
    // The ten slots in one read of the configuration.
    QStringList kolumny;
    for (int i = 1; i <= 10; ++i)
        kolumny << QStringLiteral("ZM") + QString::number(i);
    TAppMapa konfiguracja;
    // Without a back-end the map stays empty and the formula reaches the evaluator with its names
    // still in it.
    if (TvynDbTech *dbt = AppLogPomoc::DomyslnyDbT())
        dbt->SelRecord(QStringLiteral("SELECT ") + kolumny.join(u',') + QStringLiteral(" FROM KONFIGURACJA"),
                       &konfiguracja, false);
    std::map<QString, QString> zmienne;
    for (const QString &kolumna : std::as_const(kolumny)) {
        const QString nazwa = vynValue(&konfiguracja, kolumna);
        if (!nazwa.isEmpty())
            zmienne.emplace(nazwa, QStringLiteral("1"));
    }
    // Only the return code matters here; the computed value is dropped.
    double brudnopis = 0;
    return oblicz(SetExpressionVariables(wyrazenie, &zmienne), brudnopis);
}

QString SetExpressionVariables(const QString &wyrazenie, const std::map<QString, QString> *wartosci)
{
    if (!wartosci)
        return wyrazenie;
    QString tekst = wyrazenie;
    for (const auto &[nazwa, wartosc] : *wartosci) {
        // An empty key would match at every position.
        if (nazwa.isEmpty())
            continue;
        qsizetype p = tekst.indexOf(nazwa);
        while (p >= 0) {
            // After a partial match the search moves on by one character; after a replacement it
            // resumes behind the inserted text, so a value containing its own name cannot make
            // this loop endless.
            qsizetype dalej = p + 1;
            if (calaNazwa(tekst, p, nazwa.size())) {
                tekst.replace(p, nazwa.size(), wartosc);
                dalej = p + wartosc.size();
            }
            p = tekst.indexOf(nazwa, dalej);
        }
    }
    return tekst;
}

QString GetVarNamesFromString(const QString &tekst)
{
    QString wynik;
    for (const QString &n : KnfReguly::NazwyZmiennych(tekst))
        wynik += n + QStringLiteral("\r\n");
    return wynik;
}

}   // namespace AppLog
