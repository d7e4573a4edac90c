// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrSpsEdc.h"

#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uAppLog.h"
#include "uMchFormularz.h"

#include <QDateTime>

namespace {

namespace w = vyn::widgets;

// A captioned row of a date edit and a time edit (hours and minutes).
std::pair<w::DateEdit *, w::TimeEdit *> chwilaSpsEdc(w::LayoutGroup *grupa, const QString &nazwa,
                                                     const QString &etykieta)
{
    // Every name in the row grows from nazwa: "Od" gives lcgOd, dtData_Od and dtCzas_Od, so each
    // row in the form needs its own nazwa.
    auto *wiersz = new w::LayoutGroup(QStringLiteral("lcg") + nazwa, w::LayoutGroup::Horizontal);
    grupa->addItem(wiersz);
    auto *data = mch::Edytor<w::DateEdit>(QStringLiteral("dtData_") + nazwa, w::EditKind::Date);
    auto *czas = mch::Edytor<w::TimeEdit>(QStringLiteral("dtCzas_") + nazwa, w::EditKind::Time,
                                          [](w::EditProperties &e) { e.dateDisplayFormat = QStringLiteral("hh:mm"); });
    mch::Pozycja(wiersz, QStringLiteral("Data_") + nazwa, etykieta, data);
    // The time's own caption is off, so the row carries one caption, etykieta, before the date.
    mch::Pozycja(wiersz, QStringLiteral("Czas_") + nazwa, QString(), czas)->setCaptionVisible(false);
    return {data, czas};
}

// A label whose layout item is hidden: it never shows, yet PrzypiszKontrolki can bind it to a
// column like a visible editor.
w::LabelEdit *ukrytaSpsEdc(w::LayoutGroup *grupa, const QString &nazwa)
{
    auto *la = mch::Edytor<w::LabelEdit>(QStringLiteral("la") + nazwa, w::EditKind::Label);
    mch::Pozycja(grupa, nazwa, QString(), la)->hide();
    return la;
}

}   // namespace

TfrSpsEdc::TfrSpsEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    // The calls run in the order in which the items join lcgMainControls, so the start row is
    // added before the end row.
    std::tie(dtData_Od, dtCzas_Od) = chwilaSpsEdc(lcgMainControls, QStringLiteral("Od"), QStringLiteral("Od"));
    std::tie(dtData_Do, dtCzas_Do) = chwilaSpsEdc(lcgMainControls, QStringLiteral("Do"), QStringLiteral("Do"));
    laFk_Sps_Srw = ukrytaSpsEdc(lcgMainControls, QStringLiteral("Fk_Sps_Srw"));
    laRzeczywisty = ukrytaSpsEdc(lcgMainControls, QStringLiteral("Rzeczywisty"));
    mch::UstawTytul(this, edycja ? QStringLiteral(" · EDYCJA PRZESTOJU · ") : QStringLiteral(" · NOWY PRZESTÓJ · "));
}

void TfrSpsEdc::PrzypiszKontrolki()
{
    // The clock is read once, so the date, the hour and the minute come from the same instant even
    // around midnight.
    const QDateTime teraz = QDateTime::currentDateTime();
    // Seconds are cut because the time editors show only hh:mm: 14:37:52 becomes 14:37:00, with no
    // unseen seconds left in the value.
    const QDateTime minuta(teraz.date(), QTime(teraz.time().hour(), teraz.time().minute()));
    const QString opis = QStringLiteral("opis...");
    TvynDbControlLinks2 m;
    // Two editors serve one column: the date and the time of the start both belong to DATA_OD, and
    // the end pairs up likewise in DATA_DO.
    m[QStringLiteral("DATA_OD")] = {new TvynDbControl2(dtData_Od, dtCzas_Od, AppLog::kNull, minuta),
                                    QStringLiteral("Data od"), 0, true};
    m[QStringLiteral("DATA_DO")] = {new TvynDbControl2(dtData_Do, dtCzas_Do, AppLog::kNull, minuta),
                                    QStringLiteral("Data do"), 0, true};
    m[QStringLiteral("FK_SPS_SRW")] = {new TvynDbControl2(laFk_Sps_Srw, QStringLiteral("0")), opis, 10, true};
    m[QStringLiteral("RZECZYWISTY")] = {new TvynDbControl2(laRzeczywisty, QStringLiteral("-1")), opis, 10, true};
    // The map is a local, so RejestrujKontrolki has to take what it needs from it before this
    // method returns.
    RejestrujKontrolki(&m);
}

#include "moc_ufrSpsEdc.cpp"
