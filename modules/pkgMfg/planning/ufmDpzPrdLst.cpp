// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDpzPrdLst.h"

#include "EditItem.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uMfgListy.h"
#include "uMfgSloty.h"
#include "uOrdSloty.h"
#include "uvynDbTechIBC.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynPomocLogiki.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uvynView.h"
#include "uvynZakladki.h"
#include "uxfmKolumny.h"
#include "uxfmListaZalezna.h"
#include "uxfmPolecenia.h"
#include "uxfmSumyListy.h"
#include "FbQuery.h"

#include <QAction>
#include <QCursor>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

// The rows are always the serial numbers': the list's conditions name their columns, so an opener
// passing its own identifier still gets them.
TfmDpzPrdLst::TfmDpzPrdLst(int logIndex, int /*sqlIndex*/, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, IDX("MI_NMRSRJ"), params, owner)
{
    // The constructor fixes the list index to MI_NMRSRJ and drops the sqlIndex it was given. The
    // conditions added in AfterCreate name columns such as STATUS_ETYKIETY and FK_ZPR, which other
    // rows might not have.
    zbuduj();
}

// This constructor hands its maps to the base unchanged and sets no list index of its own. Both
// constructors end in zbuduj, so the widgets exist before AfterCreate runs.
TfmDpzPrdLst::TfmDpzPrdLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmDpzPrdLst::~TfmDpzPrdLst() = default;

// Builds what does not depend on the opening parameters. The planning mode is not known here, so
// lambdas that need it read m_planowanie2 when they run, and AfterCreate makes the choices that
// depend on it.
void TfmDpzPrdLst::zbuduj()
{
    constexpr const char *kIlosc = "# ##0.0000";
    // A column and its state editor are tied by name: STATUS_TERMINU_REALIZACJI names
    // imDpzPrdTermin, which the EdytorStanow below defines. State 1 then shows "Wymagane", 2 "Po
    // terminie" and 0 an empty text. Rename both ends together.
    mfg::UstawListe(
        *this, {"fmDpzPrdLst", mfg::pbDodaj | mfg::pbEdytuj | mfg::pbKlonuj},
        {{"ID", 60, false, false},
         {"NUMER_SERYJNY", 120},
         {"PRD_KOD", 120},
         {"PRD_NAZWA", 200, false},
         {"PRD_OPIS", 200, false},
         {"DEW_KOD", 110},
         {"DEW_SERIA", 60, false},
         {"DEW_DATA_WYSTAWIENIA", 90, false},
         {"DEW_DOKUMENT_KOD", 110, false},
         {"KNT_KOD", 110},
         {"KNT2_KOD", 110, false},
         {"NUMER_KOMPLETU", 60, false},
         {"KOMPLET_ZNAK", 40, false},
         {"POZOSTALO_DO_ZAPLANOWANIA", 80, true, true, "cxerIlosc", kIlosc},
         {"WARTOSC_NETTO_PLN", 100, true, true, "cxerKwota", "0.00"},
         {"STATUS_TERMINU_REALIZACJI", 100, false, true, "imDpzPrdTermin"},
         {"TERMIN_REALIZACJI", 90},
         {"TYDZIEN_PRODUKCYJNY", 60, false},
         {"UWAGI_DO_PRODUKCJI", 200, false},
         {"LPREW_KOD", 100},
         {"LPREW_NUMER_WEWNETRZNY", 100, false},
         {"RCP_KOD", 100},
         {"KNT_NAZWA", 200, false},
         {"KNT2_NAZWA", 200, false},
         {"TRASA", 100},
         {"ADR_NAZWA", 200, false},
         {"ADR_MIASTO", 120}},
        {EdytorStanow(
            "imDpzPrdTermin",
            {{0, QString(), -1}, {1, QStringLiteral("Wymagane"), 21}, {2, QStringLiteral("Po terminie"), 30}})});
    StopkaListy(*tvMain, "NUMER_SERYJNY",
                {{"POZOSTALO_DO_ZAPLANOWANIA", "Razem: # ##0.0000"}, {"WARTOSC_NETTO_PLN", "# ##0.00"}});
    // Planning takes the whole selection: GetSelectedId collects the keys of the selected rows and
    // they go to the order in one operation.
    tvMain->setMultiSelect(true);
    tvMain->setGroupByBoxVisible(true);
    laFilter->setText(QStringLiteral("Trasa "));
    laFilter->hide();

    sbPlanuj = PrzyciskTekstowyNaPoczatku(*this, "sbPlanuj", "Planuj", "Planuj produkcję [+]");
    connect(sbPlanuj, &QToolButton::clicked, this, [this] { sbPlanujClick(); });
    sbRezerwacje = PrzyciskZaPoleceniem(*this, sbPlanuj, "sbRezerwacje", "Rezerwuj", "Menadżer rezerwacji");
    connect(sbRezerwacje, &QToolButton::clicked, this, [this] { sbRezerwacjeClick(); });
    // The menu is not attached to the button. sbRezerwacjeClick pops it up at the cursor, and only
    // when there is a current row.
    pmRezerwacje = new QMenu(this);
    pmRezerwacje->setObjectName(QStringLiteral("pmRezerwacje"));
    mniZmietrybrezerwacji = pmRezerwacje->addAction(QStringLiteral("Zmień tryb rezerwacji"));
    mniZmietrybrezerwacji->setObjectName(QStringLiteral("mniZmietrybrezerwacji"));
    miZarezerwuj = pmRezerwacje->addAction(QStringLiteral("Zarezerwuj brakujące ilości asortymentu"));
    miZarezerwuj->setObjectName(QStringLiteral("miZarezerwuj"));
    miZwolnij = pmRezerwacje->addAction(QStringLiteral("Zwolnij rezerwację"));
    miZwolnij->setObjectName(QStringLiteral("miZwolnij"));
    miZarezerwuj->setVisible(false);
    miZwolnij->setVisible(false);
    connect(mniZmietrybrezerwacji, &QAction::triggered, this, [this] { mniZmietrybrezerwacjiClick(); });
    connect(miZarezerwuj, &QAction::triggered, this, [this] { miZarezerwujClick(0); });
    connect(miZwolnij, &QAction::triggered, this, [this] { miZarezerwujClick(1); });

    miPlanuj_Produkcje = new QAction(QStringLiteral("Planuj produkcję"), this);
    miPlanuj_Produkcje->setObjectName(QStringLiteral("miPlanuj_Produkcje"));
    // The shortcut answers while the focus is in this list or one of its children, so another list
    // open at the same time keeps its own keypad plus.
    miPlanuj_Produkcje->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // On an empty menu value(0) gives a null action, and insertAction then appends, so the entry
    // is added either way.
    if (pmGrid)
        pmGrid->insertAction(pmGrid->actions().value(0), miPlanuj_Produkcje);
    // Adding the action to the list as well gives the shortcut its scope. If it belonged to the
    // menu alone, the key would not work from the grid.
    addAction(miPlanuj_Produkcje);
    connect(miPlanuj_Produkcje, &QAction::triggered, this, [this] { PlanujProdukcje(); });

    // RamkiZalezne later hangs the material demand frame on this page, so the page has to exist
    // before that call.
    tsZpt = StronaSzczegolow(pcDetails, 0, "tsZpt", "Zapotrzebowanie");
    pcDetails->setCurrentWidget(tsZpt);

    // A drag is accepted in planning 2 alone, when it comes from a different grid that belongs to
    // a list. Rows dragged within this grid are refused.
    tvMain->setDragOverHook([this](const vyn::widgets::GridDragPayload &p, const QPoint &) {
        return m_planowanie2 && p.sourceView() && p.sourceView() != tvMain && mfg::ListaWidoku(p.sourceView());
    });
    // The target row is ignored: a drop anywhere on the grid means the same, so upuszczenie gets
    // just the source.
    tvMain->setDropHook([this](const vyn::widgets::GridDragPayload &p, int) { upuszczenie(p.sourceView()); });
}

// Settles the mode, conditions and title from the parameters before the base's AfterCreate runs,
// and afterwards corrects the command buttons the base has set.
void TfmDpzPrdLst::AfterCreate()
{
    // A missing PLANOWANIE2 counts as "0", which is classic planning.
    m_planowanie2 = parametr(QStringLiteral("PLANOWANIE2"), QStringLiteral("0")) == AppLog::kJeden;
    if (m_planowanie2)
        tvMain->setAutoDrag(true);
    // The group's key alone, for the orders made from the list too.
    if (const int grupa = ustawKluczParametru(QStringLiteral("FK_GPR")).toInt(); grupa > 0) {
        // A missing, zero or non-numeric key converts to 0 and adds no condition, so products of
        // every group are listed. With key 7 the rows are limited to FK_GPR = 7.
        mfg::WarunekListy(*this, "FK_GPR", vynSqlGlobal::woEqual, QString::number(grupa));
        QString kod;
        if (TvynTable *grupy = vyn::views::Tabela(IDX("MI_GPR")))
            grupy->SelectFieldPk(kod, QStringLiteral("KOD"), QString::number(grupa));
        // The code is trimmed and upper-cased: " abc " gives the title " · ABC: ZAMÓWIONE PRODUKTY
        // · ". When the group has no code the title parameter is left as it was.
        if (!kod.trimmed().isEmpty())
            SetParam(QStringLiteral("_@TITLE"),
                     QStringLiteral(" · ") + kod.trimmed().toUpper() + QStringLiteral(": ZAMÓWIONE PRODUKTY · "));
    }
    mfg::WarunekListy(*this, "POZOSTALO_DO_ZAPLANOWANIA", vynSqlGlobal::woGreater, QStringLiteral("0"));
    mfg::WarunekListy(*this, "STATUS_ETYKIETY", vynSqlGlobal::woNotEqual, AppLog::kJeden);
    // A product attached to an order gets out of the list through this condition at the next
    // refresh. That is why the planning methods refresh right after a successful attach.
    mfg::WarunekListy(*this, "FK_ZPR", vynSqlGlobal::woIsNull, QString());
    // The numeric keypad's plus.
    miPlanuj_Produkcje->setShortcut(QKeySequence(Qt::KeypadModifier | Qt::Key_Plus));
    TxfmLista::AfterCreate();
    // Planning 2 opens the list without a logic object, so the base hides the record commands; its
    // "Usuń" still withdraws the product from planning (UsunRekord, the item logic's slot).
    if (m_planowanie2 && parametr(QStringLiteral("_@DISABLE_EDITING")) != AppLog::kJeden) {
        // This has to come after the base's AfterCreate, which would otherwise hide both commands
        // again. With _@DISABLE_EDITING set to "1" they stay as the base left them.
        sbUsun->show();
        miUsunRekord->setVisible(true);
    }
}

void TfmDpzPrdLst::BeforeShow()
{
    TxfmLista::BeforeShow();
}

void TfmDpzPrdLst::RamkiZalezne()
{
    // The tab manager is created on the first call and kept, so a repeated call does not replace
    // the one the reservation commands were given.
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
    // If no frame is registered under MI_DPZRPR the tab stays empty and the list works without it.
    if (!AppIF || !AppIF->ListFrames.Val(IDX("MI_DPZRPR")))
        return;
    // The frame's rows are tied to the current product: their FK_NSR is matched with the ID column
    // named in the registration below.
    const TAppMapa parametry{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_NSR")},
                             {QStringLiteral("FK_ZPR_IS_NULL"), AppLog::kJeden},
                             {QStringLiteral("_@MASTER_MI"), QString::number(IDX("MI_DPZPRD"))}};
    Zakladki->RejestrujRamke(dsMain.get(), IDX("MI_DPZRPR"), IDX("MI_ZSR"), IDX("MI_DPZRPR"), parametry, tsZpt,
                             LogCommon::GetTabIndex(pcDetails, tsZpt), QStringLiteral("ID"));
}

// Appends to ids without clearing it, so the caller passes an empty list. The cell is addressed by
// its grid column name, the view's name followed by the field: "tvMain" and "ID". When that column
// is missing nothing is added.
void TfmDpzPrdLst::GetSelectedId(QStringList &ids) const
{
    const int kolumna = tvMain->columnIndex(QStringLiteral("tvMainID"));
    if (kolumna < 0)
        return;
    for (const int r : tvMain->selectedRows())
        if (tvMain->isDataRow(r))
            ids << tvMain->value(r, QStringLiteral("tvMainID")).toString();
}

// Picks the order, then attaches the selection to it. An open items window decides: its order is
// used. Otherwise a new order is added. The selection is checked first, so an empty one creates no
// order.
int TfmDpzPrdLst::ZlecenieProdukcyjne()
{
    QStringList wybrane;
    GetSelectedId(wybrane);
    // Only whole numbers reach the order logic.
    const QStringList klucze = vyn::views::KluczeCalkowite(wybrane.join(u','));
    if (klucze.isEmpty() || !AppIF)
        return 0;
    TLog *zlecenia = AppIF->Logs.Val(IDX("MI_ZPR"));
    if (!zlecenia)
        return 0;
    int zlecenie = 0;
    // The order is the master value of the open items window. An open list of another type makes
    // the cast null and leads to a new order.
    if (auto *specyfikacja = qobject_cast<TxfmListaZalezna *>(AppIF->OpenLists.Val(IDX("MI_ZPRPZ_")))) {
        zlecenie = specyfikacja->MasterValue().toInt();
    } else {
        // The new order takes over the list's product group, or 0 when the list was opened without
        // one.
        TAppMapa wartosci{{QStringLiteral("FK_GPR"), QString::number(parametrInt(QStringLiteral("FK_GPR"), 0))}};
        TAppMapa parametry;
        zlecenie = zlecenia->Dodaj(&parametry, &wartosci, this);
    }
    if (zlecenie <= 0)
        return 0;
    TAppMapa parametry{{QStringLiteral("NSRID_LIST"), klucze.join(u',')}}, wynik;
    const int n = zlecenia->Operacja(sloty::zpr::kDodajListeZsz, &parametry, this, zlecenie, &wynik);
    // A caller can tell the outcomes apart by sign. For order 15, an attach returning 3 gives 15,
    // while one returning -1 gives -1 and one returning 0 gives 0.
    return n > 0 ? zlecenie : n;
}

// Classic planning. With the items window open, both lists are refreshed and no second window
// appears. Otherwise the window is opened for the order just made.
void TfmDpzPrdLst::PlanujProdukcje()
{
    const int wynik = ZlecenieProdukcyjne();
    if (!AppIF)
        return;
    // The window is looked up after the planning and refreshed whatever the result was, so it
    // shows the order's present state.
    if (TxfmListaBazowa *specyfikacja = AppIF->OpenLists.Val(IDX("MI_ZPRPZ_"))) {
        specyfikacja->Refresh(0);
        Refresh(NextId());
        return;
    }
    if (wynik <= 0)
        return;
    Refresh(NextId());
    // The map is a member because the window goes on using it after this method returns; a local
    // one would be gone by then. Assigning it whole drops the keys of the previous opening.
    m_parametryOkna = {{QStringLiteral("_@STAY_ON_TOP_FORM"), AppLog::kJeden},
                       {QStringLiteral("_@LISTA_ZATWIERDZ"), AppLog::kJeden},
                       {QStringLiteral("_@SIZE"), QStringLiteral("M")},
                       {QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_ZPR")},
                       {QStringLiteral("_@FK_VALUE"), QString::number(wynik)},
                       {QStringLiteral("SUMMARY"), AppLog::kJeden}};
    AppIF->fmLista(IDX("MI_ZPRPZ_"), true, IDX("MI_ZPRPZ"), IDX("MI_ZPRPZ"), &m_parametryOkna, this);
}

// Planning 2 creates no order: the products go to the order that is current in the MI_ZPR2 list.
// Without a selection, without that list or without a current order it ends silently.
void TfmDpzPrdLst::PlanujProdukcje2()
{
    QStringList wybrane;
    GetSelectedId(wybrane);
    const QStringList klucze = vyn::views::KluczeCalkowite(wybrane.join(u','));
    if (klucze.isEmpty() || !AppIF)
        return;
    TxfmListaBazowa *zlecenia = AppIF->OpenLists.Val(IDX("MI_ZPR2"));
    const int zlecenie = zlecenia ? zlecenia->BiezaceId() : 0;
    if (zlecenie < 1)
        return;
    // The status is checked before the attach, so an order that cannot be planned stays untouched
    // and the worker sees why.
    if (!mfg::ZlecenieDoPlanowania(zlecenie)) {
        AppIF->Kom(QStringLiteral("Nieodpowiedni status zlecenia produkcyjnego"), vynKmn::kmnBlad);
        return;
    }
    TAppMapa parametry{{QStringLiteral("NSRID_LIST"), klucze.join(u',')}}, wynik;
    if (TLog::OperacjaObiektu(IDX("MI_ZPR"), sloty::zpr::kDodajListeZsz, &parametry, this, zlecenie, &wynik) <= 0)
        return;
    // Both lists change on success: the attached products leave this one, and the order's own row
    // is reread in the other. After a failed attach neither is refreshed.
    Refresh(NextId());
    zlecenia->RefreshRecord(0, nullptr);
}

void TfmDpzPrdLst::sbPlanujClick()
{
    if (m_planowanie2)
        PlanujProdukcje2();
    else
        PlanujProdukcje();
}

void TfmDpzPrdLst::sbRezerwacjeClick()
{
    if (BiezaceId() > 0)
        pmRezerwacje->popup(QCursor::pos());
}

void TfmDpzPrdLst::mniZmietrybrezerwacjiClick()
{
    mfg::ZmienTrybRezerwacji(this, "NSR_ID", BiezaceId(), Zakladki.get());
}

// MultiId leaves the chosen keys under _@PK_LIST, and they are passed on as NSRID_LIST. A result
// below 1 means there is nothing to work on.
void TfmDpzPrdLst::miZarezerwujClick(int tag)
{
    TAppMapa wybrane;
    if (MultiId(&wybrane) < 1)
        return;
    mfg::RezerwujAsortyment(this, "NSRID_LIST", AppLog::vynValue(&wybrane, QStringLiteral("_@PK_LIST")), tag,
                            Zakladki.get());
}

// Deletes no serial number. The key goes to the item logic's withdrawal operation, and the list is
// reread whether or not that succeeded. The caller gets the operation's own result.
int TfmDpzPrdLst::UsunRekord(int id, TAppMapa *)
{
    const int wynik =
        TLog::OperacjaObiektu(IDX("MI_ZPRPZ"), sloty::zprpz::kWycofajZPlanowania, nullptr, this, id, nullptr);
    Refresh(0);
    return wynik;
}

// Lets other lists switch the transaction this one reads through. TfmZprPz_Lst sends
// "change_transaction" when it opens in classic mode and again when it is destroyed. A different
// command shows an error and returns 0.
int TfmDpzPrdLst::ExecCmd(const QString &command, TAppMapa *)
{
    if (command != u"change_transaction") {
        AppIF->Kom(QStringLiteral("Odwołanie do nieistniejącej komendy '") + command + QStringLiteral("' !"),
                   vynKmn::kmnBlad);
        return 0;
    }
    // The neighbouring key is taken while the query is still open, because closing it loses the
    // current row.
    const int nastepny = NextId();
    // A Firebird cursor belongs to the transaction it was opened in, so the query is closed before
    // it gets another one.
    iqMain->close();
    // The view reads through the order's own transaction while its edit holds one.
    TvynDbTech *zaplecze = View ? View->getDbT() : nullptr;
    auto *wlasne = dynamic_cast<TvynDbTechIBC *>(zaplecze);
    // A view with a back end of its own, different from the application's shared one, lends its
    // transaction. In the other cases the list goes back to its own iqMainTransaction. The same
    // command therefore serves both the switch and the return.
    if (wlasne && AppDM && zaplecze != AppDM->DbT)
        iqMain->setTransaction(wlasne->getTransaction());
    else if (iqMainTransaction)
        iqMain->setTransaction(*iqMainTransaction);
    Refresh(nastepny);
    return 1;
}

// Handles a row dropped from another list. Mode and source are checked again, since the drop comes
// separately from the drag-over test.
void TfmDpzPrdLst::upuszczenie(const QWidget *zrodlo)
{
    const TxfmListaBazowa *lista = mfg::ListaWidoku(zrodlo);
    if (!m_planowanie2 || !lista || lista == this || !AppIF)
        return;
    // The source list is found again by its index among the open lists, which also gives a pointer
    // that may be modified. A list not registered there is left alone.
    if (TxfmListaBazowa *otwarta = AppIF->OpenLists.Val(lista->MainIndex)) {
        otwarta->DeleteRecord(nullptr);
        Refresh(0);
    }
}

#include "moc_ufmDpzPrdLst.cpp"
