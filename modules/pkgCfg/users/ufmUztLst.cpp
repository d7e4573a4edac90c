// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmUztLst.h"

#include "EditItem.h"
#include "EditorTypes.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "RepositoryDelegate.h"
#include "uAppRepozytoria.h"
#include "uvynRefreshData.h"
#include "uxfmKolumny.h"

#include <QAction>
#include <QToolButton>

namespace w = vyn::widgets;

namespace {

const char *const kNieaktywny = "imUztNieaktywny";
const char *const kKasjer = "imUztKasjer";

// A read-only image combo of the list: value, description, image of the action images.
w::EditItemPtr obrazki(const char *nazwa, std::initializer_list<w::EditChoice> wybory, bool wysrodkowany)
{
    auto e = std::make_shared<w::EditItem>(QLatin1String(nazwa), w::EditKind::ImageComboBox);
    e->setImages(TAppRepozytoria::ListaObrazow(QStringLiteral("ilActions16")));
    e->changeProperties([&](w::EditProperties &p) {
        p.readOnly = true;
        p.picturesOnly = wysrodkowany;
        p.alignment = wysrodkowany ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
        p.choices.assign(wybory);
    });
    return e;
}

TvynDbWhereConditions zero()
{
    return TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral("0"), QString(), false, false);
}

}   // namespace

TfmUztLst::TfmUztLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmUztLst::TfmUztLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmUztLst::~TfmUztLst() = default;

void TfmUztLst::zbuduj()
{
    setObjectName(QStringLiteral("fmUztLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 40},
                  {"KOD", 100},
                  {"NAZWA", 200},
                  {"DKM_SERIA_DOMYSLNA", 100},
                  {"EMAIL", 200, true, true, "erAdresEmail"},
                  {"NIEAKTYWNY", 65, true, true, kNieaktywny},
                  {"KASJER", 30, true, true, kKasjer}});
    w::EditRepository repozytorium;
    const w::EditRepository &wspolne = TAppRepozytoria::cxerMain();
    for (int i = 0; i < wspolne.count(); ++i)
        repozytorium.add(wspolne.at(i));
    repozytorium.add(obrazki(kNieaktywny, {{0, QString(), -1}, {1, QStringLiteral("Nieaktywny"), -1}}, false));
    repozytorium.add(obrazki(kKasjer, {{0, QString(), -1}, {1, QString(), 41}}, true));
    w::applyRepository(*tvMain, repozytorium);
    StopkaListy(*tvMain, "KOD");
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("KOD")), Qt::AscendingOrder}});
    // No delete anywhere: the hidden button refuses it also from the popup.
    sbUsun->hide();
    miUsunRekord->setVisible(false);
}

void TfmUztLst::AfterCreate()
{
    if (Params)
        Params->try_emplace(QStringLiteral("_@TITLE"), QStringLiteral(" · LISTA UŻYTKOWNIKÓW · "));
    for (const char *kolumna : {"PRODUKCJA", "VYN"})
        rdMain->Conditions.insert({QLatin1String(kolumna), zero()});
    TxfmLista::AfterCreate();
}
