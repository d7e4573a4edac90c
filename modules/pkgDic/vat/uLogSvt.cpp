// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogSvt.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uDicPrawa.h"
#include "uDicSloty.h"
#include "uvynDbTechIBC.h"
#include "uvynTable.h"

#include <memory>

namespace {


// A back-end of its own with a transaction started, rolled back unless committed.
class TTransakcja
{
public:
    // Without AppDM the pointer is null and the deleter is not called for it.
    TTransakcja() : m_dbt(AppDM ? AppDM->NewDbT<TvynDbTechIBC>(false) : nullptr, &zwolnij)
    {
        // A back-end whose transaction did not start is given back at once, so a non-null dbt()
        // means that a transaction was opened.
        if (m_dbt && m_dbt->StartTrans() <= 0)
            m_dbt.reset();
    }
    // Covers every early return of the owner. After zatwierdz the pointer is null and nothing is
    // rolled back; otherwise the rollback comes before the member's own destruction releases the
    // back-end.
    ~TTransakcja()
    {
        if (m_dbt)
            m_dbt->RollbackTrans();
    }
    TTransakcja(const TTransakcja &) = delete;
    TTransakcja &operator=(const TTransakcja &) = delete;

    TvynDbTech *dbt() const { return m_dbt.get(); }
    // Can succeed only once: the back-end is released here, so dbt() is null afterwards and a
    // second call returns false.
    bool zatwierdz()
    {
        const bool ok = m_dbt && m_dbt->CommitTrans() > 0;
        m_dbt.reset();
        return ok;
    }

private:
    // Static, so that its address fits the plain function pointer in the type of m_dbt; the
    // back-end goes back to AppDM, which created it, instead of being deleted.
    static void zwolnij(TvynDbTechIBC *dbt)
    {
        if (AppDM)
            AppDM->DeleteDbT(dbt);
    }
    std::unique_ptr<TvynDbTechIBC, void (*)(TvynDbTechIBC *)> m_dbt;
};

// The products whose rate column holds `zastapiona` get `nowa` there: their count (read before the
// update) added to `ile`; the update's result.
int przeniesStawke(TvynTable &produkty, const QString &kolumna, int zastapiona, int nowa, int &ile, TvynDbTech *dbt)
{
    const TvynRecord warunek{{kolumna, QString::number(zastapiona)}};
    const QString where = produkty.MakeWhere(&warunek, QString());
    // After the update the condition would no longer find these rows. With rate 3 replaced by 7
    // and 12 products on rate 3, 12 is added here, while a later count for 3 would give 0.
    ile += produkty.RecordCount(where, dbt);
    TvynRecord zmiana{{kolumna, QString::number(nowa)}};
    QString pole;
    return produkty.UpdateWhere(&zmiana, pole, where, false, dbt);
}

}   // namespace

// The two slots are how other code reaches the private methods: Warianty is registered as
// read-only, Aktualizacja under the edit command.
LogSvt::LogSvt() : TLog(IDX("MI_SVT"))
{
    UstawPrawa(dic::kPrawoSlownikow);
    UstawOperacje(sloty::svt::kWarianty, &LogSvt::Warianty, TylkoOdczyt);
    UstawOperacje(sloty::svt::kAktualizacja, &LogSvt::Aktualizacja, Polecenie::Edytuj);
}

QString LogSvt::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_SVT_ID"));
}

// Gives no text of its own, whatever the code or details.
QString LogSvt::ListaBledow(int, const QString &)
{
    return QString();
}

// Returns 1 to accept the record and 0 to refuse it, with pole then naming the field at fault.
// Deletion, or a missing table, is accepted without checking the group.
int LogSvt::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool, bool usuwanie)
{
    TvynTable *tabela = Tabela();
    if (usuwanie || !tabela)
        return 1;
    const QString grupa = QStringLiteral("GRUPA");
    if (tabela->ValueIsUnique(grupa, AppLog::vynValue(wartosci, grupa), pk, QString()))
        return 1;
    // A repeated group is the user's decision: "yes" accepts it, any other answer refuses the
    // record.
    if (AppIF->Kom(QStringLiteral("Wskazana grupa jest już przypisana do innej stawki Vat. Czy kontynuować?"),
                   vynKmn::kmnOstrzezenie)
        == vynKmn::odpTak)
        return 1;
    pole = grupa;
    return 0;
}

int LogSvt::Warianty(TAppMapa *params, QWidget *, int, TAppMapa *wynik)
{
    TvynRecord warunki;
    // A setting that is empty or not a number counts as 1, so rates no longer in force are shown
    // unless it is exactly 0.
    if (vyn::rtl::StrToIntDef(AppLog::Konfiguracja(QStringLiteral("SVT_POKAZUJ_NIEOBOWIAZUJACE")), 1) == 0)
        warunki[QStringLiteral("OBOWIAZUJE")] = AppLog::kJeden;
    if (AppLog::vynValue(params, QStringLiteral("WARIANT")) == u"EXPORT")
        warunki[QStringLiteral("EXPORT")] = AppLog::kJeden;
    TvynView *widok = AppIF ? AppIF->Views.Val(Identyfikator()) : nullptr;
    // Without the view the filter is an empty string, so the caller still finds the key WHERE in
    // wynik.
    if (wynik)
        (*wynik)[QStringLiteral("WHERE")] = widok ? widok->MakeWhere(&warunki, QString()) : QString();
    return 1;
}

// Runs in a fixed order: read the rate, ask the user, open the transaction, change both columns,
// commit, report. Nothing is written before the user agrees, and a return before the commit leaves
// the products as they were.
int LogSvt::Aktualizacja(TAppMapa *, QWidget *, int id, TAppMapa *)
{
    TvynView *stawki = AppIF ? AppIF->Views.Val(Identyfikator()) : nullptr;
    TvynRecord stawka;
    if (!stawki || stawki->SelectRecordPk(&stawka, QString::number(id), true) <= 0)
        return 0;
    // 0, also used when the field is missing, means that the rate replaces no other, so there is
    // nothing to move.
    const int zastapiona = AppLog::vynIntValue(&stawka, QStringLiteral("FK_SVT_POPRZEDNIA"), 0);
    if (zastapiona == 0) {
        AppIF->Kom(QStringLiteral("Funkcja dostępna tylko dla stawek Vat zastępujących inną stawkę."),
                   vynKmn::kmnInformacja);
        return 0;
    }
    // Chooses only the wording and kind of the question; a rate not yet in force can still be
    // applied.
    const bool obowiazuje = AppLog::vynIntValue(&stawka, QStringLiteral("OBOWIAZUJE"), 0) != 0;
    const int odpowiedz = obowiazuje
        ? AppIF->Kom(QStringLiteral("Zostanie przeprowadzona aktualizacja stawki Vat dla asortymentu "
                                    "spełniającego warunki aktualizacji. Czy kontynuować i zaktualizować "
                                    "stawki Vat na asortymencie?"),
                     vynKmn::kmnZapytanie)
        : AppIF->Kom(QStringLiteral("Wybrano aktualizację do stawki Vat jeszcze nieobowiązującej. Czy "
                                    "kontynuować i zaktualizować stawki Vat na asortymencie spełniającym "
                                    "warunek aktualizacji?"),
                     vynKmn::kmnOstrzezenie);
    if (odpowiedz != vynKmn::odpTak)
        return 0;
    TvynTable *produkty = AppIF->Tables.Val(IDX("MI_PRD"));
    if (!produkty)
        return -1;
    // Both columns move, or neither: the sale rate's change is undone when the purchase rate's fails.
    TTransakcja transakcja;
    if (!transakcja.dbt())
        return -1;
    int ile = 0;
    // A result of 0 or less leaves the method at once, and the destructor of transakcja then rolls
    // back what the earlier column had changed.
    for (const char *kolumna : {"FK_SVT_SPRZEDAZ", "FK_SVT_ZAKUP"})
        if (const int wynik = przeniesStawke(*produkty, QLatin1String(kolumna), zastapiona, id, ile, transakcja.dbt());
            wynik <= 0)
            return wynik;
    if (!transakcja.zatwierdz())
        return -1;
    // Counts changed columns, not products: 12 sale rates and 9 purchase rates give 21, with a
    // product that used the old rate in both counted twice.
    AppIF->Kom(QStringLiteral("Zmianę stawki Vat zastosowano w %1 przypadkach.").arg(ile), vynKmn::kmnInformacja);
    return 0;
}
