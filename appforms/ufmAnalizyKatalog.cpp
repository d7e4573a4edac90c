// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue of the analyses launcher: for each entry what Generuj opens and with which keys,
// as one table read by one routine.
#include "ufmAnalizy.h"

#include "Convert.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uIstSloty.h"
#include "uLog.h"
#include "uOkienProduktu.h"
#include "uWhsSloty.h"
#include "uvynDbControls2.h"
#include "uvynDbTable.h"
#include "uvynPresentationSet.h"
#include "uvynSingletonManager.h"
#include "uvynTable.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QTreeWidget>

namespace {

using vyn::okna::numer;

QString tekst(const char *t)
{
    return t ? QString::fromUtf8(t) : QString();
}

}   // namespace

// What an entry opens.
enum class Rodzaj {
    Lista,         // a module's pivot or list in a tab (GenerujListe)
    DynPivot,      // the generated dynamic pivot (GenerujListe2)
    Druk,          // a module's print handler
    Operacja,      // operation 0 of a module's logic object
    Rozliczenie,   // the work-time settlement procedure, then the dynamic pivot
};

// Keys an entry adds beyond its title and constant keys.
enum Klucz : unsigned {
    kFkMgz = 1,          // FK_MGZ = the warehouse picker's id
    kMgzId = 2,          // MGZ_ID = the same
    kOkres = 4,          // DATA_OD / DATA_DO = DATE_FROM / DATE_TO of the general map, "" when absent
    kDatyEdycji = 8,     // DATA_OD / DATA_DO = the two date edits, ticked or not
    kFkGpu = 16,         // FK_GPU = the group picker's id ("0" for "WSZYSTKIE")
    kDrugaMapa = 32,     // print: the keys go into the second map, which is the parameter map;
                         // the general map goes as the second
    kNowaMapa = 64,      // a new map instead of the general one
    kPracownicy = 128,   // entry 46: DATA_FILTR and WARUNEK by PRC_ROZLICZENIE_PRACOWNIKA
};

struct TfmAnalizy::Pozycja
{
    int id;
    Rodzaj rodzaj;
    const char *glowny;        // Lista: the main index; Druk: the print; Operacja: the logic object's identifier
    int logika;                // Lista: the logic index (-3 a pivot, -1 a list)
    const char *sql;           // Lista: the SQL index; Druk: the list identifier
    const char *tytul;         // _@TITLE (UTF-8), nullptr for none
    const char *widok;         // TABELA
    const char *kolumnaDaty;   // DATA_FILTR
    const char *zestaw;        // PARAM_SET
    const char *prezentacja;   // the presentation action
    const char *ramka;         // the frame name (the tab key)
    unsigned klucze;
    const char *stale;   // constant keys, "KLUCZ=wartość" separated by '|'
};

namespace {

constexpr Rodzaj L = Rodzaj::Lista;
constexpr Rodzaj D = Rodzaj::DynPivot;
constexpr Rodzaj W = Rodzaj::Druk;
constexpr Rodzaj O = Rodzaj::Operacja;
// The slot an operation entry runs on its logic: the warehouses' report, the declarations' report.
constexpr int kSlotOperacji = sloty::mgz::kDrukujMgzOdDo;
static_assert(kSlotOperacji == sloty::iew::kRaport);

}   // namespace

const TfmAnalizy::Pozycja *TfmAnalizy::znajdz(int id)
{
    static const Pozycja katalog[] = {
        // Pivots and lists of the modules.
        {10, L, "PV_ZMW", -3, "MI_ZMWPV", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr},
        {20, L, "PV_DPZDS", -3, "MI_DPZDSPV", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr},
        {22, L, "PV_MGZWRT", -3, "MI_MGZWRT", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr},
        {23, L, "MI_MGZWRT", -1, "MI_MGZWRT", " · WARTOŚĆ MAGAZYNU NA DZIEŃ · ", nullptr, nullptr, nullptr, nullptr,
         nullptr, kFkMgz, nullptr},
        {24, L, "MI_MGZWRT_STANY", -1, "MI_MGZWRT", " · STAN MAGAZYNU NA DZIEŃ · ", nullptr, nullptr, nullptr, nullptr,
         nullptr, kFkMgz, "STAN_MAGAZYNU=1"},
        {40, L, "PV_SPR", -3, "MI_DEWSPRPV", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr},
        {61, L, "PV_MSZ_ANALIZY", -3, "MI_MSZANL_TYDZIEN", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0,
         nullptr},
        {63, L, "PV_MSZ_KOSZTY", -3, "MI_MASZYNY_ANALIZA_KOSZTOW", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
         0, nullptr},
        {64, L, "PV_MSZ_CZASY", -3, "MI_MASZYNY_ANALIZA_CZASOW", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
         0, nullptr},
        // The generated dynamic pivot.
        {25, D, nullptr, 0, nullptr, " · ANALIZA PRODUKCJI - KONTROLA JAKOŚCI PARTII - WADY · ", "V_KJK_ANALIZA",
         "KJK_DATA_KONTROLI", "ANALIZA_KONTROLA_JAKOSCI", "TARVO_PREZENTACJA_ANALIZA_KONTROLA_JAKOSCI",
         "FR_ANALIZA_KONTROLA_JAKOSCI", 0, nullptr},
        {62, D, nullptr, 0, nullptr, " · ANALIZA PRODUKCJI - KONTROLA JAKOŚCI PARTII · ", "V_PARTIE_KONTROLA_ANALIZA",
         "KJK_DATA_KONTROLI", "ANALIZA_PARTIE_KONTROLA_JAKOSCI", "TARVO_PREZENTACJA_ANALIZA_PARTIE_KONTROLA_JAKOSCI",
         "FR_ANALIZA_PARTIE_KONTROLA_JAKOSCI", 0, nullptr},
        {29, D, nullptr, 0, nullptr, " · STANY W INNYCH JEDNOSTKACH · ", "V_STANY_JEDNOSTKI", "DATA",
         "ANALIZA_STANY_JEDNOSTKI", "TARVO_PREZENTACJA_ANALIZA_STANY_JEDNOSTKI", "FR_ANALIZA_STANY_JEDNOSTKI", 0,
         "_@HIDE_FILTERS=1"},
        {45, D, nullptr, 0, nullptr, " · ANALIZA PRODUKCJI · ", "V_RPRPRD_PRDBAZ", "DATA", "ANALIZA_PRODUKTY",
         "TARVO_PREZENTACJA_ANALIZA_PRODUKTY", "FR_ANALIZA_PRODUKTY", 0, nullptr},
        {46, D, nullptr, 0, nullptr, " · ANALIZA PRODUKCJI - PRACOWNICY · ", "V_ROZLICZENIE_PRACOWNIKOW", nullptr,
         "ANALIZA_PRACOWNICY", "TARVO_PREZENTACJA_ANALIZA_PRACOWNICY", "FR_ANALIZA_PRACOWNICY", kPracownicy, nullptr},
        {47, D, nullptr, 0, nullptr, " · ZUŻYCIE SUROWCÓW · ", "V_ZSR_PRC", "ZPRPZ_DATA_ZAKONCZENIA", "ANALIZA_SUROWCE",
         "TARVO_PREZENTACJA_ANALIZA_SUROWCE", "FR_ANALIZA_SUROWCE", 0, nullptr},
        {48, D, nullptr, 0, nullptr, " · KOREKTA ZUŻYCIA · ", "V_ZSR_PRC", "ZPRPZ_DATA_ZAKONCZENIA",
         "ANALIZA_SUROWCE_KOREKTA", "TARVO_PREZENTACJA_ANALIZA_SUROWCE_KOREKTA", "FR_ANALIZA_SUROWCE_KOREKTA", 0,
         nullptr},
        {49, D, nullptr, 0, nullptr, " · ZUŻYCIE WG PLAN. DATY ZAKOŃCZENIA · ", "V_ZSR_PRC",
         "ZPR_PLANOWANA_DATA_ZAKONCZENIA", "ANALIZA_SUROWCE2", "TARVO_PREZENTACJA_ANALIZA_SUROWCE2",
         "FR_ANALIZA_SUROWCE2", 0, nullptr},
        {60, D, nullptr, 0, nullptr, " · ANALIZA KOSZTÓW I PRZESTOJÓW · ", "V_MASZYNY_ANALIZA", "SRW_DATA_WYKONANIA",
         "ANALIZA_MASZYNY", "TARVO_PREZENTACJA_ANALIZA_MASZYNY", "FR_ANALIZA_MASZYNY", 0,
         "HELP_LINK=podrecznik:utrzymanie_ruchu:analiza_kosztow_przestojow"},
        // Prints.
        {28, W, "PI_MGZPZFZ", 0, "MI_MGZPZFZ", " · RÓŻNICA WARTOŚCI PZ i WZ · ", nullptr, nullptr, nullptr, nullptr,
         nullptr, kMgzId | kOkres, nullptr},
        {30, W, "PI_DEWDKM", 0, "MI_DEWDKM", " · RAPORT Z DEKOMPLETACJI · ", nullptr, nullptr, nullptr, nullptr,
         nullptr, kMgzId | kOkres, nullptr},
        {41, W, "PI_SPROKR", 0, "MI_RPRSPRPRD", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
         kDrugaMapa | kOkres | kFkGpu, nullptr},
        {42, W, "PI_SPROKRKNT", 0, "MI_RPRSPRKNT", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
         kDrugaMapa | kOkres, nullptr},
        {43, W, "PI_DVTREJ", 0, "MI_DEWREJ", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, kOkres, "TYP=1"},
        {44, W, "PI_DVTREJ", 0, "MI_DEWREJ", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, kOkres, "TYP=0"},
        // Operations of the modules' logic objects.
        {21, O, "MI_MGZ", 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, kMgzId | kOkres, nullptr},
        {26, O, "MI_IEW", 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, kNowaMapa | kDatyEdycji,
         "KIERUNEK=-1"},
        {27, O, "MI_IEW", 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, kNowaMapa | kDatyEdycji,
         "KIERUNEK=1"},
        // The work-time settlement: its dates, the procedure, then the dynamic pivot.
        {32, Rodzaj::Rozliczenie, "SPI_P_ERZ_ROZLICZ_PRZEDZIALY", 0, "MI_ECZ", " · ROZLICZENIE CZASU PRACY · ",
         "V_ECZ_ROZLICZENIE", "DATA", "ANALIZA_ETAPY_CZASY_ROZLICZENIE",
         "TARVO_PREZENTACJA_ANALIZA_ETAPY_CZASY_ROZLICZENIE", "FR_ANALIZA_ETAPY_CZASY_ROZLICZENIE", kNowaMapa,
         "DONT_MOVE=1|WARUNEK_ROZLICZENIE=1"},
    };
    for (const Pozycja &p : katalog)
        if (p.id == id)
            return &p;
    return nullptr;
}

QString TfmAnalizy::zrodlo(int id)
{
    // Lists and pivots of the modules that read a view of their own the catalogue does not name.
    constexpr std::pair<int, const char *> kWidokiList[] = {{63, "V_MASZYNY_ANALIZA_KOSZTOW"}};
    for (const auto &[wpis, widok] : kWidokiList)
        if (wpis == id)
            return QString::fromLatin1(widok);
    const Pozycja *p = znajdz(id);
    return p && p->widok ? tekst(p->widok) : QString();
}

void TfmAnalizy::Generuj()
{
    const QList<QTreeWidgetItem *> wybrane = tlAnalizy->selectedItems();
    if (wybrane.isEmpty())
        return;
    const int id = vyn::rtl::StrToIntDef(wybrane.first()->text(tlclId), 0);
    TAppMapa ogolna{{QStringLiteral("PCZ_NUMER"), QString::number(Okresy ? Okresy->GetId() : 0)}};
    if (ckOd->isChecked())
        ogolna.emplace(QStringLiteral("DATE_FROM"), data(dtOd));
    if (ckDo->isChecked())
        ogolna.emplace(QStringLiteral("DATE_TO"), data(dtDo));
    TAppMapa druga;
    // A group, 0 or any other number has no action.
    if (const Pozycja *p = znajdz(id))
        wykonaj(*p, ogolna, druga);
}

void TfmAnalizy::dodajKlucze(const Pozycja &p, const TAppMapa &ogolna, TAppMapa &mapa, TAppMapa &druga) const
{
    TAppMapa &cel = p.klucze & kDrugaMapa ? druga : mapa;
    const QString magazyn = QString::number(Magazyny ? Magazyny->GetId() : 0);
    const auto z = [&ogolna](const char *klucz) {
        const auto it = ogolna.find(QString::fromLatin1(klucz));
        return it == ogolna.end() ? QString() : it->second;
    };
    if (p.tytul)
        cel.emplace(QStringLiteral("_@TITLE"), tekst(p.tytul));
    if (p.widok) {
        cel.emplace(QStringLiteral("TABELA"), tekst(p.widok));
        if (p.kolumnaDaty)
            cel.emplace(QStringLiteral("DATA_FILTR"), tekst(p.kolumnaDaty));
        cel.emplace(QStringLiteral("PARAM_SET"), tekst(p.zestaw));
    }
    if (p.klucze & kFkMgz)
        cel.emplace(QStringLiteral("FK_MGZ"), magazyn);
    if (p.klucze & kMgzId)
        cel.emplace(QStringLiteral("MGZ_ID"), magazyn);
    if (p.klucze & kOkres) {
        cel.emplace(QStringLiteral("DATA_OD"), z("DATE_FROM"));
        cel.emplace(QStringLiteral("DATA_DO"), z("DATE_TO"));
    }
    if (p.klucze & kDatyEdycji) {
        cel.emplace(QStringLiteral("DATA_OD"), data(dtOd));
        cel.emplace(QStringLiteral("DATA_DO"), data(dtDo));
    }
    if (p.klucze & kFkGpu)
        cel.emplace(QStringLiteral("FK_GPU"), QString::number(Grupy ? Grupy->GetId() : 0));
    if (p.klucze & kPracownicy)
        analizaPracownikow(cel);
    if (p.stale)
        for (const QString &para : QString::fromUtf8(p.stale).split(u'|')) {
            const qsizetype i = para.indexOf(u'=');
            cel.emplace(para.left(i), para.mid(i + 1));
        }
}

void TfmAnalizy::wykonaj(const Pozycja &p, const TAppMapa &ogolna, TAppMapa &druga)
{
    if (p.rodzaj == Rodzaj::Rozliczenie) {
        rozliczenieCzasuPracy(p);
        return;
    }
    TAppMapa mapa = p.klucze & kNowaMapa ? TAppMapa() : ogolna;
    dodajKlucze(p, ogolna, mapa, druga);
    switch (p.rodzaj) {
    case Rodzaj::Lista: GenerujListe(numer(p.glowny), p.logika, numer(p.sql), &mapa); break;
    case Rodzaj::DynPivot: GenerujListe2(tekst(p.prezentacja), tekst(p.ramka), &mapa); break;
    case Rodzaj::Druk: {
        const int druk = numer(p.glowny);
        if (!AppIF || !AppIF->Prints.Exs(druk))
            return;
        TAppMapa &parametry = p.klucze & kDrugaMapa ? druga : mapa;
        TAppMapa &drugaMapa = p.klucze & kDrugaMapa ? mapa : druga;
        AppIF->Prints.Val(druk)(0, numer(p.sql), QString(), this, &parametry, &drugaMapa);
        break;
    }
    case Rodzaj::Operacja:
        if (TLog *logika = AppIF ? AppIF->Logs.Val(numer(p.glowny)) : nullptr)
            logika->Operacja(kSlotOperacji, &mapa, this, 0, nullptr);
        break;
    case Rodzaj::Rozliczenie: break;
    }
}

void TfmAnalizy::analizaPracownikow(TAppMapa &mapa) const
{
    const bool etapy = AppLog::Konfiguracja(QStringLiteral("PRC_ROZLICZENIE_PRACOWNIKA")) == u"1";
    const QString widok = QStringLiteral("V_ROZLICZENIE_PRACOWNIKOW");
    const QString kolumna =
        etapy ? QStringLiteral("DATA_ZAKONCZENIA_ETAPU") : QStringLiteral("DATA_ZAKONCZENIA_PRODUKCJI");
    // A whole six-field group: a shorter one is dropped by the condition builder.
    const QString warunek =
        (etapy ? QStringLiteral("WO_EQ:ZPRPZ_STATUS:4::") : QStringLiteral("WO_EQ:EPR_ZAKONCZONY:1::")) + widok
        + QStringLiteral("::");
    if (TvynPresentationSetList *lista =
            MPrezentacji ? MPrezentacji->get(QStringLiteral("ANALIZA_PRACOWNICY")) : nullptr)
        if (TvynPresentationSet *zestaw = lista->find(widok, kolumna))
            zestaw->setAtrybuty(TvynSet<QString>{QStringLiteral("GROUP_INTERVAL")});
    mapa.emplace(QStringLiteral("DATA_FILTR"), kolumna);
    mapa.emplace(QStringLiteral("WARUNEK"), warunek);
}

void TfmAnalizy::rozliczenieCzasuPracy(const Pozycja &p)
{
    // The dates: the ticked edits, else the span of the stage times (first of the month, today).
    const QDate dzis = Teraz().date();
    TvynTable *etapy = AppIF ? AppIF->Tables.Val(numer(p.sql)) : nullptr;
    const auto zakres = [etapy](const char *wyrazenie, const QDate &domyslna) {
        QString wartosc;
        if (etapy)
            etapy->SelectFieldWhere(wartosc, QString::fromLatin1(wyrazenie), QString());
        return vyn::rtl::StrToDateDef(wartosc, domyslna);
    };
    const QDate od = ckOd->isChecked()
        ? dtOd->date()
        : zakres("CAST ( COALESCE(MIN(DATA_START),CURRENT_TIMESTAMP) AS DATE ) ", QDate(dzis.year(), dzis.month(), 1));
    const QDate do_ =
        ckDo->isChecked() ? dtDo->date() : zakres("CAST ( COALESCE(MAX(DATA_STOP),CURRENT_TIMESTAMP) AS DATE ) ", dzis);
    TAppMapa we{
        {QStringLiteral("PI_DATA_OD"), vyn::rtl::DateToStr(od)},
        {QStringLiteral("PI_DATA_DO"), vyn::rtl::DateToStr(do_)},
        {QStringLiteral("PI_SESJA"), AppData ? AppData->Val(mapy::kWartosci, QStringLiteral("ID")) : QString()}};
    AppLog::SPExecute(numer(p.glowny), &we);

    TAppMapa mapa{{QStringLiteral("DATE_FROM"), vyn::rtl::DateToStr(od)},
                  {QStringLiteral("DATE_TO"), vyn::rtl::DateToStr(do_)}};
    TAppMapa druga;
    dodajKlucze(p, mapa, mapa, druga);
    GenerujListe2(tekst(p.prezentacja), tekst(p.ramka), &mapa);
}
