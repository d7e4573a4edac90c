// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrScsEdc.h"

#include "Convert.h"
#include "Editors.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uMchFormularz.h"
#include "uMchPomoc.h"
#include "uvynTable.h"

#include <QDateTime>
#include <QLabel>
#include <QToolButton>

namespace {

namespace w = vyn::widgets;


// Builds the work time form and prepares its values for storing. The constructor lays out the
// editors, PrzypiszKontrolki links them to the fields, BeforeShow copies the activity's text and
// sets the entry mode, and WczytajWartosci completes the collected values and derives the minutes
// from a period. The Od tick box decides between a period and plain minutes, and the hidden Do box
// follows it. Okres groups the three editors of one end, so both ends are built and switched by
// the same helpers.
struct Okres
{
    w::CheckBoxEdit *ck;
    w::DateEdit *data;
    w::TimeEdit *czas;
};

// A tick box with a date and a time edit (hours and minutes) in one row, captioned by the box or,
// when the box is hidden, beside the date.
Okres okres(w::LayoutGroup *grupa, const QString &nazwa, const QString &etykieta, bool ukrytePole)
{
    auto *wiersz = new w::LayoutGroup(QStringLiteral("lcg") + nazwa, w::LayoutGroup::Horizontal);
    grupa->addItem(wiersz);
    Okres o;
    o.ck = mch::Edytor<w::CheckBoxEdit>(QStringLiteral("ck") + nazwa, w::EditKind::CheckBox,
                                        [&](w::EditProperties &e) { e.extra[QStringLiteral("Caption")] = etykieta; });
    o.data = mch::Edytor<w::DateEdit>(QStringLiteral("dtData_") + nazwa, w::EditKind::Date);
    o.czas = mch::Edytor<w::TimeEdit>(QStringLiteral("dtCzas_") + nazwa, w::EditKind::Time,
                                      [](w::EditProperties &e) { e.dateDisplayFormat = QStringLiteral("hh:mm"); });
    w::LayoutItem *pole = mch::Pozycja(wiersz, QStringLiteral("Ck") + nazwa, QString(), o.ck);
    pole->setCaptionVisible(false);
    pole->setVisible(!ukrytePole);
    mch::Pozycja(wiersz, QStringLiteral("Data_") + nazwa, etykieta, o.data)->setCaptionVisible(ukrytePole);
    mch::Pozycja(wiersz, QStringLiteral("Czas_") + nazwa, QString(), o.czas)->setCaptionVisible(false);
    return o;
}

w::LabelEdit *ukryta(w::LayoutGroup *grupa, const QString &nazwa)
{
    // Only the layout item is hidden; the editor still holds a value and can be linked to a field,
    // as is done for FK_SCS_SRW.
    auto *la = mch::Edytor<w::LabelEdit>(QStringLiteral("la") + nazwa, w::EditKind::Label);
    mch::Pozycja(grupa, nazwa, QString(), la)->hide();
    return la;
}

void wlaczScsEdc(const Okres &o, bool wlaczony)
{
    // The tick box is left out on purpose: if it were disabled too, a period could not be switched
    // on again.
    o.data->setEnabled(wlaczony);
    o.czas->setEnabled(wlaczony);
}

bool zaznaczony(const w::CheckBoxEdit *ck)
{
    // The item is asked because the value that means ticked is set by its properties and need not
    // be a plain true.
    return ck->item()->checkState(ck->value()) == w::CheckState::Checked;
}

void zaznacz(w::CheckBoxEdit *ck, bool on)
{
    const w::EditProperties &p = ck->item()->properties();
    ck->setValue(on ? p.valueChecked : p.valueUnchecked);
}

}   // namespace

TfrScsEdc::TfrScsEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    meCzynnosc = mch::Edytor<w::MemoEdit>(QStringLiteral("meCzynnosc"), w::EditKind::Memo);
    meCzynnosc->setReadOnly(true);
    meCzynnosc->setMaximumHeight(52);
    mch::Pozycja(lcgMainControls, QStringLiteral("Czynnosc"), QStringLiteral("Czynność"), meCzynnosc);
    laCzynnosc = ukryta(lcgMainControls, QStringLiteral("Czynnosc_Tekst"));
    edFk_Scs_Prc = mch::Edytor<w::ButtonEdit>(QStringLiteral("edFk_Scs_Prc"), w::EditKind::ButtonEdit, 1);
    mch::Pozycja(lcgMainControls, QStringLiteral("Fk_Scs_Prc"), QStringLiteral("Pracownik"), edFk_Scs_Prc);
    edFk_Scs_Sdz = mch::Edytor<w::ButtonEdit>(QStringLiteral("edFk_Scs_Sdz"), w::EditKind::ButtonEdit, 1);
    // Hidden but needed: it carries the activity's key for FK_SCS_SDZ and the text that BeforeShow
    // copies into meCzynnosc.
    mch::Pozycja(lcgMainControls, QStringLiteral("Fk_Scs_Sdz"), QString(), edFk_Scs_Sdz)->hide();

    auto *okresy = new w::LayoutGroup(QStringLiteral("lcgOkres"), w::LayoutGroup::Vertical);
    lcgMainControls->addItem(okresy);
    const Okres od = okres(okresy, QStringLiteral("Od"), QStringLiteral("Od"), false);
    const Okres doCzasu = okres(okresy, QStringLiteral("Do"), QStringLiteral("Do "), true);
    ckOd = od.ck;
    dtData_Od = od.data;
    dtCzas_Od = od.czas;
    ckDo = doCzasu.ck;
    dtData_Do = doCzasu.data;
    dtCzas_Do = doCzasu.czas;

    lcgCzas = new w::LayoutGroup(QStringLiteral("lcgCzas"), w::LayoutGroup::Horizontal);
    lcgMainControls->addItem(lcgCzas);
    edCzas = mch::Edytor<w::CalcEdit>(QStringLiteral("edCzas"), w::EditKind::Calc,
                                      [](w::EditProperties &e) { e.decimalPlaces = 0; });
    mch::Pozycja(lcgCzas, QStringLiteral("Czas"), QStringLiteral("Czas"), edCzas);
    auto *minuty = new QLabel(QStringLiteral("min."));
    mch::Pozycja(lcgCzas, QStringLiteral("Minuty"), QString(), minuty)->setCaptionVisible(false);

    rgWynik =
        mch::Edytor<w::RadioGroupEdit>(QStringLiteral("rgWynik"), w::EditKind::RadioGroup, [](w::EditProperties &e) {
            // The position of a text is the value of its choice, so the third one is 2. Reordering
            // the texts would change the meaning of WYNIK values already stored.
            const char *const wyniki[] = {"Nieokreślony", "Pozytywny", "Negatwyny", "Nie wykonano"};
            for (int i = 0; i < 4; ++i)
                e.choices.push_back(w::EditChoice{i, QString::fromUtf8(wyniki[i]), -1});
            e.extra[QStringLiteral("Columns")] = QStringLiteral("4");
        });
    mch::Pozycja(lcgMainControls, QStringLiteral("Wynik"), QString(), rgWynik)->hide();
    meUwagi = mch::Edytor<w::MemoEdit>(QStringLiteral("meUwagi"), w::EditKind::Memo);
    mch::Pozycja(lcgMainControls, QStringLiteral("Uwagi"), QStringLiteral("Uwagi"), meUwagi)->setFillsVertically(true);
    laFk_Scs_Srw = ukryta(lcgMainControls, QStringLiteral("Fk_Scs_Srw"));
    mch::UstawTytul(
        this, edycja ? QStringLiteral(" · EDYCJA CZASU REALIZACJI · ") : QStringLiteral(" · NOWY CZAS REALIZACJI · "));

    // ckDo needs no handler of its own, since this one sets it.
    connect(ckOd, &w::EditorWidget::valueChanged, this, &TfrScsEdc::ckOdPropertiesChange);
    connect(edFk_Scs_Prc, &w::EditorWidget::buttonClicked, this, &TfrScsEdc::edFk_Scs_PrcPropertiesButtonClick);
}

void TfrScsEdc::PrzypiszKontrolki()
{
    // Kept as a member because the employee chooser changes the key through it later.
    m_pracownik = new TvynEditId2(edFk_Scs_Prc, QStringLiteral("0"));
    m_pracownik->SetView(AppIF->Tables.Val(IDX("MI_PRC")), QStringLiteral("KOD"), QString());
    m_czynnosc = new TvynEditId2(edFk_Scs_Sdz, QStringLiteral("0"));
    m_czynnosc->SetView(AppIF->Views.Val(IDX("MI_SRWDZL")), QStringLiteral("DZL_OPIS"), QString());
    const QDateTime teraz = QDateTime::currentDateTime();
    // The current time cut to the minute, to match editors that show hh:mm: 10:15:42 becomes
    // 10:15. It is taken once, so both ends get the same value.
    const QDateTime minuta(teraz.date(), QTime(teraz.time().hour(), teraz.time().minute()));

    const QString opis = QStringLiteral("opis...");
    TvynDbControlLinks2 m;
    // WczytajWartosci compares DATA_OD with this same kNull to recognise a time without a period,
    // so the two places must agree.
    m[QStringLiteral("DATA_OD")] = {new TvynDbControl2(ckOd, false, dtData_Od, dtCzas_Od, AppLog::kNull, minuta),
                                    QStringLiteral("Data od"), 0, true};
    m[QStringLiteral("DATA_DO")] = {new TvynDbControl2(ckDo, false, dtData_Do, dtCzas_Do, AppLog::kNull, minuta),
                                    QStringLiteral("Data do"), 0, true};
    m[QStringLiteral("FK_SCS_SRW")] = {new TvynDbControl2(laFk_Scs_Srw, QStringLiteral("0")), opis, 10, true};
    m[QStringLiteral("FK_SCS_PRC")] = {m_pracownik, opis, 10, true};
    m[QStringLiteral("FK_SCS_SDZ")] = {m_czynnosc, opis, 10, true};
    m[QStringLiteral("CZAS")] = {new TvynDbControl2(edCzas, QStringLiteral("0"), 0), opis, 6, true};
    m[QStringLiteral("WYNIK")] = {new TvynDbControl2(rgWynik, 0), opis, 10, true};
    m[QStringLiteral("UWAGI")] = {new TvynDbControl2(meUwagi, QString(), 0), opis, 500, true};
    RejestrujKontrolki(&m);
}

void TfrScsEdc::BeforeShow()
{
    const QString czynnosc = edFk_Scs_Sdz->text();
    meCzynnosc->setValue(czynnosc);
    laCzynnosc->setValue(czynnosc);
    TxfrEdycja::BeforeShow();
    // Run once by hand, so that the enabled editors match the tick box from the start and not only
    // after the user changes it.
    ckOdPropertiesChange();
    SetFormWeightAndHeight();
}

void TfrScsEdc::ckOdPropertiesChange()
{
    // Both ends are switched together, and the minutes are open exactly when the period is not, so
    // the two cannot be entered side by side.
    const bool okres = zaznaczony(ckOd);
    zaznacz(ckDo, okres);
    wlaczScsEdc({ckOd, dtData_Od, dtCzas_Od}, okres);
    wlaczScsEdc({ckDo, dtData_Do, dtCzas_Do}, okres);
    lcgCzas->setEnabled(!okres);
}

void TfrScsEdc::edFk_Scs_PrcPropertiesButtonClick(int przycisk)
{
    if (przycisk != 0)
        return;
    TAppMapa params{{QStringLiteral("_@NO_DETAILS"), AppLog::kJeden},
                    {QStringLiteral("_@NO_SYS_RECORDS"), AppLog::kJeden},
                    {QStringLiteral("TYLKO_AKTYWNI"), AppLog::kJeden},
                    {QStringLiteral("PRACOWNICY_UR"), AppLog::kJeden}};
    const int id = mch::Wybierz(IDX("MI_PRC"), params, this);
    // A result of 0 or less leaves the employee unchanged.
    if (id > 0)
        m_pracownik->ChangeId(id);
}

void TfrScsEdc::WczytajWartosci(TMapa *wartosci)
{
    // The base call comes first, because the steps below correct the values it leaves in the map.
    TxfrEdycja::WczytajWartosci(wartosci);
    if (!wartosci)
        return;
    // The workstation has no control on the form. It is written only when its ID is above 0;
    // otherwise FK_SCS_KMP is not touched.
    if (AppData) {
        const int stanowisko = AppLog::vynIntValue(&AppData->Stanowisko(), QStringLiteral("ID"), 0);
        if (stanowisko > 0)
            (*wartosci)[QStringLiteral("FK_SCS_KMP")] = QString::number(stanowisko);
    }
    // The employee's group, found when the time was added, has no control of its own.
    const QString grupa = AppLog::vynValue(Wartosci, QStringLiteral("FK_SCS_GPR"));
    // Applies to a new time only; on an edit the group is not written here.
    if (Nowy && !grupa.isEmpty())
        (*wartosci)[QStringLiteral("FK_SCS_GPR")] = grupa;
    // A missing key is created empty by the index operator, so no entry, an empty one and "0" all
    // end as kNull.
    QString &zlecenie = (*wartosci)[QStringLiteral("FK_SCS_SRW")];
    if (zlecenie.isEmpty() || zlecenie == u"0")
        zlecenie = AppLog::kNull;
    QString &od = (*wartosci)[QStringLiteral("DATA_OD")];
    QString &doCzasu = (*wartosci)[QStringLiteral("DATA_DO")];
    // Without a start the end is emptied too, and the early return keeps CZAS as the user entered
    // it.
    if (od == AppLog::kNull) {
        doCzasu = AppLog::kNull;
        return;
    }
    QDateTime poczatek, koniec;
    if (!vyn::rtl::TryStrToDateTime(od, poczatek) || !vyn::rtl::TryStrToDateTime(doCzasu, koniec))
        return;   // an emptied end: the validation refuses the period
    // Seconds are dropped from each end before subtracting, so the result agrees with the times
    // shown: 10:00:50 to 10:02:10 gives 2 minutes, while the raw 80 seconds would give 1.
    const auto bezSekund = [](const QDateTime &t) {
        return QDateTime(t.date(), QTime(t.time().hour(), t.time().minute()));
    };
    // Dates count as well, so 23:50 to 00:20 of the next day is 30. The absolute value makes the
    // order of the ends irrelevant to the minutes, and the result replaces whatever CZAS held.
    const qint64 minuty = qAbs(bezSekund(poczatek).secsTo(bezSekund(koniec))) / 60;
    (*wartosci)[QStringLiteral("CZAS")] = QString::number(minuty);
}

#include "moc_ufrScsEdc.cpp"
