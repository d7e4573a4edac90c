// SPDX-License-Identifier: GPL-3.0-or-later
#include "uCatListy.h"

#include "GridControl.h"
#include "uxfmKolumny.h"
#include "GridTableView.h"
#include "LayoutGroup.h"
#include "uxfmListaBazowa.h"
#include "ImageList.h"
#include "uAppRepozytoria.h"
#include "uLog.h"
#include "uvynFormularz.h"
#include "uxfrEdycja.h"

#include <QBoxLayout>

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace cat {

// Prepares a list frame in one pass, adding columns before the sort column is looked up by name.
// The title may be empty but not null, as its first character is read.
void UstawListe(TxfmListaBazowa &lista, const OpisListy &opis, std::initializer_list<TKolumnaListy> kolumny)
{
    lista.cxgrMain->show();
    DodajKolumny(lista, kolumny);
    if (*opis.tytul)
        lista.stxTytul->setText(QString::fromUtf8(opis.tytul));
    lista.sbKlonuj->hide();
    // Leaving here also skips the footers, so a licznik given without sortowanie has no effect.
    if (!opis.sortowanie)
        return;
    lista.tvMain->setSortKeys({{lista.ZnajdzKolumne(QLatin1String(opis.sortowanie)), Qt::AscendingOrder}});
    StopkaListy(*lista.tvMain, opis.licznik, {}, {true, false});
}

void TytulFormularza(TxfrEdycja &forma, const QString &tekst)
{
    // The full qualification matters: the bare name would find this function and recurse.
    vyn::views::TytulFormularza(forma, tekst);
}

}   // namespace cat
