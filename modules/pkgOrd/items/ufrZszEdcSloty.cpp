// SPDX-License-Identifier: GPL-3.0-or-later
// The order item editor's recipe slots: one row per category component of the recipe with a
// picker of the category's raw materials (some following another slot), the hard-to-obtain mark and
// the price group; the identification of the ordered variant and the value estimate.
#include "ufrZszEdc.h"

#include "uCatSloty.h"
#include "Convert.h"
#include "Currency.h"
#include "EditItem.h"
#include "EditorTypes.h"
#include "Editors.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "uvynView.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QtDebug>

namespace w = vyn::widgets;
namespace v = vyn::views;
using AppLog::vynValue;
using vyn::rtl::Currency;

namespace {

// Runs the recipe slot rows of the order item editor, from building them to turning their picks
// into a variant and an estimate. zbudujSloty creates the rows once; RozmiescKontrolki then shows
// and fills those that the picked recipe needs, and has to run again when the product or recipe
// changes. The m_sloty entries it fills carry quantity, value, link and price-group picker to the
// other methods. cbKpr1PropertiesChange passes a pick on to linked slots, IdentyfikujProdukt sends
// the picks to the logic, and btSzacujClick prices them. Slots are numbered from 1, while the
// arrays start at 0.
const QString kZeroSlotu = QStringLiteral("0");
const char *const kTagSlotu = "Tag";

// Empty or non-integer text gives 0, which callers read as no key, no link or no valid slot.
// Blanks around the number are accepted, so " 7 " gives 7, but "2.0" gives 0.
int calkowitaSlotu(const QString &tekst)
{
    bool ok = false;
    const int n = tekst.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// List field and order of a raw-material picker by the component's display mode.
std::pair<QString, QString> wyswietlanieSlotu(int tryb)
{
    const QString kod = QStringLiteral("KOD COLLATE UNICODE_CI");
    const QString nazwa = QStringLiteral("NAZWA COLLATE UNICODE_CI");
    // Mode 2 shows code then name and sorts by code; mode 3 shows name then code and sorts by
    // name. Any other number, including the 0 that comes from an empty setting, falls back to the
    // code alone. Sorting ignores letter case through the UNICODE_CI collation.
    switch (tryb) {
    case 1: return {QStringLiteral("NAZWA"), nazwa};
    case 2: return {QStringLiteral("KOD || ' ' || NAZWA"), kod};
    case 3: return {QStringLiteral("NAZWA || ' ' || KOD"), nazwa};
    default: return {QStringLiteral("KOD"), kod};
    }
}

QString kwotaSlotu(double wartosc)
{
    return vyn::rtl::FormatFloat(QStringLiteral("0.00"), wartosc);
}

bool wZakresieSlotu(int n)
{
    return n >= 1 && n <= TfrZszEdc::kSloty;
}

}   // namespace

// Creates all ten rows up front, whatever the recipe. The numbered object names matter:
// RozmiescKontrolki shows a row by looking up "lcgKpr" plus its number, and ukryjSzczegoly finds
// the rows by the "lcg" prefix.
void TfrZszEdc::zbudujSloty()
{
    const QPixmap znak = style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16, 16);
    for (int n = 1; n <= kSloty; ++n) {
        const QString nr = QString::number(n);
        auto *rzad = new w::LayoutGroup(QStringLiteral("lcgKpr") + nr, w::LayoutGroup::Horizontal);
        cbKpr[n - 1] = v::Edytor<w::ComboBoxEdit>(QStringLiteral("cbKpr") + nr, w::EditKind::ComboBox);
        cbKpr[n - 1]->setMinimumWidth(220);
        m_lciKpr[n - 1] = v::Pozycja(rzad, QStringLiteral("Kpr") + nr, QString(), cbKpr[n - 1]);
        imgTDZ[n - 1] = new QLabel;
        imgTDZ[n - 1]->setObjectName(QStringLiteral("imgTDZ") + nr);
        imgTDZ[n - 1]->setPixmap(znak);
        imgTDZ[n - 1]->setToolTip(QStringLiteral("Trudny do zdobycia"));
        m_lciTdz[n - 1] = v::Pozycja(rzad, QStringLiteral("TDZ") + nr, QString(), imgTDZ[n - 1]);
        m_lciTdz[n - 1]->setCaptionVisible(false);
        edFk_Gcn[n - 1] = v::Edytor<w::ButtonEdit>(QStringLiteral("edFk_Gcn") + nr, w::EditKind::ButtonEdit,
                                                   [](w::EditProperties &p) { p.readOnly = true; });
        edFk_Gcn[n - 1]->setEnabled(false);
        rzad->addItem(new QWidget, 1);   // the price group at the right
        m_lciGcn[n - 1] = v::Pozycja(rzad, QStringLiteral("Fk_Gcn") + nr, QString(), edFk_Gcn[n - 1]);
        m_lciGcn[n - 1]->setCaptionVisible(false);
        m_lciGcn[n - 1]->setEnabled(false);
        lcgSzczegoly->addItem(rzad);
    }
}

w::LayoutItem *TfrZszEdc::KprLayoutItemControl(int n) const
{
    // Slot n sits at index n - 1, so slot 10 is the last element; a number outside 1 to 10 must be
    // stopped before indexing.
    return wZakresieSlotu(n) ? m_lciKpr[n - 1] : nullptr;
}

w::LayoutItem *TfrZszEdc::LciLabelControl(int n) const
{
    return KprLayoutItemControl(n);
}

w::ComboBoxEdit *TfrZszEdc::KprComboControl(int n) const
{
    return wZakresieSlotu(n) ? cbKpr[n - 1] : nullptr;
}

w::ButtonEdit *TfrZszEdc::GcnEditControl(int n) const
{
    return wZakresieSlotu(n) ? edFk_Gcn[n - 1] : nullptr;
}

w::LayoutItem *TfrZszEdc::GcnLayoutItem(int n) const
{
    return wZakresieSlotu(n) ? m_lciGcn[n - 1] : nullptr;
}

w::LayoutItem *TfrZszEdc::ImageTDZControl(int n) const
{
    return wZakresieSlotu(n) ? m_lciTdz[n - 1] : nullptr;
}

Currency TfrZszEdc::WartoscSlotu(int n) const
{
    return wZakresieSlotu(n) ? m_sloty[n - 1].wartosc : Currency();
}

double TfrZszEdc::IloscSlotu(int n) const
{
    return wZakresieSlotu(n) ? m_sloty[n - 1].ilosc : 0;
}

int TfrZszEdc::LinkSlotu(int n) const
{
    return wZakresieSlotu(n) ? m_sloty[n - 1].link : 0;
}

// Clears the estimated values only; quantities, links and price-group pickers stay until
// RozmiescKontrolki resets whole slots.
void TfrZszEdc::ZerujWartosci()
{
    for (Slot &s : m_sloty)
        s.wartosc = Currency();
}

bool TfrZszEdc::wierszWidoczny(const QString &nazwa) const
{
    // Shown in its page, whichever page is current.
    return w::LayoutGroup::isItemVisible(lcgSzczegoly, nazwa);
}

bool TfrZszEdc::slotWidoczny(int n) const
{
    const w::LayoutItem *pozycja = KprLayoutItemControl(n);
    // Tests the row group that holds the picker, because ukryjSzczegoly hides the group and leaves
    // the picker's own item untouched.
    return pozycja && pozycja->parentWidget() && wierszWidoczny(pozycja->parentWidget()->objectName());
}

QString TfrZszEdc::surowiec(int n, const QString &kolumna) const
{
    // Reads a column from the row the picker currently points at; a slot out of range or without a
    // picker gives empty text.
    return wZakresieSlotu(n) && m_kpr[n - 1] ? m_kpr[n - 1]->GetValue(kolumna) : QString();
}

void TfrZszEdc::ustawObrazek(int n)
{
    // The mark's item is used without a null check, so n must be 1 to 10 and zbudujSloty must have
    // run.
    w::LayoutGroup::setItemVisible(this, ImageTDZControl(n)->objectName(),
                                   surowiec(n, QStringLiteral("TRUDNE_DO_ZDOBYCIA")) == AppLog::kJeden);
}

void TfrZszEdc::ukryjSzczegoly()
{
    // Hides only the groups with the "lcg" prefix. Other items on the page keep their state and
    // are switched one by one, as RozmiescKontrolki does with lciGrupyCenowe.
    for (int i = 0; i < lcgSzczegoly->count(); ++i)
        if (QWidget *pozycja = lcgSzczegoly->item(i); pozycja && pozycja->objectName().startsWith(QLatin1String("lcg")))
            w::LayoutGroup::setItemVisible(this, pozycja->objectName(), false);
}

// Rebuilds the details page for the current product and recipe: hide everything, reset the slots,
// then show what the recipe's category components ask for. The confirm button ends up enabled only
// when each slot used has a raw material.
void TfrZszEdc::RozmiescKontrolki()
{
    if (!m_produkt || !m_receptura)
        return;   // the bindings are not made yet
    // Repainting is held back while rows are hidden and shown again; both exits below must switch
    // it back on, or the page stays frozen.
    lcgSzczegoly->setUpdatesEnabled(false);
    m_grupyCenowe = flaga("GRUPY_CENOWE");
    ukryjSzczegoly();
    // The loop below fills only the slots this recipe uses, so without the reset the others would
    // keep quantities, links and price-group pickers of the previous one.
    for (Slot &s : m_sloty)
        s = Slot{};
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lciGrupyCenowe"), m_grupyCenowe);
    // With no product picked there is nothing to order, so confirming is blocked and the rows stay
    // hidden.
    if (m_produkt->GetId() <= 0) {
        btZatwierdz->setEnabled(false);
        lcgSzczegoly->setUpdatesEnabled(true);
        return;
    }
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcgReceptura"), true);
    TvynView *skladniki = v::Widok(IDX("MI_SRC"));
    TvynTable *produkty = v::Tabela(IDX("MI_PRD"));
    TvynRecordSet wiersze;
    if (skladniki) {
        // Takes only components that stand for a category of raw materials, in slot order. Without
        // the view the set stays empty and no slot is shown.
        const TvynRecord warunki{{QStringLiteral("FK_RCP"), QString::number(m_receptura->GetId())},
                                 {QStringLiteral("KATEGORIA_PRD"), AppLog::kJeden}};
        skladniki->SelectRecordSet(&wiersze, skladniki->MakeWhere(&warunki, QString()), QStringLiteral("PEG_KPR"),
                                   true);
    }
    m_brakSurowca = false;
    QString brakujacy;
    for (const TvynRecord &wiersz : wiersze) {
        const int n = calkowitaSlotu(vynValue(&wiersz, QStringLiteral("PEG_KPR")));
        // A component numbered 0 or 11 has no row to go to; it is logged and skipped, and the
        // remaining ones are still laid out.
        if (!wZakresieSlotu(n)) {
            qWarning().noquote() << "[TfrZszEdc] składnik" << vynValue(&wiersz, QStringLiteral("ID"))
                                 << "receptury bez miejsca 1-10:" << n;
            continue;
        }
        Slot &slot = m_sloty[n - 1];
        const int kategoria = calkowitaSlotu(vynValue(&wiersz, QStringLiteral("FK_KPR_SKLADNIK")));
        const int zrodlo = calkowitaSlotu(vynValue(&wiersz, QStringLiteral("PEG_UZUPELNIJ")));
        const int domyslny = calkowitaSlotu(vynValue(&wiersz, QStringLiteral("FK_PRD_DOMYSLNY")));
        const auto [pole, porzadek] =
            wyswietlanieSlotu(calkowitaSlotu(vynValue(&wiersz, QStringLiteral("STATUS_WYSWIETLANIA"))));
        const bool grupyCenowe = vynValue(&wiersz, QStringLiteral("GRUPY_CENOWE"), kZeroSlotu) == AppLog::kJeden;

        w::LayoutGroup::setItemVisible(this, QStringLiteral("lcgKpr%1").arg(n), true);
        m_lciKpr[n - 1]->setCaption(vynValue(&wiersz, QStringLiteral("OPIS")) + QLatin1Char(' '));
        m_lciKpr[n - 1]->setCaptionVisible(true);
        w::LayoutGroup::setItemVisible(this, m_lciKpr[n - 1]->objectName(), true);
        w::LayoutGroup::setItemVisible(this, m_lciGcn[n - 1]->objectName(), grupyCenowe);
        if (grupyCenowe) {
            m_gcn[n - 1]->SetView(v::Tabela(IDX("MI_GCNAS")), QStringLiteral("KOD"), QString());
            slot.grupa = m_gcn[n - 1].get();
        }
        slot.ilosc = AppLog::vynStrToDouble(vynValue(&wiersz, QStringLiteral("ILOSC")), 0);
        // Offers only active materials of the component's category.
        const TvynRecord surowce{{QStringLiteral("FK_KPR"), QString::number(kategoria)},
                                 {QStringLiteral("NIEAKTYWNY"), kZeroSlotu}};
        const QString gdzie = produkty ? produkty->MakeWhere(&surowce, QString()) : QString();
        TvynComboBoxId2 *picker = m_kpr[n - 1];
        // The tag is 0 until the slot is first used, and only then does the picker get its table.
        // Later layouts change just the displayed field and the filter, and set the default
        // material only when the recipe names one. The tag is written before the picker changes
        // because cbKpr1PropertiesChange ignores a box whose tag is outside 1 to 10.
        if (cbKpr[n - 1]->property(kTagSlotu).toInt() == 0) {
            cbKpr[n - 1]->setProperty(kTagSlotu, n);
            picker->SetView(produkty, pole, gdzie, porzadek);
            picker->ChangeId(domyslny);
        } else {
            cbKpr[n - 1]->setProperty(kTagSlotu, n);
            picker->ChangeField(pole);
            picker->ChangeWhere(gdzie, porzadek);
            if (domyslny > 0)
                picker->ChangeId(domyslny);
        }
        // A slot naming itself as its source counts as independent and keeps link 0. For example,
        // slot 3 with PEG_UZUPELNIJ 1 gets link 1, so a pick in slot 1 is copied to slot 3.
        if (zrodlo != n)
            slot.link = zrodlo;
        ustawObrazek(n);
        // One slot without a material is enough to block the order. When several are empty, the
        // message names the category of the last one.
        if (picker->GetId() <= 0) {
            m_brakSurowca = true;
            brakujacy = v::RekordKlucza(v::Tabela(IDX("MI_KPR")), QString::number(kategoria))[QStringLiteral("SYMBOL")];
        }
    }
    btZatwierdz->setEnabled(!m_brakSurowca);
    if (m_brakSurowca)
        informacja(QStringLiteral("Nie można zamówić tego produktu, ponieważ w grupie produkcyjnej surowców '")
                   + brakujacy + QStringLiteral("' nie zdefiniowano żadnego surowca."));
    if (flaga("KOMPLETY")) {
        w::LayoutGroup::setItemVisible(this, QStringLiteral("lcgKomplety"), true);
        for (QWidget *r : std::initializer_list<QWidget *>{rbKomplet_Nowy, rbKomplet_Dodaj})
            r->setFocusPolicy(Qt::StrongFocus);
    }
    if (cennik() == 0)
        w::LayoutGroup::setItemVisible(this, QStringLiteral("lcgIlosc"), true);
    lcgSzczegoly->setUpdatesEnabled(true);
}

void TfrZszEdc::cbKpr1PropertiesChange(QObject *sender)
{
    auto *combo = qobject_cast<w::ComboBoxEdit *>(sender);
    if (!combo)
        return;
    const int n = combo->property(kTagSlotu).toInt();
    if (!wZakresieSlotu(n))
        return;
    const int wybrany = m_kpr[n - 1]->GetId();
    // Copies the pick to each slot whose link names this one, so followers hold the same material
    // key as their source.
    for (int m = 1; m <= kSloty; ++m)
        if (m_sloty[m - 1].link == n)
            m_kpr[m - 1]->ChangeId(wybrany);
    // The price-group picker is set only for components that use price groups, so other slots skip
    // this step.
    if (TvynEditId2 *grupa = m_sloty[n - 1].grupa)
        if (const int g = calkowitaSlotu(surowiec(n, QStringLiteral("FK_GCNAS"))); g > 0)
            grupa->ChangeId(g);
    ustawObrazek(n);
}

// Sends the template, the ten material keys, the recipe and the user to the logic together with
// the caller's formula variables. The fixed keys are written after the copy, so they win over
// variables of the same name.
int TfrZszEdc::IdentyfikujProdukt(const TMapa &zmienne)
{
    TMapa we = zmienne;
    we[QStringLiteral("PI_PRD_SZABLON")] = QString::number(m_produkt->GetId());
    // A hidden slot is sent as 0, because its picker can still hold a material chosen for an
    // earlier product.
    for (int n = 1; n <= kSloty; ++n)
        we[QStringLiteral("PI_KPR%1").arg(n)] = slotWidoczny(n) ? QString::number(m_kpr[n - 1]->GetId()) : kZeroSlotu;
    we[QStringLiteral("PI_RCP_ID")] = QString::number(m_receptura->GetId());
    we[QStringLiteral("PI_UZT_ID")] = AppData ? AppData->Val(mapy::kUzytkownik, QStringLiteral("ID")) : kZeroSlotu;
    TMapa wynik;
    return TLog::OperacjaObiektu(IDX("MI_PEG"), sloty::peg::kIdEgzemplarza, &we, this, 0, &wynik);
}

// Prices the visible slots, adds the recipe's fixed components from the stored procedure and hands
// the sums to the value form. The slot values remain readable through WartoscSlotu afterwards.
void TfrZszEdc::btSzacujClick()
{
    for (int n = 1; n <= kSloty; ++n) {
        if (!slotWidoczny(n))
            continue;
        const Currency cena = Currency::fromText(surowiec(n, QStringLiteral("BAZOWA_CENA_ZAKUPU")));
        const Currency wartosc = cena * Currency::fromDouble(m_sloty[n - 1].ilosc);
        // Each slot is rounded to two decimals before summing, so the total agrees with the single
        // values. A price of 1.25 and a quantity of 0.333 give 0.42, and three such slots give
        // 1.26, not 1.25.
        m_sloty[n - 1].wartosc = Currency::fromText(kwotaSlotu(wartosc.toDouble()));
    }
    Currency suma;
    for (const Slot &s : m_sloty)
        suma = suma + s.wartosc;
    TMapa we{{QStringLiteral("PI_ZSZ_ID"), kZeroSlotu},
             {QStringLiteral("PI_RCP_ID"), QString::number(m_receptura->GetId())}};
    TMapa wy;
    // A result of 0 or less ends the estimate without opening the form, though the slot values are
    // already stored.
    if (AppLog::SPExecute(IDX("SPI_P_ZSZ_SZACUJ_WARTOSC"), &we, &wy) <= 0 || !AppIF)
        return;
    suma = suma + Currency::fromText(vynValue(&wy, QStringLiteral("PO_WARTOSC_SKLADNIKOW_STALYCH")));
    // These key names are a contract with TfrZszWartoscFF::BeforeShow, which reads the amounts by
    // them.
    TMapa forma{{QStringLiteral("WARTOSC_SUROWCOW"), suma.format(QStringLiteral("0.00"))},
                {QStringLiteral("ROBOCIZNA_NORMA"),
                 kwotaSlotu(AppLog::vynStrToDouble(vynValue(&wy, QStringLiteral("PO_ROBOCIZNA_NORMA")), 0))},
                {QStringLiteral("ROBOCIZNA_AKORD"),
                 kwotaSlotu(AppLog::vynStrToDouble(vynValue(&wy, QStringLiteral("PO_ROBOCIZNA_AKORD")), 0))}};
    const int ff = IDX("FFI_ZSZWARTOSC");
    if (const TFreeFormOpener otworz = AppIF->FreeForms.Val(ff))
        otworz(ff, this, &forma);
}
