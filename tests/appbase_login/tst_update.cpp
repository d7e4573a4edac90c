// SPDX-License-Identifier: GPL-3.0-or-later
// The update check: the decision on the versions and the start of a signed installer only.
#include "LoginTestSupport.h"
#include "Paths.h"
#include "Shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cryptopp/osrng.h>
#include <cryptopp/xed25519.h>

using namespace logintest;

namespace {

// Expected when INSTALATOR holds no row at all. It differs from the next text in its last word:
// here the database is to be updated, there the program.
const QString kBrakDlaBazy =
    QStringLiteral("Wersja bazy niekompatybilna z wersją progamu. Nie odnaleziono informacji o "
                   "aktualizajcach. Należy uruchomić program TarvoAdmin w celu aktualizacji bazy.");
const QString kBrakDlaProgramu =
    QStringLiteral("Wersja bazy niekompatybilna z wersją progamu. Nie odnaleziono informacji "
                   "o aktualizajcach. Należy uruchomić program TarvoAdmin w celu aktualizacji "
                   "programu.");
const QString kZlyPodpis =
    QStringLiteral("Podpis instalatora jest nieprawidłowy lub nie można go sprawdzić. Instalator "
                   "nie zostanie uruchomiony.");

// The maker's update key, made for the tests; its public half is the installation's setting.
struct Klucz
{
    // Members are initialised in declaration order, and the signer draws its private key from this
    // generator while being built, so los must stay declared before podpisujacy.
    CryptoPP::AutoSeededRandomPool los;
    CryptoPP::ed25519Signer podpisujacy{los};

    // Derives the verifier from the signer, so the key returned belongs to the pair that podpisz
    // signs with. The cast to a reference throws std::bad_cast if the key is of another type. The
    // bytes are copied into the array, which therefore outlives the local verifier.
    QByteArray publiczny()
    {
        const CryptoPP::ed25519Verifier weryfikator(podpisujacy);
        const auto &k = dynamic_cast<const CryptoPP::ed25519PublicKey &>(weryfikator.GetPublicKey());
        return QByteArray(reinterpret_cast<const char *>(k.GetPublicKeyBytePtr()),
                          CryptoPP::ed25519Verifier::PUBLIC_KEYLENGTH);
    }
    QByteArray podpisz(const QByteArray &dane)
    {
        // SignMessage writes straight into this buffer, so it must already have its full length:
        // 64 bytes for Ed25519. The result is raw; callers encode it as Base64 before storing it
        // in PODPIS.
        QByteArray podpis(int(podpisujacy.MaxSignatureLength()), '\0');
        podpisujacy.SignMessage(los, reinterpret_cast<const CryptoPP::byte *>(dane.constData()), size_t(dane.size()),
                                reinterpret_cast<CryptoPP::byte *>(podpis.data()));
        return podpis;
    }
};

// Runs the update check against the test database with the message boxes and the shell replaced by
// recorders. A test sets the program's version, stores an installer row, queues its answers and
// calls sprawdz, then reads the outcome from komunikaty, uruchomione, the installer file and the
// request to end.
class Aktualizacja : public LoginTest
{
protected:
    // Hides the base class's static method of the same name, so that one has to be called
    // explicitly. The public key is written once, before the first test of the suite.
    static void SetUpTestSuite()
    {
        LoginTest::SetUpTestSuite();
        vyn::rtl::IniFile ustawienia(vyn::rtl::basePath(QStringLiteral("tarvo-install.ini")));
        ustawienia.WriteString(QStringLiteral("install"), QStringLiteral("INSTALLER_PUBLIC_KEY"),
                               QString::fromLatin1(klucz().publiczny().toBase64()));
    }
    static Klucz &klucz()
    {
        // Created on first use and kept for the whole run. The key in the settings and every
        // signature in the tests must come from this one pair; a fresh key per call would make
        // valid offers fail.
        static Klucz k;
        return k;
    }

    void SetUp() override
    {
        LoginTest::SetUp();
        definicja(Definicja, TestDatabase::instance().path());
        ASSERT_EQ(AppLog::PolaczZBaza(AppDM->BazyIni.get(), Definicja, QString()), 0);
        // Each test starts without an offer, whatever the previous one left in the table.
        exec(QStringLiteral("DELETE FROM INSTALATOR"));
        // The handler captures this fixture, so TearDown has to put the previous function back
        // before the object is destroyed. It records the request first and then reports the value
        // of uruchamia, so a start reported as failed is still seen in uruchomione.
        poprzedniaPowloka = vyn::rtl::setShellFunction([this](const vyn::rtl::ShellRequest &r) {
            uruchomione.append(r);
            return uruchamia;
        });
        instalator = QDir(AppIF->AppConst->Const(QStringLiteral("KATALOG_TYMCZASOWY_ZALACZNIKOW")))
                         .filePath(QStringLiteral("tarvo_install.exe"));
    }
    void TearDown() override
    {
        vyn::rtl::setShellFunction(poprzedniaPowloka);
        // The path can be a folder, as in the test of the old installer, or a plain file. Each of
        // the two calls handles one case.
        QDir(instalator).removeRecursively();
        QFile::remove(instalator);
        AppLog::RozlaczBaze();
        AppLog::CofnijZakonczenie();   // a started installer's ending would stop every later login
    }

    void wersjaProgramu(const QString &wersja)
    {
        AppDM->AppIni->WriteString(QStringLiteral("config"), QStringLiteral("temptarvoversion"), wersja);
    }
    // The signature is a QVariant so that a test can also store an offer without one.
    void oferta(const QString &wersja, const QByteArray &plik, const QVariant &podpis)
    {
        exec(QStringLiteral("INSERT INTO INSTALATOR (WERSJA, DATA, PLIK, PODPIS) VALUES (?, CURRENT_TIMESTAMP, ?, ?)"),
             {wersja, plik, podpis});
    }
    static QString pytanie(const QString &baza, const QString &program)
    {
        return QStringLiteral("Jest dostępna nowa wersja programu ( ") + baza
            + QStringLiteral(" ).\nTwoja wersja programu to ") + program
            + QStringLiteral(".\n\nCzy chesz teraz rozpocząć instalację nowej wersji?");
    }
    // The result is 0 in every scenario here, including refusals and a failed start, so it says
    // nothing about the outcome; the tests must check the messages and the recorded requests.
    void sprawdz() { EXPECT_EQ(AppLog::SprawdzAktualizacje(AppDM->BazyIni.get(), Definicja), 0); }
    // The answer to the question that follows the box showing "temptarvoversion".
    void odpowiedz(MessageAnswer odpowiedz)
    {
        // Order matters: the first answer goes to the version box, the second to the question.
        // When the setting is blank no version box appears, so that case queues a single answer
        // instead of calling this method.
        komunikaty.answer(MessageAnswer::Ok);
        komunikaty.answer(odpowiedz);
    }

    QList<vyn::rtl::ShellRequest> uruchomione;
    bool uruchamia = true;
    vyn::rtl::ShellFunction poprzedniaPowloka;
    QString instalator;
    const QByteArray bajty = QByteArrayLiteral("#!/bin/sh\necho instalacja\n");
};

TEST_F(Aktualizacja, TheVersionsDecideWhatTheUserIsTold)
{
    // No installer in the database.
    wersjaProgramu(QStringLiteral("2.1.0.4"));
    sprawdz();
    EXPECT_EQ(komunikaty.texts(), QStringList{kBrakDlaBazy});

    // A newer installer: the question; "Nie" ends the check.
    oferta(QStringLiteral("2.1.0.5"), bajty, QString::fromLatin1(klucz().podpisz(bajty).toBase64()));
    komunikaty.clear();
    odpowiedz(MessageAnswer::No);
    sprawdz();
    EXPECT_EQ(komunikaty.texts(),
              (QStringList{QStringLiteral("temptarvoversion:2.1.0.4"),
                           pytanie(QStringLiteral("2.1.0.5"), QStringLiteral("2.1.0.4"))}));
    EXPECT_EQ(komunikaty.messages().first().kind, vyn::rtl::MessageKind::Plain);

    // Equal versions, and a program newer than the installer.
    for (const QString &program : {QStringLiteral("2.1.0.5"), QStringLiteral(" 2.2 ")}) {
        wersjaProgramu(program);
        komunikaty.clear();
        sprawdz();
        EXPECT_EQ(komunikaty.texts().last(), kBrakDlaProgramu);
    }

    // A blank setting is ignored: the program file's own version is compared.
    wersjaProgramu(QStringLiteral("   "));
    komunikaty.clear();
    komunikaty.answer(MessageAnswer::No);
    sprawdz();
    // One message means the version box was skipped. The program file's own version is not fixed
    // by the test, so only the start of the question is compared.
    ASSERT_EQ(komunikaty.count(), 1);
    EXPECT_TRUE(komunikaty.lastText().startsWith(QStringLiteral("Jest dostępna nowa wersja programu ( 2.1.0.5 )")));
    EXPECT_TRUE(uruchomione.isEmpty());
}

TEST_F(Aktualizacja, AnInstallerWhoseSignatureDoesNotVerifyNeverRuns)
{
    wersjaProgramu(QStringLiteral("2.1.0.4"));
    const QByteArray obcy = QByteArrayLiteral("#!/bin/sh\necho obcy\n");
    // Three ways to fail: no signature, a genuine signature made over bajty while the offer
    // carries obcy, and text that is no signature.
    const QVariant podpisy[] = {QVariant(), QString::fromLatin1(klucz().podpisz(bajty).toBase64()),
                                QStringLiteral("nie-podpis")};
    for (const QVariant &podpis : podpisy) {
        exec(QStringLiteral("DELETE FROM INSTALATOR"));
        oferta(QStringLiteral("2.1.0.5"), obcy, podpis);
        komunikaty.clear();
        odpowiedz(MessageAnswer::Yes);
        sprawdz();
        EXPECT_EQ(komunikaty.lastText(), kZlyPodpis);
        // The refused bytes must not remain on disk either.
        EXPECT_FALSE(QFileInfo::exists(instalator));
    }
    // Checked after the loop, since the list gathers requests from all three rounds.
    EXPECT_TRUE(uruchomione.isEmpty());
    EXPECT_FALSE(AppLog::ZadanoZakonczenia());
}

TEST_F(Aktualizacja, AnOldInstallerThatCannotBeRemovedStopsTheInstallation)
{
    wersjaProgramu(QStringLiteral("2.1.0.4"));
    oferta(QStringLiteral("2.1.0.5"), bajty, QString::fromLatin1(klucz().podpisz(bajty).toBase64()));
    // A folder with a subfolder inside takes the installer's place, so removing it as a file or as
    // an empty folder fails.
    ASSERT_TRUE(QDir().mkpath(instalator + QStringLiteral("/zajety")));
    odpowiedz(MessageAnswer::Yes);
    sprawdz();
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Nie można usunąć starego instalatora!") + instalator);
    EXPECT_TRUE(uruchomione.isEmpty());
    EXPECT_FALSE(AppLog::ZadanoZakonczenia());
}

// A started installer asks the program to end.
TEST_F(Aktualizacja, ASignedInstallerStartsWithAnArgumentListAndTheProgramEnds)
{
    wersjaProgramu(QStringLiteral("2.1.0.4"));
    oferta(QStringLiteral("2.1.0.5"), bajty, QString::fromLatin1(klucz().podpisz(bajty).toBase64()));
    // The shell reports failure, which brings up the error box expected below.
    uruchamia = false;
    odpowiedz(MessageAnswer::Yes);
    sprawdz();
    ASSERT_EQ(uruchomione.size(), 1);
    const vyn::rtl::ShellRequest &r = uruchomione.first();
    EXPECT_EQ(r.kind, vyn::rtl::ShellRequest::Kind::Start);
    EXPECT_EQ(r.target, instalator);
    // The folder travels as one list element, so blanks in its path cannot split it.
    EXPECT_EQ(r.arguments,
              (QStringList{QStringLiteral("/DIR=") + vyn::rtl::programFolder(), QStringLiteral("/SP-"),
                           QStringLiteral("/SILENT")}));
    QFile plik(instalator);
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    EXPECT_EQ(plik.readAll(), bajty);
    // The written file needs the owner's execute permission as well as the exact bytes of the
    // offer.
    EXPECT_TRUE(plik.permissions() & QFile::ExeOwner);
    EXPECT_EQ(komunikaty.lastText(),
              QStringLiteral("Wystąpił błąd przy uruchamianiu instalatora programu. Kod błędu: 0"));
    EXPECT_TRUE(AppLog::ZadanoZakonczenia());
}

}   // namespace
