// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmEprPrdLst.h"

#include "Beep.h"
#include "EditItem.h"
#include "EditorTypes.h"
#include "FbQuery.h"
#include "GridControl.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppPainter.h"
#include "uLog.h"
#include "uLogEcz.h"
#include "uEmpSloty.h"
#include "uMfgSloty.h"
#include "uvynDbControls2.h"
#include "uvynInterface.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uvynView.h"
#include "uxfmKolumny.h"
#include "uxfmSumyListy.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace w = vyn::widgets;
using vynSqlGlobal::vynWhereOperators;

namespace eprprd {

// Shows the items in production on a shop-floor panel and lets a worker log in, read a serial
// number and close a production stage. The station record decides whether login is required,
// whether the reader opens by itself and whether a worker is logged out after one code. tmrZaloguj
// drives the cycle of login and reading and is stopped while a dialog may be open; tmrRefresh
// rereads the list. Two fields gate Refresh: m_konfiguracja mutes it while pickers are set from
// code, and m_pracownik, 0 without a worker, blocks it where login is required.
const QString kZero = QStringLiteral("0");

TvynDbWhereConditions rowne(const QString &wartosc)
{
    return TvynDbWhereConditions(vynSqlGlobal::woEqual, wartosc, QString(), false, false);
}

// A whole number; empty or not a number reads as 0.
int calkowita(const QString &tekst)
{
    // Surrounding spaces are accepted, so " 12 " gives 12, while "12a" and a number too large for
    // int both give 0.
    bool ok = false;
    const int n = tekst.trimmed().toInt(&ok);
    return ok ? n : 0;
}

QString pole(const TAppMapa &mapa, const char *klucz)
{
    return AppLog::vynValue(&mapa, QLatin1String(klucz));
}

void komunikat(const QString &tekst)
{
    // The beep sounds even when there is no application interface to show the text.
    vyn::rtl::beep();
    if (AppIF)
        AppIF->Kom(tekst, vynKmn::kmnInformacja, 3);
}

}   // namespace eprprd

namespace p = eprprd;

TfmEprPrdLst::TfmEprPrdLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmEprPrdLst::TfmEprPrdLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmEprPrdLst::~TfmEprPrdLst() = default;

// Builds the widgets for both constructors. The pickers' data and the station's settings come
// later, in AfterCreate and BeforeShow.
void TfmEprPrdLst::zbuduj()
{
    setObjectName(QStringLiteral("fmEprPrdLst"));
    stxTytul->setText(QStringLiteral(" · PRZEBIEG PROCESU PRODUKCJI · "));
    cxgrMain->show();
    DodajKolumny(*this,
                 {
                     {"ID", 60, false, false},
                     {"PRD_KOD", 110},
                     {"NUMER_SERYJNY", 130},
                     {"PRD_NAZWA", 200, false},
                     {"PRD_OPIS", 200},
                     {"JM", 50, false},
                     {"ILOSC", 80, false, true, "cxerIlosc"},
                     {"KOD", 100},
                     {"NUMER_WEWNETRZNY", 100, false},
                     {"DEW_KOD", 100},
                     {"DEW_NUMER_ZAMOWIENIA", 100, false},
                     {"ZPR_PLANOWANA_DATA_ROZPOCZECIA", 90, false},
                     {"ZPR_PLANOWANA_DATA_ZAKONCZENIA", 90, false},
                     {"STATUS", 110, true, true, "imEprPrdStatus"},
                     {"NUMER_KOMPLETU", 70},
                     {"KOMPLET_ZNAK", 70},
                     {"UWAGI_DO_PRODUKCJI", 200, false},
                     {"UWAGI", 200, false},
                     {"TERMIN_REALIZACJI", 90, false},
                     {"PRC_KOD", 90, false},
                     {"EPR_KOD", 110, false},
                     {"POSTEP_PRODUKCJI", 90, true, true, "cxerPostep"},
                     {"KPR1_KOD", 80},
                     {"KPR2_KOD", 80},
                     {"KPR3_KOD", 80},
                     {"KPR4_KOD", 80},
                     {"KPR5_KOD", 80},
                     {"KPR6_KOD", 80},
                     {"KPR7_KOD", 80},
                     {"KPR8_KOD", 80},
                     {"KPR9_KOD", 80},
                     {"KPR10_KOD", 80},
                 });
    // The editor name has to match the one given to the STATUS column above. States 3 and 4 share
    // the value 45, so only their texts tell them apart.
    ZastosujEdytory(*this,
                    {EdytorStanow("imEprPrdStatus",
                                  {{1, QStringLiteral("Planowanie"), 46},
                                   {2, QStringLiteral("W produkcji"), 21},
                                   {3, QStringLiteral("Produkt gotowy"), 45},
                                   {4, QStringLiteral("Zakończono"), 45}})});
    StopkaListy(*tvMain, "NUMER_SERYJNY");

    // The worker's panel at the top.
    paNumer_Seryjny = new QWidget(this);
    paNumer_Seryjny->setObjectName(QStringLiteral("paNumer_Seryjny"));
    auto *gora = new QHBoxLayout(paNumer_Seryjny);
    laPracownik = new QLabel(QStringLiteral(" Pracownik niezalogowany"), paNumer_Seryjny);
    laPracownik->setObjectName(QStringLiteral("laPracownik"));
    gora->addWidget(laPracownik);
    if (auto *uklad = qobject_cast<QVBoxLayout *>(paMain->layout()))
        uklad->insertWidget(uklad->indexOf(paTitle) + 1, paNumer_Seryjny);

    sbCzytnik = PrzyciskTekstowyNaPoczatku(*this, "sbCzytnik", "Czytnik", "Czytnik");
    sbZaloguj = PrzyciskTekstowyNaPoczatku(*this, "sbZaloguj", "Zaloguj", "Logowanie pracownika");
    connect(sbCzytnik, &QToolButton::clicked, this, [this] { Czytnik(); });
    connect(sbZaloguj, &QToolButton::clicked, this, [this] { sbZalogujClick(); });

    // The filter panel: work centre, operation, product group.
    auto *filtry = static_cast<QHBoxLayout *>(paFilters->layout());
    // The hidden label marks where the pickers go. With laFilter at index 0 the first caption and
    // picker take 1 and 2, the next pair 3 and 4, the last 5 and 6.
    int miejsce = filtry->indexOf(laFilter) + 1;
    const auto wybor = [&](const char *tekst, w::ComboBoxEdit *&combo, const char *nazwa) {
        auto *etykieta = new QLabel(QString::fromUtf8(tekst), paFilters);
        combo = w::createEditorAs<w::ComboBoxEdit>(
            std::make_shared<w::EditItem>(QLatin1String(nazwa), w::EditKind::ComboBox), paFilters);
        combo->setObjectName(QLatin1String(nazwa));
        combo->setMinimumWidth(140);
        filtry->insertWidget(miejsce++, etykieta);
        filtry->insertWidget(miejsce++, combo);
        // This fires for changes made from code as well, which is why every method that sets the
        // pickers raises m_konfiguracja first.
        connect(combo, &w::EditorWidget::valueChanged, this, [this] { Refresh(0); });
    };
    wybor("Gniazdo produkcyjne", cbGpd, "cbGpd");
    wybor("Operacja technolog. ", cbOtc, "cbOtc");
    wybor("Grupa produktów ", cbGpr, "cbGpr");
    laFilter->hide();
    paFilters->show();

    sbDrukuj->show();
    sbDrukuj->setToolTip(QStringLiteral("Drukuj numer seryjny produktu"));
    pmNsr = TAppPainter::NoweMenu(this, QStringLiteral("pmNsr"));
    sbDrukuj->setMenu(pmNsr);
    sbDrukuj->setPopupMode(QToolButton::MenuButtonPopup);
    // The menu is filled each time it is about to open, so it shows the templates active at that
    // moment.
    connect(pmNsr, &QMenu::aboutToShow, this, [this] { pmNsrPopup(); });

    tmrRefresh = new QTimer(this);
    tmrRefresh->setObjectName(QStringLiteral("tmrRefresh"));
    // Interval 0 stands for no automatic refresh: SetActive leaves such a timer alone, since a
    // running QTimer with interval 0 would fire on each pass of the event loop. BeforeShow sets
    // the real value.
    tmrRefresh->setInterval(0);
    connect(tmrRefresh, &QTimer::timeout, this, &TfmEprPrdLst::tmrRefreshTimer);
    tmrZaloguj = new QTimer(this);
    tmrZaloguj->setObjectName(QStringLiteral("tmrZaloguj"));
    // The timer repeats every 1.5 seconds, so the methods that may open a dialog stop it first and
    // start it again when they are done.
    tmrZaloguj->setInterval(1500);
    connect(tmrZaloguj, &QTimer::timeout, this, &TfmEprPrdLst::tmrZalogujTimer);
}

// Reads a setting from the station record held by AppData. Without AppData the result is empty,
// which equals neither kZero nor kJeden, so tests against either of them fail.
QString TfmEprPrdLst::stanowisko(const char *klucz) const
{
    return AppData ? p::pole(AppData->Stanowisko(), klucz) : QString();
}

// Reads the station's row from the MI_KMP table by its ID instead of using the copy in AppData, so
// filter defaults and locks follow the current row. Without the interface or the table the record
// stays empty.
TAppMapa TfmEprPrdLst::stanowiskoTeraz() const
{
    TvynRecord r;
    if (AppIF)
        if (TvynTable *t = AppIF->Tables.Val(IDX("MI_KMP")))
            t->SelectRecordPk(&r, QString::number(p::calkowita(stanowisko("ID"))), true);
    return r;
}

// Creates the pickers, fills them and sets the fixed conditions before the base class continues.
// The idGpr, idGpd and idOtc pointers are taken now because the unique_ptrs are emptied in
// RejestrujKontrolkiWarunkowe.
void TfmEprPrdLst::AfterCreate()
{
    m_gpr = std::make_unique<TvynComboBoxId2>(cbGpr, p::kZero, false);
    m_gpd = std::make_unique<TvynComboBoxId2>(cbGpd, p::kZero, false);
    m_otc = std::make_unique<TvynComboBoxId2>(cbOtc, p::kZero, false);
    for (TvynComboBoxId2 *p : {m_gpr.get(), m_gpd.get(), m_otc.get()})
        p->SetProperty(QStringLiteral("FIRST_POSITION"), QStringLiteral("WSZYSTKIE"));
    idGpr = m_gpr.get();
    idGpd = m_gpd.get();
    idOtc = m_otc.get();
    // Editing is switched off unless the caller has already given this parameter a value.
    if (!Params->count(QStringLiteral("_@DISABLE_EDITING")))
        Params->emplace(QStringLiteral("_@DISABLE_EDITING"), AppLog::kJeden);
    // Filling the pickers and setting their ids would otherwise call Refresh through valueChanged
    // for each of them.
    m_konfiguracja = true;
    if (AppIF) {
        TvynTable *grupy = AppIF->Tables.Val(IDX("MI_GPR"));
        // Only product groups that are neither system nor inactive are offered.
        const TvynConditions aktywne{{QStringLiteral("SYSTEMOWY"), p::rowne(p::kZero)},
                                     {QStringLiteral("NIEAKTYWNY"), p::rowne(p::kZero)}};
        idGpr->SetView(grupy, QStringLiteral("KOD"), grupy ? grupy->MakeWhere(&aktywne, QString()) : QString(),
                       QString());
        idGpd->SetView(AppIF->Views.Val(IDX("MI_GPDDST")), QStringLiteral("KOD"), QString(), QString());
        idOtc->SetView(AppIF->Views.Val(IDX("MI_OTCDST")), QStringLiteral("KOD"), QString(), QString());
    }
    for (TvynComboBoxId2 *p : {idGpr, idGpd, idOtc})
        p->ChangeId(0);
    m_konfiguracja = false;
    // The list is limited to rows whose ZAKONCZONY is 0. The condition goes in before the base
    // class runs its own AfterCreate.
    rdMain->Conditions.insert({QStringLiteral("ZAKONCZONY"), p::rowne(p::kZero)});
    TxfmLista::AfterCreate();
}

void TfmEprPrdLst::RejestrujKontrolkiWarunkowe()
{
    // The pickers must exist, so this has to run after they are created. A second call returns
    // here too, because release() has emptied the pointers, and the existing set is kept.
    if (!m_gpr || !m_gpd || !m_otc)
        return;
    // The pickers stay reachable through idGpr, idGpd and idOtc; the set owns them from here.
    TvynDbWhereControlMap2 kontrolki{
        {QStringLiteral("FK_GPD"), TvynDbWhereControl2(m_gpd.release(), vynSqlGlobal::woEqual, p::kZero)},
        {QStringLiteral("FK_OTC"), TvynDbWhereControl2(m_otc.release(), vynSqlGlobal::woEqual, p::kZero)},
        {QStringLiteral("PRD_FK_GPR"), TvynDbWhereControl2(m_gpr.release(), vynSqlGlobal::woEqual, p::kZero)}};
    // Replacing or clearing this set destroys the pickers, and idGpr, idGpd and idOtc would then
    // dangle.
    WhereControls = std::make_unique<TvynDbWhereControls2>(std::move(kontrolki), View);
}

// On a production station the filters and the refresh interval come from the station's row;
// elsewhere only the product group is reset to 0.
void TfmEprPrdLst::BeforeShow()
{
    if (parametr(QStringLiteral("STANOWISKO_PRODUKCYJNE"), p::kZero) == AppLog::kJeden) {
        KonfiguracjaFiltrow(false, false);
        // The setting is in seconds and the timer in milliseconds: 30 becomes 30000. An empty or
        // non-numeric value gives 0, which means no automatic refresh.
        tmrRefresh->setInterval(p::calkowita(p::pole(stanowiskoTeraz(), "AUTOODSWIEZANIE")) * 1000);
    } else {
        m_konfiguracja = true;
        idGpr->ChangeId(0);
        m_konfiguracja = false;
    }
    TxfmLista::BeforeShow();
}

// Where login is required the panel starts closed, and the first login request follows after one
// timer interval. Otherwise the list stays open, and only the reader button is hidden if it needs
// a logged-in worker.
void TfmEprPrdLst::OnShow()
{
    TxfmLista::OnShow();
    if (stanowisko("LOGOWANIE_PRACOWNIKA") == AppLog::kJeden) {
        SetActive(false);
        tmrZaloguj->start();
    } else if (stanowisko("CZYTNIK_PO_ZALOGOWANIU") == AppLog::kJeden) {
        sbCzytnik->hide();
    }
}

void TfmEprPrdLst::Refresh(int n)
{
    // While the panel waits for a worker's login its query stays closed: nothing is read for it.
    if (m_konfiguracja || (m_pracownik == 0 && stanowisko("LOGOWANIE_PRACOWNIKA") == AppLog::kJeden))
        return;
    TxfmLista::Refresh(n);
}

void TfmEprPrdLst::DodajWarunki()
{
    TxfmLista::DodajWarunki();
    // With a worker logged in the list holds only the rows assigned to that worker; without one no
    // such condition is added.
    if (m_pracownik >= 1)
        rdMain->FilterConditions.insert({QStringLiteral("FK_PRC"), p::rowne(QString::number(m_pracownik))});
}

// Opens or closes the panel for work. Closing also closes the query, so no rows stay on screen;
// opening does not read anything itself, so the caller has to refresh.
void TfmEprPrdLst::SetActive(bool active)
{
    if (!active && iqMain)
        iqMain->close();
    for (QWidget *k :
         {static_cast<QWidget *>(paFilters), static_cast<QWidget *>(sbKolumny), static_cast<QWidget *>(sbDrukujGrid),
          static_cast<QWidget *>(sbDrukuj), static_cast<QWidget *>(sbCzytnik)})
        if (k)
            k->setVisible(active);
    if (tmrRefresh->interval() != 0) {
        if (active)
            tmrRefresh->start();
        else
            tmrRefresh->stop();
    }
}

// Sets the pickers for a logged-in worker or for the station's defaults. odswiez asks for one
// refresh at the end in place of one for each changed picker.
void TfmEprPrdLst::KonfiguracjaFiltrow(bool zalogowany, bool odswiez)
{
    m_konfiguracja = true;
    // A worker's list is narrowed by FK_PRC, so the pickers are set back to 0 and hidden, and no
    // earlier choice goes on limiting it unseen.
    if (zalogowany) {
        paFilters->hide();
        for (TvynComboBoxId2 *p : {idGpr, idGpd, idOtc})
            p->ChangeId(0);
    } else {
        paFilters->show();
        const TAppMapa st = stanowiskoTeraz();
        idGpr->ChangeId(p::calkowita(p::pole(st, "FK_GPR")));
        // The picker stays enabled only if the lock field is exactly kZero; any other value, an
        // empty one included, locks it.
        cbGpr->setEnabled(p::pole(st, "ZABLOKUJ_ZMIANE_GPR") == p::kZero);
        idGpd->ChangeId(p::calkowita(p::pole(st, "FK_GPD")));
        cbGpd->setEnabled(p::pole(st, "ZABLOKUJ_ZMIANE_GPD") == p::kZero);
        // With the work centre locked, only operations with the same FK_TGN as that centre are
        // offered. The centre must be set before this, because GetValue reads from the current
        // choice.
        if (!cbGpd->isEnabled() && AppIF) {
            const TvynConditions typ{{QStringLiteral("FK_TGN"), p::rowne(idGpd->GetValue(QStringLiteral("FK_TGN")))}};
            if (TvynView *operacje = AppIF->Views.Val(IDX("MI_OTCDST")))
                idOtc->ChangeWhere(operacje->MakeWhere(&typ, QString()));
        }
    }
    // The flag has to drop before Refresh, which returns at once while it is set.
    m_konfiguracja = false;
    if (odswiez)
        Refresh(0);
}

// Asks for the worker's identifier and opens the panel for the worker found. A wrong identifier
// gives a message, and the restarted timer asks again where login is required.
void TfmEprPrdLst::Zaloguj()
{
    tmrZaloguj->stop();
    TAppMapa params, wynik;
    const int id = TLog::OperacjaObiektu(IDX("MI_PRC"), sloty::prc::kIdPrcFromNumSer, &params, this, 0, &wynik);
    // A login given up leaves the panel without a worker, not asking again: "Zaloguj" asks.
    if (id < 1 && AppLog::vynValue(&wynik, QStringLiteral("ANULOWANO")) == AppLog::kJeden)
        return;
    if (id < 1) {
        p::komunikat(QStringLiteral("Niepoprawny identyfikator pracownika."));
    } else {
        // The code serves only the caption; if it can't be read, the login still stands.
        QString kod;
        if (TvynTable *t = AppIF ? AppIF->Tables.Val(IDX("MI_PRC")) : nullptr)
            t->SelectFieldPk(kod, QStringLiteral("KOD"), QString::number(id));
        // The worker is set first, because Refresh and DodajWarunki depend on it. SetActive shows
        // the filter panel, so KonfiguracjaFiltrow has to come after it to hide the panel again
        // and read the list.
        m_pracownik = id;
        sbZaloguj->setText(QStringLiteral("Wyloguj"));
        laPracownik->setText(QStringLiteral(" Zalogowany: ") + kod);
        SetActive(true);
        KonfiguracjaFiltrow(true, true);
    }
    tmrZaloguj->start();
}

// Clears the worker and returns the panel to the station's defaults. It leaves tmrZaloguj as it
// is, so a running timer soon brings up the next login where one is required.
void TfmEprPrdLst::Wyloguj()
{
    m_pracownik = 0;
    sbZaloguj->setText(QStringLiteral("Zaloguj"));
    laPracownik->setText(QStringLiteral(" Pracownik niezalogowany"));
    const bool logowanie = stanowisko("LOGOWANIE_PRACOWNIKA") == AppLog::kJeden;
    // Where login is required the list isn't read again but closed below. SetActive comes second,
    // because KonfiguracjaFiltrow has just shown the filter panel.
    KonfiguracjaFiltrow(false, !logowanie);
    if (logowanie)
        SetActive(false);
    if (stanowisko("CZYTNIK_PO_ZALOGOWANIU") == AppLog::kJeden)
        sbCzytnik->hide();
}

void TfmEprPrdLst::sbZalogujClick()
{
    if (m_pracownik <= 0)
        Zaloguj();
    else
        Wyloguj();
}

// Runs the reader in one of two modes. With automatic logout a logged-in worker gives one code and
// is logged out; with that setting at kZero the DI_NSR3 dialog opens, with or without a worker. In
// other cases nothing opens and only the timer is restarted.
void TfmEprPrdLst::Czytnik()
{
    if (m_pracownik == 0 && stanowisko("CZYTNIK_PO_ZALOGOWANIU") == AppLog::kJeden)
        return;
    // Stopped so that no timeout opens a second reader while a dialog is on screen.
    tmrZaloguj->stop();
    const QString wylogowanie = stanowisko("WYLOGOWANIE_AUTOMATYCZNE");
    if (m_pracownik > 0 && wylogowanie == AppLog::kJeden) {
        jedenKod();
    } else if (wylogowanie == p::kZero && AppIF) {
        TAppMapa wartosci;
        TAppMapa params{{QStringLiteral("PRC_ID"), QString::number(m_pracownik)},
                        {QStringLiteral("GPD_ID"), QString::number(idGpd->GetId())},
                        {QStringLiteral("KMP_ID"), stanowisko("ID")},
                        {QStringLiteral("WSC_ID"), QString::number(p::calkowita(stanowisko("FK_KMP_WSC")))}};
        AppIF->Dialog(IDX("DI_NSR3"), &wartosci, &params, this);
        // The dialog's result isn't checked: the list is read again however it was closed.
        Refresh(0);
    }
    tmrZaloguj->start();
}

// Takes one serial number through the whole stage change: identify the item, confirm if the
// station asks for it, close the stage, report and print. Every path ends in Wyloguj, including a
// cancelled dialog and an unknown code.
void TfmEprPrdLst::jedenKod()
{
    TAppMapa wartosci;
    TAppMapa tytul{{QStringLiteral("_@TITLE"), QStringLiteral(" · WPROWADŹ NUMER SERYJNY · ")},
                   {QStringLiteral("_@BITMAP"), p::kZero}};
    QString kod;
    if (AppIF && AppIF->Dialog(IDX("DI_NSR"), &wartosci, &tytul, this) > 0)
        kod = p::pole(wartosci, "NUMER_SERYJNY");
    if (!kod.isEmpty()) {
        if (paFilters->isVisible() && idGpr->GetId() > 0 && kod.size() < 9)
            kod = kod.rightJustified(9, u'0');
        TAppMapa identyfikacja{{QStringLiteral("NUMER_SERYJNY"), kod}};
        // The result is the id of the order item that carries the number; anything below 1 means
        // it was not recognised.
        const int pozycja =
            TLog::OperacjaObiektu(IDX("MI_EPR"), sloty::epr::kIdentyfikujNsr, &identyfikacja, this, 0, nullptr);
        if (pozycja < 1) {
            p::komunikat(QStringLiteral("Kod niepoprawny!"));
        } else {
            // The same parameters serve the trial run and the real one; only PI_SYMULACJA is
            // changed between them.
            TAppMapa zmiana{{QStringLiteral("PI_PRC_ID"), QString::number(m_pracownik)},
                            {QStringLiteral("_@AUTOCLOSE"), QStringLiteral("3")},
                            {QStringLiteral("PI_KMP_ID"), stanowisko("ID")},
                            {QStringLiteral("GPD_ID"), QString::number(idGpd->GetId())}};
            // Mode 0, which an empty setting also gives, asks for confirmation first. Any other
            // mode closes the stage at once, and mode 1 also shows what was done.
            const int tryb = p::calkowita(stanowisko("TRYB_ZMIANY_ETAPU"));
            bool dalej = tryb != 0;
            if (!dalej) {
                // The trial run supplies the planned worker and the description shown in the
                // confirmation. If it fails, dalej stays false and the stage isn't closed.
                zmiana[QStringLiteral("PI_SYMULACJA")] = AppLog::kJeden;
                TAppMapa proba;
                if (TLog::OperacjaObiektu(IDX("MI_ZPRPZ"), sloty::zprpz::kZakonczEtap, &zmiana, this, pozycja, &proba)
                    > 0) {
                    TAppMapa potwierdzenie{{QStringLiteral("NUMER_SERYJNY"), kod},
                                           {QStringLiteral("FK_PRC_ZALOGOWANY"), QString::number(m_pracownik)},
                                           {QStringLiteral("FK_PRC"), p::pole(proba, "PO_PRC_ID_PLANOWANY")},
                                           {QStringLiteral("OPIS"), p::pole(proba, "PO_OPIS")}};
                    // The dialog gets a copy, so whatever it writes there does not reach the
                    // parameters of the real run.
                    TAppMapa parametry = zmiana;
                    dalej = AppIF && AppIF->Dialog(IDX("DI_ZMIEN_ETAP"), &potwierdzenie, &parametry, this) > 0;
                }
            }
            if (dalej) {
                // Set back explicitly, since after a trial run the map still holds the simulation
                // flag.
                zmiana[QStringLiteral("PI_SYMULACJA")] = p::kZero;
                TAppMapa wynik;
                if (TLog::OperacjaObiektu(IDX("MI_ZPRPZ"), sloty::zprpz::kZakonczEtap, &zmiana, this, pozycja, &wynik)
                    > 0) {
                    if (tryb == 1 && AppIF)
                        AppIF->Kom(QStringLiteral("Wykonana operacja: \n\r") + p::pole(wynik, "PO_OPIS"),
                                   vynKmn::kmnInformacja, 3);
                    // Setting 2 prints after every stage closed here, 1 only when the result
                    // reports the end of production, and other values never. At 1, a stage in the
                    // middle of production prints nothing.
                    const int druk = p::calkowita(stanowisko("DRUKUJ_AUTOMATYCZNIE"));
                    if (druk == 2 || (druk == 1 && p::pole(wynik, "PO_KONIEC_PRODUKCJI") == AppLog::kJeden))
                        DrukujNsr(p::calkowita(stanowisko("FK_KMP_WSC")), pozycja, false);
                }
            }
        }
    }
    // The worker is logged out whatever the outcome, so the next code needs a new login.
    Wyloguj();
}

void TfmEprPrdLst::tmrZalogujTimer()
{
    // One timer serves both halves of the cycle: with a worker logged in it opens the reader if
    // the station wants that, and without one it asks for a login where login is required.
    if (m_pracownik > 0) {
        if (stanowisko("CZYTNIK_AUTOMATYCZNIE") == AppLog::kJeden)
            Czytnik();
    } else if (stanowisko("LOGOWANIE_PRACOWNIKA") == AppLog::kJeden) {
        Zaloguj();
    }
}

void TfmEprPrdLst::tmrRefreshTimer()
{
    Refresh(0);
}

// Offers the active templates of group 10. FillPopupMenu either leaves a filled menu, returning 0,
// or gives a result that is printed straight away without a choice.
void TfmEprPrdLst::pmNsrPopup()
{
    if (!AppIF)
        return;
    TvynView *schematy = AppIF->Tables.Val(IDX("MI_WSC"));
    if (!schematy)
        return;
    const TvynConditions warunki{{QStringLiteral("GRUPA"), p::rowne(QStringLiteral("10"))},
                                 {QStringLiteral("NIEAKTYWNY"), p::rowne(p::kZero)}};
    const int wynik =
        TAppPainter::FillPopupMenu(pmNsr, schematy, QStringLiteral("KOD"), QStringLiteral("ID"), &warunki, false);
    if (wynik != 0) {
        // A negative result is passed on as template 0, a positive one as the template's id.
        DrukujNsr(wynik < 0 ? 0 : wynik);
        return;
    }
    // Each action carries its template's ID as data, and that ID is what gets printed.
    for (QAction *a : pmNsr->actions())
        connect(a, &QAction::triggered, this, [this, a] { DrukujNsr(a->data().toInt()); });
}

// Prints for the current row of the list. The row's id is not the item's id, so FK_ZPRPZ is looked
// up first; without a row, a view or a found value nothing is printed.
void TfmEprPrdLst::DrukujNsr(int schemat)
{
    const int id = BiezaceId();
    QString pozycja;
    if (id < 1 || !getView() || getView()->SelectFieldPk(pozycja, QStringLiteral("FK_ZPRPZ"), QString::number(id)) <= 0)
        return;
    LogEcz::DrukujNsr(schemat, p::calkowita(pozycja), this, true);
}

// Takes the item's id directly, for callers such as jedenKod that already know it and don't depend
// on the current row.
void TfmEprPrdLst::DrukujNsr(int schemat, int pozycja, bool podglad)
{
    LogEcz::DrukujNsr(schemat, pozycja, this, podglad);
}

#include "moc_ufmEprPrdLst.cpp"
