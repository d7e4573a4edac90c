// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmCewLst.h"

#include "EditItem.h"
#include "GridTableView.h"
#include "RepositoryDelegate.h"
#include "uAppRepozytoria.h"
#include "uCatListy.h"

namespace w = vyn::widgets;

TfmCewLst::TfmCewLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmCewLst::TfmCewLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

// Sets up the columns and then gives the table its editors. The method column refers to the item
// imCewRodzaj by name, so the name here and the one in the column list must match.
void TfmCewLst::zbuduj()
{
    setObjectName(QStringLiteral("fmCewLst"));
    cat::UstawListe(*this, {""},
                    {{"ID", 20, false, false},
                     {"RODZAJ_CENY", 90, true, true, "imCewRodzaj"},
                     {"CENA_EWIDENCYJNA", 100, true, true, "cxerKwota"},
                     {"DATA_OBOWIAZYWANIA_OD", 80},
                     {"DATA_OBOWIAZYWANIA_DO", 80}});
    // Shows a stored code as its name, for example "KWT" as "Koszt wytworzenia". Each choice has
    // image index -1, in line with noImages.
    auto rodzaj = std::make_shared<w::EditItem>(QStringLiteral("imCewRodzaj"), w::EditKind::ImageComboBox);
    rodzaj->changeProperties([](w::EditProperties &p) {
        p.readOnly = true;
        p.noImages = true;
        p.choices = {{QStringLiteral("CEW"), QStringLiteral("Cena ewidencyjna"), -1},
                     {QStringLiteral("KWT"), QStringLiteral("Koszt wytworzenia"), -1},
                     {QStringLiteral("CZK"), QStringLiteral("Cena zakupu"), -1}};
    });
    // A local repository takes the common items plus the method item, so the shared one stays
    // unchanged. The common items are needed too: the price column uses cxerKwota, which is not
    // defined here.
    w::EditRepository repozytorium;
    const w::EditRepository &wspolne = TAppRepozytoria::cxerMain();
    for (int i = 0; i < wspolne.count(); ++i)
        repozytorium.add(wspolne.at(i));
    repozytorium.add(rodzaj);
    w::applyRepository(*tvMain, repozytorium);
}
