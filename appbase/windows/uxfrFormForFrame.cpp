// SPDX-License-Identifier: GPL-3.0-or-later
#include "uxfrFormForFrame.h"

#include "Convert.h"
#include "DialogExec.h"
#include "uAppDebug.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogPomoc.h"
#include "uvynFrameController.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kKontroler = QStringLiteral("MAIN_FROM_FRAME");
constexpr int kKolorFormy = 14146783;   // stored as 0x00BBGGRR

QString tekstFormForFrame(const TxfrFormForFrame::TMapa *mapa, const char *klucz, const QString &domyslna = QString())
{
    return AppLog::vynValue(mapa, QString::fromLatin1(klucz), domyslna);
}

int liczba(const TxfrFormForFrame::TMapa *mapa, const char *klucz)
{
    return AppLog::vynIntValue(mapa, QString::fromLatin1(klucz), 0);
}

}   // namespace

TxfrFormForFrame::TxfrFormForFrame(const QString &nazwa, TMapa *mapa, QWidget *owner)
    : QDialog(owner),
      m_mapa(mapa ? mapa : &m_wlasna)
{
    zbuduj();
    setWindowTitle(IF ? vyn::rtl::VarToStr(IF->Knf(QStringLiteral("PROGRAM_CAPTION"))) : QString());
    Qt::WindowFlags flagi = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
        | Qt::WindowCloseButtonHint;
    if (tekstFormForFrame(m_mapa, "_@STAY_ON_TOP_FORM", QStringLiteral("0")) == u"1")
        flagi |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flagi);

    QWidget *glowne = OknoGlowne(owner);
    ustawRozmiarIPolozenie(glowne);
    if (AppDebug && AppDebug->IsDebug())
        setWindowTitle(windowTitle() + QStringLiteral(" K:") + QString::fromLatin1(metaObject()->className()));
    m_mapa->try_emplace(QStringLiteral("_@TL_FILTER_OPEN"), QStringLiteral("1"));
    otworzRamke(nazwa, glowne);
}

TxfrFormForFrame::~TxfrFormForFrame()
{
    if (!IF)
        return;
    TvynMap<TvynFrameController *> &kontrolery = IF->FrameControllers;
    if (m_wlasny && kontrolery.Exs(kKontroler) && kontrolery.Val() == m_wlasny)
        kontrolery.Del(kKontroler);
    delete m_wlasny;
    if (m_poprzedni)
        kontrolery.Ins(kKontroler, m_poprzedni);
}

void TxfrFormForFrame::zbuduj()
{
    resize(720, 500);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window,
                    QColor(kKolorFormy & 0xFF, (kKolorFormy >> 8) & 0xFF, (kKolorFormy >> 16) & 0xFF));
    setPalette(paleta);
    setAutoFillBackground(true);

    paMain = new QWidget(this);
    paMain->setObjectName(QStringLiteral("paMain"));
    cxPageControl1 = new QTabWidget(paMain);
    cxPageControl1->setObjectName(QStringLiteral("cxPageControl1"));
    auto *ukladMain = new QVBoxLayout(paMain);
    ukladMain->setContentsMargins(0, 0, 0, 0);
    ukladMain->addWidget(cxPageControl1);

    // Placed by hand over the tabs, shown in terminal mode only.
    btWstecz = new QToolButton(paMain);
    btWstecz->setObjectName(QStringLiteral("btWstecz"));
    btWstecz->setText(QStringLiteral("Wstecz do menu"));
    btWstecz->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    btWstecz->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    btWstecz->setGeometry(760, 292, 150, 100);
    btWstecz->hide();

    paButtons = new QWidget(this);
    paButtons->setObjectName(QStringLiteral("paButtons"));
    paButtons->setFixedHeight(40);
    btZamknij = new QPushButton(QStringLiteral("Zamknij"), paButtons);
    btZamknij->setObjectName(QStringLiteral("btZamknij"));
    btZamknij->setFixedSize(98, 30);
    btZamknij->setAutoDefault(false);
    QFont gruba = btZamknij->font();
    gruba.setBold(true);
    btZamknij->setFont(gruba);
    auto *ukladPrzyciskow = new QHBoxLayout(paButtons);
    ukladPrzyciskow->setContentsMargins(0, 5, 10, 5);
    ukladPrzyciskow->addStretch();
    ukladPrzyciskow->addWidget(btZamknij, 0, Qt::AlignTop);

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(paMain, 1);
    uklad->addWidget(paButtons);

    connect(btZamknij, &QPushButton::clicked, this, &TxfrFormForFrame::btZamknijClick);
    connect(btWstecz, &QToolButton::clicked, this, &TxfrFormForFrame::btWsteczClick);
}

QRect TUlozenieOkna::Uloz(std::map<QString, QString> *mapa, const QWidget *glowne, const QRect &biezacy) const
{
    const QString polozenie = tekstFormForFrame(mapa, "_@POSITION");
    const QString rozmiar = tekstFormForFrame(mapa, "_@SIZE");
    const int lewyOdstep = liczba(mapa, "_@LEFT_OFFSET");
    const int gornyOdstep = liczba(mapa, "_@TOP_OFFSET");
    mapa->erase(QStringLiteral("_@LEFT_OFFSET"));
    mapa->erase(QStringLiteral("_@TOP_OFFSET"));

    // Sizes as the main window's client area; corners as its frame's.
    const QRect okno = glowne ? QRect(glowne->pos(), glowne->size()) : QRect();
    const struct
    {
        const char16_t *nazwa;
        QSize rozmiar;
    } stale[] = {{u"M", rozmiarM}, {u"S", {350, 250}}, {u"XS", {240, 270}}};
    QSize wymiary = biezacy.size();
    if (!rozmiar.isEmpty()) {
        for (const auto &r : stale)
            if (rozmiar == QStringView(r.nazwa))
                wymiary = r.rozmiar;
    } else if (glowne) {
        wymiary = QSize(int(0.8 * okno.width()), int(0.8 * okno.height()));
    }
    if (wymiaryZMapy) {
        if (const int szerokosc = liczba(mapa, "_@WIDTH"); szerokosc > 0)
            wymiary.setWidth(szerokosc);
        if (const int wysokosc = liczba(mapa, "_@HEIGHT"); wysokosc > 0)
            wymiary.setHeight(wysokosc);
    }

    QPoint miejsce = biezacy.topLeft();
    if (!polozenie.isEmpty()) {
        if (polozenie == u"LT" && glowne)
            miejsce = okno.topLeft() + QPoint(20, 20);
    } else if (glowne) {
        miejsce = (srodekOdRoguOkna ? okno.topLeft() : QPoint())
            + QPoint((okno.width() - wymiary.width()) / 2, (okno.height() - wymiary.height()) / 2);
    } else if (const QScreen *ekran = srodekEkranuBezOkna ? QGuiApplication::primaryScreen() : nullptr) {
        miejsce = ekran->availableGeometry().center() - QPoint(wymiary.width() / 2, wymiary.height() / 2);
    }
    if (lewyOdstep + gornyOdstep > 0)
        miejsce += QPoint(lewyOdstep, gornyOdstep);
    return QRect(miejsce, wymiary);
}

void TxfrFormForFrame::ustawRozmiarIPolozenie(QWidget *glowne)
{
    TUlozenieOkna zasady;
    zasady.rozmiarM = QSize(525, 375);
    zasady.wymiaryZMapy = true;
    zasady.srodekOdRoguOkna = false;
    const QRect miejsce = zasady.Uloz(m_mapa, glowne, QRect(pos(), size()));
    resize(miejsce.size());
    move(miejsce.topLeft());
}

void TxfrFormForFrame::otworzRamke(const QString &nazwa, QWidget *glowne)
{
    if (!IF)
        return;
    // A window already holding the name lends it to this one until it closes.
    TvynMap<TvynFrameController *> &kontrolery = IF->FrameControllers;
    if (kontrolery.Exs(kKontroler)) {
        m_poprzedni = kontrolery.Val();
        kontrolery.Del(kKontroler);
    }
    TvynParametry utworz;
    utworz.InsOvr(QStringLiteral("NAME"), kKontroler);
    utworz.Obiekty.Ins(QStringLiteral("PAGE_CONTROL"), cxPageControl1);
    IF->Exe(QStringLiteral("CREATE_CXPC_FRAME_CONTROLLER"), &utworz);
    if (kontrolery.Exs(kKontroler))
        m_wlasny = kontrolery.Val();

    const int numer = AppIF && AppIF->IConst ? AppIF->IConst(nazwa) : 0;
    TvynParametry p;
    p.InsOvr(QStringLiteral("FRG:FRAME_CONTROLLER_NAME"), kKontroler);
    p.InsOvr(QStringLiteral("FCN:FRAME_CREATOR_NAME"), QStringLiteral("MI_%1_FRAME_CREATE").arg(numer));
    p.InsOvr(QStringLiteral("FCN:MAIN_INDEX"), nazwa);
    p.InsOvr(QStringLiteral("TYP"), tekstFormForFrame(m_mapa, "TYP"));

    if (liczba(m_mapa, "TERMINAL_PPR_ID") > 0 || liczba(m_mapa, "TERMINAL_EPR_ID") > 0) {
        cxPageControl1->tabBar()->hide();
        for (const char *klucz : {"TERMINAL_PPR_ID", "TERMINAL_EPR_ID", "TERMINAL_ADMIN", "GRUPA_AKORDOWA"})
            p.InsOvr(QString::fromLatin1(klucz), tekstFormForFrame(m_mapa, klucz, QStringLiteral("0")));
        btWstecz->show();
        btWstecz->raise();
        paButtons->hide();
        if (glowne)
            move(glowne->pos());
    }
    IF->Exe(QStringLiteral("FRAME_REGISTER"), &p);
}

QWidget *TxfrFormForFrame::OknoGlowne(QWidget *owner)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow *>(w) && w->isVisible())
            return w;
    return owner ? owner->window() : nullptr;
}

void TxfrFormForFrame::btZamknijClick()
{
    done(kZamknij);
}

void TxfrFormForFrame::btWsteczClick()
{
    done(kZamknij);
}

void TxfrFormForFrame::FormClose()
{
    if (tekstFormForFrame(m_mapa, "_@STAY_ON_TOP_FORM", QStringLiteral("0")) == u"1")
        setAttribute(Qt::WA_DeleteOnClose);
}

void TxfrFormForFrame::done(int wynik)
{
    FormClose();
    QDialog::done(wynik);
}

// Closing from the title bar.
void TxfrFormForFrame::reject()
{
    done(kAnuluj);
}

void TxfrFormForFrame::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        btZamknij->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

int TxfrFormForFrame::Pokaz(const QString &nazwa, TMapa *mapa, QWidget *owner)
{
    try {
        QPointer<TxfrFormForFrame> okno = new TxfrFormForFrame(nazwa, mapa, owner);
        const int wynik = vyn::rtl::execDialog(*okno);
        delete okno.data();   // once, also when it asked to be freed on close
        return wynik;
    } catch (...) {
        if (IF)
            IF->Log->Error(QStringLiteral("[ShowFormForFrame] ") + nazwa + QStringLiteral(": ")
                           + AppLogPomoc::OpisWyjatku());
    }
    return -1;
}

int TAppInterface::ShowFormForFrame(const QString &nazwa, TAppMapa *params, QWidget *owner)
{
    return TxfrFormForFrame::Pokaz(nazwa, params, owner);
}
