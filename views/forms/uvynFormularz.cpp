// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynFormularz.h"

#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uAppRepozytoria.h"
#include "uxfrEdycja.h"

#include <QLabel>
#include <QPushButton>

namespace vyn::views {

void TytulFormularza(TxfrEdycja &forma, const QString &tekst)
{
    forma.stxTytul->setText(tekst);
    forma.stxTytul->adjustSize();
    forma.lcgMainControls->setMinimumWidth(forma.stxTytul->width() + forma.btPomoc->sizeHint().width());
}

bool Zaznaczony(const vyn::widgets::CheckBoxEdit *pole)
{
    return pole && pole->item()->checkState(pole->value()) == vyn::widgets::CheckState::Checked;
}

void Zaznacz(vyn::widgets::CheckBoxEdit *pole, bool zaznaczony)
{
    if (!pole)
        return;
    const vyn::widgets::EditProperties &p = pole->item()->properties();
    pole->setValue(zaznaczony ? p.valueChecked : p.valueUnchecked);
}

void UstawPolaHasla(bool zmiana, std::initializer_list<vyn::widgets::TextEdit *> pola)
{
    for (vyn::widgets::TextEdit *pole : pola) {
        pole->setEnabled(zmiana);
        if (zmiana)
            pole->setText(QString());
    }
}

vyn::widgets::CalcEdit *Kalkulator(const QString &nazwa, const char *pozycja)
{
    vyn::widgets::EditItemPtr wspolna = TAppRepozytoria::cxerMain().item(QLatin1String(pozycja));
    if (!wspolna)
        return Edytor<vyn::widgets::CalcEdit>(nazwa, vyn::widgets::EditKind::Calc);
    auto *edytor = vyn::widgets::createEditorAs<vyn::widgets::CalcEdit>(std::move(wspolna));
    edytor->setObjectName(nazwa);
    return edytor;
}

vyn::widgets::LayoutItem *Pozycja(vyn::widgets::LayoutGroup *grupa, const QString &nazwa, const QString &etykieta,
                                  QWidget *kontrolka)
{
    auto *pozycja = new vyn::widgets::LayoutItem(QStringLiteral("lci") + nazwa, etykieta, kontrolka);
    grupa->addItem(pozycja);
    return pozycja;
}

void PusteNaNull(std::map<QString, QString> *wartosci, std::span<const char *const> klucze)
{
    if (!wartosci)
        return;
    const QString pusty = QStringLiteral("_@NULL");
    for (const char *klucz : klucze) {
        const auto it = wartosci->find(QString::fromLatin1(klucz));
        if (it != wartosci->end() && it->second == QLatin1String("0"))
            it->second = pusty;
    }
    if (const auto it = wartosci->find(QStringLiteral("PRIORYTET"));
        it != wartosci->end() && it->second.trimmed().isEmpty())
        it->second = pusty;
}

}   // namespace vyn::views
