// SPDX-License-Identifier: GPL-3.0-or-later
// The settlement's form and the two settlement lists, offscreen on the test program's database: the
// form opened by the logic's add with the operation's code, the receivable's number and the
// proposal, its refusal of an amount above what is free, its buttons and choosers; the lists under an
// operation and under a receivable, their record commands, the host's notification, the shipment
// match and the open contractor list's current row read again after each.

#include "EditorTypes.h"
#include "GridTableView.h"
#include "ModalDriver.h"
#include "Screenshots.h"
#include "StlTestSupport.h"
#include "uLogRzr2Fnn.h"
#include "ufmRzr2Fnn2Lst.h"
#include "ufmRzr2FnnLst.h"
#include "ufrRzr2FnnEdc.h"
#include "uxfmListaZalezna.h"

#include <QLabel>
#include <QToolButton>

using namespace stl_test;
using vyn::rtl::MessageAnswer;
namespace w = vyn::widgets;

namespace {

// An open list of the contractor receivables: the reads of its current row counted.
class ListaRozrachunkowKontrahenta : public TxfmListaBazowa
{
public:
    explicit ListaRozrachunkowKontrahenta(TAppMapa *p) : TxfmListaBazowa(0, 0, p, nullptr) {}
    void RefreshRecord(int, TAppMapa *) override { ++odswiezenia; }
    int odswiezenia = 0;
};

bool przyciskWlaczony(const w::ButtonEdit *e)
{
    const auto przyciski = e->findChildren<QToolButton *>();
    return !przyciski.isEmpty() && przyciski.front()->isEnabled();
}

class StlOkna : public StlKontrahenta
{
protected:
    void SetUp() override
    {
        StlKontrahenta::SetUp();
        m_staraOtwarta = AppIF->OpenLists.Val(IDX("MI_RZRKNT"));
        otwarta = std::make_unique<ListaRozrachunkowKontrahenta>(&m_parametryOtwartej);
        AppIF->OpenLists.InsOvr(IDX("MI_RZRKNT"), otwarta.get());
    }
    void TearDown() override
    {
        AppIF->OpenLists.InsOvr(IDX("MI_RZRKNT"), m_staraOtwarta);
        StlKontrahenta::TearDown();
    }

    // The settlements list of the identifier under the master row (none: without a master value).
    template <class T>
    T *lista(const char *mi, const char *pole, const QString &klucz)
    {
        TAppMapa p{{QStringLiteral("_@FK_FIELD"), QLatin1String(pole)}};
        if (!klucz.isEmpty())
            p[QStringLiteral("_@FK_VALUE")] = klucz;
        const int n = AppIF->IConst(QLatin1String(mi));
        return qobject_cast<T *>(AppIF->fmLista(n, kRzr2Fnn, n, &p, &okno));
    }

    // The settlement form's step while it is open, then the button pressed.
    static void wFormie(ModalDriver &kierowca, const std::function<void(TfrRzr2FnnEdc &)> &krok,
                        const char *przycisk = "btAnuluj")
    {
        kierowca
            .then([krok](QWidget *o) {
                auto *f = qobject_cast<TfrRzr2FnnEdc *>(o);
                ASSERT_NE(f, nullptr);
                krok(*f);
            })
            .press(QLatin1String(przycisk));
    }

    static QString tytul(const TfrRzr2FnnEdc &f) { return f.stxTytul->text(); }
    static QString kwotaRozliczenia(const QString &rzr, const QString &fnn)
    {
        return tekst(QStringLiteral("SELECT %1 FROM ROZRACHUNKI_2_FINANSE WHERE FK_RZR = %2 AND FK_FNN = %3")
                         .arg(dwa(QStringLiteral("KWOTA")), rzr, fnn));
    }

    QWidget okno;
    std::unique_ptr<ListaRozrachunkowKontrahenta> otwarta;

private:
    TAppMapa m_parametryOtwartej;
    TxfmListaBazowa *m_staraOtwarta = nullptr;
};

// Opened by the logic's add from an operation: the operation's code, the receivable's number and the
// proposal; an amount above the free one is refused with the form left open, a smaller one saved.
TEST_F(StlOkna, FormularzNowegoRozliczeniaZOperacji)
{
    const QString rzr = rozrachunek(knt, QStringLiteral("RF1-") + knt, "100");
    const QString inny = rozrachunek(knt, QStringLiteral("RF2-") + knt, "100");
    const QString op = operacja(rkb, knt, "60");
    wykonaj(rozliczenieSql(inny, op, "20"));   // 40.00 free
    ListaZastepcza rozrachunki("MI_RZRKNT");
    rozrachunki.wynik = rzr.toInt();
    struct
    {
        QString tytul, operacja, rozrachunek;
        double kwota = 0;
        bool przyciskOperacji = false, przyciskRozrachunku = false;
        QStringList odmowa;
    } v;
    ModalDriver kierowca;
    kierowca
        .then([&](QWidget *o) {
            auto *f = qobject_cast<TfrRzr2FnnEdc *>(o);
            ASSERT_NE(f, nullptr);
            v.tytul = tytul(*f);
            v.operacja = f->edFk_Fnn->text();
            v.rozrachunek = f->edFk_Rzr->text();
            v.kwota = f->meKwota->value().toDouble();
            v.przyciskOperacji = przyciskWlaczony(f->edFk_Fnn);
            v.przyciskRozrachunku = przyciskWlaczony(f->edFk_Rzr);
            vyn::test::saveScreenshot(f, QStringLiteral("stl_rozliczenie"));
            f->meKwota->setValue(40.01);
        })
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *o) {
            v.odmowa = komunikaty.texts();
            qobject_cast<TfrRzr2FnnEdc *>(o)->meKwota->setValue(30.0);
        })
        .press(QStringLiteral("btZatwierdz"));
    TAppMapa p, wartosci{{QStringLiteral("FK_FNN"), op}};
    EXPECT_GT(logika<LogRzr2Fnn>(kRzr2Fnn).Dodaj(&p, &wartosci, nullptr), 0);
    EXPECT_EQ(kierowca.pending(), 0);
    // The form's own title, not the receivables chooser's.
    EXPECT_EQ(v.tytul, QStringLiteral(" · NOWE ROZLICZENIE · "));
    EXPECT_EQ(v.operacja, QStringLiteral("OP/") + op);
    EXPECT_EQ(v.rozrachunek, QStringLiteral("RF1-") + knt);
    EXPECT_EQ(v.kwota, 40.0);
    EXPECT_TRUE(v.przyciskOperacji && v.przyciskRozrachunku);
    EXPECT_EQ(v.odmowa, QStringList{QStringLiteral("Kwota nie może przekraczać 40,00!")});
    EXPECT_EQ(kwotaRozliczenia(rzr, op), QStringLiteral("30.00"));
}

// Adding enables only the button of the key given, editing both; the choosers get their
// parameters, a cancelled choice keeps the key and a chosen one shows its code.
TEST_F(StlOkna, PrzyciskiIWyboryFormularza)
{
    const QString rzr = rozrachunek(knt, QStringLiteral("RW1-") + knt, "100", 1, 2);
    const QString op = operacja(rkbEur, knt, "60");
    const QString druga = operacja(rkbEur, knt, "70");
    ListaZastepcza operacje("MI_FNN");
    ListaZastepcza rozrachunki("MI_RZR");
    TEditFormOpener otworz = AppIF->Edits.Val(kRzr2Fnn);
    ASSERT_TRUE(otworz);
    TAppMapa params{{QStringLiteral("FK_KNT"), knt}};

    // Adding from the receivable: its button only; the receivables chooser cancelled keeps the key.
    bool rozrachunkuWlaczony = false, operacjiWlaczony = true;
    QString poAnulowaniu;
    {
        ModalDriver kierowca;
        wFormie(kierowca, [&](TfrRzr2FnnEdc &f) {
            rozrachunkuWlaczony = przyciskWlaczony(f.edFk_Rzr);
            operacjiWlaczony = przyciskWlaczony(f.edFk_Fnn);
            Q_EMIT f.edFk_Rzr->buttonClicked(0);
            poAnulowaniu = f.edFk_Rzr->text();
        });
        TAppMapa wartosci{{QStringLiteral("FK_RZR"), rzr}};
        EXPECT_EQ(otworz(kRzr2Fnn, false, QStringLiteral("0"), &params, &wartosci, nullptr), 0);
        EXPECT_EQ(kierowca.pending(), 0);
    }
    EXPECT_TRUE(rozrachunkuWlaczony);
    EXPECT_FALSE(operacjiWlaczony);
    EXPECT_EQ(poAnulowaniu, QStringLiteral("RW1-") + knt);
    ASSERT_EQ(rozrachunki.wywolania.size(), 1u);
    EXPECT_TRUE(rozrachunki.wywolania[0].wybierz);
    EXPECT_EQ(rozrachunki.wywolania[0].logika, kRzr);
    EXPECT_EQ(rozrachunki.wywolania[0].params,
              (TAppMapa{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")},
                        {QStringLiteral("_@TITLE"), QStringLiteral("ROZRACHUNKI")},
                        {QStringLiteral("FK_KNT"), knt},
                        {QStringLiteral("FK_WLT"), QString()}}));

    // Editing a stored settlement: both buttons; the operations chooser gets the receivable's
    // currency, without a logic object, and its choice shows the new operation's code.
    wykonaj(rozliczenieSql(rzr, op, "10"));
    const QString id = tekst(QStringLiteral("SELECT ID FROM ROZRACHUNKI_2_FINANSE WHERE FK_RZR = ") + rzr);
    operacje.wynik = druga.toInt();
    struct
    {
        bool oba = false;
        QString tytul, przed, po, rozrachunekPo;
    } v;
    {
        ModalDriver kierowca;
        wFormie(kierowca, [&](TfrRzr2FnnEdc &f) {
            v.oba = przyciskWlaczony(f.edFk_Rzr) && przyciskWlaczony(f.edFk_Fnn);
            v.tytul = tytul(f);
            v.przed = f.edFk_Fnn->text();
            Q_EMIT f.edFk_Fnn->buttonClicked(0);
            v.po = f.edFk_Fnn->text();
            rozrachunki.wynik = 0;
            Q_EMIT f.edFk_Rzr->buttonClicked(0);
            v.rozrachunekPo = f.edFk_Rzr->text();
        });
        TAppMapa wartosci;
        EXPECT_EQ(otworz(kRzr2Fnn, true, id, &params, &wartosci, nullptr), 0);
        EXPECT_EQ(kierowca.pending(), 0);
    }
    EXPECT_TRUE(v.oba);
    EXPECT_EQ(v.tytul, QStringLiteral(" · EDYCJA ROZLICZENIA · "));
    EXPECT_EQ(v.przed, QStringLiteral("OP/") + op);
    EXPECT_EQ(v.po, QStringLiteral("OP/") + druga);
    EXPECT_EQ(v.rozrachunekPo, QStringLiteral("RW1-") + knt);
    ASSERT_EQ(operacje.wywolania.size(), 1u);
    EXPECT_TRUE(operacje.wywolania[0].wybierz);
    EXPECT_EQ(operacje.wywolania[0].logika, -1);
    EXPECT_EQ(operacje.wywolania[0].sql, kFnn);
    EXPECT_EQ(operacje.wywolania[0].params,
              (TAppMapa{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")},
                        {QStringLiteral("_@TITLE"), QStringLiteral("OPERACJE FINANSOWE")},
                        {QStringLiteral("FK_KNT"), knt},
                        {QStringLiteral("FK_WLT"), QStringLiteral("2")}}));
    ASSERT_EQ(rozrachunki.wywolania.size(), 2u);
    EXPECT_EQ(rozrachunki.wywolania[1].params.at(QStringLiteral("FK_WLT")), QStringLiteral("2"));
    // Cancelled: nothing written.
    EXPECT_EQ(kwotaRozliczenia(rzr, op), QStringLiteral("10.00"));
}

// Under an operation: adding without a master value opens nothing; adding passes the operation,
// editing and deleting work on the current row, deleting asks nothing about the operation; the
// host's notification and the open contractor list's row follow each.
TEST_F(StlOkna, ListaRozliczenOperacji)
{
    const QString rzr = rozrachunek(knt, QStringLiteral("LO1-") + knt, "100");
    const QString op = operacja(rkb, knt, "50");
    ListaZastepcza rozrachunki("MI_RZRKNT");
    rozrachunki.wynik = rzr.toInt();

    TfmRzr2FnnLst *bez = lista<TfmRzr2FnnLst>("MI_RZR2FNN", "FK_FNN", QString());
    ASSERT_NE(bez, nullptr);
    TAppMapa w0, p0;
    EXPECT_EQ(bez->DodajRekord(&w0, &p0), 0);
    EXPECT_TRUE(rozrachunki.wywolania.empty());
    delete bez;

    TfmRzr2FnnLst *l = lista<TfmRzr2FnnLst>("MI_RZR2FNN", "FK_FNN", op);
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->sbKlonuj->isHidden());
    EXPECT_FALSE(l->sbUsun->isHidden());
    EXPECT_EQ(l->getTitle(), QStringLiteral(" · ROZLICZENIA · "));
    int powiadomienia = 0;
    l->OnRecordChanged = [&](QObject *nadawca) {
        EXPECT_EQ(nadawca, nullptr);
        ++powiadomienia;
    };
    {
        ModalDriver kierowca;
        wFormie(
            kierowca, [](TfrRzr2FnnEdc &) {}, "btZatwierdz");
        l->AddRecord();
        EXPECT_EQ(kierowca.pending(), 0);
    }
    ASSERT_EQ(rozrachunki.wywolania.size(), 1u);
    EXPECT_EQ(rozrachunki.wywolania[0].params.at(QStringLiteral("FK_KNT")), knt);
    EXPECT_EQ(kwotaRozliczenia(rzr, op), QStringLiteral("50.00"));
    EXPECT_EQ(l->tvMain->rowCount(), 1);
    EXPECT_EQ(powiadomienia, 1);
    EXPECT_EQ(otwarta->odswiezenia, 1);

    {
        ModalDriver kierowca;
        wFormie(
            kierowca, [](TfrRzr2FnnEdc &f) { f.meKwota->setValue(15.0); }, "btZatwierdz");
        l->EditRecord();
        EXPECT_EQ(kierowca.pending(), 0);
    }
    EXPECT_EQ(kwotaRozliczenia(rzr, op), QStringLiteral("15.00"));
    EXPECT_EQ(powiadomienia, 2);
    EXPECT_EQ(otwarta->odswiezenia, 2);

    komunikaty.clear();
    komunikaty.answer(MessageAnswer::Yes);
    l->DeleteRecord();
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Czy na pewno usunąć wskazany rekord?")});
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ROZRACHUNKI_2_FINANSE WHERE FK_FNN = ") + op), 0);
    EXPECT_TRUE(fnn.usuniete.isEmpty());
    EXPECT_EQ(powiadomienia, 3);
    EXPECT_EQ(otwarta->odswiezenia, 3);
    EXPECT_EQ(l->tvMain->rowCount(), 0);
    delete l;
}

// Under a receivable: its columns and buttons, adding passes the receivable, deleting the
// operation's only settlement offers to delete the operation; the shipment match asks first and
// opens nothing when the database finds no shipment or no payment; the open contractor list's row follows each.
TEST_F(StlOkna, ListaRozliczenRozrachunku)
{
    const QString rzr = rozrachunek(knt, QStringLiteral("LR1-") + knt, "100");
    const QString op = operacja(rkb, knt, "30");
    ListaZastepcza operacje("MI_FNN");
    operacje.wynik = op.toInt();

    TfmRzr2Fnn2Lst *l = lista<TfmRzr2Fnn2Lst>("MI_RZR2FNN2", "FK_RZR", rzr);
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->sbKlonuj->isHidden());
    EXPECT_TRUE(l->sbUsun->isHidden());
    ASSERT_NE(l->sbRozliczPrzesylke, nullptr);
    EXPECT_EQ(l->sbRozliczPrzesylke->toolTip(), QStringLiteral("Rozlicz po numerze przesyłki"));
    EXPECT_EQ(l->getTitle(), QStringLiteral(" · ROZLICZENIA · "));
    QStringList kolumny;
    for (int i = 0; i < l->tvMain->columnCount(); ++i)
        if (l->tvMain->column(i).visible)
            kolumny << l->tvMain->column(i).field;
    EXPECT_EQ(kolumny.join(u' '), QStringLiteral("DATA_WPLATY KWOTA FNN_KOD FNN_NUMER_OBCY FNN_GRUPA"));

    {
        ModalDriver kierowca;
        wFormie(
            kierowca, [](TfrRzr2FnnEdc &) {}, "btZatwierdz");
        l->AddRecord();
        EXPECT_EQ(kierowca.pending(), 0);
    }
    ASSERT_EQ(operacje.wywolania.size(), 1u);
    EXPECT_EQ(operacje.wywolania[0].params.at(QStringLiteral("FK_WLT")), QStringLiteral("1"));
    EXPECT_EQ(kwotaRozliczenia(rzr, op), QStringLiteral("30.00"));
    EXPECT_EQ(l->tvMain->rowCount(), 1);
    EXPECT_EQ(otwarta->odswiezenia, 1);

    // The delete button is hidden; the override offers the operation of its only settlement to a
    // user with the operations' right.
    prawa(vyn::test::PrawaLogiki() + QStringLiteral(",UPR_FNN_EWD"));
    komunikaty.clear();
    komunikaty.answer(MessageAnswer::Yes);
    komunikaty.answer(MessageAnswer::Yes);
    TAppMapa pu;
    EXPECT_GT(l->UsunRekord(l->BiezaceId(), &pu), 0);
    EXPECT_EQ(komunikaty.texts(),
              (QStringList{QStringLiteral("Czy na pewno usunąć wskazany rekord?"),
                           QStringLiteral("Czy usunąć również operację finansową rozliczającą wybrany rozrachunek?")}));
    EXPECT_EQ(fnn.usuniete, QStringList{op});
    EXPECT_EQ(otwarta->odswiezenia, 2);

    // By the shipment number: nothing found, then a payment matched and declined.
    const QString numer = QStringLiteral("PL") + knt;
    const QString zPrzesylka =
        wiersz("G_RZR_ID", QStringLiteral("ROZRACHUNKI"),
               QStringLiteral("FK_DEW_, KIERUNEK, DEW_KOD, WARTOSC, FK_SZP, FK_KNT, FK_WLT, FK_TKR"),
               QStringLiteral("%1, 1, 'LR2-%2', 100, 1, %2, 1, 1").arg(dokumentZPrzesylka(knt, numer), knt));
    const QString bezPlatnosci =
        wiersz("G_RZR_ID", QStringLiteral("ROZRACHUNKI"),
               QStringLiteral("FK_DEW_, KIERUNEK, DEW_KOD, WARTOSC, FK_SZP, FK_KNT, FK_WLT, FK_TKR"),
               QStringLiteral("%1, 1, 'LR3-%2', 100, 1, %2, 1, 1")
                   .arg(dokumentZPrzesylka(knt, QStringLiteral("PN") + knt), knt));
    const QString platnosc = operacja(rkb, knt, "25");
    wykonaj(QStringLiteral("UPDATE FINANSE SET NUMER_OBCY = 'Przelew %1' WHERE ID = %2").arg(numer, platnosc));
    const struct
    {
        const char *nazwa;
        QString rzr;
        const char *komunikat;   // a prefix
    } przypadki[] = {
        {"bez przesyłki", rzr, "Nie znaleziono powiązanej przesyłki!"},
        {"bez płatności", bezPlatnosci, "Nie udało się znaleźć płatności po numerze przesyłki!"},
        {"dopasowana, Nie", zPrzesylka, "Czy rozliczyć rozrachunek płatnością: "},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        TfmRzr2Fnn2Lst *pod = lista<TfmRzr2Fnn2Lst>("MI_RZR2FNN2", "FK_RZR", p.rzr);
        ASSERT_NE(pod, nullptr);
        komunikaty.clear();
        komunikaty.answer(MessageAnswer::No);
        operacje.wywolania.clear();
        const int przed = otwarta->odswiezenia;
        pod->sbRozliczPrzesylke->click();
        ASSERT_EQ(komunikaty.count(), 1);
        EXPECT_TRUE(komunikaty.lastText().startsWith(QString::fromUtf8(p.komunikat)))
            << komunikaty.lastText().toStdString();
        EXPECT_TRUE(operacje.wywolania.empty());
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ROZRACHUNKI_2_FINANSE WHERE FK_RZR = ") + p.rzr), 0);
        EXPECT_EQ(otwarta->odswiezenia, przed + 1);
        delete pod;
    }
    delete l;
}

}   // namespace
