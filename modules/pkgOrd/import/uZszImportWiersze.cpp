// SPDX-License-Identifier: GPL-3.0-or-later
#include "uZszImportWiersze.h"

#include "Convert.h"
#include "uAppGraniceKolumn.h"
#include "uAppLog.h"
#include "uvynDbTech.h"
#include "uvynSql.h"

#include <QDate>
#include <QHash>
#include <algorithm>
#include <utility>
#include <vector>

namespace zsz_import {

const std::array<TPoleImportu, kLiczbaPol> kPola = {{
    {"A_KOD", "Kod produktu"},
    {"B_RCP_KOD", "Kod receptury"},
    {"C_JM_KOD", "Jednostka miary"},
    {"D_ILOSC", "Ilość"},
    {"E_CENA", "Cena"},
    {"F_DATA", "Data dostarczenia"},
}};

}   // namespace zsz_import

using namespace zsz_import;

namespace {

// The products of the import: not instances of a definable product, not system ones.
const QString kProdukty =
    QStringLiteral("SELECT P.ID, P.KOD, P.FK_SVT_SPRZEDAZ, S.WARTOSC AS SVT_WARTOSC, P.FK_JM, G.ID AS GPR_ID, "
                   "G.PRODUKT_DEFINIOWALNY FROM PRODUKTY P LEFT JOIN GRUPA_PRODUKTOWA G ON G.ID = P.FK_GPR "
                   "LEFT JOIN STAWKI_VAT S ON S.ID = P.FK_SVT_SPRZEDAZ "
                   "WHERE P.PRODUKT_DEFINIOWALNY_EGZEMPLARZ = 0 AND P.SYSTEMOWY = 0");
const QString kReceptury = QStringLiteral("SELECT ID, KOD, FK_PRD FROM RECEPTURY WHERE FK_PRD IS NOT NULL ORDER BY ID");
const QString kJednostki = QStringLiteral("SELECT ID, SYMBOL FROM JM ORDER BY ID");

const QString kSeparator = QStringLiteral("     :     ");

// A stored text as the database's equality compares it: trailing blanks do not count.
QString porownywany(const QString &tekst)
{
    qsizetype n = tekst.size();
    while (n > 0 && tekst.at(n - 1) == u' ')
        --n;
    return tekst.left(n);
}

QString pole(const TvynRecord &r, const char *nazwa)
{
    const auto it = r.find(QLatin1String(nazwa));
    return it == r.end() ? QString() : it->second;
}

struct TProdukt
{
    QString id;
    QString svt;
    QString stawka;   // the sale VAT rate's per cent: a net line's VAT multiplies its value by it
    QString jm;
    bool grupaDopuszcza = false;   // its group exists and is not one of definable products
};

struct TOdmowa
{
    bool zLinia;
    QString powod;
};

}   // namespace

struct TSlownikiImportuZsz::Dane
{
    // Code to the products of that code (a code of two products is refused).
    QHash<QString, std::vector<TProdukt>> produkty;
    // Product and recipe code to the first recipe's key.
    QHash<QPair<QString, QString>, QString> receptury;
    // Symbol to the keys of the units of that symbol.
    QHash<QString, std::vector<QString>> jednostki;
};

TSlownikiImportuZsz::TSlownikiImportuZsz() : d(std::make_unique<Dane>())
{}

TSlownikiImportuZsz::~TSlownikiImportuZsz() = default;

bool TSlownikiImportuZsz::Wczytaj(TvynDbTech *dbt)
{
    if (!dbt)
        return false;
    TvynRecordSet produkty, receptury, jednostki;
    if (dbt->SelRecordSet(kProdukty, &produkty, false) < 0 || dbt->SelRecordSet(kReceptury, &receptury, false) < 0
        || dbt->SelRecordSet(kJednostki, &jednostki, false) < 0)
        return false;
    d->produkty.clear();
    d->receptury.clear();
    d->jednostki.clear();
    d->produkty.reserve(qsizetype(produkty.size()));
    for (const TvynRecord &r : produkty)
        d->produkty[porownywany(pole(r, "KOD"))].push_back(
            {pole(r, "ID"), pole(r, "FK_SVT_SPRZEDAZ"), pole(r, "SVT_WARTOSC"), pole(r, "FK_JM"),
             !pole(r, "GPR_ID").isEmpty() && pole(r, "PRODUKT_DEFINIOWALNY") != QLatin1String("1")});
    // The rows come by key and a later insert replaces: walked back, the first recipe stays.
    for (auto it = receptury.rbegin(); it != receptury.rend(); ++it)
        d->receptury.insert({pole(*it, "FK_PRD"), porownywany(pole(*it, "KOD"))}, pole(*it, "ID"));
    for (const TvynRecord &r : jednostki)
        d->jednostki[porownywany(pole(r, "SYMBOL"))].push_back(pole(r, "ID"));
    return true;
}

TWierszImportuZsz TSlownikiImportuZsz::Sprawdz(const TPola &komorki, const TPola &kolumny) const
{
    TWierszImportuZsz w;
    const auto odmowa = [&](Pole p, const TOdmowa &o) {
        if (o.zLinia)
            w.linia = (p == kKod ? komorki[p] : QString()) + kSeparator + kolumny[p] + kSeparator + o.powod;
        return w;
    };
    // The product: exactly one of the code, of a group that exists and is no definable one.
    const QString &kod = komorki[kKod];
    const auto produkt = d->produkty.constFind(kod);
    if (kod.isEmpty() || produkt == d->produkty.cend() || produkt->size() != 1)
        return odmowa(kKod, {true, "Nieznany lub pusty kod produktu"});
    const TProdukt &p = produkt->front();
    if (!p.grupaDopuszcza)
        return odmowa(kKod, {false, ""});
    w.wejscie[QStringLiteral("PI_PRD_ID")] = p.id;
    w.wejscie[QStringLiteral("PI_FK_SVT")] = p.svt;
    // The recipe: one of the product's of that code; none for an empty cell (NULL).
    const QString &rcp = komorki[kReceptura];
    const auto receptura = d->receptury.constFind({p.id, rcp});
    if (receptura != d->receptury.cend())
        w.wejscie[QStringLiteral("PI_RCP_ID")] = receptura.value();
    else if (!rcp.isEmpty())
        return odmowa(kReceptura, {true, "Nieznany kod receptury, lub receptura nie należy do produktu"});
    // The unit: an existing symbol, the product's own unit.
    const QString &jm = komorki[kJednostka];
    const auto jednostka = d->jednostki.constFind(jm);
    if (jednostka == d->jednostki.cend())
        return odmowa(kJednostka,
                      jm.isEmpty() ? TOdmowa{true, "Nieznana jednostka miary"}
                                   : TOdmowa{true, "Nieokreślona jednostka miary"});
    if (std::find(jednostka->begin(), jednostka->end(), p.jm) == jednostka->end())
        return odmowa(kJednostka, {false, ""});
    // Numbers with either decimal separator, passed on as numbers.
    const double ilosc = AppLog::vynStrToDouble(komorki[kIlosc], 0);
    if (!(ilosc > 0))
        return odmowa(kIlosc, {true, "Niepoprawna ilość"});
    w.wejscie[QStringLiteral("PI_ILOSC")] = QString::number(ilosc, 'f', 4);
    if (const QString zakres =
            AppGranice::Przekroczenie(AppGranice::GranicaIlosciPozycji(), w.wejscie[QStringLiteral("PI_ILOSC")]);
        !zakres.isEmpty())
        return odmowa(kIlosc, {true, QStringLiteral("Ilość ") + zakres});
    const double cena = AppLog::vynStrToDouble(komorki[kCena], -1);
    if (!(cena >= 0))
        return odmowa(kCena, {true, "Niepoprawna cena"});
    w.wejscie[QStringLiteral("PI_CENA_SPRZEDAZY")] = QString::number(cena, 'f', 4);
    // The price and the line's value as the database works them out on saving.
    if (const QString zakres = AppGranice::PrzekroczenieCenyPozycji(w.wejscie[QStringLiteral("PI_CENA_SPRZEDAZY")]);
        !zakres.isEmpty())
        return odmowa(kCena, {true, QStringLiteral("Cena ") + zakres});
    if (const QString zakres = AppGranice::PrzekroczenieWartosciPozycji(
            w.wejscie[QStringLiteral("PI_ILOSC")], w.wejscie[QStringLiteral("PI_CENA_SPRZEDAZY")], p.stawka);
        !zakres.isEmpty())
        return odmowa(kCena, {true, QStringLiteral("Wartość pozycji (ilość × cena) ") + zakres});
    // The date in the short date format.
    QDate data;
    if (!vyn::rtl::TryStrToDate(komorki[kData], data))
        return odmowa(kData, {true, "Nieprawidłowa data"});
    w.wejscie[QStringLiteral("PI_TERMIN_REALIZACJI")] = vyn::rtl::DateToStr(data);
    w.wejscie[QStringLiteral("PI_KOMPLET")] = QStringLiteral("0");
    w.wejscie[QStringLiteral("PI_RABAT")] = QStringLiteral("0");
    w.wejscie[QStringLiteral("PI_KONFIGURACJA")] = QString();
    w.wejscie[QStringLiteral("PI_NUMER_KOMPLETU")] = QStringLiteral("0");
    w.wejscie[QStringLiteral("PI_UWAGI")] = QString();
    w.dobry = true;
    return w;
}
