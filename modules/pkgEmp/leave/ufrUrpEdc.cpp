// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrUrpEdc.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynTable.h"

#include <QDate>
#include <set>

namespace w = vyn::widgets;
using AppLog::vynValue;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// Builds the edit form of one leave and keeps its day counts in step with the two dates. The
// constructor makes the controls and connects both date editors to ObliczDniWolne,
// PrzypiszKontrolki binds controls to columns, and BeforeShow runs the count once more before the
// form appears. Each count walks the period day by day against the weekend and the days off read
// from the employee's calendar. Of the three counts only the leave days are bound to a column; the
// other two are for display.
const QString kEdcPrc = QStringLiteral("FK_PRC");
const QString kEdcOd = QStringLiteral("DATA_OD");
const QString kEdcDo = QStringLiteral("DATA_DO");

// The program's own date wins over the computer's clock, which serves only while AppData is
// missing or its date is invalid.
QDate dzisiajUrp()
{
    return AppData && AppData->Data.isValid() ? AppData->Data.date() : QDate::currentDate();
}

w::TextEdit *tylkoDoOdczytu(const char *nazwa)
{
    auto *e = Edytor<w::TextEdit>(QLatin1String(nazwa), w::EditKind::Text);
    e->setEnabled(false);
    return e;
}

// The employee's weekdays off (a calendar day with a status other than 0) within the period.
std::set<QDate> dniWolneKalendarza(const QString &prc, const QDate &od, const QDate &doDnia)
{
    // Stays empty without the calendar table, and then only Saturdays and Sundays count as free.
    // As a set it holds a day once, however many calendar rows name it.
    std::set<QDate> wolne;
    TvynTable *dni = AppIF ? AppIF->Tables.Val(IDX("MI_KDN")) : nullptr;
    if (!dni)
        return wolne;
    using namespace vynSqlGlobal;
    const TvynConditions warunki{
        {QStringLiteral("DZIEN"),
         TvynDbWhereConditions(woBetween, vyn::rtl::DateToStr(od), vyn::rtl::DateToStr(doDnia), false, false)},
        {QStringLiteral("FK_KDN_PRC"), TvynDbWhereConditions(woEqual, prc, QString(), false, false)},
        {QStringLiteral("STATUS"), TvynDbWhereConditions(woNotEqual, QStringLiteral("0"), QString(), false, false)}};
    TvynRecordSet wiersze;
    dni->SelectRecordSet(&wiersze, dni->MakeWhere(&warunki, QString()), QString(), true);
    for (const TvynRecord &wiersz : wiersze) {
        QDate dzien;
        // A row whose day cannot be read is passed over and so counts as no day off.
        if (vyn::rtl::TryStrToDate(vynValue(&wiersz, QStringLiteral("DZIEN")), dzien))
            wolne.insert(dzien);
    }
    return wolne;
}

}   // namespace

TfrUrpEdc::TfrUrpEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frUrpEdc"));
    cbFk_Prc = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Prc"), w::EditKind::ComboBox);
    cbFk_Prc->setEnabled(false);
    dtOd = Edytor<w::DateEdit>(QStringLiteral("dtOd"), w::EditKind::Date);
    dtDo = Edytor<w::DateEdit>(QStringLiteral("dtDo"), w::EditKind::Date);
    edUrlop = tylkoDoOdczytu("edUrlop");
    edIloscDni = tylkoDoOdczytu("edIloscDni");
    edWolne = tylkoDoOdczytu("edWolne");
    Pozycja(lcgMainHeaderControls, QStringLiteral("Fk_Prc"), QStringLiteral("Pracownik"), cbFk_Prc);
    Pozycja(lcgMainControls, QStringLiteral("Od"), QStringLiteral("Od"), dtOd);
    Pozycja(lcgMainControls, QStringLiteral("Do"), QStringLiteral("Do"), dtDo);
    Pozycja(lcgMainControls, QStringLiteral("IloscDni"), QStringLiteral("Liczba dni"), edIloscDni);
    Pozycja(lcgMainControls, QStringLiteral("Urlop"), QStringLiteral("Liczba dni urlopu"), edUrlop);
    Pozycja(lcgMainControls, QStringLiteral("Wolne"), QStringLiteral("Liczba dni wolnych"), edWolne);
    vyn::views::TytulFormularza(*this, QStringLiteral(" · URLOP WYPOCZYNKOWY · "));

    m_pracownik = new TvynComboBoxId2(cbFk_Prc, QString(), false);
    connect(dtOd, &w::EditorWidget::valueChanged, this, &TfrUrpEdc::ObliczDniWolne);
    connect(dtDo, &w::EditorWidget::valueChanged, this, &TfrUrpEdc::ObliczDniWolne);
}

TfrUrpEdc::~TfrUrpEdc() = default;

void TfrUrpEdc::PrzypiszKontrolki()
{
    // An invalid QTime beside a valid date gives midnight, so both date bindings receive the start
    // of the same day.
    const QDateTime dzis(dzisiajUrp(), QTime());
    TvynDbControlLinks2 m;
    m[kEdcPrc] = {m_pracownik, QStringLiteral("0"), 10, false};
    m[kEdcOd] = {new TvynDbControl2(dtOd, QString(), dzis), QStringLiteral("3"), 0, true};
    m[kEdcDo] = {new TvynDbControl2(dtDo, QString(), dzis), QStringLiteral("2"), 0, true};
    // ILOSC_DNI belongs to edUrlop, the leave days; edIloscDni, despite its name, shows the
    // calendar days and has no binding.
    m[QStringLiteral("ILOSC_DNI")] = {new TvynDbControl2(edUrlop, QString(), 0), QStringLiteral("1"), 10, false};
    RejestrujKontrolki(&m);
    if (AppIF)
        m_pracownik->SetView(AppIF->Tables.Val(IDX("MI_PRC")),
                             QStringLiteral("KOD ||' ('|| IMIE ||' '|| NAZWISKO ||')'"),
                             QStringLiteral(" WHERE ID <> 1"), QString());
}

void TfrUrpEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    // The employee is the caller's (or the row's): never chosen here, in a new leave neither.
    cbFk_Prc->setEnabled(false);
    // Fills the counts for the dates already in the editors, so they do not wait for the first
    // change.
    ObliczDniWolne();
}

QString TfrUrpEdc::pracownikDni() const
{
    const QString podany = vynValue(Wartosci, kEdcPrc).trimmed();
    if (!podany.isEmpty())
        return podany;
    // Editing passes no employee: the leave row's own one counts.
    const int wiersza = m_pracownik ? m_pracownik->GetId() : 0;
    return wiersza > 0 ? QString::number(wiersza) : QStringLiteral("0");
}

void TfrUrpEdc::ObliczDniWolne()
{
    // The editors' signals are connected in the constructor, before the controls are bound, so a
    // change may arrive while Kontrolki is still null.
    if (!Kontrolki || dtOd->text().trimmed().isEmpty() || dtDo->text().trimmed().isEmpty())
        return;
    QDate od, doDnia;
    if (!vyn::rtl::TryStrToDate(Kontrolki->GetValueFromControl(kEdcOd), od)
        || !vyn::rtl::TryStrToDate(Kontrolki->GetValueFromControl(kEdcDo), doDnia) || !od.isValid()
        || !doDnia.isValid())
        return;
    qint64 dni = 0, urlop = 0, wolne = 0;
    if (od <= doDnia) {
        bool liczba = false;
        // The round trip through int lets only a number reach the query; other text leaves the
        // calendar out, and weekends alone are free.
        const QString prc = QString::number(pracownikDni().toInt(&liczba));
        const std::set<QDate> kalendarz = liczba ? dniWolneKalendarza(prc, od, doDnia) : std::set<QDate>();
        for (QDate d = od; d <= doDnia; d = d.addDays(1)) {
            ++dni;
            // A day off that falls on a weekend counts once. Friday to Tuesday with Monday off in
            // the calendar gives dni 5, wolne 3 and urlop 2.
            if (d.dayOfWeek() >= Qt::Saturday || kalendarz.count(d))
                ++wolne;
            else
                ++urlop;
        }
    }
    edIloscDni->setValue(QString::number(dni));
    Kontrolki->SetValueToControl(QStringLiteral("ILOSC_DNI"), QString::number(urlop));
    edWolne->setValue(QString::number(wolne));
}
