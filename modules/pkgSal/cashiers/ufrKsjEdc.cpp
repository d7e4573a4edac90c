// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrKsjEdc.h"

#include "EditItem.h"
#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogKsj.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// Builds the cashier form, binds its controls to the record's columns and controls the password
// from typing to saving. BeforeShow and the tick box handler both go through UstawHaslo, which
// sets the state of the two password fields and then recomputes the confirm button. The tick box
// is the state the steps share: Zatwierdz reads it to decide whether the password is checked
// against other cashiers, and WczytajWartosci reads it to decide whether HASLO is written at all.
const QString kHaslo = QStringLiteral("HASLO");

w::TextEdit *tekst(const char *nazwa, bool maskowany = false)
{
    return Edytor<w::TextEdit>(QLatin1String(nazwa), w::EditKind::Text,
                               [&](w::EditProperties &e) { e.password = maskowany; });
}

// Null when the input widget is not a QLineEdit, so the caller tests the result before connecting
// to it.
QLineEdit *linia(w::TextEdit *pole)
{
    return qobject_cast<QLineEdit *>(pole->inputWidget());
}

}   // namespace

TfrKsjEdc::TfrKsjEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frKsjEdc"));
    laFk_Uzt = Edytor<w::LabelEdit>(QStringLiteral("laFk_Uzt"), w::EditKind::Label);
    // This label is not placed by Pozycja like the other fields, so its parent is set by hand;
    // though hidden, it still carries FK_UZT through the binding in PrzypiszKontrolki.
    laFk_Uzt->setParent(this);
    laFk_Uzt->hide();
    edKod = tekst("edKod");
    edNazwa = tekst("edNazwa");
    edHaslo = tekst("edHaslo", true);
    edHaslo2 = tekst("edHaslo2", true);
    ckNieaktywny =
        Edytor<w::CheckBoxEdit>(QStringLiteral("ckNieaktywny"), w::EditKind::CheckBox, [](w::EditProperties &e) {
            e.extra[QStringLiteral("Caption")] = QStringLiteral("Nieaktywny");
        });
    ckHaslo = new QCheckBox(QStringLiteral("Zmień hasło"));
    ckHaslo->setObjectName(QStringLiteral("ckHaslo"));

    Pozycja(lcgMainHeaderControls, QStringLiteral("Kod"), QStringLiteral("Login"), edKod);
    Pozycja(lcgMainControls, QStringLiteral("Nazwa"), QStringLiteral("Imię i nazwisko"), edNazwa);
    Pozycja(lcgMainControls, QStringLiteral("ckHaslo"), QStringLiteral(" "), ckHaslo);
    Pozycja(lcgMainControls, QStringLiteral("Haslo"), QStringLiteral("Hasło"), edHaslo);
    Pozycja(lcgMainControls, QStringLiteral("Haslo2"), QStringLiteral("Potwierdzenie hasła"), edHaslo2);
    Pozycja(lcgMainControls, QStringLiteral("Nieaktywny"), QStringLiteral("Status"), ckNieaktywny);
    vyn::views::TytulFormularza(
        *this, edycja ? QStringLiteral(" · EDYCJA DANYCH KASJERA · ") : QStringLiteral(" · NOWY KASJER · "));

    // The signal clicked comes from the user's click and not from setChecked, which is why
    // BeforeShow calls UstawHaslo itself after setting the box.
    connect(ckHaslo, &QCheckBox::clicked, this, &TfrKsjEdc::ckHasloClick);
    // Both fields report their changes, so the confirm button follows whichever of the two is
    // edited last.
    for (w::TextEdit *pole : {edHaslo, edHaslo2})
        if (QLineEdit *l = linia(pole))
            connect(l, &QLineEdit::textChanged, this, &TfrKsjEdc::edHasloPropertiesChange);
}

TfrKsjEdc::~TfrKsjEdc() = default;

void TfrKsjEdc::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_UZT")] = {new TvynDbControl2(laFk_Uzt, QString()), QString(), 10, true};
    m[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), QStringLiteral("Login"), 15, true};
    m[QStringLiteral("NAZWA")] = {new TvynDbControl2(edNazwa, QString(), 0), QStringLiteral("Imię i nazwisko"), 100,
                                  true};
    // HASLO is bound to the first password field alone; edHaslo2 belongs to no column and serves
    // only the comparison.
    m[kHaslo] = {new TvynDbControl2(edHaslo, QString(), 0), QStringLiteral("Hasło"), 32, true};
    m[QStringLiteral("NIEAKTYWNY")] = {new TvynDbControl2(ckNieaktywny, &TAppInterface::CheckBoxStd, false),
                                       QStringLiteral("Nieaktywny"), 10, true};
    RejestrujKontrolki(&m);
}

void TfrKsjEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    // The confirmation field has no binding to fill it, so it takes the first field's text here,
    // after the base step. With both equal and the box unticked, an existing cashier can be saved
    // without touching the password.
    edHaslo2->setText(edHaslo->text());
    ckHaslo->setChecked(Nowy);
    ckHaslo->setText(Nowy ? QStringLiteral("Ustaw hasło") : QStringLiteral("Zmień hasło"));
    // For a new cashier the box is ticked and then hidden, so the user cannot untick it and skip
    // the password.
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcickHaslo"), !Nowy);
    UstawHaslo();
}

void TfrKsjEdc::UstawHaslo()
{
    vyn::views::UstawPolaHasla(ckHaslo->isChecked(), {edHaslo, edHaslo2});
    // Called directly because textChanged is not emitted when the fields' text stays the same, and
    // the button must still match the current state.
    edHasloPropertiesChange();
}

void TfrKsjEdc::ckHasloClick()
{
    UstawHaslo();
}

void TfrKsjEdc::edHasloPropertiesChange()
{
    btZatwierdz->setEnabled(edHaslo->text() == edHaslo2->text());
}

int TfrKsjEdc::Zatwierdz()
{
    // The check needs a LogKsj as the logic object; with another type the cast gives null and only
    // the base save runs. An edited cashier's own key is passed so that keeping the same password
    // is not taken for a duplicate, while a new one passes an empty key.
    auto *kasjerzy = dynamic_cast<LogKsj *>(LogicObject);
    // An inactive cashier may share a password: only active ones log in by it.
    if (ckHaslo->isChecked() && kasjerzy && !vyn::views::Zaznaczony(ckNieaktywny)
        && kasjerzy->HasloUzywane(edHaslo->text(), Nowy ? QString() : PkValue)) {
        if (AppIF)
            AppIF->Kom(QStringLiteral("Podane hasło jest już używane przez innego kasjera."), vynKmn::kmnInformacja);
        edHaslo->setFocus();
        return -1;
    }
    return TxfrEdycja::Zatwierdz();
}

void TfrKsjEdc::WczytajWartosci(TMapa *wartosci)
{
    // The HASLO entry is settled after the base call, so whatever that call put there is either
    // overwritten with the digest or removed. In the other order the text of the bound field could
    // come back into the values.
    TxfrEdycja::WczytajWartosci(wartosci);
    if (!wartosci)
        return;
    // Only the salted digest is stored, never the typed text; unticked, the stored one stays.
    if (ckHaslo->isChecked())
        (*wartosci)[kHaslo] = AppLog::SkrotHasla(edHaslo->text());
    else
        wartosci->erase(kHaslo);
}
