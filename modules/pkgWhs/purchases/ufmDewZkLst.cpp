// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDewZkLst.h"

#include "FilterCriteria.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "RepositoryDelegate.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynPrzyciski.h"
#include "uvynRefreshData.h"
#include "uvynZakladki.h"
#include "uxfmKolumny.h"

#include <QAction>
#include <QBoxLayout>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

namespace {

namespace w = vyn::widgets;

// Lists purchase documents and starts the operations that issue further documents from them. Both
// constructors call zbuduj for the columns, buttons and menu; AfterCreate then fills in missing
// parameters and adds the fixed query conditions before the base continues, and BeforeShow adds an
// optional grid filter on top. The click handlers pass the work to the document logic object or to
// a named interface function and reload a row or the list only after a positive result.
// RamkiZalezne attaches the detail tabs that follow the current document.
const QString kFkDkm = QStringLiteral("FK_DKM");

// Shorthand for a condition with one operand: the second value stays empty and both flags are off.
TvynDbWhereConditions warunekDewZkLst(vynSqlGlobal::vynWhereOperators op, const QString &wartosc)
{
    return TvynDbWhereConditions(op, wartosc, QString(), false, false);
}

QString rodzajFz()
{
    // The kind's key is looked up by its signature at each call rather than written into the code.
    return QString::number(LogCommon::DokumentSystemowy(QStringLiteral("FZ")));
}

}   // namespace

TfmDewZkLst::TfmDewZkLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmDokumentyLst(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmDewZkLst::TfmDewZkLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmDokumentyLst(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmDewZkLst::~TfmDewZkLst() = default;

void TfmDewZkLst::zbuduj()
{
    setObjectName(QStringLiteral("fmDewZkLst"));
    cxgrMain->show();
    tvMain->setMultiSelect(true);
    DodajKolumny(*this,
                 {{"ID", 60, false, false},
                  {"DKM_SYGNATURA", 60, false},
                  {"KOD", 120},
                  {"DATA_WYSTAWIENIA", 90},
                  {"SERIA", 60},
                  {"DOKUMENT_KOD", 120},
                  {"DOKUMENT_DATA_WYSTAWIENIA", 90, false},
                  {"DOKUMENT_DATA_WPLYWU", 90, false},
                  {"WLT_KOD", 50},
                  {"KWL_KURS", 70, true, true, "erFrKursWaluty"},
                  {"STATUS", 90, true, true, "erDewZkStatus"},
                  {"KNT_KOD", 110},
                  {"KNT_NAZWA", 200, false},
                  {"WARTOSC_NETTO_WALUTA", 90, true, true, "cxerKwota"},
                  {"WARTOSC_BRUTTO_WALUTA", 90, true, true, "cxerKwota"},
                  {"WARTOSC_NETTO", 90, false, true, "cxerKwota"},
                  {"WARTOSC_VAT", 90, false, true, "cxerKwota"},
                  {"WARTOSC_BRUTTO", 90, false, true, "cxerKwota"},
                  {"STATUS_WYDRUKU", 40, false, true, "erDewZkWydruk"},
                  {"ZAKSIEGOWANY", 40, false, true, "erDewZkKsiegowanie"},
                  {"RZR_STATUS", 90, true, true, "erDewZkRozliczenie"},
                  {"RZR_DO_ZAPLATY", 90, true, true, "cxerKwota"},
                  {"RZR_DO_ZAPLATY_PLN", 90, false, true, "cxerKwota"},
                  {"RZR_ZWLOKA", 60},
                  {"SZP_NAZWA", 120, false},
                  {"UWAGI", 200, false},
                  {"UZT_NAZWA", 120}});
    StopkaListy(*tvMain, "KOD",
                {"RZR_DO_ZAPLATY", "RZR_DO_ZAPLATY_PLN", "WARTOSC_NETTO_WALUTA", "WARTOSC_NETTO", "WARTOSC_VAT",
                 "WARTOSC_BRUTTO"},
                {true, false});
    w::applyRepository(*tvMain, TAppRepozytoria::cxerMain());

    // The cast is unchecked: paButtons must already have a box layout from the base form, or the
    // pointer is not valid for adding buttons.
    auto *uklad = static_cast<QBoxLayout *>(paButtons->layout());
    sbDokument = vyn::views::przycisk(paButtons, uklad, {"sbDokument", "Dokument", "Wystaw dokument powiązany", true});
    pmDokument = new QMenu(sbDokument);
    pmDokument->setObjectName(QStringLiteral("pmDokument"));
    const auto pozycja = [this](const char *nazwa, const char *tekst) {
        // The captions hold Polish letters and need decoding from UTF-8; the object names are
        // plain ASCII, so Latin-1 is enough for them.
        QAction *a = pmDokument->addAction(QString::fromUtf8(tekst));
        a->setObjectName(QLatin1String(nazwa));
        return a;
    };
    miPrzyjecie = pozycja("miPrzyjecie", "Dokument przyjęcia");
    miDodaj_Do_Istniejacego_Przyjecia = pozycja("miDodaj_Do_Istniejacego_Przyjecia", "Dodaj do istniejącego przyjęcia");
    miDokumentWewnetrzny = pozycja("miDokumentWewnetrzny", "Faktura wewnętrzna");
    sbDokument->setMenu(pmDokument);
    // A press opens the menu directly, so sbDokument has no click handler of its own; the actions
    // connected below do the work.
    sbDokument->setPopupMode(QToolButton::InstantPopup);
    sbFakturaZWieluPrzyjec =
        vyn::views::przycisk(paButtons, uklad,
                             {"sbFakturaZWieluPrzyjec", "Faktura",
                              "Wystaw dokument faktury zakupu na podstawie wielu przyjęć magazynowych", false});
    sbDoBrudnopisu->show();
    // The page is made here because RamkiZalezne later looks up its tab index in pcDetails to
    // attach the linked documents.
    tsDokumentyPowiazania = new QWidget(pcDetails);
    tsDokumentyPowiazania->setObjectName(QStringLiteral("tsDokumentyPowiazania"));
    pcDetails->addTab(tsDokumentyPowiazania, QStringLiteral("Dokumenty powiązane"));

    connect(miPrzyjecie, &QAction::triggered, this, [this] { miPrzyjecieClick(); });
    connect(miDodaj_Do_Istniejacego_Przyjecia, &QAction::triggered, this,
            [this] { miDodaj_Do_Istniejacego_PrzyjeciaClick(); });
    connect(miDokumentWewnetrzny, &QAction::triggered, this, [this] { miDokumentWewnetrznyClick(); });
    connect(sbFakturaZWieluPrzyjec, &QToolButton::clicked, this, [this] { sbFakturaZWieluPrzyjecClick(); });
}

void TfmDewZkLst::AfterCreate()
{
    const std::pair<const char *, QString> klucze[] = {
        {"_@UR_INSERT", QStringLiteral("UPR_MGZ_ZKP_DDW")},
        {"_@UR_UPDATE", QStringLiteral("UPR_MGZ_ZKP_EDC")},
        {"_@UR_DELETE", QStringLiteral("UPR_MGZ_ZKP_USW")},
        {"DKM_KIERUNEK", QStringLiteral("1")},
        {"DKM_GRUPA", QStringLiteral("1")},
        {"DKM_TYP", rodzajFz()},
    };
    // Only absent keys are filled in, so whoever opens the list can narrow it to another document
    // kind or demand other rights; a key present with an empty value also counts as given.
    for (const auto &[klucz, wartosc] : klucze)
        if (Params && Params->count(QLatin1String(klucz)) == 0)
            SetParam(QLatin1String(klucz), wartosc);
    SetParam(QStringLiteral("_@TITLE"), parametr(QStringLiteral("_@TITLE"), QStringLiteral(" · LISTA ZAKUPÓW · ")));
    using namespace vynSqlGlobal;
    // Just the exact text "1" turns this on. The list then keeps documents with STATUS below 2.
    if (parametr(QStringLiteral("TYLKO_BRUDNOPIS"), QStringLiteral("0")) == u"1")
        rdMain->Conditions.insert({QStringLiteral("STATUS"), warunekDewZkLst(woLess, QStringLiteral("2"))});
    const QString korekta = parametr(QStringLiteral("KOREKTA"));
    // An empty KOREKTA adds no condition, so corrections and ordinary documents appear together.
    // Otherwise the text becomes a number: "1" asks for DKM_KOREKTA = 1, and text that is not a
    // number falls back to 0.
    if (!korekta.isEmpty())
        rdMain->Conditions.insert({QStringLiteral("DKM_KOREKTA"),
                                   warunekDewZkLst(woEqual, QString::number(vyn::rtl::StrToIntDef(korekta, 0)))});
    // This condition does not depend on a parameter. Like the two above, it is in place before the
    // base's AfterCreate runs.
    rdMain->Conditions.insert({QStringLiteral("DKM_TYLKO_AUTOMAT"), warunekDewZkLst(woEqual, QStringLiteral("0"))});
    TfmDokumentyLst::AfterCreate();
}

void TfmDewZkLst::BeforeShow()
{
    TfmDokumentyLst::BeforeShow();
    const QString rodzaj = parametr(QStringLiteral("DOKUMENT_FILTER"));
    const QString kolumna = QStringLiteral("tvMainDKM_SYGNATURA");
    // Without a requested kind, or without the column to filter on, the grid keeps the filter it
    // has after the base's BeforeShow.
    if (rodzaj.isEmpty() || ZnajdzKolumne(QStringLiteral("DKM_SYGNATURA")) < 0)
        return;
    w::FilterItemList filtr = tvMain->filter();
    // The filter's root may hold its conditions in a nested list as first item; the new condition
    // then joins that list, otherwise the root itself. lista must stay a reference into filtr: a
    // copy would take the condition, and setFilter would pass on a filter without it.
    w::FilterItemList &lista = !filtr.items.empty() && filtr.items.front().isList ? filtr.items.front().list : filtr;
    lista.addCondition({kolumna, QStringLiteral("DKM_SYGNATURA"), w::FilterOperator::Equal, rodzaj, rodzaj});
    tvMain->setFilter(filtr);
}

int TfmDewZkLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    // The default kind is set only in a map the caller supplied and only when FK_DKM is absent.
    // With a null values pointer nothing is filled in here.
    if (values && values->count(kFkDkm) == 0)
        (*values)[kFkDkm] = rodzajFz();
    return LogicObject ? LogicObject->Dodaj(params, values, this) : 0;
}

void TfmDewZkLst::RamkiZalezne()
{
    // The tab manager is created once; a later call reuses it instead of dropping the frames
    // already registered.
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
    if (!AppIF)
        return;
    struct Zakladka
    {
        QWidget *strona;
        const char *ramka, *logika, *widok;
        TAppMapa parametry;
    };
    // Each row joins a page to three constant names (frame, logic, view) and to the parameters of
    // its frame. _@FK_FIELD names the column that points back to the current document: FK_DEW for
    // its lines, FK_DEW_ZRODLOWY for links in which it is the source.
    const Zakladka zakladki[] = {
        {tsSpecyfikacja,
         "MI_DPZDS",
         "MI_DPZ",
         "MI_DPZDS",
         {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_DEW")},
          {QStringLiteral("_@TITLE"), QStringLiteral(" · SPECYFIKACJA DOKUMENTU · ")}}},
        {tsDokumentyPowiazania,
         "MI_DPW2DKM",
         "MI_DEW",
         "MI_DPW",
         {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_DEW_ZRODLOWY")}}},
    };
    for (const Zakladka &z : zakladki) {
        const int ramka = AppIF->IConst(QLatin1String(z.ramka));
        // A tab whose page does not exist or whose frame is not registered is passed over, and the
        // remaining ones are still set up.
        if (!z.strona || !AppIF->ListFrames.Val(ramka))
            continue;
        // "ID" is the field of dsMain that the frame's _@FK_FIELD column is matched with.
        Zakladki->RejestrujRamke(dsMain.get(), ramka, AppIF->IConst(QLatin1String(z.logika)),
                                 AppIF->IConst(QLatin1String(z.widok)), z.parametry, z.strona,
                                 LogCommon::GetTabIndex(pcDetails, z.strona), QStringLiteral("ID"));
    }
}

// The map is taken by value because the operation receives a pointer to it; each click thus works
// on its own copy.
void TfmDewZkLst::fakturaZakupu(TAppMapa parametry)
{
    const int id = rdMain->xIdRekordu();
    // An id below 1 means there is no current document to issue from.
    if (id < 1 || !LogicObject)
        return;
    TAppMapa wynik;
    // The contents of wynik are not used here. A positive return value alone decides whether the
    // current row is reread, and the rest of the list stays as it is.
    if (LogicObject->Operacja(opFakturaZakupu, &parametry, this, id, &wynik) > 0)
        RefreshRecord(id, nullptr);
}

void TfmDewZkLst::miPrzyjecieClick()
{
    fakturaZakupu({});
}

void TfmDewZkLst::miDodaj_Do_Istniejacego_PrzyjeciaClick()
{
    // This flag is the only difference from miPrzyjecieClick; both run the same operation on the
    // current document.
    fakturaZakupu({{QStringLiteral("DODAJ_DO_ISTNIEJACEGO_DOKUMENTU"), QStringLiteral("1")}});
}

void TfmDewZkLst::sbFakturaZWieluPrzyjecClick()
{
    if (!LogicObject)
        return;
    TAppMapa parametry;
    // The id is 0 because the operation does not start from the current row. Its positive result
    // is used as the key of a document, and the whole list is reread to stand on it.
    const int dew = LogicObject->Operacja(opFakturaZakupuZWieluPrzyjec, &parametry, this, 0, nullptr);
    if (dew > 0)
        Refresh(dew);
}

void TfmDewZkLst::miDokumentWewnetrznyClick()
{
    const int id = rdMain->xIdRekordu();
    if (id < 1 || !IF)
        return;
    TvynParametry p(QStringLiteral("DOKUMENTY_EWIDENCJA.ID"), QString::number(id));
    // A result that is not a number converts to 0 and counts as failure. The positive result
    // serves only as a sign of success, so Refresh gets 0 rather than a document key.
    if (IF->F(QStringLiteral("Dew_Dokument_Wewnetrzny"), &p).toInt() > 0)
        Refresh(0);
}
