// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrLgw.h"

#include "uAppInterface.h"
#include "ufrElementy.h"

#include "dialogs/DialogExec.h"

#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

namespace {

// Client area and places as the window is laid out.
constexpr int kSzerokosc = 360;
constexpr int kWysokosc = 187;
constexpr int kTytul = 30;
constexpr int kPrzyciski = 40;

QLabel *etykieta(QWidget *parent, const char *nazwa, const QString &tekst, int x, int y)
{
    auto *l = new QLabel(tekst, parent);
    l->setObjectName(QLatin1String(nazwa));
    l->move(x, y);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

QLineEdit *pole(QWidget *parent, const char *nazwa, int y)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(nazwa));
    e->setGeometry(104, y, 240, 19);
    return e;
}

}   // namespace

TfrLgw::TfrLgw(TvynInterface *registry, const QStringList &bazy, TMapa *params, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowContextHelpButtonHint),
      m_if(registry),
      m_params(params)
{
    setObjectName(QStringLiteral("frLgw"));
    setWindowTitle(QStringLiteral("Tarvo"));
    setFixedSize(kSzerokosc, kWysokosc);
    setModal(true);
    // Shown before the main window: in the middle of the screen, not where the system puts it.
    if (!owner || !owner->isVisible())
        if (const QScreen *ekran = QGuiApplication::primaryScreen())
            move(ekran->availableGeometry().center() - QPoint(kSzerokosc / 2, kWysokosc / 2));

    paTytul = vyn::okno::Pasek(this, QStringLiteral("paTytul"), QRect(0, 0, kSzerokosc, kTytul));
    stxTytul = vyn::okno::Tytul(paTytul, QStringLiteral(" · LOGOWANIE DO SYSTEMU · "));
    stxTytul->adjustSize();
    stxTytul->move((kSzerokosc - stxTytul->width()) / 2, (kTytul - stxTytul->height()) / 2);

    paMain =
        vyn::okno::Pasek(this, QStringLiteral("paMain"), QRect(0, kTytul, kSzerokosc, kWysokosc - kTytul - kPrzyciski));
    paMain->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    paMain->setLineWidth(2);
    paMain->setStyleSheet(QStringLiteral("QFrame#paMain { background-color: rgb(223,220,215); }"));

    im2 = new QLabel(paMain);
    im2->setObjectName(QStringLiteral("im2"));
    im2->setGeometry(10, 10, 48, 48);
    const QIcon ikona =
        QIcon::fromTheme(QStringLiteral("dialog-password"), style()->standardIcon(QStyle::SP_ComputerIcon));
    im2->setPixmap(
        ikona.pixmap(ikona.actualSize(QSize(256, 256))).scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    im2->setAlignment(Qt::AlignCenter);

    la7 = etykieta(paMain, "la7", QStringLiteral("Login "), 65, 15);
    edLogin = pole(paMain, "edLogin", 15);
    Label1 = etykieta(paMain, "Label1", QStringLiteral("Hasło "), 64, 37);
    edHaslo = pole(paMain, "edHaslo", 35);
    edHaslo->setEchoMode(QLineEdit::Password);
    Label2 = etykieta(paMain, "Label2", QStringLiteral("Baza "), 10, 66);
    cbBazy = new QComboBox(paMain);
    cbBazy->setObjectName(QStringLiteral("cbBazy"));
    cbBazy->setGeometry(50, 65, 171, 21);
    cbBazy->setEditable(false);
    la7->setBuddy(edLogin);
    Label1->setBuddy(edHaslo);
    Label2->setBuddy(cbBazy);

    LMDPanelFill1 = vyn::okno::Pasek(this, QStringLiteral("LMDPanelFill1"),
                                     QRect(0, kWysokosc - kPrzyciski, kSzerokosc, kPrzyciski));
    btZatwierdz = vyn::okno::Przycisk(LMDPanelFill1, QStringLiteral("btZatwierdz"), QStringLiteral("Zatwierdź"), 10);
    btZatwierdz->setDefault(true);
    btAnuluj = vyn::okno::Przycisk(LMDPanelFill1, QStringLiteral("btAnuluj"), QStringLiteral("Anuluj"), 250);
    btAnuluj->setAutoDefault(false);
    connect(btZatwierdz, &QPushButton::clicked, this, &TfrLgw::btZatwierdzClick);
    connect(btAnuluj, &QPushButton::clicked, this, &TfrLgw::btAnulujClick);
    setTabOrder(edLogin, edHaslo);
    setTabOrder(edHaslo, cbBazy);
    setTabOrder(cbBazy, btZatwierdz);
    setTabOrder(btZatwierdz, btAnuluj);

    cbBazy->addItems(bazy);
    cbBazy->setCurrentIndex(bazy.isEmpty() ? -1 : 0);
    const QString ostatnia = parametr(QStringLiteral("LAST_OPENED"));
    if (!ostatnia.isEmpty() && bazy.contains(ostatnia))
        cbBazy->setCurrentIndex(int(bazy.indexOf(ostatnia)));
    cbBazy->setEnabled(bazy.size() > 1);

    laCzekaj = etykieta(paMain, "laCzekaj", QString(), 10, 92);
    laCzekaj->setFixedWidth(kSzerokosc - 20);
    laCzekaj->setStyleSheet(QStringLiteral("color: rgb(160,0,0);"));
    laCzekaj->hide();
    tmOdliczanie = new QTimer(this);
    tmOdliczanie->setInterval(1000);
    connect(tmOdliczanie, &QTimer::timeout, this, &TfrLgw::Odlicz);
    connect(edLogin, &QLineEdit::textChanged, this, [this] { btZatwierdz->setEnabled(!Czeka()); });
}

TfrLgw::~TfrLgw() = default;

QString TfrLgw::parametr(const QString &klucz) const
{
    if (!m_params)
        return QString();
    const auto it = m_params->find(klucz);
    return it == m_params->end() ? QString() : it->second;
}

void TfrLgw::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TfrLgw::FormShow()
{
    setWindowTitle(parametr(QStringLiteral("CAPTION")));
    edLogin->setText(parametr(QStringLiteral("LOGIN")));
    edHaslo->setText(parametr(QStringLiteral("HASLO")));
    if (!edLogin->text().isEmpty() && edLogin->isVisible() && edLogin->isEnabled())
        edHaslo->setFocus();
    const int ms = parametr(QStringLiteral("_@CZEKAJ_MS")).toInt();
    m_sekundy = ms > 0 ? (ms + 999) / 1000 : 0;
    m_czekajacy = edLogin->text().toCaseFolded();
    if (m_sekundy > 0)
        tmOdliczanie->start();
    UstawOczekiwanie();
}

bool TfrLgw::Czeka() const
{
    return m_sekundy > 0 && edLogin->text().toCaseFolded() == m_czekajacy;
}

void TfrLgw::UstawOczekiwanie()
{
    laCzekaj->setText(QStringLiteral("Zbyt wiele nieudanych prób. Kolejna próba za %1 s.").arg(m_sekundy));
    laCzekaj->setVisible(m_sekundy > 0);
    btZatwierdz->setEnabled(!Czeka());
}

void TfrLgw::Odlicz()
{
    if (m_sekundy > 0)
        --m_sekundy;
    if (m_sekundy == 0)
        tmOdliczanie->stop();
    UstawOczekiwanie();
}

void TfrLgw::btZatwierdzClick()
{
    if (Czeka())
        return;
    if (m_params) {
        (*m_params)[QStringLiteral("LOGIN")] = edLogin->text();
        (*m_params)[QStringLiteral("HASLO")] = edHaslo->text();
        (*m_params)[QStringLiteral("BAZA")] = cbBazy->currentText();
    }
    m_wynik = 1;
    accept();
}

void TfrLgw::btAnulujClick()
{
    QDialog::reject();
}

void TfrLgw::reject()
{
    btAnulujClick();
}

int TAppInterface::Logowanie(const QStringList &bazy, TAppMapa *params, QWidget *owner)
{
    try {
        TfrLgw okno(IF, bazy, params, owner);
        vyn::rtl::execDialog(okno);
        return okno.Wynik();
    } catch (...) {
        return 0;
    }
}
