// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynOtwieracze.h"

#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"

#include <QLayout>
#include <QVBoxLayout>
#include <QWidget>
#include <exception>

namespace vyn::views {

namespace {

// Helpers behind the frame and window openers: they read mode switches from the parameter map, log
// a caught exception, and place and show a widget on its parent.
bool jedynka(const TAppMapa *params, const QString &klucz, const QString &domyslna = QString())
{
    return AppLog::vynValue(params, klucz, domyslna) == u"1";
}

}   // namespace

void ZapiszWyjatek(const QString &gdzie)
{
    QString opis = QStringLiteral("nieznany wyjątek");
    try {
        // Rethrows the current exception to learn its type; with none being handled this would end
        // the program.
        throw;
    } catch (const std::exception &e) {
        opis = QString::fromLocal8Bit(e.what());
    } catch (...) {}
    if (IF)
        IF->Log->Error(gdzie + QStringLiteral(": ") + opis);
}

bool ZmienParametry(const TAppMapa *params)
{
    return !jedynka(params, QStringLiteral("_@NO_CHANGE_PARAMS"), QStringLiteral("0"));
}

bool NaWierzchu(const TAppMapa *params)
{
    return jedynka(params, QStringLiteral("_@STAY_ON_TOP_FORM"), QStringLiteral("0"));
}

bool TrybZatwierdzania(const TAppMapa *params)
{
    return jedynka(params, QStringLiteral("_@LISTA_ZATWIERDZ"));
}

void WypelnijRodzica(QWidget *widget, QWidget *parent)
{
    if (!widget || !parent)
        return;
    QLayout *uklad = parent->layout();
    if (!uklad) {
        // A layout is created only when the parent has none, so an existing one keeps its margins
        // and spacing.
        uklad = new QVBoxLayout(parent);   // the parent's
        uklad->setContentsMargins(0, 0, 0, 0);
        uklad->setSpacing(0);
    }
    uklad->addWidget(widget);
}

void PokazNaWidocznymRodzicu(QWidget *widget)
{
    const QWidget *parent = widget ? widget->parentWidget() : nullptr;
    if (!parent || !parent->isVisible() || widget->isVisible())
        return;
    // Qt also reports a widget that was never shown as hidden; the attribute is set only after an
    // explicit show or hide, so both tests together single out a deliberate hide.
    if (widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide))
        return;   // hidden by its own code
    widget->show();
}

}   // namespace vyn::views
