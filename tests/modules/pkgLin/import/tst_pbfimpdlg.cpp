// SPDX-License-Identifier: GPL-3.0-or-later
// The import dialog of receipt lines offscreen over workbooks the test writes, chosen through the
// replaced file dialog; the staging rows read back through the test's own connection.

#include "FileDialog.h"
#include "ImpTestSupport.h"
#include "XlsWriter.h"
#include "ufrPbfImpDlg.h"
#include "uvynImportArkusza.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

using namespace lin_test;

namespace {

// The binding grid's rows, in the keys' order.
enum Pole { kCena, kIlosc, kJm, kKod, kKodKreskowy, kKodUDostawcy, kLp, kNazwa };

const QString kBezPliku = QStringLiteral("Nie wybrano pliku z danymi do importu.");

QList<XlsSheet> skoroszyt()
{
    const QString dluga = QString(5, u' ') + QString(115, u'n');
    return {
        {QStringLiteral("Dane"),
         {{"Nazwa", "Ilość", "Jm", "Cena", "Lp", "Kod"},
          {dluga, "abc", "   ", "12,5", "7", "K1"},
          {"Drugi", "12.5", "szt", "3", "8", " k2 "},
          {"Trzeci", 4.0, "kg", QVariant(), "x", "K3"}}},
        {QStringLiteral("Pusty"), {{"Nazwa", "Ilość"}}},
        {QStringLiteral("Male"), {{"nazwa", "ilość", "Jm"}, {"Czwarty", "1", "op"}}},
        // the second data row's quantity overflows the column
        {QStringLiteral("Zly"), {{"Nazwa", "Ilość"}, {"A", "1"}, {"B", "1e20"}, {"C", "2"}}},
    };
}

class ImportDialog : public Linie
{
protected:
    void SetUp() override
    {
        plik = dir.filePath(QStringLiteral("dane.xls"));
        ASSERT_TRUE(writeXls(plik, skoroszyt()));
        poprzedni = vyn::rtl::setFileDialogFunction([this](const vyn::rtl::FileDialogRequest &) { return plik; });
        wykonaj("DELETE FROM PRZYCHODY_BUFOR_IMPORT");
        logowanie();
        dlg = std::make_unique<TfrPbfImpDlg>(&wartosci, &params, nullptr);
        dlg->Inicjalizuj();
        dlg->AfterCreate();
        QFile::remove(dlg->Arkusz->SciezkaProfili());
    }
    void TearDown() override
    {
        QFile::remove(dlg->Arkusz->SciezkaProfili());
        dlg.reset();
        vyn::rtl::setFileDialogFunction(std::move(poprzedni));
        wykonaj("DELETE FROM PRZYCHODY_BUFOR_IMPORT");
    }
    vyn::rtl::FileDialogFunction poprzedni;
    void wybierzArkusz(int i)
    {
        dlg->Arkusz->cbArkusz->setCurrentIndex(i);
        dlg->Arkusz->cbArkuszSelect();
    }
    void powiaz(std::initializer_list<std::pair<Pole, const char *>> pary)
    {
        for (const auto &[pole, kolumna] : pary)
            ASSERT_TRUE(dlg->Arkusz->UstawPowiazanie(pole, QString::fromUtf8(kolumna))) << kolumna;
    }
    QStringList powiazania() const
    {
        QStringList p;
        for (int r = 0; r < dlg->Arkusz->LiczbaWierszyPowiazan(); ++r)
            p << dlg->Arkusz->Powiazanie(r);
        return p;
    }
    // The staging rows in their order, the columns joined by '|' (NULL as "~").
    QStringList wiersze(const char *kolumny) const
    {
        QStringList w;
        const QString lista = tekst(QStringLiteral("SELECT LIST(W, '#') FROM (SELECT %1 AS W FROM "
                                                   "PRZYCHODY_BUFOR_IMPORT ORDER BY ID)")
                                        .arg(QLatin1String(kolumny)));
        return lista.isEmpty() ? w : lista.split(u'#');
    }

    QTemporaryDir dir;
    QString plik;
    TAppMapa wartosci;
    TAppMapa params;
    std::unique_ptr<TfrPbfImpDlg> dlg;
};

TEST_F(ImportDialog, KontrolkiITytul)
{
    EXPECT_EQ(dlg->stxTytul->text(), " · WPROWADŹ KOD KRESKOWY · ");
    EXPECT_EQ(dlg->btZatwierdz->text(), "Importuj");
    EXPECT_EQ(dlg->btAnuluj->text(), "Anuluj");
    EXPECT_EQ(dlg->Arkusz->sbUsun->toolTip(), "Usuń konfigurację");
    EXPECT_EQ(dlg->Arkusz->sbZapisz->toolTip(), "Zapisz bieżącą konfigurację");
    EXPECT_TRUE(dlg->Arkusz->SciezkaProfili().endsWith("/profile_importu.ini"));
    TAppMapa tytul{{"_@TITLE", " · IMPORT SPECYFIKACJI DOKUMENTU · "}};
    TfrPbfImpDlg inny(&wartosci, &tytul, nullptr);
    inny.Inicjalizuj();
    inny.AfterCreate();
    EXPECT_EQ(inny.stxTytul->text(), " · IMPORT SPECYFIKACJI DOKUMENTU · ");
    // A file: the eight fields to bind, none bound; the sheets of the file.
    dlg->Arkusz->btFileClick();
    EXPECT_EQ(dlg->Arkusz->LiczbaWierszyPowiazan(), 8);
    EXPECT_EQ(powiazania(), QStringList(8, QString()));
    EXPECT_EQ(dlg->Arkusz->cbArkusz->count(), 4);
    EXPECT_EQ(dlg->Arkusz->LiczbaRekordow(), 3);
    powiaz({{kNazwa, "Nazwa"}, {kIlosc, "Ilość"}});
    dlg->show();
    obraz(dlg.get(), "pbfimp_dialog");
}

TEST_F(ImportDialog, TylkoNazwaDajeNazweLpIKluczeLogowania)
{
    dlg->Arkusz->btFileClick();
    powiaz({{kNazwa, "Nazwa"}});
    dlg->btZatwierdzClick();
    EXPECT_EQ(dlg->JakiWynik(), 1);
    EXPECT_EQ(wiersze("CHAR_LENGTH(NAZWA)"), QStringList({"95", "5", "6"}));
    EXPECT_EQ(wiersze("LP"), QStringList({"1", "2", "3"}));
    const QString klucze = AppData->Val(1, "ID") + "|" + logowanie() + "|-1";
    EXPECT_EQ(wiersze("UZT_ID || '|' || SESJA || '|' || STATUS"), QStringList(3, klucze));
    // Unbound fields take the table's defaults.
    EXPECT_EQ(wiersze("COALESCE(KOD, '~') || COALESCE(KOD_KRESKOWY, '~') || COALESCE(KOD_U_DOSTAWCY, '~') || "
                      "'|' || JM || '|' || CAST(ILOSC AS INTEGER) || CAST(CENA_ZAKUPU AS INTEGER) || "
                      "COALESCE(FK_PRD, '~')"),
              QStringList(3, "~~~| |00~"));
    EXPECT_EQ(komunikaty.count(), 0);
}

TEST_F(ImportDialog, WszystkiePolaCieteILiczby)
{
    dlg->Arkusz->btFileClick();
    powiaz({{kCena, "Cena"},
            {kIlosc, "Ilość"},
            {kJm, "Jm"},
            {kKod, "Kod"},
            {kKodKreskowy, "Kod"},
            {kLp, "Lp"},
            {kNazwa, "Nazwa"}});
    EXPECT_EQ(dlg->Importuj(), 3);
    // "abc" 0, either separator; a unit of blanks a space; both fields on one column; LP bound or
    // the row's ordinal.
    EXPECT_EQ(wiersze("CAST(ILOSC AS VARCHAR(20)) || '|' || CAST(CENA_ZAKUPU AS VARCHAR(20))"),
              QStringList({"0.0000|12.5000", "12.5000|3.0000", "4.0000|0.0000"}));
    EXPECT_EQ(wiersze("'[' || JM || ']' || KOD || '|' || KOD_KRESKOWY || '|' || LP"),
              QStringList({"[ ]K1|K1|7", "[szt]k2|k2|8", "[kg]K3|K3|3"}));
    EXPECT_EQ(wiersze("COALESCE(KOD_U_DOSTAWCY, '~')"), QStringList(3, "~"));
}

TEST_F(ImportDialog, BezPlikuKomunikatIOknoZostaje)
{
    dlg->btZatwierdzClick();
    EXPECT_EQ(komunikaty.texts(), QStringList{kBezPliku});
    EXPECT_EQ(dlg->JakiWynik(), 0);
    EXPECT_TRUE(wiersze("ID").isEmpty());
    // A sheet of headers only writes nothing and closes with 1.
    komunikaty.clear();
    dlg->Arkusz->btFileClick();
    wybierzArkusz(1);
    EXPECT_EQ(dlg->Arkusz->LiczbaRekordow(), 0);
    dlg->btZatwierdzClick();
    EXPECT_EQ(dlg->JakiWynik(), 1);
    EXPECT_TRUE(wiersze("ID").isEmpty());
    EXPECT_EQ(komunikaty.count(), 0);
}

TEST_F(ImportDialog, OdrzuconyWierszCofaCalyImport)
{
    dlg->Arkusz->btFileClick();
    wybierzArkusz(3);
    powiaz({{kNazwa, "Nazwa"}, {kIlosc, "Ilość"}});
    dlg->btZatwierdzClick();
    // The row, the sheet's column and the value, in words the user reads.
    EXPECT_EQ(
        komunikaty.texts(),
        QStringList{QStringLiteral("Wiersz 3, pole „Ilość” (kolumna „Ilość”): wartość „1e20” przekracza zakres pola "
                                   "(największa wartość: 99 999 999 999 999,9999).")});
    EXPECT_EQ(dlg->JakiWynik(), 0);
    EXPECT_TRUE(wiersze("ID").isEmpty());
}

// Numbers bounded by the columns they reach, as the database declares them: one report names every
// refused row with the field and the limit, and nothing is written; the largest is written exactly.
TEST_F(ImportDialog, LiczbyWGranicachKolumn)
{
    // The largest quantity and price written exactly (15 significant digits), then one unit beyond
    // the columns' 14 digits in either, and one whose 15 digits round up beyond them.
    plik = dir.filePath(QStringLiteral("granice.xls"));
    ASSERT_TRUE(
        writeXls(plik,
                 {{QStringLiteral("Granice"),
                   {{"Nazwa", "Ilość", "Cena"},
                    {"A", "99999999999999,9", "0,0001"},
                    {"B", "100000000000000", "1"},
                    {"C", "2", "100 000 000 000 000"},
                    {"D", "99999999999999,99", "1"}}},
                  {QStringLiteral("Najwieksze"), {{"Nazwa", "Ilość", "Cena"}, {"A", "99999999999999,9", "0,0001"}}}}));
    dlg->Arkusz->btFileClick();
    wybierzArkusz(0);
    powiaz({{kNazwa, "Nazwa"}, {kIlosc, "Ilość"}, {kCena, "Cena"}});
    EXPECT_LT(dlg->Importuj(), 0);
    const QString limit = QStringLiteral(" przekracza zakres pola (największa wartość: 99 999 999 999 999,9999).");
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Wiersz 3, pole „Ilość” (kolumna „Ilość”): wartość „100000000000000”") + limit
                          + QStringLiteral("\nWiersz 4, pole „Cena zakupu” (kolumna „Cena”): wartość „100 000 000 000 "
                                           "000”")
                          + limit
                          + QStringLiteral("\nWiersz 5, pole „Ilość” (kolumna „Ilość”): wartość „99999999999999,99”")
                          + limit});
    EXPECT_TRUE(wiersze("ID").isEmpty());
    // The first row alone is written as read.
    komunikaty.clear();
    wybierzArkusz(1);
    powiaz({{kNazwa, "Nazwa"}, {kIlosc, "Ilość"}, {kCena, "Cena"}});
    EXPECT_EQ(dlg->Importuj(), 1);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
    EXPECT_EQ(wiersze("CAST(ILOSC AS VARCHAR(30)) || '|' || CAST(CENA_ZAKUPU AS VARCHAR(30))"),
              QStringList{QStringLiteral("99999999999999.9000|0.0001")});
}

// A file no reader understands says so when chosen, and nothing of an earlier file stays to import.
TEST_F(ImportDialog, NieczytelnyPlikMowiOTymPrzyWyborze)
{
    dlg->Arkusz->btFileClick();
    ASSERT_GT(dlg->Arkusz->LiczbaRekordow(), 0);
    QByteArray smieci("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    smieci += QByteArray(4000, '\xFF');
    QByteArray binarny;
    for (int i = 0; i < 4096; ++i)
        binarny += char(i * 37 % 256);
    const struct
    {
        const char *nazwa;
        QByteArray bajty;
    } pliki[] = {{"uszkodzony.xls", smieci}, {"binarny.csv", binarny}};
    for (const auto &p : pliki) {
        komunikaty.clear();
        plik = dir.filePath(QLatin1String(p.nazwa));
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(p.bajty);
        f.close();
        dlg->Arkusz->btFileClick();
        ASSERT_EQ(komunikaty.count(), 1) << p.nazwa;
        EXPECT_TRUE(komunikaty.texts().at(0).startsWith(QStringLiteral("Nie można odczytać pliku")))
            << komunikaty.texts().at(0).toStdString();
        EXPECT_TRUE(komunikaty.texts().at(0).contains(QLatin1String(p.nazwa)))
            << komunikaty.texts().at(0).toStdString();
        EXPECT_EQ(dlg->Arkusz->LiczbaRekordow(), 0) << p.nazwa;
        EXPECT_EQ(dlg->Arkusz->cbArkusz->count(), 0) << p.nazwa;
    }
}

TEST_F(ImportDialog, ProfileZapisWczytanieUsuniecie)
{
    auto *a = dlg->Arkusz;
    // Before a file nothing is saved.
    a->edProfil->setText("P0");
    a->sbZapiszClick();
    EXPECT_EQ(a->cbProfil->count(), 1);
    a->btFileClick();
    powiaz({{kNazwa, "Nazwa"}, {kIlosc, "Ilość"}});
    a->edProfil->setText("  ");
    a->sbZapiszClick();
    EXPECT_EQ(a->cbProfil->count(), 1);
    a->edProfil->setText("Dostawca");
    a->sbZapiszClick();
    EXPECT_EQ(a->cbProfil->count(), 2);
    EXPECT_EQ(a->cbProfil->currentText(), "Dostawca");
    // The sheet with the same headers in lower case: the profile binds what the drop-down holds in
    // the same letter case only; a new sheet clears the bindings and the profile choice.
    wybierzArkusz(2);
    EXPECT_EQ(powiazania(), QStringList(8, QString()));
    EXPECT_EQ(a->cbProfil->currentIndex(), 0);
    EXPECT_TRUE(a->edProfil->text().isEmpty());
    a->cbProfil->setCurrentIndex(1);
    EXPECT_EQ(powiazania(), QStringList(8, QString()));
    wybierzArkusz(0);
    a->cbProfil->setCurrentIndex(1);
    QStringList oczekiwane(8, QString());
    oczekiwane[kNazwa] = "Nazwa";
    oczekiwane[kIlosc] = "Ilość";
    EXPECT_EQ(powiazania(), oczekiwane);
    obraz(dlg.get(), "pbfimp_dialog_profil");
    // Deleting selects the first entry, which clears the bindings.
    a->sbUsunClick();
    EXPECT_EQ(a->cbProfil->count(), 1);
    EXPECT_EQ(a->cbProfil->currentIndex(), 0);
    EXPECT_EQ(powiazania(), QStringList(8, QString()));
}

}   // namespace
