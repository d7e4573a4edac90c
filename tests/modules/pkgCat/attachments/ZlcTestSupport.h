// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The attachment logic on the test program's main and binaries databases: the catalogue's
// registration applied, the binaries connection of the data module opened, the file dialog and
// the shell answered by recorders and the attachment edit form scripted.

#include "CatTestSupport.h"
#include "FileDialog.h"
#include "Shell.h"
#include "uLogZlc.h"
#include "uvynQuantumGridTools.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace zlc_test {

using cat_test::ile;
using cat_test::wartosc;

// What is committed in the binaries database.
inline QVariant wartoscBin(const QString &sql)
{
    vyn::fb::FbAttachment db = TestDatabase::instance().companion();
    vyn::fb::FbTransaction tr(db);
    const QVariant v = db.selectValue(tr, sql);
    tr.commit();
    return v;
}

inline int ileBin(const QString &sql)
{
    return wartoscBin(sql).toInt();
}

// Runs and commits the statement in the binaries database.
inline void wykonajBin(const QString &sql)
{
    vyn::fb::FbAttachment db = TestDatabase::instance().companion();
    vyn::fb::FbTransaction tr(db);
    ASSERT_TRUE(db.execute(tr, sql)) << sql.toStdString();
    ASSERT_TRUE(tr.commit());
}

using cat_test::obraz;

inline void aplikacja()
{
    cat_test::aplikacja();
    // The grid action the lists hide their columns with, as the program registers it.
    if (!IF->Kontenery.Exs(QStringLiteral("TvynAction"))
        || !IF->Kontenery.Val(QStringLiteral("TvynAction"))->Exs(QStringLiteral("HIDE_COLUMNS")))
        IF->ActReg(QStringLiteral("HIDE_COLUMNS"), vynNew<TvynQuantumGridTools>());
    static bool polaczona = false;
    if (std::exchange(polaczona, true))
        return;
    EXPECT_EQ(polaczBinaria(), 0);
}

inline LogZlc &zlc()
{
    return *static_cast<LogZlc *>(AppIF->Logs.Val(IDX("MI_ZLC")));
}

class Zalaczniki : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { aplikacja(); }
    void SetUp() override
    {
        poprzedniDialog = vyn::rtl::setFileDialogFunction([this](const vyn::rtl::FileDialogRequest &r) {
            dialogi.push_back(r);
            return odpowiedz;
        });
        poprzedniaPowloka = vyn::rtl::setShellFunction([this](const vyn::rtl::ShellRequest &r) {
            otwarte.push_back(r.target);
            return true;
        });
        prawdziwyFormularz = AppIF->Edits.Val(IDX("MI_ZLC"));
        AppIF->Edits.InsOvr(
            IDX("MI_ZLC"),
            [this](int indeks, bool edycja, const QString &id, TAppMapa *params, TAppMapa *wartosci, QWidget *) {
                formularze.push_back({IDX("MI_ZLC"), indeks, edycja, id, params ? *params : TAppMapa(),
                                      wartosci ? *wartosci : TAppMapa()});
                return wynikFormularza < 0 ? id.toInt() : wynikFormularza;
            });
    }
    void TearDown() override
    {
        vyn::rtl::setFileDialogFunction(poprzedniDialog);
        vyn::rtl::setShellFunction(poprzedniaPowloka);
        AppIF->Edits.InsOvr(IDX("MI_ZLC"), prawdziwyFormularz);
    }

    // A file of the folder with the content.
    QString plik(const QString &nazwa, const QByteArray &tresc = QByteArray("zawartość"))
    {
        const QString sciezka = katalog.filePath(nazwa);
        QFile f(sciezka);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
        return sciezka;
    }

    // DodajZalacznik with the map (MI and ID_REKORDU of a product record unless given).
    int dodaj(TAppMapa p)
    {
        p.try_emplace(QStringLiteral("MI"), QString::number(IDX("MI_PRD")));
        p.try_emplace(QStringLiteral("ID_REKORDU"), QStringLiteral("77"));
        return zlc().Operacja(LogZlc::opDodajZalacznik, &p, nullptr, 0, nullptr);
    }

    static QString kolumna(int id, const char *nazwa)
    {
        return wartosc(QStringLiteral("SELECT %1 FROM ZALACZNIKI WHERE ID = %2").arg(QLatin1String(nazwa)).arg(id));
    }

    static QByteArray skrot(const QString &sciezka)
    {
        QFile f(sciezka);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QCryptographicHash h(QCryptographicHash::Sha256);
        h.addData(&f);
        return h.result();
    }

    QTemporaryDir katalog;
    QString odpowiedz;
    std::vector<vyn::rtl::FileDialogRequest> dialogi;
    std::vector<QString> otwarte;
    std::vector<cat_test::Otwarcie> formularze;
    int wynikFormularza = -1;   // below 0: the form confirms with the key
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    vyn::rtl::FileDialogFunction poprzedniDialog;
    vyn::rtl::ShellFunction poprzedniaPowloka;
    TEditFormOpener prawdziwyFormularz;   // the registered edit form, for the tests that open it
};

}   // namespace zlc_test
