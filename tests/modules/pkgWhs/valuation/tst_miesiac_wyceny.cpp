// SPDX-License-Identifier: GPL-3.0-or-later
// A month of warehouse work from the valuation list to the stock value, offscreen, with the real
// period dialog, valuation logic, analysis, export and print: March's documents valued with
// "Wyceń" (February closed before, so March is the first day proposed), the run listed with the
// number of its valued issues, the analysis of April before its valuation listing April's
// zero-priced issue for this login only, March exported with "Eksport" to a file, and the
// stock-value list at the end of March equal to the closing value of the warehouse value print.
// The month lies after every other document of the program, in a warehouse of its own, so that
// the valuation's first day and last valued day are this case's alone.

#include "WycenaTestSupport.h"

#include "Cp1250.h"
#include "FolderChooser.h"
#include "GridTableView.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "Paths.h"
#include "EditorTypes.h"
#include "Editors.h"
#include "ufmMgzWrtLst.h"
#include "ufmWrzLst.h"
#include "ufrWrzDlg.h"
#include "uvynFastReportExport.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>

#include <cmath>
#include <deque>
#include <map>
#include <random>

#include <gtest/gtest.h>

namespace miesiac_wyceny {

using namespace wycena_test;

constexpr int kLogin = 8301;
constexpr int kInnyLogin = 8302;
const QString kEksportAkcja = QStringLiteral("FAST_REPORT_EXPORT");

QString marzec(int d)
{
    return QStringLiteral("2099-03-%1").arg(d, 2, 10, QLatin1Char('0'));
}

QString kwiecien(int d)
{
    return QStringLiteral("2099-04-%1").arg(d, 2, 10, QLatin1Char('0'));
}

QString dzienListy(int miesiac, int d)
{
    return vyn::rtl::DateToStr(QDate(2099, miesiac, d));
}

// The question a run asks before it closes its period (as shown dates); with the first day not over.
QString zamkniecie(const QDate &od, const QDate &doDnia, const QDate &otwarte = {})
{
    return QStringLiteral("Wycena zamknie okres od dnia %1 do dnia %2: dokumentów magazynowych z datą z tego okresu "
                          "nie będzie można już zatwierdzić ani przywrócić do bufora.%3 Czy kontynuować?")
        .arg(
            vyn::rtl::DateToStr(od), vyn::rtl::DateToStr(doDnia),
            otwarte.isValid()
                ? QStringLiteral(" Dni od %1 jeszcze nie minęły i pozostaną otwarte.").arg(vyn::rtl::DateToStr(otwarte))
                : QString());
}

// The dialog's title and dates as it shows them.
QStringList pokazane(QWidget *o)
{
    auto *d = qobject_cast<TfrWrzDlg *>(o);
    if (!d)
        return {};
    return {d->stxTytul->text(), d->dtData_Od->value().toDate().toString(Qt::ISODate),
            d->dtData_Do->value().toDate().toString(Qt::ISODate)};
}

class MiesiacWyceny : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        aplikacjaZRamkami();
        // The print's PDF export, registered here when no earlier case did (and given back after).
        TvynKontener *akcje = IF->Kontenery.Exs(QStringLiteral("TvynAction")) ? IF->Kontenery.Val() : nullptr;
        if (!akcje || !akcje->Exs(kEksportAkcja)) {
            eksportPdf = vynNew<TvynFastReportExport>();
            IF->ActReg(kEksportAkcja, eksportPdf);
        }
    }
    static void TearDownTestSuite()
    {
        if (eksportPdf) {
            IF->ObjUnr(eksportPdf);
            delete eksportPdf;
            eksportPdf = nullptr;
        }
    }
    void SetUp() override
    {
        odNowa();
        pierwszy = klucz("G_DEW_ID");
        zalogowany(kLogin);
        dzis = AppData->Data;
        AppData->Data = QDateTime(QDate(2099, 4, 10), QTime(10, 0));
        host = std::make_unique<QWidget>();
        host->resize(1000, 500);
        whs_test::prawa(QStringLiteral("UPR_MGZ UPR_MGZ_DST UPR_MGZ_WSZ UPR_MGZ_WCN"));   // and the valuation's
        mapaKont = vyn::rtl::basePath(QStringLiteral("kontaSymfonia.ini"));
        poprzedniWybor = vyn::rtl::setFolderChooserFunction(
            [this](const vyn::rtl::FolderRequest &) { return QString(folderEksportu.path()); });
    }
    void TearDown() override
    {
        vyn::rtl::setFolderChooserFunction(std::move(poprzedniWybor));
        QFile::remove(mapaKont);
        whs_test::prawa(QString());
        AppData->Data = dzis;
        zalogowany(1);
        // The closed months would refuse later cases' documents of those days; its documents would
        // stand in the way of the next case's months.
        usunDokumentyPo(pierwszy);
    }

    // A receipt line at its purchase price, approved; its line.
    int przyjecie(int prd, const char *ilosc, const QString &dzien, const char *cenaZakupu)
    {
        const int dew = dokument("PZ", mgz, dzien);
        const int dpz = pozycja(dew, prd, QLatin1String(ilosc), QLatin1String(cenaZakupu));
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_ZAKUPU = %1 WHERE ID = %2")
                    .arg(QLatin1String(cenaZakupu))
                    .arg(dpz));
        EXPECT_EQ(zatwierdz(dew), 1) << dzien.toStdString();
        dokumenty << dew;
        return dpz;
    }
    int wydanie(int prd, const char *ilosc, const QString &dzien)
    {
        const int dpz = ruch("WZ", prd, QLatin1String(ilosc), dzien, QStringLiteral("1"), mgz);
        dokumenty << dokumentPozycji(dpz);
        return dpz;
    }
    template <class T>
    std::unique_ptr<T> otworz(int n, int logika, TAppMapa parametry)
    {
        parametry_ = std::move(parametry);
        return otworzListe<T>(n, logika, &parametry_, host.get());
    }
    // The data rows' values of the column, top to bottom.
    static QStringList kolumna(const TxfmListaBazowa &l, const char *pole)
    {
        QStringList w;
        for (int r = 0; r < l.tvMain->rowCount(); ++r)
            if (l.tvMain->isDataRow(r))
                w << l.tvMain->value(r, QStringLiteral("tvMain") + QLatin1String(pole)).toString().trimmed();
        return w;
    }
    static int wiersz(const TxfmListaBazowa &l, const char *pole, const QString &wartosc)
    {
        for (int r = 0; r < l.tvMain->rowCount(); ++r)
            if (l.tvMain->isDataRow(r)
                && l.tvMain->value(r, QStringLiteral("tvMain") + QLatin1String(pole)).toString().trimmed() == wartosc)
                return r;
        return -1;
    }
    static QString kod(int dew)
    {
        return tekst(QStringLiteral("SELECT KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(dew));
    }

    static inline TvynFastReportExport *eksportPdf = nullptr;
    int mgz = 0;
    QList<int> dokumenty;
    QDateTime dzis;
    QString mapaKont;
    QTemporaryDir folderEksportu, katalogWydrukow;
    vyn::rtl::FolderChooserFunction poprzedniWybor;
    std::unique_ptr<QWidget> host;
    TAppMapa parametry_;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    ModalDriver kierowca;
    int pierwszy = 0;
};

TEST_F(MiesiacWyceny, OdWycenyPrzezAnalizeIEksportDoWartosciMagazynu)
{
    ASSERT_TRUE(folderEksportu.isValid() && katalogWydrukow.isValid());
    // No other case's document lies in or after the months of this one.
    ASSERT_EQ(tekst(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA WHERE DATA_EWIDENCJI >= '2099-02-01' "
                                   "OR DATA_WYSTAWIENIA >= '2099-02-01'")),
              QStringLiteral("0"));
    mgz = whs_test::magazyn(QStringLiteral("MWRZ-M"), QStringLiteral("MWRZ"));
    // February was valued and closed before.
    const int luty = run(QStringLiteral("2099-02-01"), QStringLiteral("2099-02-28"));
    wykonaj(QStringLiteral("UPDATE WYCENA_ROZCHODU SET ZAMKNIETA = 1, DATA_WYCENY = '2099-03-01', "
                           "LICZBA_WYCENIONYCH_POZYCJI = 7 WHERE ID = %1")
                .arg(luty));

    // March: product A received 10 @ 5.00 and 10 @ 6.00, issued 12 and 3; product B received 4 @
    // 2.50 and issued whole. April: product C received at no price and issued.
    const int a = produkt(1), b = produkt(1), c = produkt(1);
    przyjecie(a, "10", marzec(2), "5");
    przyjecie(b, "4", marzec(3), "2.5");
    przyjecie(a, "10", marzec(5), "6");
    const int wzA1 = wydanie(a, "12", marzec(10));
    const int wzB = wydanie(b, "4", marzec(15));
    const int wzA2 = wydanie(a, "3", marzec(20));
    const QList<int> marcowe = dokumenty;
    przyjecie(c, "3", kwiecien(2), "0");
    const int wzC = wydanie(c, "2", kwiecien(6));
    const QList<int> kwietniowe = dokumenty.mid(marcowe.size());

    auto wyceny = otworz<TfmWrzLst>(IDX("MI_WRZ"), IDX("MI_WRZ"), {});
    ASSERT_TRUE(wyceny);
    EXPECT_EQ(kolumna(*wyceny, "ID"), QStringList{QString::number(luty)});

    // "Wyceń": the day after February proposed, the end of March by default.
    QStringList okno;
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    kierowca.then([&](QWidget *o) { okno = pokazane(o); }).press(QStringLiteral("btZatwierdz"));
    wyceny->sbWycen->click();
    EXPECT_EQ(kierowca.pending(), 0);
    kierowca.clear();
    EXPECT_EQ(okno, (QStringList{QStringLiteral(" · OKRES WYCENY MAGAZYNÓW · "), marzec(1), marzec(31)}));
    EXPECT_EQ(komunikaty.texts(), QStringList{zamkniecie(QDate(2099, 3, 1), QDate(2099, 3, 31))});
    EXPECT_EQ(szczegoly(wzA1), QStringLiteral("10.00@5.00 2.00@6.00"));
    EXPECT_EQ(szczegoly(wzA2), QStringLiteral("3.00@6.00"));
    EXPECT_EQ(cena(wzA1) + u' ' + cena(wzB) + u' ' + cena(wzA2), QStringLiteral("5.17 2.50 6.00"));
    // March's documents booked, April's not.
    const auto ksiegowane = [](const QList<int> &ids) {
        QStringList w;
        for (const int id : ids)
            w << tekst(QStringLiteral("SELECT ZAKSIEGOWANY FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(id));
        return w.join(QString());
    };
    EXPECT_EQ(ksiegowane(marcowe), QStringLiteral("111111"));
    EXPECT_EQ(ksiegowane(kwietniowe), QStringLiteral("00"));

    // The run is listed (read again after the dialog) with the number of March's valued issues.
    ASSERT_EQ(kolumna(*wyceny, "ID").size(), 2);
    const int r = wiersz(*wyceny, "DATA_OD", dzienListy(3, 1));
    ASSERT_GE(r, 0) << kolumna(*wyceny, "DATA_OD").join(u' ').toStdString();
    const auto pole = [&](const char *p) {
        return wyceny->tvMain->value(r, QStringLiteral("tvMain") + QLatin1String(p)).toString().trimmed();
    };
    EXPECT_EQ(pole("DATA_DO"), dzienListy(3, 31));
    EXPECT_EQ(pole("LICZBA_WYCENIONYCH_POZYCJI").toInt(), 3);
    EXPECT_EQ(pole("EKSPORT").toInt(), 0);
    EXPECT_EQ(pole("DATA_WYCENY"), dzienListy(4, 10));
    EXPECT_EQ(wyceny->tvMain->footerText(0), QStringLiteral("2 pozycje"));
    EXPECT_EQ(wyceny->tvMain->footerText(1), QStringLiteral("10"));
    const int marcowa = pole("ID").toInt();
    EXPECT_EQ(tekst(QStringLiteral("SELECT ZAMKNIETA FROM WYCENA_ROZCHODU WHERE ID = %1").arg(marcowa)),
              QStringLiteral("1"));

    // "Analiza" before April's valuation: April proposed; the findings tab opens for this login,
    // and its list shows the zero-priced issue alone, not another login's finding.
    KontrolerZapisujacy kontroler;
    IF->FrameControllers.InsOvr(QStringLiteral("MAIN"), &kontroler);
    wykonaj(QStringLiteral("INSERT INTO TESTY (TEST_ID, CO_KOD, CO_ID, ILOSC, CENA, OPIS, FK_LGW) VALUES ('WYCENA', "
                           "'DPZ', %1, 1, 0, 'Obca', %2)")
                .arg(wzA1)
                .arg(kInnyLogin));
    kierowca.then([&](QWidget *o) { okno = pokazane(o); }).press(QStringLiteral("btZatwierdz"));
    wyceny->sbSymulacja->click();
    kierowca.clear();
    IF->FrameControllers.Del(QStringLiteral("MAIN"));
    EXPECT_EQ(okno, (QStringList{QStringLiteral(" · OKRES WYCENY MAGAZYNÓW · "), kwiecien(1), kwiecien(30)}));
    EXPECT_EQ(kontroler.parametry[QStringLiteral("FK_LGW")], QString::number(kLogin));
    auto testy = otworz<TfmTwcrzLst>(IDX("MI_TWCRZ"), -1,
                                     {{QStringLiteral("FK_LGW"), kontroler.parametry[QStringLiteral("FK_LGW")]},
                                      {QStringLiteral("_@TITLE"), kontroler.parametry[QStringLiteral("_@TITLE")]}});
    ASSERT_TRUE(testy);
    EXPECT_EQ(testy->getTitle(), QStringLiteral(" · ANALIZA PRZED WYCENĄ · "));
    EXPECT_EQ(kolumna(*testy, "OPIS"), QStringList{QStringLiteral("Pozycja rozchodu otrzyma zerową cenę zakupu.")});
    EXPECT_EQ(kolumna(*testy, "DEW_KOD"), QStringList{kod(dokumentPozycji(wzC))});
    EXPECT_EQ(kolumna(*testy, "PRD_KOD"), QStringList{QStringLiteral("WRZ-%1").arg(c)});
    auto wszystkie = otworz<TfmTwcrzLst>(IDX("MI_TWCRZ"), -1, {{QStringLiteral("FK_LGW"), QStringLiteral("0")}});
    ASSERT_TRUE(wszystkie);
    EXPECT_TRUE(kolumna(*wszystkie, "OPIS").contains(QStringLiteral("Obca")));
    // The analysis is no run: the valuation list and March's prices stay.
    wyceny->Refresh(0);
    EXPECT_EQ(kolumna(*wyceny, "ID").size(), 2);
    EXPECT_EQ(cena(wzA1), QStringLiteral("5.17"));
    host->show();
    whs_test::zrzut(testy.get(), "miesiac_twcrzlst.png");

    // "Eksport" of March: the run's period shown, the file written with March's documents of the
    // warehouse, and the row marked as exported.
    {
        QFile mapa(mapaKont);
        ASSERT_TRUE(mapa.open(QIODevice::WriteOnly | QIODevice::Truncate));
        mapa.write(QByteArrayLiteral("[MWRZ]\r\nPZ=330/201\r\nWZ=731/330\r\n"));
    }
    wyceny->tvMain->setFocusedRow(wiersz(*wyceny, "ID", QString::number(marcowa)));
    ASSERT_EQ(wyceny->BiezaceId(), marcowa);
    komunikaty.clear();
    kierowca.then([&](QWidget *o) { okno = pokazane(o); }).press(QStringLiteral("btZatwierdz"));
    wyceny->sbEksport->click();
    kierowca.clear();
    EXPECT_EQ(okno, (QStringList{QStringLiteral(" · EKSPORT DOKUMENTÓW MAGAZYNOWYCH · "), marzec(1), marzec(31)}));
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Plik 'DokumentyMagazynowe.txt' został zapisany we wskazanej lokalizacji.")});
    QFile plik(QDir(folderEksportu.path()).filePath(QStringLiteral("DokumentyMagazynowe.txt")));
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    const QString zapisany = vyn::rtl::fromCp1250(plik.readAll());
    EXPECT_EQ(zapisany.count(QStringLiteral("Dokument{")), marcowe.size()) << zapisany.toStdString();
    for (const int dew : marcowe)
        EXPECT_TRUE(zapisany.contains(kod(dew))) << kod(dew).toStdString();
    for (const int dew : kwietniowe)
        EXPECT_FALSE(zapisany.contains(kod(dew))) << kod(dew).toStdString();
    const int eksportowany = wiersz(*wyceny, "ID", QString::number(marcowa));
    ASSERT_GE(eksportowany, 0);
    EXPECT_EQ(wyceny->tvMain->value(eksportowany, QStringLiteral("tvMainEKSPORT")).toInt(), 1);
    whs_test::zrzut(wyceny.get(), "miesiac_wrzlst.png");

    // April valued after the analysis, its zero price accepted: the third run, of one issue, closed
    // up to yesterday.
    komunikaty.clear();
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    kierowca
        .then([&](QWidget *o) {
            okno = pokazane(o);
            if (auto *d = qobject_cast<TfrWrzDlg *>(o))
                d->ckAkceptujCenyZerowe->setValue(true);
        })
        .press(QStringLiteral("btZatwierdz"));
    wyceny->sbWycen->click();
    kierowca.clear();
    EXPECT_EQ(okno, (QStringList{QStringLiteral(" · OKRES WYCENY MAGAZYNÓW · "), kwiecien(1), kwiecien(30)}));
    EXPECT_EQ(komunikaty.texts().value(0), zamkniecie(QDate(2099, 4, 1), QDate(2099, 4, 9), QDate(2099, 4, 10)));
    EXPECT_TRUE(komunikaty.lastText().startsWith(QStringLiteral("UWAGA! Wybrano opcję zamknięcia okresu")));
    const int kwietniowa = wiersz(*wyceny, "DATA_OD", dzienListy(4, 1));
    ASSERT_GE(kwietniowa, 0);
    EXPECT_EQ(wyceny->tvMain->value(kwietniowa, QStringLiteral("tvMainLICZBA_WYCENIONYCH_POZYCJI")).toInt(), 1);
    EXPECT_EQ(wyceny->tvMain->footerText(0), QStringLiteral("3 pozycje"));
    EXPECT_EQ(cena(wzC), QStringLiteral("0.00"));
    EXPECT_EQ(ksiegowane(kwietniowe), QStringLiteral("11"));

    // At each month's end the stock-value list and the print of the month agree: the print opens
    // with the value before the month and closes with the list's value. March: A's 5 left @ 6.00,
    // B's nothing; April adds C's 1 left at no price.
    struct Koniec
    {
        int miesiac, dzien;
        QStringList produkty;
        const char *wartosc, *pozycji;
        double otwarcie;
    };
    const Koniec konce[] = {
        {3, 31, {QString::number(a)}, "30,00", "1 pozycja", 0.0},
        {4, 30, {QString::number(a), QString::number(c)}, "30,00", "2 pozycje", 30.0},
    };
    for (const Koniec &k : konce) {
        const QString koniec = dzienListy(k.miesiac, k.dzien);
        auto wartoscMgz = otworz<TfmMgzWrtLst>(
            IDX("MI_MGZWRT"), -1,
            {{QStringLiteral("FK_MGZ"), QString::number(mgz)}, {QStringLiteral("DATE_TO"), koniec}});
        ASSERT_TRUE(wartoscMgz);
        QStringList produkty = kolumna(*wartoscMgz, "ID");
        // Keys compared as texts on both sides (the keys of 98 and 100 sort apart as numbers).
        QStringList oczekiwane = k.produkty;
        produkty.sort();
        oczekiwane.sort();
        EXPECT_EQ(produkty, oczekiwane) << k.miesiac;
        EXPECT_EQ(wartoscMgz->tvMain->footerText(0), QLatin1String(k.wartosc)) << k.miesiac;
        EXPECT_EQ(wartoscMgz->tvMain->footerText(1), QLatin1String(k.pozycji)) << k.miesiac;
        const QString plikPdf = katalogWydrukow.filePath(QStringLiteral("mgzoddo_%1.pdf").arg(k.miesiac));
        TAppMapa parametry{{QStringLiteral("MGZ_ID"), QString::number(mgz)},
                           {QStringLiteral("DATA_OD"), dzienListy(k.miesiac, 1)},
                           {QStringLiteral("DATA_DO"), koniec},
                           {QStringLiteral("_@EXPORT_FILE_NAME"), plikPdf}};
        TAppMapa zmienne;
        ASSERT_GT(AppIF->Prints.Val(IDX("PI_MOD"))(0, IDX("MI_MGZWRT"), QStringLiteral("Wydruk"), nullptr, &parametry,
                                                   &zmienne),
                  0)
            << k.miesiac;
        EXPECT_EQ(zmienne[QStringLiteral("SALDO_POCZ")].toDouble(), k.otwarcie) << k.miesiac;
        const QString pdf = whs_test::pdfText(plikPdf);
        EXPECT_TRUE(pdf.contains(
            QStringLiteral("Saldo końcowe na dzień %1: %2").arg(koniec, wartoscMgz->tvMain->footerText(0))))
            << pdf.toStdString();
        if (k.miesiac == 3)
            whs_test::zrzut(wartoscMgz.get(), "miesiac_mgzwrtlst.png");
    }
}

// ---- a seeded month ----

// What is left of a product at one purchase price: quantity and value in grosze.
struct Warstwa
{
    long long ilosc = 0, wartosc = 0;
    bool operator==(const Warstwa &) const = default;
};
using Warstwy = std::map<std::pair<int, long long>, Warstwa>;   // (product, price in grosze)

long long grosze(double kwota)
{
    return std::llround(kwota * 100.0);
}

// The value list's rows: (product, price) -> quantity and value, each group once.
Warstwy wierszeWartosci(const TxfmListaBazowa &l)
{
    Warstwy w;
    for (int r = 0; r < l.tvMain->rowCount(); ++r) {
        if (!l.tvMain->isDataRow(r))
            continue;
        const auto pole = [&](const char *p) {
            return l.tvMain->value(r, QStringLiteral("tvMain") + QLatin1String(p));
        };
        Warstwa &x = w[{pole("ID").toInt(), grosze(pole("CENA_ZAKUPU").toDouble())}];
        x.ilosc += std::llround(pole("ILOSC").toDouble());
        x.wartosc += grosze(pole("WARTOSC").toDouble());
    }
    return w;
}

// A footer amount ("1 234,56") in grosze.
long long kwotaStopki(QString tekst)
{
    tekst.remove(u' ').remove(QChar(0xA0)).replace(u',', u'.');
    return grosze(tekst.toDouble());
}

std::string opis(const Warstwy &w)
{
    std::string t;
    for (const auto &[k, x] : w)
        t += std::to_string(k.first) + "@" + std::to_string(k.second) + ":" + std::to_string(x.ilosc) + "/"
            + std::to_string(x.wartosc) + " ";
    return t;
}

// March 2100 in a warehouse of its own: three FIFO products received at random prices and issued in
// random quantities on random days (a product receives or issues at most once a day). An
// independent FIFO over the same moves gives what is left of each receipt at each day. The
// stock-value list (each product at each purchase price) and its footer agree with it to the grosz
// on the 14th and at the month's end, before the month is valued (the issues at the prices of the
// batches they took) and after "Wyceń"; the valuation list counts the month's issues, and the stock
// list each product's quantity. The month's documents go at the end, so that the other case still
// finds no document after its own months.
TEST_F(MiesiacWyceny, LosowyMiesiacZgadzaSieZNiezaleznaSuma)
{
    AppData->Data = QDateTime(QDate(2100, 4, 10), QTime(10, 0));
    host->resize(1500, 350);   // the pictures show the price and value columns
    mgz = whs_test::magazyn(QStringLiteral("MWRZ-L"), QStringLiteral("MWRZL"));
    const int luty = run(QStringLiteral("2100-02-01"), QStringLiteral("2100-02-28"));
    wykonaj(
        QStringLiteral("UPDATE WYCENA_ROZCHODU SET ZAMKNIETA = 1, DATA_WYCENY = '2100-03-01' WHERE ID = %1").arg(luty));
    const auto dzien = [](int d) { return QStringLiteral("2100-03-%1").arg(d, 2, 10, QLatin1Char('0')); };
    const auto naLiscie = [](int d) { return vyn::rtl::DateToStr(QDate(2100, 3, d)); };
    struct Ruch
    {
        int dzien, prd, ilosc;   // ilosc > 0 a receipt, < 0 an issue
        long long cena;          // a receipt's price in grosze
    };
    std::vector<Ruch> ruchy;
    std::vector<int> produkty;
    for (int i = 0; i < 3; ++i)
        produkty.push_back(produkt(1));
    std::mt19937 los(242);
    std::map<int, int> naStanie;
    for (int d = 1; d <= 28; ++d)
        for (const int prd : produkty) {
            const int rzut = int(los() % 10);
            if (rzut < 4) {
                const Ruch r{d, prd, 1 + int(los() % 9), 100 + int(los() % 900)};
                przyjecie(prd, QByteArray::number(r.ilosc).constData(), dzien(d),
                          QByteArray::number(double(r.cena) / 100.0, 'f', 2).constData());
                naStanie[prd] += r.ilosc;
                ruchy.push_back(r);
            } else if (rzut < 8 && naStanie[prd] > 0) {
                const int ile = 1 + int(los() % unsigned(naStanie[prd]));
                wydanie(prd, QByteArray::number(ile).constData(), dzien(d));
                naStanie[prd] -= ile;
                ruchy.push_back({d, prd, -ile, 0});
            }
        }
    const auto wydan = std::count_if(ruchy.begin(), ruchy.end(), [](const Ruch &r) { return r.ilosc < 0; });
    ASSERT_GT(wydan, 10);
    // The independent FIFO: the receipts' rests up to the day, merged by price.
    const auto niezalezne = [&](int doDnia) {
        std::map<int, std::deque<std::pair<long long, long long>>> kolejki;   // product: (price, quantity)
        for (const Ruch &r : ruchy) {
            if (r.dzien > doDnia)
                break;
            auto &k = kolejki[r.prd];
            if (r.ilosc > 0)
                k.emplace_back(r.cena, r.ilosc);
            for (long long reszta = -r.ilosc; reszta > 0;) {
                const long long wez = std::min(reszta, k.front().second);
                k.front().second -= wez;
                reszta -= wez;
                if (k.front().second == 0)
                    k.pop_front();
            }
        }
        Warstwy w;
        for (const auto &[prd, k] : kolejki)
            for (const auto &[cena, ilosc] : k) {
                Warstwa &x = w[{prd, cena}];
                x.ilosc += ilosc;
                x.wartosc += ilosc * cena;
            }
        return w;
    };
    const auto zgodne = [&](const char *kiedy, const char *zrzut) {
        for (const int d : {14, 31}) {
            SCOPED_TRACE(std::string(kiedy) + " " + std::to_string(d));
            auto lista = otworz<TfmMgzWrtLst>(
                IDX("MI_MGZWRT"), -1,
                {{QStringLiteral("FK_MGZ"), QString::number(mgz)}, {QStringLiteral("DATE_TO"), naLiscie(d)}});
            ASSERT_TRUE(lista);
            const Warstwy oczekiwane = niezalezne(d);
            const Warstwy pokazane = wierszeWartosci(*lista);
            EXPECT_EQ(pokazane, oczekiwane) << "list: " << opis(pokazane) << "\nFIFO: " << opis(oczekiwane);
            long long suma = 0;
            for (const auto &[k, x] : oczekiwane)
                suma += x.wartosc;
            EXPECT_EQ(kwotaStopki(lista->tvMain->footerText(0)), suma);
            if (d == 31)
                whs_test::zrzut(lista.get(), zrzut);
        }
    };
    zgodne("przed wyceną", "losowy_przed_wycena.png");

    auto wyceny = otworz<TfmWrzLst>(IDX("MI_WRZ"), IDX("MI_WRZ"), {});
    ASSERT_TRUE(wyceny);
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    kierowca.press(QStringLiteral("btZatwierdz"));
    wyceny->sbWycen->click();
    EXPECT_EQ(kierowca.pending(), 0);
    kierowca.clear();
    EXPECT_EQ(komunikaty.texts(), QStringList{zamkniecie(QDate(2100, 3, 1), QDate(2100, 3, 31))});
    const int r = wiersz(*wyceny, "DATA_OD", naLiscie(1));
    ASSERT_GE(r, 0);
    EXPECT_EQ(wyceny->tvMain->value(r, QStringLiteral("tvMainLICZBA_WYCENIONYCH_POZYCJI")).toInt(), int(wydan));
    zgodne("po wycenie", "losowy_po_wycenie.png");

    auto stany = otworz<TfmMgzWrtLst>(IDX("MI_MGZWRT"), -1,
                                      {{QStringLiteral("FK_MGZ"), QString::number(mgz)},
                                       {QStringLiteral("DATE_TO"), naLiscie(31)},
                                       {QStringLiteral("STAN_MAGAZYNU"), QStringLiteral("1")}});
    ASSERT_TRUE(stany);
    std::map<int, int> pokazane;
    for (int w = 0; w < stany->tvMain->rowCount(); ++w)
        if (stany->tvMain->isDataRow(w))
            pokazane[stany->tvMain->value(w, QStringLiteral("tvMainID")).toInt()] +=
                int(std::llround(stany->tvMain->value(w, QStringLiteral("tvMainILOSC")).toDouble()));
    std::erase_if(naStanie, [](const auto &p) { return p.second == 0; });
    EXPECT_EQ(pokazane, naStanie);

    odNowa();
    for (auto d = dokumenty.crbegin(); d != dokumenty.crend(); ++d)
        EXPECT_GT(wartosc(QStringLiteral("EXECUTE PROCEDURE P_DEW_USUN(%1)").arg(*d)).toInt(), 0) << *d;
}

}   // namespace miesiac_wyceny
