// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrPwzEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uTrescPisma.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynTable.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// Holds two forms, one for a pattern and one for a single position of it. The pattern form binds
// its fields to the row and embeds the list of positions, tied to the pattern by its key. The
// position form adds a rich-text editor, whose document is kept apart from the row: it is loaded
// before the form is shown and written once the row is saved.
const QString kGrupa = QStringLiteral("FK_PWZ_PGR");
constexpr int kDlugoscNazwyPwz = 100;   // the column's

// Shared by both forms. It stands outside the classes, where Edytor means the factory; inside
// TfrPwpEdc that name is the member holding the rich-text editor.
w::TextEdit *poleNazwy(w::LayoutGroup *grupa)
{
    auto *e = Edytor<w::TextEdit>(QStringLiteral("edNazwa"), w::EditKind::Text);
    Pozycja(grupa, QStringLiteral("Nazwa"), QStringLiteral("Nazwa"), e);
    return e;
}

}   // namespace

TfrPwzEdc::TfrPwzEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frPwzEdc"));
    edFk_Pwz_Pgr = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Pwz_Pgr"), w::EditKind::ButtonEdit, 1);
    // Takes the focus on a click only, so the Tab key passes over the field.
    edFk_Pwz_Pgr->setFocusPolicy(Qt::ClickFocus);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Fk_Pwz_Pgr"), QStringLiteral("Grupa"), edFk_Pwz_Pgr);
    edNazwa = poleNazwy(lcgMainHeaderControls);
    meOpis = Edytor<w::MemoEdit>(QStringLiteral("meOpis"), w::EditKind::Memo);
    Pozycja(lcgMainControls, QStringLiteral("Opis"), QStringLiteral("Opis"), meOpis);

    lcgTabbed = new w::LayoutGroup(QStringLiteral("lcgTabbed"), w::LayoutGroup::Tabbed);
    auto *strona = new w::LayoutGroup(QStringLiteral("lcgPozycje"), w::LayoutGroup::Vertical);
    strona->setCaption(QStringLiteral("Pozycje"));
    lciPozycje = new w::LayoutItem(QStringLiteral("lciPozycje"), QStringLiteral("Pozycje"));
    lciPozycje->setCaptionVisible(false);
    lciPozycje->setFillsVertically(true);
    lciPozycje->setMinimumHeight(300);
    strona->addItem(lciPozycje, 1);
    lcgTabbed->addItem(strona, 1);
    lcgMainControls->addItem(lcgTabbed, 2);

    vyn::views::TytulFormularza(
        *this, edycja ? QStringLiteral(" · EDYCJA WZORU DOKUMENTU · ") : QStringLiteral(" · NOWY WZÓR DOKUMENTU · "));
    connect(edFk_Pwz_Pgr, &w::EditorWidget::buttonClicked, this,
            [this](int i) { edFk_Pwz_PgrPropertiesButtonClick(i); });
}

TfrPwzEdc::~TfrPwzEdc() = default;

// Binds the controls to the row's columns. The group field stores the id and shows NAZWA from the
// group table.
void TfrPwzEdc::PrzypiszKontrolki()
{
    m_grupa = new TvynEditId2(edFk_Pwz_Pgr, QStringLiteral("0"));
    TvynDbControlLinks2 linki;
    linki[kGrupa] = {m_grupa, QStringLiteral("opis..."), 10, true};
    linki[QStringLiteral("NAZWA")] = {new TvynDbControl2(edNazwa, QString(), 0), QStringLiteral("Nazwa"),
                                      kDlugoscNazwyPwz, true};
    linki[QStringLiteral("OPIS")] = {new TvynDbControl2(meOpis, QString(), 0), QStringLiteral("Opis"), 1000, true};
    RejestrujKontrolki(&linki);
    m_grupa->SetView(AppIF->Tables.Val(IDX("MI_PGR")), QStringLiteral("NAZWA"), QString());
}

void TfrPwzEdc::WczytajWartosci(TMapa *wartosci)
{
    TxfrEdycja::WczytajWartosci(wartosci);
    if (!wartosci)
        return;
    const auto it = wartosci->find(kGrupa);
    // A pattern without a group is stored with a null key: "0" or an empty value becomes "_@NULL",
    // "5" is kept.
    if (it != wartosci->end() && it->second.toInt() < 1)
        it->second = QStringLiteral("_@NULL");
}

void TfrPwzEdc::RamkiZalezne()
{
    // Created before the checks below, so Pozycje() has an object to ask even when no list is
    // made.
    Zakladki = std::make_unique<TvynZakladki>(lcgTabbed);
    const int pwp = IDX("MI_PWP");
    // The list is not built when the layout hides its place, nor when its frame is unavailable.
    if (!AppIF || !AppIF->ListFrames.Exs(pwp) || !w::LayoutGroup::isItemVisible(this, QStringLiteral("lciPozycje")))
        return;
    TAppMapa params = {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_PWP_PWZ")},
                       {QStringLiteral("_@FK_VALUE"), PkValue},
                       {QStringLiteral("_@TRANSACTION"), QStringLiteral("1")},
                       {QStringLiteral("_@HIDE_TITLE"), QStringLiteral("1")}};
    // Registered under lciPozycje, the same key Pozycje() looks it up by.
    if (auto *lista = qobject_cast<TxfmListaZalezna *>(AppIF->fmLista(pwp, pwp, pwp, &params, this)))
        Zakladki->Rejestruj(lista, lciPozycje);
}

void TfrPwzEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    resize(855, 641);
}

TxfmListaZalezna *TfrPwzEdc::Pozycje() const
{
    return Zakladki ? Zakladki->Lista(lciPozycje) : nullptr;
}

// The field has one button, index 0; other indexes do nothing.
void TfrPwzEdc::edFk_Pwz_PgrPropertiesButtonClick(int przycisk)
{
    if (przycisk == 0)
        tresc_pisma::WybierzDoPola(m_grupa, IDX("MI_PGR"), this);
}

TfrPwpEdc::TfrPwpEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frPwpEdc"));
    setSizeGripEnabled(true);
    edNazwa = poleNazwy(lcgMainHeaderControls);
    vyn::views::TytulFormularza(*this,
                                edycja ? QStringLiteral(" · EDYCJA POZYCJI WZORU DOKUMENTU · ")
                                       : QStringLiteral(" · NOWA POZYCJA WZORU DOKUMENTU · "));
    resize(781, 538);
}

TfrPwpEdc::~TfrPwpEdc() = default;

void TfrPwpEdc::PrzypiszKontrolki()
{
    TvynDbControlLinks2 linki;
    linki[QStringLiteral("NAZWA")] = {new TvynDbControl2(edNazwa, QString(), 0), QStringLiteral("Nazwa"),
                                      kDlugoscNazwyPwz, true};
    RejestrujKontrolki(&linki);
}

// The editor is made after the base class has finished its own step. BeforeShow and Zatwierdz
// check for it, as it is null until then.
void TfrPwpEdc::AfterCreate()
{
    TxfrEdycja::AfterCreate();
    Edytor = tresc_pisma::UtworzEdytor(this, lcgMainControls);
}

void TfrPwpEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    // A new position has no stored content yet, so only an existing one is loaded, found by its
    // key and the MI_PWP identifier.
    if (!Nowy && Edytor)
        tresc_pisma::Wczytaj(*Edytor, PkValue.toInt(), IDX("MI_PWP"));
    // Keeps the width and sets the height: 781 by 538 from the constructor becomes 781 by 700.
    resize(width(), 700);
}

int TfrPwpEdc::Zatwierdz()
{
    // The row goes first because its key, r, is what the content is stored under. When the save
    // fails, r is 0 or less, the content is left as it was and the caller gets r.
    const int r = TxfrEdycja::Zatwierdz();
    if (r > 0 && Edytor)
        tresc_pisma::Zapisz(*Edytor, r, IDX("MI_PWP"));
    return r;
}
