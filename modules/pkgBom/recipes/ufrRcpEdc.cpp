// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrRcpEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uBomListy.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"

#include <QCheckBox>
#include <QPushButton>

namespace w = vyn::widgets;
using bom::kJeden;
using bom::kTransakcja;
using bom::kZero;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

const QString kFkField = QStringLiteral("_@FK_FIELD");
const QString kFkValue = QStringLiteral("_@FK_VALUE");
const QString kBezEdycji = QStringLiteral("_@DISABLE_EDITING");
const char *const kNormy = "lciNormyProdukcjiTab";

// A read-only, disabled picker skipped by the tab key, without its ellipsis button.
w::ButtonEdit *pokazywany(const char *nazwa)
{
    auto *e = Edytor<w::ButtonEdit>(QLatin1String(nazwa), w::EditKind::ButtonEdit);
    e->setEnabled(false);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

}   // namespace

TfrRcpEdc::TfrRcpEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frRcpEdc"));
    edKod = Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    ckDomyslna = bom::PoleWyboru("ckDomyslna", "Używaj tej receptury jako domyślnej");
    ckNieaktywny = bom::PoleWyboru("ckNieaktywny", "Nieaktywna");
    edId_Prd = pokazywany("edId_Prd");
    meIlosc_Produktu = vyn::views::Kalkulator(QStringLiteral("meIlosc_Produktu"), "cxerIlosc");
    QFont gruba = meIlosc_Produktu->font();
    gruba.setBold(true);
    meIlosc_Produktu->setFont(gruba);
    edJm = pokazywany("edJm");
    edFk_Tpr = pokazywany("edFk_Tpr");
    meOpis = Edytor<w::MemoEdit>(QStringLiteral("meOpis"), w::EditKind::Memo);

    Pozycja(lcgMainHeaderControls, QStringLiteral("Kod"), QStringLiteral("Kod receptury"), edKod);
    // The check boxes carry their own text, so the captions of their layout items are switched off
    // to avoid showing the label twice.
    Pozycja(lcgMainControls, QStringLiteral("Domyslna"), QString(), ckDomyslna)->setCaptionVisible(false);
    Pozycja(lcgMainControls, QStringLiteral("Nieaktywny"), QString(), ckNieaktywny)->setCaptionVisible(false);
    Pozycja(lcgMainControls, QStringLiteral("Id_Prd"), QStringLiteral("Produkt"), edId_Prd)->setEnabled(false);
    auto *ilosc = new w::LayoutGroup(QStringLiteral("lcgIlosc"), w::LayoutGroup::Horizontal);
    Pozycja(ilosc, QStringLiteral("Ilosc_Produktu"), QStringLiteral("Receptura dla ilości"), meIlosc_Produktu);
    Pozycja(ilosc, QStringLiteral("Jm"), QString(), edJm)->setEnabled(false);
    lcgMainControls->addItem(ilosc);
    Pozycja(lcgMainControls, QStringLiteral("Fk_Tpr"), QStringLiteral("Technologia"), edFk_Tpr)->setEnabled(false);
    Pozycja(lcgMainControls, QStringLiteral("Opis"), QStringLiteral("Opis"), meOpis);

    lcgTabbedGroup = new w::LayoutGroup(QStringLiteral("lcgTabbedGroup"), w::LayoutGroup::Tabbed);
    lcgTabbedGroup->setMinimumHeight(250);
    // These names are looked up again: strona() finds the item by name to register a list on it,
    // and BeforeShow hides the norms page by name. A name changed here alone would leave its page
    // empty without any message.
    for (auto [nazwa, podpis] : {std::pair<const char *, const char *>{"lciSkladkiniTab", "Składniki"},
                                 {kNormy, "Normy produkcji"},
                                 {"lciOdpadyTab", "Odpady"}}) {
        auto *strona = new w::LayoutItem(QLatin1String(nazwa), QString::fromUtf8(podpis));
        strona->setCaptionVisible(false);
        lcgTabbedGroup->addItem(strona);
    }
    lcgMainControls->addItem(lcgTabbedGroup, 1);
    // Connected before PrzypiszKontrolki has created m_produkt, which is why edId_PrdChange must
    // cope with a null pointer.
    connect(edId_Prd, &w::EditorWidget::valueChanged, this, [this] { edId_PrdChange(); });
}

// Creates the id controls over the two pickers and ties the record's fields to the editors. Until
// it has run m_produkt and m_technologia are null, and the other methods then behave as if no
// product or technology were given.
void TfrRcpEdc::PrzypiszKontrolki()
{
    m_produkt = new TvynEditId2(edId_Prd, kZero);
    m_technologia = new TvynEditId2(edFk_Tpr, kZero);
    // Without the registered table the control has no view to take its "KOD" from; the form still
    // opens.
    if (TvynTable *produkty = vyn::views::Tabela(IDX("MI_PRD")))
        m_produkt->SetView(produkty, QStringLiteral("KOD"), QString());
    if (TvynTable *technologie = vyn::views::Tabela(IDX("MI_TPR")))
        m_technologia->SetView(technologie, QStringLiteral("KOD"), QString());
    m_produkt->SetNotifyCodeChanges(true);
    // The layout captions name the fields in the messages about them.
    TvynDbControlLinks2 m;
    // Each entry ties a field to its control. The key is the field's name in the record, so it
    // must match the names used in WczytajWartosci.
    m[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), QStringLiteral("Kod receptury"), 35, true};
    m[QStringLiteral("DOMYSLNA")] = {new TvynDbControl2(ckDomyslna, &TAppInterface::CheckBoxStd, true),
                                     QStringLiteral("Domyślna"), 10, true};
    m[QStringLiteral("NIEAKTYWNY")] = {new TvynDbControl2(ckNieaktywny, &TAppInterface::CheckBoxStd, false),
                                       QStringLiteral("Nieaktywna"), 10, true};
    m[QStringLiteral("FK_PRD")] = {m_produkt, QStringLiteral("Produkt"), 10, true};
    m[QStringLiteral("ILOSC_PRODUKTU")] = {new TvynDbControl2(meIlosc_Produktu, kJeden, 0),
                                           QStringLiteral("Receptura dla ilości"), 18, true};
    m[QStringLiteral("FK_TPR")] = {m_technologia, QStringLiteral("Technologia"), 10, false};
    m[QStringLiteral("OPIS")] = {new TvynDbControl2(meOpis, QString(), 0), QStringLiteral("Opis"), 100, true};
    m[QStringLiteral("NOWY")] = {new TvynDbQCheckBox2(ckNowy, true), QStringLiteral("Nowy"), 10, true};
    RejestrujKontrolki(&m);
}

// The base fills the map first and the two fields are then overwritten, so the order matters:
// calling the base last could put the editors' values back.
void TfrRcpEdc::WczytajWartosci(TMapa *wartosci)
{
    TxfrEdycja::WczytajWartosci(wartosci);
    if (!wartosci)
        return;
    (*wartosci)[QStringLiteral("NOWY")] = kZero;
    // A product id of 0 or less means no product. With id 15 the value read by the base stays;
    // with id 0 the field becomes the null marker, so that no key 0 is written.
    if (!m_produkt || m_produkt->GetId() <= 0)
        (*wartosci)[QStringLiteral("FK_PRD")] = QStringLiteral("_@NULL");
}

// Either sign is enough: the record's own mark in ckNowy, or a key handed over in the parameters
// as "_@PK_VALUE". The result chooses the title and tells the components page whether the recipe
// is new.
bool TfrRcpEdc::nowy() const
{
    return ckNowy->isChecked() || !AppLog::vynValue(Params, QStringLiteral("_@PK_VALUE")).isEmpty();
}

// Does nothing when the program interface, the registered list or the layout item is absent, so
// one unavailable page does not stop the others. Zakladki must exist before the call, as it is
// used here without a test.
void TfrRcpEdc::strona(const char *identyfikator, TAppMapa &params, const char *pozycja)
{
    const int n = AppIF ? AppIF->IConst(QLatin1String(identyfikator)) : -1;
    auto *element = findChild<w::LayoutItem *>(QLatin1String(pozycja));
    if (!AppIF || !AppIF->ListFrames.Exs(n) || !element)
        return;
    if (auto *lista = qobject_cast<TxfmListaZalezna *>(AppIF->fmLista(n, n, n, &params, this)))
        Zakladki->Rejestruj(lista, element);
}

void TfrRcpEdc::RamkiZalezne()
{
    // Must come before the first strona(), which registers its list in this object.
    Zakladki = std::make_unique<TvynZakladki>(lcgTabbedGroup);
    const bool bezPrawa = !bom::PrawoReceptur();
    const int produkt = m_produkt ? m_produkt->GetId() : 0;
    // Whether the product is definable comes from the chosen product or, without one, from the
    // recipe's own row in the MI_RCP view. If neither gives a value the text stays empty and is
    // passed on as "0".
    QString definiowalny;
    if (produkt > 0)
        definiowalny = m_produkt->GetValue(QStringLiteral("PRODUKT_DEFINIOWALNY_SZABLON"));
    else if (TvynView *widok = AppIF ? AppIF->Views.Val(IDX("MI_RCP")) : nullptr)
        widok->SelectFieldPk(definiowalny, QStringLiteral("GPR_PRODUKT_DEFINIOWALNY"), PkValue);
    // The keys tie the components to this recipe through FK_RCP. A product id below 0 is raised to
    // 0, so the list sees 0 for no product in either case.
    TAppMapa p{{kFkField, QStringLiteral("FK_RCP")},
               {kFkValue, PkValue},
               {kTransakcja, kJeden},
               {bom::kEdycjaAsortymentu, bom::Parametr(Params, bom::kEdycjaAsortymentu)},
               {QStringLiteral("PRODUKT_DEFINIOWALNY"), definiowalny.isEmpty() ? kZero : definiowalny},
               {QStringLiteral("FK_PRD"), QString::number(std::max(produkt, 0))},
               {QStringLiteral("NOWA_RECEPTURA"), nowy() ? kJeden : kZero}};
    if (bezPrawa)
        p[kBezEdycji] = kJeden;
    strona("MI_SRC", p, "lciSkladkiniTab");

    // The whole map is replaced, not extended, so that "PRODUKT_DEFINIOWALNY" and the other
    // entries for the components do not reach the norms. For the same reason the read-only mark
    // has to be set again below.
    p = {{kFkField, QStringLiteral("FK_RCP")},
         {kFkValue, PkValue},
         {kTransakcja, kJeden},
         {QStringLiteral("FK_TPR"), QString::number(m_technologia ? m_technologia->GetId() : 0)},
         {QStringLiteral("JM"), edJm->text()}};
    if (bezPrawa)
        p[kBezEdycji] = kJeden;
    strona("MI_NCZ", p, kNormy);

    // Waste refers to its recipe through another column, FK_ODP_RCP, so the map is built anew once
    // more.
    p = {{kFkField, QStringLiteral("FK_ODP_RCP")}, {kFkValue, PkValue}, {kTransakcja, kJeden}};
    strona("MI_ODP", p, "lciOdpadyTab");
}

// The base runs first, and the states set below then have the last word on the title, the button
// and the editors.
void TfrRcpEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    vyn::views::TytulFormularza(
        *this, nowy() ? QStringLiteral(" · NOWA RECEPTURA · ") : QStringLiteral(" · EDYCJA RECEPTURY · "));
    // The norms page shows only when the technology's "NORMY_CZASOWE" is exactly "1". No
    // technology gives an empty text, which hides the page as "0" does.
    const QString normy = m_technologia ? m_technologia->GetValue(QStringLiteral("NORMY_CZASOWE")) : QString();
    w::LayoutGroup::setItemVisible(this, QLatin1String(kNormy), normy == kJeden);
    btZatwierdz->setEnabled(bom::PrawoReceptur());
    // A recipe without a product cannot be anyone's default, so the box is cleared and locked.
    if (!m_produkt || m_produkt->GetId() <= 0) {
        ckDomyslna->setValue(false);
        ckDomyslna->setEnabled(false);
    } else {
        // The mark can be set here but not taken off: a recipe that opens as the default has the
        // box locked, one that does not has it open.
        ckDomyslna->setEnabled(!ckDomyslna->value().toBool());
    }
    edId_Prd->setEnabled(false);
    // Called directly so that the unit is filled in before the form shows, even if the product's
    // editor has reported no change.
    edId_PrdChange();
}

// Runs on each change of the product's editor and once from BeforeShow. Without a product the unit
// is emptied, so that the unit of an earlier one does not stay beside the quantity.
void TfrRcpEdc::edId_PrdChange()
{
    const bool jest = m_produkt && m_produkt->GetId() > 0;
    edJm->setText(jest ? m_produkt->GetValue(QStringLiteral("RD_JM_SYMBOL")) : QString());
}
