// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmSzbSpr.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogProcedura.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uLogKsj.h"
#include "uOczekujaceSloty.h"
#include "uSalSloty.h"
#include "uSzbSprDane.h"
#include "uvynDbControls2.h"
#include "uvynDbEngine.h"
#include "uvynFormularz.h"
#include "uvynInterface.h"
#include "uvynOtwieracze.h"
#include "uvynPomocLogiki.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"
#include "vynKmn.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

// Named so that the unit's helpers keep apart from those of the units built with it.
namespace szbspr_ramka {

namespace w = vyn::widgets;

// The property that ties a button or menu item to its row of kOperacje. It is written when they
// are built and read back in btPrgClick.
const char *const kTag = "Tag";

// How a button is drawn: the receipt, invoice and list buttons, the cash buttons, the others.
enum class Styl { Duzy, Kasa, Maly };

// A button's place in the grid of paMenu.
struct Komorka
{
    // The defaults make one cell at the top left. {4, 2, 1, 2} means row 4, column 2, one row high
    // and two columns wide.
    int wiersz = 0, kolumna = 0, wierszy = 1, kolumn = 1;
};

// One operation of the desk: its tag, button (none for tags 130, 140), menu item, key and right (none:
// always enabled), in the order of the menu; a new group of the menu starts a separator before it.
struct TOperacjaSzbSpr
{
    // Must be unique, as operacjaTagu returns the first match, and not 0, which btPrgClick uses
    // for a sender without a tag.
    int tag;
    const char *przycisk;
    const char *podpis;
    Komorka miejsce;   // in paMenu's grid
    Styl styl;
    const char *pozycja;
    const char *tekst;
    QKeyCombination klawisz;
    const char *prawo;
    void (TfmSzbSpr::*operacja)();
    bool nowaGrupa;
};

// Two lines an operation: its button, then its menu item.
// clang-format off
const TOperacjaSzbSpr kOperacje[] = {
    {10, "btPrg", "PARAGON [Ins]", {0, 0, 2, 1}, Styl::Duzy,
     "Wystawparagon1", "Wystaw paragon", Qt::Key_Insert, "UPR_SPR_WDK", &TfmSzbSpr::Paragon, false},
    {20, "btFkt", "FAKTURA [Ctrl+Ins]", {0, 1, 2, 1}, Styl::Duzy,
     "Wystawfaktur1", "Wystaw fakturę", Qt::CTRL | Qt::Key_Insert, "UPR_SPR_WDK", &TfmSzbSpr::Faktura, false},
    {30, "btPrgLst", "LISTA PARAGONÓW [F7]", {2, 0, 2, 1}, Styl::Duzy,
     "ListaParagonw1", "Lista paragonów", Qt::Key_F7, "UPR_SPR_LDK", &TfmSzbSpr::ListaParagonow, true},
    {40, "btFktLst", "LISTA FAKTUR [F8]", {2, 1, 2, 1}, Styl::Duzy,
     "Listafaktur1", "Lista faktur", Qt::Key_F8, "UPR_SPR_LDK", &TfmSzbSpr::ListaFaktur, false},
    {50, "btWplata", "WPŁATA [F3]", {4, 0, 1, 1}, Styl::Kasa,
     "Wpata1", "Wpłata", Qt::Key_F3, "UPR_FNN_EWD", &TfmSzbSpr::Wplata, true},
    {60, "btWyplata", "WYPŁATA [F4]", {4, 1, 1, 1}, Styl::Kasa,
     "Wypata1", "Wypłata", Qt::Key_F4, "UPR_FNN_EWD", &TfmSzbSpr::Wyplata, false},
    {70, "btDostawa", "Dostawa [F9]", {0, 2, 1, 1}, Styl::Maly,
     "Dostawatowaru1", "Dostawa towaru", Qt::Key_F9, "UPR_MGZ_DST", &TfmSzbSpr::DostawaTowaru, true},
    {80, "btZamowienie", "Zamówienie  od odbiorcy [F10]", {4, 2, 1, 2}, Styl::Maly,
     "Zamwienieododbiorcy1", "Zamówienie od odbiorcy", Qt::Key_F10, "UPR_ZMW_EWD", &TfmSzbSpr::ZamowienieOdOdbiorcy, false},
    {150, "btWydanie", "Wydanie [F11]", {0, 3, 1, 1}, Styl::Maly,
     "Wydanietowaru1", "Wydanie towaru", Qt::Key_F11, "UPR_MGZ_WDN", &TfmSzbSpr::WydanieTowaru, false},
    {90, "btKnt", "Dodaj kontrahenta [Ctrl+K]", {2, 2, 1, 2}, Styl::Maly,
     "Dodajkontrahenta1", "Dodaj kontrahenta", Qt::CTRL | Qt::Key_K, "UPR_CRM_KNT_EDC", &TfmSzbSpr::DodajKontrahenta, true},
    {100, "btKntLst", "Lista kontrahentów [Ctrl+L]", {3, 2, 1, 2}, Styl::Maly,
     "Listakontrahentw1", "Lista kontrahentów", Qt::CTRL | Qt::Key_L, "UPR_CRM", &TfmSzbSpr::ListaKontrahentow, false},
    {110, "btPrd", "Dodaj asort. [Ctrl+A]", {1, 3, 1, 1}, Styl::Maly,
     "Dodajasortyment1", "Dodaj asortyment", Qt::CTRL | Qt::Key_A, "UPR_MGZ_ASR_EDC", &TfmSzbSpr::DodajAsortyment, true},
    {120, "btSmg", "Stany [Ctrl+S]", {1, 2, 1, 1}, Styl::Maly,
     "Stanymagazynowe1", "Stany magazynowe", Qt::CTRL | Qt::Key_S, "UPR_MGZ_STN", &TfmSzbSpr::StanyMagazynowe, false},
    {130, nullptr, nullptr, {}, Styl::Maly,
     "Listaasortymentu1", "Lista asortymentu", Qt::CTRL | Qt::Key_T, "UPR_MGZ", &TfmSzbSpr::ListaAsortymentu, false},
    {140, nullptr, nullptr, {}, Styl::Maly,
     "miZnajdzAsortyment", "Znajdź asortyment", Qt::CTRL | Qt::Key_F, nullptr, &TfmSzbSpr::ZnajdzAsortyment, false},
};
// clang-format on

const TOperacjaSzbSpr *operacjaTagu(int tag)
{
    for (const TOperacjaSzbSpr &o : kOperacje)
        if (o.tag == tag)
            return &o;
    // Callers have to expect null; tag 0 ends here too.
    return nullptr;
}

// Takes the place of null parameters in the first constructor. It has static storage, so its
// address stays valid for as long as a frame might hold it.
const TAppMapa kBezParametrow;

// Design sizes: the panels and buttons take them where there is room and shrink where there is not.
constexpr QSize kRamka{907, 754};
constexpr QSize kKasjer{744, 40};
constexpr QSize kSzukaj{745, 89};
constexpr QSize kMenu{745, 430};
constexpr QSize kZegar{110, 41};
constexpr QSize kLogowanie{110, 89};
// These widths, three gaps and the side margins make up kMenu's width: 680 + 30 + 35 = 745.
// Changing one means changing the other.
constexpr int kKolumnyMenu[] = {200, 200, 140, 140};
// Five rows, four gaps and the top and bottom margins give kMenu's height: 350 + 40 + 40 = 430.
constexpr int kWierszMenu = 70;
constexpr int kOdstep = 10;
constexpr QMargins kMarginesMenu{20, 20, 15, 20};

// The design size of a button over its cells.
QSize rozmiarKomorki(const Komorka &k)
{
    // A wide button also covers the gaps between its columns: for two columns of 140 that is 10 +
    // 140 + 140 = 290.
    int szerokosc = (k.kolumn - 1) * kOdstep;
    for (int i = k.kolumna; i < k.kolumna + k.kolumn; ++i)
        szerokosc += kKolumnyMenu[i];
    // The same goes for the height: two rows give 2 * 70 + 10 = 150, one row gives 70.
    return {szerokosc, k.wierszy * kWierszMenu + (k.wierszy - 1) * kOdstep};
}

bool maPrawo(const char *kod)
{
    return LogCommon::Uprawnienie(QLatin1String(kod), QString());
}

// Why a closed control is closed, in its hint (an open one has none).
const QString kBezKasjera = QStringLiteral("Najpierw zaloguj kasjera przyciskiem ZALOGUJ [F6].");

// The control enabled when there is no reason against it, the reason its hint.
void otworz(QWidget *kontrolka, const QString &powod)
{
    // An empty reason is what opens the control, so its state and its hint come from one value and
    // cannot disagree.
    kontrolka->setEnabled(powod.isEmpty());
    kontrolka->setToolTip(powod);
}

int rodzajKodu(const char *kod)
{
    // Kinds are looked up by their code, such as "PA" or "KW", so no kind number is fixed in this
    // unit.
    return LogCommon::DokumentSystemowy(QLatin1String(kod));
}

// Dodaj of the logic object stored for the identifier: -1 with a WARN line when there is none, -1
// with an ERROR line when it throws.
int dodajWLogice(int identyfikator, TAppMapa parametry, TAppMapa wartosci, QWidget *owner)
{
    TLog *logika = AppIF ? AppIF->Logs.Val(identyfikator) : nullptr;
    if (!logika) {
        if (IF && IF->Log)
            IF->Log->Warning(QStringLiteral("[TfmSzbSpr] Brak obiektu logiki %1 (Dodaj).").arg(identyfikator));
        return -1;
    }
    try {
        // Both maps are this function's own copies, so whatever the logic writes into them does
        // not reach the caller.
        return logika->Dodaj(&parametry, &wartosci, owner);
    } catch (...) {   // nothing leaves the desk's handlers
        vyn::views::ZapiszWyjatek(QStringLiteral("TfmSzbSpr Dodaj %1").arg(identyfikator));
        return -1;
    }
}

void pokazLiczbe(w::CalcEdit *pole, double wartosc)
{
    pole->setValue(wartosc);
}

// What a button's frame and padding leave around its caption, at most.
constexpr int kRamkaTekstu = 16;

// A large button whose caption wraps onto further lines where one does not hold it: it takes its
// design size where there is room and shrinks down to its longest word.
class PrzyciskZawijany : public QPushButton
{
public:
    using QPushButton::QPushButton;
    // Set by zbudujPrzyciski for the buttons of paMenu. The two login buttons keep it invalid, get
    // the ordinary size hint and are given a fixed size instead.
    QSize projekt;

    QSize sizeHint() const override { return projekt.isValid() ? projekt : QPushButton::sizeHint(); }
    // The narrowest the caption takes no more lines at than its design height holds (never below
    // its longest word).
    QSize minimumSizeHint() const override
    {
        const QFontMetrics fm = fontMetrics();
        // How many lines fit the design height, at least two. With a line spacing of 27, a height
        // of 150 gives (150 - 16) / 27 = 4 lines and a height of 70 gives 2.
        const int linii = std::max(2, (projekt.height() - kRamkaTekstu) / fm.lineSpacing());
        int szerokosc = 0;
        // The search starts at the longest word, because word wrapping cannot break inside it.
        for (const QString &s : text().split(u' ', Qt::SkipEmptyParts))
            szerokosc = std::max(szerokosc, fm.horizontalAdvance(s));
        // Height of the caption wrapped to the given width. The rectangle is very tall so that its
        // own height never limits the result.
        const auto wysokosc = [&](int w) {
            return fm.boundingRect(QRect(0, 0, w, 10000), Qt::AlignCenter | Qt::TextWordWrap, text()).height();
        };
        // At this width the caption fits on one line, so it is the upper end of the search and
        // makes sure the loop stops.
        const int pelna = fm.horizontalAdvance(text());
        // Widens by 2 pixels at a time until the wrapped caption needs no more than the allowed
        // lines.
        while (szerokosc < pelna && wysokosc(szerokosc) > linii * fm.lineSpacing())
            szerokosc += 2;
        // The frame is added to both sides here because the measurements above cover the text
        // alone.
        return {szerokosc + kRamkaTekstu, wysokosc(szerokosc) + kRamkaTekstu};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter p(this);
        QStyleOptionButton opcje;
        initStyleOption(&opcje);
        // The caption is saved and then cleared, so the style draws just the button's face.
        // QPushButton's own drawing does not wrap text; the caption is drawn separately below.
        const QString tekst = opcje.text;
        opcje.text.clear();
        p.drawControl(QStyle::CE_PushButton, opcje);
        const QRect miejsce =
            style()->subElementRect(QStyle::SE_PushButtonContents, &opcje, this).adjusted(2, 2, -2, -2);
        // The enabled state is passed on so that a closed button's caption is drawn in the style's
        // disabled look.
        p.drawItemText(miejsce, Qt::AlignCenter | Qt::TextWordWrap, opcje.palette, isEnabled(), tekst,
                       QPalette::ButtonText);
    }
};

PrzyciskZawijany *przyciskPulpitu(const QString &nazwa, const QString &podpis, QWidget *rodzic, Styl styl)
{
    auto *b = new PrzyciskZawijany(podpis, rodzic);
    // QPushButton's default policy would not let a layout go below the size hint. Preferred allows
    // shrinking down to minimumSizeHint, on which the menu relies in a small frame.
    b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    b->setObjectName(nazwa);
    QFont f = b->font();
    f.setPixelSize(styl == Styl::Duzy ? 23 : styl == Styl::Kasa ? 19 : 17);
    f.setBold(styl != Styl::Maly);
    b->setFont(f);
    if (styl == Styl::Maly) {
        QPalette p = b->palette();
        for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})   // disabled stays grey
            p.setColor(g, QPalette::ButtonText, QColor(0, 0, 128));
        b->setPalette(p);
    }
    return b;
}

// Returns the pointer it was given with its type unchanged, so a control can be created, closed
// and assigned in one expression.
template <class T>
T *wylaczonaKontrolka(T *kontrolka)
{
    kontrolka->setEnabled(false);
    return kontrolka;
}

}   // namespace szbspr_ramka

using namespace szbspr_ramka;

// The base is handed a valid map even when the caller passes null.
TfmSzbSpr::TfmSzbSpr(int logIndeks, int sqlIndeks, const TAppMapa *params, QWidget *owner)
    : TvynFrame(logIndeks, sqlIndeks, params ? params : &kBezParametrow, owner)
{
    zbuduj();
}

TfmSzbSpr::TfmSzbSpr(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TvynFrame(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmSzbSpr::~TfmSzbSpr() = default;

// The order matters: the buttons go into paMenu and are laid out beside the other panels, so the
// panels come first. The clock's label must also exist before the closing call of tiCzasTimer.
void TfmSzbSpr::zbuduj()
{
    setObjectName(QStringLiteral("fmSzbSpr"));
    resize(kRamka);   // until its holder lays it out
    zbudujPanele();
    zbudujPrzyciski();
    zbudujMenu();
    // Neither started nor given an interval here; StartTimer does both once a cashier is logged
    // in.
    tmrLogout = new QTimer(this);
    tmrLogout->setObjectName(QStringLiteral("tmrLogout"));
    connect(tmrLogout, &QTimer::timeout, this, &TfmSzbSpr::tmrLogoutTimer);
    tiCzas = new QTimer(this);
    tiCzas->setObjectName(QStringLiteral("tiCzas"));
    tiCzas->setInterval(1000);
    connect(tiCzas, &QTimer::timeout, this, &TfmSzbSpr::tiCzasTimer);
    tiCzas->start();
    // Shows the time at once instead of after the first second.
    tiCzasTimer();
}

void TfmSzbSpr::zbudujPanele()
{
    // The design size is set as a maximum, so a panel may become smaller but never larger.
    const auto panel = [this](const char *nazwa, QSize rozmiar) {
        auto *p = new QWidget(this);
        p->setObjectName(QLatin1String(nazwa));
        p->setMaximumSize(rozmiar);
        return p;
    };
    const auto etykieta = [](const char *nazwa, const char *tekst, QWidget *rodzic) {
        auto *l = new QLabel(QString::fromUtf8(tekst), rodzic);
        l->setObjectName(QLatin1String(nazwa));
        return l;
    };
    // The context: cashier, register, warehouse.
    paKasjer = panel("paKasjer", kKasjer);
    // Stays closed for good: its text is set by the login and also serves btPrgClick as the sign
    // that a cashier is working.
    edKasjer = wylaczonaKontrolka(vyn::views::Edytor<w::TextEdit>(QStringLiteral("edKasjer"), w::EditKind::Text));
    edFk_Rbn = wylaczonaKontrolka(vyn::views::Edytor<w::ButtonEdit>(QStringLiteral("edFk_Rbn"), w::EditKind::ButtonEdit,
                                                                    [](w::EditProperties &p) { p.buttons.clear(); }));
    // Closed at first; SetButtons opens it for a user with the right to choose the warehouse.
    cbFk_Mgz =
        wylaczonaKontrolka(vyn::views::Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Mgz"), w::EditKind::ComboBox));
    auto *kontekst = new QHBoxLayout(paKasjer);
    kontekst->setContentsMargins(4, 4, 4, 4);
    // The casts give the list a single element type, which the braces need. Equal stretch shares
    // the width evenly.
    for (QWidget *k :
         {static_cast<QWidget *>(edKasjer), static_cast<QWidget *>(edFk_Rbn), static_cast<QWidget *>(cbFk_Mgz)})
        kontekst->addWidget(k, 1);

    // The lookup.
    paSzukaj = panel("paSzukaj", kSzukaj);
    la1 = etykieta("la1", "Kod asortymentu [Ctrl+F]", paSzukaj);
    edKod = vyn::views::Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    la2 = etykieta("la2", "Cena netto", paSzukaj);
    meCenaNetto = wylaczonaKontrolka(vyn::views::Kalkulator(QStringLiteral("meCenaNetto"), "cxerFrKwota"));
    la3 = etykieta("la3", "Cena brutto", paSzukaj);
    meCenaBrutto = wylaczonaKontrolka(vyn::views::Kalkulator(QStringLiteral("meCenaBrutto"), "cxerFrKwota"));
    la4 = etykieta("la4", "Stan całkowity", paSzukaj);
    meStan = wylaczonaKontrolka(vyn::views::Kalkulator(QStringLiteral("meStan"), "cxerIlosc"));
    meNazwa = wylaczonaKontrolka(vyn::views::Edytor<w::TextEdit>(QStringLiteral("meNazwa"), w::EditKind::Text));
    auto *szukaj = new QGridLayout(paSzukaj);
    szukaj->setContentsMargins(4, 4, 4, 4);
    const std::pair<QLabel *, QWidget *> pola[] = {
        {la1, edKod}, {la2, meCenaNetto}, {la3, meCenaBrutto}, {la4, meStan}};
    // Captions go into row 0 and their fields into row 1 of the same column; the product's name
    // takes the whole of row 2.
    for (int i = 0; i < 4; ++i) {
        szukaj->addWidget(pola[i].first, 0, i);
        szukaj->addWidget(pola[i].second, 1, i);
    }
    szukaj->setColumnStretch(0, 2);
    szukaj->addWidget(meNazwa, 2, 0, 1, 4);
    // Installed on the inner input widget, since that is what receives the keys; eventFilter
    // compares against the same pointer.
    edKod->inputWidget()->installEventFilter(this);

    // The clock.
    paZegar = panel("paZegar", kZegar);
    // This text holds until tiCzasTimer replaces it at the end of zbuduj.
    laCzas = etykieta("laCzas", "22:22:22", paZegar);
    laCzas->setAlignment(Qt::AlignCenter);
    QFont f = laCzas->font();
    f.setPixelSize(19);
    f.setBold(true);
    laCzas->setFont(f);
    auto *zegar = new QVBoxLayout(paZegar);
    zegar->setContentsMargins(0, 0, 0, 0);
    zegar->addWidget(laCzas);

    paMenu = panel("paMenu", kMenu);
    // With the clock, the cashier's row and the lookup fixed in height, paMenu is the one panel
    // that gives way when the frame is low.
    paZegar->setFixedSize(kZegar);
    paKasjer->setFixedHeight(kKasjer.height());
    paSzukaj->setFixedHeight(kSzukaj.height());
}

void TfmSzbSpr::zbudujPrzyciski()
{
    auto *menu = new QGridLayout(paMenu);
    menu->setContentsMargins(kMarginesMenu);
    menu->setSpacing(kOdstep);
    for (const TOperacjaSzbSpr &o : kOperacje) {
        // Operations without a button are reached from the menu or by key.
        if (!o.przycisk)
            continue;
        PrzyciskZawijany *b = przyciskPulpitu(QLatin1String(o.przycisk), QString::fromUtf8(o.podpis), paMenu, o.styl);
        b->projekt = rozmiarKomorki(o.miejsce);
        menu->addWidget(b, o.miejsce.wiersz, o.miejsce.kolumna, o.miejsce.wierszy, o.miejsce.kolumn);
        b->setProperty(kTag, o.tag);
        // The button passes itself as the sender, so one handler serves them all and finds the
        // operation by the tag.
        connect(b, &QPushButton::clicked, this, [this, b] { btPrgClick(b); });
        // The receipt button is kept because SetButtons puts the focus on it.
        if (o.tag == 10)
            btPrg = b;
    }
    btZaloguj = przyciskPulpitu(QStringLiteral("btZaloguj"), QStringLiteral("ZALOGUJ [F6]"), this, Styl::Kasa);
    btWyloguj = przyciskPulpitu(QStringLiteral("btWyloguj"), QStringLiteral("WYLOGUJ [F6]"), this, Styl::Kasa);
    for (QPushButton *b : {btZaloguj, btWyloguj}) {
        b->setFixedSize(kLogowanie);
        // Keeps the bold face of the Kasa style but lowers 19 pixels to 15 to suit the narrower
        // fixed size. The lambda is mutable because it changes its own copy of the font.
        b->setFont([f = b->font()]() mutable {
            f.setPixelSize(15);
            return f;
        }());
    }
    // Called here and not with the panels, because the layout also takes the two login buttons
    // created just above.
    ulozPanele();
    connect(btZaloguj, &QPushButton::clicked, this, &TfmSzbSpr::btZalogujClick);
    connect(btWyloguj, &QPushButton::clicked, this, &TfmSzbSpr::btWylogujClick);
}

void TfmSzbSpr::zbudujMenu()
{
    pmSzybkaSprzedaz = new QMenu(this);
    pmSzybkaSprzedaz->setObjectName(QStringLiteral("pmSzybkaSprzedaz"));
    const auto pozycja = [this](const char *nazwa, const char *tekst, QKeyCombination klawisz) {
        QAction *a = pmSzybkaSprzedaz->addAction(QString::fromUtf8(tekst));
        a->setObjectName(QLatin1String(nazwa));
        a->setShortcut(QKeySequence(klawisz));
        // Limits the key to the frame and its children, so it does not act elsewhere in the
        // window.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);   // the key acts while the focus is inside the frame
        return a;
    };
    for (const TOperacjaSzbSpr &o : kOperacje) {
        if (o.nowaGrupa)
            pmSzybkaSprzedaz->addSeparator();
        QAction *a = pozycja(o.pozycja, o.tekst, o.klawisz);
        a->setProperty(kTag, o.tag);
        connect(a, &QAction::triggered, this, [this, a] { btPrgClick(a); });
        // Follows the setting of the shortcut; the key itself is copied later, in
        // ustawZamknieteKlawisze.
        zamknietyKlawisz(a);
    }
    pmSzybkaSprzedaz->addSeparator();
    // This item and the next are both given F6 here. Two enabled shortcuts of one key are
    // ambiguous in Qt, so SetButtons then leaves the key with one of them.
    Zalogujkasjera1 = pozycja("Zalogujkasjera1", "Zaloguj kasjera", Qt::Key_F6);
    Wylogujkasjera1 = pozycja("Wylogujkasjera1", "Wyloguj kasjera", Qt::Key_F6);
    connect(Zalogujkasjera1, &QAction::triggered, this, &TfmSzbSpr::btZalogujClick);
    connect(Wylogujkasjera1, &QAction::triggered, this, &TfmSzbSpr::btWylogujClick);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives a position inside the frame, while popup expects screen coordinates.
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { pmSzybkaSprzedaz->popup(mapToGlobal(p)); });
}

// Qt does not trigger a disabled action by its key, so the press would pass without a word. This
// second shortcut answers in its place and shows the reason that SetButtons stored as the item's
// hint.
void TfmSzbSpr::zamknietyKlawisz(QAction *pozycja)
{
    auto *klawisz = new QShortcut(this);
    klawisz->setContext(Qt::WidgetWithChildrenShortcut);
    // Off until SetButtons has decided which items are closed; until then the item's own shortcut
    // is the live one.
    klawisz->setEnabled(false);
    connect(klawisz, &QShortcut::activated, this, [pozycja] {
        if (AppIF && !pozycja->toolTip().isEmpty())
            AppIF->Kom(pozycja->toolTip(), vynKmn::kmnInformacja, 0);
    });
    m_zamknieteKlawisze.emplace_back(pozycja, klawisz);
}

void TfmSzbSpr::ustawZamknieteKlawisze()
{
    // Enabled only while its item is closed: never two live shortcuts of one key.
    for (const auto &[pozycja, klawisz] : m_zamknieteKlawisze) {
        klawisz->setKey(pozycja->shortcut());
        // An item without a key gets no substitute either.
        klawisz->setEnabled(!pozycja->isEnabled() && !pozycja->shortcut().isEmpty());
    }
}

// Returns null for an unknown tag and for an operation without a button, so the result must be
// checked. The button is found by its object name, which must therefore match the table.
QPushButton *TfmSzbSpr::Przycisk(int tag) const
{
    const TOperacjaSzbSpr *o = operacjaTagu(tag);
    return o && o->przycisk ? paMenu->findChild<QPushButton *>(QLatin1String(o->przycisk)) : nullptr;
}

// Finds the item among the menu's children, where addAction placed it, by the object name from the
// table.
QAction *TfmSzbSpr::Pozycja(int tag) const
{
    const TOperacjaSzbSpr *o = operacjaTagu(tag);
    return o ? pmSzybkaSprzedaz->findChild<QAction *>(QLatin1String(o->pozycja)) : nullptr;
}

void TfmSzbSpr::AfterCreate()
{
    // A title given by the opener is kept.
    if (!ParametryRamki.Exs(QStringLiteral("TITLE")))
        ParametryRamki.InsOvr(QStringLiteral("TITLE"), QStringLiteral(" · SZYBKA SPRZEDAŻ · "));
    Magazyn = std::make_unique<TvynComboBoxId2>(cbFk_Mgz, QStringLiteral("0"), true);
    Rachunek = std::make_unique<TvynEditId2>(edFk_Rbn, QStringLiteral("0"));
    // Both views are set before any id is chosen, since an id can be matched only against a list
    // that is known.
    Rachunek->SetView(vyn::views::Tabela(IDX("MI_RBN")), QStringLiteral("KOD"), QString());
    Magazyn->SetView(vyn::views::Tabela(IDX("MI_MGZ")), QStringLiteral("KOD"), QString(), QString());
    // The default warehouse; without one (or one not listed) nothing is chosen: the warehouse is 0.
    const int domyslny =
        vyn::rtl::StrToIntDef(AppData ? AppData->Val(mapy::kMagazyn, QStringLiteral("ID")) : QString(), 0);
    // The id is read back afterwards: a different one shows that the warehouse is not in the list,
    // and the choice is then cleared with index -1.
    Magazyn->ChangeId(domyslny);
    if (Magazyn->GetId() != domyslny || domyslny <= 0)
        if (auto *lista = qobject_cast<QComboBox *>(cbFk_Mgz->inputWidget()))
            lista->setCurrentIndex(-1);
}

void TfmSzbSpr::OnShow()
{
    const bool tryb = TrybKasjera();
    // Without cashier mode both buttons are closed and their hint says why.
    for (QPushButton *b : {btZaloguj, btWyloguj})
        otworz(b, tryb ? QString() : LogKsj::TekstNieKasjer());
    Zalogujkasjera1->setEnabled(tryb);
    // Gives 0 for a missing map, an empty value or one that is not a number, so the tests below
    // need no other check.
    const auto klucz = [](int mapa, const char *nazwa) {
        return vyn::rtl::StrToIntDef(AppData ? AppData->Val(mapa, QLatin1String(nazwa)).trimmed() : QString(), 0);
    };
    const int stanowisko = klucz(4, "FK_RBN");
    // The register from map 4 comes first and the one from map 1 is used when that is 0: values 0
    // and 3 select 3, values 5 and 3 select 5.
    if (Rachunek)
        Rachunek->ChangeId(stanowisko != 0 ? stanowisko : klucz(1, "FK_RBN"));
    const int kasjer = klucz(8, "KSJ_ID");
    // A cashier may already be logged in when the desk is shown; the code is then read from the
    // table, as no login supplies it here.
    if (kasjer > 0) {
        QString kod;
        if (TvynTable *ksj = vyn::views::Tabela(IDX("MI_KSJ")))
            ksj->SelectFieldPk(kod, QStringLiteral("KOD"), QString::number(kasjer));
        edKasjer->setText(kod);
    }
    SetButtons();
    zeruj();
}

bool TfmSzbSpr::TrybKasjera() const
{
    // Without application data the answer is no, and the desk then works by the user's rights
    // alone.
    return AppData && AppData->Val(mapy::kUzytkownik, QStringLiteral("KASJER")) == u"1";
}

bool TfmSzbSpr::KasjerObecny() const
{
    const QString id = AppData ? AppData->Val(mapy::kWartosci, QStringLiteral("KSJ_ID")).trimmed() : QString();
    // Both an empty value and "0" mean that nobody is logged in.
    return !id.isEmpty() && id != u"0";
}

// Recomputes the state of the whole desk from the mode, the cashier and the rights, and so has to
// run after each login or logout. It can be repeated freely, as it sets every state anew and keeps
// nothing from the last run.
void TfmSzbSpr::SetButtons()
{
    const bool tryb = TrybKasjera();
    const bool obecny = tryb && KasjerObecny();
    // Without cashier mode the desk counts as open; with it, a logged-in cashier is needed. So
    // mode on and nobody logged in closes each operation that has a right.
    const bool otwarte = !tryb || KasjerObecny();
    // The logic refuses an operation without its right all the same; the desk says why before.
    const auto powod = [otwarte](const char *prawo) {
        // No right to check means no reason to close, even with nobody logged in; that is the case
        // of the Ctrl+F item.
        if (!prawo)
            return QString();
        // Tested before the right, so the user is told to log in first and hears about a missing
        // right only afterwards.
        if (!otwarte)
            return kBezKasjera;
        return maPrawo(prawo) ? QString() : TLog::BrakUprawnien;
    };
    for (const TOperacjaSzbSpr &o : kOperacje) {
        const QString dlaczego = powod(o.prawo);
        if (QPushButton *b = Przycisk(o.tag))
            otworz(b, dlaczego);
        if (QAction *a = Pozycja(o.tag)) {
            a->setEnabled(dlaczego.isEmpty());
            // An open item gets its caption back as the hint, which removes the reason left from
            // an earlier pass.
            a->setToolTip(dlaczego.isEmpty() ? a->text() : dlaczego);
        }
    }
    // The lookup follows the right of the receipt button, so the two open and close together.
    otworz(edKod, powod("UPR_SPR_WDK"));
    otworz(cbFk_Mgz, powod("UPR_MGZ_WSZ"));
    Zalogujkasjera1->setEnabled(!obecny);
    Wylogujkasjera1->setEnabled(obecny);
    // F6 moves to whichever of the two items applies now, so one key both logs in and logs out.
    Zalogujkasjera1->setShortcut(obecny ? QKeySequence() : QKeySequence(Qt::Key_F6));
    Wylogujkasjera1->setShortcut(obecny ? QKeySequence(Qt::Key_F6) : QKeySequence());
    // Must follow the loop above, because it reads which items ended up closed.
    ustawZamknieteKlawisze();
    btWyloguj->setVisible(obecny);
    btZaloguj->setVisible(!obecny);
    // isVisibleTo asks whether the control would show once the frame does. isVisible would be
    // false while the frame is still hidden, and the focus would then not be set.
    const auto dostepny = [this](const QWidget *k) { return k->isEnabled() && k->isVisibleTo(this); };
    // The receipt comes first, as the desk's main operation; with it closed the focus goes to the
    // login. If neither is available, the focus stays where it was.
    if (dostepny(btPrg))
        btPrg->setFocus();
    else if (dostepny(btZaloguj))
        btZaloguj->setFocus();
}

void TfmSzbSpr::Action(int tag)
{
    // An unknown tag is ignored.
    if (const TOperacjaSzbSpr *o = operacjaTagu(tag))
        (this->*o->operacja)();
}

void TfmSzbSpr::btPrgClick(QObject *sender)
{
    // The idle time must not run out while an operation is in progress. It starts again in full
    // afterwards, if a cashier is shown.
    StopTimer();
    // A null sender or one without the property gives 0, for which Action does nothing.
    Action(sender ? sender->property(kTag).toInt() : 0);
    if (!edKasjer->text().isEmpty())
        StartTimer();
}

void TfmSzbSpr::btZalogujClick()
{
    // Any cashier still logged in is logged out first, so the new login starts from an empty desk.
    Wyloguj();
    Zaloguj();
    SetButtons();
}

void TfmSzbSpr::btWylogujClick()
{
    Wyloguj();
    // In cashier mode a logout leads straight to the next login, and the desk is refreshed whether
    // or not that login succeeds.
    if (TrybKasjera()) {
        Zaloguj();
        SetButtons();
    }
}

void TfmSzbSpr::Zaloguj()
{
    TAppMapa parametry;
    TAppMapa wynik;
    // Only a positive result changes the desk. After a refused or abandoned login the shown
    // cashier and the timer stay as they were.
    if (TLog::OperacjaObiektu(IDX("MI_KSJ"), sloty::ksj::kZalogujKasjera, &parametry, this, 0, &wynik) > 0) {
        edKasjer->setText(AppLog::vynValue(&wynik, QStringLiteral("KSJ_KOD")));
        StartTimer();
    }
}

void TfmSzbSpr::Wyloguj()
{
    TAppMapa parametry;
    TAppMapa wynik;
    // When the logout does not go through, the code stays on the desk and the idle timer keeps its
    // state.
    if (TLog::OperacjaObiektu(IDX("MI_KSJ"), sloty::ksj::kWylogujKasjera, &parametry, this, 0, &wynik) > 0) {
        edKasjer->setText(QString());
        StopTimer();
    }
}

void TfmSzbSpr::StartTimer()
{
    StopTimer();
    // The setting is read at each start, so a changed value takes effect from the next operation
    // or login.
    const int interwal = szbspr::InterwalBezczynnosci(szbspr::MinutyBezczynnosci());
    if (interwal <= 0)
        return;   // no idle logout: a timer of interval 0 would fire at once
    tmrLogout->setInterval(interwal);
    tmrLogout->start();
}

void TfmSzbSpr::StopTimer()
{
    tmrLogout->stop();
}

void TfmSzbSpr::tmrLogoutTimer()
{
    // The timer repeats until it is stopped: a successful logout stops it, and a successful login
    // starts it for the next cashier.
    Wyloguj();
    Zaloguj();
    SetButtons();
}

void TfmSzbSpr::tiCzasTimer()
{
    laCzas->setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
}

void TfmSzbSpr::zeruj()
{
    pokazLiczbe(meCenaNetto, 0);
    pokazLiczbe(meCenaBrutto, 0);
    pokazLiczbe(meStan, 0);
}

bool TfmSzbSpr::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    // The desk's keys win over the code field's editing keys (Ctrl+A, Ctrl+K, Ctrl+Ins...).
    if (zdarzenie->type() == QEvent::ShortcutOverride && obiekt == edKod->inputWidget()) {
        // Qt sends ShortcutOverride before it looks for a shortcut, to let the focused widget
        // claim the key. A line edit would claim Ctrl+A to select its text.
        const auto *k = static_cast<QKeyEvent *>(zdarzenie);
        const QKeySequence sekwencja(k->keyCombination());
        for (const QAction *a : pmSzybkaSprzedaz->actions())
            if (a->isEnabled() && !a->shortcut().isEmpty() && a->shortcut() == sekwencja) {
                // Left ignored and not passed on, so the field never claims the key and Qt goes on
                // to the menu's shortcut: Ctrl+A then adds a product.
                zdarzenie->ignore();
                return true;
            }
    }
    if (zdarzenie->type() == QEvent::KeyPress && obiekt == edKod->inputWidget()) {
        const int klawisz = static_cast<QKeyEvent *>(zdarzenie)->key();
        // Return is the main key and Enter the one on the numeric keypad; both start the lookup.
        if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
            // Selecting the text lets the next typed or scanned code replace this one without
            // deleting it first.
            if (auto *linia = qobject_cast<QLineEdit *>(edKod->inputWidget()))
                linia->selectAll();
            SzukajProduktu();
            return true;
        }
    }
    return TvynFrame::eventFilter(obiekt, zdarzenie);
}

void TfmSzbSpr::SzukajProduktu()
{
    // The figures are cleared before anything can return, so a failed lookup never leaves the
    // previous product's price on the desk.
    zeruj();
    const QString kod = edKod->text().trimmed();
    if (kod.isEmpty())
        return;
    const szbspr::TProdukt p = szbspr::SzukajProduktu(kod, magazyn());
    const QString komunikat = szbspr::Komunikat(p.wynik);
    if (!komunikat.isEmpty()) {
        if (AppIF)
            AppIF->Kom(komunikat, vynKmn::kmnInformacja, 0);
        return;
    }
    // What is left here is a failed query: it has no message for the user and was already written
    // to the log by the lookup.
    if (p.wynik != szbspr::Znalezienie::Jeden)
        return;
    pokazLiczbe(meCenaNetto, p.cenaNetto);
    pokazLiczbe(meCenaBrutto, p.cenaBrutto);
    pokazLiczbe(meStan, p.stan);
    meNazwa->setText(p.nazwa);
}

int TfmSzbSpr::magazyn() const
{
    // The selector is created in AfterCreate, so before that the warehouse is 0.
    return Magazyn ? Magazyn->GetId() : 0;
}

// The panels in the middle of the frame, the clock and the login buttons left of them; where the
// frame is smaller than the design, the menu's buttons shrink instead of leaving the frame.
void TfmSzbSpr::ulozPanele()
{
    auto *uklad = new QGridLayout(this);
    uklad->setSpacing(kOdstep);
    // The empty outer rows and columns take all spare room in equal parts, which keeps the panels
    // in the middle.
    uklad->setRowStretch(0, 1);
    uklad->setRowStretch(4, 1);
    uklad->setColumnStretch(0, 1);
    uklad->setColumnStretch(3, 1);
    uklad->addWidget(paZegar, 1, 1);
    auto *logowanie = new QVBoxLayout;
    logowanie->addWidget(btZaloguj);
    logowanie->addWidget(btWyloguj);
    logowanie->addStretch(1);
    // Spans the rows of the lookup and the menu. A hidden button takes no space in a layout, so
    // the login and logout buttons appear in the same place in turn.
    uklad->addLayout(logowanie, 2, 1, 2, 1);
    uklad->addWidget(paKasjer, 1, 2);
    uklad->addWidget(paSzukaj, 2, 2);
    uklad->addWidget(paMenu, 3, 2);
}

// ---- the operations ----

void TfmSzbSpr::Paragon()
{
    TAppMapa parametry{{QStringLiteral("FK_MGZ"), QString::number(magazyn())}};
    TAppMapa wynik;
    TLog::OperacjaObiektu(IDX("MI_SEW"), sloty::sew::kSzybkiParagon, &parametry, this, 0, &wynik);
}

void TfmSzbSpr::Faktura()
{
    dokumentMagazynu("FA", {}, {{QStringLiteral("WYBOR_DOKUMENTU"), QStringLiteral("0")}});
}

// The document logic takes the kind and warehouse among the new header's values, its choices
// (WYBOR_DOKUMENTU) among the parameters.
void TfmSzbSpr::dokumentMagazynu(const char *kod, TAppMapa wartosci, TAppMapa parametry)
{
    // Assigned by key after the caller's values, so the kind and the warehouse set here replace
    // any given under the same names.
    wartosci[QStringLiteral("FK_DKM")] = QString::number(rodzajKodu(kod));
    wartosci[QStringLiteral("FK_MGZ")] = QString::number(magazyn());
    dodajWLogice(IDX("MI_DEW"), std::move(parametry), std::move(wartosci), this);
}

void TfmSzbSpr::DostawaTowaru()
{
    dokumentMagazynu("PZ", {});
}

void TfmSzbSpr::WydanieTowaru()
{
    dokumentMagazynu("WZ", {});
}

void TfmSzbSpr::ZamowienieOdOdbiorcy()
{
    // An order also needs FK_GPR, filled from the system value GPR_ND; the kind and the warehouse
    // are added by dokumentMagazynu.
    dokumentMagazynu("ZO", {{QStringLiteral("FK_GPR"), QString::number(AppLog::System(QStringLiteral("GPR_ND")))}});
}

void TfmSzbSpr::Wplata()
{
    FnnDodaj(rodzajKodu("KP"));
}

void TfmSzbSpr::Wyplata()
{
    FnnDodaj(rodzajKodu("KW"));
}

void TfmSzbSpr::FnnDodaj(int rodzajDokumentu)
{
    // The text that the database layer reads as NULL, with a fixed one when no engine is at hand.
    // The date and the user are passed this way, so the register is the only real value given.
    const QString pusta = AppDM && AppDM->DbE ? AppDM->DbE->NullValue : QStringLiteral("_@NULL");
    TAppMapa raport;
    AppLog::Procedura(IDX("SPI_P_RKB_DOMYSLNY"),
                      {{QStringLiteral("PI_DATA"), pusta},
                       {QStringLiteral("PI_UZT"), pusta},
                       {QStringLiteral("PI_RBN_ID"), QString::number(Rachunek ? Rachunek->GetId() : 0)}},
                      &raport);
    QString rkb = AppLog::vynValue(&raport, QStringLiteral("PO_RKB_ID")).trimmed();
    // When the procedure returns no report, the document is still started, with report 0.
    if (rkb.isEmpty())
        rkb = QStringLiteral("0");
    // Any kind other than KW would be named KP; the two callers pass just these kinds.
    const QString kod = rodzajDokumentu == rodzajKodu("KW") ? QStringLiteral("KW") : QStringLiteral("KP");
    // The kind and the report go among the parameters and the code among the values, unlike
    // dokumentMagazynu, which puts its kind among the values.
    dodajWLogice(IDX("MI_FNN"),
                 {{QStringLiteral("FK_DKM"), QString::number(rodzajDokumentu)}, {QStringLiteral("FK_RKB"), rkb}},
                 {{QStringLiteral("NOWY"), kod}}, this);
}

void TfmSzbSpr::DodajKontrahenta()
{
    dodajWLogice(IDX("MI_KNT"), {}, {}, this);
}

void TfmSzbSpr::DodajAsortyment()
{
    dodajWLogice(IDX("MI_PRD"), {}, {}, this);
}

void TfmSzbSpr::lista(int identyfikator, int logika, int dane, TAppMapa dodatkowe)
{
    // Set for each list opened from the desk, replacing a value the caller might have given. The
    // map is a copy, so the caller's own is untouched.
    dodatkowe[QStringLiteral("_@HIDE_DETAILS")] = QStringLiteral("1");
    if (AppIF)
        AppIF->fmLista(identyfikator, false, logika, dane, &dodatkowe, this);
}

void TfmSzbSpr::ListaParagonow()
{
    // Receipts and invoices open the same list and differ just in the document kind passed here.
    lista(IDX("MI_DEWSPR"), IDX("MI_DEW"), IDX("MI_DEWSPR"),
          {{QStringLiteral("DKMNALST"), QString::number(rodzajKodu("PA"))}});
}

void TfmSzbSpr::ListaFaktur()
{
    lista(IDX("MI_DEWSPR"), IDX("MI_DEW"), IDX("MI_DEWSPR"),
          {{QStringLiteral("DKMNALST"), QString::number(rodzajKodu("FA"))}});
}

void TfmSzbSpr::ListaKontrahentow()
{
    lista(IDX("MI_KNT"), IDX("MI_KNT"), IDX("MI_KNT"), {});
}

void TfmSzbSpr::ListaAsortymentu()
{
    lista(IDX("MI_PRD"), IDX("MI_PRD"), IDX("MI_PRD"), {});
}

void TfmSzbSpr::StanyMagazynowe()
{
    // The rows come from the stock view while the product logic handles them, so the three
    // identifiers are not all equal here. The list is opened for the warehouse chosen on the desk.
    lista(IDX("MI_SMG"), IDX("MI_PRD"), IDX("MI_SMG"), {{QStringLiteral("FK_MGZ"), QString::number(magazyn())}});
}

void TfmSzbSpr::ZnajdzAsortyment()
{
    // The item itself is never closed, but the field can be, for lack of a right or of a cashier;
    // the key then does nothing.
    if (edKod->isEnabled() && edKod->isVisibleTo(this))
        edKod->inputWidget()->setFocus();
}
