// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one print opener every module's print uses: it builds the print form, lets it choose its
// template (AfterCreate) and then, unless the choice was cancelled, exports it (parameter
// `_@EXPORT_FILE_NAME`), prints it without a preview (the user's WYDRUKI = 1 or the parameter
// PODGLAD = 0) or shows it modally. A module registers its print in one line, and its callers
// name the data identifier and the title:
//     AppIF->Prints.InsOvr(IDX("PI_MSZPRN"), OtwieraczWydruku<TfrMszPrn>());
//     Drukuj(QStringLiteral("PI_MSZPRN"), id, QStringLiteral("MI_MSZ"), QStringLiteral("Rejestr obiektu"), this, &p);
// Result: the chosen template (0 none), the export's result for an export, -1 when anything
// failed. A cancelled choice answers the template it left (the group's default), as the form keeps
// it, and sets kWyborSzablonuAnulowany to "1" in the caller's parameters (removed otherwise), so a
// caller that marks a document printed can tell it was not; it sets kWydrukowano to "1" only when the
// report reached a printer (without a preview, or by the preview's "Drukuj"), not for a preview closed.

#include "pkgXViews_export.h"
#include "uxWyborSzablonu.h"
#include "uxfrFRWydrukBazowyPrn.h"

#include <functional>
#include <memory>

class QWidget;

using TTworcaWydruku = std::function<std::unique_ptr<TxfrFRWydrukBazowyPrn>()>;

PKGXVIEWS_EXPORT int OtworzWydruk(const TTworcaWydruku &utworz, TAppMapa *parametry);

template <class T>
int OtworzWydruk(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                 TAppMapa *zmienne)
{
    return OtworzWydruk(
        [&]() -> std::unique_ptr<TxfrFRWydrukBazowyPrn> {
            return std::make_unique<T>(idRekordu, identyfikator, tytul, owner, parametry, zmienne);
        },
        parametry);
}

// The opener of AppIF->Prints for a form class, fed by the data identifier its caller passes.
template <class T>
auto OtwieraczWydruku()
{
    return [](int id, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry, TAppMapa *zmienne) {
        return OtworzWydruk<T>(id, identyfikator, tytul, owner, parametry, zmienne);
    };
}

// Runs the print opener registered under the identifier `wydruk` ("PI_...") for the record, with
// the data identifier `dane` ("MI_...") and the title: the opener's result, -1 (with an ERROR line)
// when no opener is registered there.
PKGXVIEWS_EXPORT int Drukuj(const QString &wydruk, int idRekordu, const QString &dane, const QString &tytul,
                            QWidget *owner, TAppMapa *parametry);
