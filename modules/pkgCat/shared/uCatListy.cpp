// SPDX-License-Identifier: GPL-3.0-or-later
#include "uCatListy.h"

#include "GridControl.h"
#include "GridSummary.h"
#include "GridTableView.h"
#include "LayoutGroup.h"
#include "uxfmListaBazowa.h"
#include "uxfrEdycja.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace cat {

void UstawListe(TxfmListaBazowa &lista, const OpisListy &opis, std::initializer_list<TKolumnaListy> kolumny)
{
    lista.cxgrMain->show();
    DodajKolumny(lista, kolumny);
    if (*opis.tytul)
        lista.stxTytul->setText(QString::fromUtf8(opis.tytul));
    lista.sbKlonuj->hide();
    if (!opis.sortowanie)
        return;
    lista.tvMain->setSortKeys({{lista.ZnajdzKolumne(QLatin1String(opis.sortowanie)), Qt::AscendingOrder}});
    const vyn::widgets::SummaryItem licznik{QStringLiteral("tvMain") + QLatin1String(opis.licznik),
                                            vyn::widgets::SummaryKind::Count, QStringLiteral("# ##0 pozycji"),
                                            QString()};
    lista.tvMain->setFooterSummaries({licznik});
    lista.tvMain->setGroupSummaries(
        vyn::widgets::groupSummariesOf(std::span(&licznik, 1), {vyn::widgets::GroupSummaryPlace::GroupFooter}));
}

void TytulFormularza(TxfrEdycja &forma, const QString &tekst)
{
    forma.stxTytul->setText(tekst);
    forma.stxTytul->adjustSize();
    forma.lcgMainControls->setMinimumWidth(forma.stxTytul->width() + forma.btPomoc->sizeHint().width());
}

}   // namespace cat
