// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogLpp.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uCatSloty.h"
#include "uTrpOkna.h"
#include "uTrpPrawa.h"
#include "uvynTable.h"

#include <map>

namespace {

// Guards the adding, editing, deleting and saving of a waybill's loaded items, tying each item to
// its waybill's status and to the stock of its warehouse. Dodaj and Edytuj check rights first,
// then load the waybill row through list() and test its status, and only then reach the form
// through formularz(). SprawdzPoprawnosc judges the values of a save or delete and answers 1 or
// one of the negative codes below, whose texts ListaBledow looks up. No state is kept between
// calls: the waybill row is read afresh each time.
constexpr int kBrakProduktu = -201;
constexpr int kBrakIlosci = -202;
constexpr int kStatusListu = -203;
constexpr int kBrakStanu = -204;

const std::map<int, QString> kBledyPozycji = {
    {kBrakProduktu, QStringLiteral("Proszę wybrać asortyment!")},
    {kBrakIlosci, QStringLiteral("Proszę określić ilość asortymentu!")},
    {kStatusListu, QStringLiteral("Ze wzgędu na status listu przewozowego wprowadzanie zmian jest niemożliwe! ")},
    {kBrakStanu, QStringLiteral("Niewystarczająca ilość asortymentu w magazynie ! ")},
};

// A null map yields the default, so callers may pass on their optional maps unchecked. Text read
// from a map is trimmed before it is compared or converted.
QString wartosc(TAppMapa *mapa, const QString &klucz, const QString &domyslna = QString())
{
    return mapa ? AppLog::vynValue(mapa, klucz, domyslna).trimmed() : domyslna;
}

// Unparsable text counts as 0.0, so an unreadable quantity is refused as missing and an unreadable
// stock counts as none.
double liczba(const QString &tekst)
{
    bool ok = false;
    const double d = vyn::rtl::StrToFloat(tekst, &ok);
    return ok ? d : 0.0;
}

bool wPlanowaniu(TAppMapa &list)
{
    return wartosc(&list, QStringLiteral("STATUS")) == trp::kJeden;
}

// The quantity of the product in the warehouse's stock; 0 without a stock row.
double stan(const QString &prd, const QString &mgz)
{
    TAppMapa params{{QStringLiteral("ID_PRD"), prd}, {QStringLiteral("ID_MGZ"), mgz}};
    TAppMapa wynik;
    TLog::OperacjaObiektu(IDX("MI_PRD"), sloty::prd::kStanProduktu, &params, nullptr, 0, &wynik);
    return liczba(AppLog::vynValue(&wynik, QStringLiteral("ILOSC")));
}

}   // namespace

LogLpp::LogLpp() : TLog(IDX("MI_LPP"))
{
    UstawPrawa(trp::kPrawoTransportu);
}

QString LogLpp::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_LPP_ID"));
}

QString LogLpp::ListaBledow(int kod, const QString &)
{
    const auto it = kBledyPozycji.find(kod);
    return it == kBledyPozycji.end() ? QString() : it->second;
}

// The key goes through a number and back to text, so empty or non-positive keys fail before the
// table is asked. Exactly one row must be found for true.
bool LogLpp::list(const QString &lpe, TAppMapa &wiersz) const
{
    TvynTable *listy = AppIF ? AppIF->Tables.Val(IDX("MI_LPE")) : nullptr;
    const int klucz = trp::Liczba(lpe);
    return listy && klucz > 0 && listy->SelectRecordPk(&wiersz, QString::number(klucz), true) == 1;
}

int LogLpp::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &, bool edycja, bool usuwanie)
{
    TAppMapa wiersz;
    if (usuwanie) {
        // A delete names the item only: its waybill comes from its row.
        TAppMapa pozycja;
        if (Tabela() && trp::Liczba(pk) > 0)
            Tabela()->SelectRecordPk(&pozycja, QString::number(trp::Liczba(pk)), true);
        // FK_LPE given in the values wins; the stored row only fills in when the values lack it.
        const QString lpe = wartosc(wartosci, QStringLiteral("FK_LPE"), wartosc(&pozycja, QStringLiteral("FK_LPE")));
        // A waybill that can't be found is refused with the same code as one no longer in
        // planning.
        return list(lpe, wiersz) && wPlanowaniu(wiersz) ? 1 : Blad(kStatusListu, QString(), vynKmn::kmnInformacja);
    }
    // Checks run in a fixed order and the first failure is reported: product, quantity, then
    // stock. Each names the field it concerns.
    const QString prd = wartosc(wartosci, QStringLiteral("FK_PRD"), trp::kZero);
    if (trp::Liczba(prd) <= 0)
        return Blad(kBrakProduktu, QStringLiteral("FK_PRD"), vynKmn::kmnInformacja);
    const double ilosc = liczba(wartosc(wartosci, QStringLiteral("ILOSC"), trp::kZero));
    if (ilosc == 0.0)
        return Blad(kBrakIlosci, QStringLiteral("ILOSC"), vynKmn::kmnInformacja);
    // The stock comparison below applies to new items only, so an edit ends here.
    if (edycja)
        return 1;
    list(wartosc(wartosci, QStringLiteral("FK_LPE")), wiersz);
    // A quantity equal to the stock passes: with 5 in stock, 5 is accepted and 5.5 gives -204.
    if (ilosc > stan(QString::number(trp::Liczba(prd)), wartosc(&wiersz, QStringLiteral("FK_MGZ"), trp::kZero)))
        return Blad(kBrakStanu, QStringLiteral("ILOSC"), vynKmn::kmnInformacja);
    return 1;
}

int LogLpp::formularz(bool edycja, const QString &pk, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    const int n = Identyfikator();
    // Without a form registered under this object's identifier there is nothing to open, hence -1.
    if (!AppIF || !AppIF->Edits.Exs(n))
        return -1;
    // The form always receives valid maps, even when the caller passes null. These two exist only
    // until this call returns.
    TAppMapa puste;
    TAppMapa pusteWartosci;
    return AppIF->Edits.Val(n)(n, edycja, pk, params ? params : &puste, wartosci ? wartosci : &pusteWartosci, owner);
}

int LogLpp::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Dodaj, trp::kZero, wartosci); prawo <= 0)
        return prawo;
    TAppMapa wiersz;
    if (!list(wartosc(wartosci, QStringLiteral("FK_LPE")), wiersz))
        return -1;
    // Tested before the stock list opens, so nobody picks a product for a waybill that can't take
    // it.
    if (!wPlanowaniu(wiersz))
        return Blad(kStatusListu, QString(), vynKmn::kmnInformacja);
    TAppMapa wyboru{{QStringLiteral("_@NO_DETAILS"), trp::kJeden},
                    {QStringLiteral("_@DISABLE_EDITING"), trp::kJeden},
                    {QStringLiteral("FK_MGZ"), wartosc(&wiersz, QStringLiteral("FK_MGZ"))}};
    // The window shows stock rows, but the number returned is used as a product key.
    const int produkt = AppIF ? AppIF->fmLista(IDX("MI_SMG"), true, IDX("MI_PRD"), IDX("MI_SMG"), &wyboru, owner) : 0;
    if (produkt <= 0)
        return 0;
    TAppMapa lokalne;
    // With a caller's map the chosen product is written into it and remains there after the call,
    // replacing any earlier FK_PRD.
    TAppMapa *w = wartosci ? wartosci : &lokalne;
    (*w)[QStringLiteral("FK_PRD")] = QString::number(produkt);
    return formularz(false, trp::kZero, params, w, owner);
}

int LogLpp::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(id), wartosci); prawo <= 0)
        return prawo;
    TAppMapa pozycja;
    TAppMapa wiersz;
    // The waybill is taken from the stored item, not from wartosci, so the status tested is that
    // of the waybill the item belongs to.
    if (id <= 0 || !Tabela() || Tabela()->SelectRecordPk(&pozycja, QString::number(id), true) != 1
        || !list(wartosc(&pozycja, QStringLiteral("FK_LPE")), wiersz))
        return -1;
    if (!wPlanowaniu(wiersz))
        return Blad(kStatusListu, QString(), vynKmn::kmnInformacja);
    return formularz(true, QString::number(id), params, wartosci, owner);
}
