// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The contractor's editors shared by its edit form and its multi-record edit form: the kinds of
// binding with their editors and bound controls, the value lists read from KONTRAHENCI, the id
// pickers' sources and the rules between the controls (buyer/supplier buttons and flags, payment
// term by payment method, price list's currency).

#include <QString>

#include "LayoutGroup.h"

class QComboBox;
class QRadioButton;
class QWidget;
class TvynComboBoxId2;
class TvynDbControl2;

namespace vyn::widgets {
class CheckBoxEdit;
}

namespace knt_pola {

// Liczba: a whole number held by the binding, its text editor never shown nor touched.
enum class Rodzaj { Tekst, Haslo, Lista, Opcje, Flaga, Id, Kalkulator, Kwota, Etykieta, Nowy, Notatka, Liczba };

// One binding: column, control, kind, default, maximum length, editable flag, description.
struct Wiazanie
{
    const char *kolumna;
    const char *kontrolka;
    Rodzaj rodzaj;
    // An id picker's or the label's default that is not a number names a system constant.
    const char *domyslna;
    int dlugosc;
    bool edytowalna;
    const char *opis;
};

inline constexpr const char *kOpis = "opis...";

// The editor of the binding (none for Nowy); a check box shows the caption as its own text, a
// calculator may be read-only.
QWidget *Edytor(const Wiazanie &b, const QString &podpis, bool tylkoOdczyt);
// A read-only text editor named nazwa (a value shown beside another one).
QWidget *TylkoDoOdczytu(const char *nazwa);
// The bound control over the editor with the default.
TvynDbControl2 *Powiazanie(const Wiazanie &b, QWidget *edytor, const QString &domyslna);
// The binding's default, a system constant's key for a named one.
QString Domyslna(const Wiazanie &b);
// The drop-down list inside a combo editor.
QComboBox *Lista(QWidget *pole);
// The distinct non-empty values of the contractors' column, in order; one empty entry after them
// when pustaNaKoncu and at least one was found.
void WypelnijWartosciami(QComboBox *lista, const char *kolumna, bool pustaNaKoncu);
// The id picker's rows by its control name (cbFk_Cnn, cbFk_Szp, cbFk_Trs, cbFk_Uzt).
void UstawZrodlo(TvynComboBoxId2 *picker, const char *kontrolka);
// The payment method's term in days; 0 when it is not a number.
int TerminZaplaty(TvynComboBoxId2 *sposob);
// The code of the price list's currency; empty when it has none.
QString WalutaCennika(TvynComboBoxId2 *cennik);
// A layout group named nazwa with the caption (none when empty).
vyn::widgets::LayoutGroup *grupa(const char *nazwa, vyn::widgets::LayoutGroup::Direction kierunek,
                                 const QString &podpis = QString());
// The three buttons "Odbiorca", "Dostawca", "Odbiorca i dostawca" in a row, the first checked.
QWidget *PrzyciskiRodzaju(QRadioButton *&rbOdbiorca, QRadioButton *&rbDostawca, QRadioButton *&rbOdbiorcaIDostawca);
// The buyer/supplier flags from the three buttons, and the buttons from the flags.
void FlagiZPrzyciskow(vyn::widgets::CheckBoxEdit *odbiorca, vyn::widgets::CheckBoxEdit *dostawca,
                      const QRadioButton *rbOdbiorca, const QRadioButton *rbDostawca);
void PrzyciskiZFlag(const vyn::widgets::CheckBoxEdit *odbiorca, const vyn::widgets::CheckBoxEdit *dostawca,
                    QRadioButton *rbOdbiorca, QRadioButton *rbDostawca, QRadioButton *rbOdbiorcaIDostawca);

}   // namespace knt_pola
