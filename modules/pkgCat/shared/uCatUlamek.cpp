// SPDX-License-Identifier: GPL-3.0-or-later
#include "uCatUlamek.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uvynFormularz.h"

#include <QLabel>

namespace w = vyn::widgets;

namespace cat {

namespace {

// Edits a ratio either as numerator and denominator or as one decimal number. The constructor
// creates the editors, Wstaw() places them in a layout group, and Pokaz() then switches between
// the two forms by item name, so it needs the items already placed. DoZapisu() turns a decimal
// entry back into the two stored columns.
QString pozycjaCatUlamek(const w::EditorWidget *edytor)
{
    return QStringLiteral("lci") + edytor->objectName();
}

// An empty editor counts as 0.
double liczbaCatUlamek(const w::CalcEdit *edytor)
{
    const QVariant v = edytor->value();
    return v.isNull() ? 0.0 : v.toDouble();
}

}   // namespace

// A null map, a missing field and text that is not a number all read as 0, so each gives true: "3"
// with no denominator is reported just like "3" and "0".
bool ZeroWPrzeliczniku(const std::map<QString, QString> *wartosci, const char *licznik, const char *mianownik)
{
    const auto liczba = [wartosci](const char *pole) {
        if (!wartosci)
            return 0.0;
        const auto it = wartosci->find(QLatin1String(pole));
        return it == wartosci->end() ? 0.0 : vyn::rtl::StrToFloatDef(it->second, 0);
    };
    return liczba(licznik) == 0 || liczba(mianownik) == 0;
}

Ulamek::Ulamek(const char *nazwaLicznika, const char *nazwaMianownika, const char *nazwaDziesietnego,
               const char *pozycjaDziesietnego, const char *zwykly, const char *dziesietnyWybor)
{
    rgRodzaj = vyn::views::Edytor<w::RadioGroupEdit>(
        QStringLiteral("rgRodzaj"), w::EditKind::RadioGroup, [zwykly, dziesietnyWybor](w::EditProperties &e) {
            e.choices.push_back({0, QString::fromUtf8(zwykly), -1});
            e.choices.push_back({1, QString::fromUtf8(dziesietnyWybor), -1});
            e.extra[QStringLiteral("Caption")] = QStringLiteral(" Typ ułamka ");
            e.extra[QStringLiteral("Columns")] = QStringLiteral("2");
        });
    licznik = vyn::views::Kalkulator(QLatin1String(nazwaLicznika), "cxerIloscCalkowita");
    mianownik = vyn::views::Kalkulator(QLatin1String(nazwaMianownika), "cxerIloscCalkowita");
    dziesietny = vyn::views::Kalkulator(QLatin1String(nazwaDziesietnego), pozycjaDziesietnego);
}

void Ulamek::Wstaw(w::LayoutGroup *grupa) const
{
    for (w::CalcEdit *e : {dziesietny, licznik})
        vyn::views::Pozycja(grupa, e->objectName(), QString(), e)->setCaptionVisible(false);
    auto *kreska = new QLabel(QStringLiteral("/"));
    kreska->setObjectName(QStringLiteral("lclKreska"));
    vyn::views::Pozycja(grupa, QStringLiteral("Kreska"), QString(), kreska)->setCaptionVisible(false);
    vyn::views::Pozycja(grupa, mianownik->objectName(), QString(), mianownik)->setCaptionVisible(false);
}

// Anything but 1, an unset choice included, counts as the plain fraction.
int Ulamek::Typ() const
{
    return rgRodzaj->value().toInt() == 1 ? 1 : 0;
}

// The form follows the typ passed in, not the radio group, so a caller reacting to the user passes
// Typ().
void Ulamek::Pokaz(QWidget *forma, int typ) const
{
    const bool zwykly = typ != 1;
    for (const QString &p : {pozycjaCatUlamek(licznik), QStringLiteral("lciKreska"), pozycjaCatUlamek(mianownik)})
        w::LayoutGroup::setItemVisible(forma, p, zwykly);
    w::LayoutGroup::setItemVisible(forma, pozycjaCatUlamek(dziesietny), !zwykly);
}

// Sets both forms to the same ratio, 1/1 and 1, so switching between them does not change the
// value.
void Ulamek::Jedynki() const
{
    for (w::CalcEdit *e : {dziesietny, licznik, mianownik})
        e->setValue(1.0);
}

double Ulamek::Dziesietny() const
{
    return liczbaCatUlamek(dziesietny);
}

double Ulamek::Licznik() const
{
    return liczbaCatUlamek(licznik);
}

// Acts only for the decimal type; for a plain fraction the map is left as it was. A decimal of 2
// is stored as numerator "2" and denominator "1".
void Ulamek::DoZapisu(std::map<QString, QString> *wartosci, const QString &kolumnaLicznika,
                      const QString &kolumnaMianownika) const
{
    if (!wartosci || Typ() != 1)
        return;
    // An empty or zero decimal would be stored as 0/1, which ZeroWPrzeliczniku() reports as a zero
    // ratio. The replacement 1 is put into the editor itself, so it also shows on the form.
    if (Dziesietny() == 0.0)
        dziesietny->setValue(1.0);
    (*wartosci)[kolumnaLicznika] = vyn::rtl::FloatToStr(Dziesietny());
    (*wartosci)[kolumnaMianownika] = QStringLiteral("1");
}

}   // namespace cat
