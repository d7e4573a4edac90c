// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrPrzEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynDbControls2.h"
#include "uvynDbEngine.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"

#include <QDateTime>
#include <QLabel>
#include <QToolButton>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// Builds and runs the shipment's edit form. The constructor creates the editors and lays them out,
// PrzypiszKontrolki ties them to the table's columns, and RamkiZalezne adds the tab with the
// linked documents. WczytajWartosci adjusts the shipping method in the values, while the two
// button handlers draw a number from the database and copy a contractor's address. The handlers
// only fill boxes; they save nothing themselves.
w::TextEdit *przTekst(const char *nazwa)
{
    return Edytor<w::TextEdit>(QLatin1String(nazwa), w::EditKind::Text);
}

// Makes a row inside the group, so that an editor and its companion, such as the number and its
// button, stand side by side.
w::LayoutGroup *przRzad(w::LayoutGroup *grupa, const char *nazwa)
{
    auto *rzad = new w::LayoutGroup(QLatin1String(nazwa), w::LayoutGroup::Horizontal);
    grupa->addItem(rzad);
    return rzad;
}

// The addressee's boxes and the contractor's columns that fill them.
struct PoleAdresu
{
    // A pointer to a member, so that one constant table can serve every instance of the form.
    w::TextEdit *TfrPrzEdc::*pole;
    const char *kolumna;
};
// Read by edFk_KntPropertiesButtonClick. The texts are column names of the contractors' table, so
// they differ from the shipment's ADRESAT_ columns.
constexpr PoleAdresu kAdres[] = {
    {&TfrPrzEdc::edAdresat_Nazwa, "NAZWA"},   {&TfrPrzEdc::edAdresat_Ulica, "ADRES"},
    {&TfrPrzEdc::edAdresat_Miasto, "MIASTO"}, {&TfrPrzEdc::edAdresat_Kodp, "KOD_POCZTOWY"},
    {&TfrPrzEdc::edAdresat_Telefon, "TEL"},
};

}   // namespace

// Creates the editors first, then places them in the order shown on the form, and connects the
// buttons last. No values are bound here; that is left to PrzypiszKontrolki.
TfrPrzEdc::TfrPrzEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frPrzEdc"));
    vyn::views::TytulFormularza(
        *this, edycja ? QStringLiteral(" · EDYCJA PRZESYŁKI · ") : QStringLiteral(" · NOWA PRZESYŁKA · "));
    dtData = Edytor<w::DateEdit>(QStringLiteral("dtData"), w::EditKind::Date);
    cbFk_Sws = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Sws"), w::EditKind::ComboBox);
    edNumer = przTekst("edNumer");
    btGenNumer = new QToolButton;
    btGenNumer->setObjectName(QStringLiteral("btGenNumer"));
    btGenNumer->setText(QStringLiteral("Generuj"));
    ckPriorytet =
        Edytor<w::CheckBoxEdit>(QStringLiteral("ckPriorytet"), w::EditKind::CheckBox, [](w::EditProperties &p) {
            p.extra[QStringLiteral("Caption")] = QStringLiteral("Priorytet");
        });
    meKwota_Pobrania = vyn::views::Kalkulator(QStringLiteral("meKwota_Pobrania"), "cxerKwota");
    meMasa = vyn::views::Kalkulator(QStringLiteral("meMasa"), "cxerIlosc");
    laKg = new QLabel(QStringLiteral("kg"));
    laKg->setObjectName(QStringLiteral("laKg"));
    edFk_Knt = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Knt"), w::EditKind::ButtonEdit);
    edAdresat_Nazwa = przTekst("edAdresat_Nazwa");
    edAdresat_Ulica = przTekst("edAdresat_Ulica");
    edAdresat_Kodp = przTekst("edAdresat_Kodp");
    edAdresat_Miasto = przTekst("edAdresat_Miasto");
    edAdresat_Telefon = przTekst("edAdresat_Telefon");
    meUwagi = Edytor<w::MemoEdit>(QStringLiteral("meUwagi"), w::EditKind::Memo);

    Pozycja(lcgMainHeaderControls, QStringLiteral("Data"), QStringLiteral("Data"), dtData);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Fk_Sws"), QStringLiteral("Sposób wysyłki"), cbFk_Sws);
    w::LayoutGroup *numer = przRzad(lcgMainControls, "lcgNumer");
    Pozycja(numer, QStringLiteral("Numer"), QStringLiteral("Nr przesyłki"), edNumer);
    Pozycja(numer, QStringLiteral("GenNumer"), QString(), btGenNumer)->setCaptionVisible(false);
    Pozycja(lcgMainControls, QStringLiteral("Priorytet"), QStringLiteral(" "), ckPriorytet);
    Pozycja(lcgMainControls, QStringLiteral("Kwota_Pobrania"), QStringLiteral("Kwota pobrania"), meKwota_Pobrania);
    w::LayoutGroup *masa = przRzad(lcgMainControls, "lcgMasa");
    Pozycja(masa, QStringLiteral("Masa"), QStringLiteral("Masa"), meMasa);
    Pozycja(masa, QStringLiteral("Kg"), QString(), laKg)->setCaptionVisible(false);
    Pozycja(lcgMainControls, QStringLiteral("Fk_Knt"), QStringLiteral("Kontrahent"), edFk_Knt);
    auto *adres = new w::LayoutGroup(QStringLiteral("lcgAdres"), w::LayoutGroup::Vertical);
    adres->setCaption(QStringLiteral("Adres dostawy"));
    lcgMainControls->addItem(adres);
    Pozycja(adres, QStringLiteral("Adresat_Nazwa"), QStringLiteral("Nazwa"), edAdresat_Nazwa);
    Pozycja(adres, QStringLiteral("Adresat_Ulica"), QStringLiteral("Adres"), edAdresat_Ulica);
    Pozycja(adres, QStringLiteral("Adresat_Kodp"), QStringLiteral("Kod pocztowy"), edAdresat_Kodp);
    Pozycja(adres, QStringLiteral("Adresat_Miasto"), QStringLiteral("Miasto"), edAdresat_Miasto);
    Pozycja(adres, QStringLiteral("Adresat_Telefon"), QStringLiteral("Telefon"), edAdresat_Telefon);
    lcgPc = new w::LayoutGroup(QStringLiteral("lcgPc"), w::LayoutGroup::Tabbed);
    // An empty place for the document list. RamkiZalezne finds it by the name "lciDok", so the two
    // must be changed together.
    lcgPc->addItem(new w::LayoutItem(QStringLiteral("lciDok"), QStringLiteral("Dokumenty")));
    auto *uwagi = new w::LayoutGroup(QStringLiteral("lcgUwagi"), w::LayoutGroup::Vertical);
    uwagi->setCaption(QStringLiteral("Uwagi"));
    Pozycja(uwagi, QStringLiteral("Uwagi"), QStringLiteral("Uwagi"), meUwagi)->setCaptionVisible(false);
    lcgPc->addItem(uwagi);
    lcgMainControls->addItem(lcgPc, 1);

    // The first button draws a number; the contractor box reports the index of the button clicked,
    // and its handler answers only to 0.
    connect(btGenNumer, &QToolButton::clicked, this, &TfrPrzEdc::btGenNumerClick);
    connect(edFk_Knt, &w::EditorWidget::buttonClicked, this, [this](int i) { edFk_KntPropertiesButtonClick(i); });
}

TfrPrzEdc::~TfrPrzEdc() = default;

// Each entry joins a column of the shipments to the control that holds its value; the keys must be
// the column names that the shipment logic reads, such as NUMER, FK_SWS and KWOTA_POBRANIA. The
// method and contractor controls are also kept as members, because the handlers need their ids.
void TfrPrzEdc::PrzypiszKontrolki()
{
    const QString opis = QStringLiteral("opis...");
    const QString pusta = AppDM && AppDM->DbE ? AppDM->DbE->NullValue : QString();
    const auto tekst = [](w::TextEdit *e) { return new TvynDbControl2(e, QString(), 0); };
    m_sposob = new TvynComboBoxId2(cbFk_Sws, QString(), false);
    // Offers a blank first position, so that a shipment can be left without a shipping method.
    m_sposob->SetProperty(QStringLiteral("FIRST_POSITION"), QStringLiteral(" "));
    // The fallback is the system's KNT_NIEOKRESLONY record, so a shipment without a chosen
    // contractor refers to that one.
    m_kontrahent = new TvynEditId2(edFk_Knt, QString::number(AppLog::System(QStringLiteral("KNT_NIEOKRESLONY"))));
    TvynDbControlLinks2 m;
    // The date defaults to today at midnight, without the time of day.
    m[QStringLiteral("DATA")] = {new TvynDbControl2(dtData, pusta, QDateTime(QDate::currentDate(), QTime(0, 0))), opis,
                                 -1, true};
    m[QStringLiteral("FK_SWS")] = {m_sposob, opis, 10, true};
    m[QStringLiteral("NUMER")] = {tekst(edNumer), opis, 50, true};
    m[QStringLiteral("PRIORYTET")] = {new TvynDbControl2(ckPriorytet, &TAppInterface::CheckBoxStd, true), opis, 10,
                                      true};
    m[QStringLiteral("KWOTA_POBRANIA")] = {new TvynDbControl2(meKwota_Pobrania, QStringLiteral("0"), 0), opis, 12,
                                           true};
    m[QStringLiteral("MASA")] = {new TvynDbControl2(meMasa, QStringLiteral("0"), 0), opis, 12, true};
    m[QStringLiteral("FK_KNT")] = {m_kontrahent, opis, 10, true};
    m[QStringLiteral("ADRESAT_NAZWA")] = {tekst(edAdresat_Nazwa), opis, 100, true};
    m[QStringLiteral("ADRESAT_ULICA")] = {tekst(edAdresat_Ulica), opis, 50, true};
    m[QStringLiteral("ADRESAT_KODP")] = {tekst(edAdresat_Kodp), opis, 10, true};
    m[QStringLiteral("ADRESAT_MIASTO")] = {tekst(edAdresat_Miasto), opis, 50, true};
    m[QStringLiteral("ADRESAT_TELEFON")] = {tekst(edAdresat_Telefon), opis, 50, true};
    m[QStringLiteral("UWAGI")] = {new TvynDbControl2(meUwagi, QString(), 0), opis, 500, true};
    RejestrujKontrolki(&m);
    // The lookup tables come from the application interface; without it both controls remain
    // registered but get no view. Methods are shown by NAZWA, contractors by KOD.
    if (AppIF) {
        m_sposob->SetView(AppIF->Tables.Val(IDX("MI_SWS")), QStringLiteral("NAZWA"), QString(), QString());
        m_kontrahent->SetView(AppIF->Tables.Val(IDX("MI_KNT")), QStringLiteral("KOD"), QString());
    }
}

// Puts the list of linked documents on its tab. When the place, the interface or the registered
// list is missing, the form still has its tabs but no document list.
void TfrPrzEdc::RamkiZalezne()
{
    Zakladki = std::make_unique<TvynZakladki>(lcgPc);
    const int n = IDX("MI_PRZDEW");
    auto *element = findChild<w::LayoutItem *>(QStringLiteral("lciDok"));
    if (!element || !AppIF || !AppIF->ListFrames.Exs(n))
        return;
    // Ties the list to this shipment by FK_PRZ and asks for it to work in a transaction, since
    // links added here belong to the shipment's own transaction.
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_PRZ")},
                    {QStringLiteral("_@FK_VALUE"), PkValue},
                    {QStringLiteral("_@TRANSACTION"), QStringLiteral("1")}};
    // Only a dependent list is registered with the tabs; for a frame of another type the cast
    // gives null and the tab stays as it is.
    if (auto *lista = qobject_cast<TxfmListaZalezna *>(AppIF->ListFrames.Val(n)(n, n, &params, this)))
        Zakladki->Rejestruj(lista, element);
}

// Completes the values after the base has done its part, so that the shipping method is present
// even when the base left it out.
void TfrPrzEdc::WczytajWartosci(TMapa *wartosci)
{
    if (!wartosci)
        return;
    TxfrEdycja::WczytajWartosci(wartosci);
    const QString klucz = QStringLiteral("FK_SWS");
    if (wartosci->find(klucz) == wartosci->end() && m_sposob)
        (*wartosci)[klucz] = QString::number(m_sposob->GetId());
    // The id 0 means no method chosen and is no key of a method, so it is passed on as the null
    // mark "_@NULL". An id of 2 stays "2". LogPrz then sees neither "1" nor "2" and asks for no
    // number and no amount.
    if ((*wartosci)[klucz] == u"0")
        (*wartosci)[klucz] = QStringLiteral("_@NULL");
}

void TfrPrzEdc::BeforeShow()
{
    // The base goes first, so the test below sees the date it has put in the box; a date already
    // there is kept.
    TxfrEdycja::BeforeShow();
    // A shipment just made (the logic's add opens it for editing) starts today like a new one.
    if (AppLog::vynValue(Params, QStringLiteral("NOWY")) == u"1" && dtData->text().trimmed().isEmpty())
        dtData->setValue(QDate::currentDate());
}

// Draws a number for the chosen method and puts it in the box. Only methods 1 and 2 have numbers,
// so any other choice, or none, ends with a message before the database is asked.
void TfrPrzEdc::btGenNumerClick()
{
    const int sposob = m_sposob ? m_sposob->GetId() : 0;
    if (sposob != 1 && sposob != 2) {
        AppIF->Kom(QStringLiteral(" Aby wygenerować numer przesyłki, należy wybrać sposób wysyłki."),
                   vynKmn::kmnInformacja);
        return;
    }
    // The question appears only when a number would be lost; any answer but yes keeps it and draws
    // nothing.
    if (!edNumer->text().isEmpty()
        && AppIF->Kom(QStringLiteral("Czy na pewno zastąpić wpisany numer przesyłki nowym?"), vynKmn::kmnZapytanie, 0)
            != vynKmn::odpTak)
        return;
    TAppMapa we{{QStringLiteral("PI_SWS_ID"), QString::number(sposob)}};
    TAppMapa wy;
    // A result of 0 or less leaves the box as it was. The procedure is one of those that
    // LogPrz::ZmienDbTech moves, so a number drawn within the edit is given back when the form is
    // closed without saving.
    if (AppLog::SPExecute(IDX("SPI_P_PRZ_POBIERZ_NUMER"), &we, &wy) > 0)
        edNumer->setValue(AppLog::vynValue(&wy, QStringLiteral("PO_NUMER")));
}

// Opens the contractors' list for a choice; closing it without one returns no key above 0 and
// changes nothing.
void TfrPrzEdc::edFk_KntPropertiesButtonClick(int przycisk)
{
    if (przycisk != 0 || !m_kontrahent || !AppIF)
        return;
    TAppMapa p{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")}};
    const int n = IDX("MI_KNT");
    const int id = AppIF->fmLista(n, true, n, n, &p, this);
    if (id <= 0)
        return;
    // Must come before the address is copied, since GetValue reads the columns of the contractor
    // now set.
    m_kontrahent->ChangeId(id);
    // The name box alone decides. With a name entered the whole address stays; with an empty one
    // all five boxes take the contractor's values, including those already filled.
    if (!edAdresat_Nazwa->text().isEmpty())
        return;
    for (const PoleAdresu &a : kAdres)
        (this->*a.pole)->setValue(m_kontrahent->GetValue(QLatin1String(a.kolumna)));
}
