// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrPrcEdc_.h"

#include "uPrcPola.h"

#include "EditItem.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uLogPrc.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynTable.h"

#include <QLabel>

namespace w = vyn::widgets;

namespace {

// The fields of the multi-record edit in their order: column, its "Zmień" box, the group of boxes
// (1 "Dane firmowe", 3 "Urlopy i kalendarz pracy"), the length when it differs from the card's.
struct PoleWielu
{
    // The key to prc::PoleKolumny, which supplies the field's kind, control names and caption, so
    // it must be a column known there.
    const char *kolumna;
    // May repeat in the table: rows with the same name share one box, which is created for the
    // first of them.
    const char *zmien;
    // Picks the page in zbuduj and the rows that ControlsDep handles. A value other than 1 lands
    // on the leave page, but is refreshed only if ControlsDep is called with it.
    int grupa;
    // 0 keeps the length from the field's own description.
    int dlugosc;
};
constexpr PoleWielu kPolaWielu[] = {
    {"FK_GPR", "ckGrupa_", 1, 0},
    {"STAWKA", "ckStawka_", 1, 0},
    {"CZAS_PRACY", "ckCzasPracy_", 1, 0},
    {"GODZINA_PRACY_OD", "ckGodzinyPrc_", 1, 0},
    {"GODZINA_PRACY_DO", "ckGodzinyPrc_", 1, 0},
    {"DZIAL", "ckDzial_", 1, 0},
    {"SZCZEBEL_ORG", "ckSzczebel_", 1, 0},
    {"STANOWISKO", "ckStanowisko_", 1, 0},
    {"NR_KADROWY", "ckNrKdr_", 1, 0},
    {"RODZAJ_PRACY", "ckRodzajPrc_", 1, 0},
    {"UMOWA", "ckUmowa_", 1, 0},
    {"DATA_ZAWARCIA_UMOWY", "ckDataZawarciaUm_", 1, 0},
    {"DATA_KONCA_UMOWY", "ckDataKoncaUm_", 1, 0},
    {"DATA_ZWOLNIENIA", "ckDataZwolnienia_", 1, 0},
    {"DATA_BADANIA_LEK", "ckDtBadania_", 1, 0},
    {"DATA_NAST_BADANIA_LEK", "ckDtNasBadania_", 1, 0},
    {"DATA_SZKOLENIA", "ckDataSzkolenia_", 1, 0},
    {"DATA_NAST_SZKOLENIA", "ckDataNasSzkolenia_", 1, 0},
    {"ILOSC_DNI_URLOPU", "ckUrlop_", 3, 50},
    {"ILOSC_DNI_URL_ZALEGLY", "ckUrlopZalegly_", 3, 50},
    {"FK_PRC_KPS", "ckKps_", 3, 0},
};

// The control a "Zmień" box enables: a dated check's own box, else the field's editor.
const char *sterowana(const prc::Pole &p)
{
    // For a dated check, dodatek names the check box; the date editor in kontrolka is then handled
    // separately in ControlsDep.
    return p.rodzaj == prc::Rodzaj::DataZFlaga ? p.dodatek : p.kontrolka;
}

}   // namespace

// The controls are built in the constructor because PrzypiszKontrolki and BeforeShow look them up
// later.
TfrPrcEdc_::TfrPrcEdc_(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frPrcEdc_"));
    zbuduj();
}

void TfrPrcEdc_::zbuduj()
{
    for (const QString &tekst : {QStringLiteral("EDYCJA W TRYBIE WIELOZAZNACZENIA"),
                                 QString(QStringLiteral("ILOŚĆ ZAZNACZONYCH REKORDÓW: ")
                                         + AppLog::vynValue(Params, QStringLiteral("_@ITEMS_COUNT")))}) {
        auto *baner = new QLabel(tekst);
        // The name depends on the header still being empty, so it must be set before addItem: the
        // first label becomes laBaner1, the second laBaner2.
        baner->setObjectName(lcgMainHeaderControls->count() == 0 ? QStringLiteral("laBaner1")
                                                                 : QStringLiteral("laBaner2"));
        QFont f = baner->font();
        f.setBold(true);
        baner->setFont(f);
        lcgMainHeaderControls->addItem(baner);
    }
    auto *zakladki = new w::LayoutGroup(QStringLiteral("lcgTabbed"), w::LayoutGroup::Tabbed);
    auto *firmowe = new w::LayoutGroup(QStringLiteral("lcgFirmowe"), w::LayoutGroup::Vertical);
    firmowe->setCaption(QStringLiteral("Dane firmowe"));
    auto *urlopy = new w::LayoutGroup(QStringLiteral("lcgUrlopy"), w::LayoutGroup::Vertical);
    urlopy->setCaption(QStringLiteral("Urlopy i kalendarz pracy"));
    zakladki->addItem(firmowe);
    zakladki->addItem(urlopy);
    // Boxes made so far, by name, so that a shared box is neither created nor connected twice.
    std::map<QString, w::CheckBoxEdit *> zmien;
    for (const PoleWielu &z : kPolaWielu) {
        const prc::Pole &p = prc::PoleKolumny(z.kolumna);
        const QString nazwa = QLatin1String(z.zmien);
        // GODZINA_PRACY_OD creates "ckGodzinyPrc_"; GODZINA_PRACY_DO finds it in the map and is
        // placed without a box of its own.
        const bool nowy = !zmien.count(nazwa);
        if (nowy) {
            w::CheckBoxEdit *ck = prc::Flaga(nazwa, QStringLiteral("Zmień"));
            zmien[nazwa] = ck;
            const int grupa = z.grupa;
            // One click re-evaluates the whole group, which also covers the fields that share a
            // box.
            connect(ck, &w::EditorWidget::valueChanged, this, [this, grupa] { ControlsDep(grupa); });
        }
        prc::UmiescPole(z.grupa == 1 ? firmowe : urlopy, p, nowy ? zmien.at(nazwa) : nullptr);
    }
    // An empty widget with stretch takes up the spare height, keeping the fields together at the
    // top.
    firmowe->addItem(new QWidget, 1);
    urlopy->addItem(new QWidget, 1);
    lcgMainControls->addItem(zakladki, 1);
    // The template editor is found by name, so this has to come after the loop that places the
    // fields.
    if (auto *b = findChild<w::ButtonEdit *>(QStringLiteral("edSzablon")))
        connect(b, &w::EditorWidget::buttonClicked, this, &TfrPrcEdc_::cxButtonEdit1PropertiesButtonClick);
}

// Walks the same table as zbuduj, so each placed field is also bound. The casts rely on the
// field's kind: Grupa is bound by a combo box and Wybor by an id editor.
void TfrPrcEdc_::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    for (const PoleWielu &z : kPolaWielu) {
        const prc::Pole &p = prc::PoleKolumny(z.kolumna);
        TvynDbControl2 *c = prc::Wiazanie(this, p);
        if (p.rodzaj == prc::Rodzaj::Grupa)
            Grupa = static_cast<TvynComboBoxId2 *>(c);
        else if (p.rodzaj == prc::Rodzaj::Wybor)
            Szablon = static_cast<TvynEditId2 *>(c);
        // The row's own length wins when positive: ILOSC_DNI_URLOPU gets 50, while DZIAL keeps the
        // length from its description.
        m[QLatin1String(p.kolumna)] = {c, QString::fromUtf8(p.podpis), z.dlugosc > 0 ? z.dlugosc : p.dlugosc, true};
    }
    // Needs the loop above to have set Grupa; without the group table the combo simply gets no
    // view.
    if (TvynTable *grupy = prc::Tabela("MI_GPRC"))
        Grupa->SetView(grupy, QStringLiteral("KOD"), QString(), QString());
    if (TvynTable *szablony = prc::Tabela("MI_KPS"))
        Szablon->SetView(szablony, QStringLiteral("KOD"), QString());
    RejestrujKontrolki(&m);
}

void TfrPrcEdc_::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    vyn::views::TytulFormularza(*this, QStringLiteral(" · EDYCJA PRACOWNIKA · "));
    prc::WypelnijListyUzytych(this);
    // Brings the fields in line with their boxes before the form appears, since until now only a
    // click would have done so.
    ControlsDep(1);
    ControlsDep(3);
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcgUrlopy"), true);
}

// Rows whose box or field cannot be found are skipped. Disabling a field does not clear it, so its
// value is there again when the box is ticked once more.
void TfrPrcEdc_::ControlsDep(int grupa)
{
    for (const PoleWielu &z : kPolaWielu) {
        if (z.grupa != grupa)
            continue;
        const prc::Pole &p = prc::PoleKolumny(z.kolumna);
        auto *ck = findChild<w::CheckBoxEdit *>(QLatin1String(z.zmien));
        QWidget *pole = findChild<QWidget *>(QLatin1String(sterowana(p)));
        if (!ck || !pole)
            continue;
        const bool wlaczone = vyn::views::Zaznaczony(ck);
        pole->setEnabled(wlaczone);
        // The date needs both ticks: with "Zmień" on and its own check off, the check can be used
        // but the date stays disabled.
        if (p.rodzaj == prc::Rodzaj::DataZFlaga)
            if (QWidget *data = findChild<QWidget *>(QLatin1String(p.kontrolka)))
                data->setEnabled(wlaczone && vyn::views::Zaznaczony(static_cast<w::CheckBoxEdit *>(pole)));
    }
}

// Replaces the whole map with what the controls give; without a map or bound controls it leaves
// everything as it was.
void TfrPrcEdc_::WczytajWartosci(TMapa *wartosci)
{
    if (!wartosci || !Kontrolki)
        return;
    // A missing parameter counts as "0", so the collection limited to ticked fields must be asked
    // for by the opener.
    const bool wiele = AppLog::vynValue(Params, QStringLiteral("_@MULTISELECT"), QStringLiteral("0")) == u"1";
    *wartosci = Kontrolki->GetValuesFromControls(wiele);
    // An id of 0 stands for no template and is turned into the null marker, so that 0 is not
    // written as a reference.
    if (auto it = wartosci->find(QStringLiteral("FK_PRC_KPS")); it != wartosci->end() && it->second == u"0")
        it->second = prc::kNull;
}

int TfrPrcEdc_::Zatwierdz()
{
    // The group is written without the employee logic's checks: no group is refused here.
    TMapa wartosci;
    // Collected into a local map just for the check below; saving is left to the base method.
    WczytajWartosci(&wartosci);
    // The column is absent when its box is not ticked, and then the check passes. If present, "0",
    // empty or non-numeric text all convert to 0 and are refused.
    if (auto it = wartosci.find(QStringLiteral("FK_GPR")); it != wartosci.end() && it->second.toInt() <= 0) {
        if (AppIF && LogicObject)
            AppIF->Kom(LogicObject->ListaBledow(LogPrc::iBRAK_GRUPY, QString()), vynKmn::kmnInformacja);
        // Puts the user back on the field to correct; the error code is returned before the base
        // method can save.
        if (Grupa && Grupa->ControlPointer())
            Grupa->ControlPointer()->setFocus();
        return LogPrc::iBRAK_GRUPY;
    }
    return TxfrEdycja::Zatwierdz();
}

void TfrPrcEdc_::cxButtonEdit1PropertiesButtonClick(int przycisk)
{
    if (przycisk == 1) {
        Szablon->SetNullId(QString());
        return;
    }
    const int kps = IDX("MI_KPS");
    TAppMapa params;
    // Without the application interface, or when nothing is chosen, the id is 0 and the template
    // in the field is left alone.
    const int id = AppIF ? AppIF->fmLista(kps, true, kps, kps, &params, this) : 0;
    if (id > 0)
        Szablon->ChangeId(id);
}
