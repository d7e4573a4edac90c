// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one print opener every module's print uses: it builds the print form, lets it choose its
// template (AfterCreate) and then, unless the choice was cancelled, exports it (parameter
// `_@EXPORT_FILE_NAME`), prints it without a preview (the user's WYDRUKI = 1 or the parameter
// PODGLAD = 0) or shows it modally. A module registers its print in one line:
//     AppIF->Prints.InsOvr(IDX("PI_MSZ"), OtwieraczWydruku<TfrMszPrn>(IDX("MI_MSZ")));
// Result: the chosen template (0 none), the export's result for an export, -1 when anything
// failed.

#include "pkgXViews_export.h"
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

// The opener of AppIF->Prints for a form class and the identifier that feeds its main query.
template <class T>
auto OtwieraczWydruku(int identyfikator)
{
    return [identyfikator](int id, int, const QString &tytul, QWidget *owner, TAppMapa *parametry, TAppMapa *zmienne) {
        return OtworzWydruk<T>(id, identyfikator, tytul, owner, parametry, zmienne);
    };
}
