// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrPrintGrid.h"

#include "DataSetModel.h"
#include "FbQuery.h"
#include "FilterSql.h"
#include "GridTableView.h"
#include "Figures.h"
#include "Regional.h"
#include "Report.h"
#include "ReportExport.h"
#include "ReportPreview.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uvynDevGridEntity.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynSystemLog.h"
#include "uxGridSettings.h"
#include "uxGridsPrintFastReport.h"
#include "uxPodgladWydruku.h"

#include <QDate>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <optional>
#include <variant>

using vyn::widgets::GridTableView;

namespace {

const QString kFormatDatyFiltru = QStringLiteral("mm/dd/yyyy");

using Przycisk = vyn::podglad::Przycisk<TfrPrintGrid>;
// Pointers to members, not to buttons, let one constant table serve whichever dialog is being
// built.
const Przycisk kPrzyciski[] = {
    {&TfrPrintGrid::sbPierwsza, "sbPierwsza", "Pierwsza", "Pierwsza strona do druku"},
    {&TfrPrintGrid::sbPoprzednia, "sbPoprzednia", "Poprzednia", "Poprzednia strona do druku"},
    {&TfrPrintGrid::sbNastepna, "sbNastepna", "Następna", "Następna strona do druku"},
    {&TfrPrintGrid::sbOstatnia, "sbOstatnia", "Ostatnia", "Ostatnia strona do druku"},
    {&TfrPrintGrid::sbRozmiar, "sbRozmiar", "100%", "Powiększ / pomniejsz podgląd"},
    {&TfrPrintGrid::sbEksport, "sbEksport", "Eksportuj", "Zapisz wydruk w postaci CSV, HTML, TXT lub RTF"},
    {&TfrPrintGrid::sbDrukuj, "sbDrukuj", "Drukuj", "Wybierz drukarkę i drukuj podgląd"},
    {&TfrPrintGrid::sbZamknij, "sbZamknij", "Zamknij", "Zamknij podgląd"},
};

// One setting of an export writer, by the caption its dialog shows: a switch, or a text when given.
struct Ustawienie
{
    // Null marks an unused place: the table below has room for three settings per format, and
    // ustaw() skips the places left empty.
    const char *opcja = nullptr;
    bool wlaczone = false;
    const char *tekst = nullptr;
};
struct Eksport
{
    // Travels as the data of the menu action and comes back to eksportuj(), which finds the row by
    // it, so it has to be unique in the table.
    int tag;
    const char *nazwa;
    const char *tytul;
    int kod;   // vyn::report::ExportCode
    Ustawienie ustawienia[3];
};
// The rows stand in the order of the menu. The captions of the settings have to equal those the
// writer reports, letter for letter, as one that matches nothing is passed over without a message.
const Eksport kEksporty[] = {
    {1,
     "EksportujdoTXT1",
     "Eksportuj do TXT",
     vyn::report::ExportSimpleText,
     {{"Ramki", false}, {"Puste wiersze", false}, {"Puste kolumny", false}}},
    {2,
     "EksportujdoCSV1",
     "Eksportuj do CSV",
     vyn::report::ExportCsv,
     {{"Separator:", false, ";"}, {"Zawsze w cudzysłowach", false}}},
    {3, "EksportujdoHTML1", "Eksportuj do HTML", vyn::report::ExportHtml, {{"Obrazy (PNG)", true}}},
    {4, "EksporujdoRTF1", "Eksportuj do RTF", vyn::report::ExportRtf, {{"Obrazy (PNG)", true}, {"Obrazy", true}}},
    {5, "EksportujdoPDF1", "Eksportuj do PDF", vyn::report::ExportPdf, {{"Zakładki z indeksu wydruku", false}}},
    {6,
     "EksportujdoXLS1",
     "Eksportuj do XLS",
     vyn::report::ExportXls,
     {{"Podziały stron", true}, {"Liczby jako liczby", true}, {"Obrazy", true}}},
    {7, "EksportujdoXML1", "Eksportuj do XML", vyn::report::ExportXml, {}},
};

// Each option carries a pointer to the writer's own variable, so assigning through it changes the
// writer itself. Options the table does not name keep their values.
void ustaw(vyn::report::ReportExporter &pisarz, const Eksport &eksport)
{
    for (const vyn::report::ExportOption &o : pisarz.options())
        for (const Ustawienie &u : eksport.ustawienia) {
            if (!u.opcja || o.caption != QString::fromUtf8(u.opcja))
                continue;
            // get_if() gives a pointer to the pointer held in the variant, hence the two
            // dereferences. An option of the other type gives null and is left to the next test.
            if (bool *const *b = std::get_if<bool *>(&o.value))
                **b = u.wlaczone;
            if (QString *const *t = std::get_if<QString *>(&o.value); t && u.tekst)
                **t = QString::fromUtf8(u.tekst);
        }
}

// One level of the view print: its filter writes dates as "mm/dd/yyyy" while the level lives;
// a narrowed query gets its text back (and is opened) in przywroc() or at the latest on destruction.
class Poziom
{
public:
    // The view's own date format is saved in the initializer list, before the body replaces it. A
    // view without a DataSetModel leaves m_dane null, and such a level prints from its model and
    // is not narrowed.
    explicit Poziom(GridTableView *widok) : m_widok(widok), m_format(widok->filterDateFormat())
    {
        m_widok->setFilterDateFormat(kFormatDatyFiltru);
        const vyn::widgets::DataSetModel *model = widok->dataSetModel();
        m_dane = model ? model->dataSet() : nullptr;
    }
    ~Poziom() { przywroc(); }
    // A copy would put the query's text back and reopen it a second time on its own destruction.
    Poziom(const Poziom &) = delete;
    Poziom &operator=(const Poziom &) = delete;

    TxGridSettings ustawienia() const
    {
        TxGridSettings s;
        s.xSetDataSet(m_dane);
        if (!m_dane)
            s.xSetModel(m_widok->model());
        // The filter text goes along with the view's wildcard characters turned into those of SQL.
        if (m_widok->isFilterActive())
            s.xSetFilter(TfrPrintGrid::TranslateWildcards(m_widok, m_widok->filterSqlText()));
        // The columns the user sees, in the order they stand.
        std::vector<std::pair<int, int>> widoczne;
        for (int i = 0; i < m_widok->columnCount(); ++i)
            if (m_widok->isColumnVisible(i))
                widoczne.push_back({m_widok->visualIndex(i), i});
        // Pairs sort by their first member, the position on screen: columns 0, 1, 2 standing at 2,
        // 0, 1 come out as 1, 2, 0.
        std::sort(widoczne.begin(), widoczne.end());
        for (const auto &[pozycja, i] : widoczne) {
            const vyn::widgets::GridColumnSpec k = m_widok->column(i);
            // A figure of a known kind prints as its kind by itself; another number as its column shows it.
            const bool znanyRodzaj = vyn::rtl::figureOfField(k.field) != vyn::rtl::Figure::Number;
            s.xSetColumns(k.caption, k.field, m_widok->columnWidth(i), znanyRodzaj ? QString() : k.displayFormat);
        }
        return s;
    }

    // The query reads only the rows of the condition; false when it cannot be opened so.
    bool zawez(const QString &warunek, bool doLogu)
    {
        auto *zapytanie = qobject_cast<vyn::fb::FbQuery *>(m_dane);
        // Without a query or a condition there is nothing to narrow, which counts as success.
        // m_zapytanie stays null, so przywroc() will not reopen anything.
        if (!zapytanie || warunek.isEmpty())
            return true;
        // Query and text are kept before anything changes, so przywroc() can undo the narrowing
        // even when open() fails below.
        m_zapytanie = zapytanie;
        m_tekst = zapytanie->sql();
        // The former query becomes a subquery, so its own conditions and joins stay as they are:
        // "select ID from T" with "ID > 5" gives "select * from ( select ID from T ) where ID >
        // 5".
        const QString nowy = QStringLiteral("select * from ( ") + m_tekst + QStringLiteral(" ) where ") + warunek;
        zapytanie->close();
        zapytanie->setSql(nowy);
        if (doLogu && IF)
            IF->Log->Debug(nowy);
        return zapytanie->open();
    }

    QString tekstZawezony() const { return m_zapytanie ? m_zapytanie->sql() : QString(); }

    // The former text, open again, and the former date format; false when the query cannot be opened.
    bool przywroc()
    {
        bool wynik = true;
        if (m_zapytanie) {
            m_zapytanie->close();
            m_zapytanie->setSql(m_tekst);
            wynik = m_zapytanie->open();
            // Marks the query as restored. A second call, such as the one from the destructor,
            // then only sets the date format again.
            m_zapytanie = nullptr;
        }
        m_widok->setFilterDateFormat(m_format);
        return wynik;
    }

private:
    GridTableView *m_widok;
    QString m_format;
    vyn::rtl::DataSet *m_dane = nullptr;
    // Not null exactly while the query carries the narrowed text; m_tekst has a meaning only then.
    vyn::fb::FbQuery *m_zapytanie = nullptr;
    QString m_tekst;
};

}   // namespace

TfrPrintGrid::TfrPrintGrid(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frPrintGrid"));
    setWindowTitle(QStringLiteral("Wydruk listy"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setWindowState(Qt::WindowMaximized);

    GridsPrint = new TxGridsPrintFastReport(this);
    GridsPrint->setObjectName(QStringLiteral("GridsPrint"));
    GridsPrint->MasterHeaderFontSize = 8;
    GridsPrint->DetailHeaderFontSize = 7;
    GridsPrint->MasterDataFontSize = 8;
    GridsPrint->DetailDataFontSize = 7;
    GridsPrint->DetailGridTitleFontSize = 7;
    GridsPrint->Indent = 40;
    GridsPrint->RightIndent = 5;

    budujPrzyciski();
    budujMenu();
    // Set after budujPrzyciski() has made the preview. The preview gets the address of the report,
    // so the builder has to keep its pages while they are shown.
    GridsPrint->OnShow = [this](const vyn::report::PreparedReport &raport) { pvPodglad->setReport(&raport); };

    const bool prawo = LogCommon::Uprawnienie(QStringLiteral("UPR_QVR_LST"), QStringLiteral("UPRAWNIENIA_MODULY"));
    // Without the right the pages can still be viewed, but the buttons for printing and exporting
    // are hidden.
    sbDrukuj->setVisible(prawo);
    sbEksport->setVisible(LogCommon::Uprawnienie(QStringLiteral("UPR_QVR_LST"), QStringLiteral("UPRAWNIENIA_MODULY")));
}

// Deleting a child takes it off its parent's list, so the base class does not delete the preview
// again.
TfrPrintGrid::~TfrPrintGrid()
{
    // The preview shows the builder's pages: it goes first.
    delete pvPodglad;
    pvPodglad = nullptr;
}

void TfrPrintGrid::budujPrzyciski()
{
    QVBoxLayout *uklad = vyn::podglad::ukladZPaskiem(this, kPrzyciski);
    pvPodglad = new vyn::report::ReportPreview(this);
    pvPodglad->setObjectName(QStringLiteral("pvPodglad"));
    pvPodglad->setOutlineVisible(false);
    pvPodglad->setThumbnailsVisible(false);
    uklad->addWidget(pvPodglad, 1);

    const std::pair<QToolButton *, std::function<void()>> ruchy[] = {
        {sbPierwsza, [this] { pvPodglad->first(); }},
        {sbPoprzednia, [this] { pvPodglad->prior(); }},
        {sbNastepna, [this] { pvPodglad->next(); }},
        {sbOstatnia, [this] { pvPodglad->last(); }},
    };
    for (const auto &r : ruchy) {
        // The table is gone when this method returns, so each connection carries its own copy of
        // the function.
        const std::function<void()> ruch = r.second;
        // After a move both pairs of buttons are brought up to date, since one jump can leave one
        // end and reach the other.
        connect(r.first, &QToolButton::clicked, this, [this, ruch] {
            ruch();
            BlokujPierwsza();
            BlokujOstatnia();
        });
    }
    connect(sbDrukuj, &QToolButton::clicked, this, [this] { pvPodglad->print(true); });
    connect(sbZamknij, &QToolButton::clicked, this, &QDialog::close);
}

void TfrPrintGrid::budujMenu()
{
    puRozmiar = vyn::podglad::menuRozmiaru(this);
    connect(puRozmiar, &QMenu::triggered, this, &TfrPrintGrid::ustawPowiekszenie);
    sbRozmiar->setMenu(puRozmiar);
    sbRozmiar->setPopupMode(QToolButton::InstantPopup);

    pmEksport = vyn::podglad::menu("pmEksport", this);
    for (const Eksport &e : kEksporty)
        vyn::podglad::pozycja(pmEksport, e.nazwa, QString::fromUtf8(e.tytul), e.tag);
    // The menu sends one signal for all its entries; the tag stored in the action tells which
    // format was chosen.
    connect(pmEksport, &QMenu::triggered, this, [this](const QAction *a) { eksportuj(a->data().toInt()); });
    sbEksport->setMenu(pmEksport);
    sbEksport->setPopupMode(QToolButton::InstantPopup);
}

void TfrPrintGrid::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Puts the dialog's middle on that of the owner's window: for a middle at (960, 540) and a
    // dialog of 800 by 600, it moves to (561, 241). Without an owner the position is left alone.
    if (const QWidget *wlasciciel = parentWidget() ? parentWidget()->window() : nullptr)
        move(wlasciciel->geometry().center() - rect().center());
}

void TfrPrintGrid::ustawPowiekszenie(const QAction *pozycja)
{
    vyn::podglad::ustawPowiekszenie(pvPodglad, sbRozmiar, pozycja);
}

void TfrPrintGrid::BlokujPierwsza()
{
    vyn::podglad::blokujPierwsza(pvPodglad, sbPierwsza, sbPoprzednia);
}

void TfrPrintGrid::BlokujOstatnia()
{
    vyn::podglad::blokujOstatnia(pvPodglad, sbNastepna, sbOstatnia);
}

void TfrPrintGrid::eksportuj(int tag)
{
    for (const Eksport &e : kEksporty) {
        if (e.tag != tag)
            continue;
        // The table's settings are written before the export task starts, and again at every
        // export. The task itself is given the format's code and the report, not the writer.
        if (vyn::report::ReportExporter *pisarz = vyn::report::exporter(e.kod))
            ustaw(*pisarz, e);
        TvynParametry p;
        p.InsOvr(QStringLiteral("FORMAT"), e.kod);
        p.Obiekty.Ins(QStringLiteral("REPORT"), GridsPrint->getReport());
        if (IF)
            IF->Exe(QStringLiteral("FAST_REPORT_EXPORT"), &p);
    }
}

// The list is read by position, so the order matters: title, today's date and "200", then "200"
// and "Uwagi" only when UWAGI is "1", and "poziomy" at the end. It has four entries or six.
QStringList TfrPrintGrid::Opcje(const TAppMapa *params)
{
    QStringList opcje{AppLog::vynValue(params, QStringLiteral("TYTUL")),
                      vyn::rtl::FormatDateTime(vyn::rtl::regionalSettings().shortDateFormat, QDate::currentDate()),
                      QStringLiteral("200")};
    if (AppLog::vynValue(params, QStringLiteral("UWAGI")) == u"1")
        opcje << QStringLiteral("200") << QStringLiteral("Uwagi");
    opcje << QStringLiteral("poziomy");
    return opcje;
}

QString TfrPrintGrid::MakeWhereFromFilter(const vyn::widgets::FilterItemList &criteria, const GridTableView *view,
                                          const QString &tabela) const
{
    return TvynPkgTarvoActions_Lista_Bazowa_Make_Where_From_Filter::warunekListy(criteria, view, tabela, IF, false);
}

// A null character means the view has no such wildcard, and without a view the text comes back
// unchanged. If the view uses * and ?, "LIKE 'A*?'" becomes "LIKE 'A%_'". The replacement covers
// the whole text, not only the patterns.
QString TfrPrintGrid::TranslateWildcards(const GridTableView *view, const QString &text)
{
    QString wynik = text;
    if (view && !view->percentWildcard().isNull())
        wynik.replace(view->percentWildcard(), QLatin1Char('%'));
    if (view && !view->underscoreWildcard().isNull())
        wynik.replace(view->underscoreWildcard(), QLatin1Char('_'));
    return wynik;
}

int TfrPrintGrid::PrintGrid(TxPrintableGrid *grid, const QList<TxPrintableGrid *> &detailGrids, const TAppMapa *params)
{
    const QStringList opcje = Opcje(params);
    GridsPrint->PrintGrid(grid, detailGrids, &opcje, false, QStringLiteral("ID"));
    return exec();
}

// Narrows the queries to the filters, builds the pages, shows them until the dialog closes, then
// restores the queries. Without a main view nothing happens.
void TfrPrintGrid::PrintGrid(GridTableView *view, GridTableView *detail, const TAppMapa *params)
{
    if (!view)
        return;
    const QStringList opcje = Opcje(params);
    const QString tabela = AppLog::vynValue(params, QStringLiteral("TABELA"));
    // The condition of a level's active filter; none for a filter without conditions.
    const auto warunek = [this](const GridTableView *widok, const QString &nazwa) {
        const vyn::widgets::FilterItemList kryteria = widok->filter();
        if (!widok->isFilterActive() || kryteria.isEmpty())
            return QString();
        const QString w = MakeWhereFromFilter(kryteria, widok, nazwa);
        return w == vyn::widgets::emptyFilterSql() ? QString() : w;
    };

    // Made before the condition is built, so the view already has the print's date format by then.
    // Should an exception leave this method, the destructors restore the detail first and then the
    // main level.
    Poziom glowny(view);
    std::optional<Poziom> szczegoly;
    bool gotowe = glowny.zawez(warunek(view, tabela), true);
    // Has to be read while the query is still narrowed; after przywroc() it would be empty, as it
    // is when nothing was narrowed.
    OstatnieZapytanie = glowny.tekstZawezony();
    // When the main query cannot be opened, the detail is not touched at all.
    if (gotowe && detail) {
        szczegoly.emplace(detail);
        // The detail's own table is not known: its values are compared as quoted text.
        gotowe = szczegoly->zawez(warunek(detail, QString()), false);
    }
    if (gotowe) {
        TxGridSettings glowne = glowny.ustawienia();
        std::vector<TxGridSettings> poziomy;
        if (szczegoly)
            poziomy.push_back(szczegoly->ustawienia());
        view->beginUpdate();
        GridsPrint->PrintGrid(&glowne, std::move(poziomy), &opcje);
        view->endUpdate();
        // Returns when the user closes the preview, so the queries stay narrowed for as long as
        // the pages are on screen.
        exec();
    }
    // Restored in two separate steps: joined by && in one expression, a failure of the main level
    // would skip the detail. The outcome is tested afterwards, so a failed narrowing and a failed
    // restoring end in the same message.
    const bool przywrocone = glowny.przywroc();
    const bool przywroconeSzczegoly = !szczegoly || szczegoly->przywroc();
    if (!gotowe || !przywrocone || !przywroconeSzczegoly) {
        if (IF)
            IF->Log->Error(QStringLiteral("Wydruk listy: nie udało się otworzyć zapytania"));
        if (AppIF)
            AppIF->Kom(QStringLiteral("Nie udało się przygotować wydruku listy."), vynKmn::kmnBlad);
    }
}
