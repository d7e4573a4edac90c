// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal's stage detail: the record of the terminal's row, its pages and the rights table that
// enables its actions.
#include "ufmTrmSzc.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uMfgListy.h"
#include "uMfgSloty.h"
#include "uTrmWyglad.h"
#include "uvynEtykietyPartii.h"
#include "uvynTable.h"
#include "uvynView.h"
#include "uxfmListaBazowa.h"

#include "GridTableView.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QHeaderView>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kPrzebieg = QStringLiteral("PRZEBIEG_PRODUKCJI");
const QString kSurowce = QStringLiteral("SUROWCE");
const QString kUwagi = QStringLiteral("UWAGI");
const QString kZalaczniki = QStringLiteral("ZALACZNIKI");
const QString kZero = QStringLiteral("0");

using trm::kWysokoscPrzycisku;
// The shown list's size; the host window's "Wstecz do menu" stands right of it, under "Dół".
constexpr int kSzerokoscListy = 740;
constexpr int kWysokoscListy = 440;

// The buttons: name, caption, whether it is a page (one pressed at a time), what a tap does.
struct TPrzyciskSzc
{
    const char *nazwa;
    const char *napis;
    bool strona;
    // A plain function pointer is enough because the lambdas in the table capture nothing; they
    // get the frame as an argument, so one constant table serves every instance.
    void (*akcja)(TfmTrmSzc &);
};

// The order here is the order of the buttons within their rows. The names are also the keys under
// which zbuduj registers the buttons and other methods look them up through Element, so a renamed
// entry has to be changed there too.
const TPrzyciskSzc kPrzyciskiSzc[] = {
    {"btPrzebiegProdukcji", "Przebieg produkcji", true, [](TfmTrmSzc &t) { t.PrzebiegProdukcji(); }},
    {"btSurowce", "Surowce", true, [](TfmTrmSzc &t) { t.btSurowceClick(); }},
    {"btKorekta", "Korekta zużycia", true, [](TfmTrmSzc &t) { t.btKorektaClick(); }},
    {"btZalaczniki", "Załączniki", true, [](TfmTrmSzc &t) { t.btZalacznikiClick(); }},
    {"btUwagi", "Uwagi i opis", false, [](TfmTrmSzc &t) { t.btUwagiClick(); }},
    {"btPrzypiszMaszyne", "Przypisz maszyne", false, [](TfmTrmSzc &t) { t.btPrzypiszMaszyneClick(); }},
    {"btWprowadzNaMagazyn", "Wprowadź na magazyn", false, [](TfmTrmSzc &t) { t.btWprowadzNaMagazynClick(); }},
};

// The actions a worker needs a terminal right for (a logged-in group needs none).
const std::pair<const char *, const char *> kPrawaSzc[] = {
    {"btZalaczniki", "UPR_TRM_SZC_ZLC"},
    {"btWydruki", "UPR_TRM_SZC_DRK"},
    {"btPrzypiszMaszyne", "UPR_TRM_SZC_MSZ"},
    {"btWprowadzNaMagazyn", "UPR_TRM_SZC_WNM"},
};

// The parent widget owns the returned editor, so callers do not delete it.
QPlainTextEdit *notatka(const char *nazwa, QWidget *rodzic)
{
    auto *m = new QPlainTextEdit(rodzic);
    m->setObjectName(QLatin1String(nazwa));
    m->setReadOnly(true);
    m->setFont(trm::Czcionka(16, false));
    return m;
}

}   // namespace

TfmTrmSzc::TfmTrmSzc(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TvynFrame(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmTrmSzc::TfmTrmSzc(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TvynFrame(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmTrmSzc::~TfmTrmSzc() = default;

// Both constructors end here, after the base class has received the parameters that
// PobierzRekordZTerminala reads. The widgets come first and are registered in m_elementy by object
// name; then the record is loaded and the first page is opened.
void TfmTrmSzc::zbuduj()
{
    setObjectName(QStringLiteral("fmTrmSzc"));
    resize(1010, 772);
    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(10, 10, 10, 10);
    auto *gora = new QHBoxLayout;
    edZpr = trm::Pole("edZpr", this, true, 18, true);
    edNumerSeryjny = trm::Pole("edNumerSeryjny", this, true, 18, true);
    edProdukt = trm::Pole("edProdukt", this, true, 18, true);
    for (QLineEdit *e : {edZpr, edNumerSeryjny, edProdukt})
        gora->addWidget(e);
    uklad->addLayout(gora);

    auto *srodek = new QHBoxLayout;
    m_siatka = new QWidget(this);
    m_siatka->setObjectName(QStringLiteral("lcgGrid"));
    auto *ukladSiatki = new QHBoxLayout(m_siatka);
    ukladSiatki->setContentsMargins(0, 0, 0, 0);
    auto *obszar = new QWidget(m_siatka);
    obszar->setObjectName(QStringLiteral("lcgLista"));
    auto *ukladObszaru = new QVBoxLayout(obszar);
    ukladObszaru->setContentsMargins(0, 0, 0, 0);
    // The same fixed width is given to the notes panel below, so switching between the list and
    // the notes does not change the width of the page.
    obszar->setFixedWidth(kSzerokoscListy);
    ukladSiatki->setSpacing(10);
    ukladSiatki->addWidget(obszar);
    auto *nawigacja = new QVBoxLayout;
    for (const auto &[nazwa, napis, krok] : {std::tuple{"btUp", "Góra", -1}, std::tuple{"btDown", "Dół", 1}}) {
        auto *b = new QPushButton(QString::fromUtf8(napis), m_siatka);
        b->setObjectName(QLatin1String(nazwa));
        b->setMinimumSize(140, kWysokoscPrzycisku);
        b->setFont(trm::Czcionka(18, true));
        // Keeps the keyboard focus where it is when the button is tapped.
        b->setFocusPolicy(Qt::NoFocus);
        m_elementy[b->objectName()] = b;
        nawigacja->addWidget(b);
        // A plain copy for the lambda, since krok is a structured binding. "btUp" passes -1 and
        // "btDown" passes 1.
        const int k = krok;
        connect(b, &QPushButton::clicked, this, [this, k] { btGoraDolClick(k); });
    }
    nawigacja->addStretch(1);
    ukladSiatki->addLayout(nawigacja, 1);
    m_elementy[m_siatka->objectName()] = m_siatka;
    m_elementy[obszar->objectName()] = obszar;
    srodek->addWidget(m_siatka, 1);

    auto *uwagi = new QWidget(this);
    uwagi->setObjectName(QStringLiteral("lcgUwagi"));
    auto *ukladUwag = new QVBoxLayout(uwagi);
    meUwagi = notatka("meUwagi", uwagi);
    meOpis = notatka("meOpis", uwagi);
    ukladUwag->addWidget(new QLabel(QStringLiteral("Uwagi do produkcji"), uwagi));
    ukladUwag->addWidget(meUwagi);
    ukladUwag->addWidget(new QLabel(QStringLiteral("Opis produktu"), uwagi));
    ukladUwag->addWidget(meOpis);
    m_elementy[uwagi->objectName()] = uwagi;
    uwagi->setFixedWidth(kSzerokoscListy);
    srodek->addWidget(uwagi, 1, Qt::AlignLeft);
    uklad->addLayout(srodek, 1);

    // The page buttons in one row, the actions in the next.
    auto *strony = new QHBoxLayout;
    auto *akcje = new QHBoxLayout;
    auto *grupa = new QButtonGroup(this);
    // The group holds just the checkable page buttons, so pressing one releases the others.
    // "btUwagi" is not in it, so opening the notes leaves the last page button pressed, and
    // StanFormatki relies on that state.
    grupa->setExclusive(true);
    for (const TPrzyciskSzc &p : kPrzyciskiSzc) {
        auto *b = new QPushButton(QString::fromUtf8(p.napis), this);
        b->setObjectName(QLatin1String(p.nazwa));
        b->setMinimumHeight(kWysokoscPrzycisku);
        b->setFont(trm::Czcionka(18, true));
        b->setFocusPolicy(Qt::NoFocus);
        if (p.strona) {
            b->setCheckable(true);
            grupa->addButton(b);
        }
        // "btUwagi" is not a page in the table but still stands in the page row; the remaining
        // non-page buttons go to the action row.
        m_elementy[b->objectName()] = b;
        (p.strona || b->objectName() == u"btUwagi" ? strony : akcje)->addWidget(b, 1);
        const auto akcja = p.akcja;
        connect(b, &QPushButton::clicked, this, [this, akcja] { akcja(*this); });
    }
    // "Wydruki": a drop-down of the label templates, before "Uwagi i opis".
    auto *w = new QToolButton(this);
    w->setObjectName(QStringLiteral("btWydruki"));
    w->setText(QStringLiteral("Wydruki"));
    w->setMinimumHeight(kWysokoscPrzycisku);
    w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    w->setFont(trm::Czcionka(18, true));
    w->setFocusPolicy(Qt::NoFocus);
    pmWydruki = new QMenu(w);
    pmWydruki->setObjectName(QStringLiteral("pmWydruki"));
    w->setMenu(pmWydruki);
    w->setPopupMode(QToolButton::InstantPopup);
    // The templates are looked up each time the menu is about to open, not when the frame is
    // built.
    connect(pmWydruki, &QMenu::aboutToShow, this, [this] { pmWydrukiPopup(); });
    m_elementy[w->objectName()] = w;
    // At this point the row ends with "btUwagi", so count() - 1 is the place just before it: with
    // five buttons in the row, index 4. Adding another button after "btUwagi" in this row would
    // shift that place.
    strony->insertWidget(strony->count() - 1, w, 1);
    uklad->addLayout(strony);
    uklad->addLayout(akcje);
    qobject_cast<QPushButton *>(Element(QStringLiteral("btPrzebiegProdukcji")))->setChecked(true);
    // The correction is offered by the materials list; its own item stays hidden.
    Element(QStringLiteral("btKorekta"))->hide();

    // The order matters: the descriptions and the first list take their values from Rekord, so the
    // record is read first. PrzebiegProdukcji comes last because it calls StanFormatki, which uses
    // the registered widgets without a null check; each name in kPrawaSzc must be in m_elementy by
    // then.
    PobierzRekordZTerminala();
    UstawOpisy();
    PrzebiegProdukcji();
}

// Gives null for an unknown name. Callers in this class use the result directly, so they pass only
// names registered in zbuduj.
QWidget *TfmTrmSzc::Element(const QString &nazwa) const
{
    const auto it = m_elementy.find(nazwa);
    return it == m_elementy.end() ? nullptr : it->second;
}

// The trimming lets callers compare the value with "0", test it for emptiness or convert it to a
// number without regard to padding.
QString TfmTrmSzc::pole(const char *kolumna) const
{
    return AppLog::vynValue(&Rekord, QLatin1String(kolumna)).trimmed();
}

void TfmTrmSzc::AfterCreate()
{
    TvynFrame::AfterCreate();
    StanFormatki();
}

// A positive TERMINAL_PPR_ID wins over TERMINAL_EPR_ID: with 12 and 30 given, row 12 of MI_TRMPRD
// is read. The stage key is used only when the first is not positive, and that choice also
// switches the frame to work without login. With neither key the record is not read and the lists
// are opened with the filter value "0".
void TfmTrmSzc::PobierzRekordZTerminala()
{
    const int ppr = GetParam(QStringLiteral("TERMINAL_PPR_ID")).toInt();
    const int epr = GetParam(QStringLiteral("TERMINAL_EPR_ID")).toInt();
    int klucz = 0;
    TvynView *widok = nullptr;
    if (ppr > 0) {
        klucz = ppr;
        widok = trm::Widok(IDX("MI_TRMPRD"));
    } else if (epr > 0) {
        klucz = epr;
        widok = trm::Widok(IDX("MI_TRMEPR"));
        TrybBezLogowania = true;
    }
    if (klucz <= 0 || !widok)
        return;
    widok->SelectRecordPk(&Rekord, QString::number(klucz), true);
    // These two values come from the parameters, not from the view, so they are added once the
    // record has been read. An absent one is stored as "0", which the checks below take as no
    // supervisor and no group.
    for (const char *k : {"TERMINAL_ADMIN", "GRUPA_AKORDOWA"}) {
        const QString v = GetParam(QLatin1String(k));
        Rekord[QLatin1String(k)] = v.isEmpty() ? kZero : v;
    }
}

void TfmTrmSzc::UstawOpisy()
{
    edProdukt->setText(QStringLiteral("Produkt: ") + pole("PRD_KOD"));
    edNumerSeryjny->setText(QStringLiteral("Nr seryjny: ") + pole("NUMER_SERYJNY"));
    edZpr->setText(QStringLiteral("Zlecenie: ") + pole("ZPR_KOD"));
}

// The supervisor's id goes first, so with a supervisor present the rights are checked for him and
// not for the worker of the row.
int TfmTrmSzc::ZwrocIdAdminaLubPracownika() const
{
    const int admin = pole("TERMINAL_ADMIN").toInt();
    return admin > 0 ? admin : pole("FK_PRC").toInt();
}

bool TfmTrmSzc::prawo(const char *kod) const
{
    // A group id above 0 settles the answer, and the terminal right of a single person is then not
    // asked for.
    return pole("GRUPA_AKORDOWA").toInt() > 0 || trm::PrawoTerminala(ZwrocIdAdminaLubPracownika(), kod);
}

bool TfmTrmSzc::CzyUprawnienieKorektaZuzycja() const
{
    return TrybBezLogowania || prawo("UPR_TRM_SZC_KZZ");
}

bool TfmTrmSzc::CzyUprawnienieZamiennik() const
{
    return TrybBezLogowania || prawo("UPR_TRM_SZC_ZMN");
}

// Brings the widgets in line with Zakladka, the pressed page button and the rights. Methods that
// change the page therefore set Zakladka first and call this afterwards.
void TfmTrmSzc::StanFormatki()
{
    const bool uwagi = Zakladka == kUwagi;
    m_siatka->setVisible(!uwagi);
    Element(QStringLiteral("lcgUwagi"))->setVisible(uwagi);
    for (const char *b : {"btUp", "btDown"})
        Element(QLatin1String(b))->setEnabled(!uwagi);
    // Without login there is no person to check, so the loop is skipped and the buttons stay as
    // they were created.
    if (!TrybBezLogowania)
        for (const auto &[przycisk, kod] : kPrawaSzc)
            Element(QLatin1String(przycisk))->setEnabled(prawo(kod));
    // Follows the pressed button and not Zakladka, so the machine button stays visible when the
    // notes are opened from the production course page.
    Element(QStringLiteral("btPrzypiszMaszyne"))
        ->setVisible(qobject_cast<QPushButton *>(Element(QStringLiteral("btPrzebiegProdukcji")))->isChecked());
}

// Takes ownership of the frame, including the case where it is not shown. The caller must pass a
// newly made frame and must not use it after the call unless it became m_lista.
void TfmTrmSzc::ShowList(TvynFrame *ramka)
{
    if (!ramka)
        return;
    // Lists are told apart by object name. The new frame is destroyed at the end of this block and
    // the shown one keeps its state, for example when the user returns from the notes to the same
    // page.
    if (m_lista && m_lista->objectName() == ramka->objectName()) {
        // The same list is shown already: it stays.
        std::unique_ptr<TvynFrame> nowa(ramka);
        return;
    }
    // Destroys the previous list before the new one is placed, so the area holds one list at a
    // time.
    m_lista.reset(ramka);
    QWidget *obszar = Element(QStringLiteral("lcgLista"));
    ramka->setParent(obszar);
    ramka->resize(kSzerokoscListy, kWysokoscListy);
    // The cast gives null for a frame of another kind; such a frame is still shown, just without
    // the row height set here.
    if (auto *lista = qobject_cast<TxfmListaBazowa *>(ramka)) {
        // Rows of a finger's height.
        if (auto *tabela = lista->tvMain ? qobject_cast<QTableView *>(lista->tvMain->tableWidget()) : nullptr) {
            tabela->verticalHeader()->setMinimumSectionSize(trm::kWysokoscWiersza);
            tabela->verticalHeader()->setDefaultSectionSize(trm::kWysokoscWiersza);
        }
    }
    // The frame is created with this area as its owner and may already be in the layout; the check
    // keeps it from being added twice.
    if (obszar->layout()->indexOf(ramka) < 0)
        obszar->layout()->addWidget(ramka);
    ramka->show();
}

// The caller fills m_parametryListy first. It is a member and not a local, so the address handed
// over stays valid after this call returns.
void TfmTrmSzc::otworzListe(int n, int logika, int sql)
{
    ShowList(AppIF->fmLista(n, logika, sql, &m_parametryListy, Element(QStringLiteral("lcgLista"))));
}

void TfmTrmSzc::PrzebiegProdukcji()
{
    // A second tap on the page that is already shown opens nothing. Coming from the notes,
    // Zakladka differs, so a list is made again and ShowList decides whether it replaces the held
    // one.
    const bool pokazany = m_lista && Zakladka == kPrzebieg;
    if (!pokazany && AppIF) {
        m_parametryListy = {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_ZPRPZ")},
                            {QStringLiteral("_@FK_VALUE"), pole("FK_ZPRPZ").isEmpty() ? kZero : pole("FK_ZPRPZ")},
                            {QStringLiteral("_@DISABLE_EDITING"), AppLog::kJeden},
                            {QStringLiteral("_@UKRYJ_BUTTON_MASZYNA"), AppLog::kJeden},
                            {QStringLiteral("_@HIDE_TITLE"), AppLog::kJeden},
                            {QStringLiteral("_@TOUCH_BUTTONS"), AppLog::kJeden}};
        otworzListe(IDX("MI_EPR"), -1, IDX("MI_EPR"));
    }
    // Needed because this method is also called from code, by zbuduj and btWprowadzNaMagazynClick,
    // where no tap has pressed the button. It has to precede StanFormatki, which reads the pressed
    // state.
    qobject_cast<QPushButton *>(Element(QStringLiteral("btPrzebiegProdukcji")))->setChecked(true);
    Zakladka = kPrzebieg;
    StanFormatki();
}

void TfmTrmSzc::btSurowceClick()
{
    if (AppIF) {
        // The rights turn into hide flags, so the values are reversed: having the right gives
        // kZero, lacking it gives kJeden. An empty order item is replaced by "0", so the filter
        // value is not left blank.
        m_parametryListy = {
            {QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_ZSR_ZPRPZ")},
            {QStringLiteral("_@FK_VALUE"), pole("FK_ZPRPZ").isEmpty() ? kZero : pole("FK_ZPRPZ")},
            {QStringLiteral("UKRYJ_REZERWACJE"), AppLog::kJeden},
            {QStringLiteral("UKRYJ_UZYJ_SUROWCA"), AppLog::kJeden},
            {QStringLiteral("_@HIDE_TITLE"), AppLog::kJeden},
            {QStringLiteral("UKRYJ_CENE_WARTOSC"), AppLog::kJeden},
            {QStringLiteral("UKRYJ_KOREKTA_ZUZYCIA"), CzyUprawnienieKorektaZuzycja() ? kZero : AppLog::kJeden},
            {QStringLiteral("UKRYJ_DODAWANIE_ZAMIENNIKI"), CzyUprawnienieZamiennik() ? kZero : AppLog::kJeden},
            {QStringLiteral("_@TOUCH_BUTTONS"), AppLog::kJeden}};
        otworzListe(IDX("MI_DPZRPR"), IDX("MI_ZSR"), IDX("MI_DPZRPR"));
    }
    Zakladka = kSurowce;
    StanFormatki();
}

void TfmTrmSzc::btUwagiClick()
{
    Zakladka = kUwagi;
    StanFormatki();
    // Both fields are emptied before the read, so when there is no item or the record is not found
    // they stay blank and do not keep earlier text.
    meUwagi->clear();
    meOpis->clear();
    TvynRecord nsr;
    TvynView *widok = trm::Widok(IDX("MI_NSR"));
    if (widok && pole("FK_ZPRPZ").toInt() > 0 && widok->SelectRecordPk(&nsr, pole("FK_ZPRPZ"), true) > 0) {
        meUwagi->setPlainText(AppLog::vynValue(&nsr, QStringLiteral("UWAGI_DO_PRODUKCJI")));
        meOpis->setPlainText(AppLog::vynValue(&nsr, QStringLiteral("PRD_OPIS")));
    }
}

void TfmTrmSzc::btZalacznikiClick()
{
    if (AppIF) {
        m_parametryListy = {{QStringLiteral("EPR_ID"), pole("EPR_ID").isEmpty() ? kZero : pole("EPR_ID")},
                            {QStringLiteral("_@TOUCH_BUTTONS"), AppLog::kJeden}};
        // This list uses one identifier for the list, the logic and the query, so the same number
        // is passed three times.
        const int n = IDX("MI_ZLC_TREE");
        otworzListe(n, n, n);
    }
    Zakladka = kZalaczniki;
    StanFormatki();
}

void TfmTrmSzc::pmWydrukiPopup()
{
    const int wynik = vyn::views::MenuSzablonow(pmWydruki, 10);
    // A non-zero result prints at once without waiting for a choice, and a negative one is passed
    // on as template 0: -1 prints with 0, 12 prints with 12. For 0 the entries of the menu are
    // connected instead, each printing with the template id held in its data.
    if (wynik != 0) {
        DrukujNsr(wynik < 0 ? 0 : wynik);
        return;
    }
    for (QAction *pozycja : pmWydruki->actions())
        connect(pozycja, &QAction::triggered, this, [this, pozycja] { DrukujNsr(pozycja->data().toInt()); });
}

void TfmTrmSzc::DrukujNsr(int szablon)
{
    const int pozycja = pole("FK_ZPRPZ").toInt();
    const TPrintOpener wydruk = AppIF ? AppIF->Prints.Val(IDX("PI_NSR")) : TPrintOpener{};
    // Printing needs a positive order item and a registered opener; if either is missing, the tap
    // has no effect.
    if (pozycja < 1 || !wydruk)
        return;
    TAppMapa p{{QStringLiteral("_@FK_FIELD"), QStringLiteral("ID")},
               {QStringLiteral("_@WSC_ID"), QString::number(szablon)}};
    wydruk(pozycja, IDX("MI_NSR"), QString(), this, &p, nullptr);
}

void TfmTrmSzc::btKorektaClick()
{
    // The correction is made for a particular worker, so a record without a positive FK_PRC, as
    // may be the case without login, opens no dialog.
    if (pole("FK_PRC").toInt() < 1 || !AppIF)
        return;
    TAppMapa wartosci;
    TAppMapa p{{QStringLiteral("PRC_ID"), pole("FK_PRC")}, {QStringLiteral("FK_ZPRPZ"), pole("FK_ZPRPZ")}};
    AppIF->Dialog(IDX("DI_PRZR_TRM"), &wartosci, &p, this);
}

void TfmTrmSzc::btGoraDolClick(int krok)
{
    auto *lista = qobject_cast<TxfmListaBazowa *>(m_lista.get());
    if (!lista || !lista->tvMain)
        return;
    const int wiersz = lista->tvMain->focusedRow() + krok;
    // A step past either end is ignored and does not wrap round. With 5 rows and row 4 focused,
    // "btDown" gives 5 and the focus stays where it is.
    if (wiersz >= 0 && wiersz < lista->tvMain->rowCount())
        lista->tvMain->setFocusedRow(wiersz);
}

void TfmTrmSzc::btPrzypiszMaszyneClick()
{
    auto *lista = qobject_cast<TxfmListaBazowa *>(m_lista.get());
    if (!lista)
        return;
    TAppMapa p{{QStringLiteral("FORMATKA_EDYCJI"), kZero}, {QStringLiteral("TERMINAL"), AppLog::kJeden}};
    TAppMapa wynik;
    // Works on the current row of the held list. StanFormatki shows this button only while the
    // production course button is pressed, so the row's key is that of a stage. The list is
    // reloaded whatever the result.
    TLog::OperacjaObiektu(IDX("MI_EPR"), sloty::epr::kPrzydzielMaszyne, &p, this, lista->BiezaceId(), &wynik);
    lista->Refresh(0);
}

void TfmTrmSzc::btWprowadzNaMagazynClick()
{
    const QString pozycja = pole("FK_ZPRPZ");
    if (pozycja.isEmpty() || pozycja == kZero || !AppIF)
        return;
    // Switches to the production course first, so that the list refreshed at the end is the list
    // of stages, whichever page was open before.
    PrzebiegProdukcji();
    const QString wielkosc = mfg::WielkoscPartiiPozycji(trm::Widok(IDX("MI_ZPRPZ")), pozycja.toInt());
    // The order-item logic and its form read these keys from the parameter map.
    TAppMapa p{{QStringLiteral("_ROZDZIEL_ILOSC"), AppLog::kJeden},
               {QStringLiteral("TERMINAL_ZAKONCZ_PRODUKCJE"), AppLog::kJeden}};
    // The key for editing the quantity is added unless the batch size is exactly "1": for "5" it
    // is sent, for "1" it is left out.
    if (wielkosc.trimmed() != AppLog::kJeden)
        p[QStringLiteral("_EDYCJA_ILOSCI")] = AppLog::kJeden;
    TAppMapa wartosci;
    TLog *logika = AppIF->Logs.Val(IDX("MI_ZPRPZ"));
    // The list is reloaded only after a positive result from the edit; a missing logic object or
    // another result leaves it as it is.
    if (logika && logika->Edytuj(pozycja.toInt(), &p, &wartosci, this) > 0 && m_lista)
        m_lista->Refresh(0);
}

#include "moc_ufmTrmSzc.cpp"
