// SPDX-License-Identifier: GPL-3.0-or-later
// The usage tables' logic: the named function that tells the component form which variables of a
// formula may get usage tables (none at all and a global table open every existing variable, else
// only those with a table), and the checks of a table's name, symbols and data in use; on tables
// and configuration rows written through the test's own connection.

#include "BomTestSupport.h"
#include "uLogMdf.h"
#include "uvynParametry.h"

using namespace bom_test;

namespace {

LogMdf &mdf()
{
    return logika<LogMdf>("MI_MDF");
}

// A committed usage table bound to the variable (NULL: none); its key.
QString tabelaMdf(const QString &kod, const QString &zmienna)
{
    const QString id = nastepny("G_MDF_ID");
    wykonaj(QStringLiteral("INSERT INTO MACIERZE_DEFINICJE (ID, KOD, ZMIENNA) VALUES (%1, '%2', %3)")
                .arg(id, kod, zmienna.isNull() ? QStringLiteral("NULL") : u'\'' + zmienna + u'\''));
    return id;
}

class TabeleZuzycia : public Bom
{
protected:
    void SetUp() override
    {
        Bom::SetUp();
        czysc();
        wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET ZM1 = 'Dl', ZM2 = 'Sz'"));
    }
    void TearDown() override
    {
        czysc();
        wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET ZM1 = NULL, ZM2 = NULL"));
        Bom::TearDown();
    }
    static void czysc()
    {
        wykonaj(QStringLiteral("DELETE FROM MACIERZE_DANE"));
        wykonaj(QStringLiteral("DELETE FROM MACIERZE_DEFINICJE"));
    }
};

struct ZapytanieMdf
{
    const char *nazwa;
    QString wzor;
    bool wynik;
    QString zmienne;   // null: no "ZMIENNE" added
};

void sprawdzMdf(std::initializer_list<ZapytanieMdf> zapytania)
{
    for (const ZapytanieMdf &z : zapytania) {
        SCOPED_TRACE(z.nazwa);
        TvynParametry p(QStringLiteral("WZOR"), z.wzor);
        EXPECT_EQ(IF->F(QStringLiteral("Mdf_Zmienne_z_macierza"), &p).toBool(), z.wynik);
        EXPECT_EQ(p.Exs(QStringLiteral("ZMIENNE")), !z.zmienne.isNull());
        if (!z.zmienne.isNull()) {
            EXPECT_EQ(p.Val(QStringLiteral("ZMIENNE")).toString(), z.zmienne);
        }
    }
}

TEST_F(TabeleZuzycia, ZmienneWzoruZTabelami)
{
    // No usage table at all: every existing variable of a formula, also none.
    sprawdzMdf({
        {"pusty", QString(), false, QString()},
        {"liczba", QStringLiteral("12"), false, QString()},
        {"zero", QStringLiteral("0"), false, QString()},
        {"liczba ujemna idzie dalej", QStringLiteral("-1"), true, QStringLiteral("")},
        {"istniejące zmienne", QStringLiteral("Dl*Sz+ABC*2"), true, QStringLiteral("Dl,Sz")},
        {"żadna nie istnieje", QStringLiteral("ABC*2"), true, QStringLiteral("")},
    });
    // An entry already there stays.
    TvynParametry p(QStringLiteral("WZOR"), QStringLiteral("Dl*2"));
    p.Ins(QStringLiteral("ZMIENNE"), QStringLiteral("stare"));
    EXPECT_TRUE(IF->F(QStringLiteral("Mdf_Zmienne_z_macierza"), &p).toBool());
    EXPECT_EQ(p.Val(QStringLiteral("ZMIENNE")).toString(), QStringLiteral("stare"));

    // Tables of one variable only: the formula's variables that have one.
    tabelaMdf(QStringLiteral("T-DL"), QStringLiteral("Dl"));
    tabelaMdf(QStringLiteral("T-DL2"), QStringLiteral("Dl"));
    sprawdzMdf({
        {"bez tabeli", QStringLiteral("Sz*2"), false, QString()},
        {"z tabelą raz", QStringLiteral("Dl*Sz"), true, QStringLiteral("Dl")},
        {"wielkość liter nazwy", QStringLiteral("dl*2"), false, QString()},
    });

    // A global table, stored without a variable, opens every existing variable again.
    tabelaMdf(QStringLiteral("T-GLOBALNA"), QString());
    EXPECT_EQ(tekst(QStringLiteral("SELECT '[' || ZMIENNA || ']' FROM MACIERZE_DEFINICJE WHERE KOD = 'T-GLOBALNA'")),
              QStringLiteral("[]"));
    sprawdzMdf({{"globalna", QStringLiteral("Sz*2"), true, QStringLiteral("Sz")}});
    EXPECT_EQ(komunikaty.count(), 0);
}

TEST_F(TabeleZuzycia, NazwaSymboleIDaneWUzyciu)
{
    const QString a = tabelaMdf(QStringLiteral("T-A"), QStringLiteral("Dl"));
    const QString b = tabelaMdf(QStringLiteral("T-B"), QStringLiteral("Dl"));
    struct Przypadek
    {
        const char *nazwa;
        QString id, kod;
        int wynik;
        QString komunikat, pole;
    };
    const QString bezSymboli = QStringLiteral("Tabela musi posiadać przynajmniej jeden symbol!");
    const auto zapisz = [&](const Przypadek &p) {
        SCOPED_TRACE(p.nazwa);
        komunikaty.clear();
        TAppMapa w{{QStringLiteral("KOD"), p.kod}, {QStringLiteral("OPIS"), QStringLiteral("inny opis")}};
        QString pole;
        EXPECT_EQ(mdf().SprawdzPoprawnosc(p.id, &w, pole, true, false), p.wynik);
        EXPECT_EQ(komunikaty.texts(), p.komunikat.isEmpty() ? QStringList() : QStringList{p.komunikat});
        EXPECT_EQ(pole, p.pole);
    };
    zapisz({"bez symboli, też po zmianie opisu", a, QStringLiteral("T-A"), -202, bezSymboli, QString()});
    wykonaj(QStringLiteral("INSERT INTO MACIERZE_PRZEDZIALY (FK_MPZ_MDF, MPZ_PRZEDZIAL) VALUES (%1, 'S1')").arg(a));
    const QString symbol = tekst(QStringLiteral("SELECT ID FROM MACIERZE_PRZEDZIALY WHERE FK_MPZ_MDF = %1").arg(a));
    for (const Przypadek &p : {
             Przypadek{"własna nazwa", a, QStringLiteral("T-A"), 1, QString(), QString()},
             Przypadek{"nazwa innej tabeli", b, QStringLiteral("T-A"), -201,
                       QStringLiteral("Pole 'Kod' powinno mieć unikalną wartość"), QStringLiteral("KOD")},
             Przypadek{"nazwa innej tabeli innymi literami", b, QStringLiteral("t-a"), -201,
                       QStringLiteral("Pole 'Kod' powinno mieć unikalną wartość"), QStringLiteral("KOD")},
         })
        zapisz(p);

    // Deleting: a table whose symbols carry data is kept.
    const QString g = grupa(QStringLiteral("MDF-G"));
    const QString rcp = receptura(QStringLiteral("MDF-R"), technologia(QStringLiteral("MDF-T"), g, 1));
    const QString src = tekst(QStringLiteral("SELECT ID FROM SKLADNIKI_RECEPTURY WHERE FK_RCP = %1").arg(rcp));
    QString pole;
    TAppMapa w;
    komunikaty.clear();
    EXPECT_EQ(mdf().SprawdzPoprawnosc(a, &w, pole, true, true), 1);
    wykonaj(QStringLiteral("INSERT INTO MACIERZE_DANE (FK_MDN_MPZ, FK_MDN_SRC, ZMIENNA) VALUES (%1, %2, 'Dl')")
                .arg(symbol, src));
    EXPECT_EQ(mdf().SprawdzPoprawnosc(a, &w, pole, true, true), -203);
    EXPECT_EQ(mdf().SprawdzPoprawnosc(b, &w, pole, true, true), 1);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Tabela nie może zostać usunięta! Jest on wykorzystywana przez wzór.")});
}

}   // namespace
