// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmKalendarz.h"

#include "Convert.h"
#include "DataSet.h"
#include "EditorTypes.h"
#include "FbQuery.h"
#include "FbTransaction.h"
#include "Identifiers.h"
#include "Scheduler.h"
#include "SchedulerDateNavigator.h"
#include "SchedulerStorage.h"
#include "uAppData.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppPainter.h"
#include "uKalendarzRodzaje.h"
#include "uKlnWidoki.h"
#include "uKlnZegar.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uvynDbControls2.h"
#include "uvynDbTechIBC.h"
#include "uvynFormularz.h"
#include "uvynInterface.h"
#include "uvynTable.h"
#include "uxfrOknoBazowe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace w = vyn::widgets;

namespace {

// Shows one of several kinds of calendar in a scheduler and sends clicks and keys to the actions
// that kind allows. Both constructors run zbuduj, which creates the widgets; AfterCreate adds the
// pickers and does the first load, and BeforeShow sets the view and the visible buttons by kind
// and rights. Odswiez collects the filter and stores the text from kalendarz::Zapytanie in
// m_tekst; czytaj runs that text and feeds the scheduler through m_tabela. m_gotowy decides
// whether ZmienWidok acts on a change of the view box.
const QString kTyp = QStringLiteral("TYP");

// The transaction of the back-end the MI_KND view is on now (the employee form's while it edits);
// none while it is on the program's own back-end, whose statements commit one by one.
vyn::fb::FbTransaction *transakcjaWidoku()
{
    TvynView *widok = AppIF ? AppIF->Views.Val(IDX("MI_KND")) : nullptr;
    if (!widok || !AppDM || widok->getDbT() == AppDM->DbT)
        return nullptr;
    // A back-end of another type fails the cast and counts as having no transaction to share.
    auto *ibc = dynamic_cast<TvynDbTechIBC *>(widok->getDbT());
    return ibc ? &ibc->getTransaction() : nullptr;
}

// The storage finds its fields by these column names, so a view read by the frame has to offer
// them under the same names.
w::SchedulerFields polaWidoku(bool czasowe)
{
    w::SchedulerFields pola;
    pola.id = QStringLiteral("ID");
    pola.start = QStringLiteral("START_DATE");
    pola.finish = QStringLiteral("FINISH_DATE");
    pola.caption = QStringLiteral("CAPTION");
    pola.colour = QStringLiteral("LABEL_COLOR");
    pola.type = QStringLiteral("EVENT_TYPE");
    pola.options = QStringLiteral("OPTIONS");
    pola.state = QStringLiteral("STATE");
    pola.location = QStringLiteral("LOCATION");
    pola.message = QStringLiteral("MESSAGE");
    pola.reminder = QStringLiteral("REMINDERDATE");
    // The day kinds give their last day as the finish.
    pola.wholeDays = !czasowe;
    return pola;
}

bool prawo(const char *kod)
{
    return LogCommon::Uprawnienie(QLatin1String(kod), QStringLiteral("UPRAWNIENIA_MODULY"));
}

}   // namespace

TfmKalendarz::TfmKalendarz(int logIndeks, int sqlIndeks, const std::map<QString, QString> *params, QWidget *owner)
    : TvynFrame(logIndeks, sqlIndeks, params, owner)
{
    zbuduj();
}

TfmKalendarz::TfmKalendarz(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TvynFrame(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

// m_tabela is a child widget object that Qt deletes after this class's members are gone. Without
// the detach it would for a while point at a data source that no longer exists.
TfmKalendarz::~TfmKalendarz()
{
    // The storage reads the query's data source: let it go first.
    if (m_tabela)
        m_tabela->setDataSource(nullptr);
}

void TfmKalendarz::zbuduj()
{
    setObjectName(QStringLiteral("fmKalendarz"));
    // Kind, variant and employee are read once here; later changes to ParametryRamki do not reach
    // these members.
    m_typ = ParametryRamki.Val(kTyp);
    m_wariant = ParametryRamki.Val(QStringLiteral("WARIANT"));
    m_pracownik = ParametryRamki.Val(QStringLiteral("FK_PRC"));
    // Sharing needs both the parameter and a view that is on a foreign back-end now. Otherwise
    // m_obca is not set here and czytaj opens a transaction of its own.
    if (ParametryRamki.Val(QStringLiteral("_@TRANSACTION")) == u"1") {
        // A copy shares the employee form's transaction: what it wrote and has not committed shows.
        if (vyn::fb::FbTransaction *obca = transakcjaWidoku()) {
            m_transakcja = std::make_unique<vyn::fb::FbTransaction>(*obca);
            m_obca = true;
        }
    }
    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    stxTytul = new QLabel(this);
    stxTytul->setObjectName(QStringLiteral("stxTytul"));
    stxTytul->hide();
    uklad->addWidget(stxTytul);
    // Each building step has to come before the addWidget call for the panel it creates, since the
    // panel pointers are set inside it.
    zbudujPrzyciski();
    uklad->addWidget(paButtons);
    // Relies on the QVBoxLayout installed above, which zbudujFiltry fetches again through
    // layout().
    zbudujFiltry();
    zbudujSzablony();
    uklad->addWidget(paPrc);

    schMain = new w::Scheduler(this);
    schMain->setObjectName(QStringLiteral("schMain"));
    schMain->dateNavigator()->setRows(2);
    // The week, multi-week and time-line views show an event's times as clocks.
    schMain->setEventTimesAsClocks(true);
    uklad->addWidget(schMain, 1);
    uklad->addWidget(paLegenda);
    auto *zdarzenia = new w::SchedulerAggregateStorage(this);
    m_tabela = new w::SchedulerDbStorage(this);
    // The scheduler reads through the aggregate, so exchanging the data source of m_tabela is
    // enough to change what it shows.
    zdarzenia->addLink(m_tabela);
    schMain->setStorage(zdarzenia);
    // The scheduler neither edits, drags nor sizes; its Delete key is the frame's delete.
    schMain->beforeEditing = [](const w::SchedulerEventRef &) { return false; };
    // Returning false keeps the scheduler from removing the event itself once Usun has run, for
    // instance when the user declined.
    schMain->beforeDeleting = [this](const w::SchedulerEventRef &) {
        Usun();
        return false;
    };
    schMain->beforeDrag = [](const w::SchedulerEventRef &) { return false; };
    schMain->beforeSizing = [](const w::SchedulerEventRef &) { return false; };
    connect(schMain, &w::Scheduler::viewTypeChanged, this, &TfmKalendarz::widokZmieniony);
    connect(schMain, &w::Scheduler::doubleClicked, this, &TfmKalendarz::dwuklik);
    connect(cbWidok, &QComboBox::currentIndexChanged, this, &TfmKalendarz::ZmienWidok);

    pmKln = TAppPainter::NoweMenu(this, QStringLiteral("pmKln"));
    pmKln->addAction(QStringLiteral("Dzień dzisiejszy "), this, [this] { ZmienWidok(0); });
    pmKln->addAction(QStringLiteral("Pokaż widok dzienny dla tego dnia"), this, &TfmKalendarz::PokazDzien);
    schMain->setContentMenu(pmKln);
    pmDayView = kln::MenuLinijki(this, schMain, [this](bool calodzienne) { DodajZdarzenie(calodzienne); });
    // With the flag set, ZmienWidok applies a choice; with it clear, the call merely sets the
    // flag.
    m_gotowy = true;
}

void TfmKalendarz::zbudujPrzyciski()
{
    paButtons = new QWidget(this);
    paButtons->setObjectName(QStringLiteral("paButtons"));
    auto *przyciski = new QHBoxLayout(paButtons);
    przyciski->setContentsMargins(2, 2, 2, 2);
    sbDodaj = kln::Przycisk(paButtons, przyciski, "sbDodaj", "Dodaj", "Dodaj nowy rekord");
    sbEdytuj = kln::Przycisk(paButtons, przyciski, "sbEdytuj", "Edytuj", "Edytuj bieżący rekord");
    sbUsun = kln::Przycisk(paButtons, przyciski, "sbUsun", "Usuń", "Usuń bieżący rekord");
    sbWyczysc = kln::Przycisk(paButtons, przyciski, "sbWyczysc", "Wyczyść", "Wyczyść szablon");
    przyciski->addStretch(1);
    sbPomoc = kln::Przycisk(paButtons, przyciski, "sbPomoc", "Pomoc", "Pomoc");
    sbRefresh = kln::Przycisk(paButtons, przyciski, "sbRefresh", "Odśwież", "Odwież widok");
    // Hidden until BeforeShow has looked at the kind and the rights. sbRefresh is not in the list
    // because it serves all kinds.
    for (QToolButton *b : {sbDodaj, sbEdytuj, sbUsun, sbWyczysc, sbPomoc})
        b->hide();
    connect(sbDodaj, &QToolButton::clicked, this, &TfmKalendarz::sbDodajClick);
    connect(sbEdytuj, &QToolButton::clicked, this, &TfmKalendarz::EdytujZdarzenie);
    connect(sbUsun, &QToolButton::clicked, this, &TfmKalendarz::Usun);
    connect(sbWyczysc, &QToolButton::clicked, this, &TfmKalendarz::sbWyczyscClick);
    connect(sbPomoc, &QToolButton::clicked, this, &TfmKalendarz::sbPomocClick);
    // The lambda drops the bool that clicked sends, as Odswiez expects a query text.
    connect(sbRefresh, &QToolButton::clicked, this, [this] { Odswiez(); });
}

void TfmKalendarz::zbudujFiltry()
{
    QVBoxLayout *uklad = qobject_cast<QVBoxLayout *>(layout());
    QHBoxLayout *filtr = kln::PasekWidoku(this, uklad, cbWidok);
    // PasekWidoku sets cbWidok and puts it on the filter bar, so the bar is reached as the parent
    // of the box.
    QWidget *paFilters = cbWidok->parentWidget();
    paFilters->setObjectName(QStringLiteral("paFilters"));
    edFk_Msz = vyn::views::Edytor<w::ButtonEdit>(QStringLiteral("edFk_Msz"), w::EditKind::ButtonEdit, 2);
    edFk_Msz->setParent(paFilters);
    filtr->addWidget(edFk_Msz);
    cbUrzadzeniaPowiazane = new QCheckBox(QStringLiteral("Obiekty powiązane"), paFilters);
    cbUrzadzeniaPowiazane->setObjectName(QStringLiteral("cbUrzadzeniaPowiazane"));
    filtr->addWidget(cbUrzadzeniaPowiazane);
    filtr->addStretch(1);
    // Both machine controls start hidden; BeforeShow shows them for service orders outside the
    // SERWIS variant.
    edFk_Msz->hide();
    cbUrzadzeniaPowiazane->hide();
    connect(edFk_Msz, &w::EditorWidget::buttonClicked, this, &TfmKalendarz::edFk_MszPropertiesButtonClick);
    connect(cbUrzadzeniaPowiazane, &QCheckBox::clicked, this, [this] { Odswiez(); });
}

void TfmKalendarz::AfterCreate()
{
    TvynFrame::AfterCreate();
    m_maszyna = std::make_unique<TvynEditId2>(edFk_Msz, QStringLiteral("0"));
    m_maszyna->SetView(AppIF ? AppIF->Tables.Val(IDX("MI_MSZ")) : nullptr, QStringLiteral("KOD"), QString());
    m_szablony = std::make_unique<TvynComboBoxId2>(cbSzablony, QString(), false);
    m_szablony->SetProperty(QStringLiteral("FIRST_POSITION"), QStringLiteral("Wszystkie"));
    m_szablony->SetView(AppIF ? AppIF->Tables.Val(IDX("MI_KPS")) : nullptr, QStringLiteral("KOD"), QString(),
                        QString());
    m_szablony->SetId(1);
    // A title given by the caller is kept; the default also goes into the parameters, so later
    // readers of TITLE see the same text as the label.
    if (ParametryRamki.Val(QStringLiteral("TITLE")).isEmpty())
        ParametryRamki.InsOvr(QStringLiteral("TITLE"), QStringLiteral(" · KALENDARZ · "));
    stxTytul->setText(ParametryRamki.Val(QStringLiteral("TITLE")));
    // The first load comes last because the filter is read from the pickers set up above.
    Odswiez();
}

void TfmKalendarz::BeforeShow()
{
    TvynFrame::BeforeShow();
    schMain->setActiveView(w::SchedulerView::MultiWeek);
    kln::WidokMiesieczny(schMain, cbWidok, kln::Teraz().date());
    const bool pracy = tryb("PRC");
    if (pracy) {
        // An employee's calendar hides the template panel and opens in the month view; the
        // template calendar shows the panel and opens at position 3 of the view box.
        m_ostrzezenie = trybPracownika();
        paPrc->setVisible(!m_ostrzezenie);
        ZmienWidok(m_ostrzezenie ? kln::kWidokMiesieczny : 3);
    }
    // Kind and right are both required, so a user with the right still sees no Dodaj button on,
    // say, the production-order calendar.
    sbDodaj->setVisible(pracy && prawo("UPR_PRC_KPR_DDJ"));
    sbEdytuj->setVisible(pracy && prawo("UPR_PRC_KPR_EDC"));
    sbUsun->setVisible(pracy && prawo("UPR_PRC_KPR_USN"));
    const bool maszyny = tryb("SRW") && m_wariant != u"SERWIS";
    edFk_Msz->setVisible(maszyny);
    cbUrzadzeniaPowiazane->setVisible(maszyny);
    // Related machines mean nothing without a machine, so the box waits until
    // edFk_MszPropertiesButtonClick has set one.
    cbUrzadzeniaPowiazane->setEnabled(false);
    sbWyczysc->setVisible(pracy);
    const QString link = pomoc();
    sbPomoc->setVisible(pracy && TxfrOknoBazowe::JestPomoc(link));
}

void TfmKalendarz::Refresh(int)
{
    Odswiez();
}

bool TfmKalendarz::tryb(const char *typ) const
{
    return m_typ == QLatin1String(typ);
}

// TYP "PRC" with FK_PRC "17" is that employee's calendar; the same TYP with an empty FK_PRC is the
// template calendar.
bool TfmKalendarz::trybPracownika() const
{
    return tryb("PRC") && !m_pracownik.isEmpty();
}

QString TfmKalendarz::pomoc() const
{
    return TxfrOknoBazowe::LinkPomocy(objectName());
}

void TfmKalendarz::sbPomocClick()
{
    TxfrOknoBazowe::PokazPomoc(pomoc());
}

// A clear m_gotowy swallows exactly one call, which sets it again, so the next choice takes
// effect.
void TfmKalendarz::ZmienWidok(int pozycja)
{
    if (m_gotowy) {
        // The new view opens on the day the user has selected, and on today when there is no valid
        // selection.
        const QDate dzien = schMain->selectedFirstDay().isValid() ? schMain->selectedFirstDay() : kln::Teraz().date();
        kln::UstawWidok(schMain, cbWidok, pozycja, dzien);
    }
    m_gotowy = true;
}

void TfmKalendarz::widokZmieniony(w::SchedulerView widok)
{
    // Without the blocker, setCurrentIndex would signal ZmienWidok, which would set the view again
    // in answer to the view change that brought us here.
    const QSignalBlocker cisza(cbWidok);
    cbWidok->setCurrentIndex(kln::PozycjaWidoku(widok));
}

void TfmKalendarz::PokazDzien()
{
    // The view box follows the day view without asking for a view (its signals are held), so the
    // flag is set again at once: a later choice of the box is the user's own.
    m_gotowy = false;
    kln::PokazDzien(schMain);
    m_gotowy = true;
}

void TfmKalendarz::DodajZdarzenie(bool calodzienne)
{
    // A result of 0 or below means nothing was added, so the reload is spared.
    if (kln::DodajZdarzenie(this, schMain, calodzienne) > 0)
        Odswiez();
}

void TfmKalendarz::Odswiez(const QString &sql)
{
    const kalendarz::TRodzaj &rodzaj = kalendarz::RodzajKalendarza(m_typ);
    if (rodzaj.rodzaj == kalendarz::Rodzaj::Brak) {
        // The platform's plain box, not the program's message window.
        IF->Msg(QStringLiteral("Nie określono typu kalendarza!"));
        // Still runs so that the scheduler matches m_tekst: with an empty text it is cleared.
        czytaj();
        return;
    }
    // The given text lasts only for kinds without a query of their own. For "ZPR", for example,
    // Zapytanie returns a text below and replaces it.
    if (!sql.isEmpty())
        m_tekst = sql;
    kalendarz::TFiltr filtr;
    filtr.wariant = m_wariant;
    filtr.maszyna = m_maszyna ? m_maszyna->GetId() : 0;
    filtr.powiazane = cbUrzadzeniaPowiazane->isChecked();
    filtr.pracownik = m_pracownik;
    if (trybPracownika())
        szablonPracownika();
    filtr.szablonPracownika = m_szablonPracownika;
    // The shown text is read as well as the id, because pracy treats an empty picker differently
    // from an entry whose id is 0. A failed cast counts as empty.
    const auto *lista = qobject_cast<QComboBox *>(cbSzablony->inputWidget());
    filtr.tekstSzablonu = lista ? lista->currentText() : QString();
    filtr.szablon = Szablon();
    const bool doLegendy =
        rodzaj.rodzaj == kalendarz::Rodzaj::Prc && !trybPracownika() && !filtr.tekstSzablonu.isEmpty();
    // No value means keep the last query: with "PRC", no employee and an empty picker, the
    // previous m_tekst is read again.
    if (const std::optional<QString> tekst = kalendarz::Zapytanie(rodzaj, filtr))
        m_tekst = *tekst;
    czytaj();
    if (doLegendy)
        PokazLegende();
}

void TfmKalendarz::czytaj()
{
    const kalendarz::TRodzaj &rodzaj = kalendarz::RodzajKalendarza(m_typ);
    // Taken down from the reader to the source: the storage lets go of the data source, which goes
    // before the query it wraps. Reversing the order would leave a pointer to a destroyed object.
    m_tabela->setDataSource(nullptr);
    m_zrodlo.reset();
    m_zapytanie.reset();
    // No view of the design query: without a text the scheduler stays empty.
    if (m_tekst.isEmpty() || !AppDM || !AppDM->AppDb) {
        schMain->fullRefresh();
        return;
    }
    m_tabela->setFields(polaWidoku(rodzaj.czasowe));
    // The employee form's transaction reads the first query; the work-time kind's second query and
    // every other frame read committed rows in a read-only transaction of their own.
    vyn::fb::FbTransaction *transakcja = m_obca && !rodzaj.czasowe ? m_transakcja.get() : nullptr;
    // The old transaction goes only now, after the query that ran on it was destroyed above.
    m_wlasna.reset();
    if (!transakcja) {
        m_wlasna = std::make_unique<vyn::fb::FbTransaction>(*AppDM->AppDb, vyn::fb::FbTransactionMode::ReadOnly);
        transakcja = m_wlasna.get();
    }
    m_zapytanie = std::make_unique<vyn::fb::FbQuery>(*transakcja, m_tekst);
    m_zrodlo = std::make_unique<vyn::rtl::DataSource>(m_zapytanie.get());
    m_tabela->setDataSource(m_zrodlo.get());
    // If the query does not open, no rows are fetched, but the refresh below still runs and the
    // old events leave the screen.
    if (m_zapytanie->open())
        m_zapytanie->fetchAll();
    schMain->fullRefresh();
}

int TfmKalendarz::idZdarzenia() const
{
    // Works on the first selected event. No selection, a stale reference or a key that is not a
    // number gives 0, which EdytujZdarzenie treats as nothing to edit.
    const std::vector<w::SchedulerEventRef> zaznaczone = schMain->selectedEvents();
    if (zaznaczone.empty() || !zaznaczone.front().isValid())
        return 0;
    return zaznaczone.front().event()->id.toInt();
}

void TfmKalendarz::dwuklik(const w::SchedulerHit &hit)
{
    if (hit.atEvent()) {
        // The event under the cursor is selected first because EdytujZdarzenie takes its key from
        // the selection, not from the hit.
        if (hit.event.isValid())
            schMain->selectEvent(hit.event);
        EdytujZdarzenie();
        return;
    }
    if (!hit.atTimeCell())
        return;
    if (tryb("PRC")) {
        // Checked again here, since hiding sbDodaj does not stop a double click on an empty cell.
        if (prawo("UPR_PRC_KPR_DDJ"))
            dodajDni();
        else
            AppIF->Kom(QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji."),
                       vynKmn::kmnInformacja);
    } else if (tryb("ZPR") && AppData) {
        // The document form takes the day when the host window closes (or later, from a tab).
        AppData->Wartosci()[QStringLiteral("ZPR_WYBOR_DATA")] = vyn::rtl::DateToStr(schMain->selectionStart().date());
        // Just a modal host window is closed, with 1 as its accepted result. In a tab the frame
        // stays open and the chosen day remains in Wartosci.
        if (auto *okno = qobject_cast<QDialog *>(window()); okno && okno->isModal())
            okno->done(1);
    }
}

void TfmKalendarz::EdytujZdarzenie()
{
    if (schMain->selectedEvents().empty())
        return;
    const int id = idZdarzenia();
    // Something is selected but has no usable key, so the screen may be out of date; it is
    // reloaded instead of edited.
    if (id < 1) {
        Odswiez();
        return;
    }
    // This branch returns at once and so skips the reload at the end of the method.
    if (tryb("PRC")) {
        edytujDzien(id);
        return;
    }
    if (tryb("SRW")) {
        if (TLog *log = AppIF->Logs.Val(IDX("MI_SRW"))) {
            TAppMapa params;
            TAppMapa wartosci;
            log->Edytuj(id, &params, &wartosci, this);
        }
    } else if (tryb("ZPR")) {
        // The list is narrowed to the positions whose FK_ZPR equals the clicked order's key: event
        // 42 shows the rows with FK_ZPR 42.
        TAppMapa params{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")},
                        {QStringLiteral("_@HIDE_BUTTONS"), QStringLiteral("1")},
                        {QStringLiteral("_@SIZE"), QStringLiteral("M")},
                        {QStringLiteral("_@TITLE"), QStringLiteral(" · POZYCJE ZLECENIA PRODUKCYJNEGO · ")},
                        {QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_ZPR")},
                        {QStringLiteral("_@FK_VALUE"), QString::number(id)}};
        AppIF->fmLista(IDX("MI_ZPRPZ2_"), true, -1, IDX("MI_ZPRPZ"), &params, this);
    }
    // Also reached by kinds without an editor here, such as "ECZ", where a double click just
    // reloads.
    Odswiez();
}

void TfmKalendarz::edFk_MszPropertiesButtonClick(int przycisk)
{
    if (przycisk == 0) {
        const int msz = IDX("MI_MSZ");
        TAppMapa params{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")}};
        const int id = AppIF->fmLista(msz, true, msz, msz, &params, this);
        // A cancelled list leaves the machine, the box and the loaded rows as they were.
        if (id <= 0)
            return;
        m_maszyna->ChangeId(id);
        // setChecked does not emit clicked, so the box's own handler stays quiet and the rows are
        // loaded once, by the call below.
        cbUrzadzeniaPowiazane->setChecked(false);
        cbUrzadzeniaPowiazane->setEnabled(true);
        Odswiez();
    } else if (przycisk == 1) {
        // Clearing the machine also unticks and disables the related-objects box, which has no
        // meaning without one, before the reload reads both into the filter.
        m_maszyna->SetNullId(QString());
        cbUrzadzeniaPowiazane->setChecked(false);
        cbUrzadzeniaPowiazane->setEnabled(false);
        Odswiez();
    }
}
