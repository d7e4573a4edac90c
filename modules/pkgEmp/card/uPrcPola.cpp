// SPDX-License-Identifier: GPL-3.0-or-later
#include "uPrcPola.h"

#include "EditItem.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynTable.h"
#include "vynStringList.h"

#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <algorithm>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace prc {

namespace {

// Holds one table that ties employee columns to their editors, captions, defaults and places on
// the form, and the functions that work from its rows. UmiescPole makes and places the editor of a
// row under the row's control name; Wiazanie later finds it in the form by that name and class and
// wraps it for data binding, so a row has to be placed before it is bound. Row order matters,
// since a form that walks Pola() gets its fields in that order. WypelnijListyUzytych then offers
// the used values in the editable lists.
constexpr Pole kPola[] = {
    {"FK_GPR", "cbFk_Gpc", Rodzaj::Grupa, "Grupa", 10, "0", "lcgSzczegoly", "Grupa", ""},
    {"KOD", "edKod", Rodzaj::Tekst, "Kod", 35, "", "lcgNaglowek", "Kod", ""},
    {"IMIE", "edImie", Rodzaj::Tekst, "Imię", 50, "", "lcgOsobowe", "Imię", ""},
    {"NAZWISKO", "edNazwisko", Rodzaj::Tekst, "Nazwisko", 100, "", "lcgOsobowe", "Nazwisko", ""},
    {"STAWKA", "meStawka", Rodzaj::Kwota, "Stawka", 18, "0", "lcgWarunki", "Stawka", "PLN"},
    {"NUMER_SERYJNY", "edNumer_Seryjny", Rodzaj::Maska, "Id", 11, "", "lcgNaglowek", "Id", ""},
    {"CZAS_PRACY", "meCzas_Pracy", Rodzaj::Calkowita, "Czas pracy", 18, "0", "lcgWarunki", "Czas pracy", "godz."},
    {"NIEAKTYWNY", "ckNieaktywny", Rodzaj::Flaga, "Nieaktywny", 0, "0", "lcgNaglowek", "Nieaktywny", ""},
    {"GODZINA_PRACY_OD", "dtGodzina_Pracy_Od", Rodzaj::Czas, "Pracuje od", 0, "08:00", "lcgGodziny", "Pracuje od", ""},
    {"GODZINA_PRACY_DO", "dtGodzina_Pracy_Do", Rodzaj::Czas, "Pracuje do", 0, "16:00", "lcgGodziny", " do", ""},
    {"NR_DOWODU", "edNrDowodu", Rodzaj::Tekst, "Numer dowodu osobistego", 35, "", "lcgOsobowe", "Nr dowodu os.", ""},
    {"PESEL", "edPesel", Rodzaj::Tekst, "Pesel", 11, "", "lcgOsobowe", "Pesel", ""},
    {"NIP", "edNip", Rodzaj::Tekst, "NIP", 35, "", "lcgOsobowe", "NIP", ""},
    {"DATA_URODZENIA", "deDataUrodzenia", Rodzaj::Data, "Data urodzenia", 0, "=30", "lcgOsobowe", "Data urodzenia", ""},
    {"MIEJSCE_URODZENIA", "edMiejsceUrodzenia", Rodzaj::Tekst, "Miejsce urodzenia", 50, "", "lcgOsobowe",
     "Miejsce urodzenia", ""},
    {"PLEC", "cbPlec", Rodzaj::StalaLista, "Płeć", 50, "", "lcgOsobowe", "Płeć", "|Kobieta|Mężczyzna"},
    {"KOD_POCZTOWY", "edKodPocztowy", Rodzaj::Tekst, "Kod pocztowy", 10, "", "lcgPoczta", "Kod pocztowy", ""},
    {"MIEJSCOWOSC", "edMiasto", Rodzaj::Tekst, "Miejscowość", 50, "", "lcgPoczta", "Miejscowość", ""},
    {"ADRES", "edAdres", Rodzaj::Tekst, "Adres", 50, "", "lcgOsobowe", "Adres", ""},
    {"TEL", "edTel", Rodzaj::Tekst, "Telefon", 50, "", "lcgOsobowe", "Telefon", ""},
    {"TEL_KOM", "edTelKom", Rodzaj::Tekst, "Telefon komórkowy", 50, "", "lcgOsobowe", "Telefon komórkowy", ""},
    {"EMAIL", "edEmail", Rodzaj::Tekst, "E-mail", 100, "", "lcgOsobowe", "E-mail", ""},
    {"UWAGI", "meUwagi", Rodzaj::Memo, "Uwagi", 500, "", "lcgOsobowe", "Uwagi", ""},
    {"DZIAL", "cbDzial", Rodzaj::Lista, "Dział", 100, "", "lcgSzczegoly", "Dział", ""},
    {"SZCZEBEL_ORG", "cbSzczebelOrg", Rodzaj::Lista, "Szczebel organizacyjny", 100, "", "lcgSzczegoly", "Szczebel org.",
     ""},
    {"STANOWISKO", "cbStanowisko", Rodzaj::Lista, "Stanowisko", 50, "", "lcgSzczegoly", "Stanowisko", ""},
    {"NR_KADROWY", "edNrKadrowy", Rodzaj::Tekst, "Numer kadrowy", 50, "", "lcgSzczegoly", "Nr. kadrowy", ""},
    {"RODZAJ_PRACY", "cbRodzaj", Rodzaj::StalaLista, "Rodzaj pracy", 50, "", "lcgSzczegoly", "Rodzaj pracy",
     "|Fizyczny|Umysłowy"},
    {"UMOWA", "cbUmowa", Rodzaj::Lista, "Umowa", 50, "", "lcgSzczegoly", "Umowa", ""},
    {"DATA_ZAWARCIA_UMOWY", "dtDataZawarciaUmowy", Rodzaj::DataZFlaga, "Data zawarcia umowy", 0, "=", "lcgUmowa",
     "Data zawarcia umowy", "ckDataUmowy"},
    {"DATA_KONCA_UMOWY", "dtDataWygasnieciaUmowy", Rodzaj::DataZFlaga, "Data wygaśnięcia umowy", 0, "=", "lcgUmowa",
     "Data wygaśnięcia umowy", "ckDataUmowyKoniec"},
    {"DATA_ZWOLNIENIA", "dtDataZwolnienia", Rodzaj::DataZFlaga, "Data zwolnienia", 0, "=", "lcgUmowa",
     "Data zwolnienia", "ckZwolnienie"},
    {"DATA_BADANIA_LEK", "dtOstatnieBadanieLek", Rodzaj::DataZFlaga, "Data ostatniego badania lekarskiego", 0, "=",
     "lcgTerminy", "Data ostatniego badania lek.", "ckOstatnieBadanie"},
    {"DATA_NAST_BADANIA_LEK", "dtNastepneBadanieLek", Rodzaj::DataZFlaga, "Data następnego badania lekarskiego", 0, "=",
     "lcgTerminy", "Termin następnego badania lek.", "ckNastBadanie"},
    {"DATA_SZKOLENIA", "dtOstatnieSzkolenie", Rodzaj::DataZFlaga, "Data ostatniego szkolenia", 0, "=", "lcgTerminy",
     "Data ostatniego szkolenia", "ckOstatnieSzk"},
    {"DATA_NAST_SZKOLENIA", "dtNastepneSzkolenie", Rodzaj::DataZFlaga, "Data następnego szkolenia", 0, "=",
     "lcgTerminy", "Data następnego szkolenia", "ckNastSzk"},
    {"ILOSC_DNI_URLOPU", "ceUrlop", Rodzaj::Calkowita, "ilość dni urlopu", 3, "20", "lcgUrlopPola",
     "Urlop przysługujący pracownikowi w roku bieżącym", ""},
    {"ILOSC_DNI_URL_ZALEGLY", "ceUrlopZalegly", Rodzaj::Calkowita, "ilość dni urlopu zaległego", 3, "0", "lcgUrlopPola",
     "Urlop zaległy za poprzednie lata", ""},
    {"FK_PRC_KPS", "edSzablon", Rodzaj::Wybor, "Szablon kalendarza pracy", 10, "", "lcgKalendarz",
     "Szablon kalendarza pracy", ""},
    {"FK_PRC_BNK", "edBank", Rodzaj::Wybor, "Nazwa banku", 10, "", "lcgBank", "Nazwa banku", ""},
    {"NR_RACHUNKU", "edNrRachunku", Rodzaj::Tekst, "Numer rachunku", 100, "", "lcgBank", "Numer konta", ""},
};


// The editable lists that take the used values of their columns.
constexpr const char *kListy[] = {"DZIAL", "SZCZEBEL_ORG", "STANOWISKO", "UMOWA"};

QString str(const char *tekst)
{
    return QString::fromUtf8(tekst);
}

QDateTime domyslnaData(const char *domyslna)
{
    // "=30" steps back 30 years, any other mark gives today, both at midnight. From 29 February
    // addYears lands on 28 February when the target year has no 29th.
    return QDateTime(QLatin1String(domyslna) == u"=30" ? Dzis().addYears(-30) : Dzis(), QTime(0, 0));
}

// Fields side by side as one control of the layout, the first one given the room.
QWidget *wiersz(std::initializer_list<QWidget *> pola, QWidget *rosnie)
{
    auto *w = new QWidget;
    auto *h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    // Callers pass null for a part that a row does not have, such as a missing unit label, so
    // those are skipped. Stretch 1 goes to the field that takes the spare width.
    for (QWidget *p : pola)
        if (p)
            h->addWidget(p, p == rosnie ? 1 : 0);
    return w;
}

QComboBox *combo(const w::ComboBoxEdit *pole)
{
    // The combo box inside the editor, or null when the editor is missing or its inner widget is
    // of another class; callers test for it.
    return pole ? qobject_cast<QComboBox *>(pole->inputWidget()) : nullptr;
}

// The editor of a binding row.
QWidget *edytor(const Pole &p)
{
    // The object name is what Wiazanie searches by later, together with the class chosen below, so
    // the two switches must agree on the class of each kind.
    const QString nazwa = QLatin1String(p.kontrolka);
    switch (p.rodzaj) {
    case Rodzaj::Tekst: return Edytor<w::TextEdit>(nazwa, w::EditKind::Text);
    case Rodzaj::Maska:
        // The text is masked from the start; the card's btIdClick switches the echo mode.
        return Edytor<w::TextEdit>(nazwa, w::EditKind::Text, [](w::EditProperties &e) { e.password = true; });
    case Rodzaj::Memo: return Edytor<w::MemoEdit>(nazwa, w::EditKind::Memo);
    case Rodzaj::Kwota:
    case Rodzaj::Calkowita: {
        const int miejsca = p.rodzaj == Rodzaj::Kwota ? 2 : 0;
        return Edytor<w::CalcEdit>(nazwa, w::EditKind::Calc,
                                   [miejsca](w::EditProperties &e) { e.decimalPlaces = miejsca; });
    }
    case Rodzaj::Czas: return Edytor<w::TimeEdit>(nazwa, w::EditKind::Time);
    case Rodzaj::Data:
    // The date alone; UmiescPole adds its box.
    case Rodzaj::DataZFlaga: return Edytor<w::DateEdit>(nazwa, w::EditKind::Date);
    case Rodzaj::Flaga: return Flaga(nazwa, str(p.etykieta));
    case Rodzaj::Lista:
    case Rodzaj::Grupa: {
        auto *cb = Edytor<w::ComboBoxEdit>(nazwa, w::EditKind::ComboBox);
        // A list of used values also takes new text, while a group has to be one of the listed
        // records.
        if (QComboBox *c = combo(cb); c && p.rodzaj == Rodzaj::Lista)
            c->setEditable(true);
        return cb;
    }
    case Rodzaj::StalaLista:
        return Edytor<w::ComboBoxEdit>(nazwa, w::EditKind::ComboBox, [&](w::EditProperties &e) {
            e.fixedList = true;
            // Splitting "|Kobieta|Mężczyzna" gives "", "Kobieta" and "Mężczyzna": the leading bar
            // makes the empty choice that matches the default "". Each text is its own value, so
            // rewording an item changes what is stored.
            for (const QString &pozycja : str(p.dodatek).split(u'|'))
                e.choices.push_back(w::EditChoice{pozycja, pozycja, -1});
        });
    case Rodzaj::Wybor: return Edytor<w::ButtonEdit>(nazwa, w::EditKind::ButtonEdit, 2);
    }
    // Reached by no kind listed in Rodzaj; a new kind needs a case here and in Wiazanie.
    return nullptr;
}

}   // namespace

std::span<const Pole> Pola()
{
    return kPola;
}

const Pole &PoleKolumny(const char *kolumna)
{
    // The result is used without a test for the end, so the column must have a row, as the entries
    // of kListy do.
    return *std::find_if(std::begin(kPola), std::end(kPola),
                         [&](const Pole &x) { return qstrcmp(x.kolumna, kolumna) == 0; });
}

TvynTable *Tabela(const char *identyfikator)
{
    return AppIF ? AppIF->Tables.Val(AppIF->IConst(QLatin1String(identyfikator))) : nullptr;
}

QDate Dzis()
{
    return AppData && AppData->Data.isValid() ? AppData->Data.date() : QDate::currentDate();
}

w::CheckBoxEdit *Flaga(const QString &nazwa, const QString &podpis)
{
    // The caption goes on the box itself, which is why UmiescPole hides the layout's caption for
    // flags and dated checks.
    return Edytor<w::CheckBoxEdit>(nazwa, w::EditKind::CheckBox,
                                   [&](w::EditProperties &e) { e.extra[QStringLiteral("Caption")] = podpis; });
}

QWidget *UmiescPole(w::LayoutGroup *grupa, const Pole &p, QWidget *zmien)
{
    QWidget *pole = edytor(p);
    // Drops the two-letter prefix for the layout name: "edKod" becomes "Kod". Control names must
    // therefore be at least two characters long.
    const QString nazwa = QLatin1String(p.kontrolka).mid(2);
    if (p.rodzaj == Rodzaj::DataZFlaga) {
        // The date edit follows its box; the box caption is the field's label.
        w::CheckBoxEdit *ck = Flaga(QLatin1String(p.dodatek), str(p.etykieta));
        // Off until the box reports a change, matching an unticked box.
        pole->setEnabled(false);
        // The date editor is the context object, so the link ends with it. A box that is itself
        // disabled keeps the date off even when ticked; this is worked out when the box's value
        // changes.
        QObject::connect(ck, &w::EditorWidget::valueChanged, pole,
                         [ck, pole] { pole->setEnabled(ck->isEnabled() && vyn::views::Zaznaczony(ck)); });
        Pozycja(grupa, nazwa, QString(), wiersz({zmien, ck, pole}, pole))->setCaptionVisible(false);
    } else if (p.rodzaj == Rodzaj::Flaga) {
        Pozycja(grupa, nazwa, QString(), wiersz({zmien, pole}, pole))->setCaptionVisible(false);
    } else {
        // The kind is tested too because dodatek means other things elsewhere, such as list items.
        // "PLN" makes a label for STAWKA; ILOSC_DNI_URLOPU has an empty text and gets none.
        QLabel *jednostka = *p.dodatek && (p.rodzaj == Rodzaj::Kwota || p.rodzaj == Rodzaj::Calkowita)
            ? new QLabel(str(p.dodatek))
            : nullptr;
        // A lone editor goes straight into the group; a holder widget is made when a box or a unit
        // shares its line.
        Pozycja(grupa, nazwa, str(p.etykieta), zmien || jednostka ? wiersz({zmien, pole, jednostka}, pole) : pole);
    }
    return pole;
}

// Needs the editors already placed under forma. Each call makes a new binding and hands it to the
// caller.
TvynDbControl2 *Wiazanie(const QWidget *forma, const Pole &p)
{
    const QString nazwa = QLatin1String(p.kontrolka);
    const QString d = QLatin1String(p.domyslna);
    switch (p.rodzaj) {
    case Rodzaj::Tekst:
    case Rodzaj::Maska: return new TvynDbControl2(forma->findChild<w::TextEdit *>(nazwa), d, 0);
    case Rodzaj::Memo: return new TvynDbControl2(forma->findChild<w::MemoEdit *>(nazwa), d, 0);
    case Rodzaj::Kwota:
    case Rodzaj::Calkowita: return new TvynDbControl2(forma->findChild<w::CalcEdit *>(nazwa), d, 0);
    case Rodzaj::Czas:
        return new TvynDbControl2(forma->findChild<w::TimeEdit *>(nazwa), QString(),
                                  QDateTime(Dzis(), QTime::fromString(d, QStringLiteral("HH:mm"))));
    case Rodzaj::Data:
        return new TvynDbControl2(forma->findChild<w::DateEdit *>(nazwa), kNull, domyslnaData(p.domyslna));
    case Rodzaj::DataZFlaga:
        // One column, two controls: the box is found under dodatek, the date under kontrolka.
        return new TvynDbControl2(forma->findChild<w::CheckBoxEdit *>(QLatin1String(p.dodatek)),
                                  forma->findChild<w::DateEdit *>(nazwa), kNull, domyslnaData(p.domyslna));
    case Rodzaj::Flaga:
        // The default "0" of NIEAKTYWNY becomes false here; "1" would become true.
        return new TvynDbControl2(forma->findChild<w::CheckBoxEdit *>(nazwa), &TAppInterface::CheckBoxStd, d == u"1");
    case Rodzaj::Lista:
    case Rodzaj::StalaLista: return new TvynDbControl2(forma->findChild<w::ComboBoxEdit *>(nazwa), d, true);
    // The card casts the results for Grupa and Wybor down to their classes without a check, so the
    // classes made here must stay in step with those casts.
    case Rodzaj::Grupa: return new TvynComboBoxId2(forma->findChild<w::ComboBoxEdit *>(nazwa), d, false);
    case Rodzaj::Wybor: return new TvynEditId2(forma->findChild<w::ButtonEdit *>(nazwa), d);
    }
    return nullptr;
}

void WypelnijListyUzytych(const QWidget *forma)
{
    TvynTable *pracownicy = AppIF ? AppIF->Tables.Val(IDX("MI_PRC")) : nullptr;
    if (!pracownicy)
        return;
    for (const char *kolumna : kListy) {
        QComboBox *c = combo(forma->findChild<w::ComboBoxEdit *>(QLatin1String(PoleKolumny(kolumna).kontrolka)));
        vyn::data::StringList wartosci;
        // The combo is tested first, so no query runs for a missing list. A negative answer leaves
        // the old items standing.
        if (!c || pracownicy->SelectListWhere(&wartosci, QLatin1String(kolumna), QString(), false, true, false) < 0)
            continue;
        // clear() also wipes the typed text, so it is kept aside and put back at the end, even
        // when it is not among the used values.
        const QString biezacy = c->currentText();
        c->clear();
        for (int i = 0; i < wartosci.count(); ++i)
            if (!wartosci.text(i).isEmpty())
                c->addItem(wartosci.text(i));
        c->setEditText(biezacy);
    }
}

}   // namespace prc
