// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrGprdDlg.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uRteKontrolki.h"
#include "uRtePomoc.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "vynStringList.h"

#include <QLabel>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// The where-text of the table rows whose column holds one of the keys (none: no row).
QString wsrodKluczy(TvynView *widok, const QString &kolumna, const QStringList &klucze)
{
    // An empty IN list is not valid SQL, so no keys become the single key 0. Keys 3 and 7 give the
    // list "3,7".
    const TvynConditions w{
        {kolumna, rte::Warunek(vynSqlGlobal::woIn, klucze.isEmpty() ? rte::kZero : klucze.join(u','))}};
    return widok ? widok->MakeWhere(&w, QString()) : QString();
}

}   // namespace

// Builds the three combo boxes and the line telling how many items are affected. The editors are
// not yet tied to values here: PrzypiszKontrolki does that, and AfterCreate then loads what they
// offer.
TfrGprdDlg::TfrGprdDlg(TMapa *wartosci, TMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
{
    setObjectName(QStringLiteral("frGprdDlg"));
    stxTytul->setText(QStringLiteral(" · ZMIANA GNIAZDA PRODUKCYJNEGO · "));
    stxTytul->adjustSize();
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcMainGroupHeader"), false);
    // The keys arrive as text from the caller and later go straight into an IN condition, so they
    // pass through KluczeCalkowite before being joined. The count in the label is taken from the
    // resulting list, not from the raw parameter.
    const QStringList pozycje = vyn::views::KluczeCalkowite(AppLog::vynValue(params, QStringLiteral("_@PK_LIST")));
    m_pozycje = pozycje.join(u',');
    const qsizetype ile = pozycje.size();
    // The noun follows the count: 1 gives "produktu", 5 gives "produktów".
    laIloscProduktow = new QLabel(QStringLiteral("Zmiana gniazda produkcyjnego dla %1%2")
                                      .arg(ile)
                                      .arg(ile < 2 ? QStringLiteral(" produktu") : QStringLiteral(" produktów")),
                                  this);
    laIloscProduktow->setObjectName(QStringLiteral("laIloscProduktow"));
    lcMainGroupControls->addItem(laIloscProduktow);
    cbFk_Otc = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Otc"), w::EditKind::ComboBox);
    cbGprd_Do_Zmiany = Edytor<w::ComboBoxEdit>(QStringLiteral("cbGprd_Do_Zmiany"), w::EditKind::ComboBox);
    cbGprd_Dostepne = Edytor<w::ComboBoxEdit>(QStringLiteral("cbGprd_Dostepne"), w::EditKind::ComboBox);
    Pozycja(lcMainGroupControls, QStringLiteral("Fk_Otc"), QStringLiteral("Zmiana na etapie"), cbFk_Otc);
    Pozycja(lcMainGroupControls, QStringLiteral("Gprd_Do_Zmiany"), QStringLiteral("Z gniazda"), cbGprd_Do_Zmiany);
    Pozycja(lcMainGroupControls, QStringLiteral("Gprd_Dostepne"), QStringLiteral("Na gniazdo"), cbGprd_Dostepne);
    connect(cbFk_Otc, &w::EditorWidget::valueChanged, this, [this] { cbFk_OtcChange(); });
}

TfrGprdDlg::~TfrGprdDlg() = default;

void TfrGprdDlg::PrzypiszKontrolki()
{
    // AfterCreate and cbFk_OtcChange use these three pointers, so this method has to run before
    // them.
    m_operacja = rte::ListaKodow(cbFk_Otc, rte::kZero, "MI_OTC");
    m_z = rte::ListaKodow(cbGprd_Do_Zmiany, rte::kZero, "MI_GPRD");
    m_na = rte::ListaKodow(cbGprd_Dostepne, rte::kZero, "MI_GPRD");
    // An empty first position: nothing chosen answers "0".
    for (TvynComboBoxId2 *c : {m_operacja, m_z, m_na})
        c->SetProperty(QStringLiteral("FIRST_POSITION"), QStringLiteral(" "));
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_OTC")] = {m_operacja, rte::kOpisPola, 10, true};
    // Both controls list the same table, so the field names alone tell them apart: FK_GPD1 is the
    // work centre moved from, FK_GPD2 the one moved to.
    m[QStringLiteral("FK_GPD1")] = {m_z, rte::kOpisPola, 10, true};
    m[QStringLiteral("FK_GPD2")] = {m_na, rte::kOpisPola, 10, true};
    RejestrujKontrolki(&m);
}

void TfrGprdDlg::WczytajWartosci(TMapa *wartosci)
{
    WczytajWartosciNaWejsciowe(wartosci);
}

void TfrGprdDlg::AfterCreate()
{
    // The operations of the items' stages still open (statuses 1 to 3), each once.
    QStringList operacje;
    // Without the interface or the view, operacje stays empty and the operation list is then
    // narrowed to key 0.
    if (TvynView *etapy = AppIF ? AppIF->Views.Val(IDX("MI_EPR")) : nullptr) {
        // SQL BETWEEN includes both ends, so statuses 1, 2 and 3 pass. Stages without an operation
        // are left out because their empty key would turn into 0 in the loop below.
        TvynConditions w{
            {QStringLiteral("FK_ZPRPZ"),
             rte::Warunek(vynSqlGlobal::woIn, m_pozycje.isEmpty() ? rte::kZero : m_pozycje)},
            {QStringLiteral("ZPRPZ_STATUS"),
             TvynDbWhereConditions(vynSqlGlobal::woBetween, QStringLiteral("1"), QStringLiteral("3"), false, false)},
            {QStringLiteral("FK_OTC"),
             TvynDbWhereConditions(vynSqlGlobal::woIsNotNull, QString(), QString(), false, false)}};
        vyn::data::StringList lista;
        etapy->SelectListWhereOrder(&lista, QStringLiteral("FK_OTC"), etapy->MakeWhere(&w, QString()), QString(), false,
                                    true, false);
        // Going through toInt and back leaves only plain whole numbers for the IN list built from
        // these texts.
        for (const vyn::data::StringItem &e : lista)
            operacje << QString::number(e.text.toInt());
    }
    TvynTable *otc = vyn::views::Tabela(IDX("MI_OTC"));
    m_operacja->ChangeWhere(wsrodKluczy(otc, QStringLiteral("ID"), operacje));
    // Neither work-centre list gets a type condition here; cbFk_OtcChange sets it when the
    // operation's value changes.
    for (TvynComboBoxId2 *c : {m_z, m_na})
        c->Fill();
    resize(460, height());
    TxfrDialog::AfterCreate();
}

void TfrGprdDlg::cbFk_OtcChange()
{
    // Stays empty when no operation is chosen or its row gives no type; toInt below then yields 0.
    // An operation with FK_TGN 5 narrows both lists to FK_TGN = 5, while no chosen operation
    // narrows them to FK_TGN = 0.
    QString typ;
    if (TvynTable *otc = vyn::views::Tabela(IDX("MI_OTC")); otc && m_operacja && m_operacja->GetId() > 0)
        otc->SelectFieldPk(typ, QStringLiteral("FK_TGN"), QString::number(m_operacja->GetId()));
    TvynTable *gniazda = vyn::views::Tabela(IDX("MI_GPRD"));
    // With no table there is nothing to build a condition from, and both lists keep what they
    // offered before.
    if (!gniazda)
        return;
    const TvynConditions w{{QStringLiteral("FK_TGN"), rte::Rowne(QString::number(typ.toInt()))}};
    for (TvynComboBoxId2 *c : {m_z, m_na})
        c->ChangeWhere(gniazda->MakeWhere(&w, QString()));
}
