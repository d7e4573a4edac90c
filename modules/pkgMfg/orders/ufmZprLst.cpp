// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmZprLst.h"

#include "EditItem.h"
#include "GridDrag.h"
#include "GridTableView.h"
#include "Convert.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppPainter.h"
#include "uDocSloty.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uMfgListy.h"
#include "uMfgSloty.h"
#include "uOczekujaceSloty.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynPomocLogiki.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uvynZakladki.h"
#include "uxfmPolecenia.h"
#include "uxfmSumyListy.h"
#include "uxfrWydrukOtwieracz.h"
#include "uvynKomunikatyOperacji.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Shows production orders in two list forms, a general one and a planning one narrowed to a single
// product group, which share a base class and are told apart by a constructor flag. Construction
// builds the columns, buttons and menus; AfterCreate then puts conditions on the query, BeforeShow
// hides what the rights or the mode rule out, and RamkiZalezne ties the detail frames to the
// current order. The click handlers pass the focused or selected orders to a logic object's slot
// or to a print. The planning form adds a side panel of products that are dropped onto an order.
const QString kCelPrzydzialu = QStringLiteral("DRAG_PRZYDZIELENIE_ZPR");

// The prints of the order's menu: what the current order (or the selection) is printed with; the
// planning list's own title, selection and record where they differ.
struct TWydrukZpr
{
    // The values index the array tytuly built in the print handler of zbuduj, so the order here
    // and the order there must stay the same: fixed text, menu caption, order code, empty.
    enum Tytul { tStaly, tPodpis, tKod, tPusty };
    // wBrak passes no selection, wGdyJest passes it when MultiId reports selected rows and prints
    // without it otherwise, and wWymagany cancels the print when nothing is selected.
    enum Wybor { wBrak, wGdyJest, wWymagany };   // the selection's keys passed
    const char *pozycja;
    const char *podpis;
    const char *wydruk;
    const char *dane;
    Tytul tytul, tytulPlanowania;
    const char *staly;    // the title of tStaly
    // Null leaves _@FK_FIELD out of the print's parameters altogether.
    const char *poleFk;   // _@FK_FIELD
    Wybor wybor, wyborPlanowania;
    bool kodKreskowy;           // WYMAGANY_KOD_KRESKOWY "1"
    bool zlecenieWParametrze;   // planning: FK_ZPR = the current order, record 0
};

// The order's code as its row in the list's view holds it.
QString kodZlecenia(TvynView *widok, int id)
{
    // The row is looked up by key, not taken from the view's cursor, so the title belongs to the
    // order being printed. A row without KOD gives an empty title.
    const auto wiersz = vyn::views::RekordKlucza(widok, QString::number(id));
    const auto kod = wiersz.find(QStringLiteral("KOD"));
    return kod == wiersz.end() ? QString() : kod->second.trimmed();
}

// One row makes one menu item. The worker list shows how the modes differ: for order 7 the general
// list prints record 7 with the caption as title, while the planning list prints record 0 with
// FK_ZPR "7" and an empty title.
const TWydrukZpr kWydruki[] = {
    {"Zlecenieprodukcyjne1", "Zlecenie produkcyjne", "PI_ZPR", "MI_ZPR", TWydrukZpr::tStaly, TWydrukZpr::tKod,
     "Zlecenie produkcyjne", nullptr, TWydrukZpr::wBrak, TWydrukZpr::wBrak, false, false},
    {"Listaprodukcyjnadlapracownikw1", "Lista produkcyjna dla pracowników", "PI_PRCPRD", "MI_ZPRPRC",
     TWydrukZpr::tPodpis, TWydrukZpr::tPusty, nullptr, "FK_ZPR", TWydrukZpr::wGdyJest, TWydrukZpr::wBrak, false, true},
    {"miEtykietySurowcow", "Etykiety surowców", "PI_PRD", "MI_ZSRPRD", TWydrukZpr::tKod, TWydrukZpr::tKod, nullptr,
     "ZPR_ID", TWydrukZpr::wBrak, TWydrukZpr::wBrak, true, false},
    {"mniListasurowcwdlapracownikw1", "Zapotrzebowanie na surowce", "PI_ZSRPRC", "MI_ZSRPRC", TWydrukZpr::tPusty,
     TWydrukZpr::tPusty, nullptr, "ZPR_ID", TWydrukZpr::wWymagany, TWydrukZpr::wBrak, false, false},
    {"miDrukujKartyProduktow", "Karty produktów", "PI_KRTPRD", "MI_NMRSRJ", TWydrukZpr::tStaly, TWydrukZpr::tStaly,
     "Karta produktu", "FK_ZPR", TWydrukZpr::wBrak, TWydrukZpr::wBrak, false, false},
};

}   // namespace

TfmZprLst::TfmZprLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmZprLst(logIndex, sqlIndex, params, owner, Rodzaj::Ogolna)
{}

TfmZprLst::TfmZprLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmZprLst(std::move(params), std::move(objects), owner, Rodzaj::Ogolna)
{}

TfmZprLst::TfmZprLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner, Rodzaj rodzaj)
    : TxfmLista(logIndex, sqlIndex, params, owner),
      m_rodzaj(rodzaj)
{
    // m_rodzaj is already set here, and zbuduj depends on it: Planowanie() decides whether the
    // check box exists and where PRIORYTET stands. The planning class adds its own parts from its
    // own constructor, once this one has finished.
    zbuduj();
}

TfmZprLst::TfmZprLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner, Rodzaj rodzaj)
    : TxfmLista(std::move(params), std::move(objects), owner),
      m_rodzaj(rodzaj)
{
    zbuduj();
}

TfmZprLst::~TfmZprLst() = default;

void TfmZprLst::zbuduj()
{
    mfg::UstawListe(*this, {"fmZprLst", mfg::pbDodaj | mfg::pbKlonuj, "DATA_WYSTAWIENIA"},
                    {{"ID", 60, false, false},
                     {"KOD", 120},
                     {"SERIA", 60, false},
                     {"NUMER_WEWNETRZNY", 100, false},
                     {"DATA_WYSTAWIENIA", 90},
                     {"STATUS", 150, true, true, "imZprStatus"},
                     {"DATA_ROZPOCZECIA", 90},
                     {"DATA_ZAKONCZENIA", 90},
                     {"TYDZIEN_PRODUKCYJNY", 60},
                     {"PRIORYTET", 60},
                     {"WARTOSC_SPRZEDAZY_NETTO", 100, true, true, "cxerKwota", "# ##0.00"},
                     {"UWAGI", 250}},
                    {EdytorStanow("imZprStatus",
                                  {{0, QStringLiteral("Nowy"), 30},
                                   {1, QStringLiteral("Brudnopis"), 46},
                                   {2, QStringLiteral("Produkcja rozpoczęta"), 21},
                                   {3, QStringLiteral("Produkcja zakończona"), 45}})});
    StopkaListy(*tvMain, "KOD", {"WARTOSC_SPRZEDAZY_NETTO"});
    tvMain->setMultiSelect(true);
    // PRIORYTET starts to the right of STATUS, so taking it out does not shift STATUS and the
    // target is simply the index of STATUS plus one. Visual indexes are used because the move
    // concerns screen positions, not the order of definition.
    if (Planowanie())
        tvMain->moveColumn(tvMain->visualIndex(ZnajdzKolumne(QStringLiteral("PRIORYTET"))),
                           tvMain->visualIndex(ZnajdzKolumne(QStringLiteral("STATUS"))) + 1);

    ts1 = StronaSzczegolow(pcDetails, 0, "ts1", "Specyfikacja zlecenia");
    pcDetails->setCurrentWidget(ts1);

    // The planning list has no such box, so ckNiezakonczone stays null there and has to be tested
    // before use. Its limit on unfinished orders is a fixed condition set in
    // TfmZpr2Lst::AfterCreate.
    if (!Planowanie()) {
        ckNiezakonczone = new QCheckBox(QStringLiteral("Tylko niezakończona produkcja"), paFilters);
        ckNiezakonczone->setObjectName(QStringLiteral("ckNiezakonczone"));
        // Ticked before the signal is connected, so setting the initial state does not start a
        // Refresh on a form still under construction.
        ckNiezakonczone->setChecked(true);
        // The cast is unchecked: paFilters must keep a horizontal box layout. The box goes right
        // after laFilter.
        auto *filtry = static_cast<QHBoxLayout *>(paFilters->layout());
        filtry->insertWidget(filtry->indexOf(laFilter) + 1, ckNiezakonczone);
        paFilters->show();
        connect(ckNiezakonczone, &QCheckBox::toggled, this, [this] { Refresh(0); });
    }

    // The new buttons form a chain, each placed after the one named in its call: print, approve,
    // transport, serial numbers, issue. Moving or dropping one means giving its successor another
    // anchor.
    sbZatwierdz =
        PrzyciskZaPoleceniem(*this, sbDrukuj, "sbZatwierdz", "Zatwierdź", "Zatwierdź zlecenie i rozpocznij produkcję");
    sbTransport =
        PrzyciskZaPoleceniem(*this, sbZatwierdz, "sbTransport", "Transport", "Planuj transport dla pozycji zlecenia");
    sbNumerySeryjne = PrzyciskZaPoleceniem(*this, sbTransport, "sbNumerySeryjne", "Nr seryjne",
                                           "Drukuj numery seryjne dla wszystkich pozycji zlecenia");
    sbWydaj = PrzyciskZaPoleceniem(*this, sbNumerySeryjne, "sbWydaj", "Wydaj surowce",
                                   Planowanie() ? "Wydaj surowce dla wybranych zleceń"
                                                : "Wydaj surowce dla wybranego zlecenia");
    connect(sbZatwierdz, &QToolButton::clicked, this, [this] { sbZatwierdzClick(); });
    connect(sbTransport, &QToolButton::clicked, this, [this] { sbTransportClick(); });
    connect(sbNumerySeryjne, &QToolButton::clicked, this, [this] { sbNumerySeryjneClick(); });
    connect(sbWydaj, &QToolButton::clicked, this, [this] { sbWydajClick(); });

    pmNsr = new QMenu(this);
    pmNsr->setObjectName(QStringLiteral("pmNsr"));
    pmNsr->setStyle(TAppPainter::StylMenu());
    // An action of this menu carries its template id as integer data, which is how one handler on
    // the menu serves whatever templates are filled in later.
    connect(pmNsr, &QMenu::triggered, this, [this](QAction *a) { DrukujNumerySeryjne(a->data().toInt()); });

    pmDrukuj = new QMenu(this);
    pmDrukuj->setObjectName(QStringLiteral("pmDrukuj"));
    pmDrukuj->setStyle(TAppPainter::StylMenu());
    for (const TWydrukZpr &w : kWydruki) {
        QAction *a = pmDrukuj->addAction(QString::fromUtf8(w.podpis));
        a->setObjectName(QLatin1String(w.pozycja));
        // The row w is captured by reference. That holds because kWydruki has static storage and
        // outlives the menu and its actions.
        connect(a, &QAction::triggered, this, [this, &w] {
            // The focused order (the query's cursor need not follow the grid's focus).
            const int id = BiezaceId();
            if (id < 1)
                return;
            const bool plan = Planowanie();
            TAppMapa params;
            // The selection rule depends on the mode. The raw-material demand print, for instance,
            // needs a selection in the general list but runs without one in the planning list.
            if (const auto wybor = plan ? w.wyborPlanowania : w.wybor; wybor != TWydrukZpr::wBrak) {
                TAppMapa wybrane;
                if (MultiId(&wybrane) > 0)
                    params[QStringLiteral("_@PK_LIST")] = wybrane[QStringLiteral("_@PK_LIST")];
                else if (wybor == TWydrukZpr::wWymagany)
                    return;
            }
            if (w.poleFk)
                params[QStringLiteral("_@FK_FIELD")] = QLatin1String(w.poleFk);
            if (w.kodKreskowy)
                params[QStringLiteral("WYMAGANY_KOD_KRESKOWY")] = QStringLiteral("1");
            // Normally the order itself is the printed record. Where the order travels as FK_ZPR
            // in planning mode, the record is 0 so that the order is not given twice.
            int rekord = id;
            if (plan && w.zlecenieWParametrze) {
                params[QStringLiteral("FK_ZPR")] = QString::number(id);
                rekord = 0;
            }
            const QString tytuly[] = {QString::fromUtf8(w.staly ? w.staly : ""), QString::fromUtf8(w.podpis),
                                      kodZlecenia(View, id), QString()};
            Drukuj(QLatin1String(w.wydruk), rekord, QLatin1String(w.dane), tytuly[plan ? w.tytulPlanowania : w.tytul],
                   this, &params);
        });
    }
    sbDrukuj->show();
    sbDrukuj->setMenu(pmDrukuj);
    sbDrukuj->setPopupMode(QToolButton::InstantPopup);
}

// TfmZpr2Lst overrides this and calls TxfmLista::AfterCreate directly, so the default title and
// the WYBOR_WYDANIE mode set here do not reach the planning list.
void TfmZprLst::AfterCreate()
{
    mfg::TytulDomyslny(*this, " · ZLECENIA PRODUKCYJNE · ");
    WarunekOkresuUzytkownika(*this, "FK_PCZ_PRODUKCYJNY", "DATA_WYSTAWIENIA");
    // An issue can be made for orders at 1 or 2, so 0 (Nowy) and 3 (Produkcja zakończona) are left
    // out. The list serves as a chooser here, which is why its own issue button goes.
    if (AppLog::vynValue(Params, QStringLiteral("WYBOR_WYDANIE")) == u"1") {
        if (rdMain)
            rdMain->Conditions.insert(
                {QStringLiteral("STATUS"),
                 TvynDbWhereConditions(vynSqlGlobal::woIn, QStringLiteral("1,2"), QString(), false, false)});
        sbWydaj->hide();
    }
    TxfmLista::AfterCreate();
}

void TfmZprLst::BeforeShow()
{
    TxfmLista::BeforeShow();
    // The sales value is shown to holders of this right and hidden from others. The test on k
    // keeps a missing column from being addressed with a negative index.
    if (!LogCommon::Uprawnienie(QStringLiteral("UPR_SPR_CSP_IMD"), QStringLiteral("UPRAWNIENIA_MODULY")))
        if (const int k = ZnajdzKolumne(QStringLiteral("WARTOSC_SPRZEDAZY_NETTO")); k >= 0)
            tvMain->setColumnVisible(k, false);
    // As a drop target for assignments the list offers no commands that change or approve orders.
    // Printing, serial numbers and the raw-material issue are not hidden here.
    if (DragDropId == kCelPrzydzialu)
        for (QToolButton *b : {sbDodaj, sbEdytuj, sbKlonuj, sbUsun, sbZatwierdz, sbTransport})
            b->hide();
}

// With the box ticked, orders at 0, 1 and 2 pass and those at 3 drop out. The condition goes to
// FilterConditions, apart from the fixed Conditions of AfterCreate, because the user can switch it
// off.
void TfmZprLst::DodajWarunki()
{
    TxfmLista::DodajWarunki();
    if (ckNiezakonczone && ckNiezakonczone->isChecked() && rdMain)
        rdMain->FilterConditions.insert(
            {QStringLiteral("STATUS"),
             TvynDbWhereConditions(vynSqlGlobal::woLess, QStringLiteral("3"), QString(), false, false)});
}

void TfmZprLst::RamkiZalezne()
{
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
    const int ramka = IDX("MI_ZPRPZ2_");
    if (!AppIF || !AppIF->ListFrames.Val(ramka))
        return;
    // Without the planning right the items are still listed: the query index stays the same and
    // the logic index alone becomes -1.
    const int logika = LogCommon::Uprawnienie(QStringLiteral("UPR_PRD_ZPR_PLN"), QStringLiteral("UPRAWNIENIA_MODULY"))
        ? IDX("MI_ZPRPZ")
        : -1;
    const TAppMapa parametry{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_ZPR")}};
    // The frame follows the current row of dsMain: the order's ID is matched with FK_ZPR of the
    // items.
    Zakladki->RejestrujRamke(dsMain.get(), ramka, logika, IDX("MI_ZPRPZ"), parametry, ts1,
                             LogCommon::GetTabIndex(pcDetails, ts1), QStringLiteral("ID"));
}

// Null maps are replaced with local ones, so callers may pass neither. The header-only flag is
// inserted, not assigned, so a value the caller has already put there stays. Without a logic
// object or a current order the result is 0 and no form opens.
int TfmZprLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa wlasne;
    TAppMapa *p = params ? params : &wlasne;
    p->insert({QStringLiteral("_EDIT_ONLY_HEADER"), QStringLiteral("1")});
    const int id = BiezaceId();
    if (!LogicObject || id <= 0)
        return 0;
    TAppMapa wartosci;
    return LogicObject->Edytuj(id, p, values ? values : &wartosci, this);
}

bool TfmZprLst::DropAccepted(const QString &sourceId, const QString &targetId)
{
    return !Planowanie() && targetId == kCelPrzydzialu
        && (sourceId == u"DRAG_PRZYDZIELENIE_PRC" || sourceId == u"DRAG_PRZYDZIELENIE_AGR");
}

// The conditions are checked again here and do not rest on DropAccepted having been asked first.
// The target arrives as text: " 12 " becomes order 12, while an empty or non-numeric text, or a
// number below 1, ends the drop with nothing assigned.
void TfmZprLst::OnDrop(const QString &sourceId, const QString &ids, const QString &targetRecord)
{
    bool liczba = false;
    const int zlecenie = targetRecord.trimmed().toInt(&liczba);
    if (Planowanie() || DragDropId != kCelPrzydzialu || !liczba || zlecenie <= 0)
        return;
    mfg::PrzydzielUpuszczone(*this, {"ZPR_ID_LIST", IDX("SPI_P_AGR_PRZYDZIEL_ZPR"), "PI_ZPR_ID", false}, sourceId, ids,
                             zlecenie);
}

void TfmZprLst::sbZatwierdzClick()
{
    const int id = BiezaceId();
    if (id <= 0)
        return;
    TAppMapa params, wynik;
    // A form without a logic object yields 0, which counts as not approved in the branches below.
    const int wynikZatwierdzenia =
        LogicObject ? LogicObject->Operacja(sloty::zpr::kZatwierdzDokument, &params, this, id, &wynik) : 0;
    // The general list shows the order as it is now whatever happened; the planning list refreshes
    // only after an approval.
    if (!Planowanie())
        RefreshRecord(0, nullptr);
    else if (wynikZatwierdzenia > 0)
        Refresh(0);
}

void TfmZprLst::sbTransportClick()
{
    const int id = BiezaceId();
    if (id <= 0)
        return;
    // The plan is made by another logic object, MI_LPE, so the order goes along as the parameter
    // ZPR_ID and the record id stays 0. The row is read again after a positive result.
    TAppMapa params{{QStringLiteral("ZPR_ID"), QString::number(id)}}, wynik;
    if (TLog::OperacjaObiektu(IDX("MI_LPE"), sloty::lpe::kPlanujZProdukcji, &params, this, 0, &wynik) > 0)
        RefreshRecord(0, nullptr);
}

// Works on the whole selection, although a focused order is required first. The question comes
// before the selection is read, so what is issued is the selection as it stands after the answer.
void TfmZprLst::sbWydajClick()
{
    if (BiezaceId() < 1 || !AppIF)
        return;
    if (AppIF->Kom(QStringLiteral("Czy wydać surowce dla wybranych zleceń produkcyjnych?"), vynKmn::kmnZapytanie)
        != vynKmn::odpTak)
        return;
    TAppMapa wybrane;
    MultiId(&wybrane);
    // The selected keys pass through a conversion to whole numbers before they are joined again,
    // so orders 12 and 15 are sent as "12,15". If no key remains, nothing is issued.
    const QStringList klucze = vyn::views::KluczeCalkowite(AppLog::vynValue(&wybrane, QStringLiteral("_@PK_LIST")));
    if (klucze.isEmpty())
        return;
    TAppMapa params{{QStringLiteral("ID_ZPR_LST"), klucze.join(u',')}};
    // The slot's result code goes straight to the message helper, which reports the outcome; the
    // list itself is not refreshed.
    vyn::views::KomunikatWydaniaSurowcow(
        TLog::OperacjaObiektu(IDX("MI_DEW"), sloty::dew::kWydajSurowceZpr, &params, this, 0, nullptr));
}

void TfmZprLst::sbNumerySeryjneClick()
{
    // The callback serves the case of printing at once, and the menu's triggered signal, connected
    // in zbuduj, serves a choice from several templates. Both end in DrukujNumerySeryjne.
    mfg::NumerySeryjne(pmNsr, sbNumerySeryjne, [this](int szablon) { DrukujNumerySeryjne(szablon); });
}

void TfmZprLst::DrukujNumerySeryjne(int szablon)
{
    const int id = BiezaceId();
    if (id < 1)
        return;
    // FK_ZPR names the field that the record id passed to Drukuj is matched with, so the print
    // covers the serial numbers of the whole order.
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_ZPR")},
                    {QStringLiteral("_@WSC_ID"), QString::number(szablon)}};
    Drukuj(QStringLiteral("PI_NSR"), id, QStringLiteral("MI_NSR"), QString(), this, &params);
}

// ---- the planning list of one product group ----


TfmZpr2Lst::TfmZpr2Lst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmZprLst(logIndex, sqlIndex, params, owner, Rodzaj::Planowanie)
{
    // Runs after the base constructor, because it needs the pages, grid and menu items that the
    // base has built.
    zbuduj2();
}

TfmZpr2Lst::TfmZpr2Lst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmZprLst(std::move(params), std::move(objects), owner, Rodzaj::Planowanie)
{
    zbuduj2();
}

TfmZpr2Lst::~TfmZpr2Lst()
{
    // The products list keeps a pointer to m_parametryProduktow. Left to Qt's parent and child
    // cleanup, it would be destroyed after that member; deleting it here, in the destructor's
    // body, ends it while the map still exists. BeforeDestroy has to come before the delete.
    if (ListaProduktow) {
        ListaProduktow->BeforeDestroy();
        delete ListaProduktow.data();
    }
}

void TfmZpr2Lst::zbuduj2()
{
    setObjectName(QStringLiteral("fmZpr2Lst"));
    sbDodaj->show();
    miDodajRekord->setVisible(true);
    tsZapotrzebowanie = StronaSzczegolow(pcDetails, 1, "tsZapotrzebowanie", "Zapotrzebowanie");
    tsCzasochlonnosc = StronaSzczegolow(pcDetails, 2, "tsCzasochlonnosc", "Czasochłonność");
    pcDetails->setCurrentWidget(ts1);
    // The products to plan beside the orders.
    mfg::PanelBoczny(*this, splPanels, paSecond);
    // Called as the drag moves. The focus follows the pointer, so the user sees which order would
    // receive the products; a position outside the rows leaves the focus where it is.
    tvMain->setDragOverHook([this](const vyn::widgets::GridDragPayload &p, const QPoint &pos) {
        if (const int r = tvMain->rowAt(pos); r >= 0)
            tvMain->setFocusedRow(r);
        return PrzyjmujeProdukty(p.sourceView(), tvMain->keyAt(pos));
    });
    tvMain->setDropHook([this](const vyn::widgets::GridDragPayload &p, int zlecenie) {
        UpuszczenieProduktow(p.sourceView(), zlecenie);
    });
}

// A missing FK_GPR becomes "0", so the list is then limited to orders whose group is 0 and not
// opened to all groups.
QString TfmZpr2Lst::grupa() const
{
    // A number only reaches the conditions and the forms.
    return QString::number(AppLog::vynIntValue(Params, QStringLiteral("FK_GPR"), 0));
}

// Takes the place of the general list's version. Both limits are fixed Conditions, since this form
// has no box to lift them: orders at 0, 1 and 2 of the one group.
void TfmZpr2Lst::AfterCreate()
{
    WarunekOkresuUzytkownika(*this, "FK_PCZ_PRODUKCYJNY", "DATA_WYSTAWIENIA");
    if (rdMain) {
        rdMain->Conditions.insert(
            {QStringLiteral("STATUS"),
             TvynDbWhereConditions(vynSqlGlobal::woLess, QStringLiteral("3"), QString(), false, false)});
        rdMain->Conditions.insert(
            {QStringLiteral("FK_GPR"), TvynDbWhereConditions(vynSqlGlobal::woEqual, grupa(), QString(), false, false)});
    }
    SetParam(QStringLiteral("_@MULTISELECT"), QStringLiteral("1"));
    TxfmLista::AfterCreate();
}

void TfmZpr2Lst::BeforeShow()
{
    // Gives the details three fifths of the height, 300 of 500 for example. The multiplication
    // must stay first, because 3 / 5 in whole numbers is 0.
    if (paDetails && paMain)
        paDetails->resize(paDetails->width(), paMain->height() * 3 / 5);
    TfmZprLst::BeforeShow();
    const int produkty = IDX("MI_DPZPRD2");
    // The products list is created once, however often the form is shown. ListaProduktow is a
    // QPointer, so it turns null if the frame is destroyed elsewhere, and the next show builds it
    // again.
    if (ListaProduktow || !paSecond || !AppIF || !AppIF->ListFrames.Val(produkty))
        return;
    m_parametryProduktow = {{QStringLiteral("FK_GPR"), grupa()},
                            {QStringLiteral("HARMONOGRAM"), QStringLiteral("1")},
                            {QStringLiteral("PLANOWANIE2"), QStringLiteral("1")}};
    ListaProduktow = AppIF->fmLista(produkty, -1, IDX("MI_NMRSRJ"), &m_parametryProduktow, paSecond);
    // Two equal halves, staying equal as the list's width changes.
    mfg::RownePolowy(splPanels);
}

// Replaces the base version entirely, so the items tab gets the planning frame MI_ZPRPZ2_2 and the
// general list's rights test does not apply. The three frames are linked to the current order in
// the same way, through FK_ZPR and ID.
void TfmZpr2Lst::RamkiZalezne()
{
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
    if (!AppIF)
        return;
    const struct
    {
        QWidget *strona;
        int ramka, logika, sql;
        bool planowanie, grupaZlecen;   // PLANOWANIE2 "1", FK_GPR the list's group
    } zakladki[] = {
        {ts1, IDX("MI_ZPRPZ2_2"), IDX("MI_ZPRPZ"), IDX("MI_ZPRPZ"), true, true},
        {tsZapotrzebowanie, IDX("MI_ZPTZPR2"), IDX("MI_PRD"), IDX("MI_ZPT"), false, false},
        {tsCzasochlonnosc, IDX("MI_ZPRPZ_2"), IDX("MI_ZPRPZ"), IDX("MI_ZPRPZ"), true, false},
    };
    // A tab whose list is not registered stays empty.
    for (const auto &z : zakladki) {
        if (!AppIF->ListFrames.Val(z.ramka))
            continue;
        TAppMapa parametry{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_ZPR")}};
        if (z.planowanie)
            parametry[QStringLiteral("PLANOWANIE2")] = QStringLiteral("1");
        if (z.grupaZlecen)
            parametry[QStringLiteral("FK_GPR")] = grupa();
        Zakladki->RejestrujRamke(dsMain.get(), z.ramka, z.logika, z.sql, parametry, z.strona,
                                 LogCommon::GetTabIndex(pcDetails, z.strona), QStringLiteral("ID"));
    }
}

// A new order receives the list's group, or it would not meet the list's own FK_GPR condition. A
// group already given in values is kept. The order form disables its group choice when it is
// opened for a new order with a non-zero FK_GPR.
int TfmZpr2Lst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa wartosci, parametry;
    TAppMapa *w = values ? values : &wartosci;
    TAppMapa *p = params ? params : &parametry;
    p->insert({QStringLiteral("_EDIT_ONLY_HEADER"), QStringLiteral("1")});
    w->insert({QStringLiteral("FK_GPR"), grupa()});
    return LogicObject ? LogicObject->Dodaj(p, w, this) : 0;
}

// The result of the deletion is handed on unchanged; the products panel is reloaded after a
// positive one.
int TfmZpr2Lst::UsunRekord(int id, TAppMapa *params)
{
    const int wynik = LogicObject ? LogicObject->UsunRekord(QString::number(id), params) : 0;
    // The order's serial numbers are plannable again.
    if (wynik > 0)
        odswiezProdukty();
    return wynik;
}

void TfmZpr2Lst::odswiezProdukty()
{
    // The panel is absent until the first BeforeShow, and stays absent if its list is not
    // registered.
    if (ListaProduktow)
        ListaProduktow->Refresh(0);
}

bool TfmZpr2Lst::PrzyjmujeProdukty(const QWidget *zrodlo, int zlecenie) const
{
    // The source is tested first, so a drag from any other list is refused without looking at the
    // order's state.
    return mfg::ZListyProduktow(zrodlo) && mfg::ZlecenieDoPlanowania(zlecenie);
}

void TfmZpr2Lst::UpuszczenieProduktow(const QWidget *zrodlo, int zlecenie)
{
    // A positive result means products were attached, and the order's row is then read again.
    if (mfg::DolaczProdukty(this, zrodlo, zlecenie) > 0)
        RefreshRecord(0, nullptr);
}

#include "moc_ufmZprLst.cpp"
