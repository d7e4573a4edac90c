// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmNsrSzcLst.h"

#include "EditItem.h"
#include "FbQuery.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppPainter.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uMfgSloty.h"
#include "uOrdProdukcja.h"
#include "uvynEtykietyPartii.h"
#include "uvynRefreshData.h"
#include "uvynZakladki.h"
#include "uxfmKolumny.h"
#include "uxfmSumyListy.h"
#include "uxfrWydrukOtwieracz.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>


// Shows the archived ordered units and offers their history, product card and serial number
// labels. Both constructors build the same widgets through zbuduj. AfterCreate then adds default
// parameters and the row conditions before the base continues, and RamkiZalezne ties the history
// tab to the current row. Labels are printed by DrukujNsr, reached either from a chosen menu item
// or directly from pmNsrPopup when there is nothing to choose.
TfmNsrSzcLst::TfmNsrSzcLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmNsrSzcLst::TfmNsrSzcLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmNsrSzcLst::~TfmNsrSzcLst() = default;

void TfmNsrSzcLst::zbuduj()
{
    setObjectName(QStringLiteral("fmNsrSzcLst"));
    cxgrMain->show();
    // The columns come first because the later steps look them up by name: the editors, the footer
    // and the sort key. The text at the end of an entry names the column's editor, so
    // imNsrSzcTransport and imNsrSzcProdukcja must match the names given to EdytorStanow below.
    DodajKolumny(*this,
                 {
                     {"ID", 60, false, false},
                     {"NUMER_SERYJNY", 110},
                     {"STATUS_TRANSPORTU", 110, true, true, "imNsrSzcTransport"},
                     {"STATUS_PRODUKCJI", 110, true, true, "imNsrSzcProdukcja"},
                     {"DEW_KOD", 100},
                     {"DEW_SERIA", 60, false},
                     {"DEW_DATA_WYSTAWIENIA", 80},
                     {"DEW_DOKUMENT_KOD", 100, false},
                     {"DEW_DOKUMENT_DATA_WYSTAWIENIA", 80, false},
                     {"DEW_DOKUMENT_DATA_WPLYWU", 80, false},
                     {"TERMIN_REALIZACJI", 80},
                     {"TYDZIEN_PRODUKCYJNY", 60},
                     {"KNT_KOD", 100},
                     {"KNT_NAZWA", 150, false},
                     {"KNT2_KOD", 100},
                     {"KNT2_NAZWA", 150, false},
                     {"PRD_KOD", 100},
                     {"PRD_NAZWA", 150},
                     {"PRD_OPIS", 150, false},
                     {"UWAGI_DO_PRODUKCJI", 150, false},
                     {"NUMER_KOMPLETU", 60},
                     {"KOMPLET_ZNAK", 50},
                     {"WARTOSC_NETTO_PLN", 90, true, true, "cxerKwota"},
                 });
    ZastosujEdytory(*this,
                    {EdytorStanow("imNsrSzcTransport",
                                  {{0, QStringLiteral("Niezaplanowany"), -1},
                                   {1, QStringLiteral("Zaplanowany"), -1},
                                   {2, QStringLiteral("Zrealizowany"), -1}}),
                     EdytorStanow("imNsrSzcProdukcja",
                                  {{0, QStringLiteral("Niezaplanowana"), -1},
                                   {1, QStringLiteral("Zaplanowana"), -1},
                                   {2, QStringLiteral("Rozpoczęta"), -1},
                                   {3, QStringLiteral("Zakończona"), -1},
                                   {4, QStringLiteral("Zakończona"), -1}})});
    StopkaListy(*tvMain, "NUMER_SERYJNY", {"WARTOSC_NETTO_PLN"}, {true, false});
    // Rows are ordered by serial number by default; ZnajdzKolumne relies on the column having been
    // added above.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("NUMER_SERYJNY")), Qt::AscendingOrder}});

    // The page starts as an empty container with a margin-free layout; RamkiZalezne later
    // registers the history frame for it.
    tsHistoria = new QWidget(pcDetails);
    tsHistoria->setObjectName(QStringLiteral("tsHistoria"));
    (new QVBoxLayout(tsHistoria))->setContentsMargins(0, 0, 0, 0);
    pcDetails->insertTab(0, tsHistoria, QStringLiteral("Historia"));
    pcDetails->setCurrentWidget(tsHistoria);

    sbNumerySeryjne = PrzyciskTekstowyNaPoczatku(*this, "sbNumerySeryjne", "Nr seryjny", "Drukuj numer seryjny");
    dbKartaProduktu = PrzyciskTekstowyNaPoczatku(*this, "dbKartaProduktu", "Karta", "Karta produktu [F12]");
    connect(dbKartaProduktu, &QToolButton::clicked, this, [this] { dbKartaProduktuClick(); });
    pmNsr = new QMenu(this);
    pmNsr->setObjectName(QStringLiteral("pmNsr"));
    pmNsr->setStyle(TAppPainter::StylMenu());
    sbNumerySeryjne->setMenu(pmNsr);
    sbNumerySeryjne->setPopupMode(QToolButton::InstantPopup);
    // The menu is built empty and handled at each opening, so the templates are looked up again
    // every time the button is pressed.
    connect(pmNsr, &QMenu::aboutToShow, this, [this] { pmNsrPopup(); });
    // Each action carries its template key as data, and the same signal serves all entries, so
    // entries filled in later need no connection of their own.
    connect(pmNsr, &QMenu::triggered, this, [this](QAction *a) { DrukujNsr(a->data().toInt()); });
}

void TfmNsrSzcLst::AfterCreate()
{
    // These are defaults: a title, editing setting or grid mode already given by the opener stays
    // as it is.
    ord::WstawJesliBrak(*this, "_@TITLE", QStringLiteral(" · ARCHIWUM ZAMÓWIONYCH EGZEMPLARZY · "));
    ord::WstawJesliBrak(*this, "_@DISABLE_EDITING", QStringLiteral("1"));
    ord::WstawJesliBrak(*this, "_@GRID_MODE", QStringLiteral("1"));
    using namespace vynSqlGlobal;
    // The two conditions use different columns, so both entries stand side by side in the map.
    // They are inserted before the base's AfterCreate, so they are in place for whatever loading
    // it starts.
    rdMain->Conditions.insert({QStringLiteral("STATUS_PRODUKCJI"),
                               TvynDbWhereConditions(woNotEqual, QStringLiteral("-1"), QString(), false, false)});
    rdMain->Conditions.insert({QStringLiteral("ARCHIWUM_STATUS"),
                               TvynDbWhereConditions(woEqual, QStringLiteral("1"), QString(), false, false)});
    TxfmLista::AfterCreate();
}

void TfmNsrSzcLst::RamkiZalezne()
{
    // Created once and reused, so a repeated call does not build a second tab manager for
    // pcDetails.
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
    const int historia = IDX("MI_NSRHS");
    // When no list frame is registered for the history, the tab stays in place but empty.
    if (!AppIF || !AppIF->ListFrames.Val(historia))
        return;
    // Both sides of the link use FK_ZPRPZ: the history is matched on the production-order item of
    // the current row, not on the unit's own ID. Units that share an item therefore show the same
    // history.
    const TAppMapa parametry{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_ZPRPZ")},
                             {QStringLiteral("_@MASTERFIELD"), QStringLiteral("FK_ZPRPZ")}};
    Zakladki->RejestrujRamke(dsMain.get(), historia, -1, historia, parametry, tsHistoria,
                             LogCommon::GetTabIndex(pcDetails, tsHistoria), QStringLiteral("ID"));
}

void TfmNsrSzcLst::dbKartaProduktuClick()
{
    // With no current record there is nothing to open, so the click is ignored.
    const int id = rdMain->xIdRekordu();
    if (id <= 0)
        return;
    const QString kFkZprpz = QStringLiteral("FK_ZPRPZ");
    // A closed query, null or non-numeric value gives 0, which is passed on as FK_ZPRPZ together
    // with the unit's ID.
    const int zprpz = iqMain && iqMain->isActive() ? iqMain->text(kFkZprpz).trimmed().toInt() : 0;
    TAppMapa params{{QStringLiteral("FK_NSR"), QString::number(id)}, {kFkZprpz, QString::number(zprpz)}};
    TLog::OperacjaObiektu(IDX("MI_ZPRPZ"), sloty::zprpz::kPokazKarteProduktu, &params, this, id, nullptr);
}

void TfmNsrSzcLst::pmNsrPopup()
{
    // The result has three cases. 0 means the menu has been filled and the user chooses; a
    // negative value means no template, printed as 0; a positive value is the key of the single
    // template. So -1 calls DrukujNsr(0), and 25 calls DrukujNsr(25).
    const int wynik = vyn::views::MenuSzablonow(pmNsr, 10);
    if (wynik != 0) {
        DrukujNsr(wynik < 0 ? 0 : wynik);
        // The menu is still about to appear at this point, so hiding it at once would come too
        // early. The queued call runs after control returns to the event loop and closes the empty
        // menu.
        QMetaObject::invokeMethod(pmNsr, &QMenu::hide, Qt::QueuedConnection);
    }
}

void TfmNsrSzcLst::DrukujNsr(int szablon)
{
    // Printing needs a current unit; without one the call ends before any parameters are built.
    const int id = BiezaceId();
    if (id < 1)
        return;
    // The record is passed as a value of FK_NSR, and the template key goes along even when it is
    // 0, which stands for no template chosen.
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_NSR")},
                    {QStringLiteral("_@WSC_ID"), QString::number(szablon)}};
    Drukuj(QStringLiteral("PI_NSR"), id, QStringLiteral("MI_NSR"), QString(), this, &params);
}
