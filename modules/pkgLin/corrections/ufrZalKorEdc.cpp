// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrZalKorEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppLog.h"
#include "uLinKontrolki.h"
#include "uLinPomoc.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynTable.h"
#include "uxfrEdytory.h"

#include <QCheckBox>
#include <QLabel>

namespace {

namespace w = vyn::widgets;

// The column of the row with the key of the identifier's table; empty when there is none.
QString poleWiersza(const char *identyfikator, const QString &pole, const QString &klucz)
{
    QString wartosc;
    // A key that does not convert to a number above 0 skips the query, so the result stays empty
    // and callers read that as "no row". The key is rebuilt from the converted number, so the raw
    // text of a field never reaches the query.
    if (TvynTable *t = lin::tabela(identyfikator); t && lin::calkowita(klucz) > 0)
        t->SelectFieldPk(wartosc, pole, QString::number(lin::calkowita(klucz)));
    return wartosc;
}

}   // namespace

TfrZalKorEdc::TfrZalKorEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    using vyn::views::Edytor;
    using vyn::views::Kalkulator;
    using vyn::views::Pozycja;
    resize(460, 240);
    edPrd_Kod = Edytor<w::TextEdit>(QStringLiteral("edPrd_Kod"), w::EditKind::Text);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Prd_Kod"), QStringLiteral("Asortyment"), edPrd_Kod);
    edPrd_Nazwa = Edytor<w::TextEdit>(QStringLiteral("edPrd_Nazwa"), w::EditKind::Text);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Prd_Nazwa"), QStringLiteral("Nazwa"), edPrd_Nazwa);
    // Not in the map of PrzypiszKontrolki, so this amount is for display and is not among the
    // bound values. BeforeShow fills it.
    meCena_Waluta_Przed = lin::wylaczony(Kalkulator(QStringLiteral("meCena_Waluta_Przed"), "cxerKwota"));
    // "PLN" here and in Label1 is only the starting text; BeforeShow overwrites both labels with
    // the document's currency.
    laWlt_Kod = lin::napis("laWlt_Kod", QStringLiteral("PLN"));
    lin::rzad(lcgMainControls, "Cena_Waluta_Przed", QStringLiteral("Wartość brutto zaliczki"),
              {meCena_Waluta_Przed, laWlt_Kod});
    meCena_Waluta = Kalkulator(QStringLiteral("meCena_Waluta"), "cxerKwota");
    Label1 = lin::napis("Label1", QStringLiteral("PLN"));
    lin::rzad(lcgMainControls, "Cena_Waluta", QStringLiteral("Po korekcie"), {meCena_Waluta, Label1});
    // Unbound as well: the tick is not stored with the line, it only decides which way Zatwierdz
    // goes.
    ckProporcjonalnie =
        new QCheckBox(QStringLiteral("Rozdziel kwotę zaliczki proporcjonalnie na wszystkie pozycje faktury"));
    ckProporcjonalnie->setObjectName(QStringLiteral("ckProporcjonalnie"));
    Pozycja(lcgMainControls, QStringLiteral("Proporcjonalnie"), QString(), ckProporcjonalnie);
    // Carries the document's id without showing it. BeforeShow and Zatwierdz both read the id from
    // this control, so it has to stay bound to FK_DEW.
    laFk_Dew = Edytor<w::LabelEdit>(QStringLiteral("laFk_Dew"), w::EditKind::Label);
    lin::ukryte(paMain, {laFk_Dew});
    stxTytul->setText(edycja ? QStringLiteral(" · KOREKTA WARTOŚCI ZALICZKI   · ") : QStringLiteral(" · NOWY ... · "));
    stxTytul->adjustSize();
}

TfrZalKorEdc::~TfrZalKorEdc() = default;

void TfrZalKorEdc::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_DEW")] = {new TvynDbControl2(laFk_Dew, QString()), QString(), 10, true};
    m[QStringLiteral("PRD_KOD")] = {new TvynDbControl2(edPrd_Kod, QString(), 0), QStringLiteral("Asortyment"), 35,
                                    true};
    m[QStringLiteral("PRD_NAZWA")] = {new TvynDbControl2(edPrd_Nazwa, QString(), 0), QStringLiteral("Nazwa"), 200,
                                      true};
    // Zatwierdz asks Kontrolki for the amount by this same key, so a rename has to be made in both
    // places.
    m[QStringLiteral("CENA_WALUTA")] = {new TvynDbControl2(meCena_Waluta, QStringLiteral("0"), 4),
                                        QStringLiteral("Po korekcie"), 12, true};
    RejestrujKontrolki(&m);
}

void TfrZalKorEdc::BeforeShow()
{
    // The base goes first because everything below reads laFk_Dew and meCena_Waluta, which must
    // already hold the record's values.
    TxfrEdycja::BeforeShow();
    const QString dokument = laFk_Dew->value().toString().trimmed();
    // Without a document id or a matching row the currency is empty, and both labels then go blank
    // instead of keeping "PLN".
    const QString waluta = poleWiersza("MI_DEW", QStringLiteral("WLT_KOD"), dokument);
    for (QLabel *l : {laWlt_Kod, Label1})
        l->setText(waluta);
    // Before the correction: the amount of the corrected item, else the line's own as opened.
    const QString pozycja = poleWiersza("MI_RBF", QStringLiteral("FK_DPZ_"), IdRekordu);
    // Second step of a two-step lookup: this line's FK_DPZ_ names the corrected item, and the
    // item's CENA_WALUTA is the earlier amount. A line without such a link gives an empty key,
    // which poleWiersza answers with an empty text and no query.
    const QString przed = poleWiersza("MI_DPZ", QStringLiteral("CENA_WALUTA"), pozycja);
    // Copied once, before the user can type, so later changes in meCena_Waluta do not alter the
    // "before" amount.
    meCena_Waluta_Przed->setValue(lin::liczba(przed.isEmpty() ? meCena_Waluta->value().toString() : przed));
    TvynTable *pozycje = lin::tabela("MI_DPZ");
    // A missing table or document id counts as 0 items, which leaves the spread unavailable.
    const int ile = pozycje && lin::calkowita(dokument) > 0
        ? pozycje->RecordCount(QStringLiteral(" WHERE FK_DEW = %1").arg(lin::calkowita(dokument)))
        : 0;
    // With one item there is nothing to spread over: a count of 0 or 1 disables the box, 2 or more
    // enables it.
    ckProporcjonalnie->setEnabled(ile > 1);
}

int TfrZalKorEdc::Zatwierdz()
{
    // Both tests matter: a box that is ticked but disabled must still end in the ordinary save of
    // the single line.
    if (!ckProporcjonalnie->isChecked() || !ckProporcjonalnie->isEnabled())
        return TxfrEdycja::Zatwierdz();
    // The amount is read from the controls below, so the editors have to accept their pending
    // input first. A refusal ends with -1, before the database is touched.
    if (!PrzyjmijEdytory(this))
        return -1;
    // The amount is taken through the binding under its column key, not straight from the editor,
    // so it has the same form as in the bound save. Only the document's id and this amount leave
    // the form here; product code and name are not passed on.
    TAppMapa we{{QStringLiteral("PI_DEW_ID"), laFk_Dew->value().toString().trimmed()},
                {QStringLiteral("PI_KWOTA_ZALICZKI"),
                 Kontrolki ? Kontrolki->GetValueFromControl(QStringLiteral("CENA_WALUTA")) : QString()}};
    return AppLog::SPExecute(IDX("SPI_P_DPZ_ZAL_PROPORCJONALNIE"), &we);
}
