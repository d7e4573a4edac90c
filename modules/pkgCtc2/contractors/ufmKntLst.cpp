// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmKntLst.h"

#include "Convert.h"
#include "FbQuery.h"
#include "FilterCriteria.h"
#include "GridChartView.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "RepositoryDelegate.h"
#include "TreeList.h"
#include "uCrmPolecenia.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynPomocLogiki.h"
#include "uvynRefreshData.h"
#include "uvynPodzapytanie.h"
#include "uvynSql.h"
#include "uvynTable.h"
#include "uvynZakladki.h"
#include "uxfmKolumny.h"
#include "uxfmPolecenia.h"

#include <QCheckBox>
#include <QDate>
#include <QTabWidget>
#include <QToolButton>

#include <initializer_list>

namespace {

using namespace vynSqlGlobal;

const QString kWlaczone = QStringLiteral("1");
const QString kZeroListy = QStringLiteral("0");

// A control shown only with any one of its rights.
struct PrawoKontrolki
{
    QWidget *kontrolka;
    std::initializer_list<const char *> prawa;
};

// A dependent tab: its page, caption, frame / logic / SQL identifiers and the frame's parameters.
struct Zakladka
{
    // A pointer to member lets the constant table name a page before a form exists; it is resolved
    // as this->*z.strona, for writing in zbuduj and for reading in RamkiZalezne.
    QWidget *TfmKntLst::*strona;
    const char *nazwa;
    const char *podpis;
    const char *ramka;   // null: no list frame (the finance tab, or the tab shown from the base)
    const char *logika;
    const char *sql;
    // The column of the tab's own rows that refers to the contractor; it is passed to the frame as
    // _@FK_FIELD.
    const char *poleFk;
    const char *tytul;   // null: no title
    // Turned into _@DISABLE_EDITING by RamkiZalezne; set for the documents tab.
    bool bezEdycji = false;
};

// In page order, after the attachments tab of the base.
const Zakladka kZakladki[] = {
    {&TfmKntLst::tsOkn, "tsOkn", "Osoby kontaktowe", "MI_OKNZAL", "MI_OKN", "MI_OKN", "FK_KNT",
     " · LISTA OSÓB KONTAKTOWYCH KONTRAHENTA · "},
    {&TfmKntLst::tsAkt, "tsAkt", "Aktywność", "MI_AKT2KNT", "MI_AKT", "MI_AKT", "FK_KNT",
     " · HISTORIA AKTYWNOŚCI Z KONTRAHENTEM · "},
    {&TfmKntLst::tsRozrachunki, "tsRozrachunki", "Rozrachunki", "MI_RZR", "MI_RZR", "MI_RZR", "FK_KNT",
     " · LISTA ROZRACHUNKÓW KONTRAHENTA · "},
    {&TfmKntLst::tsWplaty, "tsWplaty", "Finanse", nullptr, nullptr, nullptr, nullptr, nullptr},
    {&TfmKntLst::tsDokumenty, "tsDokumenty", "Dokumenty", "MI_DEW", "MI_DEW", "MI_DEW", "FK_KNT",
     " · DOKUMENTY POWIĄZANE Z KONTRAHENTEM · ", true},
    {&TfmKntLst::tsPrd, "tsPrd", "Asortyment dostarczany", "MI_PRDKNT", "MI_KNT2PRD", "MI_KNT2PRD", "FK_KNT",
     " · ASORTYMENT DOSTARCZANY · "},
    // the title as written, without a blank before the last dot
    {&TfmKntLst::tsPod, "tsPod", "Asortyment oferowany", "MI_POD", "MI_POD", "MI_POD", "FK_POD_KNT",
     " · ASORTYMENT OFEROWANY· "},
    {&TfmKntLst::tsPrz, "tsPrz", "Przesyłki", "MI_DEWPRZ", "MI_PRZ", "MI_DEWPRZ", "FK_KNT", nullptr},
    {&TfmKntLst::tsKalendarz, "tsKalendarz", "Kalendarz", "MI_KLNZAL", "MI_KLN", "MI_KLN", "FK_KNT", " · KALENDARZ · "},
    {&TfmKntLst::tsAdr, "tsAdr", "Adresy", "MI_ADR", "MI_ADR", "MI_ADR", "FK_ADR_KNT", " · ADRESY · "},
};

// The settlement columns a user without the settlements right neither sees nor brings back.
const QString kKolumnyRozrachunkow = QStringLiteral(
    ":NALEZNOSCI_PLN:NALEZNOSCI_PO_TERMINIE_PLN:ZOBOWIAZANIA_PLN:ZOBOWIAZANIA_PO_TERMINIE_PLN:SALDO_PLN:STATUS:"
    "MAKSYMALNA_ZWLOKA:");

bool prawoListy(const char *kod)
{
    return LogCommon::Uprawnienie(QLatin1String(kod), QString());
}

// Gives 0 when AppIF or its IConst is not there yet; RamkiZalezne treats 0 as a frame that does
// not exist.
int identyfikator(const char *nazwa)
{
    return AppIF && AppIF->IConst ? AppIF->IConst(QLatin1String(nazwa)) : 0;
}

TvynTable *tabela(const char *nazwa)
{
    return AppIF ? AppIF->Tables.Val(identyfikator(nazwa)) : nullptr;
}

// The result is pasted into the SQL text in AfterCreate; going through toInt guarantees a whole
// number there, 0 for an unreadable ID. Without AppData it is "0" as well.
QString uzytkownik()
{
    return AppData ? QString::number(AppData->Uzytkownik()[QStringLiteral("ID")].toInt()) : kZeroListy;
}

}   // namespace

TfmKntLst::TfmKntLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmKntLst::TfmKntLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmKntLst::~TfmKntLst() = default;

// Called by both constructors and independent of the parameters: it builds columns, pages and
// buttons. What depends on parameters or rights waits for AfterCreate.
void TfmKntLst::zbuduj()
{
    setObjectName(QStringLiteral("fmKntLst"));
    cxgrMain->show();
    // Later code finds these columns by name: KOD for sorting and the footer, NIP in filtrNip, the
    // settlement columns in kKolumnyRozrachunkow. A renamed field has to be changed there too.
    DodajKolumny(*this,
                 {{"ID", 20, false, false},
                  {"KOD", 100},
                  {"NAZWA", 250},
                  {"NAZWA2", 150, false},
                  {"NIP_KRAJ", 30},
                  {"NIP", 100},
                  {"TYP_KONTRAHENTA", 100, false, true, "erKntTyp"},
                  {"TEL", 100},
                  {"KOD_POCZTOWY", 60, false},
                  {"MIASTO", 120},
                  {"ADRES", 150, false},
                  {"REGION", 100, false},
                  {"WOJEWODZTWO", 100, false},
                  {"KRAJ", 100, false},
                  {"EMAIL", 120, false, true, "erAdresEmail"},
                  {"URL", 120, false, true, "erAdresWww"},
                  {"UZT_NAZWA", 120, false},
                  {"CENNIK_KOD", 80, false},
                  {"KRAJ_STATUS", 80, false, true, "erKntKrajStatus"},
                  {"STATUS", 30, true, true, "imKntStatus"},
                  {"NALEZNOSCI_PLN", 90, true, true, "cxerKwota"},
                  {"NALEZNOSCI_PO_TERMINIE_PLN", 90, false, true, "cxerKwota"},
                  {"ZOBOWIAZANIA_PLN", 90, true, true, "cxerKwota"},
                  {"ZOBOWIAZANIA_PO_TERMINIE_PLN", 90, false, true, "cxerKwota"},
                  {"SALDO_PLN", 90, true, true, "cxerKwota"},
                  {"MAX_KREDYT", 90, false, true, "cxerKwota"},
                  {"MAKSYMALNA_ZWLOKA", 60, false, true, "cxerIloscCalkowita"},
                  {"NIEAKTYWNY", 30, false, true, "imNieaktywny"},
                  // no colour editor in the repository: the colour's number as the grid shows it
                  {"VYN_KOLOR", 30},
                  {"GRUPA", 100},
                  {"UWAGI", 150},
                  {"KNT_UZT_NAZWA", 120},
                  {"TYLKO_PRZYDZIELONY_ASORTYMENT", 30, false, true, "cxerBool"}});
    vyn::widgets::applyRepository(*tvMain, TAppRepozytoria::cxerMain());
    tvMain->setMultiSelect(true);
    // ZnajdzKolumne looks among the columns just added, so the sort key cannot be set before
    // DodajKolumny.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("KOD")), Qt::AscendingOrder}});
    StopkaListy(*tvMain, "KOD",
                {"NALEZNOSCI_PLN", "NALEZNOSCI_PO_TERMINIE_PLN", "ZOBOWIAZANIA_PLN", "ZOBOWIAZANIA_PO_TERMINIE_PLN",
                 "SALDO_PLN"});
    for (const char *pole : {"KRAJ", "MIASTO", "KOD"}) {
        vyn::widgets::GridChartDataGroup grupa;
        grupa.field = QLatin1String(pole);
        chvChart->addDataGroup(grupa);
    }

    // Counted from where the attachments tab stands rather than from a fixed number: with it at
    // index 2, the ten pages take indexes 3 to 12 in the order of kZakladki.
    int pozycja = LogCommon::GetTabIndex(pcDetails, tsZalaczniki) + 1;
    for (const Zakladka &z : kZakladki)
        this->*z.strona = StronaSzczegolow(pcDetails, pozycja++, z.nazwa, z.podpis);
    // The form starts on the first page, whatever the insertions did to the current one.
    pcDetails->setCurrentIndex(0);

    sbDrukuj->setText(QStringLiteral("Drukuj"));
    sbDrukuj->setToolTip(QStringLiteral("Drukuj kartę kontrahenta"));
    sbDrukuj->show();
    // Inserted after "Drukuj" in reverse, so that they stand in the table's order.
    sbImport = PrzyciskZaPoleceniem(*this, sbDrukuj, "sbImport", "Import", "Import danych z Excela");
    sbDodajZdarzenie =
        PrzyciskZaPoleceniem(*this, sbDrukuj, "sbDodajZdarzenie", "Zdarzenie", "Dodaj zdarzenie do kalendarza");
    sbAktywnosc =
        PrzyciskZaPoleceniem(*this, sbDrukuj, "sbAktywnosc", "Aktywność", "Zarejestruj aktywność z kontrahentem");

    // The contractor groups' tree in place of the warehouse groups'.
    tlFilter->setParentField(QStringLiteral("FK_GPU"));
    // An invalid QVariant stands for NULL, so a row whose FK_GPU is NULL is taken as a root.
    tlFilter->setRootValue(QVariant());   // the root "WSZYSTKIE" has no parent
    tlFilter->setColumnCaption(0, QStringLiteral("Grupy kontrahentów"));
    qFilter->setSql(QStringLiteral("SELECT * FROM V_KGR_DRZEWO"));
    paFilter->show();
    // Ticked from the start, so choosing a group also lists the contractors of its subgroups until
    // the user unticks it; DodajWarunkiDrzewko reads the state.
    ckGrupyWynik->setChecked(true);

    // The group buttons act on contractor groups: the base's handlers are replaced.
    for (QToolButton *b : {sbDodajGrupe, sbEdytujGrupe, sbUsunGrupe})
        b->disconnect(this);
    using Obsluga = void (TfmKntLst::*)();
    // Built after the three extra buttons are created, since it copies their pointers. Connecting
    // has to follow the disconnect above, which cuts all connections from a group button to this
    // form and would take the new handlers with it.
    const std::pair<QToolButton *, Obsluga> obslugi[] = {
        {sbDodajGrupe, &TfmKntLst::sbDodajGrupeClick}, {sbEdytujGrupe, &TfmKntLst::sbEdytujGrupeClick},
        {sbUsunGrupe, &TfmKntLst::sbUsunGrupeClick},   {sbDrukuj, &TfmKntLst::sbDrukujClick},
        {sbAktywnosc, &TfmKntLst::sbAktywnoscClick},   {sbDodajZdarzenie, &TfmKntLst::sbDodajZdarzenieClick},
        {sbImport, &TfmKntLst::sbImportClick}};
    for (const auto &[przycisk, obsluga] : obslugi)
        connect(przycisk, &QToolButton::clicked, this, [this, h = obsluga] { (this->*h)(); });
}

// RamkiZalezne reads the tab visibility set here and registers no frame on a hidden tab, so a
// missing right also spares the tab's list.
void TfmKntLst::prawaKontrolek()
{
    // One right out of a row is enough: the documents tab appears for a user holding any of its
    // four. The pages tsPod, tsPrz and tsAdr have no row and keep their visibility.
    const PrawoKontrolki kPrawa[] = {
        {tsKalendarz, {"UPR_CRM_KLN"}},
        {sbAktywnosc, {"UPR_CRM_AKT"}},
        {sbDodajZdarzenie, {"UPR_CRM_KLN"}},
        {tsRozrachunki, {"UPR_FNN_RZR"}},
        {tsWplaty, {"UPR_FNN_EWD"}},
        {tsDokumenty, {"UPR_ZMW_EWD", "UPR_SPR_DKM_IMD", "UPR_MGZ_DST", "UPR_MGZ_WDN"}},
        {tsPrd, {"UPR_MGZ"}},
        {tsOkn, {"UPR_CRM_OKN"}},
        {tsAkt, {"UPR_CRM_AKT"}},
        {sbImport, {"UPR_CRM_KNT_EDC"}},
    };
    for (const PrawoKontrolki &p : kPrawa) {
        bool jest = false;
        for (const char *kod : p.prawa)
            jest = jest || prawoListy(kod);
        // The table mixes tabs and buttons; indexOf returns -1 for a widget that is not a page. A
        // page has to be hidden through the tab widget, because hiding the page itself would leave
        // its tab on the bar.
        const int strona = pcDetails->indexOf(p.kontrolka);
        if (strona >= 0)
            pcDetails->setTabVisible(strona, jest);
        else
            p.kontrolka->setVisible(jest);
    }
}

// Conditions, rights and the title are put in place first and the base's AfterCreate comes last,
// so that it already finds them.
void TfmKntLst::AfterCreate()
{
    WarunekStaly(*this, QStringLiteral("FIRMA"), woEqual, kZeroListy);
    // Carers by the two rights: own, own and none (0 or NULL), any carer, or all.
    const bool wszyscyOpiekunowie = prawoListy("UPR_CRM_KNT_UZT");
    // Only with neither right is the list limited to the user's own contractors. With this right
    // alone, user 7 gets the contractors whose COALESCE(FK_UZT, 0) is in (0, 7). With the other
    // alone the condition is FK_UZT <> 0, which also drops NULL, as SQL does not count NULL <> 0
    // as true. With both there is no condition.
    const bool bezOpiekuna = prawoListy("UPR_CRM_KNT_NUZ");
    if (!wszyscyOpiekunowie && !bezOpiekuna)
        WarunekStaly(*this, QStringLiteral("FK_UZT"), woEqual, uzytkownik());
    else if (!wszyscyOpiekunowie)
        // A contractor stored with no carer (NULL) is one of carer 0.
        rdMain->Conditions.emplace(QStringLiteral("ID"),
                                   TvynDbWhereConditions(woIn,
                                                         QStringLiteral("SELECT ID FROM KONTRAHENCI WHERE "
                                                                        "COALESCE(FK_UZT, 0) IN (0, ")
                                                             + uzytkownik() + u')',
                                                         vynSubSelectCondition, false, false));
    else if (!bezOpiekuna)
        WarunekStaly(*this, QStringLiteral("FK_UZT"), woNotEqual, kZeroListy);
    // Inactive contractors are hidden unless the parameter is exactly "1", so a caller who does
    // not set it gets the active ones.
    if (parametr(QStringLiteral("POKAZ_NIEAKTYWNYCH")) != kWlaczone)
        WarunekStaly(*this, QStringLiteral("NIEAKTYWNY"), woEqual, kZeroListy);
    // The opposite default: without the parameter system contractors stay in the list.
    if (parametr(QStringLiteral("NIE_SYSTEMOWY")) == kWlaczone)
        WarunekStaly(*this, QStringLiteral("SYSTEMOWY"), woNotEqual, kWlaczone);

    prawaKontrolek();
    // A right passed by the caller wins, even an empty one, because the test is for the key's
    // presence and not for its value.
    for (const auto &[klucz, kod] :
         {std::pair{"_@UR_INSERT", "UPR_CRM_KNT_EDC"}, std::pair{"_@UR_UPDATE", "UPR_CRM_KNT_EDC"},
          std::pair{"_@UR_DELETE", "UPR_CRM_KNT_USW"}})
        if (Params && Params->count(QLatin1String(klucz)) == 0)
            SetParam(QLatin1String(klucz), QLatin1String(kod));
    // Here a blank title is replaced as well, unlike the rights above.
    if (parametr(QStringLiteral("_@TITLE")).trimmed().isEmpty())
        SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · LISTA KONTRAHENTÓW · "));
    TxfmLista::AfterCreate();
}

// The base prepares the view first; the tax-number condition is then added to the filter it
// leaves, and the settlement columns are hidden after it.
void TfmKntLst::BeforeShow()
{
    TxfmLista::BeforeShow();
    filtrNip();
    if (!prawoListy("UPR_FNN_RZR") && IF) {
        TvynParametry p;
        p.Obiekty.InsOvr(QStringLiteral("GRID"), tvMain);
        p.InsOvr(QStringLiteral("FIELD_NAMES"), kKolumnyRozrachunkow);
        IF->Exe(QStringLiteral("HIDE_COLUMNS"), &p);
    }
}

// "*" + text + "*" on the tax number's column, into the first item group of the filter's root when
// there is one; the user's items stay.
void TfmKntLst::filtrNip()
{
    const QString tekst = parametr(QStringLiteral("NIP_FILTER"));
    // Without the parameter or without the NIP column the filter is left exactly as it was.
    if (tekst.isEmpty() || ZnajdzKolumne(QStringLiteral("NIP")) < 0)
        return;
    using namespace vyn::widgets;
    const QString wzor = u'*' + tekst + u'*';
    FilterItemList filtr = tvMain->filter();
    // Refers into the local copy filtr and does not copy again, so the condition added through cel
    // is part of filtr when it is set back below. For a root holding a group followed by a
    // condition, the new one joins that group; for an empty root, or one starting with a plain
    // condition, it joins the root.
    FilterItemList &cel = !filtr.items.empty() && filtr.items.front().isList ? filtr.items.front().list : filtr;
    cel.addCondition({QStringLiteral("tvMainNIP"), QStringLiteral("NIP"), FilterOperator::Like, wzor, wzor});
    tvMain->setFilter(filtr);
}

// The focused group's contractors (with its subgroups' when ticked) as a sub-select over the
// memberships, so that a group of any size makes one condition. The group keys are compared as
// "+ 0": the server then checks each contractor's own memberships by their contractor's index
// instead of reading every member of the chosen groups for each contractor.
void TfmKntLst::DodajWarunkiDrzewko()
{
    // A hidden tree counts as no group, so a focus left in it does not narrow the list unnoticed.
    const int grupa = widoczneDrzewko() ? FocusedGroup() : 0;
    TvynTable *czlonkowie = tabela("MI_K2K");
    if (grupa <= 0 || !czlonkowie)
        return;
    // Starts as the focused group alone and stays so when subgroups are not wanted or the
    // procedure returns no usable keys; the IN list is therefore never empty.
    QStringList grupy{QString::number(grupa)};
    if (ckGrupyWynik->isChecked()) {
        TAppMapa we{{QStringLiteral("PI_ID"), grupy.front()},
                    {QStringLiteral("PI_TABLE_NAME"), QStringLiteral("KONTRAHENCI_GRUPY")},
                    {QStringLiteral("PI_FK_NAME"), QStringLiteral("FK_KGR_KGR")},
                    {QStringLiteral("_@NO_MESSAGES"), kWlaczone}};
        TAppMapa wy;
        AppLog::SPExecute(identyfikator("SPI_P_GETTREE_IDS"), &we, &wy);
        // The procedure's keys as whole numbers only; its result code is not tested.
        const QStringList klucze = vyn::views::KluczeCalkowite(AppLog::vynValue(&wy, QStringLiteral("PO_WYNIK_IDS")));
        // The returned keys replace the focused group's key, they are not added to it.
        if (!klucze.isEmpty())
            grupy = klucze;
    }
    // For groups 4 and 9 the text ends in "WHERE FK_K2K_KGR + 0 IN (4, 9)".
    const QString podzapytanie = QStringLiteral("SELECT FK_K2K_KNT FROM ") + czlonkowie->getName()
        + QStringLiteral(" WHERE FK_K2K_KGR + 0 IN (") + grupy.join(QStringLiteral(", ")) + u')';
    // Kept in FilterConditions, apart from the carer condition that AfterCreate stores in
    // Conditions under the same key "ID", so the two do not collide.
    rdMain->FilterConditions.insert(
        {QStringLiteral("ID"), TvynDbWhereConditions(woIn, podzapytanie, vynSubSelectCondition, false, false)});
}

void TfmKntLst::RamkiZalezne()
{
    // Created on the first call and reused later, so calling this method again does not replace
    // the tab manager.
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
    if (!AppIF)
        return;
    for (const Zakladka &z : kZakladki) {
        QWidget *s = this->*z.strona;
        const int indeks = LogCommon::GetTabIndex(pcDetails, s);
        // The finance tab has no frame name, gets 0 and is passed over by the loop; it is served
        // after it.
        const int ramka = z.ramka ? identyfikator(z.ramka) : 0;
        // A tab whose list is not registered (its plug-in not loaded) stays empty.
        if (ramka <= 0 || !pcDetails->isTabVisible(indeks) || !AppIF->ListFrames.Val(ramka))
            continue;
        // Built afresh for each tab, so a title or the editing ban of one tab does not carry over
        // to the next.
        TAppMapa parametry{{QStringLiteral("_@FK_FIELD"), QLatin1String(z.poleFk)}};
        if (z.tytul)
            parametry[QStringLiteral("_@TITLE")] = QString::fromUtf8(z.tytul);
        if (z.bezEdycji)
            parametry[QStringLiteral("_@DISABLE_EDITING")] = kWlaczone;
        // dsMain with its ID is the master side of the link, _@FK_FIELD the detail side: the
        // addresses tab follows the focused contractor through FK_ADR_KNT.
        Zakladki->RejestrujRamke(dsMain.get(), ramka, identyfikator(z.logika), identyfikator(z.sql), parametry, s,
                                 indeks, QStringLiteral("ID"));
    }
    // This tab shows a view tied to the contractor by FK_KNT instead of a list frame, but it obeys
    // the same visibility set by rights.
    if (pcDetails->isTabVisible(LogCommon::GetTabIndex(pcDetails, tsWplaty)))
        WidokNaStronie("TARVO_PREZENTACJA_WPLATY_KONTRAHENCI", "FINANSE.FK_KNT:ID", tsWplaty, dsMain.get());
}

void TfmKntLst::sbDrukujClick()
{
    DrukujZaznaczone(*this, "PI_KNT", "MI_KNT");
}

void TfmKntLst::sbAktywnoscClick()
{
    crm_polecenia::DodajAktywnosc(*this, "FK_KNT");
}

void TfmKntLst::sbDodajZdarzenieClick()
{
    crm_polecenia::DodajZdarzenie(*this, "FK_KLN_KNT");
}

void TfmKntLst::sbImportClick()
{
    if (!AppIF)
        return;
    TAppMapa wartosci;
    TAppMapa parametry{{QStringLiteral("_@TITLE"), QStringLiteral(" · IMPORT KONTRAHENTÓW · ")},
                       {QStringLiteral("_@ALLOW_MAXIMIZE"), kWlaczone},
                       {QStringLiteral("TABELA"), QStringLiteral("KONTRAHENCI")}};
    AppIF->Dialog(identyfikator("DI_IMPORT_EXCELL"), &wartosci, &parametry, nullptr);
    // Done whatever the dialog returned, since its result is not examined.
    Refresh(0);
}

// The logic of the groups, not of the contractors this list is made for. Null when it is not
// available, and the group buttons then do nothing.
TLog *TfmKntLst::logikaGrup()
{
    return AppIF ? AppIF->Logs.Val(identyfikator("MI_KGR")) : nullptr;
}

void TfmKntLst::sbDodajGrupeClick()
{
    TLog *grupy = logikaGrup();
    if (!grupy)
        return;
    // The focused group becomes the parent of the new one.
    TAppMapa wartosci{{QStringLiteral("FK_KGR_KGR"), QString::number(FocusedGroup())}};
    TAppMapa parametry;
    // The result of Dodaj is handed to the tree's refresh, whereas naGrupie passes 0 after editing
    // or deleting.
    RefreshTreeList(grupy->Dodaj(&parametry, &wartosci, this));
}

void TfmKntLst::sbEdytujGrupeClick()
{
    naGrupie([this](TLog &grupy, int grupa) {
        TAppMapa wartosci;
        TAppMapa parametry;
        grupy.Edytuj(grupa, &parametry, &wartosci, this);
    });
}

// A group with members is not deleted. The memberships are counted in MI_K2K first, and UsunRekord
// is reached only when none is found.
void TfmKntLst::sbUsunGrupeClick()
{
    naGrupie([this](TLog &grupy, int grupa) {
        TvynTable *czlonkowie = tabela("MI_K2K");
        const TvynRecord warunek{{QStringLiteral("FK_K2K_KGR"), QString::number(grupa)}};
        // Without the membership table the members cannot be counted, so the deletion is given up
        // as well, just without the message. The null test has to come first, because the count is
        // made through that pointer.
        if (!czlonkowie || czlonkowie->RecordCount(czlonkowie->MakeWhere(&warunek, QString())) > 0) {
            if (czlonkowie)
                AppIF->Kom(QStringLiteral("Do grupy którą chcesz usunąć są przypisani kontrahenci!"),
                           vynKmn::kmnInformacja);
            // Leaves the lambda only; naGrupie goes on and refreshes the tree.
            return;
        }
        TAppMapa parametry;
        grupy.UsunRekord(QString::number(grupa), &parametry);
    });
}

// The shared frame of editing and deleting: praca runs only with a positive group key and an
// existing logic, so it need not test them. It is called before this method returns, which keeps
// the reference to the logic valid for it.
void TfmKntLst::naGrupie(const std::function<void(TLog &, int)> &praca)
{
    const int grupa = FocusedGroup();
    TLog *grupy = logikaGrup();
    if (grupa <= 0 || !grupy)
        return;
    praca(*grupy, grupa);
    // The tree is reloaded even when praca changed nothing, as its outcome is not reported back.
    RefreshTreeList(0);
}
