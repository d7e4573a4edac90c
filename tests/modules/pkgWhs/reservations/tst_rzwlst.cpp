// SPDX-License-Identifier: GPL-3.0-or-later
// The reserved-batches list on the test program's database: the rows of a document line or of a
// buffer line (released buffer rows disappear), the embedded batch list of the catalogue (a stand-in
// recording what it is given) created once, the release button, and the confirmation table: the
// line's reserved quantity against what it allows, partial reservation, a zero reservation, and in
// a correction each row against its own maximum.

#include "RzwTestSupport.h"

#include "GridTableView.h"
#include "MessageRecorder.h"
#include "dialogs/UnansweredDialogs.h"
#include "ufmRzwLst.h"
#include "uvynOtwieracze.h"
#include "uxfrLista.h"

#include <QApplication>
#include <QLabel>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace whs_test;

const QString kPonadPozycje =
    QStringLiteral("Nie można zarezerwować ilości większej niż ilość wynikająca z pozycji dokumentu.");
const QString kNiepelna = QStringLiteral("Nie zarezerwowano wymaganej ilości asortymentu.");
const QString kPonadPrzyjeta = QStringLiteral("Nie można zarezerwować większej ilości niż ilość przyjęta.");

// The column's values over the data rows, joined by spaces; rows that hold no data are skipped.
// Splitting an empty result still gives one empty element, so a count taken that way cannot show
// an empty list; the tests use wierszeDanych() for that.
QString wierszeRzw(const TxfmListaBazowa &lista, const QString &kolumna)
{
    QStringList w;
    for (int r = 0; r < lista.tvMain->rowCount(); ++r)
        if (lista.tvMain->isDataRow(r))
            w << lista.tvMain->value(r, kolumna).toString();
    return w.join(u' ');
}

// A reservation row of a batch written directly (the triggers keep the stock row and the
// correction maximum).
void wierszRezerwacji(const char *kolumna, int linia, int prt, const QString &ilosc)
{
    // Neither the form nor the reservation logic checks this insert, so a test can put 10.5 on a
    // line of 10. The quantity goes into the SQL text as it is and needs a decimal point, unlike
    // the comma typed into the form.
    wykonaj(QStringLiteral("INSERT INTO REZERWACJE (ID, %1, FK_RZW_PRT, RZW_ILOSC) VALUES (NEXT VALUE FOR G_RZW_ID, "
                           "%2, %3, %4)")
                .arg(QLatin1String(kolumna))
                .arg(linia)
                .arg(prt)
                .arg(ilosc));
}

// A line of the document whose header reserves (partially or wholly): it allows its quantity.
int liniaRezerwujaca(int dew, int prd, const QString &ilosc, bool czesciowa)
{
    // The flags belong to the header and are set before the line is added, so the line is created
    // under a header that already reserves.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET RD_DKM_REZERWUJACY = 1, RD_DKM_REZERWACJA_CZESCIOWA = %1 "
                           "WHERE ID = %2")
                .arg(czesciowa ? 1 : 0)
                .arg(dew));
    return pozycja(dew, prd, ilosc);
}

// Holds the list, its parent widget and the parameter map that the list is given by address. Each
// test opens its list through otworz(), which replaces the previous one.
class RzwLst : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        aplikacja();
        komunikatyProcedur();
    }
    void SetUp() override
    {
        host = std::make_unique<QWidget>();
        host->resize(1200, 420);
        komunikaty.clear();
    }
    void TearDown() override
    {
        // The list goes first: it is created with host as its parent, and a parent deletes its
        // children, so the other order would leave lista pointing at a deleted widget and delete
        // it twice.
        lista.reset();
        host.reset();
    }

    TfmRzwLst &otworz(TAppMapa parametry)
    {
        // The old list was given the address of parametry_, so it is destroyed before the map
        // changes.
        lista.reset();
        parametry_ = std::move(parametry);
        constexpr int n = IDX("MI_RZW");
        lista.reset(qobject_cast<TfmRzwLst *>(UtworzRamke<TfmRzwLst>(n, n, &parametry_, host.get())));
        EXPECT_NE(lista, nullptr);
        host->show();
        QApplication::processEvents();
        return *lista;
    }

    // The catalogue's batch list as a stand-in: the parameters of each creation.
    struct ListaPartii
    {
        // Copies, one for each creation, so that later changes to the caller's map do not alter
        // what was recorded. The size is the number of times the batch list was created.
        std::vector<TAppMapa> utworzone;
        // Takes the place of the MI_PDK entry in the table of list creators. The object has to
        // exist before otworz() opens a list, and it must stay where it is, because the lambda
        // holds its address.
        Zastepca<decltype(AppIF->ListFrames), TListFrameCreator> zastepca{
            AppIF->ListFrames, IDX("MI_PDK"), [this](int log, int sql, TAppMapa *p, QWidget *rodzic) {
                EXPECT_EQ(log, -1);
                EXPECT_EQ(sql, IDX("MI_PDK"));
                utworzone.push_back(*p);
                // The frame is a child of the widget it is given, so Qt deletes it together with
                // the list.
                auto *ramka = new TvynFrame(rodzic);
                ramka->setObjectName(QStringLiteral("fmPdkLst"));
                auto *opis = new QLabel(QStringLiteral("Partie w magazynie"), ramka);
                opis->move(8, 8);
                vyn::views::WypelnijRodzica(ramka, rodzic);
                return ramka;
            }};
    };

    std::unique_ptr<QWidget> host;
    std::unique_ptr<TfmRzwLst> lista;
    TAppMapa parametry_;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

TEST_F(RzwLst, LiniaDokumentuZListaPartiiObok)
{
    const int prd = produkt();
    const int prt = przyjecie(prd, QStringLiteral("10"));
    const int prt2 = przyjecie(prd, QStringLiteral("10"));
    const int dpz = liniaDokumentu(prd);
    wierszRezerwacji("FK_RZW_DPZ", dpz, prt, QStringLiteral("3"));
    wierszRezerwacji("FK_RZW_DPZ", dpz, prt2, QStringLiteral("2"));
    wierszRezerwacji("FK_RZW_DPZ", liniaDokumentu(prd), prt, QStringLiteral("1"));   // another line's
    ListaPartii partie;
    host->resize(2000, 420);   // wide enough for both halves above the list's least width
    TfmRzwLst &l = otworz(
        {{QStringLiteral("DPZ_ID"), QString::number(dpz)}, {QStringLiteral("_@TRANSACTION"), QStringLiteral("1")}});
    EXPECT_FALSE(l.TrybBufora());
    EXPECT_EQ(l.stxTytul->text(), QStringLiteral(" · LISTA ZAREZERWOWANYCH PARTII · "));
    EXPECT_EQ(wierszeRzw(l, QStringLiteral("tvMainNUMER_PARTII")).split(u' ').size(), 2);
    // 3 + 2 = 5; the other line's 1 would make it 6 and add a third row.
    EXPECT_DOUBLE_EQ(l.tvMain->footerValue(1).toDouble(), 5);
    EXPECT_TRUE(l.sbDodaj->isHidden());
    EXPECT_TRUE(l.sbKlonuj->isHidden());
    EXPECT_FALSE(l.sbZwolnij->isHidden());
    EXPECT_EQ(l.sbZwolnij->toolTip(), QStringLiteral("Zwolnij wszystkie rezerwacje"));
    ASSERT_EQ(partie.utworzone.size(), 1u);
    const TAppMapa &p = partie.utworzone[0];
    EXPECT_EQ(p.at(QStringLiteral("DPZ_ID_REZERWUJACY")), QString::number(dpz));
    EXPECT_EQ(p.count(QStringLiteral("RBF_ID_REZERWUJACY")), 0u);
    EXPECT_EQ(p.at(QStringLiteral("FK_PRD")), QString::number(prd));
    EXPECT_EQ(p.at(QStringLiteral("FK_MGZ")), QStringLiteral("1"));
    EXPECT_EQ(p.at(QStringLiteral("KOREKTA")), QStringLiteral("0"));
    // The transaction flag is handed on from the list's own parameters. The buffer line's test
    // opens the list without it and expects "0".
    EXPECT_EQ(p.at(QStringLiteral("_@TRANSACTION")), QStringLiteral("1"));
    ASSERT_NE(l.Partie.paSecond, nullptr);
    EXPECT_FALSE(l.Partie.paSecond->isHidden());
    EXPECT_EQ(l.Partie.ListaPartii->parentWidget(), l.Partie.paSecond);
    EXPECT_NEAR(l.Partie.splPanels->sizes().value(0), l.width() / 2.0, 8);
    host->resize(1400, 420);
    QApplication::processEvents();
    zrzut(host.get(), "rzwlst_partie.png");
    // A second showing keeps the one batch list.
    l.OnShow();
    EXPECT_EQ(partie.utworzone.size(), 1u);

    // "Zwolnij", declined and then accepted: the line's rows go.
    komunikaty.answer(vyn::rtl::MessageAnswer::No);
    l.sbZwolnij->click();
    EXPECT_EQ(wierszeRzw(l, QStringLiteral("tvMainNUMER_PARTII")).split(u' ').size(), 2);
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    l.sbZwolnij->click();
    EXPECT_EQ(rezerwacjeDokumentu(dpz), QString());
    // The database and the grid are checked separately: the list has to reload by itself after the
    // release, since no Refresh() is called here.
    EXPECT_EQ(wierszeDanych(l), 0);
}

TEST_F(RzwLst, LiniaBuforaPokazujeTylkoNiezerowe)
{
    const int prd = produkt();
    const int prt = przyjecie(prd, QStringLiteral("10"));
    const int prt2 = przyjecie(prd, QStringLiteral("10"));
    const int rbf = liniaBufora(prd);
    wierszRezerwacji("FK_RZW_RBF", rbf, prt, QStringLiteral("3"));
    wierszRezerwacji("FK_RZW_RBF", rbf, prt2, QStringLiteral("2"));
    ListaPartii partie;
    TfmRzwLst &l = otworz({{QStringLiteral("RBF_ID"), QString::number(rbf)}});
    EXPECT_TRUE(l.TrybBufora());
    EXPECT_EQ(wierszeDanych(l), 2);
    ASSERT_EQ(partie.utworzone.size(), 1u);
    EXPECT_EQ(partie.utworzone[0].at(QStringLiteral("RBF_ID_REZERWUJACY")), QString::number(rbf));
    EXPECT_EQ(partie.utworzone[0].at(QStringLiteral("_@TRANSACTION")), QStringLiteral("0"));
    // Deleting one row of a buffer line zeroes it: it leaves the list.
    const int pierwszy =
        wartosc(QStringLiteral("SELECT ID FROM REZERWACJE WHERE FK_RZW_RBF = %1 AND FK_RZW_PRT = %2").arg(rbf).arg(prt))
            .toInt();
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    EXPECT_GT(l.UsunRekord(pierwszy, nullptr), 0);
    // UsunRekord() is called directly, so the test reloads the rows itself.
    l.Refresh(0);
    EXPECT_EQ(wierszeDanych(l), 1);
    // The deleted row is still in the table with 0.0000, so its absence above comes from what the
    // list chooses to show.
    EXPECT_EQ(rezerwacjeBufora(rbf), QStringLiteral("%1:0.0000 %2:2.0000").arg(prt).arg(prt2));
}

TEST_F(RzwLst, UkrytaListaPartiiBezPaneluIPrzycisku)
{
    const int prd = produkt();
    const int dpz = liniaDokumentu(prd);
    ListaPartii partie;
    TfmRzwLst &l = otworz({{QStringLiteral("DPZ_ID"), QString::number(dpz)},
                           {QStringLiteral("UKRYJ_LISTE_PARTII"), QStringLiteral("1")}});
    // Hiding the batch list takes away the release button and the side panel, and the batch list
    // is not even created.
    EXPECT_TRUE(l.sbZwolnij->isHidden());
    EXPECT_TRUE(l.Partie.paSecond->isHidden());
    EXPECT_TRUE(partie.utworzone.empty());
    // The confirmation checks still apply: 0 reserved of what a reserving line needs.
    EXPECT_TRUE(l.Potwierdz());
}

TEST_F(RzwLst, PotwierdzenieSprawdzaIloscLinii)
{
    const int prd = produkt();
    // 100 is far above any quantity in the table, so only the line's 10 can cause a refusal.
    const int prt = przyjecie(prd, QStringLiteral("100"));
    struct Przypadek
    {
        const char *nazwa;
        QString zarezerwowano;   // empty: nothing reserved
        bool czesciowa;
        bool blokujZero;
        QString tekst;   // empty: accepted
    };
    // Each line allows 10. 10.5 is refused even where partial reservation is allowed; 7.5 is
    // refused only where it is not. Reserving nothing passes unless zero is blocked, and then the
    // line counts as incomplete, but a header allowing partial reservation lets even that through.
    const Przypadek przypadki[] = {
        {"more than the line", QStringLiteral("10.5"), false, false, kPonadPozycje},
        {"more than the line, partial allowed", QStringLiteral("10.5"), true, false, kPonadPozycje},
        {"short of the line", QStringLiteral("7.5"), false, false, kNiepelna},
        {"the whole line", QStringLiteral("10"), false, false, QString()},
        {"nothing reserved", QString(), false, false, QString()},
        {"nothing reserved, zero blocked", QString(), false, true, kNiepelna},
        {"partial allowed", QStringLiteral("7.5"), true, false, QString()},
        {"partial allowed, nothing reserved, zero blocked", QString(), true, true, QString()},
    };
    for (const Przypadek &p : przypadki) {
        komunikaty.clear();
        // A new document for each case, because the partial flag is stored on the header.
        const int dpz = liniaRezerwujaca(naglowek("WZ"), prd, QStringLiteral("10"), p.czesciowa);
        if (!p.zarezerwowano.isEmpty())
            wierszRezerwacji("FK_RZW_DPZ", dpz, prt, p.zarezerwowano);
        TAppMapa parametry{{QStringLiteral("DPZ_ID"), QString::number(dpz)},
                           {QStringLiteral("UKRYJ_LISTE_PARTII"), QStringLiteral("1")}};
        if (p.blokujZero)
            parametry[QStringLiteral("ZABLOKUJ_ZEROWA_ILOSC")] = QStringLiteral("1");
        TfmRzwLst &l = otworz(parametry);
        EXPECT_EQ(l.CzesciowaRezerwacja(), p.czesciowa) << p.nazwa;
        EXPECT_EQ(l.Potwierdz(), p.tekst.isEmpty()) << p.nazwa;
        EXPECT_EQ(komunikaty.texts(), p.tekst.isEmpty() ? QStringList() : QStringList{p.tekst}) << p.nazwa;
        wykonaj(QStringLiteral("DELETE FROM REZERWACJE WHERE FK_RZW_DPZ = %1").arg(dpz));
    }
}

// A correction of a receipt line reserving its batch: the trigger writes each row's maximum (what
// remains of the batch); a row holding more is refused at confirmation.
TEST_F(RzwLst, KorektaPorownujeWierszZJegoMaksimum)
{
    const int prd = produkt();
    int przyjeta = 0;
    // The last argument receives the key of the receipt line, which the correction line refers to
    // below.
    const int prt = przyjecie(prd, QStringLiteral("10"), 1, &przyjeta);
    wykonaj(QStringLiteral("UPDATE PARTIE SET PRT_ILOSC_MAX = 3 WHERE ID = %1").arg(prt));   // 7 remain
    for (const QString &ilosc : {QStringLiteral("7"), QStringLiteral("7.5")}) {
        komunikaty.clear();
        const int dew = naglowek("PZ");
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET KOREKTA = 1 WHERE ID = %1").arg(dew));
        // The line allows exactly what is reserved, 7 or 7.5, so it is neither exceeded nor short,
        // and only the row's own maximum can refuse the confirmation.
        const int dpz = liniaRezerwujaca(dew, prd, ilosc, false);
        // The line must be marked as a correction of the receipt before its reservation row is
        // inserted, because the trigger works out the maximum for that row.
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET KOREKTA = 1, FK_DPZ_ = %1 WHERE ID = %2")
                    .arg(przyjeta)
                    .arg(dpz));
        wierszRezerwacji("FK_RZW_DPZ", dpz, prt, ilosc);
        // Checks the trigger's 10 - 3 = 7 first; without that maximum the confirmation results
        // below would prove nothing.
        ASSERT_DOUBLE_EQ(
            wartosc(QStringLiteral("SELECT KOREKTA_ILOSC_MAX FROM REZERWACJE WHERE FK_RZW_DPZ = %1").arg(dpz))
                .toDouble(),
            7);
        TfmRzwLst &l = otworz({{QStringLiteral("DPZ_ID"), QString::number(dpz)},
                               {QStringLiteral("UKRYJ_LISTE_PARTII"), QStringLiteral("1")}});
        EXPECT_TRUE(l.Korekta()) << ilosc.toStdString();
        const bool ponad = ilosc == u"7.5";
        EXPECT_EQ(l.Potwierdz(), !ponad) << ilosc.toStdString();
        EXPECT_EQ(komunikaty.texts(), ponad ? QStringList{kPonadPrzyjeta} : QStringList()) << ilosc.toStdString();
        wykonaj(QStringLiteral("DELETE FROM REZERWACJE WHERE FK_RZW_DPZ = %1").arg(dpz));
    }
}

// The reservation list as the document logic opens it: modal, in confirm mode; the window closes
// with 1 only once the line is wholly reserved, and with 0 when closed without confirming.
TEST_F(RzwLst, OknoListyZamykaSieZatwierdzonePoPelnejRezerwacji)
{
    const int prd = produkt();
    const int prt = przyjecie(prd, QStringLiteral("10"));
    const int dpz = liniaRezerwujaca(naglowek("WZ"), prd, QStringLiteral("4"), false);
    // Operation 0 sets the total for the batch and does not add to it: after "2", a call with "4"
    // leaves 4.0000, as the last check of the test shows.
    const auto rezerwuj = [&](const char *ilosc) {
        TAppMapa p{{QStringLiteral("FK_RZW_PRT"), QString::number(prt)},
                   {QStringLiteral("FK_RZW_DPZ"), QString::number(dpz)},
                   {QStringLiteral("RZW_ILOSC"), QLatin1String(ilosc)}};
        return logikaRezerwacji().Operacja(0, &p, nullptr, 0, nullptr);
    };
    ASSERT_EQ(rezerwuj("2"), 1);
    ListaPartii partie;
    struct Przebieg
    {
        bool potwierdz;   // else closed without confirming
        int wynik;
    };
    // The second run starts with the line already wholly reserved, so its 0 comes from closing
    // without confirming and not from a missing quantity.
    for (const Przebieg &p : {Przebieg{true, 1}, Przebieg{false, 0}}) {
        komunikaty.clear();
        bool trybZatwierdzania = false;
        QStringList teksty;
        const vyn::test::DialogsRunTheirOwnLoop petla;   // the timer answers the window
        QTimer czekaj;
        czekaj.setInterval(10);
        // Operation 2 does not return until its window closes, so everything done to the open
        // window happens in this callback. It looks every 10 ms for a visible list window and does
        // nothing until there is one.
        QObject::connect(&czekaj, &QTimer::timeout, [&] {
            TxfrLista *okno = nullptr;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *l = qobject_cast<TxfrLista *>(w); l && l->isVisible())
                    okno = l;
            if (!okno)
                return;
            // Stopped before the window is touched, so that the callback cannot run again if
            // closing or confirming processes events.
            czekaj.stop();
            // Noted while the window is open and checked after the operation has returned.
            trybZatwierdzania = okno->ConfirmMode;
            if (!p.potwierdz) {
                okno->Zamknij(0);
                return;
            }
            // The header does not allow partial reservation, so 2 of 4 gives the
            // incomplete-quantity message. The texts are copied at once, before the second
            // confirmation, and once the total is 4 the same call closes the window with 1.
            okno->Zatwierdz(1);   // 2 of 4: refused, the window stays
            teksty = komunikaty.texts();
            EXPECT_TRUE(okno->isVisible());
            EXPECT_EQ(rezerwuj("4"), 1);
            okno->Zatwierdz(1);
        });
        czekaj.start();
        TAppMapa linia{{QStringLiteral("DPZ_ID"), QString::number(dpz)}};
        EXPECT_EQ(logikaRezerwacji().Operacja(2, &linia, nullptr, 0, nullptr), p.wynik);
        EXPECT_TRUE(trybZatwierdzania);
        if (p.potwierdz) {
            EXPECT_EQ(teksty, QStringList{kNiepelna});
        }
    }
    EXPECT_EQ(rezerwacjeDokumentu(dpz), QStringLiteral("%1:4.0000").arg(prt));
}

}   // namespace
