// SPDX-License-Identifier: GPL-3.0-or-later
// The firm's first employee on the first start's database, from the menus: "Pracownicy › Pracownicy"
// adds the employee through the list's own "Dodaj" (code and names typed, the card's identifier
// generated, a week of leave added in its "Urlopy" tab), confirmed; the saved employee has its own
// work-calendar template, whose working days "Pracownicy › Kalendarz pracy" then marks (Monday to
// Friday of a week, 7:00 to 15:00). The list shows the employee; the database holds the identifier,
// the leave with its days and the calendar's days. Run as the administrator and as the HR clerk,
// who is refused a vehicle.
#include "Dzien.h"
#include "DzienKlawiatura.h"
#include "OdmowaDnia.h"
#include "RoleProdukcji.h"

#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "ModalDriver.h"
#include "uxfmListaBazowa.h"
#include "uxfmListaZalezna.h"
#include "ufrMain.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace w = vyn::widgets;

namespace {

// The week after the first start's day, Monday to Friday.
QDate poniedzialek()
{
    const QDate d = QDate::currentDate().addDays(7);
    return d.addDays(1 - d.dayOfWeek());
}

class Pracownik : public dzien::Wykonania
{};

TEST_P(Pracownik, PracownikZUrlopemIKalendarzemPracy)
{
    const dzien::Wykonanie &w = GetParam();
    const QString kod = w.kod(QStringLiteral("DZ-PRC-1"));
    dzien::okno();
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    dzien::Log log;
    dzien::Kroki kto(w.role);
    if (w.role) {
        kto.krok(produkcja::kadrowa(), QStringLiteral("bez pojazdu"));
        dzien::odmowaDodania({QStringLiteral("Transport"), QStringLiteral("Tabor samochodowy")},
                             {QStringLiteral("TABOR_SAMOCHODOWY")}, QStringLiteral("produkcja_kadrowa_odmowa"));
    }
    kto.krok(produkcja::kadrowa(), QStringLiteral("pracownik z urlopem"));
    const QDate od = poniedzialek(), doDnia = od.addDays(4);
    TxfmListaBazowa *otwarta = dzien::otworz({QStringLiteral("Pracownicy"), QStringLiteral("Pracownicy")});
    ASSERT_NE(otwarta, nullptr);
    // The tab holds the employees' list with the lists of the current employee below it.
    TxfmListaBazowa *lista = nullptr;
    for (TxfmListaBazowa *l : dzien::okno().cxPageControl1->currentWidget()->findChildren<TxfmListaBazowa *>())
        if (!lista && QLatin1String(l->metaObject()->className()) == QLatin1String("TfmPrcLst"))
            lista = l;
    ASSERT_NE(lista, nullptr);
    dzien::zdjecie(&dzien::okno(), QStringLiteral("produkcja_pracownicy"));

    // The card from the list's "Dodaj": code and names typed, the leave added in its tab.
    QString identyfikator;
    {
        ModalDriver karta;
        karta
            .then([&](QWidget *f) {
                // A card its save leaves open fails the walk instead of waiting for a step.
                const auto otwarta = qScopeGuard([&] {
                    if (auto *d = qobject_cast<QDialog *>(f); d && d->isVisible()) {
                        ADD_FAILURE() << "the card stays open: " << komunikaty.texts().join(u'\n').toStdString();
                        d->reject();
                    }
                });
                dzien::wpisz(f, "edKod", kod);
                dzien::wpisz(f, "edImie", QStringLiteral("Anna"));
                dzien::wpisz(f, "edNazwisko", QStringLiteral("Kowalska"));
                const auto wygenerowany = [f] {
                    return f->findChild<w::EditorWidget *>(QStringLiteral("edNumer_Seryjny"))
                        ->findChild<QLineEdit *>()
                        ->text();
                };
                identyfikator = wygenerowany();
                // The identifier comes from the clock's second: an employee an earlier walk added
                // within the same second holds it, so a new one is generated once the second is over.
                while (
                    !dzien::zBazy(QStringLiteral("SELECT ID FROM PRACOWNICY WHERE NUMER_SERYJNY = ?"), {identyfikator})
                         .isEmpty()) {
                    const qint64 sekunda = QDateTime::currentSecsSinceEpoch();
                    while (QDateTime::currentSecsSinceEpoch() == sekunda)
                        QTest::qWait(20);
                    ASSERT_TRUE(dzien::nacisnij(f, QStringLiteral("btGeneruj")));
                    identyfikator = wygenerowany();
                }
                dzien::zakladka(f, QStringLiteral("Urlopy"));
                TxfmListaZalezna *urlopy = nullptr;
                for (TxfmListaZalezna *l : f->findChildren<TxfmListaZalezna *>())
                    if (QLatin1String(l->metaObject()->className()) == QLatin1String("TfmUrpLst"))
                        urlopy = l;
                ASSERT_NE(urlopy, nullptr);
                ASSERT_TRUE(dzien::nacisnij(urlopy, QStringLiteral("sbDodaj")));   // the leave's form: next step
                dzien::zdjecie(f, QStringLiteral("produkcja_pracownik_urlopy"));
                ASSERT_TRUE(dzien::nacisnij(f, QStringLiteral("btZatwierdz")));
            })
            .then([&](QWidget *f) {
                dzien::wypelnij(f,
                                {{QStringLiteral("dtOd"), QDateTime(od, QTime())},
                                 {QStringLiteral("dtDo"), QDateTime(doDnia, QTime())}});
            });
        ASSERT_TRUE(dzien::nacisnij(lista, QStringLiteral("sbDodaj")));
        EXPECT_EQ(karta.pending(), 0);
    }
    EXPECT_EQ(identyfikator.size(), 9) << "generated for the new employee";
    const QString prc = dzien::zBazy(QStringLiteral("SELECT ID FROM PRACOWNICY WHERE KOD = ?"), {kod});
    ASSERT_FALSE(prc.isEmpty()) << komunikaty.texts().join(u'\n').toStdString();
    EXPECT_EQ(
        dzien::zBazy(QStringLiteral("SELECT IMIE || ' ' || NAZWISKO || '|' || NUMER_SERYJNY || '|' || "
                                    "TRIM(IIF(FK_PRC_KPS IS NULL, 'bez szablonu', 'szablon')) FROM PRACOWNICY WHERE "
                                    "ID = ?"),
                     {prc}),
        QStringLiteral("Anna Kowalska|%1|szablon").arg(identyfikator));
    EXPECT_EQ(
        dzien::wierszeZBazy(QStringLiteral("SELECT DATA_OD || ' ' || DATA_DO FROM URLOPY WHERE FK_PRC = ?"), {prc}),
        QStringList{od.toString(Qt::ISODate) + u' ' + doDnia.toString(Qt::ISODate)});

    // The work calendar: the employee's template, which the save made, gets the week's working days
    // in "Pracownicy › Kalendarz pracy".
    const QString szablon = dzien::zBazy(QStringLiteral("SELECT FK_PRC_KPS FROM PRACOWNICY WHERE ID = ?"), {prc});
    ASSERT_FALSE(szablon.isEmpty());
    EXPECT_EQ(dzien::zBazy(QStringLiteral("SELECT KOD FROM KALENDARZ_PRACY_SZABLONY WHERE ID = ?"), {szablon}), kod);
    kto.krok(produkcja::kadrowa(), QStringLiteral("kalendarz pracy"));
    dzien::otworz({QStringLiteral("Pracownicy"), QStringLiteral("Kalendarz pracy")});
    QWidget *kalendarz = dzien::okno().cxPageControl1->currentWidget();
    ASSERT_NE(kalendarz, nullptr);
    ASSERT_TRUE(dzien::ustaw(kalendarz, {{QStringLiteral("cbSzablony"), szablon.toInt()}}));
    {
        ModalDriver dni;
        dni.then([&](QWidget *d) {
               dzien::Pola pola{{QStringLiteral("dtDataOd"), QDateTime(od, QTime())},
                                {QStringLiteral("dtDataDo"), QDateTime(doDnia, QTime())}};
               for (const char *ck : {"ckPn", "ckWt", "ckSr", "ckCz", "ckPt"})
                   pola.emplace_back(QLatin1String(ck), true);
               dzien::wypelnij(d, pola);
           })
            .then([&](QWidget *d) {
                dzien::wypelnij(d,
                                {{QStringLiteral("dtGodzina_Pracy_Od"), QTime(7, 0)},
                                 {QStringLiteral("dtGodzina_Pracy_Do"), QTime(15, 0)}});
            });
        ASSERT_TRUE(dzien::nacisnij(kalendarz, QStringLiteral("btZaznacz")));
        EXPECT_EQ(dni.pending(), 0);
    }
    dzien::zdjecie(&dzien::okno(), QStringLiteral("produkcja_kalendarz_pracy"));
    // The five days side by side make one entry of the template.
    EXPECT_EQ(dzien::wierszeZBazy(QStringLiteral("SELECT DZIEN || ' ' || COALESCE(DZIEN_DO, DZIEN) || ' ' || "
                                                 "EXTRACT(HOUR FROM GODZINA_OD) || '-' || EXTRACT(HOUR FROM "
                                                 "GODZINA_DO) FROM KALENDARZ_PRACY_SZCZEGOLY WHERE FK_KSZ_KPS = ? AND "
                                                 "DZIEN IS NOT NULL ORDER BY DZIEN"),
                                  {szablon}),
              QStringList{QStringLiteral("%1 %2 7-15").arg(od.toString(Qt::ISODate), doDnia.toString(Qt::ISODate))})
        << komunikaty.texts().join(u'\n').toStdString();

    bool pokazany = false;
    for (const dzien::Wiersz &wiersz : dzien::odswiezone(lista))
        pokazany = pokazany || wiersz.values().contains(kod);
    EXPECT_TRUE(pokazany);
    EXPECT_TRUE(log.bledy().isEmpty()) << log.bledy().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Jako, Pracownik, dzien::wykonania(), dzien::nazwaWykonania);

}   // namespace
