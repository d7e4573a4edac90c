// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmRbnLst.h"

#include "EditItem.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uCshListy.h"
#include "uLog.h"
#include "uvynInterface.h"
#include "uvynParametry.h"

namespace {

// Shows the registers and accounts of one owner, the firm or a contractor, and the owner decides
// both the look and the way of adding. Both constructors build the same columns through zbuduj;
// AfterCreate sets the title and BeforeShow hides columns for a contractor. Adding, editing and
// cloning put this marker into the parameters and then go on to the base class.
const QString kZListy = QStringLiteral("_DODAJ_Z_LISTY_RBN");

QString firma()
{
    return QString::number(AppLog::System(QStringLiteral("KNT_FIRMA")));
}

}   // namespace

TfmRbnLst::TfmRbnLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmRbnLst::TfmRbnLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmRbnLst::~TfmRbnLst() = default;

void TfmRbnLst::zbuduj()
{
    namespace w = vyn::widgets;
    // The editor names in the columns must match the pictures at the end of this call, such as
    // imCshWydruk; cxerKwota is not among them and comes from the shared editors.
    csh::UstawListe(
        *this, "fmRbnLst",
        {{"ID", 20, false, false},
         {"RBN_NIEAKTYWNY", 60, true, true, "imCshNieaktywny"},
         {"BNK_KOD", 100},
         {"KOD", 100},
         {"NAZWA", 150, false},
         {"NR_RACHUNKU", 200},
         {"SERIA", 40},
         {"SALDO_BO", 70, true, true, "cxerKwota"},
         {"SALDO_BZ", 70, true, true, "cxerKwota"},
         {"RBN_WYDRUK", 40, false, true, "imCshWydruk"},
         {"RBN_DOMYSLNY", 60, true, true, "imCshDomyslny"},
         {"WLT_KOD", 60}},
        "KOD", "KOD",
        {csh::Obrazki("imCshNieaktywny", {{0, QString(), -1}, {1, QString(), 65}}, true),
         csh::Obrazki("imCshWydruk", {{1, QStringLiteral("Tak"), -1}, {0, QStringLiteral("Nie"), -1}}, false),
         csh::Obrazki("imCshDomyslny", {{0, QString(), -1}, {1, QString(), 24}}, true)});
}

QString TfmRbnLst::wlasciciel() const
{
    return AppLog::vynValue(Params, QStringLiteral("_@FK_VALUE"));
}

void TfmRbnLst::AfterCreate()
{
    // Set before the base call, so that the base already finds a title in the parameters.
    csh::TytulDomyslny(*this, " · LISTA RACHUNKÓW BANKOWYCH/KASOWYCH · ");
    TxfmListaZalezna::AfterCreate();
    PokazujeDane({IDX("MI_FNN"), IDX("MI_DEWSPR")});
}

void TfmRbnLst::BeforeShow()
{
    TxfmListaZalezna::BeforeShow();
    // The firm's own list keeps all its columns.
    if (MasterValue() == firma())
        return;
    TvynParametry p;
    p.Obiekty.InsOvr(QStringLiteral("GRID"), tvMain);
    // Every name stands between colons, the first and last included, and must be a column name
    // from zbuduj.
    p.InsOvr(QStringLiteral("FIELD_NAMES"), QStringLiteral(":SERIA:SALDO_BO:SALDO_BZ:RBN_WYDRUK:"));
    IF->Exe(QStringLiteral("HIDE_COLUMNS"), &p);
}

// The markers are written into the caller's own map when one is given, so they remain there after
// the call.
int TfmRbnLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa wlasneP, wlasneW;
    TAppMapa *p = params ? params : &wlasneP;
    TAppMapa *w = values ? values : &wlasneW;
    (*p)[kZListy] = QStringLiteral("1");
    const QString knt = wlasciciel();
    // Any owner other than the firm counts as a contractor. With firm 1 and owner 57 the flag
    // becomes "1", which makes LogRbn::Dodaj ask for the bank first.
    if (knt != firma())
        (*p)[QStringLiteral("_DODAJ_DO_KONTRAHENTA")] = QStringLiteral("1");
    // emplace keeps an FK_KNT that the caller has already set.
    w->emplace(QStringLiteral("FK_KNT"), knt);
    return TxfmListaZalezna::DodajRekord(w, p);
}

int TfmRbnLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    // Replaces null parameters, because the marker needs a map to go into.
    TAppMapa wlasne;
    TAppMapa *p = params ? params : &wlasne;
    (*p)[kZListy] = QStringLiteral("1");
    return TxfmListaZalezna::EdytujRekord(values, p);
}

int TfmRbnLst::KlonujRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa wlasne;
    TAppMapa *p = params ? params : &wlasne;
    (*p)[kZListy] = QStringLiteral("1");
    return TxfmListaZalezna::KlonujRekord(values, p);
}
