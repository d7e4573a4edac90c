// SPDX-License-Identifier: GPL-3.0-or-later
// The base list frame: the grid layout per user and list, the saved filter values, and the view
// options the layout re-applies.
#include "uxfmListaBazowa.h"

#include "DataSetModel.h"
#include "FbQuery.h"
#include "FilterBuilder.h"
#include "FilterCriteriaObject.h"
#include "GridBandedTableView.h"
#include "GridCardView.h"
#include "GridChartView.h"
#include "GridControl.h"
#include "GridLayoutFile.h"
#include "GridTableView.h"
#include "IniFile.h"
#include "SqlLiteral.h"
#include "TreeList.h"
#include "uAppConst.h"
#include "uAppDM.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynDbControls2.h"
#include "uvynDbTechIBC.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynPodpisyKolumn.h"
#include "uvynQuantumGridTools.h"
#include "uvynRefreshData.h"
#include "uvynSystemLog.h"
#include "uvynView.h"
#include "ufrPrintGrid.h"
#include "uxfmTreeWspolne.h"
#include "vynStringList.h"

#include <QScopedValueRollback>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QPushButton>
#include <QSplitter>
#include <algorithm>
#include <utility>

namespace {

const QString kExtra = QStringLiteral("Extra");
const QString kSzerokosc = QStringLiteral("szerokosc");
const QString kZawijanie = QStringLiteral("zawijanie");
const QString kScalanie = QStringLiteral("scalanie");
const QString kGrupy = QStringLiteral("grupyMagazynowe");

QString uzytkownik()
{
    return AppData ? AppData->Val(mapy::kUzytkownik, QStringLiteral("ID")) : QString();
}

bool zalogowany()
{
    return uzytkownik().toInt() > 0;
}

// The INI control names a file of the logged-in user whose folder exists.
bool plikUzytkownika(const vyn::rtl::IniFile *ini)
{
    return ini && zalogowany() && !ini->fileName().isEmpty()
        && QFileInfo(QFileInfo(ini->fileName()).absolutePath()).isDir();
}

bool folderIstnieje(const QString &plik)
{
    return QFileInfo(QFileInfo(plik).absolutePath()).isDir();
}

QString sekcjaFiltrow(const QString &frame, bool last, const QString &name)
{
    return frame + u'_' + (last ? QStringLiteral("LAST") : name);
}

// The grid's key as a field of the view: its column's field, else the key's own name.
QString poleKlucza(const vyn::widgets::GridTableView &widok)
{
    const int k = widok.columnIndex(widok.keyColumn());
    return k >= 0 && !widok.column(k).field.isEmpty() ? widok.column(k).field : widok.keyColumn();
}

}   // namespace

// ---- layout ----

QString TxfmListaBazowa::PlikUkladu() const
{
    if (!AppIF || !AppIF->AppConst || !zalogowany())
        return QString();
    const QString folder = UserSettingsFolder(*AppIF->AppConst, uzytkownik());
    if (folder.isEmpty())
        return QString();
    return folder + QStringLiteral("qgr") + parametr(QStringLiteral("_@MAIN_INDEX")) + u'_' + MainLstId
        + parametr(QStringLiteral("_@MASTER_MI"))
        + AppIF->AppConst->Const(QStringLiteral("ROZSZERZENIE_PLIKOW_USTAWIEN"));
}

void TxfmListaBazowa::Zapamietaj()
{
    if (!AppDM || !AppDM->iniUstawienia || AppDM->iniUstawienia->fileName().isEmpty())
        return;
    const vyn::widgets::GridTableView *v = GetTableView();
    if (!v || DefaultsRestored)
        return;
    const QString plik = PlikUkladu();
    if (plik.isEmpty() || !folderIstnieje(plik) || !vyn::widgets::storeGridLayoutToFile(*v, plik))
        return;
    vyn::rtl::IniFile ini(plik);
    for (const QString &sekcja : ini.ReadSections())
        ini.DeleteKey(sekcja, QStringLiteral("AlignmentHorz"));
    ini.WriteBool(kExtra, kSzerokosc, miDostosujSzerokosc->isChecked());
    ini.WriteBool(kExtra, kZawijanie, miZawijajTekst->isChecked());
    ini.WriteBool(kExtra, kScalanie, miScalajKomorki->isChecked());
    ini.WriteBool(kExtra, kGrupy, GrupyOtwarte());
    ini.UpdateFile();
}

void TxfmListaBazowa::Przywroc()
{
    if (!AppDM || !AppDM->iniUstawienia || AppDM->iniUstawienia->fileName().isEmpty() || !zalogowany())
        return;
    vyn::widgets::GridTableView *v = GetTableView();
    if (!v)
        return;
    const QString plik = PlikUkladu();
    if (plik.isEmpty())
        return;
    using vyn::widgets::LayoutOption;
    try {
        vyn::widgets::restoreGridLayoutFromFile(*v, plik, LayoutOption::Filter | LayoutOption::Summaries);
    } catch (...) {
        // A damaged file: the grid keeps what it read.
    }
    miGrupowanie->setChecked(v->isGroupByBoxVisible());
    miPodsumowania->setChecked(v->isFooterVisible());
    miWyszukiwarka->setChecked(v->isFilterRowVisible());
    const vyn::rtl::IniFile ini(plik);
    miDostosujSzerokosc->setChecked(ini.ReadBool(kExtra, kSzerokosc, false));
    miZawijajTekst->setChecked(ini.ReadBool(kExtra, kZawijanie, false));
    miScalajKomorki->setChecked(ini.ReadBool(kExtra, kScalanie, false));
    const bool grupy = ini.ReadBool(kExtra, kGrupy, true);
    if (miDostosujSzerokosc->isChecked())
        miDostosujSzerokoscClick(false);
    if (miZawijajTekst->isChecked())
        miZawijajTekstClick(false);
    OdswiezCellMerging();
    if (widoczneDrzewko())
        OtworzGrupy(grupy);
}

// ---- saved filters ----

void TxfmListaBazowa::ZapiszFiltry(bool last, const QString &name)
{
    vyn::rtl::IniFile *ini = AppDM ? AppDM->iniFilters.get() : nullptr;
    if (!plikUzytkownika(ini) || !WhereControls)
        return;
    const QString sekcja = sekcjaFiltrow(objectName(), last, name);
    for (const auto &[pole, wartosc] : WhereControls->ControlsValues())
        ini->WriteString(sekcja, QStringLiteral("F_") + pole, wartosc);
    ini->UpdateFile();
}

void TxfmListaBazowa::WczytajFiltry(bool last, const QString &name)
{
    const vyn::rtl::IniFile *ini = AppDM ? AppDM->iniFilters.get() : nullptr;
    if (!plikUzytkownika(ini) || !WhereControls)
        return;
    const QString sekcja = sekcjaFiltrow(objectName(), last, name);
    for (const QString &pole : WhereControls->FieldsList())
        WhereControls->SetValueToControl(pole, ini->ReadString(sekcja, QStringLiteral("F_") + pole, QString()));
}

// ---- view options ----

QWidget *TxfmListaBazowa::GetGridView() const
{
    return GetTableView();
}

vyn::widgets::GridTableView *TxfmListaBazowa::GetTableView() const
{
    if (!widocznaSiatka())
        return nullptr;
    if (WidokWlasny)
        return WidokWlasny;
    if (cxgrMain->isLevelVisible(0))
        return tvMain;
    if (cxgrMain->isLevelVisible(cxgrMain->levelIndex(QStringLiteral("lvBand"))))
        return btvMain;
    return nullptr;
}

void TxfmListaBazowa::GridMode(bool on)
{
    tvMain->setGridMode(on);
    tvMain->setGroupingAllowed(!on);
    miGrupowanie->setEnabled(!on);
    if (on) {
        miGrupowanie->setVisible(false);
        tvMain->setFooterVisible(false);
        rdMain->GridOrderFields = OdczytajSortowanie();
    }
    disconnect(polaczenieFiltra);
    if (on)
        polaczenieFiltra = connect(tvMain, &vyn::widgets::GridTableView::filterChanged, this,
                                   [this] { DataControllerFilterBeforeChange(); });
    tvMain->setAfterSummaryHook(on ? std::function<void()>([this] { DataControllerSummaryAfterSummary(); })
                                   : std::function<void()>());
}

QString TxfmListaBazowa::OdczytajSortowanie() const
{
    QStringList pola;
    for (const auto &klucz : tvMain->sortKeys())
        pola << tvMain->column(klucz.column).field
                + (klucz.order == Qt::DescendingOrder ? QStringLiteral(" DESC") : QString());
    return pola.join(QStringLiteral(", "));
}

// Texts by their upper case: the database's collation tells the cases apart when it orders (lower
// case first) though not when it compares, and the grid's sort ignores case, ties going by the key
// and the tie columns in the last key's direction. A text column X whose upper case the statement
// also reads as RD_X_SORT (kept by triggers, indexed with the key) orders by that column: its index
// gives the first block without sorting every row.
QString TxfmListaBazowa::KolejnoscSerwera() const
{
    QStringList pola;
    QStringList posortowane;
    QString kierunek;
    for (const vyn::widgets::SortKey &s : tvMain->sortKeys()) {
        const QString pole = tvMain->column(s.column).field;
        const int kolumna = mdMain ? mdMain->fieldIndex(pole) : -1;
        const bool tekst = kolumna >= 0 && mdMain->fieldType(kolumna) == vyn::rtl::FieldType::String;
        const QString zapisana = QStringLiteral("RD_") + pole.toUpper() + QStringLiteral("_SORT");
        posortowane << pole;
        kierunek = s.order == Qt::DescendingOrder ? QStringLiteral(" DESC") : QString();
        if (tekst && mdMain->fieldIndex(zapisana) >= 0)
            pola << zapisana + kierunek;
        else
            pola << (tekst ? QStringLiteral("UPPER(") + pole + u')' : pole) + kierunek;
    }
    if (pola.isEmpty())
        return QString();
    for (const QString &remis : QStringList{poleKlucza(*tvMain)} + KolumnyRemisow())
        if (!posortowane.contains(remis, Qt::CaseInsensitive) && View && View->FieldExists(remis))
            pola << remis + kierunek;
    return pola.join(QStringLiteral(", "));
}

QStringList TxfmListaBazowa::KolumnyRemisow() const
{
    QStringList kolumny;
    if (rdMain->GroupBy.isEmpty())
        return kolumny;
    const QString klucz = poleKlucza(*tvMain);
    for (const QString &pole : rdMain->GroupKeys.split(u',', Qt::SkipEmptyParts))
        if (pole.trimmed().compare(klucz, Qt::CaseInsensitive) != 0)
            kolumny << pole.trimmed();
    return kolumny;
}

bool TxfmListaBazowa::SortowanieNaSerwerze(const std::vector<vyn::widgets::SortKey> &klucze) const
{
    // A list grouped by its keys reads a derived table that any of its columns orders; a plain
    // grouping orders by its grouped columns only.
    const bool grupowana = !rdMain->GroupBy.isEmpty() && (rdMain->GroupKeys.isEmpty() || rdMain->GroupNames.isEmpty());
    if (!rdMain->Active || !rdMain->SortData || !View || !rdMain->ForceOrder.isEmpty() || grupowana)
        return false;
    const auto kolumnaWidoku = [this](const QString &pole) {
        return vyn::rtl::isSqlColumnReference(
            pole, [this](const QString &p) { return View->FieldExists(p) && mdMain && mdMain->fieldIndex(p) >= 0; });
    };
    const QStringList remisy = KolumnyRemisow();
    if (!kolumnaWidoku(poleKlucza(*tvMain)) || !std::all_of(remisy.begin(), remisy.end(), kolumnaWidoku))
        return false;
    return std::all_of(klucze.begin(), klucze.end(),
                       [&](const vyn::widgets::SortKey &s) { return kolumnaWidoku(tvMain->column(s.column).field); });
}

// Grid mode or rows left to read (the view leaves them to the server): the server sorts, and a
// cleared sort reads the view's own order again; otherwise only the merged cells follow. A sort
// keeps the WHERE, so the footer's figures of the last statement stand: its requery does not count
// again (a requery whose WHERE differs still does: the statement differs).
void TxfmListaBazowa::DataControllerSortingChanged()
{
    const QScopedValueRollback zostaja(m_sumyZostaja, true);
    if (tvMain->gridMode()) {
        // The server's order alone (its index may give the first block): the grid never sorts here.
        rdMain->GridOrderFields = OdczytajSortowanie();
        Refresh(0);
        return;
    }
    OdswiezCellMerging();
    const bool naSerwerze = tvMain->isSortedOnServer();
    const QString kolejnosc = naSerwerze ? KolejnoscSerwera() : QString();
    if ((naSerwerze || tvMain->sortKeys().empty()) && kolejnosc != rdMain->GridOrderFields) {
        rdMain->GridOrderFields = kolejnosc;
        Refresh(-1);
    }
}

// Runs on the filter's change (criteria and active switch already set), so the clause follows both.
void TxfmListaBazowa::DataControllerFilterBeforeChange()
{
    const QString stara = rdMain->SecondOrderField;
    const QString warunek = MakeWhereFromFilter(tvMain->filter());
    const QString nowa =
        !warunek.isEmpty() && tvMain->isFilterActive() ? QStringLiteral("_@ WHERE ") + warunek : QString();
    if (nowa == stara)
        return;
    rdMain->SecondOrderField = nowa;
    Refresh(0);
}

QString TxfmListaBazowa::MakeWhereFromFilter(const vyn::widgets::FilterItemList &items) const
{
    if (!IF || !View)
        return QString();
    vyn::widgets::FilterCriteriaObject kryteria(items);
    TvynParametry p;
    p.Ins(QStringLiteral("TABELA"), View->getName());
    p.Obiekty.Ins(QStringLiteral("FILTER_CRITERIA_ITEM_LIST"), &kryteria);
    p.Obiekty.Ins(QStringLiteral("GRID"), cxgrMain);
    IF->Exe(QStringLiteral("LISTA_BAZOWA_MAKE_WHERE_FROM_FILTER"), &p);
    return p.Val(QStringLiteral("_WHERE")).toString();
}

void TxfmListaBazowa::DataControllerSummaryAfterSummary()
{
    if (m_sumyCzekaja || !tvMain->isFooterVisible()
        || parametr(QStringLiteral("_@GRID_MODE"), QStringLiteral("0")).toInt() != 1)
        return;
    m_sumyCzekaja = true;
    QMetaObject::invokeMethod(
        this,
        [this, pokolenie = m_sumyPokolenie] {
            if (pokolenie != m_sumyPokolenie)
                return;   // a requery came first: its own rows ask again once shown
            m_sumyCzekaja = false;
            if (tvMain->isFooterVisible())
                ObliczPodsumowania();
        },
        Qt::QueuedConnection);
}

// A queued count waits for the rows of the requery starting now, not for the wait window that
// shows while it runs: counting there would delay that requery's first screen by the whole count.
bool TxfmListaBazowa::PorzucPodsumowania()
{
    ++m_sumyPokolenie;
    return std::exchange(m_sumyCzekaja, false);
}

// One aggregate statement over the list's view and its last WHERE; the alias of each aggregate is
// the field it sums, so items of one field share the value.
void TxfmListaBazowa::ObliczPodsumowania()
{
    const std::vector<vyn::widgets::SummaryItem> &pozycje = tvMain->footerSummaries();
    std::vector<QString> pola(pozycje.size());
    QStringList agregaty, liczone;
    bool tylkoLiczby = true;
    for (size_t i = 0; i < pozycje.size(); ++i) {
        const int k = tvMain->columnIndex(pozycje[i].column);
        // An item summing another column's values reads that column's field (only a column's).
        const int z = pozycje[i].field.isEmpty() ? k : tvMain->columnIndex(pozycje[i].field);
        if (k < 0 || z < 0)
            continue;
        pola[i] = tvMain->column(z).field;
        if (pozycje[i].kind == vyn::widgets::SummaryKind::None)
            continue;
        agregaty << vyn::widgets::summaryKindSql(pozycje[i].kind) + QStringLiteral("( ") + pola[i]
                + QStringLiteral(" ) AS ") + pola[i] + u' ';
        liczone << pola[i];
        tylkoLiczby = tylkoLiczby && pozycje[i].kind == vyn::widgets::SummaryKind::Count;
    }
    // The view asks again after a requery and after a filter change; one statement serves both
    // (a requery forgets the last one).
    const QString polecenie = agregaty.isEmpty() || !View ? QString()
                                                          : QStringLiteral(" SELECT ") + agregaty.join(u',')
            + QStringLiteral(" FROM ") + WidokPodsumowan(liczone, tylkoLiczby) + rdMain->ShowWhere();
    if (polecenie != m_sumy.polecenie) {
        m_sumy = {polecenie, {}};
        if (!polecenie.isEmpty() && AppDM && AppDM->DbT) {
            AppDM->DbT->SelRecord(polecenie, &m_sumy.wartosci, false);
            ++SummaryCount;
        }
    }
    const TvynRecord &wartosci = m_sumy.wartosci;
    for (size_t i = 0; i < pozycje.size(); ++i) {
        if (pola[i].isEmpty())
            continue;
        const auto w = wartosci.find(pola[i]);
        tvMain->setFooterValue(int(i), w == wartosci.end() ? QStringLiteral("0") : w->second);
    }
}

QString TxfmListaBazowa::WidokPodsumowan(const QStringList &pola, bool tylkoLiczby) const
{
    if (WidokLiczby.isEmpty() || !tylkoLiczby || rdMain->SecondOrderField.startsWith(QStringLiteral("_@")) || !AppDM
        || !AppDM->DbT)
        return View->getName();
    // The count view's columns, read once by this list (on its connection).
    if (m_widokKolumnLiczby != WidokLiczby) {
        vyn::data::StringList lista;
        AppDM->DbT->SelList(QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE "
                                           "RDB$RELATION_NAME = ")
                                + vyn::rtl::sqlQuoted(WidokLiczby, QStringLiteral("'"), QStringLiteral("'")),
                            &lista, false, false);
        const QStringList nazwy = lista.texts();
        m_kolumnyLiczby.assign(nazwy.begin(), nazwy.end());
        m_widokKolumnLiczby = WidokLiczby;
    }
    const QSet<QString> kolumny(m_kolumnyLiczby.begin(), m_kolumnyLiczby.end());
    const auto ma = [&kolumny](const QString &pole) { return kolumny.contains(pole.toUpper()); };
    // A condition's column, and the column its value names when it compares two.
    const auto warunkiMa = [this, &ma](const TvynConditions &warunki) {
        return std::all_of(warunki.begin(), warunki.end(), [this, &ma](const auto &w) {
            return ma(w.first) && (!vyn::rtl::isSqlColumnReference(w.second.Value, [this](const QString &p) {
                       return View->FieldExists(p);
                   }) || ma(w.second.Value));
        });
    };
    const bool zgodny = !kolumny.isEmpty() && std::all_of(pola.begin(), pola.end(), ma)
        && (!rdMain->UseFilters || (warunkiMa(rdMain->Conditions) && warunkiMa(rdMain->FilterConditions)));
    return zgodny ? WidokLiczby : View->getName();
}

void TxfmListaBazowa::PrzywrocUstawieniaDomyslne()
{
    const QString plik = PlikUkladu();
    if (!plik.isEmpty())
        QFile::remove(plik);
    DefaultsRestored = true;
    AppIF->Kom(QStringLiteral("Ustawienia domyślne zostaną przywrócone po ponownym otwarciu okna."),
               vynKmn::kmnInformacja);
}

void TxfmListaBazowa::SetParam(const QString &key, const QString &value)
{
    (*Params)[key] = value;
}

int TxfmListaBazowa::GetDestRecId(const QPoint &pos) const
{
    const vyn::widgets::GridHitInfo hit = tvMain->hitTest(pos);
    const int kolumna = tvMain->columnIndex(QStringLiteral("tvMainID"));
    if (hit.area != vyn::widgets::GridHitArea::Cell || kolumna < 0 || !tvMain->isDataRow(hit.row))
        return 0;
    return tvMain->value(hit.row, kolumna).toInt();
}

void TxfmListaBazowa::HideCaptions()
{
    if (parametr(QStringLiteral("_@HIDE_CAPTIONS"), QStringLiteral("0")) == u"1")
        vyn::views::tree::ukryjPodpisy(paButtons);
}

void TxfmListaBazowa::HideTabs()
{
    int widoczne = 0;
    for (int i = 0; i < cxgrMain->levelCount(); ++i)
        widoczne += cxgrMain->isLevelVisible(i) ? 1 : 0;
    if (widoczne == 1)
        cxgrMain->setTabsVisible(false);
}

void TxfmListaBazowa::SetDataGroupDisplayText()
{
    if (!View)
        return;
    for (int i = 0; i < chvChart->dataGroupCount(); ++i) {
        vyn::widgets::GridChartDataGroup g = chvChart->dataGroup(i);
        g.displayText = vyn::views::PodpisKolumny(*View, g.field);
        chvChart->setDataGroup(i, g);
    }
}

void TxfmListaBazowa::miZawijajTekstClick(bool fromMenu)
{
    if (fromMenu)
        miZawijajTekst->setChecked(!miZawijajTekst->isChecked());
    if (vyn::widgets::GridTableView *v = GetTableView()) {
        v->setCellAutoHeight(miZawijajTekst->isChecked());
        v->setHeaderAutoHeight(miZawijajTekst->isChecked());
    }
}

void TxfmListaBazowa::miScalajKomorkiClick(bool fromMenu)
{
    if (fromMenu)
        miScalajKomorki->setChecked(!miScalajKomorki->isChecked());
    OdswiezCellMerging();
}

void TxfmListaBazowa::OdswiezCellMerging()
{
    vyn::widgets::GridTableView *v = GetTableView();
    if (!v)
        return;
    std::vector<bool> sortowane(size_t(v->columnCount()), false);
    for (const auto &klucz : v->sortKeys())
        if (klucz.column >= 0 && klucz.column < v->columnCount())
            sortowane[size_t(klucz.column)] = true;
    for (int i = 0; i < v->columnCount(); ++i)
        v->setColumnMergeCells(i, miScalajKomorki->isChecked() && sortowane[size_t(i)]);
}

bool TxfmListaBazowa::GrupyOtwarte() const
{
    return m_grupyOtwarte;
}

void TxfmListaBazowa::OtworzGrupy(bool open)
{
    m_grupyOtwarte = open;
    const int szerokosc = std::max(splFilter->width(), 400);
    splFilter->setSizes({open ? 200 : 0, szerokosc});
}

// The code-or-name filter: "*" + text + "*" on KOD or NAZWA (either), or on the named field alone.
void TxfmListaBazowa::UstawFiltryPodstawowe()
{
    using namespace vyn::widgets;
    const QString tekst = parametr(QStringLiteral("_@KOD_NAZWA_FILTER"));
    const QString pole = parametr(QStringLiteral("_@KOD_NAZWA_FILTER_FIELD"));
    if (!View)
        return;
    const bool nazwane = !pole.isEmpty() && View->FieldExists(pole);
    const bool kodNazwa =
        !tekst.isEmpty() && (View->FieldExists(QStringLiteral("KOD")) || View->FieldExists(QStringLiteral("NAZWA")));
    if (!nazwane && !kodNazwa)
        return;
    const QString wzor = u'*' + tekst + u'*';
    FilterItemList filtr;
    FilterItemList &lub = filtr.addList(FilterBoolOperator::Or);
    const auto dodaj = [&](const QString &nazwaPola) {
        const int k = ZnajdzKolumne(nazwaPola);
        if (k < 0)
            return;
        FilterCondition c;
        c.column = tvMain->column(k).name;
        c.field = nazwaPola;
        c.op = FilterOperator::Like;
        c.value = wzor;
        c.displayText = wzor;
        lub.addCondition(c);
    };
    if (nazwane) {
        dodaj(pole);
    } else {
        dodaj(QStringLiteral("KOD"));
        dodaj(QStringLiteral("NAZWA"));
    }
    tvMain->setFilter(filtr);
}

void TxfmListaBazowa::ActivateFilter()
{
    tvMain->setFilterActive(true);
}

void TxfmListaBazowa::AddFilterToFilterBox()
{
    tvMain->addFilterToFilterBox();
}

// Columns of the open query's fields that the view describes and FieldsParams gives a width.
void TxfmListaBazowa::CreateColumns()
{
    if (!iqMain->isActive())
        AppIF->Kom(QStringLiteral("Blad: TxfmListaBazowa::CreateColumn() - query closed! "), vynKmn::kmnInformacja);
    if (FieldsParams.empty())
        AppIF->Kom(QStringLiteral("Blad: TxfmListaBazowa::CreateColumn() - brak definicji pól w FieldsParams ! "),
                   vynKmn::kmnInformacja);
    // The generated set replaces the columns the grid made up for a view without declared ones.
    std::vector<vyn::widgets::GridColumnSpec> kolumny;
    if (CheckView == tvMain)
        kolumny.push_back(tvMain->column(CheckColumn));
    if (iqMain->isActive() && iqMain->fieldCount() > 0) {
        vyn::widgets::GridColumnSpec klucz;
        klucz.name = QStringLiteral("tvMainID");
        klucz.field = QStringLiteral("ID");
        klucz.width = 100;
        klucz.visible = false;
        klucz.customizable = vyn::views::tree::uzytkownikSerwisowy();
        kolumny.push_back(klucz);
        for (const QString &pole : iqMain->fieldNames()) {
            const auto szerokosc = FieldsParams.find(pole);
            if (szerokosc == FieldsParams.end() || szerokosc->second.isEmpty() || !View || !View->FieldExists(pole))
                continue;
            bool liczba = false;
            const int w = szerokosc->second.toInt(&liczba);
            vyn::widgets::GridColumnSpec k;
            k.name = QStringLiteral("tvMain") + pole;
            k.field = pole;
            k.caption = vyn::views::PodpisKolumny(*View, pole);
            k.width = liczba ? w : 100;
            kolumny.push_back(k);
        }
        tvMain->setColumns(kolumny);
        if (CheckView == tvMain)
            CheckColumn = 0;
    }
    Przywroc();
}

void TxfmListaBazowa::HideColumn(const QString &name)
{
    vyn::views::UkryjKolumne(tvMain, tvMain->columnIndex(name));
}

void TxfmListaBazowa::tvMainFilterControlDialogShow(QWidget *dialog)
{
    if (auto *builder = qobject_cast<vyn::widgets::FilterBuilderDialog *>(dialog)) {
        builder->openButton()->hide();
        builder->saveButton()->hide();
    }
}

// The record buttons follow the views that show records; the chart hides them.
void TxfmListaBazowa::cxgrMainFocusedViewChanged(QWidget *view)
{
    const bool rekordy =
        view == tvMain || view == static_cast<QWidget *>(cvCard) || view == static_cast<QWidget *>(btvMain);
    paButtons->setVisible(rekordy && parametr(QStringLiteral("_@HIDE_BUTTONS"), QStringLiteral("0")) == u"0");
}

void TxfmListaBazowa::DrukujSiatkeFastRep(QWidget *owner, TxPrintableGrid *grid,
                                          const QList<TxPrintableGrid *> &detailGrids, const TAppMapa *params)
{
    if (!grid)
        return;
    try {
        TfrPrintGrid form(owner);
        form.PrintGrid(grid, detailGrids, params);
    } catch (...) {
        if (IF)
            IF->Log->Error(QStringLiteral("TxfmListaBazowa: wydruk siatki nie powiódł się"));
    }
}
