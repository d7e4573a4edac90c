// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrOusEdc.h"

#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uAppData.h"
#include "uDicFormy.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

// Edits one interest period: two dates and a rate shown with its percent sign. PrzypiszKontrolki
// gives both dates the program's day as their default, at midnight because the time is dropped,
// and falls back to the system date when AppData is missing or holds no valid date. For a new
// period, LogOus::Dodaj passes its proposed dates in the values map.
TfrOusEdc::TfrOusEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frOusEdc"));
    dtData_Od = Edytor<w::DateEdit>(QStringLiteral("dtData_Od"), w::EditKind::Date);
    dtData_Do = Edytor<w::DateEdit>(QStringLiteral("dtData_Do"), w::EditKind::Date);
    meStawka = vyn::views::Kalkulator(QStringLiteral("meStawka"), "cxerProcent");
    Pozycja(lcgMainControls, QStringLiteral("Data_Od"), QStringLiteral("Od dnia"), dtData_Od);
    Pozycja(lcgMainControls, QStringLiteral("Data_Do"), QStringLiteral("Do dnia"), dtData_Do);
    dic::ZJednostka(lcgMainControls, QStringLiteral("Stawka"), QStringLiteral("Stopa procentowa"), meStawka,
                    QStringLiteral(" % "));
    vyn::views::TytulFormularza(*this,
                                edycja ? QStringLiteral(" · EDYCJA STAWKI · ") : QStringLiteral(" · NOWA STAWKA · "));
}

TfrOusEdc::~TfrOusEdc() = default;

void TfrOusEdc::PrzypiszKontrolki()
{
    // The day the user works on, as the program keeps it.
    const QDateTime dzien = AppData && AppData->Data.isValid() ? QDateTime(AppData->Data.date(), QTime())
                                                               : QDateTime(QDate::currentDate(), QTime());
    TvynDbControlLinks2 m;
    // The null marker stands for an emptied date, and LogOus::SprawdzPoprawnosc reads it as no
    // date and refuses the record.
    m[QStringLiteral("DATA_OD")] = {new TvynDbControl2(dtData_Od, dic::kNull, dzien), dic::kOpis, -1, false};
    m[QStringLiteral("DATA_DO")] = {new TvynDbControl2(dtData_Do, dic::kNull, dzien), dic::kOpis, -1, true};
    // The rate is linked with "0" where the dates have the null marker.
    m[QStringLiteral("STAWKA")] = {new TvynDbControl2(meStawka, QStringLiteral("0"), 0), dic::kOpis, 18, true};
    RejestrujKontrolki(&m);
}
