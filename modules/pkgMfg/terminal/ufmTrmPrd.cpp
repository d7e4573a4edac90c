// SPDX-License-Identifier: GPL-3.0-or-later
// The production terminal: its screen, the state tables that show and enable its groups, login and
// logout of a worker, a piecework group or a supervisor, the product list with its filters, and the
// frame's key table.
#include "ufmTrmPrd.h"

#include "uEmpSloty.h"
#include "Beep.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uMfgSloty.h"
#include "uTrmWyglad.h"
#include "uvynDbControls2.h"
#include "uvynTable.h"
#include "uvynView.h"
#include "uvynWygladKomorek.h"
#include "uxfmListaBazowa.h"
#include "vynStringList.h"

#include "EditorTypes.h"
#include "GridTableView.h"

#include <QAbstractItemView>
#include <algorithm>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The first four are values of StanEkranu, the next three of TrybObecnosci, the next three of
// FiltrStatusu. They are compared as text. Two serve twice: kStanPrd also names the list in its
// parameters, and kWszystkie is the first position of the work centre chooser. kNull is the text
// put into a list condition that has no value to filter by.
const QString kWylogowany = QStringLiteral("WYLOGOWANY");
const QString kZalogowany = QStringLiteral("ZALOGOWANY");
const QString kStanPrd = QStringLiteral("PRD");
const QString kWstecz = QStringLiteral("WSTECZ");
const QString kWejdz = QStringLiteral("WEJDZ");
const QString kWyjdz = QStringLiteral("WYJDZ");
const QString kGrupa = QStringLiteral("GRUPA_AKORDOWA");
const QString kWszystkie = QStringLiteral("WSZYSTKIE");
const QString kWstrzymane = QStringLiteral("WSTRZYMANE");
const QString kRozpoczete = QStringLiteral("ROZPOCZETE");
const QString kNull = QStringLiteral("NULL");
const QString kNiezalogowany = QStringLiteral("Pracownik niezalogowany");

using trm::kWysokoscPrzycisku;
using trm::kWysokoscWiersza;

// The inputs of the worker-mode screen table.
struct TStanEkranu
{
    int admin;          // ZwrocIdAdminaLubPracownika
    int grupa;          // members of the logged-in group
    QString stan;       // StanEkranu
    QString obecnosc;   // TrybObecnosci
    // The two states that show the menu. In PRD the whole lcgMenu group is hidden, and the buttons
    // in it disappear with it.
    bool menu() const { return stan == kZalogowany || stan == kWstecz; }
};

enum class Cecha { Widoczny, Dostepny };

// One row of the worker-mode table. A rule is a plain function pointer, so it can't capture the
// frame and has to decide from the TStanEkranu it is given. The element name must match a widget's
// object name, because a name that isn't found is skipped without a message.
struct TRegulaEkranu
{
    const char *element;
    Cecha cecha;
    bool (*warunek)(const TStanEkranu &);
};

// The worker-mode screen: each element shown (or enabled) exactly when its rule holds.
const TRegulaEkranu kEkranPracownika[] = {
    {"lcgZaloguj", Cecha::Widoczny, [](const TStanEkranu &s) { return s.admin == 0 && s.grupa == 0; }},
    {"lcgLogo", Cecha::Widoczny, [](const TStanEkranu &s) { return s.admin == 0 && s.grupa == 0; }},
    {"lcgInfoGorne", Cecha::Widoczny, [](const TStanEkranu &s) { return s.admin > 0 || s.grupa > 0; }},
    {"lcgMenu", Cecha::Widoczny, [](const TStanEkranu &s) { return s.menu(); }},
    {"lcgZleceniaProdukty", Cecha::Widoczny, [](const TStanEkranu &s) { return s.stan != kZalogowany; }},
    {"edKod", Cecha::Dostepny, [](const TStanEkranu &s) { return s.stan != kZalogowany; }},
    {"lcgLista", Cecha::Widoczny, [](const TStanEkranu &s) { return s.stan == kStanPrd; }},
    {"lcgDown", Cecha::Widoczny, [](const TStanEkranu &s) { return s.stan == kStanPrd; }},
    {"lcgGridMain", Cecha::Widoczny, [](const TStanEkranu &s) { return s.stan == kStanPrd; }},
    {"lcgWejdz", Cecha::Widoczny,
     [](const TStanEkranu &s) { return s.menu() && (s.obecnosc == kWejdz || s.obecnosc == kGrupa); }},
    {"lcgWyjdz", Cecha::Widoczny,
     [](const TStanEkranu &s) { return s.menu() && (s.obecnosc == kWyjdz || s.obecnosc == kGrupa); }},
};

// The screen without worker login: one fixed layout.
const struct
{
    // The rows have the same shape as the worker-mode table but hold a constant instead of a rule,
    // since no login can change this screen.
    const char *element;
    Cecha cecha;
    bool wartosc;
} kEkranBezLogowania[] = {
    {"lcgInfoGorne", Cecha::Widoczny, true}, {"lcgLista", Cecha::Widoczny, true},
    {"lcgDown", Cecha::Widoczny, true},      {"lcgGridMain", Cecha::Widoczny, true},
    {"lcgMenu", Cecha::Widoczny, false},     {"lcgZaloguj", Cecha::Widoczny, false},
    {"lcgLogo", Cecha::Widoczny, false},     {"btCzytnik", Cecha::Dostepny, true},
    {"btSzczegoly", Cecha::Dostepny, true},  {"btWyloguj2", Cecha::Dostepny, false},
    {"btWyjdz2", Cecha::Dostepny, false},    {"btWsteczDoMenu", Cecha::Dostepny, false},
    {"btWstrzymaj", Cecha::Dostepny, false}, {"btWznow", Cecha::Dostepny, false},
    {"lcgFiltry", Cecha::Dostepny, false},
};

// The elements that registering production needs at a terminal without login.
const char *const kRejestracjaBezLogowania[] = {"btCzytnik", "lcgStartStop", "edKod"};

// The buttons: name, caption, the group that holds them, what a tap does.
struct TPrzycisk
{
    const char *nazwa;
    const char *napis;
    const char *grupa;
    void (*akcja)(TfmTrmPrd &);
};

// The order of the rows is the order in which buttons enter the layout of their group. A line
// break in a caption also selects the smaller font and the taller button. A new row needs a group
// that zbuduj has already created by the time zbudujPrzyciski runs.
const TPrzycisk kPrzyciski[] = {
    {"btZaloguj", "Zaloguj", "lcgZaloguj", [](TfmTrmPrd &t) { t.btZalogujClick(); }},
    {"btWyloguj", "Wyloguj", "lcgMenu", [](TfmTrmPrd &t) { t.Wyloguj(); }},
    {"btWejdz", "Rozpocznij prace", "lcgWejdz", [](TfmTrmPrd &t) { t.btWejdzClick(); }},
    {"btWyjdz", "Koniec pracy", "lcgWyjdz", [](TfmTrmPrd &t) { t.ZakonczPrace(); }},
    {"cxButton4", "Produkty", "lcgZleceniaProdukty", [](TfmTrmPrd &t) { t.cxButton4Click(); }},
    {"btStart", "Start (F1)", "lcgStartStop", [](TfmTrmPrd &t) { t.btStartClick(); }},
    {"btWstrzymaj", "Wstrzymaj (F2)", "lcgStartStop", [](TfmTrmPrd &t) { t.btWstrzymajClick(); }},
    {"btWznow", "Wznów (F3)", "lcgStartStop", [](TfmTrmPrd &t) { t.btWznowClick(); }},
    {"btStop", "Zakończ (F4)", "lcgStartStop", [](TfmTrmPrd &t) { t.btStopClick(); }},
    {"btOdswiez", "Odśwież (F5)", "lcgDalsze", [](TfmTrmPrd &t) { t.btOdswiezClick(); }},
    {"btSzczegoly", "Szczegóły (F6)", "lcgDalsze", [](TfmTrmPrd &t) { t.PokazSzczegoly(); }},
    {"btWyloguj2", "Wyloguj (F7)", "lcgDalsze", [](TfmTrmPrd &t) { t.Wyloguj(); }},
    {"btWyjdz2", "Koniec pracy (F8)", "lcgDalsze", [](TfmTrmPrd &t) { t.ZakonczPrace(); }},
    {"btGora", "Góra", "lcgGridMain", [](TfmTrmPrd &t) { t.btGoraDolClick(-1); }},
    {"btDol", "Dół", "lcgGridMain", [](TfmTrmPrd &t) { t.btGoraDolClick(1); }},
    {"btZaznacz", "Zaznacz", "lcgGridMain", [](TfmTrmPrd &t) { t.btZaznaczClick(); }},
    {"btWszystkie", "Wszystkie\n(F9)", "lcgFiltry", [](TfmTrmPrd &t) { t.FiltrClick(kWszystkie); }},
    {"btWstrzymane", "Wstrzymane\n(F10)", "lcgFiltry", [](TfmTrmPrd &t) { t.FiltrClick(kWstrzymane); }},
    {"btRozpoczete", "Rozpoczęte\n(F11)", "lcgFiltry", [](TfmTrmPrd &t) { t.FiltrClick(kRozpoczete); }},
    {"btCzytnik", "Czytnik", "lcgBoczne", [](TfmTrmPrd &t) { t.PokazCzytnik(); }},
    {"btWsteczDoMenu", "Wstecz\nDo Menu", "lcgBoczne", [](TfmTrmPrd &t) { t.btWsteczDoMenuClick(); }},
};

// The frame's key table: each key presses its button.
const std::pair<Qt::Key, const char *> kKlawisze[] = {
    {Qt::Key_F1, "btStart"},     {Qt::Key_F2, "btWstrzymaj"},   {Qt::Key_F3, "btWznow"},       {Qt::Key_F4, "btStop"},
    {Qt::Key_F5, "btOdswiez"},   {Qt::Key_F6, "btSzczegoly"},   {Qt::Key_F7, "btWyloguj2"},    {Qt::Key_F8, "btWyjdz2"},
    {Qt::Key_F9, "btWszystkie"}, {Qt::Key_F10, "btWstrzymane"}, {Qt::Key_F11, "btRozpoczete"},
};

// The object name is set here because it later serves as the key under which zbuduj remembers the
// group.
QWidget *grupa(const char *nazwa, QWidget *rodzic)
{
    auto *g = new QWidget(rodzic);
    g->setObjectName(QLatin1String(nazwa));
    return g;
}

QLabel *napis(const QString &tekst, QWidget *rodzic)
{
    auto *l = new QLabel(tekst, rodzic);
    l->setFont(trm::Czcionka(18));
    return l;
}

// Null without AppIF, so callers test the pointer before they read from the table.
TvynTable *tabela(int indeks)
{
    return AppIF ? AppIF->Tables.Val(indeks) : nullptr;
}

}   // namespace

TfmTrmPrd::TfmTrmPrd(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TvynFrame(logIndex, sqlIndex, params, owner)
{
    // Both constructors build just the widgets. The product list, the mode and the work centre
    // chooser's data wait for AfterCreate.
    zbuduj();
}

TfmTrmPrd::TfmTrmPrd(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TvynFrame(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmTrmPrd::~TfmTrmPrd() = default;

// ---- the screen ----

void TfmTrmPrd::zbuduj()
{
    // Builds the widget tree from the top down: login, information bar, logo, menu, product area,
    // station label. Groups come first, then the buttons that go into them, then the event
    // filters, keys and clock, which need the finished fields.
    setObjectName(QStringLiteral("fmTrmPrd"));
    resize(SzerokoscOkna.toInt(), WysokoscOkna.toInt());
    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(6, 6, 6, 6);
    uklad->setSpacing(6);
    // Files a widget under its object name, so the name has to be set before this is called.
    // Element, the screen tables and the button table find widgets by this key.
    const auto zapamietaj = [this](QWidget *w) {
        m_elementy[w->objectName()] = w;
        return w;
    };

    // The login group: work centre, identifier, "Zaloguj".
    QWidget *logowanie = zapamietaj(grupa("lcgZaloguj", this));
    auto *ukladLogowania = new QGridLayout(logowanie);
    QWidget *gniazdo = zapamietaj(grupa("lcgGniazda", logowanie));
    auto *ukladGniazda = new QHBoxLayout(gniazdo);
    ukladGniazda->setContentsMargins(0, 0, 0, 0);
    ukladGniazda->addWidget(napis(QStringLiteral("Gniazdo produkcyjne"), gniazdo));
    using namespace vyn::widgets;
    cbGniazda = createEditorAs<ComboBoxEdit>(
        std::make_shared<EditItem>(QStringLiteral("cbGniazda"), EditKind::ComboBox), gniazdo);
    cbGniazda->setObjectName(QStringLiteral("cbGniazda"));
    cbGniazda->setMinimumHeight(kWysokoscPrzycisku);
    cbGniazda->setFont(trm::Czcionka(18));
    // The editor is made of inner widgets with heights of their own. They get 56 - 4 = 52 pixels,
    // a little less than the editor around them.
    for (QWidget *w : cbGniazda->findChildren<QWidget *>())
        w->setMinimumHeight(kWysokoscPrzycisku - 4);
    ukladGniazda->addWidget(cbGniazda, 1);
    ukladLogowania->addWidget(gniazdo, 0, 0, 1, 2);
    ukladLogowania->addWidget(napis(QStringLiteral("Identyfikator"), logowanie), 1, 0);
    edIdentyfikator = trm::Pole("edIdentyfikator", logowanie, false);
    // The identifier is what logs a worker in, so its characters are not shown on the screen.
    edIdentyfikator->setEchoMode(QLineEdit::Password);
    edIdentyfikator->setMaxLength(50);
    zapamietaj(edIdentyfikator);
    ukladLogowania->addWidget(edIdentyfikator, 1, 1);
    uklad->addWidget(logowanie);

    // The information bar: who is logged in, the work centre, the code field.
    QWidget *info = zapamietaj(grupa("lcgInfoGorne", this));
    auto *ukladInfo = new QHBoxLayout(info);
    ukladInfo->setContentsMargins(0, 0, 0, 0);
    edPracownik = trm::Pole("edPracownik", info, true);
    edPracownik->setText(kNiezalogowany);
    edGniazdo = trm::Pole("edGniazdo", info, true);
    edKod = trm::Pole("edKod", info, false);
    edKod->setMaxLength(50);
    zapamietaj(edKod);
    ukladInfo->addWidget(edPracownik, 2);
    ukladInfo->addWidget(edGniazdo, 2);
    ukladInfo->addWidget(napis(QStringLiteral("Kod"), info));
    ukladInfo->addWidget(edKod, 2);
    uklad->addWidget(info);

    auto *logo = new QLabel(QStringLiteral("TARVO"), this);
    logo->setObjectName(QStringLiteral("lcgLogo"));
    logo->setAlignment(Qt::AlignCenter);
    logo->setFont(trm::Czcionka(72, true));
    zapamietaj(logo);
    uklad->addWidget(logo, 1);

    // The menu: logout, the presence buttons, the products.
    QWidget *menu = zapamietaj(grupa("lcgMenu", this));
    auto *ukladMenu = new QVBoxLayout(menu);
    for (const char *g : {"lcgWejdz", "lcgWyjdz", "lcgZleceniaProdukty"}) {
        QWidget *w = zapamietaj(grupa(g, menu));
        auto *l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        ukladMenu->addWidget(w);
    }
    uklad->addWidget(menu, 1);

    // The product area: the list with its buttons, and the side column.
    QWidget *dol = zapamietaj(grupa("lcgDown", this));
    auto *ukladDolu = new QHBoxLayout(dol);
    ukladDolu->setContentsMargins(0, 0, 0, 0);
    auto *lewa = new QVBoxLayout;
    // Stays an empty area until CreateMainLstPrd puts the list into it. It is kept in a member
    // because the list is rebuilt at each login attempt.
    m_obszarListy = zapamietaj(grupa("lcgLista", dol));
    auto *ukladListy = new QVBoxLayout(m_obszarListy);
    ukladListy->setContentsMargins(0, 0, 0, 0);
    lewa->addWidget(m_obszarListy, 1);
    for (const char *g : {"lcgStartStop", "lcgDalsze"}) {
        QWidget *w = zapamietaj(grupa(g, dol));
        auto *l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        lewa->addWidget(w);
    }
    ukladDolu->addLayout(lewa, 1);
    QWidget *bok = zapamietaj(grupa("lcgGridMain", dol));
    bok->setFixedWidth(170);
    auto *ukladBoku = new QVBoxLayout(bok);
    ukladBoku->setContentsMargins(0, 0, 0, 0);
    for (const char *g : {"lcgFiltry", "lcgBoczne"}) {
        QWidget *w = zapamietaj(grupa(g, bok));
        auto *l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
    }
    ukladDolu->addWidget(bok);
    uklad->addWidget(dol, 4);

    // Every group must exist by now, since each button looks up its parent by name. Afterwards the
    // side column holds up, down and select all at positions 0 to 2, which is why the filters go
    // in at 3.
    zbudujPrzyciski();
    // The side column: up, down, select all, the filters, the reader, back, the clock.
    ukladBoku->insertWidget(3, Element(QStringLiteral("lcgFiltry")));
    ukladBoku->addWidget(Element(QStringLiteral("lcgBoczne")));
    ukladBoku->addStretch(1);
    laCzas = new QLabel(bok);
    laCzas->setObjectName(QStringLiteral("laCzas"));
    laCzas->setAlignment(Qt::AlignCenter);
    laCzas->setFont(trm::Czcionka(34, true));
    ukladBoku->addWidget(laCzas);
    // The button table appended btWyloguj below the three menu groups. It is taken out and put
    // back at position 0 so that logout stands at the top.
    QWidget *wyloguj = Element(QStringLiteral("btWyloguj"));
    ukladMenu->removeWidget(wyloguj);
    ukladMenu->insertWidget(0, wyloguj);
    ukladMenu->addStretch(1);
    Element(QStringLiteral("btZaloguj"))->setMinimumWidth(180);
    // The button table has already added btZaloguj to this grid. Adding it again moves it to row
    // 1, column 2, beside the identifier.
    ukladLogowania->addWidget(Element(QStringLiteral("btZaloguj")), 1, 2);

    laStanowisko = new QLabel(this);
    laStanowisko->setObjectName(QStringLiteral("laStanowisko"));
    laStanowisko->setFont(trm::Czcionka(14));
    laStanowisko->setText(QStringLiteral("Stanowisko: ") + stanowisko("KOD") + QStringLiteral(" [ID: ")
                          + stanowisko("ID") + QStringLiteral("]"));
    uklad->addWidget(laStanowisko);

    edIdentyfikator->installEventFilter(this);
    edKod->installEventFilter(this);
    cbGniazda->installEventFilter(this);
    // Key presses go to whichever inner widget has the focus, not to the editor around it, so each
    // inner widget needs the filter for Enter to be noticed.
    for (QWidget *w : cbGniazda->findChildren<QWidget *>())
        w->installEventFilter(this);
    zbudujKlawisze();
    ustawZegar();
}

void TfmTrmPrd::zbudujPrzyciski()
{
    // Creates each button under its group and files it for Element. The group's layout takes the
    // button at once; zbuduj then moves the few that belong elsewhere.
    for (const TPrzycisk &p : kPrzyciski) {
        QWidget *rodzic = Element(QLatin1String(p.grupa));
        auto *b = new QPushButton(QString::fromUtf8(p.napis), rodzic);
        b->setObjectName(QLatin1String(p.nazwa));
        b->setFont(trm::Czcionka(p.napis[0] && QByteArray(p.napis).contains('\n') ? 16 : 18, true));
        b->setMinimumHeight(QByteArray(p.napis).contains('\n') ? kWysokoscPrzycisku + 16 : kWysokoscPrzycisku);
        // A tap must not take the focus: it stays in the code field or the list, where the next
        // reading or key press is expected.
        b->setFocusPolicy(Qt::NoFocus);
        m_elementy[b->objectName()] = b;
        if (rodzic && rodzic->layout())
            rodzic->layout()->addWidget(b);
        const auto akcja = p.akcja;
        // Taps and function keys meet here, because Klawisz calls click() on the same button.
        connect(b, &QPushButton::clicked, this, [this, akcja] { akcja(*this); });
    }
    if (auto *l = qobject_cast<QVBoxLayout *>(Element(QStringLiteral("lcgGridMain"))->layout())) {
        // Up, down and select all come first in the side column.
        for (const char *n : {"btGora", "btDol", "btZaznacz"})
            l->addWidget(Element(QLatin1String(n)));
    }
    // The filters show which one is in force. They have no button group, so FiltrClick itself
    // keeps a single one pressed.
    for (const char *n : {"btWszystkie", "btWstrzymane", "btRozpoczete"})
        qobject_cast<QPushButton *>(Element(QLatin1String(n)))->setCheckable(true);
    qobject_cast<QPushButton *>(Element(QStringLiteral("btWszystkie")))->setChecked(true);
}

void TfmTrmPrd::zbudujKlawisze()
{
    // The function keys are taken before any shortcut (event()): the main window's and the
    // embedded list's own keys (help on F1, the list's layout on F9) never get them.
    // Space reaches no control.
    auto *spacja = new QShortcut(QKeySequence(Qt::Key_Space), this);
    // Nothing is connected to the shortcut: it exists to use the key up while the focus is
    // anywhere inside the frame.
    spacja->setContext(Qt::WidgetWithChildrenShortcut);
}

void TfmTrmPrd::ustawZegar()
{
    tiCzasTrm = new QTimer(this);
    tiCzasTrm->setObjectName(QStringLiteral("tiCzasTrm"));
    tiCzasTrm->setInterval(1000);
    // The label must already exist, so zbuduj calls this last. The direct call further down fills
    // in the time at once; otherwise the clock would stay empty for the first second.
    const auto pokaz = [this] { laCzas->setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss"))); };
    connect(tiCzasTrm, &QTimer::timeout, this, pokaz);
    pokaz();
    tiCzasTrm->start();
}

QWidget *TfmTrmPrd::Element(const QString &nazwa) const
{
    // Null for a name that was not filed. The helpers that show and enable elements accept that,
    // but several callers use the result directly, so renaming a button or group means changing
    // the tables and those calls together.
    const auto it = m_elementy.find(nazwa);
    return it == m_elementy.end() ? nullptr : it->second.data();
}

TxfmListaBazowa *TfmTrmPrd::Lista() const
{
    // Null before CreateMainLstPrd has run, and also when it could not make a list. A login
    // attempt replaces the list, so the pointer should be fetched anew each time and not kept.
    return qobject_cast<TxfmListaBazowa *>(m_lista.get());
}

void TfmTrmPrd::ustawWidocznosc(const char *nazwa, bool widoczny)
{
    if (QWidget *w = Element(QLatin1String(nazwa)))
        w->setVisible(widoczny);
}

void TfmTrmPrd::ustawDostepnosc(const char *nazwa, bool dostepny)
{
    if (QWidget *w = Element(QLatin1String(nazwa)))
        w->setEnabled(dostepny);
}

bool TfmTrmPrd::widoczny(const char *nazwa) const
{
    const QWidget *w = Element(QLatin1String(nazwa));
    // isVisibleTo asks whether the widget would show if the frame did. The answer therefore holds
    // before the frame is first shown or while its tab is in the background, and it is false when
    // a group in between is hidden: btStart counts as hidden while lcgDown is.
    return w && w->isVisibleTo(this);
}

bool TfmTrmPrd::dostepny(const char *nazwa) const
{
    const QWidget *w = Element(QLatin1String(nazwa));
    // isEnabled also covers the parents. Without login lcgFiltry is disabled, so btWszystkie
    // counts as unavailable although it was never disabled itself.
    return w && w->isVisibleTo(this) && w->isEnabled();
}

QString TfmTrmPrd::stanowisko(const char *klucz, const QString &domyslna) const
{
    // Without AppData the station has no settings and the caller's default applies.
    if (!AppData)
        return domyslna;
    return AppLog::vynValue(&AppData->Stanowisko(), QLatin1String(klucz), domyslna);
}

// ---- creation ----

void TfmTrmPrd::AfterCreate()
{
    // The mode is settled first because the list, the screen and the filters all depend on it. A
    // missing, zero or non-numeric setting gives 0 and so the mode without login.
    TrybBezLogowania = stanowisko("LOGOWANIE_PRACOWNIKA", QStringLiteral("0")).trimmed().toInt() == 0;
    CreateMainLstPrd();
    // The screen is set before the list is loaded, since RefreshGrid does nothing while the list
    // is hidden and the state is not PRD.
    StanFormatki();
    if (TrybBezLogowania)
        After_TrybBezPracownika();
    else
        After_TrybPracownik();
    TvynFrame::AfterCreate();
}

void TfmTrmPrd::After_TrybPracownik()
{
    ustawWidocznosc("lcgGniazda", stanowisko("ZABLOKUJ_ZMIANE_GPD", QStringLiteral("0")) != u"1");
    // The chooser's data is set up even when the chooser is hidden. ZwrocGpdId reads the work
    // centre from it either way, and the ChangeId below starts it at the station's own one.
    m_gniazda = std::make_unique<TvynComboBoxId2>(cbGniazda, QStringLiteral("0"), false);
    m_gniazda->SetProperty(QStringLiteral("FIRST_POSITION"), kWszystkie);
    m_gniazda->SetView(trm::Widok(IDX("MI_GPRD")), QStringLiteral("KOD"), QString(),
                       QStringLiteral("KOD COLLATE UNICODE_CI"));
    m_gniazda->ChangeId(stanowisko("FK_GPD", QStringLiteral("0")).toInt());
}

void TfmTrmPrd::After_TrybBezPracownika()
{
    // With no login to trigger it, the first load of the list has to happen here.
    RefreshGrid();
    if (stanowisko("CZYTNIK_AUTOMATYCZNIE", QStringLiteral("0")).toInt() == 1)
        PokazCzytnik();
}

void TfmTrmPrd::OnShow()
{
    TvynFrame::OnShow();
    if (isVisible())
        ustawFocusWylogowany();
    else   // shown by its host right after: the focus once it is on the screen
        QMetaObject::invokeMethod(
            this, [this] { ustawFocusWylogowany(); }, Qt::QueuedConnection);
}

void TfmTrmPrd::ustawFocusWylogowany()
{
    // Without login the reader types into the code field; with the field closed into the list,
    // whose Enter says why.
    if (TrybBezLogowania && dostepny("edKod"))
        UstawFocusNaKod();
    else if (QWidget *tabela = TrybBezLogowania && Lista() ? Lista()->tvMain->tableWidget() : nullptr)
        tabela->setFocus();
    else if (widoczny("lcgGniazda") && cbGniazda->isEnabled() && widoczny("lcgZaloguj"))
        cbGniazda->setFocus();
    else if (edIdentyfikator->isVisibleTo(this) && edIdentyfikator->isEnabled())
        edIdentyfikator->setFocus();
}

void TfmTrmPrd::UstawFocusNaKod()
{
    // Does nothing while the field is hidden or disabled, so the button handlers can call it
    // without checking the mode or the state.
    if (edKod->isVisibleTo(this) && edKod->isEnabled())
        edKod->setFocus();
}

void TfmTrmPrd::CreateMainLstPrd()
{
    // The old list goes before the parameter map is rewritten, because it was created with a
    // pointer to that same map. The map is a member so that it outlives this call.
    m_lista.reset();
    m_parametryListy = {
        {QStringLiteral("_@HIDE_TITLE"), QStringLiteral("1")},
        {QStringLiteral("MAINLSTID"), kStanPrd},
        {QStringLiteral("FK_PRC"), QStringLiteral("0")},
        {QStringLiteral("_@HIDE_BUTTONS"), QStringLiteral("1")},
        {QStringLiteral("_@MULTISELECT"), TrybBezLogowania ? QStringLiteral("0") : QStringLiteral("1")},
    };
    if (!AppIF)
        return;
    // The choice of view also decides what a row's id means. PokazSzczegoly passes it on as
    // TERMINAL_EPR_ID for MI_TRMEPR and as TERMINAL_PPR_ID for MI_TRMPRD.
    const int sql = TrybBezLogowania ? IDX("MI_TRMEPR") : IDX("MI_TRMPRD");
    m_lista.reset(AppIF->fmLista(IDX("MI_MAIN"), -1, sql, &m_parametryListy, m_obszarListy));
    TxfmListaBazowa *lista = Lista();
    if (!lista)
        return;
    // The list was created inside this area and may already be in its layout, so it is added just
    // when it is missing there.
    if (m_obszarListy->layout()->indexOf(lista) < 0)
        m_obszarListy->layout()->addWidget(lista);
    lista->OnRecordDblClick = [this](QObject *) { Dwuklik(); };
    auto *tabela = qobject_cast<QTableView *>(lista->tvMain->tableWidget());
    // Without login the table's Enter goes through eventFilter, which can answer with the reason
    // why registering is closed.
    if (tabela && TrybBezLogowania)
        tabela->installEventFilter(this);
    if (tabela) {
        tabela->verticalHeader()->setMinimumSectionSize(kWysokoscWiersza);
        tabela->verticalHeader()->setDefaultSectionSize(kWysokoscWiersza);
        tabela->horizontalHeader()->setMinimumHeight(kWysokoscWiersza);
    }
    // What follows needs a logged-in worker: selecting several rows, buttons that depend on the
    // current row, and the supervisor's colouring.
    if (TrybBezLogowania)
        return;
    // A tap toggles a row: the selection of a finger.
    if (tabela)
        tabela->setSelectionMode(QAbstractItemView::MultiSelection);
    connect(lista->tvMain, &vyn::widgets::GridTableView::focusedRowChanged, this, [this] { wierszZmieniony(); });
    vyn::views::ustawWyglad(*lista->tvMain, {QStringLiteral("PRC_IMIE_NAZWISKO")},
                            [this](const vyn::views::PoleWiersza &wiersz) {
                                vyn::views::Wyglad w;
                                bool jest = false;
                                const QVariant v = wiersz(QStringLiteral("PRC_IMIE_NAZWISKO"), &jest);
                                // While a supervisor is logged in, names other than the
                                // supervisor's own turn red. Both members are read when a cell is
                                // styled, not when the list is built, which matters because
                                // Zaloguj creates the list before it knows who is logging in. Rows
                                // without a name keep their normal colour.
                                if (jest && !v.isNull() && IdAdmina > 0 && v.toString() != NazwiskoAdmina)
                                    w.kolor = Qt::red;
                                return w;
                            });
}

// ---- login ----

int TfmTrmPrd::Zaloguj()
{
    // Each attempt starts with a new list, even one that is then refused. Results above 0 mean a
    // login, and btZalogujClick relies on that.
    CreateMainLstPrd();
    // The identifier is the worker's login: passed on, never logged.
    TAppMapa p{{QStringLiteral("NUMER_SERYJNY"), edIdentyfikator->text()},
               {QStringLiteral("NIE_POKAZUJ_DLG"), QStringLiteral("1")}};
    TAppMapa wynik;
    const int pracownik = TLog::OperacjaObiektu(IDX("MI_PRC"), sloty::prc::kIdPrcFromNumSer, &p, this, 0, &wynik);
    // An inactive worker ends the attempt here, so the same identifier is not tried as a group
    // card afterwards.
    if (AppLog::vynValue(&wynik, QStringLiteral("NIEAKTYWNY")) == u"1")
        return 0;
    // The identifier is looked up as a worker first. When no worker number comes back, the same
    // text is tried as the card of a piecework group.
    return pracownik >= 1 ? LogowaniePracownika(pracownik) : LogowanieGrupy();
}

bool TfmTrmPrd::prawo(int pracownik, const char *kod) const
{
    return trm::PrawoTerminala(pracownik, kod);
}

int TfmTrmPrd::LogowaniePracownika(int pracownik)
{
    // The refusal comes before any member changes, so a worker without the right leaves the login
    // state as it was.
    if (!prawo(pracownik, "UPR_TRM")) {
        AppIF->Kom(QStringLiteral("Brak uprawnień do tego typu operacji!"), vynKmn::kmnInformacja, 3);
        return 0;
    }
    // A supervisor is remembered twice: IdAdmina keeps the supervisor, while IdPracownika starts
    // out the same and later follows the worker of the focused row.
    if (prawo(pracownik, "UPR_TRM_PDG")) {
        IdAdmina = pracownik;
        NazwiskoAdmina = GetPrcImieNazwisko(pracownik);
    }
    TvynRecord rekord;
    if (TvynTable *t = tabela(IDX("MI_PRC")))
        t->SelectRecordPk(&rekord, QString::number(pracownik), true);
    IdPracownika = pracownik;
    edPracownik->setText(QStringLiteral(" Zalogowany: ") + AppLog::vynValue(&rekord, QStringLiteral("KOD")));
    UstawEdGniazdo();
    StanEkranu = kZalogowany;
    TAppMapa pusta;
    TAppMapa odczyt;
    // With the answer 1 no entry record is added and the list opens with all items. With any other
    // answer FUN_WEJDZ is registered and the list opens on the paused items.
    if (operacjaEcz(sloty::ecz::kSprawdzOdczyt, &pusta, pracownik, &odczyt) == 1) {
        TrybObecnosci = kWyjdz;
        StanEkranu = kStanPrd;
        FiltrStatusu = kWszystkie;
    } else {
        DodajRekord(FUN_WEJDZ);
        StanEkranu = kStanPrd;
        TrybObecnosci = kWyjdz;
        FiltrStatusu = kWstrzymane;
        // The screen and the paused items are brought up before the question below, so the worker
        // sees what it refers to.
        StanFormatki();
        RefreshGrid();
        TAppMapa klucze{{QStringLiteral("ID_PRC"), QString::number(pracownik)}};
        // The key is left out when no work centre is chosen, instead of being passed as 0.
        if (ZwrocGpdId() > 0)
            klucze[QStringLiteral("ID_GPD")] = QString::number(ZwrocGpdId());
        // The question is asked just when something is paused, and the answer 0 is the one that
        // resumes.
        if (operacjaEcz(sloty::ecz::kIloscWstrzymanych, &klucze, 0, nullptr) > 0
            && AppIF->Kom(QStringLiteral("Czy wznowić wszystkie wstrzymane produkty zalogowanego pracownika?"),
                          vynKmn::kmnOstrzezenie)
                == 0)
            operacjaEcz(sloty::ecz::kWznowWszystkieWstrzymaneEczDlaPracownika, &klucze, 0, nullptr);
    }
    // Reads the list again, as the resume above may have changed the items. The state is already
    // PRD, so this works although btZalogujClick has not yet switched the screen.
    RefreshGrid();
    if (stanowisko("CZYTNIK_AUTOMATYCZNIE", QStringLiteral("0")).toInt() == 1)
        PokazCzytnik();
    return pracownik;
}

int TfmTrmPrd::LogowanieGrupy()
{
    TvynTable *grupy = tabela(IDX("MI_AGR"));
    TvynRecord grupa;
    // The card is bound to the statement, never part of its text (nor of a trace of it).
    const int wynik = grupy && !edIdentyfikator->text().isEmpty()
        ? grupy->SelectRecordEqual(&grupa, QStringLiteral("NUMER_SERYJNY"), edIdentyfikator->text(), true)
        : 0;
    // An empty identifier also ends up here, with 0 and without a query. Zero and negative results
    // are handled alike, and the caller takes both as not logged in.
    if (wynik <= 0) {
        vyn::rtl::beep();
        AppIF->Kom(QStringLiteral("Nieznany identyfikator."), vynKmn::kmnInformacja, 2);
        StanEkranu = kWylogowany;
        if (edIdentyfikator->isVisibleTo(this) && edIdentyfikator->isEnabled())
            edIdentyfikator->setFocus();
        return wynik;
    }
    const QString id = AppLog::vynValue(&grupa, QStringLiteral("ID")).trimmed();
    ListaGrupy.clear();
    if (TvynTable *czlonkowie = tabela(IDX("MI_APR"))) {
        vyn::data::StringList lista;
        const TvynRecord czyja{{QStringLiteral("FK_APR_AGR"), id}};
        czlonkowie->SelectListWhere(&lista, QStringLiteral("FK_APR_PRC"),
                                    czlonkowie->MakeWhere(&czyja, QString())
                                        + QStringLiteral(" AND FK_APR_PRC IS NOT NULL"),
                                    false, true, false);
        // The members become numbers so that they can be cleaned up: entries that are not above 0
        // are dropped, the rest sorted and repeats removed. From 7, 3, 7 and 0 the list becomes 3,
        // 7, and the filter later joins it as "3,7".
        std::vector<int> klucze;
        for (const QString &c : lista.texts())
            if (c.trimmed().toInt() > 0)
                klucze.push_back(c.trimmed().toInt());
        std::sort(klucze.begin(), klucze.end());
        klucze.erase(std::unique(klucze.begin(), klucze.end()), klucze.end());
        for (int k : klucze)
            ListaGrupy << QString::number(k);
    }
    UstawEdGniazdo();
    // A group number above 0 is what opens pause, resume and details without asking for a worker's
    // right, and what closes the reader button.
    IdGrupy = id;
    edPracownik->setText(QStringLiteral(" Zalogowany: ") + AppLog::vynValue(&grupa, QStringLiteral("KOD")));
    StanEkranu = kZalogowany;
    TrybObecnosci = kGrupa;
    RefreshGrid();
    // The caller counts results above 0 as a login. A group id that is not a positive number would
    // read as a refusal, so the result is at least 1.
    return std::max(1, id.toInt());
}

void TfmTrmPrd::Wyloguj()
{
    // The ids and the group list are cleared before StanFormatki, because its rules show the login
    // group just when there is neither a worker nor a group.
    IdPracownika = 0;
    IdAdmina = 0;
    NazwiskoAdmina.clear();
    ListaGrupy.clear();
    IdGrupy = QStringLiteral("0");
    IdNsr = 0;
    edPracownik->setText(kNiezalogowany);
    edKod->clear();
    edIdentyfikator->clear();
    StanEkranu = kWylogowany;
    StanFormatki();
    RefreshGrid();
    qobject_cast<QPushButton *>(Element(QStringLiteral("btWszystkie")))->setChecked(true);
    StanFormatki();
}

void TfmTrmPrd::UstawEdGniazdo()
{
    // Visibility is measured against the login group and not the frame, so the answer is the same
    // whether that group is on the screen or hidden after a login.
    if (!TrybBezLogowania
        && Element(QStringLiteral("lcgGniazda"))->isVisibleTo(Element(QStringLiteral("lcgZaloguj")))) {
        const int id = m_gniazda ? m_gniazda->GetId() : 0;
        // With no particular work centre chosen the field is left empty.
        edGniazdo->setText(id > 0 ? QStringLiteral(" Gniazdo : ") + m_gniazda->GetValue(QStringLiteral("KOD"))
                                  : QString());
        return;
    }
    QString kod;
    // The chooser is absent or locked, so the code comes from the station's own work centre.
    if (TvynView *v = trm::Widok(IDX("MI_GPRD")))
        v->SelectFieldPk(kod, QStringLiteral("KOD"),
                         QString::number(stanowisko("FK_GPD", QStringLiteral("0")).toInt()));
    edGniazdo->setText(QStringLiteral(" Gniazdo : ") + kod);
}

int TfmTrmPrd::ZwrocIdAdminaLubPracownika() const
{
    // IdAdmina is set only for a worker who holds the supervisor's right.
    return IdAdmina > 0 ? IdAdmina : IdPracownika;
}

int TfmTrmPrd::ZwrocGpdId() const
{
    // The chooser is not set up in this mode, so the station's setting is the source. In both
    // modes callers treat 0 as no work centre.
    if (TrybBezLogowania)
        return stanowisko("FK_GPD", QStringLiteral("0")).toInt();
    return m_gniazda ? std::max(0, m_gniazda->GetId()) : 0;
}

bool TfmTrmPrd::ZalogowanaGrupaAkordowa() const
{
    // Both parts matter: the member list alone would not tell a group login from a single
    // worker's.
    return !ListaGrupy.isEmpty() && IdPracownika == 0;
}

int TfmTrmPrd::GetPrcId(int wiersz) const
{
    QString prc;
    // The argument is the record's id in MI_TRMPRD, as BiezaceId gives it, not a position in the
    // list. The result is 0 when there is no row or no worker on it.
    if (TvynView *v = trm::Widok(IDX("MI_TRMPRD")); v && wiersz > 0)
        v->SelectFieldPk(prc, QStringLiteral("FK_PRC"), QString::number(wiersz));
    return prc.trimmed().toInt();
}

QString TfmTrmPrd::GetPrcImieNazwisko(int pracownik) const
{
    QString nazwisko;
    TvynView *v = trm::Widok(IDX("MI_TRMPRD"));
    // The name is taken first from the view behind the list, in the very column the list colours.
    // The colouring compares whole texts, so the two spellings have to agree.
    if (v) {
        const TvynRecord warunek{{QStringLiteral("FK_PRC"), QString::number(pracownik)}};
        v->SelectFieldWhere(nazwisko, QStringLiteral("PRC_IMIE_NAZWISKO"), v->MakeWhere(&warunek, QString()));
    }
    if (nazwisko.isEmpty()) {
        // Not assigned to anything yet: the name as the employees' record gives it.
        TvynRecord r;
        if (TvynTable *t = tabela(IDX("MI_PRC")); t && t->SelectRecordPk(&r, QString::number(pracownik), true) > 0)
            nazwisko = QStringList{AppLog::vynValue(&r, QStringLiteral("IMIE")).trimmed(),
                                   AppLog::vynValue(&r, QStringLiteral("NAZWISKO")).trimmed()}
                           .join(u' ')
                           .trimmed();
    }
    return nazwisko;
}

bool TfmTrmPrd::CzyRejestrujemyCzasPracy(int wiersz) const
{
    QString rejestruj;
    TvynView *v = trm::Widok(IDX("MI_TRMPRD"));
    // When the row can't be read, as with an empty list, the answer is true. The worker's rights
    // then decide about pause and resume.
    if (!v || v->SelectFieldPk(rejestruj, QStringLiteral("EPR_REJESTRUJ_CZAS_PRACY"), QString::number(wiersz)) <= 0)
        return true;
    return rejestruj.trimmed() == u"1";
}

// ---- the list ----

void TfmTrmPrd::WarunkiFiltru_TrybPracownik(TAppMapa &warunki) const
{
    if (TrybBezLogowania)
        return;
    // A supervisor gets no worker condition, even while IdPracownika follows the focused row. A
    // single worker is filtered by number and a group by its members joined with commas. With
    // nobody logged in the key is left out.
    if (IdPracownika > 0)
        warunki[QStringLiteral("FK_PRC")] = IdAdmina > 0 ? kNull : QString::number(IdPracownika);
    else if (!ListaGrupy.isEmpty())
        warunki[QStringLiteral("FK_PRC")] = ListaGrupy.join(u',');
    warunki[QStringLiteral("FK_GPD")] = ZwrocGpdId() != 0 ? QString::number(ZwrocGpdId()) : kNull;
}

void TfmTrmPrd::WarunkiFiltru_Wspolne(TAppMapa &warunki) const
{
    // Paused becomes status 2 and started becomes 1. Any other filter value, the one for all items
    // included, puts no status into the condition.
    warunki[QStringLiteral("PPR_STATUS")] = FiltrStatusu == kWstrzymane ? QStringLiteral("2")
        : FiltrStatusu == kRozpoczete                                   ? QStringLiteral("1")
                                                                        : kNull;
    warunki[QStringLiteral("EPR_ZAKONCZONY")] = QStringLiteral("0");
}

void TfmTrmPrd::WarunkiFiltru_BezPracownika(TAppMapa &warunki) const
{
    if (!TrybBezLogowania)
        return;
    // No worker is known here, so the list is narrowed by the station's work centre and to stages
    // that do not register working time.
    warunki[QStringLiteral("FK_PRC")] = kNull;
    const int gpd = ZwrocGpdId();
    warunki[QStringLiteral("FK_GPD")] = gpd != 0 ? QString::number(gpd) : kNull;
    warunki[QStringLiteral("EPR_REJESTRUJ_CZAS_PRACY")] = QStringLiteral("0");
}

void TfmTrmPrd::RefreshGrid()
{
    // The first and the last of the three helpers exclude each other by mode, so neither
    // overwrites the other's FK_PRC or FK_GPD.
    TAppMapa warunki;
    WarunkiFiltru_TrybPracownik(warunki);
    WarunkiFiltru_Wspolne(warunki);
    WarunkiFiltru_BezPracownika(warunki);
    // The PRD state is enough on its own, so a handler may set the state and load the list before
    // the screen has been switched.
    if (!widoczny("lcgLista") && StanEkranu != kStanPrd)
        return;
    // Going back to all items also drops the narrowing by IdNsr. The other filters keep it.
    if (FiltrStatusu == kWszystkie)
        IdNsr = 0;
    warunki[QStringLiteral("NSR_ID")] = IdNsr > 0 ? QString::number(IdNsr) : kNull;
    TxfmListaBazowa *lista = Lista();
    if (!lista)
        return;
    // The conditions are handed over first, because the refresh after it is to read with them.
    lista->ExecCmd(QStringLiteral("FIXED_CONDITIONS"), &warunki);
    lista->Refresh(0);
    // A tap adds a row to an empty selection.
    lista->tvMain->clearSelection();
}

// ---- the screen states ----

void TfmTrmPrd::StanFormatki()
{
    if (TrybBezLogowania)
        StanFormatki_TrybBezPracownika();
    else
        StanFormatki_TrybPracownik();
}

void TfmTrmPrd::StanFormatki_TrybBezPracownika()
{
    // What goes is hidden before what comes is shown: both at once would grow the window.
    for (const bool pokaz : {false, true})
        for (const auto &r : kEkranBezLogowania) {
            if (r.cecha == Cecha::Widoczny && r.wartosc == pokaz)
                ustawWidocznosc(r.element, r.wartosc);
            else if (r.cecha == Cecha::Dostepny && !pokaz)
                ustawDostepnosc(r.element, r.wartosc);
        }
    edPracownik->setText(kNiezalogowany);
    // Has to come after the table. The table enables btCzytnik, and this call then sets it again
    // from the station's setting, together with lcgStartStop and edKod.
    WylaczRejestracjePrzebieguProdukcji();
}

bool TfmTrmPrd::WylaczRejestracjePrzebieguProdukcji()
{
    const bool rejestruj = stanowisko("CZYTNIK_PO_ZALOGOWANIU", QStringLiteral("0")).toInt() != 0;
    for (const char *e : kRejestracjaBezLogowania)
        ustawDostepnosc(e, rejestruj);
    return rejestruj;
}

void TfmTrmPrd::StanFormatki_TrybPracownik()
{
    // The inputs are copied once, so both passes judge every rule by the same values, whatever the
    // showing and hiding sets off in between.
    const TStanEkranu s{ZwrocIdAdminaLubPracownika(), int(ListaGrupy.size()), StanEkranu, TrybObecnosci};
    // What goes is hidden before what comes is shown: both at once would grow the window.
    for (const bool pokaz : {false, true})
        for (const TRegulaEkranu &r : kEkranPracownika) {
            // In PRD with a worker logged in, the first pass hides lcgZaloguj, lcgLogo and
            // lcgMenu, and the second shows lcgInfoGorne, lcgDown and lcgLista. Enabling moves
            // nothing on the screen, so it is done once, in the first pass.
            if (r.cecha == Cecha::Widoczny && r.warunek(s) == pokaz)
                ustawWidocznosc(r.element, pokaz);
            else if (r.cecha == Cecha::Dostepny && !pokaz)
                ustawDostepnosc(r.element, r.warunek(s));
        }
    // The focus comes after the rules because a hidden or disabled field would not take it. In the
    // ZALOGOWANY state it is left alone.
    if (StanEkranu == kStanPrd || StanEkranu == kWstecz)
        UstawFocusNaKod();
    else if (StanEkranu == kWylogowany)
        ustawFocusWylogowany();
    // The rights depend on the current row, so they are worked out just while the list is on the
    // screen.
    if (widoczny("lcgLista")) {
        ustawDostepnosc("btCzytnik", IdGrupy.toInt() <= 0);
        StanButtonowZUprawnieniami();
    }
}

bool TfmTrmPrd::prawoAdmina(const char *kod) const
{
    // While a supervisor is logged in the supervisor's rights count, not those of the worker whose
    // row has the focus.
    return prawo(ZwrocIdAdminaLubPracownika(), kod);
}

void TfmTrmPrd::StanButtonowZUprawnieniami()
{
    const bool grupa = IdGrupy.toInt() > 0;
    const TxfmListaBazowa *lista = Lista();
    const int wiersz = lista ? const_cast<TxfmListaBazowa *>(lista)->BiezaceId() : 0;
    // The row comes before the rights: on a row that does not register working time, pause and
    // resume are disabled for everyone, groups included.
    if (CzyRejestrujemyCzasPracy(wiersz)) {
        ustawDostepnosc("btWstrzymaj", grupa || prawoAdmina("UPR_TRM_WST"));
        ustawDostepnosc("btWznow", grupa || prawoAdmina("UPR_TRM_WZN"));
    } else {
        ZmienUkladDlaRejestracjiCzasu(false);
    }
    ustawDostepnosc("btSzczegoly", grupa || prawoAdmina("UPR_TRM_SZC"));
}

void TfmTrmPrd::ZmienUkladDlaRejestracjiCzasu(bool rejestruj)
{
    ustawDostepnosc("btWstrzymaj", rejestruj);
    ustawDostepnosc("btWznow", rejestruj);
}

void TfmTrmPrd::wierszZmieniony()
{
    // A supervisor works on behalf of the worker in the focused row. If supervisor 5 moves to a
    // row of worker 12, IdPracownika becomes 12 and IdAdmina stays 5. A row without a worker
    // leaves the previous number in place.
    if (IdAdmina > 0) {
        if (TxfmListaBazowa *lista = Lista()) {
            const int prc = GetPrcId(lista->BiezaceId());
            if (prc > 0)
                IdPracownika = prc;
        }
    }
    StanButtonowZUprawnieniami();
}

// ---- details ----

void TfmTrmPrd::PokazSzczegoly()
{
    TxfmListaBazowa *lista = Lista();
    const int wiersz = lista ? lista->BiezaceId() : 0;
    if (wiersz <= 0 || !AppIF)
        return;
    TAppMapa p;
    if (TrybBezLogowania) {
        p[QStringLiteral("TERMINAL_EPR_ID")] = QString::number(wiersz);
    } else {
        p[QStringLiteral("TERMINAL_PPR_ID")] = QString::number(wiersz);
        // The supervisor and group keys are left out when they do not apply, so the details form
        // receives them with numbers above 0.
        if (IdAdmina > 0)
            p[QStringLiteral("TERMINAL_ADMIN")] = QString::number(IdAdmina);
        if (IdGrupy.toInt() > 0)
            p[QStringLiteral("GRUPA_AKORDOWA")] = IdGrupy;
    }
    p[QStringLiteral("_@WIDTH")] = SzerokoscOkna;
    p[QStringLiteral("_@HEIGHT")] = WysokoscOkna;
    AppIF->ShowFormForFrame(QStringLiteral("MI_TRMSZC"), &p, this);
    RefreshGrid();
}

void TfmTrmPrd::Dwuklik()
{
    // Without login there is no worker whose right could be checked, so the double tap opens the
    // details directly.
    if (TrybBezLogowania || prawoAdmina("UPR_TRM_SZC"))
        PokazSzczegoly();
}

// ---- the buttons and keys ----

void TfmTrmPrd::btZalogujClick()
{
    const bool zalogowany = Zaloguj() > 0;
    // A refused login does not run the screen rules; the login group stays as it is, ready for the
    // next card.
    if (zalogowany)
        StanFormatki();
    if (edIdentyfikator->isVisibleTo(this) && edIdentyfikator->isEnabled()) {
        // A refused card: the reader types the next one over it.
        if (!zalogowany)
            edIdentyfikator->setFocus();
        edIdentyfikator->selectAll();
    }
}

void TfmTrmPrd::btWejdzClick()
{
    DodajRekord(FUN_WEJDZ);
    StanEkranu = kStanPrd;
    // From now on the menu offers the end of work in place of the start.
    TrybObecnosci = kWyjdz;
    StanFormatki();
    RefreshGrid();
}

void TfmTrmPrd::cxButton4Click()
{
    StanEkranu = kStanPrd;
    StanFormatki();
    RefreshGrid();
}

void TfmTrmPrd::btWsteczDoMenuClick()
{
    // The worker stays logged in. Unlike ZALOGOWANY, this state also shows the products button,
    // which leads back to the list.
    StanEkranu = kWstecz;
    StanFormatki();
}

void TfmTrmPrd::btStartClick()
{
    Start();
    // The focus goes back to the code field after the action, so that the next reading lands
    // there.
    UstawFocusNaKod();
}

void TfmTrmPrd::btWstrzymajClick()
{
    StopLubWstrzymaj(FUN_WSTRZYMAJ);
    UstawFocusNaKod();
}

void TfmTrmPrd::btWznowClick()
{
    DodajRekord(FUN_WZNOW);
    UstawFocusNaKod();
}

void TfmTrmPrd::btStopClick()
{
    // The item stays disabled while the finish runs, and is enabled again whatever it gives.
    QWidget *stop = Element(QStringLiteral("btStop"));
    stop->setEnabled(false);
    // The destructor runs on every way out of this method, an exception included. While the button
    // is disabled F4 can't press it either, because Klawisz asks dostepny first.
    struct Przywroc
    {
        QWidget *w;
        ~Przywroc() { w->setEnabled(true); }
    } przywroc{stop};
    Stop();
    UstawFocusNaKod();
}

void TfmTrmPrd::btOdswiezClick()
{
    if (!widoczny("lcgLista"))
        return;
    // Reads again with the conditions already set. RefreshGrid would build them anew and clear the
    // selection.
    if (TxfmListaBazowa *lista = Lista())
        lista->Refresh(0);
    UstawFocusNaKod();
}

void TfmTrmPrd::FiltrClick(const QString &filtr)
{
    FiltrStatusu = filtr;
    const std::pair<const QString *, const char *> przyciski[] = {
        {&kWszystkie, "btWszystkie"}, {&kWstrzymane, "btWstrzymane"}, {&kRozpoczete, "btRozpoczete"}};
    // A tap on a checkable button toggles it before this runs, so tapping the filter in force
    // would release it. Setting all three puts that right and releases the other two.
    for (const auto &[f, nazwa] : przyciski)
        qobject_cast<QPushButton *>(Element(QLatin1String(nazwa)))->setChecked(*f == filtr);
    RefreshGrid();
    // Needs the row count of the list just read, so it follows the refresh.
    powodPustejListy();
    UstawFocusNaKod();
}

// A worker's filter that shows no row says why, as the terminal's information closing itself.
void TfmTrmPrd::powodPustejListy() const
{
    const TxfmListaBazowa *lista = Lista();
    // Meant for a single worker: a group has no IdPracownika, and a supervisor's list is not
    // limited to one person.
    if (TrybBezLogowania || IdPracownika <= 0 || IdAdmina > 0 || !lista || !widoczny("lcgLista")
        || lista->tvMain->rowCount() > 0 || !AppIF)
        return;
    // Fills the %1 in the sentences below. Without a chosen work centre it is empty and the
    // sentence closes up around it.
    const QString gniazdo = ZwrocGpdId() != 0 ? QStringLiteral(" w wybranym gnieździe produkcyjnym") : QString();
    const QString powod = FiltrStatusu == kWstrzymane
        ? QStringLiteral("Brak wstrzymanych etapów: żaden etap zalogowanego pracownika%1 nie jest wstrzymany.")
        : FiltrStatusu == kRozpoczete
        ? QStringLiteral("Brak rozpoczętych etapów: zalogowany pracownik nie rozpoczął żadnego etapu%1.")
        : QStringLiteral("Brak etapów do wykonania: zalogowanemu pracownikowi nie przydzielono żadnego "
                         "niezakończonego etapu produkcji%1.");
    AppIF->Kom(powod.arg(gniazdo), vynKmn::kmnInformacja, 3);
}

void TfmTrmPrd::btGoraDolClick(int krok)
{
    TxfmListaBazowa *lista = Lista();
    if (!widoczny("lcgLista") || !lista)
        return;
    const int wiersz = lista->tvMain->focusedRow() + krok;
    // Steps past either end are ignored. With 10 rows, going down from row 9 gives 10 and nothing
    // moves.
    if (wiersz >= 0 && wiersz < lista->tvMain->rowCount())
        lista->tvMain->setFocusedRow(wiersz);
}

void TfmTrmPrd::btZaznaczClick()
{
    TxfmListaBazowa *lista = Lista();
    if (widoczny("lcgLista") && lista)
        lista->tvMain->selectAll();
}

void TfmTrmPrd::Klawisz(int klawisz)
{
    // The function keys belong to the product list. On the login screen and in the menu they are
    // taken but have no effect.
    if (!widoczny("lcgLista"))
        return;
    for (const auto &[k, przycisk] : kKlawisze) {
        if (k != klawisz)
            continue;
        // A key goes through the button's own click, so it obeys the same enabling as a tap. For
        // an unavailable button a message appears if powodBezLogowania has a reason to give.
        if (dostepny(przycisk))
            qobject_cast<QPushButton *>(Element(QLatin1String(przycisk)))->click();
        else if (const QString powod = powodBezLogowania(przycisk); !powod.isEmpty())
            AppIF->Kom(powod, vynKmn::kmnInformacja, 3);
        return;
    }
}

namespace {

bool klawiszTerminala(const QKeyEvent *zdarzenie)
{
    // A function key held with Shift, Ctrl or Alt is not the terminal's and stays free for other
    // uses. The keypad flag is no such modifier and is let through.
    if (zdarzenie->modifiers() & ~Qt::KeypadModifier)
        return false;
    return std::ranges::any_of(kKlawisze, [zdarzenie](const auto &k) { return k.first == zdarzenie->key(); });
}

}   // namespace

bool TfmTrmPrd::event(QEvent *zdarzenie)
{
    if (zdarzenie->type() == QEvent::ShortcutOverride && klawiszTerminala(static_cast<QKeyEvent *>(zdarzenie))) {
        // Accepting the override tells Qt to deliver the key as an ordinary press instead of
        // firing a shortcut. It then arrives in keyPressEvent.
        zdarzenie->accept();
        return true;
    }
    // Its tab chosen again: a reader's code goes into the terminal, not the tab bar.
    if (zdarzenie->type() == QEvent::Show && !isAncestorOf(QApplication::focusWidget()))
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Checked again because the call is queued: by the time it runs, the frame may be
                // hidden or a field inside it may already have the focus.
                if (isVisible() && !isAncestorOf(QApplication::focusWidget()))
                    ustawFocusWylogowany();
            },
            Qt::QueuedConnection);
    return TvynFrame::event(zdarzenie);
}

void TfmTrmPrd::keyPressEvent(QKeyEvent *zdarzenie)
{
    if (!klawiszTerminala(zdarzenie)) {
        TvynFrame::keyPressEvent(zdarzenie);
        return;
    }
    // Accepted even when Klawisz finds nothing to do, so that the key does not travel on to the
    // parent widgets.
    zdarzenie->accept();
    Klawisz(zdarzenie->key());
}

bool TfmTrmPrd::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    if (zdarzenie->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent *>(zdarzenie)->key();
        // Enter ends a reading or an entry, and what it does depends on the field that has the
        // focus. Returning true uses the key up, so the widget itself does not handle it as well.
        if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
            if (obiekt == edIdentyfikator) {
                btZalogujClick();
                return true;
            }
            if (obiekt == edKod) {
                SzukajKod();
                return true;
            }
            // Asked without a button name, since Enter in the list belongs to none. With an empty
            // reason the table handles Enter itself.
            const QString powod = powodBezLogowania(nullptr);
            if (!powod.isEmpty() && Lista() && obiekt == Lista()->tvMain->tableWidget()) {
                AppIF->Kom(powod, vynKmn::kmnInformacja, 3);
                return true;
            }
            // Covers the chooser and its inner widgets: once the work centre is picked, Enter
            // moves on to the identifier.
            if (obiekt == cbGniazda || cbGniazda->isAncestorOf(qobject_cast<QWidget *>(obiekt))) {
                edIdentyfikator->setFocus();
                return true;
            }
        }
    }
    return TvynFrame::eventFilter(obiekt, zdarzenie);
}

#include "moc_ufmTrmPrd.cpp"
