// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrAktEdc.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "Editors.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uKlnZegar.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynView.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"

#include <QCheckBox>
#include <QDate>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

const QString kOpis = QStringLiteral("opis...");
const QString kPoleOsoby = QStringLiteral("FK_OKN");
// Each word is both the stored value and the text shown. "telefon" is also the default in the
// field links below and in LogAkt::WstawPustyRekord, so renaming it means changing all three and
// the rows already stored.
const char *const kRodzaje[] = {"telefon", "email", "list", "spotkanie", "komunikator"};
// The stored values of KIERUNEK. Loading and saving both go through these constants, so the radio
// buttons and the field can't drift apart.
constexpr int kWychodzacy = -1, kPrzychodzacy = 1;

// Section numbers for ControlsDep. Numbering starts at 1, so 0 falls into its error branch.
enum Sekcja { sKontrahent = 1, sBezProjektu, sSzanse, sZadowolenie, sNastepnyKontakt };

// A rating is a whole number from 0 to 100, with a mark at each ten and page steps of the same
// size. The bar is made without a parent; the group it is added to takes it in.
QSlider *suwakOceny(const char *nazwa)
{
    auto *s = new QSlider(Qt::Horizontal);
    s->setObjectName(QLatin1String(nazwa));
    s->setRange(0, 100);
    s->setTickPosition(QSlider::TicksBelow);
    s->setTickInterval(10);
    s->setPageStep(10);
    return s;
}

QCheckBox *poleWyboru(const char *nazwa, const QString &tekst)
{
    auto *c = new QCheckBox(tekst);
    c->setObjectName(QLatin1String(nazwa));
    return c;
}

w::LayoutGroup *grupaAkt(const char *nazwa, w::LayoutGroup::Direction kierunek, const QString &podpis = QString())
{
    auto *g = new w::LayoutGroup(QLatin1String(nazwa), kierunek);
    // A group without a caption keeps the default look, which is what the plain horizontal rows
    // want.
    if (!podpis.isEmpty())
        g->setCaption(podpis);
    return g;
}

// A rating's hidden text shown on its box and bar; the bar's position or the null marker saved.
void pokazOcene(const w::TextEdit *tekst, QCheckBox *pole, QSlider *suwak)
{
    // An empty text means no rating was given: the box stays unticked and the bar at 0. That
    // differs from a stored 0, which ticks the box.
    const QString wartosc = tekst->value().toString();
    if (wartosc.isEmpty())
        return;
    // Ticking fires the toggled signal, and ControlsDep then enables the bar. The value is set
    // afterwards; any fraction is cut off, and text that isn't a number shows as 0.
    pole->setChecked(true);
    suwak->setValue(int(vyn::rtl::StrToFloatDef(wartosc, 0)));
}

QString ocena(const QCheckBox *pole, const QSlider *suwak)
{
    // A ticked box with the bar at its left end saves "0"; an unticked one saves the null marker,
    // whatever the bar shows. Together with pokazOcene this keeps "rated zero" and "not rated"
    // apart.
    return pole->isChecked() ? QString::number(suwak->value()) : AppLog::kNull;
}

}   // namespace

// Builds the controls and wires their signals, but touches no data: the fields are linked in
// PrzypiszKontrolki and the state that depends on loaded values is set in BeforeShow.
TfrAktEdc::TfrAktEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frAktEdc"));
    edFk_Okn = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Okn"), w::EditKind::ButtonEdit, 1);
    edFk_Knt = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Knt"), w::EditKind::ButtonEdit);
    // The contractor isn't picked by hand. It follows from the contact person, through
    // ControlsDep(sKontrahent).
    edFk_Knt->setReadOnly(true);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Fk_Okn"), QStringLiteral("Osoba kontaktowa"), edFk_Okn);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Fk_Knt"), QStringLiteral("Kontrahent"), edFk_Knt);

    auto *kiedy = grupaAkt("lcgDataICzas", w::LayoutGroup::Horizontal);
    dtData_Kontaktu = Edytor<w::DateEdit>(QStringLiteral("dtData_Kontaktu"), w::EditKind::Date);
    dtCzas_Kontaktu = Edytor<w::TimeEdit>(QStringLiteral("dtCzas_Kontaktu"), w::EditKind::Time,
                                          [](w::EditProperties &p) { p.dateDisplayFormat = QStringLiteral("hh:nn"); });
    Pozycja(kiedy, QStringLiteral("Data_Kontaktu"), QStringLiteral("Data i czas"), dtData_Kontaktu);
    Pozycja(kiedy, QStringLiteral("Czas_Kontaktu"), QString(), dtCzas_Kontaktu)->setCaptionVisible(false);
    lcgMainControls->addItem(kiedy);
    meOpis = Edytor<w::MemoEdit>(QStringLiteral("meOpis"), w::EditKind::Memo);
    QFont pogrubiona = meOpis->font();
    pogrubiona.setBold(true);
    meOpis->setFont(pogrubiona);
    Pozycja(lcgMainControls, QStringLiteral("Opis"), QStringLiteral("Opis"), meOpis)->setCaptionAlignment(Qt::AlignTop);

    auto *rodzaj = grupaAkt("lcgRodzaj", w::LayoutGroup::Horizontal);
    cbRodzaj_Kontaktu =
        Edytor<w::ComboBoxEdit>(QStringLiteral("cbRodzaj_Kontaktu"), w::EditKind::ComboBox, [](w::EditProperties &p) {
            // The same word goes in as text and as value, so the list needs no translation between
            // what is shown and what is stored.
            for (const char *r : kRodzaje)
                p.choices.push_back({QString::fromLatin1(r), QString::fromLatin1(r), -1});
        });
    Pozycja(rodzaj, QStringLiteral("Rodzaj_Kontaktu"), QStringLiteral("Rodzaj kontaktu"), cbRodzaj_Kontaktu);
    // This editor only carries the KIERUNEK value for the field links. The user sees the two radio
    // buttons instead: BeforeShow copies the value to them, and WczytajWartosci reads the buttons
    // back.
    rgKierunek =
        Edytor<w::RadioGroupEdit>(QStringLiteral("rgKierunek"), w::EditKind::RadioGroup, [](w::EditProperties &p) {
            p.choices = {{kWychodzacy, QStringLiteral("Wychodząca"), -1},
                         {kPrzychodzacy, QStringLiteral("Przychodząca"), -1}};
        });
    // It joins no layout group, so the form has to be its parent to own it and to keep it from
    // becoming a window of its own.
    rgKierunek->setParent(this);
    rgKierunek->hide();
    // Both buttons share this widget as parent, and Qt makes radio buttons with one parent exclude
    // each other. Moved to separate parents, both could be on at once.
    auto *kierunek = new QWidget;
    kierunek->setObjectName(QStringLiteral("paKierunek"));
    rbWychodzacy = new QRadioButton(QStringLiteral("Wychodzący"), kierunek);
    rbWychodzacy->setObjectName(QStringLiteral("rbWychodzacy"));
    rbPrzychodzacy = new QRadioButton(QStringLiteral("Przychodzący"), kierunek);
    rbPrzychodzacy->setObjectName(QStringLiteral("rbPrzychodzacy"));
    auto *uklad = new QHBoxLayout(kierunek);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(rbWychodzacy);
    uklad->addWidget(rbPrzychodzacy);
    Pozycja(rodzaj, QStringLiteral("Kierunek"), QStringLiteral("Kierunek kontaktu"), kierunek);
    lcgMainControls->addItem(rodzaj);

    auto *nastepny = grupaAkt("lcgNastepnyKontakt", w::LayoutGroup::Horizontal, QStringLiteral("Następny kontakt"));
    ckZaplanuj = poleWyboru("ckZaplanuj", QStringLiteral("Zaplanuj"));
    dtNastepny_Kontakt = Edytor<w::DateEdit>(QStringLiteral("dtNastepny_Kontakt"), w::EditKind::Date);
    nastepny->addItem(ckZaplanuj);
    Pozycja(nastepny, QStringLiteral("Nastepny_Kontakt"), QString(), dtNastepny_Kontakt)->setCaptionVisible(false);
    lcgMainControls->addItem(nastepny);

    auto *ocen = grupaAkt("lcgOcen", w::LayoutGroup::Vertical, QStringLiteral("Oceń"));
    ckSzanseSprzedazy = poleWyboru("ckSzanseSprzedazy", QStringLiteral("Szanse sprzedaży"));
    tbSzanseSprzedazy = suwakOceny("tbSzanseSprzedazy");
    ckPoziomZadowolenia = poleWyboru("ckPoziomZadowolenia", QStringLiteral("Poziom zadowolenia"));
    tbPoziomZadowolenia = suwakOceny("tbPoziomZadowolenia");
    for (QWidget *k : {static_cast<QWidget *>(ckSzanseSprzedazy), static_cast<QWidget *>(tbSzanseSprzedazy),
                       static_cast<QWidget *>(ckPoziomZadowolenia), static_cast<QWidget *>(tbPoziomZadowolenia)})
        ocen->addItem(k);
    lcgMainControls->addItem(ocen);
    // A bar can't express "no value", so the ratings are bound to these hidden texts and the box
    // and bar are derived from them. The event's editor is hidden for a similar reason: it holds
    // the link while the user sees just the box and the date.
    edSzanseSprzedazy = Edytor<w::TextEdit>(QStringLiteral("edSzanseSprzedazy"), w::EditKind::Text);
    edPoziomZadowolenia = Edytor<w::TextEdit>(QStringLiteral("edPoziomZadowolenia"), w::EditKind::Text);
    edFk_Akt_Kln = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Akt_Kln"), w::EditKind::ButtonEdit);
    for (QWidget *ukryty : {static_cast<QWidget *>(edSzanseSprzedazy), static_cast<QWidget *>(edPoziomZadowolenia),
                            static_cast<QWidget *>(edFk_Akt_Kln)}) {
        ukryty->setParent(this);
        ukryty->hide();
    }

    auto *projekt = grupaAkt("lcgProjekt", w::LayoutGroup::Horizontal);
    // The click handler treats button 0 as "choose" and any other as "no project".
    edFk_Prj = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Prj"), w::EditKind::ButtonEdit, 2);
    Pozycja(projekt, QStringLiteral("Fk_Prj"), QStringLiteral("Dotyczy projektu"), edFk_Prj);
    edKoszt = Edytor<w::CalcEdit>(QStringLiteral("edKoszt"), w::EditKind::Calc,
                                  [](w::EditProperties &p) { p.decimalPlaces = 2; });
    Pozycja(projekt, QStringLiteral("Koszt"), QStringLiteral("Koszt"), edKoszt);
    auto *waluta = new QLabel(QStringLiteral("PLN"));
    waluta->setObjectName(QStringLiteral("laWaluta"));
    projekt->addItem(waluta);
    lcgMainControls->addItem(projekt);
    cbFk_Uzt = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Uzt"), w::EditKind::ComboBox);
    Pozycja(lcgMainControls, QStringLiteral("Fk_Uzt"), QStringLiteral("Użytkownik"), cbFk_Uzt);

    lcgZakladki = grupaAkt("lcgZakladki", w::LayoutGroup::Tabbed);
    // The item starts without content. RamkiZalezne finds it by this name, so the two spellings
    // must agree.
    lcgZakladki->addItem(new w::LayoutItem(QStringLiteral("lciZalaczniki"), QStringLiteral("Załączniki")));
    lcgMainControls->addItem(lcgZakladki, 1);

    connect(edFk_Okn, &w::EditorWidget::buttonClicked, this, [this](int) { edFk_OknPropertiesButtonClick(); });
    connect(edFk_Prj, &w::EditorWidget::buttonClicked, this, [this](int i) { edFk_PrjPropertiesButtonClick(i); });
    // toggled also fires when code changes the box, which pokazOcene relies on to enable the bar.
    connect(ckSzanseSprzedazy, &QCheckBox::toggled, this, [this] { ControlsDep(sSzanse); });
    connect(ckPoziomZadowolenia, &QCheckBox::toggled, this, [this] { ControlsDep(sZadowolenie); });
    // clicked fires for the user's action only, so ticking the box in BeforeShow doesn't run the
    // section early, before the box has its final enabled state.
    connect(ckZaplanuj, &QCheckBox::clicked, this, [this] { ControlsDep(sNastepnyKontakt); });
}

TfrAktEdc::~TfrAktEdc() = default;

void TfrAktEdc::PrzypiszKontrolki()
{
    // The keyed controls start at "0", meaning nothing chosen. WczytajWartosci later turns that 0
    // into the null marker for the project and the event.
    Osoba = new TvynEditId2(edFk_Okn, QStringLiteral("0"));
    Osoba->SetView(AppIF->Views.Val(IDX("MI_OKN")), QStringLiteral("IMIE_I_NAZWISKO"), QString());
    Kontrahent = new TvynEditId2(edFk_Knt, QStringLiteral("0"));
    Kontrahent->SetView(AppIF->Tables.Val(IDX("MI_KNT")), QStringLiteral("KOD"), QString());
    Projekt = new TvynEditId2(edFk_Prj, QStringLiteral("0"));
    Projekt->SetView(AppIF->Tables.Val(IDX("MI_PRJ")), QStringLiteral("KOD"), QString());
    Zdarzenie = new TvynEditId2(edFk_Akt_Kln, QStringLiteral("0"));
    Zdarzenie->SetView(AppIF->Tables.Val(IDX("MI_KLN")), QStringLiteral("TEMAT"), QString());
    // The logged-in user is the default; a stored activity brings its own FK_UZT.
    const QString uzytkownik = AppData ? AppData->Uzytkownik()[QStringLiteral("ID")] : QStringLiteral("0");
    Uzytkownik = new TvynComboBoxId2(cbFk_Uzt, uzytkownik, false);
    TvynView *uzytkownicy = AppIF->Tables.Val(IDX("MI_UZT"));
    // Only users not marked inactive are offered. If the users' table is absent, the condition
    // stays empty instead of being built from a null pointer.
    const TvynRecord aktywni{{QStringLiteral("NIEAKTYWNY"), QStringLiteral("0")}};
    Uzytkownik->SetView(uzytkownicy, QStringLiteral("KOD"),
                        uzytkownicy ? uzytkownicy->MakeWhere(&aktywni, QString()) : QString(), QString());

    // The keys are the column names under which the values are loaded and collected, so
    // WczytajWartosci must use the same spellings when it overrides some of them.
    TvynDbControlLinks2 m;
    m[kPoleOsoby] = {Osoba, QStringLiteral("Osoba kontaktowa"), 10, true};
    m[QStringLiteral("RODZAJ_KONTAKTU")] = {new TvynDbControl2(cbRodzaj_Kontaktu, QStringLiteral("telefon"), true),
                                            QStringLiteral("Rodzaj kontaktu"), 50, true};
    m[QStringLiteral("FK_PRJ")] = {Projekt, QStringLiteral("Projekt"), 10, true};
    m[QStringLiteral("KOSZT")] = {new TvynDbControl2(edKoszt, QStringLiteral("0"), 0), QStringLiteral("Koszt"), 18,
                                  true};
    m[QStringLiteral("DATA_KONTAKTU")] = {new TvynDbControl2(dtData_Kontaktu, AppLog::kNull), QStringLiteral("Data"), 0,
                                          true};
    m[QStringLiteral("CZAS_KONTAKTU")] = {new TvynDbControl2(dtCzas_Kontaktu, AppLog::kNull), QStringLiteral("Czas"), 0,
                                          true};
    m[QStringLiteral("OPIS")] = {new TvynDbControl2(meOpis, QString(), 0), QStringLiteral("Opis"), 500, true};
    m[QStringLiteral("KIERUNEK")] = {new TvynDbControl2(rgKierunek, kWychodzacy), kOpis, 10, true};
    m[QStringLiteral("FK_UZT")] = {Uzytkownik, kOpis, 10, true};
    // The ratings are linked to the hidden texts, not to the bars; the text collected from here is
    // replaced on saving by what the box and bar say.
    m[QStringLiteral("SZANSE_SPRZEDAZY")] = {new TvynDbControl2(edSzanseSprzedazy, QString(), 0), QString(), 35, true};
    m[QStringLiteral("POZIOM_ZADOWOLENIA")] = {new TvynDbControl2(edPoziomZadowolenia, QString(), 0), QString(), 35,
                                               true};
    m[QStringLiteral("NOWY")] = {new TvynDbQCheckBox2(ckNowy, !TrybEdycji), kOpis, 10, true};
    m[QStringLiteral("FK_AKT_KLN")] = {Zdarzenie, QStringLiteral("Zdarzenie"), 10, true};
    RejestrujKontrolki(&m);
}

void TfrAktEdc::RamkiZalezne()
{
    Zakladki = std::make_unique<TvynZakladki>(lcgZakladki);
    auto *element = findChild<w::LayoutItem *>(QStringLiteral("lciZalaczniki"));
    const int n = IDX("MI_ZLC");
    if (!element || !AppIF || !AppIF->ListFrames.Exs(n))
        return;   // the tab stays empty while the attachments have no list
    // The attachments are tied to this record by its id, and MI adds the index of the logic, since
    // an id alone doesn't tell which kind of record it belongs to.
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("ID_REKORDU")},
                    {QStringLiteral("_@FK_VALUE"), IdRekordu},
                    {QStringLiteral("_@TRANSACTION"), QStringLiteral("1")},
                    {QStringLiteral("MI"), QString::number(LogicIndex)}};
    // The cast yields null for a missing list or one of another type, and the tab is then left
    // without content.
    if (auto *lista = qobject_cast<TxfmListaZalezna *>(AppIF->fmLista(n, n, n, &params, this)))
        Zakladki->Rejestruj(lista, element);
}

void TfrAktEdc::BeforeShow()
{
    // The base comes first because everything below reads the bound controls: the direction, the
    // rating texts and the event.
    TxfrEdycja::BeforeShow();
    vyn::views::TytulFormularza(
        *this, Nowy ? QStringLiteral(" · NOWA AKTYWNOŚĆ · ") : QStringLiteral(" · EDYCJA AKTYWNOŚCI · "));
    // The user is shown but can't be changed here.
    cbFk_Uzt->setEnabled(false);
    // Incoming is the fallback: a stored -1 switches to the other button, which releases this one,
    // while 1 or a value that doesn't convert leaves it on.
    rbPrzychodzacy->setChecked(true);
    if (rgKierunek->value().toInt() == kWychodzacy)
        rbWychodzacy->setChecked(true);
    pokazOcene(edSzanseSprzedazy, ckSzanseSprzedazy, tbSzanseSprzedazy);
    pokazOcene(edPoziomZadowolenia, ckPoziomZadowolenia, tbPoziomZadowolenia);
    const bool jestZdarzenie = Zdarzenie->GetId() >= 1;
    ckZaplanuj->setChecked(jestZdarzenie);
    // Today is proposed unless a linked event has a start that can be parsed; then the event's day
    // is shown.
    QDate dzien = kln::Teraz().date();
    if (jestZdarzenie) {
        QDateTime poczatek;
        if (vyn::rtl::TryStrToDateTime(Zdarzenie->GetValue(QStringLiteral("DATA_ROZPOCZECIA")), poczatek))
            dzien = poczatek.date();
    }
    dtNastepny_Kontakt->setValue(dzien);
    // A next contact can be planned only along with a new activity. This has to precede the
    // sections below, because sNastepnyKontakt also asks whether the box is enabled.
    ckZaplanuj->setEnabled(Nowy);
    dtNastepny_Kontakt->setEnabled(Nowy);
    // sBezProjektu is left out on purpose of its effect: it would clear the loaded project. For a
    // new activity without an event the last section disables the date again until the box is
    // ticked.
    for (const int s : {sKontrahent, sSzanse, sZadowolenie, sNastepnyKontakt})
        ControlsDep(s);
    meOpis->setFocus();
}

void TfrAktEdc::ControlsDep(int sekcja)
{
    switch (sekcja) {
    case sKontrahent:
        // With no person, or a person without a contractor, the lookup gives 0 and the contractor
        // already shown is kept.
        if (const int knt = vyn::rtl::StrToIntDef(Osoba->GetValue(QStringLiteral("FK_KNT")), 0); knt > 0)
            Kontrahent->ChangeId(knt);
        return;
    case sBezProjektu: Projekt->SetNullId(); return;
    case sSzanse:
    case sZadowolenie: {
        QCheckBox *pole = sekcja == sSzanse ? ckSzanseSprzedazy : ckPoziomZadowolenia;
        QSlider *s = sekcja == sSzanse ? tbSzanseSprzedazy : tbPoziomZadowolenia;
        // An unticked rating also resets its bar, so ticking the box again starts from 0 and not
        // from the earlier position.
        s->setEnabled(pole->isChecked());
        if (!pole->isChecked())
            s->setValue(0);
        return;
    }
    // Both conditions are needed: for an existing activity with an event the box is ticked but
    // disabled, and the date must stay locked.
    case sNastepnyKontakt: dtNastepny_Kontakt->setEnabled(ckZaplanuj->isChecked() && ckZaplanuj->isEnabled()); return;
    default: AppIF->Kom(QStringLiteral("Próba wywołania nieistniejącej sekcji %1!").arg(sekcja), vynKmn::kmnBlad);
    }
}

void TfrAktEdc::WczytajWartosci(TMapa *wartosci)
{
    // Must come before the base collects the values, so that the cleared event is what gets
    // collected.
    if (!ckZaplanuj->isChecked())
        Zdarzenie->SetNullId();
    // The values are gathered in a map of their own and corrected there, so the caller sees only
    // the finished set.
    TMapa zebrane;
    TxfrEdycja::WczytajWartosci(&zebrane);
    // "0" is the control's way of saying no project. Saved as it is, it would be a reference to a
    // project with key 0.
    if (AppLog::vynValue(&zebrane, QStringLiteral("FK_PRJ")) == u"0")
        zebrane[QStringLiteral("FK_PRJ")] = AppLog::kNull;
    zebrane[QStringLiteral("KIERUNEK")] = QString::number(rbWychodzacy->isChecked() ? kWychodzacy : kPrzychodzacy);
    // This turns the placeholder row stored by LogAkt::WstawPustyRekord into a real activity.
    zebrane[QStringLiteral("NOWY")] = QStringLiteral("0");
    zebrane[QStringLiteral("SZANSE_SPRZEDAZY")] = ocena(ckSzanseSprzedazy, tbSzanseSprzedazy);
    zebrane[QStringLiteral("POZIOM_ZADOWOLENIA")] = ocena(ckPoziomZadowolenia, tbPoziomZadowolenia);
    if (Zdarzenie->GetId() == 0)
        zebrane[QStringLiteral("FK_AKT_KLN")] = AppLog::kNull;
    // Params carries the answers out of the form: LogAkt::Nastepny_Kontakt reads these keys once
    // the activity is saved. The date is written even when the box is unticked, so the "1" or "0"
    // flag alone decides whether an event is made.
    if (Params) {
        (*Params)[QStringLiteral("ZAPLANUJ_KONTAKT")] =
            ckZaplanuj->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        (*Params)[QStringLiteral("NASTEPNY_KONTAKT")] = vyn::rtl::DateToStr(dtNastepny_Kontakt->value().toDate());
        (*Params)[kPoleOsoby] = AppLog::vynValue(&zebrane, kPoleOsoby);
    }
    // The caller's map is replaced as a whole, not merged.
    if (wartosci)
        *wartosci = zebrane;
}

void TfrAktEdc::edFk_OknPropertiesButtonClick()
{
    const int n = IDX("MI_OKN");
    // The choice is narrowed to the contractor now shown.
    TAppMapa params{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")},
                    {QStringLiteral("FK_KNT"), QString::number(Kontrahent->GetId())}};
    Osoba->ChangeId(AppIF->fmLista(n, true, n, n, &params, this));
    // Run after the person has changed, so that the contractor follows the new choice.
    ControlsDep(sKontrahent);
}

void TfrAktEdc::edFk_PrjPropertiesButtonClick(int przycisk)
{
    // Clearing ends here, so no project list opens.
    if (przycisk != 0) {
        ControlsDep(sBezProjektu);
        return;
    }
    const int n = IDX("MI_PRJ");
    TAppMapa params;
    Projekt->ChangeId(AppIF->fmLista(n, true, n, n, &params, this));
}
