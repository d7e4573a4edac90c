// SPDX-License-Identifier: GPL-3.0-or-later
// The spreadsheet import of order items offscreen over workbooks the test writes: opened through the
// item logic's slot as the items list opens it, the file chosen through the replaced file dialog,
// the profiles in the writable base folder, the row checks with their log lines, and the import that
// adds every row or none; the items read back through the test's own connection.

#include "DialogAnswers.h"
#include "FileDialog.h"
#include "IniFile.h"
#include "LayoutGroup.h"
#include "MessageRecorder.h"
#include "OrdTestSupport.h"
#include "Paths.h"
#include "Screenshots.h"
#include "XlsWriter.h"
#include "uLog.h"
#include "uOrdSloty.h"
#include "uTarvoIF.h"
#include "ufrZszImportDlg.h"
#include "uvynImportArkusza.h"
#include "GridTableView.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

using ord_test::klucz;
using ord_test::wartosc;
using ord_test::wykonaj;

// The binding grid's rows.
enum PoleImportu { kProdukt, kReceptura, kJm, kIlosc, kCena, kData };

const QStringList kNaglowki = {"Produkt", "Receptura", "JM", "Ilość", "Cena", "Termin"};
const QString kBrakPowiazan = QStringLiteral("Nie wybrano pliku z danymi do importu lub nie wskazano połączeń kolumn.");
const QString kSep = QStringLiteral("     :     ");
const QString kKomunikatyProcedur = QStringLiteral("Komunikaty_Bledow_Procedur_Skladowanych");

QString profile()
{
    return QDir(vyn::rtl::baseFolder()).filePath(QStringLiteral("profile_importu_zo.ini"));
}

class ImportPozycji : public ::testing::Test
{
protected:
    // The program's texts of the procedures' results, for the refusals' messages.
    static void SetUpTestSuite()
    {
        ord_test::aplikacja();
        IF->Funkcje.Ins(kKomunikatyProcedur, &TvynTarvoIF::Komunikaty_Bledow_Procedur_Skladowanych);
    }
    static void TearDownTestSuite() { IF->Funkcje.Del(kKomunikatyProcedur); }

    void SetUp() override
    {
        ASSERT_TRUE(katalog.isValid());
        plik = katalog.filePath(QStringLiteral("pozycje.xls"));
        poprzedni = vyn::rtl::setFileDialogFunction([this](const vyn::rtl::FileDialogRequest &z) {
            zadanie = z;
            return plik;
        });
        QFile::remove(profile());
        // Two units, a plain and a definable group, products of the plain one (two of one code),
        // one of the definable one, a recipe of each of the first two; a draft order.
        const QString z = klucz("G_PRD_ID");
        jm = klucz("G_JM_ID");
        jmInna = klucz("G_JM_ID");
        wykonaj(QStringLiteral("INSERT INTO JM (ID, KOD, SYMBOL) VALUES (%1, 'IJ%1', 'j%1')").arg(jm));
        wykonaj(QStringLiteral("INSERT INTO JM (ID, KOD, SYMBOL) VALUES (%1, 'IJ%1', 'k%1')").arg(jmInna));
        symbol = QStringLiteral("j") + jm;
        const QString grupa = klucz("G_GPR_ID");
        const QString definiowalna = klucz("G_GPR_ID");
        wykonaj(QStringLiteral("INSERT INTO GRUPA_PRODUKTOWA (ID, KOD, PRODUKT_DEFINIOWALNY) VALUES (%1, 'IG%1', 0)")
                    .arg(grupa));
        wykonaj(QStringLiteral("INSERT INTO GRUPA_PRODUKTOWA (ID, KOD, PRODUKT_DEFINIOWALNY) VALUES (%1, 'IG%1', 1)")
                    .arg(definiowalna));
        const auto produkt = [&](const QString &kod, const QString &gpr) {
            const QString id = klucz("G_PRD_ID");
            wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, FK_GPR, FK_JM, FK_SVT_SPRZEDAZ) VALUES (%1, '%2', "
                                   "%3, %4, 1)")
                        .arg(id, kod, gpr, jm));
            return id;
        };
        kodA = QStringLiteral("IA") + z;
        kodB = QStringLiteral("IB") + z;
        kodDwa = QStringLiteral("IW") + z;
        kodDef = QStringLiteral("ID") + z;
        prdA = produkt(kodA, grupa);
        prdB = produkt(kodB, grupa);
        produkt(kodDwa, grupa);
        produkt(kodDwa, grupa);
        produkt(kodDef, definiowalna);
        rcpA = klucz("G_RCP_ID");
        wykonaj(
            QStringLiteral("INSERT INTO RECEPTURY (ID, FK_TPR, FK_PRD, KOD) VALUES (%1, 1, %2, 'R1')").arg(rcpA, prdA));
        wykonaj(QStringLiteral("INSERT INTO RECEPTURY (ID, FK_TPR, FK_PRD, KOD) VALUES (%1, 1, %2, 'R2')")
                    .arg(klucz("G_RCP_ID"), prdB));
        zo = ord_test::zamowienie("ZO");
    }

    void TearDown() override
    {
        vyn::rtl::setFileDialogFunction(std::move(poprzedni));
        QFile::remove(profile());
    }

    vyn::rtl::FileDialogFunction poprzedni;

    // A good row of product A (or B, without a recipe).
    QVariantList dobry(bool a = true, const char *ilosc = "2") const
    {
        return {a ? kodA : kodB, a ? QStringLiteral("R1") : QString(), symbol, QString::fromLatin1(ilosc), "10",
                "2027-03-15"};
    }

    // The workbook: the rows under the headers on "Pozycje", a sheet "Inne" of lower-case headers.
    void zapisz(const QList<QVariantList> &wiersze)
    {
        QList<QVariantList> arkusz{QVariantList(kNaglowki.begin(), kNaglowki.end())};
        // An empty text is an empty cell.
        for (QVariantList w : wiersze) {
            for (QVariant &k : w)
                if (k.typeId() == QMetaType::QString && k.toString().isEmpty())
                    k = QVariant();
            arkusz << w;
        }
        QVariantList male;
        for (const QString &n : kNaglowki)
            male << n.toLower();
        ASSERT_TRUE(writeXls(plik,
                             {{QStringLiteral("Pozycje"), arkusz},
                              {QStringLiteral("Inne"), {male, QVariantList{kodA, "R1", symbol, "1", "1"}}}}));
    }

    static void powiaz(TfrZszImportDlg &d, int bez = -1)
    {
        for (int p = kProdukt; p <= kData; ++p)
            if (p != bez) {
                ASSERT_TRUE(d.Arkusz->UstawPowiazanie(p, kNaglowki[p])) << p;
            }
    }

    static QStringList powiazania(const TfrZszImportDlg &d)
    {
        QStringList p;
        for (int r = 0; r < d.Arkusz->LiczbaWierszyPowiazan(); ++r)
            p << d.Arkusz->Powiazanie(r);
        return p;
    }

    // The order's items as committed: product, quantity, price, due date and recipe, by LP.
    QStringList pozycje() const
    {
        const QString lista = wartosc(
            QStringLiteral("SELECT LIST(W, '#') FROM (SELECT P.FK_PRD || '|' || CAST(P.ILOSC AS NUMERIC(18,2)) || '|' "
                           "|| CAST(P.CENA_WALUTA AS NUMERIC(18,2)) || '|' || COALESCE(P.TERMIN_REALIZACJI, '~') || "
                           "'|' || S.FK_RCP AS W FROM DOKUMENTY_POZYCJE P JOIN ZAMOWIENIA_SZCZEGOLY S ON S.FK_DPZ = "
                           "P.ID WHERE P.FK_DEW = %1 ORDER BY P.LP)")
                .arg(zo));
        return lista.isEmpty() ? QStringList() : lista.split(u'#');
    }

    // A dialog of the order, as its opener makes it.
    std::unique_ptr<TfrZszImportDlg> dialog()
    {
        parametry = {{"DEW_ID", zo}, {"_@TITLE", " · IMPORT SPECYFIKACJI DOKUMENTU · "}, {"_@ALLOW_MAXIMIZE", "1"}};
        auto d = std::make_unique<TfrZszImportDlg>(&wartosci, &parametry, nullptr);
        d->Inicjalizuj();
        d->AfterCreate();
        return d;
    }

    // The dialog opened through the item logic's slot; `krok` works in it while it is shown, and
    // a dialog it leaves open is cancelled. The slot's result.
    int przezSlot(const std::function<void(TfrZszImportDlg &)> &krok)
    {
        DialogAnswers odpowiedzi;
        odpowiedzi.then([&](QWidget *okno) {
            auto *d = qobject_cast<TfrZszImportDlg *>(okno);
            ASSERT_NE(d, nullptr);
            krok(*d);
            if (d->result() == 0)
                d->done(QDialog::Rejected);
        });
        TAppMapa p;
        const int wynik =
            AppIF->Logs.Val(IDX("MI_ZSZ"))->Operacja(sloty::zsz::kImportExcel, &p, nullptr, zo.toInt(), nullptr);
        EXPECT_EQ(odpowiedzi.pending(), 0);
        EXPECT_EQ(odpowiedzi.unanswered(), 0);
        return wynik;
    }

    QTemporaryDir katalog;
    QString plik;
    vyn::rtl::FileDialogRequest zadanie;
    QString jm, jmInna, symbol, kodA, kodB, kodDwa, kodDef, prdA, prdB, rcpA, zo;
    TAppMapa wartosci;
    TAppMapa parametry;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

// From the item logic's slot through the file, the bindings and "Importuj" to the saved items:
// either decimal separator, an empty recipe cell, the count told, the dialog closed with 1.
TEST_F(ImportPozycji, PiecWierszyZapisanychPrzezSlot)
{
    zapisz({dobry(),
            {kodB, "", symbol, "12.5", "0", "2027-03-16"},
            {kodA, "R1", symbol, "12,5", "3,25", "2027-03-17"},
            dobry(false),
            dobry(true, "1")});
    QString tytul;
    int wysokosc = 0;
    QStringList podpisy, lista;
    bool logUkryty = false, sprawdzUkryty = false, maksymalizacja = false;
    EXPECT_EQ(przezSlot([&](TfrZszImportDlg &d) {
                  tytul = d.stxTytul->text();
                  wysokosc = d.height();
                  maksymalizacja = d.windowFlags().testFlag(Qt::WindowMaximizeButtonHint);
                  logUkryty = d.meLog->isHidden();
                  sprawdzUkryty = d.sbSprawdz->isHidden();
                  d.Arkusz->btFile->click();
                  for (int r = 0; r < d.Arkusz->LiczbaWierszyPowiazan(); ++r)
                      podpisy << d.Arkusz->tvLaczenie->model()->index(r, 0).data().toString();
                  lista = d.Arkusz->PozycjeKomba();
                  powiaz(d);
                  d.show();
                  vyn::test::saveScreenshot(&d, QStringLiteral("zsz_import_arkusz"));
                  d.btZatwierdz->click();
              }),
              1);
    EXPECT_EQ(tytul, QStringLiteral(" · IMPORT SPECYFIKACJI DOKUMENTU · "));
    EXPECT_EQ(wysokosc, 700);
    EXPECT_TRUE(maksymalizacja);
    EXPECT_TRUE(logUkryty);
    EXPECT_TRUE(sprawdzUkryty);
    EXPECT_EQ(zadanie.filter, QStringLiteral("pliki programu Excel (*.xls)"));
    EXPECT_EQ(zadanie.defaultSuffix, QStringLiteral("xls"));
    EXPECT_EQ(zadanie.folder, QDir::rootPath());
    EXPECT_EQ(podpisy,
              (QStringList{"Kod produktu", "Kod receptury", "Jednostka miary", "Ilość", "Cena", "Data dostarczenia"}));
    EXPECT_EQ(lista, QStringList{QString()} + kNaglowki);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Zaimportowano 5 pozycji. ")});
    EXPECT_EQ(pozycje(),
              (QStringList{prdA + "|2.00|10.00|2027-03-15|" + rcpA, prdB + "|12.50|0.00|2027-03-16|0",
                           prdA + "|12.50|3.25|2027-03-17|" + rcpA, prdB + "|2.00|10.00|2027-03-15|0",
                           prdA + "|1.00|10.00|2027-03-15|" + rcpA}));
}

// Each case a sheet of one bad row (sheet row 3) between two good ones: its log line (none for a
// definable group's product or another unit of the product's), nothing added.
TEST_F(ImportPozycji, KontroleWierszy)
{
    const struct
    {
        const char *nazwa;
        QVariantList wiersz;
        QString linia;   // empty: refused without a line
    } przypadki[] = {
        {"kod dwóch produktów",
         {kodDwa, "", symbol, "1", "1", "2027-01-01"},
         kodDwa + kSep + "Produkt" + kSep + "Nieznany lub pusty kod produktu"},
        {"pusty kod",
         {"", "", symbol, "1", "1", "2027-01-01"},
         kSep + "Produkt" + kSep + "Nieznany lub pusty kod produktu"},
        {"grupa definiowalna", {kodDef, "", symbol, "1", "1", "2027-01-01"}, QString()},
        {"receptura innego produktu",
         {kodA, "R2", symbol, "1", "1", "2027-01-01"},
         kSep + "Receptura" + kSep + "Nieznany kod receptury, lub receptura nie należy do produktu"},
        {"pusta jednostka", {kodA, "R1", "", "1", "1", "2027-01-01"}, kSep + "JM" + kSep + "Nieznana jednostka miary"},
        {"nieznany symbol",
         {kodA, "R1", QString("?" + jm), "1", "1", "2027-01-01"},
         kSep + "JM" + kSep + "Nieokreślona jednostka miary"},
        {"inna jednostka", {kodA, "R1", QString("k" + jmInna), "1", "1", "2027-01-01"}, QString()},
        {"ilość 0", {kodA, "R1", symbol, "0", "1", "2027-01-01"}, kSep + "Ilość" + kSep + "Niepoprawna ilość"},
        {"ilość abc", {kodA, "R1", symbol, "abc", "1", "2027-01-01"}, kSep + "Ilość" + kSep + "Niepoprawna ilość"},
        {"cena abc", {kodA, "R1", symbol, "1", "abc", "2027-01-01"}, kSep + "Cena" + kSep + "Niepoprawna cena"},
        {"cena ujemna", {kodA, "R1", symbol, "1", "-1", "2027-01-01"}, kSep + "Cena" + kSep + "Niepoprawna cena"},
        // One ten-thousandth above what the line holds once multiplied by (100 + its discount).
        {"cena ponad zakres",
         {kodA, "R1", symbol, "1", "922337203.6855", "2027-01-01"},
         kSep + "Cena" + kSep + "Cena „922337203.6855” przekracza zakres pola (największa wartość: 922 337 203,6854)"},
        // A quantity one unit beyond the line's columns; a value whose VAT at the product's 23% the
        // line's arithmetic cannot hold (434 pieces can, below).
        {"ilość ponad zakres",
         {kodA, "R1", symbol, "100000000000000", "1", "2027-01-01"},
         kSep + "Ilość" + kSep
             + "Ilość „100000000000000.0000” przekracza zakres pola (największa wartość: 99 999 999 999 999,9999)"},
        {"wartość ponad zakres",
         {kodA, "R1", symbol, "435", "922337203.6854", "2027-01-01"},
         kSep + "Cena" + kSep
             + "Wartość pozycji (ilość × cena) przekracza zakres pola (największa wartość: 401 016 175 515,42)"},
        {"data nie w formacie",
         {kodA, "R1", symbol, "1", "1", "15.03.2027"},
         kSep + "Termin" + kSep + "Nieprawidłowa data"},
        {"pusta data", {kodA, "R1", symbol, "1", "1", ""}, kSep + "Termin" + kSep + "Nieprawidłowa data"},
        // only the first failing field is logged
        {"zła ilość i data", {kodA, "R1", symbol, "0", "1", "x"}, kSep + "Ilość" + kSep + "Niepoprawna ilość"},
    };
    for (const auto &c : przypadki) {
        zapisz({dobry(), c.wiersz, dobry(false)});
        auto d = dialog();
        d->Arkusz->btFileClick();
        powiaz(*d);
        komunikaty.clear();
        EXPECT_EQ(d->Importuj(true), -2) << c.nazwa;
        const QString log = d->meLog->toPlainText();
        EXPECT_EQ(log, c.linia.isEmpty() ? QString() : QStringLiteral("Wiersz 3: ") + c.linia) << c.nazwa;
        EXPECT_EQ(komunikaty.texts(),
                  QStringList{QStringLiteral("Nie zaimportowano żadnej pozycji: 1 z 3 wierszy arkusza nie przeszło "
                                             "kontroli.")
                              + (c.linia.isEmpty() ? QString()
                                                   : QStringLiteral(" Błędne wiersze są wymienione w oknie importu."))})
            << c.nazwa;
        EXPECT_TRUE(pozycje().isEmpty()) << c.nazwa;
        // The check alone finds the same and adds nothing either.
        d->sbSprawdzClick();
        EXPECT_EQ(d->meLog->toPlainText(), log) << c.nazwa;
        EXPECT_FALSE(d->meLog->isHidden()) << c.nazwa;
    }
}

// Three good rows and two bad ones: both bad rows listed, nothing added, the dialog stays open.
// The largest price a line holds is written exactly.
TEST_F(ImportPozycji, NajwiekszaCenaZapisanaDokladnie)
{
    ASSERT_EQ(wartosc(QStringLiteral("SELECT CAST(WARTOSC AS INTEGER) FROM STAWKI_VAT WHERE ID = 1")),
              QStringLiteral("23"));
    zapisz({dobry(),
            {kodA, "R1", symbol, "1", "922337203.6854", "2027-01-01"},
            {kodA, "R1", symbol, "434", "922337203.6854", "2027-01-01"}});
    auto d = dialog();
    d->Arkusz->btFileClick();
    powiaz(*d);
    komunikaty.clear();
    EXPECT_GT(d->Importuj(true), 0) << komunikaty.texts().join(u'\n').toStdString();
    EXPECT_EQ(wartosc(QStringLiteral("SELECT CAST(CENA_WALUTA AS VARCHAR(30)) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1 "
                                     "AND CENA_WALUTA > 1000 AND ILOSC = 1")
                          .arg(zo)),
              QStringLiteral("922337203.6854"));
    EXPECT_EQ(wartosc(QStringLiteral("SELECT CAST(RD__WN_WALUTA AS VARCHAR(30)) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = "
                                     "%1 AND ILOSC = 434")
                          .arg(zo)),
              QStringLiteral("400294346399.4600"));
}

TEST_F(ImportPozycji, ZlyWierszNicNieZapisuje)
{
    zapisz({dobry(),
            {kodA, "R1", symbol, "0", "1", "2027-01-01"},
            dobry(false),
            {QString("BRAK-" + kodA), "", symbol, "1", "1", "2027-01-01"},
            dobry()});
    QString log;
    bool widoczny = false;
    bool otwarty = false;
    EXPECT_EQ(przezSlot([&](TfrZszImportDlg &d) {
                  d.Arkusz->btFileClick();
                  powiaz(d);
                  // Under a profile of its own, as a user would keep it.
                  d.Arkusz->edProfil->setText(QStringLiteral("Klient"));
                  d.Arkusz->sbZapiszClick();
                  d.btZatwierdz->click();
                  log = d.meLog->toPlainText();
                  widoczny = !d.meLog->isHidden();
                  otwarty = d.result() == 0 && d.JakiWynik() == 0;
                  d.show();
                  vyn::test::saveScreenshot(&d, QStringLiteral("zsz_import_odmowy"));
              }),
              0);
    EXPECT_EQ(log,
              QStringLiteral("Wiersz 3: ") + kSep + "Ilość" + kSep + "Niepoprawna ilość\nWiersz 5: BRAK-" + kodA + kSep
                  + "Produkt" + kSep + "Nieznany lub pusty kod produktu");
    EXPECT_TRUE(widoczny);
    EXPECT_TRUE(otwarty);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Nie zaimportowano żadnej pozycji: 2 z 5 wierszy arkusza nie przeszło "
                                         "kontroli. Błędne wiersze są wymienione w oknie importu.")});
    EXPECT_TRUE(pozycje().isEmpty());
}

// A quantity beyond the line's columns, once refused by the procedure after three rows were added,
// is refused by the check before anything is written, with its field and limit; an order another
// workstation deleted after the sheet was read rolls back and names its row. The dialog stays open.
TEST_F(ImportPozycji, OdmowaProceduryCofaImport)
{
    zapisz({dobry(), dobry(false), dobry(), {kodA, "R1", symbol, "10000000000000000", "0", "2027-03-15"}, dobry()});
    bool otwarty = false;
    EXPECT_EQ(przezSlot([&](TfrZszImportDlg &d) {
                  d.Arkusz->btFileClick();
                  powiaz(d);
                  d.btZatwierdz->click();
                  otwarty = d.result() == 0;
              }),
              0);
    EXPECT_TRUE(otwarty);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Nie zaimportowano żadnej pozycji: 1 z 5 wierszy arkusza nie przeszło "
                                         "kontroli. Błędne wiersze są wymienione w oknie importu.")});
    EXPECT_TRUE(pozycje().isEmpty());

    zapisz({dobry(), dobry(false)});
    komunikaty.clear();
    auto d = dialog();
    d->Arkusz->btFileClick();
    powiaz(*d);
    wykonaj(QStringLiteral("DELETE FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + zo);
    EXPECT_EQ(d->Importuj(true), -3);
    ASSERT_EQ(komunikaty.count(), 1);
    EXPECT_EQ(komunikaty.lastText(),
              QStringLiteral("Wiersz 2: Nie odnaleziono dokumentu źródłowego. [701] Nie "
                             "zaimportowano żadnej pozycji."));
    EXPECT_TRUE(pozycje().isEmpty());
}

// A field left unbound (or no file): the message, nothing added, the dialog stays open; then bound.
TEST_F(ImportPozycji, BrakPowiazaniaZostawiaOkno)
{
    zapisz({dobry()});
    for (const int bez : {-2, int(kCena)}) {
        komunikaty.clear();
        bool otwarty = false;
        EXPECT_EQ(przezSlot([&](TfrZszImportDlg &d) {
                      if (bez != -2) {
                          d.Arkusz->btFileClick();
                          powiaz(d, bez);
                      }
                      d.btZatwierdz->click();
                      otwarty = d.result() == 0;
                  }),
                  0)
            << bez;
        EXPECT_TRUE(otwarty) << bez;
        EXPECT_EQ(komunikaty.texts(), QStringList{kBrakPowiazan}) << bez;
        EXPECT_TRUE(pozycje().isEmpty()) << bez;
    }
    // Bound whole, the one row is added; the count takes its noun's form.
    komunikaty.clear();
    EXPECT_EQ(przezSlot([&](TfrZszImportDlg &d) {
                  d.Arkusz->btFileClick();
                  powiaz(d);
                  d.btZatwierdz->click();
              }),
              1);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Zaimportowano 1 pozycję. ")});
    EXPECT_EQ(pozycje().size(), 1);
}

// Profiles in the writable base folder: saved whole, loaded in the same letter case only, blanks
// ignored, a sheet change and a delete clearing the bindings; a missing file told, a file that is no
// workbook silent with the bindings and the profile kept.
TEST_F(ImportPozycji, ProfileIArkusze)
{
    zapisz({dobry()});
    auto d = dialog();
    auto *a = d->Arkusz;
    EXPECT_EQ(a->SciezkaProfili(), profile());
    a->btFileClick();
    powiaz(*d, kData);
    a->edProfil->setText(QStringLiteral("   "));
    a->sbZapiszClick();
    EXPECT_EQ(a->cbProfil->count(), 1);
    EXPECT_FALSE(QFile::exists(profile()));
    a->edProfil->setText(QStringLiteral("Klient"));
    a->sbZapiszClick();
    ASSERT_EQ(a->cbProfil->count(), 2);
    EXPECT_EQ(a->cbProfil->currentText(), QStringLiteral("Klient"));
    EXPECT_EQ(a->edProfil->text(), QStringLiteral("Klient"));
    {
        const vyn::rtl::IniFile ini(profile());
        EXPECT_EQ(ini.ReadSections(), QStringList{QStringLiteral("Klient")});
        QStringList wartosci;
        for (const char *k : {"A_KOD", "B_RCP_KOD", "C_JM_KOD", "D_ILOSC", "E_CENA", "F_DATA"})
            wartosci << ini.ReadString(QStringLiteral("Klient"), QLatin1String(k), QStringLiteral("~"));
        EXPECT_EQ(wartosci, (QStringList{"Produkt", "Receptura", "JM", "Ilość", "Cena", ""}));
    }
    EXPECT_FALSE(QFile::exists(QDir(QCoreApplication::applicationDirPath()).filePath("profile_importu_zo.ini")));
    QStringList zapisane = kNaglowki;
    zapisane[kData] = QString();

    // Another sheet: bindings cleared, the empty profile chosen; its lower-case headers take none.
    a->cbArkusz->setCurrentIndex(1);
    a->cbArkuszSelect();
    EXPECT_EQ(powiazania(*d), QStringList(6, QString()));
    EXPECT_EQ(a->cbProfil->currentIndex(), 0);
    EXPECT_TRUE(a->edProfil->text().isEmpty());
    a->cbProfil->setCurrentIndex(1);
    EXPECT_EQ(powiazania(*d), QStringList(6, QString()));
    a->cbArkusz->setCurrentIndex(0);
    a->cbArkuszSelect();
    a->cbProfil->setCurrentIndex(1);
    EXPECT_EQ(powiazania(*d), zapisane);

    // A missing file: told, nothing changes.
    komunikaty.clear();
    const QString dobryPlik = plik;
    plik = katalog.filePath(QStringLiteral("brak.xls"));
    a->btFileClick();
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Nie wskazano pliku do importu lub wskazany plik nie istnieje.")});
    EXPECT_EQ(powiazania(*d), zapisane);
    EXPECT_EQ(a->cbProfil->currentIndex(), 1);
    // A file that is no workbook: nothing told, bindings and profile kept.
    komunikaty.clear();
    plik = katalog.filePath(QStringLiteral("smieci.xls"));
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, '\x5A'));
    }
    a->btFileClick();
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(powiazania(*d), zapisane);
    EXPECT_EQ(a->cbProfil->currentIndex(), 1);

    // Deleting: the empty entry chosen, the bindings cleared, the section gone.
    plik = dobryPlik;
    a->btFileClick();
    a->cbProfil->setCurrentIndex(1);
    d->show();
    vyn::test::saveScreenshot(d.get(), QStringLiteral("zsz_import_profil"));
    a->sbUsunClick();
    EXPECT_EQ(a->cbProfil->count(), 1);
    EXPECT_EQ(a->cbProfil->currentIndex(), 0);
    EXPECT_TRUE(a->edProfil->text().isEmpty());
    EXPECT_EQ(powiazania(*d), QStringList(6, QString()));
    EXPECT_TRUE(vyn::rtl::IniFile(profile()).ReadSections().isEmpty());
}

}   // namespace
