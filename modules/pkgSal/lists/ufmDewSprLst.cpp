// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridControl.h"
#include "ufmDewSprLst.h"

#include "Convert.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uDocSloty.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uLoySloty.h"
#include "uSalSloty.h"
#include "uSalListy.h"
#include "uvynInterface.h"
#include "uvynPomocLogiki.h"
#include "uvynPrzyciski.h"
#include "uvynRefreshData.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"
#include "uxfmKolumny.h"

#include <QAction>
#include <QBoxLayout>
#include <QMenu>
#include <QTabWidget>
#include <QLabel>
#include <QToolButton>
#include <algorithm>
#include <string_view>

namespace {

namespace w = vyn::widgets;
using vynSqlGlobal::woEqual;
using vynSqlGlobal::woIn;
using vynSqlGlobal::woNotEqual;

// Both lists in this file show this title.
const QString kTytul = QStringLiteral(" · LISTA DOKUMENTÓW SPRZEDAŻY · ");
const QString kObszar = QStringLiteral("UPRAWNIENIA_MODULY");

bool prawo(const char *kod)
{
    return LogCommon::Uprawnienie(QLatin1String(kod), kObszar);
}

// Where a column stands in each list.
enum Miejsce { Brak, Ukryta, Pokazana };

// One table serves both lists: each row holds a placement per list, and a pointer to one of the
// two Miejsce members selects which list is being built.
struct KolumnaDokumentu
{
    const char *pole;
    int szerokosc;
    // Null when the column has no editor of its own. The names starting with "im" are those of the
    // state editors made in `kolumny`.
    const char *edytor;
    Miejsce sprzedaz, faktury;
};

// Row order is the order in which columns are added. Ukryta still creates the column without
// showing it, while Brak leaves it out: KNT_NAZWA exists hidden among the sales documents and is
// missing from the internal invoices.
const KolumnaDokumentu kKolumny[] = {
    {"ID", 60, nullptr, Brak, Brak},
    {"DKM_SYGNATURA", 40, nullptr, Ukryta, Ukryta},
    {"KOD", 120, nullptr, Pokazana, Pokazana},
    {"DATA_WYSTAWIENIA", 90, nullptr, Pokazana, Pokazana},
    {"DATA_SPRZEDAZY", 90, nullptr, Ukryta, Ukryta},
    {"SERIA", 60, nullptr, Ukryta, Ukryta},
    {"STATUS", 90, "erDewMgzStatus", Pokazana, Pokazana},
    {"KNT_KOD", 110, nullptr, Pokazana, Pokazana},
    {"KNT_NAZWA", 200, nullptr, Ukryta, Brak},
    {"KNT2_KOD", 110, nullptr, Ukryta, Ukryta},
    {"KNT2_NAZWA", 200, nullptr, Ukryta, Brak},
    {"CNN_KOD", 110, nullptr, Ukryta, Ukryta},
    {"CNN_BRUTTO", 60, "erCnnBrutto", Ukryta, Ukryta},
    {"WLT_KOD", 40, nullptr, Pokazana, Pokazana},
    {"KWL_KURS", 70, "erFrKursWaluty", Ukryta, Ukryta},
    {"WARTOSC_NETTO_WALUTA", 90, "cxerKwota", Ukryta, Ukryta},
    {"WARTOSC_BRUTTO_WALUTA", 90, "cxerKwota", Ukryta, Ukryta},
    {"WARTOSC_NETTO", 90, "cxerKwota", Pokazana, Pokazana},
    {"WARTOSC_VAT", 90, "cxerKwota", Ukryta, Ukryta},
    {"WARTOSC_BRUTTO", 90, "cxerKwota", Pokazana, Pokazana},
    {"RZR_DO_ZAPLATY", 90, "cxerKwota", Ukryta, Ukryta},
    {"RZR_DO_ZAPLATY_PLN", 90, "cxerKwota", Pokazana, Pokazana},
    {"RZR_ZWLOKA", 60, nullptr, Ukryta, Ukryta},
    {"UWAGI", 200, nullptr, Ukryta, Brak},
    {"STATUS_WYDRUKU", 30, "imDewSprWydruk", Pokazana, Pokazana},
    {"FISKALIZACJA", 30, "imDewSprFiskalizacja", Pokazana, Pokazana},
    {"ZAKSIEGOWANY", 30, "imDewSprKsiegowanie", Pokazana, Pokazana},
    {"KSJ_KOD", 80, nullptr, Ukryta, Brak},
    {"SZP_NAZWA", 120, nullptr, Pokazana, Brak},
    {"ZWERYFIKOWANO", 70, "imDewSprWeryfikacja", Pokazana, Brak},
    {"PLJ_NALICZONO_PUNKTY", 50, "erNieTak", Ukryta, Brak},
    {"PLJ_LICZBA_PUNKTOW", 60, nullptr, Ukryta, Brak},
    {"UZT_NAZWA", 120, nullptr, Pokazana, Brak},
};

// The columns of one list, its state editors and the sort by the issue date.
void kolumny(TfmDokumentyLst &lista, Miejsce KolumnaDokumentu::*miejsce)
{
    constexpr int kZrobione = 74;   // the action image of a done mark
    for (const KolumnaDokumentu &k : kKolumny) {
        const Miejsce m = k.*miejsce;
        // ID is added although both lists mark it Brak, with both flags false. Ukryta gives false
        // and true, Pokazana true and true. The string_view makes this a comparison of text, not
        // of pointers.
        if (m != Brak || k.pole == std::string_view("ID"))
            DodajKolumny(lista, {TKolumnaListy{k.pole, k.szerokosc, m == Pokazana, m != Brak, k.edytor}});
    }
    // Three of the editors show the icon alone. Verification passes false and so keeps its text
    // beside the icon.
    ZastosujEdytory(
        lista,
        {sal::Stany("imDewSprWydruk",
                    {{0, QStringLiteral("Niewydrukowano"), -1}, {1, QStringLiteral("Wydrukowano"), kZrobione}}, true),
         sal::Stany("imDewSprFiskalizacja",
                    {{0, QStringLiteral("Niezafiskalizowany"), -1},
                     {1, QStringLiteral("Zafiskalizowany"), kZrobione},
                     {2, QStringLiteral("Wydruk paragonu niepotwierdzony"), sal::kObrazekBledu}},
                    true),
         sal::Stany("imDewSprKsiegowanie",
                    {{0, QStringLiteral("Niezaksięgowano"), -1}, {1, QStringLiteral("Zaksięgowano"), kZrobione}}, true),
         sal::Stany("imDewSprWeryfikacja",
                    {{0, QStringLiteral("Brak"), -1},
                     {1, QStringLiteral("Błąd"), sal::kObrazekBledu},
                     {2, QStringLiteral("OK"), kZrobione}},
                    false)});
    // The sort key is a column index found by field name, so this has to come after the columns
    // are added.
    lista.tvMain->setSortKeys({{lista.ZnajdzKolumne(QStringLiteral("DATA_WYSTAWIENIA")), Qt::AscendingOrder}});
}

// The page has no margins, so a list placed in its layout can use the whole area. Tabs appear in
// the order of the calls.
QWidget *strona(QTabWidget *karty, const char *nazwa, const QString &tytul)
{
    auto *s = new QWidget(karty);
    s->setObjectName(QLatin1String(nazwa));
    s->setLayout(new QVBoxLayout);
    s->layout()->setContentsMargins(0, 0, 0, 0);
    karty->addTab(s, tytul);
    return s;
}

// The kind is turned into text because frame parameters are strings.
QString rodzajSystemowy(const char *kod)
{
    return QString::number(LogCommon::DokumentSystemowy(QLatin1String(kod)));
}

}   // namespace

// ---- sales documents ---------------------------------------------------------------------------

TfmDewSprLst::TfmDewSprLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmDokumentyLst(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmDewSprLst::TfmDewSprLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmDokumentyLst(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

// Both constructors end here, so the widgets are the same whichever way the list is created. User
// rights are not consulted yet; AfterCreate adjusts the visibility later.
void TfmDewSprLst::zbuduj()
{
    setObjectName(QStringLiteral("fmDewSprLst"));
    stxTytul->setText(kTytul);
    cxgrMain->show();
    kolumny(*this, &KolumnaDokumentu::sprzedaz);
    // The loyalty points carry their own format, "# ##0", while the amounts use the default one.
    // The internal invoices have no such column and leave it out of their sums.
    StopkaListy(
        *tvMain, "KOD",
        {"WARTOSC_NETTO", "WARTOSC_VAT", "WARTOSC_BRUTTO", "RZR_DO_ZAPLATY_PLN", {"PLJ_LICZBA_PUNKTOW", "# ##0"}});

    // The cast is unchecked: the base's button panel must keep a box layout.
    auto *uklad = static_cast<QBoxLayout *>(paButtons->layout());
    using vyn::views::przycisk;
    sbFiskalizuj = przycisk(paButtons, uklad, {"sbFiskalizuj", "Fiskalizuj", "Fiskalizacja dokumentu", true});
    sbPrg2Fkt = przycisk(paButtons, uklad, {"sbPrg2Fkt", "Faktura", "Utwórz fakturę na podstawie paragonu", true});
    sbZamkniecieSprzedazyDetalicznej = przycisk(
        paButtons, uklad, {"sbZamkniecieSprzedazyDetalicznej", "Detal", "Zamknięcie sprzedaży detalicznej", true});
    sbWeryfikacja = przycisk(paButtons, uklad, {"sbWeryfikacja", "Weryfikuj", "Weryfikacja dokumentu", true});
    // Captions contain Polish letters and are decoded as UTF-8, whereas object names are ASCII and
    // read as Latin-1.
    const auto pozycja = [this](const char *nazwa, const char *tekst) {
        QAction *a = pmGrid->addAction(QString::fromUtf8(tekst));
        a->setObjectName(QLatin1String(nazwa));
        return a;
    };
    miUsunZnacznikFiskalizacji = pozycja("miUsunZnacznikFiskalizacji", "Usuń znacznik fiskalizacji");
    // Stays hidden until AfterCreate has checked UPR_SPR_CFS, so the command is not offered before
    // the right is known.
    miUsunZnacznikFiskalizacji->setVisible(false);
    N1 = pmGrid->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    miNalicz_Punkty = pozycja("miNalicz_Punkty", "Nalicz punkty w programie lojaln.");
    miUsun_Punkty = pozycja("miUsun_Punkty", "Usuń punkty z programu lojaln.");
    sbDoBrudnopisu->show();

    // These four pages have to be made before RamkiZalezne uses them, because a null page is
    // skipped there without notice. The items page, tsSpecyfikacja, is not created here.
    tsDokumentyPowiazania = strona(pcDetails, "tsDokumentyPowiazania", QStringLiteral("Dokumenty powiązane"));
    tsNiezgodnosci = strona(pcDetails, "tsNiezgodnosci", QStringLiteral("Niezgodności"));
    tsPrzesylki = strona(pcDetails, "tsPrzesylki", QStringLiteral("Przesyłki "));
    tsCmr = strona(pcDetails, "tsCmr", QStringLiteral("Listy przewozowe CMR"));

    // The lambdas drop the bool that `clicked` and `triggered` send, as the handlers take no
    // arguments. Giving `this` as context ends each connection together with the list.
    connect(sbFiskalizuj, &QToolButton::clicked, this, [this] { sbFiskalizujClick(); });
    connect(sbPrg2Fkt, &QToolButton::clicked, this, [this] { sbPrg2FktClick(); });
    connect(sbZamkniecieSprzedazyDetalicznej, &QToolButton::clicked, this,
            [this] { sbZamkniecieSprzedazyDetalicznejClick(); });
    connect(sbWeryfikacja, &QToolButton::clicked, this, [this] { sbWeryfikacjaClick(); });
    connect(miUsunZnacznikFiskalizacji, &QAction::triggered, this, [this] { miUsunZnacznikFiskalizacjiClick(); });
    connect(miNalicz_Punkty, &QAction::triggered, this, [this] { miNalicz_PunktyClick(); });
    connect(miUsun_Punkty, &QAction::triggered, this, [this] { miUsun_PunktyClick(); });
}

// Rights, conditions and default keys are all set before the base's AfterCreate, so they are in
// place when it runs. The calls after it add what depends on the finished list.
void TfmDewSprLst::AfterCreate()
{
    sal::UzupelnijKlucze(*this,
                         {{"_@UR_INSERT", QStringLiteral("UPR_SPR_WDK")},
                          {"_@UR_UPDATE", QStringLiteral("UPR_SPR_EDK")},
                          {"_@UR_DELETE", QStringLiteral("UPR_SPR_UDK")}});
    sal::WarunkiObrotu(*this);
    warunkiParametrow();
    // These are defaults only: a caller that passes DKM_GRUPA as "4" keeps it, and "1" is used
    // only when the key is absent.
    sal::UzupelnijKlucze(*this,
                         {{"DKM_KIERUNEK", QStringLiteral("-1")},
                          {"DKM_GRUPA", QStringLiteral("1")},
                          {"DKM_TYP", rodzajSystemowy("FA")}});
    sbDoBrudnopisu->setVisible(prawo("UPR_SPR_DKM_BRD"));
    sbZamkniecieSprzedazyDetalicznej->setVisible(prawo("UPR_SPR_ZSPDT"));
    miUsunZnacznikFiskalizacji->setVisible(prawo("UPR_SPR_CFS"));
    sbEdytujUwagi->setVisible(prawo("UPR_SPR_EDK"));
    TfmDokumentyLst::AfterCreate();
    // "Do zapłaty" follows the payments and settlements.
    PokazujeDane({IDX("MI_FNN"), IDX("MI_RZR2FNN")});
}

// Each parameter is tested on its own, and those present narrow the list together. An absent or
// blank one adds no condition.
void TfmDewSprLst::warunkiParametrow()
{
    const QString rodzaje = parametr(QStringLiteral("FK_DKM"));
    if (!rodzaje.trimmed().isEmpty()) {
        // The valid kinds are kept; a list of none matches no row.
        const QStringList klucze = vyn::views::KluczeParametru(rodzaje, objectName(), QStringLiteral("FK_DKM"));
        // The keys go into one value, one per line: kinds 3 and 7 become "3", a line break and
        // "7".
        sal::WarunekStaly(*this, "FK_DKM", woIn, klucze.join(u'\n'));
    }
    if (!parametr(QStringLiteral("FK_KNT")).trimmed().isEmpty()) {
        const QString kontrahent = kluczParametru(QStringLiteral("FK_KNT"));
        // A partner that was given but yields no key turns into FK_KNT = -1. Leaving the condition
        // out would instead list the documents of every partner.
        sal::WarunekStaly(*this, "FK_KNT", woEqual, kontrahent.isEmpty() ? QStringLiteral("-1") : kontrahent);
    }
    if (parametrInt(QStringLiteral("TYLKO_BRUDNOPIS"), 0) == 1)
        sal::WarunekStaly(*this, "STATUS", woEqual, QStringLiteral("1"));
    if (parametrInt(QStringLiteral("NIE_BRUDNOPIS"), 0) == 1)
        sal::WarunekStaly(*this, "STATUS", woEqual, QStringLiteral("2"));
    // This one is compared as text, so only exactly "1" turns it on; a missing parameter reads as
    // "0". It adds two conditions, on DKM_KOREKTA and on DKM_KOD.
    if (parametr(QStringLiteral("CMR_DOK"), QStringLiteral("0")) == u"1") {
        sal::WarunekStaly(*this, "DKM_KOREKTA", woEqual, QStringLiteral("0"));
        sal::WarunekStaly(*this, "DKM_KOD", woNotEqual, QStringLiteral("FZA"));
    }
}

// The party columns are renamed from the database each time the list is about to be shown. If the
// table is unavailable or the group record is not found, the captions stay as they were.
void TfmDewSprLst::BeforeShow()
{
    TfmDokumentyLst::BeforeShow();
    TvynTable *grupy = AppIF ? AppIF->Tables.Val(IDX("MI_DGR")) : nullptr;
    TvynRecord grupa;
    if (!grupy || grupy->SelectRecordPk(&grupa, QStringLiteral("4"), true) <= 0)
        return;
    const QString nazwa = QStringLiteral(" Nazwa");
    const QString pierwszy = grupa[QStringLiteral("PODMIOT_NAZWA1")];
    const QString drugi = grupa[QStringLiteral("PODMIOT_NAZWA2")];
    // Each party supplies two captions: if PODMIOT_NAZWA1 is "Nabywca", KNT_KOD becomes "Nabywca"
    // and KNT_NAZWA becomes "Nabywca Nazwa".
    const std::pair<const char *, QString> podpisy[] = {
        {"KNT_KOD", pierwszy}, {"KNT_NAZWA", pierwszy + nazwa}, {"KNT2_KOD", drugi}, {"KNT2_NAZWA", drugi + nazwa}};
    for (const auto &[pole, podpis] : podpisy) {
        const int k = ZnajdzKolumne(QLatin1String(pole));
        // A negative index means the list lacks the column, and its caption is passed over.
        if (k >= 0)
            tvMain->setColumnCaption(k, podpis);
    }
}

// Each row pairs a page with its frame, logic, view and linking field. A null logic reaches the
// frame as -1.
void TfmDewSprLst::RamkiZalezne()
{
    sal::Zakladki(*this,
                  {{tsSpecyfikacja, "MI_DPZSPR", nullptr, "MI_DPZSPR", "FK_DEW"},
                   {tsDokumentyPowiazania, "MI_DPW2DKM", "MI_DEW", "MI_DPW", "FK_DEW_ZRODLOWY"},
                   {tsNiezgodnosci, "MI_WBFNZG", nullptr, "MI_WBFNZG", "FK_DEW"},
                   {tsPrzesylki, "MI_DEWPRZ", "MI_PRZ", "MI_DEWPRZ", "FK_DEW"},
                   {tsCmr, "MI_CMRDEW", "MI_CMRDOK", "MI_CMRDOK", "FK_DEW"}});
}

// The refresh follows whatever the operation returned, and its output map is discarded. Commands
// that need the result, such as sbPrg2FktClick, call OperacjaObiektu themselves. The parameters
// are taken by value, so the operation works on a copy of its own.
void TfmDewSprLst::naBiezacym(int identyfikator, int slot, TAppMapa parametry)
{
    const int id = BiezaceId();
    if (id <= 0)
        return;
    TAppMapa wynik;
    TLog::OperacjaObiektu(identyfikator, slot, &parametry, this, id, &wynik);
    RefreshRecord(0, nullptr);
}

void TfmDewSprLst::sbFiskalizujClick()
{
    // The key is passed both as DEW_ID and as the record of the operation. With no current record
    // the parameter becomes 0, but naBiezacym returns before it is used.
    naBiezacym(IDX("MI_SEW"), sloty::sew::kDrukujParagon,
               {{QStringLiteral("DEW_ID"), QString::number(std::max(BiezaceId(), 0))}});
}

void TfmDewSprLst::miUsunZnacznikFiskalizacjiClick()
{
    naBiezacym(IDX("MI_SEW"), sloty::sew::kUsunFiskalizacje, {});
}

void TfmDewSprLst::miNalicz_PunktyClick()
{
    naBiezacym(IDX("MI_PLJ"), sloty::plj::kNaliczPunkty, {});
}

void TfmDewSprLst::miUsun_PunktyClick()
{
    naBiezacym(IDX("MI_PLJ"), sloty::plj::kUsunPunkty, {});
}

// Works in two steps: the receipt is turned into an invoice, whose key is the positive result, and
// then the follow-up action runs on that invoice, not on the receipt. A result of zero or less
// stops before the list is refreshed.
void TfmDewSprLst::sbPrg2FktClick()
{
    const int id = rdMain ? rdMain->xIdRekordu() : 0;
    if (id <= 0)
        return;
    TAppMapa parametry;
    TAppMapa wynik;
    const int faktura =
        TLog::OperacjaObiektu(IDX("MI_DEW"), sloty::dew::kParagon2Faktury, &parametry, this, id, &wynik);
    if (faktura <= 0)
        return;
    // Refreshes with the new invoice's key, before the follow-up action starts.
    Refresh(faktura);
    // Fresh maps keep the values of the first operation out of the second.
    TAppMapa poParametry;
    TAppMapa poWynik;
    TLog::OperacjaObiektu(IDX("MI_DEW"), sloty::dew::kAkcjaPoZatwierdzeniu, &poParametry, this, faktura, &poWynik);
}

void TfmDewSprLst::sbZamkniecieSprzedazyDetalicznejClick()
{
    TAppMapa parametry;
    TAppMapa wynik;
    // Record 0 is passed because the closing does not depend on the row selected in the list.
    if (TLog::OperacjaObiektu(IDX("MI_SEW"), sloty::sew::kZamknijSprzedazDetaliczna, &parametry, this, 0, &wynik) <= 0)
        return;
    const auto it = wynik.find(QStringLiteral("PO_DEW_ID"));
    // The key of the resulting document comes from the output map. If PO_DEW_ID is missing or not
    // a number, the list is refreshed with 0.
    Refresh(vyn::rtl::StrToIntDef(it == wynik.end() ? QStringLiteral("0") : it->second, 0));
}

// Unlike the commands that go through naBiezacym, this one also runs without a current record,
// passing 0 as the key. It asks for no output, hence the null map.
void TfmDewSprLst::sbWeryfikacjaClick()
{
    TAppMapa parametry;
    TLog::OperacjaObiektu(IDX("MI_WBF"), sloty::wbf::kRozpocznijWeryfikacje, &parametry, this, std::max(BiezaceId(), 0),
                          nullptr);
    RefreshRecord(0, nullptr);
}

// ---- internal invoices -------------------------------------------------------------------------

TfmDewFwsLst::TfmDewFwsLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmDokumentyLst(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmDewFwsLst::TfmDewFwsLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmDokumentyLst(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

// Shares the column table with the sales list but takes the `faktury` placements. It adds no
// buttons, menu items or detail pages of its own.
void TfmDewFwsLst::zbuduj()
{
    setObjectName(QStringLiteral("fmDewFwsLst"));
    stxTytul->setText(kTytul);
    cxgrMain->show();
    kolumny(*this, &KolumnaDokumentu::faktury);
    SumyListy(*tvMain, "KOD", {"WARTOSC_NETTO", "WARTOSC_VAT", "WARTOSC_BRUTTO", "RZR_DO_ZAPLATY_PLN"});
    sbDoBrudnopisu->hide();
}

// The turnover conditions and the document defaults precede the base call, as in the sales list.
// Here the group is "10" and the kind FWS, and neither rights keys nor conditions from parameters
// are added.
void TfmDewFwsLst::AfterCreate()
{
    sal::WarunkiObrotu(*this);
    sal::UzupelnijKlucze(*this,
                         {{"DKM_KIERUNEK", QStringLiteral("-1")},
                          {"DKM_GRUPA", QStringLiteral("10")},
                          {"DKM_TYP", rodzajSystemowy("FWS")}});
    TfmDokumentyLst::AfterCreate();
}

// Only the items page is filled, with the same frame and linking field as in the sales list.
void TfmDewFwsLst::RamkiZalezne()
{
    sal::Zakladki(*this, {{tsSpecyfikacja, "MI_DPZSPR", nullptr, "MI_DPZSPR", "FK_DEW"}});
}
