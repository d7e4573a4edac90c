// SPDX-License-Identifier: GPL-3.0-or-later
// A sales invoice approved while another workstation holds the stock row of its goods: the window
// goes on painting with the wait window, and the approval goes through once the other commits, or
// says in Polish why nothing was changed once the wait is over.
#include "Dzien.h"

#include "FinanseDnia.h"
#include "HandelDnia.h"

#include "FbAttachment.h"
#include "FbStatement.h"
#include "FbTransaction.h"
#include "uAppInterface.h"
#include "ufrWait.h"

#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const QString kCzekanie = QStringLiteral(" · CZEKAM NA INNEGO UŻYTKOWNIKA... · ");
const QString kZajete = QStringLiteral(
    "Nie zatwierdzono dokumentu, ponieważ inny użytkownik programu TARVO pracuje teraz na tym samym asortymencie lub "
    "dokumencie. Niczego nie zmieniono, proszę spróbować ponownie później.");

// The other workstation: its own attachment holding the product's stock row until it ends.
class DrugieStanowisko
{
public:
    bool zajmij(const QString &produkt)
    {
        if (!m_polaczenie.attach(dzien::parametryBazy()))
            return false;
        m_tr = vyn::fb::FbTransaction(m_polaczenie);
        m_tr.setLockTimeout(0);
        vyn::fb::FbStatement st(m_polaczenie);
        const bool zajete = st.prepare(m_tr, QStringLiteral("SELECT ID FROM STANY WHERE FK_PRD = ? WITH LOCK"))
            && st.bindAll({produkt}) && st.execute(m_tr) && st.fetch();
        EXPECT_TRUE(zajete) << qPrintable(st.lastError().toString());
        return zajete;
    }
    void zakoncz() { m_tr.commit(); }
    ~DrugieStanowisko()
    {
        if (m_tr.isValid())
            m_tr.rollback();
        m_polaczenie.detach();
    }

private:
    vyn::fb::FbAttachment m_polaczenie;
    vyn::fb::FbTransaction m_tr;
};

// A shorter lock wait than the program's for the test's sake, put back afterwards.
class KrotkieCzekanie
{
public:
    KrotkieCzekanie() { vyn::fb::setDefaultLockTimeout(2); }
    ~KrotkieCzekanie() { vyn::fb::setDefaultLockTimeout(m_bylo); }

private:
    const int m_bylo = vyn::fb::defaultLockTimeout();
};

struct Przypadek
{
    const char *nazwa;
    bool zwolnij;   // the other workstation commits once the wait window shows
};

class BlokadaZatwierdzenia : public testing::TestWithParam<Przypadek>
{};

TEST_P(BlokadaZatwierdzenia, ZatwierdzenieCzekaZOknemNaInneStanowisko)
{
    const Przypadek &p = GetParam();
    dzien::okno();
    const finanse::Stol stol;
    dzien::Log log;
    const QString sufiks = QString::fromLatin1(p.nazwa).toUpper();
    const QString knt = finanse::kontrahent(QStringLiteral("BLK-") + sufiks, QStringLiteral("Nabywca blokady"));
    ASSERT_FALSE(knt.isEmpty());
    const QString towar = handel::towar(QStringLiteral("BLK-T-") + sufiks, QStringLiteral("Regał blokady"), 2);
    const QString podstawowy = finanse::wiersz(QStringLiteral("SELECT ID FROM CENNIKI WHERE KOD = 'PODSTAWOWY'"));
    ASSERT_TRUE(handel::cena(towar, podstawowy, 200));
    ASSERT_FALSE(handel::przyjecie(knt, {{towar, 5, 100}}, QStringLiteral("blokada_pz")).isEmpty());

    const KrotkieCzekanie krotkie;
    DrugieStanowisko drugie;
    QStringList okno;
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
        if (p.zwolnij)
            drugie.zakoncz();
    });
    dzien::komunikaty().clear();
    const QString fa = handel::faktura(knt, {{towar, 1, 200}}, QStringLiteral("blokada_fa"), [&](QWidget *o) {
        ASSERT_TRUE(drugie.zajmij(towar));
        obserwator.start();
        EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btZatwierdz")));
    });
    obserwator.stop();
    ASSERT_FALSE(fa.isEmpty());
    // The first window after the press is the wait for the other (the lists' reads follow).
    EXPECT_EQ(okno.value(0), kCzekanie) << qPrintable(okno.join(u'|'));
    const QString stan =
        dzien::zBazy(QStringLiteral("SELECT CAST(ILOSC AS INTEGER) FROM STANY WHERE FK_PRD = ?"), {towar});
    const QString status = dzien::zBazy(QStringLiteral("SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = ?"), {fa});
    if (p.zwolnij) {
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
                         testing::Values(Przypadek{"zwolniony", true}, Przypadek{"zajety", false}),
                         [](const testing::TestParamInfo<Przypadek> &i) { return std::string(i.param.nazwa); });

}   // namespace
