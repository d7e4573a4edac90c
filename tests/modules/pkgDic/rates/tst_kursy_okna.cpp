// SPDX-License-Identifier: GPL-3.0-or-later
// The exchange-rate list and form offscreen: the list bound to a currency with all types or one,
// its title, captions, number texts, who added each rate, footer and positioning, a rate-type
// parameter that is no number, the currencies printed with each one's rates; the form's defaults,
// captions, the price-update box and the currency of a stored rate.

#include "DicTestSupport.h"
#include "EditorTypes.h"
#include "FbQuery.h"
#include "GridTableView.h"
#include "FormaTestSupport.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "ufmKwlLst.h"
#include "ufmWltLst.h"
#include "ufrKwlEdc.h"
#include "uLogKwl.h"
#include "uvynZakladki.h"
#include "uxfmKolumny.h"
#include "uvynDbControls2.h"
#include "uLogCommon.h"
#include "uvynRefreshData.h"
#include "ufrPrintGrid.h"
#include "ReportPreview.h"
#include "Report.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace {

using namespace dic_test;
namespace w = vyn::widgets;

class Kursy : public OknaDic
{
protected:
    void TearDown() override
    {
        lista.reset();
        waluty.reset();
        OknaDic::TearDown();
    }
    // The currencies list, EUR focused: its rates tab.
    TfmKwlLst *kursyEuro()
    {
        waluty = otwartaLista<TfmWltLst>(kWlt, host.get());
        if (!waluty)
            return nullptr;
        waluty->tvMain->setFocusedRow(int(kolumna(*waluty, "ID").indexOf(QString::number(kEur))));
        waluty->pcDetails->setCurrentWidget(waluty->tsKursy);
        QCoreApplication::processEvents();
        return qobject_cast<TfmKwlLst *>(waluty->Zakladki->Lista(waluty->pcDetails->indexOf(waluty->tsKursy)));
    }
    // The rate list as a tab creates it, bound to the currency.
    TfmKwlLst &otworz(int wlt, const QString &tkr, const TAppMapa &dodatkowe = {})
    {
        lista.reset();
        parametry = {{"_@FK_FIELD", "FK_WLT"}, {"_@FK_VALUE", QString::number(wlt)}, {"FK_TKR", tkr}};
        parametry.insert(dodatkowe.begin(), dodatkowe.end());
        auto *ramka = qobject_cast<TfmKwlLst *>(AppIF->fmLista(kKwl, kKwl, kKwl, &parametry, host.get()));
        lista.reset(ramka);
        if (!ramka)
            throw std::runtime_error("no list frame");
        host->show();
        QCoreApplication::processEvents();
        return *ramka;
    }
    static QString tekstKomorki(const TfmKwlLst &l, int wiersz, const char *pole)
    {
        return l.tvMain->displayText(wiersz, l.ZnajdzKolumne(QLatin1String(pole))).replace(QChar(0xA0), u' ');
    }
    // The print options answered with the plain print of the list and the active tab's rows; the
    // former answer comes back when the guard goes.
    [[nodiscard]] static auto drukProstyZKursami()
    {
        const int dialog = AppIF->IConst(QStringLiteral("DI_PRN_GRID"));
        const TDialogOpener byl = AppIF->Dialogs.Val(dialog);
        AppIF->Dialogs.InsOvr(dialog, [](TAppMapa *wartosci, TAppMapa *, QWidget *) {
            (*wartosci)[QStringLiteral("ROZ")] = QStringLiteral("0");
            (*wartosci)[QStringLiteral("DET")] = QStringLiteral("1");
            return 1;
        });
        return qScopeGuard([dialog, byl] { AppIF->Dialogs.InsOvr(dialog, byl); });
    }
    static QStringList klucze(const TfmKwlLst &l)
    {
        QStringList k;
        for (int i = 0; i < l.tvMain->rowCount(); ++i)
            k << l.tvMain->value(i, QStringLiteral("ID")).toString();
        return k;
    }
    std::unique_ptr<TfmKwlLst> lista;
    std::unique_ptr<TfmWltLst> waluty;
    TAppMapa parametry;
};

TEST_F(Kursy, ListaWalutyWszystkichTypowLubJednego)
{
    const int typA = typKursu(QStringLiteral("L-A"));
    const int a = kurs(kEur, kNbp, "2025-03-10", "4.1234", "048/A/NBP/2025", 1);
    const int b = kurs(kEur, kNbp, "2025-03-11", "1234.5");
    const int c = kurs(kEur, typA, "2025-03-12", "4.3");
    const int usd = waluta(QStringLiteral("L-USD"));
    kurs(usd, kNbp, "2025-03-10", "3.9");

    TfmKwlLst &l = otworz(kEur, QStringLiteral("0"));
    EXPECT_EQ(klucze(l), (QStringList{QString::number(a), QString::number(b), QString::number(c)}));
    EXPECT_EQ(l.getTitle(), QStringLiteral(" · TABELA KURSÓW DLA WALUTY EUR · "));
    QStringList podpisy;
    for (const char *pole : {"DATA", "KURS", "NUMER_TABELI", "UWAGI", "DODANY_PRZEZ"})
        podpisy << l.tvMain->column(l.ZnajdzKolumne(QLatin1String(pole))).caption;
    EXPECT_EQ(podpisy, (QStringList{"Data", "Kurs", "Nr tabeli NBP", "Uwagi", "Dodany przez"}));
    EXPECT_EQ(tekstKomorki(l, 0, "KURS"), u"4,123400");
    EXPECT_EQ(tekstKomorki(l, 1, "KURS"), u"1 234,500000");
    // Who added the rate: the download, or a user the users' table does not hold (written without one).
    EXPECT_EQ(tekstKomorki(l, 0, "DODANY_PRZEZ"), u"System");
    EXPECT_EQ(tekstKomorki(l, 1, "DODANY_PRZEZ"), u"Użytkownika");
    EXPECT_EQ(l.tvMain->footerText(0).replace(QChar(0xA0), u' '), u"3 pozycje");

    EXPECT_EQ(klucze(otworz(kEur, QString::number(typA))), QStringList{QString::number(c)});
    // The rate the look-up answered is the current row.
    TfmKwlLst &naB = otworz(kEur, QStringLiteral("0"), {{"_@LOCATE", QString::number(b)}});
    EXPECT_EQ(naB.tvMain->value(naB.tvMain->focusedRow(), QStringLiteral("ID")).toString(), QString::number(b));
    // A type that is no number selects nothing and breaks nothing.
    komunikaty.clear();
    EXPECT_TRUE(klucze(otworz(kEur, QStringLiteral("1 OR 1=1"))).isEmpty());
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
}

// A user with the name given (none: NULL); its key.
int uzytkownik(const char *nazwa)
{
    const int id = klucz("G_UZT_ID");
    wykonaj(QStringLiteral("INSERT INTO UZYTKOWNICY (ID, KOD, NAZWA) VALUES (%1, 'KW%1', %2)")
                .arg(id)
                .arg(nazwa ? u'\'' + QString::fromUtf8(nazwa) + u'\'' : QStringLiteral("NULL")));
    return id;
}

// "Dodany przez" of the rates tab under the currencies: the name of the user who saved a rate, the
// download's "System" whoever ran it, "Użytkownika" for a user since deleted or without a name. The
// names are read again with the rates; the column sorts, filters and groups on the names shown.
TEST_F(Kursy, DodanyPrzezNazywaUzytkownika)
{
    const int anna = uzytkownik("Anna Nowak");
    const int jan = uzytkownik("Jan Kowalski");
    const int bezNazwy = uzytkownik(nullptr);
    const int usuniety = uzytkownik("Ewa Usunięta");
    const struct
    {
        int uzytkownik;
        const char *dzien;
        bool pobrany;   // saved as the national bank's download saves
        const char *tekst;
    } zapisy[] = {
        {anna, "2025-03-10", false, "Anna Nowak"},      {jan, "2025-03-11", false, "Jan Kowalski"},
        {anna, "2025-03-12", true, "System"},           {bezNazwy, "2025-03-13", false, "Użytkownika"},
        {usuniety, "2025-03-14", false, "Użytkownika"}, {anna, "2025-03-17", false, "Anna Nowak"},
    };
    const QString zalogowany = AppData->Uzytkownik()[QStringLiteral("ID")];
    const auto przywroc = qScopeGuard([&] { AppData->Uzytkownik()[QStringLiteral("ID")] = zalogowany; });
    auto *log = dynamic_cast<LogKwl *>(AppIF->Logs.Val(kKwl));
    ASSERT_NE(log, nullptr);
    QStringList oczekiwane;
    for (const auto &z : zapisy) {
        AppData->Uzytkownik()[QStringLiteral("ID")] = QString::number(z.uzytkownik);
        TAppMapa wartosci{{QStringLiteral("FK_WLT"), QString::number(kEur)},
                          {QStringLiteral("FK_TKR"), QString::number(kNbp)},
                          {QStringLiteral("KURS"), QStringLiteral("4,1")},
                          {QStringLiteral("DATA"), QLatin1String(z.dzien)}};
        if (z.pobrany)
            wartosci[QStringLiteral("AUTOMAT")] = QStringLiteral("1");
        QString pole;
        ASSERT_GT(log->Zapisz(false, QStringLiteral("0"), pole, &wartosci, !z.pobrany, !z.pobrany), 0) << z.dzien;
        oczekiwane << QString::fromUtf8(z.tekst);
    }
    wykonaj(QStringLiteral("DELETE FROM UZYTKOWNICY WHERE ID = %1").arg(usuniety));

    TfmKwlLst *l = kursyEuro();
    ASSERT_NE(l, nullptr);
    const int k = l->ZnajdzKolumne(QStringLiteral("DODANY_PRZEZ"));
    ASSERT_GE(k, 0) << "no column names who added a rate";
    EXPECT_EQ(l->tvMain->column(k).caption, u"Dodany przez");
    const auto teksty = [l, k] {
        QStringList t;
        for (int i = 0; i < l->tvMain->rowCount(); ++i)
            if (l->tvMain->rowKind(i) != w::GridRowKind::GroupFooter)
                t << (l->tvMain->isDataRow(i) ? l->tvMain->displayText(i, k) : l->tvMain->groupRowText(i));
        return t;
    };
    EXPECT_EQ(teksty(), oczekiwane);
    zrzutOkna(host.get(), "dic_kursy_dodany_przez.png");

    // A new name shows with the next reading of the rates.
    wykonaj(QStringLiteral("UPDATE UZYTKOWNICY SET NAZWA = 'Jan Nowicki' WHERE ID = %1").arg(jan));
    l->Refresh(0);
    EXPECT_EQ(teksty().value(1), u"Jan Nowicki");

    l->tvMain->setSortKeys({{k, Qt::AscendingOrder}});
    EXPECT_EQ(teksty(),
              (QStringList{"Anna Nowak", "Anna Nowak", "Jan Nowicki", "System", "Użytkownika", "Użytkownika"}));
    FiltrPodobienstwa(*l, QStringLiteral("nowak"), {"DODANY_PRZEZ"});
    EXPECT_EQ(teksty(), (QStringList{"Anna Nowak", "Anna Nowak"}));
    l->tvMain->clearFilter();
    l->tvMain->setColumnGroupIndex(k, 0);
    l->tvMain->collapseAll();
    EXPECT_EQ(teksty(),
              (QStringList{"Dodany przez : Anna Nowak", "Dodany przez : Jan Nowicki", "Dodany przez : System",
                           "Dodany przez : Użytkownika"}));
}

// The currencies printed with their rates sorted on who added them: the rates read in the database's
// order (the name is made in the program, no statement can order by it), no refusal.
TEST_F(Kursy, DrukWalutZKursamiPoDodajacym)
{
    kurs(kEur, kNbp, "2025-03-10", "4.1", "", 1);
    kurs(kEur, kNbp, "2025-03-11", "4.2");
    TfmKwlLst *l = kursyEuro();
    ASSERT_NE(l, nullptr);
    l->tvMain->setSortKeys({{l->ZnajdzKolumne(QStringLiteral("DODANY_PRZEZ")), Qt::DescendingOrder}});
    const auto przywroc = drukProstyZKursami();
    QString zapytanie;
    bool otwarte = false;
    ModalDriver kierowca;
    kierowca.then([&](QWidget *okno) {
        zapytanie = l->rdMain->ShowSql();
        otwarte = l->iqMain->isActive();
        okno->close();
    });
    komunikaty.clear();
    EXPECT_EQ(waluty->DrukujGrid(), 1);
    EXPECT_EQ(kierowca.pending(), 0) << "no print window";
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
    EXPECT_TRUE(otwarte) << zapytanie.toStdString();
    EXPECT_FALSE(zapytanie.contains(QStringLiteral("DODANY_PRZEZ"))) << zapytanie.toStdString();
    // Back on screen in the order chosen.
    EXPECT_EQ(tekstKomorki(*l, 0, "DODANY_PRZEZ"), u"Użytkownika");
    EXPECT_EQ(tekstKomorki(*l, 1, "DODANY_PRZEZ"), u"System");
}

// The currencies printed plainly with the rates tab: every printed currency carries its own rates
// (the tab's list follows the printed currency), whichever currency is selected and however the list
// is sorted or the tab filtered; afterwards the list is back on the currency selected, on the same
// tab, showing that currency's rates.
TEST_F(Kursy, DrukWalutZKursamiKazdejPodNia)
{
    const int usd = waluta(QStringLiteral("D-USD"));
    const int nok = waluta(QStringLiteral("D-NOK"));
    const int gbp = waluta(QStringLiteral("D-GBP"));
    const struct
    {
        int wlt;
        const char *kod;
        const char *dzien;
        const char *kurs;
        const char *tabela;
    } kursy[] = {{kEur, "EUR", "2025-03-10", "4.1111", "A1"},
                 {kEur, "EUR", "2025-03-11", "4.2222", "B1"},
                 {usd, "D-USD", "2025-03-10", "3.3333", "A2"},
                 {gbp, "D-GBP", "2025-03-12", "5.5555", "A3"}};
    for (const auto &k : kursy)
        kurs(k.wlt, kNbp, k.dzien, k.kurs, k.tabela);
    // A rate prints as the list shows it, with six decimals.
    const auto jakNaLiscie = [](const char *kurs) -> QString {
        return QString::fromLatin1(kurs).replace(u'.', u',') + u"00";
    };
    QStringList teksty;
    for (const auto &k : kursy)
        teksty << jakNaLiscie(k.kurs);

    const struct
    {
        const char *opis;
        int wybrana;
        bool malejaco;   // the currencies sorted on their code, descending
        const char *filtrTabeli;
    } przypadki[] = {{"EUR selected", kEur, false, nullptr},
                     {"a currency without rates selected", nok, false, nullptr},
                     {"the list sorted, the last currency selected", gbp, true, nullptr},
                     {"the tab filtered on its table numbers", usd, false, "A"}};
    const auto przywroc = drukProstyZKursami();
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        TfmKwlLst *l = kursyEuro();
        ASSERT_NE(l, nullptr);
        if (p.malejaco)
            waluty->tvMain->setSortKeys({{waluty->ZnajdzKolumne(QStringLiteral("KOD")), Qt::DescendingOrder}});
        if (p.filtrTabeli)
            FiltrPodobienstwa(*l, QLatin1String(p.filtrTabeli), {"NUMER_TABELI"});
        waluty->tvMain->setFocusedRow(int(kolumna(*waluty, "ID").indexOf(QString::number(p.wybrana))));
        QCoreApplication::processEvents();

        // Each printed rate under the currency printed last above it.
        QStringList podWaluta;
        const QStringList kody = kolumna(*waluty, "KOD");
        ModalDriver kierowca;
        kierowca.then([&](QWidget *okno) {
            const auto *druk = qobject_cast<TfrPrintGrid *>(okno);
            const vyn::report::PreparedReport *raport = druk ? druk->pvPodglad->report() : nullptr;
            ASSERT_NE(raport, nullptr) << "no print window";
            QString waluta;
            for (int strona = 0; strona < raport->pageCount(); ++strona)
                for (const QString &t : raport->texts(strona))
                    if (kody.contains(t))
                        waluta = t;
                    else if (teksty.contains(t))
                        podWaluta << waluta + u' ' + t;
            if (!p.filtrTabeli && !p.malejaco && p.wybrana == kEur) {
                okno->setWindowState(Qt::WindowNoState);
                okno->resize(1100, 700);
                zrzutOkna(okno, "dic_druk_walut_z_kursami.png");
            }
            okno->close();
        });
        ASSERT_EQ(waluty->DrukujGrid(), 1);
        EXPECT_EQ(kierowca.pending(), 0);
        QStringList oczekiwane;
        for (const auto &k : kursy)
            if (!p.filtrTabeli || QLatin1String(k.tabela).startsWith(QLatin1String(p.filtrTabeli)))
                oczekiwane << QLatin1String(k.kod) + u' ' + jakNaLiscie(k.kurs);
        podWaluta.sort();
        oczekiwane.sort();
        EXPECT_EQ(podWaluta, oczekiwane);

        // Back as before: the currency, the tab and its rates.
        const int biezacy = waluty->tvMain->focusedRow();
        EXPECT_EQ(waluty->tvMain->value(biezacy, QStringLiteral("ID")).toInt(), p.wybrana);
        EXPECT_EQ(waluty->pcDetails->currentWidget(), waluty->tsKursy);
        const int fk = l->iqMain->fieldIndex(QStringLiteral("FK_WLT"));
        int ile = 0;
        for (int r = 0; r < l->iqMain->recordCount(); ++r, ++ile)
            EXPECT_EQ(l->iqMain->value(r, fk).toInt(), p.wybrana) << r;
        EXPECT_EQ(ile, int(std::count_if(std::begin(kursy), std::end(kursy), [&p](const auto &k) {
                      return k.wlt == p.wybrana;
                  })));
    }
}

TEST_F(Kursy, ListaBezWalutyMaTytulOgolny)
{
    lista.reset();
    parametry = {{"_@FK_FIELD", "FK_WLT"}};
    auto *ramka = qobject_cast<TfmKwlLst *>(AppIF->fmLista(kKwl, kKwl, kKwl, &parametry, host.get()));
    ASSERT_NE(ramka, nullptr);
    lista.reset(ramka);
    EXPECT_EQ(ramka->getTitle(), QStringLiteral(" · TABELA KURSÓW · "));
}

// Opens the form (id "0" a new one); `kroki` act on the shown form.
int forma(const QString &id, const std::function<void(TfrKwlEdc &)> &kroki, bool zapisz = false)
{
    return OtworzFormularz<TfrKwlEdc>(kKwl, id, kroki, zapisz);
}

void wybierz(w::ComboBoxEdit *kombi, const QString &kod)
{
    auto *combo = kombi->findChild<QComboBox *>();
    ASSERT_NE(combo, nullptr);
    const int i = combo->findText(kod);
    ASSERT_GE(i, 0) << kod.toStdString();
    combo->setCurrentIndex(i);
    Q_EMIT combo->activated(i);
}

QStringList pozycje(w::ComboBoxEdit *kombi)
{
    QStringList p;
    if (auto *combo = kombi->findChild<QComboBox *>())
        for (int i = 0; i < combo->count(); ++i)
            p << combo->itemText(i);
    return p;
}

TEST_F(Kursy, FormaNowegoKursu)
{
    const int usd = waluta(QStringLiteral("USD"));
    const int typB = typKursu(QStringLiteral("F-B"));
    // A price list in USD of type B: the update box is offered for that pair only.
    const int cnn = klucz("G_CNN_ID");
    wykonaj(QStringLiteral("INSERT INTO CENNIKI (ID, KOD, FK_WLT, FK_TKR) VALUES (%1, 'F-USD', %2, %3)")
                .arg(cnn)
                .arg(usd)
                .arg(typB));
    const int prd = klucz("G_PRD_ID");
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA) VALUES (%1, 'F-PRD', 'F-PRD')").arg(prd));
    // The database may have made the product's price on the list already.
    wykonaj(
        QStringLiteral("UPDATE OR INSERT INTO CENY (ID, FK_CNN, FK_PRD) VALUES (%1, %2, %3) MATCHING (FK_CNN, FK_PRD)")
            .arg(klucz("G_CEN_ID"))
            .arg(cnn)
            .arg(prd));
    struct Stan
    {
        QString napis;
        bool wlaczone = false;
        int wartosc = -1;
    };
    QString tytul, waluta, data, systemowa;
    int typ = 0;
    QStringList waluty;
    Stan poUsd, poTypie, poEur;
    const auto stan = [](TfrKwlEdc &f) {
        return Stan{f.lliKurs->text(), f.ckAktualizacja->isEnabled(), f.ckAktualizacja->value().toInt()};
    };
    forma(QStringLiteral("0"), [&](TfrKwlEdc &f) {
        tytul = f.stxTytul->text();
        waluta = f.lliKurs->text();
        systemowa = f.lliWltSystemowa->text();
        typ = f.Typ()->GetId();
        data = f.dtData->value().toDate().toString(Qt::ISODate);
        waluty = pozycje(f.cbFk_Wlt);
        wybierz(f.cbFk_Wlt, QStringLiteral("USD"));
        poUsd = stan(f);
        wybierz(f.cbFk_Tkr, QStringLiteral("F-B"));
        poTypie = stan(f);
        zrzutOkna(&f, "dic_kurs_usd.png");
        wybierz(f.cbFk_Wlt, QStringLiteral("EUR"));
        poEur = stan(f);
        komunikaty.clear();
        const QString przed = f.lliKurs->text();
        f.ControlsDep(3);
        EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Próba wywołania nieistniejącej sekcji 3!")});
        EXPECT_EQ(f.lliKurs->text(), przed);
    });
    EXPECT_EQ(tytul, QStringLiteral(" · NOWY KURS · "));
    EXPECT_EQ(waluta, u"1 EUR =");
    EXPECT_EQ(systemowa, u"PLN");
    EXPECT_EQ(typ, LogCommon::TkrDomyslny());
    EXPECT_EQ(data, (AppData->Data.isValid() ? AppData->Data.date() : QDate::currentDate()).toString(Qt::ISODate));
    EXPECT_FALSE(waluty.contains(QStringLiteral("PLN")));
    EXPECT_TRUE(waluty.contains(QStringLiteral("EUR")));
    EXPECT_EQ(poUsd.napis, u"1 USD =");
    EXPECT_FALSE(poUsd.wlaczone);
    EXPECT_EQ(poUsd.wartosc, 0);
    EXPECT_TRUE(poTypie.wlaczone);
    EXPECT_EQ(poTypie.wartosc, 1);
    EXPECT_EQ(poEur.napis, u"1 EUR =");
    EXPECT_FALSE(poEur.wlaczone);
    EXPECT_EQ(poEur.wartosc, 0);
}

TEST_F(Kursy, FormaZapisanegoKursu)
{
    const int id = kurs(kEur, kNbp, "2025-03-14", "4.2");
    bool walutaWlaczona = true;
    int aktualizacja = -1;
    QString tytul;
    forma(QString::number(id), [&](TfrKwlEdc &f) {
        tytul = f.stxTytul->text();
        walutaWlaczona = f.cbFk_Wlt->isEnabled();
        aktualizacja = f.ckAktualizacja->value().toInt();
    });
    EXPECT_EQ(tytul, QStringLiteral(" · EDYCJA KURSU · "));
    EXPECT_FALSE(walutaWlaczona);
    EXPECT_EQ(aktualizacja, 1);

    // Six places typed are six places stored.
    EXPECT_EQ(forma(
                  QString::number(id), [](TfrKwlEdc &f) { f.meKurs->changeValue(0.013204); }, true),
              id);
    EXPECT_EQ(tekstZBazy(QStringLiteral("SELECT KURS FROM KURSY_WALUT WHERE ID = %1").arg(id)), u"0.013204");
}

}   // namespace
