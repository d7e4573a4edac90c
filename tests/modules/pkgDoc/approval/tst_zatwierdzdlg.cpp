// SPDX-License-Identifier: GPL-3.0-or-later
// The approval dialog, offscreen on the test program's database: its set-up by the document's kind,
// the amount due, the method and register lists and their proposals, the open cash report and its
// alert, the values it hands back and the date checks on "Zatwierdź".

#include "AppBaseTestSupport.h"
#include "DewTestSupport.h"

#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "ModalDriver.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynDbControls2.h"
#include "ufrDewZatwierdzDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <string_view>

using namespace dew_test;
namespace w = vyn::widgets;

namespace {

const QDate kDzis(2025, 3, 10);
const QString kFirma = QStringLiteral("2");

// The firm's registers and the payment methods the dialog offers, besides the built-in cash method 1.
struct Rejestr_
{
    int id;
    const char *kod;
    int rodzaj;
    int waluta;
    const char *kontrahent;   // null: the firm
};
constexpr Rejestr_ kRejestry[] = {
    {11, "KASA", 0, 1, nullptr},     {12, "BANK", 1, 1, nullptr}, {13, "KASA2", 0, 1, nullptr},
    {14, "KASA_EUR", 0, 2, nullptr}, {15, "OBCY", 0, 1, "1"},
};
struct Sposob
{
    int id;
    const char *kod;
    int dni;
    int rejestr;   // 0: none
    int zmiana;
    int kolejnosc;
};
constexpr Sposob kSposoby[] = {
    {101, "PRZELEW14", 14, 12, 0, 2},
    {102, "KARTA", 0, 13, 1, 3},
    {103, "KASA_STALA", 0, 11, 0, 4},
    {104, "PRZELEW7", 7, 0, 0, 5},
};

QStringList pozycje(w::ComboBoxEdit *lista)
{
    QStringList teksty;
    if (auto *c = qobject_cast<QComboBox *>(lista->inputWidget()))
        for (int i = 0; i < c->count(); ++i)
            teksty << c->itemText(i);
    return teksty;
}

QString wybrana(w::ComboBoxEdit *lista)
{
    auto *c = qobject_cast<QComboBox *>(lista->inputWidget());
    return c ? c->currentText() : QString();
}

void wybierz(w::ComboBoxEdit *lista, const char *tekst)
{
    auto *c = qobject_cast<QComboBox *>(lista->inputWidget());
    ASSERT_NE(c, nullptr);
    const int i = c->findText(QString::fromUtf8(tekst));
    ASSERT_GE(i, 0) << tekst;
    c->setCurrentIndex(i);
}

QDate dzien(const w::DateEdit *e)
{
    return e->value().toDate();
}

// A date as the user types it: the editor takes it and tells its change.
void zmien(w::DateEdit *e, const QDate &d)
{
    e->setValue(d);
    Q_EMIT e->valueChanged();
}

QString podpis(QWidget *okno, const char *element)
{
    auto *p = okno->findChild<w::LayoutItem *>(QLatin1String(element));
    return p ? p->caption() : QStringLiteral("<brak>");
}

// Whether the window's focus is on the editor (or the input widget inside it).
bool naEdytorze(QWidget *okno, w::EditorWidget *edytor)
{
    return okno->focusWidget() && (okno->focusWidget() == edytor || okno->focusWidget() == edytor->inputWidget());
}

bool widoczny(QWidget *okno, const char *element)
{
    return w::LayoutGroup::isItemVisible(okno, QLatin1String(element));
}

// The dialog on the database as it is: the settings it reads and the helpers of its tests.
class OknoZatwierdzenia : public Rejestr
{
protected:
    void SetUp() override
    {
        Rejestr::SetUp();
        m_data = AppData->Data;
        AppData->Data = QDateTime(kDzis, QTime(9, 30));
        m_systemowe = AppData->Systemowe();
        m_uzytkownik = AppData->Uzytkownik();
        m_stanowisko = AppData->Stanowisko();
        AppData->Systemowe()[QStringLiteral("KNT_FIRMA")] = kFirma;
        AppData->Systemowe()[QStringLiteral("SZP_GOTOWKA")] =
            wartosc(QStringLiteral("SELECT SZP_GOTOWKA FROM STALE_SYSTEMOWE WHERE ID = 1")).toString();
        AppData->Uzytkownik()[QStringLiteral("FK_RBN")] = QStringLiteral("0");
        AppData->Uzytkownik()[QStringLiteral("KASJER")] = QStringLiteral("0");
        AppData->Stanowisko()[QStringLiteral("FK_RBN")] = QStringLiteral("0");
        wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET POKAZUJ_WSZYSTKIE_SZP = 1"));
    }
    void TearDown() override
    {
        AppData->Data = m_data;
        AppData->Systemowe() = m_systemowe;
        AppData->Uzytkownik() = m_uzytkownik;
        AppData->Stanowisko() = m_stanowisko;
        // The reports go with the payments taken into them (their settlements first).
        wykonaj(QStringLiteral("DELETE FROM ROZRACHUNKI_2_FINANSE WHERE FK_FNN IN (SELECT ID FROM FINANSE WHERE FK_RKB "
                               "IS NOT NULL)"));
        wykonaj(QStringLiteral("DELETE FROM RAPORTY_KB"));
    }

    // A draft of a new kind (its columns as "COLUMN = value"; settlements on unless given) or of the
    // built-in kind of that key, issued on the day, with the value, method and dates given.
    static int dokument(const QStringList &kolumny, const QString &wbudowany = QString(),
                        const QDate &wystawiony = kDzis)
    {
        QStringList k = kolumny;
        if (!std::any_of(k.begin(), k.end(), [](const QString &c) { return c.startsWith(u"ROZRACHUNKI"); }))
            k << QStringLiteral("ROZRACHUNKI = 1");
        const QString r = wbudowany.isEmpty() ? nowyRodzaj(k) : wbudowany;
        TAppMapa wartosci = naglowek(r, wystawiony.toString(Qt::ISODate));
        wartosci[QStringLiteral("STATUS")] = QStringLiteral("1");
        const int id = zapisz(wartosci);
        EXPECT_GT(id, 0);
        return id;
    }
    static void ustaw(int id, const QString &przypisania)
    {
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET %1 WHERE ID = %2").arg(przypisania).arg(id));
    }
    static void raport(int id, int rejestr, const char *od, const char *doDnia, int status = 0)
    {
        wykonaj(QStringLiteral("INSERT INTO RAPORTY_KB (ID, FK_RBN, KOD, DATA_WYSTAWIENIA, DATA_ZAMKNIECIA, STATUS) "
                               "VALUES (%1, %2, 'RKB%1', '%3', '%4', %5)")
                    .arg(id)
                    .arg(rejestr)
                    .arg(QLatin1String(od), QLatin1String(doDnia))
                    .arg(status));
    }

    // The dialog made as its opener makes it, shown without waiting.
    std::unique_ptr<TfrDewZatwierdzDlg> otworz(int id, const QString &zaliczka = QStringLiteral("0"))
    {
        m_wartosci = {{QStringLiteral("FK_DEW"), QString::number(id)}, {QStringLiteral("ZALICZKA"), zaliczka}};
        m_params.clear();
        auto d = std::make_unique<TfrDewZatwierdzDlg>(&m_wartosci, &m_params, nullptr);
        d->Inicjalizuj();
        d->AfterCreate();
        d->show();
        QCoreApplication::processEvents();
        return d;
    }
    static double kwota(const w::CalcEdit *e) { return e->value().toDouble(); }

    TAppMapa m_wartosci;
    TAppMapa m_params;

private:
    QDateTime m_data;
    TAppData::TMapa m_systemowe, m_uzytkownik, m_stanowisko;
};

// The dialog with the firm's registers and the payment methods of kRejestry and kSposoby.
class DialogZatwierdzenia : public OknoZatwierdzenia
{
protected:
    static void SetUpTestSuite()
    {
        OknoZatwierdzenia::SetUpTestSuite();
        for (const Rejestr_ &r : kRejestry)
            wykonaj(QStringLiteral("INSERT INTO RACHUNKI_BANKOWE (ID, KOD, RODZAJ, FK_WLT, FK_KNT) VALUES (%1, '%2', "
                                   "%3, %4, %5)")
                        .arg(r.id)
                        .arg(QLatin1String(r.kod))
                        .arg(r.rodzaj)
                        .arg(r.waluta)
                        .arg(r.kontrahent ? QLatin1String(r.kontrahent) : kFirma));
        for (const Sposob &s : kSposoby)
            wykonaj(QStringLiteral("INSERT INTO SPOSOB_ZAPLATY (ID, KOD, NAZWA, TERMIN_ZAPLATY, FK_RBN, ZMIANA_RBN, "
                                   "KOLEJNOSC) VALUES (%1, '%2', '%2', %3, %4, %5, %6)")
                        .arg(s.id)
                        .arg(QLatin1String(s.kod))
                        .arg(s.dni)
                        .arg(s.rejestr ? QString::number(s.rejestr) : QStringLiteral("NULL"))
                        .arg(s.zmiana)
                        .arg(s.kolejnosc));
    }
};

// A sale invoice on the database as db/ makes it (no register, no method of the test's own): the
// dialog offers the built-in cash method, "Zatwierdź" is enabled and the invoice is approved.
TEST_F(OknoZatwierdzenia, ASaleInvoiceOnTheDatabasesOwnMethods)
{
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COALESCE(RBN_KOD, '-') FROM V_SPOSOB_ZAPLATY WHERE ID = 1")).toString(),
              QStringLiteral("-"));
    const int faktura = dokument({}, rodzaj("FA"));
    ustaw(faktura, QStringLiteral("RD_WARTOSC = 123"));
    ModalDriver driver;
    driver.then([](QWidget *okno) {
        auto *d = qobject_cast<TfrDewZatwierdzDlg *>(okno);
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(pozycje(d->cbFk_Szp).contains(QStringLiteral("GOTÓWKA")));
        wybierz(d->cbFk_Szp, "GOTÓWKA");
        EXPECT_EQ(pozycje(d->cbFk_Rbn).value(0), QStringLiteral("NIE REJESTRUJ WPŁATY"));
        EXPECT_TRUE(d->btZatwierdz->isEnabled());
    });
    driver.press(QStringLiteral("btZatwierdz"));
    TAppMapa params, wynik;
    EXPECT_GT(
        AppIF->Logs.Val(IDX("MI_DEW"))->Operacja(sloty::dew::kZatwierdzDokument, &params, nullptr, faktura, &wynik), 0);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(
        wartosc(QStringLiteral("SELECT STATUS || '|' || FK_SZP FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(faktura))
            .toString(),
        QStringLiteral("2|1"));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
}

// The captions, the date shown as the sale date and which dates may be edited, by the kind.
TEST_F(DialogZatwierdzenia, SetUpByKind)
{
    struct Przypadek
    {
        const char *opis;
        QStringList kolumny;
        const char *wbudowany;
        const char *podpisDaty;
        const char *podpisWplaty;
        bool dataZapisana;   // the stored DATA_EWIDENCJI, else today
        bool fap;
        bool obcy;
    };
    const Przypadek przypadki[] = {
        {"przyjęcie magazynowe",
         {"GRUPA = 0", "KIERUNEK = 1"},
         nullptr,
         "Data przyjęcia",
         "Wpłata bieżąca",
         false,
         false,
         false},
        {"wydanie magazynowe",
         {"GRUPA = 0", "KIERUNEK = -1"},
         nullptr,
         "Data wydania",
         "Wpłata bieżąca",
         false,
         false,
         false},
        {"zakup z dokumentem obcym",
         {"GRUPA = 1", "KIERUNEK = 1", "DOKUMENT_OBCY_STATUS = 1"},
         nullptr,
         "Data zakupu",
         "Zapłata bieżąca",
         true,
         false,
         true},
        {"sprzedaż", {"GRUPA = 1", "KIERUNEK = -1"}, nullptr, "Data sprzedaży", "Wpłata bieżąca", true, false, false},
        {"faktura zaliczkowa", {}, "FZA", "Data zaliczki", "Wpłata bieżąca", true, false, false},
        {"faktura do paragonu", {}, "FAP", "Data sprzedaży", "Wpłata bieżąca", true, true, false},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        const int id = dokument(p.kolumny, p.wbudowany ? rodzaj(p.wbudowany) : QString());
        ustaw(id, QStringLiteral("DATA_EWIDENCJI = '2025-03-07', DOKUMENT_DATA_WYSTAWIENIA = '2025-03-05'"));
        auto d = otworz(id);
        EXPECT_EQ(podpis(d.get(), "lciData_Zatwierdzenia"), QString::fromUtf8(p.podpisDaty));
        EXPECT_EQ(podpis(d.get(), "lciZaliczka"), QString::fromUtf8(p.podpisWplaty));
        EXPECT_EQ(dzien(d->dtData_Zatwierdzenia), p.dataZapisana ? QDate(2025, 3, 7) : kDzis);
        EXPECT_EQ(dzien(d->dtData_Wystawienia), kDzis);
        EXPECT_EQ(dzien(d->dtData_Wplaty), kDzis);
        EXPECT_EQ(d->dtData_Zatwierdzenia->isEnabled(), !p.fap);
        EXPECT_EQ(d->dtData_Wystawienia->isEnabled(), p.fap);
        EXPECT_EQ(widoczny(d.get(), "lciDokument_Data_Wystawienia"), p.obcy);
        EXPECT_EQ(dzien(d->dtDokument_Data_Wystawienia), QDate(2025, 3, 5));
        EXPECT_EQ(d->edFk_Dew->text(),
                  wartosc(QStringLiteral("SELECT KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(id)).toString());
        EXPECT_TRUE(widoczny(d.get(), "lcgSprzedaz"));
        // The first method (cash, 0 days) proposes the due date, the label counts from it.
        EXPECT_EQ(static_cast<QLabel *>(d->lclTermin_Zaplaty)->text(), QStringLiteral("(0 dni)"));
        EXPECT_TRUE(naEdytorze(d.get(), d->cbFk_Szp)) << "the method list has the focus";
        if (std::string_view(p.opis) == "wydanie magazynowe")
            obraz(d.get(), "frDewZatwierdzDlg_wydanie");
    }
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
}

// A kind outside settlements and finance shows no payment part and is confirmed without a method.
TEST_F(DialogZatwierdzenia, WithoutSettlementsNoPaymentPart)
{
    const int id = dokument({"GRUPA = 1", "KIERUNEK = -1", "ROZRACHUNKI = 0", "FINANSE = 0"});
    auto d = otworz(id, QStringLiteral("5"));
    EXPECT_FALSE(widoczny(d.get(), "lcgSprzedaz"));
    EXPECT_TRUE(d->btZatwierdz->isEnabled());
    QTest::mouseClick(d->btZatwierdz, Qt::LeftButton);
    EXPECT_EQ(d->JakiWynik(), 1);
    EXPECT_EQ(m_wartosci.count(QStringLiteral("FK_SZP")), 0u);
    EXPECT_EQ(m_wartosci.at(QStringLiteral("FK_DEW")), QString::number(id));
    for (const char *k : {"FK_DKM", "DATA_WYSTAWIENIA", "DATA_ZATWIERDZENIA", "TERMIN_ZAPLATY", "DATA_WPLATY",
                          "DOKUMENT_DATA_WYSTAWIENIA", "FK_RBN", "FK_RKB", "ZALICZKA"})
        EXPECT_EQ(m_wartosci.count(QLatin1String(k)), 1u) << k;
    EXPECT_EQ(komunikaty.count(), 0);
}

// The amount due: a negative value is to be returned; the returnable-packaging kinds show their
// deposit, the gross value of the deposit lines (returned on a receipt), whatever the other lines.
TEST_F(DialogZatwierdzenia, AmountDueAndCurrency)
{
    const int produkt = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_PRD_ID FROM RDB$DATABASE"));
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD) VALUES (%1, 'KAUCJA%1')").arg(produkt));
    const auto linia = [produkt](int dokument, const char *brutto, int kaucja) {
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                               "CENA_WALUTA, CENA_BRUTTO, KAUCJA) VALUES (NEXT VALUE FOR G_DPZ_ID, %1, %2, 1, "
                               "'KAUCJA', 1, 1, %3, 1, %4)")
                    .arg(dokument)
                    .arg(produkt)
                    .arg(QLatin1String(brutto))
                    .arg(kaucja));
    };
    struct Przypadek
    {
        const char *opis;
        const char *wbudowany;
        const char *wartosc;
        const char *kaucja;   // the gross price of the deposit line, null: none
        const char *podpis;
        double kwota;
    };
    const Przypadek przypadki[] = {
        {"dodatnia", nullptr, "250.5", nullptr, "Do zapłaty", 250.5},
        {"ujemna", nullptr, "-40", nullptr, "Do zwrotu ", 40},
        {"kaucja WKA", "WKA", "999", "30", "Do zapłaty", 30},
        {"kaucja PKA", "PKA", "999", "12.5", "Do zwrotu ", 12.5},
        {"WKK bez kaucji", "WKK", "1", nullptr, "Do zapłaty", 0},
        {"kaucja PKK", "PKK", "1", "3", "Do zwrotu ", 3},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        QString r;
        if (p.wbudowany) {
            r = rodzaj(p.wbudowany);
            wykonaj(QStringLiteral("UPDATE DOKUMENTY SET ROZRACHUNKI = 1 WHERE ID = ") + r);
        }
        const int id = dokument({"GRUPA = 1", "KIERUNEK = -1"}, r);
        if (p.wbudowany)
            linia(id, "100", 0);   // a line without a deposit
        if (p.kaucja)
            linia(id, p.kaucja, 1);
        ustaw(id, QStringLiteral("RD_WARTOSC = ") + QLatin1String(p.wartosc));
        auto d = otworz(id);
        EXPECT_EQ(podpis(d.get(), "lciWartosc"), QString::fromUtf8(p.podpis));
        EXPECT_DOUBLE_EQ(kwota(d->meWartosc), p.kwota);
        EXPECT_FALSE(d->meWartosc->isEnabled());
        for (QWidget *waluta : {d->lliWaluta1, d->lliWaluta2})
            EXPECT_EQ(static_cast<QLabel *>(waluta)->text(), QStringLiteral("PLN"));
        if (std::string_view(p.opis) == "kaucja PKA")
            obraz(d.get(), "frDewZatwierdzDlg_kaucja");
        if (p.wbudowany)
            wykonaj(QStringLiteral("UPDATE DOKUMENTY SET ROZRACHUNKI = 0 WHERE ID = ") + r);
    }
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
}

// Retail kinds offer only immediate methods whose register is no bank (cash without a register
// among them) and only cash registers, with the due date, sale date, payment date and payment rows
// hidden; without the restriction the register list starts with "NIE REJESTRUJ WPŁATY".
TEST_F(DialogZatwierdzenia, RetailRestriction)
{
    struct Przypadek
    {
        const char *opis;
        int pokazujWszystkie;
        QStringList sposoby;
        QStringList rejestry;
        bool ukryte;
    };
    const Przypadek przypadki[] = {
        {"detal", 0, {"GOTÓWKA", "KARTA", "KASA_STALA"}, {"KASA", "KASA2"}, true},
        {"wszystkie sposoby",
         1,
         {"GOTÓWKA", "PRZELEW14", "PRZELEW", "KARTA", "KASA_STALA", "PRZELEW7"},
         {"NIE REJESTRUJ WPŁATY", "KASA", "BANK", "KASA2"},
         false},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET POKAZUJ_WSZYSTKIE_SZP = %1").arg(p.pokazujWszystkie));
        const int id = dokument({"GRUPA = 1", "KIERUNEK = -1", "CENY_SPRZEDAZY = 2"});
        auto d = otworz(id);
        EXPECT_EQ(pozycje(d->cbFk_Szp), p.sposoby);
        QStringList rejestry = pozycje(d->cbFk_Rbn);
        if (!p.rejestry.isEmpty() && rejestry.size() > 1)
            std::sort(rejestry.begin() + (p.ukryte ? 0 : 1), rejestry.end());
        QStringList oczekiwane = p.rejestry;
        std::sort(oczekiwane.begin() + (p.ukryte ? 0 : 1), oczekiwane.end());
        EXPECT_EQ(rejestry, oczekiwane);
        for (const char *e : {"lcgTermin", "lciData_Zatwierdzenia", "lciData_Wplaty", "lcgZaliczka"})
            EXPECT_EQ(widoczny(d.get(), e), !p.ukryte) << e;
        if (p.ukryte)
            obraz(d.get(), "frDewZatwierdzDlg_detal");
    }
}

// The method proposes the payment and the due date; the register comes from the method, the
// workstation or (for immediate methods) the user, and a cashier cannot change it.
TEST_F(DialogZatwierdzenia, MethodAndRegisterProposals)
{
    const int id = dokument({"GRUPA = 1", "KIERUNEK = -1"});
    ustaw(id, QStringLiteral("RD_WARTOSC = 300"));
    auto d = otworz(id);
    wybierz(d->cbFk_Szp, "PRZELEW14");
    EXPECT_EQ(dzien(d->dtTermin_Zaplaty), kDzis.addDays(14));
    EXPECT_DOUBLE_EQ(kwota(d->meZaliczka), 0);
    EXPECT_EQ(static_cast<QLabel *>(d->lclTermin_Zaplaty)->text(), QStringLiteral("(14 dni)"));
    EXPECT_EQ(wybrana(d->cbFk_Rbn), QStringLiteral("BANK"));
    EXPECT_FALSE(d->cbFk_Rbn->isEnabled()) << "the method's register without ZMIANA_RBN";
    wybierz(d->cbFk_Szp, "KARTA");
    EXPECT_DOUBLE_EQ(kwota(d->meZaliczka), 300);
    EXPECT_EQ(dzien(d->dtTermin_Zaplaty), kDzis);
    EXPECT_EQ(static_cast<QLabel *>(d->lclTermin_Zaplaty)->text(), QStringLiteral("(0 dni)"));
    EXPECT_EQ(wybrana(d->cbFk_Rbn), QStringLiteral("KASA2"));
    EXPECT_TRUE(d->cbFk_Rbn->isEnabled());

    // A due date before the issue date is moved to it.
    zmien(d->dtTermin_Zaplaty, kDzis.addDays(-3));
    EXPECT_EQ(dzien(d->dtTermin_Zaplaty), kDzis);

    // Without a register of the method: the workstation's, else for 0 days the user's, else none.
    // A cashier's cash goes into his register, else the workstation's, else the cash method's.
    struct Przypadek
    {
        const char *opis;
        const char *sposob;
        const char *stanowiska;
        const char *uzytkownika;
        const char *kasjer;
        const char *rejestr;
        bool zmiana;
        const char *rejestrGotowki = "NULL";
    };
    const Przypadek przypadki[] = {
        {"stanowisko", "PRZELEW7", "13", "11", "0", "KASA2", true},
        {"stanowisko spoza listy, 7 dni", "PRZELEW7", "15", "11", "0", "NIE REJESTRUJ WPŁATY", true},
        {"użytkownik, gotówka", "GOTÓWKA", "0", "11", "0", "KASA", true},
        {"użytkownik bez rejestru", "GOTÓWKA", "0", "", "0", "NIE REJESTRUJ WPŁATY", true},
        {"stanowisko przed użytkownikiem", "GOTÓWKA", "13", "11", "0", "KASA2", true},
        {"kasjer", "GOTÓWKA", "0", "11", "1", "KASA", false},
        {"kasjer, rejestr sposobu ze zmianą", "KARTA", "0", "11", "1", "KASA2", true},
        {"kasjer: jego rejestr przed stanowiskiem", "GOTÓWKA", "13", "11", "1", "KASA", false},
        {"kasjer: jego rejestr przed rejestrem gotówki", "GOTÓWKA", "0", "11", "1", "KASA", false, "13"},
        {"kasjer bez rejestru: stanowisko", "GOTÓWKA", "13", "", "1", "KASA2", false, "11"},
        {"kasjer bez rejestru i stanowiska: rejestr gotówki", "GOTÓWKA", "0", "", "1", "KASA2", false, "13"},
        {"kasjer, rejestr spoza listy: stanowisko", "GOTÓWKA", "13", "15", "1", "KASA2", false},
        {"kasjer bez żadnego rejestru wybiera sam", "GOTÓWKA", "0", "", "1", "NIE REJESTRUJ WPŁATY", true},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        wykonaj(
            QStringLiteral("UPDATE SPOSOB_ZAPLATY SET FK_RBN = %1 WHERE ID = 1").arg(QLatin1String(p.rejestrGotowki)));
        AppData->Stanowisko()[QStringLiteral("FK_RBN")] = QLatin1String(p.stanowiska);
        AppData->Uzytkownik()[QStringLiteral("FK_RBN")] = QLatin1String(p.uzytkownika);
        AppData->Uzytkownik()[QStringLiteral("KASJER")] = QLatin1String(p.kasjer);
        auto e = otworz(id);
        wybierz(e->cbFk_Szp, p.sposob);
        EXPECT_EQ(wybrana(e->cbFk_Rbn), QString::fromUtf8(p.rejestr));
        EXPECT_EQ(e->cbFk_Rbn->isEnabled(), p.zmiana);
    }
    wykonaj(QStringLiteral("UPDATE SPOSOB_ZAPLATY SET FK_RBN = NULL WHERE ID = 1"));
}

// A document paid at once (a receipt: payments, no settlement) without a method is paid in cash,
// whatever method the list puts first: the whole amount into the cashier's register. A document
// settled later opens on the list's first method, as before.
TEST_F(DialogZatwierdzenia, AReceiptWithoutAMethodIsPaidInCash)
{
    struct Przypadek
    {
        const char *opis;
        QStringList rodzaj;
        const char *sposob;
        double wplata;
        const char *rejestr;
    };
    const Przypadek przypadki[] = {
        {"paragon", {"GRUPA = 1", "KIERUNEK = -1", "FINANSE = 1", "ROZRACHUNKI = 0"}, "GOTÓWKA", 80, "KASA"},
        {"faktura", {"GRUPA = 1", "KIERUNEK = -1", "FINANSE = 0", "ROZRACHUNKI = 1"}, "PRZELEW14", 0, "BANK"},
    };
    AppData->Uzytkownik()[QStringLiteral("FK_RBN")] = QStringLiteral("11");
    AppData->Uzytkownik()[QStringLiteral("KASJER")] = QStringLiteral("1");
    wykonaj(QStringLiteral("UPDATE SPOSOB_ZAPLATY SET KOLEJNOSC = 9 WHERE ID = 1"));
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        const int id = dokument(p.rodzaj);
        ustaw(id, QStringLiteral("RD_WARTOSC = 80, FK_SZP = 0"));
        auto d = otworz(id);
        EXPECT_EQ(wybrana(d->cbFk_Szp), QString::fromUtf8(p.sposob));
        EXPECT_DOUBLE_EQ(kwota(d->meZaliczka), p.wplata);
        EXPECT_EQ(wybrana(d->cbFk_Rbn), QString::fromUtf8(p.rejestr));
    }
    wykonaj(QStringLiteral("UPDATE SPOSOB_ZAPLATY SET KOLEJNOSC = 1 WHERE ID = 1"));
}

// A document with a method opens with what its method proposes, the set-up's changes running the
// handlers as the user's do.
TEST_F(DialogZatwierdzenia, TheStoredMethodProposesAtOpening)
{
    struct Przypadek
    {
        int sposob;
        double wplata;
        QDate termin;
        const char *rejestr;
        const char *dni;
    };
    for (const Przypadek p :
         {Przypadek{101, 0, kDzis.addDays(14), "BANK", "(14 dni)"}, Przypadek{102, 120, kDzis, "KASA2", "(0 dni)"}}) {
        SCOPED_TRACE(p.sposob);
        const int id = dokument({"GRUPA = 1", "KIERUNEK = -1"});
        ustaw(id, QStringLiteral("RD_WARTOSC = 120, FK_SZP = %1").arg(p.sposob));
        auto d = otworz(id, QStringLiteral("50"));
        EXPECT_EQ(d->Kontrolki->GetValueFromControl(QStringLiteral("FK_SZP")), QString::number(p.sposob));
        EXPECT_DOUBLE_EQ(kwota(d->meZaliczka), p.wplata);
        EXPECT_EQ(dzien(d->dtTermin_Zaplaty), p.termin);
        EXPECT_EQ(wybrana(d->cbFk_Rbn), QString::fromUtf8(p.rejestr));
        EXPECT_EQ(static_cast<QLabel *>(d->lclTermin_Zaplaty)->text(), QString::fromUtf8(p.dni));
    }
}

// The term the document brings stands over its method's proposal: the header's due date, else the
// contractor's days; a payment due later is not taken at once. Without either, the method's.
TEST_F(DialogZatwierdzenia, TheDocumentsOwnTermStandsOverTheMethods)
{
    struct Przypadek
    {
        const char *opis;
        int sposob;
        int dniNaglowka;   // the header's due date after the issue day
        int dniKontrahenta;
        QDate termin;
        double wplata;
        const char *dni;
    };
    const Przypadek przypadki[] = {
        {"header's date over cash", 102, 20, 0, kDzis.addDays(20), 0, "(20 dni)"},
        {"header's date over a 14-day method", 101, 30, 7, kDzis.addDays(30), 0, "(30 dni)"},
        {"contractor's days over cash", 102, 0, 14, kDzis.addDays(14), 0, "(14 dni)"},
        {"neither: cash", 102, 0, 0, kDzis, 120, "(0 dni)"},
        {"neither: the method's 14 days", 101, 0, 0, kDzis.addDays(14), 0, "(14 dni)"},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        wykonaj(QStringLiteral("UPDATE KONTRAHENCI SET TERMIN_ZAPLATY = %1 WHERE ID = %2")
                    .arg(p.dniKontrahenta)
                    .arg(kFirma));
        const int id = dokument({"GRUPA = 1", "KIERUNEK = -1"});
        ustaw(id,
              QStringLiteral("RD_WARTOSC = 120, FK_KNT = %1, FK_SZP = %2, TERMIN_ZAPLATY = '%3'")
                  .arg(kFirma)
                  .arg(p.sposob)
                  .arg(kDzis.addDays(p.dniNaglowka).toString(Qt::ISODate)));
        auto d = otworz(id);
        EXPECT_EQ(dzien(d->dtTermin_Zaplaty), p.termin);
        EXPECT_DOUBLE_EQ(kwota(d->meZaliczka), p.wplata);
        EXPECT_EQ(static_cast<QLabel *>(d->lclTermin_Zaplaty)->text(), QString::fromUtf8(p.dni));
    }
    wykonaj(QStringLiteral("UPDATE KONTRAHENCI SET TERMIN_ZAPLATY = 0 WHERE ID = %1").arg(kFirma));
}

// An incoming kind showing the foreign document's date counts the due date from that date.
TEST_F(DialogZatwierdzenia, DueDateFromTheForeignDocumentDate)
{
    const int id = dokument({"GRUPA = 1", "KIERUNEK = 1", "DOKUMENT_OBCY_STATUS = 1"});
    ustaw(id, QStringLiteral("DOKUMENT_DATA_WYSTAWIENIA = '2025-03-01'"));
    auto d = otworz(id);
    wybierz(d->cbFk_Szp, "PRZELEW14");
    EXPECT_EQ(d->DataWyst(), QDate(2025, 3, 1));
    EXPECT_EQ(dzien(d->dtTermin_Zaplaty), QDate(2025, 3, 15));
    EXPECT_EQ(static_cast<QLabel *>(d->lclTermin_Zaplaty)->text(), QStringLiteral("(14 dni)"));
}

// A payment into a register without an open report covering the payment date shows the alert and
// "Dodaj" and blocks the confirmation of finance kinds; a report added there lifts both.
TEST_F(DialogZatwierdzenia, OpenCashReportAndItsAlert)
{
    class Raporty : public TLog
    {
    public:
        explicit Raporty(std::function<int(TAppMapa *)> dodaj) : TLog(IDX("MI_RKB")), m_dodaj(std::move(dodaj)) {}
        int Dodaj(TAppMapa *, TAppMapa *wartosci, QWidget *) override { return m_dodaj(wartosci); }

    private:
        std::function<int(TAppMapa *)> m_dodaj;
    };
    std::vector<TAppMapa> dodane;
    bool zapisz = false;
    Raporty raporty([&](TAppMapa *wartosci) {
        dodane.push_back(*wartosci);
        if (!zapisz)
            return 0;
        raport(501, wartosci->at(QStringLiteral("FK_RBN")).toInt(), "2025-03-10", "2025-03-31");
        return 501;
    });
    TLog *poprzednie = AppIF->Logs.Val(IDX("MI_RKB"));
    AppIF->Logs.InsOvr(IDX("MI_RKB"), &raporty);

    raport(401, 11, "2025-02-01", "2025-02-28");      // does not cover the day
    raport(402, 11, "2025-03-01", "2025-03-09", 1);   // closed, before the day (reports never overlap)
    const int id = dokument({"GRUPA = 1", "KIERUNEK = -1", "FINANSE = 1"});
    ustaw(id, QStringLiteral("RD_WARTOSC = 80"));
    auto d = otworz(id);
    wybierz(d->cbFk_Szp, "KASA_STALA");
    EXPECT_EQ(wybrana(d->cbFk_Rbn), QStringLiteral("KASA"));
    EXPECT_TRUE(widoczny(d.get(), "lciAlert"));
    EXPECT_TRUE(widoczny(d.get(), "lciRbnLst"));
    EXPECT_FALSE(d->btZatwierdz->isEnabled());

    QTest::mouseClick(d->imgAlert, Qt::LeftButton);
    EXPECT_EQ(komunikaty.texts(), QStringList{TfrDewZatwierdzDlg::TekstAlertu()});
    EXPECT_TRUE(TfrDewZatwierdzDlg::TekstAlertu().contains(QStringLiteral("datę wpłaty.\r\nDokument nie może")));

    // Refused: both stay.
    QTest::mouseClick(d->btRbnLst, Qt::LeftButton);
    EXPECT_EQ(dodane, (std::vector<TAppMapa>{{{"FK_RBN", "11"}}}));
    EXPECT_TRUE(widoczny(d.get(), "lciAlert"));
    EXPECT_FALSE(d->btZatwierdz->isEnabled());
    // Saved: found at once.
    zapisz = true;
    QTest::mouseClick(d->btRbnLst, Qt::LeftButton);
    EXPECT_FALSE(widoczny(d.get(), "lciAlert"));
    EXPECT_FALSE(widoczny(d.get(), "lciRbnLst"));
    EXPECT_TRUE(d->btZatwierdz->isEnabled());
    EXPECT_EQ(d->Kontrolki->GetValueFromControl(QStringLiteral("FK_RKB")), QStringLiteral("501"));

    // A payment date outside the report brings the alert back; no payment, no register: none.
    zmien(d->dtData_Wplaty, QDate(2025, 4, 2));
    EXPECT_TRUE(widoczny(d.get(), "lciAlert"));
    zmien(d->dtData_Wplaty, kDzis);
    EXPECT_FALSE(widoczny(d.get(), "lciAlert"));
    wybierz(d->cbFk_Rbn, "KASA2");
    EXPECT_TRUE(widoczny(d.get(), "lciAlert"));
    wybierz(d->cbFk_Rbn, "NIE REJESTRUJ WPŁATY");
    EXPECT_FALSE(widoczny(d.get(), "lciAlert"));
    EXPECT_EQ(d->Kontrolki->GetValueFromControl(QStringLiteral("FK_RKB")), QStringLiteral("0"));

    // A payment typed into a register without a report: the alert once the field is left.
    wybierz(d->cbFk_Szp, "PRZELEW14");
    EXPECT_EQ(wybrana(d->cbFk_Rbn), QStringLiteral("BANK"));
    EXPECT_FALSE(widoczny(d.get(), "lciAlert"));
    EXPECT_TRUE(d->btZatwierdz->isEnabled());
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    QWidget *pole = d->meZaliczka->findChild<QLineEdit *>();
    ASSERT_NE(pole, nullptr);
    pole->setFocus();
    QTest::keyClick(pole, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(pole, QStringLiteral("50"));
    d->dtData_Wplaty->inputWidget()->setFocus();
    EXPECT_TRUE(widoczny(d.get(), "lciAlert"));
    EXPECT_FALSE(d->btZatwierdz->isEnabled());

    // A kind outside finance shows the alert but may be confirmed.
    const int handlowy = dokument({"GRUPA = 1", "KIERUNEK = -1", "FINANSE = 0"});
    ustaw(handlowy, QStringLiteral("RD_WARTOSC = 80"));
    auto e = otworz(handlowy);
    wybierz(e->cbFk_Szp, "KARTA");
    EXPECT_TRUE(widoczny(e.get(), "lciAlert"));
    EXPECT_TRUE(e->btZatwierdz->isEnabled());

    // An empty method list while the payment part shows: no confirmation.
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET POKAZUJ_WSZYSTKIE_SZP = 0"));
    wykonaj(QStringLiteral("UPDATE SPOSOB_ZAPLATY SET TERMIN_ZAPLATY = TERMIN_ZAPLATY + 1000"));
    const int detal = dokument({"GRUPA = 1", "KIERUNEK = -1", "CENY_SPRZEDAZY = 2"});
    auto f = otworz(detal);
    wykonaj(QStringLiteral("UPDATE SPOSOB_ZAPLATY SET TERMIN_ZAPLATY = TERMIN_ZAPLATY - 1000"));
    EXPECT_TRUE(pozycje(f->cbFk_Szp).isEmpty());
    EXPECT_FALSE(f->btZatwierdz->isEnabled());

    AppIF->Logs.InsOvr(IDX("MI_RKB"), poprzednie);
}

// An empty stored sale date stands for the issue date (no failure); a document in another currency
// offers that currency's registers and shows its code.
TEST_F(DialogZatwierdzenia, EmptySaleDateAndAnotherCurrency)
{
    const int id = dokument({"GRUPA = 1", "KIERUNEK = -1"});
    ustaw(id, QStringLiteral("DATA_EWIDENCJI = NULL, FK_WLT = 2"));
    const QString kod = wartosc(QStringLiteral("SELECT KOD FROM WALUTY WHERE ID = 2")).toString();
    ASSERT_FALSE(kod.isEmpty());
    auto d = otworz(id);
    EXPECT_EQ(dzien(d->dtData_Zatwierdzenia), kDzis);
    EXPECT_EQ(pozycje(d->cbFk_Rbn), (QStringList{"NIE REJESTRUJ WPŁATY", "KASA_EUR"}));
    for (QWidget *waluta : {d->lliWaluta1, d->lliWaluta2})
        EXPECT_EQ(static_cast<QLabel *>(waluta)->text(), kod);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
}

// The values handed back: the map replaced by the bound fields, the payment without blanks, no
// FK_SZP without a method.
TEST_F(DialogZatwierdzenia, TheValuesHandedBack)
{
    const int id = dokument({"GRUPA = 1", "KIERUNEK = -1"});
    ustaw(id, QStringLiteral("RD_WARTOSC = 2000"));
    raport(601, 11, "2025-03-01", "2025-03-31");
    auto d = otworz(id);
    wybierz(d->cbFk_Szp, "KASA_STALA");
    QTest::mouseClick(d->meZaliczka->inputWidget(), Qt::LeftButton);
    d->meZaliczka->inputWidget()->setFocus();
    auto *pole = d->meZaliczka->inputWidget();
    QTest::keyClick(pole, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(pole, QStringLiteral("1 234,50"));
    QTest::mouseClick(d->btZatwierdz, Qt::LeftButton);
    EXPECT_EQ(d->JakiWynik(), 1);
    EXPECT_FALSE(m_wartosci.at(QStringLiteral("ZALICZKA")).contains(u' '));
    EXPECT_DOUBLE_EQ(AppLog::vynStrToDouble(m_wartosci.at(QStringLiteral("ZALICZKA")), 0), 1234.5);
    EXPECT_EQ(m_wartosci.at(QStringLiteral("FK_SZP")), QStringLiteral("103"));
    EXPECT_EQ(m_wartosci.at(QStringLiteral("FK_RBN")), QStringLiteral("11"));
    EXPECT_EQ(m_wartosci.at(QStringLiteral("FK_RKB")), QStringLiteral("601"));
    EXPECT_EQ(m_wartosci.at(QStringLiteral("DATA_WPLATY")), vyn::rtl::DateToStr(kDzis));

    // No method chosen: FK_SZP left out.
    const int bez = dokument({"GRUPA = 1", "KIERUNEK = -1"});
    auto e = otworz(bez);
    if (auto *c = qobject_cast<QComboBox *>(e->cbFk_Szp->inputWidget()))
        c->setCurrentIndex(-1);
    QTest::mouseClick(e->btZatwierdz, Qt::LeftButton);
    EXPECT_EQ(m_wartosci.count(QStringLiteral("FK_SZP")), 0u);
}

// The date checks of "Zatwierdź": the refusals with the focus on the sale date, the questions and
// their "Nie" that keeps the dialog open with the focus where it was.
TEST_F(DialogZatwierdzenia, DateChecksOnConfirm)
{
    const char *wczesniej = "Data ewidencji nie może być wcześniejsza od daty wystawienia dokumentu.";
    const char *pozniej = "Data sprzedaży nie może być późniejsza od daty wystawienia dokumentu.";
    const char *siedem = "Różnica pomiędzy datą sprzedaży/zaliczki, a datą wystawienia dokumentu jest większa od 7 "
                         "dni. Czy kontynuować?";
    const char *przyszla = "Zatwierdzasz dokument z przyszłą datą wystawienia. Czy kontynuować?";
    const char *stara = "Zatwierdzasz dokument z datą wystawienia starszą niż 2 tygodnie. Czy kontynuować?";
    struct Przypadek
    {
        const char *opis;
        int grupa;
        int wystawienie;   // days from today
        int sprzedaz;      // days from the issue date
        bool nie;          // "Nie" to the question
        QStringList teksty;
        int wynik;
        bool naDacie;   // the focus moved to the sale date
    };
    const Przypadek przypadki[] = {
        {"magazyn, dzień przed", 0, 0, -1, false, {wczesniej}, 0, true},
        {"magazyn, 9 dni po", 0, -9, 9, false, {}, 1, false},
        {"sprzedaż po wystawieniu", 1, 0, 1, false, {pozniej}, 0, true},
        {"8 dni przed", 1, 0, -8, false, {siedem}, 1, false},
        {"8 dni przed, Nie", 1, 0, -8, true, {siedem}, 0, true},
        {"7 dni przed", 1, 0, -7, false, {}, 1, false},
        {"jutro", 1, 1, 0, false, {przyszla}, 1, false},
        {"jutro, Nie", 1, 1, 0, true, {przyszla}, 0, false},
        {"14 dni temu", 1, -14, 0, false, {}, 1, false},
        {"15 dni temu", 1, -15, 0, false, {stara}, 1, false},
        {"15 dni temu, Nie", 1, -15, 0, true, {stara}, 0, false},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        komunikaty.clear();
        const QDate wystawiony = kDzis.addDays(p.wystawienie);
        const int id =
            dokument({QStringLiteral("GRUPA = %1").arg(p.grupa), "KIERUNEK = -1", "ROZRACHUNKI = 0"}, {}, wystawiony);
        auto d = otworz(id);
        zmien(d->dtData_Zatwierdzenia, wystawiony.addDays(p.sprzedaz));
        d->btZatwierdz->setFocus();
        // The questions end with one; the refusals ask nothing and are read back.
        if (!p.teksty.isEmpty() && p.teksty.front().endsWith(u'?'))
            komunikaty.expect(p.teksty.front(), p.nie ? vyn::rtl::MessageAnswer::No : vyn::rtl::MessageAnswer::Yes);
        d->Zatwierdz();
        QStringList oczekiwane;
        for (const QString &t : p.teksty)
            oczekiwane << t;
        EXPECT_EQ(komunikaty.texts(), oczekiwane);
        EXPECT_EQ(d->JakiWynik(), p.wynik);
        EXPECT_EQ(d->isVisible(), p.wynik <= 0);
        if (p.wynik <= 0) {
            EXPECT_EQ(naEdytorze(d.get(), d->dtData_Zatwierdzenia), p.naDacie)
                << (d->focusWidget() ? d->focusWidget()->objectName().toStdString() : "");
        }
    }
}

// A document that cannot be read ends the set-up with a message and the opener answers -1; the
// approval counts it as not confirmed.
TEST_F(DialogZatwierdzenia, ASetUpThatFailsIsReported)
{
    TAppMapa wartosci{{QStringLiteral("FK_DEW"), QStringLiteral("999999")}, {QStringLiteral("ZALICZKA"), "0"}};
    TAppMapa params;
    const qsizetype linie = logLineCount();
    EXPECT_EQ(AppIF->Dialog(IDX("DI_DEW_ZATWIERDZ"), &wartosci, &params, nullptr), -1);
    const QStringList zapis = logLinesSince(linie);
    EXPECT_TRUE(std::any_of(zapis.begin(), zapis.end(), [](const QString &l) {
        return l.contains(QStringLiteral("ERROR")) && l.contains(QStringLiteral("FK_DKM"));
    })) << zapis.join(u'\n').toStdString();
    EXPECT_EQ(komunikaty.count(), 1);
    EXPECT_EQ(komunikaty.messages().value(0).text,
              QStringLiteral("Nie można otworzyć okna zatwierdzenia dokumentu: nie udało się odczytać danych "
                             "dokumentu."));
}

// "Anuluj" in the dialog the approval opened: 0, the draft as it was.
TEST_F(DialogZatwierdzenia, CancelledThroughItsButton)
{
    const int id = dokument({"GRUPA = 1", "KIERUNEK = -1"});
    const auto naglowekDokumentu = [id] {
        return wartosc(QStringLiteral("SELECT STATUS || '|' || COALESCE(DATA_EWIDENCJI, '') || '|' || ZALICZKA || '|' "
                                      "|| TERMIN_ZAPLATY || '|' || FK_SZP FROM DOKUMENTY_EWIDENCJA WHERE ID = %1")
                           .arg(id))
            .toString();
    };
    const QString przed = naglowekDokumentu();
    ModalDriver driver;
    driver.then([](QWidget *okno) {
        auto *d = qobject_cast<TfrDewZatwierdzDlg *>(okno);
        ASSERT_NE(d, nullptr);
        wybierz(d->cbFk_Szp, "PRZELEW14");
    });
    driver.press(QStringLiteral("btAnuluj"));
    TAppMapa params;
    TAppMapa wynik;
    EXPECT_EQ(AppIF->Logs.Val(IDX("MI_DEW"))->Operacja(sloty::dew::kZatwierdzDokument, &params, nullptr, id, &wynik),
              0);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(naglowekDokumentu(), przed);
    EXPECT_EQ(komunikaty.count(), 0);
}

// Approval from a list, as the list's action calls it: a sale invoice in PLN of two stock-kept lines,
// the dialog worked through its controls (a 14-day method, the sale date two days before the issue,
// a payment of 100 into the method's bank with an open report). The header, the status, the
// payment (a receipt of the report settling the receivable), the history and the stock are read
// back through the test's own connection.
TEST_F(DialogZatwierdzenia, ApprovalFromTheListEndToEnd)
{
    int okienVat = 0;
    const auto poprzedniaLista = AppIF->ListWindows.Val(IDX("MI_DVT"));
    AppIF->ListWindows.InsOvr(IDX("MI_DVT"), [&okienVat](bool, int, int, TAppMapa *, QWidget *) {
        ++okienVat;
        return 0;
    });
    AppData->Uzytkownik()[QStringLiteral("ID")] = QStringLiteral("1");

    // Stock of two products from an approved receipt.
    int produkty[2];
    for (int &p : produkty) {
        p = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_PRD_ID FROM RDB$DATABASE"));
        wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, KONTROLUJ_STAN) VALUES (%1, 'ZDLG%1', 1)").arg(p));
    }
    const auto linia = [](int dokument, int produkt, int ilosc, int cena) {
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                               "CENA_WALUTA, CENA_ZAKUPU) VALUES (NEXT VALUE FOR G_DPZ_ID, %1, %2, 1, 'ZDLG%2', %3, "
                               "%3, %4, 5)")
                    .arg(dokument)
                    .arg(produkt)
                    .arg(ilosc)
                    .arg(cena));
    };
    const auto stan = [](int produkt) {
        return wartosc(QStringLiteral("SELECT SUM(ILOSC) FROM STANY WHERE FK_PRD = %1 AND FK_MGZ = 1").arg(produkt))
            .toDouble();
    };
    const auto zatwierdz = [](int id, TAppMapa params) {
        TAppMapa wynik;
        return AppIF->Logs.Val(IDX("MI_DEW"))->Operacja(sloty::dew::kZatwierdzDokument, &params, nullptr, id, &wynik);
    };
    const int przyjecie = dokument({}, rodzaj("PZ"), QDate(2025, 3, 1));
    ustaw(przyjecie, QStringLiteral("DATA_EWIDENCJI = '2025-03-01'"));
    for (const int p : produkty)
        linia(przyjecie, p, 10, 5);
    ASSERT_GT(zatwierdz(przyjecie, {{QStringLiteral("BEZ_POTWIERDZENIA"), QStringLiteral("1")}}), 0);
    ASSERT_EQ(stan(produkty[0]), 10.0);

    raport(701, 12, "2025-03-01", "2025-03-31");
    const QDate sprzedazy = kDzis.addDays(-2);
    struct Przypadek
    {
        const char *opis;
        QDate wplaty;
        const char *wplata;   // the cash operation written, empty: none
        double rozliczono;    // of the invoice's receivable
    };
    const Przypadek przypadki[] = {
        {"z otwartym raportem", kDzis, "701|2025-03-10|1|100.0000|1", 100},
        {"bez otwartego raportu", QDate(2025, 4, 2), "", 0},
    };
    double zostalo[2] = {10, 10};
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        komunikaty.clear();
        const int faktura = dokument({}, rodzaj("FA"));
        linia(faktura, produkty[0], 3, 50);
        linia(faktura, produkty[1], 2, 50);
        ModalDriver driver;
        driver.then([&](QWidget *okno) {
            auto *d = qobject_cast<TfrDewZatwierdzDlg *>(okno);
            ASSERT_NE(d, nullptr);
            wybierz(d->cbFk_Szp, "PRZELEW14");
            zmien(d->dtData_Zatwierdzenia, sprzedazy);
            zmien(d->dtData_Wplaty, p.wplaty);
        });
        driver.type(QStringLiteral("meZaliczka"), QStringLiteral("100"));
        driver.then([&p](QWidget *okno) {
            okno->findChild<QWidget *>(QStringLiteral("btZatwierdz"))->setFocus();
            if (p.wplaty == kDzis)
                obraz(okno, "frDewZatwierdzDlg_faktura");
            else
                obraz(okno, "frDewZatwierdzDlg_faktura_alert");
        });
        driver.press(QStringLiteral("btZatwierdz"));
        EXPECT_GT(zatwierdz(faktura, {}), 0);
        EXPECT_EQ(driver.pending(), 0);
        const auto pole = [faktura](const char *kolumna) {
            return wartosc(QStringLiteral("SELECT %1 FROM DOKUMENTY_EWIDENCJA WHERE ID = %2")
                               .arg(QLatin1String(kolumna))
                               .arg(faktura))
                .toString();
        };
        EXPECT_EQ(pole("STATUS"), QStringLiteral("2"));
        EXPECT_EQ(pole("DATA_EWIDENCJI"), sprzedazy.toString(Qt::ISODate));
        EXPECT_EQ(pole("DATA_WYSTAWIENIA"), kDzis.toString(Qt::ISODate));
        EXPECT_EQ(pole("ZALICZKA").toDouble(), 100.0);
        EXPECT_EQ(pole("TERMIN_ZAPLATY"), kDzis.addDays(14).toString(Qt::ISODate));
        EXPECT_EQ(pole("FK_SZP"), QStringLiteral("101"));
        // The payment: a cash receipt of the report, the payment date, the user, the amount.
        EXPECT_EQ(wartosc(QStringLiteral("SELECT LIST(FK_RKB || '|' || DATA_WYSTAWIENIA || '|' || UZT_ID || '|' || "
                                         "KWOTA || '|' || KIERUNEK) FROM FINANSE WHERE FK_DEW_ = %1")
                              .arg(faktura))
                      .toString(),
                  QString::fromLatin1(p.wplata));
        EXPECT_EQ(wartosc(QStringLiteral("SELECT SUM(RD_SUMA_WPLAT) FROM ROZRACHUNKI WHERE FK_DEW_ = %1").arg(faktura))
                      .toDouble(),
                  p.rozliczono);
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM HISTORIA WHERE MI = %1 AND ID_REKORDU = %2 AND "
                                        "STATUS_ZMIANY = 3")
                             .arg(IDX("MI_DEW"))
                             .arg(faktura)),
                  1);
        zostalo[0] -= 3;
        zostalo[1] -= 2;
        EXPECT_EQ(stan(produkty[0]), zostalo[0]);
        EXPECT_EQ(stan(produkty[1]), zostalo[1]);
        EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
    }
    EXPECT_EQ(okienVat, 0);

    AppIF->ListWindows.InsOvr(IDX("MI_DVT"), poprzedniaLista);
}

}   // namespace
