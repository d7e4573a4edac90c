// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmEodLst.h"

#include "GridControl.h"
#include "uxfmKolumny.h"

#include <QToolButton>

namespace {

// The picture of the contact-person button in the data module's image list "il1" (a new document).
constexpr int kObrazekOsoby = 1;

}   // namespace

TfmEodLst::TfmEodLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmEodLst::TfmEodLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmEodLst::~TfmEodLst() = default;

void TfmEodLst::zbuduj()
{
    setObjectName(QStringLiteral("fmEodLst"));
    cxgrMain->show();
    DodajKolumny(*this, {{"ID", 20, false, false}, {"ADRES_ODBIORCY", 200}, {"NAZWA_ODBIORCY", 200, false}});
    sbEdytuj->hide();
    sbKlonuj->hide();
    sbDodajOkn = PrzyciskZa(sbDodaj, "sbDodajOkn", "Dodaj osobę kontaktową", kObrazekOsoby);
    connect(sbDodajOkn, &QToolButton::clicked, this, [this] { sbDodajOknClick(); });
}

void TfmEodLst::AfterCreate()
{
    if (Params)
        Params->emplace(QStringLiteral("_@TITLE"), QStringLiteral(" · ODBIORCY WIADOMOŚCI · "));
    TxfmListaZalezna::AfterCreate();
    // A read-only list (the messages list's tab) offers no add of its own either.
    if (parametr(QStringLiteral("_@DISABLE_EDITING")) == u"1")
        sbDodajOkn->hide();
}

void TfmEodLst::sbDodajOknClick()
{
    TAppMapa wartosci, params{{QStringLiteral("SHOW_OKN"), QStringLiteral("1")}};
    DodajRekord(&wartosci, &params);
    Refresh(0);
}
