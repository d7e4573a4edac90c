// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrCenEdc.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uCenObliczenia.h"
#include "uPrlFormy.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynTable.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <cmath>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {


// Edits one sale price and keeps margin, price and net price in step while the user types. The
// change handlers call ControlsDep(5), which gathers the inputs from the editors, lets the prl
// functions compute, and writes the results back. Which side is the source depends on keyboard
// focus first and on the update mode second, so focus is part of the logic here. The handlers that
// recompute stay quiet until FormShow sets m_pokazany, which keeps loaded values from being
// recalculated on opening. WczytajWartosci finally picks the fields to be handed on.
bool maFokus(const QWidget *edytor)
{
    // An editor may hold its real input as a child widget, so focus inside it counts as well.
    const QWidget *f = QApplication::focusWidget();
    return f && (f == edytor || edytor->isAncestorOf(f));
}

// The number an editor holds: the text being typed while it has the focus, else its value; an empty
// or unreadable one counts as 0.
double liczba(const w::EditorWidget *e)
{
    // While typing, value() may still hold the last accepted number; the text gives the current
    // one.
    if (const auto *t = qobject_cast<const w::TextEditBase *>(e); t && maFokus(e))
        return prl::Liczba(t->text());
    const QVariant v = e->value();
    return v.isNull() || !v.isValid() ? 0.0 : prl::Liczba(vyn::rtl::VarToStr(v));
}

w::ButtonEdit *pokazywany(const char *nazwa)
{
    auto *e = Edytor<w::ButtonEdit>(QLatin1String(nazwa), w::EditKind::ButtonEdit);
    e->setReadOnly(true);
    return e;
}

// Lists the steps from 10^-p up to 10: a precision of 2 gives 0.01, 0.1, 1 and 10, a precision of
// 0 gives 1 and 10. Below -1 the list is empty.
QStringList krokiZaokraglenia(int p)
{
    QStringList kroki;
    for (int k = p; k >= -1; --k)
        kroki << vyn::rtl::FloatToStr(std::pow(10.0, -k));
    return kroki;
}

void widoczna(QWidget *forma, const char *nazwa, bool on)
{
    w::LayoutGroup::setItemVisible(forma, QLatin1String(nazwa), on);
}

}   // namespace

// A setting that is empty or no whole number gives 2; a readable "0" is respected, which is why ok
// is tested and not the number.
int TfrCenEdc::Precyzja()
{
    bool ok = false;
    const int p = AppLog::Konfiguracja(QStringLiteral("CENY_SPRZEDAZY_PRECYZJA")).trimmed().toInt(&ok);
    return ok ? p : 2;
}

TfrCenEdc::TfrCenEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frCenEdc"));
    edFk_Prd = pokazywany("edFk_Prd");
    edFk_Cnn = pokazywany("edFk_Cnn");
    edFk_Wlt = pokazywany("edFk_Wlt");
    meMarza = vyn::views::Kalkulator(QStringLiteral("meMarza"), "cxerKwota");
    meCena = vyn::views::Kalkulator(QStringLiteral("meCena"), "cxerFrCena_Sprzedazy");
    rgCena_Aktualizowana = prl::RadioAktualizacji();
    cbZaokraglenie = prl::KombiKrokow("cbZaokraglenie", krokiZaokraglenia(Precyzja()));
    meOffset = vyn::views::Kalkulator(QStringLiteral("meOffset"), "cxerKwota");
    meCena_Pln = vyn::views::Kalkulator(QStringLiteral("meCena_Pln"), "cxerCena");
    meCena_Zakupu = vyn::views::Kalkulator(QStringLiteral("meCena_Zakupu"), "cxerCena_Zakupu");
    meMarza_Min = vyn::views::Kalkulator(QStringLiteral("meMarza_Min"), "cxerKwota");
    meMarza_Biezaca = vyn::views::Kalkulator(QStringLiteral("meMarza_Biezaca"), "cxerKwota");
    meKurs = vyn::views::Kalkulator(QStringLiteral("meKurs"), "cxerKursWaluty");
    meVat = vyn::views::Kalkulator(QStringLiteral("meVat"), "cxerKwota");
    edKurs = Edytor<w::TextEdit>(QStringLiteral("edKurs"), w::EditKind::Text);
    edBrutto = Edytor<w::TextEdit>(QStringLiteral("edBrutto"), w::EditKind::Text);
    edBrutto->setReadOnly(true);
    ckBrutto = Edytor<w::CheckBoxEdit>(QStringLiteral("ckBrutto"), w::EditKind::CheckBox);
    laWlt_Kod = prl::Napis("laWlt_Kod");
    laWlt_Kod2 = prl::Napis("laWlt_Kod2");
    laWlt_Cena = prl::Napis("laWlt_Cena");

    Pozycja(lcgMainHeaderControls, QStringLiteral("Fk_Prd"), QStringLiteral("Asortyment"), edFk_Prd);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Fk_Cnn"), QStringLiteral("Cennik"), edFk_Cnn);

    auto *cena = new w::LayoutGroup(QStringLiteral("lcgCena"), w::LayoutGroup::Horizontal);
    Pozycja(cena, QStringLiteral("Marza"), QStringLiteral("Marża"), meMarza);
    Pozycja(cena, QStringLiteral("MarzaProcent"), QString(), prl::Napis("laMarzaProcent", "%"))
        ->setCaptionVisible(false);
    Pozycja(cena, QStringLiteral("Cena"), QStringLiteral("Cena sprzedaży"), meCena);
    Pozycja(cena, QStringLiteral("WltCena"), QString(), laWlt_Cena)->setCaptionVisible(false);
    Pozycja(cena, QStringLiteral("Brutto"), QString(), edBrutto)->setCaptionVisible(false);
    prl::Obrazek(cena, "lciVatImg", "Cena brutto z podatkiem VAT", QStyle::SP_FileDialogInfoView);
    prl::Obrazek(cena, "lciMarzaPonizejImg", "Marża poniżej minimalnej", QStyle::SP_MessageBoxWarning);
    prl::Obrazek(cena, "lciMarzaUjemnaImg", "Marża ujemna!", QStyle::SP_MessageBoxCritical);
    lcgMainControls->addItem(cena);
    Pozycja(lcgMainControls, QStringLiteral("Cena_Aktualizowana"), QString(), rgCena_Aktualizowana)
        ->setCaptionVisible(false);
    prl::ZNapisem(lcgMainControls, {"Zaokraglenie", "Zaokrąglenie", "WltKod"}, cbZaokraglenie, laWlt_Kod);
    prl::ZNapisem(lcgMainControls, {"Offset", "Korekta (offset)", "WltKod2"}, meOffset, laWlt_Kod2);

    auto *podstawa = new w::LayoutGroup(QStringLiteral("lcgPodstawa"), w::LayoutGroup::Vertical);
    podstawa->setCaption(QStringLiteral("Podstawa obliczenia ceny sprzedaży:"));
    Pozycja(podstawa, QStringLiteral("Kurs"), QString(), edKurs)->setCaptionVisible(false);
    lcgMainControls->addItem(podstawa);
    prl::ZNapisem(lcgMainControls, {"Cena_Pln", "Cena sprzedaży netto", "PlnCena"}, meCena_Pln,
                  prl::Napis("laPlnCena", "PLN"));
    prl::ZNapisem(lcgMainControls, {"Cena_Zakupu", "Bazowa cena zakupu", "PlnZakup"}, meCena_Zakupu,
                  prl::Napis("laPlnZakup", "PLN"));
    Pozycja(lcgMainControls, QStringLiteral("Marza_Min"), QStringLiteral("Marża minimalna"), meMarza_Min);
    Pozycja(lcgMainControls, QStringLiteral("Marza_Biezaca"), QStringLiteral("Marża bieżąca"), meMarza_Biezaca);
    // These editors are never shown but must exist: they hold the currency, rate, VAT and gross
    // flag that the calculation and the links use. mid(2) drops the type prefix, so edFk_Wlt
    // becomes the item Fk_Wlt.
    for (QWidget *ukryta : std::initializer_list<QWidget *>{edFk_Wlt, meKurs, meVat, ckBrutto})
        Pozycja(lcgMainControls, ukryta->objectName().mid(2), QString(), ukryta)->setVisible(false);

    vyn::views::TytulFormularza(
        *this, edycja ? QStringLiteral(" · EDYCJA CENY SPRZEDAŻY · ") : QStringLiteral(" · NOWA CENA · "));
    // A value set by the caller wins; MI_CEN is just the default.
    if (Params && Params->count(QStringLiteral("_@MI_FOR_FILL")) == 0)
        (*Params)[QStringLiteral("_@MI_FOR_FILL")] = QString::number(IDX("MI_CEN"));

    // Joins both signals of an editor to one handler: valueChanged for an accepted value and
    // textEdited for keystrokes. Without the second, the other fields would not follow the typing.
    // textEdited is not sent for text set by code, so writing results back does not raise it.
    const auto naZmiane = [this](w::EditorWidget *e, void (TfrCenEdc::*zmiana)()) {
        connect(e, &w::EditorWidget::valueChanged, this, zmiana);
        if (auto *linia = qobject_cast<QLineEdit *>(e->inputWidget()))
            connect(linia, &QLineEdit::textEdited, this, zmiana);
    };
    naZmiane(meMarza, &TfrCenEdc::meMarzaChange);
    naZmiane(meCena, &TfrCenEdc::meCenaChange);
    naZmiane(meOffset, &TfrCenEdc::meOffsetChange);
    naZmiane(cbZaokraglenie, &TfrCenEdc::cbZaokraglenieChange);
    naZmiane(rgCena_Aktualizowana, &TfrCenEdc::rgCena_AktualizowanaPropertiesChange);
    connect(edFk_Cnn, &w::EditorWidget::valueChanged, this, &TfrCenEdc::edFk_CnnChange);
    connect(edFk_Prd, &w::EditorWidget::valueChanged, this, &TfrCenEdc::edFk_PrdChange);
    connect(edFk_Wlt, &w::EditorWidget::valueChanged, this, &TfrCenEdc::edFk_WltChange);
    m_pokazany = false;
}

TfrCenEdc::~TfrCenEdc() = default;

// Creates the three key adapters before the links that refer to them. The handlers connected in
// the constructor can run earlier, hence their checks for null or for Utworzony.
void TfrCenEdc::PrzypiszKontrolki()
{
    m_cennik = new TvynEditId2(edFk_Cnn, QStringLiteral("0"));
    m_produkt = new TvynEditId2(edFk_Prd, QStringLiteral("0"));
    m_waluta = new TvynEditId2(edFk_Wlt, QString());
    if (AppIF) {
        m_cennik->SetView(AppIF->Views.Val(IDX("MI_CNN")), QStringLiteral("KOD"), QString());
        m_produkt->SetView(AppIF->Tables.Val(IDX("MI_PRD")), QStringLiteral("KOD"), QString());
        m_waluta->SetView(AppIF->Tables.Val(IDX("MI_WLT")), QStringLiteral("KOD"), QString());
    }
    for (TvynEditId2 *wybor : {m_cennik, m_produkt, m_waluta})
        wybor->SetNotifyCodeChanges(true);
    const QString &opis = prl::kEtykietaOpisu;
    const auto kalk = [](w::CalcEdit *e) { return new TvynDbControl2(e, QStringLiteral("0"), 0); };
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_CNN")] = {m_cennik, opis, 10, true};
    m[QStringLiteral("FK_PRD")] = {m_produkt, opis, 10, true};
    m[QStringLiteral("CENA_PLN")] = {kalk(meCena_Pln), opis, 12, false};
    m[QStringLiteral("CENA_WALUTA")] = {kalk(meCena), opis, 12, true};
    m[QStringLiteral("CENA_AKTUALIZOWANA")] = {new TvynDbControl2(rgCena_Aktualizowana, 0), opis, 10, true};
    m[QStringLiteral("KOREKTA")] = {kalk(meMarza), opis, 12, true};
    m[QStringLiteral("ZAOKRAGLENIE")] = {
        new prl::TKrokZaokraglenia(cbZaokraglenie, QStringLiteral("0.") + QString(std::max(0, Precyzja()), u'0')), opis,
        10, true};
    m[QStringLiteral("OFFSET")] = {kalk(meOffset), opis, 12, true};
    m[QStringLiteral("KURS")] = {kalk(meKurs), opis, 12, false};
    // KURS_TEXT and KURS_Z_DNIA share the editor edKurs, whose text BeforeShow later builds into a
    // full sentence.
    m[QStringLiteral("KURS_TEXT")] = {new TvynDbControl2(edKurs, QString(), 0), opis, 39, false};
    m[QStringLiteral("KURS_Z_DNIA")] = {new TvynDbControl2(edKurs, QString(), 0), opis, 50, true};
    m[QStringLiteral("BAZOWA_CENA_ZAKUPU")] = {kalk(meCena_Zakupu), opis, 12, false};
    m[QStringLiteral("MARZA_BIEZACA")] = {kalk(meMarza_Biezaca), opis, 12, false};
    m[QStringLiteral("MARZA_MINIMALNA")] = {kalk(meMarza_Min), opis, 12, false};
    RejestrujKontrolki(&m);
}

// Value 1 of the radio means that the price follows the margin; no choice counts as a price set by
// hand.
bool TfrCenEdc::automatyczna() const
{
    return rgCena_Aktualizowana->value().toInt() == 1 && !rgCena_Aktualizowana->value().isNull();
}

// Only an explicit "0" makes the currency foreign. With no adapter or an empty flag the
// calculation treats the price as one in the base currency and applies no rate.
bool TfrCenEdc::walutaObca() const
{
    return m_waluta && m_waluta->GetValue(QStringLiteral("PODSTAWOWA")).trimmed() == u"0";
}

// Rounding and offset go together with the currency codes beside them, so no lone label is left
// behind.
void TfrCenEdc::pokazUstawienia(bool widoczne)
{
    for (const char *wiersz : {"lciOffset", "lciWltKod2", "lciWltKod", "lciZaokraglenie"})
        widoczna(this, wiersz, widoczne);
}

void TfrCenEdc::BeforeShow()
{
    // A price not given yet (0) has no current margin: -100 % would say only that.
    if (liczba(meCena_Pln) == 0)
        meMarza_Biezaca->setValue(QVariant());
    // With a price set by hand, the stored margin is not what produced it, so the field shows the
    // current margin instead. This must follow the step above, which may have emptied that margin.
    if (!automatyczna())
        meMarza->setValue(meMarza_Biezaca->value());
    TxfrEdycja::BeforeShow();
    // Fills the currency codes and the gross marking for the loaded record, since opening the form
    // does not depend on a change signal for them.
    ControlsDep(2);
    const bool podstawowa = m_waluta && m_waluta->GetValue(QStringLiteral("PODSTAWOWA")).toInt() == 1;
    widoczna(this, "lcgPodstawa", !podstawowa);
    // Reads the date text from edKurs and writes the whole sentence back to the same editor, so it
    // may run once per loaded record. With the date text D, code EUR and a rate of 4, it gives
    // "Kurs z dn. D:  1 EUR = 4 PLN".
    if (!podstawowa)
        edKurs->setValue(QString(QStringLiteral("Kurs z dn. ") + edKurs->value().toString() + QStringLiteral(":  1 ")
                                 + (m_waluta ? m_waluta->GetValue(QStringLiteral("KOD")) : QString())
                                 + QStringLiteral(" = ") + vyn::rtl::FloatToStr(liczba(meKurs))
                                 + QStringLiteral(" PLN")));
}

void TfrCenEdc::showEvent(QShowEvent *event)
{
    TxfrEdycja::showEvent(event);
    // Later showings, such as after being hidden, keep the user's focus and visible rows.
    if (!m_pokazany)
        FormShow();
}

void TfrCenEdc::FormShow()
{
    // A disabled editor cannot take the focus, so the price is the second choice when the margin
    // is locked.
    if (meMarza->isEnabled())
        meMarza->setFocus();
    else if (meCena->isEnabled())
        meCena->setFocus();
    if (!automatyczna())
        pokazUstawienia(false);
    // Set last: from here on, changes count as the user's and may trigger a recalculation.
    m_pokazany = true;
}

// Section 2 refreshes what depends on the price list and its currency; section 5 recalculates the
// price or the margin. Other numbers are reported as unknown.
void TfrCenEdc::ControlsDep(int sekcja)
{
    // Section 5 uses m_cennik without a null check, so it relies on this guard to keep out calls
    // made during construction.
    if (!Utworzony)
        return;
    switch (sekcja) {
    case 2:
        ckBrutto->setValue(prl::WalutaITypCennika(this, m_cennik, m_waluta, edBrutto, "lciVatImg"));
        edFk_WltChange();
        break;
    case 5: {
        // The field being typed in is the source, whatever the mode: typing a price in automatic
        // mode still yields a margin. With the focus elsewhere, as on the offset or the radio, the
        // mode decides.
        const bool zMarzy = maFokus(meMarza) || maFokus(meCena) ? maFokus(meMarza) : automatyczna();
        prl::TPodstawaCeny p;
        p.zakup = liczba(meCena_Zakupu);
        // With a price set by hand the offset row is hidden, so its leftover value must not slip
        // into the price.
        p.offset = automatyczna() ? liczba(meOffset) : 0;
        p.vat = liczba(meVat);
        p.brutto = m_cennik->GetValue(QStringLiteral("BRUTTO")).trimmed() == AppLog::kJeden;
        p.walutaPodstawowa = !walutaObca();
        p.kurs = liczba(meKurs);
        // Takes the text shown in the inner combo, which covers a step just picked or typed.
        // Without an inner combo the default of 0.01 stays.
        if (auto *combo = cbZaokraglenie->findChild<QComboBox *>())
            p.krok = prl::Liczba(combo->currentText());
        // Purchase 100, margin 20, VAT 23, gross list, step 0.1, offset -0.01: 120 net becomes
        // 147.60 gross, already a multiple of the step, then 147.59 with the offset. Less its VAT
        // part of 27.60 that is 119.99 net.
        const prl::TWynikCeny wynik = zMarzy ? prl::CenaZMarzy(p, liczba(meMarza)) : prl::MarzaZCeny(p, liczba(meCena));
        meCena_Pln->setValue(wynik.netto);
        // Just the opposite field is written, never the source, so the text under the user's
        // cursor is not replaced while typing.
        if (zMarzy)
            meCena->setValue(wynik.cena);
        else
            meMarza->setValue(wynik.marza);
        // At most one of the two warnings shows: with a minimum of 10, a margin of 5 is below it
        // and a margin of -3 is negative only.
        widoczna(this, "lciMarzaUjemnaImg", prl::MarzaUjemna(wynik.marza));
        widoczna(this, "lciMarzaPonizejImg", prl::MarzaPonizejMinimalnej(wynik.marza, liczba(meMarza_Min)));
        break;
    }
    default: prl::NieistniejacaSekcja(sekcja);
    }
}

void TfrCenEdc::edFk_CnnChange()
{
    ControlsDep(2);
}

// Looks up the sale VAT rate of the chosen product and puts it in the hidden meVat, where section
// 5 reads it. It does not recalculate the price itself.
void TfrCenEdc::edFk_PrdChange()
{
    QString stawka;
    if (TvynTable *svt = AppIF ? AppIF->Tables.Val(IDX("MI_SVT")) : nullptr; svt && m_produkt) {
        // A missing, unreadable or non-positive key skips the lookup, which leaves the rate text
        // empty.
        const QString klucz = m_produkt->GetValue(QStringLiteral("FK_SVT_SPRZEDAZ")).trimmed();
        if (vyn::rtl::StrToIntDef(klucz, 0) > 0)
            svt->SelectFieldPk(stawka, QStringLiteral("WARTOSC"), klucz);
    }
    meVat->setValue(prl::Liczba(stawka));
}

// Called by the signal and by section 2; with no adapter yet it clears the labels.
void TfrCenEdc::edFk_WltChange()
{
    const QString kod = m_waluta ? m_waluta->GetValue(QStringLiteral("KOD")) : QString();
    laWlt_Kod->setText(kod);
    laWlt_Kod2->setText(kod);
    laWlt_Cena->setText(kod);
}

// The focus test also prevents a loop: section 5 writes the price from here, and meCenaChange
// ignores that because the price editor has no focus.
void TfrCenEdc::meMarzaChange()
{
    if (m_pokazany && maFokus(meMarza))
        ControlsDep(5);
}

void TfrCenEdc::meCenaChange()
{
    if (!m_pokazany || !maFokus(meCena))
        return;
    const QVariant zapisana = meCena->value();
    // Compares the typed text with the accepted value. Typing 12.5 over 10 recalculates the
    // margin; when 12.5 is then accepted both agree and nothing is computed again.
    if (liczba(meCena) != (zapisana.isNull() ? 0.0 : zapisana.toDouble()))
        ControlsDep(5);
}

void TfrCenEdc::meOffsetChange()
{
    if (m_pokazany && maFokus(meOffset))
        ControlsDep(5);
}

void TfrCenEdc::cbZaokraglenieChange()
{
    if (m_pokazany && maFokus(cbZaokraglenie))
        ControlsDep(5);
}

// Needs no focus test, as any change of mode matters. Continuing the example of section 5, a
// switch to a price set by hand keeps 147.59 and turns the margin into 19.99, the true margin of
// 119.99 net over 100.
void TfrCenEdc::rgCena_AktualizowanaPropertiesChange()
{
    if (!m_pokazany)
        return;
    // Shown or hidden before the recalculation, so that the visible rows match the mode the result
    // was computed in.
    pokazUstawienia(automatyczna());
    ControlsDep(5);
}

// Hands over a chosen set of fields rather than every linked one. Without a map or controls it
// returns and leaves the map untouched.
void TfrCenEdc::WczytajWartosci(TMapa *wartosci)
{
    if (!wartosci || !Kontrolki)
        return;
    // Earlier entries go first, so a KOREKTA left from automatic mode cannot survive in the branch
    // that does not set it.
    wartosci->clear();
    for (const char *pole : {"CENA_AKTUALIZOWANA", "ZAOKRAGLENIE", "CENA_WALUTA"})
        (*wartosci)[QLatin1String(pole)] = Kontrolki->GetValueFromControl(QLatin1String(pole));
    (*wartosci)[QStringLiteral("CENA_ZAOKRAGLONA")] = AppLog::kJeden;
    // Margin and offset are passed on when they drive the price. Otherwise the offset is sent as
    // an explicit "0", so an old one does not remain in force, and KOREKTA is left out.
    if (automatyczna()) {
        for (const char *pole : {"KOREKTA", "OFFSET"})
            (*wartosci)[QLatin1String(pole)] = Kontrolki->GetValueFromControl(QLatin1String(pole));
    } else {
        (*wartosci)[QStringLiteral("OFFSET")] = QStringLiteral("0");
    }
}
