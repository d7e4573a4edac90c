// SPDX-License-Identifier: GPL-3.0-or-later
#include "uMchPivot.h"

#include "PivotGrid.h"
#include "uAppLog.h"
#include "uMchOkres.h"

#include <QDate>
#include <vector>

namespace mch {

using namespace vyn::widgets;

// Copies each row into the base's wider row type and hands the whole table over in one call. The
// name stays empty because the column, or the date member, identifies the field.
void UlozPola(TxfmPivot &ramka, std::initializer_list<TPolePivota> pola)
{
    std::vector<pv::TxPolePivota> tabela;
    tabela.reserve(pola.size());
    for (const TPolePivota &p : pola)
        tabela.push_back({.nazwa = "",
                          .kolumna = p.kolumna,
                          .obszar = p.obszar,
                          .indeks = p.indeks,
                          .dozwolone = p.dozwolone,
                          .cechy = p.cechy,
                          .data = p.data});
    ramka.DodajPolaTabeli(tabela);
}

void PolaDatDla(TxfmPivot &ramka, const char *kolumna)
{
    PivotEngine *e = ramka.pvMain->engine();
    e->beginUpdate();
    for (int f : {ramka.pvMainFieldData_Rok, ramka.pvMainFieldData_Kwartal, ramka.pvMainFieldData_Miesiac,
                  ramka.pvMainFieldData_Tydzien, ramka.pvMainFieldData_Dzien})
        e->changeField(f, [kolumna](PivotField &p) { p.fieldName = QString::fromLatin1(kolumna); });
    e->endUpdate();
}

// Looks the fields up by name, so the frame's AfterCreate must already have added them; a slot the
// frame doesn't have gives a negative index and is skipped.
void NazwyPolDodatkowych(TxfmPivot &ramka)
{
    PivotEngine *e = ramka.pvMain->engine();
    e->beginUpdate();
    for (int n = 1; n <= 5; ++n) {
        const int f = ramka.GetPvFieldByName(QStringLiteral("DOD_MSZ_%1").arg(n));
        if (f >= 0) {
            const QString nazwa = AppLog::Konfiguracja(QStringLiteral("DOD_MSZ_NAZWA_%1").arg(n));
            e->changeField(f, [&nazwa](PivotField &p) {
                p.caption = nazwa;
                // Trimmed for the test, so a name made only of spaces counts as unnamed. Clearing
                // allowedAreas also overrides the areas the frame's table granted.
                if (nazwa.trimmed().isEmpty()) {   // a slot the configuration leaves unnamed is not offered
                    p.visible = false;
                    p.allowedAreas = {};
                }
            });
        }
    }
    e->endUpdate();
}

void RozwinPivot(TxfmPivot &ramka)
{
    PivotGrid *siatka = ramka.pvMain;
    const PivotEngine *e = siatka->engine();
    // Has to come before the loop, as expanding everything afterwards would undo the collapsing.
    siatka->expandAll();
    for (const PivotAxis os : {PivotAxis::Rows, PivotAxis::Columns}) {
        const bool wiersze = os == PivotAxis::Rows;
        const std::vector<int> pola = wiersze ? e->rowFields() : e->columnFields();
        int poziom = -1;
        // Starts at 1 because an outermost week field has no parent groups to collapse. With year
        // at 0 and week at 1, i = 1 gives level 0, so the year groups are closed. An axis without
        // weeks keeps -1 and stays expanded.
        for (size_t i = 1; i < pola.size(); ++i)
            if (pola[i] == ramka.pvMainFieldData_Tydzien)
                poziom = int(i) - 1;
        if (poziom < 0)
            continue;
        const std::vector<PivotGroup> &grupy = wiersze ? e->rowGroups() : e->columnGroups();
        for (const PivotGroup &g : grupy)
            if (g.level == poziom && !g.children.empty())
                siatka->setExpanded(os, g.id, false);
    }
}

}   // namespace mch

TfmMszPv::TfmMszPv(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmPivot(logIndex, sqlIndex, params, owner)
{}

TfmMszPv::TfmMszPv(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmPivot(std::move(params), std::move(objects), owner)
{}

void TfmMszPv::BeforeShow()
{
    // The unnamed fields are hidden before the expansion, so RozwinPivot reads the axes as they
    // are finally laid out.
    TxfmPivot::BeforeShow();
    mch::NazwyPolDodatkowych(*this);
    mch::RozwinPivot(*this);
}

void TfmMszPv::DatyOkresu(int numer, QDate &od, QDate &do_) const
{
    // The base is asked only when the whole-period rule reports false for this period number.
    if (!mch::DatyCalegoOkresu(numer, od, do_))
        TxfmPivot::DatyOkresu(numer, od, do_);
}

#include "moc_uMchPivot.cpp"
