// SPDX-License-Identifier: GPL-3.0-or-later
// The financial operations list: the user's register and default report at start, "WSZYSTKIE",
// "Tylko otwarte", the fixed restrictions of its parameters (a parameter that is no key restricts
// to nothing), the balance and its colour, "Wpłata" / "Wypłata" with and without a register, the
// settlements tab by right, the buttons hidden when editing is off, a disbursement's amounts red.

#include "AppDmTestSupport.h"
#include "CshTestSupport.h"
#include "DataSetModel.h"
#include "EditorTypes.h"
#include "ImageList.h"
#include "Regional.h"
#include "StatementyTestSupport.h"
#include "uAppRepozytoria.h"
#include "uLogCommon.h"
#include "ufmFnnLst.h"
#include "uvynWygladKomorek.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <functional>
#include <tuple>

using namespace csh_test;

namespace {

QStringList pozycje(const vyn::widgets::ComboBoxEdit *wybor)
{
    QStringList p;
    if (const auto *c = qobject_cast<const QComboBox *>(wybor->inputWidget()))
        for (int i = 0; i < c->count(); ++i)
            p << c->itemText(i);
    return p;
}

QString wybrana(const vyn::widgets::ComboBoxEdit *wybor)
{
    const auto *c = qobject_cast<const QComboBox *>(wybor->inputWidget());
    return c ? c->currentText() : QString();
}

// `ile` operations of the report set-based, keys from `pierwszy` down to it: many a day over 20
// days from `od`, keys not in date order; every third a disbursement.
void wypelnij(const QString &rkb, const char *od, int ile, int pierwszy)
{
    wykonaj(QStringLiteral("INSERT INTO FINANSE (ID, FK_RKB, KIERUNEK, DATA_WYSTAWIENIA, KWOTA) "
                           "SELECT %1 + %3 - N, %2, IIF(MOD(N, 3) = 2, -1, 1), "
                           "DATEADD(MOD(N * 7, 20) DAY TO DATE '%4'), 1 + MOD(N, 9) "
                           "FROM LICZBY_KOLEJNE WHERE N < %3")
                .arg(QString::number(pierwszy), rkb, QString::number(ile), QLatin1String(od)));
}

// Two registers: the first with a closed report of 150 operations in January and an open one of
// 400 in February, the other with an open report of `obcych` over the quarter; the codes begin with
// the prefix; the reports' operations are keyed from `pierwszy` + 1, + 1001 and + 2001.
struct DwaRejestry
{
    QString rbn, inny, zamkniety, otwarty, obcy;
};

DwaRejestry dwaRejestry(const QString &przedrostek, int rok, int pierwszy, int obcych)
{
    const auto data = [rok](const char *dzien) -> QByteArray { return QString::number(rok).toLatin1() + dzien; };
    DwaRejestry r;
    r.rbn = rejestr(przedrostek + QStringLiteral("-REJESTR"));
    r.inny = rejestr(przedrostek + QStringLiteral("-INNY"));
    r.zamkniety =
        raport(r.rbn, przedrostek + QStringLiteral("-R1"), data("-01-01").constData(), data("-01-31").constData());
    r.otwarty =
        raport(r.rbn, przedrostek + QStringLiteral("-R2"), data("-02-01").constData(), data("-02-28").constData());
    r.obcy =
        raport(r.inny, przedrostek + QStringLiteral("-OBCY"), data("-01-01").constData(), data("-03-31").constData());
    wypelnij(r.zamkniety, data("-01-05").constData(), 150, pierwszy);
    zamknij(r.zamkniety);
    wypelnij(r.otwarty, data("-02-03").constData(), 400, pierwszy + 1000);
    wypelnij(r.obcy, data("-01-10").constData(), obcych, pierwszy + 2000);
    return r;
}

// The operations the database itself chooses by the condition over FINANSE F and its report R, in
// date-then-key order.
QStringList zBazy(const QString &warunek, const char *kierunek = "ASC")
{
    const QString lista =
        tekst(QStringLiteral("SELECT LIST(ID, ',') FROM (SELECT F.ID FROM FINANSE F LEFT JOIN RAPORTY_KB R ON R.ID = "
                             "F.FK_RKB WHERE 1 = 1 %1 ORDER BY F.DATA_WYSTAWIENIA %2, F.ID %2)")
                  .arg(warunek, QLatin1String(kierunek)));
    return lista.split(u',', Qt::SkipEmptyParts);
}

class CshOperacjeLista : public Csh
{
protected:
    void SetUp() override
    {
        Csh::SetUp();
        AppData->Uzytkownik()[QStringLiteral("FK_RBN")] = QStringLiteral("0");
        rodzic.resize(1000, 500);
    }
    void TearDown() override { AppData->Uzytkownik()[QStringLiteral("FK_RBN")] = QStringLiteral("0"); }

    TfmFnnLst *lista(TAppMapa params = {})
    {
        m_params = std::move(params);
        return qobject_cast<TfmFnnLst *>(AppIF->fmLista(kFnn, kFnn, kFnn, &m_params, &rodzic));
    }

    // Chooses the text in the picker as the user does.
    static void wybierz(vyn::widgets::ComboBoxEdit *wybor, const QString &kod)
    {
        auto *c = qobject_cast<QComboBox *>(wybor->inputWidget());
        ASSERT_NE(c, nullptr);
        const int i = c->findText(kod);
        ASSERT_GE(i, 0) << kod.toStdString();
        c->setCurrentIndex(i);
        Q_EMIT c->activated(i);
    }
    static void wybierzRejestr(TfmFnnLst &l, const QString &kod) { wybierz(l.cbRejestr, kod); }
    static void wybierzRaport(TfmFnnLst &l, const QString &kod)
    {
        wybierz(l.cbRaport, kod);
        ASSERT_EQ(wybrana(l.cbRaport), kod);
    }

    QWidget rodzic;

private:
    TAppMapa m_params;
};

TEST_F(CshOperacjeLista, RejestrRaportITylkoOtwarte)
{
    const QString rbn = rejestr(QStringLiteral("FL-REJESTR"));
    const QString inny = rejestr(QStringLiteral("FL-INNY"));
    const QString zamkniety = raport(rbn, QStringLiteral("FL-R1"), "2029-09-01", "2029-09-07");
    const QString otwarty = raport(rbn, QStringLiteral("FL-R2"), "2029-09-08", "2029-09-14");
    const QString obcy = raport(inny, QStringLiteral("FL-OBCY"), "2029-09-01", "2029-09-30");
    const QString wZamknietym = operacja(zamkniety, QStringLiteral("10.00"), "2029-09-02");
    zamknij(zamkniety);
    const QString wOtwartym = operacja(otwarty, QStringLiteral("-30.00"), "2029-09-09");
    const QString wObcym = operacja(obcy, QStringLiteral("5.00"), "2029-09-03");

    // A user without a register: everything, no balance.
    TfmFnnLst *wszystko = lista();
    ASSERT_NE(wszystko, nullptr);
    EXPECT_EQ(wszystko->getTitle(), QStringLiteral(" · LISTA OPERACJI FINANSOWYCH · "));
    EXPECT_EQ(wybrana(wszystko->cbRejestr), QStringLiteral("WSZYSTKIE"));
    EXPECT_EQ(wybrana(wszystko->cbRaport), QStringLiteral("WSZYSTKIE"));
    // Every operation, beyond the first block the grid shows when other cases left many.
    EXPECT_EQ(wszystko->dsMain->dataSet()->totalCount(), liczba(QStringLiteral("SELECT COUNT(*) FROM FINANSE")));
    EXPECT_FALSE(wszystko->laSaldo->isVisible());
    EXPECT_TRUE(wszystko->sbKlonuj->isHidden());
    EXPECT_EQ(wszystko->sbDodaj->text(), QStringLiteral("Wypłata"));
    // The toolbar's pictures: "Wpłata" 18, "Wypłata" 19, "Importuj" 72 of the buttons' image list.
    const vyn::widgets::ImageList *obrazki = TAppRepozytoria::ListaObrazow(QStringLiteral("ilButtons"));
    ASSERT_NE(obrazki, nullptr);
    const std::pair<QToolButton *, int> obrazy[] = {
        {wszystko->sbDodajKp, 18}, {wszystko->sbDodaj, 19}, {wszystko->sbImport, 72}};
    for (const auto &[przycisk, obrazek] : obrazy) {
        EXPECT_FALSE(przycisk->icon().isNull()) << obrazek;
        EXPECT_EQ(przycisk->icon().cacheKey(), obrazki->icon(obrazek).cacheKey()) << obrazek;
    }
    // A disbursement's two amounts in red, a receipt's in the default colour.
    const QStringList klucze = wierszeListy(*wszystko, "ID");
    int wiersz = 0;
    for (int r = 0; r < wszystko->tvMain->rowCount(); ++r) {
        if (!wszystko->tvMain->isDataRow(r))
            continue;
        const QString id = klucze.value(wiersz++);
        if (id != wOtwartym && id != wZamknietym)
            continue;
        for (const char *pole : {"WARTOSC", "RD_WALUTA_WARTOSC"}) {
            SCOPED_TRACE(pole);
            const QColor kolor = vyn::views::wygladKomorki(*wszystko->tvMain, r, QLatin1String(pole)).kolor;
            EXPECT_EQ(kolor, id == wOtwartym ? QColor(Qt::red) : QColor()) << id.toStdString();
        }
    }

    // The user's register: its open report is the default, with the balance.
    AppData->Uzytkownik()[QStringLiteral("FK_RBN")] = rbn;
    TfmFnnLst *l = lista();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(wybrana(l->cbRejestr), QStringLiteral("FL-REJESTR"));
    EXPECT_EQ(l->Raport(), otwarty.toInt());
    EXPECT_EQ(wierszeListy(*l, "ID"), QStringList{wOtwartym});
    EXPECT_EQ(pozycje(l->cbRaport), (QStringList{"WSZYSTKIE", "FL-R1", "FL-R2"}));
    zrzutOkna(&rodzic, "csh_operacje_lista");
    const QString saldo = tekst(QStringLiteral("SELECT SALDO_BZ FROM RAPORTY_KB WHERE ID = ") + otwarty);
    EXPECT_FALSE(l->laSaldo->isHidden());
    EXPECT_TRUE(l->laSaldo->text().startsWith(QStringLiteral("SALDO: "))) << l->laSaldo->text().toStdString();
    EXPECT_TRUE(l->laSaldo->text().endsWith(QStringLiteral(" PLN")));
    EXPECT_EQ(l->laSaldo->palette().color(QPalette::WindowText) == QColor(Qt::red), saldo.toDouble() < 0);

    // Another register without an open report: "WSZYSTKIE" and that register's operations.
    wybierzRejestr(*l, QStringLiteral("FL-INNY"));
    zamknij(obcy);
    wybierzRejestr(*l, QStringLiteral("FL-INNY"));
    EXPECT_EQ(l->Raport(), 0);
    EXPECT_EQ(wierszeListy(*l, "ID"), QStringList{wObcym});
    EXPECT_FALSE(l->laSaldo->isVisible());

    // "Tylko otwarte" in the first register with no report chosen: open reports only.
    wybierzRejestr(*l, QStringLiteral("FL-REJESTR"));
    l->sbTylkoOtwarte->click();
    EXPECT_EQ(pozycje(l->cbRaport), (QStringList{"WSZYSTKIE", "FL-R2"}));
    l->UstawRaportDomyslnyUzt(QStringLiteral("0"));
    EXPECT_EQ(l->Raport(), 0);
    const QStringList otwarte = wierszeListy(*l, "ID");
    EXPECT_TRUE(otwarte.contains(wOtwartym));
    EXPECT_FALSE(otwarte.contains(wZamknietym));
    // And with "WSZYSTKIE" registers: the open reports of every register, none of the closed ones.
    wybierzRejestr(*l, QStringLiteral("WSZYSTKIE"));
    EXPECT_EQ(l->Rejestr(), 0);
    EXPECT_EQ(l->Raport(), 0);
    const QStringList wszystkieOtwarte = wierszeListy(*l, "ID");
    EXPECT_EQ(wszystkieOtwarte.size(),
              liczba(QStringLiteral("SELECT COUNT(*) FROM FINANSE F JOIN RAPORTY_KB R ON R.ID = F.FK_RKB "
                                    "WHERE R.STATUS = 0")));
    EXPECT_TRUE(wszystkieOtwarte.contains(wOtwartym));
    EXPECT_FALSE(wszystkieOtwarte.contains(wZamknietym));
    EXPECT_FALSE(wszystkieOtwarte.contains(wObcym));
    EXPECT_EQ(komunikaty.count(), 0);
}

// The footer's sum under the base-currency amount counts a disbursement negative, as the balance
// does: on a report opened from nothing the two agree.
TEST_F(CshOperacjeLista, StopkaRownaSaldu)
{
    const struct
    {
        const char *kod;
        QStringList kwoty;
        const char *suma;
    } przypadki[] = {
        {"FS-MIX", {"125.00", "-40.00"}, "85,00"},
        {"FS-MINUS", {"-40.00", "-10.50", "5.00"}, "-45,50"},
        {"FS-PLUS", {"0.25", "99.75"}, "100,00"},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.kod);
        const QString rbn = rejestr(QLatin1String(p.kod));
        const QString rkb = raport(rbn, QLatin1String(p.kod) + QStringLiteral("-R"), "2029-10-01", "2029-10-31");
        for (const QString &k : p.kwoty)
            operacja(rkb, k, "2029-10-05");
        AppData->Uzytkownik()[QStringLiteral("FK_RBN")] = rbn;
        TfmFnnLst *l = lista();
        ASSERT_NE(l, nullptr);
        ASSERT_EQ(l->Raport(), rkb.toInt());
        rodzic.show();
        QCoreApplication::processEvents();   // the footer's sums are queued after the rows
        const int kolumna = l->tvMain->columnIndex(QStringLiteral("tvMainRD_WALUTA_WARTOSC"));
        ASSERT_GE(kolumna, 0);
        QString suma;
        for (int i = 0; i < int(l->tvMain->footerSummaries().size()); ++i)
            if (l->tvMain->footerSummaries()[size_t(i)].column == u"tvMainRD_WALUTA_WARTOSC")
                suma = l->tvMain->footerText(i).replace(QChar(0xA0), u' ');
        EXPECT_EQ(suma, QLatin1String(p.suma));
        EXPECT_EQ(l->laSaldo->text().replace(QChar(0xA0), u' '),
                  QStringLiteral("SALDO: ") + QLatin1String(p.suma) + QStringLiteral(" PLN"));
        rodzic.hide();
    }
}

// Under "Wartość w PLN" the footer and the group footers add złoty: each operation's PLN amount with
// its direction's sign, whatever the register's currency (a euro register among them).
TEST_F(CshOperacjeLista, StopkaWPlnPrzyDwochWalutach)
{
    const QString eur = rejestr(QStringLiteral("FW-EUR"), QString(), QStringLiteral("2"));
    const QString pln = rejestr(QStringLiteral("FW-PLN"));
    const QString rkbEur = raport(eur, QStringLiteral("FW-EUR-R"), "2029-11-01", "2029-11-30");
    const QString rkbPln = raport(pln, QStringLiteral("FW-PLN-R"), "2029-11-01", "2029-11-30");
    // 100.00 EUR in and 20.00 EUR out at 4.3000 (430.00 - 86.00), 50.00 PLN in and 10.50 PLN out.
    const std::tuple<QString, int, const char *, const char *> operacje[] = {{rkbEur, 1, "100.00", "4.3"},
                                                                             {rkbEur, -1, "20.00", "4.3"},
                                                                             {rkbPln, 1, "50.00", "1"},
                                                                             {rkbPln, -1, "10.50", "1"}};
    for (const auto &[rkb, kierunek, kwota, kurs] : operacje) {
        wykonaj(QStringLiteral("INSERT INTO FINANSE (ID, FK_RKB, KIERUNEK, DATA_WYSTAWIENIA, KWOTA, WALUTA_KURS) "
                               "VALUES (NEXT VALUE FOR G_FNN_ID, %1, %2, '2029-11-05', %3, %4)")
                    .arg(rkb)
                    .arg(kierunek)
                    .arg(QLatin1String(kwota), QLatin1String(kurs)));
    }
    EXPECT_EQ(kwota(QStringLiteral("SELECT SUM(KIERUNEK * RD_WALUTA_WARTOSC) FROM FINANSE WHERE FK_RKB IN (%1, %2)")
                        .arg(rkbEur, rkbPln)),
              383.5);
    // The hand sums in PLN over the table itself, every operation and those in euro.
    const auto wPln = [](const QString &warunek) {
        return vyn::rtl::FormatFloat(
                   QStringLiteral("# ##0.00"),
                   kwota(QStringLiteral("SELECT COALESCE(SUM(IIF(KIERUNEK = -1, -1, 1) * ROUND(KWOTA * WALUTA_KURS, "
                                        "2)), 0) FROM FINANSE WHERE 1 = 1 ")
                         + warunek))
            .replace(QChar(0xA0), u' ');
    };
    const QString wszystkie = wPln(QString());
    const QString wEuro = wPln(QStringLiteral("AND FK_WLT = 2"));
    // What the old footer added, the amounts in their own currencies, differs.
    ASSERT_NE(kwota(QStringLiteral("SELECT SUM(KIERUNEK * KWOTA) FROM FINANSE WHERE FK_WLT = 2")),
              kwota(QStringLiteral("SELECT SUM(KIERUNEK * RD_WALUTA_WARTOSC) FROM FINANSE WHERE FK_WLT = 2")));

    TfmFnnLst *l = lista();
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(wybrana(l->cbRejestr), QStringLiteral("WSZYSTKIE"));
    rodzic.show();
    l->tvMain->last();
    while (l->tvMain->dataSetModel()->isFetchingAll())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();   // the footer's sums are queued after the rows
    const auto pozycja = [](const auto &sumy) {
        for (int i = 0; i < int(sumy.size()); ++i)
            if (sumy[size_t(i)].column == u"tvMainRD_WALUTA_WARTOSC")
                return i;
        return -1;
    };
    const int stopka = pozycja(l->tvMain->footerSummaries());
    ASSERT_GE(stopka, 0);
    EXPECT_EQ(l->tvMain->footerText(stopka).replace(QChar(0xA0), u' '), wszystkie);
    // Grouped by the currency: the euro group's footer in PLN.
    l->tvMain->setColumnGroupIndex(l->tvMain->columnIndex(QStringLiteral("tvMainWLT_KOD")), 0);
    l->tvMain->expandAll();
    const int grupowa = pozycja(l->tvMain->groupSummaries());
    ASSERT_GE(grupowa, 0);
    QString euro;
    for (int w = 0; w < l->tvMain->rowCount(); ++w)
        if (!l->tvMain->isDataRow(w) && l->tvMain->groupRowText(w).contains(QStringLiteral("EUR")))
            euro = l->tvMain->groupSummaryText(w, grupowa).replace(QChar(0xA0), u' ');
    EXPECT_EQ(euro, wEuro);
    zrzutOkna(&rodzic, "csh_operacje_lista_waluty");
    rodzic.hide();
}

// Each choice of register, report and "Tylko otwarte" shows exactly the rows of the database's own
// statement, in the list's order by date and key; sorted by date newest first on the server (more
// rows than its first block), the same rows in the reverse order. The report keys the list adds for
// the engine must not change a row, nor the date index its order.
TEST_F(CshOperacjeLista, WyborIKolejnosc)
{
    // Many operations a day, keys not in date order: ties and the first block both matter.
    const auto [rbn, inny, zamkniety, otwarty, obcy] = dwaRejestry(QStringLiteral("FK"), 2030, 70000000, 120);

    const auto wszystkie = [](TfmFnnLst &l) {
        l.tvMain->last();
        while (l.tvMain->dataSetModel()->isFetchingAll())
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();   // the client's sort once every row is read
        return wierszeListy(l, "ID");
    };
    const struct
    {
        const char *nazwa;
        const char *rejestr;
        const char *raport;   // the report picker's text
        bool tylkoOtwarte;
        QString warunek;
        const char *zrzut = nullptr;   // the list's picture, sorted newest first
    } przypadki[] = {
        {"everything", "WSZYSTKIE", "WSZYSTKIE", false, QString()},
        {"the open reports of every register", "WSZYSTKIE", "WSZYSTKIE", true, QStringLiteral("AND R.STATUS = 0")},
        {"one register", "FK-REJESTR", "WSZYSTKIE", false, QStringLiteral("AND R.FK_RBN = ") + rbn},
        {"its open reports", "FK-REJESTR", "WSZYSTKIE", true,
         QStringLiteral("AND R.FK_RBN = ") + rbn + QStringLiteral(" AND R.STATUS = 0"), "csh_operacje_otwarte"},
        {"its closed report", "FK-REJESTR", "FK-R1", false, QStringLiteral("AND F.FK_RKB = ") + zamkniety},
        {"the other register", "FK-INNY", "WSZYSTKIE", false, QStringLiteral("AND R.FK_RBN = ") + inny},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        TfmFnnLst *l = lista();
        ASSERT_NE(l, nullptr);
        rodzic.show();
        wybierzRejestr(*l, QLatin1String(p.rejestr));
        if (p.tylkoOtwarte)
            l->sbTylkoOtwarte->click();
        wybierzRaport(*l, QLatin1String(p.raport));
        EXPECT_EQ(wszystkie(*l), zBazy(p.warunek, "ASC"));

        // Newest first, chosen on a list whose rows are not all read: its first block from the server.
        l->Refresh(-1);
        const QStringList malejaco = zBazy(p.warunek, "DESC");
        l->tvMain->setSortKeys({{l->ZnajdzKolumne(QStringLiteral("DATA_WYSTAWIENIA")), Qt::DescendingOrder}});
        if (malejaco.size() > l->tvMain->rowCount()) {
            EXPECT_TRUE(l->tvMain->isSortedOnServer());
            EXPECT_EQ(wierszeListy(*l, "ID"), malejaco.mid(0, l->tvMain->rowCount()));
        }
        EXPECT_EQ(wszystkie(*l), malejaco);
        if (p.zrzut) {
            for (TfmFnnLst *inna : rodzic.findChildren<TfmFnnLst *>(Qt::FindDirectChildrenOnly))
                inna->setVisible(inna == l);
            zrzutOkna(l, p.zrzut);
        }
        rodzic.hide();
    }
    EXPECT_EQ(komunikaty.count(), 0);
}

// Another register, report or "Tylko otwarte" keeps the current row when the new choice holds it;
// else the first row is current and the new rows are not read through in search of the old one.
// Either way the change runs a few statements, however many rows the choices hold.
TEST_F(CshOperacjeLista, ZmianaWyboruZachowujeBiezacy)
{
    // Each new choice that loses the row holds more rows than the list's first block.
    const auto [rbn, inny, zamkniety, otwarty, obcy] = dwaRejestry(QStringLiteral("FX"), 2031, 71000000, 300);
    const int wZamknietym = 71000000 + 75, wOtwartym = 71001000 + 200;

    using Zmiana = std::function<void(TfmFnnLst &)>;
    const Zmiana tylkoOtwarte = [](TfmFnnLst &l) { l.sbTylkoOtwarte->click(); };
    const auto doRejestru = [](const char *kod) -> Zmiana {
        return [kod](TfmFnnLst &l) { wybierzRejestr(l, QLatin1String(kod)); };
    };
    const auto doRaportu = [](const char *kod) -> Zmiana {
        return [kod](TfmFnnLst &l) { wybierzRaport(l, QLatin1String(kod)); };
    };
    const struct
    {
        const char *nazwa;
        int biezacy;   // the current row before the change, in "FX-REJESTR" with "WSZYSTKIE" reports
        Zmiana zmiana;
        QString nowe;   // the new choice's rows, as the database chooses them
        bool zostaje;
    } przypadki[] = {
        {"an open report's row, only open reports", wOtwartym, tylkoOtwarte,
         QStringLiteral("AND R.FK_RBN = ") + rbn + QStringLiteral(" AND R.STATUS = 0"), true},
        {"a closed report's row, only open reports", wZamknietym, tylkoOtwarte,
         QStringLiteral("AND R.FK_RBN = ") + rbn + QStringLiteral(" AND R.STATUS = 0"), false},
        {"its own report chosen", wOtwartym, doRaportu("FX-R2"), QStringLiteral("AND F.FK_RKB = ") + otwarty, true},
        {"another report chosen", wZamknietym, doRaportu("FX-R2"), QStringLiteral("AND F.FK_RKB = ") + otwarty, false},
        {"every register", wZamknietym, doRejestru("WSZYSTKIE"), QString(), true},
        {"another register", wOtwartym, doRejestru("FX-INNY"), QStringLiteral("AND R.FK_RBN = ") + inny, false},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        TfmFnnLst *l = lista();
        ASSERT_NE(l, nullptr);
        rodzic.show();
        wybierzRejestr(*l, QStringLiteral("FX-REJESTR"));
        wybierzRaport(*l, QStringLiteral("WSZYSTKIE"));
        ASSERT_TRUE(l->tvMain->locate(QStringLiteral("ID"), p.biezacy));
        ASSERT_EQ(l->BiezaceId(), p.biezacy);

        const qint64 statementy = statementyKroku([&] { p.zmiana(*l); });
        const QStringList nowe = zBazy(p.nowe);
        ASSERT_EQ(nowe.contains(QString::number(p.biezacy)), p.zostaje);
        const QStringList wiersze = wierszeListy(*l, "ID");
        ASSERT_FALSE(wiersze.isEmpty());
        if (p.zostaje) {
            EXPECT_EQ(l->BiezaceId(), p.biezacy);
        } else {
            EXPECT_EQ(l->tvMain->focusedRow(), 0);
            EXPECT_EQ(l->BiezaceId(), wiersze.first().toInt());
            EXPECT_LT(wiersze.size(), nowe.size()) << "every row read in search of the one gone";
        }
        EXPECT_LE(statementy, 10);
        rodzic.hide();
    }
    EXPECT_EQ(komunikaty.count(), 0);
}

TEST_F(CshOperacjeLista, ParametryOgraniczajaNaStale)
{
    const QString rbn = rejestr(QStringLiteral("FP-REJESTR"));
    const QString rkb = raport(rbn, QStringLiteral("FP-R1"), "2029-10-01", "2029-10-31");
    const QString knt =
        vyn::test::wiersz("G_KNT_ID", QStringLiteral("KONTRAHENCI"), QStringLiteral("KOD"), QStringLiteral("'FP-KNT'"));
    const QString jego = operacja(rkb, QStringLiteral("12.00"), "2029-10-02");
    wykonaj(QStringLiteral("UPDATE FINANSE SET FK_KNT = %1 WHERE ID = %2").arg(knt, jego));
    operacja(rkb, QStringLiteral("7.00"), "2029-10-03");
    const struct
    {
        const char *nazwa;
        TAppMapa params;
        QStringList wiersze;
    } przypadki[] = {
        {"the contractor's key", {{"FK_KNT", knt}}, {jego}},
        {"a text that is no key", {{"FK_KNT", "1 OR 1=1"}}, {}},
        {"the contractor and a direction it has none of", {{"FK_KNT", knt}, {"KIERUNEK", "-1"}}, {}},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        TfmFnnLst *l = lista(p.params);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(wierszeListy(*l, "ID"), p.wiersze);
    }
    EXPECT_EQ(komunikaty.count(), 0);
}

TEST_F(CshOperacjeLista, WplataIWyplata)
{
    const QString rbn = rejestr(QStringLiteral("FW-REJESTR"));
    raport(rbn, QStringLiteral("FW-R1"), "2029-11-01", "2029-11-30");
    const QString kp = QString::number(LogCommon::DokumentSystemowy(QStringLiteral("KP")));
    const QString kw = QString::number(LogCommon::DokumentSystemowy(QStringLiteral("KW")));
    ASSERT_NE(kp, QStringLiteral("0"));
    vyn::test::FormularzZastepczy forma("MI_FNN");

    // Without a register: the message, no form.
    TfmFnnLst *bez = lista();
    ASSERT_NE(bez, nullptr);
    for (QToolButton *b : {bez->sbDodajKp, bez->sbDodaj})
        b->click();
    EXPECT_TRUE(forma.otwarcia.empty());
    EXPECT_EQ(komunikaty.texts(), (QStringList{"Wybierz odpowiedni rejestr!", "Wybierz odpowiedni rejestr!"}));

    // In the user's register: "Wpłata" a receipt, "Wypłata" a disbursement, the base's add item a receipt.
    AppData->Uzytkownik()[QStringLiteral("FK_RBN")] = rbn;
    TfmFnnLst *l = lista();
    ASSERT_NE(l, nullptr);
    l->sbDodajKp->click();
    l->sbDodaj->click();
    l->miDodajRekord->trigger();
    ASSERT_EQ(forma.otwarcia.size(), 3u);
    const QString rodzaje[] = {kp, kw, kp};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(forma.otwarcia[i].wartosci[QStringLiteral("FK_DKM")], rodzaje[i]) << i;
        EXPECT_EQ(forma.otwarcia[i].params[QStringLiteral("FK_RBN_")], rbn) << i;
    }
}

// "Drukuj" prints the current operation's slip with the logged-in user as its issuer.
TEST_F(CshOperacjeLista, DrukDowoduWystawiaZalogowany)
{
    const QString rbn = rejestr(QStringLiteral("FD-REJESTR"));
    const QString op = operacja(raport(rbn, QStringLiteral("FD-R1"), "2029-12-01", "2029-12-31"),
                                QStringLiteral("12.00"), "2029-12-02");
    // The user's name and the print, given back however the case ends.
    struct Przywroc
    {
        int n;
        TPrintOpener druk;
        QString nazwa;
        ~Przywroc()
        {
            AppIF->Prints.InsOvr(n, druk);
            AppData->Uzytkownik()[QStringLiteral("NAZWA")] = nazwa;
        }
    } const przywroc{IDX("PI_KPKW"), AppIF->Prints.Val(IDX("PI_KPKW")), AppData->Uzytkownik()[QStringLiteral("NAZWA")]};
    AppData->Uzytkownik()[QStringLiteral("FK_RBN")] = rbn;
    AppData->Uzytkownik()[QStringLiteral("NAZWA")] = QStringLiteral("Jan Wystawca");
    QStringList wywolania;
    AppIF->Prints.InsOvr(przywroc.n, [&](int id, int, const QString &, QWidget *, TAppMapa *params, TAppMapa *) {
        wywolania << QStringLiteral("%1|%2").arg(id).arg(params ? (*params)[QStringLiteral("KASJER_NAZWA1")]
                                                                : QString());
        return 1;
    });
    TfmFnnLst *l = lista();
    ASSERT_NE(l, nullptr);
    l->Refresh(op.toInt());
    l->sbDrukuj->click();
    EXPECT_EQ(wywolania, QStringList{op + QStringLiteral("|Jan Wystawca")});
}

TEST_F(CshOperacjeLista, RozliczeniaIEdycjaWylaczona)
{
    const struct
    {
        const char *nazwa;
        QString prawa;
        TAppMapa params;
        bool rozliczenia, dodawanie;
    } przypadki[] = {
        {"with the settlements right",
         vyn::test::PrawaLogiki() + QStringLiteral(",UPR_FNN_EWD,UPR_FNN_RZR"),
         {},
         true,
         true},
        {"without it", prawaBezRozliczen(), {}, false, true},
        {"editing off", prawaBezRozliczen(), {{"_@DISABLE_EDITING", "1"}}, false, false},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        prawa(p.prawa);
        TfmFnnLst *l = lista(p.params);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->pcDetails->isTabVisible(l->pcDetails->indexOf(l->tsRozrachunki)), p.rozliczenia);
        EXPECT_EQ(!l->sbDodajKp->isHidden(), p.dodawanie);
        EXPECT_EQ(!l->sbImport->isHidden(), p.dodawanie);
    }
}

}   // namespace
