// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynPrintingSystemTools.h"

#include "Convert.h"
#include "GridChartView.h"
#include "Report.h"
#include "uAppLogPomoc.h"
#include "uvynDevExpressPl.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"
#include "uxGridsPrintFastReport.h"
#include "uxPrintableGrid.h"
#include "uxPrintableGridView.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <map>

using namespace vyn::report;

namespace {

QString tekst(const char *identyfikator)
{
    return TvynDevExpressPl::TekstPolski(identyfikator);
}

// A table view as grid printing reads it: its model's columns as the view shows them.
class WidokTabeli : public TxPrintableGrid
{
public:
    explicit WidokTabeli(const QTableView *widok) : m_widok(widok) {}

    int columnCount() const override { return model() ? model()->columnCount() : 0; }
    QString columnCaption(int c) const override
    {
        return model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    QString columnField(int c) const override
    {
        const QVariant pole = model()->headerData(c, Qt::Horizontal, Qt::UserRole);
        return pole.isValid() ? pole.toString() : columnCaption(c);
    }
    int columnWidth(int c) const override { return m_widok->columnWidth(c); }
    bool columnVisible(int c) const override { return !m_widok->isColumnHidden(c); }
    const QAbstractItemModel *model() const override { return m_widok->model(); }
    QList<int> selectedRows() const override
    {
        QList<int> wiersze;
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
    const double szerokosc = strona.width() - (strona.margins.left() + strona.margins.right()) * kUnitsPerMm;
    for (Band &pas : strona.bands)
        if (pas.kind == BandKind::PageFooter)
            for (Memo &m : pas.memos) {
                m.text = QStringLiteral("[Page]");
                m.alignment = Qt::AlignLeft | Qt::AlignVCenter;
                m.font.size = 10;
            }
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
    explicit PodgladWlasny(std::function<void(const PreparedReport &, QWidget *)> pokaz)
        : m_poprzedni(setPreviewFunction(std::move(pokaz)))
    {
    }
    ~PodgladWlasny() { setPreviewFunction(std::move(m_poprzedni)); }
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
    marginesy = QMarginsF(10, 10, 10, 10);
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    const double szerokosc = a4.height() * kUnitsPerMm, wysokosc = a4.width() * kUnitsPerMm;
    const double brzeg = 10 * kUnitsPerMm;
    double y = brzeg;
    if (!tytul.isEmpty()) {
        PlacedMemo t;
        t.rect = QRectF(brzeg, y, szerokosc - 2 * brzeg, 30);
        t.text = tytul;
        t.font.size = 12;
        t.font.bold = true;
        kartka.memos << t;
        y += 40;
    }
    PlacedMemo wykres;
    wykres.kind = ObjectKind::Picture;
    wykres.picture = obraz;
    wykres.rect = QRectF(brzeg, y, szerokosc - 2 * brzeg, wysokosc - y - brzeg - 30);
    kartka.memos << wykres;
    PlacedMemo strona;
    strona.rect = QRectF(brzeg, wysokosc - brzeg - 20, 100, 20);
    strona.text = QStringLiteral("1");
    strona.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    kartka.memos << strona;
    raport.sheets << kartka;
    return raport;
}

bool jedynka(const QVariant &wartosc)
{
    return vyn::rtl::VarToStr(wartosc) == u"1";
}

} // namespace

TxPrintablePivot::~TxPrintablePivot() = default;

// ---- the preview -------------------------------------------------------------------------------------

struct TvynPodgladWydruku::Prywatne
{
    Prywatne(const PreparedReport &r, Polecenia p, const QMarginsF &m) : raport(r), polecenia(p), marginesy(m) {}

    const PreparedReport &raport;
    const Polecenia polecenia;
    const QMarginsF marginesy;
    QPrinter drukarka{QPrinter::HighResolution};
    QPrintPreviewWidget *podglad = nullptr;
    QLabel *strona = nullptr;
    QAction *skalaSzarosci = nullptr;
    std::map<Polecenie, QAction *> akcje;

    void rysuj(QPrinter *cel) const
    {
        cel->setFullPage(true);
        cel->setPageLayout(raport.pageLayout());
        QPainter p;
        if (!p.begin(cel))
            return;
        const double skala = cel->logicalDpiX() / 96.0;
        const bool prowadnice = akcje.count(Marginesy) && akcje.at(Marginesy)->isChecked();
        for (int i = 0; i < raport.pageCount(); ++i) {
            if (i > 0)
                cel->newPage();
            raport.render(p, i, skala);
            if (prowadnice)
                rysujMarginesy(p, cel);
        }
    }

    void rysujMarginesy(QPainter &p, const QPrinter *cel) const
    {
        const double mm = cel->logicalDpiX() / 25.4;
        const QRectF kartka = raport.pageLayout().fullRectPoints();
        const double szerokosc = kartka.width() / 72.0 * cel->logicalDpiX();
        const double wysokosc = kartka.height() / 72.0 * cel->logicalDpiY();
        p.save();
        p.setPen(QPen(Qt::gray, 0, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(marginesy.left() * mm, marginesy.top() * mm,
                          szerokosc - (marginesy.left() + marginesy.right()) * mm,
                          wysokosc - (marginesy.top() + marginesy.bottom()) * mm));
        p.restore();
    }
};

TvynPodgladWydruku::TvynPodgladWydruku(const PreparedReport &raport, Polecenia polecenia, const QMarginsF &marginesy,
                                       QWidget *parent)
    : QDialog(parent), d(std::make_unique<Prywatne>(raport, polecenia, marginesy))
{
    setObjectName(QStringLiteral("PodgladWydruku"));
    d->drukarka.setPageLayout(raport.pageLayout());
    d->podglad = new QPrintPreviewWidget(&d->drukarka, this);
    connect(d->podglad, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter *cel) { d->rysuj(cel); });

    auto *pasek = new QToolBar(this);
    const auto dodaj = [this, pasek](const QString &tytul, auto &&reakcja) {
        QAction *a = pasek->addAction(tytul);
        connect(a, &QAction::triggered, this, reakcja);
        return a;
    };
    if (polecenia & Drukuj)
        d->akcje[Drukuj] = dodaj(tekst("sdxMenuFilePrint"), [this] {
            QPrintDialog wybor(&d->drukarka, this);
            if (wybor.exec() == QDialog::Accepted)
                d->raport.print(d->drukarka);
        });
    if (polecenia & UstawieniaStrony)
        d->akcje[UstawieniaStrony] = dodaj(tekst("sdxMenuFilePageSetup"), [this] {
            QPageSetupDialog ustawienia(&d->drukarka, this);
            if (ustawienia.exec() == QDialog::Accepted)
                d->podglad->updatePreview();
        });
    if (polecenia & StyleWydruku) {
        QAction *style = pasek->addAction(tekst("sdxMenuPrintStyles"));
        auto *menu = new QMenu(this);
        d->skalaSzarosci = menu->addAction(tekst("sdxPrintUsingGrayShading"));
        d->skalaSzarosci->setCheckable(true);
        connect(d->skalaSzarosci, &QAction::toggled, this, [this](bool szary) {
            d->drukarka.setColorMode(szary ? QPrinter::GrayScale : QPrinter::Color);
        });
        style->setMenu(menu);
        if (auto *przycisk = qobject_cast<QToolButton *>(pasek->widgetForAction(style)))
            przycisk->setPopupMode(QToolButton::InstantPopup);
        d->akcje[StyleWydruku] = style;
    }
    if (polecenia & Marginesy) {
        QAction *a = dodaj(tekst("sdxMenuViewMargins"), [this] { d->podglad->updatePreview(); });
        a->setCheckable(true);
        d->akcje[Marginesy] = a;
    }
    if (!d->akcje.empty())
        pasek->addSeparator();
    dodaj(tekst("sdxHintZoomPageWidth"), [this] { d->podglad->fitToWidth(); });
    dodaj(tekst("sdxHintZoomWholePage"), [this] { d->podglad->fitInView(); });
    dodaj(QStringLiteral("Powiększ"), [this] { d->podglad->zoomIn(); });
    dodaj(QStringLiteral("Pomniejsz"), [this] { d->podglad->zoomOut(); });
    pasek->addSeparator();
    dodaj(tekst("sdxHintGotoPageFirst"), [this] { d->podglad->setCurrentPage(1); });
    dodaj(tekst("sdxHintGotoPagePrev"), [this] { d->podglad->setCurrentPage(d->podglad->currentPage() - 1); });
    d->strona = new QLabel(this);
    pasek->addWidget(d->strona);
    dodaj(tekst("sdxHintGotoPageNext"), [this] { d->podglad->setCurrentPage(d->podglad->currentPage() + 1); });
    dodaj(tekst("sdxHintGotoPageLast"), [this] { d->podglad->setCurrentPage(d->podglad->pageCount()); });
    pasek->addSeparator();
    dodaj(tekst("sdxBtnClose"), [this] { reject(); });
    connect(d->podglad, &QPrintPreviewWidget::previewChanged, this, [this] {
        d->strona->setText(QStringLiteral(" %1 %2 %3 ")
                               .arg(d->podglad->currentPage())
                               .arg(tekst("sdxOf"))
                               .arg(d->podglad->pageCount()));
    });

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(pasek);
    uklad->addWidget(d->podglad, 1);
}

TvynPodgladWydruku::~TvynPodgladWydruku() = default;

TvynPodgladWydruku::Polecenia TvynPodgladWydruku::polecenia() const
{
    return d->polecenia;
}

QAction *TvynPodgladWydruku::akcja(Polecenie polecenie) const
{
    const auto it = d->akcje.find(polecenie);
    return it == d->akcje.end() ? nullptr : it->second;
}

QPrintPreviewWidget *TvynPodgladWydruku::podglad() const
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
    TvynPodgladWydruku::Polecenia polecenia;
    QMarginsF marginesy;
};

TvynPrintingSystemTools::TvynPrintingSystemTools()
    : TvynAction(QStringLiteral("PRINT_GRID")), d(std::make_unique<Prywatne>())
{
}

TvynPrintingSystemTools::~TvynPrintingSystemTools() = default;

TvynPodgladWydruku::Polecenia TvynPrintingSystemTools::Polecenia() const
{
    return d->polecenia;
}

void TvynPrintingSystemTools::OnBeforePreview(TvynPodgladWydruku *podglad) const
{
    podglad->setWindowTitle(QStringLiteral("Podgląd wydruku"));
    podglad->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                            | Qt::WindowContextHelpButtonHint);
    podglad->setWindowState(Qt::WindowMaximized);
}

QVariant TvynPrintingSystemTools::Action(TvynParametry *p)
{
    if (!p)
        return true;
    try {
        QObject *komponent = p->Obiekty.Val(QStringLiteral("COMPONENT"));
        const QString tytul = vyn::rtl::VarToStr(p->Val(QStringLiteral("TYT")));

        // A chart prints its picture on a sheet of its own.
        if (auto *wykres = qobject_cast<vyn::widgets::GridChartView *>(komponent)) {
            d->polecenia = {};
            if (jedynka(p->Val(QStringLiteral("PRINTING_ENABLED"))))
                d->polecenia = TvynPodgladWydruku::Drukuj | TvynPodgladWydruku::UstawieniaStrony;
            const PreparedReport raport = raportWykresu(wykres->chartWidget()->grab().toImage(), tytul, d->marginesy);
            TvynPodgladWydruku okienko(raport, d->polecenia, d->marginesy, wykres->window());
            OnBeforePreview(&okienko);
            okienko.exec();
            return true;
        }

        std::unique_ptr<TxPrintableGrid> wlasna;
        TxPrintableGrid *siatka = nullptr;
        if (const auto *pivot = dynamic_cast<const TxPrintablePivot *>(komponent)) {
            d->polecenia |= TvynPodgladWydruku::Drukuj | TvynPodgladWydruku::UstawieniaStrony
                | TvynPodgladWydruku::StyleWydruku | TvynPodgladWydruku::Marginesy;
            wlasna = pivot->printableGrid(!jedynka(p->Val(QStringLiteral("HIDE_DATAFIELDS"))));
            siatka = wlasna.get();
        } else if ((siatka = dynamic_cast<TxPrintableGrid *>(komponent)) != nullptr
                   || qobject_cast<const QTableView *>(komponent) || (wlasna = TxPrintableGridView::of(komponent))) {
            d->polecenia = {};
            if (jedynka(p->Val(QStringLiteral("PRINTING_ENABLED"))))
                d->polecenia = TvynPodgladWydruku::Drukuj | TvynPodgladWydruku::UstawieniaStrony;
            if (wlasna)
                siatka = wlasna.get();
            if (!siatka) {
                wlasna = std::make_unique<WidokTabeli>(qobject_cast<const QTableView *>(komponent));
                siatka = wlasna.get();
            }
        }
        if (!siatka)
            return true;

        TxGridsPrintFastReport wydruk;
        wydruk.OnPage = [this, &tytul](Page &strona) {
            ustawStrone(strona, tytul);
            d->marginesy = strona.margins;
        };
        QWidget *okno = qobject_cast<QWidget *>(komponent);
        const PodgladWlasny podglad([this, okno](const PreparedReport &raport, QWidget *) {
            TvynPodgladWydruku okienko(raport, d->polecenia, d->marginesy, okno ? okno->window() : nullptr);
            OnBeforePreview(&okienko);
            okienko.exec();
        });
        const QStringList opcje;
        QList<TxPrintableGrid *> szczegoly;
        if (const auto *widok = dynamic_cast<const TxPrintableGridView *>(siatka); widok && widok->detail())
            szczegoly << widok->detail();
        wydruk.PrintGrid(siatka, szczegoly, &opcje);
    } catch (...) {
        if (getIF())
            getIF()->Log->Error(QStringLiteral("[PRINT_GRID] ") + AppLogPomoc::OpisWyjatku());
    }
    return true;
}
