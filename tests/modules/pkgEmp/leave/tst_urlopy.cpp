// SPDX-License-Identifier: GPL-3.0-or-later
// Leave: the form's day count (weekends and the employee's days off free), the refusals of a leave
// of no days, of one sharing a day with another leave of the employee and of one beyond the
// entitlement, an unchanged leave saved again when edited from the card (which passes no employee),
// the employee's list with its after-open notification, the right that guards all of it, and a walk
// through the list window's own buttons by a user with the right and by one without it.

#include "AppDmTestSupport.h"
#include "Convert.h"
#include "EditorTypes.h"
#include "EmpTestSupport.h"
#include "GridTableView.h"
#include "ModalDriver.h"
#include "uLogUrp.h"
#include "uvynDbControls2.h"
#include "ufmUrpLst.h"
#include "ufrUrpEdc.h"
#include "uxfrLista.h"

#include <QDate>
#include <QLabel>
#include <QToolButton>

using namespace emp_test;

namespace {

const int kUrp = IDX("MI_URP");
// A Monday, and the Sunday after it.
const QDate kPon(2027, 1, 4);
const QDate kNd = kPon.addDays(6);

QString sqlData(const QDate &d)
{
    return d.toString(QStringLiteral("''yyyy-MM-dd''"));
}

QString urlop(const QString &prc, const QDate &od, const QDate &doDnia, int dni)
{
    return vyn::test::wiersz("G_URP_ID", QStringLiteral("URLOPY"),
                             QStringLiteral("FK_PRC, DATA_OD, DATA_DO, ILOSC_DNI"),
                             QStringLiteral("%1, %2, %3, %4").arg(prc, sqlData(od), sqlData(doDnia)).arg(dni));
}

void dzienWolny(const QString &prc, const QDate &dzien, int status = 2)
{
    vyn::test::wiersz("G_KDN_ID", QStringLiteral("KALENDARZ_DNI"), QStringLiteral("DZIEN, FK_KDN_PRC, STATUS"),
                      QStringLiteral("%1, %2, %3").arg(sqlData(dzien), prc).arg(status));
}

// An employee with the entitlement and the overdue days given.
QString pracownikZUrlopem(const QString &kod, int przysluguje = 26, int zalegly = 0)
{
    const QString id = pracownik(kod);
    wykonaj(QStringLiteral("UPDATE PRACOWNICY SET ILOSC_DNI_URLOPU = %1, ILOSC_DNI_URL_ZALEGLY = %2 WHERE ID = %3")
                .arg(przysluguje)
                .arg(zalegly)
                .arg(id));
    return id;
}

struct Liczby
{
    QString dni, urlop, wolne;
    int wynik = 0;
};

// The form opened (a new leave for employee prc, or stored leave id with no employee passed), the
// days set as a user picks them, the three counts read and the form confirmed.
Liczby formularz(const QString &prc, const QString &id, const QDate &od, const QDate &doDnia,
                 const char *zrzut = nullptr)
{
    Liczby l;
    ModalDriver kierowca;
    kierowca.then([&](QWidget *okno) {
        auto *f = qobject_cast<TfrUrpEdc *>(okno);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · URLOP WYPOCZYNKOWY · "));
        EXPECT_FALSE(f->cbFk_Prc->isEnabled());
        if (od.isValid()) {
            f->dtOd->changeValue(od);
            f->dtDo->changeValue(doDnia);
        }
        l.dni = f->edIloscDni->text();
        l.urlop = f->edUrlop->text();
        l.wolne = f->edWolne->text();
        if (zrzut)
            zrzutOkna(f, zrzut);
        f->btZatwierdz->click();
        if (f->isVisible())
            f->btAnuluj->setFocus(), f->btAnuluj->click();
    });
    TAppMapa wartosci;
    if (!prc.isEmpty())
        wartosci[QStringLiteral("FK_PRC")] = prc;
    l.wynik = AppIF->Edits.Val(kUrp)(kUrp, id != u"0", id, nullptr, prc.isEmpty() ? nullptr : &wartosci, nullptr);
    EXPECT_EQ(kierowca.pending(), 0);
    return l;
}

TEST_F(Emp, UrlopLiczyDniWolneIZapisujeDniUrlopu)
{
    ASSERT_EQ(kPon.dayOfWeek(), 1);
    const QString bezDni = pracownikZUrlopem(QStringLiteral("URP-A"));
    const QString zeSroda = pracownikZUrlopem(QStringLiteral("URP-B"));
    dzienWolny(zeSroda, kPon.addDays(2));
    // A working-day row (status 0) counts as a leave day.
    dzienWolny(zeSroda, kPon.addDays(3), 0);
    struct Przypadek
    {
        const char *nazwa;
        QString prc;
        QDate od, doDnia;
        const char *liczby;      // days / leave / free
        const char *komunikat;   // null: saved
    };
    const Przypadek przypadki[] = {
        {"Monday to Sunday", bezDni, kPon, kNd, "7/5/2", nullptr},
        {"Wednesday off", zeSroda, kPon.addDays(7), kNd.addDays(7), "7/5/2", nullptr},
        {"Wednesday off in the week", zeSroda, kPon, kNd, "7/4/3", nullptr},
        {"first day after the last", bezDni, kNd.addDays(20), kNd.addDays(19), "0/0/0",
         "Nie można ustawić urlopu na 0 dni."},
        {"one Saturday", bezDni, kPon.addDays(26), kPon.addDays(26), "1/0/1", "Nie można ustawić urlopu na 0 dni."},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        komunikaty.clear();
        const Liczby l = formularz(p.prc, QStringLiteral("0"), p.od, p.doDnia,
                                   p.prc == zeSroda && p.od == kPon ? "emp_urlop" : nullptr);
        EXPECT_EQ(QStringList({l.dni, l.urlop, l.wolne}).join(u'/'), QLatin1String(p.liczby));
        if (p.komunikat) {
            EXPECT_LE(l.wynik, 0);
            EXPECT_EQ(komunikaty.texts(), QStringList{QString::fromUtf8(p.komunikat)});
        } else {
            ASSERT_GT(l.wynik, 0);
            EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
            EXPECT_EQ(
                tekst(QStringLiteral("SELECT FK_PRC || '|' || DATA_OD || '|' || ILOSC_DNI FROM URLOPY WHERE ID = %1")
                          .arg(l.wynik)),
                QStringLiteral("%1|%2|%3").arg(p.prc, p.od.toString(Qt::ISODate), l.urlop));
        }
    }
}

TEST_F(Emp, UrlopNakladajacySieOdmowiony)
{
    const QString prc = pracownikZUrlopem(QStringLiteral("URP-N"), 100);
    const QString inny = pracownikZUrlopem(QStringLiteral("URP-I"), 100);
    // The stored leave: the 10th to the 20th of a month.
    const QDate od(2027, 3, 10), doDnia(2027, 3, 20);
    urlop(prc, od, doDnia, 8);
    struct Przypadek
    {
        const char *nazwa;
        QString prc;
        QDate od, doDnia;
        int wynik;   // the refusal, or 1 when saved
    };
    const Przypadek przypadki[] = {
        {"only its first day on the other's last", prc, doDnia, doDnia.addDays(3), LogUrp::iNAKLADANIE},
        {"only its last day on the other's first", prc, od.addDays(-3), od, LogUrp::iNAKLADANIE},
        {"inside", prc, od.addDays(2), doDnia.addDays(-2), LogUrp::iNAKLADANIE},
        {"around", prc, od.addDays(-1), doDnia.addDays(1), LogUrp::iNAKLADANIE},
        {"over the start", prc, od.addDays(-4), od.addDays(2), LogUrp::iNAKLADANIE},
        {"over the end", prc, doDnia.addDays(-2), doDnia.addDays(4), LogUrp::iNAKLADANIE},
        {"the same period", prc, od, doDnia, LogUrp::iNAKLADANIE},
        {"the day after", prc, doDnia.addDays(1), doDnia.addDays(1), 1},
        {"the same period, another employee", inny, od, doDnia, 1},
    };
    LogUrp &log = vyn::test::logika<LogUrp>(kUrp);
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        komunikaty.clear();
        TAppMapa w{{QStringLiteral("FK_PRC"), p.prc},
                   {QStringLiteral("DATA_OD"), vyn::rtl::DateToStr(p.od)},
                   {QStringLiteral("DATA_DO"), vyn::rtl::DateToStr(p.doDnia)},
                   {QStringLiteral("ILOSC_DNI"), QStringLiteral("1")}};
        QString pole;
        const int wynik = log.Zapisz(false, QStringLiteral("0"), pole, &w, true, true);
        if (p.wynik < 0) {
            EXPECT_EQ(wynik, p.wynik);
            EXPECT_EQ(komunikaty.texts(),
                      QStringList{QStringLiteral("W zaznaczonym okreśie jest już zapisany urlop.")});
        } else {
            EXPECT_GT(wynik, 0);
            EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
            // Saved: taken out again so that the next case meets only the stored leave.
            wykonaj(QStringLiteral("DELETE FROM URLOPY WHERE ID = %1").arg(wynik));
        }
    }
}

TEST_F(Emp, UrlopPonadPrzysluguje)
{
    struct Przypadek
    {
        const char *nazwa;
        int przysluguje, zalegly;
        const char *zaleglyNull;   // the overdue column left empty
        int nowe;
        int wynik;
    };
    const Przypadek przypadki[] = {
        {"the last day of 20 + 6", 20, 6, nullptr, 1, 1},
        {"one day beyond 20 + 6", 20, 6, nullptr, 2, LogUrp::iPONAD_LIMIT},
        {"no overdue days recorded", 26, 0, "NULL", 1, 1},
    };
    LogUrp &log = vyn::test::logika<LogUrp>(kUrp);
    int k = 0;
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const QString prc = pracownikZUrlopem(QStringLiteral("URP-L%1").arg(k++), p.przysluguje, p.zalegly);
        if (p.zaleglyNull)
            wykonaj(QStringLiteral("UPDATE PRACOWNICY SET ILOSC_DNI_URL_ZALEGLY = NULL WHERE ID = ") + prc);
        // 25 days over two years.
        urlop(prc, QDate(2025, 7, 1), QDate(2025, 7, 21), 15);
        urlop(prc, QDate(2026, 7, 1), QDate(2026, 7, 14), 10);
        komunikaty.clear();
        TAppMapa w{{QStringLiteral("FK_PRC"), prc},
                   {QStringLiteral("DATA_OD"), vyn::rtl::DateToStr(QDate(2027, 2, 1))},
                   {QStringLiteral("DATA_DO"), vyn::rtl::DateToStr(QDate(2027, 2, 2))},
                   {QStringLiteral("ILOSC_DNI"), QString::number(p.nowe)}};
        QString pole;
        const int wynik = log.Zapisz(false, QStringLiteral("0"), pole, &w, true, true);
        if (p.wynik < 0) {
            EXPECT_EQ(wynik, p.wynik);
            EXPECT_EQ(komunikaty.texts(),
                      QStringList{QStringLiteral("Przekroczona została ilość dni dostępnego urlopu.")});
            EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM URLOPY WHERE FK_PRC = ") + prc), 2);
        } else {
            EXPECT_GT(wynik, 0);
            EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
        }
    }
}

TEST_F(Emp, UrlopEdytowanyBezZmianZapisany)
{
    // All of the entitlement used by one week with a Wednesday off: 4 days.
    const QString prc = pracownikZUrlopem(QStringLiteral("URP-E"), 4);
    dzienWolny(prc, kPon.addDays(2));
    const QString id = urlop(prc, kPon, kNd, 4);
    // From the card: no employee passed; the leave's own one counts its days off.
    komunikaty.clear();
    const Liczby l = formularz(QString(), id, QDate(), QDate());
    EXPECT_EQ(QStringList({l.dni, l.urlop, l.wolne}).join(u'/'), QStringLiteral("7/4/3"));
    EXPECT_EQ(l.wynik, id.toInt());
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
    EXPECT_EQ(tekst(QStringLiteral("SELECT ILOSC_DNI FROM URLOPY WHERE ID = ") + id), QStringLiteral("4"));
}

TEST_F(Emp, UrlopBezPrawaEdycji)
{
    const QString prc = pracownikZUrlopem(QStringLiteral("URP-P"));
    const QString id = urlop(prc, kPon, kNd, 5);
    prawa(vyn::test::PrawaLogiki() + QStringLiteral(",UPR_PRC_EPR_DDJ,UPR_PRC_EPR_USN"));
    LogUrp &log = vyn::test::logika<LogUrp>(kUrp);
    ModalDriver kierowca;   // no form may open
    TAppMapa wartosci{{QStringLiteral("FK_PRC"), prc}};
    TAppMapa params{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}};
    EXPECT_EQ(log.Dodaj(nullptr, &wartosci, nullptr), LogUrp::iBRAK_PRAW);
    EXPECT_EQ(log.Edytuj(id.toInt(), nullptr, nullptr, nullptr), LogUrp::iBRAK_PRAW);
    EXPECT_EQ(log.Usun(id, nullptr), LogUrp::iBRAK_PRAW);
    EXPECT_EQ(log.UsunRekord(id, &params), LogUrp::iBRAK_PRAW);
    EXPECT_EQ(komunikaty.texts(),
              QStringList(4, QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji.")));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM URLOPY WHERE ID = ") + id), 1);
    // With the right, deleting skips the rules (a leave of no days goes too).
    prawa(vyn::test::PrawaLogiki() + QStringLiteral(",UPR_PRC_EPR_EDC"));
    wykonaj(QStringLiteral("UPDATE URLOPY SET ILOSC_DNI = 0 WHERE ID = ") + id);
    komunikaty.clear();
    EXPECT_GT(log.UsunRekord(id, &params), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM URLOPY WHERE ID = ") + id), 0);
}

TEST_F(Emp, ListaUrlopowPracownika)
{
    const QString prc = pracownikZUrlopem(QStringLiteral("URP-LST"));
    urlop(prc, kPon, kNd, 5);
    urlop(prc, kPon.addDays(14), kPon.addDays(15), 2);
    urlop(pracownikZUrlopem(QStringLiteral("URP-OBCY")), kPon, kNd, 5);
    QWidget rodzic;
    rodzic.resize(600, 300);
    TAppMapa p{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_PRC")}, {QStringLiteral("_@FK_VALUE"), prc}};
    auto *lista = qobject_cast<TfmUrpLst *>(AppIF->ListFrames.Val(kUrp)(kUrp, kUrp, &p, &rodzic));
    ASSERT_NE(lista, nullptr);
    int otwarcia = 0;
    lista->OnRecordChanged = [&](QObject *nadawca) {
        EXPECT_EQ(nadawca, nullptr);
        ++otwarcia;
    };
    lista->Refresh(0);
    EXPECT_GE(otwarcia, 1);
    EXPECT_EQ(lista->tvMain->rowCount(), 2);
    QStringList pola;
    for (int k = 0; k < lista->tvMain->columnCount(); ++k)
        if (lista->tvMain->isColumnVisible(k))
            pola << lista->tvMain->column(k).field;
    EXPECT_EQ(pola, (QStringList{"DATA_OD", "DATA_DO", "ILOSC_DNI"}));
    EXPECT_TRUE(lista->sbKlonuj->isHidden());
    EXPECT_EQ(lista->tvMain->footerText(0), QStringLiteral("2 pozycje"));
}

// The employee's leave in a list window, as the card's tab filters it.
int otworzUrlopy(const QString &prc)
{
    TAppMapa p{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_PRC")}, {QStringLiteral("_@FK_VALUE"), prc}};
    return AppIF->fmLista(kUrp, false, kUrp, kUrp, &p, nullptr);
}

QString urlopyPracownika(const QString &prc)
{
    return tekst(QStringLiteral("SELECT LIST(DATA_OD || '|' || DATA_DO || '|' || ILOSC_DNI, ';') FROM URLOPY "
                                "WHERE FK_PRC = ")
                 + prc);
}

// A step that sets the leave form's days as a user picks them.
ModalDriver::Step dniUrlopu(const QDate &od, const QDate &doDnia, QString *liczby)
{
    return [od, doDnia, liczby](QWidget *w) {
        auto *f = qobject_cast<TfrUrpEdc *>(w);
        ASSERT_NE(f, nullptr);
        f->dtOd->changeValue(od);
        f->dtDo->changeValue(doDnia);
        *liczby = QStringList({f->edIloscDni->text(), f->edUrlop->text(), f->edWolne->text()}).join(u'/');
    };
}

TEST_F(Emp, SpacerDodajEdytujUsunUrlopPracownika)
{
    // The Wednesday is a day off of the employee: added Monday to Sunday, then edited to end on
    // Thursday, which the list passes without the employee: the row's own one counts the days off.
    const QString prc = pracownikZUrlopem(QStringLiteral("URP-SPC"));
    dzienWolny(prc, kPon.addDays(2));
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);   // "Usuń": the question
    ModalDriver kierowca;
    QStringList okna;
    const auto okno = [&okna](QWidget *w) {
        okna << QString::fromLatin1(w->metaObject()->className());
        zrzutOkna(w, qPrintable(QStringLiteral("emp_spacer_urlop_%1").arg(okna.size())));
    };
    QString liczbyDodania, liczbyEdycji, poDodaniu, poEdycji, poUsunieciu = QStringLiteral("?");
    kierowca.then(okno)
        .press(QStringLiteral("sbDodaj"))
        .then(dniUrlopu(kPon, kNd, &liczbyDodania))
        .then(okno)
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *) { poDodaniu = urlopyPracownika(prc); })
        .press(QStringLiteral("sbEdytuj"))   // the new leave is the current row
        .then(dniUrlopu(kPon, kPon.addDays(3), &liczbyEdycji))
        .then(okno)
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *) { poEdycji = urlopyPracownika(prc); })
        .press(QStringLiteral("sbUsun"))
        .then([&](QWidget *) { poUsunieciu = urlopyPracownika(prc); })
        .press(QStringLiteral("btAnuluj"));
    otworzUrlopy(prc);
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(okna, QStringList({"TxfrLista", "TfrUrpEdc", "TfrUrpEdc"}));
    EXPECT_EQ(liczbyDodania, QStringLiteral("7/4/3"));
    EXPECT_EQ(poDodaniu, QStringLiteral("2027-01-04|2027-01-10|4"));
    EXPECT_EQ(liczbyEdycji, QStringLiteral("4/3/1"));
    EXPECT_EQ(poEdycji, QStringLiteral("2027-01-04|2027-01-07|3"));
    EXPECT_EQ(poUsunieciu, QString());
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Czy na pewno usunąć wskazany rekord?")});
}

TEST_F(Emp, SpacerUrlopowBezPrawaNicSieNieZmienia)
{
    const QString prc = pracownikZUrlopem(QStringLiteral("URP-SPB"));
    const QString id = urlop(prc, kPon, kNd, 5);
    const QString odmowa = QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji.");
    // With other rights of the employees' records "Edytuj" opens the leave to be read; without any,
    // it is refused as the add and the delete are.
    for (const bool czytelnik : {true, false}) {
        SCOPED_TRACE(czytelnik ? "other employees' rights" : "no employees' right");
        prawa(vyn::test::PrawaLogiki() + (czytelnik ? QStringLiteral(",UPR_PRC_EPR_DDJ,UPR_PRC_EPR_USN") : QString()));
        komunikaty.clear();
        const SpacerBezEdycji w = spacerBezEdycji(id.toInt(), czytelnik, [&] { otworzUrlopy(prc); });
        EXPECT_EQ(w.okna, czytelnik ? QStringList({"TxfrLista", "TfrUrpEdc"}) : QStringList{"TxfrLista"});
        EXPECT_EQ(w.uwagi, QStringList());
        EXPECT_EQ(urlopyPracownika(prc), QStringLiteral("2027-01-04|2027-01-10|5"));
        EXPECT_EQ(komunikaty.texts(), QStringList(czytelnik ? 2 : 3, odmowa));
    }
}

}   // namespace
