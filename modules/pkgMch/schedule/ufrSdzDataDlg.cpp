// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrSdzDataDlg.h"

#include "Convert.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uMchFormularz.h"
#include "uvynTable.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>

namespace w = vyn::widgets;

namespace {

// Builds a dialog with two exclusive choices, a target day or a count of periods with a unit, and
// hands back what was typed together with the choice made. The constructor creates the controls,
// PrzypiszKontrolki ties them to keys of the value map, and AfterCreate fills the unit list. The
// two click handlers keep one radio button checked and only its controls enabled.
// SprawdzPoprawnosc and WczytajWartosci later read those buttons to decide what to check and what
// to report.
const QString kIloscSdzDataDlg = QStringLiteral("ILOSC_OKRESOW");
const QString kJednostka = QStringLiteral("FK_DZL_OJD");
const QString kDataSdzDataDlg = QStringLiteral("DATA");
const QString kOpisSdzDataDlg = QStringLiteral("opis...");

QRadioButton *przelacznik(const char *nazwa, const char *tekst)
{
    auto *rb = new QRadioButton(QString::fromUtf8(tekst));
    rb->setObjectName(QString::fromLatin1(nazwa));
    return rb;
}

// A row of the dialog: the radio button, then the controls it governs.
w::LayoutGroup *wiersz(const char *nazwa, QRadioButton *przycisk)
{
    auto *grupa = new w::LayoutGroup(QString::fromLatin1(nazwa), w::LayoutGroup::Horizontal);
    // The position is named after the button without its "rb" prefix: "rbData" gives "Data", and
    // Pozycja turns that into "lciData".
    mch::Pozycja(grupa, przycisk->objectName().mid(2), QString(), przycisk)->setCaptionVisible(false);
    return grupa;
}

}   // namespace

TfrSdzDataDlg::TfrSdzDataDlg(TMapa *wartosci, TMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
{
    setObjectName(QStringLiteral("frSdzDataDlg"));
    stxTytul->setText(QStringLiteral(" · DATA CZYNNOŚCI · "));
    stxTytul->adjustSize();

    rbData = przelacznik("rbData", "Przenieś na dzień");
    dtData = mch::Edytor<w::DateEdit>(QStringLiteral("dtData"), w::EditKind::Date);
    w::LayoutGroup *dzien = wiersz("lcgDzien", rbData);
    lciDzien = mch::Pozycja(dzien, QStringLiteral("Dzien"), QString(), dtData);
    lciDzien->setCaptionVisible(false);
    lcMainGroupControls->addItem(dzien);

    rbOkres = przelacznik("rbOkres", "Przenieś o");
    edIlosc_Okresow = mch::Edytor<w::CalcEdit>(QStringLiteral("edIlosc_Okresow"), w::EditKind::Calc,
                                               [](w::EditProperties &e) { e.decimalPlaces = 0; });
    cbFk_Dzl_Ojd = mch::Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Dzl_Ojd"), w::EditKind::ComboBox,
                                                [](w::EditProperties &e) { e.fixedList = true; });
    w::LayoutGroup *okres = wiersz("lcgOkres", rbOkres);
    // The count and the unit sit in a group of their own, so rbOkresClick and rbDataClick can
    // switch both at once while the radio button beside them stays clickable.
    lcgOkresy = new w::LayoutGroup(QStringLiteral("lcgOkresy"), w::LayoutGroup::Horizontal);
    mch::Pozycja(lcgOkresy, QStringLiteral("Ilosc_Okresow"), QString(), edIlosc_Okresow)->setCaptionVisible(false);
    mch::Pozycja(lcgOkresy, QStringLiteral("Fk_Dzl_Ojd"), QString(), cbFk_Dzl_Ojd)->setCaptionVisible(false);
    okres->addItem(lcgOkresy, 1);
    lcMainGroupControls->addItem(okres);

    // The clicked signal comes from the user and not from setChecked, so the handlers can set both
    // buttons without calling each other. For the same reason the starting state needs the direct
    // call to rbOkresClick below.
    connect(rbData, &QRadioButton::clicked, this, &TfrSdzDataDlg::rbDataClick);
    connect(rbOkres, &QRadioButton::clicked, this, &TfrSdzDataDlg::rbOkresClick);
    rbOkres->setChecked(true);
    rbOkresClick();
}

TfrSdzDataDlg::~TfrSdzDataDlg() = default;

void TfrSdzDataDlg::PrzypiszKontrolki()
{
    // Kept in a member because AfterCreate still has to give this binding its view; the other two
    // bindings need nothing more once registered.
    m_jednostki = new TvynComboBoxId2(cbFk_Dzl_Ojd, QStringLiteral("0"), false);
    // The application's date wins over the computer's clock, which serves only when AppData is
    // missing or its date is invalid.
    const QDateTime teraz = AppData && AppData->Data.isValid() ? AppData->Data : QDateTime::currentDateTime();
    TvynDbControlLinks2 m;
    m[kIloscSdzDataDlg] = {new TvynDbControl2(edIlosc_Okresow, QStringLiteral("1"), 0), QStringLiteral("Ilość okresów"),
                           10, true};
    m[kJednostka] = {m_jednostki, kOpisSdzDataDlg, 10, true};
    m[kDataSdzDataDlg] = {new TvynDbControl2(dtData, QString(), teraz), kOpisSdzDataDlg, 10, true};
    RejestrujKontrolki(&m);
}

// The units without a condition or an order; none is chosen at first.
void TfrSdzDataDlg::AfterCreate()
{
    // The binding exists only once PrzypiszKontrolki has run; without it the list gets no view.
    if (m_jednostki)
        m_jednostki->SetView(AppIF ? AppIF->Tables.Val(IDX("MI_OJD")) : nullptr, QStringLiteral("NAZWA"), QString(),
                             QString());
    TxfrDialog::AfterCreate();
    if (auto *lista = qobject_cast<QComboBox *>(cbFk_Dzl_Ojd->inputWidget())) {
        // Clearing the selection comes after the base step, so that step cannot choose a unit
        // again, and the blocked signals keep listeners from taking the change for a user's
        // choice.
        const QSignalBlocker cicho(lista);
        lista->setCurrentIndex(-1);
    }
}

void TfrSdzDataDlg::rbDataClick()
{
    rbData->setChecked(true);
    // The other button is cleared by hand because Qt makes radio buttons exclusive only among
    // children of one parent, and these two are placed in separate groups.
    rbOkres->setChecked(false);
    lcgOkresy->setEnabled(false);
    lciDzien->setEnabled(true);
}

void TfrSdzDataDlg::rbOkresClick()
{
    rbOkres->setChecked(true);
    rbData->setChecked(false);
    lcgOkresy->setEnabled(true);
    lciDzien->setEnabled(false);
}

int TfrSdzDataDlg::SprawdzPoprawnosc()
{
    const QString ilosc = Kontrolki ? Kontrolki->GetValueFromControl(kIloscSdzDataDlg) : QString();
    // Only the periods choice is checked, so a zero left in the disabled field does not stop a
    // move to a day. Empty or unreadable text counts as 0: "" and "0" both give -300, while "3"
    // gives 1. A negative count passes.
    if (rbOkres->isChecked() && vyn::rtl::StrToFloatDef(ilosc, 0) == 0) {
        if (AppIF)
            AppIF->Kom(QStringLiteral("Liczba okresów nie może być zerowa."), vynKmn::kmnBlad);
        return -300;
    }
    return 1;
}

void TfrSdzDataDlg::WczytajWartosci(TMapa *wartosci)
{
    TxfrDialog::WczytajWartosci(wartosci);
    // RODZAJ has no control bound to it, so it is added here from the radio buttons, after the
    // base class has handled the map.
    if (wartosci)
        (*wartosci)[QStringLiteral("RODZAJ")] = rbData->isChecked() ? QStringLiteral("0") : QStringLiteral("1");
}

#include "moc_ufrSdzDataDlg.cpp"
