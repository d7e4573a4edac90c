// SPDX-License-Identifier: GPL-3.0-or-later
// The list frame's grid printing: the print options dialog, the extended print of the grid
// component (optionally with the active tab's dependent rows as a detail level) and the plain
// print in the grid's on-screen order. Whatever a print changes is put back when it ends, also
// when it fails.
#include "uxfmLista.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "ufrPrintGrid.h"
#include "uvynRefreshData.h"
#include "uvynSiatkaDoDruku.h"
#include "uvynView.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"

#include <QAction>
#include <QLabel>
#include <QScopeGuard>
#include <QStringList>
#include <QTabWidget>
#include <optional>

namespace {

const QString kZero = QStringLiteral("0");

// The ORDER BY list of a view's sorted items in sorting order: text fields compared without case,
// descending items with " DESC". A column the source does not hold (made in the program) cannot
// order the statement and is left out, as from the server's sort.
QString kolejnoscWidoku(const vyn::widgets::GridTableView *widok, const TvynView *zrodlo)
{
    QStringList pola;
    for (const vyn::widgets::SortKey &klucz : widok->sortKeys()) {
        const QString pole = widok->column(klucz.column).field;
        if (zrodlo && !zrodlo->FieldExists(pole))
            continue;
        QString pozycja = pole;
        if (zrodlo && zrodlo->IsType(pole, vynSqlGlobal::dbfText))
            pozycja += QStringLiteral(" COLLATE UNICODE_CI");
        if (klucz.order == Qt::DescendingOrder)
            pozycja += QStringLiteral(" DESC");
        pola << pozycja;
    }
    return pola.join(QStringLiteral(", "));
}

// The dependent list's rows of every master, ordered by its foreign key, as the detail level of the
// grid for the print; leaving gives the list back its condition, order, lines and rows.
class PoziomSzczegolowDruku
{
public:
    PoziomSzczegolowDruku(vyn::widgets::GridControl *siatka, TxfmListaZalezna *lista) : m_siatka(siatka), m_lista(lista)
    {
        const QString fk = AppLog::vynValue(lista->Params, QStringLiteral("_@FK_FIELD"));
        const QString master = AppLog::vynValue(lista->Params, QStringLiteral("_@MASTERFIELD"));
        m_wartoscFk = lista->FkValue;
        m_kolejnosc = lista->rdMain->GridOrderFields;
        lista->ChangeFkValue(QStringLiteral("_@ERASE_FK_FIELD"));
        lista->rdMain->GridOrderFields = fk;
        lista->rdMain->DoRefresh(-1);
        lista->tvMain->setGridLines(vyn::widgets::GridLines::Both);
        lista->tvMain->setCellAutoHeight(true);
        siatka->setDetailLevel({lista->tvMain, fk, master.isEmpty() ? QStringLiteral("ID") : master});
    }
    ~PoziomSzczegolowDruku()
    {
        m_siatka->setDetailLevel({});
        m_lista->tvMain->setGridLines(vyn::widgets::GridLines::Vertical);
        m_lista->tvMain->setCellAutoHeight(m_lista->miZawijajTekst->isChecked());
        m_lista->rdMain->GridOrderFields = m_kolejnosc;
        // A list following its master has no value of its own: its master link comes back.
        if (!m_wartoscFk.isEmpty()) {
            m_lista->ChangeFkValue(m_wartoscFk);
        } else {
            m_lista->SetFk();
            m_lista->Refresh(-1);
        }
    }
    PoziomSzczegolowDruku(const PoziomSzczegolowDruku &) = delete;
    PoziomSzczegolowDruku &operator=(const PoziomSzczegolowDruku &) = delete;

private:
    vyn::widgets::GridControl *m_siatka;
    TxfmListaZalezna *m_lista;
    QString m_wartoscFk;
    QString m_kolejnosc;
};

}   // namespace

int TxfmLista::DrukujGrid()
{
    const QString tytul = !paTitle->isHidden() ? stxTytul->text().trimmed() : QString();
    TAppMapa wartosci{
        {QStringLiteral("DET"), kZero}, {QStringLiteral("TYT"), tytul}, {QStringLiteral("ROZ"), AppLog::kJeden}};
    const bool panel = Zakladki && !paDetails->isHidden();
    TAppMapa parametry{{QStringLiteral("DETAILCHECKBOX"), panel && ListaAktywnejZakladki() ? AppLog::kJeden : kZero},
                       {QStringLiteral("ROZCHECKBOX"), panel ? AppLog::kJeden : kZero},
                       {QStringLiteral("PRINT_GRID_MODE"), tvMain->gridMode() ? AppLog::kJeden : kZero}};
    if (!cxgrMain->isLevelVisible(0))
        parametry[QStringLiteral("TYLKO_WYDRUK_ROZSZERZONY")] = AppLog::kJeden;
    const TDialogOpener dialog =
        AppIF ? AppIF->Dialogs.Val(AppIF->IConst(QStringLiteral("DI_PRN_GRID"))) : TDialogOpener();
    const int wynik = dialog ? dialog(&wartosci, &parametry, parentWidget()) : -1;
    if (wynik < 1)
        return wynik;
    if (wartosci[QStringLiteral("ROZ")] == AppLog::kJeden)
        drukRozszerzony(wartosci);
    else
        drukProsty(wartosci);
    return 1;
}

void TxfmLista::drukRozszerzony(TAppMapa &wartosci)
{
    const vyn::views::SiatkaDoDruku siatka(tvMain, miZawijajTekst->isChecked(),
                                           wartosci[QStringLiteral("UWAGI")] != kZero);
    TxfmListaZalezna *lista = wartosci[QStringLiteral("DET")] != kZero ? ListaAktywnejZakladki() : nullptr;
    std::optional<PoziomSzczegolowDruku> poziom;
    if (lista)
        poziom.emplace(cxgrMain, lista);
    vyn::views::DrukujKomponent(cxgrMain, wartosci[QStringLiteral("TYT")]);
}

void TxfmLista::drukProsty(TAppMapa &wartosci)
{
    if (!widocznaSiatka())
        return;
    TAppMapa ustawienia{{QStringLiteral("DETAILS"), wartosci[QStringLiteral("DET")]},
                        {QStringLiteral("UWAGI"), wartosci[QStringLiteral("UWAGI")]},
                        {QStringLiteral("TYTUL"), wartosci[QStringLiteral("TYT")]}};
    TxfmListaZalezna *lista = ListaAktywnejZakladki();
    const QString kolejnosc = rdMain->GridOrderFields;
    const int biezacy = BiezaceId();
    const QString kolejnoscListy = lista ? lista->rdMain->GridOrderFields : QString();
    vyn::widgets::GridTableView *szczegoly = nullptr;
    bool wstrzymane = false;
    // Put back in any case: the detail view's updates, the active page's list, both orders and
    // the current record.
    const auto przywroc = qScopeGuard([&] {
        if (wstrzymane)
            szczegoly->endUpdate();
        else if (Zakladki && !szczegoly)
            Zakladki->Odswiez(pcDetails->currentIndex());
        if (lista)
            lista->rdMain->GridOrderFields = kolejnoscListy;
        rdMain->GridOrderFields = kolejnosc;
        rdMain->DoRefresh(biezacy > 0 ? biezacy : -1);
        if (biezacy > 0)
            tvMain->locate(rdMain->getKeyField().isEmpty() ? QStringLiteral("ID") : rdMain->getKeyField(), biezacy);
    });
    rdMain->GridOrderFields = kolejnoscWidoku(tvMain, View);
    rdMain->DoRefresh(-1);
    // The report runs the detail level under every master row it prints, and the tab's list follows
    // the master's cursor: each row carries its own dependent rows, whichever row was selected.
    if (wartosci[QStringLiteral("DET")] == AppLog::kJeden && lista) {
        szczegoly = lista->tvMain;
        lista->rdMain->GridOrderFields = kolejnoscWidoku(lista->tvMain, lista->View);
        lista->rdMain->DoRefresh(-1);
    }
    if (szczegoly) {
        szczegoly->beginUpdate();
        wstrzymane = true;
    } else if (Zakladki) {
        Zakladki->Zamknij(pcDetails->currentIndex());
    }
    ustawienia[QStringLiteral("TABELA")] = View ? View->getName() : QString();
    TfrPrintGrid druk(parentWidget());
    druk.PrintGrid(tvMain, szczegoly, &ustawienia);
}
