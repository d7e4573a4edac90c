// SPDX-License-Identifier: GPL-3.0-or-later
#include "uEodPola.h"

#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uvynFormularz.h"

namespace w = vyn::widgets;

// Creates the recipient's address and name editors and binds them to their columns. PolaOdbiorcy
// comes first: it places both editors in the group and returns the pointers that
// PowiazPolaOdbiorcy then enters in the caller's map of links.
TPolaOdbiorcy PolaOdbiorcy(w::LayoutGroup *grupa, const QString &podpisAdresu)
{
    using vyn::views::Edytor;
    using vyn::views::Pozycja;
    TPolaOdbiorcy p;
    p.edAdres_Odbiorcy = Edytor<w::TextEdit>(QStringLiteral("edAdres_Odbiorcy"), w::EditKind::Text);
    Pozycja(grupa, QStringLiteral("Adres_Odbiorcy"), podpisAdresu, p.edAdres_Odbiorcy);
    p.edNazwa_Odbiorcy = Edytor<w::TextEdit>(QStringLiteral("edNazwa_Odbiorcy"), w::EditKind::Text);
    Pozycja(grupa, QStringLiteral("Nazwa_Odbiorcy"), QStringLiteral("Nazwa"), p.edNazwa_Odbiorcy);
    return p;
}

void PowiazPolaOdbiorcy(TvynDbControlLinks2 &linki, const TPolaOdbiorcy &pola, const QString &opisNazwy,
                        const QString &opisAdresu)
{
    // One limit for both columns; it has to agree with their width in the database.
    constexpr int kDlugosc = 200;
    // The map's key is the column name, so an earlier entry for the same column is replaced.
    linki[QStringLiteral("NAZWA_ODBIORCY")] = {new TvynDbControl2(pola.edNazwa_Odbiorcy, QString(), 0), opisNazwy,
                                               kDlugosc, true};
    linki[QStringLiteral("ADRES_ODBIORCY")] = {new TvynDbControl2(pola.edAdres_Odbiorcy, QString(), 0), opisAdresu,
                                               kDlugosc, true};
}
