// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmMainZalLst.h"

#include "GridControl.h"
#include "MessageBox.h"

#include <QToolButton>

namespace {

// The columns of the work-time registrations, each 150 pixels wide.
const char *const kKolumnyEcz[] = {"EPR_KOD", "PRC_KOD", "PRC_IMIE", "PRC_NAZWISKO", "DATA_START", "DATA_STOP"};

}   // namespace

TfmMainZalLst::TfmMainZalLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmMainZalLst::TfmMainZalLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmMainZalLst::~TfmMainZalLst() = default;

void TfmMainZalLst::zbuduj()
{
    setObjectName(QStringLiteral("fmMainZalLst"));
    cxgrMain->show();
    for (QToolButton *b : {sbDodaj, sbKlonuj, sbUsun})
        b->hide();
}

void TfmMainZalLst::BeforeShow()
{
    // The columns are set before the base's showing: a list with a fixed master value reads its rows
    // there, and its first reading builds the grid from them.
    if (MainLstId == u"ML_ECZ") {
        for (const char *pole : kKolumnyEcz)
            FieldsParams[QLatin1String(pole)] = QStringLiteral("150");
    } else {
        vyn::rtl::showMessage(QStringLiteral("Nie przekazany lub nie obsluzony parametr MAINLSTID ( TfmMainZalLst )"));
    }
    TxfmListaZalezna::BeforeShow();
}
