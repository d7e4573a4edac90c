// SPDX-License-Identifier: GPL-3.0-or-later
// The administrator's backup from the list: this workstation set to back up in its form,
// Administrator › Kopie zapasowe › "Wykonaj kopię teraz" makes the backup, says where its file is
// and shows its row; gbak restores both files into new databases, which the program's own user
// opens with the same rows, and where the administrator, logged in when the backup was taken,
// logs in on another workstation at once.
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

TEST(Kopie, KopiaZListyOdtworzonaOtwieraSieZTymiSamymiWierszami)
{
    TfrMain &okno = dzien::okno();
    MessageRecorder komunikaty;
    dzien::Log log;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString kopie = folder.filePath(QStringLiteral("kopie_teraz"));

    // The workstation's form: backups "Zawsze" into the folder (made by the backup itself).
    TxfmListaBazowa *stanowiska = dzien::otworz(
        {QStringLiteral("Kartoteki"), QStringLiteral("KONFIGURACJA"), QStringLiteral("Stanowiska komputerowe")});
    ASSERT_NE(stanowiska, nullptr);
    const int stanowisko = AppData->Val(4, QStringLiteral("ID")).toInt();
    const UstawieniaKopii ustawienia(stanowisko);
    stanowiska->Refresh(stanowisko);
    ASSERT_EQ(stanowiska->BiezaceId(), stanowisko);
    dzien::zdjecie(&okno, QStringLiteral("kopie_stanowiska"));
    dzien::Okna okna;
    okna.krok(QStringLiteral("TfrKmpEdc"), [&](QWidget *f) {
        dzien::wypelnij(
            f, {{QStringLiteral("rgKopie_Automatyczne"), 0}, {QStringLiteral("edSciezka_Kopii_Zapasowych"), kopie}});
    });
    okna.przebieg(QStringLiteral("kopie_stanowisko"), [&] { dzien::nacisnij(stanowiska, QStringLiteral("sbEdytuj")); });
    ASSERT_EQ(
        dzien::zBazy(QStringLiteral("SELECT KOPIE_AUTOMATYCZNE || '|' || SCIEZKA_KOPII_ZAPASOWYCH FROM KOMPUTERY WHERE "
                                    "ID = ?"),
                     {stanowisko}),
        QStringLiteral("0|") + kopie)
        << qPrintable(dzien::przebiegTekst(okna));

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
    komunikaty.clear();
    ASSERT_TRUE(dzien::nacisnij(lista, QStringLiteral("Wykonaj kopię teraz")));
    const QString plik = dzien::zBazy(
        QStringLiteral("SELECT FIRST 1 PLIK FROM KOPIE_ZAPASOWE WHERE FK_KMP = ? ORDER BY ID DESC"), {stanowisko});
    ASSERT_FALSE(plik.isEmpty()) << qPrintable(komunikaty.texts().join(u'\n'));
    const QString sciezka = QDir(kopie).filePath(plik);
    ASSERT_TRUE(QFileInfo::exists(sciezka)) << qPrintable(sciezka);
    ASSERT_TRUE(QFileInfo::exists(QDir(kopie).filePath(QStringLiteral("bin_") + plik)));
    EXPECT_EQ(komunikaty.texts(),
              QStringList{AppKopieZapasowe::KomunikatKopii(AppDM->AppDb->params().database, sciezka)});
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
    EXPECT_EQ(log.bledy(), QStringList());
}

}   // namespace
