// SPDX-License-Identifier: GPL-3.0-or-later
#include "uxfmObrazek.h"

#include "FileDialog.h"
#include "uAppDebug.h"
#include "uAppInterface.h"
#include "uAppSafe.h"

#include <QDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Shows one picture in a label beside a bar of buttons that load, remove, centre, stretch and
// enlarge it. The image, its path and the two display flags are the state; the methods that change
// them end in pokaz, which carries all of it but the path over to the label. Both ways of loading
// go through wczytaj, which replaces the image and path together and only after a successful read.
// The enlarged view goes to a registered free form or, failing that, to a window built here.
QString wskazPlik(QWidget *rodzic)
{
    vyn::rtl::FileDialogRequest zadanie;
    zadanie.parent = rodzic;
    zadanie.caption = QStringLiteral("Wskaż obrazek");
    zadanie.filter = QStringLiteral("Obrazy (*.bmp *.png *.jpg *.jpeg *.gif *.ico *.tif *.tiff)");
    return vyn::rtl::fileDialog(zadanie);
}

// A glyph of the button bar, drawn so that it needs no icon theme.
QIcon glif(const QString &znak)
{
    // The pixmap is cleared to transparent before drawing, since a new pixmap starts with
    // undefined content.
    QPixmap obraz(16, 16);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    QFont f;
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0x30, 0x30, 0x30));
    p.drawText(obraz.rect(), Qt::AlignCenter, znak);
    return QIcon(obraz);
}

}   // namespace

TxfmObrazek::TxfmObrazek(QWidget *owner) : QWidget(owner)
{
    setObjectName(QStringLiteral("xfmObrazek"));
    resize(451, 304);
    // Without the automatic fill a child widget would not paint the window colour set in the
    // palette below.
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, QColor(223, 220, 215));
    setPalette(paleta);

    paButtons = new QWidget(this);
    paButtons->setObjectName(QStringLiteral("paButtons"));
    // The width is that of a button, 22, plus the layout's margins of 1 on the left and right.
    paButtons->setFixedWidth(24);
    auto *przyciski = new QVBoxLayout(paButtons);
    przyciski->setContentsMargins(1, 1, 1, 1);
    przyciski->setSpacing(1);
    // Makes a button and appends it to the bar at once, so the order of these calls is the order
    // on screen.
    auto przycisk = [&](const char *nazwa, const QString &podpowiedz, const QString &znak) {
        auto *b = new QToolButton(paButtons);
        b->setObjectName(QString::fromLatin1(nazwa));
        b->setFixedSize(22, 20);
        b->setToolTip(podpowiedz);
        b->setIcon(glif(znak));
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setAutoRaise(true);
        przyciski->addWidget(b);
        return b;
    };
    auto separator = [&](const char *nazwa) {
        auto *linia = new QFrame(paButtons);
        linia->setObjectName(QString::fromLatin1(nazwa));
        linia->setFrameShape(QFrame::HLine);
        linia->setFrameShadow(QFrame::Sunken);
        przyciski->addWidget(linia);
    };
    sbDodaj = przycisk("sbDodaj", QStringLiteral("Załaduj obrazek"), QStringLiteral("+"));
    sbUsun = przycisk("sbUsun", QStringLiteral("Usuń obrazek"), QStringLiteral("×"));
    separator("bvl1");
    separator("Bevel1");
    sbRozciagnij = przycisk("sbRozciagnij", QStringLiteral("Rozciągnij obrazek"), QStringLiteral("↔"));
    sbDrukuj = przycisk("sbDrukuj", QStringLiteral("Drukuj listę"), QStringLiteral("P"));
    sbWysrodkuj = przycisk("sbWysrodkuj", QStringLiteral("Wyśrodkuj obrazek"), QStringLiteral("◎"));
    sbPowieksz = przycisk("sbPowieksz", QStringLiteral("Powiększ obrazek"), QStringLiteral("⤢"));
    separator("Bevel2");
    // The stretch takes the spare height, which keeps the buttons together at the top.
    przyciski->addStretch(1);

    imMain = new QLabel(this);
    imMain->setObjectName(QStringLiteral("imMain"));
    imMain->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    imMain->setMinimumSize(1, 1);
    // The label's size hint follows its pixmap; ignoring it, with the minimum of 1 by 1, keeps a
    // large picture from forcing the form to grow.
    imMain->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    auto *uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(paButtons);
    uklad->addWidget(imMain, 1);

    // Through the virtual slots, so that a derived frame's override runs.
    connect(sbDodaj, &QToolButton::clicked, this, [this] { WskazObrazek(); });
    connect(sbUsun, &QToolButton::clicked, this, [this] { UsunObrazek(); });
    connect(sbDrukuj, &QToolButton::clicked, this, [this] { DrukujObrazek(); });
    connect(sbPowieksz, &QToolButton::clicked, this, [this] { PokazObrazekWOknie(); });
    connect(sbWysrodkuj, &QToolButton::clicked, this, [this] { WysrodkujObrazek(); });
    connect(sbRozciagnij, &QToolButton::clicked, this, [this] { RozciagnijObrazek(); });
}

TxfmObrazek::~TxfmObrazek() = default;

bool TxfmObrazek::wczytaj(const QString &sciezka, QString *blad)
{
    QImageReader czytnik(sciezka);
    // Has to be set before the read: it applies the orientation stored in the file, so that a
    // photo taken sideways comes out upright.
    czytnik.setAutoTransform(true);
    const QImage obraz = czytnik.read();
    if (obraz.isNull()) {
        if (blad)
            *blad = czytnik.errorString();
        return false;
    }
    // Reached only with a decoded image, so a failed read leaves the former picture and its path
    // in place.
    m_obraz = obraz;
    m_sciezka = sciezka;
    pokaz();
    return true;
}

void TxfmObrazek::pokaz()
{
    // Scaling fills the whole label without keeping the proportions, so centring shows no effect
    // while stretching is on.
    imMain->setScaledContents(m_rozciagniety);
    imMain->setAlignment(m_wysrodkowany ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    imMain->setPixmap(m_obraz.isNull() ? QPixmap() : QPixmap::fromImage(m_obraz));
}

void TxfmObrazek::WskazObrazek()
{
    const QString sciezka = wskazPlik(this);
    // An empty path ends the call with the present picture kept.
    if (sciezka.isEmpty())
        return;
    QString blad;
    // The load stands first in the condition, so it runs even without AppDebug; only the report
    // depends on that object.
    if (!wczytaj(sciezka, &blad) && AppDebug)
        AppDebug->TextD(QStringLiteral("TxfmObrazek"), blad);
}

void TxfmObrazek::WczytajObrazek(const QString &sciezka)
{
    if (sciezka.isEmpty() || !QFileInfo::exists(sciezka))
        return;
    // The null argument drops the error text, so a failed load is silent here, unlike in
    // WskazObrazek.
    wczytaj(sciezka, nullptr);
}

void TxfmObrazek::UsunObrazek()
{
    // The centring and stretching flags are kept and apply to the next picture loaded.
    m_obraz = QImage();
    m_sciezka.clear();
    pokaz();
}

QString TxfmObrazek::SciezkaObrazka()
{
    return m_sciezka;
}

void TxfmObrazek::DrukujObrazek()
{}

void TxfmObrazek::WysrodkujObrazek()
{
    m_wysrodkowany = !m_wysrodkowany;
    pokaz();
}

void TxfmObrazek::RozciagnijObrazek()
{
    m_rozciagniety = !m_rozciagniety;
    pokaz();
}

bool TxfmObrazek::Wysrodkowany() const
{
    return m_wysrodkowany;
}

bool TxfmObrazek::Rozciagniety() const
{
    return m_rozciagniety;
}

void TxfmObrazek::PokazObrazekWOknie()
{
    // The title is the bare file name; with no path it is empty.
    const QString tytul = QFileInfo(m_sciezka).fileName();
    const int n = AppIF && AppIF->IConst ? AppIF->IConst(QStringLiteral("FFI_PKZOBR")) : 0;
    const TFreeFormOpener otworz = AppIF ? AppIF->FreeForms.Val(n) : TFreeFormOpener();
    // Both are needed, the opener to show the form and AppSafe to pass the picture; if either is
    // missing, the window below is used.
    if (otworz && AppSafe) {
        // The parameters are texts, so the picture is put into AppSafe and only its index travels
        // in the map, 3 as "3".
        const int k = AppSafe->Put(&m_obraz);
        TAppMapa parametry{{QStringLiteral("SAFE_IDX"), QString::number(k)}, {QStringLiteral("_@TITLE"), tytul}};
        otworz(n, this, &parametry);
        return;
    }
    // No free form registered: a plain window of our own.
    auto *okno = new QDialog(this);
    okno->setObjectName(QStringLiteral("fmObrazekPowiekszony"));
    // The window is shown without waiting, so it deletes itself when closed; as a child of the
    // frame it also goes with the frame.
    okno->setAttribute(Qt::WA_DeleteOnClose);
    okno->setWindowTitle(tytul);
    auto *przewijanie = new QScrollArea(okno);
    auto *obraz = new QLabel;
    // The window has its own pixmap, so removing or replacing the picture in the frame later does
    // not change it.
    obraz->setPixmap(m_obraz.isNull() ? QPixmap() : QPixmap::fromImage(m_obraz));
    obraz->setAlignment(Qt::AlignCenter);
    // The scroll area takes ownership of the label, which is why that was created without a
    // parent.
    przewijanie->setWidget(obraz);
    // The label grows to the visible area, so a small picture is centred in it, while a larger one
    // scrolls.
    przewijanie->setWidgetResizable(true);
    auto *uklad = new QVBoxLayout(okno);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(przewijanie);
    // A picture of 800 by 600 opens at 824 by 624; one of 4000 by 3000 is held to 1200 by 900 and
    // scrolled.
    okno->resize(std::min(m_obraz.width() + 24, 1200), std::min(m_obraz.height() + 24, 900));
    okno->show();
}
