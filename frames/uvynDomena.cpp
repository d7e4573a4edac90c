// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynDomena.h"

#include "Convert.h"
#include "vynSingletonManagerDef.h"

template class TvynSingletonManager<TvynDomena>;

TvynSingletonManager<TvynDomena> *MDomen = TvynSingletonManager<TvynDomena>::Manager();

namespace {

int liczba(const QString &tekst)
{
    return vyn::rtl::StrToIntDef(vyn::rtl::Trim(tekst), 0);
}

}   // namespace

TvynDomena::TvynDomena(const QString &nazwa) : TvynObject(nazwa)
{}

TvynDomena::~TvynDomena() = default;

QString TvynDomena::Opisz()
{
    return TvynObject::Opisz() + QStringLiteral("Wartość domyślna: ") + m_wartoscDomyslna + QStringLiteral("; Typ: ")
        + m_typDanych + QStringLiteral("; Precyzja: ") + QString::number(m_precyzja) + QStringLiteral("; Skala: ")
        + QString::number(m_skala) + QStringLiteral("; Ilość znaków: ") + QString::number(m_iloscZnakow)
        + QStringLiteral("; Not null: ") + (m_notNull ? u'1' : u'0') + QStringLiteral("; Szerokość: ")
        + QString::number(m_szerokosc);
}

void TvynDomena::setPrecyzja(const QString &precyzja)
{
    setPrecyzja(liczba(precyzja));
}

void TvynDomena::setSkala(const QString &skala)
{
    setSkala(liczba(skala));
}

void TvynDomena::setIloscZnakow(const QString &ilosc)
{
    setIloscZnakow(liczba(ilosc));
}

void TvynDomena::setNotNull(const QString &notNull)
{
    setNotNull(vyn::rtl::Trim(notNull).toUpper() == QStringLiteral("TRUE"));
}
