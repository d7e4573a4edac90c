// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrKnt2PrdEdc.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uCatEdytory.h"
#include "uCatListy.h"
#include "uLogCommon.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynTable.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>

namespace w = vyn::widgets;
using AppLog::vynValue;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// Builds and drives the form for one contractor-product link. The constructor creates the editors,
// lays them out in groups and connects their signals; PrzypiszKontrolki binds the editors to
// database fields; AfterCreate brings the dependent parts in line with the loaded values. From
// then on changes go through ControlsDep, whose sections refresh the fraction, the contact list
// and the conversion row. WczytajWartosci collects the values for saving and replaces those whose
// visible control differs from the bound one. The id wrappers, such as m_kontrahent, are null
// until PrzypiszKontrolki has run.
QLabel *napisKnt2PrdEdc(const char *nazwa, const char *tekst = "")
{
    auto *l = new QLabel(QString::fromUtf8(tekst));
    l->setObjectName(QLatin1String(nazwa));
    return l;
}

w::CalcEdit *kalkulator(const char *nazwa, const char *pozycja)
{
    return vyn::views::Kalkulator(QLatin1String(nazwa), pozycja);
}

// A row of the group: the captioned control and a label after it.
void zJednostka(w::LayoutGroup *grupa, const char *nazwa, const char *podpis, QWidget *kontrolka, QLabel *za)
{
    // One base name gives three: "Zamawiac_Po" makes the group "lcgZamawiac_Po" and the items
    // "Zamawiac_Po" and "Zamawiac_PoJm".
    auto *wiersz = new w::LayoutGroup(QStringLiteral("lcg") + QLatin1String(nazwa), w::LayoutGroup::Horizontal);
    Pozycja(wiersz, QLatin1String(nazwa), QString::fromUtf8(podpis), kontrolka);
    Pozycja(wiersz, QLatin1String(nazwa) + QStringLiteral("Jm"), QString(), za)->setCaptionVisible(false);
    grupa->addItem(wiersz);
}

// Finds the layout item by its object name at run time. A name that matches nothing is passed over
// without a message, so these strings must follow any renaming of the items.
void wylacz(QWidget *forma, const char *pozycja)
{
    if (auto *p = forma->findChild<QWidget *>(QLatin1String(pozycja)))
        p->setEnabled(false);
}

// Gives a system constant as text, the form in which the id wrappers below take their default.
QString systemowa(const char *stala)
{
    return QString::number(AppLog::System(QLatin1String(stala)));
}

}   // namespace

TfrKnt2PrdEdc::TfrKnt2PrdEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner),
      ulamek("cePrzelicznik_Licznik", "cePrzelicznik_Mianownik", "ceDziesietny", "cxerIlosc", "Zwykły", "Dziesiętny")
{
    setObjectName(QStringLiteral("frKnt2PrdEdc"));
    // The contractor side is tested first, so its title is used for new and existing links alike;
    // edycja decides between the other two.
    cat::TytulFormularza(*this,
                         odKontrahenta() ? QStringLiteral(" · ASORTYMENT · ")
                             : edycja    ? QStringLiteral(" · EDYCJA DOSTAWCY · ")
                                         : QStringLiteral(" · NOWY DOSTAWCA · "));
    edFk_Prd = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Prd"), w::EditKind::ButtonEdit);
    edFk_Knt = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Knt"), w::EditKind::ButtonEdit, 1);
    ckDomyslny = Edytor<w::CheckBoxEdit>(QStringLiteral("ckDomyslny"), w::EditKind::CheckBox);
    edKod_U_Dostawcy = Edytor<w::TextEdit>(QStringLiteral("edKod_U_Dostawcy"), w::EditKind::Text);
    edKod_Kreskowy = Edytor<w::TextEdit>(QStringLiteral("edKod_Kreskowy"), w::EditKind::Text);
    cbFk_Jm = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Jm"), w::EditKind::ComboBox);
    ceZamawiac_Po = kalkulator("ceZamawiac_Po", "cxerIlosc");
    ceMinimalna_Wielkosc_Dostawy = kalkulator("ceMinimalna_Wielkosc_Dostawy", "cxerIlosc");
    ceCzas_Realizacji_Dostawy = kalkulator("ceCzas_Realizacji_Dostawy", "cxerIloscCalkowita");
    ceCena_Katalogowa = kalkulator("ceCena_Katalogowa", "cxerCena");
    cbFk_Wlt = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Wlt"), w::EditKind::ComboBox);
    dtData_Wprowadzenia_Ceny_Katalog =
        Edytor<w::DateEdit>(QStringLiteral("dtData_Wprowadzenia_Ceny_Katalog"), w::EditKind::Date);
    cbFk_Okn = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Okn"), w::EditKind::ComboBox);
    meUwagi = Edytor<w::MemoEdit>(QStringLiteral("meUwagi"), w::EditKind::Memo);
    ckDziesietny = Edytor<w::CheckBoxEdit>(QStringLiteral("ckDziesietny"), w::EditKind::CheckBox);
    laFk_Okn = Edytor<w::LabelEdit>(QStringLiteral("laFk_Okn"), w::EditKind::Label);
    lclPrzelicznik = napisKnt2PrdEdc("lclPrzelicznik");
    laJm_Bazowa = napisKnt2PrdEdc("laJm_Bazowa");
    laJmZamawiac = napisKnt2PrdEdc("laJmZamawiac");
    laJmMinimalna = napisKnt2PrdEdc("laJmMinimalna");
    laTelefon = napisKnt2PrdEdc("laTelefon");

    // The product's layout item is disabled from the start, which is why edFk_Prd gets no button
    // handler below.
    Pozycja(lcgMainHeaderControls, QStringLiteral("Asortyment"), QStringLiteral("Asortyment"), edFk_Prd)
        ->setEnabled(false);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Dostawca"), QStringLiteral("Dostawca"), edFk_Knt);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Domyslny"), QStringLiteral("Domyślny"), ckDomyslny);

    w::LayoutGroup *identyfikacja = cat::Grupa("lcgIdentyfikacja", w::LayoutGroup::Vertical, "Identyfikacja");
    Pozycja(identyfikacja, QStringLiteral("Kod_U_Dostawcy"), QStringLiteral("Kod u dostawcy"), edKod_U_Dostawcy);
    Pozycja(identyfikacja, QStringLiteral("Kod_Kreskowy"), QStringLiteral("Kod kreskowy u dostawcy"), edKod_Kreskowy);
    lcgMainControls->addItem(identyfikacja);

    w::LayoutGroup *zamowienia = cat::Grupa("lcgSzczegoly", w::LayoutGroup::Vertical, "Szczegóły zamówień");
    Pozycja(zamowienia, QStringLiteral("Jm"), QStringLiteral("Jm"), cbFk_Jm);
    // The row reads from left to right as a sentence after the fraction type: "1 box =", the
    // number fields, then the product's base unit. cbFk_JmPropertiesChange writes the first label
    // and BeforeShow the last.
    w::LayoutGroup *przelicznik = cat::Grupa("lcgPrzelicznik", w::LayoutGroup::Horizontal);
    Pozycja(przelicznik, QStringLiteral("TypUlamka"), QStringLiteral("Typ ułamka"), ulamek.rgRodzaj);
    Pozycja(przelicznik, QStringLiteral("Przelicznik"), QString(), lclPrzelicznik)->setCaptionVisible(false);
    ulamek.Wstaw(przelicznik);
    Pozycja(przelicznik, QStringLiteral("Jm_Bazowa"), QString(), laJm_Bazowa)->setCaptionVisible(false);
    zamowienia->addItem(przelicznik);
    auto *kreska = new QFrame;
    kreska->setObjectName(QStringLiteral("lcSeparator"));
    kreska->setFrameShape(QFrame::HLine);
    zamowienia->addItem(kreska);
    zJednostka(zamowienia, "Zamawiac_Po", "Zamawiać po", ceZamawiac_Po, laJmZamawiac);
    zJednostka(zamowienia, "Minimalna_Wielkosc_Dostawy", "Min. wielkość dostawy", ceMinimalna_Wielkosc_Dostawy,
               laJmMinimalna);
    zJednostka(zamowienia, "Czas_Realizacji_Dostawy", "Czas oczekiwania", ceCzas_Realizacji_Dostawy,
               napisKnt2PrdEdc("laDni", "dni"));
    lcgMainControls->addItem(zamowienia);

    w::LayoutGroup *ceny = cat::Grupa("lcgCeny", w::LayoutGroup::Vertical, "Ceny zakupu");
    Pozycja(ceny, QStringLiteral("Cena_Katalogowa"), QStringLiteral("Cena umowna"), ceCena_Katalogowa);
    Pozycja(ceny, QStringLiteral("Fk_Wlt"), QStringLiteral("Waluta"), cbFk_Wlt);
    Pozycja(ceny, QStringLiteral("Data_Wprowadzenia"), QStringLiteral("Data wprowadzenia"),
            dtData_Wprowadzenia_Ceny_Katalog);
    lcgMainControls->addItem(ceny);

    w::LayoutGroup *osoba = cat::Grupa("lcgOsoba", w::LayoutGroup::Vertical, "Osoba kontaktowa");
    Pozycja(osoba, QStringLiteral("Fk_Okn"), QStringLiteral("Imię i nazwisko"), cbFk_Okn);
    Pozycja(osoba, QStringLiteral("Telefon"), QStringLiteral("Nr telefonu"), laTelefon);
    lcgMainControls->addItem(osoba);

    w::LayoutGroup *uwagi = cat::Grupa("lcgUwagi", w::LayoutGroup::Vertical, "Uwagi");
    Pozycja(uwagi, QStringLiteral("Uwagi"), QString(), meUwagi)->setCaptionVisible(false);
    lcgMainControls->addItem(uwagi);
    // These two controls are bound to database fields but have no visible place. They bring in the
    // stored fraction type and contact person, which AfterCreate copies to rgRodzaj and cbFk_Okn;
    // saving reads the visible controls instead.
    for (auto [nazwa, ukryta] : {std::pair<const char *, QWidget *>{"Dziesietny", ckDziesietny}, {"Okn", laFk_Okn}})
        Pozycja(lcgMainControls, QLatin1String(nazwa), QString(), ukryta)->setVisible(false);

    // These signals can arrive while the form is still being filled. ControlsDep therefore returns
    // until Utworzony is set, and cbFk_OknPropertiesChange tests m_kontakt before using it.
    connect(edFk_Knt, &w::EditorWidget::buttonClicked, this, [this](int b) { edFk_KntPropertiesButtonClick(b); });
    connect(edFk_Knt, &w::EditorWidget::valueChanged, this, [this] { ControlsDep(2); });
    connect(cbFk_Jm, &w::EditorWidget::valueChanged, this, [this] { cbFk_JmPropertiesChange(); });
    connect(cbFk_Okn, &w::EditorWidget::valueChanged, this, [this] { cbFk_OknPropertiesChange(); });
    connect(ulamek.rgRodzaj, &w::EditorWidget::valueChanged, this, [this] { ControlsDep(1); });
}

// Reads the values map held by the base class, so it already works in the constructor, where the
// title needs it. A missing key counts as "0".
bool TfrKnt2PrdEdc::odKontrahenta() const
{
    return vynValue(Wartosci, QStringLiteral("PRD_2_KNT"), QStringLiteral("0")) == u"1";
}

void TfrKnt2PrdEdc::PrzypiszKontrolki()
{
    // The second argument is the default id as text: "0" for the product, system constants for the
    // supplier, unit and currency.
    m_produkt = new TvynEditId2(edFk_Prd, QStringLiteral("0"));
    m_kontrahent = new TvynEditId2(edFk_Knt, systemowa("KNT_NIEOKRESLONY"));
    m_jednostka = new TvynComboBoxId2(cbFk_Jm, systemowa("JM_PODSTAWOWA"), false);
    m_waluta = new TvynComboBoxId2(cbFk_Wlt, systemowa("WLT_PODSTAWOWA"), false);
    m_kontakt = new TvynComboBoxId2(cbFk_Okn, QStringLiteral("0"), false);
    if (AppIF) {
        m_kontrahent->SetView(AppIF->Tables.Val(IDX("MI_KNT")), QStringLiteral("KOD"), QString());
        m_produkt->SetView(AppIF->Tables.Val(IDX("MI_PRD")), QStringLiteral("KOD"), QString());
        m_jednostka->SetView(AppIF->Tables.Val(IDX("MI_JM")), QStringLiteral("SYMBOL"), QString(),
                             QStringLiteral("SYMBOL"));
        m_waluta->SetView(AppIF->Tables.Val(IDX("MI_WLT")), QStringLiteral("KOD"), QString(), QStringLiteral("KOD"));
        // The condition 1 = 0 matches no rows, so the contact list starts empty. ControlsDep(2)
        // replaces it with the condition for the chosen supplier.
        m_kontakt->SetViewNoFill(AppIF->Tables.Val(IDX("MI_OKN")), QStringLiteral("IMIE || ' ' || NAZWISKO"),
                                 QStringLiteral(" WHERE 1 = 0"), QStringLiteral("NAZWISKO"));
    }
    // Set while the list is still empty, ahead of the first ControlsDep(2).
    m_kontakt->SetProperty(QStringLiteral("FIRST_POSITION"), QStringLiteral("BRAK"));
    // The decimal field has no entry in the map below, so no default reaches it that way and it
    // gets its 1 here.
    ulamek.dziesietny->setValue(1.0);
    // Shortens the binding of a number field; the default is given as text, for example "1" for
    // the order multiple.
    const auto liczba = [](w::CalcEdit *e, const char *domyslna) {
        return new TvynDbControl2(e, QLatin1String(domyslna), 0);
    };
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_PRD")] = {m_produkt, QStringLiteral("Asortyment"), 10, false};
    m[QStringLiteral("FK_KNT")] = {m_kontrahent, QStringLiteral("Dostawca"), 10, true};
    m[QStringLiteral("KOD_U_DOSTAWCY")] = {new TvynDbControl2(edKod_U_Dostawcy, QString(), 0),
                                           QStringLiteral("Kod u dostawcy"), 50, true};
    m[QStringLiteral("ZAMAWIAC_PO")] = {liczba(ceZamawiac_Po, "1"), QStringLiteral("Zamawiać po"), 12, true};
    m[QStringLiteral("MINIMALNA_WIELKOSC_DOSTAWY")] = {liczba(ceMinimalna_Wielkosc_Dostawy, "0"),
                                                       QStringLiteral("Min. wielkość dostawy"), 12, true};
    m[QStringLiteral("CZAS_REALIZACJI_DOSTAWY")] = {liczba(ceCzas_Realizacji_Dostawy, "1"),
                                                    QStringLiteral("Czas realizacji dostawy"), 10, true};
    // The numerator and denominator are the stored form of the conversion for both fraction types.
    // Their defaults 1 and 1 mean that one purchase unit equals one base unit.
    m[QStringLiteral("JM_PRZELICZNIK_LICZNIK")] = {liczba(ulamek.licznik, "1"), QStringLiteral("Przelicznik licznik"),
                                                   12, true};
    m[QStringLiteral("JM_PRZELICZNIK_MIANOWNIK")] = {liczba(ulamek.mianownik, "1"),
                                                     QStringLiteral("Przelicznik mianownik"), 12, true};
    m[QStringLiteral("FK_WLT")] = {m_waluta, QStringLiteral("Waluta"), 10, true};
    m[QStringLiteral("DOMYSLNY")] = {new TvynDbControl2(ckDomyslny, &TAppInterface::CheckBoxStd, true),
                                     QStringLiteral("Domyślny"), 10, true};
    m[QStringLiteral("CENA_KATALOGOWA")] = {liczba(ceCena_Katalogowa, "0"), QStringLiteral("Cena umowna"), 12, true};
    m[QStringLiteral("KOD_KRESKOWY_U_DOSTAWCY")] = {new TvynDbControl2(edKod_Kreskowy, QString(), 0),
                                                    QStringLiteral("Kod kreskowy u dostawcy"), 20, true};
    m[QStringLiteral("UWAGI")] = {new TvynDbControl2(meUwagi, QString(), 0), QStringLiteral("Uwagi"), 500, true};
    // The default is the "_@NULL" marker, so a price date left blank stands for no date rather
    // than for some fixed day.
    m[QStringLiteral("DATA_WPROWADZENIA_CENY_KATALOG")] = {
        new TvynDbControl2(dtData_Wprowadzenia_Ceny_Katalog, QStringLiteral("_@NULL"), QDateTime()),
        QStringLiteral("Data ceny umownej"), 0, true};
    m[QStringLiteral("ULAMEK_DZIESIETNY")] = {new TvynDbControl2(ckDziesietny, &TAppInterface::CheckBoxStd, false),
                                              QStringLiteral("Typ ułamka"), 10, true};
    m[QStringLiteral("FK_K2P_JM")] = {m_jednostka, QStringLiteral("Jm"), 10, true};
    // The person's id is bound to the hidden label, not to the combo box. The combo has no rows
    // until the supplier is known and could not show the id at loading time; the label keeps it
    // for AfterCreate.
    m[QStringLiteral("FK_K2P_OKN")] = {new TvynDbControl2(laFk_Okn, QStringLiteral("0")), QStringLiteral("Osoba"), 50,
                                       true};
    RejestrujKontrolki(&m);
}

void TfrKnt2PrdEdc::AfterCreate()
{
    TxfrEdycja::AfterCreate();
    // The stored flag selects the type: 1 for decimal, 0 for the plain fraction. This has to come
    // before ControlsDep(1), which reads the type.
    ulamek.rgRodzaj->setValue(cat::Zaznaczony(ckDziesietny) ? 1 : 0);
    ControlsDep(1);
    // Fills the contact list for the loaded supplier, and must come before ChangeId below, which
    // selects a person from that list.
    ControlsDep(2);
    ControlsDep(3);
    cbFk_JmPropertiesChange();
    // Text that is not a number, such as an empty label, becomes 0, meaning no person.
    m_kontakt->ChangeId(vyn::rtl::StrToIntDef(laFk_Okn->value().toString(), 0));
    cbFk_OknPropertiesChange();
}

void TfrKnt2PrdEdc::BeforeShow()
{
    // Run again right before showing, so that the fields on view match the current fraction type.
    ControlsDep(1);
    TxfrEdycja::BeforeShow();
    laJm_Bazowa->setText(LogCommon::KodJm(jmProduktu()));
    // An existing default link keeps its flag: the box is locked when it is ticked. An unticked
    // box stays open, so that the link can be made the default, and a new link is not locked at
    // all.
    if (TrybEdycji && cat::Zaznaczony(ckDomyslny))
        wylacz(this, "lciDomyslny");
    if (odKontrahenta())
        wylacz(this, "lciDostawca");
}

// Takes the base unit's id from the product record. The result is empty while m_produkt is null.
QString TfrKnt2PrdEdc::jmProduktu() const
{
    return m_produkt ? m_produkt->GetValue(QStringLiteral("FK_JM")) : QString();
}

void TfrKnt2PrdEdc::ControlsDep(int sekcja)
{
    // Editor signals can call this before the form is complete; the sections below use wrappers
    // such as m_jednostka without a null test and rely on this return.
    if (!Utworzony)
        return;
    switch (sekcja) {
    case 1: {
        const int typ = ulamek.Typ();
        if (typ == 1) {
            // The decimal field is not stored by itself, so it is refilled from the numerator. A
            // numerator of 12 gives 12, while 0 or a negative one gives 1.
            const double licznik = ulamek.Licznik();
            ulamek.dziesietny->setValue(licznik > 0 ? licznik : 1.0);
        }
        ulamek.Pokaz(this, typ);
        // On a new link each change of type starts again from 1, or from 1/1 for the plain
        // fraction. An existing link keeps its numbers.
        if (!TrybEdycji) {
            if (typ == 1) {
                ulamek.dziesietny->setValue(1.0);
            } else {
                ulamek.licznik->setValue(1.0);
                ulamek.mianownik->setValue(1.0);
            }
        }
        break;
    }
    case 2: {
        TvynTable *osoby = AppIF ? AppIF->Tables.Val(IDX("MI_OKN")) : nullptr;
        // m_kontrahent needs no test of its own: PrzypiszKontrolki creates it before m_kontakt.
        // Supplier 7 gives the condition FK_KNT = "7".
        if (osoby && m_kontakt) {
            const TAppMapa warunek{{QStringLiteral("FK_KNT"), QString::number(m_kontrahent->GetId())}};
            m_kontakt->ChangeWhere(osoby->MakeWhere(&warunek, QString()));
        }
        break;
    }
    case 3: {
        QString kod;
        // An empty unit id turns into 0 through toInt before the lookup by primary key.
        if (TvynTable *jm = AppIF ? AppIF->Tables.Val(IDX("MI_JM")) : nullptr)
            jm->SelectFieldPk(kod, QStringLiteral("KOD"), QString::number(jmProduktu().toInt()));
        // The units are compared by code, not by id. If the product is kept in "szt" and "szt" is
        // chosen, the conversion row is hidden; with "kg" it is shown.
        const bool inna = m_jednostka->GetValue(QStringLiteral("KOD")) != kod;
        w::LayoutGroup::setItemVisible(this, QStringLiteral("lcgPrzelicznik"), inna);
        // The hidden fields would otherwise keep a ratio typed for an earlier unit and save it
        // unseen.
        if (!inna)
            ulamek.Jedynki();
        break;
    }
    // An unknown section number changes nothing on the form and reports an error when the
    // application interface is present.
    default:
        if (AppIF)
            AppIF->Kom(QStringLiteral("Próba wywołania nieistniejącej sekcji %1!").arg(sekcja), vynKmn::kmnBlad, 0);
    }
}

void TfrKnt2PrdEdc::edFk_KntPropertiesButtonClick(int przycisk)
{
    if (przycisk != 0 || !AppIF)
        return;
    const int knt = IDX("MI_KNT");
    // The map asks for the list without details and passes the current supplier's id as the row to
    // locate.
    TAppMapa params{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")},
                    {QStringLiteral("_@LOCATE"), QString::number(m_kontrahent->GetId())}};
    m_kontrahent->ChangeId(AppIF->fmLista(knt, true, knt, knt, &params, this));
    // Comes after ChangeId, because section 2 reads the supplier's id from m_kontrahent.
    ControlsDep(2);
}

void TfrKnt2PrdEdc::cbFk_JmPropertiesChange()
{
    // The text comes from the inner QComboBox, and is empty if there is none. Choosing "kg" puts
    // "kg" after both quantities and "1 kg =" before the conversion.
    const QString jm = cbFk_Jm->findChild<QComboBox *>() ? cbFk_Jm->findChild<QComboBox *>()->currentText() : QString();
    laJmZamawiac->setText(jm);
    laJmMinimalna->setText(jm);
    lclPrzelicznik->setText(QStringLiteral("1 ") + jm + QStringLiteral(" ="));
    // The new unit may be the product's base unit or may have stopped being it, so the conversion
    // row is decided again.
    ControlsDep(3);
}

void TfrKnt2PrdEdc::cbFk_OknPropertiesChange()
{
    // With no person chosen the id is 0 and the telephone is cleared, so the previous person's
    // number does not stay on the form.
    laTelefon->setText(m_kontakt && m_kontakt->GetId() > 0 ? m_kontakt->GetValue(QStringLiteral("TELEFON_DOMYSLNY"))
                                                           : QString());
}

void TfrKnt2PrdEdc::WczytajWartosci(TMapa *wartosci)
{
    // The base class goes first, because the lines below overwrite entries taken from the hidden
    // controls. Those controls are not updated when the user picks another person or fraction
    // type.
    TxfrEdycja::WczytajWartosci(wartosci);
    if (!wartosci)
        return;
    // Id 0 is saved as "_@NULL" rather than "0", so a link without a contact person does not refer
    // to a person numbered 0.
    const int osoba = m_kontakt ? m_kontakt->GetId() : 0;
    (*wartosci)[QStringLiteral("FK_K2P_OKN")] = osoba != 0 ? QString::number(osoba) : QStringLiteral("_@NULL");
    (*wartosci)[QStringLiteral("ULAMEK_DZIESIETNY")] = ulamek.Typ() == 1 ? QStringLiteral("1") : QStringLiteral("0");
    // Runs last, so the conversion it writes under these two keys replaces what the base class put
    // there.
    ulamek.DoZapisu(wartosci, QStringLiteral("JM_PRZELICZNIK_LICZNIK"), QStringLiteral("JM_PRZELICZNIK_MIANOWNIK"));
}
