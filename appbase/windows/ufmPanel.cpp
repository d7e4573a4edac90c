// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmPanel.h"

#include "uAppInterface.h"
#include "uvynInterface.h"
#include "uvynParametry.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TfmPanel::TfmPanel(int, int, std::map<QString, QString> *, QWidget *owner) : TvynFrame(owner)
{
    zbuduj();
}

TfmPanel::TfmPanel(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TvynFrame(std::move(params), std::move(objects), owner)
{
    zbuduj();
    m_prezentacja = ParametryRamki.Val(QStringLiteral("ZDEFINIOWANA_PREZENTACJA"));
    if (!m_prezentacja.isEmpty())
        uruchomPrezentacje(m_prezentacja);
}

void TfmPanel::zbuduj()
{
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));

    const auto przycisk = [this](const char *nazwa, QStyle::StandardPixmap ikona) {
        auto *b = new QToolButton(Panel2);
        b->setObjectName(QString::fromLatin1(nazwa));
        b->setIcon(style()->standardIcon(ikona));
        b->setAutoRaise(true);
        return b;
    };
    sbDostawcyEdytuj = przycisk("sbDostawcyEdytuj", QStyle::SP_FileDialogDetailedView);
    sbDostawcyDodaj = przycisk("sbDostawcyDodaj", QStyle::SP_FileDialogNewFolder);
    sbDostawcyDodaj->setToolTip(QStringLiteral("Dodaj nowy rekord"));
    connect(sbDostawcyDodaj, &QToolButton::clicked, this, &TfmPanel::sbDostawcyDodajClick);

    auto *przyciski = new QHBoxLayout(Panel2);
    przyciski->setContentsMargins(0, 0, 0, 0);
    przyciski->addWidget(sbDostawcyEdytuj);
    przyciski->addWidget(sbDostawcyDodaj);
    przyciski->addStretch();

    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(Panel1, 1);
    uklad->addWidget(Panel2);
}

void TfmPanel::uruchomPrezentacje(const QString &akcja)
{
    if (!IF)
        return;
    TvynParametry p;
    p.Obiekty.Ins(QStringLiteral("OWNER"), Panel1);
    IF->Exe(akcja, &p);
}

void TfmPanel::AfterCreate()
{
    if (m_prezentacja.isEmpty())
        ParametryRamki.Ins(QStringLiteral("TITLE"), QStringLiteral(" · RCP · "));
}

void TfmPanel::OnShow()
{
    if (m_prezentacja.isEmpty())
        uruchomPrezentacje(QStringLiteral("TARVO_PREZENTACJA_REJESTRATORY"));
}
