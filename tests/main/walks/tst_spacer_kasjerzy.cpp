// SPDX-License-Identifier: GPL-3.0-or-later
// A shop's cashiers as the program shows them: Konfiguracja › Użytkownicy opens the user list; the
// user form of a cashier user shows the tab "Kasjerzy", whose own "Dodaj" adds a new cashier from
// the cashier form with the password typed twice; the row is listed there, saved with the user when
// his form is confirmed, and read back from a second connection with only the salted digest stored.
#include "ProgramTestSupport.h"

#include "uAppLog.h"
#include "uvynInterface.h"

#include <QTabBar>
#include <QToolButton>

namespace {

using namespace program;

class SpacerKasjerzy : public Program
{};

TEST_F(SpacerKasjerzy, OdUzytkownikowPrzezZakladkeKasjerowDoZapisanegoKasjera)
{
    pokazane();
    // The cashiers' tab belongs to the shop variant of the program.
    const QString program = IF->Knf(QStringLiteral("PROGRAM_NAME")).toString();
    IF->DelKnf(QStringLiteral("PROGRAM_NAME"));
    IF->SetKnf(QStringLiteral("PROGRAM_NAME"), QStringLiteral("ZUNO"));
    const QString uzytkownik = wiersz("G_UZT_ID", QStringLiteral("UZYTKOWNICY"), QStringLiteral("KOD, NAZWA, KASJER"),
                                      QStringLiteral("'KASA_SKLEP', 'Kasa sklepu', 1"));
    TxfmListaBazowa *lista = listaZMenu("miUzt");
    ASSERT_NE(lista, nullptr);
    lista->Refresh(uzytkownik.toInt());
    ASSERT_EQ(lista->BiezaceId(), uzytkownik.toInt());

    DialogAnswers odpowiedzi;
    QStringList kasjerzyNaLiscie;
    odpowiedzi.then([&](QWidget *forma) {
        // The tab "Kasjerzy" chosen as the user does.
        bool karta = false;
        for (QTabBar *pasek : forma->findChildren<QTabBar *>())
            for (int i = 0; i < pasek->count(); ++i)
                if (pasek->tabText(i) == u"Kasjerzy" && pasek->isTabVisible(i)) {
                    pasek->setCurrentIndex(i);
                    karta = true;
                }
        EXPECT_TRUE(karta);
        auto *kasjerzy = forma->findChild<TxfmListaBazowa *>(QStringLiteral("fmKsjLst"));
        ASSERT_NE(kasjerzy, nullptr);
        EXPECT_EQ(kasjerzy->getTitle(), QStringLiteral(" · LISTA KASJERÓW · "));
        kasjerzy->sbDodaj->click();
        kasjerzy->Refresh(0);
        for (int r = 0; r < kasjerzy->tvMain->rowCount(); ++r)
            kasjerzyNaLiscie << kasjerzy->tvMain->value(r, QStringLiteral("tvMainKOD")).toString();
        zdjecie(forma, QStringLiteral("ksj_zakladka_spacer"));
        // The cashier is the user's, saved with him in his form's transaction.
        EXPECT_TRUE(nacisnij(forma, "btZatwierdz"));
    });
    // The cashier form inside: a new cashier's password typed twice.
    odpowiedzi.then([&](QWidget *o) {
        zdjecie(o, QStringLiteral("ksj_formularz_spacer"));
        for (const auto &[nazwa, wartosc] : {std::pair{"edKod", "ANIA"}, std::pair{"edNazwa", "Anna Kasowa"},
                                             std::pair{"edHaslo", "Sklep1"}, std::pair{"edHaslo2", "Sklep1"}}) {
            auto *pole = o->findChild<vyn::widgets::EditorWidget *>(QLatin1String(nazwa));
            ASSERT_NE(pole, nullptr) << nazwa;
            pole->changeValue(QString::fromUtf8(wartosc));
        }
        EXPECT_TRUE(nacisnij(o, "btZatwierdz"));
    });
    lista->sbEdytuj->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(odpowiedzi.pending(), 0);
    EXPECT_EQ(odpowiedzi.unanswered(), 0);
    EXPECT_EQ(kasjerzyNaLiscie, QStringList{QStringLiteral("ANIA")});

    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT NAZWA || '|' || NIEAKTYWNY FROM KASJERZY WHERE KOD = 'ANIA' AND "
                                       "FK_UZT = %1")
                            .arg(uzytkownik)),
              QStringLiteral("Anna Kasowa|0"));
    const QString haslo = zDrugiego(QStringLiteral("SELECT HASLO FROM KASJERZY WHERE KOD = 'ANIA'"));
    EXPECT_NE(haslo, QStringLiteral("Sklep1"));
    EXPECT_TRUE(AppLog::HasloZgodne(QStringLiteral("Sklep1"), haslo));
    EXPECT_EQ(bledyLogu(), QStringList());
    IF->DelKnf(QStringLiteral("PROGRAM_NAME"));
    IF->SetKnf(QStringLiteral("PROGRAM_NAME"), program);
}

// Without the users' right the same road stops at the list: its edit opens no user form, so no
// cashier can be added, and "Dodaj" is refused as well.
TEST_F(SpacerKasjerzy, BezPrawaUzytkownikowNicSieNieOtwieraINieZapisuje)
{
    nowaSesjaBezPrawa("UPR_ADM_UZT");
    const QString uzytkownik = wiersz("G_UZT_ID", QStringLiteral("UZYTKOWNICY"), QStringLiteral("KOD, NAZWA, KASJER"),
                                      QStringLiteral("'KASA_BEZ', 'Kasa bez prawa', 1"));
    TxfmListaBazowa *lista = listaZMenu("miUzt");
    ASSERT_NE(lista, nullptr) << komunikaty.lastText().toStdString();
    lista->Refresh(uzytkownik.toInt());
    ASSERT_EQ(lista->BiezaceId(), uzytkownik.toInt());
    const QString kasjerzy = QStringLiteral("SELECT COUNT(*) FROM KASJERZY");
    const QString przed = zDrugiego(kasjerzy);
    komunikaty.clear();
    {
        DialogAnswers odpowiedzi;
        lista->sbEdytuj->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(odpowiedzi.unanswered(), 0) << "no user form opened";
    }
    EXPECT_EQ(komunikaty.texts(), QStringList{kBezUprawnien});
    dodawanieOdmowione(lista, QStringLiteral("UZYTKOWNICY"));
    EXPECT_EQ(zDrugiego(kasjerzy), przed);
}

}   // namespace
