// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogGcnPr.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uGcnWspolne.h"
#include "uPrlPrawa.h"
#include "uvynTable.h"

namespace {

// Stores a product's price groups across two tables: the group row through this class's own Zapisz
// and DeletePk, the price through prl::UstawKolumne on MI_GCNCN. When adding or editing, the
// rights check comes first, then the form fills the shared map w, and the values to store are
// picked from it. A step that returns zero or less ends the operation with that result, so a later
// write follows only a successful earlier one.
const QString kKod = QStringLiteral("KOD");
const QString kCena = QStringLiteral("CENA");

}   // namespace

LogGcnPr::LogGcnPr() : TLog(IDX("MI_GCNPR"))
{
    UstawPrawa(prl::kPrawoCennikow);
}

QString LogGcnPr::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_GCNPR_ID"));
}

int LogGcnPr::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); prawo <= 0)
        return prawo;
    // Takes the form's values when the caller passes no map, so the steps below can read w either
    // way.
    TAppMapa lokalna;
    TAppMapa &w = wartosci ? *wartosci : lokalna;
    if (const int r = prl::OtworzFormeGrupy("MI_GCNPR", false, QStringLiteral("0"), params, &w, owner); r <= 0)
        return r;
    TAppMapa grupa{{QStringLiteral("FK_PRD"), AppLog::vynValue(&w, QStringLiteral("FK_PRD"))},
                   {kKod, AppLog::vynValue(&w, kKod)}};
    QString pole;
    const int id = Zapisz(false, QStringLiteral("0"), pole, &grupa, true, true);
    if (id <= 0)
        return id;
    // The price row is found by the new group's key and the chosen list: group 12 with list 3
    // looks for FK_GCNPR 12 and FK_CNN 3.
    TvynTable *ceny = prl::Tabela("MI_GCNCN");
    const int wiersz = prl::Wiersz(ceny,
                                   {{QStringLiteral("FK_GCNPR"), QString::number(id)},
                                    {QStringLiteral("FK_CNN"), AppLog::vynValue(&w, QStringLiteral("FK_CNN"))}});
    if (wiersz <= 0)
        return wiersz;
    return prl::UstawKolumne(ceny, QString::number(wiersz), "CENA", AppLog::vynValue(&w, kCena));
}

int LogGcnPr::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(id)); prawo <= 0)
        return prawo;
    TAppMapa lokalna;
    TAppMapa &w = wartosci ? *wartosci : lokalna;
    if (const int r = prl::OtworzFormeGrupy("MI_GCNPR", true, QString::number(id), params, &w, owner); r <= 0)
        return r;
    // Two keys are in play: the code is saved under FK_GCNPR from the form's map, the price under
    // id, which names the price row.
    TAppMapa kod{{kKod, AppLog::vynValue(&w, kKod)}};
    QString pole;
    if (const int r = Zapisz(true, AppLog::vynValue(&w, QStringLiteral("FK_GCNPR")), pole, &kod, true, true); r <= 0)
        return r;
    return prl::UstawKolumne(prl::Tabela("MI_GCNCN"), QString::number(id), "CENA", AppLog::vynValue(&w, kCena));
}

int LogGcnPr::Usun(const QString &pk, TAppMapa *)
{
    if (const int prawo = Prawo(Polecenie::Usun, pk); prawo <= 0)
        return prawo;
    // The group's key has to be read from the price row first, because DeletePk below works on the
    // groups' own table.
    const QString grupa = prl::GrupaWiersza(prl::Tabela("MI_GCNCN"), pk, "FK_GCNPR");
    if (grupa.isEmpty() || !Tabela())
        return 0;
    return Tabela()->DeletePk(grupa);
}
