// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrLpeDataDlg.h"

#include "EditorTypes.h"
#include "Editors.h"
#include "LayoutGroup.h"
#include "uAppData.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uTrpOkna.h"
#include "uvynDbControls2.h"
#include "uvynDbEngine.h"
#include "uvynFormularz.h"

#include <QLabel>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// Joins the application's own date with the clock's time. With the application set to 3 March and
// the clock at 5 March 14:20 the result is 3 March 14:20; without a valid application date it is 5
// March 14:20.
QDateTime chwilaDialogu()
{
    // The clock is read once, so that a call made around midnight can't join the date of one day
    // to the time of another.
    const QDateTime zegar = QDateTime::currentDateTime();
    return QDateTime(AppData && AppData->Data.isValid() ? AppData->Data.date() : zegar.date(), zegar.time());
}

QString znacznikNull()
{
    // The database engine's marker wins when it is there and not empty; the literal covers a form
    // opened without a data module or engine.
    return AppDM && AppDM->DbE && !AppDM->DbE->NullValue.isEmpty() ? AppDM->DbE->NullValue : QStringLiteral("_@NULL");
}

// A row of a date captioned and its time (hours and minutes) beside it; the date's item.
w::LayoutItem *dataICzas(w::LayoutGroup *grupa, const QString &nazwa, const char *podpis, w::DateEdit *&data,
                         w::TimeEdit *&czas)
{
    data = Edytor<w::DateEdit>(QStringLiteral("dtData") + nazwa, w::EditKind::Date);
    czas = Edytor<w::TimeEdit>(QStringLiteral("dtCzas") + nazwa, w::EditKind::Time,
                               [](w::EditProperties &e) { e.dateDisplayFormat = QStringLiteral("hh:mm"); });
    // The row's name matters: AfterCreate hides the second row by the text "lcgData2", which is
    // built here from the suffix "2".
    auto *wiersz = new w::LayoutGroup(QStringLiteral("lcgData") + nazwa, w::LayoutGroup::Horizontal);
    w::LayoutItem *pozycja = Pozycja(wiersz, QStringLiteral("Data") + nazwa, QString::fromUtf8(podpis), data);
    Pozycja(wiersz, QStringLiteral("Czas") + nazwa, QString(), czas)->setCaptionVisible(false);
    grupa->addItem(wiersz);
    // Just the date's item is handed back because the row's caption sits on it; the time's own
    // caption is hidden, so AfterCreate has no need of it.
    return pozycja;
}

}   // namespace

TfrLpeDataDlg::TfrLpeDataDlg(TMapa *wartosci, TMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
{
    setObjectName(QStringLiteral("frLpeDataDlg"));
    stxTytul->setText(QStringLiteral(" · LIST PRZEWOZOWY · "));
    stxTytul->adjustSize();
    // The helper fills the two editor pointers through its reference parameters. PrzypiszKontrolki
    // binds those same pointers, so both rows have to be built before it runs.
    lciData1 = dataICzas(lcMainGroupControls, QStringLiteral("1"), "Data wyjazdu", dtData1, dtCzas1);
    lciData2 = dataICzas(lcMainGroupControls, QStringLiteral("2"), "Planowany powrót", dtData2, dtCzas2);
    meUwagi = Edytor<w::MemoEdit>(QStringLiteral("meUwagi"), w::EditKind::Memo);
    lciUwagi = Pozycja(lcMainGroupControls, QStringLiteral("Uwagi"), QStringLiteral("Uwagi dot. wyjazdu"), meUwagi);
    lciUwagi->setFillsVertically(true);
}

TfrLpeDataDlg::~TfrLpeDataDlg() = default;

void TfrLpeDataDlg::PrzypiszKontrolki()
{
    const QString pusta = znacznikNull();
    // One moment is shared by the four date and time controls, which keeps each date and the time
    // beside it consistent.
    const QDateTime chwila = chwilaDialogu();
    const QString &opis = trp::kOpis;
    TvynDbControlLinks2 m;
    // The keys are the names under which the caller finds the values. Dates are given the null
    // marker as their empty value, times an empty string.
    m[QStringLiteral("DATA1")] = {new TvynDbControl2(dtData1, pusta, chwila), opis, 0, true};
    m[QStringLiteral("CZAS1")] = {new TvynDbControl2(dtCzas1, QString(), chwila), opis, 0, true};
    m[QStringLiteral("DATA2")] = {new TvynDbControl2(dtData2, pusta, chwila), opis, 0, true};
    m[QStringLiteral("CZAS2")] = {new TvynDbControl2(dtCzas2, QString(), chwila), opis, 0, true};
    m[QStringLiteral("UWAGI")] = {new TvynDbControl2(meUwagi, QString(), 0), opis, 500, true};
    RejestrujKontrolki(&m);
}

int TfrLpeDataDlg::SprawdzPoprawnosc()
{
    return 1;
}

void TfrLpeDataDlg::AfterCreate()
{
    // The captions set here replace the constructor's, which stay for a TYP other than "0" and
    // "1".
    const QString typ = AppLog::vynValue(Params, QStringLiteral("TYP"));
    if (typ == QLatin1String("0")) {
        lciData1->setCaption(QStringLiteral("Wyjazd "));
        lciData2->setCaption(QStringLiteral("Planowany powrót "));
    } else if (typ == QLatin1String("1")) {
        lciData1->setCaption(QStringLiteral("Data powrotu "));
        // Hiding the group takes the date and its time away together; both controls remain
        // registered in PrzypiszKontrolki.
        w::LayoutGroup::setItemVisible(this, QStringLiteral("lcgData2"), false);
        lciUwagi->setCaption(QStringLiteral("Uwagi dot.powrotu "));
    }
    TxfrDialog::AfterCreate();
}
