// SPDX-License-Identifier: GPL-3.0-or-later
// The backup of the day at the first login: the first start registers this workstation with
// "Kopie automatyczne" "Zawsze" as its form proposes, given only a backup folder, and its first login of the day makes the
// backup without a question (its row in KOPIE_ZAPASOWE, both files in the folder); a second login
// on the same day makes none and asks nothing, even when the workstation now says "Zapytaj".
// Its own program: the first start is the walk.
#include "Dzien.h"
#include "SpacerSupport.h"

#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppDM.h"
#include "uvynDbTech.h"
#include "ufrMain.h"
#include "uCfgSloty.h"
#include "uLog.h"
#include "uTarvoFree.h"
#include "ufrWait.h"
#include "uvynInterface.h"
#include "uvynLogLista.h"
#include "uvynSystemLog.h"
#include "Editors.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

QString wartosc(const QString &sql)
{
    QString w;
    AppDM->DbT->SelField(sql, w, false);
    return w;
}

TEST(KopiaDnia, PierwszeLogowanieDniaWykonujeKopieRaz)
{
    spacer::Dom dom;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString kopie = folder.filePath(QStringLiteral("kopie_dnia"));
    bool zarejestrowane = false;
    QVariant kopieAutomatyczne;
    // The registration's form as it opens: automatic backups "Zawsze"; only the folder is given.
    const auto kierowca = spacer::pierwszyStart(QStringLiteral("Tajne.Haslo1"), [&](QDialog *d) {
        auto *wybor = d->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("rgKopie_Automatyczne"));
        if (!wybor)
            return;
        kopieAutomatyczne = wybor->value();
        zarejestrowane = dzien::ustaw(d, {{QStringLiteral("edSciezka_Kopii_Zapasowych"), kopie}});
    });
    QStringList poPierwszym, poDrugim, pliki;
    QStringList komunikatyDrugiego, dziennik;
    // The walk goes on once the backup of the login is over: its wait window lets timers run.
    std::function<void()> poKopii;
    poKopii = [&] {
        if (AppIF->frWait && AppIF->frWait->isVisible()) {
            QTimer::singleShot(20, frMain, poKopii);
            return;
        }
        const QString stanowisko = AppData->Val(4, QStringLiteral("ID"));
        const QString wiersze = QStringLiteral("SELECT COUNT(*) || '|' || COALESCE(MAX(SCIEZKA), '') FROM "
                                               "KOPIE_ZAPASOWE WHERE FK_KMP = %1")
                                    .arg(stanowisko.toInt());
        poPierwszym << wartosc(wiersze);
        for (const QString &linia : IF->Log->GetWlasnaLista().Linie())
            if (linia.contains(QLatin1String("ERROR")) || linia.contains(QLatin1String("WARN")))
                dziennik << linia;
        pliki = QDir(kopie).entryList(QDir::Files);
        // A later login of the day on this workstation, now set to ask first.
        AppDM->DbT->ModSql(
            QStringLiteral("UPDATE KOMPUTERY SET KOPIE_AUTOMATYCZNE = 1 WHERE ID = %1").arg(stanowisko.toInt()));
        AppDM->DbT->CommitTrans();
        {
            MessageRecorder komunikaty{MessageRecorder::Expecting};
            TAppMapa pusta;
            TLog::OperacjaObiektu(IDX("MI_LGW"), sloty::lgw::kCzyMoznaLogowac, &pusta, frMain, 0, nullptr);
            frMain->KopiaPierwszegoLogowania();
            komunikatyDrugiego = komunikaty.texts();
        }
        poDrugim << wartosc(wiersze);
        frMain->close();
    };
    spacer::Spacer krok([&] { poKopii(); });

    EXPECT_EQ(TarvoFreeStart(), 0);
    const QStringList &okna = kierowca->okna();
    ASSERT_TRUE(zarejestrowane) << qPrintable(okna.join(u'\n'));
    EXPECT_EQ(kopieAutomatyczne.toInt(), 0) << qPrintable(kopieAutomatyczne.toString());
    ASSERT_EQ(poPierwszym, QStringList{QStringLiteral("1|") + kopie})
        << qPrintable(okna.join(u'\n') + u'\n' + dziennik.join(u'\n'));
    // The database and its attachments database, complete (no partial file left).
    ASSERT_EQ(pliki.size(), 2) << qPrintable(pliki.join(u' '));
    EXPECT_TRUE(pliki.filter(QStringLiteral(".part")).isEmpty()) << qPrintable(pliki.join(u' '));
    EXPECT_EQ(pliki.filter(QRegularExpression(QStringLiteral("^bin_.*\\.bak$"))).size(), 1);
    // No question at the first login: "Zawsze".
    EXPECT_TRUE(okna.filter(QStringLiteral("Czy chcesz uruchomić wykonywanie kopii")).isEmpty())
        << qPrintable(okna.join(u'\n'));
    EXPECT_EQ(poDrugim, poPierwszym);
    EXPECT_EQ(komunikatyDrugiego, QStringList());
}

}   // namespace
