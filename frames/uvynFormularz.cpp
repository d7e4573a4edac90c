// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynFormularz.h"

#include "MessageBox.h"
#include "vynSingletonManagerDef.h"

#include <QWidget>

template class TvynSingletonManager<TvynFormularz>;

TvynSingletonManager<TvynFormularz> *MFormularzy = TvynSingletonManager<TvynFormularz>::Manager();

namespace {

const QString kPrezentacja = QStringLiteral("PRESENTATION");

// Whether the action was given a form name; reports a missing one.
bool nazwaPodana(const QString &nazwa, const QString &akcja)
{
    if (nazwa.isEmpty())
        vyn::rtl::showMessage(QStringLiteral("Nie przekazano parametru PRESENTATION w metodzie ") + akcja);
    return !nazwa.isEmpty();
}

// The registered form, or null after the message.
TvynFormularz *znajdz(const QString &nazwa)
{
    TvynFormularz *f = MFormularzy->get(nazwa);
    if (!f)
        vyn::rtl::showMessage(QStringLiteral("Nie znaleziono zadanej prezentacji w MFormularzy"));
    return f;
}

}   // namespace

TvynFormularz::TvynFormularz(TvynMap<QString> *params, TvynMap<QObject *> *objects)
    : QObject(objects ? qobject_cast<QWidget *>(objects->Val(QStringLiteral("OWNER"))) : nullptr),
      nazwa(params ? params->Val(kPrezentacja, QString()) : QString())
{
    if (nazwa.isEmpty())
        vyn::rtl::showMessage(QStringLiteral("Nazwa dla TvynLayoutControlEntity jest pusta!"));
}

TvynFormularz::~TvynFormularz()
{
    if (MFormularzy->get(nazwa) == this)
        MFormularzy->del(nazwa);
}

int TvynFormularzWypelnij::Action(TvynMap<QString> *params, TvynMap<QObject *> *objects)
{
    const QString nazwa = params->Val(kPrezentacja, QString());
    if (!nazwaPodana(nazwa, QStringLiteral("TvynFormularzWypelnij")))
        return -1;
    params->Del(kPrezentacja);
    TvynFormularz *f = znajdz(nazwa);
    if (!f)
        return -2;
    f->wypelnij(params, objects);
    return 1;
}

int TvynFormularzPobierz::Action(TvynMap<QString> *params, TvynMap<QObject *> *)
{
    const QString nazwa = params->Val(kPrezentacja, QString());
    if (!nazwaPodana(nazwa, QStringLiteral("TvynFormularzPobierz")))
        return -1;
    params->Clr();
    TvynFormularz *f = znajdz(nazwa);
    if (!f)
        return -2;
    *params = f->pobierz();
    return 1;
}
