// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmOknZalLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "RepositoryDelegate.h"
#include "uAppRepozytoria.h"
#include "uCrmPolecenia.h"
#include "uLogCommon.h"
#include "ufmOknLst.h"
#include "uxfmKolumny.h"
#include "uxfmPolecenia.h"

#include <QToolButton>

TfmOknZalLst::TfmOknZalLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmOknZalLst::TfmOknZalLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmOknZalLst::~TfmOknZalLst() = default;

void TfmOknZalLst::zbuduj()
{
    setObjectName(QStringLiteral("fmOknZalLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 20, false, false},
                  {"NAZWISKO", 100},
                  {"IMIE", 100},
                  {"STANOWISKO", 100},
                  {"ODPOWIEDZIALNY_ZA", 100},
                  {"TELEFON_DOMYSLNY", 100},
                  {"EMAIL_DOMYSLNY", 100, true, true, "erAdresEmail"},
                  {"KOMUNIKATOR_DOMYSLNY", 100},
                  {"UWAGI", 200, false}});
    vyn::widgets::applyRepository(*tvMain, TAppRepozytoria::cxerMain());
    // Several rows may be selected: the edit of more than one is then refused.
    tvMain->setMultiSelect(true);
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("NAZWISKO")), Qt::AscendingOrder}});
    StopkaListy(*tvMain, "NAZWISKO");
    KartyOsobKontaktowych(*this);
    sbAktywnosc = PrzyciskZaPoleceniem(*this, sbDrukuj, "sbAktywnosc", "", "Zarejestruj aktywność z osobą kontaktową");
    connect(sbAktywnosc, &QToolButton::clicked, this, [this] { sbAktywnoscClick(); });
}

void TfmOknZalLst::AfterCreate()
{
    TxfmListaZalezna::AfterCreate();
    sbAktywnosc->setVisible(LogCommon::Uprawnienie(QStringLiteral("UPR_CRM_AKT"), QString()));
}

void TfmOknZalLst::sbAktywnoscClick()
{
    crm_polecenia::DodajAktywnosc(*this, "FK_OKN");
}
