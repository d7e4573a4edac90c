// SPDX-License-Identifier: GPL-3.0-or-later
// A waybill's issue documents from the waybill logic: the question, the receiving warehouse of a
// transfer chosen in the warehouse list, the kind the caller names or "WZ", what the database made,
// the refusals by their Polish texts, and nothing asked once everything is issued.

#include "LpeTestSupport.h"

using namespace trp_test;

namespace {

const QString kPytanie = QStringLiteral("Operacja spowoduje automatyczne wystawienie dokumentów wydania dla produktów "
                                        "nie objętych jeszcze żadnym wydaniem. Czy kontynuować?");

QString kontrahent(const QString &kod)
{
    return wiersz("G_KNT_ID", QStringLiteral("KONTRAHENCI"), QStringLiteral("KOD"), QStringLiteral("'%1'").arg(kod));
}

QString rodzaj(const char *kod)
{
    return tekst(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = '%1'").arg(QLatin1String(kod)));
}

// A planned waybill with three lines of one product: two for contractor A, one for B.
QString listZTrzemaLiniami(const QString &znak)
{
    const QString prd =
        wiersz("G_PRD_ID", QStringLiteral("PRODUKTY"), QStringLiteral("KOD"), QStringLiteral("'WYD-%1'").arg(znak));
    const QString a = kontrahent(QStringLiteral("KA-") + znak);
    const QString b = kontrahent(QStringLiteral("KB-") + znak);
    const QString lpe = list(pojazd(QStringLiteral("TSM-WYD-") + znak));
    for (const QString &knt : {a, a, b})
        wiersz("G_LPRSP_ID", QStringLiteral("LISTY_PRZEWOZOWE_SPECYFIKACJA"),
               QStringLiteral("FK_LPRSP_LPE, FK_LPRSP_PRD, FK_LPRSP_KNT, ILOSC"),
               QStringLiteral("%1, %2, %3, 1").arg(lpe, prd, knt));
    return lpe;
}

// The waybill's documents, oldest first: kind|warehouse|target|items.
QString dokumenty(const QString &lpe)
{
    return tekst(
        QStringLiteral("SELECT LIST(X, '; ') FROM (SELECT K.KOD || '|' || E.FK_MGZ || '|' || E.FK_MGZ_DOCELOWY_ || '|' "
                       "|| (SELECT COUNT(*) FROM DOKUMENTY_POZYCJE P WHERE P.FK_DEW = E.ID) AS X "
                       "FROM DOKUMENTY_TRANSPORT T JOIN DOKUMENTY_EWIDENCJA E ON E.ID = T.FK_DEW "
                       "JOIN DOKUMENTY K ON K.ID = E.FK_DKM WHERE T.FK_LPREW = %1 ORDER BY E.ID)")
            .arg(lpe));
}

TEST_F(Trp, WydaniaZListuTabela)
{
    magazynZaladunkowy();
    const QString m2 = wiersz("G_MGZ_ID", QStringLiteral("MAGAZYNY"), QStringLiteral("KOD, SYGNATURA"),
                              QStringLiteral("'M2-WYD', 'M2W'"));
    const struct
    {
        const char *nazwa;
        const char *kind;   // PI_DKM_ID by the kind's code; none: not given
        bool tak;           // the answer to the question
        int magazyn;        // the warehouse list's choice: -1 not opened, 0 cancelled, 1 M2
        int wynik;
        QString dokumenty;   // "%1" the target M2
        QString komunikat;   // after the question; empty: none
    } przypadki[] = {
        {"WZ", "WZ", true, -1, 2, QStringLiteral("WZ|1|0|2; WZ|1|0|1"), QString()},
        {"bez rodzaju", nullptr, true, -1, 2, QStringLiteral("WZ|1|0|2; WZ|1|0|1"), QString()},
        {"odmowa pytania", "WZ", false, -1, 0, QString(), QString()},
        {"MM- bez magazynu", "MM-", true, 0, 0, QString(), QString()},
        {"MM- do M2", "MM-", true, 1, 1, QStringLiteral("MM-|1|%1|3"), QString()},
        {"inny rodzaj", "PZ", true, -1, -1326, QString(),
         QStringLiteral("Wystąpił błąd systemowy! Przekazano błędne parametry wejściowe. [1326]")},
    };
    int n = 0;
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const QString lpe = listZTrzemaLiniami(QString::number(++n));
        ListaZastepcza magazyny("MI_MGZ");
        magazyny.wynik = p.magazyn > 0 ? m2.toInt() : 0;
        komunikaty.clear();
        komunikaty.answer(p.tak ? vyn::rtl::MessageAnswer::Yes : vyn::rtl::MessageAnswer::No);
        TAppMapa params{{QStringLiteral("PI_LPREW_ID"), lpe}};
        if (p.kind)
            params[QStringLiteral("PI_DKM_ID")] = rodzaj(p.kind);
        const int wynik = logika<TLog>(kLpe).Operacja(LogLpe::sWydaniaZListu, &params, nullptr, lpe.toInt(), nullptr);
        EXPECT_EQ(wynik, p.wynik);
        EXPECT_EQ(dokumenty(lpe), p.dokumenty.contains(u'%') ? p.dokumenty.arg(m2) : p.dokumenty);
        ASSERT_GE(komunikaty.count(), 1);
        EXPECT_EQ(komunikaty.texts().first(), kPytanie);
        EXPECT_EQ(komunikaty.count() > 1 ? komunikaty.texts().at(1) : QString(), p.komunikat);
        ASSERT_EQ(int(magazyny.wywolania.size()), p.magazyn >= 0 ? 1 : 0);
        if (p.magazyn >= 0) {
            EXPECT_TRUE(magazyny.wywolania[0].wybierz);
            EXPECT_EQ(magazyny.wywolania[0].params,
                      (TAppMapa{{QStringLiteral("BEZ_MGZ_ID"), QStringLiteral("1")},
                                {QStringLiteral("_@HIDE_DETAILS"), QStringLiteral("1")}}));
        }
        if (p.tak && p.magazyn != 0) {
            EXPECT_EQ(params[QStringLiteral("PI_MGZ_ID")], p.magazyn > 0 ? m2 : QStringLiteral("0"));
        }
    }
}

// Once every line is issued the program says so without asking; a missing waybill does nothing.
TEST_F(Trp, WydaniaZListuWszystkoWydane)
{
    magazynZaladunkowy();
    const QString lpe = listZTrzemaLiniami(QStringLiteral("WSZ"));
    TAppMapa params{{QStringLiteral("PI_LPREW_ID"), lpe}};
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    ASSERT_EQ(logika<TLog>(kLpe).Operacja(LogLpe::sWydaniaZListu, &params, nullptr, lpe.toInt(), nullptr), 2);
    komunikaty.clear();
    TAppMapa ponownie{{QStringLiteral("PI_LPREW_ID"), lpe}};
    EXPECT_EQ(logika<TLog>(kLpe).Operacja(LogLpe::sWydaniaZListu, &ponownie, nullptr, lpe.toInt(), nullptr), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral(" Wydano już wszystkie produkty ze specyfikacji listu.")});
    EXPECT_EQ(ponownie.count(QStringLiteral("PI_MGZ_ID")), 0u) << "the procedure was not called";
    EXPECT_EQ(dokumenty(lpe), QStringLiteral("WZ|1|0|2; WZ|1|0|1"));

    komunikaty.clear();
    TAppMapa brak{{QStringLiteral("PI_LPREW_ID"), QStringLiteral("987654321")}};
    EXPECT_EQ(logika<TLog>(kLpe).Operacja(LogLpe::sWydaniaZListu, &brak, nullptr, 987654321, nullptr), 0);
    EXPECT_EQ(komunikaty.count(), 0);
}

}   // namespace
