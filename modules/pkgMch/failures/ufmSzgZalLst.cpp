// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmSzgZalLst.h"

#include "GridTableView.h"
#include "RepositoryDelegate.h"
#include "uMchListy.h"
#include "uSzgAkcje.h"

#include <QToolButton>

namespace {

// Shows an object's failure reports as a dependent list with its own column set, without object
// columns since the master already names the object. Status pictures and order making come from
// the szg helpers, while the layout comes from the description and not from UlozListe.
constexpr TKolumnaListy kKolumnySzgZalLst[] = {
    {"NUMER", 70},
    {"DATA", 130},
    {"STATUS", 90, true, "imSzgStatus"},
    {"DATA_ZATRZYMANIA", 160},
    {"PRIORYTET", 70},
    {"PRC_KOD", 100},
    {"PRC_IMIE_NAZWISKO", 150},
    {"OPIS", 250},
    {"DZL_OPIS", 200},
    {"DZL_KOD", 100, false},
    {"SRW_NUMER", 80},
    {"SRW_STATUS", 100, true, "imSrwStatus"},
};

}   // namespace

const TOpisListy kOpisSzgZalLst = {"fmSzgZalLst", kKolumnySzgZalLst, pbKlonuj};

TfmSzgZalLst::TfmSzgZalLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmMchListaZalezna(kOpisSzgZalLst, logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmSzgZalLst::TfmSzgZalLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmMchListaZalezna(kOpisSzgZalLst, std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmSzgZalLst::zbuduj()
{
    // Needed for "imSzgStatus", which the STATUS column names; UlozListe, which does this for the
    // other report lists, is not called here.
    vyn::widgets::applyRepository(*tvMain, szg::Repozytorium());
    tvMain->setColumnCustomizable(ZnajdzKolumne(QStringLiteral("PRC_IMIE_NAZWISKO")), false);
    sbGenerujSerwis =
        mch::PrzyciskiZaDrukiem(*this, {{"sbGenerujSerwis", "", "Generuj zlecenie serwisowe", true}}).front();
    // The button has no caption, only a hint, so it is shown as an icon.
    sbGenerujSerwis->setToolButtonStyle(Qt::ToolButtonIconOnly);
    sbGenerujSerwis->setIcon(QIcon::fromTheme(QStringLiteral("document-new")));
    // With false, an order refreshes this list but does not run REFRESH_AWARIE.
    connect(sbGenerujSerwis, &QToolButton::clicked, this, [this] { szg::Zlecenie(*this, false); });
}

#include "moc_ufmSzgZalLst.cpp"
