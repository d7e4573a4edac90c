// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrLczEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uMchFormularz.h"
#include "uMchPomoc.h"
#include "uvynTable.h"

#include <QLabel>

namespace w = vyn::widgets;

namespace {

// Builds and runs the form that creates or edits a meter. The constructor makes the editors and
// lays them out, PrzypiszKontrolki binds them to database fields and creates the two id holders,
// and BeforeShow decides which editors stay open. The id holders are null until PrzypiszKontrolki
// has run, so the handlers for the object button and the unit change test them first. Locks on the
// object and the unit are put on whole layout items, which are found by name, while the kind is
// locked on its editor.
void wlacz(QWidget *forma, const char *nazwa, bool wlaczony)
{
    if (auto *pozycja = forma->findChild<w::LayoutItem *>(QLatin1String(nazwa)))
        pozycja->setEnabled(wlaczony);
}

}   // namespace

TfrLczEdc::TfrLczEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    edKod = mch::Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    edFk_Lcz_Msz = mch::Edytor<w::ButtonEdit>(QStringLiteral("edFk_Lcz_Msz"), w::EditKind::ButtonEdit, 1);
    cbFk_Lcz_Jm = mch::Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Lcz_Jm"), w::EditKind::ComboBox);
    meOpis = mch::Edytor<w::MemoEdit>(QStringLiteral("meOpis"), w::EditKind::Memo);
    rgRodzaj =
        mch::Edytor<w::RadioGroupEdit>(QStringLiteral("rgRodzaj"), w::EditKind::RadioGroup, [](w::EditProperties &e) {
            // The numbers 0 and 1 are the values bound to RODZAJ, so they must keep their meaning
            // for stored meters; the reading form tests RODZAJ for "1".
            e.choices.push_back(w::EditChoice{0, QStringLiteral("Kasowalny"), -1});
            e.choices.push_back(w::EditChoice{1, QStringLiteral("Niekasowalny"), -1});
            e.extra[QStringLiteral("Caption")] = QStringLiteral(" Rodzaj");
            e.extra[QStringLiteral("Columns")] = QStringLiteral("2");
        });
    // Locked from the start; BeforeShow opens it for a new meter or an ordinary existing one.
    rgRodzaj->setEnabled(false);
    edKoszt = mch::Edytor<w::CalcEdit>(QStringLiteral("edKoszt"), w::EditKind::Calc,
                                       [](w::EditProperties &e) { e.decimalPlaces = 2; });
    lclKosztJm = new QLabel(QStringLiteral("PLN / "));
    lclKosztJm->setObjectName(QStringLiteral("lclKosztJm"));

    mch::Pozycja(lcgMainControls, QStringLiteral("Kod"), QStringLiteral("Nazwa"), edKod);
    // BeforeShow looks this item up as "lciMaszyna" and the unit's as "lciJm", so a renamed item
    // would no longer be locked.
    mch::Pozycja(lcgMainControls, QStringLiteral("Maszyna"), QStringLiteral("Obiekt"), edFk_Lcz_Msz);
    mch::Pozycja(lcgMainControls, QStringLiteral("Jm"), QStringLiteral("Jednostka"), cbFk_Lcz_Jm);
    mch::Pozycja(lcgMainControls, QStringLiteral("Opis"), QStringLiteral("Opis"), meOpis)->setFillsVertically(true);
    mch::Pozycja(lcgMainControls, QStringLiteral("Rodzaj"), QString(), rgRodzaj)->setCaptionVisible(false);
    auto *koszt = new w::LayoutGroup(QStringLiteral("lcgKoszt"), w::LayoutGroup::Horizontal);
    mch::Pozycja(koszt, QStringLiteral("Koszt"), QStringLiteral("Koszt"), edKoszt);
    mch::Pozycja(koszt, QStringLiteral("KosztJm"), QString(), lclKosztJm)->setCaptionVisible(false);
    lcgMainControls->addItem(koszt);

    connect(edFk_Lcz_Msz, &w::EditorWidget::buttonClicked, this, [this](int) { edFk_Szg_MszPropertiesButtonClick(); });
    connect(cbFk_Lcz_Jm, &w::EditorWidget::valueChanged, this, [this] { cbFk_Lcz_JmPropertiesChange(); });
    mch::UstawTytul(this, edycja ? QStringLiteral(" · EDYCJA LICZNIKA · ") : QStringLiteral(" · NOWY LICZNIK · "));
}

void TfrLczEdc::PrzypiszKontrolki()
{
    m_obiekt = new TvynEditId2(edFk_Lcz_Msz, QStringLiteral("0"));
    m_jednostka = new TvynComboBoxId2(cbFk_Lcz_Jm, QStringLiteral("0"), false);
    // Without AppIF no views are set, but the fields are still registered.
    if (AppIF) {
        m_obiekt->SetView(AppIF->Views.Val(IDX("MI_MSZ")), QStringLiteral("KOD_NAZWA"), QString());
        m_jednostka->SetView(AppIF->Tables.Val(IDX("MI_JM")), QStringLiteral("KOD"), QString(), QStringLiteral("KOD"));
    }
    TvynDbControlLinks2 m;
    m[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), QStringLiteral("Nazwa"), 500, true};
    m[QStringLiteral("FK_LCZ_MSZ")] = {m_obiekt, QStringLiteral("Obiekt"), 10, true};
    m[QStringLiteral("FK_LCZ_JM")] = {m_jednostka, QStringLiteral("Jednostka"), 10, true};
    m[QStringLiteral("UWAGI")] = {new TvynDbControl2(meOpis, QString(), 0), QStringLiteral("Opis"), 500, true};
    m[QStringLiteral("RODZAJ")] = {new TvynDbControl2(rgRodzaj, 0), QStringLiteral("Rodzaj"), 10, true};
    m[QStringLiteral("LCZ_KOSZT")] = {new TvynDbControl2(edKoszt, QStringLiteral("0"), 0), QStringLiteral("Koszt"), 0,
                                      true};
    RejestrujKontrolki(&m);
}

void TfrLczEdc::WczytajWartosci(TMapa *wartosci)
{
    TxfrEdycja::WczytajWartosci(wartosci);
}

void TfrLczEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    // Called directly so that the label beside the cost shows the unit before the user changes
    // anything.
    cbFk_Lcz_JmPropertiesChange();
    if (!TrybEdycji) {
        rgRodzaj->setEnabled(true);
        return;
    }
    wlacz(this, "lciMaszyna", false);
    // Stays empty when there is no table to read from, and the meter then counts as ordinary,
    // since only "1" marks it otherwise.
    QString systemowy;
    if (LogicObject && LogicObject->Tabela())
        LogicObject->Tabela()->SelectFieldPk(systemowy, QStringLiteral("SYSTEMOWY"), PkValue);
    int odczyty = 0;
    // Counts the readings that point at this meter; without the table the count stays 0.
    if (TvynTable *wpisy = AppIF ? AppIF->Tables.Val(IDX("MI_LWP")) : nullptr) {
        const TAppMapa warunek{{QStringLiteral("FK_LWP_LCZ"), PkValue}};
        odczyty = wpisy->RecordCount(wpisy->MakeWhere(&warunek, QString()));
    }
    const bool zwykly = systemowy != QLatin1String("1");
    // An ordinary meter with no readings has unit and kind open, one with 3 readings has only the
    // kind open, and one with SYSTEMOWY "1" has both locked.
    wlacz(this, "lciJm", zwykly && odczyty == 0);
    rgRodzaj->setEnabled(zwykly);
}

void TfrLczEdc::edFk_Szg_MszPropertiesButtonClick()
{
    TAppMapa params{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")}};
    const int obiekt = mch::Wybierz(IDX("MI_MSZ"), params, this);
    // A result below 1 leaves the earlier object in place.
    if (obiekt > 0 && m_obiekt)
        m_obiekt->ChangeId(obiekt);
}

void TfrLczEdc::cbFk_Lcz_JmPropertiesChange()
{
    // With the unit code "m3" the label reads "PLN / m3"; before the id holder exists it is just
    // "PLN / ".
    const QString kod = m_jednostka ? m_jednostka->GetValue(QStringLiteral("KOD")) : QString();
    lclKosztJm->setText(QStringLiteral("PLN / ") + kod);
}

#include "moc_ufrLczEdc.cpp"
