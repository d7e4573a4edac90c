// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmPlanListy.h"

#include "EditorTypes.h"
#include "EditItem.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppPainter.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uMfgListy.h"
#include "uMfgSloty.h"
#include "uvynDbControls2.h"
#include "uvynInterface.h"
#include "uvynPomocLogiki.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uvynZakladki.h"
#include "uxfmPolecenia.h"
#include "uxfrWydrukOtwieracz.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The text "0" in several roles: the value given to the pickers and the filter control, the
// FORMATKA_EDYCJI parameter of the assignments, and the PRC_NIEAKTYWNY value that selects active
// workers.
const QString kZeroPln = QStringLiteral("0");

QToolButton *przelacznik(TxfmListaBazowa &lista, QToolButton *po, const char *nazwa, const char *tekst,
                         const char *podpowiedz)
{
    // Makes a button that keeps its state. Its users connect to toggled and read isChecked() when
    // they set the conditions, so the button itself is the one place where the choice is stored.
    QToolButton *b = PrzyciskZaPoleceniem(lista, po, nazwa, tekst, podpowiedz);
    b->setCheckable(true);
    return b;
}

}   // namespace

// What a planner's list is made of: its grid, its first picker and what it names, its planned-stage
// list and the master column of its "Produkty" tab.
struct TfmPlanLst::TOpis
{
    const char *obiekt;
    const char *tytul;
    const char *sortowanie;
    const char *picker;         // cbGprd, cbGrPrc
    const char *etykieta;       // its label
    int tabela;                 // MI_GPRD, MI_GPRC
    // Kept apart from the next field because the names can differ: the machine view calls its work
    // centre FK_GPRD, while the planned stages filter on FK_GPD.
    const char *kolumna;        // the view's column it filters: FK_GPRD, FK_GPC
    // Must be the same text as the filter name in the planned list's partner descriptor. With a
    // different key, that list would find no value and drop the filter.
    const char *warunek;        // its key in "get_conditions": FK_GPD, FK_GPC
    int planowane;              // MI_EPRMSZ, MI_EPRPRC
    // Sent to the tab as _@FK_FIELD. Besides linking the rows to the master, it decides which
    // "Odbierz" button TfmPrcEtpLst shows.
    const char *poleZakladki;   // FK_MSZ, FK_PRC
    // Each sum keeps the name of its source column as an alias, so the grid columns find it under
    // the same name.
    const char *agregaty;
    const char *grupowanie;
    // The grouping's keys and the table that gives the other grouped columns per key: the rows are
    // sorted on short keys, not on the names.
    const char *kluczeGrup;
    // The table from which the grouped columns that are not keys are read.
    const char *nazwyGrup;
    bool bezGrupySystemowej;   // the worker groups leave out GPC_NIEOKRESLONA
};

namespace {

// The values are positional and follow TOpis. Machines are grouped on ID alone; KOD, NAZWA and the
// other grouped columns come from MASZYNY by that key.
const TfmPlanLst::TOpis kOpisMaszyn{
    "fmMszPrdLst",
    " · LISTA MASZYN · ",
    "KOD",
    "cbGprd",
    "Gniazdo produkcyjne ",
    IDX("MI_GPRD"),
    "FK_GPRD",
    "FK_GPD",
    IDX("MI_EPRMSZ"),
    "FK_MSZ",
    " SUM(ILOSC_PRODUKTOW) AS ILOSC_PRODUKTOW,  SUM(NORMA_CZASOWA) AS NORMA_CZASOWA ",
    " ID, FK_GPRD,  FK_GMS,   FK_TMS,   KOD,   NAZWA ",
    "ID",
    "MASZYNY",
    false,
};

// Here the group column and the condition key are both FK_GPC. The workers have a third sum,
// STAWKA_ZA_AKORD, which the footer and grid of the worker branch in zbuduj() also show.
const TfmPlanLst::TOpis kOpisPracownikow{
    "fmPrcPrdLst",
    " · LISTA PRACOWNIKÓW · ",
    "NAZWISKO",
    "cbGrPrc",
    "Grupa pracowników",
    IDX("MI_GPRC"),
    "FK_GPC",
    "FK_GPC",
    IDX("MI_EPRPRC"),
    "FK_PRC",
    "SUM(ILOSC_PRODUKTOW) AS ILOSC_PRODUKTOW, SUM(NORMA_CZASOWA) AS NORMA_CZASOWA, SUM( STAWKA_ZA_AKORD ) AS "
    "STAWKA_ZA_AKORD ",
    "ID, KOD, IMIE, NAZWISKO, CZAS_PRACY, PRC_NIEAKTYWNY",
    "ID, PRC_NIEAKTYWNY",   // the view's own switch, not a column of PRACOWNICY
    "PRACOWNICY",
    true,
};

}   // namespace

TfmPlanLst::TfmPlanLst(const TOpis &opis, int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner),
      m_opis(opis)
{
    // m_opis is a reference to a constant and has to be bound before this call, which takes the
    // grid, the grouping and the pickers from it.
    zbuduj();
}

TfmPlanLst::TfmPlanLst(const TOpis &opis, TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner),
      m_opis(opis)
{
    zbuduj();
}

TfmPlanLst::~TfmPlanLst()
{
    // The planned list is taken down in the destructor's body, before this object's members go. It
    // was created with the address of m_parametryPlanowanych, which is therefore still valid here.
    // BeforeDestroy() has to come before the delete.
    if (m_planowane) {
        m_planowane->BeforeDestroy();
        delete m_planowane.data();
    }
}

void TfmPlanLst::zbuduj()
{
    // The picker's table tells the two planners apart, here and again for the footer. A new column
    // with a sum has to be added to the grid, the footer and the descriptor's aggregates.
    if (m_opis.tabela == IDX("MI_GPRD"))
        mfg::UstawListe(*this, {m_opis.obiekt, 0, m_opis.sortowanie},
                        {{"ID", 60, false, false},
                         {"KOD", 100},
                         {"NAZWA", 200},
                         {"ILOSC_PRODUKTOW", 90, true, true, "cxerIloscCalkowita"},
                         {"NORMA_CZASOWA", 90, true, true, "cxerIloscCalkowita"}});
    else
        mfg::UstawListe(*this, {m_opis.obiekt, 0, m_opis.sortowanie},
                        {{"ID", 60, false, false},
                         {"KOD", 100},
                         {"IMIE", 120},
                         {"NAZWISKO", 150},
                         {"PRC_NIEAKTYWNY", 40, true, true, "imPrcNieaktywny"},
                         {"CZAS_PRACY", 80},
                         {"NORMA_CZASOWA", 90, true, true, nullptr, "# ##0.00"},
                         {"STAWKA_ZA_AKORD", 90, true, true, nullptr, "# ##0.00"},
                         {"ILOSC_PRODUKTOW", 80, true, true, "cxerIloscCalkowita"}},
                        {EdytorStanow("imPrcNieaktywny", {{0, QString(), -1}, {1, QString(), 30}})});
    if (m_opis.tabela == IDX("MI_GPRD"))
        StopkaListy(*tvMain, "KOD", {"ILOSC_PRODUKTOW", {"NORMA_CZASOWA", "# ##0"}});
    else
        StopkaListy(*tvMain, "KOD", {"NORMA_CZASOWA", {"ILOSC_PRODUKTOW", "# ##0"}, {"STAWKA_ZA_AKORD", "# ##0.00"}});
    // These four texts describe the grouped query: the sums, the columns to group by, the keys
    // that really form the groups, and the table giving the remaining columns.
    rdMain->SelectAggs = QString::fromLatin1(m_opis.agregaty);
    rdMain->GroupBy = QString::fromLatin1(m_opis.grupowanie);
    rdMain->GroupKeys = QString::fromLatin1(m_opis.kluczeGrup);
    rdMain->GroupNames = QString::fromLatin1(m_opis.nazwyGrup);

    cbFiltr = mfg::PickerFiltra(*this, m_opis.picker, m_opis.etykieta);
    cbFk_Zpr = mfg::PickerFiltra(*this, "cbFk_Zpr", "Nr zlecenia prod. ");
    // Every unfinished order is a choice: the picker's width is not measured over all their numbers.
    if (auto *lista = qobject_cast<QComboBox *>(cbFk_Zpr->inputWidget())) {
        lista->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // A fixed width of 18 characters replaces the measuring, so a longer order number is cut
        // in the closed picker but does not widen it.
        lista->setMinimumContentsLength(18);
    }
    laFilter->hide();
    m_wlasnyFiltr = std::make_unique<TvynComboBoxId2>(cbFiltr, kZeroPln, false);
    // m_filtr is a plain pointer that stays in use after m_wlasnyFiltr has given the picker away
    // in RejestrujKontrolkiWarunkowe(). Read the choice through m_filtr, never through the owner.
    m_filtr = m_wlasnyFiltr.get();
    // The order picker stays owned here and is not a filter control: DodajWarunki() adds its
    // condition by hand, because it needs a list of two values and not an equality.
    m_zlecenia = std::make_unique<TvynComboBoxId2>(cbFk_Zpr, kZeroPln, false);

    tsProdukty = StronaSzczegolow(pcDetails, 0, "tsProdukty", "Produkty");
    pcDetails->setCurrentWidget(tsProdukty);
    mfg::PanelBoczny(*this, spl1, paSecond);

    using vyn::widgets::EditorWidget;
    // The handlers differ in reach: a change of the order also refreshes the tab of assigned
    // stages, a change of the group does not.
    connect(cbFiltr, &EditorWidget::valueChanged, this, [this] { cbFiltrPropertiesChange(); });
    connect(cbFk_Zpr, &EditorWidget::valueChanged, this, [this] { cbFk_ZprPropertiesChange(); });
}

void TfmPlanLst::AfterCreate()
{
    mfg::TytulDomyslny(*this, m_opis.tytul);
    // For the workers this gives " WHERE ID <> " and the key of the system group GPC_NIEOKRESLONA,
    // so that group cannot be picked. For the machines the text is empty and the whole table is
    // offered.
    const QString bezSystemowej = m_opis.bezGrupySystemowej
        ? QStringLiteral(" WHERE ID <> ") + QString::number(AppLog::System(QStringLiteral("GPC_NIEOKRESLONA")))
        : QString();
    // An empty first position: no work centre or group chosen lists all.
    m_filtr->SetProperty(QStringLiteral("FIRST_POSITION"), QStringLiteral(" "));
    // The first position is set before the view is given, here and for the orders below.
    m_filtr->SetView(vyn::views::Tabela(m_opis.tabela), QStringLiteral("KOD"), bezSystemowej, QString());
    m_zlecenia->SetProperty(QStringLiteral("FIRST_POSITION"), QStringLiteral("WSZYSTKIE"));
    m_zlecenia->SetProperty(QStringLiteral("FILL_ON_DEMAND"), AppLog::kJeden);
    // Orders are offered while their STATUS is below 3: one with status 2 is in the list, one with
    // status 3 is not. They are sorted by DATA_WYSTAWIENIA.
    m_zlecenia->SetView(vyn::views::Tabela(IDX("MI_ZPR")), QStringLiteral("KOD"), QStringLiteral(" WHERE STATUS < 3"),
                        QStringLiteral("DATA_WYSTAWIENIA"));
    // Set ahead of the base AfterCreate(), so that it is in place when that runs.
    SetParam(QStringLiteral("_@DISABLE_EDITING"), AppLog::kJeden);
    TxfmLista::AfterCreate();
}

// The planned stages are made after this list's rows are read: the wait window of this list's
// query would otherwise read their first slice in the background before this list shows.
void TfmPlanLst::BeforeShow()
{
    // One wait over both lists' reads: the page paints once, with both.
    const Czekanie czekanie;
    TxfmLista::BeforeShow();
    // The test of m_planowane makes this happen once, however often the list is shown. Without a
    // registered frame for the planned stages, the planner works without its side list.
    if (!m_planowane && paSecond && AppIF && AppIF->ListFrames.Val(m_opis.planowane)) {
        m_planowane =
            AppIF->fmLista(m_opis.planowane, IDX("MI_EPR"), m_opis.planowane, &m_parametryPlanowanych, paSecond);
        // The halves are set just when the side list is created, so showing the planner again does
        // not undo a splitter position chosen by the user.
        mfg::RownePolowy(spl1);
    }
}

TxfmListaBazowa *TfmPlanLst::Planowane() const
{
    // Gives null while the planned list has not been created, so callers have to test the result.
    return qobject_cast<TxfmListaBazowa *>(m_planowane.data());
}

void TfmPlanLst::RamkiZalezne()
{
    // An existing tab manager is kept; a second one on the same pages would lose what is already
    // registered.
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
    const int n = IDX("MI_PRCETP");
    if (!AppIF || !AppIF->ListFrames.Val(n))
        return;
    TAppMapa parametry{{QStringLiteral("_@FK_FIELD"), QLatin1String(m_opis.poleZakladki)},
                       {QStringLiteral("_@TITLE"), QStringLiteral(" · LISTA PRZYDZIELONYCH PRODUKTÓW · ")}};
    // The tab follows the current row's ID: with machine 15 current, it lists the stages whose
    // FK_MSZ is 15. For workers the same link runs through FK_PRC, and the drop in TfmPrcEtpLst
    // reads that key back as MasterValue().
    Zakladki->RejestrujRamke(dsMain.get(), n, IDX("MI_EPR"), n, parametry, tsProdukty,
                             LogCommon::GetTabIndex(pcDetails, tsProdukty), QStringLiteral("ID"));
}

void TfmPlanLst::RejestrujKontrolkiWarunkowe()
{
    // m_wlasnyFiltr is empty once it has been handed over, so a second call leaves the existing
    // controls alone.
    if (!m_wlasnyFiltr)
        return;
    // release() passes the group picker to the filter controls, which apply it as an equality on
    // the descriptor's column. From here on m_filtr is the way to reach it.
    TvynDbWhereControlMap2 kontrolki{
        {QLatin1String(m_opis.kolumna), TvynDbWhereControl2(m_wlasnyFiltr.release(), vynSqlGlobal::woEqual, kZeroPln)}};
    WhereControls = std::make_unique<TvynDbWhereControls2>(std::move(kontrolki), View);
}

int TfmPlanLst::Zlecenie() const
{
    // Negative keys become 0, so callers have one value for "no order" and can test for above 0.
    return std::max(m_zlecenia->GetId(), 0);
}

void TfmPlanLst::DodajWarunki()
{
    // The order's condition is added to the base ones. For order 42 it reads FK_ZPR in "0,42",
    // whereas the planned and the assigned lists compare with 42 alone.
    TxfmLista::DodajWarunki();
    // The rows of no order stay, so a machine or worker without planned production is listed.
    if (const int zpr = Zlecenie(); zpr >= 1)
        mfg::WarunekOdswiezenia(*this, "FK_ZPR", vynSqlGlobal::woIn, QStringLiteral("0,") + QString::number(zpr));
}

int TfmPlanLst::ExecCmd(const QString &command, TAppMapa *values)
{
    // The planned and the assigned lists ask here for the current choices when they are read. Both
    // values are always written, with 0 for no choice, so the asker need not tell a missing key
    // from an empty one.
    if (command == u"get_conditions" && values) {
        (*values)[QLatin1String(m_opis.warunek)] = QString::number(std::max(m_filtr->GetId(), 0));
        (*values)[QStringLiteral("FK_ZPR")] = QString::number(Zlecenie());
    }
    // The result is 0 for an answered command too; what counts is the content of the map.
    return 0;
}

void TfmPlanLst::cbFk_ZprPropertiesChange()
{
    // The three lists are read in turn, and the dependent ones fetch the new order through
    // "get_conditions" as they read. The planned list and the tabs may not exist yet, hence the
    // tests.
    Refresh(0);
    if (m_planowane)
        m_planowane->Refresh(0);
    if (Zakladki)
        Zakladki->Odswiez(0);
}

void TfmPlanLst::cbFiltrPropertiesChange()
{
    // The assigned stages take just the order from "get_conditions", not the group, so the tab
    // needs no refresh of its own here.
    Refresh(0);
    if (m_planowane)
        m_planowane->Refresh(0);
}

// ---- machines ----

TfmMszPrdLst::TfmMszPrdLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmPlanLst(kOpisMaszyn, logIndex, sqlIndex, params, owner)
{}

TfmMszPrdLst::TfmMszPrdLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmPlanLst(kOpisMaszyn, std::move(params), std::move(objects), owner)
{}

TfmMszPrdLst::~TfmMszPrdLst() = default;

// ---- workers ----

TfmPrcPrdLst::TfmPrcPrdLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmPlanLst(kOpisPracownikow, logIndex, sqlIndex, params, owner)
{
    // Runs in the constructor because DodajWarunki() reads sbPracownicyNieaktywni at each reading
    // of the list; the button has to exist before the first one.
    zbudujPracownikow();
}

TfmPrcPrdLst::TfmPrcPrdLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmPlanLst(kOpisPracownikow, std::move(params), std::move(objects), owner)
{
    zbudujPracownikow();
}

TfmPrcPrdLst::~TfmPrcPrdLst() = default;

void TfmPrcPrdLst::zbudujPracownikow()
{
    sbDrukuj->show();
    sbDrukuj->setToolTip(QStringLiteral("Drukuj listę produkcyjną dla pracownika"));
    pmDrukuj = new QMenu(this);
    pmDrukuj->setObjectName(QStringLiteral("pmDrukuj"));
    pmDrukuj->setStyle(TAppPainter::StylMenu());
    // One row for each print: object name, caption and the method that runs it. A new print needs
    // a row here and a method without parameters.
    const struct
    {
        const char *nazwa, *podpis;
        void (TfmPrcPrdLst::*akcja)();
    } wydruki[] = {{"miListaProdukcyjna", "Lista produkcyjna dla pracowników", &TfmPrcPrdLst::DrukujListe},
                   {"miZlecenieProdukcyjne", "Zlecenie produkcyjne", &TfmPrcPrdLst::DrukujZlecenie},
                   {"miEtykietySurowcow", "Etykiety surowców", &TfmPrcPrdLst::DrukujEtykiety}};
    for (const auto &w : wydruki) {
        // The captions hold Polish letters and are decoded as UTF-8; the object names are plain
        // ASCII.
        QAction *a = pmDrukuj->addAction(QString::fromUtf8(w.podpis));
        a->setObjectName(QLatin1String(w.nazwa));
        // The connection copies the method pointer, so it stays valid after the local table is
        // gone.
        connect(a, &QAction::triggered, this, w.akcja);
    }
    sbDrukuj->setMenu(pmDrukuj);
    sbDrukuj->setPopupMode(QToolButton::InstantPopup);

    sbNsr = PrzyciskZaPoleceniem(*this, sbDrukuj, "sbNsr", "Nr seryjne", "Drukuj etykiety produktów dla pracownika");
    pmNsr = new QMenu(this);
    pmNsr->setObjectName(QStringLiteral("pmNsr"));
    pmNsr->setStyle(TAppPainter::StylMenu());
    // An entry of this menu carries the key of its label template in data(), which DrukujNsr()
    // gets. The menu is handed to mfg::NumerySeryjne() at each click of sbNsr and has no fixed
    // entries here.
    connect(pmNsr, &QMenu::triggered, this, [this](QAction *a) { DrukujNsr(a->data().toInt()); });
    connect(sbNsr, &QToolButton::clicked, this, [this] { pmNsrPopup(); });
    sbPrzydziel = PrzyciskZaPoleceniem(*this, sbNsr, "sbPrzydziel", "Przydziel", "Przydziel pracownika");
    // Hidden, yet still needed as the place behind which the switch for inactive workers is put.
    sbPrzydziel->hide();
    connect(sbPrzydziel, &QToolButton::clicked, this, [this] { sbPrzydzielClick(); });
    sbPracownicyNieaktywni = przelacznik(*this, sbPrzydziel, "sbPracownicyNieaktywni", "Pracownicy nieaktywni",
                                         "Pokazuj pracowników nieaktywnych");
    // The refresh is enough: DodajWarunki() looks at the button's state and sets or removes the
    // condition.
    connect(sbPracownicyNieaktywni, &QToolButton::toggled, this, [this] { Refresh(0); });

    // The drag over a worker row focuses it; the drop goes to that row's worker.
    tvMain->setDragOverHook([this](const vyn::widgets::GridDragPayload &payload, const QPoint &pos) {
        // The row under the pointer has to be stored first. DropAccepted() gets no record, so it
        // judges the worker by m_cel.
        m_cel = GetDestRecId(pos);
        return tvMainDragOver(payload);
    });
}

void TfmPrcPrdLst::DodajWarunki()
{
    TfmPlanLst::DodajWarunki();
    // The condition stays in rdMain between readings, so showing the inactive workers means
    // erasing it; merely not adding it would leave the earlier filter in force.
    if (sbPracownicyNieaktywni->isChecked())
        rdMain->Conditions.erase(QStringLiteral("PRC_NIEAKTYWNY"));
    else
        mfg::WarunekListy(*this, "PRC_NIEAKTYWNY", vynSqlGlobal::woEqual, kZeroPln);
}

bool TfmPrcPrdLst::PrzeciagnijNad(const QString &zrodlo, int cel)
{
    m_cel = cel;
    // Makes the worker under the drag the current row. Off the rows, with a key of 0 or below, the
    // current row stays.
    if (cel > 0)
        Refresh(cel);
    return DropAccepted(zrodlo, DragDropId);
}

bool TfmPrcPrdLst::DropAccepted(const QString &sourceId, const QString &)
{
    // Whether the worker is inactive is asked last, so that question is put just for a
    // planned-stage drag over a real row.
    return sourceId == u"MI_EPRPRC" && m_cel > 0 && !mfg::PracownikNieaktywny(m_cel);
}

void TfmPrcPrdLst::OnDrop(const QString &sourceId, const QString &, const QString &targetRecord)
{
    TxfmListaBazowa *planowane = mfg::OtwartaLista(IDX("MI_EPRPRC"));
    // The target is the record given with the drop. Text that is not a number becomes 0, and the
    // drop then does nothing.
    const int cel = targetRecord.trimmed().toInt();
    if (sourceId != u"MI_EPRPRC" || !planowane || cel == 0)
        return;
    TAppMapa params;
    // The dropped stages are the ones selected in the planned list, collected into the same map
    // that carries the worker's key.
    if (planowane->MultiId(&params) <= 0)
        return;
    params[QStringLiteral("ID_PRACOWNIKA")] = QString::number(cel);
    params[QStringLiteral("FORMATKA_EDYCJI")] = kZeroPln;
    if (mfg::OperacjaListy(*this, sloty::epr::kPrzydzielPracownika, params, 0) <= 0)
        return;
    RefreshRecord(0, nullptr);
    planowane->Refresh(0);
}

void TfmPrcPrdLst::sbPrzydzielClick()
{
    TxfmListaBazowa *planowane = Planowane();
    // Unlike the drop, this takes a single stage, the current one of the planned list, and gives
    // it to the current worker.
    const int etap = planowane ? planowane->BiezaceId() : 0;
    if (etap > 0) {
        TAppMapa params{{QStringLiteral("ID_PRACOWNIKA"), QString::number(BiezaceId())},
                        {QStringLiteral("FORMATKA_EDYCJI"), kZeroPln}};
        mfg::OperacjaListy(*this, sloty::epr::kPrzydzielPracownika, params, etap);
    }
    // Both lists are read again whatever the outcome, and also when there was no stage to assign.
    Refresh(0);
    if (planowane)
        planowane->Refresh(0);
}

TAppMapa TfmPrcPrdLst::parametryPracownika() const
{
    // Shared by the worker list print and the serial number labels. BiezaceId() is not a const
    // method, hence the cast in this const one.
    TAppMapa p{{QStringLiteral("FK_ZPR"), QString::number(Zlecenie())},
               {QStringLiteral("FK_PRC"), QString::number(const_cast<TfmPrcPrdLst *>(this)->BiezaceId())}};
    // The first tab holds the assigned stages. If it does not exist yet or is of another type, the
    // cast gives null and the prints are not limited to unfinished production.
    const auto *przydzielone = Zakladki ? qobject_cast<TfmPrcEtpLst *>(Zakladki->Lista(0)) : nullptr;
    // The key is added when the tab's filter is on and left out otherwise; it is never sent as 0.
    if (przydzielone && przydzielone->TylkoNiezakonczona())
        p[QStringLiteral("TYLKO_PRODUKCJA_NIEZAKONCZONA")] = AppLog::kJeden;
    return p;
}

namespace {

// False, with the information, when no order is chosen.
bool jestZlecenie(int zpr, const char *tekst)
{
    // Returns quietly for a chosen order, so the prints can use it directly in their opening test.
    if (zpr > 0)
        return true;
    if (AppIF)
        AppIF->Kom(QString::fromUtf8(tekst), vynKmn::kmnInformacja, 0);
    return false;
}

const char *const kWybierzZlecenie = "Proszę wybrać numer zlecenia produkcyjnego.";

}   // namespace

void TfmPrcPrdLst::DrukujListe()
{
    // The worker is tested first: without a current one nothing happens, and the message about the
    // order appears just when a worker is there.
    if (BiezaceId() < 1 || !jestZlecenie(Zlecenie(), kWybierzZlecenie))
        return;
    TAppMapa p = parametryPracownika();
    // The key is 0 because the worker and the order travel in the map as FK_PRC and FK_ZPR.
    Drukuj(QStringLiteral("PI_PRCPRD"), 0, QStringLiteral("MI_ZPRPRC"), QString(), this, &p);
}

void TfmPrcPrdLst::DrukujZlecenie()
{
    // This print concerns the whole order, so no current worker is needed and the map stays empty.
    if (!jestZlecenie(Zlecenie(), kWybierzZlecenie))
        return;
    TAppMapa p;
    Drukuj(QStringLiteral("PI_ZPR"), Zlecenie(), QStringLiteral("MI_ZPR"),
           Zlecenia()->GetValue(QStringLiteral("KOD")).trimmed(), this, &p);
}

void TfmPrcPrdLst::DrukujEtykiety()
{
    if (!jestZlecenie(Zlecenie(), kWybierzZlecenie))
        return;
    // The key passed below is the order's although the print is of products; _@FK_FIELD names the
    // column, ZPR_ID, that it is compared with.
    TAppMapa p{{QStringLiteral("_@FK_FIELD"), QStringLiteral("ZPR_ID")},
               {QStringLiteral("WYMAGANY_KOD_KRESKOWY"), AppLog::kJeden}};
    Drukuj(QStringLiteral("PI_PRD"), Zlecenie(), QStringLiteral("MI_ZSRPRD"),
           Zlecenia()->GetValue(QStringLiteral("KOD")).trimmed(), this, &p);
}

void TfmPrcPrdLst::pmNsrPopup()
{
    mfg::NumerySeryjne(pmNsr, sbNsr, [this](int szablon) { DrukujNsr(szablon); });
}

void TfmPrcPrdLst::DrukujNsr(int szablon)
{
    if (BiezaceId() < 1 || !jestZlecenie(Zlecenie(), "Proszę najpierw wybrać numer zlecenia produkcyjnego."))
        return;
    TAppMapa p = parametryPracownika();
    // The order leaves the map because it goes as the key of the print, with _@FK_FIELD naming its
    // column. The worker and the limit to unfinished production remain in the map.
    p.erase(QStringLiteral("FK_ZPR"));
    p[QStringLiteral("_@WSC_ID")] = QString::number(szablon);
    p[QStringLiteral("_@FK_FIELD")] = QStringLiteral("FK_ZPR");
    Drukuj(QStringLiteral("PI_NSR"), Zlecenie(), QStringLiteral("MI_NSR"),
           QStringLiteral("Etykiety produktów dla pracownika"), this, &p);
}

// ---- assigned stages ----

TfmPrcEtpLst::TfmPrcEtpLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmPrcEtpLst::TfmPrcEtpLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmPrcEtpLst::~TfmPrcEtpLst() = default;

void TfmPrcEtpLst::zbuduj()
{
    // The status editor has a third state, "Zakończono", which the planned lists lack, since
    // finished stages can stay in this list until the switch hides them.
    mfg::UstawListe(*this, {"fmPrcEtpLst", 0, "PRD_KOD"},
                    {{"ID", 60, false, false},
                     {"EPR_KOD", 100},
                     {"PRD_KOD", 120},
                     {"NUMER_SERYJNY", 120},
                     {"STATUS", 110, true, true, "imPrcEtpStatus"},
                     {"POSTEP_PRODUKCJI", 90, true, true, "cxerPostep"},
                     {"KOD", 110},
                     {"KNT_KOD", 110},
                     {"PRD_NAZWA", 200, false},
                     {"PRD_OPIS", 200, false},
                     {"NUMER_KOMPLETU", 60, false},
                     {"KOMPLET_ZNAK", 40, false},
                     {"DATA_ROZPOCZECIA", 90, false},
                     {"DATA_ZAKONCZENIA", 90, false},
                     {"TERMIN_REALIZACJI", 90, false},
                     {"TYDZIEN_PRODUKCYJNY", 60, false},
                     {"NUMER_WEWNETRZNY", 100, false},
                     {"ZPR_PLANOWANA_DATA_ROZPOCZECIA", 90, false},
                     {"ZPR_PLANOWANA_DATA_ZAKONCZENIA", 90, false},
                     {"DEW_KOD", 110, false},
                     {"DEW_NUMER_ZAMOWIENIA", 110, false},
                     {"UWAGI_DO_PRODUKCJI", 200, false}},
                    {EdytorStanow("imPrcEtpStatus",
                                  {{1, QStringLiteral("Planowanie"), 46},
                                   {2, QStringLiteral("W produkcji"), 21},
                                   {3, QStringLiteral("Zakończono"), 45}})});
    tvMain->setMultiSelect(true);
    sbOdbierz = PrzyciskTekstowyNaPoczatku(*this, "sbOdbierz", "Odbierz", "Usuń produkt z listy zadań pracownika");
    // Two buttons with the same caption, one for workers and one for machines. AfterCreate() shows
    // the one that fits the master, so the user sees a single "Odbierz".
    sbOdbierzMsz =
        PrzyciskZaPoleceniem(*this, sbOdbierz, "sbOdbierzMsz", "Odbierz", "Usuń produkt z listy zadań maszyny");
    sbProdukcjaNiezakonczona = przelacznik(*this, sbOdbierzMsz, "sbProdukcjaNiezakonczona",
                                           "Tylko produkcja niezakończona ", "Pokazuj produkcję niezakończoną");
    connect(sbOdbierz, &QToolButton::clicked, this, [this] { sbOdbierzClick(); });
    connect(sbOdbierzMsz, &QToolButton::clicked, this, [this] { sbOdbierzMszClick(); });
    connect(sbProdukcjaNiezakonczona, &QToolButton::toggled, this, [this] { ProdukcjaNiezakonczona(); });
}

void TfmPrcEtpLst::AfterCreate()
{
    SetParam(QStringLiteral("_@DISABLE_EDITING"), AppLog::kJeden);
    // Its rows are dragged back onto the planned stages; the drag names this list.
    SetParam(QStringLiteral("_@DRAGDROPID"), QStringLiteral("MI_PRCETP"));
    // The planner gives its descriptor's column here. FK_PRC shows the worker's button and FK_MSZ
    // the machine's; any other value hides both.
    const QString pole = parametr(QStringLiteral("_@FK_FIELD"));
    sbOdbierz->setVisible(pole == u"FK_PRC");
    sbOdbierzMsz->setVisible(pole == u"FK_MSZ");
    // Brings the STATUS condition into line with the switch before the base finishes the creation.
    ProdukcjaNiezakonczona();
    TxfmListaZalezna::AfterCreate();
}

bool TfmPrcEtpLst::TylkoNiezakonczona() const
{
    // Answers from the condition set on the data and not from the button, so a print gets the same
    // limit as the rows of the list.
    return rdMain && rdMain->Conditions.count(QStringLiteral("STATUS")) > 0;
}

void TfmPrcEtpLst::ProdukcjaNiezakonczona()
{
    // STATUS below 3 keeps the planned (1) and started (2) stages. The condition stays until it is
    // erased, so switching off has to remove it.
    if (sbProdukcjaNiezakonczona->isChecked())
        mfg::WarunekListy(*this, "STATUS", vynSqlGlobal::woLess, QStringLiteral("3"));
    else
        rdMain->Conditions.erase(QStringLiteral("STATUS"));
    Refresh(0);
}

void TfmPrcEtpLst::DodajWarunki()
{
    TxfmListaZalezna::DodajWarunki();
    // The same list serves as a tab of either planner, so both are looked for and a closed one is
    // skipped. An order of 0 sets no condition.
    for (const int n : {IDX("MI_PRCPRD"), IDX("MI_MSZPRD")}) {
        if (!mfg::OtwartaLista(n))
            continue;
        if (const int zpr = mfg::Calkowita(mfg::WarunkiOtwartej(n), "FK_ZPR"); zpr > 0)
            mfg::WarunekOdswiezenia(*this, "FK_ZPR", vynSqlGlobal::woEqual, QString::number(zpr));
    }
}

// What "Odbierz" hands back: the key, its value, the slot and the lists refreshed after it.
struct TfmPrcEtpLst::TOdbior
{
    // Has to be the key that the slot below reads: ID_PRACOWNIKA or ID_MASZYNY.
    const char *klucz;
    // A QString and not a literal like the key, because the worker's value is a system key looked
    // up at the click.
    QString wartosc;
    int slot;
    int lista;
    int planowane;
};

void TfmPrcEtpLst::odbierz(const TOdbior &odbior)
{
    TAppMapa params;
    // Taking back is the same assignment operation with another target, so the selection is
    // gathered as for an assignment. With nothing selected it ends here.
    if (MultiId(&params) <= 0)
        return;
    params[QLatin1String(odbior.klucz)] = odbior.wartosc;
    params[QStringLiteral("FORMATKA_EDYCJI")] = kZeroPln;
    if (mfg::OperacjaListy(*this, odbior.slot, params, 0) <= 0)
        return;
    // The stages taken back no longer belong to this master, so the list moves on to NextId(). The
    // planner and its planned list are read again if they are open.
    Refresh(NextId());
    mfg::OdswiezOtwarta(odbior.lista);
    mfg::OdswiezOtwarta(odbior.planowane);
}

void TfmPrcEtpLst::sbOdbierzClick()
{
    // A stage always goes to some worker here: the system one stands for "nobody". Machines
    // differ, as "_@NULL" clears the machine's key in the method below.
    odbierz({"ID_PRACOWNIKA", QString::number(AppLog::System(QStringLiteral("PRC_NIEOKRESLONY"))),
             sloty::epr::kPrzydzielPracownika, IDX("MI_PRCPRD"), IDX("MI_EPRPRC")});
}

void TfmPrcEtpLst::sbOdbierzMszClick()
{
    odbierz(
        {"ID_MASZYNY", QStringLiteral("_@NULL"), sloty::epr::kPrzydzielMaszyne, IDX("MI_MSZPRD"), IDX("MI_EPRMSZ")});
}

bool TfmPrcEtpLst::DropAccepted(const QString &sourceId, const QString &)
{
    // The worker is the master of this tab, not a row in it, so the place of the drop does not
    // matter. An empty master value becomes 0 and the drag is refused.
    const int prc = MasterValue().trimmed().toInt();
    return sourceId == u"MI_EPRPRC" && prc > 0 && !mfg::PracownikNieaktywny(prc);
}

void TfmPrcEtpLst::OnDrop(const QString &sourceId, const QString &, const QString &)
{
    TxfmListaBazowa *planowane = mfg::OtwartaLista(IDX("MI_EPRPRC"));
    const int prc = MasterValue().trimmed().toInt();
    // The source list must still be open, since its selection supplies the stages; the keys passed
    // with the drop are not used.
    if (sourceId != u"MI_EPRPRC" || !planowane || prc == 0)
        return;
    TAppMapa params;
    if (planowane->MultiId(&params) <= 0)
        return;
    params[QStringLiteral("ID_PRACOWNIKA")] = QString::number(prc);
    params[QStringLiteral("FORMATKA_EDYCJI")] = kZeroPln;
    // The key is 0 because the stages are in the map. After a failure neither list is touched.
    if (mfg::OperacjaListy(*this, sloty::epr::kPrzydzielPracownika, params, 0) <= 0)
        return;
    RefreshRecord(0, nullptr);
    planowane->Refresh(0);
}

#include "moc_ufmPlanListy.cpp"
