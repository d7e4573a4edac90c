// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrTrsEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uTrpOkna.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"

#include <QLabel>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// One time edit of the travel time's row, captioned on its right.
w::CalcEdit *czas(w::LayoutGroup *rzad, const char *nazwa, const char *podpis)
{
    // The name yields both object names: "Czas_Podrozy_Dni" gives the editor meCzas_Podrozy_Dni
    // and the label laCzas_Podrozy_Dni. It is read as Latin-1 and should stay plain ASCII, while
    // the caption is read as UTF-8 and may hold Polish letters.
    w::CalcEdit *e = vyn::views::Kalkulator(QStringLiteral("me") + QLatin1String(nazwa), "cxerIloscCalkowita");
    Pozycja(rzad, QLatin1String(nazwa), QString(), e)->setCaptionVisible(false);
    auto *etykieta = new QLabel(QString::fromUtf8(podpis));
    etykieta->setObjectName(QStringLiteral("la") + QLatin1String(nazwa));
    Pozycja(rzad, QStringLiteral("la") + QLatin1String(nazwa), QString(), etykieta)->setCaptionVisible(false);
    return e;
}

}   // namespace

// Only the controls and the layout are made here. PrzypiszKontrolki later binds the editors to the
// record, and RamkiZalezne fills the tab, for which it needs lcgTabbed and lciMiejscowosciTab from
// this constructor.
TfrTrsEdc::TfrTrsEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frTrsEdc"));
    edKod = Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    meOpis = Edytor<w::MemoEdit>(QStringLiteral("meOpis"), w::EditKind::Memo);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Kod"), QStringLiteral("Kod"), edKod);

    // Days, hours and minutes are three separate fields of the record, gathered in one horizontal
    // row behind a common label so that they read as a single duration.
    auto *rzad = new w::LayoutGroup(QStringLiteral("lcgCzas_Podrozy"), w::LayoutGroup::Horizontal);
    auto *napis = new QLabel(QStringLiteral("Średni czas podróży "));
    napis->setObjectName(QStringLiteral("laCzas_Podrozy"));
    Pozycja(rzad, QStringLiteral("laCzas_Podrozy"), QString(), napis)->setCaptionVisible(false);
    meCzas_Podrozy_Dni = czas(rzad, "Czas_Podrozy_Dni", "dni");
    meCzas_Podrozy_Godziny = czas(rzad, "Czas_Podrozy_Godziny", "godz.");
    meCzas_Podrozy_Minuty = czas(rzad, "Czas_Podrozy_Minuty", "min.");
    // The order of these additions is the order on the form: the travel time, the description,
    // then the tabs.
    lcgMainControls->addItem(rzad);
    Pozycja(lcgMainControls, QStringLiteral("Opis"), QStringLiteral("Opis"), meOpis);

    lcgTabbed = new w::LayoutGroup(QStringLiteral("lcgTabbed"), w::LayoutGroup::Tabbed);
    auto *strona = new w::LayoutGroup(QStringLiteral("lcgMiejscowosci"), w::LayoutGroup::Vertical);
    strona->setCaption(QStringLiteral("Miejscowości"));
    // This item is an empty place for the stop list. It also serves as the key by which
    // RamkiZalezne registers the list and Przystanki finds it again.
    lciMiejscowosciTab = new w::LayoutItem(QStringLiteral("lciMiejscowosciTab"), QStringLiteral("Miejscowości"));
    lciMiejscowosciTab->setCaptionVisible(false);
    lciMiejscowosciTab->setFillsVertically(true);
    lciMiejscowosciTab->setMinimumHeight(250);
    strona->addItem(lciMiejscowosciTab, 1);
    lcgTabbed->addItem(strona, 1);
    lcgMainControls->addItem(lcgTabbed, 2);

    // The edit flag alone cannot tell a new route, because the logic inserts the row before the
    // form opens. With edycja true and NOWY "1" the title is that of a new route; with edycja true
    // and no NOWY it is that of an edit.
    const bool nowa = !edycja || AppLog::vynValue(params, QStringLiteral("NOWY")) == trp::kJeden;
    vyn::views::TytulFormularza(*this,
                                nowa ? QStringLiteral(" · NOWA TRASA · ") : QStringLiteral(" · EDYCJA TRASY · "));
}

TfrTrsEdc::~TfrTrsEdc() = default;

void TfrTrsEdc::PrzypiszKontrolki()
{
    const QString &opis = trp::kOpis;
    TvynDbControlLinks2 m;
    m[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), QStringLiteral("Kod"), 35, true};
    m[QStringLiteral("OPIS")] = {new TvynDbControl2(meOpis, QString(), 0), opis, 200, true};
    // The defaults differ within the row: days start from kJeden, hours and minutes from kZero.
    m[QStringLiteral("CZAS_PODROZY_DNI")] = {new TvynDbControl2(meCzas_Podrozy_Dni, trp::kJeden, 0), opis, 3, true};
    m[QStringLiteral("CZAS_PODROZY_GODZINY")] = {new TvynDbControl2(meCzas_Podrozy_Godziny, trp::kZero, 0), opis, 2,
                                                 true};
    m[QStringLiteral("CZAS_PODROZY_MINUTY")] = {new TvynDbControl2(meCzas_Podrozy_Minuty, trp::kZero, 0), opis, 2,
                                                true};
    RejestrujKontrolki(&m);
}

// The stop list is built for the key of the open record, so PkValue must already hold the id of
// the route. In an add this works because the empty route was inserted beforehand.
void TfrTrsEdc::RamkiZalezne()
{
    // The tab manager is created before the early return, so it exists even when no stop list is
    // registered; the tab then simply stays empty.
    Zakladki = std::make_unique<TvynZakladki>(lcgTabbed);
    const int tpz = IDX("MI_TPZ");
    if (!AppIF || !AppIF->ListFrames.Exs(tpz))
        return;
    // The first two parameters limit the list to one route: for a route with key 57 it shows the
    // stops whose FK_TRS is 57.
    TAppMapa params = {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_TRS")},
                       {QStringLiteral("_@FK_VALUE"), PkValue},
                       {QStringLiteral("_@TRANSACTION"), trp::kJeden}};
    // qobject_cast gives null both for a missing window and for one of another class, and in
    // either case nothing is registered.
    if (auto *lista = qobject_cast<TxfmListaZalezna *>(AppIF->fmLista(tpz, tpz, tpz, &params, this)))
        Zakladki->Rejestruj(lista, lciMiejscowosciTab);
}

// The list is looked up in the tab manager at each call and not kept in a field of its own, so
// there is no second pointer to hold in step.
TxfmListaZalezna *TfrTrsEdc::Przystanki() const
{
    return Zakladki ? Zakladki->Lista(lciMiejscowosciTab) : nullptr;
}
