// SPDX-License-Identifier: GPL-3.0-or-later
// Every import of values from outside over one table of its fields: the plug-ins loaded as the host
// loads them at start, each import run through the entry its menu uses over a real file or server.
// Per field, the largest value its column holds is written and read back exactly, the next one is
// refused naming its line, the field and the limit with nothing written, and no value of any row
// reaches the database's failure box.

#include "CshTestSupport.h"
#include "DialogAnswers.h"
#include "DialogPliku.h"
#include "EtarvoTestSupport.h"
#include "HttpClient.h"
#include "ImpTestSupport.h"
#include "KolektorTestSupport.h"
#include "LoopbackHttpServer.h"
#include "NbpFixture.h"
#include "OrdTestSupport.h"
#include "StatementWriter.h"
#include "XlsWriter.h"
#include "uAppGraniceKolumn.h"
#include "uCshSloty.h"
#include "uOrdSloty.h"
#include "ufrImportExcellDlg.h"
#include "ufrPbfImpDlg.h"
#include "ufrZszImportDlg.h"
#include "uvynImportArkusza.h"
#include "ZatwierdzonySql.h"

#include <QDate>
#include <QDialog>
#include <QFile>
#include <QPlainTextEdit>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using vyn::test::tekst;
using vyn::test::wykonaj;

// What one run of an import left: the values written as read back (empty: none) and every message.
struct TWynik
{
    QString zapisane;
    QStringList komunikaty;
    QString dziennik;   // the import window's own log, for the imports that report there
};

// One import's run with the value put in one of its fields; what it left.
using TImport = std::function<TWynik(const QString &wartosc)>;

// A field of an import: its largest value and the next, as the file gives them; the largest as read
// back; what its refusal names (the line or row, the field, the limit).
struct TPole
{
    QString import, pole;
    QString najwieksza, nastepna, zapisana;
    QStringList wOdmowie;
};

// The largest number and the next of the column, as a file writes them (a decimal comma, no blanks).
QString najwieksza(const AppGranice::TGranicaKolumny &g)
{
    return AppGranice::NajwiekszaWartosc(g).remove(u' ');
}
QString nastepna(const AppGranice::TGranicaKolumny &g)
{
    return u'1' + QString(g.cyfry, u'0');
}
// A workbook's number holds 15 significant digits: the column's whole part and one place; as the
// column returns it, with all its places.
QString najwiekszaWArkuszu(const AppGranice::TGranicaKolumny &g)
{
    return najwieksza(g).left(g.cyfry + 2);
}
QString zapisanaZArkusza(const AppGranice::TGranicaKolumny &g)
{
    return QString(najwiekszaWArkuszu(g) + QString(g.miejsca - 1, u'0')).replace(u',', u'.');
}

// ---- bank statements: the cash plug-in's import into an open report, the file chosen in its dialog

const QString kRachunek = QStringLiteral("12345678901234567890123456");

TWynik wyciag(const QString &kwota)
{
    static int numer = 0;
    const QString kod = QStringLiteral("GRN-%1").arg(++numer);
    const QString rkb = csh_test::raport(csh_test::rejestr(kod, kRachunek), kod);
    vyn::test::DialogPliku dialog;
    vyn::test::Wyciag w;
    w.linie = {vyn::test::Wyciag::Operacja(QStringLiteral("2028-03-06"), QStringLiteral("2028-03-06"),
                                           QStringLiteral("Granica"), kwota)};
    EXPECT_TRUE(w.Zapisz(dialog.sciezka));
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    TAppMapa p{{QStringLiteral("FK_RKB"), rkb}};
    TLog::OperacjaObiektu(csh_test::kFnn, sloty::fnn::kImportujWyciag, &p, nullptr, 0, nullptr);
    const QString zapisane =
        tekst(QStringLiteral("SELECT LIST(KWOTA, '|') FROM FINANSE WHERE FK_RKB = ") + rkb).replace(u'.', u',');
    return {zapisane, komunikaty.texts(), QString()};
}

// ---- collector files: the rows a device registered for an approved order, imported through the
// order's command over the collector's SQLite file

enum class PoleKolektora { KodProduktu, Ilosc };

TWynik kolektor(PoleKolektora pole, const QString &wartosc)
{
    kolektor_test::TPlikKolektora plik;
    const QString zo = ord_test::zamowienie("ZO");
    wykonaj(vyn::test::ZatwierdzBezKsiegowania(zo));
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET DEW_KOLEKTOR_STATUS = 1 WHERE ID = ") + zo);
    kolektor_test::TOperacja o;
    o.dokument = zo;
    o.aplikacja = QStringLiteral("APP-G") + zo;
    o.nazwaAplikacji = QStringLiteral("Kolektor ") + o.aplikacja;
    (pole == PoleKolektora::Ilosc ? o.ilosc : o.kodProduktu) = wartosc;
    plik.zarejestruj(o);
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    TAppMapa p, w;
    AppIF->Logs.Val(IDX("MI_ZEW"))->Operacja(sloty::zew::kImportujZKolektora, &p, nullptr, zo.toInt(), &w);
    return {tekst(QStringLiteral("SELECT LIST(%1, '|') FROM DOKUMENTY_KOLEKTOR WHERE FK_DEW = %2")
                      .arg(pole == PoleKolektora::Ilosc ? QStringLiteral("ILOSC") : QStringLiteral("PRD_KOD"), zo))
                .replace(u'.', u','),
            komunikaty.texts(), QString()};
}

// ---- shop orders: an order of the shop's database on the private MariaDB server, imported through
// the shop window's import of one order

enum class PoleSklepu { Cena, Ilosc };

TWynik sklep(PoleSklepu pole, const QString &wartosc)
{
    static int numer = 700;
    ++numer;
    const QString kod = tekst(QStringLiteral("SELECT KOD FROM PRODUKTY WHERE ID = ") + ord_test::produkt());
    etarvo_test::zamowienieSklepu(numer, kod, QStringLiteral("g%1@example.com").arg(numer));
    // The value of a line is bound with the largest price (the quantity's row).
    etarvo_test::shop(QStringLiteral("UPDATE orders_products SET products_quantity = %1, products_price = %2 "
                                     "WHERE orders_id = %3;")
                          .arg(pole == PoleSklepu::Ilosc ? wartosc : QStringLiteral("1"),
                               pole == PoleSklepu::Cena ? wartosc : QStringLiteral("922337203.6854"))
                          .arg(numer));
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    const auto ramka = etarvo_test::otworzRamke(etarvo_test::Otwarcie::Polaczona);
    EXPECT_TRUE(ramka && ramka->Polaczony());
    if (ramka)
        ramka->ImportujZamowienie(numer);
    return {tekst(QStringLiteral("SELECT LIST(P.%1, '|') FROM DOKUMENTY_POZYCJE P JOIN DOKUMENTY_EWIDENCJA D ON "
                                 "D.ID = P.FK_DEW WHERE D.DOKUMENT_KOD = '%2'")
                      .arg(pole == PoleSklepu::Cena ? QStringLiteral("CENA_WALUTA") : QStringLiteral("RD__WB_WALUTA"))
                      .arg(numer)),
            komunikaty.texts(), QString()};
}

// ---- spreadsheets: a workbook chosen in an import window's file dialog, its columns bound to the
// window's fields by name

// The window's spreadsheet panel over the workbook of one sheet, each field's row of the binding grid
// bound to the column of its header.
void powiazArkusz(TvynImportArkusza &arkusz, const QList<QVariantList> &wiersze,
                  std::initializer_list<std::pair<int, const char *>> pola)
{
    vyn::test::DialogPliku dialog;
    dialog.sciezka = dialog.folder.filePath(QStringLiteral("arkusz.xls"));
    ASSERT_TRUE(writeXls(dialog.sciezka, {{QStringLiteral("Dane"), wiersze}}));
    arkusz.btFileClick();
    for (const auto &[wiersz, kolumna] : pola)
        ASSERT_TRUE(arkusz.UstawPowiazanie(wiersz, QString::fromUtf8(kolumna))) << kolumna;
}

// The import window of the dialog identifier opened as its menu opens it, through the host's dialog
// opener with the parameters given; `krok` works in it while it is shown, and a window it leaves
// open is closed.
template <class Okno>
void wOknie(const char *dialog, TAppMapa parametry, const std::function<void(Okno &)> &krok)
{
    DialogAnswers odpowiedzi;
    odpowiedzi.then([&krok](QWidget *w) {
        auto *okno = dynamic_cast<Okno *>(w);
        ASSERT_NE(okno, nullptr);
        QFile::remove(okno->Arkusz->SciezkaProfili());
        krok(*okno);
        QFile::remove(okno->Arkusz->SciezkaProfili());
        if (okno->result() == 0)
            okno->done(QDialog::Rejected);
    });
    TAppMapa wartosci;
    AppIF->Dialog(AppIF->IConst(QLatin1String(dialog)), &wartosci, &parametry, nullptr);
    EXPECT_EQ(odpowiedzi.pending(), 0);
    EXPECT_EQ(odpowiedzi.unanswered(), 0);
}

// Receipt lines: the staging lines' import window (its binding rows in the keys' order: the price 0,
// the quantity 1, the name 7).
enum class PolePrzyjecia { Ilosc, Cena };

TWynik arkuszPrzyjec(PolePrzyjecia pole, const QString &wartosc)
{
    wykonaj(QStringLiteral("DELETE FROM PRZYCHODY_BUFOR_IMPORT"));
    lin_test::logowanie();
    const bool ilosc = pole == PolePrzyjecia::Ilosc;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    wOknie<TfrPbfImpDlg>("DI_PBF_IMP", {}, [&](TfrPbfImpDlg &okno) {
        powiazArkusz(*okno.Arkusz,
                     {{"Nazwa", "Ilość", "Cena"},
                      {"Granica", ilosc ? wartosc : QStringLiteral("1"), ilosc ? QStringLiteral("1") : wartosc}},
                     {{7, "Nazwa"}, {1, "Ilość"}, {0, "Cena"}});
        okno.Importuj();
    });
    const QString zapisane =
        tekst(QStringLiteral("SELECT LIST(CAST(%1 AS VARCHAR(30)), '|') FROM PRZYCHODY_BUFOR_IMPORT")
                  .arg(ilosc ? QStringLiteral("ILOSC") : QStringLiteral("CENA_ZAKUPU")));
    wykonaj(QStringLiteral("DELETE FROM PRZYCHODY_BUFOR_IMPORT"));
    return {zapisane, komunikaty.texts(), QString()};
}

// Machines: the spreadsheet import window over MASZYNY, its binding rows those of the table's
// columns ("01_KOD" the code), a record of the code MG-1 and the field.
TWynik arkuszMaszyn(const char *kolumna, const QString &wartosc)
{
    wykonaj(QStringLiteral("DELETE FROM MASZYNY WHERE KOD = 'MG-1'"));
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    QString dziennik;
    wOknie<TfrImportExcellDlg>(
        "DI_IMPORT_EXCELL", {{QStringLiteral("TABELA"), QStringLiteral("MASZYNY")}}, [&](TfrImportExcellDlg &okno) {
            // The row of the key: its order number and the column's name ("01" and "_KOD" for "01_KOD").
            const auto wiersz = [&okno](const char *klucz) {
                const QString k = QString::fromLatin1(klucz);
                const auto it = std::find_if(okno.Podpisy.cbegin(), okno.Podpisy.cend(), [&k](const auto &p) {
                    return p.first.left(2) == k.left(2) && p.first.endsWith(k.mid(2));
                });
                return it == okno.Podpisy.cend() ? -1 : int(std::distance(okno.Podpisy.cbegin(), it));
            };
            powiazArkusz(*okno.Arkusz, {{"01_KOD", kolumna}, {"MG-1", wartosc}},
                         {{wiersz("01_KOD"), "01_KOD"}, {wiersz(kolumna), kolumna}});
            okno.Importuj(true);
            dziennik = okno.meLog->toPlainText();
        });
    return {tekst(QStringLiteral("SELECT CAST(%1 AS VARCHAR(30)) FROM MASZYNY WHERE KOD = 'MG-1'")
                      .arg(QString::fromLatin1(kolumna).mid(3))),
            komunikaty.texts(), dziennik};
}

// Order lines: the order's items import window over a draft order, a product of a plain group in a
// unit of its own at the VAT rate 1 (23%), the binding rows those of the sheet's headers in order.
enum class PoleZamowienia { Ilosc, Cena, IloscPrzyNajwiekszejCenie };

TWynik arkuszZamowienia(PoleZamowienia pole, const QString &wartosc)
{
    const QString jm = ord_test::klucz("G_JM_ID");
    wykonaj(QStringLiteral("INSERT INTO JM (ID, KOD, SYMBOL) VALUES (%1, 'GJ%1', 'g%1')").arg(jm));
    const QString grupa = ord_test::klucz("G_GPR_ID");
    wykonaj(QStringLiteral("INSERT INTO GRUPA_PRODUKTOWA (ID, KOD, PRODUKT_DEFINIOWALNY) VALUES (%1, 'GG%1', 0)")
                .arg(grupa));
    const QString prd = ord_test::klucz("G_PRD_ID");
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, FK_GPR, FK_JM, FK_SVT_SPRZEDAZ) VALUES (%1, 'GP%1', %2, %3, "
                           "1)")
                .arg(prd, grupa, jm));
    const QString zo = ord_test::zamowienie("ZO");
    // A quantity is bound with a price the line's value holds, a price with one piece.
    const QString ilosc = pole == PoleZamowienia::Cena ? QStringLiteral("1") : wartosc;
    const QString cena = pole == PoleZamowienia::Cena       ? wartosc
        : pole == PoleZamowienia::IloscPrzyNajwiekszejCenie ? QStringLiteral("922337203.6854")
                                                            : QStringLiteral("0.0001");
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    QString dziennik;
    wOknie<TfrZszImportDlg>("DI_ZSZIMP", {{QStringLiteral("DEW_ID"), zo}}, [&](TfrZszImportDlg &okno) {
        powiazArkusz(*okno.Arkusz,
                     {{"Produkt", "Receptura", "JM", "Ilość", "Cena", "Termin"},
                      QVariantList{QString(QStringLiteral("GP") + prd), QVariant(), QString(QStringLiteral("g") + jm),
                                   ilosc, cena, QStringLiteral("2027-03-15")}},
                     {{0, "Produkt"}, {1, "Receptura"}, {2, "JM"}, {3, "Ilość"}, {4, "Cena"}, {5, "Termin"}});
        okno.Importuj(true);
        dziennik = okno.meLog->toPlainText();
    });
    // The line keeps its quantity as a double: read to the one place the workbook gives.
    const char *kolumna = pole == PoleZamowienia::Cena ? "CENA_WALUTA"
        : pole == PoleZamowienia::Ilosc                ? "CAST(ILOSC_JM AS NUMERIC(18,1))"
                                                       : "RD__WN_WALUTA";
    return {tekst(QStringLiteral("SELECT LIST(CAST(%1 AS VARCHAR(30)), '|') FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %2")
                      .arg(QLatin1String(kolumna), zo)),
            komunikaty.texts(), dziennik};
}

// ---- rate tables: the national bank's table of the day served on loopback, the named function
// the menu and the scheduler run

class SerwerNbp
{
public:
    SerwerNbp() : m_adres(m_serwer.url())
    {
        m_serwer.serve("/kursy/xml/dir.txt", nbp::katalog({"a051z250314"}));
        AppDM->Http().setSettings(vyn::net::HttpSettings());
    }
    TWynik pobierz(const QByteArray &numer, const QByteArray &kurs)
    {
        wykonaj(QStringLiteral("DELETE FROM KURSY_WALUT"));
        m_serwer.serve("/kursy/xml/a051z250314.xml", nbp::tabela(numer, {{"EUR", "1", kurs}}));
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        TvynParametry p(QStringLiteral("DATA_KURSU"), QDate(2025, 3, 14));
        IF->Funkcje.Val(QStringLiteral("WypelnijTabeleKursowAktualnymiKursamiNBP"))(&p);
        return {tekst(QStringLiteral("SELECT LIST(NUMER_TABELI || '|' || KURS, ';') FROM KURSY_WALUT "
                                     "WHERE FK_WLT = 2")),
                komunikaty.texts(), QString()};
    }

private:
    LoopbackHttpServer m_serwer;
    nbp::UstawienieAdresu m_adres;
};

const QByteArray kNumerTabeli = "051/A/NBP/2025";

class GraniceImportow : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(csh_test::aplikacja());
        ASSERT_TRUE(tarvo::LoadModule(QCoreApplication::applicationDirPath(), QStringLiteral("pkgDic.so")));
        // The shop's import saves through the documents', contractors', products' and stock logic.
        for (const char *modul :
             {"pkgOrd.so", "pkgEmp.so", "pkgDoc.so", "pkgCtc2.so", "pkgCat.so", "pkgWhs.so", "pkgLin.so", "pkgMch.so"})
            ASSERT_TRUE(tarvo::LoadModule(QCoreApplication::applicationDirPath(), QLatin1String(modul))) << modul;
        kolektor_test::akcje();
        AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("1");
        AppData->Systemowe()[QStringLiteral("KNT_NIEOKRESLONY")] = QStringLiteral("1");
        MyTestServer &sklep = MyTestServer::instance();
        ASSERT_TRUE(sklep.isRunning()) << sklep.skipReason().toStdString();
        ASSERT_TRUE(sklep.clearShop());
        etarvo_test::shop(QStringLiteral("INSERT INTO orders_status VALUES (1, 4, 'Oczekujące');"));
        etarvo_test::ustawSklep(QStringLiteral(", SERIA_IMPORT = 'ESK'"));
        ASSERT_TRUE(IF->Funkcje.Exs(QStringLiteral("WypelnijTabeleKursowAktualnymiKursamiNBP")));
    }
    void SetUp() override
    {
        // The cash and dictionary plug-ins' right; the device register's, for a new collector.
        csh_test::prawa(vyn::test::PrawaLogiki() + QStringLiteral(",UPR_FNN_EWD,UPR_PRC_RJS"));
        for (const char *stala :
             {"WLT_PODSTAWOWA", "WLT_EURO", "TKR_SYSTEMOWY", "KNT_FIRMA", "WJW_NIEOKRESLONE", "GPR_ND"})
            AppData->Systemowe()[QLatin1String(stala)] =
                tekst(QStringLiteral("SELECT %1 FROM STALE_SYSTEMOWE").arg(QLatin1String(stala)));
    }
    void TearDown() override { wykonaj(QStringLiteral("DELETE FROM KURSY_WALUT")); }
};

// The table: a row per (import, field), its values from the column the program checks them against
// unless the limit is the database's product of two columns.
std::vector<std::pair<TPole, TImport>> pola(SerwerNbp &nbp)
{
    using AppGranice::GranicaKolumny;
    const auto numer = GranicaKolumny(QStringLiteral("KURSY_WALUT"), QStringLiteral("NUMER_TABELI"));
    const auto kurs = GranicaKolumny(QStringLiteral("KURSY_WALUT"), QStringLiteral("KURS"));
    const auto kod = GranicaKolumny(QStringLiteral("DOKUMENTY_KOLEKTOR"), QStringLiteral("PRD_KOD"));
    const auto ilosc = GranicaKolumny(QStringLiteral("DOKUMENTY_KOLEKTOR"), QStringLiteral("ILOSC"));
    const auto iloscPrzyjecia = GranicaKolumny(QStringLiteral("PRZYCHODY_BUFOR_IMPORT"), QStringLiteral("ILOSC"));
    const auto cenaPrzyjecia = GranicaKolumny(QStringLiteral("PRZYCHODY_BUFOR_IMPORT"), QStringLiteral("CENA_ZAKUPU"));
    const auto wartoscMaszyny = GranicaKolumny(QStringLiteral("MASZYNY"), QStringLiteral("WARTOSC"));
    const auto priorytet = GranicaKolumny(QStringLiteral("MASZYNY"), QStringLiteral("PRIORYTET"));
    const auto iloscZamowienia = AppGranice::GranicaIlosciPozycji();
    const QString numerNajdluzszy = QString::fromLatin1(kNumerTabeli).leftJustified(numer.znaki, u'X');
    const QString numerDluzszy = numerNajdluzszy + u'X';
    return {
        // Saving works out KWOTA * WALUTA_KURS in 64 bits at 2 + 6 places (the rate 1,000000 of the
        // base currency): 9 223 372 036 854 775 807 units of 10^-8 hold 922 337 203,68 at most.
        {{QStringLiteral("wyciąg bankowy"),
          QStringLiteral("kwota"),
          QStringLiteral("922337203,68"),
          QStringLiteral("922337203,69"),
          QStringLiteral("922337203,6800"),
          {QStringLiteral("Wiersz 7 pliku"), QStringLiteral("kwota „922337203,69”"),
           QStringLiteral("największa wartość: 922 337 203,68"), QStringLiteral("Nie zaimportowano żadnej pozycji")}},
         &wyciag},
        {{QStringLiteral("tabela kursów NBP"),
          QStringLiteral("numer tabeli"),
          numerNajdluzszy,
          numerDluzszy,
          numerNajdluzszy + QStringLiteral("|4.123400"),
          {QStringLiteral("Z tabeli kursów NBP ") + numerDluzszy + QStringLiteral(" nie zapisano"),
           QStringLiteral("EUR (numer tabeli ma %1 znaków, a pole mieści najwyżej %2)")
               .arg(numer.znaki + 1)
               .arg(numer.znaki)}},
         [&nbp](const QString &w) { return nbp.pobierz(w.toLatin1(), "4,1234"); }},
        {{QStringLiteral("tabela kursów NBP"),
          QStringLiteral("kurs średni"),
          najwieksza(kurs),
          nastepna(kurs),
          QString::fromLatin1(kNumerTabeli) + u'|' + QString(najwieksza(kurs)).replace(u',', u'.'),
          {QStringLiteral("Z tabeli kursów NBP ") + QString::fromLatin1(kNumerTabeli),
           QStringLiteral("EUR (kurs średni %1 przy przeliczniku 1 daje kurs spoza zakresu (największa wartość: %2))")
               .arg(nastepna(kurs), AppGranice::NajwiekszaWartosc(kurs))}},
         [&nbp](const QString &w) { return nbp.pobierz(kNumerTabeli, w.toLatin1()); }},
        {{QStringLiteral("plik kolektora"),
          QStringLiteral("kod produktu"),
          QString(kod.znaki, u'K'),
          QString(kod.znaki + 1, u'K'),
          QString(kod.znaki, u'K'),
          {QStringLiteral("Import nie może zostać wykonany\nPozycja "),
           QStringLiteral("pole „kod produktu”: „%1”").arg(QString(kod.znaki + 1, u'K')),
           QStringLiteral("ma %1 znaków, a pole mieści najwyżej %2").arg(kod.znaki + 1).arg(kod.znaki)}},
         [](const QString &w) { return kolektor(PoleKolektora::KodProduktu, w); }},
        // A device's file keeps a number as SQLite's integer or 8-byte real: a quantity of 18
        // significant digits arrives rounded, so the column's largest whole quantity.
        {{QStringLiteral("plik kolektora"),
          QStringLiteral("ilość"),
          najwieksza(ilosc).section(u',', 0, 0),
          nastepna(ilosc),
          najwieksza(ilosc).section(u',', 0, 0) + u',' + QString(ilosc.miejsca, u'0'),
          {QStringLiteral("Import nie może zostać wykonany\nPozycja "),
           QStringLiteral("pole „ilość”: „%1”").arg(nastepna(ilosc)),
           QStringLiteral("(największa wartość: %1)").arg(AppGranice::NajwiekszaWartosc(ilosc))}},
         // The device stores a number with its point.
         [](const QString &w) { return kolektor(PoleKolektora::Ilosc, QString(w).replace(u',', u'.')); }},
        // Saving works out the line's CENA_WALUTA * (100 + RABAT) in 64 bits at 4 + 2 places, and its
        // value in grosze times 10 000: 922 337 203,6854 and 9 223 372 036 854,77 at most.
        {{QStringLiteral("zamówienie sklepu"),
          QStringLiteral("cena"),
          QStringLiteral("922337203.6854"),
          QStringLiteral("922337203.6855"),
          QStringLiteral("922337203.6854"),
          {QStringLiteral("Nie zaimportowano żadnego zamówienia"),
           QStringLiteral(", pozycja 1: cena (products_price) „922337203.6855”"),
           QStringLiteral("(największa wartość: 922 337 203,6854)")}},
         [](const QString &w) { return sklep(PoleSklepu::Cena, w); }},
        {{QStringLiteral("zamówienie sklepu"),
          QStringLiteral("ilość × cena 922 337 203,6854"),
          QStringLiteral("10000"),
          QStringLiteral("10001"),
          QStringLiteral("9223372036854.0000"),
          {QStringLiteral("Nie zaimportowano żadnego zamówienia"),
           QStringLiteral(", pozycja 1: wartość pozycji (ilość „10001” × cena „922337203.6854”)"),
           QStringLiteral("(największa wartość: 9 223 372 036 854,77)")}},
         [](const QString &w) { return sklep(PoleSklepu::Ilosc, w); }},
        {{QStringLiteral("arkusz pozycji przyjęcia"),
          QStringLiteral("ilość"),
          najwiekszaWArkuszu(iloscPrzyjecia),
          nastepna(iloscPrzyjecia),
          zapisanaZArkusza(iloscPrzyjecia),
          {QStringLiteral("Wiersz 2, pole „Ilość” (kolumna „Ilość”): wartość „%1”").arg(nastepna(iloscPrzyjecia)),
           QStringLiteral("przekracza zakres pola (największa wartość: %1)")
               .arg(AppGranice::NajwiekszaWartosc(iloscPrzyjecia))}},
         [](const QString &w) { return arkuszPrzyjec(PolePrzyjecia::Ilosc, w); }},
        {{QStringLiteral("arkusz pozycji przyjęcia"),
          QStringLiteral("cena zakupu"),
          najwiekszaWArkuszu(cenaPrzyjecia),
          nastepna(cenaPrzyjecia),
          zapisanaZArkusza(cenaPrzyjecia),
          {QStringLiteral("Wiersz 2, pole „Cena zakupu” (kolumna „Cena”): wartość „%1”").arg(nastepna(cenaPrzyjecia)),
           QStringLiteral("przekracza zakres pola (największa wartość: %1)")
               .arg(AppGranice::NajwiekszaWartosc(cenaPrzyjecia))}},
         [](const QString &w) { return arkuszPrzyjec(PolePrzyjecia::Cena, w); }},
        {{QStringLiteral("arkusz maszyn"),
          QStringLiteral("wartość"),
          najwiekszaWArkuszu(wartoscMaszyny),
          nastepna(wartoscMaszyny),
          zapisanaZArkusza(wartoscMaszyny),
          {QStringLiteral("Rekord nr 1 - MG-1: Wartość „%1” przekracza zakres pola (największa wartość: %2).")
               .arg(nastepna(wartoscMaszyny), AppGranice::NajwiekszaWartosc(wartoscMaszyny)),
           QStringLiteral("Rekord NIE ZOSTAŁ ZAIMPORTOWANY!")}},
         [](const QString &w) { return arkuszMaszyn("23_WARTOSC", w); }},
        {{QStringLiteral("arkusz maszyn"),
          QStringLiteral("priorytet"),
          najwieksza(priorytet),
          nastepna(priorytet),
          najwieksza(priorytet),
          {QStringLiteral("Rekord nr 1 - MG-1: Wartość „%1” przekracza zakres pola (największa wartość: %2).")
               .arg(nastepna(priorytet), AppGranice::NajwiekszaWartosc(priorytet)),
           QStringLiteral("Rekord NIE ZOSTAŁ ZAIMPORTOWANY!")}},
         [](const QString &w) { return arkuszMaszyn("20_PRIORYTET", w); }},
        // The line's price bound as the shop's (the database's CENA_WALUTA * (100 + RABAT)).
        {{QStringLiteral("arkusz pozycji zamówienia"),
          QStringLiteral("cena"),
          QStringLiteral("922337203.6854"),
          QStringLiteral("922337203.6855"),
          QStringLiteral("922337203.6854"),
          {QStringLiteral("Wiersz 2: "),
           QStringLiteral("Cena     :     Cena „922337203.6855” przekracza zakres pola (największa wartość: 922 337 "
                          "203,6854)")}},
         [](const QString &w) { return arkuszZamowienia(PoleZamowienia::Cena, w); }},
        {{QStringLiteral("arkusz pozycji zamówienia"),
          QStringLiteral("ilość"),
          najwiekszaWArkuszu(iloscZamowienia).replace(u',', u'.'),
          nastepna(iloscZamowienia),
          najwiekszaWArkuszu(iloscZamowienia).replace(u',', u'.'),
          {QStringLiteral("Wiersz 2: "),
           QStringLiteral("Ilość     :     Ilość „%1.%2” przekracza zakres pola (największa wartość: %3)")
               .arg(nastepna(iloscZamowienia), QString(iloscZamowienia.miejsca, u'0'),
                    AppGranice::NajwiekszaWartosc(iloscZamowienia))}},
         [](const QString &w) { return arkuszZamowienia(PoleZamowienia::Ilosc, w); }},
        // The line's value with its VAT at 23% in 64 bits: 434 pieces of the largest price at most.
        {{QStringLiteral("arkusz pozycji zamówienia"),
          QStringLiteral("ilość × cena 922 337 203,6854"),
          QStringLiteral("434"),
          QStringLiteral("435"),
          QStringLiteral("400294346399.4600"),
          {QStringLiteral("Wiersz 2: "),
           QStringLiteral("Wartość pozycji (ilość × cena) przekracza zakres pola "
                          "(największa wartość: 401 016 175 515,42)")}},
         [](const QString &w) { return arkuszZamowienia(PoleZamowienia::IloscPrzyNajwiekszejCenie, w); }},
    };
}

bool awariaPolaczenia(const QString &komunikat)
{
    return komunikat.contains(QStringLiteral("Serwer bazy danych Firebird nie może wykonać tej operacji"))
        || komunikat.contains(QStringLiteral("-901"));
}

TEST_F(GraniceImportow, NajwiekszaZapisanaNastepnaOdrzuconaZNazwa)
{
    SerwerNbp nbp;
    int awarie = 0;
    QStringList tabela{QStringLiteral("| import | pole | największa (zapisana) | następna (odrzucona) |")};
    for (const auto &[pole, import] : pola(nbp)) {
        SCOPED_TRACE(QString(pole.import + QStringLiteral(": ") + pole.pole).toStdString());
        const TWynik przyjeta = import(pole.najwieksza);
        EXPECT_EQ(przyjeta.zapisane, pole.zapisana) << przyjeta.komunikaty.join(u'\n').toStdString();
        const TWynik odrzucona = import(pole.nastepna);
        EXPECT_EQ(odrzucona.zapisane, QString());
        // A window with a log of its own reports there; every other import in one box.
        const QString odmowa = odrzucona.dziennik.isNull() ? odrzucona.komunikaty.value(0) : odrzucona.dziennik;
        if (odrzucona.dziennik.isNull()) {
            EXPECT_EQ(odrzucona.komunikaty.size(), 1) << odrzucona.komunikaty.join(u'\n').toStdString();
        }
        for (const QString &czesc : pole.wOdmowie)
            EXPECT_TRUE(odmowa.contains(czesc)) << czesc.toStdString() << "\n" << odmowa.left(500).toStdString();
        for (const TWynik *w : {&przyjeta, &odrzucona})
            awarie += int(std::count_if(w->komunikaty.cbegin(), w->komunikaty.cend(), awariaPolaczenia))
                + int(awariaPolaczenia(w->dziennik));
        tabela << QStringLiteral("| %1 | %2 | %3 (%4) | %5 |")
                      .arg(pole.import, pole.pole, AppGranice::Cytat(pole.najwieksza), przyjeta.zapisane,
                           AppGranice::Cytat(pole.nastepna));
    }
    EXPECT_EQ(awarie, 0);
    std::printf("%s\nconnection-fault boxes: %d\n", qPrintable(tabela.join(u'\n')), awarie);
}

}   // namespace
