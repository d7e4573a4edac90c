// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDewMgzDsLst.h"

#include "FilterCriteria.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uDewMgzWspolne.h"
#include "uDocSloty.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynPrzyciski.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uvynZakladki.h"
#include "uxfmKolumny.h"

#include <QAction>
#include <QBoxLayout>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

namespace {

using doc::mgz::Polecenie;
using doc::mgz::Potem;

// The frame name that sbKolektorClick passes on to have the collector's presentation refreshed.
const QString kKolektorDs = QStringLiteral("FR_DOKUMENTY_KOLEKTOR_DOWOLNE_PRZYJECIA");

// The commands of the document logic: slot, lowest current id, parameters, what follows.
const Polecenie kFaktura{21, 1, {}, Potem::WierszDodatni};
// The same slot as kFaktura; only the extra parameter tells the logic to add to an existing
// document, so a change of slot concerns both.
const Polecenie kDoFaktury{21, 1, {{"DODAJ_DO_ISTNIEJACEGO_DOKUMENTU", "1"}}, Potem::WierszDodatni};
// Refreshes the current row even when the operation returns 0, unlike the two invoice commands
// above.
const Polecenie kSprzedazDs{13, 1, {}, Potem::Wiersz};
const Polecenie kOpakowaniaDs{19, 1, {}, Potem::NaWyniku};
// Lowest id 0: this command needs no current record, so it also works on an empty list. The
// refresh then goes to the document named in the result map.
const Polecenie kZKolektora{23, 0, {}, Potem::NaKluczu};

}   // namespace

TfmDewMgzDsLst::TfmDewMgzDsLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmDokumentyLst(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmDewMgzDsLst::TfmDewMgzDsLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmDokumentyLst(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmDewMgzDsLst::~TfmDewMgzDsLst() = default;

// Builds columns, buttons, menus and detail pages, and connects their signals. What depends on
// parameters, permissions or configuration is decided later, in AfterCreate and BeforeShow.
void TfmDewMgzDsLst::zbuduj()
{
    setObjectName(QStringLiteral("fmDewMgzDsLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 60, false, false},
                  {"DKM_SYGNATURA", 60, false},
                  {"KOD", 120},
                  {"SERIA", 60, false},
                  {"DATA_WYSTAWIENIA", 90},
                  {"DATA_PRZYJECIA", 90, false},
                  {"KNT_KOD", 110},
                  {"KNT_NAZWA", 200, false},
                  {"STATUS_EXT", 100, true, true, "erDewMgzStatusExt"},
                  {"WARTOSC", 90, true, true, "cxerKwota"},
                  {"DOKUMENT_KOD", 120},
                  {"DOKUMENT_DATA_WYSTAWIENIA", 90, false},
                  {"DOKUMENT_DATA_WPLYWU", 90, false},
                  {"WLT_KOD", 50, false},
                  {"KWL_KURS", 70, false, true, "erFrKursWaluty"},
                  {"WARTOSC_NETTO_WALUTA", 90, false, true, "cxerKwota"},
                  {"WARTOSC_BRUTTO_WALUTA", 90, false, true, "cxerKwota"},
                  {"WARTOSC_NETTO", 90, true, true, "cxerKwota"},
                  {"WARTOSC_VAT", 90, false, true, "cxerKwota"},
                  {"WARTOSC_BRUTTO", 90, true, true, "cxerKwota"},
                  {"UWAGI", 200, false},
                  {"STATUS_WYDRUKU", 40, true, true, "erDewMgzWydruk"},
                  {"ZAKSIEGOWANY", 40, false, true, "erDewMgzKsiegowanie"},
                  {"CENY_ZEROWE", 40, false, true, "erDewMgzCenyZerowe"},
                  {"DEW_STATUS", 60, false, true, "imDewEtykieta"},
                  {"UZT_NAZWA", 120}});
    // Footer and sort key both refer to columns by field name, so they follow DodajKolumny.
    doc::mgz::Sumy(*this, {"WARTOSC_BRUTTO", "WARTOSC", "WARTOSC_NETTO", "WARTOSC_VAT"});
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("DATA_WYSTAWIENIA")), Qt::AscendingOrder}});

    // The cast is unchecked: the layout of paButtons has to be a QBoxLayout, since the buttons
    // below are added through it.
    auto *uklad = static_cast<QBoxLayout *>(paButtons->layout());
    using vyn::views::przycisk;
    sbDostawa =
        przycisk(paButtons, uklad, {"sbDostawa", "Odbiór MM", "Uzupełnienie dokumenu MM+ za pomocą czytnika", false});
    sbSprzedaz = przycisk(paButtons, uklad, {"sbSprzedaz", "Dokument", "Wystaw dokument powiązany", true});
    pmDokument = new QMenu(sbSprzedaz);
    pmDokument->setObjectName(QStringLiteral("pmDokument"));
    const auto pozycja = [](QMenu *menu, const char *nazwa, const char *tekst) {
        QAction *a = menu->addAction(QString::fromUtf8(tekst));
        a->setObjectName(QLatin1String(nazwa));
        return a;
    };
    miFaktura_Zakupu = pozycja(pmDokument, "miFaktura_Zakupu", "Faktura zakupu");
    miDodaj_Do_Istniejacej_Faktury =
        pozycja(pmDokument, "miDodaj_Do_Istniejacej_Faktury", "Dodaj do istniejącej faktury");
    miWydanie = pozycja(pmDokument, "miWydanie", "Dokument wydania");
    miSprzedaz = pozycja(pmDokument, "miSprzedaz", "Dokument sprzedaży");
    // Hidden until AfterCreate has checked the permissions and the spare-parts mode, so neither
    // item shows before its right is known.
    miWydanie->setVisible(false);
    miSprzedaz->setVisible(false);
    sbSprzedaz->setMenu(pmDokument);
    // With InstantPopup a press opens the menu at once and the button has no action of its own,
    // which is why sbSprzedaz has no clicked handler below.
    sbSprzedaz->setPopupMode(QToolButton::InstantPopup);
    btPka = przycisk(paButtons, uklad, {"btPka", "Opakowania", "Wystaw dokument przyjęcia opakowań", true});
    sbKolektor = przycisk(
        paButtons, uklad,
        {"sbKolektor", "Kolektor", "Wygenerowanie dokumentu przyjęcia na podstawie danych z kolektora", false});
    sbHistoriaPrzyjecia =
        przycisk(paButtons, uklad, {"sbHistoriaPrzyjecia", "Historia", "Historia rozchodu partii", false});
    Drukujetykietypartii1 = pozycja(pmDrukujDokument, "Drukujetykietypartii1", "Drukuj etykiety partii");
    sbDoBrudnopisu->show();

    tsPrt = doc::mgz::Strona(pcDetails, "tsPrt", QStringLiteral("Partie"));
    tsDokumentyPowiazania = doc::mgz::Strona(pcDetails, "tsDokumentyPowiazania", QStringLiteral("Dokumenty powiązane"));
    tsDokumentyKolektor =
        doc::mgz::Strona(pcDetails, "tsDokumentyKolektor", QStringLiteral("Kolektor - dokumenty oczekujące"));
    // Hidden by its index among the tabs, looked up from the page itself, so the call holds if
    // pages are added before it. AfterCreate shows it again outside spare-parts mode.
    pcDetails->setTabVisible(pcDetails->indexOf(tsDokumentyKolektor), false);

    connect(sbDostawa, &QToolButton::clicked, this, [this] { sbDostawaClick(); });
    connect(btPka, &QToolButton::clicked, this, [this] { btPkaClick(); });
    connect(sbKolektor, &QToolButton::clicked, this, [this] { sbKolektorClick(); });
    connect(sbHistoriaPrzyjecia, &QToolButton::clicked, this, [this] { sbHistoriaPrzyjeciaClick(); });
    connect(miFaktura_Zakupu, &QAction::triggered, this, [this] { miFaktura_ZakupuClick(); });
    connect(miDodaj_Do_Istniejacej_Faktury, &QAction::triggered, this,
            [this] { miDodaj_Do_Istniejacej_FakturyClick(); });
    connect(miWydanie, &QAction::triggered, this, [this] { miWydanieClick(); });
    connect(miSprzedaz, &QAction::triggered, this, [this] { miSprzedazClick(); });
    connect(Drukujetykietypartii1, &QAction::triggered, this, [this] { Drukujetykietypartii1Click(); });
}

// Fills in the keys, title, rights and row conditions before the base AfterCreate, so the base
// works with the finished settings.
void TfmDewMgzDsLst::AfterCreate()
{
    // Direction "1" and the type of "PZ" are defaults only; a caller that passed its own keys
    // keeps them.
    doc::mgz::UzupelnijKlucze(*this, QStringLiteral("1"), "PZ");
    SetParam(QStringLiteral("_@TITLE"),
             parametr(QStringLiteral("_@TITLE"), QStringLiteral(" · PRZYJĘCIA MAGAZYNOWE · ")));
    // Read once and kept for the visibility rules here and in BeforeShow. OznaczCzesci does not
    // use this copy but reads the list's parameters at each call.
    m_czesci = doc::mgz::TrybCzesci(*this);
    const QString obszar = QStringLiteral("UPRAWNIENIA_MODULY");
    // Each item needs its own permission and a list outside spare-parts mode; the invoice items of
    // the same menu have no such check here.
    miWydanie->setVisible(LogCommon::Uprawnienie(QStringLiteral("UPR_MGZ_WDN"), obszar) && !m_czesci);
    miSprzedaz->setVisible(LogCommon::Uprawnienie(QStringLiteral("UPR_SPR_WDK"), obszar) && !m_czesci);
    sbKolektor->setVisible(!m_czesci);
    pcDetails->setTabVisible(pcDetails->indexOf(tsDokumentyKolektor), !m_czesci);
    // For "1" only rows with STATUS below 2 are listed: 0 and 1 pass, 2 does not. Any other value,
    // or none, adds no condition.
    if (parametr(QStringLiteral("TYLKO_BRUDNOPIS"), QStringLiteral("0")) == u"1")
        rdMain->Conditions.insert(
            {QStringLiteral("STATUS"),
             TvynDbWhereConditions(vynSqlGlobal::woLess, QStringLiteral("2"), QString(), false, false)});
    // Both permissions are needed; one of them alone leaves the button hidden.
    sbHistoriaPrzyjecia->setVisible(LogCommon::Uprawnienie(QStringLiteral("UPR_MGZ_DST"), obszar)
                                    && LogCommon::Uprawnienie(QStringLiteral("UPR_MGZ_WDN"), obszar));
    TfmDokumentyLst::AfterCreate();
}

// Sets the buttons that depend on the data and the configuration, then lets the base prepare the
// list, and adds the signature filter last, to whatever filter the grid has by then.
void TfmDewMgzDsLst::BeforeShow()
{
    // Hiding the button puts its whole menu out of reach in spare-parts mode, the invoice items
    // included.
    sbSprzedaz->setVisible(!m_czesci);
    TvynTable *magazyny = AppIF ? AppIF->Tables.Val(IDX("MI_MGZ")) : nullptr;
    const TAppMapa rodzaj{{QStringLiteral("RODZAJ"), QStringLiteral("1")}};
    // One warehouse with RODZAJ "1" is enough to show the button. With none, or without the
    // warehouse table, it is hidden.
    sbDostawa->setVisible(magazyny && magazyny->RecordCount(magazyny->MakeWhere(&rodzaj, QString())) > 0);
    btPka->setVisible(AppLog::Konfiguracja(QStringLiteral("OPAKOWANIA")) == u"1" && !m_czesci);
    TfmDokumentyLst::BeforeShow();
    // An empty DOKUMENT_FILTER leaves the grid's filter as it is.
    doc::mgz::FiltrSygnatury(*this, parametr(QStringLiteral("DOKUMENT_FILTER")));
}

int TfmDewMgzDsLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    // The mark goes in before the base call, because params is handed on to it; set afterwards,
    // the new document's form would not see it.
    doc::mgz::OznaczCzesci(*this, params);
    return TfmDokumentyLst::DodajRekord(values, params);
}

int TfmDewMgzDsLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    doc::mgz::OznaczCzesci(*this, params);
    // Calls TxfmListaBazowa directly, unlike DodajRekord, so any editing step defined in
    // TfmDokumentyLst is not part of this path.
    return TxfmListaBazowa::EdytujRekord(values, params);
}

// Registers the dependent lists of three pages. Each names in _@FK_FIELD the field of its own view
// that holds the master document's ID; that field differs from page to page, so a new page needs
// the name its view uses.
void TfmDewMgzDsLst::RamkiZalezne()
{
    const QString fk = QStringLiteral("_@FK_FIELD");
    const QString tytul = QStringLiteral("_@TITLE");
    const QString wiele = QStringLiteral("_@MULTISELECT");
    doc::mgz::Zakladki(
        *this,
        {
            {tsSpecyfikacja,
             IDX("MI_DPZDS"),
             IDX("MI_DPZ"),
             IDX("MI_DPZDS"),
             {{fk, QStringLiteral("FK_DEW")},
              {tytul, QStringLiteral(" · SPECYFIKACJA DOKUMENTU · ")},
              {QStringLiteral("EDYCJA_SPECYFIKACJI"), QStringLiteral("1")},
              {wiele, QStringLiteral("1")}}},
            {tsPrt,
             IDX("MI_PRTDPZ"),
             IDX("MI_PRT"),
             IDX("MI_PDK"),
             {{fk, QStringLiteral("DEW_ID")}, {tytul, QStringLiteral(" · PARTIE · ")}, {wiele, QStringLiteral("1")}}},
            {tsDokumentyPowiazania,
             IDX("MI_DPW2DKM"),
             IDX("MI_DEW"),
             IDX("MI_DPW"),
             {{fk, QStringLiteral("FK_DEW_ZRODLOWY")}}},
        });
    // In spare-parts mode AfterCreate keeps this tab hidden, and the presentation is then not
    // built at all.
    if (pcDetails->isTabVisible(pcDetails->indexOf(tsDokumentyKolektor)))
        doc::mgz::Prezentacja(QStringLiteral("TARVO_PREZENTACJA_KOLEKTOR_DOWOLNE_PRZYJECIA"), tsDokumentyKolektor);
}

// Shared by the issue and sale items, which differ only in GRUPA: 0 from miWydanieClick, 1 from
// miSprzedazClick. The warehouse is read from the selector at the moment of the click, "0" without
// a selector.
void TfmDewMgzDsLst::Sprzedaz(int grupa)
{
    doc::mgz::Wykonaj(
        *this, kSprzedazDs,
        {{QStringLiteral("GRUPA"), QString::number(grupa)}, {QStringLiteral("FK_MGZ"), doc::mgz::Magazyn(*this)}});
}

void TfmDewMgzDsLst::miWydanieClick()
{
    Sprzedaz(0);
}

void TfmDewMgzDsLst::miSprzedazClick()
{
    Sprzedaz(1);
}

void TfmDewMgzDsLst::miFaktura_ZakupuClick()
{
    doc::mgz::Wykonaj(*this, kFaktura);
}

void TfmDewMgzDsLst::miDodaj_Do_Istniejacej_FakturyClick()
{
    doc::mgz::Wykonaj(*this, kDoFaktury);
}

void TfmDewMgzDsLst::btPkaClick()
{
    doc::mgz::Wykonaj(*this, kOpakowaniaDs);
}

// Makes the receipt from the collector's data for the selected warehouse, then refreshes the
// collector's page. The second step does not look at the result, so the page is brought up to date
// even when no document came of it.
void TfmDewMgzDsLst::sbKolektorClick()
{
    doc::mgz::Wykonaj(*this, kZKolektora, {{QStringLiteral("FK_MGZ"), doc::mgz::Magazyn(*this)}});
    doc::mgz::AkcjaRamki(QStringLiteral("REFRESH_PRESENTATION_ENTITY"), kKolektorDs);
}

// The operation belongs to the MI_DPZ logic, not to this list's own LogicObject, so it does not go
// through Wykonaj and repeats its checks here: a current record before, a positive result for the
// refresh after.
void TfmDewMgzDsLst::sbDostawaClick()
{
    if (BiezaceId() <= 0)
        return;
    TAppMapa parametry;
    TAppMapa wynik;
    if (TLog::OperacjaObiektu(IDX("MI_DPZ"), sloty::dpz::kPrzyjmijCzytnikiem, &parametry, this, BiezaceId(), &wynik)
        > 0)
        RefreshRecord(0, nullptr);
}

void TfmDewMgzDsLst::sbHistoriaPrzyjeciaClick()
{
    // Without a current record there is no document whose history could be shown, so the call ends
    // before IF is used.
    const int id = rdMain->xIdRekordu();
    if (id < 1 || !IF)
        return;
    TvynParametry p(QStringLiteral("DOKUMENTY_EWIDENCJA.ID"), id);
    IF->F(QStringLiteral("Mgz_Dostawy_Historia"), &p);
}

void TfmDewMgzDsLst::Drukujetykietypartii1Click()
{
    // MI_PDK serves twice: as the view whose rows with this DEW_ID give the batch ids, and as the
    // index passed to the print.
    doc::mgz::EtykietyPartii(*this, IDX("MI_PDK"), QStringLiteral("DEW_ID"), IDX("MI_PDK"));
}
