// SPDX-License-Identifier: GPL-3.0-or-later
// Every list frame and pivot the plug-ins registered, made as a caller embeds it (a form's pane, a
// picker's window, a tab) without a title of the caller's: no placeholder title and no blank title
// bar (a list named by neither itself nor its caller shows no bar), no column shown or offered by its
// field's name; and every list in the main window at 1024 x 768: no button with its caption cut, no
// two buttons of one list that read the same.
#include "ProgramTestSupport.h"

#include "GridTableView.h"

#include "uvynFrame.h"

#include <QAbstractButton>
#include <QMenu>
#include <QToolButton>

namespace {

using namespace program;

// A caption that is only its field's name ("ZM1_WARTOSC", "DATA_WYSTAWIENIA"): no word a user reads.
bool surowaNazwa(const QString &podpis, const QString &pole)
{
    return !pole.isEmpty() && podpis == pole;
}

class TytulyList : public Program
{
protected:
    // Makes the frame by the creator in a pane of the main window, hands the check the frame, and
    // closes every window it left.
    void zbadaj(const TListFrameCreator &tworca, int n, QWidget *rodzic,
                const std::function<void(TvynFrame &)> &sprawdz, QSize rozmiar = QSize(800, 600))
    {
        {
            DialogAnswers odpowiedzi;
            TAppMapa p;
            p[QStringLiteral("_@MAIN_INDEX")] = QString::number(n);
            auto holder = std::make_unique<QWidget>(rodzic);
            holder->resize(rozmiar);
            holder->show();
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
        komunikaty.clear();
    }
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
    for (int n = 0; n < TAppInterface::iPIVOT_SIZE; ++n)
        if (AppIF->Pivots.Exs(n))
            zbadaj(AppIF->Pivots.Val(n), n, rodzic, sprawdz);
    std::cout << "frames " << ramek << std::endl;
    EXPECT_GT(ramek, 140);
    EXPECT_EQ(bezTytulu.join(u'\n'), QString());
    EXPECT_EQ(surowe.join(u'\n'), QString());
}

// A caption wider than the room its button gives it (Qt clips a tool button's text, it does not
// elide it).
bool przyciety(const QAbstractButton &b)
{
    const auto *t = qobject_cast<const QToolButton *>(&b);
    if (t && t->toolButtonStyle() == Qt::ToolButtonIconOnly)
        return false;   // its caption is a hint only
    const int tekst = b.fontMetrics().horizontalAdvance(b.text().remove(u'&'));
    const int miejsce = b.width() - 6;   // the style's frame and margins
    if (t && t->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !t->icon().isNull())
        return tekst > miejsce - t->iconSize().width() - 4;
    return tekst > miejsce;
}

// The buttons a user sees in the frame.
QList<QAbstractButton *> widocznePrzyciski(const TvynFrame &ramka)
{
    QList<QAbstractButton *> wynik;
    for (QAbstractButton *b : ramka.findChildren<QAbstractButton *>())
        if (b->isVisible() && !b->text().trimmed().isEmpty() && b->window() == ramka.window())
            wynik << b;
    return wynik;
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
        for (QAbstractButton *b : widocznePrzyciski(ramka)) {
            const QString tekst = b->text().remove(u'&').trimmed();
            const auto *t = qobject_cast<const QToolButton *>(b);
            if (!tekst.contains(QRegularExpression(QStringLiteral("\\w")))
                || (t && t->toolButtonStyle() == Qt::ToolButtonIconOnly))
                continue;   // "…" and the like, or a hint behind an icon: no caption a user reads
            if (przyciety(*b))
                uciete << QStringLiteral("%1: %2 \"%3\" (%4 < %5)")
                              .arg(klasa, b->objectName(), tekst)
                              .arg(b->width())
                              .arg(b->sizeHint().width());
            // Buttons of one list (an embedded list's own toolbar is its own).
            QWidget *lista = b->parentWidget();
            while (lista && !qobject_cast<TvynFrame *>(lista))
                lista = lista->parentWidget();
            if (++podpisy[{lista, tekst}] == 2)
                powtorzone << QStringLiteral("%1: \"%2\"").arg(klasa, tekst);
        }
    };
    for (int n = 0; n < TAppInterface::Size(); ++n)
        if (AppIF->ListFrames.Exs(n))
            zbadaj(AppIF->ListFrames.Val(n), n, rodzic, sprawdz, obszar);
    std::cout << "lists " << list << ", area " << obszar.width() << "x" << obszar.height() << std::endl;
    EXPECT_EQ(uciete.join(u'\n'), QString());
    EXPECT_EQ(powtorzone.join(u'\n'), QString());
}

}   // namespace
