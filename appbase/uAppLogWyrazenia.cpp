/*
 * Evaluates arithmetic expressions typed as text, in which names may stand for values.
 * SetExpressionVariables puts values in place of names, and the finished text goes as Cp1250 bytes
 * to ExpressionEvaluator, whose result code is returned unchanged. What counts as a letter of a
 * name is decided in one place, which both the replacing and the listing of names rely on.
 */
#include "uAppLogWyrazenia.h"

#include "Cp1250.h"
#include "uAppLog.h"
#include "uExpressionEvaluator.h"

#include <QStringList>

namespace {

// Only unaccented Latin letters without Q and V. Digits, "_" and Polish letters therefore end a
// name.
bool literaNazwy(QChar c)
{
    const char16_t u = c.unicode();
    const bool litera = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
    return litera && u != u'Q' && u != u'V' && u != u'q' && u != u'v';
}

// True when no name letter touches the fragment on either side: in "AB+A" the name "A" is found
// whole only at position 3.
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

} // namespace

namespace AppLog {

// Decimal commas become points first, so "1,5*2" is computed as "1.5*2".
int CalculateExpression(const QString &wyrazenie, double &wynik)
{
    QString tekst = wyrazenie;
    tekst.replace(QChar(u','), QChar(u'.'));
    return oblicz(tekst, wynik);
}

int TestExpression(const QString &wyrazenie)
{
    // Each name configured in ZM1 to ZM10 gets the value 1, so the expression can be tried without
    // real data; the number computed is thrown away and just the code is returned.
    std::map<QString, QString> zmienne;
    for (int i = 1; i <= 10; ++i) {
        const QString nazwa = Konfiguracja(QStringLiteral("ZM") + QString::number(i));
        if (!nazwa.isEmpty())
            zmienne.emplace(nazwa, QStringLiteral("1"));
    }
    double brudnopis = 0;
    return oblicz(SetExpressionVariables(wyrazenie, &zmienne), brudnopis);
}

QString SetExpressionVariables(const QString &wyrazenie, const std::map<QString, QString> *wartosci)
{
    if (!wartosci)
        return wyrazenie;
    QString tekst = wyrazenie;
    for (const auto &[nazwa, wartosc] : *wartosci) {
        if (nazwa.isEmpty())
            continue;
        qsizetype p = tekst.indexOf(nazwa);
        while (p >= 0) {
            qsizetype dalej = p + 1;
            if (calaNazwa(tekst, p, nazwa.size())) {
                tekst.replace(p, nazwa.size(), wartosc);
                // The search goes on behind the inserted value. With "A" replaced by "A+1" it
                // would otherwise find its own result again and never end.
                dalej = p + wartosc.size();
            }
            p = tekst.indexOf(nazwa, dalej);
        }
    }
    return tekst;
}

// Lists each name once, in order of first appearance and with a line end after each: "A*B+A" gives
// "A\r\nB\r\n".
QString GetVarNamesFromString(const QString &tekst)
{
    QStringList nazwy;
    QString biezaca;
    const auto zakoncz = [&nazwy, &biezaca] {
        if (!biezaca.isEmpty() && !nazwy.contains(biezaca))
            nazwy << biezaca;
        biezaca.clear();
    };
    for (const QChar c : tekst) {
        if (literaNazwy(c))
            biezaca += c;
        else
            zakoncz();
    }
    // Closes a name that runs to the end of the text, where no other character follows to do it.
    zakoncz();
    QString wynik;
    for (const QString &n : std::as_const(nazwy))
        wynik += n + QStringLiteral("\r\n");
    return wynik;
}

} // namespace AppLog
