// SPDX-License-Identifier: GPL-3.0-or-later
#include "uDpzOperacje.h"

#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynPomocLogiki.h"
#include "uLog.h"
#include "uvynDbTechIBC.h"
#include "uvynTable.h"

namespace dpz::op {

// Row values travel as text, so zero is a string too; callers also use it as the fallback for a
// missing key.
const QString kZero = QStringLiteral("0");

QString pole(const TAppMapa &wiersz, const char *kolumna, const QString &domyslna)
{
    return AppLog::vynValue(&wiersz, QLatin1String(kolumna), domyslna);
}

TAppMapa Wiersz(int identyfikator, const QString &klucz)
{
    return vyn::views::RekordKlucza(AppIF->Tables.Val(identyfikator), klucz);
}

TAppMapa WierszWidoku(int identyfikator, const QString &klucz)
{
    return vyn::views::RekordKlucza(AppIF->Views.Val(identyfikator), klucz);
}

// The record builds the condition itself, so the same pairs serve a table or a view.
QString Warunek(const TvynView &rekord, TRowne rowne)
{
    TvynConditions warunki;
    for (const auto &[kolumna, wartosc] : rowne)
        warunki.emplace(QLatin1String(kolumna),
                        TvynDbWhereConditions(vynSqlGlobal::woEqual, wartosc, QString(), false, false));
    return rekord.MakeWhere(&warunki, QString());
}

// A table that is not registered counts as no match.
bool Istnieje(int identyfikator, TRowne rowne)
{
    TvynTable *tabela = AppIF->Tables.Val(identyfikator);
    return tabela && tabela->RecExists(Warunek(*tabela, rowne));
}

TAppMapa WierszGdzie(int identyfikator, TRowne rowne, bool widok)
{
    // A table is handled through the view interface here, so one select serves both.
    TvynView *rekord = widok ? AppIF->Views.Val(identyfikator) : AppIF->Tables.Val(identyfikator);
    TAppMapa wiersz;
    if (rekord && rekord->SelectRecordWhere(&wiersz, Warunek(*rekord, rowne), true) <= 0)
        wiersz.clear();
    return wiersz;
}

// The work runs on a connection of its own, and its result decides the outcome: above 0 is kept, 0
// or less is undone.
int WTransakcji(TLog &log, const std::function<int(TvynDbTech *dbt)> &praca)
{
    TvynDbTechIBC *dbt = AppDM ? AppDM->NewDbT<TvynDbTechIBC>(false) : nullptr;
    if (!dbt)
        return -1;
    // Stays -1 when the transaction cannot be opened, and the work is then never called.
    int wynik = -1;
    if (log.Transakcja(true, false, dbt) > 0) {
        // A throwing step still ends the transaction and moves the records back.
        try {
            wynik = praca(dbt);
        } catch (...) {
            wynik = -1;
        }
        log.Transakcja(false, wynik > 0, dbt);
    }
    // Whatever the work attached to dbt must be detached by now.
    AppDM->DeleteDbT(dbt);
    return wynik;
}

void Informacja(const char *tekst)
{
    AppIF->Kom(QString::fromUtf8(tekst), vynKmn::kmnInformacja);
}

bool Pytanie(const QString &tekst)
{
    // Any answer other than yes, including a closed message, counts as no.
    return AppIF->Kom(tekst, vynKmn::kmnOstrzezenie) == vynKmn::odpTak;
}

}   // namespace dpz::op
