// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmTpzLstZal.h"

#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uLogTpz.h"
#include "uTrpOkna.h"
#include "uvynRefreshData.h"
#include "uvynView.h"

#include <QAction>
#include <QStyle>
#include <QToolButton>

// Shows the stops of one route and keeps their positions in step with the database. Both
// constructors end in zbuduj, which sets up the columns, the sort and the two move buttons. Adds,
// edits and deletes run in the base class first and then ask a stored procedure to number the
// route again. A move goes through the logic object instead, and the list is then read anew.
TfmTpzLstZal::TfmTpzLstZal(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmTpzLstZal::TfmTpzLstZal(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmTpzLstZal::~TfmTpzLstZal() = default;

void TfmTpzLstZal::zbuduj()
{
    trp::UstawListe(*this, "fmTpzLstZal",
                    {{"KOLEJNOSC", 70},
                     {"MJS_KOD", 200},
                     {"ODLEGLOSC_OD_POPRZEDNIKA", 120, true, true, "cxerKwota"},
                     {"ID", 60, false, false}},
                    "KOLEJNOSC", {"ODLEGLOSC_OD_POPRZEDNIKA"});
    // The grid is sorted on the position, so "up" and "down" on the buttons agree with what the
    // user sees.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("KOLEJNOSC")), Qt::AscendingOrder}});
    sbKlonuj->hide();
    miKlonujRekord->setVisible(false);
    sbWyzej = DodajPrzyciskPanelu("sbWyzej", "Zmień kolejność", QStyle::SP_ArrowUp, 0);
    sbNizej = DodajPrzyciskPanelu("sbNizej", "Zmień kolejność", QStyle::SP_ArrowDown, 1);
    connect(sbWyzej, &QToolButton::clicked, this, [this] { sbWyzejClick(); });
    connect(sbNizej, &QToolButton::clicked, this, [this] { sbNizejClick(); });
}

// The base class adds the row first, since the numbering has to include it. The caller gets the
// result of the add, whatever the numbering procedure answers.
int TfmTpzLstZal::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    const int wynik = TxfmListaZalezna::DodajRekord(values, params);
    UstawKolejnosc(wynik);
    return wynik;
}

int TfmTpzLstZal::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    const int wynik = TxfmListaZalezna::EdytujRekord(values, params);
    UstawKolejnosc(wynik);
    return wynik;
}

// A delete leaves a gap: with stops 1, 2, 3, removing the second leaves 1, 3, which the numbering
// turns into 1, 2.
int TfmTpzLstZal::UsunRekord(int id, TAppMapa *params)
{
    const int wynik = TxfmListaZalezna::UsunRekord(id, params);
    UstawKolejnosc(wynik);
    return wynik;
}

void TfmTpzLstZal::UstawKolejnosc(int wynik)
{
    if (wynik < 1)
        return;
    // The master value of this dependent list is the id of the route, so only that route is
    // numbered.
    TAppMapa we{{QStringLiteral("PI_ID_TRS"), QString::number(trp::Liczba(MasterValue()))}};
    TAppMapa wy;
    AppLog::SPExecute(IDX("SPI_P_TPZ_USTAW_KOLEJNOSC"), &we, &wy);
}

void TfmTpzLstZal::ControlsDep(int kierunek)
{
    if ((kierunek != 0 && kierunek != 1) || rdMain->xIleRekordow() <= 0)
        return;
    // The position is read from the view by key and not taken from the grid. Without a current
    // row, a view or a found record, nothing is moved.
    const int id = BiezaceId();
    QString kolejnosc;
    if (id <= 0 || !getView()
        || getView()->SelectFieldPk(kolejnosc, QStringLiteral("KOLEJNOSC"), QString::number(id)) <= 0)
        return;
    // For a stop at position 3, up asks for 2 and down for 4. The first stop moved up asks for 0;
    // no limit is applied here.
    const int nowa = trp::Liczba(kolejnosc) + (kierunek == 0 ? -1 : 1);
    TAppMapa params{{QStringLiteral("ID_TPZ"), QString::number(id)},
                    {QStringLiteral("KOLEJNOSC"), QString::number(nowa)}};
    if (LogicObject)
        LogicObject->Operacja(LogTpz::sZmienKolejnosc, &params, this, 0, nullptr);
    // The list is read again whatever the operation returned, so it shows the order the database
    // really holds.
    Refresh(0);
}
