// SPDX-License-Identifier: GPL-3.0-or-later
// The order items' logic at MI_ZSZ: its validation of the quantity to produce, the editor or the
// issue-line logic it opens, the replacement of an edited item as one unit, the move to another
// order and its questions, the quantity-to-produce editor's guards and the slots' refusals. Items are
// added through the database by slot 0 from a test editor; what stays is read from a connection of
// the test's own.

#include "MessageRecorder.h"
#include "OrdTestSupport.h"
#include "ZatwierdzonySql.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uLogZsz.h"
#include "uOrdSloty.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

#include <gtest/gtest.h>

namespace {

using ord_test::klucz;
using ord_test::liczba;
using ord_test::wartosc;

// The refusal of an item whose unit is in production.
const QString kWProdukcji =
    QStringLiteral("Nie można usunąć tej pozycji dopóki nie zostanie zakończona produkcja tej partii. [1601]");
using ord_test::wykonaj;

// A logic object that records how it was asked to add.
struct LogZapis : TLog
{
    explicit LogZapis(int identyfikator) : TLog(identyfikator) {}
    int Dodaj(TAppMapa *params, TAppMapa *, QWidget *) override
    {
        parametry = params ? *params : TAppMapa();
        ++dodania;
        return 77;
    }
    TAppMapa parametry;
    int dodania = 0;
};

class LogikaPozycji : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ord_test::aplikacja(); }

    void SetUp() override
    {
        // The item editor as a test opener: slot 0 with the inputs the case gives, the new key back.
        AppIF->Edits.InsOvr(IDX("MI_ZSZ"),
                            [this](int, bool edycja, const QString &id, TAppMapa *p, TAppMapa *, QWidget *) {
                                ++edytory;
                                edycjaEdytora = edycja;
                                idEdytora = id;
                                parametryEdytora = p ? *p : TAppMapa();
                                if (wejscie.empty())
                                    return 0;
                                TAppMapa we = wejscie;
                                TAppMapa numeracja;
                                return zsz().Operacja(sloty::zsz::kDodajPozycje, &we, nullptr, 0, &numeracja);
                            });
    }
    void TearDown() override { AppIF->Edits.Del(IDX("MI_ZSZ")); }

    TLog &zsz() { return *AppIF->Logs.Val(IDX("MI_ZSZ")); }

    // The inputs of an item of the product on the order.
    static TAppMapa pozycja(const QString &dew, const QString &prd, const QString &ilosc = QStringLiteral("1"))
    {
        return {{"PI_DEW_ID", dew},         {"PI_PRD_ID", prd},      {"PI_RCP_ID", "0"},
                {"PI_KOMPLET", "0"},        {"PI_UWAGI", ""},        {"PI_CENA_SPRZEDAZY", "10"},
                {"PI_RABAT", "0"},          {"PI_ILOSC", ilosc},     {"PI_FK_SVT", "0"},
                {"PI_NUMER_KOMPLETU", "0"}, {"PI_KONFIGURACJA", ""}, {"PI_TERMIN_REALIZACJI", "_@NULL"}};
    }
    // An item added and committed (slot 0 on the main back-end); its key.
    int dodana(const QString &dew, const QString &prd, const QString &ilosc = QStringLiteral("1"))
    {
        TAppMapa we = pozycja(dew, prd, ilosc);
        TAppMapa wynik;
        return zsz().Operacja(sloty::zsz::kDodajPozycje, &we, nullptr, 0, &wynik);
    }
    // "LP:quantity" of the order's lines, in LP order.
    static QString linie(const QString &dew)
    {
        return wartosc(QStringLiteral("SELECT LIST(X, ' ') FROM (SELECT LP || ':' || CAST(ILOSC AS INTEGER) AS X FROM "
                                      "DOKUMENTY_POZYCJE WHERE FK_DEW = %1 ORDER BY LP)")
                           .arg(dew));
    }

    MessageRecorder komunikaty{MessageRecorder::Expecting};
    TAppMapa wejscie;
    int edytory = 0;
    bool edycjaEdytora = false;
    QString idEdytora;
    TAppMapa parametryEdytora;
};

TEST_F(LogikaPozycji, IloscDoProdukcjiSprawdzanaTabela)
{
    const struct
    {
        const char *nazwa;
        TAppMapa wartosci;
        int wynik;
        const char *zapisana;
        const char *komunikat;
    } przypadki[] = {
        {"equal to ordered", {{"ILOSC", "3"}, {"ILOSC_DO_PRODUKCJI", "3"}}, 1, "3", ""},
        {"one more",
         {{"ILOSC", "3"}, {"ILOSC_DO_PRODUKCJI", "4"}},
         -201,
         "4",
         "Ilość do produkcji nie może być większa niż zamówiona."},
        {"negative",
         {{"ILOSC", "3"}, {"ILOSC_DO_PRODUKCJI", "-1"}},
         -202,
         "-1",
         "Ilość do produkcji nie może być wartością ujemną."},
        {"no keys", {}, 1, "0", ""},
        {"the column given",
         {{"ILOSC", "3"}, {"ILOSC_DO_PRODUKCJI", "2"}, {"ZSZ_ILOSC_DO_PRODUKCJI", "1,5"}},
         1,
         "1.5",
         ""},
        {"a comma", {{"ILOSC", "3"}, {"ILOSC_DO_PRODUKCJI", "2,5"}}, 1, "2.5", ""},
        {"a point", {{"ILOSC", "3"}, {"ILOSC_DO_PRODUKCJI", "2.5"}}, 1, "2.5", ""},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        komunikaty.clear();
        TAppMapa w = p.wartosci;
        QString pole;
        EXPECT_EQ(zsz().SprawdzPoprawnosc(QStringLiteral("1"), &w, pole, true, false), p.wynik);
        EXPECT_EQ(w.count(QStringLiteral("ILOSC")) + w.count(QStringLiteral("ILOSC_DO_PRODUKCJI")), 0u);
        EXPECT_DOUBLE_EQ(AppLog::vynStrToDouble(w[QStringLiteral("ZSZ_ILOSC_DO_PRODUKCJI")], -99),
                         AppLog::vynStrToDouble(QLatin1String(p.zapisana), 0));
        EXPECT_EQ(pole, p.wynik > 0 ? QString() : QStringLiteral("ILOSC_DO_PRODUKCJI"));
        EXPECT_EQ(komunikaty.lastText(), QString::fromUtf8(p.komunikat));
    }
    // A deletion is accepted with the map untouched.
    TAppMapa w{{"ILOSC", "1"}, {"ILOSC_DO_PRODUKCJI", "9"}};
    const TAppMapa przed = w;
    QString pole;
    EXPECT_EQ(zsz().SprawdzPoprawnosc(QStringLiteral("1"), &w, pole, false, true), 1);
    EXPECT_EQ(w, przed);
}

TEST_F(LogikaPozycji, DodajOtwieraEdytorLubLogikeWydan)
{
    LogZapis rbf(IDX("MI_RBF"));
    TLog *stara = AppIF->Logs.Val(IDX("MI_RBF"));
    AppIF->Logs.InsOvr(IDX("MI_RBF"), &rbf);
    const QString gprNd = QString::number(AppLog::System(QStringLiteral("GPR_ND")));
    TAppMapa p{{"FK_GPR", gprNd}, {"_@TOP_OFFSET", "5"}};
    EXPECT_EQ(zsz().Dodaj(&p, nullptr, nullptr), 77);
    EXPECT_EQ(edytory, 0);
    EXPECT_EQ(rbf.parametry[QStringLiteral("_@TOP_OFFSET")], QStringLiteral("5"));
    EXPECT_EQ(rbf.parametry[QStringLiteral("_@LEFT_OFFSET")], QStringLiteral("60"));
    EXPECT_EQ(rbf.parametry[QStringLiteral("BEZ_PRODUKTOW")], QStringLiteral("1"));
    EXPECT_EQ(rbf.parametry[QStringLiteral("STANY_ZEROWE")], QStringLiteral("1"));
    // Another group, or none: the item editor to add.
    for (const QString &grupa : {QString(), QString(gprNd + QStringLiteral("1"))}) {
        TAppMapa inne{{"FK_GPR", grupa}};
        EXPECT_EQ(zsz().Dodaj(&inne, nullptr, nullptr), 0);
    }
    EXPECT_EQ(rbf.dodania, 1);
    EXPECT_EQ(edytory, 2);
    // The items lists give the group among the values: ordinary goods go to the issue lines too.
    TAppMapa bezParametrow;
    TAppMapa wartosci{{"FK_GPR", gprNd}};
    EXPECT_EQ(zsz().Dodaj(&bezParametrow, &wartosci, nullptr), 77);
    EXPECT_EQ(rbf.dodania, 2);
    EXPECT_EQ(edytory, 2);
    EXPECT_FALSE(edycjaEdytora);
    EXPECT_EQ(idEdytora, QStringLiteral("0"));
    EXPECT_EQ(parametryEdytora[QStringLiteral("_@TOP_OFFSET")], QStringLiteral("60"));
    AppIF->Logs.InsOvr(IDX("MI_RBF"), stara);
}

// The item at position 3 replaced: the new one stands at 3, the old detail and line are gone; a
// replacement whose old item cannot go (a unit in production) leaves the order as it was.
TEST_F(LogikaPozycji, EdycjaZastepujePozycjeWJednejCalosci)
{
    const QString prd = ord_test::produkt();
    const QString zo = ord_test::zamowienie("ZO");
    const int pierwsza = dodana(zo, prd, QStringLiteral("1"));
    dodana(zo, prd, QStringLiteral("2"));
    const int trzecia = dodana(zo, prd, QStringLiteral("3"));
    ASSERT_GT(pierwsza, 0);
    ASSERT_GT(trzecia, 0);
    const QString staraLinia =
        wartosc(QStringLiteral("SELECT FK_DPZ FROM ZAMOWIENIA_SZCZEGOLY WHERE ID = %1").arg(trzecia));
    wejscie = pozycja(zo, prd, QStringLiteral("5"));
    const int nowa = zsz().Edytuj(trzecia, nullptr, nullptr, nullptr);
    EXPECT_GT(nowa, trzecia);
    EXPECT_TRUE(edycjaEdytora);
    EXPECT_EQ(idEdytora, QString::number(trzecia));
    EXPECT_FALSE(static_cast<LogZsz &>(zsz()).EdycjaPozycji());
    EXPECT_EQ(linie(zo), QStringLiteral("1:1 2:2 3:5"));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ZAMOWIENIA_SZCZEGOLY WHERE ID = %1").arg(trzecia)), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POZYCJE WHERE ID = ") + staraLinia), 0);

    // The first item's unit went into production: its deletion is refused and nothing stays.
    wykonaj(QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY, FK_PRD, FK_ZSZ, FK_DEW_ZAMOWIENIE, "
                           "STATUS_PRODUKCJI) VALUES (NEXT VALUE FOR G_NSR_ID, 'ZSZ-%1', %2, %1, %3, 2)")
                .arg(QString::number(pierwsza), prd, zo));
    komunikaty.clear();
    wejscie = pozycja(zo, prd, QStringLiteral("7"));
    EXPECT_LE(zsz().Edytuj(pierwsza, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(linie(zo), QStringLiteral("1:1 2:2 3:5"));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ZAMOWIENIA_SZCZEGOLY WHERE ID = %1").arg(pierwsza)), 1);
    EXPECT_EQ(komunikaty.texts(), QStringList{kWProdukcji});
    // A cancelled editor deletes nothing.
    wejscie.clear();
    EXPECT_EQ(zsz().Edytuj(nowa, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(linie(zo), QStringLiteral("1:1 2:2 3:5"));
}

TEST_F(LogikaPozycji, PrzepieciePytaOOdbiorceIPrzenosiPozycje)
{
    const QString prd = ord_test::produkt();
    const QString zrodlo = ord_test::zamowienie("ZO");
    const QString cel = ord_test::zamowienie("ZO");
    const int id = dodana(zrodlo, prd);
    ASSERT_GT(id, 0);
    int dialogi = 0;
    TAppMapa wartosciDialogu;
    AppIF->Dialogs.InsOvr(IDX("DI_ZSZ_PRZEPNIJ"), [&](TAppMapa *w, TAppMapa *, QWidget *) {
        ++dialogi;
        wartosciDialogu = w ? *w : TAppMapa();
        if (w)
            (*w)[QStringLiteral("PRZYCZYNA")] = QStringLiteral("na prośbę klienta");
        return 1;
    });
    // A recipient who is not offered the product: the question, and "Nie" moves nothing.
    const QString knt = wartosc(QStringLiteral("SELECT FIRST 1 ID FROM KONTRAHENCI ORDER BY ID"));
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_KNT2_ = %1 WHERE ID = %2").arg(knt, cel));
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET TYLKO_DLA_ODBIORCOW = 1 WHERE ID = ") + prd);
    TAppMapa p{{"DEW_ID_DOCELOWE", cel}};
    komunikaty.answer(vyn::rtl::MessageAnswer::No);
    EXPECT_EQ(zsz().Operacja(sloty::zsz::kPrzepnij, &p, nullptr, id, nullptr), 0);
    EXPECT_EQ(komunikaty.lastText(),
              QStringLiteral("Kontrahent %1 nie jest odbiorcą wybranego asortymentu. Czy mimo to kontynuować? ")
                  .arg(wartosc(QStringLiteral("SELECT KOD FROM KONTRAHENCI WHERE ID = ") + knt)));
    EXPECT_EQ(dialogi, 0);
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET TYLKO_DLA_ODBIORCOW = 0 WHERE ID = ") + prd);
    // The product offered to the recipient: no question; the target given skips the choice.
    komunikaty.clear();
    EXPECT_EQ(zsz().Operacja(sloty::zsz::kPrzepnij, &p, nullptr, id, nullptr), id);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
    EXPECT_EQ(dialogi, 1);
    EXPECT_EQ(wartosciDialogu[QStringLiteral("FK_DEW_ZRODLO")], zrodlo);
    EXPECT_EQ(wartosciDialogu[QStringLiteral("FK_DEW")], cel);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT P.FK_DEW FROM ZAMOWIENIA_SZCZEGOLY S JOIN DOKUMENTY_POZYCJE P ON P.ID = "
                                     "S.FK_DPZ WHERE S.ID = %1")
                          .arg(id)),
              cel);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT LIST(OPIS) FROM HISTORIA WHERE MI = 22 AND ID_REKORDU = ") + cel),
              QStringLiteral("na prośbę klienta"));
    AppIF->Dialogs.Del(IDX("DI_ZSZ_PRZEPNIJ"));
}

TEST_F(LogikaPozycji, IloscDoProdukcjiTylkoZPrawemIDlaSzkicu)
{
    const QString prd = ord_test::produkt();
    const QString zo = ord_test::zamowienie("ZO");
    const int id = dodana(zo, prd);
    const QString linia = wartosc(QStringLiteral("SELECT FK_DPZ FROM ZAMOWIENIA_SZCZEGOLY WHERE ID = %1").arg(id));
    int otwarte = 0;
    QString otwartyId;
    AppIF->Edits.InsOvr(IDX("MI_ZSZILOSCDOPRD"),
                        [&](int n, bool edycja, const QString &klucz, TAppMapa *, TAppMapa *, QWidget *) {
                            ++otwarte;
                            otwartyId = klucz;
                            EXPECT_EQ(n, IDX("MI_ZSZ"));
                            EXPECT_TRUE(edycja);
                            return 1;
                        });
    QString &prawa = AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")];
    const QString stare = prawa;
    QStringList bezPlanowania = stare.split(u',');
    bezPlanowania.removeAll(QStringLiteral("UPR_PRD_ZPR_PLN"));
    prawa = bezPlanowania.join(u',');
    EXPECT_EQ(zsz().Operacja(sloty::zsz::kUstawIloscDoProdukcji, nullptr, nullptr, linia.toInt(), nullptr), 0);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji."));
    prawa = bezPlanowania.join(u',') + QStringLiteral(",UPR_PRD_ZPR_PLN");
    EXPECT_EQ(zsz().Operacja(sloty::zsz::kUstawIloscDoProdukcji, nullptr, nullptr, linia.toInt(), nullptr), 1);
    EXPECT_EQ(otwartyId, QString::number(id));
    wykonaj(vyn::test::ZatwierdzBezKsiegowania(zo));
    komunikaty.clear();
    EXPECT_EQ(zsz().Operacja(sloty::zsz::kUstawIloscDoProdukcji, nullptr, nullptr, linia.toInt(), nullptr), 0);
    EXPECT_EQ(komunikaty.lastText(),
              QStringLiteral("Nie można ustawić ilości do produkcji dla zatwierdzonego dokumentu."));
    EXPECT_EQ(otwarte, 1);
    prawa = stare;
    AppIF->Edits.Del(IDX("MI_ZSZILOSCDOPRD"));
}

// The editor's serial-number settings, given as the result map of slot 0, land on the new detail.
TEST_F(LogikaPozycji, DodaniePozycjiZapisujeUstawieniaNumerow)
{
    const QString zo = ord_test::zamowienie("ZO");
    TAppMapa we = pozycja(zo, ord_test::produkt());
    TAppMapa numeracja{{"NSR_FORMAT", "%U"}, {"NSR_NUMER_POCZATKOWY", "5"}, {"NSR_UZYTKOWNIKA", "1"}};
    const int id = zsz().Operacja(sloty::zsz::kDodajPozycje, &we, nullptr, 0, &numeracja);
    ASSERT_GT(id, 0);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT NSR_FORMAT || '|' || NSR_NUMER_POCZATKOWY || '|' || NSR_UZYTKOWNIKA FROM "
                                     "ZAMOWIENIA_SZCZEGOLY WHERE ID = %1")
                          .arg(id)),
              QStringLiteral("%U|5|1"));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

TEST_F(LogikaPozycji, SlotyOdmawiajaBezDanych)
{
    EXPECT_EQ(zsz().Operacja(sloty::zsz::kImportExcel, nullptr, nullptr, 0, nullptr), 0);
    EXPECT_EQ(zsz().Operacja(sloty::zsz::kRezerwuj, nullptr, nullptr, 999999999, nullptr), -105);
    EXPECT_EQ(zsz().Operacja(sloty::zsz::kPrzepnij, nullptr, nullptr, 999999999, nullptr), -105);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
    EXPECT_EQ(zsz().NewPKValue().toInt() > 0, true);
}

// Inside a surrounding transaction (the order's item step) the replacement is one unit too: a refused
// deletion takes back the new item and leaves the surrounding work to go on; a replacement that
// succeeds stays in it until its commit.
TEST_F(LogikaPozycji, EdycjaWOtaczajacejTransakcjiCofaSieDoPunktu)
{
    const QString prd = ord_test::produkt();
    const QString zo = ord_test::zamowienie("ZO");
    const int pierwsza = dodana(zo, prd, QStringLiteral("1"));
    const int druga = dodana(zo, prd, QStringLiteral("2"));
    ASSERT_GT(druga, 0);
    wykonaj(QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY, FK_PRD, FK_ZSZ, FK_DEW_ZAMOWIENIE, "
                           "STATUS_PRODUKCJI) VALUES (NEXT VALUE FOR G_NSR_ID, 'ZSP-%1', %2, %1, %3, 2)")
                .arg(QString::number(pierwsza), prd, zo));
    QString wTrakcie;
    int odmowa = 1;
    int zastapiona = 0;
    komunikaty.expect(kWProdukcji);
    const int wynik = vyn::views::WTransakcji(zsz(), [&](TvynDbTech *dbt, bool &zatwierdz) {
        wejscie = pozycja(zo, prd, QStringLiteral("7"));
        odmowa = zsz().Edytuj(pierwsza, nullptr, nullptr, nullptr);
        wejscie = pozycja(zo, prd, QStringLiteral("5"));
        zastapiona = zsz().Edytuj(druga, nullptr, nullptr, nullptr);
        dbt->SelField(QStringLiteral("SELECT LIST(X, ' ') FROM (SELECT LP || ':' || CAST(ILOSC AS INTEGER) AS X FROM "
                                     "DOKUMENTY_POZYCJE WHERE FK_DEW = %1 ORDER BY LP)")
                          .arg(zo),
                      wTrakcie, false);
        zatwierdz = true;
        return 1;
    });
    EXPECT_EQ(wynik, 1);
    EXPECT_LE(odmowa, 0);
    EXPECT_GT(zastapiona, druga);
    EXPECT_EQ(wTrakcie, QStringLiteral("1:1 2:5"));
    EXPECT_EQ(linie(zo), QStringLiteral("1:1 2:5"));
}

// An item of a recipe numbering its units: cloning gives the copy numbers of its own, editing moves
// the old item's numbers to the replacement and generates none.
TEST_F(LogikaPozycji, NumerySeryjneKlonowaniaIEdycji)
{
    const QString prd = ord_test::produkt();
    const QString rcp = klucz("G_RCP_ID");
    wykonaj(
        QStringLiteral("INSERT INTO RECEPTURY (ID, FK_TPR, FK_PRD, NSR_FORMAT, NSR_NUMER_POCZATKOWY) VALUES (%1, 1, "
                       "%2, 'S%1-#', 1)")
            .arg(rcp, prd));
    const QString zo = ord_test::zamowienie("ZO");
    const auto numery = [](int zsz) {
        return wartosc(QStringLiteral("SELECT LIST(NUMER_SERYJNY, ' ') FROM (SELECT NUMER_SERYJNY FROM NSR_ZSZ WHERE "
                                      "FK_ZSZ = %1 ORDER BY NSR_NUMER)")
                           .arg(zsz));
    };
    wejscie = pozycja(zo, prd, QStringLiteral("2"));
    wejscie[QStringLiteral("PI_RCP_ID")] = rcp;
    TAppMapa we = wejscie;
    TAppMapa wynik;
    const int pierwsza = zsz().Operacja(sloty::zsz::kDodajPozycje, &we, nullptr, 0, &wynik);
    ASSERT_GT(pierwsza, 0);
    const QString swoje = numery(pierwsza);
    EXPECT_EQ(swoje, QStringLiteral("S%1-1 S%1-2").arg(rcp));
    const int kopia = zsz().Klonuj(pierwsza, nullptr, nullptr, nullptr);
    ASSERT_GT(kopia, pierwsza);
    EXPECT_EQ(numery(kopia), QStringLiteral("S%1-3 S%1-4").arg(rcp));
    const int nowa = zsz().Edytuj(pierwsza, nullptr, nullptr, nullptr);
    ASSERT_GT(nowa, kopia);
    EXPECT_EQ(numery(nowa), swoje);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM NSR_ZSZ S JOIN ZAMOWIENIA_SZCZEGOLY Z ON Z.ID = S.FK_ZSZ "
                                     "WHERE Z.FK_RCP = ")
                      + rcp),
              QStringLiteral("4"));
}

}   // namespace
