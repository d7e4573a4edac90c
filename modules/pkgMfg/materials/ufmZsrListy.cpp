// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmZsrListy.h"

#include "EditItem.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uMfgListy.h"
#include "uvynPomocLogiki.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uxfmPolecenia.h"

#include <QAction>
#include <QToolButton>

namespace {

using vynSqlGlobal::woEqual;
using vynSqlGlobal::woIn;


}   // namespace

// Both constructors only build the grid through zbuduj. What depends on the opener's parameters
// waits: the row condition for AfterCreate, the edit button for BeforeShow.
TfmZsrLstZal::TfmZsrLstZal(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

// The maps are moved into the base, so nothing after the initializer may read the arguments;
// zbuduj works on the members alone.
TfmZsrLstZal::TfmZsrLstZal(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmZsrLstZal::~TfmZsrLstZal() = default;

void TfmZsrLstZal::zbuduj()
{
    // Quantities keep four decimals, so 2.5 reads as 2.5000, while the money column below keeps
    // two.
    constexpr const char *kIlosc = "# ##0.0000";
    // The STATUS column finds its editor by the name "imZsrStatus", so the two spellings must stay
    // the same. The editor turns the stored number into its text: a row with 1 shows "Zamiennik".
    mfg::UstawListe(*this, {"fmZsrLstZal"},
                    {{"ID", 60, false, false},
                     {"PRD_KOD", 120},
                     {"PRD_NAZWA", 200, false},
                     {"PRZEZNACZENIE", 120},
                     {"PRD_JM", 50},
                     {"ILOSC_ZUZYTA", 90, true, true, "cxerIlosc", kIlosc},
                     {"ILOSC_RECEPTURA", 90, true, true, "cxerIlosc", kIlosc},
                     {"ILOSC_ROZNICA", 90, false, true, "cxerIlosc", kIlosc},
                     {"ILOSC_ZMIANA", 90, true, true, "cxerIlosc", kIlosc},
                     {"WARTOSC_SUROWCA", 100, true, true, "cxerKwota", "# ##0.00"},
                     {"STATUS", 140, true, true, "imZsrStatus"},
                     {"UWAGI", 200, false},
                     {"ZAREZERWOWANE_PARTIE", 150}},
                    {EdytorStanow("imZsrStatus",
                                  {{0, QStringLiteral("Składnik receptury"), 45},
                                   {1, QStringLiteral("Zamiennik"), 21},
                                   {2, QStringLiteral("Inny składnik"), 46}})});
    StopkaListy(*tvMain, "PRD_KOD", {{"WARTOSC_SUROWCA", "# ##0.00"}});
    // Several rows can be selected, yet sbPartieClick works on one component, the one BiezaceId
    // gives.
    tvMain->setMultiSelect(true);
    // The button is placed relative to sbUsun, so the base must have built its toolbar by now.
    sbPartie = PrzyciskZaPoleceniem(*this, sbUsun, "sbPartie", "Informacje", "Informacje o dostawach surowców");
    connect(sbPartie, &QToolButton::clicked, this, [this] { sbPartieClick(); });
}

void TfmZsrLstZal::AfterCreate()
{
    // The condition is added before the base's AfterCreate, so it is in place when the base goes
    // on with the list. Opened with "_@FK_FIELD" equal to "FK_NSR" the list also asks for FK_ZPR =
    // 0; opened by another field it gets no extra condition. SQL equality does not match NULL, so
    // a component without an order has to carry 0 here.
    if (AppLog::vynValue(Params, QStringLiteral("_@FK_FIELD")) == u"FK_NSR")
        mfg::WarunekListy(*this, "FK_ZPR", woEqual, QStringLiteral("0"));
    TxfmListaZalezna::AfterCreate();
}

void TfmZsrLstZal::BeforeShow()
{
    TxfmListaZalezna::BeforeShow();
    // This runs after the base's BeforeShow so that its settings do not override it. The toolbar
    // button and the menu entry are separate objects and have to be switched together.
    if (AppLog::vynValue(Params, QStringLiteral("ZUZYCIE")) == AppLog::kJeden) {
        sbEdytuj->show();
        miEdytujRekord->setVisible(true);
    }
}

void TfmZsrLstZal::sbPartieClick()
{
    // Without rows there is no current key to look up, and without the application interface there
    // are no tables or windows.
    if (!SaRekordy() || !AppIF)
        return;
    QString linia;
    TvynTable *skladniki = AppIF->Tables.Val(IDX("MI_ZSR"));
    // The line is read from the MI_ZSR table by the current key. A failed read and a missing
    // record both give 0 or less, and then no window opens.
    if (!skladniki || skladniki->SelectFieldPk(linia, QStringLiteral("FK_DPZ"), QString::number(BiezaceId())) <= 0)
        return;
    const int partie = IDX("MI_PRTDEW");
    // The batches are narrowed to one record by its own key: a component whose FK_DPZ is 820 opens
    // the MI_PRTDEW list with ID = 820.
    TAppMapa params{{QStringLiteral("_@DISABLE_LOGIC"), AppLog::kJeden},
                    {QStringLiteral("_@TITLE"), QStringLiteral(" · PARTIE · ")},
                    {QStringLiteral("_@FK_FIELD"), QStringLiteral("ID")},
                    {QStringLiteral("_@FK_VALUE"), linia.trimmed()}};
    AppIF->fmLista(partie, true, -1, partie, &params, this);
}

TfmZprpzSurLst::TfmZprpzSurLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmZprpzSurLst::TfmZprpzSurLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmZprpzSurLst::~TfmZprpzSurLst() = default;

void TfmZprpzSurLst::zbuduj()
{
    constexpr const char *kIlosc = "# ##0.0000";
    mfg::UstawListe(*this, {"fmZprpzSurLst", mfg::pbEdytuj | mfg::pbKlonuj},
                    {{"ID", 60, false, false},
                     {"ZPR_KOD", 120},
                     {"ZPR_DATA_WYSTAWIENIA", 90, false},
                     {"PRD_KOD", 120},
                     {"PRD_NAZWA", 200},
                     {"NSR_NUMER_SERYJNY", 120},
                     {"STN_ILOSC", 90, true, true, "cxerIlosc", kIlosc},
                     {"STN_ILOSC_REZ", 90, true, true, "cxerIlosc", kIlosc},
                     {"PRDSUR_KOD", 120},
                     {"PRDSUR_NAZWA", 200},
                     {"PRZR_SUMA_WYDANO", 90, true, true, "cxerIlosc", kIlosc},
                     {"PRZR_SUMA_ZUZYTO", 90, true, true, "cxerIlosc", kIlosc},
                     {"PRZR_SUMA_ZWROCONO", 90, true, true, "cxerIlosc", kIlosc},
                     {"ZPR_STATUS", 80},
                     {"ZPRPZ_STATUS", 80}});
    StopkaListy(*tvMain, "ZPR_KOD", {}, {false, true, false});
}

void TfmZprpzSurLst::AfterCreate()
{
    // The title and all conditions are set before the base's AfterCreate at the end.
    SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · SUROWCE POBRANE/ZWROCONE PRZEZ PRACOWNIKÓW · "));
    const QString magazyn = AppLog::vynValue(Params, QStringLiteral("MGZ_ID")).trimmed();
    // Text that is no whole number converts to 0, so an empty or malformed "MGZ_ID" leaves the
    // list open to all warehouses; " 12 " gives FK_MGZ = 12.
    if (magazyn.toInt() > 0)
        mfg::WarunekListy(*this, "FK_MGZ", woEqual, QString::number(magazyn.toInt()));
    // This holds together with the key condition below: an item at 0 or 4 stays out even when its
    // key is listed.
    mfg::WarunekListy(*this, "ZPRPZ_STATUS", woIn, QStringLiteral("1,2,3"));
    // A list that is no key list shows nothing.
    const QStringList pozycje = vyn::views::KluczeCalkowite(AppLog::vynValue(Params, QStringLiteral("ID_ZPRPZ_LST")));
    // The keys 4 and 7 give the set "4,7". An empty set would not be valid SQL, so "0" takes its
    // place.
    mfg::WarunekListy(*this, "FK_ZPRPZ", woIn, pozycje.isEmpty() ? QStringLiteral("0") : pozycje.join(u','));
    TxfmLista::AfterCreate();
}

#include "moc_ufmZsrListy.cpp"
