// SPDX-License-Identifier: GPL-3.0-or-later
// The document header form's dependent controls and the contractor's settlements.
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

// ---- dependencies between controls ----

namespace {

// Contractor columns and the text fields they fill, for the first and the second contractor.
constexpr std::pair<const char *, const char *> kDaneKnt[] = {
    {"NAZWA", "edKnt_Nazwa"},       {"NAZWA2", "edKnt_Nazwa2"}, {"ADRES", "edKnt_Ulica"},
    {"KOD_POCZTOWY", "edKnt_Kodp"}, {"MIASTO", "edKnt_Miasto"}, {"NIP_KRAJ", "edKnt_Nip_Kraj"},
    {"NIP", "edKnt_Nip"},
};

// The first two are backgrounds of the contractor field, chosen in krokNieaktywny; the third is
// the text colour of the settlement warnings.
constexpr QRgb kNieaktywny = qRgb(255, 136, 136);
constexpr QRgb kAktywny = qRgb(223, 220, 215);
constexpr QRgb kOstrzezenie = qRgb(153, 0, 2);

QString drugi(const char *pole)
{
    // Skips the six characters of "edKnt_": "edKnt_Ulica" becomes "edKnt2_Ulica". The name must
    // start with that prefix; a shorter one would be read past its end.
    return QStringLiteral("edKnt2_") + QLatin1String(pole + 6);
}

}   // namespace

w::TextEditBase *TfrDewEdc::Tekst(const QString &nazwa) const
{
    return qobject_cast<w::TextEditBase *>(Kontrolka(nazwa));
}

// Reads the column from the record of the contractor now chosen. Without a picker the text is
// empty, which the callers' number conversions turn into their defaults.
QString TfrDewEdc::Kontrahent(const char *kolumna) const
{
    const TvynEditId2 *k = Wybor(QStringLiteral("edFk_Knt"));
    return k ? k->GetValue(QLatin1String(kolumna)) : QString();
}

// The handlers that only run steps: a control's change (or leaving it) runs these steps in order.
struct Przekazanie
{
    const char *kontrolka;
    bool wyjscie;               // on leaving the control rather than on its change
    // Places left out are filled with 0 and skipped. A fourth step needs a larger array.
    std::array<int, 3> kroki;   // 0 ends the list
};

// The order within a row matters. For ckKnt2, step 4 brings the second contractor in line with the
// first when the switch is off, step 2 copies the text fields and step 17 reads the route of the
// result. For ckWaluta, the currency list is filtered before the rate is dealt with.
const Przekazanie kPrzekazania[] = {
    {"ckWaluta", false, {10, 12}},
    {"ckKnt2", false, {4, 2, 17}},
    {"cbFk_Cnn_", false, {6}},
    {"edFk_Wlt", false, {12}},
    {"cbFk_Wlt", false, {12, 20}},
    {"cbFk_Szp", false, {15}},
    {"ckTransakcja_Trojstronna", false, {19}},
    {"dtTermin_Realizacji", false, {18}},
    {"dtTermin_Realizacji", true, {18}},
    {"edFk_Knt2", false, {7}},
};

void TfrDewEdc::polaczPrzekazania()
{
    for (const Przekazanie &p : kPrzekazania) {
        auto *e = findChild<w::EditorWidget *>(QLatin1String(p.kontrolka));
        if (!e)
            continue;
        // The steps are copied into the handler, which thus needs nothing from the loop once this
        // function has returned.
        const auto uruchom = [this, kroki = p.kroki] {
            for (int k : kroki)
                if (k > 0)
                    ControlsDep(k);
        };
        if (p.wyjscie)
            connect(e, &w::EditorWidget::editingFinished, this, uruchom);
        else
            connect(e, &w::EditorWidget::valueChanged, this, uruchom);
    }
    // Connected after the table's row for the same control, and Qt calls direct connections in the
    // order they were made: step 6 has already put the price list's currency into edFk_Wlt when
    // walutaZaCennikiem reads it.
    if (auto *cennik = findChild<w::EditorWidget *>(QStringLiteral("cbFk_Cnn_")))
        connect(cennik, &w::EditorWidget::valueChanged, this, &TfrDewEdc::walutaZaCennikiem);
}

void TfrDewEdc::ControlsDep(int krok)
{
    using Krok = void (TfrDewEdc::*)();
    // Step 16 has no entry, so that number falls through the lookup below without effect.
    static const std::map<int, Krok> kKroki = {
        {1, &TfrDewEdc::krokDaneKontrahenta},
        {2, &TfrDewEdc::krokDrugiZaPierwszym},
        {3, &TfrDewEdc::krokPrzelacznikZDanych},
        {4, &TfrDewEdc::krokPrzelacznikDoKontrolek},
        {5, &TfrDewEdc::krokCennik},
        {6, &TfrDewEdc::krokWalutaCennika},
        {7, &TfrDewEdc::krokDaneDrugiego},
        {8, &TfrDewEdc::krokWalutaDokumentu},
        {9, &TfrDewEdc::krokWalutaObca},
        {10, &TfrDewEdc::krokListaWalut},
        {11, &TfrDewEdc::krokSposobZaplaty},
        {12, &TfrDewEdc::krokKursEdytowalny},
        {13, &TfrDewEdc::krokRozrachunki},
        {14, &TfrDewEdc::krokDataSprzedazy},
        {15, &TfrDewEdc::krokTerminZaplaty},
        {17, &TfrDewEdc::krokTrasa},
        {18, &TfrDewEdc::krokTydzien},
        {19, &TfrDewEdc::krokKodTransakcji},
        {20, &TfrDewEdc::krokKursEuro},
        {21, &TfrDewEdc::krokNieaktywny},
    };
    if (krok == 0) {
        // Step 3 sets the switch of the second contractor before step 4 acts on it. Likewise step
        // 8 sets the currency, step 9 derives ckWaluta from it and step 10 filters the currency
        // list by ckWaluta.
        for (int k : {1, 2, 3, 4, 5, 6, 8, 9, 10})
            ControlsDep(k);
        return;
    }
    if (auto i = kKroki.find(krok); i != kKroki.end())
        (this->*(i->second))();
}

void TfrDewEdc::krokDaneKontrahenta()
{
    // The code is set apart from the table because the second contractor's fields, derived from
    // the same table, have no use for it.
    Tekst(QStringLiteral("edKnt_Kod"))->setText(Kontrahent("KOD"));
    for (const auto &[kolumna, pole] : kDaneKnt)
        Tekst(QLatin1String(pole))->setText(Kontrahent(kolumna));
    // Must come last: it copies from the text fields just filled.
    krokDrugiZaPierwszym();
}

void TfrDewEdc::krokDrugiZaPierwszym()
{
    // With the switch on, the second contractor keeps data of its own.
    if (ckKnt2->value().toBool())
        return;
    // Copies the text in the first contractor's fields, not the stored record, so wording changed
    // by hand is carried over as well.
    for (const auto &[kolumna, pole] : kDaneKnt)
        Tekst(drugi(pole))->setText(Tekst(QLatin1String(pole))->text());
}

void TfrDewEdc::krokPrzelacznikZDanych()
{
    const TvynEditId2 *k1 = Wybor(QStringLiteral("edFk_Knt")), *k2 = Wybor(QStringLiteral("edFk_Knt2"));
    // The switch follows from the keys: 5 and 5 turn it off, 5 and 8 turn it on. A missing picker
    // turns it off.
    ckKnt2->setValue(k1 && k2 && k1->GetId() != k2->GetId());
}

void TfrDewEdc::krokPrzelacznikDoKontrolek()
{
    const bool osobny = ckKnt2->value().toBool();
    // With the switch off the second contractor becomes the first one again, so code that reads
    // edFk_Knt2, such as the route step, works in both cases. The group is only disabled, not
    // hidden.
    if (!osobny)
        if (TvynEditId2 *k2 = Wybor(QStringLiteral("edFk_Knt2")))
            k2->ChangeId(Wybor(QStringLiteral("edFk_Knt"))->GetId());
    Wlacz(QStringLiteral("lcgKontrahent2"), osobny);
}

void TfrDewEdc::krokCennik()
{
    if (!Widoczny(QStringLiteral("lcgCennik")))
        return;
    bool liczba = false;
    const int cnn = Kontrahent("FK_CNN").toInt(&liczba);
    // A contractor without a price list of its own (empty, not a number, or 0) leaves the current
    // choice in place.
    if (liczba && cnn > 0)
        Lista(QStringLiteral("cbFk_Cnn_"))->ChangeId(cnn);
}

void TfrDewEdc::krokWalutaCennika()
{
    if (!Widoczny(QStringLiteral("lcgCennik")))
        return;
    TvynEditId2 *waluta = Wybor(QStringLiteral("edFk_Wlt"));
    const QString wlt = Lista(QStringLiteral("cbFk_Cnn_"))->GetValue(QStringLiteral("FK_WLT"));
    if (vyn::rtl::StrToIntDef(wlt, 0) > 0)
        waluta->ChangeId(wlt.toInt());
    else
        waluta->SetNullId();
}

// A document whose currency may still be chosen takes the chosen price list's: a price list in euro
// makes a document in euro, not one in złoty beside the euro's rate.
void TfrDewEdc::walutaZaCennikiem()
{
    const int wlt = Widoczny(QStringLiteral("lcgCennik")) ? Wybor(QStringLiteral("edFk_Wlt"))->GetId() : 0;
    // Nothing is changed when the price list names no currency, the document has no currency group
    // of its own, or the currency switch is disabled.
    if (wlt <= 0 || !Widoczny(QStringLiteral("lcgWaluta")) || !m_waluta || !ckWaluta->isEnabled())
        return;
    ckWaluta->setValue(wlt != AppLog::System(QStringLiteral("WLT_PODSTAWOWA")));
    // Step 10 has to refilter the list before step 8 picks the currency from it: with the former
    // filter a foreign currency would be missing from a list of the base one. Step 12 then deals
    // with the rate and step 20 with the euro item.
    for (int k : {10, 8, 12, 20})
        ControlsDep(k);
}

void TfrDewEdc::krokDaneDrugiego()
{
    const TvynEditId2 *k2 = Wybor(QStringLiteral("edFk_Knt2"));
    // Fills the second contractor's fields from its own record, unlike krokDrugiZaPierwszym, which
    // copies the first contractor's fields.
    for (const auto &[kolumna, pole] : kDaneKnt)
        Tekst(drugi(pole))->setText(k2->GetValue(QLatin1String(kolumna)));
}

void TfrDewEdc::krokWalutaDokumentu()
{
    if (Widoczny(QStringLiteral("lcgWaluta")) && m_waluta)
        m_waluta->ChangeId(Wybor(QStringLiteral("edFk_Wlt"))->GetId());
}

void TfrDewEdc::krokWalutaObca()
{
    // The switch is derived from the currency here, while krokListaWalut goes the other way and
    // filters the currencies by the switch; after a currency was set from data this step therefore
    // runs first.
    if (Widoczny(QStringLiteral("lcgWaluta")) && m_waluta)
        ckWaluta->setValue(m_waluta->GetId() != AppLog::System(QStringLiteral("WLT_PODSTAWOWA")));
}

void TfrDewEdc::krokListaWalut()
{
    TvynTable *waluty = AppIF ? AppIF->Tables.Val(IDX("MI_WLT")) : nullptr;
    if (!waluty || !m_waluta)
        return;
    // Switch on asks for PODSTAWOWA 0, the foreign currencies; switch off for PODSTAWOWA 1, the
    // base currency.
    const TvynRecord warunek{{QStringLiteral("PODSTAWOWA"), ckWaluta->value().toBool() ? kZeroDewEdc : AppLog::kJeden}};
    m_waluta->ChangeWhere(waluty->MakeWhere(&warunek, QString()));
}

void TfrDewEdc::krokSposobZaplaty()
{
    if (!Widoczny(QStringLiteral("lcgPlatnosc")) && !Widoczny(QStringLiteral("lcgCennik")))
        return;
    bool liczba = false;
    const int szp = Kontrahent("FK_SZP").toInt(&liczba);
    if (liczba && szp > 0)
        Lista(QStringLiteral("cbFk_Szp"))->ChangeId(szp);
    // Runs even when the contractor brings no payment method, so the due date then follows the
    // method already chosen.
    krokTerminZaplaty();
}

void TfrDewEdc::krokKursEdytowalny()
{
    // A document opened with ZATWIERDZONY set to 1 keeps its rate group disabled whatever the
    // currency.
    const bool zatwierdzony = AppLog::vynValue(Params, QStringLiteral("ZATWIERDZONY"), kZeroDewEdc) == AppLog::kJeden;
    const int podstawowa = AppLog::System(QStringLiteral("WLT_PODSTAWOWA"));
    if (Widoczny(QStringLiteral("lcgCennik"))) {
        const int wlt = Wybor(QStringLiteral("edFk_Wlt"))->GetId();
        // The price list's picker can be empty, hence the test for a key above 0. The price list
        // goes before the document's currency, as in walutaKursu; with neither group shown the
        // enabled state stays as it was.
        Wlacz(QStringLiteral("lcgKurs"), wlt > 0 && wlt != podstawowa && !zatwierdzony);
    } else if (Widoczny(QStringLiteral("lcgWaluta")) && m_waluta) {
        Wlacz(QStringLiteral("lcgKurs"), m_waluta->GetId() != podstawowa && !zatwierdzony);
    }
    // Has to follow the enabling above, on which the alert depends. Only a form in the Nowy state
    // takes the found rate in; for another document the stored rate is just compared, so opening
    // it does not overwrite the rate.
    UstawKurs(Nowy);
}

void TfrDewEdc::krokDataSprzedazy()
{
    // Only GRUPA 0 lets this date follow the issue date; for other groups it is left alone.
    if (rodzaj(QStringLiteral("GRUPA")) == kZeroDewEdc)
        static_cast<w::DateEdit *>(Kontrolka(QStringLiteral("dtData_Ewidencji")))
            ->setValue(dtData_Wystawienia->value());
}

void TfrDewEdc::krokTerminZaplaty()
{
    bool liczba = false;
    const int dni = Lista(QStringLiteral("cbFk_Szp"))->GetValue(QStringLiteral("TERMIN_ZAPLATY")).toInt(&liczba);
    // A payment method without a readable number of days leaves the due date as it is.
    if (!liczba)
        return;
    const bool wydanie = rodzaj(QStringLiteral("KIERUNEK")) == u"-1";
    const auto *od = wydanie ? dtData_Wystawienia
                             : static_cast<w::DateEdit *>(Kontrolka(QStringLiteral("dtDokument_Data_Wystawienia")));
    // KIERUNEK -1 counts from the issue date, other documents from the date on the other party's
    // document. A base of the 10th with 14 days gives the 24th; an empty base changes nothing.
    const QDateTime baza = od->value().toDateTime();
    if (baza.isValid())
        static_cast<w::DateEdit *>(Kontrolka(QStringLiteral("dtTermin_Zaplaty")))->setValue(baza.addDays(dni));
}

void TfrDewEdc::krokTrasa()
{
    // Stays out of the way while the form is still being set up and for documents without the
    // transport group.
    if (!Utworzony || !Widoczny(QStringLiteral("lcgTransport")))
        return;
    bool liczba = false;
    // The route is the second contractor's, who is the same as the first unless ckKnt2 is set;
    // step 4 must therefore have run before.
    const int trs = Wybor(QStringLiteral("edFk_Knt2"))->GetValue(QStringLiteral("FK_TRS")).toInt(&liczba);
    if (liczba && trs > 0)
        Lista(QStringLiteral("cbFk_Trs"))->ChangeId(trs);
}

void TfrDewEdc::krokTydzien()
{
    auto *termin = static_cast<w::DateEdit *>(Kontrolka(QStringLiteral("dtTermin_Realizacji")));
    QDateTime data = termin->value().toDateTime();
    // An empty completion date is filled with the present moment, also when the user leaves the
    // field empty, as this step runs on leaving it too.
    if (!data.isValid()) {
        data = QDateTime::currentDateTime();
        termin->setValue(data);
    }
    auto *tydzien = qobject_cast<QComboBox *>(
        static_cast<w::ComboBoxEdit *>(Kontrolka(QStringLiteral("cbTydzien_Produkcyjny")))->inputWidget());
    // QDate counts ISO weeks from 1, the list from 0: week 3 selects index 2. The last days of
    // December can belong to week 1 and then select index 0.
    tydzien->setCurrentIndex(data.date().weekNumber() - 1);
}

void TfrDewEdc::krokKodTransakcji()
{
    Kontrolka(QStringLiteral("cbKod_Transakcji"))
        ->setEnabled(
            !static_cast<w::CheckBoxEdit *>(Kontrolka(QStringLiteral("ckTransakcja_Trojstronna")))->value().toBool());
}

void TfrDewEdc::krokKursEuro()
{
    const int waluta = Widoczny(QStringLiteral("lcgWaluta")) && m_waluta ? m_waluta->GetId()
                                                                         : Wybor(QStringLiteral("edFk_Wlt"))->GetId();
    // The euro item is hidden for a document already in euro. The currency is the document's own
    // when its group is shown, otherwise the price list's.
    Pokaz(QStringLiteral("lciEuro"), waluta != AppLog::System(QStringLiteral("WLT_EURO")));
}

void TfrDewEdc::krokNieaktywny()
{
    const bool nieaktywny = Kontrahent("NIEAKTYWNY") == AppLog::kJeden;
    QWidget *pole = Kontrolka(QStringLiteral("edFk_Knt"));
    QWidget *wejscie = static_cast<w::EditorWidget *>(pole)->inputWidget();
    QPalette paleta = wejscie->palette();
    // The colour is set on the inner input widget and in both cases, so the field loses the red
    // again when an active contractor follows an inactive one.
    paleta.setColor(QPalette::Base, QColor(nieaktywny ? kNieaktywny : kAktywny));
    wejscie->setPalette(paleta);
    pole->setToolTip(nieaktywny ? QStringLiteral("Kontrahent nieaktywny") : QString());
}

void TfrDewEdc::BeforeShow()
{
    if (parametrWlaczony(QStringLiteral("_@PODGLAD")))
        for (int i = 0; i < lcgTabs->count(); ++i)
            if (lcgTabs->item(i)->objectName() == QLatin1String("lciPozycje"))
                lcgTabs->setItemIndex(i);   // the lines first, to be read
    // The notes are edited in meUwagi2; WczytajWartosci writes that field's text back as UWAGI.
    meUwagi2->setValue(meUwagi->value());
    // Must precede step 4 below: with the switch still off, that step would replace the stored
    // second contractor with the first.
    ControlsDep(3);
    // Tells whether the caller passed no value for a column. Defaults taken from the contractor
    // must not replace a value that was passed in.
    const auto brak = [this](const char *klucz) { return !Wartosci || !Wartosci->count(QLatin1String(klucz)); };
    // Narrower than Nowy: the record key must be 0 as well. Only then do the price list, the
    // payment method and the route come from the contractor.
    const bool nowy = IdRekordu == kZeroDewEdc;
    if (Nowy) {
        ControlsDep(1);
        if (Widoczny(QStringLiteral("lcgIntrastat")) && brak("KRAJ_WYSYLKI"))
            Tekst(QStringLiteral("edKraj_Wysylki"))->setText(Tekst(QStringLiteral("edKnt_Nip_Kraj"))->text());
        if (nowy && brak("FK_CNN_"))
            ControlsDep(5);
        if (nowy && brak("FK_SZP"))
            ControlsDep(11);
        // Set before step 10, which filters the currency list by this switch.
        if (Widoczny(QStringLiteral("lcgWaluta"))
            && Wybor(QStringLiteral("edFk_Wlt"))->GetValue(QStringLiteral("PODSTAWOWA")) == kZeroDewEdc)
            ckWaluta->setValue(true);
        ControlsDep(10);
        ControlsDep(18);
    }
    // These run for new and stored documents alike. Step 8 puts the currency in before step 9
    // derives the switch from it, and step 12 sets the rate group's state and checks the rate.
    for (int k : {4, 8, 9, 12, 6, 19, 20, 21})
        ControlsDep(k);
    // A stored document keeps its saved due date and route, so these steps are left to new ones.
    if (Nowy) {
        ControlsDep(15);
        if (nowy)
            ControlsDep(17);
    }
    // The calendar button needs both the system document type ZO and the user's right UPR_PRD_ZPR.
    const bool kalendarz =
        laFk_Dkm->value().toString() == QString::number(LogCommon::DokumentSystemowy(QStringLiteral("ZO")))
        && LogCommon::Uprawnienie(QStringLiteral("UPR_PRD_ZPR"), QString());
    Pokaz(QStringLiteral("lciKalendarz"), kalendarz);
    // Step 1, which normally fills the code, is not run for a stored document, as it would replace
    // the saved name and address with the contractor's present ones. Only the code is taken from
    // the record.
    if (!Nowy)
        if (const TvynEditId2 *knt = Wybor(QStringLiteral("edFk_Knt")))
            static_cast<w::ButtonEdit *>(Kontrolka(QStringLiteral("edKnt_Kod")))
                ->setValue(knt->GetValue(QStringLiteral("KOD")));
    // Comes last, since the steps above show and hide groups and so change the size needed.
    SetFormWeightAndHeight();
}

void TfrDewEdc::WczytajWartosci(TMapa *wartosci)
{
    if (!wartosci)
        return;
    // Calls the editor base by name and then the shared document part; the rest of the method
    // corrects the map both have filled, so these calls have to stay first.
    TxfrEdycja::WczytajWartosci(wartosci);
    WczytajWartosciWspolne(*wartosci);
    TMapa &m = *wartosci;
    m[QStringLiteral("UWAGI")] = meUwagi2->value().toString();
    m[QStringLiteral("EDYCJA")] = AppLog::kJeden;
    TvynEditId2 *knt2 = Wybor(QStringLiteral("edFk_Knt2"));
    // emplace leaves a KNT2_KOD that is already in the map untouched.
    m.emplace(QStringLiteral("KNT2_KOD"), knt2 ? knt2->GetValue(QStringLiteral("KOD")) : QString());
    if (Widoczny(QStringLiteral("lcgWaluta")) && m_waluta)
        m[QStringLiteral("FK_WLT")] = QString::number(m_waluta->GetId());
    // Comes after the visible currency list has had its say: an empty or zero currency falls back
    // to the base currency, so the row does not go out without one.
    if (m[QStringLiteral("FK_WLT")] == kZeroDewEdc || m[QStringLiteral("FK_WLT")].isEmpty())
        m[QStringLiteral("FK_WLT")] = QString::number(AppLog::System(QStringLiteral("WLT_PODSTAWOWA")));
    // The target warehouse of a hidden group is taken out of the map, so a leftover choice is not
    // saved.
    if (!Widoczny(QStringLiteral("lcgMagazyn")))
        m.erase(QStringLiteral("FK_MGZ_DOCELOWY_"));
    const TvynComboBoxId2 *cennik = Lista(QStringLiteral("cbFk_Cnn_"));
    if (cennik && cennik->GetId() != 0) {
        // Only a document of system type FZA with a price list gets this mark, and only when the
        // map does not hold it yet.
        if (laFk_Dkm->value().toString() == QString::number(LogCommon::DokumentSystemowy(QStringLiteral("FZA"))))
            m.emplace(QStringLiteral("DEW_CENY_BRUTTO"), AppLog::kJeden);
    } else {
        m.erase(QStringLiteral("FK_CNN_"));
    }
    const auto krajowy = [this](const char *pole) {
        const TvynEditId2 *k = Wybor(QLatin1String(pole));
        return k && k->GetValue(QStringLiteral("KRAJ_STATUS")) == AppLog::kJeden;
    };
    m[QStringLiteral("NIP_KRAJ")] = krajowy("edFk_Knt") || krajowy("edFk_Knt2") ? QStringLiteral("PL") : QString();
    if (auto i = m.find(QStringLiteral("FK_KSJ")); i != m.end() && (i->second.isEmpty() || i->second == kZeroDewEdc))
        m.erase(i);
    // The value combos of integer columns: nothing chosen leaves the column's default.
    for (const char *k : {"TYDZIEN", "KOD_TRANSAKCJI"})
        if (auto i = m.find(QLatin1String(k)); i != m.end() && i->second.isEmpty())
            m.erase(i);
    // The two keys below stay in the map with the database engine's null marker, unlike the ones
    // erased above, so a cleared address or employee is handed on as null. The literal stands in
    // when no engine is there.
    const QString pusta = AppDM && AppDM->DbE ? AppDM->DbE->NullValue : QStringLiteral("_@NULL");
    for (const char *k : {"FK_DEW_ADR", "FK_DEW_PRC"})
        if (auto i = m.find(QLatin1String(k)); i != m.end() && (i->second == kZeroDewEdc || i->second.isEmpty()))
            i->second = pusta;
    // krokTydzien may have filled the date with today although its group is hidden; such a date is
    // not saved.
    if (!Widoczny(QStringLiteral("lcgTermin_Realizacji")))
        m[QStringLiteral("TERMIN_REALIZACJI")] = pusta;
}

int TfrDewEdc::Zatwierdz()
{
    // A document made from an issue document warns when its price list differs from the source's.
    const int zrodlo = vyn::rtl::StrToIntDef(AppLog::vynValue(Params, QStringLiteral("DOKUMENT_WYDANIA_FK_CNN_")), 0);
    const TvynComboBoxId2 *cennik = Lista(QStringLiteral("cbFk_Cnn_"));
    // A source key of 0 means there is nothing to compare. Any answer but yes stops the save
    // before the rate is looked at.
    if (zrodlo > 0 && cennik && cennik->GetId() != zrodlo && AppIF
        && AppIF->Kom(
               QStringLiteral("Uwaga! Wybrano inny cennik niż na źródłowym dokumencie wydania. Czy kontynuować?"),
               vynKmn::kmnZapytanie, 0)
            != vynKmn::odpTak)
        return 0;
    // The rate is tested before the base class is called, so a document without one does not reach
    // the save.
    if (!kursUstalony())
        return 0;
    return TfrDokumentyEdc::Zatwierdz();
}

bool TfrDewEdc::dostawaPoDrugim() const
{
    const auto *dostawa = findChild<w::LayoutGroup *>(QStringLiteral("lcgDostawa"));
    const auto *drugi = findChild<w::LayoutGroup *>(QStringLiteral("lcgKontrahent2"));
    // The two groups can only be compared by position when they are items of the same parent
    // group; the delivery group's parent is the one searched.
    const auto *rodzic = dostawa ? qobject_cast<const w::LayoutGroup *>(dostawa->parentWidget()) : nullptr;
    if (!rodzic || !drugi)
        return false;
    int iDostawa = -1, iDrugi = -1;
    for (int i = 0; i < rodzic->count(); ++i) {
        if (rodzic->item(i) == dostawa)
            iDostawa = i;
        if (rodzic->item(i) == drugi)
            iDrugi = i;
    }
    // With the second contractor at 2 and delivery at 3 the answer is true. When the second
    // contractor is not in this parent its index stays -1 and the answer is false.
    return iDrugi >= 0 && iDostawa > iDrugi;
}

void TfrDewEdc::edFk_Dew_AdrPropertiesButtonClick(int przycisk)
{
    TvynEditId2 *adres = Wybor(QStringLiteral("edFk_Dew_Adr"));
    // Button 1 clears the address and then leaves through the next test.
    if (przycisk == 1)
        adres->SetNullId(QString());
    if (przycisk != 0)
        return;
    // Addresses are listed for the second contractor only when its group is shown and the delivery
    // group follows it; otherwise for the first.
    const bool drugiego = Widoczny(QStringLiteral("lcgKontrahent2")) && dostawaPoDrugim();
    const int wlasciciel = Wybor(drugiego ? QStringLiteral("edFk_Knt2") : QStringLiteral("edFk_Knt"))->GetId();
    // The system's "undefined" contractor has a key above 0 but counts as none chosen, so it needs
    // its own comparison.
    if (wlasciciel <= 0 || wlasciciel == AppLog::System(QStringLiteral("KNT_NIEOKRESLONY"))) {
        if (AppIF)
            AppIF->Kom(QStringLiteral("Nie wybrano kontrahenta."), vynKmn::kmnInformacja, 0);
        return;
    }
    // Limits the list to the owner's active delivery addresses and opens it on the address now
    // chosen.
    TAppMapa params{{QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ ADRES DOSTAWY · ")},
                    {QStringLiteral("_@LOCATE"), QString::number(adres->GetId())},
                    {QStringLiteral("_@SIZE"), QStringLiteral("M")},
                    {QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_ADR_KNT")},
                    {QStringLiteral("_@FK_VALUE"), QString::number(wlasciciel)},
                    {QStringLiteral("AKTYWNY"), AppLog::kJeden},
                    {QStringLiteral("DOSTAWA"), AppLog::kJeden}};
    if (const int id = vyn::views::Wybierz(IDX("MI_ADR"), params, this); id > 0)
        adres->ChangeId(id);
}

void TfrDewEdc::edFk_Dew_PrcPropertiesButtonClick(int przycisk)
{
    TvynEditId2 *pracownik = Wybor(QStringLiteral("edFk_Dew_Prc"));
    if (przycisk == 1)
        pracownik->SetNullId(QString());
    if (przycisk != 0)
        return;
    TAppMapa params{{QStringLiteral("_@NO_DETAILS"), AppLog::kJeden},
                    {QStringLiteral("TYLKO_AKTYWNI"), AppLog::kJeden}};
    const int id = vyn::views::Wybierz(IDX("MI_PRC"), params, this);
    if (id <= 0)
        return;
    // The chosen employee's record is asked again although the list was opened for active ones
    // only. Without the table the text stays empty and the choice is accepted.
    QString nieaktywny;
    if (TvynTable *pracownicy = AppIF ? AppIF->Tables.Val(IDX("MI_PRC")) : nullptr)
        pracownicy->SelectFieldPk(nieaktywny, QStringLiteral("NIEAKTYWNY"), QString::number(id));
    if (nieaktywny != AppLog::kJeden)
        pracownik->ChangeId(id);
    else if (AppIF)
        AppIF->Kom(QStringLiteral("Nie można przydzielić nieaktywnego pracownika."), vynKmn::kmnInformacja, 0);
}

QWidget *TfrDewEdc::Kontrolka(const QString &nazwa) const
{
    auto i = m_kontrolki.find(nazwa);
    return i == m_kontrolki.end() ? nullptr : i->second;
}

TvynEditId2 *TfrDewEdc::Wybor(const QString &nazwa) const
{
    auto i = m_wybory.find(nazwa);
    return i == m_wybory.end() ? nullptr : i->second;
}

TvynComboBoxId2 *TfrDewEdc::Lista(const QString &nazwa) const
{
    auto i = m_listy.find(nazwa);
    return i == m_listy.end() ? nullptr : i->second;
}

QWidget *TfrDewEdc::Element(const QString &nazwa) const
{
    // Searches all descendants by object name, so a group or item name has to be unique within the
    // form.
    return findChild<QWidget *>(nazwa);
}

bool TfrDewEdc::Widoczny(const QString &nazwa) const
{
    // Visible in the layout: neither it nor a group above it hidden, whichever tab is current.
    for (const QWidget *e = Element(nazwa); e && e != this; e = e->parentWidget()) {
        const QWidget *rodzic = e->parentWidget();
        // A tab widget hides the pages that are not current, so for a page the tab's own
        // visibility is asked instead, and the walk goes on above it.
        if (qobject_cast<const QStackedWidget *>(rodzic)) {
            const auto *zakladki = qobject_cast<const QTabWidget *>(rodzic->parentWidget());
            if (zakladki && !zakladki->isTabVisible(zakladki->indexOf(const_cast<QWidget *>(e))))
                return false;
            continue;
        }
        if (!w::LayoutGroup::isShownInLayout(e))   // a collapsed group's items still count
            return false;
    }
    // The loop also ends at once for an unknown name; this keeps such a name from counting as
    // visible.
    return Element(nazwa) != nullptr;
}

// ---- the contractor's settlements ----

void TfrDewEdc::kolorTekstu(const char *nazwa, bool ostrzezenie)
{
    QWidget *wejscie = static_cast<w::EditorWidget *>(Kontrolka(QLatin1String(nazwa)))->inputWidget();
    QPalette paleta = wejscie->palette();
    // Without a warning the form's own text colour is put back, so the red does not stay after the
    // contractor changes.
    paleta.setColor(QPalette::Text, ostrzezenie ? QColor(kOstrzezenie) : palette().color(QPalette::WindowText));
    wejscie->setPalette(paleta);
}

void TfrDewEdc::krokRozrachunki()
{
    const TvynEditId2 *kontrahent = Wybor(QStringLiteral("edFk_Knt"));
    const int knt = kontrahent ? kontrahent->GetId() : 0;
    // There is no list to move before the form and its tabs are created; the amounts and texts
    // below are worked out all the same.
    auto *lista =
        Utworzony && Zakladki ? Zakladki->Lista(findChild<w::LayoutItem *>(QStringLiteral("lciRozrachunki"))) : nullptr;
    if (lista)
        lista->ChangeFkValue(QString::number(knt));
    auto *opis = static_cast<QLabel *>(Kontrolka(QStringLiteral("lclKurs_Opis")));
    opis->clear();
    QString waluta = QStringLiteral("PLN");
    QString otwarta = kZeroDewEdc;   // the currency of an open receivable
    if (TvynView *rozrachunki = AppIF ? AppIF->Views.Val(IDX("MI_RZR")) : nullptr) {
        // Selects the contractor's receivables with STATUS 0 and KIERUNEK 1. When none is found
        // otwarta stays 0 and sa below is false.
        const TvynRecord warunek{{QStringLiteral("FK_KNT"), QString::number(knt)},
                                 {QStringLiteral("STATUS"), kZeroDewEdc},
                                 {QStringLiteral("KIERUNEK"), AppLog::kJeden}};
        rozrachunki->SelectFieldWhere(otwarta, QStringLiteral("DISTINCT FK_WLT"),
                                      rozrachunki->MakeWhere(&warunek, QString()));
    }
    const auto liczba = [this](const char *kolumna) { return vyn::rtl::StrToFloatDef(Kontrahent(kolumna), 0); };
    const bool sa = vyn::rtl::StrToIntDef(otwarta, 0) > 0;
    // With no open receivable the limit is the contractor's own (the tab is hidden then anyway).
    double naleznosci = 0, poTerminie = 0, saldo = 0, limit = liczba("MAX_KREDYT");
    // Receivables in the price list's currency are compared with the limit as they stand, labelled
    // with that currency's code. Otherwise the PLN amounts are used and the limit has to be
    // converted to match them.
    if (sa && otwarta == Kontrahent("CENNIK_FK_WLT")) {
        naleznosci = liczba("NALEZNOSCI");
        poTerminie = liczba("NALEZNOSCI_PO_TERMINIE");
        saldo = liczba("SALDO");
        if (TvynView *cenniki = AppIF ? AppIF->Views.Val(IDX("MI_CNN")) : nullptr)
            cenniki->SelectFieldPk(waluta, QStringLiteral("WLT_KOD"), Kontrahent("FK_CNN"));
    } else if (sa) {
        naleznosci = liczba("NALEZNOSCI_PLN");
        poTerminie = liczba("NALEZNOSCI_PO_TERMINIE_PLN");
        saldo = liczba("SALDO_PLN");
        double kurs = 1;
        const int wlt = vyn::rtl::StrToIntDef(Kontrahent("CENNIK_FK_WLT"), 0);
        if (wlt != AppLog::System(QStringLiteral("WLT_PODSTAWOWA"))) {
            TMapa wynik;
            zapytajOKurs(AppLog::System(QStringLiteral("TKR_SYSTEMOWY")), QDate::currentDate(), QString::number(wlt),
                         &wynik);
            kurs = vyn::rtl::StrToFloatDef(tekstMapy(wynik, "PO_KURS"), 0);
            QDate dzien;
            if (vyn::rtl::TryStrToDate(tekstMapy(wynik, "PO_DATA_KURSU"), dzien))
                opis->setText(QStringLiteral("Maks. kredyt przeliczony według kursu z dn. ")
                              + vyn::rtl::DateToStr(dzien));
        }
        // A limit of 10000 at a rate of 4.25 becomes 42500, so PLN receivables of 45000 exceed it
        // although the bare numbers would suggest far more.
        limit *= kurs;
    }
    const bool przekroczony = naleznosci > limit;
    // The zero limit is tested first: any receivable exceeds 0, yet that means no limit was set.
    // The colour below makes the same exception.
    Tekst(QStringLiteral("meZaleglosci"))
        ->setText(qFuzzyIsNull(limit) ? QStringLiteral("brak ustalonego limitu")
                      : przekroczony  ? QStringLiteral("limit przekroczony!")
                                      : QStringLiteral("limit nie przekroczony"));
    kolorTekstu("meZaleglosci", przekroczony && !qFuzzyIsNull(limit));
    // Overdue amounts go before open ones: 500 overdue out of 2000 shows the overdue warning, 0
    // out of 2000 says that nothing is overdue.
    Tekst(QStringLiteral("meNaleznosci_Po_Terminie_Status"))
        ->setText(poTerminie > 0       ? QStringLiteral("przeterminowane należności!")
                      : naleznosci > 0 ? QStringLiteral("brak przeterminowanych należności")
                                       : QStringLiteral("brak należności"));
    kolorTekstu("meNaleznosci_Po_Terminie_Status", poTerminie > 0);
    const bool zakladka = sa && LogCommon::Uprawnienie(QStringLiteral("UPR_FNN_RZR"), QString());
    Pokaz(QStringLiteral("lcgRozrachunki"), zakladka);
    // The status texts above are set in either case; the amounts are filled in only for a tab the
    // user can see.
    if (!zakladka)
        return;
    // The order must match kKwoty, whose rows name the fields: limit, receivables, overdue
    // receivables, balance. The loop pairs them by index alone.
    const double kwoty[] = {limit, naleznosci, poTerminie, saldo};
    for (std::size_t i = 0; i < std::size(kKwoty); ++i) {
        static_cast<w::EditorWidget *>(Kontrolka(QLatin1String(kKwoty[i].pole)))->setValue(kwoty[i]);
        static_cast<QLabel *>(Kontrolka(QLatin1String(kKwoty[i].waluta)))->setText(waluta);
    }
}
