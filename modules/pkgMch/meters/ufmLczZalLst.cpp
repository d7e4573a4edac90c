// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmLczZalLst.h"

#include "ufmLczLst.h"
#include "uMchListy.h"

#include <QToolButton>

namespace {

// Shows meters as a dependent list whose look comes from a static description handed to the base
// class by both constructors. The constructors then run zbuduj, which adds the reset button and
// connects its click. The click goes to mch::ZerujLicznik with this list, so the current row here
// decides which meter is reset.
constexpr TKolumnaListy kKolumnyLczZalLst[] = {
    {"KOD", 150},
    {"RODZAJ_TXT"},
    {"STAN"},
    {"JM_KOD", 60},
    {"KOSZT", 90, true, "cxerKwota"},
    {"ODCZYT_OSTATNI"},
    {"DATA", 120},
    {"ODCZYT_POPRZEDNI"},
    {"DATA_POPRZEDNIA", 120},
    {"OPIS", 250},
};

}   // namespace

// The extern declaration in the header gives this const object external linkage.
const TOpisListy kOpisLczZalLst = {"fmLczZalLst", kKolumnyLczZalLst, pbKlonuj};

TfmLczZalLst::TfmLczZalLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmMchListaZalezna(kOpisLczZalLst, logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmLczZalLst::TfmLczZalLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmMchListaZalezna(kOpisLczZalLst, std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmLczZalLst::zbuduj()
{
    sbZerujLicznik = mch::PrzyciskiZaDrukiem(*this, {{"sbZerujLicznik", "", "Zeruj licznik", true}}).front();
    // The caption passed above is empty, so the button is drawn by its icon alone.
    sbZerujLicznik->setToolButtonStyle(Qt::ToolButtonIconOnly);
    sbZerujLicznik->setIcon(QIcon::fromTheme(QStringLiteral("edit-clear")));
    connect(sbZerujLicznik, &QToolButton::clicked, this, [this] { sbZerujLicznikClick(); });
}

void TfmLczZalLst::BeforeShow()
{
    TfmMchListaZalezna::BeforeShow();
}

void TfmLczZalLst::sbZerujLicznikClick()
{
    mch::ZerujLicznik(*this);
}

#include "moc_ufmLczZalLst.cpp"
