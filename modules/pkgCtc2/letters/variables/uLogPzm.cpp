// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogPzm.h"

#include "EditorTypes.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynDbControls2.h"
#include "uvynEdycjaKomorek.h"
#include "uvynFormularz.h"
#include "uvynTable.h"
#include "uxfmKolumny.h"
#include "DataSetModel.h"

namespace w = vyn::widgets;

namespace {

// Stores a letter's variables as rows of name and value. The list hands a typed value to its logic
// object and updates its own row only after that write succeeds, while a new variable goes through
// the form that the logic object opens. List and form take the column names from these two
// constants, so the grid, the record map and the form's bindings agree on them.
const QString kNazwaZmiennej = QStringLiteral("NAZWA");
const QString kWartoscZmiennej = QStringLiteral("WARTOSC");

}   // namespace

// No right of its own, as the letters.
LogPzm::LogPzm() : TLog(IDX("MI_PZM"))
{
    UstawPrawa(TLog::BezPrawa);
}

QString LogPzm::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_PZM_ID"));
}

// The right is checked before anything opens, and a result of 0 or below goes back to the caller
// unchanged. The form comes from the factory registered under this object's identifier and starts
// with id "0" and edycja false, which means a new row. With no factory registered the add gives 0.
int LogPzm::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); prawo <= 0)
        return prawo;
    const int n = Identyfikator();
    if (!AppIF || !AppIF->Edits.Exs(n))
        return 0;
    return AppIF->Edits.Val(n)(n, false, QStringLiteral("0"), params, wartosci, owner);
}

TfmPzmLst::TfmPzmLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmPzmLst::TfmPzmLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

// Shared by both constructors, so the list looks and edits the same whichever way it is created.
void TfmPzmLst::zbuduj()
{
    setObjectName(QStringLiteral("fmPzmLst"));
    cxgrMain->show();
    DodajKolumny(*this, {{"ID", 60, false, false}, {"NAZWA", 100}, {"WARTOSC", 193}});
    StopkaListy(*tvMain, "NAZWA", {}, {true, false});
    sbEdytuj->hide();
    sbKlonuj->hide();
    tvMain->setCellSelect(true);
    // Only WARTOSC is opened for editing, so the column name passed to the callback can be
    // ignored.
    vyn::views::EdycjaKomorek(*this, {kWartoscZmiennej}, [this](int wiersz, const QString &, const QVariant &v) {
        return ZapiszWartosc(wiersz, v);
    });
}

// Through the logic: the value of the row's variable, the row showing what was stored.
bool TfmPzmLst::ZapiszWartosc(int wiersz, const QVariant &wartosc)
{
    const int kolumnaId = mdMain->fieldIndex(QStringLiteral("ID"));
    const int kolumna = mdMain->fieldIndex(kWartoscZmiennej);
    if (!LogicObject || kolumnaId < 0 || kolumna < 0)
        return false;
    TAppMapa wartosci{{kWartoscZmiennej, wartosc.toString()}};
    // The write comes before the model changes: a result below 1 leaves the old value in the row
    // and reports a refusal.
    if (LogicObject->ZapiszPola(mdMain->value(wiersz, kolumnaId).toString(), wartosci) < 1)
        return false;
    mdMain->setRowValue(wiersz, kolumna, wartosc.toString());
    return true;
}

int TfmPzmLst::UsunRekord(int id, TAppMapa *params)
{
    TAppMapa wiersz;
    // The name has to be read before the deletion, since the record can't be looked up by its key
    // afterwards.
    if (TvynTable *tabela = AppIF ? AppIF->Tables.Val(IDX("MI_PZM")) : nullptr)
        tabela->SelectRecordPk(&wiersz, QString::number(id), true);
    const QString nazwa = AppLog::vynValue(&wiersz, kNazwaZmiennej);
    const int wynik = TxfmListaZalezna::UsunRekord(id, params);
    // The host is told only of a deletion that succeeded, and only if it has set the callback. The
    // result is returned either way.
    if (wynik > 0 && !nazwa.isEmpty() && PoUsunieciu)
        PoUsunieciu({{kNazwaZmiennej, nazwa}});
    return wynik;
}

TfrPzmEdc::TfrPzmEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    using vyn::views::Edytor;
    using vyn::views::Pozycja;
    setObjectName(QStringLiteral("frPzmEdc"));
    edWartosc = Edytor<w::TextEdit>(QStringLiteral("edWartosc"), w::EditKind::Text);
    Pozycja(lcgMainControls, QStringLiteral("Wartosc"), QStringLiteral("Wartość"), edWartosc);
    edNazwa = Edytor<w::TextEdit>(QStringLiteral("edNazwa"), w::EditKind::Text);
    Pozycja(lcgMainControls, QStringLiteral("Nazwa"), QStringLiteral("Nazwa"), edNazwa);
    laFk_Pzm_Psm = Edytor<w::LabelEdit>(QStringLiteral("laFk_Pzm_Psm"), w::EditKind::Label);
    // The label is hidden yet still created, because PrzypiszKontrolki binds the letter's key
    // FK_PZM_PSM to it.
    Pozycja(lcgMainControls, QStringLiteral("Fk_Pzm_Psm"), QString(), laFk_Pzm_Psm)->setVisible(false);
    vyn::views::TytulFormularza(
        *this, edycja ? QStringLiteral(" · EDYCJA ZMIENNEJ · ") : QStringLiteral(" · NOWA ZMIENNA · "));
    resize(320, 180);
}

TfrPzmEdc::~TfrPzmEdc() = default;

void TfrPzmEdc::PrzypiszKontrolki()
{
    TvynDbControlLinks2 linki;
    linki[QStringLiteral("FK_PZM_PSM")] = {new TvynDbControl2(laFk_Pzm_Psm, QString()), QString(), 35, false};
    linki[kNazwaZmiennej] = {new TvynDbControl2(edNazwa, QString(), 0), QStringLiteral("opis..."), 35, true};
    linki[kWartoscZmiennej] = {new TvynDbControl2(edWartosc, QString(), 0), QStringLiteral("opis..."), 1000, true};
    RejestrujKontrolki(&linki);
}
