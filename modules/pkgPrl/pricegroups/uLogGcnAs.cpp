// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogGcnAs.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uGcnWspolne.h"
#include "uPrlPrawa.h"

namespace {

// Adds and edits a price group whose data lies in two tables, the group itself and its amounts per
// currency. Dodaj and Edytuj both check the right, open the form, take the amount out of the
// returned values, save the group with Zapisz and write the amount last. A result of zero or less
// ends the sequence at that step and is returned.
const QString kWaluta = QStringLiteral("FK_WLT");
const QString kKwota = QStringLiteral("KWOTA_DO");

}   // namespace

LogGcnAs::LogGcnAs() : TLog(IDX("MI_GCNAS"))
{
    UstawPrawa(prl::kPrawoCennikow);
}

QString LogGcnAs::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_GCNAS_ID"));
}

int LogGcnAs::SprawdzPoprawnosc(const QString &, TAppMapa *, QString &, bool, bool)
{
    return 1;
}

int LogGcnAs::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); prawo <= 0)
        return prawo;
    TAppMapa lokalna;
    // The form's values are needed below even when the caller passes no map, hence the local one.
    TAppMapa &w = wartosci ? *wartosci : lokalna;
    if (const int r = prl::OtworzFormeGrupy("MI_GCNAS", false, QStringLiteral("0"), params, &w, owner); r <= 0)
        return r;
    // Taken out before Zapisz, so that the group is saved without values meant for the amount row.
    const QString waluta = prl::Wez(w, kWaluta);
    const QString kwota = prl::Wez(w, kKwota);
    QString pole;
    const int grupa = Zapisz(false, QStringLiteral("0"), pole, &w, true, true);
    if (grupa <= 0)
        return grupa;
    TvynTable *kwoty = prl::Tabela("MI_GCNKW");
    // Zapisz returned the new group's key: with group 15 and currency "2" this finds the row where
    // FK_GCNAS is 15 and FK_WLT is 2.
    const int wiersz = prl::Wiersz(kwoty, {{QStringLiteral("FK_GCNAS"), QString::number(grupa)}, {kWaluta, waluta}});
    if (wiersz <= 0)
        return wiersz;
    return prl::UstawKolumne(kwoty, QString::number(wiersz), "KWOTA", kwota);
}

int LogGcnAs::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(id)); prawo <= 0)
        return prawo;
    TAppMapa lokalna;
    TAppMapa &w = wartosci ? *wartosci : lokalna;
    if (const int r = prl::OtworzFormeGrupy("MI_GCNAS", true, QString::number(id), params, &w, owner); r <= 0)
        return r;
    const QString kwota = prl::Wez(w, kKwota);
    // Two keys are in play: id names the amount row, while the group's key comes back from the
    // form.
    const QString grupa = prl::Wez(w, QStringLiteral("FK_GCNAS"));
    QString pole;
    if (const int r = Zapisz(true, grupa, pole, &w, true, true); r <= 0)
        return r;
    return prl::UstawKolumne(prl::Tabela("MI_GCNKW"), QString::number(id), "KWOTA", kwota);
}
