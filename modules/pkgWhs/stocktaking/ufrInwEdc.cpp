// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrInwEdc.h"

#include "EditorTypes.h"
#include "Editors.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynTable.h"

#include <QFont>
#include <QLabel>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// Description given to the bound fields that have no text of their own; of the three forms only
// KOD uses another one.
const QString kOpisInwEdc = QStringLiteral("opis...");
// Default of the bound key fields and counted quantities: "0" stands for nothing chosen or nothing
// counted.
const QString kZeroInwEdc = QStringLiteral("0");
constexpr int kSzerokoscInw = 420;

void tytulInw(TxfrEdycja &forma, bool edycja, const char *edytowany, const char *nowy)
{
    forma.stxTytul->setText(QString::fromUtf8(edycja ? edytowany : nowy));
    // A label does not resize itself when its text changes, so it is fitted to the new title here.
    forma.stxTytul->adjustSize();
}

TvynView *tabelaInw(const char *identyfikator)
{
    // The identifier is resolved by name at run time. Null means no application interface or no
    // such table, and the callers test for it before use.
    return AppIF ? AppIF->Tables.Val(AppIF->IConst(QLatin1String(identyfikator))) : nullptr;
}

QLabel *jednostkaInw(const char *nazwa)
{
    // "szt" is only a starting text: the entry's form keeps it when the product's unit has no
    // symbol, while the batch form clears it straight away.
    auto *l = new QLabel(QStringLiteral("szt"));
    l->setObjectName(QLatin1String(nazwa));
    return l;
}

// A row of the group: the captioned control and its unit after it.
void zJednostkaInw(w::LayoutGroup *grupa, const char *nazwa, const char *podpis, QWidget *kontrolka, QLabel *jm)
{
    // The names are derived from one base: "Ilosc_Baza" gives the row "lcgIlosc_Baza", the
    // control's item "Ilosc_Baza" and the unit's item "Ilosc_BazaJm". The unit's caption is
    // hidden, so the label stands directly behind the number.
    auto *wiersz = new w::LayoutGroup(QStringLiteral("lcg") + QLatin1String(nazwa), w::LayoutGroup::Horizontal);
    Pozycja(wiersz, QLatin1String(nazwa), QString::fromUtf8(podpis), kontrolka);
    Pozycja(wiersz, QLatin1String(nazwa) + QStringLiteral("Jm"), QString(), jm)->setCaptionVisible(false);
    grupa->addItem(wiersz);
}

}   // namespace

// ---- TfrInwEdc ----

TfrInwEdc::TfrInwEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    // The constructor only creates and places the controls; linking them to database columns is
    // left to PrzypiszKontrolki.
    setObjectName(QStringLiteral("frInwEdc"));
    tytulInw(*this, edycja, " · EDYCJA INWENTARYZACJI · ", " · ROZPOCZĘCIE INWENTARYZACJI · ");
    edKod = Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    edFk_Mgz = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Mgz"), w::EditKind::ButtonEdit);
    dtData = Edytor<w::DateEdit>(QStringLiteral("dtData"), w::EditKind::Date);
    cbFk_Gpruz = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Gpruz"), w::EditKind::ComboBox);
    rgIlosc_Poczatkowa = Edytor<w::RadioGroupEdit>(
        QStringLiteral("rgIlosc_Poczatkowa"), w::EditKind::RadioGroup, [](w::EditProperties &e) {
            // The first number of each choice is the value stored in ILOSC_POCZATKOWA. The
            // binding's default of 0 therefore means that counting starts from the current stock,
            // and 1 that it starts from zero.
            e.choices.push_back({0, QStringLiteral("Stan bieżący"), -1});
            e.choices.push_back({1, QStringLiteral("0 (zero)"), -1});
            e.extra[QStringLiteral("Caption")] =
                QStringLiteral(" Wartości początkowe dla kolumny \"Ilość rzeczywista\" ");
            e.extra[QStringLiteral("Columns")] = QStringLiteral("2");
        });
    meNotatka = Edytor<w::MemoEdit>(QStringLiteral("meNotatka"), w::EditKind::Memo);
    // Warehouse and start date are shown but cannot be changed by the user. Both the editor and
    // its layout item are disabled, here and where the items are placed below.
    edFk_Mgz->setEnabled(false);
    dtData->setEnabled(false);

    Pozycja(lcgMainHeaderControls, QStringLiteral("Kod"), QStringLiteral("Kod"), edKod);
    Pozycja(lcgMainControls, QStringLiteral("Fk_Mgz"), QStringLiteral("Magazyn"), edFk_Mgz)->setEnabled(false);
    Pozycja(lcgMainControls, QStringLiteral("Data"), QStringLiteral("Data rozpoczęcia"), dtData)->setEnabled(false);
    Pozycja(lcgMainControls, QStringLiteral("Fk_Gpruz"), QStringLiteral("Grupa magazynowa"), cbFk_Gpruz);
    // The group's frame already shows its own caption, set above, so the layout item's caption
    // would be a second one.
    Pozycja(lcgMainControls, QStringLiteral("Ilosc_Poczatkowa"), QString(), rgIlosc_Poczatkowa)
        ->setCaptionVisible(false);
    Pozycja(lcgMainControls, QStringLiteral("Notatka"), QStringLiteral("Notatka"), meNotatka);
    setMinimumWidth(kSzerokoscInw);
}

// Links each control to its column. The two lookup controls are kept in members; the rest are
// created directly in the map.
void TfrInwEdc::PrzypiszKontrolki()
{
    grupa = new TvynComboBoxId2(cbFk_Gpruz, kZeroInwEdc, false);
    // Choosing no particular group is a valid answer here, shown as "WSZYSTKIE". The property is
    // set ahead of SetView, so it is in place before the groups are attached.
    grupa->SetProperty(QStringLiteral("FIRST_POSITION"), QStringLiteral("WSZYSTKIE"));
    // The groups in alphabetical order behind "WSZYSTKIE" (the combo keeps the order of its fill).
    if (TvynView *grupy = tabelaInw("MI_GPU"))
        grupa->SetView(grupy, QStringLiteral("KOD"), QString(), QStringLiteral("KOD"));
    magazyn = new TvynEditId2(edFk_Mgz, kZeroInwEdc);
    // When the table is not available the field is still bound below, only without a source to
    // show the warehouse's code from.
    if (TvynView *magazyny = tabelaInw("MI_MGZ"))
        magazyn->SetView(magazyny, QStringLiteral("KOD"), QString());
    TvynDbControlLinks2 m;
    m[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), QStringLiteral("Kod"), 35, true};
    m[QStringLiteral("DATA")] = {new TvynDbControl2(dtData, QStringLiteral("_@NULL")), kOpisInwEdc, 0, false};
    m[QStringLiteral("FK_MGZ")] = {magazyn, kOpisInwEdc, 10, false};
    m[QStringLiteral("NOTATKA")] = {new TvynDbControl2(meNotatka, QString(), 0), kOpisInwEdc, 500, true};
    m[QStringLiteral("FK_GPRUZ")] = {grupa, kOpisInwEdc, 10, false};
    m[QStringLiteral("ILOSC_POCZATKOWA")] = {new TvynDbControl2(rgIlosc_Poczatkowa, 0), kOpisInwEdc, 10, false};
    // The map is local and ends with this method, whereas the controls made with new outlive it.
    RejestrujKontrolki(&m);
}

// ---- TfrIwpEdc ----

TfrIwpEdc::TfrIwpEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frIwpEdc"));
    tytulInw(*this, edycja, " · WPROWADŹ ILOŚĆ ASORTYMENTU · ", " · NOWY ... · ");
    edFk_Prd = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Prd"), w::EditKind::ButtonEdit);
    edNazwa = Edytor<w::TextEdit>(QStringLiteral("edNazwa"), w::EditKind::Text);
    meIlosc_Baza = vyn::views::Kalkulator(QStringLiteral("meIlosc_Baza"), "cxerIlosc");
    meIlosc_Rzeczywista = vyn::views::Kalkulator(QStringLiteral("meIlosc_Rzeczywista"), "cxerIlosc");
    laJmBaza = jednostkaInw("laJmBaza");
    laJmRzeczywista = jednostkaInw("laJmRzeczywista");
    // Only the counted quantity stays editable. The casts give the braced list a single pointer
    // type; with three different editor classes the type of the list could not be deduced.
    for (QWidget *k :
         {static_cast<QWidget *>(edFk_Prd), static_cast<QWidget *>(edNazwa), static_cast<QWidget *>(meIlosc_Baza)})
        k->setEnabled(false);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Fk_Prd"), QStringLiteral("Asortyment"), edFk_Prd);
    Pozycja(lcgMainControls, QStringLiteral("Nazwa"), QStringLiteral("Nazwa"), edNazwa);
    zJednostkaInw(lcgMainControls, "Ilosc_Baza", "Ilość w systemie", meIlosc_Baza, laJmBaza);
    zJednostkaInw(lcgMainControls, "Ilosc_Rzeczywista", "Ilość rzeczywista", meIlosc_Rzeczywista, laJmRzeczywista);
    setMinimumWidth(kSzerokoscInw);
}

// Two columns are bound: the product and the counted quantity. The name and the system quantity
// are left out on purpose of display only, and BeforeShow fills them.
void TfrIwpEdc::PrzypiszKontrolki()
{
    produkt = new TvynEditId2(edFk_Prd, kZeroInwEdc);
    if (TvynView *produkty = tabelaInw("MI_PRD"))
        produkt->SetView(produkty, QStringLiteral("KOD"), QString());
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_PRD")] = {produkt, kOpisInwEdc, 10, false};
    m[QStringLiteral("ILOSC_RZECZYWISTA")] = {new TvynDbControl2(meIlosc_Rzeczywista, kZeroInwEdc, 0), kOpisInwEdc, 18,
                                              true};
    RejestrujKontrolki(&m);
}

// Fills the unbound controls once the base has done its part. It depends on `produkt`, so
// PrzypiszKontrolki must have run before it.
void TfrIwpEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    edNazwa->setValue(produkt->GetValue(QStringLiteral("NAZWA")));
    QString symbol;
    // The unit takes two steps: the product gives FK_JM, and the units' table gives the symbol for
    // that key.
    if (TvynView *jednostki = tabelaInw("MI_JM"))
        jednostki->SelectFieldPk(symbol, QStringLiteral("SYMBOL"),
                                 produkt->GetValue(QStringLiteral("FK_JM")).trimmed());
    // An empty symbol leaves the starting text in both labels instead of blanking them.
    if (!symbol.trimmed().isEmpty()) {
        laJmBaza->setText(symbol.trimmed());
        laJmRzeczywista->setText(symbol.trimmed());
    }
    QString baza;
    // The system quantity is read from the view of entries by the record's id, not through the
    // bound columns.
    if (TvynView *wpisy = AppIF ? AppIF->Views.Val(IDX("MI_IWP")) : nullptr)
        wpisy->SelectFieldPk(baza, QStringLiteral("ILOSC_BAZA"), IdRekordu);
    meIlosc_Baza->setValue(baza.toDouble());
}

// ---- TfrIprEdc ----

TfrIprEdc::TfrIprEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frIprEdc"));
    tytulInw(*this, edycja, " · EDYCJA WPISU · ", " · NOWY WPIS · ");
    laFk_Iwp = Edytor<w::LabelEdit>(QStringLiteral("laFk_Iwp"), w::EditKind::Label);
    edFk_Prt = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Prt"), w::EditKind::ButtonEdit);
    meIlosc_Rzeczywista = vyn::views::Kalkulator(QStringLiteral("meIlosc_Rzeczywista"), "cxerIlosc");
    // font() returns a constant reference, so a copy is made bold and set back.
    QFont gruba = meIlosc_Rzeczywista->font();
    gruba.setBold(true);
    meIlosc_Rzeczywista->setFont(gruba);
    laJm = jednostkaInw("laJm");
    // The unit is not known until AfterCreate, so the starting text is removed to avoid showing a
    // wrong one.
    laJm->clear();
    // The batch is settled before the form opens: LogIpr::Dodaj puts the chosen FK_PRT into the
    // values, and here it is only displayed.
    edFk_Prt->setEnabled(false);
    // The hidden label exists to carry FK_IWP: it is bound like the other fields, so the new
    // position keeps its entry without the user seeing the key.
    Pozycja(lcgMainHeaderControls, QStringLiteral("Fk_Iwp"), QString(), laFk_Iwp)->setVisible(false);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Fk_Prt"), QStringLiteral("Partia"), edFk_Prt);
    zJednostkaInw(lcgMainControls, "Ilosc_Rzeczywista", "Ilość rzeczywista", meIlosc_Rzeczywista, laJm);
    setMinimumWidth(kSzerokoscInw);
}

void TfrIprEdc::PrzypiszKontrolki()
{
    // Kept in a member because AfterCreate later asks it for the batch's product.
    partia = new TvynEditId2(edFk_Prt, kZeroInwEdc);
    if (TvynView *partie = tabelaInw("MI_PRT"))
        partia->SetView(partie, QStringLiteral("NUMER_PARTII"), QString());
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_IWP")] = {new TvynDbControl2(laFk_Iwp, kZeroInwEdc), kOpisInwEdc, 10, false};
    m[QStringLiteral("FK_PRT")] = {partia, kOpisInwEdc, 10, false};
    m[QStringLiteral("ILOSC_RZECZYWISTA")] = {new TvynDbControl2(meIlosc_Rzeczywista, kZeroInwEdc, 0), kOpisInwEdc, 12,
                                              true};
    RejestrujKontrolki(&m);
}

// Finds the unit by way of the batch: the batch gives its product, the product gives the symbol.
// The base's step comes first, so that the batch field has been set up before it is asked.
void TfrIprEdc::AfterCreate()
{
    TxfrEdycja::AfterCreate();
    // Converting to a number and back turns empty text into "0", so the lookup below always gets a
    // numeric key.
    const QString produktPartii = QString::number(partia->GetValue(QStringLiteral("RD_FK_PRT_PRD")).trimmed().toInt());
    QString symbol;
    if (TvynView *produkty = tabelaInw("MI_PRD"))
        produkty->SelectFieldPk(symbol, QStringLiteral("RD_JM_SYMBOL"), produktPartii);
    // Set even when nothing was found, so the label is then empty, unlike in the entry's form,
    // where "szt" remains.
    laJm->setText(symbol.trimmed());
}
