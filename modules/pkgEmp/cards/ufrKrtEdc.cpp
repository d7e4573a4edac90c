// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrKrtEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uEmpPola.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

constexpr int kDlugoscKodu = 35;
constexpr int kDlugoscUwagKarty = 500;
const QString kOpisKarty = QStringLiteral("opis...");
const QString kPracownik = QStringLiteral("FK_KRT_PRC");

}   // namespace

TfrKrtEdc::TfrKrtEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frKrtEdc"));
    edKod = emp::EdytorTekstu("edKod", kDlugoscKodu);
    edSymbol = emp::EdytorTekstu("edSymbol", kDlugoscKodu);
    meUwagi = Edytor<w::MemoEdit>(QStringLiteral("meUwagi"), w::EditKind::Memo,
                                  [](w::EditProperties &p) { p.maxLength = kDlugoscUwagKarty; });
    ckNieaktywny = Edytor<w::CheckBoxEdit>(QStringLiteral("ckNieaktywny"), w::EditKind::CheckBox);
    edFk_Krt_Prc = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Krt_Prc"), w::EditKind::ButtonEdit, 2);
    edFk_Krt_Prc->setReadOnly(true);
    edFk_Krt_Prc->setFocusPolicy(Qt::NoFocus);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Kod"), QStringLiteral("Kod"), edKod);
    Pozycja(lcgMainControls, QStringLiteral("Symbol"), QStringLiteral("Symbol"), edSymbol);
    Pozycja(lcgMainControls, QStringLiteral("Pracownik"), QStringLiteral("Pracownik"), edFk_Krt_Prc);
    Pozycja(lcgMainControls, QStringLiteral("Nieaktywny"), QStringLiteral("Nieaktywna"), ckNieaktywny);
    Pozycja(lcgMainControls, QStringLiteral("Uwagi"), QStringLiteral("Uwagi"), meUwagi);
    vyn::views::TytulFormularza(*this,
                                edycja ? QStringLiteral(" · EDYCJA KARTY · ") : QStringLiteral(" · NOWA KARTA · "));
    connect(edFk_Krt_Prc, &w::EditorWidget::buttonClicked, this,
            [this](int i) { edFk_Krt_PrcPropertiesButtonClick(i); });
}

TfrKrtEdc::~TfrKrtEdc() = default;

void TfrKrtEdc::PrzypiszKontrolki()
{
    m_pracownik = new TvynEditId2(edFk_Krt_Prc, QStringLiteral("0"));
    TvynDbControlLinks2 m;
    m[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), kOpisKarty, kDlugoscKodu, true};
    m[QStringLiteral("SYMBOL")] = {new TvynDbControl2(edSymbol, QString(), 0), kOpisKarty, kDlugoscKodu, true};
    m[QStringLiteral("UWAGI")] = {new TvynDbControl2(meUwagi, QString(), 0), kOpisKarty, kDlugoscUwagKarty, true};
    m[QStringLiteral("NIEAKTYWNY")] = {new TvynDbControl2(ckNieaktywny, TAppInterface::CheckBoxStd, false), kOpisKarty,
                                       10, true};
    m[kPracownik] = {m_pracownik, kOpisKarty, 10, true};
    RejestrujKontrolki(&m);
    if (AppIF)
        m_pracownik->SetView(AppIF->Tables.Val(IDX("MI_PRC")), QStringLiteral("KOD"), QString());
}

void TfrKrtEdc::WczytajWartosci(TMapa *wartosci)
{
    TxfrEdycja::WczytajWartosci(wartosci);
    emp::PusteLaczaNaNull(wartosci, {"FK_KRT_PRC"});
}

void TfrKrtEdc::edFk_Krt_PrcPropertiesButtonClick(int przycisk)
{
    if (przycisk == 1) {
        m_pracownik->SetNullId();
        return;
    }
    if (przycisk != 0)
        return;
    TAppMapa p{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")},
               {QStringLiteral("TYLKO_AKTYWNI"), QStringLiteral("1")}};
    const int wybrany = vyn::views::Wybierz(IDX("MI_PRC"), p, this);
    if (wybrany <= 0)
        return;
    QString nieaktywny;
    if (TvynTable *prc = AppIF ? AppIF->Tables.Val(IDX("MI_PRC")) : nullptr)
        prc->SelectFieldPk(nieaktywny, QStringLiteral("NIEAKTYWNY"), QString::number(wybrany));
    if (nieaktywny == u"1") {
        AppIF->Kom(QStringLiteral("Nie można przydzielić nieaktywnego pracownika."), vynKmn::kmnInformacja, 0);
        return;
    }
    m_pracownik->ChangeId(wybrany);
}
