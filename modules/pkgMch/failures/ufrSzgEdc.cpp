// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrSzgEdc.h"

#include "EditItem.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uMchFormularz.h"
#include "uMchPomoc.h"
#include "uvynDbControls2.h"
#include "uvynTable.h"
#include "uxfmListaBazowa.h"

#include <QDateTime>
#include <QToolButton>

using vyn::widgets::LayoutGroup;
using vyn::widgets::LayoutItem;
namespace w = vyn::widgets;

namespace {

// Builds the form in steps that depend on each other. The constructor lays out the editors,
// PrzypiszKontrolki binds them to the report's columns and records the pickers in m_wybory, and
// AfterCreate reads the object from there to embed the failure list. BeforeShow then sets what is
// enabled and visible, and WczytajWartosci corrects the gathered values for the save. The click
// handlers and the list's double click both end in ChangeId on a picker found through Wybor, which
// gives null for a column not yet bound.
const QString kOpisSzgEdc = QStringLiteral("opis...");
const QString kPracownikSzgEdc = QStringLiteral("FK_SZG_PRC");
const QString kObiektSzgEdc = QStringLiteral("FK_SZG_MSZ");
const QString kAwariaSzgEdc = QStringLiteral("FK_SZG_DZL");
const QString kSkutek = QStringLiteral("FK_SZG_SAW");
const QString kPrzyczyna = QStringLiteral("FK_SZG_PAW");
const QString kPriorytetSzgEdc = QStringLiteral("PRIORYTET");

// Pickers a cleared picker saves as NULL.
const char *const kOpcjonalneSzgEdc[] = {"FK_SZG_DZL", "FK_SZG_SAW", "FK_SZG_PAW"};

// The status items, in their order.
const std::pair<int, const char *> kStatusySzgEdc[] = {{0, "Nowe"}, {1, "Przyjęte"}, {2, "Anulowane"}};

// Decodes the literal as UTF-8, which captions with Polish letters need; QString::fromLatin1, used
// here for plain ASCII names, would garble them.
QString tekstSzgEdc(const char *t)
{
    return QString::fromUtf8(t);
}

// A picker with the given number of buttons; with ukryte its buttons are hidden (F3 still chooses).
w::ButtonEdit *wyborSzgEdc(const char *nazwa, int przyciski, bool ukryte = false)
{
    auto *be = mch::Edytor<w::ButtonEdit>(QString::fromLatin1(nazwa), w::EditKind::ButtonEdit, przyciski);
    // Searching direct children alone leaves tool buttons nested deeper in the editor as they are.
    if (ukryte)
        for (QToolButton *przycisk : be->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
            przycisk->hide();
    return be;
}

// Shows hours and minutes, the same precision that teraz() keeps.
w::TimeEdit *godzina(const char *nazwa)
{
    return mch::Edytor<w::TimeEdit>(QString::fromLatin1(nazwa), w::EditKind::Time,
                                    [](w::EditProperties &e) { e.dateDisplayFormat = QStringLiteral("hh:mm"); });
}

// The current moment cut to the minute: 14:37:52 becomes 14:37:00. The clock is read once, so the
// date and the time cannot come from different sides of midnight.
QDateTime teraz()
{
    const QDateTime t = QDateTime::currentDateTime();
    return QDateTime(t.date(), QTime(t.time().hour(), t.time().minute()));
}

}   // namespace

// The layout is built here so that the editors exist before PrzypiszKontrolki hands their pointers
// to the bindings. The base constructor has to come first, as zbudujUklad adds to its
// lcgMainControls.
TfrSzgEdc::TfrSzgEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frSzgEdc"));
    zbudujUklad();
    mch::UstawTytul(this, edycja ? tekstSzgEdc(" · EDYCJA ZGŁOSZENIA · ") : tekstSzgEdc(" · NOWE ZGŁOSZENIE · "));
}

TfrSzgEdc::~TfrSzgEdc() = default;

// Puts the fields in a left column and an empty place for the failure list beside it. Every editor
// is kept in a member, because the bindings, the handlers and BeforeShow reach it there.
void TfrSzgEdc::zbudujUklad()
{
    auto *calosc = new LayoutGroup(QStringLiteral("lcgZgloszenie"), LayoutGroup::Horizontal);
    auto *lewa = new LayoutGroup(QStringLiteral("lcgLewa"), LayoutGroup::Vertical);

    edFk_Szg_Prc = wyborSzgEdc("edFk_Szg_Prc", 1);
    mch::Pozycja(lewa, QStringLiteral("Fk_Szg_Prc"), tekstSzgEdc("Zgłaszający"), edFk_Szg_Prc);
    edFk_Szg_Msz = wyborSzgEdc("edFk_Szg_Msz", 1, true);
    mch::Pozycja(lewa, QStringLiteral("Fk_Szg_Msz"), QStringLiteral("Obiekt"), edFk_Szg_Msz);
    // dtData and dtGodzina are assigned nowhere else in the class: this call creates both editors
    // and sets the two members.
    mch::DataICzas(lewa, QStringLiteral("dtData"), QStringLiteral("dtGodzina"), tekstSzgEdc("Data zgłoszenia"), dtData,
                   dtGodzina);
    edFk_Szg_Dzl = wyborSzgEdc("edFk_Szg_Dzl", 1, true);
    mch::Pozycja(lewa, QStringLiteral("Fk_Szg_Dzl"), QStringLiteral("Awaria"), edFk_Szg_Dzl);
    // Two buttons, since the handlers of the effect and the cause take index 1 as the order to
    // clear.
    edFk_Szg_Saw = wyborSzgEdc("edFk_Szg_Saw", 2);
    mch::Pozycja(lewa, QStringLiteral("Fk_Szg_Saw"), QStringLiteral("Skutek"), edFk_Szg_Saw);
    edFk_Szg_Paw = wyborSzgEdc("edFk_Szg_Paw", 2);
    mch::Pozycja(lewa, QStringLiteral("Fk_Szg_Paw"), QStringLiteral("Przyczyna"), edFk_Szg_Paw);
    edNumer_Zlecenia_Produkcyjnego =
        mch::Edytor<w::TextEdit>(QStringLiteral("edNumer_Zlecenia_Produkcyjnego"), w::EditKind::Text);
    mch::Pozycja(lewa, QStringLiteral("Numer_Zlecenia_Produkcyjnego"), QStringLiteral("Nr zlecenia prod."),
                 edNumer_Zlecenia_Produkcyjnego);

    auto *zatrzymanie = new LayoutGroup(QStringLiteral("lcgDataZatrzymania"), LayoutGroup::Horizontal);
    ckDataZatrzymania = mch::Edytor<w::CheckBoxEdit>(QStringLiteral("ckDataZatrzymania"), w::EditKind::CheckBox);
    dtData_Zatrzymania = mch::Edytor<w::DateEdit>(QStringLiteral("dtData_Zatrzymania"), w::EditKind::Date);
    dtGodz_Zatrzymania = godzina("dtGodz_Zatrzymania");
    mch::Pozycja(zatrzymanie, QStringLiteral("DataZatrzymania"), QStringLiteral("Data zatrzymania"), ckDataZatrzymania);
    mch::Pozycja(zatrzymanie, QStringLiteral("Data_Zatrzymania"), QString(), dtData_Zatrzymania)
        ->setCaptionVisible(false);
    mch::Pozycja(zatrzymanie, QStringLiteral("Godz_Zatrzymania"), QString(), dtGodz_Zatrzymania)
        ->setCaptionVisible(false);
    lewa->addItem(zatrzymanie);

    rgStatus =
        mch::Edytor<w::RadioGroupEdit>(QStringLiteral("rgStatus"), w::EditKind::RadioGroup, [](w::EditProperties &e) {
            // Each choice carries the number of its pair as its value, so "Przyjęte" is 1. The
            // Columns text below is not derived from the table; it has to be changed by hand when
            // a status is added.
            for (const auto &[wartosc, opis] : kStatusySzgEdc)
                e.choices.push_back(w::EditChoice{wartosc, tekstSzgEdc(opis), -1});
            e.extra[QStringLiteral("Caption")] = QStringLiteral(" Status");
            e.extra[QStringLiteral("Columns")] = QStringLiteral("3");
        });
    mch::Pozycja(lewa, QStringLiteral("Status"), QString(), rgStatus)->setCaptionVisible(false);
    meOpis = mch::Edytor<w::MemoEdit>(QStringLiteral("meOpis"), w::EditKind::Memo);
    mch::Pozycja(lewa, QStringLiteral("Opis"), QStringLiteral("Opis"), meOpis)->setFillsVertically(true);

    calosc->addItem(lewa, 1);
    // A place without a control. AfterCreate finds it by this name, so the two literals must stay
    // equal; when no list is made it stays empty.
    auto *awarie = new LayoutItem(QStringLiteral("lciAwarie"), QString());
    awarie->setCaptionVisible(false);
    awarie->setMinimumSize(420, 320);
    calosc->addItem(awarie, 1);
    lcgMainControls->addItem(calosc, 1);

    // All five handlers share one signature, so a single loop can connect them, and each receives
    // the index of the pressed button.
    const std::pair<w::ButtonEdit *, void (TfrSzgEdc::*)(int)> przyciski[] = {
        {edFk_Szg_Prc, &TfrSzgEdc::edFk_Szg_PrcPropertiesButtonClick},
        {edFk_Szg_Msz, &TfrSzgEdc::edFk_Szg_MszPropertiesButtonClick},
        {edFk_Szg_Dzl, &TfrSzgEdc::edFk_Szg_DzlPropertiesButtonClick},
        {edFk_Szg_Saw, &TfrSzgEdc::edFk_Szg_SawPropertiesButtonClick},
        {edFk_Szg_Paw, &TfrSzgEdc::edFk_Szg_PawPropertiesButtonClick},
    };
    for (const auto &[edytor, obsluga] : przyciski)
        connect(edytor, &w::EditorWidget::buttonClicked, this, obsluga);
    // The slot takes no arguments, which Qt allows for any signal; this also lets BeforeShow call
    // it directly.
    connect(ckDataZatrzymania, &w::EditorWidget::valueChanged, this, &TfrSzgEdc::ckDataZatrzymaniaPropertiesChange);
}

// Maps each column to its binding and registers them together. The pickers are also noted in
// m_wybory, which does not own them, so Wybor may be used only while the bindings live.
void TfrSzgEdc::PrzypiszKontrolki()
{
    // Binds a picker to a column of its source and files it under the report's column. It starts
    // at id 0, which the rest of the form treats as nothing chosen.
    const auto idPicker = [this](const QString &pole, w::ButtonEdit *edytor, TvynView *zrodlo, const char *kolumna) {
        auto *id = new TvynEditId2(edytor, QStringLiteral("0"));
        id->SetView(zrodlo, QString::fromLatin1(kolumna), QString());
        m_wybory[pole] = id;
        return id;
    };
    // Without the application interface the source is null, yet the bindings are still made, so
    // every column stays registered.
    const auto tabela = [](const char *mi) {
        return AppIF ? AppIF->Tables.Val(AppIF->IConst(QLatin1String(mi))) : nullptr;
    };
    TvynView *obiekty = AppIF ? AppIF->Views.Val(IDX("MI_MSZ")) : nullptr;

    TvynDbControlLinks2 m;
    m[kPracownikSzgEdc] = {idPicker(kPracownikSzgEdc, edFk_Szg_Prc, tabela("MI_PRC"), "KOD"), kOpisSzgEdc, 10, true};
    m[kObiektSzgEdc] = {idPicker(kObiektSzgEdc, edFk_Szg_Msz, obiekty, "KOD_NAZWA"), kOpisSzgEdc, 10, true};
    m[QStringLiteral("OPIS")] = {new TvynDbControl2(meOpis, QString(), 0), kOpisSzgEdc, 500, true};
    // One binding joins the date and the time editor, because both make up the single column DATA.
    // DATA_ZATRZYMANIA below does the same with its check box as a third part.
    m[QStringLiteral("DATA")] = {new TvynDbControl2(dtData, dtGodzina, AppLog::kNull, teraz()),
                                 tekstSzgEdc("Data zgłoszenia"), 0, true};
    m[kAwariaSzgEdc] = {idPicker(kAwariaSzgEdc, edFk_Szg_Dzl, tabela("MI_DZL"), "OPIS"), kOpisSzgEdc, 10, true};
    m[QStringLiteral("STATUS")] = {new TvynDbControl2(rgStatus, 0), kOpisSzgEdc, 10, true};
    m[QStringLiteral("DATA_ZATRZYMANIA")] = {
        new TvynDbControl2(ckDataZatrzymania, false, dtData_Zatrzymania, dtGodz_Zatrzymania, AppLog::kNull, teraz()),
        kOpisSzgEdc, 0, true};
    m[kSkutek] = {idPicker(kSkutek, edFk_Szg_Saw, tabela("MI_SAW"), "NAZWA"), kOpisSzgEdc, 10, true};
    m[kPrzyczyna] = {idPicker(kPrzyczyna, edFk_Szg_Paw, tabela("MI_PAW"), "NAZWA"), kOpisSzgEdc, 10, true};
    m[QStringLiteral("NUMER_ZLECENIA_PRODUKCYJNEGO")] = {
        new TvynDbControl2(edNumer_Zlecenia_Produkcyjnego, QString(), 0), kOpisSzgEdc, 100, true};
    RejestrujKontrolki(&m);
}

// Embeds the list for the object that the picker holds at this moment, so the base step runs first
// and the pickers must be bound by then.
void TfrSzgEdc::AfterCreate()
{
    TxfrEdycja::AfterCreate();
    const int obiekt = Wybor(kObiektSzgEdc) ? Wybor(kObiektSzgEdc)->GetId() : 0;
    auto *miejsce = findChild<LayoutItem *>(QStringLiteral("lciAwarie"));
    // Leaving here keeps m_awarie null, a state that SetIdDzialanie and the callers of ListaAwarii
    // must expect.
    if (obiekt < 1 || !AppIF || !miejsce)
        return;
    // With object 57 and failure 12 in the pickers, _@FK_VALUE is "57" and _@LOCATE is "12"; with
    // no failure picker _@LOCATE is "0".
    TAppMapa params{
        {QStringLiteral("_@TITLE"), tekstSzgEdc("Wybierz awarię")},
        {QStringLiteral("RODZAJ"), QStringLiteral("4")},
        {QStringLiteral("_@LOCATE"), QString::number(Wybor(kAwariaSzgEdc) ? Wybor(kAwariaSzgEdc)->GetId() : 0)},
        {QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_MDZ_MSZ")},
        {QStringLiteral("_@FK_VALUE"), QString::number(obiekt)}};
    const int lista = IDX("MI_DZLZAL");
    // The cast also gives null when the window is not a TxfmListaBazowa, so the check below covers
    // both a missing and an unsuitable list.
    m_awarie = qobject_cast<TxfmListaBazowa *>(AppIF->fmLista(lista, IDX("MI_MDZ"), lista, &params, this));
    if (!m_awarie)
        return;
    // Capturing this is sound because the list is a child of the form and does not outlive it.
    m_awarie->OnRecordDblClick = [this](QObject *sender) { SetIdDzialanie(sender); };
    miejsce->setControl(m_awarie);
}

void TfrSzgEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    // An employee given in the parameters fixes the reporter and the moment of the report, so
    // these three editors are locked.
    if (!AppLog::vynValue(Params, kPracownikSzgEdc).isEmpty())
        for (QWidget *k : std::initializer_list<QWidget *>{edFk_Szg_Prc, dtData, dtGodzina})
            k->setEnabled(false);
    // The box ends up unticked while the editors hold the current minute, which is then the
    // starting value once the user ticks it.
    if (parametrWlaczony(QStringLiteral("DATA_ZATRZYMANIA_NULL"))) {
        const QDateTime t = teraz();
        dtData_Zatrzymania->setValue(t);
        dtGodz_Zatrzymania->setValue(t);
        ckDataZatrzymania->setValue(false);
    }
    // Hiding the item does not remove the STATUS binding, which stays registered for a new report.
    if (Nowy)
        LayoutGroup::setItemVisible(this, QStringLiteral("lciStatus"), false);
    // Called directly because the signal reports changes only: a box that kept its value would
    // leave the two editors out of step. It must follow the unticking above.
    ckDataZatrzymaniaPropertiesChange();
    // Sizing comes last, after the status item may have been hidden.
    SetFormWeightAndHeight();
}

// Corrects the map after the base has handled it; in the other order the base could overwrite the
// corrections. A null map gets the base step alone.
void TfrSzgEdc::WczytajWartosci(TMapa *wartosci)
{
    TxfrEdycja::WczytajWartosci(wartosci);
    if (!wartosci)
        return;
    mch::PusteNaNull(wartosci, kOpcjonalneSzgEdc);
    // No control holds the priority: a save of several reports leaves theirs alone, any other
    // writes the one the form was given, else the stored one, so that a save never loses it.
    if (parametrWlaczony(QStringLiteral("_@MULTISELECT"))) {
        // Erasing the key leaves the column out of the map altogether, whereas writing kNull would
        // put an empty priority there.
        wartosci->erase(kPriorytetSzgEdc);
        return;
    }
    // A given priority "2" is written without reading the table. If none was given and IdRekordu
    // is "12", the value stored in record 12 is used. Record "0" has nothing stored to read, so an
    // empty priority there ends as kNull, as does a blank one.
    QString priorytet = AppLog::vynValue(Wartosci, kPriorytetSzgEdc);
    if (priorytet.isEmpty() && IdRekordu != QLatin1String("0"))
        if (TvynTable *tabela = mch::Tabela(IDX("MI_SZG")))
            tabela->SelectFieldPk(priorytet, kPriorytetSzgEdc, IdRekordu);
    (*wartosci)[kPriorytetSzgEdc] = priorytet.trimmed().isEmpty() ? AppLog::kNull : priorytet;
}

// Uses find because the subscript operator would insert a null entry for an unknown column, and
// could not be used in a const method.
TvynEditId2 *TfrSzgEdc::Wybor(const QString &pole) const
{
    const auto it = m_wybory.find(pole);
    return it == m_wybory.end() ? nullptr : it->second;
}

// The list's current id is the key of a link row in MI_MDZ, not of a failure, so the failure is
// looked up in that row: link 81 with FK_MDZ_DZL 12 puts 12 into the picker. An empty or
// non-numeric result converts to 0 and changes nothing.
void TfrSzgEdc::SetIdDzialanie(QObject *)
{
    TvynTable *powiazania = mch::Tabela(IDX("MI_MDZ"));
    TvynEditId2 *awaria = Wybor(kAwariaSzgEdc);
    if (!m_awarie || !m_awarie->SaRekordy() || !powiazania || !awaria)
        return;
    QString dzialanie;
    powiazania->SelectFieldPk(dzialanie, QStringLiteral("FK_MDZ_DZL"), QString::number(m_awarie->BiezaceId()));
    if (dzialanie.toInt() > 0)
        awaria->ChangeId(dzialanie.toInt());
}

// The params come by value, so the key added here never reaches the caller's map. The picker is
// looked up first, so that no window opens for a choice that has nowhere to go.
void TfrSzgEdc::wybierz(const QString &pole, int identyfikator, TMapa params, bool (*przyjmij)(int))
{
    TvynEditId2 *id = Wybor(pole);
    if (!id)
        return;
    params[QStringLiteral("_@NO_DETAILS")] = AppLog::kJeden;
    const int wybrany = mch::Wybierz(identyfikator, params, this);
    // The order matters: przyjmij sees positive ids only, and a null przyjmij accepts each of
    // them.
    if (wybrany > 0 && (!przyjmij || przyjmij(wybrany)))
        id->ChangeId(wybrany);
}

// The parameters narrow the list, and PracownikAktywny then checks the chosen employee itself, so
// the refusal does not rest on the list's filter.
void TfrSzgEdc::edFk_Szg_PrcPropertiesButtonClick(int przycisk)
{
    if (przycisk == 0)
        wybierz(kPracownikSzgEdc, IDX("MI_PRC"),
                {{QStringLiteral("_@NO_SYS_RECORDS"), AppLog::kJeden},
                 {QStringLiteral("TYLKO_AKTYWNI"), AppLog::kJeden},
                 {QStringLiteral("PRACOWNICY_UR"), AppLog::kJeden}},
                mch::PracownikAktywny);
}

// The empty map means that the list gets no filter from here, just the _@NO_DETAILS that wybierz
// adds.
void TfrSzgEdc::edFk_Szg_MszPropertiesButtonClick(int przycisk)
{
    if (przycisk == 0)
        wybierz(kObiektSzgEdc, IDX("MI_MSZ"), {});
}

// Passes the object now in the picker as FK_MSZ, "0" when there is none. RODZAJ has the same value
// as in the embedded list, and the two should be changed together.
void TfrSzgEdc::edFk_Szg_DzlPropertiesButtonClick(int przycisk)
{
    if (przycisk != 0)
        return;
    const int obiekt = Wybor(kObiektSzgEdc) ? Wybor(kObiektSzgEdc)->GetId() : 0;
    wybierz(kAwariaSzgEdc, IDX("MI_DZL"),
            {{QStringLiteral("_@TITLE"), tekstSzgEdc(" WYBIERZ AWARIĘ ")},
             {QStringLiteral("RODZAJ"), QStringLiteral("4")},
             {QStringLiteral("FK_MSZ"), QString::number(obiekt)},
             {QStringLiteral("AKTYWNE"), AppLog::kJeden}});
}

// Clearing goes straight to the binding without opening a window; the emptied column is among
// kOpcjonalneSzgEdc, so WczytajWartosci saves it as NULL.
void TfrSzgEdc::edFk_Szg_SawPropertiesButtonClick(int przycisk)
{
    if (przycisk == 1 && Wybor(kSkutek))
        Wybor(kSkutek)->SetNullId(QString());
    else if (przycisk == 0)
        wybierz(kSkutek, IDX("MI_SAW"), {{QStringLiteral("_@TITLE"), QStringLiteral(" WYBIERZ SKUTEK AWARII ")}});
}

// Works as the effect's handler does, on the cause's picker and list.
void TfrSzgEdc::edFk_Szg_PawPropertiesButtonClick(int przycisk)
{
    if (przycisk == 1 && Wybor(kPrzyczyna))
        Wybor(kPrzyczyna)->SetNullId(QString());
    else if (przycisk == 0)
        wybierz(kPrzyczyna, IDX("MI_PAW"), {{QStringLiteral("_@TITLE"), tekstSzgEdc(" WYBIERZ PRZYCZYNĘ AWARII ")}});
}

// Keeps the stop date and time editable exactly while the box is ticked. Their values are not
// touched, so unticking and ticking again brings the same moment back.
void TfrSzgEdc::ckDataZatrzymaniaPropertiesChange()
{
    const bool zaznaczone = ckDataZatrzymania->value().toBool();
    dtData_Zatrzymania->setEnabled(zaznaczone);
    dtGodz_Zatrzymania->setEnabled(zaznaczone);
}

#include "moc_ufrSzgEdc.cpp"
