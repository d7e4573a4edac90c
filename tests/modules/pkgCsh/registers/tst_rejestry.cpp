// SPDX-License-Identifier: GPL-3.0-or-later
// The registers' logic: a code unique within its owner (the firm or one contractor), the bank an
// account needs, a register with reports kept, the bank chosen first for a contractor's account,
// and the offer of the first report of a new or cloned register.

#include "CshTestSupport.h"
#include "uLogRbn.h"
#include "uLogRkb.h"

using namespace csh_test;

namespace {

inline constexpr int kRbn = IDX("MI_RBN");

// Looks the logic object up by index on every call. The reference-taking tests never see a null:
// dynamic_cast gives null both for an empty entry and for an object of another class, and either
// case throws, which fails the test with a message.
LogRbn &rbn()
{
    auto *log = dynamic_cast<LogRbn *>(AppIF->Logs.Val(kRbn));
    if (!log)
        throw std::runtime_error("logic object");
    return *log;
}

// The code is pasted between SQL quotes as it stands, so it must hold no apostrophe. The result
// goes into later statements and value maps as FK_KNT.
QString kontrahent(const QString &kod)
{
    return vyn::test::wiersz("G_KNT_ID", QStringLiteral("KONTRAHENCI"), QStringLiteral("KOD"),
                             QStringLiteral("'%1'").arg(kod));
}

// One code fills both KOD and NAZWA, while RODZAJ and FK_BNK are fixed at 1. The owner is pasted
// unquoted, so it must be a key in text form. For example, konto("RBN-KNT", "7", 0) gives the
// values 'RBN-KNT', 'RBN-KNT', 1, 0, 7, 1.
QString konto(const QString &kod, const QString &knt, int rejestr = 1)
{
    return vyn::test::wiersz("G_RBN_ID", QStringLiteral("RACHUNKI_BANKOWE"),
                             QStringLiteral("KOD, NAZWA, RODZAJ, REJESTR, FK_KNT, FK_BNK"),
                             QStringLiteral("'%1', '%1', 1, %2, %3, 1").arg(kod).arg(rejestr).arg(knt));
}

class CshRejestry : public Csh
{
protected:
    void SetUp() override
    {
        Csh::SetUp();
        // Puts the firm's key from STALE_SYSTEMOWE into the in-memory system values, so logic that
        // reads the map and a test that queries the table agree on who the firm is.
        AppData->Systemowe()[QStringLiteral("KNT_FIRMA")] =
            tekst(QStringLiteral("SELECT KNT_FIRMA FROM STALE_SYSTEMOWE"));
    }
};

TEST_F(CshRejestry, KodUnikalnyWZakresieWlasciciela)
{
    const QString firma = tekst(QStringLiteral("SELECT KNT_FIRMA FROM STALE_SYSTEMOWE"));
    const QString a = kontrahent(QStringLiteral("KNT-RBN-A"));
    const QString b = kontrahent(QStringLiteral("KNT-RBN-B"));
    konto(QStringLiteral("RBN-FIRMY"), firma);
    // The 0 makes this a contractor's plain account; the firm's two rows take the default REJESTR
    // of 1.
    konto(QStringLiteral("RBN-KNT"), a, 0);
    // The key is kept because one case below checks this very row against its own code, which must
    // not count as a duplicate.
    const QString wlasny = konto(QStringLiteral("RBN-WLASNY"), firma);
    const QString unikalna = QStringLiteral("Pole 'Kod' powinno mieć unikalną wartość.");
    const struct
    {
        const char *nazwa;
        // "0" stands for a row not saved yet; any other value is the key of an existing one.
        QString pk;
        // A map without FK_KNT is expected to be judged as the firm's: RBN-FIRMY is then refused,
        // while RBN-KNT, taken only by contractor a, is accepted.
        TAppMapa wartosci;
        int wynik;
        // Only a duplicate code is expected to name a field here; a missing bank or an empty code
        // leaves it empty although the check fails.
        const char *fokus;
        // Empty means that no message may appear. The name hides the tekst() helper only inside
        // this struct, so the initialisers can still call it.
        QString tekst;
    } przypadki[] = {
        {"the firm's code again",
         QStringLiteral("0"),
         {{"KOD", "RBN-FIRMY"}, {"FK_KNT", firma}, {"FK_BNK", "1"}},
         LogRbn::iKOD_ZAJETY,
         "KOD",
         unikalna},
        {"the firm's code again, no owner given",
         QStringLiteral("0"),
         {{"KOD", "RBN-FIRMY"}, {"FK_BNK", "1"}},
         LogRbn::iKOD_ZAJETY,
         "KOD",
         unikalna},
        {"another contractor's code",
         QStringLiteral("0"),
         {{"KOD", "RBN-KNT"}, {"FK_KNT", b}, {"FK_BNK", "1"}},
         1,
         "",
         QString()},
        {"the same contractor's code",
         QStringLiteral("0"),
         {{"KOD", "RBN-KNT"}, {"FK_KNT", a}, {"FK_BNK", "1"}},
         LogRbn::iKOD_ZAJETY,
         "KOD",
         QStringLiteral("Pole 'Kod' powinno mieć unikalną wartość w zakresie kontrahenta.")},
        {"a contractor's code for the firm",
         QStringLiteral("0"),
         {{"KOD", "RBN-KNT"}, {"FK_BNK", "1"}},
         1,
         "",
         QString()},
        {"the register's own code",
         wlasny,
         {{"KOD", "RBN-WLASNY"}, {"FK_KNT", firma}, {"FK_BNK", "1"}},
         1,
         "",
         QString()},
        {"an account without a bank",
         QStringLiteral("0"),
         {{"KOD", "RBN-NOWY"}, {"FK_BNK", "0"}},
         LogRbn::iBRAK_BANKU,
         "",
         QStringLiteral("Proszę wybrać bank!")},
        {"a cash register with the system bank",
         QStringLiteral("0"),
         {{"KOD", "RBN-KASA"}, {"FK_BNK", tekst(QStringLiteral("SELECT BNK_KASA FROM STALE_SYSTEMOWE"))}},
         1,
         "",
         QString()},
        {"an empty code taken nowhere",
         QStringLiteral("0"),
         {{"KOD", ""}, {"FK_BNK", "1"}},
         LogRbn::iBRAK_KODU,
         "",
         QStringLiteral("Proszę wypełnić pole 'Kod'.")},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        komunikaty.clear();
        // The check takes a non-const pointer, so it works on a copy and the table stays const.
        TAppMapa w = p.wartosci;
        QString fokus;
        // The fourth argument is derived from the key: true just for the case with the saved
        // register, false for every "0".
        EXPECT_EQ(rbn().SprawdzPoprawnosc(p.pk, &w, fokus, p.pk != u"0", false), p.wynik);
        EXPECT_EQ(fokus, QLatin1String(p.fokus));
        // Comparing the whole list also catches a second, unexpected message.
        EXPECT_EQ(komunikaty.texts(), p.tekst.isEmpty() ? QStringList() : QStringList{p.tekst});
    }
}

TEST_F(CshRejestry, UsuwanieRejestruZRaportami)
{
    const QString rbnZ = rejestr(QStringLiteral("RBN-Z-RAPORTEM"));
    // The report is closed before the deletion is tried, so the refusal is shown to cover finished
    // reports, not just open ones.
    zamknij(raport(rbnZ, QStringLiteral("RBN-Z-RAPORTEM-R1")));
    const QString pusty = rejestr(QStringLiteral("RBN-BEZ-RAPORTU"));
    // With this flag set, both deletions are expected to run without a confirmation question; one
    // would show up in the exact message lists below.
    TAppMapa params{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}};
    EXPECT_EQ(rbn().UsunRekord(rbnZ, &params), LogRbn::iMA_RAPORTY);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Nie można usunąć rejestru dla którego istnieją raporty kasowe/bankowe!")});
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RACHUNKI_BANKOWE WHERE ID = ") + rbnZ), 1);
    // Without this the refusal from the first deletion would still be listed and the empty-list
    // check would fail.
    komunikaty.clear();
    EXPECT_GT(rbn().UsunRekord(pusty, &params), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList());
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RACHUNKI_BANKOWE WHERE ID = ") + pusty), 0);
}

TEST_F(CshRejestry, DodawanieZWyboremBankuIPierwszymRaportem)
{
    const QString knt = kontrahent(QStringLiteral("KNT-RBN-DODAJ"));
    vyn::test::ListaZastepcza banki("MI_BNK");
    vyn::test::FormularzZastepczy forma("MI_RBN");
    vyn::test::FormularzZastepczy raporty("MI_RKB");
    // The form saves the row it was given (REJESTR as the values say) and answers its key.
    forma.praca = [&](const QString &, TAppMapa *, TAppMapa *w) {
        // REJESTR and FK_KNT come from the map handed to the form, so Dodaj must have passed them
        // on. A real row is inserted and its key becomes the form's answer, which later steps can
        // refer to.
        return vyn::test::wiersz("G_RBN_ID", QStringLiteral("RACHUNKI_BANKOWE"),
                                 QStringLiteral("KOD, NAZWA, RODZAJ, REJESTR, FK_KNT, FK_BNK"),
                                 QStringLiteral("'RBN-DODANY-%1', 'x', 1, %2, %3, 1")
                                     .arg(forma.otwarcia.size())
                                     .arg((*w)[QStringLiteral("REJESTR")], (*w)[QStringLiteral("FK_KNT")]))
            .toInt();
    };
    const struct
    {
        const char *nazwa;
        bool kontrahenta;
        int bank;   // the banks list's answer
        const char *rejestrWartosc;
        // Expected openings of the register form, questions asked and report forms opened. "A firm
        // register, Tak" reads 1, 1, 1; answering Nie turns the last into 0.
        std::size_t formy, pytania, raportyOtwarte;
    } przypadki[] = {
        {"a contractor's account, the bank choice cancelled", true, 0, "0", 0, 0, 0},
        {"a contractor's account", true, 1, "0", 1, 0, 0},
        {"a firm register, Nie", false, 0, "1", 1, 1, 0},
        {"a firm register, Tak", false, 0, "1", 1, 1, 1},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        banki.wywolania.clear();
        banki.wynik = p.bank;
        forma.otwarcia.clear();
        raporty.otwarcia.clear();
        komunikaty.clear();
        // An answer is prepared only where a question is due, and it follows from the expected
        // report count: 1 gives Yes, 0 gives No.
        if (p.pytania > 0)
            komunikaty.expect(QStringLiteral("Czy otworzyć raport kasowo-bankowy dla nowego rachunku?"),
                              p.raportyOtwarte > 0 ? MessageAnswer::Yes : MessageAnswer::No);
        TAppMapa params{{QStringLiteral("_DODAJ_DO_KONTRAHENTA"), p.kontrahenta ? "1" : "0"}};
        TAppMapa w{{QStringLiteral("REJESTR"), QLatin1String(p.rejestrWartosc)},
                   {QStringLiteral("FK_KNT"), p.kontrahenta ? knt : QStringLiteral("2")}};
        const int wynik = rbn().Dodaj(&params, &w, nullptr);
        EXPECT_EQ(banki.wywolania.size(), p.kontrahenta ? 1u : 0u);
        if (p.kontrahenta) {
            EXPECT_TRUE(banki.wywolania[0].wybierz);
            EXPECT_EQ(banki.wywolania[0].logika, IDX("MI_BNK"));
        }
        // ASSERT rather than EXPECT, because the checks below index the first opening.
        ASSERT_EQ(forma.otwarcia.size(), p.formy);
        // A cancelled bank choice ends the adding before the form: the result is 0 and there is no
        // opening to inspect.
        if (p.formy == 0) {
            EXPECT_EQ(wynik, 0);
            continue;
        }
        EXPECT_GT(wynik, 0);
        EXPECT_FALSE(forma.otwarcia[0].edycja);
        if (p.kontrahenta) {
            // The bank picked from the list, 1, must reach the form's starting values.
            EXPECT_EQ(forma.otwarcia[0].wartosci[QStringLiteral("FK_BNK")], QStringLiteral("1"));
        }
        EXPECT_EQ(std::size_t(komunikaty.count()), p.pytania);
        if (p.pytania > 0) {
            EXPECT_EQ(komunikaty.texts()[0], QStringLiteral("Czy otworzyć raport kasowo-bankowy dla nowego rachunku?"));
        }
        ASSERT_EQ(raporty.otwarcia.size(), p.raportyOtwarte);
        if (p.raportyOtwarte > 0) {
            // The first report must be tied to the register just added, whose key Dodaj returned.
            EXPECT_EQ(raporty.otwarcia[0].wartosci[QStringLiteral("FK_RBN")], QString::number(wynik));
        }
    }
}

TEST_F(CshRejestry, KlonRejestruPytaORaport)
{
    const QString zrodlo = rejestr(QStringLiteral("RBN-ZRODLO"));
    vyn::test::FormularzZastepczy forma("MI_RBN");
    // The form's answer is the key of a newly inserted register, so the clone has a row of its
    // own.
    forma.praca = [&](const QString &, TAppMapa *, TAppMapa *) { return rejestr(QStringLiteral("RBN-KLON")).toInt(); };
    komunikaty.answer(MessageAnswer::No);
    TAppMapa params, w;
    EXPECT_GT(rbn().Klonuj(zrodlo.toInt(), &params, &w, nullptr), 0);
    ASSERT_EQ(forma.otwarcia.size(), 1u);
    EXPECT_FALSE(forma.otwarcia[0].edycja);
    // The form gets the source's key even though it is opened for adding, not editing.
    EXPECT_EQ(forma.otwarcia[0].id, zrodlo);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Czy otworzyć raport kasowo-bankowy dla nowego rachunku?")});
}

}   // namespace
