// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynPrintingSystemTools.h"

#include "Convert.h"
#include "DialogExec.h"
#include "FileDialog.h"
#include "MessageBox.h"
#include "Paths.h"
#include "GridChartView.h"
#include "Report.h"
#include "ReportExport.h"
#include "ReportPreview.h"
#include "uAppLogPomoc.h"
#include "uvynDevExpressPl.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"
#include "uxGridsPrintFastReport.h"
#include "uxPrintableGrid.h"
#include "uxPrintableGridView.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <map>

using namespace vyn::report;

namespace {

// Prints a grid, table, pivot or chart and shows the result in a preview dialog of its own.
// TvynPrintingSystemTools::Action wraps the component in a printable grid, lets
// TxGridsPrintFastReport build the report and installs a preview function that opens
// TvynPodgladWydruku on it; a chart skips the builder and gets a ready-made sheet. The allowed
// commands and the page margins travel through the action's private state, so they have to be set
// before the dialog is created. The dialog refers to the report without copying it, which works
// because it runs modally while the report is alive.
QString tekst(const char *identyfikator)
{
    return TvynDevExpressPl::TekstPolski(identyfikator);
}

// A table view as grid printing reads it: its model's columns as the view shows them.
class WidokTabeli : public TxPrintableGrid
{
public:
    // The view is borrowed and must outlive this adapter, which Action keeps only for one print.
    explicit WidokTabeli(const QTableView *widok) : m_widok(widok) {}

    // Zero columns for a view without a model keeps loops over the columns away from the methods
    // below, which use model() untested.
    int columnCount() const override { return model() ? model()->columnCount() : 0; }
    QString columnCaption(int c) const override
    {
        return model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    QString columnField(int c) const override
    {
        // The model may name the field of a column under UserRole in its header; without that the
        // caption serves as the field name.
        const QVariant pole = model()->headerData(c, Qt::Horizontal, Qt::UserRole);
        return pole.isValid() ? pole.toString() : columnCaption(c);
    }
    int columnWidth(int c) const override { return m_widok->columnWidth(c); }
    bool columnVisible(int c) const override { return !m_widok->isColumnHidden(c); }
    const QAbstractItemModel *model() const override { return m_widok->model(); }
    QList<int> selectedRows() const override
    {
        QList<int> wiersze;
        // selectedRows() reports only rows selected in full, so a few selected cells count as no
        // selected row.
        if (const QItemSelectionModel *zaznaczenie = m_widok->selectionModel())
            for (const QModelIndex &i : zaznaczenie->selectedRows())
                wiersze << i.row();
        return wiersze;
    }

private:
    const QTableView *m_widok;
};

// The title on the first page, the page number at the left of the footer.
void ustawStrone(Page &strona, const QString &tytul)
{
    // The margins are in millimetres and the page width in report units, hence the conversion
    // before subtracting.
    const double szerokosc = strona.width() - (strona.margins.left() + strona.margins.right()) * kUnitsPerMm;
    // Rewrites the memos the builder already put in the footer and adds none, so a page without a
    // footer band gets no number.
    for (Band &pas : strona.bands)
        if (pas.kind == BandKind::PageFooter)
            for (Memo &m : pas.memos) {
                m.text = QStringLiteral("[Page]");
                m.alignment = Qt::AlignLeft | Qt::AlignVCenter;
                m.font.size = 10;
            }
    // Returns only after the footer is done, so a print without a title keeps its page number and
    // gets no blank title band.
    if (tytul.isEmpty())
        return;
    Band pas;
    pas.name = QStringLiteral("Title_band");
    pas.kind = BandKind::ReportTitle;
    pas.height = 30;
    Memo m;
    m.name = QStringLiteral("Memo_title");
    m.width = szerokosc;
    m.height = 30;
    m.text = tytul;
    m.expressions = false;   // the title prints as written, brackets included
    m.font.size = 12;
    m.font.bold = true;
    pas.memos << m;
    strona.bands.prepend(pas);
}

// Shows every print of its lifetime in the program's own preview.
class PodgladWlasny
{
public:
    // setPreviewFunction returns the function in force until now. It is held here so that the
    // destructor can put it back, also when an exception leaves the scope.
    explicit PodgladWlasny(std::function<void(const PreparedReport &, QWidget *)> pokaz)
        : m_poprzedni(setPreviewFunction(std::move(pokaz)))
    {}
    ~PodgladWlasny() { setPreviewFunction(std::move(m_poprzedni)); }
    // Two copies would each restore the earlier function, at different times, so copying is ruled
    // out.
    PodgladWlasny(const PodgladWlasny &) = delete;
    PodgladWlasny &operator=(const PodgladWlasny &) = delete;

private:
    PreviewFunction m_poprzedni;
};

// A chart as one landscape sheet: the title, the chart's picture fitted below it, the page number.
PreparedReport raportWykresu(const QImage &obraz, const QString &tytul, QMarginsF &marginesy)
{
    PreparedReport raport;
    raport.orientation = QPageLayout::Landscape;
    Sheet kartka;
    kartka.orientation = QPageLayout::Landscape;
    // Output only: replaces what the caller held with the same 10 mm that `brzeg` uses below.
    marginesy = QMarginsF(10, 10, 10, 10);
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    // The A4 size comes in portrait, 210 by 297 mm, so height and width change places for the
    // landscape sheet.
    const double szerokosc = a4.height() * kUnitsPerMm, wysokosc = a4.width() * kUnitsPerMm;
    const double brzeg = 10 * kUnitsPerMm;
    // Top of the next object. A title takes 30 units and a gap of 10, so the picture starts at
    // `brzeg` + 40 with a title and at `brzeg` without one.
    double y = brzeg;
    if (!tytul.isEmpty()) {
        PlacedMemo t;
        t.rect = QRectF(brzeg, y, szerokosc - 2 * brzeg, 30);
        t.text = tytul;
        Font &czcionka = kartka.ownStyle(t).font;
        czcionka.size = 12;
        czcionka.bold = true;
        kartka.memos << t;
        y += 40;
    }
    PlacedMemo wykres;
    kartka.ownStyle(wykres).kind = ObjectKind::Picture;
    kartka.setPicture(wykres, obraz);
    // The last 30 units keep room for the page number: 20 for its height and 10 for the gap above
    // it. With a title the picture is thus `wysokosc` - 2 * `brzeg` - 70 high.
    wykres.rect = QRectF(brzeg, y, szerokosc - 2 * brzeg, wysokosc - y - brzeg - 30);
    kartka.memos << wykres;
    PlacedMemo strona;
    strona.rect = QRectF(brzeg, wysokosc - brzeg - 20, 100, 20);
    // A plain figure is enough, as the report has just this one sheet.
    strona.text = QStringLiteral("1");
    kartka.ownStyle(strona).alignment = Qt::AlignLeft | Qt::AlignVCenter;
    kartka.memos << strona;
    raport.sheets << kartka;
    return raport;
}

// The printed columns' widths on the screen.
double szerokoscKolumn(const TxPrintableGrid &siatka)
{
    // Hidden columns are left out and a negative width counts as 0. Both the orientation and the
    // scale are worked out from this sum, so they agree on what is printed.
    double suma = 0;
    for (int c = 0; c < siatka.columnCount(); ++c)
        if (siatka.columnVisible(c))
            suma += std::max(siatka.columnWidth(c), 0);
    return suma;
}

// The printable row of a page of that orientation.
double szerokoscWiersza(QPageLayout::Orientation orientacja, const TxGridsPrintFastReport &wydruk)
{
    // This page is made only to learn its width in the given orientation and is not printed.
    Page strona;
    strona.orientation = orientacja;
    return strona.width() - wydruk.getExMargin();
}

// The builder's orientation option: portrait when the printed columns fit a portrait page, else landscape.
QString orientacja(const TxPrintableGrid &siatka, const TxGridsPrintFastReport &wydruk)
{
    // With a portrait row of 700, columns of 600 or exactly 700 give "pionowy" and columns of 900
    // give "poziomy". Action compares the result with "pionowy", so the spelling must stay the
    // same in both places.
    return szerokoscKolumn(siatka) <= szerokoscWiersza(QPageLayout::Portrait, wydruk) ? QStringLiteral("pionowy")
                                                                                      : QStringLiteral("poziomy");
}

// The height a title needs wrapped in its memo (report units: pixels at 96 dpi).
double wysokoscTytulu(const Memo &m)
{
    QFont f(m.font.family);
    // Converts points to pixels at 96 dpi, so 12 points become 16 pixels. The lower bound of 1 is
    // there because Qt accepts only a pixel size above 0.
    f.setPixelSize(std::max(1, qRound(m.font.size * 96.0 / 72.0)));
    f.setBold(m.font.bold);
    f.setItalic(m.font.italic);
    // The huge height leaves the width as the only limit. A memo 100 wide wraps its text at 96,
    // and a measured height of 30.4 is rounded up to 31 and returned as 34.
    const QRectF potrzeba =
        QFontMetricsF(f).boundingRect(QRectF(0, 0, std::max(1.0, m.width - 4), 1e6), Qt::TextWordWrap, m.text);
    return std::ceil(potrzeba.height()) + 3;
}

// Columns squeezed below their screen widths (skala < 1) keep a readable row: the text shrinks with
// them down to 6 points, and the column titles wrap onto as many lines as they need, every title
// of a row as tall as the tallest.
void czytelnie(Page &strona, double skala)
{
    for (Band &pas : strona.bands) {
        const bool naglowek = pas.kind == BandKind::Header;
        // Other bands are skipped, so the title and the footer keep the sizes ustawStrone gave
        // them.
        if (!naglowek && pas.kind != BandKind::MasterData && pas.kind != BandKind::DetailData)
            continue;
        double wysokosc = pas.height;
        for (Memo &m : pas.memos) {
            // At a scale of 0.8 a 10 point text becomes 8; at 0.5 it would be 5 and is held at 6.
            // A scale of 1 or more leaves the text alone, so spare width never enlarges it.
            if (skala < 1)
                m.font.size = std::max(6.0, m.font.size * skala);
            // Measured after the font was reduced, because the height depends on the final size.
            // Rotated titles are not wrapped or measured, yet they still receive the common height
            // below.
            if (naglowek && m.rotation == 0) {
                m.wordWrap = true;
                wysokosc = std::max(wysokosc, wysokoscTytulu(m));
            }
        }
        if (!naglowek)
            continue;
        // The search for the tallest title started from the band's own height, so the row can grow
        // but not shrink.
        pas.height = wysokosc;
        // Needs a second pass, since the tallest title is known only once all of them were
        // measured.
        for (Memo &m : pas.memos)
            m.height = wysokosc;
    }
}

// Compares as text, so a value that does not read exactly "1" counts as no.
bool jedynka(const QVariant &wartosc)
{
    return vyn::rtl::VarToStr(wartosc) == u"1";
}

}   // namespace

TxPrintablePivot::~TxPrintablePivot() = default;

// ---- the preview -------------------------------------------------------------------------------------

namespace {

// The formats the preview exports to, in the menu order of the print forms (the report engine's writers).
struct FormatEksportu
{
    // The engine's code of the writer; the menu entry carries it as its data to `eksportuj`.
    int kod;
    const char *tytul;
};
const FormatEksportu kFormaty[] = {
    {ExportSimpleText, "Eksportuj do TXT"}, {ExportCsv, "Eksportuj do CSV"}, {ExportHtml, "Eksportuj do HTML"},
    {ExportRtf, "Eksportuj do RTF"},        {ExportPdf, "Eksportuj do PDF"}, {ExportXls, "Eksportuj do XLS"},
    {ExportXml, "Eksportuj do XML"},
};

// The report with the margins drawn as a grey frame on each sheet.
PreparedReport zMarginesami(const PreparedReport &raport, const QMarginsF &marginesy)
{
    // The frame goes into a copy because printing and exporting use the original report, which
    // must stay without it.
    PreparedReport kopia = raport;
    for (int i = 0; i < kopia.pageCount(); ++i) {
        // Asked for each sheet, since the layout may differ between them. The pixels at 96 dpi are
        // the report's own units, so they combine with the converted margins.
        const QSizeF kartka = kopia.pageLayout(i).fullRectPixels(96).size();
        PlacedMemo ramka;
        ramka.rect = QRectF(marginesy.left() * kUnitsPerMm, marginesy.top() * kUnitsPerMm,
                            kartka.width() - (marginesy.left() + marginesy.right()) * kUnitsPerMm,
                            kartka.height() - (marginesy.top() + marginesy.bottom()) * kUnitsPerMm);
        PlacedStyle &styl = kopia.sheets[i].ownStyle(ramka);
        styl.frame = FrameAll;
        styl.frameColor = Qt::gray;
        kopia.sheets[i].memos << ramka;
    }
    return kopia;
}

}   // namespace

struct TvynPodgladWydruku::Prywatne
{
    Prywatne(const PreparedReport &r, Polecenia p, const QMarginsF &m) : raport(r), polecenia(p), marginesy(m) {}

    // A reference, so the caller's report has to live longer than the dialog.
    const PreparedReport &raport;
    const Polecenia polecenia;
    const QMarginsF marginesy;
    QString nazwaPliku;
    // The preview widget is given the address of this copy, so it has to be a member and not a
    // local of the handler.
    PreparedReport zRamka;   // shown while the margins are
    // One printer shared by the print dialog, the page setup and the grey switch, so what is set
    // in one of them holds for the next print.
    QPrinter drukarka{QPrinter::HighResolution};
    ReportPreview *podglad = nullptr;
    QLabel *strona = nullptr;
    // Stays null when StyleWydruku is not among the commands.
    QAction *skalaSzarosci = nullptr;
    // Holds only the commands offered; zoom, paging and closing are not entered here.
    std::map<Polecenie, QAction *> akcje;
};

TvynPodgladWydruku::TvynPodgladWydruku(const PreparedReport &raport, Polecenia polecenia, const QMarginsF &marginesy,
                                       QWidget *parent)
    : QDialog(parent),
      d(std::make_unique<Prywatne>(raport, polecenia, marginesy))
{
    setObjectName(QStringLiteral("PodgladWydruku"));
    // The printer starts from the report's paper and orientation, so a landscape report is not
    // sent to a portrait page by default.
    d->drukarka.setPageLayout(raport.pageLayout());
    d->podglad = new ReportPreview(this);
    d->podglad->setObjectName(QStringLiteral("pvPodglad"));
    d->podglad->setThumbnailsVisible(false);
    d->podglad->setOutlineVisible(false);

    auto *pasek = new QToolBar(this);
    // `pasek` is captured as a pointer by value and the dialog is the context of the connection,
    // so the reaction ends with the dialog. Handlers may leave out the checked flag that
    // `triggered` sends.
    const auto dodaj = [this, pasek](const QString &tytul, auto &&reakcja) {
        QAction *a = pasek->addAction(tytul);
        connect(a, &QAction::triggered, this, reakcja);
        return a;
    };
    if (polecenia & Drukuj)
        d->akcje[Drukuj] = dodaj(tekst("sdxMenuFilePrint"), [this] {
            // The dialog writes the choices straight into the shared printer. Printing takes
            // `raport`, so the margin frame does not reach the paper even while it is shown.
            QPrintDialog wybor(&d->drukarka, this);
            if (wybor.exec() == QDialog::Accepted)
                d->raport.print(d->drukarka);
        });
    if (polecenia & Eksport) {
        QAction *eksport = pasek->addAction(QStringLiteral("Eksportuj"));
        auto *menu = new QMenu(this);
        menu->setObjectName(QStringLiteral("pmEksport"));
        // A format without a writer in the engine gets no entry, so the menu can be shorter than
        // the table.
        for (const FormatEksportu &f : kFormaty)
            if (vyn::report::exporter(f.kod))
                menu->addAction(QString::fromUtf8(f.tytul))->setData(f.kod);
        // A single connection on the menu serves every format, and the code in the entry's data
        // tells them apart.
        connect(menu, &QMenu::triggered, this, [this](const QAction *a) { eksportuj(a->data().toInt()); });
        eksport->setMenu(menu);
        // The action has no reaction of its own, so the button has to open its menu at the first
        // click.
        if (auto *przycisk = qobject_cast<QToolButton *>(pasek->widgetForAction(eksport)))
            przycisk->setPopupMode(QToolButton::InstantPopup);
        d->akcje[Eksport] = eksport;
    }
    if (polecenia & UstawieniaStrony)
        d->akcje[UstawieniaStrony] = dodaj(tekst("sdxMenuFilePageSetup"), [this] {
            // Changes only the printer's settings; the report is not laid out again and the pages
            // on the screen stay as they were.
            QPageSetupDialog ustawienia(&d->drukarka, this);
            ustawienia.exec();
        });
    if (polecenia & StyleWydruku) {
        QAction *style = pasek->addAction(tekst("sdxMenuPrintStyles"));
        auto *menu = new QMenu(this);
        d->skalaSzarosci = menu->addAction(tekst("sdxPrintUsingGrayShading"));
        d->skalaSzarosci->setCheckable(true);
        // Affects only the printer's output; the pages in the preview keep their colours.
        connect(d->skalaSzarosci, &QAction::toggled, this,
                [this](bool szary) { d->drukarka.setColorMode(szary ? QPrinter::GrayScale : QPrinter::Color); });
        style->setMenu(menu);
        if (auto *przycisk = qobject_cast<QToolButton *>(pasek->widgetForAction(style)))
            przycisk->setPopupMode(QToolButton::InstantPopup);
        d->akcje[StyleWydruku] = style;
    }
    if (polecenia & Marginesy) {
        // The current page is read before the report is switched and set again afterwards, so the
        // user stays on the same page.
        QAction *a = dodaj(tekst("sdxMenuViewMargins"), [this](bool widoczne) {
            const int strona = d->podglad->currentPage();
            // Built at the moment of switching on, while the preview still shows `raport`, so the
            // copy on display is not replaced under it.
            if (widoczne)
                d->zRamka = zMarginesami(d->raport, d->marginesy);
            d->podglad->setReport(widoczne ? &d->zRamka : &d->raport);
            d->podglad->setPage(strona);
        });
        // Being checkable is what makes `triggered` carry alternately true and false to the
        // handler above.
        a->setCheckable(true);
        d->akcje[Marginesy] = a;
    }
    // Without any command the toolbar would otherwise begin with a separator.
    if (!d->akcje.empty())
        pasek->addSeparator();
    dodaj(tekst("sdxHintZoomPageWidth"), [this] { d->podglad->setZoomMode(ReportPreview::PageWidth); });
    dodaj(tekst("sdxHintZoomWholePage"), [this] { d->podglad->setZoomMode(ReportPreview::WholePage); });
    // The two zoom steps are inverse: 100 goes to 125 with this one and back to 100 with the next.
    dodaj(QStringLiteral("Powiększ"), [this] { d->podglad->setZoom(d->podglad->zoom() * 1.25); });
    dodaj(QStringLiteral("Pomniejsz"), [this] { d->podglad->setZoom(d->podglad->zoom() / 1.25); });
    pasek->addSeparator();
    dodaj(tekst("sdxHintGotoPageFirst"), [this] { d->podglad->first(); });
    dodaj(tekst("sdxHintGotoPagePrev"), [this] { d->podglad->prior(); });
    d->strona = new QLabel(this);
    pasek->addWidget(d->strona);
    dodaj(tekst("sdxHintGotoPageNext"), [this] { d->podglad->next(); });
    dodaj(tekst("sdxHintGotoPageLast"), [this] { d->podglad->last(); });
    pasek->addSeparator();
    dodaj(tekst("sdxBtnClose"), [this] { reject(); });
    // Connected before setReport below, so that a page change it signals already reaches the
    // label.
    connect(d->podglad, &ReportPreview::pageChanged, this, [this](int strona, int stron) {
        d->strona->setText(QStringLiteral(" %1 %2 %3 ").arg(strona).arg(tekst("sdxOf")).arg(stron));
    });

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(pasek);
    uklad->addWidget(d->podglad, 1);
    d->podglad->setReport(&d->raport);
    d->podglad->setZoomMode(ReportPreview::PageWidth);
}

void TvynPodgladWydruku::eksportuj(int kod)
{
    // An unknown code ends here without a message. The menu offers only codes that had a writer
    // when it was built.
    const vyn::report::ReportExporter *pisarz = vyn::report::exporter(kod);
    if (!pisarz)
        return;
    ExportRequest prosba;
    // The suggested name is the one given to UstawNazwePliku, which therefore has to be called
    // before the user exports.
    prosba.fileName = vyn::rtl::documentsFilePath(d->nazwaPliku, pisarz->extension());
    prosba.title = d->nazwaPliku;
    prosba.parent = this;
    QString blad;
    QString zapisany;
    // Exports `raport`, without the margin frame. Success shows the saved file and a failure with
    // a text shows that text, while a false result without a text ends quietly.
    if (exportReport(d->raport, kod, prosba, &blad, &zapisany))
        vyn::rtl::showSavedFile(this, zapisany);
    else if (!blad.isEmpty())
        vyn::rtl::messageBox(
            {QString(), QStringLiteral("Nie udało się zapisać wydruku.\n") + blad, vyn::rtl::MessageKind::Error});
}

void TvynPodgladWydruku::UstawNazwePliku(const QString &nazwa)
{
    d->nazwaPliku = nazwa;
}

// Defined here because destroying the unique_ptr needs the complete type Prywatne, which is known
// only in this unit.
TvynPodgladWydruku::~TvynPodgladWydruku() = default;

TvynPodgladWydruku::Polecenia TvynPodgladWydruku::polecenia() const
{
    return d->polecenia;
}

QAction *TvynPodgladWydruku::akcja(Polecenie polecenie) const
{
    // Uses find because operator[] would add a null entry for a command that was not offered.
    const auto it = d->akcje.find(polecenie);
    return it == d->akcje.end() ? nullptr : it->second;
}

ReportPreview *TvynPodgladWydruku::podglad() const
{
    return d->podglad;
}

const PreparedReport &TvynPodgladWydruku::raport() const
{
    return d->raport;
}

// ---- the action ----------------------------------------------------------------------------------------

struct TvynPrintingSystemTools::Prywatne
{
    // Set by Action for the current component and read when the dialog is built.
    TvynPodgladWydruku::Polecenia polecenia;
    // Filled while the report is being built and read afterwards by the preview function.
    QMarginsF marginesy;
};

TvynPrintingSystemTools::TvynPrintingSystemTools()
    : TvynAction(QStringLiteral("PRINT_GRID")),
      d(std::make_unique<Prywatne>())
{}

TvynPrintingSystemTools::~TvynPrintingSystemTools() = default;

TvynPodgladWydruku::Polecenia TvynPrintingSystemTools::Polecenia() const
{
    return d->polecenia;
}

void TvynPrintingSystemTools::OnBeforePreview(TvynPodgladWydruku *podglad) const
{
    podglad->setWindowTitle(QStringLiteral("Podgląd wydruku"));
    // Setting window flags hides a window that is already visible, so this has to run before the
    // dialog is shown.
    podglad->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                            | Qt::WindowContextHelpButtonHint);
    podglad->setWindowState(Qt::WindowMaximized);
}

// Returns true for a finished print, for a component it cannot print and for a failure alike; an
// exception is seen only in the log.
QVariant TvynPrintingSystemTools::Action(TvynParametry *p)
{
    if (!p)
        return true;
    try {
        QObject *komponent = p->Obiekty.Val(QStringLiteral("COMPONENT"));
        const QString tytul = vyn::rtl::VarToStr(p->Val(QStringLiteral("TYT")));

        // A chart prints its picture on a sheet of its own.
        if (auto *wykres = qobject_cast<vyn::widgets::GridChartView *>(komponent)) {
            // Cleared first, so that commands of an earlier print do not carry over. Without
            // PRINTING_ENABLED = "1" the preview offers just zoom, paging and closing.
            d->polecenia = {};
            if (jedynka(p->Val(QStringLiteral("PRINTING_ENABLED"))))
                d->polecenia =
                    TvynPodgladWydruku::Drukuj | TvynPodgladWydruku::Eksport | TvynPodgladWydruku::UstawieniaStrony;
            // The picture is taken from the screen, so the chart prints in its present state and
            // size, fitted to the sheet.
            const PreparedReport raport = raportWykresu(wykres->chartWidget()->grab().toImage(), tytul, d->marginesy);
            TvynPodgladWydruku okienko(raport, d->polecenia, d->marginesy, wykres->window());
            okienko.UstawNazwePliku(tytul);
            OnBeforePreview(&okienko);
            vyn::rtl::execDialog(okienko);
            return true;
        }

        // `wlasna` owns an adapter made for this print, while `siatka` only points to the grid in
        // use. A component that is itself a printable grid is used directly and not owned.
        std::unique_ptr<TxPrintableGrid> wlasna;
        TxPrintableGrid *siatka = nullptr;
        if (const auto *pivot = dynamic_cast<const TxPrintablePivot *>(komponent)) {
            // A pivot gets these five commands without regard to PRINTING_ENABLED.
            d->polecenia |= TvynPodgladWydruku::Drukuj | TvynPodgladWydruku::Eksport
                | TvynPodgladWydruku::UstawieniaStrony | TvynPodgladWydruku::StyleWydruku
                | TvynPodgladWydruku::Marginesy;
            wlasna = pivot->printableGrid(!jedynka(p->Val(QStringLiteral("HIDE_DATAFIELDS"))));
            siatka = wlasna.get();
        } else if ((siatka = dynamic_cast<TxPrintableGrid *>(komponent)) != nullptr
                   || qobject_cast<const QTableView *>(komponent) || (wlasna = TxPrintableGridView::of(komponent))) {
            // The condition tries three cases in order: the component is itself a printable grid,
            // it is a table view, or TxPrintableGridView can wrap it. `wlasna` is set here only by
            // the third.
            d->polecenia = {};
            if (jedynka(p->Val(QStringLiteral("PRINTING_ENABLED"))))
                d->polecenia =
                    TvynPodgladWydruku::Drukuj | TvynPodgladWydruku::Eksport | TvynPodgladWydruku::UstawieniaStrony;
            if (wlasna)
                siatka = wlasna.get();
            // With neither pointer set, only the table view case is left, so the cast below cannot
            // give null.
            if (!siatka) {
                wlasna = std::make_unique<WidokTabeli>(qobject_cast<const QTableView *>(komponent));
                siatka = wlasna.get();
            }
        }
        if (!siatka)
            return true;

        TxGridsPrintFastReport wydruk;
        const QString uklad = orientacja(*siatka, wydruk);
        const double kolumny = szerokoscKolumn(*siatka);
        const double wiersz =
            szerokoscWiersza(uklad == u"pionowy" ? QPageLayout::Portrait : QPageLayout::Landscape, wydruk);
        // Columns 1250 wide on a row of 1000 give 0.8, which shrinks a 10 point text to 8. Columns
        // 500 wide give 2, which leaves the text alone. A total of 0 would divide by zero and
        // counts as 1.
        const double skala = kolumny > 0 ? wiersz / kolumny : 1;
        // Runs while PrintGrid builds the page, so capturing the local title by reference is
        // enough. The margins are stored here in time for the preview that follows.
        wydruk.OnPage = [this, &tytul, skala](Page &strona) {
            ustawStrone(strona, tytul);
            czytelnie(strona, skala);
            d->marginesy = strona.margins;
        };
        // The component need not be a widget; the dialog then opens without a parent.
        QWidget *okno = qobject_cast<QWidget *>(komponent);
        // Has to exist before PrintGrid and until it returns. The variable needs its name, as an
        // unnamed temporary would put the earlier preview back at once.
        const PodgladWlasny podglad([this, okno, &tytul](const PreparedReport &raport, QWidget *) {
            TvynPodgladWydruku okienko(raport, d->polecenia, d->marginesy, okno ? okno->window() : nullptr);
            okienko.UstawNazwePliku(tytul);
            OnBeforePreview(&okienko);
            vyn::rtl::execDialog(okienko);
        });
        // The orientation is the sixth entry, at index 5, so the empty strings before it hold its
        // place.
        const QStringList opcje{QString(), QString(), QString(), QString(), QString(), uklad};
        QList<TxPrintableGrid *> szczegoly;
        // Only a TxPrintableGridView can bring a detail grid here; for other grids the list stays
        // empty.
        if (const auto *widok = dynamic_cast<const TxPrintableGridView *>(siatka); widok && widok->detail())
            szczegoly << widok->detail();
        wydruk.PrintGrid(siatka, szczegoly, &opcje);
    } catch (...) {
        // The interface is tested before logging, since this handler must not fail itself. The
        // exception goes no further and the action still returns true.
        if (getIF())
            getIF()->Log->Error(QStringLiteral("[PRINT_GRID] ") + AppLogPomoc::OpisWyjatku());
    }
    return true;
}
