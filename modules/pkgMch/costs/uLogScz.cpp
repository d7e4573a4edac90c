// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogScz.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uDocSloty.h"
#include "uMchPomoc.h"
#include "uMchSloty.h"
#include "uMchWybory.h"
#include "uvynTable.h"

namespace {

// Keeps the spare parts of service orders: checks quantities, has the user choose part and
// activity for a new row, looks up stock and issues parts. The constructor ties private methods to
// slot numbers, through which they are called with a parameter map. The stock lookup serves both
// the execution check and its own slot, so the two agree. Issuing is done by a stored procedure,
// whose result decides whether the user is asked or informed.
constexpr int kPonadStan = -201;
constexpr int kUjemnaIlosc = -203;
// Comes from the issue procedure, not from validation. WydajCzesci answers it with a question.
constexpr int kBrakCzesci = -1681;
const QString kWykonajScz = QStringLiteral("AKCJA_WYKONAJ");
const QString kProduktScz = QStringLiteral("FK_SCZ_PRD");
const QString kIloscScz = QStringLiteral("ILOSC");
const QString kWykonana = QStringLiteral("ILOSC_WYKONANA");

// Falls back to 0, so a quantity that was not given passes the check for negative values.
double liczba(const TAppMapa *wartosci, const QString &kolumna)
{
    return AppLog::vynStrToDouble(AppLog::vynValue(wartosci, kolumna), 0);
}

// "1" asks for an issue of everything or nothing, "0" accepts whatever is in stock.
int wydaj(const QString &zlecenie, const char *tylkoWszystko)
{
    TAppMapa params{{QStringLiteral("PI_SRW_ID"), zlecenie},
                    {QStringLiteral("PI_TYLKO_WSZYSTKO"), QLatin1String(tylkoWszystko)}};
    return AppLog::SPExecute(IDX("SPI_P_SCZ_WYDAJ_CZESCI"), &params);
}

}   // namespace

LogScz::LogScz() : TLog(IDX("MI_SCZ"))
{
    UstawPrawa(QStringLiteral("UPR_MSZ_ZLC_EDC"));
    // The last argument sets what a slot demands: the first two go with the edit command, the
    // third only reads.
    UstawOperacje(sloty::scz::kWydajCzesci, &LogScz::WydajCzesci, Polecenie::Edytuj);
    UstawOperacje(sloty::scz::kZwrocStan, &LogScz::ZwrocStan, Polecenie::Edytuj);
    UstawOperacje(sloty::scz::kSprawdzCzyWydacCzesci, &LogScz::SprawdzCzyWydacCzesci, TylkoOdczyt);
}

QString LogScz::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_SCZ_ID"));
}

QString LogScz::ListaBledow(int kod, const QString &)
{
    return mch::TekstBledu(kod,
                           {{kPonadStan, "Wprowadzona ilość przekracza dyspozycyjny stan magazynowy."},
                            {kUjemnaIlosc, "Ilość nie może być ujemna."}});
}

int LogScz::SprawdzPoprawnosc(const QString &, TAppMapa *wartosci, QString &pole, bool, bool pomin)
{
    if (pomin)
        return 1;
    if (wartosci && AppLog::vynValue(wartosci, kWykonajScz) == AppLog::kJeden) {
        // The flag is a switch for this check, so it is taken out before the values go further. It
        // is gone after a refusal too, so another attempt in execution mode must set it again.
        wartosci->erase(kWykonajScz);
        const int stan = sprawdzStan(wartosci, pole);
        if (stan < 1)
            return stan;
    }
    // The planned quantity comes first: with both negative, ILOSC is the column reported.
    for (const QString &kolumna : {kIloscScz, kWykonana})
        if (liczba(wartosci, kolumna) < 0)
            return mch::Odmowa(*this, kolumna, kUjemnaIlosc, pole);
    return 1;
}

int LogScz::sprawdzStan(const TAppMapa *wartosci, QString &pole)
{
    const QString produkt = AppLog::vynValue(wartosci, kProduktScz, QStringLiteral("0"));
    const TAppMapa params{{QStringLiteral("PRD_ID"), produkt}};
    TAppMapa stan;
    // The result is not needed: without a parts warehouse or a stock row the quantity stays empty
    // and counts as 0, so a stock-controlled product is then refused for any used quantity above
    // 0.
    StanIlosc(&params, &stan);
    const double dostepne = AppLog::vynStrToDouble(AppLog::vynValue(&stan, kIloscScz), 0);
    QString kontroluj;
    if (TvynTable *produkty = AppIF->Tables.Val(IDX("MI_PRD")))
        produkty->SelectFieldPk(kontroluj, QStringLiteral("KONTROLUJ_STAN"), produkt);
    // With 5 in stock, 5 used passes and 5.5 is refused. A product whose KONTROLUJ_STAN is not 1
    // passes with any quantity.
    if (kontroluj.trimmed() == AppLog::kJeden && liczba(wartosci, kWykonana) > dostepne)
        return mch::Odmowa(*this, kWykonana, kPonadStan, pole);
    return 1;
}

int LogScz::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int uprawnienie = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); uprawnienie <= 0)
        return uprawnienie;
    TAppMapa wlasne;
    TAppMapa *w = wartosci ? wartosci : &wlasne;
    const int zlecenie = AppLog::vynIntValue(w, QStringLiteral("FK_SCZ_SRW"), 0);
    if (zlecenie < 1 || AppLog::vynIntValue(w, kProduktScz, 0) >= 1)
        return 0;
    const int produkt = mch::WybierzCzesc(owner);
    if (produkt < 1)
        return 0;
    int czynnosc = AppLog::vynIntValue(w, QStringLiteral("FK_SCZ_SDZ"), 0);
    if (czynnosc < 1) {
        mch::TWyborCzynnosci wybor;
        wybor.zlecenie = zlecenie;
        czynnosc = mch::WybierzCzynnosc(wybor, owner);
    }
    // The map is filled only after both choices are known, so a cancelled chooser leaves the
    // caller's values as they were.
    if (czynnosc < 1)
        return 0;
    (*w)[kProduktScz] = QString::number(produkt);
    (*w)[QStringLiteral("FK_SCZ_SDZ")] = QString::number(czynnosc);
    return TLog::Dodaj(params, w, owner);
}

int LogScz::StanIlosc(const TAppMapa *params, TAppMapa *wynik) const
{
    TvynTable *magazyny = AppIF->Tables.Val(IDX("MI_MGZ"));
    TvynTable *stany = AppIF->Tables.Val(IDX("MI_STN"));
    QString magazyn, ilosc;
    if (magazyny) {
        const TAppMapa czesci{{QStringLiteral("SYSTEMOWY"), AppLog::kJeden},
                              {QStringLiteral("MAGAZYN_CZESCI"), AppLog::kJeden}};
        magazyny->SelectFieldWhere(magazyn, QStringLiteral("ID"), magazyny->MakeWhere(&czesci, QString()));
    }
    // An empty text converts to 0, so a missing table and a missing warehouse end alike.
    const bool jest = magazyn.toInt() > 0;
    if (jest && stany) {
        const TAppMapa stan{
            {QStringLiteral("FK_PRD"), AppLog::vynValue(params, QStringLiteral("PRD_ID"), QStringLiteral("0"))},
            {QStringLiteral("FK_MGZ"), magazyn}};
        stany->SelectFieldWhere(ilosc, kIloscScz, stany->MakeWhere(&stan, QString()));
    }
    // Written even when empty, so that no older quantity stays in the caller's map.
    if (wynik)
        (*wynik)[kIloscScz] = ilosc;
    // Tells whether the warehouse exists, not whether it holds the product: 1 with an empty ILOSC
    // is possible.
    return jest ? 1 : 0;
}

int LogScz::ZwrocStan(TAppMapa *params, QWidget *, int, TAppMapa *wynik)
{
    return StanIlosc(params, wynik);
}

int LogScz::WydajCzesci(TAppMapa *params, QWidget *owner, int, TAppMapa *)
{
    const QString zlecenie = AppLog::vynValue(params, QStringLiteral("ID_SRW"), QStringLiteral("0"));
    // The first call insists on the full issue. Only its shortage code leads to the question, and
    // a yes repeats the call for the available parts; after any other answer the shortage code
    // itself is returned.
    int wynik = wydaj(zlecenie, "1");
    if (wynik == kBrakCzesci
        && AppIF->Kom(
               QStringLiteral("Brak wystarczającej ilości niektórych części na stanie. Czy wydać dostępne części?"),
               vynKmn::kmnZapytanie)
            == vynKmn::odpTak)
        wynik = wydaj(zlecenie, "0");
    // May come from either call, so the message also covers a partial issue that found nothing.
    if (wynik == 0)
        AppIF->Kom(QStringLiteral("Nie można utworzyć dokumentu wydania. Brak części w magazynie!"),
                   vynKmn::kmnInformacja);
    // The positive result is handed as the record id to the logic object of MI_DEW for its
    // follow-up. What that operation returns does not change the result here.
    if (wynik > 0) {
        if (TLog *dokumenty = AppIF->Logs.Val(IDX("MI_DEW"))) {
            TAppMapa pusteParametry, pusteWyniki;
            dokumenty->Operacja(sloty::dew::kAkcjaPoZatwierdzeniu, &pusteParametry, owner, wynik, &pusteWyniki);
        }
    }
    return wynik;
}

int LogScz::SprawdzCzyWydacCzesci(TAppMapa *params, QWidget *, int, TAppMapa *)
{
    const QString zlecenie = AppLog::vynValue(params, QStringLiteral("SRW_ID"), QStringLiteral("0"));
    if (!Tabela())
        return -1;
    const TAppMapa warunek{{QStringLiteral("FK_SCZ_SRW"), zlecenie}};
    const int wiersze = Tabela()->RecordCount(Tabela()->MakeWhere(&warunek, QString()));
    // 0 means the order has no parts and a negative count is passed on as it is. The procedure
    // runs only when there is at least one row.
    if (wiersze <= 0)
        return wiersze;
    TAppMapa sp{{QStringLiteral("PI_SRW_ID"), zlecenie}};
    return AppLog::SPExecute(IDX("SPI_P_SCZ_SPRAWDZ_WYDANIE_CZESCI"), &sp);
}
