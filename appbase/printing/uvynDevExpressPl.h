// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TvynDevExpressPl: the Polish texts of the grid, filter, pivot, scheduler and print-preview widgets,
// as a table of (resource-string identifier, text). The widgets read a text by its identifier:
//     label->setText(TvynDevExpressPl::Tekst("scxGridNoDataInfoText", QStringLiteral("No data")));
// QuantumGridTranslate sets every row of the table once, in order (a later row for the same
// identifier wins); the main window calls it before the first list is opened. Main thread only.

#include "pkgAppBase_export.h"

#include <QString>
#include <span>

class PKGAPPBASE_EXPORT TvynDevExpressPl
{
public:
    struct Wiersz
    {
        const char *identyfikator;
        const char *tekst;   // UTF-8
    };

    TvynDevExpressPl() = delete;

    static void QuantumGridTranslate();
    // The table in its order.
    static std::span<const Wiersz> Wiersze();

    // The override of one text, and the text in force (the default while none is set).
    static void UstawTekst(const QString &identyfikator, const QString &tekst);
    static QString Tekst(const QString &identyfikator, const QString &domyslny = QString());
    // The text in force, or else the table's own text of the identifier (for windows of our own).
    static QString TekstPolski(const char *identyfikator);
};
