// SPDX-License-Identifier: GPL-3.0-or-later
// Every list frame and pivot the plug-ins registered, made as a caller embeds it (a form's pane, a
// picker's window, a tab) without a title of the caller's: no placeholder title and no blank title
// bar (a list named by neither itself nor its caller shows no bar), no column shown or offered by its
// field's name ("RODZAJ"); and every list, pivot, the quick-sale desk and the web view in the main
// window at 1024 x 768: no button with its caption cut or outside its frame, no two buttons of one
// list and no two pivot fields that read the same, no pivot field captioned by its column's name.
#include "ProgramTestSupport.h"
#include "listy/PrzyciskiOkna.h"

#include "GridTableView.h"
#include "Identifiers.h"
#include "PivotGrid.h"
#include "Screenshots.h"
#include "uvynFrame.h"
#include "uvynPodpisyKolumn.h"
#include "uxfmPivot.h"

#include <QAbstractButton>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>

namespace {

using namespace program;

// A caption that is only its field's name ("ZM1_WARTOSC", "DATA_WYSTAWIENIA"): no word a user reads.
bool surowaNazwa(const QString &podpis, const QString &pole)
{
    return !pole.isEmpty() && podpis == pole;
}

// The view each pivot's callers open it with, by the pivot's number; -1 for the generated pivot, which
// takes its fields from the presentation it is opened with.
int widokPivota(int n)
{
    static const std::map<int, int> kWidoki = {
        {IDX("PV_ZMW"), IDX("MI_ZMWPV")},
        {IDX("PV_DPZDS"), IDX("MI_DPZDSPV")},
        {IDX("PV_MGZWRT"), IDX("MI_MGZWRT")},
        {IDX("PV_SPR"), IDX("MI_DEWSPRPV")},
        {IDX("PV_MSZ_ANALIZY"), IDX("MI_MSZANL_TYDZIEN")},
        {IDX("PV_MSZ_KOSZTY"), IDX("MI_MASZYNY_ANALIZA_KOSZTOW")},
        {IDX("PV_MSZ_CZASY"), IDX("MI_MASZYNY_ANALIZA_CZASOW")},
        {IDX("PV_MSZ_PLAN"), IDX("MI_DPL")},
        {IDX("PV_MRP"), IDX("MI_MWN")},
    };
    const auto w = kWidoki.find(n);
    return w == kWidoki.end() ? -1 : w->second;
}

class TytulyList : public Program
{
protected:
    // Makes the frame by the creator in a pane of the main window, hands the check the frame, and
    // closes every window it left.
    void zbadaj(const TListFrameCreator &tworca, int n, QWidget *rodzic,
                const std::function<void(TvynFrame &)> &sprawdz, QSize rozmiar = QSize(800, 600), int sql = -1)
    {
        {
            DialogAnswers odpowiedzi;
            TAppMapa p;
            p[QStringLiteral("_@MAIN_INDEX")] = QString::number(n);
            auto holder = std::make_unique<QWidget>(rodzic);
            holder->resize(rozmiar);
            holder->show();
            if (sql >= 0)
                p[QStringLiteral("_@SQL_INDEX")] = QString::number(sql);
            TvynFrame *ramka = tworca ? tworca(n, n, &p, holder.get()) : nullptr;
            QCoreApplication::processEvents();
            if (ramka) {
                ramka->resize(rozmiar);
                QCoreApplication::processEvents();
                sprawdz(*ramka);
            }
        }
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != okno.get() && w->isVisible() && !qobject_cast<QMenu *>(w) && w->isWindow()
                && w->windowType() != Qt::ToolTip)
                w->close();
        for (const QString &b : bledyKomunikatow(sql < 0 ? znaneListy(n) : std::vector<ZnanyKomunikat>{}, true))
            m_bledy << QStringLiteral("%1: %2").arg(n).arg(b);
    }

    QStringList m_bledy;
};

TEST_F(TytulyList, ZadnaListaBezTytuluAniZeZnacznikiem)
{
    TfrMain &glowne = pokazane();
    QWidget *rodzic = glowne.cxPageControl1;
    QStringList bezTytulu, surowe;
    int ramek = 0;

    const auto sprawdz = [&](TvynFrame &ramka) {
        ++ramek;
        const QString klasa = QString::fromLatin1(ramka.metaObject()->className());
        const QString tytul = ramka.getTitle().trimmed();
        auto *lista = qobject_cast<TxfmListaBazowa *>(&ramka);
        const bool pasek = lista && lista->paTitle && lista->paTitle->isVisibleTo(lista);
        if (tytul == u"TYTUŁ LISTY" || (pasek && tytul.isEmpty()))
            bezTytulu << QStringLiteral("%1 [%2]").arg(klasa, tytul);
        if (!lista || !lista->tvMain)
            return;
        for (int i = 0; i < lista->tvMain->columnCount(); ++i) {
            const vyn::widgets::GridColumnSpec k = lista->tvMain->column(i);
            if ((k.visible || k.customizable) && surowaNazwa(k.caption, k.field))
                surowe << QStringLiteral("%1: %2").arg(klasa, k.caption);
        }
    };
    for (int n = 0; n < TAppInterface::Size(); ++n)
        if (AppIF->ListFrames.Exs(n))
            zbadaj(AppIF->ListFrames.Val(n), n, rodzic, sprawdz);
    // Each pivot over the view its callers give it; the generated one only ever opens over an analysis's
    // presentation, which these frames have not.
    for (int n = 0; n < TAppInterface::iPIVOT_SIZE; ++n)
        if (AppIF->Pivots.Exs(n) && n != IDX("PV_DYN"))
            zbadaj(AppIF->Pivots.Val(n), n, rodzic, sprawdz, QSize(800, 600), widokPivota(n));
    std::cout << "frames " << ramek << std::endl;
    EXPECT_GT(ramek, 140);
    EXPECT_EQ(bezTytulu.join(u'\n'), QString());
    EXPECT_EQ(surowe.join(u'\n'), QString());
    EXPECT_EQ(m_bledy.join(u'\n'), QString());
}

// A column whose dictionary record gives only its name takes the words other records give it; one
// with a caption of its own keeps it, as does "ID"; a name no record describes stays.
TEST_F(TytulyList, PodpisKolumnyNazwanejPolem)
{
    pokazane();
    const auto widok = [](int n) -> const TvynView * {
        return AppIF->Views.Val(n) ? AppIF->Views.Val(n) : AppIF->Tables.Val(n);
    };
    const struct
    {
        int widok;
        const char *kolumna, *podpis;
    } przypadki[] = {
        {IDX("MI_RBN"), "RODZAJ", "Rodzaj"},   // their records: "RODZAJ"
        {IDX("MI_MSZ"), "RODZAJ", "Rodzaj"}, {IDX("MI_MGZ"), "RODZAJ", "Rodzaj"},
        {IDX("MI_RBN"), "ID", "ID"},         {IDX("MI_RBN"), "NIE_MA_TAKIEJ", ""},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.kolumna);
        const TvynView *v = widok(p.widok);
        ASSERT_TRUE(v);
        const QString kolumna = QLatin1String(p.kolumna);
        EXPECT_EQ(vyn::views::PodpisKolumny(*v, kolumna), QString::fromUtf8(p.podpis));
        EXPECT_EQ(vyn::views::PodpisKolumny(*v, kolumna.toLower()), QString::fromUtf8(p.podpis));
    }
    // A caption of its own, whatever other records say.
    bool wlasny = false;
    for (int n = 0; n < TAppInterface::iTABLE_SIZE && !wlasny; ++n)
        if (const TvynView *v = widok(n); v && v->getDescription(QStringLiteral("RODZAJ")) == u"Kierunek") {
            EXPECT_EQ(vyn::views::PodpisKolumny(*v, QStringLiteral("RODZAJ")), QStringLiteral("Kierunek"));
            wlasny = true;
        }
    EXPECT_TRUE(wlasny);
}

// A button that lies partly outside its frame or the room the frame is given (a fixed layout wider
// than the room).
bool pozaRamka(const QWidget &b, const TvynFrame &ramka, QSize obszar)
{
    return !ramka.rect()
                .intersected(QRect(QPoint(0, 0), obszar))
                .contains(QRect(b.mapTo(&ramka, QPoint(0, 0)), b.size()));
}

// A push button whose caption wraps onto lines: cut when its longest word or its lines do not fit.
bool zawijanyPrzyciety(const QPushButton &b)
{
    const QString tekst = b.text().remove(u'&');
    QStyleOptionButton opcje;
    opcje.initFrom(&b);
    opcje.text = tekst;
    const QRect miejsce = b.style()->subElementRect(QStyle::SE_PushButtonContents, &opcje, &b).adjusted(2, 2, -2, -2);
    const QRect potrzebne = b.fontMetrics().boundingRect(miejsce, Qt::AlignCenter | Qt::TextWordWrap, tekst);
    return potrzebne.width() > miejsce.width() || potrzebne.height() > miejsce.height();
}

// The fields of a pivot a user reads (shown in an area or offered by the field list): none
// captioned by its column's name, none reading as another, no header cut or outside the frame.
void sprawdzPivot(const TxfmPivot &pivot, QSize obszar, QStringList &surowe, QStringList &powtorzone,
                  QStringList &uciete)
{
    const QString klasa = QString::fromLatin1(pivot.metaObject()->className());
    // The period, trend and sorting panels each whole, none squeezed below its size.
    for (const QWidget *panel : {pivot.paFilters, pivot.paTrend, pivot.paSort})
        if (panel && panel->isVisible()
            && (panel->width() < panel->sizeHint().width() || pozaRamka(*panel, pivot, obszar)))
            uciete << QStringLiteral("%1: %2 at %3 (%4 < %5)")
                          .arg(klasa, panel->objectName())
                          .arg(panel->mapTo(&pivot, QPoint(0, 0)).x())
                          .arg(panel->width())
                          .arg(panel->sizeHint().width());
    const vyn::widgets::PivotEngine *e = pivot.pvMain->engine();
    std::map<QString, int> podpisy;
    for (int f = 0; f < e->fieldCount(); ++f) {
        const vyn::widgets::PivotField &p = e->field(f);
        if (!p.allowedAreas)
            continue;
        if (p.caption.isEmpty() || p.caption == p.fieldName)
            surowe << QStringLiteral("%1: %2 \"%3\"").arg(klasa, p.name, p.caption);
        if (++podpisy[p.caption] == 2)
            powtorzone << QStringLiteral("%1: \"%2\"").arg(klasa, p.caption);
        const auto *b = qobject_cast<const QAbstractButton *>(pivot.pvMain->fieldHeader(f));
        if (b && b->isVisible() && b->window() == pivot.window() && (przyciety(*b) || pozaRamka(*b, pivot, obszar)))
            uciete << QStringLiteral("%1: %2 \"%3\" at %4,%5 (%6 wide)")
                          .arg(klasa, p.name, b->text())
                          .arg(b->mapTo(&pivot, QPoint(0, 0)).x())
                          .arg(b->mapTo(&pivot, QPoint(0, 0)).y())
                          .arg(b->width());
    }
}

TEST_F(TytulyList, PrzyciskiMieszczaSieW1024NaRoznePodpisy)
{
    TfrMain &glowne = pokazane();
    glowne.resize(1024, 768);
    QCoreApplication::processEvents();
    QWidget *rodzic = glowne.cxPageControl1;
    const QSize obszar = rodzic->contentsRect().size();
    QStringList uciete, powtorzone;
    int list = 0;
    const auto sprawdz = [&](TvynFrame &ramka) {
        if (!qobject_cast<TxfmListaBazowa *>(&ramka))
            return;
        ++list;
        const QString klasa = QString::fromLatin1(ramka.metaObject()->className());
        std::map<std::pair<QWidget *, QString>, int> podpisy;
        for (const PodpisanyPrzycisk &p : podpisanePrzyciski(ramka)) {
            if (przyciety(*p.przycisk))
                uciete << QStringLiteral("%1: %2 \"%3\" (%4 < %5)")
                              .arg(klasa, p.przycisk->objectName(), p.tekst)
                              .arg(p.przycisk->width())
                              .arg(p.przycisk->sizeHint().width());
            // Buttons of one list (an embedded list's own toolbar is its own).
            if (++podpisy[{p.grupa, p.tekst}] == 2)
                powtorzone << QStringLiteral("%1: \"%2\"").arg(klasa, p.tekst);
        }
    };
    for (int n = 0; n < TAppInterface::Size(); ++n)
        if (AppIF->ListFrames.Exs(n))
            zbadaj(AppIF->ListFrames.Val(n), n, rodzic, sprawdz, obszar);
    std::cout << "lists " << list << ", area " << obszar.width() << "x" << obszar.height() << std::endl;
    EXPECT_GT(list, 100);
    EXPECT_EQ(uciete.join(u'\n'), QString());
    EXPECT_EQ(powtorzone.join(u'\n'), QString());

    // The frames that are no lists: the quick-sale desk and the web view.
    QStringList poza;
    const auto sprawdzRamke = [&](TvynFrame &ramka) {
        const QString klasa = QString::fromLatin1(ramka.metaObject()->className());
        vyn::test::saveScreenshot(ramka.window(), QStringLiteral("w1024_%1_%2").arg(klasa, ramka.objectName()));
        for (QAbstractButton *b : widocznePrzyciski(ramka)) {
            const auto *p = qobject_cast<const QPushButton *>(b);
            if (pozaRamka(*b, ramka, obszar) || (p ? zawijanyPrzyciety(*p) : przyciety(*b)))
                poza << QStringLiteral("%1: %2 \"%3\" at %4 (%5x%6)")
                            .arg(klasa, b->objectName(), b->text())
                            .arg(b->mapTo(&ramka, QPoint(0, 0)).x())
                            .arg(b->width())
                            .arg(b->height());
        }
    };
    int ramek = 0;
    for (const int n : {IDX("MI_SZBSPR"), IDX("MI_PRZEGLADARKA_POMOC"), IDX("MI_PRZEGLADARKA_SERWIS")}) {
        ASSERT_TRUE(AppIF->ListFrames.Exs(n)) << n;
        zbadaj(
            AppIF->ListFrames.Val(n), n, rodzic, [&](TvynFrame &r) { ++ramek, sprawdzRamke(r); }, obszar);
    }
    EXPECT_EQ(ramek, 3);
    EXPECT_EQ(poza.join(u'\n'), QString());

    QStringList surowe, powtorzonePola, ucietePola;
    int pivotow = 0;
    const auto sprawdzPivoty = [&](TvynFrame &ramka) {
        if (const auto *pivot = qobject_cast<const TxfmPivot *>(&ramka); pivot && pivot->pvMain) {
            ++pivotow;
            sprawdzPivot(*pivot, obszar, surowe, powtorzonePola, ucietePola);
            vyn::test::saveScreenshot(
                ramka.window(), QStringLiteral("w1024_%1").arg(QString::fromLatin1(ramka.metaObject()->className())));
        }
    };
    // Each pivot over the view its callers give it; the generated one takes its fields and captions
    // from the presentation it is opened with.
    int widokow = 0;
    for (int n = 0; n < TAppInterface::iPIVOT_SIZE; ++n)
        if (AppIF->Pivots.Exs(n) && n != IDX("PV_DYN")) {
            const int widok = widokPivota(n);
            EXPECT_GE(widok, 0) << "pivot " << n << " without its view here";
            if (widok >= 0) {
                ++widokow;
                zbadaj(AppIF->Pivots.Val(n), n, rodzic, sprawdzPivoty, obszar, widok);
            }
        }
    std::cout << "pivots " << pivotow << std::endl;
    EXPECT_EQ(pivotow, widokow);
    EXPECT_EQ(widokow, 9) << "the pivots with their views above";
    EXPECT_EQ(surowe.join(u'\n'), QString());
    EXPECT_EQ(powtorzonePola.join(u'\n'), QString());
    EXPECT_EQ(ucietePola.join(u'\n'), QString());
    EXPECT_EQ(m_bledy.join(u'\n'), QString());
    // Every widget text these windows asked for has its Polish text (none showed its English default).
    EXPECT_EQ(vyn::widgets::takeUntranslatedWidgetTexts().join(u'\n'), QString());
}

}   // namespace
