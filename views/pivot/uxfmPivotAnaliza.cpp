// SPDX-License-Identifier: GPL-3.0-or-later
// The pivot frame: trend, sorting and top values, filters, cell and header styles, the drill-down,
// printing, the title and help.
#include "uxfmPivot.h"
#include "uxfrOknoBazowe.h"
#include "ufmDrillDown.h"

#include "EditItem.h"
#include "FileDialog.h"
#include "GridChartView.h"
#include "GridExport.h"
#include "GridTableView.h"
#include "PivotChartLink.h"
#include "PivotExport.h"
#include "PivotGrid.h"
#include "Paths.h"
#include "uAppConst.h"
#include "uAppData.h"
#include "uAppDebug.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynRefreshData.h"
#include "uvynSystemLog.h"
#include "uxPrintablePivotGrid.h"
#include "uxUkladyAnaliz.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QTabWidget>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

using namespace vyn::widgets;

namespace {

// Trend() pairs these formats with the kind of variation: the first goes with percent, the second
// with absolute.
const QString kProcentowo = QStringLiteral("# ##0.00' %'");
const QString kIlosciowo = QStringLiteral("# ##0.00");

// Gives std::nullopt when the repository has no style of that name, and the callers pass that on
// as "no style of its own". A font is built only when the style names a typeface or is bold;
// otherwise styl.font stays as PivotStyle sets it.
std::optional<PivotStyle> stylRepozytorium(const char *nazwa)
{
    const TAppStyl *s = AppLog::GetStyleFromRepository(QString::fromLatin1(nazwa));
    if (!s)
        return std::nullopt;
    PivotStyle styl;
    styl.background = s->Tlo;
    styl.foreground = s->Tekst;
    if (!s->Czcionka.isEmpty() || s->Pogrubiona) {
        QFont f;
        if (!s->Czcionka.isEmpty())
            f.setFamily(s->Czcionka);
        // QFont takes only pixel sizes above zero, so without a height the font keeps its default
        // size.
        if (s->WysokoscCzcionki > 0)
            f.setPixelSize(s->WysokoscCzcionki);
        f.setBold(s->Pogrubiona);
        styl.font = f;
    }
    return styl;
}

}   // namespace

// ---- trend ----

void TxfmPivot::Trend()
{
    if (TrendFields.empty())
        return;
    PivotEngine *e = pvMain->engine();
    const bool pokaz = clbTrend->isChecked();
    // Index 0 means percent; any other index, including -1 for no selection, means absolute.
    const bool procentowo = cbTrend->currentIndex() == 0;
    e->beginUpdate();
    for (int f : TrendFields)
        e->changeField(f, [&](PivotField &p) {
            p.visible = pokaz;
            // Switching the trend off only hides the field. Its variation and format stay behind
            // and are set afresh when the trend is shown again.
            if (!pokaz)
                return;
            p.variation = procentowo ? PivotVariation::Percent : PivotVariation::Absolute;
            p.displayFormat = procentowo ? kProcentowo : kIlosciowo;
        });
    e->endUpdate();
    ControlsDep(0);
}

// Section 0 is the only one known here: the kind of trend can be chosen only while the trend is
// switched on. Any other number is reported as an error, or ignored when there is no application
// interface.
void TxfmPivot::ControlsDep(int section)
{
    if (section == 0) {
        cbTrend->setEnabled(clbTrend->isChecked());
        return;
    }
    if (AppIF)
        AppIF->Kom(QStringLiteral("Próba wywołania nieistniejącej sekcji ") + QString::number(section)
                       + QStringLiteral("!"),
                   vynKmn::kmnBlad);
}

// ---- sorting and top values ----

bool TxfmPivot::wObszarzeOsi(int field) const
{
    // PrepareSortFields() and GetSortField() both filter SortFields with this test. They have to
    // agree, because a position in cbSort is turned back into a field by counting the fields that
    // pass.
    const PivotField &f = pvMain->engine()->field(field);
    return f.visible && (f.area == PivotArea::Column || f.area == PivotArea::Row);
}

// Rebuilds the lists from the current layout of the pivot, so it has to run again after a field is
// hidden, shown or moved to another area. Until then a position in cbSort may no longer match the
// field GetSortField() finds for it.
void TxfmPivot::PrepareSortFields()
{
    if (SortFields.empty() || SortByFields.empty()) {
        paSort->hide();
        return;
    }
    paSort->show();
    const PivotEngine *e = pvMain->engine();
    // Clearing and refilling a combo box changes its current index and emits signals; blocked,
    // they cannot start a handler on a half-filled list.
    const QSignalBlocker cichoSort(cbSort), cichoBy(cbSortBy);
    // Both are read before clear(), which loses them. The text is what finds the entry again,
    // since its position moves when a field before it leaves the axes.
    const int wybrane = cbSort->currentIndex();
    const QString wybraneNazwa = cbSort->currentText();
    cbSort->clear();
    for (int f : SortFields)
        if (wObszarzeOsi(f))
            cbSort->addItem(e->field(f).caption);
    const bool sa = cbSort->count() > 0;
    for (QWidget *w : std::initializer_list<QWidget *>{cbSort, cbSortBy, sedTopValues, clbTopValues})
        w->setEnabled(sa);
    // With no field on an axis, cbSortBy keeps its old entries but is disabled along with the
    // other controls.
    if (!sa)
        return;
    cbSortBy->clear();
    cbSortBy->addItem(QStringLiteral("Alfabetycznie"));
    for (int f : SortByFields)
        cbSortBy->addItem(e->field(f).caption);
    // The first entry; the chosen one stays chosen while it is still offered.
    const int znowu = cbSort->findText(wybraneNazwa);
    cbSort->setCurrentIndex(wybrane >= 0 && znowu >= 0 ? znowu : 0);
    // Comes last, because it loads the settings of the field now selected in cbSort and looks them
    // up in the refilled cbSortBy.
    SortSettingsRead();
}

// Turns a position in cbSort into a field index, skipping the fields the list does not show. With
// SortFields {4, 7, 9} and field 7 hidden, position 1 gives 9 and position 2 gives -1.
int TxfmPivot::GetSortField(int index) const
{
    if (index < 0)
        return -1;
    int n = 0;
    for (int f : SortFields) {
        if (!wObszarzeOsi(f))
            continue;
        if (n == index)
            return f;
        ++n;
    }
    return -1;
}

void TxfmPivot::SortSettingsWrite()
{
    if (SortFields.empty() || SortByFields.empty())
        return;
    const int pole = GetSortField(cbSort->currentIndex());
    if (pole < 0)
        return;
    const int wg = cbSortBy->currentIndex();
    // Entry 0 is the alphabetical order, so entry n stands for SortByFields[n - 1]: entry 2 takes
    // the name of SortByFields[1]. Entry 0 or no selection gives an empty name, which
    // SortSettingsRead() reads back as alphabetical.
    const QString podsumowanie = wg > 0 && size_t(wg) <= SortByFields.size()
        ? pvMain->engine()->field(SortByFields[size_t(wg - 1)]).name
        : QString();
    pvMain->engine()->changeField(pole, [&](PivotField &f) {
        f.topValueCount = sedTopValues->value();
        f.topValueShowOthers = clbTopValues->isChecked();
        f.sortBySummary = podsumowanie;
    });
}

// The reverse of SortSettingsWrite(): shows the settings stored in the selected field. Without a
// selected axis field the controls keep what they show.
void TxfmPivot::SortSettingsRead()
{
    const int pole = GetSortField(cbSort->currentIndex());
    if (pole < 0)
        return;
    const PivotEngine *e = pvMain->engine();
    const PivotField &f = e->field(pole);
    // Loading the controls would otherwise emit the same signals as a change made by the user.
    const QSignalBlocker a(sedTopValues), b(clbTopValues), c(cbSortBy);
    sedTopValues->setValue(f.topValueCount);
    clbTopValues->setChecked(f.topValueShowOthers);
    int wg = 0;
    // The field stores a name and the list needs a position, one higher than in SortByFields
    // because of the alphabetical entry. An empty or unknown name leaves wg at 0.
    for (size_t i = 0; i < SortByFields.size(); ++i)
        if (!f.sortBySummary.isEmpty() && e->field(SortByFields[i]).name == f.sortBySummary)
            wg = int(i) + 1;
    cbSortBy->setCurrentIndex(wg);
}

// ---- filters ----

bool TxfmPivot::IsFiltering() const
{
    return pvMain->engine()->isFiltering();
}

void TxfmPivot::SetFilterWarning()
{
    sbFilters->setVisible(IsFiltering());
}

void TxfmPivot::ClearFilters()
{
    pvMain->engine()->clearFilters();
}

// ---- styles ----

std::optional<PivotStyle> TxfmPivot::ContentStyle(const PivotCell &cell) const
{
    const PivotEngine *e = pvMain->engine();
    const std::vector<int> dane = e->dataFields();
    // The negative check has to stand before the cast to size_t, which would turn -1 into a huge
    // number. Only cells of a data field with a variation go on to get a style.
    if (cell.dataIndex < 0 || size_t(cell.dataIndex) >= dane.size()
        || e->field(dane[size_t(cell.dataIndex)]).variation == PivotVariation::None)
        return std::nullopt;
    const QVariant v = e->cellValue(cell.rowGroup, cell.columnGroup, cell.dataIndex);
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    // Zero counts as a rise. A value that does not convert to a number becomes 0.0 and is styled
    // the same way.
    return stylRepozytorium(v.toDouble() >= 0 ? "cxsPvSummaryVariationPlus" : "cxsPvSummaryVariationMinus");
}

std::optional<PivotStyle> TxfmPivot::FieldHeaderStyle(int field) const
{
    // Marks only fields sorted by a summary; a field in alphabetical order keeps the usual header.
    if (pvMain->engine()->field(field).sortBySummary.isEmpty())
        return std::nullopt;
    return stylRepozytorium("cxsPvSorted");
}

// ---- details strip ----

void TxfmPivot::Szczegoly()
{
    // While the whole strip is hidden, neither its height nor DetailsShown changes, so the flag
    // keeps matching what the strip will show later.
    if (paDetails->isHidden())
        return;
    if (DetailsShown) {
        paDetails->setFixedHeight(paShowDetails->height());
        pcDetails->hide();
        sbPokaz->setText(QStringLiteral("P O K A Ż   S Z C Z E G Ó Ł Y"));
        if (pvMain && pvMain->isVisible())
            pvMain->setFocus();
    } else {
        // A third of the height at the moment of opening, 300 for a pcMain of 900. Being fixed, it
        // does not follow a later resize until the strip is toggled again.
        paDetails->setFixedHeight(pcMain->height() / 3);
        pcDetails->show();
        sbPokaz->setText(QStringLiteral("U K R Y J   S Z C Z E G Ó Ł Y"));
    }
    DetailsShown = !DetailsShown;
}

void TxfmPivot::RefreshDetail(const PivotCell &cell)
{
    std::unique_ptr<QAbstractItemModel> wiersze = pvMain->drillDown(cell);
    // The view gets the new model before the assignment below destroys the old one; in the
    // opposite order it would for a moment point at a deleted model. mdDetails owns the rows from
    // then on.
    tvMain->setModel(wiersze.get());
    mdDetails = std::move(wiersze);
}

QString TxfmPivot::GetDetailsIds() const
{
    int kolumna = -1;
    for (int i = 0; i < tvMain->columnCount(); ++i)
        if (tvMain->column(i).caption == u"ID" || tvMain->column(i).field.compare(u"ID", Qt::CaseInsensitive) == 0)
            kolumna = i;   // by its field too: its caption is the dictionary's word for it
    // A missing ID column and an empty selection both give an empty string, so the caller cannot
    // tell them apart. Two selected rows give text such as "12,15".
    if (kolumna < 0)
        return QString();
    QStringList id;
    for (int r : tvMain->selectedRows())
        id << tvMain->value(r, kolumna).toString();
    return id.join(u',');
}

// ---- drill-down ----

EditItem *TxfmPivot::GetFieldSettings(const QString &name) const
{
    const auto it = FieldSettings.find(name);
    return it == FieldSettings.end() ? nullptr : it->second;
}

bool TxfmPivot::ShowSumSummary(const QString &name) const
{
    return std::find(SumFields.begin(), SumFields.end(), name) != SumFields.end();
}

// The drill-down window: the rows of a cell under the columns of the fields without a variation,
// the footer counting CountField's column and summing those of SumFields. Any error ends it quietly.
void TxfmPivot::DrillData(const PivotCell &cell)
{
    try {
        std::unique_ptr<QAbstractItemModel> wiersze = pvMain->drillDown(cell);
        std::vector<GridColumnSpec> kolumny;
        std::vector<SummaryItem> stopka;
        const PivotEngine *e = pvMain->engine();
        for (int i = 0; i < e->fieldCount(); ++i) {
            const PivotField &f = e->field(i);
            if (f.variation != PivotVariation::None)
                continue;
            GridColumnSpec k;
            k.name = f.name;
            k.field = f.fieldName;
            k.caption = f.caption;
            // Hidden fields become columns too, only not visible ones.
            k.visible = f.visible;
            if (const EditItem *item = GetFieldSettings(f.name))
                k.repositoryItem = item->name();
            kolumny.push_back(k);
            // The count is tested first, so a CountField that is also among SumFields gets the
            // count and no sum.
            if (f.name == CountField)
                stopka.push_back({f.name, SummaryKind::Count, QStringLiteral("# ##0 pozycji"), QString()});
            else if (ShowSumSummary(f.name))
                stopka.push_back({f.name, SummaryKind::Sum, QStringLiteral("# ##0.00"), QString()});
        }
        bool liczba = false;
        // An index that is missing or not a number is passed on as -1; " 12 " is trimmed and gives
        // 12.
        const int indeks = parametr(QStringLiteral("_@MAIN_INDEX")).trimmed().toInt(&liczba);
        const TAppMapa parametry{{QStringLiteral("_@TITLE"), parametr(QStringLiteral("_@TITLE"))},
                                 {QStringLiteral("_@PARENT_MAIN_INDEX"), QString::number(liczba ? indeks : -1)}};
        // The window gets a bare pointer: wiersze still owns the rows and destroys them when this
        // block ends, so they can be used only until the call returns.
        TfmDrillDown::Otworz(parametry, parentWidget(), kolumny, stopka, wiersze.get(), PokazOknoSzczegolow);
    } catch (...) {
        if (IF)
            IF->Log->Error(QStringLiteral("TxfmPivot::DrillData: błąd okna szczegółów"));
    }
}

// ---- export ----

void TxfmPivot::Eksportuj(int format)
{
    static const char *const filtry[] = {"Plik tekstowy (*.txt)", "Plik HTML (*.html)", "Plik programu Excel (*.xlsx)",
                                         "Plik XML (*.xml)"};
    // The number serves both as a position in filtry, less one, and as a GridExportFormat, so the
    // filters have to stand in the order of that enum. Format 3 picks the .xlsx filter.
    if (format < 1 || format > 4)
        return;
    const QString filtr = QString::fromUtf8(filtry[format - 1]);
    // Proposed: the analysis's title in the user's documents folder (the program's folder is no
    // user's to write in).
    const QString proponowany = vyn::rtl::documentsFilePath(
        Tytul(), vyn::widgets::gridExportExtension(GridExportFormat(format)), QStringLiteral("Analiza"));
    vyn::rtl::FileDialogRequest zadanie;
    zadanie.mode = vyn::rtl::FileDialogRequest::Mode::Save;
    zadanie.parent = this;
    zadanie.caption = QStringLiteral("Eksportuj do pliku ...");
    zadanie.fileName = proponowany;
    zadanie.filter = filtr;
    // WybierzPlikEksportu, when set, stands in for the file dialog. An empty name from either ends
    // the export before anything is hidden.
    const QString plik = WybierzPlikEksportu ? WybierzPlikEksportu(proponowany, filtr) : vyn::rtl::fileDialog(zadanie);
    if (plik.isEmpty())
        return;
    // The data and filter areas are hidden while the file is written and come back whether or not
    // the export succeeded, so no early return may be put between the two loops.
    QWidget *obszary[] = {pvMain->areaWidget(PivotArea::Data), pvMain->areaWidget(PivotArea::Filter)};
    for (QWidget *w : obszary)
        w->hide();
    QString blad;
    const bool zapisany = exportPivot(*pvMain, GridExportFormat(format), plik, &blad);
    if (!zapisany && IF)
        IF->Log->Error(QStringLiteral("TxfmPivot::Eksportuj: ") + plik + QStringLiteral(": ") + blad);
    for (QWidget *w : obszary)
        w->show();
    if (zapisany)
        vyn::rtl::showSavedFile(this, plik);
}

// The first time the window takes the lower three quarters of the grid's height at its own edges.
void TxfmPivot::ShowCustomizationForm()
{
    QWidget *lista = pvMain->fieldList();
    if (!CustomizationSized) {
        // A widget never shown may not have its final geometry yet, so it is shown and hidden once
        // before that geometry is read.
        lista->show();
        lista->hide();
        const QRect r = lista->geometry();
        // The left, right and bottom edges stay and only the top moves: with a bottom at 900 and a
        // grid 800 high, the top becomes 900 - 600 = 300.
        lista->setGeometry(QRect(QPoint(r.left(), r.bottom() - pvMain->height() * 3 / 4), r.bottomRight()));
        CustomizationSized = true;
    }
    lista->show();
}

// ---- the chart page ----

void TxfmPivot::pcMainChange()
{
    if (!cxpvChartConnection)
        return;
    if (AppIF)
        AppIF->Czekaj(true, QStringLiteral(" · POBIERAM DANE... · "));
    // Lets the waiting message be painted before the connection is switched. Other pending events
    // run here as well, which is why the current page is read only afterwards.
    QCoreApplication::processEvents();
    cxpvChartConnection->setConnected(pcMain->currentWidget() == tsWykres);
    if (AppIF)
        AppIF->Czekaj(false);
}

void TxfmPivot::cbRodzajWykresuPropertiesChange()
{
    // Has to follow the order of the entries in cbRodzajWykresu. An index outside the table, such
    // as -1, falls back to the area chart.
    static const ChartDiagram rodzaje[] = {ChartDiagram::Area, ChartDiagram::Bar, ChartDiagram::Column,
                                           ChartDiagram::Line, ChartDiagram::Pie};
    const int i = cbRodzajWykresu->currentIndex();
    cxgrChart->setActiveDiagram(i >= 0 && i < 5 ? rodzaje[i] : ChartDiagram::Area);
}

void TxfmPivot::PrintChart()
{
    if (!IF)
        return;
    TvynParametry p;
    p.Ins(QStringLiteral("TYT"), Tytul());
    p.Ins(QStringLiteral("PRINTING_ENABLED"), QStringLiteral("1"));
    p.Obiekty.Ins(QStringLiteral("COMPONENT"), cxgrChart);
    IF->Exe(QStringLiteral("PRINT_GRID"), &p);
}

// ---- printing, title, help ----

bool TxfmPivot::SaRekordy() const
{
    return rdMain->xSaRekordy();
}

void TxfmPivot::DrukujGrid()
{
    if (!IF)
        return;
    TxPrintablePivotGrid wydruk(pvMain);
    TvynParametry p;
    p.Ins(QStringLiteral("TYT"), Tytul());
    p.Ins(QStringLiteral("HIDE_DATAFIELDS"), QStringLiteral("1"));
    // Both wydruk and p are locals, so the pointers handed to PRINT_GRID hold only until Exe()
    // returns.
    p.Obiekty.Ins(QStringLiteral("COMPONENT"), &wydruk);
    IF->Exe(QStringLiteral("PRINT_GRID"), &p);
}

QString TxfmPivot::Tytul()
{
    // A navigation entry or the frame itself names the title TITLE, the analyses launcher _@TITLE.
    const QString tekst = GetParam(QStringLiteral("TITLE"));
    return tekst.isEmpty() ? parametr(QStringLiteral("_@TITLE")) : tekst;
}

void TxfmPivot::ShowTitle()
{
    QString tekst = Tytul();
    if (AppDebug && AppDebug->IsDebug())
        tekst += QStringLiteral("  K: ") + QString::fromLatin1(metaObject()->className()) + QStringLiteral(" T: ")
            + QStringLiteral("DbT");
    // An empty title leaves the label's earlier text in place, and the panel is shown if that text
    // holds more than spaces.
    if (!tekst.isEmpty())
        stxTytul->setText(tekst);
    if (!stxTytul->text().trimmed().isEmpty())
        paTitle->show();
}

void TxfmPivot::CentrujTytul()
{
    if (paTitle->isHidden())
        return;
    // The label has to take the size of its text before its width is used: 200 in a panel of 600
    // puts it at x = 200. The vertical position stays.
    stxTytul->adjustSize();
    stxTytul->move((paTitle->width() - stxTytul->width()) / 2, stxTytul->y());
}

QString TxfmPivot::TytulBezUkladu() const
{
    return Uklady->TytulBezUkladu();
}

// The two parts of the key use the index differently. With an offset of 1000 and _@MAIN_INDEX 25,
// Mi is "1025", while Plik holds the plain text, as in "user_7_qpv25_3" plus the extension. A
// missing offset or an index that is not a number counts as 0 in Mi.
TxUkladyAnalizKlucz TxfmPivot::KluczUkladow() const
{
    TxUkladyAnalizKlucz k;
    const QString mi = parametr(QStringLiteral("_@MAIN_INDEX"));
    const int przesuniecie =
        AppIF && AppIF->AppConst ? AppIF->AppConst->Const(QStringLiteral("MAIN_INDEX_PIVOT_OFFSET")).toInt() : 0;
    k.Mi = QString::number(przesuniecie + mi.toInt());
    const QString uzytkownik = AppData ? AppLog::vynValue(&AppData->Uzytkownik(), QStringLiteral("ID")) : QString();
    const QString rozszerzenie =
        AppIF && AppIF->AppConst ? AppIF->AppConst->Const(QStringLiteral("ROZSZERZENIE_PLIKOW_USTAWIEN")) : QString();
    k.Plik = QStringLiteral("user_") + uzytkownik + QStringLiteral("_qpv") + mi + u'_'
        + parametr(QStringLiteral("_@MASTER_MI")) + rozszerzenie;
    return k;
}

void TxfmPivot::sbPomocClick()
{
    // Without a registered help function the click does nothing.
    if (!IF || !IF->Funkcje.Exs(QStringLiteral("Sst_Pomoc")))
        return;
    TvynParametry p;
    p.Ins(QStringLiteral("LINK"), LinkPomocy());
    IF->F(QStringLiteral("Sst_Pomoc"), &p);
}

QString TxfmPivot::LinkPomocy() const
{
    return TxfrOknoBazowe::LinkPomocy(objectName());
}
