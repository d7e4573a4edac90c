// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogIew.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uIewEksport.h"
#include "uIstSloty.h"
#include "uIstWspolne.h"
#include "uLogPrzeniesienie.h"
#include "uvynDbTechIBC.h"
#include "uvynInterface.h"

namespace {

// Adds Intrastat declarations, opens their report list and offers the export as a named function.
// Dodaj saves the record and runs the procedure that fills its lines in one transaction, so a
// declaration without lines is rolled back. ZmienDbTech moves the table and the procedure
// together, and the constructor and destructor register and remove the export.
const QString kEksportuj = QStringLiteral("Intrastat_Eksportuj");

// The table and the procedure that Dodaj runs are both listed; one left out would not be moved to
// the connection ZmienDbTech receives.
constexpr TPrzeniesienie kRekordy[] = {
    {TPrzeniesienie::Tabela, IDX("MI_IEW")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_INTRASTAT_SPECYFIKACJA")},
};

// A declaration of a month without intra-EU documents would be filed as a declaration of nothing.
const QString kBezPozycji = QStringLiteral("W wybranym miesiącu nie ma dokumentów do deklaracji Intrastat. "
                                           "Deklaracja nie została zapisana.");

// Reads through the connection of the open transaction, so it sees lines that are not committed
// yet. A failed read counts as no lines and leads to a rollback.
bool maPozycje(TvynDbTechIBC &dbt, int id)
{
    TvynRecord pozycje;
    return dbt.SelRecordBound(QStringLiteral("SELECT COUNT(*) AS ILE FROM INTRASTAT_SPECYFIKACJA WHERE FK_IEW = ?"),
                              {id}, &pozycje)
        >= 0
        && AppLog::vynIntValue(&pozycje, QStringLiteral("ILE"), 0) > 0;
}

QString data(const TAppMapa *params, const char *klucz, const QDate &domyslna)
{
    const QString d = AppLog::vynValue(params, QLatin1String(klucz));
    return d.isEmpty() ? vyn::rtl::DateToStr(domyslna) : d;
}

}   // namespace

LogIew::LogIew() : TLog(IDX("MI_IEW"))
{
    UstawPrawa(ist::kPrawoDeklaracji);
    UstawOperacje(sloty::iew::kRaport, &LogIew::Raport, TylkoOdczyt);
    // A function registered earlier under the name stays.
    if (IF)
        m_funkcja = IF->Funkcje.Ins(kEksportuj, [](TvynParametry *p) { return ist::EksportujDeklaracje(p); });
}

LogIew::~LogIew()
{
    // Removes the function only if this object's own Ins succeeded; otherwise a function
    // registered by someone else would disappear.
    if (IF && m_funkcja)
        IF->Funkcje.Del(kEksportuj);
}

QString LogIew::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_IEW_ID"));
}

int LogIew::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // The right is checked first, so a refusal costs no connection and no transaction.
    if (const int prawo = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); prawo <= 0)
        return prawo;
    auto *dbt = AppDM ? AppDM->NewDbT<TvynDbTechIBC>(false) : nullptr;
    if (!dbt)
        return -1;
    int wynik = -1;
    bool zatwierdz = false;
    // From here to the closing Transakcja, the record and its lines stand or fall together:
    // zatwierdz stays false until the procedure has succeeded.
    if (Transakcja(true, false, dbt) > 0) {
        try {
            wynik = TLog::Dodaj(params, wartosci, owner);
            if (wynik > 0) {
                // A result above 0 from the base call is the new declaration's key, which the
                // procedure receives as its parameter.
                TAppMapa we{{QStringLiteral("PI_FK_IEW"), QString::number(wynik)}};
                TAppMapa wy;
                wynik = AppLog::SPExecute(IDX("SPI_P_INTRASTAT_SPECYFIKACJA"), &we, &wy);
                // A refusal the procedure raised (a line without its euro value) is told by the call.
                zatwierdz = wynik > 0;
                if (zatwierdz && !maPozycje(*dbt, wynik)) {
                    if (AppIF)
                        AppIF->Kom(kBezPozycji, vynKmn::kmnInformacja);
                    zatwierdz = false;
                    // 0 tells the caller that nothing was saved, unlike the -1 of a failure; the
                    // user has already seen the reason.
                    wynik = 0;
                }
            }
        } catch (...) {
            // The exception stops here so that the rollback and the release of the connection
            // below still run.
            wynik = -1;
        }
    }
    // A commit that fails is no saved declaration.
    if (Transakcja(false, zatwierdz, dbt) <= 0 && zatwierdz)
        wynik = -1;
    // AppDM cannot be null at this point, because dbt was obtained from it.
    AppDM->DeleteDbT(dbt);
    return wynik;
}

void LogIew::ZmienDbTech(TvynDbTech *dbt)
{
    PrzeniesRekordy(kRekordy, dbt);
}

int LogIew::Raport(TAppMapa *params, QWidget *owner, int, TAppMapa *)
{
    // The date is read once, so both defaults come from the same day. On the 17th of a month, a
    // call without dates covers the 1st to the 17th.
    const QDate dzis = ist::Dzisiaj();
    const QString od = data(params, "DATA_OD", QDate(dzis.year(), dzis.month(), 1));
    const QString doDnia = data(params, "DATA_DO", dzis);
    const QString kierunek = AppLog::vynValue(params, QStringLiteral("KIERUNEK"));
    // Every direction other than "1", an empty one included, gets the title for deliveries, while
    // KIERUNEK itself is passed on unchanged.
    const QString tytul = (kierunek == QLatin1String("1") ? QStringLiteral(" · WEWNĄTRZWSPÓLNOTOWE NABYCIA ( ")
                                                          : QStringLiteral(" · WEWNĄTRZWSPÓLNOTOWE DOSTAWY ( "))
        + QStringLiteral(" za okres od ") + od + QStringLiteral(" do ") + doDnia + QStringLiteral(" ) · ");
    // The list gets a new map, so other entries in the caller's params do not reach it.
    TAppMapa p{{QStringLiteral("DATA_OD"), od},
               {QStringLiteral("DATA_DO"), doDnia},
               {QStringLiteral("KIERUNEK"), kierunek},
               {QStringLiteral("_@DISABLE_EDITING"), QStringLiteral("1")},
               {QStringLiteral("_@TITLE"), tytul}};
    if (!AppIF)
        return -1;
    return AppIF->fmLista(IDX("MI_IEWRAP"), false, -1, IDX("MI_IEWRAP"), &p, owner);
}
