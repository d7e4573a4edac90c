// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmKlnLstZal.h"

#include "Convert.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uKlnPrzypomnienia.h"
#include "uKlnZegar.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uxfmKolumny.h"

#include <QBoxLayout>
#include <QDateTime>
#include <QLabel>
#include <QToolButton>

namespace {

const QString kKolor = QStringLiteral("KOLOR_ETYKIETY");

// Gives the events logic, or null when the application interface or the logic is absent; the
// record methods below return 0 in that case.
TLog *logikaZdarzen()
{
    return AppIF ? AppIF->Logs.Val(IDX("MI_KLN")) : nullptr;
}

TvynDbWhereConditions warunekListy(vynSqlGlobal::vynWhereOperators op, const QString &wartosc)
{
    return TvynDbWhereConditions(op, wartosc, QString(), false, false);
}

// The link column of a new event by the list's foreign key; empty: none.
QString kolumnaPowiazania(const QString &fkField)
{
    if (fkField == u"FK_KNT")
        return QStringLiteral("FK_KLN_KNT");
    if (fkField == u"FK_OKN")
        return QStringLiteral("FK_KLN_OKN");
    return QString();
}

}   // namespace

TfmKlnLstZal::TfmKlnLstZal(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmKlnLstZal::TfmKlnLstZal(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmKlnLstZal::~TfmKlnLstZal() = default;

void TfmKlnLstZal::zbuduj()
{
    setObjectName(QStringLiteral("fmKlnLstZal"));
    cxgrMain->show();
    DodajKolumny(
        *this,
        {{"ID", 60, false, false}, {"DATA_ROZPOCZECIA", 90}, {"DATA_ZAKONCZENIA", 90}, {"TEMAT", 200}, {"TRESC", 300}});
    // Needs the columns added above, since the sort column is found by name.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("DATA_ROZPOCZECIA")), Qt::AscendingOrder}});
    sbKlonuj->hide();

    paFilters->show();
    laFilter->hide();
    sbWszystkiePrz = new QToolButton(paFilters);
    sbWszystkiePrz->setObjectName(QStringLiteral("sbWszystkiePrz"));
    sbWszystkiePrz->setText(QStringLiteral("Wszystkie zdarzenia"));
    QFont gruba = sbWszystkiePrz->font();
    gruba.setBold(true);
    sbWszystkiePrz->setFont(gruba);
    sbWszystkiePrz->setCheckable(true);
    // Starts with the wider list. setChecked does not emit clicked, so building the frame causes
    // no refresh.
    sbWszystkiePrz->setChecked(true);
    if (auto *filtry = qobject_cast<QBoxLayout *>(paFilters->layout()))
        filtry->addWidget(sbWszystkiePrz);
    connect(sbWszystkiePrz, &QToolButton::clicked, this, [this] { sbWszystkiePrzClick(); });
}

// Adds the visibility condition to those of the base class. The button up limits the list to
// events the user owns. The button down without the right limits WYSWIETL to 0 or the user, so
// user 7 gets the list "0,7". The button down with the right adds nothing.
void TfmKlnLstZal::DodajWarunki()
{
    TxfmListaZalezna::DodajWarunki();
    using namespace vynSqlGlobal;
    // Converting to a number and back leaves nothing but an integer to go into the condition text.
    const QString uzytkownik = QString::number(kln::Uzytkownik().toInt());
    auto &warunki = rdMain->FilterConditions;
    if (!sbWszystkiePrz->isChecked())
        warunki.insert({QStringLiteral("FK_KLN_UZT_WLASCICIEL"), warunekListy(woEqual, uzytkownik)});
    else if (!LogCommon::Uprawnienie(QStringLiteral("UPR_QVR_OPR"), QStringLiteral("UPRAWNIENIA_MODULY")))
        warunki.insert({QStringLiteral("WYSWIETL"), warunekListy(woIn, QStringLiteral("0,") + uzytkownik)});
}

void TfmKlnLstZal::sbWszystkiePrzClick()
{
    Refresh(0);
}

// Opens a new event already filled in as an all-day event of today, linked to the master record.
// The defaults are written into the caller's maps when given and replace values already there.
// Without a master value or the logic it returns 0 and opens nothing.
int TfmKlnLstZal::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    const QString master = MasterValue();
    TLog *log = logikaZdarzen();
    if (master.isEmpty() || !log)
        return 0;
    TAppMapa wlasneWartosci;
    TAppMapa wlasneParametry;
    // Local maps stand in for null arguments, so the assignments below have a target either way.
    TAppMapa *w = values ? values : &wlasneWartosci;
    TAppMapa *p = params ? params : &wlasneParametry;
    (*p)[kKolor] = QStringLiteral("0");
    (*p)[QStringLiteral("ALL_DAY_EVENT")] = QStringLiteral("1");
    // The end is the next midnight: on 5 March the event runs from 5 March 00:00 to 6 March 00:00.
    const QDateTime dzis(kln::Teraz().date(), QTime(0, 0));
    (*w)[QStringLiteral("DATA_ROZPOCZECIA")] = vyn::rtl::DateTimeToStr(dzis);
    (*w)[QStringLiteral("DATA_ZAKONCZENIA")] = vyn::rtl::DateTimeToStr(dzis.addDays(1));
    // Only the two foreign keys known to kolumnaPowiazania give a link; under any other key the
    // event is created without this value.
    if (const QString kolumna = kolumnaPowiazania(FkField); !kolumna.isEmpty())
        (*w)[kolumna] = master;
    return log->Dodaj(p, w, this);
}

// Opens the current row's event in the editor. The list has no colour column, so the colour is
// read from the table by key first. It returns 0 when there is no current row, logic or table.
int TfmKlnLstZal::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    const int id = BiezaceId();
    TLog *log = logikaZdarzen();
    TvynTable *tabela = AppIF ? AppIF->Tables.Val(IDX("MI_KLN")) : nullptr;
    if (id <= 0 || !log || !tabela)
        return 0;
    QString kolor;
    tabela->SelectFieldPk(kolor, kKolor, QString::number(id));
    TAppMapa wlasne;
    TAppMapa *p = params ? params : &wlasne;
    // An event without a label colour opens with colour 0, as the personal calendar opens it.
    (*p)[kKolor] = kolor.isEmpty() ? QStringLiteral("0") : kolor;
    return log->Edytuj(id, p, values, this);
}

// The missing-logic tests come before the question, so the user is asked only when a deletion can
// follow. Any answer but yes returns 0 and deletes nothing.
int TfmKlnLstZal::UsunRekord(int id, TAppMapa *params)
{
    TLog *log = logikaZdarzen();
    if (!log || !AppIF
        || AppIF->Kom(QStringLiteral("Czy na pewno usunąć zdarzenie?"), vynKmn::kmnZapytanie) != vynKmn::odpTak)
        return 0;
    return log->Usun(QString::number(id), params);
}
