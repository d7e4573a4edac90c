// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmMdnLst.h"

#include "DataSetModel.h"
#include "GridTableView.h"
#include "uAppLog.h"
#include "uBomListy.h"
#include "uLog.h"
#include "uvynRefreshData.h"
#include "uvynSql.h"
#include "uxfmPolecenia.h"

#include <QToolButton>

using mdn::kSkladnik;
using mdn::kTabela;
using mdn::kZmienna;

TfmMdnLst::TfmMdnLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmMdnLst::TfmMdnLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmMdnLst::zbuduj()
{
    setObjectName(QStringLiteral("fmMdnLst"));
    // The ID column is hidden but has to stay in the list: pole("ID") reads it to decide which row
    // is edited.
    bom::UstawListe(
        *this, {"", "MPZ_PRZEDZIAL"},
        {{"ID", 20, false, false}, {"MPZ_PRZEDZIAL", 100}, {"ZUZYCIE_ILOSC", 100, true, true, "cxerIlosc"}});
    // The button and the menu entry are hidden together, so neither way to the command remains in
    // view.
    bom::Pokaz(sbDodaj, miDodajRekord, false);
    bom::Pokaz(sbKlonuj, miKlonujRekord, false);
    bom::Pokaz(sbUsun, miUsunRekord, false);
}

// Reads a field of the focused row as text. It is empty when no row has the focus, the field is
// unknown, or the row is not a data row.
QString TfmMdnLst::pole(const QString &nazwa) const
{
    const int r = tvMain->focusedRow();
    const int k = mdMain ? mdMain->fieldIndex(nazwa) : -1;
    if (r < 0 || k < 0 || !tvMain->isDataRow(r))
        return QString();
    // The focused row is a position in the view, and sourceRow turns it into the row of the model.
    // The two can differ, so the model must not be read with the focused row itself.
    return mdMain->value(tvMain->sourceRow(r), k).toString();
}

// Both record commands end here; the focused row, and not the command, decides between adding and
// editing.
int TfmMdnLst::dodajLubEdytuj(TAppMapa *values, TAppMapa *params)
{
    if (!LogicObject)
        return brakLogiki();
    TAppMapa wlasneWartosci, wlasneParametry;
    TAppMapa *w = values ? values : &wlasneWartosci;
    TAppMapa *p = params ? params : &wlasneParametry;
    // The ID and the symbol are both read before the logic is called, so they come from the same
    // focused row even if the list moves later.
    const QString id = pole(QStringLiteral("ID"));
    (*p)[QStringLiteral("MPZ_PRZEDZIAL")] = pole(QStringLiteral("MPZ_PRZEDZIAL"));
    // An empty ID means there is no row to edit, so the logic is asked to add. With ID "42" it
    // edits record 42.
    const int wynik = id.isEmpty() ? LogicObject->Dodaj(p, w, this) : LogicObject->Edytuj(id.toInt(), p, w, this);
    // The result serves twice: above 0 it means success, and it is also the key the refreshed list
    // goes to.
    if (wynik > 0)
        Refresh(wynik);
    return wynik;
}

int TfmMdnLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    return dodajLubEdytuj(values, params);
}

int TfmMdnLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    return dodajLubEdytuj(values, params);
}

int TfmMdnLst::ExecCmd(const QString &command, TAppMapa *values)
{
    // Both the variable and the component or nothing changes; another command is 0 without a word.
    using W = WarunekPolecenia;
    // The variable and the component are the two conditions that can hold the change back; the
    // table's key is not one of them. The dialog must therefore send both with every update.
    return AktualizujWarunki(*this, command, values,
                             {{kZmienna, vynSqlGlobal::woEqual, {}, {}, W::Wstrzymuje},
                              {kSkladnik, vynSqlGlobal::woEqual, {}, {}, W::Wstrzymuje},
                              {kTabela, vynSqlGlobal::woEqual, {}, {}, W::Porownuje}},
                             false);
}
