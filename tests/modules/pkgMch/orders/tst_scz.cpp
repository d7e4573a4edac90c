// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of an order: the stock check of the execution mode against the parts warehouse, adding
// through the part and activity choosers, the issue of parts through the database's procedures, the
// list's modes and the form's quantities and stock labels.

#include "KosztyTestSupport.h"
#include "uLogScz.h"

#include <QLabel>
#include <vector>

namespace {

using namespace koszty_test;
using vyn::rtl::MessageAnswer;

const int kScz = IDX("MI_SCZ");

// The document logic object: records the calls of its slot 15.
class DokumentyTestowe : public TLog
{
public:
    DokumentyTestowe() : TLog(-1)
    {
        // Answers 1 as a successful approval and notes the document id, so the issue test can see
        // which document was handed on and how often.
        UstawOperacje(15, [this](TAppMapa *, QWidget *, int id, TAppMapa *) {
            zatwierdzone.push_back(id);
            return 1;
        });
    }
    std::vector<int> zatwierdzone;   // not QList: Qt 6.4 compares empty ones through memcmp(nullptr)
};

class CzesciScz : public Koszty
{
protected:
    void SetUp() override
    {
        Koszty::SetUp();
        // Registers the address of a fixture member, so TearDown has to take it out before the
        // fixture is destroyed.
        AppIF->Logs.InsOvr(IDX("MI_DEW"), &dokumenty);
    }
    void TearDown() override
    {
        AppIF->Logs.Del(IDX("MI_DEW"));
        Koszty::TearDown();
    }

    // A part with the stock of the parts warehouse written directly (no batches: not to be issued).
    static int czesc(const QString &kod, bool kontroluj, const char *stan)
    {
        const int magazyn = magazynCzesci();
        // The code is joined into the text and %1 stays open for the new product id.
        const int prd = dodaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, CZESC, KONTROLUJ_STAN) VALUES (%1, '")
                                  + kod + QStringLiteral("', 1, ") + QString::number(kontroluj ? 1 : 0) + u')',
                              "G_PRD_ID");
        // The stock goes into the statement as written, so it needs a decimal point: "12.5", not
        // "12,5".
        wykonaj(
            QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC) VALUES (NEXT VALUE FOR G_STN_ID, %1, %2, %3)")
                .arg(prd)
                .arg(magazyn)
                .arg(QLatin1String(stan)));
        return prd;
    }

    DokumentyTestowe dokumenty;
};

TEST_F(CzesciScz, StanMagazynuCzesciWWykonaniu)
{
    // Both parts have a stock of 5 and differ in KONTROLUJ_STAN alone, so a different result comes
    // from that flag.
    const int kontrolowana = czesc(QStringLiteral("SCZ-K"), true, "5");
    const int wolna = czesc(QStringLiteral("SCZ-W"), false, "5");
    const struct
    {
        int produkt;
        // An empty wykonaj means that the mode key is not passed at all; ilosc is the planned
        // quantity and wykonana the used one.
        const char *wykonaj, *ilosc, *wykonana;
        // With the mode on, a used 5 of 5 passes, while 6 and even 5,0001 give -201. The same 6
        // passes without the mode, and 600 passes for the part that is not controlled. A negative
        // planned or used quantity gives -203. The texts mix comma and point, so both must be read
        // as decimal separators.
        int wynik;
    } przypadki[] = {
        {kontrolowana, "1", "1", "5", 1},
        {kontrolowana, "1", "1", "6", -201},
        {kontrolowana, "1", "1", "5,0001", -201},
        {kontrolowana, "", "1", "6", 1},
        {wolna, "1", "1", "600", 1},
        {kontrolowana, "", "-0.5", "0", -203},
        {kontrolowana, "1", "0", "-0,5", -203},
    };
    for (const auto &p : przypadki) {
        komunikaty.clear();
        TAppMapa w{{QStringLiteral("FK_SCZ_PRD"), QString::number(p.produkt)},
                   {QStringLiteral("ILOSC"), QLatin1String(p.ilosc)},
                   {QStringLiteral("ILOSC_WYKONANA"), QLatin1String(p.wykonana)}};
        if (*p.wykonaj)
            w[QStringLiteral("AKCJA_WYKONAJ")] = QLatin1String(p.wykonaj);
        QString pole;
        EXPECT_EQ(logika(kScz).SprawdzPoprawnosc(QStringLiteral("0"), &w, pole, false, false), p.wynik) << p.wykonana;
        // The key is a mode and not a quantity to store; the check takes it out of the map, also
        // in the cases where it was put in above.
        EXPECT_EQ(w.count(QStringLiteral("AKCJA_WYKONAJ")), 0u);
        // The message shown must be the one that ListaBledow gives for the same code, so the two
        // texts cannot drift apart.
        EXPECT_EQ(komunikaty.lastText(), logika(kScz).ListaBledow(p.wynik, QString()));
    }
    EXPECT_EQ(logika(kScz).ListaBledow(-201, QString()),
              QStringLiteral("Wprowadzona ilość przekracza dyspozycyjny stan magazynowy."));
    EXPECT_EQ(logika(kScz).ListaBledow(-203, QString()), QStringLiteral("Ilość nie może być ujemna."));

    TAppMapa params{{QStringLiteral("PRD_ID"), QString::number(kontrolowana)}}, wynik;
    // Operation 1 looks up the stock of the product and hands it back through the last map.
    EXPECT_EQ(logika(kScz).Operacja(1, &params, nullptr, 0, &wynik), 1);
    // The fallback of -1 cannot be mistaken for a stock, so a missing or unreadable ILOSC fails
    // the comparison with 5.
    EXPECT_EQ(AppLog::vynStrToDouble(AppLog::vynValue(&wynik, QStringLiteral("ILOSC")), -1), 5.0);
}

// Nothing is added without an order, with a part given, or when a chooser is cancelled; otherwise
// the form opens with the part and the activity.
TEST_F(CzesciScz, DodanieCzesci)
{
    const Zlecenie z = noweZlecenie(QStringLiteral("SCZ-D"));
    const int prd = czesc(QStringLiteral("SCZ-D1"), true, "2");
    // Records each opening and returns 9, so a 9 from Dodaj shows that the form's result is passed
    // on unchanged.
    NagranaEdycja forma(kScz, 9);
    const struct
    {
        const char *opis;
        // Values already known when the add starts. A given part stops it before any window opens,
        // while a given activity just saves the second chooser.
        std::vector<std::pair<const char *, QString>> wartosci;
        int czesc, czynnosc;   // chosen; 0 cancelled, -1 the window does not open
        int wynik;
    } przypadki[] = {
        {"no order", {}, -1, -1, 0},
        {"part given", {{"FK_SCZ_SRW", QString::number(z.id)}, {"FK_SCZ_PRD", QString::number(prd)}}, -1, -1, 0},
        {"part cancelled", {{"FK_SCZ_SRW", QString::number(z.id)}}, 0, -1, 0},
        {"activity cancelled", {{"FK_SCZ_SRW", QString::number(z.id)}}, prd, 0, 0},
        {"both chosen", {{"FK_SCZ_SRW", QString::number(z.id)}}, prd, z.czynnosc, 9},
        {"activity given",
         {{"FK_SCZ_SRW", QString::number(z.id)}, {"FK_SCZ_SDZ", QString::number(z.czynnosc)}},
         prd,
         -1,
         9},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Windows and recorded forms are both cleared, since the counts below are meant for a
        // single case.
        okna() = Okna();
        forma.otwarcia.clear();
        // With -1 no answer is prepared and no opening is expected; 0 is a prepared cancel, for
        // which the window does open.
        if (p.czesc >= 0)
            wybierz(IDX("MI_PRDCZESCI"), {p.czesc, {}});
        if (p.czynnosc >= 0)
            wybierz(IDX("MI_SDZ"), {p.czynnosc, {}});
        TAppMapa w;
        for (const auto &[k, v] : p.wartosci)
            w[QLatin1String(k)] = v;
        EXPECT_EQ(logika(kScz).Dodaj(nullptr, &w, nullptr), p.wynik);
        EXPECT_EQ(otwarcia(IDX("MI_PRDCZESCI")), p.czesc >= 0 ? 1 : 0);
        EXPECT_EQ(otwarcia(IDX("MI_SDZ")), p.czynnosc >= 0 ? 1 : 0);
        // An assertion and not an expectation, because the lines below read the first recorded
        // opening.
        ASSERT_EQ(forma.otwarcia.size(), p.wynik > 0 ? 1u : 0u);
        if (p.wynik > 0) {
            EXPECT_EQ(AppLog::vynValue(&forma.otwarcia[0].wartosci, QStringLiteral("FK_SCZ_PRD")),
                      QString::number(prd));
            EXPECT_EQ(AppLog::vynValue(&forma.otwarcia[0].wartosci, QStringLiteral("FK_SCZ_SDZ")),
                      QString::number(z.czynnosc));
        }
    }
    // The last case opens the part chooser, so its parameters are still available after the loop.
    const TAppMapa czesci = ostatnieParametry(IDX("MI_PRDCZESCI"));
    EXPECT_EQ(AppLog::vynValue(&czesci, QStringLiteral("_@TITLE")), QStringLiteral(" · WYBIERZ CZĘŚĆ · "));
    EXPECT_EQ(AppLog::vynValue(&czesci, QStringLiteral("TYLKO_AKTYWNE")), u"1");
}

// The issue of an order's parts through the database's procedures: the check, the question when a
// part is short, the message when the parts warehouse holds none, the approved issue handed on.
TEST_F(CzesciScz, WydanieCzesci)
{
    const Zlecenie z = noweZlecenie(QStringLiteral("SCZ-W"));
    TAppMapa sprawdz{{QStringLiteral("SRW_ID"), QString::number(z.id)}};
    // Operation 2 tells whether parts can be issued. It answers 0 for an order without parts,
    // still 0 once a part is used, and 1 after the order's STATUS becomes 2.
    EXPECT_EQ(logika(kScz).Operacja(2, &sprawdz, nullptr, z.id, nullptr), 0);   // no parts
    czescUzyta(z, czescPrzyjeta(QStringLiteral("SCZ-W1"), "1"), "1");
    EXPECT_EQ(logika(kScz).Operacja(2, &sprawdz, nullptr, z.id, nullptr), 0);   // not executed yet
    wykonaj(QStringLiteral("UPDATE SERWIS SET STATUS = 2 WHERE ID = %1").arg(z.id));
    EXPECT_EQ(logika(kScz).Operacja(2, &sprawdz, nullptr, z.id, nullptr), 1);

    const QString pytanie =
        QStringLiteral("Brak wystarczającej ilości niektórych części na stanie. Czy wydać dostępne części?");
    const QString brak = QStringLiteral("Nie można utworzyć dokumentu wydania. Brak części w magazynie!");
    // Using 7 with 5 in stock raises the question: No gives -1681 and issues nothing, Yes issues
    // the 5 that are there. With a stock of 0 there is no question, just the message and a result
    // of 0. Using 3 of 5 issues 3 without a word.
    const struct
    {
        const char *opis;
        const char *uzyte, *naStanie;
        MessageAnswer odpowiedz;
        int wynik;   // 1: the new issue document
        const char *wydane;
        QStringList komunikaty;
    } przypadki[] = {
        {"short, no", "7", "5", MessageAnswer::No, -1681, "0", {pytanie}},
        {"short, yes", "7", "5", MessageAnswer::Yes, 1, "5", {pytanie}},
        {"nothing there", "3", "0", MessageAnswer::None, 0, "0", {brak}},
        {"all there", "3", "5", MessageAnswer::None, 1, "3", {}},
    };
    int n = 0;
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Each case gets its own order and its own part, so neither stock nor issued rows carry
        // over from the one before.
        const Zlecenie zw = noweZlecenie(QStringLiteral("SCZ-W-%1").arg(++n));
        wykonaj(QStringLiteral("UPDATE SERWIS SET STATUS = 2 WHERE ID = %1").arg(zw.id));
        czescUzyta(zw, czescPrzyjeta(QStringLiteral("SCZ-W-%1-C").arg(n), p.naStanie), p.uzyte);
        komunikaty.clear();
        dokumenty.zatwierdzone.clear();
        // An answer is queued only where the question is expected, so it cannot be left over for a
        // later case.
        if (p.odpowiedz != MessageAnswer::None)
            komunikaty.answer(p.odpowiedz);
        // The key is ID_SRW here, while the check of operation 2 is given SRW_ID.
        TAppMapa params{{QStringLiteral("ID_SRW"), QString::number(zw.id)}};
        const int wynik = logika(kScz).Operacja(0, &params, nullptr, zw.id, nullptr);
        // The document's id is not known beforehand, so it is read from the rows created for this
        // order and compared with the returned one.
        const QString rw =
            wiersz(QStringLiteral("SELECT MAX(FK_DEW) FROM DOKUMENTY_POZYCJE WHERE FK_DPZ_SRW = %1").arg(zw.id));
        EXPECT_EQ(wynik, p.wynik > 0 ? rw.toInt() : p.wynik);
        EXPECT_EQ(komunikaty.texts(), p.komunikaty);
        // One entry with the returned id means that the document was approved once; a refusal or
        // an empty stock must leave the list empty.
        EXPECT_EQ(dokumenty.zatwierdzone, p.wynik > 0 ? std::vector<int>{wynik} : std::vector<int>{});
        // SUM over no rows is NULL, which COALESCE turns into 0; the cast drops the decimals so
        // that the text reads "5".
        EXPECT_EQ(wiersz(QStringLiteral("SELECT COALESCE(CAST(SUM(ILOSC) AS INTEGER), 0) FROM DOKUMENTY_POZYCJE "
                                        "WHERE FK_DPZ_SRW = %1 AND RD_STATUS = 2")
                             .arg(zw.id)),
                  QLatin1String(p.wydane));
    }
}

// The list in the order form hides the used quantity and hands AKCJA_WYKONAJ "0" on; the form in
// the execution mode shows both quantities with the unit and the stock, in the order form only the
// planned one.
TEST_F(CzesciScz, ListaIFormularzWObuTrybach)
{
    const Zlecenie z = noweZlecenie(QStringLiteral("SCZ-F"));
    // The fraction shows the two ways of writing the stock: the list gives 12.5 with a point, the
    // form's label 12,5 with a comma.
    const int prd = czesc(QStringLiteral("SCZ-F1"), true, "12.5");
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET FK_JM = 1 WHERE ID = %1").arg(prd));
    // ILOSC_WYKONANA is not set here, and the last check of the test expects it to be 0 still.
    const int scz =
        dodaj(QStringLiteral("INSERT INTO SERWIS_CZESCI (ID, FK_SCZ_SRW, FK_SCZ_PRD, ILOSC, FK_SCZ_SDZ) VALUES (%1, ")
                  + QString::number(z.id) + QStringLiteral(", ") + QString::number(prd) + QStringLiteral(", 2, ")
                  + QString::number(z.czynnosc) + u')',
              "G_SCZ_ID");
    // Read from the database, so the test does not depend on the symbol that unit 1 has there.
    const QString jm = wiersz(QStringLiteral("SELECT SYMBOL FROM JM WHERE ID = 1"));
    const struct
    {
        const char *tryb;
        std::vector<std::pair<const char *, const char *>> params;
        bool wykonana;
        const char *plik;
    } przypadki[] = {
        {"order form", {{"_@MASTER_MI", "PLANOWANIE"}}, false, "czesc_planowanie.png"},
        {"execution form", {{"AKCJA_WYKONAJ", "1"}}, true, "czesc_wykonanie.png"},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.tryb);
        // Ties the list to the order, as a master form would; the parameters of the case are added
        // on top and choose the mode.
        TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_SCZ_SRW")},
                        {QStringLiteral("_@FK_VALUE"), QString::number(z.id)}};
        for (const auto &[k, v] : p.params)
            params[QLatin1String(k)] = QLatin1String(v);
        std::unique_ptr<TxfmListaZalezna> l(lista(kScz, params));
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(widoczna(l.get(), "ILOSC_WYKONANA"), p.wykonana);
        EXPECT_EQ(kolumna(l.get(), "STN_ILOSC"), QStringList{QStringLiteral("12.5")});
        // The edit below works on the focused row, so the part has to be selected first.
        l->tvMain->setFocusedRow(0);
        driver.then([&](QWidget *w) {
            EXPECT_EQ(tytul(w), QStringLiteral(" · EDYCJA CZĘŚCI· "));
            EXPECT_EQ(pozycjaWidoczna(w, "lcgIloscWykonana"), p.wykonana);
            // The planned quantity can be changed in the order form alone; in the execution mode
            // it is shown but locked.
            EXPECT_EQ(ModalDriver::find(w, QStringLiteral("edIlosc"))->isEnabled(), !p.wykonana);
            auto *stan = qobject_cast<QLabel *>(ModalDriver::find(w, QStringLiteral("laStanIloscWykonana")));
            ASSERT_NE(stan, nullptr);
            EXPECT_EQ(stan->text(), QStringLiteral("Stan dyspozycyjny: 12,5"));
            EXPECT_EQ(qobject_cast<QLabel *>(ModalDriver::find(w, QStringLiteral("laJmIlosc")))->text(), jm);
            zrzut(w, p.plik);
            // 13 is more than the 12.5 in stock, so the confirmation must be refused.
            if (p.wykonana)
                ustaw(w, "edIloscWykonana", 13);
        });
        // The refused confirmation leaves the form open. The second look proves it, and the cancel
        // below then closes it; in the planning mode the form is simply cancelled.
        if (p.wykonana) {
            driver.press(QStringLiteral("btZatwierdz"));
            driver.then([](QWidget *w) { EXPECT_EQ(tytul(w), QStringLiteral(" · EDYCJA CZĘŚCI· ")); });
        }
        driver.press(QStringLiteral("btAnuluj"));
        komunikaty.clear();
        // The edit ends with a cancel in both modes, hence the 0.
        EXPECT_EQ(l->EdytujRekord(nullptr, nullptr), 0);
        EXPECT_EQ(driver.pending(), 0);
        EXPECT_EQ(komunikaty.texts(),
                  p.wykonana ? QStringList{QStringLiteral("Wprowadzona ilość przekracza dyspozycyjny stan magazynowy.")}
                             : QStringList());
    }
    // Read from the table after both edits: the refused 13 was not stored.
    EXPECT_EQ(ile(QStringLiteral("SELECT CAST(ILOSC_WYKONANA AS INTEGER) FROM SERWIS_CZESCI WHERE ID = %1").arg(scz)),
              0);
}

}   // namespace
