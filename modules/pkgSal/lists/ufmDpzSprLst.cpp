// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridControl.h"
#include "ufmDpzSprLst.h"

#include "GridTableView.h"
#include "Identifiers.h"
#include "uDocSloty.h"
#include "uLog.h"
#include "uSalListy.h"
#include "uxfmKolumny.h"

#include <QLabel>
#include <QToolButton>

namespace {

// The list base's record buttons an item list of a sales document does without.
void bezDodawania(TxfmListaBazowa &lista)
{
    // Each pointer is checked first, because a list may come without one of these buttons. Hiding
    // leaves the button in place, so code that refers to it still finds it.
    for (QToolButton *b : {lista.sbDodaj, lista.sbKlonuj, lista.sbUsun})
        if (b)
            b->hide();
}

}   // namespace

// ---- items of a sales document -----------------------------------------------------------------

TfmDpzSprLst::TfmDpzSprLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

// The maps are taken by value and moved into the base, so they hold nothing useful once the
// initialiser list has run. Anything later must read the parameters through the base.
TfmDpzSprLst::TfmDpzSprLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

// Runs once, from either constructor, after the base has made the grid, the title and the buttons.
// The columns have to be added before the sort key, which looks its column up by name.
void TfmDpzSprLst::zbuduj()
{
    setObjectName(QStringLiteral("fmDpzSprLst"));
    stxTytul->setText(QStringLiteral(" · SPECYFIKACJA DOKUMENTU SPRZEDAŻY · "));
    cxgrMain->show();
    // The last text of a column names its editor. REZERWACJA_PARTII names the one defined just
    // below, so the two strings must stay the same.
    DodajKolumny(*this,
                 {{"ID", 20, false, false},
                  {"LP", 30, true, true, "cxerIloscCalkowita"},
                  {"PRD_KOD", 110},
                  {"PRD_NAZWA", 200},
                  {"PKWIU", 80, false},
                  {"PRD_OPIS", 150, false},
                  {"JM_KOD", 40},
                  {"JM_BAZOWA_KOD", 40, false},
                  {"ILOSC_JM", 70, true, true, "cxerIlosc"},
                  {"ILOSC", 70, false, true, "cxerIlosc"},
                  {"SVT_KOD", 50},
                  {"CENA_WALUTA", 80, false, true, "cxerCena"},
                  {"CENA_PLN", 80, false, true, "cxerCena"},
                  {"RABAT", 60, false, true, "cxerKwota"},
                  {"CENA_WALUTA_RABAT", 80, true, true, "cxerCena"},
                  {"CENA_PLN_RABAT", 80, false, true, "cxerCena"},
                  {"WARTOSC_NETTO", 80, true, true, "cxerKwota"},
                  {"WARTOSC_VAT", 80, true, true, "cxerKwota"},
                  {"WARTOSC_BRUTTO", 80, true, true, "cxerKwota"},
                  {"WARTOSC_NETTO_PLN", 80, false, true, "cxerKwota"},
                  {"WARTOSC_VAT_PLN", 80, false, true, "cxerKwota"},
                  {"WARTOSC_BRUTTO_PLN", 80, false, true, "cxerKwota"},
                  {"REZERWACJA_PARTII", 90, true, true, "imDpzSprRezerwacjaPartii"},
                  {"NUMERY_PARTII", 150},
                  {"PRD_KOD_U_ODBIORCY", 110, false},
                  {"PRD_NAZWA_U_ODBIORCY", 150, false}});
    // States 1 and 2 share this text, so a row of either reads the same and only the picture tells
    // them apart.
    const QString wymagana = QStringLiteral("Wymagana");
    // A row with 0 shows an empty text, 1 shows the text alone, and 2 adds the error picture; -1
    // stands where a state has no picture.
    ZastosujEdytory(*this,
                    {sal::Stany("imDpzSprRezerwacjaPartii",
                                {{0, QString(), -1}, {1, wymagana, -1}, {2, wymagana, sal::kObrazekBledu}}, false)});
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("LP")), Qt::AscendingOrder}});
    bezDodawania(*this);
    sbRezerwacje = PrzyciskZa(sbEdytuj, "sbRezerwacje", "Rezerwacje", 22);
    // With this as the context object, Qt drops the connection when the list is destroyed, so the
    // lambda cannot run on a dead list.
    connect(sbRezerwacje, &QToolButton::clicked, this, [this] { sbRezerwacjeClick(); });
}

void TfmDpzSprLst::sbRezerwacjeClick()
{
    const int id = BiezaceId();
    if (id <= 0)
        return;
    // The key travels as text: current item 57 gives DPZ_ID = "57". The map is a local passed by
    // address, so it has to live until the operation returns.
    TAppMapa parametry{{QStringLiteral("DPZ_ID"), QString::number(id)}};
    // A result of 0 or less leaves the rows as they are, which also keeps the user's place when
    // nothing was reserved.
    if (TLog::OperacjaObiektu(IDX("MI_DPZ"), sloty::dpz::kRezerwacjaPozycjiWydania, &parametry, nullptr, 0, nullptr)
        > 0)
        Refresh(0);
}

// ---- advance items -----------------------------------------------------------------------------

TfmDpzZalLst::TfmDpzZalLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmDpzZalLst::TfmDpzZalLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

// Same build order as the sales items, but with no title, sort key or extra button set here.
void TfmDpzZalLst::zbuduj()
{
    setObjectName(QStringLiteral("fmDpzZalLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 20, false, false},
                  {"LP", 30, true, true, "cxerIloscCalkowita"},
                  {"PRD_KOD", 110},
                  {"PRD_NAZWA", 200, false},
                  {"PRD_OPIS", 150, false},
                  {"JM_KOD", 40},
                  {"ILOSC", 70, true, true, "cxerIlosc"},
                  {"CENA_WALUTA", 80, false, true, "cxerCena"},
                  {"CENA_PLN", 80, false, true, "cxerCena"},
                  {"RABAT", 60, false, true, "cxerKwota"},
                  {"CENA_WALUTA_RABAT", 80, true, true, "cxerCena"},
                  {"CENA_PLN_RABAT", 80, false, true, "cxerCena"},
                  {"ZALICZKA_SVT_KOD", 50},
                  {"WARTOSC_NETTO", 80, false, true, "cxerKwota"},
                  {"WARTOSC_VAT", 80, false, true, "cxerKwota"},
                  {"WARTOSC_BRUTTO", 80, true, true, "cxerKwota"},
                  {"WARTOSC_NETTO_PLN", 80, false, true, "cxerKwota"},
                  {"WARTOSC_VAT_PLN", 80, false, true, "cxerKwota"},
                  {"WARTOSC_BRUTTO_PLN", 80, false, true, "cxerKwota"},
                  {"ZALICZKA_WALUTA_NETTO", 80, false, true, "cxerKwota"},
                  {"ZALICZKA_WALUTA_VAT", 80, true, true, "cxerKwota"},
                  {"ZALICZKA_WALUTA_BRUTTO", 80, true, true, "cxerKwota"},
                  {"ZALICZKA_PLN_NETTO", 80, false, true, "cxerKwota"},
                  {"ZALICZKA_PLN_VAT", 80, false, true, "cxerKwota"},
                  {"ZALICZKA_PLN_BRUTTO", 80, false, true, "cxerKwota"}});
    // The list is empty because the columns above use just the cxer editors, which the sales item
    // list also names without defining.
    ZastosujEdytory(*this, {});
    // The null stands where the cashier list names the column of its row count, so this footer
    // holds sums alone. Net, VAT and gross amounts are summed; prices and discounts are left out,
    // since adding them over items means nothing. Each name must match a column added above.
    StopkaListy(*tvMain, nullptr,
                {"WARTOSC_NETTO", "WARTOSC_VAT", "WARTOSC_BRUTTO", "WARTOSC_NETTO_PLN", "WARTOSC_VAT_PLN",
                 "WARTOSC_BRUTTO_PLN", "ZALICZKA_WALUTA_NETTO", "ZALICZKA_WALUTA_VAT", "ZALICZKA_WALUTA_BRUTTO",
                 "ZALICZKA_PLN_NETTO", "ZALICZKA_PLN_VAT", "ZALICZKA_PLN_BRUTTO"});
    bezDodawania(*this);
}
