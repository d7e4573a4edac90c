// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmSpcPrcLst.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "GridControl.h"
#include "GridSummary.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uMchEdycjaKomorek.h"
#include "uMchFormularz.h"
#include "uMchListy.h"
#include "uMchPomoc.h"
#include "uMchRejestracja.h"
#include "uvynDbControls2.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uxDateTimeManager.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {

namespace w = vyn::widgets;

// Builds the list of activities per assigned employee, its period and employee filter, and the
// saving of three cells typed in the grid. The constructors lay out the columns and filter
// controls; AfterCreate then gives the controls their data and turns on cell editing. The filter
// controls end in Refresh, and DodajWarunki turns their state into conditions. A posted cell goes
// through ZapiszKomorke, which checks the activity's edit right, hands the value to zapiszCzynnosc
// or zapiszCzas and queues a reload of the row. Utworzona and Zajety hold refreshes back while the
// window is being created or a period is being applied.
const QString kDataSpcPrcLst = QStringLiteral("SDZ_DATA");
const QString kWynikSpcPrcLst = QStringLiteral("SDZ_WYKONANO");
const QString kCzas = QStringLiteral("CZAS_RZECZYWISTY");
constexpr int kOkresStartowy = 2;   // NUMER of the current week

const std::vector<mch::TKolumna> kKolumnySpcPrcLst = {
    {"ID", 60, false, false},
    {"PRC_KOD", 100},
    {"PRC_NAZWISKO_IMIE", 200, false},
    {"MSZ_KOD", 100},
    {"MSZ_NAZWA", 200, false},
    {"DZL_KOD", 100},
    {"DZL_OPIS", 250},
    {"SDZ_DATA", 120, true, true, "cxerDataCzas"},
    {"SDZ_DATA_PLANOWANA", 110},
    {"SDZ_WYKONANO", 110, true, true, "imSdzStatus"},
    {"SDZ_CZAS_PLANOWANY", 110},
    {"CZAS_RZECZYWISTY", 110, true, true, "cxerIloscCalkowita"},
    {"PRACOWNICY_PRZYDZIELENI", 150},
    {"SDZ_STAN_LICZNIKA", 90, false},
    {"LMS_KOD", 100, false},
    {"GMS_NAZWA", 150, false},
    {"GDZ_NAZWA", 150, false},
};

QString tekstSpcPrcLst(int n)
{
    return QString::number(n);
}

}   // namespace

TfmSpcPrcLst::TfmSpcPrcLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmSpcPrcLst::TfmSpcPrcLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

// Defined here, where the types held by the unique_ptr members are complete; the header just
// forward-declares them.
TfmSpcPrcLst::~TfmSpcPrcLst() = default;

void TfmSpcPrcLst::zbuduj()
{
    setObjectName(QStringLiteral("fmSpcPrcLst"));
    cxgrMain->show();
    mch::DodajKolumny(*this, kKolumnySpcPrcLst);
    std::vector<w::SummaryItem> sumy;
    for (const char *pole : {"SDZ_CZAS_PLANOWANY", "CZAS_RZECZYWISTY"})
        sumy.push_back(
            {QStringLiteral("tvMain") + QLatin1String(pole), w::SummaryKind::Sum, QStringLiteral(",0;-,0"), QString()});
    tvMain->setFooterSummaries(sumy);
    sbDrukuj->show();
    connect(sbDrukuj, &QToolButton::clicked, this, [this] { sbDrukujClick(); });

    const mch::TFiltrOkresu f = mch::FiltrOkresu(*this, mch::CzasSerwera().date());
    cbPcz = f.cbPcz;
    ckOd = f.ckOd;
    dtOd = f.dtOd;
    ckDo = f.ckDo;
    dtDo = f.dtDo;
    // The cast is unchecked: paFilters must have a QHBoxLayout by now, and dtDo must sit in it,
    // since its index places the next two widgets.
    auto *uklad = static_cast<QHBoxLayout *>(paFilters->layout());
    auto *etykieta = new QLabel(QStringLiteral("Pracownicy"), paFilters);
    etykieta->setObjectName(QStringLiteral("laPrc"));
    edFk_Prc = mch::Edytor<w::ButtonEdit>(QStringLiteral("edFk_Prc"), w::EditKind::ButtonEdit, 2);
    edFk_Prc->setParent(paFilters);
    edFk_Prc->setReadOnly(true);
    edFk_Prc->setMinimumWidth(150);
    // The index is raised before each insertion, so with dtDo at 5 the label goes to 6 and the
    // employee box to 7.
    int pozycja = uklad->indexOf(dtDo);
    uklad->insertWidget(++pozycja, etykieta);
    uklad->insertWidget(++pozycja, edFk_Prc);

    for (QCheckBox *ck : {ckOd, ckDo})
        connect(ck, &QCheckBox::toggled, this, [this] { odswiezGdyWolny(); });
    for (QDateEdit *dt : {dtOd, dtDo}) {
        connect(dt, &QDateEdit::editingFinished, this, [this] { odswiezGdyWolny(); });
        // A day picked in the popup is taken from the calendar's own signal, besides the end of
        // typing above. Qt returns a null calendarWidget() when the popup is off, so both date
        // boxes need it enabled.
        connect(dt->calendarWidget(), &QCalendarWidget::clicked, this, [this] { odswiezGdyWolny(); });
    }
    connect(edFk_Prc, &w::EditorWidget::buttonClicked, this, [this](int i) { edFk_PrcButtonClick(i); });
}

mch::TFiltrOkresu TfmSpcPrcLst::okres() const
{
    return {cbPcz, ckOd, dtOd, ckDo, dtDo};
}

void TfmSpcPrcLst::AfterCreate()
{
    // Stays false until the last line of this method, so the period set below cannot start a
    // refresh before the employee filter and the cell editing exist.
    Utworzona = false;
    mch::DomyslnyParametr(*this, QStringLiteral("_@TITLE"),
                          QStringLiteral(" · CZYNNOŚCI ZAPLANOWANE DLA PRACOWNIKÓW · "));
    const QString zlecenie = parametr(QStringLiteral("FK_SRW"));
    if (!zlecenie.isEmpty()) {
        // A key that is no integer matches no order.
        rdMain->Conditions.insert(
            {QStringLiteral("FK_SDZ_SRW"),
             TvynDbWhereConditions(vynSqlGlobal::woEqual, tekstSpcPrcLst(zlecenie.trimmed().toInt()), QString(), false,
                                   false)});
    }
    // The period table's rows are picked by key: the starting one is the row of the current week.
    TvynTable *okresy = AppIF ? AppIF->Tables.Val(IDX("MI_PCZ")) : nullptr;
    const TAppMapa startowy{{QStringLiteral("NUMER"), tekstSpcPrcLst(kOkresStartowy)}};
    // Looks the period up by its NUMER and takes the row's key, because the combo box is given a
    // key and not a number. Without the table the key is 0.
    const int klucz = okresy ? okresy->SelectPkValue(okresy->MakeWhere(&startowy, QString())) : 0;
    Okresy = std::make_unique<TvynComboBoxId2>(cbPcz, tekstSpcPrcLst(klucz), false);
    Okresy->SetView(okresy, QStringLiteral("OPIS"), QString(), QStringLiteral("NUMER"));
    cbPcz->setEnabled(true);
    connect(cbPcz, &w::EditorWidget::valueChanged, this, [this] { cbPczChange(); });
    // Called directly once, so that the starting period reaches the date bounds without waiting
    // for the user to change the box.
    cbPczChange();

    Pracownicy = std::make_unique<TvynEditMultiId>(edFk_Prc, QStringLiteral("WSZYSCY"));
    Pracownicy->SetView(AppIF ? AppIF->Tables.Val(IDX("MI_PRC")) : nullptr, QStringLiteral("KOD"),
                        QStringLiteral("(WSZYSCY)"));

    mch::EdycjaKomorek(
        *this, {kDataSpcPrcLst, kWynikSpcPrcLst, kCzas},
        [this](int wiersz, const QString &pole, const QVariant &v) { return ZapiszKomorke(wiersz, pole, v); });
    TxfmLista::AfterCreate();
    Utworzona = true;
}

// The empty override keeps the base version from running for this list.
void TfmSpcPrcLst::RamkiZalezne()
{}

void TfmSpcPrcLst::odswiezGdyWolny()
{
    // Ticks and dates also signal when cbPczChange sets them from code. Zajety drops those
    // signals, so one chosen period gives one refresh instead of one for each control that moved.
    if (!Zajety && Utworzona)
        Refresh(0);
}

void TfmSpcPrcLst::cbPczChange()
{
    Zajety = true;
    // A missing or non-numeric NUMER becomes 0. Then no dates are computed, od and do_ stay
    // invalid, and UstawOkres is told that there is no period.
    const int numer = Okresy ? vyn::rtl::StrToIntDef(Okresy->GetValue(QStringLiteral("NUMER")), 0) : 0;
    QDateTime od;
    QDateTime do_;
    if (numer > 0)
        TxDateTimeManager(numer, QString(), QString(), true, true, mch::CzasSerwera()).GetDates(od, do_);
    mch::UstawOkres(okres(), numer > 0, od.date(), do_.date());
    Zajety = false;
    // Refreshes after Zajety is cleared and the bounds are final. A list not yet shown or still
    // being created is skipped.
    if (isVisible() && Utworzona)
        Refresh(0);
}

void TfmSpcPrcLst::DodajWarunki()
{
    mch::WarunkiOkresu(*this, okres(), QStringLiteral("SDZ_DATA_PLANOWANA"));
    const QList<int> wybrani = mch::Klucze(Pracownicy ? Pracownicy->GetId() : QString());
    // With no employee chosen no condition is added, so the list is not narrowed by employee.
    if (!wybrani.isEmpty())
        rdMain->FilterConditions.insert(
            {QStringLiteral("FK_SPC_PRC"),
             TvynDbWhereConditions(vynSqlGlobal::woIn, mch::TekstKluczy(wybrani), QString(), false, false)});
    TxfmLista::DodajWarunki();
}

void TfmSpcPrcLst::edFk_PrcButtonClick(int przycisk)
{
    if (!Pracownicy)
        return;
    if (przycisk == 0) {
        // The map works both ways: it takes the present choice in as _@CHECK_IDS, and
        // WybraneKlucze reads the new choice from it after the window closes.
        TAppMapa wybor{{QStringLiteral("_@NO_DETAILS"), AppLog::kJeden},
                       {QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ PRACOWNIKÓW · ")},
                       {QStringLiteral("_@MULTISELECT"), AppLog::kJeden},
                       {QStringLiteral("_@CHECK"), AppLog::kJeden},
                       {QStringLiteral("_@CHECK_IDS"), Pracownicy->GetId()},
                       {QStringLiteral("NIE_SYSTEMOWY"), AppLog::kJeden},
                       {QStringLiteral("PRACOWNICY_UR"), AppLog::kJeden}};
        // A result of 0 or less keeps the former choice and skips the refresh. A positive result
        // with nothing ticked is different: it clears the choice, which means all employees.
        if (mch::Wybierz(IDX("MI_PRC"), wybor, this) <= 0)
            return;
        const QList<int> wybrani = mch::WybraneKlucze(wybor);
        if (wybrani.isEmpty())
            Pracownicy->SetNullId();
        else
            Pracownicy->ChangeId(mch::TekstKluczy(wybrani));
    } else if (przycisk == 1) {
        Pracownicy->SetNullId();
    } else {
        return;
    }
    Refresh(0);
}

void TfmSpcPrcLst::sbDrukujClick()
{
    // The period box is passed as null, so the ticks and the two dates describe the printed range.
    TAppMapa parametry = mch::DatyWydruku({nullptr, ckOd, dtOd, ckDo, dtDo});
    MchDrukuj("PI_SPCPRC", 0, this, &parametry);
}

// Returns false just for a field it does not handle. A refused right or a save that did not go
// through still gives true, and the queued reload brings back the stored values, so a caller
// cannot learn the outcome from the result.
bool TfmSpcPrcLst::ZapiszKomorke(int wiersz, const QString &pole, const QVariant &wartosc)
{
    const auto wartoscPola = [&](const char *kolumna) {
        return mch::WartoscWiersza(*this, wiersz, QLatin1String(kolumna));
    };
    // Two keys are in play. For a staff row with ID 12 and FK_SPC_SDZ 40, the right is asked and
    // the save is made for activity 40, while the grid row to reload is 12.
    const int id = wartoscPola("ID").toInt();
    const int czynnosc = wartoscPola("FK_SPC_SDZ").toInt();
    // A staff row of no activity has nothing to save; the activity's times and result are the
    // order's, under its edit right.
    if (id <= 0 || czynnosc <= 0)
        return true;
    TLog *log = AppIF ? AppIF->Logs.Val(IDX("MI_SRWDZL")) : nullptr;
    if (!log || log->Prawo(TLog::Polecenie::Edytuj, tekstSpcPrcLst(czynnosc)) < 1) {
        odswiezWiersz(id);
        return true;
    }
    if (pole == kCzas) {
        // An emptied time cell writes nothing and leaves the work-time record as it is; to store
        // zero minutes, 0 has to be entered.
        if (vyn::rtl::VarIsNull(wartosc) || wartosc.toString().trimmed().isEmpty())
            return true;
        zapiszCzas(czynnosc, wartoscPola("FK_SPC_PRC").toInt(), wartoscPola("FK_SDZ_SRW").toInt(), wartosc);
    } else {
        const bool data = pole == kDataSpcPrcLst;
        if (!data && pole != kWynikSpcPrcLst)
            return false;
        if (!mch::Zmieniona(mch::WartoscWiersza(*this, wiersz, pole), wartosc, data))
            return true;
        // The view's column names carry the prefix SDZ_, the activity's own fields do not, so the
        // name is translated here before the save.
        zapiszCzynnosc(czynnosc, data ? QStringLiteral("DATA") : QStringLiteral("WYKONANO"),
                       mch::TekstWartosci(wartosc, data));
    }
    odswiezWiersz(id);
    return true;
}

void TfmSpcPrcLst::zapiszCzynnosc(int czynnosc, const QString &kolumna, const QString &tekstWartosci)
{
    TLog *log = AppIF ? AppIF->Logs.Val(IDX("MI_SRWDZL")) : nullptr;
    if (!log)
        return;
    TAppMapa wartosci{{kolumna, tekstWartosci}};
    log->ZapiszPola(tekstSpcPrcLst(czynnosc), wartosci);
}

// The employee's minutes on the activity: one work-time record per employee and activity, made when
// missing (the first one of the activity puts it in realisation), never guessed among several.
void TfmSpcPrcLst::zapiszCzas(int czynnosc, int pracownik, int zlecenie, const QVariant &czas)
{
    TvynTable *czasy = mch::Tabela(IDX("MI_SCS"));
    bool liczba = false;
    // Fractions are rounded to whole minutes: 12.4 is stored as 12 and 12.5 as 13. Text that is no
    // number leaves liczba false and the method ends without writing.
    const int minuty = qRound(czas.toDouble(&liczba));
    if (!czasy || !liczba)
        return;
    // Serves twice: as the search condition for the employee's records of this activity and as the
    // first two fields of a new record.
    const TAppMapa swoje{{QStringLiteral("FK_SCS_SDZ"), tekstSpcPrcLst(czynnosc)},
                         {QStringLiteral("FK_SCS_PRC"), tekstSpcPrcLst(pracownik)}};
    const QString gdzie = czasy->MakeWhere(&swoje, QString());
    const int ile = czasy->RecordCount(gdzie);
    QString pole;
    if (ile == 1) {
        const int rekord = czasy->SelectPkValue(gdzie);
        TvynRecord zmiana{{QStringLiteral("CZAS"), tekstSpcPrcLst(minuty)}};
        if (rekord > 0)
            czasy->UpdatePk(&zmiana, pole, tekstSpcPrcLst(rekord), false, false);
    } else if (ile == 0) {
        TAppMapa nowy = swoje;
        // Start and end are set to null, so the new record carries a duration in CZAS and no clock
        // times.
        nowy[QStringLiteral("DATA_OD")] = AppLog::kNull;
        nowy[QStringLiteral("DATA_DO")] = AppLog::kNull;
        nowy[QStringLiteral("CZAS")] = tekstSpcPrcLst(minuty);
        // The order of the activity too, so that the time shows among the order's own.
        if (zlecenie > 0)
            nowy[QStringLiteral("FK_SCS_SRW")] = tekstSpcPrcLst(zlecenie);
        // Counts the records of all employees on the activity, and does so after the insert. If
        // employee 7 enters the first time on activity 40 the count is 1 and the activity is put
        // in realisation; when employee 9 follows it is 2 and the activity is left alone. Counting
        // before the insert would need 0 here.
        const TAppMapa czynnosci{{QStringLiteral("FK_SCS_SDZ"), tekstSpcPrcLst(czynnosc)}};
        if (mch::WstawRekord(IDX("MI_SCS"), "P_SCS_ID", nowy, false) > 0
            && czasy->RecordCount(czasy->MakeWhere(&czynnosci, QString())) == 1)
            oznaczRealizacje(czynnosc);
    } else if (AppIF) {
        AppIF->Kom(QStringLiteral("Wybrany pracownik miał już odnotowany czas więcej niż raz dla tej czynności. "
                                  "Proszę wprowdadzić zmiany w zakładce realizacja."),
                   vynKmn::kmnInformacja, 0);
    }
}

// The activity in realisation; one not done yet (no date, result 0) also done now with result 1.
void TfmSpcPrcLst::oznaczRealizacje(int czynnosc)
{
    TvynTable *czynnosci = mch::Tabela(IDX("MI_SRWDZL"));
    TvynRecord rekord;
    if (!czynnosci || czynnosci->SelectRecordPk(&rekord, tekstSpcPrcLst(czynnosc), true) < 1 || rekord.empty())
        return;
    TvynRecord zmiana{{QStringLiteral("REALIZACJA"), AppLog::kJeden}};
    // Both tests must hold. An activity that already has a date or another result keeps them and
    // gets REALIZACJA alone; an empty WYKONANO is not "0", so it is kept as well.
    if (rekord[QStringLiteral("DATA")].trimmed().isEmpty() && rekord[QStringLiteral("WYKONANO")].trimmed() == u"0") {
        zmiana[QStringLiteral("DATA")] = vyn::rtl::DateTimeToStr(mch::CzasSerwera());
        zmiana[QStringLiteral("WYKONANO")] = AppLog::kJeden;
    }
    QString pole;
    czynnosci->UpdatePk(&zmiana, pole, tekstSpcPrcLst(czynnosc), false, false);
}

// After the grid has finished with the cell: the row as stored.
void TfmSpcPrcLst::odswiezWiersz(int id)
{
    // The queued call runs from the event loop, once the cell's save handler has returned. With
    // this as its context, Qt drops the call if the list is destroyed first.
    QMetaObject::invokeMethod(
        this, [this, id] { RefreshRecord(id, nullptr); }, Qt::QueuedConnection);
}

#include "moc_ufmSpcPrcLst.cpp"
