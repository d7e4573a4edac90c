// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrPrintGridDlg.h"

#include "Convert.h"
#include "EditItem.h"
#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"

#include <QLabel>

using vyn::widgets::CheckBoxEdit;
using vyn::widgets::LayoutItem;

namespace {


// Builds the options dialog of a list print and ties its controls to the keys of the answer. The
// constructor creates the title editor and the three check boxes, lays them out, and decides from
// Params which options are shown, locked or linked. PrzypiszKontrolki then binds those same
// editors to TYT, DET, ROZ and UWAGI, so it can only run once they exist. ckDetailClick keeps the
// extended print opposite to the linked records. The helpers go through each check box's own
// checked and unchecked values, never a plain bool.
CheckBoxEdit *pole(const char *nazwa, const char *tytul)
{
    auto element =
        std::make_shared<vyn::widgets::EditItem>(QString::fromLatin1(nazwa), vyn::widgets::EditKind::CheckBox);
    element->changeProperties(
        [tytul](vyn::widgets::EditProperties &p) { p.extra[QStringLiteral("Caption")] = QString::fromUtf8(tytul); });
    return vyn::widgets::createEditorAs<CheckBoxEdit>(element);
}

// An item whose caption stands on its check box.
LayoutItem *elementPrintGridDlg(const char *nazwa, QWidget *pole)
{
    auto *e = new LayoutItem(QString::fromLatin1(nazwa), QString(), pole);
    e->setCaptionVisible(false);
    return e;
}

// Writes the value that the item's properties define as checked or unchecked, because the editor
// holds that value and not a bool.
void zaznacz(CheckBoxEdit *pole, bool tak)
{
    const vyn::widgets::EditProperties &p = pole->item()->properties();
    pole->setValue(tak ? p.valueChecked : p.valueUnchecked);
}

// The item itself classifies the value, so any state other than Checked, an undecided one
// included, counts as no.
bool zaznaczone(const CheckBoxEdit *pole)
{
    return pole->item()->checkState(pole->value()) == vyn::widgets::CheckState::Checked;
}

}   // namespace

TfrPrintGridDlg::TfrPrintGridDlg(TMapa *wartosci, TMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
{
    stxTytul->setText(QStringLiteral(" · WYDRUK LISTY · "));
    stxTytul->adjustSize();
    edTytul = vyn::widgets::createEditorAs<vyn::widgets::TextEdit>(
        std::make_shared<vyn::widgets::EditItem>(QStringLiteral("edTytul"), vyn::widgets::EditKind::Text));
    lcMainGroupHeaderControls->addItem(
        new LayoutItem(QStringLiteral("lciTytul"), QStringLiteral("Tytuł wydruku"), edTytul));

    ckKolumna = pole("ckKolumna", "Drukuj dodatkową pustą kolumnę");
    ckDetail = pole("ckDetail", "Drukuj również powiązania");
    ckRoz = pole("ckRoz", "Wydruk rozszerzony");
    lciKolumna = elementPrintGridDlg("lciKolumna", ckKolumna);
    lciDetail = elementPrintGridDlg("lciDetail", ckDetail);
    lciRoz = elementPrintGridDlg("lciRoz", ckRoz);
    lcgOpcje = new vyn::widgets::LayoutGroup(QStringLiteral("lcgOpcje"), vyn::widgets::LayoutGroup::Vertical);
    lcgOpcje->setCaption(QStringLiteral("Opcje wydruku"));
    for (LayoutItem *e : {lciKolumna, lciDetail, lciRoz})
        lcgOpcje->addItem(e);
    lcMainGroupControls->addItem(lcgOpcje);

    const auto parametr = [this](const char *klucz) { return AppLog::vynValue(Params, QString::fromLatin1(klucz)); };
    lciDetail->setVisible(parametr("DETAILCHECKBOX") == AppLog::kJeden);
    const bool rozszerzony = parametr("ROZCHECKBOX") == AppLog::kJeden;
    lciRoz->setVisible(rozszerzony);
    // The lock applies only when the option is on offer. A text that is not a number falls back to
    // 0 and leaves the box free.
    if (rozszerzony && vyn::rtl::StrToIntDef(parametr("TYLKO_WYDRUK_ROZSZERZONY"), 0) == 1) {
        zaznacz(ckRoz, true);
        lciRoz->setEnabled(false);
    }
    // Connected after the presetting above. The slot changes only ckRoz and listens only to
    // ckDetail, so it cannot call itself again.
    if (parametr("PRINT_GRID_MODE") == AppLog::kJeden)
        connect(ckDetail, &CheckBoxEdit::valueChanged, this, &TfrPrintGridDlg::ckDetailClick);
}

TfrPrintGridDlg::~TfrPrintGridDlg() = default;

// Each key pairs an editor with its caption, and these texts repeat the ones given in the
// constructor, so change both together. UWAGI belongs to the box for the extra empty column, not
// to a text of notes.
void TfrPrintGridDlg::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    m[QStringLiteral("TYT")] = {new TvynDbControl2(edTytul, QString(), 0), QStringLiteral("Tytuł wydruku"), 50, true};
    m[QStringLiteral("DET")] = {new TvynDbControl2(ckDetail, &TAppInterface::CheckBoxStd, true),
                                QStringLiteral("Drukuj również powiązania"), 0, true};
    m[QStringLiteral("ROZ")] = {new TvynDbControl2(ckRoz, &TAppInterface::CheckBoxStd, true),
                                QStringLiteral("Wydruk rozszerzony"), 0, true};
    m[QStringLiteral("UWAGI")] = {new TvynDbControl2(ckKolumna, &TAppInterface::CheckBoxStd, false),
                                  QStringLiteral("Drukuj dodatkową pustą kolumnę"), 0, true};
    RejestrujKontrolki(&m);
}

// Printing the linked records takes the simple print; leaving them out brings the extended one back.
void TfrPrintGridDlg::ckDetailClick()
{
    // When the option is not offered, a change of its value must not touch the extended print.
    if (lciDetail->isHidden())
        return;
    const bool detale = zaznaczone(ckDetail);
    // The value is set as well as the visibility, because a hidden box keeps its value and ROZ
    // would still report it. Ticking ckDetail unchecks and hides ckRoz; unticking it checks and
    // shows ckRoz again.
    zaznacz(ckRoz, !detale);
    lciRoz->setVisible(!detale);
}
