// SPDX-License-Identifier: GPL-3.0-or-later
// The validation of a header before it is saved: the outside document number by how the kind keeps
// it, the question of the system receipt with zero prices, the series of subscriptions on sale
// kinds, and refusals through the save that leave no row.

#include "DewTestSupport.h"

#include "MessageBox.h"
#include "uvynTable.h"

using namespace dew_test;
using vyn::rtl::MessageAnswer;

namespace {

const QString kObcy = QStringLiteral("DOKUMENT_KOD");
const QString kNiePuste = QStringLiteral("Pole 'Dokument obcy' nie może być puste.");
const QString kUnikalne = QStringLiteral("Pole 'Dokument obcy' powinno mieć unikalną wartość ");

class Walidacja : public Rejestr
{
protected:
    static QString rodzajObcy(int status, const QStringList &inne = {})
    {
        QStringList kolumny = inne;
        kolumny << QStringLiteral("DOKUMENT_OBCY_STATUS = %1").arg(status);
        return nowyRodzaj(kolumny);
    }
    // A header with that outside number and contractor, saved without validation; its key.
    static int zObcym(const QString &rodzaj, const QString &numer, const QString &kontrahent = QStringLiteral("1"))
    {
        TAppMapa w = naglowek(rodzaj);
        w[kObcy] = numer;
        w[QStringLiteral("FK_KNT")] = kontrahent;
        return zapisz(w);
    }
    int sprawdz(const QString &pk, TAppMapa w, bool edycja, QString *pole = nullptr, bool usuwanie = false)
    {
        QString p;
        const int wynik = logika()->SprawdzPoprawnosc(pk, &w, p, edycja, usuwanie);
        if (pole)
            *pole = p;
        return wynik;
    }
};

TEST_F(Walidacja, DokumentObcyWedlugStatusuRodzaju)
{
    QString k[5];
    for (int s = 0; s < 5; ++s)
        k[s] = rodzajObcy(s);
    const QString innyRodzaj4 = rodzajObcy(4);
    ASSERT_GT(zObcym(k[3], QStringLiteral("F/1"), QStringLiteral("1")), 0);
    const int w4 = zObcym(k[4], QStringLiteral("F/1"));
    ASSERT_GT(w4, 0);
    ASSERT_GT(zObcym(innyRodzaj4, QStringLiteral("F/9")), 0);

    struct Przypadek
    {
        const char *opis;
        QString rodzaj;
        const char *numer;   // null: the values leave DOKUMENT_KOD out
        const char *kontrahent;
        QString pk;
        bool edycja;
        int wynik;
        QString komunikat;
    };
    const QString nowy = QStringLiteral("0");
    const Przypadek przypadki[] = {
        {"bez ewidencji, pusty", k[0], "", "1", nowy, false, 1, {}},
        {"nie wymagany, pusty", k[1], "", "1", nowy, false, 1, {}},
        {"wymagany, pusty", k[2], "", "1", nowy, false, -201, kNiePuste},
        {"wymagany, bez klucza", k[2], nullptr, "1", nowy, false, -201, kNiePuste},
        {"wymagany, powtórzenia dozwolone", k[2], "F/1", "1", nowy, false, 1, {}},
        {"kontrahent, ten sam", k[3], "F/1", "1", nowy, false, -203, kUnikalne + "w zakresie kontrahenta KNT1."},
        {"kontrahent, inny", k[3], "F/1", "2", nowy, false, 1, {}},
        {"unikalny w rodzaju", k[4], "f/1", "2", nowy, false, -203, kUnikalne + u'.'},
        {"numer innego rodzaju", k[4], "F/9", "1", nowy, false, 1, {}},
        {"własny numer przy zmianie", k[4], "F/1", "1", QString::number(w4), true, 1, {}},
        {"zmiana bez numeru", k[2], nullptr, "1", QString::number(w4), true, 1, {}},
        {"zmiana na pusty", k[2], "", "1", QString::number(w4), true, -201, kNiePuste},
        {"rodzaj nieznany", QStringLiteral("987654"), "", "1", nowy, false, 1, {}},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        komunikaty.clear();
        TAppMapa w = naglowek(p.rodzaj);
        w[QStringLiteral("FK_KNT")] = QString::fromLatin1(p.kontrahent);
        w[QStringLiteral("KNT_KOD")] = QStringLiteral("KNT") + QString::fromLatin1(p.kontrahent);
        if (p.numer)
            w[kObcy] = QString::fromUtf8(p.numer);
        QString pole;
        EXPECT_EQ(sprawdz(p.pk, w, p.edycja, &pole), p.wynik);
        EXPECT_EQ(pole, p.wynik < 0 ? kObcy : QString());
        EXPECT_EQ(komunikaty.texts(), p.komunikat.isEmpty() ? QStringList() : QStringList{p.komunikat});
        if (!p.komunikat.isEmpty()) {
            EXPECT_EQ(komunikaty.messages().front().kind, vyn::rtl::MessageKind::Information);
        }
    }
    // A deletion is never stopped.
    EXPECT_EQ(sprawdz(nowy, naglowek(k[2]), false, nullptr, true), 1);
}

// The system receipt "PZ" with zero prices allowed asks before it goes on without a number; with a
// number it is checked as any kind.
TEST_F(Walidacja, PrzyjecieZZerowymiCenamiPyta)
{
    const QString pz = rodzaj("PZ");
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET DOKUMENT_OBCY_STATUS = 4, CENY_ZEROWE = 1 WHERE ID = ") + pz);
    const QString pytanie = QStringLiteral("Brak numeru dokumentu obcego! Czy kontynuować?");
    TAppMapa w = naglowek(pz);
    w[kObcy] = QString();
    for (const auto &[odpowiedz, wynik] : {std::pair{MessageAnswer::Yes, 1}, std::pair{MessageAnswer::No, 0}}) {
        komunikaty.clear();
        komunikaty.answer(odpowiedz);
        EXPECT_EQ(sprawdz(QStringLiteral("0"), w, false), wynik);
        EXPECT_EQ(komunikaty.texts(), QStringList{pytanie});
    }
    ASSERT_GT(zObcym(pz, QStringLiteral("FZ/77")), 0);
    komunikaty.clear();
    w[kObcy] = QStringLiteral("FZ/77");
    EXPECT_EQ(sprawdz(QStringLiteral("0"), w, false), -203);
    EXPECT_EQ(komunikaty.texts(), QStringList{kUnikalne + u'.'});
    // Without zero prices the empty number is refused.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET CENY_ZEROWE = 0 WHERE ID = ") + pz);
    w[kObcy] = QString();
    komunikaty.expect(QStringLiteral("Pole 'Dokument obcy' nie może być puste."));
    EXPECT_EQ(sprawdz(QStringLiteral("0"), w, false), -201);
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET DOKUMENT_OBCY_STATUS = 0 WHERE ID = ") + pz);
}

// A sale kind asks when the series is a subscription's signature, also on an update that leaves the
// number out; without the subscriptions' record or table nothing is asked.
TEST_F(Walidacja, SeriaAbonamentu)
{
    // A subscription sells a service under a payment method.
    wykonaj(
        QStringLiteral("EXECUTE BLOCK AS DECLARE P INTEGER; BEGIN P = NEXT VALUE FOR G_PRD_ID; "
                       "INSERT INTO PRODUKTY (ID, KOD, NAZWA) VALUES (:P, 'ABNPRD' || :P, 'Usługa'); "
                       "INSERT INTO ABONAMENTY (ID, FK_PRD, KOD, SYGNATURA, FK_SZP) VALUES (1, :P, 'ABN1', 'AB', 1); "
                       "END"));
    const QString sprzedaz = rodzajObcy(2, {QStringLiteral("GRUPA = 1"), QStringLiteral("KIERUNEK = -1")});
    const QString zakup = rodzajObcy(0, {QStringLiteral("GRUPA = 1"), QStringLiteral("KIERUNEK = 1")});
    const QString pytanie = QStringLiteral(
        "Wprowadzona seria została użyta na wystawionych wcześniej dokumentach dla abonamentu, czy kontynuować?");
    struct Przypadek
    {
        const char *opis;
        QString rodzaj;
        const char *seria;
        bool edycja;
        MessageAnswer odpowiedz;
        int wynik;
        bool pyta;
    };
    const Przypadek przypadki[] = {
        {"seria abonamentu, Tak", sprzedaz, "AB", true, MessageAnswer::Yes, 1, true},
        {"seria abonamentu, Nie", sprzedaz, "AB", true, MessageAnswer::No, 0, true},
        {"inna seria", sprzedaz, "XY", true, MessageAnswer::No, 1, false},
        {"pusta seria", sprzedaz, "", true, MessageAnswer::No, 1, false},
        {"rodzaj zakupu", zakup, "AB", false, MessageAnswer::No, 1, false},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        komunikaty.clear();
        if (p.pyta)
            komunikaty.expect(pytanie, p.odpowiedz);
        TAppMapa w = naglowek(p.rodzaj);
        w[QStringLiteral("SERIA")] = QString::fromLatin1(p.seria);
        EXPECT_EQ(sprawdz(QStringLiteral("0"), w, p.edycja), p.wynik);
        EXPECT_EQ(komunikaty.texts(), p.pyta ? QStringList{pytanie} : QStringList());
    }
    const int abn = IDX("MI_ABN");
    TvynTable *abonamenty = AppIF->Tables.Val(abn);
    AppIF->Tables.InsOvr(abn, nullptr);
    komunikaty.clear();
    TAppMapa w = naglowek(sprzedaz);
    w[QStringLiteral("SERIA")] = QStringLiteral("AB");
    EXPECT_EQ(sprawdz(QStringLiteral("0"), w, true), 1);
    EXPECT_EQ(komunikaty.count(), 0);
    // A record whose table the database does not hold yet: nothing asked, no database error shown.
    TvynTable brak(QStringLiteral("ABONAMENTY_BRAK"), TvynFieldMap(), QStringLiteral("ID"), abonamenty->getDbE(),
                   abonamenty->getDbT());
    AppIF->Tables.InsOvr(abn, &brak);
    EXPECT_EQ(sprawdz(QStringLiteral("0"), w, true), 1);
    EXPECT_EQ(komunikaty.count(), 0);
    AppIF->Tables.InsOvr(abn, abonamenty);
}

// Through the save: a refusal of the validation shows its text once and writes nothing.
TEST_F(Walidacja, OdmowaZapisuNieZostawiaWiersza)
{
    const QString r = rodzajObcy(4);
    ASSERT_GT(zObcym(r, QStringLiteral("D/1")), 0);
    const int historia = liczba(QStringLiteral("SELECT COUNT(*) FROM HISTORIA"));
    for (const auto &[numer, kod] : {std::pair{"", -201}, std::pair{"D/1", -203}}) {
        komunikaty.clear();
        TAppMapa w = naglowek(r);
        w[kObcy] = QString::fromLatin1(numer);
        QString pole;
        EXPECT_EQ(logika()->Zapisz(false, QStringLiteral("0"), pole, &w, true, true), kod);
        EXPECT_EQ(pole, kObcy);
        EXPECT_EQ(komunikaty.count(), 1);
    }
    EXPECT_EQ(ileNaglowkow(r), 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM HISTORIA")), historia);
}

}   // namespace
