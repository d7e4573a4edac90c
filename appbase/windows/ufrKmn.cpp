// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrKmn.h"

#include "ufrElementy.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace {

struct Rodzaj
{
    const char *tytul;
    bool tak, nie, ok;
    QStyle::StandardPixmap obrazek;
};

// By vynKmn::KmnTyp.
const Rodzaj kRodzaje[] = {
    {" · BŁĄD · ", false, false, true, QStyle::SP_MessageBoxCritical},
    {" · INFORMACJA · ", false, false, true, QStyle::SP_MessageBoxInformation},
    {" · ZAPYTANIE · ", true, true, false, QStyle::SP_MessageBoxQuestion},
    {" · OSTRZEŻENIE · ", true, true, false, QStyle::SP_MessageBoxWarning},
};

const Rodzaj &rodzaj(vynKmn::KmnTyp typ)
{
    const int i = int(typ);
    return kRodzaje[i >= 0 && i < int(std::size(kRodzaje)) ? i : int(vynKmn::kmnInformacja)];
}

QString licznik(int sekundy)
{
    return QStringLiteral("·") + QString::number(sekundy) + QStringLiteral("·");
}

}   // namespace

TfrKmn::TfrKmn(QWidget *owner) : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frKmn"));
    vyn::okno::UstawCzcionke(this);
    setFixedSize(410, 175);
    setModal(true);

    paTytul = vyn::okno::Pasek(this, QStringLiteral("paTytul"), QRect(0, 0, 410, 30));
    stxTytul = vyn::okno::Tytul(paTytul, QStringLiteral(" OPIS "));
    stxTytul->move(0, 6);

    stCount = new QLabel(paTytul);
    stCount->setObjectName(QStringLiteral("stCount"));
    stCount->setGeometry(370, 6, 30, 18);
    stCount->setAlignment(Qt::AlignCenter);
    stCount->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    stCount->setStyleSheet(QStringLiteral("background-color: rgb(234,240,242); color: rgb(153,0,2); font-family: "
                                          "Verdana; font-size: 12px; font-weight: bold;"));
    stCount->hide();

    auto *main = vyn::okno::Pasek(this, QStringLiteral("paMain"), QRect(0, 30, 410, 105));
    main->setFrameStyle(QFrame::Panel | QFrame::Raised);
    main->setLineWidth(2);
    main->setStyleSheet(QStringLiteral("QFrame#paMain { background-color: rgb(223,220,215); }"));
    paMain = main;

    const QString nazwy[] = {QStringLiteral("imBlad"), QStringLiteral("imInfo"), QStringLiteral("imZapytanie"),
                             QStringLiteral("imOstrzezenie")};
    QLabel **obrazki[] = {&imBlad, &imInfo, &imZapytanie, &imOstrzezenie};
    for (int i = 0; i < 4; ++i) {
        auto *im = new QLabel(paMain);
        im->setObjectName(nazwy[i]);
        im->setGeometry(10, 16, 48, 48);
        im->setPixmap(style()->standardIcon(kRodzaje[i].obrazek).pixmap(48, 48));
        *obrazki[i] = im;
    }

    laKomunikat = new QLabel(paMain);
    laKomunikat->setObjectName(QStringLiteral("laKomunikat"));
    laKomunikat->setGeometry(67, 9, 333, 87);
    laKomunikat->setWordWrap(true);
    laKomunikat->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    laKomunikat->setFont(stxTytul->font());
    laKomunikat->setFrameStyle(QFrame::Box | QFrame::Plain);
    laKomunikat->setMargin(2);
    laKomunikat->setStyleSheet(QStringLiteral("background-color: rgb(234,240,242); color: black;"));

    LMDPanelFill1 = vyn::okno::Pasek(this, QStringLiteral("LMDPanelFill1"), QRect(0, 135, 410, 40));
    btTak = vyn::okno::Przycisk(LMDPanelFill1, QStringLiteral("btTak"), QStringLiteral("Tak"), 10);
    btOk = vyn::okno::Przycisk(LMDPanelFill1, QStringLiteral("btOk"), QStringLiteral("OK"), 155);
    btNie = vyn::okno::Przycisk(LMDPanelFill1, QStringLiteral("btNie"), QStringLiteral("Nie"), 300);
    btNie->setAutoDefault(false);
    connect(btTak, &QPushButton::clicked, this, &TfrKmn::btTakClick);
    connect(btNie, &QPushButton::clicked, this, &TfrKmn::btNieClick);
    connect(btOk, &QPushButton::clicked, this, &TfrKmn::btOkClick);

    tmrClose = new QTimer(this);
    tmrClose->setObjectName(QStringLiteral("tmrClose"));
    tmrClose->setInterval(1000);
    connect(tmrClose, &QTimer::timeout, this, &TfrKmn::tmrCloseTimer);
}

TfrKmn::~TfrKmn() = default;

int TfrKmn::Pokaz(const QString &caption, const QString &text, vynKmn::KmnTyp typ, int sekundy)
{
    const Rodzaj &r = rodzaj(typ);
    setWindowTitle(caption);
    laKomunikat->setText(text);
    stxTytul->setText(QString::fromUtf8(r.tytul));
    stxTytul->adjustSize();
    SetButtons(r.tak, r.nie, r.ok);
    for (QLabel *im : {imBlad, imInfo, imZapytanie, imOstrzezenie})
        im->setVisible(im == obrazek(typ));
    stxTytul->move((paTytul->width() - stxTytul->width()) / 2, stxTytul->y());
    btTak->setDefault(r.tak);
    btOk->setDefault(r.ok);
    m_sekundy = sekundy;
    m_odpowiedz = vynKmn::BezpiecznaOdpowiedz(typ);

    exec();
    tmrClose->stop();
    return m_odpowiedz;
}

void TfrKmn::SetButtons(bool tak, bool nie, bool ok)
{
    btTak->setVisible(tak);
    btNie->setVisible(nie);
    btOk->setVisible(ok);
}

QLabel *TfrKmn::obrazek(vynKmn::KmnTyp typ) const
{
    switch (typ) {
    case vynKmn::kmnBlad: return imBlad;
    case vynKmn::kmnZapytanie: return imZapytanie;
    case vynKmn::kmnOstrzezenie: return imOstrzezenie;
    case vynKmn::kmnInformacja: break;
    }
    return imInfo;
}

void TfrKmn::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TfrKmn::FormShow()
{
    if (!btTak->isHidden())
        btTak->setFocus();
    else if (!btOk->isHidden())
        btOk->setFocus();
    else if (!btNie->isHidden())
        btNie->setFocus();
    const bool odliczanie = m_sekundy > 0;
    if (odliczanie)
        tmrClose->start();
    else
        tmrClose->stop();
    stCount->setVisible(odliczanie);
    pokazLicznik();
}

void TfrKmn::pokazLicznik()
{
    stCount->setText(licznik(m_sekundy));
}

void TfrKmn::tmrCloseTimer()
{
    --m_sekundy;
    pokazLicznik();
    if (m_sekundy < 1) {
        tmrClose->stop();
        done(m_odpowiedz);
    }
}

void TfrKmn::zamknij(int odpowiedz)
{
    m_odpowiedz = odpowiedz;
    tmrClose->stop();
    done(odpowiedz);
}

void TfrKmn::btTakClick()
{
    zamknij(vynKmn::odpTak);
}

void TfrKmn::btNieClick()
{
    zamknij(vynKmn::odpNie);
}

void TfrKmn::btOkClick()
{
    zamknij(vynKmn::odpOk);
}

void TfrKmn::reject()
{
    if (!btNie->isHidden())
        btNieClick();
}
