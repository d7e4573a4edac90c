// SPDX-License-Identifier: GPL-3.0-or-later
// The card-number dialog: the points preview by the converter, the number field open only when cards
// are required, the card check by Enter (messages, balance, choices and confirm opened, confirm
// closed by any change of the number, the hidden card key emptied by a failed check), an Enter in
// the number field never confirming, and the caller's map replaced by exactly the seven keys on
// confirmation and left alone when cancelled.

#include "Convert.h"
#include "EditorTypes.h"
#include "LoyTestSupport.h"
#include "ufrKljNumerDlg.h"
#include "uvynFormularz.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

using namespace loy_test;

namespace {

// Plays a user of the card-number dialog and compares the caller's map before and after. Each test
// sets the configuration with `ustaw`, builds a document map and hands `otworz` a function that
// runs while the dialog is open. What the function sees is checked there or copied out to locals,
// and the result and the map are checked once the opener has returned. The typing helpers send key
// events to the line edit inside the number field, so the dialog reacts as it would to a keyboard.
class DialogKarty : public Loy
{
protected:
    // Opens the dialog through its registered opener with the values; `kroki` play the user.
    int otworz(TAppMapa &wartosci, const std::function<void(TfrKljNumerDlg &)> &kroki)
    {
        // The step is queued before the opener is called, because the opener returns only when the
        // dialog has closed.
        ModalDriver kierowca;
        kierowca.then([&](QWidget *w) {
            auto *d = qobject_cast<TfrKljNumerDlg *>(w);
            ASSERT_NE(d, nullptr);
            kroki(*d);
            // A step that only looks at the dialog, as in `PodgladPunktow`, leaves it open, and
            // the opener would then not return.
            if (d->isVisible())
                anuluj(*d);
        });
        TAppMapa params;
        const int wynik = AppIF->Dialogs.Val(IDX("DI_KLJNUMER"))(&wartosci, &params, nullptr);
        // A step still pending means the dialog never came up and the checks inside `kroki` never
        // ran.
        EXPECT_EQ(kierowca.pending(), 0);
        return wynik;
    }
    static bool maFokus(const TfrKljNumerDlg &d, const QWidget *pole)
    {
        // The number field wraps an inner line edit that may hold the focus itself, so a focused
        // descendant counts as well.
        const QWidget *f = d.focusWidget();
        return f && (f == pole || pole->isAncestorOf(f));
    }
    static QLineEdit *linia(TfrKljNumerDlg &d) { return qobject_cast<QLineEdit *>(d.edNumer->inputWidget()); }
    static void wpisz(TfrKljNumerDlg &d, const QString &tekst)
    {
        // Typing adds to what is already there, so the old number has to go first.
        linia(d)->clear();
        QTest::keyClicks(linia(d), tekst);
    }
    static void enter(TfrKljNumerDlg &d)
    {
        // The focus is part of the case: confirming is ignored while the number field has it.
        d.edNumer->setFocus();
        QTest::keyClick(linia(d), Qt::Key_Return);
    }
    static TAppMapa dokumentu()
    {
        return {{QStringLiteral("DEW_KOD"), QStringLiteral("FA/7")},
                {QStringLiteral("DEW_WARTOSC"), vyn::rtl::FloatToStr(95.5)},
                {QStringLiteral("DEW_BRUTTO"), QStringLiteral("PLN netto")}};
    }
};

TEST_F(DialogKarty, PodgladPunktow)
{
    // Points are rounded down, not towards zero: 95.50 / 10 = 9.55 gives 9, and -25 / 10 = -2.5
    // gives -3. 0,3 / 0,1 must give 3 although the division in doubles falls just below it. Both
    // decimal separators are accepted, and an empty, non-numeric, zero or negative converter gives
    // 0.
    const struct
    {
        const char *wartosc, *przelicznik, *podglad;
    } przypadki[] = {
        {"95.50", "10", " = 9 punktów"},   {"100", "10", " = 10 punktów"}, {"-25", "10", " = -3 punktów"},
        {"100", "", " = 0 punktów"},       {"100", "abc", " = 0 punktów"}, {"100", "0", " = 0 punktów"},
        {"100", "-5", " = 0 punktów"},     {"0,3", "0,1", " = 3 punktów"}, {"abc", "10", " = 0 punktów"},
        {"99,99", "2.5", " = 39 punktów"},
    };
    for (const auto &p : przypadki)
        EXPECT_EQ(TfrKljNumerDlg::Podglad(QLatin1String(p.wartosc), QLatin1String(p.przelicznik)),
                  QString::fromUtf8(p.podglad))
            << p.wartosc << " / " << p.przelicznik;
    // Through the dialog, the converter from the configuration.
    for (const char *przelicznik : {"10", "0"}) {
        ustaw({0, 10, 0, przelicznik});
        TAppMapa w = dokumentu();
        QString podglad;
        otworz(w, [&](TfrKljNumerDlg &d) { podglad = d.laPunkty->text(); });
        // The first character tells the two converters apart; with "10" the document's 95.5 gives
        // 9.
        EXPECT_EQ(podglad, *przelicznik == '0' ? QStringLiteral(" = 0 punktów") : QStringLiteral(" = 9 punktów"));
    }
}

TEST_F(DialogKarty, BezKartPotwierdzenieOdRazu)
{
    ustaw({0, 10, 0});
    TAppMapa w = dokumentu();
    // A key the dialog does not know, which confirming must drop from the map.
    w[QStringLiteral("OBCY")] = QStringLiteral("x");
    // Starts as true so that the check after the dialog fails if the step never ran.
    bool numerOtwarty = true;
    const int wynik = otworz(w, [&](TfrKljNumerDlg &d) {
        numerOtwarty = d.edNumer->isEnabled();
        EXPECT_TRUE(d.ckNalicz->isEnabled());
        EXPECT_TRUE(vyn::views::Zaznaczony(d.ckNalicz));
        EXPECT_TRUE(d.ckUzyj->isEnabled());
        EXPECT_TRUE(d.btZatwierdz->isEnabled());
        // The default title; the focus on the first open control after the value.
        EXPECT_EQ(d.stxTytul->text(), QStringLiteral(" · PROGRAM LOJALNOŚCIOWY · "));
        // With the number field closed, the focus lands here, which also lets the click below
        // confirm.
        EXPECT_TRUE(maFokus(d, d.ckNalicz));
        zrzutOkna(&d, "loy_dialog_bez_kart");
        d.btZatwierdz->click();
    });
    EXPECT_EQ(wynik, 1);
    EXPECT_FALSE(numerOtwarty);
    TAppMapa oczekiwane = dokumentu();
    // Without a card the key and number are present but empty; the two choices come back as "1"
    // and "0".
    oczekiwane.insert({{QStringLiteral("ID"), QString()},
                       {QStringLiteral("NUMER"), QString()},
                       {QStringLiteral("NALICZ"), QStringLiteral("1")},
                       {QStringLiteral("UZYJ"), QStringLiteral("0")}});
    // The text of the value may be formatted differently on return, so it is taken over here and
    // compared as a number below.
    oczekiwane[QStringLiteral("DEW_WARTOSC")] = w[QStringLiteral("DEW_WARTOSC")];
    EXPECT_EQ(w, oczekiwane);
    EXPECT_EQ(w.size(), 7u);
    EXPECT_DOUBLE_EQ(AppLog::vynStrToDouble(w[QStringLiteral("DEW_WARTOSC")], 0), 95.5);
}

TEST_F(DialogKarty, AnulowanieZostawiaMape)
{
    // Both configurations, cards not required and required, since they open the dialog in
    // different states.
    for (const int karty : {0, 1}) {
        ustaw({0, 10, karty});
        TAppMapa w = dokumentu();
        w[QStringLiteral("OBCY")] = QStringLiteral("x");
        const TAppMapa przed = w;
        EXPECT_EQ(otworz(w, [](TfrKljNumerDlg &d) { anuluj(d); }), 0);
        EXPECT_EQ(w, przed);
    }
}

TEST_F(DialogKarty, KartyWymaganeSprawdzenieEnterem)
{
    ustaw({0, 10, 1});
    const QString klj = karta(QStringLiteral("777"));
    // These 12 points are the balance the dialog must show after the check.
    punkty(klj, 12, 2);
    // An inactive card without a contractor, for the third failing check below.
    karta(QStringLiteral("778"), QStringLiteral("NULL"), 1);
    TAppMapa w = dokumentu();
    w[QStringLiteral("OBCY")] = QStringLiteral("x");
    const int wynik = otworz(w, [&](TfrKljNumerDlg &d) {
        // Closed until a card is found; the focus in the number field.
        EXPECT_TRUE(d.edNumer->isEnabled());
        EXPECT_FALSE(d.ckNalicz->isEnabled());
        EXPECT_FALSE(vyn::views::Zaznaczony(d.ckNalicz));
        EXPECT_FALSE(d.ckUzyj->isEnabled());
        EXPECT_FALSE(d.btZatwierdz->isEnabled());
        EXPECT_TRUE(maFokus(d, d.edNumer));
        zrzutOkna(&d, "loy_dialog_przed_sprawdzeniem");

        // Only spaces count as no number, 999 was never created, and 778 exists but is inactive.
        const struct
        {
            const char *numer, *komunikat;
        } bledy[] = {{"  ", "Brak numeru karty."},
                     {"999", "Nie znaleziono karty o podanym numerze."},
                     {"778", "Karta o podanym numerze jest nieaktywna."}};
        for (const auto &b : bledy) {
            // Emptied for each number, so that exactly one message per check is proved.
            komunikaty.clear();
            wpisz(d, QLatin1String(b.numer));
            enter(d);
            EXPECT_EQ(komunikaty.texts(), QStringList{QString::fromUtf8(b.komunikat)}) << b.numer;
            EXPECT_FALSE(d.btZatwierdz->isEnabled());
            EXPECT_FALSE(d.ckNalicz->isEnabled());
            EXPECT_TRUE(d.isVisible());
        }

        komunikaty.clear();
        // The spaces are ignored when looking for the card but kept in the returned NUMER.
        wpisz(d, QStringLiteral(" 777 "));
        enter(d);
        EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
        EXPECT_TRUE(d.ckNalicz->isEnabled());
        EXPECT_TRUE(vyn::views::Zaznaczony(d.ckNalicz));
        EXPECT_TRUE(d.ckUzyj->isEnabled());
        EXPECT_TRUE(d.btZatwierdz->isEnabled());
        EXPECT_DOUBLE_EQ(d.meStan->value().toDouble(), 12);
        EXPECT_EQ(d.laKljId->value().toString(), klj);
        // A successful check moves the focus out of the number field, so confirming can work.
        EXPECT_TRUE(maFokus(d, d.ckNalicz));
        zrzutOkna(&d, "loy_dialog_po_sprawdzeniu");

        // One digit changed: confirm closes at once, the choices stay; a failed check empties the key.
        d.edNumer->setFocus();
        // The first Backspace takes only the trailing space. " 777" still names the same card, yet
        // confirm must close, because any edit makes the check outdated.
        QTest::keyClick(linia(d), Qt::Key_Backspace);
        EXPECT_FALSE(d.btZatwierdz->isEnabled());
        // Now " 77" is left, a number no card has, so the next Enter fails.
        QTest::keyClick(linia(d), Qt::Key_Backspace);
        EXPECT_TRUE(d.ckNalicz->isEnabled());
        EXPECT_TRUE(d.ckUzyj->isEnabled());
        enter(d);
        EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie znaleziono karty o podanym numerze.")});
        // Otherwise the key of card 777 could be returned together with another number.
        EXPECT_EQ(d.laKljId->value().toString(), QString());

        // Found again; Enter and confirm while the number field has the focus do not close.
        wpisz(d, QStringLiteral(" 777 "));
        enter(d);
        EXPECT_TRUE(d.btZatwierdz->isEnabled());
        enter(d);
        // A click from code does not move the focus, so it is put in the number field to show that
        // confirming is refused there.
        d.edNumer->setFocus();
        d.btZatwierdz->click();
        EXPECT_TRUE(d.isVisible());
        vyn::views::Zaznacz(d.ckUzyj, true);
        // The same click succeeds once the focus is elsewhere.
        d.ckNalicz->setFocus();
        d.btZatwierdz->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(wynik, 1);
    TAppMapa oczekiwane = dokumentu();
    oczekiwane.insert({{QStringLiteral("ID"), klj},
                       {QStringLiteral("NUMER"), QStringLiteral(" 777 ")},
                       {QStringLiteral("NALICZ"), QStringLiteral("1")},
                       {QStringLiteral("UZYJ"), QStringLiteral("1")}});
    oczekiwane[QStringLiteral("DEW_WARTOSC")] = w[QStringLiteral("DEW_WARTOSC")];
    EXPECT_EQ(w, oczekiwane);
}

}   // namespace
