// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrEczEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uMfgFormy.h"
#include "uMfgSloty.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynTable.h"

#include <QDateTime>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {


// A stage or worker shown by its code, never chosen here.
w::ButtonEdit *pokazywany(w::LayoutGroup *grupa, const char *nazwa, const char *podpis)
{
    auto *e = Edytor<w::ButtonEdit>(QLatin1String(nazwa), w::EditKind::ButtonEdit, 0);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    // The two-letter prefix is cut off for the item's name: "edFk_Epr" gives "Fk_Epr".
    Pozycja(grupa, QLatin1String(nazwa).mid(2), QString::fromUtf8(podpis), e);
    return e;
}

w::CheckBoxEdit *flaga(const char *nazwa, const char *podpis)
{
    // The lambda holds tekst by reference, so it must run before this function returns; storing it
    // for later would leave a dangling reference.
    const QString tekst = QString::fromUtf8(podpis);
    return Edytor<w::CheckBoxEdit>(QLatin1String(nazwa), w::EditKind::CheckBox,
                                   [&tekst](w::EditProperties &e) { e.extra[QStringLiteral("Caption")] = tekst; });
}

// A date and its time (hours and minutes) in the row.
void dataICzas(w::LayoutGroup *wiersz, const char *nazwa, const char *podpis, w::DateEdit *&data, w::TimeEdit *&czas)
{
    // One suffix names both editors and both items: "Start" gives dtData_Start and dtCzas_Start.
    // The pointers are returned through the reference parameters, straight into the form's
    // members.
    const QString n = QLatin1String(nazwa);
    data = Edytor<w::DateEdit>(QStringLiteral("dtData_") + n, w::EditKind::Date);
    czas = Edytor<w::TimeEdit>(QStringLiteral("dtCzas_") + n, w::EditKind::Time,
                               [](w::EditProperties &e) { e.dateDisplayFormat = QStringLiteral("hh:mm"); });
    Pozycja(wiersz, QStringLiteral("Data_") + n, QString::fromUtf8(podpis), data);
    Pozycja(wiersz, QStringLiteral("Czas_") + n, QString(), czas)->setCaptionVisible(false);
}

}   // namespace

// Builds the controls in the order they appear. The flag edycja picks only the title here; it is
// kept with the key because BeforeShow and the two Edycja methods need both once the form is about
// to be shown.
TfrEczEdc::TfrEczEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner),
      m_edycja(edycja),
      m_id(id)
{
    setObjectName(QStringLiteral("frEczEdc"));
    edFk_Epr = pokazywany(lcgMainHeaderControls, "edFk_Epr", "Etap");
    edFk_Prc = pokazywany(lcgMainHeaderControls, "edFk_Prc", "Pracownik");
    lcgRozpoczeto = new w::LayoutGroup(QStringLiteral("lcgRozpoczeto"), w::LayoutGroup::Horizontal);
    dataICzas(lcgRozpoczeto, "Start", "Rozpoczęto", dtData_Start, dtCzas_Start);
    lcgMainControls->addItem(lcgRozpoczeto);
    lcgWstrzymano = new w::LayoutGroup(QStringLiteral("lcgWstrzymano"), w::LayoutGroup::Horizontal);
    ckStop = flaga("ckStop", "Wstrzymano");
    Pozycja(lcgWstrzymano, QStringLiteral("Stop"), QString(), ckStop)->setCaptionVisible(false);
    // The caption is empty because the tick box at the start of the row already carries the words.
    dataICzas(lcgWstrzymano, "Stop", "", dtData_Stop, dtCzas_Stop);
    lcgMainControls->addItem(lcgWstrzymano);
    edIlosc = vyn::views::Kalkulator(QStringLiteral("edIlosc"), "cxerFrKwota");
    Pozycja(lcgMainControls, QStringLiteral("Ilosc"), QStringLiteral("Ilość"), edIlosc);
    // The quantity is hidden but still built, as PrzypiszKontrolki binds edIlosc to ILOSC.
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lciIlosc"), false);
    ckSprawdzOdczyty = flaga("ckSprawdzOdczyty", "Sprawdz popawność odczytów");
    Pozycja(lcgMainControls, QStringLiteral("SprawdzOdczyty"), QString(), ckSprawdzOdczyty)->setCaptionVisible(false);
    mfg::Tytul(*this, edycja ? " · EDYCJA CZASU PRACY · " : " · NOWY CZAS PRACY · ");
    // Reset in the caller's map, so a "1" left from an earlier use cannot ask for the check before
    // the user ticks the box.
    if (Params)
        (*Params)[QStringLiteral("SPRAWDZ_ODCZYTY")] = QStringLiteral("0");
    connect(ckStop, &w::EditorWidget::valueChanged, this, &TfrEczEdc::ckStopPropertiesEditValueChanged);
    connect(ckSprawdzOdczyty, &w::EditorWidget::valueChanged, this, &TfrEczEdc::ckSprawdzOdczytyClick);
}

TfrEczEdc::~TfrEczEdc() = default;

void TfrEczEdc::PrzypiszKontrolki()
{
    // Taken once, so the start and the stop are given the same moment.
    const QDateTime teraz = QDateTime::currentDateTime();
    m_etap = new TvynEditId2(edFk_Epr, QStringLiteral("0"));
    m_pracownik = new TvynEditId2(edFk_Prc, QStringLiteral("0"));
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_ECZ_EPR")] = {m_etap, QStringLiteral("Etap"), 10, true};
    m[QStringLiteral("FK_ECZ_PRC")] = {m_pracownik, QStringLiteral("Pracownik"), 10, true};
    m[QStringLiteral("DATA_START")] = {new TvynDbControl2(dtData_Start, dtCzas_Start, AppLog::kNull, teraz),
                                       QStringLiteral("Data początkowa"), 0, true};
    // Unlike the start, the stop is bound together with its tick box, since a registration may
    // have no stop: DATA_STOP is NULL while work is open.
    m[QStringLiteral("DATA_STOP")] = {new TvynDbControl2(ckStop, false, dtData_Stop, dtCzas_Stop, AppLog::kNull, teraz),
                                      QStringLiteral("Data końcowa"), 0, true};
    m[QStringLiteral("ILOSC")] = {new TvynDbControl2(edIlosc, QStringLiteral("0"), 0), QStringLiteral("Ilosc"), 18,
                                  true};
    // Registered before the test of AppIF, so the fields are bound even without the application
    // interface; only the views that show the codes are then left out.
    RejestrujKontrolki(&m);
    if (!AppIF)
        return;
    m_etap->SetView(AppIF->Tables.Val(IDX("MI_EPR")), QStringLiteral("KOD"), QString());
    m_pracownik->SetView(AppIF->Tables.Val(IDX("MI_PRC")), QStringLiteral("KOD"), QString());
}

void TfrEczEdc::BeforeShow()
{
    // The base goes first, then the editors are narrowed. A new registration is left as built, and
    // so is an edited one whose RODZAJ_OPERACJI is neither "0" nor "1", for example when the
    // parameter is absent.
    TxfrEdycja::BeforeShow();
    if (!m_edycja)
        return;
    const QString rodzaj = AppLog::vynValue(Params, QStringLiteral("RODZAJ_OPERACJI"), QString()).trimmed();
    if (rodzaj == u"0")
        EdycjaRozpoczeto();
    else if (rodzaj == u"1")
        EdycjaWstrzymajZakoncz();
}

bool TfrEczEdc::JesliOstatniEczPracownika()
{
    // Asks the registrations' logic, passing the key as ECZ_ID; only the answer 1 counts as yes.
    // Without AppIF or the logic the result is false, which keeps ckStop disabled in both callers.
    TAppMapa p{{QStringLiteral("ECZ_ID"), m_id}};
    TAppMapa wynik;
    return AppIF && AppIF->Logs.Val(IDX("MI_ECZ"))
        && AppIF->Logs.Val(IDX("MI_ECZ"))->Operacja(sloty::ecz::kCzyOstatniEczPracownika, &p, this, 0, &wynik) == 1;
}

void TfrEczEdc::stop(bool dostepny)
{
    // Touches the two editors only. Whether the tick box itself may be used is decided separately
    // by the callers.
    dtData_Stop->setEnabled(dostepny);
    dtCzas_Stop->setEnabled(dostepny);
}

void TfrEczEdc::EdycjaRozpoczeto()
{
    // The stop editors start locked; ticking ckStop opens them through
    // ckStopPropertiesEditValueChanged.
    stop(false);
    TvynTable *czasy = AppIF ? AppIF->Tables.Val(IDX("MI_ECZ")) : nullptr;
    QString otwarta;
    // The key is joined into the SQL text, so exactly one whole-number key is required; anything
    // else skips the query and counts as not open.
    const QStringList klucze = vyn::views::KluczeCalkowite(m_id);
    // COUNT(*) gives a row even when nothing matches, so a successful read is not enough and the
    // text must also differ from "0". An open registration gives "1": the start is locked and the
    // stop may be ticked if it is the worker's last. A closed one gives "0": the start can be
    // edited and the tick box is disabled.
    const bool jestOtwarta = czasy && klucze.size() == 1
        && czasy->SelectFieldWhere(otwarta, QStringLiteral("COUNT(*)"),
                                   QStringLiteral(" WHERE ID = ") + klucze.front()
                                       + QStringLiteral(" AND DATA_STOP IS NULL"))
            > 0
        && otwarta.trimmed() != u"0";
    // The && asks the logic about the last registration only when this one is open.
    ckStop->setEnabled(jestOtwarta && JesliOstatniEczPracownika());
    lcgRozpoczeto->setEnabled(!jestOtwarta);
}

void TfrEczEdc::EdycjaWstrzymajZakoncz()
{
    // The start stays locked and the stop can be corrected at once. The tick box is free only for
    // the worker's last registration, so on earlier ones the stop can be moved but not unticked.
    lcgRozpoczeto->setEnabled(false);
    stop(true);
    ckStop->setEnabled(JesliOstatniEczPracownika());
}

void TfrEczEdc::ckStopPropertiesEditValueChanged()
{
    // The stop's date and time follow the tick, so they cannot be edited while no stop is set.
    stop(ckStop->value().toBool());
}

void TfrEczEdc::ckSprawdzOdczytyClick()
{
    // Each change overwrites the "0" set in the constructor, so the map holds the latest state of
    // the box. Without a parameter map the choice goes nowhere.
    if (Params)
        (*Params)[QStringLiteral("SPRAWDZ_ODCZYTY")] =
            ckSprawdzOdczyty->value().toBool() ? QStringLiteral("1") : QStringLiteral("0");
}

#include "moc_ufrEczEdc.cpp"
