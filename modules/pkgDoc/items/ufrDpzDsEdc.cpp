// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrDpzDsEdc.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "Rounding.h"
#include "uCatSloty.h"
#include "uDpzPomoc.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"

#include <QLabel>
#include <stdexcept>

namespace {

namespace w = vyn::widgets;
using dpz::Calkowita;
using dpz::Napis;
using vyn::rtl::roundHalfAway;
using vyn::views::Pozycja;

// The default of the bound controls, and also the "no" that flag columns such as WLT_PODSTAWOWA
// are compared with.
const QString kZeroDpzDsEdc = QStringLiteral("0");
const QString kOpisDpzDsEdc = QStringLiteral("opis...");
// The key under which AfterCreate looks for the function; it has to match the registered name
// exactly.
const QString kKodUDostawcy = QStringLiteral("Prd_Kod_U_Dostawcy");

// The value of the editor; 1 where it is 0 or less (a factor or a rate that is not set).
double dodatnia(const w::EditorWidget *e)
{
    const double v = e->value().toDouble();
    // Przelicz divides by one of these values, so a 0 must not get through.
    return v > 0 ? v : 1.0;
}

// The editor starts disabled: the form fills it and the user only reads it.
w::TextEdit *tekstDpzDsEdc(const QString &nazwa)
{
    auto *e = vyn::views::Edytor<w::TextEdit>(nazwa, w::EditKind::Text);
    e->setEnabled(false);
    return e;
}

}   // namespace

// Builds the controls and nothing more. Columns are bound in PrzypiszKontrolki, and the labels,
// the rate and the computed price are filled in AfterCreate.
TfrDpzDsEdc::TfrDpzDsEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    using vyn::views::Edytor;
    using vyn::views::Kalkulator;
    edProdukt = Edytor<w::ButtonEdit>(QStringLiteral("edProdukt"), w::EditKind::ButtonEdit);
    edProdukt->setEnabled(false);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Produkt"), QStringLiteral("Produkt"), edProdukt);
    edPrd_Nazwa = tekstDpzDsEdc(QStringLiteral("edPrd_Nazwa"));
    Pozycja(lcgMainHeaderControls, QStringLiteral("Prd_Nazwa"), QStringLiteral("Nazwa"), edPrd_Nazwa);

    auto *ceny = new w::LayoutGroup(QStringLiteral("lcgCeny"), w::LayoutGroup::Horizontal);
    lcgMainControls->addItem(ceny);
    lcgCena = new w::LayoutGroup(QStringLiteral("lcgCena"), w::LayoutGroup::Horizontal);
    lcgCena->setCaption(QStringLiteral("Cena zakupu"));
    ceny->addItem(lcgCena);
    // The price per line unit, the only one of the two prices that can be typed.
    meCena_Waluta = Kalkulator(QStringLiteral("meCena_Waluta"), "cxerFrCena_Zakupu");
    Pozycja(lcgCena, QStringLiteral("Cena_Waluta"), QString(), meCena_Waluta)->setCaptionVisible(false);
    lliJm = Napis(QStringLiteral("lliJm"), QStringLiteral("/jm"));
    Pozycja(lcgCena, QStringLiteral("Jm"), QString(), lliJm)->setCaptionVisible(false);
    Pozycja(lcgCena, QStringLiteral("Rowne"), QString(), Napis(QStringLiteral("laRowne"), QStringLiteral("=")))
        ->setCaptionVisible(false);
    auto *bazowa = new w::LayoutGroup(QStringLiteral("lcgCenaBazowa"), w::LayoutGroup::Horizontal);
    bazowa->setCaption(QStringLiteral("w jednostce bazowej"));
    ceny->addItem(bazowa);
    // Computed by Przelicz and disabled, so it cannot drift from the price it is derived from.
    meCena_Zakupu = Kalkulator(QStringLiteral("meCena_Zakupu"), "cxerFrCena_Zakupu");
    meCena_Zakupu->setEnabled(false);
    Pozycja(bazowa, QStringLiteral("Cena_Zakupu"), QString(), meCena_Zakupu)->setCaptionVisible(false);
    lliJm_Bazowa_Kod2 = Napis(QStringLiteral("lliJm_Bazowa_Kod2"), QStringLiteral("jm"));
    Pozycja(bazowa, QStringLiteral("Jm_Bazowa_Kod2"), QString(), lliJm_Bazowa_Kod2)->setCaptionVisible(false);

    cbFk_Svt = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Svt"), w::EditKind::ComboBox);
    Pozycja(lcgMainControls, QStringLiteral("Fk_Svt"), QStringLiteral("Stawka VAT"), cbFk_Svt);
    edKurs = tekstDpzDsEdc(QStringLiteral("edKurs"));
    // The layout item is kept because AfterCreate hides the whole row, caption included, for a
    // document in the base currency.
    lciKurs = Pozycja(lcgMainControls, QStringLiteral("Kurs"), QStringLiteral("Kurs"), edKurs);
    edKod_U_Dostawcy = tekstDpzDsEdc(QStringLiteral("edKod_U_Dostawcy"));
    Pozycja(lcgMainControls, QStringLiteral("Kod_U_Dostawcy"), QStringLiteral("Kod u dostawcy"), edKod_U_Dostawcy);

    // Bound or used in the arithmetic, never shown.
    edFk_Dew = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Dew"), w::EditKind::ButtonEdit);
    edJm_Kod = Edytor<w::TextEdit>(QStringLiteral("edJm_Kod"), w::EditKind::Text);
    meJm_Przelicznik_Licznik = Kalkulator(QStringLiteral("meJm_Przelicznik_Licznik"), "cxerIlosc");
    meJm_Przelicznik_Mianownik = Kalkulator(QStringLiteral("meJm_Przelicznik_Mianownik"), "cxerIlosc");
    meKwl_Kurs = Kalkulator(QStringLiteral("meKwl_Kurs"), "cxerKursWaluty");
    dpz::Ukryj(paMain, {edFk_Dew, edJm_Kod, meJm_Przelicznik_Licznik, meJm_Przelicznik_Mianownik, meKwl_Kurs});

    stxTytul->setText(edycja ? QStringLiteral(" · EDYCJA POZYCJI DOKUMENTU · ")
                             : QStringLiteral(" · NOWA POZYCJA DOKUMENTU · "));
    stxTytul->adjustSize();
    // Only the price is connected. The factors and the rate also enter the result, so whoever sets
    // them has to call Przelicz, as AfterCreate does.
    connect(meCena_Waluta, &w::EditorWidget::valueChanged, this, &TfrDpzDsEdc::Przelicz);
}

// Defined here because the header only declares TvynEditId2, and the unique_ptr needs the complete
// type to delete it.
TfrDpzDsEdc::~TfrDpzDsEdc() = default;

// Binds the editors to the columns, then gives the pickers their views. The product comes last: it
// is read from the stored line and the labels below need its record.
void TfrDpzDsEdc::PrzypiszKontrolki()
{
    m_dokument = new TvynEditId2(edFk_Dew, kZeroDpzDsEdc);
    m_stawka = new TvynComboBoxId2(cbFk_Svt, kZeroDpzDsEdc, false);
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_DEW")] = {m_dokument, kOpisDpzDsEdc, 10, true};
    m[QStringLiteral("CENA_WALUTA")] = {new TvynDbControl2(meCena_Waluta, kZeroDpzDsEdc, 0), kOpisDpzDsEdc, 12, true};
    m[QStringLiteral("JM_KOD")] = {new TvynDbControl2(edJm_Kod, kZeroDpzDsEdc, 0), kOpisDpzDsEdc, 7, true};
    m[QStringLiteral("JM_PRZELICZNIK_LICZNIK")] = {new TvynDbControl2(meJm_Przelicznik_Licznik, kZeroDpzDsEdc, 0),
                                                   kOpisDpzDsEdc, 12, true};
    m[QStringLiteral("JM_PRZELICZNIK_MIANOWNIK")] = {new TvynDbControl2(meJm_Przelicznik_Mianownik, kZeroDpzDsEdc, 0),
                                                     kOpisDpzDsEdc, 12, true};
    m[QStringLiteral("FK_SVT")] = {m_stawka, kOpisDpzDsEdc, 10, true};
    RejestrujKontrolki(&m);

    // The rate logic supplies the condition that limits the VAT rates offered; the list then
    // starts with the highest.
    TAppMapa params, wynik;
    TLog::OperacjaObiektu(IDX("MI_SVT"), TLog::iWARIANTY, &params, this, 0, &wynik);
    m_stawka->SetView(AppIF->Views.Val(IDX("MI_SVT")), QStringLiteral("KOD"),
                      AppLog::vynValue(&wynik, QStringLiteral("WHERE")), QStringLiteral("WARTOSC DESC"));
    m_dokument->SetView(AppIF->Views.Val(IDX("MI_DEW")), QStringLiteral("KOD"), QString());
    // Shown only and absent from the links registered above, so the form holds this control
    // itself.
    m_produkt = std::make_unique<TvynEditId2>(edProdukt, kZeroDpzDsEdc);
    m_produkt->SetView(AppIF->Tables.Val(IDX("MI_PRD")), QStringLiteral("KOD"), QString());
    QString prd;
    // Without the table or a line id above 0 the product key stays empty, and the test for an
    // empty ID below ends the opening.
    if (TvynTable *linie = AppIF->Tables.Val(IDX("MI_DPZ")); linie && Calkowita(IdRekordu) > 0)
        linie->SelectFieldPk(prd, QStringLiteral("FK_PRD"), QString::number(Calkowita(IdRekordu)));
    m_produkt->ChangeId(Calkowita(prd));
    if (produkt("ID").isEmpty())
        throw std::runtime_error("TfrDpzDsEdc: no stored line " + IdRekordu.toStdString());
    edPrd_Nazwa->setValue(produkt("NAZWA"));
    const QString waluta = AppData ? AppLog::vynValue(&AppData->Waluta(), QStringLiteral("KOD")) : QString();
    lliJm_Bazowa_Kod2->setText(waluta + QStringLiteral(" / ") + produkt("RD_JM_SYMBOL"));
}

// The column of the document picked in edFk_Dew; empty as long as PrzypiszKontrolki has not
// created the control. produkt follows the same rule.
QString TfrDpzDsEdc::dokument(const char *kolumna) const
{
    return m_dokument ? m_dokument->GetValue(QLatin1String(kolumna)) : QString();
}

QString TfrDpzDsEdc::produkt(const char *kolumna) const
{
    return m_produkt ? m_produkt->GetValue(QLatin1String(kolumna)) : QString();
}

void TfrDpzDsEdc::AfterCreate()
{
    TxfrEdycja::AfterCreate();
    const double kurs = AppLog::vynStrToDouble(dokument("KWL_KURS"), 0.0);
    // A missing, unreadable or zero rate becomes 1, which leaves the price unconverted.
    meKwl_Kurs->setValue(kurs == 0 ? 1.0 : kurs);
    // Only an explicit "0" marks a foreign currency; an empty value is treated as the base
    // currency and hides the rate.
    const bool obca = dokument("WLT_PODSTAWOWA") == kZeroDpzDsEdc;
    if (obca) {
        const QString waluta = AppData ? AppLog::vynValue(&AppData->Waluta(), QStringLiteral("KOD")) : QString();
        edKurs->setValue(dpz::TekstKursu(dokument("WLT_KOD"), dokument("KWL_KURS"), dokument("KWL_Z_DNIA"), waluta));
    } else {
        edKurs->setValue(QString());
    }
    lciKurs->setVisible(obca);
    lliJm->setText(QString(dokument("WLT_KOD") + QStringLiteral(" / ") + edJm_Kod->value().toString()));
    if (Nowy) {
        // A new line starts with the VAT rate the product has for purchases.
        m_stawka->ChangeId(Calkowita(produkt("FK_SVT_ZAKUP")));
        edJm_Kod->setValue(produkt("RD_JM_SYMBOL"));
    }
    // The supplier's code, from the named function when a module registered it.
    QString kod;
    // The function is optional: without it the code stays empty, a warning goes to the log if
    // there is one, and the form still opens.
    if (IF && IF->Funkcje.Exs(kKodUDostawcy)) {
        TvynParametry p;
        p.InsOvr(QStringLiteral("PRODUKT::ID"), m_produkt->GetId());
        p.InsOvr(QStringLiteral("KONTRAHENT::ID"), dokument("FK_KNT"));
        kod = IF->F(kKodUDostawcy, &p).toString();
    } else if (IF && IF->Log) {
        IF->Log->Warning(QStringLiteral("[TfrDpzDsEdc] Brak funkcji ") + kKodUDostawcy);
    }
    edKod_U_Dostawcy->setValue(kod);
    // Needed here because setting the rate above does not start the calculation by itself.
    Przelicz();
    ControlsDep(1);
}

// Converts the price per line unit into the price per base unit. With a factor of 12/1, a price of
// 24 and a rate of 4.25, the ratio 1/12 becomes 0.0833, the converted price is 102, and the result
// is 0.0833 * 102 = 8.4966. The product is not rounded again. WczytajWartosci saves this very
// number.
void TfrDpzDsEdc::Przelicz()
{
    const double l = dodatnia(meJm_Przelicznik_Licznik);
    const double m = dodatnia(meJm_Przelicznik_Mianownik);
    const double k = dodatnia(meKwl_Kurs);
    meCena_Zakupu->setValue(roundHalfAway(m / l, 4) * roundHalfAway(meCena_Waluta->value().toDouble() * k, 6));
}

QString TfrDpzDsEdc::ZwrocDkmKod(const QString &id) const
{
    QString kod;
    // An id of 0 or less cannot name a kind, so the table is not asked.
    if (TvynTable *rodzaje = AppIF->Tables.Val(IDX("MI_DKM")); rodzaje && Calkowita(id) > 0)
        rodzaje->SelectFieldPk(kod, QStringLiteral("KOD"), QString::number(Calkowita(id)));
    return kod;
}

void TfrDpzDsEdc::ControlsDep(int sekcja)
{
    // Before the form is created its controls and pickers cannot be relied on, so an early call
    // does nothing.
    if (!Utworzony)
        return;
    if (sekcja != 1) {
        AppIF->Kom(QStringLiteral("Próba wywołania nieistniejącej sekcji ") + QString::number(sekcja)
                       + QStringLiteral("!"),
                   vynKmn::kmnBlad);
        return;
    }
    // Both conditions must hold: the product is a final one and the document kind has the code
    // "PW".
    if (produkt("PRODUKT_KONCOWY") != QLatin1String("1") || ZwrocDkmKod(dokument("FK_DKM")) != QLatin1String("PW"))
        return;
    TAppMapa params{{QStringLiteral("DATA_WYSTAWIENIA"), dokument("DATA_WYSTAWIENIA")}};
    TAppMapa wynik;
    // Asks for the evidence price of the base product on the document's issue date. Only the
    // success of the call matters: the returned map is not read, so the price keeps its value and
    // is merely relabelled and locked.
    if (TLog::OperacjaObiektu(IDX("MI_PRD"), sloty::prd::kCenaEwidencyjna, &params, this,
                              Calkowita(produkt("FK_PRD_BAZOWY")), &wynik)
        > 0) {
        lcgCena->setCaption(QStringLiteral("Cena ewidencyjna"));
        lcgCena->setEnabled(false);
    }
}

// Lets the base class collect all bound columns and passes on only those this form may change. The
// unit and its factors are bound for the arithmetic and would otherwise be written too.
void TfrDpzDsEdc::WczytajWartosci(TMapa *wartosci)
{
    if (!wartosci)
        return;
    TMapa wszystkie;
    TxfrEdycja::WczytajWartosci(&wszystkie);
    wartosci->clear();
    // FK_DEW is not corrected here, but the checks in LogDpz find the document header by it. A
    // column the base class did not supply would be sent as an empty text.
    for (const char *kolumna : {"CENA_WALUTA", "FK_SVT", "FK_DEW"})
        (*wartosci)[QLatin1String(kolumna)] = wszystkie[QLatin1String(kolumna)];
    (*wartosci)[QStringLiteral("CENA_ZAKUPU")] = vyn::rtl::FloatToStr(meCena_Zakupu->value().toDouble());
}
