// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogOtc.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uRtePomoc.h"
#include "uRtePrawa.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

#include <array>

namespace {

// Guards the operations' records: SprawdzPoprawnosc refuses a deletion or an insert with one of
// the two codes below, and ListaBledow finds the code's text in the table. SprawdzUnikalnosc
// stands apart from the save; it is called through its slot number and only counts.
constexpr int iOTC_UZYWANA = -201;
constexpr int iOTC_BRAK_TYPU = -202;

using vyn::views::TKomunikat;
constexpr std::array<TKomunikat, 2> kBledyOperacji{{
    {iOTC_UZYWANA,
     "Nie można usunąć operacji technologicznej, ponieważ istnieją etapy produkcji wskazujące na "
     "wybraną operację."},
    {iOTC_BRAK_TYPU, "Nie wybrano typu gniazda produkcyjnego."},
}};

// Whether a row of the identifier's table names the operation; a table that cannot be read counts
// as one, so that nothing in use is deleted unseen.
bool operacjaUzywana(int identyfikator, const QString &operacja)
{
    TvynTable *tabela = vyn::views::Tabela(identyfikator);
    const TvynConditions warunek{{QStringLiteral("FK_OTC"), rte::Rowne(operacja)}};
    return !tabela || tabela->RecExists(tabela->MakeWhere(&warunek, QString()));
}

}   // namespace

LogOtc::LogOtc() : TLog(IDX("MI_OTC"))
{
    UstawPrawa(rte::kPrawoTechnologii);
    // Callers reach the method by this slot, so the number and the registration must stay in step.
    UstawOperacje(sSprawdzUnikalnosc, &LogOtc::SprawdzUnikalnosc, TylkoOdczyt);
}

QString LogOtc::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_OTC_ID"));
}

QString LogOtc::ListaBledow(int kod, const QString &)
{
    return vyn::views::TekstBledu(kod, kBledyOperacji);
}

int LogOtc::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &, bool edycja, bool usuwanie)
{
    if (usuwanie) {
        // The key is reduced to a plain integer before it enters the conditions; text that is not
        // a number becomes "0".
        const QString klucz = QString::number(pk.toInt());
        // The second table is asked only when the first has no row with the operation.
        if (operacjaUzywana(IDX("MI_TOP"), klucz) || operacjaUzywana(IDX("MI_EPR"), klucz))
            return Blad(iOTC_UZYWANA, QString(), vynKmn::kmnInformacja);
        return 1;
    }
    if (edycja)
        return 1;
    // Liczba gives 0 for a missing, empty or non-numeric key, so FK_TGN of "", "abc" or "0" is
    // refused while "7" passes.
    if (rte::Liczba(wartosci, QStringLiteral("FK_TGN")) <= 0)
        return Blad(iOTC_BRAK_TYPU, QString(), vynKmn::kmnInformacja);
    return 1;
}

int LogOtc::SprawdzUnikalnosc(TAppMapa *params, QWidget *, int, TAppMapa *)
{
    // -1 keeps a missing table apart from 0, which means the code is free.
    if (!Tabela())
        return -1;
    const TvynConditions warunek{{rte::kKod, rte::Rowne(AppLog::vynValue(params, rte::kKod))}};
    return Tabela()->RecordCount(Tabela()->MakeWhere(&warunek, QString()));
}
