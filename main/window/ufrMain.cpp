// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrMain.h"
#include "Figures.h"

#include "Convert.h"
#include "EditItem.h"
#include "NavBar.h"
#include "Shell.h"
#include "uAppBrakFunkcji.h"
#include "uAppConst.h"
#include "uAppDM.h"
#include "uAppWidoki.h"
#include "uAppData.h"
#include "uAppLog.h"
#include "uAppLogLogin.h"
#include "uAppPainter.h"
#include "uAppRepozytoria.h"
#include "uAppSql.h"
#include "uAppWersja.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uCfgSloty.h"
#include "uCshSloty.h"
#include "uCtcSloty.h"
#include "uDmdSloty.h"
#include "uIstSloty.h"
#include "uOczekujaceSloty.h"
#include "uPrlSloty.h"
#include "uRejestracja.h"
#include "ufrMainElementy.h"
#include "uvynDbTable.h"
#include "uvynDbTechIBC.h"
#include "uvynDevExpressPl.h"
#include "uvynInterface.h"
#include "uvynKartotekiRepositoryItems.h"
#include "uvynLogOdbiorca.h"
#include "uvynParametry.h"
#include "uvynRefreshAkcje.h"
#include "uvynSystemLog.h"
#include "uxfrEdycja.h"
#include "uvynTable.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// Builds the main window, starts the user's session in it and turns clicks and command numbers
// into frames, edit forms and logic operations. The constructor lays out widgets; Inicjalizuj logs
// in and fills the shared AppData maps; the first show runs FormShow, which creates the tab
// controller, sets visibility and starts the login timer. Bar and menu clicks meet in
// KliknijElement, and frames open through OtworzRamke. The order construct, log in, show has to be
// kept, since later steps read what earlier ones stored. Closing runs FormClose, which ends the
// session before the logic objects go.
TfrMain *frMain = nullptr;

using namespace tarvo::glowne;

namespace {

const QString kBudowa = QStringLiteral("_@BUILD_INFO");
// In milliseconds: tmrLogin fires every two minutes.
constexpr int kOkresLogowania = 120000;
// The longest wait for the update check at closing, in milliseconds.
constexpr int kLimitZatrzymania = 2000;
// The position is the section number for Sekcja and UstawSekcje: 0 company, 1 workstation, 2 user,
// 3 warehouse, 4 date.
const char *const kSekcje[] = {"Firma", "Stanowisko", "Użytkownik", "Magazyn", "Data"};
const char *const kPanele[] = {"Data bieżąca", "Wersja programu", ""};

// The literals hold Polish letters in UTF-8, so a Latin-1 conversion would garble them. A null
// pointer gives a null string.
QString tekst(const char *s)
{
    return QString::fromUtf8(s);
}

// Answers 0 while AppIF or its resolver is missing, so a lookup made that early goes on with 0
// instead of calling an empty function.
int idx(const QString &nazwa)
{
    return AppIF && AppIF->IConst ? AppIF->IConst(nazwa) : 0;
}

QString stala(const QString &nazwa)
{
    return AppIF && AppIF->AppConst ? AppIF->AppConst->Const(nazwa) : QString();
}

QString knf(const QString &klucz)
{
    return vyn::rtl::VarToStr(IF->Knf(klucz));
}

// A production system user holds no right, a VYN user every other one, the empty code is held.
// The shared check answers by area: the main window's codes are read in the open area "1".
bool prawo(const char *kod)
{
    // Both flags are needed for the refusal, and they are tested before the flag that grants
    // everything, so a user with all three set still holds no right.
    const bool systemowy = AppData->Val(mapy::kUzytkownik, QStringLiteral("PRODUKCJA")) == u"1"
        && AppData->Val(mapy::kUzytkownik, QStringLiteral("SYSTEMOWY")) == u"1";
    if (systemowy)
        return false;
    if (AppData->Val(mapy::kUzytkownik, QStringLiteral("VYN")) == u"1")
        return true;
    // A null code is turned into the empty one; the rule DowolnyUzytkownik relies on this to mean
    // anyone but a production system user.
    return LogCommon::Uprawnienie(kod ? tekst(kod) : QString(), QStringLiteral("1"));
}

bool jestKnf(const QString &grupa, const QString &klucz)
{
    // The group is tested first because its entry is dereferenced at once.
    return IF->Konfiguracja.Exs(grupa) && IF->Konfiguracja.Val(grupa)->Exs(klucz);
}

// The system log's lines also go into the log memo.
class LogDoMemo : public TvynLogOdbiorca
{
public:
    // Holds a bare pointer to the memo, so the log has to stop using this object before the
    // window's widgets are destroyed.
    explicit LogDoMemo(QPlainTextEdit *memo) : m_memo(memo) {}
    int Dodaj(const QString &linia, const void *) override
    {
        m_memo->appendPlainText(linia);
        // The answer is the memo's current block count; it levels off at the memo's maximum
        // instead of counting the lines ever added.
        return m_memo->blockCount();
    }

private:
    QPlainTextEdit *m_memo;
};

// "KEY", "KEY=value" or "KEY=#MI_NAME" (the identifier's number) entries separated by "|".
TAppMapa parametry(const char *opis)
{
    TAppMapa mapa;
    for (const QString &wpis : tekst(opis).split(u'|', Qt::SkipEmptyParts)) {
        // Splits at the first equals sign, so a value may contain further ones.
        // "TYP=0|HARMONOGRAM" gives TYP "0" and HARMONOGRAM "1"; a key given twice keeps the last
        // value.
        const qsizetype rowne = wpis.indexOf(u'=');
        const QString klucz = rowne < 0 ? wpis : wpis.left(rowne);
        QString wartosc = rowne < 0 ? QStringLiteral("1") : wpis.mid(rowne + 1);
        if (wartosc.startsWith(u'#'))
            wartosc = QString::number(idx(wartosc.mid(1)));
        mapa[klucz] = wartosc;
    }
    return mapa;
}

// An index of an opening request: null the identifier itself, "=" -2, "Tag" the tag, a number, or
// an identifier name.
int indeks(const char *opis, int identyfikator, int tag)
{
    if (!opis)
        return identyfikator;
    const QString s = tekst(opis);
    if (s == u"=")
        return -2;
    if (s == u"Tag")
        return tag;
    bool liczba = false;
    // Numbers are tried before names, and a negative one is a number too: "-1" gives -1, while
    // "MI_ZPR" fails the conversion and is looked up as an identifier.
    const int n = s.toInt(&liczba);
    return liczba ? n : idx(s);
}

// Returns a pointer into the table itself, so it is valid as long as the table is. The first row
// with the tag wins; null means no row.
template <class T>
const T *znajdzTag(std::span<const T> tabela, int tag)
{
    for (const T &w : tabela)
        if (w.tag == tag)
            return &w;
    return nullptr;
}

// Compares names in table order and returns the first match, or null. Callers climb from item to
// parent with it, so a parent's name must be spelled as in its own row.
const ElementMenu *elementMenu(const QString &nazwa)
{
    for (const ElementMenu &e : ElementyMenu())
        if (nazwa == tekst(e.nazwa))
            return &e;
    return nullptr;
}

TvynDbWhereConditions warunek(vynSqlGlobal::vynWhereOperators op, const QString &wartosc)
{
    return TvynDbWhereConditions(op, wartosc, QString(), false, false);
}

// An unknown name gives 0, not an error.
int tagMenu(const char *nazwa)
{
    const ElementMenu *e = elementMenu(tekst(nazwa));
    return e ? e->tag : 0;
}

const Otwieracz *otwieracz(const QString &nazwa)
{
    for (const Otwieracz &o : Otwieracze())
        if (nazwa == tekst(o.komponent))
            return &o;
    return nullptr;
}

}   // namespace

// ---- Construction ----

TfrMain::TfrMain(QWidget *parent) : QMainWindow(parent), Teraz([] { return QDateTime::currentDateTime(); })
{
    setObjectName(QStringLiteral("frMain"));
    // The order matters: zbudujObszar creates the splitter and the bar's panel, zbudujPasek fills
    // that panel, and zbudujNaglowek takes the central widget set by the first and wraps it under
    // the header.
    zbudujObszar();
    zbudujPasek();
    zbudujNaglowek();
    zbudujStatus();
    zbudujMenu();
    zbudujMotywy();
    tiCzas = new QTimer(this);
    tiCzas->setObjectName(QStringLiteral("tiCzas"));
    tiCzas->setInterval(1000);
    connect(tiCzas, &QTimer::timeout, this, &TfrMain::tiCzasTimer);
    // The clock may run before the login, because its handler touches just the labels built above
    // and Teraz.
    tiCzas->start();
    tmrLogin = new QTimer(this);
    tmrLogin->setObjectName(QStringLiteral("tmrLogin"));
    // The timer is prepared but not started: its handler works with the session, so FormShow
    // starts it once the login has been confirmed.
    tmrLogin->setInterval(kOkresLogowania);
    connect(tmrLogin, &QTimer::timeout, this, &TfrMain::tmrLoginTimer);
    imgIkonaZuno = new QLabel(this);
    imgIkonaZuno->setObjectName(QStringLiteral("imgIkonaZuno"));
    imgIkonaZuno->setPixmap(QPixmap(QCoreApplication::applicationDirPath() + QStringLiteral("/zuno.png")));
    imgIkonaZuno->hide();
    resize(1280, 800);   // the size left when the window is no longer maximized
    // Qt's offscreen and minimal platforms have no real screen, so for them the answer is false.
    EkranOkna = [] {
        const QString platforma = QGuiApplication::platformName();
        return platforma != u"offscreen" && platforma != u"minimal";
    };
}

TfrMain::~TfrMain()
{
    ZatrzymajSprawdzanieAktualizacji(kLimitZatrzymania);
    // A window destroyed without an accepted close still has its tabs; closing them here gives
    // their frames BeforeDestroy while the tab widget exists.
    if (!m_zamkniety)
        zamknijZakladki();
    // The log was given the bare pointer of m_log, which dies with this object; without the reset
    // the next log line would use freed memory.
    if (m_log)
        IF->Log->Przekieruj(nullptr);
    // The registered function captures this, so it has to leave the registry before the window
    // does.
    if (m_pomoc && IF)
        IF->Funkcje.Del(QStringLiteral("Sst_Pomoc"));
    AppLog::RozlaczBaze();
    // Only a window that read them leaves them: one left before the login ended (three failed
    // logins) never took the saved state and would save its own.
    if (m_opcjeWczytane)
        OpcjePaskaNawigacji(QStringLiteral("ZAPISZ"));
    // The global is cleared only if it points to this window; another window's pointer stays.
    if (frMain == this)
        frMain = nullptr;
}

void TfrMain::zbudujObszar()
{
    splMain = new QSplitter(Qt::Horizontal, this);
    splMain->setObjectName(QStringLiteral("splMain"));
    setCentralWidget(splMain);

    paNavBar = new QWidget(splMain);
    paNavBar->setObjectName(QStringLiteral("paNavBar"));
    paMain = new QWidget(splMain);
    paMain->setObjectName(QStringLiteral("paMain"));
    splMain->addWidget(paNavBar);
    splMain->addWidget(paMain);
    // Stretch goes to pane 1 alone, so widening the window enlarges the work area and leaves the
    // navigation bar's width as it is.
    splMain->setStretchFactor(1, 1);
    splMain->setSizes({185, 1000});
    // The bar stays hidden until FormShow has set the items' visibility, so a user does not see
    // entries he has no right to.
    paNavBar->hide();

    auto *uklad = new QVBoxLayout(paMain);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    paMessage = new QLabel(paMain);
    paMessage->setObjectName(QStringLiteral("paMessage"));
    paMessage->setFixedHeight(27);
    paMessage->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont pogrubiona = paMessage->font();
    pogrubiona.setBold(true);
    paMessage->setFont(pogrubiona);
    // QLabel has no click signal; the clicks on this strip and on its icon are picked up in
    // eventFilter.
    paMessage->installEventFilter(this);
    paMessage->hide();
    imgMessage = new QLabel(paMessage);
    imgMessage->setObjectName(QStringLiteral("imgMessage"));
    // One pixel of margin on each side: 25 pixels of icon in a strip 27 pixels high.
    imgMessage->setGeometry(1, 1, 25, 25);
    imgMessage->setAttribute(Qt::WA_TranslucentBackground);
    imgMessage->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(25, 25));
    imgMessage->installEventFilter(this);
    cxPageControl1 = new QTabWidget(paMain);
    cxPageControl1->setObjectName(QStringLiteral("cxPageControl1"));
    cxPageControl1->setTabsClosable(true);
    cxPageControl1->setDocumentMode(true);
    cxPageControl1->setMovable(false);
    connect(cxPageControl1, &QTabWidget::currentChanged, this, &TfrMain::pokazPrzyciskZamykania);
    auto *idz = new QToolButton(cxPageControl1);
    idz->setObjectName(QStringLiteral("btZakladki"));
    idz->setText(QStringLiteral("▾"));
    idz->setPopupMode(QToolButton::InstantPopup);
    idz->setMenu(new QMenu(idz));
    // The list is filled at the moment the menu opens, so opening, closing and renaming tabs needs
    // no bookkeeping here.
    connect(idz->menu(), &QMenu::aboutToShow, this, &TfrMain::wypelnijMenuZakladek);
    cxPageControl1->setCornerWidget(idz, Qt::TopRightCorner);
    // Ctrl+W and Ctrl+F4 close the current tab through the controller's close path.
    auto *zamknijZakladke = new QAction(this);
    zamknijZakladke->setObjectName(QStringLiteral("acZamknijZakladke"));
    zamknijZakladke->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::CTRL | Qt::Key_F4)});
    zamknijZakladke->setShortcutContext(Qt::WindowShortcut);
    // Emits the signal the tab's own close button sends, so the shortcut shares its handler. With
    // no tabs the current index is -1, hence the count test.
    connect(zamknijZakladke, &QAction::triggered, this, [this] {
        if (cxPageControl1->count() > 0)
            Q_EMIT cxPageControl1->tabCloseRequested(cxPageControl1->currentIndex());
    });
    addAction(zamknijZakladke);
    splLog = new QFrame(paMain);
    splLog->setObjectName(QStringLiteral("splLog"));
    splLog->setFixedHeight(4);
    splLog->hide();
    meLog = new QPlainTextEdit(paMain);
    meLog->setObjectName(QStringLiteral("meLog"));
    meLog->setReadOnly(true);
    meLog->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Caps the memory a long session can take: beyond 10000 blocks QPlainTextEdit drops the oldest
    // lines.
    meLog->setMaximumBlockCount(10000);
    meLog->hide();
    uklad->addWidget(paMessage);
    uklad->addWidget(cxPageControl1, 1);
    uklad->addWidget(splLog);
    uklad->addWidget(meLog);
}

void TfrMain::zbudujPasek()
{
    auto *uklad = new QVBoxLayout(paNavBar);
    uklad->setContentsMargins(0, 0, 0, 0);
    // A one-line strip: a yellow bold label filling a 25-pixel panel, transparent until a count shows.
    auto pasekInfo = [this, uklad](const QString &panel, const QString &etykieta, const QString &tytul,
                                   QLabel *&label) {
        auto *w = new QWidget(paNavBar);
        w->setObjectName(panel);
        w->setFixedHeight(25);
        auto *l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        label = new QLabel(tytul, w);
        label->setObjectName(etykieta);
        label->setToolTip(QStringLiteral("Kliknij aby zobaczyć szczegóły"));
        label->setAlignment(Qt::AlignCenter);
        label->setFrameStyle(QFrame::Panel | QFrame::Raised);
        QFont f(QStringLiteral("Tahoma"));
        f.setPixelSize(13);
        f.setBold(true);
        label->setFont(f);
        QPalette kolory = label->palette();
        // The yellow is only stored in the palette here; it becomes visible when wypelnijPasek
        // turns on the background fill.
        kolory.setColor(QPalette::Window, Qt::yellow);
        label->setPalette(kolory);
        label->setAutoFillBackground(false);
        l->addWidget(label);
        w->hide();
        // The label fills the panel, but a click may arrive at either, so both report to
        // eventFilter.
        w->installEventFilter(this);
        label->installEventFilter(this);
        uklad->addWidget(w);
        return w;
    };
    paPow = pasekInfo(QStringLiteral("paPow"), QStringLiteral("laPrzypomnienia"), QStringLiteral("Przypomnienia"),
                      laPrzypomnienia);
    paAwarie = pasekInfo(QStringLiteral("paAwarie"), QStringLiteral("laAwarie"), QStringLiteral("Awarie"), laAwarie);
    nbMain = new vyn::widgets::NavBar(paNavBar);
    nbMain->setObjectName(QStringLiteral("nbMain"));
    uklad->addWidget(nbMain, 1);
    cbNavBar = new QCheckBox(QStringLiteral("Rozwijaj jedną grupę"), paNavBar);
    cbNavBar->setObjectName(QStringLiteral("cbNavBar"));
    cbNavBar->setChecked(true);
    uklad->addWidget(cbNavBar);

    const vyn::widgets::NavBar::UpdateBlock blok(*nbMain);
    // An item belongs to the group row read last, so the table has to begin with a group and list
    // its items right after it; an item ahead of any group would be linked to -1.
    int grupa = -1;
    for (const ElementPaska &e : ElementyPaska()) {
        if (e.grupa) {
            grupa = nbMain->addGroup(tekst(e.nazwa), tekst(e.tytul));
            continue;
        }
        const int pozycja = nbMain->addItem(tekst(e.nazwa), tekst(e.tytul), e.tag);
        // At this stage one rule is looked at, the one that starts hidden. The others need the
        // user's rights and wait for ustawWidocznosc.
        nbMain->setItemVisible(pozycja, e.warunek.regula != Regula::FormaUkryty);
        nbMain->addLink(grupa, pozycja);
    }
    for (const char *nazwa : GrupyZwiniete())
        nbMain->setGroupExpanded(nbMain->groupIndex(tekst(nazwa)), false);
    // The click is passed on by item name, not by index, so that the bar and the menu can share
    // KliknijElement.
    connect(nbMain, &vyn::widgets::NavBar::linkClicked, this,
            [this](int, int item) { KliknijElement(nbMain->itemName(item)); });
    connect(nbMain, &vyn::widgets::NavBar::contextMenuRequested, this, &TfrMain::nbMainMouseDown);
    connect(nbMain, &vyn::widgets::NavBar::groupClicked, this, &TfrMain::nbMainGroupClick);
    m_grupaUlubionych = nbMain->groupIndex(QStringLiteral("nbgrUlubione"));

    pmNavBar = new QMenu(this);
    pmNavBar->setObjectName(QStringLiteral("pmNavBar"));
    QAction *dodaj = pmNavBar->addAction(QStringLiteral("Dodaj do ulubionych"), this, &TfrMain::pmiDodajClick);
    dodaj->setObjectName(QStringLiteral("pmiDodaj"));
    QAction *usun = pmNavBar->addAction(QStringLiteral("Usuń z ulubionych"), this, &TfrMain::pmiUsunClick);
    usun->setObjectName(QStringLiteral("pmiUsun"));
}

void TfrMain::zbudujNaglowek()
{
    hcTarvo = new QWidget(this);
    hcTarvo->setObjectName(QStringLiteral("hcTarvo"));
    auto *uklad = new QHBoxLayout(hcTarvo);
    uklad->setContentsMargins(4, 2, 4, 2);
    for (int i = 0; i < int(std::size(kSekcje)); ++i) {
        auto *tytul = new QLabel(tekst(kSekcje[i]) + QStringLiteral(":"), hcTarvo);
        auto *wartosc = new QLabel(hcTarvo);
        wartosc->setObjectName(QStringLiteral("hcTarvo%1").arg(i));
        QFont f = wartosc->font();
        f.setBold(true);
        wartosc->setFont(f);
        uklad->addWidget(tytul);
        uklad->addWidget(wartosc, 1);
        m_sekcje << wartosc;
    }
    // The header sits above the work area, below the menu.
    auto *gora = new QWidget(this);
    auto *kolumna = new QVBoxLayout(gora);
    kolumna->setContentsMargins(0, 0, 0, 0);
    kolumna->setSpacing(0);
    kolumna->addWidget(hcTarvo);
    // takeCentralWidget hands the splitter over alive. Replacing the central widget directly would
    // make QMainWindow delete the old one, with the whole work area in it.
    kolumna->addWidget(takeCentralWidget(), 1);
    setCentralWidget(gora);
}

void TfrMain::zbudujStatus()
{
    QStatusBar *st = statusBar();
    st->setObjectName(QStringLiteral("stTarvo"));
    QFont f = st->font();
    f.setBold(true);
    st->setFont(f);
    for (int i = 0; i < int(std::size(kPanele)); ++i) {
        auto *panel = new QLabel(tekst(kPanele[i]), st);
        panel->setObjectName(QStringLiteral("stTarvo%1").arg(i));
        st->addWidget(panel, i == 2 ? 1 : 0);
        m_panele << panel;
    }
}

void TfrMain::zbudujMenu()
{
    QMenuBar *mm = menuBar();
    mm->setObjectName(QStringLiteral("mmTarvo"));
    // Parents are collected in a pass of their own, because the next one must know on meeting an
    // item whether it becomes a submenu or a plain entry.
    QSet<QString> rodzice;
    for (const ElementMenu &e : ElementyMenu())
        if (e.rodzic)
            rodzice << tekst(e.rodzic);
    QHash<QString, QMenu *> menu;
    for (const ElementMenu &e : ElementyMenu()) {
        const QString nazwa = tekst(e.nazwa);
        QAction *akcja = nullptr;
        // Finds menus made so far, so a parent's row has to stand before the rows of its children.
        QMenu *wRodzicu = e.rodzic ? menu.value(tekst(e.rodzic)) : nullptr;
        if (!e.rodzic || rodzice.contains(nazwa)) {
            QMenu *m = wRodzicu ? wRodzicu->addMenu(tekst(e.tytul)) : mm->addMenu(tekst(e.tytul));
            // The menu gets a suffix because its action below takes the plain name. Akcja then
            // finds submenus and plain entries alike, and hiding that action hides the whole
            // submenu.
            m->setObjectName(nazwa + QStringLiteral("Menu"));
            menu.insert(nazwa, m);
            akcja = m->menuAction();
        } else {
            akcja = wRodzicu->addAction(tekst(e.tytul));
            connect(akcja, &QAction::triggered, this, [this, nazwa] { KliknijElement(nazwa); });
        }
        akcja->setObjectName(nazwa);
        akcja->setData(e.tag);
        akcja->setVisible(e.warunek.regula != Regula::FormaUkryty);
    }
    if (QAction *pomoc = Akcja(QStringLiteral("Oprogramie1")))
        pomoc->setShortcut(QKeySequence(Qt::Key_F1));

    pmProdukcja = new QMenu(this);
    pmProdukcja->setObjectName(QStringLiteral("pmProdukcja"));
    pmGpr = new QMenu(this);
    pmGpr->setObjectName(QStringLiteral("pmGpr"));
    // The chosen entry's data is read as the group number; the menu is passed along because
    // otworzGrupe decides by it what to open.
    connect(pmProdukcja, &QMenu::triggered, this, [this](QAction *a) { otworzGrupe(pmProdukcja, a->data().toInt()); });
    connect(pmGpr, &QMenu::triggered, this, [this](QAction *a) { otworzGrupe(pmGpr, a->data().toInt()); });
    pmZwroty = new QMenu(this);
    pmZwroty->setObjectName(QStringLiteral("pmZwroty"));
    pmZwroty->addAction(QStringLiteral("Zwroty do dostawców"));
    pmZwroty->addAction(QStringLiteral("Zwroty od odbiorców"));
    for (QMenu *m : {pmProdukcja, pmGpr, pmZwroty})
        m->setStyle(TAppPainter::StylMenu());
}

QAction *TfrMain::Akcja(const QString &nazwa) const
{
    // Searches the whole tree under the menu bar, so the depth of an entry does not matter.
    // Returns null for an unknown name, which callers have to test.
    return menuBar()->findChild<QAction *>(nazwa);
}

QString TfrMain::Sekcja(int i) const
{
    // A number outside the header's sections gives an empty string instead of reading past the
    // list.
    return i >= 0 && i < m_sekcje.size() ? m_sekcje[i]->text() : QString();
}

void TfrMain::UstawSekcje(int i, const QString &tresc)
{
    if (i >= 0 && i < m_sekcje.size())
        m_sekcje[i]->setText(tresc);
}

QString TfrMain::PanelStatusu(int i) const
{
    return i >= 0 && i < m_panele.size() ? m_panele[i]->text() : QString();
}

// ---- The creation chain ----

bool TfrMain::Inicjalizuj()
{
    try {
        // The chain stops at the first failure: the globals are tested before the steps that
        // dereference them, and the user steps run only after those before the login passed.
        if (IF && AppIF && AppDM && AppData && krokiPrzedLogowaniem() && krokiUzytkownika())
            Zainicjowany = true;
    } catch (...) {
        tarvo::ZapiszWyjatek(QStringLiteral("TfrMain::Inicjalizuj"));
        Zainicjowany = false;
    }
    // Marks the window as ended, so that closeEvent lets it go without asking about open edits.
    if (!Zainicjowany)
        m_zakonczony = true;
    return Zainicjowany;
}

bool TfrMain::krokiPrzedLogowaniem()
{
    const bool zuno = knf(QStringLiteral("PROGRAM_NAME")) == u"ZUNO";
    if (zuno)
        QApplication::setWindowIcon(QIcon(imgIkonaZuno->pixmap()));
    UstawMotyw(nullptr);
    // The memo has to be set as receiver before the steps below, or what they log would not appear
    // in it. m_log keeps the receiver alive for as long as the redirect lasts.
    m_log = std::make_unique<LogDoMemo>(meLog);
    IF->Log->Przekieruj(m_log.get());
    PublikujInformacjeBudowy();
    if (!AppSql)
        AppSql = new TAppSql();
    RegisterActionsAndModules();
    const QString tytul = knf(QStringLiteral("MAIN_FORM_CAPTION"));
    // A MAIN_FORM_CAPTION of "0" means that no caption of its own is set; the title is then
    // PROGRAM_CAPTION.
    setWindowTitle(tytul == u"0" ? knf(QStringLiteral("PROGRAM_CAPTION")) : tytul);
    return true;
}

void TfrMain::PublikujInformacjeBudowy()
{
    for (const WpisBudowy &w : InformacjeBudowy())
        if (!jestKnf(kBudowa, tekst(w.klucz)))
            IF->SetKnf(kBudowa, tekst(w.klucz), tekst(w.wartosc));
    if (knf(QStringLiteral("PROGRAM_NAME")) == u"ZUNO") {
        IF->DelKnf(kBudowa, QStringLiteral("PRN_COPYRIGHT"));
        IF->SetKnf(kBudowa, QStringLiteral("PRN_COPYRIGHT"), tekst(CopyrightZuno));
    }
}

bool TfrMain::krokiUzytkownika()
{
    NazwaBazy.clear();
    // A login answer of 0 or less ends the start quietly; Inicjalizuj then returns false and
    // nothing below has been loaded.
    if (AppLog::Zaloguj(AppDM->BazyIni.get(), NazwaBazy, this) <= 0)
        return false;
    // The name is taken over from the session, which is what the header and the alias below show
    // and use.
    NazwaBazy = AppData->Val(mapy::kSesja, QStringLiteral("BAZA"));
    UstawMotyw(nullptr);
    {
        TvynKartotekiRepositoryItems listy(IF);
    }   // the lookup lists of the master tables
    WczytajZalaczniki();
    ostrzezenieAlfa();
    TAppMapa pusta, wynik;
    // The date check stands before the workstation and the settings are read; a refusal here stops
    // the start as a failed login does.
    if (Operacja(QStringLiteral("MI_LGW"), sloty::lgw::kSprawdzDaty, &pusta, &wynik) <= 0)
        return false;
    UstawSekcje(0, NazwaBazy);
    AppDM->SetDBAliasName(NazwaBazy);
    const int stanowisko = AppLog::WczytajNumerStanowiska(this);
    if (stanowisko <= 0)
        return false;

    // Loads one record by its key straight into an AppData map. An unregistered table is logged
    // and gives -1; the calls below do not test the answer, so the start goes on without that
    // record.
    auto czytaj = [](const char *identyfikator, TAppMapa &mapa, const QString &klucz, bool wyczysc) {
        if (TvynTable *t = AppIF->Tables.Val(idx(tekst(identyfikator))))
            return t->SelectRecordPk(&mapa, klucz, wyczysc);
        IF->Log->Error(QStringLiteral("[TfrMain] Brak tabeli %1.").arg(tekst(identyfikator)));
        return -1;
    };
    czytaj("MI_SSS", AppData->Systemowe(), QStringLiteral("1"), false);
    czytaj("MI_UST", AppData->Ustawienia(), QStringLiteral("1"), true);
    // May rewrite MGZ_DOMYSLNY, so it has to run before the next line reads that value.
    KorygujMagazyn();
    UstawMagazyn(AppData->Val(mapy::kUzytkownik, QStringLiteral("MGZ_DOMYSLNY")).toInt());
    czytaj("MI_KMP", AppData->Stanowisko(), QString::number(stanowisko), true);
    czytaj("MI_WLT", AppData->Waluta(), QString::number(AppLog::System(QStringLiteral("WLT_PODSTAWOWA"))), true);
    AppData->Data = QDateTime(QDate::currentDate(), QTime());
    // Copied from the workstation record, so this has to follow the MI_KMP read above; earlier it
    // would store an old or empty ID.
    AppData->Sesja()[QStringLiteral("KMP_ID")] = AppData->Val(mapy::kStanowisko, QStringLiteral("ID"));
    AppData->Sesja()[QStringLiteral("UZT_ID")] = AppData->Val(mapy::kUzytkownik, QStringLiteral("ID"));
    UstawCeny();
    TvynDevExpressPl::QuantumGridTranslate();
    OpcjePaskaNawigacji(QStringLiteral("WCZYTAJ"));
    RejestrujOdswiezanie();
    TvynParametry linki;
    IF->F(QStringLiteral("Sst_Load_Help_Links"), &linki);
    return true;
}

// The strips' refresh actions, registered once and run once.
void TfrMain::RejestrujOdswiezanie()
{
    auto rejestruj = [](auto akcja) {
        // The name is taken while the action is surely alive; it is needed again after ownership
        // has been settled.
        const QString nazwa = akcja->getNazwa();
        // Once ActReg accepts, the registry owns the action and the smart pointer must let go, or
        // it would be freed twice. On a refusal the new object is freed here, and Exe still runs
        // by name.
        if (IF->ActReg(nazwa, akcja.get()))
            akcja.release();
        IF->Exe(nazwa);
    };
    rejestruj(std::unique_ptr<TvynRefreshPrzypomnienia>(vynNew<TvynRefreshPrzypomnienia>()));
    rejestruj(std::unique_ptr<TvynRefreshAwarie>(vynNew<TvynRefreshAwarie>()));
}

void TfrMain::KopiaPierwszegoLogowania()
{
    TvynTable *logowania = AppIF->Tables.Val(idx(QStringLiteral("MI_LGW")));
    const int stanowisko = AppData->Val(mapy::kStanowisko, QStringLiteral("ID")).toInt();
    const int logowanie = AppData->Val(mapy::kSesja, QStringLiteral("LGW_ID")).toInt();
    if (!logowania || stanowisko <= 0)
        return;
    // The day by the server's clock, as the backups' own rule counts it.
    if (logowania->RecordCount(QStringLiteral(" WHERE KMP_ID = %1 AND ID <> %2 AND ZALOGOWANO >= CURRENT_DATE")
                                   .arg(stanowisko)
                                   .arg(logowanie))
        != 0)
        return;
    TAppMapa pusta, wynik;
    Operacja(QStringLiteral("MI_KZP"), sloty::kzp::kWykonajKopieZapasowa, &pusta, &wynik);
}

// Registers that accept attachments: the MODEL names, in ID order.
void TfrMain::WczytajZalaczniki()
{
    TvynTable *ewidencja = AppIF->Tables.Val(idx(QStringLiteral("MI_EWD")));
    if (!ewidencja)
        return;
    const TvynRecord warunek{{QStringLiteral("ZALACZNIKI"), QStringLiteral("1")}};
    TvynRecordSet wiersze;
    ewidencja->SelectRecordSet(&wiersze, ewidencja->MakeWhere(&warunek, QString()), QStringLiteral("ID"), true);
    // Names are appended and the list is not cleared first, so a second call on the same window
    // would double them.
    for (const TvynRecord &w : wiersze) {
        const QString model = AppLog::vynValue(&w, QStringLiteral("MODEL"));
        if (!model.isEmpty())
            vZALACZNIKI << model;
    }
}

void TfrMain::ostrzezenieAlfa()
{
    // Starting from "0" means that a missing table or a field left unread raises no warning.
    QString alfa = QStringLiteral("0");
    if (TvynTable *wersja = AppIF->Tables.Val(idx(QStringLiteral("MI_WRS"))))
        wersja->SelectFieldWhere(alfa, QStringLiteral("WERSJA_ALFA"), QString());
    if (alfa.trimmed() == u"1")
        AppIF->Kom(QStringLiteral("Wybrana baza jest w wersji testowej Alfa (wersja niestabilna). Niektóre funkcje "
                                  "mogą działać nieprawidłowo."),
                   vynKmn::kmnInformacja);
}

// A user without the spare-parts right whose default warehouse is a spare-parts warehouse starts in
// the main warehouse (in AppData only). An empty, non-numeric or non-positive default (no warehouse)
// starts there too.
void TfrMain::KorygujMagazyn()
{
    // A reference, so the corrections below change the user's values in AppData itself and nothing
    // is written to the database.
    TAppMapa &uzytkownik = AppData->Uzytkownik();
    const QString glowny = QString::number(AppLog::System(QStringLiteral("MGZ_GLOWNY")));
    bool liczba = false;
    const int domyslny = AppLog::vynValue(&uzytkownik, QStringLiteral("MGZ_DOMYSLNY")).trimmed().toInt(&liczba);
    // An empty text or "abc" leaves liczba false; "-1" converts well, so the sign needs its own
    // test.
    if (!liczba || domyslny <= 0) {
        uzytkownik[QStringLiteral("MGZ_DOMYSLNY")] = glowny;
        return;
    }
    if (prawo("UPR_MSZ_MCZ"))
        return;
    TvynTable *magazyny = AppIF->Tables.Val(idx(QStringLiteral("MI_MGZ")));
    // The default changes only when the warehouse record was found and is marked as a spare-parts
    // one; if the table or the record cannot be read, the user's own default stays.
    TAppMapa magazyn;
    if (magazyny && magazyny->SelectRecordPk(&magazyn, QString::number(domyslny), true) > 0
        && AppLog::vynValue(&magazyn, QStringLiteral("MAGAZYN_CZESCI")) == u"1")
        uzytkownik[QStringLiteral("MGZ_DOMYSLNY")] = glowny;
}

// " 3 " gives 3 and "0" gives 0; an empty text, "x" or "-1" falls back to 2.
int TfrMain::Precyzja(const QString &t)
{
    bool liczba = false;
    const int n = t.trimmed().toInt(&liczba);
    return liczba && n >= 0 ? n : 2;
}

// 3 gives "000" and 0 an empty string. Callers pass numbers from Precyzja, which are not negative.
QString TfrMain::Zera(int precyzja)
{
    return QString(precyzja, u'0');
}

QString TfrMain::FormatCeny(int precyzja)
{
    return vyn::rtl::priceFormat(precyzja, 6);
}

void TfrMain::UstawCeny()
{
    const int s = Precyzja(AppLog::Konfiguracja(QStringLiteral("CENY_SPRZEDAZY_PRECYZJA")));
    const int p = Precyzja(AppLog::Konfiguracja(QStringLiteral("CENY_ZAKUPU_PRECYZJA")));
    vyn::rtl::setPriceDecimals(s, p);
    // Sale and purchase prices have separate precisions. With 2 and 4 configured, cxerCena and
    // cxerFrCena_Sprzedazy show two decimals, the two purchase items four.
    const std::pair<const char *, int> elementy[] = {
        {"cxerCena", s}, {"cxerCena_Zakupu", p}, {"cxerFrCena_Sprzedazy", s}, {"cxerFrCena_Zakupu", p}};
    // A repository item that does not exist is passed over, so the remaining ones still get their
    // format.
    for (const auto &[nazwa, n] : elementy)
        if (vyn::widgets::EditItem *e = TAppRepozytoria::cxerMain().get(tekst(nazwa)))
            e->changeProperties([f = FormatCeny(n)](vyn::widgets::EditProperties &w) { w.displayFormat = f; });
    // Each precision is stored as a number and as a run of zeros: 4 is kept as "4" and as "0000".
    TAppMapa &w = AppData->Wartosci();
    w[QStringLiteral("CENY_SPRZEDAZY_PRECYZJA")] = QString::number(s);
    w[QStringLiteral("CENY_ZAKUPU_PRECYZJA")] = QString::number(p);
    w[QStringLiteral("CENY_SPRZEDAZY_PRECYZJA_STRING")] = Zera(s);
    w[QStringLiteral("CENY_ZAKUPU_PRECYZJA_STRING")] = Zera(p);
    const QScreen *ekran = QGuiApplication::primaryScreen();
    w[QStringLiteral("WYSOKOSC_EKRANU")] = QString::number(ekran ? ekran->geometry().height() : 0);
}

// ---- Showing ----

void TfrMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Qt sends a show event after each hide and show, while FormShow may create the controller and
    // start the session only once.
    if (m_pokazany)
        return;
    // Set before FormShow runs, so neither a show event raised from inside it nor an exception
    // leads to a second run.
    m_pokazany = true;
    try {
        FormShow();
    } catch (...) {
        tarvo::ZapiszWyjatek(QStringLiteral("TfrMain::FormShow"));
    }
}

void TfrMain::FormShow()
{
    // Covers a window shown although Inicjalizuj failed: it ends the program before anything that
    // needs the session is touched.
    if (!Zainicjowany || !IF || !AppIF || !AppData) {
        zakonczProgram();
        return;
    }
    // OtworzRamke addresses its requests to the controller named MAIN, so this one has to exist
    // before the first frame is opened further down.
    TvynParametry kontroler;
    kontroler.InsOvr(QStringLiteral("NAME"), QStringLiteral("MAIN"));
    kontroler.Obiekty.Ins(QStringLiteral("PAGE_CONTROL"), cxPageControl1);
    IF->Exe(QStringLiteral("CREATE_CXPC_FRAME_CONTROLLER"), &kontroler);
    PrzekodujHaslaSmtp();
    PrzeniesPlikiIniAnaliz();
    SzyfrujHaslaSklepuIPomocy();
    if (const QString uklad = PlikUkladuNawigacji(); !uklad.isEmpty() && QFileInfo::exists(uklad))
        WczytajUkladNawigacji(uklad);

    // A workstation with code K1 and ID 7 appears as "K1 [ID: 7]".
    auto kodIId = [](int mapa) -> QString {
        return AppData->Val(mapa, QStringLiteral("KOD")) + QStringLiteral(" [ID: ")
            + AppData->Val(mapa, QStringLiteral("ID")) + QStringLiteral("]");
    };
    // The arguments 4 and 1 select AppData maps, not sections: the first map goes to the
    // workstation section, the second to the user section.
    UstawSekcje(1, kodIId(4));
    UstawSekcje(2, kodIId(1));
    UstawSekcje(4, vyn::rtl::DateToStr(AppData->Data.date()));
    m_panele[1]->setText(knf(QStringLiteral("PROGRAM_CAPTION")) + QStringLiteral(" v. ")
                         + stala(QStringLiteral("PRN_WERSJA_PROGRAMU")));
    m_panele[2]->setText(vyn::rtl::VarToStr(IF->Knf(kBudowa, QStringLiteral("PRN_COPYRIGHT"))));

    TAppMapa pusta;
    // Asked before the login timer, the backup and the reservations, so a refused login leaves
    // none of them started.
    if (Operacja(QStringLiteral("MI_LGW"), sloty::lgw::kCzyMoznaLogowac, &pusta, nullptr) <= 0) {
        zakonczProgram();
        return;
    }
    tmrLogin->start();
    KopiaPierwszegoLogowania();
    const int rezerwacje = idx(QStringLiteral("SPI_P_DPZ_ZWOLNIJ_REZERWACJE"));
    // A missing procedure is only logged; the reservations then stay as they are and the window
    // opens all the same.
    if (AppDM && AppIF->Procs.Val(rezerwacje)) {
        TAppMapa we, wy;
        AppLog::SPExecute(rezerwacje, &we, &wy, AppDM->DbT);
    } else {
        IF->Log->Warning(QStringLiteral("[TfrMain] Brak procedury zwalniania rezerwacji."));
    }
    // Has to run before ukladKasjera: run afterwards, it would bring back the menus that layout
    // hides.
    ustawWidocznosc();
    JednaGrupaNaStart();
    if (prawo("UPR_SPR_ECNSP"))
        Operacja(QStringLiteral("MI_ACS"), sloty::acs::kPokazCenyDoZatwierdzenia, nullptr, nullptr);
    paNavBar->show();
    // The bar gets 185 and the work area the rest, but at least 400: a width of 1280 gives 1095, a
    // width of 500 gives 400.
    splMain->setSizes({185, qMax(width() - 185, 400)});
    ukladKasjera();
    ukladProdukcyjny();
    UsunZawartoscKatalogu(stala(QStringLiteral("KATALOG_TYMCZASOWY_ZALACZNIKOW")));
    UruchomSprawdzanieAktualizacji();
    // Registered only now, late in the start; the answer is kept in m_pomoc so that the destructor
    // withdraws the function only if it was entered.
    m_pomoc = IF->Funkcje.Ins(QStringLiteral("Sst_Pomoc"), [this](TvynParametry *p) { return PokazPomoc(p); });
    // The switch in WykonajPolecenie has no case for 1014, so this command takes effect through a
    // row of PoleceniaRamek.
    WykonajPolecenie(1014);
}

bool TfrMain::widoczny(const QString &nazwa) const
{
    // A name is tried as a bar group, then as a bar item, then as a menu action, and the first hit
    // decides. An unknown name counts as not visible.
    if (const int g = nbMain->groupIndex(nazwa); g >= 0)
        return nbMain->isGroupVisible(g);
    if (const int i = nbMain->itemIndex(nazwa); i >= 0)
        return nbMain->isItemVisible(i);
    const QAction *a = Akcja(nazwa);
    return a && a->isVisible();
}

void TfrMain::ustawWidoczny(const QString &nazwa, bool pokaz)
{
    // Keeps the same lookup order as widoczny, so that reading and setting a name concern the same
    // object. An unknown name is ignored.
    if (const int g = nbMain->groupIndex(nazwa); g >= 0)
        nbMain->setGroupVisible(g, pokaz);
    else if (const int i = nbMain->itemIndex(nazwa); i >= 0)
        nbMain->setItemVisible(i, pokaz);
    else if (QAction *a = Akcja(nazwa))
        a->setVisible(pokaz);
}

bool TfrMain::warunekSpelniony(const QString &nazwa, int indeks, bool menu) const
{
    // The index is a position in the table that the menu flag selects, so both have to come from
    // the same loop.
    const Warunek &w = menu ? ElementyMenu()[size_t(indeks)].warunek : ElementyPaska()[size_t(indeks)].warunek;
    // A null name counts as not shown, so a copying rule may leave some of its sources out.
    auto pokazany = [this](const char *n) { return n && widoczny(tekst(n)); };
    switch (w.regula) {
    // These two keep the state the widget has at the moment, which was first set when the bar and
    // the menu were built.
    case Regula::FormaPokazany:
    case Regula::FormaUkryty: return widoczny(nazwa);
    case Regula::Zawsze: return true;
    case Regula::Nigdy: return false;
    case Regula::Prawo: return prawo(w.a);
    case Regula::ObaPrawa: return prawo(w.a) && prawo(w.b);
    case Regula::JednoZPraw: return prawo(w.a) || prawo(w.b);
    case Regula::DowolnyUzytkownik: return prawo(nullptr);
    case Regula::DowolnyIOpakowania:
        return prawo(nullptr) && AppLog::Konfiguracja(QStringLiteral("OPAKOWANIA")) == u"1";
    case Regula::Vyn: return AppData->Val(mapy::kUzytkownik, QStringLiteral("VYN")) == u"1";
    case Regula::Administrator: return AppData->Val(mapy::kUzytkownik, QStringLiteral("ADMINISTRATOR")) == u"1";
    case Regula::AdministratorLubPrawa:
        return AppData->Val(mapy::kUzytkownik, QStringLiteral("ADMINISTRATOR")) == u"1" || prawo(w.a) || prawo(w.b);
    case Regula::NazwaProgramu: return knf(QStringLiteral("PROGRAM_NAME")) == tekst(w.a);
    case Regula::KopiaJednego: return pokazany(w.a) || pokazany(w.b);
    case Regula::KopiaINieB: return pokazany(w.a) && !pokazany(w.b);
    case Regula::PrawoLubKopia: return prawo(w.a) || pokazany(w.b) || pokazany(w.c);
    }
    // Reached by a rule without a case above: its item is hidden rather than offered by mistake.
    return false;
}

// Every item's visibility, once; copies after the items they read.
void TfrMain::ustawWidocznosc()
{
    const vyn::widgets::NavBar::UpdateBlock blok(*nbMain);
    // The first pass settles the rules that stand alone, in the menu and in the bar; the second
    // handles those that read other items. In a single pass a copy listed ahead of its source
    // would take over the state from construction. Among copies, the table order still counts.
    for (const bool kopie : {false, true}) {
        const auto menu = ElementyMenu();
        for (size_t i = 0; i < menu.size(); ++i)
            if (JestKopia(menu[i].warunek.regula) == kopie)
                ustawWidoczny(tekst(menu[i].nazwa), warunekSpelniony(tekst(menu[i].nazwa), int(i), true));
        const auto pasek = ElementyPaska();
        for (size_t i = 0; i < pasek.size(); ++i)
            if (JestKopia(pasek[i].warunek.regula) == kopie)
                ustawWidoczny(tekst(pasek[i].nazwa), warunekSpelniony(tekst(pasek[i].nazwa), int(i), false));
    }
    // An item over a view the database lacks yet (a pending object) is not offered.
    QStringList widoki;
    for (const WidokPozycji &w : WidokiPozycji())
        widoki << tekst(w.widok);
    const QStringList sa = IstniejaceWidoki(widoki);
    // Comes after both passes because it overrides them: a right to an item does not help when its
    // view is absent. It only hides, so a view that exists does not show an item its rule has
    // hidden.
    for (const WidokPozycji &w : WidokiPozycji())
        if (!sa.contains(tekst(w.widok)))
            ustawWidoczny(tekst(w.pozycja), false);
}

void TfrMain::ukladKasjera()
{
    // The workstation type alone leads to command 1006 at the end; the bar and the three menus go
    // only if the user is a cashier as well.
    if (AppData->Val(mapy::kStanowisko, QStringLiteral("TYP_STANOWISKA")) != u"1")
        return;
    if (AppData->Val(mapy::kUzytkownik, QStringLiteral("KASJER")) == u"1") {
        paNavBar->hide();
        // Handle 1 lies between the bar and the work area; QSplitter keeps handle 0 hidden anyway.
        // Left visible, it could still be dragged beside the hidden bar.
        if (splMain->count() > 1)
            splMain->handle(1)->hide();
        for (const char *nazwa : {"miFirma", "miKartoteki", "miAdministrator"})
            ustawWidoczny(tekst(nazwa), false);
    }
    WykonajPolecenie(1006);
}

// A production workstation starts with the production stages panel in a tab, as a terminal: its
// workers' stages (MI_PRCETP's view), no logic object of its own.
void TfrMain::ukladProdukcyjny()
{
    if (AppData->Val(mapy::kStanowisko, QStringLiteral("TYP_STANOWISKA")) != u"2")
        return;
    const TAppMapa params{{QStringLiteral("STANOWISKO_PRODUKCYJNE"), QStringLiteral("1")}};
    // The -1 for the logic object is handed on unchanged, since OtworzRamke replaces -2 alone; the
    // SQL side is given separately as MI_PRCETP.
    OtworzRamke(idx(QStringLiteral("MI_EPRPRD")), -1, &params, idx(QStringLiteral("MI_PRCETP")));
}

QSet<QString> TfrMain::WidoczneElementy() const
{
    QSet<QString> wynik;
    for (const ElementMenu &e : ElementyMenu()) {
        bool pokaz = widoczny(tekst(e.nazwa));
        // Climbs through the parents and stops at the first hidden one, so an entry that is
        // visible itself but lies in a hidden submenu is left out.
        for (const ElementMenu *r = e.rodzic ? elementMenu(tekst(e.rodzic)) : nullptr; pokaz && r;
             r = r->rodzic ? elementMenu(tekst(r->rodzic)) : nullptr)
            pokaz = widoczny(tekst(r->nazwa));
        if (pokaz)
            wynik << tekst(e.nazwa);
    }
    // isHidden tells whether the bar was hidden explicitly, not whether it is on screen, so the
    // answer does not depend on the window being shown. A hidden bar adds none of its items.
    if (paNavBar->isHidden())
        return wynik;
    for (int g = 0; g < nbMain->groupCount(); ++g) {
        if (!nbMain->isGroupVisible(g))
            continue;
        wynik << nbMain->groupName(g);
        for (const int item : nbMain->links(g))
            if (nbMain->isItemVisible(item))
                wynik << nbMain->itemName(item);
    }
    return wynik;
}

// ---- Opening frames ----

int TfrMain::Operacja(const QString &identyfikator, int slot, TAppMapa *params, TAppMapa *wynik)
{
    // Used where a missing operation should not disturb the user: it is logged as a warning and
    // answers 0. Callers in the start chain treat 0 or less as a refusal, so there a missing logic
    // object also stops the start.
    TLog *log = AppIF->Logs.Val(idx(identyfikator));
    if (!log || !log->MaOperacje(slot)) {
        IF->Log->Warning(QStringLiteral("[TfrMain] Brak operacji %1 obiektu logiki %2.").arg(slot).arg(identyfikator));
        return 0;
    }
    return log->Operacja(slot, params, this, 0, wynik);
}

int TfrMain::Polecenie(const QString &identyfikator, int slot, TAppMapa *params, TAppMapa *wynik)
{
    // Differs from Operacja in one point: a missing object or slot goes to FunkcjaNiedostepna
    // instead of the log, since a command was asked for and cannot be carried out.
    TLog *log = AppIF->Logs.Val(idx(identyfikator));
    if (!log || !log->MaOperacje(slot)) {
        FunkcjaNiedostepna(QStringLiteral("[TfrMain] operacja %1 obiektu logiki %2").arg(slot).arg(identyfikator));
        return 0;
    }
    return log->Operacja(slot, params, this, 0, wynik);
}

void TfrMain::OtworzRamke(int identyfikator, int logIndeks, const TAppMapa *params, int sqlIndeks)
{
    TAppMapa &wartosci = AppData->Wartosci();
    if (identyfikator == idx(QStringLiteral("MI_FNN"))
        && wartosci[QStringLiteral("POKAZANO_KOMUNIKAT_RAPORTY")] != u"1") {
        // The mark is set before the operation runs, so the report check happens once per session,
        // even if the operation itself opens this frame again.
        wartosci[QStringLiteral("POKAZANO_KOMUNIKAT_RAPORTY")] = QStringLiteral("1");
        TAppMapa pusta, wynik;
        Operacja(QStringLiteral("MI_RKB"), sloty::rkb::kOtwartyRaport, &pusta, &wynik);
    }
    // Built before -2 is replaced below, since -3 here changes just the prefix. Identifier 12
    // gives the tab key MI_12, or PV_12 for -3, and by default the creator name
    // MI_12_FRAME_CREATE.
    const QString nazwa =
        (logIndeks == -3 ? QStringLiteral("PV_") : QStringLiteral("MI_")) + QString::number(identyfikator);
    // A request made during another creation is dropped, not queued; the user has to ask again.
    if (FrameCreationActive)
        return;
    // -2 means the identifier itself, separately for each index: a call with 12, -2 and -1 ends
    // with logic index 12 and SQL index -1.
    if (logIndeks == -2)
        logIndeks = identyfikator;
    if (sqlIndeks == -2)
        sqlIndeks = identyfikator;
    // A caller may name another creator in its parameters; the tab key still comes from the
    // identifier, so the frame is found under the same key either way.
    const QString tworca = params ? AppLog::vynValue(params, QStringLiteral("FCN:FRAME_CREATOR_NAME")) : QString();
    TvynParametry p;
    p.InsOvr(QStringLiteral("FRG:FRAME_CONTROLLER_NAME"), QStringLiteral("MAIN"));
    p.InsOvr(QStringLiteral("FCN:FRAME_CREATOR_NAME"),
             tworca.isEmpty() ? nazwa + QStringLiteral("_FRAME_CREATE") : tworca);
    p.InsOvr(QStringLiteral("FCN:MAIN_INDEX"), nazwa);
    p.InsOvr(QStringLiteral("_@SQL_INDEX"), sqlIndeks);
    p.InsOvr(QStringLiteral("_@LOGIC_INDEX"), logIndeks);
    p.InsOvr(QStringLiteral("_@MAIN_INDEX"), identyfikator);
    if (params)
        for (const auto &[klucz, wartosc] : *params)
            p.Ins(klucz, wartosc);
    IF->Exe(QStringLiteral("FRAME_REGISTER"), &p);
}

void TfrMain::otworz(const Zadanie &z, int tag)
{
    // The main identifier is resolved first because the other two may refer to it. With tag 40, no
    // identifier, logic "=" and a null SQL entry, it becomes 40, the logic index -2, which
    // OtworzRamke turns back into 40, and the SQL index 40.
    const int glowny = z.identyfikator ? indeks(z.identyfikator, tag, tag) : tag;
    TAppMapa mapa = z.parametry ? parametry(z.parametry) : TAppMapa();
    // A request without parameters passes null, not an empty map. The map is a local, so the
    // pointer holds for the length of this call only.
    OtworzRamke(glowny, indeks(z.logika, glowny, tag), z.parametry ? &mapa : nullptr, indeks(z.sql, glowny, tag));
}

void TfrMain::WykonajPolecenie(int tag)
{
    // Commands arrive from Qt signals, and an exception must not travel through Qt's event
    // handling, so it is logged here.
    try {
        if (tag <= 0)
            return;
        // A tag below 1000 is the frame's identifier as it stands; a row in ParametryTagow merely
        // refines how it opens. From 1000 up the tag is a command number.
        if (tag < 1000) {
            const PolecenieRamki *p = znajdzTag(ParametryTagow(), tag);
            otworz(p ? p->zadanie : Zadanie{nullptr, nullptr, nullptr, ""}, tag);
            return;
        }
        // The table is asked before the switch, so a row for a tag handled below would take
        // precedence over its case.
        if (const PolecenieRamki *p = znajdzTag(PoleceniaRamek(), tag)) {
            otworz(p->zadanie, tag);
            return;
        }
        TAppMapa pusta, wynik;
        switch (tag) {
        case 1002:
        case 1004:
            // Both commands share one popup; the property remembers which of them opened it.
            // otworzGrupe reads 20 as the group's orders and any other value as planning.
            pmProdukcja->setProperty("tag", tag == 1002 ? 10 : 20);
            // The call fills the menu and opens a group by itself when the answer is positive, so
            // the popup appears only for 0, when the choice is left to the user.
            if (pmProdukcjaPopup() == 0)
                pmProdukcja->popup(QCursor::pos());
            break;
        case 1003: OtworzZamowieniaGrupy(AppLog::System(QStringLiteral("GPR_ND"))); break;
        case 1005: pmZwroty->popup(QCursor::pos()); break;
        case 1008: otworzStroneSerwisu(); break;
        case 1011: {
            TAppMapa params{{QStringLiteral("_@POWIEDZ_GDY_BRAK"), QStringLiteral("1")}};
            Polecenie(QStringLiteral("MI_ACS"), sloty::acs::kPokazCenyDoZatwierdzenia, &params, &wynik);
            break;
        }
        case 1016: uruchomAdministracje(); break;
        case 1028: uruchomAkcje(QStringLiteral("RAPORT_PRODUKCJI")); break;
        case 1022: Polecenie(QStringLiteral("MI_MRP"), sloty::mrp::kMRP, &pusta, nullptr); break;
        case 1026:
            if (IF->Funkcje.Exs(QStringLiteral("Sst_Pomoc"))) {
                TvynParametry p;
                IF->F(QStringLiteral("Sst_Pomoc"), &p);
            } else {
                IF->Log->Warning(QStringLiteral("[TfrMain] Brak funkcji Sst_Pomoc."));
            }
            break;
        case 1027:
            Edytuj(QStringLiteral("MI_KMP"), AppData->Val(mapy::kStanowisko, QStringLiteral("ID")).toInt(), &pusta,
                   &wynik);
            break;
        default: break;
        }
    } catch (...) {
        tarvo::ZapiszWyjatek(QStringLiteral("TfrMain::WykonajPolecenie"));
    }
}

void TfrMain::OtworzPlanowanieGrupy(int grupa)
{
    const TAppMapa p{{QStringLiteral("FK_GPR"), QString::number(grupa)},
                     {QStringLiteral("HARMONOGRAM"), QStringLiteral("1")}};
    OtworzRamke(idx(QStringLiteral("MI_ZPRPZ")), -2, &p, -2);
}

void TfrMain::OtworzZleceniaGrupy(int grupa)
{
    const TAppMapa p{{QStringLiteral("FK_GPR"), QString::number(grupa)}};
    // The frame is MI_ZPR2, with a tab key of its own, but it works on the logic object and the
    // data of MI_ZPR.
    OtworzRamke(idx(QStringLiteral("MI_ZPR2")), idx(QStringLiteral("MI_ZPR")), &p, idx(QStringLiteral("MI_ZPR")));
}

void TfrMain::OtworzZamowieniaGrupy(int grupa)
{
    const TAppMapa p{{QStringLiteral("FK_GPR"), QString::number(grupa)}};
    OtworzRamke(idx(QStringLiteral("MI_DEWZO")), idx(QStringLiteral("MI_ZEW")), &p, idx(QStringLiteral("MI_DEWZO")));
}

void TfrMain::uruchomAdministracje()
{
    const QString program = stala(QStringLiteral("SCIEZKA_TARVO_ADMIN"));
    // isFile also refuses a folder, so a path that exists but is not a program file ends in the
    // message as well.
    if (program.isEmpty() || !QFileInfo(program).isFile()) {
        // The administrator is told which file is missing, so that he can put the program there.
        const QString plik = QDir::toNativeSeparators(program);
        if (IF && IF->Log)
            IF->Log->Warning(QStringLiteral("[TfrMain] Brak programu administracyjnego: ") + plik);
        AppIF->Kom(QStringLiteral("Nie udało się odnaleźć modułu administracyjnego TarvoAdmin (plik %1).").arg(plik),
                   vynKmn::kmnInformacja);
        return;
    }
    vyn::rtl::startProgram(program, {}, QFileInfo(program).absolutePath());
}

void TfrMain::uruchomAkcje(const QString &nazwa)
{
    if (!IF->ActExs(nazwa)) {
        FunkcjaNiedostepna(QStringLiteral("[TfrMain] akcja ") + nazwa);
        return;
    }
    IF->Exe(nazwa);
}

void TfrMain::otworzStroneSerwisu()
{
    const QString adres = stala(QStringLiteral("PRN_WWW"));
    // An empty address is caught before anything is opened; it and a failed opening end in the
    // same report, which quotes the address.
    if (adres.isEmpty() || !vyn::rtl::openDocument(adres))
        FunkcjaNiedostepna(QStringLiteral("[TfrMain] strona serwisu \"") + adres + u'"');
}

void TfrMain::KliknijElement(const QString &nazwa)
{
    try {
        const int pozycja = nbMain->itemIndex(nazwa);
        const ElementMenu *menu = elementMenu(nazwa);
        // A name found in the bar uses the bar's tag even if the menu has the same name; a name
        // found in neither gets 0, which WykonajPolecenie ignores.
        const int tag = pozycja >= 0 ? nbMain->itemTag(pozycja) : (menu ? menu->tag : 0);
        // An opener listed for the name comes before the tag. After it come the bar's tag, the
        // menu commands, the plain lists, the two reports and the handler table; the first match
        // ends the search.
        if (const Otwieracz *o = otwieracz(nazwa)) {
            otworz(o->zadanie, tag);
            return;
        }
        if (pozycja >= 0) {
            WykonajPolecenie(tag);
            return;
        }
        for (const PolecenieMenu &p : PoleceniaMenu())
            if (nazwa == tekst(p.komponent)) {
                WykonajPolecenie(p.polecenie);
                return;
            }
        for (const char *lista : ListyMenu())
            if (menu && nazwa == tekst(lista)) {
                // The two -2 values make the entry's own tag serve as frame, logic object and data
                // source.
                OtworzRamke(menu->tag, -2, nullptr, -2);
                return;
            }
        if (nazwa == u"miIspRaport1" || nazwa == u"miIspRaport2") {
            raportIntrastat(nazwa == u"miIspRaport1" ? QStringLiteral("-1") : QStringLiteral("1"));
            return;
        }
        // The last resort for menu entries: a new entry that no table covers needs a row here, or
        // its click does nothing.
        static const std::pair<const char *, void (TfrMain::*)()> obslugi[] = {
            {"Zamknijsystem1", &TfrMain::zamknijOkno},
            {"Oprogramie1", &TfrMain::pomoc},
            {"miPokazLog", &TfrMain::pokazLog},
            {"miUztEdc", &TfrMain::edytujProfil},
            {"miZmienMagazyn", &TfrMain::ZmienMagazyn},
            {"miPieczatka", &TfrMain::miPieczatkaClick},
            {"miKnf", &TfrMain::miKnfClick},
            {"miUst_Zaawansowane", &TfrMain::miUst_ZaawansowaneClick},
            {"miGpr", &TfrMain::miGprClick},
            {"miGcn", &TfrMain::miGcnClick},
        };
        for (const auto &[komponent, obsluga] : obslugi)
            if (nazwa == tekst(komponent)) {
                (this->*obsluga)();
                return;
            }
    } catch (...) {
        tarvo::ZapiszWyjatek(QStringLiteral("TfrMain::KliknijElement"));
    }
}

// A void wrapper, needed because QWidget::close returns bool and so does not fit the pointer type
// of the handler table.
void TfrMain::zamknijOkno()
{
    close();
}

void TfrMain::pomoc()
{
    WykonajPolecenie(1026);
}

void TfrMain::pokazLog()
{
    splLog->show();
    meLog->show();
}

void TfrMain::raportIntrastat(const QString &kierunek)
{
    TAppMapa p{{QStringLiteral("KIERUNEK"), kierunek}};
    Polecenie(QStringLiteral("MI_IEW"), sloty::iew::kRaport, &p, nullptr);
}

void TfrMain::edytujProfil()
{
    TAppMapa p, wartosci;
    Edytuj(QStringLiteral("MI_UZT"), AppData->Val(mapy::kUzytkownik, QStringLiteral("ID")).toInt(), &p, &wartosci);
}

int TfrMain::Edytuj(const QString &identyfikator, int id, TAppMapa *params, TAppMapa *wartosci)
{
    TLog *log = AppIF->Logs.Val(idx(identyfikator));
    // Without the logic object the answer is 0, after a report.
    if (!log) {
        FunkcjaNiedostepna(QStringLiteral("[TfrMain] obiekt logiki %1").arg(identyfikator));
        return 0;
    }
    return log->Edytuj(id, params, wartosci, this);
}

int TfrMain::OtworzEdycje(const QString &identyfikator, int indeks, const QString &id)
{
    // The registry holds callable openers; an empty one means no form is registered. The 0
    // returned then looks to the caller like an edit that saved nothing.
    const TEditFormOpener otworz = AppIF->Edits.Val(idx(identyfikator));
    if (!otworz) {
        FunkcjaNiedostepna(QStringLiteral("[TfrMain] formularz edycji %1").arg(identyfikator));
        return 0;
    }
    TAppMapa params, wartosci;
    return otworz(indeks, true, id, &params, &wartosci, this);
}

// ---- Main-menu commands ----

void TfrMain::UstawMagazyn(int klucz)
{
    TAppMapa &magazyn = AppData->Magazyn();
    // Cleared first, so a key without a record leaves an empty warehouse and an empty header
    // section instead of the previous warehouse's data.
    magazyn.clear();
    if (TvynTable *magazyny = AppIF->Tables.Val(idx(QStringLiteral("MI_MGZ"))))
        magazyny->SelectRecordPk(&magazyn, QString::number(klucz), true);
    UstawSekcje(3, AppLog::vynValue(&magazyn, QStringLiteral("KOD")));
}

void TfrMain::ZmienMagazyn()
{
    const int mgz = idx(QStringLiteral("MI_MGZ"));
    TvynTable *magazyny = AppIF->Tables.Val(mgz);
    if (!magazyny)
        return;
    const QString biezacy = AppData->Val(mapy::kMagazyn, QStringLiteral("ID"));
    const TvynConditions warunki{{QStringLiteral("ID"), warunek(vynSqlGlobal::woNotEqual, biezacy)}};
    TAppMapa pierwszy;
    // The current warehouse is excluded, so the count is that of the possible targets: one is
    // taken without asking, several open the list, none changes nothing.
    const int liczba = magazyny->SelectRecordWhere(&pierwszy, magazyny->MakeWhere(&warunki, QString()), true);
    int wybor = 0;
    if (liczba == 1) {
        wybor = AppLog::vynValue(&pierwszy, QStringLiteral("ID")).toInt();
    } else if (liczba > 1) {
        TAppMapa p{{QStringLiteral("BEZ_MGZ_ID"), biezacy}};
        wybor = AppIF->fmLista(mgz, true, mgz, mgz, &p, this);
    }
    // An answer of 0 or less from the list, like finding no other warehouse, keeps the present
    // one.
    if (wybor > 0)
        UstawMagazyn(wybor);
}

void TfrMain::miPieczatkaClick()
{
    OtworzEdycje(QStringLiteral("MI_FRM"), idx(QStringLiteral("MI_KNT")),
                 QString::number(AppLog::System(QStringLiteral("KNT_FIRMA"))));
}

void TfrMain::miKnfClick()
{
    TAppMapa p, wartosci;
    Edytuj(QStringLiteral("MI_KNF"), 1, &p, &wartosci);
}

void TfrMain::miUst_ZaawansowaneClick()
{
    if (OtworzEdycje(QStringLiteral("MI_UST"), idx(QStringLiteral("MI_UST")), QStringLiteral("1")) <= 0)
        return;
    // AppData holds a copy of the settings read at the start, so after a successful edit it is
    // read again; otherwise the session would go on with the old values.
    if (TvynTable *ustawienia = AppIF->Tables.Val(idx(QStringLiteral("MI_UST"))))
        ustawienia->SelectRecordPk(&AppData->Ustawienia(), QStringLiteral("1"), true);
}

void TfrMain::miGprClick()
{
    const TAppMapa p{{QStringLiteral("_@FORCE_TABLE"), QStringLiteral("1")}};
    OtworzRamke(tagMenu("miGpr"), -2, &p, -2);
}

void TfrMain::miGcnClick()
{
    const TAppMapa p{{QStringLiteral("TYP"), QStringLiteral("0")},
                     {QStringLiteral("_@TITLE"), QStringLiteral(" · GRUPY CENOWE ASORTYMENTU · ")}};
    const int tag = tagMenu("miGcn");
    // Passing the tag three times has the same effect as -2 for the two indexes.
    OtworzRamke(tag, tag, &p, tag);
}

// Fills a product-group popup from the groups that meet the conditions.
int TfrMain::wypelnijGrupy(QMenu *menu, TvynView *widok, const char *pole, vynSqlGlobal::vynWhereOperators op,
                           const QString &kolejnosc)
{
    // Both conditions have to hold: the group is not inactive, and the given field compares with 1
    // as the caller asks, equal for a flag and at least 1 for a count.
    const TvynConditions warunki{{QStringLiteral("NIEAKTYWNY"), warunek(vynSqlGlobal::woEqual, QStringLiteral("0"))},
                                 {tekst(pole), warunek(op, QStringLiteral("1"))}};
    return TAppPainter::FillPopupMenu(menu, widok, QStringLiteral("KOD"), kolejnosc, &warunki, false);
}

int TfrMain::pmProdukcjaPopup()
{
    const int wynik = wypelnijGrupy(pmProdukcja, AppIF->Tables.Val(idx(QStringLiteral("MI_GPR"))), "PRODUKT",
                                    vynSqlGlobal::woEqual, QStringLiteral("KOD COLLATE UNICODE_CI"));
    // A positive answer is taken as a group number and opened at once, without the menu; 0 is
    // passed back, and WykonajPolecenie then shows the popup.
    if (wynik > 0)
        otworzGrupe(pmProdukcja, wynik);
    return wynik;
}

// Sales groups: the view's DO_SPRZEDAZY counts the group's products for sale.
int TfrMain::pmGprPopup()
{
    const int wynik = wypelnijGrupy(pmGpr, AppIF->Views.Val(idx(QStringLiteral("MI_GPR"))), "DO_SPRZEDAZY",
                                    vynSqlGlobal::woGreaterOrEqual, QStringLiteral("ID"));
    // Three outcomes: below 0 the user is told that no order can be placed, above 0 that group
    // opens directly, and 0 is handed back with the menu filled.
    if (wynik < 0)
        AppIF->Kom(
            QStringLiteral("Nie można złożyć zamówienia, ponieważ nie zdefiniowano żadnego asortymentu handlowego."),
            vynKmn::kmnInformacja);
    else if (wynik > 0)
        otworzGrupe(pmGpr, wynik);
    return wynik;
}

void TfrMain::otworzGrupe(const QMenu *menu, int grupa)
{
    // The sales menu is recognised by its pointer; the tag property matters only for the
    // production popup, where it was set by the command that showed it.
    if (menu == pmGpr)
        OtworzZamowieniaGrupy(grupa);
    else if (menu->property("tag").toInt() == 20)
        OtworzZleceniaGrupy(grupa);
    else
        OtworzPlanowanieGrupy(grupa);
}

// ---- Ending ----

void TfrMain::zakonczProgram()
{
    m_zakonczony = true;
    hide();
    // Before the application's loop runs, the entry point reads Zakonczony; an exit asked then would
    // instead end at once every event loop started before that loop (each modal window's).
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

namespace {

// The edit forms open now (one that waits for its answer, or several stacked).
QList<TxfrEdycja *> otwarteEdycje()
{
    // The list is gathered from the widgets alive at this moment, hidden ones included, because
    // the open forms are not recorded in the window.
    QList<TxfrEdycja *> formy;
    for (QWidget *w : QApplication::allWidgets())
        if (auto *f = qobject_cast<TxfrEdycja *>(w))
            formy << f;
    return formy;
}

}   // namespace

bool TfrMain::zgodaNaZamkniecie()
{
    // True lets the window close now. False covers both a refusal and a postponed close; in the
    // second case the close queued below returns here and passes on the consent flag, without a
    // second question.
    const QList<TxfrEdycja *> edycje = otwarteEdycje();
    if (edycje.isEmpty() || m_zamkniecieZgodzone)
        return true;
    // Without AppIF the question cannot be asked, which counts as a refusal, so unsaved data is
    // not dropped silently.
    if (!AppIF
        || AppIF->Kom(QStringLiteral("Trwa edycja danych. Zamknięcie programu spowoduje utratę niezapisanych zmian. "
                                     "Czy zakończyć pracę z programem?"),
                      vynKmn::kmnZapytanie)
            != vynKmn::odpTak)
        return false;
    // The forms are given up first; the window closes once their callers have returned.
    m_zamkniecieZgodzone = true;
    for (TxfrEdycja *f : edycje) {
        // As the user's "Anuluj": the form undoes what it began (a first reject elsewhere only moves
        // the focus to that button).
        if (auto *anuluj = f->findChild<QWidget *>(QStringLiteral("btAnuluj")))
            anuluj->setFocus();
        static_cast<QDialog *>(f)->reject();
    }
    // Queued, not called: the modal forms' own event loops have to unwind first, so that their
    // callers have returned before the window cleans up.
    QTimer::singleShot(0, this, &QWidget::close);
    return false;
}

void TfrMain::closeEvent(QCloseEvent *event)
{
    // The question is skipped for a window already cleaned up and for a program that is ending,
    // where a refusal could not be honoured.
    if (!m_zamkniety && !m_zakonczony && !zgodaNaZamkniecie()) {
        event->ignore();
        return;
    }
    if (!m_zamkniety) {
        // Set before the cleanup, so a close event raised during it does not start it again, and
        // the destructor knows the tabs were dealt with. A cleanup that throws is logged and the
        // window still closes.
        m_zamkniety = true;
        try {
            FormClose();
        } catch (...) {
            tarvo::ZapiszWyjatek(QStringLiteral("TfrMain::FormClose"));
        }
    }
    event->accept();
}

// Tabs, logout, this login's demand and MRP rows, then the logic objects; each step goes on
// whatever the one before answered.
void TfrMain::FormClose()
{
    // The timers go first, because their handlers use the session and the logic objects that the
    // steps below end.
    tiCzas->stop();
    tmrLogin->stop();
    ZatrzymajSprawdzanieAktualizacji(kLimitZatrzymania);
    // Tabs close before the logout, so the frames' BeforeDestroy still runs within the user's
    // session.
    zamknijZakladki();
    ZapiszUkladNawigacji(PlikUkladuNawigacji());
    // An empty LGW_ID means that no login was recorded, so there is nothing to log out from.
    if (AppData && !AppData->Val(mapy::kSesja, QStringLiteral("LGW_ID")).isEmpty())
        Operacja(QStringLiteral("MI_LGW"), sloty::lgw::kWyloguj, nullptr, nullptr);
    Operacja(QStringLiteral("MI_ZPT"), sloty::zpt::kUsunZapotrzebowanie, nullptr, nullptr);
    Operacja(QStringLiteral("MI_MRP"), sloty::mrp::kUsunZapotrzebowanie, nullptr, nullptr);
    UsunZawartoscKatalogu(stala(QStringLiteral("KATALOG_TYMCZASOWY_ZALACZNIKOW")));
    // Has to stay last: the operations above are looked up among these objects and would be
    // reported as missing afterwards.
    FreeLogicObjects();
}

bool TfrMain::eventFilter(QObject *obiekt, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (obiekt == imgMessage) {
            imgMessageClick();
            // The icon lies on paMessage, and a release it does not handle would pass on to that
            // parent and count as a click on the strip too; true stops it here.
            return true;
        }
        if (obiekt == paMessage)
            paMessageClick();
        else if (obiekt == paPow || obiekt == laPrzypomnienia)
            laPrzypomnieniaClick();
        else if (obiekt == paAwarie || obiekt == laAwarie)
            laAwarieClick();
    }
    return QMainWindow::eventFilter(obiekt, event);
}

// ---- Timers and strips ----

void TfrMain::tiCzasTimer()
{
    m_panele[0]->setText(Teraz().toString(QStringLiteral("yyyy-MM-dd,  hh:mm:ss")));
    // Makes the visible strips blink: the fill state of the label itself is the memory, and each
    // second it is reversed. Hidden strips are left alone.
    for (QLabel *etykieta : {laPrzypomnienia, laAwarie})
        if (!etykieta->parentWidget()->isHidden())
            wypelnijPasek(etykieta, !etykieta->autoFillBackground());
}

void TfrMain::tmrLoginTimer()
{
    try {
        const QDate dzis = Teraz().date();
        // The working date follows the clock, so a program left open overnight has the new day
        // within two minutes of midnight.
        AppData->Data = QDateTime(dzis, QTime());
        UstawSekcje(4, vyn::rtl::DateToStr(dzis));
        const QString logowanie = AppData->Val(mapy::kSesja, QStringLiteral("LGW_ID"));
        // Without a recorded login there is nothing to report as active, and the strips are not
        // refreshed either.
        if (logowanie.isEmpty())
            return;
        TAppMapa we{{QStringLiteral("PI_LGW_ID"), logowanie}}, wy;
        // Runs on dbTTimer, apart from the DbT connection that FormShow hands to its own
        // procedure.
        AppLog::SPExecute(idx(QStringLiteral("SPI_P_LGW_AKTYWNY")), &we, &wy, AppDM->dbTTimer);
        OdswiezPrzypomnienia();
        OdswiezAwarie();
    } catch (...) {
        tarvo::ZapiszWyjatek(QStringLiteral("TfrMain::tmrLoginTimer"));
    }
}

void TfrMain::ustawPasek(QLabel *etykieta, QWidget *panel, int liczba, const QString &tytul, const QString &brak)
{
    // A count of 3 with the title AWARIE shows "AWARIE (3)"; 0 or a negative answer hides the
    // panel.
    const bool pokaz = liczba > 0;
    etykieta->setText(pokaz ? tytul + QStringLiteral(" (") + QString::number(liczba) + QStringLiteral(")") : brak);
    // A strip that has something to show starts filled, and the clock timer goes on blinking from
    // there.
    wypelnijPasek(etykieta, pokaz);
    panel->setVisible(pokaz);
}

void TfrMain::wypelnijPasek(QLabel *etykieta, bool wypelniony)
{
    QPalette kolory = etykieta->palette();
    // Black reads well on the yellow fill; without the fill the text takes the bar's own colour,
    // which a dark theme may have made light.
    kolory.setColor(QPalette::WindowText,
                    wypelniony ? QColor(Qt::black) : paNavBar->palette().color(QPalette::WindowText));
    etykieta->setPalette(kolory);
    etykieta->setAutoFillBackground(wypelniony);
}

void TfrMain::OdswiezPrzypomnienia()
{
    TAppMapa pusta, wynik;
    // The operation's answer itself is the count. If the logic object is missing, Operacja answers
    // 0 and the strip is hidden.
    const int liczba = Operacja(QStringLiteral("MI_KLN"), sloty::kln::kSaPrzypomnienia, &pusta, &wynik);
    ustawPasek(laPrzypomnienia, paPow, liczba, QStringLiteral("PRZYPOMNIENIA"), QStringLiteral("Brak przypomnień"));
}

void TfrMain::OdswiezAwarie()
{
    // Without this right the strip is not touched. With it but without UPR_MSZ_ZAW the count stays
    // 0, so the strip is set to its empty text and hidden.
    if (!prawo("UPR_MSZ_ZLC"))
        return;
    int liczba = 0;
    const int szg = idx(QStringLiteral("MI_SZG"));
    TvynView *widok = AppIF->Views.Val(szg);
    TvynTable *tabela = AppIF->Tables.Val(szg);
    if (prawo("UPR_MSZ_ZAW") && widok && tabela) {
        const TvynRecord nowe{{QStringLiteral("STATUS"), QStringLiteral("0")}};
        liczba = tabela->RecordCount(widok->MakeWhere(&nowe, QString()));
    }
    ustawPasek(laAwarie, paAwarie, liczba, QStringLiteral("AWARIE"), QStringLiteral("Brak awarii"));
}

void TfrMain::laPrzypomnieniaClick()
{
    // Counts again before opening, so the strip does not show an older number than the frame.
    OdswiezPrzypomnienia();
    const TAppMapa p{{QStringLiteral("TITLE"), QStringLiteral("PRZYPOMNIENIA")}};
    OtworzRamke(idx(QStringLiteral("MI_KLN_TREE")), -2, &p, -2);
}

void TfrMain::laAwarieClick()
{
    OdswiezAwarie();
    const TAppMapa p{{QStringLiteral("TITLE"), QStringLiteral("DO ZROBIENIA")}};
    OtworzRamke(idx(QStringLiteral("MI_MSZ_DO_ZROBIENIA_TREE")), -2, &p, -2);
}

void TfrMain::pokazPrzyciskZamykania(int aktywna)
{
    QTabBar *pasek = cxPageControl1->tabBar();
    // The style decides on which side of a tab the close button sits, so both sides are asked; a
    // side without one gives null. Only the active tab keeps its button visible.
    for (int i = 0; i < pasek->count(); ++i)
        for (auto strona : {QTabBar::LeftSide, QTabBar::RightSide})
            if (QWidget *przycisk = pasek->tabButton(i, strona))
                przycisk->setVisible(i == aktywna);
}

void TfrMain::wypelnijMenuZakladek()
{
    auto *przycisk = qobject_cast<QToolButton *>(cxPageControl1->cornerWidget(Qt::TopRightCorner));
    if (!przycisk)
        return;
    QMenu *menu = przycisk->menu();
    menu->clear();
    // The captured position holds because the menu is emptied and rebuilt at each opening, before
    // the user can pick an entry.
    for (int i = 0; i < cxPageControl1->count(); ++i)
        menu->addAction(cxPageControl1->tabText(i), this, [this, i] { cxPageControl1->setCurrentIndex(i); });
}

// Every tab through the controller's close path, the active one first, so that each frame gets
// its BeforeDestroy; a page no controller took is freed here.
void TfrMain::zamknijZakladki()
{
    while (cxPageControl1->count() > 0) {
        // Comparing the count before and after the signal shows whether a handler took the tab
        // away. Without the deletion below, a tab that nobody handles would keep this loop running
        // for ever.
        const int przed = cxPageControl1->count();
        Q_EMIT cxPageControl1->tabCloseRequested(cxPageControl1->currentIndex());
        if (cxPageControl1->count() == przed)
            delete cxPageControl1->currentWidget();
    }
}

#include "moc_ufrMain.cpp"
