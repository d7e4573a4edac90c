// SPDX-License-Identifier: GPL-3.0-or-later
#include "uCshListy.h"

#include "EditItem.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "EditorTypes.h"
#include "RepositoryDelegate.h"
#include "uAppInterface.h"
#include "uAppRepozytoria.h"
#include "uvynFormularz.h"
#include "uvynTable.h"
#include "uxfmListaBazowa.h"

namespace w = vyn::widgets;

namespace csh {

// Gives the plug-in's lists and forms their common parts. Table access goes through the global
// AppIF, and Gdzie builds on Tabela, so both yield an empty result without it. Picture columns
// made by Obrazki are handed to UstawListe, which creates the columns before it attaches editors,
// footer and sort, because those steps refer to the columns by name.
TvynTable *Tabela(const char *identyfikator)
{
    return AppIF ? AppIF->Tables.Val(AppIF->IConst(QLatin1String(identyfikator))) : nullptr;
}

// An unknown table and an empty record both give empty text, so a caller cannot tell them apart.
QString Gdzie(const char *identyfikator, const TvynRecord &rowne)
{
    TvynTable *tabela = Tabela(identyfikator);
    return tabela && !rowne.empty() ? tabela->MakeWhere(&rowne, QString()) : QString();
}

w::ComboBoxEdit *Wybor(const char *nazwa)
{
    return vyn::views::Edytor<w::ComboBoxEdit>(QLatin1String(nazwa), w::EditKind::ComboBox,
                                               [](w::EditProperties &e) { e.fixedList = true; });
}

TObrazki Obrazki(const char *nazwa, std::initializer_list<w::EditChoice> stany, bool tylkoObrazki,
                 Qt::Alignment wyrownanie)
{
    auto e = std::make_shared<w::EditItem>(QLatin1String(nazwa), w::EditKind::ImageComboBox);
    e->setImages(TAppRepozytoria::ListaObrazow(QStringLiteral("ilActions16")));
    e->changeProperties([stany, tylkoObrazki, wyrownanie](w::EditProperties &p) {
        p.readOnly = true;
        p.alignment = wyrownanie;
        p.picturesOnly = tylkoObrazki;
        p.choices = stany;
    });
    return e;
}

TObrazki RodzajRejestru(const char *nazwa)
{
    // Each choice is value, text and image: 0 shows picture 41 and 1 shows picture 60.
    return Obrazki(nazwa, {{0, QStringLiteral("Kasowy"), 41}, {1, QStringLiteral("Bankowy"), 60}}, true,
                   Qt::AlignCenter);
}

void UstawListe(TxfmListaBazowa &lista, const char *obiekt, std::initializer_list<TKolumnaListy> kolumny,
                const char *licznik, const char *sortowanie, const std::vector<TObrazki> &wlasne,
                std::initializer_list<TSumaListy> sumy)
{
    lista.setObjectName(QLatin1String(obiekt));
    lista.cxgrMain->show();
    DodajKolumny(lista, kolumny);
    // A local repository takes the shared editors first and then the list's own, so the
    // program-wide one is only read and one list's pictures do not reach another.
    w::EditRepository repozytorium;
    const w::EditRepository &wspolne = TAppRepozytoria::cxerMain();
    for (int i = 0; i < wspolne.count(); ++i)
        repozytorium.add(wspolne.at(i));
    for (const TObrazki &e : wlasne)
        repozytorium.add(e);
    w::applyRepository(*lista.tvMain, repozytorium);
    StopkaListy(*lista.tvMain, licznik, sumy);
    // The sort column must be among `kolumny`; null leaves the sort keys untouched.
    if (sortowanie)
        lista.tvMain->setSortKeys({{lista.ZnajdzKolumne(QLatin1String(sortowanie)), Qt::AscendingOrder}});
}

void TytulDomyslny(TxfmListaBazowa &lista, const char *tytul)
{
    // Presence is tested, not content, so even an empty title from the caller stays.
    if (lista.Params->count(QStringLiteral("_@TITLE")) == 0)
        lista.SetParam(QStringLiteral("_@TITLE"), QString::fromUtf8(tytul));
}

}   // namespace csh
