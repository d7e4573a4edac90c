// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDpzRprLst.h"

#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uDocSloty.h"
#include "uLog.h"
#include "uMfgListy.h"
#include "uMfgSloty.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynPomocLogiki.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uvynView.h"
#include "uxfmKolumny.h"
#include "uxfmPolecenia.h"
#include "uxfmSumyListy.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {

// Lists the material demand with its reservations and starts the operations on the current
// component. Both constructors run zbuduj, which creates the columns, buttons and menu;
// AfterCreate and BeforeShow then only hide controls or columns according to the parameters.
// Adding, editing and substituting go through LogicObject, while reserving and releasing work on
// the document line that liniaBiezaca finds for the current row. The reservation commands refresh
// the list afterwards, the substitute only when it succeeded.
const QString kZeroRpr = QStringLiteral("0");

QString parametrRpr(const TxfmListaBazowa &l, const char *klucz, const QString &domyslna = QString())
{
    return AppLog::vynValue(l.Params, QLatin1String(klucz), domyslna);
}

}   // namespace

TfmDpzRprLst::TfmDpzRprLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmDpzRprLst::TfmDpzRprLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmDpzRprLst::~TfmDpzRprLst() = default;

void TfmDpzRprLst::zbuduj()
{
    constexpr const char *kIlosc = "# ##0.0000";
    constexpr const char *kKwota = "0.00";
    // Columns refer to their editors by name: STATUS_REZERWACJI, TYP_REZERWACJI and
    // REZERWACJA_PARTII use the three editors defined at the end of this call, so a name has to
    // change in both places.
    mfg::UstawListe(
        *this, {"fmDpzRprLst", mfg::pbKlonuj | mfg::pbUsun},
        {{"ID", 60, false, false},
         {"PRD_KOD", 120},
         {"PRD_NAZWA", 200, false},
         {"JM_KOD", 50},
         {"ILOSC", 90, true, true, "cxerIlosc", kIlosc},
         {"STATUS_REZERWACJI", 130, true, true, "imDpzRprStatus"},
         {"TYP_REZERWACJI", 40, true, true, "imDpzRprTyp"},
         {"ILOSC_ZAREZERWOWANA", 90, true, true, "cxerIlosc", kIlosc},
         {"ILOSC_BRAK", 90, true, true, "cxerIlosc", kIlosc},
         {"STAN", 90, true, true, "cxerIlosc", kIlosc},
         {"PRZEZNACZENIE", 120},
         {"PRD_CENA_BAZOWA_ZAKUPU", 90, true, true, "cxerKwota", kKwota},
         {"WARTOSC_BAZOWA_ZAKUPU", 90, true, true, "cxerKwota", kKwota},
         {"WARTOSC_BAZOWA_BRAK", 90, true, true, "cxerKwota", kKwota},
         {"EPR_KOD", 90},
         {"REZERWACJA_PARTII", 40, true, true, "imDpzRprPartie"},
         {"ZAREZERWOWANE_PARTIE", 150},
         {"MGZ_KOD", 80}},
        {EdytorStanow("imDpzRprStatus",
                      {{-2, QStringLiteral("Zużycie zerowe"), 46},
                       {-1, QStringLiteral("Niestanowy"), 21},
                       {0, QStringLiteral("Brak"), 47},
                       {1, QStringLiteral("Dostępny"), 45},
                       {2, QStringLiteral("Zarezerwowany"), 44}}),
         EdytorStanow("imDpzRprTyp",
                      {{255, QStringLiteral("Nie dotyczy"), 46},
                       {0, QStringLiteral("Ręczna"), 21},
                       {1, QStringLiteral("Automatyczna"), 45}}),
         EdytorStanow("imDpzRprPartie",
                      {{0, QString(), -1}, {1, QStringLiteral("Wymagana"), 21}, {2, QStringLiteral("Wymagana"), 45}})});
    StopkaListy(*tvMain, "PRD_KOD", {{"WARTOSC_BAZOWA_ZAKUPU", "0.00"}, {"WARTOSC_BAZOWA_BRAK", "0.00"}});
    sbDodaj->setToolTip(QStringLiteral("Dodaj składnik do produkcji"));
    sbEdytuj->setToolTip(QStringLiteral("Korekta zużycia surowca"));
    // Each new button is placed after the one before it: sbRezerwacje after sbEdytuj,
    // sbKorekta_Zuzycia after sbRezerwacje, btZamiennik after that. The order of creation must
    // therefore stay.
    sbRezerwacje = PrzyciskZaPoleceniem(*this, sbEdytuj, "sbRezerwacje", "Rezerwacje", "Menadżer rezerwacji");
    pmRezerwacje = new QMenu(sbRezerwacje);
    pmRezerwacje->setObjectName(QStringLiteral("pmRezerwacje"));
    miZarezerwuj = pmRezerwacje->addAction(QStringLiteral("Zarezerwuj brakującą ilość"));
    miZarezerwuj->setObjectName(QStringLiteral("miZarezerwuj"));
    miZwolnij = pmRezerwacje->addAction(QStringLiteral("Zwolnij rezerwację"));
    miZwolnij->setObjectName(QStringLiteral("miZwolnij"));
    sbRezerwacje->setMenu(pmRezerwacje);
    // A click opens the menu at once; the button has no action of its own.
    sbRezerwacje->setPopupMode(QToolButton::InstantPopup);
    sbKorekta_Zuzycia =
        PrzyciskZaPoleceniem(*this, sbRezerwacje, "sbKorekta_Zuzycia", "Korekta", "Korekta zużycia surowca");
    // Even hidden, this button stays in the layout and marks the place where btZamiennik is
    // inserted.
    sbKorekta_Zuzycia->hide();
    btZamiennik = new QPushButton(QStringLiteral("Użyj zamiennika"), paButtons);
    btZamiennik->setObjectName(QStringLiteral("btZamiennik"));
    if (auto *przyciski = qobject_cast<QHBoxLayout *>(paButtons->layout()))
        przyciski->insertWidget(przyciski->indexOf(sbKorekta_Zuzycia) + 1, btZamiennik);
    connect(miZarezerwuj, &QAction::triggered, this, [this] { miZarezerwujClick(); });
    connect(miZwolnij, &QAction::triggered, this, [this] { miZwolnijClick(); });
    connect(btZamiennik, &QPushButton::clicked, this, [this] { btZamiennikClick(); });
}

void TfmDpzRprLst::AfterCreate()
{
    mfg::TytulDomyslny(*this, " · ZAPOTRZEBOWANIE · ");
    // Any value other than "0" limits the list to rows without FK_ZPR. The condition is added
    // before the base class's AfterCreate, so it is already in place when that runs.
    if (parametrRpr(*this, "FK_ZPR_IS_NULL", kZeroRpr) != kZeroRpr)
        mfg::WarunekListy(*this, "FK_ZPR", vynSqlGlobal::woIsNull, QString());
    TxfmListaZalezna::AfterCreate();
    // btZamiennik is created by this class, so switching off editing has to hide it here.
    if (parametrRpr(*this, "_@DISABLE_EDITING", kZeroRpr) != kZeroRpr)
        btZamiennik->hide();
    const struct
    {
        const char *klucz;
        QWidget *kontrolka;
    } ukryte[] = {{"UKRYJ_REZERWACJE", sbRezerwacje},
                  {"UKRYJ_DODAWANIE_ZAMIENNIKI", btZamiennik},
                  {"UKRYJ_UZYJ_SUROWCA", sbDodaj},
                  {"UKRYJ_KOREKTA_ZUZYCIA", sbEdytuj}};
    // These switches act only on kJeden, unlike the two tests above, which react to any value but
    // "0". They only hide: a control hidden earlier is not shown again by another value.
    for (const auto &u : ukryte)
        if (parametrRpr(*this, u.klucz) == AppLog::kJeden)
            u.kontrolka->hide();
}

void TfmDpzRprLst::BeforeShow()
{
    TxfmListaZalezna::BeforeShow();
    if (parametrRpr(*this, "UKRYJ_CENE_WARTOSC") != AppLog::kJeden)
        return;
    // Grid columns are named "tvMain" plus the field name. A column that is not found gives a
    // negative index and is skipped.
    for (const char *kolumna : {"PRD_CENA_BAZOWA_ZAKUPU", "WARTOSC_BAZOWA_ZAKUPU", "WARTOSC_BAZOWA_BRAK"})
        if (const int k = tvMain->columnIndex(QStringLiteral("tvMain") + QLatin1String(kolumna)); k >= 0)
            tvMain->setColumnVisible(k, false);
}

void TfmDpzRprLst::Refresh(int id)
{
    TxfmListaZalezna::Refresh(id);
}

int TfmDpzRprLst::liniaBiezaca()
{
    // The grid has no FK_DPZ column, so the line is read from the view by the current row's key. A
    // missing row or a blank value gives 0.
    const auto wiersz =
        vyn::views::RekordKlucza(AppIF ? AppIF->Views.Val(IDX("MI_DPZRPR")) : nullptr, QString::number(BiezaceId()));
    const auto it = wiersz.find(QStringLiteral("FK_DPZ"));
    return it == wiersz.end() ? 0 : it->second.trimmed().toInt();
}

int TfmDpzRprLst::DodajRekord(TAppMapa *, TAppMapa *)
{
    const int id = BiezaceId();
    // The new material is added beside the current component, so an empty list has nothing to
    // start from and gives 0.
    if (id <= 0 || !LogicObject)
        return 0;
    TAppMapa puste;
    TAppMapa wynik;
    // This slot already stores the new component before its form is opened; that is why a
    // cancelled form has to be undone below.
    const int nowy = LogicObject->Operacja(sloty::zsr::kDodajSurowiecDoProdukcji, &puste, this, id, &wynik);
    if (nowy <= 0)
        return nowy;
    TAppMapa wartosci;
    TAppMapa params{{QStringLiteral("_@TITLE"), QStringLiteral(" · NOWY SKŁADNIK · ")},
                    {QStringLiteral("FK_ZSR_EPR_ENABLED"), AppLog::kJeden}};
    const int edycja = LogicObject->Edytuj(nowy, &params, &wartosci, this);
    // Anything but a successful edit, a failure as well as a cancel, takes the new material out
    // again.
    if (edycja <= 0) {
        QString linia;
        TvynTable *skladniki = vyn::views::Tabela(IDX("MI_ZSR"));
        // The removal goes through the document line, not the component row: the new component's
        // FK_DPZ is looked up and that line is deleted by the logic of MI_DPZ.
        if (!skladniki || skladniki->SelectFieldPk(linia, QStringLiteral("FK_DPZ"), QString::number(nowy)) <= 0)
            linia = kZeroRpr;
        if (TLog *linie = AppIF ? AppIF->Logs.Val(IDX("MI_DPZ")) : nullptr) {
            TAppMapa bez;
            linie->Usun(linia.trimmed(), &bez);
        }
    }
    // The caller gets the result of the edit, so a cancelled addition does not look like a new
    // record.
    return edycja;
}

void TfmDpzRprLst::miZarezerwujClick()
{
    if (!SaRekordy())
        return;
    // These are the same slot and parameters that LogZsr::Edytuj uses when the form's reservation
    // box is ticked.
    TAppMapa p{{QStringLiteral("PI_MAX"), AppLog::kJeden}, {QStringLiteral("PI_ILOSC"), AppLog::kJeden}};
    TLog::OperacjaObiektu(IDX("MI_DPZ"), sloty::dpz::kRezerwacjaAsortymentu, &p, this, liniaBiezaca(), nullptr);
    Refresh(BiezaceId());
}

void TfmDpzRprLst::miZwolnijClick()
{
    if (!SaRekordy())
        return;
    const QString funkcja = QStringLiteral("Dpz_Zwolnij_Rezerwacje");
    // This is the same named function that LogZsr::Edytuj calls after a consumption of 0. If it is
    // not registered, the list is just refreshed.
    if (IF && IF->Funkcje.Exs(funkcja)) {
        TvynParametry linia(QStringLiteral("DPZ.ID"), liniaBiezaca());
        IF->F(funkcja, &linia);
    }
    Refresh(BiezaceId());
}

void TfmDpzRprLst::btZamiennikClick()
{
    const int id = BiezaceId();
    if (id <= 0 || !LogicObject)
        return;
    TAppMapa puste;
    TAppMapa wynik;
    // 0 means that nothing was chosen or the item is finished, and a negative value is an error;
    // in both cases the rows shown are left alone.
    if (LogicObject->Operacja(sloty::zsr::kZamiennik, &puste, this, id, &wynik) > 0)
        Refresh(id);
}

#include "moc_ufmDpzRprLst.cpp"
