// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynObject.h"

#include "uvynInterface.h"
#include "uvynSystemLog.h"

#include <cxxabi.h>
#include <cstdlib>
#include <typeinfo>

namespace {

const QString kKluczNazwy = QStringLiteral("_@NAZWA");

QString demangle(const char *name)
{
    int status = 0;
    char *text = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    QString result = QString::fromUtf8(status == 0 && text ? text : name);
    std::free(text);
    return result;
}

// "ns::TFoo<ns::TBar>" -> "TFoo<ns::TBar>": drops the qualifiers of the outermost name only.
QString bezPrzestrzeni(const QString &name)
{
    const qsizetype template_ = name.indexOf(u'<');
    const QString head = template_ < 0 ? name : name.left(template_);
    const qsizetype scope = head.lastIndexOf(QLatin1String("::"));
    return scope < 0 ? name : name.mid(scope + 2);
}

}   // namespace

TvynObject::TvynObject(const QString &nazwa) : Nazwa(nazwa)
{
    Parametry.InsOvr(kKluczNazwy, nazwa);
}

TvynObject::TvynObject(const QString &nazwa, const TvynParametry &parametry) : Nazwa(nazwa), Parametry(parametry)
{
    Parametry.InsOvr(kKluczNazwy, nazwa);
}

TvynObject::~TvynObject()
{
    if (IF && IF->Log)
        IF->Log->Debug(QStringLiteral("Niszczenie obiektu ") + Nazwa);
}

void TvynObject::Inicjalizuj()
{}

QVariant TvynObject::Odswiez()
{
    return QVariant(0);
}

QString TvynObject::Opisz()
{
    return QStringLiteral("ClassName: ") + ClassName() + QStringLiteral("; Nazwa: ") + getNazwa();
}

QString TvynObject::ClassName() const
{
    return bezPrzestrzeni(demangle(typeid(*this).name()));
}

void TvynObject::InicjalizujRaz()
{
    if (m_zainicjalizowany)
        return;
    m_zainicjalizowany = true;
    Inicjalizuj();
}

QString TvynObject::getNazwa()
{
    return vyn::rtl::VarToStr(Parametry.Val(kKluczNazwy, Nazwa));
}

void TvynObject::setIF(TvynInterface *registry)
{
    IF = registry;
}
