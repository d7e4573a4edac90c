// SPDX-License-Identifier: GPL-3.0-or-later
#include "uGrpOkna.h"

#include "EditItem.h"
#include "EditorTypes.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "RepositoryDelegate.h"
#include "uAppRepozytoria.h"
#include "uxfmListaBazowa.h"

namespace grp {

namespace w = vyn::widgets;

// The columns must be added before the footer and the sort key, because licznik is looked up among
// them; it should name one of kolumny.
void UstawListe(TxfmListaBazowa &lista, const char *obiekt, std::initializer_list<TKolumnaListy> kolumny,
                const char *licznik, std::vector<std::shared_ptr<w::EditItem>> wlasne)
{
    lista.setObjectName(QLatin1String(obiekt));
    lista.cxgrMain->show();
    DodajKolumny(lista, kolumny);
    if (wlasne.empty()) {
        w::applyRepository(*lista.tvMain, TAppRepozytoria::cxerMain());
    } else {
        // The shared repository is only read. A list with editors of its own gets a local
        // repository holding the shared items plus its own, so other lists do not see the
        // additions.
        w::EditRepository repozytorium;
        const w::EditRepository &wspolne = TAppRepozytoria::cxerMain();
        for (int i = 0; i < wspolne.count(); ++i)
            repozytorium.add(wspolne.at(i));
        // wlasne came by value, so its pointers can be moved out.
        for (auto &e : wlasne)
            repozytorium.add(std::move(e));
        w::applyRepository(*lista.tvMain, repozytorium);
    }
    StopkaListy(*lista.tvMain, licznik);
    lista.tvMain->setSortKeys({{lista.ZnajdzKolumne(QLatin1String(licznik)), Qt::AscendingOrder}});
}

// Builds a read-only editor that shows a stored number as a picture, a text or both. Each choice
// is value, text and picture index in ilActions16; pictures alone are centred, otherwise the
// content is aligned left.
std::shared_ptr<w::EditItem> Wartosci(const char *nazwa,
                                      std::initializer_list<std::tuple<int, const char *, int>> wybory,
                                      bool tylkoObrazki)
{
    auto e = std::make_shared<w::EditItem>(QLatin1String(nazwa), w::EditKind::ImageComboBox);
    e->setImages(TAppRepozytoria::ListaObrazow(QStringLiteral("ilActions16")));
    e->changeProperties([&](w::EditProperties &p) {
        p.readOnly = true;
        p.picturesOnly = tylkoObrazki;
        p.alignment = tylkoObrazki ? Qt::AlignHCenter | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter;
        for (const auto &[wartosc, tekst, obrazek] : wybory)
            p.choices.push_back({wartosc, QString::fromUtf8(tekst), obrazek});
    });
    return e;
}

}   // namespace grp
