// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TvynDevPivotEntity: the generated presentation that shows a query as a pivot grid ("GUI" =
// "DEV_EXPRESS_PIVOT" of the presentation generator). The base entity makes the query and its data
// source; this one adds the pivot grid over it, owned by the "OWNER" widget, named by "FRAME_NAME",
// with one field per entry of the presentation set "PARAM_SET":
//     "OPIS"            caption (else the table field's "OPIS")
//     "AREA"            C/COLUMN, R/ROW, D/DATA, F/FILTER (hidden); anything else the filter, hidden
//     "ALLOWED_AREAS"   letters C, R, F, D: the areas the field may be moved to (none: the column area)
//     "ALIAS"           the source column (else the entry's field)
//     "GROUP_INTERVAL"  adds the date fields pvMainFieldData_Rok, _Kwartal, _Miesiac, _Tydzien, _Dzien
//     "TREND"           with "AREA" "D": adds the field OPIS + "-trend" showing the percent change
//     "REPOSITORY"      edit-repository item of the field (else the table field's)

#include "pkgTarvo_export.h"
#include "uvynPresentation.h"

#include <QString>
#include <QVariant>

class TvynParametry;

namespace vyn::widgets {
class PivotGrid;
}

class PKGTARVO_EXPORT TvynDevPivotEntity : public TvynPresentationEntity
{
    Q_OBJECT

public:
    TvynDevPivotEntity(TvynInterface *registry, TvynParametry *params);
    // The grid stays with its owner.
    ~TvynDevPivotEntity() override;

    // Steps of the construction, on the field of that index.
    void setAllowedAreas(int pole, const QString &obszary);
    void setArea(int pole, const QString &obszar);
    void setDefaultProperties();
    // The week field's group value: the ISO 8601 week number (1-53) of a date, null for no date.
    static QVariant fieldData_TydzienGetGroupValue(const QVariant &wartosc);

    vyn::widgets::PivotGrid *pivotGrid() const { return grid; }

private:
    void dodajPola();
    void dodajPolaDat(const QString &pole, const QString &opis);
    void dodajTrend(const QString &pole, const QString &opis);

    vyn::widgets::PivotGrid *grid = nullptr;
};
