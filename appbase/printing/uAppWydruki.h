// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// AppWydruki: how a print finds its stored layout. A print belongs to a print group (WYDRUKI_GRUPY
// row: data-set bindings, shared property data, whether users manage its templates); the group's
// schemas (WYDRUKI_SCHEMATY rows) carry the template, the sort orders of the print's data sets and
// the flags DOMYSLNY, NIEAKTYWNY and SYSTEMOWY. The print form asks this unit which schema to
// load, which template text to load, which order to give its data and which template commands
// to offer:
//
//     AppWydruki::UzupelnijParametry(parametry, 15);            // the form's own group
//     const AppWydruki::TWybor wybor = AppWydruki::WybierzSchemat(parametry, this);
//     if (wybor.anulowany) return;
//     if (wybor.schemat >= 1) {
//         const TAppMapa schemat = AppWydruki::Schemat(wybor.schemat);
//         AppWydruki::UstawKolejnosc(rdMain, schemat.at("SORTOWANIE"));
//         ... load AppWydruki::Szablon(schemat, wybor.wierszGrupy) ...
//     }

#include "pkgAppBase_export.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

class QWidget;
class TvynRefreshData;

using TAppMapa = std::map<QString, QString>;

namespace AppWydruki {

inline constexpr int iGRUPA_DOMYSLNA = 1;   // a print that names no group
inline constexpr int iGRUPA_ETYKIET = 10;   // serial-number labels, label menus, workstation labels

// Completes a print's parameters before the choice: `_@WSC_GRUPA` = the form's own group and, for
// an export to a file (`_@EXPORT_FILE_NAME` not empty), `_@WYBOR_SZABLONU` = "1"; neither replaces
// a value the caller gave.
PKGAPPBASE_EXPORT void UzupelnijParametry(TAppMapa &parametry, int grupaFormularza);

// The outcome of choosing a print's schema.
struct TWybor
{
    int grupa = iGRUPA_DOMYSLNA;   // `_@WSC_GRUPA`, or 1
    TAppMapa wierszGrupy;          // the group's row; empty when there is none (no bindings, no templates)
    int liczbaSchematow = 0;       // schemas of the group, inactive ones included
    int schemat = 0;               // the schema to load; below 1: the form's own layout
    bool anulowany = false;        // the choice list was closed without a choice: neither show nor print
};

// `_@WSC_ID` of 1 or more is loaded whatever its group and flags. Otherwise the group's default
// (the first row with DOMYSLNY = 1, inactive or not) is taken; with `_@WYBOR_SZABLONU` = "1" and
// more than one schema in the group, the schema list of MI_WSC opens in select mode on the active
// schemas of the group, standing on the default, and the row confirmed there is taken. A list
// that cannot be opened leaves the default (the print goes on).
PKGAPPBASE_EXPORT TWybor WybierzSchemat(const TAppMapa &parametry, QWidget *owner);

// The schema row; a missing row reads as empty with SYSTEMOWY "1".
PKGAPPBASE_EXPORT TAppMapa Schemat(int id);

// The template to load: the schema's SCHEMAT_XML, with the group's PROPDATA substituted when
// ZAMIEN_PROPDATA of the company configuration (row 1) is "1".
PKGAPPBASE_EXPORT QString Szablon(const TAppMapa &schemat, const TAppMapa &wierszGrupy);
// Replaces the value of the first PropData="..." attribute of the template by the property data
// without spaces; the template unchanged when that is empty or the template holds no such
// attribute.
PKGAPPBASE_EXPORT QString ZamienPropData(const QString &szablon, const QString &propData);

// Whether the logged-in user manages templates: right UPR_QVR_WSC among "UPRAWNIENIA_MODULY".
PKGAPPBASE_EXPORT bool PrawoSzablonow();

// The template commands a print preview offers.
struct TPolecenia
{
    bool szablony = false;        // the button "Szablony" with "Lista szablonów" and "Edytuj definicję szablonu"
    bool edytujSzablon = false;   // "Edytuj szablon"
    bool zapiszSzablon = false;   // "Zapisz szablon"
    bool zapiszJako = false;      // "Zapisz szablon jako..."
};
// "Szablony" shows when the group holds more than one schema, or when its DOSTEPNY is 1, it holds a
// schema and the user has the right; the layout commands under the second rule, and, once a schema
// is loaded (`zaladowany` not null), editing and saving in place only when its SYSTEMOWY is not 1.
PKGAPPBASE_EXPORT TPolecenia Polecenia(const TWybor &wybor, const TAppMapa *zaladowany, bool prawo);

// A schema in a menu.
struct TPozycja
{
    int id = 0;
    QString kod;
};
// The active schemas of a group for the preview's menu, system schemas first, then by ID.
PKGAPPBASE_EXPORT std::vector<TPozycja> SchematyMenu(int grupa);
// The active label schemas (group 10) by ID, for the label menus of the lists.
PKGAPPBASE_EXPORT std::vector<TPozycja> SchematyEtykiet();

// A stored sort order ("KOD, DATA DESC") as ORDER BY text that holds only columns that `znana`
// accepts, each with an optional ASC or DESC; anything else is left out (and logged).
PKGAPPBASE_EXPORT QString Kolejnosc(const QString &zapisana, const std::function<bool(const QString &)> &znana);
PKGAPPBASE_EXPORT QString Kolejnosc(const QString &zapisana, const QStringList &kolumny);
// Gives the refresh component the stored order, kept to the columns of its open data set or its
// view, and reads the data again when the component is active.
PKGAPPBASE_EXPORT void UstawKolejnosc(TvynRefreshData &dane, const QString &zapisana);

}   // namespace AppWydruki
