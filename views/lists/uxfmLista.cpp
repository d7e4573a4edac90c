// SPDX-License-Identifier: GPL-3.0-or-later
// The list frame with its detail panel: the form parts, the lifecycle, the panel and its tabs, the
// wait window around refreshes and the refresh of one record in place.
#include "uxfmLista.h"

#include "FbQuery.h"
#include "GridChartView.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "DataSetModel.h"
#include "ImageList.h"
#include "Style.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uLogCommon.h"
#include "uvynDbTechIBC.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uvynView.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"
#include "uxfmTreeWspolne.h"
#include "uxfrFormForFrame.h"
#include "uxfrOknoBazowe.h"

#include <QAction>
#include <QCoreApplication>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

namespace {

// Adds a collapsible detail panel with dependent lists to the base list and keeps its tabs, height
// and data in step with the grid. Construction builds the widgets, ListaZalacznikow decides which
// fixed tabs show, and BeforeShow loads the rows and then lets ShowDetails register the tabs and
// open the panel. Szczegoly is the one switch for opening and closing. User state such as the
// panel's share of the height lives in AppData under keys made from "_@MAIN_INDEX". Refreshes run
// under a counted wait window, and a single record is rewritten in place where possible, with a
// full requery as the fallback.
const QString kPokaz = QStringLiteral("P O K A Ż   S Z C Z E G Ó Ł Y   [ F8 ]");
const QString kUkryj = QStringLiteral("U K R Y J   S Z C Z E G Ó Ł Y   [ F8 ]");
const QString kPobieram = QStringLiteral(" · POBIERAM DANE... · ");
const QString kPodzial = QStringLiteral(":PODZIAL");

// The default stands in for a missing AppData or key; a stored empty text is returned as it is.
QString wartoscStanu(const QString &klucz, const QString &domyslna = QString())
{
    if (!AppData)
        return domyslna;
    const auto &mapa = AppData->Wartosci();
    const auto it = mapa.find(klucz);
    return it == mapa.end() ? domyslna : it->second;
}

int numerLista(const char *nazwa)
{
    return AppIF ? AppIF->IConst(QString::fromLatin1(nazwa)) : 0;
}

QIcon obrazek(const char *lista, int indeks)
{
    const vyn::widgets::ImageList *obrazki = TAppRepozytoria::ListaObrazow(QString::fromLatin1(lista));
    return obrazki ? obrazki->icon(indeks) : QIcon();
}

// The page starts hidden, and ListaZalacznikow shows it if the registry row says so.
QWidget *zakladka(QTabWidget *strony, const char *nazwa, const QString &tytul)
{
    auto *strona = new QWidget(strony);
    strona->setObjectName(QString::fromLatin1(nazwa));
    auto *uklad = new QVBoxLayout(strona);
    uklad->setContentsMargins(0, 0, 0, 0);
    const int i = strony->addTab(strona, obrazek("ilTabs", 53), tytul);
    strony->setTabVisible(i, false);
    return strona;
}

}   // namespace

TxfmLista::TxfmLista(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaBazowa(logIndex, sqlIndex, params, owner)
{
    // Runs after the base constructor, because it rearranges widgets the base must already have
    // made: paMain with its layout, splFilter, paButtons and pmRamka.
    zbudujSzczegoly();
}

TxfmLista::TxfmLista(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaBazowa(std::move(params), std::move(objects), owner)
{
    zbudujSzczegoly();
}

TxfmLista::~TxfmLista()
{
    const QString mi = parametr(QStringLiteral("_@MAIN_INDEX"));
    if (AppData && !mi.isEmpty()) {
        const QWidget *glowne = TxfrFormForFrame::OknoGlowne(this);
        // A main window without height gives no ratio: the old one stays.
        if (glowne && glowne->height() > 0)
            AppData->Wartosci()[mi + kPodzial] =
                QString::number(double(WysokoscSzczegolow()) / glowne->height(), 'g', 12);
    }
    // Released while the page control it was built on still exists; that control goes later, with
    // the widget's children.
    Zakladki.reset();
}

// ---- the form ----

void TxfmLista::zbudujSzczegoly()
{
    // The grid area with the F8 strip under it, over the detail panel; the splitter between them.
    auto *obszar = new QWidget(paMain);
    obszar->setObjectName(QStringLiteral("paObszarListy"));
    auto *ukladObszaru = new QVBoxLayout(obszar);
    ukladObszaru->setContentsMargins(0, 0, 0, 0);
    ukladObszaru->setSpacing(0);
    sltDetails = new QSplitter(Qt::Vertical, paMain);
    sltDetails->setObjectName(QStringLiteral("sltDetails"));
    sltDetails->setHandleWidth(3);
    // Dragging cannot squeeze either part down to nothing, so closing the panel is left to
    // Szczegoly.
    sltDetails->setChildrenCollapsible(false);
    // replaceWidget hands back the layout item of the removed widget, which the caller has to
    // delete. splFilter itself survives and moves into the new area on the next line.
    delete paMain->layout()->replaceWidget(splFilter, sltDetails);
    ukladObszaru->addWidget(splFilter, 1);

    paShowDetails = new QWidget(obszar);
    paShowDetails->setObjectName(QStringLiteral("paShowDetails"));
    paShowDetails->setFixedHeight(17);
    auto *ukladPaska = new QHBoxLayout(paShowDetails);
    ukladPaska->setContentsMargins(0, 0, 0, 0);
    sbPokaz = new QPushButton(kPokaz, paShowDetails);
    sbPokaz->setObjectName(QStringLiteral("sbPokaz"));
    QFont czcionka(QStringLiteral("Verdana"));
    czcionka.setPixelSize(11);
    czcionka.setBold(true);
    sbPokaz->setFont(czcionka);
    QPalette paleta = sbPokaz->palette();
    paleta.setColor(QPalette::ButtonText, vyn::widgets::windowsColor(131225));
    sbPokaz->setPalette(paleta);
    ukladPaska->addWidget(sbPokaz);
    ukladObszaru->addWidget(paShowDetails);
    sltDetails->addWidget(obszar);

    paDetails = new QWidget(sltDetails);
    paDetails->setObjectName(QStringLiteral("paDetails"));
    paDetails->setAutoFillBackground(true);
    QPalette tlo = paDetails->palette();
    tlo.setColor(QPalette::Window, vyn::widgets::windowsColor(14146783));
    paDetails->setPalette(tlo);
    auto *ukladPanelu = new QVBoxLayout(paDetails);
    ukladPanelu->setContentsMargins(0, 0, 0, 0);
    pcDetails = new QTabWidget(paDetails);
    pcDetails->setObjectName(QStringLiteral("pcDetails"));
    QFont czcionkaZakladek(QStringLiteral("MS Sans Serif"));
    czcionkaZakladek.setPixelSize(11);
    czcionkaZakladek.setBold(true);
    pcDetails->setFont(czcionkaZakladek);
    pcDetails->tabBar()->setExpanding(false);
    ukladPanelu->addWidget(pcDetails);
    tsZalaczniki = zakladka(pcDetails, "tsZalaczniki", QStringLiteral("Załączniki"));
    tsZdjecia = zakladka(pcDetails, "tsZdjecia", QStringLiteral("Zdjęcia"));
    pcDetails->setCurrentWidget(tsZalaczniki);
    sltDetails->addWidget(paDetails);
    // Extra height goes to the grid; the panel keeps its own when the splitter grows.
    sltDetails->setStretchFactor(0, 1);
    sltDetails->setStretchFactor(1, 0);
    // Starts closed, because Szczegoly toggles: its first call must find the panel hidden to open
    // it.
    paDetails->hide();
    // Remembers the height the user drags to, so that closing and reopening the panel restores it.
    connect(sltDetails, &QSplitter::splitterMoved, this, [this] {
        if (!paDetails->isHidden())
            m_wysokoscSzczegolow = sltDetails->sizes().value(1);
    });

    // The refresh button left of the print button, the help button right of the view button.
    using vyn::views::tree::przycisk;
    // The cast is unchecked, so the base's button panel must have a horizontal layout.
    auto *u = static_cast<QHBoxLayout *>(paButtons->layout());
    sbOdswiez = przycisk(paButtons, u, {"sbOdswiez", "Odśwież", "Odśwież", false});
    // Taken out before the print button's index is read, so that the index fits the layout the
    // button is inserted into.
    u->removeWidget(sbOdswiez);
    u->insertWidget(u->indexOf(sbDrukujGrid), sbOdswiez);
    sbPomoc = przycisk(paButtons, u, {"sbPomoc", "Pomoc", "Pomoc", false});
    sbOdswiez->setIcon(obrazek("il1", 52));
    sbPomoc->setIcon(obrazek("il1", 77));
    // Every right-hand button keeps its slot when hidden, so the others do not move.
    for (QToolButton *b : {sbOdswiez, sbDrukujGrid, sbEksportujGrid, sbKolumny, sbPomoc}) {
        QSizePolicy p = b->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        b->setSizePolicy(p);
    }

    N2 = pmRamka->addSeparator();
    N2->setObjectName(QStringLiteral("N2"));
    miPanelSzczegolow = pmRamka->addAction(QStringLiteral("Panel szczegółów"));
    miPanelSzczegolow->setObjectName(QStringLiteral("miPanelSzczegolow"));
    miPanelSzczegolow->setShortcut(QKeySequence(Qt::Key_F8));
    // This context keeps the menu action from answering F8 across the frame, while the menu can
    // still display the key. The QShortcut below does that job; two shortcuts active for one key
    // would be ambiguous in Qt and neither would fire normally.
    miPanelSzczegolow->setShortcutContext(Qt::WidgetShortcut);
    auto *f8 = new QShortcut(QKeySequence(Qt::Key_F8), this);
    f8->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f8, &QShortcut::activated, this, [this] {
        if (miPanelSzczegolow->isEnabled())
            miPanelSzczegolow->trigger();
    });

    miOdswiezRekord->setVisible(true);
    connect(sbPokaz, &QPushButton::clicked, this, [this] { Szczegoly(); });
    connect(miPanelSzczegolow, &QAction::triggered, this, [this] { Szczegoly(); });
    connect(sbOdswiez, &QToolButton::clicked, this, [this] { Refresh(0); });
    connect(sbPomoc, &QToolButton::clicked, this, [this] { sbPomocClick(); });
    connect(cxgrMain, &vyn::widgets::GridControl::activeViewChanged, this,
            [this](QWidget *v) { cxgrMainActiveTabChanged(v); });
    // The frame filters its own events to learn of its resizing.
    installEventFilter(this);
}

bool TxfmLista::eventFilter(QObject *watched, QEvent *event)
{
    // The event is not consumed: the base still receives it after the panel is sized.
    if (watched == this && event->type() == QEvent::Resize)
        WymiarujPanele();
    return TxfmListaBazowa::eventFilter(watched, event);
}

// ---- lifecycle ----

void TxfmLista::AfterCreate()
{
    TxfmListaBazowa::AfterCreate();
    // Has to come before ShowDetails, which counts the visible tabs and registers them with the
    // TabelaEwidencji read here.
    ListaZalacznikow();
}

QString TxfmLista::kluczStanu() const
{
    // For main index 12 the prefix is "_@12_", giving keys such as "_@12_FILTER_ROW". The panel's
    // share uses a different form, "12:PODZIAL".
    return QStringLiteral("_@") + parametr(QStringLiteral("_@MAIN_INDEX")) + u'_';
}

void TxfmLista::BeforeShow()
{
    const QString p = kluczStanu();
    // With nothing stored the text is empty and converts to 0, so the filter row stays hidden.
    if (widocznaSiatka())
        tvMain->setFilterRowVisible(wartoscStanu(p + QStringLiteral("FILTER_ROW")).toInt() != 0);
    TxfmListaBazowa::BeforeShow();
    const int lokalizuj = parametrInt(QStringLiteral("_@LOCATE"), -1);
    // Skipping the load also skips the check marks, which are set on rows already read.
    if (parametr(QStringLiteral("_@DONT_REFRESH")) != AppLog::kJeden) {
        Refresh(lokalizuj);
        SetCheckedIdList(parametr(QStringLiteral("_@CHECK_IDS")), QStringLiteral("ID"));
    }
    // Restoring the search row moves to the first record, so it is left out when a certain record
    // was asked for.
    if (lokalizuj == -1 && widocznaSiatka())
        przywrocWyszukiwarke();
    // Whatever non-empty text the parameter holds, "0" included, turns the detail panel off.
    if (parametr(QStringLiteral("_@NO_DETAILS")).isEmpty()) {
        ShowDetails();
    } else {
        paShowDetails->hide();
        miPanelSzczegolow->setEnabled(false);
    }
    ulozPrzyciskiPrawe();
}

// The search row as the user left it, focused on its column; then the first record.
void TxfmLista::przywrocWyszukiwarke()
{
    if (tvMain->isFilterRowVisible()) {
        const int kolumna = wartoscStanu(kluczStanu() + QStringLiteral("FILTER_ROW_ACTIVE_COLUMN")).toInt();
        tvMain->focusFilterRow();
        tvMain->setFocusedColumn(kolumna);
        tvMain->setFilterRowFocusedColumn(kolumna);
    }
    // On an empty grid first() fails and nothing is selected. Otherwise the row is selected unless
    // it already is.
    if (tvMain->first()) {
        const int r = tvMain->focusedRow();
        if (r >= 0 && !tvMain->selectedRows().contains(r))
            tvMain->selectRow(r, false);
    }
}

void TxfmLista::ulozPrzyciskiPrawe()
{
    // One right governs both export and print; export also needs the table view to be showing.
    const bool prawo = LogCommon::Uprawnienie(QStringLiteral("UPR_QVR_LST"), QStringLiteral("UPRAWNIENIA_MODULY"));
    sbPomoc->setVisible(TxfrOknoBazowe::JestPomoc(LinkPomocy()));
    sbKolumny->show();
    sbEksportujGrid->setVisible(widocznaSiatka() && prawo);
    sbDrukujGrid->setVisible(prawo);
    sbOdswiez->show();
}

void TxfmLista::OnShow()
{
    TxfmListaBazowa::OnShow();
    if (widocznaSiatka() && parentWidget())
        tvMain->tableWidget()->setFocus();
    WymiarujPanele();
}

void TxfmLista::BeforeDestroy()
{
    TxfmListaBazowa::BeforeDestroy();
}

QString TxfmLista::LinkPomocy() const
{
    return TxfrOknoBazowe::LinkPomocy(TxfrOknoBazowe::NazwaKomponentu(this));
}

void TxfmLista::sbPomocClick()
{
    TxfrOknoBazowe::PokazPomoc(LinkPomocy());
}

// ---- the registry row and the detail panel ----

void TxfmLista::ListaZalacznikow()
{
    const QString mi = parametr(QStringLiteral("_@MAIN_INDEX"));
    // Leaving here keeps both fixed tabs hidden, as they were created.
    if (mi.isEmpty() || !AppIF)
        return;
    TvynTable *ewidencja = AppIF->Tables.Val(numerLista("MI_EWD"));
    if (!ewidencja)
        return;
    const TvynRecord warunki{{QStringLiteral("MI"), mi}};
    TvynRecord wiersz;
    // If no registry row matches, the map stays without these fields and each read below falls
    // back to 0: no table number and both tabs hidden.
    ewidencja->SelectRecordWhere(&wiersz, ewidencja->MakeWhere(&warunki, QString()), true);
    TabelaEwidencji = AppLog::vynIntValue(&wiersz, QStringLiteral("MI_TABELA"), 0);
    pcDetails->setTabVisible(pcDetails->indexOf(tsZalaczniki),
                             AppLog::vynIntValue(&wiersz, QStringLiteral("ZALACZNIKI"), 0) == 1);
    pcDetails->setTabVisible(pcDetails->indexOf(tsZdjecia),
                             AppLog::vynIntValue(&wiersz, QStringLiteral("ZDJECIA"), 0) == 1);
}

void TxfmLista::ShowDetails()
{
    // Counts the pages except the fixed ones that are hidden: 5 pages with both fixed ones hidden
    // give 3. A list's own pages count without a visibility check.
    int n = pcDetails->count();
    for (QWidget *stala : {tsZalaczniki, tsZdjecia})
        if (!pcDetails->isTabVisible(pcDetails->indexOf(stala)))
            --n;
    if (n == 0 || !pcDetails->currentWidget()) {
        paShowDetails->hide();
        // Disabling the action also silences F8, since the shortcut's handler checks it.
        miPanelSzczegolow->setEnabled(false);
        return;
    }
    // Must precede the registrations below, which record tab positions that a later move would
    // make wrong.
    RozmiescRamkiStale();
    // The first visible page is chosen before any tab set follows the page control, so choosing
    // it requeries nothing while the panel is closed.
    for (int i = 0; i < pcDetails->count() && !Zakladki; ++i)
        if (pcDetails->isTabVisible(i)) {
            pcDetails->setCurrentIndex(i);
            break;
        }
    RamkiZalezne();
    // Comes after RamkiZalezne so that it joins a tab set created there instead of making a new
    // one.
    RamkiZalezneStale(nullptr, nullptr);
    if (Zakladki)
        Zakladki->UstawPierwszaZakladke();
    // The panel is still closed at this point, so the toggle opens it.
    if (parametr(QStringLiteral("_@HIDE_DETAILS")) != AppLog::kJeden)
        Szczegoly();
}

void TxfmLista::RozmiescRamkiStale()
{
    QTabBar *pasek = pcDetails->tabBar();
    const int c = pcDetails->count();
    const bool zalaczniki = pcDetails->isTabVisible(pcDetails->indexOf(tsZalaczniki));
    // Each page is moved to the end in turn, so the last one moved ends up last. With 5 tabs, both
    // visible, attachments get index 3 and pictures 4; with pictures alone visible, pictures get 3
    // and the hidden attachments 4.
    const std::array<QWidget *, 2> kolejnosc = zalaczniki ? std::array<QWidget *, 2>{tsZalaczniki, tsZdjecia}
                                                          : std::array<QWidget *, 2>{tsZdjecia, tsZalaczniki};
    for (QWidget *strona : kolejnosc)
        pasek->moveTab(pcDetails->indexOf(strona), c - 1);
}

// Empty here. ShowDetails calls it once the fixed pages stand at the end and before they are
// registered, the point where a list's own tabs can be added.
void TxfmLista::RamkiZalezne()
{}

void TxfmLista::RamkiZalezneStale(TAppMapa *attachments, TAppMapa *pictures)
{
    TAppMapa pusteA;
    TAppMapa pusteP;
    // A null map is replaced by a local empty one; a given map is completed in place, so the
    // caller sees the added entries.
    TAppMapa *a = attachments ? attachments : &pusteA;
    TAppMapa *p = pictures ? pictures : &pusteP;
    const bool zalaczniki = pcDetails->isTabVisible(pcDetails->indexOf(tsZalaczniki));
    const bool zdjecia = pcDetails->isTabVisible(pcDetails->indexOf(tsZdjecia));
    // Created when at least one fixed page shows, which is also the condition for dodaj to run, so
    // its use of Zakladki finds an object.
    if ((zalaczniki || zdjecia) && !Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
    if (!AppIF)
        return;
    const int c = pcDetails->count();
    const int pozycjaZalacznikow = c - 2;
    // Mirrors the order set by RozmiescRamkiStale: a lone visible page is at c - 2, and pictures
    // move to c - 1 beside attachments. Change both together.
    const int pozycjaZdjec = zalaczniki && zdjecia ? c - 1 : c - 2;
    const auto dodaj = [this](TAppMapa *mapa, int n, int logika, int pozycja, QWidget *strona) {
        // emplace keeps a value the caller has already put under the key, so these two act as
        // defaults.
        mapa->emplace(QStringLiteral("_@FK_FIELD"), QStringLiteral("ID_REKORDU"));
        mapa->emplace(QStringLiteral("MI"), QString::number(TabelaEwidencji));
        Zakladki->RejestrujRamke(dsMain.get(), n, logika, n, *mapa, strona, pozycja, QStringLiteral("ID"));
    };
    if (zalaczniki)
        dodaj(a, numerLista("MI_ZLC"), numerLista("MI_ZLC"), pozycjaZalacznikow, tsZalaczniki);
    // The pictures have a list number of their own but share the logic number of the attachments.
    if (zdjecia)
        dodaj(p, numerLista("MI_BNR"), numerLista("MI_ZLC"), pozycjaZdjec, tsZdjecia);
}

void TxfmLista::RejestrujZakladki(const char *poleObce, std::initializer_list<ZakladkaZalezna> zakladki)
{
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
    if (!AppIF)
        return;
    for (const ZakladkaZalezna &z : zakladki) {
        const int n = z.identyfikator;
        // A row without a page, or whose list frame is not registered, is passed over and the rest
        // still go in.
        if (!z.strona || !AppIF->ListFrames.Val(n))
            continue;
        const TAppMapa parametry{{QStringLiteral("_@FK_FIELD"), QLatin1String(poleObce)},
                                 {QStringLiteral("_@TITLE"), QString::fromUtf8(z.tytul)}};
        Zakladki->RejestrujRamke(dsMain.get(), n, n, n, parametry, z.strona,
                                 LogCommon::GetTabIndex(pcDetails, z.strona), QStringLiteral("ID"));
    }
}

void TxfmLista::Szczegoly()
{
    // The button is disabled while the chart is active, so the menu and F8 do nothing then either.
    if (!sbPokaz->isEnabled())
        return;
    // isHidden tells the panel's own state even before the window is on screen, where isVisible
    // would be false for an open panel too.
    const bool otworz = paDetails->isHidden();
    paDetails->setVisible(otworz);
    if (otworz) {
        // Needs the panel already shown, because UstawWysokoscSzczegolow merely stores the height
        // while it is hidden.
        UstawWysokoscSzczegolow(m_wysokoscSzczegolow);
        if (Zakladki)
            Zakladki->Odswiez(pcDetails->currentIndex());
        sbPokaz->setText(kUkryj);
    } else {
        if (Zakladki)
            Zakladki->Zamknij(pcDetails->currentIndex());
        sbPokaz->setText(kPokaz);
        if (widocznaSiatka())
            tvMain->tableWidget()->setFocus();
    }
}

void TxfmLista::cxgrMainActiveTabChanged(const QWidget *view)
{
    const bool wykres = view && view == chvChart;
    // The panel is closed before the button is disabled; in the reverse order Szczegoly would
    // return at once and leave it open.
    if (wykres && !paDetails->isHidden())
        Szczegoly();
    sbPokaz->setEnabled(!wykres);
}

double TxfmLista::podzial() const
{
    // The parameter is a percentage: 30 becomes "0.3". It applies when no share is stored for this
    // list; text that is not a number gives 0.0, which WymiarujPanele takes as no share.
    const QString domyslna = QString::number(parametrInt(QStringLiteral("ZMIEN_ROZMIAR_DETAIL"), 0) * 0.01, 'g', 12);
    bool liczba = false;
    const double x = wartoscStanu(parametr(QStringLiteral("_@MAIN_INDEX")) + kPodzial, domyslna).toDouble(&liczba);
    return liczba ? x : 0.0;
}

void TxfmLista::WymiarujPanele()
{
    if (parametr(QStringLiteral("_@MAIN_INDEX")).isEmpty())
        return;
    const double x = podzial();
    const QWidget *glowne = TxfrFormForFrame::OknoGlowne(this);
    // A share of 0.25 in a main window 1200 high gives a panel of 300.
    if (x > 0 && glowne)
        UstawWysokoscSzczegolow(int(x * glowne->height()));
}

int TxfmLista::WysokoscSzczegolow() const
{
    // The splitter's sizes mean nothing for a closed or not yet shown panel, so the remembered
    // height is given instead.
    if (paDetails->isHidden() || !sltDetails->isVisible())
        return m_wysokoscSzczegolow;
    return sltDetails->sizes().value(1);
}

void TxfmLista::UstawWysokoscSzczegolow(int height)
{
    m_wysokoscSzczegolow = height;
    // The height is kept for the next opening; there is nothing to divide yet.
    if (paDetails->isHidden())
        return;
    const QList<int> rozmiary = sltDetails->sizes();
    const int razem = rozmiary.value(0) + rozmiary.value(1);
    // From 900 in total, a height of 300 leaves the grid 600; a height above the total gives the
    // grid 0 instead of a negative size.
    sltDetails->setSizes({qMax(0, razem - height), height});
}

TxfmListaZalezna *TxfmLista::ListaAktywnejZakladki() const
{
    // Null until a tab set exists.
    return Zakladki ? Zakladki->Lista(pcDetails->currentIndex()) : nullptr;
}

// ---- refresh ----

void TxfmLista::czekaj(bool pokaz)
{
    static int otwarte = 0;   // the waits open on the window's thread
    // Counts nested waits so that the window changes on the outermost pair: opening goes 0→1
    // (shown), 1→2 (skipped), closing 2→1 (skipped), 1→0 (hidden). A close with none open leaves
    // the count at 0 and still passes through.
    if (pokaz ? otwarte++ > 0 : (otwarte > 0 && --otwarte > 0))
        return;
    if (!AppIF)
        return;
    AppIF->Czekaj(pokaz, kPobieram);
    // The wait window paints; no click or key reaches the list while its query runs.
    if (pokaz)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TxfmLista::Refresh(int id)
{
    // The wait window runs the event loop: no slice of the rows being replaced is fetched there.
    if (mdMain)
        mdMain->stopFetchingAll();
    // Remembers whether sums were still waiting when they were dropped, so that they can be asked
    // for again after the requery.
    const bool sumyCzekaly = PorzucPodsumowania();
    {
        // The block ends the wait object's life before the sums are started again.
        const Czekanie czekanie;
        TxfmListaBazowa::Refresh(id);
    }
    if (sumyCzekaly)
        DataControllerSummaryAfterSummary();   // again, if the requery did not (none queued twice)
}

void TxfmLista::RefreshRecord(int id, TAppMapa *conditions)
{
    // Falls back to a full refresh when a row cannot be replaced alone: no grid or view, no rows,
    // or a grouped query, where one row may stand for several records. The parameter forces the
    // same.
    if (!widocznaSiatka() || !View || !rdMain->GroupBy.isEmpty() || !mdMain || mdMain->rowCount() == 0
        || parametrInt(QStringLiteral("_@REFRESH_ALL_AFTER_EDIT"), 0) != 0) {
        Refresh(id);
        return;
    }
    bool zapisany = false;
    {
        const Czekanie czekanie;
        zapisany = odswiezWMiejscu(id, conditions);
        // The dependent tabs are refreshed here after a write in place; if it failed, the full
        // Refresh below takes over outside this wait scope.
        if (zapisany && Zakladki)
            Zakladki->Odswiez();
    }
    if (!zapisany)
        Refresh(id);
}

// One statement by key; only the cells that changed are written into the record's row. False when
// the record is not found or its row is not loaded.
bool TxfmLista::odswiezWMiejscu(int id, const TAppMapa *conditions)
{
    // An id below 1 stands for the current record.
    const int klucz = id >= 1 ? id : BiezaceId();
    // The query below needs the transaction of this kind of back-end; with another one the cast
    // gives null and the caller requeries everything.
    auto *technika = dynamic_cast<TvynDbTechIBC *>(View->getDbT());
    const int kolumnaKlucza =
        mdMain->fieldIndex(rdMain->getKeyField().isEmpty() ? QStringLiteral("ID") : rdMain->getKeyField());
    if (!technika || kolumnaKlucza < 0)
        return false;
    int wiersz = -1;
    // Searches the rows already loaded and stops at the first with the key.
    for (int r = 0; r < mdMain->rowCount() && wiersz < 0; ++r)
        if (mdMain->value(r, kolumnaKlucza).toInt() == klucz)
            wiersz = r;
    if (wiersz < 0)
        return false;

    // Works on a copy, so the caller's conditions stay as they were; a condition already set on
    // the primary key is not replaced.
    TvynRecord warunki = conditions ? *conditions : TvynRecord();
    warunki.emplace(View->getPrimaryKey(), QString::number(klucz));
    vyn::fb::FbQuery zapytanie(technika->getTransaction(), QString());
    // A failed statement and a record that is gone or no longer meets the conditions end the same
    // way: the full refresh then brings the list up to date.
    if (technika->OpenQuery(QStringLiteral("SELECT * FROM ") + View->getName() + u' '
                                + View->MakeWhere(&warunki, QString()),
                            &zapytanie, true)
            < 1
        || zapytanie.recordCount() == 0)
        return false;
    // Every field of the row, shown or not (a command reads the row's hidden fields); the footer's
    // sums over them follow.
    bool zmiana = false;
    for (int kolumna = 0; kolumna < mdMain->columnCount(); ++kolumna) {
        // Fields are matched by name, since the order of SELECT * need not be that of the list. A
        // column the view does not return keeps its value.
        const int zrodlo = zapytanie.fieldIndex(mdMain->fieldName(kolumna));
        if (zrodlo < 0)
            continue;
        QVariant nowa = zapytanie.value(0, zrodlo);
        if (nowa.typeId() == QMetaType::QByteArray)
            nowa = QString::fromUtf8(nowa.toByteArray());
        QVariant stara = mdMain->value(wiersz, kolumna);
        // Both sides are turned into text the same way, otherwise equal content held as bytes on
        // one side and text on the other could count as a change.
        if (stara.typeId() == QMetaType::QByteArray)
            stara = QString::fromUtf8(stara.toByteArray());
        if (stara != nowa) {
            mdMain->setRowValue(wiersz, kolumna, nowa);
            zmiana = true;
        }
    }
    // The sums are worked out again once, after the last cell, and not when the row was already up
    // to date.
    if (zmiana)
        tvMain->recalculateSummaries();
    // True also when nothing differed: the record was found and read, so no full refresh is
    // needed.
    return true;
}
