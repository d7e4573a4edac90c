// SPDX-License-Identifier: GPL-3.0-or-later
#include "uAppGraniceKolumn.h"

#include "uAppLogPomoc.h"
#include "uvynDbTech.h"

#include <QMutex>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <optional>

namespace AppGranice {

namespace {

constexpr int kDlugoscCytatu = 60;

// Firebird's RDB$FIELD_TYPE codes of the types with a bound, and the digits a plain integer holds
// whole (SMALLINT 32767, INTEGER 2147483647, BIGINT 9223372036854775807).
const std::map<int, int> kCyfryCalkowitych = {{7, 4}, {8, 9}, {16, 18}};
const std::map<int, bool> kTekstowe = {{14, true}, {37, true}};

using TKolumnyTabeli = std::map<QString, TGranicaKolumny>;

TGranicaKolumny granica(int typ, int precyzja, int skala, int znaki)
{
    TGranicaKolumny g;
    if (kTekstowe.contains(typ)) {
        g.rodzaj = TGranicaKolumny::Rodzaj::Tekst;
        g.znaki = znaki;
    } else if (const auto c = kCyfryCalkowitych.find(typ); c != kCyfryCalkowitych.end()) {
        g.rodzaj = TGranicaKolumny::Rodzaj::Liczba;
        g.miejsca = -skala;
        g.cyfry = (precyzja > 0 ? precyzja : c->second) - g.miejsca;
    }
    return g;
}

TKolumnyTabeli czytajTabele(const QString &tabela)
{
    TKolumnyTabeli kolumny;
    TvynDbTech *dbt = AppLogPomoc::DomyslnyDbT();
    if (!dbt || !AppLogPomoc::JestIdentyfikatorem(tabela))
        return kolumny;
    TvynRecordSet wiersze;
    dbt->SelRecordSet(
        QStringLiteral("SELECT TRIM(RF.RDB$FIELD_NAME) AS POLE, F.RDB$FIELD_TYPE AS TYP, "
                       "COALESCE(F.RDB$FIELD_PRECISION, 0) AS PRECYZJA, COALESCE(F.RDB$FIELD_SCALE, 0) AS SKALA, "
                       "COALESCE(F.RDB$CHARACTER_LENGTH, 0) AS ZNAKI FROM RDB$RELATION_FIELDS RF "
                       "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = '")
            + tabela.toUpper() + u'\'',
        &wiersze, false);
    const auto liczba = [](const TvynRecord &w, const char *pole) {
        const auto it = w.find(QLatin1String(pole));
        return it == w.end() ? 0 : it->second.trimmed().toInt();
    };
    for (const TvynRecord &w : wiersze) {
        const auto pole = w.find(QStringLiteral("POLE"));
        if (pole != w.end())
            kolumny[pole->second.trimmed()] =
                granica(liczba(w, "TYP"), liczba(w, "PRECYZJA"), liczba(w, "SKALA"), liczba(w, "ZNAKI"));
    }
    return kolumny;
}

// A number as written: its sign, the digits before the separator without leading zeros and after
// it without trailing ones; nothing when it is no number.
struct TZapisLiczby
{
    QString calosc;
    QString ulamek;
};

std::optional<TZapisLiczby> zapisLiczby(const QString &tekst)
{
    QString zwarty = tekst;
    zwarty.removeIf([](QChar c) { return c.isSpace(); });
    static const QRegularExpression wzor(QStringLiteral("^[-+]?(\\d*)(?:[,.](\\d*))?$"));
    const QRegularExpressionMatch m = wzor.match(zwarty);
    if (!m.hasMatch() || (m.captured(1).isEmpty() && m.captured(2).isEmpty()))
        return std::nullopt;
    TZapisLiczby z{m.captured(1), m.captured(2)};
    while (z.calosc.startsWith(u'0'))
        z.calosc.remove(0, 1);
    while (z.ulamek.endsWith(u'0'))
        z.ulamek.chop(1);
    return z;
}

}   // namespace

TGranicaKolumny GranicaKolumny(const QString &tabela, const QString &kolumna)
{
    static QMutex zamek;
    static std::map<QString, TKolumnyTabeli> tabele;
    const QMutexLocker blokada(&zamek);
    auto t = tabele.find(tabela.toUpper());
    if (t == tabele.end()) {
        TKolumnyTabeli kolumny = czytajTabele(tabela);
        if (kolumny.empty())
            return {};   // read again next time: the database may not be open yet
        t = tabele.emplace(tabela.toUpper(), std::move(kolumny)).first;
    }
    const auto k = t->second.find(kolumna.toUpper());
    return k == t->second.end() ? TGranicaKolumny{} : k->second;
}

TGranicaKolumny NajwezszaKolumna(std::initializer_list<std::pair<const char *, const char *>> kolumny)
{
    TGranicaKolumny wynik;
    for (const auto &[tabela, kolumna] : kolumny) {
        const TGranicaKolumny g = GranicaKolumny(QLatin1String(tabela), QLatin1String(kolumna));
        if (g.rodzaj == TGranicaKolumny::Rodzaj::Brak)
            continue;
        if (wynik.rodzaj == TGranicaKolumny::Rodzaj::Brak) {
            wynik = g;
            continue;
        }
        wynik.znaki = std::min(wynik.znaki, g.znaki);
        wynik.cyfry = std::min(wynik.cyfry, g.cyfry);
        wynik.miejsca = std::min(wynik.miejsca, g.miejsca);
    }
    return wynik;
}

QString NajwiekszaWartosc(const TGranicaKolumny &granica)
{
    QString calosc;
    for (int i = 0; i < std::max(granica.cyfry, 1); ++i) {
        if (i > 0 && (granica.cyfry - i) % 3 == 0)
            calosc += u' ';
        calosc += granica.cyfry > 0 ? u'9' : u'0';
    }
    return granica.miejsca > 0 ? calosc + u',' + QString(granica.miejsca, u'9') : calosc;
}

QString Cytat(const QString &wartosc)
{
    return wartosc.size() > kDlugoscCytatu ? wartosc.left(kDlugoscCytatu) + u'…' : wartosc;
}

QString Przekroczenie(const TGranicaKolumny &granica, const QString &wartosc, bool zCytatem)
{
    using R = TGranicaKolumny::Rodzaj;
    const QString cytat = zCytatem ? QStringLiteral("„") + Cytat(wartosc) + QStringLiteral("” ") : QString();
    if (granica.rodzaj == R::Tekst && wartosc.size() > granica.znaki)
        return cytat + QStringLiteral("ma %1 znaków, a pole mieści najwyżej %2").arg(wartosc.size()).arg(granica.znaki);
    if (granica.rodzaj != R::Liczba)
        return QString();
    const std::optional<TZapisLiczby> z = zapisLiczby(wartosc);
    if (!z)
        return cytat + QStringLiteral("nie jest liczbą");
    if (z->calosc.size() > granica.cyfry || z->ulamek.size() > granica.miejsca)
        return cytat
            + QStringLiteral("przekracza zakres pola (największa wartość: %1)").arg(NajwiekszaWartosc(granica));
    return QString();
}

}   // namespace AppGranice
