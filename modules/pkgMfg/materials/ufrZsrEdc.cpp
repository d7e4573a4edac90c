// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrZsrEdc.h"

#include "EditorTypes.h"
#include "Editors.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uMfgFormy.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynTable.h"
#include "uZsrFormy.h"

#include <QLabel>
#include <tuple>

namespace w = vyn::widgets;
namespace v = vyn::views;

// The constructor creates the editors and their layout; PrzypiszKontrolki later ties them to the
// columns.
TfrZsrEdc::TfrZsrEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frZsrEdc"));
    // The order must follow the tuple of KontrolkiIlosci. The two quantity editors share one type,
    // as do the two unit labels, so swapping them would compile and silently exchange norm and
    // consumption.
    std::tie(edFk_Prd, meIlosc_Receptura, meIlosc_Zuzyta, laJm1, laJm2) =
        zsr::KontrolkiIlosci(lcgMainControls, "Norma zużycia").krotka();
    edPrzeznaczenie = v::Edytor<w::TextEdit>(QStringLiteral("edPrzeznaczenie"), w::EditKind::Text);
    meUwagi = v::Edytor<w::MemoEdit>(QStringLiteral("meUwagi"), w::EditKind::Memo);
    cbFk_Zsr_Epr = v::Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Zsr_Epr"), w::EditKind::ComboBox);
    laFk_Dpz = v::Edytor<w::LabelEdit>(QStringLiteral("laFk_Dpz"), w::EditKind::Label);
    laFk_Zsr_Zprpz = v::Edytor<w::LabelEdit>(QStringLiteral("laFk_Zsr_Zprpz"), w::EditKind::Label);
    v::Pozycja(lcgMainControls, QStringLiteral("Przeznaczenie"), QStringLiteral("Przeznaczenie"), edPrzeznaczenie);
    v::Pozycja(lcgMainControls, QStringLiteral("Fk_Zsr_Epr"), QStringLiteral("Etap"), cbFk_Zsr_Epr);
    v::Pozycja(lcgMainControls, QStringLiteral("Uwagi"), QStringLiteral("Przyczyna korekty"), meUwagi)
        ->setFillsVertically(true);
    ckRezerwuj = zsr::PoleRezerwacji(lcgMainControls);
    // The order line and the order item are not for the user, but their labels are bound in
    // PrzypiszKontrolki like the other editors. They are therefore hidden rather than left out.
    v::Pozycja(lcgMainControls, QStringLiteral("Fk_Dpz"), QString(), laFk_Dpz)->hide();
    v::Pozycja(lcgMainControls, QStringLiteral("Fk_Zsr_Zprpz"), QString(), laFk_Zsr_Zprpz)->hide();
    mfg::BezNaglowka(*this);
    mfg::Tytul(*this, " · KOREKTA ZUŻYCIA · ");
    if (Params)
        (*Params)[QStringLiteral("_@MI_FOR_FILL")] = QString::number(IDX("MI_ZSR"));
}

TfrZsrEdc::~TfrZsrEdc() = default;

void TfrZsrEdc::PrzypiszKontrolki()
{
    Produkt = zsr::PickerProduktu(edFk_Prd);
    Etap = new TvynComboBoxId2(cbFk_Zsr_Epr, QStringLiteral("0"), false);
    QString pozycja;
    TvynTable *skladniki = AppIF ? AppIF->Tables.Val(IDX("MI_ZSR")) : nullptr;
    // The stages offered are those of the component's own order item, so its key is read first. A
    // failed read leaves the text empty.
    if (!skladniki || skladniki->SelectFieldPk(pozycja, QStringLiteral("FK_ZSR_ZPRPZ"), PkValue) <= 0)
        pozycja.clear();
    // For item 57 the condition reads " WHERE FK_ZPRPZ = 57"; an empty text converts to 0. Going
    // through toInt also keeps anything but a number out of the SQL.
    if (TvynTable *etapy = AppIF ? AppIF->Tables.Val(IDX("MI_EPR")) : nullptr)
        Etap->SetView(etapy, QStringLiteral("KOD"),
                      QStringLiteral(" WHERE FK_ZPRPZ = ") + QString::number(pozycja.trimmed().toInt()),
                      QStringLiteral("LP"));
    const QString opis = mfg::kEtykietaOpisu;
    TvynDbControlLinks2 m;
    // The last flag is false for the material, the norm and the stage, the fields not freely
    // edited here; BeforeShow decides separately about the stage.
    m[QStringLiteral("FK_PRD")] = {Produkt, opis, 10, false};
    m[QStringLiteral("ILOSC_RECEPTURA")] = {new TvynDbControl2(meIlosc_Receptura, QStringLiteral("0"), 0), opis, 18,
                                            false};
    m[QStringLiteral("ILOSC_ZUZYTA")] = {new TvynDbControl2(meIlosc_Zuzyta, QStringLiteral("0"), 0), opis, 18, true};
    m[QStringLiteral("PRZEZNACZENIE")] = {new TvynDbControl2(edPrzeznaczenie, QString(), 0), opis, 20, true};
    m[QStringLiteral("FK_DPZ")] = {new TvynDbControl2(laFk_Dpz, QString()), opis, 10, true};
    m[QStringLiteral("UWAGI")] = {new TvynDbControl2(meUwagi, QString(), 0), opis, 500, true};
    m[QStringLiteral("FK_ZSR_ZPRPZ")] = {new TvynDbControl2(laFk_Zsr_Zprpz, QString()), opis, 10, true};
    m[QStringLiteral("FK_ZSR_EPR")] = {Etap, opis, 10, false};
    RejestrujKontrolki(&m);
}

void TfrZsrEdc::AfterCreate()
{
    TxfrEdycja::AfterCreate();
    // A missing "TYP_REZERWACJI" takes the default 0 and so counts as reserved by hand.
    const bool recznie = AppLog::vynIntValue(Params, QStringLiteral("TYP_REZERWACJI"), 0) == 0;
    zsr::PokazRezerwacje(*this, ckRezerwuj, recznie, true);
}

void TfrZsrEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    // Produkt comes from PrzypiszKontrolki, so the bindings must exist before this call.
    zsr::PokazJednostke(Produkt, laJm1, laJm2);
    // Both outcomes are set explicitly: "1" enables the stage, while a missing parameter or any
    // other text disables it. It follows the base call so that the base does not have the last
    // word.
    cbFk_Zsr_Epr->setEnabled(AppLog::vynValue(Params, QStringLiteral("FK_ZSR_EPR_ENABLED"), QStringLiteral("0"))
                             == u"1");
}

void TfrZsrEdc::WczytajWartosci(TMapa *wartosci)
{
    if (!wartosci)
        return;
    // The base fills the map first; the removals and the copy of the consumption below depend on
    // its values.
    TxfrEdycja::WczytajWartosci(wartosci);
    // Removed keys do not travel on with the record, so the norm and the recipe flags cannot be
    // written back from this form. Erasing a key that is not there does nothing.
    for (const char *pole : {"ILOSC_RECEPTURA", "RECEPTURA", "ZAMIENNIK"})
        wartosci->erase(QLatin1String(pole));
    // No stage is no row of the stages (the column is a foreign key).
    static constexpr const char *kBezEtapu[] = {"FK_ZSR_EPR"};
    v::PusteNaNull(wartosci, kBezEtapu);
    // The map is already complete here, so a form without parameters still delivers its values and
    // merely skips the hand-over of the box and the consumption.
    if (!Params)
        return;
    (*Params)[QStringLiteral("_REZERWUJ_AUTOMATYCZNIE")] =
        ckRezerwuj->value().toBool() ? QStringLiteral("1") : QStringLiteral("0");
    (*Params)[QStringLiteral("ILOSC_ZUZYTA")] = AppLog::vynValue(wartosci, QStringLiteral("ILOSC_ZUZYTA"));
}

#include "moc_ufrZsrEdc.cpp"
