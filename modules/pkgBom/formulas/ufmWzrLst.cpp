// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmWzrLst.h"

#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uBomListy.h"

#include <QBoxLayout>
#include <QToolButton>

// Builds the formula list and adds a button that opens the editor of the recipe variables. Both
// constructors end in zbuduj, so a list made from indexes and one made from ready maps look the
// same.
TfmWzrLst::TfmWzrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmWzrLst::TfmWzrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmWzrLst::zbuduj()
{
    setObjectName(QStringLiteral("fmWzrLst"));
    bom::UstawListe(*this, {" · LISTA WZORÓW · ", "WZOR"}, {{"ID", 20, false, false}, {"WZOR", 300}, {"OPIS", 400}});
    tvMain->setMultiSelect(true);
    // Among the left-aligned record buttons, after "Usuń".
    sbKonfiguracjaZmiennych = new QToolButton(paButtons);
    sbKonfiguracjaZmiennych->setObjectName(QStringLiteral("sbKonfiguracjaZmiennych"));
    sbKonfiguracjaZmiennych->setText(QStringLiteral("Zmienne"));
    sbKonfiguracjaZmiennych->setToolButtonStyle(Qt::ToolButtonTextOnly);
    sbKonfiguracjaZmiennych->setAutoRaise(true);
    // The button goes right behind sbUsun. If the panel's layout is no box layout the cast gives
    // null, and the button stays a child of paButtons without a place in the layout.
    if (auto *uklad = qobject_cast<QBoxLayout *>(paButtons->layout()))
        uklad->insertWidget(uklad->indexOf(sbUsun) + 1, sbKonfiguracjaZmiennych);
    connect(sbKonfiguracjaZmiennych, &QToolButton::clicked, this, &TfmWzrLst::sbKonfiguracjaZmiennychClick);
}

void TfmWzrLst::AfterCreate()
{
    TxfmLista::AfterCreate();
}

void TfmWzrLst::sbKonfiguracjaZmiennychClick()
{
    const int edytor = IDX("MI_KNFZM");
    if (!AppIF || !AppIF->Edits.Exs(edytor))
        return;
    TAppMapa wartosci, params;
    // Both maps start empty and live only until this method returns, so nothing put in them is
    // kept here.
    AppIF->Edits.Val(edytor)(IDX("MI_KNF"), true, QStringLiteral("1"), &params, &wartosci, this);
}
