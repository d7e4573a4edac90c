// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrSdzEdc.h"

#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uMchFormularz.h"
#include "uvynTable.h"

#include <QLabel>
#include <QToolButton>

namespace w = vyn::widgets;

namespace {

// Builds the form for one planned activity and binds its fields to the record's columns. The
// constructor lays out the controls and hides those for the result and the execution date,
// PrzypiszKontrolki registers a binding for each column, and BeforeShow settles which fields are
// enabled. Hidden controls are bound like the visible ones, so their values pass through the form
// with the rest. The tick ckData governs the execution day and hour, both when the form opens and
// on each later change.
const QString kOpisSdzEdc = QStringLiteral("opis...");

// A read-only id field whose pick button is hidden: the value comes from the caller or the record.
w::ButtonEdit *poleIdSdzEdc(const char *nazwa)
{
    auto *be = mch::Edytor<w::ButtonEdit>(QString::fromLatin1(nazwa), w::EditKind::ButtonEdit, 1);
    // Only direct children are searched, so the buttons hidden are those placed on the field
    // itself and not ones nested deeper inside it.
    for (QToolButton *przycisk : be->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
        przycisk->hide();
    return be;
}

// Binds an id field to a view, with the named column as the text to show. The view is null when
// the application interface is missing. The caller puts the returned binding in its link map.
TvynEditId2 *wybor(w::ButtonEdit *pole, TvynView *widok, const char *kolumna)
{
    auto *id = new TvynEditId2(pole, QStringLiteral("0"));
    id->SetView(widok, QString::fromLatin1(kolumna), QString());
    return id;
}

}   // namespace

TfrSdzEdc::TfrSdzEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frSdzEdc"));
    edFk_Sdz_Msz = poleIdSdzEdc("edFk_Sdz_Msz");
    mch::Pozycja(lcgMainControls, QStringLiteral("Fk_Sdz_Msz"), QStringLiteral("Obiekt"), edFk_Sdz_Msz);
    edFk_Sdz_Dzl = poleIdSdzEdc("edFk_Sdz_Dzl");
    mch::Pozycja(lcgMainControls, QStringLiteral("Fk_Sdz_Dzl"), QStringLiteral("Czynność"), edFk_Sdz_Dzl);

    // The time and its unit label share one group, so BeforeShow can disable them together with a
    // single call.
    lcgCzas = new w::LayoutGroup(QStringLiteral("lcgCzas"), w::LayoutGroup::Horizontal);
    edCzas_Planowany = mch::Edytor<w::CalcEdit>(QStringLiteral("edCzas_Planowany"), w::EditKind::Calc,
                                                [](w::EditProperties &e) { e.decimalPlaces = 0; });
    mch::Pozycja(lcgCzas, QStringLiteral("Czas_Planowany"), QStringLiteral("Czas planowany"), edCzas_Planowany);
    auto *minuty = new QLabel(QStringLiteral(" min"));
    minuty->setObjectName(QStringLiteral("laMinuty"));
    mch::Pozycja(lcgCzas, QStringLiteral("Minuty"), QString(), minuty)->setCaptionVisible(false);
    lcgMainControls->addItem(lcgCzas);

    dtData_Planowana = mch::Edytor<w::DateEdit>(QStringLiteral("dtData_Planowana"), w::EditKind::Date);
    mch::Pozycja(lcgMainControls, QStringLiteral("Data_Planowana"), QStringLiteral("Data planowana"), dtData_Planowana);

    // Loaded and saved, never shown.
    rgWynik =
        mch::Edytor<w::RadioGroupEdit>(QStringLiteral("rgWynik"), w::EditKind::RadioGroup, [](w::EditProperties &e) {
            // The first number of each pair is the value of the choice and the text is its
            // caption. The report of open activities selects by result 0, the value captioned
            // "Nieokreślony" here, so renumbering the choices would put the two out of step.
            for (const auto &[wartosc, opis] :
                 {std::pair{0, "Nieokreślony"}, {1, "Pozytywny"}, {2, "Negatywny"}, {3, "Nie wykonano"}})
                e.choices.push_back(w::EditChoice{wartosc, QString::fromUtf8(opis), -1});
        });
    // Only the layout item is hidden. The editor itself must exist, because PrzypiszKontrolki
    // binds it to WYKONANO.
    mch::Pozycja(lcgMainControls, QStringLiteral("Wynik"), QString(), rgWynik)->hide();
    auto *wykonanie = new w::LayoutGroup(QStringLiteral("lcgData"), w::LayoutGroup::Horizontal);
    ckData = mch::Edytor<w::CheckBoxEdit>(QStringLiteral("ckData"), w::EditKind::CheckBox);
    dtData = mch::Edytor<w::DateEdit>(QStringLiteral("dtData"), w::EditKind::Date);
    dtGodzina = mch::Edytor<w::TimeEdit>(QStringLiteral("dtGodzina"), w::EditKind::Time,
                                         [](w::EditProperties &e) { e.dateDisplayFormat = QStringLiteral("hh:mm"); });
    mch::Pozycja(wykonanie, QStringLiteral("CkData"), QStringLiteral("Data wykonania"), ckData);
    mch::Pozycja(wykonanie, QStringLiteral("Data"), QString(), dtData)->setCaptionVisible(false);
    mch::Pozycja(wykonanie, QStringLiteral("Godzina"), QString(), dtGodzina)->setCaptionVisible(false);
    lcgMainControls->addItem(wykonanie);
    // Hiding the group takes the tick, the day and the hour out of sight in one step, while all
    // three stay available to the DATA binding.
    wykonanie->hide();

    mch::UstawTytul(this,
                    edycja ? QStringLiteral(" · EDYCJA ZAPLANOWANEJ CZYNNOŚCI · ")
                           : QStringLiteral(" · NOWA ZAPLANOWANA CZYNNOŚĆ · "));
    // Connected after the three controls exist, since the handler uses them without a null check.
    // BeforeShow calls the same handler for the opening state.
    connect(ckData, &w::EditorWidget::valueChanged, this, &TfrSdzEdc::ckDataChange);
}

TfrSdzEdc::~TfrSdzEdc() = default;

void TfrSdzEdc::PrzypiszKontrolki()
{
    // The object's text comes from a view and the activity's from a table, so the two identifiers
    // are looked up in different registries, Views and Tables.
    m_obiekt = wybor(edFk_Sdz_Msz, AppIF ? AppIF->Views.Val(IDX("MI_MSZ")) : nullptr, "KOD_NAZWA");
    m_czynnosc = wybor(edFk_Sdz_Dzl, AppIF ? AppIF->Tables.Val(IDX("MI_DZL")) : nullptr, "OPIS");
    const QDateTime teraz = AppData && AppData->Data.isValid() ? AppData->Data : QDateTime::currentDateTime();
    // The same marker for "no value" that PusteNaNull writes into value maps; both date bindings
    // receive it.
    const QString pusta = QStringLiteral("_@NULL");
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_SDZ_MSZ")] = {m_obiekt, QStringLiteral("Obiekt"), 10, true};
    m[QStringLiteral("FK_SDZ_DZL")] = {m_czynnosc, QStringLiteral("Czynność"), 10, true};
    m[QStringLiteral("CZAS_PLANOWANY")] = {new TvynDbControl2(edCzas_Planowany, QStringLiteral("0"), 0),
                                           QStringLiteral("Czas planowany"), 10, true};
    m[QStringLiteral("DATA_PLANOWANA")] = {new TvynDbControl2(dtData_Planowana, pusta, teraz),
                                           QStringLiteral("Data planowana"), 10, true};
    m[QStringLiteral("WYKONANO")] = {new TvynDbControl2(rgWynik, 0), kOpisSdzEdc, 10, true};
    // One binding covers three controls: the tick, the day and the hour together make up the
    // single column DATA. It is given the computer's clock, unlike the planned date above, which
    // is given the application's date when that is valid.
    m[QStringLiteral("DATA")] = {
        new TvynDbControl2(ckData, false, dtData, dtGodzina, pusta, QDateTime::currentDateTime()),
        QStringLiteral("Data wykonania"), 20, true};
    RejestrujKontrolki(&m);
}

void TfrSdzEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    // Nowy tells adding from editing: when a record is being edited, the planned time is shown but
    // cannot be changed.
    if (!Nowy)
        lcgCzas->setEnabled(false);
    // Called directly, so the day and the hour match the tick even if no change signal arrived
    // before the form is shown.
    ckDataChange();
}

void TfrSdzEdc::ckDataChange()
{
    // With the tick off, the day and the hour are disabled but keep their contents, so ticking
    // again brings back the same values.
    const bool zaznaczone = ckData->value().toBool();
    dtData->setEnabled(zaznaczone);
    dtGodzina->setEnabled(zaznaczone);
}

#include "moc_ufrSdzEdc.cpp"
