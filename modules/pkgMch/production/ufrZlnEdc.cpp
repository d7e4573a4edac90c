// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrZlnEdc.h"

#include "Editors.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppLog.h"
#include "uMchFormularz.h"

#include <QDateTime>

namespace {

namespace w = vyn::widgets;

// Builds the form of a production order and ties its controls to the order's columns. The
// constructor creates the editors in display order and places them in the layout;
// PrzypiszKontrolki then makes one link per column name and registers the set with the base form.
// The product link made there is kept in m_wyrob, which is null until then and which the product
// button's handler needs to replace the choice.
const QString kOpisZlnEdc = QStringLiteral("opis...");

// A tick box captioned etykieta and a date edit in one row; the date is enabled while ticked.
std::pair<w::CheckBoxEdit *, w::DateEdit *> dataZPolem(QObject *forma, w::LayoutGroup *grupa, const QString &nazwa,
                                                       const QString &etykieta)
{
    // All names come from nazwa: for "Data_Min" the row is lcgData_Min, the editors are ckData_Min
    // and dtData_Min, and the layout items are CkData_Min and Data_Min. The two items must differ
    // in name because they share one row.
    auto *wiersz = new w::LayoutGroup(QStringLiteral("lcg") + nazwa, w::LayoutGroup::Horizontal);
    grupa->addItem(wiersz);
    auto *ck =
        mch::Edytor<w::CheckBoxEdit>(QStringLiteral("ck") + nazwa, w::EditKind::CheckBox,
                                     [&](w::EditProperties &e) { e.extra[QStringLiteral("Caption")] = etykieta; });
    auto *dt = mch::Edytor<w::DateEdit>(QStringLiteral("dt") + nazwa, w::EditKind::Date);
    mch::Pozycja(wiersz, QStringLiteral("Ck") + nazwa, QString(), ck)->setCaptionVisible(false);
    mch::Pozycja(wiersz, nazwa, QString(), dt)->setCaptionVisible(false);
    // The editors are captured by value because the local pointers are gone when the signal fires.
    // With forma as the context object, Qt drops the connection when the form is destroyed.
    QObject::connect(ck, &w::EditorWidget::valueChanged, forma, [ck, dt] { dt->setEnabled(mch::Zaznaczony(ck)); });
    return {ck, dt};
}

}   // namespace

TfrZlnEdc::TfrZlnEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    edKod = mch::Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    mch::Pozycja(lcgMainControls, QStringLiteral("Kod"), QStringLiteral("Kod zlecenia"), edKod);
    edFk_Zln_Wrb = mch::Edytor<w::ButtonEdit>(QStringLiteral("edFk_Zln_Wrb"), w::EditKind::ButtonEdit, 1);
    mch::Pozycja(lcgMainControls, QStringLiteral("Fk_Zln_Wrb"), QStringLiteral("Wyrób"), edFk_Zln_Wrb);
    edIlosc = mch::Kalkulator(QStringLiteral("edIlosc"), "cxerIlosc");
    mch::Pozycja(lcgMainControls, QStringLiteral("Ilosc"), QStringLiteral("Ilość"), edIlosc);
    std::tie(ckData_Min, dtData_Min) =
        dataZPolem(this, lcgMainControls, QStringLiteral("Data_Min"), QStringLiteral("Min. data rozpoczęcia"));
    std::tie(ckData_Max, dtData_Max) =
        dataZPolem(this, lcgMainControls, QStringLiteral("Data_Max"), QStringLiteral("Max. data zakończenia"));
    rgStatus = mch::Opcje(QStringLiteral("rgStatus"), {"Nowe", "Planowanie", "Realizacja", "Zakończone"});
    mch::Pozycja(lcgMainControls, QStringLiteral("Status"), QStringLiteral(" Status"), rgStatus);
    meUwagi = mch::Edytor<w::MemoEdit>(QStringLiteral("meUwagi"), w::EditKind::Memo);
    mch::Pozycja(lcgMainControls, QStringLiteral("Uwagi"), QStringLiteral("Uwagi"), meUwagi)->setFillsVertically(true);
    mch::UstawTytul(this, edycja ? QStringLiteral(" · EDYCJA ZLECENIA · ") : QStringLiteral(" · NOWE ZLECENIE · "));
    connect(edFk_Zln_Wrb, &w::EditorWidget::buttonClicked, this, &TfrZlnEdc::edFk_Zln_WrbPropertiesButtonClick);
}

void TfrZlnEdc::PrzypiszKontrolki()
{
    // Set before the map is filled, since the same link serves the FK_ZLN_WRB column and the
    // product button.
    m_wyrob = mch::WyborId(edFk_Zln_Wrb, IDX("MI_WRB"), "KOD");
    // Today at midnight, so the value both date links get carries no time of day.
    const QDateTime dzis(QDate::currentDate(), QTime(0, 0));
    TvynDbControlLinks2 m;
    m[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), QStringLiteral("Kod"), 35, true};
    m[QStringLiteral("UWAGI")] = {new TvynDbControl2(meUwagi, QString(), 0), QStringLiteral("Uwagi"), 1000, true};
    m[QStringLiteral("ILOSC")] = {new TvynDbControl2(edIlosc, QStringLiteral("0"), 0), kOpisZlnEdc, 0, true};
    m[QStringLiteral("FK_ZLN_WRB")] = {m_wyrob, kOpisZlnEdc, 10, true};
    m[QStringLiteral("STATUS")] = {new TvynDbControl2(rgStatus, 0), kOpisZlnEdc, 10, true};
    // Two controls feed one column: the tick decides between NULL and the date.
    m[QStringLiteral("DATA_MIN")] = {new TvynDbControl2(ckData_Min, dtData_Min, AppLog::kNull, dzis), kOpisZlnEdc, 0,
                                     true};
    m[QStringLiteral("DATA_MAX")] = {new TvynDbControl2(ckData_Max, dtData_Max, AppLog::kNull, dzis), kOpisZlnEdc, 0,
                                     true};
    RejestrujKontrolki(&m);
}

void TfrZlnEdc::edFk_Zln_WrbPropertiesButtonClick(int przycisk)
{
    // Just button 0 opens the product chooser; any other index does nothing.
    if (przycisk == 0)
        mch::Wybor(m_wyrob, przycisk, IDX("MI_WRB"), QStringLiteral(" WYBIERZ WYRÓB "), this);
}

#include "moc_ufrZlnEdc.cpp"
