// SPDX-License-Identifier: GPL-3.0-or-later
// Weights from the shop into the system's products and their variants, and a system product made
// of a shop attribute: the base product cloned, named by the attribute and attached to the base as
// its variant. Each command runs in a transaction of its own; the shop's keys and weights reach the
// system's statements only as checked numbers.
#include "ufmEtarvo.h"

#include "uFtrSloty.h"
#include "MyQuery.h"
#include "uAppData.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uOdpowiedzi.h"
#include "uvynDbTechIBC.h"
#include "uvynTable.h"
#include "vynKmn.h"

#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace etarvo_wagi {

using vyn::mariadb::MyQuery;

// A weight of the shop as a number (a comma read as the point); none when it is not one.
std::optional<double> wagaLiczba(const QString &tekst)
{
    bool ok = false;
    const double w = QString(tekst).replace(u',', u'.').trimmed().toDouble(&ok);
    return ok && std::isfinite(w) ? std::optional<double>(w) : std::nullopt;
}

QString wagaTekst(double waga)
{
    return QString::number(waga, 'f', 4);
}

// A key of the shop as a whole number; none when it is not one.
std::optional<int> wagaKlucz(const QString &tekst)
{
    bool ok = false;
    const int k = tekst.trimmed().toInt(&ok);
    return ok ? std::optional<int>(k) : std::nullopt;
}

// A variant's weight from the base weight by the attribute's prefix: "+" adds, "-" takes away (not
// below 0), "*" is the attribute's own weight; none for another prefix.
std::optional<double> wagaWariantu(const QString &prefiks, double baza, double cecha)
{
    if (prefiks == u"+")
        return baza + cecha;
    if (prefiks == u"-")
        return std::max(0.0, baza - cecha);
    if (prefiks == u"*")
        return cecha;
    return std::nullopt;
}

QString wagaPole(const MyQuery &q, int wiersz, const char *pole)
{
    return q.text(wiersz, q.fieldIndex(QLatin1String(pole)));
}

TvynTable *wagaProdukty()
{
    return AppIF ? AppIF->Tables.Val(AppIF->IConst(QStringLiteral("MI_PRD"))) : nullptr;
}

// WAGA_JM of product `id` through the product table record; false when the write failed.
bool wagaZapisz(int id, double waga)
{
    TvynTable *produkty = wagaProdukty();
    if (!produkty)
        return false;
    TvynRecord wartosci{{QStringLiteral("WAGA_JM"), wagaTekst(waga)}};
    QString pole;
    return produkty->UpdatePk(&wartosci, pole, QString::number(id), false, false) != odpowiedz::kBlad;
}

// Runs the step in a transaction of its own back-end, which the records use meanwhile; kept only
// when the step gives above 0. The step's result.
int wagaWTransakcji(TfmEtarvo &ramka, const std::function<int(TvynDbTech *)> &krok)
{
    TvynDbTechIBC *dbt = AppDM ? AppDM->NewDbT<TvynDbTechIBC>(false) : nullptr;
    if (!dbt)
        return -1;
    int wynik = -1;
    if (ramka.Transakcja(true, false, dbt))
        wynik = krok(dbt);
    const bool zatwierdzono = ramka.Transakcja(false, wynik > 0, dbt) && wynik > 0;
    AppDM->DeleteDbT(dbt);
    return zatwierdzono ? wynik : std::min(wynik, 0);
}

}   // namespace etarvo_wagi

using namespace etarvo_wagi;

bool TfmEtarvo::TarvoUstawWage(const QString &produkt)
{
    const std::optional<int> k = wagaKlucz(produkt);
    if (!k)
        return false;
    const QString klucz = QString::number(*k);
    MyQuery &q = *odczyt();
    const int r =
        MyDoQuery(QStringLiteral(" select * from products where products_id = '") + klucz + QStringLiteral("' "), &q);
    if (r < 0)
        return false;
    const QString model = r > 0 ? wagaPole(q, 0, "products_model").trimmed() : QString();
    // The shop's weight; without a product row or a number there is nothing to copy.
    const std::optional<double> odczytana = r > 0 ? wagaLiczba(wagaPole(q, 0, "products_weight")) : std::nullopt;
    const bool jestWaga = odczytana.has_value();
    const double waga = odczytana.value_or(0.0);
    const int g = GetPrdId(model);
    if (jestWaga && g > 0) {
        if (r == 1 && !wagaZapisz(g, waga))
            return false;
        // Every variant of the base product gets its weight, in the transaction the product record uses.
        TvynDbTech *dbt = wagaProdukty() ? wagaProdukty()->getDbT() : nullptr;
        if (!dbt
            || dbt->ModSql(QStringLiteral(" UPDATE PRODUKTY PRD SET PRD.WAGA_JM = ") + wagaTekst(waga)
                           + QStringLiteral(" WHERE PRD.ID IN ( SELECT PRDC.ID FROM PRODUKTY_CECHY PRDC "
                                            "WHERE PRDC.FK_PRD_BAZOWY = ")
                           + QString::number(g) + QStringLiteral(" ) "))
                < 0)
            return false;
    }
    const int ile = MyDoQuery(
        QStringLiteral(" select * from products_attributes where products_id = '") + klucz + QStringLiteral("' "), &q);
    if (ile < 0)
        return false;
    for (int w = 0; w < ile && jestWaga; ++w) {
        const QString numer = wagaPole(q, w, "attributes_model");
        const std::optional<double> cecha = wagaLiczba(wagaPole(q, w, "options_values_weight"));
        if (numer.trimmed().isEmpty() || !cecha)
            continue;
        const std::optional<double> wynik = wagaWariantu(wagaPole(q, w, "weight_prefix"), waga, *cecha);
        if (!wynik)
            continue;
        const int id = GetPrdId(numer);
        if (id > 0 && !wagaZapisz(id, *wynik))
            return false;
    }
    return true;
}

void TfmEtarvo::sbKopiujWageClick()
{
    MyQuery &lista = qProdukty();
    if (!lista.isActive() || lista.recordCount() < 1 || lista.currentRow() < 0)
        return;
    const QString klucz = lista.text(QStringLiteral("products_id"));
    wagaWTransakcji(*this, [this, &klucz](TvynDbTech *) { return TarvoUstawWage(klucz) ? 1 : 0; });
}

void TfmEtarvo::sbKopiujWagiClick()
{
    if (AppIF->Kom(QStringLiteral("Zostaną przeniesone wagi wszystkich produktów do systemu. Czy kontynuować?"),
                   vynKmn::kmnZapytanie)
        != vynKmn::odpTak)
        return;
    MyQuery &aktywne = *wszystkie();
    const int ile = MyDoQuery(QStringLiteral(" select * from products where products_status = 1 "), &aktywne);
    if (ile < 0)
        return;
    QList<std::pair<QString, QString>> produkty;   // key, catalogue number
    for (int w = 0; w < ile; ++w)
        produkty.append({wagaPole(aktywne, w, "products_id"), wagaPole(aktywne, w, "products_model")});
    // Nothing is kept when a shop read or a system write fails on the way.
    wagaWTransakcji(*this, [this, &produkty](TvynDbTech *) {
        for (int w = 0; w < produkty.size(); ++w) {
            if (!TarvoUstawWage(produkty[w].first))
                return 0;
            SetInfo(QStringLiteral(" Przenoszenie wagi produktu ( ") + produkty[w].second + QStringLiteral(" )   ")
                    + QString::number(w + 1) + QStringLiteral(" z ") + QString::number(produkty.size()));
        }
        return 1;
    });
    SetInfo(QString());
    aktywne.close();
}

int TfmEtarvo::DodajProduktZeSklepu(int atrybut)
{
    MyQuery &q = *odczyt();
    if (MyDoQuery(QStringLiteral("  SELECT products_attributes.*, products_options_values_name from "
                                 "products_attributes join products_options_values on  "
                                 "products_attributes.options_values_id = "
                                 "products_options_values.products_options_values_id  and language_id = ")
                      + GetLangId() + QStringLiteral("  and products_attributes_id = ") + QString::number(atrybut),
                  &q)
        < 1)
        return -1;
    const QString numer = wagaPole(q, 0, "attributes_model");
    const QString nazwa = wagaPole(q, 0, "products_options_values_name");
    const std::optional<int> produkt = wagaKlucz(wagaPole(q, 0, "products_id"));
    if (numer.trimmed().isEmpty() || !produkt)
        return -1;
    if (MyDoQuery(QStringLiteral(" select * from products where products_id = ") + QString::number(*produkt), &q) < 1)
        return -1;
    const QString bazowyNumer = wagaPole(q, 0, "products_model");
    if (bazowyNumer.trimmed().isEmpty())
        return -2;
    if (GetPrdId(numer) > 0)
        return -3;
    const int bazowy = GetPrdId(bazowyNumer);
    if (bazowy <= 0)
        return -4;
    return wagaWTransakcji(*this, [&](TvynDbTech *dbt) {
        TAppMapa we{{QStringLiteral("PI_ID_PRD"), QString::number(bazowy)},
                    {QStringLiteral("PI_RECEPTURY"), QStringLiteral("1")},
                    {QStringLiteral("PI_JM"), QStringLiteral("1")},
                    {QStringLiteral("PI_CENY"), QStringLiteral("1")},
                    {QStringLiteral("PI_ID_PRD_KLON"), QStringLiteral("0")},
                    {QStringLiteral("PI_UZT_ID"), AppData ? AppData->Uzytkownik()[QStringLiteral("ID")] : QString()}};
        TAppMapa wy;
        int wynik = AppLog::SPExecute(AppIF->IConst(QStringLiteral("SPI_P_PRD_KLONUJ")), &we, &wy, dbt);
        if (wynik <= 0)
            return wynik;
        const int nowy = AppLog::vynIntValue(&wy, QStringLiteral("PO_PRD_ID"), 0);
        if (nowy <= 0)
            return nowy;
        TLog *produkty = AppIF->Logs.Val(AppIF->IConst(QStringLiteral("MI_PRD")));
        if (!produkty)
            return -1;
        TAppMapa wartosci{{QStringLiteral("KOD"), numer}, {QStringLiteral("NAZWA"), nazwa}};
        QString pole;
        wynik = produkty->Zapisz(true, QString::number(nowy), pole, &wartosci, false, true);
        if (wynik <= 0)
            return wynik;
        TAppMapa params{{QStringLiteral("ID_PRD_BAZOWY"), QString::number(bazowy)}};
        TAppMapa wynikCechy;
        return TLog::OperacjaObiektu(AppIF->IConst(QStringLiteral("MI_PCC")), sloty::pcc::kPodepnij, &params, this,
                                     nowy, &wynikCechy);
    });
}

void TfmEtarvo::sbDodajClick()
{
    MyQuery &cechy = qCechy();
    if (!cechy.isActive() || cechy.recordCount() < 1 || cechy.currentRow() < 0)
        return;
    const QString numer = cechy.text(QStringLiteral("attributes_model"));
    MyQuery &q = *odczyt();
    if (MyDoQuery(QStringLiteral(" select * from products_attributes where attributes_model = :ATTRIBUTES_MODEL "), &q,
                  {{QStringLiteral("ATTRIBUTES_MODEL"), numer}})
        < 1) {
        AppIF->Kom(QStringLiteral("Nie znaleziono atrybutu o kodzie: ") + numer, vynKmn::kmnInformacja);
        return;
    }
    DodajProduktZeSklepu(q.value(0, q.fieldIndex(QStringLiteral("products_attributes_id"))).toInt());
}
