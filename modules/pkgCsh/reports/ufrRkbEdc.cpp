// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrRkbEdc.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppData.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uLogRkb.h"
#include "uvynDbControls2.h"
#include "uvynDbEngine.h"
#include "uvynFormularz.h"
#include "uvynTable.h"

#include <QPushButton>
#include <QToolButton>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// Edits one cash or bank report: the constructor builds the editors, PrzypiszKontrolki ties them
// to the record's fields, and BeforeShow prepares them for the record at hand. A new report is
// filled from the register's series and the stored procedure's proposal; a closed one is locked.
// The m_zamkniety flag and the m_zablokowane list carry that lock until ckStatusZmiana gets the
// report reopened. Saving an existing report goes through LogRkb, saving a new one straight to the
// base form.
const QString kRkbOpis = QStringLiteral("opis...");

// The last day of the period that starts on the given day. For weeks, Wednesday the 15th has
// dayOfWeek 3, so 7 - 3 = 4 days are added and the result is Sunday the 19th; a Sunday adds 0 and
// ends its own week. For months the 15th gives the month's last day, 29 in a leap February. Other
// codes give a one-day period.
QDate rkbKoniecOkresu(const QDate &od, int okres)
{
    switch (okres) {
    case 1: return od.addDays(7 - od.dayOfWeek());   // weeks run Monday to Sunday
    case 2: return QDate(od.year(), od.month(), od.daysInMonth());
    default: return od;
    }
}

}   // namespace

TfrRkbEdc::TfrRkbEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TfrDokumentyEdc(indeks, edycja, id, wartosci, params, LogCommon::DokumentSystemowy(QStringLiteral("RKB")),
                      IDX("MI_RKB"), owner)
{
    setObjectName(QStringLiteral("frRkbEdc"));
    edFk_Rbn = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Rbn"), w::EditKind::ButtonEdit, 1);
    // The register comes from the caller: no button, and the Tab key passes the box by.
    for (QToolButton *b : edFk_Rbn->findChildren<QToolButton *>())
        b->hide();
    edFk_Rbn->setFocusPolicy(Qt::NoFocus);
    if (QWidget *wejscie = edFk_Rbn->inputWidget())
        wejscie->setFocusPolicy(Qt::NoFocus);
    edNumer_Obcy = Edytor<w::TextEdit>(QStringLiteral("edNumer_Obcy"), w::EditKind::Text);
    dtData_Zamkniecia = Edytor<w::DateEdit>(QStringLiteral("dtData_Zamkniecia"), w::EditKind::Date);
    ckStatus = Edytor<w::CheckBoxEdit>(QStringLiteral("ckStatus"), w::EditKind::CheckBox, [](w::EditProperties &e) {
        e.extra[QStringLiteral("Caption")] = QStringLiteral("Zamknięty");
    });
    // Each row holds the address of a member pointer, so the loop below both creates the editor
    // and stores it in its field. The amounts are kept out of the focus order, box and inner input
    // alike.
    const struct
    {
        w::CalcEdit **pole;
        const char *nazwa, *podpis;
    } kwoty[] = {{&meSaldo_Bo, "Saldo_Bo", "Saldo początkowe"},
                 {&meObroty_Plus, "Obroty_Plus", "Przychody"},
                 {&meObroty_Minus, "Obroty_Minus", "Rozchody"},
                 {&meSaldo_Bz, "Saldo_Bz", "Saldo końcowe"}};
    auto *obroty = new w::LayoutGroup(QStringLiteral("lcgObroty"), w::LayoutGroup::Vertical);
    obroty->setCaption(QStringLiteral("Obroty"));
    for (const auto &k : kwoty) {
        *k.pole = vyn::views::Kalkulator(QStringLiteral("me") + QLatin1String(k.nazwa), "cxerKwota");
        (*k.pole)->setFocusPolicy(Qt::NoFocus);
        if (QWidget *wejscie = (*k.pole)->inputWidget())
            wejscie->setFocusPolicy(Qt::NoFocus);
        Pozycja(obroty, QLatin1String(k.nazwa), QString::fromUtf8(k.podpis), *k.pole);
    }

    Pozycja(lcgMainHeaderControls, QStringLiteral("Fk_Rbn"), QStringLiteral("Do rachunku"), edFk_Rbn);
    if (auto *lewa = findChild<w::LayoutGroup *>(QStringLiteral("lcgMainHeaderLeftControls")))
        Pozycja(lewa, QStringLiteral("Data_Zamkniecia"), QStringLiteral("Data zamknięcia"), dtData_Zamkniecia);
    if (auto *prawa = findChild<w::LayoutGroup *>(QStringLiteral("lcgMainHeaderRightControls")))
        Pozycja(prawa, QStringLiteral("Status"), QStringLiteral("Status"), ckStatus);
    Pozycja(lcgMainControls, QStringLiteral("Numer_Obcy"), QStringLiteral("Numer obcy"), edNumer_Obcy);
    lcgMainControls->addItem(obroty);
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lciUwagi"), false);
    // Leaving the closing date runs the same handler that is named after the opening date.
    connect(dtData_Zamkniecia, &w::EditorWidget::editingFinished, this, [this] { dtData_WystawieniaExit(); });
    connect(ckStatus, &w::EditorWidget::valueChanged, this, [this] { ckStatusZmiana(); });
}

TfrRkbEdc::~TfrRkbEdc() = default;

void TfrRkbEdc::PrzypiszKontrolki()
{
    m_rejestr = new TvynEditId2(edFk_Rbn, QStringLiteral("0"));
    if (AppIF)
        m_rejestr->SetView(AppIF->Tables.Val(IDX("MI_RBN")), QStringLiteral("KOD"), QString());
    // The common links go in first and the report's own are assigned by key after them, so an
    // entry here replaces a common one of the same name. The whole map is registered once, at the
    // end.
    TvynDbControlLinks2 m;
    PrzypiszKontrolkiWspolne(m);
    const QString pusta = AppDM && AppDM->DbE ? AppDM->DbE->NullValue : QString();
    // The application's date comes before the computer's clock, which serves only when the former
    // is absent or invalid.
    const QDateTime dzis = AppData && AppData->Data.isValid() ? AppData->Data : QDateTime::currentDateTime();
    const auto kwota = [](w::CalcEdit *e) { return new TvynDbControl2(e, QStringLiteral("0"), 0); };
    m[QStringLiteral("FK_RBN")] = {m_rejestr, kRkbOpis, 0, true};
    m[QStringLiteral("NUMER_OBCY")] = {new TvynDbControl2(edNumer_Obcy, QString(), 0), kRkbOpis, 50, true};
    m[QStringLiteral("SALDO_BO")] = {kwota(meSaldo_Bo), kRkbOpis, 18, false};
    m[QStringLiteral("OBROTY_PLUS")] = {kwota(meObroty_Plus), kRkbOpis, 18, false};
    m[QStringLiteral("OBROTY_MINUS")] = {kwota(meObroty_Minus), kRkbOpis, 18, false};
    m[QStringLiteral("SALDO_BZ")] = {kwota(meSaldo_Bz), kRkbOpis, 18, false};
    m[QStringLiteral("DATA_ZAMKNIECIA")] = {
        new TvynDbControl2(dtData_Zamkniecia, pusta, QDateTime(dzis.date(), QTime())), kRkbOpis, 0, true};
    m[QStringLiteral("STATUS")] = {new TvynDbControl2(ckStatus, &TAppInterface::CheckBoxStd, false), kRkbOpis, 0, true};
    RejestrujKontrolki(&m);
}

void TfrRkbEdc::WczytajWartosci(TMapa *wartosci)
{
    if (!wartosci)
        return;
    // Both loads must run before the erasing below, or they could put the erased figures back into
    // the map. The opening balance is not erased.
    TxfrEdycja::WczytajWartosci(wartosci);
    WczytajWartosciWspolne(*wartosci);
    // Shown as the form opened: saved, they would write stale figures over the operations booked
    // since. The database derives them.
    for (const char *pole : {"OBROTY_PLUS", "OBROTY_MINUS", "SALDO_BZ"})
        wartosci->erase(QLatin1String(pole));
}

void TfrRkbEdc::UstawKontrolki()
{
    UstawKontrolkiWspolne();
}

int TfrRkbEdc::Zatwierdz()
{
    auto *raporty = dynamic_cast<LogRkb *>(LogicObject);
    if (!TrybEdycji || !raporty)
        return TfrDokumentyEdc::Zatwierdz();
    // The base save is passed as a callback, so LogRkb can act before and after it; the result
    // returned is the one LogRkb reports.
    return raporty->ZapiszRaport(PkValue, [this] { return TfrDokumentyEdc::Zatwierdz(); });
}

void TfrRkbEdc::BeforeShow()
{
    if (!TrybEdycji) {
        // The series is written before InitData, so a failed proposal still leaves the new report
        // with its register's series.
        Kontrolki->SetValueToControl(QStringLiteral("SERIA"), m_rejestr->GetValue(QStringLiteral("SERIA")).trimmed());
        InitData();
    } else if (vyn::views::Zaznaczony(ckStatus)) {
        const QDate ostatnie = LogRkb::OstatnieOtwarcie(QString::number(m_rejestr->GetId()));
        const QDate zamkniecie = dtData_Zamkniecia->value().toDate();
        // The status is locked too when some report of the register opens after this one closes:
        // closed on the 31st, with the latest opening on the 1st of the next month. The comparison
        // is strict because the latest opening may be this report's own: a one-day report opens
        // and closes on the same date and can still ask to be reopened. An invalid date on either
        // side leaves the status free.
        UstawZamkniety(true, ostatnie.isValid() && zamkniecie.isValid() && ostatnie > zamkniecie);
    }
    if (m_rejestr->GetValue(QStringLiteral("RODZAJ")).trimmed() == u"0") {
        // The value is cleared before its item is hidden, so the save does not carry a number the
        // user cannot see.
        edNumer_Obcy->setValue(QString());
        w::LayoutGroup::setItemVisible(this, QStringLiteral("lciNumer_Obcy"), false);
    }
    TfrDokumentyEdc::BeforeShow();
}

void TfrRkbEdc::UstawZamkniety(bool zamkniety, bool statusZablokowany)
{
    m_zamkniety = zamkniety;
    btZatwierdz->setVisible(!zamkniety);
    if (!zamkniety) {
        // Only the widgets recorded at locking are enabled again, so one that was disabled for
        // another reason stays disabled. A widget destroyed meanwhile has turned its QPointer null
        // and is skipped.
        for (const QPointer<QWidget> &k : m_zablokowane)
            if (k)
                k->setEnabled(true);
        m_zablokowane.clear();
        return;
    }
    std::vector<QWidget *> pola{sbAutonumerowanie};
    for (w::EditorWidget *e : findChildren<w::EditorWidget *>())
        if (e != ckStatus || statusZablokowany)
            pola.push_back(e);
    for (QWidget *k : pola)
        if (k && k->isEnabled()) {
            k->setEnabled(false);
            m_zablokowane.emplace_back(k);
        }
}

// Reacts only to unticking a closed report. While m_zamkniety is false a tick is an ordinary edit
// that waits for the save. Restoring the tick below may fire this handler again; the box is then
// ticked, so it returns at once and does not ask twice.
void TfrRkbEdc::ckStatusZmiana()
{
    auto *raporty = dynamic_cast<LogRkb *>(LogicObject);
    if (!m_zamkniety || !raporty || vyn::views::Zaznaczony(ckStatus))
        return;
    // The reopening is committed by the call itself, not by this form's save. A 0 (the user
    // declined) or a negative refusal puts the tick back and leaves the fields locked.
    if (raporty->OtworzRaport(PkValue.toInt()) > 0)
        UstawZamkniety(false, false);
    else
        ckStatus->setValue(true);
}

void TfrRkbEdc::InitData()
{
    QDate od, do_;
    QString saldo;
    if (!ProponujDane(QString::number(m_rejestr->GetId()), od, do_, saldo))
        return;
    Kontrolki->SetValueToControl(QStringLiteral("SALDO_BO"), saldo);
    // With no operations booked yet, the closing balance equals the opening one.
    Kontrolki->SetValueToControl(QStringLiteral("SALDO_BZ"), saldo);
    Kontrolki->SetValueToControl(QStringLiteral("DATA_WYSTAWIENIA"), vyn::rtl::DateToStr(od));
    Kontrolki->SetValueToControl(QStringLiteral("DATA_ZAMKNIECIA"), vyn::rtl::DateToStr(do_));
}

// Fails when the procedure returns a negative code or its start date cannot be read. The end date
// and balance are assigned only after both checks, so on false the caller must not use the
// outputs.
bool TfrRkbEdc::ProponujDane(const QString &rejestr, QDate &od, QDate &do_, QString &saldo)
{
    TAppMapa we{{QStringLiteral("PI_ID_RBN"), rejestr}}, wy;
    if (AppLog::SPExecute(IDX("SPI_P_RBN_PRZYGOTUJ_DANE"), &we, &wy) < 0)
        return false;
    if (!vyn::rtl::TryStrToDate(AppLog::vynValue(&wy, QStringLiteral("PO_DATA_POCZ")).trimmed(), od))
        return false;
    // The period code is read with a default of 0, which makes the period end on its first day.
    do_ = rkbKoniecOkresu(od, AppLog::vynIntValue(&wy, QStringLiteral("PO_OKRES"), 0));
    saldo = AppLog::vynValue(&wy, QStringLiteral("PO_SALDO_POCZ"));
    return true;
}
