// SPDX-License-Identifier: GPL-3.0-or-later
// The document header form's exchange rate, pickers and dates.
#include "ufrDewEdc.h"
#include "ufrDewEdcDane.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppData.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppWidoki.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uDicSloty.h"
#include "uvynDbControls2.h"
#include "uvynDbEngine.h"
#include "uvynFormularz.h"
#include "uvynInterface.h"
#include "uvynSql.h"
#include "uvynSystemLog.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"
#include "uvynView.h"

#include <QCheckBox>
#include <QScopedValueRollback>
#include <array>
#include <cmath>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QPalette>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;
using namespace dewedc;

// ---- the exchange rate, the choices and the dates ----

namespace {

// Rates are stored with four decimals.
bool rowneKursy(double a, double b)
{
    // The tolerance is half of the fourth decimal place: 4.3210 against 4.32104 differ by 0.00004
    // and count as equal, 4.3210 against 4.3211 differ by 0.0001 and do not.
    return std::abs(a - b) < 0.00005;
}

// The handlers with logic of their own: on a control's change or on leaving it.
struct Zdarzenie
{
    const char *kontrolka;
    // True connects the row to editingFinished, false to valueChanged.
    bool wyjscie;
    void (TfrDewEdc::*obsluga)();
};

// The button handlers of the pickers.
struct ObslugaPrzycisku
{
    const char *kontrolka;
    // Receives the index of the clicked button; the handlers act on 0 and in part on 1, and return
    // on other indexes.
    void (TfrDewEdc::*obsluga)(int);
};

}   // namespace

// Rows are matched to controls by object name, so the controls have to exist before this runs. The
// three push buttons start as null members and are used as senders directly; the layout must have
// created them by then.
void TfrDewEdc::polaczZdarzenia()
{
    // A row whose control is not found is passed over silently, so a misspelled name costs the
    // control its handler without any error.
    static const Zdarzenie kZdarzenia[] = {
        {"cbFk_Tkr", false, &TfrDewEdc::cbFk_TkrPropertiesChange},
        {"dtKwl_Z_Dnia", false, &TfrDewEdc::sprawdzKurs},
        {"meKwl_Kurs", true, &TfrDewEdc::sprawdzKurs},
        {"edKwl_Numer_Tabeli", true, &TfrDewEdc::sprawdzKurs},
        {"dtData_Wystawienia", false, &TfrDewEdc::dtData_WystawieniaPropertiesEditValueChanged},
        {"dtDokument_Data_Wystawienia", false, &TfrDewEdc::dtDokument_Data_WystawieniaPropertiesEditValueChanged},
        {"dtTermin_Zaplaty", false, &TfrDewEdc::dtTermin_ZaplatyPropertiesChange},
        {"edFk_Knt", false, &TfrDewEdc::edFk_KntPropertiesChange},
        {"edFk_Dew_Korygowany", false, &TfrDewEdc::edFk_Dew_KorygowanyPropertiesChange},
        {"cbTydzien_Produkcyjny", true, &TfrDewEdc::dtData_WystawieniaExit},
    };
    // edFk_Knt and edKnt_Kod share one handler: a contractor chosen from either field ends up in
    // the edFk_Knt picker.
    static const ObslugaPrzycisku kPrzyciski[] = {
        {"edFk_Knt", &TfrDewEdc::edFk_KntPropertiesButtonClick},
        {"edKnt_Kod", &TfrDewEdc::edFk_KntPropertiesButtonClick},
        {"edFk_Knt2", &TfrDewEdc::edFk_Knt2PropertiesButtonClick},
        {"edFk_Dew_Adr", &TfrDewEdc::edFk_Dew_AdrPropertiesButtonClick},
        {"edFk_Dew_Prc", &TfrDewEdc::edFk_Dew_PrcPropertiesButtonClick},
    };
    // Both signals go through one conditional expression, which compiles only while they have the
    // same signature.
    for (const Zdarzenie &z : kZdarzenia)
        if (auto *e = findChild<w::EditorWidget *>(QLatin1String(z.kontrolka)))
            connect(e, z.wyjscie ? &w::EditorWidget::editingFinished : &w::EditorWidget::valueChanged, this, z.obsluga);
    for (const ObslugaPrzycisku &p : kPrzyciski)
        if (auto *e = findChild<w::EditorWidget *>(QLatin1String(p.kontrolka)))
            connect(e, &w::EditorWidget::buttonClicked, this, p.obsluga);
    connect(btKurs, &QPushButton::clicked, this, &TfrDewEdc::btKursClick);
    connect(btPokazKursy, &QPushButton::clicked, this, &TfrDewEdc::btPokazKursyClick);
    connect(btKalendarz, &QPushButton::clicked, this, &TfrDewEdc::btKalendarzClick);
}

w::DateEdit *TfrDewEdc::Data(const QString &nazwa) const
{
    // dtData_Wystawienia comes from the member, the other names from the control map. The result
    // is null for an unknown name or for a control that is no date field, so callers pass the
    // names of date fields the form has.
    return nazwa == u"dtData_Wystawienia" ? dtData_Wystawienia : qobject_cast<w::DateEdit *>(Kontrolka(nazwa));
}

// The key of the currency the rate is asked for. The price list's currency goes first when its
// group is shown, then the document's own; with neither group shown the text is empty.
QString TfrDewEdc::walutaKursu() const
{
    if (Widoczny(QStringLiteral("lcgCennik")))
        return QString::number(Wybor(QStringLiteral("edFk_Wlt"))->GetId());
    if (Widoczny(QStringLiteral("lcgWaluta")) && m_waluta)
        return QString::number(m_waluta->GetId());
    return QString();
}

// The day the exchange rate hangs on. With KIERUNEK 1 and the lcgDokument_Obcy group shown it is
// the date on the other party's document, otherwise the issue date; an empty field gives an
// invalid date, which callers test for.
QDate TfrDewEdc::dataDokumentu() const
{
    const bool obcy =
        rodzaj(QStringLiteral("KIERUNEK")) == AppLog::kJeden && Widoczny(QStringLiteral("lcgDokument_Obcy"));
    return Data(obcy ? QStringLiteral("dtDokument_Data_Wystawienia") : QStringLiteral("dtData_Wystawienia"))
        ->value()
        .toDate();
}

// Every rate request of the form passes through here. The answer lands in wynik under PO_ keys,
// and the returned number serves btPokazKursyClick as the key of the rate to stand on. An invalid
// date is sent as an empty text.
int TfrDewEdc::zapytajOKurs(int typ, const QDate &data, const QString &waluta, TMapa *wynik, bool cicho)
{
    TAppMapa params{{QStringLiteral("PI_TKR_ID"), QString::number(typ)},
                    {QStringLiteral("PI_DATA"), data.isValid() ? vyn::rtl::DateToStr(data) : QString()},
                    {QStringLiteral("PI_WLT_ID"), waluta}};
    // The key is added only for a quiet request; the caller then has to tell the user about a
    // missing rate itself, as UstawKurs does with its alert.
    if (cicho)
        params[QStringLiteral("_@NO_MESSAGES")] = AppLog::kJeden;
    return TLog::OperacjaObiektu(IDX("MI_KWL"), sloty::kwl::kPobierzKurs, &params, this, 0, wynik);
}

// Takes the rate type and the currency from the controls; only the day is the caller's. A null
// pointer becomes an invalid date and so an empty PI_DATA. Messages are not suppressed on this
// path.
int TfrDewEdc::PobierzKurs(const QDate *data, TMapa *wynik)
{
    const TvynComboBoxId2 *typ = Lista(QStringLiteral("cbFk_Tkr"));
    return zapytajOKurs(typ ? typ->GetId() : 0, data ? *data : QDate(), walutaKursu(), wynik);
}

// The keys are the column names of a stored rate, so a record read from the table fits as it is,
// while a request's answer must be renamed first. A missing or unreadable rate writes 0; an
// unreadable date leaves the date field untouched.
void TfrDewEdc::AktualizujKurs(const TMapa *kurs)
{
    if (!kurs)
        return;
    static_cast<w::EditorWidget *>(Kontrolka(QStringLiteral("meKwl_Kurs")))
        ->changeValue(vyn::rtl::StrToFloatDef(tekstMapy(*kurs, "KURS"), 0));
    QDate dzien;
    if (vyn::rtl::TryStrToDate(tekstMapy(*kurs, "DATA"), dzien))
        Data(QStringLiteral("dtKwl_Z_Dnia"))->changeValue(dzien);
    static_cast<w::EditorWidget *>(Kontrolka(QStringLiteral("edKwl_Numer_Tabeli")))
        ->changeValue(tekstMapy(*kurs, "NUMER_TABELI"));
}

void TfrDewEdc::UstawKurs(bool zastosuj)
{
    // A document only read shows the rate it was saved with and asks for none.
    if (!Utworzony || m_wKursie || !Widoczny(QStringLiteral("lcgKurs"))
        || parametrWlaczony(QStringLiteral("_@PODGLAD")))
        return;
    // Restored on every way out of the function. Without it, writing the date field would start a
    // nested check while the rate is new and the table number still old.
    const QScopedValueRollback<bool> wKursie(m_wKursie, true);   // the fields set below check nothing
    // The VAT rule: the rate of the last business day before the document's day, which is the
    // latest rate quoted on or before the day before.
    const QDate data = dataDokumentu();
    // A document of Monday the 10th asks for Sunday the 9th, for which the rule above gives
    // Friday's rate. An invalid date is passed on unchanged.
    const QDate dzienKursu = data.isValid() ? data.addDays(-1) : data;
    TMapa wynik;
    // A day without a rate is told by the form's own alert below, not by a message box.
    const TvynComboBoxId2 *typ = Lista(QStringLiteral("cbFk_Tkr"));
    zapytajOKurs(typ ? typ->GetId() : 0, dzienKursu, walutaKursu(), &wynik, true);
    // An answer without a rate or a date leaves the fields as they are and counts as different.
    double kurs = 0;
    QDate dzien;
    // The date is parsed only after the rate was readable, so dzien means something only when
    // odpowiedz is true; the comparison below therefore tests odpowiedz first.
    const bool odpowiedz = vyn::rtl::TryStrToFloat(tekstMapy(wynik, "PO_KURS"), kurs)
        && vyn::rtl::TryStrToDate(tekstMapy(wynik, "PO_DATA_KURSU"), dzien);
    // An answer of 0 or less counts as no rate too. The flag outlives this call: kursUstalony
    // reads it when the document is saved.
    m_bezKursu = !odpowiedz || kurs <= 0;
    const QString tabela = tekstMapy(wynik, "PO_NUMER_TABELI");
    if (zastosuj && odpowiedz) {
        // The PO_ names of the answer are turned into the column names AktualizujKurs expects.
        const TMapa rekord{{QStringLiteral("KURS"), tekstMapy(wynik, "PO_KURS")},
                           {QStringLiteral("DATA"), tekstMapy(wynik, "PO_DATA_KURSU")},
                           {QStringLiteral("NUMER_TABELI"), tabela}};
        AktualizujKurs(&rekord);
    }
    // The fields are read after the possible write above, so with zastosuj set the comparison sees
    // the values just taken in, not the earlier ones.
    const QDate zDnia = Data(QStringLiteral("dtKwl_Z_Dnia"))->value().toDate();
    const double pole = static_cast<w::EditorWidget *>(Kontrolka(QStringLiteral("meKwl_Kurs")))->value().toDouble();
    // Rate, rate date and table number must all agree with the answer; one difference is enough
    // for the warning.
    const bool rozne = !odpowiedz || !rowneKursy(pole, kurs) || zDnia != dzien
        || Tekst(QStringLiteral("edKwl_Numer_Tabeli"))->text() != tabela;
    // The rate's day must lie strictly before the document's: for a document of the 10th a rate of
    // the 9th passes, one of the 10th does not, even when it equals the answer. An empty date on
    // either side counts as outdated.
    const bool nieaktualny = !zDnia.isValid() || !data.isValid() || zDnia >= data;
    // A disabled rate group shows no alert. krokKursEdytowalny disables it for the base currency
    // and for a document marked ZATWIERDZONY, which is why it sets the state before calling this
    // function.
    Pokaz(QStringLiteral("lcgAlert"), (rozne || nieaktualny) && Element(QStringLiteral("lcgKurs"))->isEnabled());
    if (rozne || nieaktualny)
        SetFormWeightAndHeight();
}

// The form of UstawKurs without an argument, as the event table needs it: it compares and warns
// but leaves the rate fields alone.
void TfrDewEdc::sprawdzKurs()
{
    UstawKurs(false);
}

// A document in a foreign currency whose rate the last check found in no table for its day and that
// still holds the rate the form proposed (none typed in) is not saved at a made-up rate: the user is
// told which rate is missing. A rate typed in the field stands.
bool TfrDewEdc::kursUstalony()
{
    // No request is made here; the flag is the one left by the last check that ran to its end. A
    // hidden or disabled rate group lets the save go on.
    if (!m_bezKursu || !Widoczny(QStringLiteral("lcgKurs")) || !Element(QStringLiteral("lcgKurs"))->isEnabled())
        return true;
    const QDate data = dataDokumentu();
    const QDate dzienKursu = data.isValid() ? data.addDays(-1) : data;
    const double pole = static_cast<w::EditorWidget *>(Kontrolka(QStringLiteral("meKwl_Kurs")))->value().toDouble();
    // 0 and 1 are taken for the form's proposal that nobody replaced, 4.25 for a typed rate that
    // stands.
    if (pole > 0 && !rowneKursy(pole, 1))
        return true;
    QString waluta;
    if (TvynTable *waluty = AppIF ? AppIF->Tables.Val(IDX("MI_WLT")) : nullptr)
        waluty->SelectFieldPk(waluta, QStringLiteral("KOD"), walutaKursu());
    if (AppIF)
        AppIF->Kom(QStringLiteral("Brak kursu waluty %1 na dzień %2: kursu nie ustalono. Proszę wprowadzić kurs w "
                                  "FINANSE -> Waluty obce albo wpisać go w polu Kurs.")
                       .arg(waluta.trimmed(), dzienKursu.toString(QStringLiteral("dd.MM.yyyy"))),
                   vynKmn::kmnInformacja, 0);
    return false;
}

void TfrDewEdc::cbFk_TkrPropertiesChange()
{
    // The rate date moves to today before the check, so the new type's answer is compared with
    // today's date in the field.
    Data(QStringLiteral("dtKwl_Z_Dnia"))->changeValue(QDate::currentDate());
    UstawKurs(false);
}

void TfrDewEdc::btKursClick()
{
    const int kwl = IDX("MI_KWL");
    // Exs is asked first because the editor function returned by Val is called straight away in
    // the last line.
    if (!AppIF || !AppIF->Edits.Exs(kwl))
        return;
    const bool waluta = Widoczny(QStringLiteral("lcgWaluta")) && m_waluta;
    TAppMapa wartosci{{QStringLiteral("FK_WLT"),
                       QString::number(waluta ? m_waluta->GetId() : Wybor(QStringLiteral("edFk_Wlt"))->GetId())},
                      {QStringLiteral("FK_TKR"), QString::number(Lista(QStringLiteral("cbFk_Tkr"))->GetId())}};
    // The rate the VAT rule asks for is the one of the day before the document.
    if (const QDate data = dataDokumentu(); data.isValid())
        wartosci[QStringLiteral("DATA")] = vyn::rtl::DateToStr(data.addDays(-1));
    TAppMapa params;
    // The editor's result is the key of the rate; 0 or less changes nothing on the document.
    przyjmijKurs(AppIF->Edits.Val(kwl)(kwl, false, kZeroDewEdc, &params, &wartosci, this));
}

// The stored rate of that key becomes the document's (the typed or the chosen one).
void TfrDewEdc::przyjmijKurs(int id)
{
    TvynTable *kursy = AppIF ? AppIF->Tables.Val(IDX("MI_KWL")) : nullptr;
    if (id <= 0 || !kursy)
        return;
    // The rate is read back from the table by its key, so the fields show what is stored there.
    const TMapa rekord = vyn::views::RekordKlucza(kursy, QString::number(id));
    if (rekord.empty())
        return;
    AktualizujKurs(&rekord);
    // Runs after all three fields are filled, so the alert reflects the complete new rate.
    UstawKurs(false);
}

void TfrDewEdc::btPokazKursyClick()
{
    const QString kierunek = rodzaj(QStringLiteral("KIERUNEK"));
    // Stays 0 when neither branch applies: KIERUNEK 1 takes the document's currency, KIERUNEK -1
    // the price list's, each only with its group shown.
    QString waluta = kZeroDewEdc;
    if (kierunek == AppLog::kJeden && Widoczny(QStringLiteral("lcgWaluta")) && m_waluta)
        waluta = QString::number(m_waluta->GetId());
    else if (kierunek == u"-1" && Widoczny(QStringLiteral("lcgCennik")))
        waluta = QString::number(Wybor(QStringLiteral("edFk_Wlt"))->GetId());
    const QDate zDnia = Data(QStringLiteral("dtKwl_Z_Dnia"))->value().toDate();
    TMapa wynik;
    // Asks for the day in the rate date field, not for the day before the document, so that the
    // list opens on the rate that belongs to the date on screen.
    const int klucz = PobierzKurs(&zDnia, &wynik);
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_WLT")},
                    {QStringLiteral("_@FK_VALUE"), waluta},
                    {QStringLiteral("FK_TKR"), QString::number(Lista(QStringLiteral("cbFk_Tkr"))->GetId())},
                    {QStringLiteral("_@LOCATE"), QString::number(klucz)}};
    przyjmijKurs(vyn::views::Wybierz(IDX("MI_KWL"), params, this));
}

void TfrDewEdc::dtData_WystawieniaPropertiesEditValueChanged()
{
    // Until the form is visible no rate is checked from here, while the two dependent dates below
    // follow in any case: the first for GRUPA 0, the second by the payment terms.
    if (isVisible())
        UstawKurs(false);
    ControlsDep(14);
    ControlsDep(15);
}

void TfrDewEdc::dtDokument_Data_WystawieniaPropertiesEditValueChanged()
{
    // The same condition as in dataDokumentu: only then does this date decide the rate. The due
    // date is recomputed regardless, as documents with a KIERUNEK other than -1 count it from this
    // field.
    if (rodzaj(QStringLiteral("KIERUNEK")) == AppLog::kJeden && Widoczny(QStringLiteral("lcgDokument_Obcy")))
        UstawKurs(false);
    ControlsDep(15);
}

void TfrDewEdc::dtTermin_ZaplatyPropertiesChange()
{
    const bool wydanie = rodzaj(QStringLiteral("KIERUNEK")) == u"-1";
    // Must be the same base date as in krokTerminZaplaty, or the recomputed due date could still
    // lie before it.
    const QDate baza =
        Data(wydanie ? QStringLiteral("dtData_Wystawienia") : QStringLiteral("dtDokument_Data_Wystawienia"))
            ->value()
            .toDate();
    const QDate termin = Data(QStringLiteral("dtTermin_Zaplaty"))->value().toDate();
    // A due date before the base is replaced by the one from the payment terms: base the 10th,
    // typed the 5th, 14 days give the 24th. That date no longer precedes the base, so a change it
    // reports ends here.
    if (baza.isValid() && termin.isValid() && termin < baza)
        ControlsDep(15);
}

void TfrDewEdc::wyczyscAdres()
{
    Wybor(QStringLiteral("edFk_Dew_Adr"))->SetNullId(QString());
}

// False also for the contractor already chosen, so the callers do not refill the fields or drop
// the address when nothing changed.
bool TfrDewEdc::wybierzKontrahenta(int przycisk, const QString &pole)
{
    if (przycisk != 0)
        return false;
    TvynEditId2 *kontrahent = Wybor(pole);
    TAppMapa params{{QStringLiteral("_@NO_DETAILS"), AppLog::kJeden}};
    const int id = vyn::views::Wybierz(IDX("MI_KNT"), params, this);
    if (id <= 0 || id == kontrahent->GetId())
        return false;
    kontrahent->ChangeId(id);   // its change handler runs
    return true;
}

void TfrDewEdc::edFk_KntPropertiesButtonClick(int przycisk)
{
    if (!wybierzKontrahenta(przycisk, QStringLiteral("edFk_Knt")))
        return;
    // Step 4 goes first: unless ckKnt2 is set it copies the new contractor into edFk_Knt2, from
    // which step 17 reads the route. Step 1 fills the text fields, one of which is copied below.
    for (int k : {4, 1, 5, 11, 17, 21})
        ControlsDep(k);
    if (Widoczny(QStringLiteral("lcgIntrastat")))
        Tekst(QStringLiteral("edKraj_Wysylki"))->setText(Tekst(QStringLiteral("edKnt_Nip_Kraj"))->text());
    // The address survives only when it belongs to the second contractor; this is the same test by
    // which the address picker decides whose addresses to list.
    if (!(Widoczny(QStringLiteral("lcgKontrahent2")) && dostawaPoDrugim()))
        wyczyscAdres();
}

void TfrDewEdc::edFk_KntPropertiesChange()
{
    ControlsDep(13);
    // An unreadable GRUPA becomes 3, which fails the test for less than 2 and keeps the Intrastat
    // group hidden.
    const int grupa = vyn::rtl::StrToIntDef(rodzaj(QStringLiteral("GRUPA")), 3);
    const bool intrastat =
        Kontrahent("KRAJ_STATUS") == AppLog::kJeden && grupa < 2 && rodzaj(QStringLiteral("KOD")) != u"FZA";
    Pokaz(QStringLiteral("lcgIntrastat"), intrastat);
    if (intrastat)
        Tytul(QStringLiteral("lciIew_DataWywozu"),
              vyn::rtl::StrToIntDef(rodzaj(QStringLiteral("KIERUNEK")), -1) == -1 ? QStringLiteral("Data wywozu")
                                                                                  : QStringLiteral("Data przywozu"));
}

void TfrDewEdc::edFk_Knt2PropertiesButtonClick(int przycisk)
{
    if (!wybierzKontrahenta(przycisk, QStringLiteral("edFk_Knt2")))
        return;
    ControlsDep(17);
    // With the delivery group placed after the second contractor's, the address was the former
    // second contractor's and no longer fits.
    if (dostawaPoDrugim())
        wyczyscAdres();
}

void TfrDewEdc::edFk_Dew_KorygowanyPropertiesChange()
{
    const TvynEditId2 *korygowany = Wybor(QStringLiteral("edFk_Dew_Korygowany"));
    QDate dzien;
    const QString tekst = korygowany ? korygowany->GetValue(QStringLiteral("DATA_WYSTAWIENIA")) : QString();
    // A readable date is shown in the form's date format, anything else as the text that came.
    edDew_Korygowany_Data_Wystawienia->setText(vyn::rtl::TryStrToDate(tekst, dzien) ? vyn::rtl::DateToStr(dzien)
                                                                                    : tekst);
}

void TfrDewEdc::btKalendarzClick()
{
    TAppMapa params{{QStringLiteral("TYP"), QStringLiteral("ZPR")}};
    if (AppIF)
        AppIF->ShowFormForFrame(QStringLiteral("MI_KALENDARZ"), &params, this);
    if (!AppData)
        return;
    // The calendar window hands its choice back through this shared entry, so it has to be there
    // when the call above returns. This is a reference into the map, hence the copy taken before
    // the entry is cleared.
    QString &wybor = AppData->Wartosci()[QStringLiteral("ZPR_WYBOR_DATA")];
    const QString dzien = wybor;
    wybor.clear();   // an old choice is never taken twice
    QDate data;
    if (!dzien.isEmpty() && vyn::rtl::TryStrToDate(dzien, data))
        Data(QStringLiteral("dtTermin_Realizacji"))->changeValue(data);
}
