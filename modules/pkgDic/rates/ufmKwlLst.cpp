// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmKwlLst.h"

#include "EditItem.h"
#include "FbQuery.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "RepositoryDelegate.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uvynPodpisyKolumn.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uxfmKolumny.h"

namespace {

const QString kTytul = QStringLiteral(" · TABELA KURSÓW · ");
const QString kAutomat = QStringLiteral("AUTOMAT");
const QString kNazwaUzytkownika = QStringLiteral("UZT_NAZWA");
const QString kDodanyPrzez = QStringLiteral("DODANY_PRZEZ");

// Who added a rate: the download's rows the item's "System", the others the name of the user who
// saved them, or the item's "Użytkownika" for a user the users' table does not hold (or has no name).
QString dodanyPrzez(const vyn::widgets::EditItem &pozycja, const vyn::fb::FbQuery &q, int wiersz)
{
    const int automat = q.fieldIndex(kAutomat);
    if (q.text(wiersz, automat) != u"1") {
        const QString nazwa = q.text(wiersz, q.fieldIndex(kNazwaUzytkownika)).trimmed();
        if (!nazwa.isEmpty())
            return nazwa;
    }
    return pozycja.displayText(q.value(wiersz, automat));
}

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
                  {"DODANY_PRZEZ", 80}});
    vyn::widgets::applyRepository(*tvMain, TAppRepozytoria::cxerMain());
    // Captioned as the table record describes the column it shows.
    if (const TvynTable *kursy = AppIF ? AppIF->Tables.Val(IDX("MI_KWL")) : nullptr)
        tvMain->setColumnCaption(ZnajdzKolumne(kDodanyPrzez), vyn::views::PodpisKolumny(*kursy, kAutomat));
    // The users' names read once with each reading of the rates, the column's text made in the
    // program: sorted, filtered and grouped as shown.
    iqMain->setLookup(QStringLiteral("UZT_ID"), QStringLiteral("SELECT ID, NAZWA AS UZT_NAZWA FROM UZYTKOWNICY"));
    if (const vyn::widgets::EditItemPtr automat = TAppRepozytoria::cxerMain().item(QStringLiteral("erKwlAutomat")))
        iqMain->setCalculated({{kDodanyPrzez, [automat](const vyn::fb::FbQuery &q, int wiersz) {
                                    return dodanyPrzez(*automat, q, wiersz);
                                }}});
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
