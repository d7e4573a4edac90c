// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmMgzWrtLst.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "Editors.h"
#include "FbQuery.h"
#include "FbTransaction.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uStnKomorki.h"
#include "uStnListy.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynPomocLogiki.h"
#include "uvynPrzyciski.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uxfmKolumny.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {

namespace w = vyn::widgets;
using namespace vynSqlGlobal;

const QString kZeroWrt = QStringLiteral("0");

bool prawoWrt(const char *kod)
{
    return LogCommon::Uprawnienie(QLatin1String(kod), QString());
}

const QString kDataEwidencji = QStringLiteral("DEW_DATA_EWIDENCJI");
const QString kFkGpu = QStringLiteral("FK_GPU");

// The day of a condition "not after" one date; invalid for any other.
QDate dzienWarunku(const TvynDbWhereConditions &w)
{
    return w.Operator == woLessOrEqual ? QDate::fromString(w.Value.trimmed(), Qt::ISODate) : QDate();
}

// The grouped reading at a day from the kept value per product, warehouse and price at that day
// (warehouse 0: all of them) and the change rows up to the day not folded yet
// (db/main/stock/ledger/line_values.sql), under the view's column names so that the list's
// conditions apply unchanged: a row per group and warehouse instead of every line up to the day.
// Empty (the view's lines) for a condition on any other column or a day that is not one date.
QString zrodloSum(const TvynConditions &warunki)
{
    QDate dzien;
    bool grupa = false;
    bool magazyn = false;
    for (const auto &[kolumna, w] : warunki) {
        const QString k = kolumna.toUpper();
        if (k == kDataEwidencji) {
            if (dzien.isValid())
                return QString();
            dzien = dzienWarunku(w);
            if (!dzien.isValid())
                return QString();
        } else if (k == kFkGpu) {
            grupa = true;
        } else if (k == whs::kFkMgz) {
            magazyn = true;
        } else if (k != u"KONTROLUJ_STAN") {
            return QString();
        }
    }
    if (!dzien.isValid())
        return QString();
    const QString d = dzien.toString(Qt::ISODate);
    return QStringLiteral(
               "SELECT S.FK_PRD AS ID, S.FK_MGZ, S.CENA_ZAKUPU, S.ILOSC, S.WARTOSC, CAST('%1' AS DATE) AS "
               "DEW_DATA_EWIDENCJI, 1 AS KONTROLUJ_STAN%2 FROM (SELECT FK_PRD, FK_MGZ, CENA_ZAKUPU, ILOSC, "
               "WARTOSC FROM POZYCJE_WARTOSCI_DNI WHERE FK_MGZ %3 0 AND DATA_DO > '%1' AND "
               "DATA_OD <= '%1' UNION ALL SELECT FK_PRD, FK_MGZ, CENA_ZAKUPU, ILOSC, WARTOSC FROM "
               "V_POZYCJE_WARTOSCI_DNI_ZMIANY WHERE FK_MGZ %3 0 AND COALESCE(DATA, DATE '9999-12-31') <= '%1') S")
        .arg(d,
             grupa ? QStringLiteral(", (SELECT P.FK_GPU FROM PRODUKTY P WHERE P.ID = S.FK_PRD) AS FK_GPU") : QString(),
             magazyn ? QStringLiteral("<>") : QStringLiteral("="));
}

// The day and the warehouse (0: all) of conditions that the text-ordered reading serves: one day
// not after which, at most one warehouse, nothing else but the kept-stock flag.
bool dzienIMagazyn(const TvynConditions &warunki, QDate &dzien, int &magazyn)
{
    dzien = QDate();
    magazyn = 0;
    for (const auto &[kolumna, w] : warunki) {
        const QString k = kolumna.toUpper();
        bool liczba = true;
        if (k == kDataEwidencji && !dzien.isValid())
            dzien = dzienWarunku(w);
        else if (k == whs::kFkMgz && w.Operator == woEqual && magazyn == 0)
            magazyn = w.Value.trimmed().toInt(&liczba);
        else if (k != u"KONTROLUJ_STAN")
            return false;
        if (!liczba || magazyn < 0)
            return false;
    }
    return dzien.isValid();
}

// The server orders the list's procedures read: a product text's by index (P_MGZ_WARTOSC_WG_TEKSTU),
// a figure's over the groups' keys and figures alone, the texts read by key for the rows fetched
// (P_MGZ_WARTOSC_WG_LICZBY); ties by product, then price, in the key's direction. A price or value
// order only in value mode.
const struct
{
    const char *procedura;
    const char *pole;
    const char *kierunek;
    int kolejnosc;
    bool tylkoCeny;
} kKolejnosciSerwera[] = {
    {"P_MGZ_WARTOSC_WG_TEKSTU", "UPPER(NAZWA)", "", 1, false},
    {"P_MGZ_WARTOSC_WG_TEKSTU", "UPPER(NAZWA)", " DESC", 2, false},
    {"P_MGZ_WARTOSC_WG_TEKSTU", "UPPER(KOD)", "", 3, false},
    {"P_MGZ_WARTOSC_WG_TEKSTU", "UPPER(KOD)", " DESC", 4, false},
    {"P_MGZ_WARTOSC_WG_LICZBY", "ILOSC", "", 1, false},
    {"P_MGZ_WARTOSC_WG_LICZBY", "ILOSC", " DESC", 2, false},
    {"P_MGZ_WARTOSC_WG_LICZBY", "CENA_ZAKUPU", "", 3, true},
    {"P_MGZ_WARTOSC_WG_LICZBY", "CENA_ZAKUPU", " DESC", 4, true},
    {"P_MGZ_WARTOSC_WG_LICZBY", "WARTOSC", "", 5, true},
    {"P_MGZ_WARTOSC_WG_LICZBY", "WARTOSC", " DESC", 6, true},
};

// The ORDER BY the list sends for a server order (KolejnoscSerwera's form): the price orders break
// ties by the product alone, a product having one row per price.
QString kolejnoscSerwera(const decltype(kKolejnosciSerwera[0]) &k, bool ceny)
{
    const QString pole = QLatin1String(k.pole);
    const QString kierunek = QLatin1String(k.kierunek);
    const bool remisCeny = ceny && pole != u"CENA_ZAKUPU";
    return pole + kierunek + QStringLiteral(", ID") + kierunek
        + (remisCeny ? QStringLiteral(", CENA_ZAKUPU") + kierunek : QString());
}

// The columns the server sorts by alone (value mode: with the price and the value).
bool kolumnaSerwera(const QString &pole, bool ceny)
{
    return pole == u"NAZWA" || pole == u"KOD" || pole == u"ILOSC"
        || (ceny && (pole == u"CENA_ZAKUPU" || pole == u"WARTOSC"));
}

const QString kKolumnyWartosci =
    QStringLiteral("ID, KOD, NAZWA, JM_SYMBOL, CENA_ZAKUPU, FK_GPU, GPRUZ_KOD, ILOSC, WARTOSC");
const QString kKolumnyStanu = QStringLiteral("ID, KOD, NAZWA, JM_SYMBOL, FK_GPU, GPRUZ_KOD, ILOSC");

}   // namespace

TfmMgzWrtLst::TfmMgzWrtLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmMgzWrtLst::TfmMgzWrtLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmMgzWrtLst::~TfmMgzWrtLst() = default;

void TfmMgzWrtLst::zbuduj()
{
    setObjectName(QStringLiteral("fmMgzWrtLst"));
    cxgrMain->show();
    // The values per day and their unfolded changes are read from one snapshot (a new one
    // at each refresh): read committed, a fold committing half-way through the reading would be
    // missed or counted twice. Print and export read the same data set.
    if (AppDM && AppDM->AppDb) {
        vyn::fb::FbTransaction migawka(*AppDM->AppDb, vyn::fb::FbTransactionMode::ReadOnly);
        migawka.setIsolation(vyn::fb::FbIsolation::Snapshot);
        iqMain->setTransaction(migawka);
        // Once the reading is whole its snapshot ends and the rows stay: a snapshot kept while the
        // list stays open would hold back the engine's collection of old record versions.
        const auto koniecOdczytu = [this] {
            vyn::fb::FbTransaction t = iqMain->transaction();
            if (iqMain->isActive() && iqMain->isFullyFetched() && t.isActive())
                t.commit();   // on a failure it stays active: the next opening commits it and reports
        };
        connect(iqMain.get(), &vyn::rtl::DataSet::opened, this, koniecOdczytu);
        connect(iqMain.get(), &vyn::rtl::DataSet::rowsFetched, this, koniecOdczytu);
    }
    DodajKolumny(*this,
                 {{"ID", 20, false, false},
                  {"KOD", 150},
                  {"NAZWA", 250},
                  {"GPRUZ_KOD", 100},
                  {"JM_SYMBOL", 50},
                  {"ILOSC", 90, true, true, "cxerIlosc"},
                  {"CENA_ZAKUPU", 90, true, true, "cxerCena_Zakupu"},
                  {"WARTOSC", 100, true, true, "cxerCena_Zakupu"}});
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("KOD")), Qt::AscendingOrder}});
    StopkaListy(*tvMain, "KOD", {"WARTOSC"}, {true, false, true});
    whs::zastosujEdytory(*tvMain, {});

    laFilter->setText(QStringLiteral("Magazyn"));
    cbFk_Mgz = vyn::views::Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Mgz"), w::EditKind::ComboBox);
    cbFk_Mgz->setParent(paFilters);
    cbFk_Mgz->setMinimumWidth(180);
    auto *laData = new QLabel(QStringLiteral("Data"), paFilters);
    dtData = vyn::views::Edytor<w::DateEdit>(QStringLiteral("dtData"), w::EditKind::Date);
    dtData->setParent(paFilters);
    auto *filtry = static_cast<QHBoxLayout *>(paFilters->layout());
    int pozycja = filtry->indexOf(laFilter) + 1;
    for (QWidget *k :
         {static_cast<QWidget *>(cbFk_Mgz), static_cast<QWidget *>(laData), static_cast<QWidget *>(dtData)})
        filtry->insertWidget(pozycja++, k);
    paFilters->show();

    auto *przyciski = static_cast<QBoxLayout *>(paButtons->layout());
    sbHistoria = vyn::views::przycisk(paButtons, przyciski,
                                      {"sbHistoria", "Historia", "Historia dostaw i wydań asortymentu", false});
    przyciski->removeWidget(sbHistoria);
    przyciski->insertWidget(przyciski->indexOf(sbDrukuj) + 1, sbHistoria);

    connect(sbHistoria, &QToolButton::clicked, this, [this] { sbHistoriaClick(); });
    connect(dtData, &w::EditorWidget::valueChanged, this, [this] { dtDataPropertiesCloseUp(); });
    connect(cbFk_Mgz, &w::EditorWidget::valueChanged, this, [this] { cbFk_MgzPropertiesChange(); });
}

bool TfmMgzWrtLst::TrybStanu() const
{
    return AppLog::vynValue(Params, QStringLiteral("STAN_MAGAZYNU"), kZeroWrt) != kZeroWrt;
}

QString TfmMgzWrtLst::TekstDaty() const
{
    return vyn::rtl::DateToStr(dtData->value().toDate());
}

int TfmMgzWrtLst::Magazyn() const
{
    return m_picker ? m_picker->GetId() : 0;
}

void TfmMgzWrtLst::AfterCreate()
{
    // 1. The warehouses the user may see, after "WSZYSTKIE".
    m_magazyny = std::make_unique<TvynComboBoxId2>(cbFk_Mgz, kZeroWrt, true);
    m_picker = m_magazyny.get();
    m_picker->SetProperty(QStringLiteral("FIRST_POSITION"), QStringLiteral("WSZYSTKIE"));
    TvynParametry p;
    const QString gdzie = IF ? IF->F(QStringLiteral("Mgz_Lista_Magazynow_Where"), &p).toString() : QString();
    m_picker->SetView(vyn::views::Tabela(IDX("MI_MGZ")), QStringLiteral("KOD"), gdzie, QString());
    // 2.-4.
    sbHistoria->setVisible(prawoWrt("UPR_MGZ_DST") || prawoWrt("UPR_MGZ_WDN"));
    rdMain->Conditions.insert({QStringLiteral("KONTROLUJ_STAN"),
                               TvynDbWhereConditions(woEqual, QStringLiteral("1"), QString(), false, false)});
    if (Params && Params->count(QStringLiteral("_@DONT_REFRESH")) == 0)
        SetParam(QStringLiteral("_@DONT_REFRESH"), QStringLiteral("1"));
    // 5. The grouped query of the mode; stock mode reads neither price nor value. The lines are
    // grouped by product (and price) alone, the product's texts read after per group.
    rdMain->Having = QStringLiteral("COALESCE(SUM(ILOSC),0)  <> 0");
    rdMain->GroupNames = QStringLiteral("V_MGZ_WARTOSC_ASORTYMENT");
    rdMain->GroupSource = &zrodloSum;
    rdMain->OrderedSource = [this](const TvynConditions &warunki, const QString &kolejnosc) {
        return ZrodloWgTekstu(warunki, kolejnosc);
    };
    if (TrybStanu()) {
        rdMain->GroupBy = QStringLiteral("ID, KOD, NAZWA, JM_SYMBOL, FK_GPU, GPRUZ_KOD");
        rdMain->GroupKeys = QStringLiteral("ID");
        rdMain->SelectAggs = QStringLiteral("COALESCE(SUM(ILOSC),0) AS ILOSC");
    } else {
        rdMain->GroupBy = QStringLiteral("ID, KOD, NAZWA, JM_SYMBOL, CENA_ZAKUPU, FK_GPU, GPRUZ_KOD");
        rdMain->GroupKeys = QStringLiteral("ID, CENA_ZAKUPU");
        rdMain->SelectAggs = QStringLiteral("COALESCE(SUM(ILOSC),0) AS ILOSC, COALESCE(SUM(WARTOSC),0) AS WARTOSC");
    }
    // 6.
    SetParam(QStringLiteral("_@TL_FILTER_FIELD"), QStringLiteral("FK_GPU"));
    SetParam(QStringLiteral("_@TL_FILTER_OPEN"), QStringLiteral("1"));
    TxfmLista::AfterCreate();
}

QString TfmMgzWrtLst::ZrodloWgTekstu(const TvynConditions &warunki, const QString &kolejnosc) const
{
    QDate dzien;
    int magazyn = 0;
    if (!dzienIMagazyn(warunki, dzien, magazyn))
        return QString();
    const bool ceny = !TrybStanu();
    for (const auto &k : kKolejnosciSerwera) {
        if (k.tylkoCeny && !ceny)
            continue;
        if (kolejnosc == kolejnoscSerwera(k, ceny))
            return QStringLiteral("SELECT %1 FROM %2('%3', %4, %5, %6)")
                .arg(ceny ? kKolumnyWartosci : kKolumnyStanu, QLatin1String(k.procedura), dzien.toString(Qt::ISODate))
                .arg(magazyn)
                .arg(k.kolejnosc)
                .arg(ceny ? 1 : 0);
    }
    return QString();
}

QString TfmMgzWrtLst::KolejnoscPierwszegoOdczytu(const QString &pole, bool malejaco) const
{
    const bool ceny = !TrybStanu();
    if (!kolumnaSerwera(pole, ceny))
        return QString();
    const QString wyrazenie = pole == u"KOD" || pole == u"NAZWA" ? QStringLiteral("UPPER(%1)").arg(pole) : pole;
    for (const auto &k : kKolejnosciSerwera)
        if (QLatin1String(k.pole) == wyrazenie && (QLatin1String(k.kierunek) == u" DESC") == malejaco
            && (ceny || !k.tylkoCeny))
            return kolejnoscSerwera(k, ceny);
    return QString();
}

bool TfmMgzWrtLst::SortowanieNaSerwerze(const std::vector<vyn::widgets::SortKey> &klucze) const
{
    if (TxfmLista::SortowanieNaSerwerze(klucze))
        return true;
    if (klucze.size() != 1 || !rdMain->Active || !rdMain->ForceOrder.isEmpty() || !rdMain->UseFilters
        || rdMain->SecondOrderField.startsWith(QStringLiteral("_@")))
        return false;
    const QString pole = tvMain->column(klucze.front().column).field.toUpper();
    if (!kolumnaSerwera(pole, !TrybStanu()))
        return false;
    TvynConditions warunki = rdMain->Conditions;
    for (const auto &w : rdMain->FilterConditions)
        warunki.insert(w);
    QDate dzien;
    int magazyn = 0;
    return dzienIMagazyn(warunki, dzien, magazyn);
}

void TfmMgzWrtLst::RejestrujKontrolkiWarunkowe()
{
    if (!m_magazyny)
        return;
    // The date has no value that drops its condition.
    TvynDbWhereControlMap2 kontrolki{
        {whs::kFkMgz, TvynDbWhereControl2(m_magazyny.release(), woEqual, kZeroWrt)},
        {QStringLiteral("DEW_DATA_EWIDENCJI"),
         TvynDbWhereControl2(new TvynDbControl2(dtData, QString()), woLessOrEqual, QStringLiteral("\x01"))}};
    WhereControls = std::make_unique<TvynDbWhereControls2>(std::move(kontrolki), View);
}

void TfmMgzWrtLst::BeforeShow()
{
    TxfmLista::BeforeShow();
    if (TrybStanu()) {
        TvynParametry p;
        p.Obiekty.InsOvr(QStringLiteral("GRID"), tvMain);
        p.InsOvr(QStringLiteral("FIELD_NAMES"), QStringLiteral(":CENA_ZAKUPU:WARTOSC:"));
        if (IF)
            IF->Exe(QStringLiteral("HIDE_COLUMNS"), &p);
    }
    const QString data = AppLog::vynValue(Params, QStringLiteral("DATE_TO"));
    bool poprawna = false;
    const QDate dzien = data.isEmpty() ? QDate() : vyn::rtl::StrToDate(data, &poprawna);
    {
        const QSignalBlocker cisza(dtData);
        dtData->setValue(poprawna ? dzien : QDate::currentDate());
    }
    // A warehouse given but unreadable shows no row: the picker, which has no such warehouse, would
    // show them all.
    const QString magazyn =
        vyn::views::KluczParametru(AppLog::vynValue(Params, whs::kFkMgz), objectName(), whs::kFkMgz);
    if (magazyn == vyn::views::kKluczBezWiersza)
        rdMain->Conditions.insert({whs::kFkMgz, TvynDbWhereConditions(woEqual, magazyn, QString(), false, false)});
    else if (m_picker)
        m_picker->ChangeId(magazyn.toInt());
    m_odswiezaj = true;
    // The first reading in the list's own order from the server, product by product: its first
    // rows come at once instead of after every group of the day is summed.
    const auto klucze = tvMain->sortKeys();
    if (klucze.size() == 1 && rdMain->ForceOrder.isEmpty())
        rdMain->GridOrderFields = KolejnoscPierwszegoOdczytu(tvMain->column(klucze.front().column).field.toUpper(),
                                                             klucze.front().order == Qt::DescendingOrder);
    Refresh(0);
}

void TfmMgzWrtLst::OnShow()
{
    TxfmLista::OnShow();
    rdMain->SortData = false;
}

void TfmMgzWrtLst::Refresh(int id)
{
    if (m_odswiezaj)
        TxfmLista::Refresh(id);
}

void TfmMgzWrtLst::RamkiZalezne()
{}

int TfmMgzWrtLst::ExecCmd(const QString &command, TAppMapa *values)
{
    if (command == u"get_conditions" && values) {
        (*values)[QStringLiteral("DATA_EWIDENCJI")] = TekstDaty();
        (*values)[whs::kFkMgz] = QString::number(Magazyn());
    }
    return 0;
}

void TfmMgzWrtLst::dtDataPropertiesCloseUp()
{
    if (dtData->value().toDate() > QDate::currentDate()) {
        const QSignalBlocker cisza(dtData);
        dtData->setValue(QDate::currentDate());
    }
    Refresh(0);
}

void TfmMgzWrtLst::cbFk_MgzPropertiesChange()
{
    Refresh(0);
}

void TfmMgzWrtLst::sbHistoriaClick()
{
    const int id = BiezaceId();
    if (id < 1 || !AppIF)
        return;
    const QString data = TekstDaty();
    TAppMapa parametry{{QStringLiteral("_@FK_FIELD"), QStringLiteral("ID")},
                       {QStringLiteral("_@FK_VALUE"), QString::number(id)},
                       {QStringLiteral("_@TITLE"),
                        QStringLiteral(" · HISTORIA DOSTAW I WYDAŃ NA DZIEŃ ") + data + QStringLiteral(" · ")},
                       {QStringLiteral("MGZWRT"), QStringLiteral("1")},
                       {whs::kFkMgz, QString::number(Magazyn())},
                       {QStringLiteral("DATA_EWIDENCJI"), data}};
    AppIF->fmLista(IDX("MI_MGZDKM"), false, -1, IDX("MI_MGZWRT"), &parametry, this);
}
