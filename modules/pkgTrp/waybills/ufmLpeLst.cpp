// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmLpeLst.h"

#include "EditItem.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uLogLpe.h"
#include "uMfgSloty.h"
#include "uTrpOkna.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uvynZakladki.h"
#include "uxfmPolecenia.h"
#include "uxfrWydrukOtwieracz.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace w = vyn::widgets;

namespace {

// Presents the waybills as a main list with three dependent tabs and with buttons for issuing,
// departure, return, production and printing. zbuduj creates the pages and controls, and
// RamkiZalezne later attaches the dependent lists to those pages. The issue, departure and return
// buttons go through operacja, which supplies the current waybill's id to the logic object and
// gives back its result; the handlers then decide whether to reload one record or the whole list.
// Production and printing take their own routes.
const char *const kStatus = "imLpeStatus";

// The waybill's state as the grid shows it; only planning and the finished states have pictures.
std::shared_ptr<w::EditItem> status()
{
    // The set is registered under kStatus, the name the STATUS2 column refers to. States 5 and 6
    // share text and picture, so they look the same in the grid.
    return trp::Statusy(kStatus,
                        {{0, QString(), -1},
                         {1, QStringLiteral("Planowanie"), 21},
                         {2, QStringLiteral("Rozpoczęto załadunek"), -1},
                         {3, QStringLiteral("Załadunek zakończony"), -1},
                         {4, QStringLiteral("W trasie"), -1},
                         {5, QStringLiteral("Zakończony"), 45},
                         {6, QStringLiteral("Zakończony"), 45}});
}

QWidget *strona(QTabWidget *strony, const char *nazwa, const char *tytul)
{
    auto *s = new QWidget(strony);
    s->setObjectName(QLatin1String(nazwa));
    (new QVBoxLayout(s))->setContentsMargins(0, 0, 0, 0);
    // New pages go in front of the last two tabs. Starting from two tabs, the three calls insert
    // at 0, 1 and 2, so the pages keep the order of the calls.
    strony->insertTab(strony->count() - 2, s, QString::fromUtf8(tytul));
    return s;
}

// Gives empty text when there is no view or no key.
QString wartosc(TvynView *widok, const char *pole, const QString &klucz)
{
    QString w;
    if (widok && !klucz.isEmpty())
        widok->SelectFieldPk(w, QLatin1String(pole), klucz);
    return w;
}

}   // namespace

TfmLpeLst::TfmLpeLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmLpeLst::TfmLpeLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmLpeLst::~TfmLpeLst() = default;

void TfmLpeLst::zbuduj()
{
    trp::UstawListe(*this, "fmLpeLst",
                    {{"ID", 20, false, false},
                     {"KOD", 100},
                     {"SERIA", 70},
                     {"DATA_WYSTAWIENIA", 80},
                     {"STATUS2", 130, true, true, kStatus},
                     {"TSM_KOD", 100},
                     {"TRS_KOD", 100},
                     {"MAGAZYN", 100},
                     {"DATA_WYJAZDU", 80},
                     {"DATA_POWROTU", 80},
                     {"UWAGI_WYJAZD", 200, false},
                     {"UWAGI_POWROT", 200, false},
                     {"NUMER_WEWNETRZNY", 70},
                     {"TSM_LADOWNOSC", 80, true, true, "cxerIlosc"},
                     {"TSM_POJEMNOSC", 80, true, true, "cxerIlosc"},
                     {"UWAGI", 150}},
                    "KOD", {}, {status()});
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("DATA_WYSTAWIENIA")), Qt::AscendingOrder}});

    tsPozycje = strona(pcDetails, "tsPozycje", "Specyfikacja");
    tsZaladunek = strona(pcDetails, "tsZaladunek", "Postęp załadunku");
    tsWydania = strona(pcDetails, "tsWydania", "Dokumenty wydania");
    // Selected explicitly, because inserting pages in front of existing ones leaves the previously
    // current tab selected.
    pcDetails->setCurrentWidget(tsPozycje);

    ckFiltr = new QCheckBox(QStringLiteral("Pokazuj również zakończone"), paFilters);
    ckFiltr->setObjectName(QStringLiteral("ckFiltr"));
    // The cast holds only while the filter panel is laid out by a QHBoxLayout. The label serves as
    // the position marker for the check box and is then hidden, so it must stay in the layout.
    auto *filtry = static_cast<QHBoxLayout *>(paFilters->layout());
    filtry->insertWidget(filtry->indexOf(laFilter) + 1, ckFiltr);
    laFilter->hide();
    paFilters->show();

    sbKlonuj->hide();
    sbDrukuj->show();
    sbDrukuj->setText(QStringLiteral("Drukuj"));
    sbDrukuj->setToolTip(QStringLiteral("Drukuj"));
    sbWyd = trp::Przycisk(*this, "sbWyd", "Załadunek", "Generuj dokumenty wydania");
    sbWyjazd = trp::Przycisk(*this, "sbWyjazd", "Wyjazd", "Wyjazd");
    sbPowrot = trp::Przycisk(*this, "sbPowrot", "Powrót", "Powrót");
    sbProdukcja =
        trp::Przycisk(*this, "sbProdukcja", "Produkcja", "Planuj produkcję dla pozycji dokumentu transportowego");

    pmWyd = new QMenu(this);
    pmWyd->setObjectName(QStringLiteral("pmWyd"));
    WZ1 = pmWyd->addAction(QStringLiteral("Generuj dokumenty WZ"));
    WZ1->setObjectName(QStringLiteral("WZ1"));
    MM1 = pmWyd->addAction(QStringLiteral("Generuj dokument MM-"));
    MM1->setObjectName(QStringLiteral("MM1"));
    sbWyd->setMenu(pmWyd);
    // In this mode only the arrow opens the menu. A click on the button itself runs sbWydClick,
    // which names no document kind.
    sbWyd->setPopupMode(QToolButton::MenuButtonPopup);

    connect(ckFiltr, &QCheckBox::clicked, this, [this] { Refresh(0); });
    connect(sbWyd, &QToolButton::clicked, this, [this] { sbWydClick(); });
    connect(WZ1, &QAction::triggered, this, [this] { WZ1Click(0); });
    connect(MM1, &QAction::triggered, this, [this] { WZ1Click(1); });
    connect(sbWyjazd, &QToolButton::clicked, this, [this] { sbWyjazdClick(); });
    connect(sbPowrot, &QToolButton::clicked, this, [this] { sbPowrotClick(); });
    connect(sbProdukcja, &QToolButton::clicked, this, [this] { sbProdukcjaClick(); });
    connect(sbDrukuj, &QToolButton::clicked, this, [this] { sbDrukujClick(); });
}

void TfmLpeLst::AfterCreate()
{
    SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · LISTY PRZEWOZOWE · "));
    // The title and the period condition are set before the base class continues its own creation
    // steps.
    warunekOkresu();
    TxfmLista::AfterCreate();
}

void TfmLpeLst::warunekOkresu()
{
    WarunekOkresuUzytkownika(*this, "FK_PCZ_TRANSPORTOWY", "DATA_WYSTAWIENIA");
}

void TfmLpeLst::DodajWarunki()
{
    TxfmLista::DodajWarunki();
    // With the box unticked only states below 5 are listed, which leaves out both finished ones, 5
    // and 6. Ticking it adds no condition, and its click handler refreshes the list.
    if (!ckFiltr->isChecked())
        rdMain->FilterConditions.insert(
            {QStringLiteral("STATUS2"),
             TvynDbWhereConditions(vynSqlGlobal::woLess, QStringLiteral("5"), QString(), false, false)});
}

// The result is 0 whether or not the command was recognised.
int TfmLpeLst::ExecCmd(const QString &command, TAppMapa *)
{
    if (command == QLatin1String("refresh"))
        Refresh(0);
    return 0;
}

void TfmLpeLst::RamkiZalezne()
{
    // Created once and kept, so a repeated call reuses the same tab manager.
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
    if (!AppIF)
        return;
    // One row per tab: its page, the list frame, the logic index, the field that links its rows to
    // the waybill, and the drag identifier if it has one. The loading progress tab pairs its own
    // frame with the logic of MI_LPP, and the issue documents tab passes -1 as its logic index.
    const struct
    {
        QWidget *strona;
        int ramka;
        int logika;
        const char *poleFk;
        const char *przeciaganie;
    } zakladki[] = {
        {tsPozycje, IDX("MI_LPRSP"), IDX("MI_LPRSP"), "FK_LPRSP_LPE", "DRAG_PRZYDZIELENIE_LPP"},
        {tsZaladunek, IDX("MI_LPRPZZLD"), IDX("MI_LPP"), "FK_LPREW", nullptr},
        {tsWydania, IDX("MI_DTR"), -1, "FK_LPREW", nullptr},
    };
    // A tab whose list is not registered stays empty.
    for (const auto &z : zakladki) {
        if (!AppIF->ListFrames.Val(z.ramka))
            continue;
        TAppMapa parametry{{QStringLiteral("_@FK_FIELD"), QLatin1String(z.poleFk)}};
        // Without a drag identifier the key is left out altogether; a null pointer must not reach
        // QLatin1String as if it were a name.
        if (z.przeciaganie)
            parametry[QStringLiteral("_@DRAGDROPID")] = QLatin1String(z.przeciaganie);
        // The tab index is worked out from the page, so it stays right if pages are added or
        // reordered.
        Zakladki->RejestrujRamke(dsMain.get(), z.ramka, z.logika, z.ramka, parametry, z.strona,
                                 LogCommon::GetTabIndex(pcDetails, z.strona), QStringLiteral("ID"));
    }
}

// Returns 0 without a current waybill or a logic object, which the callers treat like a refused
// operation. What the logic puts in wynik is dropped; only the return value counts.
int TfmLpeLst::operacja(int k, TAppMapa &params)
{
    const int id = BiezaceId();
    if (id <= 0 || !LogicObject)
        return 0;
    TAppMapa wynik;
    return LogicObject->Operacja(k, &params, this, id, &wynik);
}

void TfmLpeLst::sbWyjazdClick()
{
    TAppMapa params;
    // Checked here as well as in operacja, because the record is reread whatever the departure
    // returned, even after a cancelled dialog.
    if (BiezaceId() <= 0)
        return;
    operacja(LogLpe::sWyjazd, params);
    RefreshRecord(0, nullptr);
}

void TfmLpeLst::sbPowrotClick()
{
    TAppMapa params;
    // The logic answers -1 or -2 when no return is possible, so only a positive result reloads the
    // list.
    if (operacja(LogLpe::sPowrot, params) > 0)
        Refresh(0);
}

void TfmLpeLst::sbWydClick()
{
    // The id may be zero or less at this point; operacja then stops before the map is used. With
    // no PI_DKM_ID the logic falls back to WZ.
    TAppMapa params{{QStringLiteral("PI_LPREW_ID"), QString::number(BiezaceId())}};
    if (operacja(LogLpe::sWydaniaZListu, params) > 0)
        RefreshRecord(0, nullptr);
}

// Tag 0 asks for WZ and any other value for MM-. For MM- the logic also asks for the receiving
// warehouse, and leaving that choice returns 0, so nothing is refreshed.
void TfmLpeLst::WZ1Click(int tag)
{
    const QString rodzaj = tag == 0 ? QStringLiteral("WZ") : QStringLiteral("MM-");
    TAppMapa params{{QStringLiteral("PI_LPREW_ID"), QString::number(BiezaceId())},
                    {QStringLiteral("PI_DKM_ID"), QString::number(LogCommon::DokumentSystemowy(rodzaj))}};
    if (operacja(LogLpe::sWydaniaZListu, params) <= 0)
        return;
    Refresh(0);
    // The issue reserved stock: an open stock-level list shows it.
    if (TxfmListaBazowa *stany = AppIF ? AppIF->OpenLists.Val(IDX("MI_SMG")) : nullptr)
        stany->Refresh(0);
}

void TfmLpeLst::sbProdukcjaClick()
{
    const int id = BiezaceId();
    if (id <= 0)
        return;
    // The waybill travels as LPR_ID while the record argument is 0, because the operation belongs
    // to the logic of MI_ZPR and the id is not one of its records.
    TAppMapa params{{QStringLiteral("LPR_ID"), QString::number(id)}};
    TAppMapa wynik;
    if (TLog::OperacjaObiektu(IDX("MI_ZPR"), sloty::zpr::kPlanujZLogistyki, &params, this, 0, &wynik) > 0)
        RefreshRecord(0, nullptr);
}

void TfmLpeLst::sbDrukujClick()
{
    const int id = rdMain ? rdMain->xIdRekordu() : 0;
    if (id < 1)
        return;
    // The waybill's KOD becomes the title of the printout; it is read by key through the view and
    // stays empty if there is no view.
    const QString tytul = wartosc(View, "KOD", QString::number(id)).trimmed();
    Drukuj(QStringLiteral("PI_LPE"), id, QStringLiteral("MI_LPE"), tytul, this, nullptr);
}
