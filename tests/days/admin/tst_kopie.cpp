// SPDX-License-Identifier: GPL-3.0-or-later
// The administrator's backup from the list: this workstation set to back up in its form,
// Administrator › Kopie zapasowe › "Wykonaj kopię teraz" makes the backup, says where its file is
// and shows its row; gbak restores both files into new databases, which the program's own user
// opens with the same rows, and where the administrator, logged in when the backup was taken,
// logs in on another workstation at once. A workstation with its automatic backups off backs up
// all the same when the administrator asks.
#include "Dzien.h"
#include "OknaOpis.h"

#include "FbAttachment.h"
#include "FbTransaction.h"
#include "Identifiers.h"
#include "uAppDM.h"
#include "uAppData.h"
#include "uAppKopieZapasowe.h"
#include "ufrMain.h"
#include "uxfmListaBazowa.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <optional>
#include <gtest/gtest.h>

namespace {


// The rows a restored database must hold as they were: the firm's records and documents.
const QStringList kZawartoscKopii = {
    QStringLiteral("SELECT LIST(KOD, ',') FROM (SELECT KOD FROM UZYTKOWNICY ORDER BY ID)"),
    QStringLiteral("SELECT LIST(KOD, ',') FROM (SELECT KOD FROM KOMPUTERY ORDER BY ID)"),
    QStringLiteral("SELECT LIST(KOD, ',') FROM (SELECT KOD FROM PRODUKTY ORDER BY ID)"),
    QStringLiteral("SELECT LIST(KOD, ',') FROM (SELECT KOD FROM KONTRAHENCI ORDER BY ID)"),
    QStringLiteral("SELECT COUNT(*) || '/' || COALESCE(MAX(ID), 0) FROM DOKUMENTY_EWIDENCJA"),
    QStringLiteral("SELECT COUNT(*) || '/' || COALESCE(MAX(ID), 0) FROM DOKUMENTY_POZYCJE"),
    QStringLiteral("SELECT COUNT(*) FROM UZYTKOWNICY_UPRAWNIENIA"),
};

bool odtworzKopie(const QString &kopia, const QString &baza)
{
    QProcess gbak;
    gbak.start(QStringLiteral("gbak"),
               {QStringLiteral("-c"), kopia, baza, QStringLiteral("-user"), QStringLiteral("SYSDBA")});
    EXPECT_TRUE(gbak.waitForFinished(120000));
    EXPECT_EQ(gbak.exitCode(), 0) << gbak.readAllStandardError().constData();
    return gbak.exitStatus() == QProcess::NormalExit && gbak.exitCode() == 0;
}

// The first value of a query in the restored database.
QString wartoscOdtworzonej(vyn::fb::FbAttachment &baza, const QString &polecenie, const QVariantList &parametry = {})
{
    vyn::fb::FbTransaction tr(baza);
    const QString w = baza.selectValue(tr, polecenie, parametry).toString();
    tr.commit();
    return w;
}

// The workstation's backup settings as the walk found them, put back when it ends: the other walks
// set them in the form themselves and read the change.
class UstawieniaKopii
{
public:
    explicit UstawieniaKopii(int stanowisko)
        : m_stanowisko(stanowisko),
          m_przed(dzien::zBazy(QStringLiteral("SELECT KOPIE_AUTOMATYCZNE || '|' || COALESCE(SCIEZKA_KOPII_ZAPASOWYCH, "
                                              "'') FROM KOMPUTERY WHERE ID = ?"),
                               {stanowisko}))
    {}
    ~UstawieniaKopii()
    {
        const QStringList czesci = m_przed.split(u'|');
        dzien::wykonaj(QStringLiteral("UPDATE KOMPUTERY SET KOPIE_AUTOMATYCZNE = ?, SCIEZKA_KOPII_ZAPASOWYCH = "
                                      "NULLIF(?, '') WHERE ID = ?"),
                       {czesci.value(0), czesci.value(1), m_stanowisko});
        AppData->Stanowisko()[QStringLiteral("KOPIE_AUTOMATYCZNE")] = czesci.value(0);
        AppData->Stanowisko()[QStringLiteral("SCIEZKA_KOPII_ZAPASOWYCH")] = czesci.value(1);
    }
    UstawieniaKopii(const UstawieniaKopii &) = delete;
    UstawieniaKopii &operator=(const UstawieniaKopii &) = delete;

private:
    int m_stanowisko;
    QString m_przed;
};

// Kartoteki › KONFIGURACJA › Stanowiska komputerowe: this workstation's form sets its automatic
// backups (0 "Zawsze", 2 "Nigdy") and its backup folder.
void ustawKopieStanowiska(int stanowisko, int kopieAutomatyczne, const QString &kopie)
{
    TxfmListaBazowa *stanowiska = dzien::otworz(
        {QStringLiteral("Kartoteki"), QStringLiteral("KONFIGURACJA"), QStringLiteral("Stanowiska komputerowe")});
    ASSERT_NE(stanowiska, nullptr);
    stanowiska->Refresh(stanowisko);
    ASSERT_EQ(stanowiska->BiezaceId(), stanowisko);
    dzien::zdjecie(&dzien::okno(), QStringLiteral("kopie_stanowiska"));
    dzien::Okna okna;
    okna.krok(QStringLiteral("TfrKmpEdc"), [&](QWidget *f) {
        dzien::wypelnij(f,
                        {{QStringLiteral("rgKopie_Automatyczne"), kopieAutomatyczne},
                         {QStringLiteral("edSciezka_Kopii_Zapasowych"), kopie}});
    });
    okna.przebieg(QStringLiteral("kopie_stanowisko"), [&] { dzien::nacisnij(stanowiska, QStringLiteral("sbEdytuj")); });
    ASSERT_EQ(
        dzien::zBazy(QStringLiteral("SELECT KOPIE_AUTOMATYCZNE || '|' || SCIEZKA_KOPII_ZAPASOWYCH FROM KOMPUTERY WHERE "
                                    "ID = ?"),
                     {stanowisko}),
        QString::number(kopieAutomatyczne) + u'|' + kopie)
        << qPrintable(dzien::przebiegTekst(okna));
}

// The walk's workstation with its backup settings put back at the end, a folder for its backups.
class Kopie : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dzien::okno();
        komunikaty.emplace(MessageRecorder::Expecting);
        log.emplace();
        ASSERT_TRUE(folder.isValid());
        stanowisko = AppData->Val(4, QStringLiteral("ID")).toInt();
        ustawienia.emplace(stanowisko);
    }

    // Administrator › Kopie zapasowe › "Wykonaj kopię teraz" into `kopie`: the name of the backup
    // made, whose two files are there and whose place the program tells.
    QString wykonajTeraz(TxfmListaBazowa *lista, const QString &kopie)
    {
        komunikaty->clear();
        EXPECT_TRUE(dzien::nacisnij(lista, QStringLiteral("Wykonaj kopię teraz")));
        const QString plik = dzien::zBazy(QStringLiteral("SELECT FIRST 1 PLIK FROM KOPIE_ZAPASOWE WHERE FK_KMP = ? "
                                                         "AND SCIEZKA = ? ORDER BY ID DESC"),
                                          {stanowisko, kopie});
        EXPECT_FALSE(plik.isEmpty()) << qPrintable(komunikaty->texts().join(u'\n'));
        if (plik.isEmpty())
            return plik;
        QStringList pliki = QDir(kopie).entryList(QDir::Files | QDir::Hidden);
        pliki.sort();
        QStringList oczekiwane{plik, QStringLiteral("bin_") + plik};
        oczekiwane.sort();
        EXPECT_EQ(pliki, oczekiwane);
        EXPECT_EQ(
            komunikaty->texts(),
            QStringList{AppKopieZapasowe::KomunikatKopii(AppDM->AppDb->params().database, QDir(kopie).filePath(plik))});
        return plik;
    }

    // Made once the walk's program runs, as a test of its own makes them.
    std::optional<MessageRecorder> komunikaty;
    std::optional<dzien::Log> log;
    QTemporaryDir folder;
    int stanowisko = 0;
    std::optional<UstawieniaKopii> ustawienia;
};

TEST_F(Kopie, KopiaZListyOdtworzonaOtwieraSieZTymiSamymiWierszami)
{
    TfrMain &okno = dzien::okno();
    const QString kopie = folder.filePath(QStringLiteral("kopie_teraz"));

    // The workstation's form: backups "Zawsze" into the folder (made by the backup itself).
    ASSERT_NO_FATAL_FAILURE(ustawKopieStanowiska(stanowisko, 0, kopie));

    // The administrator's login is alive when the backup is taken, as the keep-alive keeps it.
    const QString logowanie = AppData->Val(6, QStringLiteral("LGW_ID"));
    ASSERT_FALSE(logowanie.isEmpty());
    ASSERT_TRUE(dzien::wykonaj(QStringLiteral("EXECUTE PROCEDURE P_LGW_AKTYWNY(?)"), {logowanie}));
    const QStringList przed = [] {
        QStringList w;
        for (const QString &zapytanie : kZawartoscKopii)
            w << dzien::zBazy(zapytanie);
        return w;
    }();

    // Administrator › Kopie zapasowe › "Wykonaj kopię teraz".
    TxfmListaBazowa *lista = dzien::otworz({QStringLiteral("Administrator"), QStringLiteral("Kopie zapasowe")});
    ASSERT_NE(lista, nullptr);
    const int wierszyPrzed = int(dzien::odswiezone(lista).size());
    const QString plik = wykonajTeraz(lista, kopie);
    ASSERT_FALSE(plik.isEmpty());
    const QString sciezka = QDir(kopie).filePath(plik);
    // The list shows the new row, selected, without "Odśwież".
    const QList<dzien::Wiersz> wiersze = dzien::wiersze(lista);
    EXPECT_EQ(int(wiersze.size()), wierszyPrzed + 1);
    bool naLiscie = false;
    for (const dzien::Wiersz &w : wiersze)
        naLiscie = naLiscie || w.value(QStringLiteral("Nazwa pliku")) == plik;
    EXPECT_TRUE(naLiscie) << qPrintable(plik);
    EXPECT_EQ(QString::number(lista->BiezaceId()),
              dzien::zBazy(QStringLiteral("SELECT MAX(ID) FROM KOPIE_ZAPASOWE WHERE FK_KMP = ?"), {stanowisko}));
    dzien::zdjecie(&okno, QStringLiteral("kopie_wykonaj_teraz"));

    // Both files restored side by side, as the README says.
    const QString nowa = folder.filePath(QStringLiteral("odtworzona.fdb"));
    ASSERT_TRUE(odtworzKopie(sciezka, nowa));
    ASSERT_TRUE(odtworzKopie(QDir(kopie).filePath(QStringLiteral("bin_") + plik),
                             folder.filePath(QStringLiteral("bin_odtworzona.fdb"))));

    // The program's own user (its role) opens them with the same rows.
    vyn::fb::FbConnectParams p = AppDM->AppDb->params();
    p.database = nowa;
    vyn::fb::FbAttachment odtworzona;
    ASSERT_TRUE(odtworzona.attach(p)) << qPrintable(odtworzona.lastError().toString());
    for (int i = 0; i < kZawartoscKopii.size(); ++i)
        EXPECT_EQ(wartoscOdtworzonej(odtworzona, kZawartoscKopii[i]), przed[i]) << qPrintable(kZawartoscKopii[i]);
    p.database = folder.filePath(QStringLiteral("bin_odtworzona.fdb"));
    vyn::fb::FbAttachment zalaczniki;
    EXPECT_TRUE(zalaczniki.attach(p)) << qPrintable(zalaczniki.lastError().toString());

    // The administrator's login recorded in the backup is no live login there: he logs in on
    // another workstation of the restored database.
    const QString administrator = AppData->Val(1, QStringLiteral("ID"));
    {
        vyn::fb::FbTransaction tr(odtworzona);
        odtworzona.execute(tr,
                           QStringLiteral("INSERT INTO KOMPUTERY (ID, KOD) VALUES (NEXT VALUE FOR G_KMP_ID, "
                                          "'ODTWORZONY')"));
        tr.commit();
    }
    const QString drugie =
        wartoscOdtworzonej(odtworzona, QStringLiteral("SELECT ID FROM KOMPUTERY WHERE KOD = 'ODTWORZONY'"));
    EXPECT_GT(
        wartoscOdtworzonej(odtworzona, QStringLiteral("EXECUTE PROCEDURE P_LGW_LOGUJ(?, ?)"), {administrator, drugie})
            .toInt(),
        0)
        << "the administrator is refused as logged in";
    EXPECT_EQ(log->bledy(), QStringList());
}

// A workstation whose automatic backups are off ("Nigdy") still backs up when the administrator asks
// for it: Administrator › Kopie zapasowe › "Wykonaj kopię teraz" makes it, says where and lists it.
TEST_F(Kopie, KopiaTerazNaStanowiskuBezKopiiAutomatycznych)
{
    const QString kopie = folder.filePath(QStringLiteral("kopie_nigdy"));
    ASSERT_NO_FATAL_FAILURE(ustawKopieStanowiska(stanowisko, 2, kopie));

    TxfmListaBazowa *lista = dzien::otworz({QStringLiteral("Administrator"), QStringLiteral("Kopie zapasowe")});
    ASSERT_NE(lista, nullptr);
    EXPECT_FALSE(wykonajTeraz(lista, kopie).isEmpty());
    EXPECT_EQ(log->bledy(), QStringList());
}

}   // namespace
