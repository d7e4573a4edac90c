// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrCenEdc_.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uPrlFormy.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"

#include <QLabel>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// The steps offered, as written; a stored step shows as the item of its value.
const QStringList kKroki = {QStringLiteral("0,000001"), QStringLiteral("0,00001"), QStringLiteral("0,0001"),
                            QStringLiteral("0,001"),    QStringLiteral("0,01"),    QStringLiteral("0,10"),
                            QStringLiteral("1,00"),     QStringLiteral("10,00")};

// Each call reads the box anew and no tick state is cached, so a handler that runs while another
// box is being changed still sees the current values.
bool zaznaczone(const w::CheckBoxEdit *ck)
{
    return ck->value().toBool();
}

// A setting's row: its "Zmień" box, then its control under its caption.
void zPolemZmien(w::LayoutGroup *grupa, const char *nazwa, const char *podpis, w::CheckBoxEdit *zmien,
                 QWidget *kontrolka, QLabel *za = nullptr)
{
    // The item names come from the arguments. For "Cena" the group is lcgCena, the box ckCena_
    // gives the item Cena_ and the control gets the item Cena, so the trailing underscore keeps
    // the two apart.
    auto *rzad = new w::LayoutGroup(QStringLiteral("lcg") + QLatin1String(nazwa), w::LayoutGroup::Horizontal);
    // mid(2) drops the two-letter prefix of the object name, so a box passed here needs its name
    // set beforehand, with a prefix of exactly that length.
    Pozycja(rzad, zmien->objectName().mid(2), QString(), zmien)->setCaptionVisible(false);
    Pozycja(rzad, QLatin1String(nazwa), QString::fromUtf8(podpis), kontrolka);
    // The label after the control is optional; laWlt_Kod, for instance, becomes the item Wlt_Kod.
    if (za)
        Pozycja(rzad, za->objectName().mid(2), QString(), za)->setCaptionVisible(false);
    grupa->addItem(rzad);
}

}   // namespace

TfrCenEdc_::TfrCenEdc_(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frCenEdc_"));
    edFk_Cnn = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Cnn"), w::EditKind::ButtonEdit);
    edFk_Cnn->setReadOnly(true);
    edFk_Wlt = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Wlt"), w::EditKind::ButtonEdit);
    edFk_Wlt->setReadOnly(true);
    meCena = vyn::views::Kalkulator(QStringLiteral("meCena"), "cxerFrCena_Sprzedazy");
    rgCena_Aktualizowana = prl::RadioAktualizacji();
    meMarza = vyn::views::Kalkulator(QStringLiteral("meMarza"), "cxerKwota");
    cbZaokraglenie = prl::KombiKrokow("cbZaokraglenie", kKroki);
    meOffset = vyn::views::Kalkulator(QStringLiteral("meOffset"), "cxerKwota");
    edBrutto = Edytor<w::TextEdit>(QStringLiteral("edBrutto"), w::EditKind::Text);
    edBrutto->setReadOnly(true);
    ckCena_ = prl::Pole("ckCena_", "Zmień");
    ckMarza_ = prl::Pole("ckMarza_", "Zmień");
    ckCena_Aktualizowana_ = prl::Pole("ckCena_Aktualizowana_", "Zmień");
    ckZaokraglenie_ = prl::Pole("ckZaokraglenie_", "Zmień");
    ckOffset_ = prl::Pole("ckOffset_", "Zmień");
    laWlt_Kod = prl::Napis("laWlt_Kod");
    laWlt_Kod2 = prl::Napis("laWlt_Kod2");

    Pozycja(lcgMainHeaderControls, QStringLiteral("Fk_Cnn"), QStringLiteral("Cennik"), edFk_Cnn);
    auto *typ = new w::LayoutGroup(QStringLiteral("lcgTyp"), w::LayoutGroup::Horizontal);
    Pozycja(typ, QStringLiteral("Fk_Wlt"), QStringLiteral("Waluta"), edFk_Wlt);
    Pozycja(typ, QStringLiteral("Brutto"), QString(), edBrutto)->setCaptionVisible(false);
    prl::Obrazek(typ, "lciImg", "Cena brutto z podatkiem VAT", QStyle::SP_FileDialogInfoView);
    lcgMainHeaderControls->addItem(typ);
    zPolemZmien(lcgMainControls, "Cena", "Cena sprzedaży", ckCena_, meCena);
    zPolemZmien(lcgMainControls, "Marza", "Marża", ckMarza_, meMarza, prl::Napis("laMarzaProcent", "%"));
    zPolemZmien(lcgMainControls, "Cena_Aktualizowana", "", ckCena_Aktualizowana_, rgCena_Aktualizowana);
    zPolemZmien(lcgMainControls, "Zaokraglenie", "Zaokrąglenie", ckZaokraglenie_, cbZaokraglenie, laWlt_Kod);
    zPolemZmien(lcgMainControls, "Offset", "Korekta (offset)", ckOffset_, meOffset, laWlt_Kod2);

    vyn::views::TytulFormularza(
        *this, edycja ? QStringLiteral(" · EDYCJA CENY SPRZEDAŻY · ") : QStringLiteral(" · NOWA CENA · "));
    // A value the caller has already put under this key is kept; MI_CEN is filled in only when the
    // key is absent.
    if (Params && Params->count(QStringLiteral("_@MI_FOR_FILL")) == 0)
        (*Params)[QStringLiteral("_@MI_FOR_FILL")] = QString::number(IDX("MI_CEN"));
    // The company may have changed its price precisions since the login: the values kept then are
    // renewed for the editors that read them.
    if (AppData)
        for (const char *pole : {"CENY_SPRZEDAZY_PRECYZJA", "CENY_ZAKUPU_PRECYZJA"})
            AppData->Wartosci()[QLatin1String(pole)] = AppLog::Konfiguracja(QLatin1String(pole));

    // The price and margin boxes have handlers of their own because each unticks the other. The
    // remaining three are independent and share one handler that only refreshes the enabled
    // states.
    connect(ckMarza_, &w::EditorWidget::valueChanged, this, &TfrCenEdc_::ckMarza_Click);
    connect(ckCena_, &w::EditorWidget::valueChanged, this, &TfrCenEdc_::ckCena_Click);
    for (w::CheckBoxEdit *ck : {ckCena_Aktualizowana_, ckZaokraglenie_, ckOffset_})
        connect(ck, &w::EditorWidget::valueChanged, this, &TfrCenEdc_::ckCena_Aktualizowana_Click);
    // Connected before PrzypiszKontrolki creates m_waluta, which is why edFk_WltChange tests that
    // pointer.
    connect(edFk_Wlt, &w::EditorWidget::valueChanged, this, &TfrCenEdc_::edFk_WltChange);
}

TfrCenEdc_::~TfrCenEdc_() = default;

// Has to run before BeforeShow, which reads m_cennik without a null test. The map keys are the
// column names under which the values are later collected for saving.
void TfrCenEdc_::PrzypiszKontrolki()
{
    m_cennik = new TvynEditId2(edFk_Cnn, QStringLiteral("0"));
    m_waluta = new TvynEditId2(edFk_Wlt, QString());
    if (AppIF) {
        m_cennik->SetView(AppIF->Views.Val(IDX("MI_CNN")), QStringLiteral("KOD"), QString());
        m_waluta->SetView(AppIF->Tables.Val(IDX("MI_WLT")), QStringLiteral("KOD"), QString());
    }
    m_waluta->SetNotifyCodeChanges(true);
    // None is editable on an edited record, and the form always edits: each starts disabled.
    const QString &opis = prl::kEtykietaOpisu;
    const auto kalk = [](w::CalcEdit *e) { return new TvynDbControl2(e, QStringLiteral("0"), 0); };
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_CNN")] = {m_cennik, opis, 10, false};
    m[QStringLiteral("CENA_WALUTA")] = {kalk(meCena), opis, 12, false};
    m[QStringLiteral("CENA_AKTUALIZOWANA")] = {new TvynDbControl2(rgCena_Aktualizowana, 0), opis, 10, false};
    m[QStringLiteral("KOREKTA")] = {kalk(meMarza), opis, 12, false};
    m[QStringLiteral("ZAOKRAGLENIE")] = {new prl::TKrokZaokraglenia(cbZaokraglenie, QStringLiteral("0.01")), opis, 10,
                                         false};
    m[QStringLiteral("OFFSET")] = {kalk(meOffset), opis, 12, false};
    RejestrujKontrolki(&m);
}

// The base runs first, then the margin is overwritten with KOREKTA of the price list, so the user
// starts from the list's margin and not from that of a single price. The currency is set from the
// price list before the labels are filled; the direct call to edFk_WltChange fills them even if no
// change signal came.
void TfrCenEdc_::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    meMarza->setValue(prl::Liczba(m_cennik->GetValue(QStringLiteral("KOREKTA"))));
    prl::WalutaITypCennika(this, m_cennik, m_waluta, edBrutto, "lciImg");
    edFk_WltChange();
}

void TfrCenEdc_::ControlsDep(int sekcja)
{
    // Section 1 is the only one this form has; another number reports the error and leaves the
    // enabled states as they were.
    if (sekcja != 1) {
        prl::NieistniejacaSekcja(sekcja);
        return;
    }
    const std::pair<w::CheckBoxEdit *, QWidget *> pary[] = {{ckMarza_, meMarza},
                                                            {ckCena_, meCena},
                                                            {ckCena_Aktualizowana_, rgCena_Aktualizowana},
                                                            {ckZaokraglenie_, cbZaokraglenie},
                                                            {ckOffset_, meOffset}};
    // All five states are worked out again from the boxes on every call, so a handler need not say
    // which box changed. A new setting needs a pair here as well as its row and its link in
    // PrzypiszKontrolki.
    for (const auto &[ck, kontrolka] : pary)
        kontrolka->setEnabled(zaznaczone(ck));
}

// With the price ticked, ticking the margin unticks the price. If that raises ckCena_Click, it
// finds its own box empty and leaves the margin alone, so the two handlers cannot go on calling
// each other. Both boxes may be empty at once.
void TfrCenEdc_::ckMarza_Click()
{
    if (zaznaczone(ckMarza_))
        ckCena_->setValue(false);
    ControlsDep(1);
}

// The mirror of ckMarza_Click: the box just ticked wins and the other is cleared before the
// controls are enabled.
void TfrCenEdc_::ckCena_Click()
{
    if (zaznaczone(ckCena_))
        ckMarza_->setValue(false);
    ControlsDep(1);
}

void TfrCenEdc_::ckCena_Aktualizowana_Click()
{
    ControlsDep(1);
}

// Both labels, beside the rounding step and beside the offset, show the same currency code; they
// are empty while m_waluta does not exist.
void TfrCenEdc_::edFk_WltChange()
{
    const QString kod = m_waluta ? m_waluta->GetValue(QStringLiteral("KOD")) : QString();
    laWlt_Kod->setText(kod);
    laWlt_Kod2->setText(kod);
}

// The base version is not called: the caller's map is replaced as a whole by what the controls
// give, so entries put there earlier are lost. Without a map or registered controls nothing is
// changed.
void TfrCenEdc_::WczytajWartosci(TMapa *wartosci)
{
    if (!wartosci || !Kontrolki)
        return;
    *wartosci = Kontrolki->GetValuesFromControls(true);
    // The flag is added only beside other values. Put into an empty map it would become a change
    // of its own, and an edit with nothing to save would still have a column to write.
    if (!wartosci->empty())
        (*wartosci)[QStringLiteral("CENA_ZAOKRAGLONA")] = QStringLiteral("0");
}
