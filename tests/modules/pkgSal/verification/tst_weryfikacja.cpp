// SPDX-License-Identifier: GPL-3.0-or-later
// The barcode verification of a sales document on the test program's database: the buffer window
// opened from the document, the codes scanned through the reader dialog (answered by the test),
// the comparison and the history row on confirmation, all seen from the test's own connection; a
// cancelled verification leaves the buffer as it was and no transaction open; the discrepancy list.

#include "DialogAnswers.h"
#include "SalTestSupport.h"
#include "EditItem.h"
#include "RepositoryDelegate.h"
#include "uLogWbf.h"
#include "uSalSloty.h"
#include "ufmWbfLst.h"
#include "ufmWbfNzgLst.h"
#include "uxfrLista.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLocale>
#include <QEvent>
#include <QPushButton>
#include <QToolButton>
#include <deque>
#include <stdexcept>
#include <optional>

#include <gtest/gtest.h>

namespace weryfikacja_test {

using namespace sal_test;

// The reader dialog answered with the scripted codes, then "Zakończ"; what it was asked each time.
struct Czytnik
{
    // Each opening hands out the next code and returns 1; with the queue empty it returns 0, which
    // ends the scanning. A run that goes to the end therefore opens the dialog once more than
    // there are codes. The lambda holds this, so the object must stay where it was built.
    explicit Czytnik(std::deque<QString> kody)
        : kody(std::move(kody)),
          zastepca(AppIF->Dialogs, IDX("DI_NSR"), [this](TAppMapa *w, TAppMapa *p, QWidget *) {
              // Overwritten at each opening, so after a run it holds what the last opening was
              // given.
              parametry = p ? *p : TAppMapa();
              // Read before the new code is stored: a code left over from the previous scan would
              // show up here.
              wpisPrzyOtwarciu.push_back(w ? AppLog::vynValue(w, QStringLiteral("NUMER_SERYJNY")) : QString());
              // The bare name would mean the constructor's parameter, already moved from; this->
              // reaches the member queue.
              if (this->kody.empty())
                  return 0;
              (*w)[QStringLiteral("NUMER_SERYJNY")] = this->kody.front();
              this->kody.pop_front();
              return 1;
          })
    {}
    std::deque<QString> kody;
    TAppMapa parametry;
    QStringList wpisPrzyOtwarciu;
    // Declared last so that it is built after the queue and the lists its lambda uses, and
    // destroyed before them.
    Zastepca<decltype(AppIF->Dialogs), TDialogOpener> zastepca;
};

class Weryfikacja : public ListaTest
{
protected:
    void SetUp() override
    {
        ListaTest::SetUp();
        // The number serves only to make the codes unique; produkt() draws a key of its own for
        // each product.
        const int n = klucz("G_PRD_ID");
        sufiks = QString::number(n);
        a = produkt(QStringLiteral("WA") + sufiks, QString());
        b = produkt(QStringLiteral("WB") + sufiks, QString());
        // The one product here with a barcode, and the one without a document line, so scanning it
        // gives goods the document lacks.
        c = produkt(QStringLiteral("WC") + sufiks, QStringLiteral("590C") + sufiks);
        // The qualifier is needed because the member of the same name hides the function inside
        // this class.
        dokument = sal_test::dokument("FA", 1);
        linia(a, 2);
        linia(b, 1);
        logowanie = noweLogowanie();
        // A login made for this test becomes the current one, so its buffer starts with no rows
        // from earlier tests.
        AppData->Wartosci()[QStringLiteral("ID")] = QString::number(logowanie);
    }
    static int produkt(const QString &kod, const QString &kreskowy)
    {
        const int id = klucz("G_PRD_ID");
        // An empty barcode is stored as NULL, not as an empty string; any other is put in quotes
        // before it goes into the statement.
        wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, KOD_KRESKOWY) VALUES (%1, '%2', 'Wyrób %2', %3)")
                    .arg(id)
                    .arg(kod, kreskowy.isEmpty() ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(kreskowy)));
        return id;
    }
    void linia(int prd, int ilosc)
    {
        // Code and name are copied from the product's row, so a key that matches no product would
        // insert no line and raise no error.
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, LP, PRD_KOD, PRD_NAZWA, "
                               "ILOSC, ILOSC_JM, CENA_WALUTA, RABAT, JM_BAZOWA_KOD) SELECT NEXT VALUE FOR G_DPZ_ID, "
                               "%1, ID, 1, 1, KOD, NAZWA, %2, %2, 10, 0, 'szt' FROM PRODUKTY WHERE ID = %3")
                    .arg(dokument)
                    .arg(ilosc)
                    .arg(prd));
    }
    static int noweLogowanie()
    {
        const int id = klucz("G_LGW_ID");
        wykonaj(QStringLiteral("INSERT INTO LOGOWANIA (ID, UZT_ID, KMP_ID, AKTYWNY) VALUES (%1, %2, 1, "
                               "CURRENT_TIMESTAMP)")
                    .arg(id)
                    .arg(AppData->Val(1, QStringLiteral("ID")).toInt()));
        return id;
    }
    // The login's buffer as "KOD×ILOSC" in code order.
    QString bufor(int lgw) const
    {
        // An empty buffer makes LIST return NULL, read here as an empty string, which is what the
        // tests compare with. Rows are not summed: a product held in two rows would appear twice,
        // so "x3" after three scans also proves that they went into one row.
        return wartoscZBazy(QStringLiteral("SELECT LIST(K, ' ') FROM (SELECT P.KOD || 'x' || CAST(B.ILOSC AS INTEGER) "
                                           "AS K FROM WERYFIKACJA_BUFOR B JOIN PRODUKTY P ON P.ID = B.FK_PRD WHERE "
                                           "B.FK_LGW = %1 AND B.FK_DEW = %2 ORDER BY P.KOD)")
                                .arg(lgw)
                                .arg(dokument))
            .toString();
    }
    int historia() const
    {
        return liczba(
            QStringLiteral("SELECT COUNT(*) FROM HISTORIA WHERE ID_REKORDU = %1 AND STATUS_ZMIANY = 10").arg(dokument));
    }
    // The count includes the transaction that reads it, so only the difference between two
    // readings means anything. Firebird freezes the monitoring tables for the length of a
    // transaction, so the two readings must not share one.
    int transakcje() const { return liczba(QStringLiteral("SELECT COUNT(*) FROM MON$TRANSACTIONS")); }
    // Starts the verification from the document as the sales list does; `okno` drives the buffer
    // window and confirms it or not.
    int weryfikuj(const std::function<void(TxfrLista &)> &okno)
    {
        // The answer is queued before the operation starts, because the window is opened and
        // closed within the call below.
        DialogAnswers odpowiedzi;
        odpowiedzi.then([&](QWidget *w) {
            auto *lista = qobject_cast<TxfrLista *>(w);
            // A failed ASSERT leaves only this lambda; weryfikuj() still runs on and returns its
            // result.
            ASSERT_NE(lista, nullptr);
            // The window activated as the user's desktop does it: adding starts at once.
            if (!lista->AutoInserted) {
                // sendEvent delivers at once, so the scripted codes are used up before okno gets
                // the window. The check on AutoInserted keeps scanning from being started a second
                // time.
                QEvent aktywacja(QEvent::WindowActivate);
                QApplication::sendEvent(lista, &aktywacja);
            }
            okno(*lista);
        });
        TAppMapa parametry;
        return TLog::OperacjaObiektu(IDX("MI_WBF"), sloty::wbf::kRozpocznijWeryfikacje, &parametry, host.get(),
                                     dokument, nullptr);
    }

    QString sufiks;
    int a = 0, b = 0, c = 0, dokument = 0, logowanie = 0;
};

// The document has 2 of a and 1 of b. Three scans hit a and one hits c, so a differs by one, b is
// never scanned and c is not in the document.
TEST_F(Weryfikacja, ZatwierdzonaPorownujeZDokumentem)
{
    // The code in two spellings, neither matching the stored upper case, must find the same
    // product; the last scan goes by barcode.
    Czytnik czytnik({QStringLiteral("wa") + sufiks, QStringLiteral("wa") + sufiks, QStringLiteral("Wa") + sufiks,
                     QStringLiteral("590C") + sufiks});
    QString widziane;
    const int wynik = weryfikuj([&](TxfrLista &okno) {
        auto *ramka = qobject_cast<TfmWbfLst *>(okno.RamkaAktywna);
        ASSERT_NE(ramka, nullptr);
        ramka->Refresh(0);
        // Kept as text because the frame belongs to the window, which is closed by the time the
        // keys are checked: two rows for four scans.
        widziane = klucze(*ramka).join(u',');
        EXPECT_FALSE(ramka->sbEdytuj->isVisibleTo(ramka));
        EXPECT_FALSE(ramka->sbKlonuj->isVisibleTo(ramka));
        EXPECT_TRUE(ramka->sbDodaj->isVisibleTo(ramka));
        EXPECT_TRUE(ramka->sbUsun->isVisibleTo(ramka));
        // Not committed yet: the test's own connection sees no buffer.
        EXPECT_EQ(bufor(logowanie), QString());
        zrzut(&okno, "weryfikacja_bufor.png");
        // The checks of the uncommitted state have to come before this click, which confirms the
        // verification.
        okno.btZatwierdz->click();
    });
    EXPECT_EQ(wynik, 1) << komunikaty.texts().join(u'|').toStdString();
    EXPECT_EQ(widziane.split(u',', Qt::SkipEmptyParts).size(), 2);
    EXPECT_EQ(czytnik.parametry.at(QStringLiteral("_@TITLE")), QStringLiteral(" · WPROWADŹ KOD/KOD KRESKOWY · "));
    EXPECT_EQ(czytnik.parametry.at(QStringLiteral("_@SECOND_BUTTON_CAPTION")), QStringLiteral("Zakończ"));
    EXPECT_EQ(czytnik.parametry.at(QStringLiteral("_@IF_REFRESH")), QString::number(IDX("MI_WBF")));
    EXPECT_EQ(czytnik.parametry.at(QStringLiteral("XHINT")), QStringLiteral("KOD LUB KOD KRESKOWY ASORTYMENTU"));
    // Four codes and the closing refusal make five openings, each with the field blank again.
    EXPECT_EQ(czytnik.wpisPrzyOtwarciu, QStringList(5, QString()));
    EXPECT_EQ(bufor(logowanie), QStringLiteral("WA%1x3 WC%1x1").arg(sufiks));
    EXPECT_EQ(historia(), 1);
    const QString statusy =
        tekstZBazy(QStringLiteral("SELECT LIST(K, ' ') FROM (SELECT PRD_KOD || ':' || STATUS AS K FROM "
                                  "V_WBF_NIEZGODNOSCI WHERE FK_DEW = %1 ORDER BY PRD_KOD)")
                       .arg(dokument));
    // Status 2 is a quantity that differs (2 against 3), 0 a line never scanned, 1 a product
    // scanned without a line.
    EXPECT_EQ(statusy, QStringLiteral("WA%1:2 WB%1:0 WC%1:1").arg(sufiks));
    // ABS leaves the sign of the difference open; only its size, 3 - 2 = 1, is checked.
    EXPECT_EQ(tekstZBazy(QStringLiteral("SELECT CAST(ABS(ROZNICA) AS INTEGER) FROM V_WBF_NIEZGODNOSCI WHERE FK_DEW = "
                                        "%1 AND PRD_KOD = 'WA%2'")
                             .arg(dokument)
                             .arg(sufiks)),
              QStringLiteral("1"));

    // The discrepancy list shows the statuses in words.
    auto lista =
        otworz<TfmWbfNzgLst>("MI_WBFNZG", {{"_@FK_FIELD", "FK_DEW"}, {"_@FK_VALUE", QString::number(dokument)}});
    ASSERT_NE(lista, nullptr);
    lista->BeforeShow();
    lista->Refresh(0);
    QStringList teksty;
    const int kolumna = lista->ZnajdzKolumne(QStringLiteral("STATUS"));
    auto *tabela = lista->tvMain->findChild<QAbstractItemView *>();
    ASSERT_NE(tabela, nullptr);
    // The delegate turns the stored status into words, so the text is asked of it and not of the
    // cell's value.
    auto *stany = qobject_cast<vyn::widgets::RepositoryDelegate *>(tabela->itemDelegateForColumn(kolumna));
    ASSERT_NE(stany, nullptr);
    for (int r = 0; r < lista->tvMain->rowCount(); ++r)
        if (lista->tvMain->isDataRow(r))
            teksty << stany->displayText(lista->tvMain->value(r, kolumna), QLocale());
    // The words for 2, 0 and 1 in the order of product codes. The rows are taken as the list shows
    // them, so another default sorting would fail here.
    EXPECT_EQ(teksty,
              (QStringList{QStringLiteral("Różnica w ilości"), QStringLiteral("Niezweryfikowany"),
                           QStringLiteral("Brak w dokumencie")}));
    zrzut(lista.get(), "weryfikacja_niezgodnosci.png");
}

TEST_F(Weryfikacja, KodyNiejednoznaczneNieznaneICudzyslow)
{
    // One product's code is another's barcode.
    produkt(QStringLiteral("AMB") + sufiks, QString());
    // Scanning the shared text now finds two products, one by KOD and the other by KOD_KRESKOWY.
    produkt(QStringLiteral("AMX") + sufiks, QStringLiteral("AMB") + sufiks);
    // The code is compared as a pattern: "W_" with the suffix fits WA, WB and WC, hence ambiguous.
    // The code with quotes must end as unknown, which shows that its OR is searched for as text
    // and does not widen the condition.
    const struct
    {
        const char *opis;
        QString kod;
        const char *komunikat;
    } przypadki[] = {
        {"ambiguous", QStringLiteral("amb") + sufiks, "Nie można jednoznacznie zidentyfikować asortymentu."},
        {"unknown", QStringLiteral("NIE-MA-") + sufiks, "Nie odnaleziono asortymentu o podanym kodzie."},
        {"a quote is data", QStringLiteral("WA") + sufiks + QStringLiteral("' OR ''='"),
         "Nie odnaleziono asortymentu o podanym kodzie."},
        {"a wildcard matches", QStringLiteral("W_") + sufiks, "Nie można jednoznacznie zidentyfikować asortymentu."},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        Czytnik czytnik({p.kod});
        // The recorder keeps messages from all the cases, so each is judged by the increase.
        const int przed = komunikaty.count();
        TAppMapa parametry{{"FK_LGW", QString::number(logowanie)}, {"FK_DEW", QString::number(dokument)}};
        // The operation returns 1 even though the code was refused; the refusal shows only in the
        // message and the empty buffer.
        EXPECT_EQ(AppIF->Logs.Val(IDX("MI_WBF"))->Operacja(sloty::wbf::kWeryfikuj, &parametry, host.get(), 0, nullptr),
                  1);
        // ASSERT, because the lines below read the last message and need one from this case.
        ASSERT_EQ(komunikaty.count() - przed, 1);
        EXPECT_EQ(komunikaty.lastText(), QString::fromUtf8(p.komunikat));
        EXPECT_EQ(komunikaty.messages().back().autoCloseSeconds, 3);
        EXPECT_EQ(bufor(logowanie), QString());
    }
    // Scanned outside a verification's transaction the product is added at once.
    Czytnik czytnik({QStringLiteral("WB") + sufiks});
    TAppMapa parametry{{"FK_LGW", QString::number(logowanie)}, {"FK_DEW", QString::number(dokument)}};
    TAppMapa wartosci;
    EXPECT_EQ(AppIF->Logs.Val(IDX("MI_WBF"))->Dodaj(&parametry, &wartosci, host.get()), 1);
    EXPECT_EQ(bufor(logowanie), QStringLiteral("WB%1x1").arg(sufiks));
}

TEST_F(Weryfikacja, AnulowanaZostawiaBuforBezZmian)
{
    // A confirmed verification of this login, and another login's buffer.
    {
        // The inner block ends this reader before the next one is put in its place.
        Czytnik czytnik({QStringLiteral("WB") + sufiks});
        weryfikuj([](TxfrLista &okno) { okno.btZatwierdz->click(); });
    }
    const int inne = noweLogowanie();
    // Written under a login that is not the current one, with quantity 5, to show that cancelling
    // leaves other logins' rows alone.
    wykonaj(QStringLiteral("INSERT INTO WERYFIKACJA_BUFOR (ID, FK_LGW, FK_DEW, FK_PRD, ILOSC) VALUES (NEXT VALUE FOR "
                           "G_WBF_ID, %1, %2, %3, 5)")
                .arg(inne)
                .arg(dokument)
                .arg(a));
    const QString przed = bufor(logowanie);
    ASSERT_EQ(przed, QStringLiteral("WB%1x1").arg(sufiks));
    // The confirmed verification has already left its history, so the later check compares with
    // this count and not with zero.
    const int historiaPrzed = historia();
    const int transakcjePrzed = transakcje();

    // Neither product is in the buffer yet, so a scan that survived cancelling would add WA or WC
    // to it.
    Czytnik czytnik({QStringLiteral("WA") + sufiks, QStringLiteral("590C") + sufiks});
    const int wynik = weryfikuj([](TxfrLista &okno) { okno.Zamknij(0); });
    EXPECT_EQ(wynik, 0);
    EXPECT_EQ(bufor(logowanie), przed);
    EXPECT_EQ(bufor(inne), QStringLiteral("WA%1x5").arg(sufiks));
    EXPECT_EQ(historia(), historiaPrzed);
    EXPECT_EQ(transakcje(), transakcjePrzed);
}

TEST_F(Weryfikacja, WyjatekZwalniaTransakcje)
{
    Czytnik czytnik({QStringLiteral("WA") + sufiks});
    // Quantity 4 cannot come from the single scripted scan, so finding it afterwards proves that
    // the old row itself was kept.
    wykonaj(QStringLiteral("INSERT INTO WERYFIKACJA_BUFOR (ID, FK_LGW, FK_DEW, FK_PRD, ILOSC) VALUES (NEXT VALUE FOR "
                           "G_WBF_ID, %1, %2, %3, 4)")
                .arg(logowanie)
                .arg(dokument)
                .arg(b));
    const int transakcjePrzed = transakcje();
    // The buffer window fails after a scan inside the verification's transaction.
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> okno(
        AppIF->ListWindows, IDX("MI_WBF"), [](bool, int, int, TAppMapa *p, QWidget *owner) -> int {
            // The keys are taken from what the window was given, so the scan goes to the same
            // login and document as the verification.
            TAppMapa parametry{{"FK_LGW", AppLog::vynValue(p, QStringLiteral("FK_LGW"))},
                               {"FK_DEW", AppLog::vynValue(p, QStringLiteral("FK_DEW"))}};
            TAppMapa wartosci;
            AppIF->Logs.Val(IDX("MI_WBF"))->Dodaj(&parametry, &wartosci, owner);
            throw std::runtime_error("okno");
        });
    TAppMapa parametry;
    // The test does not care whether the exception gets this far or is caught on the way; only the
    // state left behind is checked.
    try {
        TLog::OperacjaObiektu(IDX("MI_WBF"), sloty::wbf::kRozpocznijWeryfikacje, &parametry, host.get(), dokument,
                              nullptr);
    } catch (const std::exception &) {}
    EXPECT_EQ(bufor(logowanie), QStringLiteral("WB%1x4").arg(sufiks));
    EXPECT_EQ(transakcje(), transakcjePrzed);
    EXPECT_EQ(historia(), 0);
    // The logic works on the main back-end again: a scan outside a verification is kept.
    Czytnik dalej({QStringLiteral("WA") + sufiks});
    TAppMapa p{{"FK_LGW", QString::number(logowanie)}, {"FK_DEW", QString::number(dokument)}};
    TAppMapa w;
    AppIF->Logs.Val(IDX("MI_WBF"))->Dodaj(&p, &w, host.get());
    // Seen from the test's own connection, so the scan was committed; a logic still tied to the
    // abandoned transaction would not show WA here.
    EXPECT_EQ(bufor(logowanie), QStringLiteral("WA%1x1 WB%1x4").arg(sufiks));
}

}   // namespace weryfikacja_test
