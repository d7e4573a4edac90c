// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar frame's presentation: the view combo and the scale, next and previous periods, the
// month and multi-week selections, go to a date, the title, switching the calendar off, help, the
// diagnostic message and the saved settings of a layout.
#include "uxfmKalendarzBazowy.h"

#include "uxfrOknoBazowe.h"
#include "Convert.h"
#include "DataSet.h"
#include "FbQuery.h"
#include "Identifiers.h"
#include "IniFile.h"
#include "MessageBox.h"
#include "Scheduler.h"
#include "SchedulerDateNavigator.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynRefreshData.h"
#include "uxUkladyAnaliz.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QScopeGuard>
#include <QSlider>
#include <QToolButton>

using namespace vyn::widgets;

namespace {

// ZapiszUstawienia writes this section and PrzywrocUstawienia reads it back. TxfrWyborPracownikow
// keeps PRC_IDS in a section of the same name, so a new key must not reuse that one.
const QString kSekcja = QStringLiteral("USTAWIENIA");

// The combo's item of each scheduler view.
QString pozycjaWidoku(SchedulerView widok)
{
    // The text has to equal an item of cbWidok, because schMainViewTypeChanged looks it up with
    // findText, and an unknown text gives -1 and clears the combo. A month is a selection of days,
    // not a scheduler view, so Miesięczny is not among the results.
    switch (widok) {
    case SchedulerView::Day: return QStringLiteral("Dzienny");
    case SchedulerView::Week: return QStringLiteral("Tygodniowy");
    case SchedulerView::MultiWeek: return QStringLiteral("Wielotygodniowy");
    case SchedulerView::Year: return QStringLiteral("Roczny");
    case SchedulerView::TimeLine: break;
    }
    return QStringLiteral("Oś czasu");
}

}   // namespace

// ---- views ----

void TxfmKalendarzBazowy::ZmienWidok(E_VIEW_MODE_CALENDAR mode)
{
    // A false ViewChangeEnabled holds back one call: nothing is switched and the flag is raised
    // again at the end. This absorbs a call that comes back through cbWidokSelect after the combo
    // was set from code. The mode numbers are the positions of the combo's items, so reordering
    // the items changes what they mean.
    if (ViewChangeEnabled) {
        switch (mode) {
        case 0:
            schMain->setActiveView(SchedulerView::Day);
            // Day mode also moves to today, so code that opens another day has to hold this call
            // back first.
            schMain->selectDays(QDate::currentDate(), QDate::currentDate(), true);
            break;
        case 1: schMain->setActiveView(SchedulerView::Week); break;
        case 2: schMain->setActiveView(SchedulerView::MultiWeek); break;
        case 3:
            schMain->setActiveView(SchedulerView::Year);
            schMain->fullRefresh();
            break;
        case 4: schMain->setActiveView(SchedulerView::TimeLine); break;
        case 5: WidokMiesieczny(); break;
        default: break;
        }
    }
    ViewChangeEnabled = true;
}

void TxfmKalendarzBazowy::cbWidokSelect()
{
    // Until Created is set, a change of the combo leaves the scheduler alone.
    if (Created)
        ZmienWidok(cbWidok->currentIndex());
}

void TxfmKalendarzBazowy::schMainViewTypeChanged(SchedulerView view)
{
    const bool skala = view == SchedulerView::TimeLine;
    // Setting the combo below can lead through cbWidokSelect to ZmienWidok(0), which would select
    // today and lose the day just opened.
    if (view == SchedulerView::Day)
        ViewChangeEnabled = false;
    cbWidok->setCurrentIndex(cbWidok->findText(pozycjaWidoku(view)));
    tbSkala->setVisible(skala);
    laSkala->setVisible(skala);
    schMain->setDateNavigatorVisible(view != SchedulerView::Year);
    if (view == SchedulerView::Year)
        Refresh();
}

void TxfmKalendarzBazowy::tbSkalaPropertiesChange()
{
    schMain->setTimeLineUnitWidth(tbSkala->value());
}

void TxfmKalendarzBazowy::ChangeDayViewTimeScale(int minutes)
{
    schMain->setDayTimeScale(minutes);
}

int TxfmKalendarzBazowy::GetViewType(const QString &name) const
{
    // The result indexes the array of modes in IdzDoDaty, so it must stay within 0 to 3. Dni
    // robocze gives 3; an empty or unknown name gives 0, the day.
    for (int i = 0; i < 4; ++i)
        if (name == ViewTypeNames[i])
            return i;
    return 0;
}

// ---- periods ----

namespace {

// Next (+1) or previous (-1) period of the active view.
void przesun(Scheduler &s, int kierunek)
{
    switch (s.activeView()) {
    case SchedulerView::TimeLine: {
        const QDateTime S = s.timeLineVisibleStart(), F = s.timeLineVisibleFinish();
        const qint64 D = S.msecsTo(F);
        // D is the length of the visible span. With 10 March 00:00 to 17 March 00:00 on screen, D
        // is seven days, A is 24 March and the selection becomes 17 to 24 March. With 10 March
        // 08:00 to 20:00, D is twelve hours and F still lies on the day shown, so both ends move
        // one day on and 11 to 12 March is selected.
        if (kierunek > 0) {
            const QDateTime A = F.addMSecs(D);
            if (std::abs(F.msecsTo(A)) >= 86400000)
                s.selectDays(F.date(), A.date(), true);
            else
                s.selectDays(F.date().addDays(1), A.date().addDays(1), true);
        } else {
            const QDateTime B = S.addMSecs(-D);
            if (std::abs(B.msecsTo(S)) >= 86400000)
                s.selectDays(B.date().addDays(1), S.date().addDays(1), true);
            else
                s.selectDays(B.date(), S.date(), true);
        }
        return;
    }
    case SchedulerView::Year: s.goToDate(QDate(s.yearViewYear() + kierunek, 1, 1)); return;
    case SchedulerView::Week: s.goToDate(s.selectedFirstDay().addDays(7 * kierunek)); return;
    case SchedulerView::Day: s.goToDate(s.selectedFirstDay().addDays(kierunek)); return;
    case SchedulerView::MultiWeek: {
        const QDate first = s.firstVisibleDate(), last = s.lastVisibleDate();
        // L is one less than the number of days shown, as both ends count. For 1 to 28 June L is
        // 27: the next period is 29 June to 26 July, the previous one 4 to 31 May, each again 28
        // days with no gap or overlap.
        const qint64 L = first.daysTo(last);
        if (kierunek > 0)
            s.selectDays(last.addDays(1), last.addDays(1 + L), false);
        else
            s.selectDays(first.addDays(-1 - L), first.addDays(-1), false);
        return;
    }
    }
}

}   // namespace

void TxfmKalendarzBazowy::NastepnyOkres()
{
    przesun(*schMain, 1);
}

void TxfmKalendarzBazowy::PoprzedniOkres()
{
    przesun(*schMain, -1);
}

void TxfmKalendarzBazowy::WidokMiesieczny()
{
    // The month is taken from the date navigator before the view is switched, and any day in it is
    // brought back to the first.
    const QDate pierwsza = schMain->dateNavigator()->firstDate();
    const QDate miesiac(pierwsza.year(), pierwsza.month(), 1);
    if (schMain->activeView() == SchedulerView::Year || schMain->activeView() == SchedulerView::TimeLine)
        schMain->setActiveView(SchedulerView::Week);
    // Stepping a month on and a day back finds the last day for every month length: from 1
    // February 2024 it gives 29 February.
    schMain->selectDays(miesiac, miesiac.addMonths(1).addDays(-1), false);
    // This comes last because a view switch above reports through schMainViewTypeChanged, which
    // names the scheduler's view in the combo and has no case for the month.
    cbWidok->setCurrentIndex(cbWidok->findText(QStringLiteral("Miesięczny")));
}

void TxfmKalendarzBazowy::WidokWielotygodniowy()
{
    if (schMain->activeView() == SchedulerView::Year || schMain->activeView() == SchedulerView::TimeLine)
        schMain->setActiveView(SchedulerView::MultiWeek);
    const QDate data = schMain->selectedFirstDay();
    // Both ends count, so this selects eight days, for example 3 to 10 June, which cannot fit into
    // one calendar week.
    schMain->selectDays(data, data.addDays(7), false);
    cbWidok->setCurrentIndex(cbWidok->findText(QStringLiteral("Wielotygodniowy")));
}

void TxfmKalendarzBazowy::mniIdzDoTegoDniaClick()
{
    const SchedulerHit &hit = schMain->activeHitTest();
    if (!hit.atTimeCell())
        return;
    // Opening the day view sets the combo to Dzienny; without this the resulting ZmienWidok(0)
    // could replace the clicked day with today.
    ViewChangeEnabled = false;
    schMain->goToDate(hit.time, SchedulerView::Day);
}

void TxfmKalendarzBazowy::IdzDoDaty()
{
    TAppMapa parametry{{QStringLiteral("_@TITLE"), QStringLiteral(" · IDŹ DO DNIA · ")},
                       {QStringLiteral("_@BITMAP"), QStringLiteral("7")}};
    const SchedulerView widok = schMain->activeView();
    QString typ;
    // The dialog has no entry for the time line, which is offered as a day. The year view leaves
    // the type empty, and GetViewType reads an empty answer as a day too.
    if (widok == SchedulerView::Day || widok == SchedulerView::TimeLine)
        typ = ViewTypeNames[0];
    else if (widok == SchedulerView::Week)
        typ = ViewTypeNames[1];
    else if (widok == SchedulerView::MultiWeek)
        typ = ViewTypeNames[2];
    TAppMapa wartosci{{QStringLiteral("DATA"), schMain->selectionStart().toString(QStringLiteral("yyyy-MM-dd"))},
                      {QStringLiteral("TYP_WIDOKU"), typ}};
    // Without AppIF or a registered dialog the opener is empty and the method ends with no change,
    // as it does for a result below 1.
    const TDialogOpener dialog = AppIF ? AppIF->Dialogs.Val(IDX("DI_KLN")) : TDialogOpener();
    if (!dialog || dialog(&wartosci, &parametry, this) < 1)
        return;
    QDate data;
    if (!vyn::rtl::TryStrToDate(wartosci[QStringLiteral("DATA")], data) || !data.isValid())
        return;
    const int tryb = GetViewType(wartosci[QStringLiteral("TYP_WIDOKU")]);
    // The order must follow ViewTypeNames, since GetViewType returns a position in that array.
    const SchedulerGoToMode tryby[] = {SchedulerGoToMode::Day, SchedulerGoToMode::Week, SchedulerGoToMode::Month,
                                       SchedulerGoToMode::WorkWeek};
    schMain->goToDate(data, tryby[tryb]);
}

void TxfmKalendarzBazowy::OdswiezTytul()
{
    schMain->beginUpdate();
    stxTytul->setText(
        QLocale(QLocale::Polish).toString(schMain->selectedFirstDay(), QStringLiteral("MMMM yyyy")).toUpper());
    stxTytul->adjustSize();
    // The width is read after adjustSize, so the new text is what gets centred. A 200 wide label
    // in a 600 wide panel lands at 200; a label wider than the panel starts at 0 and not at a
    // negative position.
    stxTytul->move(std::max(0, (paTitle->width() - stxTytul->width()) / 2), stxTytul->y());
    schMain->endUpdate();
}

// ---- switching the calendar off ----

void TxfmKalendarzBazowy::DisableCalendar(const QString &text)
{
    // Keep this list equal to the one in EnableCalendar, or a control stays disabled after the
    // calendar returns. EnableCalendar enables all six whatever their state was before.
    for (QWidget *w : std::initializer_list<QWidget *>{cbRes, cbEwidencje, cbWidok, tbSkala, sbPoprzedni, sbNastepny})
        w->setEnabled(false);
    laMain->setText(text);
    laMain->show();
    schMain->hide();
}

void TxfmKalendarzBazowy::EnableCalendar()
{
    for (QWidget *w : std::initializer_list<QWidget *>{cbRes, cbEwidencje, cbWidok, tbSkala, sbPoprzedni, sbNastepny})
        w->setEnabled(true);
    laMain->clear();
    laMain->hide();
    schMain->show();
}

// ---- help and diagnostics ----

QString TxfmKalendarzBazowy::LinkPomocy() const
{
    return TxfrOknoBazowe::LinkPomocy(objectName());
}

void TxfmKalendarzBazowy::sbPomocClick()
{
    // Help is a function registered under this name; where it is not registered, the click does
    // nothing.
    if (!IF || !IF->Funkcje.Exs(QStringLiteral("Sst_Pomoc")))
        return;
    TvynParametry p;
    p.Ins(QStringLiteral("LINK"), LinkPomocy());
    IF->F(QStringLiteral("Sst_Pomoc"), &p);
}

QString TxfmKalendarzBazowy::TekstInformacji() const
{
    QString t = QStringLiteral("  K: ") + QString::fromLatin1(metaObject()->className()) + QLatin1Char('\n');
    if (!Params.empty())
        t += QStringLiteral("\nAddParams:\n") + AppLog::MapDebug(&Params);
    t += QStringLiteral("\niqMain->SQL->Text:\n\n") + rdMain->ShowSql() + QStringLiteral("\n\n\n\niRefreshCount:")
        + QString::number(iRefreshCount) + QStringLiteral("\n\n\n");
    for (const auto &e : Ewidencje) {
        // SQL is shown for a register whose query is open; the others are listed by name alone.
        const bool otwarte = e->RefreshData && e->RefreshData->MainQuery && e->RefreshData->MainQuery->isActive();
        t += otwarte ? QString(QStringLiteral("EW(ACTIVE)  ::  ") + e->Nazwa + QStringLiteral("  ::  ")
                               + e->RefreshData->ShowSql())
                     : QString(QStringLiteral("EW:") + e->Nazwa);
        t += QStringLiteral("\n\n");
    }
    return t;
}

void TxfmKalendarzBazowy::miInfoClick()
{
    vyn::rtl::showMessage(TekstInformacji());
}

// ---- saved layouts ----

TxUkladyAnalizKlucz TxfmKalendarzBazowy::KluczUkladow() const
{
    const auto p = [this](const char *klucz) {
        // A lookup by find leaves Params unchanged; a missing key gives an empty part of the
        // layout key.
        const auto it = Params.find(QString::fromLatin1(klucz));
        return it == Params.end() ? QString() : it->second;
    };
    return TxUkladyAnaliz::KluczAnalizy(QStringLiteral("kln"), p("_@MAIN_INDEX"), p("_@MASTER_MI"));
}

bool TxfmKalendarzBazowy::ZapiszUstawienia(const QString &file)
{
    vyn::rtl::IniFile ini(file);
    // Values are collected in memory and written once by UpdateFile, whose result is returned.
    // OnSaveViewSettings therefore has to run before it.
    ini.setAutoSave(false);
    ini.WriteInteger(kSekcja, QStringLiteral("WIDOK"), cbWidok->currentIndex());
    ini.WriteInteger(kSekcja, QStringLiteral("SKALA"), tbSkala->value());
    ini.WriteInteger(kSekcja, QStringLiteral("RESOURCE"), cbRes->currentIndex());
    if (!cbEwidencje->isHidden()) {
        QStringList nieaktywne;
        // Row i of the list stands for Ewidencje[i], so both must keep the same order. The
        // unchecked IDs are stored, so a register missing from an older layout comes back checked.
        for (int i = 0; i < cbEwidencje->count(); ++i)
            if (cbEwidencje->item(i)->checkState() != Qt::Checked)
                nieaktywne << QString::number(Ewidencje[std::size_t(i)]->ID);
        ini.WriteString(kSekcja, QStringLiteral("EWIDENCJE_NIEAKTYWNE"), nieaktywne.join(u','));
    }
    OnSaveViewSettings(&ini);
    return ini.UpdateFile();
}

bool TxfmKalendarzBazowy::PrzywrocUstawienia(const QString &file)
{
    RefreshEnabled = false;
    // The guard runs on every way out. The flag is raised before the reloads, and the resources
    // are read before the events.
    const auto koniec = qScopeGuard([this] {
        RefreshEnabled = true;
        RefreshRes();
        Refresh();
        RefreshLegend();
    });
    vyn::rtl::IniFile ini(file);
    ini.setAutoSave(false);
    const int widok = ini.ReadInteger(kSekcja, QStringLiteral("WIDOK"), -1);
    if (widok >= 0) {
        {
            // The signal is blocked so that the view is switched once, by the direct call below.
            const QSignalBlocker cisza(cbWidok);
            cbWidok->setCurrentIndex(widok);
        }
        // An earlier view change may have left the flag down, and ZmienWidok would then skip the
        // restored view.
        ViewChangeEnabled = true;
        ZmienWidok(widok);
    }
    const int skala = ini.ReadInteger(kSekcja, QStringLiteral("SKALA"), -1);
    if (skala > 1)
        tbSkala->setValue(skala);
    cbRes->setCurrentIndex(ini.ReadInteger(kSekcja, QStringLiteral("RESOURCE"), 0));
    if (!cbEwidencje->isHidden()) {
        // Splitting an empty string gives one empty entry, which equals no ID, so a missing key
        // checks every register.
        const QStringList nieaktywne =
            ini.ReadString(kSekcja, QStringLiteral("EWIDENCJE_NIEAKTYWNE"), QString()).split(u',');
        const QSignalBlocker cisza(cbEwidencje);
        for (int i = 0; i < cbEwidencje->count(); ++i)
            cbEwidencje->item(i)->setCheckState(
                nieaktywne.contains(QString::number(Ewidencje[std::size_t(i)]->ID)) ? Qt::Unchecked : Qt::Checked);
    }
    // Derived settings are restored while reloads are still held back, so the closing Refresh
    // already sees them.
    OnLoadViewSettings(&ini);
    return true;
}
