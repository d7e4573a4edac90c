// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmSrwLst.h"

#include "DataSet.h"
#include "FbQuery.h"
#include "GridControl.h"
#include "GridSummary.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "ImageList.h"
#include "RepositoryDelegate.h"
#include "TreeList.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uMchListy.h"
#include "uSrwListy.h"
#include "uvynRefreshData.h"
#include "uvynView.h"
#include "ufmSrwFilterTree.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>

#include <memory>

namespace {

using mch::TZakladka;
namespace w = vyn::widgets;

// Shows service orders in a grid between a filter tree and a detail tree, with tabs of dependent
// lists described by one table. At a refresh the focused node of the filter tree becomes a
// condition of the query, and the detail tree is rebuilt once after the rows are loaded. Between
// refreshes the data source's change of current record triggers a rebuild, but only when the
// order's ID differs from the one shown. The flag m_bezSzczegolow and the number
// m_zlecenieSzczegolow are the state these two paths share. The detail branches are read with
// separate queries per order, so a needless rebuild costs several of them.
const std::vector<mch::TKolumna> kKolumnySrwLst = {
    {"ID", 60, false, false},
    {"NUMER", 100},
    {"DATA_PLANOWANA", 120, true, true, "cxerDataCzas"},
    {"TYP_TXT", 90},
    {"STATUS", 110, true, true, "imSrwStatus"},
    {"PRIORYTET", 60},
    {"SRD_KOD", 90},
    {"MSZ_KOD", 100},
    {"MSZ_NAZWA", 200},
    {"LNE_KOD", 90},
    {"GPRD_KOD", 90},
    {"DATA_PRZYJECIA", 120, true, true, "cxerDataCzas"},
    {"DATA_WYKONANIA", 120, true, true, "cxerDataCzas"},
    {"DZL_GLOWNA_OPIS", 200},
    {"PRC_ODEBRAL_KOD", 90},
    {"UWAGI", 200},
    {"SZG_NUMER", 90},
    {"SZG_DATA", 120, true, true, "cxerDataCzas"},
    {"KOSZT", 100, true, true, "cxerKwota"},
    {"KOSZT_PLAN", 100, true, true, "cxerKwota"},
    {"CZAS", 80},
    {"CZAS_PLAN", 80},
    {"KNT_KOD", 90},
    {"CZAS_PRZESTOJU_PLANOWANY", 100},
    {"CZAS_PRZESTOJU_RZECZYWISTY", 100},
    {"LMS_KOD", 90},
    {"GMS_NAZWA", 150},
    {"TMS_NAZWA", 150},
    {"MSZ_RODZAJ_TXT", 90},
    {"LNE_NAZWA", 150, false},
    {"MSZ_NUMER_INW", 100, false},
    {"MSZ_NUMER_FABRYCZNY", 100, false},
    {"PRC_ODEBRAL_IMIE_NAZWISKO", 150, false},
    {"KNT_NAZWA", 200, false},
    {"SAW_NAZWA", 150, false},
    {"PAW_NAZWA", 150, false},
};

// Footer sums; the amounts also per group, in the group footer and in the group row.
const char *const kSumy[] = {
    "KOSZT", "KOSZT_PLAN", "CZAS_PLAN", "CZAS", "CZAS_PRZESTOJU_PLANOWANY", "CZAS_PRZESTOJU_RZECZYWISTY"};
// Each field here is summed in two places, the group footer and the group row, so two fields give
// four group summaries.
const char *const kSumyGrup[] = {"KOSZT", "KOSZT_PLAN"};
const QString kFormatKwoty = QStringLiteral("0.00");

// The order's tabs in their order on the page control.
const std::vector<TZakladka> kZakladkiSrwLst = {
    {"tsCzynnosci", "Czynności planowane", "MI_SRWDZL", "MI_SRWDZL", "MI_SRWDZL", "FK_SDZ_SRW", {}},
    {"tsWykonawcy", "Wykonawcy zaplanowani", "MI_SPC", "MI_SPC", "MI_SPC", "FK_SPC_SRW", {}},
    {"tsSsz", "Koszty planowane", "MI_SSZ", "MI_SSZ", "MI_SSZ", "FK_SSZ_SRW", {}},
    {"tsSszRzecz",
     "Koszty rzeczywiste",
     "MI_SSZ",
     "MI_SSZ",
     "MI_SSZ",
     "FK_SSZ_SRW",
     {{"AKCJA_WYKONAJ", "1"}, {"_@MASTER_MI", "#MI_MSZ"}}},
    {"tsCzesci",
     "Części",
     "MI_SCZ",
     "MI_SCZ",
     "MI_SCZ",
     "FK_SCZ_SRW",
     {{"_@TITLE", " · Części · "}},
     TZakladka::ZUprawnieniem,
     "UPR_MSZ_MCZ"},
    {"tsDpzMsz", "Wydane części", "MI_DPZMSZ", "-1", "MI_DPZMSZ", "FK_DPZ_SRW", {{"_@DISABLE_EDITING", "1"}}},
};

// One root of the detail tree: the rows of an identifier's view for the order (and a further
// equality), each child captioned by a pattern of {FIELD}s.
struct Galaz
{
    const char *tytul;
    const char *identyfikator;
    const char *poleZlecenia;
    const char *pole = nullptr;   // a further equality, null: none
    const char *wartosc = nullptr;
    const char *porzadek = "";
    const char *wzor = "";
    bool stany = false;   // the child's state picture by WYKONANO
};

// The third column is the field compared with the order's ID. "Pracownicy" and "Koszty" carry a
// second equality as well, so rows with STATUS or RZECZYWISTY other than 1 do not show. Only the
// first branch orders its rows and shows state pictures.
const Galaz kGalezie[] = {
    {"Czynności", "MI_SRWDZL", "FK_SDZ_SRW", nullptr, nullptr, "WYKONANO", "{DZL_OPIS}", true},
    {"Pracownicy", "MI_SPC", "FK_SPC_SRW", "STATUS", "1", "", "{PRC_IMIE_NAZWISKO}"},
    {"Koszty", "MI_SSZ", "FK_SSZ_SRW", "RZECZYWISTY", "1", "", "{SST_KOD}: {KOSZT} PLN"},
    {"Części", "MI_SCZ", "FK_SCZ_SRW", nullptr, nullptr, "", "{PRD_KOD} ({ILOSC_WYKONANA} {JM_SYMBOL})"},
    {"Czynności zalecane", "MI_DZCSRW", "FK_SZD_SRW", nullptr, nullptr, "", "{OPIS}"},
};

// The order kinds by TYP.
const char *const kTypy[] = {"Naprawa", "Przegląd", "Remont", "Konserwacja"};

// The activity results 0..3 as the state pictures 1..4.
const w::ImageList *obrazkiStanow()
{
    // Filled once at the first call and shared by the detail trees of all open lists; the returned
    // pointer stays owned here.
    static const std::unique_ptr<w::ImageList> lista = [] {
        auto l = std::make_unique<w::ImageList>(QStringLiteral("ilTreeImages"), 16);
        const w::ImageList *akcje = TAppRepozytoria::ListaObrazow(QStringLiteral("ilActions16"));
        const int obrazki[] = {81, 74, 73, 77};   // undetermined, positive, negative, not done
        // States count from 1 and the array from 0, hence stan - 1: state 3 takes the name of
        // picture 73. Without the action pictures the names stay empty.
        for (int stan = 1; stan <= 4; ++stan)
            l->setIconName(stan, akcje ? akcje->iconName(obrazki[stan - 1]) : QString());
        return l;
    }();
    return lista.get();
}

// Replaces each {FIELD} in the pattern by the row's value: "{SST_KOD}: {KOSZT} PLN" with the
// values A1 and 12.50 gives "A1: 12.50 PLN". The matches are sought in the pattern and not in the
// growing result, so braces inside a value are left as they are.
QString wypelnij(const char *wzor, const TvynRecord &wiersz)
{
    static const QRegularExpression pole(QStringLiteral("\\{([A-Z_]+)\\}"));
    QString tekst = QString::fromUtf8(wzor);
    QString wynik;
    // The end of the last match; the fixed text from here to the next match is copied unchanged,
    // and the rest of the pattern follows after the loop.
    qsizetype od = 0;
    for (auto it = pole.globalMatch(tekst); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        wynik += tekst.mid(od, m.capturedStart() - od) + AppLog::vynValue(&wiersz, m.captured(1));
        od = m.capturedEnd();
    }
    return wynik + tekst.mid(od);
}

// The rows of the branch for the order.
TvynRecordSet wiersze(const Galaz &g, const QString &zlecenie)
{
    using namespace vynSqlGlobal;
    TvynRecordSet wynik;
    // Without the application or a view for the identifier the branch has no rows, and
    // ShowWykDetail then leaves it out.
    TvynView *widok = AppIF ? AppIF->Views.Val(AppIF->IConst(QString::fromLatin1(g.identyfikator))) : nullptr;
    if (!widok)
        return wynik;
    TvynConditions warunki{
        {QString::fromLatin1(g.poleZlecenia), TvynDbWhereConditions(woEqual, zlecenie, QString(), false, false)}};
    if (g.pole)
        warunki.insert({QString::fromLatin1(g.pole),
                        TvynDbWhereConditions(woEqual, QString::fromLatin1(g.wartosc), QString(), false, false)});
    // A result of 0 or less counts as no rows, and the set is emptied so that nothing left in it
    // by a failed read gets shown.
    if (widok->SelectRecordSet(&wynik, widok->MakeWhere(&warunki, QString()), QString::fromLatin1(g.porzadek), true)
        <= 0)
        wynik.clear();
    return wynik;
}

}   // namespace

TfmSrwLst::TfmSrwLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmSrwLst::TfmSrwLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmSrwLst::~TfmSrwLst()
{
    // The tree reads its parameters from m_parametryDrzewa, a member of this list. Deleting the
    // tree in the destructor's body makes sure that it goes before that member does. The QPointer
    // gives null if the tree is already gone, and deleting null does nothing.
    delete m_drzewo.data();
}

void TfmSrwLst::zbuduj()
{
    m_bezSzczegolow = true;
    setObjectName(QStringLiteral("fmSrwLst"));
    cxgrMain->show();
    mch::DodajKolumny(*this, kKolumnySrwLst);
    // Needs the columns added on the line above, since it works on those present in the view.
    w::applyRepository(*tvMain, TAppRepozytoria::cxerMain());
    // Starts from the summaries the view already has and appends to them, because
    // setFooterSummaries gets the whole list.
    std::vector<w::SummaryItem> stopka = tvMain->footerSummaries();
    for (const char *pole : kSumy) {
        // A summary finds its column by name, the view's prefix plus the field, for example
        // tvMainKOSZT.
        const QString nazwa = QStringLiteral("tvMain") + QLatin1String(pole);
        stopka.push_back({nazwa, w::SummaryKind::Sum, kFormatKwoty, QString()});
    }
    tvMain->setFooterSummaries(stopka);
    std::vector<w::GroupSummaryItem> grupy;
    for (const char *pole : kSumyGrup)
        for (const w::GroupSummaryPlace miejsce : {w::GroupSummaryPlace::GroupFooter, w::GroupSummaryPlace::GroupRow})
            grupy.push_back(
                {{QStringLiteral("tvMain") + QLatin1String(pole), w::SummaryKind::Sum, kFormatKwoty, QString()},
                 miejsce});
    tvMain->setGroupSummaries(grupy);
    tvMain->setFooterVisible(true);
    tvMain->setGroupDateTimesByDay(true);   // the planned, received and executed dates group by day
    mch::DodajZakladki(*this, kZakladkiSrwLst);

    paTreeFilter = mch::PanelDrzewa(*this, "paTreeFilter");
    tlWyk = new w::TreeList(splFilter);
    tlWyk->setObjectName(QStringLiteral("tlWyk"));
    tlWyk->addColumn({QStringLiteral("tlWykOpis"), QString(), QString(), 300});
    tlWyk->setHeadersVisible(false);
    tlWyk->setEditing(false);
    tlWyk->setDeleting(false);
    tlWyk->setStateImages(obrazkiStanow());
    tlWyk->setCellStyleHook(
        [](const w::TreeListNode *wezel, int, bool, w::TreeCellStyle &styl) { styl.bold = wezel->level() == 0; });
    // As a child of the splitter the tree may already have a place in it; addWidget moves it to
    // the end, which puts it on the right.
    splFilter->addWidget(tlWyk);
    // The sizes go by position from the left; the 0 gives the second pane no width at the start.
    splFilter->setSizes({220, 0, 800, 300});

    sbWykonaj = mch::srw::PrzyciskiZlecenia(*this);
    // Connected from the start, yet without effect until the first Refresh has ended, because
    // m_bezSzczegolow is true up to then.
    connect(dsMain.get(), &vyn::rtl::DataSource::currentChanged, this, [this] { iqMainAfterScroll(); });
}

TfmSrwFilterTree *TfmSrwLst::Drzewo() const
{
    return m_drzewo;
}

void TfmSrwLst::AfterCreate()
{
    // The parameters, the mode's condition, the tabs and the filter tree are all prepared before
    // the base's AfterCreate. If that step already asks for the conditions, DodajWarunki finds the
    // tree in place.
    mch::DomyslnyParametr(*this, QStringLiteral("_@TITLE"), QStringLiteral(" · ZLECENIA UR · "));
    mch::srw::WarunekTrybu(*this);
    mch::DomyslnyParametr(*this, QStringLiteral("_@UR_INSERT"), QStringLiteral("UPR_MSZ_ZLC_DDJ"));
    mch::DomyslnyParametr(*this, QStringLiteral("_@UR_UPDATE"), QStringLiteral("UPR_MSZ_ZLC_EDC"));
    mch::DomyslnyParametr(*this, QStringLiteral("_@UR_DELETE"), QStringLiteral("UPR_MSZ_ZLC_USN"));
    mch::PokazZakladki(*this, kZakladkiSrwLst);
    utworzDrzewo();
    TxfmLista::AfterCreate();
    // The actual cost follows the parts issued to an order from stock.
    PokazujeDane({IDX("MI_DEWMGZWD")});
}

// The filter tree in its panel, made by its list-frame creator with no params.
void TfmSrwLst::utworzDrzewo()
{
    // The parameters are passed as a member and not as a local variable because the tree goes on
    // reading them after this method returns.
    m_drzewo = mch::OsadzDrzewo<TfmSrwFilterTree>("MI_SRW_FILTER_TREE", m_parametryDrzewa, paTreeFilter);
    // Without a tree the list still works: DodajWarunki then adds no condition of its own.
    if (m_drzewo)
        m_drzewo->Lista = this;
}

void TfmSrwLst::RamkiZalezne()
{
    // Uses the same table as DodajZakladki and PokazZakladki, so a tab is added, changed or
    // removed in one place.
    mch::RamkiZalezne(*this, kZakladkiSrwLst);
}

void TfmSrwLst::DodajWarunki()
{
    using namespace vynSqlGlobal;
    // The tree's register and the least key that filters: kinds from 0, records from 1.
    struct PoleDrzewa
    {
        int ewidencja;
        int odKlucza;
        const char *pole;
    };
    // "WSZYSTKO" has no row here, so it does not filter. A kind with key 0 is a real value and
    // gives TYP = 0, while key 0 in the object groups gives no condition and key 12 gives
    // FK_MSZ_GMS = 12. The key starts at -1, below both limits, so a node that leaves it so does
    // not filter either.
    static constexpr PoleDrzewa kPola[] = {{TfmSrwFilterTree::ewTypy, 0, "TYP"},
                                           {TfmSrwFilterTree::ewRodzaje, 0, "MSZ_RODZAJ"},
                                           {TfmSrwFilterTree::ewGrupy, 1, "FK_MSZ_GMS"},
                                           {TfmSrwFilterTree::ewTypyObiektow, 1, "FK_MSZ_TMS"},
                                           {TfmSrwFilterTree::ewLinie, 1, "FK_MSZ_LNE"}};
    const w::TreeListNode *wezel = m_drzewo ? m_drzewo->treeMain->focusedNode() : nullptr;
    if (wezel) {
        int ewidencja = 0;
        int klucz = -1;
        TxfmTreeListaBazowa::GetNodeInfo(wezel, ewidencja, klucz);
        for (const PoleDrzewa &p : kPola)
            if (p.ewidencja == ewidencja && klucz >= p.odKlucza)
                rdMain->FilterConditions.insert(
                    {QLatin1String(p.pole),
                     TvynDbWhereConditions(woEqual, QString::number(klucz), QString(), false, false)});
    }
    TxfmLista::DodajWarunki();
}

void TfmSrwLst::Refresh(int id)
{
    // Loading the rows can move the current record several times, and each move calls
    // iqMainAfterScroll. The flag silences those calls, and one rebuild follows when the rows are
    // in. That rebuild does not compare IDs, because the same order may have new data after the
    // refresh.
    m_bezSzczegolow = true;
    TxfmLista::Refresh(id);
    ShowWykDetail();
    m_bezSzczegolow = false;
}

int TfmSrwLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    return mch::srw::DodajWTrybie(*this, values, params);
}

int TfmSrwLst::wierszBiezacy() const
{
    // The checks go from the query's existence to its being open and then to its rows, since the
    // later ones are asked of the query itself.
    if (!iqMain || !iqMain->isActive() || iqMain->recordCount() == 0)
        return -1;
    if (widocznaSiatka()) {
        const int r = tvMain->focusedRow();
        // The grid's row numbers follow its sorting and grouping, so sourceRow translates them to
        // the query's row. A focused group row is not an order and gives -1, which empties the
        // detail tree.
        return r >= 0 && tvMain->isDataRow(r) ? tvMain->sourceRow(r) : -1;
    }
    // With the grid out of sight its focus says nothing, so the query's own position counts.
    return iqMain->currentRow();
}

void TfmSrwLst::ShowWykDetail()
{
    // Counts each rebuild, including one that ends with an empty tree.
    ++m_przebudowy;
    // Paired with endUpdate at the end of the method. A return added between the two would leave
    // the tree in its update state.
    tlWyk->beginUpdate();
    tlWyk->clear();
    const int wiersz = wierszBiezacy();
    // Set to 0 before the row is tested, so an empty tree is recorded as order 0.
    // iqMainAfterScroll also uses 0 for "no order" and so does not rebuild an empty tree again.
    m_zlecenieSzczegolow = 0;
    if (wiersz >= 0) {
        const auto pole = [this, wiersz](const char *nazwa) {
            return iqMain->value(wiersz, iqMain->fieldIndex(QLatin1String(nazwa)));
        };
        const auto tekst = [this, wiersz](const char *nazwa) {
            return iqMain->text(wiersz, iqMain->fieldIndex(QLatin1String(nazwa)));
        };
        m_zlecenieSzczegolow = tekst("ID").toInt();
        const QString id = QString::number(m_zlecenieSzczegolow);

        w::TreeListNode *szczegoly = tlWyk->addNode(nullptr, {QStringLiteral("Szczegóły zlecenia")});
        bool znany = false;
        const int typ = tekst("TYP").toInt(&znany);
        // An unknown or missing TYP leaves the word empty instead of reading past the array. With
        // TYP 1 and NUMER 15 the line reads "Typ: Przegląd nr 15".
        const QString slowo =
            znany && typ >= 0 && typ < int(std::size(kTypy)) ? QString::fromUtf8(kTypy[typ]) : QString();
        tlWyk->addNode(szczegoly, {QStringLiteral("Typ: ") + slowo + QStringLiteral(" nr ") + tekst("NUMER")});
        const QDateTime wykonanie = pole("DATA_WYKONANIA").toDateTime();
        if (!iqMain->isNull(wiersz, iqMain->fieldIndex(QStringLiteral("DATA_WYKONANIA"))) && wykonanie.isValid())
            tlWyk->addNode(
                szczegoly,
                {QStringLiteral("Data Wykonania: ") + wykonanie.toString(QStringLiteral("yyyy-MM-dd,  hh:mm"))});
        for (const auto &[nazwa, etykieta] : {std::pair{"UWAGI", "Uwagi: "}, std::pair{"ZAKRES", "Zakres: "}}) {
            const QString wartosc = tekst(nazwa);
            if (!wartosc.isEmpty())
                tlWyk->addNode(szczegoly, {QLatin1String(etykieta) + wartosc});
        }

        for (const Galaz &g : kGalezie) {
            const TvynRecordSet rekordy = wiersze(g, id);
            // A branch without rows gets no root, so the tree has no empty headings.
            if (rekordy.empty())
                continue;
            w::TreeListNode *korzen = tlWyk->addNode(nullptr, {QString::fromUtf8(g.tytul)});
            for (const TvynRecord &r : rekordy) {
                w::TreeListNode *dziecko = tlWyk->addNode(korzen, {wypelnij(g.wzor, r)});
                bool liczba = false;
                const int wynik = AppLog::vynValue(&r, QStringLiteral("WYKONANO")).toInt(&liczba);
                // An empty WYKONANO also converts to 0, which is a valid result; the flag liczba
                // keeps such a row without a picture. Results 0 to 3 become states 1 to 4, so
                // result 2 shows state 3.
                if (g.stany && liczba && wynik >= 0 && wynik <= 3)
                    tlWyk->setNodeStateIndex(dziecko, wynik + 1);
            }
        }
    }
    tlWyk->fullExpand();
    tlWyk->endUpdate();
}

void TfmSrwLst::iqMainAfterScroll()
{
    // Covers the time before the first refresh and during each refresh, when Refresh does the
    // rebuild itself.
    if (m_bezSzczegolow)
        return;
    const int wiersz = wierszBiezacy();
    const int id = wiersz >= 0 ? iqMain->text(wiersz, iqMain->fieldIndex(QStringLiteral("ID"))).toInt() : 0;
    // The signal may come again for the order already shown; comparing the IDs saves the rebuild
    // and its queries.
    if (id != m_zlecenieSzczegolow)
        ShowWykDetail();
}

int TfmSrwLst::sbWykonajClick()
{
    return mch::srw::Wykonaj(*this);
}

void TfmSrwLst::sbDrukujClick()
{
    mch::srw::Drukuj(*this);
}

#include "moc_ufmSrwLst.cpp"
