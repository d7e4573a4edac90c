// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDewZoLst.h"

#include "DataSet.h"
#include "EditItem.h"
#include "EditorTypes.h"
#include "GridControl.h"
#include "GridSummary.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppBrakFunkcji.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uDocSloty.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uOrdSloty.h"
#include "uZewListy.h"
#include "uvynInterface.h"
#include "uvynPomocLogiki.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uxfmKolumny.h"
#include "uxfmPolecenia.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

namespace {

using zew::Polecenie;
using zew::Potem;
namespace s = sloty::zew;

// Two conditions use this field: AfterCreate excludes SST for good, and DodajWarunki excludes ARC
// as long as the archive box is not ticked.
const QString kDewStatus = QStringLiteral("DEW_STATUS");

// The commands on the current order, in the order of their handlers.
enum Komenda {
    // The values are row numbers of the table in polecenie(), from kProforma = 0 to kTrasy = 14. A
    // command added, removed or moved here needs the same change at the same place in the table,
    // or later handlers run a neighbour's command.
    kProforma,
    kZaliczka,
    kFinalna,
    kZarezerwuj,
    kZwolnij,
    kTrybRezerwacji,
    kEksport,
    kWycofaj,
    kImport,
    kPrzetwarzaj,
    kRealizacja,
    kArchiwum,
    kArchiwumWszystkie,
    kZArchiwum,
    kTrasy,
};

// The table is built on the first call and lives until the program ends, so the returned reference
// may be kept.
const Polecenie &polecenie(Komenda k)
{
    // Several rows share a slot and differ only in parameters. The advance and the final invoice
    // are told apart by FAKTURA_FINALNA, reserving and releasing by PI_ILOSC and PI_MAX (1 and 1
    // against 0 and -1), and archiving and its reversal by STATUS, ARC or NZN. The row that
    // archives all realised orders equals the single one but for its closing true.
    static const Polecenie tabela[] = {
        {IDX("MI_DEW"), sloty::dew::kDrukujProFormeZZamowienia, {}, Potem::Lista},
        {IDX("MI_ZEW"), s::kZaliczkaZZamowienia, {}, Potem::Lista},
        {IDX("MI_ZEW"), s::kZaliczkaZZamowienia, {{"FAKTURA_FINALNA", "1"}}, Potem::Lista},
        {IDX("MI_ZEW"), s::kRezerwujAsortyment, {{"PI_ILOSC", "1"}, {"PI_MAX", "1"}}, Potem::Lista},
        {IDX("MI_ZEW"), s::kRezerwujAsortyment, {{"PI_ILOSC", "0"}, {"PI_MAX", "-1"}}, Potem::Lista},
        {IDX("MI_ZEW"), s::kZmienTrybRezerwacji, {}, Potem::Lista},
        {IDX("MI_ZEW"), s::kWyslijDoKolektora, {{"TYP_DOKUMENTU", "WYDANIE"}}, Potem::Wiersz},
        {IDX("MI_ZEW"), s::kWycofajZKolektora, {}, Potem::Wiersz},
        {IDX("MI_ZEW"), s::kImportujZKolektora, {}, Potem::Wiersz},
        {IDX("MI_ZEW"), s::kPrzetwarzajDaneKolektoraWydanie, {}, Potem::Wiersz},
        {IDX("MI_ZEW"), s::kZmienStatusyRealizacji, {}, Potem::Wiersz},
        {IDX("MI_ZEW"), s::kZmienStatus, {{"STATUS", "ARC"}}, Potem::Lista},
        {IDX("MI_ZEW"), s::kZmienStatus, {{"STATUS", "ARC"}}, Potem::Lista, true},
        {IDX("MI_ZEW"), s::kZmienStatus, {{"STATUS", "NZN"}}, Potem::Lista},
        {IDX("MI_DEWTRS"), 0, {}, Potem::Lista},
    };
    // There is no range check, so k must be one of the enumerators. For example kZArchiwum is 13
    // and picks the fourteenth row, the one with NZN.
    return tabela[k];
}

// Shortens the check of a right in this file. The code is read as Latin-1, which suits the plain
// ASCII names of rights.
bool prawo(const char *kod)
{
    return LogCommon::Uprawnienie(QLatin1String(kod), QString());
}

}   // namespace

TfmDewZoLst::TfmDewZoLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmDokumentyLst(logIndex, sqlIndex, params, owner)
{
    // The base constructor must have finished, because zbuduj places its buttons and pages among
    // the document list's own.
    zbuduj();
}

TfmDewZoLst::TfmDewZoLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmDokumentyLst(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmDewZoLst::~TfmDewZoLst() = default;

// Builds the columns, the buttons and the detail pages, then the menus, and connects the signals
// last, when every button and action exists. Rights and settings play no part yet; AfterCreate and
// Ustawienia apply them.
void TfmDewZoLst::zbuduj()
{
    setObjectName(QStringLiteral("fmDewZoLst"));
    cxgrMain->show();
    // Where an entry ends in a text, that text names the column's editor. The "imDewZo..." names
    // have to agree with the editors registered right after this call.
    DodajKolumny(*this,
                 {{"ID", 60, false, false},
                  {"KOD", 110},
                  {"DATA_WYSTAWIENIA", 90},
                  {"SERIA", 60, false},
                  {"KNT_KOD", 110},
                  {"KNT_NAZWA", 200, false},
                  {"KNT2_KOD", 110, false},
                  {"KNT2_NAZWA", 200, false},
                  {"STATUS", 125, true, true, "imDewZoStatus"},
                  {"TERMIN_REALIZACJI", 90, false},
                  {"POSTEP_REALIZACJI", 90, true, true, "cxerPostep"},
                  {"REZERWACJA_PROCENT", 90, true, true, "cxerPostep"},
                  {"DOSTEPNOSC_PROCENT", 90, true, true, "cxerPostep"},
                  {"STATUS_TRASY_TEXT", 100, false},
                  {"CNN_KOD", 90, false},
                  {"WARTOSC_VAT_WALUTA", 90, false, true, "cxerKwota"},
                  {"WARTOSC_WALUTA", 90, false, true, "cxerKwota"},
                  {"WARTOSC_BRUTTO_WALUTA", 90, false, true, "cxerKwota"},
                  {"WARTOSC_PLN", 90, true, true, "cxerKwota"},
                  {"WARTOSC_VAT", 90, false, true, "cxerKwota"},
                  {"WARTOSC_PLN_BRUTTO", 90, false, true, "cxerKwota"},
                  {"DOKUMENT_KOD", 110},
                  {"JEST_PROFORMA", 40, true, true, "imDewZoProforma"},
                  {"DOKUMENT_DATA_WYSTAWIENIA", 90, false},
                  {"DOKUMENT_DATA_WPLYWU", 90, false},
                  {"TYDZIEN_PRODUKCYJNY", 60, false},
                  {"UWAGI", 200},
                  {"VYN_ETYKIETA", 120},
                  {"TERMIN_REZERWACJI", 90, false},
                  {"DEW_KOLEKTOR_STATUS", 100, true, true, "imDewZoKolektor"},
                  {"CZASOCHLONNOSC", 90, true, true, "cxerKwota"},
                  {"UZT_NAZWA", 120}});
    // The collector states use the same numbers as zew::kStatus, so 2 is shown as "Importowano".
    ZastosujEdytory(*this,
                    {EdytorStanow("imDewZoStatus",
                                  {{0, QStringLiteral("Nowy"), 30},
                                   {1, QStringLiteral("Brudnopis"), 1},
                                   {2, QStringLiteral("Zatwierdzony"), 74}}),
                     EdytorStanow("imDewZoKolektor",
                                  {{0, QStringLiteral("Nie wysłane"), -1},
                                   {1, QStringLiteral("Wysłane"), -1},
                                   {2, QStringLiteral("Importowano"), -1},
                                   {3, QStringLiteral("Przetworzono"), -1}}),
                     EdytorStanow("imDewZoProforma", {{0, QString(), -1}, {1, QString(), 74}})});
    // The group footers carry the count and the sums but the labour content's.
    StopkaListy(*tvMain, "KOD", {"WARTOSC_PLN", "WARTOSC_VAT", "WARTOSC_PLN_BRUTTO", "CZASOCHLONNOSC"});
    // Has to follow StopkaListy, which sets the footers up. The items are filtered in a local
    // copy, and the view changes only when the copy is handed back by setGroupSummaries.
    std::vector<vyn::widgets::GroupSummaryItem> grupy = tvMain->groupSummaries();
    // Compares the end of the name, so the column is found even if its stored name has something
    // in front.
    std::erase_if(grupy, [](const vyn::widgets::GroupSummaryItem &g) { return g.column.endsWith(u"CZASOCHLONNOSC"); });
    tvMain->setGroupSummaries(grupy);

    // The commands after the document buttons, in their order.
    QToolButton *po = sbEdytujUwagi;
    // po is captured by reference and moves to the button just made, so the order of the calls
    // below is the order on the toolbar: sbSzczegoly follows sbEdytujUwagi, sbBrudnopis follows
    // sbSzczegoly, and so on. A new button needs only a call in the right place.
    const auto dalej = [this, &po](const char *nazwa, const char *tekst, const char *podpowiedz) {
        po = PrzyciskZaPoleceniem(*this, po, nazwa, tekst, podpowiedz);
        return po;
    };
    sbSzczegoly = dalej("sbSzczegoly", "Szczegóły", "Pokaż szczegóły zamówienia");
    sbBrudnopis = dalej("sbBrudnopis", "Brudnopis", "Przywróć dokument do brudnopisu");
    sbWydanie = dalej("sbWydanie", "Dokument", "Utwórz dokument wydania / sprzedaży");
    sbTrasy = dalej("sbTrasy", "Trasy", "Przydziel trasę do dokumentu");
    sbRezerwacje = dalej("sbRezerwacje", "Rezerwacje", "Menadżer rezerwacji");
    sbDoKolektora = dalej("sbDoKolektora", "Kolektor", "Operacje kolektora");
    sbRealizacja = dalej("sbRealizacja", "Realizacja", "Oznacz wszystkie pozycje zamówienia jako zrealizowane");
    sbKalendarzZO = dalej("sbKalendarzZO", "Kalendarz", "Kalendarz zleceń produkcyjnych");
    // Hidden until the rights and settings are known. Ustawienia decides on sbWydanie and sbTrasy,
    // AfterCreate on sbKalendarzZO.
    for (QToolButton *b : {sbWydanie, sbTrasy, sbKalendarzZO})
        b->hide();
    sbKlonuj->show();
    sbKorekta->hide();
    // The warehouse filter would have no effect here, because DodajWarunki leaves out the document
    // list's warehouse condition.
    cbFk_Mgz->hide();
    laFilter->hide();

    // DodajWarunki reads this box without a null test, so it must exist before the first
    // conditions are built. It starts unticked, which leaves archived orders out.
    ckArchiwum = new QCheckBox(QStringLiteral("Pokazuj również archiwalne"), paFilters);
    ckArchiwum->setObjectName(QStringLiteral("ckArchiwum"));
    // The cast is unchecked and relies on paFilters having a box layout. Position 0 puts the box
    // before the other filters.
    static_cast<QBoxLayout *>(paFilters->layout())->insertWidget(0, ckArchiwum);
    paFilters->show();

    tsRezerwacje = StronaSzczegolow(pcDetails, 1, "tsRezerwacje", "Rezerwacje");
    tsProdukcja = StronaSzczegolow(pcDetails, 2, "tsProdukcja", "Specyfikacja produktów");
    tsEgzemplarze = StronaSzczegolow(pcDetails, 3, "tsEgzemplarze", "Egzemplarze");
    tsDokumentyPowiazania = StronaSzczegolow(pcDetails, 4, "tsDokumentyPowiazania", "Dokumenty powiązane");
    // Takes the current page count as its position and so lands behind all pages present at this
    // point, while the four pages above have fixed positions.
    tsKolektor = StronaSzczegolow(pcDetails, pcDetails->count(), "tsKolektor", "Specyfikacja - kolektor");
    pcDetails->setTabText(0, QStringLiteral("Specyfikacja zamówienia"));
    // The menus come first: polacz copies the action pointers into its table, and before
    // zbudujMenu they are still null.
    zbudujMenu();
    polacz();
}

// zew::Menu receives the address of each action member and fills it in. The texts are only
// captions; the link from an action to its handler is made in polacz.
void TfmDewZoLst::zbudujMenu()
{
    pmDokument = zew::Menu(this, "pmDokument",
                           {{&miDokument_Wydania, "miDokument_Wydania", "Dokument wydania"},
                            {&miDokument_Sprzedazy, "miDokument_Sprzedazy", "Dokument sprzedaży"},
                            {&miFaktura_Proforma, "miFaktura_Proforma", "Faktura Pro-Forma"},
                            {&miFaktura_Zaliczkowa, "miFaktura_Zaliczkowa", "Faktura zaliczkowa"},
                            {&miFaktura_Finalna, "miFaktura_Finalna", "Faktura finalna"}});
    pmRezerwacje = zew::Menu(this, "pmRezerwacje",
                             {{&miZarezerwuj, "miZarezerwuj", "Zarezerwuj brakujące ilości asortymentu"},
                              {&miZwolnij, "miZwolnij", "Zwolnij rezerwację"},
                              {&mniZmietrybrezerwacji, "mniZmietrybrezerwacji", "Zmień tryb rezerwacji"}});
    pmKolektor = zew::Menu(this, "pmKolektor",
                           {{&mnKolektorEksport, "mnKolektorEksport", "Eksport"},
                            {&mnKolektorWycofaj, "mnKolektorWycofaj", "Wycofaj"},
                            {&mnKolektorImport, "mnKolektorImport", "Import"},
                            {&mnKolektorPrzetwarzaj, "mnKolektorPrzetwarzaj", "Przetwarzaj"}});
    pmRealizacja =
        zew::Menu(this, "pmRealizacja",
                  {{&miOznaczWszystkiePozycjeJakoZrealizowane, "miOznaczWszystkiePozycjeJakoZrealizowane",
                    "Oznacz wszystkie pozycje wskazanego zamówienia jako zrealizowane"},
                   {&miPrzeniesDoArchiwum, "miPrzeniesDoArchiwum", "Przenieś wskazane zamówienie do archiwum"},
                   {&miPrzenieDoArchiwumWszystkiePozycjeZrealizowane, "miPrzenieDoArchiwumWszystkiePozycjeZrealizowane",
                    "Przenieś do archiwum zamówienia zrealizowane w 100%"},
                   {&miZwrocZArchiwum, "miZwrocZArchiwum", "Zwróć z archiwum wskazane zamówienie"}});
    // Only these two buttons open their menu by themselves. The document and reservation menus are
    // opened by click handlers instead, which first check that there is a current order.
    for (const auto &[przycisk, menu] : {std::pair{sbDoKolektora, pmKolektor}, std::pair{sbRealizacja, pmRealizacja}}) {
        przycisk->setMenu(menu);
        przycisk->setPopupMode(QToolButton::InstantPopup);
    }
}

void TfmDewZoLst::polacz()
{
    // sbDoKolektora and sbRealizacja have no row here, because a click on them opens their menu
    // and the work starts from the chosen action.
    const std::pair<QToolButton *, void (TfmDewZoLst::*)()> przyciski[] = {
        {sbSzczegoly, &TfmDewZoLst::sbSzczegolyClick},   {sbBrudnopis, &TfmDewZoLst::sbBrudnopisClick},
        {sbWydanie, &TfmDewZoLst::sbWydanieClick},       {sbTrasy, &TfmDewZoLst::sbTrasyClick},
        {sbRezerwacje, &TfmDewZoLst::sbRezerwacjeClick}, {sbKalendarzZO, &TfmDewZoLst::sbKalendarzZOClick},
    };
    for (const auto &[b, f] : przyciski)
        connect(b, &QToolButton::clicked, this, f);
    const std::pair<QAction *, void (TfmDewZoLst::*)()> pozycje[] = {
        {miDokument_Wydania, &TfmDewZoLst::miDokument_WydaniaClick},
        {miDokument_Sprzedazy, &TfmDewZoLst::miDokument_SprzedazyClick},
        {miFaktura_Proforma, &TfmDewZoLst::miFaktura_ProformaClick},
        {miFaktura_Zaliczkowa, &TfmDewZoLst::miFaktura_ZaliczkowaClick},
        {miFaktura_Finalna, &TfmDewZoLst::miFaktura_FinalnaClick},
        {miZarezerwuj, &TfmDewZoLst::miZarezerwujClick},
        {miZwolnij, &TfmDewZoLst::miZwolnijClick},
        {mniZmietrybrezerwacji, &TfmDewZoLst::mniZmietrybrezerwacjiClick},
        {mnKolektorEksport, &TfmDewZoLst::mnKolektorEksportClick},
        {mnKolektorWycofaj, &TfmDewZoLst::mnKolektorWycofajClick},
        {mnKolektorImport, &TfmDewZoLst::mnKolektorImportClick},
        {mnKolektorPrzetwarzaj, &TfmDewZoLst::mnKolektorPrzetwarzajClick},
        {miOznaczWszystkiePozycjeJakoZrealizowane, &TfmDewZoLst::miOznaczWszystkiePozycjeJakoZrealizowaneClick},
        {miPrzeniesDoArchiwum, &TfmDewZoLst::miPrzeniesDoArchiwumClick},
        {miPrzenieDoArchiwumWszystkiePozycjeZrealizowane,
         &TfmDewZoLst::miPrzenieDoArchiwumWszystkiePozycjeZrealizowaneClick},
        {miZwrocZArchiwum, &TfmDewZoLst::miZwrocZArchiwumClick},
    };
    for (const auto &[a, f] : pozycje)
        connect(a, &QAction::triggered, this, f);
    // clicked comes from the user's action and, unlike toggled, is not sent when code calls
    // setChecked, so setting the box from code does not reload the list.
    connect(ckArchiwum, &QCheckBox::clicked, this, &TfmDewZoLst::ckArchiwumClick);
}

// ---- lifecycle ----

void TfmDewZoLst::AfterCreate()
{
    using namespace vynSqlGlobal;
    // Orders with the status SST stay out of this list whatever the archive box says. The
    // condition is set before the base class's AfterCreate runs.
    WarunekStaly(*this, kDewStatus, woNotEqual, QStringLiteral("SST"));
    // A status that is no number is left out with its WARNING line, not compared as text.
    const QStringList status =
        vyn::views::KluczeParametru(parametr(QStringLiteral("STATUS")), objectName(), QStringLiteral("STATUS"));
    // The keys go to the IN condition as one text, one key to a line: 0 and 2 become "0", a line
    // break, "2". With no key left, no condition is added and the list is not narrowed by status.
    if (!status.isEmpty())
        WarunekStaly(*this, QStringLiteral("STATUS"), woIn, status.join(u'\n'));
    sbKalendarzZO->setVisible(prawo("UPR_PRD_ZPR"));
    // True when at least one product group is marked as a product and not inactive; without the
    // table it stays false. The flag decides on the production tabs in Ustawienia and on the logic
    // object in logikaZamowien, so it has to be settled before both.
    SaGrupyProduktowe = false;
    if (TvynTable *grupy = AppIF ? AppIF->Tables.Val(IDX("MI_GPR")) : nullptr) {
        const TAppMapa aktywne{{QStringLiteral("PRODUKT"), AppLog::kJeden},
                               {QStringLiteral("NIEAKTYWNY"), QStringLiteral("0")}};
        SaGrupyProduktowe = grupy->RecordCount(grupy->MakeWhere(&aktywne, QString())) != 0;
    }
    // Must come after SaGrupyProduktowe is worked out, since it shows or hides two tabs by it.
    Ustawienia();
    // Direction -1 is the opposite of the supplier orders' 1; the group is 3 for both. DodajRekord
    // later reads DKM_TYP back to give a new order its kind.
    zew::UzupelnijKlucze(
        *this,
        {{"DKM_KIERUNEK", QStringLiteral("-1")}, {"DKM_GRUPA", QStringLiteral("3")}, {"DKM_TYP", zew::Rodzaj("ZO")}});
    if (parametr(QStringLiteral("_@TITLE")).isEmpty())
        SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · ZAMÓWIENIA OD ODBIORCÓW · "));
    TfmDokumentyLst::AfterCreate();
}

void TfmDewZoLst::BeforeShow()
{
    TfmDokumentyLst::BeforeShow();
}

// Tells whether the page's tab is switched on, not whether it is the page in front. A page that is
// not in pcDetails has index -1 and counts as not visible.
bool TfmDewZoLst::widoczna(const QWidget *strona) const
{
    return pcDetails->isTabVisible(pcDetails->indexOf(strona));
}

// Hiding a tab keeps the page in pcDetails, so the positions of the others do not move and it can
// be shown again later.
void TfmDewZoLst::pokaz(QWidget *strona, bool widoczna)
{
    pcDetails->setTabVisible(pcDetails->indexOf(strona), widoczna);
}

// Applies parameters, rights and settings to the buttons, the document menu and the tabs. The tab
// states set here matter later: RamkiZalezne creates the collector view only if its tab is
// visible.
void TfmDewZoLst::Ustawienia()
{
    // Only the value 1 turns the functions off; a missing parameter counts as 0. This takes away
    // approval, return to draft and document creation, while the routes and collector buttons do
    // not depend on it.
    const bool funkcje = parametrInt(QStringLiteral("NO_FUNCTIONS"), 0) != 1;
    const bool wydanie = prawo("UPR_MGZ_WDN");
    const bool sprzedaz = prawo("UPR_SPR_WDK");
    sbTrasy->setVisible(AppLog::Ustawienia(QStringLiteral("TRN_TRASY")) == 1);
    sbZatwierdzDokument->setVisible(funkcje);
    sbBrudnopis->setVisible(funkcje && prawo("UPR_ZMW_BRD"));
    // Either right is enough to show the button; the menu behind it is then cut down to what that
    // right allows.
    sbWydanie->setVisible(funkcje && (wydanie || sprzedaz));
    sbDoKolektora->show();
    // isHidden reports the explicit hiding just done by setVisible. isVisible would be false here
    // whenever the window itself is not on screen yet, and the menu would then be left untrimmed.
    if (!sbWydanie->isHidden()) {
        // With the issue right alone the menu keeps only the goods issue; with the sales right
        // alone it keeps the sales document and the three invoices.
        miDokument_Wydania->setVisible(wydanie);
        for (QAction *a : {miDokument_Sprzedazy, miFaktura_Proforma, miFaktura_Zaliczkowa, miFaktura_Finalna})
            a->setVisible(sprzedaz);
    }
    pokaz(tsProdukcja, SaGrupyProduktowe);
    pokaz(tsEgzemplarze, SaGrupyProduktowe);
    pokaz(tsDokumentyPowiazania, prawo("UPR_SPR_DSP"));
    pokaz(tsKolektor, true);
}

void TfmDewZoLst::RamkiZalezne()
{
    // Makes the map entry that names the field linking a tab's records to the order, which differs
    // from tab to tab.
    const auto fk = [](const char *pole) { return std::pair{QStringLiteral("_@FK_FIELD"), QLatin1String(pole)}; };
    // The common parameters of the item tabs: linked by FK_DEW and closed to editing.
    TAppMapa m{fk("FK_DEW"),
               {QStringLiteral("_@DISABLE_EDITING"), AppLog::kJeden},
               {QStringLiteral("_@TITLE"), QStringLiteral(" · SPECYFIKACJA ZAMÓWIENIA · ")}};
    // A copy, so its title and master index do not reach the specification tab, which takes m
    // itself.
    TAppMapa rezerwacje = m;
    rezerwacje[QStringLiteral("_@TITLE")] = QStringLiteral(" · STATUS REZERWACJI I REALIZACJI · ");
    rezerwacje[QStringLiteral("_@MASTER_MI")] = parametr(QStringLiteral("_@MAIN_INDEX"), QStringLiteral("0"));
    TAppMapa produkty = m;
    produkty[QStringLiteral("_@TITLE")] = QStringLiteral(" · SPECYFIKACJA PRODUKTÓW · ");
    // The copies and linked documents tabs do not take m: they get only their link field and so
    // carry neither the editing ban nor a title from here.
    zew::Zakladki(*this,
                  {{tsSpecyfikacja, IDX("MI_DPZSP"), -1, IDX("MI_DPZSP"), m},
                   {tsRezerwacje, IDX("MI_DPZRZR"), -1, IDX("MI_DPZRZR"), rezerwacje},
                   {tsProdukcja, IDX("MI_ZSZ"), IDX("MI_ZSZ"), IDX("MI_ZSZ"), produkty},
                   {tsEgzemplarze, IDX("MI_ZSZDPZPOZ"), IDX("MI_DPZ"), IDX("MI_ZSZDPZPOZ"), {fk("FK_DEW_ZAMOWIENIE")}},
                   {tsDokumentyPowiazania, IDX("MI_DPW2DKM"), IDX("MI_DEW"), IDX("MI_DPW"), {fk("FK_DEW_ZRODLOWY")}}});
    if (widoczna(tsKolektor))
        WidokNaStronie("TARVO_PREZENTACJA_KOLEKTOR_OD_ODBIORCOW", "DOKUMENTY_KOLEKTOR.FK_DEW:ID", tsKolektor,
                       static_cast<QObject *>(dsMain.get()));
}

// ---- conditions and records ----

void TfmDewZoLst::DodajWarunki()
{
    // The document list's warehouse and period conditions are not this list's.
    TxfmLista::DodajWarunki();
    // Adds to the fixed SST condition rather than replacing it: an ARC order appears once the box
    // is ticked, an SST order never does.
    if (!ckArchiwum->isChecked())
        rdMain->FilterConditions.insert(
            {kDewStatus,
             TvynDbWhereConditions(vynSqlGlobal::woNotEqual, QStringLiteral("ARC"), QString(), false, false)});
    // An archived order can be picked only while archived ones are listed, so the return from the
    // archive follows the box.
    miZwrocZArchiwum->setEnabled(ckArchiwum->isChecked());
}

// Chooses who adds and edits orders: the order logic MI_ZEW if there are active product groups,
// the general MI_DEW otherwise. The result may be null, after a warning in the log, and both
// callers then return -1.
TLog *TfmDewZoLst::logikaZamowien() const
{
    const int n = SaGrupyProduktowe ? IDX("MI_ZEW") : IDX("MI_DEW");
    TLog *logika = AppIF ? AppIF->Logs.Val(n) : nullptr;
    if (!logika && IF && IF->Log)
        IF->Log->Warning(QStringLiteral("[TfmDewZoLst] Brak obiektu logiki %1.").arg(n));
    return logika;
}

int TfmDewZoLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    // Both pointers may be null. The local maps stand in for a missing one, so the code below can
    // write without testing; a map that was passed in is filled in place and the caller sees the
    // additions.
    TAppMapa wlasneWartosci, wlasneParametry;
    TAppMapa *wartosci = values ? values : &wlasneWartosci;
    TAppMapa *parametry = params ? params : &wlasneParametry;
    if (TvynTable *magazyny = AppIF ? AppIF->Tables.Val(IDX("MI_MGZ")) : nullptr) {
        // The orders warehouse; of several, the one with the lowest key.
        const TAppMapa zamowien{{QStringLiteral("MAGAZYN_ZAMOWIEN"), AppLog::kJeden}};
        QString id;
        magazyny->SelectFieldWhere(id, QStringLiteral("MIN(ID)"), magazyny->MakeWhere(&zamowien, QString()));
        // No orders warehouse gives a text that converts to 0, and then FK_MGZ is not set here at
        // all.
        if (id.toInt() > 0)
            wartosci->insert({QStringLiteral("FK_MGZ"), id});
    }
    // The order logic reads the kind among the values, the Part's callers among the parameters.
    parametry->insert({QStringLiteral("FK_DKM"), parametr(QStringLiteral("DKM_TYP"))});
    wartosci->insert({QStringLiteral("FK_DKM"), parametr(QStringLiteral("DKM_TYP"))});
    TLog *logika = logikaZamowien();
    // The maps now carry the warehouse and the kind, and the logic object does the rest. Without
    // one the answer is -1, as for a failure.
    return logika ? logika->Dodaj(parametry, wartosci, this) : -1;
}

int TfmDewZoLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    // Unlike DodajRekord, it adds nothing of its own and passes the caller's maps on as they are,
    // null included.
    TLog *logika = logikaZamowien();
    return logika ? logika->Edytuj(rdMain->xIdRekordu(), params, values, this) : -1;
}

// ---- commands ----

void TfmDewZoLst::Dokument(TAppMapa params)
{
    // Shared by the issue and sales menu items, which differ only in params. Without a current
    // order nothing is called.
    const int id = BiezaceId();
    if (id <= 0)
        return;
    TAppMapa wynik;
    // Only a positive result reloads the list, and the order's id goes with the refresh. params is
    // this method's own copy, so the operation may write to it without touching the caller.
    if (TLog::OperacjaObiektu(IDX("MI_DEW"), sloty::dew::kWydanieZRezerwacji, &params, this, id, &wynik) > 0)
        Refresh(id);
}

void TfmDewZoLst::sbBrudnopisClick()
{
    // Goes to the list's own logic, LogicIndex, and not to a fixed MI_ZEW like most commands here.
    // With Potem::Nic the refresh is left to the next line, which runs whatever the result.
    zew::Wykonaj(*this, {LogicIndex, s::kBrudnopis, {}, Potem::Nic});
    Refresh(0);
}

void TfmDewZoLst::sbWydanieClick()
{
    // popup returns at once; the chosen item arrives later through its triggered signal. With no
    // current order the click does nothing.
    if (BiezaceId() > 0)
        pmDokument->popup(QCursor::pos());
}

void TfmDewZoLst::sbRezerwacjeClick()
{
    if (BiezaceId() > 0)
        pmRezerwacje->popup(QCursor::pos());
}

void TfmDewZoLst::sbSzczegolyClick()
{
    const int id = BiezaceId();
    if (id <= 0 || !AppIF)
        return;
    // The details list is opened with FK_DEW set to the current order.
    TAppMapa p{{QStringLiteral("FK_DEW"), QString::number(id)}};
    AppIF->fmLista(IDX("MI_ZSZDPZ"), false, IDX("MI_ZSZ"), IDX("MI_ZSZ"), &p, this);
}

void TfmDewZoLst::sbKalendarzZOClick()
{
    if (!AppIF || !IF)
        return;
    // The calendars' module not loaded: no empty window, the user is told.
    if (!IF->Obj(QStringLiteral("TvynAction"), QStringLiteral("MI_%1_FRAME_CREATE").arg(IDX("MI_KALENDARZ")))) {
        FunkcjaNiedostepna(QStringLiteral("MI_KALENDARZ"));
        return;
    }
    // Reached only if the calendar's frame action is registered. TYP = ZPR selects which calendar
    // the frame shows.
    TAppMapa p{{QStringLiteral("TYP"), QStringLiteral("ZPR")}};
    AppIF->ShowFormForFrame(QStringLiteral("MI_KALENDARZ"), &p, this);
}

void TfmDewZoLst::ckArchiwumClick()
{
    // The list has to be read again, because DodajWarunki takes the state of the box only when it
    // builds the conditions.
    Refresh(0);
}

void TfmDewZoLst::sbTrasyClick()
{
    // The table row supplies just the logic index and the slot. The call is made directly, without
    // zew::Wykonaj, and the list is refreshed here if the result is positive.
    const Polecenie &p = polecenie(kTrasy);
    const int id = rdMain->xIdRekordu();
    if (id <= 0)
        return;
    TAppMapa parametry;
    if (TLog::OperacjaObiektu(p.logika, p.slot, &parametry, this, id, nullptr) > 0)
        Refresh(0);
}

void TfmDewZoLst::miDokument_WydaniaClick()
{
    // No parameters, so the operation runs with its own defaults and yields the issue document.
    Dokument({});
}

void TfmDewZoLst::miDokument_SprzedazyClick()
{
    // The same operation as for the goods issue; DKM_GRUPA = 1 is the one thing that turns it into
    // a sales document.
    Dokument({{QStringLiteral("DKM_GRUPA"), AppLog::kJeden}});
}

void TfmDewZoLst::miFaktura_ProformaClick()
{
    zew::Wykonaj(*this, polecenie(kProforma));
}

void TfmDewZoLst::miFaktura_ZaliczkowaClick()
{
    zew::Wykonaj(*this, polecenie(kZaliczka));
}

void TfmDewZoLst::miFaktura_FinalnaClick()
{
    zew::Wykonaj(*this, polecenie(kFinalna));
}

void TfmDewZoLst::miZarezerwujClick()
{
    zew::Wykonaj(*this, polecenie(kZarezerwuj));
}

void TfmDewZoLst::miZwolnijClick()
{
    zew::Wykonaj(*this, polecenie(kZwolnij));
}

void TfmDewZoLst::mniZmietrybrezerwacjiClick()
{
    zew::Wykonaj(*this, polecenie(kTrybRezerwacji));
}

void TfmDewZoLst::mnKolektorEksportClick()
{
    zew::Wykonaj(*this, polecenie(kEksport));
}

void TfmDewZoLst::mnKolektorWycofajClick()
{
    zew::Wykonaj(*this, polecenie(kWycofaj));
}

void TfmDewZoLst::mnKolektorImportClick()
{
    // The collector form for customer orders is refreshed only when something was imported, that
    // is on a positive result.
    if (zew::Wykonaj(*this, polecenie(kImport)) > 0)
        zew::OdswiezKolektor("FR_DOKUMENTY_KOLEKTOR_OD_ODBIORCOW");
}

void TfmDewZoLst::mnKolektorPrzetwarzajClick()
{
    zew::Wykonaj(*this, polecenie(kPrzetwarzaj));
}

void TfmDewZoLst::miOznaczWszystkiePozycjeJakoZrealizowaneClick()
{
    // The test of the current order comes first, so the confirmation is not asked for without one.
    if (BiezaceId() > 0 && zew::PotwierdzRealizacje())
        zew::Wykonaj(*this, polecenie(kRealizacja));
}

void TfmDewZoLst::miPrzeniesDoArchiwumClick()
{
    zew::Wykonaj(*this, polecenie(kArchiwum));
}

void TfmDewZoLst::miPrzenieDoArchiwumWszystkiePozycjeZrealizowaneClick()
{
    // Uses the same slot and STATUS = ARC as the single-order command; the closing true of its
    // table row is the only difference.
    zew::Wykonaj(*this, polecenie(kArchiwumWszystkie));
}

void TfmDewZoLst::miZwrocZArchiwumClick()
{
    // Available only while the archive box is ticked, as DodajWarunki enables and disables its
    // menu item. It sets the status NZN.
    zew::Wykonaj(*this, polecenie(kZArchiwum));
}
