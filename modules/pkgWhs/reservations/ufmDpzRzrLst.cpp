// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDpzRzrLst.h"

#include "EditItem.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "RepositoryDelegate.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uDocSloty.h"
#include "uLog.h"
#include "uStnListy.h"
#include "uOrdSloty.h"
#include "uPrtPolecenia.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynPrzyciski.h"
#include "uvynRefreshData.h"
#include "uWhsSloty.h"
#include "uxfmKolumny.h"

#include <QBoxLayout>
#include <QMenu>
#include <QToolButton>

namespace w = vyn::widgets;

namespace {

// Shows order lines with their progress and reservation figures as a dependent list, and runs
// reservation commands on the current line. Both constructors build the columns and buttons
// through zbuduj; AfterCreate then reads which list is the master, and that choice steers the
// visible buttons, the extra condition, the hidden columns and the warehouse filter. The commands
// call operations of other logic classes by identifier and slot, then refresh the open lists
// affected. The master has to be stored before PodZamowieniem is first asked.
const QString kMagazynRzr = QStringLiteral("FK_MGZ");

// One value list for an image column, under the name by which DodajKolumny refers to it. wartosci
// does not own its entries: they live as long as the local table in repozytoriumRzr, so they have
// to be copied out before that function returns.
struct TListaWartosci
{
    const char *nazwa;
    bool obrazki;   // icons only, no text
    std::initializer_list<w::EditChoice> wartosci;
};

// The data module's items with the value lists of the image columns.
void repozytoriumRzr(w::EditRepository &repozytorium)
{
    const TListaWartosci listy[] = {
        {"imRzrPrdTyp",
         true,
         {{0, QStringLiteral("Towar"), 0}, {1, QStringLiteral("Produkt"), 1}, {2, QStringLiteral("Usługa"), 2}}},
        {"imRzrKontrolujStan", true, {{1, QStringLiteral("Stanowy"), 3}, {0, QStringLiteral("Niestanowy"), 4}}},
        {"imRzrStatusRealizacji",
         false,
         {{0, QStringLiteral("Oczekuje"), -1},
          {1, QStringLiteral("Częściowo"), -1},
          {2, QStringLiteral("Zrealizowane"), -1},
          {3, QStringLiteral("Zrealizowane (R)"), -1}}},
        {"imRzrTrybRezerwacji", true, {{0, QStringLiteral("Ręczna"), 5}, {1, QStringLiteral("Automatyczna"), 6}}},
        {"imRzrStatusDostepnosci",
         false,
         {{-1, QStringLiteral("Nie dotyczy"), -1},
          {0, QStringLiteral("Zrealizowano"), -1},
          {1, QStringLiteral("Zarezerwowano"), -1},
          {2, QStringLiteral("Dostępne"), -1},
          {3, QStringLiteral("Brak"), -1}}},
        {"imRzrRezerwacjaPartii",
         false,
         {{0, QString(), -1}, {1, QStringLiteral("Wymagana"), 7}, {2, QStringLiteral("Wymagana"), 8}}},
    };
    // Columns also name items that are missing from the table above, such as cxerIlosc, so the
    // shared items go into the same repository as the list's own.
    const w::EditRepository &wspolne = TAppRepozytoria::cxerMain();
    for (int i = 0; i < wspolne.count(); ++i)
        repozytorium.add(wspolne.at(i));
    for (const TListaWartosci &l : listy) {
        auto e = std::make_shared<w::EditItem>(QLatin1String(l.nazwa), w::EditKind::ImageComboBox);
        e->setImages(TAppRepozytoria::ListaObrazow(QStringLiteral("ilActions16")));
        e->changeProperties([&l](w::EditProperties &p) {
            p.readOnly = true;
            p.picturesOnly = l.obrazki;
            // Copies the entries, because the edit item outlives the local table they come from.
            p.choices.assign(l.wartosci.begin(), l.wartosci.end());
        });
        repozytorium.add(e);
    }
}

void ukryjKolumnyRzr(w::GridTableView *siatka, const QString &pola)
{
    if (!IF)
        return;
    TvynParametry p;
    p.Obiekty.InsOvr(QStringLiteral("GRID"), siatka);
    // The names are separated by colons, with one more at both ends, as in ":DKM_KOD:DKM_DATA:"; a
    // name added to such a text needs a colon on either side.
    p.InsOvr(QStringLiteral("FIELD_NAMES"), pola);
    IF->Exe(QStringLiteral("HIDE_COLUMNS"), &p);
}

void odswiezBiezacy(int identyfikator)
{
    // Without an application interface, or when no such list is found among the open ones, there
    // is nothing to refresh and the call does nothing.
    if (TxfmListaBazowa *lista = AppIF ? AppIF->OpenLists.Val(identyfikator) : nullptr)
        lista->RefreshRecord(lista->BiezaceId(), nullptr);
}

}   // namespace

TfmDpzRzrLst::TfmDpzRzrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmDpzRzrLst::TfmDpzRzrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmDpzRzrLst::~TfmDpzRzrLst() = default;

// Runs inside the constructors, so whatever depends on the master waits for AfterCreate.
void TfmDpzRzrLst::zbuduj()
{
    setObjectName(QStringLiteral("fmDpzRzrLst"));
    m_zamowienia = IDX("MI_DEWZO");
    cxgrMain->show();
    // The last text of a column names its edit item and has to match a name in repozytoriumRzr or
    // in the shared repository, letter for letter.
    DodajKolumny(*this,
                 {{"ID", 60, false, false},
                  {"DKM_KOD", 120},
                  {"DKM_DATA", 90},
                  {"KNT_KOD", 110},
                  {"KNT_NAZWA", 200},
                  {"PRD_KOD", 120},
                  {"PRD_NAZWA", 200, false},
                  {"PRD_OPIS", 200, false},
                  {"PRD_TYP", 40, true, true, "imRzrPrdTyp"},
                  {"KONTROLUJ_STAN", 40, true, true, "imRzrKontrolujStan"},
                  {"JM_SYMBOL", 40},
                  {"DPZ_ILOSC", 80, true, true, "cxerIlosc"},
                  {"ILOSC_DO_PRODUKCJI", 80, true, true, "cxerIlosc"},
                  {"ILOSC_ZREALIZOWANA", 80, true, true, "cxerIlosc"},
                  {"ILOSC_NIEZREALIZOWANA", 80, true, true, "cxerIlosc"},
                  {"STATUS_REALIZACJI", 100, true, true, "imRzrStatusRealizacji"},
                  {"RODZAJ_REZERWACJI", 60, false, false},
                  {"TRYB_REZERWACJI", 40, true, true, "imRzrTrybRezerwacji"},
                  {"ILOSC_ZAREZERWOWANA", 80, true, true, "cxerIlosc"},
                  {"ILOSC_DO_REZERWACJI", 80, true, true, "cxerIlosc"},
                  {"STAN_DYSPOZYCYJNY", 80, true, true, "cxerIlosc"},
                  {"ILOSC_BRAKUJACA", 80, true, true, "cxerIlosc"},
                  {"STATUS_DOSTEPNOSCI", 100, true, true, "imRzrStatusDostepnosci"},
                  {"MGZ_KOD", 80},
                  {"REZERWACJA_PARTII", 80, true, true, "imRzrRezerwacjaPartii"},
                  {"NUMERY_PARTII", 150},
                  {"DPZ_TERMIN_REALIZACJI", 90},
                  {"NSR_NUMER", 120}});
    w::EditRepository repozytorium;
    repozytoriumRzr(repozytorium);
    // Comes after DodajKolumny, so that the view already has the columns that name these items.
    w::applyRepository(*tvMain, repozytorium);
    StopkaListy(*tvMain, "PRD_KOD", {}, {true, false});

    // The cast is unchecked: paButtons must have a box layout, and another kind of layout here
    // would be undefined behaviour.
    auto *uklad = static_cast<QBoxLayout *>(paButtons->layout());
    sbRezerwacje = vyn::views::przycisk(paButtons, uklad, {"sbRezerwacje", "Rezerwacje", "Menadżer rezerwacji", true});
    // The window is the menu's parent and deletes it; setMenu does not pass ownership to the
    // button.
    pmRezerwacje = new QMenu(this);
    pmRezerwacje->setObjectName(QStringLiteral("pmRezerwacje"));
    miZarezerwuj = pmRezerwacje->addAction(QStringLiteral("Zarezerwuj brakującą ilość"));
    miZarezerwujIlosc = pmRezerwacje->addAction(QStringLiteral("Zarezerwuj ilość"));
    miZwolnij = pmRezerwacje->addAction(QStringLiteral("Zwolnij rezerwację"));
    miZarezerwuj->setObjectName(QStringLiteral("miZarezerwuj"));
    miZarezerwujIlosc->setObjectName(QStringLiteral("miZarezerwujIlosc"));
    miZwolnij->setObjectName(QStringLiteral("miZwolnij"));
    sbRezerwacje->setMenu(pmRezerwacje);
    // A press opens the menu at once, so the button has no click handler of its own, unlike the
    // two buttons made below.
    sbRezerwacje->setPopupMode(QToolButton::InstantPopup);
    connect(miZarezerwuj, &QAction::triggered, this, [this] { miZarezerwujClick(); });
    connect(miZarezerwujIlosc, &QAction::triggered, this, [this] { miZarezerwujIloscClick(); });
    connect(miZwolnij, &QAction::triggered, this, [this] { miZwolnijClick(); });
    sbIloscDoProdukcji = vyn::views::przycisk(paButtons, uklad,
                                              {"sbIloscDoProdukcji", "Ilość do produkcji", "Ilość do produkcji", true});
    sbStatus_Realizacji = vyn::views::przycisk(
        paButtons, uklad, {"sbStatus_Realizacji", "Realizacja", "Ustawienie / usunięcie znacznika realizacji", true});
    connect(sbIloscDoProdukcji, &QToolButton::clicked, this, [this] { sbIloscDoProdukcjiClick(); });
    connect(sbStatus_Realizacji, &QToolButton::clicked, this, [this] { sbStatus_RealizacjiClick(); });
}

void TfmDpzRzrLst::AfterCreate()
{
    // Stays 0 when no master is given. It is read ahead of the base's step because the visibility
    // of both buttons depends on it.
    m_master = parametrInt(QStringLiteral("_@MASTER_MI"), 0);
    sbStatus_Realizacji->setVisible(PodZamowieniem());
    sbIloscDoProdukcji->setVisible(PodZamowieniem());
    TxfmListaZalezna::AfterCreate();
}

void TfmDpzRzrLst::BeforeShow()
{
    // Only reserved lines under any other master, already for the first display.
    if (!PodZamowieniem())
        rdMain->Conditions.insert(
            {QStringLiteral("ZAREZERWOWANO"),
             TvynDbWhereConditions(vynSqlGlobal::woGreater, QStringLiteral("0"), QString(), false, false)});
    // The condition is inserted before this call and the columns are hidden after it; moving the
    // insertion below would leave the base's step without the condition.
    TxfmListaZalezna::BeforeShow();
    ukryjKolumnyRzr(tvMain,
                    PodZamowieniem()
                        ? QStringLiteral(":DKM_KOD:DKM_DATA:KNT_KOD:KNT_NAZWA:MGZ_KOD:")
                        : QStringLiteral(":PRD_KOD:PRD_NAZWA:PRD_OPIS:PRD_TYP:KONTROLUJ_STAN:JM_SYMBOL:DPZ_ILOSC:"
                                         "ILOSC_ZREALIZOWANA:ILOSC_NIEZREALIZOWANA:STATUS_REALIZACJI:"
                                         "RODZAJ_REZERWACJI:STAN_DYSPOZYCYJNY:ILOSC_BRAKUJACA:"
                                         "STATUS_DOSTEPNOSCI:"));
}

int TfmDpzRzrLst::ExecCmd(const QString &command, TAppMapa *values)
{
    // Under an order the list shows the order's lines in every warehouse.
    const TAppMapa bezMagazynu;
    // Under an order an empty map replaces the caller's values, so a warehouse sent with the
    // command does not reach the filter on FK_MGZ. The caller's map itself is not changed.
    return whs::aktualizujWarunki(*this, command, PodZamowieniem() ? &bezMagazynu : values, kMagazynRzr,
                                  vynSqlGlobal::woEqual);
}

// Turns every result without a usable key into -1, so 0 becomes -1 and 15 stays 15; the commands
// below then pass one single value for "no line".
int TfmDpzRzrLst::biezacy()
{
    const int id = BiezaceId();
    return id > 0 ? id : -1;
}

// In the stock and order lists just the current record is read again, while this list is refreshed
// as a whole, because other lines may show figures of the same stock.
void TfmDpzRzrLst::odswiezListy(int id)
{
    odswiezBiezacy(IDX("MI_SMG"));
    odswiezBiezacy(m_zamowienia);
    Refresh(id);
}

void TfmDpzRzrLst::rezerwuj(TAppMapa parametry)
{
    // Taken before the operation starts, so that the refresh afterwards gets the line the command
    // was meant for. The parameters come by value because the operation takes a map it is able to
    // modify.
    const int id = biezacy();
    TAppMapa wynik;
    if (TLog::OperacjaObiektu(IDX("MI_DPZ"), sloty::dpz::kRezerwacjaAsortymentu, &parametry, this, id, &wynik) >= 0)
        odswiezListy(id);
}

void TfmDpzRzrLst::miZarezerwujClick()
{
    rezerwuj({{QStringLiteral("PI_MAX"), AppLog::kJeden}, {QStringLiteral("PI_ILOSC"), AppLog::kJeden}});
}

void TfmDpzRzrLst::miZarezerwujIloscClick()
{
    // The same request as in miZarezerwujClick plus EDYCJA_ILOSCI, so a change to the common
    // parameters belongs in both places.
    rezerwuj({{QStringLiteral("PI_MAX"), AppLog::kJeden},
              {QStringLiteral("PI_ILOSC"), AppLog::kJeden},
              {QStringLiteral("EDYCJA_ILOSCI"), AppLog::kJeden}});
}

void TfmDpzRzrLst::miZwolnijClick()
{
    const int id = biezacy();
    // ZwolnijCalaRezerwacje reads the line from DPZ_ID and ignores the id argument, so the key has
    // to be in the map. No RBF_ID is given, which leads it to delete the line's rows. Answering No
    // there returns 0, and the lists are refreshed in that case too.
    TAppMapa linia{{QStringLiteral("DPZ_ID"), QString::number(id)}};
    if (TLog::OperacjaObiektu(IDX("MI_RZW"), sloty::rzw::kZwolnijCalaRezerwacje, &linia, this, id, nullptr) >= 0)
        odswiezListy(id);
}

void TfmDpzRzrLst::sbIloscDoProdukcjiClick()
{
    TAppMapa pusta;
    // Unlike the reservation commands, a result of 0 does not refresh the list here; it takes a
    // positive one.
    if (TLog::OperacjaObiektu(IDX("MI_ZSZ"), sloty::zsz::kUstawIloscDoProdukcji, &pusta, this, BiezaceId(), nullptr)
        > 0)
        Refresh(0);
}

void TfmDpzRzrLst::sbStatus_RealizacjiClick()
{
    const int id = BiezaceId();
    // Without a current line there is no status to change, and the refresh at the end needs a
    // valid key.
    if (id <= 0)
        return;
    TAppMapa parametry{{QStringLiteral("PI_MAX"), AppLog::kJeden}, {QStringLiteral("DOKUMENT"), QStringLiteral("ZO")}};
    TAppMapa wynik;
    // The result is not examined, so the order list and this line are read again whether or not
    // the status was changed. The rest of the list is left as it is.
    TLog::OperacjaObiektu(IDX("MI_DPZ"), sloty::dpz::kZmienStatusRealizacji, &parametry, this, id, &wynik);
    odswiezBiezacy(m_zamowienia);
    RefreshRecord(id, nullptr);
}
