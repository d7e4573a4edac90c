// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar frame: the form, the two-step creation, registers, resources, the period condition,
// reloads, the event-to-record mapping, the record operations and the legend.
#include "uxfmKalendarzBazowy.h"

#include "Convert.h"
#include "DataSet.h"
#include "FbQuery.h"
#include "FbTransaction.h"
#include "MessageBox.h"
#include "Scheduler.h"
#include "SchedulerDateNavigator.h"
#include "SchedulerStorage.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppPainter.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uvynInterface.h"
#include "uvynRefreshData.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"
#include "uvynView.h"
#include "uxfmTreeWspolne.h"
#include "uxUkladyAnaliz.h"
#include "vynKmn.h"
#include "vynStringList.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScopeGuard>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

using namespace vyn::widgets;

namespace {

const QString kBrakUprawnien = QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji.");
const QString kGrupaUprawnien = QStringLiteral("UPRAWNIENIA_MODULY");
// Item data role under which each row of cbEwidencje keeps the address of its TEwidencja, stored
// as a quintptr.
constexpr int kRola = Qt::UserRole + 1;

// The fields of the frame's own storage.
SchedulerFields polaZdarzen()
{
    // schdbMain and the storages made by NoweZrodlo share this mapping, so the queries behind them
    // have to return columns with these names.
    SchedulerFields f;
    f.id = QStringLiteral("ID");
    f.start = QStringLiteral("START_DATE");
    f.finish = QStringLiteral("FINISH_DATE");
    f.caption = QStringLiteral("OPIS");
    f.colour = QStringLiteral("KOLOR");
    f.hint = QStringLiteral("PODPOWIEDZ");
    return f;
}

}   // namespace

// ---- TEwidencja ----

TEwidencja::TEwidencja(int id, const QString &nazwa, int sqlIndex, int mainIndex, SchedulerDbStorage *storage,
                       TvynRefreshData *refreshData)
    : ID(id),
      Nazwa(nazwa),
      SqlIndex(sqlIndex),
      MainIndex(mainIndex),
      Storage(storage),
      RefreshData(refreshData)
{}

void TEwidencja::SetLegend(const QString &caption, int colour)
{
    Legend.emplace(caption, colour);
}

// ---- construction ----

TxfmKalendarzBazowy::TxfmKalendarzBazowy(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TvynFrame(params, std::move(objects), owner)
{
    // The controls are built before Params is filled, so zbuduj must not read parameters. The
    // layout key is passed there as a callback for this reason and is computed only when asked
    // for.
    zbuduj();
    for (auto it = params.begin(); it != params.end(); ++it)
        Params.emplace(it->first, it->second);
}

TxfmKalendarzBazowy::TxfmKalendarzBazowy(int, int, const TAppMapa *params, QWidget *owner) : TvynFrame(owner)
{
    // The two integers are ignored. A null map simply leaves Params as it was, and parametr then
    // answers with an empty string for the missing keys.
    zbuduj();
    if (params)
        Params = *params;
}

TZrodloEwidencji::TZrodloEwidencji() = default;
TZrodloEwidencji::~TZrodloEwidencji() = default;

TxfmKalendarzBazowy::~TxfmKalendarzBazowy()
{
    // The scheduler reads the storages, the storages the query: they go first.
    delete schMain;
    schMain = nullptr;
}

void TxfmKalendarzBazowy::Inicjalizuj()
{
    // Runs the settings hook as a separate step after construction, when the controls made by
    // zbuduj already exist and can be adjusted.
    SetFrameSettings();
}

void TxfmKalendarzBazowy::zbuduj()
{
    // The order of the steps matters: the menus are attached to schMain, Uklady needs stxTytul and
    // sbUklad, and podepnij connects controls that must all exist by then. Created is not yet set,
    // so handlers fired from here load no data.
    setObjectName(QStringLiteral("xfmKalendarzBazowy"));
    resize(1000, 640);
    QVBoxLayout *uklad = vyn::views::tree::panelRamki(this, paMain, QStringLiteral("paMain"));
    laMain = new QLabel(paMain);
    laMain->setObjectName(QStringLiteral("laMain"));
    laMain->setAlignment(Qt::AlignCenter);
    laMain->hide();

    paTitle = new QWidget(paMain);
    paTitle->setObjectName(QStringLiteral("paTitle"));
    paTitle->setFixedHeight(20);
    paTitle->hide();
    stxTytul = new QLabel(paTitle);
    stxTytul->setObjectName(QStringLiteral("stxTytul"));
    stxTytul->hide();
    uklad->addWidget(paTitle);
    zbudujPrzyciski(paMain);
    uklad->addWidget(paButtons);

    schMain = new Scheduler(paMain);
    schMain->setObjectName(QStringLiteral("schMain"));
    schMain->setResourcesPerPage(10);
    schMain->setNavigationButtonsVisible(false);
    schMain->setMoveBetweenResources(false);
    agStorage = new SchedulerAggregateStorage(this);
    agStorage->setObjectName(QStringLiteral("agStorage"));
    schMain->setStorage(agStorage);
    paInfo = new QWidget(schMain);
    paInfo->setObjectName(QStringLiteral("paInfo"));
    laInfo = new QLabel(paInfo);
    laInfo->setObjectName(QStringLiteral("laInfo"));
    laInfo->setWordWrap(true);
    (new QVBoxLayout(paInfo))->addWidget(laInfo, 0, Qt::AlignTop);
    schMain->setControlBox(paInfo);
    uklad->addWidget(laMain, 1);
    uklad->addWidget(schMain, 1);

    // The chain is built from the query outwards: the data source and the refresher take the raw
    // pointer of iqKln, and schdbMain then reads through dsKln. The query therefore has to be
    // created first.
    vyn::views::tree::zapytanieListy(iqKlnTransaction, iqKln);
    iqKln->setObjectName(QStringLiteral("iqKln"));
    dsKln = std::make_unique<vyn::rtl::DataSource>(iqKln.get());
    dsKln->setObjectName(QStringLiteral("dsKln"));
    rdMain = vyn::views::tree::odswiezanieListy(iqKln.get());
    schdbMain = new SchedulerDbStorage(this);
    schdbMain->setObjectName(QStringLiteral("schdbMain"));
    schdbMain->setFields(polaZdarzen());
    schdbMain->setDataSource(dsKln.get());

    zbudujMenu();
    // The key comes from a callback instead of a value because KluczUkladow may depend on state
    // that is filled in only after construction.
    Uklady = new TxUkladyAnaliz(this, stxTytul, [this] { return KluczUkladow(); });
    Uklady->ZapiszWidok = [this](const QString &plik) { return ZapiszUstawienia(plik); };
    Uklady->PrzywrocWidok = [this](const QString &plik) { return PrzywrocUstawienia(plik); };
    Uklady->podepnij(sbUklad);
    podepnij();
    cbRes->clear();
    // This entry carries no data, so wybranaLista returns null for it and the calendar shows no
    // resources. The box is already connected here, but cbResPropertiesChange skips its reload
    // while Created is unset.
    cbRes->addItem(QStringLiteral("WSZYSTKO"));
    cbRes->setCurrentIndex(0);
}

void TxfmKalendarzBazowy::zbudujPrzyciski(QWidget *rodzic)
{
    const vyn::views::tree::PanelPrzyciskow p = vyn::views::tree::panelPrzyciskow(rodzic);
    paButtons = p.panel;
    sbDodaj = p.dodaj;
    sbEdytuj = p.edytuj;
    sbKlonuj = p.klonuj;
    sbUsun = p.usun;
    // Nothing is selected yet. schMainEventSelectionChanged switches these two buttons on once an
    // event with a valid key and register is picked.
    sbEdytuj->setEnabled(false);
    sbUsun->setEnabled(false);
    using vyn::views::tree::przycisk;
    sbPoprzedni = przycisk(paButtons, p.uklad, {"sbPoprzedni", "Poprzedni", "Pokaż poprzedni okres", true});
    sbNastepny = przycisk(paButtons, p.uklad, {"sbNastepny", "Następny", "Pokaż następny okres", true});
    cbWidok = new QComboBox(paButtons);
    cbWidok->setObjectName(QStringLiteral("cbWidok"));
    for (const char *item : {"Dzienny", "Tygodniowy", "Wielotygodniowy", "Roczny", "Oś czasu", "Miesięczny"})
        cbWidok->addItem(QString::fromUtf8(item));
    // Index 4 is the fifth entry, "Oś czasu" (the timeline). The signal is connected later, in
    // podepnij, so this choice does not run cbWidokSelect. Changing the order of the entries
    // changes what each index means.
    cbWidok->setCurrentIndex(4);
    p.uklad->addWidget(cbWidok);
    laSkala = new QLabel(QStringLiteral("Skala"), paButtons);
    laSkala->setObjectName(QStringLiteral("laSkala"));
    p.uklad->addWidget(laSkala);
    tbSkala = new QSlider(Qt::Horizontal, paButtons);
    tbSkala->setObjectName(QStringLiteral("tbSkala"));
    // With steps of 60 the slider has six marked positions: 60, 120, 180, 240, 300 and 360.
    tbSkala->setRange(60, 360);
    tbSkala->setSingleStep(60);
    tbSkala->setPageStep(60);
    tbSkala->setTickInterval(60);
    tbSkala->setTickPosition(QSlider::TicksBelow);
    tbSkala->setValue(60);
    tbSkala->setFixedWidth(120);
    p.uklad->addWidget(tbSkala);
    cbRes = new QComboBox(paButtons);
    cbRes->setObjectName(QStringLiteral("cbRes"));
    cbRes->hide();
    p.uklad->addWidget(cbRes);
    cbEwidencje = new QListWidget(paButtons);
    cbEwidencje->setObjectName(QStringLiteral("cbEwidencje"));
    cbEwidencje->setFlow(QListView::LeftToRight);
    cbEwidencje->setMaximumHeight(40);
    p.uklad->addWidget(cbEwidencje, 1);
    p.uklad->addStretch(0);
    sbOdswiez = przycisk(paButtons, p.uklad, {"sbOdswiez", "Odśwież", "", false});
    sbUklad = przycisk(paButtons, p.uklad, {"sbUklad", "Układ", "", false});
    sbPomoc = przycisk(paButtons, p.uklad, {"sbPomoc", "Pomoc", "", false});
}

void TxfmKalendarzBazowy::zbudujMenu()
{
    const auto pozycja = [](QMenu *menu, const char *nazwa, const char *tytul) {
        QAction *a = menu->addAction(QString::fromUtf8(tytul));
        a->setObjectName(QString::fromLatin1(nazwa));
        return a;
    };
    pmKln = new QMenu(this);
    pmKln->setObjectName(QStringLiteral("pmKln"));
    miDodajZdarzenie = pozycja(pmKln, "miDodajZdarzenie", "Dodaj zdarzenie");
    miDzienDzisiejszy = pozycja(pmKln, "miDzienDzisiejszy", "Dzień dzisiejszy ");
    miIdzDoDnia = pozycja(pmKln, "miIdzDoDnia", "Idź do dnia");
    miIdzDoDnia->setVisible(false);
    mniIdzDoTegoDnia = pozycja(pmKln, "mniIdzDoTegoDnia", "Pokaż widok dzienny dla tego dnia");
    miInfo = pozycja(pmKln, "miInfo", "fmInfo");
    pmEventMenu = new QMenu(this);
    pmEventMenu->setObjectName(QStringLiteral("pmEventMenu"));
    miEdytujZdarzenie = pozycja(pmEventMenu, "miEdytujZdarzenie", "Edytuj zdarzenie ");
    miUsunZdarzenie = pozycja(pmEventMenu, "miUsunZdarzenie", "Usuń zdarzenie");
    // These two entries follow the same state as the edit and delete buttons;
    // ustawPrzyciskiZdarzenia switches all four together.
    miEdytujZdarzenie->setEnabled(false);
    miUsunZdarzenie->setEnabled(false);
    pmDayView = new QMenu(this);
    pmDayView->setObjectName(QStringLiteral("pmDayView"));
    pozycja(pmDayView, "miNoweZdarzenie", "Nowe zdarzenie");
    pozycja(pmDayView, "miNoweZdarzenieCalodniowe", "Nowe zdarzenie całodniowe");
    pmDayView->addSeparator();
    for (const int minuty : {60, 30, 15, 10, 6, 5}) {
        // The value 30 gives the caption "30 minut ", the object name "mi30Minut" and a call of
        // ChangeDayViewTimeScale(30). The lambda copies the number, since the loop variable is
        // gone by the time the entry is clicked.
        QAction *a = pmDayView->addAction(QString::number(minuty) + QStringLiteral(" minut "));
        a->setObjectName(QStringLiteral("mi%1Minut").arg(minuty));
        connect(a, &QAction::triggered, this, [this, minuty] { ChangeDayViewTimeScale(minuty); });
    }
    for (QMenu *menu : {pmKln, pmEventMenu, pmDayView})
        menu->setStyle(TAppPainter::StylMenu());
    schMain->setContentMenu(pmKln);
    schMain->setEventMenu(pmEventMenu);
    schMain->setTimeRulerMenu(pmDayView);
}

void TxfmKalendarzBazowy::podepnij()
{
    connect(sbDodaj, &QToolButton::clicked, this, [this] { AddRecord(); });
    connect(sbEdytuj, &QToolButton::clicked, this, [this] { EditRecord(); });
    connect(sbKlonuj, &QToolButton::clicked, this, [this] { CloneRecord(); });
    connect(sbUsun, &QToolButton::clicked, this, [this] { DeleteRecord(); });
    connect(sbOdswiez, &QToolButton::clicked, this, &TxfmKalendarzBazowy::sbOdswiezClick);
    connect(miEdytujZdarzenie, &QAction::triggered, this, [this] { EditRecord(); });
    connect(miUsunZdarzenie, &QAction::triggered, this, [this] { DeleteRecord(); });
    connect(pmKln, &QMenu::aboutToShow, this, &TxfmKalendarzBazowy::pmKlnPopup);
    connect(schMain, &Scheduler::doubleClicked, this, &TxfmKalendarzBazowy::schMainDblClick);
    connect(schMain, &Scheduler::eventSelectionChanged, this, &TxfmKalendarzBazowy::schMainEventSelectionChanged);
    // Paging and scrolling the scale share one handler. It may fire often, because it queries the
    // database only when SetDates reports dates outside the loaded period.
    connect(schMain, &Scheduler::periodChanged, this, &TxfmKalendarzBazowy::schMainDateNavigatorPeriodChanged);
    connect(schMain, &Scheduler::scaleScrolled, this, &TxfmKalendarzBazowy::schMainDateNavigatorPeriodChanged);
    connect(schMain, &Scheduler::dragEnded, schMain, &Scheduler::clearEventSelection);
    // The base calendar allows no in-place editing, moving or resizing of events.
    schMain->beforeEditing = [](const SchedulerEventRef &) { return false; };
    schMain->beforeDrag = [](const SchedulerEventRef &) { return false; };
    schMain->beforeSizing = [](const SchedulerEventRef &) { return false; };
    // QListWidget emits itemChanged for any change to an item's data, not just for a click on its
    // check box. Code that sets items up has to block the signal to avoid a reload.
    connect(cbEwidencje, &QListWidget::itemChanged, this, &TxfmKalendarzBazowy::cbEwidencjeEditValueChanged);
    connect(cbRes, &QComboBox::currentIndexChanged, this, &TxfmKalendarzBazowy::cbResPropertiesChange);
    connect(cbWidok, &QComboBox::currentIndexChanged, this, &TxfmKalendarzBazowy::cbWidokSelect);
    connect(tbSkala, &QSlider::valueChanged, this, &TxfmKalendarzBazowy::tbSkalaPropertiesChange);
    connect(schMain, &Scheduler::viewTypeChanged, this, &TxfmKalendarzBazowy::schMainViewTypeChanged);
    connect(sbNastepny, &QToolButton::clicked, this, &TxfmKalendarzBazowy::NastepnyOkres);
    connect(sbPoprzedni, &QToolButton::clicked, this, &TxfmKalendarzBazowy::PoprzedniOkres);
    connect(miDzienDzisiejszy, &QAction::triggered, this, [this] { ZmienWidok(0); });
    connect(miIdzDoDnia, &QAction::triggered, this, &TxfmKalendarzBazowy::IdzDoDaty);
    connect(mniIdzDoTegoDnia, &QAction::triggered, this, &TxfmKalendarzBazowy::mniIdzDoTegoDniaClick);
    connect(miInfo, &QAction::triggered, this, &TxfmKalendarzBazowy::miInfoClick);
    connect(sbPomoc, &QToolButton::clicked, this, &TxfmKalendarzBazowy::sbPomocClick);
}

// ---- lifecycle ----

void TxfmKalendarzBazowy::AfterCreate()
{
    miInfo->setVisible(vyn::views::tree::uzytkownikSerwisowy());
    // The default layout is restored while Created is still unset, so view or scale changes it
    // causes cannot start a reload. The first load is left to BeforeShow.
    Uklady->WczytajUkladDomyslny();
    Created = true;
}

void TxfmKalendarzBazowy::BeforeShow()
{
    // Resources come before events: RefreshResources closes the registers' queries and Refresh
    // opens them again. In the reverse order the calendar would end up with closed queries and no
    // events.
    RefreshRes();
    Refresh();
    RefreshLegend();
    sbOdswiez->show();
    sbUklad->show();
    const QString link = LinkPomocy();
    // Both an empty link and the text "0" mean that there is no help page, and the button is then
    // hidden.
    sbPomoc->setVisible(!link.isEmpty() && link != u"0");
}

QString TxfmKalendarzBazowy::getTitle()
{
    return GetParam(QStringLiteral("TITLE"));
}

QString TxfmKalendarzBazowy::parametr(const QString &key) const
{
    // An unknown key gives an empty string and is not added to Params. odmowa relies on this: an
    // empty permission code means no restriction.
    const auto it = Params.find(key);
    return it == Params.end() ? QString() : it->second;
}

// ---- hooks with empty bodies ----

void TxfmKalendarzBazowy::SetFrameSettings()
{}
void TxfmKalendarzBazowy::OnLoadViewSettings(vyn::rtl::IniFile *)
{}
void TxfmKalendarzBazowy::OnSaveViewSettings(vyn::rtl::IniFile *)
{}
void TxfmKalendarzBazowy::CloneRecord()
{}

int TxfmKalendarzBazowy::KlonujRekord(int, TAppMapa *, TAppMapa *)
{
    // Zero follows the convention of the other record operations, where only a positive result
    // makes the caller reload.
    return 0;
}

// ---- registers and resources ----

TEwidencja *TxfmKalendarzBazowy::SetEwidencja(int id, const QString &nazwa, int sqlIndex, int mainIndex,
                                              SchedulerDbStorage *storage, TvynRefreshData *refreshData)
{
    // The frame owns the new TEwidencja, but storage and refreshData are kept as plain pointers
    // and must outlive it. Either may be null: the register is then listed without events, or is
    // skipped by reloads.
    auto ewidencja = std::make_unique<TEwidencja>(id, nazwa, sqlIndex, mainIndex, storage, refreshData);
    TvynView *widok = AppIF ? AppIF->Views.Val(sqlIndex) : nullptr;
    // An unknown view index is reported to the user, but the register is still added to the list
    // and returned.
    if (!widok)
        vyn::rtl::showMessage(QStringLiteral("Nie znaloziono wiodku o indexie: ") + QString::number(sqlIndex));
    if (refreshData) {
        refreshData->SetView(widok);
        refreshData->Active = true;
    }
    if (storage)
        agStorage->addLink(storage);
    // The address is taken before the move and stays valid afterwards: Ewidencje holds owning
    // pointers, so when the vector grows it moves those pointers and not the objects. The list
    // item below depends on that.
    TEwidencja *wynik = ewidencja.get();
    Ewidencje.push_back(std::move(ewidencja));
    auto *element = new QListWidgetItem(nazwa, cbEwidencje);
    element->setFlags(element->flags() | Qt::ItemIsUserCheckable);
    {
        // Setting the check state and the data would each emit itemChanged, and so run Refresh and
        // RefreshLegend for a register that is only half set up.
        const QSignalBlocker cisza(cbEwidencje);
        element->setCheckState(Qt::Checked);
        element->setData(kRola, QVariant::fromValue(reinterpret_cast<quintptr>(wynik)));
    }
    return wynik;
}

TZrodloEwidencji &TxfmKalendarzBazowy::NoweZrodlo(const QString &nazwa)
{
    // Builds a complete private chain for one more register: transaction, query, data source,
    // refresher and storage. For the name "X" the objects are called iqX, dsX, rdX and schdbX. The
    // storage is not linked to agStorage here; SetEwidencja does that when it receives it.
    auto z = std::make_unique<TZrodloEwidencji>();
    vyn::views::tree::zapytanieListy(z->Transakcja, z->Zapytanie);
    z->Zapytanie->setObjectName(QStringLiteral("iq") + nazwa);
    z->Zrodlo = std::make_unique<vyn::rtl::DataSource>(z->Zapytanie.get());
    z->Zrodlo->setObjectName(QStringLiteral("ds") + nazwa);
    z->Odswiezanie = vyn::views::tree::odswiezanieListy(z->Zapytanie.get());
    z->Odswiezanie->setObjectName(QStringLiteral("rd") + nazwa);
    z->Storage = new SchedulerDbStorage(this);
    z->Storage->setObjectName(QStringLiteral("schdb") + nazwa);
    z->Storage->setFields(polaZdarzen());
    z->Storage->setDataSource(z->Zrodlo.get());
    m_zrodla.push_back(std::move(z));
    // The reference stays valid when further sources are added, because m_zrodla holds pointers to
    // separately allocated objects.
    return *m_zrodla.back();
}

void TxfmKalendarzBazowy::SetResource(int id, const QString &nazwa, int tableIndex, const QString &listField,
                                      const QString &resourceField, const TvynConditions &warunki)
{
    auto lista = std::make_unique<TResourceParams>();
    lista->ID = id;
    lista->Nazwa = nazwa;
    lista->TableIndex = tableIndex;
    lista->ListField = listField;
    lista->ResourceField = resourceField;
    lista->Warunki = warunki;
    const QSignalBlocker cisza(cbRes);
    // The entry carries the address of the list description, which wybranaLista casts back. Moving
    // the owning pointer into Resources below does not change that address, but removing the
    // element from Resources would leave the entry dangling.
    cbRes->addItem(nazwa, QVariant::fromValue(reinterpret_cast<quintptr>(lista.get())));
    Resources.push_back(std::move(lista));
}

TEwidencja *TxfmKalendarzBazowy::ewidencjaElementu(const QListWidgetItem *item) const
{
    // An item without data under kRola yields zero and so a null register, which callers have to
    // check for.
    return item ? reinterpret_cast<TEwidencja *>(item->data(kRola).value<quintptr>()) : nullptr;
}

TResourceParams *TxfmKalendarzBazowy::wybranaLista() const
{
    // No selection and an entry without data, such as "WSZYSTKO", both give null, meaning that
    // events are not split by resource.
    return cbRes->currentIndex() < 0 ? nullptr
                                     : reinterpret_cast<TResourceParams *>(cbRes->currentData().value<quintptr>());
}

// ---- the period ----

void TxfmKalendarzBazowy::DodajWarunki(TEwidencja *ewidencja)
{
    // Both field names are needed, because the filter tests one end of the event against each edge
    // of the period. Without them neither the conditions nor the loaded period change.
    if (StartDateField.isEmpty() || FinishDateField.isEmpty()) {
        vyn::rtl::showMessage(QStringLiteral("Nie określono pola filta daty!"));
        return;
    }
    QDateTime od, do_;
    // The result is deliberately not used: it tells whether a reload is needed, while here the
    // reload is already under way and only the dates matter.
    SetDates(od, do_);
    if (ewidencja && ewidencja->RefreshData) {
        using namespace vynSqlGlobal;
        // The pair of conditions selects events that overlap the period, not just those inside it.
        // For 1 to 31 May they are finish >= 1 May and start < 1 June: an event from 28 April to 3
        // May is read, and so is one starting on 31 May at 14:00.
        ewidencja->RefreshData->Conditions.insert(
            {FinishDateField,
             TvynDbWhereConditions(woGreaterOrEqual, vyn::rtl::DateToStr(od.date()), QString(), false, false)});
        // Starts before the day after the last one: "<=" the last date would drop the events that
        // start on that day after midnight.
        ewidencja->RefreshData->Conditions.insert(
            {StartDateField,
             TvynDbWhereConditions(woLess, vyn::rtl::DateToStr(do_.date().addDays(1)), QString(), false, false)});
    }
    // SetDates compares later moves with this period. It is recorded before the query runs, so
    // Refresh has to clear it again when loading fails.
    LoadedFrom = od;
    LoadedTo = do_;
}

bool TxfmKalendarzBazowy::SetDates(QDateTime &from, QDateTime &to) const
{
    // Works out the period the active view needs and returns true when it reaches beyond the
    // loaded one. The navigator's dates are the starting point; the timeline may widen them and
    // the year view replaces them.
    const SchedulerDateNavigator *nawigator = schMain->dateNavigator();
    from = QDateTime(nawigator->firstDate(), QTime(0, 0));
    to = QDateTime(nawigator->lastDate(), QTime(0, 0));
    if (schMain->activeView() == SchedulerView::TimeLine) {
        const QDateTime s = schMain->timeLineVisibleStart(), f = schMain->timeLineVisibleFinish();
        // The timeline is widened to whole months, so that small scrolls stay within the loaded
        // data. With navigator dates of 10 to 16 May and a visible range of 28 April to 3 June,
        // the period becomes 1 April to the last millisecond of 30 June.
        if (from > s)
            from = QDateTime(QDate(s.date().year(), s.date().month(), 1), QTime(0, 0));
        if (to < f) {
            const QDate d = f.date();
            to = QDateTime(QDate(d.year(), d.month(), d.daysInMonth()), QTime(23, 59, 59, 999));
        }
    } else if (schMain->activeView() == SchedulerView::Year) {
        // The year view shows its own year whatever the navigator has selected, so both ends are
        // replaced.
        from = QDateTime(QDate(schMain->yearViewYear(), 1, 1), QTime(0, 0));
        to = QDateTime(QDate(schMain->yearViewYear(), 12, 31), QTime(0, 0));
    }
    // Stands in for both ends while nothing is loaded. Any present-day period ends after 1899, so
    // the comparison below then asks for a reload.
    const QDateTime zero(QDate(1899, 12, 30), QTime(0, 0));
    const QDateTime od = LoadedFrom.isValid() ? LoadedFrom : zero, do_ = LoadedTo.isValid() ? LoadedTo : zero;
    // Only reaching outside the loaded period counts. After loading 1 to 31 May, a switch to 10
    // May returns false and uses the events already read.
    return from < od || to > do_;
}

// ---- reloads ----

void TxfmKalendarzBazowy::schMainDateNavigatorPeriodChanged()
{
    QDateTime od, do_;
    if (SetDates(od, do_))
        Refresh();
}

void TxfmKalendarzBazowy::sbOdswiezClick()
{
    Refresh();
}

void TxfmKalendarzBazowy::cbEwidencjeEditValueChanged()
{
    Refresh();
    // The legend lists only checked registers, so it has to follow each change of the check boxes
    // as well.
    RefreshLegend();
}

void TxfmKalendarzBazowy::Refresh()
{
    // Visibility is tested relative to this frame, not to the screen. That lets BeforeShow load
    // data while the frame itself is not yet shown, and skips loading when the scheduler is hidden
    // within it.
    if (!Created || !RefreshEnabled || !schMain->isVisibleTo(this))
        return;
    sbPoprzedni->setEnabled(false);
    sbNastepny->setEnabled(false);
    schMain->beginUpdate();
    // The guard undoes the preparation on every way out, so the buttons and the update lock cannot
    // stay stuck. It runs after the loop and the catch block, and therefore sees the final value
    // of m_reloadFailed.
    const auto koniec = qScopeGuard([this] {
        schMain->fullRefresh();
        schMain->endUpdate();
        sbPoprzedni->setEnabled(true);
        sbNastepny->setEnabled(true);
        // A failed reload loads nothing: the next move inside the same period reloads.
        if (m_reloadFailed) {
            LoadedFrom = QDateTime();
            LoadedTo = QDateTime();
        }
    });
    m_reloadFailed = false;
    try {
        // An exception ends the loop, so the registers after the failing one are not reloaded. A
        // query that merely stays closed sets the flag and the loop goes on.
        for (const auto &ewidencja : Ewidencje)
            RefreshEwidencja(ewidencja.get());
    } catch (...) {
        // The exception stops here because Refresh is mostly reached from Qt signal handlers,
        // which exceptions must not leave.
        m_reloadFailed = true;
        if (IF && IF->Log)
            IF->Log->Error(QStringLiteral("TxfmKalendarzBazowy: wczytanie ewidencji nie powiodło się"));
    }
}

void TxfmKalendarzBazowy::RefreshEwidencja(TEwidencja *ewidencja)
{
    // Reloads one register, or closes its query when it is unchecked. It only ever raises
    // m_reloadFailed; Refresh resets the flag before the loop and acts on it afterwards.
    if (!Created || !RefreshEnabled || !ewidencja)
        return;
    for (int i = 0; i < cbEwidencje->count(); ++i) {
        const QListWidgetItem *element = cbEwidencje->item(i);
        // The row is found by the stored address, not by its position or name, so two registers
        // with the same name are kept apart.
        if (ewidencjaElementu(element) != ewidencja || !ewidencja->RefreshData)
            continue;
        vyn::rtl::DataSet *zapytanie = ewidencja->RefreshData->MainQuery;
        if (element->checkState() != Qt::Checked) {
            if (zapytanie)
                zapytanie->close();
            continue;
        }
        // DodajWarunki only inserts. Without clearing first, the conditions of the previous period
        // would still be there and go on limiting the result.
        ewidencja->RefreshData->Conditions.clear();
        DodajWarunki(ewidencja);
        ++iRefreshCount;
        laInfo->setText(QLatin1Char(' ') + ewidencja->Nazwa + QStringLiteral("- pobieranie danych."));
        // Paints at once. The load below blocks the event loop, so an ordinary scheduled repaint
        // would show the message only after the work was done.
        laInfo->repaint();
        ewidencja->RefreshData->DoRefresh(false);
        // Catches a load that failed without throwing: a successful refresh leaves the query open.
        if (!zapytanie || !zapytanie->isActive())
            m_reloadFailed = true;
        laInfo->clear();
        laInfo->repaint();
    }
}

void TxfmKalendarzBazowy::cbResPropertiesChange()
{
    const TResourceParams *lista = wybranaLista();
    const QString pole = lista ? lista->ResourceField : QString();
    // The resource field is set even before Created, so a choice made during setup already applies
    // to the first load. With "WSZYSTKO" the field name is empty.
    for (const auto &ewidencja : Ewidencje)
        if (ewidencja->Storage)
            ewidencja->Storage->setResourceIdField(pole);
    if (Created) {
        // RefreshRes closes the queries, so Refresh must follow it to bring the events back.
        RefreshRes();
        Refresh();
    }
}

void TxfmKalendarzBazowy::RefreshRes()
{
    // The same conditions as in Refresh, so the two run or are skipped together. If only this one
    // ran, the queries would be closed and not reopened.
    if (!Created || !RefreshEnabled || !schMain->isVisibleTo(this))
        return;
    RefreshResources(wybranaLista());
}

void TxfmKalendarzBazowy::RefreshResources(TResourceParams *list)
{
    schMain->beginUpdate();
    const auto koniec = qScopeGuard([this] { schMain->endUpdate(); });
    // The loaded events carry the keys of the previous resource field, so they are dropped before
    // the resources are replaced.
    for (const auto &ewidencja : Ewidencje)
        if (ewidencja->RefreshData && ewidencja->RefreshData->MainQuery)
            ewidencja->RefreshData->MainQuery->close();
    agStorage->clearResources();
    // Without a list the calendar is left with no resources. The guard above still ends the
    // update.
    if (!list)
        return;
    // Works on a copy, because adding the extra conditions to list->Warunki itself would make them
    // pile up with each refresh.
    TvynConditions warunki = list->Warunki;
    for (const auto &w : list->WarunkiDodatkowe)
        warunki.insert(w);
    TvynTable *tabela = AppIF ? AppIF->Tables.Val(list->TableIndex) : nullptr;
    if (!tabela)
        return;
    vyn::data::StringList wiersze;
    tabela->SelectListWhereOrder(&wiersze, list->ListField, tabela->MakeWhere(&warunki, QString()), QString(), true,
                                 false, false);
    for (int i = 0; i < wiersze.count(); ++i)
        agStorage->addResource(wiersze.object(i), wiersze.text(i));
}

// ---- events to records ----

TEwidencja *TxfmKalendarzBazowy::GetEwidencjaByStorage(const SchedulerDbStorage *storage) const
{
    if (!storage || !storage->dataSource())
        return nullptr;
    // Registers are matched by the data set behind the storage, not by the Storage pointer. If two
    // registers share one query, the one registered first wins. The check on dane keeps a null
    // data set from matching a register whose MainQuery is null.
    const vyn::rtl::DataSet *dane = storage->dataSource()->dataSet();
    for (const auto &ewidencja : Ewidencje)
        if (ewidencja->RefreshData && dane && ewidencja->RefreshData->MainQuery == dane)
            return ewidencja.get();
    return nullptr;
}

TEwidencja *TxfmKalendarzBazowy::GetEwidencjaByEvent(const SchedulerEventRef &event) const
{
    // A storage of another type casts to null, which the lookup answers with null in turn.
    return GetEwidencjaByStorage(qobject_cast<const SchedulerDbStorage *>(event.storage));
}

int TxfmKalendarzBazowy::GetEventMI(const SchedulerEventRef &event) const
{
    const TEwidencja *ewidencja = event.isValid() ? GetEwidencjaByEvent(event) : nullptr;
    // Zero means that no register was found; callers accept only positive indexes.
    return ewidencja ? ewidencja->MainIndex : 0;
}

int TxfmKalendarzBazowy::GetEventID(const SchedulerEventRef &event) const
{
    // A key that is empty or not a number converts to 0, the same value as for no event.
    return event.isValid() ? event.event()->id.toInt() : 0;
}

int TxfmKalendarzBazowy::GetId() const
{
    const std::vector<SchedulerEventRef> wybrane = schMain->selectedEvents();
    // With several events selected, the first one decides. GetMI picks the same one, so the key
    // and the main index belong together.
    return wybrane.empty() ? 0 : GetEventID(wybrane.front());
}

int TxfmKalendarzBazowy::GetMI() const
{
    const std::vector<SchedulerEventRef> wybrane = schMain->selectedEvents();
    return wybrane.empty() ? 0 : GetEventMI(wybrane.front());
}

void TxfmKalendarzBazowy::ustawPrzyciskiZdarzenia(bool wlaczone)
{
    sbEdytuj->setEnabled(wlaczone);
    sbUsun->setEnabled(wlaczone);
    miEdytujZdarzenie->setEnabled(wlaczone);
    miUsunZdarzenie->setEnabled(wlaczone);
}

void TxfmKalendarzBazowy::schMainEventSelectionChanged(const SchedulerEventRef &event)
{
    // Both numbers are needed, because the main index selects the logic object and the key selects
    // the record in it.
    ustawPrzyciskiZdarzenia(GetEventMI(event) > 0 && GetEventID(event) > 0);
}

// ---- record operations ----

bool TxfmKalendarzBazowy::odmowa(const QString &prawo) const
{
    // Returns true when the operation is refused. The parameter names the permission to check; if
    // it is empty, the operation is allowed without a check.
    const QString kod = parametr(prawo);
    if (kod.isEmpty() || LogCommon::Uprawnienie(kod, kGrupaUprawnien))
        return false;
    // Without AppIF there is nobody to show the message, but the refusal stands.
    if (AppIF)
        AppIF->Kom(kBrakUprawnien, vynKmn::kmnInformacja);
    return true;
}

void TxfmKalendarzBazowy::AddRecord()
{
    // A double click reaches this method too, so the state of the button is checked here and
    // governs both ways in. The permission comes last because a refusal shows a message, which
    // would be out of place for a disabled button.
    if (sbDodaj->isHidden() || !sbDodaj->isEnabled() || odmowa(QStringLiteral("_@UR_INSERT")))
        return;
    TAppMapa wartosci, parametry;
    // Main index 0 makes DodajRekord in this class return 0 without doing anything, so adding
    // needs an override that supplies a real index.
    if (DodajRekord(0, &wartosci, &parametry) > 0)
        Refresh();
}

void TxfmKalendarzBazowy::EditRecord()
{
    // isHidden reports only a button hidden explicitly, so a parent that is not shown yet does not
    // block the operation.
    if (sbEdytuj->isHidden() || !sbEdytuj->isEnabled() || GetId() < 1 || GetMI() < 1)
        return;
    TAppMapa wartosci, parametry;
    // Only a positive result counts as a change; a cancelled or failed edit keeps the loaded
    // events as they are.
    if (EdytujRekord(GetId(), GetMI(), &wartosci, &parametry) > 0)
        Refresh();
}

void TxfmKalendarzBazowy::DeleteRecord()
{
    if (sbUsun->isHidden() || !sbUsun->isEnabled() || GetId() < 1 || GetMI() < 1
        || odmowa(QStringLiteral("_@UR_DELETE")))
        return;
    TAppMapa parametry;
    if (UsunRekord(GetId(), GetMI(), &parametry) > 0)
        Refresh();
}

int TxfmKalendarzBazowy::DodajRekord(int mainIndex, TAppMapa *values, TAppMapa *params)
{
    // A non-positive index, a missing AppIF or an unknown logic object all end in 0, which callers
    // treat as nothing changed.
    TLog *logika = mainIndex > 0 && AppIF ? AppIF->Logs.Val(mainIndex) : nullptr;
    return logika ? logika->Dodaj(params, values, this) : 0;
}

int TxfmKalendarzBazowy::EdytujRekord(int id, int mainIndex, TAppMapa *values, TAppMapa *params)
{
    TLog *logika = mainIndex > 0 && AppIF ? AppIF->Logs.Val(mainIndex) : nullptr;
    // The logic object takes the parameters before the values, the reverse of this method's own
    // order. Swapping them would compile unnoticed, since both are TAppMapa pointers.
    return logika ? logika->Edytuj(id, params, values, this) : 0;
}

int TxfmKalendarzBazowy::UsunRekord(int id, int mainIndex, TAppMapa *params)
{
    TLog *logika = mainIndex > 0 && AppIF ? AppIF->Logs.Val(mainIndex) : nullptr;
    return logika ? logika->UsunRekord(QString::number(id), params) : 0;
}

void TxfmKalendarzBazowy::schMainDblClick(const SchedulerHit &hit)
{
    // Hits outside events and time cells are ignored. The called methods repeat the checks on the
    // buttons, so a double click cannot do more than the buttons allow.
    if (hit.atEvent())
        EditRecord();
    else if (hit.atTimeCell())
        AddRecord();
}

void TxfmKalendarzBazowy::pmKlnPopup()
{
    if (sbDodaj->isHidden() || !sbDodaj->isEnabled())
        miDodajZdarzenie->setVisible(false);
}

// ---- legend ----

void TxfmKalendarzBazowy::RefreshLegend()
{
    // The panel is created on first use and placed at the end of the main layout, below the
    // scheduler. Later calls only replace its contents.
    if (!LegendPanel) {
        LegendPanel = new QWidget(this);
        LegendPanel->setObjectName(QStringLiteral("LegendPanel"));
        LegendPanel->setFixedHeight(48);
        new QGridLayout(LegendPanel);
        if (auto *uklad = qobject_cast<QVBoxLayout *>(paMain->layout()))
            uklad->addWidget(LegendPanel);
    }
    // takeAt hands over the layout item but does not delete the widget in it, so both have to be
    // deleted. Taking index 0 until null empties the grid without skipping entries.
    while (QLayoutItem *element = LegendPanel->layout()->takeAt(0)) {
        delete element->widget();
        delete element;
    }
    // When the register list itself is hidden, no entries are added and the panel disappears as
    // well.
    if (!cbEwidencje->isHidden())
        for (int i = 0; i < cbEwidencje->count(); ++i) {
            const TEwidencja *ewidencja = ewidencjaElementu(cbEwidencje->item(i));
            if (ewidencja && cbEwidencje->item(i)->checkState() == Qt::Checked)
                for (const auto &[podpis, kolor] : ewidencja->Legend)
                    AddLegendItem(podpis, kolor);
        }
    // The panel has a fixed height, so an empty one would leave a blank strip below the calendar.
    LegendPanel->setVisible(LegendPanel->layout()->count() > 0);
}

void TxfmKalendarzBazowy::AddLegendItem(const QString &caption, int colour)
{
    // The cast relies on RefreshLegend having created the panel with a QGridLayout; this method
    // must not be called before that.
    auto *siatka = static_cast<QGridLayout *>(LegendPanel->layout());
    const int n = siatka->count();
    auto *panel = new QWidget(LegendPanel);
    auto *kolor = new QLabel(panel);
    kolor->setObjectName(QStringLiteral("kolor"));
    kolor->setEnabled(false);
    kolor->setGeometry(0, 2, 34, 16);
    // A label does not paint its background by default; without this the Window colour set below
    // would not show.
    kolor->setAutoFillBackground(true);
    QPalette paleta = kolor->palette();
    paleta.setColor(QPalette::Window, schedulerColour(colour));
    kolor->setPalette(paleta);
    kolor->setFrameShape(QFrame::Box);
    kolor->setToolTip(caption);
    auto *podpis = new QLabel(caption, panel);
    podpis->setObjectName(QStringLiteral("podpis"));
    podpis->setGeometry(35, 0, 200, 20);
    // The label is 200 pixels wide and cuts off longer captions, so the full text is also given as
    // a tooltip.
    podpis->setToolTip(caption);
    panel->setMinimumHeight(20);
    // The count before adding is the index of the new entry, laid out four to a row: the sixth
    // entry has n = 5 and goes to row 1, column 1. This holds because RefreshLegend empties the
    // grid first.
    siatka->addWidget(panel, n / 4, n % 4);
}
