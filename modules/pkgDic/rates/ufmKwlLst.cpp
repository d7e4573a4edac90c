// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmKwlLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "RepositoryDelegate.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uxfmKolumny.h"

namespace {

const QString kTytul = QStringLiteral(" · TABELA KURSÓW · ");

}   // namespace

TfmKwlLst::TfmKwlLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmKwlLst::TfmKwlLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmKwlLst::~TfmKwlLst() = default;

void TfmKwlLst::zbuduj()
{
    setObjectName(QStringLiteral("fmKwlLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 60, false, false},
                  {"DATA", 80},
                  {"KURS", 70, true, true, "cxerKursWaluty", ",0.000000;-,0.000000"},
                  {"NUMER_TABELI", 100},
                  {"UWAGI", 200},
                  {"AUTOMAT", 80, true, true, "erKwlAutomat"}});
    vyn::widgets::applyRepository(*tvMain, TAppRepozytoria::cxerMain());
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("DATA")), Qt::AscendingOrder}});
    StopkaListy(*tvMain, "DATA");
}

void TfmKwlLst::AfterCreate()
{
    if (Params->count(QStringLiteral("_@TITLE")) == 0)
        SetParam(QStringLiteral("_@TITLE"), kTytul);
    TxfmListaZalezna::AfterCreate();
    const QString tkr = AppLog::vynValue(Params, QStringLiteral("FK_TKR"), QStringLiteral("0"));
    if (tkr != u"0") {
        const QString klucz = QStringLiteral("FK_TKR");
        rdMain->Conditions.erase(klucz);
        rdMain->Conditions.insert({klucz, TvynDbWhereConditions(vynSqlGlobal::woEqual, tkr, QString(), false, false)});
    }
}

void TfmKwlLst::OnShow()
{
    const QString waluta = AppLog::vynValue(Params, QStringLiteral("_@FK_VALUE"), FkValue);
    if (!waluta.trimmed().isEmpty()) {
        QString kod;
        if (TvynTable *waluty = AppIF->Tables.Val(IDX("MI_WLT")))
            waluty->SelectFieldPk(kod, QStringLiteral("KOD"), QString::number(waluta.trimmed().toInt()));
        SetParam(QStringLiteral("_@TITLE"),
                 QStringLiteral(" · TABELA KURSÓW DLA WALUTY ") + kod + QStringLiteral(" · "));
        ShowTitle();
    }
    TxfmListaZalezna::OnShow();
}
