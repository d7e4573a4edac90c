// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLinPomoc.h"

#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uvynDbEngine.h"
#include "uvynDbTechIBC.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

namespace lin {

namespace {

// Gives the line logics short ways to reach tables, views, forms and messages. Tables and views
// are looked up by identifier name through AppIF, and the lookups answer null without it, so the
// readers built on them test the pointer and fall back to an empty or zero result. Edit forms are
// reached by number and run only when registered. This table holds the refusal texts that
// bladWyszukania picks from by code.
const vyn::views::TKomunikat kBledyWyszukania[] = {
    {-204, "Nie wprowadzono danych pozwalających na identyfikację asortymentu."},
    {-205, "Nie znaleziono asortymentu o podanych kryteriach."},
    {-208, "Wskazano asortyment nadrzędny posiadający cechy. Wprowadź kod asortymentu oznaczonego cechą."},
    {-209, "Nie przekazano ID magazynu."},
};

}   // namespace

QString bladWyszukania(int kod)
{
    return vyn::views::TekstBledu(kod, kBledyWyszukania);
}

QString wartosc(const TAppMapa *mapa, const char *klucz, const char *domyslna)
{
    return AppLog::vynValue(mapa, QLatin1String(klucz), QLatin1String(domyslna));
}

TAppMapa rekord(TvynView *widok, const QString &klucz)
{
    return vyn::views::RekordKlucza(widok, klucz);
}

TvynTable *tabela(const char *identyfikator)
{
    // The name is resolved to its number on each call, and the pointer belongs to the
    // application's registry, so callers must not delete it.
    return AppIF ? AppIF->Tables.Val(AppIF->IConst(QLatin1String(identyfikator))) : nullptr;
}

TvynView *widok(const char *identyfikator)
{
    return AppIF ? AppIF->Views.Val(AppIF->IConst(QLatin1String(identyfikator))) : nullptr;
}

QString warunekKodu(TvynView *widok, const QString &kod)
{
    // The view is used without a test, so callers must pass one that exists.
    const TvynDbEngine *e = widok->getDbE();
    // Both sides of the comparison are upper-cased, the code here and the fields in the SQL, so
    // "ab%" matches a product code "AB12".
    const QString wzorzec = e->WhereValue(kod.toUpper(), vynSqlGlobal::dbfText, false);
    // One arg call fills all the places at once, so a "%1" typed as part of the code is not taken
    // for a placeholder.
    return QStringLiteral(" AND ( %1 LIKE %3 OR %2 LIKE %3 )")
        .arg(e->UpperCaseField(QStringLiteral("KOD_KRESKOWY")), e->UpperCaseField(QStringLiteral("KOD")), wzorzec);
}

int statusKraju(const QString &kontrahent)
{
    QString status;
    // A contractor text that is no integer is looked up as key 0.
    if (TvynTable *knt = tabela("MI_KNT"))
        knt->SelectFieldPk(status, QStringLiteral("KRAJ_STATUS"), QString::number(kontrahent.trimmed().toInt()));
    return status.trimmed().toInt();
}

QString produktLiniiPrzyjecia(int id)
{
    QString produkt;
    if (TvynTable *linie = tabela("MI_PBF"); linie && id > 0)
        linie->SelectFieldPk(produkt, QStringLiteral("FK_PRD"), QString::number(id));
    return produkt;
}

bool zapisanaNowa(int identyfikator, const QString &klucz)
{
    const int id = klucz.trimmed().toInt();
    TvynTable *t = AppIF ? AppIF->Tables.Val(identyfikator) : nullptr;
    QString nowy;
    // The tests run in this order so that the table is asked only when it exists and the key is
    // above 0; a failed or empty read counts as not new.
    return t && id > 0 && t->SelectFieldPk(nowy, QStringLiteral("NOWY"), QString::number(id)) > 0
        && nowy == QLatin1String("1");
}

int informacja(const char *tekst)
{
    return AppIF ? AppIF->Kom(QString::fromUtf8(tekst), vynKmn::kmnInformacja) : 0;
}

int edycjaLinii(int identyfikator, bool edycja, const QString &klucz, TAppMapa *params, TAppMapa *wartosci,
                QWidget *owner)
{
    // One number serves as both the form and the logic; corrections use the other overload because
    // their forms save through a different logic.
    return edycjaLinii(identyfikator, identyfikator, edycja, klucz, params, wartosci, owner);
}

int edycjaLinii(int formularz, int logika, bool edycja, const QString &klucz, TAppMapa *params, TAppMapa *wartosci,
                QWidget *owner)
{
    // Registration is tested before the form is fetched and called, so an unregistered form ends
    // as -1. The params pointer is passed on as it is, which lets a caller read back what the form
    // wrote into the map.
    if (!AppIF || !AppIF->Edits.Exs(formularz))
        return -1;
    return AppIF->Edits.Val(formularz)(logika, edycja, klucz, params, wartosci, owner);
}

int wTransakcji(TLog &log, const std::function<int()> &praca)
{
    return vyn::views::WTransakcji(log, praca);
}

}   // namespace lin
