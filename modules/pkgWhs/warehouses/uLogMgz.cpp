// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogMgz.h"

#include "Convert.h"
#include "Identifiers.h"
#include "IniFile.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uvynInterface.h"
#include "uvynTable.h"
#include "uWhsSloty.h"

namespace {

// The object's refusals, told by ListaBledow.
constexpr int kMagazynZDokumentami = -201;
constexpr int kMagazynBiezacy = -202;
constexpr int kEksportPozaWycena = -204;

}   // namespace

// Binds each operation to its position in sloty::mgz, by which other modules call it, together
// with the access it asks for. It also publishes the named where-clause function.
LogMgz::LogMgz() : TLog(IDX("MI_MGZ"))
{
    UstawPrawa(QStringLiteral("UPR_ADM_KNF"));
    UstawOperacje(sloty::mgz::kDrukujMgzOdDo, &LogMgz::DrukujMgzOdDo, TylkoOdczyt);
    // The stocktaking's mark and the valuation's export are their own areas' steps, asked by their
    // rights, not by the warehouses' configuration right.
    UstawOperacje(sloty::mgz::kInwentaryzuj, &LogMgz::Inwentaryzuj, QStringLiteral("UPR_MGZ_STN_INW"));
    UstawOperacje(sloty::mgz::kJestInwentaryzacja, &LogMgz::JestInwentaryzacja, TylkoOdczyt);
    UstawOperacje(sloty::mgz::kIloscMagazynow, &LogMgz::IloscMagazynow, TylkoOdczyt);
    UstawOperacje(sloty::mgz::kEksportMagazynyKolektor, &LogMgz::EksportMagazynyKolektor, Polecenie::Edytuj);
    UstawOperacje(sloty::mgz::kEksportDoSymfoni, &LogMgz::EksportDoSymfoni, QStringLiteral("UPR_MGZ_WCN"));
    // The function outlives this object when the logic objects are made again (the first one
    // registered stays): it asks the object registered now, never a freed one.
    if (IF)
        IF->Funkcje.Ins(QStringLiteral("Mgz_Lista_Magazynow_Where"), [](TvynParametry *p) {
            const int mgz = IDX("MI_MGZ");
            // The lambda captures nothing and looks the object up on each call. If the index holds
            // no object, or one of another class, the answer is an empty text.
            auto *biezacy = AppIF && AppIF->Logs.Exs(mgz) ? dynamic_cast<LogMgz *>(AppIF->Logs.Val(mgz)) : nullptr;
            return biezacy ? biezacy->Mgz_Lista_Magazynow_Where(p) : QVariant(QString());
        });
}

LogMgz::~LogMgz() = default;

QString LogMgz::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_MGZ_ID"));
}

// Turns the codes that this class hands to Blad into the user's message; an unknown code gives an
// empty text.
QString LogMgz::ListaBledow(int kod, const QString &)
{
    switch (kod) {
    case kMagazynZDokumentami:
        return QStringLiteral("Nie można usunąć tego magazynu, ponieważ zaewidencjonowano na nim dokumenty.");
    case kMagazynBiezacy:
        return QStringLiteral("Nie można usunąć bieżącego magazynu. Zmień magazyn bieżący i spróbuj ponownie.");
    case kEksportPozaWycena:
        return QStringLiteral("Eksport zakończony niepowodzeniem. Eksport dokumentów możliwy tylko dla okresu "
                              "objętego wyceną.");
    default: return {};
    }
}

// Only deletion is checked here; adding and editing pass at once. The document check comes first,
// so a current warehouse that also has documents is refused for its documents.
int LogMgz::SprawdzPoprawnosc(const QString &pk, TAppMapa *, QString &, bool, bool usuwanie)
{
    if (!usuwanie)
        return 1;
    if (TvynTable *dokumenty = AppIF ? AppIF->Tables.Val(IDX("MI_DEW")) : nullptr) {
        const TvynRecord warunki{{QStringLiteral("SYSTEMOWY"), QStringLiteral("0")}, {QStringLiteral("FK_MGZ"), pk}};
        // Tested against 0 and not for being positive, so a negative count would refuse the
        // deletion too.
        if (dokumenty->RecordCount(dokumenty->MakeWhere(&warunki, QString())) != 0)
            return Blad(kMagazynZDokumentami, QString(), vynKmn::kmnInformacja);
    }
    // Both keys are compared as numbers, not as text; without AppData the current warehouse counts
    // as 0.
    const int biezacy = AppData ? vyn::rtl::StrToIntDef(AppData->Magazyn()[QStringLiteral("ID")], 0) : 0;
    if (biezacy == vyn::rtl::StrToIntDef(pk, 0))
        return Blad(kMagazynBiezacy, QString(), vynKmn::kmnInformacja);
    return 1;
}

// Two rights give four cases. With both, no condition is set and every warehouse is listed; with
// UPR_MGZ_WSZ alone, those with MAGAZYN_CZESCI 0; with UPR_MSZ_MCZ alone, the user's default one
// plus those with MAGAZYN_CZESCI 1; with neither, the default one only.
QVariant LogMgz::Mgz_Lista_Magazynow_Where(TvynParametry *)
{
    const bool wsz = LogCommon::Uprawnienie(QStringLiteral("UPR_MGZ_WSZ"), QStringLiteral("UPRAWNIENIA_MODULY"));
    const bool mcz = LogCommon::Uprawnienie(QStringLiteral("UPR_MSZ_MCZ"), QStringLiteral("5"));
    TvynRecord rowne;
    if (!wsz)
        rowne[QStringLiteral("ID")] = AppData ? AppData->Uzytkownik()[QStringLiteral("MGZ_DOMYSLNY")] : QString();
    else if (!mcz)
        rowne[QStringLiteral("MAGAZYN_CZESCI")] = QStringLiteral("0");
    const QString warunek = Tabela() ? Tabela()->MakeWhere(&rowne, QString()) : QString();
    // The alternative is appended to a finished clause without brackets. In SQL, AND binds tighter
    // than OR, so a caller adding " AND ..." to this text would narrow only the MAGAZYN_CZESCI=1
    // part.
    return QVariant(!wsz && mcz ? warunek + QStringLiteral(" OR MAGAZYN_CZESCI=1 ") : warunek);
}

// The print is opened through the opener registered under PI_MOD, and its result is passed on. An
// empty opener means that print is not available, which gives -1.
int LogMgz::DrukujMgzOdDo(TAppMapa *params, QWidget *owner, int id, TAppMapa *)
{
    const TPrintOpener otwieracz = AppIF ? AppIF->Prints.Val(IDX("PI_MOD")) : TPrintOpener();
    if (!otwieracz)
        return -1;
    return otwieracz(id, IDX("MI_MGZWRT"), QStringLiteral("Podsumowanie wartości magazynu"), owner, params, nullptr);
}

// Stores "inwId" in the warehouse's row. JestInwentaryzacja reads the mark back as a number, so a
// stored 0 stands for no stocktaking.
int LogMgz::Inwentaryzuj(TAppMapa *params, QWidget *, int id, TAppMapa *)
{
    if (!Tabela())
        return -1;
    TvynRecord wartosci{{QStringLiteral("INWENTARYZACJA"), AppLog::vynValue(params, QStringLiteral("inwId"))}};
    QString pole;
    return Tabela()->UpdatePk(&wartosci, pole, QString::number(id), true, true);
}

int LogMgz::JestInwentaryzacja(TAppMapa *, QWidget *, int id, TAppMapa *)
{
    QString znacznik;
    // A negative result is a failed read and becomes -1, which callers must tell apart from a
    // mark: both are non-zero.
    if (!Tabela() || Tabela()->SelectFieldPk(znacznik, QStringLiteral("INWENTARYZACJA"), QString::number(id)) < 0)
        return -1;
    // A missing row or an empty mark: no stocktaking in progress.
    return vyn::rtl::StrToIntDef(znacznik.trimmed(), 0);
}

// The empty condition counts all rows, whatever the user's rights; -1 means there is no table to
// ask.
int LogMgz::IloscMagazynow(TAppMapa *, QWidget *, int, TAppMapa *)
{
    return Tabela() ? Tabela()->RecordCount(QString()) : -1;
}
