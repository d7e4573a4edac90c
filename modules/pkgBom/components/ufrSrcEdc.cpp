// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrSrcEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "Convert.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogWyrazenia.h"
#include "uBomDane.h"
#include "uBomListy.h"
#include "uLog.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynPomocLogiki.h"
#include "uvynSql.h"
#include "uvynTable.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <tuple>

namespace w = vyn::widgets;
using namespace vynSqlGlobal;
using bom::kJeden;
using bom::kZero;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// Builds and drives the edit form of one recipe component, whose kind, raw material or group,
// decides which fields are shown. The constructor lays out the editors and connects their signals,
// PrzypiszKontrolki links them to columns, and AfterCreate and BeforeShow set visibility and
// starting contents. Later changes by the user run through the numbered sections of ControlsDep.
// The recipe's record is read once and shared by these steps. The quantity field holds either a
// number or a formula: section 6 fills it from the stored row and WczytajWartosci splits it back
// into columns.
const QString kBrakDomyslnego = QStringLiteral("!BRAK");
const QString kSrcEdcRcp = QStringLiteral("FK_RCP");
// LogPeg's published count of a template product's variants made with a recipe.
constexpr int sSRC_EDC_EGZEMPLARZE = 2;

QPushButton *przycisk(const char *nazwa, const char *podpis)
{
    auto *b = new QPushButton(QString::fromUtf8(podpis));
    b->setObjectName(QLatin1String(nazwa));
    return b;
}

// The where text of the view's rows meeting the conditions, each a column, an operator and a key.
QString warunekSrc(TvynView *widok,
                   std::initializer_list<std::tuple<const char *, vynSqlGlobal::vynWhereOperators, int>> c)
{
    // Values enter the condition only as integers turned into text, so no typed text can reach it.
    TvynConditions warunki;
    for (const auto &[kolumna, op, wartosc] : c)
        warunki.emplace(QLatin1String(kolumna),
                        TvynDbWhereConditions(op, QString::number(wartosc), QString(), false, false));
    return widok ? widok->MakeWhere(&warunki, QString()) : QString();
}

void informacja(const char *tekst)
{
    AppIF->Kom(QString::fromUtf8(tekst), vynKmn::kmnInformacja);
}

}   // namespace

TfrSrcEdc::TfrSrcEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frSrcEdc"));
    zbuduj();
    // The signals are connected before PrzypiszKontrolki makes the links, so a change of value may
    // arrive while those do not exist yet. ControlsDep ignores such calls until Utworzony is set.
    polacz();
}

void TfrSrcEdc::zbuduj()
{
    // This editor and the next two are never shown; they carry column values through the form. The
    // recipe key feeds receptura(), the check box decides grupa(), and the label holds the PEG_KPR
    // that section 2 compares with. Having no layout item, they are given paMain as their parent.
    edFk_Rcp = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Rcp"), w::EditKind::ButtonEdit);
    edFk_Rcp->setParent(paMain);
    edFk_Rcp->hide();
    ckKategoria_Prd = bom::PoleWyboru("ckKategoria_Prd", "");
    ckKategoria_Prd->setParent(paMain);
    ckKategoria_Prd->hide();
    laPeg_Kpr = Edytor<w::LabelEdit>(QStringLiteral("laPeg_Kpr"), w::EditKind::Label);
    laPeg_Kpr->setParent(paMain);
    laPeg_Kpr->hide();

    edTyp = Edytor<w::TextEdit>(QStringLiteral("edTyp"), w::EditKind::Text);
    // The kind is shown for information only and cannot be changed in this form.
    edTyp->setEnabled(false);
    edId_Prd = Edytor<w::ButtonEdit>(QStringLiteral("edId_Prd"), w::EditKind::ButtonEdit, 1);
    edId_Kpr = Edytor<w::ButtonEdit>(QStringLiteral("edId_Kpr"), w::EditKind::ButtonEdit, 1);
    edId_Kpr->setText(QStringLiteral("NIE DOTYCZY"));
    // The name given to Pozycja returns with the prefix "lci" wherever an item is shown or hidden:
    // "Id_Prd" here is "lciId_Prd" in AfterCreate. Rename both together.
    Pozycja(lcgMainHeaderControls, QStringLiteral("Typ"), QStringLiteral("Typ składnika"), edTyp);
    // This item and the next have the same caption because they take the same place: AfterCreate
    // leaves only the one that fits the kind visible.
    Pozycja(lcgMainHeaderControls, QStringLiteral("Id_Prd"), QStringLiteral("Składnik"), edId_Prd);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Id_Kpr"), QStringLiteral("Składnik"), edId_Kpr);

    auto *zuzycie = new w::LayoutGroup(QStringLiteral("lcgZuzycie"), w::LayoutGroup::Vertical);
    zuzycie->setCaption(QStringLiteral("Zużycie surowca"));
    edOpis = Edytor<w::TextEdit>(QStringLiteral("edOpis"), w::EditKind::Text);
    cbFk_Top = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Top"), w::EditKind::ComboBox);
    edIlosc = Edytor<w::TextEdit>(QStringLiteral("edIlosc"), w::EditKind::Text);
    laJm = new QLabel;
    laJm->setObjectName(QStringLiteral("laJm"));
    laJm->setFixedWidth(50);
    btUzyjWzor = przycisk("btUzyjWzor", "Użyj wzoru");
    btMacierz = przycisk("btMacierz", "Wstaw tabele zużycia");
    Pozycja(zuzycie, QStringLiteral("Opis"), QStringLiteral("Przeznaczenie"), edOpis);
    Pozycja(zuzycie, QStringLiteral("Fk_Top"), QStringLiteral("Etap"), cbFk_Top);
    auto *ilosc = new w::LayoutGroup(QStringLiteral("lcgIlosc"), w::LayoutGroup::Horizontal);
    Pozycja(ilosc, QStringLiteral("Ilosc"), QStringLiteral("Ilość"), edIlosc);
    Pozycja(ilosc, QStringLiteral("Jm"), QString(), laJm)->setCaptionVisible(false);
    Pozycja(ilosc, QStringLiteral("UzyjWzor"), QString(), btUzyjWzor)->setCaptionVisible(false);
    Pozycja(ilosc, QStringLiteral("Macierz"), QString(), btMacierz)->setCaptionVisible(false);
    zuzycie->addItem(ilosc);
    lcgMainControls->addItem(zuzycie);

    // Its handler tells two buttons apart: index 0 picks a product and index 1 clears the choice.
    edFk_Prd_Domyslny = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Prd_Domyslny"), w::EditKind::ButtonEdit, 2);
    Pozycja(lcgMainControls, QStringLiteral("Fk_Prd_Domyslny"), QStringLiteral("Surowiec domyślny"), edFk_Prd_Domyslny);
    ckPrzepisz_partie = bom::PoleWyboru("ckPrzepisz_partie", "Przepisz numer partii z surowca na produkt");
    Pozycja(lcgMainControls, QStringLiteral("Przepisz_partie"), QString(), ckPrzepisz_partie)->setCaptionVisible(false);
    rgUzycie_Zamiennika = Edytor<w::RadioGroupEdit>(
        QStringLiteral("rgUzycie_Zamiennika"), w::EditKind::RadioGroup, [](w::EditProperties &e) {
            e.choices = {w::EditChoice{0, QStringLiteral("Używaj zamiennika"), -1},
                         w::EditChoice{1, QStringLiteral("Nie używaj zamiennika"), -1},
                         w::EditChoice{2, QString(), -1}};
            e.extra[QStringLiteral("Columns")] = QStringLiteral("3");
        });
    Pozycja(lcgMainControls, QStringLiteral("Uzycie_Zamiennika"), QStringLiteral("Zamienniki"), rgUzycie_Zamiennika);
    // Hidden, yet still linked to UZYCIE_ZAMIENNIKA in PrzypiszKontrolki, so the editor has to
    // exist.
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lciUzycie_Zamiennika"), false);

    lcgOpcje = new w::LayoutGroup(QStringLiteral("lcgOpcje"), w::LayoutGroup::Vertical);
    lcgOpcje->setCaption(QStringLiteral("Opcje"));
    ckUzupelnij_Automatycznie =
        bom::PoleWyboru("ckUzupelnij_Automatycznie", "Automatyczny wybór surowca na podstawie grupy:");
    cbFk_Src_Uzupelnij = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Src_Uzupelnij"), w::EditKind::ComboBox);
    // One caption serves two check boxes that are linked to different columns; the second is
    // hidden below.
    const char *cenowe = "Pokaż grupę cenową asortymentu przy wprowadzaniu zamówienia";
    ckGrupy_Cenowe = bom::PoleWyboru("ckGrupy_Cenowe", cenowe);
    ckGrupy_Cenowe_Zasady = bom::PoleWyboru("ckGrupy_Cenowe_Zasady", cenowe);
    Pozycja(lcgOpcje, QStringLiteral("Uzupelnij_Automatycznie"), QString(), ckUzupelnij_Automatycznie)
        ->setCaptionVisible(false);
    Pozycja(lcgOpcje, QStringLiteral("Fk_Src_Uzupelnij"), QString(), cbFk_Src_Uzupelnij)->setCaptionVisible(false);
    Pozycja(lcgOpcje, QStringLiteral("Grupy_Cenowe"), QString(), ckGrupy_Cenowe)->setCaptionVisible(false);
    Pozycja(lcgOpcje, QStringLiteral("Grupy_Cenowe_Zasady"), QString(), ckGrupy_Cenowe_Zasady)
        ->setCaptionVisible(false);
    lcgMainControls->addItem(lcgOpcje);
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lciGrupy_Cenowe_Zasady"), false);
}

void TfrSrcEdc::polacz()
{
    connect(edId_Kpr, &w::EditorWidget::valueChanged, this, &TfrSrcEdc::edId_KprChange);
    connect(edId_Prd, &w::EditorWidget::valueChanged, this, &TfrSrcEdc::edId_PrdChange);
    connect(ckUzupelnij_Automatycznie, &w::EditorWidget::valueChanged, this,
            &TfrSrcEdc::ckUzupelnij_AutomatycznieClick);
    connect(edId_Prd, &w::EditorWidget::buttonClicked, this, &TfrSrcEdc::edId_PrdPropertiesButtonClick);
    connect(edId_Kpr, &w::EditorWidget::buttonClicked, this, &TfrSrcEdc::edId_KprPropertiesButtonClick);
    connect(edFk_Prd_Domyslny, &w::EditorWidget::buttonClicked, this,
            &TfrSrcEdc::edFk_Prd_DomyslnyPropertiesButtonClick);
    connect(btUzyjWzor, &QPushButton::clicked, this, &TfrSrcEdc::btUzyjWzorClick);
    connect(btMacierz, &QPushButton::clicked, this, &TfrSrcEdc::btMacierzClick);
}

void TfrSrcEdc::PrzypiszKontrolki()
{
    m_receptura = new TvynEditId2(edFk_Rcp, kZero);
    m_surowiec = new TvynEditId2(edId_Prd, kZero);
    m_kategoria = new TvynEditId2(edId_Kpr, kZero);
    m_domyslny = new TvynEditId2(edFk_Prd_Domyslny, kZero);
    m_uzupelnij = new TvynComboBoxId2(cbFk_Src_Uzupelnij, kZero, false);
    m_etap = new TvynComboBoxId2(cbFk_Top, kZero, false);
    TvynTable *produkty = vyn::views::Tabela(IDX("MI_PRD"));
    if (TvynView *receptury = AppIF->Views.Val(IDX("MI_RCP")))
        m_receptura->SetView(receptury, QStringLiteral("KOD"), QString());
    m_surowiec->SetView(produkty, QStringLiteral("KOD"), QString());
    m_kategoria->SetView(vyn::views::Tabela(IDX("MI_KPR")), QStringLiteral("SYMBOL"), QStringLiteral("NIE DOTYCZY"));
    m_domyslny->SetView(produkty, QStringLiteral("KOD"), kBrakDomyslnego);
    TvynTable *skladniki = vyn::views::Tabela(IDX("MI_SRC"));
    // No component is expected under key 0, so the combo starts empty. Section 2 of ControlsDep
    // puts in the real condition once the category is known.
    m_uzupelnij->SetView(skladniki, QStringLiteral("OPIS"), warunekSrc(skladniki, {{"ID", woEqual, 0}}), QString());
    // The stages of the recipe's technology; the recipe and technology are keys read as integers.
    const int tpr = bom::Pole(IDX("MI_RCP"), QStringLiteral("FK_TPR"), receptura(), kZero).toInt();
    if (TvynView *etapy = AppIF->Views.Val(IDX("MI_TOP")))
        m_etap->SetView(etapy, QStringLiteral("KOD"), warunekSrc(etapy, {{"FK_TPR", woEqual, tpr}}),
                        QStringLiteral("KOLEJNOSC"));
    m_surowiec->SetNotifyCodeChanges(true);
    m_kategoria->SetNotifyCodeChanges(true);

    const QString opis = QStringLiteral("opis...");
    const auto stdBox = &TAppInterface::CheckBoxStd;
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_RCP")] = {m_receptura, opis, 10, true};
    m[QStringLiteral("OPIS")] = {new TvynDbControl2(edOpis, QString(), 0), QStringLiteral("Opis grupy"), 30, true};
    m[QStringLiteral("FK_PRD_SKLADNIK")] = {m_surowiec, opis, 10, true};
    // The kind is linked like any other column although the box is hidden; grupa() depends on this
    // link.
    m[QStringLiteral("KATEGORIA_PRD")] = {new TvynDbControl2(ckKategoria_Prd, stdBox, false), opis, 10, false};
    m[QStringLiteral("FK_KPR_SKLADNIK")] = {m_kategoria, opis, 10, true};
    // Linked so that section 2 can read the value; WczytajWartosci removes it again before the
    // values go on.
    m[QStringLiteral("PEG_KPR")] = {new TvynDbControl2(laPeg_Kpr, kZero), opis, 10, true};
    m[QStringLiteral("GRUPY_CENOWE")] = {new TvynDbControl2(ckGrupy_Cenowe, stdBox, true), opis, 10, true};
    m[QStringLiteral("GRUPY_CENOWE_ZASADY")] = {new TvynDbControl2(ckGrupy_Cenowe_Zasady, stdBox, false), opis, 10,
                                                true};
    m[QStringLiteral("UZUPELNIJ_AUTOMATYCZNIE")] = {new TvynDbControl2(ckUzupelnij_Automatycznie, stdBox, false), opis,
                                                    10, true};
    m[QStringLiteral("FK_SRC_UZUPELNIJ")] = {m_uzupelnij, opis, 10, true};
    m[QStringLiteral("FK_TOP")] = {m_etap, QStringLiteral("Etap"), 10, true};
    m[QStringLiteral("FK_PRD_DOMYSLNY")] = {m_domyslny, opis, 10, true};
    m[QStringLiteral("PRZEPISZ_PARTIE")] = {new TvynDbControl2(ckPrzepisz_partie, stdBox, false), opis, 10, true};
    m[QStringLiteral("UZYCIE_ZAMIENNIKA")] = {new TvynDbControl2(rgUzycie_Zamiennika, 0), opis, 10, true};
    RejestrujKontrolki(&m);
}

// Finds the recipe's key in three places, from the nearest to the farthest: the linked editor, the
// values given to the form, then the stored component row. The later sources are needed because
// PrzypiszKontrolki already asks while the editor may still have no key. The result is 0 when none
// of them knows the recipe.
int TfrSrcEdc::receptura() const
{
    if (m_receptura && m_receptura->GetId() > 0)
        return m_receptura->GetId();
    if (const int z = bom::Liczba(Wartosci, kSrcEdcRcp); z > 0)
        return z;
    return bom::Pole(IDX("MI_SRC"), kSrcEdcRcp, IdRekordu.toInt(), kZero).toInt();
}

const TxfrEdycja::TMapa &TfrSrcEdc::rekordReceptury()
{
    // A flag marks the record as read, not its contents, so a recipe that is not found is not
    // looked up again and again. The price is that the first call decides: an empty result stays
    // for the life of the form, as do values that change in the meantime. Call it only once
    // receptura() can answer.
    if (!m_recepturaWczytana) {
        m_receptury = vyn::views::RekordKlucza(AppIF->Views.Val(IDX("MI_RCP")), QString::number(receptura()));
        m_recepturaWczytana = true;
    }
    return m_receptury;
}

bool TfrSrcEdc::grupa() const
{
    return vyn::views::Zaznaczony(ckKategoria_Prd);
}

void TfrSrcEdc::AfterCreate()
{
    // Set before the base call, so that it is already among the parameters while the base class
    // runs.
    if (Params)
        (*Params)[QStringLiteral("_@DONT_RESIZE")] = kJeden;
    TxfrEdycja::AfterCreate();
    vyn::views::TytulFormularza(*this,
                                Nowy ? QStringLiteral(" · NOWY SKŁADNIK RECEPTURY · ")
                                     : QStringLiteral(" · EDYCJA SKŁADNIKA RECEPTURY · "));
    // The kind is read once here; the fields below depend on it, and nothing in the form lets the
    // user change it afterwards.
    const bool g = grupa();
    edTyp->setText(g ? QStringLiteral("GRUPA SUROWCÓW") : QStringLiteral("SUROWIEC"));
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcgOpcje"), g);
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lciFk_Prd_Domyslny"), g);
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lciId_Kpr"), g);
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lciId_Prd"), !g);
    const TMapa &rcp = rekordReceptury();
    const int produkt = bom::Liczba(&rcp, QStringLiteral("FK_PRD"));
    if (g && produkt > 0) {
        // The category can no longer change once variants were made with it.
        TAppMapa p{{kSrcEdcRcp, QString::number(receptura())}}, wynik;
        // The category is locked only when variants are actually counted; a result of 0 or a
        // negative one leaves it open.
        if (TLog::OperacjaObiektu(IDX("MI_PEG"), sSRC_EDC_EGZEMPLARZE, &p, this, produkt, &wynik) > 0)
            edId_Kpr->setEnabled(false);
    }
    // Only the two formula buttons are hidden for a product that is not definable. A formula can
    // still be typed into the quantity field, and LogSrc::sprawdzIlosc then refuses it at the
    // save.
    const bool definiowalny = bom::Parametr(&rcp, QStringLiteral("GPR_PRODUKT_DEFINIOWALNY")) == kJeden;
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lciUzyjWzor"), definiowalny);
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lciMacierz"), definiowalny);
}

void TfrSrcEdc::brakDomyslnego()
{
    // The link may not exist yet, so it is tested first. The key is emptied and the field is given
    // the text "!BRAK", the same one SetView was given in PrzypiszKontrolki.
    if (m_domyslny)
        m_domyslny->SetNullId(kBrakDomyslnego);
}

void TfrSrcEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    if (Nowy) {
        // A new component starts without a stage, and without a default raw material unless it
        // already has one.
        m_etap->SetId(0);
        if (m_domyslny->GetId() <= 0)
            brakDomyslnego();
    }
    // Section 5 is left out on purpose: it clears the default raw material and would wipe a stored
    // one each time the form opens. Section 6 works for a new component too, because its row is
    // stored before the form opens.
    for (int sekcja : {1, 2, 3, 4, 6})
        ControlsDep(sekcja);
    if (Nowy) {
        const QString ilosc = edIlosc->text().trimmed();
        // Section 6 has just shown the fresh row's quantity, which is "0" when nothing was stored.
        // A new component is offered 1 instead, which also avoids the question LogSrc asks about
        // zero usage.
        if (ilosc.isEmpty() || ilosc == kZero)
            edIlosc->setText(kJeden);
    } else {
        // Section 2 has reset the automatic choice: the stored one comes back.
        const TMapa wiersz = vyn::views::RekordKlucza(LogicObject->Tabela(), PkValue);
        // The list is filled with the stored component as its choice, after section 2 has set the
        // condition that decides what it contains.
        m_uzupelnij->Fill(bom::Parametr(&wiersz, QStringLiteral("FK_SRC_UZUPELNIJ")));
        vyn::views::Zaznacz(ckUzupelnij_Automatycznie,
                            bom::Parametr(&wiersz, QStringLiteral("UZUPELNIJ_AUTOMATYCZNIE")) == kJeden);
        // Section 2 has left the combo disabled, so the enabled states have to be brought in line
        // with the restored check box.
        stanUzupelniania();
        if (m_domyslny->GetId() <= 0)
            brakDomyslnego();
        // The combo shows a stage whenever it has one: a component stored without keeps none.
        if (bom::Liczba(&wiersz, QStringLiteral("FK_TOP")) <= 0)
            if (auto *etapy = qobject_cast<QComboBox *>(cbFk_Top->inputWidget()))
                etapy->setCurrentIndex(-1);
    }
    const int tpr = bom::Liczba(&rekordReceptury(), QStringLiteral("FK_TPR"));
    // A technology marked with KOMPLETACJA "1" is shown without the choice of a stage. A missing
    // technology gives an empty text and keeps the field.
    const bool kompletacja = bom::Pole(IDX("MI_TPR"), QStringLiteral("KOMPLETACJA"), tpr) == kJeden;
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lciFk_Top"), !kompletacja);
    // The size is set after the last change of visibility, so that it is worked out for the fields
    // that remain.
    SetFormWeightAndHeight();
    edIlosc->setFocus();
}

void TfrSrcEdc::stanUzupelniania()
{
    const bool zaznaczony = vyn::views::Zaznaczony(ckUzupelnij_Automatycznie);
    // The two ways of finding the raw material exclude each other: either it is taken over from
    // another group component, or a default is given. So exactly one of the two editors is
    // enabled.
    cbFk_Src_Uzupelnij->setEnabled(zaznaczony);
    edFk_Prd_Domyslny->setEnabled(!zaznaczony);
}

// Each section refreshes one part that depends on other fields: 1 the unit beside the quantity, 2
// the components offered for the automatic choice, 3 the switch between that choice and the
// default, 4 the price group box, 5 clearing the default, 6 the quantity itself. Callers pick the
// sections and their order, and some undo what others set.
void TfrSrcEdc::ControlsDep(int sekcja)
{
    // Changes that arrive while the form is still being created are dropped; BeforeShow runs the
    // sections itself later.
    if (!Utworzony)
        return;
    const TMapa &rcp = rekordReceptury();
    const int kategoria = m_kategoria->GetId();
    switch (sekcja) {
    case 1: {
        QString jm;
        if (grupa()) {
            // The unit is reached in two steps, from the category to its unit's key and from there
            // to the symbol. Without a category both lookups fall back and the label is empty.
            const int fkJm = bom::Pole(IDX("MI_KPR"), QStringLiteral("FK_JM"), kategoria, kZero).toInt();
            jm = bom::Pole(IDX("MI_JM"), QStringLiteral("SYMBOL"), fkJm);
        } else {
            jm = m_surowiec->GetValue(QStringLiteral("RD_JM_SYMBOL"));
        }
        // The quantity is meant for the batch the recipe makes. A batch of 1 shows the bare unit,
        // such as "kg"; a batch of 10 with the product unit "szt" shows "kg / 10 szt produktu". A
        // missing or unreadable batch counts as 1.
        const double partia = AppLog::vynStrToDouble(bom::Parametr(&rcp, QStringLiteral("ILOSC_PRODUKTU"), kJeden), 1);
        if (partia == 1) {
            laJm->setFixedWidth(50);
            laJm->setText(jm);
        } else {
            // The label is widened because the text with the batch is much longer than a unit
            // alone.
            laJm->setFixedWidth(175);
            laJm->setText(jm + QStringLiteral(" / ") + vyn::rtl::FloatToStr(partia) + QLatin1Char(' ')
                          + bom::Parametr(&rcp, QStringLiteral("JM_SYMBOL"), QString()) + QStringLiteral(" produktu"));
        }
        break;
    }
    case 2: {
        // Keys only, read as integers: the condition takes no text of the user's. The component
        // itself is never offered (a new one is already stored).
        TvynTable *skladniki = vyn::views::Tabela(IDX("MI_SRC"));
        // Without a category nothing is offered. With one, the list holds the other group
        // components of the same recipe and category. An existing component sees only those with a
        // lower PEG_KPR: one with 3 is offered 1 and 2, but not 3 or 4. A new one has no such
        // bound.
        if (kategoria <= 0)
            m_uzupelnij->ChangeWhere(warunekSrc(skladniki, {{"ID", woEqual, 0}}));
        else if (Nowy)
            m_uzupelnij->ChangeWhere(warunekSrc(skladniki,
                                                {{"FK_RCP", woEqual, receptura()},
                                                 {"FK_KPR_SKLADNIK", woEqual, kategoria},
                                                 {"KATEGORIA_PRD", woEqual, 1},
                                                 {"ID", woNotEqual, PkValue.toInt()}}));
        else
            m_uzupelnij->ChangeWhere(warunekSrc(skladniki,
                                                {{"FK_RCP", woEqual, receptura()},
                                                 {"FK_KPR_SKLADNIK", woEqual, kategoria},
                                                 {"KATEGORIA_PRD", woEqual, 1},
                                                 {"ID", woNotEqual, PkValue.toInt()},
                                                 {"PEG_KPR", woLess, laPeg_Kpr->value().toInt()}}));
        // The earlier choice may not belong to the new list, so the automatic choice is switched
        // off whenever the list changes. BeforeShow restores the stored state for an existing
        // component because of this.
        cbFk_Src_Uzupelnij->setEnabled(false);
        vyn::views::Zaznacz(ckUzupelnij_Automatycznie, false);
        const auto *lista = qobject_cast<QComboBox *>(cbFk_Src_Uzupelnij->inputWidget());
        // Counted after the condition has changed. With an empty list the box cannot be ticked,
        // since there would be no component to take the raw material from.
        ckUzupelnij_Automatycznie->setEnabled(lista && lista->count() > 0);
        break;
    }
    case 3:
        stanUzupelniania();
        // Ticking the box drops the default raw material, as the two are not kept together.
        if (vyn::views::Zaznaczony(ckUzupelnij_Automatycznie))
            brakDomyslnego();
        break;
    case 4:
        // Only a group has a category to ask. The box can be changed only when that category
        // itself has GRUPY_CENOWE "1"; otherwise it is disabled but keeps its state.
        if (grupa())
            ckGrupy_Cenowe->setEnabled(bom::Pole(IDX("MI_KPR"), QStringLiteral("GRUPY_CENOWE"), kategoria) == kJeden);
        break;
    case 5: brakDomyslnego(); break;
    case 6: {
        // Read again from the table rather than from the form's values, so the field shows what is
        // stored.
        const TMapa wiersz = vyn::views::RekordKlucza(LogicObject->Tabela(), PkValue);
        // WZOR and ILOSC share one field and UZYJ_WZOR tells which of them applies. The number
        // passes through a double, so it appears in the regional form; text that cannot be read as
        // a number shows as 0.
        if (bom::Parametr(&wiersz, QStringLiteral("UZYJ_WZOR")) == kJeden)
            edIlosc->setText(bom::Parametr(&wiersz, QStringLiteral("WZOR"), QString()));
        else
            edIlosc->setText(
                vyn::rtl::FloatToStr(AppLog::vynStrToDouble(bom::Parametr(&wiersz, QStringLiteral("ILOSC")), 0)));
        break;
    }
    default:
        // Reached only through a wrong section number in the code, never through the user's input.
        // A new section needs its own case here.
        AppIF->Kom(QStringLiteral("Próba wywołania nieistniejącej sekcji ") + QString::number(sekcja)
                       + QStringLiteral("!"),
                   vynKmn::kmnBlad);
    }
}

void TfrSrcEdc::edId_KprChange()
{
    // Section 5 belongs here, unlike in BeforeShow: a default raw material picked for the old
    // category need not fit the new one. Section 2 rebuilds the list for the automatic choice for
    // the same reason.
    for (int sekcja : {1, 2, 4, 5})
        ControlsDep(sekcja);
}

void TfrSrcEdc::edId_PrdChange()
{
    // Only the unit depends on the raw material; the remaining sections follow the category or the
    // stored row.
    ControlsDep(1);
}

void TfrSrcEdc::ckUzupelnij_AutomatycznieClick()
{
    ControlsDep(3);
}

void TfrSrcEdc::edId_PrdPropertiesButtonClick(int indeks)
{
    // Buttons other than the first have no action here.
    if (indeks != 0)
        return;
    TAppMapa p = bom::Jedynki({"_@NO_DETAILS", "_@DISABLE_EDITING", "OPERACJE_JEDNYM_OKNEM", "_@TRANSACTION"});
    m_surowiec->ChangeId(vyn::views::Wybierz(IDX("MI_PRD"), p, this));
}

void TfrSrcEdc::edId_KprPropertiesButtonClick(int indeks)
{
    if (indeks != 0)
        return;
    TAppMapa p = bom::Jedynki({"_@NO_SYS_RECORDS"});
    m_kategoria->ChangeId(vyn::views::Wybierz(IDX("MI_KPR"), p, this));
}

void TfrSrcEdc::edFk_Prd_DomyslnyPropertiesButtonClick(int indeks)
{
    if (indeks == 1) {
        brakDomyslnego();
        return;
    }
    if (indeks != 0)
        return;
    TAppMapa p = bom::Jedynki(
        {"_@NO_DETAILS", "_@DISABLE_FILTERS", "_@DISABLE_EDITING", "OPERACJE_JEDNYM_OKNEM", "_@TRANSACTION"});
    // The category's key goes along as a parameter of the product list, since the default has to
    // come from the group it stands for.
    p[QStringLiteral("FK_KPR")] = QString::number(m_kategoria->GetId());
    m_domyslny->ChangeId(vyn::views::Wybierz(IDX("MI_PRD"), p, this));
}

void TfrSrcEdc::btUzyjWzorClick()
{
    TAppMapa p;
    const int wzor = vyn::views::Wybierz(IDX("MI_WZR"), p, this);
    // A copy of the text: the component does not follow later changes of the formula.
    if (wzor > 0)
        edIlosc->setText(bom::Pole(IDX("MI_WZR"), QStringLiteral("WZOR"), wzor));
}

void TfrSrcEdc::btMacierzClick()
{
    const QString tekst = edIlosc->text();
    // Usage tables belong to the variables of a formula, so an empty field or a plain number is
    // turned away. "2,5" reads as a number of at least 0 and stops here; "A*2" does not read as
    // one, gives -1 and goes on.
    if (tekst.isEmpty() || AppLog::vynStrToFloat(tekst, -1) >= 0) {
        informacja("Aby wstawić tabele zużycia w polu 'Ilość' wymagany jest wzór!");
        return;
    }
    if (AppLog::TestExpression(tekst) != 0 || tekst.trimmed().isEmpty()) {
        informacja("Niepoprawny wzór (nieznane zmienne lub błąd składni)!");
        return;
    }
    const QString funkcja = QStringLiteral("Mdf_Zmienne_z_macierza");
    // The same object carries the formula in and the variables out: the function leaves them under
    // ZMIENNE, which is read further down. It therefore has to outlive the call.
    TvynParametry p(QStringLiteral("WZOR"), tekst);
    // The function is registered by name and may be absent, so its existence is tested before the
    // call. Its absence and a false result lead to the same message.
    if (!IF->Funkcje.Exs(funkcja) || !IF->F(funkcja, &p).toBool()) {
        informacja("Brak zdefiniowanych tabel powiązanych ze zmienną!");
        return;
    }
    const QString zmienne = p.Val(QStringLiteral("ZMIENNE")).toString();
    if (zmienne.isEmpty()) {
        informacja("Zmienne użyte we wzorze nie istnieją!");
        return;
    }
    TAppMapa wartosci;
    // The tables are tied to the component by its key. That works for a new component as well,
    // because LogSrc::Dodaj has stored the row before this form opens.
    TAppMapa params{{QStringLiteral("ZMIENNE"), zmienne},
                    {QStringLiteral("FK_MDN_SRC"), IdRekordu},
                    {kSrcEdcRcp, QString::number(receptura())}};
    AppIF->Dialog(IDX("DI_MDN"), &wartosci, &params, this);
}

void TfrSrcEdc::WczytajWartosci(TMapa *wartosci)
{
    // The base class collects the linked editors first; the lines below then correct or add to its
    // result and would be overwritten if they came earlier.
    TxfrEdycja::WczytajWartosci(wartosci);
    if (!wartosci)
        return;
    TMapa &w = *wartosci;
    // The disabled combo may still hold a selection, so the key is cleared whenever the automatic
    // choice is off.
    if (!vyn::views::Zaznaczony(ckUzupelnij_Automatycznie))
        w[QStringLiteral("FK_SRC_UZUPELNIJ")] = kZero;
    // The form only reads this column for section 2 and does not hand it on to be saved.
    w.erase(QStringLiteral("PEG_KPR"));
    const QString tekst = edIlosc->text();
    const QString ilosc = QStringLiteral("ILOSC"), wzor = QStringLiteral("WZOR"), uzyj = QStringLiteral("UZYJ_WZOR");
    // An empty field stays empty and does not become 0, so that LogSrc::sprawdzIlosc can refuse it
    // as a missing quantity. The three columns are written in each branch, which leaves no remains
    // of the previous kind. UZYJ_WZOR has to be exactly "0" or "1", because that check compares it
    // as text.
    if (tekst.isEmpty()) {
        w[ilosc] = QString();
        w[wzor] = QString();
        w[uzyj] = kZero;
    } else if (AppLog::vynStrToFloat(tekst, -1) >= 0) {
        // The number in the regional form the table reads, whichever separator was typed.
        w[ilosc] = vyn::rtl::FloatToStr(AppLog::vynStrToDouble(tekst, 0));
        w[uzyj] = kZero;
        w[wzor] = QString();
    } else {
        // Whatever did not read as a number is taken as a formula: "A*2" gives WZOR "A*2",
        // UZYJ_WZOR "1" and ILOSC "0". Its syntax is not checked here but in LogSrc::sprawdzIlosc.
        w[wzor] = tekst;
        w[uzyj] = kJeden;
        w[ilosc] = kZero;
    }
    // A stage key of "0" means that none was chosen, so the marker "_@NULL" is handed on in its
    // place and not a key without a stage.
    if (AppLog::vynValue(wartosci, QStringLiteral("FK_TOP")) == kZero)
        w[QStringLiteral("FK_TOP")] = QStringLiteral("_@NULL");
}
