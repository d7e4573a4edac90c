// SPDX-License-Identifier: GPL-3.0-or-later
// A waybill's departure and return from the waybill logic, the date dialog played as a user does:
// the vehicle's availability, the loading warehouse's stocktaking, the dialog's parameters and
// values, what the database stores and refuses; the return, its correction and its failure.

#include "db/RowHeldElsewhere.h"
#include "AppIFZastepca.h"
#include "LpeTestSupport.h"
#include "ufrLpeDataDlg.h"

#include <QDateTime>

using namespace trp_test;

namespace {

// The warehouse logic's stocktaking check answering `wynik` for every warehouse.
struct Magazyny : TLog
{
    // The operation ignores its arguments and returns the number it was built with, captured by
    // value because the lambda outlives the constructor's parameter.
    explicit Magazyny(int wynik) : TLog(IDX("MI_MGZ"))
    {
        UstawPrawa(BezPrawa);
        UstawOperacje(2, [wynik](TAppMapa *, QWidget *, int, TAppMapa *) { return wynik; });
    }
};

// What the dialog showed on opening. The counter staying at 0 is how a test tells that no dialog
// appeared.
struct Dialog
{
    int otwarcia = 0;
    QString tytul, typ, data1, czas1, uwagi;
};

// The date dialog: what it was opened with noted, then `krok` on it, then confirmed (or cancelled).
void graj(ModalDriver &kierowca, Dialog &d, bool zatwierdz, const std::function<void(TfrLpeDataDlg &)> &krok = {})
{
    // Only queues the step, so graj has to run before the operation, which does not return while
    // the modal dialog is open. The Dialog is captured by reference and must outlive the driver's
    // work; krok is copied, so a temporary lambda is fine.
    kierowca.then([&d, krok](QWidget *okno) {
        auto *dlg = qobject_cast<TfrLpeDataDlg *>(okno);
        ASSERT_NE(dlg, nullptr);
        ++d.otwarcia;
        d.tytul = dlg->stxTytul->text().trimmed();
        d.data1 = dlg->dtData1->value().toDate().toString(Qt::ISODate);
        d.czas1 = dlg->dtCzas1->value().toTime().toString(QStringLiteral("hh:mm"));
        d.uwagi = dlg->meUwagi->text();
        // Runs after the values are noted, so d keeps what the dialog opened with and not what the
        // step typed.
        if (krok)
            krok(*dlg);
    });
    kierowca.press(zatwierdz ? QStringLiteral("btZatwierdz") : QStringLiteral("btAnuluj"));
}

// The waybill's state as one comparable string: status, departure date, departure notes, return
// date, return notes. Empty columns become empty text, as one NULL would otherwise make the whole
// string NULL. A departed waybill reads like 2|2026-03-02|Rano||. The hours are not part of it.
QString podroz(const QString &lpe)
{
    return tekst(QStringLiteral("SELECT STATUS || '|' || COALESCE(CAST(DATA_WYJAZDU AS VARCHAR(10)), '') || '|' || "
                                "COALESCE(UWAGI_WYJAZD, '') || '|' || COALESCE(CAST(DATA_POWROTU AS VARCHAR(10)), '') "
                                "|| '|' || COALESCE(UWAGI_POWROT, '') FROM LISTY_PRZEWOZOWE_EWIDENCJA WHERE ID = ")
                 + lpe);
}

QString statusPojazdu(const QString &tsm)
{
    return tekst(QStringLiteral("SELECT STATUS FROM TABOR_SAMOCHODOWY WHERE ID = ") + tsm);
}

const QString kWTrasie = QStringLiteral("Operacja niedozwolona. Samochód jest aktualnie w trasie.");
const QString kInwentaryzacja =
    QStringLiteral("Operacja nie jest dozwolona na magazynie, na którym rozpoczęto inwentaryzację.");

TEST_F(Trp, WyjazdListuTabela)
{
    magazynZaladunkowy();
    const QString dzis = QDate::currentDate().toString(Qt::ISODate);
    // The vehicle's status alone does not decide: status 1 is refused when another waybill has
    // status 2, but accepted when the other one has status 3. Likewise the warehouse check stops
    // the departure with 1, while -1 lets it through.
    const struct
    {
        const char *nazwa;
        int statusPojazdu;
        int innyList;         // status of another waybill of the vehicle; -1 none
        int inwentaryzacja;   // the warehouse check's answer; 0 no stand-in
        bool zatwierdz;
        bool bezDaty;        // the departure date emptied in the dialog
        QString komunikat;   // empty: none
        bool wyjechal;
    } przypadki[] = {
        {"wolny", 0, -1, 0, true, false, QString(), true},
        {"w trasie z innym", 1, 2, 0, true, false, kWTrasie, false},
        {"niedostępny, inny planowany", 2, 1, 0, true, false, QString(), true},
        {"w trasie, inne wróciły", 1, 3, 0, true, false, QString(), true},
        {"inwentaryzacja", 0, -1, 1, true, false, kInwentaryzacja, false},
        {"magazyn nieznany", 0, -1, -1, true, false, QString(), true},
        {"anulowany", 0, -1, 0, false, false, QString(), false},
        {"bez daty", 0, -1, 0, true, true, QStringLiteral("Nie podano daty wyjazdu."), false},
    };
    int n = 0;
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // The counter gives each row a vehicle of its own, so a status left by one case cannot
        // influence the next.
        const QString tsm = pojazd(QStringLiteral("TSM-WYJ-%1").arg(++n), p.statusPojazdu);
        if (p.innyList >= 0)
            list(tsm, p.innyList);
        const QString lpe = list(tsm);
        const QString przed = podroz(lpe);
        std::unique_ptr<Magazyny> mgz = p.inwentaryzacja ? std::make_unique<Magazyny>(p.inwentaryzacja) : nullptr;
        std::unique_ptr<Zastepca<decltype(AppIF->Logs), TLog *>> zastepca;
        if (mgz)
            zastepca = std::make_unique<Zastepca<decltype(AppIF->Logs), TLog *>>(AppIF->Logs, IDX("MI_MGZ"), mgz.get());
        Dialog d;
        ModalDriver kierowca;
        // Refusals for the vehicle or the stocktaking come before the dialog. The missing date can
        // be found only after confirming, so that row expects both a dialog and a message; the
        // cancelled row expects a dialog and no message.
        const bool dialog = p.komunikat.isEmpty() || p.bezDaty;
        if (dialog)
            graj(kierowca, d, p.zatwierdz, [&p](TfrLpeDataDlg &dlg) {
                dlg.meUwagi->setText(QStringLiteral("Rano"));
                if (p.bezDaty)
                    dlg.dtData1->setValue(QVariant());
            });
        // The recorder collects over all rows, so each row compares with the count from before its
        // own operation.
        const int przedKomunikaty = komunikaty.count();
        TAppMapa params;
        const int wynik = logika<TLog>(kLpe).Operacja(LogLpe::sWyjazd, &params, nullptr, lpe.toInt(), nullptr);
        EXPECT_EQ(d.otwarcia, dialog ? 1 : 0);
        if (dialog) {
            EXPECT_EQ(d.tytul, QStringLiteral("· WYJAZD SAMOCHODU ·"));
            EXPECT_EQ(d.data1, dzis);
            // now, to the minute the dialog shows (a margin for a minute turning over midnight)
            const int odstep =
                std::abs(QTime::fromString(d.czas1, QStringLiteral("hh:mm")).secsTo(QTime::currentTime()));
            // A dialog showing 23:59 and checked at 00:00:10 gives 86330 seconds, not 70, because
            // the times carry no date. A day has 86400 seconds, so values above 86100 mean less
            // than five minutes across midnight.
            EXPECT_TRUE(odstep < 300 || odstep > 86100) << d.czas1.toStdString();
        }
        if (p.komunikat.isEmpty()) {
            EXPECT_EQ(komunikaty.count(), przedKomunikaty) << komunikaty.texts().join(u'\n').toStdString();
        } else {
            // Fatal, since the next check takes the last message of a list that could be empty.
            ASSERT_EQ(komunikaty.count(), przedKomunikaty + 1);
            EXPECT_TRUE(komunikaty.texts().last().contains(p.komunikat)) << komunikaty.texts().last().toStdString();
        }
        if (p.wyjechal) {
            // A successful departure returns the waybill's key, whereas a successful return in the
            // tests below gives 1.
            EXPECT_EQ(wynik, lpe.toInt());
            EXPECT_EQ(podroz(lpe), QStringLiteral("2|%1|Rano||").arg(dzis));
            EXPECT_EQ(statusPojazdu(tsm), QStringLiteral("1"));
        } else {
            EXPECT_LE(wynik, 0);
            // A refused or cancelled departure must leave the status, dates and notes exactly as
            // read before the operation.
            EXPECT_EQ(podroz(lpe), przed);
        }
    }
}

TEST_F(Trp, PowrotListuTabela)
{
    magazynZaladunkowy();
    const QString dzis = QDate::currentDate().toString(Qt::ISODate);
    const QString tsm = pojazd(QStringLiteral("TSM-POWROT"), 1);
    const QString lpe = list(tsm, 2);

    // Status 2: today in the dialog, then returned, the vehicle available again.
    Dialog d;
    {
        // Each operation gets its own driver in its own block, so no queued step is carried over
        // to the next dialog.
        ModalDriver kierowca;
        graj(kierowca, d, true, [](TfrLpeDataDlg &dlg) { dlg.meUwagi->setText(QStringLiteral("Wrócił")); });
        TAppMapa params;
        EXPECT_EQ(logika<TLog>(kLpe).Operacja(LogLpe::sPowrot, &params, nullptr, lpe.toInt(), nullptr), 1);
    }
    EXPECT_EQ(d.otwarcia, 1);
    EXPECT_EQ(d.tytul, QStringLiteral("· POWRÓT SAMOCHODU ·"));
    EXPECT_EQ(d.data1, dzis);
    // The two departure fields are empty because the waybill was written directly with status 2
    // and never went through the departure operation.
    EXPECT_EQ(podroz(lpe), QStringLiteral("3|||%1|Wrócił").arg(dzis));
    EXPECT_EQ(statusPojazdu(tsm), QStringLiteral("0"));

    // Status 3: the registered return in the dialog; corrected, still 3.
    wykonaj(QStringLiteral("UPDATE LISTY_PRZEWOZOWE_EWIDENCJA SET DATA_POWROTU = '2026-01-05', GODZINA_POWROTU = "
                           "'16:45' WHERE ID = ")
            + lpe);
    Dialog korekta;
    {
        ModalDriver kierowca;
        graj(kierowca, korekta, true, [](TfrLpeDataDlg &dlg) { dlg.meUwagi->setText(QStringLiteral("Poprawka")); });
        TAppMapa params;
        EXPECT_EQ(logika<TLog>(kLpe).Operacja(LogLpe::sPowrot, &params, nullptr, lpe.toInt(), nullptr), 1);
    }
    EXPECT_EQ(korekta.data1, QStringLiteral("2026-01-05"));
    EXPECT_EQ(korekta.czas1, QStringLiteral("16:45"));
    // Still the earlier note, as it was taken before the step typed the new one. The status line
    // below then shows the note replaced and the date kept.
    EXPECT_EQ(korekta.uwagi, QStringLiteral("Wrócił"));
    EXPECT_EQ(podroz(lpe), QStringLiteral("3|||2026-01-05|Poprawka"));

    // Cancelled: nothing changes.
    {
        Dialog anulowany;
        ModalDriver kierowca;
        graj(kierowca, anulowany, false);
        TAppMapa params;
        EXPECT_EQ(logika<TLog>(kLpe).Operacja(LogLpe::sPowrot, &params, nullptr, lpe.toInt(), nullptr), 0);
        EXPECT_EQ(podroz(lpe), QStringLiteral("3|||2026-01-05|Poprawka"));
    }

    // Status 0 and 1: -2, no dialog; a missing waybill: -1.
    for (int status : {0, 1}) {
        SCOPED_TRACE(status);
        const QString inny = list(tsm, status);
        ModalDriver kierowca;
        Dialog zaden;
        // The steps are queued although no dialog is expected: if one opened, the counter checked
        // below would show it.
        graj(kierowca, zaden, true);
        TAppMapa params;
        EXPECT_EQ(logika<TLog>(kLpe).Operacja(LogLpe::sPowrot, &params, nullptr, inny.toInt(), nullptr), -2);
        EXPECT_EQ(zaden.otwarcia, 0);
    }
    TAppMapa params;
    // A key that no waybill here has. Unlike a refused departure, these refusals come back as a
    // code alone, which the message count below confirms.
    EXPECT_EQ(logika<TLog>(kLpe).Operacja(LogLpe::sPowrot, &params, nullptr, 987654321, nullptr), -1);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
}

// A return the database refuses is not reported as done: the refusal shown, the update's code,
// the waybill as it was.
TEST_F(Trp, PowrotOdrzuconyNicNieZapisuje)
{
    magazynZaladunkowy();
    const QString tsm = pojazd(QStringLiteral("TSM-POWROT-ODMOWA"), 1);
    const QString lpe = list(tsm, 2);
    const QString przed = podroz(lpe);
    Dialog d;
    int wynik = 0;
    {
        // Another workstation holds the waybill's row.
        vyn::test::RowHeldElsewhere trzymany(QStringLiteral("LISTY_PRZEWOZOWE_EWIDENCJA"),
                                             QStringLiteral("ID = ") + lpe);
        ModalDriver kierowca;
        graj(kierowca, d, true);
        TAppMapa params;
        // Run while the row is held, with the dialog confirmed unchanged, so the refusal comes
        // from saving. The result is kept in a variable outside the block and checked after the
        // holder is destroyed.
        wynik = logika<TLog>(kLpe).Operacja(LogLpe::sPowrot, &params, nullptr, lpe.toInt(), nullptr);
    }
    EXPECT_LT(wynik, 0);
    EXPECT_EQ(podroz(lpe), przed);
    // The vehicle must not be set available when the waybill's own update fails; the two belong
    // together.
    EXPECT_EQ(statusPojazdu(tsm), QStringLiteral("1"));
    EXPECT_GE(komunikaty.count(), 1) << "the refusal is shown";
}

}   // namespace
