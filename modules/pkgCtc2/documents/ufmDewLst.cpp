// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDewLst.h"

#include "EditItem.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppLog.h"
#include "uDocSloty.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uvynSql.h"
#include "uxfmKolumny.h"
#include "uxfmPolecenia.h"

#include <QStringList>
#include <QToolButton>

namespace {

// The document groups (FILTR) in the order asked, each by the right that shows it.
constexpr struct
{
    // The right that opens the group to the user.
    const char *prawo;
    // The group's number as it stands in FILTR.
    int grupa;
} kGrupyDokumentow[] = {
    {"UPR_ZMW_EWD", 3},
    {"UPR_SPR_DKM_IMD", 2},
    {"UPR_MGZ_DST", 0},
    {"UPR_MGZ_WDN", 1},
};

// Joins the numbers of the groups the user may see: the first and third rights alone give "3,0",
// all four give "3,2,0,1", none gives an empty text.
QString grupyUzytkownika()
{
    QStringList grupy;
    for (const auto &g : kGrupyDokumentow)
        if (LogCommon::Uprawnienie(QLatin1String(g.prawo), QString()))
            grupy << QString::number(g.grupa);
    return grupy.join(u',');
}

}   // namespace

TfmDewLst::TfmDewLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmDewLst::TfmDewLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmDewLst::~TfmDewLst() = default;

// Called by both constructors to build columns, editors, sorting and the print button; the
// conditions on the rows are left to AfterCreate.
void TfmDewLst::zbuduj()
{
    setObjectName(QStringLiteral("fmDewLst"));
    cxgrMain->show();
    // Some of these names are repeated below for the sort key and the footer, WATROSC_NETTO_PLN in
    // just this spelling, so a name changed here must change there too.
    DodajKolumny(*this,
                 {{"ID", 20, false, false},
                  {"DKM_GRUPA", 100, true, true, "imDewGrupa"},
                  {"KOD", 100},
                  {"SERIA", 100, false},
                  {"DATA_WYSTAWIENIA", 80},
                  {"STATUS", 95, true, true, "imDewStatus"},
                  {"WARTOSC_NETTO", 80, false, true, "cxerKwota"},
                  {"WARTOSC", 80, false, true, "cxerKwota"},
                  {"WLT_KOD", 40},
                  {"KWL_KURS", 70, false, true, "cxerKursWaluty"},
                  {"KWL_Z_DNIA", 80, false},
                  {"WATROSC_NETTO_PLN", 80, true, true, "cxerKwota"},
                  {"WARTOSC_BRUTTO_PLN", 80, true, true, "cxerKwota"},
                  {"DOKUMENT_KOD", 150},
                  {"DOKUMENT_DATA_WYSTAWIENIA", 80, false}});
    // Tied to the columns by name: imDewGrupa turns DKM_GRUPA 3 into "Zamówienie", imDewStatus
    // turns STATUS 2 into "Zatwierdzony".
    ZastosujEdytory(*this,
                    {EdytorStanow("imDewGrupa",
                                  {{0, QStringLiteral("Magazynowy"), 5},
                                   {1, QStringLiteral("Handlowy"), 28},
                                   {3, QStringLiteral("Zamówienie"), 0},
                                   {9, QStringLiteral("Faktura Pro-Forma"), 28},
                                   {10, QStringLiteral("Faktura wewnętrzna"), -1}}),
                     EdytorStanow("imDewStatus",
                                  {{0, QStringLiteral("Nowy"), 30},
                                   {1, QStringLiteral("Brudnopis"), 46},
                                   {2, QStringLiteral("Zatwierdzony"), 45}})});
    // Looks the column up by name, so it has to come after DodajKolumny.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("DATA_WYSTAWIENIA")), Qt::DescendingOrder}});
    StopkaListy(*tvMain, nullptr, {"WARTOSC", "WATROSC_NETTO_PLN", "WARTOSC_BRUTTO_PLN"}, {true, false});
    sbDrukuj->show();
    // The list is also the context object, so the connection ends with it.
    connect(sbDrukuj, &QToolButton::clicked, this, [this] { sbDrukujClick(); });
}

// Adds three fixed conditions, then runs the base class's step, so that they are in place by the
// time it starts.
void TfmDewLst::AfterCreate()
{
    using namespace vynSqlGlobal;
    WarunekStaly(*this, QStringLiteral("SYSTEMOWY"), woEqual, QStringLiteral("0"));
    // The key of the unspecified contractor is read from the system settings, not written into the
    // code.
    WarunekStaly(*this, QStringLiteral("FK_KNT"), woNotEqual,
                 QString::number(AppLog::System(QStringLiteral("KNT_NIEOKRESLONY"))));
    // Without a right for any group the list shows no documents: an empty IN list matches no row.
    WarunekStaly(*this, QStringLiteral("FILTR"), woIn, grupyUzytkownika());
    TxfmListaZalezna::AfterCreate();
}

void TfmDewLst::sbDrukujClick()
{
    // A key below 1 means there is no current document to print, and the click does nothing.
    const int id = BiezaceId();
    if (id < 1)
        return;
    TAppMapa params, wyniki;
    // The documents plug-in prints; while it is absent this logs a line and does nothing.
    TLog::OperacjaObiektu(IDX("MI_DEW"), sloty::dew::kDrukujDokument, &params, this, id, &wyniki);
}
