// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmZszDpzLst.h"

#include "DataSetModel.h"
#include "EditItem.h"
#include "EditorTypes.h"
#include "FbQuery.h"
#include "FbTransaction.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "RepositoryDelegate.h"
#include "uAppInterface.h"
#include "uLogCommon.h"
#include "uOrdProdukcja.h"
#include "uvynDbControls2.h"
#include "uvynInterface.h"
#include "uvynRefreshData.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"
#include "uvynZakladki.h"
#include "uxfmKolumny.h"
#include "uxfmListaZalezna.h"
#include "uxfmSumyListy.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>
#include <stdexcept>

namespace {

namespace w = vyn::widgets;
using vynSqlGlobal::vynWhereOperators;

// Builds a list window of ordered products with filter pickers, a summary grid and a tab of
// production units. The constructors only lay out widgets, through zbuduj and zbudujSume;
// AfterCreate then makes the pickers, adds the row conditions, runs the inherited setup and opens
// the summary query on the main list's data source. RejestrujKontrolkiWarunkowe needs the pickers
// from AfterCreate and takes them over, while RamkiZalezne puts the units list into the page
// zbuduj left empty. A change in either combo box ends in Refresh(0).
const QString kZero = QStringLiteral("0");
const QString kFkDew = QStringLiteral("FK_DEW");
const QString kFkKnt = QStringLiteral("FK_KNT");

// Fixes the last three arguments, so a condition here is just an operator with one value.
TvynDbWhereConditions warunek(vynWhereOperators op, const QString &wartosc)
{
    return TvynDbWhereConditions(op, wartosc, QString(), false, false);
}

// The column name is the field behind a "tvSuma" prefix: "ILOSC" becomes "tvSumaILOSC". The
// caption is read as UTF-8 because it may hold Polish letters; field and editor names must stay
// plain Latin-1.
w::GridColumnSpec kolumnaSumy(const char *pole, const char *podpis, int szerokosc, const char *edytor = "")
{
    w::GridColumnSpec k;
    k.name = QStringLiteral("tvSuma") + QLatin1String(pole);
    k.field = QLatin1String(pole);
    k.caption = QString::fromUtf8(podpis);
    k.width = szerokosc;
    k.repositoryItem = QLatin1String(edytor);
    return k;
}

}   // namespace

TfmZszDpzLst::TfmZszDpzLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmZszDpzLst::TfmZszDpzLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

// Left to its parent splitter, the grid would outlive mdSuma, dsSuma and iqSuma, since members are
// destroyed before the base class deletes child widgets. Deleting a child also detaches it from
// its parent, so it is not deleted twice.
TfmZszDpzLst::~TfmZszDpzLst()
{
    // The summary's view reads its model and query, which go with this object: the view goes first.
    delete cxgrSuma;
    cxgrSuma = nullptr;
    tvSuma = nullptr;
}

void TfmZszDpzLst::zbuduj()
{
    setObjectName(QStringLiteral("fmZszDpzLst"));
    stxTytul->setText(QStringLiteral(" · LISTA ZAMÓWIONYCH PRODUKTÓW · "));
    cxgrMain->show();
    DodajKolumny(*this,
                 {
                     {"ID", 60, false, false},
                     {"PRD_KOD", 110},
                     {"PRD_NAZWA", 200, false},
                     {"JM_KOD", 50},
                     {"ILOSC", 80, true, true, "cxerIloscCalkowita"},
                     {"NUMER_WLASNY", 110},
                     {"NUMER_OBCY", 110},
                     {"ZAMAWIAJACY_KOD", 110},
                     {"ODBIERAJACY_KOD", 110, false},
                     {"DATA_ZAMOWIENIA", 80, false},
                     {"NUMER_KOMPLETU", 60, false},
                     {"UWAGI_DO_PRODUKCJI", 200, false},
                     {"PRD_OPIS", 200},
                     {"TERMIN_REALIZACJI", 80, false},
                     {"TYDZIEN_PRODUKCYJNY", 60, false},
                     {"RCP_KOD", 100},
                 });
    ZastosujEdytory(*this, {});
    StopkaListy(*tvMain, "PRD_KOD");

    // The filter panel: the ordering contractor and the order.
    auto *filtry = static_cast<QHBoxLayout *>(paFilters->layout());
    // The label and combo pointers come in by reference, so each call fills the class members
    // themselves.
    const auto pole = [this, filtry](QLabel *&etykieta, const char *nazwaEtykiety, const char *tekst,
                                     w::ComboBoxEdit *&combo, const char *nazwa) {
        etykieta = new QLabel(QString::fromUtf8(tekst), paFilters);
        etykieta->setObjectName(QLatin1String(nazwaEtykiety));
        combo = w::createEditorAs<w::ComboBoxEdit>(
            std::make_shared<w::EditItem>(QLatin1String(nazwa), w::EditKind::ComboBox), paFilters);
        combo->setObjectName(QLatin1String(nazwa));
        combo->setMinimumWidth(160);
        // The combo goes in first and the label then takes the same index, pushing the combo
        // right, so the label stands before its field.
        filtry->insertWidget(filtry->indexOf(laFilter) + 1, combo);
        filtry->insertWidget(filtry->indexOf(laFilter) + 1, etykieta);
    };
    // Both pairs are inserted directly after laFilter, so the later call ends up in front:
    // laFk_Knt, cbFk_Knt, laFk_Dew, cbFk_Dew. Swapping the two calls swaps the pickers on screen.
    pole(laFk_Dew, "laFk_Dew", "Nr zamówienia", cbFk_Dew, "cbFk_Dew");
    pole(laFk_Knt, "laFk_Knt", "Zamawiający", cbFk_Knt, "cbFk_Knt");
    laFilter->hide();
    paFilters->show();
    connect(cbFk_Knt, &w::EditorWidget::valueChanged, this, [this] { cbFk_KntPropertiesChange(); });
    connect(cbFk_Dew, &w::EditorWidget::valueChanged, this, [this] { cbFk_DewPropertiesChange(); });

    // The page stays empty until RamkiZalezne passes ts1 as the owner of the units list.
    ts1 = new QWidget(pcDetails);
    ts1->setObjectName(QStringLiteral("ts1"));
    (new QVBoxLayout(ts1))->setContentsMargins(0, 0, 0, 0);
    pcDetails->insertTab(0, ts1, QStringLiteral("Szczegóły produkcji"));
    pcDetails->setCurrentWidget(ts1);
    zbudujSume();
}

// Data runs from iqSuma through dsSuma and mdSuma to tvSuma. The three members are declared in
// that order, so they are destroyed from the model back to the query. The query is only prepared
// here; AfterCreate gives it a transaction and a master and opens it.
void TfmZszDpzLst::zbudujSume()
{
    cxgrSuma = new w::GridControl(splFilter);
    cxgrSuma->setObjectName(QStringLiteral("cxgrSuma"));
    tvSuma = cxgrSuma->addTableLevel(QStringLiteral("lvSuma"), QStringLiteral("Tabela"));
    tvSuma->setObjectName(QStringLiteral("tvSuma"));
    splFilter->insertWidget(splFilter->indexOf(cxgrMain) + 1, cxgrSuma);
    iqSuma = std::make_unique<vyn::fb::FbQuery>();
    iqSuma->setObjectName(QStringLiteral("iqSuma"));
    iqSuma->setSql(QStringLiteral("select * from v_dpz_sumy_produkcja where ID = :ID"));
    dsSuma = std::make_unique<vyn::rtl::DataSource>(iqSuma.get());
    mdSuma = std::make_unique<w::DataSetModel>(dsSuma.get());
    tvSuma->addColumn(kolumnaSumy("STATUS_PRODUKCJI", "Status", 110, "imZszDpzSuma"));
    tvSuma->addColumn(kolumnaSumy("ILOSC", "Ilość", 60));
    tvSuma->setModel(mdSuma.get());
    w::EditRepository repozytorium;
    // The name must equal the editor name given to the STATUS_PRODUKCJI column above, which is how
    // the column finds its status texts.
    repozytorium.add(ord::StatusyProdukcji("imZszDpzSuma", 255));
    w::applyRepository(*tvSuma, repozytorium);
    StopkaListy(*tvSuma, "STATUS_PRODUKCJI", {}, {false});
}

void TfmZszDpzLst::AfterCreate()
{
    m_kontrahenci = std::make_unique<TvynComboBoxId2>(cbFk_Knt, kZero, false);
    m_kontrahenci->SetProperty(QStringLiteral("FIRST_POSITION"), QStringLiteral(" "));
    m_zamowienia = std::make_unique<TvynComboBoxId2>(cbFk_Dew, kZero, false);
    m_zamowienia->SetProperty(QStringLiteral("FIRST_POSITION"), QStringLiteral("WSZYSTKIE"));
    // The raw pointers stay usable after RejestrujKontrolkiWarunkowe has released the unique_ptrs,
    // because the pickers themselves do not move.
    idFk_Knt = m_kontrahenci.get();
    idFk_Dew = m_zamowienia.get();
    ord::WstawJesliBrak(*this, "_@DISABLE_EDITING", QStringLiteral("1"));
    ord::WstawJesliBrak(*this, "_@GRID_MODE", QStringLiteral("1"));
    // Set before the branch below, so rows without a positive quantity are left out in both modes.
    rdMain->Conditions.insert({QStringLiteral("ILOSC"), warunek(vynSqlGlobal::woGreater, kZero)});
    const QString dew = parametr(kFkDew);
    // Only an empty FK_DEW means all orders. A value of "0" is not empty, so it takes the other
    // branch and asks for FK_DEW = 0.
    if (dew.isEmpty())
        wszystkieZamowienia();
    else
        jednoZamowienie(dew);
    TxfmLista::AfterCreate();
    // The summary reads in the main query's transaction. Its master must be set before open, as
    // the SQL needs a value for :ID.
    iqSuma->setTransaction(iqMain->transaction());
    iqSuma->setMasterSource(dsMain.get());
    iqSuma->open();
}

// Gives the two pickers their rows. Without AppIF it returns early and they get no view.
void TfmZszDpzLst::wszystkieZamowienia()
{
    if (!AppIF)
        return;
    idFk_Knt->SetView(AppIF->Tables.Val(IDX("MI_KNT")), QStringLiteral("KOD"), QString(), QString());
    TvynView *zamowienia = AppIF->Views.Val(IDX("MI_DEW"));
    const TvynConditions rodzaj{{QStringLiteral("DKM_GRUPA"), warunek(vynSqlGlobal::woEqual, QStringLiteral("3"))},
                                {QStringLiteral("DKM_KIERUNEK"), warunek(vynSqlGlobal::woEqual, QStringLiteral("-1"))}};
    const QString gdzie = zamowienia ? zamowienia->MakeWhere(&rodzaj, QString()) : QString();
    // The orders by their own code, or by their foreign number where the kind numbers them so.
    QString obcy;
    if (TvynTable *rodzaje = AppIF->Tables.Val(IDX("MI_DKM")))
        rodzaje->SelectFieldPk(obcy, QStringLiteral("DOKUMENT_OBCY_STATUS"),
                               QString::number(LogCommon::DokumentSystemowy(QStringLiteral("ZO"))));
    // An empty obcy also fails the conversion, so a missing MI_DKM table ends in the exception
    // just as a non-numeric status does.
    bool liczba = false;
    const int numeracja = obcy.trimmed().toInt(&liczba);
    if (!liczba)
        throw std::runtime_error("TfmZszDpzLst: DOKUMENT_OBCY_STATUS of the kind ZO is no whole number");
    // A numbering of 0 or 1 shows the orders by KOD, 2 and above by DOKUMENT_KOD.
    idFk_Dew->SetView(zamowienia, numeracja < 2 ? QStringLiteral("KOD") : QStringLiteral("DOKUMENT_KOD"), gdzie,
                      QString());
}

// Replaces the pickers with a fixed condition on one order and names that order in the title.
void TfmZszDpzLst::jednoZamowienie(const QString &dew)
{
    paFilters->hide();
    // A whole number only; another key lists nothing.
    bool liczba = false;
    // " 12 " gives 12, while "12a" and "3000000000", which overflows int, leave liczba false and
    // turn into "-1" below. The condition gets the number written out again, not the parameter's
    // own text.
    const int klucz = dew.trimmed().toInt(&liczba);
    if (!liczba && IF && IF->Log)
        IF->Log->Warning(QStringLiteral("[TfmZszDpzLst] FK_DEW nie jest liczbą całkowitą: ") + dew);
    const QString wartosc = liczba ? QString::number(klucz) : QStringLiteral("-1");
    rdMain->Conditions.insert({kFkDew, warunek(vynSqlGlobal::woEqual, wartosc)});
    QString numer;
    // The && binds before the ?:, so the view is looked up only with AppIF present and a valid
    // key. Otherwise numer stays empty and the title is built without a number.
    if (TvynView *szczegoly = AppIF && liczba ? AppIF->Views.Val(SqlIndex) : nullptr) {
        const TvynConditions zamowienie{{kFkDew, warunek(vynSqlGlobal::woEqual, wartosc)}};
        szczegoly->SelectFieldWhere(numer, QStringLiteral("NUMER_OBCY"), szczegoly->MakeWhere(&zamowienie, QString()));
    }
    ord::WstawJesliBrak(*this, "_@TITLE", QStringLiteral(" · SZCZEGÓŁY ZAMÓWIENIA ") + numer + QStringLiteral(" · "));
}

// Works once: release empties both unique_ptrs, so a later call returns at the first check and
// keeps the existing WhereControls. A call before AfterCreate has made the pickers does nothing
// either.
void TfmZszDpzLst::RejestrujKontrolkiWarunkowe()
{
    if (!m_kontrahenci || !m_zamowienia)
        return;
    TvynDbWhereControlMap2 kontrolki{
        {kFkKnt, TvynDbWhereControl2(m_kontrahenci.release(), vynSqlGlobal::woEqual, kZero)},
        {kFkDew, TvynDbWhereControl2(m_zamowienia.release(), vynSqlGlobal::woEqual, kZero)}};
    WhereControls = std::make_unique<TvynDbWhereControls2>(std::move(kontrolki), View);
}

// m_jednostki is a QPointer, so it turns null if the units list is destroyed, and the next call
// then builds a new one.
void TfmZszDpzLst::RamkiZalezne()
{
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
    // Made once, however often the details panel is set up.
    if (!AppIF || m_jednostki)
        return;
    TAppMapa parametry{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_ZSZ")}};
    const int n = IDX("MI_ZSZDPZPOZ");
    // The cast gives null when no list comes back or it is not a TxfmListaZalezna; the tab is then
    // not registered.
    m_jednostki = qobject_cast<TxfmListaZalezna *>(AppIF->fmLista(n, IDX("MI_DPZ"), n, &parametry, ts1));
    // Ties the units list to the main row's "ID". The tab index is looked up rather than fixed, so
    // it holds if tabs are added before ts1.
    if (m_jednostki)
        Zakladki->Rejestruj(dsMain.get(), m_jednostki, LogCommon::GetTabIndex(pcDetails, ts1), QStringLiteral("ID"));
}

// This handler rereads the list only; it does not narrow the order picker to the chosen
// contractor.
void TfmZszDpzLst::cbFk_KntPropertiesChange()
{
    Refresh(0);
}

void TfmZszDpzLst::cbFk_DewPropertiesChange()
{
    Refresh(0);
}
