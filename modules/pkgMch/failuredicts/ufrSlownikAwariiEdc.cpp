// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrSlownikAwariiEdc.h"

#include "LayoutGroup.h"
#include "uvynDbControls2.h"

// Builds the two-field form shared by causes and effects. The text etykietaOpisu enters the field
// table as caption and binding label at once; the constructor then resets only the visible
// caption, and PrzypiszKontrolki still takes the label from the table.
TfrSlownikAwariiEdc::TfrSlownikAwariiEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params,
                                         QWidget *owner, const char *etykietaOpisu, const char *tytulDodawania,
                                         const char *tytulEdycji)
    : TfrSlownikMszEdc(indeks, edycja, id, wartosci, params, owner,
                       {{"NAZWA", "Kod", "Nazwa", rpTekst, 100}, {"OPIS", "Opis", etykietaOpisu, rpMemo, 500}},
                       tytulDodawania, tytulEdycji)
{
    // The binding may report the description under another name than its caption.
    if (auto *opis = findChild<vyn::widgets::LayoutItem *>(QStringLiteral("lciOpis")))
        opis->setCaption(QStringLiteral("Opis"));
}

void TfrSlownikAwariiEdc::WczytajWartosci(TMapa *wartosci)
{
    // Without registered controls the caller's map is emptied, not left as it was. A null target
    // is ignored.
    if (wartosci)
        *wartosci = Kontrolki ? Kontrolki->GetValuesFromControls(false) : TMapa();
}

#include "moc_ufrSlownikAwariiEdc.cpp"
