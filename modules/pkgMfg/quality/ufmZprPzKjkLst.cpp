// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmZprPzKjkLst.h"

#include "EditItem.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uLogCommon.h"
#include "uMfgListy.h"
#include "uvynRefreshData.h"
#include "uvynZakladki.h"
#include "uxfmPolecenia.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>

// Shows the production order items that are subject to quality control, with their progress and
// control counts, and the controls of the current item on a page below. zbuduj makes the columns,
// the filter box and the page, and AfterCreate adds the fixed condition before the base class
// finishes the form. DodajWarunki adds the filter that depends on the box, and RamkiZalezne ties
// the list of controls to the item's key.
TfmZprPzKjkLst::TfmZprPzKjkLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmZprPzKjkLst::TfmZprPzKjkLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmZprPzKjkLst::~TfmZprPzKjkLst() = default;

void TfmZprPzKjkLst::zbuduj()
{
    // The names imZprPzKjkStatus and imZprPzSkontrolowano in the columns refer to the two state
    // editors given at the end of this call; a name changed in one place must be changed in the
    // other. An item with STATUS 2 reads "W produkcji", and one with SKONTROLOWANO 0 has an empty
    // text.
    mfg::UstawListe(
        *this, {"fmZprPzKjkLst", mfg::pbDodaj | mfg::pbEdytuj | mfg::pbKlonuj | mfg::pbUsun},
        {{"ID", 60, false, false},
         {"NSR_NUMER_SERYJNY", 120},
         {"NSR_NUMER_PARTII", 120},
         {"PRD_KOD", 120},
         {"PRD_NAZWA", 200},
         {"ZPR_KOD", 120},
         {"ZPRPZ_ILOSC", 80, true, true, "cxerIlosc"},
         {"ZPR_DATA_WYSTAWIENIA", 90, false},
         {"DATA_ROZPOCZECIA", 90},
         {"DATA_ZAKONCZENIA", 90},
         {"ZPR_PLANOWANA_DATA_ROZPOCZECIA", 90},
         {"ZPR_PLANOWANA_DATA_ZAKONCZENIA", 90},
         {"POSTEP_PRODUKCJI", 100, true, true, "cxerPostep"},
         {"STATUS", 110, true, true, "imZprPzKjkStatus"},
         {"LICZBA_KONTROLI", 60, false},
         {"LICZBA_KONTROLI_NEGATYWNYCH", 60, false},
         {"LICZBA_KONTROLI_POZYTYWNYCH", 60, false},
         {"SKONTROLOWANO", 60, true, true, "imZprPzSkontrolowano"},
         {"DEW_KOD", 120},
         {"KNT_KOD", 100},
         {"KNT_NAZWA", 200, false},
         {"RCP_KOD", 120}},
        {EdytorStanow("imZprPzKjkStatus",
                      {{1, QStringLiteral("Planowanie"), 46},
                       {2, QStringLiteral("W produkcji"), 21},
                       {3, QStringLiteral("Zakończono"), 45}}),
         EdytorStanow("imZprPzSkontrolowano", {{0, QString(), -1}, {1, QStringLiteral("Skontrolowano"), 74}})});
    ckSkontrolowano = new QCheckBox(QStringLiteral("Pokazuj tylko nieskontrolowane partie"), paFilters);
    ckSkontrolowano->setObjectName(QStringLiteral("ckSkontrolowano"));
    auto *filtry = static_cast<QHBoxLayout *>(paFilters->layout());
    // The label serves only as the place to insert after: the box goes in at its index plus one,
    // and the label is then hidden because the box has a caption of its own.
    filtry->insertWidget(filtry->indexOf(laFilter) + 1, ckSkontrolowano);
    laFilter->hide();
    paFilters->show();
    // Connected after the box is set up; each later change rebuilds the list through Refresh.
    connect(ckSkontrolowano, &QCheckBox::toggled, this, [this] { Refresh(0); });
    tsKontrole = StronaSzczegolow(pcDetails, 0, "tsKontrole", "Kontrole jakości");
    pcDetails->setCurrentWidget(tsKontrole);
}

void TfmZprPzKjkLst::AfterCreate()
{
    // No title is named for it: the caption of its menu item.
    mfg::TytulDomyslny(*this, " · KONTROLA JAKOŚCI · ");
    // Kept apart from FilterConditions: items without KONTROLA_JAKOSCI = 1 stay out whatever the
    // state of the box.
    rdMain->Conditions.insert(
        {QStringLiteral("KONTROLA_JAKOSCI"),
         TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral("1"), QString(), false, false)});
    TxfmLista::AfterCreate();
}

// Cleared: only items not yet controlled; ticked: the condition goes.
void TfmZprPzKjkLst::DodajWarunki()
{
    TxfmLista::DodajWarunki();
    if (!ckSkontrolowano->isChecked())
        rdMain->FilterConditions.insert(
            {QStringLiteral("SKONTROLOWANO"),
             TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral("0"), QString(), false, false)});
}

void TfmZprPzKjkLst::RamkiZalezne()
{
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
    constexpr int kjk = IDX("MI_KJK");
    // When no list of controls is registered the page stays empty and the main list works on its
    // own.
    if (!AppIF || !AppIF->ListFrames.Exs(kjk))
        return;
    const TAppMapa parametry{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_ZPRPZ")}};
    // The controls are matched by FK_ZPRPZ with the ID of the current row, since here the rows are
    // the controlled items themselves. An item with ID 7 shows the controls whose FK_ZPRPZ is 7.
    Zakladki->RejestrujRamke(dsMain.get(), kjk, kjk, kjk, parametry, tsKontrole,
                             LogCommon::GetTabIndex(pcDetails, tsKontrole), QStringLiteral("ID"));
}

#include "moc_ufmZprPzKjkLst.cpp"
