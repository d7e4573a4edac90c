// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrWscEdc: the definition of a print template (MI_WSC): code, description, the default and
// inactive flags, and the sort orders of the print's master and two detail data sets. Each data
// set named by the caller (DS_NAME, DETAIL_DS_NAME, DETAIL2_DS_NAME) gets a section whose combo
// offers the aliases of its fields (FIELD_ALIASES... lines "FIELD=Alias"; a line beginning with
// "-" is left out); the buttons append the chosen alias ascending or descending to the alias text
// and its field name to the sort order, or clear both. A section without a data-set name is hidden.
// The field-name sort orders show to a VYN user only. A stored default cannot be unset here;
// making a template default takes the flag from the group's other templates on saving.

#include "uxfrEdycja.h"

#include <array>
#include <map>

class QComboBox;
class QToolButton;

namespace vyn::widgets {
class CheckBoxEdit;
class LayoutGroup;
class TextEdit;
}   // namespace vyn::widgets

class TfrWscEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    using TAliasy = std::map<QString, QString>;   // alias -> field name

    TfrWscEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrWscEdc() override;

    void PrzypiszKontrolki() override;
    void BeforeShow() override;
    int Zatwierdz() override;

    // Section 2 the master data set, 1 the first detail, 3 the second detail: the alias map and
    // combo built from the parameters, or the section hidden without a data-set name. Any other
    // number shows "Próba wywołania nieistniejącej sekcji n!".
    void ControlsDep(int sekcja);
    // Appends the combo's alias with " (+)" or " (-)" to `aliasy` and its field name from the map,
    // with " DESC" when descending, to `pola`; ", " first when `aliasy` is not empty. An alias not in
    // the map appends an empty field name.
    static void Sortuj(vyn::widgets::TextEdit *aliasy, vyn::widgets::TextEdit *pola, bool malejaco, TAliasy mapa,
                       const QComboBox *combo);

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::TextEdit *edOpis = nullptr;
    vyn::widgets::TextEdit *edGrupa = nullptr;
    vyn::widgets::CheckBoxEdit *ckDomyslny = nullptr;
    vyn::widgets::CheckBoxEdit *ckNieaktywny = nullptr;
    vyn::widgets::TextEdit *edSortowanie = nullptr;
    vyn::widgets::TextEdit *edSortowanieAliasy = nullptr;
    vyn::widgets::TextEdit *edSortowanieDetail = nullptr;
    vyn::widgets::TextEdit *edSortowanieDetailAliasy = nullptr;
    vyn::widgets::TextEdit *edSortowanieDetail2 = nullptr;
    vyn::widgets::TextEdit *edSortowanieDetail2Aliasy = nullptr;
    QComboBox *cbDSFields = nullptr;
    QComboBox *cbDetailDSFields = nullptr;
    QComboBox *cbDetail2DSFields = nullptr;
    // The alias maps of sections 2, 1 and 3.
    TAliasy Aliasy1;
    TAliasy Aliasy2;
    TAliasy Aliasy3;

private:
    struct TSekcja
    {
        vyn::widgets::LayoutGroup *grupa = nullptr;
        QComboBox *combo = nullptr;
        vyn::widgets::TextEdit *aliasy = nullptr;
        vyn::widgets::TextEdit *pola = nullptr;
        QWidget *polaPozycja = nullptr;   // the field-name edit's layout item
        TAliasy *mapa = nullptr;
    };
    void zbudujSekcje(int i);
    TSekcja *sekcja(int numer);

    std::array<TSekcja, 3> m_sekcje;
};
