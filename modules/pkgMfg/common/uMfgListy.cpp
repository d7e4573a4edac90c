// SPDX-License-Identifier: GPL-3.0-or-later
#include "uMfgListy.h"

#include "EditorTypes.h"
#include "GridControl.h"
#include "GridDrag.h"
#include "GridTableView.h"
#include "uvynRefreshData.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppPainter.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynEtykietyPartii.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "uvynView.h"
#include "uxfmListaBazowa.h"
#include "uvynZakladki.h"
#include "uLog.h"
#include "uMfgSloty.h"
#include "uOrdSloty.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QVBoxLayout>
#include <QToolButton>
#include <algorithm>
#include <utility>

namespace mfg {

namespace {
// Gathers what the plug-in's lists share: setting up columns and buttons, side panels and filter
// pickers, access to lists open elsewhere, and the handling of dropped rows. Keys that arrive as
// text are first reduced to whole numbers, and an empty result ends the work. Operations run
// through the logic objects, and a list or its tabs are refreshed only after a positive result.
// For dropped products, ProduktyNaLiscie installs the hooks, ZListyProduktow checks the source and
// DolaczProdukty does the attaching.
const char *const kPicker = "mfgPickerFiltra";
}

void UstawListe(TxfmListaBazowa &lista, const TOpisListy &opis, std::initializer_list<TKolumnaListy> kolumny,
                std::initializer_list<std::shared_ptr<vyn::widgets::EditItem>> wlasne)
{
    lista.setObjectName(QLatin1String(opis.obiekt));
    lista.cxgrMain->show();
    DodajKolumny(lista, kolumny);
    ZastosujEdytory(lista, wlasne);
    // A command can be reached from the toolbar and from the menu, so each bit is paired with
    // both.
    const std::pair<int, std::pair<QToolButton *, QAction *>> przyciski[] = {
        {pbDodaj, {lista.sbDodaj, lista.miDodajRekord}},
        {pbEdytuj, {lista.sbEdytuj, lista.miEdytujRekord}},
        {pbKlonuj, {lista.sbKlonuj, lista.miKlonujRekord}},
        {pbUsun, {lista.sbUsun, lista.miUsunRekord}},
    };
    // With ukryte equal to pbDodaj | pbUsun, adding and deleting disappear while editing and
    // cloning stay.
    for (const auto &[bit, przycisk] : przyciski)
        if (opis.ukryte & bit) {
            przycisk.first->hide();
            przycisk.second->setVisible(false);
        }
    // Runs after DodajKolumny, because the sort key is a column index that has to be looked up.
    if (opis.sortowanie)
        lista.tvMain->setSortKeys({{lista.ZnajdzKolumne(QLatin1String(opis.sortowanie)), Qt::AscendingOrder}});
}

void WarunekListy(TxfmListaBazowa &lista, const char *pole, vynSqlGlobal::vynWhereOperators op, const QString &wartosc)
{
    lista.rdMain->Conditions.insert({QLatin1String(pole), TvynDbWhereConditions(op, wartosc, QString(), false, false)});
}

void TytulDomyslny(TxfmListaBazowa &lista, const char *tytul)
{
    // A title passed by the caller wins. Params must already exist here.
    if (lista.Params->count(QStringLiteral("_@TITLE")) == 0)
        lista.SetParam(QStringLiteral("_@TITLE"), QString::fromUtf8(tytul));
}

void NumerySeryjne(QMenu *menu, QToolButton *przycisk, const std::function<void(int)> &drukuj)
{
    if (!AppIF)
        return;
    // A negative result prints at once with template 0, a positive one prints with that template,
    // and 0 leaves the choice to the menu, opened under the button.
    const int wynik = vyn::views::MenuSzablonow(menu, 10, "ID");
    if (wynik < 0)
        drukuj(0);
    else if (wynik > 0)
        drukuj(wynik);
    else
        menu->popup(przycisk->mapToGlobal(QPoint(0, przycisk->height())));
}

void PrzydzielUpuszczone(TxfmListaBazowa &lista, const TPrzydzialUpuszczonych &opis, const QString &zrodlo,
                         const QString &klucze, int wiersz)
{
    // The dropped keys go on only as whole numbers.
    const QStringList k = vyn::views::KluczeCalkowite(klucze);
    if (k.isEmpty() || wiersz <= 0)
        return;
    if (zrodlo == u"DRAG_PRZYDZIELENIE_PRC") {
        if (!IF)
            return;
        TvynParametry parametry;
        // Employees go in a single call: keys 4 and 9 travel as "4,9".
        parametry.InsOvr(QStringLiteral("PRC_ID_LIST"), k.join(u','));
        parametry.InsOvr(QLatin1String(opis.listaCelu), QString::number(wiersz));
        IF->F(QStringLiteral("Ppr_Przydziel"), &parametry);
        lista.Refresh(wiersz);
        // The employees' list is refreshed too, if it is open.
        if (TxfmListaBazowa *pracownicy = AppIF ? AppIF->OpenLists.Val(IDX("MI_PRCMAIN")) : nullptr)
            pracownicy->Refresh(0);
    } else if (zrodlo == u"DRAG_PRZYDZIELENIE_AGR") {
        // The groups' assignments are assignments' records: the planning right they are added under.
        if (!LogCommon::Uprawnienie(QStringLiteral("UPR_PRD_ZPR_PLN"), QStringLiteral("UPRAWNIENIA_MODULY"))) {
            if (AppIF)
                AppIF->Kom(TLog::BrakUprawnien, vynKmn::kmnInformacja);
            return;
        }
        // Groups are assigned one by one, with a procedure call for each key.
        for (const QString &grupa : k) {
            TAppMapa we{{QLatin1String(opis.parametrCelu), QString::number(wiersz)},
                        {QStringLiteral("PI_AGR_ID"), grupa}};
            // The two parameters are sent as "0" for such a target, and left out for others.
            if (opis.bezKomorki) {
                we[QStringLiteral("PI_KMP_ID")] = QStringLiteral("0");
                we[QStringLiteral("PI_GPD_ID")] = QStringLiteral("0");
            }
            TAppMapa wy;
            AppLog::SPExecute(opis.procedura, &we, &wy);
        }
        // One refresh after the loop covers the whole drop.
        lista.Refresh(wiersz);
    }
}

void PanelBoczny(TxfmListaBazowa &lista, QSplitter *&splPanels, QWidget *&paSecond)
{
    auto *uklad = qobject_cast<QBoxLayout *>(lista.layout());
    // On this early return both output pointers keep the caller's values, so they should start as
    // null.
    if (!uklad || !lista.paMain)
        return;
    splPanels = new QSplitter(Qt::Horizontal, &lista);
    splPanels->setObjectName(QStringLiteral("splPanels"));
    paSecond = new QWidget(splPanels);
    paSecond->setObjectName(QStringLiteral("paSecond"));
    (new QVBoxLayout(paSecond))->setContentsMargins(0, 0, 0, 0);
    // replaceWidget hands back the old layout item, which the caller has to delete; paMain itself
    // lives on and moves into the splitter.
    delete uklad->replaceWidget(lista.paMain, splPanels);
    // The order of adding sets the sides: the new panel on the left, the list on the right.
    splPanels->addWidget(paSecond);
    splPanels->addWidget(lista.paMain);
}

void RownePolowy(QSplitter *splPanels)
{
    // Null is accepted, so this can follow a PanelBoczny call that did nothing.
    if (!splPanels)
        return;
    splPanels->setStretchFactor(0, 1);
    splPanels->setStretchFactor(1, 1);
    // Equal sizes work as a ratio and give two halves at any width.
    splPanels->setSizes({1000, 1000});
}

TxfmListaBazowa *OtwartaLista(int n)
{
    return AppIF ? AppIF->OpenLists.Val(n) : nullptr;
}

int BiezacyOtwartej(int n)
{
    TxfmListaBazowa *lista = OtwartaLista(n);
    // A negative current id becomes 0, so callers have one value for "no list or no row".
    return lista ? std::max(lista->BiezaceId(), 0) : 0;
}

void OdswiezOtwarta(int n)
{
    if (TxfmListaBazowa *lista = OtwartaLista(n))
        lista->Refresh(0);
}

TAppMapa WarunkiOtwartej(int n)
{
    TAppMapa warunki;
    // A list that isn't open yields an empty map.
    if (TxfmListaBazowa *lista = OtwartaLista(n))
        lista->ExecCmd(QStringLiteral("get_conditions"), &warunki);
    return warunki;
}

int OperacjaListy(const TxfmListaBazowa &lista, int k, TAppMapa &params, int id)
{
    TAppMapa wynik;
    // Operacja takes a non-const owner, while callers hold the list as const.
    auto *owner = const_cast<TxfmListaBazowa *>(&lista);
    return lista.LogicObject ? lista.LogicObject->Operacja(k, &params, owner, id, &wynik) : 0;
}

bool PracownikNieaktywny(int prc)
{
    QString nieaktywny;
    if (TvynTable *t = vyn::views::Tabela(IDX("MI_PRC")))
        t->SelectFieldPk(nieaktywny, QStringLiteral("NIEAKTYWNY"), QString::number(prc));
    // If there is no table the text stays empty, and the employee counts as active.
    return nieaktywny.trimmed() == u"1";
}

int Calkowita(const TAppMapa &mapa, const char *klucz)
{
    const auto it = mapa.find(QLatin1String(klucz));
    // A missing key and text that is no number both give 0; " 7 " gives 7.
    return it == mapa.end() ? 0 : it->second.trimmed().toInt();
}

void WarunekOdswiezenia(TxfmListaBazowa &lista, const char *pole, vynSqlGlobal::vynWhereOperators op,
                        const QString &wartosc)
{
    lista.rdMain->FilterConditions.insert(
        {QLatin1String(pole), TvynDbWhereConditions(op, wartosc, QString(), false, false)});
}

vyn::widgets::ComboBoxEdit *PickerFiltra(TxfmListaBazowa &lista, const char *nazwa, const char *etykieta)
{
    using namespace vyn::widgets;
    auto *filtry = static_cast<QHBoxLayout *>(lista.paFilters->layout());
    auto *opis = new QLabel(QString::fromUtf8(etykieta), lista.paFilters);
    opis->setObjectName(QStringLiteral("la") + QLatin1String(nazwa));
    auto *combo = createEditorAs<ComboBoxEdit>(std::make_shared<EditItem>(QLatin1String(nazwa), EditKind::ComboBox),
                                               lista.paFilters);
    combo->setObjectName(QLatin1String(nazwa));
    combo->setMinimumWidth(150);
    // Pickers already placed are skipped by their mark, so they line up in the order of the calls.
    // With laFilter at 0, the first label and box take 1 and 2, the next pair 3 and 4.
    int miejsce = filtry->indexOf(lista.laFilter) + 1;
    while (miejsce < filtry->count() && filtry->itemAt(miejsce)->widget()
           && filtry->itemAt(miejsce)->widget()->property(kPicker).toBool())
        ++miejsce;
    for (QWidget *w : {static_cast<QWidget *>(opis), static_cast<QWidget *>(combo)}) {
        w->setProperty(kPicker, true);
        filtry->insertWidget(miejsce++, w);
    }
    lista.paFilters->show();
    return combo;
}


TxfmListaBazowa *ListaWidoku(const QWidget *widok)
{
    // The search starts at the parent, so a list passed in is not its own answer.
    for (QObject *o = widok ? widok->parent() : nullptr; o; o = o->parent())
        if (auto *l = qobject_cast<TxfmListaBazowa *>(o))
            return l;
    return nullptr;
}

bool ZlecenieDoPlanowania(int zlecenie)
{
    QString status;
    TvynTable *zlecenia = vyn::views::Tabela(IDX("MI_ZPR"));
    if (zlecenie <= 0 || !zlecenia
        || zlecenia->SelectFieldPk(status, QStringLiteral("STATUS"), QString::number(zlecenie)) < 0)
        return false;
    // An order that can't be read, or with any status but 0 or 1, is refused.
    return status == u"0" || status == u"1";
}

bool ZListyProduktow(const QWidget *zrodlo)
{
    const TxfmListaBazowa *produkty = ListaWidoku(zrodlo);
    // The drag must come from that list's main grid; another grid inside the same window doesn't
    // count.
    return produkty && produkty->MainIndex == IDX("MI_DPZPRD2") && zrodlo == produkty->tvMain;
}

int DolaczProdukty(QWidget *owner, const QWidget *zrodlo, int zlecenie)
{
    if (!ZListyProduktow(zrodlo) || zlecenie <= 0 || !AppIF)
        return 0;
    TxfmListaBazowa *otwarta = AppIF->OpenLists.Val(IDX("MI_DPZPRD2"));
    // ZListyProduktow has already found this list, so the fallback can't be null.
    if (!otwarta)
        otwarta = ListaWidoku(zrodlo);
    TAppMapa params;
    if (otwarta->MultiId(&params) < 1)
        return 0;
    const QStringList klucze = vyn::views::KluczeCalkowite(AppLog::vynValue(&params, QStringLiteral("_@PK_LIST")));
    if (klucze.isEmpty())
        return 0;
    // The operation gets the cleaned keys under its own name, beside what MultiId put in the map.
    params[QStringLiteral("NSRID_LIST")] = klucze.join(u',');
    TAppMapa wynik;
    const int n = TLog::OperacjaObiektu(IDX("MI_ZPR"), sloty::zpr::kDodajListeZsz, &params, owner, zlecenie, &wynik);
    // The attached products leave the products list; its first row is focused.
    if (n > 0)
        otwarta->Refresh(0);
    return n;
}

void ProduktyNaLiscie(TxfmListaBazowa &lista, std::function<int()> zlecenie)
{
    auto *tv = lista.tvMain;
    tv->setDragOverHook([tv, zlecenie](const vyn::widgets::GridDragPayload &p, const QPoint &pos) {
        // The row under the pointer is focused before zlecenie is asked, so an answer that follows
        // the focused row concerns the drop target.
        if (const int r = tv->rowAt(pos); r >= 0)
            tv->setFocusedRow(r);
        const int z = zlecenie();
        // The status is read from the table last, only when the order and the source already fit.
        return z > 0 && ZListyProduktow(p.sourceView()) && ZlecenieDoPlanowania(z);
    });
    // The hook keeps a reference to the list, which must live as long as its grid can call it.
    tv->setDropHook([&lista, zlecenie](const vyn::widgets::GridDragPayload &p, int) {
        if (DolaczProdukty(&lista, p.sourceView(), zlecenie()) > 0)
            lista.RefreshRecord(0, nullptr);
    });
}

void RezerwujAsortyment(QWidget *owner, const char *listaKluczy, const QString &klucze, int tag, TvynZakladki *zakladki)
{
    const QStringList k = vyn::views::KluczeCalkowite(klucze);
    if (k.isEmpty())
        return;
    // Tag 0 sends quantity 1 with maximum 1; any other tag sends 0 with -1.
    TAppMapa params{{QStringLiteral("PI_ILOSC"), tag == 0 ? QStringLiteral("1") : QStringLiteral("0")},
                    {QStringLiteral("PI_MAX"), tag == 0 ? QStringLiteral("1") : QStringLiteral("-1")},
                    {QLatin1String(listaKluczy), k.join(u',')}};
    TAppMapa wynik;
    // Tabs are refreshed only when the operation reports a positive result; a caller without tabs
    // passes null.
    if (TLog::OperacjaObiektu(IDX("MI_ZEW"), sloty::zew::kRezerwujAsortyment, &params, owner, -1, &wynik) > 0
        && zakladki)
        zakladki->Odswiez();
}

void ZmienTrybRezerwacji(QWidget *owner, const char *pole, int id, TvynZakladki *zakladki)
{
    // Without a current row there is nothing to switch.
    if (id < 1)
        return;
    TAppMapa params{{QLatin1String(pole), QString::number(id)}}, wynik;
    if (TLog::OperacjaObiektu(IDX("MI_ZEW"), sloty::zew::kZmienTrybRezerwacjiZprpz, &params, owner, 0, &wynik) > 0
        && zakladki)
        zakladki->Odswiez();
}

QString WielkoscPartiiPozycji(TvynView *pozycje, int pozycja)
{
    // Goes from the item to its recipe (FK_RCP) and from there to the recipe's default batch size.
    // A break anywhere on the way, such as an item without a recipe, gives "0".
    QString receptura, wielkosc;
    if (pozycje)
        pozycje->SelectFieldPk(receptura, QStringLiteral("FK_RCP"), QString::number(pozycja));
    TvynView *receptury = AppIF ? AppIF->Views.Val(IDX("MI_RCP")) : nullptr;
    bool liczba = false;
    const int rcp = receptura.trimmed().toInt(&liczba);
    if (!receptury || !liczba || rcp < 1
        || receptury->SelectFieldPk(wielkosc, QStringLiteral("TPR_DOMYSLNA_WIELKOSC_PARTII"), QString::number(rcp)) < 0)
        return QStringLiteral("0");
    wielkosc = wielkosc.trimmed();
    // An empty field also becomes "0", so the caller always gets some text.
    return wielkosc.isEmpty() ? QStringLiteral("0") : wielkosc;
}

}   // namespace mfg
