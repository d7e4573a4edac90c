// SPDX-License-Identifier: GPL-3.0-or-later
#include "uKntPola.h"

#include "EditItem.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynInterface.h"
#include "uvynTable.h"
#include "vynStringList.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <initializer_list>

namespace w = vyn::widgets;
using vyn::views::Edytor;

namespace {

// Where an id picker's rows come from.
struct ZrodloWybieraka
{
    const char *kontrolka;
    const char *identyfikator;
    // Chooses the dictionary in UstawZrodlo: true reads AppIF->Views, false AppIF->Tables, both
    // under the number found for identyfikator.
    bool widok;
    const char *kolejnosc;
    std::initializer_list<const char *> zerowe;   // columns that must be 0
};

// Searched by control name in UstawZrodlo. A picker whose control has no row here is left without
// a source.
const ZrodloWybieraka kZrodlaWybierakow[] = {
    {"cbFk_Cnn", "MI_CNN", true, "DOMYSLNY DESC, WLT_PODSTAWOWA DESC, BRUTTO, KOD", {"NIEAKTYWNY"}},
    {"cbFk_Szp", "MI_SZP", false, "KOLEJNOSC", {}},
    {"cbFk_Trs", "MI_TRS", false, "", {}},
    {"cbFk_Uzt", "MI_UZT", false, "", {"VYN", "PRODUKCJA", "KASJER", "NIEAKTYWNY"}},
};

// The name alone picks the set of captions: rgStatus gets two choices, another name gets the three
// country ones. The position in the list is the number of the choice (0 "Krajowy", 1 "Unijny", 2
// "Pozaunijny"), and LogKnt tests KRAJ_STATUS > 0 for a foreign contractor, so reordering the
// captions would change what the stored numbers mean.
QWidget *opcjeKontrahenta(const QString &nazwa)
{
    const bool status = nazwa == u"rgStatus";
    return Edytor<w::RadioGroupEdit>(nazwa, w::EditKind::RadioGroup, [status](w::EditProperties &e) {
        const QStringList podpisy = status
            ? QStringList{QStringLiteral("Os. Fizyczna"), QStringLiteral("Firma")}
            : QStringList{QStringLiteral("Krajowy"), QStringLiteral("Unijny"), QStringLiteral("Pozaunijny")};
        for (int i = 0; i < podpisy.size(); ++i)
            e.choices.push_back(w::EditChoice{i, podpisy.at(i), -1});
    });
}

}   // namespace

namespace knt_pola {

// Must agree with Powiazanie: the widget class built here for a kind is the one Powiazanie casts
// to, and qobject_cast yields null for a different class. A new kind therefore needs a branch in
// both switches. tylkoOdczyt has an effect on the two calculator kinds alone.
QWidget *Edytor(const Wiazanie &b, const QString &podpis, bool tylkoOdczyt)
{
    const QString nazwa = QLatin1String(b.kontrolka);
    switch (b.rodzaj) {
    case Rodzaj::Tekst: return vyn::views::Edytor<w::TextEdit>(nazwa, w::EditKind::Text);
    case Rodzaj::Liczba: {
        // The editor exists because Powiazanie needs a TextEdit for this kind too; hidden and
        // without focus, it cannot be reached by mouse or Tab.
        auto *e = vyn::views::Edytor<w::TextEdit>(nazwa, w::EditKind::Text);
        e->setFocusPolicy(Qt::NoFocus);
        e->hide();
        return e;
    }
    case Rodzaj::Haslo:
        return vyn::views::Edytor<w::TextEdit>(nazwa, w::EditKind::Text,
                                               [](w::EditProperties &e) { e.password = true; });
    case Rodzaj::Lista: return vyn::views::Edytor<w::ComboBoxEdit>(nazwa, w::EditKind::ComboBox);
    case Rodzaj::Id:
        return vyn::views::Edytor<w::ComboBoxEdit>(nazwa, w::EditKind::ComboBox,
                                                   [](w::EditProperties &e) { e.fixedList = true; });
    case Rodzaj::Opcje: return opcjeKontrahenta(nazwa);
    case Rodzaj::Flaga:
        return vyn::views::Edytor<w::CheckBoxEdit>(
            nazwa, w::EditKind::CheckBox, [&](w::EditProperties &e) { e.extra[QStringLiteral("Caption")] = podpis; });
    case Rodzaj::Kalkulator:
    case Rodzaj::Kwota: {
        // An amount is edited with two decimal places, a plain calculator as a whole number.
        const int miejsca = b.rodzaj == Rodzaj::Kwota ? 2 : 0;
        return vyn::views::Edytor<w::CalcEdit>(nazwa, w::EditKind::Calc, [miejsca, tylkoOdczyt](w::EditProperties &e) {
            e.decimalPlaces = miejsca;
            e.readOnly = tylkoOdczyt;
        });
    }
    case Rodzaj::Etykieta: return vyn::views::Edytor<w::LabelEdit>(nazwa, w::EditKind::Label);
    case Rodzaj::Notatka: return vyn::views::Edytor<w::MemoEdit>(nazwa, w::EditKind::Memo);
    // Falls out of the switch to the null result, so callers must be ready for a binding without
    // an editor.
    case Rodzaj::Nowy: break;
    }
    return nullptr;
}

// The default arrives as text and is read according to the kind: as it is for texts, lists and
// calculators, as a number for options, as a yes/no for flags. The object is made with new and
// handed to the caller.
TvynDbControl2 *Powiazanie(const Wiazanie &b, QWidget *k, const QString &d)
{
    switch (b.rodzaj) {
    case Rodzaj::Tekst:
    case Rodzaj::Haslo: return new TvynDbControl2(qobject_cast<w::TextEdit *>(k), d, 0);
    // The leading 0 selects a different constructor than the one used for Tekst, although both
    // kinds sit on a TextEdit.
    case Rodzaj::Liczba: return new TvynDbControl2(0, qobject_cast<w::TextEdit *>(k), d);
    case Rodzaj::Lista: return new TvynDbControl2(qobject_cast<w::ComboBoxEdit *>(k), d, true);
    case Rodzaj::Id: return new TvynComboBoxId2(qobject_cast<w::ComboBoxEdit *>(k), d, false);
    // toInt gives 0 for an empty or non-numeric default, which is the first choice of the group.
    case Rodzaj::Opcje: return new TvynDbControl2(qobject_cast<w::RadioGroupEdit *>(k), d.toInt());
    case Rodzaj::Flaga:
        // Only the exact text "1" ticks the box; an empty default or "0" leaves it clear.
        return new TvynDbControl2(qobject_cast<w::CheckBoxEdit *>(k), &TAppInterface::CheckBoxStd, d == u"1");
    case Rodzaj::Kalkulator:
    case Rodzaj::Kwota: return new TvynDbControl2(qobject_cast<w::CalcEdit *>(k), d, 0);
    case Rodzaj::Etykieta: return new TvynDbControl2(qobject_cast<w::LabelEdit *>(k), d);
    case Rodzaj::Notatka: return new TvynDbControl2(qobject_cast<w::MemoEdit *>(k), d, 0);
    case Rodzaj::Nowy: break;
    }
    return nullptr;
}

QWidget *TylkoDoOdczytu(const char *nazwa)
{
    return vyn::views::Edytor<w::TextEdit>(QLatin1String(nazwa), w::EditKind::Text,
                                           [](w::EditProperties &e) { e.readOnly = true; });
}

QString Domyslna(const Wiazanie &b)
{
    const QString d = QString::fromUtf8(b.domyslna);
    // A name is recognised by its first character being a letter, and just for pickers and labels:
    // "12" stays "12", while a Tekst default starting with a letter stays that text. The emptiness
    // test must precede at(0), which needs at least one character.
    const bool stala = (b.rodzaj == Rodzaj::Id || b.rodzaj == Rodzaj::Etykieta) && !d.isEmpty() && d.at(0).isLetter();
    return stala ? QString::number(AppLog::System(d)) : d;
}

w::LayoutGroup *grupa(const char *nazwa, w::LayoutGroup::Direction kierunek, const QString &podpis)
{
    auto *g = new w::LayoutGroup(QLatin1String(nazwa), kierunek);
    if (!podpis.isEmpty())
        g->setCaption(podpis);
    return g;
}

// Null when pole is null, is not an EditorWidget or wraps something other than a combo box.
// WypelnijWartosciami accepts that null and does nothing.
QComboBox *Lista(QWidget *pole)
{
    auto *e = qobject_cast<w::EditorWidget *>(pole);
    return e ? qobject_cast<QComboBox *>(e->inputWidget()) : nullptr;
}

void WypelnijWartosciami(QComboBox *c, const char *kolumna, bool pustaNaKoncu)
{
    TvynTable *kontrahenci = AppIF ? AppIF->Tables.Val(IDX("MI_KNT")) : nullptr;
    vyn::data::StringList wartosci;
    const QString k = QLatin1String(kolumna);
    // For a column REGION the condition reads " WHERE REGION <> ''", which drops NULLs as well,
    // since in SQL a comparison with NULL is not true. A negative result means the read failed,
    // and the list keeps what it had.
    if (!c || !kontrahenci
        || kontrahenci->SelectListWhereOrder(&wartosci, k, QStringLiteral(" WHERE %1 <> ''").arg(k), k, false, true,
                                             false)
            < 0)
        return;
    // Adding the first item to an empty QComboBox changes its current index and would signal it;
    // blocked until the end of the method, the filling does not look like a choice made by the
    // user.
    const QSignalBlocker cisza(c);
    c->addItems(wartosci.texts());
    if (pustaNaKoncu && !wartosci.texts().isEmpty())
        c->addItem(QString());
}

void UstawZrodlo(TvynComboBoxId2 *picker, const char *kontrolka)
{
    for (const ZrodloWybieraka &z : kZrodlaWybierakow) {
        // The string_view makes this a comparison of characters; two plain const char pointers
        // would be compared by address.
        if (std::string_view(z.kontrolka) != kontrolka)
            continue;
        const int n = AppIF ? AppIF->IConst(QLatin1String(z.identyfikator)) : 0;
        TvynView *zrodlo = !AppIF ? nullptr : z.widok ? AppIF->Views.Val(n) : AppIF->Tables.Val(n);
        if (!zrodlo || !picker)
            return;
        // For cbFk_Uzt the record holds four columns, each "0", and MakeWhere turns it into the
        // condition. For cbFk_Szp the list is empty, and the picker gets an empty condition
        // without MakeWhere being called.
        TvynRecord zera;
        for (const char *c : z.zerowe)
            zera[QLatin1String(c)] = QStringLiteral("0");
        picker->SetView(zrodlo, QStringLiteral("KOD"), zera.empty() ? QString() : zrodlo->MakeWhere(&zera, QString()),
                        QLatin1String(z.kolejnosc));
        return;
    }
}

// Blanks around the number are accepted: " 14 " gives 14, while "14 dni", an empty term or a null
// picker gives 0.
int TerminZaplaty(TvynComboBoxId2 *sposob)
{
    bool liczba = false;
    const int dni = sposob ? sposob->GetValue(QStringLiteral("TERMIN_ZAPLATY")).trimmed().toInt(&liczba) : 0;
    return liczba ? dni : 0;
}

// Two steps: FK_WLT from the picker's current row, then KOD of that key in MI_WLT. A null picker,
// an empty key or a missing table leaves the result empty.
QString WalutaCennika(TvynComboBoxId2 *cennik)
{
    QString waluta;
    TvynTable *waluty = AppIF ? AppIF->Tables.Val(IDX("MI_WLT")) : nullptr;
    const QString fk = cennik ? cennik->GetValue(QStringLiteral("FK_WLT")) : QString();
    if (waluty && !fk.isEmpty())
        waluty->SelectFieldPk(waluta, QStringLiteral("KOD"), fk);
    return waluta;
}

// The caller's three pointers are filled here, but the buttons belong to the returned widget and
// are deleted with it. Their common parent also makes them exclusive: QRadioButtons under one
// parent uncheck each other.
QWidget *PrzyciskiRodzaju(QRadioButton *&rbOdbiorca, QRadioButton *&rbDostawca, QRadioButton *&rbOdbiorcaIDostawca)
{
    auto *rodzaje = new QWidget;
    auto *h = new QHBoxLayout(rodzaje);
    h->setContentsMargins(0, 0, 0, 0);
    const std::tuple<QRadioButton **, const char *, const char *> przyciski[] = {
        {&rbOdbiorca, "rbOdbiorca", "Odbiorca"},
        {&rbDostawca, "rbDostawca", "Dostawca"},
        {&rbOdbiorcaIDostawca, "rbOdbiorcaIDostawca", "Odbiorca i dostawca"}};
    for (const auto &[przycisk, nazwa, podpis] : przyciski) {
        *przycisk = new QRadioButton(QString::fromUtf8(podpis), rodzaje);
        (*przycisk)->setObjectName(QLatin1String(nazwa));
        h->addWidget(*przycisk);
    }
    // One button must be checked from the start: with none checked, FlagiZPrzyciskow would set
    // both flags.
    rbOdbiorca->setChecked(true);
    return rodzaje;
}

// Each flag is the negation of the opposite button. With "Odbiorca i dostawca" checked neither
// tested button is, so both flags are set; with "Odbiorca" checked the supplier flag is cleared
// and the buyer flag set.
void FlagiZPrzyciskow(w::CheckBoxEdit *odbiorca, w::CheckBoxEdit *dostawca, const QRadioButton *rbOdbiorca,
                      const QRadioButton *rbDostawca)
{
    vyn::views::Zaznacz(dostawca, !rbOdbiorca->isChecked());
    vyn::views::Zaznacz(odbiorca, !rbDostawca->isChecked());
}

// The inverse of FlagiZPrzyciskow for three of the four combinations. With both flags clear it
// checks "Odbiorca", so converting back then sets the buyer flag.
void PrzyciskiZFlag(const w::CheckBoxEdit *odbiorca, const w::CheckBoxEdit *dostawca, QRadioButton *rbOdbiorca,
                    QRadioButton *rbDostawca, QRadioButton *rbOdbiorcaIDostawca)
{
    if (!vyn::views::Zaznaczony(dostawca))
        rbOdbiorca->setChecked(true);
    else if (vyn::views::Zaznaczony(odbiorca))
        rbOdbiorcaIDostawca->setChecked(true);
    else
        rbDostawca->setChecked(true);
}

}   // namespace knt_pola
