// SPDX-License-Identifier: GPL-3.0-or-later
// The maintenance schedule and the activity lists of service orders, embedded by their registered
// creators over the test program's database: periods, the chooser of one order's activities, deleting
// selected rows, cells edited in the grid, the buttons that pass the selected keys on, the rows the plan
// shows.

#include "PlanTestSupport.h"
#include "SdzTestSupport.h"
#include "DataSetModel.h"
#include "EditorTypes.h"
#include "AppBaseTestSupport.h"
#include "uAppBrakFunkcji.h"
#include "uMchEdycjaKomorek.h"
#include "ufmSdzLst.h"
#include "ufmSrwDzlLst.h"
#include "ufmSrwDzlZalLst.h"
#include "uvynParametry.h"
#include "uxfmListaZalezna.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QDateEdit>
#include <QToolButton>

using namespace sdz_test;

namespace {

using vyn::rtl::MessageAnswer;

const QString kJeden = QStringLiteral("1");

// A logic object that records what its Dodaj got and answers the given key.
class LogikaNagrywajaca : public TLog
{
public:
    explicit LogikaNagrywajaca(int identyfikator, int wynik = 0) : TLog(identyfikator), m_wynik(wynik) {}
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *) override
    {
        dodania.push_back({params ? *params : TAppMapa(), wartosci ? *wartosci : TAppMapa()});
        return m_wynik;
    }
    std::vector<std::pair<TAppMapa, TAppMapa>> dodania;

private:
    int m_wynik;
};

// A logic object that records the keys its Edytuj got.
class KartaNagrywajaca : public TLog
{
public:
    KartaNagrywajaca() : TLog(IDX("MI_DZL")) {}
    int Edytuj(int id, TAppMapa *, TAppMapa *, QWidget *) override
    {
        klucze << id;
        return 0;
    }
    QList<int> klucze;
};

// A named function put in place of the registered one for one test; it records its SDZ_IDS.
class Funkcja
{
public:
    Funkcja(const char *nazwa, int wynik) : m_nazwa(QLatin1String(nazwa))
    {
        m_stara = IF->Funkcje.Exs(m_nazwa) ? IF->Funkcje.Val(m_nazwa) : TvynFunkcja();
        IF->Funkcje.InsOvr(m_nazwa, [this, wynik](TvynParametry *p) {
            wywolania << (p ? p->Val(QStringLiteral("SDZ_IDS")).toString() : QString());
            return QVariant(wynik);
        });
    }
    ~Funkcja()
    {
        if (m_stara)
            IF->Funkcje.InsOvr(m_nazwa, m_stara);
        else
            IF->Funkcje.Del(m_nazwa);
    }
    QStringList wywolania;

private:
    QString m_nazwa;
    TvynFunkcja m_stara;
};

class Harmonogram : public Logika
{
protected:
    void SetUp() override
    {
        Logika::SetUp();
        okno.resize(1300, 700);
        okno.show();
    }

    TfmSdzLst *harmonogram(TAppMapa p = {}) { return lista<TfmSdzLst>(kSdz, std::move(p), &okno); }

    // Selects the rows of the keys (the list must be opened with _@MULTISELECT).
    static void zaznacz(TxfmListaBazowa *l, const QList<int> &id)
    {
        l->tvMain->setFocusedRow(wierszKlucza(l, id.value(0)));
        l->tvMain->clearSelection();
        for (const int k : id)
            l->tvMain->selectRow(wierszKlucza(l, k), true);
    }

    QWidget okno;
};

// The grid, the buttons and the title of the schedule as the main window opens it.
TEST_F(Harmonogram, KolumnyPrzyciskiITytul)
{
    TfmSdzLst *f = harmonogram({{"_@HIDE_TITLE", kJeden}, {"_@MULTISELECT", kJeden}, {"EDIT_GRID_FIELD", kJeden}});
    ASSERT_NE(f, nullptr);
    QStringList kolumny;
    for (int i = 0; i < f->tvMain->columnCount(); ++i) {
        const auto k = f->tvMain->column(i);
        kolumny << (k.visible ? k.field : u'(' + k.field + u')');
    }
    EXPECT_EQ(kolumny.join(u' '),
              QStringLiteral(
                  "(ID) DATA_PLANOWANA DATA MSZ_KOD (MSZ_NAZWA) DZL_KOD DZL_OPIS CZAS_PLANOWANY CZAS_RZECZYWISTY "
                  "CZAS_RZECZYWISTY_MAX KOSZT_PRACOWNIKOW PRACOWNICY_PRZYDZIELENI REALIZACJA WYKONANO (STAN_LICZNIKA) "
                  "(LMS_KOD) (GMS_NAZWA) (GDZ_NAZWA) (SRW_NUMER)"));
    EXPECT_FALSE(f->tvMain->column(0).customizable) << "the key is never shown";
    EXPECT_EQ(f->tvMain->column(f->tvMain->columnIndex(QStringLiteral("DATA"))).caption, u"Data wykonania");
    const struct
    {
        QToolButton *przycisk;
        const char *tytul;
        const char *podpowiedz;
    } przyciski[] = {
        {f->sbDodajPracownikow, "Przydziel", "Przydziel pracowników do zaznaczonych czynności"},
        {f->sbUsunPracownikow, "Usuń przydział", "Usuń pracowników z wybranych czynności"},
        {f->sbZmienDaty, "Przesuń", "Przesuń zaznaczone czynności na inny dzień"},
        {f->sbPlanuj, "Planuj", "Planuj czynności"},
        {f->sbRealizuj, "Realizuj", "Realizuj"},
    };
    for (const auto &p : przyciski) {
        EXPECT_FALSE(p.przycisk->isHidden()) << p.tytul;
        EXPECT_EQ(p.przycisk->text(), QString::fromUtf8(p.tytul));
        EXPECT_EQ(p.przycisk->toolTip(), QString::fromUtf8(p.podpowiedz));
    }
    EXPECT_FALSE(f->sbDrukuj->isHidden());
    EXPECT_TRUE(f->sbKlonuj->isHidden());
    EXPECT_FALSE(f->paFilters->isHidden());
    EXPECT_EQ(f->laFilter->text(), u"Za okres");
    EXPECT_EQ(f->Params->at(QStringLiteral("_@TITLE")), QStringLiteral(" · CZYNNOŚCI ZAPLANOWANE · "));
    EXPECT_EQ(f->Okresy->GetId(), 3) << "the current week by default";
    EXPECT_TRUE(f->ckOd->isChecked() && f->ckDo->isChecked());
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

// Opened to choose one of an order's activities: only that order's rows, whatever their dates,
// without the action buttons and the period panel, the period being the one without limits.
TEST_F(Harmonogram, WyborCzynnosciJednegoZlecenia)
{
    const int msz = obiekt(QStringLiteral("SDZ_WYBOR"));
    const int dzl = dzialanie(QStringLiteral("SDZ_WYBOR"), 1);
    const int srw = zlecenie(msz);
    const int inne = zlecenie(msz);
    const int a = czynnosc(msz, dzl, srw, QStringLiteral("DATE '2019-03-01'"));
    const int b = czynnosc(msz, dzl, srw);
    czynnosc(msz, dzl, inne);
    czynnosc(msz, dzl);
    TfmSdzLst *f = harmonogram({{"HIDE_BUTTONS", kJeden}, {"FK_SRW", QString::number(srw)}, {"_@NO_DETAILS", kJeden}});
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(klucze(f), QList<int>({a, b}));
    for (QToolButton *p :
         {f->sbDrukuj, f->sbPlanuj, f->sbDodajPracownikow, f->sbUsunPracownikow, f->sbRealizuj, f->sbZmienDaty})
        EXPECT_TRUE(p->isHidden()) << p->objectName().toStdString();
    EXPECT_TRUE(f->paFilters->isHidden());
    EXPECT_EQ(f->Okresy->GetId(), 1);
    EXPECT_FALSE(f->ckOd->isChecked() || f->ckDo->isChecked());
}

// The period box sets both dates (none for the period of number 0) and the list refreshes once.
TEST_F(Harmonogram, OkresUstawiaDatyIOdswiezaRaz)
{
    const int msz = obiekt(QStringLiteral("SDZ_OKRES"));
    const int dzl = dzialanie(QStringLiteral("SDZ_OKRES"), 1);
    const int srw = zlecenie(msz);
    const int dawna = czynnosc(msz, dzl, srw, QStringLiteral("DATE '2019-03-01'"));
    const int dzisiejsza = czynnosc(msz, dzl, srw);
    TfmSdzLst *f = harmonogram({{"FK_SRW", QString::number(srw)}});
    ASSERT_NE(f, nullptr);
    auto *lista = qobject_cast<QComboBox *>(f->cbPcz->inputWidget());
    ASSERT_NE(lista, nullptr);
    const QDate dzis = AppData->Data.isValid() ? AppData->Data.date() : QDate::currentDate();
    const struct
    {
        int okres;
        bool daty;
        QDate od, do_;
        QList<int> wiersze;
    } przypadki[] = {
        {1, false, {}, {}, {dawna, dzisiejsza}},
        {4,
         true,
         QDate(dzis.year(), dzis.month(), 1),
         QDate(dzis.year(), dzis.month(), dzis.daysInMonth()),
         {dzisiejsza}},
        {2, true, dzis, dzis, {dzisiejsza}},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.okres);
        const int odswiezen = f->RefreshCount;
        // As the user picks it.
        const int pozycja = lista->findData(p.okres);
        lista->setCurrentIndex(pozycja);
        Q_EMIT lista->activated(pozycja);
        EXPECT_EQ(f->RefreshCount, odswiezen + 1);
        EXPECT_EQ(f->ckOd->isChecked(), p.daty);
        EXPECT_EQ(f->ckDo->isChecked(), p.daty);
        if (p.daty) {
            EXPECT_EQ(f->dtOd->date(), p.od);
            EXPECT_EQ(f->dtDo->date(), p.do_);
        }
        EXPECT_EQ(klucze(f), p.wiersze);
    }
}

// Deleting selected rows asks once: a warning when one of them is executed; "Nie" keeps them.
TEST_F(Harmonogram, UsuwanieZaznaczonychPytaRaz)
{
    const int msz = obiekt(QStringLiteral("SDZ_USUN"));
    const int dzl = dzialanie(QStringLiteral("SDZ_USUN"), 1);
    const struct
    {
        bool wykonana;
        MessageAnswer odpowiedz;
        const char *pytanie;
        int zostaje;
    } przypadki[] = {
        {false, MessageAnswer::No, "Czy na pewno usunąć zaznaczone rekordy?", 3},
        {false, MessageAnswer::Yes, "Czy na pewno usunąć zaznaczone rekordy?", 1},
        {true, MessageAnswer::Yes,
         "Uwaga! Jedna lub więcej zaznaczonych do usunięcia czynności jest już wykonanych! Czy mimo to usunąć "
         "zaznaczone rekordy?",
         1},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.pytanie);
        const int srw = zlecenie(msz);
        const int a = czynnosc(msz, dzl, srw, QStringLiteral("CURRENT_DATE"),
                               p.wykonana ? QStringLiteral("CURRENT_TIMESTAMP") : QStringLiteral("NULL"));
        const int b = czynnosc(msz, dzl, srw);
        czynnosc(msz, dzl, srw);
        TfmSdzLst *f = harmonogram({{"FK_SRW", QString::number(srw)}, {"_@MULTISELECT", kJeden}});
        ASSERT_NE(f, nullptr);
        zaznacz(f, {a, b});
        komunikaty.clear();
        komunikaty.answer(p.odpowiedz);
        f->DeleteRecord();
        EXPECT_EQ(komunikaty.texts(), QStringList{QString::fromUtf8(p.pytanie)});
        EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM SERWIS_DZIALANIA WHERE FK_SDZ_SRW = %1").arg(srw)),
                  p.zostaje);
        EXPECT_EQ(f->tvMain->rowCount(), p.zostaje);
        delete f;
    }
}

// 1,200 selected rows of which one is executed: the executed ones are counted in batches of 500,
// each batch through the data layer's key table, the warning is asked once and "Tak" deletes them
// all.
TEST_F(Harmonogram, UsuniecieTysiacaDwustuWierszy)
{
    QList<int> klucze1200;
    for (int i = 1; i <= 1200; ++i)
        klucze1200 << i;
    const QStringList paczki = TfmSdzLst::Paczki(klucze1200);
    ASSERT_EQ(paczki.size(), 3);
    EXPECT_EQ(paczki[0].split(u',').size(), 500);
    EXPECT_EQ(paczki[1].split(u',').size(), 500);
    EXPECT_EQ(paczki[2].split(u',').size(), 200);
    EXPECT_TRUE(paczki[2].startsWith(QStringLiteral("1001,")));

    const int msz = obiekt(QStringLiteral("SDZ_1200"));
    const int dzl = dzialanie(QStringLiteral("SDZ_1200"), 1);
    const int srw = zlecenie(msz);
    wykonaj(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 1200) DO BEGIN "
                           "INSERT INTO SERWIS_DZIALANIA (ID, FK_SDZ_SRW, FK_SDZ_DZL, FK_SDZ_MSZ, DATA_PLANOWANA, "
                           "DATA, CZAS_PLANOWANY, "
                           "WYKONANO, GLOWNE, REALIZACJA, STAN_LICZNIKA) VALUES (NEXT VALUE FOR G_SRWDZL_ID, %1, %2, "
                           "%3, CURRENT_DATE, "
                           "IIF(:I = 1111, CURRENT_TIMESTAMP, NULL), 30, 0, 0, 0, 0); I = I + 1; END END")
                .arg(srw)
                .arg(dzl)
                .arg(msz));
    TfmSdzLst *f = harmonogram({{"FK_SRW", QString::number(srw)}, {"_@MULTISELECT", kJeden}});
    ASSERT_NE(f, nullptr);
    while (f->mdMain->canFetchMore())
        f->mdMain->fetchMore();
    ASSERT_EQ(f->tvMain->rowCount(), 1200);
    f->tvMain->selectAll();
    EXPECT_EQ(f->Wykonanych(klucze(f)), 1);
    const QString odczyt = AppIF->Views.Val(IDX("MI_SRWDZL"))->getLastSql();
    EXPECT_TRUE(odczyt.contains(QStringLiteral("TMP_KLUCZE")) && !odczyt.contains(u','))
        << odczyt.left(200).toStdString();
    komunikaty.clear();
    komunikaty.answer(MessageAnswer::Yes);
    f->DeleteRecord();
    ASSERT_EQ(komunikaty.count(), 1);
    EXPECT_TRUE(komunikaty.lastText().startsWith(QStringLiteral("Uwaga!")));
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM SERWIS_DZIALANIA WHERE FK_SDZ_SRW = %1").arg(srw)), 0);
    EXPECT_EQ(f->tvMain->rowCount(), 0);
}

// With EDIT_GRID_FIELD the execution date and the result are edited in the grid and saved by key;
// a cleared date stores NULL, a typed one is stored and the list stays on the row. Other columns
// and the list without the switch do not edit.
TEST_F(Harmonogram, EdycjaDatyIWynikuWSiatce)
{
    const int msz = obiekt(QStringLiteral("SDZ_EDYCJA"));
    const int dzl = dzialanie(QStringLiteral("SDZ_EDYCJA"), 1);
    const int srw = zlecenie(msz);
    const int a =
        czynnosc(msz, dzl, srw, QStringLiteral("CURRENT_DATE"), QStringLiteral("TIMESTAMP '2026-05-04 10:30:00'"));
    const int b = czynnosc(msz, dzl, srw);
    TfmSdzLst *f = harmonogram({{"FK_SRW", QString::number(srw)}, {"EDIT_GRID_FIELD", kJeden}});
    ASSERT_NE(f, nullptr);

    ASSERT_TRUE(edytuj(f, a, "DATA", QString()));
    EXPECT_TRUE(vyn::rtl::VarIsNull(pole("DATA", a)));
    ASSERT_TRUE(edytuj(f, b, "DATA", vyn::rtl::DateTimeToStr(QDateTime(QDate(2026, 6, 7), QTime(8, 15)))));
    EXPECT_EQ(pole("DATA", b).toDateTime(), QDateTime(QDate(2026, 6, 7), QTime(8, 15)));
    EXPECT_EQ(f->BiezaceId(), b);
    EXPECT_FALSE(vyn::rtl::VarIsNull(f->tvMain->value(wierszKlucza(f, b), QStringLiteral("DATA"))));

    EXPECT_TRUE(f->ZapiszKomorke(f->tvMain->sourceRow(wierszKlucza(f, b)), QStringLiteral("WYKONANO"), 2));
    QCoreApplication::processEvents();
    EXPECT_EQ(pole("WYKONANO", b).toInt(), 2);
    EXPECT_EQ(f->tvMain->value(wierszKlucza(f, b), QStringLiteral("WYKONANO")).toInt(), 2);

    EXPECT_FALSE(edytuj(f, b, "DZL_OPIS", QStringLiteral("x")));
    // Without the order's edit right the result is refused with the rights message and stays.
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] =
        vyn::test::PrawaLogiki().replace(QStringLiteral("UPR_MSZ_ZLC_EDC"), QString());
    EXPECT_TRUE(f->ZapiszKomorke(f->tvMain->sourceRow(wierszKlucza(f, b)), QStringLiteral("WYKONANO"), 1));
    QCoreApplication::processEvents();
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji.")});
    EXPECT_EQ(pole("WYKONANO", b).toInt(), 2);
    EXPECT_EQ(f->tvMain->value(wierszKlucza(f, b), QStringLiteral("WYKONANO")).toInt(), 2);
    komunikaty.clear();
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = vyn::test::PrawaLogiki();

    TfmSdzLst *bez = harmonogram({{"FK_SRW", QString::number(srw)}});
    ASSERT_NE(bez, nullptr);
    const auto realizacja = std::make_unique<LogikaNagrywajaca>(IDX("MI_SCS"));
    const PodmianaLogiki podmiana(IDX("MI_SCS"), realizacja.get());
    EXPECT_FALSE(edytuj(bez, a, "DATA", QString())) << "a double click outside choose mode registers work time";
    ASSERT_EQ(realizacja->dodania.size(), 1u);
    EXPECT_EQ(realizacja->dodania[0].second, (TAppMapa{{QStringLiteral("FK_SCS_SDZ"), QString::number(a)}}));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

// The buttons pass the selected keys, joined with commas, to the named functions; the list
// refreshes after a positive result of the employee functions and after every date shift.
TEST_F(Harmonogram, PrzyciskiPrzekazujaZaznaczoneKlucze)
{
    const int msz = obiekt(QStringLiteral("SDZ_PRZYCISKI"));
    const int dzl = dzialanie(QStringLiteral("SDZ_PRZYCISKI"), 1);
    const int srw = zlecenie(msz);
    const int a = czynnosc(msz, dzl, srw);
    const int b = czynnosc(msz, dzl, srw);
    TfmSdzLst *f = harmonogram({{"FK_SRW", QString::number(srw)}, {"_@MULTISELECT", kJeden}});
    ASSERT_NE(f, nullptr);
    const QString oczekiwane = QStringLiteral("%1,%2").arg(a).arg(b);
    const struct
    {
        const char *funkcja;
        int wynik;
        QToolButton *przycisk;
        bool odswieza;
    } przypadki[] = {
        {"Sdz_Przypisz_Pracownikow", 2, f->sbDodajPracownikow, true},
        {"Sdz_Usun_Pracownikow", -301, f->sbUsunPracownikow, false},
        {"Sdz_Zmien_Date", 0, f->sbZmienDaty, true},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.funkcja);
        Funkcja funkcja(p.funkcja, p.wynik);
        zaznacz(f, {a, b});
        const int odswiezen = f->RefreshCount;
        p.przycisk->click();
        EXPECT_EQ(funkcja.wywolania, QStringList{oczekiwane});
        EXPECT_EQ(f->RefreshCount, odswiezen + (p.odswieza ? 1 : 0));
    }
    zaznacz(f, {b});
    obraz(f, "harmonogram");
}

// The order's activity list: its columns and buttons, the failure activity passed on when adding,
// the main-activity column ticked in the grid (only with EDIT_FIELD_GLOWNY) writing that row alone.
TEST_F(Harmonogram, ListaZleceniaDodajeIZaznaczaGlowna)
{
    const int msz = obiekt(QStringLiteral("SRWDZL"));
    const int dzl = dzialanie(QStringLiteral("SRWDZL"), 1);
    const int srw = zlecenie(msz);
    const int a = czynnosc(msz, dzl, srw);
    const int b = czynnosc(msz, dzl, srw);
    const TAppMapa podZleceniem{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_SDZ_SRW")},
                                {QStringLiteral("_@FK_VALUE"), QString::number(srw)},
                                {QStringLiteral("_@HIDE_TITLE"), kJeden}};
    TAppMapa z = podZleceniem;
    z[QStringLiteral("EDIT_FIELD_GLOWNY")] = kJeden;
    z[QStringLiteral("ID_DZL_AWARIA")] = QString::number(dzl);
    auto *f = lista<TfmSrwDzlLst>(kSrwDzl, z, &okno);
    ASSERT_NE(f, nullptr);
    QStringList kolumny;
    for (int i = 0; i < f->tvMain->columnCount(); ++i)
        kolumny << (f->tvMain->column(i).visible ? f->tvMain->column(i).field
                                                 : u'(' + f->tvMain->column(i).field + u')');
    EXPECT_EQ(kolumny.join(u' '),
              QStringLiteral("(ID) DZL_OPIS GLOWNE CZAS_PLANOWANY PRACOWNICY_PRZYDZIELENI (DZL_KOD)"));
    EXPECT_TRUE(f->sbEdytuj->isHidden() && f->sbKlonuj->isHidden());
    for (QToolButton *p : {f->btInstrukcja, f->sbUsunPrc, f->sbPrzydzielPrc, f->sbKartaCzynnosci})
        EXPECT_EQ(p->toolButtonStyle(), Qt::ToolButtonIconOnly) << p->objectName().toStdString();
    EXPECT_EQ(f->sbPrzydzielPrc->toolTip(), u"Przypisz pracowników do zaznaczonych czynności");
    obraz(f, "czynnosci_zlecenia");

    // A click on the check mark of b.
    auto *tabela = qobject_cast<QTableView *>(f->tvMain->tableWidget());
    const int k = f->tvMain->columnIndex(QStringLiteral("GLOWNE"));
    QTest::mouseClick(tabela->viewport(), Qt::LeftButton, {},
                      tabela->visualRect(tabela->model()->index(wierszKlucza(f, b), k)).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(pole("GLOWNE", b).toInt(), 1);
    EXPECT_EQ(pole("GLOWNE", a).toInt(), 0);
    EXPECT_EQ(f->tvMain->value(wierszKlucza(f, b), k).toInt(), 1);

    const auto dodaj = std::make_unique<LogikaNagrywajaca>(kSrwDzl);
    TLog *logikaListy = f->LogicObject;
    f->LogicObject = dodaj.get();
    f->AddRecord();
    f->LogicObject = logikaListy;
    ASSERT_EQ(dodaj->dodania.size(), 1u);
    EXPECT_EQ(AppLog::vynValue(&dodaj->dodania[0].first, QStringLiteral("ID_DZL_AWARIA")), QString::number(dzl));
    EXPECT_EQ(AppLog::vynValue(&dodaj->dodania[0].second, QStringLiteral("FK_SDZ_SRW")), QString::number(srw));

    auto *bez = lista<TfmSrwDzlLst>(kSrwDzl, podZleceniem, &okno);
    ASSERT_NE(bez, nullptr);
    tabela = qobject_cast<QTableView *>(bez->tvMain->tableWidget());
    QTest::mouseClick(tabela->viewport(), Qt::LeftButton, {},
                      tabela->visualRect(tabela->model()->index(wierszKlucza(bez, a), k)).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(pole("GLOWNE", a).toInt(), 0) << "without EDIT_FIELD_GLOWNY the column is read-only";
}

// The instruction and the card of the current row's activity definition open only when their
// dialog and logic are registered; "Planuj" runs its named function and the print asks the period.
TEST_F(Harmonogram, InstrukcjaKartaPlanIWydruk)
{
    const int msz = obiekt(QStringLiteral("SDZ_KARTA"));
    const int dzl = dzialanie(QStringLiteral("SDZ_KARTA"), 1);
    const int srw = zlecenie(msz);
    czynnosc(msz, dzl, srw);
    auto *f = lista<TfmSrwDzlLst>(kSrwDzl,
                                  {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_SDZ_SRW")},
                                   {QStringLiteral("_@FK_VALUE"), QString::number(srw)}},
                                  &okno);
    ASSERT_NE(f, nullptr);
    const int rtf = IDX("DI_RTFVIEW");
    ASSERT_FALSE(AppIF->Dialogs.Exs(rtf));
    {
        const PodmianaLogiki brak(IDX("MI_DZL"), nullptr);
        f->btInstrukcja->click();   // no instruction window: the message of a missing function
        f->sbKartaCzynnosci->click();
    }
    EXPECT_EQ(komunikaty.texts(), QStringList{kFunkcjaNiedostepna});
    komunikaty.clear();
    std::vector<TAppMapa> instrukcje;
    AppIF->Dialogs.InsOvr(rtf, [&instrukcje](TAppMapa *, TAppMapa *params, QWidget *) {
        instrukcje.push_back(*params);
        return 1;
    });
    KartaNagrywajaca karta;
    const PodmianaLogiki podmiana(IDX("MI_DZL"), &karta);
    f->btInstrukcja->click();
    f->sbKartaCzynnosci->click();
    AppIF->Dialogs.Del(rtf);
    ASSERT_EQ(instrukcje.size(), 1u);
    EXPECT_EQ(instrukcje[0],
              (TAppMapa{{QStringLiteral("MI"), QString::number(IDX("MI_DZC"))},
                        {QStringLiteral("ID_REKORDU"), QString::number(dzl)}}));
    EXPECT_EQ(karta.klucze, QList<int>{dzl});

    TfmSdzLst *h = harmonogram({{"FK_SRW", QString::number(srw)}});
    ASSERT_NE(h, nullptr);
    Funkcja plan("Dpl_Planuj", 1);
    const int odswiezen = h->RefreshCount;
    h->sbPlanuj->click();
    EXPECT_EQ(plan.wywolania.size(), 1);
    EXPECT_EQ(h->RefreshCount, odswiezen + 1);
    const int okres = IDX("DI_DPL");
    std::vector<TAppMapa> okresy;
    AppIF->Dialogs.InsOvr(okres, [&okresy](TAppMapa *wartosci, TAppMapa *, QWidget *owner) {
        EXPECT_EQ(owner, nullptr);
        okresy.push_back(*wartosci);
        return 0;   // cancelled: no print
    });
    h->sbDrukuj->click();
    AppIF->Dialogs.Del(okres);
    ASSERT_EQ(okresy.size(), 1u);
    const QDate dzis = AppData->Data.isValid() ? AppData->Data.date() : QDate::currentDate();
    EXPECT_EQ(AppLog::vynValue(&okresy[0], QStringLiteral("DATA_OD")), vyn::rtl::DateToStr(dzis));
    EXPECT_EQ(AppLog::vynValue(&okresy[0], QStringLiteral("DATA_DO")), vyn::rtl::DateToStr(dzis.addDays(30)));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

// A registered dialog taken away for one test, put back after it.
class BrakDialogu
{
public:
    explicit BrakDialogu(int numer) : m_numer(numer), m_stary(AppIF->Dialogs.Val(m_numer))
    {
        AppIF->Dialogs.Del(m_numer);
    }
    ~BrakDialogu() { AppIF->Dialogs.InsOvr(m_numer, m_stary); }
    BrakDialogu(const BrakDialogu &) = delete;
    BrakDialogu &operator=(const BrakDialogu &) = delete;

private:
    int m_numer;
    TDialogOpener m_stary;
};

// Every button or logic step whose dialog no module registered tells the user once that the function
// is not available, logs a WARN line naming the dialog, throws nothing and changes nothing.
TEST_F(Harmonogram, BrakOknaDialogowegoDajeKomunikat)
{
    const int msz = obiekt(QStringLiteral("SDZ_BRAK_DLG"));
    const int dzl = dzialanie(QStringLiteral("SDZ_BRAK_DLG"), 1);
    const int srw = zlecenie(msz);
    const int a = czynnosc(msz, dzl, srw, QStringLiteral("DATE '2026-03-10'"));
    auto *zlecenia = lista<TfmSrwDzlLst>(kSrwDzl,
                                         {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_SDZ_SRW")},
                                          {QStringLiteral("_@FK_VALUE"), QString::number(srw)}},
                                         &okno);
    TfmSdzLst *h = harmonogram({{"FK_SRW", QString::number(srw)}, {"_@MULTISELECT", kJeden}, {"_@NO_DETAILS", kJeden}});
    ASSERT_NE(zlecenia, nullptr);
    ASSERT_NE(h, nullptr);
    h->Okresy->ChangeId(1);
    h->cbPczChange();
    prawa(kWszystkiePrawa);
    TLog *logikaZlecen = AppIF->Logs.Val(IDX("MI_SRW"));
    ASSERT_NE(logikaZlecen, nullptr);
    const int zlecenPrzed = int(wartosc(QStringLiteral("SELECT COUNT(*) FROM SERWIS")).toInt());
    const struct
    {
        int dialog;
        std::function<void()> krok;
    } przypadki[] = {
        {IDX("DI_RTFVIEW"), [&] { zlecenia->btInstrukcja->click(); }},
        {IDX("DI_DPL"), [&] { h->sbDrukuj->click(); }},
        {IDX("DI_SDZ_DATA"),
         [&] {
             zaznacz(h, {a});
             h->sbZmienDaty->click();
         }},
        {IDX("DI_SRW_TYP"),
         [&] {
             TAppMapa w{{QStringLiteral("FK_SRW_MSZ"), QString::number(msz)}};
             EXPECT_EQ(logikaZlecen->Dodaj(nullptr, &w, nullptr), 0);
         }},
        {IDX("DI_SRW_CYKLICZNE"), [&] { EXPECT_EQ(logikaZlecen->Operacja(2, nullptr, nullptr, srw, nullptr), 0); }},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(testing::Message() << "Dialogs[" << p.dialog << "]");
        const BrakDialogu brak(p.dialog);
        komunikaty.clear();
        const qsizetype przed = logLineCount();
        EXPECT_NO_THROW(p.krok());
        EXPECT_EQ(komunikaty.texts(), QStringList{kFunkcjaNiedostepna});
        const QStringList linie = logLinesSince(przed);
        const QStringList wpisy =
            linie.filter(QStringLiteral("[AppIF] Funkcja niedostępna: Dialogs[%1]").arg(p.dialog));
        ASSERT_EQ(wpisy.size(), 1) << linie.join(u'\n').toStdString();
        EXPECT_TRUE(wpisy[0].contains(QStringLiteral("| WARN  |"))) << wpisy[0].toStdString();
        EXPECT_TRUE(linie.filter(QStringLiteral("ERROR")).isEmpty()) << linie.join(u'\n').toStdString();
    }
    EXPECT_EQ(pole("DATA_PLANOWANA", a).toDate(), QDate(2026, 3, 10));
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM SERWIS")).toInt(), zlecenPrzed);
    komunikaty.clear();
}

// "Przesuń" end to end: the dialog's answer reaches the database procedure, which moves the open
// selected activities by a month (31 January to the end of February) or to the chosen day and
// leaves the executed one alone; the list shows the new days.
TEST_F(Harmonogram, PrzesuniecieDatPrzezDialog)
{
    const int msz = obiekt(QStringLiteral("SDZ_PRZESUN"));
    const int dzl = dzialanie(QStringLiteral("SDZ_PRZESUN"), 1);
    const int srw = zlecenie(msz);
    const QString styczen = QStringLiteral("DATE '2026-01-31'");
    const int a = czynnosc(msz, dzl, srw, styczen);
    const int b = czynnosc(msz, dzl, srw, styczen, QStringLiteral("TIMESTAMP '2026-01-30 12:00:00'"));
    const int c = czynnosc(msz, dzl, srw, styczen);
    TfmSdzLst *f = harmonogram({{"FK_SRW", QString::number(srw)}, {"_@MULTISELECT", kJeden}, {"_@NO_DETAILS", kJeden}});
    ASSERT_NE(f, nullptr);
    f->Okresy->ChangeId(1);
    f->cbPczChange();
    const struct
    {
        std::function<void(QWidget *)> wybor;
        QDate dzien;
    } przypadki[] = {
        {[](QWidget *okno) {
             auto *jednostki = ModalDriver::find(okno, QStringLiteral("cbFk_Dzl_Ojd"))->findChild<QComboBox *>();
             ASSERT_NE(jednostki, nullptr);
             jednostki->setCurrentIndex(jednostki->findText(QStringLiteral("Miesiąc")));
         },
         QDate(2026, 2, 28)},
        {[](QWidget *okno) {
             qobject_cast<QAbstractButton *>(ModalDriver::find(okno, QStringLiteral("rbData")))->click();
             qobject_cast<vyn::widgets::DateEdit *>(ModalDriver::find(okno, QStringLiteral("dtData")))
                 ->setValue(QDate(2026, 6, 15));
         },
         QDate(2026, 6, 15)},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.dzien.toString(Qt::ISODate).toStdString());
        wykonaj(QStringLiteral("UPDATE SERWIS_DZIALANIA SET DATA_PLANOWANA = %1 WHERE FK_SDZ_SRW = %2")
                    .arg(styczen)
                    .arg(srw));
        f->Refresh(0);
        zaznacz(f, {a, b});
        driver.then(p.wybor).press(QStringLiteral("btZatwierdz"));
        f->sbZmienDaty->click();
        EXPECT_EQ(driver.pending(), 0);
        EXPECT_EQ(pole("DATA_PLANOWANA", a).toDate(), p.dzien);
        EXPECT_EQ(pole("DATA_PLANOWANA", b).toDate(), QDate(2026, 1, 31)) << "executed";
        EXPECT_EQ(pole("DATA_PLANOWANA", c).toDate(), QDate(2026, 1, 31)) << "not selected";
        EXPECT_EQ(f->tvMain->value(wierszKlucza(f, a), QStringLiteral("DATA_PLANOWANA")).toDate(), p.dzien);
    }
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

// A list that counts its refreshes, standing for the open list of the recommended activities.
class ListaLiczaca : public TxfmListaZalezna
{
public:
    using TxfmListaZalezna::TxfmListaZalezna;
    void Refresh(int) override { ++odswiezen; }
    int odswiezen = 0;
};

// The execution grid writes the result, the execution time and the meter reading of a posted row
// together; the reading is read with either decimal separator, an unreadable time stores NULL, and
// the open recommended-activities list refreshes.
TEST_F(Harmonogram, SiatkaWykonaniaZapisujeWiersz)
{
    const struct
    {
        QVariant tekst;
        double licznik;
    } liczby[] = {{QStringLiteral("12,5"), 12.5},
                  {QStringLiteral("12.5"), 12.5},
                  {QStringLiteral(" 1 234,25 "), 1234.25},
                  {QStringLiteral("abc"), 0},
                  {QVariant(), 0},
                  {7.75, 7.75}};
    for (const auto &l : liczby)
        EXPECT_DOUBLE_EQ(TfmSrwDzlZalLst::Licznik(l.tekst), l.licznik) << l.tekst.toString().toStdString();
    const struct
    {
        QVariant tekst;
        QDateTime data;
    } daty[] = {{QStringLiteral("2026/05/04 10:30"), QDateTime(QDate(2026, 5, 4), QTime(10, 30))},
                {QDateTime(QDate(2026, 1, 2), QTime(3, 4)), QDateTime(QDate(2026, 1, 2), QTime(3, 4))},
                {QStringLiteral("jutro"), QDateTime()},
                {QString(), QDateTime()},
                {QVariant(), QDateTime()}};
    for (const auto &d : daty)
        EXPECT_EQ(TfmSrwDzlZalLst::Data(d.tekst).toDateTime(), d.data) << d.tekst.toString().toStdString();

    const int msz = obiekt(QStringLiteral("SRWDZLZAL"));
    const int dzl = dzialanie(QStringLiteral("SRWDZLZAL"), 1);
    const int srw = zlecenie(msz);
    const int a = czynnosc(msz, dzl, srw);
    const int b = czynnosc(msz, dzl, srw);
    auto *f = lista<TfmSrwDzlZalLst>(IDX("MI_SRWDZLZAL"),
                                     {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_SDZ_SRW")},
                                      {QStringLiteral("_@FK_VALUE"), QString::number(srw)},
                                      {QStringLiteral("_@HIDE_TITLE"), kJeden}},
                                     &okno);
    ASSERT_NE(f, nullptr);
    TvynMap<QString> p;
    TvynMap<QObject *> o;
    auto *zalecane = new ListaLiczaca(p, o, &okno);
    AppIF->OpenLists.InsOvr(IDX("MI_DZCSRW"), zalecane);

    wykonaj(
        QStringLiteral("UPDATE SERWIS_DZIALANIA SET WYKONANO = 1, DATA = TIMESTAMP '2026-05-04 10:30:00' WHERE ID = %1")
            .arg(a));
    f->Refresh(0);
    ASSERT_TRUE(edytuj(f, a, "STAN_LICZNIKA", QStringLiteral("12,5")));
    EXPECT_DOUBLE_EQ(pole("STAN_LICZNIKA", a).toDouble(), 12.5);
    EXPECT_EQ(pole("WYKONANO", a).toInt(), 1);
    EXPECT_EQ(pole("DATA", a).toDateTime(), QDateTime(QDate(2026, 5, 4), QTime(10, 30)));
    EXPECT_EQ(zalecane->odswiezen, 1);
    // A time the cell holds as unreadable text is written as NULL with the rest of the row.
    const int wiersz = f->tvMain->sourceRow(wierszKlucza(f, a));
    mch::UstawWartoscWiersza(*f, wiersz, QStringLiteral("DATA"), QStringLiteral("nie data"));
    EXPECT_TRUE(f->ZapiszWiersz(wiersz));
    EXPECT_TRUE(vyn::rtl::VarIsNull(pole("DATA", a)));
    EXPECT_TRUE(vyn::rtl::VarIsNull(f->tvMain->value(wierszKlucza(f, a), QStringLiteral("DATA"))))
        << "the row shows what is stored";
    EXPECT_DOUBLE_EQ(pole("STAN_LICZNIKA", a).toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(pole("STAN_LICZNIKA", b).toDouble(), 0) << "the other row is not written";
    obraz(f, "siatka_wykonania");

    // The row is written through the activity's logic: without the order's edit right a posted
    // reading or result is refused with the rights message, the stored row stays and the cell
    // shows it again.
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] =
        vyn::test::PrawaLogiki().replace(QStringLiteral("UPR_MSZ_ZLC_EDC"), QString());
    komunikaty.clear();
    ASSERT_TRUE(edytuj(f, a, "STAN_LICZNIKA", QStringLiteral("99")));
    mch::UstawWartoscWiersza(*f, wiersz, QStringLiteral("WYKONANO"), 2);
    EXPECT_FALSE(f->ZapiszWiersz(wiersz));
    EXPECT_EQ(komunikaty.texts(),
              QStringList(2,
                          QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej "
                                         "operacji.")));
    EXPECT_DOUBLE_EQ(pole("STAN_LICZNIKA", a).toDouble(), 12.5);
    EXPECT_EQ(pole("WYKONANO", a).toInt(), 1);
    EXPECT_DOUBLE_EQ(f->tvMain->value(wierszKlucza(f, a), QStringLiteral("STAN_LICZNIKA")).toDouble(), 12.5)
        << "the cell shows what is stored";
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = vyn::test::PrawaLogiki();
    AppIF->OpenLists.InsOvr(IDX("MI_DZCSRW"), nullptr);
}

}   // namespace

// The rows the plan shows (negative keys) in the schedule of today: a result typed in the grid stores
// the row with it and the list shows it under its stored key; "Usuń" of a selected one leaves its day
// without a row until the next generation.
TEST_F(Harmonogram, WierszePlanuWSiatceIUsuwaniu)
{
    const QDate dzis = QDate::currentDate();
    const auto planowana = [&](const char *kod) {
        const int msz = obiekt(QLatin1String(kod));
        plan_test::powiaz(
            msz, plan_test::dzialanie({.kod = QLatin1String(kod), .coIleOkresow = 1, .jednostka = 1, .start = dzis}));
        return msz;
    };
    const int wynik = planowana("SDZ_PLAN_W");
    const int usun = planowana("SDZ_PLAN_U");
    EXPECT_EQ(plan_test::procedura(QStringLiteral("P_DPL_GENERUJ(CURRENT_DATE, CURRENT_DATE, 0)")), 1);
    const auto klucz = [](int msz) {
        return ile(QStringLiteral("SELECT MIN(ID) FROM V_SERWIS_DZIALANIA WHERE FK_SDZ_MSZ = %1").arg(msz));
    };
    const int planW = klucz(wynik), planU = klucz(usun);
    ASSERT_LT(planW, 0);
    ASSERT_LT(planU, 0);
    TfmSdzLst *f = harmonogram({{"EDIT_GRID_FIELD", kJeden}, {"_@MULTISELECT", kJeden}});
    ASSERT_NE(f, nullptr);
    auto *okresy = qobject_cast<QComboBox *>(f->cbPcz->inputWidget());
    ASSERT_NE(okresy, nullptr);
    const int dzisiaj = okresy->findData(2);
    okresy->setCurrentIndex(dzisiaj);
    Q_EMIT okresy->activated(dzisiaj);
    ASSERT_GE(wierszKlucza(f, planW), 0);
    ASSERT_GE(wierszKlucza(f, planU), 0);
    obraz(f, "harmonogram_planu");

    EXPECT_TRUE(f->ZapiszKomorke(f->tvMain->sourceRow(wierszKlucza(f, planW)), QStringLiteral("WYKONANO"), 2));
    QCoreApplication::processEvents();
    const int zapisany = klucz(wynik);
    EXPECT_GT(zapisany, 0);
    EXPECT_EQ(pole("WYKONANO", zapisany).toInt(), 2);
    EXPECT_EQ(f->BiezaceId(), zapisany);
    EXPECT_LT(wierszKlucza(f, planW), 0);
    EXPECT_EQ(f->tvMain->value(wierszKlucza(f, zapisany), QStringLiteral("WYKONANO")).toInt(), 2);

    zaznacz(f, {planU});
    komunikaty.clear();
    komunikaty.answer(MessageAnswer::Yes);
    f->DeleteRecord();
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Czy na pewno usunąć zaznaczone rekordy?")});
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM V_SERWIS_DZIALANIA WHERE FK_SDZ_MSZ = %1").arg(usun)), 0);
    EXPECT_LT(wierszKlucza(f, planU), 0);
    EXPECT_EQ(komunikaty.count(), 1) << komunikaty.lastText().toStdString();
}
