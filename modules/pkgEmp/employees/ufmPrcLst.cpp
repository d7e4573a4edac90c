// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmPrcLst.h"

#include "uAppLog.h"
#include "uEmpSloty.h"
#include "uMfgSloty.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "uAppInterface.h"
#include "uAppRepozytoria.h"
#include "uEmpPrawa.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uvynInterface.h"
#include "uvynPomocLogiki.h"
#include "uvynPrzyciski.h"
#include "uvynRefreshData.h"
#include "uvynSystemLog.h"
#include "uvynZakladki.h"
#include "RepositoryDelegate.h"
#include "uvynSql.h"
#include "uxfmKolumny.h"
#include "uvynKomunikatyOperacji.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using vynSqlGlobal::vynWhereOperators;

// Two employee lists share one set-up of columns, sorting and footers: a full window and a small
// dependent one. In the full one, zbuduj makes the controls, AfterCreate turns the caller's
// parameters into fixed conditions, BeforeShow settles what the rights and the mode let show, and
// DodajWarunki adds the check box's condition to the filter. The restricted mode, PRACOWNICY_UR,
// travels on through the params of add, edit and clone. A drop is looked up in kPrzydzialy by its
// source, and a successful change in the small list also refreshes an open group list.
const QString kZero = QStringLiteral("0");
const QString kNieaktywny = QStringLiteral("NIEAKTYWNY");
const QString kPrcUr = QStringLiteral("PRACOWNICY_UR");
const QString kCelPrzeciagania = QStringLiteral("DRAG_PRZYDZIELENIE_PRC");

// What production work dropped on an employee is: the key list it goes under to "Ppr_Przydziel" and
// the list refreshed after.
struct Przydzial
{
    // Compared with the sourceId that DropAccepted and OnDrop receive.
    const char *zrodlo;
    const char *klucze;
    // The name of an identifier constant, turned into its number by identyfikator only when a drop
    // is done.
    const char *lista;
};
// Both the acceptance test and the drop itself go by this table, so a further kind of dragged work
// is one more row here.
const Przydzial kPrzydzialy[] = {{"DRAG_PRZYDZIELENIE_ZPR", "ZPR_ID_LIST", "MI_ZPR"},
                                 {"DRAG_PRZYDZIELENIE_ZPRPZ", "ZPRPZ_ID_LIST", "MI_ZPRPZ"}};

const Przydzial *przydzial(const QString &zrodlo)
{
    // The loop variable has to stay a reference: the address returned is then that of the static
    // table's row and remains valid after the call.
    for (const Przydzial &p : kPrzydzialy)
        if (zrodlo == QLatin1String(p.zrodlo))
            return &p;
    return nullptr;
}

int identyfikator(const char *nazwa)
{
    // Until the application interface and its lookup are set the answer is 0, so callers get a
    // number in either case.
    return AppIF && AppIF->IConst ? AppIF->IConst(QString::fromLatin1(nazwa)) : 0;
}

// The list of the identifier open in the main window refreshed after a change (result > 0); the
// result unchanged.
int odswiezOtwarta(const char *nazwa, int wynik)
{
    if (wynik > 0 && AppIF)
        if (TxfmListaBazowa *lista = AppIF->OpenLists.Val(identyfikator(nazwa)))
            lista->Refresh(0);
    return wynik;
}

void warunek(TvynConditions &warunki, const QString &pole, vynWhereOperators op, const QString &wartosc)
{
    warunki.insert({pole, TvynDbWhereConditions(op, wartosc, QString(), false, false)});
}

// The list's columns with the shared editors (the inactive flag as a picture), sorted by one
// field, the row count in the footer and the group footers.
void ulozSiatke(TxfmListaBazowa &lista, const char *nazwa, std::initializer_list<TKolumnaListy> kolumny,
                const char *sortowanie)
{
    lista.setObjectName(QLatin1String(nazwa));
    lista.cxgrMain->show();
    // The columns come first, because the sort key below is looked up among them by field name;
    // the sort field therefore has to be one of the names in kolumny.
    DodajKolumny(lista, kolumny);
    vyn::widgets::applyRepository(*lista.tvMain, TAppRepozytoria::cxerMain());
    lista.tvMain->setSortKeys({{lista.ZnajdzKolumne(QLatin1String(sortowanie)), Qt::AscendingOrder}});
    StopkaListy(*lista.tvMain, "KOD");
}

}   // namespace

TfmPrcLst::TfmPrcLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    // Both constructors end in zbuduj, so the window has the same controls whichever way it is
    // created.
    zbuduj();
}

TfmPrcLst::TfmPrcLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmPrcLst::~TfmPrcLst() = default;

void TfmPrcLst::zbuduj()
{
    SetParam(QStringLiteral("_@UR_INSERT"), emp::kPrawoDodawania);
    SetParam(QStringLiteral("_@UR_UPDATE"), emp::kPrawoEdycji);
    SetParam(QStringLiteral("_@UR_DELETE"), emp::kPrawoUsuwania);
    ulozSiatke(*this, "fmPrcLst",
               {{"ID", 60, false, false},
                {"GPR_KOD", 100},
                {"KOD", 100},
                {"IMIE", 120},
                {"NAZWISKO", 150},
                {"CZAS_PRACY", 80, true, true, "cxerIloscCalkowita"},
                {"STAWKA", 80, true, true, "cxerKwota"},
                {"NIEAKTYWNY", 80, true, true, "imNieaktywny"},
                {"ZPRPZ_ILOSC", 80, true, true, "cxerIlosc"},
                {"KOSZT_WG_AKORDU", 100, true, true, "cxerKwota"}},
               "NAZWISKO");

    ckAktywne = new QCheckBox(QStringLiteral("Tylko aktywni"), paFilters);
    ckAktywne->setObjectName(QStringLiteral("ckAktywne"));
    ckAktywne->setToolTip(QStringLiteral("Zaznaczenie spowoduje ukrycie nieaktywnych pracowników"));
    // Ticked before the signal is connected below, so the starting state does not set off a
    // Refresh while the window is still being built.
    ckAktywne->setChecked(true);
    // paFilters has to keep a horizontal box layout for this cast. The box takes the place right
    // after laFilter, which is then hidden.
    auto *uklad = static_cast<QHBoxLayout *>(paFilters->layout());
    uklad->insertWidget(uklad->indexOf(laFilter) + 1, ckAktywne);
    laFilter->hide();
    paFilters->show();
    connect(ckAktywne, &QCheckBox::toggled, this, [this] { ckAktywnePropertiesChange(); });

    // Beside the base's buttons, hidden until the rights are read.
    using vyn::views::przycisk;
    auto *przyciski = qobject_cast<QBoxLayout *>(paButtons->layout());
    sbRozlicz = przycisk(paButtons, przyciski, {"sbRozlicz", "Rozlicz", "Rozliczenie pracownika", false});
    sbDrukNsr =
        przycisk(paButtons, przyciski, {"sbDrukNsr", "Identyfikator", "Drukuj identyfikator dla pracownika", false});
    sbZakoncz = przycisk(paButtons, przyciski, {"sbZakoncz", "Zakończ dzień", "Zakończ dzień", false});
    sbImport = przycisk(paButtons, przyciski, {"sbImport", "Import", "Import danych z Excela", false});
    connect(sbRozlicz, &QToolButton::clicked, this, [this] { sbRozliczClick(); });
    connect(sbDrukNsr, &QToolButton::clicked, this, [this] { sbDrukNsrClick(); });
    connect(sbZakoncz, &QToolButton::clicked, this, [this] { sbZakonczClick(); });
    connect(sbImport, &QToolButton::clicked, this, [this] { sbImportClick(); });

    // The tab starts as an empty page with a layout without margins; RamkiZalezne later registers
    // the list of objects for it.
    tsMsz = new QWidget(pcDetails);
    tsMsz->setObjectName(QStringLiteral("tsMsz"));
    new QVBoxLayout(tsMsz);
    tsMsz->layout()->setContentsMargins(0, 0, 0, 0);
    pcDetails->insertTab(0, tsMsz, QStringLiteral("Obiekty"));
    pcDetails->setCurrentIndex(0);
}

void TfmPrcLst::AfterCreate()
{
    // The test is for presence, so a caller's own title stays, even an empty one. The default is
    // set before the base's AfterCreate, which then already finds a title.
    if (Params->count(QStringLiteral("_@TITLE")) == 0)
        SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · LISTA PRACOWNIKÓW · "));
    TxfmLista::AfterCreate();
    using namespace vynSqlGlobal;
    // Either reason fixes the list to active employees. The condition goes into Conditions, not
    // into the filter, and the filter panel is hidden because unticking the box could no longer
    // bring anybody back.
    if (parametr(QStringLiteral("TYLKO_AKTYWNI")) == AppLog::kJeden
        || parametr(QStringLiteral("_@DRAGDROPID")) == QLatin1String("DRAG_PRZYDZIELENIE_PRC")) {
        warunek(rdMain->Conditions, kNieaktywny, woEqual, kZero);
        paFilters->hide();
    }
    if (parametr(QStringLiteral("NIE_SYSTEMOWY")) == AppLog::kJeden)
        warunek(rdMain->Conditions, QStringLiteral("SYSTEMOWY"), woEqual, kZero);
    const QString wybrani = parametr(QStringLiteral("PRC_IDS"));
    if (!wybrani.isEmpty()) {
        const QStringList klucze = vyn::views::KluczeCalkowite(wybrani);
        if (!klucze.isEmpty()) {
            // The value for woIn is one text with a key on each line, so the keys 3, 8 and 12 go
            // in as three lines.
            warunek(rdMain->Conditions, QStringLiteral("ID"), woIn, klucze.join(u'\n'));
        } else {
            // Only whole numbers reach the query: anything else lists nobody.
            if (IF && IF->Log)
                IF->Log->Warning(objectName() + QStringLiteral(": PRC_IDS '") + wybrani
                                 + QStringLiteral("' nie jest listą liczb całkowitych - lista pusta"));
            // A condition is still needed here: leaving it out would list everybody instead of
            // nobody. No record with a key meets this one.
            warunek(rdMain->Conditions, QStringLiteral("ID"), woIsNull, QString());
        }
    }
    sbImport->setVisible(LogCommon::Uprawnienie(emp::kPrawoDodawania, QString()));
}

void TfmPrcLst::BeforeShow()
{
    // In the restricted mode settlement and the end of the day stay hidden whatever the rights;
    // otherwise each follows its own right. The base's BeforeShow comes after this choice, so
    // _@NO_DETAILS is already set when it runs.
    if (parametr(kPrcUr) == AppLog::kJeden) {
        sbZakoncz->hide();
        sbRozlicz->hide();
    } else {
        sbRozlicz->setVisible(LogCommon::Uprawnienie(emp::kPrawoRozliczenia, QString()));
        sbZakoncz->setVisible(LogCommon::Uprawnienie(emp::kPrawoZakonczeniaDnia, QString()));
        // The full list offers no detail panel; the objects show in the restricted one.
        SetParam(QStringLiteral("_@NO_DETAILS"), AppLog::kJeden);
    }
    TxfmLista::BeforeShow();
    sbDrukNsr->setVisible(LogCommon::Uprawnienie(emp::kPrawoIdentyfikatora, QString()));
    // The two columns are left in view only when the list is a drop target. The grid goes along as
    // an object, the field names as one text with a colon before and after each name.
    if (DragDropId != kCelPrzeciagania && IF) {
        TvynParametry p;
        p.Obiekty.InsOvr(QStringLiteral("GRID"), tvMain);
        p.InsOvr(QStringLiteral("FIELD_NAMES"), QStringLiteral(":ZPRPZ_ILOSC:KOSZT_WG_AKORDU:"));
        IF->Exe(QStringLiteral("HIDE_COLUMNS"), &p);
    }
}

void TfmPrcLst::DodajWarunki()
{
    // The box is read anew at each call and its condition is kept apart from the fixed ones of
    // AfterCreate.
    if (ckAktywne->isChecked())
        warunek(rdMain->FilterConditions, kNieaktywny, vynSqlGlobal::woEqual, kZero);
    TxfmLista::DodajWarunki();
}

void TfmPrcLst::ckAktywnePropertiesChange()
{
    // No state is stored here, because DodajWarunki reads the box itself.
    Refresh(0);
}

void TfmPrcLst::przekazTrybUr(TAppMapa *params) const
{
    // Outside the restricted mode the map is left as it came, and a null map is accepted.
    if (params && parametr(kPrcUr) == AppLog::kJeden)
        (*params)[kPrcUr] = AppLog::kJeden;
}

int TfmPrcLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    // The mode is written before the base starts the operation, so whatever receives params there
    // already sees it.
    przekazTrybUr(params);
    return TxfmLista::DodajRekord(values, params);
}

int TfmPrcLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    przekazTrybUr(params);
    return TxfmLista::EdytujRekord(values, params);
}

int TfmPrcLst::KlonujRekord(TAppMapa *values, TAppMapa *params)
{
    przekazTrybUr(params);
    return TxfmLista::KlonujRekord(values, params);
}

bool TfmPrcLst::DropAccepted(const QString &sourceId, const QString &targetId)
{
    // Both ends have to fit: the target is this list's drop identifier and the source has a row in
    // kPrzydzialy.
    return targetId == kCelPrzeciagania && przydzial(sourceId);
}

void TfmPrcLst::OnDrop(const QString &sourceId, const QString &ids, const QString &targetRecord)
{
    const Przydzial *p = przydzial(sourceId);
    bool liczba = false;
    // Text that is no whole number leaves liczba false. "17" gives 17 and passes, while "" and "0"
    // are turned away by the test below.
    const int pracownik = targetRecord.trimmed().toInt(&liczba);
    // The window's own DragDropId is tested here, whereas DropAccepted sees only the targetId
    // handed to it.
    if (DragDropId != kCelPrzeciagania || !p || !liczba || pracownik <= 0 || !IF)
        return;
    // The dragged keys go on only as whole numbers.
    const QStringList klucze = vyn::views::KluczeCalkowite(ids);
    if (klucze.isEmpty())
        return;
    TvynParametry parametry;
    // One employee per drop, although the parameter is a list. Keys 4 and 5 dragged from
    // DRAG_PRZYDZIELENIE_ZPRPZ onto employee 17 give PRC_ID_LIST "17" and ZPRPZ_ID_LIST "4,5".
    parametry.InsOvr(QStringLiteral("PRC_ID_LIST"), QString::number(pracownik));
    parametry.InsOvr(QLatin1String(p->klucze), klucze.join(u','));
    IF->F(QStringLiteral("Ppr_Przydziel"), &parametry);
    Refresh(0);
    // The constant 1 passes the helper's test for a result above 0, so the source's list is
    // refreshed whenever it is open.
    odswiezOtwarta(p->lista, 1);
}

void TfmPrcLst::RamkiZalezne()
{
    // Created on the first call and kept, so a later call goes on with the same tab manager.
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
    // The index is looked up rather than taken as 0, so the registration stays right if another
    // tab is put in front.
    const int indeks = LogCommon::GetTabIndex(pcDetails, tsMsz);
    const int obiekty = identyfikator("MI_MPR");
    // With the tab hidden, or with no frame known under MI_MPR, no registration is made.
    if (!AppIF || !pcDetails->isTabVisible(indeks) || !AppIF->ListFrames.Val(obiekty))
        return;
    const TAppMapa parametry{{QStringLiteral("_@MASTER_MI"), QString::number(identyfikator("MI_PRC"))},
                             {QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_MPR_PRC")}};
    // The frame is tied to dsMain through its ID field; FK_MPR_PRC is the matching field on the
    // side of the objects.
    Zakladki->RejestrujRamke(dsMain.get(), obiekty, obiekty, obiekty, parametry, tsMsz, indeks, QStringLiteral("ID"));
}

void TfmPrcLst::sbRozliczClick()
{
    const int id = BiezaceId();
    if (id <= 0 || !LogicObject)
        return;
    TAppMapa parametry;
    // Only the current employee's key is passed, not the whole selection as in sbZakonczClick.
    LogicObject->Operacja(sloty::prc::kDrukujRozliczeniePracownikow, &parametry, this, id, nullptr);
}

void TfmPrcLst::sbDrukNsrClick()
{
    const int id = BiezaceId();
    if (id < 1 || !AppIF)
        return;
    // Without an opener under PI_PRCNSR the click ends quietly.
    const TPrintOpener &drukuj = AppIF->Prints.Val(identyfikator("PI_PRCNSR"));
    if (!drukuj)
        return;
    TAppMapa parametry{{QStringLiteral("_@FK_FIELD"), QStringLiteral("ID")}};
    drukuj(id, identyfikator("MI_PRC"), QStringLiteral("Identyfikator pracownika"), this, &parametry, nullptr);
}

void TfmPrcLst::sbZakonczClick()
{
    // A current row is required even though the operation below works on the marked ones.
    if (BiezaceId() <= 0 || !AppIF)
        return;
    // Any answer other than yes stops here, before the selection is read.
    if (AppIF->Kom(QStringLiteral("Czy na pewno zakończyć pracę zaznaczonych pracowników?"), vynKmn::kmnZapytanie)
        != vynKmn::odpTak)
        return;
    TAppMapa wybrane;
    MultiId(&wybrane);
    // The operation gets the selection as text, for example the keys 5 and 9 as "5,9"; this is why
    // the record id passed below is 0.
    TAppMapa parametry{
        {QStringLiteral("ID_PRC_LST"), vyn::views::KluczeCalkowite(wybrane[QStringLiteral("_@PK_LIST")]).join(u',')}};
    const int zakonczone =
        TLog::OperacjaObiektu(identyfikator("MI_ECZ"), sloty::ecz::kStopPracownicy, &parametry, this, 0, nullptr);
    // A missing work-time logic answers -1 after its log line; no count to tell then.
    if (zakonczone >= 0)
        vyn::views::KomunikatZakonczeniaPracy(zakonczone);
}

void TfmPrcLst::sbImportClick()
{
    if (!AppIF)
        return;
    TAppMapa wartosci;
    TAppMapa parametry{{QStringLiteral("_@TITLE"), QStringLiteral(" · IMPORT PRACOWNIKÓW · ")},
                       {QStringLiteral("_@ALLOW_MAXIMIZE"), AppLog::kJeden},
                       {QStringLiteral("TABELA"), QStringLiteral("PRACOWNICY")}};
    // The dialog's result is not read, so the list is refreshed after it closes in either case. No
    // current row is needed for this button.
    AppIF->Dialog(identyfikator("DI_IMPORT_EXCELL"), &wartosci, &parametry, nullptr);
    Refresh(0);
}

TfmPrcLstZal::TfmPrcLstZal(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmPrcLstZal::TfmPrcLstZal(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmPrcLstZal::~TfmPrcLstZal() = default;

void TfmPrcLstZal::zbuduj()
{
    // This variant has no group code and no production columns, and it is sorted by KOD where the
    // full list goes by NAZWISKO.
    ulozSiatke(*this, "fmPrcLstZal",
               {{"ID", 60, false, false},
                {"KOD", 100},
                {"IMIE", 120},
                {"NAZWISKO", 150},
                {"CZAS_PRACY", 80, true, true, "cxerIloscCalkowita"},
                {"STAWKA", 80, true, true, "cxerKwota"},
                {"NIEAKTYWNY", 80, true, true, "imNieaktywny"}},
               "KOD");
}

int TfmPrcLstZal::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    // The base's operation runs first, as the argument. Its result decides on the refresh and goes
    // back to the caller: 1 refreshes an open MI_GPRC list, 0 or a negative code leaves it alone.
    return odswiezOtwarta("MI_GPRC", TxfmListaZalezna::DodajRekord(values, params));
}

int TfmPrcLstZal::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    return odswiezOtwarta("MI_GPRC", TxfmListaBazowa::EdytujRekord(values, params));
}

int TfmPrcLstZal::KlonujRekord(TAppMapa *values, TAppMapa *params)
{
    return odswiezOtwarta("MI_GPRC", TxfmListaZalezna::KlonujRekord(values, params));
}

int TfmPrcLstZal::UsunRekord(int id, TAppMapa *params)
{
    return odswiezOtwarta("MI_GPRC", TxfmListaBazowa::UsunRekord(id, params));
}
