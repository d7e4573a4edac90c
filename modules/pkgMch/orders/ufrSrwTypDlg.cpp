// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrSrwTypDlg.h"

#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uMchFormularz.h"

#include <QLabel>
#include "uMchPomoc.h"

namespace w = vyn::widgets;

namespace {

constexpr int kSzerokoscSrwTypDlg = 410;
// "Przegląd". It is the value given to the binding of rgTyp as its default, for a caller that
// sends no TYP.
constexpr int kTypDomyslny = 1;
const QString kOpisSrwTypDlg = QStringLiteral("opis...");

}   // namespace

TfrSrwTypDlg::TfrSrwTypDlg(TMapa *wartosci, TMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
{
    setObjectName(QStringLiteral("frSrwTypDlg"));
    stxTytul->setText(QStringLiteral(" · NOWE ZLECENIE · "));
    stxTytul->adjustSize();

    beObiekt = mch::Edytor<w::ButtonEdit>(QStringLiteral("beObiekt"), w::EditKind::ButtonEdit, 1);
    mch::Pozycja(lcMainGroupHeaderControls, QStringLiteral("Obiekt"), QStringLiteral("Obiekt"), beObiekt);
    // The button is connected before PrzypiszKontrolki has created m_obiekt, which is why
    // WybierzObiekt tests that pointer.
    connect(beObiekt, &w::EditorWidget::buttonClicked, this, [this] { WybierzObiekt(); });

    // Each choice carries the TYP value, not its position: the buttons run 1, 0, 2, 3, so the
    // second one, "Naprawa", gives 0. Reordering the buttons is harmless, renumbering them changes
    // what is stored.
    auto pozycja = std::make_shared<w::EditItem>(QStringLiteral("rgTyp"), w::EditKind::RadioGroup);
    pozycja->changeProperties([](w::EditProperties &e) {
        for (const auto &[wartosc, opis] :
             {std::pair{1, "Przegląd"}, {0, "Naprawa"}, {2, "Remont"}, {3, "Konserwacja"}})
            e.choices.push_back(w::EditChoice{wartosc, QString::fromUtf8(opis), -1});
        e.extra[QStringLiteral("Columns")] = QStringLiteral("4");
    });
    rgTyp = w::createEditorAs<w::RadioGroupEdit>(std::move(pozycja));
    rgTyp->setObjectName(QStringLiteral("rgTyp"));
    auto *grupa = new w::LayoutGroup(QStringLiteral("lcgTyp"), w::LayoutGroup::Vertical);
    grupa->setCaption(QStringLiteral(" Typ"));
    mch::Pozycja(grupa, QStringLiteral("Typ"), QString(), rgTyp)->setCaptionVisible(false);
    lcMainGroupControls->addItem(grupa);
}

TfrSrwTypDlg::~TfrSrwTypDlg() = default;

void TfrSrwTypDlg::PrzypiszKontrolki()
{
    // "0" is the text that stands for no object. The pointer is kept because WybierzObiekt sets
    // the object through the binding, not through the editor.
    m_obiekt = new TvynEditId2(beObiekt, QStringLiteral("0"));
    m_obiekt->SetView(AppIF ? AppIF->Views.Val(IDX("MI_MSZ")) : nullptr, QStringLiteral("KOD_NAZWA"), QString());
    TvynDbControlLinks2 m;
    m[QStringLiteral("TYP")] = {new TvynDbControl2(rgTyp, kTypDomyslny), kOpisSrwTypDlg, 10, true};
    m[QStringLiteral("FK_SRW_MSZ")] = {m_obiekt, kOpisSrwTypDlg, 10, true};
    // Only the local map ends with this method; the bindings created for it live on in Kontrolki,
    // so they are not deleted here.
    RejestrujKontrolki(&m);
}

// The caller's values with the two bound ones over them.
void TfrSrwTypDlg::WczytajWartosci(TMapa *wartosci)
{
    WczytajWartosciNaWejsciowe(wartosci);
}

// Returns 1 whatever the controls hold, so this check itself refuses neither a missing object nor
// an unselected kind.
int TfrSrwTypDlg::SprawdzPoprawnosc()
{
    return 1;
}

// Only orders without a failure report come here, so nothing of a report is shown.
void TfrSrwTypDlg::AfterCreate()
{
    // Only the width is fixed; the height stays as it was before the base method runs.
    resize(kSzerokoscSrwTypDlg, height());
    TxfrDialog::AfterCreate();
}

void TfrSrwTypDlg::WybierzObiekt()
{
    TAppMapa params{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")},
                    {QStringLiteral("_@TITLE"), QStringLiteral("Wybierz obiekt")}};
    const int id = mch::Wybierz(IDX("MI_MSZ"), params, this);
    // A result of 0 or less means nothing was chosen, and the object shown before stays.
    if (id > 0 && m_obiekt)
        m_obiekt->ChangeId(id);
}

#include "moc_ufrSrwTypDlg.cpp"
