// SPDX-License-Identifier: GPL-3.0-or-later
// Adding and editing a message in the e-mail logic's own transaction, the editor answered by a
// recorder: the contractor, the given pairs and the file become recipients and an attachment; a
// confirmed editor sends, a kept message is stored unsent, a cancelled one leaves no row and no
// bytes (seen from the test's own connection); a sent message is not edited; the rights asked first.

#include "AktTestSupport.h"
#include "PocztaTestSupport.h"
#include "uCtcSloty.h"

using namespace eml_test;
using akt_test::Formularz;
using akt_test::TWywolanie;

namespace {

// The counters read whole tables, so a test notes their values before the call and checks the
// difference afterwards; rows left by earlier steps then do no harm.
class DodawanieWiadomosci : public Poczta
{
protected:
    int wiadomosci() { return liczba(QStringLiteral("SELECT COUNT(*) FROM EMAILE")); }
    int odbiorcow() { return liczba(QStringLiteral("SELECT COUNT(*) FROM EMAIL_ODBIORCY")); }
    int zalacznikow()
    {
        // ZALACZNIKI keeps a module number in MI, so without this filter the attachments of other
        // modules would be counted too.
        return liczba(QStringLiteral("SELECT COUNT(*) FROM ZALACZNIKI WHERE MI = %1").arg(IDX("MI_EML")));
    }
    // The bytes of the binaries database, read through a connection of the test's own.
    static int bajtow()
    {
        vyn::fb::FbAttachment db = TestDatabase::instance().companion();
        // A Firebird transaction sees another connection's changes only once they are committed,
        // so the count shows what the logic really left behind. Opening a new transaction on each
        // call keeps it from reading an old snapshot.
        vyn::fb::FbTransaction tr(db);
        const int n = db.selectValue(tr, QStringLiteral("SELECT COUNT(*) FROM BINARIA")).toInt();
        tr.commit();
        return n;
    }
};

// The editor's answer: 1 confirm (the key), 0 close with "Nie", 2 close with "Tak" (kept unsent).
Formularz::TAkcja odpowiedz(int jak)
{
    // Captured by value, because the lambda is called after this function has returned.
    return [jak](TWywolanie &w) {
        if (jak == 2)
            w.params[QStringLiteral("__DONT_SEND_MESSAGE")] = QStringLiteral("1");
        // Confirming and keeping both return the key, and only the parameter set above tells them
        // apart: for a message with key 57 the answers 0, 1 and 2 return 0, 57 and 57.
        return jak == 0 ? 0 : w.id.toInt();
    };
}

TEST_F(DodawanieWiadomosci, AddedMessageIsSentKeptOrLeavesNothing)
{
    QTemporaryDir folder;
    const QString zalacznik = plik(folder, QStringLiteral("oferta.pdf"), QByteArray("%PDF oferta"));
    const QString knt = kontrahent(QStringLiteral("EML-KNT"), QStringLiteral("NAZWA, EMAIL"),
                                   QStringLiteral("'Hurtownia Żak', 'zak@example.pl'"));
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET SMTP_EMAIL = 'firma@example.pl'"));
    // lokalny goes into the user's row and decides the sender: "1" gives the user's own address,
    // "0" the company's. nadawca is empty in the last case because no row stays to read it from.
    const struct
    {
        const char *co;
        int jak;
        const char *lokalny;
        bool zostaje, wyslana;
        const char *nadawca;
    } przypadki[] = {
        {"confirmed", 1, "1", true, true, "jan@example.pl"},
        {"kept unsent, the company's address", 2, "0", true, false, "firma@example.pl"},
        {"closed with Nie", 0, "1", false, false, ""},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.co);
        wykonaj(QStringLiteral("UPDATE UZYTKOWNICY SET UZYTKOWNIK_LOKALNY = %1 WHERE ID = %2")
                    .arg(QLatin1String(p.lokalny), uzytkownik()));
        // Taken anew for each case, since a kept message stays in the database: the second case
        // starts with one message, three recipients and one attachment more than the first.
        const int w0 = wiadomosci(), o0 = odbiorcow(), z0 = zalacznikow(), b0 = bajtow();
        const qsizetype listy = sink->messages().size();
        Formularz edytor("MI_EML", odpowiedz(p.jak));
        // The contractor goes in by key among the values. The pairs are one flat list of name,
        // address, name, address, so this text makes two recipients.
        TAppMapa wartosci{{QStringLiteral("FK_KNT"), knt}, {QStringLiteral("TEMAT"), QStringLiteral("Oferta")}},
            params{{QStringLiteral("_ODBIORCY"), QStringLiteral("Ala,ala@example.pl,Olek,olek@example.pl")},
                   {QStringLiteral("_ZALACZNIK"), zalacznik}};
        if (p.wyslana)
            komunikaty.expect(QStringLiteral("Wiadomość została wysłana."));
        const int wynik = eml().Dodaj(&params, &wartosci, nullptr);
        // An assertion that ends the test, since front() of an empty container is undefined.
        ASSERT_EQ(edytor.wywolania.size(), 1U);
        const TWywolanie &w = edytor.wywolania.front();
        EXPECT_TRUE(w.edycja);
        EXPECT_EQ(w.wartosci.at(QStringLiteral("FK_UZT")), uzytkownik());
        // The dropped case names no address in the table, but its user is set as local, so the
        // editor must still have been given the user's own.
        EXPECT_EQ(w.wartosci.at(QStringLiteral("ADRES_NADAWCY")),
                  QLatin1String(p.nadawca[0] ? p.nadawca : "jan@example.pl"));
        EXPECT_EQ(w.wartosci.at(QStringLiteral("NAZWA_NADAWCY")), QStringLiteral("Jan Nowak"));
        EXPECT_EQ(wiadomosci(), w0 + (p.zostaje ? 1 : 0));
        // Three recipients: one from the contractor's address and two from the pairs.
        EXPECT_EQ(odbiorcow(), o0 + (p.zostaje ? 3 : 0));
        EXPECT_EQ(zalacznikow(), z0 + (p.zostaje ? 1 : 0));
        EXPECT_EQ(bajtow(), b0 + (p.zostaje ? 1 : 0));
        EXPECT_EQ(sink->messages().size(), listy + (p.wyslana ? 1 : 0));
        // With no row left there is no key, so the checks that read the message back are skipped.
        if (!p.zostaje) {
            EXPECT_LE(wynik, 0);
            continue;
        }
        const QString id = QString::number(wynik);
        EXPECT_EQ(kolumna(id, "STATUS"), QLatin1String(p.wyslana ? "1" : "0"));
        EXPECT_EQ(kolumna(id, "ADRES_NADAWCY"), QLatin1String(p.nadawca));
        // LIST has no order of its own, so the rows are sorted by ID in the derived table first;
        // the contractor must come before the pairs.
        EXPECT_EQ(tekst(QStringLiteral("SELECT LIST(ADRES_ODBIORCY, ' ') FROM (SELECT * FROM EMAIL_ODBIORCY "
                                       "WHERE FK_EML = %1 ORDER BY ID)")
                            .arg(id)),
                  QStringLiteral("zak@example.pl ala@example.pl olek@example.pl"));
        if (p.wyslana) {
            // The sink gathers commands over all the cases, so only the last three are compared.
            EXPECT_EQ(polecenia(*sink, "RCPT").mid(polecenia(*sink, "RCPT").size() - 3),
                      (QList<QByteArray>{"RCPT TO:<zak@example.pl>", "RCPT TO:<ala@example.pl>",
                                         "RCPT TO:<olek@example.pl>"}));
            EXPECT_TRUE(sink->messages().back().contains("oferta.pdf"));
        }
    }
}

// Editing a stored message: "Nie" undoes the recipients and attachments added in the editor, a sent
// message is refused before the editor opens.
TEST_F(DodawanieWiadomosci, EditingKeepsTheStoredStateOrIsRefused)
{
    QTemporaryDir folder;
    const QString zalacznik = plik(folder, QStringLiteral("dodatek.txt"), QByteArray("dodatek"));
    const QString id = wiadomosc(QStringLiteral("Do edycji"));
    odbiorca(id, QStringLiteral("Ala"), QStringLiteral("ala@example.pl"));
    // Read after Ala is stored, so the counts below must come back to a state that still includes
    // her.
    const int o0 = odbiorcow(), z0 = zalacznikow(), b0 = bajtow();
    // Plays the user inside the open editor: both additions run while Edytuj has not yet returned,
    // and the 0 then closes the editor with "Nie".
    Formularz edytor("MI_EML", [&](TWywolanie &w) {
        eml().DodajOdbiorcowDoMaila(w.id.toInt(), QStringLiteral("Olek,olek@example.pl"));
        eml().DodajZalacznikDoMaila(w.id.toInt(), zalacznik);
        return 0;
    });
    TAppMapa p, v;
    // A cancelled edit gives 0, which a caller can tell from the -1 of the refusal below.
    EXPECT_EQ(eml().Edytuj(id.toInt(), &p, &v, nullptr), 0);
    EXPECT_EQ(edytor.wywolania.size(), 1U);
    EXPECT_EQ(odbiorcow(), o0);
    EXPECT_EQ(zalacznikow(), z0);
    EXPECT_EQ(bajtow(), b0);
    EXPECT_TRUE(sink->messages().isEmpty());

    const QString wyslana = wiadomosc(QStringLiteral("Wysłana"), QStringLiteral("1"));
    EXPECT_EQ(eml().Edytuj(wyslana.toInt(), &p, &v, nullptr), -1);
    // The recorder is still in place from the first edit, so an editor opened for the sent message
    // would make this 2.
    EXPECT_EQ(edytor.wywolania.size(), 1U);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie można edytować wysłanej wiadomości.")});
}

TEST_F(DodawanieWiadomosci, WithoutTheRightNothingOpens)
{
    prawa(QStringLiteral("UPR_CRM_KNT"));
    const QString id = wiadomosc(QStringLiteral("Bez prawa"));
    // This answer would confirm, so an editor opened in spite of the missing right would show both
    // in the recorded calls and in the message count.
    Formularz edytor("MI_EML", odpowiedz(1));
    const int w0 = wiadomosci();
    TAppMapa p, v;
    EXPECT_LT(eml().Dodaj(&p, &v, nullptr), 0);
    // The stored message is unsent, so only the missing right can be what refuses the edit.
    EXPECT_LT(eml().Edytuj(id.toInt(), &p, &v, nullptr), 0);
    EXPECT_TRUE(edytor.wywolania.empty());
    EXPECT_EQ(wiadomosci(), w0);
    // One refusal from Dodaj and one from Edytuj.
    EXPECT_EQ(komunikaty.texts(), QStringList(2, QStringLiteral("Nie masz uprawnień do wykonania tej operacji.")));
}

}   // namespace
