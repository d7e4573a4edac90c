// SPDX-License-Identifier: GPL-3.0-or-later
// The logic of issue-side corrections: a quantity correction edited with its reservations in one
// transaction, its check of the returned quantity, deleting a line, the sales correction's checks
// and forms, and the keys of both. The correction lines are made by the correction procedure from
// an approved issue; the forms and the reservation logic are stand-ins at their numbers.

#include "KorTestSupport.h"
#include "RbfTestSupport.h"
#include "uLogRbfKor.h"

using namespace lin_test;

namespace {

const QString kPonadPozostala = QStringLiteral("Ilość zwracana nie może być większa od ilości pozostałej do zwrotu.");

// The quantity-correction form at MI_RBFKOR: saves the quantity through the logic of the number it
// is given, validated as the form's confirmation does; "" cancels.
struct FormaKorekty
{
    explicit FormaKorekty(QString ilosc)
        : zastepca(AppIF->Edits, IDX("MI_RBFKOR"),
                   [this, ilosc](int indeks, bool, const QString &id, TAppMapa *, TAppMapa *, QWidget *) {
                       ++otwarcia;
                       logika = indeks;
                       if (ilosc.isEmpty())
                           return 0;
                       TAppMapa zapis{{"ILOSC", ilosc}, {"ILOSC_JM", ilosc}};
                       QString pole;
                       return AppIF->Logs.Val(indeks)->Zapisz(true, id, pole, &zapis, true, true);
                   })
    {}
    int otwarcia = 0;
    int logika = 0;
    Zastepca<decltype(AppIF->Edits), TEditFormOpener> zastepca;
};

LogRbfKor &korekty()
{
    auto *log = dynamic_cast<LogRbfKor *>(AppIF->Logs.Val(IDX("MI_RBFKOR")));
    if (!log)
        throw std::runtime_error("no LogRbfKor");
    return *log;
}

LogRbfSprKor &sprzedaz()
{
    auto *log = dynamic_cast<LogRbfSprKor *>(AppIF->Logs.Val(IDX("MI_RBFSPRKOR")));
    if (!log)
        throw std::runtime_error("no LogRbfSprKor");
    return *log;
}

QString iloscLinii(const QString &rbf)
{
    return tekst(
        QStringLiteral("SELECT '' || CAST(ILOSC AS NUMERIC(18,2)) FROM ROZCHODY_BUFOR WHERE ID = %1").arg(rbf));
}

// The line's reservations in key order, as the second connection reads them.
QString rezerwacjeLinii(const QString &rbf)
{
    return tekst(QStringLiteral("SELECT LIST(R, ';') FROM (SELECT '' || CAST(RZW_ILOSC AS NUMERIC(18,2)) AS R FROM "
                                "REZERWACJE WHERE FK_RZW_RBF = %1 ORDER BY ID)")
                     .arg(rbf));
}

class KorektyWydan : public Linie
{};

// One table: kind, whether the line reserves, its reservation rows, what the form saves and the
// reservation list answers; then the line and its reservations as committed, and no line holds
// more reserved than its quantity.
TEST_F(KorektyWydan, KorektaIlosciZRezerwacjami)
{
    struct TPrzypadek
    {
        const char *opis;
        const char *rodzaj;
        bool rezerwuje;
        std::vector<const char *> rezerwacje;
        const char *ilosc;   // "" the form cancelled
        int lista;           // the reservation list's answer
        bool listaOtwarta;
        const char *iloscPo;
        const char *rezerwacjePo;
        bool wynikAktualizacji;   // Edytuj answers the update's result, not the line's key
    };
    const TPrzypadek przypadki[] = {
        {"jedna rezerwacja", "1", true, {"5"}, "2", 1, false, "2.00", "2.00", true},
        {"dwie, lista przyjęta", "1", true, {"3", "2"}, "2", 1, true, "2.00", "3.00;2.00", false},
        {"dwie, lista anulowana", "1", true, {"3", "2"}, "2", 0, true, "0.00", "3.00;2.00", false},
        {"dalsze wydanie", "4", true, {"5"}, "2", 1, false, "2.00", "5.00", false},
        {"bez RD_REZERWACJA", "1", false, {"5"}, "2", 1, false, "2.00", "5.00", false},
        {"bez rezerwacji", "1", true, {}, "2", 1, false, "2.00", "", false},
        {"forma anulowana", "1", true, {"5"}, "", 1, false, "0.00", "5.00", false},
    };
    for (const TPrzypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        const Wydanie w(p.rodzaj);
        // The line reserves when its document does (the buffer's trigger).
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET RD_DKM_REZERWUJACY = %1 WHERE ID = %2")
                    .arg(p.rezerwuje ? 1 : 0)
                    .arg(w.korekta));
        wykonaj(QStringLiteral("UPDATE ROZCHODY_BUFOR SET CENA_WALUTA = CENA_WALUTA WHERE ID = %1").arg(w.rbf));
        ASSERT_EQ(tekst(QStringLiteral("SELECT RD_REZERWACJA FROM ROZCHODY_BUFOR WHERE ID = %1").arg(w.rbf)),
                  QLatin1String(p.rezerwuje ? "1" : "0"));
        for (const char *r : p.rezerwacje)
            rezerwacja(w.rbf, QLatin1String(r));
        const QString przed = iloscLinii(w.rbf);
        LogRezerwacji rzw;
        rzw.lista = p.lista;
        FormaKorekty forma(QLatin1String(p.ilosc));
        TAppMapa params{{"PI_RODZAJ_KOREKTY", p.rodzaj}};
        TAppMapa wartosci;
        const int r = korekty().Edytuj(w.rbf.toInt(), &params, &wartosci, nullptr);
        EXPECT_EQ(forma.otwarcia, 1);
        EXPECT_EQ(forma.logika, IDX("MI_RBF"));
        if (!*p.ilosc)
            EXPECT_EQ(r, 0);
        else if (p.wynikAktualizacji)
            EXPECT_EQ(r, 1);
        else
            EXPECT_EQ(r, w.rbf.toInt());
        EXPECT_EQ(rzw.wywolania.size(), p.listaOtwarta ? 1U : 0U);
        if (p.listaOtwarta && !rzw.wywolania.empty()) {
            EXPECT_EQ(rzw.wywolania.front().first, 2);
            EXPECT_EQ(rzw.wywolania.front().second,
                      (TAppMapa{{"RBF_ID", w.rbf}, {"UKRYJ_LISTE_PARTII", "1"}, {"ZABLOKUJ_ZEROWA_ILOSC", "1"}}));
        }
        EXPECT_EQ(iloscLinii(w.rbf), !*p.ilosc || p.lista < 1 ? przed : QLatin1String(p.iloscPo));
        EXPECT_EQ(rezerwacjeLinii(w.rbf), QLatin1String(p.rezerwacjePo));
        if (p.rezerwuje && p.rodzaj != std::string("4") && p.rezerwacje.size() == 1 && *p.ilosc) {
            EXPECT_EQ(tekst(QStringLiteral("SELECT COUNT(*) FROM REZERWACJE Z JOIN ROZCHODY_BUFOR B ON B.ID = "
                                           "Z.FK_RZW_RBF WHERE B.ID = %1 AND Z.RZW_ILOSC > B.ILOSC")
                                .arg(w.rbf)),
                      QStringLiteral("0"));
        }
    }
}

// A return may take back what is left to return, not more: the correction logic's own check (a
// message and -1) and the issue-line logic's check on the form's save (-903, the return carrying
// link kind 5); a key the view does not hold leaves nothing to return.
TEST_F(KorektyWydan, ZwrotNieWiecejNizDostepne)
{
    const Wydanie w;
    const QString dostepna =
        tekst(QStringLiteral("SELECT '' || CAST(ILOSC_DOSTEPNA AS NUMERIC(18,2)) FROM V_RBF_KOREKTY WHERE ID = %1")
                  .arg(w.rbf));
    ASSERT_EQ(dostepna, QStringLiteral("5.00"));
    struct TPrzypadek
    {
        QString pk;
        const char *ilosc;
        bool usuwanie;
        int wynik;
    };
    const TPrzypadek przypadki[] = {
        {w.rbf, "5", false, 1}, {w.rbf, "5,0001", false, -1}, {w.rbf, "6", false, -1},
        {w.rbf, "9", true, 1},  {"999999", "0,5", false, -1}, {"999999", "0", false, 1},
    };
    for (const TPrzypadek &p : przypadki) {
        SCOPED_TRACE(p.ilosc);
        komunikaty.clear();
        TAppMapa wartosci{{"ILOSC", p.ilosc}};
        QString pole;
        EXPECT_EQ(korekty().SprawdzPoprawnosc(p.pk, &wartosci, pole, true, p.usuwanie), p.wynik);
        EXPECT_EQ(komunikaty.texts(), p.wynik < 0 ? QStringList{kPonadPozostala} : QStringList());
    }
    // The form saves through the issue-line logic: one unit more is refused, exactly what is left passes.
    for (const auto &[ilosc, wynik] : {std::pair{"6", LogRbf::iZWROT}, std::pair{"5", w.rbf.toInt()}}) {
        SCOPED_TRACE(ilosc);
        LogRezerwacji rzw;
        FormaKorekty forma{QLatin1String(ilosc)};
        if (wynik == LogRbf::iZWROT)
            komunikaty.expect(kPonadPozostala);
        TAppMapa params{{"PI_RODZAJ_KOREKTY", "1"}};
        EXPECT_EQ(korekty().Edytuj(w.rbf.toInt(), &params, nullptr, nullptr), wynik);
    }
    EXPECT_EQ(iloscLinii(w.rbf), QStringLiteral("5.00"));
}

// Deleting a line clears its quantities and its reservations in one unit; the row stays.
TEST_F(KorektyWydan, UsuniecieZerujeIRezerwacje)
{
    const Wydanie w;
    wykonaj(QStringLiteral("UPDATE ROZCHODY_BUFOR SET ILOSC = 3, ILOSC_JM = 3 WHERE ID = %1").arg(w.rbf));
    rezerwacja(w.rbf, "2");
    rezerwacja(w.rbf, "1");
    EXPECT_GT(korekty().Usun(w.rbf, nullptr), 0) << komunikaty.lastText().toStdString();
    EXPECT_EQ(tekst(QStringLiteral("SELECT CAST(ILOSC AS NUMERIC(18,2)) || '/' || CAST(ILOSC_JM AS NUMERIC(18,2)) "
                                   "FROM ROZCHODY_BUFOR WHERE ID = %1")
                        .arg(w.rbf)),
              QStringLiteral("0.00/0.00"));
    EXPECT_EQ(rezerwacjeLinii(w.rbf), QStringLiteral("0.00;0.00"));
}

// The sales correction: discount and price checks through the error list, deleting unchecked.
TEST_F(KorektyWydan, KorektaSprzedazySprawdzaRabatICene)
{
    struct TPrzypadek
    {
        TAppMapa w;
        bool usuwanie;
        int wynik;
        const char *pole;
        const char *komunikat;
    };
    const char *rabat = "Wartość procentowa rabatu musi być mniejsza od 100.";
    const char *cena = "Cena sprzedaży musi być większa od zera.";
    const TPrzypadek przypadki[] = {
        {{{"RABAT", "-100"}, {"CENA_WALUTA", "10"}}, false, LogRbfSprKor::iRABAT, "RABAT", rabat},
        {{{"RABAT", "-99,99"}, {"CENA_WALUTA", "10"}}, false, 1, "", ""},
        {{{"RABAT", "-15"}, {"CENA_WALUTA", "0"}}, false, LogRbfSprKor::iCENA, "CENA_WALUTA", cena},
        {{{"RABAT", "-15"}}, false, LogRbfSprKor::iCENA, "CENA_WALUTA", cena},
        {{{"RABAT", "-100"}, {"CENA_WALUTA", "0"}}, true, 1, "", ""},
        {{{"CENA_WALUTA", "0,01"}}, false, 1, "", ""},
    };
    for (const TPrzypadek &p : przypadki) {
        komunikaty.clear();
        TAppMapa w = p.w;
        QString pole;
        EXPECT_EQ(sprzedaz().SprawdzPoprawnosc("1", &w, pole, true, p.usuwanie), p.wynik);
        EXPECT_EQ(pole, QLatin1String(p.pole));
        EXPECT_EQ(komunikaty.texts(), *p.komunikat ? QStringList{QString::fromUtf8(p.komunikat)} : QStringList());
    }
    EXPECT_EQ(sprzedaz().ListaBledow(-203, QString()), QString());
}

// The sales correction opens the advance form for an advance invoice (saving through its own
// logic), else the sales form saving through the issue lines; the three corrections take keys from
// the issue lines' generator and are built on MI_RBF.
TEST_F(KorektyWydan, FormaKorektySprzedazyIKlucze)
{
    struct TPrzypadek
    {
        const char *zaliczka;   // nullptr: absent
        int forma;
        int logika;
    };
    const TPrzypadek przypadki[] = {
        {nullptr, IDX("MI_RBFSPRKOR"), IDX("MI_RBF")}, {"0", IDX("MI_RBFSPRKOR"), IDX("MI_RBF")},
        {"x", IDX("MI_RBFSPRKOR"), IDX("MI_RBF")},     {"1", IDX("MI_ZALKOR"), IDX("MI_ZALKOR")},
        {"-2", IDX("MI_ZALKOR"), IDX("MI_ZALKOR")},
    };
    // A line of its own: the right to edit is read from the line's document.
    const Wydanie w;
    const int linia = w.rbf.toInt();
    for (const TPrzypadek &p : przypadki) {
        SCOPED_TRACE(p.zaliczka ? p.zaliczka : "brak");
        std::vector<std::pair<int, int>> otwarte;
        auto opener = [&otwarte, &w](int forma) {
            return
                [&otwarte, &w, forma](int logika, bool edycja, const QString &id, TAppMapa *, TAppMapa *, QWidget *) {
                    EXPECT_TRUE(edycja);
                    EXPECT_EQ(id, w.rbf);
                    otwarte.emplace_back(forma, logika);
                    return w.rbf.toInt();
                };
        };
        Zastepca<decltype(AppIF->Edits), TEditFormOpener> spr(AppIF->Edits, IDX("MI_RBFSPRKOR"),
                                                              opener(IDX("MI_RBFSPRKOR")));
        Zastepca<decltype(AppIF->Edits), TEditFormOpener> zal(AppIF->Edits, IDX("MI_ZALKOR"), opener(IDX("MI_ZALKOR")));
        TAppMapa params;
        if (p.zaliczka)
            params["KOREKTA_DO_ZALICZKI"] = QLatin1String(p.zaliczka);
        EXPECT_EQ(sprzedaz().Edytuj(linia, &params, nullptr, nullptr), linia);
        EXPECT_EQ(otwarte, (std::vector<std::pair<int, int>>{{p.forma, p.logika}}));
    }
    auto *zaliczki = dynamic_cast<LogZalKor *>(AppIF->Logs.Val(IDX("MI_ZALKOR")));
    ASSERT_NE(zaliczki, nullptr);
    for (TLog *log :
         {static_cast<TLog *>(&korekty()), static_cast<TLog *>(&sprzedaz()), static_cast<TLog *>(zaliczki)}) {
        EXPECT_EQ(log->Identyfikator(), IDX("MI_RBF"));
        const int a = log->NewPKValue().toInt();
        const int b = rbf().NewPKValue().toInt();
        EXPECT_GT(a, 0);
        EXPECT_EQ(b, a + 1);
        for (int slot = 0; slot < 30; ++slot)
            EXPECT_FALSE(log->MaOperacje(slot)) << slot;
    }
}

}   // namespace
