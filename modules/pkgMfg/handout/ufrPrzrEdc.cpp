// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrPrzrEdc.h"

#include "EditorTypes.h"
#include "Editors.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uMfgFormy.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynInterface.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

namespace w = vyn::widgets;
namespace v = vyn::views;

namespace {


// Returns a new object that the caller must hand on to the form's bindings. It starts at key "0",
// and without the table it gets no view.
TvynEditId2 *picker(w::ButtonEdit *edycja, int n, const char *kolumna)
{
    auto *p = new TvynEditId2(edycja, QStringLiteral("0"));
    if (TvynTable *t = v::Tabela(n))
        p->SetView(t, QLatin1String(kolumna), QString());
    return p;
}

// The key chosen in the identifier's list window (select mode, no details); 0 when none.
int wybrany(int n, TAppMapa params, QWidget *owner)
{
    // The map is taken by value, so this key does not reach the caller's own map.
    params[QStringLiteral("_@NO_DETAILS")] = AppLog::kJeden;
    return v::Wybierz(n, params, owner);
}

// One column of one record, trimmed. A missing table, a missing row and a failed read all give an
// empty text, which a caller turning it into a number sees as 0.
QString kolumnaRekordu(int n, const char *kolumna, int klucz)
{
    TvynTable *t = v::Tabela(n);
    QString wartosc;
    if (!t || t->SelectFieldPk(wartosc, QLatin1String(kolumna), QString::number(klucz)) <= 0)
        return QString();
    return wartosc.trimmed();
}

}   // namespace

TfrPrzrEdc::TfrPrzrEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frPrzrEdc"));
    rgTyp = v::Edytor<w::RadioGroupEdit>(QStringLiteral("rgTyp"), w::EditKind::RadioGroup, [](w::EditProperties &e) {
        const char *const typy[] = {"Pobranie surowców", "Zużycie surowców", "Zwrot surowców"};
        // The position in the array becomes the value of the choice bound to TYP: 0 is taking, 1
        // is use and 2 is return. Reordering the texts would change the meaning of records already
        // stored.
        for (int i = 0; i < 3; ++i)
            e.choices.push_back(w::EditChoice{i, QString::fromUtf8(typy[i]), -1});
        e.extra[QStringLiteral("Columns")] = QStringLiteral("3");
    });
    edFk_Przr_Prc = v::Edytor<w::ButtonEdit>(QStringLiteral("edFk_Przr_Prc"), w::EditKind::ButtonEdit, 1);
    edFk_Przr_Prd = v::Edytor<w::ButtonEdit>(QStringLiteral("edFk_Przr_Prd"), w::EditKind::ButtonEdit, 1);
    cbFk_Przr_Mgz = v::Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Przr_Mgz"), w::EditKind::ComboBox,
                                               [](w::EditProperties &p) { p.fixedList = true; });
    // The order and the item get two buttons: button 0 opens the list and button 1 clears the
    // field. The worker and the material have one button only, so they can be replaced but not
    // cleared that way.
    edFk_Przr_Zpr = v::Edytor<w::ButtonEdit>(QStringLiteral("edFk_Przr_Zpr"), w::EditKind::ButtonEdit, 2);
    edFk_Przr_Zprpz = v::Edytor<w::ButtonEdit>(QStringLiteral("edFk_Przr_Zprpz"), w::EditKind::ButtonEdit, 2);
    dtData = v::Edytor<w::DateEdit>(QStringLiteral("dtData"), w::EditKind::Date);
    dtCzas = v::Edytor<w::TimeEdit>(QStringLiteral("dtCzas"), w::EditKind::Time);
    meIlosc = v::Kalkulator(QStringLiteral("meIlosc"), "cxerIlosc");
    laTemp_Id = v::Edytor<w::LabelEdit>(QStringLiteral("laTemp_Id"), w::EditKind::Label);

    v::Pozycja(lcgMainControls, QStringLiteral("Typ"), QStringLiteral(" Typ "), rgTyp);
    v::Pozycja(lcgMainControls, QStringLiteral("Fk_Przr_Prc"), QStringLiteral("Pracownik"), edFk_Przr_Prc);
    auto *data = new w::LayoutGroup(QStringLiteral("lcgData"), w::LayoutGroup::Horizontal);
    v::Pozycja(data, QStringLiteral("Data"), QStringLiteral("Data"), dtData);
    v::Pozycja(data, QStringLiteral("Czas"), QString(), dtCzas)->setCaptionVisible(false);
    lcgMainControls->addItem(data);
    v::Pozycja(lcgMainControls, QStringLiteral("Fk_Przr_Mgz"), QStringLiteral("Magazyn"), cbFk_Przr_Mgz);
    v::Pozycja(lcgMainControls, QStringLiteral("Fk_Przr_Zpr"), QStringLiteral("Dotyczy zlecenia"), edFk_Przr_Zpr);
    v::Pozycja(lcgMainControls, QStringLiteral("Fk_Przr_Zprpz"), QStringLiteral("Dotyczy produktu"), edFk_Przr_Zprpz);
    v::Pozycja(lcgMainControls, QStringLiteral("Fk_Przr_Prd"), QStringLiteral("Surowiec"), edFk_Przr_Prd);
    v::Pozycja(lcgMainControls, QStringLiteral("Ilosc"), QStringLiteral("Ilość"), meIlosc);
    // Hidden, but needed: the label is the control bound to TEMP_ID, and through it the temporary
    // id given by the list travels with the record.
    v::Pozycja(lcgMainControls, QStringLiteral("Temp_Id"), QString(), laTemp_Id)->hide();
    mfg::BezNaglowka(*this);
    mfg::Tytul(*this, edycja ? " · EDYCJA WYDANIA SUROWCÓW · " : " · NOWE WYDANIE SUROWCÓW · ");

    connect(edFk_Przr_Prc, &w::EditorWidget::buttonClicked, this, &TfrPrzrEdc::edFk_Przr_PrcPropertiesButtonClick);
    connect(edFk_Przr_Prd, &w::EditorWidget::buttonClicked, this, &TfrPrzrEdc::edFk_Przr_PrdPropertiesButtonClick);
    connect(edFk_Przr_Zpr, &w::EditorWidget::buttonClicked, this, &TfrPrzrEdc::edFk_Przr_ZprPropertiesButtonClick);
    connect(edFk_Przr_Zprpz, &w::EditorWidget::buttonClicked, this, &TfrPrzrEdc::edFk_Przr_ZprpzPropertiesButtonClick);
}

TfrPrzrEdc::~TfrPrzrEdc() = default;

void TfrPrzrEdc::PrzypiszKontrolki()
{
    // The pickers come into being here, not in the constructor. The button handlers use them
    // without a null check, so this has to run before the first click.
    Pracownik = picker(edFk_Przr_Prc, IDX("MI_PRC"), "KOD");
    Surowiec = picker(edFk_Przr_Prd, IDX("MI_PRD"), "KOD");
    Zlecenie = picker(edFk_Przr_Zpr, IDX("MI_ZPR"), "KOD");
    // The items' numbers as their table holds them (the batch number).
    Pozycja = picker(edFk_Przr_Zprpz, IDX("MI_ZPRPZ"), "NUMER_PARTII");
    // A new record is offered the program's current warehouse, or "0" when there is none.
    const QString magazyn = AppData ? AppLog::vynValue(&AppData->Magazyn(), QStringLiteral("ID"), QStringLiteral("0"))
                                    : QStringLiteral("0");
    Magazyn = new TvynComboBoxId2(cbFk_Przr_Mgz, magazyn, false);
    Magazyn->SetView(v::Tabela(IDX("MI_MGZ")), QStringLiteral("KOD"), QString(), QStringLiteral("KOD"));
    const QString opis = mfg::kEtykietaOpisu;
    // The keys are the column names of the record. The map itself is local and only carries the
    // bindings to RejestrujKontrolki, while the pickers in it stay reachable through the form's
    // members.
    TvynDbControlLinks2 m;
    m[QStringLiteral("TYP")] = {new TvynDbControl2(rgTyp, 0), opis, 10, true};
    m[QStringLiteral("FK_PRZR_PRC")] = {Pracownik, opis, 10, true};
    m[QStringLiteral("FK_PRZR_PRD")] = {Surowiec, opis, 10, true};
    m[QStringLiteral("FK_PRZR_MGZ")] = {Magazyn, opis, 10, true};
    m[QStringLiteral("FK_PRZR_ZPR")] = {Zlecenie, opis, 10, true};
    m[QStringLiteral("FK_PRZR_ZPRPZ")] = {Pozycja, opis, 10, true};
    // One column fed by two editors: dtData holds the day and dtCzas the time of the same DATA
    // value. The current date and time are the default.
    m[QStringLiteral("DATA")] = {new TvynDbControl2(dtData, dtCzas, QString(), LogCommon::CurrentDateTime()), opis, 0,
                                 true};
    m[QStringLiteral("ILOSC")] = {new TvynDbControl2(meIlosc, QStringLiteral("0"), 0), opis, 18, true};
    m[QStringLiteral("TEMP_ID")] = {new TvynDbControl2(laTemp_Id, QStringLiteral("0")), opis, 10, true};
    RejestrujKontrolki(&m);
}

void TfrPrzrEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    // TYP and the warehouse can be set on a new record only; when a saved one is edited both are
    // locked.
    rgTyp->setEnabled(Nowy);
    cbFk_Przr_Mgz->setEnabled(Nowy);
}

void TfrPrzrEdc::WczytajWartosci(TMapa *wartosci)
{
    // Without a map there is nothing to fill, and the base class is not called either.
    if (!wartosci)
        return;
    // The base class goes first, because the steps below correct what it has put in the map.
    TxfrEdycja::WczytajWartosci(wartosci);
    static constexpr const char *kBezZlecenia[] = {"FK_PRZR_ZPR", "FK_PRZR_ZPRPZ"};
    // An empty order or item becomes NULL, as a hand-out may belong to no order and an empty text
    // is no key.
    v::PusteNaNull(wartosci, kBezZlecenia);
    // The temporary id is a required column: none is 0.
    if (AppLog::vynIntValue(wartosci, QStringLiteral("TEMP_ID"), 0) < 1)
        (*wartosci)[QStringLiteral("TEMP_ID")] = QStringLiteral("0");
}

void TfrPrzrEdc::edFk_Przr_PrcPropertiesButtonClick(int przycisk)
{
    if (przycisk != 0)
        return;
    // The parameter asks the list for active workers only. Closing the window without a choice
    // gives 0 and leaves the field as it was.
    const int id = wybrany(IDX("MI_PRC"), {{QStringLiteral("TYLKO_AKTYWNI"), AppLog::kJeden}}, this);
    if (id <= 0)
        return;
    // The flag is read again from the chosen worker's own record, so the refusal does not depend
    // on how the list was filtered. After the message the earlier worker stays in the field.
    if (kolumnaRekordu(IDX("MI_PRC"), "NIEAKTYWNY", id) == AppLog::kJeden) {
        if (AppIF)
            AppIF->Kom(QStringLiteral("Nie można przydzielić nieaktywnego pracownika."), vynKmn::kmnInformacja, 0);
        return;
    }
    Pracownik->ChangeId(id);
}

void TfrPrzrEdc::edFk_Przr_PrdPropertiesButtonClick(int przycisk)
{
    if (przycisk != 0)
        return;
    // Only a real key changes the field; a cancelled choice gives 0 and keeps the material.
    if (const int id = wybrany(IDX("MI_PRD"), {}, this); id > 0)
        Surowiec->ChangeId(id);
}

void TfrPrzrEdc::edFk_Przr_ZprPropertiesButtonClick(int przycisk)
{
    // The clearing button returns before the list would open. The field then holds no key, and
    // WczytajWartosci sees to it that NULL is stored.
    if (przycisk == 1) {
        Zlecenie->SetNullId();
        return;
    }
    if (const int id = wybrany(IDX("MI_ZPR"), {{QStringLiteral("WYBOR_WYDANIE"), AppLog::kJeden}}, this); id > 0)
        Zlecenie->ChangeId(id);
}

void TfrPrzrEdc::edFk_Przr_ZprpzPropertiesButtonClick(int przycisk)
{
    // Clears the item alone; the order stays, since a hand-out may name an order without naming an
    // item.
    if (przycisk == 1) {
        Pozycja->SetNullId();
        return;
    }
    const int id = wybrany(IDX("MI_ZPRPZ"), {}, this);
    if (id <= 0)
        return;
    Pozycja->ChangeId(id);
    // The order follows from the item: choosing item 40 whose FK_ZPR is 12 sets the order to 12,
    // replacing an order picked before. If the column cannot be read, the empty text becomes 0,
    // the key the picker started with.
    Zlecenie->ChangeId(kolumnaRekordu(IDX("MI_ZPRPZ"), "FK_ZPR", id).toInt());
}

#include "moc_ufrPrzrEdc.cpp"
