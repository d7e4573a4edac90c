// SPDX-License-Identifier: GPL-3.0-or-later
// The contractors list over 100,000 contractors and 2,000 groups, opened as CRM › Kontrahenci opens
// it for a user who sees every carer's contractors: its first screen; its first screen with the
// group of 20,000 members (in its subgroups) chosen in the tree and "Uwzględnij podgrupy" ticked;
// the first sort by name of that group's rows; the scroll to the group's last row with the
// statements it ran.
#include "AppDmTestSupport.h"
#include "BenchListy.h"
#include "GridTableView.h"
#include "TreeList.h"
#include "uAppData.h"
#include "uCtcRejestracja.h"
#include "ufmKntLst.h"
#include "uvynInterface.h"
#include "uvynRejestracjaModulu.h"

#include <QApplication>
#include <QCheckBox>
#include <benchmark/benchmark.h>

namespace {

// The floor of its cases: their own tables (kontrahenci, knt_2_kgr) read whole.
[[maybe_unused]] const bool kFloor =
    RejestrujPodlogeTabel({QStringLiteral("KONTRAHENCI"), QStringLiteral("KNT_2_KGR")});

// The top group whose tree holds the first 20,000 contractors (the fill's keys).
const QString kDuzaGrupa = QStringLiteral("1001");

int knt()
{
    return AppIF->IConst(QStringLiteral("MI_KNT"));
}

TfmKntLst *otworz(QWidget &strona, TAppMapa &parametry)
{
    parametry = {{QStringLiteral("_@HIDE_TITLE"), QStringLiteral("1")}};
    return qobject_cast<TfmKntLst *>(AppIF->fmLista(knt(), knt(), knt(), &parametry, &strona));
}

// The large group focused in the tree with its subgroups and the list requeried, as a double click
// on the group does.
bool wybierzGrupe(TfmKntLst &lista)
{
    if (!lista.tlFilter->locateByKey(kDuzaGrupa))
        return false;
    lista.ckGrupyWynik->setChecked(true);
    lista.Refresh(0);
    return true;
}

// The list opened with the large group chosen.
TfmKntLst *otworzGrupe(QWidget &strona, TAppMapa &parametry)
{
    TfmKntLst *lista = otworz(strona, parametry);
    return lista && wybierzGrupe(*lista) ? lista : nullptr;
}

void BM_KntLstFirstRows(benchmark::State &state)
{
    PierwszeWiersze(state, &otworz);
}
BENCHMARK(BM_KntLstFirstRows)->Unit(benchmark::kMillisecond)->Iterations(5);

// From the double click on the group in the list just opened to its first rows painted.
void BM_KntLstGroupFirstRows(benchmark::State &state)
{
    DoPierwszegoEkranu<TfmKntLst>(
        state, &otworz, [](TfmKntLst &lista) { return wybierzGrupe(lista); }, "no group");
}
BENCHMARK(BM_KntLstGroupFirstRows)->Unit(benchmark::kMillisecond)->Iterations(5);

// The first sort by name of the group's 20,000 rows.
void BM_KntLstGroupFirstSortByName(benchmark::State &state)
{
    PierwszeSortowanieWszystkich(state, &otworzGrupe, QStringLiteral("NAZWA"), Qt::AscendingOrder);
}
BENCHMARK(BM_KntLstGroupFirstSortByName)->Unit(benchmark::kMillisecond)->Iterations(3);

// The scroll from the group's first screen to its last row, with the statements it ran.
void BM_KntLstGroupScrollToEnd(benchmark::State &state)
{
    DoOstatniegoWiersza(state, &otworzGrupe);
}
BENCHMARK(BM_KntLstGroupScrollToEnd)->Unit(benchmark::kMillisecond)->Iterations(1);

}   // namespace

int main(int argc, char **argv)
{
    return UruchomBenchmarkiList(argc, argv, [] {
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] =
            QStringLiteral("UPR_CRM_KNT,UPR_CRM_KNT_UZT,UPR_CRM_KNT_NUZ,UPR_FNN_RZR");
        RejestrujModul(IF, AppIF, CtcTabelaRejestracji());
    });
}
