// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDzcSrwLst.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uvynTable.h"

#include <QBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {

constexpr TKolumnaListy kKolumnyDzcSrwLst[] = {{"RODZAJ_TXT", 100}, {"OPIS", 300}, {"KOD", 100}};

}   // namespace

// With all four record buttons masked, the frame offers no adding, editing, cloning or deleting of
// its own.
const TOpisListy kOpisDzcSrwLst = {"fmDzcSrwLst", kKolumnyDzcSrwLst, pbDodaj | pbEdytuj | pbKlonuj | pbUsun};

TfmDzcSrwLst::TfmDzcSrwLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmMchListaOpisana(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmDzcSrwLst::TfmDzcSrwLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmMchListaOpisana(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

// The title bar above the list's own title; the order button is built but not shown.
void TfmDzcSrwLst::zbuduj()
{
    auto *naglowek = new QLabel(QStringLiteral(" CZYNNOŚCI ZALECANE"), paMain);
    naglowek->setObjectName(QStringLiteral("paZalecane"));
    // The cast gives null when paMain has no box layout; the label then stays a child of paMain
    // without a place in a layout.
    if (auto *uklad = qobject_cast<QBoxLayout *>(paMain->layout()))
        uklad->insertWidget(0, naglowek);
    sbGenerujSerwis = new QToolButton(paButtons);
    sbGenerujSerwis->setObjectName(QStringLiteral("sbGenerujSerwis"));
    sbGenerujSerwis->setToolTip(QStringLiteral("Generuj zlecenie z czynności"));
    sbGenerujSerwis->hide();
    // The click is connected although the button starts hidden, so showing it is enough to make it
    // work.
    connect(sbGenerujSerwis, &QToolButton::clicked, this, [this] { sbGenerujSerwisClick(); });
}

int TfmDzcSrwLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    const int zlecenie = KluczMastera();
    if (zlecenie <= 0 || !LogicObject)
        return 0;
    TAppMapa wlasneWartosci;
    TAppMapa wlasneParametry;
    // A map given by the caller is used directly, so FK_DZC_DZL is written into the caller's
    // params; the local maps only stand in for null pointers.
    TAppMapa *p = params ? params : &wlasneParametry;
    (*p)[QStringLiteral("FK_DZC_DZL")] = QString::number(zlecenie);
    const int wynik = LogicObject->Dodaj(p, values ? values : &wlasneWartosci, this);
    if (wynik > 0)
        Refresh(0);
    return wynik;
}

void TfmDzcSrwLst::sbGenerujSerwisClick()
{
    const int zlecenie = KluczMastera();
    if (zlecenie < 1 || !AppIF)
        return;
    // The keys come one to a line; "12\n15\n" becomes "12,15", and the skipped empty part avoids a
    // trailing comma.
    const QString dzialania = GetSelectedIdList(QStringLiteral("ID")).split(u'\n', Qt::SkipEmptyParts).join(u',');
    if (dzialania.isEmpty())
        return;
    const int serwis = IDX("MI_SRW");
    TvynTable *tabela = AppIF->Tables.Val(serwis);
    TvynRecord wiersz;
    // The new order copies its object and line from this row, so nothing is made when the row
    // can't be read.
    if (!tabela || tabela->SelectRecordPk(&wiersz, QString::number(zlecenie), true) <= 0)
        return;
    const QString linia = AppLog::vynValue(&wiersz, QStringLiteral("FK_SRW_LNE"));
    TAppMapa wartosci{{QStringLiteral("FK_SRW_SRW_ZRODLO"), QString::number(zlecenie)},
                      {QStringLiteral("FK_SRW_MSZ"), AppLog::vynValue(&wiersz, QStringLiteral("FK_SRW_MSZ"))}};
    // The line is optional: without one the key is left out instead of being passed as empty text.
    if (!linia.isEmpty())
        wartosci[QStringLiteral("FK_SRW_LNE")] = linia;
    // The activities travel in the params, apart from the column values of the new order.
    TAppMapa parametry{{QStringLiteral("DZIALANIA"), dzialania}};
    if (TLog *log = AppIF->Logs.Val(serwis))
        log->Dodaj(&parametry, &wartosci, this);
}

#include "moc_ufmDzcSrwLst.cpp"
