// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmGprLst.h"

#include "EditItem.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppLog.h"
#include "uGrpOkna.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uLogGpr.h"
#include "uvynRefreshData.h"
#include "uvynZakladki.h"

#include <QBoxLayout>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace w = vyn::widgets;

namespace {

// Shows the product groups with the technologies of the focused one, and passes two buttons on to
// the group logic. Both constructors run zbuduj, which sets up columns, buttons and the empty tab
// page; AfterCreate then adds the parameters and conditions, and RamkiZalezne fills the page with
// the dependent list. The three names here tie a column to its value editor, so the column list
// and the Wartosci calls must use the same ones.
const char *const kNieTak = "erGprNieTak";
const char *const kDomyslna = "imGprDomyslna";
const char *const kNieaktywna = "imGprNieaktywna";

// Each button goes in at position 0, so the one created last stands first. A panel whose layout is
// not a box layout still owns the button but does not place it.
QToolButton *przycisk(QWidget *panel, const char *nazwa, const char *podpis, const char *podpowiedz)
{
    auto *b = new QToolButton(panel);
    b->setObjectName(QLatin1String(nazwa));
    b->setText(QString::fromUtf8(podpis));
    b->setToolTip(QString::fromUtf8(podpowiedz));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    if (auto *uklad = qobject_cast<QBoxLayout *>(panel->layout()))
        uklad->insertWidget(0, b);
    return b;
}

}   // namespace

TfmGprLst::TfmGprLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmGprLst::TfmGprLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmGprLst::~TfmGprLst() = default;

void TfmGprLst::zbuduj()
{
    // The table record, not the view: until ChangeParams this is the caller's own map.
    if (Params)
        (*Params)[QStringLiteral("_@FORCE_TABLE")] = grp::kJeden;
    // The yes/no columns share one text editor, while the last two flags show pictures only:
    // GPR_DOMYSLNY 1 gives picture 24, and 0 has -1, so no picture.
    grp::UstawListe(*this, "fmGprLst",
                    {{"ID", 20, false, false},
                     {"KOD", 150},
                     {"OPIS", 250},
                     {"PRODUKT_DEFINIOWALNY", 50, true, true, kNieTak},
                     {"RODZINY", 50, true, true, kNieTak},
                     {"KOMPLETY", 50, true, true, kNieTak},
                     {"GRUPY_CENOWE", 50, true, true, kNieTak},
                     {"GPR_DOMYSLNY", 30, true, true, kDomyslna},
                     {"NIEAKTYWNY", 30, true, true, kNieaktywna},
                     {"ZGODNOSC_PARTII", 70, true, true, kNieTak}},
                    "KOD",
                    {grp::Wartosci(kNieTak, {{0, "Nie", -1}, {1, "Tak", -1}}, false),
                     grp::Wartosci(kDomyslna, {{0, "Nie", -1}, {1, "Tak", 24}}, true),
                     grp::Wartosci(kNieaktywna, {{0, "Aktywny", -1}, {1, "Nieaktywny", 65}}, true)});
    // Created in reverse of their order on the panel: sbOpisy, made second, ends up before
    // sbZgodnosc_Partii.
    sbZgodnosc_Partii = przycisk(paButtons, "sbZgodnosc_Partii", "Zgodność partii", "Wyłącz kontrolę zgodności partii");
    sbOpisy = przycisk(paButtons, "sbOpisy", "Opisy", "Generuj opisy egzemplarzy produktów");
    connect(sbOpisy, &QToolButton::clicked, this, [this] { sbOpisyClick(); });
    connect(sbZgodnosc_Partii, &QToolButton::clicked, this, [this] { sbZgodnosc_PartiiClick(); });

    // The page is created empty here because RamkiZalezne needs it and its tab index to register
    // the list.
    tsTechnologie = new QWidget(pcDetails);
    tsTechnologie->setObjectName(QStringLiteral("tsTechnologie"));
    auto *uklad = new QVBoxLayout(tsTechnologie);
    uklad->setContentsMargins(0, 0, 0, 0);
    pcDetails->addTab(tsTechnologie, QStringLiteral("Technologie produkcji"));
}

// Parameters and conditions are set before the base call, so the base step already finds them.
void TfmGprLst::AfterCreate()
{
    if (Params) {
        // try_emplace keeps a title the caller has given; the refresh flag below is overwritten in
        // any case.
        Params->try_emplace(QStringLiteral("_@TITLE"), QStringLiteral(" · GRUPY PRODUKTÓW · "));
        (*Params)[QStringLiteral("_@REFRESH_ALL_AFTER_EDIT")] = grp::kJeden;
    }
    const auto rowne = [](const char *wartosc) {
        return TvynDbWhereConditions(vynSqlGlobal::woEqual, QLatin1String(wartosc), QString(), false, false);
    };
    rdMain->Conditions.insert({QStringLiteral("PRODUKT"), rowne("1")});
    // A missing POKAZ_NIEAKTYWNE counts as 0 and adds NIEAKTYWNY = 0; with 1 no condition is
    // added, and active and inactive groups are both listed.
    if (AppLog::vynIntValue(Params, QStringLiteral("POKAZ_NIEAKTYWNE"), 0) == 0)
        rdMain->Conditions.insert({QStringLiteral("NIEAKTYWNY"), rowne("0")});
    TxfmLista::AfterCreate();
}

void TfmGprLst::RamkiZalezne()
{
    // An existing set of tabs is kept, so a second call does not discard what is already
    // registered.
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
    const int tpr = IDX("MI_TPR");
    const TAppMapa parametry{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_GPR")}};
    // The list's FK_GPR is matched with the ID of the focused row in dsMain.
    Zakladki->RejestrujRamke(dsMain.get(), tpr, tpr, tpr, parametry, tsTechnologie,
                             LogCommon::GetTabIndex(pcDetails, tsTechnologie), QStringLiteral("ID"));
}

// The output map is local and dropped, so callers learn only the number returned.
int TfmGprLst::operacja(int slot)
{
    const int id = BiezaceId();
    if (id <= 0 || !LogicObject)
        return 0;
    TAppMapa params, wynik;
    return LogicObject->Operacja(slot, &params, this, id, &wynik);
}

void TfmGprLst::sbOpisyClick()
{
    operacja(LogGpr::sGenerujOpisy);
}

// Read again only after a real change; a refusal or a cancelled question returns 0 and leaves the
// list alone.
void TfmGprLst::sbZgodnosc_PartiiClick()
{
    if (const int wynik = operacja(LogGpr::sWylaczKontroleZgodnosciPartii); wynik > 0)
        Refresh(wynik);
}
