// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrLprspEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uTrpOkna.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynDbEngine.h"
#include "uvynTable.h"

#include <QLabel>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Kalkulator;
using vyn::views::Pozycja;

namespace {

// Edits one delivery line of a waybill: its batch, contractor, address, quantity and remarks. The
// constructor builds the controls, PrzypiszKontrolki binds them to the record's fields, and
// WczytajWartosci replaces missing references in the loaded values. AfterCreate then locks or
// hides fields by parameter and product, which needs the product link made by PrzypiszKontrolki.
// The contractor and product together decide the warning, worked out before showing and again
// after each use of the contractor's buttons.
w::ButtonEdit *wybor(const char *nazwa, int przyciski)
{
    auto *e = Edytor<w::ButtonEdit>(QLatin1String(nazwa), w::EditKind::ButtonEdit, przyciski);
    // Typing is blocked because the text only shows a record whose id is held by the linked
    // TvynEditId2; changes go through the button handlers.
    e->setReadOnly(true);
    return e;
}

TvynEditId2 *powiaz(w::ButtonEdit *edytor, const char *rekord, const char *pole)
{
    auto *id = new TvynEditId2(edytor, QString());
    // rekord is the name of a constant that IConst turns into the table's index, and pole is the
    // field to show. Without AppIF the link is made with no view.
    if (AppIF)
        id->SetView(AppIF->Tables.Val(AppIF->IConst(QLatin1String(rekord))), QLatin1String(pole), QString());
    return id;
}

}   // namespace

TfrLprspEdc::TfrLprspEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frLprspEdc"));
    edFk_Lpe = wybor("edFk_Lpe", 1);
    edFk_Prd = wybor("edFk_Prd", 0);
    edFk_Prt = wybor("edFk_Prt", 2);
    edFk_Knt = wybor("edFk_Knt", 2);
    edFk_Adr = wybor("edFk_Adr", 2);
    meIlosc = Kalkulator(QStringLiteral("meIlosc"), "cxerIlosc");
    meUwagi = Edytor<w::MemoEdit>(QStringLiteral("meUwagi"), w::EditKind::Memo);
    laOstrzezenie = new QLabel(QStringLiteral("⚠ Wybrany kontrahent nie jest odbiorcą tego asortymentu"));
    laOstrzezenie->setObjectName(QStringLiteral("laOstrzezenie"));

    Pozycja(lcgMainControls, QStringLiteral("Fk_Lpe"), QStringLiteral("List przewozowy"), edFk_Lpe);
    Pozycja(lcgMainControls, QStringLiteral("Fk_Prd"), QStringLiteral("Asortyment"), edFk_Prd);
    // This item is kept because AfterCreate shows or hides the whole row, caption included.
    lciFk_Prt = Pozycja(lcgMainControls, QStringLiteral("Fk_Prt"), QStringLiteral("Nr partii"), edFk_Prt);
    Pozycja(lcgMainControls, QStringLiteral("Fk_Knt"), QStringLiteral("Kontrahent"), edFk_Knt);
    lciOstrzezenie = Pozycja(lcgMainControls, QStringLiteral("Ostrzezenie"), QString(), laOstrzezenie);
    lciOstrzezenie->setCaptionVisible(false);
    // The warning starts hidden; only OstrzezenieOdbiorcy shows it.
    lciOstrzezenie->hide();
    Pozycja(lcgMainControls, QStringLiteral("Fk_Adr"), QStringLiteral("Adres"), edFk_Adr);
    trp::ZJednostka(lcgMainControls, "Ilosc", "Ilość", meIlosc, "szt");
    Pozycja(lcgMainControls, QStringLiteral("Uwagi"), QStringLiteral("Uwagi"), meUwagi);

    vyn::views::TytulFormularza(*this,
                                edycja ? QStringLiteral(" · EDYCJA POZYCJI LISTU PRZEWOZOWEGO · ")
                                       : QStringLiteral(" · NOWA POZYCJA LISTU PRZEWOZOWEGO · "));
    // The handlers receive the button's index: 0 opens a selection list and 1 clears the field.
    connect(edFk_Knt, &w::EditorWidget::buttonClicked, this, [this](int i) { edKnt_KodPropertiesButtonClick(i); });
    connect(edFk_Adr, &w::EditorWidget::buttonClicked, this, [this](int i) { edFk_AdrPropertiesButtonClick(i); });
    connect(edFk_Prt, &w::EditorWidget::buttonClicked, this, [this](int i) { edFk_PrtPropertiesButtonClick(i); });
}

TfrLprspEdc::~TfrLprspEdc() = default;

int TfrLprspEdc::nieokreslony() const
{
    // This id stands for no contractor: WczytajWartosci fills it in where the reference is
    // missing, and the address button treats it as none chosen.
    return AppLog::System(QStringLiteral("KNT_NIEOKRESLONY"));
}

void TfrLprspEdc::PrzypiszKontrolki()
{
    // The links are kept as members because the handlers and the warning read and change ids
    // through them, not through the editors' text.
    m_list = powiaz(edFk_Lpe, "MI_LPE", "KOD");
    m_produkt = powiaz(edFk_Prd, "MI_PRD", "KOD");
    m_partia = powiaz(edFk_Prt, "MI_PRT", "NUMER_PARTII");
    m_kontrahent = powiaz(edFk_Knt, "MI_KNT", "KOD");
    m_adres = powiaz(edFk_Adr, "MI_ADR", "NAZWA");
    const QString &opis = trp::kOpis;
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_LPRSP_LPE")] = {m_list, opis, 10, false};
    m[QStringLiteral("FK_LPRSP_KNT")] = {m_kontrahent, opis, 10, true};
    m[QStringLiteral("FK_LPRSP_ADR")] = {m_adres, opis, 10, true};
    m[QStringLiteral("FK_LPRSP_PRD")] = {m_produkt, opis, 10, false};
    m[QStringLiteral("FK_LPRSP_PRT")] = {m_partia, opis, 10, true};
    m[QStringLiteral("ILOSC")] = {new TvynDbControl2(meIlosc, trp::kJeden, 0), opis, 18, true};
    m[QStringLiteral("UWAGI")] = {new TvynDbControl2(meUwagi, QString(), 0), opis, 500, true};
    RejestrujKontrolki(&m);
}

void TfrLprspEdc::WczytajWartosci(TMapa *wartosci)
{
    if (!wartosci)
        return;
    TxfrEdycja::WczytajWartosci(wartosci);
    TvynTable *linie = AppIF ? AppIF->Tables.Val(IDX("MI_LPRSP")) : nullptr;
    // Without the table there is no engine to ask for its null value, and an empty text is used.
    const QString nic = linie ? linie->getDbE()->NullValue : QString();
    // A reference counts as missing when it is absent, empty, not a number or 0.
    const auto brak = [wartosci](const char *pole) {
        return trp::Liczba(AppLog::vynValue(wartosci, QLatin1String(pole), trp::kZero)) == 0;
    };
    // A missing contractor becomes a concrete id, while a missing address or batch below becomes
    // null.
    if (brak("FK_LPRSP_KNT"))
        (*wartosci)[QStringLiteral("FK_LPRSP_KNT")] = QString::number(nieokreslony());
    for (const char *pole : {"FK_LPRSP_ADR", "FK_LPRSP_PRT"})
        if (brak(pole))
            (*wartosci)[QLatin1String(pole)] = nic;
}

QString TfrLprspEdc::produkt(const char *pole) const
{
    // Without the product link the result is empty, so a comparison with "2" simply fails.
    return m_produkt ? m_produkt->GetValue(QLatin1String(pole)).trimmed() : QString();
}

void TfrLprspEdc::AfterCreate()
{
    TxfrEdycja::AfterCreate();
    // LogLprsp::Edytuj sets PRODUKT to "1" for a line planned from a document item. Contractor,
    // address and batch are then disabled, while quantity and remarks stay open.
    const bool zPozycji =
        (Params ? AppLog::vynValue(Params, QStringLiteral("PRODUKT"), trp::kZero) : trp::kZero).trimmed()
        == trp::kJeden;
    for (QWidget *e :
         {static_cast<QWidget *>(edFk_Knt), static_cast<QWidget *>(edFk_Adr), static_cast<QWidget *>(edFk_Prt)})
        e->setEnabled(!zPozycji);
    // The batch row appears only for a product whose REZERWACJA_PARTII is "2"; the batch button's
    // handler tests the same value, so the two must change together.
    lciFk_Prt->setVisible(produkt("REZERWACJA_PARTII") == QStringLiteral("2"));
}

void TfrLprspEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    // A stored line may already name a contractor that calls for the warning, so it is worked out
    // before the user touches anything.
    OstrzezenieOdbiorcy();
}

void TfrLprspEdc::OstrzezenieOdbiorcy()
{
    // Hiding first means that each early return below leaves no old warning on screen.
    lciOstrzezenie->hide();
    const int knt = m_kontrahent ? m_kontrahent->GetId() : 0;
    TvynView *odbiorcy = AppIF ? AppIF->Views.Val(IDX("MI_PRD_ODBIORCY")) : nullptr;
    if (knt < 1 || !odbiorcy || !m_produkt)
        return;
    const TAppMapa warunki{{QStringLiteral("ID"), QString::number(m_produkt->GetId())},
                           {QStringLiteral("KNT_ID"), QString::number(knt)}};
    QString widoczny;
    // The warning needs a found row holding "0". No row, a failed lookup or any other value keeps
    // it hidden, so missing data is not reported as a mismatch.
    if (odbiorcy->SelectFieldWhere(widoczny, QStringLiteral("WIDOCZNY_DLA_ODBIORCY"),
                                   odbiorcy->MakeWhere(&warunki, QString()))
            > 0
        && widoczny.trimmed() == trp::kZero)
        lciOstrzezenie->show();
}

void TfrLprspEdc::edKnt_KodPropertiesButtonClick(int przycisk)
{
    if (!m_kontrahent || !m_adres)
        return;
    if (przycisk == 0 && AppIF) {
        TAppMapa opcje{{QStringLiteral("_@NO_DETAILS"), trp::kJeden}};
        const int knt = IDX("MI_KNT");
        const int wybrany = AppIF->fmLista(knt, true, knt, knt, &opcje, this);
        // An address belongs to its contractor, so a different choice clears it. With contractor 7
        // set, choosing 9 empties the address, while choosing 7 again or leaving without a choice
        // keeps it.
        if (wybrany > 0 && wybrany != m_kontrahent->GetId()) {
            m_kontrahent->ChangeId(wybrany);
            m_adres->SetNullId();
        }
    } else if (przycisk == 1) {
        m_kontrahent->SetNullId();
        m_adres->SetNullId();
    }
    // Runs after either button, since clearing the contractor must also take the warning away.
    OstrzezenieOdbiorcy();
}

void TfrLprspEdc::edFk_AdrPropertiesButtonClick(int przycisk)
{
    if (!m_kontrahent || !m_adres)
        return;
    // Clearing needs no contractor, so it comes before the check for one.
    if (przycisk == 1) {
        m_adres->SetNullId();
        return;
    }
    const int knt = m_kontrahent->GetId();
    if (przycisk != 0 || !AppIF)
        return;
    // The address list is tied to one contractor, so without a real one the user is told and no
    // list opens.
    if (knt <= 0 || knt == nieokreslony()) {
        AppIF->Kom(QStringLiteral("Nie wybrano kontrahenta."), vynKmn::kmnInformacja, 0);
        return;
    }
    // FK_ADR_KNT ties the list to the chosen contractor, and the current address is passed as the
    // row to locate.
    TAppMapa opcje{{QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ ADRES DOSTAWY · ")},
                   {QStringLiteral("_@LOCATE"), QString::number(m_adres->GetId())},
                   {QStringLiteral("_@SIZE"), QStringLiteral("M")},
                   {QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_ADR_KNT")},
                   {QStringLiteral("_@FK_VALUE"), QString::number(knt)},
                   {QStringLiteral("AKTYWNY"), trp::kJeden},
                   {QStringLiteral("DOSTAWA"), trp::kJeden}};
    const int adr = IDX("MI_ADR");
    const int wybrany = AppIF->fmLista(adr, true, adr, adr, &opcje, this);
    if (wybrany > 0)
        m_adres->ChangeId(wybrany);
}

void TfrLprspEdc::edFk_PrtPropertiesButtonClick(int przycisk)
{
    if (!m_partia)
        return;
    if (przycisk == 1) {
        m_partia->SetNullId();
        return;
    }
    if (przycisk != 0 || !AppIF || produkt("REZERWACJA_PARTII") != QStringLiteral("2"))
        return;
    // m_produkt cannot be null here, because produkt() returned "2" just above.
    const QString prd = QString::number(m_produkt->GetId());
    // The batches are tied to the line's product through FK_PRD, and the product's own FK_MGZ goes
    // along as a further parameter.
    TAppMapa opcje{{QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ PARTIĘ · ")},
                   {QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_PRD")},
                   {QStringLiteral("_@FK_VALUE"), prd},
                   {QStringLiteral("_@DISABLE_LOGIC"), trp::kJeden},
                   {QStringLiteral("_@DISABLE_EDITING"), trp::kZero},
                   {QStringLiteral("FK_MGZ"), produkt("FK_MGZ")}};
    const int wybrana = AppIF->fmLista(IDX("MI_PRTDPZ"), true, -1, IDX("MI_PDK"), &opcje, this);
    // A result of 0 leaves the batch as it was.
    if (wybrana != 0)
        m_partia->ChangeId(wybrana);
}
