// SPDX-License-Identifier: GPL-3.0-or-later
#include "uPrlFormy.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uvynFormularz.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>

namespace w = vyn::widgets;

namespace prl {

// Builds the editors, labels and layout rows that the edit forms share, and interprets the price
// list and rounding step values shown in them. Component names are read as Latin-1 and visible
// texts as UTF-8, so Polish letters belong only in captions, hints and label texts. Liczba is the
// common ground of the step handling: TKrokZaokraglenia compares the stored text with the combo's
// items through it. Obrazek creates its image hidden, and WalutaITypCennika later shows or hides
// it by item name.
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

w::CheckBoxEdit *Pole(const char *nazwa, const char *podpis)
{
    return vyn::views::Edytor<w::CheckBoxEdit>(
        QLatin1String(nazwa), w::EditKind::CheckBox,
        [podpis](w::EditProperties &e) { e.extra[QStringLiteral("Caption")] = QString::fromUtf8(podpis); });
}

QLabel *Napis(const char *nazwa, const char *tekst)
{
    auto *l = new QLabel(QString::fromUtf8(tekst));
    l->setObjectName(QLatin1String(nazwa));
    return l;
}

// For the name "X" the row becomes "lcgX"; it joins the group only after both of its items are in
// place.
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
                                                   // The text serves as both value and caption, so what
                                                   // is chosen is what is stored. The list is captured
                                                   // by reference, so this callback may run only during
                                                   // the call.
                                                   for (const QString &k : kroki)
                                                       e.choices.push_back(w::EditChoice{k, k, -1});
                                               });
}

double Liczba(const QString &tekst)
{
    QString t = tekst.trimmed();
    // "0.01" and "0,01" both reach the conversion as "0,01"; empty or unreadable text ends as 0.
    t.replace(u'.', u',');
    return vyn::rtl::StrToFloatDef(t, 0);
}

w::LayoutItem *Obrazek(w::LayoutGroup *grupa, const char *nazwa, const char *podpowiedz, QStyle::StandardPixmap ikona)
{
    auto *l = new QLabel;
    // The caller passes the full item name: from "lciVat" the label is named "Vat", and Pozycja
    // gets the same short name to build the item's.
    l->setObjectName(QLatin1String(nazwa).mid(3));
    l->setPixmap(QApplication::style()->standardIcon(ikona).pixmap(16, 16));
    l->setToolTip(QString::fromUtf8(podpowiedz));
    auto *p = vyn::views::Pozycja(grupa, QLatin1String(nazwa).mid(3), QString(), l);
    p->setCaptionVisible(false);
    p->setToolTip(l->toolTip());
    p->setVisible(false);
    return p;
}

bool WalutaITypCennika(QWidget *forma, TvynEditId2 *cennik, TvynEditId2 *waluta, w::TextEdit *typ, const char *obrazek)
{
    // An empty or unreadable key becomes 0, which clears the currency instead of leaving that of
    // the previously chosen list.
    const int wlt = vyn::rtl::StrToIntDef(cennik->GetValue(QStringLiteral("FK_WLT")), 0);
    if (wlt > 0)
        waluta->ChangeId(wlt);
    else
        waluta->SetNullId();
    // Only "1", blanks around it ignored, means gross; "0" and an empty value both give "Netto".
    const bool brutto = cennik->GetValue(QStringLiteral("BRUTTO")).trimmed() == u"1";
    typ->setValue(brutto ? QStringLiteral("Brutto") : QStringLiteral("Netto"));
    w::LayoutGroup::setItemVisible(forma, QLatin1String(obrazek), brutto);
    return brutto;
}

void NieistniejacaSekcja(int sekcja)
{
    if (AppIF)
        AppIF->Kom(QStringLiteral("Próba wywołania nieistniejącej sekcji %1!").arg(sekcja), vynKmn::kmnBlad, 0);
}

TKrokZaokraglenia::TKrokZaokraglenia(w::ComboBoxEdit *combo, const QString &domyslny)
    : TvynDbControl2(combo, domyslny, true)
{}

void TKrokZaokraglenia::Fill(const QString &text)
{
    QComboBox *combo = comboBox ? comboBox->findChild<QComboBox *>() : nullptr;
    // Stored "0,010000" and the item "0,01" both parse to 0.01, so they match although their texts
    // differ.
    const double krok = Liczba(text);
    if (combo && !text.trimmed().isEmpty())
        for (int i = 0; i < combo->count(); ++i)
            if (Liczba(combo->itemText(i)) == krok && krok != 0) {
                // The first equal item wins. Zero is excluded because Liczba also returns it for
                // unreadable text, which would otherwise match any item that parses to 0.
                TvynDbControl2::Fill(combo->itemText(i));
                return;
            }
    TvynDbControl2::Fill(text);
}

}   // namespace prl
