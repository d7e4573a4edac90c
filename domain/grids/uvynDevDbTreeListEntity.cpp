// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynDevDbTreeListEntity.h"

#include "MessageBox.h"
#include "TreeList.h"
#include "uvynDbTable.h"
#include "uvynDevGridViews.h"
#include "uvynDomena.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynPresentationSet.h"

#include <QWidget>
#include <algorithm>
#include <optional>

namespace {

const QString kWidth = QStringLiteral("WIDTH");
const QString kUkryte = QStringLiteral("UKRYTE");
const QString kNiedostepne = QStringLiteral("NIEDOSTEPNE");

std::optional<int> liczba(const QString &tekst)
{
    bool ok = false;
    const int n = tekst.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

QString tekstParametru(TvynParametry *params, const QString &klucz, const QString &domyslny)
{
    return params->Exs(klucz) ? params->Val().toString() : domyslny;
}

}   // namespace

TvynDevDbTreeListEntity::TvynDevDbTreeListEntity(TvynInterface *registry, TvynParametry *params)
    : TvynPresentationEntity(registry, params)
{
    auto *wlasciciel = qobject_cast<QWidget *>(params->Obiekty.Val(QStringLiteral("OWNER")));
    tree = new vyn::widgets::TreeList(wlasciciel);   // owned by the owner widget
    pointer = tree;
    tree->setObjectName(params->Val(QStringLiteral("FRAME_NAME")).toString());
    wstawDoWlasciciela(wlasciciel, tree);
    tree->setColumnAutoWidth(true);
    dwuklikAkcja = tekstParametru(params, QStringLiteral("AKCJA_DWUKLIK"), QString());
    dodajKolumny(params->Val(QStringLiteral("PARAM_SET")).toString());
    tree->setKeyField(tekstParametru(params, QStringLiteral("KEY_FIELD"), QStringLiteral("ID")));
    tree->setParentField(tekstParametru(params, QStringLiteral("PARENT_FIELD"), QStringLiteral("PARENTID")));
    tree->setDataSource(getDataSource());
    setDefaultProperties();
    connect(tree, &vyn::widgets::TreeList::nodeDoubleClicked, this, [this] { dwuklik(tree); });
    tree->fullExpand();
    ustawStyle(params);
}

TvynDevDbTreeListEntity::~TvynDevDbTreeListEntity() = default;

int TvynDevDbTreeListEntity::szerokoscKolumny(TvynPresentationSet &wpis, TvynDbTableField &pole)
{
    std::optional<int> szerokosc;
    const QString zWpisu = wpis.getParam(kWidth);
    if (!zWpisu.isEmpty())
        szerokosc = liczba(zWpisu);
    else if (pole.parametry.Exs(kWidth))
        szerokosc = liczba(pole.getParam(kWidth));
    else if (pole.getDomena())
        szerokosc = pole.getDomena()->getSzerokosc();
    return std::max(40, szerokosc.value_or(100));
}

void TvynDevDbTreeListEntity::dodajKolumny(const QString &nazwaListy)
{
    TvynPresentationSetList *lista = MPrezentacji ? MPrezentacji->get(nazwaListy) : nullptr;
    if (!lista)
        return;   // the base has reported the missing list
    for (TvynPresentationSet &wpis : lista->zestawy) {
        TvynDbTableField pole = TvynDevGridViews::opisPola(wpis);
        vyn::widgets::TreeListColumn kolumna;
        kolumna.name = tree->objectName() + QStringLiteral("_") + wpis.pole;
        kolumna.width = szerokoscKolumny(wpis, pole);
        kolumna.bandIndex = 0;
        kolumna.visible = !(wpis.hasAttr(kUkryte) || pole.hasAttr(kUkryte) || pole.hasAttr(kNiedostepne));
        kolumna.field = wpis.pole;
        kolumna.caption = pole.getParam(QStringLiteral("OPIS"));
        // An available field takes the entry's own width as it is (below 40 too); a width that is
        // missing or not a number keeps the one chosen above.
        if (!pole.hasAttr(kNiedostepne))
            if (const std::optional<int> n = liczba(wpis.getParam(kWidth)))
                kolumna.width = *n;
        tree->addColumn(kolumna);
    }
}

void TvynDevDbTreeListEntity::setDefaultProperties()
{
    tree->setEditing(false);
    tree->setDeleting(false);
}

void TvynDevDbTreeListEntity::dwuklik(QObject *)
{
    if (dwuklikAkcja.isEmpty())
        return;
    TvynParametry p(QStringLiteral("FRAME_NAME"), frameName);
    registry->Exe(dwuklikAkcja, &p);
}

void TvynDevDbTreeListEntity::ustawStyle(TvynParametry *)
{}

void TvynDevDbTreeListEntity::podepnijPlik(int, const QString &, const QString &)
{
    vyn::rtl::showMessage(QStringLiteral("Niezaimplementowane"));
}
