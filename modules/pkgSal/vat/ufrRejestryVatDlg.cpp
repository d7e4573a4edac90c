// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrRejestryVatDlg.h"

#include "EditItem.h"
#include "EditorTypes.h"
#include "Editors.h"
#include "LayoutGroup.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"

#include <QLabel>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// The same texts as kTypSymfonia and kTypStreamSoft in uKvtEksport.h. Each serves as both the
// caption and the value of its choice, so rewording one also changes what TYP_EKS holds.
const char *const kTypyEksportu[] = {"Symfonia FK", "StreamSoft Ala"};

// Makes one check box, wraps it in a layout item and adds that to the group. The box is returned
// so that PrzypiszKontrolki can bind it.
w::CheckBoxEdit *rejestr(w::LayoutGroup *grupa, const char *nazwa, const char *napis)
{
    auto *pole = Edytor<w::CheckBoxEdit>(QLatin1String(nazwa), w::EditKind::CheckBox, [napis](w::EditProperties &p) {
        p.extra[QStringLiteral("Caption")] = QString::fromUtf8(napis);
    });
    // Drops the "ck" prefix for the item's name: "ckRejSpr" becomes "lciRejSpr".
    auto *pozycja = new w::LayoutItem(QStringLiteral("lci") + QLatin1String(nazwa).mid(2), QString(), pole);
    // The check box carries its own caption, so the layout item shows none.
    pozycja->setCaptionVisible(false);
    grupa->addItem(pozycja);
    return pole;
}

}   // namespace

TfrRejestryVatDlg::TfrRejestryVatDlg(TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrDialog(wartosci, params, owner)
{
    setObjectName(QStringLiteral("frRejestryVatDlg"));
    stxTytul->setText(QStringLiteral(" · KSIĘGOWANIE DOKUMENTÓW · "));
    stxTytul->adjustSize();
    dtData1 = Edytor<w::DateEdit>(QStringLiteral("dtData1"), w::EditKind::Date);
    dtData2 = Edytor<w::DateEdit>(QStringLiteral("dtData2"), w::EditKind::Date);
    Pozycja(lcMainGroupHeaderControls, QStringLiteral("Data1"), QStringLiteral("Za okres od"), dtData1);
    Pozycja(lcMainGroupHeaderControls, QStringLiteral("Data2"), QStringLiteral("do"), dtData2);
    lcgWyborRejestrow = new w::LayoutGroup(QStringLiteral("lcgWyborRejestrow"), w::LayoutGroup::Horizontal);
    lcgWyborRejestrow->setCaption(QStringLiteral("Wybór dokumentów"));
    ckRejSpr = rejestr(lcgWyborRejestrow, "ckRejSpr", "Dokumenty sprzedaży");
    ckRejZak = rejestr(lcgWyborRejestrow, "ckRejZak", "Dokumenty zakupów");
    lcMainGroupControls->addItem(lcgWyborRejestrow);
    // Hidden until AfterCreate has read the caller's parameters.
    lcgWyborRejestrow->setVisible(false);
    cbTypEks = Edytor<w::ComboBoxEdit>(QStringLiteral("cbTypEks"), w::EditKind::ComboBox, [](w::EditProperties &e) {
        e.fixedList = true;
        for (const char *typ : kTypyEksportu)
            e.choices.push_back(w::EditChoice{QString::fromUtf8(typ), QString::fromUtf8(typ), -1});
    });
    lccTypEks = Pozycja(lcMainGroupControls, QStringLiteral("TypEks"), QStringLiteral("Typ eksportu"), cbTypEks);
    lccTypEks->setObjectName(QStringLiteral("lccTypEks"));
}

TfrRejestryVatDlg::~TfrRejestryVatDlg() = default;

void TfrRejestryVatDlg::PrzypiszKontrolki()
{
    // The application's date is preferred, and the computer's clock steps in when that date is
    // absent or not valid.
    const QDate dzis = AppData && AppData->Data.isValid() ? AppData->Data.date() : QDate::currentDate();
    const QString opis = QStringLiteral("opis...");
    // Both register boxes go through one helper, so they are bound with the same converter and
    // flags.
    const auto rejestrLink = [](w::CheckBoxEdit *pole) {
        return TvynDbControlLink2(new TvynDbControl2(pole, &TAppInterface::CheckBoxStd, true), QString(), 35, true);
    };
    TvynDbControlLinks2 m;
    // The starting period runs from the first day of the current month to today: on 15 March it is
    // 1 to 15 March.
    m[QStringLiteral("DATA_OD")] = {
        new TvynDbControl2(dtData1, QString(), QDateTime(QDate(dzis.year(), dzis.month(), 1), QTime())), opis, 10,
        true};
    m[QStringLiteral("DATA_DO")] = {new TvynDbControl2(dtData2, QString(), QDateTime(dzis, QTime())), opis, 10, true};
    m[QStringLiteral("REJZAK")] = rejestrLink(ckRejZak);
    m[QStringLiteral("REJSPR")] = rejestrLink(ckRejSpr);
    m[QStringLiteral("TYP_EKS")] = {new TvynDbControl2(cbTypEks, QString(), false), QStringLiteral("Typ"), 0, true};
    // All five controls are registered whatever the caller shows, which is why hidden ones also
    // have values in the result.
    RejestrujKontrolki(&m);
}

void TfrRejestryVatDlg::AfterCreate()
{
    // A missing key reads as 0, so the registers stay hidden unless the caller asks for them.
    lcgWyborRejestrow->setVisible(AppLog::vynIntValue(Params, QStringLiteral("WYBOR_REJESTROW"), 0) == 1);
    // Here the default works the other way: without DODAJ the export type is shown. Posting passes
    // DODAJ "1" and sees just the period, while printing sees the registers and the type.
    lccTypEks->setVisible(AppLog::vynIntValue(Params, QStringLiteral("DODAJ"), 0) == 0);
    // The base runs after the visibility of both parts is settled.
    TxfrDialog::AfterCreate();
}
