// SPDX-License-Identifier: GPL-3.0-or-later
// The logic of imported receipt lines: its registration, the move into the document and the match
// by hand over a stand-in stock list (at MI_SMG) that answers the test's choice; driven from the
// receipt lines' import operation as the document's window drives it.

#include "ImpTestSupport.h"
#include "uAppData.h"
#include "uAppLog.h"
#include "uLogPbfImp.h"

using namespace lin_test;
using AppLog::vynValue;
using vyn::rtl::MessageAnswer;

namespace {

// The hand-match test compares this word for word with the message shown, so a change of wording
// in the logic has to be made here too.
const QString kPytanie = QStringLiteral("Dla wybranej pozycji dopasowano już asortyment. Czy kontynuować?");

// Throws when the entry at MI_PBFIMP is absent or of another type, so a test stops with a clear
// reason instead of working through a null pointer. The reference points into the application's
// registry and the caller does not own it.
LogPbfImp &imp()
{
    auto *log = dynamic_cast<LogPbfImp *>(AppIF->Logs.Val(IDX("MI_PBFIMP")));
    if (!log)
        throw std::runtime_error("no LogPbfImp");
    return *log;
}

// Staging lines are told apart by user and login together: this gives the first half of that pair,
// logowanie() the second.
QString uzytkownik()
{
    return AppData->Val(1, QStringLiteral("ID"));
}

// A staging line of the current user and login with the product's code (or any text).
QString wierszLogowania(const QString &kod, const QString &ilosc = "2", const QString &cena = "3")
{
    const QString id = nastepny("G_PBFIMP_ID");
    wykonaj(QStringLiteral("INSERT INTO PRZYCHODY_BUFOR_IMPORT (ID, UZT_ID, SESJA, LP, KOD, ILOSC, CENA_ZAKUPU) "
                           "VALUES (%1, %2, %3, %1, '%4', %5, %6)")
                .arg(id, uzytkownik(), logowanie(), kod, ilosc, cena));
    return id;
}

QString kodProduktu(const QString &prd)
{
    return tekst(QStringLiteral("SELECT KOD FROM PRODUKTY WHERE ID = ") + prd);
}

// The stock list at MI_SMG for choosing: notes its calls and answers the product.
struct ListaStanow
{
    ListaStanow()
        : zastepca(AppIF->ListWindows, IDX("MI_SMG"), [this](bool w, int log, int sql, TAppMapa *p, QWidget *) {
              // The parameters are copied because the map belongs to the caller and is read only
              // after the call has returned; a null map is noted as an empty one.
              wywolania.push_back({w, p ? *p : TAppMapa()});
              logika = log;
              widok = sql;
              return wybor;
          })
    {}
    // The key of the product the list answers with; 0 stands for a cancelled list.
    int wybor = 0;
    int logika = 0;
    int widok = 0;
    std::vector<TWywolanie> wywolania;
    // Declared last on purpose: members are built in order and destroyed in reverse, so the fields
    // its callback writes through "this" exist for as long as it does.
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> zastepca;
};

class Import : public Linie
{
protected:
    // The whole table is emptied, not just this login's lines. The tests share one user and login,
    // so a line left behind would be picked up by the next import.
    void SetUp() override { wykonaj("DELETE FROM PRZYCHODY_BUFOR_IMPORT"); }
    void TearDown() override { wykonaj("DELETE FROM PRZYCHODY_BUFOR_IMPORT"); }
};

TEST_F(Import, LogikaZarejestrowanaZDwiemaOperacjami)
{
    LogPbfImp &log = imp();
    EXPECT_EQ(log.Identyfikator(), IDX("MI_PBFIMP"));
    EXPECT_EQ(log.Tabela(), AppIF->Tables.Val(IDX("MI_PBFIMP")));
    // Slots 0 up to the hand match must have an operation and the later ones, up to 9, none. An
    // operation added after it needs this bound moved.
    for (int slot = 0; slot < 10; ++slot)
        EXPECT_EQ(log.MaOperacje(slot), slot <= LogPbfImp::sDopasujAsortymentRecznie) << slot;
    const int a = log.NewPKValue().toInt();
    EXPECT_GT(a, 0);
    // Only a rising key is required, not a + 1, so gaps in the numbering do not matter.
    EXPECT_GT(log.NewPKValue().toInt(), a);
}

TEST_F(Import, PrzeniesieniePrzekazujeMapeIZwracaWynik)
{
    const QString dew = dokument(1);
    const QString prd = produkt();
    wierszLogowania(kodProduktu(prd), "4", "2.5");
    TAppMapa we{{"PI_UZT_ID", uzytkownik()}, {"PI_SESJA", logowanie()}, {"PI_FK_DEW", dew}};
    // Kept to show that the operation leaves the caller's map as it was, with no results written
    // into it.
    const TAppMapa przed = we;
    EXPECT_EQ(imp().Operacja(LogPbfImp::sPrzeniesDoPrzychodyBufor, &we, nullptr, 0, nullptr), 1);
    EXPECT_EQ(we, przed);
    EXPECT_EQ(tekst("SELECT FK_PRD || '/' || CAST(ILOSC_JM AS INTEGER) FROM PRZYCHODY_BUFOR WHERE FK_DEW = " + dew),
              prd + "/4");
    // A refusal of the database comes back.
    TAppMapa zly{{"PI_UZT_ID", uzytkownik()}, {"PI_SESJA", logowanie()}, {"PI_FK_DEW", "999999"}};
    // No document has the key 999999; the negative code must reach the caller unchanged, not be
    // turned into 0 or a general failure.
    EXPECT_EQ(imp().Operacja(LogPbfImp::sPrzeniesDoPrzychodyBufor, &zly, nullptr, 0, nullptr), -911);
}

TEST_F(Import, DopasowanieReczneBezWyboruNicNieZmienia)
{
    ListaStanow lista;
    const QString id = wierszLogowania("NIE-MA");
    struct Przypadek
    {
        QString klucz;
        int wybor;
        int wynik;
        int listy;
    };
    // The first two cases offer product 5, so a list opened by mistake would have something to
    // write; their zero list calls show that the line is looked up before the list opens.
    const Przypadek przypadki[] = {
        {"", 5, -101, 0},         // no line given
        {"999999", 5, -101, 0},   // no such line
        {id, 0, -101, 1},         // the stock list cancelled
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.klucz.toStdString());
        lista.wywolania.clear();
        lista.wybor = p.wybor;
        TAppMapa we;
        // An empty key leaves the entry out of the map altogether, which is the "no line given"
        // case.
        if (!p.klucz.isEmpty())
            we["_FK_PBFIMP"] = p.klucz;
        EXPECT_EQ(imp().Operacja(LogPbfImp::sDopasujAsortymentRecznie, &we, nullptr, 0, nullptr), p.wynik);
        EXPECT_EQ(lista.wywolania.size(), size_t(p.listy));
    }
    EXPECT_EQ(polePbfImp(id, "STATUS"), "-1");
    EXPECT_EQ(polePbfImp(id, "FK_PRD"), "");
    EXPECT_EQ(komunikaty.count(), 0);
}

TEST_F(Import, DopasowanieReczneZapisujeProduktIStatus)
{
    ListaStanow lista;
    const QString prd = produkt();
    // Gives the product a supplier, so that the copy of it into the staging line can be seen
    // below.
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET FK_KNT_DOSTAWCA = 3 WHERE ID = ") + prd);
    const QString id = wierszLogowania("NIE-MA");
    lista.wybor = prd.toInt();
    TAppMapa we{{"_FK_PBFIMP", id}};
    EXPECT_EQ(imp().Operacja(LogPbfImp::sDopasujAsortymentRecznie, &we, nullptr, 0, nullptr), 1);
    ASSERT_EQ(lista.wywolania.size(), 1u);
    EXPECT_TRUE(lista.wywolania[0].wybierz);
    // The list shows the stock view but runs under the product logic, which is why its answer is
    // used as a product key.
    EXPECT_EQ(lista.logika, IDX("MI_PRD"));
    EXPECT_EQ(lista.widok, IDX("MI_SMG"));
    EXPECT_EQ(vynValue(&lista.wywolania[0].params, "_@NO_DETAILS"), "1");
    EXPECT_EQ(vynValue(&lista.wywolania[0].params, "ZAKUP"), "1");
    EXPECT_EQ(polePbfImp(id, "FK_PRD"), prd);
    EXPECT_EQ(polePbfImp(id, "KOD_NEW"), kodProduktu(prd));
    EXPECT_EQ(polePbfImp(id, "NAZWA_NEW"), "Towar " + prd);
    EXPECT_EQ(polePbfImp(id, "FK_KNT_DOSTAWCA"), "3");
    EXPECT_EQ(polePbfImp(id, "STATUS"), "1");
    // The staging line names no unit, so the match falls to the product's base unit.
    EXPECT_EQ(polePbfImp(id, "FK_JM"), "1");
    EXPECT_EQ(komunikaty.count(), 0);

    // Matched already: the question; "Nie" keeps the line and answers 0 without the list.
    lista.wywolania.clear();
    // A different product is set before the refusal, so a list opened despite "Nie" would show up
    // as a changed FK_PRD.
    lista.wybor = produkt().toInt();
    komunikaty.answer(MessageAnswer::No);
    EXPECT_EQ(imp().Operacja(LogPbfImp::sDopasujAsortymentRecznie, &we, nullptr, 0, nullptr), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{kPytanie});
    EXPECT_TRUE(lista.wywolania.empty());
    EXPECT_EQ(polePbfImp(id, "FK_PRD"), prd);
    // "Tak": the new choice replaces it.
    komunikaty.clear();
    komunikaty.answer(MessageAnswer::Yes);
    EXPECT_EQ(imp().Operacja(LogPbfImp::sDopasujAsortymentRecznie, &we, nullptr, 0, nullptr), 1);
    EXPECT_EQ(polePbfImp(id, "FK_PRD"), QString::number(lista.wybor));
}

// The receipt lines' import with lines pending: no dialog, the matching first; one unmatched line
// opens the list; matched by hand, the next import carries every line into the document.
TEST_F(Import, ImportZOczekujacymiWierszamiDopasowujeIPrzenosi)
{
    ListaStanow stany;
    int dialogi = 0;
    int listy = 0;
    Zastepca<decltype(AppIF->Dialogs), TDialogOpener> dialog(AppIF->Dialogs, IDX("DI_PBF_IMP"),
                                                             [&](TAppMapa *, TAppMapa *, QWidget *) {
                                                                 // Answers as if confirmed, so only the counter can
                                                                 // reveal that the dialog was opened while lines were
                                                                 // pending.
                                                                 ++dialogi;
                                                                 return 1;
                                                             });
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> lista(AppIF->ListWindows, IDX("MI_PBFIMP"),
                                                                    [&](bool, int, int, TAppMapa *, QWidget *) {
                                                                        ++listy;
                                                                        return 0;
                                                                    });
    const QString dew = dokument(1);
    // A line already in the document: it makes the count after the failed import 1, and its key is
    // left out of the final comparison.
    const QString wczesniejsza = linia(dew, produkt(), "1");
    const QString a = produkt();
    const QString b = produkt();
    wierszLogowania(kodProduktu(a), "2", "10");
    const QString nieznany = wierszLogowania("NIE-MA", "5", "1");
    // Another login's line stays out of it.
    const QString obcy = nastepny("G_PBFIMP_ID");
    // Same user, next login number, and a code that would match product a: only the login keeps
    // this line out.
    wykonaj(QStringLiteral("INSERT INTO PRZYCHODY_BUFOR_IMPORT (ID, UZT_ID, SESJA, KOD) VALUES (%1, %2, %3, '%4')")
                .arg(obcy, uzytkownik(), QString::number(logowanie().toInt() + 1), kodProduktu(a)));

    TAppMapa params{{"_FK_DEW", dew}};
    EXPECT_EQ(pbf().Operacja(LogPbf::sImportujProdukty, &params, nullptr, 0, nullptr), 1);
    EXPECT_EQ(dialogi, 0);
    EXPECT_EQ(listy, 1);
    EXPECT_EQ(komunikaty.texts(), QStringList{"Nie udało się poprawnie dopasować importowanych danych."});
    EXPECT_EQ(polePbfImp(nieznany, "STATUS"), "-1");
    // Product a's line did match, yet it is not carried while another line is unmatched; the one
    // line counted is the earlier one.
    EXPECT_EQ(tekst("SELECT COUNT(*) FROM PRZYCHODY_BUFOR WHERE FK_DEW = " + dew), "1");

    stany.wybor = b.toInt();
    TAppMapa reczny{{"_FK_PBFIMP", nieznany}};
    EXPECT_EQ(imp().Operacja(LogPbfImp::sDopasujAsortymentRecznie, &reczny, nullptr, 0, nullptr), 1);
    komunikaty.clear();
    // The line's own code is still unknown, so this import succeeds only if the matching keeps the
    // product chosen by hand.
    EXPECT_EQ(pbf().Operacja(LogPbf::sImportujProdukty, &params, nullptr, 0, nullptr), 1);
    EXPECT_EQ(komunikaty.texts(), QStringList{"Dane zostały poprawnie zaimportowane."});
    EXPECT_EQ(listy, 1);
    // Each line reads product/quantity/price in LP order: 2 at 10 for a, then 5 at 1 for b, giving
    // "a/2/10|b/5/1" with the real keys in place of the letters.
    EXPECT_EQ(tekst(QStringLiteral("SELECT LIST(W, '|') FROM (SELECT FK_PRD || '/' || CAST(ILOSC_JM AS INTEGER) || "
                                   "'/' || CAST(CENA_ZAKUPU_JM AS INTEGER) AS W FROM PRZYCHODY_BUFOR "
                                   "WHERE FK_DEW = %1 AND ID <> %2 ORDER BY LP)")
                        .arg(dew, wczesniejsza)),
              QStringList({a + "/2/10", b + "/5/1"}).join('|'));
    // Carried lines leave the staging table, so a repeated import cannot add them twice, while the
    // other login's line stays unmatched.
    EXPECT_EQ(tekst(QStringLiteral("SELECT COUNT(*) FROM PRZYCHODY_BUFOR_IMPORT WHERE SESJA = ") + logowanie()), "0");
    EXPECT_EQ(polePbfImp(obcy, "STATUS"), "-1");
}

}   // namespace
