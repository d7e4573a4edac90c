// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmEmlLst.h"

#include "EditorTypes.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uCtcSloty.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uvynSql.h"
#include "uvynZakladki.h"
#include "uxfmKolumny.h"
#include "uxfmPolecenia.h"

#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kWylaczEdycje = QStringLiteral("_@DISABLE_EDITING");

bool administratorPoczty()
{
    return AppData && AppLog::vynIntValue(&AppData->Uzytkownik(), QStringLiteral("ADMINISTRATOR"), 0) != 0;
}

}   // namespace

TfmEmlLst::TfmEmlLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmEmlLst::TfmEmlLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmEmlLst::~TfmEmlLst() = default;

void TfmEmlLst::zbuduj()
{
    setObjectName(QStringLiteral("fmEmlLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 20, false, false},
                  {"TEMAT", 200},
                  {"STATUS", 90, true, true, "imEmlStatus"},
                  {"DATA", 80},
                  {"GODZINA", 70},
                  {"ADRES_NADAWCY", 200},
                  {"NAZWA_NADAWCY", 200},
                  {"KOD_UZT", 80, false},
                  {"TRESC", 200, false, false}});
    // A draft shows the text editor's picture, a sent message the jump arrow.
    ZastosujEdytory(
        *this, {EdytorStanow("imEmlStatus", {{0, QStringLiteral("Projekty"), 1}, {1, QStringLiteral("Wysłane"), 5}})});
    StopkaListy(*tvMain, "TEMAT");
    sbKlonuj->hide();
    sbWyslij = PrzyciskZaPoleceniem(*this, sbUsun, "sbWyslij", "Wyślij", "Wyślij wiadomość");
    connect(sbWyslij, &QToolButton::clicked, this, [this] { sbWyslijClick(); });

    tsTresc = StronaSzczegolow(pcDetails, 0, "tsTresc", "Treść");
    tsOdbiorcy = StronaSzczegolow(pcDetails, 1, "tsOdbiorcy", "Odbiorcy");
    meTresc = new QPlainTextEdit(tsTresc);
    meTresc->setObjectName(QStringLiteral("meTresc"));
    meTresc->setReadOnly(true);
    tsTresc->layout()->addWidget(meTresc);
    pcDetails->setCurrentIndex(0);
    connect(tvMain, &vyn::widgets::GridTableView::focusedRowChanged, this, [this] { pokazTresc(); });
}

void TfmEmlLst::AfterCreate()
{
    if (Params)
        Params->emplace(QStringLiteral("_@TITLE"), QStringLiteral(" · LISTA WIADOMOŚCI · "));
    if (!administratorPoczty())
        WarunekStaly(*this, QStringLiteral("FK_UZT"), vynSqlGlobal::woEqual,
                     AppData ? AppData->Uzytkownik()[QStringLiteral("ID")] : QStringLiteral("0"));
    TxfmLista::AfterCreate();
}

void TfmEmlLst::RamkiZalezne()
{
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
    const int n = IDX("MI_EOD");
    if (!AppIF || !AppIF->ListFrames.Val(n))
        return;
    TAppMapa parametry{{QStringLiteral("_@TITLE"), QStringLiteral(" · LISTA ODBIORCÓW WIADOMOŚCI · ")},
                       {QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_EML")},
                       {kWylaczEdycje, QStringLiteral("1")},
                       {QStringLiteral("_@HIDE_BUTTONS"), QStringLiteral("1")}};
    Zakladki->RejestrujRamke(dsMain.get(), n, n, n, parametry, tsOdbiorcy,
                             LogCommon::GetTabIndex(pcDetails, tsOdbiorcy), QStringLiteral("ID"));
}

void TfmEmlLst::RamkiZalezneStale(TAppMapa *attachments, TAppMapa *pictures)
{
    TAppMapa lokalne;
    TAppMapa *zalaczniki = attachments ? attachments : &lokalne;
    (*zalaczniki)[kWylaczEdycje] = QStringLiteral("1");
    // A message's files are always shown, under the message's own identifier, whatever the
    // registry row of the list says.
    zalaczniki->emplace(QStringLiteral("MI"), QString::number(LogicIndex));
    pcDetails->setTabVisible(pcDetails->indexOf(tsZalaczniki), true);
    TxfmLista::RamkiZalezneStale(zalaczniki, pictures);
}

void TfmEmlLst::RefreshRecord(int id, TAppMapa *values)
{
    TxfmLista::RefreshRecord(id, values);
    pokazTresc();
}

void TfmEmlLst::pokazTresc()
{
    const int r = tvMain->focusedRow();
    meTresc->setPlainText(
        r >= 0 && tvMain->sourceRow(r) >= 0 ? tvMain->value(r, QStringLiteral("tvMainTRESC")).toString() : QString());
}

void TfmEmlLst::sbWyslijClick()
{
    const int id = BiezaceId();
    if (id <= 0)
        return;
    TAppMapa params{{QStringLiteral("_ID_EML"), QString::number(id)}};
    TLog *logika = AppIF ? AppIF->Logs.Val(LogicIndex) : nullptr;
    if (logika && logika->Operacja(sloty::eml::kWyslijEmail, &params, this, 0, nullptr) > 0)
        Refresh(id);
}
