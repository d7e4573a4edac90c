// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrKwlEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynTable.h"

#include <QLabel>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// Builds the form that edits one exchange rate and keeps the caption before the rate and the
// price-update box in step with the chosen currency and type. The constructor creates and lays out
// the editors, PrzypiszKontrolki ties them to database columns, and BeforeShow brings the
// dependent parts up to date; after that the change handlers call ControlsDep. The wrappers
// m_waluta and m_typ are shared by these steps and stay null until PrzypiszKontrolki has run.
// Table lookups give null when there is no application interface, so their callers test the
// result.
TvynTable *tabela(const char *identyfikator)
{
    return AppIF ? AppIF->Tables.Val(AppIF->IConst(QLatin1String(identyfikator))) : nullptr;
}

// The code of the currency of the key; empty when there is none.
QString kodWaluty(const QString &klucz)
{
    // Stays empty when the currency table is not available. The key is normalised through a
    // number: " 12 " is looked up as "12", and text that is not a number as "0".
    QString kod;
    if (TvynTable *wlt = tabela("MI_WLT"))
        wlt->SelectFieldPk(kod, QStringLiteral("KOD"), QString::number(klucz.trimmed().toInt()));
    return kod;
}

QLabel *napis(const char *nazwa)
{
    auto *l = new QLabel;
    l->setObjectName(QLatin1String(nazwa));
    return l;
}

}   // namespace

TfrKwlEdc::TfrKwlEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frKwlEdc"));
    cbFk_Wlt = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Wlt"), w::EditKind::ComboBox);
    cbFk_Tkr = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Tkr"), w::EditKind::ComboBox);
    dtData = Edytor<w::DateEdit>(QStringLiteral("dtData"), w::EditKind::Date);
    meKurs = vyn::views::Kalkulator(QStringLiteral("meKurs"), "erFrKursWaluty");
    edNumer_Tabeli = Edytor<w::TextEdit>(QStringLiteral("edNumer_Tabeli"), w::EditKind::Text);
    edUwagi = Edytor<w::TextEdit>(QStringLiteral("edUwagi"), w::EditKind::Text);
    ckAktualizacja =
        Edytor<w::CheckBoxEdit>(QStringLiteral("ckAktualizacja"), w::EditKind::CheckBox, [](w::EditProperties &e) {
            e.extra[QStringLiteral("Caption")] = QStringLiteral("Aktualizuj ceny sprzedaży");
        });
    lliKurs = napis("lliKurs");
    lliWltSystemowa = napis("lliWltSystemowa");

    Pozycja(lcgMainHeaderControls, QStringLiteral("Fk_Wlt"), QStringLiteral("Waluta"), cbFk_Wlt);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Fk_Tkr"), QStringLiteral("Typ kursu"), cbFk_Tkr);
    Pozycja(lcgMainControls, QStringLiteral("Data"), QStringLiteral("Data notowania"), dtData);
    // The line reads "Kurs 1 EUR = 4,1234 PLN".
    auto *kurs = new w::LayoutGroup(QStringLiteral("lcgKurs"), w::LayoutGroup::Horizontal);
    Pozycja(kurs, QStringLiteral("KursNapis"), QStringLiteral("Kurs"), lliKurs);
    // The captions of the editor and of the label after it are hidden so that the three items read
    // as one line.
    Pozycja(kurs, QStringLiteral("Kurs"), QString(), meKurs)->setCaptionVisible(false);
    Pozycja(kurs, QStringLiteral("WltSystemowaNapis"), QString(), lliWltSystemowa)->setCaptionVisible(false);
    lcgMainControls->addItem(kurs);
    Pozycja(lcgMainControls, QStringLiteral("Numer_Tabeli"), QStringLiteral("Nr tabeli NBP"), edNumer_Tabeli);
    Pozycja(lcgMainControls, QStringLiteral("Uwagi"), QStringLiteral("Uwagi"), edUwagi);
    Pozycja(lcgMainControls, QStringLiteral("Aktualizacja"), QStringLiteral("Ceny sprzedaży"), ckAktualizacja);

    vyn::views::TytulFormularza(*this,
                                edycja ? QStringLiteral(" · EDYCJA KURSU · ") : QStringLiteral(" · NOWY KURS · "));
    // Set once here, since the base currency does not depend on anything chosen in the form.
    lliWltSystemowa->setText(kodWaluty(QString::number(AppLog::System(QStringLiteral("WLT_PODSTAWOWA")))));
    // Connected before PrzypiszKontrolki creates the wrappers, so the handlers must ignore changes
    // that come before Utworzony is set.
    connect(cbFk_Wlt, &w::EditorWidget::valueChanged, this, [this] { cbFk_WltChangeId(); });
    connect(cbFk_Tkr, &w::EditorWidget::valueChanged, this, [this] { cbFk_TkrChangeId(); });
}

TfrKwlEdc::~TfrKwlEdc() = default;

void TfrKwlEdc::PrzypiszKontrolki()
{
    // The second argument is the initial key: the euro for the currency, the default rate type for
    // the type.
    m_waluta = new TvynComboBoxId2(cbFk_Wlt, QString::number(AppLog::System(QStringLiteral("WLT_EURO"))), false);
    m_typ = new TvynComboBoxId2(cbFk_Tkr, QString::number(LogCommon::TkrDomyslny()), false);
    if (TvynTable *wlt = tabela("MI_WLT")) {
        // Limits the choice to rows with PODSTAWOWA = 0, which keeps the base currency out of the
        // list.
        const TvynRecord warunek{{QStringLiteral("PODSTAWOWA"), QStringLiteral("0")}};
        m_waluta->SetView(wlt, QStringLiteral("KOD"), wlt->MakeWhere(&warunek, QString()), QString());
    }
    if (TvynTable *tkr = tabela("MI_TKR"))
        m_typ->SetView(tkr, QStringLiteral("KOD"), QString(), QString());
    // The application's own date is preferred to the system clock, and the time is cut to midnight
    // so that only the day counts.
    const QDateTime dzis = AppData && AppData->Data.isValid() ? QDateTime(AppData->Data.date(), QTime())
                                                              : QDateTime(QDate::currentDate(), QTime());
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_WLT")] = {m_waluta, QStringLiteral("Waluta"), 10, true};
    m[QStringLiteral("FK_TKR")] = {m_typ, QStringLiteral("Typ kursu"), 10, true};
    m[QStringLiteral("DATA")] = {new TvynDbControl2(dtData, QString(), dzis), QStringLiteral("Data notowania"), 10,
                                 true};
    m[QStringLiteral("KURS")] = {new TvynDbControl2(meKurs, QStringLiteral("0"), 0), QStringLiteral("Kurs"), 18, true};
    m[QStringLiteral("NUMER_TABELI")] = {new TvynDbControl2(edNumer_Tabeli, QString(), 0),
                                         QStringLiteral("Nr tabeli NBP"), 50, false};
    m[QStringLiteral("UWAGI")] = {new TvynDbControl2(edUwagi, QString(), 0), QStringLiteral("Uwagi"), 100, false};
    m[QStringLiteral("AKTUALIZACJA")] = {new TvynDbControl2(ckAktualizacja, &TAppInterface::CheckBoxStd, false),
                                         QStringLiteral("Ceny sprzedaży"), 10, false};
    RejestrujKontrolki(&m);
}

// Recomputes one dependent part of the form from the current choices. It may be called at any time
// after the constructor, because both sections allow for missing wrappers.
void TfrKwlEdc::ControlsDep(int sekcja)
{
    switch (sekcja) {
    case 1:
        // With EUR chosen the label reads "1 EUR =", and the rate editor follows it on the same
        // line.
        lliKurs->setText(QStringLiteral("1 ") + (m_waluta ? m_waluta->GetValue(QStringLiteral("KOD")) : QString())
                         + QStringLiteral(" ="));
        break;
    case 2: {
        // Remains false when the view or either wrapper is missing, so the box is then disabled
        // rather than offered without a check.
        bool ceny = false;
        if (TvynView *cen = AppIF ? AppIF->Views.Val(IDX("MI_CEN")) : nullptr; cen && m_waluta && m_typ) {
            // Both conditions are needed: a price kept in the same currency but under another rate
            // type does not count.
            const TvynRecord warunek{{QStringLiteral("FK_WLT"), QString::number(m_waluta->GetId())},
                                     {QStringLiteral("FK_TKR"), QString::number(m_typ->GetId())}};
            ceny = cen->RecExists(cen->MakeWhere(&warunek, QString()));
        }
        ckAktualizacja->setEnabled(ceny);
        // The tick follows the check, so choosing another currency or type replaces whatever the
        // user had set in the box.
        ckAktualizacja->setValue(ceny ? 1 : 0);
        break;
    }
    default:
        if (AppIF)
            AppIF->Kom(QStringLiteral("Próba wywołania nieistniejącej sekcji %1!").arg(sekcja), vynKmn::kmnBlad, 0);
    }
}

void TfrKwlEdc::BeforeShow()
{
    // The base runs first, and the sections are then brought up to date explicitly because the
    // handlers do nothing until Utworzony is set.
    TxfrEdycja::BeforeShow();
    ControlsDep(1);
    ControlsDep(2);
    // Ticked when the form opens, also for a rate stored without the update.
    ckAktualizacja->setValue(1);
    cbFk_Wlt->setEnabled(!TrybEdycji);
}

void TfrKwlEdc::cbFk_WltChangeId()
{
    // Ignores changes made while the form is still being set up.
    if (!Utworzony)
        return;
    // The currency affects both parts: its code stands in the caption, and it is half of the price
    // condition.
    ControlsDep(1);
    ControlsDep(2);
}

// The type does not appear in the caption, so only the price-update box is worked out again.
void TfrKwlEdc::cbFk_TkrChangeId()
{
    if (Utworzony)
        ControlsDep(2);
}
