// SPDX-License-Identifier: GPL-3.0-or-later
// The spreadsheet side of the import dialogs: a workbook written by the test chosen through the
// replaced file dialog, its sheets and grid, the binding grid and its profiles in the INI file of
// the base folder.

#include "AppBaseTestSupport.h"
#include "FileDialog.h"
#include "GridTableView.h"
#include "IniFile.h"
#include "RepositoryDelegate.h"
#include "MessageRecorder.h"
#include "Paths.h"
#include "XlsWriter.h"
#include "uvynImportArkusza.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

const TvynImportArkusza::TKolumny kKolumny = {
    {"01_KOD", "Kod (35 znaków)"}, {"02_NAZWA", "Nazwa (100 znaków)"}, {"03_OPIS", "Opis"}};

// Sheet "Dane": Kod | Nazwa | Uwagi with two records; sheet "Pusty": headers only; sheet "Male":
// the same headers in lower case, one record.
QList<XlsSheet> skoroszyt()
{
    return {
        {QStringLiteral("Dane"), {{"Kod", "Nazwa", "Uwagi"}, {"A1", "Tokarka", "x"}, {"A2", "Frezarka", QVariant()}}},
        {QStringLiteral("Pusty"), {{"Kod", "Nazwa"}}},
        {QStringLiteral("Male"), {{"kod", "nazwa", "Uwagi"}, {"B1", "Wiertarka", "y"}}},
    };
}

class ImportArkusza : public ::testing::Test
{
protected:
    void SetUp() override
    {
        plik = dir.filePath(QStringLiteral("dane.xls"));
        ASSERT_TRUE(writeXls(plik, skoroszyt()));
        poprzedni = vyn::rtl::setFileDialogFunction([this](const vyn::rtl::FileDialogRequest &) { return wybrany; });
    }
    void TearDown() override { vyn::rtl::setFileDialogFunction(std::move(poprzedni)); }
    vyn::rtl::FileDialogFunction poprzedni;

    void otworz(const QString &sciezka)
    {
        wybrany = sciezka;
        arkusz.btFileClick();
    }
    void wybierzArkusz(int i)
    {
        arkusz.cbArkusz->setCurrentIndex(i);
        arkusz.cbArkuszSelect();
    }
    QStringList powiazania() const
    {
        QStringList p;
        for (int r = 0; r < arkusz.LiczbaWierszyPowiazan(); ++r)
            p << arkusz.Powiazanie(r);
        return p;
    }
    QStringList profile() const
    {
        QStringList p;
        for (int i = 0; i < arkusz.cbProfil->count(); ++i)
            p << arkusz.cbProfil->itemText(i);
        return p;
    }
    void zapisz(const QString &nazwa)
    {
        arkusz.edProfil->setText(nazwa);
        arkusz.sbZapiszClick();
    }

    QTemporaryDir dir;
    QString plik;
    QString wybrany;
    // Each test starts without profiles: the part reads them when it is made.
    static bool bezProfili()
    {
        appIF();
        QFile::remove(QDir(vyn::rtl::baseFolder()).filePath(QStringLiteral("profile_testu.ini")));
        return true;
    }
    bool m_bezProfili = bezProfili();
    QWidget okno;
    TvynImportArkusza arkusz{&okno, QStringLiteral("profile_testu.ini"), kKolumny};
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

TEST_F(ImportArkusza, OpensTheFileWithItsSheetsAndBindingRows)
{
    QSignalSpy rekordy(&arkusz, &TvynImportArkusza::maRekordy);
    otworz(plik);
    EXPECT_EQ(arkusz.edLokalizacja->text(), plik);
    ASSERT_EQ(arkusz.cbArkusz->count(), 3);
    EXPECT_EQ(arkusz.cbArkusz->itemText(0), "Dane$");
    EXPECT_EQ(arkusz.tvExel->columnCount(), 3);
    EXPECT_EQ(arkusz.tvExel->column(1).caption, "Nazwa");
    EXPECT_EQ(arkusz.tvExel->columnWidth(1), 100);
    EXPECT_EQ(arkusz.LiczbaRekordow(), 2);
    EXPECT_EQ(arkusz.Wartosc(1, "Nazwa"), "Frezarka");
    EXPECT_EQ(arkusz.PozycjeKomba(), QStringList({"", "Kod", "Nazwa", "Uwagi"}));
    EXPECT_EQ(powiazania(), QStringList({"", "", ""}));
    ASSERT_FALSE(rekordy.isEmpty());
    EXPECT_TRUE(rekordy.last().at(0).toBool());
    EXPECT_EQ(komunikaty.count(), 0);

    // The cell's drop-down lists the empty entry and the headers, and takes no other text.
    okno.resize(600, 400);
    arkusz.tvLaczenie->resize(500, 300);
    okno.show();
    ASSERT_TRUE(vyn::widgets::editCell(*arkusz.tvLaczenie, 0, 1));
    const auto *tabela = static_cast<QTableView *>(arkusz.tvLaczenie->tableWidget());
    const QWidget *edytor = tabela->indexWidget(tabela->model()->index(0, 1));
    ASSERT_NE(edytor, nullptr);
    const auto *lista = edytor->findChild<QComboBox *>();
    ASSERT_NE(lista, nullptr);
    EXPECT_FALSE(lista->isEditable());
    QStringList pozycje;
    for (int i = 0; i < lista->count(); ++i)
        pozycje << lista->itemText(i);
    EXPECT_EQ(pozycje, QStringList({"", "Kod", "Nazwa", "Uwagi"}));
    EXPECT_FALSE(vyn::widgets::editCell(*arkusz.tvLaczenie, 0, 0));

    // Set by hand, it takes only its own items, letter case included.
    EXPECT_TRUE(arkusz.UstawPowiazanie(0, "Kod"));
    EXPECT_FALSE(arkusz.UstawPowiazanie(1, "nazwa"));
    EXPECT_FALSE(arkusz.UstawPowiazanie(1, "Brak"));
    EXPECT_TRUE(arkusz.SprawdzPolaczenia());
    arkusz.WyczyscWartosciWMapie();
    arkusz.UzupelnijMape();
    EXPECT_EQ(arkusz.Mapa, (std::map<QString, QString>{{"01_KOD", "Kod"}, {"02_NAZWA", ""}, {"03_OPIS", ""}}));
}

TEST_F(ImportArkusza, AMissingFileIsToldAndChangesNothing)
{
    otworz(plik);
    arkusz.UstawPowiazanie(0, "Kod");
    otworz(dir.filePath("brak.xls"));
    EXPECT_EQ(komunikaty.lastText(), "Nie wskazano pliku do importu lub wskazany plik nie istnieje.");
    EXPECT_EQ(arkusz.LiczbaRekordow(), 2);
    EXPECT_EQ(arkusz.Powiazanie(0), "Kod");

    // Cancelling the file dialog does nothing at all.
    otworz(QString());
    EXPECT_EQ(komunikaty.count(), 1);
    EXPECT_EQ(arkusz.edLokalizacja->text(), dir.filePath("brak.xls"));
}

TEST_F(ImportArkusza, SheetsWithoutRecordsKeepTheRunOff)
{
    otworz(plik);
    arkusz.UstawPowiazanie(0, "Kod");
    QSignalSpy rekordy(&arkusz, &TvynImportArkusza::maRekordy);
    wybierzArkusz(1);
    EXPECT_EQ(arkusz.tvExel->columnCount(), 2);
    EXPECT_EQ(arkusz.LiczbaRekordow(), 0);
    ASSERT_FALSE(rekordy.isEmpty());
    EXPECT_FALSE(rekordy.last().at(0).toBool());
    EXPECT_EQ(powiazania(), QStringList({"", "", ""}));

    arkusz.UstawPowiazanie(1, "Nazwa");
    wybierzArkusz(2);
    EXPECT_TRUE(rekordy.last().at(0).toBool());
    EXPECT_EQ(powiazania(), QStringList({"", "", ""}));
    EXPECT_EQ(arkusz.PozycjeKomba(), QStringList({"", "kod", "nazwa", "Uwagi"}));
}

TEST_F(ImportArkusza, ProfilesKeepBindingsByExactHeader)
{
    otworz(plik);
    arkusz.UstawPowiazanie(0, "Kod");
    arkusz.UstawPowiazanie(2, "Uwagi");
    zapisz("Maszyny");
    EXPECT_EQ(profile(), QStringList({"", "Maszyny"}));
    EXPECT_EQ(arkusz.cbProfil->currentText(), "Maszyny");
    EXPECT_EQ(arkusz.edProfil->text(), "Maszyny");
    const vyn::rtl::IniFile ini(arkusz.SciezkaProfili());
    EXPECT_EQ(ini.ReadSectionValues("Maszyny"), QStringList({"01_KOD=Kod", "02_NAZWA=", "03_OPIS=Uwagi"}));

    // Another sheet clears the binding; the profile brings back only headers written alike.
    wybierzArkusz(2);
    EXPECT_EQ(powiazania(), QStringList({"", "", ""}));
    arkusz.cbProfil->setCurrentIndex(1);
    EXPECT_EQ(powiazania(), QStringList({"", "", "Uwagi"}));
    arkusz.cbProfil->setCurrentIndex(0);
    EXPECT_EQ(powiazania(), QStringList({"", "", ""}));
    EXPECT_EQ(arkusz.edProfil->text(), "");
}

TEST_F(ImportArkusza, NamesTheFileCannotHoldAreNotSaved)
{
    zapisz("Przed plikiem");
    otworz(plik);
    arkusz.UstawPowiazanie(0, "Kod");
    for (const char *nazwa : {"", "   ", "[Maszyny]", "a]b", "dwie\nlinie"})
        zapisz(QString::fromUtf8(nazwa));
    EXPECT_EQ(profile(), QStringList({""}));
    EXPECT_FALSE(QFile::exists(arkusz.SciezkaProfili()));
}

TEST_F(ImportArkusza, DeletingRemovesTheSelectedProfile)
{
    otworz(plik);
    arkusz.UstawPowiazanie(0, "Kod");
    zapisz("Pierwszy");
    arkusz.UstawPowiazanie(0, "Nazwa");
    zapisz("Drugi");
    EXPECT_EQ(profile(), QStringList({"", "Pierwszy", "Drugi"}));
    arkusz.sbUsunClick();
    EXPECT_EQ(profile(), QStringList({"", "Pierwszy"}));
    EXPECT_FALSE(vyn::rtl::IniFile(arkusz.SciezkaProfili()).SectionExists("Drugi"));
    EXPECT_EQ(arkusz.edProfil->text(), "");

    // With the empty entry selected the empty entry goes and the first profile is loaded.
    arkusz.cbProfil->setCurrentIndex(0);
    arkusz.sbUsunClick();
    EXPECT_EQ(profile(), QStringList({"Pierwszy"}));
    EXPECT_EQ(arkusz.cbProfil->currentText(), "Pierwszy");
    EXPECT_EQ(powiazania(), QStringList({"Kod", "", ""}));
}

}   // namespace

// The file dialog offers every workbook from the documents folder, or what the dialog sets; a file
// that opens as no workbook is told and clears the bindings, or with the quiet choice is not told
// and keeps the bindings and the profile.
TEST_F(ImportArkusza, FileChoiceAndAnUnreadableFile)
{
    vyn::rtl::FileDialogRequest zadanie;
    vyn::rtl::setFileDialogFunction([&](const vyn::rtl::FileDialogRequest &z) {
        zadanie = z;
        return wybrany;
    });
    otworz(plik);
    EXPECT_EQ(zadanie.folder, vyn::rtl::documentsFolder());
    EXPECT_TRUE(zadanie.filter.contains(QLatin1String("*.xls"))) << zadanie.filter.toStdString();
    arkusz.UstawWyborPliku(QStringLiteral("Arkusze (*.xls)"), QStringLiteral("xls"), QDir::rootPath());
    otworz(plik);
    EXPECT_EQ(zadanie.filter, QStringLiteral("Arkusze (*.xls)"));
    EXPECT_EQ(zadanie.defaultSuffix, QStringLiteral("xls"));
    EXPECT_EQ(zadanie.folder, QDir::rootPath());

    const QString smieci = dir.filePath(QStringLiteral("smieci.xls"));
    {
        QFile f(smieci);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(2048, '\x33'));
    }
    for (const bool cichy : {false, true}) {
        otworz(plik);
        ASSERT_TRUE(arkusz.UstawPowiazanie(0, "Kod"));
        zapisz(QStringLiteral("P"));
        arkusz.UstawCichyBladPliku(cichy);
        komunikaty.clear();
        otworz(smieci);
        EXPECT_EQ(komunikaty.count(), cichy ? 0 : 1) << cichy;
        EXPECT_EQ(arkusz.Powiazanie(0), cichy ? QStringLiteral("Kod") : QString()) << cichy;
        EXPECT_EQ(arkusz.cbProfil->currentText(), QStringLiteral("P")) << cichy;
        EXPECT_EQ(arkusz.LiczbaRekordow(), 0) << cichy;
    }
}
