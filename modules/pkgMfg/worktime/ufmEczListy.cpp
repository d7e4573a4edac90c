// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmEczListy.h"
#include "EditItem.h"

#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uLog.h"
#include "uMfgListy.h"
#include "uvynRefreshData.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>

namespace {

// Under this key the list tells the registration logic which kind of row was chosen: LogEcz picks
// its deletion question by it and refuses to edit kind "2".
const QString kRodzaj = QStringLiteral("RODZAJ_OPERACJI");

// The current row's column as text; empty without a current row.
QString biezace(const TxfmListaBazowa &lista, const char *kolumna)
{
    const int r = lista.tvMain->focusedRow();
    // Without focus, or on a row that holds no data, the kind comes back empty, so editing and
    // deleting end in nieobslugiwany and change nothing.
    if (r < 0 || !lista.tvMain->isDataRow(r))
        return QString();
    // The grid names its columns with the prefix "tvMain", so RODZAJ_OPERACJI is looked up as
    // tvMainRODZAJ_OPERACJI.
    return lista.tvMain->value(r, QStringLiteral("tvMain") + QLatin1String(kolumna)).toString().trimmed();
}

TLog *logikaIlosci()
{
    return AppIF ? AppIF->Logs.Val(IDX("MI_EIL")) : nullptr;
}

int nieobslugiwany()
{
    if (AppIF)
        AppIF->Kom(QStringLiteral("Nowy rodzaj operacji nie jest obsługiwany."), vynKmn::kmnInformacja, 0);
    return 0;
}

// The edit of the current row by its kind: the registration through the list's logic, the quantity
// through LogEil. Always the current row alone.
int edytujOperacje(TxfmListaBazowa &lista, TAppMapa *values, TAppMapa *params)
{
    // Local maps serve when the caller passes null, because the logic gets their addresses; a
    // caller's own map is used directly, so whatever is written to it reaches the caller.
    TAppMapa puste, pusteWartosci;
    TAppMapa &p = params ? *params : puste;
    TAppMapa &w = values ? *values : pusteWartosci;
    const QString rodzaj = biezace(lista, "RODZAJ_OPERACJI");
    p[kRodzaj] = rodzaj;
    // Kinds 0 and 1 are two rows of one registration, its start and its interval, so both open the
    // same record by the row's ID.
    if (rodzaj == u"0" || rodzaj == u"1")
        return lista.LogicObject ? lista.LogicObject->Edytuj(lista.BiezaceId(), &p, &w, &lista) : 0;
    if (rodzaj == u"2") {
        // A quantity row is edited by EIL_ID, the key of the quantity: with ID 40 and EIL_ID 7 the
        // form opens quantity 7. A missing logic object gives 0, as a refusal does.
        TLog *ilosci = logikaIlosci();
        return ilosci ? ilosci->Edytuj(biezace(lista, "EIL_ID").toInt(), &p, &w, &lista) : 0;
    }
    return nieobslugiwany();
}

int usunOperacje(TxfmListaBazowa &lista, int id, TAppMapa *params)
{
    TAppMapa puste;
    TAppMapa &p = params ? *params : puste;
    // The kind and the quantity key are taken from the current row, while a registration is
    // deleted by the id passed in, so both must name the same row when this is called.
    const QString rodzaj = biezace(lista, "RODZAJ_OPERACJI");
    if (rodzaj == u"0" || rodzaj == u"1") {
        p[kRodzaj] = rodzaj;
        return lista.LogicObject ? lista.LogicObject->UsunRekord(QString::number(id), &p) : 0;
    }
    if (rodzaj == u"2") {
        TLog *ilosci = logikaIlosci();
        // The caller's parameters are kept from the quantity logic; LogEil::Usun reads none.
        TAppMapa bezParametrow;
        return ilosci ? ilosci->UsunRekord(biezace(lista, "EIL_ID"), &bezParametrow) : 0;
    }
    return nieobslugiwany();
}

std::shared_ptr<vyn::widgets::EditItem> rodzajeOperacji()
{
    // The numbers are the kinds that edytujOperacje and usunOperacje test, so a new kind needs an
    // entry here and a branch in both. The name must equal the editor named in the RODZAJ_OPERACJI
    // column of the two lists.
    return EdytorStanow("imEczRodzaj",
                        {{0, QStringLiteral("Rozpoczęto"), 21},
                         {1, QStringLiteral("Wstrzymano/Zakończono"), 30},
                         {2, QStringLiteral("Wpisano ilość"), 45}});
}

void sortujPoCzasie(TxfmListaBazowa &lista)
{
    // Newest operations come first. The column is looked up by name, so this must run after
    // UstawListe has created the columns.
    lista.tvMain->setSortKeys({{lista.ZnajdzKolumne(QStringLiteral("CZAS_OPERACJI")), Qt::DescendingOrder}});
    StopkaListy(*lista.tvMain, "CZAS_OPERACJI", {{"ILOSC", "# ##0.0000"}});
}

}   // namespace

// ---- one item's operations ----

TfmEczZalLst::TfmEczZalLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    // Both constructors finish with zbuduj, so the list has the same columns whichever way it is
    // opened.
    zbuduj();
}

TfmEczZalLst::TfmEczZalLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmEczZalLst::zbuduj()
{
    // RODZAJ_OPERACJI and EIL_ID are more than display: biezace reads them from the grid to decide
    // what an edit or a deletion acts on, so neither may be dropped from the columns.
    mfg::UstawListe(*this, {"fmEczZalLst", mfg::pbDodaj | mfg::pbKlonuj},
                    {{"ID", 60, false, false},
                     {"EIL_ID", 60, false, false},   // the quantity a row of kind 2 names
                     {"CZAS_OPERACJI", 130},
                     {"RODZAJ_OPERACJI", 150, true, true, "imEczRodzaj"},
                     {"PRC_KOD", 100},
                     {"EPR_KOD", 100},
                     {"ILOSC", 90, true, true, "cxerIlosc", "# ##0.0000"},
                     {"CZYNNOSCI_KOD", 100}},
                    {rodzajeOperacji()});
    sortujPoCzasie(*this);
}

TfmEczZalLst::~TfmEczZalLst() = default;

int TfmEczZalLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    // Unlike TfmEczLst, this list asks for no refresh of its own after an edit.
    return edytujOperacje(*this, values, params);
}

int TfmEczZalLst::UsunRekord(int id, TAppMapa *params)
{
    return usunOperacje(*this, id, params);
}

// ---- every operation ----

TfmEczLst::TfmEczLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmEczLst::TfmEczLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmEczLst::~TfmEczLst() = default;

void TfmEczLst::zbuduj()
{
    // Every editor defined at the end of this call is found by name from the columns, so the
    // imEcz… names must agree in both places. RODZAJ_OPERACJI and EIL_ID are again needed by the
    // edit and delete helpers.
    mfg::UstawListe(*this, {"fmEczLst", mfg::pbDodaj | mfg::pbKlonuj},
                    {{"ID", 60, false, false},
                     {"EIL_ID", 60, false, false},   // the quantity a row of kind 2 names
                     {"CZAS_OPERACJI", 130},
                     {"RODZAJ_OPERACJI", 150, true, true, "imEczRodzaj"},
                     {"PRC_KOD", 100},
                     {"PRC_IMIE", 100},
                     {"PRC_NAZWISKO", 130},
                     {"EPR_KOD", 100},
                     {"ILOSC", 90, true, true, "cxerIlosc", "# ##0.0000"},
                     {"NUMER_SERYJNY", 120},
                     {"ZPRPZ_NUMER_PARTII", 110},
                     {"PRD_KOD", 110},
                     {"ZPRPZ_STATUS", 110, true, true, "imEczZprpzStatus"},
                     {"ZPRPZ_POSTEP_PRODUKCJI", 90, true, true, "cxerPostep"},
                     {"ZPR_KOD", 110},
                     {"DEW_KOD", 110},
                     {"ZPRPZ_ILOSC", 80},
                     {"EPR_LP", 40, false},
                     {"OTC_KOD", 100, false},
                     {"EPR_STATUS", 100, false, true, "imEczEprStatus"},
                     {"EPR_ILOSC_ZAKONCZONA", 90, false},
                     {"EPR_POSTEP", 90, false, true, "cxerPostep"},
                     {"UZT_TEXT", 120, false},
                     {"GPD_KOD", 100, false},
                     {"MSZ_KOD", 100, false},
                     {"MSZ_NAZWA", 150, false},
                     {"GPC_KOD", 100, false},
                     {"CZYNNOSCI_KOD", 100, false},
                     {"ZPR_NUMER_WEWNETRZNY", 100, false},
                     {"PRD_NAZWA", 200, false},
                     {"PRD_OPIS", 200, false}},
                    {rodzajeOperacji(),
                     EdytorStanow("imEczZprpzStatus",
                                  {{1, QStringLiteral("Planowanie"), 46},
                                   {2, QStringLiteral("W produkcji"), 21},
                                   {3, QStringLiteral("Produkt gotowy"), 45},
                                   {4, QStringLiteral("Zakończona"), 30}}),
                     EdytorStanow("imEczEprStatus",
                                  {{0, QStringLiteral("Oczekuje"), -1},
                                   {1, QStringLiteral("Rozpoczęty"), 21},
                                   {2, QStringLiteral("Zakończony"), 45}})});
    sortujPoCzasie(*this);
    // Several rows can be marked here, yet an edit still concerns the current one only.
    tvMain->setMultiSelect(true);
    // DodajWarunki uses this box without a null test, so it must exist before the list first
    // builds its conditions.
    ckTylkoNiezakonczone = new QCheckBox(QStringLiteral("Tylko niezakończona produkcja"), paFilters);
    ckTylkoNiezakonczone->setObjectName(QStringLiteral("ckTylkoNiezakonczone"));
    // Checked before the signal is connected, so the starting state causes no refresh while the
    // window is still being built.
    ckTylkoNiezakonczone->setChecked(true);
    // The cast is unchecked and relies on the filter panel having a horizontal box layout; with
    // another layout type the insertion below would be undefined behaviour.
    auto *filtry = static_cast<QHBoxLayout *>(paFilters->layout());
    // The box goes directly behind the label, which is then hidden, so it appears in the label's
    // place.
    filtry->insertWidget(filtry->indexOf(laFilter) + 1, ckTylkoNiezakonczone);
    laFilter->hide();
    paFilters->show();
    // The new state is not passed on, since DodajWarunki reads it from the box itself.
    connect(ckTylkoNiezakonczone, &QCheckBox::toggled, this, [this] { ckTylkoNiezakonczonePropertiesChange(); });
}

void TfmEczLst::AfterCreate()
{
    mfg::TytulDomyslny(*this, " · REJESTRACJA CZASU PRACY · ");
    TxfmLista::AfterCreate();
}

void TfmEczLst::DodajWarunki()
{
    TxfmLista::DodajWarunki();
    // With the box checked, states 1 to 3 (planning, in production, product ready) remain and 4,
    // finished, drops out; unchecked, no condition on the state is added here.
    if (ckTylkoNiezakonczone->isChecked())
        mfg::WarunekOdswiezenia(*this, "ZPRPZ_STATUS", vynSqlGlobal::woLess, QStringLiteral("4"));
}

int TfmEczLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    const int wynik = edytujOperacje(*this, values, params);
    // An edited quantity can lower the finished quantity of its stage, which this list shows on
    // other rows as well, so the whole list is read again. A cancelled or refused edit (0 or a
    // negative code) leaves it alone.
    if (wynik > 0)
        Refresh(0);
    return wynik;
}

int TfmEczLst::UsunRekord(int id, TAppMapa *params)
{
    // The result goes back unchanged and, unlike after an edit, no refresh is requested here.
    return usunOperacje(*this, id, params);
}

void TfmEczLst::ckTylkoNiezakonczonePropertiesChange()
{
    Refresh(0);
}

#include "moc_ufmEczListy.cpp"
