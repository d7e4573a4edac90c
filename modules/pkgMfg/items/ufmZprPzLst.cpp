// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmZprPzLst.h"

#include "EditItem.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppPainter.h"
#include "uDocSloty.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uMfgListy.h"
#include "uMfgSloty.h"
#include "uOrdSloty.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynPomocLogiki.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uvynZakladki.h"
#include "uxfmPolecenia.h"
#include "uxfmSumyListy.h"
#include "uxfrWydrukOtwieracz.h"
#include "uvynKomunikatyOperacji.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Marks this list as the target of an assignment by dragging: DropAccepted compares the target
// with it, OnDrop works only when DragDropId equals it, and BeforeShow then hides the editing
// buttons.
const QString kCelPrzydzialu = QStringLiteral("DRAG_PRZYDZIELENIE_ZPRPZ");

// When a menu item is enabled for an item's status s.
enum class Warunek { RownyJeden, PonizejTrzech, RownyTrzy, PonizejCzterech };

// The two "below" conditions have no lower bound, so a status cell that reads as 0 meets both.
// Status 3 meets RownyTrzy and PonizejCzterech but not PonizejTrzech.
bool spelnia(Warunek w, int s)
{
    switch (w) {
    case Warunek::RownyJeden: return s == 1;
    case Warunek::PonizejTrzech: return s < 3;
    case Warunek::RownyTrzy: return s == 3;
    case Warunek::PonizejCzterech: return s < 4;
    }
    return false;
}

// Turns the selection that wybrane left in the map into text such as "4,9"; the result is empty
// when the map holds no keys.
QString tekstKluczy(const TAppMapa &params)
{
    return vyn::views::KluczeCalkowite(AppLog::vynValue(&params, QStringLiteral("_@PK_LIST"))).join(u',');
}

}   // namespace

TfmZprPzLst::TfmZprPzLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmZprPzLst::TfmZprPzLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

// The second list was given the address of m_parametryDrugiej, a member of this object. Deleting
// it here ends it while that map still exists; as a child of paSecond it would otherwise be
// destroyed only after the members. BeforeDestroy has to come first, while the frame is still
// whole.
TfmZprPzLst::~TfmZprPzLst()
{
    if (DrugaLista) {
        DrugaLista->BeforeDestroy();
        delete DrugaLista.data();
    }
}

// The order matters: the grid and pages come first, then the filter, the side panel and the
// buttons, then the menus that attach to those buttons. The focus handler is connected last
// because it uses the menu actions and meUwagi.
void TfmZprPzLst::zbuduj()
{
    // RefreshButtons and pokazUwagi take STATUS and UWAGI from the grid's cells, so both columns
    // must stay in this list even if nobody needs to see them.
    mfg::UstawListe(
        *this, {"fmZprPzLst", mfg::pbDodaj | mfg::pbKlonuj, "PRD_KOD"},
        {{"ID", 60, false, false},
         {"NUMER_SERYJNY", 110},
         {"NUMER_PARTII", 110},
         {"PRD_KOD", 120},
         {"STATUS", 130, true, true, "imZprPzStatus"},
         {"UWAGI_STATUS", 40, true, true, "imZprPzUwagi"},
         {"POSTEP_PRODUKCJI", 80},
         {"ILOSC_WYPRODUKOWANA", 90},
         {"KOD", 110},
         {"DEW_KOD", 110},
         {"KNT_KOD", 110},
         {"ZPR_PRIORYTET", 60},
         {"RCP_KOD", 100},
         {"LPREW_KOD", 100},
         {"LPREW_NUMER_WEWNETRZNY", 100},
         {"PRD_NAZWA", 200, false},
         {"PRD_OPIS", 200, false},
         {"SERIA", 60, false},
         {"NUMER_WEWNETRZNY", 100, false},
         {"DATA_WYSTAWIENIA", 90, false},
         {"DATA_ROZPOCZECIA", 90, false},
         {"DATA_ZAKONCZENIA", 90, false},
         {"ZPR_PLANOWANA_DATA_ROZPOCZECIA", 90, false},
         {"ZPR_PLANOWANA_DATA_ZAKONCZENIA", 90, false},
         {"ZPR_UWAGI", 200, false},
         {"DEW_NUMER_ZAMOWIENIA", 100, false},
         {"KNT_NAZWA", 200, false},
         {"KNT2_KOD", 110, false},
         {"KNT2_NAZWA", 200, false},
         {"TYDZIEN_PRODUKCYJNY", 60, false},
         {"TERMIN_REALIZACJI", 90, false},
         {"STATUS_TERMINU_REALIZACJI", 100, false, true, "imZprPzTermin"},
         {"NUMER_KOMPLETU", 60, false},
         {"KOMPLET_ZNAK", 40, false},
         {"KONFIGURACJA", 200, false},
         {"UWAGI_DO_PRODUKCJI", 200, false},
         {"UWAGI", 200, false},
         {"ILOSC", 80, false},
         {"WARTOSC_NETTO_PLN", 100, false, true, nullptr, "# ##0.00"}},
        {EdytorStanow("imZprPzStatus",
                      {{1, QStringLiteral("Planowanie"), 46},
                       {2, QStringLiteral("W produkcji"), 21},
                       {3, QStringLiteral("Produkt gotowy"), 45},
                       {4, QStringLiteral("Zakończona"), 30}}),
         EdytorStanow("imZprPzUwagi", {{0, QString(), -1}, {1, QString(), 46}}),
         EdytorStanow(
             "imZprPzTermin",
             {{0, QString(), -1}, {1, QStringLiteral("Wymagane"), 21}, {2, QStringLiteral("Po terminie"), 30}})});
    StopkaListy(*tvMain, "NUMER_SERYJNY", {{"ILOSC", "Ilość: # ##0"}, {"WARTOSC_NETTO_PLN", "Razem: # ##0.00"}});
    // Commands that go through wybrane work on all the selected rows, not just the focused one.
    tvMain->setMultiSelect(true);
    tvMain->setGroupByBoxVisible(true);
    sbUsun->setToolTip(QStringLiteral("Usuń pozycję zlecenia"));

    // The pages are kept in members because RamkiZalezne later uses five of them as hosts for
    // dependent lists; tsUwagi is filled here instead.
    tsEtapy = StronaSzczegolow(pcDetails, 0, "tsEtapy", "Przebieg produkcji");
    ts1 = StronaSzczegolow(pcDetails, 1, "ts1", "Zapotrzebowanie");
    tsUwagi = StronaSzczegolow(pcDetails, 2, "tsUwagi", "Uwagi");
    tsKjk = StronaSzczegolow(pcDetails, 3, "tsKjk", "Kontrola jakości");
    tsRcp = StronaSzczegolow(pcDetails, 4, "tsRcp", "RCP");
    tsPrc = StronaSzczegolow(pcDetails, 5, "tsPrc", "Przydzieleni pracownicy");
    tsDew = StronaSzczegolow(pcDetails, 6, "tsDew", "Dokumenty");
    // The page is hidden rather than left out, so the pages after it keep the positions they were
    // created with.
    pcDetails->setTabVisible(pcDetails->indexOf(tsKjk), false);
    pcDetails->setCurrentWidget(tsEtapy);
    meUwagi = new QPlainTextEdit(tsUwagi);
    meUwagi->setObjectName(QStringLiteral("meUwagi"));
    meUwagi->setReadOnly(true);
    // A widget can have only one layout, and Qt refuses a second, so one is created only when the
    // page came without it.
    if (!tsUwagi->layout())
        (new QVBoxLayout(tsUwagi))->setContentsMargins(0, 0, 0, 0);
    tsUwagi->layout()->addWidget(meUwagi);

    ckTylkoNiezakonczone = new QCheckBox(QStringLiteral("Tylko niezakończona produkcja"), paFilters);
    ckTylkoNiezakonczone->setObjectName(QStringLiteral("ckTylkoNiezakonczone"));
    // Ticked before the signal is connected, so setting the initial state does not start a Refresh
    // during construction. DodajWarunki reads the box whenever the conditions are gathered.
    ckTylkoNiezakonczone->setChecked(true);
    laFilter->setText(QStringLiteral("Status produkcji "));
    laFilter->hide();
    // The cast is unchecked: paFilters must carry a QHBoxLayout. The hidden label still has a
    // place in it, which fixes where the check box goes.
    auto *filtry = static_cast<QHBoxLayout *>(paFilters->layout());
    filtry->insertWidget(filtry->indexOf(laFilter) + 1, ckTylkoNiezakonczone);
    paFilters->show();
    connect(ckTylkoNiezakonczone, &QCheckBox::toggled, this, [this] { Refresh(0); });

    // The schedule's ordered products beside the items.
    mfg::PanelBoczny(*this, splPanels, paSecond);

    // Each new button is anchored to the one before it, so these three calls must keep their
    // order.
    sbProdukcja = PrzyciskZaPoleceniem(*this, sbDrukuj, "sbProdukcja", "Produkcja", "Zakończ produkcję");
    sbNumery_Seryjne =
        PrzyciskZaPoleceniem(*this, sbProdukcja, "sbNumery_Seryjne", "Nr seryjny", "Drukuj numer seryjny produktu");
    sbWydaj = PrzyciskZaPoleceniem(*this, sbNumery_Seryjne, "sbWydaj", "Wydaj surowce",
                                   "Wydaj surowce dla zaznaczonych produktów");
    connect(sbProdukcja, &QToolButton::clicked, this, [this] { sbProdukcjaClick(1); });
    connect(sbNumery_Seryjne, &QToolButton::clicked, this, [this] { pmNsrPopup(); });
    connect(sbWydaj, &QToolButton::clicked, this, [this] { sbWydajClick(); });
    zbudujMenu();

    connect(tvMain, &vyn::widgets::GridTableView::focusedRowChanged, this, [this] {
        RefreshButtons();
        pokazUwagi();
    });
}

// Needs sbProdukcja and sbEdytuj to exist already, since the finished menus are attached to them.
// The actions are stored in members so that RefreshButtons can switch them on and off.
void TfmZprPzLst::zbudujMenu()
{
    const auto menu = [this](const char *nazwa) {
        auto *m = new QMenu(this);
        m->setObjectName(QLatin1String(nazwa));
        m->setStyle(TAppPainter::StylMenu());
        return m;
    };
    pmZakoncz = menu("pmZakoncz");
    pmEdytuj = menu("pmEdytuj");
    pmNsr = menu("pmNsr");
    // One connection serves the whole menu, whichever actions it holds at the time; the number of
    // the chosen template travels in the action's data.
    connect(pmNsr, &QMenu::triggered, this, [this](QAction *a) { DrukujNsr(a->data().toInt()); });

    struct TPozycjaMenu
    {
        QMenu *menu;
        QAction **pozycja;
        const char *nazwa;
        const char *podpis;
        void (TfmZprPzLst::*akcja)();
    };
    // A null handler marks an entry whose method takes arguments or has another signature. Each of
    // these is connected by a lambda after the loop, so a new entry with nullptr does nothing
    // until it gets one there.
    const TPozycjaMenu pozycje[] = {
        {pmZakoncz, &miZakonczProdukcje, "miZakonczProdukcje", "Zakończ produkcję", nullptr},
        {pmZakoncz, &miZakonczBiezacyEtap, "miZakonczBiezacyEtap", "Zakończ bieżący etap",
         &TfmZprPzLst::miZakonczBiezacyEtapClick},
        {pmZakoncz, &miDokument, "miDokument", "Wystaw dokumenty", &TfmZprPzLst::miDokumentClick},
        {pmZakoncz, &miZmienGniazdoProdukcyjne, "miZmienGniazdoProdukcyjne", "Zmień gniazdo produkcyjne",
         &TfmZprPzLst::miZmienGniazdoProdukcyjneClick},
        {pmZakoncz, &miKorekta, "miKorekta", "Korekta zużycia", &TfmZprPzLst::miKorektaClick},
        {pmZakoncz, &miZarezerwuj, "miZarezerwuj", "Zarezerwuj brakujące ilości asortymentu", nullptr},
        {pmZakoncz, &miZwolnij, "miZwolnij", "Zwolnij rezerwację", nullptr},
        {pmZakoncz, &mniZmietrybrezerwacji, "mniZmietrybrezerwacji", "Zmień tryb rezerwacji",
         &TfmZprPzLst::mniZmietrybrezerwacjiClick},
        {pmZakoncz, &miKartaProduktu, "miKartaProduktu", "Karta produktu", &TfmZprPzLst::miKartaProduktuClick},
        {pmZakoncz, &miWydrukKartyProduktu, "miWydrukKartyProduktu", "Drukuj kartę produktu",
         &TfmZprPzLst::miWydrukKartyProduktuClick},
        {pmEdytuj, &miEdytujPartie, "miEdytujPartie", "Edytuj szczegóły pozycji", nullptr},
        {pmEdytuj, &miEdytuj_Ilosc_Wyprodukowana, "miEdytuj_Ilosc_Wyprodukowana", "Edytuj ilość wyprodukowaną",
         &TfmZprPzLst::miEdytuj_Ilosc_WyprodukowanaClick},
        {pmEdytuj, &miEdytujZlecenie, "miEdytujZlecenie", "Edytuj zlecenie produkcyjne",
         &TfmZprPzLst::miEdytujZlecenieClick},
    };
    for (const TPozycjaMenu &p : pozycje) {
        *p.pozycja = p.menu->addAction(QString::fromUtf8(p.podpis));
        (*p.pozycja)->setObjectName(QLatin1String(p.nazwa));
        if (p.akcja)
            connect(*p.pozycja, &QAction::triggered, this, p.akcja);
    }
    connect(miZakonczProdukcje, &QAction::triggered, this, [this] { sbProdukcjaClick(1); });
    // Reserving and releasing share one method; the tag tells them apart, 0 for reserving and 1
    // for releasing.
    connect(miZarezerwuj, &QAction::triggered, this, [this] { miZarezerwujClick(0); });
    connect(miZwolnij, &QAction::triggered, this, [this] { miZarezerwujClick(1); });
    connect(miEdytujPartie, &QAction::triggered, this, [this] { EditRecord(); });
    sbProdukcja->setMenu(pmZakoncz);
    // In this mode the main part of the button still sends clicked, which finishes production, and
    // only the arrow opens the menu.
    sbProdukcja->setPopupMode(QToolButton::MenuButtonPopup);
    sbEdytuj->setMenu(pmEdytuj);
    sbEdytuj->setPopupMode(QToolButton::MenuButtonPopup);

    Pokakartproduktu1 = new QAction(QStringLiteral("Pokaż kartę produktu"), this);
    Pokakartproduktu1->setObjectName(QStringLiteral("Pokakartproduktu1"));
    Pokakartproduktu1->setShortcut(QKeySequence(Qt::Key_F12));
    // F12 works while the focus is on this list or on a widget inside it. The action sits in no
    // menu here, so addAction is what makes the shortcut active.
    Pokakartproduktu1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(Pokakartproduktu1);
    connect(Pokakartproduktu1, &QAction::triggered, this, [this] { miKartaProduktuClick(); });
}

// The group's condition and title are set before the base method runs, so that it already finds
// them. Without a positive FK_GPR both are left alone. A group with the code "ab" gives the title
// " · AB: HARMONOGRAM PRODUKCJI · ".
void TfmZprPzLst::AfterCreate()
{
    const int grupa = AppLog::vynIntValue(Params, QStringLiteral("FK_GPR"), 0);
    if (grupa > 0 && rdMain) {
        mfg::WarunekListy(*this, "PRD_FK_GPR", vynSqlGlobal::woEqual, QString::number(grupa));
        QString kod;
        if (TvynTable *grupy = vyn::views::Tabela(IDX("MI_GPR")))
            grupy->SelectFieldPk(kod, QStringLiteral("KOD"), QString::number(grupa));
        SetParam(QStringLiteral("_@TITLE"),
                 QStringLiteral(" · ") + kod.trimmed().toUpper() + QStringLiteral(": HARMONOGRAM PRODUKCJI · "));
    }
    TxfmLista::AfterCreate();
}

void TfmZprPzLst::BeforeShow()
{
    TxfmLista::BeforeShow();
    const int produkty = IDX("MI_DPZPRD");
    // Any non-empty value turns the schedule layout on, not just "1".
    if (!AppLog::vynValue(Params, QStringLiteral("HARMONOGRAM")).isEmpty()) {
        // The frame is created once; a later BeforeShow finds DrugaLista set and only evens out
        // the panels again. If MI_DPZPRD is not registered, no second list is made.
        if (!DrugaLista && paSecond && AppIF && AppIF->ListFrames.Val(produkty)) {
            // Kept in a member because the new frame receives its address; a local map would be
            // gone when this method returns.
            m_parametryDrugiej = {
                {QStringLiteral("FK_GPR"), QString::number(AppLog::vynIntValue(Params, QStringLiteral("FK_GPR"), 0))},
                {QStringLiteral("HARMONOGRAM"), QStringLiteral("1")}};
            DrugaLista = AppIF->fmLista(produkty, IDX("MI_ZPRPZ"), IDX("MI_NMRSRJ"), &m_parametryDrugiej, paSecond);
        }
        mfg::RownePolowy(splPanels);
    } else {
        if (paSecond)
            paSecond->hide();
        // handle(1) is the bar in front of the second panel; hidden explicitly so that no bar is
        // left beside the remaining list.
        if (splPanels)
            splPanels->handle(1)->hide();
    }
    const bool przeciaganie = DragDropId == kCelPrzydzialu;
    const bool wybor = AppLog::vynValue(Params, QStringLiteral("LWP")) == u"1";
    // Both modes lose the six common buttons, but only the selection mode (LWP equal to 1) also
    // loses the serial-number and material buttons.
    if (przeciaganie || wybor)
        for (QToolButton *b : {sbDodaj, sbUsun, sbEdytuj, sbKlonuj, sbProdukcja, sbDrukuj})
            b->hide();
    if (wybor)
        for (QToolButton *b : {sbNumery_Seryjne, sbWydaj})
            b->hide();
}

// With the box ticked only items with a status below 4 are loaded, which leaves out "Zakończona".
// The box's toggled signal calls Refresh so that a change takes effect.
void TfmZprPzLst::DodajWarunki()
{
    TxfmLista::DodajWarunki();
    if (ckTylkoNiezakonczone && ckTylkoNiezakonczone->isChecked() && rdMain)
        rdMain->FilterConditions.insert(
            {QStringLiteral("STATUS"),
             TvynDbWhereConditions(vynSqlGlobal::woLess, QStringLiteral("4"), QString(), false, false)});
}

// Reloading a row can change its status and remarks without moving the focus, so focusedRowChanged
// cannot be relied on and both are updated here.
void TfmZprPzLst::RefreshRecord(int id, TAppMapa *values)
{
    TxfmLista::RefreshRecord(id, values);
    RefreshButtons();
    pokazUwagi();
}

// Status 3 enables miDokument and disables both reservation entries; status 4 disables all nine
// actions in the table. Entries not listed, such as the product card, are left as they are.
void TfmZprPzLst::RefreshButtons()
{
    const int r = tvMain->focusedRow();
    // A row without a source record, such as a group heading, has no status; the actions then keep
    // their previous state.
    if (r < 0 || tvMain->sourceRow(r) < 0)
        return;
    const int s = tvMain->value(r, QStringLiteral("tvMainSTATUS")).toInt();
    const std::pair<QAction *, Warunek> tabela[] = {
        {miEdytujZlecenie, Warunek::RownyJeden},
        {miZarezerwuj, Warunek::PonizejTrzech},
        {miZwolnij, Warunek::PonizejTrzech},
        {miDokument, Warunek::RownyTrzy},
        {mniZmietrybrezerwacji, Warunek::PonizejCzterech},
        {miKorekta, Warunek::PonizejCzterech},
        {miZakonczProdukcje, Warunek::PonizejCzterech},
        {miZakonczBiezacyEtap, Warunek::PonizejCzterech},
        {miEdytuj_Ilosc_Wyprodukowana, Warunek::PonizejCzterech},
    };
    for (const auto &[pozycja, warunek] : tabela)
        pozycja->setEnabled(spelnia(warunek, s));
}

// Unlike RefreshButtons, this clears its field when no item is focused, so the remarks of the
// previous item do not stay on screen.
void TfmZprPzLst::pokazUwagi()
{
    const int r = tvMain->focusedRow();
    meUwagi->setPlainText(
        r >= 0 && tvMain->sourceRow(r) >= 0 ? tvMain->value(r, QStringLiteral("tvMainUWAGI")).toString() : QString());
}

// The return value is used as the number of chosen items, and the map is filled with their keys,
// which tekstKluczy reads under _@PK_LIST.
int TfmZprPzLst::wybrane(TAppMapa &params)
{
    return MultiId(&params);
}

// Knows two commands, one switching four buttons off and the other switching them on; both return
// 1. Any other text shows an error and returns 0.
int TfmZprPzLst::ExecCmd(const QString &command, TAppMapa *)
{
    const bool wylacz = command == u"deaktywuj_logike_produkcji";
    if (!wylacz && command != u"aktywuj_logike_produkcji") {
        if (AppIF)
            AppIF->Kom(QStringLiteral("Odwołanie do nieistniejącej komendy '") + command + QStringLiteral("' !"),
                       vynKmn::kmnBlad);
        return 0;
    }
    for (QToolButton *b : {sbNumery_Seryjne, sbProdukcja, sbEdytuj, sbUsun})
        b->setEnabled(!wylacz);
    return 1;
}

// Fewer than two chosen items go through the single path, which works on the focused item. From
// two up, one operation gets the whole selection in params and 0 as the id.
void TfmZprPzLst::sbProdukcjaClick(int tag)
{
    TAppMapa params;
    if (wybrane(params) < 2) {
        ZakonczPojedynczo(tag);
        return;
    }
    params[QStringLiteral("ZAKONCZ_WSZYSTKO")] = QString::number(tag);
    TAppMapa wynik;
    if (LogicObject && LogicObject->Operacja(sloty::zprpz::kZakonczProdukcjeMultiSel, &params, this, 0, &wynik) > 0)
        Refresh(0);
}

void TfmZprPzLst::ZakonczPojedynczo(int tag)
{
    const int id = BiezaceId();
    if (id < 1 || !LogicObject)
        return;
    TAppMapa params{{QStringLiteral("ZAKONCZ_WSZYSTKO"), QString::number(tag)}}, wynik;
    const int w = LogicObject->Operacja(sloty::zprpz::kZakonczProdukcje, &params, this, id, &wynik);
    // A missing PO_KONIEC_PRODUKCJI counts as 1, so production is taken as ended unless the logic
    // says otherwise. With the setting also at 1 the list is reloaded and focus goes to the next
    // item; in every other case, a failure included, just the record is refreshed.
    if (w > 0 && AppLog::vynIntValue(&wynik, QStringLiteral("PO_KONIEC_PRODUKCJI"), 1) == 1
        && AppLog::Konfiguracja(QStringLiteral("PDK_ZAKONCZENIE_PRODUKCJI")) == u"1")
        Refresh(NextId());
    else
        RefreshRecord(0, nullptr);
}

// Splits like sbProdukcjaClick, except that params filled by wybrane also go to the single
// operation, and success reloads the whole list in both cases.
void TfmZprPzLst::miZakonczBiezacyEtapClick()
{
    TAppMapa params, wynik;
    const int n = wybrane(params);
    if (!LogicObject)
        return;
    int w = 0;
    if (n < 2) {
        const int id = BiezaceId();
        if (id < 1)
            return;
        w = LogicObject->Operacja(sloty::zprpz::kZakonczEtap, &params, this, id, &wynik);
    } else {
        w = LogicObject->Operacja(sloty::zprpz::kZakonczEtapMultiSel, &params, this, 0, &wynik);
    }
    if (w > 0)
        Refresh(0);
}

// Works on the focused item alone, even when several are selected. After success the reload is
// asked to continue from the next item.
void TfmZprPzLst::miDokumentClick()
{
    const int id = BiezaceId();
    if (id < 1 || !LogicObject)
        return;
    TAppMapa params, wynik;
    if (LogicObject->Operacja(sloty::zprpz::kDokumentRozchodu, &params, this, id, &wynik) > 0)
        Refresh(NextId());
}

void TfmZprPzLst::miZmienGniazdoProdukcyjneClick()
{
    if (BiezaceId() < 1 || !AppIF)
        return;
    if (AppIF->Kom(QStringLiteral("Czy zmienić gniazda produkcyjne dla zaznaczonych produktów?"), vynKmn::kmnZapytanie)
        != vynKmn::odpTak)
        return;
    TAppMapa params;
    // The 1500 in the message is fixed text, so it has to be changed together with kMaksPozycji,
    // here and in miKorektaClick.
    if (wybrane(params) > kMaksPozycji) {
        AppIF->Kom(QStringLiteral("Zmiana gniazd może obejmować jednocześnie nie więcej niż 1500 produktów."),
                   vynKmn::kmnInformacja);
        return;
    }
    // The id is 0 because the items travel as a key list in params. A result of 0 or less, for
    // example after a cancelled dialog, leaves the list as it is.
    if (TLog::OperacjaObiektu(IDX("MI_ZPRPZ"), sloty::zprpz::kZmienGniazdoProdukcyjne, &params, this, 0, nullptr) > 0)
        RefreshRecord(0, nullptr);
}

void TfmZprPzLst::miKorektaClick()
{
    TAppMapa params;
    const int n = wybrane(params);
    if (n < 1 || !AppIF)
        return;
    if (n > kMaksPozycji) {
        AppIF->Kom(QStringLiteral("Korekta może obejmować jednocześnie nie więcej niż 1500 produktów."),
                   vynKmn::kmnInformacja);
        return;
    }
    // The selected keys go to the correction list through params; the record is then refreshed
    // whatever the call returned.
    AppIF->fmLista(IDX("MI_ZSRKOR"), false, -1, IDX("MI_DPZRPR"), &params, this);
    RefreshRecord(0, nullptr);
}

void TfmZprPzLst::miZarezerwujClick(int tag)
{
    TAppMapa params;
    if (wybrane(params) < 1)
        return;
    mfg::RezerwujAsortyment(this, "ZPRPZID_LIST", tekstKluczy(params), tag, Zakladki.get());
}

// Takes the focused item only, whereas reserving and releasing work on the whole selection.
void TfmZprPzLst::mniZmietrybrezerwacjiClick()
{
    mfg::ZmienTrybRezerwacji(this, "ZPRPZ_ID", BiezaceId(), Zakladki.get());
}

void TfmZprPzLst::miKartaProduktuClick()
{
    const int id = BiezaceId();
    if (id < 1)
        return;
    // Only the item's key is supplied. PokazKarteProduktu accepts this, because it needs just one
    // of FK_NSR and FK_ZPRPZ.
    TAppMapa params{{QStringLiteral("FK_ZPRPZ"), QString::number(id)}};
    TLog::OperacjaObiektu(IDX("MI_ZPRPZ"), sloty::zprpz::kPokazKarteProduktu, &params, this, id, nullptr);
}

void TfmZprPzLst::miWydrukKartyProduktuClick()
{
    TAppMapa params;
    if (wybrane(params) < 1)
        return;
    // Names the field that the selected keys belong to, since MI_NMRSRJ is read here by the item's
    // key; DrukujNsr sets this to ID for its own view.
    params[QStringLiteral("_@FK_FIELD")] = QStringLiteral("FK_ZPRPZ");
    Drukuj(QStringLiteral("PI_KRTPRD"), 1, QStringLiteral("MI_NMRSRJ"), QStringLiteral("Karta produktu"), this,
           &params);
}

// Asks the view again instead of using the grid's cell, so the caller tests the current status.
// Without a view the text is empty and equals no status.
QString TfmZprPzLst::statusPozycji(int pozycja) const
{
    QString s;
    if (View)
        View->SelectFieldPk(s, QStringLiteral("STATUS"), QString::number(pozycja));
    return s.trimmed();
}

QString TfmZprPzLst::wielkoscPartii(int pozycja) const
{
    return mfg::WielkoscPartiiPozycji(View, pozycja);
}

// Finds the order of the focused item through FK_ZPR and edits it with the logic of MI_ZPR. The
// whole list is reloaded after success, because other rows may belong to the same order.
void TfmZprPzLst::miEdytujZlecenieClick()
{
    const int id = BiezaceId();
    TvynTable *pozycje = vyn::views::Tabela(IDX("MI_ZPRPZ"));
    TLog *zlecenia = AppIF ? AppIF->Logs.Val(IDX("MI_ZPR")) : nullptr;
    QString zlecenie;
    if (id < 1 || !pozycje || !zlecenia
        || pozycje->SelectFieldPk(zlecenie, QStringLiteral("FK_ZPR"), QString::number(id)) < 0)
        return;
    bool liczba = false;
    const int zpr = zlecenie.trimmed().toInt(&liczba);
    TAppMapa wartosci{
        {QStringLiteral("FK_GPR"), QString::number(AppLog::vynIntValue(Params, QStringLiteral("FK_GPR"), 0))}};
    TAppMapa params{{QStringLiteral("_EDIT_ONLY_HEADER"), QStringLiteral("1")}};
    if (zlecenia->Edytuj(liczba ? zpr : 0, &params, &wartosci, this) > 0)
        Refresh(0);
}

// Uses the caller's maps when given and local ones otherwise, so the keys added here are visible
// to a caller who passed params. Returns 0 without a focused item or logic object, otherwise the
// editor's result.
int TfmZprPzLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    const int id = BiezaceId();
    if (!LogicObject || id <= 0)
        return 0;
    TAppMapa wlasne, wartosci;
    TAppMapa *p = params ? params : &wlasne;
    // Any batch size other than the text "1" sets this key, including an empty text when the size
    // could not be read.
    if (wielkoscPartii(id) != u"1")
        (*p)[QStringLiteral("_EDYCJA_ILOSCI")] = QStringLiteral("1");
    (*p)[QStringLiteral("_ROZDZIEL_ILOSC")] = QStringLiteral("1");
    const int wynik = LogicObject->Edytuj(id, p, values ? values : &wartosci, this);
    if (wynik > 0) {
        odswiezDrugaListe();
        // This key starts with two underscores and is not the one set above. It reads as 0 unless
        // something put it in the map, and only the value 1 causes a reload of all rows.
        if (AppLog::vynIntValue(p, QStringLiteral("__ROZDZIEL_ILOSC"), 0) == 1)
            Refresh(0);
    }
    return wynik;
}

// The menu entry is enabled for any status below 4, so an item in status 1 still gets here and is
// refused with the message. A batch size of "1" is refused as well, whatever the status.
void TfmZprPzLst::miEdytuj_Ilosc_WyprodukowanaClick()
{
    const int id = BiezaceId();
    if (id < 1)
        return;
    const QString s = statusPozycji(id);
    if (wielkoscPartii(id) != u"1" && (s == u"2" || s == u"3")) {
        TAppMapa wartosci, params{{QStringLiteral("KOREKTA_ZUZYCIA"), QStringLiteral("1")}};
        EditRecord(&wartosci, &params);
    } else if (AppIF) {
        AppIF->Kom(QStringLiteral("Nieodpowiedni status do wykonania tej operacji."), vynKmn::kmnInformacja);
    }
    RefreshRecord(0, nullptr);
}

// The selection is written into the map together with _@DONT_ASK, and an empty one ends here with
// 0. Both lists are reloaded whatever the result, so they show what is really left after a partial
// or failed removal.
int TfmZprPzLst::UsunRekord(int id, TAppMapa *params)
{
    TAppMapa wlasne;
    TAppMapa *p = params ? params : &wlasne;
    if (wybrane(*p) < 1 || !LogicObject)
        return 0;
    (*p)[QStringLiteral("_@DONT_ASK")] = QStringLiteral("1");
    const int wynik = LogicObject->UsunRekord(QString::number(id), p);
    Refresh(0);
    odswiezDrugaListe();
    return wynik;
}

// The cast gives null when there is no second list or when the frame is of another kind; nothing
// happens then.
void TfmZprPzLst::odswiezDrugaListe()
{
    if (auto *druga = qobject_cast<TxfmListaBazowa *>(DrugaLista.data()))
        druga->Refresh(0);
}

// The question comes before the selection is gathered, and an empty key list stops the operation
// afterwards. The request goes to the document logic with the keys in ID_ZPRPZ_LST, and its result
// decides which message is shown.
void TfmZprPzLst::sbWydajClick()
{
    if (BiezaceId() < 1 || !AppIF)
        return;
    if (AppIF->Kom(QStringLiteral("Czy wydać surowce dla zaznaczonych produktów?"), vynKmn::kmnZapytanie)
        != vynKmn::odpTak)
        return;
    TAppMapa wybor;
    wybrane(wybor);
    const QString klucze = tekstKluczy(wybor);
    if (klucze.isEmpty())
        return;
    TAppMapa params{{QStringLiteral("ID_ZPRPZ_LST"), klucze}};
    vyn::views::KomunikatWydaniaSurowcow(
        TLog::OperacjaObiektu(IDX("MI_DEW"), sloty::dew::kWydajSurowce, &params, this, 0, nullptr));
}

void TfmZprPzLst::pmNsrPopup()
{
    mfg::NumerySeryjne(pmNsr, sbNumery_Seryjne, [this](int szablon) { DrukujNsr(szablon); });
}

// Prints for all the selected items with the template whose number is passed on in _@WSC_ID;
// without a selection nothing is printed.
void TfmZprPzLst::DrukujNsr(int szablon)
{
    TAppMapa params;
    if (wybrane(params) < 1)
        return;
    params[QStringLiteral("_@FK_FIELD")] = QStringLiteral("ID");
    params[QStringLiteral("_@WSC_ID")] = QString::number(szablon);
    Drukuj(QStringLiteral("PI_NSR"), 1, QStringLiteral("MI_NSR"), QString(), this, &params);
}

// Accepts two drag sources, and only when this list was opened as the assignment target.
bool TfmZprPzLst::DropAccepted(const QString &sourceId, const QString &targetId)
{
    return targetId == kCelPrzydzialu
        && (sourceId == u"DRAG_PRZYDZIELENIE_PRC" || sourceId == u"DRAG_PRZYDZIELENIE_AGR");
}

// The target record arrives as text. "15" is accepted, while an empty text, letters, 0 or a
// negative number end the drop without calling the assignment.
void TfmZprPzLst::OnDrop(const QString &sourceId, const QString &ids, const QString &targetRecord)
{
    bool liczba = false;
    const int pozycja = targetRecord.trimmed().toInt(&liczba);
    if (DragDropId != kCelPrzydzialu || !liczba || pozycja <= 0)
        return;
    mfg::PrzydzielUpuszczone(*this, {"ZPRPZ_ID_LIST", IDX("SPI_P_AGR_PRZYDZIEL_ZPRPZ"), "PI_ZPRPZ_ID", true}, sourceId,
                             ids, pozycja);
}

void TfmZprPzLst::RamkiZalezne()
{
    // Created once and kept by later calls. The reservation methods hand Zakladki.get() on, so
    // until this has run they pass a null pointer.
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
    if (!AppIF)
        return;
    // Frame, logic and query are given separately because they can differ: ts1 shows the frame
    // MI_DPZRPR over the logic MI_ZSR, while tsEtapy uses MI_EPR for all three.
    const struct
    {
        QWidget *strona;
        const char *pole;
        const char *tytul;   // null: none
        int ramka, logika, sql;
    } zakladki[] = {
        {tsEtapy, "FK_ZPRPZ", " · PRZEBIEG PRODUKCJI · ", IDX("MI_EPR"), IDX("MI_EPR"), IDX("MI_EPR")},
        {ts1, "FK_ZSR_ZPRPZ", nullptr, IDX("MI_DPZRPR"), IDX("MI_ZSR"), IDX("MI_DPZRPR")},
        {tsRcp, "FK_ECZ_ZPRPZ", nullptr, IDX("MI_ECZ"), IDX("MI_ECZ"), IDX("MI_ECZ")},
        {tsPrc, "FK_PPR_ZPRPZ", nullptr, IDX("MI_PPRZAL"), IDX("MI_PPR"), IDX("MI_PPR")},
        {tsDew, "FK_D2Z_ZPRPZ", nullptr, IDX("MI_DEWZPRPZ"), IDX("MI_DEW"), IDX("MI_DEWZPRPZ")},
    };
    // A tab whose list is not registered stays empty.
    for (const auto &z : zakladki) {
        if (!AppIF->ListFrames.Val(z.ramka))
            continue;
        TAppMapa parametry{{QStringLiteral("_@FK_FIELD"), QLatin1String(z.pole)}};
        // Without a title the key is left out altogether instead of being set to an empty text.
        if (z.tytul)
            parametry[QStringLiteral("_@TITLE")] = QString::fromUtf8(z.tytul);
        // Ties the frame to the main list's data source by its ID field, while _@FK_FIELD names
        // the field on the dependent side. The tab's number is looked up from the page itself, so
        // moving a page needs no change here.
        Zakladki->RejestrujRamke(dsMain.get(), z.ramka, z.logika, z.sql, parametry, z.strona,
                                 LogCommon::GetTabIndex(pcDetails, z.strona), QStringLiteral("ID"));
    }
}

#include "moc_ufmZprPzLst.cpp"
