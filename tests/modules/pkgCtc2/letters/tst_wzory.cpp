// SPDX-License-Identifier: GPL-3.0-or-later
// The document patterns and their positions: the positions' texts joined in their order; moving a
// position up and down (the ends unchanged, a position gone meanwhile -105) with the same position
// current; the walk from the pattern list through "Dodaj" and the positions tab (positions made
// from items, one without content skipped) to the committed pattern, its positions and their
// content; the same walk cancelled leaving nothing; a position edited leaving its item unchanged;
// a pattern deleted with its positions and their content.

#include "CtcTestSupport.h"
#include "PismaTestSupport.h"
#include "uDrzewoObokListy.h"
#include "uLogPwp.h"
#include "uLogPwz.h"
#include "ufmPwzLst.h"
#include "ufrPwzEdc.h"

#include <QToolButton>

#include <utility>
#include <vector>

using namespace ctc_test;

namespace {

QString grupaWzorow(const QString &nazwa)
{
    const QString id = nastepny("G_PGR_ID");
    wykonajWBazie(QStringLiteral("INSERT INTO PISMA_GRUPY (ID, NAZWA) VALUES (%1, '%2')").arg(id, nazwa));
    return id;
}

QString wzor(const QString &nazwa)
{
    const QString id = nastepny("G_PWZ_ID");
    wykonajWBazie(QStringLiteral("INSERT INTO PISMA_WZORY (ID, NAZWA) VALUES (%1, '%2')").arg(id, nazwa));
    return id;
}

// A position with its number (0: the database's) and plain text (null: none).
QString pozycjaWzoru(const QString &wzor, const QString &nazwa, int lp = 0, const char *tekstPozycji = nullptr)
{
    const QString id = nastepny("G_PWP_ID");
    wykonajWBazie(QStringLiteral("INSERT INTO PISMA_WZORY_POZYCJE (ID, NAZWA, FK_PWP_PWZ, LP, TRESC) "
                                 "VALUES (%1, '%2', %3, %4, %5)")
                      .arg(id, nazwa, wzor, lp > 0 ? QString::number(lp) : QStringLiteral("NULL"),
                           tekstPozycji ? QLatin1Char('\'') + QString::fromUtf8(tekstPozycji) + QLatin1Char('\'')
                                        : QStringLiteral("NULL")));
    return id;
}

// The pattern's positions' names in their order, read through the test's connection.
QString nazwyPozycji(const QString &wzor)
{
    return tekst(QStringLiteral("SELECT LIST(NAZWA, '|') FROM (SELECT NAZWA FROM PISMA_WZORY_POZYCJE "
                                "WHERE FK_PWP_PWZ = %1 ORDER BY LP)")
                     .arg(wzor));
}

int zalacznikowPozycji()
{
    return liczba(QStringLiteral("SELECT COUNT(*) FROM ZALACZNIKI WHERE MI = %1").arg(IDX("MI_PWP")));
}

// The item picker answered with the keys in turn (0 when they are used up); the titles it was
// opened with.
struct WyborSzablonow
{
    explicit WyborSzablonow(std::vector<QString> k) : klucze(std::move(k)) {}

    std::vector<QString> klucze;
    QStringList tytuly;
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> zastepca{
        AppIF->ListWindows, IDX("MI_PPS"), [this](bool, int, int, TAppMapa *params, QWidget *) {
            tytuly << AppLog::vynValue(params, QStringLiteral("_@TITLE"));
            if (klucze.empty())
                return 0;
            const int k = klucze.front().toInt();
            klucze.erase(klucze.begin());
            return k;
        }};
};

class WzoryDokumentow : public Crm
{
protected:
    static void SetUpTestSuite()
    {
        Crm::SetUpTestSuite();
        ASSERT_EQ(polaczBinaria(), 0);
    }

    // Two items with content and one without, of a kind of their own.
    void SetUp() override
    {
        Crm::SetUp();
        const QString rodzaj = rodzajPozycji(QStringLiteral("PWZ-RODZAJ"));
        wstep = pozycja(QStringLiteral("Wstęp"), rodzaj);
        ASSERT_GT(zapiszTrescRekordu(wstep, IDX("MI_PPS"), QStringLiteral("Szanowni Państwo, <<KLIENT>>")), 0);
        zakonczenie = pozycja(QStringLiteral("Zakończenie"), rodzaj);
        ASSERT_GT(zapiszTrescRekordu(zakonczenie, IDX("MI_PPS"), QStringLiteral("Z poważaniem")), 0);
        pusta = pozycja(QStringLiteral("Pusta"), rodzaj);
    }

    // The pattern list window; the steps run in it.
    void otworzListe()
    {
        TAppMapa params;
        const int n = IDX("MI_PWZ");
        AppIF->fmLista(n, false, n, n, &params, nullptr);
        EXPECT_EQ(driver.pending(), 0);
    }

    ModalDriver driver;
    QString wstep, zakonczenie, pusta;
};

// TRESC of the positions in LP order whatever their keys, a position without text adds no line;
// a pattern without positions gives an empty text.
TEST_F(WzoryDokumentow, TrescZSzablonuWKolejnosciLp)
{
    const QString w = wzor(QStringLiteral("PWZ-LP"));
    pozycjaWzoru(w, QStringLiteral("trzecia"), 3, "trzy");
    pozycjaWzoru(w, QStringLiteral("pierwsza"), 1, "jeden");
    pozycjaWzoru(w, QStringLiteral("druga"), 2, "dwa\ndwa b");
    pozycjaWzoru(w, QStringLiteral("czwarta"), 4);
    const struct
    {
        QString wzor;
        const char *tresc;
    } przypadki[] = {{w, "jeden\ndwa\ndwa b\ntrzy\n"}, {wzor(QStringLiteral("PWZ-PUSTY")), ""}};
    for (const auto &p : przypadki) {
        TAppMapa params, wynik;
        EXPECT_EQ(logika<LogPwz>("MI_PWZ").Operacja(0, &params, nullptr, p.wzor.toInt(), &wynik), 0);
        EXPECT_EQ(wynik[QStringLiteral("TRESC")], QString::fromUtf8(p.tresc)) << p.wzor.toStdString();
    }
}

// Up and down in the positions list: the neighbours swap, the ends stay, the moved position stays
// current; a position deleted meanwhile gives -105 and the list refreshes without it.
TEST_F(WzoryDokumentow, PrzesuwaniePozycji)
{
    const QString w = wzor(QStringLiteral("PWZ-RUCH"));
    const QString a = pozycjaWzoru(w, QStringLiteral("A")), b = pozycjaWzoru(w, QStringLiteral("B")),
                  c = pozycjaWzoru(w, QStringLiteral("C"));
    QWidget okno;
    const int n = IDX("MI_PWP");
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_PWP_PWZ")}, {QStringLiteral("_@FK_VALUE"), w}};
    auto *lista = qobject_cast<TfmPwpLst *>(AppIF->fmLista(n, n, n, &params, &okno));
    ASSERT_NE(lista, nullptr);
    EXPECT_FALSE(lista->sbKlonuj->isVisibleTo(lista));
    EXPECT_EQ(lista->sbWGore->toolTip(), QStringLiteral("Przesuń w górę"));
    EXPECT_EQ(lista->sbWDol->toolTip(), QStringLiteral("Przesuń w dół"));
    const struct
    {
        QString biezaca;
        bool wGore;
        const char *kolejnosc;
    } ruchy[] = {{a, true, "A|B|C"}, {c, false, "A|B|C"}, {b, true, "B|A|C"}, {b, false, "A|B|C"}, {a, false, "B|A|C"}};
    for (const auto &r : ruchy) {
        lista->Refresh(r.biezaca.toInt());
        ASSERT_EQ(QString::number(lista->BiezaceId()), r.biezaca);
        (r.wGore ? lista->sbWGore : lista->sbWDol)->click();
        EXPECT_EQ(nazwyPozycji(w), QLatin1String(r.kolejnosc)) << r.kolejnosc;
        EXPECT_EQ(wartosciKolumny(*lista, "NAZWA").join(QLatin1Char('|')), QLatin1String(r.kolejnosc));
        EXPECT_EQ(QString::number(lista->BiezaceId()), r.biezaca) << r.kolejnosc;
    }
    lista->Refresh(c.toInt());
    wykonaj(QStringLiteral("DELETE FROM PISMA_WZORY_POZYCJE WHERE ID = %1").arg(c));
    TAppMapa p, wynik;
    EXPECT_EQ(logika<LogPwp>("MI_PWP").Operacja(0, &p, nullptr, c.toInt(), &wynik), -105);
    lista->sbWDol->click();
    EXPECT_EQ(wartosciKolumny(*lista, "NAZWA"), (QStringList{QStringLiteral("B"), QStringLiteral("A")}));
}

// From the menu's list: a new pattern under the focused group, two positions made from items (the
// item without content and a cancelled choice add none), the second moved up, nothing committed
// while the form is open; saved: the pattern, its positions in order, each with one content row
// holding its item's text. Cancelled instead: no pattern, position, attachment row or bytes.
TEST_F(WzoryDokumentow, PrzejscieNowyWzorZPozycjami)
{
    const QString grupa = grupaWzorow(QStringLiteral("PWZ-GRUPA"));
    for (const bool zapisz : {true, false}) {
        SCOPED_TRACE(zapisz ? "zapisany" : "anulowany");
        WyborSzablonow wybor({wstep, pusta, QStringLiteral("0"), zakonczenie});
        const int wzorow = liczba(QStringLiteral("SELECT COUNT(*) FROM PISMA_WZORY"));
        const int pozycji = liczba(QStringLiteral("SELECT COUNT(*) FROM PISMA_WZORY_POZYCJE"));
        const int zalacznikow = zalacznikowPozycji();
        const int bajtow = bajtowBinariow();
        QString nowy;
        driver.then([&](QWidget *okno) {
            auto *r = okno->findChild<TfmPwzLst *>();
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->stxTytul->text(), QStringLiteral(" · WZORY DOKUMENTÓW · "));
            EXPECT_FALSE(r->sbKlonuj->isVisibleTo(r));
            r->Drzewo().Pokaz(grupa.toInt());
            ASSERT_EQ(r->Drzewo().Wezel(), grupa.toInt());
            if (zapisz)
                obraz(okno, "pwz_lista");
            r->sbDodaj->click();
            nowy = QString::number(r->BiezaceId());
        });
        driver.then([&](QWidget *w) {
            auto *f = qobject_cast<TfrPwzEdc *>(w);
            ASSERT_NE(f, nullptr);
            // Added in edit mode on the inserted row: the edit title.
            EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · EDYCJA WZORU DOKUMENTU · "));
            EXPECT_EQ(f->edFk_Pwz_Pgr->text(), QStringLiteral("PWZ-GRUPA"));
            f->edNazwa->setValue(QStringLiteral("Oferta"));
            auto *p = qobject_cast<TfmPwpLst *>(f->Pozycje());
            ASSERT_NE(p, nullptr);
            for (int i = 0; i < 4; ++i)
                p->sbDodaj->click();
            EXPECT_EQ(wybor.tytuly, QStringList(4, QStringLiteral(" WYBIERZ SZABLON ")));
            EXPECT_EQ(wartosciKolumny(*p, "NAZWA"),
                      (QStringList{QStringLiteral("Wstęp"), QStringLiteral("Zakończenie")}));
            p->sbWGore->click();
            EXPECT_EQ(wartosciKolumny(*p, "NAZWA"),
                      (QStringList{QStringLiteral("Zakończenie"), QStringLiteral("Wstęp")}));
            EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM PISMA_WZORY")), wzorow);
            EXPECT_EQ(zalacznikowPozycji(), zalacznikow);
            if (zapisz)
                obraz(w, "pwz_formularz");
        });
        driver.press(zapisz ? QStringLiteral("btZatwierdz") : QStringLiteral("btAnuluj"));
        driver.press(QStringLiteral("btZamknij"));
        otworzListe();
        ASSERT_FALSE(nowy.isEmpty());
        if (!zapisz) {
            EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM PISMA_WZORY")), wzorow);
            EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM PISMA_WZORY_POZYCJE")), pozycji);
            EXPECT_EQ(zalacznikowPozycji(), zalacznikow);
            EXPECT_EQ(bajtowBinariow(), bajtow);
            continue;
        }
        EXPECT_EQ(tekst(QStringLiteral("SELECT NAZWA || '<' || FK_PWZ_PGR FROM PISMA_WZORY WHERE ID = %1").arg(nowy)),
                  QStringLiteral("Oferta<") + grupa);
        EXPECT_EQ(nazwyPozycji(nowy), QStringLiteral("Zakończenie|Wstęp"));
        const QString pierwsza =
            tekst(QStringLiteral("SELECT ID FROM PISMA_WZORY_POZYCJE WHERE FK_PWP_PWZ = %1 AND LP = 1").arg(nowy));
        const QString druga =
            tekst(QStringLiteral("SELECT ID FROM PISMA_WZORY_POZYCJE WHERE FK_PWP_PWZ = %1 AND LP = 2").arg(nowy));
        EXPECT_EQ(zalacznikiRekordu(pierwsza, IDX("MI_PWP")), std::pair(1, 1));
        EXPECT_EQ(trescRekordu(pierwsza, IDX("MI_PWP")), QStringLiteral("Z poważaniem"));
        EXPECT_EQ(trescRekordu(druga, IDX("MI_PWP")), QStringLiteral("Szanowni Państwo, <<KLIENT>>"));
        EXPECT_EQ(bajtowBinariow(), bajtow + 2);
    }
}

// A position's editor shows its item's text; saved changed, the position's bytes are replaced in
// place and the item keeps its own.
TEST_F(WzoryDokumentow, EdycjaPozycjiNieZmieniaSzablonu)
{
    const QString w = wzor(QStringLiteral("PWZ-EDYCJA"));
    WyborSzablonow wybor({wstep});
    TAppMapa wartosci{{QStringLiteral("FK_PWP_PWZ"), w}}, params;
    const int k = logika<LogPwp>("MI_PWP").Dodaj(&params, &wartosci, nullptr);
    ASSERT_GT(k, 0);
    const QString id = QString::number(k);
    EXPECT_EQ(tekst(QStringLiteral("SELECT NAZWA || '<' || LP FROM PISMA_WZORY_POZYCJE WHERE ID = %1").arg(id)),
              QStringLiteral("Wstęp<1"));
    driver.then([&](QWidget *okno) {
        auto *f = qobject_cast<TfrPwpEdc *>(okno);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · EDYCJA POZYCJI WZORU DOKUMENTU · "));
        EXPECT_EQ(f->edNazwa->value().toString(), QStringLiteral("Wstęp"));
        ASSERT_NE(f->Edytor, nullptr);
        EXPECT_TRUE(f->Edytor->paZmienne->isVisibleTo(f));
        EXPECT_EQ(f->Edytor->GetText().trimmed(), QStringLiteral("Szanowni Państwo, <<KLIENT>>"));
        obraz(okno, "pwp_formularz");
        ustawTresc(f->Edytor, QStringLiteral("Drodzy Klienci"));
    });
    driver.press(QStringLiteral("btZatwierdz"));
    EXPECT_EQ(logika<LogPwp>("MI_PWP").Edytuj(k, &params, &wartosci, nullptr), k);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(zalacznikiRekordu(id, IDX("MI_PWP")), std::pair(1, 1));
    EXPECT_EQ(trescRekordu(id, IDX("MI_PWP")), QStringLiteral("Drodzy Klienci"));
    EXPECT_EQ(trescRekordu(wstep, IDX("MI_PPS")), QStringLiteral("Szanowni Państwo, <<KLIENT>>"));
}

// Deleting a pattern with two positions from its list: no position, no attachment row of theirs
// and no bytes are left.
TEST_F(WzoryDokumentow, UsuniecieWzoruZPozycjami)
{
    const QString w = wzor(QStringLiteral("PWZ-USUWANY"));
    const QString grupa = grupaWzorow(QStringLiteral("PWZ-USUWANA"));
    wykonaj(QStringLiteral("UPDATE PISMA_WZORY SET FK_PWZ_PGR = %1 WHERE ID = %2").arg(grupa, w));
    std::vector<QString> pozycje;
    for (const char *n : {"U1", "U2"}) {
        pozycje.push_back(pozycjaWzoru(w, QLatin1String(n)));
        ASSERT_GT(zapiszTrescRekordu(pozycje.back(), IDX("MI_PWP"), QLatin1String(n)), 0);
    }
    const int bajtow = bajtowBinariow();
    driver.then([&](QWidget *okno) {
        auto *r = okno->findChild<TfmPwzLst *>();
        ASSERT_NE(r, nullptr);
        r->Drzewo().Pokaz(grupa.toInt());
        r->Refresh(w.toInt());
        EXPECT_EQ(wartosciKolumny(*r, "NAZWA"), QStringList{QStringLiteral("PWZ-USUWANY")});
        ASSERT_EQ(QString::number(r->BiezaceId()), w);
        komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
        r->sbUsun->click();
    });
    driver.press(QStringLiteral("btZamknij"));
    otworzListe();
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM PISMA_WZORY WHERE ID = %1").arg(w)), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM PISMA_WZORY_POZYCJE WHERE FK_PWP_PWZ = %1").arg(w)), 0);
    for (const QString &p : pozycje)
        EXPECT_EQ(zalacznikiRekordu(p, IDX("MI_PWP")), std::pair(0, 0)) << p.toStdString();
    EXPECT_EQ(bajtowBinariow(), bajtow - 2);
}

}   // namespace
