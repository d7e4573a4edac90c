// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrDpzZalEdc.h"

#include "EditItem.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogProcedura.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynView.h"
#include "uxfrEdytory.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// PrzypiszKontrolki links the amount under this key and Zatwierdz reads it back by the same key,
// so both must go on using the constant.
const QString kCena = QStringLiteral("CENA_WALUTA");
const QString kFkDew = QStringLiteral("FK_DEW");

// The name must be plain ASCII because it is read as Latin-1.
w::TextEdit *tylkoDoOdczytu(const char *nazwa)
{
    return Edytor<w::TextEdit>(QLatin1String(nazwa), w::EditKind::Text,
                               [](w::EditProperties &e) { e.readOnly = true; });
}

}   // namespace

// Only widgets and layout are made here. The document key is not read until BeforeShow, which then
// settles the currency label and whether the spreading option is offered.
TfrDpzZalEdc::TfrDpzZalEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frDpzZalEdc"));
    // This label carries the document key and is not placed by Pozycja, so it gets its parent by
    // hand and stays hidden. BeforeShow and Zatwierdz both read the key from it.
    laFk_Dew = Edytor<w::LabelEdit>(QStringLiteral("laFk_Dew"), w::EditKind::Label);
    laFk_Dew->setParent(this);
    laFk_Dew->hide();
    edPrd_Kod = tylkoDoOdczytu("edPrd_Kod");
    edPrd_Nazwa = tylkoDoOdczytu("edPrd_Nazwa");
    meCena_Waluta = Edytor<w::CalcEdit>(QStringLiteral("meCena_Waluta"), w::EditKind::Calc,
                                        [](w::EditProperties &e) { e.decimalPlaces = 2; });
    // PLN remains on screen when BeforeShow finds no currency in the document's header.
    laWlt_Kod = new QLabel(QStringLiteral("PLN"));
    laWlt_Kod->setObjectName(QStringLiteral("laWlt_Kod"));
    ckProporcjonalnie =
        new QCheckBox(QStringLiteral("Rozdziel kwotę zaliczki proporcjonalnie na wszystkie pozycje faktury"));
    ckProporcjonalnie->setObjectName(QStringLiteral("ckProporcjonalnie"));

    Pozycja(lcgMainHeaderControls, QStringLiteral("Prd_Kod"), QStringLiteral("Asortyment"), edPrd_Kod);
    Pozycja(lcgMainControls, QStringLiteral("Prd_Nazwa"), QStringLiteral("Nazwa"), edPrd_Nazwa);
    Pozycja(lcgMainControls, QStringLiteral("Cena_Waluta"), QStringLiteral("Wartość brutto zaliczki"),
            vyn::views::ZPrzyciskiem(meCena_Waluta, laWlt_Kod));
    Pozycja(lcgMainControls, QStringLiteral("ckProporcjonalnie"), QStringLiteral(" "), ckProporcjonalnie);
    vyn::views::TytulFormularza(
        *this, edycja ? QStringLiteral(" · EDYCJA WARTOŚCI ZALICZKI   · ") : QStringLiteral(" · NOWY ... · "));
}

TfrDpzZalEdc::~TfrDpzZalEdc() = default;

// Ties record fields to the controls. FK_DEW is linked although its label is hidden, because the
// rest of the form takes the document key from that control.
void TfrDpzZalEdc::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    m[kFkDew] = {new TvynDbControl2(laFk_Dew, QString()), QString(), 10, true};
    m[QStringLiteral("PRD_KOD")] = {new TvynDbControl2(edPrd_Kod, QString(), 0), QStringLiteral("Asortyment"), 35,
                                    false};
    m[QStringLiteral("PRD_NAZWA")] = {new TvynDbControl2(edPrd_Nazwa, QString(), 0), QStringLiteral("Nazwa"), 200,
                                      false};
    m[kCena] = {new TvynDbControl2(meCena_Waluta, QStringLiteral("0"), 0), QStringLiteral("Wartość brutto zaliczki"),
                12, true};
    RejestrujKontrolki(&m);
}

// The base runs first, and only then is the document key taken from the hidden label. The key
// serves twice: to find the header with the currency, and to count the document's lines.
void TfrDpzZalEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    const QString dokument = laFk_Dew->value().toString().trimmed();
    const TAppMapa naglowek = vyn::views::RekordKlucza(AppIF->Views.Val(IDX("MI_DEW")), dokument);
    if (const QString waluta = AppLog::vynValue(&naglowek, QStringLiteral("WLT_KOD")); !waluta.isEmpty())
        laWlt_Kod->setText(waluta);
    int linie = 0;
    // Guards the count: an empty or non-numeric key leaves `liczba` false and `linie` at 0, so no
    // condition is built from it and the option stays off.
    bool liczba = false;
    dokument.toInt(&liczba);
    if (TvynView *pozycje = AppIF->Views.Val(IDX("MI_DPZ")); pozycje && liczba) {
        const TvynRecord warunek{{kFkDew, dokument}};
        linie = pozycje->RecordCount(pozycje->MakeWhere(&warunek, QString()));
    }
    // Spreading needs at least two lines: with 1 the box is disabled and its layout item hidden,
    // with 2 both are turned on. Zatwierdz tests the enabled state too, so a check mark on a
    // disabled box has no effect.
    ckProporcjonalnie->setEnabled(linie > 1);
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcickProporcjonalnie"), linie > 1);
}

// Has two exclusive paths. Without an active check mark the base saves this one line; with it the
// base is not called, and the procedure's result becomes the result of the form.
int TfrDpzZalEdc::Zatwierdz()
{
    if (!ckProporcjonalnie->isChecked() || !ckProporcjonalnie->isEnabled())
        return TxfrEdycja::Zatwierdz();
    // The editors have to be accepted before the amount is read below. A failure returns -1 and
    // the procedure is not called.
    if (!PrzyjmijEdytory(this))
        return -1;
    // The database spreads the amount over every line of the document; nothing is saved here.
    return AppLog::Procedura(
        IDX("SPI_P_DPZ_ZAL_PROPORCJONALNIE"),
        {{QStringLiteral("PI_DEW_ID"), laFk_Dew->value().toString().trimmed()},
         {QStringLiteral("PI_KWOTA_ZALICZKI"), Kontrolki ? Kontrolki->GetValueFromControl(kCena) : QString()}});
}
