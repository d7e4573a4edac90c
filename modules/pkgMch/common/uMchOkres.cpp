// SPDX-License-Identifier: GPL-3.0-or-later
#include "uMchOkres.h"

#include "Convert.h"
#include "EditItem.h"
#include "EditorTypes.h"
#include "uLogCommon.h"
#include "uvynRefreshData.h"
#include "uxfmListaBazowa.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>

namespace mch {

namespace {

namespace w = vyn::widgets;

QDateEdit *dzien(QWidget *rodzic, const char *nazwa, const QDate &data)
{
    auto *dt = new QDateEdit(rodzic);
    dt->setObjectName(QString::fromLatin1(nazwa));
    dt->setCalendarPopup(true);
    dt->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    dt->setDate(data);
    return dt;
}

QCheckBox *poleMchOkres(QWidget *rodzic, const char *nazwa, const char *tytul)
{
    // The caption is read as Latin-1, which suits "Od" and "Do"; Polish letters outside that set
    // would need another conversion.
    auto *ck = new QCheckBox(QString::fromLatin1(tytul), rodzic);
    ck->setObjectName(QString::fromLatin1(nazwa));
    return ck;
}

}   // namespace

// Creates the five controls on the list's filter bar and returns plain pointers to them. The other
// functions here work from these pointers without null checks, so the structure must come from
// this call before it is passed on.
TFiltrOkresu FiltrOkresu(TxfmListaBazowa &lista, const QDate &data)
{
    QWidget *pasek = lista.paFilters;
    lista.laFilter->setText(QStringLiteral("Za okres"));
    TFiltrOkresu f;
    f.cbPcz = w::createEditorAs<w::ComboBoxEdit>(
        std::make_shared<w::EditItem>(QStringLiteral("cbPcz"), w::EditKind::ComboBox), pasek);
    f.cbPcz->setObjectName(QStringLiteral("cbPcz"));
    f.cbPcz->setMinimumWidth(200);
    f.ckOd = poleMchOkres(pasek, "ckOd", "Od");
    f.dtOd = dzien(pasek, "dtOd", data);
    f.ckDo = poleMchOkres(pasek, "ckDo", "Do");
    f.dtDo = dzien(pasek, "dtDo", data);
    // The cast is unchecked and relies on the filter bar having a horizontal box layout.
    auto *uklad = static_cast<QHBoxLayout *>(pasek->layout());
    int pozycja = uklad->indexOf(lista.laFilter);
    // Each control goes one place after the last: with the caption at index 2 they take 3 to 7, in
    // the order listed. If the caption were not in the layout, indexOf would give -1 and they
    // would start at 0.
    for (QWidget *kontrolka : std::initializer_list<QWidget *>{f.cbPcz, f.ckOd, f.dtOd, f.ckDo, f.dtDo})
        uklad->insertWidget(++pozycja, kontrolka);
    pasek->show();
    return f;
}

void UstawOkres(const TFiltrOkresu &okres, bool daty, const QDate &od, const QDate &do_)
{
    okres.ckOd->setChecked(daty);
    okres.ckDo->setChecked(daty);
    // The dates are not read in this case, so the caller may pass invalid ones.
    if (!daty)
        return;
    okres.dtOd->setDate(od);
    okres.dtDo->setDate(do_);
}

void WarunkiOkresu(TxfmListaBazowa &lista, const TFiltrOkresu &okres, const QString &kolumna)
{
    using namespace vynSqlGlobal;
    // Both bounds are inserted under the same column name, so a closed range relies on
    // FilterConditions holding two entries for one key. Both ends are inclusive.
    const auto warunek = [&](vynWhereOperators op, const QDate &data) {
        lista.rdMain->FilterConditions.insert(
            {kolumna, TvynDbWhereConditions(op, vyn::rtl::DateToStr(data), QString(), false, false)});
    };
    if (okres.ckOd->isChecked())
        warunek(woGreaterOrEqual, okres.dtOd->date());
    if (okres.ckDo->isChecked())
        warunek(woLessOrEqual, okres.dtDo->date());
}

TAppMapa DatyWydruku(const TFiltrOkresu &okres)
{
    // An unticked bound leaves its key out altogether, so the receiver has to tell a missing key
    // from a date. With both boxes clear the map is empty.
    TAppMapa daty;
    if (okres.ckOd->isChecked())
        daty[QStringLiteral("DATA_OD")] = vyn::rtl::DateToStr(okres.dtOd->date());
    if (okres.ckDo->isChecked())
        daty[QStringLiteral("DATA_DO")] = vyn::rtl::DateToStr(okres.dtDo->date());
    return daty;
}

bool DatyCalegoOkresu(int numer, QDate &od, QDate &do_)
{
    QDateTime poczatek, koniec;
    // The reference moment is today at midnight. Both results start out invalid and stay so if the
    // number is not computed, which is how the check below recognises it.
    LogCommon::UstawDatyDlaOkresu(QDateTime(QDate::currentDate(), QTime(0, 0)), numer, poczatek, koniec);
    if (!poczatek.isValid() || !koniec.isValid())
        return false;
    // The outputs are assigned only after both ends have proved valid, so a caller never gets half
    // a period. The time of day is dropped.
    od = poczatek.date();
    do_ = koniec.date();
    return true;
}

}   // namespace mch
