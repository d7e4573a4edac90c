// SPDX-License-Identifier: GPL-3.0-or-later
// The receivable's edit form offscreen on the test program's database, opened as the list opens it
// (the logic's add after the contractor's choice, its edit): the contractor's delay, method and
// currency, the due date from the method's days, the rate from the exchange rates' lookup or the
// rate list, the direction saved, what a stored or a document's row keeps fixed, a new category.

#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "ModalDriver.h"
#include "Screenshots.h"
#include "StlTestSupport.h"
#include "uDicSloty.h"
#include "uLogRzr.h"
#include "ufrRzrEdc.h"

#include "Convert.h"
#include "uAppData.h"
#include "uLogCommon.h"

#include <QComboBox>
#include <QToolButton>

using namespace stl_test;
namespace w = vyn::widgets;

namespace {

// The exchange rates' lookup as its plug-in publishes it: the database's procedure.
class LogKursowZastepczy : public TLog
{
public:
    LogKursowZastepczy() : TLog(IDX("MI_KWL"))
    {
        UstawPrawa(BezPrawa);
        UstawOperacje(sloty::kwl::kPobierzKurs, [](TAppMapa *p, QWidget *, int, TAppMapa *wynik) {
            return AppLog::SPExecute(IDX("SPI_P_KWL_POBIERZ_KURS_WALUTY"), p, wynik);
        });
    }
};

// The combo's entry of the key chosen as the user chooses it.
void wybierzKlucz(w::ComboBoxEdit *e, const QString &klucz)
{
    auto *c = e->findChild<QComboBox *>();
    ASSERT_NE(c, nullptr);
    const int i = c->findData(klucz.toInt());
    ASSERT_GE(i, 0) << klucz.toStdString();
    c->setCurrentIndex(i);
    Q_EMIT c->activated(i);
}

// What the form showed at a moment.
struct WidokRozrachunku
{
    QString tytul;
    int rodzaj = -1, waluta = 0, sposob = 0;
    bool kursy = false;
    double kurs = 0, zwloka = -1;
    QDate dataKursu, termin;
};

class StlFormaRozrachunku : public StlKontrahenta
{
protected:
    void SetUp() override
    {
        StlKontrahenta::SetUp();
        // The system settings the login reads.
        for (const char *stala : {"WLT_PODSTAWOWA", "TKR_SYSTEMOWY"})
            AppData->Systemowe()[QLatin1String(stala)] =
                tekst(QStringLiteral("SELECT %1 FROM STALE_SYSTEMOWE").arg(QLatin1String(stala)));
        m_staryKwl = AppIF->Logs.Val(IDX("MI_KWL"));
        AppIF->Logs.InsOvr(IDX("MI_KWL"), &kursy);
        eur = tekst(QStringLiteral("SELECT ID FROM WALUTY WHERE KOD = 'EUR'")).toInt();
    }
    void TearDown() override
    {
        AppIF->Logs.InsOvr(IDX("MI_KWL"), m_staryKwl);
        StlKontrahenta::TearDown();
    }

    static WidokRozrachunku widok(TfrRzrEdc &f)
    {
        WidokRozrachunku v;
        v.tytul = f.stxTytul->text();
        v.rodzaj = f.rgRodzaj->value().toInt();
        v.waluta = f.Kontrolki->GetValueFromControl(QStringLiteral("FK_WLT")).toInt();
        v.sposob = f.Kontrolki->GetValueFromControl(QStringLiteral("FK_SZP")).toInt();
        v.kursy = f.lcgKursy->isEnabled();
        v.kurs = f.meWaluta_Kurs->value().toDouble();
        v.zwloka = f.meDopuszczalna_Zwloka->value().toDouble();
        v.dataKursu = f.dtWaluta_Data_Kurs->value().toDate();
        v.termin = f.dtDew_Termin_Zaplaty->value().toDate();
        return v;
    }

    // The logic's command that opens the form; the step runs in the open form, then the button is
    // pressed. The logic's result.
    static int wFormie(const std::function<int()> &polecenie, const std::function<void(TfrRzrEdc &)> &krok,
                       const char *przycisk)
    {
        ModalDriver kierowca;
        kierowca
            .then([&](QWidget *o) {
                auto *f = qobject_cast<TfrRzrEdc *>(o);
                ASSERT_NE(f, nullptr);
                krok(*f);
            })
            .press(QLatin1String(przycisk));
        const int wynik = polecenie();
        EXPECT_EQ(kierowca.pending(), 0);
        return wynik;
    }

    // Adds a receivable of the contractor as the list does.
    int dodaj(const std::function<void(TfrRzrEdc &)> &krok, const char *przycisk)
    {
        ListaZastepcza kontrahenci("MI_KNT");
        kontrahenci.wynik = knt.toInt();
        TAppMapa params, wartosci;
        return wFormie([&] { return logika<LogRzr>(kRzr).Dodaj(&params, &wartosci, nullptr); }, krok, przycisk);
    }

    static int edytuj(const QString &id, const std::function<void(TfrRzrEdc &)> &krok)
    {
        TAppMapa params, wartosci;
        return wFormie([&] { return logika<LogRzr>(kRzr).Edytuj(id.toInt(), &params, &wartosci, nullptr); }, krok,
                       "btAnuluj");
    }

    static QString sposob(const QString &kod, int dni)
    {
        return wiersz("G_SZP_ID", QStringLiteral("SPOSOB_ZAPLATY"), QStringLiteral("KOD, NAZWA, TERMIN_ZAPLATY"),
                      QStringLiteral("'%1', '%1', %2").arg(kod).arg(dni));
    }

    // The contractor with its delay, method and a price list in EUR.
    void kontrahentWEuro(int zwloka, const QString &szp)
    {
        const QString cnn = wiersz("G_CNN_ID", QStringLiteral("CENNIKI"), QStringLiteral("FK_WLT, KOD"),
                                   QStringLiteral("%1, 'CE-%2'").arg(eur).arg(knt));
        wykonaj(
            QStringLiteral("UPDATE KONTRAHENCI SET FK_CNN = %1, FK_SZP = %2, DOPUSZCZALNA_ZWLOKA = %3 WHERE ID = %4")
                .arg(cnn, szp)
                .arg(zwloka)
                .arg(knt));
    }

    void kursEuro(const QDate &dzien, const char *kurs) const
    {
        wykonaj(QStringLiteral("UPDATE OR INSERT INTO KURSY_WALUT (ID, FK_WLT, FK_TKR, DATA, KURS) VALUES "
                               "(GEN_ID(G_KWL_ID, 1), %1, %2, '%3', %4) MATCHING (FK_WLT, FK_TKR, DATA)")
                    .arg(eur)
                    .arg(LogCommon::TkrDomyslny())
                    .arg(dzien.toString(Qt::ISODate), QLatin1String(kurs)));
    }

    static QDate dzis() { return AppData && AppData->Data.isValid() ? AppData->Data.date() : QDate::currentDate(); }

    LogKursowZastepczy kursy;
    int eur = 0;

private:
    TLog *m_staryKwl = nullptr;
};

// A new receivable in the base currency, then one of a contractor whose price list is in EUR: the
// currency, the rate of the issue day, the delay and the due date by the method; the due date
// follows the method and the issue date; the direction saved.
TEST_F(StlFormaRozrachunku, NowyRozrachunekKontrahentaWalutaKursTermin)
{
    WidokRozrachunku bazowy;
    EXPECT_EQ(dodaj([&](TfrRzrEdc &f) { bazowy = widok(f); }, "btAnuluj"), 0);
    EXPECT_EQ(bazowy.tytul, QStringLiteral(" · NOWY ROZRACHUNEK · "));
    EXPECT_EQ(bazowy.rodzaj, 0);
    EXPECT_EQ(bazowy.waluta, AppLog::System(QStringLiteral("WLT_PODSTAWOWA")));
    EXPECT_FALSE(bazowy.kursy);
    EXPECT_EQ(bazowy.kurs, 1.0);

    const QString trzydziesci = sposob(QStringLiteral("S30-") + knt, 30);
    const QString zero = sposob(QStringLiteral("S0-") + knt, 0);
    const QString siedem = sposob(QStringLiteral("S7-") + knt, 7);
    kontrahentWEuro(14, trzydziesci);
    kursEuro(dzis().addDays(-1), "4.3");
    struct
    {
        WidokRozrachunku otwarty, poSposobie, poDacie, poZerze;
    } v;
    const QString numer = QStringLiteral("FR-") + knt;
    const int id = dodaj(
        [&](TfrRzrEdc &f) {
            v.otwarty = widok(f);
            vyn::test::saveScreenshot(&f, QStringLiteral("stl_rozrachunek_eur"));
            wybierzKlucz(f.cbFk_Szp, siedem);
            v.poSposobie = widok(f);
            f.dtDew_Data_Wystawienia->changeValue(QDateTime(dzis().addDays(-2), QTime()));
            v.poDacie = widok(f);
            wybierzKlucz(f.cbFk_Szp, zero);
            v.poZerze = widok(f);
            f.rgRodzaj->setValue(1);
            f.edDew_Kod->setValue(numer);
            f.meWartosc->setValue(60.0);
        },
        "btZatwierdz");
    EXPECT_GT(id, 0);
    EXPECT_EQ(v.otwarty.waluta, eur);
    EXPECT_TRUE(v.otwarty.kursy);
    EXPECT_EQ(v.otwarty.kurs, 4.3);
    EXPECT_EQ(v.otwarty.dataKursu, dzis().addDays(-1));
    EXPECT_EQ(v.otwarty.zwloka, 14.0);
    EXPECT_EQ(v.otwarty.sposob, trzydziesci.toInt());
    EXPECT_EQ(v.otwarty.termin, dzis().addDays(30));
    EXPECT_EQ(v.poSposobie.termin, dzis().addDays(7));
    EXPECT_EQ(v.poDacie.termin, dzis().addDays(5));
    EXPECT_EQ(v.poZerze.termin, dzis().addDays(-2));
    EXPECT_EQ(tekst(QStringLiteral("SELECT KIERUNEK || '|' || FK_WLT || '|' || FK_KNT || '|' || %1 FROM ROZRACHUNKI "
                                   "WHERE DEW_KOD = '%2'")
                        .arg(dwa(QStringLiteral("WARTOSC")), numer)),
              QStringLiteral("-1|%1|%2|60.00").arg(eur).arg(knt));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

// No EUR rate on or before the issue day: the lookup's message, then rate 1 and no rate date. The
// contractor list cancelled keeps the contractor and applies its data again. Another section number
// is an error. A category no row has is saved as typed and offered next time; a zero value keeps the
// form open on its field.
TEST_F(StlFormaRozrachunku, BrakKursuAnulowanyKontrahentKategoria)
{
    const QString szp = sposob(QStringLiteral("S21-") + knt, 21);
    kontrahentWEuro(3, szp);
    const QDate dawno(2001, 2, 3);
    WidokRozrachunku bezKursu, poAnulowaniu;
    QStringList komunikatyOtwarcia, odmowaZera, bladSekcji;
    QString kontrahentPo;
    const QString kategoria = QStringLiteral("Kat ") + knt;
    const QString numer = QStringLiteral("FK-") + knt;
    ListaZastepcza kontrahenci("MI_KNT");
    kontrahenci.wynik = knt.toInt();
    ModalDriver kierowca;
    kierowca
        .then([&](QWidget *o) {
            // The form as it opened, with the lookup's message.
            auto *f = qobject_cast<TfrRzrEdc *>(o);
            ASSERT_TRUE(f);
            bezKursu = widok(*f);
            komunikatyOtwarcia = komunikaty.texts();
            komunikaty.clear();
            // The contractor list cancelled: the delay and method put back.
            f->meDopuszczalna_Zwloka->setValue(99.0);
            kontrahenci.wynik = 0;
            Q_EMIT f->edFk_Knt->buttonClicked(0);
            poAnulowaniu = widok(*f);
            kontrahentPo = f->edFk_Knt->text();
            f->ControlsDep(2);
            bladSekcji = komunikaty.texts();
            komunikaty.clear();
            f->edDew_Kod->setValue(numer);
            f->cbGrupa->setValue(kategoria);
        })
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *o) {
            odmowaZera = komunikaty.texts();
            qobject_cast<TfrRzrEdc *>(o)->meWartosc->setValue(12.5);
        })
        .press(QStringLiteral("btZatwierdz"));
    TAppMapa params, wartosci{{QStringLiteral("DEW_DATA_WYSTAWIENIA"), vyn::rtl::DateToStr(dawno)}};
    EXPECT_GT(logika<LogRzr>(kRzr).Dodaj(&params, &wartosci, nullptr), 0);
    EXPECT_EQ(kierowca.pending(), 0);

    EXPECT_EQ(bezKursu.waluta, eur);
    EXPECT_EQ(komunikatyOtwarcia.size(), 1);
    EXPECT_EQ(bezKursu.kurs, 1.0);
    EXPECT_FALSE(bezKursu.dataKursu.isValid());
    EXPECT_EQ(bezKursu.termin, dawno.addDays(21));
    EXPECT_EQ(poAnulowaniu.zwloka, 3.0);
    EXPECT_EQ(poAnulowaniu.waluta, eur);
    EXPECT_EQ(kontrahentPo, tekst(QStringLiteral("SELECT KOD FROM KONTRAHENCI WHERE ID = ") + knt));
    EXPECT_EQ(bladSekcji, QStringList{QStringLiteral("Próba wywołania nieistniejącej sekcji 2!")});
    ASSERT_EQ(odmowaZera.size(), 1);
    EXPECT_EQ(tekst(QStringLiteral("SELECT GRUPA FROM ROZRACHUNKI WHERE DEW_KOD = '%1'").arg(numer)), kategoria);

    // The next form offers the category.
    QStringList oferowane;
    dodaj(
        [&](TfrRzrEdc &f) {
            for (const w::EditChoice &c : f.cbGrupa->item()->properties().choices)
                oferowane << c.value.toString();
        },
        "btAnuluj");
    EXPECT_TRUE(oferowane.contains(kategoria)) << oferowane.join(u',').toStdString();
    EXPECT_EQ(oferowane.value(0), QString());
}

// A stored row typed by hand keeps its direction, currency and contractor; one a document made
// keeps everything but the delay, the category and the remarks. "Pokaż kursy" takes the chosen rate;
// cancelled it changes nothing.
TEST_F(StlFormaRozrachunku, ZapisanyRecznyIDokumentuKursZListy)
{
    const QString reczny = rozrachunek(knt, QStringLiteral("ZR-") + knt, "40", 1, eur);
    kursEuro(QDate(2026, 1, 5), "4.25");
    const QString kwl = tekst(QStringLiteral("SELECT ID FROM KURSY_WALUT WHERE FK_WLT = %1 AND DATA = '2026-01-05' AND "
                                             "FK_TKR = %2")
                                  .arg(eur)
                                  .arg(LogCommon::TkrDomyslny()));
    const QString dokumentu =
        wiersz("G_RZR_ID", QStringLiteral("ROZRACHUNKI"),
               QStringLiteral("FK_DEW_, KIERUNEK, DEW_KOD, WARTOSC, FK_SZP, FK_KNT, FK_WLT, FK_TKR"),
               QStringLiteral("%1, 1, 'ZD-%2', 100, 1, %2, 1, 1")
                   .arg(dokumentZPrzesylka(knt, QStringLiteral("ZD") + knt), knt));
    const auto wlaczone = [](TfrRzrEdc &f) {
        QStringList out;
        const std::pair<const char *, QWidget *> kontrolki[] = {
            {"rodzaj", f.rgRodzaj},
            {"kontrahent", f.edFk_Knt->findChildren<QToolButton *>().value(0)},
            {"waluta", f.cbFk_Wlt},
            {"wartosc", f.meWartosc},
            {"wystawienie", f.dtDew_Data_Wystawienia},
            {"termin", f.dtDew_Termin_Zaplaty},
            {"sposob", f.cbFk_Szp},
            {"numer", f.edDew_Kod},
            {"kurs", f.meWaluta_Kurs},
            {"zwloka", f.meDopuszczalna_Zwloka},
            {"kategoria", f.cbGrupa},
            {"uwagi", f.meUwagi}};
        for (const auto &[nazwa, k] : kontrolki)
            if (k && k->isEnabledTo(&f))
                out << QLatin1String(nazwa);
        return out;
    };
    QStringList recznego, dokumentowego;
    QString tytul;
    double kursPo = 0, kursPoAnulowaniu = 0;
    QDate dataPo;
    ListaZastepcza kursyLista("MI_KWL");
    edytuj(reczny, [&](TfrRzrEdc &f) {
        recznego = wlaczone(f);
        tytul = f.stxTytul->text();
        kursyLista.wynik = 0;
        f.btPokazKursy->click();
        kursPoAnulowaniu = f.meWaluta_Kurs->value().toDouble();
        kursyLista.wynik = kwl.toInt();
        f.btPokazKursy->click();
        kursPo = f.meWaluta_Kurs->value().toDouble();
        dataPo = f.dtWaluta_Data_Kurs->value().toDate();
    });
    edytuj(dokumentu, [&](TfrRzrEdc &f) {
        dokumentowego = wlaczone(f);
        vyn::test::saveScreenshot(&f, QStringLiteral("stl_rozrachunek_dokumentu"));
    });

    EXPECT_EQ(tytul, QStringLiteral(" · EDYCJA ROZRACHUNKU · "));
    EXPECT_EQ(
        recznego,
        (QStringList{"wartosc", "wystawienie", "termin", "sposob", "numer", "kurs", "zwloka", "kategoria", "uwagi"}));
    EXPECT_EQ(dokumentowego, (QStringList{"zwloka", "kategoria", "uwagi"}));
    EXPECT_EQ(kursPoAnulowaniu, 1.0);
    EXPECT_EQ(kursPo, 4.25);
    EXPECT_EQ(dataPo, QDate(2026, 1, 5));
    ASSERT_EQ(kursyLista.wywolania.size(), 2u);
    EXPECT_EQ(kursyLista.wywolania[0].params,
              (TAppMapa{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_WLT")},
                        {QStringLiteral("_@FK_VALUE"), QString::number(eur)},
                        {QStringLiteral("FK_TKR"), QStringLiteral("1")}}));
}

}   // namespace
