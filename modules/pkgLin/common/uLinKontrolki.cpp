// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLinKontrolki.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uCatSloty.h"
#include "uLog.h"
#include "uvynTable.h"
#include "LayoutGroup.h"
#include "uAppLog.h"
#include "uvynFormularz.h"

#include <QComboBox>
#include <QLabel>

namespace lin {

namespace w = vyn::widgets;

// Turns texts and editor values into numbers, and builds the small groups of controls that a
// line's edit form is put together from. The number helpers lean on each other: the editor
// overload hands the editor's text to the text overload, and the two stock helpers pass the
// quantities they read through the same parser. No state is kept here; the stock helpers ask the
// product logic, a view and a table for each call.
double liczba(const QString &tekst)
{
    return AppLog::vynStrToDouble(tekst, 0.0);
}

double liczba(const w::EditorWidget *e)
{
    return e ? liczba(e->value().toString()) : 0.0;
}

// Only an exact zero is replaced, so 0.0001 stays as it is. The result can therefore be used as a
// divisor.
double nieZero(double v)
{
    return v == 0.0 ? 1.0 : v;
}

// The whole trimmed text must be an integer that fits an int: " 12 " gives 12, while "12.5", "abc"
// and an empty text give 0.
int calkowita(const QString &tekst)
{
    bool ok = false;
    const int v = tekst.trimmed().toInt(&ok);
    return ok ? v : 0;
}

void ustaw(w::EditorWidget *e, const QVariant &v)
{
    // A value that is already there emits nothing, so handlers that set each other's editors come
    // to rest once the values agree.
    if (e && e->value() != v) {
        e->setValue(v);
        Q_EMIT e->valueChanged();
    }
}

QLabel *napis(const char *nazwa, const QString &tekst)
{
    // The label is created without a parent; whoever receives it must place it in a form that
    // takes it over.
    auto *l = new QLabel(tekst);
    l->setObjectName(QLatin1String(nazwa));
    return l;
}

w::LayoutItem *rzad(w::LayoutGroup *g, const char *nazwa, const QString &podpis,
                    std::initializer_list<QWidget *> kontrolki)
{
    auto *r = new w::LayoutGroup(QStringLiteral("lcg") + QLatin1String(nazwa), w::LayoutGroup::Horizontal);
    g->addItem(r);
    w::LayoutItem *pierwsza = nullptr;
    for (QWidget *k : kontrolki) {
        // The object name of each control becomes the name of its layout item, so it has to be set
        // before this call. An empty list of controls leaves the result null.
        w::LayoutItem *p = vyn::views::Pozycja(r, k->objectName(), pierwsza ? QString() : podpis, k);
        if (pierwsza || podpis.isEmpty())
            p->setCaptionVisible(false);
        if (!pierwsza)
            pierwsza = p;
    }
    return pierwsza;
}

void produktINazwa(w::LayoutGroup *g, w::ButtonEdit *&produkt, w::TextEdit *&nazwa)
{
    using vyn::views::Edytor;
    produkt = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Prd"), w::EditKind::ButtonEdit);
    produkt->setReadOnly(true);
    vyn::views::Pozycja(g, QStringLiteral("Fk_Prd"), QStringLiteral("Asortyment"), produkt);
    nazwa = Edytor<w::TextEdit>(QStringLiteral("edPrd_Nazwa"), w::EditKind::Text);
    nazwa->setFocusPolicy(Qt::NoFocus);
    vyn::views::Pozycja(g, QStringLiteral("Prd_Nazwa"), QStringLiteral("Nazwa"), nazwa);
}

void ukryte(QWidget *panel, std::initializer_list<QWidget *> kontrolki)
{
    for (QWidget *k : kontrolki) {
        k->setParent(panel);
        // Qt shows child widgets together with their parent unless they were hidden explicitly, so
        // giving them the parent alone would not keep them out of sight.
        k->setVisible(false);
    }
}

w::CalcEdit *wylaczony(w::CalcEdit *e)
{
    e->setEnabled(false);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

QString tekstListy(const w::ComboBoxEdit *cb)
{
    // The text comes from the inner combo box; with any other kind of input widget the answer is
    // an empty text.
    const auto *lista = qobject_cast<const QComboBox *>(cb->inputWidget());
    return lista ? lista->currentText() : QString();
}

bool zaznaczony(const w::CheckBoxEdit *ck)
{
    return ck->item()->checkState(ck->value()) == w::CheckState::Checked;
}

double stanProduktu(int produkt, const QString &magazyn)
{
    TAppMapa params{{QStringLiteral("ID_PRD"), QString::number(produkt)}, {QStringLiteral("ID_MGZ"), magazyn}};
    TAppMapa wynik;
    // A refused or failed call and an answer without ILOSC both end as 0.
    if (TLog::OperacjaObiektu(IDX("MI_PRD"), sloty::prd::kStanProduktu, &params, nullptr, 0, &wynik) <= 0)
        return 0.0;
    const auto it = wynik.find(QStringLiteral("ILOSC"));
    return it == wynik.end() ? 0.0 : liczba(it->second);
}

double przydzialLinii(bool edycja, const QString &id)
{
    if (!edycja)
        return 0.0;
    // The key goes through a number before it is joined to the where text, so "abc" becomes 0
    // instead of reaching the SQL.
    const QString klucz = QString::number(calkowita(id));
    QString ilosc;
    if (TvynView *sumy = AppIF->Views.Val(IDX("MI_RRBSM")); sumy
        && sumy->SelectFieldWhere(ilosc, QStringLiteral("RZW_ILOSC"), QStringLiteral(" WHERE FK_RZW_RBF = ") + klucz)
            > 0
        && !ilosc.isEmpty())
        return liczba(ilosc);
    // Reached when no reservation row was read or its sum was empty. A reserved sum of 3 on a line
    // of 5 gives 3 above; a line without reservations gives 5 here.
    if (TvynTable *rbf = AppIF->Tables.Val(IDX("MI_RBF")))
        rbf->SelectFieldPk(ilosc, QStringLiteral("ILOSC_ORYGINALNA"), klucz);
    return liczba(ilosc);
}

}   // namespace lin
