// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogIwp.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynTable.h"

namespace {

// The row of the identifier's table (or view) with the key; empty when none.
TAppMapa wierszInw(int identyfikator, const QString &pk, bool widok = false)
{
    // Tables and views are both read through a TvynView pointer, so one lookup serves either
    // source; it stays null without an application interface or a registered object.
    TvynView *rekord = nullptr;
    if (AppIF)
        rekord = widok ? AppIF->Views.Val(identyfikator) : AppIF->Tables.Val(identyfikator);
    TAppMapa w;
    // A failed read and a missing row both end as an empty map, so callers need no error path: the
    // column they ask for is simply missing and their own default applies.
    if (!rekord || rekord->SelectRecordPk(&w, pk, true) <= 0)
        w.clear();
    return w;
}

// A flag of the row as an integer; missing or empty counts as `brak`.
int flagaInw(const TAppMapa &w, const char *kolumna, int brak)
{
    return vyn::rtl::StrToIntDef(AppLog::vynValue(&w, QLatin1String(kolumna)).trimmed(), brak);
}

}   // namespace

LogIwp::LogIwp() : TLog(IDX("MI_IWP"))
{
    UstawPrawa(QStringLiteral("UPR_MGZ_STN_INW"));
}

QString LogIwp::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_IWP_ID"));
}

QString LogIwp::ListaBledow(int kod, const QString &)
{
    // Codes not listed here give a null string.
    switch (kod) {
    case iPARTIE:
        return QStringLiteral("Aby zmienić ilość asortymentu obsługującego partie wprowadź zmiany w zakładce partie.");
    case iEGZEMPLARZE: return QStringLiteral("Aby zmienić ilość produktu wprowadź zmiany w zakładce egzemplarze.");
    default: return {};
    }
}

// The right is checked before any row is read, and a refusal is returned unchanged. The product is
// then reached through the entry's FK_PRD, and the base's edit runs only when none of its batch
// flags stands in the way.
int LogIwp::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int uprawnienie = Prawo(Polecenie::Edytuj, QString::number(id)); uprawnienie <= 0)
        return uprawnienie;
    const TAppMapa wpis = wierszInw(Identyfikator(), QString::number(id));
    const TAppMapa produkt = wierszInw(IDX("MI_PRD"), AppLog::vynValue(&wpis, QStringLiteral("FK_PRD")));
    // One set flag is enough to refuse: 0 + 1 + 0 gives 1, which is above 0. Missing flags count
    // as 1, so a product that could not be read gives 3 and its quantity stays closed to editing.
    const int partie = flagaInw(produkt, "PARTIE_MAGAZYNOWE", 1) + flagaInw(produkt, "TERMIN_WAZNOSCI", 1)
        + flagaInw(produkt, "REZERWACJA_PARTII", 1);
    if (partie > 0)
        return Blad(iPARTIE, QString(), vynKmn::kmnInformacja);
    return TLog::Edytuj(id, params, wartosci, owner);
}

LogIpr::LogIpr() : TLog(IDX("MI_IPR"))
{
    UstawPrawa(QStringLiteral("UPR_MGZ_STN_INW"));
}

QString LogIpr::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_IPR_ID"));
}

QString LogIpr::ListaBledow(int kod, const QString &)
{
    switch (kod) {
    case iKONTROLA_JAKOSCI:
        return QStringLiteral("Nie można modyfikować ilości w partii oczekującej na kontrolę jakości.");
    case iPARTIE_PRODUKTOW: return QStringLiteral("Nie można modyfikować partii dla produktów.");
    default: return {};
    }
}

// The batch is chosen before the base's add: the entry gives the product, the entry's header gives
// the warehouse, and both narrow the list to pick from. The chosen id goes into `wartosci`, which
// the base then receives.
int LogIpr::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int uprawnienie = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); uprawnienie <= 0)
        return uprawnienie;
    const int iwp = AppLog::vynIntValue(wartosci, QStringLiteral("FK_IWP"), 0);
    // A position cannot exist without its entry, so a missing or zero FK_IWP ends the add with 0,
    // as does leaving the list without a batch.
    if (iwp < 1)
        return 0;
    const TAppMapa wpis = wierszInw(IDX("MI_IWP"), QString::number(iwp));
    const TAppMapa naglowek = wierszInw(IDX("MI_INW"), AppLog::vynValue(&wpis, QStringLiteral("FK_INW")));
    TAppMapa wybor{{QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ PARTIĘ · ")},
                   {QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_PRD")},
                   {QStringLiteral("_@FK_VALUE"), AppLog::vynValue(&wpis, QStringLiteral("FK_PRD"))},
                   {QStringLiteral("_@DISABLE_LOGIC"), QStringLiteral("1")},
                   {QStringLiteral("_@DISABLE_EDITING"), QStringLiteral("1")},
                   {QStringLiteral("FK_MGZ"), AppLog::vynValue(&naglowek, QStringLiteral("FK_MGZ"))}};
    const int partia = AppIF->fmLista(IDX("MI_DPZSZ"), true, -1, IDX("MI_PDK"), &wybor, owner);
    if (partia < 1)
        return 0;
    (*wartosci)[QStringLiteral("FK_PRT")] = QString::number(partia);
    return TLog::Dodaj(params, wartosci, owner);
}

int LogIpr::kontrola(const QString &pk)
{
    // Read from the view, not the table. A missing row or an empty KJK_STATUS becomes -1 and is
    // refused like 0; a status of 1, for example, passes.
    const int status = flagaInw(wierszInw(Identyfikator(), pk, true), "KJK_STATUS", -1);
    return status == -1 || status == 0 ? Blad(iKONTROLA_JAKOSCI, QString(), vynKmn::kmnInformacja) : 1;
}

int LogIpr::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int uprawnienie = Prawo(Polecenie::Edytuj, QString::number(id)); uprawnienie <= 0)
        return uprawnienie;
    const int dozwolone = kontrola(QString::number(id));
    return dozwolone > 0 ? TLog::Edytuj(id, params, wartosci, owner) : dozwolone;
}

// Same order as in Edytuj: first the right, then the quality control, and only then the base's
// delete.
int LogIpr::Usun(const QString &pk, TAppMapa *params)
{
    if (const int uprawnienie = Prawo(Polecenie::Usun, pk); uprawnienie <= 0)
        return uprawnienie;
    const int dozwolone = kontrola(pk);
    return dozwolone > 0 ? TLog::Usun(pk, params) : dozwolone;
}
