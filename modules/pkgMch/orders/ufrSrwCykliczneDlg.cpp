// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrSrwCykliczneDlg.h"

#include "Convert.h"
#include "LayoutGroup.h"
#include "uMchFormularz.h"

#include <QLabel>

namespace w = vyn::widgets;

namespace {

// Asks for a count, a step and a unit of time, and hands the answers back through the value map.
// The constructor builds the three editors, PrzypiszKontrolki registers the two text editors under
// their keys, and SprawdzPoprawnosc writes the unit itself, because the combo box is not among the
// registered controls.
constexpr int kMiesiac = 4;

}   // namespace

TfrSrwCykliczneDlg::TfrSrwCykliczneDlg(TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrDialog(wartosci, params, owner)
{
    setObjectName(QStringLiteral("frSrwCykliczneDlg"));
    stxTytul->setText(QStringLiteral(" · CYKLICZNE GENEROWANIE ZLECEŃ · "));
    stxTytul->adjustSize();

    edIleZlecen = mch::Edytor<w::TextEdit>(QStringLiteral("edIleZlecen"), w::EditKind::Text);
    mch::Pozycja(lcMainGroupControls, QStringLiteral("IleZlecen"), QStringLiteral("Ile zleceń"), edIleZlecen);

    edCoIle = mch::Edytor<w::TextEdit>(QStringLiteral("edCoIle"), w::EditKind::Text);
    auto pozycja = std::make_shared<w::EditItem>(QStringLiteral("cbOkres"), w::EditKind::ComboBox);
    pozycja->changeProperties([](w::EditProperties &e) {
        // The code is raised before each entry is added, so codes follow the list order from 1:
        // "Godzina" gets 1, "Miesiąc" 4. Reordering the captions would change the stored OKRES and
        // the unit that kMiesiac preselects.
        int kod = 0;
        for (const char *opis : {"Godzina", "Dzień", "Tydzien", "Miesiąc", "Rok"})
            e.choices.push_back(w::EditChoice{++kod, QString::fromUtf8(opis), -1});
        e.fixedList = true;
    });
    cbOkres = w::createEditorAs<w::ComboBoxEdit>(std::move(pozycja));
    cbOkres->setObjectName(QStringLiteral("cbOkres"));
    cbOkres->setValue(kMiesiac);
    auto *krok = new w::LayoutGroup(QStringLiteral("lcgCo"), w::LayoutGroup::Horizontal);
    mch::Pozycja(krok, QStringLiteral("Co"), QStringLiteral("Co"), edCoIle);
    mch::Pozycja(krok, QStringLiteral("Okres"), QString(), cbOkres)->setCaptionVisible(false);
    lcMainGroupControls->addItem(krok);
}

TfrSrwCykliczneDlg::~TfrSrwCykliczneDlg() = default;

void TfrSrwCykliczneDlg::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    m[QStringLiteral("ILE_ZLECEN")] = {new TvynDbControl2(edIleZlecen, QString(), 0), QStringLiteral("Ilość zleceń"),
                                       200, true};
    m[QStringLiteral("CO_ILE_OKRESOW")] = {new TvynDbControl2(edCoIle, QString(), 0), QStringLiteral("Ilość okresów"),
                                           200, true};
    RejestrujKontrolki(&m);
}

// Returns 1 for any input; its real work is storing the unit as text, which is skipped when there
// is no value map.
int TfrSrwCykliczneDlg::SprawdzPoprawnosc()
{
    const QVariant okres = cbOkres->value();
    // An empty selection falls back to 1, because toInt on a null value would give 0, a code the
    // list does not have.
    const int kod = vyn::rtl::VarIsNull(okres) ? 1 : okres.toInt();
    if (Wartosci)
        (*Wartosci)[QStringLiteral("OKRES")] = QString::number(kod);
    return 1;
}

#include "moc_ufrSrwCykliczneDlg.cpp"
