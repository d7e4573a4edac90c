// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmKmpLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppRepozytoria.h"
#include "uCfgListy.h"
#include "uLogCommon.h"
#include "uvynZakladki.h"
#include "uxfmKolumny.h"
#include "ImageList.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Each of these names is used twice in zbuduj, once on a column and once on the list of texts for
// it. The constant keeps the two in step.
const char *const kTyp = "imKmpTyp";
const char *const kFiskalna = "imKmpFiskalna";
const char *const kKopie = "imKmpKopie";
// The action image of an attached fiscal printer.
constexpr int kObrazekFiskalnej = 9;

}   // namespace

TfmKmpLst::TfmKmpLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmKmpLst::TfmKmpLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmKmpLst::~TfmKmpLst() = default;

// Shared by both constructors, so the list looks the same whichever way it is opened. The columns
// come first, because the sort key below is looked up among them by name.
void TfmKmpLst::zbuduj()
{
    setObjectName(QStringLiteral("fmKmpLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 80},
                  {"KOD", 40},
                  {"NAZWA_KOMPUTERA", 150},
                  {"OPIS", 200, false},
                  {"DATA_REJESTRACJI", 120, false},
                  {"DATA_OSTATNIEGO_LOGOWANIA", 120},
                  {"TYP_STANOWISKA", 110, true, true, kTyp},
                  {"DRUKARKA_FISKALNA", 30, true, true, kFiskalna},
                  {"DRUKARKA_DOMYSLNA", 200},
                  {"KOPIE_AUTOMATYCZNE", 100, true, true, kKopie}});
    // The codes must agree with the option order in the workstation editor: there too
    // TYP_STANOWISKA 1 is "Handlowe" and KOPIE_AUTOMATYCZNE 2 is "Nigdy".
    cfg::RepozytoriumListy(*tvMain,
                           {cfg::ComboListy(kTyp,
                                            {{0, QStringLiteral("Standardowe"), -1},
                                             {1, QStringLiteral("Handlowe"), -1},
                                             {2, QStringLiteral("Produkcyjne"), -1}}),
                            cfg::ComboListy(kFiskalna, {{0, QString(), -1}, {1, QString(), kObrazekFiskalnej}}, true),
                            cfg::ComboListy(kKopie,
                                            {{0, QStringLiteral("Zawsze"), -1},
                                             {1, QStringLiteral("Zapytaj"), -1},
                                             {2, QStringLiteral("Nigdy"), -1}})});
    StopkaListy(*tvMain, "ID");
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("ID")), Qt::AscendingOrder}});
    sbDodaj->hide();
    sbKlonuj->hide();
    // Rows are made by the computers themselves: the list says how, in place of "Dodaj".
    auto *rejestracja = new QLabel(
        QStringLiteral("Nowe stanowisko rejestruje pierwsze uruchomienie programu na komputerze."), paButtons);
    rejestracja->setObjectName(QStringLiteral("laRejestracja"));
    rejestracja->setToolTip(
        QStringLiteral("Nowe stanowisko rejestruje się przy pierwszym uruchomieniu programu na "
                       "komputerze przez administratora lub użytkownika z prawem do konfiguracji."));
    // The cast is unchecked: it relies on the base list giving paButtons a horizontal layout.
    auto *rzad = static_cast<QHBoxLayout *>(paButtons->layout());
    // Placed straight after the print button, with stretch 1 so that the text takes the spare
    // width. Were sbDrukuj not in this layout, indexOf would give -1 and the label would go to
    // position 0.
    rzad->insertWidget(rzad->indexOf(sbDrukuj) + 1, rejestracja, 1);
    tsLgw = new QWidget(pcDetails);
    tsLgw->setObjectName(QStringLiteral("tsLgw"));
    auto *uklad = new QVBoxLayout(tsLgw);
    uklad->setContentsMargins(0, 0, 0, 0);
    const vyn::widgets::ImageList *obrazki = TAppRepozytoria::ListaObrazow(QStringLiteral("ilTabs"));
    // Without the image list the tab is still added, just with an empty icon.
    pcDetails->addTab(tsLgw, obrazki ? obrazki->icon(0) : QIcon(), QStringLiteral("Historia logowań"));
    pcDetails->setCurrentWidget(tsLgw);
}

void TfmKmpLst::AfterCreate()
{
    // try_emplace keeps a title the caller has already put in Params; this one is only the
    // default. It is entered before the base method runs.
    if (Params)
        Params->try_emplace(QStringLiteral("_@TITLE"), QStringLiteral(" · LISTA STANOWISK KOMPUTEROWYCH · "));
    TxfmLista::AfterCreate();
}

void TfmKmpLst::RamkiZalezne()
{
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
    const int n = IDX("MI_LGW2KMP");
    // With no frame listed under this index the tab stays empty and nothing is registered.
    if (!AppIF || !AppIF->ListFrames.Val(n))
        return;
    // FK_KMP is the login history's column that points to a workstation; it is matched with the ID
    // of the row focused in this list.
    const TAppMapa parametry{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_KMP")}};
    Zakladki->RejestrujRamke(dsMain.get(), n, -1, IDX("MI_LGW"), parametry, tsLgw,
                             LogCommon::GetTabIndex(pcDetails, tsLgw), QStringLiteral("ID"));
}
