// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrAwrEdc.h"

// Gives the shared form three fields and then sets the name editor in bold. The editor is found as
// "ed" plus the field's name, so renaming the field would drop the bold font without an error.
TfrAwrEdc::TfrAwrEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TfrSlownikMszEdc(indeks, edycja, id, wartosci, params, owner,
                       {{"KOD", "Kod", "Kod", rpTekst, 35},
                        {"NAZWA", "Nazwa", "Nazwa", rpTekst, 100},
                        {"OPIS", "Opis", "Opis", rpMemo, 1000}},
                       " · NOWY AWARIA · ", " · EDYCJA AWARII · ")
{
    if (auto *nazwa = findChild<QWidget *>(QStringLiteral("edNazwa"))) {
        // Changing a copy of the editor's own font keeps its family and size.
        QFont pogrubiona = nazwa->font();
        pogrubiona.setBold(true);
        nazwa->setFont(pogrubiona);
    }
}

#include "moc_ufrAwrEdc.cpp"
