// SPDX-License-Identifier: GPL-3.0-or-later
// The analyses launcher: its form, the tree and the rights that guard its entries, the filter
// panel's pickers and period, and the two ways of opening a tab.
#include "ufmAnalizy.h"

#include "Convert.h"
#include "EditItem.h"
#include "EditorTypes.h"
#include "ImageList.h"
#include "uAppWidoki.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppRepozytoria.h"
#include "uLogCommon.h"
#include "uOkienProduktu.h"
#include "uvynDbControls2.h"
#include "uvynFrameController.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynTable.h"
#include "uxDateTimeManager.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

using vyn::okna::numer;

// Passed to each of the three pickers as the key text for "nothing chosen"; the code here likewise
// falls back to number 0 when a picker gives no number.
const QString kZeroAnalizy = QStringLiteral("0");
const QString kMain = QStringLiteral("MAIN");

// The tree: groups (parent 0) and their entries, in the order shown.
struct Wezel
{
    // The number that ties the tables together: kPrawa, zrodlo and znajdz all look an entry up by
    // it, so a renumbered entry must change in each of them.
    int id;
    const char *tytul;   // UTF-8
    int rodzic;
    // Index into the image list "ilActions16".
    int obrazek;
};
// A group must stand above its entries, because wypelnijDrzewo looks the parent up with at(),
// which throws for a group not yet made.
constexpr Wezel kDrzewo[] = {
    {1, "ZAMÓWIENIA", 0, 0},
    {10, "Analiza zamówień", 1, 23},
    {2, "MAGAZYN", 0, 5},
    {20, "Analiza zakupów", 2, 23},
    {21, "Raport przychodów i rozchodów", 2, 23},
    {22, "Analiza przychodów i rozchodów", 2, 23},
    {23, "Wartość magazynu", 2, 23},
    {24, "Stan magazynu", 2, 23},
    {25, "Kontrola jakości partii - wady asortymentu", 2, 23},
    {62, "Kontrola jakości partii", 2, 23},
    {26, "Wewnątrzwspólnotowe dostawy", 2, 23},
    {27, "Wewnątrzwspólnotowe nabycie", 2, 23},
    {28, "Różnica wartości PZ FZ", 2, 23},
    {29, "Stany w innych jednostkach", 2, 23},
    {30, "Raport z dekompletacji", 2, 23},
    {3, "PRODUKCJA", 0, 57},
    {32, "Rozliczenie czasu pracy", 3, 23},
    {45, "Analiza produkcji", 3, 23},
    {46, "Analiza produkcji - pracownicy", 3, 23},
    {47, "Zużycie surowców według daty zakończenia", 3, 23},
    {49, "Zużycie surowców według planowanej daty zakończenia", 3, 23},
    {48, "Korekta zużycia surowców", 3, 23},
    {4, "SPRZEDAŻ", 0, 11},
    {40, "Analiza sprzedaży", 4, 23},
    {41, "Raport handlowy wg asortymentu", 4, 23},
    {42, "Raport handlowy wg kontrahenta", 4, 23},
    {43, "Rejestr VAT sprzedaży", 4, 23},
    {44, "Rejestr VAT zakupów", 4, 23},
    {6, "UTRZYMANIE RUCHU", 0, 61},
    {60, "Analiza kosztów i przestojów", 6, 23},
    {61, "Wskaźniki awaryjności (tygodniowe)", 6, 23},
    {63, "Analiza kosztów", 6, 23},
    {64, "Analiza czasów", 6, 23},
};

// The rights, in the order checked: without the code (or either of two) the nodes go, in order.
struct Prawo
{
    const char *kod;
    const char *drugi;   // asked only when the first is held; nullptr for none
    // Unfilled places are zero-initialised. A list of five has no closing 0, so the reader walks
    // the whole array and skips zeros.
    int wezly[5];        // 0 ends the list
};
// UPR_MGZ_STN_RPR takes two rows because it guards nine nodes and a row holds five. In the last
// row node 6 is a group: deleting it takes 63 and 64 along, and their own deletions then find
// nothing.
constexpr Prawo kPrawa[] = {
    {"UPR_ZMW_EWD", nullptr, {10}},
    {"UPR_MGZ", "UPR_MGZ_DST", {20}},
    {"UPR_MGZ_WDN", nullptr, {26}},
    {"UPR_MGZ_DST", nullptr, {27}},
    {"UPR_MGZ_STN_RPR", nullptr, {21, 22, 23, 24, 29}},
    {"UPR_MGZ_STN_RPR", nullptr, {25, 28, 62, 30}},
    {"UPR_PRD_ZPR", "UPR_PRC_RZL", {32}},
    {"UPR_PRD_ZPR", nullptr, {45, 47, 48, 49}},
    {"UPR_PRC_EPR", nullptr, {46}},
    {"UPR_SPR_RHN", nullptr, {40, 41, 42}},
    {"UPR_SPR_KSG", nullptr, {43, 44}},
    {"UPR_MSZ_ARP", nullptr, {61, 60, 6, 63, 64}},
};

bool uprawnienie(const char *kod)
{
    return LogCommon::Uprawnienie(QString::fromLatin1(kod), QStringLiteral("UPRAWNIENIA_MODULY"));
}

}   // namespace

// The widgets are built here, but the pickers stay null until AfterCreate, so code that can run in
// between has to test them.
TfmAnalizy::TfmAnalizy(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TvynFrame(logIndex, sqlIndex, vyn::okna::parametry(params), owner)
{
    zbuduj();
}

TfmAnalizy::TfmAnalizy(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TvynFrame(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

// Defined here, where TvynComboBoxId2 is a complete type, as its unique_ptr members need. Those
// members are destroyed before the base class deletes the child widgets, so the pickers go while
// their combo boxes still exist.
TfmAnalizy::~TfmAnalizy() = default;

// ---- the form ----

void TfmAnalizy::zbuduj()
{
    setObjectName(QStringLiteral("fmAnalizy"));
    resize(751, 443);
    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    // Must come before the next line, which places paFilters, and before the connections below,
    // which use sbGeneruj and cbPcz.
    zbudujFiltry();
    uklad->addWidget(paFilters);

    tlAnalizy = new QTreeWidget(this);
    tlAnalizy->setObjectName(QStringLiteral("tlAnalizy"));
    tlAnalizy->setColumnCount(2);
    tlAnalizy->setHeaderHidden(true);
    // The key column is hidden: the names carry the tree's indentation.
    tlAnalizy->setTreePosition(tlclNazwa);
    tlAnalizy->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tlAnalizy->setWordWrap(true);
    // Both columns stretch, so once BeforeShow hides the key column the names take the full width.
    tlAnalizy->header()->setSectionResizeMode(QHeaderView::Stretch);
    QFont czcionka(QStringLiteral("MS Sans Serif"));
    czcionka.setBold(true);
    tlAnalizy->setFont(czcionka);
    // The selection is hidden while the tree has no focus.
    QPalette paleta = tlAnalizy->palette();
    paleta.setColor(QPalette::Inactive, QPalette::Highlight, paleta.color(QPalette::Inactive, QPalette::Base));
    paleta.setColor(QPalette::Inactive, QPalette::HighlightedText, paleta.color(QPalette::Inactive, QPalette::Text));
    tlAnalizy->setPalette(paleta);
    uklad->addWidget(tlAnalizy, 1);
    wypelnijDrzewo();

    connect(sbGeneruj, &QPushButton::clicked, this, [this] { sbGenerujClick(); });
    connect(tlAnalizy, &QTreeWidget::itemDoubleClicked, this, [this] { tlAnalizyDblClick(); });
    // This may fire before AfterCreate has made Okresy; the handler then reads the period as 0.
    connect(cbPcz, &vyn::widgets::EditorWidget::valueChanged, this, [this] { cbPczPropertiesChange(); });
    // The key release reaches the form through eventFilter, so the tree needs no subclass of its
    // own.
    tlAnalizy->installEventFilter(this);
}

void TfmAnalizy::zbudujFiltry()
{
    using namespace vyn::widgets;
    paFilters = new QWidget(this);
    paFilters->setObjectName(QStringLiteral("paFilters"));
    paFilters->setFixedHeight(49);
    auto *u = new QHBoxLayout(paFilters);
    u->setContentsMargins(4, 0, 4, 0);
    const auto etykieta = [this, u](const char *tekst) {
        u->addWidget(new QLabel(QString::fromUtf8(tekst), paFilters));
    };
    const auto lista = [this, u](const char *nazwa, int szerokosc) {
        auto *c = createEditorAs<ComboBoxEdit>(
            std::make_shared<EditItem>(QString::fromLatin1(nazwa), EditKind::ComboBox), paFilters);
        c->setObjectName(QString::fromLatin1(nazwa));
        c->setMinimumWidth(szerokosc);
        u->addWidget(c);
        return c;
    };
    // The two widget pointers are taken by reference, so the call fills the members themselves.
    // Inside this function the lambda's name hides the method data().
    const auto data = [this, u](QCheckBox *&ck, QDateEdit *&dt, const char *ckNazwa, const char *dtNazwa) {
        ck = new QCheckBox(paFilters);
        ck->setObjectName(QString::fromLatin1(ckNazwa));
        dt = new QDateEdit(paFilters);
        dt->setObjectName(QString::fromLatin1(dtNazwa));
        dt->setCalendarPopup(true);
        dt->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
        dt->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        // Teraz has its default value by now, as member initialisers run before the constructor
        // body. Replacing it later affects the computed periods, not this starting date.
        dt->setDate(Teraz().date());
        u->addWidget(ck);
        u->addWidget(dt);
    };
    etykieta("Za okres");
    cbPcz = lista("cbPcz", 220);
    data(ckOd, dtOd, "ckOd", "dtOd");
    data(ckDo, dtDo, "ckDo", "dtDo");
    etykieta("Magazyn ");
    cbFk_Mgz = lista("cbFk_Mgz", 120);
    etykieta("Gr. magazynowa");
    cbFk_Gpu = lista("cbFk_Gpu", 120);
    sbGeneruj = new QPushButton(QStringLiteral("Generuj"), paFilters);
    sbGeneruj->setObjectName(QStringLiteral("sbGeneruj"));
    sbGeneruj->setFixedSize(80, 42);
    QFont gruba = sbGeneruj->font();
    gruba.setBold(true);
    sbGeneruj->setFont(gruba);
    u->addWidget(sbGeneruj);
    u->addStretch(1);
}

void TfmAnalizy::wypelnijDrzewo()
{
    // May be null; the tree is then built without icons.
    const vyn::widgets::ImageList *obrazki = TAppRepozytoria::ListaObrazow(QStringLiteral("ilActions16"));
    std::map<int, QTreeWidgetItem *> grupy;
    for (const Wezel &w : kDrzewo) {
        const QStringList kolumny{QString::number(w.id), QString::fromUtf8(w.tytul)};
        // Giving the parent to the constructor appends the node to it, so the table order becomes
        // the display order.
        QTreeWidgetItem *wezel =
            w.rodzic == 0 ? new QTreeWidgetItem(tlAnalizy, kolumny) : new QTreeWidgetItem(grupy.at(w.rodzic), kolumny);
        if (obrazki)
            wezel->setIcon(tlclNazwa, obrazki->icon(w.obrazek));
        if (w.rodzic == 0)
            grupy[w.id] = wezel;
    }
    tlAnalizy->expandAll();
}

// ---- lifecycle ----

void TfmAnalizy::AfterCreate()
{
    // Rights come first, so that UkryjBezZrodel asks the database only about the views of entries
    // still in the tree.
    Uprawnienia();
    UkryjBezZrodel();
    ParametryRamki.Ins(QStringLiteral("TITLE"), QStringLiteral(" · ANALIZY I RAPORTY · "));
    // Gets its view only in BeforeShow, unlike the other two pickers.
    Okresy = std::make_unique<TvynComboBoxId2>(cbPcz, kZeroAnalizy, true);
    Grupy = std::make_unique<TvynComboBoxId2>(cbFk_Gpu, kZeroAnalizy, true);
    Grupy->SetProperty(QStringLiteral("FIRST_POSITION"), QStringLiteral("WSZYSTKIE"));
    Grupy->SetView(AppIF ? AppIF->Tables.Val(numer("MI_GPU")) : nullptr, QStringLiteral("KOD"), QString(), QString());
    Magazyny = std::make_unique<TvynComboBoxId2>(cbFk_Mgz, kZeroAnalizy, true);
    // Without the warehouse module's function there is no condition (F would answer 0).
    const QString funkcja = QStringLiteral("Mgz_Lista_Magazynow_Where");
    TvynParametry p;
    const QString warunek = IF && IF->Funkcje.Exs(funkcja) ? IF->F(funkcja, &p).toString() : QString();
    Magazyny->SetView(AppIF ? AppIF->Tables.Val(numer("MI_MGZ")) : nullptr, QStringLiteral("KOD"), warunek, QString());
    // Preselects the warehouse held in the application data; without that data, or when its ID is
    // not a number, the id is 0.
    Magazyny->ChangeId(AppData ? vyn::rtl::StrToIntDef(AppData->Val(mapy::kMagazyn, QStringLiteral("ID")), 0) : 0);
}

void TfmAnalizy::BeforeShow()
{
    // Okresy is used without a null test, so AfterCreate must have run.
    Okresy->SetView(AppIF ? AppIF->Tables.Val(numer("MI_PCZ")) : nullptr, QStringLiteral("OPIS"), QString(),
                    QStringLiteral("NUMER"));
    Okresy->ChangeId(2);
    // Called directly so that the dates match the chosen period whether or not ChangeId made the
    // combo box report a change.
    cbPczPropertiesChange();
    // Hiding the column keeps its text, which Generuj and DeleteNode go on reading.
    tlAnalizy->setColumnHidden(tlclId, true);
}

void TfmAnalizy::cbPczPropertiesChange()
{
    // The rule depends on the NUMER field of the chosen period, not on its id. A missing or
    // non-numeric value counts as 0.
    const int n = Okresy ? vyn::rtl::StrToIntDef(Okresy->GetValue(QStringLiteral("NUMER")), 0) : 0;
    if (n == 0) {
        // With both boxes clear Generuj puts neither DATE_FROM nor DATE_TO in the general map. A
        // negative number matches neither branch and leaves the boxes and dates as the user set
        // them.
        ckOd->setChecked(false);
        ckDo->setChecked(false);
    } else if (n > 0) {
        ckOd->setChecked(true);
        ckDo->setChecked(true);
        QDateTime od;
        QDateTime do_;
        // The period is worked out relative to Teraz(), so a replaced clock gives repeatable
        // dates.
        TxDateTimeManager(QString::number(n), QString(), QString(), false, true, Teraz()).GetDates(od, do_);
        dtOd->setDate(od.date());
        dtDo->setDate(do_.date());
    }
}

// ---- rights and nodes ----

void TfmAnalizy::Uprawnienia()
{
    for (const Prawo &p : kPrawa) {
        // Both codes are required when a second is named: entry 20 stays only with UPR_MGZ and
        // UPR_MGZ_DST.
        const bool ma = uprawnienie(p.kod) && (!p.drugi || uprawnienie(p.drugi));
        if (ma)
            continue;
        for (int id : p.wezly)
            if (id != 0)
                DeleteNode(id);
    }
    // Without UPR_ZMW_EWD, for example, entry 10 is gone and group 1, which had no other entry,
    // goes here.
    DeleteEmptyNodes();
}

void TfmAnalizy::UkryjBezZrodel()
{
    // Collected before anything is deleted, so the tree is not changed while it is walked. Groups
    // and entries that name no view are left out and therefore stay.
    std::map<int, QString> zrodla;
    for (QTreeWidgetItemIterator it(tlAnalizy); *it; ++it)
        if (const int id = (*it)->text(tlclId).toInt(); !zrodlo(id).isEmpty())
            zrodla[id] = zrodlo(id);
    // Each view is asked for once: entries 47, 48 and 49 share V_ZSR_PRC, and all three go if it
    // is absent.
    QStringList widoki;
    for (const auto &[id, widok] : zrodla)
        if (!widoki.contains(widok))
            widoki << widok;
    const QStringList sa = widoki.isEmpty() ? QStringList() : IstniejaceWidoki(widoki);
    for (const auto &[id, widok] : zrodla)
        if (!sa.contains(widok))
            DeleteNode(id);
    DeleteEmptyNodes();
}

QStringList TfmAnalizy::widokiBazy(const QStringList &widoki)
{
    // The leading :: selects the global function; inside the class the plain name means the
    // replaceable member, whose default is this method.
    return ::IstniejaceWidoki(widoki);
}

void TfmAnalizy::DeleteNode(int id)
{
    const QString klucz = QString::number(id);
    for (QTreeWidgetItemIterator it(tlAnalizy); *it; ++it)
        if ((*it)->text(tlclId) == klucz) {
            // Deleting the item detaches it from the tree and destroys its children. The return
            // follows at once so that the iterator is not advanced after its item is gone.
            delete *it;
            return;
        }
}

void TfmAnalizy::DeleteEmptyNodes()
{
    // Gathered first and deleted after the walk. Only top-level nodes are listed, so no deletion
    // can free another item of the list.
    std::vector<QTreeWidgetItem *> puste;
    for (QTreeWidgetItemIterator it(tlAnalizy); *it; ++it) {
        QTreeWidgetItem *w = *it;
        if (w->parent())
            continue;
        bool widoczne = false;
        // A hidden child does not count, so a group whose entries are all hidden is removed like
        // one with none.
        for (int i = 0; i < w->childCount() && !widoczne; ++i)
            widoczne = !w->child(i)->isHidden();
        if (!widoczne)
            puste.push_back(w);
    }
    for (QTreeWidgetItem *w : puste)
        delete w;
}

// ---- handlers ----

void TfmAnalizy::sbGenerujClick()
{
    Generuj();
}

void TfmAnalizy::tlAnalizyDblClick()
{
    Generuj();
}

void TfmAnalizy::tlAnalizyKeyUp(int key)
{
    // Qt reports the main key as Key_Return and the keypad one as Key_Enter.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        Generuj();
}

bool TfmAnalizy::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == tlAnalizy && event->type() == QEvent::KeyRelease)
        tlAnalizyKeyUp(static_cast<QKeyEvent *>(event)->key());
    // The event is passed on, so the tree still gets its own key handling.
    return TvynFrame::eventFilter(watched, event);
}

// ---- opening tabs ----

void TfmAnalizy::GenerujListe(int mainIndex, int logicIndex, int sqlIndex, TAppMapa *params)
{
    if (!IF)
        return;
    // Serves as the tab key and as the stem of the creator's name: main index 120 with logic index
    // -3 gives "PV_120" and "PV_120_FRAME_CREATE", with -1 "MI_120" and "MI_120_FRAME_CREATE".
    const QString klucz =
        (logicIndex == -3 ? QStringLiteral("PV_") : QStringLiteral("MI_")) + QString::number(mainIndex);
    // Val() is given no key, so it has to stay directly behind Exs(kMain).
    TvynFrameController *kontroler = IF->FrameControllers.Exs(kMain) ? IF->FrameControllers.Val() : nullptr;
    if (kontroler && kontroler->Exs(klucz)) {
        // A tab already open is only brought forward; sqlIndex and params are not passed to it.
        kontroler->Activate(klucz);
        return;
    }
    TvynParametry p;
    p.Ins(QStringLiteral("FRG:FRAME_CONTROLLER_NAME"), kMain);
    p.Ins(QStringLiteral("FCN:FRAME_CREATOR_NAME"), QString(klucz + QStringLiteral("_FRAME_CREATE")));
    p.Ins(QStringLiteral("FCN:MAIN_INDEX"), klucz);
    p.Ins(QStringLiteral("_@SQL_INDEX"), sqlIndex);
    p.Ins(QStringLiteral("_@LOGIC_INDEX"), logicIndex);
    p.Ins(QStringLiteral("_@MAIN_INDEX"), mainIndex);
    if (params)
        for (const auto &[k, v] : *params)
            p.Ins(k, v);
    IF->Exe(QStringLiteral("FRAME_REGISTER"), &p);
}

void TfmAnalizy::GenerujListe2(const QString &presentation, const QString &frameName, TAppMapa *params)
{
    if (!IF)
        return;
    TvynParametry p;
    p.Ins(QStringLiteral("FRG:FRAME_CONTROLLER_NAME"), kMain);
    // Every dynamic pivot uses this one creator; the tabs differ by frameName. Entry 45, for
    // example, opens under "FR_ANALIZA_PRODUKTY". Unlike GenerujListe, this method does not look
    // for an open tab first.
    p.Ins(QStringLiteral("FCN:FRAME_CREATOR_NAME"), QStringLiteral("PV_%1_FRAME_CREATE").arg(numer("PV_DYN")));
    p.Ins(QStringLiteral("FCN:MAIN_INDEX"), frameName);
    p.Ins(QStringLiteral("_@SQL_INDEX"), 0);
    p.Ins(QStringLiteral("_@LOGIC_INDEX"), 0);
    p.Ins(QStringLiteral("_@MAIN_INDEX"), 0);
    if (params)
        for (const auto &[k, v] : *params)
            p.Ins(k, v);
    p.Ins(QStringLiteral("PREZENTACJA"), presentation);
    p.Ins(QStringLiteral("FRAME_NAME"), frameName);
    IF->Exe(QStringLiteral("FRAME_REGISTER"), &p);
}

// Gives the date whether or not its box is ticked; the caller decides if the tick matters. Generuj
// tests it, while entries with kDatyEdycji do not.
QString TfmAnalizy::data(const QDateEdit *edycja) const
{
    return vyn::rtl::DateToStr(edycja->date());
}
