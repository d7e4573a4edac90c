// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrWrzDlg.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "Editors.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uvynFormularz.h"
#include "uvynSql.h"
#include "uvynView.h"
#include "uWhsSloty.h"

#include <QCoreApplication>
#include <algorithm>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

namespace w = vyn::widgets;

// Key in Params under which the constructor leaves the window title chosen for the mode.
const QString kTytulWrzDlg = QStringLiteral("_@TITLE");

// The date kept in AppData comes before the workstation's clock, which serves only when there is
// no AppData. Each "today" and "yesterday" of this dialog goes through here, so the proposed end
// date and the closing limit agree.
QDate dzis()
{
    return AppData ? AppData->Data.date() : QDate::currentDate();
}

// An empty editor, or a value that is no date, comes back as an invalid QDate; callers test
// isValid() instead of catching an error.
QDate dataEdytora(const w::DateEdit *edytor)
{
    const QVariant v = edytor->value();
    return v.canConvert<QDate>() ? v.toDate() : QDate();
}

}   // namespace

TfrWrzDlg::TfrWrzDlg(TMapa *wartosci, TMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
{
    setObjectName(QStringLiteral("frWrzDlg"));
    stxTytul->setText(QStringLiteral(" · OKRES WYCENY MAGAZYNÓW · "));
    dtData_Od = vyn::views::Edytor<w::DateEdit>(QStringLiteral("dtData_Od"), w::EditKind::Date);
    dtData_Do = vyn::views::Edytor<w::DateEdit>(QStringLiteral("dtData_Do"), w::EditKind::Date);
    ckAkceptujCenyZerowe = vyn::views::Edytor<w::CheckBoxEdit>(
        QStringLiteral("ckAkceptujCenyZerowe"), w::EditKind::CheckBox, [](w::EditProperties &p) {
            p.multiLine = true;
            p.extra[QStringLiteral("Caption")] =
                QStringLiteral("Zamknij okres, nawet jeśli występują pozycje z zerową ceną zakupu");
        });
    pbWycena = new QProgressBar();
    pbWycena->setObjectName(QStringLiteral("pbWycena"));
    // Qt draws a bar with the range 0..0 as a busy indicator. The item holding it is hidden
    // further down, and OnProgress sets a real range before showing it.
    pbWycena->setRange(0, 0);
    pbWycena->setValue(0);
    lciDataOd =
        new w::LayoutItem(QStringLiteral("lciDataOd"), QStringLiteral("Data początkowa okresu wyceny"), dtData_Od);
    lciDataDo =
        new w::LayoutItem(QStringLiteral("lciDataDo"), QStringLiteral("Data końcowa okresu wyceny "), dtData_Do);
    lciAkceptujCenyZerowe = new w::LayoutItem(QStringLiteral("lciAkceptujCenyZerowe"), QString(), ckAkceptujCenyZerowe);
    lciAkceptujCenyZerowe->setCaptionVisible(false);
    lcipbWycena = new w::LayoutItem(QStringLiteral("lcipbWycena"), QStringLiteral("Stan"), pbWycena);
    lcMainGroupHeaderControls->addItem(lciDataOd);
    lcMainGroupHeaderControls->addItem(lciDataDo);
    lcMainGroupControls->addItem(lciAkceptujCenyZerowe);
    lcMainGroupControls->addItem(lcipbWycena);
    // An empty bar before any run says nothing: it shows once a valuation starts.
    lcipbWycena->setVisible(false);

    // Only the valuation itself offers to close over zero prices; the other modes leave the box
    // hidden and, unless the user could tick it, at its default.
    lciAkceptujCenyZerowe->setVisible(parametr("FUNKCJA", "") == QLatin1String("WYCENA_ROZCHODU"));
    // The modes are tested in order, so cancelling wins if EKSPORT is "1" as well. Whatever is
    // neither cancelling nor export, simulation included, takes the last branch.
    if (parametr("ANULOWANIE_WYCENY", "0") == QLatin1String("1")) {
        (*Params)[kTytulWrzDlg] = QStringLiteral(" · ANULOWANIE WYCENY MAGAZYNÓW · ");
        lciDataOd->setCaption(QStringLiteral("Anulowanie wyceny od dnia"));
        // Cancelling works from one day on, so there is no end date to ask for, and this is the
        // one mode that leaves the start date editable.
        lciDataDo->setVisible(false);
    } else if (parametr("EKSPORT", "0") == QLatin1String("1")) {
        (*Params)[kTytulWrzDlg] = QStringLiteral(" · EKSPORT DOKUMENTÓW MAGAZYNOWYCH · ");
        lciDataOd->setCaption(QStringLiteral("Eksport dokumentów od dnia"));
        lciDataOd->setEnabled(false);
        lciDataDo->setCaption(QStringLiteral("Eksport dokumentów do dnia"));
    } else {
        (*Params)[kTytulWrzDlg] = QStringLiteral(" · OKRES WYCENY MAGAZYNÓW · ");
        // The start of a valuation or simulation is shown but not open to change: the period
        // begins where the caller's DATA_OD puts it.
        lciDataOd->setEnabled(false);
    }
    resize(362, 173);
}

TfrWrzDlg::~TfrWrzDlg() = default;

QString TfrWrzDlg::parametr(const char *klucz, const char *domyslna) const
{
    return AppLog::vynValue(Params, QLatin1String(klucz), QLatin1String(domyslna));
}

// Ties the keys of the values map to the editors. SprawdzPoprawnosc and Wycen later read DATA_OD
// and DATA_DO back from that map by the same names, so a key renamed here has to be renamed there
// too.
void TfrWrzDlg::PrzypiszKontrolki()
{
    // With a valid date and a null time QDateTime takes midnight, so both date links get today at
    // 00:00.
    const QDateTime dzisiaj(dzis(), QTime());
    const QString opis = QStringLiteral("opis...");
    TvynDbControlLinks2 m;
    m[QStringLiteral("DATA_OD")] = {new TvynDbControl2(dtData_Od, QString(), dzisiaj), opis, -1, true};
    m[QStringLiteral("DATA_DO")] = {new TvynDbControl2(dtData_Do, QString(), dzisiaj), opis, -1, true};
    m[QStringLiteral("WYCENA_ROZCHODU_CENY_ZEROWE")] = {
        new TvynDbControl2(ckAkceptujCenyZerowe, &TAppInterface::CheckBoxStd, false), opis, -1, true};
    RejestrujKontrolki(&m);
}

// Proposes an end date from the start date, after the base class has done its part. Export returns
// early so that the end date given by the caller stays, and without a valid start nothing is
// proposed.
void TfrWrzDlg::AfterCreate()
{
    TxfrDialog::AfterCreate();
    if (Params && Params->count(QStringLiteral("EKSPORT")) && parametr("EKSPORT", "0") != QLatin1String("0"))
        return;
    const QDate od = dataEdytora(dtData_Od);
    if (!od.isValid())
        return;
    // A start at most 90 days back proposes the end of its own month, an older one proposes today.
    // With today 20 May 2024, a start of 1 April (49 days) gives 30 April, and 1 January (140
    // days) gives 20 May. A start of 1 May gives 31 May, still ahead; KoniecZamkniecia cuts that
    // back later.
    const qint64 dni = od.daysTo(dzis());
    dtData_Do->setValue(dni <= 90 ? QDate(od.year(), od.month(), od.daysInMonth()) : dzis());
}

// Decides whether the dialog may close, and for a valuation does the whole work on the way.
// Cancelling passes at once, since its hidden end date must not be compared with the start.
int TfrWrzDlg::SprawdzPoprawnosc()
{
    if (parametr("ANULOWANIE_WYCENY", "0") != QLatin1String("0"))
        return 1;
    const QDate od = vyn::rtl::StrToDateDef(AppLog::vynValue(Wartosci, QStringLiteral("DATA_OD")), QDate());
    const QDate doDnia = vyn::rtl::StrToDateDef(AppLog::vynValue(Wartosci, QStringLiteral("DATA_DO")), QDate());
    // The order is checked only when both dates can be read; a missing one is left for Wycen to
    // turn down. Equal dates pass and make a period of one day.
    if (od.isValid() && doDnia.isValid() && od > doDnia) {
        if (AppIF)
            AppIF->Kom(QStringLiteral("Data początkowa nie może być późniejsza niż data końcowa."),
                       vynKmn::kmnInformacja);
        return -1;
    }
    // Simulation and export only collect the dates here and leave the work to the caller. Whatever
    // remains is a valuation, run while the window is still open so that its progress can be seen.
    if (parametr("SYMULACJA", "0") == QLatin1String("1") || parametr("EKSPORT", "0") == QLatin1String("1"))
        return 1;
    return Wycen();
}

void TfrWrzDlg::OnProgress(const QString &tekst, int max, int pozycja)
{
    lcipbWycena->setVisible(true);
    lcipbWycena->setCaption(tekst);
    // The maximum is raised to at least 1, because Wycen passes 0 while preparing and a range of
    // 0..0 would turn the bar into a busy indicator.
    pbWycena->setRange(0, std::max(max, 1));
    pbWycena->setValue(pozycja);
    // The run does not return to the event loop between days, so the new caption and position get
    // painted through this call. It delivers clicks and keys as well, so other handlers can run in
    // the middle of a valuation.
    QCoreApplication::processEvents();
}

void TfrWrzDlg::BezPrzebiegu()
{
    lcipbWycena->setCaption(QStringLiteral("Stan"));
    lcipbWycena->setVisible(false);
}

// Settles how far the close reaches and asks for consent. With today 20 May, a period of 1 to 31
// May closes 1 to 19 May and the question adds that the days from 20 May stay open; a period
// starting on 20 May is refused.
QDate TfrWrzDlg::KoniecZamkniecia(const QDate &start, const QDate &koniec)
{
    const QDate wczoraj = dzis().addDays(-1);
    if (start > wczoraj) {
        if (AppIF)
            AppIF->Kom(QStringLiteral("Nie można wycenić okresu od dnia %1: wycena zamyka wyceniony okres, a zamknąć "
                                      "można tylko dni, które już minęły.")
                           .arg(vyn::rtl::DateToStr(start)),
                       vynKmn::kmnInformacja);
        return {};
    }
    // The start is no later than yesterday here, so with a start not after the end the result
    // never falls before the start.
    const QDate zamkniety = std::min(koniec, wczoraj);
    QString pytanie = QStringLiteral("Wycena zamknie okres od dnia %1 do dnia %2: dokumentów magazynowych z datą z "
                                     "tego okresu nie będzie można już zatwierdzić ani przywrócić do bufora.")
                          .arg(vyn::rtl::DateToStr(start), vyn::rtl::DateToStr(zamkniety));
    if (zamkniety < koniec)
        pytanie +=
            QStringLiteral(" Dni od %1 jeszcze nie minęły i pozostaną otwarte.").arg(vyn::rtl::DateToStr(dzis()));
    pytanie += QStringLiteral(" Czy kontynuować?");
    if (AppIF && AppIF->Kom(pytanie, vynKmn::kmnZapytanie) != vynKmn::odpTak)
        return {};
    return zamkniety;
}

// Wycen uses this date as the last day to value, since no approved document lies beyond it.
QDate TfrWrzDlg::NajmlodszyDokument()
{
    TvynView *dokumenty = AppIF ? AppIF->Views.Val(IDX("MI_DEW")) : nullptr;
    if (!dokumenty)
        return {};
    TvynConditions warunki;
    // The values of the IN condition travel as one text, parted by line feeds.
    warunki.emplace(QStringLiteral("DKM_GRUPA"),
                    TvynDbWhereConditions(vynSqlGlobal::woIn, QStringLiteral("0\n1"), {}, false, false));
    warunki.emplace(QStringLiteral("STATUS"),
                    TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral("2"), {}, false, false));
    QString najmlodszy;
    // MAX over no rows gives NULL, not a date. Text that does not parse becomes an invalid date,
    // which Wycen takes as nothing to value.
    dokumenty->SelectFieldWhere(najmlodszy, QStringLiteral("MAX( DATA_EWIDENCJI )"),
                                dokumenty->MakeWhere(&warunki, QString()));
    return vyn::rtl::StrToDateDef(najmlodszy.trimmed(), QDate());
}

// The parameters come by value so that callers can write them in place and LogWrz still gets the
// address of a map. When the caller wants no result, a local map takes it and is dropped.
int TfrWrzDlg::operacja(int k, TMapa parametry, TMapa *wynik)
{
    TMapa wlasny;
    return TLog::OperacjaObiektu(IDX("MI_WRZ"), k, &parametry, this, 0, wynik ? wynik : &wlasny);
}

// Opens a run, values it one day at a time and finishes it, all through LogWrz. Once a run is
// open, the finishing call is made even after a failed day. Positive means valued and closed, 0 or
// less that nothing was closed.
int TfrWrzDlg::Wycen()
{
    const QString przygotowanie = QStringLiteral("Rozpoczęcie wyceny. Proszę czekać ...");
    int r = 1;
    const QString poczatek = AppLog::vynValue(Wartosci, QStringLiteral("DATA_OD"));
    const QDate start = vyn::rtl::StrToDateDef(poczatek, QDate());
    const QDate najmlodszy = NajmlodszyDokument();
    if (!start.isValid() || !dataEdytora(dtData_Do).isValid() || !najmlodszy.isValid()) {
        BezPrzebiegu();
        if (AppIF && !najmlodszy.isValid())
            AppIF->Kom(QStringLiteral("Brak zatwierdzonych dokumentów magazynowych do wyceny."), vynKmn::kmnInformacja);
        return 0;
    }
    // The period closes only up to the last day that is over; the days after are valued unposted.
    const QDate koniec = KoniecZamkniecia(start, dataEdytora(dtData_Do));
    if (!koniec.isValid()) {
        BezPrzebiegu();
        return -1;
    }
    OnProgress(QStringLiteral("Przygotowywanie wyceny"), 0, 0);
    // Two reaches counted from the start: the days to value and the days to post. From 1 May with
    // the latest document on 25 May and the close on 19 May, dni is 24 and ksiegowane 18: 25 days
    // are valued, the first 19 posted. A latest document before the start makes dni negative; the
    // loop is skipped and the run goes straight to its finish.
    const int dni = int(start.daysTo(najmlodszy));
    const int ksiegowane = int(start.daysTo(koniec));
    OnProgress(przygotowanie, 0, 0);
    const bool zerowe = ckAkceptujCenyZerowe->value().toBool();
    if (zerowe && AppIF
        && AppIF->Kom(QStringLiteral("UWAGA! Wybrano opcję zamknięcia okresu bez względu na występowanie cen "
                                     "zerowych. Kontynuacja oznacza, że przeprowadzono analizę okresu w celu "
                                     "weryfikacji danych. Czy kontynuować?"),
                      vynKmn::kmnOstrzezenie)
            != vynKmn::odpTak) {
        BezPrzebiegu();
        return 0;
    }
    // Events are processed during the loop, so a second click on the button could otherwise start
    // another run inside this one.
    btZatwierdz->setEnabled(false);
    const QString koniecTekst = vyn::rtl::DateToStr(koniec);
    // The positive result identifies the run and goes back as WRZ_ID at the end. Zero or less
    // means no run was opened, so there is none to finish.
    const int wrz = operacja(sloty::wrz::kRozpocznijWycene,
                             {{QStringLiteral("DATA_OD"), poczatek}, {QStringLiteral("DATA_DO"), koniecTekst}});
    if (wrz <= 0)
        return 0;
    int razem = 0;
    for (int l = 0; l <= dni; ++l) {
        QCoreApplication::processEvents();
        OnProgress(przygotowanie, dni, l + 1);
        const QString dzien = vyn::rtl::DateToStr(start.addDays(l));
        TMapa wynik;
        // Each day is valued as a period of its own, in date order, and the first failure ends the
        // loop. Only posted days add to the count of valued items.
        r = operacja(sloty::wrz::kWycen,
                     {{QStringLiteral("DATA_OD"), dzien},
                      {QStringLiteral("DATA_DO"), dzien},
                      {QStringLiteral("ZAKSIEGUJ"), l <= ksiegowane ? QStringLiteral("1") : QStringLiteral("0")}},
                     &wynik);
        if (l <= ksiegowane)
            razem += vyn::rtl::StrToIntDef(AppLog::vynValue(&wynik, QStringLiteral("WYCENIONYCH_POZYCJI")), 0);
        if (r <= 0)
            break;
    }
    if (r > 0)
        OnProgress(QStringLiteral("Kończenie wyceny. Proszę czekać ..."), dni, dni);
    QCoreApplication::processEvents();
    TMapa zakonczenie;
    // Kept because the finishing call overwrites r. If a run that went well (1) is not reported as
    // closed, the result becomes 0; a failed run of -3 stays -3 even when the finishing call
    // returns 1.
    const int przebieg = r;
    r = operacja(sloty::wrz::kZakonczWycene,
                 {{QStringLiteral("DATA_OD"), poczatek},
                  {QStringLiteral("DATA_DO"), koniecTekst},
                  {QStringLiteral("WYNIK"), QString::number(r)},
                  {QStringLiteral("WYCENA_ROZCHODU_CENY_ZEROWE"), zerowe ? QStringLiteral("1") : QStringLiteral("0")},
                  {QStringLiteral("WYCENIONYCH_POZYCJI"), QString::number(razem)},
                  {QStringLiteral("WRZ_ID"), QString::number(wrz)}},
                 &zakonczenie);
    // A run rolled back has failed, however well the rollback went.
    if (AppLog::vynValue(&zakonczenie, QStringLiteral("ZAMKNIETA")) != QLatin1String("1"))
        r = std::min(przebieg, 0);
    if (r <= 0)
        OnProgress(QStringLiteral("Wycena przebiegła nieprawidłowo."), 0, 0);
    btZatwierdz->setEnabled(r > 0);
    return r;
}
