// SPDX-License-Identifier: GPL-3.0-or-later
// The edit form of document kinds on the built-in kinds of the real DOKUMENTY table: what each kind
// shows, the rules between its controls, what saving writes and the test of the number format.

#include "DocTestSupport.h"
#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "ModalDriver.h"
#include "uAppData.h"
#include "uLogCommon.h"
#include "uLogDkm.h"
#include "ufrDkmEdc.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace doc_test;
namespace w = vyn::widgets;

namespace {


class FormaRodzaju : public Dokumenty
{
protected:
    std::unique_ptr<TfrDkmEdc> otworz(const char *kod)
    {
        return forma<TfrDkmEdc>(kDkm, true, rodzaj(kod), &wartosci, &params);
    }
    // Confirms the form; its result.
    static int zapisz(TfrDkmEdc &f)
    {
        f.btZatwierdz->click();
        return f.JakiWynik();
    }
    static QString kolumna(const char *kod, const char *pole)
    {
        return wartosc(QStringLiteral("SELECT %1 FROM DOKUMENTY WHERE KOD = '%2'")
                           .arg(QLatin1String(pole), QLatin1String(kod)))
            .toString();
    }
    static bool widoczny(const TfrDkmEdc &f, const char *nazwa)
    {
        return w::LayoutGroup::isItemVisible(f.lcgMainControls, QLatin1String(nazwa));
    }
    static bool zaznaczony(const w::CheckBoxEdit *ck) { return ck->value().toBool(); }
    // Clicks the radio button of that caption in the group.
    static void wybierz(w::RadioGroupEdit *rg, const QString &opis)
    {
        for (QRadioButton *b : rg->findChildren<QRadioButton *>())
            if (b->text() == opis) {
                b->click();
                return;
            }
        ADD_FAILURE() << "no item " << opis.toStdString();
    }
    TAppMapa wartosci;
    TAppMapa params;
};

// Which parts each kind shows, by its group, direction and code.
TEST_F(FormaRodzaju, CzesciFormularzaWedlugGrupyKierunkuIKodu)
{
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET PODMIOT_STATUS = -1 WHERE KOD = 'KP'"));
    const struct
    {
        const char *kod;
        bool szczegoly, opcje, obce, kontrahenci, rezerwacje, ceny, tydzien, korekta;
        int zakladka;
    } przypadki[] = {
        // kod   szczeg. opcje obce  kontr. rezerw. ceny  tydz.  korekta zakładka
        {"RPR", false, true, false, true, false, false, false, false, 1},
        {"FZ", true, true, true, true, false, true, false, true, 0},
        {"FA", true, true, false, true, false, true, false, true, 0},
        {"PZ", true, true, true, true, false, true, false, true, 0},
        {"ZO", true, true, true, true, true, true, true, false, 0},
        {"ZR", true, true, false, true, true, false, false, false, 0},
        {"PW", true, true, true, true, false, true, false, false, 0},
        {"KP", true, false, false, false, false, false, false, false, 0},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.kod);
        std::unique_ptr<TfrDkmEdc> f = otworz(p.kod);
        EXPECT_EQ(widoczny(*f, "lcgSzczegoly"), p.szczegoly);
        EXPECT_EQ(widoczny(*f, "lcgOpcje"), p.opcje);
        EXPECT_EQ(widoczny(*f, "lcgObce"), p.obce);
        EXPECT_EQ(!f->lcgKontrahenci->isHidden(), p.kontrahenci);
        EXPECT_EQ(!f->lcgRezerwacje->isHidden(), p.rezerwacje);
        EXPECT_EQ(!f->lcgCeny->isHidden(), p.ceny);
        EXPECT_EQ(!f->findChild<QWidget *>(QStringLiteral("lciTydzien_Produkcyjny"))->isHidden(), p.tydzien);
        EXPECT_EQ(!f->findChild<QWidget *>(QStringLiteral("lciTransport"))->isHidden(), p.tydzien);
        EXPECT_EQ(!f->lcgKorekta->isHidden(), p.korekta);
        EXPECT_EQ(f->lcgTabbed->itemIndex(), p.zakladka);
        // Separate numbering per warehouse only for warehouse kinds.
        EXPECT_EQ(f->ckNumeracja_Magazynow_Oddzielna->isEnabled(), kolumna(p.kod, "GRUPA") == u"0");
        EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · EDYCJA DEFINICJI DOKUMENTU · "));
    }
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET PODMIOT_STATUS = 0 WHERE KOD = 'KP'"));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

// The accounting columns of the kinds given back after a case that changes them, and its own VAT
// register removed: the built-in registers and the kinds' own choices stay for the other cases.
class KsiegowanieRodzajow
{
public:
    explicit KsiegowanieRodzajow(std::initializer_list<const char *> kody)
    {
        for (const char *kod : kody) {
            QStringList wiersz{QLatin1String(kod)};
            for (const char *pole : {"DOKUMENT_KSIEGOWY", "FK_RVT", "DKM_KSIEGOWOSC"}) {
                const QVariant v = wartosc(
                    QStringLiteral("SELECT %1 FROM DOKUMENTY WHERE KOD = '%2'").arg(QLatin1String(pole), wiersz[0]));
                wiersz << (v.isNull() ? QStringLiteral("NULL")
                                      : u'\'' + v.toString().replace(u'\'', QStringLiteral("''")) + u'\'');
            }
            m_wiersze << wiersz;
        }
    }
    ~KsiegowanieRodzajow()
    {
        for (const QStringList &w : std::as_const(m_wiersze))
            wykonaj(QStringLiteral("UPDATE DOKUMENTY SET DOKUMENT_KSIEGOWY = %2, FK_RVT = %3, DKM_KSIEGOWOSC = %4 "
                                   "WHERE KOD = '%1'")
                        .arg(w[0], w[1], w[2], w[3]));
        wykonaj(QStringLiteral("DELETE FROM REJESTRY_VAT WHERE ID = 900"));
    }
    KsiegowanieRodzajow(const KsiegowanieRodzajow &) = delete;
    KsiegowanieRodzajow &operator=(const KsiegowanieRodzajow &) = delete;

private:
    QList<QStringList> m_wiersze;
};

// A trade receipt kind handles purchase prices, always required; its stored prices mode is never
// written from the form.
TEST_F(FormaRodzaju, RodzajHandlowyPrzychodowyCenyZakupu)
{
    const KsiegowanieRodzajow zwrot({"FZ"});   // saving drops its register
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET CENY_SPRZEDAZY = 0 WHERE KOD = 'FZ'"));
    std::unique_ptr<TfrDkmEdc> f = otworz("FZ");
    obraz(f.get(), "rodzaj_fz_szczegoly");
    f->lcgTabbed->setItemIndex(1);
    obraz(f.get(), "rodzaj_fz_opcje");
    f->lcgTabbed->setItemIndex(2);
    obraz(f.get(), "rodzaj_fz_obce");
    EXPECT_EQ(f->lcgCeny->caption(), QStringLiteral(" Obsługa cen zakupu "));
    EXPECT_EQ(f->rgCeny_Sprzedazy->value().toInt(), 1);
    EXPECT_FALSE(f->rgCeny_Sprzedazy->isEnabled());
    EXPECT_EQ(f->ckDokument_Walutowy->findChild<QCheckBox *>()->text(),
              QStringLiteral("Możliwość ewidencji cen w walucie obcej"));
    // "BRAK" and the two built-in registers; the purchase invoice shows the purchase register it
    // names, which it keeps as the accounting document it is built as, and which the form drops on
    // saving a kind that is no accounting document.
    auto *rejestry = f->cbFk_Rvt->findChild<QComboBox *>();
    ASSERT_NE(rejestry, nullptr);
    EXPECT_EQ(rejestry->count(), 3);
    EXPECT_EQ(rejestry->currentText(), QStringLiteral("Rejestr zakupów"));
    EXPECT_TRUE(f->ckDokumentKsiegowy->value().toBool());
    EXPECT_GT(zapisz(*f), 0) << komunikaty.lastText().toStdString();
    EXPECT_EQ(kolumna("FZ", "CENY_SPRZEDAZY"), u"0");
    EXPECT_EQ(kolumna("FZ", "FK_RVT"), u"2");
    f->ckDokumentKsiegowy->setValue(false);
    EXPECT_GT(zapisz(*f), 0) << komunikaty.lastText().toStdString();
    EXPECT_TRUE(wartosc(QStringLiteral("SELECT FK_RVT FROM DOKUMENTY WHERE KOD = 'FZ'")).isNull());
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET FK_RVT = 2, DOKUMENT_KSIEGOWY = 1 WHERE KOD = 'FZ'"));
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET CENY_SPRZEDAZY = 1 WHERE KOD = 'FZ'"));
    // An issue kind keeps the sales caption.
    std::unique_ptr<TfrDkmEdc> wz = otworz("WZ");
    EXPECT_EQ(wz->lcgCeny->caption(), QStringLiteral(" Obsługa cen sprzedaży "));
    EXPECT_EQ(wz->ckDokument_Walutowy->findChild<QCheckBox *>()->text(),
              QStringLiteral("Dokument wystawiany w walucie obcej"));
}

// "Nigdy ( tylko ilości )" turns off and locks settlements, payments and currency; it is saved as
// the item's value -1, and "Możliwa jako opcja" unlocks them again.
TEST_F(FormaRodzaju, CenyNigdyWylaczaRozrachunkiFinanseIWalute)
{
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET ROZRACHUNKI = 1, FINANSE = 1, DOKUMENT_WALUTOWY = 1, CENY_SPRZEDAZY = "
                           "0 WHERE KOD = 'WZ'"));
    std::unique_ptr<TfrDkmEdc> f = otworz("WZ");
    f->lcgTabbed->setItemIndex(1);
    EXPECT_TRUE(f->rgCeny_Sprzedazy->isEnabled());
    EXPECT_TRUE(f->ckRozrachunki->isEnabled());
    EXPECT_TRUE(f->ckFinanse->isEnabled());
    EXPECT_FALSE(f->ckDokument_Walutowy->isEnabled()) << "an issue kind";
    wybierz(f->rgCeny_Sprzedazy, QStringLiteral("Nigdy ( tylko ilości )"));
    for (w::CheckBoxEdit *ck : {f->ckRozrachunki, f->ckFinanse, f->ckDokument_Walutowy}) {
        SCOPED_TRACE(ck->objectName().toStdString());
        EXPECT_FALSE(zaznaczony(ck));
        EXPECT_FALSE(ck->isEnabled());
    }
    wybierz(f->rgCeny_Sprzedazy, QStringLiteral("Możliwa jako opcja"));
    EXPECT_TRUE(f->ckFinanse->isEnabled());
    wybierz(f->rgCeny_Sprzedazy, QStringLiteral("Nigdy ( tylko ilości )"));
    EXPECT_GT(zapisz(*f), 0) << komunikaty.lastText().toStdString();
    EXPECT_EQ(kolumna("WZ", "CENY_SPRZEDAZY"), u"-1");
    EXPECT_EQ(kolumna("WZ", "ROZRACHUNKI"), u"0");
    EXPECT_EQ(kolumna("WZ", "FINANSE"), u"0");
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET ROZRACHUNKI = 0, FINANSE = 0, DOKUMENT_WALUTOWY = 0, CENY_SPRZEDAZY = "
                           "1 WHERE KOD = 'WZ'"));
}

// The time-limited reservation of "RPR" when it is an issue kind of the reservation group: on
// exactly for a duration above 0; turned off, the duration becomes 0 and is saved so.
TEST_F(FormaRodzaju, RezerwacjaTerminowaIJejCzas)
{
    wykonaj(QStringLiteral(
        "UPDATE DOKUMENTY SET GRUPA = 5, RODZAJ = 1, KIERUNEK = -1, CZAS_TRWANIA_REZERWACJI = 5 WHERE KOD = 'RPR'"));
    {
        std::unique_ptr<TfrDkmEdc> f = otworz("RPR");
        ASSERT_FALSE(f->lcgTerminowa->isHidden());
        EXPECT_TRUE(zaznaczony(f->ckRezerwacja_Terminowa));
        EXPECT_TRUE(f->meCzas_Trwania_Rezerwacji->isEnabled());
        EXPECT_FALSE(f->ckRezerwacja_Czesciowa->isEnabled());
        EXPECT_TRUE(f->ckRezerwacja_Automatyczna->isEnabled());
        obraz(f.get(), "rodzaj_rpr_opcje");
        f->ckRezerwacja_Terminowa->findChild<QCheckBox *>()->click();
        EXPECT_FALSE(f->meCzas_Trwania_Rezerwacji->isEnabled());
        EXPECT_EQ(f->meCzas_Trwania_Rezerwacji->value().toInt(), 0);
        EXPECT_GT(zapisz(*f), 0) << komunikaty.lastText().toStdString();
    }
    EXPECT_EQ(kolumna("RPR", "CZAS_TRWANIA_REZERWACJI"), u"0");
    {
        std::unique_ptr<TfrDkmEdc> f = otworz("RPR");
        EXPECT_FALSE(zaznaczony(f->ckRezerwacja_Terminowa));
        EXPECT_FALSE(f->meCzas_Trwania_Rezerwacji->isEnabled());
    }
    wykonaj(QStringLiteral(
        "UPDATE DOKUMENTY SET GRUPA = 4, RODZAJ = 0, KIERUNEK = 1, CZAS_TRWANIA_REZERWACJI = NULL WHERE KOD = 'RPR'"));
    std::unique_ptr<TfrDkmEdc> rpr = otworz("RPR");
    obraz(rpr.get(), "rodzaj_rpr");
}

// The correction kind: offered from the kinds of the same group and direction, kept by a kind that
// has one; a kind without one never shows the group and saves NULL, whatever the caller passed.
TEST_F(FormaRodzaju, KorektaTegoSamegoKierunkuIGrupy)
{
    std::unique_ptr<TfrDkmEdc> pz = otworz("PZ");
    auto *combo = pz->cbFk_Dkm->findChild<QComboBox *>();
    ASSERT_NE(combo, nullptr);
    QStringList korekty;
    for (int i = 0; i < combo->count(); ++i)
        korekty << combo->itemText(i);
    korekty.sort();
    EXPECT_EQ(korekty, QStringList({"KPZ", "PKK"}));
    EXPECT_EQ(combo->currentText(), QStringLiteral("KPZ"));
    EXPECT_GT(zapisz(*pz), 0) << komunikaty.lastText().toStdString();
    EXPECT_EQ(kolumna("PZ", "FK_DKM_DKM"), rodzaj("KPZ"));

    wartosci = {{QStringLiteral("FK_DKM_DKM"), rodzaj("KPZ")}};
    std::unique_ptr<TfrDkmEdc> pw = otworz("PW");
    EXPECT_TRUE(pw->lcgKorekta->isHidden());
    EXPECT_GT(zapisz(*pw), 0) << komunikaty.lastText().toStdString();
    EXPECT_TRUE(wartosc(QStringLiteral("SELECT FK_DKM_DKM FROM DOKUMENTY WHERE KOD = 'PW'")).isNull());
}

// Accounting: a trade kind that is no accounting document loses its identifier, another group keeps
// it; without the flag only "FWZ" and "KFW" keep their VAT register; no register chosen is NULL.
TEST_F(FormaRodzaju, KsiegowanieIRejestrVat)
{
    const KsiegowanieRodzajow zwrot({"FA", "PZ", "FWZ", "KFW", "FE"});
    wykonaj(QStringLiteral("INSERT INTO REJESTRY_VAT (ID, KOD, KIERUNEK) VALUES (900, 'RS', -1)"));
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET DOKUMENT_KSIEGOWY = 0, FK_RVT = 900, DKM_KSIEGOWOSC = 'X1' "
                           "WHERE KOD IN ('FA', 'PZ', 'FWZ', 'KFW')"));
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET DOKUMENT_KSIEGOWY = 1, FK_RVT = NULL WHERE KOD = 'FE'"));
    const struct
    {
        const char *kod;
        bool rejestr;         // FK_RVT kept
        bool identyfikator;   // DKM_KSIEGOWOSC kept
    } przypadki[] = {
        {"FA", false, false},
        {"PZ", false, true},
        {"FWZ", true, true},
        {"KFW", true, true},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.kod);
        std::unique_ptr<TfrDkmEdc> f = otworz(p.kod);
        EXPECT_EQ(f->cbFk_Rvt->findChild<QComboBox *>()->currentText(), QStringLiteral("RS"));
        EXPECT_GT(zapisz(*f), 0) << komunikaty.lastText().toStdString();
        EXPECT_EQ(kolumna(p.kod, "FK_RVT"), p.rejestr ? QStringLiteral("900") : QString());
        EXPECT_EQ(kolumna(p.kod, "DKM_KSIEGOWOSC"), p.identyfikator ? QStringLiteral("X1") : QString());
    }
    {
        // A trade kind: "Rejestr" and the identifier follow the accounting flag; the register list
        // starts with "BRAK", which saves NULL.
        std::unique_ptr<TfrDkmEdc> fe = otworz("FE");
        auto *rejestry = fe->cbFk_Rvt->findChild<QComboBox *>();
        ASSERT_EQ(rejestry->count(), 4);   // "BRAK", "RS" and the two built-in registers
        EXPECT_EQ(rejestry->itemText(0), QStringLiteral("BRAK"));
        EXPECT_TRUE(fe->findChild<QWidget *>(QStringLiteral("lciRejestr"))->isEnabled());
        fe->ckDokumentKsiegowy->findChild<QCheckBox *>()->click();
        EXPECT_FALSE(fe->findChild<QWidget *>(QStringLiteral("lciRejestr"))->isEnabled());
        EXPECT_FALSE(fe->findChild<QWidget *>(QStringLiteral("lciDkm_Ksiegowosc"))->isEnabled());
        fe->ckDokumentKsiegowy->findChild<QCheckBox *>()->click();
        EXPECT_GT(zapisz(*fe), 0) << komunikaty.lastText().toStdString();
        EXPECT_TRUE(wartosc(QStringLiteral("SELECT FK_RVT FROM DOKUMENTY WHERE KOD = 'FE'")).isNull());
        // Another group shows neither the register nor the flag.
        std::unique_ptr<TfrDkmEdc> pz = otworz("PZ");
        EXPECT_TRUE(pz->findChild<QWidget *>(QStringLiteral("lciRejestr"))->isHidden());
        EXPECT_TRUE(pz->findChild<QWidget *>(QStringLiteral("lciDokumentKsiegowy"))->isHidden());
    }
}

// "Test" formats the unsaved values through the common numbering: signature, 1234, the current
// warehouse's signature and the year, then the series; nothing is saved.
TEST_F(FormaRodzaju, TestFormatuNumeru)
{
    AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("1");
    const QString rok = QString::number(QDate::currentDate().year());
    std::unique_ptr<TfrDkmEdc> f = otworz("FZ");
    f->btTest->click();
    EXPECT_EQ(f->stxTest->text(), QStringLiteral("FZ 1234/MG/") + rok);
    obraz(f.get(), "rodzaj_fz_test");
    TAppMapa w = f->Kontrolki->GetValuesFromControls(false);
    EXPECT_EQ(f->stxTest->text(),
              LogCommon::FormatNumeruDokumentu(&w, QStringLiteral("1234"), QStringLiteral("1"), QString()));
    f->Kontrolki->SetValueToControl(QStringLiteral("SERIA_DOMYSLNA"), QStringLiteral("A"));
    f->Kontrolki->SetValueToControl(QStringLiteral("FORMAT"), QStringLiteral("%N5-%S-%m"));
    f->btTest->click();
    EXPECT_EQ(f->stxTest->text(), QStringLiteral("01234-FZ-%1/A").arg(QDate::currentDate().month()));
    f.reset();
    EXPECT_EQ(kolumna("FZ", "FORMAT"), QStringLiteral("%S %N/%G/%R"));
    EXPECT_TRUE(kolumna("FZ", "SERIA_DOMYSLNA").isEmpty());
    EXPECT_EQ(komunikaty.count(), 0);
    AppData->Magazyn().erase(QStringLiteral("ID"));
}

// A refused save keeps the form open with the message and the focus on the control of the column.
TEST_F(FormaRodzaju, OdmowaZapisuWskazujePole)
{
    const struct
    {
        const char *kolumna;
        const char *wartosc;
        int kod;
        const char *kontrolka;
    } przypadki[] = {
        {"FORMAT", "%S %N", LogDkm::iBRAK_ROKU, "edFormat"},
        {"SYGNATURA", "PZ", LogDkm::iSYGNATURA_ZAJETA, "edSygnatura"},
        {"NUMER_POCZATKOWY", "0", LogDkm::iNUMER_STARTOWY, "meNumer_Poczatkowy"},
    };
    TLog *log = AppIF->Logs.Val(kDkm);
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.kolumna);
        komunikaty.clear();
        std::unique_ptr<TfrDkmEdc> f = otworz("FZ");
        ASSERT_TRUE(f->Kontrolki->SetValueToControl(QLatin1String(p.kolumna), QLatin1String(p.wartosc)));
        EXPECT_LE(zapisz(*f), 0);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(komunikaty.lastText(), log->ListaBledow(p.kod, QString()));
        QWidget *kontrolka = f->findChild<QWidget *>(QLatin1String(p.kontrolka));
        QWidget *fokus = f->focusWidget();
        EXPECT_TRUE(fokus && (fokus == kontrolka || kontrolka->isAncestorOf(fokus)))
            << (fokus ? fokus->objectName().toStdString() : "none");
    }
    EXPECT_EQ(kolumna("FZ", "FORMAT"), QStringLiteral("%S %N/%G/%R"));
}

TEST_F(FormaRodzaju, SekcjeZaleznosci)
{
    std::unique_ptr<TfrDkmEdc> f = otworz("PZ");
    for (int sekcja : {1, 2, 3})
        f->ControlsDep(sekcja);
    EXPECT_EQ(komunikaty.count(), 0);
    f->ControlsDep(7);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Próba wywołania nieistniejącej sekcji 7!")});
    // "Etykieta dokumentu obcego" only with a status other than "Brak ewidencji".
    f->lcgTabbed->setItemIndex(2);
    wybierz(f->rgDokument_Obcy_Status, QStringLiteral("Brak ewidencji"));
    EXPECT_FALSE(f->edDokument_Obcy_Nazwa->isEnabled());
    wybierz(f->rgDokument_Obcy_Status, QStringLiteral("Dokument wymagany i unikalny"));
    EXPECT_TRUE(f->edDokument_Obcy_Nazwa->isEnabled());
    EXPECT_EQ(f->Kontrolki->GetValueFromControl(QStringLiteral("DOKUMENT_OBCY_STATUS")), u"4");
}

// A clone of a trade kind opens the form through the registered opener with an empty code; confirmed
// with a signature of its own, it is a new kind whose code is the signature.
TEST_F(FormaRodzaju, KlonZapisanyPodNowymKluczemZKodemZSygnatury)
{
    const QString fa = rodzaj("FA");
    ModalDriver driver;
    driver
        .then([](QWidget *okno) {
            auto *f = qobject_cast<TfrDkmEdc *>(okno);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · NOWY RODZAJ DOKUMENTU · "));
            EXPECT_TRUE(f->Kontrolki->GetValueFromControl(QStringLiteral("KOD")).isEmpty());
            EXPECT_EQ(f->Kontrolki->GetValueFromControl(QStringLiteral("NAZWA")), QStringLiteral("Faktura VAT"));
            f->Kontrolki->SetValueToControl(QStringLiteral("SYGNATURA"), QStringLiteral("FAK"));
        })
        .press(QStringLiteral("btZatwierdz"));
    TAppMapa w;
    const int nowy = AppIF->Logs.Val(kDkm)->Klonuj(fa.toInt(), nullptr, &w, nullptr);
    EXPECT_EQ(driver.pending(), 0);
    ASSERT_GT(nowy, 0) << komunikaty.lastText().toStdString();
    EXPECT_NE(QString::number(nowy), fa);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT KOD FROM DOKUMENTY WHERE ID = %1").arg(nowy)).toString(),
              QStringLiteral("FAK"));
    EXPECT_EQ(wartosc(QStringLiteral("SELECT GRUPA FROM DOKUMENTY WHERE ID = %1").arg(nowy)).toInt(), 1);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT SYSTEMOWY FROM DOKUMENTY WHERE ID = %1").arg(nowy)).toInt(), 0);
    // Columns the form does not bind come from the cloned kind.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT FK_DKM_DGR || '|' || VAT || '|' || KIERUNEK || '|' || CENY_SPRZEDAZY "
                                     "FROM DOKUMENTY WHERE ID = %1")
                          .arg(nowy))
                  .toString(),
              wartosc(QStringLiteral("SELECT FK_DKM_DGR || '|' || VAT || '|' || KIERUNEK || '|' || CENY_SPRZEDAZY "
                                     "FROM DOKUMENTY WHERE ID = %1")
                          .arg(fa))
                  .toString());
    wykonaj(QStringLiteral("DELETE FROM DOKUMENTY WHERE ID = %1").arg(nowy));
}

}   // namespace

namespace {

// Saving a kind unchanged writes back what it read, the built-in kinds with four-letter codes too.
TEST_F(FormaRodzaju, ZapisBezZmianZachowujeRodzaj)
{
    for (const char *kod : {"KWNT", "PZ", "ZO"}) {
        SCOPED_TRACE(kod);
        const QString przed =
            wartosc(QStringLiteral("SELECT KOD || '|' || SYGNATURA || '|' || NAZWA || '|' || FORMAT || '|' || "
                                   "SEPARATOR || '|' || NUMERACJA || '|' || CENY_SPRZEDAZY || '|' || GRUPA "
                                   "FROM DOKUMENTY WHERE KOD = '%1'")
                        .arg(QLatin1String(kod)))
                .toString();
        std::unique_ptr<TfrDkmEdc> f = otworz(kod);
        EXPECT_GT(zapisz(*f), 0) << komunikaty.lastText().toStdString();
        EXPECT_EQ(wartosc(QStringLiteral("SELECT KOD || '|' || SYGNATURA || '|' || NAZWA || '|' || FORMAT || '|' || "
                                         "SEPARATOR || '|' || NUMERACJA || '|' || CENY_SPRZEDAZY || '|' || GRUPA "
                                         "FROM DOKUMENTY WHERE ID = %1")
                              .arg(rodzaj(kod)))
                      .toString(),
                  przed);
    }
}

}   // namespace
