// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDewAbnLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uLog.h"
#include "uxfmDokumenty.h"
#include "uxfmKolumny.h"

#include <QAction>
#include <QToolButton>

namespace {

// Lists issued documents under one identifier but changes them through another: EdytujRekord and
// UsunRekord look up the MI_DEW logic in AppIF on each call and pass it the document's id. The
// lookup gives null without AppIF, and both methods then return 0 and do nothing.
TLog *logikaDokumentow()
{
    return AppIF ? AppIF->Logs.Val(IDX("MI_DEW")) : nullptr;
}

}   // namespace

TfmDewAbnLst::TfmDewAbnLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmDewAbnLst::TfmDewAbnLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmDewAbnLst::zbuduj()
{
    setObjectName(QStringLiteral("fmDewAbnLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 20, false, false},
                  {"DATA_WYSTAWIENIA", 90},
                  {"KOD", 130},
                  {"STATUS", 110, true, true, "erDewMgzStatus"},
                  {"KNT_KOD", 100},
                  {"KNT_NAZWA", 200},
                  {"KOD_WLT", 50},
                  {"WARTOSC_NETTO", 100, true, true, "cxerKwota"},
                  {"WARTOSC_BRUTTO", 100, true, true, "cxerKwota"},
                  {"WARTOSC_CENY_ZAKUPU", 100, true, true, "cxerKwota"}});
    ZastosujEdytory(*this, {});
    // Adding and cloning can be reached from the buttons and from the menu, so both are hidden;
    // hiding one set would leave the other open.
    for (QToolButton *b : {sbDodaj, sbKlonuj})
        b->hide();
    for (QAction *a : {miDodajRekord, miKlonujRekord})
        a->setVisible(false);
    sbZatwierdzDokument = PrzyciskiDokumentu(*this, "Drukuj");
}

int TfmDewAbnLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    TLog *dokumenty = logikaDokumentow();
    const int id = BiezaceId();
    // The key is the current row's id; 0 is also the answer when no row is current.
    return dokumenty && id > 0 ? dokumenty->Edytuj(id, params, values, this) : 0;
}

int TfmDewAbnLst::UsunRekord(int id, TAppMapa *params)
{
    TLog *dokumenty = logikaDokumentow();
    // Here the id comes from the caller, not from the current row, and is passed on as text.
    return dokumenty && id > 0 ? dokumenty->UsunRekord(QString::number(id), params) : 0;
}
