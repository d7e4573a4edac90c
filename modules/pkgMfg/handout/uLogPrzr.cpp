// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogPrzr.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uMfgPrawa.h"
#include "uMfgSloty.h"
#include "uvynInterface.h"
#include "uvynPomocLogiki.h"
#include "uvynPozycjeDoWydania.h"
#include "uvynTable.h"

#include <algorithm>
#include <optional>

namespace {

// Checks and starts the handing out of raw materials to workers. Dodaj makes sure a worker is
// chosen before the base adds the record, and SprawdzPoprawnosc tests worker, material, quantity
// and stock in that order, stopping at the first failure. PrzydzielSurowce is the route for many
// order items at once: it collects their keys and opens a dialog on them. The texts for the codes
// are in this table, except iPONAD_STAN, which carries a figure.
constexpr vyn::views::TKomunikat kBledy[] = {
    {LogPrzr::iBRAK_PRACOWNIKA, "Nie wybrano pracownika."},
    {LogPrzr::iBRAK_SUROWCA, "Nie wybrano surowca."},
    {LogPrzr::iBRAK_ILOSCI, "Nie określono ilości surowca."},
};

// Shared by Dodaj, which fills this field, and the check, which reads it.
const QString kPracownik = QStringLiteral("FK_PRZR_PRC");

// The stock row of the material in the warehouse: its quantity, or nothing unless exactly one row.
std::optional<double> stanSurowca(int produkt, int magazyn)
{
    TvynTable *stany = vyn::views::Tabela(IDX("MI_STN"));
    if (!stany)
        return std::nullopt;
    const QString where = QStringLiteral(" WHERE FK_PRD = %1 AND FK_MGZ = %2").arg(produkt).arg(magazyn);
    QString ilosc;
    // No row and several rows both give nothing, since neither names one stock figure. A row
    // holding 0 still gives 0, which differs from nothing.
    if (stany->RecordCount(where) != 1 || stany->SelectFieldWhere(ilosc, QStringLiteral("ILOSC"), where) <= 0)
        return std::nullopt;
    return AppLog::vynStrToDouble(ilosc.trimmed(), 0);
}

}   // namespace

LogPrzr::LogPrzr() : TLog(IDX("MI_PRZR"))
{
    UstawPrawa(mfg::kPrawoZlecenProdukcyjnych);
    // Makes the method callable by slot number, under the edit command.
    UstawOperacje(sloty::przr::kPrzydzielSurowce, &LogPrzr::PrzydzielSurowce, Polecenie::Edytuj);
}

QString LogPrzr::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_PRZR_ID"));
}

QString LogPrzr::ListaBledow(int kod, const QString &szczegoly)
{
    // Built here because szczegoly brings the current stock, which a fixed text cannot hold.
    if (kod == iPONAD_STAN)
        return QStringLiteral("Ilość nie może być większa od stanu magazynowego surowca. Aktualny stan to ") + szczegoly
            + u' ';
    return vyn::views::TekstBledu(kod, kBledy);
}

int LogPrzr::SprawdzPoprawnosc(const QString &, TAppMapa *wartosci, QString &, bool edycja, bool usuwanie)
{
    if (usuwanie)
        return 1;
    TAppMapa puste;
    // A null map is read as an empty one, so it ends in the missing worker error.
    const TAppMapa &w = wartosci ? *wartosci : puste;
    if (AppLog::vynIntValue(&w, kPracownik, 0) <= 0)
        return Blad(iBRAK_PRACOWNIKA, QString(), vynKmn::kmnInformacja);
    const int produkt = AppLog::vynIntValue(&w, QStringLiteral("FK_PRZR_PRD"), 0);
    if (produkt <= 0)
        return Blad(iBRAK_SUROWCA, QString(), vynKmn::kmnInformacja);
    const double ilosc = AppLog::vynStrToDouble(AppLog::vynValue(&w, QStringLiteral("ILOSC")).trimmed(), 0);
    // Written as a negation so that a NaN is refused too; unreadable text falls back to 0 and
    // fails as well.
    if (!(ilosc > 0))
        return Blad(iBRAK_ILOSCI, QString(), vynKmn::kmnInformacja);
    const std::optional<double> stan = stanSurowca(produkt, AppLog::vynIntValue(&w, QStringLiteral("FK_PRZR_MGZ"), 0));
    // Applies to edits too. No error code is raised here, just the plain -1.
    if (!stan)
        return -1;
    const QString typ = AppLog::vynValue(&w, QStringLiteral("TYP"), QStringLiteral("0")).trimmed();
    // Only a new entry of type 0, also the default for a missing TYP, is held to the stock: with 5
    // in stock, 5 passes and 6 is refused with "5" in the message.
    if (!edycja && typ == u"0" && ilosc > *stan)
        return Blad(iPONAD_STAN, vyn::rtl::FloatToStr(*stan), vynKmn::kmnInformacja);
    return 1;
}

int LogPrzr::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // Asked first, so a user without the right never gets to the worker picker.
    if (const int prawo = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); prawo <= 0)
        return prawo;
    TAppMapa puste;
    // The stand-by map gives the picked worker a place to go when the caller passed none.
    TAppMapa &w = wartosci ? *wartosci : puste;
    if (AppLog::vynIntValue(&w, kPracownik, 0) <= 0 && AppIF) {
        constexpr int prc = IDX("MI_PRC");
        TAppMapa p{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")},
                   {QStringLiteral("_@TITLE"), QStringLiteral(" WYBIERZ PRACOWNIKA ")}};
        // A negative answer from the picker is stored as 0, which the check reports as a missing
        // worker.
        w[kPracownik] = QString::number(std::max(AppIF->fmLista(prc, true, prc, prc, &p, owner), 0));
    }
    return TLog::Dodaj(params, &w, owner);
}

int LogPrzr::PrzydzielSurowce(TAppMapa *params, QWidget *owner, int, TAppMapa *)
{
    const vyn::views::TPozycjeDoWydania pozycje =
        vyn::views::PozycjeZlecenDoWydania(params, owner, QStringLiteral("[LogPrzr] PrzydzielSurowce"));
    // A result of 0 or below goes back to the caller unchanged, and no dialog opens.
    if (pozycje.wynik <= 0 || !AppIF)
        return pozycje.wynik;
    TAppMapa wartosci;
    // The item keys travel as one comma-separated text: 4 and 7 become "4,7". The warehouse is
    // passed on from the caller, empty when there are no parameters.
    TAppMapa p{{QStringLiteral("ID_ZPRPZ_LST"), pozycje.pozycje.join(u',')},
               {QStringLiteral("MGZ_ID"), params ? AppLog::vynValue(params, QStringLiteral("MGZ_ID")) : QString()},
               {QStringLiteral("_@TITLE"), QStringLiteral(" · POBRANIE SUROWCÓW · ")},
               {QStringLiteral("_@ALLOW_MAXIMIZE"), QStringLiteral("1")}};
    return AppIF->Dialog(IDX("DI_PRZR"), &wartosci, &p, owner);
}
