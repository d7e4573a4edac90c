// SPDX-License-Identifier: GPL-3.0-or-later
// The approval of a document (slot 0 of the register's logic): the checks and their messages, the
// zero-price questions, the approval dialog (a recording stand-in here), the header update and the
// status change as one unit, and the history row of the approval.

#include "DewTestSupport.h"

#include "uAppInterface.h"
#include "uAppLog.h"

#include <optional>

using namespace dew_test;

namespace {

const QString kZaliczka = QStringLiteral("ZALICZKA");

// A stocktaking answer of the warehouse logic, as the warehouse module gives it.
class Inwentaryzacja : public TLog
{
public:
    explicit Inwentaryzacja(int odpowiedz) : TLog(IDX("MI_MGZ"))
    {
        UstawOperacje(2, [odpowiedz](TAppMapa *, QWidget *, int, TAppMapa *) { return odpowiedz; });
    }
};

class Zatwierdzenie : public Rejestr
{
protected:
    void SetUp() override
    {
        Rejestr::SetUp();
        m_dialog = AppIF->Dialogs.Val(IDX("DI_DEW_ZATWIERDZ"));
        AppIF->Dialogs.InsOvr(IDX("DI_DEW_ZATWIERDZ"), [this](TAppMapa *wartosci, TAppMapa *, QWidget *) {
            ++dialogPokazany;
            wDialogu = *wartosci;
            if (!odpowiedzDialogu)
                return 0;
            for (const auto &[k, v] : *odpowiedzDialogu)
                (*wartosci)[k] = v;
            return 1;
        });
        m_mgz = AppIF->Logs.Val(IDX("MI_MGZ"));
    }
    void TearDown() override
    {
        AppIF->Dialogs.InsOvr(IDX("DI_DEW_ZATWIERDZ"), m_dialog);
        AppIF->Logs.InsOvr(IDX("MI_MGZ"), m_mgz);
    }

    // A draft of a new kind of the group and direction, with one line at the price.
    int dokument(int grupa, int kierunek, const QString &cena = QStringLiteral("10"), const QStringList &rodzaju = {})
    {
        QStringList kolumny = rodzaju;
        kolumny << QStringLiteral("KIERUNEK = %1").arg(kierunek) << QStringLiteral("GRUPA = %1").arg(grupa);
        TAppMapa wartosci = naglowek(nowyRodzaj(kolumny));
        wartosci[QStringLiteral("STATUS")] = QStringLiteral("1");
        const int id = zapisz(wartosci);
        EXPECT_GT(id, 0);
        static int produkt = 0;
        if (!produkt) {
            produkt = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_PRD_ID FROM RDB$DATABASE"));
            wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD) VALUES (%1, 'ZATW')").arg(produkt));
        }
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                               "CENA_WALUTA, CENA_ZAKUPU) VALUES (NEXT VALUE FOR G_DPZ_ID, %1, %2, 1, 'ZATW', 1, 1, "
                               "%3, 1)")
                    .arg(id)
                    .arg(produkt)
                    .arg(cena));
        return id;
    }
    static QString pole(int id, const char *kolumna)
    {
        return wartosc(QStringLiteral("SELECT %1 FROM DOKUMENTY_EWIDENCJA WHERE ID = %2")
                           .arg(QLatin1String(kolumna))
                           .arg(id))
            .toString();
    }
    static int status(int id) { return pole(id, "STATUS").toInt(); }
    static int historieZatwierdzenia(int id)
    {
        return liczba(
            QStringLiteral("SELECT COUNT(*) FROM HISTORIA WHERE MI = %1 AND ID_REKORDU = %2 AND STATUS_ZMIANY = 3")
                .arg(IDX("MI_DEW"))
                .arg(id));
    }
    int zatwierdz(int id, TAppMapa params = {})
    {
        TAppMapa wynik;
        const int r = logika()->Operacja(LogDew::iZATWIERDZ_DOKUMENT, &params, nullptr, id, &wynik);
        poZatwierdzeniu = params;
        return r;
    }

    MessageRecorder komunikaty;
    int dialogPokazany = 0;
    TAppMapa wDialogu;
    std::optional<TAppMapa> odpowiedzDialogu;
    TAppMapa poZatwierdzeniu;

private:
    TDialogOpener m_dialog;
    TLog *m_mgz = nullptr;
};

const TAppMapa kParametryPo{{QStringLiteral("PI_DEW_ID"), QString()},
                            {QStringLiteral("PI_DATA_ZATWIERDZENIA"), QStringLiteral("_@NULL")}};

TEST_F(Zatwierdzenie, RefusalsAreShownOnceAndLeaveTheDraft)
{
    EXPECT_EQ(zatwierdz(999999), -105);
    EXPECT_EQ(komunikaty.count(), 0);

    const int wycofany = dokument(1, -1);
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 0 WHERE ID = %1").arg(wycofany));
    EXPECT_EQ(zatwierdz(wycofany), -205);
    EXPECT_EQ(komunikaty.texts(), QStringList{"Nie można zatwierdzić tego dokumentu - nieodpowiedni status."});

    komunikaty.clear();
    const int ujemny = dokument(1, -1);
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET RD_WARTOSC = -10 WHERE ID = %1").arg(ujemny));
    ASSERT_EQ(pole(ujemny, "RD_WARTOSC").toDouble(), -10.0);
    EXPECT_EQ(zatwierdz(ujemny), -208);
    EXPECT_EQ(komunikaty.texts(), QStringList{"Wartość tego dokumentu nie może być ujemna."});
    EXPECT_EQ(status(ujemny), 1);

    // A correction may be negative.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET KOREKTA = 1 WHERE ID = %1").arg(ujemny));
    EXPECT_GT(zatwierdz(ujemny, {{QStringLiteral("BEZ_POTWIERDZENIA"), QStringLiteral("1")}}), 0);
    EXPECT_EQ(status(ujemny), 2);
    EXPECT_EQ(dialogPokazany, 0);
}

TEST_F(Zatwierdzenie, StocktakingStopsWarehouseAndTradeDocumentsOnly)
{
    auto fake = std::make_unique<Inwentaryzacja>(1);
    AppIF->Logs.InsOvr(IDX("MI_MGZ"), fake.get());
    struct Przypadek
    {
        int grupa;
        int wynik;
    };
    for (const Przypadek p : {Przypadek{0, -204}, Przypadek{1, -204}, Przypadek{2, 1}}) {
        komunikaty.clear();
        const int id = dokument(p.grupa, -1);
        const QString przed = pole(id, "DATA_EWIDENCJI");
        const int wynik = zatwierdz(id);
        if (p.wynik < 0) {
            EXPECT_EQ(wynik, p.wynik) << p.grupa;
            EXPECT_EQ(komunikaty.texts(),
                      QStringList{"Operacja nie jest dozwolona na magazynie, na którym rozpoczęto inwentaryzację."});
            EXPECT_EQ(status(id), 1);
        } else {
            EXPECT_GT(wynik, 0) << p.grupa;
            EXPECT_EQ(status(id), 2);
            EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
            EXPECT_EQ(dialogPokazany, 0);
            EXPECT_EQ(historieZatwierdzenia(id), 1);
        }
    }
    AppIF->Logs.InsOvr(IDX("MI_MGZ"), nullptr);
}

TEST_F(Zatwierdzenie, ZeroSalePriceQuestion)
{
    const char *pytanie = "UWAGA! Na dokumencie znajdują się pozycje z zerową ceną sprzedaży. Czy kontynuować ?";
    // With a price list: asked, "Nie" keeps the draft.
    const int id = dokument(1, -1, QStringLiteral("0"));
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_CNN_ = 1 WHERE ID = %1").arg(id));
    komunikaty.answer(vyn::rtl::MessageAnswer::No);
    EXPECT_EQ(zatwierdz(id), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{pytanie});
    EXPECT_EQ(status(id), 1);
    EXPECT_EQ(dialogPokazany, 0);

    // The advance's correction and a document without a price list are not asked.
    komunikaty.clear();
    EXPECT_EQ(zatwierdz(id, {{QStringLiteral("KOREKTA_ZALICZKI"), QStringLiteral("1")}}), 0);
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(dialogPokazany, 1);   // cancelled
    const int bezCennika = dokument(1, -1, QStringLiteral("0"));
    EXPECT_EQ(zatwierdz(bezCennika), 0);
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(status(bezCennika), 1);
}

TEST_F(Zatwierdzenie, WithoutConfirmationKeepsTheDatesAndClearsThePayment)
{
    const int id = dokument(1, -1);
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET ZALICZKA = 50, DATA_EWIDENCJI = '2025-03-12' WHERE ID = %1")
                .arg(id));
    const QString szp = pole(id, "FK_SZP");
    const QString termin = pole(id, "TERMIN_ZAPLATY");
    EXPECT_GT(zatwierdz(id,
                        {{QStringLiteral("BEZ_POTWIERDZENIA"), QStringLiteral("1")},
                         {QStringLiteral("PI_DATA_ZATWIERDZENIA"), QStringLiteral("2025-01-01")},
                         {QStringLiteral("INNY"), QStringLiteral("x")}}),
              0);
    EXPECT_EQ(dialogPokazany, 0);
    EXPECT_EQ(status(id), 2);
    EXPECT_EQ(pole(id, "ZALICZKA").toDouble(), 0.0);
    EXPECT_EQ(pole(id, "DATA_EWIDENCJI"), QStringLiteral("2025-03-12"));
    EXPECT_EQ(pole(id, "DATA_WYSTAWIENIA"), QStringLiteral("2025-03-10"));
    EXPECT_EQ(pole(id, "FK_SZP"), szp);
    EXPECT_EQ(pole(id, "TERMIN_ZAPLATY"), termin);
    TAppMapa oczekiwane = kParametryPo;
    oczekiwane[QStringLiteral("PI_DEW_ID")] = QString::number(id);
    EXPECT_EQ(poZatwierdzeniu, oczekiwane);
    EXPECT_EQ(historieZatwierdzenia(id), 1);
}

TEST_F(Zatwierdzenie, TheDialogsValuesReachTheHeader)
{
    const int id = dokument(1, -1);
    // Cancelled: nothing changes.
    EXPECT_EQ(zatwierdz(id), 0);
    EXPECT_EQ(wDialogu.at(QStringLiteral("FK_DEW")), QString::number(id));
    EXPECT_EQ(wDialogu.count(kZaliczka), 1u);
    EXPECT_EQ(status(id), 1);

    const QString szp = wartosc(QStringLiteral("SELECT FIRST 1 ID FROM SPOSOB_ZAPLATY ORDER BY ID")).toString();
    ASSERT_FALSE(szp.isEmpty());
    odpowiedzDialogu = TAppMapa{{kZaliczka, QStringLiteral("100")},
                                {QStringLiteral("DATA_ZATWIERDZENIA"), QStringLiteral("2025-03-11")},
                                {QStringLiteral("DATA_WYSTAWIENIA"), QStringLiteral("2025-03-10")},
                                {QStringLiteral("TERMIN_ZAPLATY"), QStringLiteral("2025-03-24")},
                                {QStringLiteral("FK_SZP"), szp},
                                {QStringLiteral("FK_RKB"), QStringLiteral("0")}};
    EXPECT_GT(zatwierdz(id), 0);
    EXPECT_EQ(status(id), 2);
    EXPECT_EQ(pole(id, "DATA_EWIDENCJI"), QStringLiteral("2025-03-11"));
    EXPECT_EQ(pole(id, "ZALICZKA").toDouble(), 100.0);
    EXPECT_EQ(pole(id, "TERMIN_ZAPLATY"), QStringLiteral("2025-03-24"));
    EXPECT_EQ(pole(id, "FK_SZP"), szp);
    EXPECT_EQ(historieZatwierdzenia(id), 1);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
}

TEST_F(Zatwierdzenie, ARefusedStatusChangeLeavesTheDraftAsItWas)
{
    const int id = dokument(1, -1);
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET UWAGI = 'ODMOWA', ZALICZKA = 5 WHERE ID = %1").arg(id));
    const QStringList kolumny{"DATA_EWIDENCJI", "DATA_WYSTAWIENIA", "ZALICZKA", "TERMIN_ZAPLATY", "FK_SZP"};
    QStringList przed;
    for (const QString &k : kolumny)
        przed << pole(id, k.toLatin1().constData());
    odpowiedzDialogu = TAppMapa{{kZaliczka, QStringLiteral("100")},
                                {QStringLiteral("DATA_ZATWIERDZENIA"), QStringLiteral("2025-03-11")},
                                {QStringLiteral("DATA_WYSTAWIENIA"), QStringLiteral("2025-03-09")},
                                {QStringLiteral("TERMIN_ZAPLATY"), QStringLiteral("2025-03-24")},
                                {QStringLiteral("FK_SZP"), QStringLiteral("1")}};
    EXPECT_EQ(zatwierdz(id), -111);
    QStringList po;
    for (const QString &k : kolumny)
        po << pole(id, k.toLatin1().constData());
    EXPECT_EQ(po, przed);
    EXPECT_EQ(status(id), 1);
    EXPECT_EQ(historieZatwierdzenia(id), 0);
    // The procedure's message comes from the stored-procedure message function, which this program
    // does not register: at most that one message.
    EXPECT_LE(komunikaty.count(), 1) << komunikaty.texts().join(u'|').toStdString();
}

}   // namespace
