// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmKzpLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "uxfmKolumny.h"

namespace {

// The list's own captions over the view's.
struct TPodpisKolumny
{
    const char *pole;
    const char *podpis;
};
constexpr TPodpisKolumny kPodpisy[] = {{"DATA", "Data wykonania"},
                                       {"KOD", "Kod stanowiska komp."},
                                       {"NAZWA_KOMPUTERA", "Nazwa stanowiska komp."},
                                       {"SCIEZKA", "Ścieżka"},
                                       {"PLIK", "Nazwa pliku"}};

}   // namespace

TfmKzpLst::TfmKzpLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmKzpLst::TfmKzpLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmKzpLst::~TfmKzpLst() = default;

void TfmKzpLst::zbuduj()
{
    setObjectName(QStringLiteral("fmKzpLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 40, false, false},
                  {"DATA", 150},
                  {"KOD", 100},
                  {"FK_KMP", 80},
                  {"NAZWA_KOMPUTERA", 150, false},
                  {"SCIEZKA", 250},
                  {"PLIK", 300}});
    StopkaListy(*tvMain, "KOD");
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("DATA")), Qt::AscendingOrder}});
}

void TfmKzpLst::AfterCreate()
{
    if (Params) {
        Params->try_emplace(QStringLiteral("_@TITLE"), QStringLiteral(" · KOPIE ZAPASOWE · "));
        // Rows are written by the backup only.
        (*Params)[QStringLiteral("_@DISABLE_EDITING")] = QStringLiteral("1");
    }
    TxfmLista::AfterCreate();
}

void TfmKzpLst::BeforeShow()
{
    TxfmLista::BeforeShow();
    // Over the captions the base gives the bound columns.
    for (const TPodpisKolumny &p : kPodpisy)
        tvMain->setColumnCaption(ZnajdzKolumne(QLatin1String(p.pole)), QString::fromUtf8(p.podpis));
}
