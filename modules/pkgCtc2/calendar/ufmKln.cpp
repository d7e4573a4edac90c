// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmKln.h"

#include "Convert.h"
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
#include "uCtcSloty.h"
#include "uKlnEtykiety.h"
#include "uKlnWidoki.h"
#include "uKlnZegar.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uvynDbTechIBC.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynTable.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace w = vyn::widgets;
using w::SchedulerView;

namespace {


// Draws the coloured square shown beside a label in the event menu: a 14 by 12 rectangle with a
// black outline, placed at (1, 2) in a 16 by 16 pixmap.
QIcon kwadratEtykiety(int kolor)
{
    QPixmap obraz(16, 16);
    // A new QPixmap holds undefined pixels, so it is cleared first; the margin around the square
    // then stays see-through on any menu background.
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setPen(Qt::black);
    p.setBrush(kln::KolorEtykiety(kolor));
    p.drawRect(1, 2, 14, 12);
    return QIcon(obraz);
}

// The two date tests select events that overlap the half-open range from :OD to :DO. With 1 March
// and 1 April bound, an event from 28 February 22:00 to 1 March 00:00 is read and one starting on
// 1 April 00:00 is not. An event without an end counts as ending at its start. The text must keep
// ending inside the WHERE clause, because czytaj appends the user filter with AND.
const QString kSql =
    QStringLiteral("SELECT ID, TEMAT, TRESC, DATA_ROZPOCZECIA, DATA_ZAKONCZENIA, TYP, OPCJE, STAN, LOKALIZACJA, "
                   "DATA_PRZYPOMNIENIA, KOLOR_ETYKIETY, KONTRAHENT FROM V_KALENDARZ WHERE DATA_ROZPOCZECIA < :DO AND "
                   "COALESCE(DATA_ZAKONCZENIA, DATA_ROZPOCZECIA) >= :OD");

}   // namespace

// Both constructors build the controls and read no events; the first read waits for AfterCreate.
TfmKln::TfmKln(int logIndeks, int sqlIndeks, const std::map<QString, QString> *params, QWidget *owner)
    : TvynFrame(logIndeks, sqlIndeks, params, owner)
{
    zbuduj();
}

TfmKln::TfmKln(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TvynFrame(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

// m_tabela is a child object, so Qt deletes it in the base destructor, after the members m_zrodlo,
// m_zapytanie and m_transakcja are already gone. Without the detach it would outlive its source
// while still pointing at it.
TfmKln::~TfmKln()
{
    // The storage reads the query's data source: let it go first.
    if (m_tabela)
        m_tabela->setDataSource(nullptr);
}

// Creates the controls and the storage chain first and connects the signals last, so the handlers
// find every control they use. m_kln holds the index of the events logic and table, which editing,
// deleting, relabelling and dragging all use.
void TfmKln::zbuduj()
{
    setObjectName(QStringLiteral("fmKln"));
    m_kln = IDX("MI_KLN");
    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    stxTytul = new QLabel(this);
    stxTytul->setObjectName(QStringLiteral("stxTytul"));
    uklad->addWidget(stxTytul);

    auto *paButtons = new QWidget(this);
    paButtons->setObjectName(QStringLiteral("paButtons"));
    auto *przyciski = new QHBoxLayout(paButtons);
    przyciski->setContentsMargins(2, 2, 2, 2);
    sbDodaj = kln::Przycisk(paButtons, przyciski, "sbDodaj", "Dodaj", "Dodaj nowy rekord");
    sbEdytuj = kln::Przycisk(paButtons, przyciski, "sbEdytuj", "Edytuj", "Edytuj bieżący rekord");
    sbKlonuj = kln::Przycisk(paButtons, przyciski, "sbKlonuj", "Klonuj", "Klonuj bieżący rekord");
    sbUsun = kln::Przycisk(paButtons, przyciski, "sbUsun", "Usuń", "Usuń bieżący rekord");
    przyciski->addStretch(1);
    sbOdswiez = kln::Przycisk(paButtons, przyciski, "sbOdswiez", "Odśwież", "Odwież widok");
    uklad->addWidget(paButtons);

    QHBoxLayout *filtr = kln::PasekWidoku(this, uklad, cbWidok);
    // cbWidok is null until PasekWidoku has set it, so its parent can be asked for only after that
    // call.
    QWidget *paFilter = cbWidok->parentWidget();
    sbWszystkie = new QToolButton(paFilter);
    sbWszystkie->setObjectName(QStringLiteral("sbWszystkie"));
    sbWszystkie->setText(QStringLiteral("Wszystkie zdarzenia"));
    sbWszystkie->setCheckable(true);
    filtr->addWidget(sbWszystkie);
    filtr->addStretch(1);

    schMain = new w::Scheduler(this);
    schMain->setObjectName(QStringLiteral("schMain"));
    schMain->dateNavigator()->setRows(3);
    schMain->setMoveBetweenResources(false);
    // The day view shows event times as text, the week, multi-week and time-line views as clocks.
    schMain->setEventTimesAsClocks(true);
    schMain->setDayViewFitsContentHeight(true);
    uklad->addWidget(schMain, 1);
    m_zdarzenia = new w::SchedulerAggregateStorage(this);
    m_tabela = new w::SchedulerDbStorage(this);
    // These names must match the columns selected in kSql. KONTRAHENT has no field here; czytaj
    // keeps it in m_kontrahenci and displayText puts it before the caption.
    w::SchedulerFields pola;
    pola.id = QStringLiteral("ID");
    pola.start = QStringLiteral("DATA_ROZPOCZECIA");
    pola.finish = QStringLiteral("DATA_ZAKONCZENIA");
    pola.caption = QStringLiteral("TEMAT");
    pola.message = QStringLiteral("TRESC");
    pola.colour = QStringLiteral("KOLOR_ETYKIETY");
    pola.type = QStringLiteral("TYP");
    pola.options = QStringLiteral("OPCJE");
    pola.state = QStringLiteral("STAN");
    pola.location = QStringLiteral("LOKALIZACJA");
    pola.reminder = QStringLiteral("DATA_PRZYPOMNIENIA");
    m_tabela->setFields(pola);
    m_zdarzenia->addLink(m_tabela);
    schMain->setStorage(m_zdarzenia);
    zbudujMenu();

    // The scheduler's own editing and deletion are the frame's.
    schMain->beforeEditing = [](const w::SchedulerEventRef &) { return false; };
    // The answer is false whether or not the user confirms, so the scheduler never removes the
    // event itself. After a successful deletion the event disappears because UsunZdarzenie reads
    // the events again.
    schMain->beforeDeleting = [this](const w::SchedulerEventRef &) {
        UsunZdarzenie();
        return false;
    };
    // Moving and resizing need a positive key, since zapiszOkres finds the row by it.
    schMain->beforeDrag = [](const w::SchedulerEventRef &z) { return IdZdarzenia(z) > 0; };
    schMain->beforeSizing = [](const w::SchedulerEventRef &z) { return IdZdarzenia(z) > 0; };
    // An event whose contractor code is ABC and whose caption is Visit is shown as "ABC: Visit";
    // without a code the text stays as it was.
    schMain->displayText = [this](const w::SchedulerEventRef &z, const QString &tekst) {
        const int id = IdZdarzenia(z);
        const QString kontrahent = id > 0 ? m_kontrahenci.value(id) : QString();
        return kontrahent.isEmpty() ? tekst : kontrahent + QStringLiteral(": ") + tekst;
    };
    connect(schMain, &w::Scheduler::eventDragged, this,
            [this](const w::SchedulerEventRef &z, const QDateTime &od, const QDateTime &doKonca, int) {
                zapiszOkres(z, od, doKonca);
            });
    connect(schMain, &w::Scheduler::eventSized, this, &TfmKln::zapiszOkres);
    connect(schMain, &w::Scheduler::viewTypeChanged, this, &TfmKln::widokZmieniony);
    connect(schMain, &w::Scheduler::periodChanged, this, &TfmKln::sprawdzOkres);
    connect(schMain, &w::Scheduler::doubleClicked, this, &TfmKln::dwuklik);
    connect(cbWidok, &QComboBox::currentIndexChanged, this, &TfmKln::ZmienWidok);
    connect(sbDodaj, &QToolButton::clicked, this, [this] { DodajZdarzenieCalodzienne(true); });
    connect(sbEdytuj, &QToolButton::clicked, this, &TfmKln::EdytujZdarzenie);
    connect(sbKlonuj, &QToolButton::clicked, this, &TfmKln::sbKlonujClick);
    connect(sbUsun, &QToolButton::clicked, this, &TfmKln::UsunZdarzenie);
    connect(sbOdswiez, &QToolButton::clicked, this, &TfmKln::Odswiez);
    // The clicked signal comes after the button's state has changed, so Filtr already sees the new
    // state during this refresh.
    connect(sbWszystkie, &QToolButton::clicked, this, [this] { Refresh(0); });
    m_zmianaWidoku = true;
}

// Builds separate menus for the empty content, the day view's ruler and the events. The items call
// the same methods as the buttons, so both ways share their checks and reloads.
void TfmKln::zbudujMenu()
{
    pmKln = TAppPainter::NoweMenu(this, QStringLiteral("pmKln"));
    pmKln->addAction(QStringLiteral("Dodaj zdarzenie"), this, [this] { DodajZdarzenieCalodzienne(false); });
    pmKln->addAction(QStringLiteral("Dodaj zdarzenie ciągłe"), this, [this] { DodajZdarzenieCalodzienne(true); });
    pmKln->addSeparator();
    pmKln->addAction(QStringLiteral("Dzień dzisiejszy "), this, [this] { ZmienWidok(0); });
    pmKln->addAction(QStringLiteral("Pokaż widok dzienny dla tego dnia"), this, &TfmKln::PokazDzien);
    schMain->setContentMenu(pmKln);

    pmDayView = kln::MenuLinijki(this, schMain, [this](bool calodzienne) { DodajZdarzenieCalodzienne(calodzienne); });

    pmEventMenu = TAppPainter::NoweMenu(this, QStringLiteral("pmEventMenu"));
    pmEventMenu->addAction(QStringLiteral("Edytuj zdarzenie "), this, &TfmKln::EdytujZdarzenie);
    QMenu *etykiety = pmEventMenu->addMenu(QStringLiteral("Etykieta"));
    etykiety->setObjectName(QStringLiteral("pmEtykieta"));
    for (std::size_t i = 0; i < kln::kEtykiety.size(); ++i) {
        // The colour is copied for each pass and captured by value, so every item passes its own
        // colour to UpdateLabel and not its position in the menu.
        const int kolor = kln::kEtykiety[i].kolor;
        etykiety->addAction(kwadratEtykiety(kolor), QString::fromUtf8(kln::kEtykiety[i].nazwa), this,
                            [this, kolor] { UpdateLabel(kolor); });
        if (i == 0)
            etykiety->addSeparator();
    }
    // The label items on the menu's blue, 20 pixels taller, the highlighted one framed.
    etykiety->setStyleSheet(QStringLiteral("QMenu { background-color: #C6D0E8; } "
                                           "QMenu::item { padding: 11px 8px 11px 25px; color: black; } "
                                           "QMenu::item:selected { background-color: #E3EAF2; color: navy; "
                                           "border: 1px solid gray; } "
                                           "QMenu::separator { height: 1px; background: gray; }"));
    pmEventMenu->addSeparator();
    pmEventMenu->addAction(QStringLiteral("Usuń zdarzenie"), this, &TfmKln::UsunZdarzenie);
    schMain->setEventMenu(pmEventMenu);
}

void TfmKln::AfterCreate()
{
    TvynFrame::AfterCreate();
    // A title passed in by the opener is kept; the default fills in an empty one.
    if (ParametryRamki.Val(QStringLiteral("TITLE")).isEmpty())
        ParametryRamki.InsOvr(QStringLiteral("TITLE"), QStringLiteral(" · KALENDARZ · "));
    // The date is set before the first read, so that the range read is the one around today. The
    // move itself reads nothing, because sprawdzOkres returns while there is no query.
    schMain->goToDate(kln::Teraz().date());
    czytaj();
    cbWidok->setCurrentIndex(1);
    // The box signals only a change of index, so this direct call applies the view even when the
    // box already stood at position 1.
    ZmienWidok(1);
}

void TfmKln::BeforeShow()
{
    TvynFrame::BeforeShow();
    schMain->setActiveView(SchedulerView::Week);
}

void TfmKln::Refresh(int)
{
    Odswiez();
}

// Three outcomes: the button up gives the user's own events; the button down with the right gives
// an empty text, meaning no restriction; the button down without the right gives non-private
// events plus the user's own private ones. The last text has a bare OR, so whoever appends it must
// put it in brackets.
QString TfmKln::Filtr() const
{
    if (!sbWszystkie->isChecked())
        return QStringLiteral("FK_KLN_UZT_WLASCICIEL = :UZT");
    if (LogCommon::Uprawnienie(QStringLiteral("UPR_QVR_OPR"), QStringLiteral("UPRAWNIENIA_MODULY")))
        return QString();
    return QStringLiteral("(KLN_PRYWATNY = 1 AND FK_KLN_UZT_WLASCICIEL = :UZT) OR KLN_PRYWATNY = 0");
}

// Runs the reminder refresh and then reads the events; the handlers call it after an event was
// added, changed or deleted. A read caused by a new visible period or by a drag goes straight to
// czytaj and leaves the reminder action out.
void TfmKln::Odswiez()
{
    TvynParametry p;
    IF->Exe(QStringLiteral("REFRESH_PRZYPOMNIENIA"), &p);
    czytaj();
}

// Replaces the loaded events with those of the days covered by the view and the date navigator
// together. If the week shown lies inside a navigator running from 1 March to 31 May, m_od becomes
// 1 March and m_do 1 June, so an event at 23:00 on 31 May is still read.
void TfmKln::czytaj()
{
    const QDate pierwszy = std::min(schMain->firstVisibleDate(), schMain->dateNavigator()->firstDate());
    const QDate ostatni = std::max(schMain->lastVisibleDate(), schMain->dateNavigator()->lastDate());
    m_od = pierwszy;
    m_do = ostatni.addDays(1);
    // The order follows who uses whom: the storage lets go of the source, the source goes before
    // its query, and the query before its transaction. Reversing it would leave a live object
    // pointing at a destroyed one.
    m_tabela->setDataSource(nullptr);
    m_zrodlo.reset();
    m_zapytanie.reset();
    m_transakcja.reset();
    m_kontrahenci.clear();
    // Without a database or user data the calendar is redrawn empty. m_zapytanie stays null, so
    // later period changes do not try to read.
    if (!AppDM || !AppDM->AppDb || !AppData) {
        schMain->fullRefresh();
        return;
    }
    const QString filtr = Filtr();
    m_transakcja = std::make_unique<vyn::fb::FbTransaction>(*AppDM->AppDb, vyn::fb::FbTransactionMode::ReadOnly);
    // The brackets keep the OR in the filter from escaping the date tests: AND binds tighter, so
    // without them non-private events of every date would be read.
    m_zapytanie = std::make_unique<vyn::fb::FbQuery>(
        *m_transakcja, filtr.isEmpty() ? kSql : kSql + QStringLiteral(" AND (") + filtr + QStringLiteral(")"));
    m_zapytanie->setParam(QStringLiteral("OD"), QDateTime(m_od, QTime(0, 0)));
    m_zapytanie->setParam(QStringLiteral("DO"), QDateTime(m_do, QTime(0, 0)));
    // The filter is empty for a user with the wider right, and then the statement has no :UZT to
    // bind.
    if (filtr.contains(QStringLiteral(":UZT")))
        m_zapytanie->setParam(QStringLiteral("UZT"), AppData->Uzytkownik()[QStringLiteral("ID")].toInt());
    m_zrodlo = std::make_unique<vyn::rtl::DataSource>(m_zapytanie.get());
    m_tabela->setDataSource(m_zrodlo.get());
    ++iOdczyty;
    // When the query does not open, the contractor map stays empty and the calendar is still
    // redrawn below.
    if (m_zapytanie->open()) {
        m_zapytanie->fetchAll();
        const int id = m_zapytanie->fieldIndex(QStringLiteral("ID"));
        const int kontrahent = m_zapytanie->fieldIndex(QStringLiteral("KONTRAHENT"));
        for (int r = 0; r < m_zapytanie->recordCount(); ++r) {
            const QString kod = m_zapytanie->value(r, kontrahent).toString();
            // Events without a contractor get no entry; the lookup in displayText then returns an
            // empty string, which means no prefix.
            if (!kod.isEmpty())
                m_kontrahenci.insert(m_zapytanie->value(r, id).toInt(), kod);
        }
    }
    schMain->fullRefresh();
}

// Called when the view type or the period changes, and reads only when a shown day falls outside
// the loaded range. m_do is exclusive, hence the >= test: with 1 March to 1 June loaded, a last
// day of 31 May needs no read and 1 June does.
void TfmKln::sprawdzOkres()
{
    if (!m_zapytanie)
        return;
    const QDate pierwszy = std::min(schMain->firstVisibleDate(), schMain->dateNavigator()->firstDate());
    const QDate ostatni = std::max(schMain->lastVisibleDate(), schMain->dateNavigator()->lastDate());
    if (pierwszy < m_od || ostatni >= m_do)
        czytaj();
}

// An invalid reference, a missing event and an id that is not a number all give 0, which is why
// callers test for an id below 1.
int TfmKln::IdZdarzenia(const w::SchedulerEventRef &zdarzenie)
{
    const w::SchedulerEvent *e = zdarzenie.isValid() ? zdarzenie.event() : nullptr;
    return e ? e->id.toInt() : 0;
}

// Editing, cloning and deleting act on one event, the first of the selection, even when several
// are selected.
w::SchedulerEventRef TfmKln::pierwszeZaznaczone() const
{
    const std::vector<w::SchedulerEventRef> zaznaczone = schMain->selectedEvents();
    return zaznaczone.empty() ? w::SchedulerEventRef{} : zaznaczone.front();
}

// Applies the view at this position of the box. While m_zmianaWidoku is down the call changes
// nothing except raising the flag again, so a single call is skipped.
void TfmKln::ZmienWidok(int pozycja)
{
    if (m_zmianaWidoku)
        kln::UstawWidok(schMain, cbWidok, pozycja, dzienMiesiaca());
    m_zmianaWidoku = true;
}

// Falls back to today by the calendar's clock when no day is selected.
QDate TfmKln::dzienMiesiaca() const
{
    return schMain->selectedFirstDay().isValid() ? schMain->selectedFirstDay() : kln::Teraz().date();
}

void TfmKln::WidokMiesieczny()
{
    kln::WidokMiesieczny(schMain, cbWidok, dzienMiesiaca());
}

void TfmKln::widokZmieniony(SchedulerView widok)
{
    // Setting the box would otherwise signal ZmienWidok, which would switch the scheduler again in
    // the middle of its own change.
    const QSignalBlocker cisza(cbWidok);
    cbWidok->setCurrentIndex(kln::PozycjaWidoku(widok));
    m_zmianaWidoku = true;
    sprawdzOkres();
}

// The flag is down during the switch, so a signal from the view box cannot apply another view over
// the day view. It is raised afterwards in any case; left down, it would swallow the user's next
// choice in the box.
void TfmKln::PokazDzien()
{
    m_zmianaWidoku = false;
    kln::PokazDzien(schMain);
    m_zmianaWidoku = true;
}

void TfmKln::dwuklik(const w::SchedulerHit &hit)
{
    if (hit.kind == w::SchedulerHitKind::Event)
        EdytujZdarzenie();
    else if (hit.atTimeCell())
        DodajZdarzenieCalodzienne(true);
}

// Reloads after a positive result only; zero or less leaves the calendar as it is.
void TfmKln::DodajZdarzenieCalodzienne(bool calodzienne)
{
    if (kln::DodajZdarzenie(this, schMain, calodzienne) > 0)
        Odswiez();
}

// Takes the all-day flag and the colour from the loaded event, without a database read. The
// reference must be valid, which otworzEdytor checks first.
TAppMapa TfmKln::parametryZdarzenia(const w::SchedulerEventRef &zdarzenie) const
{
    const w::SchedulerEvent *e = zdarzenie.event();
    return {{QStringLiteral("ALL_DAY_EVENT"), e->allDay ? QStringLiteral("1") : QStringLiteral("0")},
            {QStringLiteral("KOLOR_ETYKIETY"), QString::number(e->colour)}};
}

// Common path of editing and cloning. Returns 0 without opening anything when no event is
// selected, the logic is missing or the event has no key; otherwise it returns the logic's result
// and reloads when that is positive.
int TfmKln::otworzEdytor(bool klon)
{
    const w::SchedulerEventRef z = pierwszeZaznaczone();
    TLog *log = AppIF->Logs.Val(m_kln);
    if (!z.isValid() || !log || IdZdarzenia(z) < 1)
        return 0;
    TAppMapa params = parametryZdarzenia(z), wartosci;
    const int wynik = klon ? log->Klonuj(IdZdarzenia(z), &params, &wartosci, this)
                           : log->Edytuj(IdZdarzenia(z), &params, &wartosci, this);
    if (wynik > 0)
        Odswiez();
    return wynik;
}

void TfmKln::EdytujZdarzenie()
{
    otworzEdytor(false);
}

void TfmKln::sbKlonujClick()
{
    otworzEdytor(true);
}

// The selection and the logic are checked before the question, so the user is not asked when there
// is nothing to delete.
void TfmKln::UsunZdarzenie()
{
    const w::SchedulerEventRef z = pierwszeZaznaczone();
    TLog *log = AppIF->Logs.Val(m_kln);
    if (!z.isValid() || !log || IdZdarzenia(z) < 1)
        return;
    if (AppIF->Kom(QStringLiteral("Czy na pewno usunąć zdarzenie?"), vynKmn::kmnZapytanie) != vynKmn::odpTak)
        return;
    TAppMapa pusta;
    if (log->Usun(QString::number(IdZdarzenia(z)), &pusta) > 0)
        Odswiez();
}

// Works on the event of the scheduler's active hit test, not on the selection as editing and
// deleting do. A hit on anything but an event changes nothing.
void TfmKln::UpdateLabel(int kolor)
{
    const w::SchedulerHit &hit = schMain->activeHitTest();
    if (hit.kind != w::SchedulerHitKind::Event)
        return;
    const int id = hit.event.isValid() ? IdZdarzenia(hit.event) : -1;
    TAppMapa params{{QStringLiteral("KOLOR_ETYKIETY"), QString::number(kolor)}}, wynik;
    if (TLog::OperacjaObiektu(m_kln, sloty::kln::kUpdateLabel, &params, this, id > 0 ? id : -1, &wynik) > 0)
        Refresh(0);
}

// Stores the new period after a drag or a resize, writing the two date columns by key. The commit
// has to come before czytaj, which reads in a transaction of its own and would not see uncommitted
// dates.
void TfmKln::zapiszOkres(const w::SchedulerEventRef &zdarzenie, const QDateTime &od, const QDateTime &doKonca)
{
    TvynTable *tabela = AppIF->Tables.Val(m_kln);
    const int id = IdZdarzenia(zdarzenie);
    if (!tabela || id < 1)
        return;
    TvynRecord wartosci{{QStringLiteral("DATA_ROZPOCZECIA"), vyn::rtl::DateTimeToStr(od)},
                        {QStringLiteral("DATA_ZAKONCZENIA"), vyn::rtl::DateTimeToStr(doKonca)}};
    QString pole;
    if (tabela->UpdatePk(&wartosci, pole, QString::number(id), false, false, AppDM->DbT) > 0)
        AppDM->DbT->CommitTrans();
    else
        AppDM->DbT->RollbackTrans();
    // Read back: the stored period, or the old one after a refusal (which the data module told).
    czytaj();
}
