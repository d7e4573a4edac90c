// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogRzr.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uStlKwota.h"
#include "uStlPomoc.h"
#include "uStlPrawa.h"
#include "uStlSloty.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

namespace {

// Validates and adds receivables and payables, and moves everything that settling them touches to
// another database back-end. The constructor ties the three settling operations to their slots.
// SprawdzPoprawnosc answers 1 for an acceptable row, or refuses with a code whose text ListaBledow
// supplies, and names the offending field in pole. Dodaj checks the right, offers a choice of
// contractor and leaves the form to TLog.
const vyn::views::TKomunikat kBledyRozrachunkow[] = {
    {LogRzr::iBRAK_WARTOSCI, "Proszę wpisać wartość rozrachunku!"},
    {LogRzr::iROZLICZONY, "Wybrany rozrachunek jest rozliczony!"},
    {LogRzr::iBRAK_TYPU_KURSU_WALUTY, "Typ kursu dla wybranej waluty nie istnieje!"},
    {LogRzr::iBRAK_KURSU, "Proszę wpisać prawidłową wartość kursu waluty!"},
    {LogRzr::iBRAK_TYPU_KURSU, "Proszę wybrać typ kursu waluty!"},
    {LogRzr::iROZNE_ROZRACHUNKI,
     "Zaznaczone do rozliczenia rozrachunki muszą mieć ten sam kierunek, kontrahenta, walutę oraz typ kursu!"},
};

// The records moved before and after the two logic objects, in the order moved.
constexpr TPrzeniesienie kRozrachunki[] = {
    {TPrzeniesienie::Tabela, IDX("MI_RZR")},
    {TPrzeniesienie::Widok, IDX("MI_RZR")},
};
// LogRzr2Fnn reads the free amount through this procedure, so it has to move together with the
// settlement rows; left behind, it would count on a different back-end from the one the rows are
// written to.
constexpr TPrzeniesienie kRozliczenia[] = {
    {TPrzeniesienie::Procedura, IDX("SPI_P_FNN_WOLNA_KWOTA")},
    {TPrzeniesienie::Widok, IDX("MI_RZR2FNN2")},
    {TPrzeniesienie::Tabela, IDX("MI_RZR2FNN")},
    {TPrzeniesienie::Widok, IDX("MI_RZRKNT")},
};


}   // namespace

LogRzr::LogRzr() : TLog(IDX("MI_RZR"))
{
    UstawPrawa(stl::kPrawoRozrachunkow);
    UstawOperacje(sloty::rzr::kRozlicz, &LogRzr::Rozlicz, PrawoWSlocie);
    UstawOperacje(sloty::rzr::kRozliczRozrachunek, &LogRzr::RozliczRozrachunek, PrawoWSlocie);
    // Unlike the two slots above, this one is registered under the edit command.
    UstawOperacje(sloty::rzr::kRozliczRozrachunki, &LogRzr::RozliczRozrachunki, Polecenie::Edytuj);
}

QString LogRzr::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_RZR_ID"));
}

QString LogRzr::ListaBledow(int kod, const QString &szczegoly)
{
    if (kod == iWARTOSC_PONIZEJ_ROZLICZEN)
        return QStringLiteral("Wartość rozrachunku nie może być mniejsza od sumy jego rozliczeń (") + szczegoly
            + QStringLiteral(").");
    return vyn::views::TekstBledu(kod, kBledyRozrachunkow);
}

int LogRzr::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool, bool usuwanie)
{
    // Deleting needs no field checks, so it passes before any value is read.
    if (usuwanie)
        return 1;
    // A text that is no number counts as 0 and so fails its own step.
    const stl::TKwota wartosc = stl::Kwota(stl::Wartosc(wartosci, "WARTOSC"));
    if (wartosc == 0)
        return vyn::views::Odmowa(*this, QStringLiteral("WARTOSC"), iBRAK_WARTOSCI, pole);
    if (AppLog::vynIntValue(wartosci, QStringLiteral("FK_TKR"), 0) < 1)
        return vyn::views::Odmowa(*this, QStringLiteral("FK_TKR"), iBRAK_TYPU_KURSU, pole);
    if (stl::Kwota(stl::Wartosc(wartosci, "WALUTA_KURS")) == 0)
        return vyn::views::Odmowa(*this, QStringLiteral("WALUTA_KURS"), iBRAK_KURSU, pole);
    // A stored row is never lowered below what its settlements already pay.
    const TAppMapa zapisany = vyn::views::RekordKlucza(Tabela(), pk.trimmed());
    // An unknown key gives an empty record, so a new row skips this test. For a stored row with
    // 300 already settled, a value of 250 is refused and the message quotes 300, while exactly 300
    // passes.
    if (!zapisany.empty()) {
        const stl::TKwota rozliczone = stl::Kwota(stl::Wartosc(&zapisany, "RD_SUMA_WPLAT"));
        if (wartosc < rozliczone) {
            pole = QStringLiteral("WARTOSC");
            return Blad(iWARTOSC_PONIZEJ_ROZLICZEN, stl::TekstKwoty(rozliczone), vynKmn::kmnInformacja);
        }
    }
    return 1;
}

int LogRzr::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // The right comes first, so a user without it never sees the contractor chooser.
    if (const int prawo = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); prawo <= 0)
        return prawo;
    TAppMapa lokalne;
    // Callers may pass no values; the local map then carries the chosen contractor to the form and
    // lives until TLog::Dodaj returns.
    TAppMapa *v = wartosci ? wartosci : &lokalne;
    TAppMapa wybor{{QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ KONTRAHENTA · ")},
                   {QStringLiteral("_@HIDE_DETAILS"), QStringLiteral("1")}};
    const int kontrahent = vyn::views::Wybierz(IDX("MI_KNT"), wybor, owner);
    if (kontrahent > 0)
        AppLog::AddIf(v, QStringLiteral("FK_KNT"), QString::number(kontrahent));
    // The form opens also when no contractor was chosen.
    return TLog::Dodaj(params, v, owner);
}

void LogRzr::ZmienDbTech(TvynDbTech *dbt)
{
    // The receivables move first, then the logic of settlements and of cash operations, and last
    // the procedure and the remaining records. A logic object that is not registered is skipped.
    PrzeniesRekordy(kRozrachunki, dbt);
    for (const int n : {IDX("MI_RZR2FNN"), IDX("MI_FNN")})
        if (TLog *log = AppIF ? AppIF->Logs.Val(n) : nullptr)
            log->ZmienDbTech(dbt);
    PrzeniesRekordy(kRozliczenia, dbt);
}
