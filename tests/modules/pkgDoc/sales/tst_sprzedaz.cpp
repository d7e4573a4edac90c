// SPDX-License-Identifier: GPL-3.0-or-later
// Sale-side documents made from documents, end to end on the database: the purchase prices of a
// receipt (slot 4), the invoice of a sales receipt approved in its own transaction (slot 7), the
// pro-forma invoice of an order (slot 8) and its print (slot 9). The price form, the VAT lines and
// the print are recorded stand-ins; the procedures are recorded with their inputs; rows are counted
// from the test's own connection.

#include "ZakupTestSupport.h"
#include "db/RowHeldElsewhere.h"
#include "ZatwierdzonySql.h"

#include "WplataTestSupport.h"
#include "db/ProcedureAbsent.h"

using namespace zak_test;

namespace {

using vyn::rtl::MessageAnswer;

const QString kJedenSpr = QStringLiteral("1");

// The print of the register (slot 5) recorded in a stand-in at MI_DEW.
class Druk : public TLog
{
public:
    explicit Druk(std::vector<int> &wydruki) : TLog(IDX("MI_DEW"))
    {
        UstawOperacje(5, [&wydruki](TAppMapa *, QWidget *, int id, TAppMapa *) {
            wydruki.push_back(id);
            return 1;
        });
    }
};

class Sprzedaz : public Zakupy
{
protected:
    int operacja(int slot, int id, TAppMapa params = {})
    {
        TAppMapa w;
        return dew()->Operacja(slot, &params, nullptr, id, &w);
    }
    // The logic object works on the default back-end again: a header it saves is seen at once.
    void zapisujeNaDomyslnym()
    {
        const int id = zapisz(naglowek(rodzaj("FA")));
        ASSERT_GT(id, 0);
        EXPECT_EQ(istnieje(id), 1);
    }
    // The approval dialog confirmed on the day the document is made (its number counts in that year).
    static TAppMapa potwierdzenie(TAppMapa dodatkowe = {})
    {
        const QString dzis = QDate::currentDate().toString(Qt::ISODate);
        dodatkowe[QStringLiteral("DATA_WYSTAWIENIA")] = dzis;
        dodatkowe[QStringLiteral("DATA_ZATWIERDZENIA")] = dzis;
        return dodatkowe;
    }
    // The number the next document of the kind made today takes (numbers count by year of issue).
    static QString nowyNumer(const QString &kind, int rok = QDate::currentDate().year())
    {
        return wartosc(QStringLiteral("SELECT COALESCE(MAX(NUMER), 0) + 1 FROM DOKUMENTY_EWIDENCJA WHERE FK_DKM = %1 "
                                      "AND EXTRACT(YEAR FROM DATA_WYSTAWIENIA) = %2")
                           .arg(kind)
                           .arg(rok))
            .toString();
    }
};

// ---- purchase prices ------------------------------------------------------------------------------

class Ceny : public Sprzedaz
{
protected:
    void SetUp() override
    {
        Sprzedaz::SetUp();
        m_ceny = std::make_unique<Zastepca<decltype(AppIF->Edits), TEditFormOpener>>(
            AppIF->Edits, IDX("MI_DEWCEN"),
            [this](int numer, bool edycja, const QString &id, TAppMapa *, TAppMapa *wartosci, QWidget *) {
                EXPECT_EQ(numer, IDX("MI_DEWCEN"));
                EXPECT_TRUE(edycja);
                EXPECT_TRUE(wartosci->empty());
                formularzCen.push_back(id.toInt());
                return wynikFormularza;
            });
        m_vat = std::make_unique<Zastepca<decltype(AppIF->ListWindows), TListWindowOpener>>(
            AppIF->ListWindows, IDX("MI_DVT"), [this](bool wybierz, int logika, int, TAppMapa *params, QWidget *) {
                EXPECT_FALSE(wybierz);
                EXPECT_EQ(logika, IDX("MI_DVT"));
                linieVat.push_back(params->at(QStringLiteral("FK_DEW")).toInt());
                return 1;
            });
        m_rvt = wartosc(QStringLiteral("SELECT COALESCE(FK_RVT, 0) FROM DOKUMENTY WHERE KOD = 'PZ'")).toString();
    }
    void TearDown() override
    {
        wykonaj(QStringLiteral("UPDATE DOKUMENTY SET FK_RVT = %1 WHERE KOD = 'PZ'").arg(m_rvt));
        m_vat.reset();
        m_ceny.reset();
        Sprzedaz::TearDown();
    }
    std::vector<int> formularzCen;
    std::vector<int> linieVat;
    int wynikFormularza = 1;

private:
    std::unique_ptr<Zastepca<decltype(AppIF->Edits), TEditFormOpener>> m_ceny;
    std::unique_ptr<Zastepca<decltype(AppIF->ListWindows), TListWindowOpener>> m_vat;
    QString m_rvt;
};

// A receipt not approved is refused first, a booked one next, each with its message and no form;
// an approved, unbooked one opens the price form on its key.
TEST_F(Ceny, OnlyApprovedUnbookedReceiptsOpenThePriceForm)
{
    const int szkicPz = szkic("PZ", {QStringLiteral("ZAKSIEGOWANY = 1")});
    const int ksiegowany = zatwierdzony("PZ", {QStringLiteral("DOKUMENT_KOD = 'CEN-1'")});
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET ZAKSIEGOWANY = 1 WHERE ID = %1").arg(ksiegowany));
    const int wolny = zatwierdzony("PZ", {QStringLiteral("DOKUMENT_KOD = 'CEN-2'")});
    const int wz = zatwierdzony("WZ");
    struct Przypadek
    {
        const char *opis;
        int id;
        int wynik;
        const char *tekst;
    } const przypadki[] = {
        {"draft", szkicPz, -218, "Funkcja jest dostępna tylko dla dokumentów zatwierdzonych."},
        // No document, so no right to hold on it: the rights check refuses first.
        {"no receipt", 99999999, -220, "Nie masz wystarczających uprawnień do wykonania tej operacji."},
        {"an issue is no receipt", wz, -218, "Funkcja jest dostępna tylko dla dokumentów zatwierdzonych."},
        {"booked", ksiegowany, -219, "Funkcja nie jest dostępna dla dokumentów zaksięgowanych."},
        {"free", wolny, 1, nullptr},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        komunikaty.clear();
        formularzCen.clear();
        EXPECT_EQ(operacja(sloty::dew::kWprowadzCeny, p.id), p.wynik);
        EXPECT_EQ(komunikaty.texts(), p.tekst ? QStringList{QString::fromUtf8(p.tekst)} : QStringList());
        EXPECT_EQ(formularzCen, p.wynik > 0 ? std::vector<int>{p.id} : std::vector<int>{});
    }
}

// After a saved price form the VAT lines open only for a receipt in the base currency, of a kind
// with a VAT register and with prices; a form left unsaved returns its result and opens nothing.
TEST_F(Ceny, TheVatLinesFollowOnlyWhereTheyApply)
{
    struct Przypadek
    {
        const char *opis;
        int rejestr;
        const char *waluta;
        const char *zerowe;
        int formularz;
        bool vat;
    } const przypadki[] = {
        {"all apply", 3, "1", "0", 1, true},        {"form not saved", 3, "1", "0", 0, false},
        {"no VAT register", 0, "1", "0", 1, false}, {"foreign currency", 3, "2", "0", 1, false},
        {"zero prices", 3, "1", "1", 1, false},
    };
    int numer = 0;
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        wykonaj(QStringLiteral("UPDATE DOKUMENTY SET FK_RVT = %1 WHERE KOD = 'PZ'").arg(p.rejestr));
        const int pz = zatwierdzony("PZ", {QStringLiteral("DOKUMENT_KOD = 'VAT-%1'").arg(++numer)});
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_WLT = %1, CENY_ZEROWE = %2 WHERE ID = %3")
                    .arg(QLatin1String(p.waluta), QLatin1String(p.zerowe))
                    .arg(pz));
        linieVat.clear();
        wynikFormularza = p.formularz;
        EXPECT_EQ(operacja(sloty::dew::kWprowadzCeny, pz), p.formularz);
        EXPECT_EQ(linieVat, p.vat ? std::vector<int>{pz} : std::vector<int>{});
    }
}

// ---- the invoice of a sales receipt -----------------------------------------------------------------

class FakturaParagonu : public Sprzedaz
{
protected:
    void SetUp() override
    {
        Sprzedaz::SetUp();
        // The invoice's kind asks for its contractor first (written once: a kind row rewritten
        // between the program's transactions would conflict with the numbering's lock of it).
        static const bool najpierw = [] {
            wykonaj(QStringLiteral("UPDATE DOKUMENTY SET KONTRAHENT_NAJPIERW = 1, FK_DPD = 1 WHERE KOD = 'FAP'"));
            return true;
        }();
        EXPECT_TRUE(najpierw);
        m_kontrahent = kontrahent(0);
        okna[IDX("MI_KNT")].odpowiedz = [this](TAppMapa &) { return m_kontrahent; };
        m_fap = rodzaj("FAP");
        odpowiedziDialogow[IDX("DI_DEW_ZATWIERDZ")] = potwierdzenie();
    }
    int paragon()
    {
        const int id = zatwierdzony("PA", {}, 2);
        m_paragonStan = pole(id, "STATUS") + pole(id, "FK_KNT") + QString::number(ilePozycji(id));
        return id;
    }
    // The receipt as it was when made.
    bool paragonBezZmian(int id) const
    {
        return pole(id, "STATUS") + pole(id, "FK_KNT") + QString::number(ilePozycji(id)) == m_paragonStan;
    }
    int faktura(int pa) { return operacja(sloty::dew::kParagon2Faktury, pa); }
    // The approval dialog takes a payment of 100 into an open cash report of the case's own, which
    // the database's registration (reading the invoice's header) writes into FINANSE.
    void wplataWZatwierdzeniu()
    {
        m_raport = raportKasowy(0);
        odpowiedziDialogow[IDX("DI_DEW_ZATWIERDZ")] =
            potwierdzenie({{QStringLiteral("ZALICZKA"), QStringLiteral("100")},
                           {QStringLiteral("FK_RKB"), QString::number(m_raport)},
                           {QStringLiteral("DATA_WPLATY"), QStringLiteral("2025-03-11")}});
    }
    int ileFaktur() const { return ileNaglowkow(m_fap); }

    void TearDown() override
    {
        if (m_raport)
            usunRaportyKasowe({QString::number(m_raport)});
        Sprzedaz::TearDown();
    }

    int m_kontrahent = 0;
    QString m_fap;
    QString m_paragonStan;
    int m_raport = 0;   // the cash report of wplataWZatwierdzeniu
};

// Made, approved and committed as one: the invoice of the chosen contractor with the receipt's
// lines and link 4, approved, the receipt unchanged; the procedure given the receipt, the
// contractor and the user.
TEST_F(FakturaParagonu, AReceiptBecomesAnApprovedInvoice)
{
    const int pa = paragon();
    const auto przed = stan();
    const QString numer = nowyNumer(m_fap);
    const int f = faktura(pa);
    ASSERT_GT(f, 0) << komunikaty.texts().join(u'|').toStdString();
    EXPECT_EQ(okna[IDX("MI_KNT")].pokazane.size(), 1u);
    EXPECT_EQ(wejscia("SPI_P_DEW_PARAGON_DO_FAKTURY"),
              QStringList{QStringLiteral("PI_DEW_ID_PARAGON=%1;PI_KNT_ID=%2;PI_UZT_ID=1;").arg(pa).arg(m_kontrahent)});
    EXPECT_EQ(pole(f, "FK_DKM"), m_fap);
    EXPECT_EQ(pole(f, "STATUS"), "2");
    EXPECT_EQ(pole(f, "FK_KNT"), QString::number(m_kontrahent));
    EXPECT_EQ(pole(f, "NUMER"), numer);
    EXPECT_EQ(ilePozycji(f), 2);
    EXPECT_EQ(powiazany(pa, 4), f);
    EXPECT_EQ(stan(), (std::array<int, 3>{przed[0] + 1, przed[1] + 2, przed[2] + 1}));
    EXPECT_TRUE(paragonBezZmian(pa));
    EXPECT_EQ(dialogi[IDX("DI_DEW_ZATWIERDZ")].size(), 1u);
    zapisujeNaDomyslnym();
}

// Whatever ends the work unfinished leaves nothing: the counts, the receipt and the number of the
// next invoice as before, the logic object back on its default back-end; the value returned is the
// choice's, the procedure's or the approval's.
TEST_F(FakturaParagonu, AnUnfinishedInvoiceLeavesNothing)
{
    struct Przypadek
    {
        const char *opis;
        int kontrahent;                   // the contractor list's answer
        bool zafakturowany;               // invoiced before: the procedure refuses it (-237)
        std::optional<TAppMapa> dialog;   // the approval dialog's answer
        int wynik;
        bool procedury;
        const char *tekst;
    };
    const TAppMapa potwierdz = potwierdzenie();
    const Przypadek przypadki[] = {
        {"no contractor chosen", 0, false, potwierdz, -1, false, nullptr},
        {"approval cancelled", 1, false, std::nullopt, 0, true, nullptr},
        {"procedure refuses", 1, true, potwierdz, -237, true, "Istnieje już faktura do wskazanego paragonu. [237]"},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        const int pa = paragon();
        komunikaty.clear();
        Procedury::wyczysc();
        if (p.zafakturowany)
            powiaz(pa, szkic("FAP"), 4);
        odpowiedziDialogow[IDX("DI_DEW_ZATWIERDZ")] = p.dialog;
        okna[IDX("MI_KNT")].odpowiedz = [&p, this](TAppMapa &) { return p.kontrahent ? m_kontrahent : 0; };
        const auto przed = stan();
        const QString numer = nowyNumer(m_fap);
        EXPECT_EQ(faktura(pa), p.wynik);
        EXPECT_EQ(stan(), przed);
        EXPECT_TRUE(paragonBezZmian(pa));
        EXPECT_EQ(nowyNumer(m_fap), numer);
        EXPECT_EQ(wejscia("SPI_P_DEW_PARAGON_DO_FAKTURY").size(), p.procedury ? 1 : 0);
        EXPECT_EQ(komunikaty.texts(), p.tekst ? QStringList{QString::fromUtf8(p.tekst)} : QStringList());
        zapisujeNaDomyslnym();
    }
    // A receipt invoiced through the program is refused by the procedure itself.
    odpowiedziDialogow[IDX("DI_DEW_ZATWIERDZ")] = potwierdz;
    okna[IDX("MI_KNT")].odpowiedz = [this](TAppMapa &) { return m_kontrahent; };
    const int pa = paragon();
    ASSERT_GT(faktura(pa), 0);
    komunikaty.clear();
    const auto przed = stan();
    EXPECT_EQ(faktura(pa), -237);
    EXPECT_EQ(stan(), przed);
    EXPECT_EQ(komunikaty.count(), 1);
}

// A payment taken in the approval registers on the transaction's back-end, seeing the invoice not
// yet committed, and is committed with it.
TEST_F(FakturaParagonu, APaymentTakenInTheApprovalIsCommittedWithTheInvoice)
{
    wplataWZatwierdzeniu();
    const int f = faktura(paragon());
    ASSERT_GT(f, 0) << komunikaty.texts().join(u'|').toStdString() << wywolania().join(u'|').toStdString();
    EXPECT_EQ(
        wartosc(QStringLiteral("SELECT LIST(FK_RKB || '|' || KWOTA || '|' || UZT_ID) FROM FINANSE WHERE FK_DEW_ = %1")
                    .arg(f))
            .toString(),
        QStringLiteral("%1|100.0000|1").arg(m_raport))
        << "one payment, made where the invoice was seen";
}

// An approval refused by the status procedure, with a payment taken in its dialog: nothing is
// committed, no payment registered, the refusal's value and message once; the next invoice takes
// the number the refused one had.
TEST_F(FakturaParagonu, ARefusedApprovalLeavesNothing)
{
    wplataWZatwierdzeniu();
    const QString wplaty = QStringLiteral("SELECT COUNT(*) FROM FINANSE");
    const int pa = paragon();
    const int wplatPrzed = liczba(wplaty);
    const auto przed = stan();
    const QString numer = nowyNumer(m_fap);
    // No data makes the status procedure refuse an invoice it has just been given: a test procedure
    // answers for it.
    {
        TvynStoredProc *prawdziwa = AppIF->Procs.Val(IDX("SPI_P_DEW_1TO2"));
        TvynStoredProc odmowa(QStringLiteral("P_TST_DEW_1TO2_ODMOWA"), prawdziwa->getParams(), AppDM->DbE,
                              prawdziwa->getDbT());
        const Zastepca<decltype(AppIF->Procs), TvynStoredProc *> zatwierdzenie(AppIF->Procs, IDX("SPI_P_DEW_1TO2"),
                                                                               &odmowa);
        EXPECT_EQ(faktura(pa), -111);
    }
    EXPECT_EQ(Procedury::wejscia(QStringLiteral("SPI_P_TST_DEW_1TO2_ODMOWA")).size(), 1) << "the approval ran";
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Nieodpowiedni status dokumentu do wykonania tej operacji. [111]")});
    EXPECT_EQ(stan(), przed);
    EXPECT_TRUE(paragonBezZmian(pa));
    EXPECT_EQ(liczba(wplaty), wplatPrzed) << "no payment registered";
    EXPECT_EQ(nowyNumer(m_fap), numer);
    zapisujeNaDomyslnym();

    odpowiedziDialogow[IDX("DI_DEW_ZATWIERDZ")] = potwierdzenie();
    const int f = faktura(pa);
    ASSERT_GT(f, 0) << komunikaty.texts().join(u'|').toStdString();
    EXPECT_EQ(pole(f, "NUMER"), numer);
    EXPECT_EQ(pole(f, "STATUS"), "2");
}

// ---- pro-forma invoices ----------------------------------------------------------------------------

class ProForma : public Sprzedaz
{
protected:
    void SetUp() override
    {
        Sprzedaz::SetUp();
        m_druk = std::make_unique<Druk>(wydruki);
        m_logika = std::make_unique<Zastepca<decltype(AppIF->Logs), TLog *>>(AppIF->Logs, IDX("MI_DEW"), m_druk.get());
    }
    void TearDown() override
    {
        m_logika.reset();
        m_druk.reset();
        Sprzedaz::TearDown();
    }
    // An order with lines of the quantities.
    int zamowienie(const std::vector<const char *> &ilosci = {"2"})
    {
        const int id = szkic("ZO");
        for (const char *ilosc : ilosci)
            linia(id, 0, ilosc);
        return id;
    }
    int proforma(int zo, TAppMapa params = {}) { return operacja(sloty::dew::kFakturaProForma, zo, std::move(params)); }
    int drukuj(int zo) { return operacja(sloty::dew::kDrukujProFormeZZamowienia, zo); }
    static QString wejscie(int zo) { return QStringLiteral("PI_DEW_ID_ZAM=%1;PI_UZT_ID=1;").arg(zo); }

    std::vector<int> wydruki;

private:
    std::unique_ptr<Druk> m_druk;
    std::unique_ptr<Zastepca<decltype(AppIF->Logs), TLog *>> m_logika;
};

// Confirmed: the pro-forma made from the order (link 9), its header edited alone, approved with a
// NULL date; the procedure given only the order and the user, whatever the caller's keys.
TEST_F(ProForma, AConfirmedProFormaIsApproved)
{
    const int zo = zamowienie({"0"});
    const int f = proforma(zo, {{QStringLiteral("_@TITLE"), QStringLiteral("x")}, {QStringLiteral("X"), kJedenSpr}});
    ASSERT_GT(f, 0) << komunikaty.texts().join(u'|').toStdString();
    EXPECT_EQ(komunikaty.count(), 0) << "a line of nothing to reserve asks nothing";
    EXPECT_EQ(wejscia("SPI_P_DEW_FAK_PROFORMA"), QStringList{wejscie(zo)});
    EXPECT_EQ(powiazany(zo, 9), f);
    EXPECT_EQ(pole(f, "KOD").isEmpty(), false);
    EXPECT_EQ(pole(f, "STATUS"), "2");
    EXPECT_EQ(pole(f, "FK_DKM"), rodzaj("FPF"));
    ASSERT_EQ(formularze.size(), 1u);
    EXPECT_TRUE(formularze[0].edycja);
    EXPECT_EQ(formularze[0].id, QString::number(f));
    EXPECT_EQ(formularze[0].params.at("TYLKO_NAGLOWEK"), kJedenSpr);
    EXPECT_EQ(wejscia("SPI_P_DEW_1TO2"), QStringList{QStringLiteral("PI_DATA_ZATWIERDZENIA=;PI_DEW_ID=%1;").arg(f)})
        << "approved once, the day left to the procedure";
    EXPECT_TRUE(dialogi[IDX("DI_DEW_ZATWIERDZ")].empty());
}

// The reservation question comes only when some line lacks reservations; "Nie" stops before the
// procedure. A cancelled header form deletes the pro-forma again (0); an existing pro-forma is
// refused by the procedure with its message once.
TEST_F(ProForma, QuestionCancelAndRefusal)
{
    const QString pytanie = QStringLiteral("Asortyment nie został jeszcze zarezerwowany. Czy kontynuować?");
    {
        SCOPED_TRACE("lines lacking reservations, Nie");
        const int zo = zamowienie({"2", "0"});
        const auto przed = stan();
        komunikaty.answer(MessageAnswer::No);
        EXPECT_EQ(proforma(zo), 0);
        EXPECT_EQ(komunikaty.texts(), QStringList{pytanie});
        EXPECT_EQ(stan(), przed);
        EXPECT_TRUE(wejscia("SPI_P_DEW_FAK_PROFORMA").isEmpty());
    }
    {
        SCOPED_TRACE("no lines, the form cancelled");
        komunikaty.clear();
        const int zo = zamowienie({});
        const auto przed = stan();
        naFormularz = [](bool, const QString &, TAppMapa &) { return 0; };
        EXPECT_EQ(proforma(zo), 0);
        EXPECT_EQ(komunikaty.count(), 0);
        EXPECT_EQ(stan(), przed);
        EXPECT_EQ(wejscia("SPI_P_DEW_FAK_PROFORMA").size(), 1);
        naFormularz = nullptr;
    }
    {
        SCOPED_TRACE("one exists");
        const int zo = zamowienie({"0"});
        ASSERT_GT(proforma(zo), 0);
        komunikaty.clear();
        const auto przed = stan();
        EXPECT_EQ(proforma(zo), -873);
        EXPECT_EQ(komunikaty.texts(),
                  QStringList{QStringLiteral("Faktura pro forma dla tego dokumentu już istnieje. [-873]")});
        EXPECT_EQ(stan(), przed);
    }
    {
        SCOPED_TRACE("not an order");
        komunikaty.clear();
        EXPECT_EQ(proforma(szkic("WZ")), -872);
        EXPECT_EQ(komunikaty.texts(),
                  QStringList{QStringLiteral("Do wybranego dokumentu nie można wystawić faktury pro forma. [-872]")});
    }
}

// The header form left and the pro-forma's deletion refused by the database (a fiscal print of it
// begun elsewhere meanwhile and not confirmed, -712): the pro-forma stays in draft with its link to
// the order, unapproved, and the operation (the print's too, printing nothing) answers the
// refusal, shown once.
TEST_F(ProForma, AFailedDeletionOfTheCancelledProFormaIsNoSuccess)
{
    static const char *const kDrukRozpoczety =
        "Nie można usunąć dokumentu ani przywrócić go do bufora, ponieważ wydruk jego paragonu fiskalnego trwa lub "
        "nie został potwierdzony. Sprawdź drukarkę fiskalną. [712]";
    struct Przypadek
    {
        const char *opis;
        bool druk;   // through the print of slot 9
        int wynik;
        const char *tekst;
    } const przypadki[] = {
        {"deletion refused", false, -712, kDrukRozpoczety},
        {"through the print", true, -712, kDrukRozpoczety},
    };
    naFormularz = [](bool, const QString &id, TAppMapa &) {
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FISKALIZACJA = 2 WHERE ID = ") + id);
        return 0;
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        const int zo = zamowienie({"0", "0"});
        komunikaty.clear();
        wydruki.clear();
        Procedury::wyczysc();
        const auto przed = stan();
        EXPECT_EQ(p.druk ? drukuj(zo) : proforma(zo), p.wynik);
        EXPECT_EQ(komunikaty.texts(), p.tekst ? QStringList{QString::fromUtf8(p.tekst)} : QStringList());
        EXPECT_TRUE(wydruki.empty());
        EXPECT_TRUE(wywolania().contains(QStringLiteral("SPI_P_DEW_USUN")));
        EXPECT_FALSE(wywolania().contains(QStringLiteral("SPI_P_DEW_1TO2")));
        const int f = powiazany(zo, 9);
        ASSERT_GT(f, 0) << "the pro-forma is left";
        EXPECT_EQ(pole(f, "STATUS"), "1");
        EXPECT_EQ(stan(), (std::array<int, 3>{przed[0] + 1, przed[1] + ilePozycji(f), przed[2] + 1}));
    }
    naFormularz = nullptr;
}

// The print of an order's pro-forma: made once and printed each time after; nothing printed when
// none was made; an id below 1 refused.
TEST_F(ProForma, ThePrintMakesTheProFormaOnce)
{
    EXPECT_EQ(drukuj(0), -1);
    const int zo = zamowienie({"0"});
    const int f = drukuj(zo);
    ASSERT_GT(f, 0);
    EXPECT_EQ(drukuj(zo), f);
    EXPECT_EQ(wydruki, (std::vector<int>{f, f}));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POWIAZANIA WHERE FK_DEW = %1 AND "
                                    "RODZAJ_POWIAZANIA = 9")
                         .arg(zo)),
              1);
    EXPECT_EQ(wejscia("SPI_P_DEW_FAK_PROFORMA").size(), 1);

    wydruki.clear();
    const int inne = zamowienie({"0"});
    naFormularz = [](bool, const QString &, TAppMapa &) { return 0; };
    const auto przed = stan();
    EXPECT_EQ(drukuj(inne), 0);
    EXPECT_EQ(stan(), przed);
    EXPECT_TRUE(wydruki.empty());
}

// ---- the sale document of a warehouse issue --------------------------------------------------------

class SprzedazWydania : public Sprzedaz
{
protected:
    void SetUp() override
    {
        Sprzedaz::SetUp();
        for (const int n : {IDX("MI_DEWSPR"), IDX("MI_DPZSPR")})
            m_listy.push_back(std::make_unique<Zastepca<decltype(AppIF->ListWindows), TListWindowOpener>>(
                AppIF->ListWindows, n, [this, n](bool wybierz, int logika, int, TAppMapa *params, QWidget *) {
                    EXPECT_TRUE(wybierz);
                    EXPECT_EQ(logika, n == IDX("MI_DPZSPR") ? n : -1);
                    Okno &o = okna[n];
                    o.pokazane.push_back(*params);
                    return o.odpowiedz ? o.odpowiedz(*params) : 0;
                }));
        m_fa = rodzaj("FA");
        okna[IDX("MI_DKM")].odpowiedz = [this](TAppMapa &) { return m_fa.toInt(); };
        // The approval keeps the day the header form gave (2025-03-10): numbers count by year.
        Procedury::wyczysc();
    }
    void TearDown() override
    {
        m_listy.clear();
        Sprzedaz::TearDown();
    }
    // An approved issue with two lines and the header columns.
    int wydanie(const QStringList &naglowka = {}) { return zatwierdzony("WZ", naglowka, 2); }
    int sprzedaz(int wz, TAppMapa params = {})
    {
        return operacja(sloty::dew::kDokumentSprzedazy, wz, std::move(params));
    }
    // The item review answers with the button after counting the sale document's lines through the
    // back-end of the review's own view.
    void przegladOdpowiada(int przycisk)
    {
        okna[IDX("MI_DPZSPR")].odpowiedz = [this, przycisk](TAppMapa &params) {
            QString ile;
            TvynView *v = AppIF->Views.Val(IDX("MI_DPZSPR"));
            const TAppMapa warunki{{QStringLiteral("FK_DEW"), params.at(QStringLiteral("_@FK_VALUE"))}};
            v->SelectFieldWhere(ile, QStringLiteral("COUNT(*)"), v->MakeWhere(&warunki, QString()));
            widzianeLinie.push_back(ile.toInt());
            return przycisk;
        };
    }
    std::vector<int> widzianeLinie;
    QString m_fa;

private:
    std::vector<std::unique_ptr<Zastepca<decltype(AppIF->ListWindows), TListWindowOpener>>> m_listy;
};

// Refusals before any window: no issue or kind, not an approved "WZ" (before the link check), an
// issue already sold; the zero-price question only with a price list, "Nie" stopping.
TEST_F(SprzedazWydania, RefusalsAndTheZeroPriceQuestion)
{
    const int pz = zatwierdzony("PZ", {QStringLiteral("DOKUMENT_KOD = 'SPR-PZ'")});
    const int szkicWz = szkic("WZ");
    powiaz(szkicWz, szkic("FA"), 1);
    const int sprzedane = wydanie();
    powiaz(sprzedane, szkic("FA"), 1);
    const int zCennikiem = wydanie({QStringLiteral("FK_CNN_ = 5")});
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_WALUTA = 0 WHERE FK_DEW = %1").arg(zCennikiem));
    const int bezCennika = wydanie();
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_WALUTA = 0 WHERE FK_DEW = %1").arg(bezCennika));
    const QString pytanie =
        QStringLiteral("Uwaga! Na dokumencie wydania istnieją pozycje z zerową ceną sprzedaży. Czy kontynuować?");
    struct Przypadek
    {
        const char *opis;
        int id;
        int wynik;
        QString tekst;
        int listy;   // openings of the kinds list
    } const przypadki[] = {
        {"no issue", 99999999, -1, {}, 0},
        {"approved PZ", pz, -211, QStringLiteral("Sprzedaż możliwa tylko dla zatwierdzonego dokumentu WZ."), 0},
        {"WZ in draft, linked", szkicWz, -211,
         QStringLiteral("Sprzedaż możliwa tylko dla zatwierdzonego dokumentu WZ."), 0},
        {"already sold", sprzedane, -215, QStringLiteral("Wybrany dokument ma już powiązany dokument sprzedaży."), 0},
        {"zero price, Nie", zCennikiem, 0, pytanie, 0},
        {"zero price without a price list", bezCennika, 0, {}, 1},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        komunikaty.clear();
        okna[IDX("MI_DKM")] = {};
        if (p.tekst == pytanie)
            komunikaty.expect(pytanie, MessageAnswer::No);
        const auto przed = stan();
        EXPECT_EQ(sprzedaz(p.id), p.wynik);
        EXPECT_EQ(komunikaty.texts(), p.tekst.isEmpty() ? QStringList() : QStringList{p.tekst});
        EXPECT_EQ(stan(), przed);
        EXPECT_EQ(okna[IDX("MI_DKM")].pokazane.size(), std::size_t(p.listy));
        EXPECT_TRUE(wejscia("SPI_P_DPW_DOKUMENT_SPRZEDAZY").isEmpty());
    }
}

// A new sale document: the kinds list positioned on "FA", the form preset from the issue, the lines
// carried over and shown through the transaction before the commit; "Zapisz i zatwierdź dokument"
// commits the document, its lines and link 1, then approves it; a second sale of the issue is
// refused.
TEST_F(SprzedazWydania, ANewSaleDocumentIsCommittedAndApproved)
{
    const int wz = wydanie({QStringLiteral("FK_CNN_ = 5"), QStringLiteral("FK_KNT2_ = 1"),
                            QStringLiteral("DATA_EWIDENCJI = '2025-03-08'"), QStringLiteral("SERIA = 'S'")});
    przegladOdpowiada(1);
    const auto przed = stan();
    const int f = sprzedaz(wz);
    ASSERT_GT(f, 0) << komunikaty.texts().join(u'|').toStdString();
    const TAppMapa rodzaje{
        {"_@SIZE", "M"},    {"_@DISABLE_LOGIC", "1"}, {"_@TITLE", " · WYBIERZ TYP DOKUMENTU SPRZEDAŻY · "},
        {"_@LOCATE", m_fa}, {"GRUPA", "1"},           {"KIERUNEK", "-1"},
        {"KOREKTA", "0"},   {"WYBOR", "1"},           {"CENY_SPRZEDAZY", "1"}};
    ASSERT_EQ(okna[IDX("MI_DKM")].pokazane.size(), 1u);
    EXPECT_EQ(okna[IDX("MI_DKM")].pokazane[0], rodzaje);
    ASSERT_EQ(formularze.size(), 1u);
    const TAppMapa &w = formularze[0].wartosci;
    EXPECT_EQ(w.at("FK_DKM"), m_fa);
    EXPECT_EQ(w.at("DATA_EWIDENCJI"), "2025-03-08");
    EXPECT_EQ(w.at("DATA_WYWOZU"), "2025-03-08");
    EXPECT_EQ(w.at("SERIA"), "S");
    EXPECT_EQ(w.at("FK_KNT"), pole(wz, "FK_KNT"));
    EXPECT_EQ(w.at("FK_KNT2_"), "1");
    EXPECT_EQ(w.at("FK_CNN_"), "5");
    EXPECT_FALSE(w.count("FK_DEW_ADR"));
    EXPECT_EQ(formularze[0].params, (TAppMapa{{"DOKUMENT_WYDANIA_FK_CNN_", "5"}}));
    ASSERT_EQ(okna[IDX("MI_DPZSPR")].pokazane.size(), 1u);
    const TAppMapa &przeglad = okna[IDX("MI_DPZSPR")].pokazane[0];
    EXPECT_EQ(przeglad.at("_@TRANSACTION"), "1");
    EXPECT_EQ(przeglad.at("_@BUTTON_CAPTION"), "Zapisz i zatwierdź dokument");
    EXPECT_EQ(przeglad.at("_@SECOND_BUTTON"), "Zapisz do brudnopisu");
    EXPECT_EQ(przeglad.at("_@FK_VALUE"), QString::number(f));
    EXPECT_EQ(widzianeLinie, std::vector<int>{2}) << "the uncommitted lines are seen";
    EXPECT_EQ(wejscia("SPI_P_DPW_DOKUMENT_SPRZEDAZY"),
              QStringList{QStringLiteral("PI_DEW_ZRODLO=%1;PI_DEW_CEL=%2;").arg(wz).arg(f)});
    EXPECT_EQ(stan(), (std::array<int, 3>{przed[0] + 1, przed[1] + 2, przed[2] + 1}));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POWIAZANIA WHERE FK_DEW = %1 AND "
                                    "FK_DEW_POWIAZANY = %2 AND RODZAJ_POWIAZANIA = 1")
                         .arg(wz)
                         .arg(f)),
              1);
    EXPECT_EQ(dialogi[IDX("DI_DEW_ZATWIERDZ")].size(), 1u);
    EXPECT_EQ(pole(f, "STATUS"), "2");
    EXPECT_EQ(pole(wz, "STATUS"), "2");

    komunikaty.clear();
    EXPECT_EQ(sprzedaz(wz), -215);
    EXPECT_EQ(komunikaty.count(), 1);
    zapisujeNaDomyslnym();
}

// The approval of the sale document leaves the stock its issue took as it is.
TEST_F(SprzedazWydania, TheApprovedSaleMovesNoStockAgain)
{
    const int towar = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_PRD_ID FROM RDB$DATABASE"));
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, KONTROLUJ_STAN) VALUES (%1, 'SPRSTAN%1', 1)").arg(towar));
    const auto dokumentZTowarem = [&](const char *kod, const char *ilosc) {
        const int id = szkic(kod, {QStringLiteral("DOKUMENT_KOD = 'SPR-%1'").arg(QLatin1String(kod))});
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                               "CENA_WALUTA, CENA_ZAKUPU) VALUES (NEXT VALUE FOR G_DPZ_ID, %1, %2, 1, 'SPRSTAN', %3, "
                               "%3, 10, 5)")
                    .arg(id)
                    .arg(towar)
                    .arg(QLatin1String(ilosc)));
        zatwierdz(id);
        return id;
    };
    dokumentZTowarem("PZ", "3");
    const int wz = dokumentZTowarem("WZ", "2");
    const QString stanTowaru = QStringLiteral("SELECT COALESCE(SUM(ILOSC), 0) FROM STANY WHERE FK_PRD = %1").arg(towar);
    ASSERT_EQ(liczba(stanTowaru), 1);
    przegladOdpowiada(1);
    const int f = sprzedaz(wz);
    ASSERT_GT(f, 0) << komunikaty.texts().join(u'|').toStdString();
    EXPECT_EQ(pole(f, "STATUS"), "2");
    EXPECT_EQ(liczba(stanTowaru), 1);
}

// The review's other ways out: the draft button commits a draft with its link and no approval;
// closing it, a refused line procedure (the issue held by another workstation) or no kind chosen
// leave nothing, and the next sale document
// takes the number the rolled-back one had. A kind whose group reverses its parties swaps them.
TEST_F(SprzedazWydania, DraftCloseAndRefusal)
{
    struct Przypadek
    {
        const char *opis;
        int przycisk;
        bool trzymane;   // the issue held by another workstation: the line procedure refuses (-110)
        bool rodzaj;
        bool zostaje;
        const char *tekst;
    } const przypadki[] = {
        {"draft", 2, false, true, true, nullptr},
        {"closed", 0, false, true, false, nullptr},
        {"lines refused", 1, true, true, false,
         "Nie można dokończyć operacji. Inny użytkownik programu TARVO wykonuje operacje na wybranym rekordzie."},
        {"no kind", 1, false, false, false, nullptr},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        const int wz = wydanie();
        komunikaty.clear();
        dialogi.clear();
        formularze.clear();
        Procedury::wyczysc();
        okna[IDX("MI_DKM")].odpowiedz = [&p, this](TAppMapa &) { return p.rodzaj ? m_fa.toInt() : 0; };
        przegladOdpowiada(p.przycisk);
        const auto przed = stan();
        const QString numer = nowyNumer(m_fa, 2025);
        int wynik = 0;
        {
            std::optional<vyn::test::RowHeldElsewhere> trzymane;
            if (p.trzymane)
                trzymane.emplace(QStringLiteral("DOKUMENTY_EWIDENCJA"), QStringLiteral("ID = %1").arg(wz));
            wynik = sprzedaz(wz);
        }
        EXPECT_EQ(komunikaty.texts(), p.tekst ? QStringList{QString::fromUtf8(p.tekst)} : QStringList());
        EXPECT_TRUE(dialogi[IDX("DI_DEW_ZATWIERDZ")].empty());
        EXPECT_EQ(formularze.size(), p.rodzaj ? 1u : 0u);
        if (p.zostaje) {
            ASSERT_GT(wynik, 0);
            EXPECT_EQ(pole(wynik, "STATUS"), "1");
            EXPECT_EQ(powiazany(wz, 1), wynik);
            EXPECT_EQ(stan(), (std::array<int, 3>{przed[0] + 1, przed[1] + 2, przed[2] + 1}));
        } else {
            EXPECT_LE(wynik, 0);
            EXPECT_EQ(stan(), przed);
            EXPECT_EQ(nowyNumer(m_fa, 2025), numer);
            EXPECT_EQ(wejscia("SPI_P_DPW_DOKUMENT_SPRZEDAZY").size(), p.rodzaj ? 1 : 0);
        }
        zapisujeNaDomyslnym();
    }
    // The parties swap for a kind of a reversing group (4).
    const QString odwrotny = nowyRodzaj({"GRUPA = 1", "KIERUNEK = -1"}, 4);
    okna[IDX("MI_DKM")].odpowiedz = [&odwrotny](TAppMapa &) { return odwrotny.toInt(); };
    przegladOdpowiada(0);
    formularze.clear();
    const int wz = wydanie({QStringLiteral("FK_KNT2_ = 1")});
    const int knt = kontrahent(0);
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_KNT = %1 WHERE ID = %2").arg(knt).arg(wz));
    sprzedaz(wz);
    ASSERT_EQ(formularze.size(), 1u);
    EXPECT_EQ(formularze[0].wartosci.at("FK_KNT"), "1");
    EXPECT_EQ(formularze[0].wartosci.at("FK_KNT2_"), QString::number(knt));
    EXPECT_FALSE(formularze[0].wartosci.count("FK_DEW_ADR"));
    EXPECT_TRUE(formularze[0].params.empty());
}

// Added to an existing draft: the sale documents list narrowed to the allowed kinds; nothing chosen
// writes nothing; a chosen draft gets the lines and the link.
TEST_F(SprzedazWydania, AddedToAnExistingDraft)
{
    const int wz = wydanie();
    przegladOdpowiada(2);
    const auto przed = stan();
    EXPECT_EQ(sprzedaz(wz, {{"DODAJ_DO_ISTNIEJACEGO_DOKUMENTU", kJedenSpr}}), 0);
    EXPECT_EQ(stan(), przed);
    ASSERT_EQ(okna[IDX("MI_DEWSPR")].pokazane.size(), 1u);
    const TAppMapa &lista = okna[IDX("MI_DEWSPR")].pokazane[0];
    EXPECT_EQ(lista.at("_@TITLE"), " · WSKAŻ DOKUMENT SPRZEDAŻY · ");
    EXPECT_EQ(lista.at("TYLKO_BRUDNOPIS"), "1");
    const QString dozwolone =
        wartosc(QStringLiteral("SELECT LIST(ID, ',') FROM (SELECT ID FROM DOKUMENTY WHERE GRUPA = 1 AND KIERUNEK = -1 "
                               "AND KOREKTA = 0 AND TYLKO_AUTOMAT = 0 AND CENY_SPRZEDAZY = 1 ORDER BY ID)"))
            .toString();
    QStringList podane = lista.at("FK_DKM").split(u',');
    podane.sort();
    QStringList oczekiwane = dozwolone.split(u',');
    oczekiwane.sort();
    EXPECT_EQ(podane, oczekiwane);
    EXPECT_TRUE(podane.contains(m_fa));
    EXPECT_TRUE(okna[IDX("MI_DKM")].pokazane.empty());

    const int fa = szkic("FA");
    okna[IDX("MI_DEWSPR")].odpowiedz = [fa](TAppMapa &) { return fa; };
    EXPECT_EQ(sprzedaz(wz, {{"DODAJ_DO_ISTNIEJACEGO_DOKUMENTU", kJedenSpr}}), fa);
    EXPECT_EQ(ilePozycji(fa), 2);
    EXPECT_EQ(powiazany(wz, 1), fa);
    EXPECT_TRUE(formularze.empty());
}

// ---- the issue of an order's reservations ----------------------------------------------------------

class WydanieZamowienia : public Sprzedaz
{
protected:
    void SetUp() override
    {
        Sprzedaz::SetUp();
        m_magazyn = AppData->Magazyn()[QStringLiteral("ID")];
        AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("1");
        Procedury::wyczysc();
        m_knt = kontrahent(0);
    }
    void TearDown() override
    {
        AppData->Magazyn()[QStringLiteral("ID")] = m_magazyn;
        Sprzedaz::TearDown();
    }
    // An order of the contractor with two lines.
    int zamowienie()
    {
        const int id = szkic("ZO", {QStringLiteral("FK_KNT = %1").arg(m_knt), QStringLiteral("FK_CNN_ = 4")});
        linia(id);
        linia(id);
        return id;
    }
    // The same order approved, each line reserved whole when `rezerwacje`.
    int zatwierdzone(bool rezerwacje)
    {
        const int id = zamowienie();
        if (rezerwacje)
            wykonaj(QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_DPZ, RZW_ILOSC) SELECT NEXT VALUE FOR G_RZW_ID, "
                                   "ID, ILOSC FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1")
                        .arg(id));
        wykonaj(vyn::test::ZatwierdzBezKsiegowania(QString::number(id)));
        return id;
    }
    int wydaj(int zo, TAppMapa params = {}) { return operacja(sloty::dew::kWydanieZRezerwacji, zo, std::move(params)); }

    int m_knt = 0;

private:
    QString m_magazyn;
};

// Refusals before any window: no order, an order of another warehouse (its message, 0), the
// order's status check refusing a draft order (-111) and one with nothing left to issue (-372), an
// order without reservations (why, in Polish, 0); a kinds list left without a choice answers 0.
TEST_F(WydanieZamowienia, RefusalsBeforeTheForm)
{
    const int szkicZo = zamowienie();
    const int zo = zatwierdzone(true);
    const int bezRezerwacji = zatwierdzone(false);
    const int inny = zatwierdzone(false);
    wykonaj(QStringLiteral("INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA) VALUES (77, 'M77', 'M77')"));
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_MGZ = 77 WHERE ID = %1").arg(inny));
    const int zrealizowane = zatwierdzone(false);
    wykonaj(vyn::test::ZapisZatwierdzonego(
        QString::number(zrealizowane),
        QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET STATUS_REALIZACJI = 1 WHERE FK_DEW = %1").arg(zrealizowane)));
    struct Przypadek
    {
        const char *opis;
        int id;
        int wynik;
        const char *tekst;
        int listy;
    } const przypadki[] = {
        {"no order", 99999999, -105, nullptr, 0},
        {"another warehouse", inny, 0, "Magazyn bieżący jest niezgodny z magazynem wystawienia zamówienia.", 0},
        {"a draft order", szkicZo, -111, "Nieodpowiedni status dokumentu do wykonania tej operacji. [111]", 0},
        {"nothing left to issue", zrealizowane, -372, "Zamówienie zostało już zrealizowane w całości. [372]", 0},
        {"nothing reserved", bezRezerwacji, 0,
         "Zamówienie nie ma zarezerwowanego asortymentu, więc nie można wystawić z niego dokumentu. Zarezerwuj "
         "asortyment (Rezerwacje ▸ Zarezerwuj brakujące ilości asortymentu) i wystaw dokument ponownie.",
         0},
        {"kinds list left", zo, 0, nullptr, 1},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        komunikaty.clear();
        okna[IDX("MI_DKM")] = {};
        const auto przed = stan();
        EXPECT_EQ(wydaj(p.id), p.wynik);
        EXPECT_EQ(stan(), przed);
        EXPECT_EQ(komunikaty.texts(), p.tekst ? QStringList{QString::fromUtf8(p.tekst)} : QStringList());
        EXPECT_EQ(okna[IDX("MI_DKM")].pokazane.size(), std::size_t(p.listy));
        EXPECT_TRUE(formularze.empty());
    }
}

// The kinds list positioned on "WZ" for an issue and on "FA" for a sale document; ID_DKM given opens
// no list. The form confirmed and the lines made: committed draft header with the order's reserved
// lines and its link to the order, the order's id; the form left: nothing, 0.
TEST_F(WydanieZamowienia, TheNewDocumentAndItsLines)
{
    struct Lista
    {
        const char *grupa;
        const char *kod;
    } const listy[] = {{nullptr, "WZ"}, {"1", "FA"}};
    for (const Lista &l : listy) {
        SCOPED_TRACE(l.kod);
        okna[IDX("MI_DKM")] = {};
        const int zo = zatwierdzone(true);
        TAppMapa params;
        if (l.grupa)
            params[QStringLiteral("DKM_GRUPA")] = QLatin1String(l.grupa);
        EXPECT_EQ(wydaj(zo, params), 0);
        ASSERT_EQ(okna[IDX("MI_DKM")].pokazane.size(), 1u);
        const TAppMapa &p = okna[IDX("MI_DKM")].pokazane[0];
        EXPECT_EQ(p.at("_@LOCATE"), rodzaj(l.kod));
        EXPECT_EQ(p.at("_@TITLE"), " · WYBIERZ TYP DOKUMENTU · ");
        EXPECT_EQ(p.at("GRUPA"), l.grupa ? l.grupa : "0");
        EXPECT_EQ(p.at("KIERUNEK"), "-1");
        EXPECT_EQ(p.at("KOREKTA"), "0");
    }
    okna[IDX("MI_DKM")] = {};
    const QString wz = rodzaj("WZ");
    struct Przypadek
    {
        const char *opis;
        bool formularz;
        bool rezerwacje;   // the order's lines reserved
        bool zostaje;
        int wynik;   // when nothing stays
    } const przypadki[] = {
        {"confirmed", true, true, true, 0},
        {"form left", false, true, false, 0},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        formularze.clear();
        Procedury::wyczysc();
        naFormularz = [&p, this](bool, const QString &, TAppMapa &wartosci) {
            if (!p.formularz)
                return 0;
            TAppMapa w = wartosci;
            w[QStringLiteral("FK_MGZ")] = QStringLiteral("1");
            w[QStringLiteral("DATA_WYSTAWIENIA")] = QDate::currentDate().toString(Qt::ISODate);
            QString pole;
            return dew()->Zapisz(false, QStringLiteral("0"), pole, &w, true, true);
        };
        const int zo = zatwierdzone(p.rezerwacje);
        const auto przed = stan();
        const QString numer = nowyNumer(wz);
        const int wynik = wydaj(zo, {{"ID_DKM", wz}, {"X", "y"}});
        EXPECT_TRUE(okna[IDX("MI_DKM")].pokazane.empty());
        ASSERT_EQ(formularze.size(), 1u);
        const TAppMapa &w = formularze[0].wartosci;
        EXPECT_EQ(w.at("FK_DKM"), wz);
        EXPECT_EQ(w.at("FK_KNT"), QString::number(m_knt));
        EXPECT_EQ(w.at("FK_KNT2_"), QString::number(m_knt));
        EXPECT_EQ(w.at("FK_CNN_"), "4");
        EXPECT_FALSE(w.count("FK_DEW_ADR"));
        EXPECT_EQ(formularze[0].params.at("X"), "y") << "the caller's map reaches the form";
        if (p.zostaje) {
            EXPECT_EQ(wynik, zo);
            EXPECT_EQ(stan(), (std::array<int, 3>{przed[0] + 1, przed[1] + 2, przed[2] + 1}));
            const int nowy = liczba(QStringLiteral("SELECT MAX(ID) FROM DOKUMENTY_EWIDENCJA"));
            EXPECT_EQ(ilePozycji(nowy), 2);
            // A draft, as one entered by hand: it may be edited and approved.
            EXPECT_EQ(liczba(QStringLiteral("SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(nowy)), 1);
            // Each new line issues an order line with its reservation, by the user of the operation.
            EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POZYCJE L JOIN DOKUMENTY_POZYCJE Z ON Z.ID "
                                            "= L.FK_DPZ_ZAMOWIENIE_ AND Z.FK_DEW = %1 JOIN REZERWACJE R ON "
                                            "R.FK_RZW_DPZ = L.ID AND R.RZW_ILOSC = Z.ILOSC WHERE L.FK_DEW = %2 AND "
                                            "L.UZT_ID = 1")
                                 .arg(zo)
                                 .arg(nowy)),
                      2);
            EXPECT_EQ(powiazany(zo, 2), nowy);
        } else {
            EXPECT_EQ(wynik, p.wynik);
            EXPECT_EQ(stan(), przed);
            EXPECT_EQ(nowyNumer(wz), numer);
        }
        zapisujeNaDomyslnym();
    }
    naFormularz = nullptr;
}

// A sale document from the order is completed in the lines window of an edited draft (where lines
// may be added): kept a draft, approved, or given up, which deletes the new draft and gives the order
// its reservations back.
TEST_F(WydanieZamowienia, ASaleDocumentIsCompletedInTheEditedDraftsLines)
{
    const QString fa = rodzaj("FA");
    naFormularz = [this](bool, const QString &, TAppMapa &wartosci) {
        TAppMapa w = wartosci;
        w[QStringLiteral("FK_MGZ")] = QStringLiteral("1");
        w[QStringLiteral("DATA_WYSTAWIENIA")] = QDate::currentDate().toString(Qt::ISODate);
        QString pole;
        return dew()->Zapisz(false, QStringLiteral("0"), pole, &w, true, true);
    };
    struct Przypadek
    {
        const char *opis;
        int okno;     // the lines window's button: 1 approve, 2 draft, 0 given up
        int status;   // of the new document; 0: none stays
    } const przypadki[] = {{"kept a draft", 2, 1}, {"approved", 1, 2}, {"given up", 0, 0}};
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        const int zo = zatwierdzone(true);
        const QString rezerwacje = QStringLiteral("SELECT COALESCE(SUM(R.RZW_ILOSC), 0) FROM REZERWACJE R JOIN "
                                                  "DOKUMENTY_POZYCJE L ON L.ID = R.FK_RZW_DPZ WHERE L.FK_DEW = %1");
        const int zarezerwowane = liczba(rezerwacje.arg(zo));
        const int przed = liczba(QStringLiteral("SELECT MAX(ID) FROM DOKUMENTY_EWIDENCJA"));
        okna[IDX("MI_RBF")] = {};
        okna[IDX("MI_RBF")].odpowiedz = [&p](TAppMapa &) { return p.okno; };
        const int wynik = wydaj(zo, {{"ID_DKM", fa}, {"DKM_GRUPA", "1"}});
        const int nowy = liczba(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM DOKUMENTY_EWIDENCJA WHERE ID > %1 AND "
                                               "FK_DKM = %2")
                                    .arg(przed)
                                    .arg(fa));
        ASSERT_EQ(okna[IDX("MI_RBF")].pokazane.size(), 1u);
        EXPECT_NE(okna[IDX("MI_RBF")].pokazane[0].at(QStringLiteral("_@FK_VALUE")), QString());
        EXPECT_TRUE(okna[IDX("MI_DPZSPR")].pokazane.empty()) << "the read-only review opened";
        if (p.status) {
            EXPECT_EQ(wynik, zo);
            ASSERT_GT(nowy, 0);
            EXPECT_EQ(okna[IDX("MI_RBF")].pokazane[0].at(QStringLiteral("_@FK_VALUE")), QString::number(nowy));
            EXPECT_EQ(ilePozycji(nowy), 2);
            EXPECT_EQ(liczba(QStringLiteral("SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(nowy)),
                      p.status);
        } else {
            EXPECT_EQ(wynik, 0);
            EXPECT_EQ(nowy, 0) << "the given-up draft stays";
            EXPECT_EQ(liczba(rezerwacje.arg(zo)), zarezerwowane);
        }
        zapisujeNaDomyslnym();
    }
    naFormularz = nullptr;
}

// While the database holds no orders procedure (their records are there first) both operations
// answer -1 with a log line after the checks that need none, before any window or call, making
// nothing. One procedure at a time is dropped from the database.
TEST_F(WydanieZamowienia, TheOrderOperationsWaitForTheirProcedures)
{
    const int wz = zatwierdzony("WZ");
    const int szkicWz = szkic("WZ");
    const int zo = zamowienie();
    const QString sprzedaz = QStringLiteral("main/orders/sale_from_issue.sql");
    const QString statusy = QStringLiteral("main/orders/order_documents.sql");
    const QString wydanie = QStringLiteral("main/orders/order_issue.sql");
    struct Przypadek
    {
        const char *opis;
        int slot;
        int procedura;    // the identifier whose procedure the database lacks
        QString skrypt;   // the script of db/ making it
        int id;
        int wynik;
        const char *tekst;
        const char *operacja;   // named in the log line, nullptr when none is written
    } const przypadki[] = {
        {"sale of an issue", sloty::dew::kDokumentSprzedazy, IDX("SPI_P_DPW_DOKUMENT_SPRZEDAZY"), sprzedaz, wz, -1,
         nullptr, "DokumentSprzedazy"},
        {"sale of a draft: its check first", sloty::dew::kDokumentSprzedazy, IDX("SPI_P_DPW_DOKUMENT_SPRZEDAZY"),
         sprzedaz, szkicWz, -211, "Sprzedaż możliwa tylko dla zatwierdzonego dokumentu WZ.", nullptr},
        {"issue of an order, no status check", sloty::dew::kWydanieZRezerwacji, IDX("SPI_P_DEW_ZO_STATUS"), statusy, zo,
         -1, nullptr, "WydanieZRezerwacji"},
        {"issue of an order, no lines procedure", sloty::dew::kWydanieZRezerwacji,
         IDX("SPI_P_DPZ_WYDANIE_Z_ZAMOWIENIA"), wydanie, zo, -1, nullptr, "WydanieZRezerwacji"},
        {"no order: its check first", sloty::dew::kWydanieZRezerwacji, IDX("SPI_P_DEW_ZO_STATUS"), statusy, 99999999,
         -105, nullptr, nullptr},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        const int n = p.procedura;
        TvynStoredProc *prawdziwa = AppIF->Procs.Val(n);
        ASSERT_NE(prawdziwa, nullptr) << "the record is in the dictionary";
        const vyn::test::ProcedureAbsent usunieta(prawdziwa->getName().toUpper(), p.skrypt);
        komunikaty.clear();
        okna[IDX("MI_DKM")] = {};
        Procedury::wyczysc();
        const qsizetype linie = logLineCount();
        const auto przed = stan();
        EXPECT_EQ(operacja(p.slot, p.id), p.wynik);
        EXPECT_EQ(stan(), przed);
        EXPECT_EQ(komunikaty.texts(), p.tekst ? QStringList{QString::fromUtf8(p.tekst)} : QStringList());
        EXPECT_TRUE(okna[IDX("MI_DKM")].pokazane.empty());
        EXPECT_TRUE(formularze.empty());
        EXPECT_TRUE(wywolania().isEmpty()) << "no procedure ran";
        const QString log = logLinesSince(linie).join(u'\n');
        EXPECT_EQ(log.contains(u"WARN") && p.operacja && log.contains(QLatin1String(p.operacja)), p.operacja != nullptr)
            << log.toStdString();
    }
}

}   // namespace
