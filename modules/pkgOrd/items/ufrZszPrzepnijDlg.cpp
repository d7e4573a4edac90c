// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrZszPrzepnijDlg.h"

#include "EditItem.h"
#include "EditorTypes.h"
#include "Editors.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

#include <QLabel>
#include <QPushButton>

namespace w = vyn::widgets;
namespace v = vyn::views;

namespace {

// Shows the source order and the target order of a moved item and asks for the reason. The
// constructor builds the controls, PrzypiszKontrolki wraps and registers them, and AfterCreate
// gives both order pickers their table, so it depends on the pickers made before it.
// PoleZamowienia decides which order number they display. The orders are read-only here and come
// in with the dialog's values; the reason is the one field left to type in.
w::ButtonEdit *wyborZamowienia(const char *nazwa)
{
    auto *pole = v::Edytor<w::ButtonEdit>(QLatin1String(nazwa), w::EditKind::ButtonEdit,
                                          [](w::EditProperties &p) { p.readOnly = true; });
    pole->setFocusPolicy(Qt::NoFocus);
    return pole;
}

}   // namespace

TfrZszPrzepnijDlg::TfrZszPrzepnijDlg(TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrDialog(wartosci, params, owner)
{
    setObjectName(QStringLiteral("frZszPrzepnijDlg"));
    // The caller may give its own title under "_@TITLE"; an empty or absent one falls back to the
    // standard heading.
    const QString tytul = AppLog::vynValue(params, QStringLiteral("_@TITLE"));
    stxTytul->setText(tytul.isEmpty() ? QStringLiteral(" · KOREKTA ZAMÓWIENIA · ") : tytul);
    stxTytul->adjustSize();
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcMainGroupHeader"), false);
    v::Pozycja(lcMainGroupControls, QStringLiteral("Fk_Dew_Zrodlo"), QStringLiteral("Nr zamówienia"),
               wyborZamowienia("edFk_Dew_Zrodlo"));
    auto *typ = v::Edytor<w::TextEdit>(QStringLiteral("edTyp"), w::EditKind::Text,
                                       [](w::EditProperties &p) { p.readOnly = true; });
    // Fixed text for the reader; this field is not registered in PrzypiszKontrolki, so it is not
    // part of the dialog's bound values.
    typ->setValue(QStringLiteral("Przeniesienie pozycji zamówienia"));
    typ->setFocusPolicy(Qt::NoFocus);
    v::Pozycja(lcMainGroupControls, QStringLiteral("Typ"), QStringLiteral("Typ korekty"), typ);
    v::Pozycja(lcMainGroupControls, QStringLiteral("Fk_Dew"), QStringLiteral("Zamówienia docelowe"),
               wyborZamowienia("edFk_Dew"));
    v::Pozycja(lcMainGroupControls, QStringLiteral("Przyczyna"), QStringLiteral("Powód korekty"),
               v::Edytor<w::MemoEdit>(QStringLiteral("mePrzyczyna"), w::EditKind::Memo))
        ->setFillsVertically(true);
    // The hidden panel's "Lista" button has no action.
    auto *lista = new QPushButton(QStringLiteral("Lista"), this);
    lista->setObjectName(QStringLiteral("btLista"));
    lista->hide();
    resize(460, 280);
}

TfrZszPrzepnijDlg::~TfrZszPrzepnijDlg() = default;

QString TfrZszPrzepnijDlg::PoleZamowienia()
{
    const QString rodzaj = QString::number(LogCommon::DokumentSystemowy(QStringLiteral("ZO")));
    const std::map<QString, QString> wiersz =
        v::RekordKlucza(AppIF ? AppIF->Tables.Val(IDX("MI_DKM")) : nullptr, rodzaj);
    // A status of 2 gives DOKUMENT_KOD, while 1 gives KOD. When the status cannot be found, the
    // default 0 also leads to KOD.
    return AppLog::vynIntValue(&wiersz, QStringLiteral("DOKUMENT_OBCY_STATUS"), 0) > 1 ? QStringLiteral("DOKUMENT_KOD")
                                                                                       : QStringLiteral("KOD");
}

void TfrZszPrzepnijDlg::PrzypiszKontrolki()
{
    // Both wrappers look up their controls by the object names set in the constructor, so a
    // renamed control must be renamed here too. They start from key "0".
    m_zrodlo = new TvynEditId2(findChild<w::ButtonEdit *>(QStringLiteral("edFk_Dew_Zrodlo")), QStringLiteral("0"));
    m_cel = new TvynEditId2(findChild<w::ButtonEdit *>(QStringLiteral("edFk_Dew")), QStringLiteral("0"));
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_DEW_ZRODLO")] = {m_zrodlo, QStringLiteral("Nr zamówienia"), 10, true};
    m[QStringLiteral("FK_DEW")] = {m_cel, QStringLiteral("Zamówienia docelowe"), 10, true};
    m[QStringLiteral("PRZYCZYNA")] = {
        new TvynDbControl2(findChild<w::MemoEdit *>(QStringLiteral("mePrzyczyna")), QString(), 0),
        QStringLiteral("Powód korekty"), 1000, true};
    RejestrujKontrolki(&m);
}

void TfrZszPrzepnijDlg::AfterCreate()
{
    const QString pole = PoleZamowienia();
    TvynTable *dokumenty = AppIF ? AppIF->Tables.Val(IDX("MI_DEW")) : nullptr;
    // Both pickers get the same table and column, so the two orders are shown in the same kind of
    // number. This is done before the base step, and a picker that was not made is skipped.
    for (TvynEditId2 *wybor : {m_zrodlo, m_cel})
        if (wybor)
            wybor->SetView(dokumenty, pole, QString());
    TxfrDialog::AfterCreate();
}

int TfrZszPrzepnijDlg::SprawdzPoprawnosc()
{
    // Reports success without checking a field, so an empty reason does not hold up the
    // confirmation.
    return 1;
}
