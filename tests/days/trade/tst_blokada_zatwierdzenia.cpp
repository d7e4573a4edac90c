// SPDX-License-Identifier: GPL-3.0-or-later
// A sales invoice approved while another workstation holds the stock row of its goods or the invoice
// itself: the window goes on painting with the wait window and its "Anuluj", and the approval goes
// through once the other commits, or says once in Polish why nothing was changed once the wait is
// over or cancelled.
#include "Dzien.h"

#include "FinanseDnia.h"
#include "HandelDnia.h"
#include "RoleHandlu.h"
#include "StanowiskoTrzymajace.h"

#include "uAppInterface.h"
#include "ufrWait.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

namespace {

const QString kCzekanie = QStringLiteral(" · CZEKAM NA INNEGO UŻYTKOWNIKA... · ");
const QString kZajete = QStringLiteral(
    "Nie zatwierdzono dokumentu, ponieważ inny użytkownik programu TARVO pracuje teraz na tym samym asortymencie lub "
    "dokumencie. Niczego nie zmieniono, proszę spróbować ponownie później.");

// What the other workstation holds while "Zatwierdź" is pressed, and how its hold ends.
enum class Trzyma {
    Stan,       // the product's stock row
    Dokument,   // the invoice's header row
};
enum class Koniec {
    Zwalnia,   // the other workstation commits once the wait window shows
    Trzyma,    // it holds the row past the lock wait
    Anuluj,    // the person presses "Anuluj" of the wait window
};

struct Przypadek
{
    const char *nazwa;
    Trzyma trzyma;
    Koniec koniec;
    bool role;   // the invoice made and approved by the salesperson's user
};

class BlokadaZatwierdzenia : public testing::TestWithParam<Przypadek>
{};

// Once a refusal is told nothing is tried again: the document stays a draft, its stock as it was,
// and the only box is the one refusal; approved after the wait it says nothing more.
TEST_P(BlokadaZatwierdzenia, ZatwierdzenieCzekaZOknemNaInneStanowisko)
{
    const Przypadek &p = GetParam();
    dzien::okno();
    const finanse::Stol stol;
    dzien::Log log;
    dzien::Kroki kto(p.role);
    kto.krok(handel::sprzedawca(), QStringLiteral("zatwierdzenie zajętej faktury"));
    const QString sufiks = QString::fromLatin1(p.nazwa).toUpper();
    const QString knt = finanse::kontrahent(QStringLiteral("BLK-") + sufiks, QStringLiteral("Nabywca blokady"));
    ASSERT_FALSE(knt.isEmpty());
    const QString towar = handel::towar(QStringLiteral("BLK-T-") + sufiks, QStringLiteral("Regał blokady"), 2);
    const QString podstawowy = finanse::wiersz(QStringLiteral("SELECT ID FROM CENNIKI WHERE KOD = 'PODSTAWOWY'"));
    ASSERT_TRUE(handel::cena(towar, podstawowy, 200));
    ASSERT_FALSE(handel::przyjecie(knt, {{towar, 5, 100}}, QStringLiteral("blokada_pz")).isEmpty());

    std::optional<dzien::StanowiskoTrzymajace> drugie;
    QStringList okno;
    bool anulowanie = false;   // "Anuluj" offered by the wait window
    // The barrier: the wait window shown, painted while the approval waits.
    QTimer obserwator;
    obserwator.setInterval(0);
    QObject::connect(&obserwator, &QTimer::timeout, [&] {
        if (!AppIF->frWait->isVisible())
            return;
        if (!okno.contains(AppIF->frWait->stxTytul->text())) {
            okno << AppIF->frWait->stxTytul->text();
            if (okno.size() == 1)
                dzien::zdjecie(AppIF->frWait, QStringLiteral("blokada_czekanie_") + QLatin1String(p.nazwa));
        }
        anulowanie = anulowanie || AppIF->frWait->btAnuluj->isVisible();
        if (p.koniec == Koniec::Zwalnia)
            drugie->zwolnij();
        else if (p.koniec == Koniec::Anuluj && AppIF->frWait->btAnuluj->isVisible()
                 && AppIF->frWait->btAnuluj->isEnabled())
            AppIF->frWait->btAnuluj->click();
    });
    const QString naglowek = QStringLiteral("SELECT MAX(ID) FROM DOKUMENTY_EWIDENCJA WHERE FK_KNT = ? AND STATUS = 1");
    dzien::komunikaty().clear();
    const QString fa = handel::faktura(knt, {{towar, 1, 200}}, QStringLiteral("blokada_fa"), [&](QWidget *o) {
        if (p.trzyma == Trzyma::Stan)
            drugie.emplace(QStringLiteral("SELECT ID FROM STANY WHERE FK_PRD = ? WITH LOCK"), QVariantList{towar}, 2);
        else
            drugie.emplace(QStringLiteral("SELECT ID FROM DOKUMENTY_EWIDENCJA WHERE ID = ? WITH LOCK"),
                           QVariantList{dzien::zBazy(naglowek, {knt})}, 2);
        obserwator.start();
        EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btZatwierdz")));
    });
    obserwator.stop();
    drugie.reset();
    ASSERT_FALSE(fa.isEmpty());
    // The first window after the press is the wait for the other (the lists' reads follow).
    EXPECT_EQ(okno.value(0), kCzekanie) << qPrintable(okno.join(u'|'));
    EXPECT_TRUE(anulowanie);
    const QString stan =
        dzien::zBazy(QStringLiteral("SELECT CAST(ILOSC AS INTEGER) FROM STANY WHERE FK_PRD = ?"), {towar});
    const QString status = dzien::zBazy(QStringLiteral("SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = ?"), {fa});
    if (p.koniec == Koniec::Zwalnia) {
        EXPECT_EQ(status, QStringLiteral("2"));
        EXPECT_EQ(stan, QStringLiteral("4"));
        EXPECT_EQ(dzien::komunikaty().texts(), QStringList());
    } else {
        EXPECT_EQ(status, QStringLiteral("1"));
        EXPECT_EQ(stan, QStringLiteral("5"));
        EXPECT_EQ(dzien::komunikaty().texts(), QStringList{kZajete});
    }
    EXPECT_EQ(log.bledy(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Stanowiska, BlokadaZatwierdzenia,
                         testing::Values(Przypadek{"zwolniony", Trzyma::Stan, Koniec::Zwalnia, false},
                                         Przypadek{"zajety", Trzyma::Stan, Koniec::Trzyma, false},
                                         Przypadek{"dokument_zwolniony", Trzyma::Dokument, Koniec::Zwalnia, true},
                                         Przypadek{"dokument_zajety", Trzyma::Dokument, Koniec::Trzyma, true},
                                         Przypadek{"dokument_anulowany", Trzyma::Dokument, Koniec::Anuluj, true}),
                         [](const testing::TestParamInfo<Przypadek> &i) { return std::string(i.param.nazwa); });

}   // namespace
