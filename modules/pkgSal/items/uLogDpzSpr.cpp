// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogDpzSpr.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynPomocLogiki.h"

namespace {

// The codes belong to this class alone: LogSew gives -201 and -202 other texts. They must match
// the codes SprawdzPoprawnosc passes to Odmowa.
constexpr vyn::views::TKomunikat kBledy[] = {
    {-201, "Wartość procentowa rabatu musi być mniejsza od 100."},
    {-202, "Cena sprzedaży musi być większa od zera."},
};

double liczba(const TAppMapa *wartosci, const QString &kolumna)
{
    // An empty or blank column counts as 0, so a missing discount passes the check below while a
    // missing price is refused.
    const QString tekst = AppLog::vynValue(wartosci, kolumna).trimmed();
    return AppLog::vynStrToDouble(tekst.isEmpty() ? QStringLiteral("0") : tekst, 0.0);
}

}   // namespace

LogDpzSpr::LogDpzSpr() : TLogPozycjiDokumentu(IDX("MI_DPZ"))
{}

QString LogDpzSpr::NewPKValue()
{
    // The line table's generator: a generator of its own would hand out keys the table's also gives.
    return AppLog::GenId(QStringLiteral("P_DPZ_ID"));
}

QString LogDpzSpr::ListaBledow(int kod, const QString &)
{
    return vyn::views::TekstBledu(kod, kBledy);
}

int LogDpzSpr::SprawdzPoprawnosc(const QString &, TAppMapa *wartosci, QString &pole, bool, bool pomin)
{
    // With pomin set, neither limit is checked and the line is accepted as it stands.
    if (pomin)
        return 1;
    // The limit is on the negative side: -99.99 passes, -100 is refused with -201.
    if (liczba(wartosci, QStringLiteral("RABAT")) <= -100.0)
        return vyn::views::Odmowa(*this, QStringLiteral("RABAT"), -201, pole);
    if (liczba(wartosci, QStringLiteral("CENA_WALUTA")) <= 0.0)
        return vyn::views::Odmowa(*this, QStringLiteral("CENA_WALUTA"), -202, pole);
    return 1;
}

int LogDpzSpr::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    constexpr int forma = IDX("MI_DPZ");
    if (!AppIF || !AppIF->Edits.Exs(forma))
        return -1;
    // Local maps stand in for null arguments, so the defaults below always have somewhere to go.
    TAppMapa wlasneWartosci;
    TAppMapa wlasneParametry;
    TAppMapa &w = wartosci ? *wartosci : wlasneWartosci;
    TAppMapa &p = params ? *params : wlasneParametry;
    const TAppMapa linia = vyn::views::RekordKlucza(AppIF->Views.Val(forma), QString::number(id));
    // Only absent keys are filled; a caller's value stays, even an empty one. This comes before
    // Prawo, which receives these values.
    for (const QString &kolumna : {QStringLiteral("FK_DEW"), QStringLiteral("FK_PRD")})
        w.try_emplace(kolumna, AppLog::vynValue(&linia, kolumna));
    p.try_emplace(QStringLiteral("SPRZEDAZ"), QStringLiteral("1"));
    // The document's edit right; a line of no known document is refused.
    if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(id), &w); prawo <= 0)
        return prawo;
    // The MI_DPZ form opens under this object's own Identyfikator().
    return AppIF->Edits.Val(forma)(Identyfikator(), true, QString::number(id), &p, &w, owner);
}
