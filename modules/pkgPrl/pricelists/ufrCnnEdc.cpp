// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrCnnEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uPrlFormy.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynTable.h"

#include <QLabel>
#include <QPushButton>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// Builds the price-list edit form and ties its editors to the record's fields. The constructor
// creates and lays out the widgets, PrzypiszKontrolki links them to field names, and BeforeShow
// then sets what the user may change. Those rules sit in ControlsDep, section 0 for the currency
// and section 1 for the use of the list; a later currency change runs section 0 again. m_waluta,
// the adapter around the currency combo, is shared by these steps and stays null until
// PrzypiszKontrolki has run.
QString walutaPodstawowa()
{
    return QString::number(AppLog::System(QStringLiteral("WLT_PODSTAWOWA")));
}

// Finds a named child of the form and enables or disables it; a name that matches nothing is
// passed over silently, so a renamed layout item would simply stop reacting.
void wlacz(QWidget *forma, const char *pozycja, bool on)
{
    if (auto *p = forma->findChild<QWidget *>(QLatin1String(pozycja)))
        p->setEnabled(on);
}

}   // namespace

TfrCnnEdc::TfrCnnEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frCnnEdc"));
    edKod = Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    cbFk_Wlt = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Wlt"), w::EditKind::ComboBox);
    btJm_Dodaj = new QPushButton(QStringLiteral("Dodaj"));
    btJm_Dodaj->setObjectName(QStringLiteral("btJm_Dodaj"));
    rgNetto = prl::Radio("rgNetto", " Typ ceny ", "netto", "brutto");
    ckDomyslny = prl::Pole("ckDomyslny", "Cennik domyślny");
    meKorekta = vyn::views::Kalkulator(QStringLiteral("meKorekta"), "cxerKwota");
    rgCena_Aktualizowana = prl::RadioAktualizacji();
    cbZaokraglenie = prl::KombiKrokow(
        "cbZaokraglenie",
        {QStringLiteral("0,01"), QStringLiteral("0,10"), QStringLiteral("1,00"), QStringLiteral("10,00")});
    meOffset = vyn::views::Kalkulator(QStringLiteral("meOffset"), "cxerKwota");
    ckNieaktywny = prl::Pole("ckNieaktywny", "Nieaktywny");
    laWlt_Kod = prl::Napis("laWlt_Kod");
    laWlt_Kod2 = prl::Napis("laWlt_Kod2");

    Pozycja(lcgMainHeaderControls, QStringLiteral("Kod"), QStringLiteral("Kod"), edKod);
    auto *waluta = new w::LayoutGroup(QStringLiteral("lcgWaluta"), w::LayoutGroup::Horizontal);
    Pozycja(waluta, QStringLiteral("Fk_Wlt"), QStringLiteral("Waluta"), cbFk_Wlt);
    Pozycja(waluta, QStringLiteral("Jm_Dodaj"), QString(), btJm_Dodaj)->setCaptionVisible(false);
    lcgMainHeaderControls->addItem(waluta);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Netto"), QString(), rgNetto)->setCaptionVisible(false);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Domyslny"), QString(), ckDomyslny)->setCaptionVisible(false);

    auto *domyslne = new w::LayoutGroup(QStringLiteral("lcgDomyslne"), w::LayoutGroup::Vertical);
    domyslne->setCaption(QStringLiteral("Ustawienia domyślne cen sprzedaży dla nowych pozycji asortymentu"));
    prl::ZNapisem(domyslne, {"Korekta", "Marża", "Procent"}, meKorekta,
                  prl::Napis("laProcent", " % bazowej ceny zakupu"));
    Pozycja(domyslne, QStringLiteral("Cena_Aktualizowana"), QString(), rgCena_Aktualizowana)->setCaptionVisible(false);
    prl::ZNapisem(domyslne, {"Zaokraglenie", "Zaokrąglenie", "WltKod"}, cbZaokraglenie, laWlt_Kod);
    prl::ZNapisem(domyslne, {"Offset", "Offset", "WltKod2"}, meOffset, laWlt_Kod2);
    lcgMainControls->addItem(domyslne);
    Pozycja(lcgMainControls, QStringLiteral("Nieaktywny"), QString(), ckNieaktywny)->setCaptionVisible(false);

    vyn::views::TytulFormularza(*this,
                                edycja ? QStringLiteral(" · EDYCJA CENNIKA · ") : QStringLiteral(" · NOWY CENNIK · "));
    // Connected before m_waluta exists, so the handler has to tolerate signals that come while the
    // form is still being built.
    connect(cbFk_Wlt, &w::EditorWidget::valueChanged, this, [this] { cbFk_WltChangeId(); });
    connect(btJm_Dodaj, &QPushButton::clicked, this, [this] { btJm_DodajClick(); });
}

TfrCnnEdc::~TfrCnnEdc() = default;

void TfrCnnEdc::PrzypiszKontrolki()
{
    // Kept in a member as well as in the links below, because ControlsDep and btJm_DodajClick need
    // the chosen currency's id and fields, not just the editor's value.
    m_waluta = new TvynComboBoxId2(cbFk_Wlt, walutaPodstawowa(), false);
    if (AppIF)
        m_waluta->SetView(AppIF->Tables.Val(IDX("MI_WLT")), QStringLiteral("KOD"), QString(), QString());
    const QString &opis = prl::kEtykietaOpisu;
    TvynDbControlLinks2 m;
    m[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), QStringLiteral("Kod"), 35, true};
    m[QStringLiteral("FK_WLT")] = {m_waluta, QStringLiteral("Waluta"), 10, false};
    m[QStringLiteral("KOREKTA")] = {new TvynDbControl2(meKorekta, QStringLiteral("0"), 0), QStringLiteral("Marża"), 18,
                                    true};
    // The radio is named after net but linked to BRUTTO: its first caption, "netto", is value 0
    // and "brutto" is 1. Swapping the captions in the constructor would invert the stored flag.
    m[QStringLiteral("BRUTTO")] = {new TvynDbControl2(rgNetto, 0), QStringLiteral("Rodzaj"), 10, false};
    m[QStringLiteral("DOMYSLNY")] = {new TvynDbControl2(ckDomyslny, &TAppInterface::CheckBoxStd, false), opis, 10,
                                     false};
    m[QStringLiteral("CENA_AKTUALIZOWANA")] = {new TvynDbControl2(rgCena_Aktualizowana, 0), opis, 10, true};
    m[QStringLiteral("ZAOKRAGLENIE")] = {new prl::TKrokZaokraglenia(cbZaokraglenie, QStringLiteral("0,01")), opis, 10,
                                         true};
    m[QStringLiteral("OFFSET")] = {new TvynDbControl2(meOffset, QStringLiteral("0"), 0), opis, 12, true};
    m[QStringLiteral("NIEAKTYWNY")] = {new TvynDbControl2(ckNieaktywny, &TAppInterface::CheckBoxStd, false), opis, 10,
                                       true};
    RejestrujKontrolki(&m);
}

// Section 0 can run many times and sets its controls both ways; section 1 can only lock
// ckNieaktywny and never unlocks it. An unknown number is reported to the user and changes
// nothing.
void TfrCnnEdc::ControlsDep(int sekcja)
{
    switch (sekcja) {
    case 0: {
        // Compared as text because the base currency's id comes from the system settings as a
        // string; without an adapter the currency counts as foreign.
        const bool podstawowa = m_waluta && QString::number(m_waluta->GetId()) == walutaPodstawowa();
        rgNetto->setEnabled(!TrybEdycji && podstawowa);
        // Resetting the value matters as well as disabling the radio: if "brutto" was picked and
        // the currency then changed to a foreign one, the disabled radio would otherwise still
        // hold 1.
        if (!podstawowa)
            rgNetto->setValue(0);
        const QString kod = m_waluta ? m_waluta->GetValue(QStringLiteral("KOD")) : QString();
        laWlt_Kod->setText(kod);
        laWlt_Kod2->setText(kod);
        break;
    }
    case 1: {
        int kontrahenci = 0;
        if (TvynTable *knt = AppIF ? AppIF->Tables.Val(IDX("MI_KNT")) : nullptr) {
            // The round trip through toInt turns an id that is no number into "0", so the
            // condition is built from a number whatever the string held.
            const TAppMapa warunek{{QStringLiteral("FK_CNN"), QString::number(IdRekordu.toInt())}};
            kontrahenci = knt->RecordCount(knt->MakeWhere(&warunek, QString()));
        }
        // Stays empty when there is no logic object or table, and an empty flag counts as not a
        // system list.
        QString systemowy;
        if (LogicObject && LogicObject->Tabela())
            LogicObject->Tabela()->SelectFieldPk(systemowy, QStringLiteral("SYSTEMOWY"),
                                                 QString::number(IdRekordu.toInt()));
        // One contractor is enough to lock the flag: 1 contractor with SYSTEMOWY "0" locks it, and
        // so does no contractor with SYSTEMOWY "1".
        if (kontrahenci > 0 || systemowy.trimmed() == u"1")
            ckNieaktywny->setEnabled(false);
        break;
    }
    default:
        if (AppIF)
            AppIF->Kom(QStringLiteral("Próba wywołania nieistniejącej sekcji %1!").arg(sekcja), vynKmn::kmnBlad, 0);
    }
}

void TfrCnnEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    ControlsDep(0);
    ControlsDep(1);
    // Taken from the control as the form opens. A list that is already the default gets the check
    // box locked in edit mode, so the flag cannot be removed here; a new list leaves it free.
    const bool zaznaczony = Kontrolki && Kontrolki->GetValueFromControl(QStringLiteral("DOMYSLNY")) == u"1";
    ckDomyslny->setEnabled(!TrybEdycji || !zaznaczony);
    // The surrounding layout item follows the same condition as the editor, so both look alike.
    wlacz(this, "lciDomyslny", !TrybEdycji || !zaznaczony);
    btJm_Dodaj->setVisible(!TrybEdycji);
}

void TfrCnnEdc::cbFk_WltChangeId()
{
    // Until the form is created, changes come from its own set-up; BeforeShow runs section 0
    // itself afterwards.
    if (Utworzony)
        ControlsDep(0);
}

void TfrCnnEdc::btJm_DodajClick()
{
    // Opens the currency form registered under MI_WLT for a new record (edit flag false, id "0").
    // Without such a registration the button does nothing.
    const int wlt = IDX("MI_WLT");
    if (!AppIF || !AppIF->Edits.Exs(wlt))
        return;
    TMapa wartosci, params;
    // A result above 0 is taken as the new currency's id and handed to the combo; any other result
    // leaves the current choice as it was.
    const int id = AppIF->Edits.Val(wlt)(wlt, false, QStringLiteral("0"), &params, &wartosci, this);
    if (id > 0 && m_waluta)
        m_waluta->Refresh(id);
}
