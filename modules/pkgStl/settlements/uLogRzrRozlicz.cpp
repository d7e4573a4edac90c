// SPDX-License-Identifier: GPL-3.0-or-later
// The settling operations of LogRzr: a new cash receipt or disbursement booked into an open report
// and the settlements of the receivables by it, in one transaction of their own that the
// operation's form confirms or cancels.
#include "uLogRzr.h"

#include "Identifiers.h"
#include "uAppBrakFunkcji.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uLogDodajWTransakcji.h"
#include "uCshSloty.h"
#include "uStlKwota.h"
#include "uStlPomoc.h"
#include "uvynDbTech.h"
#include "uvynInterface.h"
#include "uvynPomocLogiki.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"

#include <initializer_list>
#include <vector>

namespace {

constexpr qsizetype kDlugoscTytulu = 500;
const QString kZaplataZa = QStringLiteral("Zapłata za ");


TvynView *widokRozrachunkow()
{
    return AppIF ? AppIF->Views.Val(IDX("MI_RZR")) : nullptr;
}

// The open report chosen for the currency: its key, 0 or less when the user cancelled.
int wybierzRaport(const QString &waluta, bool zTytulem, QWidget *owner)
{
    const int n = IDX("MI_RKBWYB");
    TAppMapa p{{QStringLiteral("FK_WLT"), waluta}};
    if (zTytulem)
        p[QStringLiteral("_@TITLE")] = QStringLiteral(" OTWARTE RAPORTY KASOWO - BANKOWE ");
    return AppIF ? AppIF->fmLista(n, true, zTytulem ? n : stl::kBezLogiki, n, &p, owner) : -1;
}

// The kind of the new operation: a receipt for a receivable, a disbursement for a payable.
QString rodzajOperacji(const QString &kierunek)
{
    return QString::number(
        LogCommon::DokumentSystemowy(kierunek.trimmed() == u"1" ? QStringLiteral("KP") : QStringLiteral("KW")));
}

// The values of a new operation of the report and amount, with what it copies of the receivable's
// row; `kolumny` names the further columns copied as they stand.
TAppMapa wartosciOperacji(int raport, stl::TKwota kwota, const TAppMapa &wiersz,
                          std::initializer_list<const char *> kolumny)
{
    // Provisional (NUMER -1), as the operations list's own new row: the form it opens in is a new
    // operation's, numbered when saved, and a cancelled one leaves no number behind.
    TAppMapa w{{QStringLiteral("FK_RKB"), QString::number(raport)},
               {QStringLiteral("KWOTA"), stl::TekstKwoty(kwota, 4)},
               {QStringLiteral("FK_DKM"), rodzajOperacji(stl::Wartosc(wiersz, "KIERUNEK"))},
               {QStringLiteral("NUMER"), QStringLiteral("-1")}};
    for (const char *kolumna : {"FK_KNT", "FK_WLT", "KIERUNEK"})
        w[QLatin1String(kolumna)] = stl::Wartosc(wiersz, kolumna);
    for (const char *kolumna : kolumny)
        w[QLatin1String(kolumna)] = stl::Wartosc(wiersz, kolumna);
    return w;
}

// The new financial operation through the cash and bank logic: its key, or 0 or a negative code.
int utworzOperacje(TAppMapa &wartosci, QWidget *owner)
{
    return TLog::OperacjaObiektu(IDX("MI_FNN"), sloty::fnn::kWstawNowyRekord, &wartosci, owner, 0, nullptr);
}

// The operation's form in edit mode: its result, -1 without a form.
int formularzOperacji(int fnn, TAppMapa *wartosci, TAppMapa *params, QWidget *owner)
{
    const int n = IDX("MI_FNN");
    const TEditFormOpener otwieracz = AppIF ? AppIF->Edits.Val(n) : TEditFormOpener();
    if (!otwieracz) {
        FunkcjaNiedostepna(QStringLiteral("[LogRzr] formularz operacji finansowej MI_FNN"));
        return -1;
    }
    TAppMapa puste, pusteParametry;
    return otwieracz(n, true, QString::number(fnn), params ? params : &pusteParametry, wartosci ? wartosci : &puste,
                     owner);
}

// A settlement saved as an insert without the checks of its logic: its key, or the refusal.
int zapiszRozliczenie(TAppMapa wartosci)
{
    TLog *rozliczenia = AppIF ? AppIF->Logs.Val(IDX("MI_RZR2FNN")) : nullptr;
    if (!rozliczenia)
        return -1;
    QString pole;
    return rozliczenia->Zapisz(false, QStringLiteral("0"), pole, &wartosci, false, false);
}

TAppMapa rozliczenie(int fnn, const QString &rzr, stl::TKwota kwota)
{
    return {{QStringLiteral("FK_FNN"), QString::number(fnn)},
            {QStringLiteral("FK_RZR"), rzr},
            {QStringLiteral("KWOTA"), stl::TekstKwoty(kwota, 4)}};
}


// One receivable of a multiple settling, read before anything is written.
struct TPozycja
{
    QString klucz;
    TAppMapa wiersz;
    stl::TKwota doZaplaty = 0;
};

}   // namespace

int LogRzr::Rozlicz(TAppMapa *, QWidget *owner, int id, TAppMapa *)
{
    const QString rzr = QString::number(id);
    if (const int prawo = Prawo(Polecenie::Edytuj, rzr); prawo <= 0)
        return prawo;
    const TAppMapa wiersz = vyn::views::RekordKlucza(Tabela(), rzr);
    const stl::TKwota pozostalo =
        stl::Kwota(stl::Wartosc(wiersz, "WARTOSC")) - stl::Kwota(stl::Wartosc(wiersz, "RD_SUMA_WPLAT"));
    // Nothing left (or, never expected, overpaid): nothing to settle.
    if (pozostalo <= 0)
        return Blad(iROZLICZONY, QString(), vynKmn::kmnInformacja);
    const int raport = wybierzRaport(stl::Wartosc(wiersz, "FK_WLT"), true, owner);
    if (raport < 1)
        return raport;
    TAppMapa operacja = wartosciOperacji(raport, pozostalo, wiersz, {"FK_DEW_"});
    return WTransakcji(*this, [&] {
        const int fnn = utworzOperacje(operacja, owner);
        if (fnn < 1)
            return fnn;
        if (const int zapis = zapiszRozliczenie(rozliczenie(fnn, rzr, pozostalo)); zapis < 1)
            return zapis;
        return formularzOperacji(fnn, nullptr, nullptr, owner);
    });
}

int LogRzr::RozliczRozrachunek(TAppMapa *, QWidget *owner, int id, TAppMapa *)
{
    const QString rzr = QString::number(id);
    if (const int prawo = Prawo(Polecenie::Edytuj, rzr); prawo <= 0)
        return prawo;
    const TAppMapa wiersz = vyn::views::RekordKlucza(widokRozrachunkow(), rzr);
    const stl::TKwota doZaplaty = stl::Kwota(stl::Wartosc(wiersz, "DO_ZAPLATY"));
    if (doZaplaty <= 0)
        return Blad(iROZLICZONY, QString(), vynKmn::kmnInformacja);
    const int raport = wybierzRaport(stl::Wartosc(wiersz, "FK_WLT"), false, owner);
    if (raport < 1)
        return raport;
    TAppMapa operacja = wartosciOperacji(raport, doZaplaty, wiersz, {"FK_TKR"});
    operacja[QStringLiteral("FK_DEW_")] = QString::number(AppLog::vynIntValue(&wiersz, QStringLiteral("FK_DEW_"), 0));
    operacja[QStringLiteral("STATUS")] = QStringLiteral("1");
    if (const QString numer = stl::Wartosc(wiersz, "DEW_KOD").trimmed(); !numer.isEmpty())
        operacja[QStringLiteral("NUMER_OBCY")] = kZaplataZa + numer;
    return WTransakcji(*this, [&] {
        const int fnn = utworzOperacje(operacja, owner);
        if (fnn < 1)
            return fnn;
        TAppMapa rozlicz{{QStringLiteral("ROZLICZ"), QStringLiteral("1")}};
        const int wynik = formularzOperacji(fnn, &operacja, &rozlicz, owner);
        if (wynik < 1)
            return wynik;
        const TAppMapa zapisana = vyn::views::RekordKlucza(vyn::views::Tabela(IDX("MI_FNN")), QString::number(wynik));
        // What the user left in the form, but never more than the receivable still owes now: the rest
        // of the operation stays free for other receivables.
        const TAppMapa teraz = vyn::views::RekordKlucza(widokRozrachunkow(), rzr);
        const stl::TKwota kwota =
            std::min(stl::Kwota(stl::Wartosc(zapisana, "KWOTA")), stl::Kwota(stl::Wartosc(teraz, "DO_ZAPLATY")));
        TAppMapa wartosci = rozliczenie(wynik, rzr, kwota);
        wartosci[QStringLiteral("DATA_WPLATY")] = stl::Wartosc(zapisana, "DATA_WYSTAWIENIA");
        wartosci[QStringLiteral("UZT_ID")] = stl::Wartosc(zapisana, "UZT_ID");
        const int zapis = zapiszRozliczenie(wartosci);
        return zapis < 1 ? zapis : wynik;
    });
}

int LogRzr::RozliczRozrachunki(TAppMapa *params, QWidget *owner, int, TAppMapa *)
{
    const QString lista = AppLog::vynValue(params, QStringLiteral("_@PK_LIST"));
    const QStringList klucze = lista.contains(u'\n') ? QStringList() : vyn::views::KluczeCalkowite(lista);
    if (klucze.isEmpty()) {
        stl::Ostrzezenie(QStringLiteral("[LogRzr] RozliczRozrachunki: _@PK_LIST '%1' nie jest listą liczb całkowitych "
                                        "rozdzielonych przecinkami - nic nie otwarto")
                             .arg(lista.left(200)));
        return 0;
    }
    if (const int prawo = Prawo(Polecenie::Edytuj, klucze.first()); prawo <= 0)
        return prawo;
    TvynTable *tabela = Tabela();
    TvynView *widok = widokRozrachunkow();
    if (!tabela || !widok)
        return -1;
    TvynConditions warunki;
    warunki.emplace(QStringLiteral("ID"),
                    TvynDbWhereConditions(vynSqlGlobal::woIn, klucze.join(u','), QString(), false, false));
    const QString where = widok->MakeWhere(&warunki, QString());
    TvynRecordSet rodzaje;
    if (tabela->getDbT()->SelRecordSet(QStringLiteral("SELECT DISTINCT FK_WLT, FK_TKR, FK_KNT, KIERUNEK FROM ")
                                           + tabela->getName() + where,
                                       &rodzaje, false)
        < 0)
        return -1;
    if (rodzaje.size() > 1)
        return Blad(iROZNE_ROZRACHUNKI, QString(), vynKmn::kmnInformacja);
    return WTransakcji(*this, [&] {
        // Every receivable is read first, so that the operation is created with its final amount and
        // title and no settlement ever exceeds it.
        std::vector<TPozycja> pozycje;
        pozycje.reserve(klucze.size());
        for (const QString &klucz : klucze) {
            TPozycja p{klucz, vyn::views::RekordKlucza(widok, klucz)};
            p.doZaplaty = stl::Kwota(stl::Wartosc(p.wiersz, "DO_ZAPLATY"));
            pozycje.push_back(std::move(p));
        }
        const TAppMapa &pierwszy = pozycje.front().wiersz;
        if (pierwszy.empty()) {
            stl::Ostrzezenie(QStringLiteral("[LogRzr] RozliczRozrachunki: brak rozrachunku %1 - nic nie otwarto")
                                 .arg(pozycje.front().klucz));
            return 0;
        }
        const int raport = wybierzRaport(stl::Wartosc(pierwszy, "FK_WLT"), false, owner);
        if (raport < 1)
            return 0;
        QString tytul = kZaplataZa;
        stl::TKwota suma = 0;
        for (std::size_t i = 0; i < pozycje.size(); ++i) {
            if (pozycje[i].doZaplaty <= 0)
                continue;
            suma += pozycje[i].doZaplaty;
            if (const QString numer = stl::Wartosc(pozycje[i].wiersz, "DEW_KOD").trimmed(); !numer.isEmpty())
                tytul += numer + (i + 1 < pozycje.size() ? QStringLiteral(", ") : QString());
        }
        TAppMapa operacja = wartosciOperacji(raport, suma, pierwszy, {"FK_TKR"});
        operacja[QStringLiteral("FK_DEW_")] = QStringLiteral("0");
        operacja[QStringLiteral("STATUS")] = QStringLiteral("1");
        operacja[QStringLiteral("NUMER_OBCY")] = tytul.left(kDlugoscTytulu);
        const int fnn = utworzOperacje(operacja, owner);
        if (fnn < 1)
            return fnn;
        const QString dzisiaj = stl::DataKrotka(LogCommon::CurrentDate());
        for (const TPozycja &p : pozycje) {
            if (p.doZaplaty <= 0)
                continue;
            TAppMapa wartosci = rozliczenie(fnn, p.klucz, p.doZaplaty);
            wartosci[QStringLiteral("DATA_WPLATY")] = dzisiaj;
            if (const int zapis = zapiszRozliczenie(wartosci); zapis < 1)
                return zapis;
        }
        TAppMapa rozlicz{{QStringLiteral("ROZLICZ"), QStringLiteral("1")}};
        return formularzOperacji(fnn, nullptr, &rozlicz, owner);
    });
}
