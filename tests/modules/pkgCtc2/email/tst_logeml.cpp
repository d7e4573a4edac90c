// SPDX-License-Identifier: GPL-3.0-or-later
// The e-mail logic against a loopback SMTP sink: a stored message sent over each security setting
// with its recipients and attachments read back exactly, the slots' refusals and questions, the
// mail library missing or never loaded, the connection test and the test message, a message made
// and sent for another module, the add and edit transaction with its rollback, the failure told in
// Polish with its reason and the server's answer in the log, a server that never answers cancelled
// from the wait window or timed out, and the SMTP password nowhere in the logs.

#include "CommaText.h"
#include "PocztaTestSupport.h"
#include "SilentServer.h"
#include "uCtcSloty.h"
#include "ufrWait.h"
#include "uvynInterface.h"

#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>

using namespace eml_test;
using namespace mime_reader;
using vyn::rtl::MessageAnswer;
namespace e = sloty::eml;

namespace {

const QString kWyslana = QStringLiteral("Wiadomość została wysłana.");
const QString kNieWyslana = QStringLiteral("Nie udało się wysłać wiadomości.");
const QString kTemat = QStringLiteral("Zażółć gęślą jaźń – zamówienie");
const QString kTresc = QStringLiteral("Dzień dobry,\nw załączeniu zamówienie.\n\nŁączę pozdrowienia\nZażółć");

// The message's attachments through the attachment logic, as the editor's list adds them.
void dolacz(LogEml &eml, const QString &id, const QString &sciezka)
{
    eml.DodajZalacznikDoMaila(id.toInt(), sciezka);
}

class WysylkaWiadomosci : public Poczta
{};

// What arrives, over the three security settings: the recipients in order, every header decoded
// back, the body identical, both attachments byte for byte with their names; STARTTLS before AUTH.
TEST_F(WysylkaWiadomosci, StoredMessageArrivesExactlyOverEachSecuritySetting)
{
    LoopbackCertificate certyfikat;
    ASSERT_TRUE(certyfikat.make());
    const QString ini = vyn::rtl::basePath(QStringLiteral("tarvo-install.ini"));
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[mail]\nCA_FILE=" + certyfikat.certificateFile().toLocal8Bit() + "\nCONNECT_TIMEOUT=5\n");
    }
    QTemporaryDir folder;
    QByteArray pdf(1024 * 1024, Qt::Uninitialized);
    for (char &c : pdf)
        c = char(QRandomGenerator::global()->bounded(256));
    const QByteArray txt = QStringLiteral("Żółty raport\r\nlinia druga").toUtf8();
    const QString plikPdf = plik(folder, QStringLiteral("zamowienie.pdf"), pdf);
    const QString plikTxt = plik(folder, QStringLiteral("Raport_żółty.txt"), txt);
    const struct
    {
        const char *ustawienie;
        SmtpSink::Tls tls;
    } przypadki[] = {{"0", SmtpSink::Tls::None}, {"1", SmtpSink::Tls::Implicit}, {"2", SmtpSink::Tls::StartTls}};
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.ustawienie);
        SmtpSink serwer(kLogin, kHaslo, p.tls, certyfikat.certificate, certyfikat.key);
        kontoSmtp(serwer.port(), QLatin1String(p.ustawienie));
        const QString id = wiadomosc(QStringLiteral("tymczasowy"));
        wykonaj(QStringLiteral("UPDATE EMAILE SET TEMAT = '%1', TRESC = '%2' WHERE ID = %3").arg(kTemat, kTresc, id));
        odbiorca(id, QStringLiteral("Łucja Źdźbło"), QStringLiteral("lucja@example.pl"));
        odbiorca(id, QStringLiteral("Żaneta Ćma"), QStringLiteral("zaneta@example.pl"));
        odbiorca(id, QStringLiteral("Ścibor Ąę"), QStringLiteral("scibor@example.pl"));
        dolacz(eml(), id, plikPdf);
        dolacz(eml(), id, plikTxt);
        komunikaty.clear();

        EXPECT_EQ(slot(e::kWyslijEmail, {{QStringLiteral("_ID_EML"), id}}), 1);
        EXPECT_EQ(komunikaty.texts(), QStringList{kWyslana});
        EXPECT_EQ(kolumna(id, "STATUS"), QStringLiteral("1"));
        EXPECT_EQ(polecenia(serwer, "RCPT"),
                  (QList<QByteArray>{"RCPT TO:<lucja@example.pl>", "RCPT TO:<zaneta@example.pl>",
                                     "RCPT TO:<scibor@example.pl>"}));
        if (p.tls == SmtpSink::Tls::StartTls) {
            const QList<QByteArray> c = serwer.commands();
            const auto starttls = std::find(c.begin(), c.end(), QByteArray("STARTTLS"));
            const auto auth =
                std::find_if(c.begin(), c.end(), [](const QByteArray &l) { return l.startsWith("AUTH"); });
            EXPECT_TRUE(starttls != c.end() && starttls < auth);
        }
        ASSERT_EQ(serwer.messages().size(), 1);
        const Part m = parse(serwer.messages().at(0));
        EXPECT_EQ(decodeWords(m.header("From")), QStringLiteral("Zakład Łódź <biuro@example.pl>"))
            << m.header("From").toStdString();
        EXPECT_EQ(decodeWords(m.header("Subject")), kTemat);
        EXPECT_EQ(decodeWords(m.header("To")),
                  QStringLiteral("Łucja Źdźbło <lucja@example.pl>, Żaneta Ćma "
                                 "<zaneta@example.pl>, Ścibor Ąę <scibor@example.pl>"));
        const QList<Part> czesci = parts(m);
        ASSERT_EQ(czesci.size(), 3);
        EXPECT_EQ(tresc(czesci.at(0)), kTresc);
        EXPECT_EQ(parameter(czesci.at(1).header("Content-Disposition"), "filename"), QStringLiteral("zamowienie.pdf"));
        EXPECT_EQ(sha(QByteArray::fromBase64(czesci.at(1).body)), sha(pdf));
        EXPECT_EQ(parameter(czesci.at(2).header("Content-Disposition"), "filename"),
                  QStringLiteral("Raport_żółty.txt"));
        EXPECT_EQ(QByteArray::fromBase64(czesci.at(2).body), txt);
    }
    QFile::remove(ini);
}

// The slots' edge cases on stored messages: no recipients, a sent message asked about first, a
// refused send told in Polish with the server's answer in the log, the success message hidden.
TEST_F(WysylkaWiadomosci, SlotZeroAsksRefusesAndTellsWhatHappened)
{
    {
        SCOPED_TRACE("no recipients");
        const QString id = wiadomosc(QStringLiteral("Bez odbiorców"));
        EXPECT_EQ(slot(e::kWyslijEmail, {{QStringLiteral("_ID_EML"), id}}), 1);
        EXPECT_EQ(komunikaty.texts(),
                  QStringList{QStringLiteral("Nie udało się wysłać wiadomości, ponieważ nie wprowadzono odbiorcy.")});
        EXPECT_TRUE(sink->messages().isEmpty());
        EXPECT_EQ(kolumna(id, "STATUS"), QStringLiteral("0"));
    }
    {
        SCOPED_TRACE("sent already: Nie, then Tak");
        const QString id = wiadomosc(QStringLiteral("Wysłana"), QStringLiteral("1"));
        odbiorca(id, QStringLiteral("Ala"), QStringLiteral("ala@example.pl"));
        komunikaty.clear();
        komunikaty.answer(MessageAnswer::No);
        EXPECT_EQ(slot(e::kWyslijEmail, {{QStringLiteral("_ID_EML"), id}}), 0);
        EXPECT_EQ(komunikaty.texts(),
                  QStringList{QStringLiteral("Ta wiadomość została już wysałana. Czy chcesz wysłać ponownie?")});
        EXPECT_TRUE(sink->messages().isEmpty());
        komunikaty.clear();
        komunikaty.answer(MessageAnswer::Yes);
        EXPECT_EQ(slot(e::kWyslijEmail,
                       {{QStringLiteral("_ID_EML"), id}, {QStringLiteral("UKRYJ_KOMUNIKAT"), QStringLiteral("1")}}),
                  1);
        EXPECT_EQ(komunikaty.count(), 1);   // the question only: the success is not told
        EXPECT_EQ(sink->messages().size(), 1);
    }
    {
        SCOPED_TRACE("one of three recipients refused");
        sink->refuse(QStringLiteral("zly@example.pl"));
        const QString id = wiadomosc(QStringLiteral("Odrzucona"));
        odbiorca(id, QStringLiteral("A"), QStringLiteral("a@example.pl"));
        odbiorca(id, QStringLiteral("Zły"), QStringLiteral("zly@example.pl"));
        odbiorca(id, QStringLiteral("C"), QStringLiteral("c@example.pl"));
        komunikaty.clear();
        const qsizetype linie = logLineCount();
        const qsizetype przed = sink->messages().size();
        EXPECT_EQ(slot(e::kWyslijEmail, {{QStringLiteral("_ID_EML"), id}}), 1);
        EXPECT_EQ(komunikaty.texts(),
                  QStringList{kNieWyslana + QStringLiteral(" Serwer poczty nie przyjął wiadomości.")});
        EXPECT_EQ(kolumna(id, "STATUS"), QStringLiteral("0"));
        EXPECT_EQ(sink->messages().size(), przed);
        EXPECT_FALSE(polecenia(*sink, "DATA").size() > przed);
        const QString log = logLinesSince(linie).join(u'\n');
        EXPECT_TRUE(log.contains(QStringLiteral("550"))) << log.toStdString();
        for (const QString &t : komunikaty.texts())
            EXPECT_FALSE(t.contains(QStringLiteral("550")));
    }
    {
        SCOPED_TRACE("a wrong password");
        kontoSmtp(sink->port(), QStringLiteral("0"), QStringLiteral("Zle-Haslo"));
        const QString id = wiadomosc(QStringLiteral("Złe hasło"));
        odbiorca(id, QStringLiteral("A"), QStringLiteral("a@example.pl"));
        komunikaty.clear();
        EXPECT_EQ(slot(e::kWyslijEmail, {{QStringLiteral("_ID_EML"), id}}), 1);
        EXPECT_EQ(komunikaty.texts(),
                  QStringList{kNieWyslana + QStringLiteral(" Serwer poczty nie przyjął loginu lub hasła.")});
        EXPECT_EQ(kolumna(id, "STATUS"), QStringLiteral("0"));
    }
    EXPECT_EQ(slot(e::kWyslijEmail, {{QStringLiteral("_ID_EML"), QStringLiteral("999999")}}), 0);
    EXPECT_EQ(slot(e::kWyslijEmail, {{QStringLiteral("_ID_EML"), QStringLiteral("1 OR 1=1")}}), 0);
}

// A server that takes the connection and never answers: the send runs off the window's thread
// behind the wait window, whose "Anuluj" ends it; the reply timeout ends it with its reason. The
// message stays unsent either way.
TEST_F(WysylkaWiadomosci, ASilentServerIsCancelledOrTimesOutWithItsReason)
{
    const SilentServer cichy;
    ASSERT_NE(cichy.port(), 0);
    kontoSmtp(cichy.port());
    const QString id = wiadomosc(QStringLiteral("Do cichego"));
    odbiorca(id, QStringLiteral("A"), QStringLiteral("a@example.pl"));
    QStringList okno;
    QTimer anuluj;
    anuluj.setInterval(0);
    QObject::connect(&anuluj, &QTimer::timeout, [&okno] {
        QPushButton *przycisk = AppIF->frWait->btAnuluj;
        if (!AppIF->frWait->isVisible() || !przycisk->isVisible() || !przycisk->isEnabled())
            return;
        okno << AppIF->frWait->stxTytul->text();
        przycisk->click();
    });
    anuluj.start();
    EXPECT_EQ(slot(e::kWyslijEmail, {{QStringLiteral("_ID_EML"), id}}), 1);
    anuluj.stop();
    EXPECT_EQ(okno, QStringList{QStringLiteral(" · WYSYŁANIE... · ")});
    EXPECT_FALSE(AppIF->frWait->isVisible());
    EXPECT_EQ(komunikaty.texts(), QStringList{kNieWyslana + QStringLiteral(" Wysyłanie przerwano.")});
    EXPECT_EQ(kolumna(id, "STATUS"), QStringLiteral("0"));

    const QString ini = vyn::rtl::basePath(QStringLiteral("tarvo-install.ini"));
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[mail]\nCONNECT_TIMEOUT=1\nREPLY_TIMEOUT=1\n");
    }
    komunikaty.clear();
    EXPECT_EQ(slot(e::kWyslijEmail, {{QStringLiteral("_ID_EML"), id}}), 1);
    QFile::remove(ini);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{kNieWyslana + QStringLiteral(" Serwer poczty nie odpowiedział w ciągu 1 s.")});
    EXPECT_EQ(kolumna(id, "STATUS"), QStringLiteral("0"));
}

// Without the library: slot 0 answers 0 without a message and leaves the row, the send -1, the
// connection test -1 (told). An empty password never loads the library.
TEST_F(WysylkaWiadomosci, WithoutTheLibraryNothingIsSent)
{
    const QString id = wiadomosc(QStringLiteral("Bez biblioteki"));
    odbiorca(id, QStringLiteral("A"), QStringLiteral("a@example.pl"));
    TAppMapa mapa = ustawienia(*sink);
    mapa[QStringLiteral("_RECIPIENTS")] = QStringLiteral("A,a@example.pl");
    // No file, and a library without the factory (a plug-in beside the program).
    for (const QString &sciezka : QStringList{QStringLiteral("/nonexistent/vyn_mmn_2009.so"),
                                              QCoreApplication::applicationDirPath() + QStringLiteral("/pkgCtc2.so")}) {
        SCOPED_TRACE(sciezka.toStdString());
        komunikaty.clear();
        LogEml::UstawSciezkeBiblioteki(sciezka);
        EXPECT_EQ(slot(e::kWyslijEmail, {{QStringLiteral("_ID_EML"), id}}), 0);
        EXPECT_EQ(komunikaty.count(), 0);
        EXPECT_EQ(kolumna(id, "STATUS"), QStringLiteral("0"));
        EXPECT_EQ(slot(e::kWyslij, mapa), -1);
        EXPECT_EQ(eml().Testuj(&mapa), -1);
        EXPECT_EQ(slot(e::kTestujPolaczenieSmtp, mapa), 1);
        EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie udało się nawiązać połączenia z serwerem.")});
        EXPECT_TRUE(sink->commands().isEmpty());
    }
    LogEml::UstawSciezkeBiblioteki(QString());

    const int zaladowania = LogEml::LiczbaZaladowan();
    for (const char *brak : {"_SMTP_PASSWORD", "_SMTP_SERVER", "_SMTP_LOGIN", "_SMTP_PORT_NUMBER", "_RECIPIENTS"}) {
        TAppMapa bez = mapa;
        bez[QLatin1String(brak)] = QString();
        EXPECT_EQ(slot(e::kWyslij, bez), -1) << brak;
    }
    TAppMapa port = mapa;
    port[QStringLiteral("_SMTP_PORT_NUMBER")] = QStringLiteral("25x");
    EXPECT_EQ(slot(e::kWyslij, port), -1);
    EXPECT_EQ(eml().Testuj(&port), -1);
    EXPECT_EQ(LogEml::LiczbaZaladowan(), zaladowania);
    EXPECT_TRUE(sink->commands().isEmpty());
}

// Addresses and texts from the rows that would open SMTP commands or headers: a stored recipient
// carrying a command or an angle bracket fails the send before anything connects; a subject and a
// sender's name with a line break reach one header each, with no Bcc and no extra recipient.
TEST_F(WysylkaWiadomosci, StoredTextsOpenNoCommandAndNoHeader)
{
    for (const QString &adres : {QStringLiteral("a@b.pl\r\nRCPT TO:<x@y.pl>"), QStringLiteral("<a@b.pl>")}) {
        SCOPED_TRACE(adres.toStdString());
        komunikaty.clear();
        const QString id = wiadomosc(QStringLiteral("Wstrzyknięcie"));
        wykonaj(QStringLiteral("INSERT INTO EMAIL_ODBIORCY (ID, FK_EML, NAZWA_ODBIORCY, ADRES_ODBIORCY) VALUES "
                               "(NEXT VALUE FOR G_EOD_ID, %1, 'X', '%2')")
                    .arg(id,
                         QString(adres).replace(QStringLiteral("\r\n"),
                                                QStringLiteral("' || ASCII_CHAR(13) || "
                                                               "ASCII_CHAR(10) || '"))));
        EXPECT_EQ(slot(e::kWyslijEmail, {{QStringLiteral("_ID_EML"), id}}), 1);
        EXPECT_EQ(komunikaty.texts(), QStringList{kNieWyslana + QStringLiteral(" Adres odbiorcy jest niepoprawny.")});
        EXPECT_EQ(kolumna(id, "STATUS"), QStringLiteral("0"));
        EXPECT_TRUE(sink->commands().isEmpty());
    }
    const QString id = wiadomosc(QStringLiteral("x"));
    wykonaj(QStringLiteral("UPDATE EMAILE SET TEMAT = 'x' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'Bcc: x@y.pl', "
                           "NAZWA_NADAWCY = 'Biuro' || ASCII_CHAR(10) || 'Bcc: z@y.pl' WHERE ID = %1")
                .arg(id));
    odbiorca(id, QStringLiteral("A"), QStringLiteral("a@example.pl"));
    komunikaty.expect(QStringLiteral("Wiadomość została wysłana."));
    EXPECT_EQ(slot(e::kWyslijEmail, {{QStringLiteral("_ID_EML"), id}}), 1);
    EXPECT_EQ(polecenia(*sink, "RCPT"), QList<QByteArray>{"RCPT TO:<a@example.pl>"});
    ASSERT_EQ(sink->messages().size(), 1);
    const Part m = parse(sink->messages().at(0));
    EXPECT_EQ(m.count("Subject"), 1);
    EXPECT_EQ(m.count("Bcc"), 0);
    EXPECT_EQ(m.count("From"), 1);
}

// Slot 1: four pairs in order, an odd last item as an address named by itself, an attachment file
// that cannot be read sends nothing; the security settings' codes.
TEST_F(WysylkaWiadomosci, SendOfAParameterMap)
{
    TAppMapa mapa = ustawienia(*sink);
    mapa[QStringLiteral("_SENDER_NAME")] = QStringLiteral("Zakład");
    mapa[QStringLiteral("_SUBJECT")] = QStringLiteral("Cztery");
    mapa[QStringLiteral("_RECIPIENTS")] = vyn::rtl::commaText(
        {QStringLiteral("Jeden, Pierwszy"), QStringLiteral("j1@example.pl"), QStringLiteral("Dwa"),
         QStringLiteral("j2@example.pl"), QStringLiteral("Trzy"), QStringLiteral("j3@example.pl"),
         QStringLiteral("Cztery"), QStringLiteral("j4@example.pl"), QStringLiteral("j5@example.pl")});
    EXPECT_EQ(slot(e::kWyslij, mapa), 1);
    EXPECT_EQ(polecenia(*sink, "RCPT"),
              (QList<QByteArray>{"RCPT TO:<j1@example.pl>", "RCPT TO:<j2@example.pl>", "RCPT TO:<j3@example.pl>",
                                 "RCPT TO:<j4@example.pl>", "RCPT TO:<j5@example.pl>"}));
    EXPECT_EQ(polecenia(*sink, "MAIL"), QList<QByteArray>{"MAIL FROM:<biuro@example.pl>"});
    EXPECT_EQ(komunikaty.count(), 0);

    TAppMapa brakPliku = mapa;
    brakPliku[QStringLiteral("_ATTACHMENTS")] = QStringLiteral("/nonexistent/plik.pdf");
    const qsizetype polecen = sink->commands().size();
    EXPECT_EQ(slot(e::kWyslij, brakPliku), -1);
    EXPECT_EQ(sink->commands().size(), polecen);

    const struct
    {
        const char *ustawienie;
        int kod;
    } kody[] = {{"1", 3}, {"2", 4}, {"0", 0}, {"", 0}, {"7", 0}};
    for (const auto &k : kody)
        EXPECT_EQ(LogEml::KodBezpieczenstwa(QLatin1String(k.ustawienie)), k.kod) << k.ustawienie;
}

// Slot 3 over the user's row; slot 2 tells the outcome of the connection test, which sends nothing.
TEST_F(WysylkaWiadomosci, SettingsCheckAndConnectionTest)
{
    const auto sprawdz = [&](const QString &id) {
        return slot(e::kCzyJestKonfiguracjaSmtp, {{QStringLiteral("_ID_UZT"), id}});
    };
    EXPECT_EQ(sprawdz(uzytkownik()), 1);
    EXPECT_EQ(sprawdz(QString()), -1);
    EXPECT_EQ(sprawdz(QStringLiteral("1; DROP TABLE EMAILE")), -1);
    wykonaj(QStringLiteral("UPDATE UZYTKOWNICY SET SMTP_PORT_NUMBER = 0 WHERE ID = %1").arg(uzytkownik()));
    EXPECT_EQ(sprawdz(uzytkownik()), -1);
    kontoSmtp(sink->port());

    EXPECT_EQ(slot(e::kTestujPolaczenieSmtp, ustawienia(*sink)), 1);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Test połączenia zakończony powodzeniem.")});
    komunikaty.clear();
    EXPECT_EQ(slot(e::kTestujPolaczenieSmtp, ustawienia(*sink, QStringLiteral("zle"))), 1);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Nie udało się nawiązać połączenia z serwerem. Serwer "
                                         "poczty nie przyjął loginu lub hasła.")});
    EXPECT_TRUE(polecenia(*sink, "MAIL").isEmpty());
    EXPECT_TRUE(sink->messages().isEmpty());
}

// Slot 4: the test message to the dialog's recipient with the program's caption; a cancelled
// dialog ends it with -1 and no further message.
TEST_F(WysylkaWiadomosci, TestMessageGoesToTheDialogsRecipient)
{
    const QVariant caption = IF->Knf(QStringLiteral("PROGRAM_CAPTION"));
    IF->DelKnf(QStringLiteral("PROGRAM_CAPTION"));
    IF->SetKnf(QStringLiteral("PROGRAM_CAPTION"), QStringLiteral("TARVO Free"));
    std::vector<TAppMapa> dialogi;
    int odpowiedz = 1;
    Zastepca<decltype(AppIF->Dialogs), TDialogOpener> dialog(
        AppIF->Dialogs, IDX("DI_EOD"), [&](TAppMapa *w, TAppMapa *, QWidget *) {
            dialogi.push_back(*w);
            (*w)[QStringLiteral("ADRES_ODBIORCY")] = QStringLiteral("test@example.pl");
            return odpowiedz;
        });
    TAppMapa mapa = ustawienia(*sink);
    mapa[QStringLiteral("_SENDER_ADDRESS")] = kLogin;
    EXPECT_EQ(eml().Operacja(e::kWiadomoscTestowa, &mapa, nullptr, 0, nullptr), 1);
    ASSERT_EQ(dialogi.size(), 1U);
    EXPECT_EQ(dialogi.front()[QStringLiteral("NAZWA_ODBIORCY")], QStringLiteral("Jan Nowak"));
    EXPECT_EQ(dialogi.front()[QStringLiteral("ADRES_ODBIORCY")], QStringLiteral("jan@example.pl"));
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Wiadomość testowa została wysłana.")});
    EXPECT_EQ(polecenia(*sink, "RCPT"), QList<QByteArray>{"RCPT TO:<test@example.pl>"});
    ASSERT_EQ(sink->messages().size(), 1);
    const Part m = parse(sink->messages().at(0));
    EXPECT_EQ(decodeWords(m.header("Subject")), QStringLiteral("System TARVO Free - wiadomość testowa"));
    EXPECT_EQ(tresc(m),
              QStringLiteral("To jest wiadomość testowa wysłana z systemu TARVO Free.\n\nJeżeli możesz ją przeczytać "
                             "oznacza to, że konfiguracja serwera poczty wychodzącej została wprowadzona poprawnie."));

    komunikaty.clear();
    odpowiedz = 0;
    TAppMapa druga = ustawienia(*sink);
    EXPECT_EQ(eml().Operacja(e::kWiadomoscTestowa, &druga, nullptr, 0, nullptr), -1);
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(sink->messages().size(), 1);
    IF->DelKnf(QStringLiteral("PROGRAM_CAPTION"));
    IF->SetKnf(QStringLiteral("PROGRAM_CAPTION"), caption);
}

// Slot 5 as the failure reports call it: two recipient rows named by their address, sent without
// the success message, the sender taken from the login.
TEST_F(WysylkaWiadomosci, MessageMadeAndSentForAnotherModule)
{
    const int przed = liczba(QStringLiteral("SELECT COUNT(*) FROM EMAILE"));
    EXPECT_EQ(slot(e::kUtworzIWyslijMail,
                   {{QStringLiteral("TEMAT"), QStringLiteral("Awaria 12")},
                    {QStringLiteral("TRESC"), QStringLiteral("Awaria obiektu")},
                    {QStringLiteral("ODBIORCY"), QStringLiteral("a@example.pl,b@example.pl")}}),
              1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM EMAILE")), przed + 1);
    const QString id = tekst(QStringLiteral("SELECT MAX(ID) FROM EMAILE"));
    EXPECT_EQ(tekst(QStringLiteral("SELECT LIST(NAZWA_ODBIORCY || '=' || ADRES_ODBIORCY, ' ') FROM "
                                   "(SELECT * FROM EMAIL_ODBIORCY WHERE FK_EML = %1 ORDER BY ID)")
                        .arg(id)),
              QStringLiteral("a@example.pl=a@example.pl b@example.pl=b@example.pl"));
    EXPECT_EQ(kolumna(id, "STATUS"), QStringLiteral("1"));
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(polecenia(*sink, "MAIL"), QList<QByteArray>{"MAIL FROM:<biuro@example.pl>"});
    ASSERT_EQ(sink->messages().size(), 1);
    EXPECT_EQ(decodeWords(parse(sink->messages().at(0)).header("Subject")), QStringLiteral("Awaria 12"));
}

}   // namespace
