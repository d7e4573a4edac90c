// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrEprIloscDlg.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uMfgSloty.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "uvynView.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// Asks for a quantity and an activity, and checks the quantity before the dialog may be confirmed.
// PrzypiszKontrolki creates the key wrappers and links them to the values; m_czynnosc is used
// again when a typed key is looked up. An event filter on the activity field turns Enter into that
// search and takes the default role away from btZatwierdz on entry. The role comes back once an
// activity is found or the field is empty.
const QString kBrakCzynnosci = QStringLiteral("Czynność nie istnieje!");

w::ButtonEdit *wybieraczIlosci(w::LayoutGroup *grupa, const char *nazwa, const char *podpis, bool wpisywany)
{
    auto *e = Edytor<w::ButtonEdit>(QLatin1String(nazwa), w::EditKind::ButtonEdit, 0);
    // A field that is only shown is both read-only and disabled, so it takes neither typing nor a
    // click on its button.
    if (!wpisywany) {
        e->setReadOnly(true);
        e->setEnabled(false);
    }
    Pozycja(grupa, QLatin1String(nazwa).mid(2), QString::fromUtf8(podpis), e);
    return e;
}

}   // namespace

TfrEprIloscDlg::TfrEprIloscDlg(TMapa *wartosci, TMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
{
    setObjectName(QStringLiteral("frEprIloscDlg"));
    stxTytul->setText(QStringLiteral(" · ILOŚĆ WYKONANA · "));
    stxTytul->adjustSize();
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcMainGroupHeader"), false);
    edEpr = wybieraczIlosci(lcMainGroupControls, "edEpr", "Etap", false);
    edPrd = wybieraczIlosci(lcMainGroupControls, "edPrd", "Produkt", false);
    edCzn_Kod = wybieraczIlosci(lcMainGroupControls, "edCzn_Kod", "Czynności", true);
    meIlosc = vyn::views::Kalkulator(QStringLiteral("meIlosc"), "erFrIlosc");
    Pozycja(lcMainGroupControls, QStringLiteral("Ilosc"), QStringLiteral("Ilość wykonana"), meIlosc);
    // Key presses go to the widget that has the focus, which may be one inside the editor, so the
    // filter is put on the children as well. Only children existing at this point are covered.
    edCzn_Kod->installEventFilter(this);
    for (QWidget *dziecko : edCzn_Kod->findChildren<QWidget *>())
        dziecko->installEventFilter(this);
}

TfrEprIloscDlg::~TfrEprIloscDlg() = default;

void TfrEprIloscDlg::PrzypiszKontrolki()
{
    m_etap = new TvynEditId2(edEpr, QStringLiteral("0"));
    m_produkt = new TvynEditId2(edPrd, QStringLiteral("0"));
    m_czynnosc = new TvynEditId2(edCzn_Kod, QStringLiteral("0"));
    TvynDbControlLinks2 m;
    m[QStringLiteral("EPR_ID")] = {m_etap, QStringLiteral("Etap"), 35, true};
    m[QStringLiteral("PRD_ID")] = {m_produkt, QStringLiteral("Produkt"), 35, true};
    m[QStringLiteral("CZN_ID")] = {m_czynnosc, QStringLiteral("Czynności"), 35, true};
    m[QStringLiteral("ILOSC")] = {new TvynDbControl2(meIlosc, QStringLiteral("0"), 0), QStringLiteral("Ilość wykonana"),
                                  18, true};
    RejestrujKontrolki(&m);
    // The links are already registered here; without AppIF only the code lookups are missing.
    if (!AppIF)
        return;
    m_etap->SetView(AppIF->Views.Val(IDX("MI_EPR")), QStringLiteral("EPR_KOD"), QString());
    m_produkt->SetView(AppIF->Views.Val(IDX("MI_ZPRPZ")), QStringLiteral("KOD"), QString());
    m_czynnosc->SetView(AppIF->Tables.Val(IDX("MI_CZN")), QStringLiteral("KOD"), QString());
}

void TfrEprIloscDlg::AfterCreate()
{
    TxfrDialog::AfterCreate();
    // A missing EDYCJA_ILOSCI counts as "1" and leaves the quantity open; any value other than "1"
    // locks it.
    meIlosc->setEnabled(AppLog::vynValue(Params, QStringLiteral("EDYCJA_ILOSCI"), QStringLiteral("1")) == u"1");
}

int TfrEprIloscDlg::SprawdzPoprawnosc()
{
    // Compares the quantity as it will be kept, not as typed: 0.00004 becomes 0.4, rounds to 0 and
    // is refused, while 0.00006 becomes 0.6, rounds to 1 and passes. Negative values and text that
    // is not a number are refused too.
    bool ok = false;
    const double ilosc = meIlosc->value().toDouble(&ok);
    if (ok && std::llround(ilosc * 10000.0) > 0)
        return 1;
    if (AppIF)
        AppIF->Kom(QStringLiteral("Ilość wykonana musi być większa od zera!"), vynKmn::kmnInformacja, 3);
    // A locked quantity cannot take the focus, so it is moved there only when the user can correct
    // the value.
    if (meIlosc->isEnabled())
        meIlosc->setFocus();
    return 0;
}

void TfrEprIloscDlg::domyslnyZatwierdz(bool domyslny)
{
    // Both properties are switched, because Qt can make an autoDefault button the default one
    // again by itself.
    if (btZatwierdz) {
        btZatwierdz->setDefault(domyslny);
        btZatwierdz->setAutoDefault(domyslny);
    }
}

void TfrEprIloscDlg::edCzn_KodEnter()
{
    domyslnyZatwierdz(false);
}

void TfrEprIloscDlg::edCzn_KodKeyDown()
{
    const QString tekst = edCzn_Kod->text().trimmed();
    // An empty field starts no search and leaves the activity key alone; it only gives the default
    // role back to the button.
    if (tekst.isEmpty()) {
        domyslnyZatwierdz(true);
        return;
    }
    // The text must give exactly one key other than 0, otherwise the logic is not called. The &&
    // order matters: klucz.front() is read only after the size is known to be 1.
    const QStringList klucz = vyn::views::KluczeCalkowite(tekst);
    TAppMapa p{{QStringLiteral("SZUKANA_CZYNNOSC"), tekst}};
    TAppMapa wynik;
    const bool znaleziona = klucz.size() == 1 && klucz.front().toLongLong() != 0 && AppIF
        && TLog::OperacjaObiektu(IDX("MI_ECZ"), sloty::ecz::kSzukajCzynnosci, &p, this, 0, &wynik) > 0;
    // After a failed search the previous key stays in m_czynnosc and the button is still not the
    // default.
    if (!znaleziona) {
        if (AppIF)
            AppIF->Kom(kBrakCzynnosci, vynKmn::kmnInformacja, 3);
        return;
    }
    m_czynnosc->ChangeId(AppLog::vynValue(&wynik, QStringLiteral("ID"), QStringLiteral("0")).toInt());
    domyslnyZatwierdz(true);
}

// Enter in the activity field searches and never confirms the dialog.
bool TfrEprIloscDlg::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    // Focus events are only noted and passed on, so the editor behaves as usual. Coming back to
    // the field takes the default role away again, even after a successful search.
    if (zdarzenie->type() == QEvent::FocusIn)
        edCzn_KodEnter();
    if (zdarzenie->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent *>(zdarzenie)->key();
        if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
            edCzn_KodKeyDown();
            // Returning true stops the key here, so neither the editor nor the dialog sees it.
            return true;
        }
    }
    return TxfrDialog::eventFilter(obiekt, zdarzenie);
}

#include "moc_ufrEprIloscDlg.cpp"
