// SPDX-License-Identifier: GPL-3.0-or-later
#include "uxfrOknoBazowe.h"

#include "LayoutGroup.h"
#include "uAppData.h"
#include "uAppDebug.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynSystemLog.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <exception>

using vyn::widgets::LayoutGroup;
using vyn::widgets::LayoutItem;

namespace {

// Builds the common dialog frame from a table of component names and governs its sizing, titles,
// help and closing. The constructor assembles the layout, and derived forms supply
// btZatwierdzClick and Anulowano, which the buttons reach at run time. Static helpers take the
// window, label or panel as a parameter, so windows of other classes can use them; the member
// overloads pass this window's own parts. The flag m_zamyka is shared by reject, Zamknij and
// closeEvent and tells a close under way from a fresh request.
QString nazwa(const char *tekst)
{
    return QString::fromLatin1(tekst);
}

}   // namespace

TxfrOknoBazowe::TxfrOknoBazowe(const TxfrNazwyUkladu &nazwy, const QSize &rozmiar, QWidget *owner) : QDialog(owner)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    zbudujUklad(nazwy);
    resize(rozmiar);
}

TxfrOknoBazowe::~TxfrOknoBazowe() = default;

void TxfrOknoBazowe::zbudujUklad(const TxfrNazwyUkladu &nazwy)
{
    paTytul = new QWidget;
    paTytul->setObjectName(QStringLiteral("paTytul"));
    paTytul->setFixedHeight(30);
    // paTytul is a plain QWidget, so its resizes are caught by eventFilter, which then puts the
    // help button back at the right edge.
    paTytul->installEventFilter(this);
    stxTytul = EtykietaTytulu(paTytul, 13);
    btPomoc = new QPushButton(QStringLiteral("?"), paTytul);
    btPomoc->setObjectName(QStringLiteral("btPomoc"));
    btPomoc->setToolTip(QStringLiteral("Pomoc"));
    btPomoc->setFixedSize(40, 30);
    // Tab passes over the help button; it takes the focus on a click.
    btPomoc->setFocusPolicy(Qt::ClickFocus);
    connect(btPomoc, &QPushButton::clicked, this, [this] { btPomocClick(); });

    LMDPanelFill1 = new QWidget;
    LMDPanelFill1->setObjectName(QStringLiteral("LMDPanelFill1"));
    LMDPanelFill1->setFixedHeight(40);
    auto *przyciski = new QHBoxLayout(LMDPanelFill1);
    przyciski->setContentsMargins(10, 5, 10, 5);
    btZatwierdz = Przycisk(QStringLiteral("btZatwierdz"), QStringLiteral("Zatwierdź"), LMDPanelFill1);
    btAnuluj = Przycisk(QStringLiteral("btAnuluj"), QStringLiteral("Anuluj"), LMDPanelFill1);
    przyciski->addWidget(btZatwierdz);
    przyciski->addStretch(1);
    przyciski->addWidget(btAnuluj);
    // The lambda runs at the click, when the derived form is complete, so the pure virtual
    // btZatwierdzClick finds its override.
    connect(btZatwierdz, &QPushButton::clicked, this, [this] { btZatwierdzClick(); });
    // Goes through the two-step reject: when the click has already given btAnuluj the focus, the
    // window closes at once.
    connect(btAnuluj, &QPushButton::clicked, this, [this] { reject(); });

    img = new QLabel;
    img->setObjectName(QStringLiteral("img"));
    img->setFixedSize(54, 48);
    img->setEnabled(false);
    im2 = new QLabel;
    im2->setObjectName(QStringLiteral("im2"));
    // With a size of 0 x 0 the second image takes no room until a form gives it a size.
    im2->setFixedSize(0, 0);

    lcMain = new LayoutGroup(nazwa(nazwy.root), LayoutGroup::Vertical);
    auto *obrazki = new LayoutGroup(nazwa(nazwy.naglowekObrazek), LayoutGroup::Vertical);
    auto *elementImg = new LayoutItem(nazwa(nazwy.obrazekElement), QString(), img);
    auto *elementIm2 = new LayoutItem(nazwa(nazwy.obrazek2Element), QString(), im2);
    obrazki->addItem(nazwy.obrazek2Pierwszy ? elementIm2 : elementImg);
    obrazki->addItem(nazwy.obrazek2Pierwszy ? elementImg : elementIm2);
    // The item of im2 is visible only in layouts that put it first; otherwise it is present but
    // hidden.
    elementIm2->setVisible(nazwy.obrazek2Pierwszy);
    auto *naglowekKontrolki = new LayoutGroup(nazwa(nazwy.naglowekKontrolki), LayoutGroup::Vertical);
    naglowekKontrolki->setOffsets(5, 0, 0, 0);
    auto *naglowek = new LayoutGroup(nazwa(nazwy.naglowek), LayoutGroup::Horizontal);
    naglowek->setOffsets(5, 5, 5, 5);
    naglowek->addItem(obrazki);
    naglowek->addItem(naglowekKontrolki, 1);
    auto *kontrolki = new LayoutGroup(nazwa(nazwy.kontrolki), LayoutGroup::Vertical);
    kontrolki->setOffsets(5, 5, 5, 5);
    auto *glowna = new LayoutGroup(nazwa(nazwy.glowna), LayoutGroup::Vertical);
    glowna->addItem(naglowek);
    glowna->addItem(kontrolki, 1);
    lcMain->addItem(GrupaZElementem(nazwy.tytul, nazwy.tytulElement, paTytul));
    lcMain->addItem(glowna, 1);
    // The buttons stay below the scrolled content: a form taller than the screen never hides them.
    LayoutGroup *przyciskiOkna = GrupaZElementem(nazwy.przyciski, nazwy.przyciskiElement, LMDPanelFill1);

    // Osadz installs the window's layout, so it must run before layout() is used below. It leaves
    // the scroll area at index 0 and paMain at 1; the insertion moves paMain to 2. RozmiarTresci
    // relies on finding the buttons at index 1.
    paMain = Osadz(this, lcMain);
    static_cast<QVBoxLayout *>(layout())->insertWidget(1, przyciskiOkna);
    // Made the default only now that it is in the window: the dialog keeps it as its main default,
    // which Enter presses and which comes back when the focus leaves another button.
    btZatwierdz->setDefault(true);
}

// ---- shared helpers ----

QWidget *TxfrOknoBazowe::Osadz(QWidget *okno, LayoutGroup *tresc)
{
    auto *przewijanie = new QScrollArea;
    przewijanie->setObjectName(QStringLiteral("lcMain"));
    przewijanie->setFrameShape(QFrame::NoFrame);
    // The content follows the width and height of the scroll area, and scroll bars appear once it
    // cannot shrink further.
    przewijanie->setWidgetResizable(true);
    przewijanie->setWidget(tresc);
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("paMain"));
    // The layout is set on okno itself, so okno must not have one yet.
    auto *uklad = new QVBoxLayout(okno);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(przewijanie, 1);
    uklad->addWidget(panel);
    return panel;
}

LayoutGroup *TxfrOknoBazowe::GrupaZElementem(const char *grupa, const char *element, QWidget *widget)
{
    auto *g = new LayoutGroup(nazwa(grupa), LayoutGroup::Vertical);
    g->addItem(new LayoutItem(nazwa(element), QString(), widget));
    return g;
}

QLabel *TxfrOknoBazowe::EtykietaTytulu(QWidget *panel, int punkty)
{
    auto *etykieta = new QLabel(QStringLiteral(" OPIS "), panel);
    etykieta->setObjectName(QStringLiteral("stxTytul"));
    etykieta->setFrameStyle(QFrame::Panel | QFrame::Raised);
    QFont f(QStringLiteral("Tahoma"), punkty);
    f.setBold(true);
    etykieta->setFont(f);
    // In this window no layout manages the label, so it must be fitted to its text by hand after
    // each change, as DopiszKlase and UstawTytul also do.
    etykieta->adjustSize();
    return etykieta;
}

QPushButton *TxfrOknoBazowe::Przycisk(const QString &nazwa, const QString &tekst, QWidget *rodzic)
{
    auto *b = new QPushButton(tekst, rodzic);
    b->setObjectName(nazwa);
    b->setFixedSize(100, 30);
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    return b;
}

void TxfrOknoBazowe::DopiszKlase(QWidget *okno, QLabel *tytul)
{
    if (!AppDebug || !AppDebug->IsDebug())
        return;
    // metaObject() gives the class of the actual object, so a derived form shows its own name,
    // provided it declares Q_OBJECT.
    const QString dopisek = QStringLiteral(" K: ") + QString::fromLatin1(okno->metaObject()->className());
    tytul->setText(tytul->text() + dopisek);
    tytul->adjustSize();
    okno->setWindowTitle(okno->windowTitle() + dopisek);
}

QString TxfrOknoBazowe::NazwaKomponentu(const QObject *obiekt)
{
    // A namespace prefix is cut first, then one leading T: TxfrOknoBazowe gives xfrOknoBazowe. A
    // name that starts with another letter stays whole.
    QString klasa = QString::fromLatin1(obiekt->metaObject()->className()).section(QStringLiteral("::"), -1);
    if (klasa.startsWith(QLatin1Char('T')))
        klasa.remove(0, 1);
    return klasa;
}

QString TxfrOknoBazowe::LinkPomocy(const QString &nazwa)
{
    // A window without a page of its own is normal: the empty link, nothing logged.
    const QString grupa = QStringLiteral("SST_HELP_LINKS");
    // The order of the tests matters: Val() is reached only after Exs has confirmed the group, and
    // Knf only after the name was found in it.
    if (!IF || nazwa.isEmpty() || !IF->Konfiguracja.Exs(grupa) || !IF->Konfiguracja.Val()->Exs(nazwa))
        return QString();
    return IF->Knf(grupa, nazwa).toString();
}

bool TxfrOknoBazowe::JestPomoc(const QString &link)
{
    return !link.isEmpty() && link != QLatin1String("0");
}

void TxfrOknoBazowe::PokazPomoc(const QString &link)
{
    if (!IF)
        return;
    TvynParametry p(QStringLiteral("LINK"), link);
    IF->F(QStringLiteral("Sst_Pomoc"), &p);
}

int TxfrOknoBazowe::WysokoscDlaTresci(int tresc)
{
    int ekran = 700;
    if (AppData) {
        bool ok = false;
        const int h = AppData->Wartosci()[QStringLiteral("WYSOKOSC_EKRANU")].toInt(&ok);
        if (ok)
            ekran = h;
    }
    // The cut applies to the screen height, not to the content: with a height of 1000, content of
    // 1000 stays 1000, while content of 1001 becomes 800.
    return tresc > ekran ? int(ekran * 0.8) : tresc;
}

bool TxfrOknoBazowe::GrupaStala(const QString &nazwa)
{
    static const QStringList stale = {QStringLiteral("lcgMainButtons"), QStringLiteral("lcgMainTitle"),
                                      QStringLiteral("lcMainGroupRoot"), QStringLiteral("lcgLayoutControl1Group_Root")};
    return stale.contains(nazwa);
}

int TxfrOknoBazowe::BezWyjatkow(const QString &kto, const std::function<int()> &praca)
{
    // This text stays in place for an exception that is not derived from std::exception, which
    // carries no what().
    QString opis = QStringLiteral("nieznany wyjątek");
    try {
        return praca();
    } catch (const std::exception &e) {
        opis = QString::fromLocal8Bit(e.what());
    } catch (...) {}
    // Without IF the error is not logged, but the caller still gets -1. The work may return -1
    // itself, so that value alone does not prove an exception.
    if (IF)
        IF->Log->Error(QStringLiteral("[") + kto + QStringLiteral("] ") + opis);
    return -1;
}

// ---- window ----

QString TxfrOknoBazowe::LinkPomocy() const
{
    return LinkPomocy(NazwaKomponentu(this));
}

QSize TxfrOknoBazowe::RozmiarTresci() const
{
    QSize rozmiar = RozmiarTresci(lcMain);
    // The buttons' group under the scrolled content (see the constructor).
    if (QLayoutItem *stopka = layout() && layout()->count() > 2 ? layout()->itemAt(1) : nullptr)
        if (const QWidget *w = stopka->widget(); w && !w->isHidden())
            rozmiar = QSize(qMax(rozmiar.width(), w->sizeHint().width()), rozmiar.height() + w->sizeHint().height());
    return rozmiar;
}

QSize TxfrOknoBazowe::RozmiarTresci(QWidget *tresc)
{
    // Layouts of a window not shown yet miss the size changes of their widgets.
    for (QWidget *w : tresc->findChildren<QWidget *>())
        w->updateGeometry();
    for (QLayout *uklad : tresc->findChildren<QLayout *>())
        uklad->invalidate();
    // The content widget must have a layout of its own, as it is used here without a test.
    tresc->layout()->invalidate();
    return tresc->sizeHint();
}

void TxfrOknoBazowe::CentrujTytul()
{
    if (!paTytul->isVisible())
        return;
    stxTytul->move(0, stxTytul->y());
    // The button ends flush with the panel: a panel 500 wide and a button 40 wide put it at x =
    // 460.
    btPomoc->move(paTytul->width() - btPomoc->width(), 0);
}

void TxfrOknoBazowe::paTytulResize()
{
    CentrujTytul();
}

void TxfrOknoBazowe::ZmienWlasciwosciGrupy(LayoutGroup *grupa)
{
    if (!grupa)
        return;
    // Nested groups are walked even when hidden; the tests for visibility and caption apply to
    // single items.
    for (int i = 0; i < grupa->count(); ++i) {
        QWidget *w = grupa->item(i);
        if (auto *g = qobject_cast<LayoutGroup *>(w))
            ZmienWlasciwosciGrupy(g);
        else if (auto *e = qobject_cast<LayoutItem *>(w); e && !e->isHidden() && e->captionVisible())
            e->setCaptionAlignment(Qt::AlignRight);
    }
    if (grupa->direction() == LayoutGroup::Tabbed)
        grupa->setItemIndex(0);
}

void TxfrOknoBazowe::btPomocClick()
{
    PokazPomoc(LinkPomocy());
}

LayoutGroup *TxfrOknoBazowe::Grupa(const char *nazwa) const
{
    // findChild searches descendants only, so the root group has to be compared by itself. An
    // unknown name gives null.
    if (lcMain->objectName() == QLatin1String(nazwa))
        return lcMain;
    return lcMain->findChild<LayoutGroup *>(QString::fromLatin1(nazwa));
}

void TxfrOknoBazowe::PrzebudujUklad()
{
    // Repainting is held back while the captions change, so the window does not redraw for each
    // item.
    lcMain->setUpdatesEnabled(false);
    ZmienWlasciwosciGrupy(lcMain);
    lcMain->setUpdatesEnabled(true);
    // paMain stays in the window's layout, so the item count that RozmiarTresci tests is
    // unchanged. With its height fixed at 0 it takes no room even if it is shown again.
    paMain->setFixedHeight(0);
    paMain->hide();
}

void TxfrOknoBazowe::UstawPomoc()
{
    btPomoc->setVisible(JestPomoc(LinkPomocy()));
}

void TxfrOknoBazowe::DopiszKlase()
{
    DopiszKlase(this, stxTytul);
}

void TxfrOknoBazowe::UstawTytul(const std::map<QString, QString> *params)
{
    UstawTytul(stxTytul, params);
}

void TxfrOknoBazowe::UstawTytul(QLabel *etykieta, const std::map<QString, QString> *params)
{
    const QString tytul = AppLog::vynValue(params, QStringLiteral("_@TITLE"));
    if (tytul.isEmpty())
        return;
    // The text is replaced, not extended, so a class name added by DopiszKlase is lost if the
    // title is set after it.
    etykieta->setText(tytul);
    etykieta->adjustSize();
}

void TxfrOknoBazowe::ZapiszMape(const QString &przyrostek, const std::map<QString, QString> *mapa) const
{
    if (AppDebug)
        AppDebug->MapD(QString::fromLatin1(metaObject()->className()) + przyrostek, mapa);
}

// ---- closing ----

void TxfrOknoBazowe::reject()
{
    // Reached from QDialog::closeEvent, which calls reject() on a visible dialog. The close box
    // therefore skips both the focus step and Anulowano.
    if (m_zamyka) {
        QDialog::reject();
        return;
    }
    if (focusWidget() != btAnuluj) {
        btAnuluj->setFocus();
        return;
    }
    // The form sets its result before done() ends the dialog, so the code waiting for the dialog
    // finds it ready.
    Anulowano();
    Zamknij(QDialog::Rejected);
}

void TxfrOknoBazowe::Zamknij(int kod)
{
    m_zamyka = true;
    done(kod);
    // Cleared again so that a dialog shown a second time has its two-step cancel back.
    m_zamyka = false;
}

void TxfrOknoBazowe::showEvent(QShowEvent *event)
{
    if (!m_pokazany && RosnieDoTresci)
        DopasujDoTresci();
    // Set even when the form keeps its designed size, so growth is considered at the first showing
    // alone and a size the user chose later is kept.
    m_pokazany = true;
    QDialog::showEvent(event);
}

void TxfrOknoBazowe::DopasujDoTresci()
{
    const QSize tresc = RozmiarTresci();
    QSize ekran(tresc.width(), WysokoscDlaTresci(tresc.height()));
    if (const QScreen *s = screen())
        ekran = ekran.boundedTo(s->availableGeometry().size());
    // The window grows and never shrinks. A window of 600 x 400 with content of 500 x 900, a
    // configured height of 1000 and a free screen area of 1920 x 860 becomes 600 x 860.
    resize(size().expandedTo(ekran));
}

void TxfrOknoBazowe::closeEvent(QCloseEvent *event)
{
    // A close event that arrives while Zamknij or an outer closeEvent is at work is accepted
    // without starting another cancel.
    if (m_zamyka) {
        event->accept();
        return;
    }
    // Without the flag reject() would merely move the focus, the dialog would stay visible, and
    // QDialog::closeEvent would then ignore the event.
    m_zamyka = true;
    QDialog::closeEvent(event);
    m_zamyka = false;
}

bool TxfrOknoBazowe::eventFilter(QObject *obiekt, QEvent *event)
{
    if (obiekt == paTytul && event->type() == QEvent::Resize)
        paTytulResize();
    // The event is passed on, so the panel still handles its own resize.
    return QDialog::eventFilter(obiekt, event);
}
