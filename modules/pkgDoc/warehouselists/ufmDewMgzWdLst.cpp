// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDewMgzWdLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uDewMgzWspolne.h"
#include "uDocListy.h"
#include "uDocSloty.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uMfgSloty.h"
#include "uOdpowiedzi.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynPrzyciski.h"
#include "uvynRefreshData.h"
#include "uvynSystemLog.h"
#include "uvynZakladki.h"
#include "uWhsSloty.h"
#include "uxfmKolumny.h"
#include "uvynPomocLogiki.h"
#include "uvynKomunikatyOperacji.h"

#include <QAction>
#include <QBoxLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using doc::mgz::Polecenie;
using doc::mgz::Potem;

// Names the collector frame on the tsDokumentyKolektor page; the same name serves to refresh it
// and to ask it which row is selected.
const QString kKolektorWd = QStringLiteral("FR_V_DKL_WYDANIA_PREZENTAJCA");
const QString kOdswiez = QStringLiteral("REFRESH_PRESENTATION_ENTITY");

// The commands of the document logic: slot, lowest current id, parameters, what follows.
const Polecenie kSprzedazWd{1, 1, {}, Potem::Wiersz};
// Same slot 1 as kSprzedazWd; the extra parameter alone makes it add to an existing document
// instead of issuing a new one.
const Polecenie kDoSprzedazyWd{1, 1, {{"DODAJ_DO_ISTNIEJACEGO_DOKUMENTU", "1"}}, Potem::Wiersz};
const Polecenie kOpakowaniaWd{18, 1, {}, Potem::NaWyniku};
// Lowest current id 0, not 1, so neither collector command needs a document selected. Potem::Nic
// leaves the refresh to sbKolektorClick, which must run both commands before it can choose the
// row.
const Polecenie kWydanieKolektor{24, 0, {}, Potem::Nic};
const Polecenie kPrzesuniecieKolektor{25, 0, {}, Potem::Nic};

// The value columns a user without UPR_SPR_DKM_IMD does not see.
const char *const kWartosci[] = {"DEW_SPRZEDAZ_KOD",
                                 "DEW_SPRZEDAZ_DATA_WYSTAWIENIA",
                                 "WLT_KOD",
                                 "KWL_KURS",
                                 "WARTOSC_NETTO",
                                 "WARTOSC_VAT",
                                 "WARTOSC_BRUTTO",
                                 "WARTOSC_NETTO_WALUTA",
                                 "WARTOSC_BRUTTO_WALUTA"};

}   // namespace

// Every constructor ends in zbuduj, so the widgets exist before AfterCreate, BeforeShow or
// RamkiZalezne touch them.
TfmDewMgzWdLst::TfmDewMgzWdLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmDokumentyLst(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmDewMgzWdLst::TfmDewMgzWdLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmDokumentyLst(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmDewMgzWdLst::TfmDewMgzWdLst(TAppMapa *params, QWidget *owner)
    : TfmDokumentyLst(IDX("MI_DEW"), IDX("MI_DEWMGZWD"), params, owner)
{
    zbuduj();
}

TfmDewMgzWdLst::~TfmDewMgzWdLst() = default;

// Creates the columns, buttons and detail pages on top of what the base constructor has made
// (paButtons, pcDetails, pmDrukujDokument). It runs once per object. What depends on rights,
// configuration or spare-parts mode is left to BeforeShow.
void TfmDewMgzWdLst::zbuduj()
{
    setObjectName(QStringLiteral("fmDewMgzWdLst"));
    cxgrMain->show();
    // BeforeShow hides columns by the names in kWartosci and the sort key below is looked up by
    // name, so a column renamed here has to be renamed there too.
    DodajKolumny(*this,
                 {{"ID", 60, false, false},
                  {"DKM_SYGNATURA", 60, false},
                  {"KOD", 120},
                  {"SERIA", 60, false},
                  {"DATA_WYSTAWIENIA", 90, false},
                  {"DATA_WYDANIA", 90},
                  {"KNT_KOD", 110},
                  {"KNT_NAZWA", 200, false},
                  {"STATUS", 100, true, true, "erDewMgzStatus"},
                  {"WARTOSC", 90, true, true, "cxerKwota"},
                  {"WLT_KOD", 50},
                  {"KWL_KURS", 70, false, true, "erFrKursWaluty"},
                  {"WARTOSC_NETTO_WALUTA", 90, false, true, "cxerKwota"},
                  {"WARTOSC_BRUTTO_WALUTA", 90, false, true, "cxerKwota"},
                  {"WARTOSC_NETTO", 90, true, true, "cxerKwota"},
                  {"WARTOSC_VAT", 90, false, true, "cxerKwota"},
                  {"WARTOSC_BRUTTO", 90, true, true, "cxerKwota"},
                  {"DEW_SPRZEDAZ_KOD", 120},
                  {"DEW_SPRZEDAZ_DATA_WYSTAWIENIA", 90, false},
                  {"DOKUMENT_KOD", 120, false},
                  {"DOKUMENT_DATA_WYSTAWIENIA", 90, false},
                  {"DOKUMENT_DATA_WPLYWU", 90, false},
                  {"PRC_KOD", 90},
                  {"UWAGI", 200, false},
                  {"DEW_STATUS", 60, false, true, "imDewEtykieta"},
                  {"UZT_NAZWA", 120}});
    doc::mgz::Sumy(*this, {"WARTOSC_NETTO", "WARTOSC_VAT", "WARTOSC_BRUTTO", "WARTOSC"});
    // ZnajdzKolumne searches the columns added above, so the sort key can only be set after
    // DodajKolumny.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("DATA_WYSTAWIENIA")), Qt::AscendingOrder}});

    // The cast is unchecked: the layout of paButtons has to be a QBoxLayout.
    auto *uklad = static_cast<QBoxLayout *>(paButtons->layout());
    using vyn::views::przycisk;
    sbDokument_Sprzedazy =
        przycisk(paButtons, uklad, {"sbDokument_Sprzedazy", "Sprzedaż", "Wystaw dokument sprzedaży", true});
    pmSprzedaz = new QMenu(sbDokument_Sprzedazy);
    pmSprzedaz->setObjectName(QStringLiteral("pmSprzedaz"));
    Dodajdoistniejcegodokumentu1 = pmSprzedaz->addAction(QStringLiteral("Dodaj do istniejącego dokumentu"));
    Dodajdoistniejcegodokumentu1->setObjectName(QStringLiteral("Dodajdoistniejcegodokumentu1"));
    sbDokument_Sprzedazy->setMenu(pmSprzedaz);
    // With MenuButtonPopup a click on the button itself still emits clicked and issues a new sale
    // document; only the arrow opens the menu with the second command.
    sbDokument_Sprzedazy->setPopupMode(QToolButton::MenuButtonPopup);
    btWka = przycisk(paButtons, uklad, {"btWka", "Opakowania", "Wystaw dokument wydania opakowań", true});
    sbKolektor =
        przycisk(paButtons, uklad,
                 {"sbKolektor", "Kolektor", "Wygenerowanie dokumentu wydania na podstawie danych z kolektora", false});
    sbWydaj = przycisk(paButtons, uklad, {"sbWydaj", "Wydaj surowce", "Wydaj surowce", true});
    sbWydajPracownikom =
        przycisk(paButtons, uklad, {"sbWydajPracownikom", "Wydaj surowce", "Wydaj surowce pracownikom", true});
    sbRezerwujPracownikom =
        przycisk(paButtons, uklad, {"sbRezerwujPracownikom", "Wydaj surowce", "Wydaj surowce pracownikom", true});
    // Goes into the inherited print menu, so it needs no button or visibility rule of its own
    // here.
    Drukujetykietypartii1 = pmDrukujDokument->addAction(QStringLiteral("Drukuj etykiety partii"));
    Drukujetykietypartii1->setObjectName(QStringLiteral("Drukujetykietypartii1"));
    sbDoBrudnopisu->show();

    tsDokumentyPowiazania = doc::mgz::Strona(pcDetails, "tsDokumentyPowiazania", QStringLiteral("Dokumenty powiązane"));
    tsDokumentyKolektor =
        doc::mgz::Strona(pcDetails, "tsDokumentyKolektor", QStringLiteral("Kolektor - dokumenty oczekujące"));
    // The button bar is placed in the page's layout first; RamkiZalezne later hands the same page
    // to Prezentacja for the collector's rows.
    auto *strona = new QVBoxLayout(tsDokumentyKolektor);
    strona->setContentsMargins(0, 0, 0, 0);
    paPrzyciski = new QWidget(tsDokumentyKolektor);
    paPrzyciski->setObjectName(QStringLiteral("paPrzyciski"));
    auto *przyciski = new QHBoxLayout(paPrzyciski);
    przyciski->setContentsMargins(2, 2, 2, 2);
    sbUsunKolektor = przycisk(paPrzyciski, przyciski, {"sbUsunKolektor", "", "Usuń bieżący rekord", true});
    // Borrows the icon of the inherited delete action, or an empty one when that action does not
    // exist.
    sbUsunKolektor->setIcon(miUsunRekord ? miUsunRekord->icon() : QIcon());
    sbUsunKolektor->setToolButtonStyle(Qt::ToolButtonIconOnly);
    przyciski->addStretch();
    strona->addWidget(paPrzyciski);
    // Starts hidden, is switched on by RamkiZalezne and is finally settled by BeforeShow. The
    // index is looked up each time because setTabVisible takes a position, not a page.
    pcDetails->setTabVisible(pcDetails->indexOf(tsDokumentyKolektor), false);

    // With this as the context object, Qt drops the connections when the list is destroyed, so no
    // lambda runs on a dead list.
    connect(sbDokument_Sprzedazy, &QToolButton::clicked, this, [this] { sbDokument_SprzedazyClick(); });
    connect(Dodajdoistniejcegodokumentu1, &QAction::triggered, this, [this] { Dodajdoistniejcegodokumentu1Click(); });
    connect(btWka, &QToolButton::clicked, this, [this] { btWkaClick(); });
    connect(sbKolektor, &QToolButton::clicked, this, [this] { sbKolektorClick(); });
    connect(sbUsunKolektor, &QToolButton::clicked, this, [this] { sbUsunKolektorClick(); });
    connect(sbWydaj, &QToolButton::clicked, this, [this] { sbWydajClick(); });
    connect(sbWydajPracownikom, &QToolButton::clicked, this, [this] { sbWydajPracownikomClick(); });
    connect(sbRezerwujPracownikom, &QToolButton::clicked, this, [this] { sbRezerwujPracownikomClick(); });
    connect(Drukujetykietypartii1, &QAction::triggered, this, [this] { Drukujetykietypartii1Click(); });
}

// Completes the parameters and adds the document kind filter before the base does its own part.
void TfmDewMgzWdLst::AfterCreate()
{
    doc::mgz::UzupelnijKlucze(*this, QStringLiteral("-1"), "WZ");
    // A title already given in the parameters is kept; the text here is the default.
    SetParam(QStringLiteral("_@TITLE"),
             parametr(QStringLiteral("_@TITLE"), QStringLiteral(" · WYDANIA MAGAZYNOWE · ")));
    const QString rodzaje = parametr(QStringLiteral("FK_DKM"));
    if (!rodzaje.isEmpty()) {
        // The valid kinds are kept, each other part named in the log; a list of none matches no row.
        QString klucze = vyn::views::KluczeParametru(rodzaje, objectName(), QStringLiteral("FK_DKM")).join(u'\n');
        if (klucze.isEmpty())
            klucze = QStringLiteral("-1");
        // The keys go in joined by line breaks: "4,x,9" becomes 4 and 9, while "x" alone becomes
        // -1. An empty FK_DKM never gets here, so it adds no condition.
        rdMain->Conditions.insert(
            {QStringLiteral("FK_DKM"), TvynDbWhereConditions(vynSqlGlobal::woIn, klucze, QString(), false, false)});
    }
    // The base comes last so that the keys, the title and the condition set above are in place
    // when it runs.
    TfmDokumentyLst::AfterCreate();
}

// Applies rights, configuration and spare-parts mode to what zbuduj created. The base must go
// first: RamkiZalezne runs within it and turns the collector page on, which would undo the hiding
// done below.
void TfmDewMgzWdLst::BeforeShow()
{
    TfmDokumentyLst::BeforeShow();
    const QString obszar = QStringLiteral("UPRAWNIENIA_MODULY");
    if (!LogCommon::Uprawnienie(QStringLiteral("UPR_SPR_DKM_IMD"), obszar))
        for (const char *pole : kWartosci)
            HideColumn(QLatin1String(pole));
    // Any value other than exactly "1", an empty one included, hides the packaging button.
    btWka->setVisible(AppLog::Konfiguracja(QStringLiteral("OPAKOWANIA")) == u"1");
    // Has to be read before the lines below, which all use the stored flag.
    m_czesci = doc::mgz::TrybCzesci(*this);
    // Needs both the right and normal mode: a user with UPR_SPR_WDK in spare-parts mode gets true
    // && !true, so the button stays hidden.
    sbDokument_Sprzedazy->setVisible(LogCommon::Uprawnienie(QStringLiteral("UPR_SPR_WDK"), obszar) && !m_czesci);
    sbKolektor->setVisible(!m_czesci);
    pcDetails->setTabVisible(pcDetails->indexOf(tsDokumentyKolektor), !m_czesci);
    // Without AppData, or with no VYN value (default 0), the flag is false and both employee
    // buttons are hidden. Spare-parts mode has no say in these two.
    const bool vyn = AppData && AppLog::vynIntValue(&AppData->Uzytkownik(), QStringLiteral("VYN"), 0) == 1;
    sbWydajPracownikom->setVisible(vyn);
    sbRezerwujPracownikom->setVisible(vyn);
    sbWydaj->setVisible(!m_czesci);
}

int TfmDewMgzWdLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    // The parameters are marked before the base call, since that call is what receives them.
    doc::mgz::OznaczCzesci(*this, params);
    return TfmDokumentyLst::DodajRekord(values, params);
}

// The qualified call goes straight to TxfmListaBazowa, so an EdytujRekord in a class between it
// and this one does not run; DodajRekord, by contrast, goes through TfmDokumentyLst.
int TfmDewMgzWdLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    doc::mgz::OznaczCzesci(*this, params);
    return TxfmListaBazowa::EdytujRekord(values, params);
}

// Attaches the frames to the detail pages. _@FK_FIELD names the column tying a frame to the
// current document: FK_DEW for its lines, FK_DEW_ZRODLOWY for linked documents.
void TfmDewMgzWdLst::RamkiZalezne()
{
    const QString fk = QStringLiteral("_@FK_FIELD");
    doc::mgz::Zakladki(*this,
                       {
                           {tsSpecyfikacja,
                            IDX("MI_DPZWD"),
                            -1,
                            IDX("MI_DPZWD"),
                            {{fk, QStringLiteral("FK_DEW")},
                             {QStringLiteral("_@TITLE"), QStringLiteral(" · SPECYFIKACJA DOKUMENTU · ")}}},
                           {tsDokumentyPowiazania,
                            IDX("MI_DPW2DKM"),
                            IDX("MI_DEW"),
                            IDX("MI_DPW"),
                            {{fk, QStringLiteral("FK_DEW_ZRODLOWY")}}},
                       });
    // Built while the base shows the list: the collector page is visible until spare-parts mode hides it.
    pcDetails->setTabVisible(pcDetails->indexOf(tsDokumentyKolektor), true);
    // Gets only a presentation name and the page, no key field, so the waiting rows are not tied
    // to the document selected in the list.
    doc::mgz::Prezentacja(QStringLiteral("TARVO_PREZENTACJA_KOLEKTOR_WYDANIA"), tsDokumentyKolektor);
}

void TfmDewMgzWdLst::sbDokument_SprzedazyClick()
{
    doc::mgz::Wykonaj(*this, kSprzedazWd);
}

void TfmDewMgzWdLst::Dodajdoistniejcegodokumentu1Click()
{
    doc::mgz::Wykonaj(*this, kDoSprzedazyWd);
}

void TfmDewMgzWdLst::btWkaClick()
{
    doc::mgz::Wykonaj(*this, kOpakowaniaWd);
}

// Turns the collector's rows for this warehouse into documents in a fixed order: issue, transfer,
// then the batches' location change. The list is refreshed once, after all three.
void TfmDewMgzWdLst::sbKolektorClick()
{
    const TAppMapa magazyn{{QStringLiteral("FK_MGZ"), doc::mgz::Magazyn(*this)}};
    const int wydanie = doc::mgz::Wykonaj(*this, kWydanieKolektor, magazyn);
    const int przesuniecie = doc::mgz::Wykonaj(*this, kPrzesuniecieKolektor, magazyn);
    // A copy, because OperacjaObiektu takes a pointer to a modifiable map and magazyn is const.
    TAppMapa parametry = magazyn;
    TAppMapa wynik;
    TLog::OperacjaObiektu(IDX("MI_PRT"), sloty::prt::kZmianaLokalizacjiKolektor, &parametry, this, 0, &wynik);
    // The transfer wins over the issue: results 12 for the issue and 15 for the transfer select
    // 15, while 12 and 0 select 12. Zero and negative results count as no document, and with
    // neither the user is told so.
    if (przesuniecie > 0)
        Refresh(przesuniecie);
    else if (wydanie > 0)
        Refresh(wydanie);
    else if (AppIF)
        AppIF->Kom(QStringLiteral("Nie zarejestrowano żadnych rozchodów na tym magazynie."), vynKmn::kmnInformacja, 0);
    // Runs on every path, so the page shows the rows still waiting even when no document was made.
    doc::mgz::AkcjaRamki(kOdswiez, kKolektorWd);
}

// Deletes the row selected in the collector frame, not the document selected in the list. The
// frame returns its selected id through wybrany.
void TfmDewMgzWdLst::sbUsunKolektorClick()
{
    TvynParametry wybrany;
    doc::mgz::AkcjaRamki(QStringLiteral("PRESENTATION_ENTITY_SELECTED_ID"), kKolektorWd, &wybrany);
    // No selection falls back to "0", and toInt also gives 0 for text that is not a number; both
    // end at the check below without deleting.
    const int id = wybrany.Val(QStringLiteral("_ID"), QStringLiteral("0")).toInt();
    if (id <= 0 || !IF)
        return;
    TvynParametry usun;
    usun.InsOvr(QStringLiteral("TABLE"), QStringLiteral("DOKUMENTY_KOLEKTOR"));
    // The id has been through toInt, so the condition is a plain number, for example ID=42.
    usun.InsOvr(QStringLiteral("WARUNEK"), QString(QStringLiteral("ID=") + QString::number(id)));
    usun.InsOvr(QStringLiteral("CONNECT_NAME"), QStringLiteral("MAIN"));
    // The frame is refreshed only when the reply is not kBlad; after an error it keeps its present
    // rows.
    if (IF->Exe(QStringLiteral("DB_DELETE"), &usun).toInt() != odpowiedz::kBlad)
        doc::mgz::AkcjaRamki(kOdswiez, kKolektorWd);
}

// Issues raw materials through the MI_DEW logic for the whole warehouse; the selected document
// plays no part. The key here is MGZ_ID, whereas the collector commands use FK_MGZ.
void TfmDewMgzWdLst::sbWydajClick()
{
    if (!AppIF)
        return;
    TAppMapa parametry{{QStringLiteral("MGZ_ID"), doc::mgz::Magazyn(*this)}};
    TLog *dokumenty = AppIF->Logs.Val(IDX("MI_DEW"));
    // When the MI_DEW logic is not available the result is -1, so the message below still gets a
    // value and the list is not refreshed.
    const int wynik = dokumenty ? dokumenty->Operacja(sloty::dew::kWydajSurowceZpr, &parametry, this, 0, nullptr) : -1;
    vyn::views::KomunikatWydaniaSurowcow(wynik);
    if (wynik > 0)
        Refresh(0);
}

// Leaves the work to the MI_PRZR logic and ignores its result, so this list is not refreshed
// afterwards.
void TfmDewMgzWdLst::sbWydajPracownikomClick()
{
    TAppMapa parametry{{QStringLiteral("MGZ_ID"), doc::mgz::Magazyn(*this)}};
    TLog::OperacjaObiektu(IDX("MI_PRZR"), sloty::przr::kPrzydzielSurowce, &parametry, this, 0, nullptr);
}

// Same pattern as sbWydajPracownikomClick, but with the reservation slot of MI_RZW.
void TfmDewMgzWdLst::sbRezerwujPracownikomClick()
{
    TAppMapa parametry{{QStringLiteral("MGZ_ID"), doc::mgz::Magazyn(*this)}};
    TLog::OperacjaObiektu(IDX("MI_RZW"), sloty::rzw::kRezerwujPracownikom, &parametry, this, 0, nullptr);
}

void TfmDewMgzWdLst::Drukujetykietypartii1Click()
{
    // FK_DEW is the column by which the MI_DPZ rows belong to the current document.
    doc::mgz::EtykietyPartii(*this, IDX("MI_DPZ"), QStringLiteral("FK_DEW"), IDX("MI_PRTDEW"));
}
