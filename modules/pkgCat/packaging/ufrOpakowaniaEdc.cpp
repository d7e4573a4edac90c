// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrOpakowaniaEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uCatEdytory.h"
#include "uCatListy.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynTable.h"

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// The title of the form: the first text when editing, the second when adding.
void tytul(TxfrEdycja &forma, bool edycja, const char *edycji, const char *nowego)
{
    // The titles hold Polish letters, so the bytes are decoded as UTF-8.
    cat::TytulFormularza(forma, QString::fromUtf8(edycja ? edycji : nowego));
}

// Makes a label that holds a foreign key without showing it. It gets a place in the layout like
// other controls and is then hidden, so PrzypiszKontrolki can bind it to a field the user doesn't
// see. The layout item's name drops the two-letter prefix: "laFk_Osc" gives "Fk_Osc".
w::LabelEdit *ukryta(TxfrEdycja &forma, const char *nazwa)
{
    auto *l = Edytor<w::LabelEdit>(QLatin1String(nazwa), w::EditKind::Label);
    Pozycja(forma.lcgMainControls, QLatin1String(nazwa).mid(2), QString(), l)->setVisible(false);
    return l;
}

// The caption travels as an extra property of the editor, so the check box draws its own text. The
// lambda captures a QString copy and does not depend on the pointer passed in.
w::CheckBoxEdit *poleOpakowaniaEdc(const char *nazwa, const char *podpis)
{
    const QString tekst = QString::fromUtf8(podpis);
    return Edytor<w::CheckBoxEdit>(QLatin1String(nazwa), w::EditKind::CheckBox,
                                   [tekst](w::EditProperties &e) { e.extra[QStringLiteral("Caption")] = tekst; });
}

// Binds a check box through the application's standard check box setting, so the flags of these
// forms are read and written alike.
TvynDbControl2 *zaznaczone(w::CheckBoxEdit *ck)
{
    return new TvynDbControl2(ck, &TAppInterface::CheckBoxStd, true);
}

// An id edit over the table of the identifier, showing KOD, without look-up buttons.
TvynEditId2 *kodem(w::ButtonEdit *e, int identyfikator)
{
    auto *id = new TvynEditId2(e, QStringLiteral("0"));
    // When the interface or the table is absent, the id edit is still returned, only without a
    // view, so callers get a usable pointer in either case.
    if (TvynTable *t = AppIF ? AppIF->Tables.Val(identyfikator) : nullptr)
        id->SetView(t, QStringLiteral("KOD"), QString());
    return id;
}

}   // namespace

// The constructor only creates and places the controls. Binding them to fields is left to
// PrzypiszKontrolki, and the other forms here are split the same way.
TfrOscEdc::TfrOscEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frOscEdc"));
    tytul(*this, edycja, " · EDYCJA SCHEMATU OPAKOWANIA · ", " · NOWY SCHEMAT OPAKOWAŃ · ");
    edKod = Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    meUwagi = Edytor<w::MemoEdit>(QStringLiteral("meUwagi"), w::EditKind::Memo);
    Pozycja(lcgMainControls, QStringLiteral("Kod"), QStringLiteral("Kod"), edKod);
    Pozycja(lcgMainControls, QStringLiteral("Uwagi"), QStringLiteral("Opis"), meUwagi);
}

void TfrOscEdc::PrzypiszKontrolki()
{
    // Each key is a field name of the record and its entry pairs the control with the caption for
    // that field. A new control must be added here as well as in the constructor, or its value is
    // not tied to the record.
    TvynDbControlLinks2 m;
    m[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), QStringLiteral("Kod"), 35, true};
    m[QStringLiteral("UWAGI")] = {new TvynDbControl2(meUwagi, QString(), 0), QStringLiteral("Opis"), 500, true};
    RejestrujKontrolki(&m);
}

TfrOspEdc::TfrOspEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frOspEdc"));
    tytul(*this, edycja, " · EDYCJA POZYCJI SCHEMATU · ", " · NOWA POZYCJA SCHEMATU · ");
    // Scheme and packaging product are fixed for an item: LogOsp::Dodaj settles the product before
    // the form opens, so both keys are only carried along.
    laFk_Osc = ukryta(*this, "laFk_Osc");
    laFk_Prd = ukryta(*this, "laFk_Prd");
    meIlosc = vyn::views::Kalkulator(QStringLiteral("meIlosc"), "cxerIlosc");
    ckKaucja = poleOpakowaniaEdc("ckKaucja", "Pobieranie kaucji");
    ckZwrot = poleOpakowaniaEdc("ckZwrot", "Zwrot opakowań");
    Pozycja(lcgMainControls, QStringLiteral("Ilosc"), QStringLiteral("Ilość"), meIlosc);
    // The check box already draws its caption, so the layout's own caption is switched off.
    Pozycja(lcgMainControls, QStringLiteral("Kaucja"), QString(), ckKaucja)->setCaptionVisible(false);
    Pozycja(lcgMainControls, QStringLiteral("Zwrot"), QString(), ckZwrot)->setCaptionVisible(false);
}

void TfrOspEdc::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    // The hidden labels are bound like visible controls, which keeps both foreign keys among the
    // form's fields.
    m[QStringLiteral("FK_OSC")] = {new TvynDbControl2(laFk_Osc, QStringLiteral("0")), QStringLiteral("Schemat"), 10,
                                   true};
    m[QStringLiteral("FK_PRD")] = {new TvynDbControl2(laFk_Prd, QStringLiteral("0")), QStringLiteral("Opakowanie"), 10,
                                   true};
    // LogOsp::SprawdzPoprawnosc later requires the whole part of this field to be at least 1, so
    // 0.5 is refused there.
    m[QStringLiteral("ILOSC")] = {new TvynDbControl2(meIlosc, QStringLiteral("0"), 0), QStringLiteral("Ilość"), 12,
                                  true};
    m[QStringLiteral("KAUCJA")] = {zaznaczone(ckKaucja), QStringLiteral("Pobieranie kaucji"), 10, true};
    m[QStringLiteral("ZWROT")] = {zaznaczone(ckZwrot), QStringLiteral("Zwrot opakowań"), 10, true};
    RejestrujKontrolki(&m);
}

TfrOscPrdEdc::TfrOscPrdEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frOscPrdEdc"));
    tytul(*this, edycja, " · EDYCJA POWIĄZANIA · ", " · NOWE POWIĄZANIE · ");
    // Button edits are used here because kodem turns them into id edits, which hold a key while
    // showing the KOD of the record.
    edFk_Prd = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Prd"), w::EditKind::ButtonEdit);
    edFk_Osc = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Osc"), w::EditKind::ButtonEdit);
    ckDomyslny = poleOpakowaniaEdc("ckDomyslny", "Domyślny ");
    Pozycja(lcgMainControls, QStringLiteral("Fk_Prd"), QStringLiteral("Asortyment"), edFk_Prd);
    Pozycja(lcgMainControls, QStringLiteral("Fk_Osc"), QStringLiteral("Schemat"), edFk_Osc);
    Pozycja(lcgMainControls, QStringLiteral("Domyslny"), QString(), ckDomyslny)->setCaptionVisible(false);
}

void TfrOscPrdEdc::PrzypiszKontrolki()
{
    // The id edits are created here and not in the constructor, so Produkt() and Schemat() return
    // null until this method has run.
    m_produkt = kodem(edFk_Prd, IDX("MI_PRD"));
    m_schemat = kodem(edFk_Osc, IDX("MI_OSC"));
    TvynDbControlLinks2 m;
    // The map and the members refer to the same id edits, so what Produkt() returns is the very
    // control bound to FK_PRD.
    m[QStringLiteral("FK_PRD")] = {m_produkt, QStringLiteral("Asortyment"), 10, true};
    m[QStringLiteral("FK_OSC")] = {m_schemat, QStringLiteral("Schemat"), 10, true};
    m[QStringLiteral("DOMYSLNY")] = {zaznaczone(ckDomyslny), QStringLiteral("Domyślny"), 10, true};
    RejestrujKontrolki(&m);
}

TfrPpcEdc::TfrPpcEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frPpcEdc"));
    tytul(*this, edycja, " · EDYCJA OPAKOWANIA PRODUKTU · ", " · NOWE OPAKOWANIE PRODUKTU · ");
    // The product is not shown or chosen in this form. Its key is only carried to FK_PRD.
    laFk_Prd = ukryta(*this, "laFk_Prd");
    edKod = Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    Pozycja(lcgMainControls, QStringLiteral("Kod"), QStringLiteral("Kod paczki"), edKod);
}

void TfrPpcEdc::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_PRD")] = {new TvynDbControl2(laFk_Prd, QStringLiteral("0")), QStringLiteral("Produkt"), 10,
                                   true};
    m[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), QStringLiteral("Kod paczki"), 15, true};
    RejestrujKontrolki(&m);
}
