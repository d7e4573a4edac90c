// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynFormularz.h"

#include "EditorTypes.h"
#include "FolderChooser.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppRepozytoria.h"
#include "uvynDbControls2.h"
#include "uxfrEdycja.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace vyn::views {

namespace w = vyn::widgets;

// Builds the editors of a form, places them and binds them to data. Flaga, Opcje and Kalkulator
// create editors under a name, and WiazaniePola later looks a control up by name and expected
// type, so both must agree with the PoleFormularza record. The remaining helpers join controls in
// layouts, set or read their state, and PusteNaNull marks entries of a value map as "_@NULL".
w::CheckBoxEdit *Flaga(const QString &nazwa, const QString &podpis)
{
    return Edytor<w::CheckBoxEdit>(nazwa, w::EditKind::CheckBox,
                                   [&](w::EditProperties &e) { e.extra[QStringLiteral("Caption")] = podpis; });
}

w::RadioGroupEdit *Opcje(const QString &nazwa, std::initializer_list<const char *> podpisy)
{
    return Edytor<w::RadioGroupEdit>(nazwa, w::EditKind::RadioGroup, [&](w::EditProperties &e) {
        int i = 0;
        // A choice's value is its position from 0: three captions give 0, 1 and 2. Inserting a
        // caption in the middle shifts the values after it.
        for (const char *p : podpisy)
            e.choices.push_back(w::EditChoice{i++, QString::fromUtf8(p), -1});
    });
}

QWidget *ZPrzyciskiem(QWidget *pole, QWidget *przycisk)
{
    // The panel has no parent yet, so the caller has to place it; both controls become its
    // children through the layout.
    auto *panel = new QWidget;
    auto *uklad = new QHBoxLayout(panel);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(pole, 1);
    uklad->addWidget(przycisk);
    return panel;
}

void WybierzKatalog(w::TextEdit *pole, QWidget *rodzic)
{
    vyn::rtl::FolderRequest r;
    r.root = pole->text();
    r.parent = rodzic;
    // An empty answer keeps the path already in the field.
    if (const QString folder = vyn::rtl::chooseFolder(r); !folder.isEmpty())
        pole->setText(folder);
}

TvynDbControl2 *WiazaniePola(const QWidget &okno, const PoleFormularza &pole)
{
    const QString nazwa = QLatin1String(pole.kontrolka);
    const QString d = QLatin1String(pole.domyslna);
    // A control that is missing or of another type than its kind expects gives null, as does Inny,
    // so callers must check the result.
    switch (pole.rodzaj) {
    case RodzajPola::Tekst:
        if (auto *c = okno.findChild<w::TextEdit *>(nazwa))
            return new TvynDbControl2(c, d, 0);
        break;
    case RodzajPola::Flaga:
        // Only the exact text "1" makes the default true; "true" or an empty text makes it false.
        if (auto *c = okno.findChild<w::CheckBoxEdit *>(nazwa))
            return new TvynDbControl2(c, &TAppInterface::CheckBoxStd, d == u"1");
        break;
    case RodzajPola::Kalkulator:
        if (auto *c = okno.findChild<w::CalcEdit *>(nazwa))
            return new TvynDbControl2(c, d, 0);
        break;
    case RodzajPola::Opcje:
        // Text that is no number converts to 0, which is the first option of a group made by
        // Opcje.
        if (auto *c = okno.findChild<w::RadioGroupEdit *>(nazwa))
            return new TvynDbControl2(c, d.toInt());
        break;
    case RodzajPola::ListaTekstu:
        if (auto *c = okno.findChild<w::ComboBoxEdit *>(nazwa))
            return new TvynDbControl2(c, d, true);
        break;
    case RodzajPola::Etykieta:
        if (auto *c = okno.findChild<w::LabelEdit *>(nazwa))
            return new TvynDbControl2(c, d);
        break;
    case RodzajPola::Inny: break;
    }
    return nullptr;
}

void TytulFormularza(TxfrEdycja &forma, const QString &tekst)
{
    forma.stxTytul->setText(tekst);
    forma.stxTytul->adjustSize();
    // The width is read after adjustSize, or it would still be that of the old text. A title 300
    // wide and a button hint of 80 give a minimum of 380.
    forma.lcgMainControls->setMinimumWidth(forma.stxTytul->width() + forma.btPomoc->sizeHint().width());
}

bool Zaznaczony(const vyn::widgets::CheckBoxEdit *pole)
{
    // A state other than Checked counts as not ticked, and so does a null control.
    return pole && pole->item()->checkState(pole->value()) == vyn::widgets::CheckState::Checked;
}

void Zaznacz(vyn::widgets::CheckBoxEdit *pole, bool zaznaczony)
{
    if (!pole)
        return;
    // The item defines which values stand for on and off, so they are taken from it instead of
    // writing true or false.
    const vyn::widgets::EditProperties &p = pole->item()->properties();
    pole->setValue(zaznaczony ? p.valueChecked : p.valueUnchecked);
}

void UstawPolaHasla(bool zmiana, std::initializer_list<vyn::widgets::TextEdit *> pola)
{
    // Switching the change on empties the fields for new input; switching it off only disables
    // them and keeps their text.
    for (vyn::widgets::TextEdit *pole : pola) {
        pole->setEnabled(zmiana);
        if (zmiana)
            pole->setText(QString());
    }
}

vyn::widgets::CalcEdit *Kalkulator(const QString &nazwa, const char *pozycja)
{
    vyn::widgets::EditItemPtr wspolna = TAppRepozytoria::cxerMain().item(QLatin1String(pozycja));
    // Without a repository item of that name the calculator gets an item of its own.
    if (!wspolna)
        return Edytor<vyn::widgets::CalcEdit>(nazwa, vyn::widgets::EditKind::Calc);
    auto *edytor = vyn::widgets::createEditorAs<vyn::widgets::CalcEdit>(std::move(wspolna));
    // This path does not go through Edytor, so the name that findChild needs is set here.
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
        // Only the exact text "0" is replaced; "00" and an empty text stay, and an absent key is
        // not added.
        const auto it = wartosci->find(QString::fromLatin1(klucz));
        if (it != wartosci->end() && it->second == QLatin1String("0"))
            it->second = pusty;
    }
    // PRIORYTET is treated the other way round: blank text becomes null, while "0" remains a value
    // unless the key is also listed in klucze.
    if (const auto it = wartosci->find(QStringLiteral("PRIORYTET"));
        it != wartosci->end() && it->second.trimmed().isEmpty())
        it->second = pusty;
}

}   // namespace vyn::views
