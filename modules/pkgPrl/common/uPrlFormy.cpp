// SPDX-License-Identifier: GPL-3.0-or-later
#include "uPrlFormy.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uvynFormularz.h"

#include <QComboBox>
#include <QLabel>

namespace w = vyn::widgets;

namespace prl {

w::RadioGroupEdit *Radio(const char *nazwa, const char *podpis, const char *zero, const char *jeden)
{
    return vyn::views::Edytor<w::RadioGroupEdit>(QLatin1String(nazwa), w::EditKind::RadioGroup,
                                                 [=](w::EditProperties &e) {
                                                     e.choices.push_back({0, QString::fromUtf8(zero), -1});
                                                     e.choices.push_back({1, QString::fromUtf8(jeden), -1});
                                                     e.extra[QStringLiteral("Caption")] = QString::fromUtf8(podpis);
                                                 });
}

w::RadioGroupEdit *RadioAktualizacji()
{
    return Radio("rgCena_Aktualizowana", " Aktualizacja ceny ", "Ręczna (stała cena)", "Automatyczna (stała marża)");
}

QLabel *Napis(const char *nazwa, const char *tekst)
{
    auto *l = new QLabel(QString::fromUtf8(tekst));
    l->setObjectName(QLatin1String(nazwa));
    return l;
}

void ZNapisem(w::LayoutGroup *grupa, const TWiersz &wiersz, QWidget *kontrolka, QLabel *za)
{
    auto *rzad = new w::LayoutGroup(QStringLiteral("lcg") + QLatin1String(wiersz.nazwa), w::LayoutGroup::Horizontal);
    vyn::views::Pozycja(rzad, QLatin1String(wiersz.nazwa), QString::fromUtf8(wiersz.podpis), kontrolka);
    vyn::views::Pozycja(rzad, QLatin1String(wiersz.napis), QString(), za)->setCaptionVisible(false);
    grupa->addItem(rzad);
}

w::ComboBoxEdit *KombiKrokow(const char *nazwa, const QStringList &kroki)
{
    return vyn::views::Edytor<w::ComboBoxEdit>(QLatin1String(nazwa), w::EditKind::ComboBox,
                                               [&kroki](w::EditProperties &e) {
                                                   for (const QString &k : kroki)
                                                       e.choices.push_back(w::EditChoice{k, k, -1});
                                               });
}

double Liczba(const QString &tekst)
{
    QString t = tekst.trimmed();
    t.replace(u'.', u',');
    return vyn::rtl::StrToFloatDef(t, 0);
}

TKrokZaokraglenia::TKrokZaokraglenia(w::ComboBoxEdit *combo, const QString &domyslny)
    : TvynDbControl2(combo, domyslny, true)
{}

void TKrokZaokraglenia::Fill(const QString &text)
{
    QComboBox *combo = comboBox ? comboBox->findChild<QComboBox *>() : nullptr;
    const double krok = Liczba(text);
    if (combo && !text.trimmed().isEmpty())
        for (int i = 0; i < combo->count(); ++i)
            if (Liczba(combo->itemText(i)) == krok && krok != 0) {
                TvynDbControl2::Fill(combo->itemText(i));
                return;
            }
    TvynDbControl2::Fill(text);
}

}   // namespace prl
