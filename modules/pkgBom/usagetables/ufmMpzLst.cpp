// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmMpzLst.h"

#include "GridTableView.h"
#include "uBomListy.h"

#include <QLabel>
#include <QToolButton>

TfmMpzLst::TfmMpzLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmMpzLst::TfmMpzLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

// Shared by both constructors, so the list looks the same on the page of the tables' list and in
// the edit form.
void TfmMpzLst::zbuduj()
{
    setObjectName(QStringLiteral("fmMpzLst"));
    // Their number counted on the symbol column; sorted by the symbols' order.
    bom::UstawListe(*this, {"", "MPZ_PRZEDZIAL"},
                    {{"ID", 20, false, false},
                     {"MPZ_PRZEDZIAL_OD", 60, false, false},
                     {"MPZ_PRZEDZIAL_DO", 60, false, false},
                     {"MPZ_PRZEDZIAL", 80},
                     {"MPZ_PRZEDZIAL_NAZWA", 100},
                     {"MPZ_KOLEJNOSC", 40, false, false}});
    // The sort column is looked up by name, so this must follow UstawListe, which sets the
    // columns. It is hidden yet still decides the order: a symbol "10" with order 1 comes before
    // "9" with order 2.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("MPZ_KOLEJNOSC")), Qt::AscendingOrder}});
    sbKlonuj->hide();
    laFilter->setText(QString());
    // The fixed width keeps the label's space although its text is empty.
    laFilter->setFixedWidth(140);
}
