// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogTpr.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogProcedura.h"
#include "uRtePomoc.h"
#include "uRtePrawa.h"
#include "uvynInterface.h"
#include "uvynPomocLogiki.h"
#include "uvynSystemLog.h"
#include "uBomSloty.h"
#include "uvynTable.h"

#include <array>

namespace {

using rte::kFkTpr;
using rte::kKod;
using rte::kZero;
const QString kFkGpr = QStringLiteral("FK_GPR");

// The refusal codes are negative so that callers can tell them from a key or a form result above
// 0, and from 0 for a cancelled choice.
constexpr int iTPR_BRAK_GNIAZDA = -201;
constexpr int iNIE_EDYTUJ = -202;
constexpr int iNIE_USUWAJ = -203;
constexpr int iBRAK_ETAPOW = -204;
constexpr int iKOD_ISTNIEJE = -205;

using vyn::views::TKomunikat;
// The texts ListaBledow looks up by code. The array's size is fixed, so a new code needs both an
// entry here and a larger count.
constexpr std::array<TKomunikat, 5> kBledyTechnologii{{
    {iTPR_BRAK_GNIAZDA,
     "Nie można zatwierdzić technologii produkcji, ponieważ istnieje przynajmniej jedna operacja "
     "technologiczna przypisana do typu gniazda, dla którego nie utworzono żadnego gniazda "
     "produkcyjnego."},
    {iNIE_EDYTUJ, "Nie można edytować wybranej technologii."},
    {iNIE_USUWAJ, "Nie można usunąć wybranej technologii."},
    {iBRAK_ETAPOW, "Nie zdefiniowano żadnej operacji technologicznej!"},
    {iKOD_ISTNIEJE, "Pole 'Kod' musi mieć unikalną wartość."},
}};

// Whether the record (table or view) holds a row of the conditions.
bool jestWierszTechnologii(TvynView *widok, const TvynConditions &warunki)
{
    return widok && widok->RecExists(widok->MakeWhere(&warunki, QString()));
}

}   // namespace

// Sets the right that guards technologies and registers the two hooks under their slots. The
// uniqueness check is marked read-only because it just counts rows; adding a recipe goes under the
// edit command because it can create a copy.
LogTpr::LogTpr() : TLog(IDX("MI_TPR"))
{
    UstawPrawa(rte::kPrawoTechnologii);
    UstawOperacje(sSprawdzUnikalnosc, &LogTpr::SprawdzUnikalnosc, TylkoOdczyt);
    UstawOperacje(sDodajRecepture, &LogTpr::DodajRecepture, Polecenie::Edytuj);
}

QString LogTpr::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_TPR_ID"));
}

QString LogTpr::ListaBledow(int kod, const QString &)
{
    return vyn::views::TekstBledu(kod, kBledyTechnologii);
}

// Checks run in order and the first failure decides the result: the code, then stages without a
// work centre, then whether there is a stage at all. A technology without stages passes the second
// check, having no row to find there, and is refused by the third with -204.
int LogTpr::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool, bool usuwanie)
{
    if (usuwanie)
        return 1;
    // The technology's own key is passed along so that its stored row does not count as a
    // duplicate of itself.
    if (!vyn::views::Unikalne(Tabela(), kKod, wartosci, pk))
        return vyn::views::Odmowa(*this, kKod, iKOD_ISTNIEJE, pole);
    // The key goes through a number, so text that is not one becomes "0" in the conditions.
    const QString klucz = QString::number(pk.toInt());
    // Looks for a stage of this technology whose GPRD_ID is null; one such row is enough to
    // refuse.
    const TvynConditions bezGniazda{
        {kFkTpr, rte::Rowne(klucz)},
        {QStringLiteral("GPRD_ID"), TvynDbWhereConditions(vynSqlGlobal::woIsNull, QString(), QString(), false, false)}};
    if (jestWierszTechnologii(AppIF->Views.Val(IDX("MI_TOPGN")), bezGniazda))
        return Blad(iTPR_BRAK_GNIAZDA, QString(), vynKmn::kmnInformacja);
    if (!jestWierszTechnologii(vyn::views::Tabela(IDX("MI_TOP")), {{kFkTpr, rte::Rowne(klucz)}}))
        return Blad(iBRAK_ETAPOW, QString(), vynKmn::kmnInformacja);
    return 1;
}

// Inserts the row the form will then edit. Validation is switched off because a technology just
// being made has no stages yet and would be refused with -204. A code the caller supplies is kept,
// since try_emplace adds the column only when it is absent.
int LogTpr::WstawPustyRekord(TAppMapa *, TAppMapa *wartosci)
{
    TAppMapa puste;
    TAppMapa *w = wartosci ? wartosci : &puste;
    // The code is required by the table and given in the form.
    w->try_emplace(kKod, QString());
    QString pole;
    return Zapisz(false, kZero, pole, w, false, false);
}

// True only if the field was read and holds "1"; a row that is not found gives false.
bool LogTpr::kompletacja(int id) const
{
    QString w;
    return Tabela() && Tabela()->SelectFieldPk(w, QStringLiteral("KOMPLETACJA"), QString::number(id)) > 0
        && w == QStringLiteral("1");
}

// The last step of adding, editing and copying. It checks neither rights nor the assembly flag, so
// callers do that first. Without a registered form it logs a warning and returns -1.
int LogTpr::formularz(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    const int n = Identyfikator();
    if (!AppIF->Edits.Exs(n)) {
        IF->Log->Warning(QStringLiteral("[LogTpr] Brak formularza edycji technologii (%1).").arg(id));
        return -1;
    }
    return AppIF->Edits.Val(n)(n, true, QString::number(id), params, wartosci, owner);
}

int LogTpr::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // Rights come first, so a user without them sees no picker and no transaction is begun.
    if (const int prawo = Prawo(Polecenie::Dodaj, kZero, wartosci); prawo <= 0)
        return prawo;
    TAppMapa lokalne;
    TAppMapa *w = wartosci ? wartosci : &lokalne;
    return vyn::views::WTransakcji(*this, [&] {
        // The group is chosen before the empty row: the row cannot be stored without one.
        int grupa = rte::Liczba(w, kFkGpr);
        // A group above 0 in the values, say "5", skips the picker. Otherwise the chosen one is
        // written into the same map, which then serves both the insert and the form.
        if (grupa <= 0) {
            TAppMapa p{{QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ GRUPĘ · ")},
                       {QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")},
                       {QStringLiteral("_@HIDE_BUTTONS"), QStringLiteral("1")}};
            grupa = AppIF->fmLista(IDX("MI_GPR"), true, -1, IDX("MI_GPR"), &p, owner);
            if (grupa <= 0)
                return 0;
            (*w)[kFkGpr] = QString::number(grupa);
        }
        const int nowy = WstawPustyRekord(params, w);
        // A result of 0 or less from the insert is passed on as it is, and the form is not opened.
        return nowy > 0 ? formularz(nowy, params, w, owner) : nowy;
    });
}

int LogTpr::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(id)); prawo <= 0)
        return prawo;
    // The assembly check comes before the transaction, so a refusal opens neither a transaction
    // nor the form.
    if (kompletacja(id))
        return Blad(iNIE_EDYTUJ, QString(), vynKmn::kmnInformacja);
    return vyn::views::WTransakcji(*this, [&] { return formularz(id, params, wartosci, owner); });
}

int LogTpr::Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // Copying needs the right to add, not to edit, because the source stays as it is. The copy is
    // opened through formularz directly, so Edytuj's check of the edit right and the assembly flag
    // does not apply to it.
    if (const int prawo = Prawo(Polecenie::Dodaj, QString::number(id), wartosci); prawo <= 0)
        return prawo;
    return vyn::views::WTransakcji(*this, [&] {
        const int kopia =
            AppLog::Procedura(IDX("SPI_P_TPR_KLONUJ"), {{QStringLiteral("PI_TPR_ID"), QString::number(id)}});
        return kopia > 0 ? formularz(kopia, params, wartosci, owner) : kopia;
    });
}

int LogTpr::Usun(const QString &pk, TAppMapa *params)
{
    // Both refusals come before the base class deletes anything: first the missing right, then the
    // assembly flag.
    if (const int prawo = Prawo(Polecenie::Usun, pk); prawo <= 0)
        return prawo;
    if (kompletacja(pk.toInt()))
        return Blad(iNIE_USUWAJ, QString(), vynKmn::kmnInformacja);
    return TLog::Usun(pk, params);
}

void LogTpr::ZmienDbTech(TvynDbTech *dbt)
{
    using P = TPrzeniesienie;
    const int tpr = IDX("MI_TPR"), top = IDX("MI_TOP"), opw = IDX("MI_OPW");
    // The array's size has to match the entries: a surplus one does not compile, while a missing
    // one would leave an empty record at the end.
    const std::array<TPrzeniesienie, 10> rekordy{{{P::Tabela, tpr},
                                                  {P::Widok, tpr},
                                                  {P::Tabela, top},
                                                  {P::Widok, top},
                                                  {P::Tabela, opw},
                                                  {P::Widok, opw},
                                                  {P::Widok, IDX("MI_TOPGN")},
                                                  {P::Procedura, IDX("SPI_P_TOP_KOLEJNOSC")},
                                                  {P::Procedura, IDX("SPI_P_TOP_NASTEPNIKI")},
                                                  {P::Procedura, IDX("SPI_P_TPR_KLONUJ")}}};
    vyn::views::PrzeniesRekordy(rekordy, dbt);
}

// Leaves no key out of the count, so a stored technology that holds the code is counted too: 0
// means the code is free, and 1 may be the technology being edited.
int LogTpr::SprawdzUnikalnosc(TAppMapa *params, QWidget *, int, TAppMapa *)
{
    if (!Tabela())
        return -1;
    const TvynConditions warunek{{kKod, rte::Rowne(AppLog::vynValue(params, kKod))}};
    return Tabela()->RecordCount(Tabela()->MakeWhere(&warunek, QString()));
}

int LogTpr::DodajRecepture(TAppMapa *params, QWidget *owner, int, TAppMapa *)
{
    // Without a technology in the params the key is "0", which is used for the list, the
    // comparison and the copy alike.
    const QString technologia = AppLog::vynValue(params, kFkTpr).isEmpty() ? kZero : AppLog::vynValue(params, kFkTpr);
    TAppMapa p{{kFkTpr, technologia}}, wynik;
    const int rcp = IDX("MI_RCP");
    const int wybrana = TLog::OperacjaObiektu(rcp, sloty::rcp::kPokazListeReceptur, &p, owner, 0, &wynik);
    if (wybrana < 1)
        return 0;
    // A recipe of this technology without a product (one just made with the picker's "Dodaj") is the
    // technology's already: choosing it copies nothing.
    const auto wiersz = vyn::views::RekordKlucza(vyn::views::Tabela(rcp), QString::number(wybrana));
    const auto pole = [&wiersz](const char *kolumna) {
        const auto it = wiersz.find(QLatin1String(kolumna));
        return it == wiersz.end() ? QString() : it->second.trimmed();
    };
    // For technology 7, a chosen recipe with FK_TPR "7" and an empty FK_PRD is returned as it is;
    // with FK_PRD "12", or belonging to technology 8, it is copied below. An empty product counts
    // as 0 through toInt.
    if (!wiersz.empty() && pole("FK_TPR") == technologia && pole("FK_PRD").toInt() <= 0)
        return wybrana;
    TLog *receptury = AppIF->Logs.Val(rcp);
    if (!receptury)
        return 0;
    // These values go to the copy, not to the chosen recipe: it belongs to this technology and its
    // product is set to null.
    TAppMapa wartosci{{kFkTpr, technologia}, {QStringLiteral("FK_PRD"), QStringLiteral("_@NULL")}}, puste;
    return receptury->Klonuj(wybrana, &puste, &wartosci, owner);
}
