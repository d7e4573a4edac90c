// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrLpeEdc.h"

#include "EditorTypes.h"
#include "Editors.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppData.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uLogLpe.h"
#include "uTrpOkna.h"
#include "uvynDbControls2.h"
#include "uvynDbEngine.h"
#include "uvynFormularz.h"
#include "uvynTable.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"

#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

TvynTable *tabela(int n)
{
    // Null when there is no application interface, so the result has to be tested before it is
    // used, as tylkoJeden and UstawDaneSamochodu do.
    return AppIF ? AppIF->Tables.Val(n) : nullptr;
}

// The rows of the table whose column holds 1.
QString tylkoJeden(TvynTable *t, const char *kolumna)
{
    if (!t)
        return QString();
    // A record with a single field is turned into the condition by the table itself. Without a
    // table the function has already returned an empty text.
    const TvynRecord warunek{{QLatin1String(kolumna), trp::kJeden}};
    return t->MakeWhere(&warunek, QString());
}

QString biezacyMagazyn()
{
    return AppData ? AppData->Val(mapy::kMagazyn, QStringLiteral("ID")) : QString();
}

}   // namespace

// Builds the widgets and connects the signals, but not the three pickers, which PrzypiszKontrolki
// creates later. A handler may therefore run while they are still null, and each one that uses a
// picker tests it first.
TfrLpeEdc::TfrLpeEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TfrDokumentyEdc(indeks, edycja, id, wartosci, params, LogLpe::RodzajListu(), IDX("MI_LPE"), owner)
{
    setObjectName(QStringLiteral("frLpeEdc"));
    edNumer_Wewnetrzny = Edytor<w::TextEdit>(QStringLiteral("edNumer_Wewnetrzny"), w::EditKind::Text);
    cbFk_Mgz = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Mgz"), w::EditKind::ComboBox);
    edFk_Trs = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Trs"), w::EditKind::ButtonEdit, 1);
    // The route can't be typed: it changes through the button alone, so the field holds the code
    // of a route picked from the list.
    edFk_Trs->setReadOnly(true);
    edFk_Trs->setFocusPolicy(Qt::NoFocus);
    cbFk_Tsm = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Tsm"), w::EditKind::ComboBox);
    btSamLst = new QPushButton(QStringLiteral("Lista"));
    btSamLst->setObjectName(QStringLiteral("btSamLst"));
    dtPlanData_Wyjazdu = Edytor<w::DateEdit>(QStringLiteral("dtPlanData_Wyjazdu"), w::EditKind::Date);
    dtPlanGodzina_Wyjazdu =
        Edytor<w::TimeEdit>(QStringLiteral("dtPlanGodzina_Wyjazdu"), w::EditKind::Time,
                            [](w::EditProperties &e) { e.dateDisplayFormat = QStringLiteral("hh:mm"); });
    mePoj = vyn::views::Kalkulator(QStringLiteral("mePoj"), "cxerIlosc");
    meLad = vyn::views::Kalkulator(QStringLiteral("meLad"), "cxerIlosc");
    // Both numbers are display only. They are filled from the vehicle by UstawDaneSamochodu and
    // are not among the controls registered in PrzypiszKontrolki.
    for (w::CalcEdit *e : {mePoj, meLad}) {
        e->setEnabled(false);
        e->setFocusPolicy(Qt::NoFocus);
    }
    // Never shown, yet needed: the label carries the record's STATUS from the bound control to
    // BeforeShow, which decides from it whether the form is locked.
    laStatus = Edytor<w::LabelEdit>(QStringLiteral("laStatus"), w::EditKind::Label);
    laStatus->setParent(this);
    laStatus->hide();

    lcgTabbed = new w::LayoutGroup(QStringLiteral("lcgTabbed"), w::LayoutGroup::Tabbed);
    auto *szczegoly = new w::LayoutGroup(QStringLiteral("lcgSzczegoly"), w::LayoutGroup::Vertical);
    szczegoly->setCaption(QStringLiteral("Szczegóły"));
    Pozycja(szczegoly, QStringLiteral("Numer_Wewnetrzny"), QStringLiteral("Numer wewnętrzny"), edNumer_Wewnetrzny);
    Pozycja(szczegoly, QStringLiteral("Fk_Mgz"), QStringLiteral("Magazyn załadunkowy"), cbFk_Mgz);
    Pozycja(szczegoly, QStringLiteral("Fk_Trs"), QStringLiteral("Trasa"), edFk_Trs);
    auto *samochod = new w::LayoutGroup(QStringLiteral("lcgSamochod"), w::LayoutGroup::Horizontal);
    Pozycja(samochod, QStringLiteral("Fk_Tsm"), QStringLiteral("Samochód"), cbFk_Tsm);
    Pozycja(samochod, QStringLiteral("SamLst"), QString(), btSamLst)->setCaptionVisible(false);
    szczegoly->addItem(samochod);
    auto *wyjazd = new w::LayoutGroup(QStringLiteral("lcgPlanWyjazd"), w::LayoutGroup::Horizontal);
    Pozycja(wyjazd, QStringLiteral("PlanData_Wyjazdu"), QStringLiteral("Plan. wyjazd"), dtPlanData_Wyjazdu);
    Pozycja(wyjazd, QStringLiteral("PlanGodzina_Wyjazdu"), QString(), dtPlanGodzina_Wyjazdu)->setCaptionVisible(false);
    szczegoly->addItem(wyjazd);
    trp::ZJednostka(szczegoly, "Poj", "Pojemność", mePoj, "m3");
    trp::ZJednostka(szczegoly, "Lad", "Ładowność", meLad, "kg");
    lcgTabbed->addItem(szczegoly, 1);
    // This tab starts empty; RamkiZalezne puts the drivers' list into it, and if that list can't
    // be made the tab stays as it is.
    lciKierowcyTab = new w::LayoutItem(QStringLiteral("lciKierowcyTab"), QStringLiteral("Kierowcy"));
    lciKierowcyTab->setFillsVertically(true);
    lcgTabbed->addItem(lciKierowcyTab, 1);
    lcgTabbed->setMinimumHeight(250);
    lcgMainControls->addItem(lcgTabbed, 2);

    connect(btSamLst, &QPushButton::clicked, this, [this] { btSamLstClick(); });
    connect(cbFk_Tsm, &w::EditorWidget::valueChanged, this, [this] { cbFk_TsmChangeId(); });
    // The header's warehouse follows the loading warehouse: the number proposed counts by it.
    connect(cbFk_Mgz, &w::EditorWidget::valueChanged, this, [this] {
        // Runs on every change of the picker, also while the record's values are being loaded;
        // before the picker exists the header gets 0.
        laFk_Mgz->setValue(QString::number(m_magazyn ? m_magazyn->GetId() : 0));
        // A number is proposed again just for a new waybill and after BeforeShow has set m_gotowy.
        // Changes made while the form is being filled therefore don't draw a number, and an
        // existing waybill keeps its own.
        if (Nowy && m_gotowy)
            UstawNumer();
    });
    connect(edFk_Trs, &w::EditorWidget::buttonClicked, this, [this](int i) { edFk_TrsPropertiesButtonClick(i); });
}

TfrLpeEdc::~TfrLpeEdc() = default;

void TfrLpeEdc::PrzypiszKontrolki()
{
    // The members are plain pointers to the same objects that go into the map below, kept because
    // the other methods need their ids. The warehouse picker is given the current warehouse as its
    // default, the vehicle and the route "0", meaning none.
    m_magazyn = new TvynComboBoxId2(cbFk_Mgz, biezacyMagazyn(), true);
    m_pojazd = new TvynComboBoxId2(cbFk_Tsm, trp::kZero, true);
    m_trasa = new TvynEditId2(edFk_Trs, trp::kZero);
    m_pojazd->SetNotifyCodeChanges(true);
    TvynDbControlLinks2 m;
    // The header's common controls enter the map first, so a key assigned again below would
    // replace the header's control.
    PrzypiszKontrolkiWspolne(m);
    const QString &opis = trp::kOpis;
    const QString pusta = AppDM && AppDM->DbE ? AppDM->DbE->NullValue : QStringLiteral("_@NULL");
    const QDateTime teraz = QDateTime::currentDateTime();
    // The application's date is used where it is valid, with the clock's time, for both halves of
    // the planned departure.
    const QDateTime dzis(AppData && AppData->Data.isValid() ? AppData->Data.date() : teraz.date(), teraz.time());
    m[QStringLiteral("FK_TSM")] = {m_pojazd, opis, 10, true};
    m[QStringLiteral("FK_TRS")] = {m_trasa, opis, 10, true};
    m[QStringLiteral("STATUS")] = {new TvynDbControl2(laStatus, trp::kZero), QStringLiteral("opis.."), 10, true};
    m[QStringLiteral("FK_MGZ")] = {m_magazyn, opis, 10, true};
    m[QStringLiteral("NUMER_WEWNETRZNY")] = {new TvynDbControl2(edNumer_Wewnetrzny, QString(), 0), opis, 35, true};
    m[QStringLiteral("PLANOWANA_DATA_WYJAZDU")] = {new TvynDbControl2(dtPlanData_Wyjazdu, pusta, dzis), opis, 0, true};
    m[QStringLiteral("PLANOWANA_GODZINA_WYJAZDU")] = {new TvynDbControl2(dtPlanGodzina_Wyjazdu, QString(), dzis), opis,
                                                      0, true};
    m[QStringLiteral("NOWY")] = {new TvynDbQCheckBox2(ckNowy, true), opis, 10, true};
    RejestrujKontrolki(&m);
    TvynTable *pojazdy = tabela(IDX("MI_TSM"));
    // The vehicle list is narrowed to rows whose FK_TTS is 1, while the routes below get no
    // condition.
    m_pojazd->SetView(pojazdy, QStringLiteral("KOD"), tylkoJeden(pojazdy, "FK_TTS"), QString());
    m_trasa->SetView(tabela(IDX("MI_TRS")), QStringLiteral("KOD"), QString());
    TvynTable *magazyny = tabela(IDX("MI_MGZ"));
    // Only warehouses with ZALADUNEK equal to 1 are offered for loading.
    m_magazyn->SetView(magazyny, QStringLiteral("KOD"), tylkoJeden(magazyny, "ZALADUNEK"), QString());
}

void TfrLpeEdc::RamkiZalezne()
{
    // Created before the tests that may leave early, so the tab manager exists even when no
    // drivers' list is registered.
    Zakladki = std::make_unique<TvynZakladki>(lcgTabbed);
    const int krw = IDX("MI_KRWLPE");
    if (!AppIF || !AppIF->ListFrames.Exs(krw))
        return;
    // Ties the list to this waybill: its rows are those whose LPE_ID equals PkValue. The
    // transaction entry is what lets it read a waybill that is not committed yet.
    TAppMapa params = {{QStringLiteral("_@FK_FIELD"), QStringLiteral("LPE_ID")},
                       {QStringLiteral("_@FK_VALUE"), PkValue},
                       {QStringLiteral("_@TRANSACTION"), trp::kJeden}};
    // A frame of another type gives null from the cast and is not registered as a tab.
    if (auto *lista = qobject_cast<TxfmListaZalezna *>(AppIF->fmLista(krw, IDX("MI_LPE2PRC"), krw, &params, this)))
        Zakladki->Rejestruj(lista, lciKierowcyTab);
}

void TfrLpeEdc::UstawKontrolki()
{
    UstawKontrolkiWspolne();
}

void TfrLpeEdc::BeforeShow()
{
    // The base goes first, then the header's warehouse is brought in line with the picker, and
    // only then is the form declared ready. Setting m_gotowy earlier would let a warehouse change
    // during the preparation propose a number.
    TfrDokumentyEdc::BeforeShow();
    laFk_Mgz->setValue(QString::number(m_magazyn ? m_magazyn->GetId() : 0));
    m_gotowy = true;
    UstawDaneSamochodu();
    if (Nowy)
        return;
    // The lock compares text: STATUS "1" leaves the form open, while "2" or an empty text locks
    // it. A new waybill has returned above and stays unlocked whatever its status.
    m_zablokowany = laStatus->value().toString().trimmed() != trp::kJeden;
    if (!m_zablokowany)
        return;
    for (QWidget *kontrolka : std::initializer_list<QWidget *>{cbFk_Mgz, cbFk_Tsm, btSamLst})
        kontrolka->setEnabled(false);
    // The route's text is read-only from the start, so it is enough to switch off its buttons. The
    // list handlers test m_zablokowany as well, so the lock doesn't rest on the disabled widgets
    // alone.
    for (QToolButton *przycisk : edFk_Trs->findChildren<QToolButton *>())
        przycisk->setEnabled(false);
}

void TfrLpeEdc::WczytajWartosci(TMapa *wartosci)
{
    if (!wartosci)
        return;
    // The values are gathered in a local map and moved out at the end, so the caller's map is
    // replaced as a whole and its earlier entries are gone. Inside this method w is that map and
    // hides the namespace alias of the same name.
    TMapa w;
    // TxfrEdycja's reading is called directly, and the document header's share is added by the
    // next call.
    TxfrEdycja::WczytajWartosci(&w);
    WczytajWartosciWspolne(w);
    // Written after the controls are read, because it has to override the checkbox: whatever it
    // shows, a saved waybill leaves the new-record state.
    w[QStringLiteral("NOWY")] = trp::kZero;
    // This too must follow the reading, or the number shown in the form would replace the marker.
    if (sbAutonumerowanie->isChecked())
        w[QStringLiteral("NUMER")] = QStringLiteral("-1");
    *wartosci = std::move(w);
}

int TfrLpeEdc::Zatwierdz()
{
    auto *logika = dynamic_cast<LogLpe *>(LogicObject);
    // An insert numbers itself (LogLpe::Wstaw); a waybill just created is saved under its kind's lock
    // and, with automatic numbering, numbered after its update. An existing one keeps its number.
    if (!logika || !TrybEdycji || !Nowy)
        return TfrDokumentyEdc::Zatwierdz();
    // The ordinary save is handed over as a callback, so the logic can do its own work before and
    // after it. The base class is named explicitly, since a plain call to Zatwierdz would come
    // back into this method.
    return logika->ZapiszNumerowany(AppLog::vynValue(&Rodzaj, QStringLiteral("ID")), sbAutonumerowanie->isChecked(),
                                    [this] { return TfrDokumentyEdc::Zatwierdz(); });
}

void TfrLpeEdc::UstawDaneSamochodu()
{
    // Starting from 0 clears the figures of the previous vehicle when none is chosen or its row
    // can't be read. A vehicle with POJEMNOSC "40" and an empty LADOWNOSC shows 40 and 0.
    double pojemnosc = 0;
    double ladownosc = 0;
    const int id = m_pojazd ? m_pojazd->GetId() : 0;
    TvynTable *pojazdy = tabela(IDX("MI_TSM"));
    TvynRecord wiersz;
    if (id != 0 && pojazdy && pojazdy->SelectRecordPk(&wiersz, QString::number(id), true) > 0) {
        pojemnosc = AppLog::vynStrToDouble(AppLog::vynValue(&wiersz, QStringLiteral("POJEMNOSC")), 0);
        ladownosc = AppLog::vynStrToDouble(AppLog::vynValue(&wiersz, QStringLiteral("LADOWNOSC")), 0);
    }
    mePoj->setValue(pojemnosc);
    meLad->setValue(ladownosc);
}

void TfrLpeEdc::cbFk_TsmChangeId()
{
    UstawDaneSamochodu();
}

void TfrLpeEdc::btSamLstClick()
{
    const int tsm = IDX("MI_TSM");
    if (!AppIF || !m_pojazd || m_zablokowany)
        return;
    // The list returns the id of the chosen vehicle; 0 or less means no choice and leaves the
    // present one.
    const int id = AppIF->fmLista(tsm, true, tsm, tsm, nullptr, this);
    cbFk_Tsm->update();
    if (id > 0)
        m_pojazd->ChangeId(id);
    // Runs even without a new choice, so the figures are read again if the vehicle's data changed
    // while the list was open.
    UstawDaneSamochodu();
}

void TfrLpeEdc::edFk_TrsPropertiesButtonClick(int przycisk)
{
    const int trs = IDX("MI_TRS");
    // Button 0 is the field's only button; the other tests keep a locked or not yet bound form
    // from opening the list.
    if (przycisk != 0 || !AppIF || !m_trasa || m_zablokowany)
        return;
    const int id = AppIF->fmLista(trs, true, trs, trs, nullptr, this);
    if (id > 0)
        m_trasa->ChangeId(id);
}
