// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmSdzLst.h"

#include "Convert.h"
#include "EditItem.h"
#include "EditorTypes.h"
#include "GridControl.h"
#include "GridSummary.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uLogSrwDzl.h"
#include "uMchEdycjaKomorek.h"
#include "uMchListy.h"
#include "uMchOkres.h"
#include "uMchRejestracja.h"
#include "uSdzAkcje.h"
#include "uvynDbControls2.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uvynView.h"
#include "uvynZakladki.h"
#include "uMchPomoc.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {

namespace w = vyn::widgets;

// The two fields ZapiszKomorke accepts; AfterCreate offers the same two for editing in the grid.
const QString kData = QStringLiteral("DATA");
const QString kWynik = QStringLiteral("WYKONANO");
const QString kPlanowana = QStringLiteral("DATA_PLANOWANA");
// Must equal the item name given to the REALIZACJA column in kKolumnySdzLst, where it is spelled
// out again.
const QString kRealizacja = QStringLiteral("imSdzRealizacja");
// Keys per statement when counting executed rows: 1200 keys make batches of 500, 500 and 200.
constexpr int kPaczka = 500;
// Keys of period rows for the combo box: the first is the initial choice, the second replaces it
// when HIDE_BUTTONS hides the filters.
constexpr int kOkresDomyslny = 3;
constexpr int kOkresWyboru = 1;

// The summaries in zbuduj address columns as "tvMain" plus the field name, for instance
// tvMainCZAS_PLANOWANY, so a field renamed here must be renamed there too.
const std::vector<mch::TKolumna> kKolumnySdzLst = {
    {"ID", 60, false, false},
    {"DATA_PLANOWANA", 90},
    {"DATA", 120, true, true, "cxerDataCzas"},
    {"MSZ_KOD", 100},
    {"MSZ_NAZWA", 200, false},
    {"DZL_KOD", 100},
    {"DZL_OPIS", 250},
    {"CZAS_PLANOWANY", 90},
    {"CZAS_RZECZYWISTY", 90},
    {"CZAS_RZECZYWISTY_MAX", 90},
    {"KOSZT_PRACOWNIKOW", 100, true, true, "cxerKwota"},
    {"PRACOWNICY_PRZYDZIELENI", 150},
    {"REALIZACJA", 60, true, true, "imSdzRealizacja"},
    {"WYKONANO", 110, true, true, "imSdzStatus"},
    {"STAN_LICZNIKA", 90, false},
    {"LMS_KOD", 100, false},
    {"GMS_NAZWA", 150, false},
    {"GDZ_NAZWA", 150, false},
    {"SRW_NUMER", 100, false},
};

// Read twice, by zbuduj to add the tab and by RamkiZalezne. FK_SCS_SDZ ties a work time to its
// activity, the same field sbRealizujClick fills in for a new one.
const std::vector<mch::TZakladka> kZakladkiSdzLst = {
    {"tsRealizacja", "Realizacja", "MI_SCS", "MI_SCS", "MI_SCS", "FK_SCS_SDZ", {{"_@TITLE", " · Czas realizacji · "}}},
};

// The status flag as one of two pictures.
std::shared_ptr<w::EditItem> realizacja()
{
    auto e = std::make_shared<w::EditItem>(kRealizacja, w::EditKind::ImageComboBox);
    e->setImages(TAppRepozytoria::ListaObrazow(QStringLiteral("ilActions16")));
    e->changeProperties([](w::EditProperties &p) {
        p.readOnly = true;
        p.picturesOnly = true;
        p.alignment = Qt::AlignCenter;
        p.choices = {{0, QStringLiteral("Nie realizowana"), 81}, {1, QStringLiteral("W realizacji"), 33}};
    });
    return e;
}

// The application's own date wins over the computer's clock when it is valid. The period filter
// and the print range both start from it, so they agree on what today is.
QDate dzis()
{
    return AppData && AppData->Data.isValid() ? AppData->Data.date() : QDate::currentDate();
}

}   // namespace

TfmSdzLst::TfmSdzLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmSdzLst::TfmSdzLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmSdzLst::~TfmSdzLst() = default;

// Shared by both constructors. It creates the controls, while the period list, the conditions and
// the parameters wait for AfterCreate, which relies on the buttons and filters made here.
void TfmSdzLst::zbuduj()
{
    setObjectName(QStringLiteral("fmSdzLst"));
    cxgrMain->show();
    mch::DodajKolumny(*this, kKolumnySdzLst);
    mch::DodajZakladki(*this, kZakladkiSdzLst);
    using w::SummaryItem;
    using w::SummaryKind;
    std::vector<SummaryItem> sumy;
    for (const char *pole : {"CZAS_PLANOWANY", "CZAS_RZECZYWISTY", "CZAS_RZECZYWISTY_MAX"})
        sumy.push_back(
            {QStringLiteral("tvMain") + QLatin1String(pole), SummaryKind::Sum, QStringLiteral(",0;-,0"), QString()});
    sumy.push_back({QStringLiteral("tvMainKOSZT_PRACOWNIKOW"), SummaryKind::Sum, QString(), QString()});
    tvMain->setFooterSummaries(sumy);
    // Built from the footer's list, so a sum added there shows up under each group as well.
    tvMain->setGroupSummaries(w::groupSummariesOf(sumy, {w::GroupSummaryPlace::GroupFooter}));

    // Cloning can be started from the button and from the menu, so both are hidden.
    sbKlonuj->hide();
    miKlonujRekord->setVisible(false);
    sbDrukuj->show();
    connect(sbDrukuj, &QToolButton::clicked, this, [this] { sbDrukujClick(); });
    const auto przyciski = sdz::Przyciski(
        *this,
        {{{"sbPlanuj", "Planuj", "Planuj czynności", true}, "appointment-new", [this] { sbPlanujClick(); }},
         {{"sbDodajPracownikow", "Przydziel", "Przydziel pracowników do zaznaczonych czynności", true},
          "list-add",
          [this] { sdz::Pracownicy(*this, false); }},
         {{"sbUsunPracownikow", "Usuń przydział", "Usuń pracowników z wybranych czynności", true},
          "list-remove",
          [this] { sdz::Pracownicy(*this, true); }},
         {{"sbZmienDaty", "Przesuń", "Przesuń zaznaczone czynności na inny dzień", true},
          "go-jump",
          [this] { sbZmienDatyClick(); }},
         {{"sbRealizuj", "Realizuj", "Realizuj", true}, "media-playback-start", [this] { sbRealizujClick(); }}},
        false);
    // The indexes follow the order of the list above; a button inserted in the middle shifts the
    // ones after it.
    sbPlanuj = przyciski[0];
    sbDodajPracownikow = przyciski[1];
    sbUsunPracownikow = przyciski[2];
    sbZmienDaty = przyciski[3];
    sbRealizuj = przyciski[4];
    zbudujFiltry();
}

void TfmSdzLst::zbudujFiltry()
{
    const mch::TFiltrOkresu okres = mch::FiltrOkresu(*this, dzis());
    cbPcz = okres.cbPcz;
    ckOd = okres.ckOd;
    dtOd = okres.dtOd;
    ckDo = okres.ckDo;
    dtDo = okres.dtDo;

    // These handlers go through odswiezGdyWolny because cbPczChange sets the same controls from
    // code; each change would otherwise reload the list with a half-set period.
    connect(ckOd, &QCheckBox::toggled, this, [this] { odswiezGdyWolny(); });
    connect(ckDo, &QCheckBox::toggled, this, [this] { odswiezGdyWolny(); });
    // editingFinished comes when the user leaves the field or presses Enter, not when code sets
    // the date; dateChanged of the other field comes for both.
    connect(dtOd, &QDateEdit::editingFinished, this, [this] { odswiezGdyWolny(); });
    connect(dtDo, &QDateEdit::dateChanged, this, [this] { odswiezGdyWolny(); });
}

// The order matters: the period box is filled before its handler is connected, the conditions and
// the period are set next, and the base class goes last, when all of that is in place.
void TfmSdzLst::AfterCreate()
{
    const QString zlecenie = parametr(QStringLiteral("FK_SRW"));
    Okresy = std::make_unique<TvynComboBoxId2>(cbPcz, QString::number(kOkresDomyslny), false);
    Okresy->SetView(AppIF ? AppIF->Tables.Val(IDX("MI_PCZ")) : nullptr, QStringLiteral("OPIS"), QString(),
                    QStringLiteral("NUMER"));
    connect(cbPcz, &w::EditorWidget::valueChanged, this, [this] { cbPczChange(); });
    if (!zlecenie.isEmpty()) {
        // A key that is no integer matches no activity.
        rdMain->Conditions.insert(
            {QStringLiteral("FK_SDZ_SRW"),
             TvynDbWhereConditions(vynSqlGlobal::woEqual, QString::number(zlecenie.trimmed().toInt()), QString(), false,
                                   false)});
    }
    if (parametr(QStringLiteral("HIDE_BUTTONS")) == AppLog::kJeden) {
        for (QToolButton *b : {sbDrukuj, sbPlanuj, sbDodajPracownikow, sbUsunPracownikow, sbRealizuj, sbZmienDaty})
            b->hide();
        paFilters->hide();
        // The user cannot reach the hidden filters, so the period is fixed here, before
        // cbPczChange turns it into dates.
        Okresy->ChangeId(kOkresWyboru);
    }
    cbPczChange();
    if (parametr(QStringLiteral("_@TITLE")).isEmpty())
        SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · CZYNNOŚCI ZAPLANOWANE · "));
    // Without EDIT_GRID_FIELD = "1" the list of editable fields is empty, yet the status picture
    // and the double click below are still set up.
    const QStringList edytowalne =
        parametr(QStringLiteral("EDIT_GRID_FIELD")) == AppLog::kJeden ? QStringList{kData, kWynik} : QStringList();
    mch::EdycjaKomorek(
        *this, edytowalne,
        [this](int wiersz, const QString &pole, const QVariant &v) { return ZapiszKomorke(wiersz, pole, v); },
        {realizacja()},
        [this](int wiersz, int kolumna) {
            // A handler set from outside takes the double click; without one it starts a work time
            // for the current row, like the Realizuj button.
            if (OnRecordDblClick)
                return tvMainCellDblClick(wiersz, kolumna);
            sbRealizujClick();
            return true;
        });
    TxfmLista::AfterCreate();
}

void TfmSdzLst::RamkiZalezne()
{
    mch::RamkiZalezne(*this, kZakladkiSdzLst);
}

mch::TFiltrOkresu TfmSdzLst::okres() const
{
    return {cbPcz, ckOd, dtOd, ckDo, dtDo};
}

void TfmSdzLst::odswiezGdyWolny()
{
    if (!Zajety)
        Refresh(0);
}

void TfmSdzLst::cbPczChange()
{
    // Raised while the dates and check boxes are written, so that their signals do not reload the
    // list; the single reload comes at the end.
    Zajety = true;
    // No combo box yet, or a NUMER that is no number, gives 0, and the period is then passed on as
    // not set (numer > 0 is false).
    const int numer = Okresy ? vyn::rtl::StrToIntDef(Okresy->GetValue(QStringLiteral("NUMER")), 0) : 0;
    QDateTime od;
    QDateTime do_;
    LogCommon::UstawDatyDlaOkresu(QDateTime(dzis(), QTime(0, 0)), numer, od, do_);
    mch::UstawOkres(okres(), numer > 0, od.date(), do_.date());
    Zajety = false;
    // Before the list is shown, as during AfterCreate, just the filter controls are set.
    if (isVisible())
        Refresh(0);
}

void TfmSdzLst::DodajWarunki()
{
    // The period applies to the planned day, not to DATA: an activity planned for May and carried
    // out in June is found under May.
    mch::WarunkiOkresu(*this, okres(), kPlanowana);
    TxfmLista::DodajWarunki();
}

int TfmSdzLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    // Tells the activities' logic to plan one definition for a chosen object through the form.
    if (params)
        (*params)[QStringLiteral("DO_MASZYNY")] = AppLog::kJeden;
    return TxfmLista::DodajRekord(values, params);
}

QStringList TfmSdzLst::Paczki(const QList<int> &klucze)
{
    QStringList paczki;
    // mid() cuts the last batch short, and an empty list gives no batch at all.
    for (qsizetype i = 0; i < klucze.size(); i += kPaczka)
        paczki << mch::TekstKluczy(klucze.mid(i, kPaczka));
    return paczki;
}

// Counts the rows with DATA filled in among the given keys. No keys or no view gives 0, and
// UsunRekord then asks its ordinary question.
int TfmSdzLst::Wykonanych(const QList<int> &klucze)
{
    TvynView *widok = AppIF ? AppIF->Views.Val(IDX("MI_SRWDZL")) : nullptr;
    if (!widok)
        return 0;
    int ile = 0;
    // Each batch's keys reach the statement through the data layer's key condition (its key table).
    for (const QString &paczka : Paczki(klucze)) {
        TvynConditions warunki;
        warunki.emplace(QStringLiteral("ID"),
                        TvynDbWhereConditions(vynSqlGlobal::woIn, paczka, QString(), false, false));
        // A negative count is taken as 0, so that it cannot lower the sum of the other batches.
        ile += std::max(0, widok->RecordCount(widok->MakeWhere(&warunki, QStringLiteral(" WHERE DATA IS NOT NULL"))));
    }
    return ile;
}

// Deletes the selected rows; id merely says that there is a current one and shapes the result. Any
// answer but yes returns 0 with nothing deleted.
int TfmSdzLst::UsunRekord(int id, TAppMapa *params)
{
    if (!SaRekordy() || id == 0 || !LogicObject || !AppIF)
        return 0;
    const QList<int> klucze = sdz::Zaznaczone(*this);
    if (klucze.isEmpty())
        return id;
    // A row of the plan (negative key) is never executed.
    QList<int> zapisane = klucze;
    // This reduced list serves the check alone; UsunWiele gets all the selected keys, negative
    // ones included, and stores those rows itself.
    zapisane.removeIf([](int k) { return k < 0; });
    const bool wykonane = Wykonanych(zapisane) > 0;
    const QString pytanie = wykonane
        ? QStringLiteral("Uwaga! Jedna lub więcej zaznaczonych do usunięcia czynności jest już wykonanych! "
                         "Czy mimo to usunąć zaznaczone rekordy?")
        : QStringLiteral("Czy na pewno usunąć zaznaczone rekordy?");
    if (AppIF->Kom(pytanie, wykonane ? vynKmn::kmnOstrzezenie : vynKmn::kmnZapytanie) != vynKmn::odpTak)
        return 0;
    // The flag below has to reach the logic even when the caller passes no params; it keeps the
    // user from being asked a second time.
    TAppMapa wlasne;
    TAppMapa *p = params ? params : &wlasne;
    (*p)[QStringLiteral("_@DONT_ASK")] = AppLog::kJeden;
    const int wynik = LogicObject->UsunWiele(mch::TekstKluczy(klucze), p);
    // A positive answer refreshes the list; the current key of a row of the plan is negative.
    return id > 0 ? id : std::max(wynik, 0);
}

void TfmSdzLst::sbZmienDatyClick()
{
    if (!SaRekordy() || !IF)
        return;
    const QList<int> klucze = sdz::Zaznaczone(*this);
    if (klucze.isEmpty())
        return;
    TvynParametry p(QStringLiteral("SDZ_IDS"), mch::TekstKluczy(klucze));
    // The function answers 0 even when days were moved, so its result cannot decide about the
    // refresh and the list is reloaded regardless.
    IF->F(QStringLiteral("Sdz_Zmien_Date"), &p);
    Refresh(0);
}

void TfmSdzLst::sbPlanujClick()
{
    if (IF) {
        TvynParametry p;
        // Called without parameters: the selection has no influence on the planning.
        IF->F(QStringLiteral("Dpl_Planuj"), &p);
    }
    Refresh(0);
}

void TfmSdzLst::sbRealizujClick()
{
    // A logic object of another class, or none, gives null here, and the method ends without doing
    // anything.
    auto *czynnosci = dynamic_cast<LogSrwDzl *>(LogicObject);
    const int biezacy = SaRekordy() && czynnosci ? BiezaceId() : 0;
    // Looked up before UtrwalJeden, so that a row of the plan is not stored when there is no logic
    // to add the work time.
    TLog *czasy = AppIF && biezacy != 0 ? AppIF->Logs.Val(IDX("MI_SCS")) : nullptr;
    // The work time points at a stored row.
    const int id = czasy ? czynnosci->UtrwalJeden(biezacy) : 0;
    if (id <= 0)
        return;
    TAppMapa params;
    TAppMapa wartosci{{QStringLiteral("FK_SCS_SDZ"), QString::number(id)}};
    const int wynik = czasy->Dodaj(&params, &wartosci, this);
    if (wynik <= 0)
        return;
    Refresh(0);
    // If a list of work times is open, it is reloaded with the key of the new one.
    if (TxfmListaBazowa *lista = AppIF->OpenLists.Val(IDX("MI_SCS")))
        lista->Refresh(wynik);
}

void TfmSdzLst::sbDrukujClick()
{
    const int okno = IDX("DI_DPL");
    if (!AppIF)
        return;
    // Proposes today and the 30 days after it: on 1 March the range ends on 31 March. The dialog
    // works on this map, and the dates are read back from it.
    TAppMapa wartosci{{QStringLiteral("DATA_OD"), vyn::rtl::DateToStr(dzis())},
                      {QStringLiteral("DATA_DO"), vyn::rtl::DateToStr(dzis().addDays(30))}};
    TAppMapa params;
    if (AppIF->Dialog(okno, &wartosci, &params, nullptr) <= 0)
        return;
    TAppMapa wydruk;
    for (const char *klucz : {"DATA_OD", "DATA_DO"})
        wydruk[QLatin1String(klucz)] = AppLog::vynValue(&wartosci, QLatin1String(klucz));
    // Prints each registered description with this code; when there is none, nothing is printed.
    for (const TOpisWydruku &opis : MchWydruki())
        if (QLatin1String(opis.wydruk) == u"PI_SPCPRC")
            Drukuj(opis, 0, this, &wydruk);
}

// False means the cell is not handled here: no key, another logic class or a field other than the
// two. An unchanged value and a refused save both return true.
bool TfmSdzLst::ZapiszKomorke(int wiersz, const QString &pole, const QVariant &wartosc)
{
    const int biezacy = mch::WartoscWiersza(*this, wiersz, QStringLiteral("ID")).toInt();
    const bool data = pole == kData;
    auto *czynnosci = dynamic_cast<LogSrwDzl *>(LogicObject);
    if (biezacy == 0 || !czynnosci || (!data && pole != kWynik))
        return false;
    // Leaving a cell as it was writes nothing, so a row of the plan is not stored just because
    // someone entered the cell.
    if (!mch::Zmieniona(mch::WartoscWiersza(*this, wiersz, pole), wartosc, data))
        return true;
    TAppMapa wartosci{{pole, mch::TekstWartosci(wartosc, data)}};
    // A row of the plan is stored first and shown under its stored key.
    const int zapisany = czynnosci->ZapiszPolaCzynnosci(biezacy, wartosci);
    // Row -7 stored as 120 continues as 120; a refusing code, which is not positive, keeps -7.
    const int id = zapisany > 0 ? zapisany : biezacy;
    // A refused save has shown its message; the list shows what is stored, after the grid has
    // finished with the cell.
    QMetaObject::invokeMethod(
        this,
        [this, id, data, nowy = id != biezacy] {
            // A newly stored row is not in the grid under its new key yet, so the whole list is
            // reloaded and placed on it. A change of WYKONANO in a stored row needs that one
            // record.
            if (data || nowy)
                Refresh(id);
            else
                RefreshRecord(id, nullptr);
        },
        Qt::QueuedConnection);
    return true;
}

#include "moc_ufmSdzLst.cpp"
