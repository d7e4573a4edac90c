// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmEprListy.h"

#include "EditItem.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppPainter.h"
#include "uLog.h"
#include "uMfgListy.h"
#include "uMfgSloty.h"
#include "uvynInterface.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "uxfmPolecenia.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace {

// The text "0" that the machine button, the assign button and the drop below send under
// FORMATKA_EDYCJI. It is a string because the parameter maps carry their values as text.
const QString kZeroLst = QStringLiteral("0");

// The two planned-stage lists' image combo of the item's production status.
std::shared_ptr<vyn::widgets::EditItem> statusPlanu()
{
    // Builds a new editor at each call. Its name ties it to the STATUS column of both grids below,
    // so the two have to change together. A row with STATUS 2 shows "W produkcji".
    return EdytorStanow("imEprPlanStatus",
                        {{1, QStringLiteral("Planowanie"), 46}, {2, QStringLiteral("W produkcji"), 21}});
}

// The add, clone and delete buttons are asked for here and the rows are sorted by LP, the stage's
// position. The planned lists below pass 0 in place of the buttons.
const mfg::TOpisListy kOpisEpr{"fmEprLst", mfg::pbDodaj | mfg::pbKlonuj | mfg::pbUsun, "LP"};

}   // namespace

// ---- the stages of an order item ----

TfmEprLst::TfmEprLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    // Both constructors build through zbuduj(), so the buttons exist by the time AfterCreate()
    // sets their visibility.
    zbuduj();
}

TfmEprLst::TfmEprLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmEprLst::~TfmEprLst() = default;

void TfmEprLst::zbuduj()
{
    // The last argument supplies the image editor that the ZGODNOSC_ILOSCI column names. Its two
    // states have empty texts, so 0 and 1 are told apart by the picture alone.
    mfg::UstawListe(*this, kOpisEpr,
                    {{"ID", 60, false, false},
                     {"LP", 40},
                     {"EPR_KOD", 150},
                     {"OTC_KOD", 100, false},
                     {"STATUS", 110, true, true, "erEprStatus"},
                     {"ILOSC_ZAKONCZONA", 90, true, true, "cxerIlosc"},
                     {"POSTEP_ETAPU", 90, true, true, "cxerPostep"},
                     {"UZT_TEXT", 120},
                     {"GPD_KOD", 100},
                     {"DATA_ROZPOCZECIA_TEXT", 110, false},
                     {"DATA_ZAKONCZENIA_TEXT", 110, false},
                     {"MSZ_KOD", 100},
                     {"MSZ_NAZWA", 150, false},
                     {"ZGODNOSC_ILOSCI", 70, false, true, "imEprZgodnosc"}},
                    {EdytorStanow("imEprZgodnosc", {{0, QString(), 30}, {1, QString(), 45}})});
    // Each button is placed behind the one before it: sbEdytuj, sbEtap, sbMaszyna, sbPracownik.
    // The members start as null, so the order of these calls has to follow the order on the
    // toolbar.
    sbEtap = PrzyciskZaPoleceniem(*this, sbEdytuj, "sbEtap", "Etap", "Rozpocznij / zakończ / cofnij etap");
    sbMaszyna = PrzyciskZaPoleceniem(*this, sbEtap, "sbMaszyna", "Maszyna", "Przydziel maszynę");
    sbPracownik = PrzyciskZaPoleceniem(*this, sbMaszyna, "sbPracownik", "Pracownik", "Przydziel pracownika");
    sbPracownik->hide();   // no worker assignment from here
    pmEtap = new QMenu(this);
    pmEtap->setObjectName(QStringLiteral("pmEtap"));
    pmEtap->setStyle(TAppPainter::StylMenu());
    Rozpocznijzakonczetap1 = pmEtap->addAction(QStringLiteral("Rozpocznij / zakończ etap"));
    Rozpocznijzakonczetap1->setObjectName(QStringLiteral("Rozpocznijzakonczetap1"));
    Cofnijetap1 = pmEtap->addAction(QStringLiteral("Cofnij etap"));
    Cofnijetap1->setObjectName(QStringLiteral("Cofnijetap1"));
    sbEtap->setMenu(pmEtap);
    // With InstantPopup a press opens the menu at once and the button has no action of its own.
    // Both stage steps therefore start from the menu's two actions.
    sbEtap->setPopupMode(QToolButton::InstantPopup);
    connect(Rozpocznijzakonczetap1, &QAction::triggered, this, [this] { krokRozpocznijZakoncz(); });
    connect(Cofnijetap1, &QAction::triggered, this, [this] { krokCofnij(); });
    connect(sbMaszyna, &QToolButton::clicked, this, [this] { sbMaszynaClick(); });
}

void TfmEprLst::AfterCreate()
{
    TxfmListaZalezna::AfterCreate();
    // The default 0 means that a list opened without the parameter shows the button. The two
    // settings are independent: _@DISABLE_EDITING hides the stage steps here but not the machine
    // button, which has its own parameter.
    sbEtap->setVisible(parametrInt(QStringLiteral("_@DISABLE_EDITING"), 0) == 0);
    sbMaszyna->setVisible(parametrInt(QStringLiteral("_@UKRYJ_BUTTON_MASZYNA"), 0) == 0);
}

int TfmEprLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    if (!LogicObject)
        return brakLogiki();
    // The logic takes params before values, the reverse of this method's own order. A result above
    // 0 counts as saved and makes the open order items read again, as a stage edit can change what
    // they show.
    const int wynik = LogicObject->Edytuj(BiezaceId(), params, values, this);
    if (wynik > 0)
        mfg::OdswiezOtwarta(IDX("MI_ZPRPZ"));
    return wynik;
}

void TfmEprLst::poKroku(int etap)
{
    // The order items go first and this list last, so the final refresh is the one that names the
    // stage and puts the list back on it.
    if (TxfmListaBazowa *pozycje = mfg::OtwartaLista(IDX("MI_ZPRPZ"))) {
        pozycje->Refresh(0);
        Refresh(etap);
    }
}

void TfmEprLst::krokRozpocznijZakoncz()
{
    // krokEtapu() supplies the current stage and does the refreshing; the function passed in does
    // just the step and returns its result.
    krokEtapu([this](int etap) { return zakonczEtap(etap); });
}

void TfmEprLst::krokCofnij()
{
    krokEtapu([this](int etap) {
        // The map stays empty on purpose: without "ILOSC" the slot goes one step back. Undoing is
        // a slot of the stage logic, whereas finishing goes through the order item's logic in
        // zakonczEtap().
        TAppMapa params;
        return mfg::OperacjaListy(*this, sloty::epr::kCofnijEtapProdukcji, params, etap);
    });
}

void TfmEprLst::krokEtapu(const std::function<int(int)> &krok)
{
    // The key is read once, before the step. The same value then goes to the step and to the
    // refresh, even if the current row changes in between.
    const int etap = BiezaceId();
    // The order of the test matters: without a current row the step is not run at all. A step that
    // returns 0 or a negative error code leaves the lists as they are.
    if (etap > 0 && krok(etap) > 0)
        poKroku(etap);
}

int TfmEprLst::zakonczEtap(int etap)
{
    // The item logic steps the item its key names: the stage's own item, never 0.
    QString pozycja;
    // The item's key is looked up in the stage table by the stage's key and not taken from the
    // parent list's current row. For stage 57 with FK_ZPRPZ 12, the call below works on item 12
    // and gets "57" as PI_EPR_ID.
    if (TvynTable *etapy = vyn::views::Tabela(IDX("MI_EPR")))
        etapy->SelectFieldPk(pozycja, QStringLiteral("FK_ZPRPZ"), QString::number(etap));
    TAppMapa params{{QStringLiteral("PI_EPR_ID"), QString::number(etap)}};
    TAppMapa wynik;
    // The operation is addressed to the MI_ZPRPZ logic, not to this list's own LogicObject. The
    // caller gets the returned number, and the result map is dropped.
    return TLog::OperacjaObiektu(IDX("MI_ZPRPZ"), sloty::zprpz::kZakonczEtap, &params, this, pozycja.trimmed().toInt(),
                                 &wynik);
}

void TfmEprLst::sbMaszynaClick()
{
    const int etap = BiezaceId();
    if (etap <= 0)
        return;
    // No ID_MASZYNY is sent from here, unlike in the planned lists below, which name the partner's
    // current machine.
    TAppMapa params{{QStringLiteral("FORMATKA_EDYCJI"), kZeroLst}};
    // The stage's key is passed, so the slot works on this one stage and not on a selection. After
    // a success just its row is read again.
    if (mfg::OperacjaListy(*this, sloty::epr::kPrzydzielMaszyne, params, etap) > 0)
        RefreshRecord(etap, nullptr);
}

// ---- the planned stages ----

TfmEprPlanLst::TfmEprPlanLst(const TPartner &partner, int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner),
      m_partner(partner)
{
    // zbuduj() reads m_partner, so the reference has to be bound in the initialiser list first.
    // The list keeps a reference, not a copy: the descriptor must outlive it, as the two constants
    // below do.
    zbuduj();
}

TfmEprPlanLst::TfmEprPlanLst(const TPartner &partner, TvynMap<QString> params, TvynMap<QObject *> objects,
                             QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner),
      m_partner(partner)
{
    zbuduj();
}

TfmEprPlanLst::~TfmEprPlanLst() = default;

void TfmEprPlanLst::zbuduj()
{
    // The partner's identifier picks the grid. Any descriptor other than the MI_PRCPRD one gets
    // the shorter set of columns in the else branch.
    const bool pracownicy = m_partner.lista == IDX("MI_PRCPRD");
    const mfg::TOpisListy opis{m_partner.obiekt, 0, "PRD_OPIS"};
    // The worker list places the order's number before the planned dates and shows more of the order.
    if (pracownicy)
        mfg::UstawListe(*this, opis,
                        {{"ID", 60, false},
                         {"PRD_KOD", 120},
                         {"PRD_NAZWA", 200, false},
                         {"PRD_OPIS", 200, false},
                         {"NUMER_SERYJNY", 120},
                         {"NUMER_KOMPLETU", 60, false},
                         {"KOMPLET_ZNAK", 40, false},
                         {"EPR_KOD", 100},
                         {"STATUS", 110, true, true, "imEprPlanStatus"},
                         {"POSTEP_PRODUKCJI", 90, true, true, "cxerPostep"},
                         {"TERMIN_REALIZACJI", 90, false},
                         {"DEW_TYDZIEN_PRODUKCYJNY", 60, false},
                         {"ZPR_KOD", 110},
                         {"ZPR_NUMER_WEWNETRZNY", 100, false},
                         {"PLANOWANA_DATA_ROZPOCZECIA", 90, false},
                         {"PLANOWANA_DATA_ZAKONCZENIA", 90, false},
                         {"KNT_KOD", 110},
                         {"DEW_KOD", 110, false},
                         {"DEW_DOKUMENT_KOD", 110, false},
                         {"UWAGI_DO_PRODUKCJI", 200, false}},
                        {statusPlanu()});
    else
        mfg::UstawListe(*this, opis,
                        {{"ID", 60, false},
                         {"PRD_KOD", 120},
                         {"PRD_NAZWA", 200, false},
                         {"PRD_OPIS", 200, false},
                         {"NUMER_SERYJNY", 120},
                         {"NUMER_KOMPLETU", 60, false},
                         {"KOMPLET_ZNAK", 40, false},
                         {"EPR_KOD", 100},
                         {"STATUS", 110, true, true, "imEprPlanStatus"},
                         {"PLANOWANA_DATA_ROZPOCZECIA", 90, false},
                         {"PLANOWANA_DATA_ZAKONCZENIA", 90, false},
                         {"ZPR_KOD", 110},
                         {"ZPR_NUMER_WEWNETRZNY", 100, false},
                         {"KNT_KOD", 110}},
                        {statusPlanu()});
    StopkaListy(*tvMain, "NUMER_SERYJNY");
    // Several rows can be selected because sbPrzydzielClick() hands the whole selection over in
    // one operation.
    tvMain->setMultiSelect(true);
    sbPrzydziel = PrzyciskTekstowyNaPoczatku(*this, "sbPrzydziel", "Przydziel", m_partner.podpowiedz);
    miPrzydziel = new QAction(QStringLiteral("Przydziel produkt do pracownika"), this);
    miPrzydziel->setObjectName(QStringLiteral("miPrzydziel"));
    // value(0) gives null for an empty menu, and insertAction() with a null position appends. The
    // action thus comes first in a filled menu and is still added to an empty one.
    pmGrid->insertAction(pmGrid->actions().value(0), miPrzydziel);
    connect(sbPrzydziel, &QToolButton::clicked, this, [this] { sbPrzydzielClick(); });
    connect(miPrzydziel, &QAction::triggered, this, [this] { sbPrzydzielClick(); });
}

void TfmEprPlanLst::AfterCreate()
{
    // The parameter is set before the base AfterCreate() at the end, so that it is already in
    // place when that runs.
    SetParam(QStringLiteral("_@DISABLE_EDITING"), AppLog::kJeden);
    mfg::TytulDomyslny(*this, " · ZAPLANOWANA PRODUKCJA · ");
    // The numeric keypad's "+" assigns, wherever the focus is in the list.
    miPrzydziel->setShortcut(QKeySequence(Qt::KeypadModifier | Qt::Key_Plus));
    miPrzydziel->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // A shortcut with this context works from the widgets the action belongs to. Until here that
    // is the grid's menu alone, so the action has to be added to the list as well.
    addAction(miPrzydziel);
    TxfmLista::AfterCreate();
}

void TfmEprPlanLst::DodajWarunki()
{
    TxfmLista::DodajWarunki();
    // With the partner list closed there is nothing to ask, and the rows are read with the base
    // conditions alone.
    if (!mfg::OtwartaLista(m_partner.lista))
        return;
    // The filters are fetched from the partner at each reading, so its pickers need not push their
    // changes here. A partner answering FK_GPD 7 and FK_ZPR 0 yields a single condition, FK_GPD =
    // 7; a 0 adds none.
    const TAppMapa warunki = mfg::WarunkiOtwartej(m_partner.lista);
    if (const int filtr = mfg::Calkowita(warunki, m_partner.filtr); filtr != 0)
        mfg::WarunekOdswiezenia(*this, m_partner.filtr, vynSqlGlobal::woEqual, QString::number(filtr));
    if (const int zlecenie = mfg::Calkowita(warunki, "FK_ZPR"); zlecenie > 0)
        mfg::WarunekOdswiezenia(*this, "FK_ZPR", vynSqlGlobal::woEqual, QString::number(zlecenie));
}

bool TfmEprPlanLst::moznaPrzydzielic(int)
{
    return true;
}

void TfmEprPlanLst::sbPrzydzielClick()
{
    TAppMapa params;
    const int n = MultiId(&params);
    const int cel = mfg::BiezacyOtwartej(m_partner.lista);
    // moznaPrzydzielic() stands last because it may show a message. Without a selection or a
    // partner row the click ends silently.
    if (n <= 0 || cel <= 0 || !moznaPrzydzielic(cel))
        return;
    params[QLatin1String(m_partner.klucz)] = QString::number(cel);
    params[QStringLiteral("FORMATKA_EDYCJI")] = kZeroLst;
    // MultiId() has already put the selected stages into params, so the key is 0 and the slot
    // works on the selection.
    if (mfg::OperacjaListy(*this, m_partner.slot, params, 0) <= 0)
        return;
    // The list moves on to the row given by NextId(). The partner is read again because its rows
    // carry sums over their stages.
    Refresh(NextId());
    mfg::OdswiezOtwarta(m_partner.lista);
}

namespace {

// The values follow the order of TPartner's fields. FK_GPD must equal the key under which the
// machine list answers "get_conditions", and ID_MASZYNY has to go with the machine slot.
const TfmEprPlanLst::TPartner kMaszyny{"fmEprMszLst",    "Przydziel wybrane produkty do maszyny [+]",
                                       IDX("MI_MSZPRD"), "FK_GPD",
                                       "ID_MASZYNY",     sloty::epr::kPrzydzielMaszyne};
// The same pairing for workers: FK_GPC is the key the worker list answers with and also the column
// filtered here.
const TfmEprPlanLst::TPartner kPracownicy{"fmEprPrcLst",    "Przydziel wybrane produkty do pracownika [+]",
                                          IDX("MI_PRCPRD"), "FK_GPC",
                                          "ID_PRACOWNIKA",  sloty::epr::kPrzydzielPracownika};

}   // namespace

TfmEprMszLst::TfmEprMszLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmEprPlanLst(kMaszyny, logIndex, sqlIndex, params, owner)
{}

TfmEprMszLst::TfmEprMszLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmEprPlanLst(kMaszyny, std::move(params), std::move(objects), owner)
{}

TfmEprMszLst::~TfmEprMszLst() = default;

TfmEprPrcLst::TfmEprPrcLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmEprPlanLst(kPracownicy, logIndex, sqlIndex, params, owner)
{}

TfmEprPrcLst::TfmEprPrcLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmEprPlanLst(kPracownicy, std::move(params), std::move(objects), owner)
{}

TfmEprPrcLst::~TfmEprPrcLst() = default;

void TfmEprPrcLst::AfterCreate()
{
    // Its rows are dragged onto the workers; the drag names this list.
    SetParam(QStringLiteral("_@DRAGDROPID"), QStringLiteral("MI_EPRPRC"));
    TfmEprPlanLst::AfterCreate();
}

bool TfmEprPrcLst::moznaPrzydzielic(int cel)
{
    if (!mfg::PracownikNieaktywny(cel))
        return true;
    // The refusal holds without an application interface too; then just the message is left out.
    if (AppIF)
        AppIF->Kom(QStringLiteral("Nie można przydzielić do nieaktywnego pracownika."), vynKmn::kmnInformacja, 0);
    return false;
}

bool TfmEprPrcLst::DropAccepted(const QString &sourceId, const QString &)
{
    return sourceId == u"MI_PRCETP";
}

void TfmEprPrcLst::OnDrop(const QString &sourceId, const QString &, const QString &)
{
    // The stages come from the selection of the open source list, not from the keys passed with
    // the drop. If that list is closed, nothing is done.
    TxfmListaBazowa *przydzielone = mfg::OtwartaLista(IDX("MI_PRCETP"));
    if (sourceId != u"MI_PRCETP" || !przydzielone)
        return;
    TAppMapa params;
    if (przydzielone->MultiId(&params) <= 0)
        return;
    // Taking a stage back is an ordinary assignment, to the system worker PRC_NIEOKRESLONY. The
    // worker key is not cleared.
    params[QStringLiteral("ID_PRACOWNIKA")] = QString::number(AppLog::System(QStringLiteral("PRC_NIEOKRESLONY")));
    params[QStringLiteral("FORMATKA_EDYCJI")] = kZeroLst;
    if (mfg::OperacjaListy(*this, sloty::epr::kPrzydzielPracownika, params, 0) <= 0)
        return;
    // Both lists are read again, as the stages have changed their worker.
    Refresh(0);
    przydzielone->Refresh(0);
}

#include "moc_ufmEprListy.cpp"
