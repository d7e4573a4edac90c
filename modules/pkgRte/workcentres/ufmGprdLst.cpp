// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmGprdLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "RepositoryDelegate.h"
#include "uAppRepozytoria.h"
#include "uRtePomoc.h"
#include "uRteZakladki.h"
#include "uxfmKolumny.h"

#include <QTabWidget>
#include <QToolButton>

namespace rte {

// Both lists call this from their constructors, so a column changed here changes in the full list
// and in the dependent one.
void KolumnyGniazd(TxfmListaBazowa &lista)
{
    lista.cxgrMain->show();
    DodajKolumny(lista,
                 {{"ID", 60, false, false},
                  {"KOD", 150},
                  {"OPIS", 200, false},
                  {"TGN_KOD", 150},
                  {"PRC_KOD", 150},
                  {"DOMYSLNE", 70, true, true, "imGprdDomyslne"},
                  {"MGZ_KOD", 120}});
    vyn::widgets::applyRepository(*lista.tvMain, TAppRepozytoria::cxerMain());
    // The sort key is looked up among the list's columns, so this has to follow DodajKolumny.
    lista.tvMain->setSortKeys({{lista.ZnajdzKolumne(kKod), Qt::AscendingOrder}});
    StopkaListy(*lista.tvMain, "KOD");
}

}   // namespace rte

TfmGprdLst::TfmGprdLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    // Both constructors end in zbuduj, so the list is set up the same way whichever one creates
    // it.
    zbuduj();
}

TfmGprdLst::TfmGprdLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmGprdLst::~TfmGprdLst() = default;

void TfmGprdLst::zbuduj()
{
    setObjectName(QStringLiteral("fmGprdLst"));
    rte::KolumnyGniazd(*this);
    // Shown by BeforeShow, as the frame's design hides them.
    for (QToolButton *b : {sbDodaj, sbKlonuj, sbUsun})
        b->hide();
    // The tab is created here without content; RamkiZalezne puts the machine list on it later.
    tsMas = rte::StronaSzczegolow(*this, "tsMas", "Maszyny");
}

void TfmGprdLst::AfterCreate()
{
    // The default title is set before the base AfterCreate runs, and a title given by the caller
    // is kept.
    if (parametr(rte::kParametrTytulu).isEmpty())
        SetParam(rte::kParametrTytulu, QStringLiteral(" · LISTA GNIAZD PRODUKCYJNYCH · "));
    TxfmLista::AfterCreate();
}

void TfmGprdLst::BeforeShow()
{
    // Undoes the hiding done in zbuduj. The base BeforeShow runs last, so whatever it does to
    // these buttons comes after this.
    for (QToolButton *b : {sbDodaj, sbKlonuj, sbUsun})
        b->show();
    // Without the parameter the comparison is made with "0", so an ordinary list keeps its
    // captions.
    if (parametr(QStringLiteral("_@DRAGDROPID"), rte::kZero) == QLatin1String("DRAG_PRZYDZIELENIE_GPRD"))
        for (QToolButton *b :
             {sbDodaj, sbEdytuj, sbKlonuj, sbUsun, sbDrukuj, sbOdswiez, sbDrukujGrid, sbEksportujGrid, sbKolumny})
            b->setText(QString());
    TxfmLista::BeforeShow();
}

void TfmGprdLst::RamkiZalezne()
{
    // The machines are tied to the focused work centre by FK_GPRD, the field that LogGprd's two
    // hooks write, so assigning or detaching a machine changes what belongs on this tab.
    rte::ListaNaStronie(*this, tsMas, "MI_GPRDMSZ", "MI_MSZ",
                        {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_GPRD")}});
}

// The dependent list takes just the shared columns: it adds no machines tab, hides no buttons and
// sets no title of its own.
TfmGprd_Lst::TfmGprd_Lst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    setObjectName(QStringLiteral("fmGprd_Lst"));
    rte::KolumnyGniazd(*this);
}

TfmGprd_Lst::TfmGprd_Lst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    setObjectName(QStringLiteral("fmGprd_Lst"));
    rte::KolumnyGniazd(*this);
}

TfmGprd_Lst::~TfmGprd_Lst() = default;
