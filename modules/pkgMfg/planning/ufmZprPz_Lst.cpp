// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmZprPz_Lst.h"

#include "DataSetModel.h"
#include "DataSet.h"
#include "FbQuery.h"
#include "FbTransaction.h"
#include "GridChartView.h"
#include "GridControl.h"
#include "GridDrag.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uMfgListy.h"
#include "uMfgSloty.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "uxfmSumyListy.h"

#include <QButtonGroup>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolButton>

namespace {

// The stages of all the order's items with their worker groups' working time, up to the order key.
const QString kNormy = QStringLiteral(
    "SELECT  EPR.KOD, TGN.FK_GPC, GPC.KOD AS GRUPA_PRACOWNIKOW, PGR.LACZNY_CZAS_PRACY,         COALESCE( SUM( "
    "EPR.NORMA_CZASOWA ), 0 ) AS NORMA,         IIF( PGR.LACZNY_CZAS_PRACY = 0, '', ( CAST( FLOOR( CEILING( "
    "COALESCE( SUM( EPR.NORMA_CZASOWA ), 0 ) / PGR.LACZNY_CZAS_PRACY * 8 ) / 8 ) AS INTEGER ) ) || 'd ' || ( CAST( "
    "( CEILING( COALESCE( SUM( EPR.NORMA_CZASOWA ), 0 ) / PGR.LACZNY_CZAS_PRACY * 8 ) - 8 * CAST( FLOOR( CEILING( "
    "COALESCE( SUM( EPR.NORMA_CZASOWA ), 0 ) / PGR.LACZNY_CZAS_PRACY * 8 ) / 8 ) AS INTEGER ) ) AS INTEGER) ) || "
    "'h' ) AS PROGNOZA FROM    (((( ETAPY_PRODUKCJI EPR JOIN OPERACJA_TECHNOLOGICZNA OTC ON EPR.FK_OTC = OTC.ID ) "
    "JOIN    TYPY_GNIAZD TGN ON OTC.FK_TGN = TGN.ID ) JOIN    ZLECENIE_PRODUKCYJNE_POZYCJE ZPRPZ ON EPR.FK_ZPRPZ = "
    "ZPRPZ.ID ) JOIN    GRUPY_PRACOWNIKOW GPC ON TGN.FK_GPC = GPC.ID ) JOIN    V_PRACOWNICY_GRUPY PGR ON "
    "TGN.FK_GPC = PGR.ID WHERE   ZPRPZ.FK_ZPR = ");
// Positions 1 to 4 are the stage code, the group's key, its code and its working time; the sums
// are taken within them. PROGNOZA turns the norm into eight-hour days, rounded up to a full hour:
// norm 20.00 with working time 16.00 gives 1.25 * 8 = 10 hours, shown as "1d 2h". Zero working
// time gives an empty text and avoids the division.
const QString kGrupowanie = QStringLiteral(" GROUP   BY 1, 2, 3, 4");

// Describes one forecast column. The field must equal a column name of the kNormy query, and
// captions go through UTF-8 because they hold Polish letters.
vyn::widgets::GridColumnSpec kolumnaNorm(const char *pole, const char *podpis, int szerokosc, bool widoczna = true)
{
    vyn::widgets::GridColumnSpec k;
    k.name = QStringLiteral("qgrMainDBTableView2") + QLatin1String(pole);
    k.field = QLatin1String(pole);
    k.caption = QString::fromUtf8(podpis);
    k.width = szerokosc;
    k.visible = widoczna;
    return k;
}

// The button belongs to its parent widget, while the group just links the buttons: in an exclusive
// group checking one releases the other.
QToolButton *przelacznik(QWidget *rodzic, QButtonGroup *grupa, const char *nazwa, const char *podpis)
{
    auto *b = new QToolButton(rodzic);
    b->setObjectName(QLatin1String(nazwa));
    b->setText(QString::fromUtf8(podpis));
    b->setCheckable(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    grupa->addButton(b);
    return b;
}

}   // namespace

TfmZprPz_Lst::TfmZprPz_Lst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmZprPz_Lst::TfmZprPz_Lst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

// Undoes in classic mode what AfterCreate did: the item logic is switched back on, its list
// reread, and the products list told to choose its transaction again. Planning 2 changed none of
// this, so it skips the step.
TfmZprPz_Lst::~TfmZprPz_Lst()
{
    if (!m_planowanie2 && AppIF) {
        wyslij(IDX("MI_ZPRPZ"), "aktywuj_logike_produkcji");
        if (TxfmListaBazowa *pozycje = AppIF->OpenLists.Val(IDX("MI_ZPRPZ")))
            pozycje->Refresh(0);
        wyslij(IDX("MI_DPZPRD"), "change_transaction");
    }
    // The forecast's views read its model and query, which go with this object: the views go first.
    delete qgrMain;
    // The table and the chart are levels of the deleted control, so their pointers are cleared
    // with it.
    qgrMain = nullptr;
    qgrMainDBTableView2 = nullptr;
    qgrMainDBChartView1 = nullptr;
}

void TfmZprPz_Lst::zbuduj()
{
    constexpr const char *kIlosc = "# ##0.0000";
    mfg::UstawListe(*this, {"fmZprPz_Lst", mfg::pbDodaj | mfg::pbKlonuj, "NUMER_SERYJNY"},
                    {{"ID", 60, false, false},
                     {"PRD_KOD", 120},
                     {"NUMER_SERYJNY", 120},
                     {"DEW_KOD", 110},
                     {"KNT_KOD", 110},
                     {"TYDZIEN_PRODUKCYJNY", 60},
                     {"WARTOSC_NETTO_PLN", 100, true, true, "cxerKwota", "0.00"},
                     {"UWAGI_DO_PRODUKCJI", 200},
                     {"NUMER_PARTII", 100},
                     {"NUMER_KOMPLETU", 60, false},
                     {"KOMPLET_ZNAK", 40, false},
                     {"ILOSC", 80, false, true, "cxerIlosc", kIlosc},
                     {"PRD_NAZWA", 200, false},
                     {"PRD_OPIS", 200, false},
                     {"DEW_NUMER_ZAMOWIENIA", 100, false},
                     {"TERMIN_REALIZACJI", 90, false}});
    StopkaListy(*tvMain, "NUMER_SERYJNY", {{"ILOSC", kIlosc}, {"WARTOSC_NETTO_PLN", "# ##0.00"}});
    // Moves the items grid into the stack, which AfterCreate and the toggle buttons then switch.
    zbudujNormy();

    auto *grupa = new QButtonGroup(this);
    grupa->setExclusive(true);
    sbSpecyfikacja = przelacznik(paFilters, grupa, "sbSpecyfikacja", "Specyfikacja");
    sbCzasochlonnosc = przelacznik(paFilters, grupa, "sbCzasochlonnosc", "Czasochłonność");
    // Checking from code does not emit clicked, so sbSpecyfikacjaClick is not run here.
    // AfterCreate picks the first page.
    sbSpecyfikacja->setChecked(true);
    // Positions 0 and 1 put the two buttons in front of what the filter bar already holds.
    if (auto *filtry = qobject_cast<QHBoxLayout *>(paFilters->layout())) {
        filtry->insertWidget(0, sbSpecyfikacja);
        filtry->insertWidget(1, sbCzasochlonnosc);
    }
    laFilter->hide();
    paFilters->show();
    // One handler serves both buttons, as it reads the state of sbSpecyfikacja and not which
    // button was clicked.
    for (QToolButton *b : {sbSpecyfikacja, sbCzasochlonnosc})
        connect(b, &QToolButton::clicked, this, [this] { sbSpecyfikacjaClick(); });
}

void TfmZprPz_Lst::zbudujNormy()
{
    using namespace vyn::widgets;
    // The items grid and the forecast share the grid's place, one shown at a time.
    m_stos = new QStackedWidget(splFilter);
    m_stos->setObjectName(QStringLiteral("stSpecyfikacja"));
    // The stack takes the grid's position in the splitter. That position must be read before the
    // next line moves the grid into the stack, since afterwards the splitter no longer finds it.
    splFilter->insertWidget(splFilter->indexOf(cxgrMain), m_stos);
    m_stos->addWidget(cxgrMain);
    qgrMain = new GridControl(m_stos);
    qgrMain->setObjectName(QStringLiteral("qgrMain"));
    qgrMainDBTableView2 = qgrMain->addTableLevel(QStringLiteral("qgrMainLevel1"), QStringLiteral("Tabela"));
    qgrMainDBTableView2->setObjectName(QStringLiteral("qgrMainDBTableView2"));
    qgrMainDBChartView1 = new GridChartView();
    qgrMainDBChartView1->setObjectName(QStringLiteral("qgrMainDBChartView1"));
    qgrMain->addLevel(QStringLiteral("qgrMainLevel2"), QStringLiteral("Wykres"), qgrMainDBChartView1);
    qgrMain->setTabsVisible(true);
    m_stos->addWidget(qgrMain);

    // Query, data source and model form a chain in which each is built on a plain pointer to the
    // one before. The order of creation therefore matters.
    iqNormy = std::make_unique<vyn::fb::FbQuery>();
    iqNormy->setObjectName(QStringLiteral("iqNormy"));
    dsNormy = std::make_unique<vyn::rtl::DataSource>(iqNormy.get());
    mdNormy = std::make_unique<DataSetModel>(dsNormy.get());
    for (const GridColumnSpec &k :
         {kolumnaNorm("KOD", "Etap", 100), kolumnaNorm("FK_GPC", "", 40, false),
          kolumnaNorm("GRUPA_PRACOWNIKOW", "Grupa pracowników", 150),
          kolumnaNorm("LACZNY_CZAS_PRACY", "Łączny czas pracy [h]", 160),
          kolumnaNorm("NORMA", "Czasochłonność wg norm", 170), kolumnaNorm("PROGNOZA", "Prognoza czasowa", 130)})
        qgrMainDBTableView2->addColumn(k);
    qgrMainDBTableView2->setModel(mdNormy.get());
    qgrMainDBTableView2->setEmptyText(QStringLiteral("<Brak danych>"));
    StopkaListy(*qgrMainDBTableView2, nullptr, {{"LACZNY_CZAS_PRACY", "0.00"}, {"NORMA", "0.00"}});

    // The chart draws two series for each stage code, the group's working time and the time by the
    // norms, so a stage with too little capacity stands out.
    GridChartDataGroup etapy;
    etapy.field = QStringLiteral("KOD");
    etapy.displayText = QStringLiteral("Etapy");
    qgrMainDBChartView1->addDataGroup(etapy);
    GridChartSeries czas;
    czas.field = QStringLiteral("LACZNY_CZAS_PRACY");
    czas.displayText = QStringLiteral("Łączny czas pracy pracowników");
    qgrMainDBChartView1->addSeries(czas);
    GridChartSeries norma;
    norma.field = QStringLiteral("NORMA");
    norma.displayText = QStringLiteral("Czasochłoność według norm");
    qgrMainDBChartView1->addSeries(norma);
    // Table and chart share one model, so a single opening of iqNormy fills both.
    qgrMainDBChartView1->setModel(mdNormy.get());
    qgrMainDBChartView1->setAcceptDrops(true);
    // The table takes drops through hooks, the chart through this object's eventFilter. Both use
    // NormyDragOver and NormyDragDrop, so the same rules hold for each.
    qgrMainDBChartView1->installEventFilter(this);

    qgrMainDBTableView2->setDragOverHook(
        [this](const GridDragPayload &p, const QPoint &) { return NormyDragOver(p.sourceView()); });
    qgrMainDBTableView2->setDropHook([this](const GridDragPayload &p, int) { NormyDragDrop(p.sourceView(), false); });
}

// Answers drag events for the chart and passes the rest to the base.
bool TfmZprPz_Lst::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == qgrMainDBChartView1
        && (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove || event->type() == QEvent::Drop)) {
        // The cast holds for the three event types tested above, because Qt derives the drag-enter
        // and drag-move events from QDropEvent.
        auto *e = static_cast<QDropEvent *>(event);
        // A drag that did not start in a grid, such as text from another program, gives a null
        // payload and is refused.
        const auto *p = qobject_cast<const vyn::widgets::GridDragPayload *>(e->mimeData());
        const bool przyjmuje = p && NormyDragOver(p->sourceView());
        if (przyjmuje && event->type() == QEvent::Drop)
            NormyDragDrop(p->sourceView(), true);
        e->setAccepted(przyjmuje);
        // Returning true keeps the chart from handling the event itself and changing the answer
        // just set.
        return true;
    }
    return TxfmListaZalezna::eventFilter(watched, event);
}

// Fixes the mode for the object's lifetime: Refresh, BeforeShow and the destructor depend on it.
void TfmZprPz_Lst::AfterCreate()
{
    m_planowanie2 = parametr(QStringLiteral("PLANOWANIE2"), QStringLiteral("0")) == AppLog::kJeden;
    if (!m_planowanie2) {
        // The logic is switched off before the products list changes its transaction, and both
        // happen before the base's AfterCreate. The destructor sends the opposite command and
        // repeats the second one.
        wyslij(IDX("MI_ZPRPZ"), "deaktywuj_logike_produkcji");
        wyslij(IDX("MI_DPZPRD"), "change_transaction");
    }
    TxfmListaZalezna::AfterCreate();
    // Planning 2 uses this window for the forecast alone, so the items grid, the command buttons
    // and the toggles are not shown there.
    m_stos->setCurrentWidget(m_planowanie2 ? static_cast<QWidget *>(qgrMain) : cxgrMain);
    if (m_planowanie2) {
        paButtons->hide();
        paFilters->hide();
    }
}

void TfmZprPz_Lst::BeforeShow()
{
    TxfmListaZalezna::BeforeShow();
    // The rest concerns the items grid and the title, which planning 2 does not use.
    if (m_planowanie2)
        return;
    if (!LogCommon::Uprawnienie(QStringLiteral("UPR_SPR_CSP_IMD"), QStringLiteral("UPRAWNIENIA_MODULY")))
        HideColumn(QStringLiteral("WARTOSC_NETTO_PLN"));
    QString numer, kod;
    if (TvynTable *zlecenia = vyn::views::Tabela(IDX("MI_ZPR"))) {
        const QString pk = QString::number(zlecenie());
        zlecenia->SelectFieldPk(numer, QStringLiteral("NUMER_WEWNETRZNY"), pk);
        zlecenia->SelectFieldPk(kod, QStringLiteral("KOD"), pk);
    }
    // The internal number is preferred. If it is blank the order's code takes its place: with code
    // "ZP/5" the title reads " · ZLECENIE PRODUKCYJNE ZP/5 · ".
    const QString tytul =
        QStringLiteral(" · ZLECENIE PRODUKCYJNE ") + (numer.trimmed().isEmpty() ? kod : numer) + QStringLiteral(" · ");
    SetParam(QStringLiteral("_@TITLE"), tytul);
    ShowTitle();
}

// Turns the master value into a usable key: " 12 " gives 12, while an empty text, "abc" or "-3"
// gives 0. Callers treat 0 as no order.
int TfmZprPz_Lst::zlecenie() const
{
    bool liczba = false;
    const int id = MasterValue().trimmed().toInt(&liczba);
    return liczba && id > 0 ? id : 0;
}

// Tells an edit of an existing order, which runs in a transaction, from the planning of a new one.
// Potwierdz and Anuluj end differently because of it.
bool TfmZprPz_Lst::wTransakcji() const
{
    return parametr(QStringLiteral("_@TRANSACTION")) == AppLog::kJeden;
}

QString TfmZprPz_Lst::ZapytanieNorm() const
{
    return iqNormy ? iqNormy->sql() : QString();
}

// Rereads the items in classic mode and the forecast in both. In planning 2 the items grid is not
// on show, so the base's refresh is skipped.
void TfmZprPz_Lst::Refresh(int id)
{
    if (!m_planowanie2)
        TxfmListaZalezna::Refresh(id);
    if (!iqNormy)
        return;
    if (m_planowanie2) {
        // Bound to the master order row: the forecast follows the order focused there.
        if (!iqNormy->masterSource() && iqMain->masterSource()) {
            // The forecast reads in the same transaction as the items, so it sees the same
            // uncommitted changes.
            iqNormy->setTransaction(iqMain->transaction());
            // The :ID parameter is filled from the ID field of the master row. The text is set
            // once, as the condition above fails when a master source is attached.
            iqNormy->setSql(kNormy + QStringLiteral(" :ID ") + kGrupowanie);
            iqNormy->setMasterSource(iqMain->masterSource());
        }
    } else {
        // A whole number only: the order's key as validated.
        iqNormy->setTransaction(iqMain->transaction());
        // Classic mode writes the key into the text at each refresh: order 15 gives "ZPRPZ.FK_ZPR
        // = 15 GROUP BY 1, 2, 3, 4". Without an order the key is 0.
        iqNormy->setSql(kNormy + QString::number(zlecenie()) + kGrupowanie);
    }
    // In planning 2 the text stays empty until iqMain has a master source, and there is nothing to
    // open before that.
    if (iqNormy->sql().isEmpty())
        return;
    // Opening again after a close is what makes the query read fresh rows.
    iqNormy->close();
    iqNormy->open();
}

// Edits the current item with _EDYCJA_ILOSCI set, which is also written into the caller's map if
// one is passed. After a success the products list is reread, since the quantity left to plan may
// have changed.
int TfmZprPz_Lst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    if (!LogicObject)
        return 0;
    TAppMapa wlasne;
    TAppMapa *p = params ? params : &wlasne;
    (*p)[QStringLiteral("_EDYCJA_ILOSCI")] = AppLog::kJeden;
    const int wynik = LogicObject->Edytuj(BiezaceId(), p, values, this);
    if (wynik > 0 && AppIF)
        if (TxfmListaBazowa *produkty = AppIF->OpenLists.Val(IDX("MI_DPZPRD")))
            produkty->Refresh(0);
    return wynik;
}

// The caller's map goes to the logic object unchanged, unlike in TfmZprPz2_Lst, which adds
// _@DONT_ASK. A removed item may be due for planning again, so the products list is reread.
int TfmZprPz_Lst::UsunRekord(int id, TAppMapa *params)
{
    const int wynik = LogicObject ? LogicObject->UsunRekord(QString::number(id), params) : 0;
    if (wynik > 0 && AppIF)
        if (TxfmListaBazowa *produkty = AppIF->OpenLists.Val(IDX("MI_DPZPRD")))
            produkty->Refresh(0);
    return wynik;
}

// An order without items needs an explicit yes; any other answer returns false before anything is
// written.
bool TfmZprPz_Lst::Potwierdz()
{
    if (!SaRekordy()
        && AppIF->Kom(QStringLiteral("Czy na pewno zapisać pusty dokument zlecenia produkcyjnego?"),
                      vynKmn::kmnZapytanie)
            != vynKmn::odpTak)
        return false;
    // Confirmed inside the order's transaction: what the edit and the planning wrote is kept.
    if (wTransakcji() && !m_zakonczone) {
        // The flag is shared with Anuluj, so the edit's transaction is ended once, by whichever of
        // the two comes first. It is set before the operation, and a second call does not repeat
        // it.
        m_zakonczone = true;
        TLog::OperacjaObiektu(IDX("MI_ZPR"), sloty::zpr::kZprZatwierdz, nullptr, this, zlecenie(), nullptr);
    }
    powiedzBrudnopis();
    return true;
}

// Tells the user that the saved order is still a draft. The order is looked up by its key at this
// point, after a possible confirmation, and any STATUS other than "1" gives no message.
void TfmZprPz_Lst::powiedzBrudnopis() const
{
    const int id = zlecenie();
    if (id <= 0 || !AppIF)
        return;
    const TAppMapa zapisane = vyn::views::RekordKlucza(vyn::views::Tabela(IDX("MI_ZPR")), QString::number(id));
    if (AppLog::vynValue(&zapisane, QStringLiteral("STATUS")) != AppLog::kJeden)
        return;
    AppIF->Kom(QStringLiteral("Zlecenie produkcyjne %1 zapisano jako brudnopis. Produkcja jego pozycji rozpocznie się "
                              "po zatwierdzeniu zlecenia w PRODUKCJA › Zlecenia („Zatwierdź”).")
                   .arg(AppLog::vynValue(&zapisane, QStringLiteral("KOD"))),
               vynKmn::kmnInformacja);
}

// Cancels in one of two ways, depending on whether the order existed before. It returns true on
// each path, so cancelling is never refused.
bool TfmZprPz_Lst::Anuluj()
{
    const int id = zlecenie();
    if (wTransakcji()) {
        // The order existed before its edit: the edit is undone, the order stays.
        if (!m_zakonczone) {
            m_zakonczone = true;
            TLog::OperacjaObiektu(IDX("MI_ZPR"), sloty::zpr::kZprAnuluj, nullptr, this, id, nullptr);
        }
        return true;
    }
    // Outside an edit's transaction the order itself is deleted, so an abandoned plan leaves no
    // order behind. With key 0 there is nothing to delete.
    if (id > 0 && AppIF)
        if (TLog *zlecenia = AppIF->Logs.Val(IDX("MI_ZPR"))) {
            TAppMapa puste;
            zlecenia->Usun(QString::number(id), &puste);
        }
    return true;
}

// The command buttons act on the items, so they disappear while the forecast is shown.
void TfmZprPz_Lst::sbSpecyfikacjaClick()
{
    const bool specyfikacja = sbSpecyfikacja->isChecked();
    paButtons->setVisible(specyfikacja);
    m_stos->setCurrentWidget(specyfikacja ? static_cast<QWidget *>(cxgrMain) : qgrMain);
}

// Accepts products from a products list when there is an order and its status allows planning. The
// status is tested last, so it is looked up just for drags that pass the other two tests.
bool TfmZprPz_Lst::NormyDragOver(const QWidget *zrodlo) const
{
    return zlecenie() > 0 && mfg::ZListyProduktow(zrodlo) && mfg::ZlecenieDoPlanowania(zlecenie());
}

void TfmZprPz_Lst::NormyDragDrop(const QWidget *zrodlo, bool wykres)
{
    // When nothing was attached the forecast is still valid and no refresh follows.
    if (mfg::DolaczProdukty(this, zrodlo, zlecenie()) <= 0)
        return;
    if (wykres)
        RefreshRecord(0, nullptr);
    else
        Refresh(0);
}

// Sends a command to another list if that list is open, and otherwise does nothing. The callers
// therefore need not know which windows are on screen.
void TfmZprPz_Lst::wyslij(int identyfikator, const char *polecenie)
{
    if (TxfmListaBazowa *lista = AppIF ? AppIF->OpenLists.Val(identyfikator) : nullptr) {
        TAppMapa wartosci;
        lista->ExecCmd(QLatin1String(polecenie), &wartosci);
    }
}

#include "moc_ufmZprPz_Lst.cpp"
