// SPDX-License-Identifier: GPL-3.0-or-later
#include "uStlListy.h"

#include "EditItem.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "RepositoryDelegate.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uvynPomocLogiki.h"
#include "uvynRefreshData.h"
#include "uxfmListaBazowa.h"

#include <memory>

namespace w = vyn::widgets;

namespace stl {

namespace {

// One coded column's editor: the name that list columns refer to it by, whether it shows the
// picture without its caption, and each stored code with its caption and image index (-1 where
// there is no picture).
struct TKodowanaKolumna
{
    const char *nazwa;
    bool tylkoObrazki;
    std::initializer_list<w::EditChoice> wartosci;
};

// Pictures of the shared 16-pixel action images.
const TKodowanaKolumna kKodowane[] = {
    {kKierunek, false, {{1, QStringLiteral("Należność"), -1}, {-1, QStringLiteral("Zobowiązanie"), -1}}},
    {kStatus, false, {{0, QStringLiteral("Nierozliczono"), 65}, {1, QStringLiteral("Rozliczono"), 45}}},
    {kStatusKolor,
     true,
     {{0, QStringLiteral("Nierozliczony, bez zwłoki"), 33},
      {1, QStringLiteral("Rozliczony"), 45},
      {2, QStringLiteral("Nierozliczony, po terminie, zwłoka dopuszczalna"), 77},
      {3, QStringLiteral("Nierozliczony, po terminie"), 73}}},
    {kKorekta, true, {{1, QStringLiteral("Są korekty"), 34}}},
};

std::shared_ptr<w::EditItem> kodowana(const TKodowanaKolumna &k)
{
    auto e = std::make_shared<w::EditItem>(QLatin1String(k.nazwa), w::EditKind::ImageComboBox);
    e->setImages(TAppRepozytoria::ListaObrazow(QStringLiteral("ilActions16")));
    // An initializer_list does not own its elements, so they are copied into a vector that the
    // lambda can keep by value.
    const std::vector<w::EditChoice> wartosci(k.wartosci);
    const bool tylkoObrazki = k.tylkoObrazki;
    e->changeProperties([wartosci, tylkoObrazki](w::EditProperties &p) {
        p.readOnly = true;
        p.picturesOnly = tylkoObrazki;
        p.alignment = tylkoObrazki ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
        p.choices = wartosci;
    });
    return e;
}

// The data module's editors with the coded columns' items, made once.
const w::EditRepository &repozytoriumRozrachunkow()
{
    // Built on the first call and shared by every list set up here. The view is given a single
    // repository, so the common editors are entered beside the coded ones; an editor added to
    // cxerMain after that first call is not picked up.
    static const std::unique_ptr<w::EditRepository> repozytorium = [] {
        auto r = std::make_unique<w::EditRepository>();
        const w::EditRepository &wspolne = TAppRepozytoria::cxerMain();
        for (int i = 0; i < wspolne.count(); ++i)
            r->add(wspolne.at(i));
        for (const TKodowanaKolumna &k : kKodowane)
            r->add(kodowana(k));
        return r;
    }();
    return *repozytorium;
}

}   // namespace

void UstawListeRozrachunkow(TxfmListaBazowa &lista, const char *obiekt, std::initializer_list<TKolumnaListy> kolumny,
                            std::initializer_list<TSumaListy> sumy, const char *sortowanie)
{
    UstawListe(lista, obiekt, kolumny, "DEW_KOD", sumy, sortowanie);
}

void UstawListe(TxfmListaBazowa &lista, const char *obiekt, std::initializer_list<TKolumnaListy> kolumny,
                const char *licznik, std::initializer_list<TSumaListy> sumy, const char *sortowanie)
{
    lista.setObjectName(QLatin1String(obiekt));
    // The columns come first because the later steps work on them: the editors are applied to
    // them, and the footer and the sort look them up by name. `licznik`, `sumy` and `sortowanie`
    // should therefore name columns present in `kolumny`.
    DodajKolumny(lista, kolumny);
    w::applyRepository(*lista.tvMain, repozytoriumRozrachunkow());
    lista.cxgrMain->show();
    StopkaListy(*lista.tvMain, licznik, sumy);
    lista.tvMain->setSortKeys({{lista.ZnajdzKolumne(QLatin1String(sortowanie)), Qt::AscendingOrder}});
    lista.tvMain->setMultiSelect(true);
}

void WarunekKlucza(TxfmListaBazowa &lista, const char *parametr)
{
    const QString wartosc = AppLog::vynValue(lista.Params, QLatin1String(parametr)).trimmed();
    // A missing or blank parameter adds no condition, so the list is not narrowed by it. That
    // differs from a text without a whole number, such as "abc", which becomes the key -1 and
    // leaves the list empty.
    if (wartosc.isEmpty())
        return;
    // The first whole number of it; each part that is none is named in the log.
    const QString klucz = vyn::views::KluczParametru(wartosc, lista.objectName(), QLatin1String(parametr));
    // Any condition already held under this name is removed first, so that a repeated call puts
    // the new key in place of the old one.
    lista.rdMain->Conditions.erase(QLatin1String(parametr));
    lista.rdMain->Conditions.emplace(QLatin1String(parametr),
                                     TvynDbWhereConditions(vynSqlGlobal::woEqual,
                                                           klucz.isEmpty() ? QStringLiteral("-1") : klucz, QString(),
                                                           false, false));
}

void TytulListy(TxfmListaBazowa &lista, const char *tytul)
{
    // The test is for the presence of the entry, not its text, so a caller that passes an empty
    // title keeps it.
    if (lista.Params->count(QStringLiteral("_@TITLE")) == 0)
        lista.SetParam(QStringLiteral("_@TITLE"), QString::fromUtf8(tytul));
}

void OdswiezBiezacyRozrachunek()
{
    // Does nothing when the application interface is absent or that list is not open, so callers
    // can run it after any change to a settlement without checking first.
    const int n = IDX("MI_RZRKNT");
    if (AppIF && AppIF->OpenLists.Exs(n))
        if (TxfmListaBazowa *lista = AppIF->OpenLists.Val(n))
            lista->RefreshRecord(0, nullptr);
}

}   // namespace stl
