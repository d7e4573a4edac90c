// SPDX-License-Identifier: GPL-3.0-or-later
// The desk's keys of closed commands say why, on the database of the first start, at Sprzedaż ›
// Szybka Sprzedaż. A salesperson who is no cashier and keeps no cash presses "WPŁATA [F3]" and
// "ZALOGUJ [F6]": each says why it is closed. A cashier with no cashier logged in presses F3: he is
// told to log the cashier in. And "ZALOGUJ" where the firm has no active cashier says so instead of
// asking for a password no one has.
#include "Dzien.h"
#include "RolaDnia.h"

#include "MessageRecorder.h"
#include "uAppData.h"
#include "ufrMain.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

// Named: the day's walks are built as one unit.
namespace lada_klawisze {

QWidget *pulpit()
{
    dzien::otworz({QStringLiteral("Sprzedaż"), QStringLiteral("Szybka Sprzedaż")});
    QTabWidget *taby = frMain->cxPageControl1;
    return taby->count() ? taby->currentWidget()->findChild<QWidget *>(QStringLiteral("fmSzbSpr")) : nullptr;
}

void zamknij()
{
    QTabWidget *taby = frMain->cxPageControl1;
    Q_EMIT taby->tabCloseRequested(taby->currentIndex());
    QApplication::processEvents();
}

// The key pressed where the desk's focus is; the messages it brought.
QStringList nacisnij(QWidget *desk, Qt::Key klawisz)
{
    desk->window()->activateWindow();
    QApplication::processEvents();
    QWidget *cel = QApplication::focusWidget();
    if (!cel || !desk->isAncestorOf(cel)) {
        desk->setFocus();
        cel = desk;
    }
    dzien::komunikaty().clear();
    QTest::keyClick(cel, klawisz);
    QApplication::processEvents();
    return dzien::komunikaty().texts();
}

const QString kBrakPrawa = QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji.");

TEST(LadaKlawisze, KlawiszZamknietegoPolecenieMowiDlaczego)
{
    dzien::okno();
    static const dzien::Rola sprzedawca{
        QStringLiteral("sprzedawca bez kasy"),
        QStringLiteral("D-LADA-KLAWISZE"),
        {QStringLiteral("UPR_SPR_LDK"), QStringLiteral("UPR_SPR_WDK"), QStringLiteral("UPR_SPR_EDK")}};
    ASSERT_TRUE(dzien::zaloguj(sprzedawca));
    const auto administrator = qScopeGuard([] { EXPECT_TRUE(dzien::zaloguj(dzien::administrator())); });
    QWidget *desk = pulpit();
    ASSERT_NE(desk, nullptr) << "Sprzedaż › Szybka Sprzedaż opens the desk";
    const struct
    {
        Qt::Key klawisz;
        QString powod;
    } klawisze[] = {
        {Qt::Key_F3, kBrakPrawa},
        {Qt::Key_F4, kBrakPrawa},
        {Qt::Key_F6,
         QStringLiteral("Kasjera loguje tylko użytkownik, który jest kasjerem (pole „Kasjer/Sprzedawca” na jego karcie "
                        "w Kartoteki › KONFIGURACJA › Użytkownicy).")},
    };
    for (const auto &k : klawisze) {
        SCOPED_TRACE(QKeySequence(k.klawisz).toString().toStdString());
        EXPECT_EQ(nacisnij(desk, k.klawisz), QStringList{k.powod});
    }
    // The closed "WPŁATA [F3]" looks closed: drawn open, the same button looks otherwise.
    auto *wplata = desk->findChild<QPushButton *>(QStringLiteral("btWplata"));
    ASSERT_TRUE(wplata && !wplata->isEnabled());
    const QImage zamknieta = wplata->grab().toImage();
    wplata->setEnabled(true);
    const QImage otwarta = wplata->grab().toImage();
    wplata->setEnabled(false);
    EXPECT_TRUE(zamknieta != otwarta) << "the closed command looks open";
    zamknij();
}

TEST(LadaKlawisze, KasjerBezZalogowanegoKasjeraSlyszyDlaczego)
{
    dzien::okno();
    ASSERT_TRUE(dzien::zaloguj(dzien::administrator()));
    // The administrator is a cashier for this walk, and the firm's cashiers are laid off meanwhile.
    const QString uzytkownik = AppData->Val(1, QStringLiteral("ID"));
    const QString byl = AppData->Uzytkownik()[QStringLiteral("KASJER")];
    const QStringList aktywni =
        dzien::wierszeZBazy(QStringLiteral("SELECT ID FROM KASJERZY WHERE NIEAKTYWNY = 0 ORDER BY ID"));
    ASSERT_TRUE(dzien::wykonaj(QStringLiteral("UPDATE UZYTKOWNICY SET KASJER = 1 WHERE ID = ?"), {uzytkownik}));
    ASSERT_TRUE(dzien::wykonaj(QStringLiteral("UPDATE KASJERZY SET NIEAKTYWNY = 1 WHERE NIEAKTYWNY = 0")));
    AppData->Uzytkownik()[QStringLiteral("KASJER")] = QStringLiteral("1");
    const auto przywroc = qScopeGuard([&] {
        dzien::wykonaj(QStringLiteral("UPDATE UZYTKOWNICY SET KASJER = ? WHERE ID = ?"),
                       {byl.trimmed().isEmpty() ? QStringLiteral("0") : byl.trimmed(), uzytkownik});
        for (const QString &k : aktywni)
            dzien::wykonaj(QStringLiteral("UPDATE KASJERZY SET NIEAKTYWNY = 0 WHERE ID = ?"), {k});
        AppData->Uzytkownik()[QStringLiteral("KASJER")] = byl;
    });
    QWidget *desk = pulpit();
    ASSERT_NE(desk, nullptr);
    EXPECT_EQ(nacisnij(desk, Qt::Key_F3),
              QStringList{QStringLiteral("Najpierw zaloguj kasjera przyciskiem ZALOGUJ [F6].")});
    auto *zaloguj = desk->findChild<QPushButton *>(QStringLiteral("btZaloguj"));
    ASSERT_TRUE(zaloguj && zaloguj->isEnabled());
    dzien::komunikaty().clear();
    dzien::Okna okna;
    okna.przebieg(QStringLiteral("lada_bez_kasjerow"), [&] { QTest::mouseClick(zaloguj, Qt::LeftButton); });
    EXPECT_EQ(dzien::komunikaty().texts(),
              QStringList{QStringLiteral("Nie ma żadnego aktywnego kasjera. Kasjera dodaje się na zakładce „Kasjerzy” "
                                         "karty użytkownika w Kartoteki › KONFIGURACJA › Użytkownicy.")});
    EXPECT_EQ(okna.okna(), QStringList()) << "no password is asked";
    zamknij();
}

}   // namespace lada_klawisze
