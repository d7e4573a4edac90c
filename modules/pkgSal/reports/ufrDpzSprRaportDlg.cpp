// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrDpzSprRaportDlg.h"

#include "EditItem.h"
#include "EditorTypes.h"
#include "Editors.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynDbControls2.h"
#include "uvynTable.h"
#include "uvynFormularz.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// Asks for the period, the grouping and the warehouse group of a sales report. The constructor
// builds the editors, PrzypiszKontrolki binds them to the names DATA_OD, DATA_DO, TYP and FK_GPU,
// and AfterCreate sets the starting choice. The visible grouping list is not bound itself:
// cbTypSelect translates its text into "0" or "1" for the hidden edTyp, which carries TYP. The
// position of a name in this array is that number, so its order matters.
const char *const kGrupowania[] = {"Asortyment", "Kontrahent"};
// Shown in place of a group's code while no group is chosen.
const QString kWszystkie = QStringLiteral("WSZYSTKIE");

QPushButton *przycisk(const char *nazwa, const QString &napis, QWidget *rodzic)
{
    auto *b = new QPushButton(napis, rodzic);
    b->setObjectName(QLatin1String(nazwa));
    return b;
}

}   // namespace

TfrDpzSprRaportDlg::TfrDpzSprRaportDlg(TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrDialog(wartosci, params, owner)
{
    setObjectName(QStringLiteral("frDpzSprRaportDlg"));
    stxTytul->setText(QStringLiteral(" · RAPORT HANDLOWY · "));
    stxTytul->adjustSize();
    // These editors must exist before PrzypiszKontrolki runs, since it binds them by pointer.
    dtData1 = Edytor<w::DateEdit>(QStringLiteral("dtData1"), w::EditKind::Date);
    dtData2 = Edytor<w::DateEdit>(QStringLiteral("dtData2"), w::EditKind::Date);
    Pozycja(lcMainGroupHeaderControls, QStringLiteral("Data1"), QStringLiteral("Za okres od"), dtData1);
    Pozycja(lcMainGroupHeaderControls, QStringLiteral("Data2"), QStringLiteral("do"), dtData2);
    cbTyp = Edytor<w::ComboBoxEdit>(QStringLiteral("cbTyp"), w::EditKind::ComboBox, [](w::EditProperties &e) {
        e.fixedList = true;
        for (const char *g : kGrupowania)
            e.choices.push_back(w::EditChoice{QString::fromUtf8(g), QString::fromUtf8(g), -1});
    });
    Pozycja(lcMainGroupControls, QStringLiteral("Typ"), QStringLiteral("Grupowanie"), cbTyp);
    edTyp = Edytor<w::TextEdit>(QStringLiteral("edTyp"), w::EditKind::Text,
                                [](w::EditProperties &p) { p.maxLength = 200; });
    // The layout item is hidden and not left out, because edTyp still holds the value registered
    // as TYP.
    Pozycja(lcMainGroupControls, QStringLiteral("TypWartosc"), QString(), edTyp)->hide();

    // The warehouse group: the picker (list and clear buttons) and the panel beside it.
    edFk_Gpu = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Gpu"), w::EditKind::ButtonEdit, [](w::EditProperties &p) {
        // The order of the two buttons matters: edFk_GpuPropertiesButtonClick takes index 0 as the
        // list and index 1 as clear.
        p.buttons.assign(2, w::EditButton{});
        p.maxLength = 10;
    });
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("paGpu"));
    auto *uklad = new QHBoxLayout(panel);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(edFk_Gpu, 1);
    auto *napis = new QLabel(QStringLiteral("Grupa magazynowa "), panel);
    napis->setObjectName(QStringLiteral("laGpu"));
    uklad->addWidget(napis);
    btGpu = przycisk("btGpu", QStringLiteral("..."), panel);
    btCzysc = przycisk("btCzysc", QStringLiteral("X"), panel);
    uklad->addWidget(btGpu);
    uklad->addWidget(btCzysc);
    lciGpu = Pozycja(lcMainGroupControls, QStringLiteral("Gpu"), QStringLiteral("Grupa magazynowa"), panel);
    connect(edFk_Gpu, &w::EditorWidget::buttonClicked, this, &TfrDpzSprRaportDlg::edFk_GpuPropertiesButtonClick);
    connect(btGpu, &QPushButton::clicked, this, &TfrDpzSprRaportDlg::btGpuClick);
    connect(btCzysc, &QPushButton::clicked, this, &TfrDpzSprRaportDlg::btCzyscClick);
    connect(cbTyp, &w::EditorWidget::valueChanged, this, &TfrDpzSprRaportDlg::cbTypSelect);
}

TfrDpzSprRaportDlg::~TfrDpzSprRaportDlg() = default;

// Gpu is null until this method has run, which is why the handlers test it first. The keys
// registered here are the parameter names the sales reports read, so renaming one means changing
// both sides.
void TfrDpzSprRaportDlg::PrzypiszKontrolki()
{
    // The identifier starts from the system setting, but AfterCreate clears it, so the dialog
    // opens with every group.
    Gpu = new TvynEditId2(edFk_Gpu, QString::number(AppLog::System(QStringLiteral("GPU_PRODUKTY_DOMYSLNIE"))));
    TvynDbControlLinks2 m;
    m[QStringLiteral("DATA_OD")] = {new TvynDbControl2(dtData1, QString(), QDateTime()), QStringLiteral("Za okres od"),
                                    0, true};
    m[QStringLiteral("DATA_DO")] = {new TvynDbControl2(dtData2, QString(), QDateTime()), QStringLiteral("do"), 0, true};
    m[QStringLiteral("TYP")] = {new TvynDbControl2(edTyp, QStringLiteral("0"), 200), QStringLiteral("Grupowanie"), 200,
                                true};
    m[QStringLiteral("FK_GPU")] = {Gpu, QStringLiteral("Grupa magazynowa"), 10, true};
    RejestrujKontrolki(&m);
    if (AppIF)
        Gpu->SetView(AppIF->Tables.Val(IDX("MI_GPU")), QStringLiteral("KOD"), kWszystkie);
}

// Returns 1 for any content, so even a period that starts after its end is accepted.
int TfrDpzSprRaportDlg::SprawdzPoprawnosc()
{
    return 1;
}

// The base goes first. The direct call of cbTypSelect then sets TYP and the visibility of the
// group row whether or not setValue has signalled a change.
void TfrDpzSprRaportDlg::AfterCreate()
{
    TxfrDialog::AfterCreate();
    btCzyscClick();
    cbTyp->setValue(QString::fromUtf8(kGrupowania[0]));
    cbTypSelect();
}

void TfrDpzSprRaportDlg::cbTypSelect()
{
    // Any text other than "Kontrahent", an empty one included, counts as grouping by product.
    const int indeks = cbTyp->value().toString() == QString::fromUtf8(kGrupowania[1]) ? 1 : 0;
    if (Kontrolki)
        Kontrolki->SetValueToControl(QStringLiteral("TYP"), QString::number(indeks));
    // Hiding the row does not clear the chosen group. It is there again on return to the product
    // grouping, and the contractor report ignores FK_GPU.
    lciGpu->setVisible(indeks == 0);
}

void TfrDpzSprRaportDlg::btGpuClick()
{
    if (!AppIF || !Gpu)
        return;
    const int n = IDX("MI_GPU");
    // The present identifier is passed as _@LOCATE; with no group chosen it is 0.
    TAppMapa params{{QStringLiteral("_@TRANSACTION"), QStringLiteral("1")},
                    {QStringLiteral("_@LOCATE"), QString::number(Gpu->GetId())}};
    const int wybrany = AppIF->fmLista(n, true, n, n, &params, this);
    // A result of 0 or less leaves the present group unchanged.
    if (wybrany > 0)
        Gpu->ChangeId(wybrany);
}

void TfrDpzSprRaportDlg::btCzyscClick()
{
    if (Gpu)
        Gpu->SetNullId(kWszystkie);
}

// Button indexes other than 0 and 1 are ignored.
void TfrDpzSprRaportDlg::edFk_GpuPropertiesButtonClick(int przycisk)
{
    if (przycisk == 0)
        btGpuClick();
    else if (przycisk == 1)
        btCzyscClick();
}
