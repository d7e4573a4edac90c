// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmPwdLst.h"

#include "GridBandedTableView.h"
#include "GridCardView.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uMchListaZalezna.h"
#include "uMchListy.h"
#include "uvynZakladki.h"

#include <QToolButton>

namespace {

// LogSrw's operation that makes an order from notifications.
constexpr int kZlecenieZPowiadomienPwdLst = 4;

// The banded view's columns in order ("btvMain" + field), under no band.
void kolumnyPasmowe(vyn::widgets::GridBandedTableView &widok, const std::vector<mch::TKolumna> &kolumny)
{
    for (const mch::TKolumna &k : kolumny) {
        vyn::widgets::GridColumnSpec s;
        s.field = QString::fromLatin1(k.pole);
        // The prefix gives the column its name within the view; the field alone still ties it to
        // the data.
        s.name = QStringLiteral("btvMain") + s.field;
        s.width = k.szerokosc;
        s.visible = k.widoczna;
        s.customizable = k.wybieralna;
        widok.addColumn(s);
    }
}

// Cards 255 pixels wide laid out in rows (scrolling down), a data row per column the table view
// shows, with its caption.
void ulozKarty(vyn::widgets::GridCardView &karty, const vyn::widgets::GridTableView &tabela)
{
    karty.beginUpdate();
    // Clearing first lets a repeated call rebuild the card; otherwise each run would append the
    // same rows again.
    karty.clearRows();
    karty.setCardWidth(255);
    karty.setCardLayoutDirection(vyn::widgets::CardLayoutDirection::Vertical);
    for (int i = 0; i < tabela.columnCount(); ++i) {
        const vyn::widgets::GridColumnSpec k = tabela.column(i);
        // Visibility is read at the time of the call, so a column shown in the table later gets
        // its card row only when this runs again.
        if (!k.visible)
            continue;
        vyn::widgets::GridCardRow wiersz;
        wiersz.name = QStringLiteral("cvCard") + k.field;
        wiersz.field = k.field;
        wiersz.caption = k.caption.isEmpty() ? k.field : k.caption;
        karty.addRow(wiersz);
    }
    karty.endUpdate();
}

}   // namespace

TfmPwdLst::TfmPwdLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmPwdLst::TfmPwdLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmPwdLst::zbuduj()
{
    setObjectName(QStringLiteral("fmPwdLst"));
    cxgrMain->show();
    // ID is hidden and kept out of column choosing by its two false flags, while DATA_DODANIA,
    // DZL_KOD and the names are only hidden.
    mch::DodajKolumny(*this,
                      {{"ID", 100, false, false},
                       {"DATA", 150},
                       {"DATA_DODANIA", 100, false},
                       {"STAN_LICZNIKA", 100},
                       {"RODZAJ", 100},
                       {"DZL_OPIS", 200},
                       {"RODZAJ_CZYNNOSCI", 100},
                       {"STATUS", 100},
                       {"UWAGI", 200},
                       {"DZL_KOD", 100, false},
                       {"MSZ_KOD", 150},
                       {"MSZ_NAZWA", 100, false},
                       {"LNE_KOD", 150},
                       {"LNE_NAZWA", 100, false}});
    // This layout is kept apart from the one above: it has no RODZAJ_CZYNNOSCI, hides LNE_KOD and
    // gives UWAGI and DZL_OPIS 300 pixels, so a change to one list does not reach the other.
    kolumnyPasmowe(*btvMain,
                   {{"ID", 100, false, false},
                    {"DATA", 100},
                    {"DATA_DODANIA", 100, false},
                    {"STAN_LICZNIKA", 100},
                    {"RODZAJ", 100},
                    {"STATUS", 100},
                    {"UWAGI", 300},
                    {"DZL_OPIS", 300},
                    {"DZL_KOD", 100, false},
                    {"MSZ_KOD", 100},
                    {"MSZ_NAZWA", 100, false},
                    {"LNE_KOD", 100, false},
                    {"LNE_NAZWA", 100, false}});
    // Selecting several rows is what lets one order cover many notifications in sbZlecenieClick.
    tvMain->setMultiSelect(true);
    tvMain->setGroupDateTimesByDay(true);
    UkryjPrzyciskiListy(*this, pbDodaj | pbEdytuj | pbKlonuj);
    const auto przyciski = mch::PrzyciskiZaDrukiem(
        *this,
        {{"sbGeneruj", "Generuj", "Generuj powiadomienia", true}, {"sbZlecenie", "Zlecenie", "Utwórz zlecenie", true}});
    // Buttons are taken by position, so the order of the two specifications above has to match
    // these indexes.
    sbGeneruj = przyciski.at(0);
    sbZlecenie = przyciski.at(1);
    connect(sbGeneruj, &QToolButton::clicked, this, &TfmPwdLst::sbGenerujClick);
    // The lambda drops the order's key, which matters only to code that calls the method directly.
    connect(sbZlecenie, &QToolButton::clicked, this, [this] { sbZlecenieClick(); });
}

void TfmPwdLst::AfterCreate()
{
    // The title has to be in the parameters before the base step runs.
    mch::DomyslnyParametr(*this, QStringLiteral("_@TITLE"), QStringLiteral(" · POWIADOMIENIA · "));
    TxfmLista::AfterCreate();
}

void TfmPwdLst::BeforeShow()
{
    TxfmLista::BeforeShow();
    // Cards are built after the base step because they copy the visible columns of tvMain as that
    // step leaves them.
    ulozKarty(*cvCard, *tvMain);
}

void TfmPwdLst::RamkiZalezne()
{
    // An existing tab holder is kept on a repeated call, and no dependent tabs are added to it
    // here.
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
}

// The call goes past TxfmLista::Refresh, so whatever is put into that override does not run for
// this list.
void TfmPwdLst::Refresh(int id)
{
    TxfmListaBazowa::Refresh(id);   // NOLINT(bugprone-parent-virtual-call): skips the list's wait window on purpose
}

void TfmPwdLst::sbGenerujClick()
{
    TAppMapa wejscie;
    TAppMapa wyniki;
    // The procedure has to finish before the reload, or the new notifications would not be in the
    // list.
    AppLog::SPExecute(IDX("SPI_P_PWD_GENERUJ"), &wejscie, &wyniki);
    Refresh(0);
}

// The selected keys are collected into one parameter and handed to the orders' log; this window is
// passed along as the owner.
int TfmPwdLst::sbZlecenieClick()
{
    TAppMapa wybrane;
    MultiId(&wybrane);
    const QString klucze = AppLog::vynValue(&wybrane, QStringLiteral("_@PK_LIST"));
    // With no application interface the log stays null, and the method ends with 0 just as it does
    // for an empty selection.
    TLog *zlecenia = AppIF ? AppIF->Logs.Val(IDX("MI_SRW")) : nullptr;
    if (klucze.isEmpty() || !zlecenia)
        return 0;
    TAppMapa parametry{{QStringLiteral("PWD_IDS"), klucze}};
    TAppMapa wynik;
    const int zlecenie = zlecenia->Operacja(kZlecenieZPowiadomienPwdLst, &parametry, this, 0, &wynik);
    // Only a positive key means an order was made and the notifications changed; for 0 or a
    // negative code the list is left as it stands.
    if (zlecenie > 0)
        Refresh(0);
    return zlecenie;
}

#include "moc_ufmPwdLst.cpp"
