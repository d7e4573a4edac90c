// SPDX-License-Identifier: GPL-3.0-or-later
// Stock and price from the system to the shop: the shop product or attribute carrying a catalogue
// number gets the stock of the user's current warehouse and the price of the shop's price list.
#include "ufmEtarvo.h"

#include "MyQuery.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynTable.h"
#include "vynKmn.h"

#include <QToolButton>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace {

// The synchronisation's answer when the company names no shop price list.
constexpr int kBezCennika = -6;

using vyn::mariadb::MyQuery;

// A value of the system kept per product and per warehouse or price list.
struct SyncWartosc
{
    const char *tabela;
    const char *klucz;
    const char *pole;
    int (*wartoscKlucza)();
};

int syncMagazyn()
{
    return AppData ? AppData->Val(mapy::kMagazyn, QStringLiteral("ID")).toInt() : 0;
}

int syncCennik()
{
    return AppLog::Konfiguracja(QStringLiteral("FK_CNN_IMPORT")).toInt();
}

// Without the shop's price list every price would reach the shop as 0.
const QString kSyncBezCennika = QStringLiteral("W konfiguracji firmy nie wybrano cennika sklepu internetowego. Do "
                                               "sklepu nie wysłano cen ani stanów magazynowych.");

const SyncWartosc kSyncStan = {"MI_STN", "FK_MGZ", "ILOSC", &syncMagazyn};
const SyncWartosc kSyncCena = {"MI_CEN", "FK_CNN", "CENA_WALUTA", &syncCennik};

TvynTable *syncTabela(const char *identyfikator)
{
    return AppIF ? AppIF->Tables.Val(AppIF->IConst(QLatin1String(identyfikator))) : nullptr;
}

QString syncPole(const TvynRecord &rekord, const char *pole)
{
    const auto it = rekord.find(QLatin1String(pole));
    return it == rekord.end() ? QString() : it->second;
}

// The rows of the value's table for the warehouse or price list (the product's only, when given);
// nothing when the read fails.
std::optional<TvynRecordSet> syncWiersze(const SyncWartosc &w, int produkt)
{
    TvynTable *t = syncTabela(w.tabela);
    if (!t)
        return std::nullopt;
    TvynRecord warunek{{QLatin1String(w.klucz), QString::number(w.wartoscKlucza())}};
    if (produkt > 0)
        warunek[QStringLiteral("FK_PRD")] = QString::number(produkt);
    TvynRecordSet wiersze;
    if (t->SelectRecordSet(&wiersze, t->MakeWhere(&warunek, QString()), QString(), true) < 0)
        return std::nullopt;
    return wiersze;
}

// The value of one product: "0" without a row; nothing when the read fails.
std::optional<QString> syncWartoscProduktu(const SyncWartosc &w, int produkt)
{
    const std::optional<TvynRecordSet> wiersze = syncWiersze(w, produkt);
    if (!wiersze)
        return std::nullopt;
    return wiersze->empty() ? QStringLiteral("0") : syncPole(wiersze->front(), w.pole);
}

QString syncTekst(const std::optional<QString> &wartosc)
{
    return wartosc.value_or(QString());
}

// A shop table carrying catalogue numbers: its rows of a number, and the stock and price written
// to them.
struct SyncCel
{
    const char *odczyt;
    const char *zapis;
};
const SyncCel kSyncProdukty = {
    " select * from products where products_model = :NUMER ",
    " update products set products_quantity = :STAN, products_price = :CENA where products_model = :NUMER "};
const SyncCel kSyncCechy = {" select * from products_attributes where attributes_model = :NUMER ",
                            " update products_attributes set attributes_stock = :STAN, options_values_price = :CENA, "
                            "price_prefix = '*' where attributes_model = :NUMER "};

// The shop's server reads a point as the decimal separator.
QString syncLiczba(QString tekst)
{
    if (tekst.isEmpty())
        tekst = QStringLiteral("0");
    return tekst.replace(u',', u'.');
}

// The shop keeps whole units: a stock with a fraction reaches it as the whole units held, never
// rounded up to a unit the warehouse lacks.
QString syncSztuki(const QString &liczba)
{
    bool ok = false;
    const double v = liczba.toDouble(&ok);
    return ok && v != std::floor(v) ? QString::number(std::floor(v), 'f', 0) : liczba;
}

}   // namespace

// One synchronisation run: the numbers written so far and, for a run over every product, the
// products, stock and prices read once.
struct TfmEtarvo::SyncPrzebieg
{
    explicit SyncPrzebieg(TfmEtarvo &r) : ramka(r), cennik(syncCennik()) {}

    // Every product in ID order with its stock and price, one read each; false when one fails.
    bool wczytajWszystko()
    {
        TvynTable *t = syncTabela("MI_PRD");
        TvynRecordSet wiersze;
        if (!t || t->SelectRecordSet(&wiersze, QString(), QStringLiteral("ID"), true) < 0)
            return false;
        for (const TvynRecord &w : wiersze) {
            const QString kod = syncPole(w, "KOD");
            kolejnosc.push_back(kod);
            produkty.emplace(kod, syncPole(w, "ID").toInt());
        }
        return wczytaj(kSyncStan) && wczytaj(kSyncCena);
    }

    int produkt(const QString &kod) const
    {
        if (!zbiorczo)
            return ramka.GetPrdId(kod);
        const auto it = produkty.find(kod);
        return it == produkty.end() ? -2 : it->second;
    }

    std::optional<QString> wartosc(const SyncWartosc &w, int id) const
    {
        if (!zbiorczo)
            return syncWartoscProduktu(w, id);
        const auto m = wartosci.find(&w);
        if (m == wartosci.end())
            return std::nullopt;
        const auto it = m->second.find(id);
        return it == m->second.end() ? QStringLiteral("0") : it->second;
    }

    TfmEtarvo &ramka;
    const int cennik;   // the shop's price list, read once per run
    bool zbiorczo = false;
    std::set<QString> zapisane;
    std::vector<QString> kolejnosc;
    std::map<QString, int> produkty;
    // Per value (stock, price): product ID -> the value's text.
    std::map<const SyncWartosc *, std::map<int, QString>> wartosci;

private:
    bool wczytaj(const SyncWartosc &w)
    {
        const std::optional<TvynRecordSet> wiersze = syncWiersze(w, 0);
        if (!wiersze)
            return false;
        std::map<int, QString> &m = wartosci[&w];
        // A lookup takes the first row found.
        for (const TvynRecord &r : *wiersze)
            m.emplace(syncPole(r, "FK_PRD").toInt(), syncPole(r, w.pole));
        return true;
    }
};

int TfmEtarvo::GetPrdId(const QString &kod)
{
    if (kod.trimmed().isEmpty())
        return -1;
    // A number longer than the system's product codes names none (bound, it would be refused).
    constexpr int kSyncDlugoscKodu = 35;
    if (kod.size() > kSyncDlugoscKodu)
        return -2;
    TvynTable *t = syncTabela("MI_PRD");
    TvynRecord rekord;
    if (!t || t->SelectRecordEqual(&rekord, QStringLiteral("KOD"), kod, true) <= 0)
        return -2;
    const int id = syncPole(rekord, "ID").toInt();
    return id > 0 ? id : -2;
}

QString TfmEtarvo::Stan(const QString &kod)
{
    const int id = GetPrdId(kod);
    return id > 0 ? syncTekst(syncWartoscProduktu(kSyncStan, id)) : QStringLiteral("-2");
}

QString TfmEtarvo::PrdCena(const QString &kod)
{
    const int id = GetPrdId(kod);
    return id > 0 ? syncTekst(syncWartoscProduktu(kSyncCena, id)) : QStringLiteral("-2");
}

int TfmEtarvo::SynchronizujProdukt(const QString &kod)
{
    SyncPrzebieg przebieg(*this);
    return synchronizuj(kod, przebieg);
}

int TfmEtarvo::synchronizuj(const QString &kod, SyncPrzebieg &przebieg)
{
    if (kod.trimmed().isEmpty())
        return -1;
    if (przebieg.cennik <= 0)
        return kBezCennika;
    const int id = przebieg.produkt(kod);
    if (id <= 0)
        return -2;
    // Written (or tried) already in this run: an attribute leading back to it ends here.
    if (!przebieg.zapisane.insert(kod).second)
        return 1;
    const std::optional<QString> stan = przebieg.wartosc(kSyncStan, id);
    const std::optional<QString> cena = przebieg.wartosc(kSyncCena, id);
    // A failed read would reach the shop as 0: nothing is written.
    if (!stan || !cena)
        return -5;
    const QString s = syncSztuki(syncLiczba(*stan));
    const QString p = syncLiczba(*cena);

    // The number, the stock and the price into the shop table carrying the number.
    const auto wpisz = [&](const SyncCel &cel) {
        return MyDoQuery(QLatin1String(cel.zapis), zapis(),
                         {{QStringLiteral("NUMER"), kod}, {QStringLiteral("STAN"), s}, {QStringLiteral("CENA"), p}})
            >= 0;
    };
    MyQuery &q = *odczyt();
    if (MyDoQuery(QLatin1String(kSyncProdukty.odczyt), &q, {{QStringLiteral("NUMER"), kod}}) > 0) {
        bool liczba = false;
        const int sklepowy = q.value(0, q.fieldIndex(QStringLiteral("products_id"))).toInt(&liczba);
        if (!wpisz(kSyncProdukty))
            return -5;
        const int ile = liczba ? MyDoQuery(QStringLiteral(" select * from products_attributes where "
                                                          "products_attributes.products_id = ")
                                               + QString::number(sklepowy) + QStringLiteral(" "),
                                           &q)
                               : 0;
        // The numbers first: the query is reused by the passes that follow.
        QStringList numery;
        for (int w = 0; w < ile; ++w) {
            const QString numer = q.text(w, q.fieldIndex(QStringLiteral("attributes_model")));
            if (!numer.trimmed().isEmpty())
                numery << numer;
        }
        for (const QString &numer : std::as_const(numery))
            synchronizuj(numer, przebieg);
        return 1;
    }
    if (MyDoQuery(QLatin1String(kSyncCechy.odczyt), &q, {{QStringLiteral("NUMER"), kod}}) <= 0)
        return -4;
    if (!wpisz(kSyncCechy))
        return -5;
    return 1;
}

void TfmEtarvo::sbSynchronizujClick()
{
    MyQuery &lista = qProdukty();
    if (!lista.isActive() || lista.recordCount() == 0 || lista.currentRow() < 0)
        return;
    const int wynik = SynchronizujProdukt(lista.text(QStringLiteral("products_model")));
    if (wynik == kBezCennika)
        AppIF->Kom(kSyncBezCennika, vynKmn::kmnInformacja);
    if (wynik <= 0)
        return;
    AppIF->Kom(QStringLiteral("Produkt pomyślnie zsynchronizowany"), vynKmn::kmnInformacja);
    // Read again, the list stays on the product synchronised.
    const QVariant id = lista.value(QStringLiteral("products_id"));
    qCechy().close();
    tsPrdShow();
    lista.locate(QStringLiteral("products_id"), id);
}

void TfmEtarvo::sbSynchronizujWszystkoClick()
{
    if (syncCennik() <= 0) {
        AppIF->Kom(kSyncBezCennika, vynKmn::kmnInformacja);
        return;
    }
    if (AppIF->Kom(QStringLiteral("Zostaną zsynchronizowane ceny i stany magazynowe wszystkich produktów. Czy "
                                  "kontynuować?"),
                   vynKmn::kmnZapytanie)
        != vynKmn::odpTak)
        return;
    SyncPrzebieg przebieg(*this);
    przebieg.zbiorczo = true;
    if (przebieg.wczytajWszystko()) {
        for (const QString &kod : przebieg.kolejnosc)
            synchronizuj(kod, przebieg);
    }
    qCechy().close();
    tsPrdShow();
}
