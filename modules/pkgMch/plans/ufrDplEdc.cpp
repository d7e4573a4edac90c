// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrDplEdc.h"

#include "uMchFormularz.h"

namespace w = vyn::widgets;

// The editors are created here because PrzypiszKontrolki links these same two pointers to columns;
// the edit flag picks the title.
TfrDplEdc::TfrDplEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frDplEdc"));
    deDataPlanowana = mch::Edytor<w::DateEdit>(QStringLiteral("deDataPlanowana"), w::EditKind::Date);
    mch::Pozycja(lcgMainControls, QStringLiteral("DataPlanowana"), QStringLiteral("Data planowana"), deDataPlanowana);
    edCzasPlanowany = mch::Edytor<w::TextEdit>(QStringLiteral("edCzasPlanowany"), w::EditKind::Text);
    mch::Pozycja(lcgMainControls, QStringLiteral("CzasPlanowany"), QStringLiteral("Czas planowany"), edCzasPlanowany);
    mch::UstawTytul(this,
                    edycja ? QStringLiteral(" · EDYCJA ZAPLANOWANEJ CZYNNOŚCI · ")
                           : QStringLiteral(" · NOWA ZAPLANOWANA CZYNNOŚĆ · "));
}

void TfrDplEdc::PrzypiszKontrolki()
{
    // The map keys are the column names under which the values come back in WczytajWartosci, so
    // they must match the table's columns.
    TvynDbControlLinks2 linki;
    linki[QStringLiteral("DATA_PLANOWANA")] = {new TvynDbControl2(deDataPlanowana, QString()),
                                               QStringLiteral("Data planowana"), -1, true};
    linki[QStringLiteral("CZAS_PLANOWANY")] = {new TvynDbControl2(edCzasPlanowany, QStringLiteral("0"), 0),
                                               QStringLiteral("Czas planowany"), 10, true};
    RejestrujKontrolki(&linki);
}

void TfrDplEdc::WczytajWartosci(TMapa *wartosci)
{
    // With no target map or no registered links there is nothing to read, and the caller's map
    // stays untouched.
    if (!wartosci || !Kontrolki)
        return;
    // Columns returned by the controls overwrite their entries; other entries of the map, such as
    // keys set by the caller, survive.
    for (auto &[kolumna, wartosc] : Kontrolki->GetValuesFromControls(false))
        (*wartosci)[kolumna] = wartosc;
}

#include "moc_ufrDplEdc.cpp"
