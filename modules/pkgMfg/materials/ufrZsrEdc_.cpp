// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrZsrEdc_.h"

#include "EditorTypes.h"
#include "Editors.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogProcedura.h"
#include "uMfgFormy.h"
#include "uZsrFormy.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "uxfrEdytory.h"

#include <QLabel>
#include <tuple>

namespace w = vyn::widgets;
namespace v = vyn::views;

TfrZsrEdc_::TfrZsrEdc_(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frZsrEdc_"));
    std::tie(edFk_Prd, meIlosc_Receptura, meIlosc_Zuzyta, laJm1, laJm2) =
        zsr::KontrolkiIlosci(lcgMainControls, "Zużycie wg norm").krotka();
    // The text "Zmień" belongs to the box itself, which is why the layout item below hides its own
    // caption.
    ckPrzyczyna_Korekty = v::Edytor<w::CheckBoxEdit>(
        QStringLiteral("ckPrzyczyna_Korekty"), w::EditKind::CheckBox,
        [](w::EditProperties &e) { e.extra[QStringLiteral("Caption")] = QStringLiteral("Zmień"); });
    meUwagi = v::Edytor<w::MemoEdit>(QStringLiteral("meUwagi"), w::EditKind::Memo);
    v::Pozycja(lcgMainControls, QStringLiteral("Przyczyna_Korekty"), QString(), ckPrzyczyna_Korekty)
        ->setCaptionVisible(false);
    v::Pozycja(lcgMainControls, QStringLiteral("Uwagi"), QStringLiteral("Przyczyna korekty"), meUwagi)
        ->setFillsVertically(true);
    ckRezerwuj = zsr::PoleRezerwacji(lcgMainControls);
    mfg::BezNaglowka(*this);
    mfg::Tytul(*this, " · KOREKTA ZUŻYCIA · ");
    if (Params)
        (*Params)[QStringLiteral("_@MI_FOR_FILL")] = QString::number(IDX("MI_ZSR"));
    // The slot covers later changes only. The direct call that follows sets the starting state,
    // since no change has been signalled yet and the memo would otherwise not match the box.
    connect(ckPrzyczyna_Korekty, &w::EditorWidget::valueChanged, this, &TfrZsrEdc_::ckPrzyczyna_KorektyClick);
    ControlsDep(1);
}

TfrZsrEdc_::~TfrZsrEdc_() = default;

void TfrZsrEdc_::PrzypiszKontrolki()
{
    Produkt = zsr::PickerProduktu(edFk_Prd);
    const QString opis = mfg::kEtykietaOpisu;
    // Only the two quantities and the material are bound to columns. The reason and both boxes are
    // not, so Zatwierdz reads them straight from their editors.
    TvynDbControlLinks2 m;
    m[QStringLiteral("ILOSC_RECEPTURA")] = {new TvynDbControl2(meIlosc_Receptura, QStringLiteral("0"), 0), opis, 12,
                                            false};
    m[QStringLiteral("ILOSC_ZUZYTA")] = {new TvynDbControl2(meIlosc_Zuzyta, QStringLiteral("0"), 0), opis, 12, true};
    m[QStringLiteral("FK_PRD")] = {Produkt, opis, 10, false};
    RejestrujKontrolki(&m);
}

void TfrZsrEdc_::ControlsDep(int sekcja)
{
    // Section 1 is the only one; another number is reported as an error and changes no control.
    if (sekcja != 1) {
        if (AppIF)
            AppIF->Kom(QStringLiteral("Próba wywołania nieistniejącej sekcji %1!").arg(sekcja), vynKmn::kmnBlad, 0);
        return;
    }
    // Unticking only disables the memo. Its text stays, so ticking again brings it back.
    meUwagi->setEnabled(ckPrzyczyna_Korekty->value().toBool());
}

void TfrZsrEdc_::ckPrzyczyna_KorektyClick()
{
    ControlsDep(1);
}

void TfrZsrEdc_::AfterCreate()
{
    // The base call comes first because the reservation settings below are looked up by the
    // material the form holds.
    TxfrEdycja::AfterCreate();
    const QString produkt = QString::number(Produkt ? Produkt->GetId() : 0);
    TvynTable *produkty = AppIF ? AppIF->Tables.Val(IDX("MI_PRD")) : nullptr;
    QString partiami, automat;
    // A failed read is cleared to empty, which matches neither value tested below, so a material
    // that cannot be read does not get the box.
    if (!produkty || produkty->SelectFieldPk(partiami, QStringLiteral("REZERWACJA_PARTII"), produkt) <= 0)
        partiami.clear();
    if (!produkty || produkty->SelectFieldPk(automat, QStringLiteral("REZERWACJA_PARTII_AUTOMAT"), produkt) <= 0)
        automat.clear();
    // The first setting at "0" is enough to offer the box. With "1" it depends on the second: "1"
    // and "1" show it, "1" and "0" hide it.
    const bool widoczna = partiami.trimmed() == u"0" || automat.trimmed() == u"1";
    // One flag serves for showing and ticking, so a hidden box is also unticked and Zatwierdz
    // sends "0" for the reservation.
    zsr::PokazRezerwacje(*this, ckRezerwuj, widoczna, widoczna);
}

void TfrZsrEdc_::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    zsr::PokazJednostke(Produkt, laJm1, laJm2);
}

void TfrZsrEdc_::WczytajWartosci(TMapa *wartosci)
{
    // The base is not called: the map is replaced as a whole by the values of the bound controls,
    // and anything the caller had put in it is lost. Without bindings it ends up empty.
    if (wartosci)
        *wartosci = Kontrolki ? Kontrolki->GetValuesFromControls(false) : TMapa();
}

int TfrZsrEdc_::Zatwierdz()
{
    // Input still pending in an editor has to be accepted before the values are read below; a
    // refusal stops the confirmation with -1.
    if (!PrzyjmijEdytory(this))
        return -1;
    // The items travel as a key list; anything else runs nothing.
    const QStringList pozycje =
        vyn::views::KluczeCalkowite(AppLog::vynValue(Params, QStringLiteral("ZPRPZ_ID_LIST"), QStringLiteral("0")));
    // Stopping here also keeps the procedure from being called with an empty item list.
    if (pozycje.isEmpty())
        return -1;
    // The box is read once, so the flag and the text sent below agree: unticked gives "0" and an
    // empty reason even when the memo still holds text.
    const bool zmien = ckPrzyczyna_Korekty->value().toBool();
    // The procedure's result is returned unchanged as the result of the confirmation. The quantity
    // is the total typed for all listed items, not an amount per item.
    return AppLog::Procedura(
        IDX("SPI_P_ZSR_KOREKTA"),
        {{QStringLiteral("PI_PRD_ID"), QString::number(Produkt ? Produkt->GetId() : 0)},
         {QStringLiteral("PI_ZPRPZ_ID_LIST"), pozycje.join(u',')},
         {QStringLiteral("PI_ILOSC"),
          Kontrolki ? Kontrolki->GetValueFromControl(QStringLiteral("ILOSC_ZUZYTA")) : QString()},
         {QStringLiteral("PI_REZERWACJA"), ckRezerwuj->value().toBool() ? QStringLiteral("1") : QStringLiteral("0")},
         {QStringLiteral("PI_PRZYCZYNA_KOREKTY"), zmien ? QStringLiteral("1") : QStringLiteral("0")},
         {QStringLiteral("PI_PRZYCZYNA"), zmien ? meUwagi->value().toString() : QString()}});
}

#include "moc_ufrZsrEdc_.cpp"
