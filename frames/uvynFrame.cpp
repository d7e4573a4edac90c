// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynFrame.h"

#include "Convert.h"
#include "uvynParametry.h"

TvynFrame::TvynFrame(QWidget *owner) : QWidget(owner)
{
    ustawWyglad();
}

TvynFrame::TvynFrame(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : QWidget(owner),
      ParametryRamki(std::move(params)),
      ObiektyRamki(std::move(objects))
{
    ustawWyglad();
}

TvynFrame::TvynFrame(const TvynParametry &params, QWidget *owner) : QWidget(owner), ObiektyRamki(params.Obiekty)
{
    for (const auto &[klucz, wartosc] : params)
        ParametryRamki.Ins(klucz, vyn::rtl::VarToStr(wartosc));
    ustawWyglad();
}

TvynFrame::TvynFrame(int, int, const std::map<QString, QString> *params, QWidget *owner) : QWidget(owner)
{
    for (const auto &[klucz, wartosc] : *params)
        ParametryRamki.Ins(klucz, wartosc);
    ustawWyglad();
}

TvynFrame::~TvynFrame() = default;

void TvynFrame::ustawWyglad()
{
    setObjectName(QStringLiteral("vynFrame"));
    resize(320, 240);
}

void TvynFrame::Inicjalizuj()
{}

void TvynFrame::AfterCreate()
{}

void TvynFrame::BeforeShow()
{}

void TvynFrame::OnShow()
{}

void TvynFrame::BeforeDestroy()
{}

void TvynFrame::ChangeParams()
{}

void TvynFrame::Refresh(int)
{}

QString TvynFrame::getTitle()
{
    return ParametryRamki.Val(QStringLiteral("TITLE"), QString());
}
