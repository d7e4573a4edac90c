// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDewZdLst.h"

#include "DataSet.h"
#include "GridControl.h"
#include "GridSort.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uLogCommon.h"
#include "uOrdSloty.h"
#include "uZewListy.h"
#include "uxfmKolumny.h"
#include "uxfmPolecenia.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

namespace {

using zew::Potem;
namespace s = sloty::zew;

// Each of these constants is a finished order for zew::Wykonaj: the logic index, the slot to call
// there, extra parameters and a Potem value. The click handlers below only pick one of them, so a
// change to what a button does belongs here. The delivery is the one command with ListaZawsze.
const zew::Polecenie kDostawaZd{IDX("MI_ZEW"), s::kDostawaZZamowienia, {}, Potem::ListaZawsze};
const zew::Polecenie kBrudnopisZd{IDX("MI_ZEW"), s::kZDBrudnopis, {}, Potem::Lista};
const zew::Polecenie kRealizacjaZd{IDX("MI_ZEW"), s::kZmienStatusyRealizacji, {}, Potem::Wiersz};
// The customer order list calls the same slot with WYDANIE, so TYP_DOKUMENTU is what tells the
// receipt of goods from their issue. Processing needs no such parameter, because receipts and
// issues have a slot each.
const zew::Polecenie kEksportZd{IDX("MI_ZEW"), s::kWyslijDoKolektora, {{"TYP_DOKUMENTU", "PRZYJECIE"}}, Potem::Wiersz};
const zew::Polecenie kImportZd{IDX("MI_ZEW"), s::kImportujZKolektora, {}, Potem::Wiersz};
const zew::Polecenie kPrzetwarzajZd{IDX("MI_ZEW"), s::kPrzetwarzajDaneKolektoraPrzyjecie, {}, Potem::Wiersz};
const zew::Polecenie kWycofajZd{IDX("MI_ZEW"), s::kWycofajZKolektora, {}, Potem::Wiersz};

}   // namespace

TfmDewZdLst::TfmDewZdLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmDokumentyLst(logIndex, sqlIndex, params, owner)
{
    // Runs after the base constructor, since zbuduj works on widgets the document list already
    // holds, such as tvMain, sbEdytujUwagi and pcDetails.
    zbuduj();
}

TfmDewZdLst::TfmDewZdLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmDokumentyLst(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmDewZdLst::~TfmDewZdLst() = default;

// Builds everything that depends on neither rights nor parameters. What does depend on them waits
// for AfterCreate, so the collector button and its tab start hidden here.
void TfmDewZdLst::zbuduj()
{
    setObjectName(QStringLiteral("fmDewZdLst"));
    cxgrMain->show();
    // The last text of an entry names the column's editor. The two "imDewZd..." names must match
    // those registered by ZastosujEdytory just below.
    DodajKolumny(*this,
                 {{"ID", 60, false, false},
                  {"KOD", 110},
                  {"SERIA", 60},
                  {"DATA_WYSTAWIENIA", 90},
                  {"KNT_KOD", 110},
                  {"KNT_NAZWA", 200, false},
                  {"TERMIN_REALIZACJI", 90},
                  {"TYDZIEN", 60},
                  {"DWR_WARTOSC_CENY_ZAKUPU", 90, true, true, "cxerKwota"},
                  {"UWAGI", 200},
                  {"STATUS", 125, true, true, "imDewZdStatus"},
                  {"DEW_KOLEKTOR_STATUS", 100, true, true, "imDewZdKolektor"},
                  {"POSTEP_REALIZACJI", 90, true, true, "cxerPostep"},
                  {"UZT_NAZWA", 120}});
    // Turns the stored numbers into words, so STATUS 2 reads "Zatwierdzony". The collector states
    // 0 to 3 follow the same scale as zew::kStatus.
    ZastosujEdytory(*this,
                    {EdytorStanow("imDewZdStatus",
                                  {{0, QStringLiteral("Nowy"), 30},
                                   {1, QStringLiteral("Brudnopis"), 1},
                                   {2, QStringLiteral("Zatwierdzony"), 74}}),
                     EdytorStanow("imDewZdKolektor",
                                  {{0, QStringLiteral("Nie wysłane"), -1},
                                   {1, QStringLiteral("Wysłane"), -1},
                                   {2, QStringLiteral("Importowano"), -1},
                                   {3, QStringLiteral("Przetworzono"), -1}})});
    StopkaListy(*tvMain, "DATA_WYSTAWIENIA");
    // Ascending order puts the oldest order first. The column is looked up by name, so this has to
    // come after DodajKolumny.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("DATA_WYSTAWIENIA")), Qt::AscendingOrder}});

    // Each call takes the button it is to follow, which makes a chain: sbDostawa follows
    // sbEdytujUwagi, sbRealizacja follows sbDostawa, and sbDoKolektora comes last. A new button in
    // the middle means changing the argument of the next one.
    sbDostawa = PrzyciskZaPoleceniem(*this, sbEdytujUwagi, "sbDostawa", "Dostawa", "Generuj dokument dostawy");
    sbRealizacja = PrzyciskZaPoleceniem(*this, sbDostawa, "sbRealizacja", "Realizacja",
                                        "Oznacz wszystkie pozycje zamówienia jako zrealizowane");
    sbDoKolektora = PrzyciskZaPoleceniem(*this, sbRealizacja, "sbDoKolektora", "Kolektor", "Operacje kolektora");
    sbDoKolektora->hide();
    // The menu fills the action members through the addresses given here. It must run before the
    // table of actions below copies those pointers, which would otherwise still be null.
    pmKolektor = zew::Menu(this, "pmKolektor",
                           {{&mnKolektorEksport, "mnKolektorEksport", "Eksport"},
                            {&mnKolektorWycofaj, "mnKolektorWycofaj", "Wycofaj"},
                            {&mnKolektorImport, "mnKolektorImport", "Import"},
                            {&mnKolektorPrzetwarzaj, "mnKolektorPrzetwarzaj", "Przetwarzaj"}});
    sbDoKolektora->setMenu(pmKolektor);
    sbDoKolektora->setPopupMode(QToolButton::InstantPopup);
    sbDoBrudnopisu->show();
    sbKorekta->hide();
    tsDokumentyPowiazania = StronaSzczegolow(pcDetails, 1, "tsDokumentyPowiazania", "Dokumenty powiązane");
    tsKolektor = StronaSzczegolow(pcDetails, 2, "tsKolektor", "Specyfikacja - kolektor");
    pcDetails->setTabVisible(pcDetails->indexOf(tsKolektor), false);

    // This list's return to draft replaces the document list's.
    disconnect(sbDoBrudnopisu, &QToolButton::clicked, this, nullptr);
    // The disconnect above drops every connection from this signal to this object, so it has to
    // precede the connects made from this table. The other way round it would remove the list's
    // own handler as well, and without it one click would run both handlers.
    const std::pair<QToolButton *, void (TfmDewZdLst::*)()> przyciski[] = {
        {sbDostawa, &TfmDewZdLst::sbDostawaClick},
        {sbDoBrudnopisu, &TfmDewZdLst::sbDoBrudnopisuClick},
        {sbRealizacja, &TfmDewZdLst::sbRealizacjaClick},
    };
    for (const auto &[b, f] : przyciski)
        connect(b, &QToolButton::clicked, this, f);
    const std::pair<QAction *, void (TfmDewZdLst::*)()> pozycje[] = {
        {mnKolektorEksport, &TfmDewZdLst::mnKolektorEksportClick},
        {mnKolektorWycofaj, &TfmDewZdLst::mnKolektorWycofajClick},
        {mnKolektorImport, &TfmDewZdLst::mnKolektorImportClick},
        {mnKolektorPrzetwarzaj, &TfmDewZdLst::mnKolektorPrzetwarzajClick},
    };
    for (const auto &[a, f] : pozycje)
        connect(a, &QAction::triggered, this, f);
}

// Completes the parameters and the tabs first and calls the base class last, so that the base
// works with the document keys, the title and the visible tabs already settled.
void TfmDewZdLst::AfterCreate()
{
    // Direction 1 marks supplier orders, while the customer order list uses -1. Group 3 is the
    // order group, the same number PrawoZamowien uses for its rights.
    zew::UzupelnijKlucze(
        *this,
        {{"DKM_KIERUNEK", QStringLiteral("1")}, {"DKM_GRUPA", QStringLiteral("3")}, {"DKM_TYP", zew::Rodzaj("ZD")}});
    // The default title is set only when the caller passed none.
    if (parametr(QStringLiteral("_@TITLE")).isEmpty())
        SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · ZAMÓWIENIA DO DOSTAWCÓW · "));
    pcDetails->setTabVisible(pcDetails->indexOf(tsDokumentyPowiazania),
                             LogCommon::Uprawnienie(QStringLiteral("UPR_MGZ_DST"), QString()));
    pcDetails->setTabVisible(pcDetails->indexOf(tsKolektor), true);
    sbDoKolektora->show();
    TfmDokumentyLst::AfterCreate();
}

void TfmDewZdLst::RamkiZalezne()
{
    const QString fk = QStringLiteral("_@FK_FIELD");
    // _@FK_FIELD names the field that ties a tab's records to the current order. The items point
    // to it by FK_DEW, the linked documents by FK_DEW_ZRODLOWY, as their source.
    zew::Zakladki(*this,
                  {{tsSpecyfikacja,
                    IDX("MI_DPZZD"),
                    -1,
                    IDX("MI_DPZDS"),
                    {{fk, QStringLiteral("FK_DEW")}, {QStringLiteral("_@DISABLE_EDITING"), QStringLiteral("1")}}},
                   {tsDokumentyPowiazania,
                    IDX("MI_DPW2DKM"),
                    IDX("MI_DEW"),
                    IDX("MI_DPW"),
                    {{fk, QStringLiteral("FK_DEW_ZRODLOWY")}}}});
    // The last part of the key, FK_DEW:ID, pairs the collector line's FK_DEW with the order's ID,
    // and dsMain supplies the current order. AfterCreate has to make the tab visible beforehand,
    // or the view is not created.
    if (pcDetails->isTabVisible(pcDetails->indexOf(tsKolektor)))
        WidokNaStronie("TARVO_PREZENTACJA_KOLEKTOR_DO_DOSTAWCOW", "DOKUMENTY_KOLEKTOR.FK_DEW:ID", tsKolektor,
                       static_cast<QObject *>(dsMain.get()));
}

void TfmDewZdLst::sbDostawaClick()
{
    zew::Wykonaj(*this, kDostawaZd);
}

void TfmDewZdLst::sbDoBrudnopisuClick()
{
    zew::Wykonaj(*this, kBrudnopisZd);
}

void TfmDewZdLst::sbRealizacjaClick()
{
    // The current order is tested first, so with an empty list the user is not asked to confirm
    // anything.
    if (BiezaceId() > 0 && zew::PotwierdzRealizacje())
        zew::Wykonaj(*this, kRealizacjaZd);
}

void TfmDewZdLst::mnKolektorEksportClick()
{
    zew::Wykonaj(*this, kEksportZd);
}

void TfmDewZdLst::mnKolektorImportClick()
{
    // The collector form is refreshed only after a positive result; a cancelled or failed import
    // leaves it as it was.
    if (zew::Wykonaj(*this, kImportZd) > 0)
        zew::OdswiezKolektor("FR_DOKUMENTY_KOLEKTOR_DO_DOSTAWCOW");
}

void TfmDewZdLst::mnKolektorPrzetwarzajClick()
{
    zew::Wykonaj(*this, kPrzetwarzajZd);
}

void TfmDewZdLst::mnKolektorWycofajClick()
{
    zew::Wykonaj(*this, kWycofajZd);
}
