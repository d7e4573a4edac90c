// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynWygladKomorek.h"

#include "EditItem.h"
#include "GridTableView.h"
#include "RepositoryDelegate.h"
#include "uAppRepozytoria.h"

#include <QApplication>
#include <QPainter>
#include <QTableView>

namespace vyn::views {

namespace w = vyn::widgets;

// Draws grid cells by a rule over their row. ustawWyglad replaces the delegates of the chosen
// columns with KomorkaWedlugReguly, which keeps the rule and, when painting, hands it a lookup
// that turns field names into columns through kolumnaPola. wygladKomorki finds that same delegate
// and asks its rule about a row, reading the values from the view instead of a model index. The
// rule lives only in the column's delegate, so setting another delegate there later drops it.
int kolumnaPola(const w::GridTableView &widok, const QString &pole)
{
    for (int c = 0; c < widok.columnCount(); ++c)
        if (widok.column(c).field.compare(pole, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

namespace {

// Keeps the view by reference and looks columns up on each call, so a changed column order is
// followed, but the view must outlive the delegate.
class KomorkaWedlugReguly : public w::RepositoryDelegate
{
public:
    KomorkaWedlugReguly(w::EditItemPtr item, const w::GridTableView &widok, RegulaWygladu regula, QObject *parent)
        : RepositoryDelegate(std::move(item), parent),
          m_widok(widok),
          m_regula(std::move(regula))
    {}

    Wyglad wyglad(const PoleWiersza &wiersz) const { return m_regula(wiersz); }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const Wyglad w = wyglad([&](const QString &pole, bool *jest) {
            const int c = kolumnaPola(m_widok, pole);
            if (jest)
                *jest = c >= 0;
            // The view's column number is used directly as the model's, so the two must agree.
            // EditRole asks for the value itself, not its formatted text.
            return c < 0 ? QVariant() : index.siblingAtColumn(c).data(Qt::EditRole);
        });
        // A text that is set but empty still counts as a text and blanks the cell; only a missing
        // one, with no colour either, leaves the painting to the base.
        if (!w.kolor.isValid() && !w.tekst) {
            RepositoryDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        opt.text = w.tekst ? *w.tekst : text(index.data(Qt::EditRole));
        opt.displayAlignment = item()->properties().alignment;
        if (w.kolor.isValid()) {
            // Both palette roles are set, otherwise the cell would lose its colour while its row
            // is selected.
            opt.palette.setColor(QPalette::Text, w.kolor);
            opt.palette.setColor(QPalette::HighlightedText, w.kolor);
        }
        const QWidget *widget = opt.widget;
        QStyle *styl = widget ? widget->style() : QApplication::style();
        styl->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    }

private:
    const w::GridTableView &m_widok;
    RegulaWygladu m_regula;
};

}   // namespace

void ustawWyglad(w::GridTableView &widok, const QStringList &pola, RegulaWygladu regula)
{
    auto *tabela = qobject_cast<QTableView *>(widok.tableWidget());
    if (!tabela)
        return;
    for (const QString &pole : pola) {
        const int c = kolumnaPola(widok, pole);
        if (c < 0)
            continue;
        QAbstractItemDelegate *stary = tabela->itemDelegateForColumn(c);
        w::EditItemPtr item = TAppRepozytoria::cxerMain().item(widok.column(c).repositoryItem);
        // A column without a repository item still needs one for the delegate, so it gets a plain
        // text item named after the field.
        if (!item)
            item = std::make_shared<w::EditItem>(pole, w::EditKind::Text);
        // The rule is copied, not moved, because each further column of the loop needs it again.
        auto *delegat = new KomorkaWedlugReguly(std::move(item), widok, regula, tabela);
        delegat->setDisplayFormat(widok.column(c).displayFormat);
        delegat->setStyleSheetOf(widok.styleSheetOf());
        delegat->setRepaintTarget(tabela->viewport());
        tabela->setItemDelegateForColumn(c, delegat);
        // The table does not delete a delegate it stops using, so a replaced RepositoryDelegate,
        // including one from an earlier call, is released here; deleteLater waits for the event
        // loop. Delegates of other kinds are left alone.
        if (qobject_cast<w::RepositoryDelegate *>(stary))
            stary->deleteLater();
    }
}

Wyglad wygladKomorki(const w::GridTableView &widok, int wiersz, const QString &pole)
{
    const auto *tabela = qobject_cast<const QTableView *>(widok.tableWidget());
    const int c = kolumnaPola(widok, pole);
    // The class has no Q_OBJECT, so qobject_cast could not tell it from its base. A column without
    // a rule gives the default look.
    const auto *delegat =
        tabela && c >= 0 ? dynamic_cast<const KomorkaWedlugReguly *>(tabela->itemDelegateForColumn(c)) : nullptr;
    if (!delegat)
        return {};
    return delegat->wyglad([&](const QString &p, bool *jest) {
        const int k = kolumnaPola(widok, p);
        if (jest)
            *jest = k >= 0;
        return k < 0 ? QVariant() : widok.value(wiersz, k);
    });
}

RegulaWygladu czerwoneGdyUjemne(const QString &pole)
{
    return [pole](const PoleWiersza &wiersz) {
        Wyglad wyglad;
        // The lookup accepts a null flag pointer. An unbound field reads as null and stays
        // uncoloured, as does 0, while -0.5 turns red.
        const QVariant v = wiersz(pole, nullptr);
        if (!v.isNull() && v.toDouble() < 0)
            wyglad.kolor = Qt::red;
        return wyglad;
    };
}

}   // namespace vyn::views
