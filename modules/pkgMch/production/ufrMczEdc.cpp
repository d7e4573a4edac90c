// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrMczEdc.h"

#include "Editors.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uMchFormularz.h"
#include "uvynTable.h"

#include <QDateTime>
#include <QLabel>

namespace {

namespace w = vyn::widgets;

// Edits one time slot, with the "Zaplanowane" box deciding whether it has a start and an end. The
// constructor makes the editors, PrzypiszKontrolki ties them to their columns, and AfterCreate
// derives the tick from the stored row. From then on the tick governs two things that must agree:
// which period items are visible, through pokazOkres, and whether WczytajWartosci keeps the dates
// or replaces them with NULL.
const QString kOpisMczEdc = QStringLiteral("opis...");
const QString kOdMczEdc = QStringLiteral("CZAS_OD");
const QString kDoMczEdc = QStringLiteral("CZAS_DO");
// The columns whose empty choice is turned into NULL on saving. The order is not among them, as
// its editor has no button to clear it with.
const char *const kPickery[] = {"FK_MCZ_GMS", "FK_MCZ_MSZ"};
// Names of layout items, "lci" followed by the name given to mch::Pozycja: chwila called with "Od"
// adds "Napis_Od", found here as "lciNapis_Od". A name changed there must be changed here, or the
// item no longer follows the tick.
const char *const kOkres[] = {"lciNapis_Od", "lciData_Od", "lciCzas_Od", "lciNapis_Do", "lciData_Do", "lciCzas_Do"};

// The editor's object name is "ed" plus the item's name, so "Fk_Mcz_Gms" gives "edFk_Mcz_Gms".
// With 0 buttons the field offers nothing to click.
w::ButtonEdit *picker(w::LayoutGroup *grupa, const QString &nazwa, const QString &etykieta, int przyciski)
{
    auto *edytor = mch::Edytor<w::ButtonEdit>(QStringLiteral("ed") + nazwa, w::EditKind::ButtonEdit, przyciski);
    mch::Pozycja(grupa, nazwa, etykieta, edytor);
    return edytor;
}

// " Od " / " do " with a date and a time edit (hours and minutes) in the row.
std::pair<w::DateEdit *, w::TimeEdit *> chwila(w::LayoutGroup *wiersz, const QString &nazwa, const QString &etykieta)
{
    auto *napis = new QLabel(etykieta);
    // The text is a widget of its own in the row, so the item's caption is switched off.
    mch::Pozycja(wiersz, QStringLiteral("Napis_") + nazwa, QString(), napis)->setCaptionVisible(false);
    auto *data = mch::Edytor<w::DateEdit>(QStringLiteral("dtData_") + nazwa, w::EditKind::Date);
    auto *czas = mch::Edytor<w::TimeEdit>(QStringLiteral("dtCzas_") + nazwa, w::EditKind::Time,
                                          [](w::EditProperties &e) { e.dateDisplayFormat = QStringLiteral("hh:mm"); });
    mch::Pozycja(wiersz, QStringLiteral("Data_") + nazwa, QString(), data)->setCaptionVisible(false);
    mch::Pozycja(wiersz, QStringLiteral("Czas_") + nazwa, QString(), czas)->setCaptionVisible(false);
    return {data, czas};
}

}   // namespace

TfrMczEdc::TfrMczEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    edFk_Mcz_Zln = picker(lcgMainControls, QStringLiteral("Fk_Mcz_Zln"), QStringLiteral("Zlecenie"), 0);
    edFk_Mcz_Gms = picker(lcgMainControls, QStringLiteral("Fk_Mcz_Gms"), QStringLiteral("Grupa obiektów"), 2);
    edFk_Mcz_Msz = picker(lcgMainControls, QStringLiteral("Fk_Mcz_Msz"), QStringLiteral("Obiekt"), 2);
    edCzas = mch::Kalkulator(QStringLiteral("edCzas"), "cxerIlosc");
    mch::ZJednostka(lcgMainControls, QStringLiteral("Czas"), QStringLiteral("Planowany czas"), edCzas,
                    QStringLiteral("min"));

    auto *okres = new w::LayoutGroup(QStringLiteral("lcgOkres"), w::LayoutGroup::Horizontal);
    lcgMainControls->addItem(okres);
    ckPlan = mch::Edytor<w::CheckBoxEdit>(QStringLiteral("ckPlan"), w::EditKind::CheckBox, [](w::EditProperties &e) {
        e.extra[QStringLiteral("Caption")] = QStringLiteral("Zaplanowane");
    });
    mch::Pozycja(okres, QStringLiteral("Plan"), QString(), ckPlan)->setCaptionVisible(false);
    // chwila returns the date and time editors as a pair, and std::tie stores them in the two
    // members. The suffix "Od" or "Do" ends up in the item names that kOkres lists.
    std::tie(dtData_Od, dtCzas_Od) = chwila(okres, QStringLiteral("Od"), QStringLiteral(" Od "));
    std::tie(dtData_Do, dtCzas_Do) = chwila(okres, QStringLiteral("Do"), QStringLiteral(" do "));
    mch::UstawTytul(this, edycja ? QStringLiteral(" · EDYCJA OPERACJI · ") : QStringLiteral(" · NOWA OPERACJA · "));

    connect(ckPlan, &w::EditorWidget::valueChanged, this, &TfrMczEdc::ckPlanPropertiesChange);
    connect(edFk_Mcz_Gms, &w::EditorWidget::buttonClicked, this, &TfrMczEdc::edFk_Mcz_GmsPropertiesButtonClick);
    connect(edFk_Mcz_Msz, &w::EditorWidget::buttonClicked, this, &TfrMczEdc::edFk_Mcz_MszPropertiesButtonClick);
}

void TfrMczEdc::PrzypiszKontrolki()
{
    // The three wrappers are kept in members as well as in the map; the click handlers use those
    // of the group and the machine, so this method has to run before a click.
    m_zlecenie = mch::WyborId(edFk_Mcz_Zln, IDX("MI_ZLN"), "KOD");
    m_grupa = mch::WyborId(edFk_Mcz_Gms, IDX("MI_GMS"), "NAZWA");
    m_maszyna = mch::WyborId(edFk_Mcz_Msz, IDX("MI_MSZ"), "KOD");
    const QDateTime teraz = QDateTime::currentDateTime();
    // The time editors show hours and minutes only, so the current time is cut to the minute:
    // 14:37:52 becomes 14:37:00 and no unseen seconds come along.
    const QDateTime minuta(teraz.date(), QTime(teraz.time().hour(), teraz.time().minute()));
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_MCZ_ZLN")] = {m_zlecenie, kOpisMczEdc, 10, true};
    m[QStringLiteral("FK_MCZ_GMS")] = {m_grupa, kOpisMczEdc, 10, true};
    m[QStringLiteral("FK_MCZ_MSZ")] = {m_maszyna, kOpisMczEdc, 10, true};
    m[kOdMczEdc] = {new TvynDbControl2(dtData_Od, dtCzas_Od, AppLog::kNull, minuta), QStringLiteral("Data od"), 0,
                    true};
    m[kDoMczEdc] = {new TvynDbControl2(dtData_Do, dtCzas_Do, AppLog::kNull, minuta), QStringLiteral("Data do"), 0,
                    true};
    m[QStringLiteral("CZAS")] = {new TvynDbControl2(edCzas, QStringLiteral("0"), 0), kOpisMczEdc, 0, true};
    RejestrujKontrolki(&m);
}

void TfrMczEdc::AfterCreate()
{
    // Hidden before the base method runs, so the period starts out hidden for a new slot as well,
    // which leaves at the return below.
    pokazOkres(false);
    TxfrEdycja::AfterCreate();
    if (!TrybEdycji || !LogicObject || !LogicObject->Tabela())
        return;
    TAppMapa slot;
    LogicObject->Tabela()->SelectRecordPk(&slot, PkValue, true);
    // Both columns must be filled. A row with CZAS_OD alone leaves the box unticked, and saving it
    // that way writes NULL to both.
    mch::Zaznacz(ckPlan,
                 !AppLog::vynValue(&slot, kOdMczEdc).isEmpty() && !AppLog::vynValue(&slot, kDoMczEdc).isEmpty());
    // Called directly, so that the visibility is right even if setting the box sends no change
    // signal.
    ckPlanPropertiesChange();
}

// Sized with the start and end shown, so that ticking "Zaplanowane" fits.
void TfrMczEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    pokazOkres(true);
    SetFormWeightAndHeight();
    // With the size taken, the visibility goes back to what the tick asks for.
    ckPlanPropertiesChange();
}

void TfrMczEdc::WczytajWartosci(TMapa *wartosci)
{
    TxfrEdycja::WczytajWartosci(wartosci);
    if (!wartosci)
        return;
    // Must follow the base call, which fills the map; done earlier, the NULLs could be overwritten
    // by the editors' dates. The dates stay in the hidden editors, so ticking the box again before
    // saving brings them back.
    if (!mch::Zaznaczony(ckPlan)) {
        (*wartosci)[kOdMczEdc] = AppLog::kNull;
        (*wartosci)[kDoMczEdc] = AppLog::kNull;
    }
    mch::PusteNaNull(wartosci, kPickery);
}

void TfrMczEdc::ckPlanPropertiesChange()
{
    pokazOkres(mch::Zaznaczony(ckPlan));
}

// The box's own item is not in kOkres and so stays visible, whatever the argument.
void TfrMczEdc::pokazOkres(bool widoczny)
{
    for (const char *nazwa : kOkres)
        w::LayoutGroup::setItemVisible(this, QLatin1String(nazwa), widoczny);
}

void TfrMczEdc::edFk_Mcz_GmsPropertiesButtonClick(int przycisk)
{
    mch::Wybor(m_grupa, przycisk, IDX("MI_GMS"), QStringLiteral(" WYBIERZ GRUPĘ OBIEKTÓW "), this);
}

// The machine is chosen independently of the group: the selected group is not handed to the list.
void TfrMczEdc::edFk_Mcz_MszPropertiesButtonClick(int przycisk)
{
    mch::Wybor(m_maszyna, przycisk, IDX("MI_MSZ"), QStringLiteral(" WYBIERZ OBIEKT "), this);
}

#include "moc_ufrMczEdc.cpp"
