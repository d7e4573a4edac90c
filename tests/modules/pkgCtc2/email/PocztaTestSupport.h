// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The e-mail tests: the CRM plug-in with the catalogue plug-in's attachments, the logged-in user's
// SMTP account pointed at a loopback SMTP sink (its password enciphered as the program keeps it),
// the binaries database connected, messages and recipients written through the test's connection,
// and a reader of what the sink received.

#include "AppIFZastepca.h"
#include "CtcTestSupport.h"
#include "LoopbackCertificate.h"
#include "MimeReader.h"
#include "Paths.h"
#include "SmtpSink.h"
#include "TestDatabase.h"
#include "uAppConst.h"
#include "uAppLog.h"
#include "uLogEml.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace eml_test {

using namespace ctc_test;

inline const QString kLogin = QStringLiteral("biuro@example.pl");
inline const QString kHaslo = QStringLiteral("Sekret-Poczty#8");

inline QString uzytkownik()
{
    return AppData->Uzytkownik()[QStringLiteral("ID")];
}

// The catalogue plug-in (attachments, their headers and list) beside the CRM one, and the binaries
// database the login connects.
inline bool zalaczniki()
{
    static const bool gotowe = [] {
        // The cipher of the SMTP passwords, loaded at start as the program loads it.
        IF->MdlReg(QStringLiteral("vyncipher1.so"), QStringLiteral("SZYFROWANIE_DCPCRYPT"));
        if (!tarvo::LoadModule(QCoreApplication::applicationDirPath(), QStringLiteral("pkgCat.so")))
            return false;
        const vyn::fb::FbConnectParams bin = TestDatabase::instance().companion().params();
        AppDM->DbTBin->Path = bin.database;
        AppDM->DbTBin->User = bin.user;
        AppDM->DbTBin->Password = bin.password;
        return AppDM->DbTBin->Connect() == 0;
    }();
    return gotowe;
}

// The user's own server and account: the sink's port, the security setting ("0", "1", "2") and
// the password enciphered with the constant key.
inline void kontoSmtp(int port, const QString &bezpieczenstwo = QStringLiteral("0"), const QString &haslo = kHaslo)
{
    const QString zaszyfrowane = AppLog::EncodePass(haslo, AppConst->Const(QStringLiteral("SMTP_PASS_KEY")));
    wykonaj(QStringLiteral("UPDATE UZYTKOWNICY SET SERWER_LOKALNY = 1, UZYTKOWNIK_LOKALNY = 1, "
                           "SMTP_SERVER = '127.0.0.1', SMTP_LOGIN = '%1', SMTP_PORT_NUMBER = %2, "
                           "SMTP_SECURE_CONNECTION = %3, SMTP_PASSWORD = '%4', EMAIL = 'jan@example.pl', "
                           "NAZWA = 'Jan Nowak' WHERE ID = %5")
                .arg(kLogin)
                .arg(port)
                .arg(bezpieczenstwo, zaszyfrowane, uzytkownik()));
}

// The mail parameter map of the sink.
inline TAppMapa ustawienia(const SmtpSink &sink, const QString &haslo = kHaslo)
{
    return {{QStringLiteral("_SMTP_SERVER"), QStringLiteral("127.0.0.1")},
            {QStringLiteral("_SMTP_LOGIN"), kLogin},
            {QStringLiteral("_SMTP_PASSWORD"), haslo},
            {QStringLiteral("_SMTP_PORT_NUMBER"), QString::number(sink.port())},
            {QStringLiteral("_SMTP_SECURE_CONNECTION"), QStringLiteral("0")}};
}

// A committed message of the logged-in user; its key.
inline QString wiadomosc(const QString &temat, const QString &status = QStringLiteral("0"),
                         const QString &nadawca = QStringLiteral("Zakład Łódź"), const QString &adres = kLogin)
{
    const QString id = nastepny("G_EML_ID");
    wykonaj(QStringLiteral("INSERT INTO EMAILE (ID, TEMAT, TRESC, NAZWA_NADAWCY, ADRES_NADAWCY, STATUS, FK_UZT) "
                           "VALUES (%1, '%2', 'Treść wiadomości', '%3', '%4', %5, %6)")
                .arg(id, temat, nadawca, adres, status, uzytkownik()));
    return id;
}

inline void odbiorca(const QString &eml, const QString &nazwa, const QString &adres)
{
    wykonaj(QStringLiteral("INSERT INTO EMAIL_ODBIORCY (ID, FK_EML, NAZWA_ODBIORCY, ADRES_ODBIORCY) "
                           "VALUES (NEXT VALUE FOR G_EOD_ID, %1, '%2', '%3')")
                .arg(eml, nazwa, adres));
}

inline QString kolumna(const QString &eml, const char *pole)
{
    return tekst(QStringLiteral("SELECT %1 FROM EMAILE WHERE ID = %2").arg(QLatin1String(pole), eml));
}

inline QByteArray sha(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// A text body as sent: quoted-printable undone, line ends as in the program, the writer's last line
// end dropped.
inline QString tresc(const mime_reader::Part &czesc)
{
    QString t = QString::fromUtf8(mime_reader::quotedPrintableDecoded(czesc.body))
                    .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (t.endsWith(u'\n'))
        t.chop(1);
    return t;
}

// The commands of one verb the sink received, in order.
inline QList<QByteArray> polecenia(const SmtpSink &sink, const char *czasownik)
{
    QList<QByteArray> wynik;
    for (const QByteArray &c : sink.commands())
        if (c.startsWith(czasownik))
            wynik << c;
    return wynik;
}

// A file of the test's own folder with the bytes; its path.
inline QString plik(const QTemporaryDir &folder, const QString &nazwa, const QByteArray &bajty)
{
    const QString sciezka = folder.filePath(nazwa);
    QFile f(sciezka);
    if (f.open(QIODevice::WriteOnly))
        f.write(bajty);
    return sciezka;
}

// Every file under the test program's base folder and every line of the system log that holds the
// text.
inline QStringList gdzieJest(const QString &szukany)
{
    QStringList miejsca;
    for (const QString &linia : logLinesSince(0))
        if (linia.contains(szukany))
            miejsca << QStringLiteral("log: ") + linia;
    for (QDirIterator it(vyn::rtl::baseFolder(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains(szukany.toUtf8()))
            miejsca << f.fileName();
    }
    return miejsca;
}

class Poczta : public Crm
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(aplikacja());
        ASSERT_TRUE(zalaczniki());
        // The logged-in user's row, which the messages point at.
        if (liczba(QStringLiteral("SELECT COUNT(*) FROM UZYTKOWNICY WHERE ID = %1").arg(uzytkownik())) == 0)
            wykonaj(QStringLiteral("INSERT INTO UZYTKOWNICY (ID, KOD) VALUES (%1, 'JAN')").arg(uzytkownik()));
    }
    void SetUp() override
    {
        prawa(QStringLiteral("UPR_CRM_PCZ"));
        sink = std::make_unique<SmtpSink>(kLogin, kHaslo);
        kontoSmtp(sink->port());
    }
    void TearDown() override
    {
        LogEml::UstawSciezkeBiblioteki(QString());
        prawa(vyn::test::PrawaLogiki());
    }
    LogEml &eml() { return logika<LogEml>("MI_EML"); }
    int slot(int k, TAppMapa p) { return eml().Operacja(k, &p, nullptr, 0, nullptr); }

    std::unique_ptr<SmtpSink> sink;
};

}   // namespace eml_test
