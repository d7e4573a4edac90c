// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrDkmEdc.h"

#include "Editors.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "SqlLiteral.h"
#include "uvynFormularz.h"
#include "uvynTable.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <initializer_list>
#include <utility>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {


// Edits the definition of one document kind on three tabs: details, options and foreign documents.
// The constructor builds the controls, PrzypiszKontrolki ties them to columns, and BeforeShow runs
// the rules that show, lock or set them according to the group, RODZAJ and code of the kind. Later
// changes to four of the controls call their handlers once Utworzony is set. Some rules read the
// stored record instead of the screen, finding it by klucz(). WczytajWartosci finally gathers the
// values and corrects those that the state of the form makes void.
w::CheckBoxEdit *pole(const char *nazwa, const char *etykieta)
{
    return Edytor<w::CheckBoxEdit>(QLatin1String(nazwa), w::EditKind::CheckBox, [etykieta](w::EditProperties &p) {
        p.extra[QStringLiteral("Caption")] = QString::fromUtf8(etykieta);
    });
}

// A check box as an item of the group, its caption its own.
w::CheckBoxEdit *pole(w::LayoutGroup *grupa, const char *nazwa, const char *etykieta)
{
    w::CheckBoxEdit *ck = pole(nazwa, etykieta);
    // The first two characters of the name are cut off, so it must have at least two:
    // "ckTransport" becomes the item "Transport", which pokaz later addresses as "lciTransport".
    Pozycja(grupa, QLatin1String(nazwa + 2), QString(), ck)->setCaptionVisible(false);
    return ck;
}

w::RadioGroupEdit *opcje(const char *nazwa, std::initializer_list<std::pair<int, const char *>> pozycje,
                         int kolumny = 1)
{
    // The number in each pair is the value of the choice, not its position; the choice of sales
    // prices, for one, starts at -1.
    return Edytor<w::RadioGroupEdit>(QLatin1String(nazwa), w::EditKind::RadioGroup, [&](w::EditProperties &p) {
        for (const auto &[wartosc, opis] : pozycje)
            p.choices.push_back(w::EditChoice{wartosc, QString::fromUtf8(opis), -1});
        p.extra[QStringLiteral("Columns")] = QString::number(kolumny);
    });
}

// A group with a framed caption, appended to the parent.
w::LayoutGroup *nowaGrupa(w::LayoutGroup *rodzic, const char *nazwa, const char *tytul,
                          w::LayoutGroup::Direction kierunek = w::LayoutGroup::Vertical)
{
    auto *g = new w::LayoutGroup(QLatin1String(nazwa), kierunek);
    // nullptr leaves the group without a caption, for groups that merely arrange their items.
    if (tytul)
        g->setCaption(QString::fromUtf8(tytul));
    rodzic->addItem(g);
    return g;
}

// The radio group alone in a framed group of that caption.
void wRamce(w::LayoutGroup *rodzic, const char *nazwa, const char *tytul, w::RadioGroupEdit *rg)
{
    w::LayoutGroup *g = nowaGrupa(rodzic, nazwa, tytul);
    // The item takes its name from the editor without the "rg", so the editor must have its object
    // name before it comes here.
    Pozycja(g, rg->objectName().mid(2), QString(), rg)->setCaptionVisible(false);
}

w::TextEdit *tekstDkmEdc(const char *nazwa)
{
    return Edytor<w::TextEdit>(QLatin1String(nazwa), w::EditKind::Text);
}

// No decimal places, since its two uses are the starting number and the days of a reservation.
// LogDkm refuses a starting number that is not an integer.
w::CalcEdit *liczbaDkmEdc(const char *nazwa)
{
    return Edytor<w::CalcEdit>(QLatin1String(nazwa), w::EditKind::Calc,
                               [](w::EditProperties &p) { p.decimalPlaces = 0; });
}

bool zaznaczonyDkmEdc(const w::CheckBoxEdit *ck)
{
    return ck->value().toBool();
}

void zaznaczDkmEdc(w::CheckBoxEdit *ck, bool on)
{
    ck->setValue(on);
}

}   // namespace

TfrDkmEdc::TfrDkmEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frDkmEdc"));
    edSygnatura = tekstDkmEdc("edSygnatura");
    edNazwa = tekstDkmEdc("edNazwa");
    Pozycja(lcgMainHeaderControls, QStringLiteral("Sygnatura"), QStringLiteral("Sygnatura"), edSygnatura);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Nazwa"), QStringLiteral("Nazwa"), edNazwa);
    lcgTabbed = new w::LayoutGroup(QStringLiteral("lcgTabbed"), w::LayoutGroup::Tabbed);
    lcgMainControls->addItem(lcgTabbed, 1);
    // The pages have to exist before the loop and the connections below use their groups and
    // editors. They also enter lcgTabbed in this order, on which BeforeShow relies: index 0 is the
    // details page, index 1 the options.
    zbudujSzczegoly();
    zbudujOpcje();
    zbudujObce();
    zbudujUkryte();
    // The groups of each page at the top.
    for (w::LayoutGroup *strona : {lcgSzczegoly, lcgOpcje, lcgObce})
        strona->addItem(new QWidget, 1);

    connect(btTest, &QPushButton::clicked, this, [this] { btTestClick(); });
    const std::pair<w::EditorWidget *, void (TfrDkmEdc::*)()> zdarzenia[] = {
        {rgDokument_Obcy_Status, &TfrDkmEdc::rgDokument_Obcy_StatusClick},
        {rgCeny_Sprzedazy, &TfrDkmEdc::rgCeny_SprzedazyClick},
        {ckRezerwacja_Terminowa, &TfrDkmEdc::ckRezerwacja_TerminowaClick},
        {ckDokumentKsiegowy, &TfrDkmEdc::ckDokumentKsiegowyPropertiesChange},
    };
    // The rules act only once the controls are filled.
    for (const auto &[edytor, reakcja] : zdarzenia)
        connect(edytor, &w::EditorWidget::valueChanged, this, [this, reakcja = reakcja] {
            if (Utworzony)
                (this->*reakcja)();
        });

    stxTytul->setText(edycja ? QStringLiteral(" · EDYCJA DEFINICJI DOKUMENTU · ")
                             : QStringLiteral(" · NOWY RODZAJ DOKUMENTU · "));
    stxTytul->adjustSize();
}

void TfrDkmEdc::zbudujSzczegoly()
{
    lcgSzczegoly = nowaGrupa(lcgTabbed, "lcgSzczegoly", "Szczegóły");
    // LogDkm checks these values against the format: 1 requires %M in it, 2 both %M and %D.
    rgNumeracja = opcje("rgNumeracja", {{0, "Roczna"}, {1, "Miesięczna"}, {2, "Dzienna"}}, 3);
    wRamce(lcgSzczegoly, "lcgNumeracja", " Tryb numeracji ", rgNumeracja);

    w::LayoutGroup *numerowanie =
        nowaGrupa(lcgSzczegoly, "lcgOpcjeNumerowania", " Opcje numerowania ", w::LayoutGroup::Horizontal);
    w::LayoutGroup *lewa = nowaGrupa(numerowanie, "lcgNumerowanieLewa", nullptr);
    ckAutonumerowanie = pole(lewa, "ckAutonumerowanie", "Autonumerowanie");
    ckNumeracja_Magazynow_Oddzielna =
        pole(lewa, "ckNumeracja_Magazynow_Oddzielna", "Odrębna numeracja w każdym magazynie");
    ckNumeracja_Serii_Oddzielna = pole(lewa, "ckNumeracja_Serii_Oddzielna", "Odrębna numeracja dla każdej serii");
    w::LayoutGroup *prawa = nowaGrupa(numerowanie, "lcgNumerowaniePrawa", nullptr);
    meNumer_Poczatkowy = liczbaDkmEdc("meNumer_Poczatkowy");
    edSeria_Domyslna = tekstDkmEdc("edSeria_Domyslna");
    Pozycja(prawa, QStringLiteral("Numer_Poczatkowy"), QStringLiteral("Numer początkowy"), meNumer_Poczatkowy);
    Pozycja(prawa, QStringLiteral("Seria_Domyslna"), QStringLiteral("Seria domyślna"), edSeria_Domyslna);

    w::LayoutGroup *format = nowaGrupa(lcgSzczegoly, "lcgFormatowanie", " Ustawienia formatowania ");
    edFormat = tekstDkmEdc("edFormat");
    edSeparator = tekstDkmEdc("edSeparator");
    Pozycja(format, QStringLiteral("Format"), QStringLiteral("Format numeru"), edFormat);
    Pozycja(format, QStringLiteral("Separator"), QStringLiteral("Separator elementów"), edSeparator);
    w::LayoutGroup *test = nowaGrupa(format, "lcgTest", nullptr, w::LayoutGroup::Horizontal);
    btTest = new QPushButton(QStringLiteral("Test"));
    btTest->setObjectName(QStringLiteral("btTest"));
    btTest->setToolTip(QStringLiteral("Test bieżącego formatu numeracji"));
    stxTest = new QLabel;
    stxTest->setObjectName(QStringLiteral("stxTest"));
    Pozycja(test, QStringLiteral("Test"), QString(), btTest)->setCaptionVisible(false);
    test->addItem(new w::LayoutItem(QStringLiteral("lciStxTest"), QString(), stxTest), 1);

    w::LayoutGroup *ksiegowanie = nowaGrupa(lcgSzczegoly, "lcgKsiegowanie", "Księgowanie");
    ckDokumentKsiegowy = pole(ksiegowanie, "ckDokumentKsiegowy", "Dokument księgowy");
    cbFk_Rvt = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Rvt"), w::EditKind::ComboBox);
    edDkm_Ksiegowosc = tekstDkmEdc("edDkm_Ksiegowosc");
    Pozycja(ksiegowanie, QStringLiteral("Rejestr"), QStringLiteral("Rejestr"), cbFk_Rvt);
    Pozycja(ksiegowanie, QStringLiteral("Dkm_Ksiegowosc"), QStringLiteral("Identyfikator księgowy"), edDkm_Ksiegowosc);
}

void TfrDkmEdc::zbudujOpcje()
{
    lcgOpcje = nowaGrupa(lcgTabbed, "lcgOpcje", "Opcje");
    lcgKontrahenci = nowaGrupa(lcgOpcje, "lcgKontrahenci", " Ewidencja kontrahentów ");
    ckKontrahent_Najpierw =
        pole(lcgKontrahenci, "ckKontrahent_Najpierw", "Wybór kontrahenta z listy przed wystawieniem dokumentu");

    lcgRezerwacje = nowaGrupa(lcgOpcje, "lcgRezerwacje", " Ustawienia rezerwacji asortymentu ");
    ckRezerwacja_Automatyczna = pole(lcgRezerwacje, "ckRezerwacja_Automatyczna", "Rezerwacja automatyczna domyślnie");
    ckRezerwacja_Czesciowa = pole(lcgRezerwacje, "ckRezerwacja_Czesciowa", "Rezerwacja częściowa");
    // A group of its own, so that SetControls can hide the term and its days in one step while the
    // other reservation options stay.
    lcgTerminowa = nowaGrupa(lcgRezerwacje, "lcgTerminowa", nullptr, w::LayoutGroup::Horizontal);
    ckRezerwacja_Terminowa = pole(lcgTerminowa, "ckRezerwacja_Terminowa", "Rezerwacja terminowa");
    meCzas_Trwania_Rezerwacji = liczbaDkmEdc("meCzas_Trwania_Rezerwacji");
    Pozycja(lcgTerminowa, QStringLiteral("Czas_Trwania_Rezerwacji"), QStringLiteral("Rezerwacja ważna przez"),
            meCzas_Trwania_Rezerwacji);
    auto *dni = new QLabel(QStringLiteral("dni"));
    dni->setObjectName(QStringLiteral("lclDni"));
    Pozycja(lcgTerminowa, QStringLiteral("Dni"), QString(), dni)->setCaptionVisible(false);

    lcgCeny = nowaGrupa(lcgOpcje, "lcgCeny", " Obsługa cen sprzedaży ");
    // The values are compared as numbers in ControlsDep(5): from 0 up the boxes for settlements,
    // finance and currency may be enabled, at -1 they are locked and cleared.
    rgCeny_Sprzedazy =
        opcje("rgCeny_Sprzedazy", {{-1, "Nigdy ( tylko ilości )"}, {0, "Możliwa jako opcja"}, {1, "Ceny wymagane"}});
    wRamce(lcgCeny, "lcgEwidencja", " Ewidencja ", rgCeny_Sprzedazy);
    ckRozrachunki = pole(lcgCeny, "ckRozrachunki", "Rejestracja dokumentu w module \"Rozrachunki\"");
    ckFinanse = pole(lcgCeny, "ckFinanse", "Rejestracja płatności w module \"Finanse\"");
    ckDokument_Walutowy = pole(lcgCeny, "ckDokument_Walutowy", "Dokument wystawiany w walucie obcej");

    ckTydzien_Produkcyjny = pole(lcgOpcje, "ckTydzien_Produkcyjny", "Rejestruj tydzień produkcyjny");
    ckTransport = pole(lcgOpcje, "ckTransport", "Asortyment objęty planowaniem transportu");
    // Both items start hidden; SetControls shows them for group 3 with RODZAJ 1.
    pokaz("lciTydzien_Produkcyjny", false);
    pokaz("lciTransport", false);

    // ControlsDep(11) shows this group only when the stored kind already has a correction kind.
    lcgKorekta = nowaGrupa(lcgOpcje, "lcgKorekta", "Korekta");
    cbFk_Dkm = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Dkm"), w::EditKind::ComboBox);
    Pozycja(lcgKorekta, QStringLiteral("Fk_Dkm"), QStringLiteral("Rodzaj korekty"), cbFk_Dkm)->setCaptionVisible(false);
}

void TfrDkmEdc::zbudujObce()
{
    lcgObce = nowaGrupa(lcgTabbed, "lcgObce", "Obsługa dokumentów obcych");
    // At status 0 no foreign document is recorded, so ControlsDep(4) locks the label edited below;
    // 1 to 4 leave it open.
    rgDokument_Obcy_Status = opcje("rgDokument_Obcy_Status",
                                   {{0, "Brak ewidencji"},
                                    {1, "Dokument nie wymagany"},
                                    {2, "Dokument wymagany, dozwolone powtórzenia"},
                                    {3, "Dokument wymagany i unikalny w zakresie kontrahenta"},
                                    {4, "Dokument wymagany i unikalny"}});
    wRamce(lcgObce, "lcgDokument_Obcy_Status", " Status ewidencji dokumentów obcych ", rgDokument_Obcy_Status);
    edDokument_Obcy_Nazwa = tekstDkmEdc("edDokument_Obcy_Nazwa");
    Pozycja(lcgObce, QStringLiteral("Dokument_Obcy_Nazwa"), QStringLiteral("Etykieta dokumentu obcego"),
            edDokument_Obcy_Nazwa);
}

// These editors stand outside the tabs but still carry columns. The rules read GRUPA, RODZAJ, KOD
// and PODMIOT_STATUS through them, so they are needed even though no page offers them.
void TfrDkmEdc::zbudujUkryte()
{
    edKod = tekstDkmEdc("edKod");
    laGrupa = Edytor<w::LabelEdit>(QStringLiteral("laGrupa"), w::EditKind::Label);
    laPodmiot_Status = Edytor<w::LabelEdit>(QStringLiteral("laPodmiot_Status"), w::EditKind::Label);
    // RODZAJ counts incoming as 0 and outgoing as 1, unlike KIERUNEK in the list of kinds, where
    // incoming is 1 and outgoing -1.
    rgRodzaj = opcje("rgRodzaj", {{0, "Przychodowy"}, {1, "Rozchodowy"}}, 2);
    ckDokument_Rezerwujacy = pole("ckDokument_Rezerwujacy", "opis...");
    ckBrudnopis = pole("ckBrudnopis", "opis...");
    // Adding them to the layout of paMain also gives them a parent, which then destroys them.
    // paMain must have its layout by now.
    for (QWidget *ukryta : std::initializer_list<QWidget *>{edKod, laGrupa, laPodmiot_Status, rgRodzaj,
                                                            ckDokument_Rezerwujacy, ckBrudnopis})
        paMain->layout()->addWidget(ukryta);
}

void TfrDkmEdc::PrzypiszKontrolki()
{
    // These two are kept in members because they are needed again: both get a view later, and
    // WczytajWartosci asks m_rejestr for the chosen id.
    m_korekta = new TvynComboBoxId2(cbFk_Dkm, QStringLiteral("0"), false);
    m_rejestr = new TvynComboBoxId2(cbFk_Rvt, QStringLiteral("0"), false);
    m_rejestr->SetProperty(QStringLiteral("FIRST_POSITION"), QStringLiteral("BRAK"));
    const auto tekstowa = [](w::TextEditBase *e, const char *domyslna) {
        return new TvynDbControl2(e, QString::fromUtf8(domyslna), 0);
    };
    const auto znacznik = [](w::CheckBoxEdit *ck) { return new TvynDbControl2(ck, &TAppInterface::CheckBoxStd, true); };
    const QString opis = QStringLiteral("opis...");
    // The keys are column names, and wartosc() finds a control by the same name. The rules in
    // SetControls and ControlsDep therefore depend on these exact spellings.
    TvynDbControlLinks2 m;
    m[QStringLiteral("KOD")] = {tekstowa(edKod, ""), QStringLiteral("Kod"), 3, true};
    m[QStringLiteral("SYGNATURA")] = {tekstowa(edSygnatura, ""), QStringLiteral("Sygnatura"), 3, true};
    m[QStringLiteral("RODZAJ")] = {new TvynDbControl2(rgRodzaj, 0), QStringLiteral("Rodzaj dokumentu"), 0, false};
    m[QStringLiteral("NAZWA")] = {tekstowa(edNazwa, ""), QStringLiteral("Nazwa"), 100, true};
    m[QStringLiteral("GRUPA")] = {new TvynDbControl2(laGrupa, QString()), opis, 0, true};
    // The default format holds %S, %N, %G and %R, so it passes LogDkm's checks for yearly
    // numbering, also when each warehouse is numbered separately. Monthly numbering needs %M
    // added, daily numbering %M and %D.
    m[QStringLiteral("FORMAT")] = {tekstowa(edFormat, "%S %N/%G/%R"), QStringLiteral("Format numeru"), 20, true};
    m[QStringLiteral("NUMERACJA")] = {new TvynDbControl2(rgNumeracja, 0), QStringLiteral("Numeracja"), 0, true};
    m[QStringLiteral("SERIA_DOMYSLNA")] = {tekstowa(edSeria_Domyslna, ""), QStringLiteral("Seria domyślna"), 6, true};
    m[QStringLiteral("NUMERACJA_SERII_ODDZIELNA")] = {znacznik(ckNumeracja_Serii_Oddzielna), opis, 0, true};
    m[QStringLiteral("NUMERACJA_MAGAZYNOW_ODDZIELNA")] = {znacznik(ckNumeracja_Magazynow_Oddzielna), opis, 0, true};
    m[QStringLiteral("AUTONUMEROWANIE")] = {znacznik(ckAutonumerowanie), QStringLiteral("Autonumerowanie"), 0, true};
    // The default of 1 is the lowest starting number that LogDkm accepts.
    m[QStringLiteral("NUMER_POCZATKOWY")] = {tekstowa(meNumer_Poczatkowy, "1"), QStringLiteral("Numer startowy"), 10,
                                             true};
    m[QStringLiteral("SEPARATOR")] = {tekstowa(edSeparator, "/"), opis, 1, true};
    m[QStringLiteral("KONTRAHENT_NAJPIERW")] = {znacznik(ckKontrahent_Najpierw), opis, 0, true};
    m[QStringLiteral("DOKUMENT_REZERWUJACY")] = {znacznik(ckDokument_Rezerwujacy), opis, 0, true};
    m[QStringLiteral("REZERWACJA_CZESCIOWA")] = {znacznik(ckRezerwacja_Czesciowa), opis, 0, false};
    m[QStringLiteral("REZERWACJA_AUTOMATYCZNA")] = {znacznik(ckRezerwacja_Automatyczna), opis, 0, true};
    m[QStringLiteral("DOKUMENT_OBCY_NAZWA")] = {tekstowa(edDokument_Obcy_Nazwa, ""), opis, 50, true};
    m[QStringLiteral("DOKUMENT_OBCY_STATUS")] = {new TvynDbControl2(rgDokument_Obcy_Status, 0), opis, 0, true};
    m[QStringLiteral("TYDZIEN_PRODUKCYJNY")] = {znacznik(ckTydzien_Produkcyjny), opis, 0, true};
    m[QStringLiteral("TRANSPORT")] = {znacznik(ckTransport), opis, 0, true};
    m[QStringLiteral("DOKUMENT_WALUTOWY")] = {znacznik(ckDokument_Walutowy), opis, 0, true};
    m[QStringLiteral("ROZRACHUNKI")] = {znacznik(ckRozrachunki), opis, 0, true};
    m[QStringLiteral("FINANSE")] = {znacznik(ckFinanse), opis, 0, true};
    m[QStringLiteral("BRUDNOPIS")] = {znacznik(ckBrudnopis), opis, 0, true};
    m[QStringLiteral("CENY_SPRZEDAZY")] = {new TvynDbControl2(rgCeny_Sprzedazy, 0), opis, 0, true};
    m[QStringLiteral("PODMIOT_STATUS")] = {new TvynDbControl2(laPodmiot_Status, QString()), opis, 0, true};
    m[QStringLiteral("CZAS_TRWANIA_REZERWACJI")] = {tekstowa(meCzas_Trwania_Rezerwacji, "0"),
                                                    QStringLiteral("Czas trwania rezerwacji terminowej"), 10, true};
    m[QStringLiteral("DKM_KSIEGOWOSC")] = {tekstowa(edDkm_Ksiegowosc, ""), opis, 3, true};
    m[QStringLiteral("FK_DKM_DKM")] = {m_korekta, opis, 0, true};
    m[QStringLiteral("DOKUMENT_KSIEGOWY")] = {znacznik(ckDokumentKsiegowy), QStringLiteral("Dokument księgowy"), 0,
                                              true};
    m[QStringLiteral("FK_RVT")] = {m_rejestr, opis, 0, true};
    RejestrujKontrolki(&m);

    // Needs m_korekta, which is created at the top of this method.
    WczytajKorektyDoComba();
    if (AppIF)
        m_rejestr->SetView(AppIF->Tables.Val(IDX("MI_RVT")), QStringLiteral("KOD"), QString(), QString());
}

// In edit mode a stored KOD or SYGNATURA may be longer than its field admits. Such a field is
// widened to the stored length and filled again from the record, so that the text is not cut on
// screen and then saved that way. A text that fits is left alone.
void TfrDkmEdc::AfterCreate()
{
    TxfrEdycja::AfterCreate();
    TvynTable *rodzaje = LogicObject ? LogicObject->Tabela() : nullptr;
    if (!TrybEdycji || !rodzaje || !Kontrolki)
        return;
    TvynRecord rekord;
    rodzaje->SelectRecordPk(&rekord, klucz(), true);
    const std::pair<const char *, w::TextEdit *> dlugie[] = {{"KOD", edKod}, {"SYGNATURA", edSygnatura}};
    for (const auto &[kolumna, edytor] : dlugie) {
        const QString zapisana = rekord[QLatin1String(kolumna)];
        if (zapisana.size() <= edytor->maxLength())
            continue;
        // The limit has to grow before the text is set, or the text would be cut again. With a
        // limit of 3 and "ABCDE" stored, the limit becomes 5 and the whole text fits.
        edytor->setMaxLength(int(zapisana.size()));
        Kontrolki->SetValueToControl(QLatin1String(kolumna), zapisana);
    }
}

// The form's queries on the stored kind take their key from here, so they agree on the record in
// either mode.
QString TfrDkmEdc::klucz() const
{
    return TrybEdycji ? PkValue : IdRekordu;
}

// Reads the control and not the stored record, so a rule sees changes that are not saved yet.
// While Kontrolki is null the answer is empty.
QString TfrDkmEdc::wartosc(const char *kolumna) const
{
    return Kontrolki ? Kontrolki->GetValueFromControl(QLatin1String(kolumna)) : QString();
}

// toInt gives 0 for an empty or non-numeric text, so a kind without a group is treated by the
// rules like group 0.
int TfrDkmEdc::grupa() const
{
    return wartosc("GRUPA").trimmed().toInt();
}

// An empty RODZAJ also reads as 0, which the rules take as incoming.
int TfrDkmEdc::rodzaj() const
{
    return wartosc("RODZAJ").toInt();
}

void TfrDkmEdc::pokaz(const char *nazwa, bool widoczny)
{
    w::LayoutGroup::setItemVisible(lcgMainControls, QLatin1String(nazwa), widoczny);
}

// Disabling the item disables the widgets inside it as well. A name that is not found is passed
// over in silence, so a misspelt one shows up only as a rule without effect.
void TfrDkmEdc::wlacz(const char *nazwa, bool wlaczony)
{
    if (auto *pozycja = findChild<QWidget *>(QLatin1String(nazwa)))
        pozycja->setEnabled(wlaczony);
}

void TfrDkmEdc::WczytajKorektyDoComba()
{
    TvynTable *rodzaje = LogicObject ? LogicObject->Tabela() : nullptr;
    if (!rodzaje)
        return;
    TvynRecord rekord;
    rodzaje->SelectRecordPk(&rekord, klucz(), true);
    // A kind that is not stored (no group) is offered no correction kinds.
    const QString g = rekord[QStringLiteral("GRUPA")];
    const QString k = rekord[QStringLiteral("KIERUNEK")];
    // The combo offers correction kinds of the same group and direction: a stored kind with GRUPA
    // 1 and KIERUNEK -1 gets those with GRUPA 1, KOREKTA 1 and KIERUNEK -1. Empty values are
    // replaced so that both conditions hold a number.
    const TvynRecord warunki{{QStringLiteral("GRUPA"), g.isEmpty() ? QStringLiteral("-1") : g},
                             {QStringLiteral("KOREKTA"), AppLog::kJeden},
                             {QStringLiteral("KIERUNEK"), k.isEmpty() ? QStringLiteral("0") : k}};
    m_korekta->SetView(rodzaje, QStringLiteral("SYGNATURA"), rodzaje->MakeWhere(&warunki, QString()), QString());
}

// Looks for the link in the stored row, not in the combo, so picking an entry on screen does not
// change the answer. A kind saved without a correction kind gets no.
bool TfrDkmEdc::CzyMoznaEdytowacKorekte()
{
    TvynTable *rodzaje = LogicObject ? LogicObject->Tabela() : nullptr;
    // A key that is no integer ends here, before it becomes part of a condition.
    if (!rodzaje || !vyn::rtl::isSqlInteger(klucz()))
        return false;
    TvynConditions warunki;
    warunki.emplace(QStringLiteral("ID"),
                    TvynDbWhereConditions(vynSqlGlobal::woEqual, klucz(), QString(), false, false));
    warunki.emplace(QStringLiteral("FK_DKM_DKM"),
                    TvynDbWhereConditions(vynSqlGlobal::woIsNotNull, QString(), QString(), false, false));
    return rodzaje->RecordCount(rodzaje->MakeWhere(&warunki, QString())) > 0;
}

// Goes by the stored record rather than the screen. In group 1 the check box decides whether the
// accounting fields are enabled. For other groups, and when there is no table to read, the
// register and the check box itself are hidden.
void TfrDkmEdc::UstawGrupeKsiegowanie(bool ksiegowy)
{
    TvynTable *rodzaje = LogicObject ? LogicObject->Tabela() : nullptr;
    TvynRecord rekord;
    if (rodzaje)
        rodzaje->SelectRecordPk(&rekord, klucz(), true);
    if (rekord[QStringLiteral("GRUPA")] == AppLog::kJeden) {
        // With TYLKO_AUTOMAT set the register disappears whatever the check box says, while the
        // accounting identifier below still follows the box.
        if (rekord[QStringLiteral("TYLKO_AUTOMAT")] == AppLog::kJeden)
            pokaz("lciRejestr", false);
        else
            wlacz("lciRejestr", ksiegowy);
        wlacz("lciDkm_Ksiegowosc", ksiegowy);
        return;
    }
    pokaz("lciRejestr", false);
    pokaz("lciDokumentKsiegowy", false);
}

void TfrDkmEdc::ckDokumentKsiegowyPropertiesChange()
{
    UstawGrupeKsiegowanie(zaznaczonyDkmEdc(ckDokumentKsiegowy));
}

// Applies the rules that follow from the group, RODZAJ, code and PODMIOT_STATUS of the kind. It
// has to run before ControlsDep(5), which reads CENY_SPRZEDAZY after this method may have set it
// to 1.
void TfrDkmEdc::SetControls()
{
    const int g = grupa();
    const int d = rodzaj();
    const QString kod = wartosc("KOD");
    pokaz("lcgSzczegoly", kod != QLatin1String("RPR"));
    // Separate numbering per warehouse can be switched only in group 0; elsewhere the box keeps
    // its value but is locked.
    ckNumeracja_Magazynow_Oddzielna->setEnabled(g == 0);
    const bool kontrahenci = wartosc("PODMIOT_STATUS") != QLatin1String("-1");
    pokaz("lcgKontrahenci", kontrahenci);

    // Reservations need RODZAJ 1 along with group 3 or 5: group 3 with RODZAJ 0 does not show
    // them.
    const bool rezerwacje = d == 1 && (g == 3 || g == 5);
    pokaz("lcgRezerwacje", rezerwacje);
    if (rezerwacje) {
        pokaz("lcgTerminowa", kod == QLatin1String("RPR"));
        ckRezerwacja_Czesciowa->setEnabled(false);
        ckRezerwacja_Automatyczna->setEnabled(true);
    }

    // Group 0 qualifies when incoming, groups 1 and 3 in either direction. An outgoing kind of
    // group 0 gets the section only under the code "WZ".
    const bool ceny = (g == 0 && d == 0) || kod == QLatin1String("WZ") || g == 1 || g == 3;
    pokaz("lcgCeny", ceny);
    if (ceny) {
        if (d == 0) {
            lcgCeny->setCaption(QStringLiteral(" Obsługa cen zakupu "));
            // Relies on the editor holding a QCheckBox as a child, since the caption is changed on
            // that inner box.
            ckDokument_Walutowy->findChild<QCheckBox *>()->setText(
                QStringLiteral("Możliwość ewidencji cen w walucie obcej"));
        }
        // For incoming kinds and for group 1 prices are required, so the choice is set to 1 and
        // locked. WczytajWartosci takes the lock as a sign that the value was not the user's
        // choice.
        if (d == 0 || g == 1) {
            rgCeny_Sprzedazy->setValue(1);
            rgCeny_Sprzedazy->setEnabled(false);
        }
        if (g > 1) {
            ckRozrachunki->setEnabled(false);
            ckFinanse->setEnabled(false);
        }
    }

    const bool zamowienie = g == 3 && d == 1;
    pokaz("lciTydzien_Produkcyjny", zamowienie);
    pokaz("lciTransport", zamowienie);
    // The page appears when at least one of these four sections applies, so a kind with none of
    // them is not given the tab.
    pokaz("lcgOpcje", kontrahenci || rezerwacje || ceny || zamowienie);
    pokaz("lcgObce", ((g == 1 || g == 0) && d == 0) || zamowienie);
}

// Each number stands for one set of dependent controls: 4 the foreign document's label, 5 prices,
// 10 the term of a reservation, 11 the correction kind. Sections 1 to 3 are accepted and do
// nothing; an unknown number brings up an error message.
void TfrDkmEdc::ControlsDep(int sekcja)
{
    switch (sekcja) {
    case 1:
    case 2:
    case 3: break;
    case 4: {
        const QString status = wartosc("DOKUMENT_OBCY_STATUS");
        edDokument_Obcy_Nazwa->setEnabled(status != QLatin1String("0") && status != QLatin1String("-1"));
        break;
    }
    case 5: {
        const int g = grupa();
        const int cena = wartosc("CENY_SPRZEDAZY").toInt();
        // Group 1 with prices at 0 enables both boxes, while group 3 keeps them locked at any
        // price setting. An empty price value reads as 0 and so counts as optional.
        const bool rozliczenia = (g == 0 || g == 1) && cena >= 0;
        ckFinanse->setEnabled(rozliczenia);
        ckRozrachunki->setEnabled(rozliczenia);
        ckDokument_Walutowy->setEnabled(cena >= 0 && rodzaj() == 0);
        // The boxes are cleared as well as locked, so that a tick left from an earlier choice is
        // not saved for a kind without prices.
        if (cena == -1)
            for (w::CheckBoxEdit *ck : {ckRozrachunki, ckFinanse, ckDokument_Walutowy})
                zaznaczDkmEdc(ck, false);
        break;
    }
    case 10: {
        const bool terminowa = zaznaczonyDkmEdc(ckRezerwacja_Terminowa);
        meCzas_Trwania_Rezerwacji->setEnabled(terminowa);
        // Zero days is how "no term" is stored: BeforeShow ticks the box only for a value above 0.
        // Without this reset the box would come back ticked on the next opening.
        if (!terminowa)
            meCzas_Trwania_Rezerwacji->setValue(0);
        break;
    }
    case 11: pokaz("lcgKorekta", CzyMoznaEdytowacKorekte()); break;
    default:
        AppIF->Kom(QStringLiteral("Próba wywołania nieistniejącej sekcji ") + QString::number(sekcja)
                       + QStringLiteral("!"),
                   vynKmn::kmnBlad);
    }
}

void TfrDkmEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    SetControls();
    ControlsDep(4);
    ControlsDep(5);
    // The box has no column of its own and is derived from the days: 14 ticks it, 0 or an empty
    // value does not. This must come before ControlsDep(10), which would find the box unticked and
    // reset the stored days to 0.
    zaznaczDkmEdc(ckRezerwacja_Terminowa, wartosc("CZAS_TRWANIA_REZERWACJI").toInt() > 0);
    ControlsDep(10);
    ControlsDep(11);
    // Asked after SetControls has decided which pages show. For the code "RPR" the details page is
    // hidden, so the form opens on index 1, the options.
    lcgTabbed->setItemIndex(w::LayoutGroup::isItemVisible(lcgTabbed, QStringLiteral("lcgSzczegoly")) ? 0 : 1);
    UstawGrupeKsiegowanie(zaznaczonyDkmEdc(ckDokumentKsiegowy));
    SetFormWeightAndHeight();
}

// Works on a copy, v, and hands it over only at the end, replacing what the caller's map held.
// Mind the case: `wartosci` is the result, while the member `Wartosci` holds values given to the
// form.
void TfrDkmEdc::WczytajWartosci(TMapa *wartosci)
{
    if (!wartosci)
        return;
    TMapa v = Kontrolki ? Kontrolki->GetValuesFromControls(false) : TMapa();
    // Returns a reference to the entry, so even reading a missing column creates it empty. The
    // emplace below then finds the key taken and does not fill it.
    const auto tekst = [&v](const char *kolumna) -> QString & { return v[QLatin1String(kolumna)]; };
    if (tekst("CZAS_TRWANIA_REZERWACJI").isEmpty())
        tekst("CZAS_TRWANIA_REZERWACJI") = QStringLiteral("0");
    // Without a stored correction kind the column goes out as null, whatever the combo holds.
    if (!CzyMoznaEdytowacKorekte())
        tekst("FK_DKM_DKM") = AppLog::kNull;
    // A clone arrives here without a code, as LogDkm::Klonuj empties it, and takes its signature
    // instead: signature "FV2" gives code "FV2".
    if (tekst("KOD").isEmpty())
        tekst("KOD") = tekst("SYGNATURA");
    // Brings in values that no control delivers. emplace never replaces an entry, so what the
    // controls returned wins, and empty values are passed over.
    if (Wartosci)
        for (const auto &[kolumna, wartosc] : *Wartosci)
            if (!wartosc.isEmpty())
                v.emplace(kolumna, wartosc);
    // When the choice was locked or hidden, the control may hold the 1 that SetControls put there.
    // In edit mode the column is therefore left out of the result; a new kind takes the value
    // given to the form.
    const bool cenyZablokowane = rodzaj() == 0 || !rgCeny_Sprzedazy->isEnabled() || lcgCeny->isHidden();
    if (cenyZablokowane) {
        if (TrybEdycji)
            v.erase(QStringLiteral("CENY_SPRZEDAZY"));
        else
            tekst("CENY_SPRZEDAZY") = AppLog::vynValue(Wartosci, QStringLiteral("CENY_SPRZEDAZY"));
    }
    // An id below 1 means that no register is chosen, so null goes out instead of a 0 that would
    // name a record.
    if (m_rejestr->GetId() < 1)
        tekst("FK_RVT") = AppLog::kNull;
    // Without the accounting box the register is dropped, except for the codes "FWZ" and "KFW",
    // which keep theirs. The identifier is emptied only in group 1, the one group where
    // UstawGrupeKsiegowanie leaves the box visible.
    if (!zaznaczonyDkmEdc(ckDokumentKsiegowy)) {
        const QString kod = tekst("KOD");
        if (kod != QLatin1String("FWZ") && kod != QLatin1String("KFW"))
            tekst("FK_RVT") = AppLog::kNull;
        if (tekst("GRUPA") == AppLog::kJeden)
            tekst("DKM_KSIEGOWOSC") = QString();
    }
    *wartosci = std::move(v);
}

void TfrDkmEdc::btTestClick()
{
    // The sample number is built from the values on screen, so a format can be tried before it is
    // saved. Without AppData the warehouse passed on is empty.
    TMapa wartosci = Kontrolki ? Kontrolki->GetValuesFromControls(false) : TMapa();
    const QString magazyn = AppData ? AppLog::vynValue(&AppData->Magazyn(), QStringLiteral("ID")) : QString();
    stxTest->setText(
        LogCommon::FormatNumeruDokumentu(&wartosci, QStringLiteral("1234"), magazyn, edSeria_Domyslna->text()));
}
