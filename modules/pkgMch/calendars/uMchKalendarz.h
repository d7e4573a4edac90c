// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the plug-in's calendars (the object calendar and the production calendar) share over the
// calendar frame base: the resource rows of objects captioned with the code and, on a second line,
// the name; the resource selector shown with its label "Widok"; and the chosen objects, with their
// picker edFk_Msz (first button chooses in the object list, second clears), the condition they put
// on a register or a resource list, and their key MSZ_IDS in section USTAWIENIA of a saved layout.
//
//     m_obiekty = std::make_unique<mch::TObiektyKalendarza>(*this, QStringLiteral("Obiekty"));
//     connect(m_obiekty->Edytor(), &vyn::widgets::EditorWidget::buttonClicked, this, ...);
//     SetResource(1, QStringLiteral("Obiekty"), IDX("MI_MSZ"), mch::PodpisObiektu(), QStringLiteral("MSZ_ID"), {});
//     void OnSaveViewSettings(IniFile *ini) { m_obiekty->Zapisz(ini); }
//     void OnLoadViewSettings(IniFile *ini) { if (m_obiekty->Wczytaj(ini)) EnableCalendar(); }

#include "uvynSql.h"

#include <QString>

class QLabel;
class QWidget;
class TxfmKalendarzBazowy;
namespace vyn::rtl {
class IniFile;
}
namespace vyn::widgets {
class ButtonEdit;
}

namespace mch {

// The SQL expression of an object row's caption: KOD, and NAZWA on a second line when not empty.
QString PodpisObiektu();

// Shows the base's resource selector cbRes with the label "Widok" (LMDLabel4) in front of it.
void PokazWyborZasobow(TxfmKalendarzBazowy &kalendarz);

// The chosen objects of one calendar: their keys, comma-separated ("" while none is chosen), and
// the picker that shows them. The picker sits with its label in a row under the base's buttons.
class TObiektyKalendarza
{
public:
    // Builds the label (LMDLabel1, the given text) and the read-only picker edFk_Msz on the calendar.
    TObiektyKalendarza(TxfmKalendarzBazowy &kalendarz, const QString &etykieta);

    vyn::widgets::ButtonEdit *Edytor() const { return m_edytor; }
    QLabel *Etykieta() const { return m_etykieta; }
    const QString &Klucze() const { return m_klucze; }
    bool Puste() const { return m_klucze.isEmpty(); }
    // The picker's text.
    QString Tekst() const;

    // Opens the object list (MI_MSZ) in choose mode with check boxes, the chosen keys pre-checked;
    // when it returns above 0 the keys become its "_@PK_LIST" and the picker shows "_@ITEMS_COUNT"
    // followed by " obiektów". False (nothing changed) otherwise.
    bool Wybierz(QWidget *owner);
    // No object chosen; the picker shows "Wybierz obiekty".
    void Wyczysc();
    // Sets the keys (positive integers only are kept); when there are some the picker shows their
    // count followed by " obiektów", otherwise it keeps its text.
    void Ustaw(const QString &klucze);

    // `kolumna` IN (the chosen keys); nothing while none is chosen.
    void DodajWarunek(TvynConditions &warunki, const QString &kolumna) const;

    // MSZ_IDS of USTAWIENIA in the layout's settings.
    void Zapisz(vyn::rtl::IniFile *ini) const;
    // Reads MSZ_IDS (default empty) into the keys; true when some are chosen.
    bool Wczytaj(vyn::rtl::IniFile *ini);

private:
    QString m_klucze;
    QLabel *m_etykieta = nullptr;                   // owned by the calendar
    vyn::widgets::ButtonEdit *m_edytor = nullptr;   // owned by the calendar
};

}   // namespace mch
