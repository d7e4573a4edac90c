// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogDzialania.h"

#include "uCatSloty.h"
#include "Identifiers.h"
#include "uAppLog.h"
#include "uvynTable.h"

namespace {

// The object's refusals, told by ListaBledow.
constexpr int kBrakCzynnosci = -301;

}   // namespace

using AppLog::vynValue;

// Holds the logic for three kinds of rows that belong to a product. All take their new keys from a
// generator; activities add a check before saving, and variants add two read-only operations that
// are reached through slot numbers.
LogPdz::LogPdz() : TLog(IDX("MI_PDZ"))
{
    UstawPrawa(
        {QStringLiteral("UPR_MGZ_ASR_EDC"), QStringLiteral("UPR_MGZ_ASR_EDC"), QStringLiteral("UPR_MGZ_ASR_USW")});
}

QString LogPdz::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_PDZ_ID"));
}

// Supplies the text for the code that SprawdzPoprawnosc raises through Blad; for other codes the
// result is an empty string.
QString LogPdz::ListaBledow(int kod, const QString &)
{
    return kod == kBrakCzynnosci ? QStringLiteral("Pole czynność jest wymagane!") : QString();
}

// A description of blanks only counts as missing: "   " trims to nothing and is refused.
int LogPdz::SprawdzPoprawnosc(const QString &, TAppMapa *wartosci, QString &, bool, bool usuwanie)
{
    if (usuwanie)
        return 1;
    return vynValue(wartosci, QStringLiteral("OPIS")).trimmed().isEmpty() ? Blad(kBrakCzynnosci, QString()) : 1;
}

LogPeg::LogPeg() : TLog(IDX("MI_PEG"))
{
    UstawPrawa(
        {QStringLiteral("UPR_MGZ_ASR_EDC"), QStringLiteral("UPR_MGZ_ASR_EDC"), QStringLiteral("UPR_MGZ_ASR_USW")});
    UstawOperacje(sloty::peg::kIdEgzemplarza, &LogPeg::IdEgzemplarza, TylkoOdczyt);
    UstawOperacje(sloty::peg::kIloscEgzemplarzy, &LogPeg::IloscEgzemplarzy, TylkoOdczyt);
}

QString LogPeg::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_PEG_ID"));
}

// The local maps replace null arguments, so the procedure gets valid ones; outputs written to
// wyjscie are dropped on return.
int LogPeg::IdEgzemplarza(TAppMapa *params, QWidget *, int, TAppMapa *wynik)
{
    TAppMapa wejscie;
    TAppMapa wyjscie;
    return AppLog::SPExecute(IDX("SPI_P_PRD_EGZEMPLARZ_ID"), params ? params : &wejscie, wynik ? wynik : &wyjscie);
}

// Both conditions go into one WHERE: id 7 with FK_RCP "3" counts the rows that have template 7 and
// recipe 3. A missing table gives 0, and a negative count is raised to 0, so callers never see an
// error code.
int LogPeg::IloscEgzemplarzy(TAppMapa *params, QWidget *, int id, TAppMapa *)
{
    TvynTable *t = Tabela();
    if (!t)
        return 0;
    const TAppMapa warunki{{QStringLiteral("FK_PRD_SZABLON"), QString::number(id)},
                           {QStringLiteral("FK_RCP"), vynValue(params, QStringLiteral("FK_RCP"))}};
    return std::max(0, t->RecordCount(t->MakeWhere(&warunki, QString())));
}

LogPmd::LogPmd() : TLog(IDX("MI_PMD"))
{}

QString LogPmd::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_PMD_ID"));
}
